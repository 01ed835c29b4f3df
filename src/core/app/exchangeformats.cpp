#include "app/exchangeformats.h"

#include <algorithm>

namespace varnel {

namespace {

char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

const TExchangeFormat& PaletteFileFormat() { return formatrows::kExchangeFormats.front(); }

const TExchangeFormat* FindExchangeFormat(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return nullptr;
    for (const TExchangeFormat& format : ExchangeFormats())
        if (SameIgnoringCase(format.Extension, path.substr(dot))) return &format;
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
