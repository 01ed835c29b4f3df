// The colour scheme against a fake Settings portal on a private session bus: the desktop's
// preference read at start (ReadOne, and Read's variant in a variant on older portals),
// followed while running, only from the portal itself; the scheme forced either way; what
// it changes (palette, command images, About artwork) and what stays legible in the views.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QStyle>
#include <QTest>

#include "access/contrast.h"
#include "access/legibility.h"
#include "app/mainform.h"
#include "common/appearance.h"
#include "common/qtcolor.h"
#include "images/commandimages.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagecontrol.h"
#include "mainwindow/paletteview.h"
#include "platform/portalsettings.h"
#include "support/appfixture.h"
#include "support/scriptedplatform.h"
#include "privatebus.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");

// Wraps the number in one variant, the form that ReadOne returns and that SettingChanged carries
// as its last argument.
QDBusVariant Value(uint scheme)
{
    return QDBusVariant(QVariant::fromValue(scheme));
}

}  // namespace

// A Settings portal as newer desktops have it: ReadOne answers the bare value.
class TFakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Set before the client starts, since this is what its first read receives. The data rows
    // below take 1 as dark, 2 as light and 0 as no preference.
    uint Scheme = 0;

public slots:
    // The group and key are ignored, so a read of whatever setting gets the colour scheme.
    QDBusVariant ReadOne(const QString& group, const QString& key)
    {
        Q_UNUSED(group);
        Q_UNUSED(key);
        return Value(Scheme);
    }
};

// An older portal: Read only, whose answer is the value inside one more variant.
class TOldSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint Scheme = 0;

public slots:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        Q_UNUSED(group);
        Q_UNUSED(key);
        // Value() already gives a variant, and this puts it inside another, so a client has to
        // unwrap twice to reach the number.
        return QDBusVariant(QVariant::fromValue(Value(Scheme)));
    }
};

// The cases share one private bus, on which named connections play the portal, its client and an
// impostor. Palette, style and image scheme belong to the whole process, so each case has to end
// with the platform's look restored.
class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void readAtStart_data();
    void readAtStart();
    void noPortal();
    void followsChangesFromThePortalOnly();
    void forcedEitherWay();
    void imagesAndArtworkFollow();
    void namesAndFramesStayLegible_data();
    void namesAndFramesStayLegible();

private:
    // Callers ask for "portal" repeatedly and count on reaching the connection that owns the
    // service name.
    QDBusConnection Connect(const QString& name) { return FBus.Connect(name); }
    void Serve(QObject* portal);
    void SendChange(QDBusConnection bus, uint scheme);
    static bool IsPlatformLook(const QPalette& original, const QString& style);

    TPrivateBus FBus;
    QPalette FOriginal;
    QString FOriginalStyle;
    TFakeSettingsPortal FPortal;
    TOldSettingsPortal FOldPortal;
    // The object now registered at the portal's path, or null before the first Serve(). It points
    // at one of the two members above and owns nothing.
    QObject* FServed = nullptr;
};

void AppearanceTest::initTestCase()
{
    // The look is recorded before any TAppearance exists, because later checks compare against it
    // to prove that the light scheme restores the platform's own colours and style.
    FOriginal = QApplication::palette();
    FOriginalStyle = QApplication::style()->name();
    VARNEL_START_PRIVATE_BUS(FBus);
    QDBusConnection service = Connect("portal");
    QVERIFY(service.isConnected());
    QVERIFY(service.registerService(kService));
    // This connection never registers the portal's name, so its signals differ from genuine ones
    // only in their sender.
    QVERIFY(Connect("impostor").isConnected());
}

void AppearanceTest::cleanupTestCase()
{
    FBus.Stop();
}

void AppearanceTest::cleanup()
{
    // Every case starts from the light look, as the program does.
    SetCommandImageScheme(TColorScheme::Light);
    // A case that ends with the dark look still applied fails here, before it can upset the next
    // one.
    QVERIFY(IsPlatformLook(FOriginal, FOriginalStyle));
}

