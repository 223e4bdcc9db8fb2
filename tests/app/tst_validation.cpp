/*
 * Runs the installation check against database files prepared in a temporary folder and compares
 * its result, its message boxes and what it leaves on disk. init() publishes a fresh clsApp
 * through modApp, and open() points that application's client database at the file under test.
 * validateInstallation() takes no path, so open() has to come first. Message boxes go to a
 * scripted answerer that records prompt and title and returns the chosen button.
 */
#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsQuendelClientDB.h"
#include "base/clsQuendelClientDBIApp.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "app/modValidation.h"
#include "common/TestEnvironment.h"
#include "company/clsCompanyAddress.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// The installation check on fixtures: a client database that is missing, damaged, read-only or
// fine, and the company database file beside it.
class tst_Validation : public QObject
{
    Q_OBJECT
public:
    // Called before the application object exists, so user folders are redirected before any code
    // looks them up.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void missingClientDatabase_data();
    void missingClientDatabase();
    void damagedClientDatabase_data();
    void damagedClientDatabase();
    void readOnlyFiles_data();
    void readOnlyFiles();
    void companyFileOnlyWhenFileBased();
    void completeInstallationAsksNothing();

private:
    std::shared_ptr<clsQuendelClientDB> open(const QString& path);
    void answer(int button);
    static QString version(const QString& path);

    QTemporaryDir m_dir;
    std::shared_ptr<clsApp> m_app;
    QStringList m_prompts;
    QStringList m_titles;
};

void tst_Validation::init()
{
    m_prompts.clear();
    m_titles.clear();
    // Yes is the default answer; tests that need another button call answer() again.
    answer(modCLShare::vbYes);
    m_app = std::make_shared<clsApp>();
    modApp::setApp(m_app);
}

void tst_Validation::cleanup()
{
    // Both the module's reference and the test's own are dropped, so that the next test does not
    // meet this application or its database.
    modApp::setApp(nullptr);
    m_app.reset();
}

// Replaces the current answerer but leaves the recorded lists alone, so a test can change the
// button without losing earlier prompts.
void tst_Validation::answer(int button)
{
    modCLShare::setMessageAnswerer([this, button](const QString& prompt, int, const QString& title) {
        m_prompts << prompt;
        m_titles << title;
        return button;
    });
}

// Loads the path into the application's own client database, the one the validation looks at.
// Failure is not reported here; callers ask isLinked().
std::shared_ptr<clsQuendelClientDB> tst_Validation::open(const QString& path)
{
    auto db = m_app->getAppDatabases()->getClientDB();
    db->loadDB(path);
    return db;
}

// Reads the version through a separate connection, so the result is what the file holds and not
// what the application remembers. It is empty when the table or the row is missing.
QString tst_Validation::version(const QString& path)
{
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT [Value] FROM Registry WHERE [Key] = 'FileVersion'")) && q.next())
            value = q.value(0).toString();
        db.close();
    }
    // Qt needs the query and the handle destroyed before the connection is removed, which is why
    // they live in the block above.
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return value;
}

void tst_Validation::missingClientDatabase_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("the user goes on") << int(modCLShare::vbYes) << true;
    QTest::newRow("the user stops") << int(modCLShare::vbNo) << false;
}

// A client database that could not be created (its folder is a file) is listed as missing.
void tst_Validation::missingClientDatabase()
{
    QFETCH(int, button);
    QFETCH(bool, goesOn);
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path treats the plain file "blocker" as a folder, so the database cannot be created
    // there, whatever rights the user has.
    const QString path = m_dir.filePath(QStringLiteral("blocker/quendelLocalApplicationData.dat"));
    QVERIFY(!open(path)->isLinked());
    answer(button);
    // The user's button decides the result here: Yes goes on without the file, No stops.
    QCOMPARE(modValidation::validateInstallation(), goesOn);
    QCOMPARE(m_prompts.size(), 1);
    QVERIFY(m_prompts.first().startsWith(QStringLiteral("The following program files appear to be missing:\r\n\r\n\r\n")
                                         + path + QStringLiteral("\r\n\r\nContinue anyway?")));
    QCOMPARE(m_titles.first(), QStringLiteral("Problem With Installation"));
}

void tst_Validation::damagedClientDatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no database at all") << "fixture";
    QTest::newRow("a database without the settings table") << "foreign";
    QTest::newRow("an empty file") << "empty";
}

