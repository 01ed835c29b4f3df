#include "about/aboutform.h"

#include <algorithm>

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <qdrawutil.h>

#include "access/legibility.h"
#include "common/appearance.h"
#include "controls/dialogfont.h"
#include "common/qtcolor.h"
#include "controls/vimage.h"
#include "controls/vurlimage.h"
#include "controls/vurllabel.h"
#include "controls/named.h"
#include "language/accessibletexts.h"

// Resources of a static library are registered by hand, from the global namespace.
static void InitAboutResources()
{
    Q_INIT_RESOURCE(about);
}

namespace varnel::gui {

namespace {

// The designed look at the dialog font; a larger font makes the box grow instead of clipping.
constexpr QSize kDefaultSize{536, 267};
constexpr QSize kPanelSize{525, 226};
constexpr QSize kArtworkSize{100, 200};
constexpr QSize kTitleSize{220, 51};
constexpr QSize kMemoSize{399, 138};
constexpr QSize kOwnershipSize{227, 16};
constexpr QSize kHomeSize{137, 13};
constexpr QSize kOkSize{72, 26};

// A panel with a lowered outer and a raised inner bevel.
class TBevelPanel : public QFrame {
public:
    explicit TBevelPanel(QWidget* parent) : QFrame(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

// What a screen reader says of the controls that show no caption of their own; the same
// texts as the Korean language file's accessible section.
constexpr TAccessibleText kAccessibleTexts[] = {
    {"Memo1", "프로그램 소개", ""},
    {"VURLImage1", "후원", ""},
};

}  // namespace

TAboutForm::TAboutForm(QWidget* owner, const TAboutBoxContent& content, TPlatform& platform,
                       const TTranslateHook& translate)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    InitAboutResources();
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("등록 정보"));
    setFont(DialogFont());

    auto* panel = Named(new TBevelPanel(this), "Panel1");
    panel->setMinimumSize(kPanelSize);
    // The artwork at the left, the heading, introduction, notice and link beside it.
    auto* artwork = Named(new TVImage(panel), "Image1");
    artwork->setFixedSize(kArtworkSize);
    artwork->SetStretch(true);
    FArtwork = artwork;
    ShowArtwork();
    auto* inside = new QHBoxLayout(panel);
    inside->setContentsMargins(12, 6, 8, 6);
    inside->setSpacing(6);
    inside->addWidget(artwork, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addLayout(BuildHeading(panel));
    QPlainTextEdit* memo = BuildMemo(panel);
    text->addWidget(memo, 1);
    text->addLayout(BuildNotice(panel, content, platform));
    inside->addLayout(text, 1);

    // Built after the panel, so that the tab order, and the focus the box opens with, starts
    // inside the panel and Enter reaches the OK button.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 7, 4);
    column->setSpacing(2);
    column->addWidget(panel);
    column->addLayout(BuildFooter(content, platform));

    // The place where the window takes the texts of the chosen language; the introduction
    // is the program's own text in that language and comes after.
    SetAccessibleTexts(*this, kAccessibleTexts);
    if (translate) translate(*this);
    memo->setPlainText(QString::fromStdString(content.Introduction));
    // Fixed, as designed, but never smaller than what the texts and the font need.
    setFixedSize(kDefaultSize.expandedTo(sizeHint()));
}

void TAboutForm::ShowArtwork()
{
    const bool dark = TAppearance::Current() == TColorScheme::Dark;
    FArtwork->SetPicture(
        QPixmap(dark ? QStringLiteral(":/about/artwork-dark.png") : QStringLiteral(":/about/artwork.png")));
}

void TAboutForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && FArtwork) ShowArtwork();
    QDialog::changeEvent(event);
}

