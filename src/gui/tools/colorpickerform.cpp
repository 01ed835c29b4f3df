#include "tools/colorpickerform.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QToolButton>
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
#include "controls/scrolltofocus.h"
#include "images/commandimages.h"
#include "language/accessibletexts.h"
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
// Three characters allow 999 at most, which the channel box counts as 255.
constexpr int kMaxSpinChars = 3;
// Room for any colour text, such as "oklch(62.8% 0.2577 29.23)", not only six digits.
constexpr int kMaxHexChars = 64;

// Joins a prefix and a number into an object name: "GroupBox" and 1 give "GroupBox1". The
// accessible texts are keyed by these names, so a change here has to be made in that table too.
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
        // The ampersand marks the shortcut letter and is not drawn, so it is taken out before the
        // text is measured.
        const int textWidth = fontMetrics().horizontalAdvance(QString(text()).remove(QLatin1Char('&')));
        // The minimum width is the floor: a short caption keeps the designed 40 pixels, and a
        // longer translation widens the button by its text plus margin and frame on both sides.
        // The height stays the style's own.
        return {std::max(minimumWidth(), textWidth + 2 * (margin + frame)), QPushButton::sizeHint().height()};
    }
};

// Asks for no room of its own: the designed panel keeps its size, and what is below it
// takes whatever height the dock has left, scrolling.
class TExtrasScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return {0, 0}; }
    // Needed beside sizeHint, because a layout also honours the minimum hint; a scroll area's
    // usual one would push the panel's least height up.
    QSize minimumSizeHint() const override { return {0, 0}; }
};

// What the extras area holds: as tall as its rows ask, so that a short panel scrolls them
// instead of squeezing their buttons.
class TExtrasPage : public QWidget {
public:
    using QWidget::QWidget;
    QSize minimumSizeHint() const override { return {QWidget::minimumSizeHint().width(), sizeHint().height()}; }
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
        // QLineEdit bases its hint on seventeen letters x. Taking those off leaves margins and
        // frame, to which six wide capitals are added, so any six hex digits fit whatever the
        // font.
        return {usual.width() - 17 * metrics.horizontalAdvance(QLatin1Char('x')) + digits, usual.height()};
    }
};

// What a screen reader says of the controls whose captions say too little ("추가", "#") or
// that have none; the same texts as the Korean language file's accessible section.
constexpr TAccessibleText kPickerAccessibleTexts[] = {
    {"JvFullColorPanel1", "색상 영역",
     "가로는 색조, 세로는 밝기입니다. 화살표로 표시를 옮기고, Shift+화살표는 크게 옮깁니다"},
    {"JvFullColorTrackBar1", "채도", "왼쪽 회색부터 오른쪽 가장 진한 색까지입니다. 화살표로 바꿉니다"},
    {"GroupBox1", "밝은 색 단계",
     "흰색 쪽으로 가는 일곱 색입니다. 화살표로 고르고 Enter나 스페이스로 팔레트에 추가합니다"},
    {"GroupBox2", "어두운 색 단계",
     "검은색 쪽으로 가는 일곱 색입니다. 화살표로 고르고 Enter나 스페이스로 팔레트에 추가합니다"},
    {"GroupBox3", "자리 바꾼 색",
     "16진 값의 자리를 돌린 일곱 색입니다. 화살표로 고르고 Enter나 스페이스로 팔레트에 추가합니다"},
    {"btnAdd1", "밝은 색 단계 추가", "이 줄의 일곱 색을 팔레트에 추가합니다"},
    {"btnAdd2", "어두운 색 단계 추가", "이 줄의 일곱 색을 팔레트에 추가합니다"},
    {"btnAdd3", "자리 바꾼 색 추가", "이 줄의 일곱 색을 팔레트에 추가합니다"},
    {"SpinEdit1", "빨강", "0부터 255까지"},
    {"SpinEdit2", "녹색", "0부터 255까지"},
    {"SpinEdit3", "파랑", "0부터 255까지"},
    {"Edit1", "색상 값", "16진 숫자 여섯 자리나 rgb(250 10 20) 같은 CSS 색상 글"},
    {"Shape1", "미리 보기", "고르고 있는 색상입니다"},
    {"btnAdd", "이 색상 추가", "이 색상을 팔레트에 추가합니다"},
    {"edtSpace1", "HSL", ""},
    {"edtSpace2", "HSV", ""},
    {"edtSpace3", "CMYK", ""},
    {"edtSpace4", "CIE Lab", ""},
    {"edtSpace5", "CIE LCh", ""},
    {"edtSpace6", "OKLCH", ""},
    {"edtSpace7", "가장 가까운 색 이름", ""},
    {"btnCopyHsl", "HSL 복사", ""},
    {"btnCopyHsv", "HSV 복사", ""},
    {"btnCopyCmyk", "CMYK 복사", ""},
    {"btnCopyLab", "CIE Lab 복사", ""},
    {"btnCopyLch", "CIE LCh 복사", ""},
    {"btnCopyOklch", "OKLCH 복사", ""},
    {"btnCopyName", "색 이름 복사", ""},
    {"gbComplementary", "보색", "화살표로 고르고 Enter나 스페이스로 팔레트에 추가합니다"},
    {"gbAnalogous", "유사색", "화살표로 고르고 Enter나 스페이스로 팔레트에 추가합니다"},
    {"gbTriadic", "삼각 배색", "화살표로 고르고 Enter나 스페이스로 팔레트에 추가합니다"},
    {"gbSplitComplementary", "분할 보색", "화살표로 고르고 Enter나 스페이스로 팔레트에 추가합니다"},
    {"gbTetradic", "사각 배색", "화살표로 고르고 Enter나 스페이스로 팔레트에 추가합니다"},
    {"gbRamp", "명암 단계 (OKLCH)", "화살표로 고르고 Enter나 스페이스로 팔레트에 추가합니다"},
    {"btnAddComplementary", "보색 추가", "이 줄의 색을 팔레트에 추가합니다"},
    {"btnAddAnalogous", "유사색 추가", "이 줄의 색을 팔레트에 추가합니다"},
    {"btnAddTriadic", "삼각 배색 추가", "이 줄의 색을 팔레트에 추가합니다"},
    {"btnAddSplitComplementary", "분할 보색 추가", "이 줄의 색을 팔레트에 추가합니다"},
    {"btnAddTetradic", "사각 배색 추가", "이 줄의 색을 팔레트에 추가합니다"},
    {"btnAddRamp", "명암 단계 추가", "이 줄의 색을 팔레트에 추가합니다"},
    {"edtRampSteps", "명암 단계 수", "3부터 9까지"},
};

}  // namespace

