/*
 * Logs in through the real dialog, and through the functions behind it, against a new company
 * database for each test and one directory server shared by them all. The setUp helper stores
 * three accounts that differ in how they are verified: Clerk by password, Jane by the directory
 * and Ann by either. On these rest the tests of typed and automatic login, the lock-out after
 * repeated failures, the rights needed to change accounts and the check of a directory name. The
 * current user, the clock, the log path and the directory proof are global to the program, so
 * tests that depend on them set them first, and replaced clocks, log paths and proofs are put back
 * at the end.
 */
#include "company/CompanyFixture.h"

#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccUser.h"
#include "admin/modAdminDBIAcc.h"
#include "admin/ui/frmLogin.h"
#include "base/clsQuendelClientDBIApp.h"
#include "common/LocalDirectory.h"
#include "common/TestEnvironment.h"
#include "admin/clsAdminDBIAcc.h"
#include "company/clsQuendelServerConfiguration.h"
#include "platform/AppLogger.h"
#include "util/clsArrayList.h"
#include "platform/Clock.h"
#include "platform/DirectoryClient.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QtTest>

namespace {
// One text serves for an unknown name, a wrong password and a refused directory login alike, so
// the message does not give away which names exist.
const QString kRefused = QStringLiteral("Invalid Password: The system could not log you on. Make sure that your user "
                                        "name is correct, then type your password again.");
}

// The login dialog over a company database and a directory of the test's own.
class tst_Login : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void loginMethods_data();
    void loginMethods();
    void automaticLoginOnlyForTheLinkedAccount();
    void failedLoginsAreLoggedAndLockOut();
    void accountsThatMustStay();
    void accountChangesNeedTheSetupRight_data();
    void accountChangesNeedTheSetupRight();
    void emptyEntryBreaksNoLock();
    void verifyExternalAccount_data();
    void verifyExternalAccount();

private:
    bool setUp(CompanyFixture& f);
    // Types into the dialog and presses OK; true when it logged somebody in.
    static bool typeAndConfirm(frmLogin& dialog, const QString& name, const QString& password);

    // Started once in initTestCase and kept as a member, so it runs as long as the test object and
    // its port stays valid for the settings that setUp stores.
    LocalDirectory m_directory;
    QString m_directoryProblem;
};

void tst_Login::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Rallyon"));
    // The rows of loginMethods use "jdoe-pass" and "asmith-pass" as the passwords of these two
    // directory users.
    QVERIFY2(m_directory.start({QStringLiteral("jdoe"), QStringLiteral("asmith")}, &m_directoryProblem),
             qPrintable(m_directoryProblem));
}

// Fills an empty fixture with one print-only group and three accounts. False means that some step
// failed and the company may be half filled, so callers stop there.
bool tst_Login::setUp(CompanyFixture& f)
{
    QString reason;
    if (!f.create(&reason) || !f.load())
        return false;
    // Each account gets these settings as its own, so the login tests do not depend on the
    // server-wide directory configuration.
    DirectorySettings directory;
    directory.setHost(QStringLiteral("127.0.0.1"));
    directory.setPort(m_directory.port());
    directory.setTransport(DirectorySettings::dtClear); // the test's slapd speaks no TLS
    directory.setBaseDN(QLatin1String(LocalDirectory::kBaseDN));
    auto dbi = modApp::getDBIAcc();
    clsAdminAccFunctionalGroup desk;
    desk.setName(QStringLiteral("Desk"));
    clsAdminAccRoles printOnly;
    // The order matters: denyAll after setAllowPrint would take the print right away again.
    // loginMethods checks that print is allowed and design is not.
    printOnly.denyAll();
    printOnly.setAllowPrint(true);
    desk.setRoles(&printOnly);
    // The group is stored before the accounts, because each membership added below refers to it by
    // its ID.
    if (!dbi->addFunctionalGroup(&desk))
        return false;
    const auto add = [&](const QString& name, int method, const QString& password, const QString& external) {
        clsAdminAccUser user;
        user.setUsername(name);
        user.setFullName(name);
        user.setIsBuiltIn(false);
        user.setVerificationMethod(method);
        user.setPassword(password);
        user.setExternalAccountName(external);
        user.setOverrideDefaultLdapSettings(true);
        user.setLDAPSettings(&directory);
        // The account has to be stored first, since the membership needs its user ID; if that
        // fails, no membership is tried.
        return dbi->addUser(&user) && dbi->addMembership(desk.getID(), user.getUserID());
    };
    // Jane gets a stored password although her method does not use it, so that a row can show that
    // it opens nothing. The chain stops at the first account that cannot be stored.
    return add(QStringLiteral("Clerk"), vmPassword, QStringLiteral("Desk-1"), QString())
        && add(QStringLiteral("Jane"), vmActiveDirectory, QStringLiteral("Unused-1"), QStringLiteral("jdoe"))
        && add(QStringLiteral("Ann"), vmPasswordOrActiveDirectory, QStringLiteral("Own-1"), QStringLiteral("asmith"));
}

