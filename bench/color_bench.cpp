// The colour engine: conversions per second over a spread of byte colours, in each space
// and both ways, and the single-precision OKLab path that bulk work (name lookup, sorting,
// picture quantisation) goes through. Items per second in the report are colours per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "color/colorforms.h"
#include "color/colormix.h"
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

void BM_ToHsl(benchmark::State& s)
{
    ForEachColor(s, [](TColor c) { return ToHsl(c); });
}
void BM_ToHsv(benchmark::State& s)
{
    ForEachColor(s, [](TColor c) { return ToHsv(c); });
}
void BM_ToHwb(benchmark::State& s)
{
    ForEachColor(s, [](TColor c) { return ToHwb(c); });
}
void BM_ToCmyk(benchmark::State& s)
{
    ForEachColor(s, [](TColor c) { return ToCmyk(c); });
}
void BM_ToXyz(benchmark::State& s)
{
    ForEachColor(s, [](TColor c) { return ToXyz(c); });
}
void BM_ToLab(benchmark::State& s)
{
    ForEachColor(s, [](TColor c) { return ToLab(c); });
}
void BM_ToLch(benchmark::State& s)
{
    ForEachColor(s, [](TColor c) { return ToLch(c); });
}
void BM_ToOklab(benchmark::State& s)
{
    ForEachColor(s, [](TColor c) { return ToOklab(c); });
}
void BM_ToOklch(benchmark::State& s)
{
    ForEachColor(s, [](TColor c) { return ToOklch(c); });
}
void BM_ToOklabF(benchmark::State& s)
{
    ForEachColor(s, [](TColor c) { return ToOklabF(c); });
}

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

void BM_FromHsl(benchmark::State& s)
{
    BackFromSpace(s, [](TColor c) { return ToHsl(c); });
}
void BM_FromLab(benchmark::State& s)
{
    BackFromSpace(s, [](TColor c) { return ToLab(c); });
}
void BM_FromOklch(benchmark::State& s)
{
    BackFromSpace(s, [](TColor c) { return ToOklch(c); });
}

// Colours far outside the gamut, where every conversion runs the chroma search.
void BM_FromOklchOutOfGamut(benchmark::State& state)
{
    std::vector<TColorOklch> values;
    for (int i = 0; i < 1024; ++i) values.push_back({0.2 + 0.6 * (i % 97) / 97.0, 0.4, i * 0.3515625});
    for (auto _ : state)
        for (const TColorOklch& v : values) benchmark::DoNotOptimize(ToColor(v));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(values.size()));
}

// What the report view forms for each row it paints in an optional column, and what the
// picker computes at each change of its colour (every harmony row and a ramp of nine).
void BM_ColumnText(benchmark::State& s)
{
    const TColorForm form = kColorForms[static_cast<std::size_t>(s.range(0))];
    ForEachColor(s, [form](TColor c) { return ColorFormText(form, c); });
    s.SetLabel(form == TColorForm::NearestName ? "name" : std::string(ColorFormSpaceName(form)));
}

void BM_PickerDerived(benchmark::State& s)
{
    ForEachColor(s, [](TColor c) {
        std::size_t n = LightnessRamp(c, 9).size();
        for (THarmony h : kHarmonies) n += HarmonyColors(c, h).size();
        return n;
    });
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
BENCHMARK(BM_ColumnText)->DenseRange(0, static_cast<int>(kColorForms.size()) - 1);
BENCHMARK(BM_PickerDerived);

}  // namespace
}  // namespace varnel

BENCHMARK_MAIN();
