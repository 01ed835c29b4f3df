// The palette file's writer: the program's exact layout, handed out in pieces so that a file
// of a million colours never stands whole in memory.
#include <array>

#include "palette/palettedocument.h"
#include "palette/palettexml.h"
#include "text/unicode.h"
#include "text/xmltext.h"

namespace varnel {

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr std::string_view kLineEnd = "\r\n";
constexpr char kHexDigits[] = "0123456789ABCDEF";
// Pieces handed out are about this large: few enough calls, little memory.
constexpr std::size_t kPieceBytes = std::size_t{1} << 16;

// How the writer puts each byte of a name: as it is, as an entity or character reference,
// or (a control character XML cannot hold) as U+FFFD. Bytes from 0x80 are looked at as UTF-8.
// Tab, line feed and carriage return go as references: a parser would read them as blanks.
constexpr std::array<const char*, 128> kAsciiEscapes = [] {
    std::array<const char*, 128> table{};
    for (int c = 0; c < 0x20; ++c) table[c] = "\xEF\xBF\xBD";
    table['\t'] = "&#9;";
    table['\n'] = "&#10;";
    table['\r'] = "&#13;";
    table['&'] = "&amp;";
    table['<'] = "&lt;";
    table['>'] = "&gt;";
    table['"'] = "&quot;";
    return table;
}();

// The name as an attribute value of well-formed XML in UTF-8, whatever bytes it holds.
void AppendEscaped(std::string& out, std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (!kAsciiEscapes[c]) {
                ++i;
                continue;
            }
            out.append(text.substr(start, i - start)).append(kAsciiEscapes[c]);
            start = ++i;
            continue;
        }
        std::size_t next = i;
        bool kept = false;
        NextXmlChar(text, next, kept);
        if (!kept) {
            out.append(text.substr(start, i - start));
            AppendUtf8(out, kReplacementChar);
            start = next;
        }
        i = next;
    }
    out.append(text.substr(start));
}

void AppendHex(std::string& out, TColor color)
{
    const std::uint32_t v = static_cast<std::uint32_t>(SwapRB(color));
    char digits[6];
    for (int i = 5, shift = 0; i >= 0; --i, shift += 4) digits[i] = kHexDigits[(v >> shift) & 0xF];
    out.append(digits, sizeof digits);
}

// ` Name="..." Color="RRGGBB"`
void AppendAttributes(std::string& out, std::string_view name, TColor color)
{
    out.append(" Name=\"");
    AppendEscaped(out, name);
    out.append("\" Color=\"");
    AppendHex(out, color);
    out.push_back('"');
}

// ` Model="CMYK" Values="0.05 0.96 0.8 0.22" Type="spot"`: names and numbers need no escaping.
void AppendSource(std::string& out, const TColorSource& source)
{
    out.append(" ").append(kPaletteModelAttribute).append("=\"").append(ModelName(source.Model));
    out.append("\" ").append(kPaletteValuesAttribute).append("=\"").append(SourceValuesText(source));
    out.push_back('"');
    if (source.Kind != TSwatchKind::Normal)
        out.append(" ").append(kPaletteTypeAttribute).append("=\"").append(KindName(source.Kind)).push_back('"');
}

// Collects the text and hands it out whenever a piece is full.
class TPieces {
public:
    explicit TPieces(const TWriteBytes& write) : FWrite(write) { FText.reserve(kPieceBytes + 4096); }
    std::string& Text() { return FText; }
    // After each element: hands out a full piece. False once the receiver said stop.
    bool Settle() { return FText.size() < kPieceBytes || Flush(); }
    bool Flush()
    {
        if (!FOk) return false;
        if (!FText.empty()) FOk = FWrite(FText);
        FText.clear();
        return FOk;
    }

private:
    const TWriteBytes& FWrite;
    std::string FText;
    bool FOk = true;
};

}  // namespace

bool WritePaletteXml(const TPaletteDocument& document, const std::function<TColor(TColor)>& resolve,
                     const TWriteBytes& write)
{
    TPieces pieces(write);
    std::string& out = pieces.Text();
    out.append(kDeclaration).append(kLineEnd);
    if (document.PageCount() == 0) {
        out.append("<").append(kPaletteRootElement).append("/>").append(kLineEnd);
        return pieces.Flush();
    }
    out.append("<").append(kPaletteRootElement).append(">").append(kLineEnd);
    for (int p = 0; p < document.PageCount(); ++p) {
        const TPalettePage& page = document.Page(p);
        out.append("  <").append(kPalettePageElement);
        AppendAttributes(out, page.Caption(), resolve(page.Background()));
        if (page.Empty()) {
            out.append("/>").append(kLineEnd);
            if (!pieces.Settle()) return false;
            continue;
        }
        out.append(">").append(kLineEnd);
        for (const TColorItem& item : page.Items()) {
            out.append("    <").append(kPaletteColorElement);
            AppendAttributes(out, item.Name, item.Color);
            if (const TColorSource* source = item.Source.Get()) AppendSource(out, *source);
            out.append("/>").append(kLineEnd);
            if (!pieces.Settle()) return false;
        }
        out.append("  </").append(kPalettePageElement).append(">").append(kLineEnd);
        if (!pieces.Settle()) return false;
    }
    out.append("</").append(kPaletteRootElement).append(">").append(kLineEnd);
    return pieces.Flush();
}

std::string WritePaletteXml(const TPaletteDocument& document, const std::function<TColor(TColor)>& resolve)
{
    std::string bytes;
    WritePaletteXml(document, resolve, [&](std::string_view piece) {
        bytes.append(piece);
        return true;
    });
    return bytes;
}

}  // namespace varnel
