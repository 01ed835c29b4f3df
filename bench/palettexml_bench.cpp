// Reading and writing the palette file at 10k, 100k and 1M colours, so that growth can be
// read off. Loading goes through the program's own path (TMainForm::LoadPaletteFile with a
// platform and a view that do nothing) and stands beside a bare pugixml parse-and-walk of the
// same file: reading the file, parsing it into pugixml's tree, and touching each colour's two
// attribute values (also from bytes already in memory). BM_ReadPaletteXml is the streaming
// reader alone, into a sink that builds nothing. Saving writes the loaded document through SavePaletteFile
// (atomic write with fsync) and, separately, builds only the bytes.
//
// The ...WithSources runs load and read a million colours of which every tenth, or every one,
// carries a source form (three more attributes), beside the plain file of the same colours.
//
// BM_LoadManyPalettes reads files of 1,000 to 4,000 small palettes, named or all unnamed (each
// then gets an automatic name), where the cost per palette must not grow with their number.
//
// Memory: `bench_palettexml_bench --make N FILE` writes a file of N colours;
// `bench_palettexml_bench --memory FILE` loads it and prints the heap the document holds
// after loading (mallinfo2, pugixml's tree already freed) per colour, and the peak resident
// size of the process (getrusage), which includes the parse tree while it lived.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "app/headless.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "io/fileio.h"
#include "io/filesource.h"
#include "palette/palettexml.h"
#include "platform/platform.h"
#include "settings/settingsstorage.h"

namespace varnel {
namespace {

// Colours per palette in the generated files: a few large palettes, as big files have.
constexpr int kColorsPerPalette = 100000;

struct TApp {
    THeadlessPlatform Platform{THeadlessPlatform::TAnswer::Accept, "/nonexistent"};
    THeadlessView View;
    TMainForm Form{Platform, View};
    TApp() { Form.FormCreate(std::make_unique<TTransientSettings>()); }
};

// A file of `count` colours: names like "Colour 12345" (one in four left empty, so the
// default naming runs too), Hangul in every tenth, colours spread over the cube; every
// `sourceEvery`-th colour (none when 0) carries a CMYK spot source form.
std::string MakePaletteBytes(int count, int sourceEvery = 0)
{
    TColorSource ink;
    ink.Model = TColorModel::CMYK;
    ink.Kind = TSwatchKind::Spot;
    TPaletteDocument doc;
    TPalettePage* page = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % kColorsPerPalette == 0)
            page = &doc.AddPage("Palette " + std::to_string(i / kColorsPerPalette), clWhite);
        std::string name;
        if (i % 4 != 0) name = (i % 10 == 1 ? "색상 " : "Colour ") + std::to_string(i);
        TColorSourceRef source;
        if (sourceEvery > 0 && i % sourceEvery == 0) {
            ink.Values = {static_cast<float>(i % 101) / 100.0f, 0.96f, 1.0f / 3.0f, static_cast<float>(i % 7) / 7.0f};
            source = TColorSourceRef(ink);
        }
        page->Append({std::move(name), static_cast<TColor>((static_cast<std::uint32_t>(i) * 2654435761u) & 0xFFFFFF),
                      clNoFrame, std::move(source)});
    }
    return WritePaletteXml(doc, [](TColor c) { return c; });
}

// The folder of the generated files, removed at exit.
const std::filesystem::path& BenchFolder()
{
    static const std::filesystem::path dir = [] {
        const std::filesystem::path d =
            std::filesystem::temp_directory_path() / ("varnel-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        std::atexit([] {
            std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("varnel-bench-" + std::to_string(::getpid())));
        });
        return d;
    }();
    return dir;
}

