// Every window from the keyboard alone: Tab reaches each control a user can operate, each of
// them tells a screen reader its name, the picker's painted controls move with the arrows and
// act on Enter, and the names follow a change of language.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <optional>
#include <memory>

#include "about/aboutform.h"
#include "access/accesswindows.h"
#include "access/contrastform.h"
#include "access/contrasttableform.h"
#include "access/pagecheckform.h"
#include "app/contrasttablelogic.h"
#include "app/mainform.h"
#include "app/pagecheck.h"
#include "app/programlinks.h"
#include "blend/blendform.h"
#include "app/aboutbox.h"
#include "imagepalette/imagepaletteform.h"
#include "language/qttranslatableform.h"
#include "language/vlanguage.h"
#include "mainwindow/filterbar.h"
#include "mainwindow/mainwindow.h"
#include "options/optionform.h"
#include "options/templateeditform.h"
#include "support/appfixture.h"
#include "support/scriptedplatform.h"
#include "tools/colorfield.h"
#include "tools/colorpickerform.h"
#include "tools/saturationslider.h"
#include "tools/swatch.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

const std::string kProgramFolder = VARNEL_SOURCE_DIR "/data";

// A window under test: the top-level window that takes the keys, the part of it whose
// controls must all be reached (a dock or bar of the main window, or the whole dialog).
struct TWindowCase {
    QWidget* Window = nullptr;
    QWidget* Scope = nullptr;
    std::function<void()> Release;
    test::TScriptedPlatform* Platform = nullptr;  // of the main window, when there is one
};

struct TMainUnderTest {
    std::shared_ptr<test::TScriptedPlatform> Platform = std::make_shared<test::TScriptedPlatform>();
    TMainWindow* Window = nullptr;
};

TMainUnderTest StartMain(const char* language = "Korea")
{
    TMainUnderTest main;
    main.Platform->Folder = kProgramFolder;
    main.Window = new TMainWindow(*main.Platform);
    auto storage = std::make_unique<test::TMemorySettings>();
    storage->Stored.Language = language;
    storage->HasStored = true;
    main.Window->Form().FormCreate(std::move(storage));
    main.Window->show();
    QTest::qWait(0);
    return main;
}

TWindowCase InMain(const std::function<QWidget*(TMainWindow&)>& scope)
{
    TMainUnderTest main = StartMain();
    for (TColor c : {RGB(0xd6, 0x27, 0x28), RGB(0x7f, 0x7f, 0x00), RGB(0, 0, 255)})
        main.Window->Form().AddColorItem("", c, false);
    QWidget* part = scope(*main.Window);
    return {main.Window, part, [main] { delete main.Window; }, main.Platform.get()};
}

TWindowCase Dialog(QWidget* dialog, std::function<void()> release = {})
{
    return {dialog, dialog, [dialog, release] {
                delete dialog;
                if (release) release();
            }};
}

TWindowCase Make(const QString& name)
{
    if (name == "ColorPicker") return InMain([](TMainWindow& w) -> QWidget* { return w.ColorPicker(); });
    if (name == "ContrastPanel")
        return InMain([](TMainWindow& w) -> QWidget* {
            w.Access()->ShowContrastPanel();
            return w.Access()->ContrastPanel();
        });
    if (name == "FilterBar")
        return InMain([](TMainWindow& w) -> QWidget* {
            w.ShowFilter();
            return w.FilterBar();
        });
    if (name == "OptionForm") return Dialog(new TOptionForm(nullptr));
    if (name == "TemplateEditForm") return Dialog(new TTemplateEditForm(nullptr, {}, -1, TMessages{}));
    if (name == "ImagePaletteForm") return Dialog(new TImagePaletteForm(nullptr));
    if (name == "BlendForm") return Dialog(new TBlendForm(nullptr));
    if (name == "AboutForm") {
        static test::TScriptedPlatform platform;
        return Dialog(new TAboutForm(nullptr, AboutBoxContent("Korea"), platform));
    }
    TMainUnderTest main = StartMain();
    TMainForm& form = main.Window->Form();
    for (TColor c : {RGB(0xd6, 0x27, 0x28), RGB(0x7f, 0x7f, 0x00), RGB(0, 0, 255)}) form.AddColorItem("", c, false);
    const auto release = [main] { delete main.Window; };
    if (name == "ContrastTableForm") {
        auto table = std::make_shared<TContrastTableLogic>(
            form, "Page", std::vector<TColorItem>{TColorItem{"a", RGB(0, 0, 0)}, TColorItem{"b", RGB(255, 255, 255)}});
        return Dialog(new TContrastTableForm(*table, nullptr), [table, release] { release(); });
    }
    if (name == "PageCheckForm") {
        auto check = std::make_shared<TPageCheckLogic>(form, *form.ActivePage());
        return Dialog(new TPageCheckForm(*check, form.Messages(), nullptr), [check, release] { release(); });
    }
    qFatal("no window for %s", qPrintable(name));
}

