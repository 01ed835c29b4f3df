// The Wayland dropper's screenshot through the desktop portal, against a fake portal on a
// private session bus: answers before and after the call returns, refusals, silence, a
// client that is not the portal answering in its place, and the dropper over the picture.
// Run again on two screens of ratios 1 and 2 side by side, it checks the dropper's window per
// output (the functions that need two screens skip on one).
#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "app/mainform.h"
#include "language/messages.h"
#include "platform/portalscreenshot.h"
#include "support/appfixture.h"
#include "support/recordingview.h"
#include "support/scriptedplatform.h"
#include "tools/dropperlogic.h"
#include "tools/dropperrunner.h"
#include "tools/dropperscreenform.h"
#include "privatebus.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");

enum class TMode { AnswerBeforeReply, AnswerAfterReply, Never, Cancel, Refuse, RemoteUri, NotAPicture, Impostor };

// The window's logic started as the program starts it, in the language of the language
// files when one is named, in the built-in texts otherwise.
struct TStartedForm {
    test::TScriptedPlatform Platform;
    test::TRecordingView View;
    std::unique_ptr<TMainForm> Owned;
    TMainForm& Form;

    explicit TStartedForm(const std::string& language = {}) : Form(Start(language)) {}

private:
    // The folder of the language files must be known before the form is made.
    TMainForm& Start(const std::string& language)
    {
        auto settings = std::make_unique<test::TMemorySettings>();
        if (!language.empty()) {
            Platform.Folder = VARNEL_SOURCE_DIR "/data";
            settings->HasStored = true;
            settings->Stored.Language = language;
        }
        Owned = std::make_unique<TMainForm>(Platform, View);
        Owned->FormCreate(std::move(settings));
        Owned->FormShow();
        Owned->FormActivate();
        return *Owned;
    }
};

}  // namespace

// A portal that answers Screenshot and PickColor as it is told to.
class TFakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ Version)

public:
    TFakePortal(QDBusConnection bus, QDBusConnection impostor) : FBus(std::move(bus)), FImpostor(std::move(impostor)) {}

    TMode Mode = TMode::AnswerBeforeReply;
    QString GoodImage;
    QString EvilImage;
    QString NotAPicture;
    int Calls = 0;
    QVariantMap LastOptions;
    uint InterfaceVersion = 2;
    // PickColor's answer: the response code and the colour's channels; none sends no colour.
    uint PickResponse = 0;
    std::optional<std::array<double, 3>> PickedColor;

    uint Version() const { return InterfaceVersion; }

public slots:
    QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options, const QDBusMessage& message)
    {
        Q_UNUSED(parentWindow);
        QString sender = message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = kObject + "/request/" + sender + "/" + options.value("handle_token").toString();
        QTimer::singleShot(20, this, [this, path] {
            QDBusMessage signal = QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
            QVariantMap results;
            if (PickedColor) {
                QDBusArgument color;
                color.beginStructure();
                color << (*PickedColor)[0] << (*PickedColor)[1] << (*PickedColor)[2];
                color.endStructure();
                results.insert("color", QVariant::fromValue(color));
            }
            signal << PickResponse << results;
            FBus.send(signal);
        });
        return QDBusObjectPath(path);
    }

    QDBusObjectPath Screenshot(const QString& parentWindow, const QVariantMap& options, const QDBusMessage& message)
    {
        Q_UNUSED(parentWindow);
        ++Calls;
        LastOptions = options;
        QString sender = message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = kObject + "/request/" + sender + "/" + options.value("handle_token").toString();
        switch (Mode) {
        case TMode::AnswerBeforeReply: Answer(FBus, path, 0, GoodImage); break;
        case TMode::AnswerAfterReply:
            QTimer::singleShot(50, this, [this, path] { Answer(FBus, path, 0, GoodImage); });
            break;
        case TMode::Never: break;
        case TMode::Cancel: Answer(FBus, path, 1, QString()); break;
        case TMode::Refuse: Answer(FBus, path, 2, QString()); break;
        case TMode::NotAPicture: Answer(FBus, path, 0, NotAPicture); break;
        case TMode::RemoteUri: Answer(FBus, path, 0, QString(), QStringLiteral("https://host.invalid/shot.png")); break;
        case TMode::Impostor:
            // Another client on the bus answers first with its own picture.
            Answer(FImpostor, path, 0, EvilImage);
            QTimer::singleShot(100, this, [this, path] { Answer(FBus, path, 0, GoodImage); });
            break;
        }
        return QDBusObjectPath(path);
    }

