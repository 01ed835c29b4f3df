#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/bytesource.h"

namespace varnel {

// The deepest nesting of elements read, the document element counted as one level.
constexpr int kMaxXmlDepth = 64;

// A pull parser for the palette file, without a tree, over bytes in memory or read from a
// source a window at a time (the window grows only for a construct larger than itself). It
// reports element starts and ends in document order and skips text, comments, CDATA sections,
// processing instructions and the document type. What it accepts and refuses, and where it
// says a fault lies, is what the program read with a tree before (pugixml with its default
// structure rules), so every file that opened before still opens and a damaged one is told
// as before:
//   - names are runs of letters, digits and "_:-.", and bytes from 0x80, not starting with a
//     digit, '-' or '.';
//   - attribute values stand in single or double quotes and may hold any byte, '<' and '&'
//     included; values are handed over raw (DecodeXmlValue decodes them);
//   - attributes are not checked for repeats, nor elements for a single root;
//   - a byte order mark at the start is skipped;
//   - the last byte of the text is read as its end, and only counts where it completes what
//     stands before it (the '>' of a tag, the last '>' of a comment): a value whose closing
//     quote is the last byte is unclosed, a '<' at the very end is a stray one.
//   - elements nest at most kMaxXmlDepth deep ("Elements nested too deeply"): a palette
//     needs three levels, and each open level is kept, so a file of nothing but unclosed
//     start tags would otherwise take memory by the level until there is none.
// Unlike the tree reader, a zero byte in a value is a byte of the value (old files of this
// program hold such names), and a zero byte elsewhere is not an end of the text.
//
// Views it hands out (names, values) live until the next call of Next().
class TXmlPullParser {
public:
    enum class TEvent {
        Start,  // an element begins: Name(), Attributes(), Depth()
        End,    // the element at Depth() ends (right after its Start for an empty element)
        Done,   // the text ended, well-formed
        Error,  // not well-formed, or the source failed (SourceFailed()): Message() and
                // ErrorOffset(); nothing more follows
        Stop,   // the next markup begins at or past the stop offset, at StopOffset(); State()
                // tells how to take up the text there. Next() gives Stop again.
    };

    // Where a parser takes up a text in its middle: at a '<' that begins markup in the
    // content, with what is open there. The names of the open elements may be left unknown
    // (a guess of how deep the place is): the end tags of those elements are then taken
    // whatever their names and told by ClosedOuter(), for the caller to check.
    struct TState {
        std::size_t Offset = 0;
        int Depth = 0;
        std::vector<std::string> Open;  // the open elements' names, outermost first; empty: unknown
        bool Text = false;              // more than blanks since the last markup
        bool SawElement = false;
    };

    struct TAttribute {
        std::string_view Name;
        std::string_view Value;  // raw, between the quotes
    };

    explicit TXmlPullParser(std::string_view bytes);
    explicit TXmlPullParser(TByteSource& source, std::size_t windowBytes = std::size_t{1} << 18);
    // From the middle of a text: `source` hands out its bytes from `state.Offset` on; the
    // parser stops at the first markup at or past `stopAt`.
    TXmlPullParser(TByteSource& source, const TState& state, std::size_t stopAt, std::size_t windowBytes);

    TEvent Next();

    // Of the element of the last Start or End event. Depth: after a Start, the element's (the
    // root is at 1); after an End, its parent's.
    std::string_view Name() const { return FName; }
    std::size_t NameOffset() const { return OffsetOf(FName); }
    int Depth() const { return FDepth; }
    const std::vector<TAttribute>& Attributes() const { return FAttributes; }
    // The offset in the text of a view handed out.
    std::size_t OffsetOf(std::string_view part) const { return FBase + static_cast<std::size_t>(part.data() - FBegin); }

