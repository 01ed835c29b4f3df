#pragma once

#include <string>

#include "access/contrast.h"
#include "access/visionsim.h"

namespace varnel {

class TVLanguage;

// The words the contrast and colour-vision tools put together at run time, named after their
// keys in the language file's "Message" section, with the built-in Korean defaults.
struct TAccessTexts {
    std::string msgContrastPass = "통과";
    std::string msgContrastFail = "미달";
    // The APCA usage bands, from the most demanding use a contrast allows.
    std::string msgApcaBodyText = "본문에 알맞음";
    std::string msgApcaContentText = "본문의 최소";
    std::string msgApcaText = "본문이 아닌 글자";
    std::string msgApcaLargeText = "큰 글자와 제목";
    std::string msgApcaSpotText = "보조 글자만";
    std::string msgApcaNonText = "글자가 아닌 요소만";
    std::string msgApcaInvisible = "잘 보이지 않음";
    // A fix: which colour moves, and which way.
    std::string msgFixForegroundLighter = "글자색을 밝게";
    std::string msgFixForegroundDarker = "글자색을 어둡게";
    std::string msgFixBackgroundLighter = "바탕색을 밝게";
    std::string msgFixBackgroundDarker = "바탕색을 어둡게";
    std::string msgFixNone = "이 수준을 통과합니다.";
    std::string msgFixImpossible = "밝기만 바꾸어서는 통과할 수 없습니다.";
    // A translucent pair: "%s" the text and then the background as they are seen.
    std::string msgContrastSeenAs =
        "반투명한 색은 보이는 대로 잽니다(글자는 바탕 위에, 바탕은 흰색 위에): 글자 %s, 바탕 %s";
    // The deficiencies, as the menu and the page check name them.
    std::string msgProtanopia = "적색맹";
    std::string msgDeuteranopia = "녹색맹";
    std::string msgTritanopia = "청색맹";
    std::string msgAchromatopsia = "전색맹";
    // The status bar while a simulation is on: "%s" the deficiency, "%d" the severity in percent.
    std::string msgSimulating = "색각 시뮬레이션: %s %d%%";
    std::string msgSeverityTitle = "시뮬레이션 강도";
    std::string msgSeverityPrompt = "강도 (0–1 또는 0–100%)";
    std::string msgBadSeverity = "강도는 0에서 1 사이의 수나 0%에서 100% 사이의 백분율입니다.";
    std::string msgNoConfusion = "구별하기 어려워지는 색상 쌍이 없습니다.";
};

// The texts of the language file in use, each falling back to its built-in default.
TAccessTexts LoadAccessTexts(const TVLanguage& language);
// The English texts, for what runs without a language file.
TAccessTexts EnglishAccessTexts();

// The word for a deficiency; empty for none.
const std::string& DeficiencyName(const TAccessTexts& texts, TVisionDeficiency deficiency);
const std::string& ApcaBandText(const TAccessTexts& texts, TApcaBand band);
// msgSimulating filled in; empty when the simulation is off.
std::string SimulationStatusText(const TAccessTexts& texts, const TVisionSimulation& simulation);

}  // namespace varnel
