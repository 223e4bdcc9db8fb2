/*
 * Opens company databases and checks what the program reports and what it leaves in the tables. A
 * typical test builds a CompanyFixture, prepares or damages its database with direct SQL and calls
 * load(). It then reads the outcome from the recorded prompts, the counters on the launchers and
 * column(), which queries the tables directly. The objects under test are reached through modApp
 * and other static accessors, so a test that changes a shared setting puts it back. Tests with a
 * _data function repeat for its rows; the rest pick an engine themselves.
 */
#include "CompanyFixture.h"

#include "admin/clsAdminAccUser.h"
#include "app/clsAppDatabases.h"
#include "data/core/clsWDOAddress.h"
#include "app/modCommandLine.h"
#include "app/modCompanySwitch.h"
#include "designer/modChildDesigner.h"
#include "admin/modAdminDBIAcc.h"
#include "base/clsQuendelClientDBIApp.h"
#include "common/TestEnvironment.h"
#include "admin/clsAdminDBIAcc.h"
#include "platform/CipherHelper.h"
#include "platform/EditionFeatures.h"
#include "platform/TaggedTextSerializer.h"
#include "document/modCompressedString.h"

#include <QTemporaryDir>
#include <QDateTime>
#include <QtTest>

// Opening the company database: the required tables, the seeded definitions, the schema version,
// the built-in Administrator and its password, and the login after the open.
class tst_AdminDB : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN runs initMain() before it creates the application object, so the temporary
    // folders are in place before a path can be looked up.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void freshDatabaseIsSeeded_data() { addEngineRows(); }
    void freshDatabaseIsSeeded();
    void administratorWithoutPasswordIsNeverOpened_data() { addEngineRows(); }
    void administratorWithoutPasswordIsNeverOpened();
    void missingTablesAreNamed_data() { addEngineRows(); }
    void missingTablesAreNamed();
    void schemaVersion_data();
    void schemaVersion();
    void definitionsAreRewrittenOrKept_data() { addEngineRows(); }
    void definitionsAreRewrittenOrKept();
    void legacyPasswordIsReplacedByItsHash_data() { addEngineRows(); }
    void legacyPasswordIsReplacedByItsHash();
    void unreachableAddressKeepsItsReason();
    void odbcSourceOpensAndWrites();
    void missingServerLoginIsAskedFor();
    void serverConnectionFailureSaysWhyAndOffersAgain();
    void logDefinitionsThatCannotBeAddedDoNotRefuse();
    void internalServerAddressGivesAPort();
    void switchingFallsBackToThePreviousDatabase();
    void freshStartCreatesTheDefaultCompanyFile();
    void childDesignerSignsInWithItsTicketOnce_data() { addEngineRows(); }
    void childDesignerSignsInWithItsTicketOnce();
};

