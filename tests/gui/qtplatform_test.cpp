// The Qt platform: what it shows and answers for boxes, dialogs, the locale, the clipboard
// and the busy cursor, and the conversions the windows rely on.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/commands.h"
#include "common/colormime.h"
#include "common/qtcolor.h"
#include "images/commandimages.h"
#include "platform/programfolders.h"
#include "platform/qtplatform.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

// Runs `act` on the modal dialog once it is up; the call that shows it then returns.
// Each poll schedules the next with its own copy of `act`, so nothing refers to itself and
// nothing outlives the dialog.
void PollForModal(std::function<void(QWidget&)> act)
{
    // Until the dialog shows there is no active modal widget, so the check is repeated every 10
    // ms. The timers fire only while an event loop runs, which here is the loop inside the
    // blocking dialog call, so `act` runs nested within that call.
    if (QWidget* modal = QApplication::activeModalWidget())
        act(*modal);
    else
        QTimer::singleShot(10, [act] { PollForModal(act); });
}

// Call this before the blocking call, which would otherwise never return. `act` runs while that
// call is still on the stack, so it may capture the test's locals by reference. It must also bring
// about the dialog's closing.
void WhenModal(std::function<void(QWidget&)> act)
{
    QTimer::singleShot(0, [act] { PollForModal(act); });
}

}  // namespace

// QVariant needs these enums as metatypes before QTest::addColumn and QFETCH can carry them. The
// macro has to stand at global scope, hence the fully qualified names.
Q_DECLARE_METATYPE(varnel::TMsgButtons)
Q_DECLARE_METATYPE(varnel::TMsgResult)

class TQtPlatformTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest takes each private slot as a test. One whose name ends in _data is not run as a test
    // itself but fills the table of rows for the slot named without the suffix.
    void FileFilters_data();
    void FileFilters();
    void DefaultExtension_data();
    void DefaultExtension();
    void LocaleFromEnvironment_data();
    void LocaleFromEnvironment();
    void Shortcuts_data();
    void Shortcuts();
    void ColorMime_data();
    void ColorMime();
    void MessageBoxButtons_data();
    void MessageBoxButtons();
    void SaveDialogAppendsTheExtension();
    void ColorDialogStartsOnTheColour();
    void BusyCursorNests();
    void ClipboardAndSystemColour();
    void FileUrlReachesTheDesktopAsTheSamePath();
};

void TQtPlatformTest::FileFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    // clang-format off
    QTest::newRow("one") << "Varnel Palette XML File (.xml)|*.xml" << "Varnel Palette XML File (.xml) (*.xml)";
    // Descriptions and patterns alternate between the bars. Each pair becomes "description
    // (pattern)" and the pairs are joined with Qt's ";;".
    QTest::newRow("two") << "Swatch|*.aco|All|*.*" << "Swatch (*.aco);;All (*.*)";
    // Qt separates the patterns of one filter with blanks, so the semicolon has to be turned into
    // one.
    QTest::newRow("patterns") << "Tables|*.act;*.ACT" << "Tables (*.act *.ACT)";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TQtPlatformTest::FileFilters()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(QtFileFilter(filter.toStdString()), qt);
}

void TQtPlatformTest::DefaultExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("result");
    // clang-format off
    QTest::newRow("missing") << "/tmp/colours" << "xml" << "/tmp/colours.xml";
    QTest::newRow("present") << "/tmp/colours.xml" << "xml" << "/tmp/colours.xml";
    // Any extension already there is kept, so the default neither replaces .txt nor is added after
    // it.
    QTest::newRow("other") << "/tmp/colours.txt" << "xml" << "/tmp/colours.txt";
    // The dot in "v1.2" belongs to a folder. Only the last part of the path decides whether an
    // extension is missing.
    QTest::newRow("dotted folder") << "/tmp/v1.2/colours" << "xml" << "/tmp/v1.2/colours.xml";
    QTest::newRow("no default") << "/tmp/colours" << "" << "/tmp/colours";
    // clang-format on
}

void TQtPlatformTest::DefaultExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, ext);
    QFETCH(QString, result);
    QCOMPARE(WithDefaultExtension(path, ext.toStdString()), result);
}

