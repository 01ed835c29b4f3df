// The swatch grid against Qt's own list in the same configuration: wherever the list lays
// its cells out, the grid must put, find, scroll to and select the same cells.
#include <QAbstractListModel>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QWheelEvent>
#include <QStyledItemDelegate>
#include <QTest>

#include "mainwindow/swatchgridview.h"

using namespace varnel::gui;

namespace {

// Rows that hold nothing: a million of them cost nothing.
class TCountModel : public QAbstractListModel {
public:
    explicit TCountModel(int rows) : FRows(rows) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FRows; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

private:
    int FRows;
};

// Every cell is as large as the grid, as the palette's cells are.
class TCellDelegate : public QStyledItemDelegate {
public:
    explicit TCellDelegate(QSize cell) : FCell(cell) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return FCell; }

private:
    QSize FCell;
};

struct TStyle {
    const char* Name;
    QListView::Flow Flow;
    QSize Cell;
    QAbstractItemView::ScrollMode Scroll;
};
// The large icons, the small icons and the list.
const TStyle kStyles[] = {
    {"icons", QListView::LeftToRight, {80, 72}, QAbstractItemView::ScrollPerPixel},
    {"small icons", QListView::LeftToRight, {150, 20}, QAbstractItemView::ScrollPerItem},
    {"list", QListView::TopToBottom, {150, 20}, QAbstractItemView::ScrollPerItem},
};

// Ours and Qt's, side by side over one model.
struct TPair {
    TCountModel Model;
    TCellDelegate Delegate;
    TSwatchGridView Grid;
    QListView Reference;

    TPair(const TStyle& style, int rows, QSize size) : Model(rows), Delegate(style.Cell)
    {
        for (QListView* view : {static_cast<QListView*>(&Grid), &Reference}) {
            view->setViewMode(QListView::ListMode);
            view->setWrapping(true);
            view->setUniformItemSizes(true);
            view->setResizeMode(QListView::Adjust);
            view->setFlow(style.Flow);
            view->setGridSize(style.Cell);
            view->setVerticalScrollMode(style.Scroll);
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
            view->setSelectionRectVisible(true);
            view->setItemDelegate(&Delegate);
            view->setModel(&Model);
            view->resize(size);
            view->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&Grid));
        QVERIFY(QTest::qWaitForWindowExposed(&Reference));
        // Qt's list lays out when its events come.
        QTRY_COMPARE(Reference.viewport()->size(), Grid.viewport()->size());
        QTest::qWait(150);
    }
    int Rows() const { return Model.rowCount(); }
    QModelIndex Index(int row) const { return Model.index(row, 0); }
};

// One grid alone in a style over a model, shown at a size.
struct TShownGrid {
    TCellDelegate Delegate;
    TSwatchGridView View;

    TShownGrid(const TStyle& style, QAbstractItemModel& model, QSize size) : Delegate(style.Cell)
    {
        View.setFlow(style.Flow);
        View.setGridSize(style.Cell);
        View.setVerticalScrollMode(style.Scroll);
        View.setItemDelegate(&Delegate);
        View.setModel(&model);
        View.resize(size);
        View.show();
    }
};

void CompareBars(const QScrollBar* ours, const QScrollBar* qts, const char* which)
{
    QVERIFY2(ours->maximum() == qts->maximum(), which);
    QVERIFY2(ours->pageStep() == qts->pageStep(), which);
    if (qts->maximum() > 0) QVERIFY2(ours->singleStep() == qts->singleStep(), which);
}

}  // namespace

class TSwatchGridViewTest : public QObject {
    Q_OBJECT
private slots:
    void CellsStandWhereQtsListPutsThem_data();
    void CellsStandWhereQtsListPutsThem();
    void KeysMoveAndSelectAsInQtsList_data();
    void KeysMoveAndSelectAsInQtsList();
    void RubberBandSelectsTheCellsItMeets();
    void AMillionCellsScrollToTheirEnd();
    void ANewWidthKeepsTheFirstCellShown_data();
    void ANewWidthKeepsTheFirstCellShown();
    void TheNameEditorMovesWithItsCell_data();
    void TheNameEditorMovesWithItsCell();
    void AScreenReaderMeetsOneItemPerColour();
};

