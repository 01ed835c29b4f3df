#include "imagepalette/imagepaletteform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "controls/dialogfont.h"
#include "controls/named.h"
#include "imagepalette/imagepaletteview.h"
#include "language/accessibletexts.h"

namespace varnel::gui {

namespace {

// The methods in the order the method list shows them.
constexpr TPaletteMethod kMethods[] = {TPaletteMethod::KMeans, TPaletteMethod::MedianCut, TPaletteMethod::Frequent};
constexpr int kRequestDelayMs = 120;  // choices settle (a held spin arrow) before work starts
// The job sends no progress signal; the window asks for it, 25 times a second.
constexpr int kProgressPollMs = 40;

QIcon SwatchIcon(QRgb rgb)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(QColor::fromRgb(rgb));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0, 0, 0, 120));
    // A one-pixel outline covers one pixel more than the given width and height, so 23 reaches the
    // last column and row of the 24-pixel swatch.
    painter.drawRect(0, 0, 23, 23);
    return QIcon(pixmap);
}

// The mask drops the alpha byte and the padding keeps leading zeros: 0xFF000A0F gives "#000A0F".
QString HexText(QRgb rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Converts channel by channel because the two types order them differently: a TColor has red in
// its low byte, a QRgb has blue there. State does the reverse for picked colours.
QRgb RgbOf(TColor c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// What a screen reader says of the controls that show no caption of their own; the same
// texts as the Korean language file's accessible section.
constexpr TAccessibleText kAccessibleTexts[] = {
    {"ImageView", "이미지", "색상 찍기 중에는 화살표로 1픽셀씩 옮기고 스페이스로 찍으며 Esc로 끝냅니다"},
    {"lvSwatches", "찾은 색상", ""},
};

}  // namespace

// The signals are connected after the controls have their starting values, so building the dialog
// requests no palette.
TImagePaletteForm::TImagePaletteForm(QWidget* owner, const TTranslateHook& translate)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("ImagePaletteForm"));
    setWindowTitle(QStringLiteral("이미지에서 팔레트 만들기"));
    setFont(DialogFont());

    FView = Named(new TImagePaletteView(this), "ImageView");
    FChoose = Named(new QPushButton(QStringLiteral("이미지 선택..."), this), "btnChooseImage");
    FFileLabel = Named(new QLabel(this), "lblFile");
    FFileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* countLabel = Named(new QLabel(QStringLiteral("색상 수(&N)"), this), "lblCount");
    FCount = Named(new QSpinBox(this), "edtCount");
    FCount->setRange(kMinPaletteColors, kMaxPaletteColors);
    FCount->setValue(kDefaultPaletteColors);
    countLabel->setBuddy(FCount);
    auto* methodLabel = Named(new QLabel(QStringLiteral("방법(&M)"), this), "lblMethod");
    FMethod = Named(new QComboBox(this), "cbMethod");
    // The items must stand in the order of kMethods, since Request and SetState translate between
    // the two by index.
    FMethod->addItems({QStringLiteral("k-평균 (OKLab)"), QStringLiteral("메디안 컷 (OKLab)"),
                       QStringLiteral("가장 많은 색 (픽셀 아트, 화면)")});
    methodLabel->setBuddy(FMethod);
    FIgnoreWhite = Named(new QCheckBox(QStringLiteral("흰색에 가까운 색 무시(&W)"), this), "chkIgnoreWhite");
    FIgnoreBlack = Named(new QCheckBox(QStringLiteral("검은색에 가까운 색 무시(&B)"), this), "chkIgnoreBlack");
    FIgnoreTransparent = Named(new QCheckBox(QStringLiteral("투명한 픽셀 무시(&T)"), this), "chkIgnoreTransparent");
    FIgnoreTransparent->setChecked(true);

    FSwatches = Named(new QListWidget(this), "lvSwatches");
    FSwatches->setIconSize(QSize(24, 24));
    FSwatches->setMinimumWidth(190);
    FPick = Named(new QPushButton(QStringLiteral("색상 찍기(&P)"), this), "btnPick");
    FPick->setCheckable(true);
    FPick->setToolTip(
        QStringLiteral("돋보기로 이미지의 색상 찍기: 클릭이나 Space로 추가, 화살표로 이동, Esc로 끝내기"));
    FProgress = Named(new QProgressBar(this), "ProgressBar1");
    FProgress->setRange(0, 1000);
    FProgress->setTextVisible(false);
    FStop = Named(new QPushButton(QStringLiteral("중지(&S)"), this), "btnStop");
    FStop->setEnabled(false);
    FStatus = Named(new QLabel(this), "lblStatus");
    FStatus->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    FOK = Named(buttons->addButton(QStringLiteral("확인"), QDialogButtonBox::AcceptRole), "btnOK");
    auto* cancel = Named(buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole), "btnCancel");
    // OK stays off until there is at least one colour to take.
    FOK->setEnabled(false);
    FOK->setDefault(true);

    auto* choices = new QGridLayout;
    choices->addWidget(countLabel, 0, 0);
    choices->addWidget(FCount, 0, 1);
    choices->addWidget(methodLabel, 1, 0);
    choices->addWidget(FMethod, 1, 1);
    choices->addWidget(FIgnoreWhite, 2, 0, 1, 2);
    choices->addWidget(FIgnoreBlack, 3, 0, 1, 2);
    choices->addWidget(FIgnoreTransparent, 4, 0, 1, 2);

    auto* side = new QVBoxLayout;
    side->addWidget(FChoose);
    side->addLayout(choices);
    side->addWidget(FSwatches, 1);
    side->addWidget(FPick);

    auto* work = new QHBoxLayout;
    work->addWidget(FProgress, 1);
    work->addWidget(FStop);

    auto* left = new QVBoxLayout;
    left->addWidget(FView, 1);
    left->addWidget(FFileLabel);
    left->addLayout(work);
    left->addWidget(FStatus);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(side);
    auto* all = new QVBoxLayout(this);
    all->addLayout(body, 1);
    all->addWidget(buttons);
    resize(820, 560);

    // Each change starts the wait anew, so a burst ends in one job: changes at 0, 50 and 100 ms
    // start work at about 220 ms.
    FRequestTimer.setSingleShot(true);
    FRequestTimer.setInterval(kRequestDelayMs);
    FProgressTimer.setInterval(kProgressPollMs);
    connect(&FRequestTimer, &QTimer::timeout, this, &TImagePaletteForm::StartPalette);
    connect(&FProgressTimer, &QTimer::timeout, this, &TImagePaletteForm::ShowProgress);
    connect(&FJob, &TImagePaletteJob::Finished, this, &TImagePaletteForm::ShowResult);
    connect(FCount, &QSpinBox::valueChanged, this, &TImagePaletteForm::RequestChanged);
    connect(FMethod, &QComboBox::currentIndexChanged, this, &TImagePaletteForm::RequestChanged);
    for (QCheckBox* box : {FIgnoreWhite, FIgnoreBlack, FIgnoreTransparent})
        connect(box, &QCheckBox::toggled, this, &TImagePaletteForm::RequestChanged);
    connect(FChoose, &QPushButton::clicked, this, &TImagePaletteForm::ChoosePicture);
    connect(FStop, &QPushButton::clicked, this, &TImagePaletteForm::Stop);
    connect(FSwatches, &QListWidget::currentRowChanged, this, &TImagePaletteForm::SwatchChosen);
    connect(FPick, &QPushButton::toggled, FView, &TImagePaletteView::SetPicking);
    // Unchecking the button runs SetPicking(false) through its toggled signal, so button and view
    // agree whichever of them ends the picking.
    connect(FView, &TImagePaletteView::PickingEnded, this, [this] { FPick->setChecked(false); });
    connect(FView, &TImagePaletteView::Picked, this, &TImagePaletteForm::AddPicked);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cancel, &QPushButton::clicked, this, [this] { FJob.Cancel(); });

    SetAccessibleTexts(*this, kAccessibleTexts);
    // Comes last, when every control exists and has its built-in text, so that a translation can
    // replace it.
    if (translate) translate(*this);
}

