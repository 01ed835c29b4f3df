#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "io/bytesource.h"
#include "palette/color.h"
#include "palette/colorsource.h"

namespace varnel {

class TPaletteDocument;

// The palette file's element names. "Palete" is spelled so in every file of this format.
constexpr std::string_view kPaletteRootElement = "Palette_Data";
constexpr std::string_view kPalettePageElement = "Palete";
constexpr std::string_view kPaletteColorElement = "Color";
// A colour's source form, written only for colours that carry one (see colorsource.h):
// Model="CMYK" Values="0.05 0.96 0.8 0.22" Type="spot", Type left out for a normal colour.
// A source form the reader cannot take is dropped and the colour kept with its Color.
constexpr std::string_view kPaletteModelAttribute = "Model";
constexpr std::string_view kPaletteValuesAttribute = "Values";
constexpr std::string_view kPaletteTypeAttribute = "Type";
// What is told of a colour element without a Color attribute: a file of this program never
// holds one, so the file is damaged and reading stops there, as at a bad value.
constexpr char kPaletteMissingColorMessage[] = "A colour has no Color value";
// Colour progress is reported every this many colours (and at the last one), so that a
// panel over a million colours repaints regularly without costing the reader its speed.
constexpr int kPaletteColorProgressStep = 1024;

// Why reading a palette file stopped.
enum class TPaletteReadStatus {
    Ok,         // the whole file was read
    Malformed,  // not well-formed XML: nothing was read
    BadColor,   // a Color attribute is not hexadecimal colour text, or a colour has none:
                // what came before stays
    // Reported by the file-path wrapper only:
    NoFile,      // nothing exists at the path: nothing was read
    CannotRead,  // the file exists but could not be read: Message holds the system's reason
};

struct TPaletteReadResult {
    TPaletteReadStatus Status = TPaletteReadStatus::Ok;
    std::size_t Offset = 0;  // byte offset of the fault in the file
    int Line = 0;            // 1-based line of the fault (Malformed, BadColor)
    int Column = 0;          // 1-based column, in characters, of the fault (Malformed, BadColor)
    // Malformed: the parser's description; BadColor: "'$text' is not a valid integer value"
    // or kPaletteMissingColorMessage;
    // CannotRead: the file system's message.
    std::string Message;
    int Pages = 0;   // palettes begun before the reader stopped
    int Colors = 0;  // colours delivered before the reader stopped

    bool Ok() const { return Status == TPaletteReadStatus::Ok; }
    // The text a user is shown: "line L, column C: description" (the place left out when
    // unknown) or the conversion message.
    std::string Describe() const;
};

// Receives what the reader finds, in file order. Names are UTF-8 of characters XML can hold
// (see DecodeXmlValue); a name that is not valid UTF-8 arrives empty. The views passed in live only for the call.
class TPaletteXmlSink {
public:
    virtual ~TPaletteXmlSink() = default;
    // The file is well-formed; its root has this many child elements (all count for progress).
    virtual void BeginDocument(int rootChildren) = 0;
    // Child `position` (1-based) of `count` of the root is next, whatever its name.
    virtual void RootChildProgress(int position, int count) = 0;
    // A palette: its name (none when the attribute is missing), its colour and how many
    // colours it holds.
    virtual void BeginPalette(std::optional<std::string_view> name, TColor color, int colorCount) = 0;
    // One colour of the current palette; the name is empty when missing or not valid UTF-8,
    // the source form null when the colour has none (or one that could not be read).
    virtual void AddColor(std::string_view name, TColor color, const TColorSource* source) = 0;
    // `done` of `count` colours of the current palette read; throttled, always sent for the last.
    virtual void ColorProgress(int done, int count) = 0;
    // The current palette ends, also when reading stops inside it.
    virtual void EndPalette() = 0;
};

// Reads a palette file from its bytes, lenient as files in this format need: bare '&' and
// '<' inside attribute values are kept, single or double quotes, entities and numeric
// character references decoded, a page's missing attributes defaulted. No tree is built.
TPaletteReadResult ReadPaletteXml(std::string_view bytes, TPaletteXmlSink& sink);
// The same from a source read a window at a time (twice, and once more to tell the place of
// a fault), so that a large file never stands whole in memory. CannotRead when the source
// failed; its own error tells why.
constexpr std::size_t kPaletteReadWindow = std::size_t{1} << 16;
TPaletteReadResult ReadPaletteXml(TByteSource& source, TPaletteXmlSink& sink,
                                  std::size_t windowBytes = kPaletteReadWindow);

// Receives the bytes of a file being written, a piece at a time; false stops the writing.
using TWriteBytes = std::function<bool(std::string_view)>;
// The file's bytes for a document, in the program's exact layout, handed to `write` in pieces
// of some 64 KiB; false when `write` stopped it. `resolve` turns a page background that is a
// system colour into the plain colour it stands for now.
bool WritePaletteXml(const TPaletteDocument& document, const std::function<TColor(TColor)>& resolve,
                     const TWriteBytes& write);
// The same bytes whole.
std::string WritePaletteXml(const TPaletteDocument& document, const std::function<TColor(TColor)>& resolve);

// 1-based line and column (in characters) of a byte offset; lines end at '\n'.
void OffsetToLineColumn(std::string_view bytes, std::size_t offset, int& line, int& column);
// The same over a source, read from where it stands.
void OffsetToLineColumn(TByteSource& source, std::size_t offset, int& line, int& column);

}  // namespace varnel
