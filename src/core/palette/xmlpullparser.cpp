#include "palette/xmlpullparser.h"

#include <array>
#include <cstring>

namespace varnel {

namespace {

// The parser's descriptions of what is not well-formed: the words the program always used.
constexpr const char* kUnrecognizedTag = "Could not determine tag type";
constexpr const char* kBadPi = "Error parsing document declaration/processing instruction";
constexpr const char* kBadComment = "Error parsing comment";
constexpr const char* kBadCdata = "Error parsing CDATA section";
constexpr const char* kBadDoctype = "Error parsing document type declaration";
constexpr const char* kBadStartElement = "Error parsing start element tag";
constexpr const char* kBadAttribute = "Error parsing element attribute";
constexpr const char* kBadEndElement = "Error parsing end element tag";
constexpr const char* kTagMismatch = "Start-end tags mismatch";
constexpr const char* kNoDocumentElement = "No document element found";
constexpr const char* kSourceFailed = "The file could not be read to its end";

enum : unsigned char { kSpace = 1, kNameStart = 2, kNameChar = 4 };

constexpr std::array<unsigned char, 256> kClass = [] {
    std::array<unsigned char, 256> table {};
    for (const unsigned char c : {' ', '\t', '\n', '\r'}) table[c] = kSpace;
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
        if (letter) table[c] = kNameStart | kNameChar;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') table[c] = kNameChar;
    }
    return table;
}();

bool Is(char c, unsigned char kind) { return (kClass[static_cast<unsigned char>(c)] & kind) != 0; }

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

TXmlPullParser::TXmlPullParser(std::string_view bytes)
    : FBegin(bytes.data()), FPos(bytes.data()), FEnd(bytes.data() + bytes.size())
{
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) FPos += kByteOrderMark.size();
    FAttributes.reserve(8);
}

TXmlPullParser::TXmlPullParser(TByteSource& source, std::size_t windowBytes)
    : FSource(&source), FWindow(new char[windowBytes]), FWindowBytes(windowBytes), FFinal(false),
      FBegin(FWindow.get()), FPos(FBegin), FEnd(FBegin)
{
    FAttributes.reserve(8);
    Refill(FBegin);
    if (std::string_view(FBegin, static_cast<std::size_t>(FEnd - FBegin)).substr(0, kByteOrderMark.size()) == kByteOrderMark)
        FPos += kByteOrderMark.size();
}

bool TXmlPullParser::Refill(const char* keep)
{
    if (!FSource || FFinal) return false;
    const std::size_t kept = static_cast<std::size_t>(FEnd - keep);
    FBase += static_cast<std::size_t>(keep - FBegin);
    if (kept == FWindowBytes) {
        // A construct larger than the window: the window grows to hold it.
        std::unique_ptr<char[]> larger(new char[2 * FWindowBytes]);
        std::memcpy(larger.get(), keep, kept);
        FWindow = std::move(larger);
        FWindowBytes *= 2;
    } else if (kept > 0) {
        std::memmove(FWindow.get(), keep, kept);
    }
    FBegin = FWindow.get();
    FPos = FBegin;
    FEnd = FBegin + kept;
    while (FEnd < FBegin + FWindowBytes) {
        const long n = FSource->Read(const_cast<char*>(FEnd), static_cast<std::size_t>(FBegin + FWindowBytes - FEnd));
        if (n < 0) {
            FSourceFailed = true;
            FFinal = true;
            return false;
        }
        if (n == 0) {
            FFinal = true;
            break;
        }
        FEnd += n;
    }
    return true;
}

TXmlPullParser::TEvent TXmlPullParser::Fail(const char* message, const char* at)
{
    FFailed = true;
    FMessage = message;
    FErrorOffset = FBase + static_cast<std::size_t>((at < FEnd ? at : FEnd) - FBegin);
    // A fault at the very end is told at the last byte, as the program always told it.
    if (at >= FEnd && FFinal && FErrorOffset > 0) --FErrorOffset;
    FPos = FEnd;
    return TEvent::Error;
}

bool TXmlPullParser::FailFalse(const char* message, const char* at)
{
    Fail(message, at);
    return false;
}

void TXmlPullParser::SkipSpace()
{
    while (!AtEnd(FPos) && Is(*FPos, kSpace)) ++FPos;
}

const char* TXmlPullParser::ScanName(const char* p) const
{
    while (!AtEnd(p) && Is(*p, kNameChar)) ++p;
    return p;
}

bool TXmlPullParser::Starts(std::string_view text) const
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (At(i) != text[i]) return false;
    return true;
}