// Swaps the object behind the portal's path while the service name stays registered. The old
// object must go first, since registering at an occupied path fails.
void AppearanceTest::Serve(QObject* portal)
{
    QDBusConnection service = Connect("portal");
    if (FServed) service.unregisterObject(kObject);
    QVERIFY(service.registerObject(kObject, portal, QDBusConnection::ExportAllSlots));
    FServed = portal;
}

// The connection is a parameter because the sender is part of what is checked. Sending only queues
// the signal, so callers wait for its effect with QTRY_COMPARE.
void AppearanceTest::SendChange(QDBusConnection bus, uint scheme)
{
    QDBusMessage signal = QDBusMessage::createSignal(kObject, kSettings, "SettingChanged");
    signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
           << QVariant::fromValue(Value(scheme));
    QVERIFY(bus.send(signal));
}

// Compares each colour role in all three groups and then the style name, because the dark scheme
// replaces both palette and style; one difference is enough to fail.
bool AppearanceTest::IsPlatformLook(const QPalette& original, const QString& style)
{
    const QPalette now = QApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            if (now.color(group, QPalette::ColorRole(role)) != original.color(group, QPalette::ColorRole(role)))
                return false;
    return QApplication::style()->name() == style;
}

void AppearanceTest::readAtStart_data()
{
    QTest::addColumn<bool>("older");
    QTest::addColumn<uint>("value");
    QTest::addColumn<bool>("dark");
    QTest::newRow("ReadOne: prefer dark") << false << 1u << true;
    QTest::newRow("ReadOne: no preference") << false << 0u << false;
    QTest::newRow("ReadOne: prefer light") << false << 2u << false;
    QTest::newRow("older Read, variant in variant: prefer dark") << true << 1u << true;
    QTest::newRow("older Read, variant in variant: no preference") << true << 0u << false;
}

void AppearanceTest::readAtStart()
{
    QFETCH(bool, older);
    QFETCH(uint, value);
    QFETCH(bool, dark);
    // Both portals get the value, so the row's number is served whichever object is chosen next.
    FPortal.Scheme = FOldPortal.Scheme = value;
    // The two classes are unrelated, so one arm is cast to QObject* to give the conditional a
    // common type.
    Serve(older ? static_cast<QObject*>(&FOldPortal) : &FPortal);
    {
        TAppearance appearance;
        TPortalSettings portal(Connect("client"));
        portal.Start();
        QVERIFY(portal.WaitForAnswer(3000));
        QCOMPARE(portal.ColorScheme(), std::optional<unsigned>(value));
        appearance.Follow(portal);
        QCOMPARE(appearance.Scheme() == TColorScheme::Dark, dark);
        // The static Current() has to agree with the instance that made the change.
        QCOMPARE(TAppearance::Current(), appearance.Scheme());
        const QPalette now = QApplication::palette();
        if (dark) {
            QCOMPARE(now.color(QPalette::Window), TAppearance::DarkPalette().color(QPalette::Window));
            QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
        } else {
            QVERIFY(IsPlatformLook(FOriginal, FOriginalStyle));
        }
        appearance.SetChoice(TSchemeChoice::Light);  // back to the platform's look
    }
}

// With the service name released, the client must find out quickly that nobody answers and fall
// back to light.
void AppearanceTest::noPortal()
{
    QDBusConnection service = Connect("portal");
    QVERIFY(service.unregisterService(kService));
    TAppearance appearance;
    TPortalSettings portal(Connect("client"));
    QElapsedTimer clock;
    clock.start();
    portal.Start();
    const bool answered = portal.WaitForAnswer(3000);
    // The name is taken back before the result is checked, since a failing QVERIFY returns at once
    // and would leave later cases without a portal.
    QVERIFY(service.registerService(kService));
    QVERIFY(answered);
    // The limit is below the 3000 ms allowed for waiting, so merely running out of time does not
    // pass.
    QVERIFY(clock.elapsed() < 2000);
    // An absent portal gives no value at all, which is kept apart from a portal that answers 0.
    QCOMPARE(portal.ColorScheme(), std::nullopt);
    appearance.Follow(portal);
    QCOMPARE(appearance.Scheme(), TColorScheme::Light);
}

