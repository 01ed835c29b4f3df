#include "color/colorfunction.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "color/colorspace.h"
#include "color/hue.h"
#include "color/predefinedspaces.h"
#include "text/ascii.h"

namespace varnel {

namespace {

enum class TKind { Number, Percent, Angle, None, Comma, Slash };

struct TToken {
    TKind Kind;
    double Value = 0;  // an angle in degrees
    std::size_t Position = 0;
};

using TFail = TColorTextError;

// Degrees per unit of the CSS angle units.
bool AngleUnit(std::string_view unit, double& degrees)
{
    // Units match in any case; degrees is left untouched when the unit is unknown.
    const std::string u = AsciiLowerCopy(unit);
    if (u == "deg")
        degrees = 1;
    else if (u == "grad")
        degrees = 0.9;
    else if (u == "rad")
        degrees = 180 / std::numbers::pi;
    else if (u == "turn")
        degrees = 360;
    else
        return false;
    return true;
}

// A CSS number: an optional sign, digits with an optional fraction (or a fraction alone),
// an optional exponent. Returns its length, 0 for none.
std::size_t NumberLength(std::string_view s, std::size_t i)
{
    const std::size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t digits = i;
    while (i < s.size() && IsAsciiDigit(s[i])) ++i;
    bool any = i > digits;
    // A point counts only with a digit after it, so "5." has length 1 and the point is left over
    // for the caller.
    if (i + 1 < s.size() && s[i] == '.' && IsAsciiDigit(s[i + 1])) {
        ++i;
        while (i < s.size() && IsAsciiDigit(s[i])) ++i;
        any = true;
    }
    if (!any) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // The exponent is scanned through j and taken only when a digit follows: "1e3" is one
        // number, while in "2em" the number ends after the 2 and "em" is read as a unit.
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsAsciiDigit(s[j])) {
            while (j < s.size() && IsAsciiDigit(s[j])) ++j;
            i = j;
        }
    }
    return i - start;
}

