#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

struct TExchangeFormat;

// What a file handed to the program (on the command line, dropped on the window) becomes.
enum class TFileRole {
    Document,  // a palette file that replaces the document, as File > Open does
    Import,    // read into new pages by its format's import
    Picture,   // opens the dialog that makes a palette from a picture
    Unknown,   // nothing this program reads
};

struct TFileToOpen {
    std::string Path;
    TFileRole Role = TFileRole::Unknown;
    const TExchangeFormat* Format = nullptr;  // Document and Import
    friend bool operator==(const TFileToOpen&, const TFileToOpen&) = default;
};

// Whether the window system reads a file as a picture (the core knows no image readers).
using TPictureTest = std::function<bool(const std::string& path)>;

// Decides what each file becomes: by its extension first, then whether it is a picture,
// then by its first bytes (a file manager offers us files by content too). The first
// palette file becomes the document and comes first, so that the other files are added to
// it rather than thrown away with the document they were added to; any further palette
// files are added as pages. Everything else keeps the order given.
std::vector<TFileToOpen> PlanFileOpening(const std::vector<std::string>& paths, const TPictureTest& isPicture);

// The format a file's first bytes show: a palette file (an XML document whose root is
// Palette_Data), a GIMP palette or an Adobe Swatch Exchange file; null for anything else,
// since swatch files and colour tables carry no mark of their own.
const TExchangeFormat* FormatOfContent(std::string_view bytes);

}  // namespace varnel