// One file per size and share of source forms, made once.
// Colours per second, and the time per colour as a counter of its own.
void ReportPerColour(benchmark::State& state, int count)
{
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_colour"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

const std::string& PaletteFile(int count, int sourceEvery = 0)
{
    static std::map<std::pair<int, int>, std::string> files;
    const std::filesystem::path& dir = BenchFolder();
    auto it = files.find({count, sourceEvery});
    if (it != files.end()) return it->second;
    const std::string path =
        (dir / ("palette-" + std::to_string(count) + "-" + std::to_string(sourceEvery) + ".xml")).string();
    std::string error;
    if (!WriteFileAtomically(path, MakePaletteBytes(count, sourceEvery), error))
        std::fprintf(stderr, "%s\n", error.c_str());
    return files.emplace(std::make_pair(count, sourceEvery), path).first->second;
}

// `sourceEvery`: a source form on every n-th colour of the file, none when 0.
void LoadPaletteFile(benchmark::State& state, int sourceEvery)
{
    const int count = static_cast<int>(state.range(0));
    const std::string& path = PaletteFile(count, sourceEvery);
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<TApp>();
        state.ResumeTiming();
        if (!app->Form.LoadPaletteFile(path)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(app->Form.Document().PageCount());
        state.PauseTiming();
        app.reset();  // freeing a million items is not part of loading
        state.ResumeTiming();
    }
    ReportPerColour(state, count);
}

void BM_LoadPaletteFile(benchmark::State& state)
{
    LoadPaletteFile(state, 0);
}
void BM_LoadPaletteFileWithSources(benchmark::State& state, int sourceEvery)
{
    LoadPaletteFile(state, sourceEvery);
}

// A file of `pages` palettes of five colours, each named "Page N" or left unnamed.
std::string ManyPalettesFile(int pages, bool named)
{
    static std::map<std::pair<int, bool>, std::string> files;
    auto it = files.find({pages, named});
    if (it != files.end()) return it->second;
    TPaletteDocument doc;
    for (int p = 0; p < pages; ++p) {
        TPalettePage& page = doc.AddPage(named ? "Page " + std::to_string(p + 1) : std::string(), clWhite);
        for (int c = 0; c < 5; ++c) page.Append({"", static_cast<TColor>(p * 5 + c), clNoFrame});
    }
    const std::string path =
        (BenchFolder() / ("palettes-" + std::to_string(pages) + (named ? "-named.xml" : "-unnamed.xml"))).string();
    std::string error;
    if (!WriteFileAtomically(path, WritePaletteXml(doc, [](TColor c) { return c; }), error))
        std::fprintf(stderr, "%s\n", error.c_str());
    return files.emplace(std::make_pair(pages, named), path).first->second;
}

void BM_LoadManyPalettes(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    const std::string path = ManyPalettesFile(pages, state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<TApp>();
        state.ResumeTiming();
        if (!app->Form.LoadPaletteFile(path)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(app->Form.Document().PageCount());
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * pages);
}

// The same file walked with nothing but pugixml: the floor the loader is held to. `fromFile`
// reads the file as the loader does; otherwise the bytes are in memory before the clock starts.
std::size_t BareWalk(const std::string& bytes, benchmark::State& state)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_escapes, pugi::encoding_utf8);
    if (!parsed) state.SkipWithError("parse failed");
    std::size_t touched = 0;
    for (pugi::xml_node page : doc.document_element().children("Palete")) {
        touched += std::strlen(page.attribute("Name").value());
        for (pugi::xml_node color : page.children()) {
            touched += std::strlen(color.attribute("Name").value());
            touched += static_cast<std::size_t>(color.attribute("Color").value()[0]);
        }
    }
    state.PauseTiming();
    {
        pugi::xml_document gone = std::move(doc);
    }  // freeing the tree is not part of it either
    state.ResumeTiming();
    return touched;
}

void BM_BarePugixmlWalk(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool fromFile = state.range(1) != 0;
    const std::string& path = PaletteFile(count);
    std::string error;
    const std::string inMemory = fromFile ? std::string() : *ReadWholeFile(path, error);
    for (auto _ : state) {
        if (fromFile) {
            const std::optional<std::string> bytes = ReadWholeFile(path, error);
            benchmark::DoNotOptimize(BareWalk(*bytes, state));
        } else {
            benchmark::DoNotOptimize(BareWalk(inMemory, state));
        }
    }
    ReportPerColour(state, count);
}

