#include "app/openfiles.h"

#include <algorithm>
#include <optional>

#include "app/exchangeformats.h"
#include "formats/pictureformats.h"
#include "io/fileio.h"

namespace varnel {

namespace {

// Enough for every picture signature, and for a palette file's root element behind a
// declaration and comments; a longer prolog leaves the name to decide.
constexpr std::size_t kHeadBytes = 64 * 1024;

const TExchangeFormat* ReadableFormat(const TExchangeFormat* format)
{
    return format && format->Import ? format : nullptr;
}

TFileToOpen AsPalette(const std::string& path, const TExchangeFormat& format)
{
    return {path, &format == &PaletteFileFormat() ? TFileRole::Document : TFileRole::Import, &format};
}

}  // namespace

TFileToOpen ClassifyFile(const std::string& path)
{
    const TExchangeFormat* named = ReadableFormat(FindExchangeFormat(path));
    if (named && !named->TrustName) named = nullptr;
    if (named && !named->HasMark) return AsPalette(path, *named);
    std::string error;
    const std::optional<std::string> head = ReadFileStart(path, kHeadBytes, error);
    if (head) {
        if (const TExchangeFormat* marked = ReadableFormat(FormatOfContent(*head))) return AsPalette(path, *marked);
        if (PictureFormatOfContent(*head)) return {path, TFileRole::Picture, nullptr};
    }
    // A palette format's reader reports a file it cannot open as the menu command does.
    if (named) return AsPalette(path, *named);
    if (head && PictureFormatOfName(path)) return {path, TFileRole::Picture, nullptr};
    return {path, TFileRole::Unknown, nullptr};
}

const TExchangeFormat* FormatOfContent(std::string_view bytes)
{
    for (const TExchangeFormat& format : ExchangeFormats())
        if (format.HasMark && format.HasMark(bytes)) return &format;
    return nullptr;
}

std::vector<TFileToOpen> PlanFileOpening(const std::vector<std::string>& paths)
{
    std::vector<TFileToOpen> plan;
    plan.reserve(paths.size());
    for (const std::string& path : paths) plan.push_back(ClassifyFile(path));
    const auto document = std::find_if(plan.begin(), plan.end(),
                                       [](const TFileToOpen& file) { return file.Role == TFileRole::Document; });
    if (document == plan.end()) return plan;
    std::rotate(plan.begin(), document, document + 1);
    for (auto it = plan.begin() + 1; it != plan.end(); ++it)
        if (it->Role == TFileRole::Document) it->Role = TFileRole::Import;
    return plan;
}

}  // namespace varnel
