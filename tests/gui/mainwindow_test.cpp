// The main window's wiring to the core: its actions reach their commands, its views show
// what the pages hold, and its widgets carry the names the language files address.
#include <QAbstractItemView>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QAction>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QAccessible>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include "app/mainform.h"
#include "common/colormime.h"
#include "images/commandimages.h"
#include "mainwindow/filterbar.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagecontrol.h"
#include "mainwindow/palettemodel.h"
#include "mainwindow/paletteview.h"
#include "mainwindow/readprogresspanel.h"
#include "support/appfixture.h"
#include "support/scriptedplatform.h"
#include "startedwindow.h"

using namespace varnel;
using namespace varnel::gui;
using C = TCommandId;

namespace {

// A main window over the scripted platform, started as the program starts it.
// The built-in Korean texts, whatever language files lie beside the test, unless a test stores
// settings of its own.
struct TKoreanWindow : test::TStartedWindow {
    explicit TKoreanWindow(const TSettingsValues* stored = nullptr)
        : TStartedWindow(stored ? *stored : test::StoredLanguage("Korea"))
    {
    }
};

QColor PixelAt(QWidget* widget, QPoint p)
{
    return widget->grab().toImage().pixelColor(p);
}

}  // namespace

class TMainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void FirstStartShowsOnePage();
    void ComponentsCarryTheirNames();
    void ActionsFollowTheCommandTable();
    void ImportAndExportMenusListTheFormats();
    void ActionsReachTheirCommands_data();
    void ActionsReachTheirCommands();
    void EnableRulesReachTheActions();
    void ViewShowsThePage();
    void CutItemsAreDimmed();
    void ViewStylesSwitchTheView();
    void IconCellsStandWhereAnIconViewPutsThem();
    void WheelScrollsTheIconsByRows();
    void DropsBesideARowGoAfterItsLastCell();
    void DraggingNearAnEdgeScrollsTheList();
    void ToolTipsReadWithoutMnemonicMarks();
    void SwatchesTellScreenReadersTheirNameAndValue();
    void SelectionIsMirroredBothWays();
    void AnAddedColourBecomesTheCurrentItem();
    void RenameInPlaceGoesThroughTheCore();
    void ShortcutsFromTheListRunCommands();
    void UndoAndRedoNameTheirStepAndTakeTheirKeys();
    void DroppingOnATabMovesTheSelection();
    void SortShowsTheNewOrderWithTheSelection();
    void FilterShowsWhatPassesAndMapsTheSelection();
    void AFilterOfAsManyRowsShowsTheNewRowsAndSelection();
    void DroppingInsideAPageMovesTheSelectionThere();
    void AViewTakesOtherProgramsColoursButNotItsOwnItems();
    void PlacementRoundTrips();
    void ProgressPanelIsCentredAboveTheMiddle();
    void OpenedPalettesShowInFileOrder();
};

void TMainWindowTest::FirstStartShowsOnePage()
{
    TKoreanWindow w;
    QCOMPARE(w.Window->windowTitle(), QStringLiteral("Varnel Palette"));
    QCOMPARE(w.Window->PageControl()->count(), 1);
    QCOMPARE(w.Window->PageControl()->tabText(0), QStringLiteral("팔레트 1"));
    QVERIFY(!w.Window->Action(C::acFileSave)->isEnabled());
    QCOMPARE(QString::fromStdString(w.Platform.Status()), QStringLiteral("Total 0 Colors"));
}

void TMainWindowTest::ComponentsCarryTheirNames()
{
    TKoreanWindow w;
    QCOMPARE(w.Window->objectName(), QStringLiteral("MainForm"));
    for (const char* name :
         {"ToolBar1", "ToolButton19", "PageControl1", "StatusBar1", "Panel1", "lblReadFile", "ProgressBar1", "Label1",
          "ProgressBar2", "Label2", "MainMenu1", "PopupMenu1", "PopupMenu2", "PopupMenu3", "mnSample", "mnLanguage"}) {
        QVERIFY2(w.Window->findChild<QObject*>(QString::fromLatin1(name)), name);
    }
    QCOMPARE(w.Window->findChild<QLabel*>(QStringLiteral("lblReadFile"))->text(),
             QStringLiteral("파일을 읽고 있습니다."));
    QCOMPARE(w.Window->findChild<QMenu*>(QStringLiteral("mnSample"))->title(), QStringLiteral("샘플 팔레트 목록"));
    auto* viewButton = w.Window->findChild<QToolButton*>(QStringLiteral("ToolButton19"));
    QCOMPARE(viewButton->toolTip(), QStringLiteral("보기"));
    QCOMPARE(viewButton->menu(), w.Window->findChild<QMenu*>(QStringLiteral("PopupMenu3")));
    for (QAction* a : w.Window->findChild<QMenu*>(QStringLiteral("PopupMenu3"))->actions())
        QVERIFY2(a->icon().isNull(), qPrintable(a->objectName()));
    QCOMPARE(w.Window->findChild<TReadProgressPanel*>()->size(), QSize(185, 121));
}

void TMainWindowTest::ImportAndExportMenusListTheFormats()
{
    TKoreanWindow w;
    auto entries = [&w](const char* menu) {
        QStringList names;
        for (QAction* a : w.Window->findChild<QMenu*>(QString::fromLatin1(menu))->actions())
            names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return names.join(' ');
    };
    QCOMPARE(
        entries("mnImport"),
        QStringLiteral("acImportACO acImportACT - acImportGPL acImportASE acImportCSS - acImportSOC "
                       "acImportScribus acImportSBZ acImportKPL - acImportJascPal acImportRiffPal acImportPaintNet "
                       "acImportHex - acImportSCSS acImportLESS acImportTailwind acImportTokens acImportAndroid - "
                       "acImportImage"));
    QCOMPARE(
        entries("mnExport"),
        QStringLiteral("acExportACO acExportACT - acExportHTML - acExportGPL acExportASE acExportCSS - acExportSOC "
                       "acExportScribus acExportSBZ acExportKPL - acExportJascPal acExportRiffPal acExportPaintNet "
                       "acExportHex - acExportSCSS acExportLESS acExportTailwind acExportTokens acExportAndroid"));
}