void tst_AdminDB::freshDatabaseIsSeeded()
{
    COMPANY_FIXTURE(f);
    QVERIFY2(f.load(), qPrintable(f.prompts.join(u'\n')));
    QCOMPARE(f.launchers->administratorPasswordAsked, 1);
    QCOMPARE(f.column(QStringLiteral("SELECT \"ID\" FROM \"defAction\" ORDER BY \"ID\"")).size(), 18);
    QCOMPARE(f.column(QStringLiteral("SELECT \"Action\" FROM \"defAction\" WHERE \"ID\"=8")),
             QStringList {QStringLiteral("Checked In (Repeated)")});
    QCOMPARE(f.column(QStringLiteral("SELECT \"Result\" FROM \"defResult\" ORDER BY \"ID\"")),
             (QStringList {QStringLiteral("None"), QStringLiteral("Success"), QStringLiteral("Failed")}));
    QCOMPARE(f.column(QStringLiteral("SELECT \"Name\" FROM \"accFunctionalGroup\"")), QStringList {QStringLiteral("Administrators")});
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"accFunctionalGroupMembership\"")), QStringList {QStringLiteral("1")});

    // The password is kept only as its hash.
    auto dbi = modApp::getDBIAcc();
    // The name is given in lower case and verified below with a capital, so the lookup must ignore
    // the case of user names.
    const auto administrator = dbi->getUserFromName(QStringLiteral("administrator"), true);
    QVERIFY(administrator && administrator->getIsBuiltIn());
    QVERIFY(administrator->getRoles().getAllowCompanySetup());
    QVERIFY(dbi->verifyUserPassword(QStringLiteral("Administrator"), f.launchers->administratorPassword));
    // Passwords do depend on case. This check needs at least one lower-case letter in the
    // launcher's password, since toUpper() would otherwise return the same text and the
    // verification would succeed.
    QVERIFY(!dbi->verifyUserPassword(QStringLiteral("Administrator"), f.launchers->administratorPassword.toUpper()));
    QVERIFY(!administrator->writeObject().contains(f.launchers->administratorPassword));
    QVERIFY(administrator->writeObject().contains(QStringLiteral("$argon2id$")));

    // A second open seeds nothing twice and asks nothing.
    QVERIFY(f.load());
    QCOMPARE(f.launchers->administratorPasswordAsked, 1);
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"accUser\"")), QStringList {QStringLiteral("1")});
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"accFunctionalGroupMembership\"")), QStringList {QStringLiteral("1")});

    // The login after the open asks for the Administrator's password.
    QVERIFY(modCompanySwitch::loginToCompany());
    QCOMPARE(f.launchers->loginDialogs, 1);
    QCOMPARE(modApp::getCurrentUser()->getUsername(), QStringLiteral("Administrator"));
}

// Refusal is tried in two states: no account at all, and an Administrator row without a password.
// In both, load() must fail while the launcher gives no password, and the same fixture must open
// once it does.
void tst_AdminDB::administratorWithoutPasswordIsNeverOpened()
{
    COMPANY_FIXTURE(f);
    f.launchers->giveAdministratorPassword = false;
    QVERIFY(!f.load());
    QVERIFY(f.prompts.last().contains(QStringLiteral("Administrator Password Required")));
    // A refused open must not leave an account without a password behind. The final count of 1
    // relies on this too.
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"accUser\"")), QStringList {QStringLiteral("0")});

    // An existing Administrator without a password gets one before the open goes on.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO \"accUser\" (\"UserName\", \"FullName\", \"IsBuiltIn\") "
                                  "VALUES ('Administrator', 'Administrator', %1)")
                       .arg(f.isPostgreSQL() ? QStringLiteral("TRUE") : QStringLiteral("1"))));
    QVERIFY(!f.load());
    QVERIFY(!modCompanySwitch::loginToCompany());
    f.launchers->giveAdministratorPassword = true;
    QVERIFY(f.load());
    QVERIFY(modAdminDBIAcc::isValidPassword(QStringLiteral("Administrator"), f.launchers->administratorPassword));
    QVERIFY(!modAdminDBIAcc::isValidPassword(QStringLiteral("Administrator"), QString()));
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"accUser\"")), QStringList {QStringLiteral("1")});
}

// Drops two required tables and expects the open to stop at the table check, before it asks for a
// password or seeds a definition. The second half repeats this with a table whose need depends on
// the edition.
void tst_AdminDB::missingTablesAreNamed()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.exec(QStringLiteral("DROP TABLE \"accUser\"")));
    QVERIFY(f.exec(QStringLiteral("DROP TABLE \"resLocation\"")));
    QVERIFY(!f.load());
    QCOMPARE(f.prompts.size(), 1);
    QVERIFY2(f.prompts.first().startsWith(QStringLiteral("Required Tables Missing: ")), qPrintable(f.prompts.first()));
    // The names stand between blank lines, joined by a comma and a space, so both this layout and
    // the order of the names are fixed here.
    QVERIFY(f.prompts.first().contains(QStringLiteral("\r\n\r\naccUser, resLocation\r\n\r\n")));
    QCOMPARE(f.launchers->administratorPasswordAsked, 0);
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"defAction\"")), QStringList {QStringLiteral("0")});

    // The attendance log is required only of an edition with time and attendance.
    CompanyFixture g(f.engine());
    QString reason;
    QVERIFY(g.create(&reason));
    QVERIFY(g.exec(QStringLiteral("DROP TABLE \"logAttendance\"")));
    // The edition features are shared by the whole process, so the flag is switched back before
    // the second open and for the tests that follow.
    modApp::getEditionFeatures()->setTimeAndAttendance(false);
    QVERIFY(!g.load()); // passes the table check, then misses a newer table
    QVERIFY(!g.prompts.join(u'|').contains(QStringLiteral("Required Tables Missing")));
    modApp::getEditionFeatures()->setTimeAndAttendance(true);
    g.prompts.clear();
    QVERIFY(!g.load());
    QVERIFY(g.prompts.first().contains(QStringLiteral("logAttendance")));
}