void TSwatchGridViewTest::CellsStandWhereQtsListPutsThem_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("size");
    for (int s = 0; s < 3; ++s) {
        // Sizes on both sides of a whole number of cells; a single line; an empty list.
        for (const QSize size : {QSize(319, 300), QSize(321, 300), QSize(563, 241), QSize(402, 179)})
            QTest::addRow("%s %dx%d", kStyles[s].Name, size.width(), size.height()) << s << 150 << size;
        QTest::addRow("%s one line", kStyles[s].Name) << s << 2 << QSize(400, 300);
        QTest::addRow("%s empty", kStyles[s].Name) << s << 0 << QSize(400, 300);
    }
}

void TSwatchGridViewTest::CellsStandWhereQtsListPutsThem()
{
    QFETCH(int, style);
    QFETCH(int, rows);
    QFETCH(QSize, size);
    TPair views(kStyles[style], rows, size);
    // At the start and scrolled halfway, as far as either bar goes.
    for (const bool scrolled : {false, true}) {
        if (scrolled) {
            for (QAbstractScrollArea* view : {static_cast<QAbstractScrollArea*>(&views.Grid),
                                              static_cast<QAbstractScrollArea*>(&views.Reference)}) {
                view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
                view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
            }
        }
        CompareBars(views.Grid.verticalScrollBar(), views.Reference.verticalScrollBar(), "vertical");
        CompareBars(views.Grid.horizontalScrollBar(), views.Reference.horizontalScrollBar(), "horizontal");
        for (int row = 0; row < rows; ++row)
            QCOMPARE(views.Grid.visualRect(views.Index(row)), views.Reference.visualRect(views.Index(row)));
        const QRect area = views.Grid.viewport()->rect();
        for (int y = area.top(); y < area.bottom(); y += 7)
            for (int x = area.left(); x < area.right(); x += 11)
                QCOMPARE(views.Grid.indexAt({x, y}).row(), views.Reference.indexAt({x, y}).row());
    }
}

void TSwatchGridViewTest::KeysMoveAndSelectAsInQtsList_data()
{
    QTest::addColumn<int>("style");
    for (int s = 0; s < 3; ++s) QTest::addRow("%s", kStyles[s].Name) << s;
}

void TSwatchGridViewTest::KeysMoveAndSelectAsInQtsList()
{
    QFETCH(int, style);
    // Three icons or small icons a row, 13 names a column: 43 cells leave a short last line
    // with at least two places free.
    const QSize sizes[] = {{281, 300}, {481, 300}, {400, 281}};
    TPair views(kStyles[style], 43, sizes[style]);
    const int perLine = views.Grid.Grid().PerLine();
    QVERIFY(views.Rows() % perLine != 0 && views.Rows() % perLine != perLine - 1);
    const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const int lastLineStart = (views.Rows() - 1) / perLine * perLine;
    for (int row = 0; row < views.Rows(); ++row) {
        for (const Qt::Key key : keys) {
            // Qt's list, one place past the short last line, steps onto the line's last cell
            // (its lookup takes the cell's right edge for inside it); the grid stays, as it
            // does from every other place with no cell beyond it.
            const bool toLastLine = kStyles[style].Flow == QListView::LeftToRight
                                        ? key == Qt::Key_Down || key == Qt::Key_PageDown
                                        : key == Qt::Key_Right;
            if (toLastLine && row % perLine == views.Rows() % perLine && row < lastLineStart) continue;
            for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
                QList<int> moved;
                for (QListView* view : {static_cast<QListView*>(&views.Grid), &views.Reference}) {
                    view->selectionModel()->setCurrentIndex(views.Index(row), QItemSelectionModel::ClearAndSelect);
                    QTest::keyClick(view, key, modifiers);
                    moved << view->currentIndex().row();
                    if (modifiers == Qt::ShiftModifier) moved << int(view->selectionModel()->selectedIndexes().size());
                }
                QVERIFY2(moved.mid(0, moved.size() / 2) == moved.mid(moved.size() / 2),
                         qPrintable(QStringLiteral("from %1 key %2: ours %3 %4, Qt's %5 %6")
                                        .arg(row)
                                        .arg(QKeySequence(key).toString())
                                        .arg(moved.value(0))
                                        .arg(moved.value(1))
                                        .arg(moved.value(moved.size() / 2))
                                        .arg(moved.value(moved.size() / 2 + 1))));
            }
        }
    }
}