void TMainWindowTest::ActionsFollowTheCommandTable()
{
    TKoreanWindow w;
    for (const TCommandInfo& info : CommandTable()) {
        const QString name = QString::fromUtf8(info.Name.data(), static_cast<int>(info.Name.size()));
        auto* action = w.Window->findChild<QAction*>(name);
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(action->text(), QString::fromUtf8(info.Caption.data(), static_cast<int>(info.Caption.size())));
        QCOMPARE(action->property("category").toString(),
                 QString::fromUtf8(info.Category.data(), static_cast<int>(info.Category.size())));
        QCOMPARE(action->isCheckable(), info.Checkable);
        QCOMPARE(action->icon().isNull(), info.ImageIndex < 0);
        QCOMPARE(action->shortcut().isEmpty(), info.Shortcut == 0);
    }
    QCOMPARE(w.Window->Action(C::acFileSaveAs)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QCOMPARE(w.Window->Action(C::acToolDropper)->shortcut(), QKeySequence(Qt::Key_F12));
    QCOMPARE(w.Window->Action(C::acQnA)->toolTip(), QStringLiteral("Q&A 게시판"));
    // One radio group: checking one view style unchecks the others.
    QVERIFY(w.Window->Action(C::acViewIcon)->actionGroup());
    QCOMPARE(w.Window->Action(C::acViewIcon)->actionGroup(), w.Window->Action(C::acViewReport)->actionGroup());
    for (int i = 0; i < kImageCount; ++i)
        QVERIFY2(!CommandImage(i).pixmap(16, 16).isNull(), qPrintable(QString::number(i)));
}

void TMainWindowTest::ActionsReachTheirCommands_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("add palette") << "acPaletteAdd";
    QTest::newRow("rename palette") << "acPaletteRename";
    QTest::newRow("palette background") << "acPaletteBackground";
    QTest::newRow("select all") << "acEditSelectAll";
    QTest::newRow("delete") << "acEditDelete";
    QTest::newRow("report view") << "acViewReport";
    QTest::newRow("tool bar") << "acViewToolbar";
    QTest::newRow("status bar") << "acViewStatusbar";
    QTest::newRow("add colour") << "acToolAddColor";
    QTest::newRow("help") << "acHelp";
    QTest::newRow("Q&A") << "acQnA";
    QTest::newRow("donate") << "acDonate";
    QTest::newRow("exit") << "acExit";
}

void TMainWindowTest::ActionsReachTheirCommands()
{
    QFETCH(QString, action);
    TKoreanWindow w;
    w.AddColors({clRed, clBlue});
    w.Active().SetSelected(0, true);
    w.Window->UpdateActions();
    w.Platform.ColorAnswers.push_back(RGB(1, 2, 3));
    w.Platform.InputAnswers.push_back(std::string("새 팔레트"));
    if (action == "acExit") w.Platform.BoxAnswers.push_back(TMsgResult::No);  // leave unsaved
    auto* a = w.Window->findChild<QAction*>(action);
    QVERIFY(a);
    a->trigger();

    TPalettePage& page = w.Active();
    if (action == "acPaletteAdd")
        QCOMPARE(w.Window->PageControl()->count(), 2);
    else if (action == "acPaletteRename")
        QCOMPARE(w.Window->PageControl()->tabText(0), QStringLiteral("새 팔레트"));
    else if (action == "acPaletteBackground")
        QCOMPARE(page.Background(), RGB(1, 2, 3));
    else if (action == "acEditSelectAll")
        QCOMPARE(w.ActiveView().ListView()->selectionModel()->selectedRows().size(), 2);
    else if (action == "acEditDelete")
        QCOMPARE(w.ActiveView().Model()->rowCount(), 1);
    else if (action == "acViewReport")
        QCOMPARE(w.ActiveView().ActiveView(), static_cast<QAbstractItemView*>(w.ActiveView().ReportView()));
    else if (action == "acViewToolbar")
        QVERIFY(!w.Window->ToolBar()->isVisible());
    else if (action == "acViewStatusbar")
        QVERIFY(!w.Window->statusBar()->isVisible());
    else if (action == "acToolAddColor")
        QCOMPARE(w.ActiveView().Model()->rowCount(), 3);
    else if (action == "acHelp" || action == "acQnA" || action == "acDonate")
        QCOMPARE(w.Platform.Opened.size(), std::size_t(1));
    else if (action == "acExit")
        QTRY_VERIFY(!w.Window->isVisible());
    else
        QFAIL("no check for this action");
}

void TMainWindowTest::EnableRulesReachTheActions()
{
    TKoreanWindow w;
    w.AddColors({clRed});
    w.Active().ClearSelection();
    w.Window->UpdateActions();
    QVERIFY(!w.Window->Action(C::acEditCut)->isEnabled());
    QVERIFY(!w.Window->Action(C::acEditDeleteDuplicate)->isEnabled());
    QVERIFY(w.Window->Action(C::acEditSelectAll)->isEnabled());
    // The changed flag reaches Save when idle, without anyone asking.
    QTRY_VERIFY(w.Window->Action(C::acFileSave)->isEnabled());
    // Switching to a page in report view checks the report style in menu and drop-down alike.
    w.Form().Execute(C::acPaletteAdd);
    w.Form().Execute(C::acViewReport);
    w.Form().PageControl1Change(0);
    QTRY_VERIFY(w.Window->Action(C::acViewIcon)->isChecked());
    w.Window->PageControl()->setCurrentIndex(1);
    QTRY_VERIFY(w.Window->Action(C::acViewReport)->isChecked());
    QVERIFY(!w.Window->Action(C::acViewIcon)->isChecked());
}

