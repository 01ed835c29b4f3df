#include "quantize/kmeans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "quantize/mediancut.h"
#include "quantize/samplerandom.h"

namespace varnel {

namespace {

constexpr std::uint64_t kSeed = 0x5EED'0F'C0'10'0A'5ull;
constexpr double kSeedingShare = 0.2;  // of the progress bar

struct TNearest {
    int Index = 0;
    float Distance = 0;  // squared
};

TNearest NearestCentre(const TLabPoint& p, std::span<const TLabPoint> centres)
{
    TNearest best{0, std::numeric_limits<float>::max()};
    for (std::size_t c = 0; c < centres.size(); ++c) {
        const float d = DeltaEOKSquared(p, centres[c]);
        if (d < best.Distance) best = {static_cast<int>(c), d};
    }
    return best;
}

// The index at which the running sum of `mass` passes `target`; the last one with any mass
// when rounding leaves the target beyond the end.
std::size_t PickByMass(std::span<const double> mass, double target)
{
    std::size_t last = 0;
    for (std::size_t i = 0; i < mass.size(); ++i) {
        if (mass[i] <= 0) continue;
        last = i;
        target -= mass[i];
        if (target < 0) return i;
    }
    return last;
}

// Greedy k-means++: each new centre is the best of a few candidates drawn with probability
// proportional to weight times squared distance to the centres so far. Stops early when every
// point sits on a centre, so a picture of five colours gets five centres.
std::vector<TLabPoint> SeedCentres(std::span<const TWeightedLab> points, int k, TSampleRandom& random)
{
    const std::size_t n = points.size();
    std::vector<double> mass(n);
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) total += mass[i] = points[i].Weight;

    std::vector<TLabPoint> centres;
    centres.push_back(points[PickByMass(mass, random.NextUnit() * total)].Lab);
    std::vector<float> nearest(n);
    for (std::size_t i = 0; i < n; ++i) nearest[i] = DeltaEOKSquared(points[i].Lab, centres[0]);

    const int candidates = 2 + static_cast<int>(std::log(static_cast<double>(k)));
    std::vector<float> trial(n);
    std::vector<float> best(n);
    while (static_cast<int>(centres.size()) < k) {
        double potential = 0;
        for (std::size_t i = 0; i < n; ++i) potential += mass[i] = points[i].Weight * nearest[i];
        if (potential <= 0) break;

        double bestPotential = std::numeric_limits<double>::max();
        std::size_t bestIndex = 0;
        for (int t = 0; t < candidates; ++t) {
            const std::size_t candidate = PickByMass(mass, random.NextUnit() * potential);
            double after = 0;
            for (std::size_t i = 0; i < n; ++i) {
                trial[i] = std::min(nearest[i], DeltaEOKSquared(points[i].Lab, points[candidate].Lab));
                after += points[i].Weight * trial[i];
            }
            if (after < bestPotential) {
                bestPotential = after;
                bestIndex = candidate;
                best.swap(trial);
            }
        }
        centres.push_back(points[bestIndex].Lab);
        nearest.swap(best);
    }
    return centres;
}

struct TSums {
    double Weight = 0;
    double L = 0, a = 0, b = 0;
};

// Moves every empty cluster onto the point that its own centre fits worst, so no colour of
// the palette is wasted. False when no point is left that is not already on a centre.
bool ReseedEmpty(std::span<const TWeightedLab> points, std::span<const int> assignment, std::vector<TLabPoint>& centres,
                 std::vector<TSums>& sums)
{
    std::vector<bool> taken(points.size(), false);
    for (std::size_t c = 0; c < centres.size(); ++c) {
        if (sums[c].Weight > 0) continue;
        double worst = 0;
        std::size_t at = points.size();
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (taken[i]) continue;
            const double cost =
                points[i].Weight * DeltaEOKSquared(points[i].Lab, centres[static_cast<std::size_t>(assignment[i])]);
            if (cost > worst) {
                worst = cost;
                at = i;
            }
        }
        if (at == points.size()) return false;
        taken[at] = true;
        centres[c] = points[at].Lab;
        sums[c].Weight = points[at].Weight;  // filled: the next assignment gives it its points
    }
    return true;
}

}  // namespace

