// A workstation pointed at an empty company database on the PostgreSQL server, built by its script
// as the README says, reaches a working desk as a new company file does: the Administrator's
// password at first start, the location, the sample group when asked for, then Find Record and
// Check In.
#include "company/CompanyFixture.h"

#include "app/modCompanySwitch.h"
#include "common/SampleDatabaseCopy.h"
#include "common/TestEnvironment.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/ui/frmDataCenter.h"
#include "tracking/ui/wRecordLookup.h"
#include "tracking/ui/wRecordManage.h"
#include "tracking/ui/wRecordSearch.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationProfile.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class tst_SecondWorkstation : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Rallyon"));
        // A failed check in initTestCase keeps Qt Test from running the slots at all.
        QVERIFY(useSampleDatabaseCopy());
    }
    void emptyServerDatabaseToCheckIn();
};

void tst_SecondWorkstation::emptyServerDatabaseToCheckIn()
{
    CompanyFixture f(TestDatabase::kPostgreSQL);
    QString reason;
    // When the server database cannot be made, the test is skipped with the reason and not
    // reported as failed.
    if (!f.create(&reason))
        QSKIP(qPrintable(reason));
    QStringList asked;
    // Records each prompt and says Yes to the sample group alone; other prompts get their default
    // answer. It must be set before the company is opened, and the recorded prompts are added to
    // the message if opening fails.
    f.answer = [&](const QString& prompt, int buttons) {
        asked << prompt;
        return prompt.contains(QLatin1String("sample group")) ? int(modCLShare::vbYes) : modCLShare::defaultAnswer(buttons);
    };
    // Starting from no locations shows that the Main Lobby found later was created by opening the
    // company.
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"resLocation\"")), QStringList{QStringLiteral("0")});

    QString error;
    QVERIFY2(modCompanySwitch::openCompanyDatabase(f.address(), error), qPrintable(error + asked.join(u'|')));
    QCOMPARE(f.launchers->administratorPasswordAsked, 1);
    QCOMPARE(f.column(QStringLiteral("SELECT \"Name\" FROM \"resLocation\"")), QStringList{QStringLiteral("Main Lobby")});
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"resCardSource\"")), QStringList{QStringLiteral("1")});
    auto list = modApp::getCardSources();
    QVERIFY(list && list->getSelectedCardSource());

    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    // The task is enabled before the window is made, ahead of the click on its button.
    p.getTaskRecordLookup().setEnableTaskRecordLookup(true);
    auto window = std::make_unique<frmDataCenter>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->windowTitle(), QStringLiteral("Main Lobby - Rallyon"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdTask2")), Qt::LeftButton);
    auto* screen = qobject_cast<wRecordLookup*>(window->taskScreen(2));
    QVERIFY(screen);
    // Focus arrives through the event loop, so the check is retried until it holds. The keys then
    // go to whichever widget has the focus, as a user's would.
    QTRY_VERIFY(screen->wRecordSearch1->txtIDFieldData->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A10005"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(screen->getActiveFrame(), int(wRecordLookup::frRecordFound));
    QCOMPARE(screen->wRecordManage1->getCurrentCardHolderID(), QStringLiteral("A10005"));
    QTest::mouseClick(screen->wRecordManage1->cmdCheckIn, Qt::LeftButton);
    QCOMPARE(screen->lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
    // Comparing the whole list also catches a second row. Person A10005, action 4 and result 1
    // join to A10005/4/1.
    QCOMPARE(f.column(QStringLiteral("SELECT \"CardHolderID\" || '/' || CAST(\"ActionID\" AS TEXT) || '/' || "
                                     "CAST(\"ResultID\" AS TEXT) FROM \"logPerson\"")),
             QStringList{QStringLiteral("A10005/4/1")});
}

// Widgets need the QApplication that QTEST_MAIN makes.
QTEST_MAIN(tst_SecondWorkstation)
#include "tst_secondworkstation.moc"
