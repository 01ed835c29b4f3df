// The edits that touch many colours at once, through the main window's commands, at
// several sizes so that the growth can be read off: delete duplicates, deleting half of a
// palette, undoing and redoing that deletion, and pasting; and the heap a history of a
// hundred one-colour edits takes beside a page of a million colours.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "startedapp.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "history/history.h"
#include "platform/platform.h"
#include "settings/settingsstorage.h"

namespace varnel {
namespace {

// A started main window with one empty palette.
struct TApp : bench::TStartedApp {
    // Replaces the active page's items by `count` colours named by the default naming.
    void Fill(int count, int distinct, bool selectEveryOther)
    {
        TPalettePage& page = Active();
        page.RemoveWhere(std::vector<bool>(static_cast<std::size_t>(page.Count()), true));
        std::vector<TColorItem> items;
        items.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Spread over the whole colour cube, so that equal values are not neighbours.
            const TColor color =
                static_cast<TColor>((static_cast<std::uint32_t>(i % distinct) * 2654435761u) & 0xFFFFFF);
            TColorItem item = Form.MakeNewItem(" ", color);
            item.Selected = selectEveryOther && i % 2 == 0;
            items.push_back(std::move(item));
        }
        page.AppendMany(std::move(items));
    }
};

void BM_DeleteDuplicates(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TApp app;
    for (auto _ : state) {
        state.PauseTiming();
        app.Fill(n, n / 2, false);  // every colour twice: half of the items are duplicates
        state.ResumeTiming();
        app.Form.Execute(TCommandId::acEditDeleteDuplicate);
    }
    if (app.Active().Count() != n / 2) state.SkipWithError("wrong number of colours kept");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DeleteDuplicates)->Arg(250'000)->Arg(500'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_DeleteHalfSelected(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TApp app;
    for (auto _ : state) {
        state.PauseTiming();
        app.Fill(n, n, true);
        state.ResumeTiming();
        app.Form.Execute(TCommandId::acEditDelete);
    }
    if (app.Active().Count() != n / 2) state.SkipWithError("wrong number of colours left");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DeleteHalfSelected)->Arg(250'000)->Arg(500'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_UndoHalfDeleted(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TApp app;
    for (auto _ : state) {
        state.PauseTiming();
        app.Fill(n, n, true);
        app.Form.Execute(TCommandId::acEditDelete);
        state.ResumeTiming();
        app.Form.Execute(TCommandId::acEditUndo);
    }
    if (app.Active().Count() != n) state.SkipWithError("wrong number of colours after undo");
    state.SetItemsProcessed(state.iterations() * n / 2);
}
BENCHMARK(BM_UndoHalfDeleted)->Arg(250'000)->Arg(500'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_RedoHalfDeleted(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TApp app;
    for (auto _ : state) {
        state.PauseTiming();
        app.Fill(n, n, true);
        app.Form.Execute(TCommandId::acEditDelete);
        app.Form.Execute(TCommandId::acEditUndo);
        state.ResumeTiming();
        app.Form.Execute(TCommandId::acEditRedo);
    }
    if (app.Active().Count() != n / 2) state.SkipWithError("wrong number of colours after redo");
    state.SetItemsProcessed(state.iterations() * n / 2);
}
BENCHMARK(BM_RedoHalfDeleted)->Arg(250'000)->Arg(500'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A hundred edits of one colour each on a page of a million: renames, recolours and
// deletions in turn, all of them steps. What the heap grew by is what the history holds
// (the page only shrinks), measured by the allocator, not by the history's own estimate.
void BM_HistoryOfOneColourEdits(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    constexpr int kEdits = 100;
    std::size_t grown = 0;
    std::size_t estimated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TApp app;
        app.Fill(n, n, false);
        app.Form.History()->Clear();
        TPalettePage& page = app.Active();
        const std::size_t before = HeapInUse();
        const std::size_t historyBefore = app.Form.History()->Steps().Bytes();
        state.ResumeTiming();
        for (int i = 0; i < kEdits; ++i) {
            const int index = (i * 9'973) % page.Count();
            switch (i % 3) {
            case 0: app.Form.ListViewEdited(page, index, "edited " + std::to_string(i)); break;
            case 1: app.Form.SetItemColor(page, index, static_cast<TColor>(i)); break;
            default:
                page.ClearSelection();
                page.SetSelected(index, true);
                app.Form.Execute(TCommandId::acEditDelete);
                break;
            }
        }
        state.PauseTiming();
        if (app.Form.History()->Steps().Size() != kEdits) state.SkipWithError("not one step per edit");
        grown = HeapInUse() - before;
        estimated = app.Form.History()->Steps().Bytes() - historyBefore;
        state.ResumeTiming();
    }
    state.counters["heap_bytes"] = static_cast<double>(grown);
    state.counters["history_bytes"] = static_cast<double>(estimated);
}
BENCHMARK(BM_HistoryOfOneColourEdits)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Copies `count` colours (every other of twice as many) and pastes them into another page.
void BM_PasteCopied(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TApp app;
    app.Fill(2 * count, 2 * count, true);
    app.Form.Execute(TCommandId::acEditCopy);
    app.Form.acPaletteAddExecute();
    for (auto _ : state) {
        state.PauseTiming();
        app.Fill(0, 1, false);
        state.ResumeTiming();
        app.Form.Execute(TCommandId::acEditPaste);
    }
    if (app.Active().Count() != count) state.SkipWithError("wrong number of colours pasted");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PasteCopied)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnel

BENCHMARK_MAIN();
