/*
 * Tests the keyboard hook in two ways: by handing key codes straight to processKeyPress, and by
 * sending Qt key events to a window that counts what gets through. Each test first calls hook with
 * the trap list, the switches for blocking and capture, the begin and end characters and the
 * characters to collect. Signal spies then show which keys trapped and which scans were delivered,
 * and a fixed clock replaces real waiting. The kiosk settings are tested apart from this, through
 * their stored text.
 */
#include "platform/Clock.h"
#include "workstation/clsKeyboardHooks.h"
#include "workstation/clsWSKioskSettings.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace {
using K = clsKeyboardHooks;
// Codes 32 to 126, space to tilde, both ends included. Control characters such as 2, 3 and 13 are
// left out, so neither the begin and end marks nor Enter count as data.
QString printable()
{
    QString s;
    for (int c = 32; c <= 126; ++c)
        s += QChar(c);
    return s;
}

// A window of this program that counts the keys that reach it.
class CountingWindow : public QWindow
{
public:
    int presses = 0;
    int releases = 0;
    QString typed;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        ++presses;
        typed += e->text();
    }
    void keyReleaseEvent(QKeyEvent*) override { ++releases; }
};

// Sends a press and then its release. sendEvent delivers at once, so the window's counts can be
// checked as soon as this returns, with no event loop running.
void type(QWindow& window, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(&window, &release);
}
} // namespace

// Kiosk settings and the keyboard watch of kiosk mode and scanner input.
class tst_KeyboardHooks : public QObject
{
    Q_OBJECT
private slots:
    void kioskSettings();
    void trapAndTaskSwitchKeys_data();
    void trapAndTaskSwitchKeys();
    void scannerInputInTheProgramsWindow();
    void captureRules();
};

void tst_KeyboardHooks::kioskSettings()
{
    clsWSKioskSettings kiosk;
    kiosk.setEnableKioskMode(true);
    kiosk.setStartInKioskMode(true);
    clsWSKioskSettings read;
    read.readObject(kiosk.writeObject());
    QVERIFY(read.getEnableKioskMode() && read.getStartInKioskMode());
    // Empty text leaves the settings as they were; text that merely lacks the two keys, as below,
    // turns both off.
    read.readObject(QString());
    QVERIFY(read.getEnableKioskMode());
    read.readObject(QStringLiteral("<Other>1</Other>"));
    QVERIFY(!read.getEnableKioskMode() && !read.getStartInKioskMode());
}

void tst_KeyboardHooks::trapAndTaskSwitchKeys_data()
{
    QTest::addColumn<bool>("block");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("consumed");
    // Tab, Esc and F4 are held back just together with Alt, the Windows keys without it.
    QTest::newRow("Alt+Tab") << true << int(K::vkTab) << true << true;
    QTest::newRow("Alt+Esc") << true << int(K::vkEscape) << true << true;
    QTest::newRow("Alt+F4") << true << int(K::vkF4) << true << true;
    QTest::newRow("Tab alone") << true << int(K::vkTab) << false << false;
    QTest::newRow("Esc alone") << true << int(K::vkEscape) << false << false;
    QTest::newRow("F4 alone") << true << int(K::vkF4) << false << false;
    QTest::newRow("left Windows") << true << int(K::vkLeftWindows) << false << true;
    QTest::newRow("right Windows") << true << int(K::vkRightWindows) << false << true;
    QTest::newRow("Alt+Tab, not blocking") << false << int(K::vkTab) << true << false;
    QTest::newRow("Windows, not blocking") << false << int(K::vkLeftWindows) << false << false;
}

void tst_KeyboardHooks::trapAndTaskSwitchKeys()
{
    QFETCH(bool, block);
    QFETCH(int, key);
    QFETCH(bool, alt);
    K hooks;
    hooks.hook({}, block, false, 2, 3, printable());
    QSignalSpy trap(&hooks, &K::eveTrap);
    bool consumed = false;
    hooks.processKeyPress(key, 0, alt, consumed);
    QTEST(consumed, "consumed");
    QCOMPARE(trap.count(), 0); // an empty trap list never traps

    // A trap list of -1 and Q: Q traps, and is swallowed.
    hooks.hook({-1, 'Q'}, block, false, 2, 3, printable());
    // The rows come with blocking on and off, so a trapped key is swallowed whatever that switch
    // says.
    QVERIFY(hooks.processKeyPress('Q', 'q', false, consumed) && consumed);
    QCOMPARE(trap.count(), 1);
    hooks.unhook();
}

