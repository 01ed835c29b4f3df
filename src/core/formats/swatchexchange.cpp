#include "formats/swatchexchange.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "formats/colorspaces.h"
#include "text/unicode.h"

namespace varnel {

namespace {

constexpr std::uint16_t kGroupStart = 0xC001;
constexpr std::uint16_t kGroupEnd = 0xC002;
constexpr std::uint16_t kColorEntry = 0x0001;
constexpr std::uint16_t kNormalColor = 2;

// Bounded big-endian reading over one span; every read checks what is left.
class TReader {
public:
    explicit TReader(std::string_view bytes) : FBytes(bytes) {}
    std::size_t Offset() const { return FOffset; }
    std::size_t Left() const { return FBytes.size() - FOffset; }
    bool U16(std::uint16_t& v)
    {
        if (Left() < 2) return false;
        v = static_cast<std::uint16_t>((Byte(0) << 8) | Byte(1));
        FOffset += 2;
        return true;
    }
    bool U32(std::uint32_t& v)
    {
        if (Left() < 4) return false;
        v = (static_cast<std::uint32_t>(Byte(0)) << 24) | (Byte(1) << 16) | (Byte(2) << 8) | Byte(3);
        FOffset += 4;
        return true;
    }
    bool F32(float& v)
    {
        std::uint32_t bits = 0;
        if (!U32(bits)) return false;
        v = std::bit_cast<float>(bits);
        return true;
    }
    bool Bytes(std::size_t n, std::string_view& out)
    {
        if (Left() < n) return false;
        out = FBytes.substr(FOffset, n);
        FOffset += n;
        return true;
    }

private:
    std::uint32_t Byte(std::size_t i) const { return static_cast<unsigned char>(FBytes[FOffset + i]); }
    std::string_view FBytes;
    std::size_t FOffset = 0;
};

// A UTF-16 name of `units` code units (terminator included), up to its first zero.
bool ReadName(TReader& r, std::string& name)
{
    std::uint16_t units = 0;
    if (!r.U16(units)) return false;
    std::u16string text;
    text.reserve(units);
    for (std::uint16_t i = 0; i < units; ++i) {
        std::uint16_t u = 0;
        if (!r.U16(u)) return false;
        text += static_cast<char16_t>(u);
    }
    if (const std::size_t zero = text.find(u'\0'); zero != std::u16string::npos) text.resize(zero);
    name = Utf16ToUtf8(text);
    return true;
}

int Channel(double v)
{
    if (!(v == v)) return 0;  // NaN
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}


// Reads the model and values of a colour entry; false for a model we do not know.
bool ReadColor(TReader& r, TColor& color)
{
    std::string_view model;
    if (!r.Bytes(4, model)) return false;
    float v[4] = {};
    const auto read = [&](int n) {
        for (int i = 0; i < n; ++i)
            if (!r.F32(v[i])) return false;
        return true;
    };
    if (model == "RGB ") {
        if (!read(3)) return false;
        color = RGB(Channel(v[0]), Channel(v[1]), Channel(v[2]));
    } else if (model == "CMYK") {
        if (!read(4)) return false;
        const auto ink = [](float x) { return x == x ? std::clamp(static_cast<double>(x), 0.0, 1.0) : 0.0; };
        const double k = 1.0 - ink(v[3]);
        color = RGB(Channel((1.0 - ink(v[0])) * k), Channel((1.0 - ink(v[1])) * k), Channel((1.0 - ink(v[2])) * k));
    } else if (model == "LAB ") {
        if (!read(3)) return false;
        color = LabToColor(v[0] * 100.0, v[1], v[2]);
    } else if (model == "Gray" || model == "GRAY") {
        if (!read(1)) return false;
        const int g = Channel(v[0]);
        color = RGB(g, g, g);
    } else {
        return false;
    }
    return true;
}

void PutU16(std::string& out, std::uint16_t v)
{
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v & 0xFF);
}

void PutU32(std::string& out, std::uint32_t v)
{
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
    PutU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
}

// The name as UTF-16 with its terminator; cut so that its count fits the 16-bit field.
std::u16string EncodeName(const std::string& name)
{
    std::u16string units = Utf8ToUtf16(name);
    constexpr std::size_t kMaxUnits = 0xFFFE;
    if (units.size() > kMaxUnits) {
        std::size_t cut = kMaxUnits;
        if (units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF) --cut;  // never split a pair
        units.resize(cut);
    }
    units += u'\0';
    return units;
}

void PutName(std::string& out, const std::u16string& units)
{
    PutU16(out, static_cast<std::uint16_t>(units.size()));
    for (char16_t u : units) PutU16(out, u);
}

}  // namespace


