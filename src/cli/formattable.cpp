#include "formattable.h"

#include <array>
#include <cctype>

#include "app/mainform.h"
#include "palette/palettexml.h"
#include "platform/platform.h"

namespace varnel::cli {

namespace {

bool ReadPaletteXmlFile(TMainForm& form, const std::string& path, std::string& error)
{
    const TPaletteReadResult result = form.ReadPaletteFile(path);
    switch (result.Status) {
    case TPaletteReadStatus::Ok: return true;
    case TPaletteReadStatus::NoFile: error = "No such file or directory"; return false;
    case TPaletteReadStatus::CannotRead: error = result.Message; return false;
    case TPaletteReadStatus::Malformed:
    case TPaletteReadStatus::BadColor:
        error = "line " + std::to_string(result.Line) + ", column " + std::to_string(result.Column) + ": " +
                result.Message;
        return false;
    }
    return false;
}

bool WritePaletteXmlFile(TMainForm& form, std::string& bytes, std::string&)
{
    TPlatform& platform = form.Platform();
    bytes = WritePaletteXml(form.Document(), [&platform](TColor c) { return ColorToRGB(platform, c); });
    return true;
}

constexpr std::array kFormats = {
    TFileFormat{".xml", "Varnel Palette XML file", &ReadPaletteXmlFile, &WritePaletteXmlFile},
};

}  // namespace

std::span<const TFileFormat> FileFormats() { return kFormats; }

const TFileFormat* FindFileFormat(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return nullptr;
    std::string ext(path.substr(dot));
    for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const TFileFormat& format : kFormats)
        if (format.Extension == ext) return &format;
    return nullptr;
}

}  // namespace varnel::cli
