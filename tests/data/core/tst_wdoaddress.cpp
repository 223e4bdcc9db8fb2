// Data-source addresses, data-source kinds and the data-layer options.
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOOptions.h"
#include "data/kinds/HelperUtilities.h"
#include "data/kinds/modWDODBTypeDbase.h"
#include "data/kinds/modWDODBTypeExcel.h"
#include "data/kinds/modWDODBTypeFoxpro.h"
#include "data/kinds/modWDODBTypes.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/CipherHelper.h"
#include "platform/recordset/clsEventLock.h"
#include "util/modFilePathsCommon.h"

#include <QtTest>

// Checks the data-source address, the per-kind helper functions and the option classes by setting
// values and comparing what comes back, with no database opened. Slots whose name has a _data twin
// run once per row of that table, and QTEST compares a result with the column of the given name.
// Addresses and options are local to each slot, but the company providers are static and outlast
// one, so the slots that install them clear them again. Saved blocks are fed back through
// readObject to prove that writing and reading agree.
class tst_WDOAddress : public QObject
{
    Q_OBJECT

private slots:
    // Settings of some file kinds hold a type number, a tab and then the path: "3\t/d/book.xls"
    // must give xlExcel95 and "/d/book.xls". The number is optional.
    void kindQuestions_data()
    {
        QTest::addColumn<DataSourceKind>("kind");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("fileBased");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<bool>("login");
        QTest::addColumn<bool>("tableFromFile");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("tableName");
        QTest::newRow("access") << dskAccess << "/d/a.mdb" << true << false << true << false << 0 << "/d/a.mdb" << "";
        // This workbook type is not flat, so the file name cannot stand for a table and the table
        // name stays empty. The two Excel rows below are flat and derive "book" from the same
        // path.
        QTest::newRow("excel 95") << dskExcel << "3\t/d/book.xls" << true << false << false << false << int(xlExcel95)
                                  << "/d/book.xls" << "";
        QTest::newRow("excel 4.0") << dskExcel << "1\t/d/book.xls" << true << true << false << true << int(xlExcel4)
                                   << "/d/book.xls" << "book";
        // Without a tab the whole text is the path, and the type falls back to xlExcel3.
        QTest::newRow("excel no tab") << dskExcel << "/d/book.xls" << true << true << false << true << int(xlExcel3)
                                      << "/d/book.xls" << "book";
        // Text files keep the extension in the table name, "people.csv", whereas dBase, FoxPro and
        // Excel drop it.
        QTest::newRow("text") << dskText << "/d/people.csv" << true << true << false << true << 0 << "/d/people.csv"
                              << "people.csv";
        QTest::newRow("dbase") << dskDbase << "1\t/d/staff.dbf" << true << true << false << true << int(dbfDbase4)
                               << "/d/staff.dbf" << "staff";
        // No type number is given here, so the path decides: .DBF means free tables and .dbc, two
        // rows on, a database. That choice also flips the flat, login and table-name answers.
        QTest::newRow("foxpro free") << dskFoxPro << "/d/T.DBF" << true << true << false << true << int(fpFreeTables)
                                     << "/d/T.DBF" << "T";
        QTest::newRow("foxpro dbc") << dskFoxPro << "/d/x.dbc" << true << false << true << false << int(fpDatabase)
                                    << "/d/x.dbc" << "";
        // Paradox counts as a flat file kind, yet both the path and the table name come back
        // empty.
        QTest::newRow("paradox") << dskParadox << "/d/p.db" << true << true << false << true << 0 << "" << "";
        QTest::newRow("dsn") << dskODBCDSN << "People" << false << false << true << false << 0 << "" << "";
    }
    void kindQuestions()
    {
        QFETCH(DataSourceKind, kind);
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
        // Computed from the kind instead of a column. No row uses the sample database, so just the
        // Access row expects true.
        QCOMPARE(a.doesDBAllowTableManipulation(), kind == dskSampleDatabase || kind == dskAccess);
    }