void TQtPlatformTest::LocaleFromEnvironment_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    // The rows expect 1042 when the deciding variable names Korean and 1033 for everything else,
    // including no variable at all.
    QTest::addColumn<int>("id");
    // An empty string stands for an unset variable.
    // clang-format off
    QTest::newRow("LANG Korean") << "" << "" << "ko_KR.UTF-8" << 1042;
    QTest::newRow("LC_ALL wins") << "en_US.UTF-8" << "" << "ko_KR.UTF-8" << 1033;
    // The first variable that is set decides, in the order LC_ALL, LC_MESSAGES, LANG: here "ko" is
    // taken and en_US is not looked at.
    QTest::newRow("LC_MESSAGES before LANG") << "" << "ko" << "en_US.UTF-8" << 1042;
    QTest::newRow("bare ko") << "ko" << "" << "" << 1042;
    QTest::newRow("modifier") << "ko_KR@hangul" << "" << "" << 1042;
    // The whole language code has to match. Comparing just the first two letters would take "kok"
    // for "ko".
    QTest::newRow("Konkani is not Korean") << "kok_IN" << "" << "" << 1033;
    QTest::newRow("C") << "" << "" << "C.UTF-8" << 1033;
    QTest::newRow("nothing set") << "" << "" << "" << 1033;
    // clang-format on
}

void TQtPlatformTest::LocaleFromEnvironment()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(int, id);
    // These named arrays own the bytes that constData() points to, so they have to live until the
    // call below returns.
    const QByteArray a = lcAll.toUtf8(), m = lcMessages.toUtf8(), l = lang.toUtf8();
    QCOMPARE(LocaleIdFromEnvironment(a.isEmpty() ? nullptr : a.constData(), m.isEmpty() ? nullptr : m.constData(),
                                     l.isEmpty() ? nullptr : l.constData()),
             id);
}

void TQtPlatformTest::Shortcuts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QKeySequence>("keys");
    // Written as a plain number to pin the encoding itself: 16462 is 0x4000 + 78, where 78 is the
    // code of 'N' and the high bit stands for Ctrl.
    QTest::newRow("Ctrl+N") << 16462 << QKeySequence(QStringLiteral("Ctrl+N"));
    QTest::newRow("Ctrl+Shift+S") << (kShortcutCtrl | kShortcutShift | 'S')
                                  << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    QTest::newRow("F12") << kVkF12 << QKeySequence(Qt::Key_F12);
    // 0x2E is a virtual key code here and means Delete. Read as a character it would be a full
    // stop.
    QTest::newRow("Alt+Delete") << (kShortcutAlt | 0x2E) << QKeySequence(QStringLiteral("Alt+Del"));
    QTest::newRow("none") << 0 << QKeySequence();
}

void TQtPlatformTest::Shortcuts()
{
    QFETCH(int, code);
    QFETCH(QKeySequence, keys);
    QCOMPARE(ShortcutToKeySequence(code), keys);
}

void TQtPlatformTest::ColorMime_data()
{
    QTest::addColumn<QString>("text");
    // Held as an int so that -1 can mark text that holds no colour; the colours in the rows are
    // all zero or above.
    QTest::addColumn<int>("color");  // -1: none
    // clang-format off
    QTest::newRow("html") << "#FF8000" << RGB(255, 128, 0);
    QTest::newRow("lower case, blanks") << "  #ff8000\n" << RGB(255, 128, 0);
    QTest::newRow("photoshop") << "0080FF" << RGB(0, 128, 255);
    // Each digit of the short form is doubled, so F becomes FF, or 255.
    QTest::newRow("short hex") << "#FFF" << RGB(255, 255, 255);
    QTest::newRow("css name") << "red" << RGB(255, 0, 0);
    // The opacity after the slash is accepted but dropped, as the result holds only red, green and
    // blue.
    QTest::newRow("css function") << "rgb(0 128 255 / 50%)" << RGB(0, 128, 255);
    QTest::newRow("five digits") << "#FFFF0" << -1;
    QTest::newRow("not hex") << "#GG0000" << -1;
    QTest::newRow("words") << "not a colour" << -1;
    // clang-format on
}

void TQtPlatformTest::ColorMime()
{
    QFETCH(QString, text);
    QFETCH(int, color);
    QMimeData data;
    data.setText(text);
    const std::optional<TColor> decoded = DecodeColorMime(data);
    // Whether there is a colour is settled first. A row expecting -1 then ends here with nothing
    // to dereference.
    QCOMPARE(decoded.has_value(), color >= 0);
    if (decoded) QCOMPARE(*decoded, color);

    // What the program puts on drag data reads back the same, colour first.
    QMimeData ours;
    // 18, 52 and 86 are 0x12, 0x34 and 0x56, which gives the text "#123456".
    EncodeColorMime(ours, RGB(18, 52, 86));
    QCOMPARE(ours.text(), QStringLiteral("#123456"));
    // The text now says black while the colour entry still holds #123456. Getting #123456 back
    // shows that decoding prefers the colour entry to the text.
    ours.setText(QStringLiteral("#000000"));
    QCOMPARE(DecodeColorMime(ours), std::optional<TColor>(RGB(18, 52, 86)));
}

