#include "options/optionform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "controls/colorcombobox.h"
#include "controls/dialogfont.h"
#include "controls/hotkeyedit.h"
#include "controls/radiogroup.h"

namespace varnel::gui {

namespace {

constexpr int kClientWidth = 392;
// The default-naming group has a second row for its fourth choice (the nearest colour
// name); everything below it sits lower by that row.
constexpr int kNamingRow = 21;
constexpr int kClientHeight = 473 + kNamingRow;

template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

TOptionForm::TOptionForm(QWidget* owner, const TTranslateHook& translate)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("OptionForm"));
    setWindowTitle(QStringLiteral("환경 설정"));
    setFont(DialogFont());
    setFixedSize(kClientWidth, kClientHeight);

    FDefaultNaming = Named(new TRadioGroup(QStringLiteral("색상 추가 시 기본 이름 형식 "), 2, this), "rgDefaultNaming");
    FDefaultNaming->setGeometry(8, 16, 377, 49 + kNamingRow);
    FDefaultNaming->SetItems({QStringLiteral("HTML RGB"), QStringLiteral("Photoshop RGB"), QStringLiteral("Windows RGB"),
                              QStringLiteral("가장 가까운 색 이름")});
    // Named so that the language files can give it its text, unlike the format names.
    FDefaultNaming->Button(kDefaultCaptionNearestName)->setObjectName(QStringLiteral("rbNearestName"));

    FClipboardCopy =
        Named(new TRadioGroup(QStringLiteral("색상 선택 시 클립보드로 색상 값 복사  "), 2, this), "rgClipboardCopy");
    FClipboardCopy->setGeometry(8, 67 + kNamingRow, 377, 70);
    FClipboardCopy->SetItems({QStringLiteral("None"), QStringLiteral("HTML RGB"), QStringLiteral("Photoshop RGB"),
                              QStringLiteral("Windows RGB")});

    auto* dropper = Named(new QGroupBox(QStringLiteral("색상 검색 창"), this), "gbDropper");
    dropper->setGeometry(8, 141 + kNamingRow, 377, 114);
    FHotKeyCheck = Named(new QCheckBox(QStringLiteral("단축키"), dropper), "cbHotKey");
    FHotKeyCheck->setGeometry(8, 24, 65, 17);
    FHotKey = Named(new THotKeyEdit(dropper), "HotKey1");
    FHotKey->setGeometry(88, 22, 265, 19);
    FHideWindow = Named(new QCheckBox(QStringLiteral("실행 시 메인폼 감추기"), dropper), "cbHideWindow");
    FHideWindow->setGeometry(8, 54, 313, 17);
    auto* zoomLabel = Named(new QLabel(QStringLiteral("검색 창 확대 비율 "), dropper), "lblDropperZoom");
    zoomLabel->setGeometry(8, 86, 121, 12);
    FZoom = Named(new QComboBox(dropper), "ComboBox1");
    FZoom->setGeometry(128, 80, 49, 20);
    FZoom->setEditable(true);
    // Typed text is matched against the entries when OK is pressed; it never becomes one.
    FZoom->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 0; i < kZoomChoiceCount; ++i) FZoom->addItem(QString::fromStdString(ZoomCaption(i)));
    zoomLabel->setBuddy(FZoom);

    auto* border = Named(new QGroupBox(QStringLiteral("색상 테두리 색 지정"), this), "gbRoundColor");
    border->setGeometry(8, 259 + kNamingRow, 377, 92);
    FNoneColor = Named(new QRadioButton(QStringLiteral("표시하지 않음"), border), "rbNoneColor");
    FNoneColor->setGeometry(8, 16, 113, 17);
    FInvertColor = Named(new QRadioButton(QStringLiteral("반대 색으로 지정 (xor)"), border), "rbInvertColor");
    FInvertColor->setGeometry(8, 40, 153, 17);
    FCustomColor = Named(new QRadioButton(QStringLiteral("직접 선택"), border), "rbCustomColor");
    FCustomColor->setGeometry(8, 64, 89, 17);
    FBorderColor = Named(new TColorComboBox(border), "ColorComboBox1");
    FBorderColor->setGeometry(96, 62, 97, 19);
    FBorderColor->SetColor(clBlack);

    auto* background = Named(new QGroupBox(QStringLiteral("팔레트 기본 바탕색 지정"), this), "gbBackground");
    background->setGeometry(8, 356 + kNamingRow, 377, 75);
    FBackgroundDefault = Named(new QRadioButton(QStringLiteral("윈도우 기본색 사용"), background), "rbBackgroundDefault");
    FBackgroundDefault->setGeometry(8, 24, 161, 17);
    FBackgroundCustom = Named(new QRadioButton(QStringLiteral("직접 선택"), background), "rbBackgroundCustom");
    FBackgroundCustom->setGeometry(8, 48, 89, 17);
    FBackgroundColor = Named(new TColorComboBox(background), "ColorComboBox2");
    FBackgroundColor->setGeometry(96, 46, 97, 19);
    FBackgroundColor->SetColor(clWhite);

    auto* ok = Named(new QPushButton(QStringLiteral("확인"), this), "btnOK");
    ok->setGeometry(115, 440 + kNamingRow, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = Named(new QPushButton(QStringLiteral("취소"), this), "btnCancel");
    cancel->setGeometry(203, 440 + kNamingRow, 75, 25);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The place where the window takes the texts of the chosen language.
    if (translate) translate(*this);
}

