#include "app/accesstexts.h"

#include <cmath>
#include <cstdio>

#include "access/contrasttable.h"

#include "color/colortext.h"
#include "language/messages.h"

namespace varnel {

const std::string& DeficiencyName(const TMessages& texts, TVisionDeficiency deficiency)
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

const std::string& ApcaBandText(const TMessages& texts, TApcaBand band)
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

std::string SeenPairText(const TMessages& texts, const TSeenPair& seen)
{
    // Each "%s" is sought after the value put before it, should a translation's value ever hold one.
    std::string text = texts.msgContrastSeenAs;
    std::size_t from = 0;
    for (const std::string& value : {ColorToHtmlRGB(seen.Text), ColorToHtmlRGB(seen.Background)}) {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

std::string ContrastCellText(const TMessages& texts, double ratio)
{
    char number[16];
    std::snprintf(number, sizeof number, "%.2f", ratio);
    std::string level;
    switch (GradeOf(ratio)) {
    case TContrastGrade::AAA: level = "AAA"; break;
    case TContrastGrade::AA: level = "AA"; break;
    case TContrastGrade::Large: level = texts.msgContrastLargeOnly; break;
    case TContrastGrade::Fail: level = texts.msgContrastFail; break;
    }
    return std::string(number) + ", " + level;
}

std::string SimulationStatusText(const TMessages& texts, const TVisionSimulation& simulation)
{
    if (!simulation.Active()) return {};
    std::string text = FillIn(texts.msgSimulating, "%s", DeficiencyName(texts, simulation.Deficiency()));
    text = FillIn(std::move(text), "%d", std::to_string(static_cast<int>(std::lround(simulation.Severity() * 100))));
    return FillIn(std::move(text), "%%", "%");
}

}  // namespace varnel
