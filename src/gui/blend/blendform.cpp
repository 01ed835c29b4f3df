#include "blend/blendform.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/qtcolor.h"
#include "controls/dialogfont.h"
#include "controls/named.h"
#include "language/accessibletexts.h"

namespace varnel::gui {

// A row of swatches side by side, each with its hex form as its tool tip.
class TColorStrip : public QWidget {
public:
    explicit TColorStrip(QWidget* parent) : QWidget(parent)
    {
        setMinimumSize(360, 48);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void SetColors(std::vector<TColor> colors)
    {
        FColors = std::move(colors);
        QStringList hints;
        for (TColor c : FColors) hints << QString::fromStdString(ColorToHtmlRGB(c));
        setToolTip(hints.join(QLatin1Char(' ')));
        update();
    }
    const std::vector<TColor>& Colors() const { return FColors; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int n = static_cast<int>(FColors.size());
        for (int i = 0; i < n; ++i) {
            // Both edges come from the same formula, so neighbours meet without gaps and the last
            // one ends at the full width. Ten pixels for three colours give 0 to 3, 3 to 6 and 6
            // to 10. With no colours the loop does not run, so nothing is divided by zero.
            const int left = width() * i / n, right = width() * (i + 1) / n;
            p.fillRect(QRect(left, 0, right - left, height()), ToQColor(FColors[static_cast<std::size_t>(i)]));
        }
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    std::vector<TColor> FColors;
};

namespace {

// In the same order as the buttons in FSpaces: SetState and State pair the two arrays by index, so
// a change to one needs the same change to the other.
constexpr TBlendSpace kSpaces[3] = {TBlendSpace::Oklab, TBlendSpace::Srgb, TBlendSpace::LinearLight};

// What a screen reader says of the painted preview, which has no caption; the same text as
// the Korean language file's accessible section.
constexpr TAccessibleText kAccessibleTexts[] = {
    {"Preview", "미리 보기", "두 색상과 그 사이에 추가할 색상입니다"},
};

}  // namespace

TBlendForm::TBlendForm(QWidget* owner, const TTranslateHook& translate)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("BlendForm"));
    setWindowTitle(QStringLiteral("색상 섞기"));
    setFont(DialogFont());

    auto* countLabel = Named(new QLabel(QStringLiteral("추가할 색상 수(&N)"), this), "lblCount");
    FCount = Named(new QSpinBox(this), "edtCount");
    FCount->setRange(TBlendDialogState::kMinCount, TBlendDialogState::kMaxCount);
    countLabel->setBuddy(FCount);

    auto* spaces = Named(new QGroupBox(QStringLiteral("섞는 방식"), this), "gbSpace");
    // The three buttons share the group box as parent, which makes them exclusive among
    // themselves.
    FSpaces[0] = Named(new QRadioButton(QStringLiteral("OKLab (고르게 보이는 단계)(&O)"), spaces), "rbOklab");
    FSpaces[1] = Named(new QRadioButton(QStringLiteral("sRGB(&S)"), spaces), "rbSrgb");
    FSpaces[2] = Named(new QRadioButton(QStringLiteral("선형 빛(&L)"), spaces), "rbLinear");
    auto* spaceLayout = new QVBoxLayout(spaces);
    for (QRadioButton* r : FSpaces) spaceLayout->addWidget(r);

    // The object name matches the entry in kAccessibleTexts; the two have to change together.
    FPreview = Named(new TColorStrip(this), "Preview");

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = Named(buttons->addButton(QStringLiteral("확인"), QDialogButtonBox::AcceptRole), "btnOK");
    Named(buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole), "btnCancel");
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* count = new QGridLayout;
    count->addWidget(countLabel, 0, 0);
    count->addWidget(FCount, 0, 1);
    count->setColumnStretch(2, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(count);
    all->addWidget(spaces);
    all->addWidget(FPreview);
    all->addWidget(buttons);

    // Connected only now that the buttons and the strip exist, since ShowPreview uses them all.
    // Setting the range above may already change the box's value.
    connect(FCount, &QSpinBox::valueChanged, this, &TBlendForm::ShowPreview);
    // Switching from one button to another toggles both, so the preview is worked out twice, the
    // second time with the final choice.
    for (QRadioButton* r : FSpaces) connect(r, &QRadioButton::toggled, this, &TBlendForm::ShowPreview);
    SetAccessibleTexts(*this, kAccessibleTexts);
    if (translate) translate(*this);
}

void TBlendForm::SetState(const TBlendDialogState& state)
{
    // Stored first, because the setters below can fire ShowPreview, which takes the two end
    // colours from FState.
    FState = state;
    FCount->setValue(state.Count);
    // Clearing the checked button of an exclusive group has no effect; checking the matching one
    // is what turns the old one off. So the order of the buttons does not matter.
    for (int i = 0; i < 3; ++i) FSpaces[i]->setChecked(kSpaces[i] == state.Space);
    // The setters stay silent when nothing changes, so a state that differs only in its end
    // colours needs this call.
    ShowPreview();
}

TBlendDialogState TBlendForm::State() const
{
    // Starts from the stored state to keep the end colours; the space also stays as stored if no
    // button is checked.
    TBlendDialogState state = FState;
    state.Count = FCount->value();
    for (int i = 0; i < 3; ++i)
        if (FSpaces[i]->isChecked()) state.Space = kSpaces[i];
    return state;
}

std::vector<TColor> TBlendForm::PreviewColors() const
{
    return FPreview->Colors();
}

void TBlendForm::ShowPreview()
{
    // Read from the widgets, since FState still has the count and space last given to SetState.
    const TBlendDialogState state = State();
    std::vector<TColor> colors{state.From};
    for (TColor c : BlendDialogColors(state)) colors.push_back(c);
    colors.push_back(state.To);
    FPreview->SetColors(std::move(colors));
}

bool RunBlendForm(QWidget* owner, TBlendDialogState& state, const TTranslateHook& translate)
{
    TBlendForm form(owner, translate);
    form.SetState(state);
    // Cancelling or closing the dialog leaves the caller's state untouched.
    if (form.exec() != QDialog::Accepted) return false;
    state = form.State();
    return true;
}

}  // namespace varnel::gui
