// The options dialog and the About box as the user meets them: the component names the
// language files address, the dialog showing and giving back the options, OK and Cancel,
// the hot-key field, and the About box's links.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "about/aboutform.h"
#include "app/headless.h"
#include "controls/colorcombobox.h"
#include "controls/hotkeyedit.h"
#include "controls/radiogroup.h"
#include "controls/vurlimage.h"
#include "controls/vurllabel.h"
#include "layoutcheck.h"
#include "app/copyas.h"
#include "color/defaultcolorname.h"
#include "options/optionform.h"
#include "options/templateeditform.h"
#include "platform/platform.h"
#include "settings/settingsvalues.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

// Records the addresses opened; everything else is never asked in these windows.
class TLinkPlatform : public THeadlessPlatform {
public:
    // Kept in the order of opening. The About box test compares the whole list, so an address too
    // many fails it just as a missing one does.
    QStringList Opened;
    TLinkPlatform() : THeadlessPlatform(TAnswer::Accept, ".") {}
    bool OpenDocument(const std::string& url) override
    {
        Opened << QString::fromStdString(url);
        return true;
    }
    std::optional<int> SystemLocaleId() override { return 1042; }
};

// Searches the whole tree under the window and matches on both name and type. A missing component
// gives a null pointer after a warning that names it. The rect lambdas test for null, while
// callers that use the result directly need the component to exist.
template <typename T>
T* Find(QWidget& window, const char* name)
{
    T* widget = window.findChild<T*>(QString::fromLatin1(name));
    if (!widget) qWarning("no %s named %s", T::staticMetaObject.className(), name);
    return widget;
}

// Saves what a window looks like when a folder for pictures is given (looked at by hand).
void SaveShot(QWidget& window, const char* name)
{
    // Without the variable nothing is written, so an ordinary run leaves no files behind.
    const QString dir = qEnvironmentVariable("VARNEL_SHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    window.grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// Has to be called before exec(), which does not return until the dialog closes; the zero timer
// fires inside the dialog's own event loop. The dialog is the timer's context, so the click is
// dropped if the dialog dies first. The name is kept as a bare pointer and must outlive the call,
// as a string literal does.
void ClickLater(QWidget& dialog, const char* button)
{
    QTimer::singleShot(0, &dialog, [&dialog, button] {
        QWidget* modal = QApplication::activeModalWidget();
        QPushButton* b = (modal ? modal : &dialog)->findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY(b);
        b->click();
    });
}

}  // namespace

class OptionFormTest : public QObject {
    Q_OBJECT
private slots:
    void componentsCarryTheirNamesAndCaptions_data();
    void componentsCarryTheirNamesAndCaptions();
    void optionDialogArrangementHolds_data() { LookCases(); }
    void optionDialogArrangementHolds();
    void optionDialogFitsItsScreen_data() { LookCases(); }
    void optionDialogFitsItsScreen();
    void aboutBoxArrangementHolds_data() { LookCases(); }
    void aboutBoxArrangementHolds();
    void defaultsShowAsBuiltAndComeBackUnchanged();
    void colourOutsideTheListShowsNoEntry();
    void userChoicesReachTheState();
    void quickPickShowsWhereTheDesktopOffersIt();
    void okGivesTheStateCancelAndCloseDoNot();
    void hotKeyFieldShowsTheCombinationPressed();
    void translateHookRunsBeforeTheStateIsShown();
    void aboutBoxShowsTheIntroductionAndOpensItsLinks();
    void templateEditorRefusesAnUnknownFieldByName();
    void templatesAreAddedAndTheClipboardMayNameOne();

private:
    // Shared by both arrangement tests. The numbers are indexes into test::kLookCases, so rows and
    // table must stay in the same order. Row 0 is also the one whose window size is checked
    // exactly; the others may only grow.
    static void LookCases()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("Korean") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Korean, larger font") << 2;
        QTest::newRow("English, larger font") << 3;
    }
};