bool tst_Login::typeAndConfirm(frmLogin& dialog, const QString& name, const QString& password)
{
    // The widgets are found by object name. A renamed widget gives a null pointer here, not a
    // failed check, so these names have to follow the form.
    dialog.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(name);
    dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(password);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    // The login runs within the click, so the exit status is already final here. After a refusal
    // it is false and the dialog can be used again.
    return dialog.GetExitStatus();
}

void tst_Login::loginMethods_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("loggedIn");
    // The name is typed in lower case while the account is stored as "Clerk": names ignore case.
    // The next row shows that passwords do not.
    QTest::newRow("password account") << QStringLiteral("clerk") << QStringLiteral("Desk-1") << true;
    QTest::newRow("password account, wrong case") << QStringLiteral("Clerk") << QStringLiteral("desk-1") << false;
    QTest::newRow("password account, empty") << QStringLiteral("Clerk") << QString() << false;
    QTest::newRow("unknown name") << QStringLiteral("Nobody") << QStringLiteral("Desk-1") << false;
    QTest::newRow("directory account binds") << QStringLiteral("Jane") << QStringLiteral("jdoe-pass") << true;
    QTest::newRow("directory account ignores a stored password") << QStringLiteral("Jane") << QStringLiteral("Unused-1") << false;
    // The password is a valid one in the directory but belongs to the other user, so the bind must
    // be made with the account's own external name.
    QTest::newRow("directory account, wrong password") << QStringLiteral("Jane") << QStringLiteral("asmith-pass") << false;
    QTest::newRow("either, own password") << QStringLiteral("Ann") << QStringLiteral("Own-1") << true;
    QTest::newRow("either, directory password") << QStringLiteral("Ann") << QStringLiteral("asmith-pass") << true;
    QTest::newRow("either, wrong") << QStringLiteral("Ann") << QStringLiteral("jdoe-pass") << false;
}

void tst_Login::loginMethods()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, loggedIn);
    CompanyFixture f(TestDatabase::kSQLite);
    QVERIFY(setUp(f));
    // Begins with nobody logged in, so a user ID of 0 after a refused login shows that the failure
    // left the current user alone.
    auto nobody = std::make_shared<clsAdminAccUser>();
    nobody->setLoggedOut();
    modApp::setCurrentUser(nobody);
    // Read before the attempt, because a refused login must leave the remembered user as it was.
    const int lastUser = modApp::getClientDBIApp()->readLastUserID();

    frmLogin dialog;
    dialog.InitializeDialog(false, false);
    dialog.show();
    // Messages raised while the company was built or the dialog was opened do not count; the
    // checks below expect none or exactly one.
    f.prompts.clear();
    QCOMPARE(typeAndConfirm(dialog, name, password), loggedIn);
    const auto current = modApp::getCurrentUser();
    if (loggedIn) {
        QVERIFY(f.prompts.isEmpty());
        QCOMPARE(current->getUsername().toLower(), name.toLower());
        // Its groups came with it.
        QVERIFY(current->getRoles().getAllowPrint() && !current->getRoles().getAllowDesign());
        // A typed login is remembered as the last user. The automatic login further down leaves
        // that value unchanged.
        QCOMPARE(modApp::getClientDBIApp()->readLastUserID(), current->getUserID());
    } else {
        QCOMPARE(f.prompts, QStringList {kRefused});
        // The dialog stays open after a refusal, so the user can correct the entry and try again.
        QVERIFY(dialog.isVisible());
        QCOMPARE(current->getUserID(), 0);
        QCOMPARE(modApp::getClientDBIApp()->readLastUserID(), lastUser);
    }
}