bool TXmlPullParser::Find(std::string_view terminator)
{
    const char* p = FPos;
    while (true) {
        p = static_cast<const char*>(std::memchr(p, terminator[0], static_cast<std::size_t>(FEnd - p)));
        if (!p || static_cast<std::size_t>(FEnd - p) < terminator.size()) {
            FPos = FEnd;
            FRanOut = true;
            return false;
        }
        if (std::memcmp(p, terminator.data(), terminator.size()) == 0) {
            FPos = p + terminator.size();
            return true;
        }
        ++p;
    }
}

TXmlPullParser::TEvent TXmlPullParser::Next()
{
    if (FFailed) return TEvent::Error;
    if (FPendingEnd) {
        // An empty element ends right after its start, at the same depth.
        FPendingEnd = false;
        --FDepth;
        return TEvent::End;
    }
    while (true) {
        const char* lt = static_cast<const char*>(std::memchr(FPos, '<', static_cast<std::size_t>(FEnd - FPos)));
        if (!lt) {
            // Text is of no interest: all of the window can go.
            if (Refill(FEnd)) continue;
            FPos = FEnd;
            if (FSourceFailed) return Fail(kSourceFailed, FEnd);
            if (FDepth > 0) return Fail(kTagMismatch, FEnd);
            if (!FSawElement) return Fail(kNoDocumentElement, FEnd);
            return TEvent::Done;
        }
        FPos = lt + 1;
        FRanOut = false;
        const TEvent event = Construct();
        if (event == TEvent::Error && FRanOut && !FFinal) {
            // The construct runs past the window: again, from its '<', with more bytes.
            FFailed = false;
            FPos = lt;
            if (!Refill(lt) && FSourceFailed) return Fail(kSourceFailed, FEnd);
            continue;
        }
        if (event != TEvent::Done) return event;
    }
}

// The markup after a '<': Done when it was skipped.
TXmlPullParser::TEvent TXmlPullParser::Construct()
{
    const char c = At(0);
    // As the tree reader had it: a '<' and one letter ending the text is no tag at all.
    if (Is(c, kNameStart) && FFinal && FPos + 1 == FEnd) return Fail(kUnrecognizedTag, FPos);
    if (Is(c, kNameStart)) return StartTag();
    if (c == '/') return EndTag();
    if (c == '?') return SkipQuestion() ? TEvent::Done : TEvent::Error;
    if (c == '!') return SkipExclamation() ? TEvent::Done : TEvent::Error;
    return Fail(kUnrecognizedTag, FPos);
}

TXmlPullParser::TEvent TXmlPullParser::StartTag()
{
    const char* nameEnd = ScanName(FPos);
    FName = std::string_view(FPos, static_cast<std::size_t>(nameEnd - FPos));
    FPos = nameEnd;
    FAttributes.clear();
    bool empty = false;
    if (!AtEnd(FPos) && *FPos == '>') {
        ++FPos;
    } else if (!AtEnd(FPos) && *FPos == '/') {
        ++FPos;
        if (AtEnd(FPos) || *FPos != '>') return Fail(kBadStartElement, FPos);
        ++FPos;
        empty = true;
    } else if (!AtEnd(FPos) && Is(*FPos, kSpace)) {
        while (true) {
            SkipSpace();
            if (AtEnd(FPos)) return Fail(kBadStartElement, FPos);
            const char c = *FPos;
            if (Is(c, kNameStart)) {
                const char* attrEnd = ScanName(FPos);
                const std::string_view attrName(FPos, static_cast<std::size_t>(attrEnd - FPos));
                FPos = attrEnd;
                SkipSpace();
                if (AtEnd(FPos) || *FPos != '=') return Fail(kBadAttribute, FPos + 1);
                ++FPos;
                SkipSpace();
                if (AtEnd(FPos) || (*FPos != '"' && *FPos != '\'')) return Fail(kBadAttribute, FPos);
                const char quote = *FPos++;
                const char* close = static_cast<const char*>(std::memchr(FPos, quote, static_cast<std::size_t>(FEnd - FPos)));
                // A value whose closing quote ends the text counts as unclosed, as it always did.
                if (!close || (FFinal && close + 1 == FEnd)) {
                    FRanOut = true;
                    return Fail(kBadAttribute, FPos);
                }
                FAttributes.push_back({attrName, std::string_view(FPos, static_cast<std::size_t>(close - FPos))});
                FPos = close + 1;
                // Attributes must be apart: a name right after the quote is an error.
                if (!AtEnd(FPos) && Is(*FPos, kNameStart)) return Fail(kBadAttribute, FPos);
            } else if (c == '/') {
                ++FPos;
                if (AtEnd(FPos) || *FPos != '>') return Fail(kBadStartElement, FPos);
                ++FPos;
                empty = true;
                break;
            } else if (c == '>') {
                ++FPos;
                break;
            } else {
                return Fail(kBadStartElement, FPos);
            }
        }
    } else {
        return Fail(kBadStartElement, FPos);
    }
    FSawElement = true;
    ++FDepth;
    if (empty) {
        FPendingEnd = true;
    } else {
        FOpenStarts.push_back(static_cast<std::uint32_t>(FOpenNames.size()));
        FOpenNames.append(FName);
    }
    return TEvent::Start;
}