void TOptionForm::SetState(const TOptionDialogState& state)
{
    FDefaultNaming->SetItemIndex(state.DefaultNaming);
    FClipboardCopy->SetItemIndex(state.ClipboardCopy);
    FHotKey->SetValue(state.HotKey);
    FHotKeyCheck->setChecked(state.HotKeyChecked);
    FHideWindow->setChecked(state.HideWindow);
    const int zoom = FZoom->findText(QString::fromStdString(state.ZoomText), Qt::MatchFixedString);
    FZoom->setCurrentIndex(zoom);
    if (zoom < 0) FZoom->setEditText(QString::fromStdString(state.ZoomText));
    FNoneColor->setChecked(state.Border == TBorderChoice::None);
    FInvertColor->setChecked(state.Border == TBorderChoice::Invert);
    FCustomColor->setChecked(state.Border == TBorderChoice::Custom);
    FBorderColor->SetColor(state.BorderColor.Color());
    FBackgroundDefault->setChecked(state.Background == TBackgroundChoice::Default);
    FBackgroundCustom->setChecked(state.Background == TBackgroundChoice::Custom);
    FBackgroundColor->SetColor(state.BackgroundColor.Color());
}

TOptionDialogState TOptionForm::State() const
{
    TOptionDialogState state;
    state.DefaultNaming = FDefaultNaming->ItemIndex();
    state.ClipboardCopy = FClipboardCopy->ItemIndex();
    state.HotKeyChecked = FHotKeyCheck->isChecked();
    state.HotKey = FHotKey->Value();
    state.HideWindow = FHideWindow->isChecked();
    // An entry's text may come from a language file; the entry's place is what counts.
    const int zoom = FZoom->findText(FZoom->currentText(), Qt::MatchFixedString);
    state.ZoomText = zoom >= 0 ? ZoomCaption(zoom) : FZoom->currentText().toStdString();
    state.Border = FNoneColor->isChecked()     ? TBorderChoice::None
                   : FInvertColor->isChecked() ? TBorderChoice::Invert
                                               : TBorderChoice::Custom;
    state.BorderColor = FBorderColor->State();
    state.Background = FBackgroundDefault->isChecked() ? TBackgroundChoice::Default : TBackgroundChoice::Custom;
    state.BackgroundColor = FBackgroundColor->State();
    return state;
}

void TOptionForm::keyPressEvent(QKeyEvent* event)
{
    // Escape does not cancel this dialog: only the Cancel and close buttons do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TOptionForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!FCentred) {
        FCentred = true;
        CentreOnScreen(*this);
    }
}

bool RunOptionForm(QWidget* owner, TOptionDialogState& state, const TTranslateHook& translate)
{
    TOptionForm form(owner, translate);
    form.SetState(state);
    if (form.exec() != QDialog::Accepted) return false;
    state = form.State();
    return true;
}

}  // namespace varnel::gui
