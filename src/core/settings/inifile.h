#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnel {

// INI text read and written by the Windows profile rules, so that files made for the
// Windows program read the same here:
//  - a line whose first non-blank character is '[' and that holds a ']' opens a section
//    named by the text between them;
//  - "key=value" lines belong to the section above them; the name is the text before the
//    first '='; blanks (spaces and tabs) around names and values are trimmed;
//  - section and key names match ignoring ASCII letter case; the first section and the
//    first key of a name win, as the profile functions find them;
//  - a value enclosed in matching single or double quotes is read without them;
//  - a UTF-8 byte-order mark is skipped; lines end in CRLF or LF; lines starting with ';'
//    are comments; lines before the first section and lines without '=' are kept, unread.
// Setting a value rewrites only its own line (or adds one), so everything else in the file,
// comments and order included, comes back unchanged from Text().
class TIniFile {
public:
    TIniFile() = default;
    // Parses `text`; any byte sequence is accepted.
    explicit TIniFile(std::string_view text);

    // Replaces the content with the parse of `text`.
    void Parse(std::string_view text);
    // The text of the file: the parsed text with every change applied.
    std::string Text() const;

    // The names of the sections, in file order, each once (as first spelled).
    std::vector<std::string> Sections() const;
    // Whether a section of this name exists.
    bool HasSection(std::string_view section) const;
    // The key names of a section in file order, each once (as first spelled).
    std::vector<std::string> SectionKeys(std::string_view section) const;
    // The value of a key, or none when the section or the key is missing.
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
    // The value of a key, or `fallback` when it is missing.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;

    // Sets a key's value: an existing key keeps its place, a new key goes to the end of its
    // section, a new section to the end of the file. Returns false, changing nothing, when
    // the names or the value cannot be written as one INI line (line breaks; a name that is
    // empty, holds '=' or ']', or starts with '[' or ';').
    bool WriteValue(std::string_view section, std::string_view key, std::string_view value);

private:
    enum class TLineKind { Other, Key };
    struct TLine {
        std::string Raw;    // the line as it stands, without its line break
        std::string Break;  // "\r\n", "\n", or empty for a last line without one
        TLineKind Kind = TLineKind::Other;
        std::string Key;    // trimmed name of a key line
        std::string Value;  // trimmed raw value of a key line (quotes still on)
    };
    struct TSection {
        bool HasHeader = false;  // false only for the lines before the first section
        std::string Name;
        std::vector<TLine> Lines;                               // the header line first, when there is one
        std::unordered_map<std::string, std::size_t> KeyIndex;  // folded key -> first line
    };

    const TSection* FindSection(std::string_view section) const;
    TSection* FindSection(std::string_view section);
    void IndexKeys(TSection& section);
    std::string NewLineBreak() const;

    bool FBom = false;
    bool FCrLf = false;  // the file's own line breaks, used for lines this class adds
    std::vector<TSection> FSections;
    std::unordered_map<std::string, std::size_t> FSectionIndex;  // folded name -> first section
};

}  // namespace varnel