void tst_Login::automaticLoginOnlyForTheLinkedAccount()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QVERIFY(setUp(f));
    auto dbi = modApp::getDBIAcc();
    // This is the system account that runs the test, so the name is not known in advance. The
    // accounts below are linked to it at run time.
    const QString me = DirectoryClient::getLoggedOnAccountName();
    QVERIFY(!me.isEmpty());
    // Another name in the environment changes nothing: the system's user database names the user.
    qputenv("USER", "jane");

    // Linked by a password-only account: no countdown.
    auto clerk = dbi->getUserFromName(QStringLiteral("Clerk"), false);
    clerk->setExternalAccountName(me);
    QVERIFY(dbi->modifyUser(clerk.get()));
    {
        // The block destroys this window before the next dialog is opened, so the cases do not
        // influence each other.
        frmLogin dialog;
        dialog.InitializeDialog(true, false);
        dialog.show();
        QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("picLogin"))->isVisible());
        QVERIFY(!dialog.findChild<QWidget*>(QStringLiteral("fraAutoLoginMessage"))->isVisible());
    }

    auto jane = dbi->getUserFromName(QStringLiteral("Jane"), false);
    // Clerk keeps the same link, so two accounts now carry this external name. The automatic login
    // has to settle on Jane, whose method accepts the directory.
    jane->setExternalAccountName(me);
    QVERIFY(dbi->modifyUser(jane.get()));
    // Kept for the end of the test, where the automatic login must not have changed it.
    const int lastUser = modApp::getClientDBIApp()->readLastUserID();
    {
        // Not allowed here (logging on again): the login panel at once.
        frmLogin dialog;
        dialog.InitializeDialog(false, false);
        dialog.show();
        QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("picLogin"))->isVisible());
    }
    {
        // The matching local name alone proves nothing: the directory (no Kerberos ticket here)
        // does not vouch for the user, so the countdown ends in the login panel.
        modAdminDBIAcc::setDirectoryProof(nullptr);
        frmLogin dialog;
        dialog.InitializeDialog(true, false);
        dialog.show();
        // Taken while the countdown panel is still showing, so the size and centre can be compared
        // after the change to the login panel.
        const QRect before = dialog.geometry();
        // The timer slot is called by name instead of waiting for real time. The fifth tick ends
        // the countdown, as the last part of this test shows by stopping at four first.
        for (int tick = 1; tick <= 5; ++tick)
            QMetaObject::invokeMethod(&dialog, "tmrAutoLoginDelay_Timer");
        QVERIFY(!dialog.GetExitStatus());
        QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("picLogin"))->isVisible());
        // The login panel changes the window's size around its centre.
        QVERIFY(dialog.size() != before.size());
        // A centre is rounded to whole pixels, so a change between an even and an odd size can
        // shift it by one; more than that would be a real move.
        QVERIFY2((dialog.geometry().center() - before.center()).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(before.center().x()).arg(before.center().y())
                                .arg(dialog.geometry().center().x()).arg(dialog.geometry().center().y())));
        const auto current = modApp::getCurrentUser();
        // There may be no current user at all at this point, hence the null check before the name
        // is read.
        QVERIFY(!current || current->getUsername() != QStringLiteral("Jane"));
        // A proof for another directory user does not open this account either.
        modAdminDBIAcc::setDirectoryProof([](const DirectorySettings&, QString* name) {
            *name = QStringLiteral("somebody-else");
            // The proof succeeds but names someone else, so the login has to compare the proven
            // name with the account's external name and not just look at the return value.
            return true;
        });
        QVERIFY(!modAdminDBIAcc::loginWithExternalAccount());
    }
    // The directory proves the user: the linked account logs in by itself.
    modAdminDBIAcc::setDirectoryProof([me](const DirectorySettings& settings, QString* name) {
        *name = settings.isConfigured() ? me : QString();
        // Vouches for the user only when it is handed configured settings. The login below
        // therefore also shows that a usable directory configuration was passed to the proof.
        return settings.isConfigured();
    });
    frmLogin dialog;
    dialog.InitializeDialog(true, false);
    dialog.show();
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("fraAutoLoginMessage"))->isVisible());
    QVERIFY(!dialog.findChild<QWidget*>(QStringLiteral("picLogin"))->isVisible());
    // Runs ticks 1 to 4, after which nobody may be logged in yet; the single call below is the
    // fifth and completes the login.
    for (int tick = 1; tick < 5; ++tick)
        QMetaObject::invokeMethod(&dialog, "tmrAutoLoginDelay_Timer");
    QVERIFY(!dialog.GetExitStatus());
    QMetaObject::invokeMethod(&dialog, "tmrAutoLoginDelay_Timer");
    QVERIFY(dialog.GetExitStatus());
    QCOMPARE(modApp::getCurrentUser()->getUsername(), QStringLiteral("Jane"));
    // Logging in by the system account is not the user's own choice of a name, so the remembered
    // last user stays as it was.
    QCOMPARE(modApp::getClientDBIApp()->readLastUserID(), lastUser);
    // The proof is global, and left in place it would vouch for the user in later tests too.
    modAdminDBIAcc::setDirectoryProof(nullptr);
}

