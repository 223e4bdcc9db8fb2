#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsQuendelClientDB.h"
#include "base/clsQuendelClientDBIApp.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "app/modValidation.h"
#include "common/TestEnvironment.h"
#include "company/clsCompanyAddress.h"
#include "platform/CipherHelper.h"
#include "workstation/clsWorkstation.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

class tst_ClientDB : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void keysAndValuesRoundTrip();
    void textAndBinaryShareOneRow();
    void settingsDefaults_data();
    void settingsDefaults();
    void companyAddressFallbacksAndCipher();
    void formerKeyPasswordIsRewrittenOnce();
    void typedPasswordLeavesTheStoredAddress();
    void unchangedAddressIsNotRewritten_data();
    void unchangedAddressIsNotRewritten();
    void workstationMigratesToBinary();
    void upgradesOldLayout();
    void newerFileUsedUnchanged();
    void currentLayoutIsOnlyStamped();
    void unopenedStoreIsEmptyAndRefusesWrites();
    void failedCreationIsReported();

private:
    std::shared_ptr<clsQuendelClientDB> openFile(const QString& name);
    void makeFile(const QString& path, const QStringList& statements);
    QStringList columns(const QString& path, const QString& table);

    QTemporaryDir m_dir;
    std::shared_ptr<clsApp> m_app;
};

void tst_ClientDB::init()
{
    modCLShare::setMessageAnswerer([](const QString&, int, const QString&) { return int(modCLShare::vbOK); });
    m_app = std::make_shared<clsApp>();
    modApp::setApp(m_app);
}

void tst_ClientDB::cleanup()
{
    modApp::setApp(nullptr);
    m_app.reset();
}

std::shared_ptr<clsQuendelClientDB> tst_ClientDB::openFile(const QString& name)
{
    auto db = m_app->getAppDatabases()->getClientDB();
    db->loadDB(m_dir.filePath(name));
    return db;
}

void tst_ClientDB::makeFile(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements)
            QVERIFY2(q.exec(s), qPrintable(s));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

QStringList tst_ClientDB::columns(const QString& path, const QString& table)
{
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT name, type FROM pragma_table_info('%1')").arg(table));
        while (q.next())
            out << q.value(0).toString() + u':' + q.value(1).toString().toUpper();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return out;
}

void tst_ClientDB::keysAndValuesRoundTrip()
{
    auto db = openFile(QStringLiteral("roundtrip.dat"));
    QVERIFY(db->isLinked());
    const QString hostileKey = QStringLiteral("It's a key'); DROP TABLE Registry;--");
    const QString hostileValue = QStringLiteral("O'Brien \"quoted\"\r\n' OR '1'='1");
    QVERIFY(db->setValue(hostileKey, hostileValue));
    QCOMPARE(db->getValue(hostileKey), hostileValue);
    QVERIFY(db->setValue(hostileKey, QStringLiteral("second")));
    QCOMPARE(db->getValue(hostileKey), QStringLiteral("second"));
    QCOMPARE(db->getValue(QStringLiteral("it's a KEY')")), QString());
    QVERIFY(!db->setValue(QString(), QStringLiteral("x")));
    QCOMPARE(db->getValue(QString()), QString());
    QVERIFY(db->database().tables().contains(QStringLiteral("Registry")));
}

void tst_ClientDB::textAndBinaryShareOneRow()
{
    auto db = openFile(QStringLiteral("binary.dat"));
    const QByteArray bytes("\x00\x01\xff binary", 10);
    QVERIFY(db->setBinaryValue(QStringLiteral("Blob"), bytes));
    QCOMPARE(db->getValue(QStringLiteral("Blob")), QString()); // a null text reads as empty
    QCOMPARE(db->getBinaryValue(QStringLiteral("Blob")), bytes);
    QVERIFY(db->setValue(QStringLiteral("Blob"), QStringLiteral("text too")));
    QCOMPARE(db->getValue(QStringLiteral("Blob")), QStringLiteral("text too"));
    QCOMPARE(db->getBinaryValue(QStringLiteral("Blob")), bytes);
    QSqlQuery q(db->database());
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM Registry WHERE [Key]='Blob'")) && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

void tst_ClientDB::settingsDefaults_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("showChoice");
    QTest::addColumn<int>("number");
    QTest::newRow("missing") << QString() << true << 0;
    QTest::newRow("no") << "no" << false << 0;
    QTest::newRow("FALSE") << " FALSE " << false << 0;
    QTest::newRow("yes") << "Yes" << true << 0;
    QTest::newRow("other") << "maybe" << true << 0;
    QTest::newRow("number") << "12" << true << 12;
}

