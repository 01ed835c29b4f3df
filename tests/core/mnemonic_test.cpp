/*
 * Feeds captions to CaptionWithoutMnemonic and compares the plain text: a marking ampersand goes,
 * a doubled one becomes one, "(&U)" goes with the blank before it, and an ampersand before a blank
 * or at the end stays.
 */
#include <gtest/gtest.h>

#include "text/mnemonic.h"

namespace varnel {
namespace {

TEST(Mnemonic, CaptionsLoseTheirMarksAndKeepTheirAmpersands)
{
    struct Case {
        const char* Caption;
        const char* Plain;
    } const cases[] = {
        {"&Undo", "Undo"},
        {"&Undo Delete", "Undo Delete"},
        {"Save &As...", "Save As..."},
        {"R&&D", "R&D"},
        {"&&&Go", "&Go"},
        {"실행 취소(&U)", "실행 취소"},
        {"실행 취소 (&U)...", "실행 취소..."},
        {"(&Z) alone", " alone"},
        {"Ends with &", "Ends with &"},
        {"Black & White", "Black & White"},
        {"Plain", "Plain"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CaptionWithoutMnemonic(c.Caption), c.Plain) << c.Caption;
}

}  // namespace
}  // namespace varnel
