#pragma once

#include <QDialog>

#include <vector>

#include "controls/translatehook.h"
#include "language/messages.h"
#include "settings/settingsvalues.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace varnel::gui {

// `TemplateEditForm`: one copy template's name and text, with what it makes of a sample
// colour as it is typed. OK stays disabled while the core refuses the template, and the
// reason (the unknown field named) shows in its place.
class TTemplateEditForm : public QDialog {
    Q_OBJECT
public:
    // `others` are the user's templates; `editing` the one being changed, -1 for a new one.
    TTemplateEditForm(QWidget* owner, std::vector<TNamedTemplate> others, int editing, const TMessages& messages,
                      const TTranslateHook& translate = {});

    void SetTemplate(const TNamedTemplate& t);
    TNamedTemplate Template() const;
    QString Problem() const;
    QString Preview() const;

private:
    void Check();

    std::vector<TNamedTemplate> FOthers;
    int FEditing;
    TMessages FMessages;
    QLineEdit* FName;
    QLineEdit* FText;
    QLabel* FPreview;
    QLabel* FProblem;
    QPushButton* FOK;
};

}  // namespace varnel::gui
