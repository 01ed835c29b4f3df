#include <gtest/gtest.h>

#include "app/aboutbox.h"
#include "controls/speedimagestate.h"
#include "controls/speedlabelstate.h"
#include "controls/urllink.h"
#include "support/scriptedplatform.h"

namespace varnel {
namespace {

constexpr TColor kNormal = RGB(0, 0, 128);
// These two have to equal the label's built-in colours, since the event test sets neither of them;
// the defaults test below checks that they do.
constexpr TColor kDownColor = RGB(255, 0, 0);
constexpr TColor kEnterColor = RGB(0, 0, 255);

enum class E { Enter, Leave, LeftDown, LeftUp, RightDown, RightUp };

TColor Apply(TSpeedLabelState& label, E e)
{
    switch (e) {
    case E::Enter: return label.MouseEnter();
    case E::Leave: return label.MouseLeave();
    case E::LeftDown: return label.MouseDown(TMouseButton::Left);
    case E::LeftUp: return label.MouseUp(TMouseButton::Left);
    case E::RightDown: return label.MouseDown(TMouseButton::Right);
    case E::RightUp: return label.MouseUp(TMouseButton::Right);
    }
    // Each event returns from the switch; this gives the function a result for a value outside the
    // enumeration.
    return clNone;
}

TEST(SpeedLabel, FontColourFollowsPointerAndLeftButton)
{
    struct TCase {
        const char* Name;
        std::vector<E> Events;
        std::vector<TColor> Colors;  // after each event
    };
    // While the left button is held, the pressed colour stays, wherever the pointer goes. On
    // release the position decides: in "press, drag out, release outside" the leave still gives
    // the pressed colour and the release the normal one, while re-entering before the release ends
    // on the hover colour. The label therefore has to remember both the button and whether the
    // pointer is inside.
    const TCase cases[] = {
        {"hover", {E::Enter, E::Leave}, {kEnterColor, kNormal}},
        {"click inside", {E::Enter, E::LeftDown, E::LeftUp}, {kEnterColor, kDownColor, kEnterColor}},
        {"press, drag out, release outside",
         {E::Enter, E::LeftDown, E::Leave, E::LeftUp},
         {kEnterColor, kDownColor, kDownColor, kNormal}},
        {"leave and re-enter while held",
         {E::Enter, E::LeftDown, E::Leave, E::Enter, E::LeftUp},
         {kEnterColor, kDownColor, kDownColor, kDownColor, kEnterColor}},
        // The button was pressed on another control: this label never saw the press.
        {"dragged onto with the button pressed elsewhere", {E::Enter, E::Leave}, {kEnterColor, kNormal}},
        {"other buttons change nothing",
         {E::Enter, E::RightDown, E::Leave, E::RightUp},
         {kEnterColor, kEnterColor, kNormal, kNormal}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSpeedLabelState label(kNormal);
        EXPECT_EQ(label.FontColor(), kNormal);
        for (std::size_t i = 0; i < c.Events.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Apply(label, c.Events[i]), c.Colors[i]);
        }
        // The sequences that press the left button also release it, and the right button must not
        // count as a press.
        EXPECT_FALSE(label.Down());
    }
}

TEST(SpeedLabel, DefaultsAndChangedColours)
{
    TSpeedLabelState label(RGB(1, 2, 3));
    EXPECT_EQ(label.NormalColor(), RGB(1, 2, 3));
    EXPECT_EQ(label.MouseDownColor(), kDownColor);
    EXPECT_EQ(label.MouseEnterColor(), kEnterColor);
    label.SetMouseEnterColor(RGB(0, 128, 0));
    // Changed colours have to take effect at the next event, with no new label needed.
    label.SetNormalColor(RGB(9, 9, 9));
    EXPECT_EQ(label.MouseEnter(), RGB(0, 128, 0));
    EXPECT_EQ(label.MouseLeave(), RGB(9, 9, 9));
}

using P = std::optional<TSpeedPicture>;

TEST(SpeedImage, PictureRules)
{
    struct TCase {
        const char* Name;
        bool HasEnter, HasDown, Enabled;
        std::vector<E> Events;
        // An empty entry means that the event leaves the displayed picture alone, which is not the
        // same as asking for the normal one.
        std::vector<P> Shown;
    };
    const auto N = TSpeedPicture::Normal;
    const auto In = TSpeedPicture::MouseEnter;
    const auto Dn = TSpeedPicture::MouseDown;
    // The three flags are HasEnter, HasDown and Enabled, in that order. A missing picture silences
    // its own events, with one exception to note: in "no enter picture" the release happens inside
    // the control, where the hover picture would be due, and falls back to the normal one because
    // the pressed picture has to go.
    const TCase cases[] = {
        {"hover and click with both pictures",
         true,
         true,
         true,
         {E::Enter, E::LeftDown, E::LeftUp, E::Leave},
         {In, Dn, In, N}},
        {"release outside shows the normal picture",
         true,
         true,
         true,
         {E::Enter, E::LeftDown, E::Leave, E::LeftUp},
         {In, Dn, P{}, N}},
        {"no enter picture: hover changes nothing",
         false,
         true,
         true,
         {E::Enter, E::Leave, E::Enter, E::LeftDown, E::LeftUp},
         {P{}, P{}, P{}, Dn, N}},
        {"no down picture: press and release change nothing",
         true,
         false,
         true,
         {E::Enter, E::LeftDown, E::LeftUp, E::Leave},
         {In, P{}, P{}, N}},
        {"neither picture", false, false, true, {E::Enter, E::LeftDown, E::LeftUp, E::Leave}, {P{}, P{}, P{}, P{}}},
        {"right button", true, true, true, {E::Enter, E::RightDown, E::RightUp}, {In, P{}, P{}}},
        {"disabled", true, true, false, {E::Enter, E::LeftDown, E::LeftUp, E::Leave}, {P{}, P{}, P{}, P{}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSpeedImageState image;
        // The state object is told just whether the pictures exist; it answers with the kind to
        // show and holds no image.
        image.SetHasMouseEnterPicture(c.HasEnter);
        image.SetHasMouseDownPicture(c.HasDown);
        for (std::size_t i = 0; i < c.Events.size(); ++i) {
            SCOPED_TRACE(i);
            P shown;
            // The enabled flag is passed with each event rather than stored, so a control can be
            // disabled between two of them.
            switch (c.Events[i]) {
            case E::Enter: shown = image.MouseEnter(c.Enabled); break;
            case E::Leave: shown = image.MouseLeave(c.Enabled); break;
            case E::LeftDown: shown = image.MouseDown(c.Enabled, TMouseButton::Left); break;
            case E::LeftUp: shown = image.MouseUp(c.Enabled, TMouseButton::Left); break;
            case E::RightDown: shown = image.MouseDown(c.Enabled, TMouseButton::Right); break;
            case E::RightUp: shown = image.MouseUp(c.Enabled, TMouseButton::Right); break;
            }
            EXPECT_EQ(shown, c.Shown[i]);
        }
    }
}

TEST(SpeedImage, HoverWhileHeldWaitsForTheRelease)
{
    TSpeedImageState image;
    image.SetHasMouseEnterPicture(true);
    image.SetHasMouseDownPicture(true);
    image.MouseEnter(true);
    image.MouseDown(true, TMouseButton::Left);
    // Both moves happen with the button down, so they change nothing on screen, yet they are
    // remembered: the release finds the pointer inside again and asks for the hover picture.
    EXPECT_EQ(image.MouseLeave(true), P{});
    EXPECT_EQ(image.MouseEnter(true), P{});
    EXPECT_EQ(image.MouseUp(true, TMouseButton::Left), TSpeedPicture::MouseEnter);
    EXPECT_TRUE(image.Loaded(false));
    EXPECT_FALSE(image.Loaded(true));
}

TEST(URLLink, OpensOnlyWebAddresses)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://varnel.example.org/", true},
        {"HTTP://varnel.example.org/palette/donate", true},
        {"", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"https://varnel.example.org/a b", false},
        {"https://varnel.example.org/\n--help", false},
    };
    for (const auto& [url, opens] : cases) {
        SCOPED_TRACE(url);
        test::TScriptedPlatform platform;
        TURLLink link;
        link.SetURL(url);
        // The cursor depends on the text being non-empty, not on its being a web address, so it is
        // a hand over the refused ones too.
        EXPECT_EQ(link.HandCursor(), *url != '\0');
        link.Click(platform);
        // SetURL takes any text; the address is judged on the click, and a refused one never
        // reaches the platform.
        EXPECT_EQ(platform.Opened.size(), opens ? 1u : 0u);
        if (opens) {
            EXPECT_EQ(platform.Opened[0], url);
        }
    }
}

TEST(AboutBox, KoreanIntroductionOnlyForExactlyKorea)
{
    // Both references are kept while the function is called again below, so it has to return
    // strings that live on and are not overwritten by a later call.
    const std::string& korean = AboutIntroduction("Korea");
    const std::string& english = AboutIntroduction("English");
    EXPECT_NE(korean, english);
    EXPECT_NE(korean.find("홈페이지"), std::string::npos);
    EXPECT_NE(english.find("web site"), std::string::npos);
    // The match is exact: another case, a trailing space or an empty name gives the English text,
    // and so does a language without a text of its own.
    for (const char* other : {"", "korea", "KOREA", "Korea ", "Japanese"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(AboutIntroduction(other), english);
    }
    const TAboutBoxContent content = AboutBoxContent("Korea");
    EXPECT_EQ(content.Introduction, korean);
    // Uses the same kind of check as the links, so that an address in the box is one a click can
    // open.
    EXPECT_TRUE(IsWebAddress(content.HomeUrl));
    EXPECT_TRUE(IsWebAddress(content.DonateUrl));
    // The visible text is the bare host name, without scheme or slash, unlike the address behind
    // it.
    EXPECT_EQ(content.HomeText, "varnel.example.org");
}

}  // namespace
}  // namespace varnel
