#include "access/visionsim.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "color/colorspace.h"
#include "color/measures.h"
#include "color/oklabfast.h"

namespace varnel {

namespace {

using TMatrix = double[3][3];

// Machado, Oliveira and Fernandes (2009), table of simulation matrices for linear RGB, rows
// for severity 0.0, 0.1, ..., 1.0 (severity 0 is the identity).
constexpr double kProtan[11][3][3] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0.856167, 0.182038, -0.038205}, {0.029342, 0.955115, 0.015544}, {-0.002880, -0.001563, 1.004443}},
    {{0.734766, 0.334872, -0.069637}, {0.051840, 0.919198, 0.028963}, {-0.004928, -0.004209, 1.009137}},
    {{0.630323, 0.465641, -0.095964}, {0.069181, 0.890046, 0.040773}, {-0.006308, -0.007724, 1.014032}},
    {{0.539009, 0.579343, -0.118352}, {0.082546, 0.866121, 0.051332}, {-0.007136, -0.011959, 1.019095}},
    {{0.458064, 0.679578, -0.137642}, {0.092785, 0.846313, 0.060902}, {-0.007494, -0.016807, 1.024301}},
    {{0.385450, 0.769005, -0.154455}, {0.100526, 0.829802, 0.069673}, {-0.007442, -0.022190, 1.029632}},
    {{0.319627, 0.849633, -0.169261}, {0.106241, 0.815969, 0.077790}, {-0.007025, -0.028051, 1.035076}},
    {{0.259411, 0.923008, -0.182420}, {0.110296, 0.804340, 0.085364}, {-0.006276, -0.034346, 1.040622}},
    {{0.203876, 0.990338, -0.194214}, {0.112975, 0.794542, 0.092483}, {-0.005222, -0.041043, 1.046265}},
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
};
constexpr double kDeutan[11][3][3] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0.866435, 0.177704, -0.044139}, {0.049567, 0.939063, 0.011370}, {-0.003453, 0.007233, 0.996220}},
    {{0.760729, 0.319078, -0.079807}, {0.090568, 0.889315, 0.020117}, {-0.006027, 0.013325, 0.992702}},
    {{0.675425, 0.433850, -0.109275}, {0.125303, 0.847755, 0.026942}, {-0.007950, 0.018572, 0.989378}},
    {{0.605511, 0.528560, -0.134071}, {0.155318, 0.812366, 0.032316}, {-0.009376, 0.023176, 0.986200}},
    {{0.547494, 0.607765, -0.155259}, {0.181692, 0.781742, 0.036566}, {-0.010410, 0.027275, 0.983136}},
    {{0.498864, 0.674741, -0.173604}, {0.205199, 0.754872, 0.039929}, {-0.011131, 0.030969, 0.980162}},
    {{0.457771, 0.731899, -0.189670}, {0.226409, 0.731012, 0.042579}, {-0.011595, 0.034333, 0.977261}},
    {{0.422823, 0.781057, -0.203881}, {0.245752, 0.709602, 0.044646}, {-0.011843, 0.037423, 0.974421}},
    {{0.392952, 0.823610, -0.216562}, {0.263559, 0.690210, 0.046232}, {-0.011910, 0.040281, 0.971630}},
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
};
constexpr double kTritan[11][3][3] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0.926670, 0.092514, -0.019184}, {0.021191, 0.964503, 0.014306}, {0.008437, 0.054813, 0.936750}},
    {{0.895720, 0.133330, -0.029050}, {0.029997, 0.945400, 0.024603}, {0.013027, 0.104707, 0.882266}},
    {{0.905871, 0.127791, -0.033662}, {0.026856, 0.941251, 0.031893}, {0.013410, 0.148296, 0.838294}},
    {{0.948035, 0.089490, -0.037526}, {0.014364, 0.946792, 0.038844}, {0.010853, 0.193991, 0.795156}},
    {{1.017277, 0.027029, -0.044306}, {-0.006113, 0.958479, 0.047634}, {0.006379, 0.248708, 0.744913}},
    {{1.104996, -0.046633, -0.058363}, {-0.032137, 0.971635, 0.060503}, {0.001336, 0.317922, 0.680742}},
    {{1.193214, -0.109812, -0.083402}, {-0.058496, 0.979410, 0.079086}, {-0.002346, 0.403492, 0.598854}},
    {{1.257728, -0.139648, -0.118081}, {-0.078003, 0.975409, 0.102594}, {-0.003316, 0.501214, 0.502102}},
    {{1.278864, -0.125333, -0.153531}, {-0.084748, 0.957674, 0.127074}, {-0.000989, 0.601151, 0.399838}},
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}},
};

// WCAG's luminance weights, so achromatopsia shows a colour's relative luminance.
constexpr double kAchroma[3][3] = {{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}};
constexpr double kIdentity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

void Mix(const TMatrix& a, const TMatrix& b, double t, TMatrix& out)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[r][c] = a[r][c] + (b[r][c] - a[r][c]) * t;
}

void FromTable(const double (&table)[11][3][3], double severity, TMatrix& out)
{
    const double scaled = severity * 10;
    const int low = std::min(9, static_cast<int>(std::floor(scaled)));
    Mix(table[low], table[low + 1], scaled - low, out);
}

}  // namespace

