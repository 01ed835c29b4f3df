#pragma once

#include <QStyledItemDelegate>

#include "palette/palettepage.h"

namespace varnel::gui {

// Paints a colour item from its colour and frame: a 32x32 swatch with the name under it in
// the large-icon view, a 16x16 one beside the name in the others. Cut items are dimmed.
// Nothing is cached per item, so painting costs the same for ten colours or a million.
class TSwatchDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TSwatchDelegate(QObject* parent = nullptr);

    void SetViewStyle(TViewStyle style) { FStyle = style; }
    TViewStyle ViewStyle() const { return FStyle; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The cell of one item in each view (uniform, so the views lay out without asking each item).
    static QSize CellSize(TViewStyle style);

private:
    QRect SwatchRect(const QRect& cell) const;
    QRect TextRect(const QRect& cell) const;

    TViewStyle FStyle = TViewStyle::Icon;
};

}  // namespace varnel::gui
