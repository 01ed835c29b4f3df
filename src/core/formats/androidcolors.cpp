#include "formats/androidcolors.h"

#include <pugixml.hpp>
#include <unordered_map>

#include "formats/codeidentifiers.h"
#include "text/ascii.h"

namespace varnel {

namespace {

// Text for an XML comment: "--" may not stand inside one, nor may it end in "-".
std::string CommentText(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        if (c == '-' && !out.empty() && out.back() == '-') out += ' ';
        out += c;
    }
    if (!out.empty() && out.back() == '-') out += ' ';
    return out;
}

int HexDigit(char c)
{
    if (IsAsciiDigit(c)) return c - '0';
    const char lower = AsciiLower(c);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// #RGB, #ARGB, #RRGGBB, #AARRGGBB: the forms Android takes, alpha first.
std::optional<TColor> AndroidColorValue(std::string_view text)
{
    text = TrimAsciiSpace(text);
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    for (char c : text)
        if (HexDigit(c) < 0) return std::nullopt;
    const auto pair = [&](std::size_t at) { return HexDigit(text[at]) * 16 + HexDigit(text[at + 1]); };
    const auto single = [&](std::size_t at) { return HexDigit(text[at]) * 17; };
    switch (text.size()) {
    case 3: return RGB(single(0), single(1), single(2));
    case 4: return RGB(single(1), single(2), single(3));
    case 6: return RGB(pair(0), pair(2), pair(4));
    case 8: return RGB(pair(2), pair(4), pair(6));
    default: return std::nullopt;
    }
}

bool IsColorElement(const pugi::xml_node& node)
{
    if (node.type() != pugi::node_element) return false;
    const std::string_view name = node.name();
    return name == "color" || (name == "item" && std::string_view(node.attribute("type").value()) == "color");
}

// The comment that follows a colour on its own line names it.
std::optional<std::string> NoteAfter(const pugi::xml_node& node)
{
    const pugi::xml_node next = node.next_sibling();
    if (next.type() == pugi::node_comment) return std::string(TrimAsciiSpace(next.value()));
    if (next.type() != pugi::node_pcdata || std::string_view(next.value()).find('\n') != std::string_view::npos)
        return std::nullopt;
    const pugi::xml_node after = next.next_sibling();
    if (after.type() != pugi::node_comment) return std::nullopt;
    return std::string(TrimAsciiSpace(after.value()));
}

}  // namespace

std::string WriteAndroidColors(const std::vector<TSwatchGroup>& groups)
{
    const TSwatchGroup none;
    const TSwatchGroup& group = groups.empty() ? none : groups.front();
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    if (!group.Name.empty()) out += "<!-- " + CommentText(group.Name) + " -->\n";
    out += "<resources>\n";
    // Resource names are made of [a-z0-9_] only, so they need no escaping.
    TIdentifierSet names(TIdentifierStyle::Snake);
    for (const TColorItem& item : group.Colors) {
        out +=
            "    <color name=\"" + names.Take(item.Name, item.Color) + "\">" + ColorToHtmlRGB(item.Color) + "</color>";
        if (NeedsNameNote(item.Name)) out += " <!-- " + CommentText(item.Name) + " -->";
        out += "\n";
    }
    out += "</resources>\n";
    return out;
}

TPaletteFileRead ReadAndroidColors(std::string_view bytes)
{
    TPaletteFileRead read;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(
        bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_ws_pcdata);
    const pugi::xml_node root = document.document_element();
    if (!root || std::string_view(root.name()) != "resources") {
        read.Status = TPaletteFileRead::TStatus::NotThisFormat;
        return read;
    }
    TSwatchGroup group;
    for (pugi::xml_node node = document.first_child(); node && node != root; node = node.next_sibling())
        if (node.type() == pugi::node_comment) group.Name = std::string(TrimAsciiSpace(node.value()));
    std::unordered_map<std::string, TColor> known;
    for (const pugi::xml_node& node : root.children()) {
        if (!IsColorElement(node)) continue;
        const std::string name = node.attribute("name").value();
        const std::string_view value = TrimAsciiSpace(node.child_value());
        std::optional<TColor> color = AndroidColorValue(value);
        if (!color && value.starts_with("@color/"))
            if (const auto it = known.find(std::string(value.substr(7))); it != known.end()) color = it->second;
        if (!color) continue;
        known[name] = *color;
        group.Colors.push_back(TColorItem{.Name = NoteAfter(node).value_or(name), .Color = *color});
    }
    if (group.Colors.empty() && parsed) {
        read.Status = TPaletteFileRead::TStatus::NotThisFormat;
        return read;
    }
    if (!parsed) read.Status = TPaletteFileRead::TStatus::Damaged;
    group.Grouped = !group.Name.empty();
    read.Groups.push_back(std::move(group));
    return read;
}

}  // namespace varnel
