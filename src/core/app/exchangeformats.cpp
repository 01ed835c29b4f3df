#include "app/exchangeformats.h"

#include <algorithm>

#include "text/ascii.h"

namespace varnel {

const TExchangeFormat& PaletteFileFormat()
{
    // Depends on the palette file staying the first row.
    return formatrows::kExchangeFormats.front();
}

const TExchangeFormat* FindExchangeFormat(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "/a.b/file" has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return nullptr;
    for (const TExchangeFormat& format : ExchangeFormats())
        if (EqualsIgnoringAsciiCase(format.Extension, path.substr(dot))) return &format;
    return nullptr;
}

const TExchangeFormat* FindExchangeFormatByKey(std::string_view key)
{
    for (const TExchangeFormat& format : ExchangeFormats())
        if (format.Key == key) return &format;
    return nullptr;
}

const TExchangeFormat* FormatOfCommand(TCommandId id)
{
    // A format may lack either command, so each optional is tested before its id is read.
    for (const TExchangeFormat& format : ExchangeFormats())
        if ((format.ImportCommand && format.ImportCommand->Id == id) ||
            (format.ExportCommand && format.ExportCommand->Id == id))
            return &format;
    return nullptr;
}

TFileDialogOptions FormatDialog(const TExchangeFormat& format, std::string fileName)
{
    TFileDialogOptions options;
    options.DefaultExt = std::string(format.Name);
    options.Filter = std::string(format.Caption) + "|*" + std::string(format.Extension);
    options.FileName = std::move(fileName);
    return options;
}

std::string ProposedFileName(std::string_view caption, std::string_view defaultExt)
{
    std::string name(caption);
    std::replace(name.begin(), name.end(), '/', '-');
    const std::size_t dot = name.rfind('.');
    // "Page 1" is returned without an extension, which the dialog then adds.
    if (dot == std::string::npos || dot + 1 == name.size()) return name;
    if (EqualsIgnoringAsciiCase(std::string_view(name).substr(dot + 1), defaultExt)) return name;
    // A page named after its file ("swatches.aco") is saved as "swatches.ASE", not as ASE
    // bytes under ".aco" that would be read back as the wrong format.
    if (FindExchangeFormat(name)) name.erase(dot);
    // With "ASE", "v1.2" becomes "v1.2.ASE", since ".2" is no known format and stays.
    return name + '.' + std::string(defaultExt);
}

}  // namespace varnel