// The value of a CSS number as NumberLength found it. One beyond the range of a double is the
// largest double of its sign, so that it clamps as any large number does; one too small to
// tell from zero is zero.
double ReadNumber(std::string_view number)
{
    const bool negative = number.front() == '-';
    if (number.front() == '+' || negative) number.remove_prefix(1);
    double value = 0;
    const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (fault == std::errc::result_out_of_range) {
        const std::size_t e = number.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
        value = tiny ? 0 : std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}

// The values between the parentheses, up to and including ')'.
std::variant<std::vector<TToken>, TFail> Tokenize(std::string_view text, std::size_t i, std::size_t& end)
{
    std::vector<TToken> tokens;
    for (;;) {
        while (i < text.size() && IsCssSpace(text[i])) ++i;
        if (i >= text.size()) return TFail{TColorTextFault::ExpectedClose, text.size()};
        const char ch = text[i];
        if (ch == ')') {
            end = i + 1;
            return tokens;
        }
        if (ch == ',' || ch == '/') {
            tokens.push_back({ch == ',' ? TKind::Comma : TKind::Slash, 0, i});
            ++i;
            continue;
        }
        if (const std::size_t n = NumberLength(text, i); n > 0) {
            TToken t{TKind::Number, 0, i};
            t.Value = ReadNumber(text.substr(i, n));
            i += n;
            if (i < text.size() && text[i] == '%') {
                t.Kind = TKind::Percent;
                ++i;
            } else if (i < text.size() && IsAsciiLetter(text[i])) {
                const std::size_t unit = i;
                while (i < text.size() && IsAsciiLetter(text[i])) ++i;
                double degrees = 0;
                if (!AngleUnit(text.substr(unit, i - unit), degrees)) return TFail{TColorTextFault::BadUnit, unit};
                t.Kind = TKind::Angle;
                constexpr double kMax = std::numeric_limits<double>::max();
                t.Value = std::clamp(t.Value * degrees, -kMax, kMax);
            }
            tokens.push_back(t);
            continue;
        }
        if (IsAsciiLetter(ch)) {
            std::size_t j = i;
            while (j < text.size() && IsAsciiLetter(text[j])) ++j;
            if (AsciiLowerCopy(text.substr(i, j - i)) == "none") {
                tokens.push_back({TKind::None, 0, i});
                i = j;
                continue;
            }
        }
        return TFail{TColorTextFault::ExpectedValue, i};
    }
}

// What a value of each place of a function may be, and what 100% stands for.
enum class TSlot { Channel, Hue, Percentage, Number };

struct TFunction {
    std::string_view Name;
    bool CommaForm;  // has the legacy form with commas
    std::array<TSlot, 3> Slots;
    std::array<double, 3> Percent;  // the value of 100% in each place
};

// Names are in lower case because the name looked up is lowered first. A new row also needs a
// branch in ColorOf, whose last line takes any name left over as oklch. A hue's 0 for 100% is
// never used, since SlotValue refuses a percentage there.
constexpr TFunction kFunctions[] = {
    {"rgb", true, {TSlot::Channel, TSlot::Channel, TSlot::Channel}, {255, 255, 255}},
    {"rgba", true, {TSlot::Channel, TSlot::Channel, TSlot::Channel}, {255, 255, 255}},
    {"hsl", true, {TSlot::Hue, TSlot::Percentage, TSlot::Percentage}, {0, 100, 100}},
    {"hsla", true, {TSlot::Hue, TSlot::Percentage, TSlot::Percentage}, {0, 100, 100}},
    {"hwb", false, {TSlot::Hue, TSlot::Percentage, TSlot::Percentage}, {0, 100, 100}},
    {"lab", false, {TSlot::Number, TSlot::Number, TSlot::Number}, {100, 125, 125}},
    {"lch", false, {TSlot::Number, TSlot::Number, TSlot::Hue}, {100, 150, 0}},
    {"oklab", false, {TSlot::Number, TSlot::Number, TSlot::Number}, {1, 0.4, 0.4}},
    {"oklch", false, {TSlot::Number, TSlot::Number, TSlot::Hue}, {1, 0.4, 0}},
};

// The value of one token in a place: percentages scaled, 'none' as zero.
std::variant<double, TFail> SlotValue(const TFunction& f, int place, const TToken& t)
{
    const TSlot slot = f.Slots[static_cast<std::size_t>(place)];
    switch (t.Kind) {
    case TKind::None: return 0.0;
    // A plain number keeps its value in a percentage place too, so hsl(30 100 50) means the same
    // as hsl(30 100% 50%).
    case TKind::Number: return t.Value;
    case TKind::Percent:
        if (slot == TSlot::Hue) return TFail{TColorTextFault::BadUnit, t.Position};
        // 50% gives 127.5 for an rgb channel, 62.5 for the a of lab and 0.2 for the chroma of
        // oklch.
        return t.Value / 100 * f.Percent[static_cast<std::size_t>(place)];
    case TKind::Angle:
        if (slot != TSlot::Hue) return TFail{TColorTextFault::BadUnit, t.Position};
        return t.Value;
    default: return TFail{TColorTextFault::ExpectedValue, t.Position};
    }
}

// The values of the three places and the alpha.
using TValues = std::array<double, 4>;

// An alpha token: a number 0..1 or a percentage, clamped; 'none' is transparent.
double AlphaValue(const TToken& t)
{
    const double v = t.Kind == TKind::Percent ? t.Value / 100 : t.Kind == TKind::None ? 0 : t.Value;
    return std::clamp(v, 0.0, 1.0);
}

// Far beyond any colour in Lab's, LCh's and OKLab's a, b and chroma, and still finite when
// cubed on the way to XYZ: what a larger value is brought down to.
constexpr double kFarOutside = 1e6;

TColor ColorOf(const TFunction& f, TValues v)
{
    const std::string_view name = f.Name;
    for (std::size_t place = 0; place < 3; ++place) {
        if (f.Slots[place] == TSlot::Hue)
            v[place] = NormalizeHue(v[place]);
        else if (f.Slots[place] == TSlot::Number && place > 0)
            v[place] = std::clamp(v[place], -kFarOutside, kFarOutside);
    }
    if (name == "rgb" || name == "rgba")
        return ToColor(TColorRgb{std::clamp(v[0] / 255, 0.0, 1.0), std::clamp(v[1] / 255, 0.0, 1.0),
                                 std::clamp(v[2] / 255, 0.0, 1.0)});
    if (name == "hsl" || name == "hsla") return ToColor(TColorHsl{v[0], v[1], v[2]});
    if (name == "hwb") return ToColor(TColorHwb{v[0], v[1], v[2]});
    if (name == "lab") return ToColor(TColorLab{std::clamp(v[0], 0.0, 100.0), v[1], v[2]});
    if (name == "lch") return ToColor(TColorLch{std::clamp(v[0], 0.0, 100.0), v[1], v[2]});
    if (name == "oklab") return ToColor(TColorOklab{std::clamp(v[0], 0.0, 1.0), v[1], v[2]});
    return ToColor(TColorOklch{std::clamp(v[0], 0.0, 1.0), v[1], v[2]});
}

// The comma form: v, v, v[, alpha], no 'none'; rgb() takes all numbers or all percentages
// and hsl() percentages for saturation and lightness.
std::variant<TValues, TFail> CommaForm(const TFunction& f, const std::vector<TToken>& tokens, std::size_t close)
{
    std::vector<const TToken*> values;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TToken& t = tokens[i];
        const bool wantComma = i % 2 == 1;
        if (t.Kind == TKind::None) return TFail{TColorTextFault::NoneWithCommas, t.Position};
        if (t.Kind == TKind::Slash) return TFail{TColorTextFault::MixedSeparators, t.Position};
        if (wantComma != (t.Kind == TKind::Comma))
            return TFail{wantComma ? TColorTextFault::MixedSeparators : TColorTextFault::ExpectedValue, t.Position};
        if (!wantComma) values.push_back(&t);
    }
    if (!tokens.empty() && tokens.back().Kind == TKind::Comma) return TFail{TColorTextFault::ExpectedValue, close};
    if (values.size() < 3) return TFail{TColorTextFault::TooFewValues, close};
    if (values.size() > 4) return TFail{TColorTextFault::TooManyValues, values[4]->Position};
    TValues out{0, 0, 0, 1};
    for (int place = 0; place < 3; ++place) {
        const TToken& t = *values[static_cast<std::size_t>(place)];
        const TSlot slot = f.Slots[static_cast<std::size_t>(place)];
        if (slot == TSlot::Channel && t.Kind != values[0]->Kind) return TFail{TColorTextFault::MixedTypes, t.Position};
        if (slot == TSlot::Percentage && t.Kind == TKind::Number)
            return TFail{TColorTextFault::ExpectedPercent, t.Position};
        if (slot == TSlot::Percentage && t.Kind != TKind::Percent) return TFail{TColorTextFault::BadUnit, t.Position};
        auto v = SlotValue(f, place, t);
        if (auto* fail = std::get_if<TFail>(&v)) return *fail;
        out[static_cast<std::size_t>(place)] = std::get<double>(v);
    }
    if (values.size() == 4 && values[3]->Kind == TKind::Angle)
        return TFail{TColorTextFault::BadUnit, values[3]->Position};
    if (values.size() == 4) out[3] = AlphaValue(*values[3]);
    return out;
}

