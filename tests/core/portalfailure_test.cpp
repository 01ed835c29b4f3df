// Why the desktop portal gave no picture or colour, as the user is told it in either language.
#include <string>

#include <gtest/gtest.h>

#include "language/messages.h"
#include "language/portalfailuretext.h"

namespace varnel::test {
namespace {

using K = TPortalRequestKind;
using F = TPortalFailure;

// Each row gives one request and failure with the exact text in both languages. A missing bus
// reads the same for either request, while a failed call names the request it belongs to.
TEST(PortalFailure, EachRequestTellsItsOwnReasonInTheWindowsLanguage)
{
    struct TCase {
        K Request;
        F Failure;
        const char* Detail;
        const char* Korean;  // empty: nothing to tell
        const char* English;
    };
    // Where Detail is filled it appears in brackets at the end, the same in both languages,
    // because it is never translated. An empty expected text means that the user is shown no
    // reason.
    const TCase cases[] = {
        {K::Screenshot, F::NoBus, "", "데스크톱 포털에 연결할 세션 버스가 없습니다.",
         "There is no session bus to reach the desktop portal."},
        {K::PickColor, F::NoBus, "", "데스크톱 포털에 연결할 세션 버스가 없습니다.",
         "There is no session bus to reach the desktop portal."},
        // The bus's and the image reader's words stay as the system gave them.
        {K::Screenshot, F::CallFailed, "Name has no owner",
         "데스크톱 포털이 화면 찍기 요청에 응답하지 않았습니다 (Name has no owner).",
         "The desktop portal did not answer the screenshot request (Name has no owner)."},
        {K::PickColor, F::CallFailed, "Name has no owner",
         "데스크톱 포털이 색상 고르기 요청에 응답하지 않았습니다 (Name has no owner).",
         "The desktop portal did not answer the color pick (Name has no owner)."},
        {K::Screenshot, F::ImageUnreadable, "Unsupported image format",
         "데스크톱 포털이 준 화면 사진 파일을 읽을 수 없습니다 (Unsupported image format).",
         "The screenshot file of the desktop portal cannot be read (Unsupported image format)."},
        {K::Screenshot, F::Cancelled, "", "화면 찍기가 취소되었습니다.", "The screenshot was cancelled."},
        {K::PickColor, F::Refused, "", "데스크톱 포털이 색상 고르기를 거부했습니다.",
         "The desktop portal refused the color pick."},
        // A colour pick the user cancelled, and no failure at all, tell nothing.
        {K::PickColor, F::Cancelled, "", "", ""},
        {K::Screenshot, F::None, "", "", ""},
        {K::PickColor, F::None, "", "", ""},
    };
    // Messages made without arguments are the Korean ones; English has to be asked for.
    const TMessages korean;
    const TMessages english = EnglishMessages();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        // The rows have no names, so the index is what identifies a failing one.
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(PortalFailureText(korean, c.Request, c.Failure, c.Detail), c.Korean);
        EXPECT_EQ(PortalFailureText(english, c.Request, c.Failure, c.Detail), c.English);
    }
}

// Looks for a text that is empty by mistake, so the wording does not matter and Detail stays
// empty. The lists are written by hand: a new failure is tested here once it is added to them.
TEST(PortalFailure, EveryFailureOfARequestHasWords)
{
    const TMessages korean;
    for (const F failure : {F::NoBus, F::CallFailed, F::NoAnswer, F::Cancelled, F::Refused, F::NotLocalFile,
                            F::FileUnreadable, F::ImageUnreadable}) {
        SCOPED_TRACE(static_cast<int>(failure));
        EXPECT_FALSE(PortalFailureText(korean, K::Screenshot, failure, "").empty());
    }
    // Cancelled is left out because a cancelled colour pick is meant to have no text, whereas a
    // cancelled screenshot has one. The three file and image failures appear under the screenshot
    // alone, and NoColor under the pick alone.
    for (const F failure : {F::NoBus, F::CallFailed, F::NoAnswer, F::Refused, F::NoColor}) {
        SCOPED_TRACE(static_cast<int>(failure));
        EXPECT_FALSE(PortalFailureText(korean, K::PickColor, failure, "").empty());
    }
}

}  // namespace
}  // namespace varnel::test