void OptionFormTest::componentsCarryTheirNamesAndCaptions_data()
{
    QTest::addColumn<QString>("name");
    // Compared character for character, so the trailing blanks in some of the captions below
    // count.
    QTest::addColumn<QString>("caption");
    // clang-format off
    QTest::newRow("rgDefaultNaming") << "rgDefaultNaming" << "색상 추가 시 기본 이름 형식 ";
    QTest::newRow("rgClipboardCopy") << "rgClipboardCopy" << "색상 선택 시 클립보드로 색상 값 복사  ";
    QTest::newRow("gbDropper") << "gbDropper" << "색상 검색 창";
    QTest::newRow("cbHotKey") << "cbHotKey" << "단축키";
    QTest::newRow("HotKey1") << "HotKey1" << "";
    QTest::newRow("cbHideWindow") << "cbHideWindow" << "실행 시 메인폼 감추기";
    QTest::newRow("lblDropperZoom") << "lblDropperZoom" << "검색 창 확대 비율 ";
    // The entry the default settings select, not a fixed caption: the stored zoom is an index from
    // zero, so x2 stands for 1.
    QTest::newRow("ComboBox1") << "ComboBox1" << "x2";
    QTest::newRow("gbRoundColor") << "gbRoundColor" << "색상 테두리 색 지정";
    QTest::newRow("rbNoneColor") << "rbNoneColor" << "표시하지 않음";
    QTest::newRow("rbInvertColor") << "rbInvertColor" << "반대 색으로 지정 (xor)";
    QTest::newRow("rbCustomColor") << "rbCustomColor" << "직접 선택";
    QTest::newRow("ColorComboBox1") << "ColorComboBox1" << "Black";
    QTest::newRow("gbBackground") << "gbBackground" << "팔레트 기본 바탕색 지정";
    QTest::newRow("rbBackgroundDefault") << "rbBackgroundDefault" << "윈도우 기본색 사용";
    QTest::newRow("rbBackgroundCustom") << "rbBackgroundCustom" << "직접 선택";
    QTest::newRow("ColorComboBox2") << "ColorComboBox2" << "White";
    QTest::newRow("gbAppearance") << "gbAppearance" << "모양";
    QTest::newRow("lblColorScheme") << "lblColorScheme" << "색 구성 ";
    QTest::newRow("cbColorScheme") << "cbColorScheme" << "데스크톱 설정 따르기";
    QTest::newRow("btnOK") << "btnOK" << "확인";
    QTest::newRow("btnCancel") << "btnCancel" << "취소";
    // clang-format on
}

void OptionFormTest::componentsCarryTheirNamesAndCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    TOptionForm form(nullptr);
    // The state comes before the captions are read because the drop-downs and the hot-key field
    // show values from it, not fixed texts.
    form.SetState(FillOptionDialog(TSettingsValues{}));
    QCOMPARE(form.objectName(), QStringLiteral("OptionForm"));
    // Looked up as a plain QWidget, since the rows mix several kinds of component; the casts below
    // then pick the property that holds the caption.
    QWidget* widget = form.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QString text;
    // No widget can be two of these kinds at once, so the order of the casts is free.
    // QAbstractButton covers check boxes, radio buttons and push buttons alike. A widget of none
    // of these kinds leaves the text empty.
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        text = group->title();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        text = combo->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        text = edit->text();
    QCOMPARE(text, caption);
}