private:
    static void Answer(QDBusConnection& bus, const QString& path, uint code, const QString& file, QString uri = {})
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
        QVariantMap results;
        if (uri.isEmpty() && !file.isEmpty()) uri = QUrl::fromLocalFile(file).toString();
        if (!uri.isEmpty()) results.insert("uri", uri);
        signal << code << results;
        bus.send(signal);
    }

    QDBusConnection FBus;
    QDBusConnection FImpostor;
};

class PortalTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void pickColor_data();
    void pickColor();
    void pickColorNeedsVersionTwo();
    void noPortalTellsTheUser_data();
    void noPortalTellsTheUser();
    void dropperPicksFromThePortalPicture();
    void dropperSpreadsOverOutputs_data();
    void dropperSpreadsOverOutputs();
    void aPictureOfAnotherShapeIsReported();

private:
    QDBusConnection Connect(const QString& name);
    QString WriteImage(const QString& name, QColor left, QColor right, QSize size);
    // Runs the portal's dropper over `picture` and hands its windows, by output, to `use` once
    // they show; returns the colours picked.
    std::vector<TColor> RunDropperOver(const QString& picture,
                                       const std::function<void(const QList<TDropperScreenForm*>&)>& use);

    TPrivateBus FBus;
    QTemporaryDir FDir;
    std::unique_ptr<TFakePortal> FPortal;
};

QDBusConnection PortalTest::Connect(const QString& name)
{
    return FBus.Connect(name);
}

// Left half one colour, right half another: a wrong scale or crop shows at once.
QString PortalTest::WriteImage(const QString& name, QColor left, QColor right, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, size.width() / 2, size.height(), left);
    p.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), right);
    p.end();
    const QString path = FDir.filePath(name);
    image.save(path, "PNG");
    return path;
}

