#include "tools/colorpickerform.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "common/qtcolor.h"
#include "tools/channelspinbox.h"
#include "tools/colorfield.h"
#include "tools/saturationslider.h"
#include "tools/swatch.h"

namespace varnel::gui {

namespace {

constexpr QSize kClientSize{202, 353};
constexpr int kShadeSize = 15;
constexpr int kShadeTop = 11;
constexpr int kShadeLeft = 6;
constexpr int kShadePitch = 18;
constexpr int kGroupLeft = 8;
constexpr int kGroupTop = 138;
constexpr int kGroupPitch = 32;
constexpr QSize kGroupSize{137, 32};
constexpr int kRowButtonLeft = 152;
constexpr int kRowButtonTop = 145;
constexpr QSize kRowButtonSize{40, 25};
constexpr int kSpinLeft = 44;
constexpr std::array<int, 3> kSpinTops{250, 275, 299};
constexpr std::array<int, 3> kLabelTops{258, 283, 307};
constexpr QSize kSpinSize{52, 21};
constexpr QSize kChannelLabelSize{35, 13};
constexpr int kMaxSpinChars = 3;
// Room for any colour text, such as "oklch(62.8% 0.2577 29.23)", not only six digits.
constexpr int kMaxHexChars = 64;

QString Name(const char* prefix, int a)
{
    return QString::fromLatin1(prefix) + QString::number(a);
}

}  // namespace

TColorPickerForm::TColorPickerForm(TMainForm& form, QWidget* parent) : QDockWidget(parent), FLogic(form, *this)
{
    setObjectName(QStringLiteral("ColorPickerForm"));
    setWindowTitle(QStringLiteral("색상 선택 창"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ColorPickerClient"));
    client->setMinimumSize(kClientSize);
    QFont font(QStringLiteral("굴림"));
    font.setPixelSize(12);
    client->setFont(font);
    setWidget(client);

    JvFullColorPanel1 = new TColorField(client);
    JvFullColorPanel1->setObjectName(QStringLiteral("JvFullColorPanel1"));
    JvFullColorPanel1->setGeometry(4, 0, 193, 113);
    JvFullColorTrackBar1 = new TSaturationSlider(client);
    JvFullColorTrackBar1->setObjectName(QStringLiteral("JvFullColorTrackBar1"));
    JvFullColorTrackBar1->setGeometry(0, 113, 201, 25);
    // The slider changes the saturation of the field's value; both report through the field.
    connect(JvFullColorPanel1, &TColorField::UserChanged, this, [this](THsv v) { FLogic.SetFieldValue(v); });
    connect(JvFullColorTrackBar1, &TSaturationSlider::UserChanged, this, [this](THsv v) { FLogic.SetFieldValue(v); });

    for (int row = 0; row < kShadeRows; ++row) {
        QGroupBox* group = new QGroupBox(client);
        group->setObjectName(Name("GroupBox", row + 1));
        group->setGeometry(kGroupLeft, kGroupTop + row * kGroupPitch, kGroupSize.width(), kGroupSize.height());
        FGroups[row] = group;
        for (int i = 0; i < kShadesPerRow; ++i) {
            auto* shade = new TSwatch(group);
            shade->setObjectName(Name("Shape", (row + 1) * 10 + i + 1));
            shade->setGeometry(kShadeLeft + i * kShadePitch, kShadeTop, kShadeSize, kShadeSize);
            const TShadeId id{row + 1, i + 1};
            connect(shade, &TSwatch::Pressed, this, [this, id] { FLogic.Shape11MouseDown(id); });
            connect(shade, &TSwatch::Released, this, [this, id] { FLogic.Shape11MouseUp(id); });
            FShades[row][i] = shade;
        }
        auto* add = new QPushButton(QStringLiteral("추가"), client);
        add->setObjectName(Name("btnAdd", row + 1));
        add->setGeometry(kRowButtonLeft, kRowButtonTop + row * kGroupPitch, kRowButtonSize.width(), kRowButtonSize.height());
        connect(add, &QPushButton::clicked, this, [this, row] { FLogic.btnAdd1Click(row + 1); });
        FRowButtons[row] = add;
    }

    const char* const labelNames[3] = {"lblRed", "lblGreen", "lblBlue"};
    const QString labelTexts[3] = {QStringLiteral("빨강"), QStringLiteral("녹색"), QStringLiteral("파랑")};
    const int designValues[3] = {255, 0, 0};
    for (int c = 0; c < 3; ++c) {
        auto* label = new QLabel(labelTexts[c], client);
        label->setObjectName(QString::fromLatin1(labelNames[c]));
        label->setGeometry(9, kLabelTops[c], kChannelLabelSize.width(), kChannelLabelSize.height());
        FChannelLabels[c] = label;

        auto* spin = new TChannelSpinBox(client);
        spin->setObjectName(Name("SpinEdit", c + 1));
        spin->setGeometry(kSpinLeft, kSpinTops[c], kSpinSize.width(), kSpinSize.height());
        spin->setRange(0, 255);
        spin->setValue(designValues[c]);
        spin->findChild<QLineEdit*>()->setMaxLength(kMaxSpinChars);
        label->setBuddy(spin);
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

    Label4 = new QLabel(QStringLiteral("#"), client);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(33, 329);
    Label4->adjustSize();

    Edit1 = new QLineEdit(QStringLiteral("FF0000"), client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(43, 323, 53, 20);
    Edit1->setMaxLength(kMaxHexChars);
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) { FLogic.Edit1Change(text.toStdString()); });
    setTabOrder(FSpins[2], Edit1);

    Shape1 = new TSwatch(client);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(102, 250, 90, 63);
    Shape1->SetColor(ToQColor(clBlue));

    btnAdd = new QPushButton(QStringLiteral("추가"), client);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setGeometry(101, 319, 91, 25);
    connect(btnAdd, &QPushButton::clicked, this, [this] { FLogic.btnAddClick(); });
    setTabOrder(Edit1, btnAdd);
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
    JvFullColorPanel1->SetValue(value);
    JvFullColorTrackBar1->SetValue(value);
}

void TColorPickerForm::SetPreview(TColor color)
{
    Shape1->SetColor(ToQColor(color));
}

void TColorPickerForm::SetSpinValue(int box, int value)
{
    FSpins[box]->setValue(value);
}

void TColorPickerForm::SetHexText(const std::string& text)
{
    Edit1->setText(QString::fromStdString(text));
}

void TColorPickerForm::SetShade(TShadeId id, TColor color, const std::string& hint)
{
    TSwatch* shade = ShadeSwatch(id);
    shade->SetColor(ToQColor(color));
    shade->setToolTip(QString::fromStdString(hint));
}

}  // namespace varnel::gui