bool Inside(const QWidget* widget, const QWidget* scope)
{
    for (const QWidget* up = widget; up; up = up->parentWidget())
        if (up == scope) return true;
    return false;
}

// A control the user operates that Tab must reach. A radio button of a group that is not the
// checked one is reached by the arrows from the checked one, as in every toolkit.
bool TabMustReach(const QWidget* w, const QWidget* scope)
{
    if (!Inside(w, scope) || !w->isVisible() || !w->isEnabled()) return false;
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) return false;
    if (auto* radio = qobject_cast<const QRadioButton*>(w); radio && radio->autoExclusive() && !radio->isChecked())
        return false;
    return true;
}

QString Describe(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// The widgets that hold the focus, in order, as Tab is pressed from the first until the
// focus comes back round (or goes nowhere).
QList<QWidget*> TabChain()
{
    QList<QWidget*> chain;
    QWidget* first = QApplication::focusWidget();
    for (int i = 0; first && i < 1000; ++i) {
        QWidget* now = QApplication::focusWidget();
        if (!now || (i > 0 && now == first)) break;
        if (!chain.contains(now)) chain << now;
        QTest::keyClick(now, Qt::Key_Tab);
    }
    return chain;
}

QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

void ShowAndFocus(const TWindowCase& c)
{
    c.Window->show();
    QApplication::setActiveWindow(c.Window);
    QVERIFY(QTest::qWaitForWindowActive(c.Window));
    for (QWidget* w : c.Scope->findChildren<QWidget*>())
        if (TabMustReach(w, c.Scope)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    QVERIFY(QApplication::focusWidget());
}

void Translate(QWidget* window, const char* file)
{
    TVLanguage language(kProgramFolder);
    language.SetFileName(file);
    TQtTranslatableForm form(window);
    language.TranslateForm(form);
}

}  // namespace

class TKeyboardAccessTest : public QObject {
    Q_OBJECT

private slots:
    void tabReachesEveryControlAndEachHasAName_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"ColorPicker", "ContrastPanel", "FilterBar", "OptionForm", "TemplateEditForm",
                                 "ImagePaletteForm", "BlendForm", "AboutForm", "ContrastTableForm", "PageCheckForm"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void tabReachesEveryControlAndEachHasAName()
    {
        QFETCH(QString, window);
        TWindowCase c = Make(window);
        ShowAndFocus(c);
        const QList<QWidget*> chain = TabChain();
        int inScope = 0;
        QStringList faults;
        for (QWidget* w : c.Scope->findChildren<QWidget*>()) {
            if (!TabMustReach(w, c.Scope)) continue;
            ++inScope;
            if (!chain.contains(w)) faults << "Tab never reaches " + Describe(w);
            if (AccessibleName(w).isEmpty()) faults << "no accessible name for " + Describe(w);
        }
        // Swatches off the Tab chain are reached by the arrows from their row's stop.
        for (TSwatch* s : c.Scope->findChildren<TSwatch*>())
            if (s->isVisible() && s->Operable() && AccessibleName(s).isEmpty()) faults << "no name for a swatch";
        c.Release();
        QVERIFY2(inScope > 1, qPrintable(window));
        QVERIFY2(faults.isEmpty(), qPrintable(window + ": " + faults.join("; ")));
    }

    // The reading order, top to bottom and left to right, where the layout alone would not
    // give it; the first stops of each window.
    void tabOrderReads_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("picker") << "ColorPicker"
                                << QStringList{"JvFullColorPanel1",
                                               "JvFullColorTrackBar1",
                                               "Shape11",
                                               "btnAdd1",
                                               "Shape21",
                                               "btnAdd2",
                                               "Shape31",
                                               "btnAdd3",
                                               "SpinEdit1",
                                               "SpinEdit2",
                                               "SpinEdit3",
                                               "Edit1",
                                               "btnAdd",
                                               "edtSpace1",
                                               "btnCopyHsl"};
        // The box opens on its text; Tab goes on to the links and to OK.
        QTest::newRow("about") << "AboutForm" << QStringList{"Memo1", "VURLLabel2", "VURLImage1", "btnOK"};
        QTest::newRow("contrast") << "ContrastPanel"
                                  << QStringList{"swForeground", "edForeground", "btnForegroundPicker",
                                                 "swBackground", "edBackground", "btnBackgroundPicker",
                                                 "btnSelection", "btnSwap"};
    }
    void tabOrderReads()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, expected);
        TWindowCase c = Make(window);
        ShowAndFocus(c);
        QStringList order;
        for (QWidget* w : TabChain())
            if (Inside(w, c.Scope)) order << w->objectName();
        c.Release();
        QCOMPARE(order.mid(0, expected.size()), expected);
    }

    // A screen reader presses the About box's links as a click would: the home page's link is a
    // link, the donation picture a button, each with the press action.
    void linksHaveAPressAction_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("url");
        QTest::newRow("home page") << "VURLLabel2" << int(QAccessible::Link) << QString::fromLatin1(kHomeUrl);
        QTest::newRow("donate") << "VURLImage1" << int(QAccessible::Button) << QString::fromLatin1(kDonateUrl);
    }
    void linksHaveAPressAction()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, url);
        test::TScriptedPlatform platform;
        TAboutForm form(nullptr, AboutBoxContent("Korea"), platform);
        QWidget* link = form.findChild<QWidget*>(control);
        QVERIFY(link);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(int(spoken->role()), role);
        QVERIFY(!spoken->text(QAccessible::Name).isEmpty());
        QAccessibleActionInterface* actions = spoken->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(platform.Opened, std::vector<std::string>{url.toStdString()});
    }

    // A label that names a control gives it an access key (Alt and the marked letter) in
    // both languages; no two labels of a window share one, nor a label and a menu.
    void buddyLabelsHaveAccessKeys_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        for (const char* name : {"ColorPicker", "ContrastPanel", "FilterBar", "OptionForm", "TemplateEditForm",
                                 "ImagePaletteForm", "BlendForm", "AboutForm", "ContrastTableForm", "PageCheckForm"})
            QTest::addRow("%s English", name) << QString::fromLatin1(name) << QString("English.dat");
        // The picker's and the options dialog's Korean captions are the original program's
        // and stay as users know them.
        for (const char* name : {"ContrastPanel", "FilterBar", "TemplateEditForm", "ImagePaletteForm", "BlendForm",
                                 "AboutForm", "ContrastTableForm", "PageCheckForm"})
            QTest::addRow("%s Korean", name) << QString::fromLatin1(name) << QString("Korea.dat");
    }
    void buddyLabelsHaveAccessKeys()
    {
        QFETCH(QString, window);
        QFETCH(QString, file);
        TWindowCase c = Make(window);
        const QByteArray language = file.toLatin1();
        Translate(c.Window, language.constData());
        if (c.Scope != c.Window) Translate(c.Scope, language.constData());
        QStringList faults;
        QMap<QChar, QString> keys;
        const auto keyOf = [](const QString& text) -> std::optional<QChar> {
            const qsizetype mark = text.indexOf(QRegularExpression("&[^&]"));
            if (mark < 0) return std::nullopt;
            return text[mark + 1].toLower();
        };
        // A dock or bar of the main window shares its keys with the menu bar's.
        if (auto* main = qobject_cast<QMainWindow*>(c.Window))
            for (QAction* menu : main->menuBar()->actions())
                if (const auto key = keyOf(menu->text())) keys[*key] = menu->text();
        for (QLabel* label : c.Scope->findChildren<QLabel*>()) {
            if (!label->buddy() || !label->isVisibleTo(c.Window)) continue;
            const QString text = label->text();
            const std::optional<QChar> mark = keyOf(text);
            if (!mark) {
                faults << QString("\"%1\" (%2) has no access key").arg(text, label->objectName());
                continue;
            }
            const QChar key = *mark;
            if (keys.contains(key)) faults << QString("\"%1\" and \"%2\" share Alt+%3").arg(text, keys[key], key);
            keys[key] = text;
        }
        c.Release();
        QVERIFY2(faults.isEmpty(), qPrintable(window + ": " + faults.join("; ")));
    }

    // A painted control shows that it has the focus: its picture changes when it takes it.
    void paintedControlsShowTheFocus_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        // clang-format off
        QTest::newRow("colour field") << "ColorPicker" << "JvFullColorPanel1";
        QTest::newRow("saturation bar") << "ColorPicker" << "JvFullColorTrackBar1";
        QTest::newRow("shade") << "ColorPicker" << "Shape11";
        QTest::newRow("contrast swatch") << "ContrastPanel" << "swForeground";
        QTest::newRow("picture") << "ImagePaletteForm" << "ImageView";
        // clang-format on
    }
    void paintedControlsShowTheFocus()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        TWindowCase c = Make(window);
        ShowAndFocus(c);
        auto* widget = c.Scope->findChild<QWidget*>(control);
        QVERIFY(widget);
        widget->clearFocus();
        const QImage without = widget->grab().toImage();
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
        const QImage with = widget->grab().toImage();
        c.Release();
        QVERIFY(with != without);
    }

    // Enter on the contrast panel's swatch opens the colour dialog, as a click does.
    void contrastSwatchOpensTheColourDialog()
    {
        TWindowCase c = Make("ContrastPanel");
        ShowAndFocus(c);
        auto* swatch = c.Scope->findChild<TSwatch*>("swBackground");
        swatch->setFocus(Qt::TabFocusReason);
        QTest::keyClick(swatch, Qt::Key_Return);
        QCOMPARE(c.Platform->ColorDialogs.size(), std::size_t(1));
        c.Release();
    }

    // Escape closes each dialog as Cancel or Close would; the options dialog keeps its own
    // rule that only its buttons close it.
    void escapeClosesTheDialogs_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closes");
        for (const char* name :
             {"TemplateEditForm", "ImagePaletteForm", "BlendForm", "AboutForm", "ContrastTableForm", "PageCheckForm"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        // clang-format off
        QTest::newRow("OptionForm") << "OptionForm" << false;
        // clang-format on
    }
    void escapeClosesTheDialogs()
    {
        QFETCH(QString, window);
        QFETCH(bool, closes);
        TWindowCase c = Make(window);
        ShowAndFocus(c);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        const bool closed = !c.Window->isVisible();
        const int result = static_cast<QDialog*>(c.Window)->result();
        c.Release();
        QCOMPARE(closed, closes);
        if (closes) QCOMPARE(result, int(QDialog::Rejected));
    }

    // A dialog's names come from its language section as it is built, and back again.
    void dialogNamesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("korean");
        // clang-format off
        QTest::newRow("options") << "OptionForm" << "lvTemplates" << "Copy templates" << "복사 템플릿 목록";
        QTest::newRow("picture") << "ImagePaletteForm" << "ImageView" << "Picture" << "이미지";
        QTest::newRow("About") << "AboutForm" << "VURLImage1" << "Donate" << "후원";
        QTest::newRow("contrast table") << "ContrastTableForm" << "ContrastGrid" << "Contrast table" << "명암비 표";
        QTest::newRow("page check") << "PageCheckForm" << "tvPairs" << "Pairs hard to tell apart" << "구별하기 어려운 색 쌍";
        // clang-format on
    }
    void dialogNamesFollowTheLanguage()
    {
        QFETCH(QString, window);
        QFETCH(QString, component);
        QFETCH(QString, english);
        QFETCH(QString, korean);
        TWindowCase c = Make(window);
        auto* widget = c.Window->findChild<QWidget*>(component);
        QVERIFY(widget);
        QCOMPARE(AccessibleName(widget), korean);
        Translate(c.Window, "English.dat");
        QCOMPARE(AccessibleName(widget), english);
        Translate(c.Window, "Korea.dat");
        QCOMPARE(AccessibleName(widget), korean);
        c.Release();
    }

    // Each colour box of the options says what its colour is for, not only the group it stands
    // in. A combo box's accessible name is its current colour on Linux (Qt reports the current
    // text and changes it with the choice), so the purpose is its description.
    void optionColourBoxesSayTheirPurpose()
    {
        TWindowCase c = Make("OptionForm");
        const auto described = [&c](const char* name) {
            return QAccessible::queryAccessibleInterface(c.Window->findChild<QWidget*>(name))
                ->text(QAccessible::Description);
        };
        QCOMPARE(described("ColorComboBox1"), QString("색상 테두리에 쓸 색"));
        QCOMPARE(described("ColorComboBox2"), QString("새 팔레트의 바탕색"));
        Translate(c.Window, "English.dat");
        QCOMPARE(described("ColorComboBox1"), QString("The color of the swatch borders"));
        QCOMPARE(described("ColorComboBox2"), QString("The background color of new palettes"));
        c.Release();
    }

    // Arrows on the colour field: hue across, value up and down, Shift for ten, the ends
    // kept; on the saturation bar: saturation. Each step reaches the picked colour.
    void pickerFieldAndBarMoveWithTheArrows_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("startHue");
        QTest::addColumn<int>("startValue");
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("value");
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier;
        // clang-format off
        QTest::newRow("right") << "JvFullColorPanel1" << int(Qt::Key_Right) << none << 100 << 200 << 101 << 255 << 200;
        QTest::newRow("shift+left") << "JvFullColorPanel1" << int(Qt::Key_Left) << shift << 100 << 200 << 90 << 255 << 200;
        QTest::newRow("down") << "JvFullColorPanel1" << int(Qt::Key_Down) << none << 100 << 200 << 100 << 255 << 199;
        QTest::newRow("up at the top") << "JvFullColorPanel1" << int(Qt::Key_Up) << none << 100 << 255 << 100 << 255 << 255;
        QTest::newRow("left at the end") << "JvFullColorPanel1" << int(Qt::Key_Left) << none << 0 << 200 << 0 << 255 << 200;
        QTest::newRow("end") << "JvFullColorPanel1" << int(Qt::Key_End) << none << 100 << 200 << 240 << 255 << 200;
        QTest::newRow("bar left") << "JvFullColorTrackBar1" << int(Qt::Key_Left) << none << 100 << 200 << 100 << 254 << 200;
        QTest::newRow("bar shift+down") << "JvFullColorTrackBar1" << int(Qt::Key_Down) << shift << 100 << 200 << 100 << 245
                                        // clang-format on
                                        << 200;
    }
    void pickerFieldAndBarMoveWithTheArrows()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, startHue);
        QFETCH(int, startValue);
        QFETCH(int, hue);
        QFETCH(int, saturation);
        QFETCH(int, value);
        TWindowCase c = Make("ColorPicker");
        ShowAndFocus(c);
        auto& picker = *static_cast<TColorPickerForm*>(c.Scope);
        const_cast<TColorPickerLogic&>(picker.Logic()).SetFieldValue({startHue, 255, startValue});
        auto* widget = picker.findChild<THsvControl*>(control);
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const THsv now = picker.Logic().FieldValue();
        QCOMPARE(now.Hue, hue);
        QCOMPARE(now.Saturation, saturation);
        QCOMPARE(now.Value, value);
        // The preview and the boxes show the colour the keys reached.
        QCOMPARE(picker.Logic().Preview(), HsvToColor(now));
        QCOMPARE(picker.findChild<QSpinBox*>("SpinEdit1")->value(), int(GetRValue(HsvToColor(now))));
        // A screen reader reads a slider: its value (the hue across the field, the bar's
        // saturation) and, as its description, the colour the hex box shows.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(spoken->role(), QAccessible::Slider);
        QAccessibleValueInterface* slider = spoken->valueInterface();
        QVERIFY(slider);
        const bool field = control == "JvFullColorPanel1";
        QCOMPARE(slider->currentValue().toInt(), field ? hue : saturation);
        QCOMPARE(slider->maximumValue().toInt(), field ? kHueSteps : kMaxSaturation);
        QCOMPARE(spoken->text(QAccessible::Description), "#" + picker.findChild<QLineEdit*>("Edit1")->text());
        c.Release();
    }

    // A row of swatches: Tab stops once, the arrows walk it, Enter and Space add the colour,
    // and Tab comes back to the swatch last visited.
    void swatchRowsWalkWithArrowsAndAddOnEnter()
    {
        TWindowCase c = Make("ColorPicker");
        ShowAndFocus(c);
        auto& main = *static_cast<TMainWindow*>(c.Window);
        auto& picker = *static_cast<TColorPickerForm*>(c.Scope);
        auto* first = picker.findChild<TSwatch*>("Shape11");
        first->setFocus(Qt::TabFocusReason);
        QTest::keyClick(first, Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        auto* third = picker.findChild<TSwatch*>("Shape13");
        QCOMPARE(QApplication::focusWidget(), third);
        QTest::keyClick(third, Qt::Key_End);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Shape17"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // stays at the end
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Shape17"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);

        const std::size_t before = main.Form().ActivePage()->Items().size();
        QTest::keyClick(third, Qt::Key_Return);
        QTest::keyClick(third, Qt::Key_Space);
        const auto& items = main.Form().ActivePage()->Items();
        QCOMPARE(items.size(), before + 2);
        QCOMPARE(items.back().Color, picker.Logic().ShadeColor({1, 3}));

        QTest::keyClick(third, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("btnAdd1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), third);

        // A ramp cut short while its last swatch was the stop still has one stop.
        auto* steps = picker.findChild<QSpinBox*>("edtRampSteps");
        auto* ramp = picker.findChild<QGroupBox*>("gbRamp");
        QList<TSwatch*> swatches = ramp->findChildren<TSwatch*>();
        swatches.back()->setFocus(Qt::TabFocusReason);
        steps->setValue(kMinRampSteps);
        swatches = ramp->findChildren<TSwatch*>();
        QCOMPARE(swatches.size(), qsizetype(kMinRampSteps));
        const auto stops = std::count_if(swatches.begin(), swatches.end(),
                                         [](TSwatch* s) { return bool(s->focusPolicy() & Qt::TabFocus); });
        QCOMPARE(stops, 1);
        c.Release();
    }

    // A screen reader hears a swatch as a button with its colour, and can press it.
    void swatchesSpeakTheirColourAndPress()
    {
        TWindowCase c = Make("ColorPicker");
        ShowAndFocus(c);
        auto& main = *static_cast<TMainWindow*>(c.Window);
        auto& picker = *static_cast<TColorPickerForm*>(c.Scope);
        auto* shade = picker.findChild<TSwatch*>("Shape21");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shade);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QString::fromStdString(ShadeHint(picker.Logic().ShadeColor({2, 1}))));
        QVERIFY(!face->text(QAccessible::Description).isEmpty());  // the row's use
        const std::size_t before = main.Form().ActivePage()->Items().size();
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(main.Form().ActivePage()->Items().size(), before + 1);
        // The preview only shows: a picture, named and valued.
        QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(picker.findChild<TSwatch*>("Shape1"));
        QCOMPARE(preview->role(), QAccessible::Graphic);
        QVERIFY(preview->text(QAccessible::Name).endsWith(QString::fromStdString(ShadeHint(picker.Logic().Preview()))));
        c.Release();
    }

    // The menu's language commands change what a screen reader says, both ways.
    void pickerNamesFollowTheLanguage()
    {
        TMainUnderTest main = StartMain("Korea");
        TMainForm& form = main.Window->Form();
        auto* field = main.Window->ColorPicker()->findChild<QWidget*>("JvFullColorPanel1");
        auto* copy = main.Window->ColorPicker()->findChild<QWidget*>("btnCopyOklch");
        QCOMPARE(AccessibleName(field), QStringLiteral("색상 영역"));
        form.Execute(TCommandId::acToolEnglish);
        QCOMPARE(AccessibleName(field), QStringLiteral("Color field"));
        QCOMPARE(AccessibleName(copy), QStringLiteral("Copy OKLCH"));
        QVERIFY(field->accessibleDescription().contains("arrow keys"));
        form.Execute(TCommandId::acToolKorea);
        QCOMPARE(AccessibleName(field), QStringLiteral("색상 영역"));
        QCOMPARE(AccessibleName(copy), QStringLiteral("OKLCH 복사"));
        delete main.Window;
    }
};

QTEST_MAIN(TKeyboardAccessTest)
#include "keyboardaccess_test.moc"