void tst_Login::failedLoginsAreLoggedAndLockOut()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QVERIFY(setUp(f));
    QTemporaryDir logDir;
    // A log file of its own keeps lines written by other tests out of the counts below.
    AppLogger::setLogFilePath(logDir.filePath(QStringLiteral("test.log")));
    const auto readLog = [] {
        QFile file(AppLogger::logFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    // With the clock standing still, the remaining lock-out time can be compared exactly, however
    // long the typing and checking take.
    Clock::setFixed(start);
    // Failures of earlier tests in this program count no more.
    QVERIFY(modAdminDBIAcc::logIn(QStringLiteral("Clerk"), QStringLiteral("Desk-1")));
    frmLogin dialog;
    dialog.InitializeDialog(false, false);
    dialog.show();

    // Each failure leaves a line with the typed name and this workstation, never the password.
    const QStringList wrong {QStringLiteral("guess-1"), QStringLiteral("guess-2"), QStringLiteral("guess-3")};
    for (const QString& password : wrong)
        QVERIFY(!typeAndConfirm(dialog, QStringLiteral("Clerk"), password));
    // A name without an account is logged like any other. Its failure is counted under its own
    // name and adds nothing to those of Clerk.
    QVERIFY(!typeAndConfirm(dialog, QStringLiteral("Ghost"), QStringLiteral("guess-4")));
    const QString log = readLog();
    QCOMPARE(log.count(QStringLiteral("Failed login for user name \"Clerk\"")), 3);
    QCOMPARE(log.count(QStringLiteral("Failed login for user name \"Ghost\"")), 1);
    QVERIFY(log.contains(QSysInfo::machineHostName()));
    // The typed passwords are searched for one by one, so a log line that quoted the entry would
    // be caught whichever attempt wrote it.
    for (const QString& password : wrong + QStringList {QStringLiteral("guess-4")})
        QVERIFY2(!log.contains(password), qPrintable(log));

    // The third failure locks the name out: even the right password is not tried, and it says so.
    QCOMPARE(modAdminDBIAcc::lockOutSecondsLeft(QStringLiteral("clerk")), modAdminDBIAcc::kFirstLockOutSeconds);
    // The lock belongs to the name, not to the workstation or the dialog: the check above finds it
    // under "clerk" in lower case, while Ann is free to log in.
    QCOMPARE(modAdminDBIAcc::lockOutSecondsLeft(QStringLiteral("Ann")), 0);
    f.prompts.clear();
    QVERIFY(!typeAndConfirm(dialog, QStringLiteral("Clerk"), QStringLiteral("Desk-1")));
    // One message and no second one: the lock-out notice takes the place of the usual refusal. It
    // says 30 seconds because the clock has not moved since the third failure.
    QCOMPARE(f.prompts.size(), 1);
    QVERIFY2(f.prompts.first().contains(QStringLiteral("30 seconds")), qPrintable(f.prompts.first()));
    QVERIFY(!readLog().contains(QStringLiteral("Desk-1")));

    // Once the time has passed the right password opens it; another failure after that doubles the wait.
    Clock::setFixed(start.addSecs(modAdminDBIAcc::kFirstLockOutSeconds));
    // The first wait is over, so this attempt is really tried. It is the fourth failure in a row,
    // and a single one is now enough to lock the name again, for twice the time.
    QVERIFY(!typeAndConfirm(dialog, QStringLiteral("Clerk"), QStringLiteral("guess-5")));
    QCOMPARE(modAdminDBIAcc::lockOutSecondsLeft(QStringLiteral("Clerk")), 2 * modAdminDBIAcc::kFirstLockOutSeconds);
    // The second wait began 30 seconds after the start and lasts 60, so it ends at 90, which is
    // three times the first wait. At exactly that moment the name is open again.
    Clock::setFixed(start.addSecs(3 * modAdminDBIAcc::kFirstLockOutSeconds));
    QVERIFY(typeAndConfirm(dialog, QStringLiteral("Clerk"), QStringLiteral("Desk-1")));
    // A success clears the count.
    QCOMPARE(modAdminDBIAcc::lockOutSecondsLeft(QStringLiteral("Clerk")), 0);
    // The first dialog has logged somebody in and is finished, so the next attempts need a new
    // one.
    frmLogin again;
    again.InitializeDialog(false, false);
    again.show();
    // After the cleared count this is a first failure and brings no wait. Had the old count of
    // four been kept, it would lock the name at once.
    QVERIFY(!typeAndConfirm(again, QStringLiteral("Clerk"), QStringLiteral("guess-6")));
    QCOMPARE(modAdminDBIAcc::lockOutSecondsLeft(QStringLiteral("Clerk")), 0);
    QVERIFY(typeAndConfirm(again, QStringLiteral("Clerk"), QStringLiteral("Desk-1")));

    // Both settings are global. The clock must run again for later tests, and the log must leave
    // the temporary folder, which is deleted when this function returns.
    Clock::clearFixed();
    AppLogger::setLogFilePath(QString());
}

void tst_Login::accountsThatMustStay()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QVERIFY(setUp(f));
    auto dbi = modApp::getDBIAcc();
    auto admin = dbi->getUserFromName(QStringLiteral("Administrator"), true);
    auto clerk = dbi->getUserFromName(QStringLiteral("Clerk"), true);
    modApp::setCurrentUser(admin);
    // Nobody deletes their own account.
    QVERIFY(!admin->DeleteFromServer());
    // The only account that may set the company up stays, whoever asks.
    modApp::setCurrentUser(clerk);
    QVERIFY(!admin->DeleteFromServer());
    QVERIFY(dbi->getUserFromName(QStringLiteral("Administrator"), false));
    modApp::setCurrentUser(admin);
    // Run by the administrator again, this shows that deleting works in general and that the
    // refusals above come from the account concerned.
    QVERIFY(clerk->DeleteFromServer());
    QVERIFY(!dbi->getUserFromName(QStringLiteral("Clerk"), false));

    // An account that only a password opens is not stored without one.
    clsAdminAccUser empty;
    empty.setUsername(QStringLiteral("Empty"));
    empty.setIsBuiltIn(false);
    // One object goes through three states: without a password it is refused, with a directory
    // method and name it is stored, and back on the password method it is refused again, since it
    // still has no password. The rule thus holds for changes as well as for new accounts.
    empty.setFunctionalGroupList(nullptr);
    QVERIFY(!empty.AddToServer());
    empty.setVerificationMethod(vmActiveDirectory);
    empty.setExternalAccountName(QStringLiteral("jdoe"));
    QVERIFY(empty.AddToServer());
    empty.setVerificationMethod(vmPassword);
    QVERIFY(!empty.UpdateOnServer());
}

