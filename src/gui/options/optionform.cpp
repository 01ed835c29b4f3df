#include "options/optionform.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "controls/colorcombobox.h"
#include "controls/dialogfont.h"
#include "controls/hotkeyedit.h"
#include "controls/radiogroup.h"
#include "controls/scrolltofocus.h"
#include "controls/named.h"
#include "app/copyas.h"
#include "color/defaultcolorname.h"
#include "options/templateeditform.h"
#include "language/accessibletexts.h"

namespace varnel::gui {

namespace {

// The designed look at the dialog font; a larger font or a longer translation makes the
// dialog and its parts grow instead of clipping.
constexpr QSize kDefaultSize{392, 494};
// With the column's side margins of 8 and 7 this makes 392, the width in kDefaultSize, so these
// numbers change together.
constexpr int kGroupWidth = 377;
// The default-naming group has a second row for its fourth choice (the nearest colour name).
constexpr int kNamingHeight = 70;
constexpr int kClipboardHeight = 70;
constexpr int kDropperHeight = 114;
constexpr int kBorderHeight = 92;
constexpr int kBackgroundHeight = 75;
constexpr int kAppearanceHeight = 55;
constexpr QSize kButtonSize{75, 25};
constexpr QSize kColorComboSize{97, 19};

// Sets a floor, not a fixed size. A 0, as for the template group's height, leaves that side to the
// layout.
template <typename T>
T* Sized(T* widget, QSize minimum)
{
    widget->setMinimumSize(minimum);
    return widget;
}

// A frame's rows: the first column holds the choices, the second what belongs to the last.
QGridLayout* FrameGrid(QGroupBox* frame)
{
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 0, 8, 2);
    grid->setHorizontalSpacing(7);
    grid->setVerticalSpacing(0);
    // The empty third column takes the spare width and keeps the choices and the colour box
    // together at the left.
    grid->setColumnStretch(2, 1);
    return grid;
}

// The frames' column: it asks for room for all of it, and scrolls where the screen gives less.
class TPagesArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        if (!widget()) return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame, frame);
    }
};

// What a screen reader says of the controls that show no caption of their own; the same
// texts as the Korean language file's accessible section.
constexpr TAccessibleText kAccessibleTexts[] = {
    {"HotKey1", "단축키", "쓸 키를 누릅니다"},
    {"lvTemplates", "복사 템플릿 목록", ""},
    // On Linux a combo box is named by its current colour: the description tells its use.
    {"ColorComboBox1", "테두리 색", "색상 테두리에 쓸 색"},
    {"ColorComboBox2", "바탕색", "새 팔레트의 바탕색"},
};

}  // namespace

