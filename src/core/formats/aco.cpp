#include "formats/aco.h"

#include <algorithm>
#include <cmath>

#include "formats/colorspaces.h"
#include "text/unicode.h"
#include "palette/coloritem.h"

namespace varnel {

namespace {

constexpr std::size_t kSectionHeaderBytes = 4;
constexpr std::size_t kColorRecordBytes = 10;
constexpr std::size_t kNamedRecordHeadBytes = 14;  // colour record and the name-length field
constexpr std::size_t kVersion2BytesPerColor = 20;

constexpr std::uint16_t kSpaceRGB = 0;
constexpr std::uint16_t kSpaceHSB = 1;
constexpr std::uint16_t kSpaceCMYK = 2;
constexpr std::uint16_t kSpaceLab = 7;
constexpr std::uint16_t kSpaceGray = 8;

std::uint16_t Be16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

void ReadComponents(const std::uint8_t* record, std::uint16_t (&components)[4])
{
    for (int i = 0; i < 4; ++i) components[i] = Be16(record + 2 + 2 * i);
}

// A record's source form as a shared reference; none where it says nothing beyond the
// plain colour (RGB components whose low byte repeats the high one, as c x 257).
TColorSourceRef SourceRef(std::uint16_t space, const std::uint16_t (&components)[4])
{
    if (space == kSpaceRGB) {
        bool plain = true;
        for (int i = 0; i < 3; ++i) plain = plain && (components[i] >> 8) == (components[i] & 0xFF);
        if (plain) return {};
    }
    // Beyond its space's range (Gray or Lab L over 10000, Lab a or b beyond 128) a record is
    // kept as the plain colour only: the palette file could not keep such a form.
    const std::optional<TColorSource> source = AcoRecordSource(space, components);
    return source && IsSourceInRange(*source) ? TColorSourceRef(*source) : TColorSourceRef();
}

void ReadVersion1(std::span<const std::uint8_t> bytes, TAcoReadResult& result)
{
    std::size_t pos = kSectionHeaderBytes;
    result.Colors.reserve(static_cast<std::size_t>(result.Declared));
    for (int i = 0; i < result.Declared; ++i) {
        if (bytes.size() - pos < kColorRecordBytes) {
            result.Stop = TAcoStop::ShortRecord;
            result.StopOffset = pos;
            return;
        }
        // This section's colour space is not looked at: every record is read as RGB.
        const std::uint8_t* r = bytes.data() + pos;
        TColorItem& item = result.Colors.emplace_back();
        item.Color = RGB(r[2], r[4], r[6]);
        // Only a record that says it is RGB can keep its full 16-bit components.
        std::uint16_t components[4];
        ReadComponents(r, components);
        if (Be16(r) == kSpaceRGB) item.Source = SourceRef(kSpaceRGB, components);
        ++result.Records;
        pos += kColorRecordBytes;
    }
    result.StopOffset = pos;
}

void ReadVersion2(std::span<const std::uint8_t> bytes, std::size_t start, TAcoReadResult& result)
{
    if (bytes.size() - start < kSectionHeaderBytes) {
        result.Stop = TAcoStop::ShortSectionHeader;
        result.StopOffset = start;
        return;
    }
    result.Section = 2;
    result.Declared = Be16(bytes.data() + start + 2);
    std::size_t pos = start + kSectionHeaderBytes;
    // Every record takes at least its head, so a count larger than the file can hold
    // must not reserve more than the file can give.
    result.Colors.reserve(
        std::min<std::size_t>(static_cast<std::size_t>(result.Declared), (bytes.size() - pos) / kNamedRecordHeadBytes));
    for (int i = 0; i < result.Declared; ++i) {
        if (bytes.size() - pos < kNamedRecordHeadBytes) {
            result.Stop = TAcoStop::ShortRecord;
            result.StopOffset = pos;
            return;
        }
        const std::uint8_t* head = bytes.data() + pos;
        // Only the low half of the 32-bit length is used, as the name buffer is 16-bit sized.
        const std::size_t units = Be16(head + 12);
        if ((bytes.size() - pos - kNamedRecordHeadBytes) / 2 < units) {
            result.Stop = TAcoStop::ShortName;
            result.StopOffset = pos + kNamedRecordHeadBytes;
            return;
        }
        const std::uint8_t* name = head + kNamedRecordHeadBytes;
        std::size_t kept = units;
        if (kept > kAcoMaxNameUnits) {
            // The rest of the name is skipped; a pair cut in two loses its first half too.
            kept = kAcoMaxNameUnits;
            const std::uint16_t last = Be16(name + 2 * (kept - 1));
            const std::uint16_t next = Be16(name + 2 * kept);
            if (last >= 0xD800 && last <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) --kept;
        }
        // Only a name that goes on past the buffer is cut; its terminator may lie beyond.
        if (kept < units && Be16(name + 2 * kept) != 0) {
            std::size_t length = 0;
            while (length < kept && (name[2 * length] | name[2 * length + 1]) != 0) ++length;
            if (length == kept) ++result.NamesCut;
        }

        const std::uint16_t space = Be16(head);
        std::optional<TColor> color;
        std::uint16_t components[4];
        ReadComponents(head, components);
        if (space == kSpaceRGB) {
            color = RGB(head[2], head[4], head[6]);  // the high bytes; nearly every file is RGB
        } else {
            color = AcoRecordColor(space, components);
        }
        if (color) {
            TColorItem& out = result.Colors.emplace_back();
            out.Color = *color;
            out.Source = SourceRef(space, components);
            AppendUtf16BEZAsUtf8(out.Name, name, kept);
        } else {
            ++result.Skipped;
        }
        ++result.Records;
        pos += kNamedRecordHeadBytes + 2 * units;
    }
    result.StopOffset = pos;
}

}  // namespace

std::optional<TColor> AcoRecordColor(std::uint16_t space, const std::uint16_t (&c)[4])
{
    switch (space) {
    case kSpaceRGB: return RGB(c[0] >> 8, c[1] >> 8, c[2] >> 8);
    case kSpaceHSB: return AcoHsbToColor(c[0], c[1], c[2]);
    case kSpaceCMYK: return AcoCmykToColor(c[0], c[1], c[2], c[3]);
    case kSpaceLab: return AcoLabToColor(c[0], c[1], c[2]);
    case kSpaceGray: return AcoGrayToColor(c[0]);
    default: return std::nullopt;
    }
}

std::optional<TColorSource> AcoRecordSource(std::uint16_t space, const std::uint16_t (&c)[4])
{
    TColorSource s;
    const auto put = [&s](int i, double v) { s.Values[static_cast<std::size_t>(i)] = static_cast<float>(v); };
    switch (space) {
    case kSpaceRGB:
        s.Model = TColorModel::RGB;
        for (int i = 0; i < 3; ++i) put(i, c[i] / 65535.0);
        break;
    case kSpaceHSB:
        s.Model = TColorModel::HSB;
        put(0, c[0] * 360.0 / 65536.0);  // 65536 is a full turn
        put(1, c[1] / 65535.0);
        put(2, c[2] / 65535.0);
        break;
    case kSpaceCMYK:
        s.Model = TColorModel::CMYK;
        for (int i = 0; i < 4; ++i) put(i, (65535 - c[i]) / 65535.0);  // stored as 65535 - ink
        break;
    case kSpaceLab:
        s.Model = TColorModel::Lab;
        put(0, c[0] / 10000.0);  // L in hundredths, kept as a fraction of 100
        put(1, static_cast<std::int16_t>(c[1]) / 100.0);
        put(2, static_cast<std::int16_t>(c[2]) / 100.0);
        break;
    case kSpaceGray:
        s.Model = TColorModel::Gray;
        put(0, 1.0 - c[0] / 10000.0);  // stored as black ink, 10000 for full
        break;
    default: return std::nullopt;
    }
    return s;
}

TAcoRecord AcoRecordOf(const TColorSource& s)
{
    const auto& v = s.Values;
    const auto unsigned16 = [](double x) { return static_cast<std::uint16_t>(std::clamp(std::lround(x), 0L, 65535L)); };
    const auto signed16 = [](double x) {
        return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(std::lround(x), -32768L, 32767L)));
    };
    TAcoRecord r;
    switch (s.Model) {
    case TColorModel::RGB:
        r.Space = kSpaceRGB;
        for (int i = 0; i < 3; ++i) r.Components[i] = unsigned16(v[static_cast<std::size_t>(i)] * 65535.0);
        break;
    case TColorModel::HSB: {
        r.Space = kSpaceHSB;
        const long turn = std::lround(v[0] * 65536.0 / 360.0) % 65536;
        r.Components[0] = static_cast<std::uint16_t>(turn < 0 ? turn + 65536 : turn);
        r.Components[1] = unsigned16(v[1] * 65535.0);
        r.Components[2] = unsigned16(v[2] * 65535.0);
        break;
    }
    case TColorModel::CMYK:
        r.Space = kSpaceCMYK;
        for (int i = 0; i < 4; ++i)
            r.Components[i] = static_cast<std::uint16_t>(65535 - unsigned16(v[static_cast<std::size_t>(i)] * 65535.0));
        break;
    case TColorModel::Lab:
        r.Space = kSpaceLab;
        r.Components[0] = unsigned16(v[0] * 10000.0);
        r.Components[1] = signed16(v[1] * 100.0);
        r.Components[2] = signed16(v[2] * 100.0);
        break;
    case TColorModel::Gray:
        r.Space = kSpaceGray;
        r.Components[0] = unsigned16((1.0 - static_cast<double>(v[0])) * 10000.0);
        break;
    }
    return r;
}