void TImagePaletteForm::SetState(const TImagePaletteDialogState& state)
{
    // Without the blockers each control set here would call RequestChanged and schedule work for
    // half-set choices.
    const QSignalBlocker count(FCount), method(FMethod), white(FIgnoreWhite), black(FIgnoreBlack),
        transparent(FIgnoreTransparent);
    FCount->setValue(std::clamp(state.Request.Count, kMinPaletteColors, kMaxPaletteColors));
    // A method that is not in kMethods leaves the selection as it is.
    for (int i = 0; i < static_cast<int>(std::size(kMethods)); ++i)
        if (kMethods[i] == state.Request.Method) FMethod->setCurrentIndex(i);
    FIgnoreWhite->setChecked(state.Request.Filter.IgnoreNearWhite);
    FIgnoreBlack->setChecked(state.Request.Filter.IgnoreNearBlack);
    FIgnoreTransparent->setChecked(state.Request.Filter.IgnoreTransparent);
    // Must follow the choices, because ReadPicture hands the current Request to the job.
    if (!state.FileName.empty()) ReadPicture(QString::fromStdString(state.FileName));
}

TImagePaletteDialogState TImagePaletteForm::State() const
{
    TImagePaletteDialogState state;
    state.FileName = FFileName.toStdString();
    // A picture without a file name can only have come through UsePicture.
    state.FromClipboard = FFileName.isEmpty() && !FPicture.Image.isNull();
    state.PictureName = FPictureName.toStdString();
    state.Request = Request();
    state.Palette = FPalette;
    // A picked colour that the palette already holds is left out, so its real share stands; the
    // others are appended with share 0, as they were not measured.
    for (QRgb rgb : FPicked) {
        const TColor c = RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
        const bool known = std::any_of(state.Palette.Colors.begin(), state.Palette.Colors.end(),
                                       [c](const TPaletteShare& s) { return s.Color == c; });
        if (!known) state.Palette.Colors.push_back({c, 0});
    }
    state.PageName = FPictureName.toStdString();
    return state;
}

