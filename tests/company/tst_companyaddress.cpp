/*
 * Checks that a company address can be written as a tagged text block and read back, and that it
 * yields the right data-object address for each database type. Each test fills a clsCompanyAddress
 * of its own, so the tests share no address object. The type table runs one body against several
 * rows of expected kind, settings and login. The built-in server case also takes a password from
 * ProgramSettings, which has to be stored before the address is asked for its data-object form.
 */
#include "common/TestEnvironment.h"
#include "company/clsCompanyAddress.h"
#include "data/core/clsWDOAddress.h"
#include "platform/ProgramSettings.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

// The company address: its block, its password, and the data-object address each type opens.
class tst_CompanyAddress : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls a public static initMain before it constructs the application object, so
    // this takes effect ahead of every test.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void roundTripKeepsThePasswordEnciphered();
    void readingOlderAndEmptyBlocks();
    void dataObjectAddressByType_data();
    void dataObjectAddressByType();
    void builtInServerLoginIsNeverWrittenBack();
};

void tst_CompanyAddress::roundTripKeepsThePasswordEnciphered()
{
    clsCompanyAddress address;
    address.setAddress(cdtConnectionString, QStringLiteral("Provider=PostgreSQL;Host=srv"), QStringLiteral("Quendel"));
    address.setLogin(QStringLiteral("clerk"));
    address.setPassword(QStringLiteral("s3cret'pw"));
    const QString text = address.writeObject();
    QVERIFY(text.startsWith(QStringLiteral("<CompanyAddress>")));
    // Looking for the part before the apostrophe also catches a clear copy whose apostrophe was
    // escaped.
    QVERIFY(!text.contains(QStringLiteral("s3cret")));
    QVERIFY(text.contains(QStringLiteral("<Login>clerk</Login>")));
    clsCompanyAddress back;
    QVERIFY(back.readObject(text));
    QVERIFY(back.isSameAs(&address));
    // The new location differs from the old one in letter case alone, so isSameAs has to compare
    // locations case-sensitively.
    back.setLocation(address.getLocation().toUpper());
    QVERIFY(!back.isSameAs(&address));
    QVERIFY(address.IsServerBased() && !address.IsFileBased());
}

void tst_CompanyAddress::readingOlderAndEmptyBlocks()
{
    clsCompanyAddress empty;
    empty.readObject(QString());
    QCOMPARE(empty.getDatabaseType(), int(cdtCompanyFile));
    QVERIFY(empty.getLocation().isEmpty() && empty.getPassword().isEmpty());

    // The earlier form of the block: other key names, the password in the clear.
    const auto& s = TaggedTextSerializer::instance();
    clsCompanyAddress older;
    // DBType is stored as a bare number, and 1 must go on meaning cdtInternalServer. Renumbering
    // the enum would change the meaning of blocks already saved.
    older.readObject(s.writeBlock(QStringLiteral("CompanyAddress"),
                                  s.writeValue(QStringLiteral("DBType"), 1) + s.writeString(QStringLiteral("Location"), QStringLiteral("srv"))
                                      + s.writeString(QStringLiteral("DatabaseName"), QStringLiteral("Quendel"))
                                      + s.writeString(QStringLiteral("Password"), QStringLiteral("plain"))));
    QCOMPARE(older.getDatabaseType(), int(cdtInternalServer));
    QCOMPARE(older.getDatabase(), QStringLiteral("Quendel"));
    QCOMPARE(older.getPassword(), QStringLiteral("plain"));
}

void tst_CompanyAddress::dataObjectAddressByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("login");
    // The body sets the login "clerk" for every row, so the empty login expected here means that a
    // company file drops it.
    QTest::newRow("company file") << int(cdtCompanyFile) << int(dskAccess) << "/data/c.wva" << "";
    QTest::newRow("ODBC file data source") << int(cdtODBCFileDSN) << int(dskODBCFileDSN) << "/data/c.dsn" << "clerk";
    QTest::newRow("ODBC data source name") << int(cdtODBCDSN) << int(dskODBCDSN) << "Company" << "clerk";
    QTest::newRow("data-link file") << int(cdtDataLinkFile) << int(dskDataLinkFile) << "/data/c.udl" << "clerk";
    QTest::newRow("connection string") << int(cdtConnectionString) << int(dskConnectionString) << "Provider=PostgreSQL;Host=h"
                                       << "clerk";
    // Type 7 matches none of the handled types, so neither the location nor the login may reach
    // the result.
    QTest::newRow("unknown type keeps the defaults") << 7 << int(dskSampleDatabase) << "" << "";
}

void tst_CompanyAddress::dataObjectAddressByType()
{
    QFETCH(int, type);
    QFETCH(int, kind);
    QFETCH(QString, settings);
    QFETCH(QString, login);
    clsCompanyAddress address;
    // An empty expected setting is replaced by "anything" on the way in. A location passed on by
    // mistake would then fail the comparison instead of matching the empty string.
    address.setAddress(type, settings.isEmpty() ? QStringLiteral("anything") : settings, QStringLiteral("ignored"));
    address.setLogin(QStringLiteral("clerk"));
    address.setPassword(QStringLiteral("pw"));
    const auto wdo = address.getWDOAddress();
    QCOMPARE(wdo->getDBType(), kind);
    QCOMPARE(wdo->getConnectionSettings(), settings);
    QCOMPARE(wdo->getUserID(), login);
    // The company file is a SQLite file that needs no password.
    if (type == cdtCompanyFile)
        QVERIFY(wdo->getUserPassword().isEmpty());
}

void tst_CompanyAddress::builtInServerLoginIsNeverWrittenBack()
{
    clsCompanyAddress address;
    // The database name "Other" must not be used: the settings checked below name Quendel for this
    // type.
    address.setAddress(cdtInternalServer, QStringLiteral("db.example"), QStringLiteral("Other"));
    ProgramSettings::setValue(QStringLiteral("CompanyServer/Password"), QStringLiteral("Built1n"));
    const auto wdo = address.getWDOAddress();
    QCOMPARE(wdo->getUserID(), QStringLiteral("sa"));
    QCOMPARE(wdo->getUserPassword(), QStringLiteral("Built1n"));
    QVERIFY(wdo->getConnectionSettings().contains(QStringLiteral("Server=db.example\\QUENDEL; Database=Quendel;")));
    // The login and password belong to the returned object only. Copied into the address, they
    // would be saved with its next written block.
    QVERIFY(address.getLogin().isEmpty() && address.getPassword().isEmpty());
    QVERIFY(!address.writeObject().contains(QStringLiteral("Built1n")));
    QVERIFY(!address.writeObject().contains(QStringLiteral("<Login>sa</Login>")));
}

QTEST_MAIN(tst_CompanyAddress)
#include "tst_companyaddress.moc"
