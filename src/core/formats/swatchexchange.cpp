#include "formats/swatchexchange.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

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
    // Whether a read failed for want of bytes: the span ended.
    bool RanOut() const { return FRanOut; }
    std::size_t Left() const { return FBytes.size() - FOffset; }
    bool U16(std::uint16_t& v)
    {
        if (Left() < 2) return Short();
        v = static_cast<std::uint16_t>((Byte(0) << 8) | Byte(1));
        FOffset += 2;
        return true;
    }
    bool U32(std::uint32_t& v)
    {
        if (Left() < 4) return Short();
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
        if (Left() < n) return Short();
        out = FBytes.substr(FOffset, n);
        FOffset += n;
        return true;
    }

private:
    bool Short()
    {
        FRanOut = true;
        return false;
    }
    std::uint32_t Byte(std::size_t i) const { return static_cast<unsigned char>(FBytes[FOffset + i]); }
    std::string_view FBytes;
    std::size_t FOffset = 0;
    bool FRanOut = false;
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
bool ReadColor(TReader& r, TColor& color, TColorSource& source)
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
        source.Model = TColorModel::RGB;
        color = RGB(Channel(v[0]), Channel(v[1]), Channel(v[2]));
    } else if (model == "CMYK") {
        if (!read(4)) return false;
        source.Model = TColorModel::CMYK;
        const auto ink = [](float x) { return x == x ? std::clamp(static_cast<double>(x), 0.0, 1.0) : 0.0; };
        const double k = 1.0 - ink(v[3]);
        color = RGB(Channel((1.0 - ink(v[0])) * k), Channel((1.0 - ink(v[1])) * k), Channel((1.0 - ink(v[2])) * k));
    } else if (model == "LAB ") {
        if (!read(3)) return false;
        source.Model = TColorModel::Lab;
        color = LabToColor(v[0] * 100.0, v[1], v[2]);
    } else if (model == "Gray" || model == "GRAY") {
        if (!read(1)) return false;
        source.Model = TColorModel::Gray;
        const int g = Channel(v[0]);
        color = RGB(g, g, g);
    } else {
        return false;
    }
    for (int i = 0; i < 4; ++i) source.Values[static_cast<std::size_t>(i)] = v[i];
    return true;
}

// Whether a channel value is the one a plain 8-bit channel gives, by either rounding a
// writer may have used for c / 255.
bool IsPlainChannel(float v, int c)
{
    return v == static_cast<float>(c) / 255.0f || v == static_cast<float>(c / 255.0);
}