void TMainWindowTest::ViewShowsThePage()
{
    TKoreanWindow w;
    w.AddColors({clRed, RGB(0, 128, 255)});
    w.Form().AddColorItem("하늘색", RGB(135, 206, 235), true);
    TPaletteModel& model = *w.ActiveView().Model();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("#FF0000"));
    QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("하늘색"));
    QCOMPARE(model.index(1, TPaletteModel::ColHtml).data().toString(), QStringLiteral("#0080FF"));
    QCOMPARE(model.index(1, TPaletteModel::ColPhotoshop).data().toString(), QStringLiteral("0080FF"));
    QCOMPARE(model.index(1, TPaletteModel::ColWindows).data().toString(), QStringLiteral("0,128,255"));
    QCOMPARE(w.Window->StatusText(), QString());  // the scripted platform keeps the status text
    QCOMPARE(QString::fromStdString(w.Platform.Status()), QStringLiteral("Total 3 Colors"));
    // The swatch is painted from the item's colour.
    QListView* list = w.ActiveView().ListView();
    QTRY_VERIFY(list->visualRect(model.index(0, 0)).isValid());
    const QRect cell = list->visualRect(model.index(0, 0));
    QCOMPARE(PixelAt(list->viewport(), QPoint(cell.center().x(), cell.top() + 12)), QColor(255, 0, 0));
    // Deleting through the core shrinks the view.
    w.Active().RemoveIndexes(std::vector<int>{0});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("#0080FF"));
}

void TMainWindowTest::CutItemsAreDimmed()
{
    TKoreanWindow w;
    w.AddColors({clRed, clRed});
    w.Active().SetCut(1, true);
    QListView* list = w.ActiveView().ListView();
    TPaletteModel& model = *w.ActiveView().Model();
    QTRY_VERIFY(list->visualRect(model.index(1, 0)).isValid());
    const QImage image = list->viewport()->grab().toImage();
    const QRect plain = list->visualRect(model.index(0, 0));
    const QRect cut = list->visualRect(model.index(1, 0));
    const QColor a = image.pixelColor(plain.center().x(), plain.top() + 12);
    const QColor b = image.pixelColor(cut.center().x(), cut.top() + 12);
    QCOMPARE(a, QColor(255, 0, 0));
    QVERIFY2(b != a && b.green() > 100, qPrintable(b.name()));  // red faded towards the white page
}

void TMainWindowTest::SwatchesTellScreenReadersTheirNameAndValue()
{
    TKoreanWindow w;
    w.Form().AddColorItem("Tomato", RGB(255, 99, 71), true);
    w.Form().AddColorItem("", RGB(0, 0, 255), true);
    TPaletteView& view = w.ActiveView();
    for (const C style : {C::acViewIcon, C::acViewReport}) {
        w.Form().Execute(style);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view.ActiveView());
        QVERIFY(list);
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i) names << list->child(i)->text(QAccessible::Name);
        QVERIFY2(names.contains("Tomato, #FF6347"), qPrintable(names.join(" | ")));
        // Named by the default naming of an add without a name: its value, said once.
        QVERIFY2(names.contains("#0000FF"), qPrintable(names.join(" | ")));
    }
}

void TMainWindowTest::IconCellsStandWhereAnIconViewPutsThem()
{
    // The icon style is laid out by the swatch grid, which keeps nothing per cell; Qt's own
    // icon mode on the same grid is the reference for where every cell stands and how far
    // the view scrolls, at widths on both sides of a whole number of cells.
    TKoreanWindow w;
    for (int i = 0; i < 150; ++i) w.Form().AddColorItem("", RGB(i, 0, 0), false);
    QListView* list = w.ActiveView().ListView();
    QListView reference;
    reference.setViewMode(QListView::IconMode);
    reference.setMovement(QListView::Static);
    reference.setWrapping(true);
    reference.setResizeMode(QListView::Adjust);
    reference.setUniformItemSizes(true);
    reference.setGridSize(list->gridSize());
    reference.setItemDelegate(list->itemDelegate());
    reference.setModel(list->model());
    reference.setModelColumn(list->modelColumn());
    reference.setFrameShape(list->frameShape());
    for (const int width : {319, 320, 321, 401, 563}) {
        list->setFixedSize(width, 300);
        reference.resize(list->size());
        reference.show();
        // Both lay out when their events come, the list a step later: under a slow build the
        // scroll bar may not be there yet.
        QTRY_COMPARE(reference.viewport()->size(), list->viewport()->size());
        QTRY_COMPARE(list->verticalScrollBar()->maximum(), reference.verticalScrollBar()->maximum());
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex i = list->model()->index(row, list->modelColumn());
            QCOMPARE(list->visualRect(i), reference.visualRect(i));
        }
        QCOMPARE(list->verticalScrollBar()->maximum(), reference.verticalScrollBar()->maximum());
        QCOMPARE(list->verticalScrollBar()->pageStep(), reference.verticalScrollBar()->pageStep());
    }
}

