#include "accesscommands.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <variant>

#include "access/contrast.h"
#include "access/visionsim.h"
#include "app/accesstexts.h"
#include "color/colortext.h"
#include "language/messages.h"
#include "palette/color.h"

namespace varnel::cli {

const char* const kAccessUsage =
    "       varnel-palette-cli contrast [--json] FOREGROUND BACKGROUND\n"
    "       varnel-palette-cli simulate --cvd protan|deutan|tritan|achroma [--severity S] COLOUR...\n";

namespace {

constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

bool ReadColor(const std::string& text, TColorAlpha& color)
{
    const auto parsed = ParseColorTextWithAlpha(text);
    if (const TColorAlpha* c = std::get_if<TColorAlpha>(&parsed)) {
        color = *c;
        return true;
    }
    std::fprintf(stderr, "varnel-palette-cli: '%s' is not a colour: %s\n", text.c_str(),
                 ColorTextErrorMessage(std::get<TColorTextError>(parsed)).c_str());
    return false;
}

std::string Fixed2(double v)
{
    // snprintf cuts off anything longer than the buffer and still terminates it; 4.5 becomes
    // "4.50".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

std::string_view LevelCaption(TContrastLevel level)
{
    switch (level) {
    case TContrastLevel::AA: return "AA";
    case TContrastLevel::AALarge: return "AA large";
    case TContrastLevel::AAA: return "AAA";
    case TContrastLevel::AAALarge: return "AAA large";
    case TContrastLevel::UI: return "UI";
    }
    return "";
}

}  // namespace

int ContrastCommand(const std::vector<std::string>& words, std::string& usageProblem)
{
    const bool json = !words.empty() && words[0] == "--json";
    if (words.size() != (json ? 3u : 2u)) {
        usageProblem = "contrast takes [--json], a foreground and a background colour";
        return kExitUsage;
    }
    TColorAlpha foreground, background;
    if (!ReadColor(words[json ? 1 : 0], foreground) || !ReadColor(words[json ? 2 : 1], background))
        return kExitBadInput;
    const TSeenPair seen = SeenContrastPair(foreground, background);
    const bool translucent = foreground.Alpha < 1 || background.Alpha < 1;
    const double ratio = WcagContrastRatio(seen.Text, seen.Background);
    const double lc = ApcaContrast(seen.Text, seen.Background);
    std::string out;
    if (json) {
        out = "{\"wcag\": " + Fixed2(ratio) + ", \"apca\": " + Fixed2(lc);
        for (const TContrastLevel level : kContrastLevels)
            out += ", \"" + std::string(ContrastLevelKey(level)) + "\": " + (Passes(ratio, level) ? "true" : "false");
        if (translucent)
            out += ", \"text_seen\": \"" + ColorToHtmlRGB(seen.Text) + "\", \"background_seen\": \"" +
                   ColorToHtmlRGB(seen.Background) + "\"";
        out += "}\n";
    } else {
        out = "WCAG " + Fixed2(ratio) + ":1";
        for (const TContrastLevel level : kContrastLevels)
            out += "  " + std::string(LevelCaption(level)) + (Passes(ratio, level) ? " pass" : " fail");
        out += "\nAPCA Lc " + Fixed2(lc) + " (" + ApcaBandText(EnglishMessages(), ApcaBandOf(lc)) + ")\n";
        if (translucent) out += SeenPairText(EnglishMessages(), seen) + "\n";
    }
    std::fputs(out.c_str(), stdout);
    return kExitOk;
}

int SimulateCommand(const std::vector<std::string>& words, std::string& usageProblem)
{
    std::optional<TVisionDeficiency> deficiency;
    double severity = 1.0;
    std::size_t i = 0;
    for (; i + 1 < words.size() && words[i].starts_with("--"); i += 2) {
        if (words[i] == "--cvd") {
            deficiency = VisionDeficiencyFromKey(words[i + 1]);
            if (!deficiency || *deficiency == TVisionDeficiency::None) {
                usageProblem = "--cvd takes protan, deutan, tritan or achroma";
                return kExitUsage;
            }
        } else if (words[i] == "--severity") {
            const std::string& text = words[i + 1];
            const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), severity);
            if (fault != std::errc() || end != text.data() + text.size() || !(severity >= 0 && severity <= 1)) {
                usageProblem = "--severity takes a number from 0 to 1";
                return kExitUsage;
            }
        } else {
            usageProblem = "simulate does not know " + words[i];
            return kExitUsage;
        }
    }
    if (!deficiency || i >= words.size()) {
        usageProblem = "simulate takes --cvd KIND and at least one colour";
        return kExitUsage;
    }
    const TVisionSimulation simulation(*deficiency, severity);
    std::string out;
    for (; i < words.size(); ++i) {
        TColorAlpha color;
        if (!ReadColor(words[i], color)) return kExitBadInput;
        out += ColorToHtmlRGB(simulation.Apply(color.Color)) + "\n";
    }
    std::fputs(out.c_str(), stdout);
    return kExitOk;
}

}  // namespace varnel::cli
