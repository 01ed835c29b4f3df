// The nearest-name search over the bundled list (the CSS names and about 32,000 others):
// one lookup per colour over colours scattered through the cube, with and without the
// conversion to OKLab, and building the index. Goal: a lookup under 1 µs on average.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "color/colornameindex.h"

namespace varnel {
namespace {

constexpr std::size_t kColors = 1 << 14;

std::vector<TColor> SpreadColors()
{
    std::vector<TColor> c(kColors);
    for (std::size_t i = 0; i < kColors; ++i) c[i] = static_cast<TColor>((i * 2654435761u) & 0xFFFFFF);
    return c;
}

void BM_NearestName(benchmark::State& state)
{
    const TColorNameIndex& index = BundledColorNames();
    const std::vector<TColor> colors = SpreadColors();
    for (auto _ : state)
        for (TColor c : colors) benchmark::DoNotOptimize(index.Nearest(c));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kColors));
    state.counters["names"] = static_cast<double>(index.Size());
}

void BM_NearestNameFromOklab(benchmark::State& state)
{
    const TColorNameIndex& index = BundledColorNames();
    std::vector<TOklabF> points;
    for (TColor c : SpreadColors()) points.push_back(ToOklabF(c));
    for (auto _ : state)
        for (const TOklabF& p : points) benchmark::DoNotOptimize(index.Nearest(p));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kColors));
}

void BM_BuildIndex(benchmark::State& state)
{
    const auto names = BundledListNames();
    for (auto _ : state) benchmark::DoNotOptimize(TColorNameIndex(names));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(names.size()));
}

BENCHMARK(BM_NearestName);
BENCHMARK(BM_NearestNameFromOklab);
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnel

BENCHMARK_MAIN();
