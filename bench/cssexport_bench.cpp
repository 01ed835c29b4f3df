// The stylesheet export of palettes whose colours share one name, as many copies of one
// colour do once they are named by value, beside palettes of distinct names.
// Goal: the time per colour stays the same from 20,000 to 40,000 colours (linear growth).
// Beside them, reading such a sheet and a design-tokens file of the same colours back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "formats/designtokens.h"
#include "formats/stylesheetvariables.h"

namespace varnel {
namespace {

void BM_CssEqualNames(benchmark::State& state)
{
    const std::vector<TColorItem> colors(static_cast<std::size_t>(state.range(0)),
                                         TColorItem{"#87CEEB", RGB(135, 206, 235)});
    for (auto _ : state) {
        std::string css = WriteStyleSheet(TStyleSheetDialect::CssProperties, {{"Sky", true, colors}});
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
        std::string css = WriteStyleSheet(TStyleSheetDialect::CssProperties, {{"Swatches", true, colors}});
        benchmark::DoNotOptimize(css);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CssDistinctNames)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

std::vector<TSwatchGroup> DistinctPalette(std::size_t count)
{
    std::vector<TColorItem> colors(count);
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = {"Swatch " + std::to_string(i), static_cast<TColor>(i)};
    return {{"Swatches", true, std::move(colors)}};
}

void BM_ScssRead(benchmark::State& state)
{
    const std::string scss = WriteStyleSheet(TStyleSheetDialect::Scss, DistinctPalette(state.range(0)));
    for (auto _ : state) {
        TPaletteFileRead read = ReadStyleSheet(TStyleSheetDialect::Scss, scss);
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScssRead)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_DesignTokensRead(benchmark::State& state)
{
    const std::string tokens = WriteDesignTokens(DistinctPalette(state.range(0)));
    for (auto _ : state) {
        TPaletteFileRead read = ReadDesignTokens(tokens);
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DesignTokensRead)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnel

BENCHMARK_MAIN();
