#include "formats/stylesheetvariables.h"

#include <optional>
#include <unordered_map>
#include <variant>

#include "color/colortext.h"
#include "formats/codeidentifiers.h"
#include "text/ascii.h"

namespace varnel {

namespace {

struct TDialectForm {
    std::string_view Prefix;  // what every variable's name starts with
    std::string_view Block;   // the rule the variables stand in; empty: none
    bool LineComments;        // whether "//" starts a comment
};

TDialectForm FormOf(TStyleSheetDialect dialect)
{
    switch (dialect) {
    case TStyleSheetDialect::CssProperties: return {"--", ":root", false};
    case TStyleSheetDialect::Scss: return {"$", "", true};
    case TStyleSheetDialect::Less: return {"@", "", true};
    case TStyleSheetDialect::Tailwind: return {"--color-", "@theme", false};
    }
    return {"--", ":root", false};
}

// A comment's text that keeps its comment closed and on its line.
std::string CommentText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            out += ' ';
        } else if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
            out += "* ";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Comment(const TDialectForm& form, std::string_view text)
{
    return form.LineComments ? "// " + CommentText(text) : "/* " + CommentText(text) + " */";
}

bool IsIdentifierByte(char c)
{
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// "PREFIXname:" at the start of `text`, blanks allowed before the colon: the name and where the
// value starts; none where the text begins no declaration. The reader and the marks share it.
struct TDeclarationHead {
    std::string_view Name;
    std::size_t ValueStart;
};

std::optional<TDeclarationHead> DeclarationHead(std::string_view text, std::string_view prefix)
{
    if (!text.starts_with(prefix)) return std::nullopt;
    std::size_t at = prefix.size();
    while (at < text.size() && IsIdentifierByte(text[at])) ++at;
    if (at == prefix.size()) return std::nullopt;
    const std::string_view name = text.substr(prefix.size(), at - prefix.size());
    while (at < text.size() && IsCssSpace(text[at])) ++at;
    if (at >= text.size() || text[at] != ':') return std::nullopt;
    return TDeclarationHead{name, at + 1};
}

// Reads one style sheet from start to end, keeping the colour variables.
class TStyleSheetScanner {
public:
    TStyleSheetScanner(TStyleSheetDialect dialect, std::string_view text)
        : FDialect(dialect), FForm(FormOf(dialect)), FText(text)
    {
    }

    TPaletteFileRead Scan()
    {
        SkipBom();
        while (FAt < FText.size()) Step();
        TPaletteFileRead read;
        if (FGroup.Colors.empty()) {
            read.Status = TPaletteFileRead::TStatus::NotThisFormat;
            return read;
        }
        if (FUnclosedComment) read.Status = TPaletteFileRead::TStatus::Damaged;
        FGroup.Grouped = !FGroup.Name.empty();
        read.Groups.push_back(std::move(FGroup));
        return read;
    }

private:
    void SkipBom()
    {
        if (FText.substr(0, 3) == "\xEF\xBB\xBF") FAt = 3;
    }

    bool InVariableBlock() const
    {
        if (FForm.Block.empty()) return true;
        // Custom properties count wherever they stand; Tailwind's colours only in @theme.
        if (FDialect == TStyleSheetDialect::CssProperties) return true;
        for (bool theme : FBlocks)
            if (theme) return true;
        return false;
    }

    void Step()
    {
        const char c = FText[FAt];
        if (c == '/' && Peek(1) == '*') return BlockComment();
        if (c == '/' && Peek(1) == '/' && FForm.LineComments) return LineComment();
        if (IsCssSpace(c)) {
            ++FAt;
            return;
        }
        if (c == '{' || c == '}' || c == ';') {
            if (c == '{')
                FBlocks.push_back(IsThemePrelude(TrimAsciiSpace(FText.substr(FPreludeStart, FAt - FPreludeStart))));
            if (c == '}' && !FBlocks.empty()) FBlocks.pop_back();
            Boundary(FAt + 1);
            return;
        }
        FSeenContent = true;
        if (FAtStatement && InVariableBlock() && Declaration()) return;
        FAtStatement = false;
        if (c == '"' || c == '\'') return SkipString();
        ++FAt;
    }

    static bool IsThemePrelude(std::string_view prelude)
    {
        return prelude.size() >= 6 && EqualsIgnoringAsciiCase(prelude.substr(0, 6), "@theme") &&
               (prelude.size() == 6 || IsCssSpace(prelude[6]));
    }

    char Peek(std::size_t ahead) const { return FAt + ahead < FText.size() ? FText[FAt + ahead] : '\0'; }

    // After ';', '{' or '}': a new statement may start.
    void Boundary(std::size_t at)
    {
        FAt = at;
        FPreludeStart = at;
        FAtStatement = true;
    }

    // The comment that heads the file names the palette; one on the rest of a colour's line
    // names that colour.
    void TakeComment(std::size_t textStart, std::size_t textEnd)
    {
        const std::string_view text = TrimAsciiSpace(FText.substr(textStart, textEnd - textStart));
        if (!FSeenContent && !FHeaderTaken) {
            FGroup.Name = std::string(text);
            FHeaderTaken = true;
        } else if (FNoteOpen && !text.empty() &&
                   FText.substr(FLastEnd, FAt - FLastEnd).find('\n') == std::string_view::npos) {
            FGroup.Colors.back().Name = std::string(text);
        }
        FNoteOpen = false;
    }

    void BlockComment()
    {
        const std::size_t close = FText.find("*/", FAt + 2);
        if (close == std::string_view::npos) {
            FUnclosedComment = true;
            FAt = FText.size();
            return;
        }
        TakeComment(FAt + 2, close);
        FAt = close + 2;
        if (FAtStatement) FPreludeStart = FAt;
    }

    void LineComment()
    {
        std::size_t end = FText.find('\n', FAt);
        if (end == std::string_view::npos) end = FText.size();
        TakeComment(FAt + 2, end);
        FAt = end;
        if (FAtStatement) FPreludeStart = FAt;
    }

    void SkipString()
    {
        const char quote = FText[FAt];
        std::size_t at = FAt + 1;
        while (at < FText.size() && FText[at] != quote && FText[at] != '\n') at += FText[at] == '\\' ? 2 : 1;
        FAt = std::min(at + 1, FText.size());
        FSeenContent = true;
    }

    // "$name: value;" at the start of a statement: true when it was one, colour or not.
    bool Declaration()
    {
        const std::string_view rest = FText.substr(FAt);
        const std::optional<TDeclarationHead> head = DeclarationHead(rest, FForm.Prefix);
        if (!head) return false;
        const std::size_t valueEnd = ValueEnd(rest, head->ValueStart);
        TakeVariable(head->Name, rest.substr(head->ValueStart, valueEnd - head->ValueStart));
        FAt += valueEnd;
        FLastEnd = FAt + 1;
        if (FAt < FText.size() && FText[FAt] == ';') Boundary(FAt + 1);
        return true;
    }

    // Where a value ends: its ';', or the '}' of its block, outside brackets and strings.
    static std::size_t ValueEnd(std::string_view rest, std::size_t at)
    {
        int depth = 0;
        for (; at < rest.size(); ++at) {
            const char c = rest[at];
            if (c == '"' || c == '\'') {
                const std::size_t close = rest.find(c, at + 1);
                if (close == std::string_view::npos) return rest.size();
                at = close;
            } else if (c == '(' || c == '[') {
                ++depth;
            } else if ((c == ')' || c == ']') && depth > 0) {
                --depth;
            } else if (depth == 0 && (c == ';' || c == '}')) {
                return at;
            }
        }
        return at;
    }

    static std::string_view WithoutFlags(std::string_view value)
    {
        // Sass's !default and !global, and CSS's !important, say nothing of the colour.
        for (;;) {
            value = TrimAsciiSpace(value);
            const std::size_t bang = value.rfind('!');
            if (bang == std::string_view::npos) return value;
            const std::string_view flag = TrimAsciiSpace(value.substr(bang + 1));
            if (!EqualsIgnoringAsciiCase(flag, "default") && !EqualsIgnoringAsciiCase(flag, "global") &&
                !EqualsIgnoringAsciiCase(flag, "important"))
                return value;
            value = value.substr(0, bang);
        }
    }

    // A value that names another variable: "$base", "@base", "var(--base)".
    std::string_view Reference(std::string_view value) const
    {
        if (value.size() > 5 && EqualsIgnoringAsciiCase(value.substr(0, 4), "var(") && value.back() == ')')
            value = TrimAsciiSpace(value.substr(4, value.size() - 5));
        const std::string_view prefix = FDialect == TStyleSheetDialect::Tailwind ? "--" : FForm.Prefix;
        if (value.substr(0, prefix.size()) != prefix) return {};
        const std::string_view name = value.substr(prefix.size());
        for (char c : name)
            if (!IsIdentifierByte(c)) return {};
        return value;
    }

    void TakeVariable(std::string_view name, std::string_view rawValue)
    {
        FNoteOpen = false;
        const std::string_view value = WithoutFlags(rawValue);
        TColor color = clBlack;
        if (const std::string_view ref = Reference(value); !ref.empty()) {
            const auto known = FKnown.find(std::string(ref));
            if (known == FKnown.end()) return;
            color = known->second;
        } else {
            const auto parsed = ParseColorText(value);
            if (!std::holds_alternative<TColor>(parsed)) return;
            color = std::get<TColor>(parsed);
        }
        const std::string fullName =
            std::string(FDialect == TStyleSheetDialect::Tailwind ? "--color-" : FForm.Prefix) + std::string(name);
        FKnown[fullName] = color;
        FGroup.Colors.push_back(TColorItem{.Name = std::string(name), .Color = color});
        FNoteOpen = true;
    }

    TStyleSheetDialect FDialect;
    TDialectForm FForm;
    std::string_view FText;
    std::size_t FAt = 0;
    std::size_t FPreludeStart = 0;  // where the text before the next '{' starts
    std::size_t FLastEnd = 0;       // just after the last colour's ';'
    std::vector<bool> FBlocks;      // for each open block: whether it is Tailwind's @theme
    std::unordered_map<std::string, TColor> FKnown;
    TSwatchGroup FGroup;
    bool FAtStatement = true;   // nothing of the current statement read yet
    bool FSeenContent = false;  // anything but blanks and comments met yet
    bool FHeaderTaken = false;
    bool FNoteOpen = false;  // a comment on the rest of the line names the last colour
    bool FUnclosedComment = false;
};

}  // namespace

std::string WriteStyleSheet(TStyleSheetDialect dialect, const std::vector<TSwatchGroup>& groups)
{
    const TDialectForm form = FormOf(dialect);
    const TSwatchGroup empty;
    const TSwatchGroup& group = groups.empty() ? empty : groups.front();
    std::string out = Comment(form, group.Name) + "\n";
    std::string indent;
    if (!form.Block.empty()) {
        out += std::string(form.Block) + " {\n";
        indent = "  ";
    }
    // Tailwind's prefix says "color" already.
    TIdentifierSet identifiers(TIdentifierStyle::Kebab, dialect == TStyleSheetDialect::Tailwind ? "color-" : "");
    for (const TColorItem& item : group.Colors) {
        out += indent;
        out += form.Prefix;
        out += identifiers.Take(item.Name, item.Color);
        out += ": " + ColorToHtmlRGB(item.Color) + ";";
        if (NeedsNameNote(item.Name)) out += " " + Comment(form, item.Name);
        out += "\n";
    }
    if (!form.Block.empty()) out += "}\n";
    return out;
}

TPaletteFileRead ReadStyleSheet(TStyleSheetDialect dialect, std::string_view bytes)
{
    return TStyleSheetScanner(dialect, bytes).Scan();
}

namespace {

// "--name:" with a blank, '{' or ';' or nothing before it: a custom property's declaration.
bool HasCustomProperty(std::string_view head)
{
    for (std::size_t at = head.find("--"); at != std::string_view::npos; at = head.find("--", at + 2)) {
        if (at > 0 && !IsCssSpace(head[at - 1]) && head[at - 1] != '{' && head[at - 1] != ';') continue;
        if (DeclarationHead(head.substr(at), "--")) return true;
    }
    return false;
}

// "$name:" or "@name:" at the start of a line.
bool HasLineVariable(std::string_view head, std::string_view prefix)
{
    for (std::size_t line = 0; line < head.size();) {
        std::size_t at = line;
        while (at < head.size() && (head[at] == ' ' || head[at] == '\t')) ++at;
        if (DeclarationHead(head.substr(at), prefix)) return true;
        const std::size_t end = head.find('\n', line);
        if (end == std::string_view::npos) break;
        line = end + 1;
    }
    return false;
}

}  // namespace

bool HasStyleSheetMark(TStyleSheetDialect dialect, std::string_view head)
{
    // Style sheets are text: bytes of an archive or a picture may hold "--" and ':' anywhere.
    if (head.find('\0') != std::string_view::npos) return false;
    const bool theme = head.find("@theme") != std::string_view::npos;
    switch (dialect) {
    case TStyleSheetDialect::Tailwind: return theme;
    case TStyleSheetDialect::CssProperties: return !theme && HasCustomProperty(head);
    case TStyleSheetDialect::Scss: return HasLineVariable(head, "$");
    case TStyleSheetDialect::Less: return HasLineVariable(head, "@");
    }
    return false;
}

}  // namespace varnel
