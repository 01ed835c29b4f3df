#include "platform/qtplatform.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QUrl>

#include <cstdlib>

#include "app/programlinks.h"
#include "common/colormime.h"
#include "common/qtcolor.h"
#include "platform/portalhotkey.h"
#include "platform/portalscreenshot.h"
#include "platform/waylandsession.h"
#include "platform/x11desktop.h"
#include "platform/x11hotkey.h"
#include "tools/screenimage.h"

namespace varnel::gui {

namespace {

constexpr int kLocaleKorean = 1042;
constexpr int kLocaleEnglishUS = 1033;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

QString ApplicationCaption()
{
    return Q(std::string(kApplicationTitle));
}

// Windows system colour indexes the program may hold, mapped to the nearest palette role.
QPalette::ColorRole RoleOfSystemColor(int index)
{
    switch (index) {
    case 2: return QPalette::Highlight;        // active caption
    case 5: return QPalette::Base;             // window background
    case 8: return QPalette::Text;             // window text
    case 9: return QPalette::HighlightedText;  // caption text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 18: return QPalette::ButtonText;
    default: return QPalette::Window;  // button face and the rest
    }
}

}  // namespace

QString QtFileFilter(const std::string& filter)
{
    // The filter is a list of pairs split by '|': "Pictures|*.png;*.bmp|All|*.*" becomes "Pictures
    // (*.png *.bmp);;All (*.*)".
    const QStringList parts = Q(filter).split(QLatin1Char('|'));
    QStringList out;
    // The bound leaves out a last description that has no patterns after it; an empty filter
    // splits into one part and so gives no entry.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QString WithDefaultExtension(const QString& path, const std::string& defaultExt)
{
    // A suffix is whatever follows the last dot of the file name: with "txt" as the default,
    // "list" becomes "list.txt" but "list.v2" stays as it is.
    if (defaultExt.empty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + Q(defaultExt);
}

int LocaleIdFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang)
{
    // The first variable that is set and not empty decides, as for any POSIX program.
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (!value || !*value) continue;
        const std::string v(value);
        // The third character must end the language code: "ko" and "ko_KR.UTF-8" are Korean,
        // "kok_IN" is not. The size is tested first, so v[2] is read only when there is something
        // after "ko".
        const bool korean = v.rfind("ko", 0) == 0 && (v.size() == 2 || v[2] == '_' || v[2] == '.' || v[2] == '@');
        // Later variables are not looked at: LC_ALL=C with LANG=ko_KR gives 1033.
        return korean ? kLocaleKorean : kLocaleEnglishUS;
    }
    return kLocaleEnglishUS;
}

TQtPlatform::TQtPlatform() = default;

// Defined here, where TPortalHotKey is a complete type, as the smart pointer that owns it needs
// for the deletion.
TQtPlatform::~TQtPlatform() = default;

QWidget* TQtPlatform::DialogParent() const
{
    // An open modal window comes first, so that a nested dialog belongs to the one it was opened
    // over and not to the main window behind it.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return FMainWindow;
}

TMsgResult TQtPlatform::MessageBox(const std::string& text, TMsgIcon icon, TMsgButtons buttons)
{
    QMessageBox box(DialogParent());
    box.setWindowTitle(ApplicationCaption());
    box.setText(Q(text));
    switch (icon) {
    case TMsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case TMsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case TMsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case TMsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    }
    // Must name a button the box really has; it also decides the result for a closed box below.
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (buttons) {
    case TMsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case TMsgButtons::OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        escape = QMessageBox::Cancel;
        break;
    case TMsgButtons::YesNo:
    case TMsgButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        escape = QMessageBox::No;
        break;
    case TMsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        escape = QMessageBox::Cancel;
        break;
    }
    box.setEscapeButton(escape);
    switch (buttons) {
    case TMsgButtons::OK:
    case TMsgButtons::OKCancel: box.setDefaultButton(QMessageBox::Ok); break;
    case TMsgButtons::YesNoDefaultNo: box.setDefaultButton(QMessageBox::No); break;
    default: box.setDefaultButton(QMessageBox::Yes); break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return TMsgResult::OK;
    case QMessageBox::Yes: return TMsgResult::Yes;
    case QMessageBox::No: return TMsgResult::No;
    // Cancel has no case of its own: it comes here, and as boxes with a Cancel button have it as
    // escape too, the result is TMsgResult::Cancel.
    default:
        // A box closed by its title bar answers like its Escape button.
        switch (escape) {
        case QMessageBox::No: return TMsgResult::No;
        case QMessageBox::Ok: return TMsgResult::OK;
        default: return TMsgResult::Cancel;
        }
    }
}

void TQtPlatform::ShowError(const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, ApplicationCaption(), Q(text), QMessageBox::Ok, DialogParent());
    box.exec();
}

