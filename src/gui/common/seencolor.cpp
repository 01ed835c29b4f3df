#include "common/seencolor.h"

#include "access/visionsim.h"
#include "common/qtcolor.h"

namespace varnel::gui {

namespace {

TVisionSimulation& Current()
{
    static TVisionSimulation simulation;
    return simulation;
}

}  // namespace

void SetSeenSimulation(const TVisionSimulation& simulation)
{
    Current() = simulation;
}

QColor SeenColor(TColor color)
{
    const TVisionSimulation& simulation = Current();
    // The mask leaves the three channel bytes: 0x02123456 is simulated as 0x123456.
    return ToQColor(simulation.Active() ? simulation.Apply(color & 0xFFFFFF) : color);
}

QColor SeenColor(const QColor& color)
{
    // Returning early keeps the alpha, which the trip through TColor would lose.
    if (!Current().Active()) return color;
    return SeenColor(FromQColor(color));
}

}  // namespace varnel::gui
