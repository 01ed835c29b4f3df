/*
 * Reads INI text into sections of lines, answers lookups by name, and edits values while keeping
 * the other lines as they were. Parse stores each line's raw text and line break, and Text joins
 * them again, so unedited input comes back byte for byte. Lookups go through two indexes with
 * folded names, one from section to position and one per section from key to line. Those indexes
 * hold positions, so a change that shifts lines has to be followed by IndexKeys, as WriteValue
 * does.
 */
#include "settings/inifile.h"

#include "text/ascii.h"

namespace varnel {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The profile functions compare names with ASCII letters folded.
std::string Fold(std::string_view s)
{
    return AsciiLowerCopy(s);
}

bool HasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// A name passes only if Parse would read it back unchanged: `=` ends a key early, a leading `;`
// makes a comment, a leading `[` can make a header, and outer blanks are trimmed. Sections and
// keys share the test, so a section named `a=b` is refused too.
bool IsWritableName(std::string_view name)
{
    const std::string_view trimmed = TrimBlanks(name);
    return !trimmed.empty() && trimmed.size() == name.size() && !HasLineBreak(name) &&
           name.find_first_of("=]") == std::string_view::npos && name.front() != '[' && name.front() != ';';
}

bool IsQuoted(std::string_view v)
{
    // The size check keeps a lone quote character from counting as both its own opening and
    // closing quote.
    return v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
}

// Blanks at either end would be trimmed and enclosing quotes dropped on reading, so such a
// value is written inside quotes and reads back exactly as given.
std::string EncodeValue(std::string_view value)
{
    if (value.empty()) return {};
    // A value that already has quotes gets a second pair: `'a'` is stored as `"'a'"`, and
    // ReadValue strips only the outer one.
    if (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value)) return "\"" + std::string(value) + "\"";
    return std::string(value);
}

}  // namespace

TIniFile::TIniFile(std::string_view text)
{
    Parse(text);
}

void TIniFile::Parse(std::string_view text)
{
    FSections.clear();
    FSectionIndex.clear();
    FBom = text.substr(0, kUtf8Bom.size()) == kUtf8Bom;
    if (FBom) text.remove_prefix(kUtf8Bom.size());
    const std::size_t firstBreak = text.find('\n');
    // The first line break of the text sets the style for lines added later; existing lines keep
    // their own.
    FCrLf = firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r';

    // Section 0 has no header and takes the lines before the first one, so FSections.back() below
    // is valid from the start. It is not entered in FSectionIndex, so its keys cannot be looked
    // up, yet Text still writes them.
    FSections.push_back(TSection{});
    while (!text.empty()) {
        TLine line;
        const std::size_t end = text.find('\n');
        // Without a line break `end` is npos and substr takes all the rest; that last line keeps
        // an empty Break, which WriteValue checks before adding after it.
        std::string_view raw = text.substr(0, end);
        if (end == std::string_view::npos) {
            text = {};
        } else {
            text.remove_prefix(end + 1);
            line.Break = "\n";
            if (!raw.empty() && raw.back() == '\r') {
                raw.remove_suffix(1);
                line.Break = "\r\n";
            }
        }
        line.Raw = std::string(raw);

        const std::string_view content = TrimBlanks(raw);
        if (!content.empty() && content.front() == '[') {
            // The last bracket closes the name, so `[a]b] x` gives `a]b` and the text after it
            // survives only in Raw.
            const std::size_t close = content.rfind(']');
            if (close != std::string_view::npos) {
                TSection section;
                section.HasHeader = true;
                section.Name = std::string(TrimBlanks(content.substr(1, close - 1)));
                section.Lines.push_back(std::move(line));
                // The size is read before push_back, so it is the position the new section is
                // about to get. try_emplace leaves an earlier section of the same name in place.
                FSectionIndex.try_emplace(Fold(section.Name), FSections.size());
                FSections.push_back(std::move(section));
                continue;
            }
        }
        if (!content.empty() && content.front() != ';') {
            const std::size_t eq = content.find('=');
            // A line with no `=`, or with nothing in front of it, is not a key and is kept only as
            // raw text.
            if (eq != std::string_view::npos) {
                const std::string_view key = TrimBlanks(content.substr(0, eq));
                if (!key.empty()) {
                    line.Kind = TLineKind::Key;
                    line.Key = std::string(key);
                    line.Value = std::string(TrimBlanks(content.substr(eq + 1)));
                }
            }
        }
        FSections.back().Lines.push_back(std::move(line));
    }
    for (TSection& section : FSections) IndexKeys(section);
}

void TIniFile::IndexKeys(TSection& section)
{
    section.KeyIndex.clear();
    // For a repeated key the first line wins, because try_emplace does not replace an entry.
    for (std::size_t i = 0; i < section.Lines.size(); ++i)
        if (section.Lines[i].Kind == TLineKind::Key) section.KeyIndex.try_emplace(Fold(section.Lines[i].Key), i);
}

std::string TIniFile::Text() const
{
    std::string out;
    if (FBom) out += kUtf8Bom;
    for (const TSection& section : FSections)
        for (const TLine& line : section.Lines) {
            out += line.Raw;
            out += line.Break;
        }
    return out;
}

std::string TIniFile::NewLineBreak() const
{
    return FCrLf ? "\r\n" : "\n";
}

