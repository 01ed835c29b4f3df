#include "app/exchangeformats.h"

#include "text/ascii.h"

namespace varnel {

const TExchangeFormat& PaletteFileFormat() { return formatrows::kExchangeFormats.front(); }

const TExchangeFormat* FindExchangeFormat(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return nullptr;
    for (const TExchangeFormat& format : ExchangeFormats())
        if (EqualsIgnoringAsciiCase(format.Extension, path.substr(dot))) return &format;
    return nullptr;
}

const TExchangeFormat* FormatOfCommand(TCommandId id)
{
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

}  // namespace varnel