void AppearanceTest::followsChangesFromThePortalOnly()
{
    FPortal.Scheme = 0;
    Serve(&FPortal);
    TAppearance appearance;
    TPortalSettings portal(Connect("client"));
    portal.Start();
    QVERIFY(portal.WaitForAnswer(3000));
    appearance.Follow(portal);
    QCOMPARE(appearance.Scheme(), TColorScheme::Light);

    SendChange(Connect("portal"), 1);
    QTRY_COMPARE(appearance.Scheme(), TColorScheme::Dark);
    QCOMPARE(QApplication::palette().color(QPalette::Base), TAppearance::DarkPalette().color(QPalette::Base));

    // Another client on the bus cannot change it; a different setting changes nothing.
    SendChange(Connect("impostor"), 0);
    // Sent by the real portal and carrying 0, so only the key differs. If the key were ignored,
    // the scheme would turn light.
    QDBusMessage other = QDBusMessage::createSignal(kObject, kSettings, "SettingChanged");
    other << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("accent-color")
          << QVariant::fromValue(Value(0));
    Connect("portal").send(other);
    // Nothing visible is expected, so there is no condition to wait for; the event loop simply
    // runs long enough for both signals to arrive.
    QTest::qWait(200);
    QCOMPARE(appearance.Scheme(), TColorScheme::Dark);

    SendChange(Connect("portal"), 0);
    QTRY_COMPARE(appearance.Scheme(), TColorScheme::Light);
    QVERIFY(IsPlatformLook(FOriginal, FOriginalStyle));
}

void AppearanceTest::forcedEitherWay()
{
    FPortal.Scheme = 1;
    Serve(&FPortal);
    TAppearance appearance;
    TPortalSettings portal(Connect("client"));
    // Chosen before the portal is read, so the later answer of 1 must not override it.
    appearance.SetChoice(TSchemeChoice::Light);
    portal.Start();
    QVERIFY(portal.WaitForAnswer(3000));
    appearance.Follow(portal);
    QCOMPARE(appearance.Scheme(), TColorScheme::Light);  // forced light on a dark desktop
    // No new signal is sent here: following the desktop again must apply the value already read.
    appearance.SetChoice(TSchemeChoice::FollowDesktop);
    QCOMPARE(appearance.Scheme(), TColorScheme::Dark);
    SendChange(Connect("portal"), 2);
    QTRY_COMPARE(appearance.Scheme(), TColorScheme::Light);
    appearance.SetChoice(TSchemeChoice::Dark);  // forced dark on a light desktop
    QCOMPARE(appearance.Scheme(), TColorScheme::Dark);
    appearance.SetChoice(TSchemeChoice::Light);
}

void AppearanceTest::imagesAndArtworkFollow()
{
    const QIcon icon = CommandImage(5);  // handed out before the change, as the tool bar holds it
    // Draws the same icon afresh at each call, so a change of scheme shows without fetching a new
    // icon. Both sides are converted to one format so that the comparison is about pixels.
    const auto shown = [&] { return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); };
    const QImage light = QImage(":/images/05.png").convertToFormat(QImage::Format_ARGB32);
    const QImage dark = QImage(":/images/dark/05.png").convertToFormat(QImage::Format_ARGB32);
    // If the two files were alike, the checks below could not tell whether the icon had switched.
    QVERIFY(light != dark);
    QCOMPARE(shown(), light);
    TAppearance appearance;
    appearance.SetChoice(TSchemeChoice::Dark);
    QCOMPARE(shown(), dark);
    // Runs while the dark scheme is on, so an image that cannot be drawn in that scheme is
    // reported by its index.
    for (int i = 0; i < kImageCount; ++i)
        QVERIFY2(!CommandImage(i).pixmap(16, 16).isNull(), qPrintable(QString::number(i)));
    QVERIFY(!QPixmap(":/about/artwork-dark.png").isNull());
    appearance.SetChoice(TSchemeChoice::Light);
    QCOMPARE(shown(), light);
}

