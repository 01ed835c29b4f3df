#pragma once

#include <string>

#include "access/contrast.h"
#include "access/visionsim.h"

namespace varnel {

struct TMessages;

// The words the contrast and colour-vision tools put together from the message texts.

// The word for a deficiency; empty for none.
const std::string& DeficiencyName(const TMessages& texts, TVisionDeficiency deficiency);
const std::string& ApcaBandText(const TMessages& texts, TApcaBand band);
// msgContrastSeenAs filled in with the pair as it is seen.
std::string SeenPairText(const TMessages& texts, const TSeenPair& seen);
// A contrast table cell as a screen reader says it: the ratio and the level it reaches
// ("7.34, AAA"), the level that the cell's colour shows on screen.
std::string ContrastCellText(const TMessages& texts, double ratio);
// msgSimulating filled in; empty when the simulation is off.
std::string SimulationStatusText(const TMessages& texts, const TVisionSimulation& simulation);

}  // namespace varnel