std::optional<std::string> TQtPlatform::OpenFileDialog(const TFileDialogOptions& options)
{
    QFileDialog dialog(DialogParent(), ApplicationCaption());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile makes the dialog refuse a name that does not exist, unlike AnyFile in
    // SaveFileDialog.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QtFileFilter(options.Filter));
    if (!options.DefaultExt.empty()) dialog.setDefaultSuffix(Q(options.DefaultExt));
    if (!options.FileName.empty()) dialog.selectFile(Q(options.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

std::optional<std::string> TQtPlatform::SaveFileDialog(const TFileDialogOptions& options)
{
    QFileDialog dialog(DialogParent(), ApplicationCaption());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);  // the descriptions name their patterns
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QtFileFilter(options.Filter));
    // The dialog appends the suffix itself before it asks about overwriting, so the
    // question names the file that will really be written.
    if (!options.DefaultExt.empty()) dialog.setDefaultSuffix(Q(options.DefaultExt));
    // Without a name from the caller, the path of the last accepted save is proposed again; a
    // cancelled dialog leaves FLastSaveName as it was.
    const QString proposed = options.FileName.empty() ? FLastSaveName : Q(options.FileName);
    if (!proposed.isEmpty()) dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // Leaves a path alone that already has a suffix, such as one the dialog has just completed.
    const QString chosen = WithDefaultExtension(dialog.selectedFiles().constFirst(), options.DefaultExt);
    FLastSaveName = chosen;
    return chosen.toStdString();
}

std::optional<TColor> TQtPlatform::ColorDialog(TColor initial)
{
    QColorDialog dialog(ToQColor(ColorToRGB(*this, initial)), DialogParent());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(ApplicationCaption());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FromQColor(dialog.selectedColor());
}

std::optional<std::string> TQtPlatform::InputQuery(const std::string& title, const std::string& prompt,
                                                   const std::string& value)
{
    // Tells a cancelled dialog from an accepted empty text, since getText returns an empty string
    // for both.
    bool ok = false;
    const QString text = QInputDialog::getText(DialogParent(), Q(title), Q(prompt), QLineEdit::Normal, Q(value), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

void TQtPlatform::SetClipboardText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(Q(text));
}

void TQtPlatform::SetClipboardColor(const std::string& text, TColor color)
{
    // One object carries both formats, so the receiver can choose; setting them one after the
    // other would replace the first. The clipboard takes ownership, hence no delete.
    auto* data = new QMimeData;
    data->setText(Q(text));
    data->setColorData(ToQColor(color));
    QGuiApplication::clipboard()->setMimeData(data);
}

TColorTransfer TQtPlatform::ClipboardColors()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The clipboard may have no data object to give; the result is then a default TColorTransfer.
    return data ? ReadColorTransfer(*data) : TColorTransfer{};
}

bool TQtPlatform::OpenDocument(const std::string& urlOrPath)
{
    const QString target = Q(urlOrPath);
    // A file:// URL made by the program is taken as it is written: strict, so its
    // percent-encoded path is never guessed at.
    const QUrl url = target.startsWith(QStringLiteral("file://"))
                         ? QUrl(target, QUrl::StrictMode)
                         : QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void TQtPlatform::SetBusyCursor(bool busy)
{
    // Nested guards are common (a command that reads a file); only the outermost one
    // sets and restores the cursor.
    if (busy) {
        // With two nested guards, depth 0 to 1 sets the cursor, 1 to 2 and 2 to 1 change nothing,
        // and 1 to 0 restores it. A surplus false at depth 0 is ignored, so the count stays at
        // zero or above.
        if (FBusyDepth++ == 0) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (FBusyDepth > 0 && --FBusyDepth == 0) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void TQtPlatform::SetStatusText(const std::string& text)
{
    // The sink, when set, takes the text in place of the status bar; with neither sink nor main
    // window the text is dropped.
    if (FStatusSink)
        FStatusSink(Q(text));
    else if (FMainWindow)
        FMainWindow->statusBar()->showMessage(Q(text));
}

// Event handlers run inside this call, so a caller may find its state changed, or be entered
// again, before it returns.
void TQtPlatform::ProcessMessages()
{
    // Always served: callers rely on it, e.g. to take a hidden window off the screen before
    // a snapshot. The file reader calls it once per thousand colours, and the progress panel
    // limits its own repaints, so serving every call costs little.
    QCoreApplication::processEvents();
}

TColor TQtPlatform::SystemColor(TColor systemColor)
{
    // The low byte is the index: a value ending in hex 05 gives 5 and so the Base role. Naming the
    // Active group keeps the result independent of which window has the focus.
    const QColor c = QGuiApplication::palette().color(QPalette::Active, RoleOfSystemColor(systemColor & 0xFF));
    return FromQColor(c);
}

std::optional<int> TQtPlatform::SystemLocaleId()
{
    return LocaleIdFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string TQtPlatform::ProgramFolder()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

std::optional<TScreenImage> TQtPlatform::GrabScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    // On X11 every monitor is a part of one root window: grabbing the virtual desktop's
    // rectangle, given relative to this screen, pictures them all at once.
    const QRect desktop = DesktopLayout().Desktop;
    // grabWindow counts from this screen's corner: with the desktop starting at x = 0 and the
    // primary screen at x = 1920, from.x() is -1920.
    const QPoint from = desktop.topLeft() - screen->geometry().topLeft();
    TScreenImage out =
        ScreenImageOf(screen->grabWindow(0, from.x(), from.y(), desktop.width(), desktop.height()).toImage());
    if (out.Pixels.empty()) return std::nullopt;
    return out;
}

TPoint TQtPlatform::CursorPos()
{
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void TQtPlatform::SetCursorPos(TPoint p)
{
    const QPoint to(p.X, p.Y);
    const bool onQtScreen = QGuiApplication::screenAt(to) != nullptr;
    // A point outside the screens Qt knows is first tried as an X11 warp; setPos remains the
    // fallback when that returns false.
    if (!onQtScreen && WarpX11Pointer(to)) return;
    QCursor::setPos(to);
}

THotKeyStatus TQtPlatform::RegisterHotKey(int shortCut, std::function<void()> pressed)
{
    // Wayland lets no client watch the keyboard; there the desktop portal binds the key.
    if (IsWaylandSession()) {
        if (!FPortalHotKey && shortCut != 0) FPortalHotKey = std::make_unique<TPortalHotKey>();
        if (FPortalHotKey) return FPortalHotKey->Register(shortCut, std::move(pressed));
        return THotKeyStatus::Cleared;
    }
    if (!FX11HotKey && shortCut != 0) FX11HotKey = TX11HotKey::Create();
    if (FX11HotKey) return FX11HotKey->Register(shortCut, std::move(pressed));
    return shortCut == 0 ? THotKeyStatus::Cleared : THotKeyStatus::Unsupported;
}

bool TQtPlatform::CanQuickPick()
{
    // Only a Wayland client lacks a way to read the screen itself; elsewhere the lens does more.
    if (!IsWaylandSession()) return false;
    if (!FQuickPickOffered) FQuickPickOffered = TPortalScreenshot().OffersPickColor();
    return *FQuickPickOffered;
}

TQuickPick TQtPlatform::QuickPickColor()
{
    // Waits, serving events, until the user has picked or the time is up. A cancelled pick comes
    // back with Failure set to Cancelled and no colour.
    const TPortalScreenshot::TPick pick = TPortalScreenshot().PickColor();
    TQuickPick quick;
    quick.Failure = pick.Failure;
    quick.Detail = pick.Detail.toStdString();
    if (pick.Color) quick.Color = FromQColor(*pick.Color);
    return quick;
}

void TQtPlatform::Sleep(int milliseconds)
{
    // A negative number cast to unsigned would become an enormous wait, so it counts as 0. The
    // thread sleeps without serving events.
    QThread::msleep(static_cast<unsigned long>(milliseconds > 0 ? milliseconds : 0));
}

}  // namespace varnel::gui
