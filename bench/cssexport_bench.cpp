// The stylesheet export of palettes whose colours share one name, as many copies of one
// colour do once they are named by value, beside palettes of distinct names.
// Goal: the time per colour stays the same from 20,000 to 40,000 colours (linear growth).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "formats/cssexport.h"

namespace varnel {
namespace {

void BM_CssEqualNames(benchmark::State& state)
{
    const std::vector<TColorItem> colors(static_cast<std::size_t>(state.range(0)),
                                         TColorItem{"#87CEEB", RGB(135, 206, 235)});
    for (auto _ : state) {
        std::string css = WriteCssStylesheet("Sky", colors);
        benchmark::DoNotOptimize(css);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CssEqualNames)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_CssDistinctNames(benchmark::State& state)
{
    std::vector<TColorItem> colors(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = {"Swatch " + std::to_string(i), static_cast<TColor>(i)};
    for (auto _ : state) {
        std::string css = WriteCssStylesheet("Swatches", colors);
        benchmark::DoNotOptimize(css);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CssDistinctNames)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnel

BENCHMARK_MAIN();
