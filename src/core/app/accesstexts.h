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
// msgSimulating filled in; empty when the simulation is off.
std::string SimulationStatusText(const TMessages& texts, const TVisionSimulation& simulation);

}  // namespace varnel