// The program's name and, lower beside it, its version.
QLayout* TAboutForm::BuildHeading(QWidget* panel)
{
    auto* title = Named(new QLabel(QStringLiteral("Varnel Palette"), panel), "Label1");
    title->setMinimumWidth(kTitleSize.width());
    title->setFont(
        PixelFont({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")}, 27,
                  true, true));
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    title->setPalette(titlePalette);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* version = Named(new QLabel(QStringLiteral("v1.2"), panel), "Label2");
    version->setFont(PixelFont({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")}, 13, true));

    auto* heading = new QHBoxLayout;
    heading->setSpacing(0);
    heading->addWidget(title);
    heading->addWidget(version, 0, Qt::AlignBottom);
    heading->addStretch(1);
    return heading;
}

QPlainTextEdit* TAboutForm::BuildMemo(QWidget* panel)
{
    auto* memo = Named(new QPlainTextEdit(panel), "Memo1");
    memo->setMinimumSize(kMemoSize);
    // It scrolls: the designed size is all it asks for, the panel's height is what it gets.
    memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

// The ownership notice and the home page's link, centred under the introduction.
QLayout* TAboutForm::BuildNotice(QWidget* panel, const TAboutBoxContent& content, TPlatform& platform)
{
    auto* ownership = Named(new QLabel(QString::fromStdString(content.Ownership), panel), "Label3");
    ownership->setMinimumSize(kOwnershipSize);
    ownership->setAlignment(Qt::AlignCenter);

    auto* home = Named(new TVURLLabel(panel), "VURLLabel2");
    home->setText(QString::fromStdString(content.HomeText));
    home->setFont(PixelFont(font().families(), 11, true, false, true));
    home->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // 13 pixels hold an 11-pixel font and its underline on Windows; fonts with a taller
    // line here would lose the underline, so the label grows downwards to keep it.
    const QFontMetrics metrics(home->font());
    const int underlined = metrics.ascent() + metrics.underlinePos() + metrics.lineWidth();
    home->setMinimumSize(kHomeSize.width(), std::max({kHomeSize.height(), metrics.height(), underlined}));
    // The designed navy, blue and red, where they read on the panel; on a dark one the
    // scheme's link colour, or what reads.
    const TColor back = FromQColor(panel->palette().color(QPalette::Window));
    const TColor link = FromQColor(panel->palette().color(QPalette::Link));
    home->SetNormalColor(LegibleTextColor({RGB(0, 0, 128), link}, back));
    home->SetMouseDownColor(LegibleTextColor({RGB(255, 0, 0), RGB(255, 110, 110)}, back));
    home->SetMouseEnterColor(LegibleTextColor({RGB(0, 0, 255), link}, back));
    home->SetURL(content.HomeUrl);
    home->SetPlatform(&platform);

    auto* notice = new QVBoxLayout;
    notice->setSpacing(1);
    notice->addWidget(ownership, 0, Qt::AlignHCenter);
    notice->addWidget(home, 0, Qt::AlignHCenter);
    return notice;
}

// Below the panel: the donation picture at the left, OK at the right.
QLayout* TAboutForm::BuildFooter(const TAboutBoxContent& content, TPlatform& platform)
{
    auto* donate = Named(new TVURLImage(this), "VURLImage1");
    donate->SetAutoSize(true);
    donate->SetPicture(QPixmap(QStringLiteral(":/about/donate.png")));
    donate->SetMouseEnterPicture(QPixmap(QStringLiteral(":/about/donate-hover.png")));
    donate->SetMouseDownPicture(QPixmap(QStringLiteral(":/about/donate-down.png")));
    donate->setToolTip(QStringLiteral("프로그램이 마음에 드셨다면 후원으로 Varnel을 응원해 주세요"));
    donate->SetURL(content.DonateUrl);
    donate->SetPlatform(&platform);
    donate->Loaded();
    donate->setFixedSize(donate->sizeHint());

    auto* ok =
        Named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("확인"), this), "btnOK");
    ok->setMinimumSize(kOkSize);
    ok->setDefault(true);
    // Tab reaches it after the links, as every button of a dialog; Enter presses it from
    // anywhere but a link.
    ok->setFocusPolicy(Qt::StrongFocus);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* footer = new QHBoxLayout;
    footer->addWidget(donate, 0, Qt::AlignTop);
    footer->addStretch(1);
    footer->addWidget(ok, 0, Qt::AlignBottom);
    return footer;
}

void TAboutForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!FCentred) {
        FCentred = true;
        CentreOnScreen(*this);
    }
}

void RunAboutForm(QWidget* owner, const TAboutBoxContent& content, TPlatform& platform, const TTranslateHook& translate)
{
    TAboutForm form(owner, content, platform, translate);
    form.exec();
}

}  // namespace varnel::gui