// The rows fit a program at schema version 102, which opens a database when its minimum is at most
// 102 and its current version at least 102. So 100 to 105 opens, 100 to 101 needs a server update,
// and a minimum of 103 needs a newer program.
void tst_AdminDB::schemaVersion_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("title");
    for (const QString& engine : TestDatabase::engines()) {
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(engine + QStringLiteral(", ") + QLatin1String(name)));
        };
        row("current") << engine << "102" << "102" << true << QString();
        row("newer but compatible") << engine << "100" << "105" << true << QString();
        row("older schema") << engine << "100" << "101" << false << "Quendel Server Update Required";
        row("needs a newer program") << engine << "103" << "103" << false << "Software Not Compatible With Quendel Server";
        // An empty minimum counts as an outdated server even though the current version of 102
        // would be enough by itself.
        row("no version") << engine << "" << "102" << false << "Quendel Server Update Required";
    }
}

void tst_AdminDB::schemaVersion()
{
    QFETCH(QString, minimum);
    QFETCH(QString, current);
    QFETCH(bool, opens);
    QFETCH(QString, title);
    COMPANY_FIXTURE(f);
    QVERIFY(f.exec(QStringLiteral("UPDATE \"serverProperties\" SET \"Value\"='%1' WHERE \"Name\"='MinCompatibleVersion'").arg(minimum)));
    QVERIFY(f.exec(QStringLiteral("UPDATE \"serverProperties\" SET \"Value\"='%1' WHERE \"Name\"='CurrentVersion'").arg(current)));
    QCOMPARE(f.load(), opens);
    if (!opens) {
        QVERIFY2(f.prompts.last().startsWith(title), qPrintable(f.prompts.last()));
        // Refused before anything of the accounts is touched.
        QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"accUser\"")), QStringList {QStringLiteral("0")});
    }
}

// Changes seeded rows after a first open and checks what the second open does to them. Action 4
// gets its own name back while action 9 keeps the new one. Result 1 keeps its translated name, and
// the deleted result 2 is added again, so results are filled in where missing but not overwritten.
void tst_AdminDB::definitionsAreRewrittenOrKept()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    QVERIFY(f.exec(QStringLiteral("UPDATE \"defAction\" SET \"Action\"='Renamed' WHERE \"ID\"=4")));
    QVERIFY(f.exec(QStringLiteral("UPDATE \"defAction\" SET \"Action\"='Kept' WHERE \"ID\"=9")));
    QVERIFY(f.exec(QStringLiteral("UPDATE \"defResult\" SET \"Result\"='Erfolg' WHERE \"ID\"=1")));
    QVERIFY(f.exec(QStringLiteral("DELETE FROM \"defResult\" WHERE \"ID\"=2")));
    QVERIFY(f.load());
    QCOMPARE(f.column(QStringLiteral("SELECT \"Action\" FROM \"defAction\" WHERE \"ID\" IN (4, 9) ORDER BY \"ID\"")),
             (QStringList {QStringLiteral("Check In"), QStringLiteral("Kept")}));
    QCOMPARE(f.column(QStringLiteral("SELECT \"Result\" FROM \"defResult\" ORDER BY \"ID\"")),
             (QStringList {QStringLiteral("None"), QStringLiteral("Erfolg"), QStringLiteral("Failed")}));
}

