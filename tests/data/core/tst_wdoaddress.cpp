// Data-source addresses, data-source kinds and the data-layer options.
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOOptions.h"
#include "data/kinds/HelperUtilities.h"
#include "data/kinds/modWDODBTypes.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/CipherHelper.h"
#include "platform/recordset/clsEventLock.h"

#include <QtTest>

class tst_WDOAddress : public QObject
{
    Q_OBJECT

private slots:
    void kindQuestions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("fileBased");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<bool>("login");
        QTest::addColumn<bool>("tableFromFile");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("tableName");
        QTest::newRow("access") << 1 << "/d/a.mdb" << true << false << true << false << 0 << "/d/a.mdb" << "";
        QTest::newRow("excel 95") << 2 << "3\t/d/book.xls" << true << false << false << false << 3 << "/d/book.xls" << "";
        QTest::newRow("excel 4.0") << 2 << "1\t/d/book.xls" << true << true << false << true << 1 << "/d/book.xls" << "book";
        QTest::newRow("excel no tab") << 2 << "/d/book.xls" << true << true << false << true << 0 << "/d/book.xls" << "book";
        QTest::newRow("text") << 3 << "/d/people.csv" << true << true << false << true << 0 << "/d/people.csv" << "people.csv";
        QTest::newRow("dbase") << 4 << "1\t/d/staff.dbf" << true << true << false << true << 1 << "/d/staff.dbf" << "staff";
        QTest::newRow("foxpro free") << 5 << "/d/T.DBF" << true << true << false << true << 1 << "/d/T.DBF" << "T";
        QTest::newRow("foxpro dbc") << 5 << "/d/x.dbc" << true << false << true << false << 0 << "/d/x.dbc" << "";
        QTest::newRow("paradox") << 6 << "/d/p.db" << true << true << false << true << 0 << "" << "";
        QTest::newRow("dsn") << 8 << "People" << false << false << true << false << 0 << "" << "";
    }
    void kindQuestions()
    {
        QFETCH(int, kind);
        QFETCH(QString, settings);
        clsWDOAddress a;
        a.setDBType(kind);
        a.setConnectionSettings(settings);
        QTEST(a.IsFileBased(), "fileBased");
        QTEST(a.isFlatFileDatabase(), "flat");
        QTEST(a.isAuthenticationRequired(), "login");
        QTEST(a.containsTableNameBasedOnFile(), "tableFromFile");
        QTEST(a.getFileType(), "fileType");
        QTEST(a.getFilePath(), "filePath");
        QTEST(a.getTableNameFromFileName(), "tableName");
        QCOMPARE(a.doesDBAllowTableManipulation(), kind == 0 || kind == 1);
    }

    void filePathAndConnectionString()
    {
        clsWDOAddress a;
        a.setDBType(2);
        a.setConnectionSettings(QStringLiteral("3\t/old.xls"));
        a.setFilePath(QStringLiteral("/new.xls"));
        QCOMPARE(a.getConnectionSettings(), QStringLiteral("3\t/new.xls"));
        a.setDBType(8);
        a.setFilePath(QStringLiteral("/ignored"));
        QCOMPARE(a.getConnectionSettings(), QStringLiteral("3\t/new.xls"));
        QCOMPARE(a.getConnectionString(), QStringLiteral("Provider=MSDASQL.1;Data Source=3\t/new.xls;"));
        a.setDBType(10);
        a.setConnectionSettings(QStringLiteral("DSN=x;"));
        QCOMPARE(a.getConnectionString(), QStringLiteral("DSN=x;;"));
        a.setDBType(6);
        QVERIFY(a.getConnectionString().isEmpty());
        a.setDBType(1);
        a.setConnectionSettings(QStringLiteral("/d/A.ACCDB"));
        QVERIFY(a.getConnectionString().startsWith(QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source='/d/A.ACCDB';")));
    }

    void companyDatabaseKind()
    {
        clsWDOAddress a;
        a.setDBType(-1);
        a.setConnectionSettings(QStringLiteral("ignored"));
        QVERIFY(a.getConnectionString().isEmpty());
        int companyType = 6;
        clsWDOAddress::setCompanyAddressProvider([&](clsWDOAddress& company, int& type) {
            company.setDBType(10);
            company.setConnectionSettings(QStringLiteral("Provider=PostgreSQL;Host=db"));
            type = companyType;
            return true;
        });
        QCOMPARE(a.getConnectionString(), QStringLiteral("Provider=PostgreSQL;Host=db;"));
        QVERIFY(!a.isJetDatabase());
        companyType = 0;
        QVERIFY(a.isJetDatabase());
        QVERIFY(a.isAuthenticationRequired());
        QVERIFY(!a.IsFileBased());
        clsWDOAddress::setCompanyAddressProvider(nullptr);
    }

    void compareAndSynchronize()
    {
        clsWDOAddress a, b;
        a.setUserPassword(QStringLiteral("one"));
        b.setUserPassword(QStringLiteral("two"));
        QVERIFY(!a.isSameAs(&b));
        QVERIFY(a.hasSameDataSource(&b));
        b.setConnectionSettings(QStringLiteral("X"));
        QVERIFY(!a.hasSameDataSource(&b));
        QVERIFY(!a.isSameAs(nullptr));

        int raised = 0;
        a.eveModified.connect([&]() { ++raised; });
        bool modified = false;
        QVERIFY(a.synchronizeAddress(modified));
        QVERIFY(modified);
        modified = false;
        QVERIFY(a.synchronizeAddress(modified));
        QVERIFY(!modified);
        a.setUserID(QStringLiteral("someone"));
        QVERIFY(a.synchronizeAddress(modified));
        QVERIFY(modified);
        QCOMPARE(raised, 2);
        clsEventLock busy(a.eventQueue());
        QVERIFY(!a.synchronizeAddress(modified));
    }

    void persistence()
    {
        clsWDOAddress a;
        a.setDBType(8);
        a.setConnectionSettings(QStringLiteral("People <DSN>"));
        a.setUserID(QStringLiteral("sa"));
        a.setUserPassword(QStringLiteral("secret"));
        const QString block = a.writeObject();
        QVERIFY(!block.contains(QStringLiteral("secret")));
        clsWDOAddress b;
        b.readObject(TaggedTextSerializer::instance().readBlock(block, QStringLiteral("Address")));
        QVERIFY(b.isSameAs(&a));

        // The older keys: "DataSourceType" and "UserId"/"UserPassword", read but never written back.
        const auto& s = TaggedTextSerializer::instance();
        const QString older = s.writeValue(QStringLiteral("DataSourceType"), 3) + s.writeValue(QStringLiteral("DBType"), 4)
                              + s.writeString(QStringLiteral("UserId"), CipherHelper().encipher(QStringLiteral("old")))
                              + s.writeString(QStringLiteral("UserPassword"), QStringLiteral("plain"));
        clsWDOAddress c;
        c.readObject(older);
        QCOMPARE(c.getDBType(), 4);
        QCOMPARE(c.getUserID(), QStringLiteral("old"));
        QCOMPARE(c.getUserPassword(), QStringLiteral("plain"));
        QVERIFY(c.writeObject().contains(QStringLiteral("UserIdEnc")));
        QVERIFY(!c.writeObject().contains(s.openTag(QStringLiteral("UserId"))));
        c.readObject(QString());
        QCOMPARE(c.getDBType(), 4);
    }

    void kindsAndLiterals()
    {
        modWDODBTypes::setCompanyDatabaseTypeProvider([]() { return 1; });
        QCOMPARE(modWDODBTypes::getDateDelimiterPrefix(-1), QStringLiteral("'"));
        QCOMPARE(modWDODBTypes::getBooleanLiteral(QStringLiteral(" TRUE "), -1), QStringLiteral("1"));
        modWDODBTypes::setCompanyDatabaseTypeProvider([]() { return 2; });
        QCOMPARE(modWDODBTypes::getDateDelimiterPrefix(-1), QStringLiteral("#"));
        modWDODBTypes::setCompanyDatabaseTypeProvider(nullptr);
        QCOMPARE(modWDODBTypes::getBooleanLiteral(QStringLiteral(" TRUE "), 1), QStringLiteral("-1"));
        QCOMPARE(modWDODBTypes::getBooleanLiteral(QStringLiteral("yes"), 1), QStringLiteral("0"));
        QCOMPARE(modWDODBTypes::getBooleanLiteral(QStringLiteral("yes"), 5), QStringLiteral(".F."));
        QCOMPARE(modWDODBTypes::getDateDelimiterSuffix(5), QStringLiteral("}"));
        QVERIFY(!modWDODBTypes::hasTableTypeCategories(5, 1));
        QVERIFY(modWDODBTypes::hasTableTypeCategories(5, 0));
        QVERIFY(!modWDODBTypes::isAuthenticationRequiredForDBType(5, 1));
        QCOMPARE(modWDODBTypes::getInternalServerConnectionString(QStringLiteral("srv"), QStringLiteral("master"),
                                                                   QStringLiteral("u"), QStringLiteral("p")),
                 QStringLiteral("Provider=SQLNCLI10; Server=srv; Database=Quendel;Uid=u;Pwd=p;"));
        QCOMPARE(modWDODBTypes::getBooleanTrueFalseString(QStringLiteral("-1"), 1), StringUtilities::getBooleanText(true));
        QVERIFY(modWDODBTypes::getBooleanTrueFalseString(QStringLiteral("x"), 8).isEmpty());
        QCOMPARE(StringUtilities::toNumber(QStringLiteral("2 boxes")), 2.0);
        QCOMPARE(FileSystemUtilities::getFileExtension(QStringLiteral("C:\\a.b\\file")), QString());
    }

    void optionLimits_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("connection");
        QTest::addColumn<int>("cache");
        QTest::newRow("zero") << 0 << 30 << 15 << 1;
        QTest::newRow("low") << 5 << 10 << 10 << 5;
        QTest::newRow("high") << 1000 << 600 << 600 << 100;
        QTest::newRow("negative") << -1 << 30 << 15 << 1;
    }
    void optionLimits()
    {
        QFETCH(int, stored);
        clsWDOCommandOptions command;
        command.setCommandTimeout(stored);
        QTEST(command.getCommandTimeout(), "command");
        clsWDOConnectionOptions connection;
        connection.setConnectionTimeout(stored);
        QTEST(connection.getConnectionTimeout(), "connection");
        clsWDORecordsetOptions recordset;
        recordset.setCacheSize(stored);
        QTEST(recordset.getCacheSize(), "cache");
    }

    void optionComparisonsAndBlocks()
    {
        clsWDORecordsetOptions a, b;
        QCOMPARE(a.getVerifiedCompressionMethod(), 256);
        b.setCursorType(2);
        QVERIFY(a.isSameAs(&b));
        QVERIFY(!a.isSimilarAs(&b));
        b.setCursorType(3);
        b.setCacheSize(7);
        QVERIFY(!a.isSameAs(&b));
        QVERIFY(a.isSimilarAs(&b));
        b.setImageFormat(3);
        QCOMPARE(b.getVerifiedCompressionMethod(), 0);

        clsWDOConnectionOptions c;
        c.setIsReadOnly(true);
        QCOMPARE(c.getConnectionMode(), 1);
        c.setExclusiveLock(true);
        QCOMPARE(c.getConnectionMode(), 12);

        a.setEnableRecordFilterWizard(true);
        const auto& s = TaggedTextSerializer::instance();
        a.readObject(s.writeValue(QStringLiteral("CacheSize"), 4));
        QVERIFY(!a.getEnableRecordFilterWizard());
        QCOMPARE(a.getCacheSize(), 4);
        clsWDORecordsetOptions d;
        d.readObject(s.readBlock(b.writeObject(), QStringLiteral("RecordsetOptions")));
        QVERIFY(d.isSameAs(&b));

        clsWDOOptions holder;
        holder.getRecordsetOptions()->setCacheSize(9);
        std::shared_ptr<clsWDORecordsetOptions> none;
        holder.setRecordsetOptions(none);
        QVERIFY(none);
        QCOMPARE(holder.getRecordsetOptions()->getCacheSize(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_WDOAddress)
#include "tst_wdoaddress.moc"
