// The dropper and colour picker windows' wiring to their logic: the widgets carry the names
// and places the language files and users expect, events reach the logic, displays follow.
#include <QAccessible>
#include <QPainter>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <QTimer>

#include "app/mainform.h"
#include "layoutcheck.h"
#include "support/appfixture.h"
#include "support/recordingview.h"
#include "support/scriptedplatform.h"
#include "tools/colorfield.h"
#include "tools/colorpickerform.h"
#include "tools/dropperform.h"
#include "common/qtcolor.h"
#include "tools/dropperlens.h"
#include "tools/dropperrunner.h"
#include "tools/shadowlabel.h"
#include "tools/swatch.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

// The main window's logic over the scripted platform, started as the program starts it.
struct TStartedForm {
    // Platform and View stand before Form because Form is built on both of them. Members are
    // destroyed in reverse order, so Form goes first, while the two it was given still exist.
    test::TScriptedPlatform Platform;
    test::TRecordingView View;
    std::unique_ptr<TMainForm> Form;

    TStartedForm()
    {
        Form = std::make_unique<TMainForm>(Platform, View);
        // A new TMemorySettings has nothing stored, so its Restore leaves the values it is given
        // as they are, and a test starts without settings from an earlier one.
        Form->FormCreate(std::make_unique<test::TMemorySettings>());
        Form->FormShow();
        Form->FormActivate();
    }
    TPalettePage& Active() { return *Form->ActivePage(); }
};

// Gives each pixel a colour that tells its position: red is x modulo 256, green is y modulo 256
// and blue is fixed at 77. The pixel at (100, 150) is therefore RGB(100, 150, 77), so a test can
// tell from a picked colour where the pointer stood.
TScreenImage Stripes(int width, int height)
{
    TScreenImage s;
    s.Width = width;
    s.Height = height;
    // Rows are the outer loop, so pixel (x, y) lands at index y * width + x. With the loops
    // exchanged, the colours would no longer match their places.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) s.Pixels.push_back(RGB(x % 256, y % 256, 77));
    return s;
}

}  // namespace

class ToolsTest : public QObject {
    Q_OBJECT

private slots:
    void pickerWidgetsCarryTheirNames_data();
    void pickerWidgetsCarryTheirNames();
    void pickerArrangementHolds_data();
    void pickerArrangementHolds();
    void pickerBoxesHexAndRowsFollowEachOther();
    void pickerNumberBoxTakesWhatIsTyped_data();
    void pickerNumberBoxTakesWhatIsTyped();
    void pickerFollowsSelectedItem();
    void pickerSwatchPressAndReleaseAdds();
    void dropperAddsUnderPointerAndClosesOnOtherKeys();
    void dropperWithoutSnapshotTellsTheUser();
    void dropperLensHasARimOverAnyColour_data();
    void dropperLensHasARimOverAnyColour();
};

void ToolsTest::pickerWidgetsCarryTheirNames_data()
{
    QTest::addColumn<QString>("name");
    // The text column is compared only where the widget found is a push button or a label. For
    // other kinds of widget a row checks just that the name exists.
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("field") << "JvFullColorPanel1" << "";
    QTest::newRow("slider") << "JvFullColorTrackBar1" << "";
    QTest::newRow("group 2") << "GroupBox2" << "";
    QTest::newRow("swatch 37") << "Shape37" << "";
    QTest::newRow("swatch 21") << "Shape21" << "";
    QTest::newRow("row button 3") << "btnAdd3" << "추가";
    QTest::newRow("green label") << "lblGreen" << "녹색";
    QTest::newRow("blue box") << "SpinEdit3" << "";
    QTest::newRow("hex label") << "Label4" << "#";
    QTest::newRow("hex box") << "Edit1" << "";
    QTest::newRow("preview") << "Shape1" << "";
    QTest::newRow("add") << "btnAdd" << "추가";
    // clang-format on
}