TOptionForm::TOptionForm(QWidget* owner, const TTranslateHook& translate, const TMessages* messages)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      FMessages(messages ? *messages : TMessages{}), FTranslate(translate)
{
    setObjectName(QStringLiteral("OptionForm"));
    setWindowTitle(QStringLiteral("환경 설정"));
    setFont(DialogFont());

    FDefaultNaming = Named(new TRadioGroup(QStringLiteral("색상 추가 시 기본 이름 형식 "), 2, this), "rgDefaultNaming");
    FDefaultNaming->SetItems({QStringLiteral("HTML RGB"), QStringLiteral("Photoshop RGB"),
                              QStringLiteral("Windows RGB"), QStringLiteral("가장 가까운 색 이름")});
    // Named so that the language files can give it its text, unlike the format names.
    FDefaultNaming->Button(kDefaultCaptionNearestName)->setObjectName(QStringLiteral("rbNearestName"));
    FClipboardCopy =
        Named(new TRadioGroup(QStringLiteral("색상 선택 시 클립보드로 색상 값 복사  "), 2, this), "rgClipboardCopy");
    FClipboardCopy->SetItems({QStringLiteral("None"), QStringLiteral("HTML RGB"), QStringLiteral("Photoshop RGB"),
                              QStringLiteral("Windows RGB"), QStringLiteral("템플릿")});
    FClipboardCopy->Button(kClipboardNamedTemplate)->setObjectName(QStringLiteral("rbClipboardTemplate"));

    auto* pages = Named(new QWidget, "OptionPages");
    auto* column = new QVBoxLayout(pages);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Sized(FDefaultNaming, {kGroupWidth, kNamingHeight}));
    column->addSpacing(2);
    column->addWidget(Sized(FClipboardCopy, {kGroupWidth, kClipboardHeight}));
    column->addSpacing(4);
    column->addWidget(BuildTemplateGroup());
    column->addSpacing(4);
    column->addWidget(BuildDropperGroup());
    column->addSpacing(4);
    column->addWidget(BuildBorderGroup());
    column->addSpacing(5);
    column->addWidget(BuildBackgroundGroup());
    column->addSpacing(5);
    column->addWidget(BuildAppearanceGroup());
    column->addStretch(1);
    FPages = Named(new TPagesArea(this), "sbOptions");
    ScrollToFocus(*FPages);
    FPages->setFrameShape(QFrame::NoFrame);
    FPages->setWidgetResizable(true);
    FPages->setWidget(pages);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 16, 7, 8);
    window->setSpacing(0);
    window->addWidget(FPages, 1);
    window->addSpacing(9);
    window->addLayout(BuildButtons());

    // The place where the window takes the texts of the chosen language.
    SetAccessibleTexts(*this, kAccessibleTexts);
    if (translate) translate(*this);
    FitSize();
}

void TOptionForm::FitSize()
{
    // Fixed, as designed, but never smaller than what the texts and the font need, and never
    // larger than the screen: there the frames scroll and OK and Cancel stay in view.
    // A button as wide as its text and the style's margins, which a wide Latin face can
    // need beyond the button's own size hint.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
        button->setMinimumWidth(std::max(button->minimumWidth(), text + 2 * margin));
    }
    // The frames keep the room they ask for; the area scrolls instead of squeezing them.
    QWidget* pages = FPages->widget();
    pages->setMinimumSize(pages->sizeHint());
    FPages->updateGeometry();  // its hint is the frames' own, which the shown style changed
    QSize wanted = kDefaultSize.expandedTo(sizeHint());
    const QSize room = RoomOnScreen(*this);
    if (wanted.height() > room.height()) wanted.rwidth() += FPages->verticalScrollBar()->sizeHint().width();
    setFixedSize(wanted.boundedTo(room));
}

