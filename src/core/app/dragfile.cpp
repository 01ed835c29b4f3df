/*
 * Writes the selected colours of a page to a GIMP palette file in a temporary folder. The first
 * Write makes the folder, later ones reuse it, and the destructor deletes it with its contents, so
 * returned paths last only as long as the object.
 */
#include "app/dragfile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "formats/gimppalette.h"
#include "io/fileio.h"
#include "palette/palettepage.h"
#include "text/ascii.h"

namespace varnel {

namespace {

constexpr std::size_t kMaxNameBytes = 200;  // file systems allow 255 bytes, the extension included

std::string MakePrivateFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/varnel-drag-XXXXXX";
    // mkdtemp replaces the six X's in place, hence the writable string.
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

std::string DragFileName(const std::string& pageName)
{
    std::string name;
    for (char c : pageName) {
        const auto byte = static_cast<unsigned char>(c);
        name += c == '/' || byte < 0x20 || byte == 0x7F ? '_' : c;
    }
    if (name.size() > kMaxNameBytes) {
        // Cut before a UTF-8 sequence, never inside one.
        std::size_t cut = kMaxNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    // Runs before the suffix test: ".gpl" becomes "colours.gpl" and needs no second extension.
    if (name.empty() || name.front() == '.') name.insert(0, "colours");
    if (name.size() > 4 && EqualsIgnoringAsciiCase(std::string_view(name).substr(name.size() - 4), ".gpl")) return name;
    return name + ".gpl";
}

TDragFiles::~TDragFiles()
{
    if (FFolder.empty()) return;
    std::error_code ec;
    // The error_code form reports failure without a filesystem exception, which must not leave a
    // destructor.
    std::filesystem::remove_all(FFolder, ec);
}

std::string TDragFiles::Write(const TPalettePage& page)
{
    // After a failure FFolder is still empty, so the next drag tries again.
    if (FFolder.empty()) FFolder = MakePrivateFolder();
    if (FFolder.empty()) return {};
    TGimpPalette palette{page.Caption(), 0, {}};
    for (const TColorItem& item : page.Items())
        if (item.Selected) palette.Colors.push_back({item.Name, item.Color});
    const std::string path = FFolder + "/" + DragFileName(page.Caption());
    std::string error;
    if (!WriteFileAtomically(path, WriteGimpPalette(palette), error)) return {};
    return path;
}

}  // namespace varnel