void ToolsTest::pickerWidgetsCarryTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    TStartedForm app;
    TColorPickerForm picker(app.Form->ColorSink(), app.Form->Platform());
    QCOMPARE(picker.objectName(), QStringLiteral("ColorPickerForm"));
    QVERIFY(picker.isAreaAllowed(Qt::LeftDockWidgetArea) && picker.isAreaAllowed(Qt::RightDockWidgetArea));
    QVERIFY(!picker.isAreaAllowed(Qt::TopDockWidgetArea) && !picker.isAreaAllowed(Qt::BottomDockWidgetArea));
    QWidget* w = picker.findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    if (auto* button = qobject_cast<QPushButton*>(w)) QCOMPARE(button->text(), text);
    if (auto* label = qobject_cast<QLabel*>(w)) QCOMPARE(label->text(), text);
    // Room for colour text such as "oklch(62.8% 0.2577 29.23)", not only six digits.
    QVERIFY(picker.findChild<QLineEdit*>("Edit1")->maxLength() >= 32);
}

void ToolsTest::pickerArrangementHolds_data()
{
    // The number is an index into test::kLookCases, so the rows must stay in the order of that
    // table. Row 0 also has a meaning of its own in the test, where it selects the check of the
    // designed size.
    QTest::addColumn<int>("look");
    QTest::newRow("Korean") << 0;
    QTest::newRow("English") << 1;
    QTest::newRow("Korean, larger font") << 2;
    QTest::newRow("English, larger font") << 3;
}

void ToolsTest::pickerArrangementHolds()
{
    QFETCH(int, look);
    TStartedForm app;
    TColorPickerForm picker(app.Form->ColorSink(), app.Form->Platform());
    test::ApplyLook(picker, test::kLookCases[look]);
    picker.show();
    QWidget& client = *picker.widget();
    client.resize(client.sizeHint());
    const QStringList faults = test::LayoutFaults(client);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // The designed size holds where the texts fit in it; the Latin face that draws the
    // numbers may ask a few pixels more across.
    if (look == 0) {
        QCOMPARE(client.sizeHint().height(), 353);
        QVERIFY(client.sizeHint().width() >= 202 && client.sizeHint().width() <= 210);
    }

    const auto rect = [&client](const QString& name) {
        QWidget* w = client.findChild<QWidget*>(name);
        return w ? QRect(w->mapTo(&client, QPoint(0, 0)), w->size()) : QRect();
    };
    const auto above = [&rect](const QString& upper, const QString& lower) {
        return rect(upper).bottom() < rect(lower).top();
    };
    const auto beside = [&rect](const QString& left, const QString& right) {
        const QRect l = rect(left), r = rect(right);
        return l.right() < r.left() && l.top() <= r.bottom() && r.top() <= l.bottom();
    };
    // Field, slider, the three shade rows and the boxes stand top to bottom.
    QVERIFY(above("JvFullColorPanel1", "JvFullColorTrackBar1"));
    QVERIFY(above("JvFullColorTrackBar1", "GroupBox1"));
    QVERIFY(above("GroupBox1", "GroupBox2") && above("GroupBox2", "GroupBox3"));
    QVERIFY(above("GroupBox3", "SpinEdit1"));
    for (int row = 1; row <= 3; ++row) {
        const QString n = QString::number(row);
        QVERIFY2(beside("GroupBox" + n, "btnAdd" + n), qPrintable(n));
        // Seven shades left to right in one line.
        for (int i = 2; i <= 7; ++i) {
            const QString prev = QStringLiteral("Shape%1%2").arg(row).arg(i - 1),
                          next = QStringLiteral("Shape%1%2").arg(row).arg(i);
            QVERIFY2(rect(prev).right() < rect(next).left() && rect(prev).top() == rect(next).top(), qPrintable(next));
        }
    }
    // Each channel's label before its box, the boxes in one column, the preview beside them.
    const char* const labels[] = {"lblRed", "lblGreen", "lblBlue"};
    for (int c = 0; c < 3; ++c) {
        const QString box = QStringLiteral("SpinEdit%1").arg(c + 1);
        QVERIFY2(beside(labels[c], box), labels[c]);
        QCOMPARE(rect(box).left(), rect("SpinEdit1").left());
        QVERIFY2(beside(box, "Shape1"), qPrintable(box));
        if (c > 0) QVERIFY(above(QStringLiteral("SpinEdit%1").arg(c), box));
    }
    // "#", the hex box and the add button in one line under the boxes and the preview.
    QVERIFY(above("SpinEdit3", "Edit1") && above("Shape1", "btnAdd"));
    QVERIFY(beside("Label4", "Edit1") && beside("Edit1", "btnAdd"));
    QCOMPARE(rect("Edit1").left(), rect("SpinEdit1").left());
    QCOMPARE(rect("btnAdd").left(), rect("Shape1").left());
    // The hex box shows six digits whole.
    auto* hex = client.findChild<QLineEdit*>("Edit1");
    QVERIFY(hex->fontMetrics().horizontalAdvance(QStringLiteral("DDDDDD")) <= hex->width() - 4);
}