TPaletteRequest TImagePaletteForm::Request() const
{
    TPaletteRequest request;
    request.Count = FCount->value();
    // A combo box without a selection reports index -1, which the clamp turns into the first
    // method.
    request.Method = kMethods[std::clamp(FMethod->currentIndex(), 0, static_cast<int>(std::size(kMethods)) - 1)];
    // The values go in by position, so their order must match the filter's fields.
    request.Filter = {FIgnoreWhite->isChecked(), FIgnoreBlack->isChecked(), FIgnoreTransparent->isChecked()};
    return request;
}

bool TImagePaletteForm::ChoosePicture()
{
    const QString filter = QStringLiteral("Images (%1)").arg(ReadableImagePatterns());
    const QString path = QFileDialog::getOpenFileName(this, windowTitle(), QFileInfo(FFileName).path(), filter);
    if (path.isEmpty()) return false;
    ReadPicture(path);
    return true;
}

// Drops all that belonged to the previous picture. The lists are emptied before ShowSwatches,
// which draws from them. A noted restart is dropped too, since the next job takes the current
// choices anyway.
void TImagePaletteForm::ForgetPalette()
{
    FStatus->clear();
    FPicked.clear();
    FPalette = {};
    FMarks.clear();
    ShowSwatches();
    FOK->setEnabled(false);
    FRestart = false;
}

void TImagePaletteForm::ReadPicture(const QString& path)
{
    FFileName = path;
    FPictureName = QFileInfo(path).fileName();
    FFileLabel->setText(FPictureName);
    ForgetPalette();
    // From here until the result arrives, RequestChanged only notes changes, and ShowResult takes
    // the picture from the result.
    FReading = true;
    // The picture and preview are left empty because the job makes both from the file.
    FJob.Start(path, {}, {}, Request());
    FStop->setEnabled(false);   // a file being decoded cannot be stopped halfway
    FProgress->setRange(0, 0);  // busy: decoding has no measure
    FProgressTimer.start();
}

void TImagePaletteForm::UsePicture(const QImage& image, const QString& name)
{
    FJob.Cancel();
    FFileName.clear();
    FPictureName = name;
    ForgetPalette();
    // The picture is set right here, so the next result must be taken as a palette only and not
    // replace it.
    FReading = false;
    FPicture = PaletteImageFrom(image);
    FPreview = FPicture.Image.isNull() ? QImage() : PreviewOf(FPicture.Image);
    FView->SetPicture(FPicture.Image, FPreview);
    // OK is already off after ForgetPalette; the error text is all that is left to show.
    if (FPicture.Image.isNull()) {
        FFileLabel->setText(name);
        FStatus->setText(FPicture.Error);
        return;
    }
    ShowPictureLabel();
    // Starts without the settling delay, as no further changes are expected from a pasted picture.
    StartPalette();
}

// The size shown is FileSize, not that of Image, so the label does not depend on the size of the
// image worked on.
void TImagePaletteForm::ShowPictureLabel()
{
    FFileLabel->setText(
        QStringLiteral("%1  %2 × %3").arg(FPictureName).arg(FPicture.FileSize.width()).arg(FPicture.FileSize.height()));
}

void TImagePaletteForm::RequestChanged()
{
    // A job started now would cancel the read and lose the picture. ShowResult starts the new
    // palette once the file is in.
    if (FReading) {
        FRestart = true;
        return;
    }
    FRequestTimer.start();
}

void TImagePaletteForm::StartPalette()
{
    // The choices can be changed before there is a picture, so the timer may fire with nothing to
    // work on.
    if (FPicture.Image.isNull()) return;
    // The empty path tells the job to use the given picture instead of reading a file.
    FJob.Start(QString(), FPicture, FPreview, Request());
    FStop->setEnabled(true);
    // Keeps the old palette from being accepted under the new choices.
    FOK->setEnabled(false);
    FProgress->setRange(0, 1000);
    FProgressTimer.start();
}

void TImagePaletteForm::ShowProgress()
{
    if (!FJob.Running()) return;
    const double done = FJob.Progress();
    // The value is negative while a file is being read, and the bar then stays in its busy state.
    // The first real fraction gives it a range again: 0.375 shows as 375 of 1000.
    if (done >= 0) {
        FProgress->setRange(0, 1000);
        FProgress->setValue(static_cast<int>(done * 1000));
    }
}

