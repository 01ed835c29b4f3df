/*
 * Builds a palette along one of two routes: exact colours counted and cut to the number asked for,
 * or pixels gathered into bins whose points are then clustered. Both routes hand back colours with
 * their shares, and ImagePalette empties a cancelled result and puts the rest in order. The
 * clustered route spreads a single progress range over its two stages.
 */
#include "quantize/imagepalette.h"

#include <algorithm>
#include <array>
#include <utility>

#include "quantize/colorbins.h"
#include "quantize/frequentcolors.h"
#include "quantize/kmeans.h"
#include "quantize/labconversion.h"
#include "quantize/mediancut.h"

namespace varnel {

namespace {

constexpr double kSamplingShare = 0.25;  // of the progress bar

// Both name lookups read this table, so a method and its name convert back and forth alike.
constexpr std::array<std::pair<TPaletteMethod, std::string_view>, 3> kMethodNames{{
    {TPaletteMethod::KMeans, "kmeans"},
    {TPaletteMethod::MedianCut, "median-cut"},
    {TPaletteMethod::Frequent, "frequent"},
}};

// Largest share first; equal shares by colour value, so the order never depends on how the
// clusters happened to come out.
void SortByShare(std::vector<TPaletteShare>& colors)
{
    std::sort(colors.begin(), colors.end(), [](const TPaletteShare& x, const TPaletteShare& y) {
        // Compared exactly: a tolerance would break the consistent ordering std::sort relies on.
        if (x.Share != y.Share) return x.Share > y.Share;
        return SwapRB(x.Color) < SwapRB(y.Color);
    });
}

// Two cluster means may round to the same plain colour; a palette holds each colour once.
void AddShare(std::vector<TPaletteShare>& colors, TColor color, double share)
{
    // Shares of 0.2 and 0.1 that round to one colour become a single entry of 0.3, so the palette
    // can come out shorter than the number of clusters.
    for (TPaletteShare& known : colors)
        if (known.Color == color) {
            known.Share += share;
            return;
        }
    colors.push_back({color, share});
}

TImagePalette FrequentPalette(const TImageView& image, const TPaletteRequest& request,
                              const TQuantizeProgress& progress)
{
    TImagePalette palette;
    const TFrequentColors counted = CountColors(image, request.Filter, progress);
    palette.Cancelled = counted.Cancelled;
    // A negative count is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // number and let every colour through.
    const std::size_t n = std::min(counted.Colors.size(), static_cast<std::size_t>(std::max(0, request.Count)));
    // Shares are parts of all counted pixels, not of the colours kept: counts 60, 30 and 10 cut to
    // two colours give 0.6 and 0.3. With nothing counted n is 0, so there is no division by a zero
    // total.
    for (std::size_t i = 0; i < n; ++i)
        palette.Colors.push_back({counted.Colors[i].Color,
                                  static_cast<double>(counted.Colors[i].Count) / static_cast<double>(counted.Total)});
    return palette;
}

TImagePalette ClusteredPalette(const TImageView& image, const TPaletteRequest& request,
                               const TQuantizeProgress& progress)
{
    TImagePalette palette;
    const TSampledColors sampled = SampleColors(image, request.Filter, progress, kSamplingShare);
    if (sampled.Cancelled) {
        palette.Cancelled = true;
        return palette;
    }
    // Maps the clustering's own 0..1 onto what sampling left of the bar: half done reports 0.25 +
    // 0.75 * 0.5 = 0.625.
    const TQuantizeProgress clustering = [&progress](double done) {
        return ReportProgress(progress, kSamplingShare + (1 - kSamplingShare) * done);
    };
    const TClustering found = request.Method == TPaletteMethod::MedianCut
                                  ? MedianCutClusters(sampled.Points, request.Count, clustering)
                                  : KMeansClusters(sampled.Points, request.Count, clustering);
    palette.Cancelled = found.Cancelled;
    // A point's weight is its bin's pixel count, so a cluster's weight over the sampled total is
    // its part of the pixels.
    for (const TCluster& cluster : found.Clusters)
        AddShare(palette.Colors, LabToColor(cluster.Centre), cluster.Weight / sampled.Total);
    return palette;
}

}  // namespace

TImagePalette ImagePalette(const TImageView& image, const TPaletteRequest& request, const TQuantizeProgress& progress)
{
    TImagePalette palette = request.Method == TPaletteMethod::Frequent ? FrequentPalette(image, request, progress)
                                                                       : ClusteredPalette(image, request, progress);
    // Cleared here for both routes, so a caller never sees part of a palette.
    if (palette.Cancelled) palette.Colors.clear();
    SortByShare(palette.Colors);
    return palette;
}

std::string_view PaletteMethodName(TPaletteMethod method)
{
    for (const auto& [known, name] : kMethodNames)
        if (known == method) return name;
    return {};
}

bool PaletteMethodByName(std::string_view name, TPaletteMethod& method)
{
    for (const auto& [known, text] : kMethodNames)
        if (text == name) {
            // Written only on an exact match, case included; an unknown name leaves the caller's
            // value as it was.
            method = known;
            return true;
        }
    return false;
}

}  // namespace varnel