std::string_view VisionDeficiencyKey(TVisionDeficiency deficiency)
{
    switch (deficiency) {
    case TVisionDeficiency::None: return "none";
    case TVisionDeficiency::Protan: return "protan";
    case TVisionDeficiency::Deutan: return "deutan";
    case TVisionDeficiency::Tritan: return "tritan";
    case TVisionDeficiency::Achroma: return "achroma";
    }
    return "";
}

std::optional<TVisionDeficiency> VisionDeficiencyFromKey(std::string_view key)
{
    for (const TVisionDeficiency d : {TVisionDeficiency::None, TVisionDeficiency::Protan, TVisionDeficiency::Deutan,
                                      TVisionDeficiency::Tritan, TVisionDeficiency::Achroma})
        if (VisionDeficiencyKey(d) == key) return d;
    return std::nullopt;
}

TVisionSimulation::TVisionSimulation(TVisionDeficiency deficiency, double severity)
    : FDeficiency(deficiency), FSeverity(std::isfinite(severity) ? std::clamp(severity, 0.0, 1.0) : 1.0)
{
    switch (FDeficiency) {
    case TVisionDeficiency::Protan: FromTable(kProtan, FSeverity, FMatrix); break;
    case TVisionDeficiency::Deutan: FromTable(kDeutan, FSeverity, FMatrix); break;
    case TVisionDeficiency::Tritan: FromTable(kTritan, FSeverity, FMatrix); break;
    case TVisionDeficiency::Achroma: Mix(kIdentity, kAchroma, FSeverity, FMatrix); break;
    case TVisionDeficiency::None: Mix(kIdentity, kIdentity, 0, FMatrix); break;
    }
}

TColor TVisionSimulation::Apply(TColor c) const
{
    if (!Active()) return c;
    const TLinearRgb in = ToLinearRgb(c);
    const double v[3] = {in.R, in.G, in.B};
    double out[3];
    for (int r = 0; r < 3; ++r) out[r] = FMatrix[r][0] * v[0] + FMatrix[r][1] * v[1] + FMatrix[r][2] * v[2];
    // Machado's matrices carry much of sRGB outside it: at full severity about 28 % of the
    // colours for protanopia, 14 % for deuteranopia and 37 % for tritanopia, by up to a quarter
    // of a channel's linear range. Clipping each channel brings them back, which moves those
    // colours a little further from what the dichromat sees.
    return ToColor(ClipToSrgb(ToGamma(TLinearRgb{out[0], out[1], out[2]})));
}

std::optional<double> ParseSeverity(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool percent = false;
    if (!text.empty() && text.back() == '%') {
        percent = true;
        text.remove_suffix(1);
        while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    }
    double value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || fault != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    if (percent) value /= 100;
    if (value < 0 || value > 1) return std::nullopt;
    return value;
}

std::vector<TConfusedPair> FindConfusedPairs(std::span<const TColor> colors, const TVisionSimulation& simulation,
                                             double threshold)
{
    std::vector<TConfusedPair> pairs;
    if (!(threshold > 0) || colors.size() < 2) return pairs;
    const std::size_t n = colors.size();
    std::vector<TOklabF> original(n), simulated(n);
    std::vector<TColor> seen(n);
    for (std::size_t i = 0; i < n; ++i) seen[i] = simulation.Apply(colors[i]);
    ToOklabF(colors, original);
    ToOklabF(seen, simulated);

    // Near pairs of simulated colours through a grid of cells one threshold wide: only the 27
    // cells around a colour can hold a colour nearer than the threshold, so big pages stay
    // near linear instead of comparing every pair.
    const auto cellOf = [threshold](float v) { return static_cast<std::int64_t>(std::floor(v / threshold)); };
    const auto key = [](std::int64_t l, std::int64_t a, std::int64_t b) {
        return static_cast<std::uint64_t>((l & 0x1FFFFF) | ((a & 0x1FFFFF) << 21) | ((b & 0x1FFFFF) << 42));
    };
    std::unordered_map<std::uint64_t, std::vector<int>> cells;
    for (std::size_t i = 0; i < n; ++i)
        cells[key(cellOf(simulated[i].L), cellOf(simulated[i].A), cellOf(simulated[i].B))].push_back(
            static_cast<int>(i));

    const float limit = static_cast<float>(threshold * threshold);
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t l = cellOf(simulated[i].L), a = cellOf(simulated[i].A), b = cellOf(simulated[i].B);
        for (std::int64_t dl = -1; dl <= 1; ++dl)
            for (std::int64_t da = -1; da <= 1; ++da)
                for (std::int64_t db = -1; db <= 1; ++db) {
                    const auto found = cells.find(key(l + dl, a + da, b + db));
                    if (found == cells.end()) continue;
                    for (const int j : found->second) {
                        if (static_cast<std::size_t>(j) <= i) continue;
                        const float near = DeltaEOKSquared(simulated[i], simulated[static_cast<std::size_t>(j)]);
                        if (near >= limit) continue;
                        const float apart = DeltaEOKSquared(original[i], original[static_cast<std::size_t>(j)]);
                        if (apart < limit) continue;
                        pairs.push_back({static_cast<int>(i), j, std::sqrt(static_cast<double>(near)),
                                         std::sqrt(static_cast<double>(apart))});
                    }
                }
    }
    std::sort(pairs.begin(), pairs.end(), [](const TConfusedPair& x, const TConfusedPair& y) {
        if (x.DeltaE != y.DeltaE) return x.DeltaE < y.DeltaE;
        return x.First != y.First ? x.First < y.First : x.Second < y.Second;
    });
    return pairs;
}

}  // namespace varnel
