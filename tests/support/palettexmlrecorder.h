#pragma once

#include <string>
#include <vector>

#include "palette/palettexml.h"

namespace varnel::test {

// Everything a reader hands its sink, in order, one line each, so that two readers can be
// compared whole: counts, progress, names (in hexadecimal), colours and source forms.
class TPaletteXmlRecorder : public TPaletteXmlSink {
public:
    std::vector<std::string> Lines;

    void BeginDocument(int rootChildren) override { Lines.push_back("document " + std::to_string(rootChildren)); }
    void RootChildProgress(int position, int count) override
    {
        Lines.push_back("child " + std::to_string(position) + "/" + std::to_string(count));
    }
    void BeginPalette(std::optional<std::string_view> name, TColor color, int colorCount) override
    {
        Lines.push_back("palette " + (name ? Hex(*name) : std::string("(none)")) + " " + std::to_string(color) + " " +
                        std::to_string(colorCount));
    }
    void AddColor(std::string_view name, TColor color, const TColorSource* source) override
    {
        Lines.push_back(ColorLine(name, color, source));
    }
    void ColorProgress(int done, int count) override
    {
        Lines.push_back("progress " + std::to_string(done) + "/" + std::to_string(count));
    }
    void EndPalette() override { Lines.push_back("end"); }

    static std::string ColorLine(std::string_view name, TColor color, const TColorSource* source)
    {
        std::string line = "colour " + Hex(name) + " " + std::to_string(color);
        // The shortest texts of two floats are equal only when the floats are.
        if (source)
            line.append(" source ")
                .append(ModelName(source->Model))
                .append(" ")
                .append(SourceValuesText(*source))
                .append(" ")
                .append(KindName(source->Kind));
        return line;
    }

    static std::string Hex(std::string_view bytes)
    {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string out = "'";
        for (const char ch : bytes) {
            out.push_back(kDigits[static_cast<unsigned char>(ch) >> 4]);
            out.push_back(kDigits[static_cast<unsigned char>(ch) & 0xF]);
        }
        return out + "'";
    }
};

}  // namespace varnel::test