// The page colour is passed as an int with red in the low byte, so RGB(25, 25, 30) is 0x001E1919.
void AppearanceTest::namesAndFramesStayLegible_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("page");  // the page background, 0x00BBGGRR
    QTest::newRow("light, white page") << false << int(clWhite);
    QTest::newRow("light, near-black page") << false << int(RGB(25, 25, 30));
    QTest::newRow("dark, white page") << true << int(clWhite);
    QTest::newRow("dark, its own dark page") << true << int(RGB(30, 30, 32));
    // The tightest row for text: against this grey, white reaches about 4.48 to 1 and black about
    // 4.69 to 1.
    QTest::newRow("dark, mid grey page") << true << int(RGB(119, 119, 119));
}

void AppearanceTest::namesAndFramesStayLegible()
{
    QFETCH(bool, dark);
    QFETCH(int, page);
    TAppearance appearance;
    // Chosen before the window is built, so its views are created under the scheme being checked.
    appearance.SetChoice(dark ? TSchemeChoice::Dark : TSchemeChoice::Light);
    test::TScriptedPlatform platform;
    platform.Folder = QCoreApplication::applicationDirPath().toStdString();
    TMainWindow window(platform);
    // Filled in first, because std::move then hands ownership to FormCreate and leaves this
    // pointer null.
    auto storage = std::make_unique<test::TMemorySettings>();
    storage->Stored.Language = "Korea";
    storage->Stored.OptionBorderColor = clBlack;  // a fixed black frame round every swatch
    storage->HasStored = true;
    window.Form().FormCreate(std::move(storage));
    window.show();
    QTRY_VERIFY(window.PageControl()->count() > 0);
    // On the page RGB(30, 30, 32) this fill has a contrast of only about 1.1 to 1, and the fixed
    // black frame about 1.3 to 1, so neither gives a clear edge as it stands.
    const TColor swatch = RGB(40, 40, 40);
    window.Form().AddColorItem("dark grey", swatch, false);
    window.Form().ActivePage()->SetBackground(page);
    TPaletteView& view = *window.PageView(window.Form().Document().ActivePageIndex());
    // Called by hand after the background is set, before the list's palette and picture are read.
    view.PageChanged();
    QListView* list = view.ListView();
    QVERIFY(list);

    const QPalette pal = list->palette();
    // The page keeps its own colour in either scheme; legibility has to come from the text and the
    // frame.
    QCOMPARE(FromQColor(pal.color(QPalette::Base)), TColor(page));
    const double text = WcagContrastRatio(FromQColor(pal.color(QPalette::Active, QPalette::Text)), page);
    QVERIFY2(text >= kLegibleTextRatio, qPrintable(QString::number(text)));
    // On a white page in the light scheme being legible is not enough: the text must keep the
    // platform's own colour.
    if (!dark && page == clWhite) QCOMPARE(pal.color(QPalette::Text), FOriginal.color(QPalette::Text));

    // The swatch's edge, frame or fill, shows against the page.
    const QRect cell = list->visualRect(list->model()->index(0, 0));
    const QImage shot = list->viewport()->grab().toImage();
    // Aims at the top left pixel of a 32 pixel wide swatch centred in its cell, 4 pixels down. In
    // a cell 80 wide that is 24 pixels from the left.
    const QPoint corner(cell.left() + (cell.width() - 32) / 2, cell.top() + 4);
    const TColor edge = FromQColor(shot.pixelColor(corner));
    // The larger ratio counts, since either the pixel drawn at the corner or the fill may set the
    // swatch apart from the page.
    const double edgeRatio = std::max(WcagContrastRatio(edge, page), WcagContrastRatio(swatch, page));
    QVERIFY2(edgeRatio >= kVisibleEdgeRatio, qPrintable(QString::number(edgeRatio)));
    window.close();
    // Puts the platform's look back, which cleanup() checks after each row.
    appearance.SetChoice(TSchemeChoice::Light);
}

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