void tst_ClientDB::settingsDefaults()
{
    QFETCH(QString, stored);
    QFETCH(bool, showChoice);
    QFETCH(int, number);
    auto db = openFile(QStringLiteral("defaults-%1.dat").arg(QTest::currentDataTag()));
    auto settings = modApp::getClientDBIApp();
    if (!stored.isNull()) {
        for (const char* key : {"ShowL10Choice", "ShowConnectToQuendelDb", "LastUserID", "L10Language"})
            db->setValue(QString::fromLatin1(key), stored);
    }
    QCOMPARE(settings->readShowL10Choice(), showChoice);
    QCOMPARE(settings->readShowConnectToQuendelDatabase(), showChoice);
    QCOMPARE(settings->readLastUserID(), number);
    QCOMPARE(settings->readL10Language(), number);
    settings->writeShowL10Choice(false);
    QVERIFY(!settings->readShowL10Choice());
    settings->writeLastUserID(42);
    QCOMPARE(settings->readLastUserID(), 42);
}

void tst_ClientDB::companyAddressFallbacksAndCipher()
{
    auto db = openFile(QStringLiteral("address.dat"));
    auto settings = modApp::getClientDBIApp();
    auto address = settings->readCompanyAddress();
    QCOMPARE(address->getDBType(), int(cdtCompanyFile));
    QVERIFY(address->getLocation().endsWith(QStringLiteral(".dat")) || !address->getLocation().isEmpty());
    settings->writeAdminDBPath(QStringLiteral("/srv/company.db"));
    QCOMPARE(settings->readCompanyAddress()->getLocation(), QStringLiteral("/srv/company.db"));

    // An address written by an earlier version keeps its password in the clear.
    clsCompanyAddress old;
    old.setAddress(1, QStringLiteral("server"), QStringLiteral("Quendel"));
    old.setPassword(QStringLiteral("s3cret'pw"));
    db->setValue(QStringLiteral("CompanyAddress"), old.writeObject());
    QCOMPARE(settings->readCompanyAddress()->getPassword(), QStringLiteral("s3cret'pw"));

    settings->writeCompanyAddress(settings->readCompanyAddress().get());
    const QString stored = db->getValue(QStringLiteral("CompanyAddress"));
    QVERIFY(!stored.contains(QStringLiteral("s3cret")));
    QVERIFY(stored.contains(QStringLiteral("ENC2:")));
    auto back = settings->readCompanyAddress();
    QCOMPARE(back->getPassword(), QStringLiteral("s3cret'pw"));
    QCOMPARE(back->getLocation(), QStringLiteral("server"));
}

void tst_ClientDB::formerKeyPasswordIsRewrittenOnce()
{
    // Enciphered by an earlier version with the key that every copy shipped with.
    const QString former = QStringLiteral("ENC1:bm5ubm5ubm5ubm5ubm5ubli1jK94JEkkhiJ4jiTJtzNNkEzUPfw=");
    auto db = openFile(QStringLiteral("former.dat"));
    auto settings = modApp::getClientDBIApp();
    clsCompanyAddress address;
    address.setAddress(1, QStringLiteral("server"), QStringLiteral("Quendel"));
    address.setPassword(QStringLiteral("placeholder"));
    QString text = address.writeObject();
    static const QRegularExpression current(QStringLiteral("ENC2:[A-Za-z0-9+/=]+"));
    QVERIFY(text.contains(current));
    text.replace(current, former);
    db->setValue(QStringLiteral("CompanyAddress"), text);
    QCOMPARE(settings->readCompanyAddress()->getPassword(), QStringLiteral("old pw"));
    const QString stored = db->getValue(QStringLiteral("CompanyAddress"));
    QVERIFY(!stored.contains(former));
    QVERIFY(stored.contains(QStringLiteral("ENC2:")));
    QCOMPARE(settings->readCompanyAddress()->getPassword(), QStringLiteral("old pw"));
    QCOMPARE(settings->readCompanyAddress()->getLocation(), QStringLiteral("server"));
}

