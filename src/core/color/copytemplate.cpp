#include "color/copytemplate.h"

#include <array>
#include <charconv>

#include "color/colorspace.h"
#include "color/numberformat.h"
#include "color/predefinedspaces.h"

namespace varnel {

namespace {

// Decides which forms ReadFormat takes after ':'. Text takes a name style and Number takes a count
// of places, while Hex and Byte take no form.
enum class TFieldKind { Text, Hex, Byte, Number };

// clang-format off
enum TFieldId {
    fName, fNearest, fHexUpper, fHexLower,
    fRR, fGG, fBB, frr, fgg, fbb, fR, fG, fB, fRf, fGf, fBf,
    fHslH, fHslS, fHslL, fHsvH, fHsvS, fHsvV, fHwbH, fHwbW, fHwbB,
    fCmykC, fCmykM, fCmykY, fCmykK, fXyzX, fXyzY, fXyzZ,
    fLabL, fLabA, fLabB, fLchL, fLchC, fLchH,
    fOklabL, fOklabA, fOklabB, fOklchL, fOklchC, fOklchH, fOklchLPercent,
    fP3R, fP3G, fP3B,
};
// clang-format on

struct TField {
    std::string_view Name;
    TFieldId Id;
    TFieldKind Kind;
    // The most places shown by default, trailing zeros dropped: enough for each CSS form to
    // read back as the same 8-bit colour (OKLab's a and b and OKLCH's chroma need five, four
    // moved 41,000 and 14,000 of the 16.7 million colours a level).
    int Decimals;
};

// Short names first where a space's letters are unambiguous; every value also has its
// space-qualified name.
constexpr TField kFields[] = {
    {"name", fName, TFieldKind::Text, 0},
    {"nearest", fNearest, TFieldKind::Text, 0},
    {"HEX", fHexUpper, TFieldKind::Hex, 0},
    {"hex", fHexLower, TFieldKind::Hex, 0},
    {"RR", fRR, TFieldKind::Hex, 0},
    {"GG", fGG, TFieldKind::Hex, 0},
    {"BB", fBB, TFieldKind::Hex, 0},
    {"rr", frr, TFieldKind::Hex, 0},
    {"gg", fgg, TFieldKind::Hex, 0},
    {"bb", fbb, TFieldKind::Hex, 0},
    {"r", fR, TFieldKind::Byte, 0},
    {"g", fG, TFieldKind::Byte, 0},
    {"b", fB, TFieldKind::Byte, 0},
    {"rf", fRf, TFieldKind::Number, 3},
    {"gf", fGf, TFieldKind::Number, 3},
    {"bf", fBf, TFieldKind::Number, 3},
    {"h", fHslH, TFieldKind::Number, 2},
    {"s", fHslS, TFieldKind::Number, 2},
    {"l", fHslL, TFieldKind::Number, 2},
    {"hsl.h", fHslH, TFieldKind::Number, 2},
    {"hsl.s", fHslS, TFieldKind::Number, 2},
    {"hsl.l", fHslL, TFieldKind::Number, 2},
    {"hsv.h", fHsvH, TFieldKind::Number, 2},
    {"hsv.s", fHsvS, TFieldKind::Number, 2},
    {"hsv.v", fHsvV, TFieldKind::Number, 2},
    {"v", fHsvV, TFieldKind::Number, 2},
    {"hwb.h", fHwbH, TFieldKind::Number, 2},
    {"hwb.w", fHwbW, TFieldKind::Number, 2},
    {"hwb.b", fHwbB, TFieldKind::Number, 2},
    {"c", fCmykC, TFieldKind::Number, 2},
    {"m", fCmykM, TFieldKind::Number, 2},
    {"y", fCmykY, TFieldKind::Number, 2},
    {"k", fCmykK, TFieldKind::Number, 2},
    {"cmyk.c", fCmykC, TFieldKind::Number, 2},
    {"cmyk.m", fCmykM, TFieldKind::Number, 2},
    {"cmyk.y", fCmykY, TFieldKind::Number, 2},
    {"cmyk.k", fCmykK, TFieldKind::Number, 2},
    {"xyz.x", fXyzX, TFieldKind::Number, 5},
    {"xyz.y", fXyzY, TFieldKind::Number, 5},
    {"xyz.z", fXyzZ, TFieldKind::Number, 5},
    {"lab.l", fLabL, TFieldKind::Number, 2},
    {"lab.a", fLabA, TFieldKind::Number, 2},
    {"lab.b", fLabB, TFieldKind::Number, 2},
    {"lch.l", fLchL, TFieldKind::Number, 2},
    {"lch.c", fLchC, TFieldKind::Number, 2},
    {"lch.h", fLchH, TFieldKind::Number, 2},
    {"oklab.l", fOklabL, TFieldKind::Number, 4},
    {"oklab.a", fOklabA, TFieldKind::Number, 5},
    {"oklab.b", fOklabB, TFieldKind::Number, 5},
    {"oklch.l", fOklchL, TFieldKind::Number, 4},
    {"oklch.c", fOklchC, TFieldKind::Number, 5},
    {"oklch.h", fOklchH, TFieldKind::Number, 2},
    {"L", fOklchL, TFieldKind::Number, 4},
    {"C", fOklchC, TFieldKind::Number, 5},
    {"H", fOklchH, TFieldKind::Number, 2},
    {"L%", fOklchLPercent, TFieldKind::Number, 2},
    {"p3.r", fP3R, TFieldKind::Number, 5},
    {"p3.g", fP3G, TFieldKind::Number, 5},
    {"p3.b", fP3B, TFieldKind::Number, 5},
};

// Stored as an int in TPiece::Style. The values index kStyleNames, so both must keep the same
// order.
enum TNameStyle { kAsIs, kKebab, kSnake, kCamel };

// The empty first entry stands for kAsIs, which is what a field without a form gets; it cannot be
// asked for by name.
constexpr std::array<std::string_view, 4> kStyleNames = {"", "kebab", "snake", "camel"};

// The pointer leads into kFields itself, which lets Parse turn it into a row number by
// subtraction. Null means that there is no such field.
const TField* FindField(std::string_view name)
{
    for (const TField& f : kFields)
        if (f.Name == name) return &f;
    return nullptr;
}

double NumberOf(TFieldId id, TColor c)
{
    switch (id) {
    case fRf: return GetRValue(c) / 255.0;
    case fGf: return GetGValue(c) / 255.0;
    case fBf: return GetBValue(c) / 255.0;
    case fHslH: return ToHsl(c).H;
    case fHslS: return ToHsl(c).S;
    case fHslL: return ToHsl(c).L;
    case fHsvH: return ToHsv(c).H;
    case fHsvS: return ToHsv(c).S;
    case fHsvV: return ToHsv(c).V;
    case fHwbH: return ToHwb(c).H;
    case fHwbW: return ToHwb(c).W;
    case fHwbB: return ToHwb(c).B;
    case fCmykC: return ToCmyk(c).C;
    case fCmykM: return ToCmyk(c).M;
    case fCmykY: return ToCmyk(c).Y;
    case fCmykK: return ToCmyk(c).K;
    case fXyzX: return ToXyz(c).X;
    case fXyzY: return ToXyz(c).Y;
    case fXyzZ: return ToXyz(c).Z;
    case fLabL: return ToLab(c).L;
    case fLabA: return ToLab(c).A;
    case fLabB: return ToLab(c).B;
    case fLchL: return ToLch(c).L;
    case fLchC: return ToLch(c).C;
    case fLchH: return ToLch(c).H;
    case fOklabL: return ToOklab(c).L;
    case fOklabA: return ToOklab(c).A;
    case fOklabB: return ToOklab(c).B;
    case fOklchL: return ToOklch(c).L;
    case fOklchC: return ToOklch(c).C;
    case fOklchH: return ToOklch(c).H;
    case fOklchLPercent: return ToOklch(c).L * 100;
    case fP3R: return ToDisplayP3(c).R;
    case fP3G: return ToDisplayP3(c).G;
    case fP3B: return ToDisplayP3(c).B;
    default: return 0;
    }
}

// Gives two digits even for small values, high half first: 10 becomes "0A", or "0a" in lower case.
// Only the low eight bits of v count.
std::string HexByte(int v, bool upper)
{
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    return {digits[(v >> 4) & 0xF], digits[v & 0xF]};
}

bool IsAsciiAlnum(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

char Lower(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}
char Upper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// A name as an identifier: words of letters and digits (other scripts kept as they are)
// joined by '-' or '_', or run together with capitals. An empty name is "color"; one that
// starts with a digit gets a leading "c".
std::string StyledName(std::string_view name, int style)
{
    // The plain form is exempt from the rules below: blanks and signs stay, and an empty name
    // stays empty.
    if (style == kAsIs) return std::string(name);
    std::string out;
    // Set by a separator and used up by the next letter or digit, so a run of separators makes one
    // joint and trailing ones make none. "Sky  Blue!" becomes "sky-blue", "sky_blue" or "skyBlue".
    bool newWord = false;
    for (char ch : name) {
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and must stay together. The
        // cast matters where char is signed, since such bytes would compare as negative there.
        const bool part = IsAsciiAlnum(ch) || (static_cast<unsigned char>(ch) >= 0x80);
        if (!part) {
            // Separators before the first kept character are dropped, so the result never starts
            // with a joint.
            newWord = !out.empty();
            continue;
        }
        if (newWord) {
            if (style == kKebab)
                out += '-';
            else if (style == kSnake)
                out += '_';
        }
        // Capitals inside a word do not start a new one: "SkyBlue" becomes "skyblue" even in camel
        // style.
        out += style == kCamel && newWord ? Upper(ch) : Lower(ch);
        newWord = false;
    }
    if (out.empty()) out = "color";
    // Done last, on the joined text: "50 Grey" gives "c50Grey" in camel, "c-50-grey" in kebab and
    // "c_50_grey" in snake style.
    if (out.front() >= '0' && out.front() <= '9') out.insert(0, style == kCamel ? "c" : style == kKebab ? "c-" : "c_");
    return out;
}

// The text of one field. The piece must be a field and not a literal, because its Field is used as
// an index without a check.
std::string Value(const TCopyTemplate::TPiece& piece, TColor c, std::string_view name)
{
    const TField& f = kFields[static_cast<std::size_t>(piece.Field)];
    switch (f.Id) {
    case fName: return StyledName(name, piece.Style);
    case fNearest: {
        const auto match = BundledColorNames().Nearest(c);
        // Without a match the name is empty, which a styled field turns into "color" and a plain
        // one into nothing.
        return StyledName(match ? match->Name : std::string_view(), piece.Style);
    }
    case fHexUpper: return HexByte(GetRValue(c), true) + HexByte(GetGValue(c), true) + HexByte(GetBValue(c), true);
    case fHexLower: return HexByte(GetRValue(c), false) + HexByte(GetGValue(c), false) + HexByte(GetBValue(c), false);
    case fRR: return HexByte(GetRValue(c), true);
    case fGG: return HexByte(GetGValue(c), true);
    case fBB: return HexByte(GetBValue(c), true);
    case frr: return HexByte(GetRValue(c), false);
    case fgg: return HexByte(GetGValue(c), false);
    case fbb: return HexByte(GetBValue(c), false);
    case fR: return std::to_string(GetRValue(c));
    case fG: return std::to_string(GetGValue(c));
    case fB: return std::to_string(GetBValue(c));
    default: break;
    }
    // Only the numeric fields get this far.
    const double v = NumberOf(f.Id, c);
    // Places given in the template are passed with false and the field's own with true, the flag
    // that drops trailing zeros. An explicit ".0" counts as given, as only negative values mean
    // none.
    const std::string text =
        piece.Decimals >= 0 ? FormatDecimal(v, piece.Decimals, false) : FormatDecimal(v, f.Decimals, true);
    // This field brings its own percent sign, so a template must not add one, unlike "{s}%" for
    // the HSL saturation.
    return f.Id == fOklchLPercent ? text + "%" : text;
}

// The part after ':' of a field: ".N" for a number, a name style for a text field.
bool ReadFormat(std::string_view form, const TField& field, TCopyTemplate::TPiece& piece)
{
    if (field.Kind == TFieldKind::Number || field.Kind == TFieldKind::Byte) {
        // The size check comes first because form may be empty, as in "{h:}".
        if (form.size() < 2 || form[0] != '.' || field.Kind == TFieldKind::Byte) return false;
        int decimals = -1;
        const auto [ptr, ec] = std::from_chars(form.data() + 1, form.data() + form.size(), decimals);
        // The number must reach the end of the form and lie in 0..10: ".3" passes, while ".",
        // ".3x" and ".11" are refused.
        if (ec != std::errc{} || ptr != form.data() + form.size() || decimals < 0 || decimals > 10) return false;
        piece.Decimals = decimals;
        return true;
    }
    if (field.Kind != TFieldKind::Text) return false;
    // Starts at 1 to pass over the empty name of kAsIs, so "{name:}" is an error and not the plain
    // form.
    for (std::size_t i = 1; i < kStyleNames.size(); ++i)
        if (form == kStyleNames[i]) {
            piece.Style = static_cast<int>(i);
            return true;
        }
    return false;
}

const char* FaultText(TTemplateFault fault)
{
    switch (fault) {
    case TTemplateFault::UnknownField: return "Unknown field";
    case TTemplateFault::UnclosedField: return "Unclosed field";
    case TTemplateFault::StrayBrace: return "A '}' without its '{'";
    case TTemplateFault::BadFormat: return "A form this field does not take in";
    }
    return "Not a template";
}

constexpr TBuiltinTemplate kBuiltins[] = {
    {"HTML", "#{HEX}"},
    {"Photoshop", "{HEX}"},
    {"Windows", "({r},{g},{b})"},
    {"CSS hex", "#{hex}"},
    {"CSS rgb()", "rgb({r} {g} {b})"},
    {"CSS hsl()", "hsl({h} {s}% {l}%)"},
    {"CSS oklch()", "oklch({L%} {C} {H})"},
    {"CSS color(display-p3)", "color(display-p3 {p3.r} {p3.g} {p3.b})"},
    {"SCSS variable", "${name:kebab}: #{hex};"},
    {"Qt", "QColor({r}, {g}, {b})"},
    {"GTK CSS", "@define-color {name:snake} #{hex};"},
    {"SwiftUI", "Color(red: {rf}, green: {gf}, blue: {bf})"},
    {"Android XML", "<color name=\"{name:snake}\">#{HEX}</color>"},
    {"Flutter", "Color(0xFF{HEX})"},
    {"LaTeX xcolor", "\\definecolor{{{name:camel}}}{{HTML}}{{{HEX}}}"},
    {"Name", "{name}"},
    {"Nearest colour name", "{nearest}"},
};

}  // namespace

// Positions count from 0 in the error and from 1 in the message: an unknown field opening at
// offset 2 is reported at character 3. A stray brace carries no field text, so its message has no
// quoted part.
std::string TemplateErrorMessage(const TTemplateError& error)
{
    std::string text = FaultText(error.Fault);
    if (!error.Field.empty()) text += " '" + error.Field + "'";
    return text + " at character " + std::to_string(error.Position + 1);
}

std::variant<TCopyTemplate, TTemplateError> TCopyTemplate::Parse(std::string_view text)
{
    TCopyTemplate t;
    std::string literal;
    // Closes the literal gathered so far. Empty ones are skipped, so adjacent fields get no blank
    // piece between them, and the clear gives the moved-from string a known state again.
    const auto flush = [&] {
        if (!literal.empty()) t.FPieces.push_back({std::move(literal)});
        literal.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // Doubled braces must be tested before single ones, or "}}" would be reported as stray.
        if ((ch == '{' || ch == '}') && i + 1 < text.size() && text[i + 1] == ch) {
            literal += ch;
            ++i;
            continue;
        }
        if (ch == '}') return TTemplateError{TTemplateFault::StrayBrace, i, {}};
        if (ch != '{') {
            literal += ch;
            continue;
        }
        const std::size_t close = text.find('}', i + 1);
        const std::size_t nextOpen = text.find('{', i + 1);
        // Another '{' before the next '}' means this field was never closed. For "{r {g}" the
        // error points at the first brace and carries "r ".
        if (close == std::string_view::npos || nextOpen < close)
            return TTemplateError{TTemplateFault::UnclosedField, i,
                                  std::string(text.substr(i + 1, std::min(close, nextOpen) - i - 1))};
        const std::string_view inside = text.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view name = inside.substr(0, colon);
        const TField* field = FindField(name);
        if (!field) return TTemplateError{TTemplateFault::UnknownField, i, std::string(name)};
        TPiece piece;
        piece.Field = static_cast<int>(field - kFields);
        // The error position here is that of the ':' and not of the opening brace: offset 2 for
        // "{r:x}".
        if (colon != std::string_view::npos && !ReadFormat(inside.substr(colon + 1), *field, piece))
            return TTemplateError{TTemplateFault::BadFormat, i + 1 + colon, std::string(inside)};
        // The text before the field has to go in first, to keep the pieces in order.
        flush();
        t.FPieces.push_back(std::move(piece));
        i = close;
    }
    flush();
    return t;
}

std::string TCopyTemplate::Render(TColor color, std::string_view name) const
{
    // Leaves only the three channel bytes, so whatever sits in the top byte cannot reach the name
    // search or the conversions.
    color &= 0xFFFFFF;
    std::string out;
    for (const TPiece& piece : FPieces) out += piece.Field < 0 ? piece.Literal : Value(piece, color, name);
    return out;
}

std::span<const TBuiltinTemplate> BuiltinTemplates()
{
    return kBuiltins;
}

std::string RenderTemplateLines(const TCopyTemplate& t, std::span<const TColorName> colors)
{
    std::string out;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (i > 0) out += '\n';
        out += t.Render(colors[i].Color, colors[i].Name);
    }
    return out;
}

}  // namespace varnel
