// The program's first start in a fresh home folder, under a real X server (xvfb-run): the sample
// company's Today's List shows the sample's people expected today.
#include "admin/modAdminDBIAcc.h"
#include "app/modMainCommon.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "tracking/ui/frmDataCenter.h"
#include "dataui/ui/wRecordSelector.h"
#include "tracking/ui/wRecordLookup.h"

#include <QApplication>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Answers the three dialogs that would wait for a user during the first start; the other windows
// are the real ones.
struct Windows : clsWindowLaunchers {
    std::optional<QString> askNewAdministratorPassword() override { return QStringLiteral("first start 1"); }
    bool showLanguageOptionDialog() override { return true; }
    bool showLoginDialog(bool, bool) override
    {
        // Must repeat the password given above, since the login is checked against the
        // administrator that the first start creates.
        return modAdminDBIAcc::logIn(QStringLiteral("Administrator"), QStringLiteral("first start 1"));
    }
};
} // namespace

class tst_FreshDesk : public QObject
{
    Q_OBJECT
private slots:
    void todaysListShowsTheSamplePeopleOfTheDay()
    {
        auto windows = std::make_shared<Windows>();
        modDialogs::setLaunchers(windows);
        // Takes each box's default button, so no message can stall the run.
        modCLShare::setMessageAnswerer([](const QString&, int buttons, const QString&) {
            return modCLShare::defaultAnswer(buttons);
        });
        QVERIFY(modMainCommon::runStartupSequence());
        modMainCommon::loadAppSpecificComponents();
        auto* window = qobject_cast<frmDataCenter*>(windows->getDataCenterWindow());
        QVERIFY(window && window->isVisible());
        // The window must really be on screen before the task starts, which is why an X server is
        // needed.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->startTask(14);
        QWidget* screen = window->taskScreen(14);
        // Task 14 may have no screen of its own; the list then sits on the screen of task 2, so
        // that one is tried next.
        auto* lookup = qobject_cast<wRecordLookup*>(screen ? screen : window->taskScreen(2));
        QVERIFY(lookup && lookup->isVisible());
        QCOMPARE(lookup->getActiveFrame(), int(wRecordLookup::frTodaysList));
        // Polls instead of checking once, because the rows may arrive after the screen is shown.
        QTRY_VERIFY(lookup->wrsExpectedVisitors->rowCount() > 0);
        modMainCommon::exitApplication(QString(), false);
    }
};

int main(int argc, char** argv)
{
    // A home folder nobody has used: no client database, no company file, no settings.
    static QTemporaryDir home;
    // Set before QApplication exists, so nothing looks up the real home first. The XDG variables
    // would take precedence over HOME, so they are removed as well.
    qputenv("HOME", home.path().toUtf8());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qunsetenv(name);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rallyon"));
    tst_FreshDesk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_freshdesk.moc"