// Walks one account from an enciphered password to a hashed one: a wrong attempt leaves it as it
// was, the right one converts it, and the converted account still accepts the same password.
void tst_AdminDB::legacyPasswordIsReplacedByItsHash()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    // An account whose password an older version stored enciphered in its block.
    const auto& s = TaggedTextSerializer::instance();
    const QString block = s.writeBlock(QStringLiteral("User"), s.writeString(QStringLiteral("UserName"), QStringLiteral("clerk"))
                                                                   + s.writeString(QStringLiteral("Password"), CipherHelper().encipher(QStringLiteral("old secret"))));
    QVERIFY(f.exec(QStringLiteral("INSERT INTO \"accUser\" (\"UserName\", \"FullName\", \"Content\") VALUES (?, ?, ?)"),
                   {QStringLiteral("clerk"), QStringLiteral("Clerk"), modCompressedString::compressString(block)}));
    auto dbi = modApp::getDBIAcc();
    QVERIFY(dbi->getUserFromName(QStringLiteral("clerk"), false)->needsPasswordUpgrade());
    // Only the first letter differs. A failed attempt must not trigger the upgrade, or a wrong
    // password would become the stored one.
    QVERIFY(!dbi->verifyUserPassword(QStringLiteral("clerk"), QStringLiteral("Old secret")));
    QVERIFY(dbi->getUserFromName(QStringLiteral("clerk"), false)->needsPasswordUpgrade());

    // Accepted once at login, and replaced by its hash.
    QVERIFY(dbi->verifyUserPassword(QStringLiteral("CLERK"), QStringLiteral("old secret")));
    const auto upgraded = dbi->getUserFromName(QStringLiteral("clerk"), false);
    QVERIFY(!upgraded->needsPasswordUpgrade());
    QVERIFY(upgraded->writeObject().contains(QStringLiteral("$argon2id$")));
    // The hash has to replace the enciphered text; keeping both would leave the password
    // recoverable.
    QVERIFY(!upgraded->writeObject().contains(QStringLiteral("ENC1:")));
    QVERIFY(dbi->verifyUserPassword(QStringLiteral("clerk"), QStringLiteral("old secret")));
    QVERIFY(!dbi->verifyUserPassword(QStringLiteral("clerk"), QString()));
}

// A connection that cannot be made shows in three ways: loadDB() returns false, the flag is set,
// and a message waits to be read.
void tst_AdminDB::unreachableAddressKeepsItsReason()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY(f.create(&reason));
    clsCompanyAddress address;
    // A host that begins with a slash is taken by the PostgreSQL client as a socket directory, so
    // the connection fails locally and needs no server or network.
    address.setAddress(cdtConnectionString, QStringLiteral("Provider=PostgreSQL;Host=/nonexistent;Database=x;User ID=u;Password=pw"),
                       QString());
    address.setLogin(QStringLiteral("u"));
    address.setPassword(QStringLiteral("pw"));
    modFileCompany::saveCompanyAddress(address);
    auto db = modApp::getAdminDB();
    bool failed = false;
    QVERIFY(!db->loadDB(false, failed));
    QVERIFY(failed);
    // Loaded and linked are separate states: after the failed attempt the object counts as loaded
    // but has no connection, so callers need isLinked() to know whether it can be used.
    QVERIFY(db->isLoaded());
    QVERIFY(!db->isLinked());
    // Reading the message also clears it, so the order of these two lines matters: the first call
    // returns the reason and the second an empty text.
    QVERIFY(!db->readLoadErrorMessage().isEmpty());
    QVERIFY(db->readLoadErrorMessage().isEmpty());
}

