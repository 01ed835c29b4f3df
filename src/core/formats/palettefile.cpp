#include "formats/palettefile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "color/colorspace.h"
#include "formats/colorspaces.h"
#include "text/xmltext.h"

namespace varnel {

namespace {

int Channel(double v)
{
    if (!(v == v)) return 0;  // NaN
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

double Unit(float v)
{
    return v == v ? std::clamp(static_cast<double>(v), 0.0, 1.0) : 0.0;
}

bool IsPlainChannel(float v, int c)
{
    return v == static_cast<float>(c) / 255.0f || v == static_cast<float>(c / 255.0);
}

}  // namespace

TColor SourceColor(const TColorSource& source)
{
    const auto& v = source.Values;
    switch (source.Model) {
    case TColorModel::RGB: return RGB(Channel(v[0]), Channel(v[1]), Channel(v[2]));
    case TColorModel::CMYK: {
        const double k = 1.0 - Unit(v[3]);
        return RGB(Channel((1.0 - Unit(v[0])) * k), Channel((1.0 - Unit(v[1])) * k), Channel((1.0 - Unit(v[2])) * k));
    }
    case TColorModel::Lab: return LabToColor(v[0] * 100.0, v[1], v[2]);
    case TColorModel::Gray: {
        const int g = Channel(v[0]);
        return RGB(g, g, g);
    }
    case TColorModel::HSB: {
        const double hue = v[0] == v[0] ? std::fmod(std::fmod(static_cast<double>(v[0]), 360.0) + 360.0, 360.0) : 0.0;
        return ToColor(TColorHsv{hue, Unit(v[1]) * 100.0, Unit(v[2]) * 100.0});
    }
    }
    return clBlack;
}

TColorItem SourceItem(std::string name, const TColorSource& source)
{
    TColorItem item;
    item.Name = std::move(name);
    item.Color = SourceColor(source);
    const bool plain = source.Model == TColorModel::RGB && source.Kind == TSwatchKind::Normal &&
                       IsPlainChannel(source.Values[0], GetRValue(item.Color)) &&
                       IsPlainChannel(source.Values[1], GetGValue(item.Color)) &&
                       IsPlainChannel(source.Values[2], GetBValue(item.Color));
    if (!plain && IsSourceInRange(source)) item.Source = TColorSourceRef(source);
    return item;
}

std::string FloatText(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool ParseScaledFloat(std::string_view text, double scale, float& value)
{
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = static_cast<float>(number / scale);
    return std::isfinite(number) && std::isfinite(value);
}

std::string ScaledFloatText(float value, double scale)
{
    const double scaled = static_cast<double>(value) * scale;
    std::string text = FloatText(static_cast<float>(scaled));
    float back = 0;
    if (ParseScaledFloat(text, scale, back) && back == value) return text;
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, scaled);
    return std::string(buffer, result.ptr);
}

bool ParseFloat(std::string_view text, float& value)
{
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

void AppendXmlEscaped(std::string& out, std::string_view text)
{
    const std::string valid = IsXmlText(text) ? std::string() : ToXmlText(text);
    if (!valid.empty()) text = valid;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default: out += c;
        }
    }
}

void AppendAttribute(std::string& out, std::string_view name, std::string_view value)
{
    out += ' ';
    out += name;
    out += "=\"";
    AppendXmlEscaped(out, value);
    out += '"';
}

}  // namespace varnel
