// What colours that keep the form they came in cost a large page: the heap taken by a
// million items with none, a tenth and all of them carrying a source form; copying such a
// page (what pastes and history records do); and reading a swatch file of CMYK colours
// against one of RGB colours.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/aco.h"
#include "palette/coloritem.h"

namespace varnel {
namespace {

// The item as it would be with an eight-byte pointer to its source form instead.
struct TItemWithPointer {
    std::string Name;
    TColor Color = clBlack;
    TColor Frame = clNoFrame;
    const void* Source = nullptr;
    bool Selected = false;
    bool Cut = false;
};

// Small blocks and the large ones the allocator maps on their own.
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TColorSource Cmyk(int i)
{
    TColorSource s;
    s.Model = TColorModel::CMYK;
    s.Values = {static_cast<float>(i % 101) / 100.0f, 0.5f, 0.25f, 0.0f};
    return s;
}

// `sourcedEvery`: every how many items carries a form (0: none).
std::vector<TColorItem> MakeItems(int count, int sourcedEvery)
{
    std::vector<TColorItem> items(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TColorItem& item = items[static_cast<std::size_t>(i)];
        item.Color = static_cast<TColor>((static_cast<std::uint32_t>(i) * 2654435761u) & 0xFFFFFF);
        item.Name = ColorToHtmlRGB(item.Color);
        if (sourcedEvery > 0 && i % sourcedEvery == 0) item.Source = TColorSourceRef(Cmyk(i));
    }
    return items;
}

void BM_PageMemory(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int every = static_cast<int>(state.range(1));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        std::vector<TColorItem> items = MakeItems(n, every);
        // The pool keeps its slots for reuse, so the first pass is the one that pays for them.
        bytes = std::max(bytes, HeapInUse() - before);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["heap_bytes_per_colour"] = static_cast<double>(bytes) / n;
    state.counters["item_bytes"] = sizeof(TColorItem);
    state.counters["item_bytes_with_pointer"] = sizeof(TItemWithPointer);
    state.counters["pool_slots"] = static_cast<double>(ColorSourcePoolStats().Slots);
    state.counters["pool_bytes"] = static_cast<double>(ColorSourcePoolStats().Bytes);
}
// Arguments: colours, every how many one has a source form (0 none, 10 a tenth, 1 all).
BENCHMARK(BM_PageMemory)
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 10})
    ->Args({1'000'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_CopyPage(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<TColorItem> items = MakeItems(n, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        std::vector<TColorItem> copy = items;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CopyPage)->Args({1'000'000, 0})->Args({1'000'000, 1})->Unit(benchmark::kMillisecond);

// A version-2 swatch file of `count` colours, all RGB (space 0) or all CMYK (space 2).
std::vector<std::uint8_t> SwatchFile(int count, std::uint16_t space)
{
    std::vector<std::uint8_t> bytes;
    const auto put16 = [&bytes](unsigned v) {
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        bytes.push_back(static_cast<std::uint8_t>(v));
    };
    put16(1);
    put16(0);
    put16(2);
    put16(static_cast<unsigned>(count));
    for (int i = 0; i < count; ++i) {
        put16(space);
        for (int c = 0; c < 4; ++c)
            put16(static_cast<unsigned>((i * 7919 + c * 104729) & 0xFFFF) | (space == 0 ? 0 : 1));
        put16(0);
        put16(2);
        put16('A' + i % 26);
        put16(0);
    }
    return bytes;
}

void BM_ReadSwatchFile(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes = SwatchFile(65535, static_cast<std::uint16_t>(state.range(0)));
    for (auto _ : state) {
        TAcoReadResult result = ReadACO(bytes);
        benchmark::DoNotOptimize(result.Colors.data());
    }
    state.SetItemsProcessed(state.iterations() * 65535);
}
// 0: RGB records with 16-bit components (kept as RGB forms), 2: CMYK records.
BENCHMARK(BM_ReadSwatchFile)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnel

BENCHMARK_MAIN();
