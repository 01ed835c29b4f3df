// Colour-vision simulation in the windows: the palette's swatches and the picker's drawn as
// seen while the colours stay as they are, the status bar's notice, and the page check
// selecting a pair it lists.
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "access/accesswindows.h"
#include "access/pagecheckform.h"
#include "app/mainform.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/paletteview.h"
#include "support/appfixture.h"
#include "support/scriptedplatform.h"
#include "startedwindow.h"
#include "tools/colorpickerform.h"
#include "tools/swatch.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

struct TSimulationWindow : test::TStartedWindow {
    TSimulationWindow() : TStartedWindow(test::StoredLanguage("English"), VARNEL_SOURCE_DIR "/data", QSize(800, 600)) {}
    // The colour at the middle of the first swatch of the palette, as painted.
    QColor FirstSwatchPainted()
    {
        QAbstractItemView* list = Window->PageView(0)->ActiveView();
        const QRect cell = list->visualRect(list->model()->index(0, 0));
        const QImage shot = list->viewport()->grab().toImage();
        // The large icon's 32-pixel swatch is centred at the top of its cell.
        return shot.pixelColor(cell.center().x(), cell.top() + 4 + 16);
    }
};

}  // namespace

class SimulationTest : public QObject {
    Q_OBJECT

private slots:
    void swatchesAreDrawnAsSeenAndTheColoursStay();
    void pageCheckSelectsThePairClicked();
};

void SimulationTest::swatchesAreDrawnAsSeenAndTheColoursStay()
{
    TSimulationWindow w;
    TMainForm& form = w.Window->Form();
    form.AddColorItem("", RGB(255, 0, 0), true);
    QTRY_COMPARE(w.FirstSwatchPainted(), QColor(255, 0, 0));

    w.Window->Action(TCommandId::acViewSimulateDeutan)->trigger();
    QVERIFY(w.Window->Action(TCommandId::acViewSimulateDeutan)->isChecked());
    // Machado's severity-1 deuteranopia shows pure red as #A39000.
    QTRY_COMPARE(w.FirstSwatchPainted(), QColor(0xA3, 0x90, 0x00));
    TSwatch* preview = w.Window->ColorPicker()->findChild<TSwatch*>("Shape1");
    QCOMPARE(preview->grab().toImage().pixelColor(preview->width() / 2, preview->height() / 2),
             QColor(0xA3, 0x90, 0x00));
    QCOMPARE(preview->Color(), QColor(255, 0, 0));  // what the picker holds stays red
    QLabel* notice = w.Window->Access()->SimulationLabel();
    QVERIFY(notice->isVisibleTo(w.Window.get()));
    QVERIFY(notice->text().contains("Deuteranopia"));
    QCOMPARE(form.ActivePage()->Item(0).Color, RGB(255, 0, 0));

    w.Window->Action(TCommandId::acViewSimulateOff)->trigger();
    QTRY_COMPARE(w.FirstSwatchPainted(), QColor(255, 0, 0));
    QVERIFY(!notice->isVisibleTo(w.Window.get()));
}

void SimulationTest::pageCheckSelectsThePairClicked()
{
    TSimulationWindow w;
    TMainForm& form = w.Window->Form();
    for (TColor c : {RGB(0xd6, 0x27, 0x28), RGB(0x7f, 0x7f, 0x00), RGB(0xff, 0xff, 0xff)})
        form.AddColorItem("", c, false);
    w.Window->UpdateActions();
    QStringList groups;
    w.Window->Access()->SetBeforeDialog([&](QDialog& dialog) {
        auto* pairs = dialog.findChild<QTreeWidget*>("tvPairs");
        QVERIFY(pairs);
        // The default of 0.04, and a wider one that takes in red and olive.
        auto* threshold = dialog.findChild<QDoubleSpinBox*>("spThreshold");
        QCOMPARE(threshold->value(), 0.04);
        threshold->setValue(0.08);
        for (int i = 0; i < pairs->topLevelItemCount(); ++i) groups << pairs->topLevelItem(i)->text(0);
        // The first pair under deuteranopia, clicked.
        for (int i = 0; i < pairs->topLevelItemCount(); ++i)
            if (pairs->topLevelItem(i)->text(0).startsWith("Deuteranopia"))
                pairs->setCurrentItem(pairs->topLevelItem(i)->child(0));
        QTimer::singleShot(0, &dialog, &QDialog::accept);
    });
    w.Window->Action(TCommandId::acToolCheckPage)->trigger();
    QVERIFY2(groups.filter("Deuteranopia").size() == 1, qPrintable(groups.join(", ")));
    QCOMPARE(form.ActivePage()->SelectedIndexes(), (std::vector<int>{0, 1}));
}

QTEST_MAIN(SimulationTest)
#include "simulation_test.moc"
