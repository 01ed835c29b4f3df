// Sorting a palette of a million colours through the window's commands (the order, the
// move of every item and the views' one notification), the order alone, and the filter.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "startedapp.h"
#include "app/mainform.h"
#include "organise/itemorder.h"
#include "settings/settingsstorage.h"

namespace varnel {
namespace {

// Spread over the whole colour cube, so that neighbours are not alike.
TColor SpreadColor(int i)
{
    return static_cast<TColor>((static_cast<std::uint32_t>(i) * 2654435761u) & 0xFFFFFF);
}

struct TApp : bench::TStartedApp {
    // `count` colours in a scattered order; names "Colour <n>" with n scattered too, so the
    // name order has numbers to compare by value.
    void Fill(int count)
    {
        TPalettePage& page = Active();
        page.RemoveWhere(std::vector<bool>(static_cast<std::size_t>(page.Count()), true));
        std::vector<TColorItem> items;
        items.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const TColor color = SpreadColor(i);
            items.push_back(Form.MakeNewItem("Colour " + std::to_string(color % 100'003), color));
        }
        page.AppendMany(std::move(items));
    }
};

void SortCommand(benchmark::State& state, TCommandId command)
{
    const int n = static_cast<int>(state.range(0));
    TApp app;
    for (auto _ : state) {
        state.PauseTiming();
        app.Fill(n);
        state.ResumeTiming();
        app.Form.Execute(command);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_SortByHue(benchmark::State& state)
{
    SortCommand(state, TCommandId::acEditSortHue);
}
BENCHMARK(BM_SortByHue)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_SortByName(benchmark::State& state)
{
    SortCommand(state, TCommandId::acEditSortName);
}
BENCHMARK(BM_SortByName)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_SortByLuminance(benchmark::State& state)
{
    SortCommand(state, TCommandId::acEditSortLuminance);
}
BENCHMARK(BM_SortByLuminance)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_Reverse(benchmark::State& state)
{
    SortCommand(state, TCommandId::acEditSortReverse);
}
BENCHMARK(BM_Reverse)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The order alone: the keys and the sort, without moving the items.
void BM_HueOrder(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TApp app;
    app.Fill(n);
    for (auto _ : state) benchmark::DoNotOptimize(SortOrder(app.Active().Items(), TSortKey::Hue));
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_HueOrder)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// One keystroke of the filter field over a million colours: the rule read, every item
// tested, the rows and their index built, as TMainForm::SetFilter does before the view reads
// them. The texts are what a user types: part of a name (a few thousand pass), a hex prefix
// (1 in 256), a near colour, and one letter that every name holds (the worst case).
void FilterKeystroke(benchmark::State& state, const char* text)
{
    const int n = static_cast<int>(state.range(0));
    TApp app;
    app.Fill(n);
    std::size_t shown = 0;
    for (auto _ : state) {
        app.Form.SetFilter(text, kDefaultNearDistance);
        shown = app.Form.Filter().Rows().size();
    }
    state.counters["shown"] = static_cast<double>(shown);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_FilterName(benchmark::State& state)
{
    FilterKeystroke(state, "colour 1234");
}
BENCHMARK(BM_FilterName)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
void BM_FilterHex(benchmark::State& state)
{
    FilterKeystroke(state, "#3a");
}
BENCHMARK(BM_FilterHex)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
void BM_FilterNear(benchmark::State& state)
{
    FilterKeystroke(state, "near #3366cc");
}
BENCHMARK(BM_FilterNear)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
void BM_FilterEveryName(benchmark::State& state)
{
    FilterKeystroke(state, "c");
}
BENCHMARK(BM_FilterEveryName)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
// Names in another script fold character by character instead of byte by byte.
void BM_FilterKoreanNames(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TApp app;
    std::vector<TColorItem> items;
    items.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        items.push_back(app.Form.MakeNewItem("하늘색 Ärger " + std::to_string(i), SpreadColor(i)));
    app.Active().AppendMany(std::move(items));
    for (auto _ : state) app.Form.SetFilter("ärger 1234", kDefaultNearDistance);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FilterKoreanNames)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnel

BENCHMARK_MAIN();