void TSwatchGridViewTest::RubberBandSelectsTheCellsItMeets()
{
    // From beside the short last row, up and to the left across three rows of icons.
    TPair views(kStyles[0], 14, QSize(400, 300));
    QList<QModelIndexList> selected;
    QList<QImage> shown;
    for (QListView* view : {static_cast<QListView*>(&views.Grid), &views.Reference}) {
        view->setFocusPolicy(Qt::NoFocus);  // the window in front would show its current cell
        view->clearFocus();
        QWidget* viewport = view->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(300, 170));
        QTest::mouseMove(viewport, QPoint(200, 130));
        QTest::mouseMove(viewport, QPoint(100, 60));
        shown << viewport->grab().toImage();
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
        QModelIndexList rows = view->selectionModel()->selectedIndexes();
        std::sort(rows.begin(), rows.end());
        selected << rows;
    }
    QVERIFY(!selected[1].isEmpty());
    QCOMPARE(selected[0], selected[1]);
    // The band shows while the mouse is down, as Qt's does.
    QCOMPARE(shown[0], shown[1]);
}

void TSwatchGridViewTest::AMillionCellsScrollToTheirEnd()
{
    TCountModel model(1'000'000);
    TShownGrid shown(kStyles[0], model, {400, 300});
    TSwatchGridView& view = shown.View;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex last = model.index(999'999, 0);
    view.setCurrentIndex(last);  // scrolls there
    const QRect cell = view.visualRect(last);
    QVERIFY(view.viewport()->rect().contains(cell));
    QCOMPARE(view.indexAt(cell.center()), last);
    // The bar ends with the last row at the bottom.
    QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    QCOMPARE(cell.bottom(), view.viewport()->height() - 1);
}

void TSwatchGridViewTest::ANewWidthKeepsTheFirstCellShown_data()
{
    KeysMoveAndSelectAsInQtsList_data();
}

void TSwatchGridViewTest::ANewWidthKeepsTheFirstCellShown()
{
    // Scrolled well into the list, the window grows and shrinks: the line of the cell that
    // stood first comes to the top each time (a kept pixel offset showed cells far from it).
    QFETCH(int, style);
    const bool rows = kStyles[style].Flow == QListView::LeftToRight;
    TCountModel model(5000);
    TShownGrid shown(kStyles[style], model, {500, 300});
    TSwatchGridView& view = shown.View;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex first = model.index(1234, 0);
    view.scrollTo(first, QAbstractItemView::PositionAtTop);
    for (const QSize size : {QSize(800, 300), QSize(330, 300), QSize(500, 450), QSize(500, 200)}) {
        const QModelIndex top = view.indexAt({1, 1});
        QVERIFY(top.isValid());
        view.resize(size);
        QTRY_COMPARE(view.viewport()->size(),
                     view.maximumViewportSize() - (rows ? QSize(view.verticalScrollBar()->width(), 0)
                                                        : QSize(0, view.horizontalScrollBar()->height())));
        const QRect cell = view.visualRect(top);
        QCOMPARE(rows ? cell.top() : cell.left(), 0);
    }
}

void TSwatchGridViewTest::TheNameEditorMovesWithItsCell_data()
{
    KeysMoveAndSelectAsInQtsList_data();
}

void TSwatchGridViewTest::TheNameEditorMovesWithItsCell()
{
    // A name being typed stays on its colour however the list scrolls: by the wheel, by the
    // bar's arrows, by a page.
    QFETCH(int, style);
    QStringList names;
    for (int i = 0; i < 300; ++i) names << QStringLiteral("Colour %1").arg(i);
    QStringListModel model(names);
    TShownGrid shown(kStyles[style], model, {500, 300});
    TSwatchGridView& view = shown.View;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex cell = model.index(40, 0);
    view.setCurrentIndex(cell);
    view.edit(cell);
    auto* editor = view.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    const QPoint onCell = editor->pos() - view.visualRect(cell).topLeft();
    QScrollBar* bar =
        kStyles[style].Flow == QListView::LeftToRight ? view.verticalScrollBar() : view.horizontalScrollBar();
    const int start = bar->value();
    const QPoint at(20, 20);
    QWheelEvent notch(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &notch);
    QVERIFY(bar->value() != start);
    QCOMPARE(editor->pos() - view.visualRect(cell).topLeft(), onCell);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(editor->pos() - view.visualRect(cell).topLeft(), onCell);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(editor->pos() - view.visualRect(cell).topLeft(), onCell);
}

// A table model like the palette's: the list shows its first column, one cell per colour,
// and a screen reader must meet the same: one named item per row, not one per column.
void TSwatchGridViewTest::AScreenReaderMeetsOneItemPerColour()
{
    QStandardItemModel model(0, 3);
    for (const char* name : {"Alpha", "Beta", "Gamma", "Delta"}) {
        auto* item = new QStandardItem(QString::fromLatin1(name));
        item->setData(QStringLiteral("%1, #00000%2").arg(name).arg(model.rowCount()), Qt::AccessibleTextRole);
        model.appendRow({item, new QStandardItem("#000000"), new QStandardItem("hsl(0 0% 0%)")});
    }
    TCellDelegate delegate({80, 72});
    TSwatchGridView view;
    view.setFlow(QListView::LeftToRight);
    view.setWrapping(true);
    view.setGridSize({80, 72});
    view.setItemDelegate(&delegate);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setModel(&model);
    view.SetSpokenName("Page 1");
    view.resize(400, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QString("Page 1"));
    QCOMPARE(list->childCount(), 4);
    QAccessibleInterface* gamma = list->child(2);
    QCOMPARE(gamma->role(), QAccessible::ListItem);
    QCOMPARE(gamma->text(QAccessible::Name), QString("Gamma, #000002"));
    QCOMPARE(gamma->parent(), list);
    QCOMPARE(list->indexOfChild(gamma), 2);
    QCOMPARE(list->child(2), gamma);  // kept, so the bus sees one object per colour
    QVERIFY(!list->child(4));
    const QRect cell(view.viewport()->mapToGlobal(view.visualRect(model.index(2, 0)).topLeft()), QSize(80, 72));
    QCOMPARE(gamma->rect(), cell);
    QCOMPARE(list->childAt(cell.center().x(), cell.center().y()), gamma);

    // The item of the colour moved to is the focused and selected one. (The events that tell
    // it need a screen reader's bridge, which the offscreen platform lacks: the AT-SPI
    // end-to-end test hears them.)
    view.setFocus();
    QTRY_VERIFY(view.hasFocus());
    view.setCurrentIndex(model.index(0, 0));
    QTest::keyClick(&view, Qt::Key_Right);
    QVERIFY(list->child(1)->state().selected);
    QVERIFY(list->child(1)->state().focused);
    QVERIFY(!list->child(0)->state().selected);
    QCOMPARE(list->focusChild(), list->child(1));

    // A row taken away: the item of a row names the colour that is there now.
    model.removeRow(0);
    QCOMPARE(list->childCount(), 3);
    QCOMPARE(list->child(2)->text(QAccessible::Name), QString("Delta, #000003"));
}

QTEST_MAIN(TSwatchGridViewTest)
#include "swatchgridview_test.moc"
