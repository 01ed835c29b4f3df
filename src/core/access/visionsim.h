#pragma once

// How colours look to someone with a colour-vision deficiency. Protan, deutan and tritan
// follow Machado, Oliveira and Fernandes (2009): their published matrices for severities
// 0, 0.1, ..., 1, applied to linear-light sRGB, interpolated between the two nearest
// severities. Achromatopsia is the relative luminance shown as grey, mixed with the colour
// by severity.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "palette/color.h"

namespace varnel {

enum class TVisionDeficiency { None, Protan, Deutan, Tritan, Achroma };
constexpr TVisionDeficiency kVisionDeficiencies[] = {TVisionDeficiency::Protan, TVisionDeficiency::Deutan,
                                                     TVisionDeficiency::Tritan, TVisionDeficiency::Achroma};

// "protan", "deutan", "tritan", "achroma" (and "none"); unknown words give nothing.
std::string_view VisionDeficiencyKey(TVisionDeficiency deficiency);
std::optional<TVisionDeficiency> VisionDeficiencyFromKey(std::string_view key);

// A simulation ready to apply to many colours: the matrix is chosen once.
class TVisionSimulation {
public:
    // Severity is clamped to 0..1; 1 is the full dichromacy (or monochromacy).
    explicit TVisionSimulation(TVisionDeficiency deficiency = TVisionDeficiency::None, double severity = 1.0);

    TVisionDeficiency Deficiency() const { return FDeficiency; }
    double Severity() const { return FSeverity; }
    bool Active() const { return FDeficiency != TVisionDeficiency::None && FSeverity > 0; }

    TColor Apply(TColor c) const;

private:
    TVisionDeficiency FDeficiency;
    double FSeverity;
    double FMatrix[3][3];
};

// A severity typed by the user: a number from 0 to 1, or a percentage from 0% to 100%
// ("0.6", "60%", "60 %"); blanks around it are allowed. Anything else gives nothing.
std::optional<double> ParseSeverity(std::string_view text);

// Pairs of colours that the deficiency makes hard to tell apart: OKLab distance below the
// threshold once simulated, while it was at least the threshold without. Indexes into the
// colours given, each pair once (First < Second), ordered by simulated distance.
struct TConfusedPair {
    int First = 0, Second = 0;
    double DeltaE = 0;          // simulated
    double OriginalDeltaE = 0;  // as the colours are
};
constexpr double kDefaultConfusionThreshold = 0.04;
std::vector<TConfusedPair> FindConfusedPairs(std::span<const TColor> colors, const TVisionSimulation& simulation,
                                             double threshold = kDefaultConfusionThreshold);

}  // namespace varnel