void tst_AdminDB::odbcSourceOpensAndWrites()
{
    if (TestDatabase::sqliteOdbcDriver().isEmpty())
        QSKIP("the SQLite ODBC driver is not installed");
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY(f.create(&reason));
    // A connection string that names no PostgreSQL server opens through unixODBC.
    clsCompanyAddress address;
    address.setAddress(cdtConnectionString, f.database().odbcConnectionString(), QString());
    modFileCompany::saveCompanyAddress(address);
    QVERIFY2(f.load(), qPrintable(f.prompts.join(u'\n')));
    QCOMPARE(modApp::getAdminDB()->getAdminSQL().getEngine(), Ado::Engine::ODBC);
    auto dbi = modApp::getDBIAcc();
    clsAdminAccUser clerk;
    // The apostrophe would end a string literal in SQL if the name were pasted in unescaped, so
    // this covers quoting in the insert and in the lookup below.
    clerk.setUsername(QStringLiteral("O'Brien"));
    clerk.setPassword(QStringLiteral("x"));
    QVERIFY(dbi->addUser(&clerk));
    // The seeded Administrator already takes a row, so an ID above 1 shows that the generated key
    // came back through the driver and into the object passed in.
    QVERIFY(clerk.getUserID() > 1);
    QVERIFY(dbi->verifyUserPassword(QStringLiteral("o'brien"), QStringLiteral("x")));
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"defAction\"")), QStringList {QStringLiteral("18")});
}

// Follows a login request through three opens: with no login offered the open fails, with a good
// one it succeeds, and the third uses the remembered login without asking.
void tst_AdminDB::missingServerLoginIsAskedFor()
{
    CompanyFixture f(TestDatabase::kPostgreSQL);
    QString reason;
    if (!f.create(&reason))
        QSKIP(qPrintable(reason));
    // A connection string whose login the server refuses, and no login in the address.
    clsCompanyAddress address = f.address();
    // With a user of postgres, for example, this turns the entry into "User ID=nobody_postgres", a
    // role that the server should not know.
    address.setLocation(address.getLocation().replace(QStringLiteral("User ID="), QStringLiteral("User ID=nobody_")) +
                        QStringLiteral(";Password=secret-in-string"));
    modFileCompany::saveCompanyAddress(address);
    QVERIFY(!f.load());
    QCOMPARE(f.launchers->serverLoginsAsked.size(), 1);
    // The password typed into the string was moved into the enciphered item when it was saved.
    QVERIFY(!f.launchers->serverLoginsAsked.first().contains(QStringLiteral("Password=")));
    QVERIFY(!f.launchers->serverLoginsAsked.first().contains(QStringLiteral("secret-in-string")));
    f.launchers->serverLogin = std::make_pair(qEnvironmentVariable("RALLYON_TEST_PGUSER", QStringLiteral("postgres")), QString());
    QVERIFY(f.load());
    QCOMPARE(f.launchers->serverLoginsAsked.size(), 2);
    // Kept for this run only: the stored address still has no login.
    QVERIFY(modFileCompany::getCompanyAddress()->getLogin().isEmpty());
    QVERIFY(f.load());
    QCOMPARE(f.launchers->serverLoginsAsked.size(), 2);
}

// A server that refuses the connection: the message carries the server's reason with the password
// masked and no stray separator; "configure the connection" keeps the program and connects again.
void tst_AdminDB::serverConnectionFailureSaysWhyAndOffersAgain()
{
    CompanyFixture f(TestDatabase::kPostgreSQL);
    QString reason;
    if (!f.create(&reason))
        QSKIP(qPrintable(reason));
    clsCompanyAddress refused = f.address();
    refused.setLocation(refused.getLocation().replace(QStringLiteral("User ID="), QStringLiteral("User ID=nobody_"))
                        + QStringLiteral(";Password=secret-in-string"));
    modFileCompany::saveCompanyAddress(refused);
    QStringList configure;
    QStringList notBuilt;
    // The handler decides the answers for this test. It picks out prompts by a part of their text,
    // and any other prompt gets the default answer for its buttons.
    f.answer = [&](const QString& prompt, int buttons) {
        if (prompt.contains(QLatin1String("to configure the"))) {
            configure << prompt;
            return int(modCLShare::vbYes);
        }
        if (prompt.contains(QLatin1String("cannot be configured in this version"))) {
            notBuilt << prompt;
            // The user puts the address right before connecting again; the first time, gives up.
            if (notBuilt.size() == 1)
                return int(modCLShare::vbCancel);
            // Saving from inside the prompt puts the working address in place before the handler
            // returns, so the attempt that follows OK already uses it.
            modFileCompany::saveCompanyAddress(f.address());
            return int(modCLShare::vbOK);
        }
        return modCLShare::defaultAnswer(buttons);
    };
    QVERIFY(modApp::getEditionFeatures()->isDataCenterInUse());
    // First round: Yes to the offer, then Cancel at the second prompt, which ends the attempt with
    // false and leaves the refused address stored.
    QVERIFY(!modApp::getApp()->getAppDatabases()->connectToQuendelServer());
    QCOMPARE(configure.size(), 1);
    QCOMPARE(notBuilt.size(), 1);
    const QString shown = configure.first();
    // The user name from the connection string and the server's own words must both reach the
    // user. The wording assumes a server that reports an unknown role, in English.
    QVERIFY2(shown.contains(QLatin1String("nobody_")) && shown.contains(QLatin1String("does not exist")), qPrintable(shown));
    QVERIFY(!shown.contains(QLatin1String("secret-in-string")));
    QVERIFY2(!shown.contains(QLatin1String("\\\r\n")) && !shown.contains(QLatin1String("\\\n")), qPrintable(shown));

    // Second round, still starting from the refused address: both prompts appear once more, and
    // the address saved during the second one makes the call succeed.
    QVERIFY(modApp::getApp()->getAppDatabases()->connectToQuendelServer());
    QCOMPARE(configure.size(), 2);
    QCOMPARE(notBuilt.size(), 2);
    QVERIFY(modApp::getAdminDB()->isLinked());
}

