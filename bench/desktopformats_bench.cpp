// The other programs' palette files of 65,535 named colours, a quarter of them in CMYK:
// the readers' time beside a copy of the same bytes, and the writers', so the formats' own
// cost can be read off and set beside bench_formats_bench's swatch files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "formats/officexml.h"
#include "formats/pixelartpalettes.h"
#include "formats/zippalettes.h"

namespace varnel {
namespace {

constexpr int kColors = 65535;

struct TCodec {
    const char* Name;
    TPaletteFileReader Read;
    TPaletteFileWriter Write;
};

constexpr TCodec kCodecs[] = {
    {"soc", &ReadLibreOfficeColors, &WriteLibreOfficeColors},
    {"scribus", &ReadScribusSwatches, &WriteScribusSwatches},
    {"sbz", &ReadSwatchBook, &WriteSwatchBook},
    {"kpl", &ReadKritaPalette, &WriteKritaPalette},
    {"jasc-pal", &ReadJascPalette, &WriteJascPalette},
    {"riff-pal", &ReadRiffPalette, &WriteRiffPalette},
    {"paintnet", &ReadPaintNetPalette, &WritePaintNetPalette},
    {"hex", &ReadHexList, &WriteHexList},
};

const std::vector<TSwatchGroup>& Groups()
{
    static const std::vector<TSwatchGroup> groups = [] {
        std::vector<TColorItem> items;
        items.reserve(kColors);
        for (int i = 0; i < kColors; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, i % 8 == 7 ? "\xEC\x83\x89\xEC\x83\x81 %d" : "Swatch %06d", i);
            if (i % 4 == 3) {
                const float ink = static_cast<float>(i % 100) / 100.0f;
                items.push_back(
                    SourceItem(name, TColorSource{TColorModel::CMYK, TSwatchKind::Normal, {ink, 0.5f, 0.25f, 0.1f}}));
            } else {
                TColorItem item;
                item.Name = name;
                item.Color = static_cast<TColor>((static_cast<unsigned>(i) * 2654435761u) & 0xFFFFFF);
                items.push_back(std::move(item));
            }
        }
        return std::vector<TSwatchGroup>{{"Bench", true, std::move(items)}};
    }();
    return groups;
}

void BM_Read(benchmark::State& state)
{
    const TCodec& codec = kCodecs[state.range(0)];
    const std::string bytes = codec.Write(Groups());
    for (auto _ : state) {
        TPaletteFileRead read = codec.Read(bytes);
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(codec.Name);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void BM_Copy(benchmark::State& state)
{
    const TCodec& codec = kCodecs[state.range(0)];
    const std::string bytes = codec.Write(Groups());
    for (auto _ : state) {
        std::string copy = bytes;
        benchmark::DoNotOptimize(copy);
    }
    state.SetLabel(codec.Name);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void BM_Write(benchmark::State& state)
{
    const TCodec& codec = kCodecs[state.range(0)];
    for (auto _ : state) {
        std::string bytes = codec.Write(Groups());
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel(codec.Name);
}

BENCHMARK(BM_Read)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Copy)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnel

BENCHMARK_MAIN();
