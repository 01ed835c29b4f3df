/*
 * Keeps the source forms of colours in one shared, reference-counted pool and converts such forms
 * to and from text. A TColorSourceRef holds a handle into the pool: making one from a form takes a
 * slot, copying raises the slot's count, and the last release puts the slot on a free list for
 * reuse. Making and freeing slots takes the pool's lock, while reading and counting go without it.
 * The text half has an exact form that ParseSourceValues reads back and a rounded one for people.
 */
#include "palette/colorsource.h"

#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>

#include "text/ascii.h"

namespace varnel {

namespace {

// --- the pool ---------------------------------------------------------------------------

struct TSlot {
    TColorSource Value;
    // How many TColorSourceRef objects hold this slot; at zero it goes to the free list.
    std::atomic<std::uint32_t> Refs{0};
    std::uint32_t NextFree = 0;  // handle of the next free slot while this one is free
};

// Slots live in chunks that double in size and never move, so a reader finds a slot
// without taking the lock while another thread makes new ones.
class TSourcePool {
public:
    static constexpr std::uint32_t kFirstChunk = 256;
    static constexpr int kChunks = 23;  // room for 256 x (2^23 - 1) slots, over two thousand million

    std::uint32_t Acquire(const TColorSource& value)
    {
        // Guards the free list, the making of chunks and the figures. Counting and reading in the
        // other methods work without it.
        std::lock_guard<std::mutex> lock(FLock);
        std::uint32_t handle = FFreeHead;
        if (handle != 0) {
            FFreeHead = SlotOf(handle).NextFree;
        } else {
            const std::uint32_t index = FFresh;
            const int chunk = ChunkOf(index);
            if (chunk >= kChunks) return 0;  // full: the colour goes without its source form
            if (!FChunks[chunk].load(std::memory_order_relaxed)) {
                FOwned[chunk] = std::make_unique<TSlot[]>(ChunkSize(chunk));
                // Pairs with the acquire load in SlotOf: a thread that sees the pointer also sees
                // the constructed slots behind it.
                FChunks[chunk].store(FOwned[chunk].get(), std::memory_order_release);
                FBytes += ChunkSize(chunk) * sizeof(TSlot);
            }
            // Raised after the chunk exists, so an allocation that throws leaves the count as it
            // was.
            ++FFresh;
            handle = index + 1;
        }
        TSlot& slot = SlotOf(handle);
        // Nobody else has the handle yet, so plain writes will do. The value then stays unchanged
        // until the slot is freed and taken again, which is what lets readers go without the lock.
        slot.Value = value;
        slot.Refs.store(1, std::memory_order_relaxed);
        ++FLive;
        return handle;
    }

    // The caller must already hold a reference, so the count cannot reach zero meanwhile and
    // relaxed order is enough.
    void AddRef(std::uint32_t handle) { SlotOf(handle).Refs.fetch_add(1, std::memory_order_relaxed); }