void tst_ClientDB::typedPasswordLeavesTheStoredAddress()
{
    auto db = openFile(QStringLiteral("typed.dat"));
    auto settings = modApp::getClientDBIApp();
    clsCompanyAddress address;
    address.setAddress(cdtConnectionString, QStringLiteral("postgresql://ann:Pw-9x@db.example/company?sslmode=verify-full"),
                       QString());
    settings->writeCompanyAddress(&address);
    const QString stored = db->getValue(QStringLiteral("CompanyAddress"));
    QVERIFY2(!stored.contains(QStringLiteral("Pw-9x")), qPrintable(stored));
    const auto back = settings->readCompanyAddress();
    QCOMPARE(back->getLocation(), QStringLiteral("postgresql://ann@db.example/company?sslmode=verify-full"));
    QCOMPARE(back->getPassword(), QStringLiteral("Pw-9x"));
}

void tst_ClientDB::unchangedAddressIsNotRewritten_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("password");
    QTest::newRow("file") << int(cdtCompanyFile) << QStringLiteral("/srv/company.db") << QString();
    QTest::newRow("server") << 1 << QStringLiteral("server") << QStringLiteral("s3cret");
    QTest::newRow("typed in connection string")
        << int(cdtConnectionString) << QStringLiteral("postgresql://ann:Pw-9x@db.example/company") << QString();
}

void tst_ClientDB::unchangedAddressIsNotRewritten()
{
    QFETCH(int, type);
    QFETCH(QString, location);
    QFETCH(QString, password);
    auto db = openFile(QStringLiteral("unchanged-%1.dat").arg(QTest::currentDataTag()));
    auto settings = modApp::getClientDBIApp();
    clsCompanyAddress address;
    address.setAddress(type, location, QStringLiteral("Quendel"));
    address.setPassword(password);
    settings->writeCompanyAddress(&address);
    const QString first = db->getValue(QStringLiteral("CompanyAddress"));
    QVERIFY(first.contains(QStringLiteral("ENC2:")));

    // Two more starts with the same address, given as typed and as read back: the stored bytes stay.
    settings->writeCompanyAddress(&address);
    settings->writeCompanyAddress(settings->readCompanyAddress().get());
    QCOMPARE(db->getValue(QStringLiteral("CompanyAddress")), first);

    // A changed password is written and reads back.
    address.setPassword(QStringLiteral("changed"));
    settings->writeCompanyAddress(&address);
    QVERIFY(db->getValue(QStringLiteral("CompanyAddress")) != first);
    QCOMPARE(settings->readCompanyAddress()->getPassword(), QStringLiteral("changed"));

    // The same values with the password in the clear are written afresh, enciphered.
    QString clear = db->getValue(QStringLiteral("CompanyAddress"));
    static const QRegularExpression current(QStringLiteral("ENC2:[A-Za-z0-9+/=]+"));
    clear.replace(current, QStringLiteral("changed"));
    db->setValue(QStringLiteral("CompanyAddress"), clear);
    settings->writeCompanyAddress(&address);
    const QString rewritten = db->getValue(QStringLiteral("CompanyAddress"));
    QVERIFY(!rewritten.contains(QStringLiteral("changed")));
    QCOMPARE(settings->readCompanyAddress()->getPassword(), QStringLiteral("changed"));
}

void tst_ClientDB::workstationMigratesToBinary()
{
    auto db = openFile(QStringLiteral("workstation.dat"));
    auto settings = modApp::getClientDBIApp();
    QCOMPARE(settings->readWorkstationProperties()->getLocationID(), 0);
    clsWorkstation old;
    old.setLocationID(17);
    db->setValue(QStringLiteral("WorkstationProperties"), old.writeObject());
    QCOMPARE(settings->readWorkstationProperties()->getLocationID(), 17);
    QCOMPARE(db->getValue(QStringLiteral("WorkstationProperties")), QString());
    QVERIFY(!db->getBinaryValue(QStringLiteral("WorkstationProperties")).isEmpty());
    QCOMPARE(settings->readWorkstationProperties()->getLocationID(), 17);
}

