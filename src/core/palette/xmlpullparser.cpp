#include "palette/xmlpullparser.h"

#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
constexpr const char* kTooDeep = "Elements nested too deeply";
// All of the above: a description added there goes here too.
constexpr auto kDescriptions =
    std::to_array({kUnrecognizedTag, kBadPi, kBadComment, kBadCdata, kBadDoctype, kBadStartElement, kBadAttribute,
                   kBadEndElement, kTagMismatch, kNoDocumentElement, kSourceFailed, kTooDeep});

enum : unsigned char { kSpace = 1, kNameStart = 2, kNameChar = 4 };

constexpr std::array<unsigned char, 256> kClass = [] {
    std::array<unsigned char, 256> table{};
    for (const unsigned char c : {' ', '\t', '\n', '\r'}) table[c] = kSpace;
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
        if (letter) table[c] = kNameStart | kNameChar;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') table[c] = kNameChar;
    }
    return table;
}();

inline bool Is(char c, unsigned char kind)
{
    return (kClass[static_cast<unsigned char>(c)] & kind) != 0;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::span<const char* const> TXmlPullParser::Descriptions()
{
    return kDescriptions;
}

TXmlPullParser::TXmlPullParser(std::string_view bytes)
    : FBegin(bytes.data()), FPos(bytes.data()), FEnd(bytes.data() + bytes.size())
{
    SetLimit();
    FAttributes.reserve(8);
    // The mark counts only with the text's last byte after it, as the tree reader had it.
    if (FLimit - FPos >= 3 && std::string_view(FPos, 3) == kByteOrderMark) FPos += kByteOrderMark.size();
}

TXmlPullParser::TXmlPullParser(TByteSource& source, std::size_t windowBytes)
    : FSource(&source), FWindow(new char[windowBytes]), FWindowBytes(windowBytes), FFinal(false), FBegin(FWindow.get()),
      FPos(FBegin), FEnd(FBegin), FLimit(FBegin)
{
    FAttributes.reserve(8);
    // The mark and the byte after it, or the end of the text.
    while (static_cast<std::size_t>(FEnd - FBegin) < kByteOrderMark.size() + 1 && Refill(FBegin)) {}
    if (FLimit - FPos >= 3 && std::string_view(FPos, 3) == kByteOrderMark) FPos += kByteOrderMark.size();
}

TXmlPullParser::TXmlPullParser(TByteSource& source, const TState& state, std::size_t stopAt, std::size_t windowBytes)
    : FSource(&source), FWindow(new char[windowBytes]), FWindowBytes(windowBytes), FFinal(false), FBase(state.Offset),
      FBegin(FWindow.get()), FPos(FBegin), FEnd(FBegin), FLimit(FBegin), FDepth(state.Depth),
      FSawElement(state.SawElement), FText(state.Text), FStopAt(stopAt)
{
    FAttributes.reserve(8);
    if (state.Open.empty()) {
        FOuterUnknown = state.Depth;
    } else {
        for (const std::string& name : state.Open) {
            FOpenStarts.push_back(static_cast<std::uint32_t>(FOpenNames.size()));
            FOpenNames.append(name);
        }
    }
    // A byte order mark counts only at the very start of the text.
    if (state.Offset == 0) {
        while (static_cast<std::size_t>(FEnd - FBegin) < kByteOrderMark.size() + 1 && Refill(FBegin)) {}
        if (FLimit - FPos >= 3 && std::string_view(FPos, 3) == kByteOrderMark) FPos += kByteOrderMark.size();
    }
}

TXmlPullParser::TState TXmlPullParser::State() const
{
    TState state;
    state.Offset = FStopOffset;
    state.Depth = FDepth;
    state.Text = FText;
    state.SawElement = FSawElement;
    for (std::size_t i = 0; i < FOpenStarts.size(); ++i) {
        const std::size_t end = i + 1 < FOpenStarts.size() ? FOpenStarts[i + 1] : FOpenNames.size();
        state.Open.push_back(FOpenNames.substr(FOpenStarts[i], end - FOpenStarts[i]));
    }
    return state;
}

void TXmlPullParser::SetLimit()
{
    // The window's last byte is left unread until the source has told whether more follows:
    // only then is it known whether it is the last of the text.
    FLimit = FEnd > FBegin ? FEnd - 1 : FEnd;
    if (FFinal && FEnd > FBegin) FLast = *FLimit;
}

bool TXmlPullParser::Refill(const char* keep)
{
    if (!FSource || FFinal) return false;
    const std::size_t kept = static_cast<std::size_t>(FEnd - keep);
    const std::size_t pos = FPos > keep ? static_cast<std::size_t>(FPos - keep) : 0;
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
    FPos = FBegin + pos;
    FEnd = FBegin + kept;
    while (FEnd < FBegin + FWindowBytes) {
        const long n = FSource->Read(const_cast<char*>(FEnd), static_cast<std::size_t>(FBegin + FWindowBytes - FEnd));
        if (n < 0) {
            FSourceFailed = true;
            FFinal = true;
            SetLimit();
            return false;
        }
        if (n == 0) {
            FFinal = true;
            break;
        }
        FEnd += n;
    }
    SetLimit();
    return true;
}

TXmlPullParser::TEvent TXmlPullParser::Fail(const char* message, const char* at)
{
    // Whether the place is the end of the text is known only once the source has ended.
    if (!FFinal && at >= FLimit) FRanOut = true;
    FFailed = true;
    FMessage = message;
    FErrorOffset = FBase + static_cast<std::size_t>((at < FEnd ? at : FEnd) - FBegin);
    // A fault at the end of a text whose last byte is a zero is told a byte earlier, as the
    // tree reader told it.
    if (FFinal && at == FLimit && FLimit < FEnd && FLast == '\0' && FErrorOffset > 0) --FErrorOffset;
    FPos = FLimit;
    return TEvent::Error;
}

bool TXmlPullParser::FailFalse(const char* message, const char* at)
{
    Fail(message, at);
    return false;
}

// The scans below look at sixteen bytes at once where that many stand before the window's
// last byte: the runs they cross (indentation, names, values) are a few bytes to a few dozen
// long, and a loop over single bytes lost most of its time guessing wrong where each ends.
inline const char* TXmlPullParser::SkipBlanks(const char* p) const
{
#ifdef __SSE2__
    for (; FLimit - p >= 16; p += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i blank =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\n'))),
                         _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\t'))));
        const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(blank)) & 0xFFFFu;
        if (other) return p + __builtin_ctz(other);
    }
#endif
    while (p < FLimit && Is(*p, kSpace)) ++p;
    return p;
}