void tst_KeyboardHooks::scannerInputInTheProgramsWindow()
{
    CountingWindow window;
    K hooks;
    QSignalSpy data(&hooks, &K::eveInterceptedData);
    hooks.hook({}, true, true, 2, 3, printable());
    QVERIFY(hooks.isHooked());

    // Ctrl+B and Ctrl+C carry the characters 2 and 3, the begin and end marks given to hook. Five
    // presses and five releases are sent and none arrives, the release of the end key included.
    type(window, Qt::Key_B, QString(QChar(2)), Qt::ControlModifier);
    type(window, Qt::Key_A, QStringLiteral("A"));
    type(window, Qt::Key_B, QStringLiteral("B"));
    type(window, Qt::Key_C, QStringLiteral("C"));
    type(window, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toString(), QStringLiteral("ABC"));
    QCOMPARE(window.presses, 0);
    QCOMPARE(window.releases, 0);

    // Outside a capture the keys reach the window, the end character too.
    type(window, Qt::Key_X, QStringLiteral("x"));
    type(window, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    QCOMPARE(window.presses, 2);
    QCOMPARE(window.releases, 2);

    // Unhooked, nothing is held back.
    hooks.unhook();
    type(window, Qt::Key_B, QString(QChar(2)), Qt::ControlModifier);
    QCOMPARE(window.presses, 3);

    // A key event for anything but a window of this program is never looked at.
    hooks.hook({}, true, true, 2, 3, printable());
    QObject other;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, QString(QChar(2)));
    QCoreApplication::sendEvent(&other, &press);
    // Had the begin character sent to the other object opened a capture, A would be swallowed and
    // a second scan delivered. Instead both keys arrive, taking the presses from 3 to 5.
    type(window, Qt::Key_A, QStringLiteral("A"));
    type(window, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    QCOMPARE(data.count(), 1);
    QCOMPARE(window.presses, 5);
}

void tst_KeyboardHooks::captureRules()
{
    K hooks;
    QSignalSpy data(&hooks, &K::eveInterceptedData);
    hooks.hook({}, false, true, 2, 3, printable());
    const QDateTime start(QDate(2026, 5, 1), QTime(9, 0));
    Clock::setFixed(start);
    bool consumed = false;
    // The return value and consumed are separate answers: both are true here, but the late key
    // further down returns true without being consumed.
    QVERIFY(hooks.processKeyPress(0, 2, false, consumed) && consumed);
    hooks.processKeyPress('1', '1', false, consumed);
    // Enter is not collected and reaches the window; the capture goes on.
    QVERIFY(!hooks.processKeyPress(0x0D, 13, false, consumed) && !consumed);
    hooks.processKeyPress('2', '2', false, consumed);
    // A pause of three seconds drops the capture; the late key reaches the window.
    Clock::setFixed(start.addSecs(3));
    QVERIFY(hooks.processKeyPress('3', '3', false, consumed) && !consumed);
    QVERIFY(!hooks.processKeyPress(0, 3, false, consumed) && !consumed);
    QCOMPARE(data.count(), 0);

    // A second begin character starts again.
    for (int c : {2, int('A'), 2, int('B'), 3})
        hooks.processKeyPress(0, c, false, consumed);
    // The clock stood still during the loop, so no pause came in: the second 2 discarded A, and 3
    // delivered what followed it.
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toString(), QStringLiteral("B"));
    Clock::clearFixed();
    hooks.unhook();
}

// A QWindow needs a GUI application object, so the guiless form of this macro would not do.
QTEST_MAIN(tst_KeyboardHooks)
#include "tst_keyboardhooks.moc"