// The space form: v v v[ / alpha]; any place may be 'none'.
std::variant<TValues, TFail> SpaceForm(const TFunction& f, const std::vector<TToken>& tokens, std::size_t close)
{
    TValues out{0, 0, 0, 1};
    std::size_t i = 0;
    for (int place = 0; place < 3; ++place, ++i) {
        if (i >= tokens.size() || tokens[i].Kind == TKind::Slash)
            return TFail{TColorTextFault::TooFewValues, i < tokens.size() ? tokens[i].Position : close};
        auto v = SlotValue(f, place, tokens[i]);
        if (auto* fail = std::get_if<TFail>(&v)) return *fail;
        out[static_cast<std::size_t>(place)] = std::get<double>(v);
    }
    if (i == tokens.size()) return out;
    if (tokens[i].Kind != TKind::Slash) return TFail{TColorTextFault::TooManyValues, tokens[i].Position};
    if (++i >= tokens.size()) return TFail{TColorTextFault::ExpectedValue, close};
    if (tokens[i].Kind == TKind::Angle || tokens[i].Kind == TKind::Slash)
        return TFail{tokens[i].Kind == TKind::Angle ? TColorTextFault::BadUnit : TColorTextFault::ExpectedValue,
                     tokens[i].Position};
    if (i + 1 < tokens.size()) return TFail{TColorTextFault::TooManyValues, tokens[i + 1].Position};
    out[3] = AlphaValue(tokens[i]);
    return out;
}