inline const char* TXmlPullParser::SkipSpace(const char* p) const
{
    while (Is(Ch(p), kSpace)) ++p;
    return p;
}

inline const char* TXmlPullParser::ScanName(const char* p) const
{
#ifdef __SSE2__
    for (; FLimit - p >= 16; p += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Letters either case, bytes from 0x80 (negative as signed), '-' to ':' but '/', '_'.
        const __m128i lower = _mm_or_si128(x, _mm_set1_epi8(0x20));
        const __m128i letter =
            _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(lower, _mm_set1_epi8('z' + 1)));
        const __m128i digitish = _mm_andnot_si128(
            _mm_cmpeq_epi8(x, _mm_set1_epi8('/')),
            _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8('-' - 1)), _mm_cmplt_epi8(x, _mm_set1_epi8(':' + 1))));
        const __m128i name =
            _mm_or_si128(_mm_or_si128(letter, digitish),
                         _mm_or_si128(_mm_cmplt_epi8(x, _mm_setzero_si128()), _mm_cmpeq_epi8(x, _mm_set1_epi8('_'))));
        const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(name)) & 0xFFFFu;
        if (other) return p + __builtin_ctz(other);
    }
#endif
    while (p < FLimit && Is(*p, kNameChar)) ++p;
    if (p >= FLimit && !FFinal) FRanOut = true;
    return p;
}

inline const char* TXmlPullParser::FindQuote(const char* p, char quote) const
{
#ifdef __SSE2__
    const __m128i q = _mm_set1_epi8(quote);
    for (; FLimit - p >= 16; p += 16) {
        const unsigned hit = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), q)));
        if (hit) return p + __builtin_ctz(hit);
    }
#endif
    for (; p < FLimit; ++p)
        if (*p == quote) return p;
    return nullptr;
}

template <typename TMatch>
bool TXmlPullParser::ScanFor(TMatch match)
{
    while (FPos < FLimit && !match(FPos)) ++FPos;
    if (FPos < FLimit) return true;
    if (!FFinal) FRanOut = true;
    return false;
}