// The source form worth keeping beside `color`: none when it says nothing more (an RGB
// normal colour of 8-bit channels, as this program writes them) or holds what is no number
// or lies outside the model's range (which the palette file could not keep).
std::optional<TColorSource> KeptSource(const TColorSource& source, TColor color)
{
    if (!IsSourceInRange(source)) return std::nullopt;
    if (source.Model == TColorModel::RGB && source.Kind == TSwatchKind::Normal &&
        IsPlainChannel(source.Values[0], GetRValue(color)) && IsPlainChannel(source.Values[1], GetGValue(color)) &&
        IsPlainChannel(source.Values[2], GetBValue(color)))
        return std::nullopt;
    return source;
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

// The model tag and values an entry is written with: the colour's source form where the
// file can hold its model, else its plain colour as RGB.
struct TEntryColor {
    std::string_view Tag = "RGB ";
    TColorSource Source;
};

TEntryColor EntryColor(const TColorItem& c)
{
    TEntryColor entry;
    const TColorSource* source = c.Source.Get();
    if (source && source->Model != TColorModel::HSB) {
        entry.Source = *source;
        switch (source->Model) {
        case TColorModel::CMYK: entry.Tag = "CMYK"; break;
        case TColorModel::Lab: entry.Tag = "LAB "; break;
        case TColorModel::Gray: entry.Tag = "Gray"; break;
        default: break;
        }
        return entry;
    }
    int i = 0;
    for (int channel : {GetRValue(c.Color), GetGValue(c.Color), GetBValue(c.Color)})
        entry.Source.Values[static_cast<std::size_t>(i++)] = static_cast<float>(channel) / 255.0f;
    return entry;
}

void PutColor(std::string& out, const TColorItem& c)
{
    const std::u16string name = EncodeName(c.Name);
    const TEntryColor entry = EntryColor(c);
    const int values = ValueCount(entry.Source.Model);
    PutU16(out, kColorEntry);
    PutU32(out, static_cast<std::uint32_t>(2 + 2 * name.size() + 4 + 4 * values + 2));
    PutName(out, name);
    out += entry.Tag;
    for (int i = 0; i < values; ++i)
        PutU32(out, std::bit_cast<std::uint32_t>(entry.Source.Values[static_cast<std::size_t>(i)]));
    PutU16(out, static_cast<std::uint16_t>(entry.Source.Kind));
}

constexpr std::size_t kBlockHeadBytes = 6;  // type and length

// One block as read: where the next one starts, and what its content held.
struct TBlock {
    std::uint16_t Type = 0;
    std::size_t End = 0;
    bool Content = false;    // the name (and colour) were read
    bool Mended = false;     // the declared length did not fit the content, which was followed
    bool Cut = false;        // the file ends where the colour type its length counts would be
    std::size_t Needed = 0;  // the content's bytes without what may be left out
    std::string Name;
    TColor Color = 0;
    TColorSource Source;
};

// Reads the content of a group start or colour entry from the start of `content`; the bytes
// it took, or none when it is not such content (or is cut short). `Needed` is set to the
// bytes without the colour type, which some writers leave out.
std::optional<std::size_t> ReadContent(std::uint16_t type, TReader& content, TBlock& block)
{
    if (type == kGroupStart) {
        if (!ReadName(content, block.Name)) return std::nullopt;
    } else if (type == kColorEntry) {
        if (!ReadName(content, block.Name) || !ReadColor(content, block.Color, block.Source)) return std::nullopt;
        block.Needed = content.Offset();
        std::uint16_t colorType = kNormalColor;
        content.U16(colorType);
        block.Source.Kind = colorType <= kNormalColor ? static_cast<TSwatchKind>(colorType) : TSwatchKind::Normal;
        return content.Offset();
    } else if (type != kGroupEnd) {
        return std::nullopt;
    }
    block.Needed = content.Offset();
    return content.Offset();
}

// Whether a block this reader knows starts at `pos` (whole, or cut short by the end of the
// file), or the file ends there.
bool IsBlockBoundary(std::string_view bytes, std::size_t pos)
{
    if (pos == bytes.size()) return true;
    TReader head(bytes.substr(pos));
    std::uint16_t type = 0;
    std::uint32_t length = 0;
    if (!head.U16(type) || (type != kColorEntry && type != kGroupStart && type != kGroupEnd)) return false;
    if (!head.U32(length) || type == kGroupEnd) return true;
    TBlock probe;
    TReader content(bytes.substr(pos + kBlockHeadBytes));
    return ReadContent(type, content, probe).has_value() || content.RanOut();
}

// Reads the block at `pos`. Some writers declare lengths that do not match what their
// blocks hold; when the content's own end leads to another block (or the end of the file)
// the content is followed, else the declared length. None when the file ends inside the
// block.
std::optional<TBlock> NextBlock(std::string_view bytes, std::size_t pos)
{
    TReader head(bytes.substr(pos));
    TBlock block;
    std::uint32_t length = 0;
    if (!head.U16(block.Type) || !head.U32(length)) return std::nullopt;
    const std::size_t start = pos + kBlockHeadBytes;
    const std::size_t left = bytes.size() - start;
    TReader reader(bytes.substr(start));
    const std::optional<std::size_t> content = ReadContent(block.Type, reader, block);
    block.Content = content.has_value();
    const bool declaredFits = length <= left;
    // The declared end may fall on a later block by chance (lengths too long by whole
    // blocks), so the content's end wins whenever it leads on.
    if (content && *content != length && IsBlockBoundary(bytes, start + *content)) {
        block.End = start + *content;
        // An entry without its colour type is whole only where its length leaves the type out.
        block.Cut = block.Type == kColorEntry && reader.RanOut() && length >= block.Needed + 2 && !declaredFits;
        block.Mended = true;
        return block;
    }
    if (!declaredFits) return std::nullopt;
    // Content read past the declared end belongs to other blocks.
    if (content && block.Needed > length) block.Content = false;
    block.End = start + length;
    return block;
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
    std::size_t pos = r.Offset();
    // The block count is not trusted beyond the bytes that are there: fewer blocks than it
    // says is a file cut short, even where the cut falls between two blocks.
    for (std::uint32_t i = 0; i < blocks; ++i) {
        const std::optional<TBlock> block = pos < bytes.size() ? NextBlock(bytes, pos) : std::nullopt;
        if (!block) {
            result.Status = TStatus::Truncated;
            break;
        }
        if (block->Cut) result.Status = TStatus::Truncated;
        if (block->Mended) ++result.MendedBlocks;
        pos = block->End;
        if (block->Type == kGroupStart && block->Content) {
            result.Groups.push_back({block->Name, true, {}});
            open = static_cast<int>(result.Groups.size()) - 1;
        } else if (block->Type == kGroupEnd) {
            open = -1;
        } else if (block->Type == kColorEntry && block->Content) {
            TColorItem& item =
                (open >= 0 ? result.Groups[static_cast<std::size_t>(open)].Colors : loose.Colors).emplace_back();
            item.Name = block->Name;
            item.Color = block->Color;
            if (const std::optional<TColorSource> kept = KeptSource(block->Source, block->Color))
                item.Source = TColorSourceRef(*kept);
        } else {
            ++result.SkippedBlocks;
        }
    }
    result.StopOffset = pos;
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
        for (const TColorItem& c : g.Colors) PutColor(out, c);
        PutU16(out, kGroupEnd);
        PutU32(out, 0);
    }
    return out;
}

}  // namespace varnel