// The pointer goes into FSections, so it must not be kept once a section is added or the text is
// parsed again.
const TIniFile::TSection* TIniFile::FindSection(std::string_view section) const
{
    const auto it = FSectionIndex.find(Fold(TrimBlanks(section)));
    return it == FSectionIndex.end() ? nullptr : &FSections[it->second];
}

TIniFile::TSection* TIniFile::FindSection(std::string_view section)
{
    const auto it = FSectionIndex.find(Fold(TrimBlanks(section)));
    return it == FSectionIndex.end() ? nullptr : &FSections[it->second];
}

std::vector<std::string> TIniFile::Sections() const
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < FSections.size(); ++i) {
        const TSection& section = FSections[i];
        // Only the first section of a name is reachable, so later ones are not listed again.
        if (section.HasHeader && FSectionIndex.at(Fold(section.Name)) == i) names.push_back(section.Name);
    }
    return names;
}

bool TIniFile::HasSection(std::string_view section) const
{
    return FindSection(section) != nullptr;
}

std::vector<std::string> TIniFile::SectionKeys(std::string_view section) const
{
    std::vector<std::string> keys;
    const TSection* found = FindSection(section);
    if (!found) return keys;
    for (std::size_t i = 0; i < found->Lines.size(); ++i) {
        const TLine& line = found->Lines[i];
        // A repeated key is listed once, in the spelling of its first line.
        if (line.Kind == TLineKind::Key && found->KeyIndex.at(Fold(line.Key)) == i) keys.push_back(line.Key);
    }
    return keys;
}

std::optional<std::string> TIniFile::ReadValue(std::string_view section, std::string_view key) const
{
    const TSection* found = FindSection(section);
    if (!found) return std::nullopt;
    const auto it = found->KeyIndex.find(Fold(TrimBlanks(key)));
    if (it == found->KeyIndex.end()) return std::nullopt;
    std::string_view value = found->Lines[it->second].Value;
    // Quotes are dropped here and not in Parse, so the stored Value stays in its written form.
    if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    std::optional<std::string> value = ReadValue(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

bool TIniFile::WriteValue(std::string_view section, std::string_view key, std::string_view value)
{
    // All checks come before the first change, so a refused write leaves the contents untouched.
    if (!IsWritableName(section) || !IsWritableName(key) || HasLineBreak(value)) return false;
    const std::string raw = std::string(key) + "=" + EncodeValue(value);

    if (TSection* found = FindSection(section)) {
        if (const auto it = found->KeyIndex.find(Fold(key)); it != found->KeyIndex.end()) {
            // The existing spelling of the name stays, so a rewrite changes only the value.
            TLine& line = found->Lines[it->second];
            line.Value = EncodeValue(value);
            // The line is rebuilt from the trimmed key, so ` Zoom = 2` becomes `Zoom=3`; its Break
            // stays.
            line.Raw = line.Key + "=" + line.Value;
            return true;
        }
        // After the section's last key (or its header): blank lines and comments that lead
        // into the next section stay in front of it.
        std::size_t at = 0;
        // With no keys `at` stays 0, which is the header line: a section that FindSection returns
        // has one.
        for (std::size_t i = 0; i < found->Lines.size(); ++i)
            if (found->Lines[i].Kind == TLineKind::Key) at = i;
        TLine& before = found->Lines[at];
        // A last line without a break would otherwise run together with the new key. This must
        // precede the insert, which invalidates `before`.
        if (before.Break.empty()) before.Break = NewLineBreak();
        TLine line;
        line.Raw = raw;
        line.Break = NewLineBreak();
        line.Kind = TLineKind::Key;
        line.Key = std::string(key);
        line.Value = EncodeValue(value);
        found->Lines.insert(found->Lines.begin() + static_cast<std::ptrdiff_t>(at + 1), std::move(line));
        // The insert shifted the lines after it, so the stored positions are rebuilt.
        IndexKeys(*found);
        return true;
    }

    // A new section goes to the end, set off from what is there by one blank line.
    TSection* last = nullptr;
    // Only the headerless first section can be without lines. If it is the sole one, `last` stays
    // null and the new header starts the text with no blank line before it.
    for (auto s = FSections.rbegin(); s != FSections.rend() && !last; ++s)
        if (!s->Lines.empty()) last = &*s;
    if (last) {
        TLine& lastLine = last->Lines.back();
        if (lastLine.Break.empty()) lastLine.Break = NewLineBreak();
        if (!TrimBlanks(lastLine.Raw).empty())
            last->Lines.push_back(TLine{"", NewLineBreak(), TLineKind::Other, {}, {}});
    }
    TSection added;
    added.HasHeader = true;
    added.Name = std::string(section);
    added.Lines.push_back(TLine{"[" + added.Name + "]", NewLineBreak(), TLineKind::Other, {}, {}});
    added.Lines.push_back(TLine{raw, NewLineBreak(), TLineKind::Key, std::string(key), EncodeValue(value)});
    // The lookup above failed, so this name is new to the index. IsWritableName has ruled out
    // outer blanks, so the folded name matches the trimmed one FindSection looks for.
    FSectionIndex.try_emplace(Fold(added.Name), FSections.size());
    FSections.push_back(std::move(added));
    IndexKeys(FSections.back());
    return true;
}

}  // namespace varnel
