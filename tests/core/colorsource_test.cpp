// The form a colour came in: its text forms, how items share it, and which edits keep it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editfixture.h"
#include "palette/colorsource.h"

namespace varnel::test {
namespace {

// Fills Values from the front, so Gray passes one number, Lab three and CMYK four, and the places
// left over keep what a default TColorSource holds. The index is not checked, so a list must not
// be longer than Values.
TColorSource Source(TColorModel model, std::initializer_list<float> values, TSwatchKind kind = TSwatchKind::Normal)
{
    TColorSource s;
    s.Model = model;
    s.Kind = kind;
    std::size_t i = 0;
    for (float v : values) s.Values[i++] = v;
    return s;
}

TEST(ColorSourceText, ShowsEachModelInTheUnitsItsEditorsUse)
{
    struct TCase {
        TColorSource Source;
        const char* Display;
        const char* Values;
    };
    // Display text scales fractions to editor units, while values text keeps the stored numbers.
    // CMYK 0.05 shows as 5, Lab lightness 0.734 as 73.4 with a and b unscaled, HSB hue stays in
    // degrees, and RGB 0.3 shows as 0.3 * 255 = 76.5. The last row pins two rules: -0.01 shows as
    // a plain 0 with no minus sign, yet its values text still says -0.01. The kind is added only
    // to the display text, and a Normal kind adds no word.
    const TCase cases[] = {
        {Source(TColorModel::CMYK, {0.05f, 0.96f, 0.8f, 0.22f}), "CMYK 5 96 80 22", "0.05 0.96 0.8 0.22"},
        {Source(TColorModel::Lab, {0.734f, -1.7f, 0.4f}), "Lab 73.4 -1.7 0.4", "0.734 -1.7 0.4"},
        {Source(TColorModel::Gray, {0.2f}), "Gray 80", "0.2"},  // 20 % white is 80 % black ink
        {Source(TColorModel::HSB, {120.0f, 1.0f, 0.5f}), "HSB 120 100 50", "120 1 0.5"},
        {Source(TColorModel::RGB, {1.0f, 0.3f, 0.0f}), "RGB 255 76.5 0", "1 0.3 0"},
        {Source(TColorModel::CMYK, {0, 1, 1, 0}, TSwatchKind::Spot), "CMYK 0 100 100 0 spot", "0 1 1 0"},
        {Source(TColorModel::Lab, {0.5f, -0.01f, 0}, TSwatchKind::Global), "Lab 50 0 0 global", "0.5 -0.01 0"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(SourceDisplayText(c.Source), c.Display);
        EXPECT_EQ(SourceValuesText(c.Source), c.Values);
        // Compares the whole array, so the parser must also leave the places after the model's
        // last value as a default source has them.
        EXPECT_EQ(ParseSourceValues(c.Source.Model, c.Values)->Values, c.Source.Values);
    }
    // The typeset form differs from the plain one in its minus, which is U+2212 instead of the
    // ASCII hyphen.
    EXPECT_EQ(SourceDisplayTextTypeset(Source(TColorModel::Lab, {0.734f, -1.7f, 0.4f})), "Lab 73.4 \u22121.7 0.4");
}

TEST(ColorSourceText, ValuesReadBackBitForBitAndRefuseWhatIsNotThem)
{
    // Floats of every size, shortest text each, read back to the same bits.
    const TColorSource odd = Source(TColorModel::CMYK, {1.0f / 3.0f, 1e-7f, 0.999999f, 65535.0f / 65536.0f});
    EXPECT_EQ(ParseSourceValues(TColorModel::CMYK, SourceValuesText(odd))->Values, odd.Values);
    // Blanks and tabs around the numbers are accepted; the refusals below concern the numbers
    // themselves.
    EXPECT_TRUE(ParseSourceValues(TColorModel::Gray, " 0.5\t"));
    // Lab needs exactly three finite numbers with blanks between them. That rules out two or four
    // values, a sign standing in for a separator, nan and inf, 1e999 because it overflows, a
    // leading plus, and a decimal comma.
    for (const char* bad : {"", "0.5 0.5", "0.5-1 0 0", "nan 0 0", "inf 0 0", "1e999 0 0", "0 0", "0 0 0 0", "+1 0 0",
                            "0,5 0 0", "0 0 x"})
        EXPECT_FALSE(ParseSourceValues(TColorModel::Lab, bad)) << bad;
    EXPECT_EQ(ModelByName("cmyk"), TColorModel::CMYK);
    EXPECT_EQ(KindByName("SPOT"), TSwatchKind::Spot);
    EXPECT_FALSE(ModelByName("XYZ"));
}

TEST(ColorSourceRef, CopiesShareTheFormAndTheLastOneFreesIt)
{
    // The pool outlives a single test, so the counts are compared with this starting figure and
    // not with zero.
    const std::size_t before = ColorSourcePoolStats().Live;
    {
        TColorItem a;
        EXPECT_FALSE(a.Source);
        a.Source = TColorSourceRef(Source(TColorModel::Gray, {0.25f}));
        TColorItem b = a;
        TColorItem c = std::move(a);
        EXPECT_FALSE(a.Source);  // NOLINT: a moved-from item has no form
        ASSERT_TRUE(b.Source);
        EXPECT_EQ(b.Source.Get(), c.Source.Get());  // one form, shared
        // Copying and moving items add no forms: three items were made, but one live form was
        // added.
        EXPECT_EQ(ColorSourcePoolStats().Live, before + 1);
        // Letting go of one reference must not free the form while c still holds it, which the
        // next read relies on.
        b.Source.Reset();
        EXPECT_EQ(c.Source->Values[0], 0.25f);
        // Equal forms compare equal wherever they live.
        EXPECT_TRUE(c.Source == TColorSourceRef(Source(TColorModel::Gray, {0.25f})));
        EXPECT_FALSE(c.Source == TColorSourceRef());
    }
    // The temporaries made for the comparisons must have returned their forms by now as well, not
    // only the items.
    EXPECT_EQ(ColorSourcePoolStats().Live, before);
    // A freed slot is used again rather than a new one made.
    const std::size_t slots = ColorSourcePoolStats().Slots;
    {
        // The slot count was taken after the block above gave its forms back, so a free slot
        // exists and this form must fit into it.
        TColorSourceRef again(Source(TColorModel::RGB, {0, 0, 0}));
    }
    EXPECT_EQ(ColorSourcePoolStats().Slots, slots);
}

class ColorSourceEdits : public TEditFixture {
protected:
    // A page of three colours read from a CMYK swatch file, the first one selected.
    TPalettePage& Imported()
    {
        // The answer for the file dialog is queued before the command runs, because the command
        // asks for its file while it executes.
        Platform.OpenAnswers.push_back(std::string(VARNEL_TEST_DATA "/corpus/aco/kdybicz-cmyk.aco"));
        Form->Execute(TCommandId::acImportACO);
        TPalettePage& page = Active();
        EXPECT_EQ(page.Count(), 6);
        Select({0});
        return page;
    }
    // Gives a default source for an item without a form, so comparing two items never reads
    // through an empty reference.
    static TColorSource Cmyk(const TColorItem& item) { return item.Source ? *item.Source : TColorSource{}; }
};

TEST_F(ColorSourceEdits, EditsThatKeepTheColourKeepItsFormAndRecolouringDropsIt)
{
    struct TCase {
        const char* Edit;
        // An edit may move the item to another index or page, so each case hands back the place to
        // look at afterwards.
        std::function<const TColorItem&(TPalettePage&)> Run;  // the item the first one became
        bool Kept;
    };
    const TCase cases[] = {
        {"rename",
         [&](TPalettePage& p) -> const TColorItem& {
             Form->ListViewEdited(p, 0, "Ink");
             return p.Item(0);
         },
         true},
        {"copy and paste",
         [&](TPalettePage& p) -> const TColorItem& {
             // Paste appends, so the copy is the last item while the original stays at index 0.
             Form->acEditCopyExecute();
             Form->acEditPasteExecute();
             return p.Item(p.Count() - 1);
         },
         true},
        {"cut and paste elsewhere",
         [&](TPalettePage&) -> const TColorItem& {
             Form->acEditCutExecute();
             Form->acPaletteAddExecute();
             Form->acEditPasteExecute();
             return Active().Item(0);
         },
         true},
        {"drag to another tab",
         [&](TPalettePage&) -> const TColorItem& {
             // The new page becomes the active one, so the imported page has to be made active
             // again before the drag. With two pages in all, that means switching to tab 0 and
             // dropping on tab 1.
             Form->acPaletteAddExecute();
             Form->PageControl1Change(Form->Document().PageCount() - 2);
             Form->PageControl1DragDrop(Form->Document().PageCount() - 1);
             return Active().Item(0);
         },
         true},
        {"delete and undo",
         [&](TPalettePage& p) -> const TColorItem& {
             // Undo has to bring back the form along with the colour and name, so the undo state
             // must hold it too.
             Form->acEditDeleteExecute();
             Form->acEditUndoExecute();
             return p.Item(0);
         },
         true},
        {"recolour",
         [&](TPalettePage& p) -> const TColorItem& {
             Platform.ColorAnswers.push_back(RGB(1, 2, 3));
             Form->ListViewDblClick();
             return p.Item(0);
         },
         false},
        {"web colours",
         [&](TPalettePage& p) -> const TColorItem& {
             Platform.BoxAnswers.push_back(TMsgResult::Yes);
             Form->acToolWebColorExecute();
             return p.Item(0);
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Edit);
        TPalettePage& page = Imported();
        // Taken by value, since cut, delete and drag remove the item it is read from.
        const TColorSource before = Cmyk(page.Item(0));
        // Without a CMYK form to begin with, the checks on keeping or dropping it would prove
        // nothing, so the test stops here.
        ASSERT_EQ(before.Model, TColorModel::CMYK);
        const TColorItem& after = c.Run(page);
        EXPECT_EQ(static_cast<bool>(after.Source), c.Kept);
        if (c.Kept) {
            EXPECT_EQ(Cmyk(after), before);
        }
    }
}

TEST_F(ColorSourceEdits, CopySourceFormCopiesTheSelectedFormsOneALine)
{
    TPalettePage& page = Imported();
    // Leaves out the item between the two, so the text must follow the selection and not a run of
    // the page. The lines are joined by a newline, with none after the last.
    Select({0, 2});
    ASSERT_TRUE(Enabled(TCommandId::acEditCopySource));
    Form->Execute(TCommandId::acEditCopySource);
    ASSERT_FALSE(Platform.Clipboard.empty());
    // CMYK Red and CMYK Green of the file: no cyan with full magenta and yellow, and so on.
    EXPECT_EQ(Platform.Clipboard.back(), "CMYK 0 100 100 0\nCMYK 100 0 100 0");
    // A colour without a form leaves nothing to copy.
    Form->AddColorItem("plain", RGB(1, 2, 3), true);
    Select({page.Count() - 1});
    EXPECT_FALSE(Enabled(TCommandId::acEditCopySource));
}

}  // namespace
}  // namespace varnel::test
