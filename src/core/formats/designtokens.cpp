#include "formats/designtokens.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <variant>

#include "color/colortext.h"
#include "formats/codeidentifiers.h"
#include "text/ascii.h"

namespace varnel {

namespace {

using TJson = nlohmann::ordered_json;  // keeps the file's order of groups and tokens

// This program's entry under "$extensions", as the format asks vendors to name theirs.
constexpr std::string_view kExtensionKey = "io.github.varnel.palette";
// No palette needs deeper groups; deeper text is refused before it is parsed, so neither
// the parse nor the walk can run out of stack.
constexpr int kMaxDepth = 64;
// References followed before one is taken for a loop.
constexpr int kMaxReferenceHops = 16;

std::string LowerHex(TColor color)
{
    return "#" + AsciiLowerCopy(ColorToHex(color));
}

TJson ColorValue(TColor color)
{
    const auto channel = [](int value) { return value / 255.0; };
    return TJson{{"colorSpace", "srgb"},
                 {"components", {channel(GetRValue(color)), channel(GetGValue(color)), channel(GetBValue(color))}},
                 {"hex", LowerHex(color)}};
}

// How deep the brackets of the text go, outside strings.
int NestingDepth(std::string_view text)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

std::string NumberText(const TJson& value)
{
    if (value.is_string() && value.get<std::string>() == "none") return "none";
    if (!value.is_number()) return {};
    return std::to_string(value.get<double>());
}

// A colour space of the format as the CSS text that program reads, from its components.
std::string CssTextOf(std::string_view space, const TJson& components)
{
    if (!components.is_array() || components.size() != 3) return {};
    std::string parts[3];
    for (std::size_t i = 0; i < 3; ++i) {
        parts[i] = NumberText(components[i]);
        if (parts[i].empty()) return {};
    }
    const auto joined = [&](std::string_view function, std::string_view second, std::string_view third) {
        return std::string(function) + "(" + parts[0] + " " + parts[1] + std::string(second) + " " + parts[2] +
               std::string(third) + ")";
    };
    if (space == "hsl" || space == "hwb") return joined(space, "%", "%");
    if (space == "lab" || space == "lch" || space == "oklab" || space == "oklch") return joined(space, "", "");
    return "color(" + std::string(space) + " " + parts[0] + " " + parts[1] + " " + parts[2] + ")";
}

std::optional<TColor> ParsedColor(std::string_view text)
{
    const auto parsed = ParseColorText(text);
    if (!std::holds_alternative<TColor>(parsed)) return std::nullopt;
    return std::get<TColor>(parsed);
}

std::optional<TColor> ObjectColor(const TJson& value)
{
    const auto space = value.find("colorSpace");
    const auto components = value.find("components");
    if (space != value.end() && space->is_string() && space->get<std::string>() == "srgb" &&
        components != value.end() && components->is_array() && components->size() == 3 &&
        std::all_of(components->begin(), components->end(), [](const TJson& c) { return c.is_number(); })) {
        int channel[3];
        for (std::size_t i = 0; i < 3; ++i) {
            const double c = std::clamp((*components)[i].get<double>(), 0.0, 1.0);
            channel[i] = static_cast<int>(std::lround(c * 255));
        }
        return RGB(channel[0], channel[1], channel[2]);
    }
    // Another colour space: its hex fallback, which the format gives for readers like this
    // one, or else its components as CSS text.
    if (const auto hex = value.find("hex"); hex != value.end() && hex->is_string())
        if (const auto color = ParsedColor(hex->get<std::string>())) return color;
    if (space != value.end() && space->is_string() && components != value.end())
        return ParsedColor(CssTextOf(space->get<std::string>(), *components));
    return std::nullopt;
}

class TTokenReader {
public:
    explicit TTokenReader(const TJson& root) : FRoot(root) {}

    TPaletteFileRead Read()
    {
        Walk(FRoot, "", "", 0);
        TPaletteFileRead read;
        if (!FAnyToken) read.Status = TPaletteFileRead::TStatus::NotThisFormat;
        for (std::size_t index : FOrder) read.Groups.push_back(std::move(FGroups[index]));
        return read;
    }

private:
    void Walk(const TJson& group, const std::string& path, const std::string& inheritedType, int depth)
    {
        if (!group.is_object() || depth > kMaxDepth) return;
        std::string type = inheritedType;
        if (const auto own = group.find("$type"); own != group.end() && own->is_string())
            type = own->get<std::string>();
        for (const auto& [key, child] : group.items()) {
            if (key.empty() || key.front() == '$' || !child.is_object()) continue;
            if (child.contains("$value")) {
                Token(path, key, child, type);
            } else {
                Walk(child, path.empty() ? key : path + "." + key, type, depth + 1);
            }
        }
    }