TXmlPullParser::TEvent TXmlPullParser::Next()
{
    if (FFailed) return TEvent::Error;
    if (FStopped) return TEvent::Stop;
    if (FPendingEnd) {
        // An empty element ends right after its start, at the same depth.
        FPendingEnd = false;
        --FDepth;
        return TEvent::End;
    }
    while (true) {
        // Between the tags of a palette file stand only line breaks and indentation: skipped
        // here, they cost neither a search nor a second look for text.
        const char* const blanks = SkipBlanks(FPos);
        const char* lt = blanks;
        if (lt == FLimit || *lt != '<')
            lt = static_cast<const char*>(std::memchr(lt, '<', static_cast<std::size_t>(FLimit - lt)));
        // Whatever stands after the blanks, up to the '<', is text.
        if (!lt) {
            // Text is of no interest: all of the window can go but its unread last byte.
            FText = FText || blanks != FLimit;
            FPos = FLimit;
            if (Refill(FLimit)) continue;
            if (FSourceFailed) return Fail(kSourceFailed, FLimit);
            return EndOfText();
        }
        FText = FText || lt != blanks;
        if (OffsetOf(std::string_view(lt, 0)) >= FStopAt) {
            FPos = lt;
            FStopOffset = OffsetOf(std::string_view(lt, 0));
            FStopped = true;
            return TEvent::Stop;
        }
        // Text in an element up to a '<' and the last byte: the tree reader took that for
        // text running to the end, with the element still open.
        if (FDepth > 0 && FText && AtTerminator(lt + 1)) return Fail(kTagMismatch, lt + 1);
        FPos = lt + 1;
        FRanOut = false;
        const TEvent event = Construct();
        if (event == TEvent::Error && FRanOut && !FFinal) {
            // The construct runs past the window: again, from its '<', with more bytes.
            FFailed = false;
            FPos = lt;
            if (!Refill(lt) && FSourceFailed) return Fail(kSourceFailed, FLimit);
            continue;
        }
        FText = false;
        if (event != TEvent::Done) return event;
    }
}

// The text ran to its end without a fault in its markup.
TXmlPullParser::TEvent TXmlPullParser::EndOfText()
{
    if (FDepth > 0) return Fail(kTagMismatch, FLimit);
    if (FLimit < FEnd && FLast == '<') return Fail(kUnrecognizedTag, FLimit);  // a stray '<' at the end
    if (!FSawElement) return Fail(kNoDocumentElement, FLimit);
    FPos = FLimit;
    return TEvent::Done;
}

// The markup after a '<': Done when it was skipped.
TXmlPullParser::TEvent TXmlPullParser::Construct()
{
    const char c = Ch(FPos);
    if (Is(c, kNameStart)) return StartTag();
    if (c == '/') return EndTag();
    if (c == '?') return SkipQuestion() ? TEvent::Done : TEvent::Error;
    if (c == '!') return SkipExclamation() ? TEvent::Done : TEvent::Error;
    if (AtTerminator(FPos) && FLast == '?') return Fail(kBadPi, FPos);
    return Fail(kUnrecognizedTag, FPos);
}

