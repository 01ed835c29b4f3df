// The palette views over large pages: what a user waits for when a page of many colours is
// shown, switched between view styles, scrolled to its end, selected and painted.
// Runs offscreen; bench_views --benchmark_filter=... as any Google Benchmark program.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <random>

#include "app/mainform.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagecontrol.h"
#include "mainwindow/paletteview.h"
#include "settings/settingsstorage.h"
#include "support/appfixture.h"
#include "support/scriptedplatform.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

struct TBigWindow {
    test::TScriptedPlatform Platform;
    std::unique_ptr<TMainWindow> Window;

    explicit TBigWindow(int colors)
    {
        Window = std::make_unique<TMainWindow>(Platform);
        auto storage = std::make_unique<test::TMemorySettings>();
        storage->Stored.Language = "Korea";
        storage->HasStored = true;
        Window->Form().FormCreate(std::move(storage));
        Window->show();
        while (Window->PageControl()->count() == 0) QCoreApplication::processEvents();
        std::vector<TColorItem> items;
        items.reserve(static_cast<std::size_t>(colors));
        for (int i = 0; i < colors; ++i)
            items.push_back(
                Window->Form().MakeNewItem("Colour " + std::to_string(i),
                                           static_cast<TColor>((static_cast<unsigned>(i) * 2654435761u) & 0xFFFFFFu)));
        Window->Form().ActivePage()->AppendMany(std::move(items));
        Settle();
    }
    TPaletteView& View() { return *Window->PageView(0); }
    void Settle()
    {
        // Layout is deferred to the event loop; a paint of the viewport forces it to finish.
        QCoreApplication::processEvents();
        View().ActiveView()->viewport()->repaint();
    }
};

void BM_ShowAppendedPage(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TBigWindow w(0);
        std::vector<TColorItem> items(static_cast<std::size_t>(state.range(0)));
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            items[static_cast<std::size_t>(i)] = w.Window->Form().MakeNewItem("", i);
        state.ResumeTiming();
        w.Window->Form().ActivePage()->AppendMany(std::move(items));
        w.Settle();
    }
}
BENCHMARK(BM_ShowAppendedPage)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SwitchViewStyles(benchmark::State& state)
{
    TBigWindow w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (TCommandId id :
             {TCommandId::acViewSmallIcon, TCommandId::acViewList, TCommandId::acViewReport, TCommandId::acViewIcon}) {
            w.Window->Form().Execute(id);
            w.Settle();
        }
    }
}
BENCHMARK(BM_SwitchViewStyles)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ScrollToEndAndBack(benchmark::State& state)
{
    TBigWindow w(static_cast<int>(state.range(0)));
    QScrollBar* bar = w.View().ListView()->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->maximum());
        w.Settle();
        bar->setValue(0);
        w.Settle();
    }
}
BENCHMARK(BM_ScrollToEndAndBack)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_SelectAllAndClear(benchmark::State& state)
{
    TBigWindow w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.Window->Form().Execute(TCommandId::acEditSelectAll);
        w.Settle();
        w.Window->Form().ActivePage()->ClearSelection();
        w.Settle();
    }
}
BENCHMARK(BM_SelectAllAndClear)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PaintViewport(benchmark::State& state)
{
    TBigWindow w(static_cast<int>(state.range(0)));
    for (auto _ : state) w.View().ActiveView()->viewport()->repaint();
}
BENCHMARK(BM_PaintViewport)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A scattered order of `count` items, the same every time.
TItemOrder ScatteredOrder(int count)
{
    TItemOrder order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(12345);
    std::shuffle(order.begin(), order.end(), random);
    return order;
}

// What the user waits for after Sort by hue: the order, the move of every item and the
// view laid out and painted again.
void BM_SortByHueShown(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TBigWindow w(n);
    const TItemOrder scatter = ScatteredOrder(n);
    for (auto _ : state) {
        state.PauseTiming();
        w.Window->Form().ActivePage()->ApplyOrder(scatter);
        w.Settle();
        state.ResumeTiming();
        w.Window->Form().Execute(TCommandId::acEditSortHue);
        w.Settle();
    }
}
BENCHMARK(BM_SortByHueShown)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

// One keystroke in the filter field as the user sees it: the core's rows, then the view
// reset, laid out and painted. The field is opened first, as Ctrl+F does (it reads the
// page's names and colours: BM_OpenFilterField); each iteration types the text anew after
// an emptied field.
void FilterShown(benchmark::State& state, const char* text)
{
    TBigWindow w(static_cast<int>(state.range(0)));
    w.Window->Form().Execute(TCommandId::acEditFilter);
    for (auto _ : state) {
        state.PauseTiming();
        w.Window->Form().SetFilter("", kDefaultNearDistance);
        w.Settle();
        state.ResumeTiming();
        w.Window->Form().SetFilter(text, kDefaultNearDistance);
        w.Settle();
    }
    state.counters["shown"] = static_cast<double>(w.Window->Form().Filter().Rows().size());
}
void BM_FilterNameShown(benchmark::State& state)
{
    FilterShown(state, "colour 1234");
}
BENCHMARK(BM_FilterNameShown)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
void BM_FilterHexShown(benchmark::State& state)
{
    FilterShown(state, "#3a");
}
BENCHMARK(BM_FilterHexShown)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
void BM_FilterNearShown(benchmark::State& state)
{
    FilterShown(state, "near #3366cc");
}
BENCHMARK(BM_FilterNearShown)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
void BM_FilterEveryNameShown(benchmark::State& state)
{
    FilterShown(state, "c");
}
BENCHMARK(BM_FilterEveryNameShown)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
// Ctrl+F over a million colours: the field opens and the filter reads every name and colour
// once, ahead of the first keystroke. Each iteration sees the page anew (a name changed).
void BM_OpenFilterField(benchmark::State& state)
{
    TBigWindow w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        w.Window->Form().ClearFilter();
        w.Window->Form().ActivePage()->SetItemName(0, "Colour 0");
        w.Settle();
        state.ResumeTiming();
        w.Window->Form().Execute(TCommandId::acEditFilter);
        w.Settle();
    }
}
BENCHMARK(BM_OpenFilterField)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
// The same paint with a colour-vision simulation on: every visible swatch worked out as seen.
void BM_PaintViewportSimulated(benchmark::State& state)
{
    TBigWindow w(static_cast<int>(state.range(0)));
    w.Window->Form().Execute(TCommandId::acViewSimulateDeutan);
    for (auto _ : state) w.View().ActiveView()->viewport()->repaint();
    w.Window->Form().Execute(TCommandId::acViewSimulateOff);
}
BENCHMARK(BM_PaintViewportSimulated)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
