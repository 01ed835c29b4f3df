#pragma once

#include <QDialog>

#include "controls/translatehook.h"
#include "app/optiondialogstate.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace varnel::gui {

class TRadioGroup;
class THotKeyEdit;
class TColorComboBox;

// The options dialog. It shows a TOptionDialogState and gives back what it shows; what is
// read from and written to the settings is decided by the main form's logic.
class TOptionForm : public QDialog {
    Q_OBJECT
public:
    // Built with its Korean texts, then translated by `translate`; `messages` word the
    // reasons a copy template is refused (the Korean ones when none are given).
    explicit TOptionForm(QWidget* owner, const TTranslateHook& translate = {}, const TMessages* messages = nullptr);

    void SetState(const TOptionDialogState& state);
    TOptionDialogState State() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The frames and the button row, each built with its layout.
    QGroupBox* BuildTemplateGroup();
    QGroupBox* BuildDropperGroup();
    QGroupBox* BuildBorderGroup();
    QGroupBox* BuildBackgroundGroup();
    QGroupBox* BuildAppearanceGroup();
    QLayout* BuildButtons();
    void FitSize();

    TRadioGroup* FDefaultNaming;
    TRadioGroup* FClipboardCopy;
    QCheckBox* FHotKeyCheck;
    THotKeyEdit* FHotKey;
    QCheckBox* FHideWindow;
    QCheckBox* FQuickPick;
    QComboBox* FZoom;
    QRadioButton* FNoneColor;
    QRadioButton* FInvertColor;
    QRadioButton* FCustomColor;
    TColorComboBox* FBorderColor;
    QRadioButton* FBackgroundDefault;
    QRadioButton* FBackgroundCustom;
    TColorComboBox* FBackgroundColor;
    QComboBox* FColorScheme;
    QScrollArea* FPages;
    bool FCentred = false;

    // The copy templates: the user's list as edited so far and the clipboard's choice.
    void ShowTemplates();
    void EditTemplate(int index);  // -1: a new one
    void RemoveSelectedTemplate();
    TOptionDialogState FTemplates;
    TMessages FMessages;
    TTranslateHook FTranslate;
    QComboBox* FClipboardTemplate = nullptr;
    QListWidget* FTemplateList = nullptr;
    QPushButton* FTemplateEdit = nullptr;
    QPushButton* FTemplateRemove = nullptr;
};

// Shows the dialog modally over `owner`, filled from `state`; on OK `state` takes what it
// showed and true comes back. The dialog is destroyed before this returns.
bool RunOptionForm(QWidget* owner, TOptionDialogState& state, const TTranslateHook& translate,
                   const TMessages* messages = nullptr);

}  // namespace varnel::gui
