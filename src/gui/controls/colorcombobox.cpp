/*
 * Fills the drop-down from the standard colours and keeps its index in step with FState, which
 * holds the actual value.
 */
#include "controls/colorcombobox.h"

#include <QPainter>
#include <QPixmap>

#include "common/qtcolor.h"

namespace varnel::gui {

namespace {

constexpr int kSwatchWidth = 20;
constexpr int kSwatchHeight = 11;

QIcon SwatchIcon(TColor color)
{
    QPixmap pixmap(kSwatchWidth, kSwatchHeight);
    pixmap.fill(ToQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel pen draws one pixel beyond the given size, so 19 by 10 frames the full 20 by 11.
    painter.drawRect(0, 0, kSwatchWidth - 1, kSwatchHeight - 1);
    return QIcon(pixmap);
}

}  // namespace

TColorComboBox::TColorComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setIconSize(QSize(kSwatchWidth, kSwatchHeight));
    for (const TStandardColor& entry : kStandardColors)
        addItem(SwatchIcon(entry.Color),
                QString::fromUtf8(entry.Name.data(), static_cast<qsizetype>(entry.Name.size())));
    SetColor(FState.Color());
    connect(this, &QComboBox::currentIndexChanged, this, &TColorComboBox::EntryChosen);
}

void TColorComboBox::SetColor(TColor color)
{
    FState.SetColor(color);
    // setCurrentIndex signals at once; without the flag EntryChosen would feed the index back into
    // FState, even when no entry matches the colour.
    FShowing = true;
    setCurrentIndex(FState.ItemIndex());
    FShowing = false;
}

void TColorComboBox::EntryChosen(int index)
{
    if (FShowing) return;
    FState.SelectIndex(index);
}

}  // namespace varnel::gui
