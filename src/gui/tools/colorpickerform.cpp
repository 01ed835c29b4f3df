#include "tools/colorpickerform.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

#include <algorithm>

#include "common/qtcolor.h"
#include "controls/dialogfont.h"
#include "tools/channelspinbox.h"
#include "tools/colorfield.h"
#include "tools/saturationslider.h"
#include "tools/swatch.h"

namespace varnel::gui {

namespace {

// The designed sizes; a larger font or a longer translation makes the panel grow instead.
constexpr QSize kFieldSize{193, 113};
constexpr int kSliderHeight = 25;
constexpr QSize kShadeSize{15, 15};
constexpr int kShadeSpacing = 3;
constexpr QSize kGroupSize{137, 32};
constexpr QSize kRowButtonSize{40, 25};
constexpr QSize kSpinSize{52, 21};
constexpr int kChannelLabelWidth = 35;
constexpr QSize kHexSize{53, 20};
constexpr QSize kPreviewSize{90, 63};
constexpr QSize kAddSize{91, 25};
constexpr int kMaxSpinChars = 3;
// Room for any colour text, such as "oklch(62.8% 0.2577 29.23)", not only six digits.
constexpr int kMaxHexChars = 64;

QString Name(const char* prefix, int a)
{
    return QString::fromLatin1(prefix) + QString::number(a);
}

// A push button that asks for the room its text needs, not the style's wide default, so
// the designed 40-pixel row buttons fit the narrow panel.
class TTextButton : public QPushButton {
public:
    TTextButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

    QSize sizeHint() const override
    {
        const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
        const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        const int textWidth = fontMetrics().horizontalAdvance(QString(text()).remove(QLatin1Char('&')));
        return {std::max(minimumWidth(), textWidth + 2 * (margin + frame)), QPushButton::sizeHint().height()};
    }
};

// The hex box asks for six digits of room rather than a line edit's usual seventeen.
class THexEdit : public QLineEdit {
public:
    THexEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

