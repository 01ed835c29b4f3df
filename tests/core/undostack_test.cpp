// The bounds of the history: how many steps and bytes it keeps, what a step holds, and the
// changed flag that follows the steps.
#include "editfixture.h"
#include "history/undostack.h"

namespace varnel::test {
namespace {

using C = TCommandId;

// A change that holds a given number of bytes and changes nothing.
class TSizedChange : public TEditChange {
public:
    explicit TSizedChange(std::size_t bytes) : FBytes(bytes) {}
    bool Flip(TPaletteDocument&) override { return true; }
    std::size_t Bytes() const override { return FBytes; }
    TEditFocus Focus(std::vector<int>&) const override { return {}; }

private:
    std::size_t FBytes;
};

std::unique_ptr<TEditStep> SizedStep(std::size_t bytes)
{
    auto step = std::make_unique<TEditStep>(TStepLabel{});
    step->Add(std::make_unique<TSizedChange>(bytes));
    return step;
}

TEST(UndoStack, KeepsAtMostItsStepsAndBytesDroppingTheOldest)
{
    struct TCase {
        const char* Name;
        std::size_t MaxSteps, MaxBytes;
        std::vector<std::size_t> Pushed;  // bytes of each step
        std::size_t Kept;
    };
    const std::size_t one = SizedStep(0)->Bytes();  // what a step costs beyond its change
    const TCase cases[] = {
        {"within both", 5, 1000 * one, {1, 1, 1}, 3},
        {"too many steps", 3, 1000 * one, {1, 1, 1, 1, 1}, 3},
        {"too many bytes", 100, 10 * one + 3000, {1000, 1000, 1000, 1000}, 3},
        {"the newest stays however big", 100, 1000, {10, 100'000}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TUndoStack stack(c.MaxSteps, c.MaxBytes);
        for (std::size_t bytes : c.Pushed) stack.Push(SizedStep(bytes));
        EXPECT_EQ(stack.Size(), c.Kept);
        EXPECT_EQ(stack.Done(), c.Kept);
        EXPECT_LE(stack.Size(), c.MaxSteps);
        if (c.Kept > 1) {
            EXPECT_LE(stack.Bytes(), c.MaxBytes);
        }
    }
}

TEST(UndoStack, TheSavedStateIsLostWhenItsStepGoes)
{
    TUndoStack stack(2, 1 << 20);
    EXPECT_TRUE(stack.AtSaved());
    stack.Push(SizedStep(1));
    EXPECT_FALSE(stack.AtSaved());
    stack.MarkSaved();
    stack.Push(SizedStep(1));
    stack.Undone();
    EXPECT_TRUE(stack.AtSaved());
    stack.Redone();
    stack.Push(SizedStep(1));  // the step that led to the saved state goes; the state stays
    stack.Undone();
    EXPECT_FALSE(stack.AtSaved());
    stack.Undone();
    EXPECT_TRUE(stack.AtSaved());
    stack.Redone();
    stack.Redone();
    stack.Push(SizedStep(1));  // now the saved state itself lies before the oldest step
    while (stack.CanUndo()) stack.Undone();
    EXPECT_FALSE(stack.AtSaved());
}

class HistoryBounds : public TEditFixture {
protected:
    // A page of `count` colours put there without steps, as a file read puts them.
    TPalettePage& Filled(int count)
    {
        std::vector<TColorItem> items;
        for (int i = 0; i < count; ++i) {
            TColorItem item = Form->MakeNewItem(" ", static_cast<TColor>(i));
            item.Selected = i % 2 == 0;
            items.push_back(std::move(item));
        }
        Active().AppendMany(std::move(items));
        return Active();
    }
};

TEST_F(HistoryBounds, AStepHoldsOnlyWhatChanged)
{
    TPalettePage& page = Filled(10'000);
    const std::size_t empty = Form->History()->Steps().Bytes();
    Platform.BoxAnswers = {TMsgResult::Yes};
    Form->Execute(C::acEditDelete);  // every other colour: 5,000 items held once
    const std::size_t deleted = Form->History()->Steps().Bytes() - empty;
    EXPECT_GE(deleted, 5'000 * sizeof(TColorItem));
    EXPECT_LT(deleted, 5'000 * (sizeof(TColorItem) + 8 + sizeof(int)) + 1024);

    // Taken back, the items are in the page again and the step keeps their positions only.
    Form->Execute(C::acEditUndo);
    EXPECT_LT(Form->History()->Steps().Bytes() - empty, 5'000 * sizeof(int) + 1024);

    // A hundred renames of one colour each cost a few hundred bytes apiece, not a page.
    Form->Execute(C::acEditRedo);
    for (int i = 0; i < 100; ++i) Form->ListViewEdited(page, i, "renamed " + std::to_string(i));
    EXPECT_LT(Form->History()->Steps().Bytes() - empty - deleted, 100 * 512);
}

TEST_F(HistoryBounds, TheHistoryKeepsItsNewestSteps)
{
    for (std::size_t i = 0; i <= TUndoStack::kMaxSteps; ++i) Form->AddColorItem("", static_cast<TColor>(i), false);
    EXPECT_EQ(Form->History()->Steps().Size(), TUndoStack::kMaxSteps);
    while (Form->Execute(C::acEditUndo)) {}
    EXPECT_EQ(Active().Count(), 1) << "the oldest add can no longer be taken back";
    EXPECT_TRUE(Form->Document().Changed());
}

class ChangedFlag : public TEditFixture {
protected:
    TTempDir FTemp;
    void Save()
    {
        Platform.SaveAnswers = {FTemp.File("saved.xml")};
        ASSERT_TRUE(Form->Execute(C::acFileSaveAs));
        ASSERT_FALSE(Form->Document().Changed());
    }
    bool Changed() { return Form->Document().Changed(); }
};

TEST_F(ChangedFlag, FollowsTheHistoryBackToTheSavedState)
{
    AddLetters("ab");
    Save();
    EXPECT_TRUE(Enabled(C::acEditUndo)) << "saving keeps the history";
    Form->ListViewEdited(Active(), 0, "A");
    EXPECT_TRUE(Changed());
    Form->Execute(C::acEditUndo);
    EXPECT_FALSE(Changed());
    Form->Execute(C::acEditUndo);  // beyond the saved state
    EXPECT_TRUE(Changed());
    Form->Execute(C::acEditRedo);
    EXPECT_FALSE(Changed());
    Form->Execute(C::acEditRedo);
    EXPECT_TRUE(Changed());

    // Saved after an undo, the state with a redo step ahead is the saved one.
    Form->Execute(C::acEditUndo);
    Form->Execute(C::acEditUndo);
    Save();
    Form->Execute(C::acEditRedo);
    EXPECT_TRUE(Changed());
    Form->Execute(C::acEditUndo);
    EXPECT_FALSE(Changed());

    // An edit made after undoing past the saved state leaves no way back to it.
    Form->Execute(C::acEditUndo);
    Form->AddColorItem("c", LetterColor('c'), false);
    Form->Execute(C::acEditUndo);
    EXPECT_TRUE(Changed());
}

TEST_F(ChangedFlag, NewAndOpenStartANewHistory)
{
    AddLetters("ab");
    Save();
    AddLetters("c");
    struct TCase {
        const char* Name;
        std::function<void()> Run;
    };
    const std::string saved = FTemp.File("saved.xml");
    const TCase cases[] = {
        {"new",
         [&] {
             Platform.BoxAnswers = {TMsgResult::No};
             Form->Execute(C::acFileNew);
         }},
        {"open",
         [&] {
             Platform.BoxAnswers = {TMsgResult::No};
             Platform.OpenAnswers = {saved};
             Form->Execute(C::acFileOpen);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        AddLetters("d");
        c.Run();
        EXPECT_FALSE(Enabled(C::acEditUndo));
        EXPECT_FALSE(Enabled(C::acEditRedo));
        EXPECT_FALSE(Changed());
        EXPECT_EQ(Form->History()->Steps().Size(), 0u);
    }
    EXPECT_EQ(Names(Active()), "ab");
}

}  // namespace
}  // namespace varnel::test
