// The options dialog's list of copy templates: what is refused and why, the edits, and the
// clipboard option naming a template.
#include <gtest/gtest.h>

#include "app/copyas.h"
#include "app/optiondialogstate.h"
#include "settings/settingsvalues.h"

namespace varnel {
namespace {

TEST(TemplateList, RefusesWhatCannotBeStoredOrRenderedAndSaysWhy)
{
    const TMessages m = EnglishMessages();
    const std::vector<TNamedTemplate> user = {{"Mine", "{r}"}, {"Other", "{g}"}};
    struct TCase {
        TNamedTemplate T;
        int Editing;
        std::optional<std::string> Want;
    };
    const TCase cases[] = {
        {{"Tailwind", "'{name:kebab}': '#{hex}',"}, -1, std::nullopt},
        {{"Mine", "{b}"}, 0, std::nullopt},  // editing keeps its own name
        {{"Mine", "{b}"}, 1, m.msgTemplateNameTaken},
        {{"Mine", "{b}"}, -1, m.msgTemplateNameTaken},
        {{"Qt", "{b}"}, -1, m.msgTemplateNameTaken},  // a built-in's name
        {{"  ", "{b}"}, -1, m.msgTemplateNoName},
        {{"Two", "{r}\n{g}"}, -1, m.msgTemplateLineBreak},
        {{"Bad", "rgb({r} {q} {b})"}, -1, "Unknown field {q} at character 9"},
        // Characters are counted, not bytes: the Korean word before is two characters.
        {{"Bad", "\xEC\x83\x89\xEC\x83\x81 {hue}"}, -1, "Unknown field {hue} at character 4"},
        {{"Bad", "{r:kebab}"}, -1, "The field {r:kebab} does not take this form (character 3)"},
        {{"Bad", "{r} }"}, -1, "Unmatched brace at character 5 (write {{ or }} for one brace)"},
        {{"Bad", "{%d}"}, -1, "Unknown field {%d} at character 1"},
    };
    for (const TCase& c : cases) EXPECT_EQ(TemplateProblem(c.T, user, c.Editing, m), c.Want) << c.T.Text;
}

TEST(TemplateList, EditsKeepTheClipboardOptionTrue)
{
    TSettingsValues settings;
    settings.CopyTemplates = {{"Mine", "[{r}]"}, {"Other", "{g}"}};
    settings.OptionClipboard = kClipboardNamedTemplate;
    settings.OptionClipboardTemplate = "Mine";
    TOptionDialogState state = FillOptionDialog(settings);
    EXPECT_EQ(state.ClipboardCopy, kClipboardNamedTemplate);
    EXPECT_EQ(state.ClipboardTemplate, "Mine");
    EXPECT_EQ(state.Templates, settings.CopyTemplates);

    // Renaming the chosen template follows it; removing another leaves it.
    ReplaceTemplate(state, 0, {"Brackets", "[{r}]"});
    RemoveTemplate(state, 1);
    AddTemplate(state, {"New", "{b}"});
    WriteOptionDialog(state, settings);
    EXPECT_EQ(settings.CopyTemplates, (std::vector<TNamedTemplate>{{"Brackets", "[{r}]"}, {"New", "{b}"}}));
    EXPECT_EQ(settings.OptionClipboard, kClipboardNamedTemplate);
    EXPECT_EQ(settings.OptionClipboardTemplate, "Brackets");

    // Removing the chosen one leaves nothing to copy through: the option becomes none.
    RemoveTemplate(state, 0);
    EXPECT_EQ(state.ClipboardCopy, 0);
    WriteOptionDialog(state, settings);
    EXPECT_EQ(settings.OptionClipboard, 0);

    // A built-in may be named as well; a name that is no template changes nothing.
    state.ClipboardCopy = kClipboardNamedTemplate;
    state.ClipboardTemplate = "CSS hsl()";
    WriteOptionDialog(state, settings);
    EXPECT_EQ(settings.OptionClipboard, kClipboardNamedTemplate);
    EXPECT_EQ(settings.OptionClipboardTemplate, "CSS hsl()");
    state.ClipboardTemplate = "Gone";
    state.ClipboardCopy = kClipboardNamedTemplate;
    WriteOptionDialog(state, settings);
    EXPECT_EQ(settings.OptionClipboardTemplate, "CSS hsl()");
}

}  // namespace
}  // namespace varnel
