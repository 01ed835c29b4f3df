#include "app/accesstexts.h"

#include <array>
#include <cmath>
#include <string_view>

#include "language/vlanguage.h"

namespace varnel {

namespace {

struct TTextKey {
    std::string_view Key;
    std::string TAccessTexts::*Field;
};

constexpr std::array<TTextKey, 25> kTextKeys{{
    {"msgContrastPass", &TAccessTexts::msgContrastPass},
    {"msgContrastFail", &TAccessTexts::msgContrastFail},
    {"msgApcaBodyText", &TAccessTexts::msgApcaBodyText},
    {"msgApcaContentText", &TAccessTexts::msgApcaContentText},
    {"msgApcaText", &TAccessTexts::msgApcaText},
    {"msgApcaLargeText", &TAccessTexts::msgApcaLargeText},
    {"msgApcaSpotText", &TAccessTexts::msgApcaSpotText},
    {"msgApcaNonText", &TAccessTexts::msgApcaNonText},
    {"msgApcaInvisible", &TAccessTexts::msgApcaInvisible},
    {"msgFixForegroundLighter", &TAccessTexts::msgFixForegroundLighter},
    {"msgFixForegroundDarker", &TAccessTexts::msgFixForegroundDarker},
    {"msgFixBackgroundLighter", &TAccessTexts::msgFixBackgroundLighter},
    {"msgFixBackgroundDarker", &TAccessTexts::msgFixBackgroundDarker},
    {"msgFixNone", &TAccessTexts::msgFixNone},
    {"msgFixImpossible", &TAccessTexts::msgFixImpossible},
    {"msgContrastSeenAs", &TAccessTexts::msgContrastSeenAs},
    {"msgProtanopia", &TAccessTexts::msgProtanopia},
    {"msgDeuteranopia", &TAccessTexts::msgDeuteranopia},
    {"msgTritanopia", &TAccessTexts::msgTritanopia},
    {"msgAchromatopsia", &TAccessTexts::msgAchromatopsia},
    {"msgSimulating", &TAccessTexts::msgSimulating},
    {"msgSeverityTitle", &TAccessTexts::msgSeverityTitle},
    {"msgSeverityPrompt", &TAccessTexts::msgSeverityPrompt},
    {"msgBadSeverity", &TAccessTexts::msgBadSeverity},
    {"msgNoConfusion", &TAccessTexts::msgNoConfusion},
}};

void Replace(std::string& text, std::string_view field, const std::string& value)
{
    if (const std::size_t at = text.find(field); at != std::string::npos) text.replace(at, field.size(), value);
}

}  // namespace

TAccessTexts LoadAccessTexts(const TVLanguage& language)
{
    const TAccessTexts defaults;
    TAccessTexts texts;
    const TLanguageMessages file = language.ReadMessages();
    for (const TTextKey& entry : kTextKeys) {
        std::string text = file.Get(std::string(entry.Key));
        texts.*entry.Field = text.empty() ? defaults.*entry.Field : std::move(text);
    }
    return texts;
}

TAccessTexts EnglishAccessTexts()
{
    TAccessTexts t;
    t.msgContrastPass = "Pass";
    t.msgContrastFail = "Fail";
    t.msgApcaBodyText = "fluent body text";
    t.msgApcaContentText = "body text (minimum)";
    t.msgApcaText = "content text, not body";
    t.msgApcaLargeText = "large text and headlines";
    t.msgApcaSpotText = "spot text only";
    t.msgApcaNonText = "non-text elements only";
    t.msgApcaInvisible = "not reliably seen";
    t.msgFixForegroundLighter = "Lighter text";
    t.msgFixForegroundDarker = "Darker text";
    t.msgFixBackgroundLighter = "Lighter background";
    t.msgFixBackgroundDarker = "Darker background";
    t.msgFixNone = "This pair passes the level.";
    t.msgFixImpossible = "No lightness change alone makes this pair pass.";
    t.msgContrastSeenAs =
        "Translucent colors are measured as seen (text over the background, the background over white): text %s on %s";
    t.msgProtanopia = "Protanopia";
    t.msgDeuteranopia = "Deuteranopia";
    t.msgTritanopia = "Tritanopia";
    t.msgAchromatopsia = "Achromatopsia";
    t.msgSimulating = "Simulating %s %d%%";
    t.msgSeverityTitle = "Simulation Severity";
    t.msgSeverityPrompt = "Severity (0-1 or 0-100%)";
    t.msgBadSeverity = "The severity is a number from 0 to 1 or a percentage from 0% to 100%.";
    t.msgNoConfusion = "No pair of colors becomes hard to tell apart.";
    return t;
}

const std::string& DeficiencyName(const TAccessTexts& texts, TVisionDeficiency deficiency)
{
    static const std::string none;
    switch (deficiency) {
    case TVisionDeficiency::Protan: return texts.msgProtanopia;
    case TVisionDeficiency::Deutan: return texts.msgDeuteranopia;
    case TVisionDeficiency::Tritan: return texts.msgTritanopia;
    case TVisionDeficiency::Achroma: return texts.msgAchromatopsia;
    case TVisionDeficiency::None: break;
    }
    return none;
}

const std::string& ApcaBandText(const TAccessTexts& texts, TApcaBand band)
{
    switch (band) {
    case TApcaBand::BodyText: return texts.msgApcaBodyText;
    case TApcaBand::ContentText: return texts.msgApcaContentText;
    case TApcaBand::Text: return texts.msgApcaText;
    case TApcaBand::LargeText: return texts.msgApcaLargeText;
    case TApcaBand::SpotText: return texts.msgApcaSpotText;
    case TApcaBand::NonText: return texts.msgApcaNonText;
    case TApcaBand::Invisible: break;
    }
    return texts.msgApcaInvisible;
}

std::string SimulationStatusText(const TAccessTexts& texts, const TVisionSimulation& simulation)
{
    if (!simulation.Active()) return {};
    std::string text = texts.msgSimulating;
    Replace(text, "%s", DeficiencyName(texts, simulation.Deficiency()));
    Replace(text, "%d", std::to_string(static_cast<int>(std::lround(simulation.Severity() * 100))));
    Replace(text, "%%", "%");
    return text;
}

}  // namespace varnel
