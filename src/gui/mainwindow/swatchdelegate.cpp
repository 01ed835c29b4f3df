/*
 * Draws and measures the name cell of a colour item and leaves the other columns to
 * QStyledItemDelegate, apart from their height in the report. SwatchRect and TextRect split a cell
 * into swatch and name according to FStyle; painting and the name editor both go through TextRect,
 * so the editor opens over the text. FStyle therefore has to match the style the view is laid out
 * for before anything is painted or measured.
 */
#include "mainwindow/swatchdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QTextOption>

#include "access/legibility.h"
#include "common/qtcolor.h"
#include "common/seencolor.h"
#include "mainwindow/palettemodel.h"
#include "platform/qtplatform.h"

namespace varnel::gui {

namespace {

constexpr int kLargeSwatch = 32;
constexpr int kSmallSwatch = 16;
constexpr QSize kIconCell(80, 72);
constexpr QSize kSmallCell(150, 20);
constexpr QSize kReportCell(130, 20);
constexpr int kIconTop = 4;
constexpr int kGap = 4;
constexpr qreal kCutOpacity = 0.4;

}  // namespace

TSwatchDelegate::TSwatchDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize TSwatchDelegate::CellSize(TViewStyle style)
{
    switch (style) {
    case TViewStyle::Icon: return kIconCell;
    case TViewStyle::Report: return kReportCell;
    default: return kSmallCell;
    }
}

// In an 80x72 icon cell at the origin the swatch starts at x = (80 - 32) / 2 = 24, y = 4; in a
// cell 20 high the small one starts at x = 2, y = (20 - 16) / 2 = 2.
QRect TSwatchDelegate::SwatchRect(const QRect& cell) const
{
    if (FStyle == TViewStyle::Icon)
        return {cell.left() + (cell.width() - kLargeSwatch) / 2, cell.top() + kIconTop, kLargeSwatch, kLargeSwatch};
    return {cell.left() + 2, cell.top() + (cell.height() - kSmallSwatch) / 2, kSmallSwatch, kSmallSwatch};
}

// For an 80x72 icon cell at the origin the text starts at y = 4 + 32 + 2 = 38. In a 150x20 cell it
// starts at x = 2 + 16 + 4 = 22 and is 149 - 22 = 127 wide, because QRect's right() is the last
// column inside; one column stays free at the edge.
QRect TSwatchDelegate::TextRect(const QRect& cell) const
{
    if (FStyle == TViewStyle::Icon) {
        const int top = cell.top() + kIconTop + kLargeSwatch + 2;
        return {cell.left() + 1, top, cell.width() - 2, cell.bottom() - top};
    }
    const int left = cell.left() + 2 + kSmallSwatch + kGap;
    return {left, cell.top(), cell.right() - left, cell.height()};
}

void TSwatchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() != TPaletteModel::ColName) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Pen and opacity change below, and the view paints its cells with one painter, so they must
    // not leak into the next cell.
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    const bool cut = index.data(TPaletteModel::CutRole).toBool();
    const QRect cell = option.rect;
    const QPalette& pal = option.palette;

    // In the report view whole rows are selected; the row behind the name is ours to fill.
    if (selected && FStyle == TViewStyle::Report)
        painter->fillRect(cell, pal.brush(QPalette::Active, QPalette::Highlight));
    // Set after the report row's fill, which keeps its full strength; all that follows is dimmed,
    // up to the focus rectangle.
    if (cut) painter->setOpacity(kCutOpacity);

    const QRect swatch = SwatchRect(cell);
    const TColor color = index.data(TPaletteModel::ColorRole).toInt();
    const TColor frame = index.data(TPaletteModel::FrameRole).toInt();
    const QColor seen = SeenColor(color);
    painter->fillRect(swatch, seen);
    if (frame != clNoFrame) {
        // A frame lost in the page (a black one round a dark swatch on a dark page) is
        // drawn in a colour that shows the swatch's edge.
        const TColor shown = VisibleSwatchFrame(FromQColor(seen), FromQColor(SeenColor(frame)),
                                                FromQColor(pal.color(QPalette::Active, QPalette::Base)));
        painter->setPen(ToQColor(shown));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the
        // outline is shrunk to stay on the swatch's own edge.
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
    }
    if (selected && FStyle == TViewStyle::Icon) {
        // Selection rings the swatch rather than tinting it: the colour itself stays true.
        painter->setPen(QPen(pal.color(QPalette::Active, QPalette::Highlight), 2));
        painter->drawRect(swatch.adjusted(-2, -2, 1, 1));
    }

    const QString text = index.data(Qt::DisplayRole).toString();
    QRect textRect = TextRect(cell);
    const QFontMetrics fm(option.font);
    QTextOption to;
    if (FStyle == TViewStyle::Icon) {
        // The 4 pixels taken off here are added back to the width below, so the box never exceeds
        // the text area. A name 40 pixels wide gets a box of 44, at x = (80 - 44) / 2 = 18 in an
        // 80-pixel cell.
        const QString shown = fm.elidedText(text, Qt::ElideRight, textRect.width() - 4);
        const int w = fm.horizontalAdvance(shown) + 4;
        textRect = QRect(cell.left() + (cell.width() - w) / 2, textRect.top(), w, fm.height() + 2);
        if (selected) painter->fillRect(textRect, pal.brush(QPalette::Active, QPalette::Highlight));
        painter->setPen(pal.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textRect, Qt::AlignCenter, shown);
    } else {
        const QString shown = fm.elidedText(text, Qt::ElideRight, textRect.width() - 4);
        if (selected && FStyle != TViewStyle::Report) {
            const QRect back(textRect.left(), textRect.top() + 1, fm.horizontalAdvance(shown) + 4,
                             textRect.height() - 2);
            painter->fillRect(back, pal.brush(QPalette::Active, QPalette::Highlight));
        }
        painter->setPen(pal.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    if (option.state & QStyle::State_HasFocus) {
        // The focus rectangle of a cut item is drawn at full strength.
        painter->setOpacity(1.0);
        QStyleOptionFocusRect focus;
        // Only the base part is copied, as the item option and the focus option are different
        // subclasses; the focus option keeps its own type and version.
        focus.QStyleOption::operator=(option);
        focus.rect = FStyle == TViewStyle::Report ? cell : textRect;
        // Some styles draw the rectangle only after a focus change by keyboard; the flag has them
        // draw it after a mouse click too.
        focus.state |= QStyle::State_KeyboardFocusChange;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

QSize TSwatchDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The other report columns keep their natural width but take the fixed height, so all columns
    // agree on the height of a row.
    if (FStyle == TViewStyle::Report && index.column() != TPaletteModel::ColName) {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(kReportCell.height());
        return s;
    }
    return CellSize(FStyle);
}

void TSwatchDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    if (index.column() != TPaletteModel::ColName) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    QRect r = TextRect(option.rect);
    // The icon text area has room for more than one line, so the editor takes its own height
    // instead of filling it.
    if (FStyle == TViewStyle::Icon) r.setHeight(editor->sizeHint().height());
    editor->setGeometry(r);
}

}  // namespace varnel::gui