void PortalTest::initTestCase()
{
    VARNEL_START_PRIVATE_BUS(FBus);

    QDBusConnection service = Connect("portal");
    QVERIFY(service.isConnected());
    FPortal = std::make_unique<TFakePortal>(service, Connect("impostor"));
    QVERIFY(service.registerObject(kObject, FPortal.get(),
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    QVERIFY(service.registerService(kService));
    // The dropper maps the picture to the screen: make it the screen's size at ratio 2.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size() * 2;
    FPortal->GoodImage = WriteImage("good.png", QColor(200, 10, 20), QColor(30, 40, 250), screen);
    FPortal->EvilImage = WriteImage("evil.png", Qt::green, Qt::green, screen);
    FPortal->NotAPicture = FDir.filePath("notes.png");
    QFile notes(FPortal->NotAPicture);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture at all");
}

void PortalTest::cleanupTestCase()
{
    FPortal.reset();
    FBus.Stop();
}

void PortalTest::answers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("detail");  // the image reader's words come with the failure
    using F = TPortalFailure;
    QTest::newRow("answer before the call returns") << int(TMode::AnswerBeforeReply) << true << int(F::None) << false;
    QTest::newRow("answer after the call returns") << int(TMode::AnswerAfterReply) << true << int(F::None) << false;
    QTest::newRow("never answers") << int(TMode::Never) << false << int(F::NoAnswer) << false;
    QTest::newRow("cancelled") << int(TMode::Cancel) << false << int(F::Cancelled) << false;
    QTest::newRow("refused") << int(TMode::Refuse) << false << int(F::Refused) << false;
    QTest::newRow("not a local file") << int(TMode::RemoteUri) << false << int(F::NotLocalFile) << false;
    QTest::newRow("a file that is no picture") << int(TMode::NotAPicture) << false << int(F::ImageUnreadable) << true;
    QTest::newRow("another client answers first") << int(TMode::Impostor) << true << int(F::None) << false;
}

void PortalTest::answers()
{
    QFETCH(int, mode);
    QFETCH(bool, picture);
    QFETCH(int, failure);
    QFETCH(bool, detail);
    FPortal->Mode = TMode(mode);
    TPortalScreenshot portal(Connect("client"));
    const TPortalScreenshot::TResult shot = portal.Take(1000);
    QCOMPARE(FPortal->LastOptions.value("interactive").toBool(), false);
    QCOMPARE(!shot.Image.isNull(), picture);
    if (picture) {
        QCOMPARE(shot.Image.pixelColor(0, 0), QColor(200, 10, 20));  // the portal's picture, not the impostor's
        QCOMPARE(shot.Image.pixelColor(shot.Image.width() - 1, 0), QColor(30, 40, 250));
    }
    QCOMPARE(int(shot.Failure), failure);
    QVERIFY2(shot.Detail.isEmpty() != detail, qPrintable(shot.Detail));
}

void PortalTest::pickColor_data()
{
    QTest::addColumn<uint>("response");
    QTest::addColumn<QList<double>>("channels");  // empty: no colour in the answer
    QTest::addColumn<QColor>("color");            // invalid: none
    QTest::addColumn<int>("failure");
    using F = TPortalFailure;
    QTest::newRow("picked") << 0u << QList<double>{0.2, 0.4, 1.0} << QColor(51, 102, 255) << int(F::None);
    QTest::newRow("black and white ends") << 0u << QList<double>{0.0, 1.0, 0.0} << QColor(0, 255, 0) << int(F::None);
    QTest::newRow("cancelled") << 1u << QList<double>{} << QColor() << int(F::Cancelled);
    QTest::newRow("refused") << 2u << QList<double>{} << QColor() << int(F::Refused);
    QTest::newRow("success without a colour") << 0u << QList<double>{} << QColor() << int(F::NoColor);
    QTest::newRow("a channel out of range") << 0u << QList<double>{0.2, 1.5, 0.0} << QColor() << int(F::NoColor);
}

void PortalTest::pickColor()
{
    QFETCH(uint, response);
    QFETCH(QList<double>, channels);
    QFETCH(QColor, color);
    QFETCH(int, failure);
    FPortal->PickResponse = response;
    FPortal->PickedColor.reset();
    if (channels.size() == 3) FPortal->PickedColor = std::array<double, 3>{channels[0], channels[1], channels[2]};
    TPortalScreenshot portal(Connect("client"));
    QVERIFY(portal.OffersPickColor());
    const TPortalScreenshot::TPick pick = portal.PickColor(2000);
    QCOMPARE(pick.Color.has_value(), color.isValid());
    if (pick.Color) QCOMPARE(*pick.Color, color);
    QCOMPARE(int(pick.Failure), failure);
    QVERIFY2(pick.Detail.isEmpty(), qPrintable(pick.Detail));
}

void PortalTest::pickColorNeedsVersionTwo()
{
    FPortal->InterfaceVersion = 1;
    TPortalScreenshot portal(Connect("client"));
    const bool offered = portal.OffersPickColor();
    FPortal->InterfaceVersion = 2;
    QVERIFY(!offered);
}

void PortalTest::noPortalTellsTheUser_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dropper");  // how the message begins
    QTest::addColumn<QString>("reason");   // and its second line, before the bus's words
    QTest::newRow("Korean") << "Korea"
                            << "스포이드를 실행할 수 없습니다: "
                            << "데스크톱 포털이 화면 찍기 요청에 응답하지 않았습니다 (";
    QTest::newRow("English") << "English"
                             << "The screen dropper cannot run: "
                             << "The desktop portal did not answer the screenshot request (";
}

