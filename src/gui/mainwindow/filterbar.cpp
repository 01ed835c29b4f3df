#include "app/filtercount.h"
#include "mainwindow/filterbar.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "app/mainform.h"
#include "language/accessibletexts.h"

namespace varnel::gui {

namespace {

constexpr double kMinDistance = 0.01;
constexpr double kMaxDistance = 1.0;
constexpr double kDistanceStep = 0.01;

// What a screen reader says of the controls that show no caption of their own; the same
// texts as the Korean language file's accessible section.
constexpr TAccessibleText kAccessibleTexts[] = {
    {"btnFilterClose", "필터 닫기", ""},
};

}  // namespace

TFilterBar::TFilterBar(TMainForm& form, QWidget* parent) : QWidget(parent), FForm(form)
{
    setObjectName(QStringLiteral("FilterBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);

    auto* label = new QLabel(QStringLiteral("필터(&I):"), this);
    FEdit = new QLineEdit(this);
    FEdit->setObjectName(QStringLiteral("edFilter"));
    FEdit->setToolTip(QStringLiteral("이름, #16진수 또는 near 색 (near #3366cc, near tomato)"));
    label->setBuddy(FEdit);
    FEdit->installEventFilter(this);

    auto* distanceLabel = new QLabel(QStringLiteral("거리 ΔE(&D)"), this);
    distanceLabel->setObjectName(QStringLiteral("lblFilterDistance"));
    FDistance = new QDoubleSpinBox(this);
    FDistance->setObjectName(QStringLiteral("edFilterDistance"));
    FDistance->setToolTip(QStringLiteral("near: OKLab 거리"));
    // Decimals come first, since the spin box rounds its range and value to them; 0.01 needs both
    // places.
    FDistance->setDecimals(2);
    FDistance->setRange(kMinDistance, kMaxDistance);
    FDistance->setSingleStep(kDistanceStep);
    FDistance->setValue(kDefaultNearDistance);
    distanceLabel->setBuddy(FDistance);
    FDistance->installEventFilter(this);

    FCount = new QLabel(this);
    FCount->setObjectName(QStringLiteral("lblFilterCount"));
    // Wide enough for seven digits on each side, so the layout does not shift as the count
    // changes.
    FCount->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000 / 0000000")));

    FClose = new QToolButton(this);
    FClose->setObjectName(QStringLiteral("btnFilterClose"));
    FClose->setText(QStringLiteral("×"));
    FClose->setToolTip(QStringLiteral("필터 닫기 (Esc)"));
    FClose->setAutoRaise(true);

    layout->addWidget(label);
    layout->addWidget(FEdit, 1);
    layout->addWidget(distanceLabel);
    layout->addWidget(FDistance);
    layout->addWidget(FCount);
    layout->addWidget(FClose);

    FPending.setSingleShot(true);
    FPending.setInterval(0);
    connect(&FPending, &QTimer::timeout, this, &TFilterBar::ApplyPending);
    connect(FEdit, &QLineEdit::textChanged, this, [this] { FPending.start(); });
    connect(FDistance, &QDoubleSpinBox::valueChanged, this, [this] { FPending.start(); });
    connect(FClose, &QToolButton::clicked, this, &TFilterBar::Close);
    SetAccessibleTexts(*this, kAccessibleTexts);
    hide();
}

void TFilterBar::Open()
{
    // The placeholder says what the field takes, in the language of its hint.
    FEdit->setPlaceholderText(FEdit->toolTip());
    show();
    FEdit->setFocus(Qt::ShortcutFocusReason);
    FEdit->selectAll();
}

void TFilterBar::ApplyPending()
{
    // A direct call may come with the timer still running; stopping it saves a second run for the
    // same change.
    FPending.stop();
    const TPageFilter& filter = FForm.Filter();
    const std::string text = FEdit->text().toStdString();
    // An edit taken back before the timer fires, such as a letter typed and deleted, ends here
    // without filtering the page again.
    if (text == filter.Text() && FDistance->value() == filter.Distance()) return;
    FForm.SetFilter(text, FDistance->value());
}

void TFilterBar::ShowState()
{
    const TPageFilter& filter = FForm.Filter();
    FDistance->setEnabled(filter.Query().Kind == TFilterKind::Near);
    TPalettePage* page = FForm.ActivePage();
    if (!filter.Active() || !page) {
        FCount->clear();
        FCount->setToolTip({});
        return;
    }
    const TFilterCount count = FilterCount(filter, page->Count(), FForm.Messages());
    FCount->setText(QString::fromStdString(count.Text));
    FCount->setToolTip(QString::fromStdString(count.Reason));
}

void TFilterBar::Close()
{
    FPending.stop();
    {
        // Without the blocker, clearing the text would start FPending again and ApplyPending would
        // run after the bar has closed.
        const QSignalBlocker quiet(FEdit);
        FEdit->clear();
    }
    FForm.ClearFilter();
    hide();
    emit Closed();
}

bool TFilterBar::eventFilter(QObject* watched, QEvent* event)
{
    // Only the two input fields are filtered, so Escape closes the bar while the keyboard is in
    // one of them. Returning true keeps the key from the field.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace varnel::gui
