/*
 * Tests and repairs text for XML by walking it character by character through NextXmlChar, which
 * adds XML's own limits to the decoding of NextUtf8. IsXmlText stops at the first character not
 * kept, and MakeXmlText builds a new string only after that test fails.
 */
#include "text/xmltext.h"

#include "text/asciirun.h"
#include "text/unicode.h"

namespace varnel {

namespace {

bool IsPlainXmlByte(unsigned char c)
{
    return c >= 0x20 ? c < 0x80 : (c == 0x09 || c == 0x0A || c == 0x0D);
}

}  // namespace

char32_t NextXmlChar(std::string_view text, std::size_t& pos, bool& kept)
{
    const std::size_t start = pos;
    const char32_t c = NextUtf8(text, pos);
    // NextUtf8 answers U+FFFD for a bad byte too, but then it has moved one byte only.
    kept = IsXmlChar(c) && !(c == kReplacementChar && pos - start == 1);
    return kept ? c : kReplacementChar;
}

bool IsXmlText(std::string_view text)
{
    for (std::size_t pos = PrintableAsciiRun(text); pos < text.size();) {
        if (IsPlainXmlByte(static_cast<unsigned char>(text[pos]))) {
            ++pos;
            continue;
        }
        bool kept = false;
        NextXmlChar(text, pos, kept);
        if (!kept) return false;
    }
    return true;
}

std::string ToXmlText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        bool kept = false;
        AppendUtf8(out, NextXmlChar(text, pos, kept));
    }
    return out;
}

void MakeXmlText(std::string& text)
{
    if (!IsXmlText(text)) text = ToXmlText(text);
}

}  // namespace varnel