TClustering KMeansClusters(std::span<const TWeightedLab> points, int k, const TQuantizeProgress& progress)
{
    if (points.empty() || k <= 0) return {};
    // Progress: seeding, the first start's iterations, median cut, the second start's.
    const auto part = [&progress](double from, double to) -> TQuantizeProgress {
        return [&progress, from, to](double done) { return ReportProgress(progress, from + (to - from) * done); };
    };
    TSampleRandom random(kSeed);
    std::vector<TLabPoint> seeds = SeedCentres(points, k, random);
    if (!ReportProgress(progress, kSeedingShare)) return {{}, true};
    TClustering seeded = RefineClusters(points, std::move(seeds), part(kSeedingShare, 0.55));
    if (seeded.Cancelled) return seeded;

    const TClustering boxes = MedianCutClusters(points, k, part(0.55, 0.6));
    if (boxes.Cancelled) return boxes;
    std::vector<TLabPoint> means;
    for (const TCluster& c : boxes.Clusters) means.push_back(c.Centre);
    TClustering cut = RefineClusters(points, std::move(means), part(0.6, 1.0));
    if (cut.Cancelled) return cut;
    // Fewer clusters never win: both starts find every distinct colour up to k.
    if (cut.Clusters.size() > seeded.Clusters.size() ||
        (cut.Clusters.size() == seeded.Clusters.size() && cut.Error < seeded.Error))
        return cut;
    return seeded;
}

TClustering RefineClusters(std::span<const TWeightedLab> points, std::vector<TLabPoint> centres,
                           const TQuantizeProgress& progress)
{
    TClustering result;
    if (points.empty()) return result;
    const std::size_t n = points.size();
    std::vector<int> assignment(n, -1);
    std::vector<TSums> sums(centres.size());
    double error = 0;
    // Assigns every point to its nearest centre and sums the clusters; gives how many moved.
    const auto assign = [&] {
        std::size_t changed = 0;
        error = 0;
        std::fill(sums.begin(), sums.end(), TSums{});
        for (std::size_t i = 0; i < n; ++i) {
            const TNearest nearest = NearestCentre(points[i].Lab, centres);
            const int c = nearest.Index;
            error += points[i].Weight * nearest.Distance;
            if (c != assignment[i]) ++changed;
            assignment[i] = c;
            TSums& s = sums[static_cast<std::size_t>(c)];
            const double w = points[i].Weight;
            s.Weight += w;
            s.L += w * points[i].Lab.L;
            s.a += w * points[i].Lab.A;
            s.b += w * points[i].Lab.B;
        }
        return changed;
    };
    bool converged = false;
    for (int iteration = 0; iteration < kKMeansMaxIterations && !converged; ++iteration) {
        const std::size_t changed = assign();
        for (std::size_t c = 0; c < centres.size(); ++c) {
            const TSums& s = sums[c];
            if (s.Weight > 0)
                centres[c] = {static_cast<float>(s.L / s.Weight), static_cast<float>(s.a / s.Weight),
                              static_cast<float>(s.b / s.Weight)};
        }
        converged = changed == 0;
        if (converged) break;
        const bool anyEmpty = std::any_of(sums.begin(), sums.end(), [](const TSums& s) { return s.Weight <= 0; });
        if (anyEmpty && !ReseedEmpty(points, assignment, centres, sums)) break;
        if (!ReportProgress(progress, static_cast<double>(iteration + 1) / kKMeansMaxIterations)) {
            result.Cancelled = true;
            return result;
        }
    }

    // Stopped by the cap or a failed re-seed: the shares must still be those of the centres given.
    if (!converged) assign();
    result.Error = error;
    for (std::size_t c = 0; c < centres.size(); ++c)
        if (sums[c].Weight > 0) result.Clusters.push_back({centres[c], sums[c].Weight});
    return result;
}

}  // namespace varnel