// The built-in log definitions are no condition of opening the company database.
void tst_AdminDB::logDefinitionsThatCannotBeAddedDoNotRefuse()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY(f.create(&reason));
    // The trigger makes each insert into this one table fail while the rest of the database stays
    // writable. Its syntax is SQLite's, so the engine is fixed.
    QVERIFY(f.exec(QStringLiteral("CREATE TRIGGER \"NoDefinitions\" BEFORE INSERT ON \"resReportDefinition\" "
                                  "BEGIN SELECT RAISE(ABORT, 'no room'); END")));
    QVERIFY(f.load());
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"resReportDefinition\"")), QStringList{QStringLiteral("0")});
    QVERIFY(f.exec(QStringLiteral("DROP TRIGGER \"NoDefinitions\"")));
    // The open tries again to add what is missing, so the definitions arrive as soon as the table
    // accepts them.
    QVERIFY(f.load());
    QVERIFY(f.column(QStringLiteral("SELECT COUNT(*) FROM \"resReportDefinition\"")).value(0).toInt() > 0);
}

// A type-1 address names its server's port after the location; the database is always Quendel.
void tst_AdminDB::internalServerAddressGivesAPort()
{
    TestDatabase probe(TestDatabase::kPostgreSQL);
    QString reason;
    if (!probe.create(&reason))
        QSKIP(qPrintable(reason));
    auto admin = probe.open();
    QVERIFY(admin);
    admin->execute(QStringLiteral("CREATE DATABASE \"Quendel\""));   // kept when another test made it
    const QString host = qEnvironmentVariable("RALLYON_TEST_PGHOST");
    const QString port = qEnvironmentVariable("PGPORT", QStringLiteral("5432"));
    // With port 5432 on a host called db, the accepted forms are "db", "db:5432" and "db,5432".
    // The last row names another port and must fail, which shows that the port in the location is
    // used and not dropped.
    const struct { QString location; bool opens; } cases[] = {
        {host, true},
        {host + u':' + port, true},
        {host + u',' + port, true},
        {host + QStringLiteral(":5999"), false},
    };
    for (const auto& k : cases) {
        clsCompanyAddress address;
        address.setAddress(cdtInternalServer, k.location, QStringLiteral("Quendel"));
        address.setLogin(qEnvironmentVariable("RALLYON_TEST_PGUSER", QStringLiteral("postgres")));
        address.setPassword(QStringLiteral("unused"));
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(address.getWDOAddress()->getConnectionString());
        QVERIFY2(c->open() == k.opens, qPrintable(k.location + u' ' + c->errorDescription()));
    }
}