TAcoReadResult ReadACO(std::span<const std::uint8_t> bytes)
{
    TAcoReadResult result;
    if (bytes.size() < kSectionHeaderBytes) {
        result.Stop = TAcoStop::ShortHeader;
        return result;
    }
    const std::size_t declared = Be16(bytes.data() + 2);
    const std::size_t firstEnd = kSectionHeaderBytes + kColorRecordBytes * declared;
    // A named section makes the file larger than 20 bytes per colour; a file of colour
    // records alone is 10 bytes per colour. A named section's own header says so whatever
    // the size, which tells a file cut inside its names from one that never had any.
    const bool namedFollows = bytes.size() >= firstEnd + 2 && Be16(bytes.data() + firstEnd) == 2;
    if (Be16(bytes.data()) == 2) {
        ReadVersion2(bytes, 0, result);
    } else if (namedFollows || bytes.size() > kVersion2BytesPerColor * declared) {
        ReadVersion2(bytes, firstEnd, result);
    } else {
        result.Section = 1;
        result.Declared = static_cast<int>(declared);
        ReadVersion1(bytes, result);
    }
    return result;
}

std::string WriteACO(std::span<const TColorItem> items)
{
    const std::size_t count = std::min(items.size(), kAcoMaxColors);
    items = items.first(count);
    // A name never takes more UTF-16 units than it has UTF-8 bytes: room enough, trimmed after.
    std::size_t room = 2 * kSectionHeaderBytes + count * (kColorRecordBytes + kNamedRecordHeadBytes + 2);
    for (const TColorItem& item : items) room += 2 * std::min(item.Name.size(), kAcoMaxNameUnits);

    std::string out(room, '\0');
    char* p = out.data();
    const auto put16 = [&p](unsigned v) {
        p[0] = static_cast<char>((v >> 8) & 0xFF);
        p[1] = static_cast<char>(v & 0xFF);
        p += 2;
    };
    const auto putRecord = [&](const TColorItem& item) {
        if (const TColorSource* source = item.Source.Get()) {
            const TAcoRecord record = AcoRecordOf(*source);
            put16(record.Space);
            for (std::uint16_t component : record.Components) put16(component);
            return;
        }
        // Space 0 (RGB), each channel as c x 257 (both bytes c), and a fourth component of 0.
        const TColor c = item.Color;
        p[0] = p[1] = 0;
        p[2] = p[3] = static_cast<char>(GetRValue(c));
        p[4] = p[5] = static_cast<char>(GetGValue(c));
        p[6] = p[7] = static_cast<char>(GetBValue(c));
        p[8] = p[9] = 0;
        p += kColorRecordBytes;
    };
    put16(1);
    put16(static_cast<unsigned>(count));
    for (const TColorItem& item : items) putRecord(item);
    put16(2);
    put16(static_cast<unsigned>(count));
    for (const TColorItem& item : items) {
        putRecord(item);
        put16(0);
        char* length = p;
        p += 2;
        std::size_t units = 0;
        p = EncodeUtf8AsUtf16BE(p, item.Name, kAcoMaxNameUnits, units);
        length[0] = static_cast<char>(((units + 1) >> 8) & 0xFF);
        length[1] = static_cast<char>((units + 1) & 0xFF);
        put16(0);
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

}  // namespace varnel
