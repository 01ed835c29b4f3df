#pragma once

#include <string>
#include <vector>

#include "palette/palettexmlparallel.h"
#include "support/palettexmlrecorder.h"

namespace varnel::test {

// The palettes and colours a reader delivers, whichever way it delivers them: through the
// calls of one thread or planned and set from several. Two reads are the same document when
// their Lines() are equal.
class TPaletteDocumentRecorder : public TPaletteXmlParallelSink {
public:
    void BeginDocument(int) override {}
    void RootChildProgress(int, int) override {}
    void BeginPalette(std::optional<std::string_view> name, TColor color, int) override { Add(name, color, 0); }
    void AddColor(std::string_view name, TColor color, const TColorSource* source) override
    {
        FPalettes.back().Colors.push_back(TPaletteXmlRecorder::ColorLine(name, color, source));
    }
    void ColorProgress(int, int) override {}
    void EndPalette() override {}

    void PlanPalette(std::optional<std::string_view> name, TColor color, int colorCount) override
    {
        Add(name, color, colorCount);
    }
    // Each colour has a place of its own, so threads setting different colours never meet.
    void SetColor(int palette, int index, std::string_view name, TColor color, const TColorSource* source) override
    {
        std::string& line = FPalettes.at(static_cast<std::size_t>(palette)).Colors.at(static_cast<std::size_t>(index));
        line = line.empty() ? TPaletteXmlRecorder::ColorLine(name, color, source) : "set twice";
    }
    void EndPlan(bool complete) override
    {
        if (complete)
            ++Plans;
        else
            FPalettes.clear();
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const TPalette& palette : FPalettes) {
            lines.push_back(palette.Line);
            for (const std::string& color : palette.Colors) lines.push_back(color.empty() ? "never set" : color);
        }
        return lines;
    }

    int Plans = 0;  // plans completed: reads done by the parallel calls

private:
    struct TPalette {
        std::string Line;
        std::vector<std::string> Colors;
    };

    void Add(std::optional<std::string_view> name, TColor color, int slots)
    {
        TPalette& palette = FPalettes.emplace_back();
        palette.Line =
            "palette " + (name ? TPaletteXmlRecorder::Hex(*name) : std::string("(none)")) + " " + std::to_string(color);
        palette.Colors.resize(static_cast<std::size_t>(slots));
    }

    std::vector<TPalette> FPalettes;
};

}  // namespace varnel::test