void OptionFormTest::optionDialogArrangementHolds()
{
    QFETCH(int, look);
    const test::TLookCase& lookCase = test::kLookCases[look];
    TOptionForm form(nullptr, [&lookCase](QWidget& window) { test::ApplyLook(window, lookCase); });
    form.SetState(FillOptionDialog(TSettingsValues{}));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QStringList faults = test::LayoutFaults(form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // The designed size holds where the texts fit in it (the copy-template and appearance
    // frames added to the design's 494 pixels) and the screen has room for it; elsewhere the
    // frames scroll.
    auto* pages = Find<QScrollArea>(form, "sbOptions");
    QVERIFY(pages);
    const bool scrolls = pages->verticalScrollBar()->isVisible();
    if (form.screen()->availableGeometry().height() >= 800 && look < 2) {
        QVERIFY(!scrolls);
        if (look == 0)
            QCOMPARE(form.size(), QSize(392, 704));
        else
            QVERIFY(form.width() >= 392 && form.height() >= 704);
    }

    const auto rect = [&form](const char* name) {
        QWidget* w = Find<QWidget>(form, name);
        return w ? QRect(w->mapTo(&form, QPoint(0, 0)), w->size()) : QRect();
    };
    // The frames stand one under the other in their designed order, flush left.
    const char* const frames[] = {"rgDefaultNaming", "rgClipboardCopy", "gbTemplates", "gbDropper",
                                  "gbRoundColor",    "gbBackground",    "gbAppearance"};
    for (std::size_t i = 1; i < std::size(frames); ++i) {
        QVERIFY2(rect(frames[i - 1]).bottom() < rect(frames[i]).top(), frames[i]);
        QCOMPARE(rect(frames[i]).left(), rect(frames[0]).left());
        QCOMPARE(rect(frames[i]).width(), rect(frames[0]).width());
    }
    // Each frame's choices top to bottom with the same left edge; a drop-down beside the last.
    const char* const columns[][3] = {{"rbNoneColor", "rbInvertColor", "rbCustomColor"},
                                      {"rbBackgroundDefault", "rbBackgroundCustom", nullptr},
                                      {"cbHotKey", "cbHideWindow", "lblDropperZoom"}};
    for (const auto& column : columns)
        for (int i = 1; i < 3 && column[i]; ++i) {
            QVERIFY2(rect(column[i - 1]).bottom() < rect(column[i]).top(), column[i]);
            QCOMPARE(rect(column[i]).left(), rect(column[0]).left());
        }
    const std::pair<const char*, const char*> besides[] = {
        {"rbCustomColor", "ColorComboBox1"}, {"rbBackgroundCustom", "ColorComboBox2"}, {"cbHotKey", "HotKey1"},
        {"lblDropperZoom", "ComboBox1"},     {"lblColorScheme", "cbColorScheme"},      {"btnOK", "btnCancel"}};
    for (const auto& [left, right] : besides) {
        QVERIFY2(rect(left).right() < rect(right).left(), right);
        QVERIFY2(rect(left).top() <= rect(right).bottom() && rect(right).top() <= rect(left).bottom(), right);
    }
    // Two columns filled column by column: five choices, three in the first.
    auto* clipboard = Find<TRadioGroup>(form, "rgClipboardCopy");
    const auto button = [clipboard](int i) { return clipboard->Button(i)->geometry(); };
    QCOMPARE(button(1).left(), button(0).left());
    QVERIFY(button(0).bottom() < button(1).top());
    QCOMPARE(button(3).top(), button(0).top());
    QVERIFY(button(0).right() < button(3).left());
    // OK and Cancel under the frames, together in the middle.
    QVERIFY(rect("sbOptions").bottom() < rect("btnOK").top());
    QVERIFY(pages->widget()->rect().contains(rect("gbAppearance").translated(-rect("OptionPages").topLeft())));
    QVERIFY(qAbs((rect("btnOK").left() + rect("btnCancel").right()) / 2 - form.width() / 2) <= 2);
    SaveShot(form, qPrintable(QStringLiteral("OptionForm-%1").arg(look)));
}

void OptionFormTest::optionDialogFitsItsScreen()
{
    QFETCH(int, look);
    const test::TLookCase& lookCase = test::kLookCases[look];
    TOptionForm form(nullptr, [&lookCase](QWidget& window) { test::ApplyLook(window, lookCase); });
    form.SetState(FillOptionDialog(TSettingsValues{}));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    QVERIFY2(screen.contains(form.frameGeometry()), qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                                                                   .arg(form.width())
                                                                   .arg(form.height())
                                                                   .arg(form.x())
                                                                   .arg(form.y())
                                                                   .arg(screen.width())
                                                                   .arg(screen.height())));
    const QRect inside = form.rect();
    for (const char* button : {"btnOK", "btnCancel"}) {
        auto* b = Find<QWidget>(form, button);
        QVERIFY(b);
        QVERIFY2(inside.contains(QRect(b->mapTo(&form, QPoint(0, 0)), b->size())), button);
    }
    // Every frame can be brought into view whole, and the frames' room leaves the buttons free.
    auto* pages = Find<QScrollArea>(form, "sbOptions");
    QVERIFY(pages);
    QVERIFY(QRect(pages->mapTo(&form, QPoint(0, 0)), pages->size()).bottom() <
            Find<QWidget>(form, "btnOK")->mapTo(&form, QPoint(0, 0)).y());
    for (const char* frame : {"rgDefaultNaming", "gbTemplates", "gbDropper", "gbAppearance"}) {
        auto* f = Find<QWidget>(form, frame);
        QVERIFY(f);
        pages->ensureWidgetVisible(f, 0, 0);
        const QRect seen(f->mapTo(pages->viewport(), QPoint(0, 0)), f->size());
        QVERIFY2(pages->viewport()->rect().contains(seen), qPrintable(QStringLiteral("%1 %2,%3 %4x%5 in %6x%7")
                                                                          .arg(frame)
                                                                          .arg(seen.x())
                                                                          .arg(seen.y())
                                                                          .arg(seen.width())
                                                                          .arg(seen.height())
                                                                          .arg(pages->viewport()->width())
                                                                          .arg(pages->viewport()->height())));
    }
    // Where the whole column fits, nothing scrolls.
    const bool fits = form.height() >= pages->widget()->sizeHint().height();
    QCOMPARE(pages->verticalScrollBar()->isVisible(), !fits);
    SaveShot(form, qPrintable(QStringLiteral("OptionForm-fit-%1").arg(look)));
}