    QSize sizeHint() const override
    {
        const QSize usual = QLineEdit::sizeHint();
        const QFontMetrics metrics = fontMetrics();
        const int digits = metrics.horizontalAdvance(QStringLiteral("DDDDDD"));
        return {usual.width() - 17 * metrics.horizontalAdvance(QLatin1Char('x')) + digits, usual.height()};
    }
};

}  // namespace

TColorPickerForm::TColorPickerForm(TMainForm& form, QWidget* parent) : QDockWidget(parent), FLogic(form, *this)
{
    setObjectName(QStringLiteral("ColorPickerForm"));
    setWindowTitle(QStringLiteral("색상 선택 창"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // The window's font, so that a language file's font reaches the panel as well.
    setFont(DialogFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ColorPickerClient"));
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(BuildField(client));
    column->addLayout(BuildShadeRows(client));
    column->addLayout(BuildChannels(client));
    // A taller dock leaves the controls at the top, as designed.
    column->addStretch(1);
    setWidget(client);
}

// The colour field over the saturation slider, both as wide as the panel.
QLayout* TColorPickerForm::BuildField(QWidget* client)
{
    FColorField = new TColorField(client);
    FColorField->setObjectName(QStringLiteral("JvFullColorPanel1"));
    FColorField->setMinimumSize(kFieldSize);
    FSaturationSlider = new TSaturationSlider(client);
    FSaturationSlider->setObjectName(QStringLiteral("JvFullColorTrackBar1"));
    FSaturationSlider->setMinimumHeight(kSliderHeight);
    // The slider changes the saturation of the field's value; both report through the field.
    connect(FColorField, &TColorField::UserChanged, this, [this](THsv v) { FLogic.SetFieldValue(v); });
    connect(FSaturationSlider, &TSaturationSlider::UserChanged, this, [this](THsv v) { FLogic.SetFieldValue(v); });

    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    auto* field = new QHBoxLayout;
    field->setContentsMargins(4, 0, 5, 0);
    field->addWidget(FColorField);
    layout->addLayout(field);
    auto* slider = new QHBoxLayout;
    slider->setContentsMargins(0, 0, 1, 0);
    slider->addWidget(FSaturationSlider);
    layout->addLayout(slider);
    return layout;
}

// Three framed rows of seven shades, each with its add button beside it.
QLayout* TColorPickerForm::BuildShadeRows(QWidget* client)
{
    auto* rows = new QGridLayout;
    rows->setContentsMargins(8, 0, 10, 0);
    rows->setHorizontalSpacing(7);
    rows->setVerticalSpacing(0);
    for (int row = 0; row < kShadeRows; ++row) {
        QGroupBox* group = new QGroupBox(client);
        group->setObjectName(Name("GroupBox", row + 1));
        group->setMinimumSize(kGroupSize);
        auto* shades = new QHBoxLayout(group);
        shades->setContentsMargins(3, 5, 3, 3);
        shades->setSpacing(kShadeSpacing);
        FGroups[row] = group;
        for (int i = 0; i < kShadesPerRow; ++i) {
            auto* shade = new TSwatch(group);
            shade->setObjectName(Name("Shape", (row + 1) * 10 + i + 1));
            shade->setFixedSize(kShadeSize);
            shades->addWidget(shade);
            const TShadeId id{row + 1, i + 1};
            connect(shade, &TSwatch::Pressed, this, [this, id] { FLogic.Shape11MouseDown(id); });
            connect(shade, &TSwatch::Released, this, [this, id] { FLogic.Shape11MouseUp(id); });
            FShades[row][i] = shade;
        }
        shades->addStretch(1);
        rows->addWidget(group, row, 0);

        auto* add = new TTextButton(QStringLiteral("추가"), client);
        add->setObjectName(Name("btnAdd", row + 1));
        add->setMinimumSize(kRowButtonSize);
        connect(add, &QPushButton::clicked, this, [this, row] { FLogic.btnAdd1Click(row + 1); });
        rows->addWidget(add, row, 1, Qt::AlignBottom);
        FRowButtons[row] = add;
    }
    rows->setColumnStretch(2, 1);
    return rows;
}

// The red, green and blue boxes beside the preview, and the hex box beside the add button.
QLayout* TColorPickerForm::BuildChannels(QWidget* client)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(9, 14, 6, 5);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(0, kChannelLabelWidth - 3);

    const char* const labelNames[3] = {"lblRed", "lblGreen", "lblBlue"};
    const QString labelTexts[3] = {QStringLiteral("빨강"), QStringLiteral("녹색"), QStringLiteral("파랑")};
    const int designValues[3] = {255, 0, 0};
    for (int c = 0; c < 3; ++c) {
        auto* label = new QLabel(labelTexts[c], client);
        label->setObjectName(QString::fromLatin1(labelNames[c]));
        grid->addWidget(label, c, 0);
        FChannelLabels[c] = label;

        auto* spin = new TChannelSpinBox(client);
        spin->setObjectName(Name("SpinEdit", c + 1));
        spin->setMinimumSize(kSpinSize);
        spin->setRange(0, 255);
        spin->setValue(designValues[c]);
        spin->findChild<QLineEdit*>()->setMaxLength(kMaxSpinChars);
        label->setBuddy(spin);
        grid->addWidget(spin, c, 1);
        FSpins[c] = spin;
        connect(spin, &QSpinBox::textChanged, this, [this, c](const QString& text) {
            const std::string t = text.toStdString();
            if (c == 0) FLogic.SpinEdit1Change(t);
            else if (c == 1) FLogic.SpinEdit2Change(t);
            else FLogic.SpinEdit3Change(t);
        });
    }
    setTabOrder(FSpins[0], FSpins[1]);
    setTabOrder(FSpins[1], FSpins[2]);

    FPreview = new TSwatch(client);
    FPreview->setObjectName(QStringLiteral("Shape1"));
    FPreview->setMinimumSize(kPreviewSize);
    FPreview->SetColor(ToQColor(clBlue));
    grid->addWidget(FPreview, 0, 2, 3, 1);

    FHexLabel = new QLabel(QStringLiteral("#"), client);
    FHexLabel->setObjectName(QStringLiteral("Label4"));
    grid->addWidget(FHexLabel, 3, 0, Qt::AlignRight | Qt::AlignVCenter);

    FHexEdit = new THexEdit(QStringLiteral("FF0000"), client);
    FHexEdit->setObjectName(QStringLiteral("Edit1"));
    FHexEdit->setMinimumSize(kHexSize);
    FHexEdit->setMaxLength(kMaxHexChars);
    connect(FHexEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { FLogic.Edit1Change(text.toStdString()); });
    grid->addWidget(FHexEdit, 3, 1);
    setTabOrder(FSpins[2], FHexEdit);

    FAddButton = new TTextButton(QStringLiteral("추가"), client);
    FAddButton->setObjectName(QStringLiteral("btnAdd"));
    FAddButton->setMinimumSize(kAddSize);
    connect(FAddButton, &QPushButton::clicked, this, [this] { FLogic.btnAddClick(); });
    grid->addWidget(FAddButton, 3, 2);
    setTabOrder(FHexEdit, FAddButton);
    // The hex row sits a little below the boxes, as designed.
    grid->setRowMinimumHeight(3, kAddSize.height());
    grid->setColumnStretch(3, 1);
    return grid;
}

TColorPickerForm::~TColorPickerForm() = default;

void TColorPickerForm::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    FLogic.FormActivate();  // once: the logic unhooks it itself
}

void TColorPickerForm::LoadColor(TColor color)
{
    FLogic.LoadColor(color);
}

TSwatch* TColorPickerForm::ShadeSwatch(TShadeId id) const
{
    return FShades[id.Row - 1][id.Index - 1];
}

void TColorPickerForm::ShowFieldValue(THsv value)
{
    FColorField->SetValue(value);
    FSaturationSlider->SetValue(value);
}

void TColorPickerForm::SetPreview(TColor color)
{
    FPreview->SetColor(ToQColor(color));
}

void TColorPickerForm::SetSpinValue(int box, int value)
{
    FSpins[box]->setValue(value);
}

void TColorPickerForm::SetHexText(const std::string& text)
{
    FHexEdit->setText(QString::fromStdString(text));
}

void TColorPickerForm::SetShade(TShadeId id, TColor color, const std::string& hint)
{
    TSwatch* shade = ShadeSwatch(id);
    shade->SetColor(ToQColor(color));
    shade->setToolTip(QString::fromStdString(hint));
}

}  // namespace varnel::gui
