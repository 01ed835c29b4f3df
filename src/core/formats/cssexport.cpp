#include "formats/cssexport.h"

#include <unordered_map>
#include <unordered_set>

namespace varnel {

std::string CssPropertyName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    bool dash = false;
    for (char ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0x80 || c == '_';
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
            dash = false;
        } else if (keep) {
            out += ch;
            dash = false;
        } else if (!dash && !out.empty()) {
            out += '-';
            dash = true;
        }
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out.empty() ? std::string("color") : out;
}

std::string WriteCssStylesheet(std::string_view paletteName, const std::vector<TColorItem>& colors)
{
    std::string out = "/* ";
    // "*/" inside the name would end the comment early.
    for (std::size_t i = 0; i < paletteName.size(); ++i) {
        if (paletteName[i] == '*' && i + 1 < paletteName.size() && paletteName[i + 1] == '/') {
            out += "* ";
            continue;
        }
        out += (paletteName[i] == '\n' || paletteName[i] == '\r') ? ' ' : paletteName[i];
    }
    out += " */\n:root {\n";
    std::unordered_set<std::string> used;
    used.reserve(colors.size() * 2);
    // The suffix to try next for each base name: the ones below it are taken already, so
    // each base's count only goes up and many copies of one name stay linear.
    std::unordered_map<std::string, int> nextSuffix;
    for (const TColorItem& c : colors) {
        std::string name = CssPropertyName(c.Name);
        if (!used.insert(name).second) {
            auto& [base, n] = *nextSuffix.try_emplace(name, 2).first;
            do {
                name = base + "-" + std::to_string(n++);
            } while (!used.insert(name).second);
        }
        out += "  --" + name + ": " + ColorToHtmlRGB(c.Color) + ";\n";
    }
    out += "}\n";
    return out;
}

}  // namespace varnel
