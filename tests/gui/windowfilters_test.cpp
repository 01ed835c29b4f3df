// The main window's application-wide helpers, each on its own: input held back while a file
// is read (but not from a box of its own), and the command states kept current.
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "mainwindow/actionrefresher.h"
#include "mainwindow/inputblocker.h"

using namespace varnel::gui;

class WindowFiltersTest : public QObject {
    Q_OBJECT

private slots:
    void blockerHoldsBackOnlyTheWindowsInput();
    void refresherRunsAtOnceForShortcutsAndOnceLaterForReleases();
};

void WindowFiltersTest::blockerHoldsBackOnlyTheWindowsInput()
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("button"), &window);
    auto* blocker = new TInputBlocker(window);
    QDialog box;  // a message the reader shows is a window of its own
    auto* answer = new QPushButton(QStringLiteral("OK"), &box);
    window.show();
    box.show();
    QSignalSpy clicked(button, &QPushButton::clicked);
    QSignalSpy answered(answer, &QPushButton::clicked);

    blocker->SetBlocking(true);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::mouseClick(answer, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(answered.count(), 1);

    blocker->SetBlocking(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void WindowFiltersTest::refresherRunsAtOnceForShortcutsAndOnceLaterForReleases()
{
    QWidget window;
    auto* child = new QPushButton(&window);
    QWidget other;
    int refreshes = 0;
    auto* refresher = new TActionRefresher(window, [&refreshes] { ++refreshes; });
    window.show();

    // A shortcut about to run in the window, or in one of its widgets: current at once.
    QKeyEvent overrideKey(QEvent::ShortcutOverride, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(child, &overrideKey);
    // (Unaccepted, the event goes on to the window itself, which may refresh again.)
    const int atOnce = refreshes;
    QVERIFY(atOnce >= 1);
    QCoreApplication::sendEvent(&other, &overrideKey);  // another window's shortcut
    QCOMPARE(refreshes, atOnce);

    // Releases and explicit requests: once, after the events have been handled.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(child, &release);
    QCoreApplication::sendEvent(child, &release);
    refresher->Schedule();
    QCOMPARE(refreshes, atOnce);
    QTRY_COMPARE(refreshes, atOnce + 1);
    QTest::qWait(20);
    QCOMPARE(refreshes, atOnce + 1);
}

QTEST_MAIN(WindowFiltersTest)
#include "windowfilters_test.moc"