// color(): the name of a predefined space, then three numbers or percentages (100% is 1)
// and an optional alpha, in the form with blanks only.
constexpr TFunction kColorFunction = {"color", false, {TSlot::Number, TSlot::Number, TSlot::Number}, {1, 1, 1}};

std::variant<TColorAlpha, TFail> ParsePredefined(std::string_view text, std::size_t open, std::size_t& end)
{
    std::size_t i = open + 1;
    while (i < text.size() && IsCssSpace(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && (IsAsciiLetter(text[i]) || IsAsciiDigit(text[i]) || text[i] == '-')) ++i;
    const auto space = FindPredefinedSpace(text.substr(start, i - start));
    if (!space) return TFail{TColorTextFault::UnknownColorSpace, start};

    auto tokenized = Tokenize(text, i, end);
    if (auto* fail = std::get_if<TFail>(&tokenized)) return *fail;
    const auto& tokens = std::get<std::vector<TToken>>(tokenized);
    for (const TToken& t : tokens)
        if (t.Kind == TKind::Comma) return TFail{TColorTextFault::MixedSeparators, t.Position};
    auto values = SpaceForm(kColorFunction, tokens, end - 1);
    if (auto* fail = std::get_if<TFail>(&values)) return *fail;
    const TValues& v = std::get<TValues>(values);
    // Kept finite through the transfer curves' powers.
    std::array<double, 3> channels{};
    for (std::size_t k = 0; k < 3; ++k) channels[k] = std::clamp(v[k], -kFarOutside, kFarOutside);
    // Inside sRGB the channels are taken as they are, not through OKLab and back, so that
    // color(srgb 1 0.5 0) is rgb(255 127.5 0) to the last bit and rounds as it does.
    const TColorXyz xyz = PredefinedToXyz(*space, channels);
    TColorRgb direct = ToGamma(XyzToLinear(xyz));
    if (*space == TPredefinedSpace::Srgb) direct = {channels[0], channels[1], channels[2]};
    if (*space == TPredefinedSpace::SrgbLinear) direct = ToGamma(TLinearRgb{channels[0], channels[1], channels[2]});
    return TColorAlpha{InSrgbGamut(direct) ? ToColor(direct) : ToColor(xyz), v[3]};
}

}  // namespace

std::variant<TColorAlpha, TColorTextError> ParseColorFunction(std::string_view text, std::size_t start,
                                                              std::size_t open, std::size_t& end)
{
    const std::string name = AsciiLowerCopy(text.substr(start, open - start));
    if (name == "color") return ParsePredefined(text, open, end);
    const TFunction* f = nullptr;
    for (const TFunction& candidate : kFunctions)
        if (candidate.Name == name) f = &candidate;
    if (!f) return TFail{TColorTextFault::UnknownFunction, start};

    auto tokenized = Tokenize(text, open + 1, end);
    if (auto* fail = std::get_if<TFail>(&tokenized)) return *fail;
    const auto& tokens = std::get<std::vector<TToken>>(tokenized);
    const std::size_t close = end - 1;

    const auto comma =
        std::find_if(tokens.begin(), tokens.end(), [](const TToken& t) { return t.Kind == TKind::Comma; });
    if (comma != tokens.end() && !f->CommaForm) return TFail{TColorTextFault::MixedSeparators, comma->Position};
    auto values = comma != tokens.end() ? CommaForm(*f, tokens, close) : SpaceForm(*f, tokens, close);
    if (auto* fail = std::get_if<TFail>(&values)) return *fail;
    const TValues& v = std::get<TValues>(values);
    return TColorAlpha{ColorOf(*f, v), v[3]};
}

}  // namespace varnel