// Builds 18 rows from six changes and three callers. The two lists of expected results are matched
// to the changes by position, so a new change needs an entry at the same place in both.
void tst_Login::accountChangesNeedTheSetupRight_data()
{
    QTest::addColumn<QString>("caller"); // empty: nobody logged in
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("done");
    const QStringList changes {QStringLiteral("add"), QStringLiteral("delete other"), QStringLiteral("rename other"),
                               QStringLiteral("own password"), QStringLiteral("own name"), QStringLiteral("own groups")};
    // The administrator may do all of it (its own account included); the print-only clerk only
    // its own password; nobody logged in nothing.
    const QList<bool> administrator {true, true, true, true, true, true};
    const QList<bool> clerk {false, false, false, true, false, false};
    for (int i = 0; i < changes.size(); ++i) {
        QTest::addRow("Administrator, %s", qPrintable(changes[i])) << "Administrator" << changes[i] << administrator[i];
        QTest::addRow("print-only, %s", qPrintable(changes[i])) << "Clerk" << changes[i] << clerk[i];
        QTest::addRow("nobody, %s", qPrintable(changes[i])) << QString() << changes[i] << false;
    }
}

// Each branch checks the return value and then reads the database again, so a change that is
// reported as refused but still written, or the reverse, fails the row.
void tst_Login::accountChangesNeedTheSetupRight()
{
    QFETCH(QString, caller);
    QFETCH(QString, change);
    QFETCH(bool, done);
    CompanyFixture f(TestDatabase::kSQLite);
    QVERIFY(setUp(f));
    auto dbi = modApp::getDBIAcc();
    auto nobody = std::make_shared<clsAdminAccUser>();
    nobody->setLoggedOut();
    modApp::setCurrentUser(caller.isEmpty() ? nobody : dbi->getUserFromName(caller, true));
    // With nobody logged in there is no own account, so the "own" rows work on Clerk's.
    const QString own = caller.isEmpty() ? QStringLiteral("Clerk") : caller;
    // Clerk gets Ann as the other account, the administrator gets Clerk, so the target of the
    // "other" rows is not the caller.
    const QString other = own == QStringLiteral("Clerk") ? QStringLiteral("Ann") : QStringLiteral("Clerk");
    auto target = dbi->getUserFromName(change.startsWith(QStringLiteral("own")) ? own : other, true);
    // The ID is noted first because the rows rename or delete the account, after which its name no
    // longer finds it.
    const int targetId = target->getUserID();
    if (change == QStringLiteral("add")) {
        clsAdminAccUser added;
        added.setUsername(QStringLiteral("Added"));
        added.setIsBuiltIn(false);
        // A password is needed here: an account on the default method is refused without one, and
        // the administrator's row would then fail for a reason unrelated to rights.
        added.setPassword(QStringLiteral("Added-pass-1"));
        added.setFunctionalGroupList(nullptr);
        QCOMPARE(added.AddToServer(), done);
        QCOMPARE(bool(dbi->getUserFromName(QStringLiteral("Added"), false)), done);
    } else if (change == QStringLiteral("delete other")) {
        QCOMPARE(target->DeleteFromServer(), done);
        QCOMPARE(dbi->doesUserExist(targetId), !done);
    } else if (change == QStringLiteral("rename other") || change == QStringLiteral("own name")) {
        target->setUsername(QStringLiteral("Renamed"));
        QCOMPARE(target->UpdateOnServer(), done);
        // The account is read again by its ID, since the target object carries the new name
        // whether or not it was stored.
        QCOMPARE(dbi->getUserFromID(targetId, false)->getUsername() == QStringLiteral("Renamed"), done);
    } else if (change == QStringLiteral("own password")) {
        target->setPassword(QStringLiteral("Changed-pass-1"));
        QCOMPARE(target->UpdateOnServer(), done);
        // Tried against the stored account, so the new password must both have been written and be
        // accepted.
        QCOMPARE(dbi->getUserFromID(targetId, false)->verifyPassword(QStringLiteral("Changed-pass-1")), done);
    } else if (change == QStringLiteral("own groups")) {
        clsArrayList groups;
        // This is the step by which a print-only user would gain the setup right, so it is refused
        // even though the account is the caller's own.
        groups.add(dbi->getFunctionalGroupFromName(QStringLiteral("Administrators")));
        target->setFunctionalGroupList(&groups);
        QCOMPARE(target->UpdateOnServer(), done);
        const auto stored = dbi->getFunctionalGroupsForUserID(targetId);
        // Items count from 1. A refused Clerk still has one group, but it is Desk, which is not
        // built in, so the count alone would not tell the two outcomes apart.
        const bool administrators = stored->getNumberOfItems() == 1
                                 && stored->getItemAs<clsAdminAccFunctionalGroup>(1)->getIsBuiltIn();
        QCOMPARE(administrators, done);
    }
}

