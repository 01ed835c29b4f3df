#include "formats/pictureformats.h"

#include <array>
#include <cstdint>

#include "text/ascii.h"

namespace varnel {

namespace {

constexpr std::uint8_t Byte(std::string_view head, std::size_t at)
{
    return at < head.size() ? static_cast<std::uint8_t>(head[at]) : 0;
}

std::uint32_t LittleEndian32(std::string_view head, std::size_t at)
{
    return static_cast<std::uint32_t>(Byte(head, at)) | static_cast<std::uint32_t>(Byte(head, at + 1)) << 8 |
           static_cast<std::uint32_t>(Byte(head, at + 2)) << 16 | static_cast<std::uint32_t>(Byte(head, at + 3)) << 24;
}

// The signatures as each format's definition gives them. The short ones are checked further
// than their first bytes where the definition allows, so that a file of raw colours (a
// colour table is nothing else) is not taken for a picture by the accident of its first
// colour.
bool IsPng(std::string_view h)
{
    return h.starts_with(std::string_view("\x89PNG\r\n\x1A\n", 8));
}

bool IsJpeg(std::string_view h)
{
    // SOI, then the first marker: APPn, DQT, DHT, SOFn, COM.
    if (!h.starts_with("\xFF\xD8\xFF") || h.size() < 4) return false;
    const std::uint8_t marker = Byte(h, 3);
    return (marker >= 0xE0 && marker <= 0xEF) || marker == 0xDB || marker == 0xC4 || marker == 0xFE ||
           (marker >= 0xC0 && marker <= 0xC3);
}

bool IsGif(std::string_view h)
{
    return h.starts_with("GIF87a") || h.starts_with("GIF89a");
}

bool IsBmp(std::string_view h)
{
    // "BM", the file size, two reserved words that are zero, the pixel offset, then the size
    // of the information header, which names its version.
    if (!h.starts_with("BM") || h.size() < 18 || LittleEndian32(h, 6) != 0) return false;
    switch (LittleEndian32(h, 14)) {
    case 12:
    case 16:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124: return true;
    default: return false;
    }
}

bool IsWebp(std::string_view h)
{
    return h.size() >= 12 && h.starts_with("RIFF") && h.substr(8, 4) == "WEBP";
}

bool IsTiff(std::string_view h)
{
    return h.starts_with(std::string_view("II*\0", 4)) || h.starts_with(std::string_view("MM\0*", 4));
}

bool IsIco(std::string_view h)
{
    // Reserved 0, type 1 (icon), then a count of images that is not zero.
    return h.size() >= 6 && h.starts_with(std::string_view("\0\0\1\0", 4)) && (Byte(h, 4) | Byte(h, 5)) != 0;
}

bool IsNetpbm(std::string_view h)
{
    // "P1" to "P6", then white space.
    if (h.size() < 3 || h[0] != 'P' || h[1] < '1' || h[1] > '6') return false;
    const char c = h[2];
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsXpm(std::string_view h)
{
    return h.starts_with("/* XPM */");
}

// The formats Qt's image readers read on this system (built in, and the Debian plugins the
// install script names), in the order their signatures are tried.
constexpr std::array kPictureFormats = {
    TPictureFormat{"PNG", ".png", &IsPng},      TPictureFormat{"JPEG", ".jpg .jpeg .jpe .jfif", &IsJpeg},
    TPictureFormat{"GIF", ".gif", &IsGif},      TPictureFormat{"BMP", ".bmp .dib", &IsBmp},
    TPictureFormat{"WebP", ".webp", &IsWebp},   TPictureFormat{"TIFF", ".tif .tiff", &IsTiff},
    TPictureFormat{"ICO", ".ico .cur", &IsIco}, TPictureFormat{"Netpbm", ".pbm .pgm .ppm .pnm", &IsNetpbm},
    TPictureFormat{"XPM", ".xpm", &IsXpm},      TPictureFormat{"TGA", ".tga", nullptr},
};

bool NamesExtension(std::string_view extensions, std::string_view extension)
{
    while (!extensions.empty()) {
        const std::size_t space = extensions.find(' ');
        if (EqualsIgnoringAsciiCase(extensions.substr(0, space), extension)) return true;
        if (space == std::string_view::npos) break;
        extensions.remove_prefix(space + 1);
    }
    return false;
}

}  // namespace

const TPictureFormat* PictureFormatOfName(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return nullptr;
    for (const TPictureFormat& format : kPictureFormats)
        if (NamesExtension(format.Extensions, path.substr(dot))) return &format;
    return nullptr;
}

const TPictureFormat* PictureFormatOfContent(std::string_view head)
{
    for (const TPictureFormat& format : kPictureFormats)
        if (format.HasMark && format.HasMark(head)) return &format;
    return nullptr;
}

}  // namespace varnel