// A successful switch signs in, a repeated one has no effect, and a failed one must return to the
// earlier database, address and user.
void tst_AdminDB::switchingFallsBackToThePreviousDatabase()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY(f.create(&reason));
    bool configure = false;
    QVERIFY(modCompanySwitch::switchCompanyDatabase(f.address(), false, configure, false));
    QCOMPARE(modApp::getCurrentUser()->getUsername(), QStringLiteral("Administrator"));
    const int prompts = int(f.prompts.size());
    // The same address again does nothing.
    QVERIFY(modCompanySwitch::switchCompanyDatabase(f.address(), false, configure, false));
    QCOMPARE(f.launchers->loginDialogs, 1);

    clsCompanyAddress missing;
    missing.setAddress(cdtCompanyFile, f.database().folder() + QStringLiteral("/missing.wva"), QString());
    QVERIFY(!modCompanySwitch::switchCompanyDatabase(missing, false, configure, false));
    QVERIFY(f.prompts.size() > prompts);
    QVERIFY2(f.prompts.last().contains(QStringLiteral("is either missing or not accessible")), qPrintable(f.prompts.last()));
    QVERIFY(f.prompts.last().contains(QStringLiteral("missing.wva")));
    QCOMPARE(modFileCompany::getCompanyAddress()->getLocation(), f.address().getLocation());
    QVERIFY(modApp::getAdminDB()->isLinked());
    QCOMPARE(modApp::getCurrentUser()->getUsername(), QStringLiteral("Administrator"));
}

void tst_AdminDB::freshStartCreatesTheDefaultCompanyFile()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY(f.create(&reason, false));
    const QString path = modFileCompany::getDefaultCompanyAddress()->getLocation();
    QVERIFY(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    // The check before this line keeps the removal inside the application's data folder. With the
    // file gone, rectifySampleCompaniesPath() has to create it anew.
    QFile::remove(path);
    QVERIFY(modFileCompany::rectifySampleCompaniesPath());
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".part")));
    // Masking with the two read flags leaves an empty set when neither group nor others may read
    // the file, which will hold the accounts.
    QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    bool configure = false;
    QVERIFY(modCompanySwitch::switchCompanyDatabase(*modFileCompany::getDefaultCompanyAddress(), true, configure, false));
    QCOMPARE(f.launchers->administratorPasswordAsked, 1);
}

// A child designer signs in with the ticket its parent sealed with the user's stored hash, once;
// a ticket under any other key leaves the ordinary login.
void tst_AdminDB::childDesignerSignsInWithItsTicketOnce()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    // QVERIFY returns from the function on failure, so a scope guard is needed to clear the shared
    // path; a later login would otherwise pick it up.
    auto clear = qScopeGuard([] { modCommandLine::ticketFile().clear(); });
    const auto holder = modApp::getDBIAcc()->getUserFromName(QStringLiteral("Administrator"), false);
    QVERIFY(holder && !holder->getTicketKey().isEmpty());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ticket"));
    const qint64 now = QDateTime::currentSecsSinceEpoch();

    QVERIFY(modChildDesigner::writeTicketFile(path, modChildDesigner::makeTicket(QStringLiteral("Administrator"),
                                                                                  "another key", now)));
    modCommandLine::ticketFile() = path;
    const int dialogs = f.launchers->loginDialogs;
    modCompanySwitch::loginToCompany();
    QCOMPARE(f.launchers->loginDialogs, dialogs + 1);
    // The file is deleted even when its ticket is not accepted, so it cannot be tried a second
    // time.
    QVERIFY(!QFile::exists(path));

    QVERIFY(modChildDesigner::writeTicketFile(path, modChildDesigner::makeTicket(QStringLiteral("Administrator"),
                                                                                  holder->getTicketKey(), now)));
    modCommandLine::ticketFile() = path;
    QVERIFY(modCompanySwitch::loginToCompany());
    QCOMPARE(f.launchers->loginDialogs, dialogs + 1);
    QCOMPARE(modApp::getCurrentUser()->getUsername(), QStringLiteral("Administrator"));
    QVERIFY(!QFile::exists(path));
    QVERIFY(modCommandLine::ticketFile().isEmpty());
}

QTEST_MAIN(tst_AdminDB)
#include "tst_admindb.moc"