void OptionFormTest::aboutBoxArrangementHolds()
{
    QFETCH(int, look);
    const test::TLookCase& lookCase = test::kLookCases[look];
    // Declared before the box that uses it, so it is destroyed after it.
    TLinkPlatform platform;
    // The introduction comes from the content passed in, not from the look, so its language has to
    // be chosen here to match the look's texts.
    TAboutForm about(nullptr, AboutBoxContent(lookCase.LanguageFile ? "English" : "Korea"), platform,
                     [&lookCase](QWidget& window) { test::ApplyLook(window, lookCase); });
    about.show();
    const QStringList faults = test::LayoutFaults(about);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    if (look == 0)
        QCOMPARE(about.size(), QSize(536, 267));
    else
        QVERIFY(about.width() >= 536 && about.height() >= 267);

    const auto rect = [&about](const char* name) {
        QWidget* w = Find<QWidget>(about, name);
        return w ? QRect(w->mapTo(&about, QPoint(0, 0)), w->size()) : QRect();
    };
    // The artwork at the left of everything in the panel; the title, the introduction, the
    // notice and the link top to bottom beside it, the last two centred under the introduction.
    for (const char* name : {"Label1", "Memo1", "Label3", "VURLLabel2"})
        QVERIFY2(rect("Image1").right() < rect(name).left(), name);
    const char* const column[] = {"Label1", "Memo1", "Label3", "VURLLabel2"};
    for (std::size_t i = 1; i < std::size(column); ++i)
        QVERIFY2(rect(column[i - 1]).bottom() < rect(column[i]).top(), column[i]);
    // QRect::center() rounds down, so two items of odd and even width can share a middle and still
    // differ by one.
    for (const char* name : {"Label3", "VURLLabel2"})
        QVERIFY2(qAbs(rect(name).center().x() - rect("Memo1").center().x()) <= 1, name);
    QVERIFY(rect("Label1").right() < rect("Label2").left());
    // Below the panel: the donation picture at the left, OK at the right edge.
    QVERIFY(rect("Panel1").bottom() < rect("VURLImage1").top());
    QCOMPARE(rect("VURLImage1").left(), rect("Panel1").left());
    QVERIFY(rect("VURLImage1").right() < rect("btnOK").left());
    QCOMPARE(rect("btnOK").right(), rect("Panel1").right());
    // The size on screen is the picture's pixels divided by its ratio: 200 by 80 pixels at ratio 2
    // must take up 100 by 40.
    QCOMPARE(rect("VURLImage1").size(),
             Find<TVURLImage>(about, "VURLImage1")->Picture().deviceIndependentSize().toSize());
    SaveShot(about, qPrintable(QStringLiteral("AboutForm-%1").arg(look)));
}

void OptionFormTest::defaultsShowAsBuiltAndComeBackUnchanged()
{
    TOptionForm form(nullptr);
    const TOptionDialogState filled = FillOptionDialog(TSettingsValues{});
    form.SetState(filled);
    QCOMPARE(Find<TRadioGroup>(form, "rgDefaultNaming")->ItemIndex(), 0);
    QCOMPARE(Find<TRadioGroup>(form, "rgClipboardCopy")->Button(0)->text(), QStringLiteral("None"));
    QVERIFY(Find<TRadioGroup>(form, "rgClipboardCopy")->Button(0)->isChecked());
    QVERIFY(!Find<QCheckBox>(form, "cbHotKey")->isChecked());
    QVERIFY(Find<QLineEdit>(form, "HotKey1")->text().isEmpty());
    QVERIFY(Find<QRadioButton>(form, "rbInvertColor")->isChecked());
    QVERIFY(Find<QRadioButton>(form, "rbBackgroundDefault")->isChecked());
    QCOMPARE(Find<QComboBox>(form, "ComboBox1")->count(), 10);
    QCOMPARE(Find<QComboBox>(form, "ComboBox1")->itemText(9), QStringLiteral("x10"));
    QCOMPARE(Find<QComboBox>(form, "ColorComboBox1")->count(), 16);
    SaveShot(form, "OptionForm");

    TSettingsValues written;
    // Zoom and border start away from their defaults, so finding the defaults afterwards proves
    // that WriteOptionDialog stored them. The other fields start at their defaults and show only
    // that the round trip did not alter them.
    written.OptionZoomSize = 7;
    written.OptionBorderColor = 5;
    WriteOptionDialog(form.State(), written);
    const TSettingsValues defaults;
    QCOMPARE(written.OptionDefaultCaption, defaults.OptionDefaultCaption);
    QCOMPARE(written.OptionClipboard, defaults.OptionClipboard);
    QCOMPARE(written.OptionHotkey, defaults.OptionHotkey);
    QCOMPARE(written.OptionZoomSize, defaults.OptionZoomSize);
    QCOMPARE(written.OptionBorderColor, defaults.OptionBorderColor);
    QCOMPARE(written.OptionPaletteColor, defaults.OptionPaletteColor);
}