void ToolsTest::pickerBoxesHexAndRowsFollowEachOther()
{
    TStartedForm app;
    TColorPickerForm picker(app.Form->ColorSink(), app.Form->Platform());
    picker.show();
    auto* red = picker.findChild<QSpinBox*>("SpinEdit1");
    auto* green = picker.findChild<QSpinBox*>("SpinEdit2");
    auto* blue = picker.findChild<QSpinBox*>("SpinEdit3");
    auto* hex = picker.findChild<QLineEdit*>("Edit1");
    QCOMPARE(hex->text(), QStringLiteral("0000FF"));  // all displays on blue at the start

    hex->selectAll();
    QTest::keyClicks(hex, "c86400");
    QCOMPARE(red->value(), 200);
    QCOMPARE(green->value(), 100);
    QCOMPARE(blue->value(), 0);
    QCOMPARE(picker.findChild<TSwatch*>("Shape1")->Color(), QColor(200, 100, 0));
    QCOMPARE(picker.findChild<TSwatch*>("Shape32")->Color(), QColor(128, 76, 6));
    QCOMPARE(picker.findChild<TSwatch*>("Shape32")->toolTip(), QStringLiteral("#804C06"));
    QCOMPARE(picker.findChild<TSwatch*>("Shape17")->toolTip(), QStringLiteral("#F2E8D8"));

    // Not hexadecimal: ignored, the typed text stays.
    hex->selectAll();
    QTest::keyClicks(hex, "GG");
    QCOMPARE(hex->text(), QStringLiteral("GG"));
    QCOMPARE(red->value(), 200);

    // The red box changes the hex text and the field but not the other boxes.
    red->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(red, "10");
    QCOMPARE(hex->text(), QStringLiteral("0A6400"));
    QCOMPARE(green->value(), 100);
    QCOMPARE(picker.findChild<TColorField*>("JvFullColorPanel1")->Value(), ColorToHsv(RGB(10, 100, 0)));
    QVERIFY(!picker.Logic().Busy());
}

void ToolsTest::pickerNumberBoxTakesWhatIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    // Expected values stop at 255, the largest channel value, although the box accepts any three
    // digits while typing.
    QTest::addColumn<int>("value");  // the green channel the picker then shows
    // clang-format off
    QTest::newRow("in range") << "200" << 200;
    QTest::newRow("one digit") << "7" << 7;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("just past the top") << "256" << 255;
    QTest::newRow("far past the top") << "300" << 255;
    QTest::newRow("largest three digits") << "999" << 255;
    // clang-format on
}

void ToolsTest::pickerNumberBoxTakesWhatIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    TStartedForm app;
    TColorPickerForm picker(app.Form->ColorSink(), app.Form->Platform());
    picker.show();
    auto* green = picker.findChild<QSpinBox*>("SpinEdit2");
    auto* hex = picker.findChild<QLineEdit*>("Edit1");
    auto* editor = green->findChild<QLineEdit*>();
    picker.activateWindow();
    QTRY_VERIFY(picker.isActiveWindow());
    green->setFocus();
    editor->selectAll();
    QTest::keyClicks(green, typed);
    // Every digit typed is kept: a number above 255 is not cut to its first two digits.
    QCOMPARE(editor->text(), typed);
    QCOMPARE(hex->text().mid(2, 2), QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper());
    // Leaving the box brings its text into the range.
    QTest::keyClick(green, Qt::Key_Tab);
    QVERIFY(!green->hasFocus());
    QCOMPARE(green->value(), value);
    QCOMPARE(editor->text(), QString::number(value));
    QCOMPARE(hex->text().mid(2, 2), QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper());
}