TSwatchExchangeResult ReadSwatchExchange(std::string_view bytes)
{
    using TStatus = TSwatchExchangeResult::TStatus;
    TSwatchExchangeResult result;
    TReader r(bytes);
    std::string_view signature;
    std::uint16_t major = 0, minor = 0;
    std::uint32_t blocks = 0;
    if (!r.Bytes(4, signature) || signature != "ASEF") {
        result.Status = TStatus::NotSwatchExchange;
        return result;
    }
    if (!r.U16(major) || !r.U16(minor) || !r.U32(blocks)) {
        result.Status = TStatus::Truncated;
        result.StopOffset = r.Offset();
        return result;
    }
    if (major != 1) {
        result.Status = TStatus::UnsupportedVersion;
        result.StopOffset = r.Offset();
        return result;
    }

    TSwatchGroup loose;
    loose.Grouped = false;
    int open = -1;  // index of the open group in result.Groups, -1 outside any group
    // The block count is not trusted beyond the bytes that are there.
    for (std::uint32_t i = 0; i < blocks && r.Left() > 0; ++i) {
        std::uint16_t type = 0;
        std::uint32_t length = 0;
        std::string_view body;
        if (!r.U16(type) || !r.U32(length) || !r.Bytes(length, body)) {
            result.Status = TStatus::Truncated;
            break;
        }
        TReader block(body);
        if (type == kGroupStart) {
            TSwatchGroup group;
            if (!ReadName(block, group.Name)) {
                ++result.SkippedBlocks;
                continue;
            }
            result.Groups.push_back(std::move(group));
            open = static_cast<int>(result.Groups.size()) - 1;
        } else if (type == kGroupEnd) {
            open = -1;
        } else if (type == kColorEntry) {
            TColorItem color;
            if (!ReadName(block, color.Name) || !ReadColor(block, color.Color)) {
                ++result.SkippedBlocks;
                continue;
            }
            (open >= 0 ? result.Groups[static_cast<std::size_t>(open)].Colors : loose.Colors).push_back(std::move(color));
        } else {
            ++result.SkippedBlocks;
        }
    }
    result.StopOffset = r.Offset();
    if (!loose.Colors.empty()) result.Groups.insert(result.Groups.begin(), std::move(loose));
    return result;
}

std::string WriteSwatchExchange(const std::vector<TSwatchGroup>& groups)
{
    std::string out = "ASEF";
    PutU16(out, 1);
    PutU16(out, 0);
    std::uint32_t blocks = 0;
    for (const TSwatchGroup& g : groups) blocks += static_cast<std::uint32_t>(g.Colors.size()) + 2;
    PutU32(out, blocks);
    for (const TSwatchGroup& g : groups) {
        const std::u16string groupName = EncodeName(g.Name);
        PutU16(out, kGroupStart);
        PutU32(out, static_cast<std::uint32_t>(2 + 2 * groupName.size()));
        PutName(out, groupName);
        for (const TColorItem& c : g.Colors) {
            const std::u16string name = EncodeName(c.Name);
            PutU16(out, kColorEntry);
            PutU32(out, static_cast<std::uint32_t>(2 + 2 * name.size() + 4 + 12 + 2));
            PutName(out, name);
            out += "RGB ";
            for (int channel : {GetRValue(c.Color), GetGValue(c.Color), GetBValue(c.Color)})
                PutU32(out, std::bit_cast<std::uint32_t>(static_cast<float>(channel) / 255.0f));
            PutU16(out, kNormalColor);
        }
        PutU16(out, kGroupEnd);
        PutU32(out, 0);
    }
    return out;
}

}  // namespace varnel
