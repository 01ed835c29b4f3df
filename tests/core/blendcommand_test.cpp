// The Blend command: colours between the two selected colours, added to the page.
#include <gtest/gtest.h>

#include "support/appfixture.h"

namespace varnel::test {
namespace {

using C = TCommandId;

class BlendCommand : public TAppFixture {};

TEST_F(BlendCommand, NeedsExactlyTwoSelectedColours)
{
    AddColors({clBlack, clWhite, clRed});
    // The pair {0, 2} shows that the two colours need not be neighbours.
    for (auto [selection, enabled] :
         {std::pair{std::vector<int>{}, false}, {{0}, false}, {{0, 2}, true}, {{0, 1, 2}, false}}) {
        // The page is shared by the rounds, so the last selection has to go first.
        Active().ClearSelection();
        for (int i : selection) Active().SetSelected(i, true);
        EXPECT_EQ(Form->IsEnabled(C::acToolBlend), enabled) << selection.size();
    }
}

TEST_F(BlendCommand, AddsTheBlendNamedByTheOptionsAndRemembersTheChoice)
{
    AddColors({clRed, clBlack, clWhite});
    Select({1, 2});
    // With the mark cleared here, the later check passes only if the command sets it.
    Form->Document().SetChanged(false);
    View.BlendAnswer = true;
    View.BlendEdit = [](TBlendDialogState& s) {
        s.Count = 3;
        s.Space = TBlendSpace::Srgb;
    };
    ASSERT_TRUE(Form->Execute(C::acToolBlend));
    ASSERT_EQ(View.BlendShown.size(), 1u);
    EXPECT_EQ(View.BlendShown[0].From, clBlack);
    EXPECT_EQ(View.BlendShown[0].To, clWhite);
    ASSERT_EQ(Active().Count(), 6);
    // Three colours divide black to white into four steps: 63.75, 127.5 and 191.25 round to 40, 80
    // and BF in hex. The two ends are not added again.
    EXPECT_EQ(Active().Item(3).Name, "#404040");
    EXPECT_EQ(Active().Item(4).Name, "#808080");
    EXPECT_EQ(Active().Item(5).Name, "#BFBFBF");
    EXPECT_TRUE(Form->Document().Changed());
    EXPECT_EQ(Platform.Status(), "Total 6 Colors");

    // Cancel adds nothing; the dialog opens again with the count and space of last time.
    View.BlendAnswer = false;
    // With no edit, the count and space seen below come from the remembered choice. The end
    // colours do not: they follow the new selection.
    View.BlendEdit = nullptr;
    Select({0, 1});
    ASSERT_TRUE(Form->Execute(C::acToolBlend));
    EXPECT_EQ(View.BlendShown[1].Count, 3);
    EXPECT_EQ(View.BlendShown[1].Space, TBlendSpace::Srgb);
    EXPECT_EQ(View.BlendShown[1].From, clRed);
    EXPECT_EQ(Active().Count(), 6);
}

// A count outside the range is brought to the nearest limit, not refused: -4 still gives one
// colour.
TEST(BlendDialog, KeepsTheCountWithinItsRange)
{
    TBlendDialogState state;
    state.Count = 100000;
    EXPECT_EQ(BlendDialogColors(state).size(), static_cast<std::size_t>(TBlendDialogState::kMaxCount));
    state.Count = -4;
    EXPECT_EQ(BlendDialogColors(state).size(), 1u);
}

}  // namespace
}  // namespace varnel::test