void ToolsTest::pickerFollowsSelectedItem()
{
    TStartedForm app;
    TColorPickerForm picker(app.Form->ColorSink(), app.Form->Platform());
    picker.show();
    app.Form->AddColorItem("", RGB(30, 144, 255), true);  // selected: loads the picker
    QCOMPARE(app.View.PickerColors.size(), std::size_t(1));
    picker.LoadColor(app.View.PickerColors.back());
    const TColor shown = RGB(30, 144, 255);  // exactly, though the field holds its neighbour
    QVERIFY(HsvToColor(ColorToHsv(shown)) != shown);
    QCOMPARE(picker.findChild<QLineEdit*>("Edit1")->text(), QString::fromStdString(ColorToPhotoshopRGB(shown)));
    QCOMPARE(picker.findChild<QSpinBox*>("SpinEdit3")->value(), GetBValue(shown));
    QCOMPARE(picker.findChild<TSwatch*>("Shape27")->Color(),
             QColor(GetRValue(shown) - 6 * (GetRValue(shown) / 10), GetGValue(shown) - 6 * (GetGValue(shown) / 10),
                    GetBValue(shown) - 6 * (GetBValue(shown) / 10)));
}

void ToolsTest::pickerSwatchPressAndReleaseAdds()
{
    TStartedForm app;
    TColorPickerForm picker(app.Form->ColorSink(), app.Form->Platform());
    picker.show();
    auto* shade = picker.findChild<TSwatch*>("Shape13");
    QTest::mouseClick(shade, Qt::RightButton);
    QTest::mouseClick(picker.findChild<QPushButton*>("btnAdd2"), Qt::LeftButton);
    QCOMPARE(app.Active().Count(), 8);
    QCOMPARE(app.Active().Item(0).Color, RGB(72, 72, 255));
    QCOMPARE(app.Active().Item(7).Color, RGB(0, 0, 105));
    QCOMPARE(app.Active().SelectedCount(), 0);
}

void ToolsTest::dropperAddsUnderPointerAndClosesOnOtherKeys()
{
    TStartedForm app;
    // As large as the screen the pointer moves on, so pointer and snapshot pixels agree.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    app.Platform.Screen = Stripes(screen.width(), screen.height());
    app.Platform.Cursor = {100, 150};
    TDropperForm dropper(*app.Form, app.Platform);
    QVERIFY(dropper.FormCreate());
    dropper.SetZoom(4);
    QCOMPARE(dropper.objectName(), QStringLiteral("DropperForm"));
    QCOMPARE(dropper.size(), QSize(120, 120));
    QVERIFY(!dropper.mask().contains(QPoint(2, 2)));  // round: the corners are cut off
    QVERIFY(dropper.mask().contains(QPoint(60, 2)));
    QVERIFY(dropper.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(dropper.windowFlags() & Qt::FramelessWindowHint);
    auto* label = dropper.findChild<TShadowLabel*>("RxLabel1");
    QCOMPARE(label->Text(), QStringLiteral("#FFFFFF"));

    QString seen, spokenColor, spokenPosition;
    QTimer::singleShot(0, &dropper, [&] {
        QCOMPARE(dropper.pos(), QPoint(40, 90));
        seen = label->Text();
        // A screen reader reads the colour under the lens and the position as text.
        const auto spoken = [&dropper](const char* name) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(dropper.findChild<TShadowLabel*>(name));
            return face->role() == QAccessible::StaticText ? face->text(QAccessible::Name) : QString();
        };
        spokenColor = spoken("RxLabel1");
        spokenPosition = spoken("lblPosition");
        QTest::keyClick(&dropper, Qt::Key_Space);
        QTest::keyClick(&dropper, Qt::Key_Right);  // warps, and the next tick follows
        QTRY_COMPARE(dropper.pos(), QPoint(52, 90));
        // Shift goes down first, as from a keyboard: it must neither close nor stop the step.
        QTest::keyClick(&dropper, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(dropper.pos(), QPoint(53, 90));
        QTest::mouseClick(&dropper, Qt::LeftButton);
        QTest::mouseClick(&dropper, Qt::LeftButton);
        QWheelEvent wheel(QPointF(60, 60), QPointF(113, 150), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&dropper, &wheel);
        QCOMPARE(dropper.Logic().Zoom(), 5);
        QTest::keyClick(&dropper, Qt::Key_Shift);  // a modifier alone closes
    });
    dropper.ShowModal();  // returns when closed
    QCOMPARE(seen, QStringLiteral("#64964D"));
    QCOMPARE(spokenColor, seen);
    QCOMPARE(spokenPosition, QStringLiteral("100, 150"));
    QVERIFY(!dropper.isVisible());
    QCOMPARE(app.Active().Count(), 3);
    QCOMPARE(app.Active().Item(0).Color, RGB(100, 150, 77));
    QCOMPARE(app.Active().Item(2).Color, RGB(113, 150, 77));
    QCOMPARE(app.Active().SelectedIndexes(), std::vector<int>{2});
}

void ToolsTest::dropperWithoutSnapshotTellsTheUser()
{
    TStartedForm app;
    app.Platform.Screen.reset();  // the window system gave no picture
    RunDropperWindow(*app.Form, app.Platform, 2, nullptr);
    QCOMPARE(app.Platform.Boxes.size(), std::size_t(1));
    QCOMPARE(app.Platform.Boxes[0].Text, app.Form->Messages().msgDropperNoScreen);
    // Replacing the form's messages between the runs shows that the text is looked up when the box
    // appears. The boxes are cleared so that index 0 belongs to the second run.
    app.Form->Messages() = EnglishMessages();
    app.Platform.Boxes.clear();
    RunDropperWindow(*app.Form, app.Platform, 2, nullptr);
    QVERIFY(QString::fromStdString(app.Platform.Boxes.at(0).Text).contains(QStringLiteral("cannot run")));
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!(w->objectName() == "DropperForm" && w->isVisible()));
    QCOMPARE(app.Active().Count(), 0);
}

