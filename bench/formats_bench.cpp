// Swatch files of 65,535 named colours (the most the format holds): reading one into a palette page and writing one,
// beside a raw read of the same file, so that the formats' own cost can be read off.
// Goal: reading into a page and writing each take at most four times the raw read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/exchangeformats.h"
#include "startedapp.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "formats/aco.h"
#include "app/importexport.h"
#include "io/fileio.h"
#include "platform/platform.h"
#include "settings/settingsstorage.h"

namespace varnel {
namespace {

// The most a swatch file holds: its count fields are 16 bits wide.
constexpr int kColors = static_cast<int>(kAcoMaxColors);

using TApp = bench::TStartedApp;

// Names as palettes have them: mostly short Latin text, every eighth in Hangul.
std::vector<TColorItem> NamedColors()
{
    std::vector<TColorItem> items(kColors);
    for (int i = 0; i < kColors; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, i % 8 == 7 ? "\xEC\x83\x89\xEC\x83\x81 %d" : "Swatch %06d", i);
        items[static_cast<std::size_t>(i)].Name = name;
        items[static_cast<std::size_t>(i)].Color = static_cast<TColor>((i * 2654435761u) & 0xFFFFFF);
    }
    return items;
}

const std::string& SwatchFile()
{
    static const std::string path = [] {
        const std::string p = (std::filesystem::temp_directory_path() / "varnel-formats-bench.aco").string();
        std::string error;
        if (!WriteFileAtomically(p, WriteACO(NamedColors()), error)) std::fprintf(stderr, "%s\n", error.c_str());
        std::atexit(
            [] { std::filesystem::remove(std::filesystem::temp_directory_path() / "varnel-formats-bench.aco"); });
        return p;
    }();
    return path;
}

std::int64_t FileSize()
{
    return static_cast<std::int64_t>(std::filesystem::file_size(SwatchFile()));
}

void BM_RawRead(benchmark::State& state)
{
    std::string error;
    for (auto _ : state) {
        std::optional<std::string> bytes = ReadWholeFile(SwatchFile(), error);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * FileSize());
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

void BM_ReadIntoPage(benchmark::State& state)
{
    TApp app;
    std::string error;
    for (auto _ : state) {
        app.Form.AddPalettePage("bench.aco", clNone);
        ImportACOFile(app.Form, SwatchFile(), *app.Form.ActivePage(), error);
        benchmark::DoNotOptimize(app.Form.ActivePage()->Count());
        state.PauseTiming();
        app.Form.Document().RemovePage(app.Form.Document().ActivePageIndex());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * FileSize());
}
BENCHMARK(BM_ReadIntoPage)->Unit(benchmark::kMillisecond);

// The bytes of a page's swatch file, without the disk.
void BM_WriteBytes(benchmark::State& state)
{
    const std::vector<TColorItem> items = NamedColors();
    for (auto _ : state) {
        std::string bytes = WriteACO(items);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * FileSize());
}
BENCHMARK(BM_WriteBytes)->Unit(benchmark::kMillisecond);

// The whole export of a page: bytes, temporary file, flush to disk, rename.
void BM_ExportFile(benchmark::State& state)
{
    TApp app;
    app.Form.ActivePage()->AppendMany(NamedColors());
    const std::string target = (std::filesystem::temp_directory_path() / "varnel-formats-bench-out.aco").string();
    std::string error;
    for (auto _ : state) {
        const TExportResult result =
            ExportFile(app.Form, *FindExchangeFormat(target), target, *app.Form.ActivePage(), error);
        if (result != TExportResult::Written) state.SkipWithError(error.c_str());
    }
    state.SetBytesProcessed(state.iterations() * FileSize());
    std::filesystem::remove(target);
}
BENCHMARK(BM_ExportFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnel

BENCHMARK_MAIN();
