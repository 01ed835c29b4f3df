#pragma once

#include <QComboBox>

#include "options/standardcolors.h"

namespace varnel::gui {

// A selection-only drop-down of the 16 standard colours, each a swatch and its name. Set to
// a colour outside the list it shows no entry and keeps that colour as its value.
class TColorComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TColorComboBox(QWidget* parent = nullptr);

    TColor Color() const { return FState.Color(); }
    void SetColor(TColor color);
    const TColorComboState& State() const { return FState; }

private:
    void EntryChosen(int index);
    TColorComboState FState;
    bool FShowing = false;
};

}  // namespace varnel::gui
