#include "formats/pixelartpalettes.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "text/ascii.h"

namespace varnel {

namespace {

using TStatus = TPaletteFileRead::TStatus;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Splits text into lines at LF, CRLF or CR, a byte-order mark before the first left out.
class TLines {
public:
    explicit TLines(std::string_view text) : FText(text)
    {
        if (FText.starts_with(kUtf8Bom)) FText.remove_prefix(kUtf8Bom.size());
    }
    bool Next(std::string_view& line)
    {
        if (FText.empty()) return false;
        const std::size_t end = FText.find_first_of("\r\n");
        line = FText.substr(0, end);
        if (end == std::string_view::npos) {
            FText = {};
            return true;
        }
        const std::size_t skip = FText.substr(end).starts_with("\r\n") ? 2 : 1;
        FText.remove_prefix(end + skip);
        return true;
    }

private:
    std::string_view FText;
};

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hex digits as one number; false unless every byte is a digit.
bool ParseHex(std::string_view text, std::uint32_t& value)
{
    value = 0;
    for (const char c : text) {
        const int d = HexDigit(c);
        if (d < 0) return false;
        value = value << 4 | static_cast<std::uint32_t>(d);
    }
    return !text.empty();
}

TColor ColorOfRgb(std::uint32_t rgb)
{
    return RGB(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF));
}

void AppendHex(std::string& out, TColor color, bool upper)
{
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    for (const int channel : {GetRValue(color), GetGValue(color), GetBValue(color)}) {
        out += digits[channel >> 4];
        out += digits[channel & 0xF];
    }
}

TPaletteFileRead OneGroup(TStatus status, std::vector<TColorItem>&& colors)
{
    TPaletteFileRead result;
    result.Status = status;
    result.Groups.push_back({std::string(), false, std::move(colors)});
    return result;
}

const std::vector<TColorItem>& FirstColors(const std::vector<TSwatchGroup>& groups)
{
    static const std::vector<TColorItem> none;
    return groups.empty() ? none : groups.front().Colors;
}

// Whole decimal numbers separated by blanks: 0..255 each.
bool ParseChannels(std::string_view line, int* values, int wanted, int allowed)
{
    int count = 0;
    line = Trimmed(line);
    while (!line.empty()) {
        if (count == allowed) return false;
        const std::size_t end = std::min(line.find_first_of(" \t"), line.size());
        int v = 0;
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + end, v);
        if (ec != std::errc() || ptr != line.data() + end || v < 0 || v > 255) return false;
        if (count < wanted) values[count] = v;
        ++count;
        line = Trimmed(line.substr(end));
    }
    return count >= wanted;
}

std::uint32_t U32Le(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

void PutLe(std::string& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

}  // namespace

TPaletteFileRead ReadJascPalette(std::string_view bytes)
{
    TLines lines(bytes);
    std::string_view line;
    if (!lines.Next(line) || Trimmed(line) != "JASC-PAL") return {TStatus::NotThisFormat, {}};
    std::size_t count = 0;
    std::string_view countLine;
    if (!lines.Next(line) || !lines.Next(countLine)) return OneGroup(TStatus::Damaged, {});
    countLine = Trimmed(countLine);
    if (std::from_chars(countLine.data(), countLine.data() + countLine.size(), count).ptr !=
        countLine.data() + countLine.size())
        return OneGroup(TStatus::Damaged, {});
    std::vector<TColorItem> colors;
    // The count is never trusted beyond the lines there are.
    colors.reserve(std::min<std::size_t>(count, bytes.size() / 6 + 1));
    while (colors.size() < count) {
        int rgb[3];
        if (!lines.Next(line) || !ParseChannels(line, rgb, 3, 4)) return OneGroup(TStatus::Damaged, std::move(colors));
        TColorItem item;
        item.Color = RGB(rgb[0], rgb[1], rgb[2]);
        colors.push_back(std::move(item));
    }
    return OneGroup(TStatus::Ok, std::move(colors));
}

std::string WriteJascPalette(const std::vector<TSwatchGroup>& groups)
{
    const std::vector<TColorItem>& colors = FirstColors(groups);
    std::string out = "JASC-PAL\r\n0100\r\n" + std::to_string(colors.size()) + "\r\n";
    for (const TColorItem& item : colors)
        out += std::to_string(GetRValue(item.Color)) + ' ' + std::to_string(GetGValue(item.Color)) + ' ' +
               std::to_string(GetBValue(item.Color)) + "\r\n";
    return out;
}

TPaletteFileRead ReadRiffPalette(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "PAL ")
        return {TStatus::NotThisFormat, {}};
    // The RIFF length is not trusted beyond the bytes there are.
    const std::size_t end = std::min<std::size_t>(bytes.size(), std::size_t{8} + U32Le(bytes, 4));
    std::size_t at = 12;
    while (at + 8 <= end) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = U32Le(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id != "data") {
            at = body + size + (size & 1);
            continue;
        }
        if (body + 4 > end) break;
        const std::size_t count = static_cast<unsigned char>(bytes[body + 2]) |
                                  static_cast<std::size_t>(static_cast<unsigned char>(bytes[body + 3])) << 8;
        const std::size_t last = std::min(end, body + std::min(size, 4 + 4 * count));
        std::vector<TColorItem> colors;
        colors.reserve(count);
        for (std::size_t p = body + 4; p + 4 <= last && colors.size() < count; p += 4) {
            TColorItem item;
            item.Color = RGB(static_cast<unsigned char>(bytes[p]), static_cast<unsigned char>(bytes[p + 1]),
                             static_cast<unsigned char>(bytes[p + 2]));
            colors.push_back(std::move(item));
        }
        return OneGroup(colors.size() == count ? TStatus::Ok : TStatus::Damaged, std::move(colors));
    }
    return OneGroup(TStatus::Damaged, {});
}