void OptionFormTest::colourOutsideTheListShowsNoEntry()
{
    constexpr TColor orange = RGB(255, 128, 0);
    TSettingsValues settings;
    settings.OptionBorderColor = orange;
    settings.OptionPaletteColor = RGB(0, 0, 255);
    TOptionForm form(nullptr);
    form.SetState(FillOptionDialog(settings));
    QVERIFY(Find<QRadioButton>(form, "rbCustomColor")->isChecked());
    auto* border = Find<TColorComboBox>(form, "ColorComboBox1");
    // Index -1 is Qt's value for no selection. Showing the nearest entry instead would tell the
    // user that another colour is set.
    QCOMPARE(border->currentIndex(), -1);
    QVERIFY(border->currentText().isEmpty());
    QCOMPARE(Find<TColorComboBox>(form, "ColorComboBox2")->currentText(), QStringLiteral("Blue"));
    TSettingsValues written;
    WriteOptionDialog(form.State(), written);
    // The colour has to survive although no entry stands for it, so the state cannot be rebuilt
    // from the drop-down's index alone.
    QCOMPARE(written.OptionBorderColor, orange);
    QCOMPARE(written.OptionPaletteColor, RGB(0, 0, 255));
}

void OptionFormTest::userChoicesReachTheState()
{
    TOptionForm form(nullptr);
    form.SetState(FillOptionDialog(TSettingsValues{}));
    // click() goes through the button's own signals as a mouse click would, so whatever the form
    // connects to them runs too.
    Find<TRadioGroup>(form, "rgDefaultNaming")->Button(2)->click();
    Find<TRadioGroup>(form, "rgClipboardCopy")->Button(3)->click();
    Find<QCheckBox>(form, "cbHotKey")->click();
    Find<QCheckBox>(form, "cbHideWindow")->click();
    Find<QRadioButton>(form, "rbCustomColor")->click();
    Find<QComboBox>(form, "ColorComboBox1")->setCurrentIndex(9);
    Find<QRadioButton>(form, "rbBackgroundCustom")->click();
    Find<QComboBox>(form, "cbColorScheme")->setCurrentIndex(2);
    auto* zoom = Find<QComboBox>(form, "ComboBox1");

    // Typed text and the zoom index expected from it, one less than the factor: "x7" gives 6. The
    // x may be a capital or left out. "x11" lies past the last entry and "big" is no number; both
    // give 1, the value the form was filled with, and not the 3 left by the "4" typed before.
    const std::pair<const char*, int> typed[] = {{"x7", 6}, {"X10", 9}, {"4", 3}, {"x11", 1}, {"big", 1}};
    for (const auto& [text, expected] : typed) {
        // Changes only the text in the edit field and selects no entry, so the form has to read
        // what was typed.
        zoom->setEditText(QString::fromLatin1(text));
        TSettingsValues written;
        WriteOptionDialog(form.State(), written);
        QVERIFY2(written.OptionZoomSize == expected, text);
        QCOMPARE(written.OptionDefaultCaption, 2);
        QCOMPARE(written.OptionClipboard, 3);
        QCOMPARE(written.OptionHotkey, 0);  // checked with an empty field
        QVERIFY(written.OptionHideMainform);
        // Entry 9, chosen above, is this red. The background was switched to the custom choice
        // without picking a colour, so it takes the white its list already showed.
        QCOMPARE(written.OptionBorderColor, RGB(255, 0, 0));
        QCOMPARE(written.OptionPaletteColor, clWhite);
        QCOMPARE(written.OptionColorScheme, int(TSchemeChoice::Dark));
    }

    // The fourth naming choice, the nearest colour name, both ways.
    Find<QRadioButton>(form, "rbNearestName")->click();
    TSettingsValues nearest;
    WriteOptionDialog(form.State(), nearest);
    QCOMPARE(nearest.OptionDefaultCaption, kDefaultCaptionNearestName);
    TSettingsValues stored;
    stored.OptionDefaultCaption = kDefaultCaptionNearestName;
    form.SetState(FillOptionDialog(stored));
    QVERIFY(Find<QRadioButton>(form, "rbNearestName")->isChecked());
}