TColorPickerForm::TColorPickerForm(TColorSink& colors, TPlatform& platform, QWidget* parent)
    : QDockWidget(parent), FLogic(colors, platform, *this)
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
    // The designed controls stay at the top; what follows takes the rest and scrolls.
    column->addWidget(BuildExtras(client), 1);
    setWidget(client);
    SetAccessibleTexts(*this, kPickerAccessibleTexts);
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
    // The row adds up to the width of the colour field above: 8 + 137 + 7 + 40 + 10 = 202 pixels,
    // as 4 + 193 + 5 = 202. Changing one margin or size alone makes the two parts ask for
    // different widths.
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
            // The name carries row and place as two digits: the first shade is Shape11, the last
            // of the third row Shape37.
            shade->setObjectName(Name("Shape", (row + 1) * 10 + i + 1));
            // Seven shades of 15 pixels, six gaps of 3 and side margins of 3 take 129 pixels,
            // which fits the frame's 137.
            shade->setFixedSize(kShadeSize);
            shades->addWidget(shade);
            // Ids count from 1 while row and i count from 0; ShadeSwatch takes the 1 off again.
            // The lambdas copy the id, since the loop variables are gone by the time a shade is
            // pressed.
            const TShadeId id{row + 1, i + 1};
            connect(shade, &TSwatch::Pressed, this, [this, id] { FLogic.Shape11MouseDown(id); });
            connect(shade, &TSwatch::Released, this, [this, id] { FLogic.Shape11MouseUp(id); });
            shade->JoinRow();
            FShades[row][i] = shade;
        }
        // Takes up the spare width of the frame, so the shades stay together at the left when the
        // panel is widened.
        shades->addStretch(1);
        rows->addWidget(group, row, 0);

        auto* add = new TTextButton(QStringLiteral("추가"), client);
        add->setObjectName(Name("btnAdd", row + 1));
        add->setMinimumSize(kRowButtonSize);
        connect(add, &QPushButton::clicked, this, [this, row] { FLogic.btnAdd1Click(row + 1); });
        rows->addWidget(add, row, 1, Qt::AlignBottom);
        FRowButtons[row] = add;
    }
    // Column 2 holds nothing and takes the extra width, so the frames and buttons do not drift
    // apart in a wide dock.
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
    // The grid adds its spacing of 3 after the column, so 32 + 3 puts the boxes 35 pixels from the
    // label's left edge.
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
        // Set before the signal is connected, so the starting number is not reported to the logic
        // as a user's change. The three values match the FF0000 that the hex box starts with.
        spin->setValue(designValues[c]);
        // The limit belongs to the line edit inside the spin box, as QSpinBox has no such setting.
        // It also keeps the number small enough for the box's own conversion to int.
        spin->findChild<QLineEdit*>()->setMaxLength(kMaxSpinChars);
        label->setBuddy(spin);
        grid->addWidget(spin, c, 1);
        FSpins[c] = spin;
        // The logic gets the text, not the number: while 300 stands in the box, its value is
        // already held at 255. The channel c is copied into the lambda and picks the handler for
        // red, green or blue.
        connect(spin, &QSpinBox::textChanged, this, [this, c](const QString& text) {
            const std::string t = text.toStdString();
            if (c == 0)
                FLogic.SpinEdit1Change(t);
            else if (c == 1)
                FLogic.SpinEdit2Change(t);
            else
                FLogic.SpinEdit3Change(t);
        });
    }
    setTabOrder(FSpins[0], FSpins[1]);
    setTabOrder(FSpins[1], FSpins[2]);

    FPreview = new TSwatch(client);
    FPreview->setObjectName(QStringLiteral("Shape1"));
    FPreview->setMinimumSize(kPreviewSize);
    FPreview->SetColor(ToQColor(clBlue));
    // Spans the three channel rows in column 2, which leaves row 3 of that column for the add
    // button.
    grid->addWidget(FPreview, 0, 2, 3, 1);

    FHexLabel = new QLabel(QStringLiteral("#"), client);
    FHexLabel->setObjectName(QStringLiteral("Label4"));
    grid->addWidget(FHexLabel, 3, 0, Qt::AlignRight | Qt::AlignVCenter);

    FHexEdit = new THexEdit(QStringLiteral("FF0000"), client);
    FHexEdit->setObjectName(QStringLiteral("Edit1"));
    FHexEdit->setMinimumSize(kHexSize);
    FHexEdit->setMaxLength(kMaxHexChars);
    // Connected after the starting text is in place, so building the form does not report FF0000.
    // From here on each change of the text is reported, whether typed or set by SetHexText.
    connect(FHexEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { FLogic.Edit1Change(text.toStdString()); });
    grid->addWidget(FHexEdit, 3, 1);
    // Names the keyboard path outright, from the blue box to the hex box and on to the add button,
    // so that it does not rest on the order in which the widgets are created.
    setTabOrder(FSpins[2], FHexEdit);

    FAddButton = new TTextButton(QStringLiteral("추가"), client);
    FAddButton->setObjectName(QStringLiteral("btnAdd"));
    FAddButton->setMinimumSize(kAddSize);
    connect(FAddButton, &QPushButton::clicked, this, [this] { FLogic.btnAddClick(); });
    grid->addWidget(FAddButton, 3, 2);
    setTabOrder(FHexEdit, FAddButton);
    // The hex row sits a little below the boxes, as designed.
    grid->setRowMinimumHeight(3, kAddSize.height());
    // An empty column again takes the spare width and keeps the boxes beside the preview.
    grid->setColumnStretch(3, 1);
    return grid;
}