// The reader alone, from the file a window at a time, into a sink that only counts: what
// loading costs beyond building the document's items.
class TCountingSink : public TPaletteXmlSink {
public:
    std::size_t Touched = 0;
    void BeginDocument(int) override {}
    void RootChildProgress(int, int) override {}
    void BeginPalette(std::optional<std::string_view> name, TColor, int) override
    {
        Touched += name ? name->size() : 0;
    }
    void AddColor(std::string_view name, TColor color, const TColorSource* source) override
    {
        Touched += name.size() + (color & 1) + (source != nullptr);
    }
    void ColorProgress(int, int) override {}
    void EndPalette() override {}
};

void ReadPaletteXml(benchmark::State& state, int sourceEvery)
{
    const int count = static_cast<int>(state.range(0));
    const std::string& path = PaletteFile(count, sourceEvery);
    for (auto _ : state) {
        TFileError error;
        const std::unique_ptr<TFileSource> source = TFileSource::Open(path, error);
        TCountingSink sink;
        if (!source || !ReadPaletteXml(*source, sink).Ok()) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(sink.Touched);
    }
    ReportPerColour(state, count);
}

void BM_ReadPaletteXml(benchmark::State& state)
{
    ReadPaletteXml(state, 0);
}
void BM_ReadPaletteXmlWithSources(benchmark::State& state, int sourceEvery)
{
    ReadPaletteXml(state, sourceEvery);
}

void BM_WritePaletteXml(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TApp app;
    app.Form.LoadPaletteFile(PaletteFile(count));
    for (auto _ : state) {
        std::string bytes = WritePaletteXml(app.Form.Document(), [](TColor c) { return c; });
        benchmark::DoNotOptimize(bytes.data());
    }
    ReportPerColour(state, count);
}

void BM_SavePaletteFile(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TApp app;
    app.Form.LoadPaletteFile(PaletteFile(count));
    const std::string target = PaletteFile(count) + ".saved.xml";
    for (auto _ : state) {
        if (!app.Form.SavePaletteFile(target)) state.SkipWithError("save failed");
    }
    std::filesystem::remove(target);
    ReportPerColour(state, count);
}

BENCHMARK(BM_LoadPaletteFile)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadManyPalettes)
    ->ArgsProduct({{1000, 2000, 4000}, {1, 0}})
    ->ArgNames({"palettes", "named"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BarePugixmlWalk)
    ->ArgNames({"colours", "from_file"})
    ->ArgsProduct({{10000, 100000, 1000000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ReadPaletteXml)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
// A million colours, a source form on every tenth and on every one.
BENCHMARK_CAPTURE(BM_LoadPaletteFileWithSources, every_10th, 10)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LoadPaletteFileWithSources, every_one, 1)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ReadPaletteXmlWithSources, every_10th, 10)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ReadPaletteXmlWithSources, every_one, 1)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WritePaletteXml)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SavePaletteFile)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

int MakeFile(int count, const std::string& path)
{
    std::string error;
    if (WriteFileAtomically(path, MakePaletteBytes(count), error)) return 0;
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
}

int MeasureMemory(const std::string& path)
{
    TApp app;
    const std::size_t before = HeapInUse();
    if (!app.Form.LoadPaletteFile(path)) return 1;
    const std::size_t after = HeapInUse();
    std::size_t colours = 0, longNames = 0;
    for (int p = 0; p < app.Form.Document().PageCount(); ++p)
        for (const TColorItem& item : app.Form.Document().Page(p).Items()) {
            ++colours;
            if (item.Name.capacity() > std::string().capacity()) longNames += item.Name.capacity() + 1;
        }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("colours: %zu\n", colours);
    std::printf(
        "document heap after load: %zu bytes, %.1f bytes per colour (%zu of them names beyond the inline buffer)\n",
        after - before, static_cast<double>(after - before) / static_cast<double>(colours), longNames);
    std::printf("document heap beyond the names: %.1f bytes per colour (sizeof(TColorItem) = %zu)\n",
                static_cast<double>(after - before - longNames) / static_cast<double>(colours), sizeof(TColorItem));
    std::printf("peak resident size of the process: %ld KiB\n", usage.ru_maxrss);
    return 0;
}

}  // namespace
}  // namespace varnel

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--make") == 0) return varnel::MakeFile(std::atoi(argv[2]), argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "--memory") == 0) return varnel::MeasureMemory(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