TXmlPullParser::TEvent TXmlPullParser::EndTag()
{
    ++FPos;  // the '/'
    const char* mark = FPos;
    if (FOpenStarts.empty()) return Fail(kTagMismatch, mark);
    const std::string_view open = std::string_view(FOpenNames).substr(FOpenStarts.back());
    const char* nameEnd = ScanName(FPos);
    FName = std::string_view(FPos, static_cast<std::size_t>(nameEnd - FPos));
    if (FName != open) return Fail(kTagMismatch, mark);
    FPos = nameEnd;
    SkipSpace();
    if (AtEnd(FPos) || *FPos != '>') return Fail(kBadEndElement, FPos);
    ++FPos;
    FOpenNames.resize(FOpenStarts.back());
    FOpenStarts.pop_back();
    --FDepth;
    return TEvent::End;
}

bool TXmlPullParser::SkipQuestion()
{
    ++FPos;  // the '?'
    if (AtEnd(FPos) || !Is(*FPos, kNameStart)) return FailFalse(kBadPi, FPos);
    FPos = ScanName(FPos);
    if (AtEnd(FPos)) return FailFalse(kBadPi, FPos);
    return Find("?>") || FailFalse(kBadPi, FEnd);
}

bool TXmlPullParser::SkipExclamation()
{
    ++FPos;  // the '!'
    if (At(0) == '-') {
        if (At(1) != '-') return FailFalse(kBadComment, FPos + 1);
        FPos += 2;
        return Find("-->") || FailFalse(kBadComment, FEnd);
    }
    if (At(0) == '[') {
        constexpr std::string_view kCdata = "[CDATA[";
        for (std::size_t i = 1; i < kCdata.size(); ++i)
            if (At(i) != kCdata[i]) return FailFalse(kBadCdata, FPos + i);
        FPos += kCdata.size();
        return Find("]]>") || FailFalse(kBadCdata, FEnd);
    }
    constexpr std::string_view kDoctype = "DOCTYPE";
    if (Starts(kDoctype)) {
        FPos -= 2;  // back to "<!", where the declaration's groups are counted from
        if (FDepth > 0) return FailFalse(kBadDoctype, FPos);
        return SkipDoctype();
    }
    return FailFalse(kUnrecognizedTag, FPos);
}

// The document type is skipped whole: its nested declarations, quoted strings, comments,
// processing instructions and ignored sections, up to the '>' that closes it.
bool TXmlPullParser::SkipDoctype()
{
    FPos += 2;
    std::size_t depth = 0;
    while (!AtEnd(FPos)) {
        const char c = *FPos;
        if (c == '<' && At(1) == '!' && At(2) != '-') {
            if (At(2) == '[') {
                if (!SkipDoctypeIgnore()) return false;
            } else {
                FPos += 2;
                ++depth;
            }
        } else if (c == '<' || c == '"' || c == '\'') {
            if (!SkipDoctypePrimitive()) return false;
        } else if (c == '>') {
            ++FPos;
            if (depth == 0) return true;
            --depth;
        } else {
            ++FPos;
        }
    }
    return FailFalse(kBadDoctype, FEnd);
}

bool TXmlPullParser::SkipDoctypePrimitive()
{
    const char c = *FPos;
    if (c == '"' || c == '\'') {
        ++FPos;
        const char* close = static_cast<const char*>(std::memchr(FPos, c, static_cast<std::size_t>(FEnd - FPos)));
        if (!close) {
            FRanOut = true;
            return FailFalse(kBadDoctype, FEnd);
        }
        FPos = close + 1;
        return true;
    }
    if (At(1) == '?') {
        FPos += 2;
        return Find("?>") || FailFalse(kBadDoctype, FEnd);
    }
    if (At(1) == '!' && At(2) == '-' && At(3) == '-') {
        FPos += 4;
        return Find("-->") || FailFalse(kBadDoctype, FEnd);
    }
    return FailFalse(kBadDoctype, FPos);
}

bool TXmlPullParser::SkipDoctypeIgnore()
{
    FPos += 3;
    std::size_t depth = 0;
    while (!AtEnd(FPos)) {
        if (*FPos == '<' && At(1) == '!' && At(2) == '[') {
            FPos += 3;
            ++depth;
        } else if (*FPos == ']' && At(1) == ']' && At(2) == '>') {
            FPos += 3;
            if (depth == 0) return true;
            --depth;
        } else {
            ++FPos;
        }
    }
    return FailFalse(kBadDoctype, FEnd);
}

}  // namespace varnel