QTEST_MAIN(ToolsTest)
#include "tools_test.moc"

void ToolsTest::dropperLensHasARimOverAnyColour_data()
{
    QTest::addColumn<QColor>("plain");
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("grey") << QColor(128, 128, 128);
    QTest::newRow("yellow") << QColor(255, 255, 0);
}

void ToolsTest::dropperLensHasARimOverAnyColour()
{
    QFETCH(QColor, plain);
    TStartedForm app;
    struct : TDropperView {
        TPoint CursorPos() override { return {60, 60}; }
        void SetCursorPos(TPoint) override {}
        void MoveWindow(TPoint) override {}
        void ViewChanged() override {}
        void CloseWindow() override {}
    } view;
    TDropperLogic logic(app.Form->ColorSink(), view);
    TScreenImage screen;
    screen.Width = screen.Height = 200;
    screen.Pixels.assign(200 * 200, FromQColor(plain));
    logic.FormCreate(screen);
    logic.FormActivate();
    logic.Timer1Timer();

    QImage lens(kDropperSize, kDropperSize, QImage::Format_RGB32);
    QImage plainView(kDropperSize, kDropperSize, QImage::Format_RGB32);
    plainView.fill(plain);
    {
        QPainter p(&lens);
        PaintDropperLens(p, lens.rect(), plainView, logic);
    }
    // Inward from the round edge at the top, left, right and bottom: a dark and a light
    // ring, whatever the colour beneath, so the lens shows over a plain area.
    const QPoint edges[][2] = {{{kDropperSize / 2, 0}, {0, 1}},
                               {{0, kDropperSize / 2}, {1, 0}},
                               {{kDropperSize - 1, kDropperSize / 2}, {-1, 0}},
                               {{kDropperSize / 2, kDropperSize - 1}, {0, -1}}};
    for (const auto& [edge, inward] : edges) {
        bool dark = false, light = false;
        for (int i = 0; i < 6; ++i) {
            const int value = QColor(lens.pixel(edge + inward * i)).value();
            dark = dark || value < 64;
            light = light || value > 192;
        }
        QVERIFY2(dark && light, qPrintable(QStringLiteral("at %1,%2").arg(edge.x()).arg(edge.y())));
    }
    // The middle stays the picked colour.
    QCOMPARE(QColor(lens.pixel(kDropperSize / 2 - 10, kDropperSize / 2 - 10)), plain);
}