TXmlPullParser::TEvent TXmlPullParser::StartTag()
{
    if (FDepth >= kMaxXmlDepth) return Fail(kTooDeep, FPos);
    const char* nameEnd = ScanName(FPos);
    FName = std::string_view(FPos, static_cast<std::size_t>(nameEnd - FPos));
    FAttributes.clear();
    bool empty = false;
    const char* p = nameEnd;
    const char c = Ch(p);
    if (c == '>') {
        FPos = p + 1;
    } else if (Is(c, kSpace)) {
        FPos = p + 1;
        const TEvent event = ReadAttributes();
        if (event == TEvent::Error) return event;
        empty = event == TEvent::End;
    } else if (c == '/') {
        ++p;
        if (!EndsWith(p, '>')) return Fail(kBadStartElement, p);
        FPos = Ch(p) == '>' ? p + 1 : p;
        empty = true;
    } else if (AtTerminator(p)) {
        // The name runs to the end of the text: a start tag only if its '>' is the last byte.
        if (FLast != '>') return Fail(kBadStartElement, p);
        FPos = p;
    } else {
        return Fail(kBadStartElement, p + 1);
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

// The attributes of a start tag up to its end: End for an empty element, Start for one that
// stays open, Error.
TXmlPullParser::TEvent TXmlPullParser::ReadAttributes()
{
    const char* p = FPos;
    while (true) {
        p = SkipSpace(p);
        const char c = Ch(p);
        if (Is(c, kNameStart)) {
            const char* attrEnd = ScanName(p);
            const std::string_view attrName(p, static_cast<std::size_t>(attrEnd - p));
            p = attrEnd;
            char after = Ch(p++);
            if (Is(after, kSpace)) {
                p = SkipSpace(p);
                after = Ch(p++);
            }
            if (after != '=') return Fail(kBadAttribute, p);
            p = SkipSpace(p);
            const char quote = Ch(p);
            if (quote != '"' && quote != '\'') return Fail(kBadAttribute, p);
            const char* value = ++p;
            // The closing quote must stand before the last byte: a quote that ends the text
            // leaves the value unclosed.
            const char* close = FindQuote(value, quote);
            if (!close) {
                if (!FFinal) FRanOut = true;
                return Fail(kBadAttribute, value);
            }
            FAttributes.push_back({attrName, std::string_view(value, static_cast<std::size_t>(close - value))});
            p = close + 1;
            // Attributes must be apart: a name right after the quote is an error.
            if (Is(Ch(p), kNameStart)) return Fail(kBadAttribute, p);
        } else if (c == '/') {
            ++p;
            if (Ch(p) == '>') {
                FPos = p + 1;
                return TEvent::End;
            }
            if (AtTerminator(p) && FLast == '>') {
                FPos = p;
                return TEvent::End;
            }
            return Fail(kBadStartElement, p);
        } else if (c == '>') {
            FPos = p + 1;
            return TEvent::Start;
        } else if (AtTerminator(p) && FLast == '>') {
            FPos = p;
            return TEvent::Start;
        } else {
            return Fail(kBadStartElement, p);
        }
    }
}

TXmlPullParser::TEvent TXmlPullParser::EndTag()
{
    const char* const mark = FPos + 1;  // after the '/'
    if (FOpenStarts.empty()) return FOuterUnknown > 0 ? EndOuterTag(mark) : Fail(kTagMismatch, mark);
    const std::string_view open = std::string_view(FOpenNames).substr(FOpenStarts.back());
    // Compared as the tree reader compared: byte by byte while they are name bytes.
    const char* p = mark;
    std::size_t matched = 0;
    while (Is(Ch(p), kNameChar)) {
        if (matched == open.size() || *p != open[matched]) return Fail(kTagMismatch, mark);
        ++p;
        ++matched;
    }
    if (matched < open.size()) {
        // The name's last byte is the text's last: an end tag cut short, not another name.
        if (AtTerminator(p) && matched + 1 == open.size() && open[matched] == FLast) return Fail(kBadEndElement, p);
        return Fail(kTagMismatch, mark);
    }
    FName = std::string_view(mark, static_cast<std::size_t>(p - mark));
    p = SkipSpace(p);
    if (AtTerminator(p)) {
        if (FLast != '>') return Fail(kBadEndElement, p);
    } else {
        if (Ch(p) != '>') return Fail(kBadEndElement, p);
        ++p;
    }
    FPos = p;
    FOpenNames.resize(FOpenStarts.back());
    FOpenStarts.pop_back();
    --FDepth;
    return TEvent::End;
}

// The end tag of an element open at the start, whose name is not known: taken as it stands
// and told, for whoever knows the name to compare it as EndTag would.
TXmlPullParser::TEvent TXmlPullParser::EndOuterTag(const char* mark)
{
    const char* p = mark;
    while (Is(Ch(p), kNameChar)) ++p;
    FName = std::string_view(mark, static_cast<std::size_t>(p - mark));
    p = SkipSpace(p);
    // Cut short at the end of the text: only the tree of the whole text can tell that fault.
    if (Ch(p) != '>') return Fail(kBadEndElement, p);
    FPos = p + 1;
    FClosedOuter.emplace_back(FName);
    --FOuterUnknown;
    --FDepth;
    return TEvent::End;
}

bool TXmlPullParser::SkipQuestion()
{
    ++FPos;  // the '?'
    if (!Is(Ch(FPos), kNameStart)) return FailFalse(kBadPi, FPos);
    FPos = ScanName(FPos);
    if (FPos >= FLimit) return FailFalse(kBadPi, FPos);
    if (!ScanFor([this](const char* p) { return *p == '?' && EndsWith(p + 1, '>'); })) return FailFalse(kBadPi, FPos);
    FPos += Ch(FPos + 1) == '>' ? 2 : 1;
    return true;
}

bool TXmlPullParser::SkipExclamation()
{
    ++FPos;  // the '!'
    if (Ch(FPos) == '-') {
        ++FPos;
        if (Ch(FPos) != '-') return FailFalse(kBadComment, FPos);
        ++FPos;
        if (!ScanFor([this](const char* p) { return p[0] == '-' && Ch(p + 1) == '-' && EndsWith(p + 2, '>'); }))
            return FailFalse(kBadComment, FPos);
        FPos += Ch(FPos + 2) == '>' ? 3 : 2;
        return true;
    }
    if (Ch(FPos) == '[') {
        constexpr std::string_view kCdata = "CDATA[";
        for (const char c : kCdata)
            if (Ch(++FPos) != c) return FailFalse(kBadCdata, FPos);
        ++FPos;
        if (!ScanFor([this](const char* p) { return p[0] == ']' && Ch(p + 1) == ']' && EndsWith(p + 2, '>'); }))
            return FailFalse(kBadCdata, FPos);
        FPos += Ch(FPos + 2) == '>' ? 3 : 2;
        return true;
    }
    constexpr std::string_view kDoctype = "DOCTYP";
    bool doctype = true;
    for (std::size_t i = 0; doctype && i < kDoctype.size(); ++i) doctype = Ch(FPos + i) == kDoctype[i];
    if (doctype && EndsWith(FPos + kDoctype.size(), 'E')) {
        FPos -= 2;  // back to "<!", where the declaration's groups are counted from
        if (FDepth > 0) return FailFalse(kBadDoctype, FPos);
        return SkipDoctype();
    }
    if (AtTerminator(FPos) && FLast == '-') return FailFalse(kBadComment, FPos);
    if (AtTerminator(FPos) && FLast == '[') return FailFalse(kBadCdata, FPos);
    return FailFalse(kUnrecognizedTag, FPos);
}

// The document type is skipped whole: its nested declarations, quoted strings, comments,
// processing instructions and ignored sections, up to the '>' that closes it.
bool TXmlPullParser::SkipDoctype()
{
    FPos += 2;
    std::size_t depth = 0;
    while (FPos < FLimit) {
        const char c = *FPos;
        if (c == '<' && Ch(FPos + 1) == '!' && Ch(FPos + 2) != '-') {
            if (Ch(FPos + 2) == '[') {
                if (!SkipDoctypeIgnore()) return false;
            } else {
                FPos += 2;
                ++depth;
            }
        } else if (c == '<' || c == '"' || c == '\'') {
            if (!SkipDoctypePrimitive()) return false;
        } else if (c == '>') {
            if (depth == 0) {
                ++FPos;
                return true;
            }
            --depth;
            ++FPos;
        } else {
            ++FPos;
        }
    }
    if (!FFinal) FRanOut = true;
    // Closed by the last byte of the text.
    if (depth == 0 && AtTerminator(FPos) && FLast == '>') return true;
    return FailFalse(kBadDoctype, FPos);
}

bool TXmlPullParser::SkipDoctypePrimitive()
{
    const char c = *FPos;
    if (c == '"' || c == '\'') {
        ++FPos;
        if (!ScanFor([c](const char* p) { return *p == c; })) return FailFalse(kBadDoctype, FPos);
        ++FPos;
        return true;
    }
    if (Ch(FPos + 1) == '?') {
        FPos += 2;
        if (!ScanFor([this](const char* p) { return p[0] == '?' && Ch(p + 1) == '>'; }))
            return FailFalse(kBadDoctype, FPos);
        FPos += 2;
        return true;
    }
    if (Ch(FPos + 1) == '!' && Ch(FPos + 2) == '-' && Ch(FPos + 3) == '-') {
        FPos += 4;
        if (!ScanFor([this](const char* p) { return p[0] == '-' && Ch(p + 1) == '-' && Ch(p + 2) == '>'; }))
            return FailFalse(kBadDoctype, FPos);
        FPos += 3;
        return true;
    }
    return FailFalse(kBadDoctype, FPos);
}

bool TXmlPullParser::SkipDoctypeIgnore()
{
    FPos += 3;
    std::size_t depth = 0;
    while (FPos < FLimit) {
        if (*FPos == '<' && Ch(FPos + 1) == '!' && Ch(FPos + 2) == '[') {
            FPos += 3;
            ++depth;
        } else if (*FPos == ']' && Ch(FPos + 1) == ']' && Ch(FPos + 2) == '>') {
            FPos += 3;
            if (depth == 0) return true;
            --depth;
        } else {
            ++FPos;
        }
    }
    if (!FFinal) FRanOut = true;
    return FailFalse(kBadDoctype, FPos);
}

}  // namespace varnel