// The clipboard's template and the user's list: add, edit, remove.
QGroupBox* TOptionForm::BuildTemplateGroup()
{
    auto* group = Sized(Named(new QGroupBox(QStringLiteral("복사 템플릿"), this), "gbTemplates"), {kGroupWidth, 0});
    auto* chosenLabel = Named(new QLabel(QStringLiteral("선택 시 복사할 템플릿"), group), "lblClipboardTemplate");
    FClipboardTemplate = Named(new QComboBox(group), "cbClipboardTemplate");
    chosenLabel->setBuddy(FClipboardTemplate);
    FTemplateList = Named(new QListWidget(group), "lvTemplates");
    FTemplateList->setMinimumHeight(64);
    FTemplateList->setMaximumHeight(90);
    auto* add = Named(new QPushButton(QStringLiteral("추가..."), group), "btnTemplateAdd");
    FTemplateEdit = Named(new QPushButton(QStringLiteral("편집..."), group), "btnTemplateEdit");
    FTemplateRemove = Named(new QPushButton(QStringLiteral("삭제"), group), "btnTemplateRemove");
    // A dialog's push buttons are auto-default unless told otherwise, and one of these would then
    // take Enter away from OK while it has the focus.
    for (QPushButton* b : {add, FTemplateEdit, FTemplateRemove}) b->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, [this] { EditTemplate(-1); });
    connect(FTemplateEdit, &QPushButton::clicked, this, [this] { EditTemplate(FTemplateList->currentRow()); });
    connect(FTemplateRemove, &QPushButton::clicked, this, &TOptionForm::RemoveSelectedTemplate);
    connect(FTemplateList, &QListWidget::itemDoubleClicked, this,
            [this] { EditTemplate(FTemplateList->currentRow()); });
    // The row is -1 when nothing is current. Edit must be off then, since EditTemplate reads a
    // negative index as a request for a new template.
    connect(FTemplateList, &QListWidget::currentRowChanged, this, [this](int row) {
        FTemplateEdit->setEnabled(row >= 0);
        FTemplateRemove->setEnabled(row >= 0);
    });
    // The drop-down counts only while its choice is the clipboard's.
    connect(FClipboardCopy->Button(kClipboardNamedTemplate), &QRadioButton::toggled, FClipboardTemplate,
            &QWidget::setEnabled);
    // The toggled signal comes only with a change, so the starting state is set by hand; SetState
    // does the same for the value it is given.
    FClipboardTemplate->setEnabled(false);

    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setSpacing(4);
    grid->addWidget(chosenLabel, 0, 0);
    grid->addWidget(FClipboardTemplate, 0, 1, 1, 2);
    // The list covers rows 1 to 3 and two columns, beside the three buttons stacked in the third.
    grid->addWidget(FTemplateList, 1, 0, 3, 2);
    grid->addWidget(add, 1, 2);
    grid->addWidget(FTemplateEdit, 2, 2);
    grid->addWidget(FTemplateRemove, 3, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

void TOptionForm::ShowTemplates()
{
    // Read before clear, which drops the current row. After a removal the same place is kept, or
    // else the new last one: with three templates and row 2 removed, min(2, 1) gives 1. An empty
    // list gives -1, no row.
    const int row = FTemplateList->currentRow();
    FTemplateList->clear();
    for (const TNamedTemplate& t : FTemplates.Templates)
        FTemplateList->addItem(QString::fromStdString(t.Name + "    " + t.Text));
    FTemplateList->setCurrentRow(std::min(row, FTemplateList->count() - 1));
    // Needed besides currentRowChanged: when the row was -1 and stays -1 no signal comes, and the
    // buttons would stay enabled as they were made.
    FTemplateEdit->setEnabled(FTemplateList->currentRow() >= 0);
    FTemplateRemove->setEnabled(FTemplateList->currentRow() >= 0);

    FClipboardTemplate->clear();
    // The caption is only for display. The name goes along as item data, and the choice is stored
    // and found by it.
    for (const TNamedTemplate& t : AllCopyTemplates(FTemplates.Templates))
        FClipboardTemplate->addItem(QString::fromStdString(CopyTemplateCaption(t, FMessages)),
                                    QString::fromStdString(t.Name));
    const int chosen = FClipboardTemplate->findData(QString::fromStdString(FTemplates.ClipboardTemplate));
    // A name that is not found gives -1, which becomes the first entry.
    FClipboardTemplate->setCurrentIndex(std::max(chosen, 0));
}

// Serves both adding and changing. The editor works on copies, so a cancelled edit leaves
// FTemplates as it was.
void TOptionForm::EditTemplate(int index)
{
    if (index >= static_cast<int>(FTemplates.Templates.size())) return;
    TTemplateEditForm editor(this, FTemplates.Templates, index, FMessages, FTranslate);
    if (index >= 0) editor.SetTemplate(FTemplates.Templates[static_cast<std::size_t>(index)]);
    if (editor.exec() != QDialog::Accepted) return;
    // The radio choice and the drop-down may have changed since SetState. They are stored first
    // because ShowTemplates fills the drop-down from FTemplates and would otherwise go back to the
    // old choice.
    FTemplates.ClipboardCopy = FClipboardCopy->ItemIndex();
    FTemplates.ClipboardTemplate = FClipboardTemplate->currentData().toString().toStdString();
    if (index < 0) {
        AddTemplate(FTemplates, editor.Template());
        // The new template stands last: added to a list of three it has index 3, and that row is
        // selected below.
        index = static_cast<int>(FTemplates.Templates.size()) - 1;
    } else {
        ReplaceTemplate(FTemplates, index, editor.Template());
    }
    ShowTemplates();
    FTemplateList->setCurrentRow(index);
}

void TOptionForm::RemoveSelectedTemplate()
{
    const int index = FTemplateList->currentRow();
    if (index < 0) return;
    FTemplates.ClipboardCopy = FClipboardCopy->ItemIndex();
    FTemplates.ClipboardTemplate = FClipboardTemplate->currentData().toString().toStdString();
    RemoveTemplate(FTemplates, index);
    // RemoveTemplate is given the whole state, not just the list, so the radio choice is set again
    // from what it left in ClipboardCopy.
    FClipboardCopy->SetItemIndex(FTemplates.ClipboardCopy);
    ShowTemplates();
}

QGroupBox* TOptionForm::BuildDropperGroup()
{
    auto* dropper =
        Sized(Named(new QGroupBox(QStringLiteral("색상 검색 창"), this), "gbDropper"), {kGroupWidth, kDropperHeight});
    FHotKeyCheck = Sized(Named(new QCheckBox(QStringLiteral("단축키"), dropper), "cbHotKey"), {65, 17});
    FHotKey = Sized(Named(new THotKeyEdit(dropper), "HotKey1"), {265, 19});
    FHideWindow = Named(new QCheckBox(QStringLiteral("실행 시 메인폼 감추기"), dropper), "cbHideWindow");
    // Shown only where the desktop has a picker of its own to ask (Wayland's portal).
    FQuickPick =
        Named(new QCheckBox(QStringLiteral("빠른 선택: 데스크톱의 색상 선택 도구 사용"), dropper), "cbQuickPick");
    // A hidden row takes no room in the layout, so SetState can change the height the dialog needs
    // after the constructor has measured it.
    FQuickPick->setVisible(false);
    auto* zoomLabel =
        Sized(Named(new QLabel(QStringLiteral("검색 창 확대 비율 "), dropper), "lblDropperZoom"), {115, 12});
    FZoom = Sized(Named(new QComboBox(dropper), "ComboBox1"), {49, 20});
    FZoom->setEditable(true);
    // Typed text is matched against the entries when OK is pressed; it never becomes one.
    FZoom->setInsertPolicy(QComboBox::NoInsert);
    // Entry i has to be ZoomCaption(i), because State turns the place of a matched entry back into
    // its caption by that number.
    for (int i = 0; i < kZoomChoiceCount; ++i) FZoom->addItem(QString::fromStdString(ZoomCaption(i)));
    zoomLabel->setBuddy(FZoom);

    auto* rows = new QVBoxLayout(dropper);
    rows->setContentsMargins(8, 4, 8, 6);
    rows->setSpacing(0);
    auto* hotKey = new QHBoxLayout;
    hotKey->setSpacing(15);
    hotKey->addWidget(FHotKeyCheck);
    hotKey->addWidget(FHotKey);
    hotKey->addStretch(1);
    rows->addLayout(hotKey);
    rows->addStretch(1);
    rows->addWidget(FHideWindow);
    rows->addWidget(FQuickPick);
    rows->addStretch(1);
    auto* zoom = new QHBoxLayout;
    zoom->setSpacing(6);
    zoom->addWidget(zoomLabel);
    zoom->addWidget(FZoom);
    zoom->addStretch(1);
    rows->addLayout(zoom);
    return dropper;
}

QGroupBox* TOptionForm::BuildBorderGroup()
{
    auto* border = Sized(Named(new QGroupBox(QStringLiteral("색상 테두리 색 지정"), this), "gbRoundColor"),
                         {kGroupWidth, kBorderHeight});
    // Radio buttons with the same parent exclude one another. Each frame is therefore the parent
    // of its own choices, which keeps these three independent of the two for the background.
    FNoneColor = Named(new QRadioButton(QStringLiteral("표시하지 않음"), border), "rbNoneColor");
    FInvertColor = Named(new QRadioButton(QStringLiteral("반대 색으로 지정 (xor)"), border), "rbInvertColor");
    FCustomColor = Named(new QRadioButton(QStringLiteral("직접 선택"), border), "rbCustomColor");
    FBorderColor = Sized(Named(new TColorComboBox(border), "ColorComboBox1"), kColorComboSize);
    FBorderColor->SetColor(clBlack);

    QGridLayout* grid = FrameGrid(border);
    grid->addWidget(FNoneColor, 0, 0, 1, 2);
    grid->addWidget(FInvertColor, 1, 0, 1, 2);
    grid->addWidget(FCustomColor, 2, 0);
    grid->addWidget(FBorderColor, 2, 1);
    return border;
}

QGroupBox* TOptionForm::BuildBackgroundGroup()
{
    auto* background = Sized(Named(new QGroupBox(QStringLiteral("팔레트 기본 바탕색 지정"), this), "gbBackground"),
                             {kGroupWidth, kBackgroundHeight});
    FBackgroundDefault =
        Named(new QRadioButton(QStringLiteral("윈도우 기본색 사용"), background), "rbBackgroundDefault");
    FBackgroundCustom = Named(new QRadioButton(QStringLiteral("직접 선택"), background), "rbBackgroundCustom");
    FBackgroundColor = Sized(Named(new TColorComboBox(background), "ColorComboBox2"), kColorComboSize);
    // A starting colour until SetState gives the real one.
    FBackgroundColor->SetColor(clWhite);

    QGridLayout* grid = FrameGrid(background);
    grid->addWidget(FBackgroundDefault, 0, 0, 1, 2);
    grid->addWidget(FBackgroundCustom, 1, 0);
    grid->addWidget(FBackgroundColor, 1, 1);
    return background;
}

// The colour scheme of the windows: as the desktop prefers, or always light or dark.
QGroupBox* TOptionForm::BuildAppearanceGroup()
{
    auto* appearance =
        Sized(Named(new QGroupBox(QStringLiteral("모양"), this), "gbAppearance"), {kGroupWidth, kAppearanceHeight});
    auto* label = Named(new QLabel(QStringLiteral("색 구성 "), appearance), "lblColorScheme");
    FColorScheme = Named(new QComboBox(appearance), "cbColorScheme");
    // In the order of the stored numbers; a language file gives the entries their texts.
    FColorScheme->addItems({QStringLiteral("데스크톱 설정 따르기"), QStringLiteral("밝게"), QStringLiteral("어둡게")});
    label->setBuddy(FColorScheme);

    auto* row = new QHBoxLayout(appearance);
    row->setContentsMargins(8, 4, 8, 6);
    row->setSpacing(6);
    row->addWidget(label);
    row->addWidget(FColorScheme);
    row->addStretch(1);
    return appearance;
}

// OK and Cancel side by side in the middle.
QLayout* TOptionForm::BuildButtons()
{
    auto* ok = Sized(Named(new QPushButton(QStringLiteral("확인"), this), "btnOK"), kButtonSize);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = Sized(Named(new QPushButton(QStringLiteral("취소"), this), "btnCancel"), kButtonSize);
    // Kept from becoming the default when it takes the focus, so OK stays the default button.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(13);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    return buttons;
}

void TOptionForm::SetState(const TOptionDialogState& state)
{
    FDefaultNaming->SetItemIndex(state.DefaultNaming);
    FClipboardCopy->SetItemIndex(state.ClipboardCopy);
    // Has to precede ShowTemplates, which reads the list and the chosen name from here. State
    // later falls back on the same name.
    FTemplates = state;
    ShowTemplates();
    FClipboardTemplate->setEnabled(state.ClipboardCopy == kClipboardNamedTemplate);
    FHotKey->SetValue(state.HotKey);
    FHotKeyCheck->setChecked(state.HotKeyChecked);
    FHideWindow->setChecked(state.HideWindow);
    FQuickPick->setChecked(state.QuickPick);
    FQuickPick->setVisible(state.QuickPickOffered);
    const int zoom = FZoom->findText(QString::fromStdString(state.ZoomText), Qt::MatchFixedString);
    // Comes before the typed text is put in: index -1 empties the edit field, so the other order
    // would lose a text that matches no entry.
    FZoom->setCurrentIndex(zoom);
    if (zoom < 0) FZoom->setEditText(QString::fromStdString(state.ZoomText));
    FNoneColor->setChecked(state.Border == TBorderChoice::None);
    FInvertColor->setChecked(state.Border == TBorderChoice::Invert);
    FCustomColor->setChecked(state.Border == TBorderChoice::Custom);
    FBorderColor->SetColor(state.BorderColor.Color());
    FBackgroundDefault->setChecked(state.Background == TBackgroundChoice::Default);
    FBackgroundCustom->setChecked(state.Background == TBackgroundChoice::Custom);
    FBackgroundColor->SetColor(state.BackgroundColor.Color());
    // A number past the known schemes selects nothing, and State then reads -1 from the box.
    FColorScheme->setCurrentIndex(state.ColorScheme < kColorSchemeCount ? state.ColorScheme : -1);
}

// Passes on what the widgets hold without judging it; a typed zoom that matches no entry goes out
// as typed. QuickPickOffered only steers what is shown and is not filled in here.
TOptionDialogState TOptionForm::State() const
{
    TOptionDialogState state;
    state.DefaultNaming = FDefaultNaming->ItemIndex();
    state.ClipboardCopy = FClipboardCopy->ItemIndex();
    state.Templates = FTemplates.Templates;
    // While another choice is ticked, the drop-down may show its first entry merely for want of a
    // match, so the name held in FTemplates is given back instead.
    state.ClipboardTemplate = state.ClipboardCopy == kClipboardNamedTemplate
                                  ? FClipboardTemplate->currentData().toString().toStdString()
                                  : FTemplates.ClipboardTemplate;
    state.HotKeyChecked = FHotKeyCheck->isChecked();
    state.HotKey = FHotKey->Value();
    state.HideWindow = FHideWindow->isChecked();
    state.QuickPick = FQuickPick->isChecked();
    // An entry's text may come from a language file; the entry's place is what counts.
    const int zoom = FZoom->findText(FZoom->currentText(), Qt::MatchFixedString);
    state.ZoomText = zoom >= 0 ? ZoomCaption(zoom) : FZoom->currentText().toStdString();
    // Custom is what remains when neither of the first two is checked.
    state.Border = FNoneColor->isChecked()     ? TBorderChoice::None
                   : FInvertColor->isChecked() ? TBorderChoice::Invert
                                               : TBorderChoice::Custom;
    state.BorderColor = FBorderColor->State();
    state.Background = FBackgroundDefault->isChecked() ? TBackgroundChoice::Default : TBackgroundChoice::Custom;
    state.BackgroundColor = FBackgroundColor->State();
    state.ColorScheme = FColorScheme->currentIndex();
    return state;
}

void TOptionForm::keyPressEvent(QKeyEvent* event)
{
    // Escape does not cancel this dialog: only the Cancel and close buttons do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog would reject on Escape, so the key is taken before it gets there. Other keys,
        // Enter among them, still go through.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TOptionForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FitSize();  // again: the state may have shown a row the first measure did not see
    // Centring depends on the size, so it follows FitSize. It is done once: a dialog shown again
    // stays where the user put it.
    if (!FCentred) {
        FCentred = true;
        CentreOnScreen(*this);
    }
}

bool RunOptionForm(QWidget* owner, TOptionDialogState& state, const TTranslateHook& translate,
                   const TMessages* messages)
{
    TOptionForm form(owner, translate, messages);
    form.SetState(state);
    // Cancel leaves before `state` is touched, so the caller keeps its old values whole.
    if (form.exec() != QDialog::Accepted) return false;
    state = form.State();
    return true;
}

}  // namespace varnel::gui
