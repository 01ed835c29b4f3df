// Swatch-file reader on arbitrary bytes. Beyond memory safety it checks the writer's promise:
// whatever the reader gives back, written and read again, is the same colours and names.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "formats/aco.h"
#include "formats/htmltable.h"
#include "palette/coloritem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace varnel;
    const TAcoReadResult first = ReadACO({data, size});
    if (first.Colors.size() > static_cast<std::size_t>(first.Declared)) std::abort();
    if (first.StopOffset > size) std::abort();

    const std::vector<TColorItem> items = first.Colors;
    const std::string bytes = WriteACO(items);
    const TAcoReadResult second = ReadACO({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (second.Stop != TAcoStop::Complete || second.Colors.size() != first.Colors.size()) std::abort();
    for (std::size_t i = 0; i < first.Colors.size(); ++i)
        if (second.Colors[i].Color != first.Colors[i].Color || second.Colors[i].Name != first.Colors[i].Name)
            std::abort();

    // The page writer takes names from anywhere, invalid text included.
    const std::string_view caption(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 256));
    (void)WriteHTMLTable(caption, clWhite, std::span(items).first(std::min<std::size_t>(items.size(), 32)));
    return 0;
}