void OptionFormTest::quickPickShowsWhereTheDesktopOffersIt()
{
    for (const bool offered : {false, true}) {
        TSettingsValues stored;
        // The stored option is on in both rounds; only the offer differs, so a hidden box is due
        // to the offer and not to the setting.
        stored.OptionQuickPick = true;
        TOptionDialogState state = FillOptionDialog(stored);
        state.QuickPickOffered = offered;
        TOptionForm form(nullptr);
        form.SetState(state);
        form.show();
        auto* quick = Find<QCheckBox>(form, "cbQuickPick");
        // isVisible() is true only once the window itself is shown, which is why show() comes
        // first.
        QCOMPARE(quick->isVisible(), offered);
        const QStringList faults = test::LayoutFaults(form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        if (!offered) {
            QCOMPARE(form.size(), QSize(392, 704));  // the designed look (with the copy-template and appearance frames)
            continue;
        }
        const auto top = [&form](const char* name) { return Find<QWidget>(form, name)->mapTo(&form, QPoint()).y(); };
        QVERIFY(top("cbHideWindow") < top("cbQuickPick") && top("cbQuickPick") < top("lblDropperZoom"));
        QVERIFY(quick->isChecked());
        quick->click();
        TSettingsValues written;
        // Starts as true, so the false found below can only come from the box just cleared.
        written.OptionQuickPick = true;
        WriteOptionDialog(form.State(), written);
        QVERIFY(!written.OptionQuickPick);
    }
}

void OptionFormTest::okGivesTheStateCancelAndCloseDoNot()
{
    QWidget owner;
    TSettingsValues settings;
    TOptionDialogState state = FillOptionDialog(settings);

    // Cancel: nothing comes back, even after changes.
    QTimer::singleShot(0, &owner, [] {
        // RunOptionForm makes the dialog itself and blocks until it closes. The steps are
        // therefore queued beforehand and reach the dialog as the active modal window.
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        QCOMPARE(modal->objectName(), QStringLiteral("OptionForm"));
        modal->findChild<QCheckBox*>(QStringLiteral("cbHideWindow"))->click();
        modal->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    QVERIFY(!RunOptionForm(&owner, state, {}));
    // The state is passed in to be changed in place, so a refused dialog must leave it as it was.
    // The last run relies on this: a single click on the box there turns false into true.
    QVERIFY(!state.HideWindow);

    // The close button counts as Cancel; Escape does not close the dialog.
    QTimer::singleShot(0, &owner, [] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        // A plain QDialog rejects on Escape. keyClick delivers the key before it returns, so the
        // check on the next line already sees the outcome.
        QTest::keyClick(modal, Qt::Key_Escape);
        QVERIFY(modal->isVisible());
        modal->close();
    });
    QVERIFY(!RunOptionForm(&owner, state, {}));

    QTimer::singleShot(0, &owner, [] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        modal->findChild<QCheckBox*>(QStringLiteral("cbHideWindow"))->click();
        modal->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    QVERIFY(RunOptionForm(&owner, state, {}));
    QVERIFY(state.HideWindow);
}

void OptionFormTest::hotKeyFieldShowsTheCombinationPressed()
{
    THotKeyEdit field;
    QTest::keyClick(&field, Qt::Key_D, Qt::ControlModifier);
    // The low byte holds the key code and the high bits the modifiers: 0x2000 for Shift, 0x4000
    // for Ctrl, 0x8000 for Alt. Ctrl+D is thus 0x4000 | 0x44 = 0x4044.
    QCOMPARE(field.Value(), 0x4000 | 'D');
    QCOMPARE(field.text(), QStringLiteral("Ctrl+D"));
    QTest::keyClick(&field, Qt::Key_Exclam, Qt::ShiftModifier | Qt::AltModifier);  // Shift+Alt+1 on a US layout
    // Qt reports the shifted symbol, but the value must hold the key itself: '!' goes back to '1',
    // giving 0xA031.
    QCOMPARE(field.Value(), 0x8000 | 0x2000 | '1');
    QTest::keyClick(&field, Qt::Key_5, Qt::KeypadModifier);
    // The keypad's 5 keeps a code of its own, apart from 0x35 for the digit in the main row, so
    // the two can be told apart as hot keys.
    QCOMPARE(field.Value(), 0x65);
    QCOMPARE(field.text(), QStringLiteral("Num 5"));
    QTest::keyClick(&field, Qt::Key_F12);
    QCOMPARE(field.Value(), 0x7B);
    QTest::keyClick(&field, Qt::Key_Backspace);
    // Backspace clears the field instead of being taken as a hot key; zero means no combination
    // and shows as empty text.
    QCOMPARE(field.Value(), 0);
    QVERIFY(field.text().isEmpty());
    // The other direction: the text is built from a stored value with no key pressed.
    field.SetValue(0x2000 | 0x21);
    QCOMPARE(field.text(), QStringLiteral("Shift+PgUp"));
}

void OptionFormTest::translateHookRunsBeforeTheStateIsShown()
{
    QStringList seen;
    TOptionForm form(nullptr, [&seen](QWidget& window) {
        seen << window.objectName();
        window.findChild<QPushButton*>(QStringLiteral("btnCancel"))->setText(QStringLiteral("Cancel"));
        window.findChild<QGroupBox*>(QStringLiteral("gbDropper"))->setTitle(QStringLiteral("Color Dropper"));
    });
    // Checked straight after construction: the hook has run exactly once, inside the constructor,
    // with the form already named and its children in place for the hook to find.
    QCOMPARE(seen, QStringList{QStringLiteral("OptionForm")});
    QCOMPARE(Find<QPushButton>(form, "btnCancel")->text(), QStringLiteral("Cancel"));

    TLinkPlatform platform;
    TAboutForm about(nullptr, AboutBoxContent("English"), platform, [&seen](QWidget& window) {
        seen << window.objectName();
        // A language file value for the memo does not replace the introduction.
        window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("from a file"));
    });
    QCOMPARE(seen.last(), QStringLiteral("AboutForm"));
    // The box must write the introduction after the hook has run, or the text set by the hook
    // would remain.
    QCOMPARE(Find<QPlainTextEdit>(about, "Memo1")->toPlainText().toStdString(), AboutIntroduction("English"));
}

void OptionFormTest::aboutBoxShowsTheIntroductionAndOpensItsLinks()
{
    TLinkPlatform platform;
    const TAboutBoxContent content = AboutBoxContent("Korea");
    TAboutForm about(nullptr, content, platform);
    QCOMPARE(about.objectName(), QStringLiteral("AboutForm"));
    auto* memo = Find<QPlainTextEdit>(about, "Memo1");
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->toPlainText().toStdString(), content.Introduction);
    QCOMPARE(Find<QLabel>(about, "Label1")->text(), QStringLiteral("Varnel Palette"));
    QCOMPARE(Find<QLabel>(about, "Label2")->text(), QStringLiteral("v1.2"));
    QCOMPARE(Find<QPushButton>(about, "btnOK")->text(), QStringLiteral("확인"));
    QVERIFY(Find<QWidget>(about, "Image1"));

    auto* home = Find<TVURLLabel>(about, "VURLLabel2");
    // The underline is part of the link's look: the label is tall enough to show it.
    const QFontMetrics metrics(home->font());
    QVERIFY(home->font().underline());
    // From the top of the text down to the baseline, on to the underline, then its thickness: an
    // ascent of 12, an offset of 2 and a line of 1 need a height of 15.
    QVERIFY(home->height() >= metrics.ascent() + metrics.underlinePos() + metrics.lineWidth());
    QCOMPARE(home->FontColor(), RGB(0, 0, 128));
    QCOMPARE(home->cursor().shape(), Qt::PointingHandCursor);
    auto* donate = Find<TVURLImage>(about, "VURLImage1");
    QVERIFY(!donate->toolTip().isEmpty());
    SaveShot(about, "AboutForm");

    QTest::mouseClick(home, Qt::LeftButton);
    QTest::mouseClick(donate, Qt::LeftButton);
    // Pressed on the link but released elsewhere: no click.
    QTest::mousePress(donate, Qt::LeftButton);
    QTest::mouseRelease(donate, Qt::LeftButton, {}, QPoint(200, 10));
    // Comparing the whole list covers the abandoned press as well, since opening on release would
    // have added a third address.
    QCOMPARE(platform.Opened,
             (QStringList{QString::fromStdString(content.HomeUrl), QString::fromStdString(content.DonateUrl)}));

    // The pressed picture shows while the button is held and the normal one comes back.
    const QImage normal = donate->Picture().toImage();
    QTest::mousePress(donate, Qt::LeftButton);
    QCOMPARE(donate->Picture().toImage(), donate->MouseDownPicture().toImage());
    // Released away from the picture again, so that restoring the image does not count as a click.
    QTest::mouseRelease(donate, Qt::LeftButton, {}, QPoint(200, 10));
    QCOMPARE(donate->Picture().toImage(), normal);

    // The OK button closes the box.
    ClickLater(about, "btnOK");
    // exec() returns only once the queued click has closed the box.
    QCOMPARE(about.exec(), int(QDialog::Accepted));
}

// The generated main needs only the class declaration, so test functions may still be defined
// below it.
QTEST_MAIN(OptionFormTest)
void OptionFormTest::templateEditorRefusesAnUnknownFieldByName()
{
    const TMessages english = EnglishMessages();
    TTemplateEditForm editor(nullptr, {{"Mine", "{r}"}}, -1, english);
    auto* name = editor.findChild<QLineEdit*>(QStringLiteral("edtTemplateName"));
    auto* text = editor.findChild<QLineEdit*>(QStringLiteral("edtTemplateText"));
    auto* ok = editor.findChild<QPushButton*>(QStringLiteral("btnOK"));
    name->setText(QStringLiteral("Tuple"));
    text->setText(QStringLiteral("({r}, {g}, {blue})"));
    QVERIFY(!ok->isEnabled());
    // Positions count from one and point at the opening brace: "({r}, {g}, " takes up eleven
    // characters, so {blue} starts at the twelfth.
    QCOMPARE(editor.Problem(), QStringLiteral("Unknown field {blue} at character 12"));
    text->setText(QStringLiteral("({r}, {g}, {b})"));
    QVERIFY(ok->isEnabled());
    QCOMPARE(editor.Problem(), QString());
    QCOMPARE(editor.Preview(), QStringLiteral("(102, 51, 153)"));
    // The text is still the valid one, so only the name, already in the list given to the editor,
    // can disable OK.
    name->setText(QStringLiteral("Mine"));  // taken
    QVERIFY(!ok->isEnabled());
}

void OptionFormTest::templatesAreAddedAndTheClipboardMayNameOne()
{
    QWidget owner;
    TOptionDialogState state = FillOptionDialog(TSettingsValues{});
    QTimer::singleShot(0, &owner, [] {
        QWidget* options = QApplication::activeModalWidget();
        QVERIFY(options);
        // Add opens the editor over the options; OK there puts the template in the list.
        QTimer::singleShot(0, options, [] {
            // With the editor open over the options, the active modal window is the editor. This
            // runs inside the editor's event loop, so it had to be queued before Add is clicked.
            QWidget* editor = QApplication::activeModalWidget();
            QVERIFY(editor);
            QCOMPARE(editor->objectName(), QStringLiteral("TemplateEditForm"));
            editor->findChild<QLineEdit*>(QStringLiteral("edtTemplateName"))->setText(QStringLiteral("Tuple"));
            editor->findChild<QLineEdit*>(QStringLiteral("edtTemplateText"))
                ->setText(QStringLiteral("({r}, {g}, {b})"));
            editor->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        // Returns only after the editor has closed, so the lines below already find the new
        // template in the list.
        options->findChild<QPushButton*>(QStringLiteral("btnTemplateAdd"))->click();
        auto* chosen = options->findChild<QComboBox*>(QStringLiteral("cbClipboardTemplate"));
        QVERIFY(!chosen->isEnabled());
        options->findChild<QRadioButton*>(QStringLiteral("rbClipboardTemplate"))->click();
        QVERIFY(chosen->isEnabled());
        // Found by the data attached to the entry, not by its visible text. A template that had
        // not been added would give -1 and leave nothing selected.
        chosen->setCurrentIndex(chosen->findData(QStringLiteral("Tuple")));
        options->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    QVERIFY(RunOptionForm(&owner, state, {}));
    QCOMPARE(state.Templates, (std::vector<TNamedTemplate>{{"Tuple", "({r}, {g}, {b})"}}));
    // The choice is stored in two parts: a marker saying that a named template is used, and the
    // name itself, not a position in the list.
    QCOMPARE(state.ClipboardCopy, kClipboardNamedTemplate);
    QCOMPARE(state.ClipboardTemplate, std::string("Tuple"));
}

#include "optionform_test.moc"
