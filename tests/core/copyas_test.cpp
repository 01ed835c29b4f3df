// Copy as: the selected colours through a template, and the clipboard option naming any
// template.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/copyas.h"
#include "color/copytemplate.h"
#include "support/appfixture.h"

namespace varnel::test {
namespace {

// Three different channel values, so a template that mixes up red, green and blue cannot pass.
constexpr TColor kOrange = RGB(255, 128, 0);

class CopyAsTest : public TAppFixture {
protected:
    // Finds a choice by its caption, so the tests do not depend on the order of the templates. A
    // caption that is not there records a failure and gives the length of the list, an index for
    // which CopyAs does nothing.
    std::size_t IndexOf(const std::string& caption)
    {
        const auto choices = Form->CopyAsChoices();
        const auto it =
            std::find_if(choices.begin(), choices.end(), [&](const auto& c) { return c.Caption == caption; });
        EXPECT_NE(it, choices.end()) << caption;
        return static_cast<std::size_t>(it - choices.begin());
    }
};

// colorjs.io gives sRGB red in Display P3 as 0.917488 0.200287 0.138561.
TEST_F(CopyAsTest, OffersDisplayP3)
{
    Form->AddColorItem("Red", clRed, false);
    Select({0});
    Platform.Clipboard.clear();
    Form->CopyAs(IndexOf("CSS color(display-p3)"));
    EXPECT_EQ(Platform.Clipboard, (std::vector<std::string>{"color(display-p3 0.91749 0.20029 0.13856)"}));
}

TEST_F(CopyAsTest, CopiesEverySelectedColourOnALineOfItsOwn)
{
    Form->AddColorItem("Red", clRed, false);
    Form->AddColorItem("Green", RGB(0, 128, 0), false);
    Form->AddColorItem("Sky Blue", RGB(0, 0, 255), false);
    Select({0, 2});
    Platform.Clipboard.clear();
    Form->CopyAs(IndexOf("Qt"));
    Form->CopyAs(IndexOf("CSS oklch()"));
    Form->CopyAs(IndexOf("SCSS variable"));
    EXPECT_EQ(Platform.Clipboard, (std::vector<std::string>{
                                      "QColor(255, 0, 0)\nQColor(0, 0, 255)",
                                      "oklch(62.8% 0.25768 29.23)\noklch(45.2% 0.31321 264.05)",
                                      "$red: #ff0000;\n$sky-blue: #0000ff;",
                                  }));
}

// The selected colours as a whole file of a format for code, named after their page, the
// Korean name kept in its note; nothing without a selection.
TEST_F(CopyAsTest, CopiesTheSelectedColoursAsAFileForCode)
{
    Form->AddColorItem("Red", clRed, false);
    Form->AddColorItem("Green", RGB(0, 128, 0), false);
    Form->AddColorItem("하늘색", RGB(0x87, 0xCE, 0xEB), false);
    const std::vector<std::string> files = Form->CopyAsFileChoices();
    const auto at = [&](const char* caption) {
        const auto it = std::find(files.begin(), files.end(), caption);
        EXPECT_NE(it, files.end()) << caption;
        return static_cast<std::size_t>(it - files.begin());
    };
    Platform.Clipboard.clear();
    Form->CopyAsFile(at("Sass Variables (.SCSS)"));
    EXPECT_TRUE(Platform.Clipboard.empty());
    Select({0, 2});
    Form->CopyAsFile(at("Sass Variables (.SCSS)"));
    Form->CopyAsFile(at("Android Color Resources (.XML)"));
    Form->CopyAsFile(files.size());
    ASSERT_EQ(Platform.Clipboard.size(), 2u);
    const std::string page = Active().Caption();
    EXPECT_EQ(Platform.Clipboard[0], "// " + page + "\n$red: #FF0000;\n$color-87ceeb: #87CEEB; // 하늘색\n");
    EXPECT_NE(Platform.Clipboard[1].find("<color name=\"red\">#FF0000</color>"), std::string::npos);
    for (const char* caption : {"CSS Custom Properties (.CSS)", "LESS Variables (.LESS)", "Tailwind CSS Theme (.CSS)",
                                "Design Tokens (.JSON)"})
        at(caption);
}

TEST_F(CopyAsTest, ChoicesAreTheBuiltinsThenTheUsersWithAPreviewOfTheFirstSelected)
{
    Form->Settings().CopyTemplates = {{"Mine", "[{r};{g};{b}]"}, {"Broken", "{r} {nope}"}};
    Form->AddColorItem("", kOrange, false);
    auto choices = Form->CopyAsChoices();
    // The two extra choices are the user's own, and the broken one is listed as well.
    ASSERT_EQ(choices.size(), BuiltinTemplates().size() + 2);
    EXPECT_EQ(choices[0].Caption, "HTML");
    for (const auto& c : choices) EXPECT_EQ(c.Preview, "") << c.Caption;  // nothing selected

    Select({0});
    // Asked for again because the earlier list was made with nothing selected and its previews are
    // empty.
    choices = Form->CopyAsChoices();
    EXPECT_EQ(choices[0].Preview, "#FF8000");
    EXPECT_EQ(choices[choices.size() - 2].Caption, "Mine");
    EXPECT_EQ(choices[choices.size() - 2].Preview, "[255;128;0]");
    EXPECT_EQ(choices.back().Preview, "");

    // A template that does not parse copies nothing rather than something half made;
    // an index past the list and an empty selection do nothing either.
    Platform.Clipboard.clear();
    // The last index is the broken template, and the next call goes one past the end.
    Form->CopyAs(choices.size() - 1);
    Form->CopyAs(choices.size());
    Select({});
    Form->CopyAs(0);
    EXPECT_TRUE(Platform.Clipboard.empty());
}

TEST_F(CopyAsTest, TheClipboardOptionMayNameAnyTemplate)
{
    Form->Settings().CopyTemplates = {{"Mine", "[{r};{g};{b}]"}};
    // An empty Copied list means that nothing may reach the clipboard. A name that matches no
    // template, or an empty one, must not fall back to another form.
    const struct {
        int Option;
        const char* Name;
        std::vector<std::string> Copied;
    } cases[] = {
        {1, "Mine", {"#FF8000"}},  // the old values ignore the name
        {3, "", {"(255,128,0)"}},
        {kClipboardNamedTemplate, "CSS rgb()", {"rgb(255 128 0)"}},
        {kClipboardNamedTemplate, "Mine", {"[255;128;0]"}},
        {kClipboardNamedTemplate, "Removed since", {}},
        {kClipboardNamedTemplate, "", {}},
    };
    for (const auto& c : cases) {
        Form->Settings().OptionClipboard = c.Option;
        Form->Settings().OptionClipboardTemplate = c.Name;
        Platform.Clipboard.clear();
        // With true as the last argument, adding the colour also copies it by the option set just
        // above.
        Form->AddColorItem("", kOrange, true);
        EXPECT_EQ(Platform.Clipboard, c.Copied) << c.Option << " " << c.Name;
    }
}

// Copy reaches the desktop as well as our own Paste: each selected colour in the clipboard
// option's form, the HTML form where the option copies nothing, colour data for one colour.
TEST_F(CopyAsTest, CopyPutsTheSelectionOnTheDesktopClipboard)
{
    Form->Settings().CopyTemplates = {{"Mine", "[{r};{g};{b}]"}};
    const struct {
        int Option;
        const char* Name;
        std::vector<int> Selected;
        std::string Text;
        std::vector<TColor> ColorData;
    } cases[] = {
        {1, "", {0}, "#FF8000", {kOrange}},
        {3, "", {0, 2}, "(255,128,0)\n(0,0,255)", {}},
        {0, "", {0, 1}, "#FF8000\n#FF0000", {}},
        {0, "", {2}, "#0000FF", {RGB(0, 0, 255)}},
        {kClipboardNamedTemplate, "Mine", {1, 2}, "[255;0;0]\n[0;0;255]", {}},
        {kClipboardNamedTemplate, "Removed since", {1}, "#FF0000", {clRed}},
    };
    Form->AddColorItem("", kOrange, false);
    Form->AddColorItem("", clRed, false);
    Form->AddColorItem("", RGB(0, 0, 255), false);
    for (const auto& c : cases) {
        Form->Settings().OptionClipboard = c.Option;
        Form->Settings().OptionClipboardTemplate = c.Name;
        Select({});
        for (int i : c.Selected) Form->ActivePage()->SetSelected(i, true);
        Platform.Clipboard.clear();
        Platform.ClipboardColorData.clear();
        Form->Execute(TCommandId::acEditCopy);
        EXPECT_EQ(Platform.Clipboard, std::vector<std::string>{c.Text}) << c.Option << " " << c.Name;
        EXPECT_EQ(Platform.ClipboardColorData, c.ColorData) << c.Text;
    }

    // Our own Paste still pastes the recorded colours, names and all.
    Form->Settings().OptionClipboard = 1;
    Select({0, 1});
    Form->Execute(TCommandId::acEditCopy);
    Form->Execute(TCommandId::acEditPaste);
    ASSERT_EQ(Form->ActivePage()->Count(), 5);
    int reds = 0;
    for (int i = 0; i < 5; ++i) reds += Form->ActivePage()->Item(i).Color == clRed;
    EXPECT_EQ(reds, 2);

    // With nothing selected the clipboard is left alone.
    Select({});
    Platform.Clipboard.clear();
    Form->Execute(TCommandId::acEditCopy);
    EXPECT_TRUE(Platform.Clipboard.empty());
}

}  // namespace
}  // namespace varnel::test
