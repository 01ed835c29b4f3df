#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnel {

// The colour models a swatch file can give a colour in.
enum class TColorModel : std::uint8_t { RGB, HSB, CMYK, Lab, Gray };

// The colour type of a swatch-exchange entry, by its stored number.
enum class TSwatchKind : std::uint8_t { Global = 0, Spot = 1, Normal = 2 };

// A colour as its source file wrote it, beside the plain colour every view works with.
// Values keep the precision of the file (swatch-exchange files hold 32-bit floats; the
// 16-bit components of a Photoshop swatch file fit a float exactly), in these units:
//   RGB   red, green, blue           0..1
//   HSB   hue in degrees 0..360, saturation and brightness 0..1
//   CMYK  cyan, magenta, yellow, black as ink amounts 0..1 (1 is full ink)
//   Lab   L as a fraction 0..1 of 100, a and b as they are (about -128..127)
//   Gray  0..1, 0 black and 1 white
struct TColorSource {
    TColorModel Model = TColorModel::RGB;
    TSwatchKind Kind = TSwatchKind::Normal;
    std::array<float, 4> Values{};

    bool operator==(const TColorSource&) const = default;
};

// How many of Values a model uses: 3, 4 for CMYK, 1 for Gray.
int ValueCount(TColorModel model);

// The names the palette file and the command line use: "RGB", "HSB", "CMYK", "Lab", "Gray"
// and "global", "spot", "normal". Reading them ignores letter case.
std::string_view ModelName(TColorModel model);
std::optional<TColorModel> ModelByName(std::string_view name);
std::string_view KindName(TSwatchKind kind);
std::optional<TSwatchKind> KindByName(std::string_view name);

// The values as text, separated by blanks, each the shortest form that reads back as the
// same float ("0.05 0.96 0.8 0.22").
std::string SourceValuesText(const TColorSource& source);
// Reads what SourceValuesText writes: exactly ValueCount(model) finite numbers.
std::optional<TColorSource> ParseSourceValues(TColorModel model, std::string_view text);

// Whether every value the model uses lies in its range above, with Lab a and b within
// -128..128 (what the swatch formats define): the forms the swatch readers keep and the
// palette file reads back, so that whatever the program holds survives a save.
bool IsSourceInRange(const TColorSource& source);

// A source form from the palette file's attributes of a colour: the model's name, the values
// as SourceValuesText writes them and the type's name (absent for a normal colour). None when
// any of them is not one the file can hold (an unknown name, a wrong count of values,
// a value that is no number or out of range), so that such a colour keeps only its Color.
std::optional<TColorSource> SourceFromText(std::string_view model, std::string_view values,
                                           std::optional<std::string_view> kind);

// The form people read, in the units of the model's usual editors: "CMYK 5 96 80 22",
// "Lab 73.4 -1.7 0.4", "Gray 80" (the black ink, as Photoshop shows it), "HSB 120 100 50",
// "RGB 255 128 0"; a spot or global colour ends in " spot" or " global". At most one
// decimal. `minus` is written before negative numbers.
std::string SourceDisplayText(const TColorSource& source, std::string_view minus = "-");
// The same with the typographic minus sign U+2212, for the views.
std::string SourceDisplayTextTypeset(const TColorSource& source);

// A shared reference to a source form, four bytes in a colour item. Source forms are
// rare beside plain colours, so they live out of line in one pool and an item without one
// costs no more than before; copies of an item share the form, which is immutable.
class TColorSourceRef {
public:
    TColorSourceRef() = default;
    explicit TColorSourceRef(const TColorSource& source);
    TColorSourceRef(const TColorSourceRef& other) noexcept;
    TColorSourceRef(TColorSourceRef&& other) noexcept : FHandle(other.FHandle) { other.FHandle = 0; }
    TColorSourceRef& operator=(const TColorSourceRef& other) noexcept;
    TColorSourceRef& operator=(TColorSourceRef&& other) noexcept;
    ~TColorSourceRef()
    {
        // Most items have no form: a million of them are freed without a call each.
        if (FHandle) Reset();
    }

    explicit operator bool() const { return FHandle != 0; }
    // The source form, or null when there is none.
    const TColorSource* Get() const;
    const TColorSource& operator*() const { return *Get(); }
    const TColorSource* operator->() const { return Get(); }
    // Inline: every item's destructor comes here, and most items have no source form.
    void Reset() noexcept
    {
        if (FHandle) Release();
    }

    // Equal when both have no form or both hold equal forms.
    friend bool operator==(const TColorSourceRef& a, const TColorSourceRef& b);

private:
    void Release() noexcept;

    std::uint32_t FHandle = 0;  // 0: none; else the pool slot + 1
};

// The pool's figures, for the benchmarks.
struct TColorSourcePoolStats {
    std::size_t Live = 0;   // forms referred to now
    std::size_t Slots = 0;  // slots made so far (free ones are reused)
    std::size_t Bytes = 0;  // memory held by the slots
};
TColorSourcePoolStats ColorSourcePoolStats();

}  // namespace varnel