namespace {

constexpr int kCopyImage = 7;  // the Copy command's image
// Component names of the space lines' copy buttons, in the order of kColorForms.
constexpr const char* kCopyButtonNames[kSpaceLines] = {"btnCopyHsl", "btnCopyHsv",   "btnCopyCmyk", "btnCopyLab",
                                                       "btnCopyLch", "btnCopyOklch", "btnCopyName"};
// The rows' frames and add buttons, in the order of kHarmonies and then the ramp.
constexpr const char* kRowGroupNames[kDerivedRows] = {"gbComplementary",      "gbAnalogous", "gbTriadic",
                                                      "gbSplitComplementary", "gbTetradic",  "gbRamp"};
// Kept in step with kRowGroupNames and kRowTitles: one row number picks the frame, the button and
// the title, and the same number goes to the logic. A row added or moved in one table has to be
// added or moved in the others.
constexpr const char* kRowButtonNames[kDerivedRows] = {"btnAddComplementary",      "btnAddAnalogous", "btnAddTriadic",
                                                       "btnAddSplitComplementary", "btnAddTetradic",  "btnAddRamp"};
const char* const kRowTitles[kDerivedRows] = {"보색",      "유사색",    "삼각 배색",
                                              "분할 보색", "사각 배색", "명암 단계 (OKLCH)"};

}  // namespace