void TMainWindowTest::WheelScrollsTheIconsByRows()
{
    // A notch of the wheel moves the icons by the lines the desktop asks for, cells tall, as
    // the small icons move by rows (the started program once moved them three pixels).
    TKoreanWindow w;
    for (int i = 0; i < 300; ++i) w.Form().AddColorItem("", RGB(i, 0, 0), false);
    QListView* list = w.ActiveView().ListView();
    list->setFixedSize(400, 300);
    QScrollBar* bar = list->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(0);
    const QPoint at(20, 20);
    QWheelEvent notch(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &notch);
    QCOMPARE(bar->value(), QApplication::wheelScrollLines() * list->gridSize().height());
}

void TMainWindowTest::DropsBesideARowGoAfterItsLastCell()
{
    // The strip right of a row's cells is after the row's last cell, with the drop line at
    // that cell's right edge; a drop there once moved the colours to the end of the page.
    TKoreanWindow w;
    for (int i = 0; i < 40; ++i) w.Form().AddColorItem("", RGB(i, 0, 0), false);
    TPaletteView& view = w.ActiveView();
    TSwatchGridView* list = view.ListView();
    list->setFixedSize(400, 300);
    QTRY_COMPARE(list->viewport()->width(), 400 - 2 * list->frameWidth() - list->verticalScrollBar()->width());
    list->verticalScrollBar()->setValue(0);
    const int perRow = list->Grid().PerLine();
    const QRect last = list->visualRect(list->model()->index(perRow - 1, list->modelColumn()));
    const QPoint beside(last.right() + 6, last.center().y());
    QVERIFY(!list->indexAt(beside).isValid());
    QCOMPARE(view.DropRow(*list, beside), perRow);
    QCOMPARE(view.DropLine(*list, beside), QLine(last.right(), last.top(), last.right(), last.bottom()));
    // On a cell the halves still decide.
    QCOMPARE(view.DropRow(*list, last.topLeft() + QPoint(5, 5)), perRow - 1);
    QCOMPARE(view.DropLine(*list, last.topLeft() + QPoint(5, 5)),
             QLine(last.left(), last.top(), last.left(), last.bottom()));
}

