// The colour engine: conversions per second over a spread of byte colours, in each space
// and both ways, and the single-precision OKLab path that bulk work (name lookup, sorting,
// picture quantisation) goes through. Items per second in the report are colours per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "color/colorspace.h"
#include "color/oklabfast.h"

namespace varnel {
namespace {

constexpr std::size_t kColors = 1 << 16;

// Colours scattered over the whole cube, so no branch or table entry is favoured.
const std::vector<TColor>& SpreadColors()
{
    static const std::vector<TColor> colors = [] {
        std::vector<TColor> c(kColors);
        for (std::size_t i = 0; i < kColors; ++i) c[i] = static_cast<TColor>((i * 2654435761u) & 0xFFFFFF);
        return c;
    }();
    return colors;
}

template <typename TConvert>
void ForEachColor(benchmark::State& state, TConvert convert)
{
    const std::vector<TColor>& colors = SpreadColors();
    for (auto _ : state)
        for (TColor c : colors) benchmark::DoNotOptimize(convert(c));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kColors));
}

// The way back starts from the colours' own values in the space, computed outside the loop.
template <typename TForward>
void BackFromSpace(benchmark::State& state, TForward forward)
{
    const std::vector<TColor>& colors = SpreadColors();
    std::vector<decltype(forward(TColor{}))> values;
    values.reserve(kColors);
    for (TColor c : colors) values.push_back(forward(c));
    for (auto _ : state)
        for (const auto& v : values) benchmark::DoNotOptimize(ToColor(v));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kColors));
}

void BM_ToHsl(benchmark::State& s) { ForEachColor(s, [](TColor c) { return ToHsl(c); }); }
void BM_ToHsv(benchmark::State& s) { ForEachColor(s, [](TColor c) { return ToHsv(c); }); }
void BM_ToHwb(benchmark::State& s) { ForEachColor(s, [](TColor c) { return ToHwb(c); }); }
void BM_ToCmyk(benchmark::State& s) { ForEachColor(s, [](TColor c) { return ToCmyk(c); }); }
void BM_ToXyz(benchmark::State& s) { ForEachColor(s, [](TColor c) { return ToXyz(c); }); }
void BM_ToLab(benchmark::State& s) { ForEachColor(s, [](TColor c) { return ToLab(c); }); }
void BM_ToLch(benchmark::State& s) { ForEachColor(s, [](TColor c) { return ToLch(c); }); }
void BM_ToOklab(benchmark::State& s) { ForEachColor(s, [](TColor c) { return ToOklab(c); }); }
void BM_ToOklch(benchmark::State& s) { ForEachColor(s, [](TColor c) { return ToOklch(c); }); }
void BM_ToOklabF(benchmark::State& s) { ForEachColor(s, [](TColor c) { return ToOklabF(c); }); }

void BM_ToOklabFBatch(benchmark::State& state)
{
    const std::vector<TColor>& colors = SpreadColors();
    std::vector<TOklabF> out(kColors);
    for (auto _ : state) {
        ToOklabF(colors, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kColors));
}

void BM_FromHsl(benchmark::State& s) { BackFromSpace(s, [](TColor c) { return ToHsl(c); }); }
void BM_FromLab(benchmark::State& s) { BackFromSpace(s, [](TColor c) { return ToLab(c); }); }
void BM_FromOklch(benchmark::State& s) { BackFromSpace(s, [](TColor c) { return ToOklch(c); }); }

// Colours far outside the gamut, where every conversion runs the chroma search.
void BM_FromOklchOutOfGamut(benchmark::State& state)
{
    std::vector<TColorOklch> values;
    for (int i = 0; i < 1024; ++i) values.push_back({0.2 + 0.6 * (i % 97) / 97.0, 0.4, i * 0.3515625});
    for (auto _ : state)
        for (const TColorOklch& v : values) benchmark::DoNotOptimize(ToColor(v));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(values.size()));
}

BENCHMARK(BM_ToHsl);
BENCHMARK(BM_ToHsv);
BENCHMARK(BM_ToHwb);
BENCHMARK(BM_ToCmyk);
BENCHMARK(BM_ToXyz);
BENCHMARK(BM_ToLab);
BENCHMARK(BM_ToLch);
BENCHMARK(BM_ToOklab);
BENCHMARK(BM_ToOklch);
BENCHMARK(BM_ToOklabF);
BENCHMARK(BM_ToOklabFBatch);
BENCHMARK(BM_FromHsl);
BENCHMARK(BM_FromLab);
BENCHMARK(BM_FromOklch);
BENCHMARK(BM_FromOklchOutOfGamut);

}  // namespace
}  // namespace varnel

BENCHMARK_MAIN();
