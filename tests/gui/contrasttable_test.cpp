// The contrast table dialog from the Tools menu: the grid it shows for a page, coloured by
// level, and its export buttons reaching the logic.
#include <QAccessible>
#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "access/accesswindows.h"
#include "access/contrasttableform.h"
#include "app/mainform.h"
#include "mainwindow/mainwindow.h"
#include "support/appfixture.h"
#include "support/scriptedplatform.h"

using namespace varnel;
using namespace varnel::gui;

// Opens the contrast table for a page of three colours and inspects it while it is up. The dialog
// is modal, so the checks inside it run in a callback registered beforehand; the callback copies
// texts and colours into locals, presses the export button and arranges the closing. The test
// compares those copies once the triggered action has returned.
class ContrastTableTest : public QObject {
    Q_OBJECT

private slots:
    void showsThePageAsAGridColouredByLevel();
};

void ContrastTableTest::showsThePageAsAGridColouredByLevel()
{
    test::TScriptedPlatform platform;
    platform.Folder = VARNEL_SOURCE_DIR "/data";
    TMainWindow window(platform);
    window.Form().FormCreate(std::make_unique<test::TMemorySettings>());
    window.show();
    QTRY_VERIFY(window.Form().ActivePage() != nullptr);
    TMainForm& form = window.Form();
    form.AddColorItem("Ink", RGB(0, 0, 0), false);
    form.AddColorItem("Grey", RGB(0x77, 0x77, 0x77), false);
    form.AddColorItem("Paper", RGB(255, 255, 255), false);
    window.UpdateActions();
    QVERIFY(window.Action(TCommandId::acToolContrastTable)->isEnabled());

    QStringList cells, headers, spoken;
    QColor aaa, large;
    test::TTempDir dir;
    platform.SaveAnswers = {dir.File("t.csv")};
    window.Access()->SetBeforeDialog([&](QDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>("ContrastGrid");
        QVERIFY(table);
        const QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) cells << model->index(r, c).data().toString();
        for (int c = 0; c < 3; ++c) headers << model->headerData(c, Qt::Vertical, Qt::DisplayRole).toString();
        // What a screen reader reads of a cell: the ratio and the level its colour shows.
        QAccessibleTableInterface* cellsRead = QAccessible::queryAccessibleInterface(table)->tableInterface();
        QVERIFY(cellsRead);
        for (int c = 0; c < 3; ++c) spoken << cellsRead->cellAt(1, c)->text(QAccessible::Name);
        aaa = model->index(0, 2).data(Qt::BackgroundRole).value<QColor>();
        large = model->index(1, 2).data(Qt::BackgroundRole).value<QColor>();
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnExportCsv"), Qt::LeftButton);
        QTimer::singleShot(0, &dialog, &QDialog::accept);
    });
    window.Action(TCommandId::acToolContrastTable)->trigger();
    // Ratios as WCAG defines them: black on white 21, #777 on white 4.48, on black 4.69.
    QCOMPARE(cells, QStringList({"1.00", "4.69", "21.00", "4.69", "1.00", "4.48", "21.00", "4.48", "1.00"}));
    QCOMPARE(spoken, QStringList({"4.69, AA", "1.00, Fail", "4.48, large text only"}));
    QCOMPARE(headers, QStringList({"Ink #000000", "Grey #777777", "Paper #FFFFFF"}));  // the rows
    QVERIFY(aaa != large);
    QVERIFY(!test::ReadFileBytes(dir.File("t.csv")).empty());
}

QTEST_MAIN(ContrastTableTest)
#include "contrasttable_test.moc"
