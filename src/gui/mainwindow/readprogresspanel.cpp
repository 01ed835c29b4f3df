#include "mainwindow/readprogresspanel.h"

#include <QLabel>
#include <QProgressBar>

namespace varnel::gui {

namespace {

constexpr qint64 kColorUpdateMs = 25;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

QProgressBar* MakeBar(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setTextVisible(false);
    bar->setRange(0, 0);
    bar->setGeometry(geometry);
    return bar;
}

}  // namespace

TReadProgressPanel::TReadProgressPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFixedSize(kWidth, kHeight);

    auto* strip = new QWidget(this);
    strip->setGeometry(1, 1, 183, 24);
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Active, QPalette::HighlightedText));
    strip->setPalette(pal);
    FTitle = MakeLabel(strip, "lblReadFile", QStringLiteral("파일을 읽고 있습니다."), QRect(0, 0, 183, 24));

    FBar1 = MakeBar(this, "ProgressBar1", QRect(8, 40, 169, 17));
    FLabel1 = MakeLabel(this, "Label1", QStringLiteral("0 / 0"), QRect(18, 60, 150, 12));
    FBar2 = MakeBar(this, "ProgressBar2", QRect(8, 80, 169, 17));
    FLabel2 = MakeLabel(this, "Label2", QStringLiteral("0 / 0"), QRect(18, 101, 150, 12));
    hide();
}

void TReadProgressPanel::Reset()
{
    FBar1->setRange(0, 0);
    FBar2->setRange(0, 0);
    FLabel1->setText(QStringLiteral("0 / 0"));
    FLabel2->setText(QStringLiteral("0 / 0"));
    FLastColorUpdate.invalidate();
}

void TReadProgressPanel::SetPageProgress(int position, int maximum, const QString& text)
{
    FBar1->setRange(0, maximum);
    FBar1->setValue(position);
    FLabel1->setText(text);
    FLabel1->repaint();
    FLastColorUpdate.invalidate();
}

void TReadProgressPanel::SetColorProgress(int position, int maximum, const QString& text)
{
    const bool edge = position <= 1 || position >= maximum;
    if (!edge && FLastColorUpdate.isValid() && FLastColorUpdate.elapsed() < kColorUpdateMs) return;
    FLastColorUpdate.start();
    FBar2->setRange(0, maximum);
    FBar2->setValue(position);
    FLabel2->setText(text);
    // The bar repaints itself at once; the label must keep up with it.
    FLabel2->repaint();
}

}  // namespace varnel::gui