std::string WriteRiffPalette(const std::vector<TSwatchGroup>& groups)
{
    const std::vector<TColorItem>& colors = FirstColors(groups);
    const std::size_t count = std::min(colors.size(), kRiffPaletteMaxColors);
    const auto dataSize = static_cast<std::uint32_t>(4 + 4 * count);
    std::string out = "RIFF";
    PutLe(out, 4 + 8 + dataSize, 4);
    out += "PAL data";
    PutLe(out, dataSize, 4);
    PutLe(out, 0x0300, 2);
    PutLe(out, static_cast<std::uint32_t>(count), 2);
    for (std::size_t i = 0; i < count; ++i) {
        const TColor c = colors[i].Color;
        out += static_cast<char>(GetRValue(c));
        out += static_cast<char>(GetGValue(c));
        out += static_cast<char>(GetBValue(c));
        out += '\0';
    }
    return out;
}

TPaletteFileRead ReadPaintNetPalette(std::string_view bytes)
{
    TLines lines(bytes);
    std::string_view line;
    std::vector<TColorItem> colors;
    while (lines.Next(line)) {
        line = Trimmed(line);
        if (line.empty() || line.front() == ';') continue;
        std::uint32_t value = 0;
        if ((line.size() != 8 && line.size() != 6) || !ParseHex(line, value)) return {TStatus::NotThisFormat, {}};
        TColorItem item;
        item.Color = ColorOfRgb(value & 0xFFFFFF);
        colors.push_back(std::move(item));
    }
    return OneGroup(TStatus::Ok, std::move(colors));
}

std::string WritePaintNetPalette(const std::vector<TSwatchGroup>& groups)
{
    const std::vector<TColorItem>& colors = FirstColors(groups);
    std::string out = ";paint.net Palette File\r\n";
    if (!groups.empty() && !groups.front().Name.empty()) {
        // A line break in the name would end the comment and start a line of no colour.
        std::string name = groups.front().Name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        out += ";Palette Name: " + name + "\r\n";
    }
    out += ";Colors: " + std::to_string(colors.size()) + "\r\n";
    for (const TColorItem& item : colors) {
        out += "FF";
        AppendHex(out, item.Color, true);
        out += "\r\n";
    }
    return out;
}

TPaletteFileRead ReadHexList(std::string_view bytes)
{
    TLines lines(bytes);
    std::string_view line;
    std::vector<TColorItem> colors;
    while (lines.Next(line)) {
        line = Trimmed(line);
        if (line.empty()) continue;
        if (line.front() == '#') line.remove_prefix(1);
        std::uint32_t value = 0;
        if (line.size() != 6 || !ParseHex(line, value)) return {TStatus::NotThisFormat, {}};
        TColorItem item;
        item.Color = ColorOfRgb(value);
        colors.push_back(std::move(item));
    }
    return OneGroup(TStatus::Ok, std::move(colors));
}

std::string WriteHexList(const std::vector<TSwatchGroup>& groups)
{
    std::string out;
    for (const TColorItem& item : FirstColors(groups)) {
        AppendHex(out, item.Color, false);
        out += '\n';
    }
    return out;
}

}  // namespace varnel
