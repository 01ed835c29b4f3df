#pragma once

#include <QDialog>

#include "app/blenddialog.h"
#include "controls/translatehook.h"

class QRadioButton;
class QSpinBox;

namespace varnel::gui {

class TColorStrip;

// `BlendForm`: how many colours to add between the two selected ones and the space they are
// mixed in, with the row that OK would add shown between the two colours as it is chosen.
class TBlendForm : public QDialog {
    Q_OBJECT
public:
    explicit TBlendForm(QWidget* owner, const TTranslateHook& translate = {});

    void SetState(const TBlendDialogState& state);
    TBlendDialogState State() const;
    // The colours the preview shows now, the two ends included.
    std::vector<TColor> PreviewColors() const;

private:
    void ShowPreview();

    TBlendDialogState FState;
    QSpinBox* FCount;
    QRadioButton* FSpaces[3];
    TColorStrip* FPreview;
};

bool RunBlendForm(QWidget* owner, TBlendDialogState& state, const TTranslateHook& translate);

}  // namespace varnel::gui
