#include "access/contrastform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

#include "access/contrastsample.h"
#include "controls/dialogfont.h"
#include "controls/scrolltofocus.h"
#include "app/mainform.h"
#include "common/qtcolor.h"
#include "tools/swatch.h"
#include "language/accessibletexts.h"
#include "text/mnemonic.h"

namespace varnel::gui {

namespace {

constexpr QSize kColorSwatch{28, 22};
constexpr QSize kFixSwatch{18, 18};
constexpr int kMaxColorTextChars = 64;
constexpr int kMinColorEditWidth = 70;
constexpr int kRatioPointSize = 20;
// The pass marks as colour and sign alike, so they read without the colour too.
const QColor kPassColor(0x1b, 0x7f, 0x3b);
// The same red as the #b00020 that ShowColorTextError writes into its style sheet; change both
// together.
const QColor kFailColor(0xb0, 0x00, 0x20);

// Reads the bytes as UTF-8, so texts from the logic have to be UTF-8 for Korean to come out right.
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The level rows: component name and built-in text, in the order of kContrastLevels.
struct TLevelRow {
    const char* Name;
    // Object name of the label at the right that carries the pass or fail sign.
    const char* MarkName;
    const char* Text;
};
constexpr TLevelRow kLevelRows[] = {
    {"lblAA", "lblMarkAA", "AA 일반 글자 (4.5:1)"},   {"lblAALarge", "lblMarkAALarge", "AA 큰 글자 (3:1)"},
    {"lblAAA", "lblMarkAAA", "AAA 일반 글자 (7:1)"},  {"lblAAALarge", "lblMarkAAALarge", "AAA 큰 글자 (4.5:1)"},
    {"lblUI", "lblMarkUI", "글자가 아닌 요소 (3:1)"},
};
// Compares the number of rows only. Swapping two rows in one table still compiles, but puts a
// level's caption beside another level's result.
static_assert(std::size(kLevelRows) == std::size(kContrastLevels));

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QString& hint = {})
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) button->setToolTip(hint);
    return button;
}