    void Token(const std::string& path, const std::string& key, const TJson& token, const std::string& groupType)
    {
        std::string type = groupType;
        if (const auto own = token.find("$type"); own != token.end() && own->is_string())
            type = own->get<std::string>();
        if (!type.empty() && type != "color") return;
        const std::optional<TColor> color = ValueColor(token.at("$value"), 0);
        if (!color) return;
        FAnyToken = true;
        TColorItem item{.Name = key, .Color = *color};
        if (const auto ext = token.find("$extensions"); ext != token.end() && ext->is_object())
            if (const auto ours = ext->find(std::string(kExtensionKey)); ours != ext->end() && ours->is_object())
                if (const auto name = ours->find("name"); name != ours->end() && name->is_string())
                    item.Name = name->get<std::string>();
        GroupAt(path).Colors.push_back(std::move(item));
    }

    std::optional<TColor> ValueColor(const TJson& value, int hops)
    {
        if (value.is_object()) return ObjectColor(value);
        if (!value.is_string()) return std::nullopt;
        const std::string text = value.get<std::string>();
        if (text.size() > 2 && text.front() == '{' && text.back() == '}')
            return Referenced(text.substr(1, text.size() - 2), hops);
        return ParsedColor(text);
    }

    // "{brand.blue.500}": the token at that path, followed on where it refers on.
    std::optional<TColor> Referenced(std::string_view path, int hops)
    {
        if (hops >= kMaxReferenceHops) return std::nullopt;
        const TJson* at = &FRoot;
        while (!path.empty()) {
            const std::size_t dot = path.find('.');
            const std::string key(path.substr(0, dot));
            if (!at->is_object()) return std::nullopt;
            const auto next = at->find(key);
            if (next == at->end()) return std::nullopt;
            at = &*next;
            path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        }
        if (!at->is_object() || !at->contains("$value")) return std::nullopt;
        return ValueColor(at->at("$value"), hops + 1);
    }

    TSwatchGroup& GroupAt(const std::string& path)
    {
        auto [it, added] = FIndex.try_emplace(path, FGroups.size());
        if (added) {
            FGroups.push_back(TSwatchGroup{.Name = path, .Grouped = !path.empty(), .Colors = {}});
            // Tokens at the top, outside any group, come first, as other readers give them.
            if (path.empty())
                FOrder.insert(FOrder.begin(), it->second);
            else
                FOrder.push_back(it->second);
        }
        return FGroups[it->second];
    }

    const TJson& FRoot;
    std::vector<TSwatchGroup> FGroups;
    std::vector<std::size_t> FOrder;
    std::unordered_map<std::string, std::size_t> FIndex;
    bool FAnyToken = false;
};

}  // namespace

std::string WriteDesignTokens(const std::vector<TSwatchGroup>& groups)
{
    TJson root = TJson::object();
    TIdentifierSet groupKeys(TIdentifierStyle::TokenKey);
    for (const TSwatchGroup& group : groups) {
        TJson tokens = TJson::object();
        TIdentifierSet keys(TIdentifierStyle::TokenKey);
        for (const TColorItem& item : group.Colors) {
            const std::string key = keys.Take(item.Name, item.Color);
            TJson token{{"$type", "color"}, {"$value", ColorValue(item.Color)}};
            const std::string_view name = TrimAsciiSpace(item.Name);
            if (key != name && !name.empty()) {
                token["$description"] = std::string(name);
                token["$extensions"] = TJson{{std::string(kExtensionKey), TJson{{"name", std::string(name)}}}};
            }
            tokens[key] = std::move(token);
        }
        const std::string groupName = group.Name.empty() ? std::string("palette") : group.Name;
        root[groupKeys.Take(groupName, clBlack)] = std::move(tokens);
    }
    // Text that is not valid UTF-8 becomes U+FFFD rather than stopping the write.
    return root.dump(2, ' ', false, TJson::error_handler_t::replace) + "\n";
}

TPaletteFileRead ReadDesignTokens(std::string_view bytes)
{
    TPaletteFileRead notTokens;
    notTokens.Status = TPaletteFileRead::TStatus::NotThisFormat;
    if (NestingDepth(bytes) > kMaxDepth) return notTokens;
    const TJson root = TJson::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return notTokens;
    return TTokenReader(root).Read();
}

bool HasDesignTokensMark(std::string_view head)
{
    const std::string_view text = TrimAsciiSpace(head.substr(0, 3) == "\xEF\xBB\xBF" ? head.substr(3) : head);
    return !text.empty() && text.front() == '{' && text.find('\0') == std::string_view::npos &&
           text.find("\"$value\"") != std::string_view::npos;
}

}  // namespace varnel