void tst_Login::emptyEntryBreaksNoLock()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QVERIFY(setUp(f));
    // The right password is tried first. Without this the refusals below would also pass if the
    // function refused everything.
    QVERIFY(modAdminDBIAcc::isAdministratorPasswordValid(f.launchers->administratorPassword));
    QVERIFY(!modAdminDBIAcc::isAdministratorPasswordValid(QString()));
    // Not even where the account was left with an empty password.
    auto dbi = modApp::getDBIAcc();
    auto administrator = dbi->getUserFromName(QStringLiteral("Administrator"), false);
    // Stored with modifyUser directly, because UpdateOnServer turns down a password account
    // without a password. An empty entry would equal the stored password now and must be refused
    // all the same.
    administrator->setPassword(QString());
    QVERIFY(dbi->modifyUser(administrator.get()));
    QVERIFY(!modAdminDBIAcc::isAdministratorPasswordValid(QString()));
}

void tst_Login::verifyExternalAccount_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("external");
    // Chooses between the account's own directory settings and the server-wide ones. The two
    // columns after it say whether each of these is complete; the set not chosen must have no
    // influence.
    QTest::addColumn<bool>("ownSettings");
    QTest::addColumn<bool>("ownComplete");
    QTest::addColumn<bool>("serverComplete");
    QTest::addColumn<bool>("reportSuccess");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<QString>("prompt");
    // The same message is expected for the password method with a name filled in, since the name
    // has no use there.
    const QString missing = QStringLiteral("Active Directory User Name Missing: Enter the user's Active Directory user name and try again");
    const QString notConfigured = QStringLiteral("Active Directory Configuration Error: The Active Directory connection has not been configured. Update the "
                                                 "connection settings and try again.");
    // In this row success is not to be reported, so no message is expected; the next row differs
    // in that flag alone and expects the confirmation.
    QTest::newRow("own settings, found, quiet") << int(vmActiveDirectory) << "jdoe" << true << true << false << false << true << QString();
    QTest::newRow("own settings, found, told")
        << int(vmActiveDirectory) << "jdoe" << true << true << false << true << true
        << QStringLiteral("Active Directory Account Verified: The directory confirmed the user name jdoe.");
    QTest::newRow("server settings, found") << int(vmPasswordOrActiveDirectory) << "asmith" << false << false << true << false << true << QString();
    QTest::newRow("unknown name")
        << int(vmActiveDirectory) << "nobody" << true << true << true << true << false
        << QStringLiteral("Active Directory Account Not Verified: The directory could not confirm the user name nobody. Check the user name and the connection "
                          "settings and try again.");
    QTest::newRow("password method, name filled in") << int(vmPassword) << "jdoe" << true << true << true << true << false << missing;
    QTest::newRow("no name") << int(vmActiveDirectory) << "" << true << true << true << true << false << missing;
    // Incomplete own settings are an error even though the server's would do: there is no silent
    // change to the other set. The last row shows the same the other way round.
    QTest::newRow("own settings incomplete, server complete")
        << int(vmActiveDirectory) << "jdoe" << true << false << true << true << false << notConfigured;
    QTest::newRow("server settings incomplete") << int(vmActiveDirectory) << "jdoe" << false << true << false << true << false << notConfigured;
}