void TQtPlatformTest::MessageBoxButtons_data()
{
    QTest::addColumn<TMsgButtons>("buttons");
    QTest::addColumn<int>("shown");  // QMessageBox::StandardButtons
    QTest::addColumn<int>("press");  // a button, 0 for Escape, -1 for Enter
    QTest::addColumn<TMsgResult>("result");
    const int ync = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QTest::newRow("OK") << TMsgButtons::OK << int(QMessageBox::Ok) << int(QMessageBox::Ok) << TMsgResult::OK;
    QTest::newRow("Yes/No: No") << TMsgButtons::YesNo << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No)
                                << TMsgResult::No;
    // Without a Cancel button, Escape has to count as No.
    QTest::newRow("Yes/No: Escape") << TMsgButtons::YesNo << int(QMessageBox::Yes | QMessageBox::No) << 0
                                    << TMsgResult::No;
    QTest::newRow("Yes/No/Cancel: Yes") << TMsgButtons::YesNoCancel << ync << int(QMessageBox::Yes) << TMsgResult::Yes;
    QTest::newRow("Yes/No/Cancel: Escape") << TMsgButtons::YesNoCancel << ync << 0 << TMsgResult::Cancel;
    QTest::newRow("Yes/No: Enter") << TMsgButtons::YesNo << int(QMessageBox::Yes | QMessageBox::No) << -1
                                   << TMsgResult::Yes;
    // The same two buttons as in the row above are shown; only the default differs, so Enter now
    // answers No.
    QTest::newRow("Yes/No, No by default: Enter")
        << TMsgButtons::YesNoDefaultNo << int(QMessageBox::Yes | QMessageBox::No) << -1 << TMsgResult::No;
    QTest::newRow("Yes/No, No by default: Yes")
        << TMsgButtons::YesNoDefaultNo << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes)
        << TMsgResult::Yes;
    QTest::newRow("OK/Cancel: Cancel") << TMsgButtons::OKCancel << int(QMessageBox::Ok | QMessageBox::Cancel)
                                       << int(QMessageBox::Cancel) << TMsgResult::Cancel;
}