    void filePathAndConnectionString()
    {
        clsWDOAddress a;
        a.setDBType(dskExcel);
        a.setConnectionSettings(QStringLiteral("3\t/old.xls"));
        // Replaces the part after the tab only; the type number 3 has to survive.
        a.setFilePath(QStringLiteral("/new.xls"));
        QCOMPARE(a.getConnectionSettings(), QStringLiteral("3\t/new.xls"));
        a.setDBType(dskODBCDSN);
        // A DSN has no file path, so the call must leave the settings untouched. They also survive
        // the change of kind, which is why the Excel text turns up as the Data Source below.
        a.setFilePath(QStringLiteral("/ignored"));
        QCOMPARE(a.getConnectionSettings(), QStringLiteral("3\t/new.xls"));
        QCOMPARE(a.getConnectionString(), QStringLiteral("Provider=MSDASQL.1;Data Source=3\t/new.xls;"));
        a.setDBType(dskConnectionString);
        a.setConnectionSettings(QStringLiteral("DSN=x;"));
        // A semicolon is appended even if the text already ends in one, hence two here.
        QCOMPARE(a.getConnectionString(), QStringLiteral("DSN=x;;"));
        a.setDBType(dskParadox);
        // The settings still hold "DSN=x;", so the empty result comes from the kind and not from
        // missing text.
        QVERIFY(a.getConnectionString().isEmpty());
        a.setDBType(dskAccess);
        // The upper-case extension must still lead to the ACE provider. Only the start of the
        // string is compared, which leaves the rest free to change.
        a.setConnectionSettings(QStringLiteral("/d/A.ACCDB"));
        QVERIFY(a.getConnectionString().startsWith(QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source='/d/A.ACCDB';")));
    }

    // An address of the company kind takes its answers from the installed provider and disregards
    // its own settings. With no provider, the connection string is empty.
    void companyDatabaseKind()
    {
        clsWDOAddress a;
        a.setDBType(dskCompanyDatabase);
        a.setConnectionSettings(QStringLiteral("ignored"));
        QVERIFY(a.getConnectionString().isEmpty());
        int companyType = cdtConnectionString;
        // The callback fills in the address and the type, and returns true to say it has done so.
        // It captures companyType by reference, so the test can alter later answers without
        // installing it again.
        clsWDOAddress::setCompanyAddressProvider([&](clsWDOAddress& company, int& type) {
            company.setDBType(dskConnectionString);
            company.setConnectionSettings(QStringLiteral("Provider=PostgreSQL;Host=db"));
            type = companyType;
            return true;
        });
        QCOMPARE(a.getConnectionString(), QStringLiteral("Provider=PostgreSQL;Host=db;"));
        QVERIFY(!a.isJetDatabase());
        // Only the type changes; the provider still hands out a connection string address. The Jet
        // answer turning from false to true shows that the type is asked for anew and not
        // remembered.
        companyType = cdtCompanyFile;
        QVERIFY(a.isJetDatabase());
        QVERIFY(a.isAuthenticationRequired());
        QVERIFY(!a.IsFileBased());
        // The callback refers to a local variable, so it must be gone before this function
        // returns.
        clsWDOAddress::setCompanyAddressProvider(nullptr);
    }

    void compareAndSynchronize()
    {
        clsWDOAddress a, b;
        a.setUserPassword(QStringLiteral("one"));
        b.setUserPassword(QStringLiteral("two"));
        // The password counts for isSameAs but not for hasSameDataSource, which does react to the
        // connection settings. Comparing with null gives false.
        QVERIFY(!a.isSameAs(&b));
        QVERIFY(a.hasSameDataSource(&b));
        b.setConnectionSettings(QStringLiteral("X"));
        QVERIFY(!a.hasSameDataSource(&b));
        QVERIFY(!a.isSameAs(nullptr));

        int raised = 0;
        a.eveModified.connect([&]() { ++raised; });
        bool modified = false;
        // The password set above is an unsynchronized change, so the first call reports one. The
        // return value tells whether the call went through, the argument whether anything had
        // changed.
        QVERIFY(a.synchronizeAddress(modified));
        QVERIFY(modified);
        // Reset so that a leftover true cannot be mistaken for the answer of the next call.
        modified = false;
        QVERIFY(a.synchronizeAddress(modified));
        QVERIFY(!modified);
        a.setUserID(QStringLiteral("someone"));
        QVERIFY(a.synchronizeAddress(modified));
        QVERIFY(modified);
        // Three calls succeeded but the event came twice: the one that found no change raised
        // nothing.
        QCOMPARE(raised, 2);
        // While this lock on the address's event queue lives, synchronizing is refused. It needs a
        // name, since an unnamed temporary would be destroyed before the next line.
        clsEventLock busy(a.eventQueue());
        QVERIFY(!a.synchronizeAddress(modified));
    }

    void persistence()
    {
        clsWDOAddress a;
        a.setDBType(dskODBCDSN);
        // The angle brackets check that text resembling a tag survives the tagged format.
        a.setConnectionSettings(QStringLiteral("People <DSN>"));
        a.setUserID(QStringLiteral("sa"));
        a.setUserPassword(QStringLiteral("secret"));
        const QString block = a.writeObject();
        QVERIFY(!block.contains(QStringLiteral("secret")));
        clsWDOAddress b;
        b.readObject(TaggedTextSerializer::instance().readBlock(block, QStringLiteral("Address")));
        // isSameAs includes the password, so this also proves that the password hidden in the
        // block can be recovered.
        QVERIFY(b.isSameAs(&a));

        // The older keys: "DataSourceType" and "UserId"/"UserPassword", read but never written back.
        const auto& s = TaggedTextSerializer::instance();
        // Both kind keys are present with different values, and DBType must win. The old user ID
        // is enciphered while the old password is plain text; both must be understood.
        const QString older = s.writeValue(QStringLiteral("DataSourceType"), dskText)
                              + s.writeValue(QStringLiteral("DBType"), dskDbase)
                              + s.writeString(QStringLiteral("UserId"), CipherHelper().encipher(QStringLiteral("old")))
                              + s.writeString(QStringLiteral("UserPassword"), QStringLiteral("plain"));
        clsWDOAddress c;
        c.readObject(older);
        QCOMPARE(c.getDBType(), int(dskDbase));
        QCOMPARE(c.getUserID(), QStringLiteral("old"));
        QCOMPARE(c.getUserPassword(), QStringLiteral("plain"));
        QVERIFY(c.writeObject().contains(QStringLiteral("UserIdEnc")));
        // Searches for the complete opening tag, because the bare word "UserId" is also the
        // beginning of "UserIdEnc".
        QVERIFY(!c.writeObject().contains(s.openTag(QStringLiteral("UserId"))));
        // Reading empty text keeps the kind that was set before.
        c.readObject(QString());
        QCOMPARE(c.getDBType(), int(dskDbase));
    }

    // A password typed into a connection string must leave it when saved and return as the
    // address's password. The keptString column is what remains of the string after the round
    // trip.
    void typedPasswordMovesToTheEncipheredItem_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ownPassword");
        QTest::addColumn<QString>("keptString");
        QTest::addColumn<QString>("password");
        QTest::newRow("Password=") << int(dskConnectionString) << "Provider=PostgreSQL;Host=db;Password=Pw-9x;User ID=ann"
                                   << "" << "Provider=PostgreSQL;Host=db;User ID=ann" << "Pw-9x";
        // With the password last, the semicolon before it stays: "Server=db;". In the row above,
        // the password's own semicolon goes with it.
        QTest::newRow("PWD=") << int(dskConnectionString) << "Driver={PostgreSQL};Server=db;PWD=Pw-9x" << ""
                              << "Driver={PostgreSQL};Server=db;" << "Pw-9x";
        // In the URL form only ":Pw-9x" is cut out; the user name and the @ remain.
        QTest::newRow("user:pw@") << int(dskConnectionString) << "postgresql://ann:Pw-9x@db/company" << ""
                                  << "postgresql://ann@db/company" << "Pw-9x";
        // The typed password is still removed from the string, but it does not replace the one set
        // on the address.
        QTest::newRow("the address's own password wins") << int(dskConnectionString) << "Host=db;Password=Pw-9x"
                                                         << "Own-1" << "Host=db;" << "Own-1";
        // "Password=" is part of a file name here, and cutting it would break the path.
        QTest::newRow("a file path is left alone") << int(dskAccess) << "/d/Password=x.mdb" << "" << "/d/Password=x.mdb"
                                                   << "";
    }

    void typedPasswordMovesToTheEncipheredItem()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, ownPassword);
        clsWDOAddress a;
        a.setDBType(kind);
        a.setConnectionSettings(typed);
        a.setUserPassword(ownPassword);
        const QString block = a.writeObject();
        // Searches the whole block, so the typed password may not appear in clear under any key.
        // The block is printed if it does.
        QVERIFY2(!block.contains(QStringLiteral("Pw-9x")), qPrintable(block));
        clsWDOAddress b;
        b.readObject(TaggedTextSerializer::instance().readBlock(block, QStringLiteral("Address")));
        QTEST(b.getConnectionSettings(), "keptString");
        QTEST(b.getUserPassword(), "password");
    }

    void kindsAndLiterals()
    {
        // The company kind has no literal style of its own; the provider's type picks it. An
        // internal server quotes dates with ' and a protected Access file with #.
        modFilePathsCommon::setCompanyDatabaseTypeProvider([]() { return cdtInternalServer; });
        QCOMPARE(modWDODBTypes::getDateDelimiterPrefix(dskCompanyDatabase), QStringLiteral("'"));
        QCOMPARE(modWDODBTypes::getBooleanLiteral(QStringLiteral(" TRUE "), dskCompanyDatabase), QStringLiteral("1"));
        modFilePathsCommon::setCompanyDatabaseTypeProvider([]() { return cdtProtectedAccessFile; });
        QCOMPARE(modWDODBTypes::getDateDelimiterPrefix(dskCompanyDatabase), QStringLiteral("#"));
        modFilePathsCommon::setCompanyDatabaseTypeProvider(nullptr);
        // Case and surrounding blanks are ignored, and true is -1 for Access but 1 on the internal
        // server. "yes" is not recognized as true, so it yields the false literal of the kind.
        QCOMPARE(modWDODBTypes::getBooleanLiteral(QStringLiteral(" TRUE "), dskAccess), QStringLiteral("-1"));
        QCOMPARE(modWDODBTypes::getBooleanLiteral(QStringLiteral("yes"), dskAccess), QStringLiteral("0"));
        QCOMPARE(modWDODBTypes::getBooleanLiteral(QStringLiteral("yes"), dskFoxPro), QStringLiteral(".F."));
        QCOMPARE(modWDODBTypes::getDateDelimiterSuffix(dskFoxPro), QStringLiteral("}"));
        // For FoxPro the file type matters as well as the kind: free tables have neither table
        // categories nor a login.
        QVERIFY(!modWDODBTypes::hasTableTypeCategories(dskFoxPro, fpFreeTables));
        QVERIFY(modWDODBTypes::hasTableTypeCategories(dskFoxPro, fpDatabase));
        QVERIFY(!modWDODBTypes::isAuthenticationRequiredForDBType(dskFoxPro, fpFreeTables));
        // The argument "master" does not reach the result, which names a different database.
        QCOMPARE(modWDODBTypes::getInternalServerConnectionString(QStringLiteral("srv"), QStringLiteral("master"),
                                                                   QStringLiteral("u"), QStringLiteral("p")),
                 QStringLiteral("Provider=SQLNCLI10; Server=srv; Database=Quendel;Uid=u;Pwd=p;"));
        QCOMPARE(modWDODBTypes::getBooleanTrueFalseString(QStringLiteral("-1"), dskAccess),
                 StringUtilities::getBooleanText(true));
        // Unrecognized text gives an empty string here, not the text for false.
        QVERIFY(modWDODBTypes::getBooleanTrueFalseString(QStringLiteral("x"), dskODBCDSN).isEmpty());
        // The leading number counts and the trailing words are dropped.
        QCOMPARE(StringUtilities::toNumber(QStringLiteral("2 boxes")), 2.0);
        // The dot belongs to a folder name, so the file has no extension.
        QCOMPARE(FileSystemUtilities::getFileExtension(QStringLiteral("C:\\a.b\\file")), QString());
    }

    // Zero and negative values select the default, not the lower limit: 0 gives a command timeout
    // of 30, while 5 is raised to 10. Too large values are cut, so 1000 becomes 600 for timeouts
    // and 100 for the cache.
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
        QCOMPARE(a.getVerifiedCompressionMethod(), int(jqGood));
        // The cursor type affects isSimilarAs but not isSameAs; the cache size set below does the
        // reverse. Neither comparison therefore implies the other.
        b.setCursorType(Ado::adOpenDynamic);
        QVERIFY(a.isSameAs(&b));
        QVERIFY(!a.isSimilarAs(&b));
        b.setCursorType(Ado::adOpenStatic);
        b.setCacheSize(7);
        QVERIFY(!a.isSameAs(&b));
        QVERIFY(a.isSimilarAs(&b));
        b.setImageFormat(ifPNG);
        // The verified method depends on the image format: with PNG it is 0, whereas the default
        // options give jqGood.
        QCOMPARE(b.getVerifiedCompressionMethod(), 0);

        clsWDOConnectionOptions c;
        c.setIsReadOnly(true);
        QCOMPARE(c.getConnectionMode(), int(Ado::adModeRead));
        // Read-only is still set, so the exclusive lock takes precedence in the connection mode.
        c.setExclusiveLock(true);
        QCOMPARE(c.getConnectionMode(), int(Ado::adModeShareExclusive));

        // Switched on first to show that reading a block without this key turns it off again, so
        // no old value is left behind.
        a.setEnableRecordFilterWizard(true);
        const auto& s = TaggedTextSerializer::instance();
        a.readObject(s.writeValue(QStringLiteral("CacheSize"), 4));
        QVERIFY(!a.getEnableRecordFilterWizard());
        QCOMPARE(a.getCacheSize(), 4);
        clsWDORecordsetOptions d;
        d.readObject(s.readBlock(b.writeObject(), QStringLiteral("RecordsetOptions")));
        // isSameAs does not look at the cursor type, so this check says nothing about whether that
        // was saved.
        QVERIFY(d.isSameAs(&b));

        clsWDOOptions holder;
        holder.getRecordsetOptions()->setCacheSize(9);
        std::shared_ptr<clsWDORecordsetOptions> none;
        // Passing a null pointer makes the holder start over with default options, and the
        // caller's pointer is set as well. The cache size is 1 again, not 9.
        holder.setRecordsetOptions(none);
        QVERIFY(none);
        QCOMPARE(holder.getRecordsetOptions()->getCacheSize(), 1);
    }
};

// Runs the slots without a GUI application, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_WDOAddress)
#include "tst_wdoaddress.moc"