void tst_Login::verifyExternalAccount()
{
    QFETCH(int, method);
    QFETCH(QString, external);
    QFETCH(bool, ownSettings);
    QFETCH(bool, ownComplete);
    QFETCH(bool, serverComplete);
    QFETCH(bool, reportSuccess);
    QFETCH(bool, verified);
    QFETCH(QString, prompt);
    CompanyFixture f(TestDatabase::kSQLite);
    QVERIFY(setUp(f));
    // Builds settings that differ only in the base DN. Host and port are present in both, so a
    // missing base DN alone is enough for the settings to count as not configured.
    const auto settings = [&](bool complete) {
        DirectorySettings s;
        s.setHost(QStringLiteral("127.0.0.1"));
        s.setPort(m_directory.port());
        s.setTransport(DirectorySettings::dtClear); // the test's slapd speaks no TLS
        if (complete)
            s.setBaseDN(QLatin1String(LocalDirectory::kBaseDN));
        return s;
    };
    // Set after setUp, which loads the company whose server configuration is changed here.
    modApp::getServerConfiguration()->getUserAccountLdapSettings().assignObject(settings(serverComplete));
    // This account is not stored. The check works on the object as it stands, so a name can be
    // tried before the account is saved.
    clsAdminAccUser user;
    user.setVerificationMethod(method);
    user.setExternalAccountName(external);
    user.setOverrideDefaultLdapSettings(ownSettings);
    const DirectorySettings own = settings(ownComplete);
    user.setLDAPSettings(&own);
    f.prompts.clear();
    QCOMPARE(modAdminDBIAcc::verifyExternalAccount(&user, reportSuccess), verified);
    // An empty prompt column means no message at all, not an empty one.
    QCOMPARE(f.prompts, prompt.isEmpty() ? QStringList() : QStringList {prompt});
    // Without an account the answer is a plain false, even when success is to be reported.
    QVERIFY(!modAdminDBIAcc::verifyExternalAccount(nullptr, true));
}

QTEST_MAIN(tst_Login)
#include "tst_login.moc"