void TMainWindowTest::DraggingNearAnEdgeScrollsTheList()
{
    // Colours held at the list's bottom edge scroll it on until the drag leaves; away from
    // the edges nothing moves.
    TKoreanWindow w;
    for (int i = 0; i < 300; ++i) w.Form().AddColorItem("", RGB(i, 0, 0), false);
    TSwatchGridView* list = w.ActiveView().ListView();
    QScrollBar* bar = list->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(0);
    QMimeData colour;
    colour.setText(QStringLiteral("#336699"));
    const QRect area = list->viewport()->rect();
    const auto dragTo = [&](QPoint at) {
        QDragMoveEvent move(at, Qt::CopyAction, &colour, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
    };
    QDragEnterEvent enter(area.center(), Qt::CopyAction, &colour, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QTest::qWait(150);
    QCOMPARE(bar->value(), 0);
    dragTo({area.center().x(), area.bottom() - 4});
    QTRY_VERIFY(bar->value() > 0);
    dragTo(area.center());
    int held = bar->value();
    QTest::qWait(150);
    QCOMPARE(bar->value(), held);
    dragTo({area.center().x(), area.top() + 2});
    QTRY_VERIFY(bar->value() < held);
    QDragLeaveEvent leave;
    QApplication::sendEvent(list->viewport(), &leave);
    held = bar->value();
    QTest::qWait(150);
    QCOMPARE(bar->value(), held);
}

void TMainWindowTest::ToolTipsReadWithoutMnemonicMarks()
{
    // Undo names its step once there is one; its tooltip once read "&Undo Add 1 color".
    TSettingsValues english;
    english.Language = "English";
    TKoreanWindow w(&english);
    w.AddColors({clRed});
    QAction* undo = w.Window->Action(C::acEditUndo);
    QTRY_VERIFY(undo->isEnabled());
    QVERIFY2(undo->text().contains('&'), qPrintable(undo->text()));
    QVERIFY2(!undo->toolTip().contains('&'), qPrintable(undo->toolTip()));
    QVERIFY(!undo->toolTip().isEmpty());
    for (QAction* action : w.Window->findChildren<QAction*>())
        QVERIFY2(!action->toolTip().contains(QRegularExpression(QStringLiteral("&[^& ]"))),
                 qPrintable(action->toolTip()));
}

void TMainWindowTest::ViewStylesSwitchTheView()
{
    TKoreanWindow w;
    w.AddColors({clRed});
    TPaletteView& view = w.ActiveView();
    QCOMPARE(view.ListView()->flow(), QListView::LeftToRight);
    QCOMPARE(view.ListView()->gridSize(), QSize(80, 72));
    QVERIFY(view.ListView()->dragEnabled());  // a mode or movement change must not switch dragging off
    w.Form().Execute(C::acViewSmallIcon);
    QCOMPARE(view.ListView()->flow(), QListView::LeftToRight);
    QCOMPARE(view.ListView()->gridSize(), QSize(150, 20));
    QVERIFY(view.ListView()->dragEnabled());
    w.Form().Execute(C::acViewList);
    QCOMPARE(view.ListView()->flow(), QListView::TopToBottom);
    QVERIFY(view.ListView()->dragEnabled());
    w.Form().Execute(C::acViewReport);
    QTreeView* report = view.ReportView();
    QVERIFY(report && report->isVisible());
    QVERIFY(report->dragEnabled());
    const QStringList titles{"Name", "HTML RGB", "Photoshop RGB", "Windows RGB"};
    const int widths[] = {130, 120, 120, 120};
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(report->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
        QCOMPARE(report->columnWidth(c), widths[c]);
    }
    QCOMPARE(report->selectionBehavior(), QAbstractItemView::SelectRows);
    // The view button steps on from report back to large icons.
    w.Window->findChild<QToolButton*>(QStringLiteral("ToolButton19"))->click();
    QCOMPARE(w.Active().ViewStyle(), TViewStyle::Icon);
    QVERIFY(view.ListView()->isVisible());
}

void TMainWindowTest::SelectionIsMirroredBothWays()
{
    TKoreanWindow w;
    w.Form().Settings().OptionClipboard = 1;
    w.AddColors({clRed, clBlue, RGB(0, 255, 0)});
    TPaletteView& view = w.ActiveView();
    QItemSelectionModel* sel = view.ListView()->selectionModel();
    // Qt to core: the user's selection becomes the core's; the item landed on goes to the clipboard.
    sel->setCurrentIndex(view.Model()->index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(w.Active().SelectedIndexes(), std::vector<int>{2});
    QCOMPARE(w.Active().FocusedIndex(), 2);
    QCOMPARE(w.Platform.Clipboard.back(), std::string("#00FF00"));
    sel->select(view.Model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(w.Active().SelectedIndexes(), (std::vector<int>{0, 2}));
    // Core to Qt.
    w.Active().SelectAll();
    QCOMPARE(sel->selectedRows().size(), 3);
    w.Active().ClearSelection();
    QVERIFY(!sel->hasSelection());
    // A colour added with select moves the selection to it and brings it into view.
    w.Form().AddColorItem("", clWhite, true);
    QCOMPARE(sel->selectedRows().size(), 1);
    QCOMPARE(sel->selectedRows().first().row(), 3);
}

void TMainWindowTest::AnAddedColourBecomesTheCurrentItem()
{
    TKoreanWindow w;
    w.AddColors({clRed, clBlue});
    QListView* list = w.ActiveView().ListView();
    w.Window->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == w.Window.get());
    // Each pick or add selects the new colour; the keyboard must start from it too.
    for (int added = 2; added < 5; ++added) {
        w.Form().AddColorItem("", RGB(added, 0, 0), true);
        QCOMPARE(list->currentIndex().row(), added);
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    }
    QTest::keyClick(list, Qt::Key_Left);
    QCOMPARE(list->currentIndex().row(), 3);
    QCOMPARE(w.Active().SelectedIndexes(), std::vector<int>{3});
}

void TMainWindowTest::RenameInPlaceGoesThroughTheCore()
{
    TKoreanWindow w;
    w.AddColors({clRed});
    w.Active().SetSelected(0, true);
    w.Active().SetFocusedIndex(0);
    w.Form().Document().SetChanged(false);
    QListView* list = w.ActiveView().ListView();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    QTRY_VERIFY((editor = list->findChild<QLineEdit*>()) != nullptr);
    editor->selectAll();
    editor->insert(QStringLiteral("빨강"));  // typed Hangul would need an input method
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(w.Active().Item(0).Name, std::string("빨강"));
    // Delete on the list runs the delete command.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(w.Active().Count(), 0);
    QVERIFY(w.Form().Document().Changed());
}

void TMainWindowTest::ShortcutsFromTheListRunCommands()
{
    TKoreanWindow w;
    w.AddColors({clRed, clBlue});
    QListView* list = w.ActiveView().ListView();
    w.Window->activateWindow();
    list->setFocus();
    QTRY_VERIFY(QApplication::activeWindow() == w.Window.get());
    // The list's own key handling must not swallow the commands' shortcuts.
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(w.Active().SelectedCount(), 2);
    QTest::keyClick(list, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(w.Active().Item(0).Cut && w.Active().Item(1).Cut);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!w.Active().Item(0).Cut);  // a copy replaces the cut
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.ActiveView().Model()->rowCount(), 4);
    // Save is disabled while nothing changed: Ctrl+S then does nothing.
    w.Form().Document().SetChanged(false);
    QTest::keyClick(list, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(w.Platform.SaveDialogs.empty());
}

void TMainWindowTest::UndoAndRedoNameTheirStepAndTakeTheirKeys()
{
    TKoreanWindow w;
    // Redo stands beside Undo in the Edit menu, the list's menu and the tool bar.
    for (const char* name : {"mnEdit", "PopupMenu1", "ToolBar1"}) {
        auto* holder = w.Window->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(holder, name);
        const QList<QAction*> actions = holder->actions();
        const qsizetype undo = actions.indexOf(w.Window->Action(C::acEditUndo));
        QVERIFY2(undo >= 0, name);
        QCOMPARE(actions.value(undo + 1), w.Window->Action(C::acEditRedo));
    }
    QCOMPARE(
        w.Window->Action(C::acEditRedo)->shortcuts(),
        (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));

    w.AddColors({clRed, clBlue, RGB(0, 255, 0)});
    w.Active().ClearSelection();
    w.Active().SetSelected(1, true);
    w.Platform.BoxAnswers.push_back(TMsgResult::Yes);
    w.Form().Execute(C::acEditDelete);
    w.Window->UpdateActions();
    QCOMPARE(w.Window->Action(C::acEditUndo)->text(), QStringLiteral("색상 1개 삭제 취소"));
    QCOMPARE(w.Window->Action(C::acEditRedo)->text(), QStringLiteral("다시 실행"));
    QVERIFY(!w.Window->Action(C::acEditRedo)->isEnabled());

    QListView* list = w.ActiveView().ListView();
    w.Window->activateWindow();
    list->setFocus();
    QTRY_VERIFY(QApplication::activeWindow() == w.Window.get());
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.ActiveView().Model()->rowCount(), 3);
    QCOMPARE(w.Active().Item(1).Color, clBlue);
    // The colour that came back is the list's current item, so the keyboard goes on there.
    QCOMPARE(w.ActiveView().ListView()->currentIndex().row(), 1);
    QCOMPARE(w.Window->Action(C::acEditRedo)->text(), QStringLiteral("색상 1개 삭제 다시 실행"));
    QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.ActiveView().Model()->rowCount(), 2);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.ActiveView().Model()->rowCount(), 2);
}