void PortalTest::noPortalTellsTheUser()
{
    QFETCH(QString, language);
    QFETCH(QString, dropper);
    QFETCH(QString, reason);
    TStartedForm started(language.toStdString());
    test::TScriptedPlatform& platform = started.Platform;
    TMainForm& form = started.Form;
    // The portal's name gone from the bus: the call fails at once, long before the timeout.
    QDBusConnection service = Connect("portal");
    QVERIFY(service.unregisterService(kService));
    QElapsedTimer clock;
    clock.start();
    RunPortalDropper(form, platform, 2, nullptr, Connect("client"), 20000);
    QVERIFY(service.registerService(kService));
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(platform.Boxes.size(), std::size_t(1));
    // In the language of the window, with the portal's reason after it and the bus's own
    // words in that.
    const QString text = QString::fromStdString(platform.Boxes[0].Text);
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(dropper), qPrintable(text));
    QVERIFY2(lines[1].startsWith(reason) && lines[1].endsWith(").") && lines[1].size() > reason.size() + 2,
             qPrintable(text));
    QCOMPARE(form.ActivePage()->Count(), 0);
}

void PortalTest::dropperPicksFromThePortalPicture()
{
    TStartedForm started;
    test::TScriptedPlatform& platform = started.Platform;
    TMainForm& form = started.Form;
    FPortal->Mode = TMode::AnswerAfterReply;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint leftHalf(screen.width() / 2 - 6, 100);  // 12 to the right is the other half

    QString label;
    QTimer::singleShot(500, [&] {
        auto* dropper = qobject_cast<TDropperScreenForm*>(QApplication::activeWindow());
        if (!dropper) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TDropperScreenForm*>(w); d && d->isVisible()) dropper = d;
        }
        QVERIFY(dropper);
        QTest::mouseMove(dropper, leftHalf);
        QTRY_COMPARE(dropper->Logic().LastPos(), (TPoint{leftHalf.x(), leftHalf.y()}));
        QTest::keyClick(dropper, Qt::Key_Space);
        QTest::keyClick(dropper, Qt::Key_Right);
        QTRY_COMPARE(dropper->Logic().LastPos(), (TPoint{leftHalf.x() + 12, leftHalf.y()}));
        QTest::mouseClick(dropper, Qt::LeftButton, {}, QPoint(leftHalf.x() + 12, leftHalf.y()));
        QTest::keyClick(dropper, Qt::Key_Escape);
    });
    RunPortalDropper(form, platform, 3, nullptr, Connect("client"), 2000);
    QVERIFY(platform.Boxes.empty());
    TPalettePage& page = *form.ActivePage();
    QCOMPARE(page.Count(), 2);
    QCOMPARE(page.Item(0).Color, RGB(200, 10, 20));
    QCOMPARE(page.Item(1).Color, RGB(30, 40, 250));
}

std::vector<TColor> PortalTest::RunDropperOver(const QString& picture,
                                               const std::function<void(const QList<TDropperScreenForm*>&)>& use)
{
    TStartedForm started;
    test::TScriptedPlatform& platform = started.Platform;
    TMainForm& form = started.Form;
    FPortal->Mode = TMode::AnswerAfterReply;
    const QString good = FPortal->GoodImage;
    FPortal->GoodImage = picture;
    bool used = false;
    QTimer::singleShot(500, [&] {
        QList<TDropperScreenForm*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TDropperScreenForm*>(w); d && d->isVisible()) windows.push_back(d);
        std::sort(windows.begin(), windows.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
        used = true;
        use(windows);
        // Whatever the checks did, the dropper must not be left open.
        for (TDropperScreenForm* w : windows)
            if (w->isVisible()) w->close();
    });
    RunPortalDropper(form, platform, 6, nullptr, Connect("client"), 2000);
    FPortal->GoodImage = good;
    [&] { QVERIFY2(used, "the dropper's windows never showed"); }();
    [&] { QVERIFY(platform.Boxes.empty()); }();
    std::vector<TColor> picked;
    for (int i = 0; i < form.ActivePage()->Count(); ++i) picked.push_back(form.ActivePage()->Item(i).Color);
    return picked;
}

