/*
 * Tests the window helpers in modMiscUtilities: plain arithmetic on rectangles, pages, patterns
 * and scroll positions, then functions that act on live widgets. The arithmetic tests need no
 * window. The focus tests build a small one and watch where the focus goes. Server browsing is
 * checked by feeding a ready browse string to the parser, apart from one call that runs the real
 * browse. One test replaces the message answerer shared by the process, and it must put it back
 * before it ends.
 */
#include "base/modCLShare.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace modMiscUtilities;

class tst_windowhelpers : public QObject
{
    Q_OBJECT

private slots:
    // Both edges belong to the rectangle: 10 to 10 is 1 wide, and 5 to 14 is 14 - 5 + 1 = 10 high.
    // The widest int range would give 2^32, which does not fit an int, and the expected result is
    // then 0.
    void rectangles()
    {
        QCOMPARE(getRectWidth({10, 0, 10, 0}), 1);
        QCOMPARE(getRectHeight({0, 5, 0, 14}), 10);
        QCOMPARE(getRectWidth({-2147483647 - 1, 0, 2147483647, 0}), 0);
    }

    // A page past the end counts as last but not first. Page 0 counts as both, even with three
    // pages, and so does page 1 of none.
    void pageFlags_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("last");
        QTest::newRow("beyond the end") << 7 << 5 << false << true;
        QTest::newRow("no pages") << 1 << 0 << true << true;
        QTest::newRow("first of three") << 1 << 3 << true << false;
        QTest::newRow("middle") << 2 << 3 << false << false;
        QTest::newRow("page zero") << 0 << 3 << true << true;
    }
    void pageFlags()
    {
        QFETCH(int, page);
        QFETCH(int, count);
        // Both are filled by reference. They start as false, so an expected true can come just
        // from the call.
        bool first = false, last = false;
        getPageNavigationFlags(page, count, first, last);
        QTEST(first, "first");
        QTEST(last, "last");
    }

    // Pattern 5 stands at list place 0, and patterns 0 to 4 follow at places 1 to 5. The two
    // functions undo each other in that range: pattern 4 is at place 5, and place 3 holds pattern
    // 2. The value 6 falls back to pattern 0 in both directions, which is place 1.
    void patterns()
    {
        QCOMPARE(getPatternListPlace(6), 1);
        QCOMPARE(getPatternListPlace(0), 1);
        QCOMPARE(getPatternListPlace(5), 0);
        QCOMPARE(getPatternListPlace(4), 5);
        QCOMPARE(getPatternForListPlace(0), 5);
        QCOMPARE(getPatternForListPlace(1), 0);
        QCOMPARE(getPatternForListPlace(6), 0);
        QCOMPARE(getPatternForListPlace(3), 2);
    }

    // The second case gives 400 + 20 + 50 - 300 = 170. The third gives 30 - 50 = -20, raised to 0.
    // The last gives 2000 + 20 + 50 - 300 = 1770, cut to 1000.
    void scrollValues()
    {
        // in view: unchanged
        QCOMPARE(getScrollValueToShowControl(100, 20, -50, 300, 50, 50, 0, 1000), 50);
        // below the view: its bottom plus the margin comes into view
        QCOMPARE(getScrollValueToShowControl(400, 20, 0, 300, 50, 0, 0, 1000), 170);
        // above the view: its top less the margin, raised to the minimum
        QCOMPARE(getScrollValueToShowControl(30, 20, -200, 300, 50, 200, 0, 1000), 0);
        // limited to the maximum
        QCOMPARE(getScrollValueToShowControl(2000, 20, 0, 300, 50, 0, 0, 1000), 1000);
    }

    void tabStops()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit;
        auto* disabled = new QLineEdit;
        disabled->setEnabled(false);
        auto* third = new QLineEdit;
        auto* label = new QLabel(QStringLiteral("not a stop"));
        for (QWidget* w : std::initializer_list<QWidget*>{first, disabled, third, label})
            layout->addWidget(w);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        first->setFocus();
        // The disabled field is passed over, so the focus goes from the first field to the third.
        MoveToNextTabStop(&window, true);
        QCOMPARE(window.focusWidget(), third);
        // Wraps round from the third field; the label after it takes no focus. The backward call
        // below wraps the other way.
        MoveToNextTabStop(&window, true);
        QCOMPARE(window.focusWidget(), first);
        MoveToNextTabStop(&window, false);
        QCOMPARE(window.focusWidget(), third);

        // With one usable stop left, the search must come full circle and end on it instead of
        // running on.
        third->setEnabled(false);
        first->setFocus();
        MoveToNextTabStop(&window, true);
        QCOMPARE(window.focusWidget(), first);
    }

    // An empty window has no focused child to start from. The function must report that through a
    // message that names it, and still return.
    void tabStopWithoutActiveControlIsReported()
    {
        QStringList prompts;
        modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
            prompts << prompt;
            return int(modCLShare::vbOK);
        });
        QWidget window;
        MoveToNextTabStop(&window, true);
        // Comes before the checks because a failed one returns at once, and the lambda refers to
        // the local prompts, which would then be gone.
        modCLShare::setMessageAnswerer({});
        QCOMPARE(prompts.size(), 1);
        QVERIFY(prompts.first().contains(QStringLiteral("MoveToNextTabStop of Module modMiscUtilities")));
    }

    // Entries have the form computer\instance. The instance is matched without regard to case, so
    // host3 stays and keeps its own spelling, while HOST2 with another instance is dropped. An
    // entry without a computer name adds nothing.
    void builtInServerBrowse_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("computers");
        QTest::newRow("two of three entries")
            << "SERVER:Server={HOST1\\QUENDEL,HOST2\\OTHER,host3\\quendel};UID:Login ID=?;"
            << QStringList{"HOST1", "host3"};
        QTest::newRow("instance alone adds nothing") << "Server={\\QUENDEL,PC\\QUENDEL}" << QStringList{"PC"};
        QTest::newRow("no server list") << "UID:Login ID=?;" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void builtInServerBrowse()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, computers);
        QCOMPARE(getBuiltInServerComputersFromBrowse(output), computers);
    }

    // No server driver here: the browse runs through the driver manager and finds nobody.
    void builtInServerBrowseWithoutDriver() { QVERIFY(getBuiltInServerComputers().isEmpty()); }

    void warningStyle()
    {
        QLabel label(QStringLiteral("x"));
        setWarningStyle(&label, true);
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(label.font().bold());
        // Switching off must take back both the bold font and the red text, so one label can be
        // switched repeatedly.
        setWarningStyle(&label, false);
        QVERIFY(!label.font().bold());
        QVERIFY(label.palette().color(QPalette::WindowText) != QColor(255, 0, 0));
        // A null label must be accepted and ignored; the test passes by getting beyond this call.
        setWarningStyle(nullptr, true);
    }
};

QTEST_MAIN(tst_windowhelpers)
#include "tst_windowhelpers.moc"