void TMainWindowTest::DroppingOnATabMovesTheSelection()
{
    TKoreanWindow w;
    w.AddColors({clRed, clBlue, clWhite});
    const std::uint64_t source = w.Active().Id();
    w.Form().Execute(C::acPaletteAdd);
    w.Form().PageControl1Change(0);
    w.Active().SetSelected(0, true);
    w.Active().SetSelected(2, true);

    TPaletteTabBar* bar = w.Window->PageControl()->PaletteTabBar();
    QMimeData data;
    EncodePaletteItems(data, source);
    const QPointF onSecondTab = bar->tabRect(1).center();
    QDragEnterEvent enter(onSecondTab.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(onSecondTab, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &drop);
    QVERIFY(drop.isAccepted());

    QCOMPARE(w.Form().Document().ActivePageIndex(), 1);
    QCOMPARE(w.Window->PageControl()->currentIndex(), 1);
    QCOMPARE(w.Window->PageView(1)->Model()->rowCount(), 2);
    QCOMPARE(w.Window->PageView(0)->Model()->rowCount(), 1);
    // Text dropped from elsewhere is not a palette list: refused.
    QMimeData foreign;
    foreign.setText(QStringLiteral("#FF0000"));
    QDragEnterEvent other(onSecondTab.toPoint(), Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &other);
    QVERIFY(!other.isAccepted());
    // Dragged out of the program a colour is its #RRGGBB text and the colour itself.
    std::unique_ptr<QMimeData> out(
        w.Window->PageView(1)->Model()->mimeData({w.Window->PageView(1)->Model()->index(1, 0)}));
    QCOMPARE(out->text(), QStringLiteral("#FFFFFF"));
    QCOMPARE(qvariant_cast<QColor>(out->colorData()), QColor(255, 255, 255));
    QCOMPARE(DecodeColorMime(*out), std::optional<TColor>(clWhite));
}

void TMainWindowTest::SortShowsTheNewOrderWithTheSelection()
{
    TKoreanWindow w;
    auto* sortMenu = w.Window->findChild<QMenu*>(QStringLiteral("mnSort"));
    QVERIFY(sortMenu);
    QVERIFY(sortMenu->actions().contains(w.Window->Action(C::acEditSortLightness)));
    // Nothing to sort: the submenu is disabled, so keyboard navigation passes it by.
    w.Window->UpdateActions();
    QVERIFY(!sortMenu->menuAction()->isEnabled());
    w.AddColors({clWhite, clRed, clBlack, clBlue});
    w.Active().SetSelected(1, true);
    w.Active().SetFocusedIndex(1);
    w.Window->UpdateActions();
    QVERIFY(sortMenu->menuAction()->isEnabled());
    w.Window->Action(C::acEditSortLightness)->trigger();

    TPaletteView& view = w.ActiveView();
    QVERIFY(w.Form().Document().Changed());
    const TColor shown[] = {clBlack, clBlue, clRed, clWhite};
    for (int row = 0; row < 4; ++row)
        QCOMPARE(view.Model()->index(row, 0).data(TPaletteModel::ColorRole).toInt(), shown[row]);
    QItemSelectionModel* sel = view.ListView()->selectionModel();
    QCOMPARE(sel->selectedRows().size(), 1);
    QCOMPARE(sel->selectedRows().first().row(), 2);
    QCOMPARE(sel->currentIndex().row(), 2);
    // The report, made after the sort, reads the same order.
    w.Form().Execute(C::acViewReport);
    QCOMPARE(view.ReportView()->model()->index(3, 0).data(TPaletteModel::ColorRole).toInt(), clWhite);
}

void TMainWindowTest::FilterShowsWhatPassesAndMapsTheSelection()
{
    TKoreanWindow w;
    w.Form().AddColorItem("sky", RGB(0x87, 0xCE, 0xEB), false);
    w.Form().AddColorItem("Red", clRed, false);
    w.Form().AddColorItem("almost red", RGB(0xFE, 0, 0), false);
    w.Form().AddColorItem("blue", clBlue, false);
    w.Window->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == w.Window.get());
    w.Window->UpdateActions();
    w.Window->Action(C::acEditFilter)->trigger();
    TFilterBar* bar = w.Window->FilterBar();
    QVERIFY(bar->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(bar->Edit()));

    // Nearest first: the exact red, then the one a step away.
    QTest::keyClicks(bar->Edit(), QStringLiteral("near #ff0000"));
    bar->ApplyPending();
    TPaletteModel* model = w.ActiveView().Model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Red"));
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("almost red"));
    QCOMPARE(bar->CountLabel()->text(), QStringLiteral("2 / 4"));
    QVERIFY(bar->DistanceBox()->isEnabled());

    // A row selected in the view is its item in the core, and Delete takes only that.
    QItemSelectionModel* sel = w.ActiveView().ListView()->selectionModel();
    sel->setCurrentIndex(model->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(w.Active().SelectedIndexes(), std::vector<int>{2});
    w.Platform.BoxAnswers.push_back(TMsgResult::Yes);
    w.Form().Execute(C::acEditDelete);
    QCOMPARE(w.Active().Count(), 3);
    QCOMPARE(model->rowCount(), 1);

    // Escape shows every colour again and gives the keyboard back to the list.
    QTest::keyClick(bar->Edit(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QVERIFY(!w.Form().Filter().Active());
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.ActiveView().ActiveView()));
}

