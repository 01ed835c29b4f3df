// The contrast table of a large page: the grid of ratios computed, and the dialog built and
// painted with every cell filled in, as a user waits for it after Tools > Contrast table.
// Runs offscreen; bench_contrasttable --benchmark_filter=... as any Google Benchmark program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include <cstdlib>

#include "access/contrasttable.h"
#include "access/contrasttableform.h"
#include "app/contrasttablelogic.h"
#include "app/headless.h"
#include "app/mainform.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

std::vector<TColorItem> Page(int colors)
{
    std::vector<TColorItem> items;
    for (int i = 0; i < colors; ++i) {
        const auto color = static_cast<TColor>((static_cast<unsigned>(i) * 2654435761u) & 0xFFFFFFu);
        items.push_back(TColorItem{"Colour " + std::to_string(i), color});
    }
    return items;
}

void BM_ContrastGrid(benchmark::State& state)
{
    std::vector<TColor> colors;
    for (const TColorItem& item : Page(static_cast<int>(state.range(0)))) colors.push_back(item.Color);
    for (auto _ : state) {
        TContrastGrid grid(colors);
        benchmark::DoNotOptimize(grid.Ratio(0, 1));
    }
}
BENCHMARK(BM_ContrastGrid)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// From the command to a painted grid: the logic, the dialog at the size it opens with (and
// full screen), the table laid out and painted (every visible cell asks the model for its
// text and colour).
void BM_ContrastTableShown(benchmark::State& state)
{
    THeadlessPlatform platform;
    THeadlessView view;
    TMainForm form(platform, view);
    const std::vector<TColorItem> items = Page(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TContrastTableLogic table(form, "Page", items);
        TContrastTableForm dialog(table, nullptr);
        if (state.range(1)) dialog.resize(1920, 1080);
        dialog.show();
        QCoreApplication::processEvents();
        dialog.Table()->viewport()->repaint();
        benchmark::DoNotOptimize(dialog.Table()->model()->rowCount());
    }
}
BENCHMARK(BM_ContrastTableShown)
    ->ArgNames({"colours", "fullscreen"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
