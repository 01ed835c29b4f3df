#include "app/openfiles.h"

#include <algorithm>
#include <optional>

#include "app/exchangeformats.h"
#include "io/fileio.h"

namespace varnel {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Skips white space, the XML declaration, processing instructions, comments and a
// document type declaration: what may stand before the root element.
std::string_view SkipProlog(std::string_view text)
{
    for (;;) {
        while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
        std::string_view end;
        if (text.starts_with("<?")) end = "?>";
        else if (text.starts_with("<!--")) end = "-->";
        else if (text.starts_with("<!DOCTYPE")) end = ">";
        else return text;
        const std::size_t at = text.find(end);
        if (at == std::string_view::npos) return {};
        text.remove_prefix(at + end.size());
    }
}

bool IsPaletteXml(std::string_view text)
{
    constexpr std::string_view kRoot = "<Palette_Data";
    text = SkipProlog(text);
    if (!text.starts_with(kRoot)) return false;
    text.remove_prefix(kRoot.size());
    return !text.empty() && (IsXmlSpace(text.front()) || text.front() == '>' || text.front() == '/');
}

TFileToOpen Classify(const std::string& path, const TPictureTest& isPicture)
{
    const TExchangeFormat* format = FindExchangeFormat(path);
    if (!format || !format->Import) {
        if (isPicture && isPicture(path)) return {path, TFileRole::Picture, nullptr};
        std::string error;
        const std::optional<std::string> bytes = ReadWholeFile(path, error);
        format = bytes ? FormatOfContent(*bytes) : nullptr;
    }
    if (!format || !format->Import) return {path, TFileRole::Unknown, nullptr};
    return {path, format->Name == PaletteFileFormat().Name ? TFileRole::Document : TFileRole::Import, format};
}

}  // namespace

const TExchangeFormat* FormatOfContent(std::string_view bytes)
{
    if (bytes.starts_with("ASEF")) return FindExchangeFormat(".ase");
    if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
    if (bytes.starts_with("GIMP Palette")) return FindExchangeFormat(".gpl");
    if (IsPaletteXml(bytes)) return &PaletteFileFormat();
    return nullptr;
}

std::vector<TFileToOpen> PlanFileOpening(const std::vector<std::string>& paths, const TPictureTest& isPicture)
{
    std::vector<TFileToOpen> plan;
    plan.reserve(paths.size());
    for (const std::string& path : paths) plan.push_back(Classify(path, isPicture));
    const auto document = std::find_if(plan.begin(), plan.end(),
                                       [](const TFileToOpen& file) { return file.Role == TFileRole::Document; });
    if (document == plan.end()) return plan;
    std::rotate(plan.begin(), document, document + 1);
    for (auto it = plan.begin() + 1; it != plan.end(); ++it)
        if (it->Role == TFileRole::Document) it->Role = TFileRole::Import;
    return plan;
}

}  // namespace varnel