QWidget* TColorPickerForm::BuildExtras(QWidget* client)
{
    auto* scroll = new TExtrasScroll(client);
    scroll->setObjectName(QStringLiteral("ExtrasScroll"));
    ScrollToFocus(*scroll);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new TExtrasPage(scroll);
    inner->setObjectName(QStringLiteral("Extras"));
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);
    column->addWidget(BuildSpaceLines(inner));
    for (int row = 0; row < kDerivedRows; ++row) column->addWidget(BuildDerivedRow(inner, row));
    column->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

QWidget* TColorPickerForm::BuildSpaceLines(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("색 공간"), parent);
    group->setObjectName(QStringLiteral("gbSpaces"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->setSpacing(2);
    for (int line = 0; line < kSpaceLines; ++line) {
        // Read-only, but the text can be selected and copied with the keyboard too.
        auto* text = new QLineEdit(group);
        text->setObjectName(QStringLiteral("edtSpace%1").arg(line + 1));
        text->setReadOnly(true);
        // A line may shrink to 60 pixels in a narrow panel; its tooltip, set by SetSpaceLine,
        // still shows the full text.
        text->setMinimumWidth(60);
        grid->addWidget(text, line, 0);
        // Stored before SetSpaceLine is called, because that method returns without a word while
        // the pointer is null and the line would start out empty.
        FSpaceLines[line] = text;
        SetSpaceLine(line, FLogic.SpaceLine(line));
        auto* copy = new QToolButton(group);
        copy->setObjectName(QString::fromLatin1(kCopyButtonNames[line]));
        copy->setIcon(CommandImage(kCopyImage));
        copy->setText(QStringLiteral("복사"));  // shown by screen readers, not beside the icon
        copy->setToolTip(QStringLiteral("복사"));
        copy->setAutoRaise(true);
        connect(copy, &QToolButton::clicked, this, [this, line] { FLogic.CopySpaceLine(line); });
        grid->addWidget(copy, line, 1);
    }
    grid->setColumnStretch(0, 1);
    return group;
}

// Builds one framed row of swatches with its add button, and for the ramp a step count too. The
// swatches themselves come from SetDerivedRow, the same method that later updates use, so the
// first fill and a refresh cannot differ.
QWidget* TColorPickerForm::BuildDerivedRow(QWidget* parent, int row)
{
    auto* group = new QGroupBox(QString::fromUtf8(kRowTitles[row]), parent);
    group->setObjectName(QString::fromLatin1(kRowGroupNames[row]));
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(4, 2, 4, 4);
    rows->setSpacing(2);
    // The swatches get a widget of their own, so SetDerivedRow can append and delete them without
    // disturbing the stretch, the step box or the button in the layouts around it.
    auto* swatches = new QWidget(group);
    auto* swatchLayout = new QHBoxLayout(swatches);
    swatchLayout->setContentsMargins(0, 0, 0, 0);
    swatchLayout->setSpacing(kShadeSpacing);
    FDerivedSwatchRows[row] = swatches;
    auto* layout = new QHBoxLayout;
    layout->setSpacing(kShadeSpacing);
    layout->addWidget(swatches);
    layout->addStretch(1);
    // The ramp's row of up to nine swatches takes the panel's width; its step count and
    // button go on a line of their own.
    auto* controls = row == kRampRow ? new QHBoxLayout : layout;
    rows->addLayout(layout);
    // Nine swatches take 9 × 15 + 8 × 3 = 159 pixels; a 40-pixel button beside them would outgrow
    // the 202-pixel panel. In the other rows controls is the very layout just added, and adding it
    // a second time must be avoided.
    if (controls != layout) {
        controls->addStretch(1);
        rows->addLayout(controls);
    }
    if (row == kRampRow) {
        FRampSteps = new QSpinBox(group);
        FRampSteps->setObjectName(QStringLiteral("edtRampSteps"));
        FRampSteps->setRange(kMinRampSteps, kMaxRampSteps);
        // Range first, then value, then the connection: the value is not cut by the default
        // range's limits, and showing the logic's own step count does not send it back as a
        // change.
        FRampSteps->setValue(FLogic.RampSteps());
        connect(FRampSteps, &QSpinBox::valueChanged, this, [this](int steps) { FLogic.SetRampSteps(steps); });
        controls->addWidget(FRampSteps);
    }
    auto* add = new TTextButton(QStringLiteral("추가"), group);
    add->setObjectName(QString::fromLatin1(kRowButtonNames[row]));
    add->setMinimumSize(kRowButtonSize);
    connect(add, &QPushButton::clicked, this, [this, row] { FLogic.AddDerivedRow(row); });
    controls->addWidget(add);
    // Needs FDerivedSwatchRows[row] to be set, which was done above; without it the call would
    // leave the row empty.
    SetDerivedRow(row, FLogic.DerivedRow(row));
    return group;
}

// Fits the number of swatches to the colours and then repaints them. Swatches come and go only at
// the end, so the others keep the index their signal carries. Going from 5 colours to 7 appends
// indexes 5 and 6; going from 7 to 3 deletes 6, 5, 4 and 3. A row out of range or not yet built is
// ignored.
void TColorPickerForm::SetDerivedRow(int row, const std::vector<TColor>& colors)
{
    if (row < 0 || row >= kDerivedRows || !FDerivedSwatchRows[row]) return;
    std::vector<TSwatch*>& swatches = FDerivedSwatches[row];
    // The ramp's length changes with its step count; the harmonies' never do.
    while (swatches.size() < colors.size()) {
        auto* swatch = new TSwatch(FDerivedSwatchRows[row]);
        swatch->setFixedSize(kShadeSize);
        // The size before the push is the place the new swatch will take, so the first one gets 0.
        const int index = static_cast<int>(swatches.size());
        connect(swatch, &TSwatch::Released, this, [this, row, index] { FLogic.AddDerivedColor(row, index); });
        FDerivedSwatchRows[row]->layout()->addWidget(swatch);
        swatch->JoinRow();
        swatches.push_back(swatch);
    }
    while (swatches.size() > colors.size()) {
        // Deleting the widget also takes it out of its parent, its layout and its connections; the
        // pointer has to leave the vector in the same step, or the loop below and later calls
        // could use a dead swatch.
        delete swatches.back();
        swatches.pop_back();
    }
    // Done after the adding and deleting, so it works on the swatches that remain.
    KeepOneTabStop(FDerivedSwatchRows[row]);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        swatches[i]->SetColor(ToQColor(colors[i]));
        swatches[i]->setToolTip(QString::fromStdString(ShadeHint(colors[i])));
    }
}

