// Reads arbitrary bytes as an .ase file, writes the groups read and reads them back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "formats/swatchexchange.h"

// Checks that the swatch reader and writer agree: the groups and colours from the first read must
// survive a write and a second read in the same number and order, or the process aborts, which
// libFuzzer records as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace varnel;
    const TSwatchExchangeResult first = ReadSwatchExchange({reinterpret_cast<const char*>(data), size});
    const TSwatchExchangeResult again = ReadSwatchExchange(WriteSwatchExchange(first.Groups));
    if (again.Status != TSwatchExchangeResult::TStatus::Ok || again.Groups.size() != first.Groups.size()) std::abort();
    for (std::size_t g = 0; g < first.Groups.size(); ++g) {
        if (again.Groups[g].Colors.size() != first.Groups[g].Colors.size()) std::abort();
        for (std::size_t i = 0; i < first.Groups[g].Colors.size(); ++i)
            if (again.Groups[g].Colors[i].Color != first.Groups[g].Colors[i].Color) std::abort();
    }
    return 0;
}