void TMainWindowTest::AFilterOfAsManyRowsShowsTheNewRowsAndSelection()
{
    // The rows change without a reset when their number stays: the cells must still show
    // the new items, the selection and the current cell theirs.
    TKoreanWindow w;
    for (const char* name : {"xa", "ya", "xb"}) w.Form().AddColorItem(name, clRed, false);
    w.Form().AddColorItem("yb", clBlue, false);
    w.Active().SelectOnly(std::vector<int>{3});
    TPaletteModel* model = w.ActiveView().Model();
    QItemSelectionModel* sel = w.ActiveView().ListView()->selectionModel();
    const auto shown = [model] {
        QString out;
        for (int row = 0; row < model->rowCount(); ++row) out += model->index(row, 0).data().toString() + ' ';
        return out;
    };
    // Every colour, nearest blue first.
    w.Form().SetFilter("near #0000ff", 2.0);
    QCOMPARE(shown(), QStringLiteral("yb xa ya xb "));
    QCOMPARE(sel->selectedRows().size(), 1);
    QCOMPARE(sel->selectedRows().first().row(), 0);
    QCOMPARE(sel->currentIndex().row(), 0);
    // Two rows, then two other ones: the selection is taken off the hidden colour.
    w.Active().SelectOnly(std::vector<int>{0});
    w.Form().SetFilter("a", kDefaultNearDistance);
    QCOMPARE(shown(), QStringLiteral("xa ya "));
    QCOMPARE(sel->currentIndex().row(), 0);
    w.Form().SetFilter("b", kDefaultNearDistance);
    QCOMPARE(shown(), QStringLiteral("xb yb "));
    QVERIFY(sel->selectedRows().isEmpty());
    QVERIFY(!sel->currentIndex().isValid());
    QVERIFY(w.Active().SelectedIndexes().empty());
}

// Sends a drag of palette items from `page` over `target` at `pos`, then drops it there;
// whether the drop was taken.
static bool DropItems(QWidget* target, QPoint pos, quint64 page)
{
    QMimeData data;
    EncodePaletteItems(data, page);
    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(pos), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

void TMainWindowTest::DroppingInsideAPageMovesTheSelectionThere()
{
    TKoreanWindow w;
    for (const char* name : {"a", "b", "c", "d"}) w.Form().AddColorItem(name, clRed, false);
    QListView* list = w.ActiveView().ListView();
    list->resize(400, 300);
    QCoreApplication::processEvents();
    w.Active().SetSelected(0, true);
    const auto names = [&w] {
        QString out;
        for (const TColorItem& item : w.Active().Items()) out += QString::fromStdString(item.Name);
        return out;
    };

    // Icons run in rows: the right half of "c" means after it.
    const QRect c = list->visualRect(w.ActiveView().Model()->index(2, 0));
    QVERIFY(DropItems(list->viewport(), QPoint(c.right() - 2, c.center().y()), w.Active().Id()));
    QCOMPARE(names(), QStringLiteral("bcad"));
    QCOMPARE(w.Active().SelectedIndexes(), std::vector<int>{2});
    // The list runs top to bottom: the upper half of the first cell means before it.
    w.Form().Execute(C::acViewList);
    QCoreApplication::processEvents();
    const QRect b = list->visualRect(w.ActiveView().Model()->index(0, 0));
    QVERIFY(DropItems(list->viewport(), QPoint(b.center().x(), b.top() + 1), w.Active().Id()));
    QCOMPARE(names(), QStringLiteral("abcd"));

    // Colours of another page are for the tab row; a filter nearest first has no page places.
    QVERIFY(!DropItems(list->viewport(), b.center(), w.Active().Id() + 1));
    w.Form().SetFilter("near red", kDefaultNearDistance);
    QVERIFY(!DropItems(list->viewport(), b.center(), w.Active().Id()));
    QCOMPARE(names(), QStringLiteral("abcd"));
}

void TMainWindowTest::AViewTakesOtherProgramsColoursButNotItsOwnItems()
{
    TKoreanWindow w;
    w.AddColors({clRed});
    QWidget* viewport = w.ActiveView().ActiveView()->viewport();
    const QPoint middle = viewport->rect().center();
    // Sends a drag over the view and drops it; whether the view took it.
    auto drop = [&](QMimeData& data) {
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &dropped);
        return dropped.isAccepted();
    };

    // A GTK program's colour: 16-bit red, green, blue and alpha in the machine's order.
    QMimeData gtk;
    const quint16 rgba[4] = {0x3333, 0x6666, 0x9999, 0xFFFF};
    gtk.setData(QStringLiteral("application/x-color"), QByteArray(reinterpret_cast<const char*>(rgba), sizeof rgba));
    QVERIFY(drop(gtk));
    QMimeData text;
    text.setText(QStringLiteral("#12a4e7\tSky\nrgb(250 10 20)"));
    QVERIFY(drop(text));
    QCOMPARE(w.Active().Count(), 4);
    QCOMPARE(w.Active().Item(1).Color, RGB(0x33, 0x66, 0x99));
    QCOMPARE(w.Active().Item(2).Name, std::string("Sky"));
    QCOMPARE(w.Active().Item(3).Color, RGB(250, 10, 20));
    QVERIFY(w.Active().Item(3).Selected);
    QVERIFY(!w.Active().Item(1).Selected);

    // The program's items from another palette go to the tabs only, though they carry a
    // colour too (the page's own items move inside it, DroppingInsideAPageMovesTheSelectionThere).
    QMimeData own;
    EncodePaletteItems(own, w.Active().Id() + 1);
    EncodeColorMime(own, clBlue);
    QVERIFY(!drop(own));
    QMimeData words;
    words.setText(QStringLiteral("no colours here"));
    QVERIFY(!drop(words));
    QCOMPARE(w.Active().Count(), 4);
}

