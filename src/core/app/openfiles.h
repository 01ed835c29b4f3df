#pragma once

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

// What a file is, told by its name and its first bytes. What wins:
// - a name of a palette format whose files carry no mark (.aco, .act): any bytes may begin
//   such a file, so nothing in them can say otherwise;
// - otherwise a mark in the first bytes: a palette format's (Palette_Data, "GIMP Palette",
//   "ASEF") or a picture's signature, whatever the name says, so a GIMP palette saved as
//   .png imports as one and a JPEG named .gpl opens as the picture it is;
// - then the name: a palette format (its reader tells what is wrong with the file), a
//   picture (the picture dialog tells that it cannot be read, as for a file chosen there);
// - a picture that cannot be opened at all is Unknown, told in the system's words.
// Nothing is decoded; only the first bytes are read.
TFileToOpen ClassifyFile(const std::string& path);

// Decides what each file becomes (ClassifyFile). The first palette file becomes the document
// and comes first, so that the other files are added to it rather than thrown away with the
// document they were added to; any further palette files are added as pages. Everything
// else keeps the order given.
std::vector<TFileToOpen> PlanFileOpening(const std::vector<std::string>& paths);

// The palette format a file's first bytes show by its mark (the format table's marks); null
// for anything else, since swatch files and colour tables carry no mark of their own.
const TExchangeFormat* FormatOfContent(std::string_view bytes);

}  // namespace varnel