void TQtPlatformTest::MessageBoxButtons()
{
    QFETCH(TMsgButtons, buttons);
    QFETCH(int, shown);
    QFETCH(int, press);
    QFETCH(TMsgResult, result);
    TQtPlatform platform;
    QString title, text;
    int seen = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Set up before the box is shown. The handler only records what it sees and then answers,
    // because a failing check inside it would leave just the lambda and keep the box open. The
    // checks follow once MessageBox has returned.
    WhenModal([&](QWidget& w) {
        auto& box = static_cast<QMessageBox&>(w);
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        seen = int(box.standardButtons());
        // Positive values are button codes to click. 0 sends Escape and -1 sends Return, which
        // test the box's escape and default buttons.
        if (press > 0)
            box.button(QMessageBox::StandardButton(press))->click();
        else
            QTest::keyClick(&box, press == 0 ? Qt::Key_Escape : Qt::Key_Return);
    });
    QCOMPARE(platform.MessageBox("저장 하시겠습니까?", TMsgIcon::Question, buttons), result);
    QCOMPARE(title, QStringLiteral("Varnel Palette"));
    QCOMPARE(text, QStringLiteral("저장 하시겠습니까?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(seen, shown);
}

void TQtPlatformTest::SaveDialogAppendsTheExtension()
{
    QTemporaryDir dir;
    TQtPlatform platform;
    QString filter;
    WhenModal([&](QWidget& w) {
        auto& dialog = static_cast<QFileDialog&>(w);
        filter = dialog.selectedNameFilter();
        // The name is given without an extension, so the .xml in the result has to come from the
        // platform.
        dialog.selectFile(dir.filePath(QStringLiteral("colours")));
        // Invoked by name because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    const auto chosen = platform.SaveFileDialog({"xml", "Varnel Palette XML File (.xml)|*.xml", ""});
    QVERIFY(chosen);
    QCOMPARE(QString::fromStdString(*chosen), dir.filePath(QStringLiteral("colours.xml")));
    QCOMPARE(filter, QStringLiteral("Varnel Palette XML File (.xml)"));  // its pattern not named twice

    // An existing file is not replaced without asking; No goes back to the dialog.
    QFile existing(dir.filePath(QStringLiteral("colours.xml")));
    // An empty colours.xml is enough to clash: "colours" chosen below becomes this very path once
    // the extension is added.
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    bool asked = false;
    WhenModal([&](QWidget& w) {
        auto* dialog = qobject_cast<QFileDialog*>(&w);
        QVERIFY(dialog);
        dialog->selectFile(dir.filePath(QStringLiteral("colours")));
        // Scheduled before accept, since accept leads to the question, which blocks in a loop of
        // its own. That loop then runs this inner handler.
        WhenModal([&, dialog](QWidget& question) {
            auto* box = qobject_cast<QMessageBox*>(&question);
            if (!box) return;
            asked = true;
            box->button(QMessageBox::No)->click();
            // After No the file dialog is open again and would wait forever, so it is cancelled
            // too. The zero timer lets the click finish first, and with `dialog` as its context it
            // is dropped if the dialog is gone.
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        });
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QVERIFY(!platform.SaveFileDialog({"xml", "Varnel Palette XML File (.xml)|*.xml", ""}));
    QVERIFY(asked);

    // Cancelled: none.
    WhenModal([](QWidget& w) { static_cast<QDialog&>(w).reject(); });
    QVERIFY(!platform.SaveFileDialog({"xml", "Varnel Palette XML File (.xml)|*.xml", ""}));
}

void TQtPlatformTest::ColorDialogStartsOnTheColour()
{
    TQtPlatform platform;
    QColor initial;
    WhenModal([&](QWidget& w) {
        auto& dialog = static_cast<QColorDialog&>(w);
        // Read before the next line changes it, as this is the colour the dialog opened with.
        initial = dialog.currentColor();
        dialog.setCurrentColor(QColor(255, 128, 0));
        dialog.accept();
    });
    // The colour chosen differs from the one passed in, so returning the starting colour would
    // fail.
    QCOMPARE(platform.ColorDialog(RGB(1, 2, 3)), std::optional<TColor>(RGB(255, 128, 0)));
    QCOMPARE(initial, QColor(1, 2, 3));
}

void TQtPlatformTest::BusyCursorNests()
{
    TQtPlatform platform;
    platform.SetBusyCursor(true);
    platform.SetBusyCursor(true);
    // Two requests and one release leave the cursor busy; it goes away only when every request has
    // been matched.
    platform.SetBusyCursor(false);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    platform.SetBusyCursor(false);
    QVERIFY(!QGuiApplication::overrideCursor());
    platform.SetBusyCursor(false);  // one too many changes nothing
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TQtPlatformTest::ClipboardAndSystemColour()
{
    TQtPlatform platform;
    platform.SetClipboardText("(255,128,0)");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(255,128,0)"));
    // clWindow is the background of text fields and lists, so it matches the palette's Base role
    // and not the one called Window.
    QCOMPARE(platform.SystemColor(clWindow), FromQColor(QGuiApplication::palette().color(QPalette::Base)));
    QCOMPARE(QString::fromStdString(platform.ProgramFolder()), QCoreApplication::applicationDirPath());
}

// What the desktop is asked to open, caught before any browser starts.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    // Has to be a slot, as QDesktopServices calls it by the name given to setUrlHandler.
    void Open(const QUrl& url) { Urls << url; }
};

void TQtPlatformTest::FileUrlReachesTheDesktopAsTheSamePath()
{
    TUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    TQtPlatform platform;
    // Characters that a URL or a shell would take for something else stay in the file's name.
    const std::string path = "/tmp/a b/#1?x=%/\xEA\xB0\x80;$(rm)/guide.ko.html";
    QVERIFY(platform.OpenDocument(FileUrl(path)));
    // Unset before the remaining checks, since a failing one returns at once and destroys the
    // local catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.Urls.size(), 1);
    QVERIFY(catcher.Urls[0].isLocalFile());
    // '#' would start a fragment, '?' a query and '%' an escape, so the path comes back whole only
    // if FileUrl encoded them.
    QCOMPARE(catcher.Urls[0].toLocalFile(), QString::fromStdString(path));
}

// Creates the QApplication that the dialogs, the clipboard and the cursor need, then runs the
// slots. The .moc include below is needed because classes with Q_OBJECT are defined in this source
// file.
QTEST_MAIN(TQtPlatformTest)
#include "qtplatform_test.moc"
