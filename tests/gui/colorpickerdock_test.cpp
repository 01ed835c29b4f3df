// The colour picker in the main window: docked left at start-up, closed and shown again by
// its View command, floated and docked again, and following the item selected in a palette.
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QTest>

#include "app/mainform.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/palettemodel.h"
#include "mainwindow/paletteview.h"
#include "support/appfixture.h"
#include "support/scriptedplatform.h"
#include "startedwindow.h"
#include "tools/colorpickerform.h"
#include "tools/swatch.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

// A first start: nothing stored.
struct TPickerWindow : test::TStartedWindow {
    TPickerWindow() : TStartedWindow(std::nullopt) {}
    TColorPickerForm& Picker() { return *Window->ColorPicker(); }
};

}  // namespace

class ColorPickerDockTest : public QObject {
    Q_OBJECT

private slots:
    void docksLeftAndComesBack();
    void followsTheSelectedItem();
};

void ColorPickerDockTest::docksLeftAndComesBack()
{
    TPickerWindow w;
    TColorPickerForm& picker = w.Picker();
    QTRY_VERIFY(picker.isVisible());
    QCOMPARE(w.Window->dockWidgetArea(&picker), Qt::LeftDockWidgetArea);
    QVERIFY(!picker.isFloating());
    QVERIFY(!picker.windowIcon().isNull());
    QVERIFY(picker.features() & QDockWidget::DockWidgetClosable);

    // Closing only hides it; the View command shows it where it was.
    QVERIFY(picker.close());
    QVERIFY(!picker.isVisible());
    QVERIFY(w.Window->Form().Execute(TCommandId::acViewColorPicker));
    QVERIFY(picker.isVisible());
    QCOMPARE(w.Window->dockWidgetArea(&picker), Qt::LeftDockWidgetArea);

    // Undocked, closed, shown again: still floating; then docked on the right.
    picker.setFloating(true);
    QVERIFY(picker.isFloating());
    picker.close();
    w.Window->Form().Execute(TCommandId::acViewColorPicker);
    QVERIFY(picker.isVisible() && picker.isFloating());
    w.Window->addDockWidget(Qt::RightDockWidgetArea, &picker);
    picker.setFloating(false);
    QCOMPARE(w.Window->dockWidgetArea(&picker), Qt::RightDockWidgetArea);
}

void ColorPickerDockTest::followsTheSelectedItem()
{
    TPickerWindow w;
    TMainForm& form = w.Window->Form();
    for (TColor c : {RGB(200, 100, 0), RGB(17, 99, 201), RGB(255, 255, 255)}) form.AddColorItem("", c, false);
    TPaletteView& view = *w.Window->PageView(form.Document().ActivePageIndex());
    QItemSelectionModel* sel = view.ListView()->selectionModel();
    auto* hex = w.Picker().findChild<QLineEdit*>("Edit1");
    auto* green = w.Picker().findChild<QSpinBox*>("SpinEdit2");

    sel->setCurrentIndex(view.Model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(hex->text(), QStringLiteral("C86400"));
    QCOMPARE(green->value(), 100);
    QCOMPARE(w.Picker().findChild<TSwatch*>("Shape32")->Color(), QColor(128, 76, 6));
    QCOMPARE(w.Picker().findChild<TSwatch*>("Shape24")->toolTip(), QStringLiteral("#8C4600"));

    // A colour between the field's steps shows as itself, not as the field's nearest colour.
    sel->setCurrentIndex(view.Model()->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const TColor shown = RGB(17, 99, 201);
    QVERIFY(HsvToColor(ColorToHsv(shown)) != shown);
    QCOMPARE(hex->text(), QString::fromStdString(ColorToPhotoshopRGB(shown)));
    QCOMPARE(w.Picker().findChild<TSwatch*>("Shape1")->Color(),
             QColor(GetRValue(shown), GetGValue(shown), GetBValue(shown)));
    QCOMPARE(w.Picker().findChild<TSwatch*>("Shape13")->Color(),
             QColor(GetRValue(shown) + 2 * ((255 - GetRValue(shown)) / 7),
                    GetGValue(shown) + 2 * ((255 - GetGValue(shown)) / 7),
                    GetBValue(shown) + 2 * ((255 - GetBValue(shown)) / 7)));

    sel->setCurrentIndex(view.Model()->index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(hex->text(), QStringLiteral("FFFFFF"));
    QCOMPARE(w.Picker().findChild<TSwatch*>("Shape37")->Color(), QColor(255, 255, 255));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(ColorPickerDockTest)
#include "colorpickerdock_test.moc"