void tst_Validation::damagedClientDatabase()
{
    QFETCH(QString, kind);
    const QString path = m_dir.filePath(kind + QStringLiteral(".dat"));
    // The copy below refuses to overwrite an existing file, so an old one has to go first.
    QFile::remove(path);
    if (kind == u"fixture") {
        QVERIFY(QFile::copy(QStringLiteral(RALLYON_TEST_FIXTURES "/damaged_client.dat"), path));
        // A copy takes over the permissions of its source. Write access is set so that a read-only
        // fixture is tested as damaged, not as read-only.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else if (kind == u"foreign") {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // This is a valid SQLite file, so it opens; what it lacks is the Registry table that
            // holds the settings.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Something (Other TEXT)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    } else {
        QFile empty(path);
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }
    // Keeps the bytes as they were before the application touched the file, for the comparison at
    // the end.
    const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    auto db = open(path);
    QVERIFY(!db->isLinked());
    // Reading a setting from it fails quietly: the one message is the validation's.
    QCOMPARE(modApp::getClientDBIApp()->readLastUserID(), 0);
    QVERIFY(m_prompts.isEmpty());
    // The check fails although the scripted answer is Yes: damage cannot be waved through like a
    // missing file.
    QVERIFY(!modValidation::validateInstallation());
    QCOMPARE(m_prompts, QStringList{QStringLiteral("The Rallyon installation appears to be corrupt. "
                                                   "Please run the installer to repair the installation.")});
    QCOMPARE(m_titles, QStringList{QStringLiteral("Invalid Rallyon Installation")});
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // The file must come through byte for byte, so neither opening it nor validating it may create
    // tables in it.
    QCOMPARE(after.readAll(), before);
}

void tst_Validation::readOnlyFiles_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("repaired") << int(modCLShare::vbYes) << true;
    QTest::newRow("not repaired") << int(modCLShare::vbNo) << false;
}

void tst_Validation::readOnlyFiles()
{
    QFETCH(int, button);
    QFETCH(bool, goesOn);
    // The button value in the name gives each row its own file, so the repaired file of one row
    // cannot affect the other.
    const QString path = m_dir.filePath(QStringLiteral("readonly-%1.dat").arg(button));
    // Creates the database and stamps an old version while it can still be written. A later 6.7.3
    // can then only come from the validation.
    open(path)->setValue(QStringLiteral("FileVersion"), QStringLiteral("1.0.0"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    answer(button);
    QCOMPARE(modValidation::validateInstallation(), goesOn);
    QVERIFY(!m_prompts.isEmpty());
    QVERIFY(m_prompts.first().startsWith(QStringLiteral("The following program files are set read-only:\r\n\r\n")
                                         + path + QStringLiteral("\r\n\r\n\r\nRallyon will attempt to fix this problem.")));
    // With Yes the owner's write permission is back; with No the file stays as it was.
    QCOMPARE(bool(QFileInfo(path).permissions() & QFileDevice::WriteOwner), goesOn);
    QCOMPARE(m_prompts.size(), 1);
    // The version is brought up to date only after a repair. When the user stops, the old 1.0.0
    // remains.
    QCOMPARE(version(path), goesOn ? QStringLiteral("6.7.3") : QStringLiteral("1.0.0"));
    // Write access is given back so that the temporary folder can be cleared where read-only files
    // cannot be deleted.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void tst_Validation::companyFileOnlyWhenFileBased()
{
    // The company address is stored in the client database, so one has to be open before it can be
    // written.
    open(m_dir.filePath(QStringLiteral("company-check.dat")));
    const QString companyFile = m_dir.filePath(QStringLiteral("Company.wva"));
    clsCompanyAddress address;
    address.setAddress(cdtCompanyFile, companyFile, QString());
    modApp::getClientDBIApp()->writeCompanyAddress(&address);
    // The file is listed although it has not been created yet: the list follows the stored
    // address, not the disk.
    QVERIFY(modValidation::getWritableProgramFiles().contains(companyFile));

    QFile file(companyFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QFile::setPermissions(companyFile, QFileDevice::ReadOwner));
    // The list ends each path with a line break. The client database is writable and so does not
    // appear.
    QCOMPARE(modValidation::getReadOnlyProgramFiles(), companyFile + QStringLiteral("\r\n"));
    QVERIFY(modValidation::clearReadOnlyAttributes());
    QCOMPARE(modValidation::getReadOnlyProgramFiles(), QString());

    // With a server address the second argument is a host name, not a path, and must not be
    // checked as a file.
    address.setAddress(cdtInternalServer, QStringLiteral("localhost"), QStringLiteral("Company"));
    modApp::getClientDBIApp()->writeCompanyAddress(&address);
    QVERIFY(!modValidation::getWritableProgramFiles().contains(QStringLiteral("localhost")));
}

void tst_Validation::completeInstallationAsksNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("complete.dat"));
    open(path);
    QCOMPARE(modValidation::getMissingProgramFiles(), QString());
    QVERIFY(modValidation::validateInstallation());
    QVERIFY(m_prompts.isEmpty());
    // A new client database gets the current version during validation, without a question.
    QCOMPARE(version(path), QStringLiteral("6.7.3"));
}

QTEST_GUILESS_MAIN(tst_Validation)
#include "tst_validation.moc"