    // After Stop: the state at StopOffset(). Open holds only the names opened since the start
    // when the start's names were unknown; ClosedOuter() then says which of those it closed.
    TState State() const;
    std::size_t StopOffset() const { return FStopOffset; }
    // The names of the end tags of elements open at the start whose names were unknown,
    // innermost first.
    const std::vector<std::string>& ClosedOuter() const { return FClosedOuter; }

    const char* Message() const { return FMessage; }
    // Every description Message() can give, for those who tell them in other words.
    static std::span<const char* const> Descriptions();
    std::size_t ErrorOffset() const { return FErrorOffset; }
    bool SourceFailed() const { return FSourceFailed; }

private:
    TEvent Construct();
    TEvent StartTag();
    TEvent ReadAttributes();
    TEvent EndTag();
    TEvent EndOuterTag(const char* mark);
    bool SkipQuestion();
    bool SkipExclamation();
    bool SkipDoctype();
    bool SkipDoctypePrimitive();
    bool SkipDoctypeIgnore();
    TEvent EndOfText();
    TEvent Fail(const char* message, const char* at);
    bool FailFalse(const char* message, const char* at);
    // Moves what is left from `keep` to the front of the window and reads more behind it,
    // keeping the read position; false at the end of the source or when it failed.
    bool Refill(const char* keep);
    void SetLimit();

    // The byte at `p` as the tree reader saw it: the last byte of the text and anything past
    // it read as a zero. At the unread last byte of a window that is not the last, a zero
    // that marks the window as run out (the construct is tried again with more bytes).
    char Ch(const char* p) const
    {
        if (p < FLimit) return *p;
        if (!FFinal) FRanOut = true;
        return '\0';
    }
    // Whether `p` is the end of the text, where the last byte stands.
    bool AtTerminator(const char* p) const { return FFinal && p == FLimit; }
    // The byte at `p` is `c`, or the end of the text is there and the last byte was `c`.
    bool EndsWith(const char* p, char c) const { return Ch(p) == c || (AtTerminator(p) && FLast == c); }
    // Inlined: together they are most of the bytes of a palette file.
    [[gnu::always_inline]] const char* SkipSpace(const char* p) const;
    [[gnu::always_inline]] const char* ScanName(const char* p) const;
    // SkipSpace up to the unread last byte, without reading it.
    [[gnu::always_inline]] const char* SkipBlanks(const char* p) const;
    // The closing quote of a value before the last byte, or null.
    [[gnu::always_inline]] const char* FindQuote(const char* p, char quote) const;
    // Moves to the first place where `match` holds, or to the end of the text (false).
    template <typename TMatch>
    bool ScanFor(TMatch match);

    TByteSource* FSource = nullptr;
    std::unique_ptr<char[]> FWindow;
    std::size_t FWindowBytes = 0;
    bool FFinal = true;  // the window reaches the end of the text
    mutable bool FRanOut = false;
    bool FSourceFailed = false;
    std::size_t FBase = 0;  // offset in the text of the window's first byte
    const char* FBegin;
    const char* FPos;
    const char* FEnd;
    const char* FLimit;  // the window's last byte: unread, or the text's last
    char FLast = 0;      // the last byte of the text, once the window reaches it
    std::string_view FName;
    std::vector<TAttribute> FAttributes;
    int FDepth = 0;
    bool FPendingEnd = false;
    bool FSawElement = false;
    bool FText = false;  // more than blanks since the last markup
    // Names of the open elements, one after another; their starts in FOpenStarts. Copied, so
    // the bytes behind the parser may be released.
    std::string FOpenNames;
    std::vector<std::uint32_t> FOpenStarts;
    int FOuterUnknown = 0;  // elements open at the start whose names are not known
    std::vector<std::string> FClosedOuter;
    std::size_t FStopAt = static_cast<std::size_t>(-1);
    std::size_t FStopOffset = 0;
    bool FStopped = false;
    const char* FMessage = nullptr;
    std::size_t FErrorOffset = 0;
    bool FFailed = false;
};

}  // namespace varnel