void TColorPickerForm::SetSpaceLine(int line, const std::string& text)
{
    if (line < 0 || line >= kSpaceLines || !FSpaceLines[line]) return;
    FSpaceLines[line]->setText(QString::fromStdString(text));
    // setText leaves the cursor at the end, which would scroll a long text to its tail; at 0 the
    // line shows its beginning.
    FSpaceLines[line]->setCursorPosition(0);
    // The narrow panel may cut a line short; the whole text shows over it.
    FSpaceLines[line]->setToolTip(QString::fromStdString(text));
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

// Row has to be 1 to kShadeRows and Index 1 to kShadesPerRow; neither is checked, and a 0 would
// read before the array. Row 2, Index 3, the swatch named Shape23, is held at FShades[1][2].
TSwatch* TColorPickerForm::ShadeSwatch(TShadeId id) const
{
    return FShades[id.Row - 1][id.Index - 1];
}

// Both controls get the whole value, not just the part they change: the field is drawn at the
// slider's saturation, so setting one alone would leave them showing different colours.
void TColorPickerForm::ShowFieldValue(THsv value)
{
    FColorField->SetValue(value);
    FSaturationSlider->SetValue(value);
}

void TColorPickerForm::SetPreview(TColor color)
{
    FPreview->SetColor(ToQColor(color));
}

// Box is 0 for red, 1 for green and 2 for blue, unchecked. A number that differs from the present
// one raises textChanged, so the matching SpinEdit handler of the logic runs before this returns;
// an equal one raises nothing.
void TColorPickerForm::SetSpinValue(int box, int value)
{
    FSpins[box]->setValue(value);
}

void TColorPickerForm::SetHexText(const std::string& text)
{
    // A text that differs from the present one calls the logic's Edit1Change before this returns,
    // just as typing does.
    FHexEdit->setText(QString::fromStdString(text));
}

void TColorPickerForm::SetShade(TShadeId id, TColor color, const std::string& hint)
{
    TSwatch* shade = ShadeSwatch(id);
    shade->SetColor(ToQColor(color));
    shade->setToolTip(QString::fromStdString(hint));
}

}  // namespace varnel::gui
