#include "options/templateeditform.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/copyas.h"
#include "controls/dialogfont.h"
#include "controls/named.h"
#include "app/optiondialogstate.h"

namespace varnel::gui {

namespace {

// The preview's colour and name show the name styles as well as the numbers.
const TColorItem kSample{"Rebecca Purple", RGB(0x66, 0x33, 0x99)};

}  // namespace

TTemplateEditForm::TTemplateEditForm(QWidget* owner, std::vector<TNamedTemplate> others, int editing,
                                     const TMessages& messages, const TTranslateHook& translate)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), FOthers(std::move(others)),
      FEditing(editing), FMessages(messages)
{
    setObjectName(QStringLiteral("TemplateEditForm"));
    setWindowTitle(QStringLiteral("복사 템플릿"));
    setFont(DialogFont());

    auto* nameLabel = Named(new QLabel(QStringLiteral("이름(&N)"), this), "lblTemplateName");
    FName = Named(new QLineEdit(this), "edtTemplateName");
    nameLabel->setBuddy(FName);
    auto* textLabel = Named(new QLabel(QStringLiteral("템플릿(&T)"), this), "lblTemplateText");
    FText = Named(new QLineEdit(this), "edtTemplateText");
    FText->setMinimumWidth(320);
    FText->setPlaceholderText(QStringLiteral("oklch({L%} {C} {H})"));
    textLabel->setBuddy(FText);
    auto* previewLabel = Named(new QLabel(QStringLiteral("보기"), this), "lblPreviewCaption");
    FPreview = Named(new QLabel(this), "lblPreview");
    FPreview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FProblem = Named(new QLabel(this), "lblProblem");
    // The reason is a whole sentence from the messages or longer, so it may need more than one
    // line.
    FProblem->setWordWrap(true);
    QPalette warn = FProblem->palette();
    warn.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    FProblem->setPalette(warn);

    auto* buttons = new QDialogButtonBox(this);
    FOK = Named(buttons->addButton(QStringLiteral("확인"), QDialogButtonBox::AcceptRole), "btnOK");
    Named(buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole), "btnCancel");
    FOK->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(FName, 0, 1);
    grid->addWidget(textLabel, 1, 0);
    grid->addWidget(FText, 1, 1);
    grid->addWidget(previewLabel, 2, 0);
    grid->addWidget(FPreview, 2, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addWidget(FProblem);
    all->addStretch(1);
    all->addWidget(buttons);

    connect(FName, &QLineEdit::textChanged, this, &TTemplateEditForm::Check);
    connect(FText, &QLineEdit::textChanged, this, &TTemplateEditForm::Check);
    if (translate) translate(*this);
    // Comes after translate, so that what it writes to the labels stands. Without this run OK
    // would be enabled over fields that nothing had judged yet.
    Check();
}

void TTemplateEditForm::SetTemplate(const TNamedTemplate& t)
{
    FName->setText(QString::fromStdString(t.Name));
    FText->setText(QString::fromStdString(t.Text));
    // Setting a text that is already there sends no signal, and the run caused by the new name
    // still saw the old text. This one judges the two together.
    Check();
}

TNamedTemplate TTemplateEditForm::Template() const
{
    return {FName->text().toStdString(), FText->text().toStdString()};
}

QString TTemplateEditForm::Problem() const
{
    return FProblem->text();
}
QString TTemplateEditForm::Preview() const
{
    return FPreview->text();
}

void TTemplateEditForm::Check()
{
    const TNamedTemplate t = Template();
    const std::optional<std::string> problem = TemplateProblem(t, FOthers, FEditing, FMessages);
    FProblem->setText(problem ? QString::fromStdString(*problem) : QString());
    const TColorItem* one[] = {&kSample};
    // CopyText takes a list of colours, so the sample goes in as a list of one. It is asked
    // whether or not the template was refused, and no result leaves the preview empty.
    const std::optional<std::string> preview = CopyText(t, one);
    FPreview->setText(preview ? QString::fromStdString(*preview) : QString());
    FOK->setEnabled(!problem);
}

}  // namespace varnel::gui
