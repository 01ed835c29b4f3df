#include "about/aboutform.h"

#include <algorithm>

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <qdrawutil.h>

#include "controls/dialogfont.h"
#include "common/qtcolor.h"
#include "controls/vimage.h"
#include "controls/vurlimage.h"
#include "controls/vurllabel.h"

// Resources of a static library are registered by hand, from the global namespace.
static void InitAboutResources() { Q_INIT_RESOURCE(about); }

namespace varnel::gui {

namespace {

constexpr int kClientWidth = 536;
constexpr int kClientHeight = 267;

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

template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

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
    setFixedSize(kClientWidth, kClientHeight);

    auto* panel = Named(new TBevelPanel(this), "Panel1");
    panel->setGeometry(4, 4, 525, 226);

    auto* artwork = Named(new TVImage(panel), "Image1");
    artwork->setGeometry(12, 12, 100, 200);
    artwork->SetStretch(true);
    artwork->SetPicture(QPixmap(QStringLiteral(":/about/artwork.png")));

    auto* title = Named(new QLabel(QStringLiteral("Varnel Palette"), panel), "Label1");
    title->setGeometry(121, 6, 220, 51);
    title->setFont(PixelFont({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")},
                             27, true, true));
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    title->setPalette(titlePalette);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* version = Named(new QLabel(QStringLiteral("v1.2"), panel), "Label2");
    version->setFont(PixelFont({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")}, 13, true));
    version->move(340, 24);
    version->adjustSize();

    auto* memo = Named(new QPlainTextEdit(panel), "Memo1");
    memo->setGeometry(118, 44, 399, 138);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* ownership = Named(new QLabel(QString::fromStdString(content.Ownership), panel), "Label3");
    ownership->setGeometry(204, 184, 227, 16);
    ownership->setAlignment(Qt::AlignCenter);

    auto* home = Named(new TVURLLabel(panel), "VURLLabel2");
    home->setGeometry(249, 201, 137, 13);
    home->setText(QString::fromStdString(content.HomeText));
    home->setFont(PixelFont(font().families(), 11, true, false, true));
    // 13 pixels hold an 11-pixel font and its underline on Windows; fonts with a taller
    // line here would lose the underline, so the label grows downwards to keep it.
    home->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QFontMetrics metrics(home->font());
    const int underlined = metrics.ascent() + metrics.underlinePos() + metrics.lineWidth();
    home->resize(home->width(), std::max({home->height(), metrics.height(), underlined}));
    home->SetNormalColor(RGB(0, 0, 128));
    home->SetMouseDownColor(RGB(255, 0, 0));
    home->SetMouseEnterColor(RGB(0, 0, 255));
    home->SetURL(content.HomeUrl);
    home->SetPlatform(&platform);

    auto* donate = Named(new TVURLImage(this), "VURLImage1");
    donate->SetAutoSize(true);
    donate->move(4, 232);
    donate->SetPicture(QPixmap(QStringLiteral(":/about/donate.png")));
    donate->SetMouseEnterPicture(QPixmap(QStringLiteral(":/about/donate-hover.png")));
    donate->SetMouseDownPicture(QPixmap(QStringLiteral(":/about/donate-down.png")));
    donate->setToolTip(QStringLiteral("프로그램이 마음에 드셨다면 후원으로 Varnel을 응원해 주세요"));
    donate->SetURL(content.DonateUrl);
    donate->SetPlatform(&platform);
    donate->Loaded();

    auto* ok = Named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("확인"), this),
                     "btnOK");
    ok->setGeometry(457, 237, 72, 26);
    ok->setDefault(true);
    ok->setFocusPolicy(Qt::ClickFocus);  // not reached by Tab: the links are
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The place where the window takes the texts of the chosen language; the introduction
    // is the program's own text in that language and comes after.
    if (translate) translate(*this);
    memo->setPlainText(QString::fromStdString(content.Introduction));
}

void TAboutForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!FCentred) {
        FCentred = true;
        CentreOnScreen(*this);
    }
}

void RunAboutForm(QWidget* owner, const TAboutBoxContent& content, TPlatform& platform,
                  const TTranslateHook& translate)
{
    TAboutForm form(owner, content, platform, translate);
    form.exec();
}

}  // namespace varnel::gui