// A job that sees its stop flag ends without Finished, so the controls are reset here and not in
// ShowResult.
void TImagePaletteForm::Stop()
{
    FJob.Cancel();
    FProgressTimer.stop();
    FProgress->setRange(0, 1000);
    FProgress->setValue(0);
    FStop->setEnabled(false);
    // What was shown before stays, and may still be taken.
    FOK->setEnabled(!FPalette.Colors.empty() || !FPicked.empty());
}

// Takes both kinds of result: after a read, the picture is stored and shown first, and the palette
// part below then runs as for any other job.
void TImagePaletteForm::ShowResult(const TImagePaletteResult& result)
{
    FProgressTimer.stop();
    FProgress->setRange(0, 1000);
    FProgress->setValue(0);
    FStop->setEnabled(false);
    if (FReading) {
        FReading = false;
        FPicture = result.Picture;
        FPreview = result.Preview;
        FView->SetPicture(FPicture.Image, FPreview);
        // An unreadable picture has no palette; the job's error text is shown instead.
        if (FPicture.Image.isNull()) {
            FStatus->setText(FPicture.Error);
            FOK->setEnabled(false);
            emit ResultShown();
            return;
        }
        ShowPictureLabel();
    }
    // FPicked is left alone, so colours picked by hand survive a change of count, method or
    // filter.
    FPalette = result.Palette;
    FMarks = result.Marks;
    ShowSwatches();
    FOK->setEnabled(!FPalette.Colors.empty() || !FPicked.empty());
    emit ResultShown();
    // The palette just shown was made with the choices from when the read began, so it is made
    // again with the present ones.
    if (FRestart) {
        FRestart = false;
        StartPalette();
    }
}

void TImagePaletteForm::ShowSwatches()
{
    // Clearing and filling the list changes its current row, which would call SwatchChosen while
    // the list is half built.
    const QSignalBlocker blocker(FSwatches);
    FSwatches->clear();
    // Palette colours come first so that a row number is also the colour's index in FPalette and
    // in FMarks. A share of 0.1234 reads "12.3 %".
    for (const TPaletteShare& color : FPalette.Colors) {
        const QRgb rgb = RgbOf(color.Color);
        auto* item = new QListWidgetItem(
            SwatchIcon(rgb), QStringLiteral("%1   %2 %").arg(HexText(rgb)).arg(color.Share * 100, 0, 'f', 1));
        item->setToolTip(item->text());
        FSwatches->addItem(item);
    }
    for (QRgb rgb : FPicked)
        FSwatches->addItem(new QListWidgetItem(SwatchIcon(rgb), HexText(rgb) + QStringLiteral("   +")));
    // The list makes its first row current by itself; then choosing that row would say nothing.
    FSwatches->setCurrentRow(-1);
    // The list's signals are blocked, so the view must be told here that no colour is chosen.
    FView->SetMarks(FMarks, -1);
}

// With 8 palette colours, rows 0 to 7 pass through as mark indexes; row 8, the first picked
// colour, gives -1, as does a cleared selection.
void TImagePaletteForm::SwatchChosen(int row)
{
    // Picked colours were not in the palette the marks were made for.
    FView->SetMarks(FMarks, row >= 0 && row < static_cast<int>(FPalette.Colors.size()) ? row : -1);
}

void TImagePaletteForm::AddPicked(QRgb color)
{
    // Without its alpha byte a colour compares equal however opaque its pixel was, so the same
    // colour is added once.
    color &= 0xFFFFFF;
    if (std::find(FPicked.begin(), FPicked.end(), color) != FPicked.end()) return;
    FPicked.push_back(color);
    // Appending instead of refilling through ShowSwatches keeps the palette rows and the chosen
    // one in place.
    FSwatches->addItem(new QListWidgetItem(SwatchIcon(color), HexText(color) + QStringLiteral("   +")));
    // While a job runs OK stays off; ShowResult or Stop turns it on later, and both count picked
    // colours too.
    FOK->setEnabled(!FJob.Running());
}

// `state` is written only after OK, so a cancelled dialog leaves the caller's values untouched.
bool RunImagePaletteForm(QWidget* owner, TImagePaletteDialogState& state, const TTranslateHook& translate)
{
    TImagePaletteForm form(owner, translate);
    form.SetState(state);
    if (state.FromClipboard)
        form.UsePicture(QGuiApplication::clipboard()->image(), QString::fromStdString(state.PictureName));
    else if (state.FileName.empty() && !form.ChoosePicture())
        return false;
    if (form.exec() != QDialog::Accepted) return false;
    state = form.State();
    return true;
}

}  // namespace varnel::gui