    void Release(std::uint32_t handle)
    {
        TSlot& slot = SlotOf(handle);
        // The one caller that takes the count from 1 to 0 goes on to free the slot. The
        // acquire-release order makes the other holders' reads finish before the slot can be
        // filled anew.
        if (slot.Refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        std::lock_guard<std::mutex> lock(FLock);
        slot.NextFree = FFreeHead;
        FFreeHead = handle;
        --FLive;
    }

    // The reference is good while the caller holds a count on the slot; after that Acquire may
    // overwrite it.
    const TColorSource& Value(std::uint32_t handle) const { return SlotOf(handle).Value; }

    TColorSourcePoolStats Stats()
    {
        std::lock_guard<std::mutex> lock(FLock);
        // FBytes covers whole chunks, so it includes slots not yet counted in FFresh.
        return {FLive, FFresh, FBytes};
    }

private:
    // Indexes 0 to 255 give chunk 0, 256 to 767 chunk 1, and 768 starts chunk 2: 768 / 256 + 1 is
    // 4, three bits wide, less one.
    static int ChunkOf(std::uint32_t index) { return static_cast<int>(std::bit_width(index / kFirstChunk + 1)) - 1; }
    static std::size_t ChunkSize(int chunk) { return std::size_t{kFirstChunk} << chunk; }
    // The slots in all chunks before this one: for chunk 2, 256 x 3 = 768.
    static std::size_t ChunkBase(int chunk) { return kFirstChunk * ((std::size_t{1} << chunk) - 1); }

    // The handle must not be 0: the subtraction would wrap round to an index beyond the last
    // chunk.
    TSlot& SlotOf(std::uint32_t handle) const
    {
        const std::uint32_t index = handle - 1;
        const int chunk = ChunkOf(index);
        return FChunks[chunk].load(std::memory_order_acquire)[index - ChunkBase(chunk)];
    }

    std::mutex FLock;
    std::atomic<TSlot*> FChunks[kChunks] = {};
    // Owns the chunks; FChunks holds the same pointers in atomic form for readers without the
    // lock.
    std::unique_ptr<TSlot[]> FOwned[kChunks];
    std::uint32_t FFresh = 0;     // slots ever made
    std::uint32_t FFreeHead = 0;  // 0: no free slot
    std::size_t FLive = 0;
    std::size_t FBytes = 0;
};

// Never destroyed: items in static storage may outlive any order of destruction.
TSourcePool& Pool()
{
    static TSourcePool* const pool = new TSourcePool;
    return *pool;
}

// --- text -------------------------------------------------------------------------------

constexpr std::string_view kModelNames[] = {"RGB", "HSB", "CMYK", "Lab", "Gray"};
// In the order of TSwatchKind, whose values index this table; the model names follow TColorModel
// likewise.
constexpr std::string_view kKindNames[] = {"global", "spot", "normal"};

// One number to one decimal, without a trailing ".0" and without a sign on zero.
void AppendDecimal(std::string& out, double v, std::string_view minus)
{
    // Rounding comes before the sign test, so -0.04 becomes zero tenths and is written "0" without
    // a minus.
    double tenths = std::round(v * 10.0);
    if (!std::isfinite(tenths)) tenths = 0.0;
    if (tenths < 0) out += minus;
    tenths = std::fabs(tenths);
    char buffer[48];
    const long long whole = static_cast<long long>(tenths / 10.0);
    // For 73.4 there are 734 tenths: whole is 73 and fraction 4.
    const int fraction = static_cast<int>(tenths - static_cast<double>(whole) * 10.0);
    const int n = fraction == 0 ? std::snprintf(buffer, sizeof buffer, "%lld", whole)
                                : std::snprintf(buffer, sizeof buffer, "%lld.%d", whole, fraction);
    out.append(buffer, static_cast<std::size_t>(n));
}

}  // namespace

int ValueCount(TColorModel model)
{
    switch (model) {
    case TColorModel::CMYK: return 4;
    case TColorModel::Gray: return 1;
    default: return 3;
    }
}

std::string_view ModelName(TColorModel model)
{
    return kModelNames[static_cast<int>(model)];
}

std::optional<TColorModel> ModelByName(std::string_view name)
{
    for (int i = 0; i < 5; ++i)
        if (EqualsIgnoringAsciiCase(name, kModelNames[i])) return static_cast<TColorModel>(i);
    return std::nullopt;
}

std::string_view KindName(TSwatchKind kind)
{
    return kKindNames[static_cast<int>(kind)];
}

std::optional<TSwatchKind> KindByName(std::string_view name)
{
    for (int i = 0; i < 3; ++i)
        if (EqualsIgnoringAsciiCase(name, kKindNames[i])) return static_cast<TSwatchKind>(i);
    return std::nullopt;
}

std::string SourceValuesText(const TColorSource& source)
{
    std::string out;
    char buffer[32];
    for (int i = 0; i < ValueCount(source.Model); ++i) {
        if (i > 0) out += ' ';
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, and it ignores the locale.
        const auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, source.Values[static_cast<std::size_t>(i)]);
        out.append(buffer, ec == std::errc() ? end : buffer);
    }
    return out;
}

std::optional<TColorSource> ParseSourceValues(TColorModel model, std::string_view text)
{
    TColorSource source;
    source.Model = model;
    const char* p = text.data();
    const char* const end = text.data() + text.size();
    const auto skipBlanks = [&] {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    };
    for (int i = 0; i < ValueCount(model); ++i) {
        skipBlanks();
        if (p < end && *p == '+') return std::nullopt;
        float v = 0;
        const auto [next, ec] = std::from_chars(p, end, v);
        // from_chars accepts "inf" and "nan", hence the separate test for finite values.
        if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
        // Numbers must be apart: "0.5-1" is not two values.
        if (next < end && *next != ' ' && *next != '\t' && *next != '\n' && *next != '\r') return std::nullopt;
        source.Values[static_cast<std::size_t>(i)] = v;
        p = next;
    }
    skipBlanks();
    // Anything left over means too many values: "0 0 0 1" is refused for RGB.
    if (p != end) return std::nullopt;
    return source;
}

// Values beyond those the model uses are not looked at.
bool IsSourceInRange(const TColorSource& source)
{
    const auto within = [&](int i, float low, float high) {
        const float v = source.Values[static_cast<std::size_t>(i)];
        return v >= low && v <= high;  // false for NaN too
    };
    switch (source.Model) {
    case TColorModel::RGB: return within(0, 0, 1) && within(1, 0, 1) && within(2, 0, 1);
    case TColorModel::HSB: return within(0, 0, 360) && within(1, 0, 1) && within(2, 0, 1);
    case TColorModel::CMYK: return within(0, 0, 1) && within(1, 0, 1) && within(2, 0, 1) && within(3, 0, 1);
    case TColorModel::Lab: return within(0, 0, 1) && within(1, -128, 128) && within(2, -128, 128);
    case TColorModel::Gray: return within(0, 0, 1);
    }
    return false;
}

std::optional<TColorSource> SourceFromText(std::string_view model, std::string_view values,
                                           std::optional<std::string_view> kind)
{
    const std::optional<TColorModel> found = ModelByName(model);
    if (!found) return std::nullopt;
    std::optional<TColorSource> source = ParseSourceValues(*found, values);
    // The range test needs Model, which ParseSourceValues has set; Kind plays no part in it and is
    // filled in afterwards.
    if (!source || !IsSourceInRange(*source)) return std::nullopt;
    if (kind) {
        const std::optional<TSwatchKind> k = KindByName(*kind);
        if (!k) return std::nullopt;
        source->Kind = *k;
    }
    return source;
}

std::string SourceDisplayText(const TColorSource& source, std::string_view minus)
{
    std::string out(ModelName(source.Model));
    const auto& v = source.Values;
    const auto put = [&](double x) {
        out += ' ';
        AppendDecimal(out, x, minus);
    };
    switch (source.Model) {
    case TColorModel::RGB:
        for (int i = 0; i < 3; ++i) put(v[static_cast<std::size_t>(i)] * 255.0);
        break;
    case TColorModel::HSB:
        put(v[0]);
        put(v[1] * 100.0);
        put(v[2] * 100.0);
        break;
    case TColorModel::CMYK:
        for (int i = 0; i < 4; ++i) put(v[static_cast<std::size_t>(i)] * 100.0);
        break;
    case TColorModel::Lab:
        put(v[0] * 100.0);
        put(v[1]);
        put(v[2]);
        break;
    // Stored as lightness but shown as ink: 0.2 becomes (1 - 0.2) x 100, "Gray 80".
    case TColorModel::Gray: put((1.0 - v[0]) * 100.0); break;
    }
    if (source.Kind != TSwatchKind::Normal) {
        out += ' ';
        out += KindName(source.Kind);
    }
    return out;
}

std::string SourceDisplayTextTypeset(const TColorSource& source)
{
    return SourceDisplayText(source, "\xE2\x88\x92");
}

// --- TColorSourceRef --------------------------------------------------------------------

TColorSourceRef::TColorSourceRef(const TColorSource& source) : FHandle(Pool().Acquire(source)) {}

TColorSourceRef::TColorSourceRef(const TColorSourceRef& other) noexcept : FHandle(other.FHandle)
{
    // The other reference keeps the slot alive while its count is raised.
    if (FHandle) Pool().AddRef(FHandle);
}

TColorSourceRef& TColorSourceRef::operator=(const TColorSourceRef& other) noexcept
{
    if (other.FHandle) Pool().AddRef(other.FHandle);
    Reset();
    FHandle = other.FHandle;
    return *this;
}

TColorSourceRef& TColorSourceRef::operator=(TColorSourceRef&& other) noexcept
{
    // Without this test a move onto itself would release its own form and end up empty.
    if (this != &other) {
        Reset();
        FHandle = other.FHandle;
        other.FHandle = 0;
    }
    return *this;
}

// Needs a nonzero handle, which Reset checks. The handle is cleared so that the destructor does
// not release it a second time.
void TColorSourceRef::Release() noexcept
{
    Pool().Release(FHandle);
    FHandle = 0;
}

const TColorSource* TColorSourceRef::Get() const
{
    // The pointer lasts as long as some reference holds the slot, since slots do not move.
    return FHandle ? &Pool().Value(FHandle) : nullptr;
}

bool operator==(const TColorSourceRef& a, const TColorSourceRef& b)
{
    if (a.FHandle == b.FHandle) return true;
    if (!a.FHandle || !b.FHandle) return false;
    // Acquire does not look for an equal form already in the pool, so different handles can hold
    // equal forms and the values must be compared.
    return *a.Get() == *b.Get();
}

TColorSourcePoolStats ColorSourcePoolStats()
{
    return Pool().Stats();
}

}  // namespace varnel
