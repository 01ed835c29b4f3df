#include "language/vlanguage.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

#include "io/fileio.h"
#include "language/textdecoding.h"
#include "language/translatable.h"
#include "platform/programfolders.h"
#include "settings/inifile.h"

namespace varnel {

namespace {

constexpr std::string_view kMessageSection = "Message";
constexpr std::string_view kCaptionKey = "Caption";
constexpr std::string_view kFontNameKey = "FontName";
constexpr std::string_view kFontSizeKey = "FontSize";
// Language files cannot hold a line break in a value, so they spell one this way.
constexpr std::string_view kLineBreakCode = "#13#10";
constexpr std::string_view kLineBreak = "\r\n";

std::string ReplaceLineBreakCodes(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t pos = 0;;) {
        const std::size_t hit = value.find(kLineBreakCode, pos);
        if (hit == std::string_view::npos) {
            out.append(value.substr(pos));
            return out;
        }
        out.append(value.substr(pos, hit - pos));
        out.append(kLineBreak);
        pos = hit + kLineBreakCode.size();
    }
}

// The file-name part of a path as the Windows program took it: both kinds of separator
// end a folder part.
std::string FileNamePart(const std::string& value)
{
    const std::size_t slash = value.find_last_of("/\\");
    return slash == std::string::npos ? value : value.substr(slash + 1);
}

// Lines of a combo box list: CR, LF or CRLF end a line, and a final line break does not
// start an empty entry.
std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string WithoutAmpersands(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (c != '&') out += c;
    return out;
}

// A font size in points, or none: a value that is not a whole number, or names no size a
// font can have, is ignored rather than guessed at.
std::optional<int> ParseFontSize(std::string_view value)
{
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    int size = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
    return size;
}

void ApplyComponentValue(TTranslatableComponent& component, std::string_view rawValue)
{
    const std::string value = ReplaceLineBreakCodes(rawValue);
    const std::size_t bar = value.find('|');
    const std::string text = bar == std::string::npos ? value : value.substr(0, bar);
    // Without a bar the whole value is the hint as well; the hint never shows an access key.
    const std::string hint = WithoutAmpersands(bar == std::string::npos ? value : value.substr(bar + 1));
    if (text.empty()) return;

    switch (component.Kind()) {
    case TComponentKind::Action:
    case TComponentKind::LabeledEdit:
    case TComponentKind::Control:
        component.SetText(text);
        component.SetHint(hint);
        break;
    case TComponentKind::ComboBox: component.SetItems(SplitLines(text)); break;
    case TComponentKind::MenuItem: component.SetText(text); break;
    // A picture has no caption: the text part is its hint, access-key marks and all.
    case TComponentKind::Picture: component.SetHint(text); break;
    case TComponentKind::Other: break;
    }
}

// "name|description": the name never shows an access key; without a bar there is no
// description, since repeating the name would only make a screen reader say it twice.
void ApplyAccessibleValue(TTranslatableComponent& component, std::string_view rawValue)
{
    const std::string value = ReplaceLineBreakCodes(rawValue);
    const std::size_t bar = value.find('|');
    const std::string name = WithoutAmpersands(bar == std::string::npos ? value : value.substr(0, bar));
    const std::string description = bar == std::string::npos ? std::string() : value.substr(bar + 1);
    if (name.empty() && description.empty()) return;
    component.SetAccessibleText(name, description);
}

}  // namespace

TVLanguage::TVLanguage(std::string programFolder) : FProgramFolder(std::move(programFolder)) {}

void TVLanguage::SetFileName(const std::string& value)
{
    if (value.empty()) {
        FFileName.clear();
        return;
    }
    FFileName = DataFolder(FProgramFolder, kLanguageFolderName) + "/" + FileNamePart(value);
}

std::optional<TIniFile> TVLanguage::ReadFile() const
{
    if (FFileName.empty()) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(FFileName, ec)) return std::nullopt;
    std::string error;
    const std::optional<std::string> bytes = ReadWholeFile(FFileName, error);
    // A language file that cannot be read counts as missing: the windows keep their texts.
    if (!bytes) return std::nullopt;
    return TIniFile(DecodeLanguageText(*bytes));
}

void TVLanguage::TranslateForm(TTranslatableForm& form) const
{
    TranslateSection(form, form.FormName());
}

void TVLanguage::TranslateSection(TTranslatableForm& form, const std::string& section) const
{
    const std::optional<TIniFile> file = ReadFile();
    if (!file) return;

    // The window's own keys are used whole: no split at '|', no line-break codes.
    const std::string caption = file->ReadString(section, kCaptionKey, "");
    if (!caption.empty()) form.SetCaption(caption);
    const std::string fontName = file->ReadString(section, kFontNameKey, "");
    if (!fontName.empty()) form.SetFontName(fontName);
    const std::string fontSize = file->ReadString(section, kFontSizeKey, "");
    if (!fontSize.empty())
        if (const std::optional<int> points = ParseFontSize(fontSize)) form.SetFontSize(*points);

    for (const std::string& key : file->SectionKeys(section)) {
        TTranslatableComponent* component = form.FindComponent(key);
        if (!component) continue;
        ApplyComponentValue(*component, file->ReadString(section, key, ""));
    }
    const std::string accessible = section + std::string(kAccessibleSectionSuffix);
    for (const std::string& key : file->SectionKeys(accessible)) {
        TTranslatableComponent* component = form.FindComponent(key);
        if (!component) continue;
        ApplyAccessibleValue(*component, file->ReadString(accessible, key, ""));
    }
}

std::string TVLanguage::GetMessage(const std::string& key) const
{
    return ReadMessages().Get(key);
}

TLanguageMessages TVLanguage::ReadMessages() const
{
    TLanguageMessages messages;
    if (std::optional<TIniFile> file = ReadFile()) messages.FFile = std::make_shared<const TIniFile>(std::move(*file));
    return messages;
}

std::string TLanguageMessages::Get(const std::string& key) const
{
    if (!FFile) return {};
    return ReplaceLineBreakCodes(FFile->ReadString(kMessageSection, key, ""));
}

}  // namespace varnel