void TMainWindowTest::PlacementRoundTrips()
{
    TSettingsValues stored;
    stored.Language = "Korea";
    stored.Placement.Valid = true;
    stored.Placement.Left = 40;
    stored.Placement.Top = 30;
    stored.Placement.Right = 740;
    stored.Placement.Bottom = 630;
    TKoreanWindow w(&stored);
    QCOMPARE(w.Window->size(), QSize(700, 600));
    const TWindowPlacement p = w.Window->GetPlacement();
    QVERIFY(p.Valid);
    QCOMPARE(p.Right - p.Left, 700);
    QCOMPARE(p.Bottom - p.Top, 600);
    QCOMPARE(p.ShowCmd, 1);
    // A maximised window comes back maximised, keeping its normal rectangle for later.
    TSettingsValues maximised = stored;
    maximised.Placement.ShowCmd = 3;
    TKoreanWindow m(&maximised);
    QTRY_VERIFY(m.Window->isMaximized());
    const TWindowPlacement mp = m.Window->GetPlacement();
    QCOMPARE(mp.ShowCmd, 3);
    QCOMPARE(mp.Right - mp.Left, 700);

    // Closing saves the placement through the core.
    w.Window->close();
    QCOMPARE(w.Storage->Saves, 1);
    QCOMPARE(w.Storage->Stored.Placement.Right - w.Storage->Stored.Placement.Left, 700);
}

void TMainWindowTest::ProgressPanelIsCentredAboveTheMiddle()
{
    TKoreanWindow w;
    w.AddColors({clRed});
    w.Active().SetSelected(0, true);
    w.Window->ShowReadProgress(true);
    // While the panel shows, the reader owns the document: keys and clicks don't reach it.
    QListView* list = w.ActiveView().ListView();
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(w.Window.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualRect(w.ActiveView().Model()->index(0, 0)).center());
    QTest::keyClick(w.Window->windowHandle(), Qt::Key_A, Qt::ControlModifier);  // as the window system delivers it
    QCOMPARE(w.Active().Count(), 1);
    QCOMPARE(w.Active().SelectedCount(), 1);
    QVERIFY(w.Platform.ColorDialogs.empty());
    // A box shown meanwhile is a window of its own and can be answered.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnel Palette"), QStringLiteral("bad colour"),
                    QMessageBox::Ok, w.Window.get());
    box.show();
    QTRY_VERIFY(box.windowHandle() && box.windowHandle()->isExposed());
    QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!box.isVisible());
    TReadProgressPanel* panel = w.Window->ProgressPanel();
    QVERIFY(panel->isVisible());
    const QSize outer = w.Window->frameGeometry().size();
    QCOMPARE(panel->pos(), QPoint(outer.width() / 2 - 185 / 2, outer.height() / 2 - 121 / 2 - 30));
    QVERIFY(!w.Window->centralWidget()->isEnabled());
    w.Window->SetPageProgress(2, 5, "2/5 팔레트");
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("2/5 팔레트"));
    QCOMPARE(panel->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value(), 2);
    w.Window->ShowReadProgress(false);
    QVERIFY(!panel->isVisible());
    QVERIFY(w.Window->centralWidget()->isEnabled());
}

void TMainWindowTest::OpenedPalettesShowInFileOrder()
{
    // The pages of a file are built out of sight and shown together once it is read, also
    // when the read stops at a bad colour.
    const struct {
        const char* Name;
        const char* SecondColour;
        QStringList Tabs;
    } cases[] = {
        {"whole file", "00FF00", {"Reds", "Greens", "Blues"}},
        {"bad colour in the second palette", "nonsense", {"Reds", "Greens"}},
    };
    for (const auto& c : cases) {
        test::TTempDir dir;
        const std::string path = dir.File("palettes.xml");
        test::WriteFileBytes(
            path,
            std::string(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Palette_Data>\r\n"
                "<Palete Name=\"Reds\" Color=\"FFFFFF\"><Color Color=\"FF0000\"/><Color Color=\"800000\"/></Palete>\r\n"
                "<Palete Name=\"Greens\" Color=\"FFFFFF\"><Color Color=\"") +
                c.SecondColour +
                "\"/></Palete>\r\n"
                "<Palete Name=\"Blues\" Color=\"FFFFFF\"><Color Color=\"0000FF\"/></Palete>\r\n"
                "</Palette_Data>\r\n");
        TKoreanWindow w;
        w.Platform.OpenAnswers.push_back(path);
        QVERIFY2(w.Form().Execute(C::acFileOpen), c.Name);
        TPageControl* tabs = w.Window->PageControl();
        QVERIFY2(tabs->isVisible(), c.Name);
        QVERIFY2(w.Window->centralWidget()->isEnabled(), c.Name);
        QStringList shown;
        for (int i = 0; i < tabs->count(); ++i) {
            shown << tabs->tabText(i);
            QVERIFY2(tabs->tabBar()->isTabVisible(i), c.Name);
        }
        QCOMPARE(shown, c.Tabs);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(w.Form().Document().ActivePageIndex(), 0);
        QVERIFY2(w.ActiveView().isVisible() && w.ActiveView().ListView()->isVisible(), c.Name);
        QCOMPARE(w.ActiveView().ListView()->model()->rowCount(), 2);
        // The tab row works as before: a click on a tab shows that page.
        tabs->setCurrentIndex(1);
        QCOMPARE(w.Form().Document().ActivePageIndex(), 1);
        QCOMPARE(w.ActiveView().ListView()->model()->rowCount(), c.Tabs.size() == 3 ? 1 : 0);
    }
}

QTEST_MAIN(TMainWindowTest)
#include "mainwindow_test.moc"
