// The process progress window and the message banner control, driven offscreen.
#include "base/modDialogs.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "base/infProcessProgressOwner.h"
#include "text/ui/frmProcessProgress.h"
#include "text/ui/wMessage.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Works in small steps on timers, so the window's loop keeps running; stops when told to.
class StepOwner : public infProcessProgressOwner
{
public:
    int steps = 0;
    // Ten steps need nine waits of 20 ms, about 180 ms, which is long enough for the window's loop
    // to run in between.
    int wanted = 10;
    int starts = 0;
    int ends = 0;
    // Set by endProcess() and read at the start of the next step; this is how a Cancel reaches the
    // work.
    bool stopped = false;

    // Does the first step at once and returns while the timers carry on. The callback is stored
    // before step(), because with wanted at 1 that first step would already call it.
    void startProcess(const std::function<void()>& hideForm) override
    {
        ++starts;
        m_hide = hideForm;
        step();
    }
    void endProcess() override
    {
        ++ends;
        stopped = true;
    }

private:
    void step()
    {
        // A shot may still be pending when the process is ended. It lands here, counts nothing and
        // sets no further timer.
        if (stopped)
            return;
        // The last step asks the window to close and sets no new timer, so steps ends exactly
        // equal to wanted.
        if (++steps >= wanted) {
            m_hide();
            return;
        }
        // The lambda holds a bare this, so the owner must outlive the last shot. Each shot sets at
        // most one more, so no two steps are pending together.
        QTimer::singleShot(20, [this] { step(); });
    }
    std::function<void()> m_hide;
};

} // namespace

class tst_ProgressBanner : public QObject
{
    Q_OBJECT

private slots:
    // Runs the whole path from modDialogs through the launchers to the window and the owner. With
    // the launchers removed the call must return false and leave the work unstarted.
    void workRunsBehindTheWindow()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        StepOwner owner;
        QVERIFY(modDialogs::showProcessProgressDialog(owner, "Find", "Searching the records...", "Searching"));
        QCOMPARE(owner.steps, owner.wanted);
        QCOMPARE(owner.starts, 1);
        QCOMPARE(owner.ends, 1); // at the unload after the work
        modDialogs::setLaunchers(nullptr);
        StepOwner headless;
        QVERIFY(!modDialogs::showProcessProgressDialog(headless, "Find", "m", "c"));
        QCOMPARE(headless.starts, 0);
    }

    void cancelStopsTheWorkOnce()
    {
        StepOwner owner;
        // A thousand steps would take about 20 seconds, so the click after 150 ms surely arrives
        // while work is left.
        owner.wanted = 1000;
        {
            frmProcessProgress window(owner);
            window.initializeUI("Find", "Searching...", "Searching");
            // Set before exec(), which blocks; the click is then delivered from inside the
            // window's own event loop.
            QTimer::singleShot(150, [&window] { QTest::mouseClick(window.cmdCancel, Qt::LeftButton); });
            window.exec();
            QVERIFY(owner.stopped);
            QVERIFY(owner.steps < owner.wanted);
            QCOMPARE(owner.ends, 1);
            // Activated again: the work does not start again.
            window.show();
            // Gives the activation time to be handled. It also outlasts the 20 ms interval, so a
            // step still pending after the Cancel runs out while the owner exists.
            QTest::qWait(50);
            QCOMPARE(owner.starts, 1);
        }
        QCOMPARE(owner.ends, 1); // the unload after a Cancel raises nothing more
    }

    void dotsAndCaptions()
    {
        StepOwner owner;
        frmProcessProgress window(owner);
        window.initializeUI("Find", "Searching the records...", "A much longer progress caption");
        QCOMPARE(window.windowTitle(), "Find");
        QCOMPARE(window.lblMessage->text(), "Searching the records...");
        QCOMPARE(window.lblProgress->text(), "..");
        QCOMPARE(window.cmdCancel->text(), "Cancel");
        QStringList seen;
        for (int i = 0; i < 11; ++i) {
            // Ticks are called by slot name instead of waiting for the timer, which makes the
            // count exact. The name is a string, so renaming the slot shows up here and not at
            // compile time.
            QVERIFY(QMetaObject::invokeMethod(&window, "timerProgress_Timer"));
            seen << window.lblProgress->text();
        }
        // The text starts with 2 dots. The first tick gives 4 and the ninth 20, which fits two
        // more per tick (2 + 9 * 2 = 20); the tenth goes back to 2.
        QCOMPARE(seen.at(0).size(), 4);
        QCOMPARE(seen.at(8).size(), 20);
        QCOMPARE(seen.at(9), "..");
        for (const QString& dots : seen)
            QVERIFY(dots.size() <= 20);
        window.show();
        // Lets the pending layout work run before positions are read. QRect::right() is the last
        // column inside the rectangle, hence the + 1 in the comparison.
        QTest::qWait(0);
        // The dots stand right after the caption.
        QCOMPARE(window.lblProgress->geometry().left(), window.lblProgressCaption->geometry().right() + 1);
        window.hideForm();
    }

    void bannerLayout()
    {
        QWidget host;
        host.resize(150, 300);
        auto* banner = new wMessage(&host);
        banner->setGeometry(0, 0, 100, 300);
        host.show();
        // The 100 pixels asked for above must not push the control below its minimum width.
        QVERIFY(banner->width() >= wMessage::kMinimumWidth);
        QVERIFY(banner->containsMessage()); // the design-time "a"
        // A title alone does not count as a message; the null text decides.
        banner->setMessage("Title", QString());
        QVERIFY(!banner->containsMessage());
        banner->setMessage("No database", "The company database cannot be reached. " + QString(30, u'x') + " more words follow here");
        QCoreApplication::processEvents();
        // Taken while the button is visible, as the reference for the position after it is hidden.
        const int titleTopWithButton = banner->lblTitle->geometry().top();
        banner->setWkvShowButton(false);
        QCoreApplication::processEvents();
        QVERIFY(!banner->cmdButton->isVisible());
        QCOMPARE(banner->lblTitle->geometry().top(), titleTopWithButton); // the hidden button keeps its place
        QVERIFY(banner->lblMsg->height() > banner->lblMsg->fontMetrics().height()); // the message wraps

        banner->setWkvShowButton(true);
        banner->setButtonCaption("Database &Setup");
        banner->setActionCode(3);
        QSignalSpy clicked(banner, &wMessage::buttonClicked);
        QTest::mouseClick(banner->cmdButton, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(banner->getActionCode(), 3);
        // The second click goes to a disabled button, so the spy's count must stay at 1.
        banner->enableButton(false);
        QTest::mouseClick(banner->cmdButton, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        for (QWidget* control : banner->getControls())
            QCOMPARE(control->property("tag").toString(), "DNT");
        // Reads the value by property name, which shows that the setter's last true is visible
        // there and that disabling the button did not change it.
        QVERIFY(banner->property("wkvShowButton").toBool());
    }
};

QTEST_MAIN(tst_ProgressBanner)
#include "tst_progressbanner.moc"