namespace {

// The two screens' desktop as a portal composes it at `scale`: the first output one colour,
// the second in stripes one pixel of the picture wide, so a step of one device pixel there
// shows as a change of colour. What no output shows is black.
constexpr QRgb kFirstColor = qRgb(200, 10, 20);
constexpr QRgb kStripeEven = qRgb(30, 40, 250);
constexpr QRgb kStripeOdd = qRgb(250, 240, 30);

QImage TwoOutputsPicture(const QRect& first, const QRect& second, int scale)
{
    const QRect desktop = first.united(second);
    QImage image(desktop.size() * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    auto inPicture = [&](const QRect& r) { return QRect((r.topLeft() - desktop.topLeft()) * scale, r.size() * scale); };
    QPainter(&image).fillRect(inPicture(first), QColor(kFirstColor));
    const QRect stripes = inPicture(second);
    for (int y = stripes.top(); y <= stripes.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = stripes.left(); x <= stripes.right(); ++x)
            line[x] = (x - stripes.left()) % 2 == 0 ? kStripeEven : kStripeOdd;
    }
    return image;
}

TColor ColorOf(QRgb c)
{
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// Under a real X server (QT_SCREEN_SCALE_FACTORS gives its monitors their ratios), the
// desktop as it looks, into the folder VARNEL_TEST_SHOTS names; nothing when unset.
void SaveDesktopShot(const QString& name)
{
    const QString folder = qEnvironmentVariable("VARNEL_TEST_SHOTS");
    if (folder.isEmpty()) return;
    QTest::qWait(300);  // painted and shown by the server
    QProcess::execute(QStringLiteral("import"), {"-window", "root", folder + "/wayland-" + name + ".png"});
}

}  // namespace

void PortalTest::dropperSpreadsOverOutputs_data()
{
    QTest::addColumn<int>("scale");       // the picture's pixels per logical pixel
    QTest::addColumn<int>("closeIn");     // the output whose window Escape is pressed in
    QTest::addColumn<bool>("stepShows");  // whether one device pixel on is the other stripe
    QTest::newRow("composed at the largest ratio, closed on the first") << 2 << 0 << true;
    // Composed at 1, the ratio-2 output's picture shows each pixel as two device columns.
    QTest::newRow("composed at 1, closed on the second") << 1 << 1 << false;
}

void PortalTest::dropperSpreadsOverOutputs()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2 || screens[1]->devicePixelRatio() != 2.0 || screens[0]->devicePixelRatio() != 1.0)
        QSKIP("needs two screens side by side, of ratio 1 and 2");
    QFETCH(int, scale);
    QFETCH(int, closeIn);
    QFETCH(bool, stepShows);
    const QRect first = screens[0]->geometry();
    const QRect second = screens[1]->geometry();
    QVERIFY(second.left() == first.right() + 1 && second.top() == first.top() && second.height() <= first.height());
    const QString path = FDir.filePath(QStringLiteral("outputs%1.png").arg(scale));
    QVERIFY(TwoOutputsPicture(first, second, scale).save(path, "PNG"));
    const int row = second.height() / 2;  // a row on both outputs

    const std::vector<TColor> picked = RunDropperOver(path, [&](const QList<TDropperScreenForm*>& windows) {
        QCOMPARE(windows.size(), 2);
        // Each output's window holds that output's picture in its own device pixels.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(windows[i]->screen(), screens[i]);
            QCOMPARE(windows[i]->Output(), screens[i]->geometry());
            QCOMPARE(windows[i]->Picture().size(), screens[i]->geometry().size() * (i + 1));
            QCOMPARE(windows[i]->Picture().devicePixelRatio(), double(i + 1));
        }
        const TDropperLogic& logic = windows[0]->Logic();
        auto moveTo = [&](int output, QPoint local) {
            QTest::mouseMove(windows[output], local);
            const QPoint global = windows[output]->Output().topLeft() + local;
            QTRY_COMPARE(logic.LastPos(), (TPoint{global.x(), global.y()}));
        };
        // A pick on the first output.
        moveTo(0, QPoint(first.width() / 2, row));
        QVERIFY(windows[0]->ShowsLens() && !windows[1]->ShowsLens());
        QTest::keyClick(windows[0], Qt::Key_Space);
        // The mouse enters the second output's window: the mark, the lens and the keyboard
        // follow, and the pick comes from that output's own picture.
        moveTo(1, QPoint(100, row));
        QVERIFY(windows[1]->ShowsLens() && !windows[0]->ShowsLens());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(windows[1]));
        QCOMPARE(logic.HotSpot(), (TPoint{200, 2 * row}));  // device pixels of the second output
        QTest::keyClick(windows[1], Qt::Key_Space);
        // Shift+Right: one device pixel of the second output.
        QTest::keyClick(windows[1], Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(logic.HotSpot(), (TPoint{201, 2 * row}));
        QTest::keyClick(windows[1], Qt::Key_Space);
        SaveDesktopShot(QStringLiteral("second-output-x%1").arg(scale));
        // Near the second output's far corner the lens goes up and to the left of the mark.
        moveTo(1, QPoint(second.width() - 10, second.height() - 10));
        SaveDesktopShot(QStringLiteral("corner-x%1").arg(scale));
        // Back on the first output by its edge, where the lens stays on that output; the
        // arrows then carry the mark over the edge.
        moveTo(0, QPoint(first.width() - 5, row));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(windows[0]));
        SaveDesktopShot(QStringLiteral("edge-x%1").arg(scale));
        QTest::keyClick(windows[0], Qt::Key_Right);
        QTRY_COMPARE(logic.LastPos(), (TPoint{second.x() + 7, row}));
        QCOMPARE(logic.HotScreen(), 1);
        QVERIFY(windows[1]->ShowsLens() && !windows[0]->ShowsLens());
        SaveDesktopShot(QStringLiteral("crossed-x%1").arg(scale));
        // Escape in either window closes both.
        QPointer<TDropperScreenForm> a = windows[0], b = windows[1];
        QTest::keyClick(windows[closeIn], Qt::Key_Escape);
        QVERIFY(a && !a->isVisible());
        QVERIFY(b && !b->isVisible());
    });
    QVERIFY(!QTest::currentTestFailed());
    const TColor next = stepShows ? ColorOf(kStripeOdd) : ColorOf(kStripeEven);
    QCOMPARE(picked, (std::vector<TColor>{ColorOf(kFirstColor), ColorOf(kStripeEven), next}));
}

void PortalTest::aPictureOfAnotherShapeIsReported()
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QString path =
        WriteImage("tall.png", QColor(200, 10, 20), QColor(30, 40, 250), QSize(desktop.width(), desktop.height() * 3));
    // Written in the window's language, here the built-in one.
    QTest::ignoreMessage(QtWarningMsg, TMessages().msgDropperPictureMismatch.c_str());
    // Still a dropper: each output cut at a guess, the left half still on the left.
    const std::vector<TColor> picked = RunDropperOver(path, [&](const QList<TDropperScreenForm*>& windows) {
        QVERIFY(!windows.isEmpty());
        QTest::mouseMove(windows[0], QPoint(10, 10));
        QTRY_COMPARE(windows[0]->Logic().LastPos(), (TPoint{10, 10}));
        QTest::keyClick(windows[0], Qt::Key_Space);
        QTest::keyClick(windows[0], Qt::Key_Escape);
    });
    QCOMPARE(picked, (std::vector<TColor>{RGB(200, 10, 20)}));
}

QTEST_MAIN(PortalTest)
#include "portal_test.moc"