// Compact, so a fix's caption keeps the room.
QToolButton* SmallButton(QWidget* parent, const QByteArray& name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QGroupBox* Group(QWidget* parent, const char* name, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

// What a screen reader says of the controls that show no caption of their own; the same
// texts as the Korean language file's accessible section.
constexpr TAccessibleText kAccessibleTexts[] = {
    {"swForeground", "글자색 고르기", "Enter나 스페이스로 색상 대화 상자를 엽니다"},
    {"edForeground", "글자색", "#RRGGBB나 rgb(250 10 20) 같은 CSS 색상 글"},
    {"swBackground", "바탕색 고르기", "Enter나 스페이스로 색상 대화 상자를 엽니다"},
    {"edBackground", "바탕색", "#RRGGBB나 rgb(250 10 20) 같은 CSS 색상 글"},
    {"pbSample", "글자 보기", "바탕색 위의 글자색입니다"},
};

}  // namespace

TContrastForm::TContrastForm(TMainForm& form, std::function<TColor()> pickerColor, QWidget* parent)
    : QDockWidget(parent), FForm(form), FLogic(form.Contrast()), FPickerColor(std::move(pickerColor))
{
    setObjectName(QStringLiteral("ContrastForm"));
    setWindowTitle(QStringLiteral("명암비"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);

    // Scrolls rather than squeezes when the window is short.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollToFocus(*scroll);
    auto* client = new QWidget(scroll);
    client->setObjectName(QStringLiteral("ContrastClient"));
    client->setFont(DialogFont());
    scroll->setWidget(client);
    setWidget(scroll);

    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* colors = new QGridLayout;
    colors->addWidget(Label(client, "lblForeground", QStringLiteral("글자색(&X)")), 0, 0);
    colors->addWidget(MakeColorRow(client, TContrastSlot::Foreground, "Foreground"), 0, 1);
    colors->addWidget(Label(client, "lblBackground", QStringLiteral("바탕색(&B)")), 1, 0);
    colors->addWidget(MakeColorRow(client, TContrastSlot::Background, "Background"), 1, 1);
    static_cast<QLabel*>(colors->itemAtPosition(0, 0)->widget())->setBuddy(Row(TContrastSlot::Foreground).Edit);
    static_cast<QLabel*>(colors->itemAtPosition(1, 0)->widget())->setBuddy(Row(TContrastSlot::Background).Edit);
    layout->addLayout(colors);

    auto* pairButtons = new QHBoxLayout;
    FSelectionButton = Button(client, "btnSelection", QStringLiteral("선택한 색상"),
                              QStringLiteral("선택한 처음 두 색상을 글자색과 바탕색으로 씁니다"));
    FSwapButton =
        Button(client, "btnSwap", QStringLiteral("서로 바꾸기"), QStringLiteral("글자색과 바탕색을 서로 바꿉니다"));
    connect(FSelectionButton, &QPushButton::clicked, this, [this] { FLogic.TakeSelection(); });
    connect(FSwapButton, &QPushButton::clicked, this, [this] { FLogic.Swap(); });
    pairButtons->addWidget(FSelectionButton);
    pairButtons->addWidget(FSwapButton);
    layout->addLayout(pairButtons);

    FDropperKeysLabel = Label(client, "lblDropperKeys",
                              QStringLiteral("색상 검색 창(F12)에서 F 키는 글자색을, B 키는 바탕색을 정합니다."));
    FDropperKeysLabel->setWordWrap(true);
    layout->addWidget(FDropperKeysLabel);

    layout->addWidget(MakeResults(client));
    auto* sampleGroup = Group(client, "gbSample", QStringLiteral("보기"));
    auto* sampleLayout = new QVBoxLayout(sampleGroup);
    FSample = new TContrastSample(sampleGroup);
    FSample->setObjectName(QStringLiteral("pbSample"));
    sampleLayout->addWidget(FSample);
    layout->addWidget(sampleGroup);
    layout->addWidget(MakeFixes(client));
    layout->addStretch(1);

    // Each row as it reads: its swatch, its text, its button; then the next row.
    QWidget* const order[] = {Row(TContrastSlot::Foreground).Swatch,     Row(TContrastSlot::Foreground).Edit,
                              Row(TContrastSlot::Foreground).FromPicker, Row(TContrastSlot::Background).Swatch,
                              Row(TContrastSlot::Background).Edit,       Row(TContrastSlot::Background).FromPicker};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    SetAccessibleTexts(*this, kAccessibleTexts);
    FLogic.SetView(this);
}

TContrastForm::~TContrastForm()
{
    // The logic outlives this panel, so it must let go of the pointer it was given in the
    // constructor.
    FLogic.SetView(nullptr);
}

QWidget* TContrastForm::MakeColorRow(QWidget* parent, TContrastSlot slot, const char* name)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    TColorRow& r = Row(slot);
    r.Swatch = new TSwatch(row);
    r.Swatch->setFixedSize(kColorSwatch);
    r.Swatch->setCursor(Qt::PointingHandCursor);
    r.Swatch->setObjectName(QStringLiteral("sw") + QString::fromLatin1(name));
    r.Swatch->SetOperable();
    r.Edit = new QLineEdit(row);
    r.Edit->setObjectName(QStringLiteral("ed") + QString::fromLatin1(name));
    r.Edit->setMaxLength(kMaxColorTextChars);
    r.Edit->setMinimumWidth(kMinColorEditWidth);
    r.FromPicker = Button(row, slot == TContrastSlot::Foreground ? "btnForegroundPicker" : "btnBackgroundPicker",
                          QStringLiteral("선택 창에서"), QStringLiteral("색상 선택 창의 색상을 가져옵니다"));
    layout->addWidget(r.Swatch);
    layout->addWidget(r.Edit, 1);
    layout->addWidget(r.FromPicker);

    connect(r.Swatch, &TSwatch::Released, this, [this, slot] { FLogic.ChooseColor(slot); });
    // Read when the user is done with the text (Enter or leaving the box): a half-typed "#123"
    // of "#123456" is a colour of its own and must not replace the pair meanwhile.
    connect(r.Edit, &QLineEdit::editingFinished, this, [this, slot] {
        QLineEdit* edit = Row(slot).Edit;
        // The box shows the colour as the panel keeps it, with its alpha, so that reading it
        // again when the box loses focus gives the same colour.
        if (FLogic.SetColorText(slot, edit->text().toStdString())) {
            const TContrastPanelState& state = FLogic.State();
            edit->setText(Q(slot == TContrastSlot::Foreground ? state.ForegroundText : state.BackgroundText));
        }
    });
    connect(r.FromPicker, &QPushButton::clicked, this, [this, slot] {
        if (FPickerColor) FLogic.SetColor(slot, FPickerColor());
    });
    return row;
}

QWidget* TContrastForm::MakeResults(QWidget* parent)
{
    auto* group = Group(parent, "gbWcag", QStringLiteral("WCAG 2 명암비"));
    auto* grid = new QGridLayout(group);
    FRatioLabel = Label(group, "lblRatio");
    QFont big = FRatioLabel->font();
    big.setPointSize(kRatioPointSize);
    big.setBold(true);
    FRatioLabel->setFont(big);
    FRatioLabel->setAlignment(Qt::AlignCenter);
    FRatioLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(FRatioLabel, 0, 0, 1, 2);
    for (std::size_t i = 0; i < std::size(kLevelRows); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(Label(group, kLevelRows[i].Name, QString::fromUtf8(kLevelRows[i].Text)), row, 0);
        FMarks[i] = Label(group, kLevelRows[i].MarkName);
        FMarks[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(FMarks[i], row, 1);
    }
    auto* apca = Label(group, "lblApca", QStringLiteral("APCA 명도 대비"));
    apca->setToolTip(QStringLiteral("APCA 0.0.98G-4g: 어두운 글자가 밝은 바탕 위에 있으면 양수"));
    const int apcaRow = static_cast<int>(std::size(kLevelRows)) + 1;
    grid->addWidget(apca, apcaRow, 0);
    FLcLabel = Label(group, "lblLc");
    FLcLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FLcLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(FLcLabel, apcaRow, 1);
    FBandLabel = Label(group, "lblBand");
    FBandLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FBandLabel->setWordWrap(true);
    grid->addWidget(FBandLabel, apcaRow + 1, 0, 1, 2);
    FBlendNote = Label(group, "lblBlendNote");
    FBlendNote->setWordWrap(true);
    FBlendNote->setVisible(false);
    grid->addWidget(FBlendNote, apcaRow + 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return group;
}

QWidget* TContrastForm::MakeFixes(QWidget* parent)
{
    auto* group = Group(parent, "gbFix", QStringLiteral("고치기"));
    auto* layout = new QVBoxLayout(group);
    auto* levelRow = new QHBoxLayout;
    auto* levelLabel = Label(group, "lblFixLevel", QStringLiteral("통과할 수준(&L)"));
    FFixLevelBox = new QComboBox(group);
    FFixLevelBox->setObjectName(QStringLiteral("cbFixLevel"));
    for (const TLevelRow& row : kLevelRows) FFixLevelBox->addItem(QString::fromUtf8(row.Text));
    levelLabel->setBuddy(FFixLevelBox);
    levelRow->addWidget(levelLabel);
    levelRow->addWidget(FFixLevelBox, 1);
    layout->addLayout(levelRow);
    connect(FFixLevelBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(std::size(kContrastLevels)))
            FLogic.SetFixLevel(kContrastLevels[static_cast<std::size_t>(index)]);
    });

    auto* rows = new QGridLayout;
    for (int i = 0; i < kFixRows; ++i) {
        TFixRow& fix = FFixes[static_cast<std::size_t>(i)];
        fix.Swatch = new TSwatch(group);
        fix.Swatch->setFixedSize(kFixSwatch);
        fix.Caption = new QLabel(group);
        fix.Caption->setObjectName(QStringLiteral("lblFix") + QString::number(i + 1));
        fix.Caption->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Wraps rather than widening the panel.
        fix.Caption->setWordWrap(true);
        fix.Caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        const QByteArray use = "btnFixUse" + QByteArray::number(i + 1);
        const QByteArray add = "btnFixAdd" + QByteArray::number(i + 1);
        fix.Use = SmallButton(group, use, QStringLiteral("사용"), QStringLiteral("이 색상으로 바꿉니다"));
        fix.Add = SmallButton(group, add, QStringLiteral("추가"), QStringLiteral("이 색상을 팔레트에 추가합니다"));
        connect(fix.Use, &QToolButton::clicked, this, [this, i] { FLogic.UseFix(i); });
        connect(fix.Add, &QToolButton::clicked, this, [this, i] { FLogic.AddFix(i); });
        rows->addWidget(fix.Swatch, i, 0);
        rows->addWidget(fix.Caption, i, 1);
        rows->addWidget(fix.Use, i, 2);
        rows->addWidget(fix.Add, i, 3);
    }
    rows->setColumnStretch(1, 1);
    layout->addLayout(rows);
    FFixNote = Label(group, "lblFixNote");
    FFixNote->setWordWrap(true);
    layout->addWidget(FFixNote);
    return group;
}

void TContrastForm::ShowContrast(const TContrastPanelState& state)
{
    for (const TContrastSlot slot : {TContrastSlot::Foreground, TContrastSlot::Background}) {
        TColorRow& r = Row(slot);
        const TColor color = slot == TContrastSlot::Foreground ? state.Foreground : state.Background;
        r.Swatch->SetColor(ToQColor(color));
        // Not under the user's fingers: what is being typed stays as typed.
        if (!r.Edit->hasFocus())
            r.Edit->setText(Q(slot == TContrastSlot::Foreground ? state.ForegroundText : state.BackgroundText));
    }
    FRatioLabel->setText(Q(state.RatioText));
    for (std::size_t i = 0; i < FMarks.size(); ++i) {
        const bool pass = state.Passes[i];
        FMarks[i]->setText((pass ? QStringLiteral("✔ ") : QStringLiteral("✘ ")) + Q(state.PassTexts[i]));
        QPalette pal = FMarks[i]->palette();
        pal.setColor(QPalette::WindowText, pass ? kPassColor : kFailColor);
        FMarks[i]->setPalette(pal);
    }
    FLcLabel->setText(Q(state.LcText));
    FBandLabel->setText(Q(state.BandText));
    FBlendNote->setText(Q(state.BlendNote));
    FBlendNote->setVisible(!state.BlendNote.empty());
    FSample->SetColors(ToQColor(state.Foreground), ToQColor(state.Background));

    for (std::size_t i = 0; i < std::size(kContrastLevels); ++i)
        if (kContrastLevels[i] == state.FixLevel && FFixLevelBox->currentIndex() != static_cast<int>(i)) {
            const QSignalBlocker block(FFixLevelBox);
            FFixLevelBox->setCurrentIndex(static_cast<int>(i));
        }
    for (std::size_t i = 0; i < FFixes.size(); ++i) {
        TFixRow& row = FFixes[i];
        const bool shown = i < state.Fixes.size();
        for (QWidget* w : {static_cast<QWidget*>(row.Swatch), static_cast<QWidget*>(row.Caption),
                           static_cast<QWidget*>(row.Use), static_cast<QWidget*>(row.Add)})
            w->setVisible(shown);
        if (!shown) continue;
        row.Swatch->SetColor(ToQColor(state.Fixes[i].Fix.Color));
        row.Caption->setText(Q(state.Fixes[i].Caption));
        // Four alike buttons say which suggestion they apply: "Use: Darker text #767676 4.54:1".
        for (QToolButton* button : {row.Use, row.Add})
            button->setAccessibleName(
                Q(CaptionWithoutMnemonic(button->text().toStdString()) + ": " + state.Fixes[i].Caption));
    }
    FFixNote->setText(Q(state.FixNote));
    FFixNote->setVisible(!state.FixNote.empty());
}

// Marks the slot's edit box with red text and puts the message in its tooltip. An empty message
// undoes both, as an empty style sheet gives the box its normal colours back. The text in the box
// is not touched.
void TContrastForm::ShowColorTextError(TContrastSlot slot, const std::string& message)
{
    QLineEdit* edit = Row(slot).Edit;
    edit->setToolTip(Q(message));
    edit->setStyleSheet(message.empty() ? QString() : QStringLiteral("QLineEdit { color: #b00020; }"));
}

}  // namespace varnel::gui