void tst_ClientDB::upgradesOldLayout()
{
    const QString path = m_dir.filePath(QStringLiteral("old.dat"));
    makeFile(path, {QStringLiteral("CREATE TABLE Registry ([Key] VARCHAR(255), [Value] VARCHAR(255))"),
                    QStringLiteral("INSERT INTO Registry VALUES ('FileVersion', '3.0.1')"),
                    QStringLiteral("INSERT INTO Registry VALUES ('L10Language', '9')"),
                    QStringLiteral("INSERT INTO Registry VALUES ('LastUserID', '4')"),
                    QStringLiteral("INSERT INTO Registry VALUES ('ShowL10Choice', 'False')"),
                    QStringLiteral("INSERT INTO Registry VALUES ('SomethingElse', 'gone')")});
    auto db = openFile(QStringLiteral("old.dat"));
    int asked = 0;
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        asked += prompt.contains(QStringLiteral("needs to upgrade")) ? 1 : 0;
        return int(modCLShare::vbOK);
    });
    QVERIFY(modValidation::validateInstallation());
    QCOMPARE(asked, 1);
    auto settings = modApp::getClientDBIApp();
    QCOMPARE(settings->readFileVersion(), QStringLiteral("6.7.3"));
    QCOMPARE(settings->readL10Language(), 9);
    QCOMPARE(settings->readLastUserID(), 4);
    QVERIFY(!settings->readShowL10Choice());
    QCOMPARE(db->getValue(QStringLiteral("SomethingElse")), QString());
    QVERIFY(columns(path, QStringLiteral("Registry")).contains(QStringLiteral("Value:TEXT")));
    QVERIFY(columns(path, QStringLiteral("Registry")).contains(QStringLiteral("BinaryValue:BLOB")));
    QCOMPARE(columns(path, QStringLiteral("prdBlock")).size(), 3);
    // The next start finds the layout current and asks nothing.
    QVERIFY(modValidation::validateInstallation());
    QCOMPARE(asked, 1);
}

void tst_ClientDB::newerFileUsedUnchanged()
{
    auto db = openFile(QStringLiteral("newer.dat"));
    db->setValue(QStringLiteral("FileVersion"), QStringLiteral("9.0.0"));
    QVERIFY(modValidation::validateInstallation());
    QCOMPARE(db->getValue(QStringLiteral("FileVersion")), QStringLiteral("9.0.0"));
}

void tst_ClientDB::currentLayoutIsOnlyStamped()
{
    const QString path = m_dir.filePath(QStringLiteral("current.dat"));
    makeFile(path, {QStringLiteral("CREATE TABLE Registry ([Key] VARCHAR(255), [Value] TEXT, [BinaryValue] BLOB)"),
                    QStringLiteral("INSERT INTO Registry ([Key], [Value]) VALUES ('FileVersion', '3.2.0')"),
                    QStringLiteral("INSERT INTO Registry ([Key], [Value]) VALUES ('Kept', 'yes')")});
    auto db = openFile(QStringLiteral("current.dat"));
    QVERIFY(modValidation::validateInstallation());
    QCOMPARE(db->getValue(QStringLiteral("FileVersion")), QStringLiteral("6.7.3"));
    QCOMPARE(db->getValue(QStringLiteral("Kept")), QStringLiteral("yes"));
    QVERIFY(columns(path, QStringLiteral("prdBlock")).isEmpty());
}

void tst_ClientDB::unopenedStoreIsEmptyAndRefusesWrites()
{
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto db = openFile(QStringLiteral("blocker/client.dat"));
    QVERIFY(!db->isLinked());
    auto settings = modApp::getClientDBIApp();
    settings->writeLastUserID(5);
    QCOMPARE(settings->readLastUserID(), 0);
    QVERIFY(settings->readShowL10Choice());
}

// A new file whose tables cannot be made is reported and answered false, and is not left behind
// to pass for a damaged one at the next start. A folder in the place of the rollback journal
// makes the first creation statement fail.
void tst_ClientDB::failedCreationIsReported()
{
    const QString path = m_dir.filePath(QStringLiteral("uncreatable.dat"));
    const QString journal = path + QStringLiteral("-journal");
    QVERIFY(QDir().mkpath(journal));
    QStringList prompts;
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        prompts << prompt;
        return int(modCLShare::vbOK);
    });
    auto db = m_app->getAppDatabases()->getClientDB();
    QVERIFY(!db->loadDB(path));
    QVERIFY(!db->isLinked());
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts.first().contains(QStringLiteral("clsQuendelClientDB.loadDB")), qPrintable(prompts.first()));
    QVERIFY(!QFileInfo::exists(path));

    // Once the way is clear, the file is made.
    QVERIFY(QDir(journal).removeRecursively());
    QVERIFY(db->loadDB(path));
    QVERIFY(db->isLinked());
    QVERIFY(db->setValue(QStringLiteral("Key"), QStringLiteral("value")));
    QCOMPARE(prompts.size(), 1);
}

QTEST_GUILESS_MAIN(tst_ClientDB)
#include "tst_clientdb.moc"
