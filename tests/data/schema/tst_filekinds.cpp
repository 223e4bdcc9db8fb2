/*
 * Checks the helpers for file-based sources: dBASE, Excel, FoxPro and delimited text. A file's
 * settings travel as one string, an optional version number and a tab before the path, and the
 * helpers take that string apart to build ODBC or OLE DB connection strings and table names.
 * Further slots cover the names of formats and column types, the currency samples, and the combo
 * boxes filled from them. Much of the checking concerns what comes back for values out of range,
 * since the answer differs from one helper to the next.
 */
#include "data/kinds/modWDODBTypeDbase.h"
#include "data/kinds/modWDODBTypeExcel.h"
#include "data/kinds/modWDODBTypeFoxpro.h"
#include "data/kinds/modWDODBTypeText.h"
#include "data/kinds/ui/modWDODBTypeDbaseBoxes.h"
#include "data/kinds/ui/modWDODBTypeExcelBoxes.h"
#include "data/kinds/ui/modWDODBTypeFoxproBoxes.h"
#include "data/kinds/ui/modWDODBTypeTextBoxes.h"
#include "platform/recordset/AdoTypes.h"

#include <QComboBox>
#include <QtTest>

class tst_FileKinds : public QObject
{
    Q_OBJECT
private slots:
    void settings_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("path");
        // Without a tab the whole string is the path and the version is 0, so a bare file path is
        // valid settings text.
        QTest::newRow("no tab") << "/data/cards.dbf" << 0 << "/data/cards.dbf";
        QTest::newRow("packed") << "3\t/data/book.xls" << 3 << "/data/book.xls";
        QTest::newRow("fraction rounds") << "1.6\t/x/a.dbf" << 2 << "/x/a.dbf";
        // The split is at the last tab, while the version is the number at the very start: 5 is
        // read from the front and the middle part is dropped from both results.
        QTest::newRow("last tab splits") << "5\tweird\tpath" << 5 << "path";
        QTest::newRow("no number") << "v\t/p" << 0 << "/p";
    }
    void settings()
    {
        QFETCH(QString, settings);
        QFETCH(int, version);
        QFETCH(QString, path);
        QCOMPARE(modWDODBTypeExcel::getVersionFromFilePath(settings), version);
        QCOMPARE(modWDODBTypeDbase::getPathFromFilePath(settings), path);
        // Packing with the dBASE helper and reading the path with the Excel one shows that both
        // share a single format. A change to either has to be made in both.
        const QString packed = modWDODBTypeDbase::buildFilePath(version, path);
        QCOMPARE(modWDODBTypeDbase::getVersionFromFilePath(packed), version);
        QCOMPARE(modWDODBTypeExcel::getPathFromFilePath(packed), path);
    }

    void connectionStrings()
    {
        // The dBASE driver is pointed at the folder, not the file; the file's base name serves as
        // the table name instead. Bare settings mean version 0, which selects the dBase III driver
        // entry.
        const QString dbase = modWDODBTypeDbase::getConnectionString(QStringLiteral("/data/cards.dbf"));
        QVERIFY(dbase.contains(QStringLiteral("DBQ=/data;DefaultDir=/data;")));
        QVERIFY(dbase.contains(QStringLiteral("DriverId=21;FIL=dBase III;")));
        QVERIFY(dbase.startsWith(QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=\"")));
        QVERIFY(dbase.endsWith(QStringLiteral("UserCommitSync=Yes;\"")));
        QCOMPARE(modWDODBTypeDbase::getTableNameFromFilePath(QStringLiteral("2\t/data/cards.dbf")),
                 QStringLiteral("cards"));

        // Version 1 is the special case where DefaultDir is the workbook itself. Version 4 uses
        // the folder that holds it, so /x/book.xls gives /x.
        const QString v1 = modWDODBTypeExcel::getConnectionString(QStringLiteral("1\t/x/book.xls"));
        QVERIFY(v1.contains(QStringLiteral("DBQ=/x/book.xls;DefaultDir=/x/book.xls;")));
        const QString v4 = modWDODBTypeExcel::getConnectionString(QStringLiteral("4\t/x/book.xls"));
        QVERIFY(v4.contains(QStringLiteral("DefaultDir=/x;")));
        QVERIFY(v4.contains(QStringLiteral("DriverId=790;FIL=Excel 97;")));
        const QString v6 = modWDODBTypeExcel::getConnectionString(QStringLiteral("6\t/x/book.xlsx"));
        QVERIFY(v6.contains(QStringLiteral("Driver={Microsoft Excel Driver (*.xls, *.xlsx, *.xlsm, *.xlsb)};DriverId=1046;")));
        // An unknown version still yields a usable shape: the plain xls driver, with DriverId 0
        // and an empty FIL entry.
        const QString v9 = modWDODBTypeExcel::getConnectionString(QStringLiteral("9\t/x/book.xls"));
        QVERIFY(v9.contains(QStringLiteral("Driver={Microsoft Excel Driver (*.xls)};DriverId=0;FIL=;")));
        QCOMPARE(modWDODBTypeExcel::getAceConnectionString(QStringLiteral("2\t/x/b.xls")),
                 QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/x/b.xls;Extended Properties=\"Excel 12.0;HDR=YES\";"));

        // The extension decides the source type, here in upper case. A DBF file means free tables
        // and SourceDB is its folder; the dbx file means a database container and SourceDB is the
        // file itself.
        const QString free = modWDODBTypeFoxpro::getConnectionString(QStringLiteral("/fox/PEOPLE.DBF"));
        QVERIFY(free.contains(QStringLiteral("SourceDB=/fox;SourceType=DBF;")));
        QCOMPARE(modWDODBTypeFoxpro::getSourceType(QStringLiteral("/fox/PEOPLE.DBF")), int(fpFreeTables));
        const QString dbc = modWDODBTypeFoxpro::getConnectionString(QStringLiteral("/fox/main.dbx"));
        QVERIFY(dbc.contains(QStringLiteral("SourceDB=/fox/main.dbx;SourceType=DBC;")));
        QCOMPARE(modWDODBTypeFoxpro::getTableNameFromFilePath(QStringLiteral("/fox/PEOPLE.DBF")), QStringLiteral("PEOPLE"));
    }

    void boxesAndNames()
    {
        // One box serves all three fills, so each text checked is the entry that the latest fill
        // left selected.
        QComboBox box;
        modWDODBTypeExcelBoxes::fillBoxWithFileFormats(&box);
        QCOMPARE(box.count(), 7);
        QCOMPARE(box.currentText(), QStringLiteral("Excel"));
        modWDODBTypeDbaseBoxes::fillBoxWithFileFormats(&box);
        QCOMPARE(box.currentText(), QStringLiteral("dBASE 5.0"));
        modWDODBTypeFoxproBoxes::fillBoxWithFileFormats(&box);
        QCOMPARE(box.currentText(), QStringLiteral("Database (*.dbc)"));
        QVERIFY(modWDODBTypeExcel::getFileFormatName(xlExcel2007 + 1).isEmpty());
        QCOMPARE(modWDODBTypeExcel::getFileFilter(), QStringLiteral("Microsoft Excel (*.xls; *.xlsx)|*.xls;*.xlsx"));
        // All four functions must keep the same signature, or this braced list no longer compiles.
        // Each refuses adVarWChar, although the text helper returns that very type for the name
        // Text.
        for (auto supported : {modWDODBTypeExcel::isDataTypeSupported, modWDODBTypeDbase::isDataTypeSupported,
                               modWDODBTypeFoxpro::isDataTypeSupported, modWDODBTypeText::isDataTypeSupported})
            QVERIFY(!supported(Ado::adVarWChar));
    }

    void textNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Ado::DataType>("type");
        QTest::newRow("TEXT") << "TEXT" << Ado::adVarWChar;
        QTest::newRow("char") << "char" << Ado::adVarWChar;
        // Empty and unknown names fall back to adVarWChar, so the result cannot show that a name
        // such as Decimal was not recognised. Case is ignored for the known names.
        QTest::newRow("empty") << "" << Ado::adVarWChar;
        QTest::newRow("unknown") << "Decimal" << Ado::adVarWChar;
        QTest::newRow("longchar") << "LongChar" << Ado::adLongVarWChar;
        QTest::newRow("memo") << "memo" << Ado::adLongVarWChar;
        QTest::newRow("float") << "float" << Ado::adDouble;
        QTest::newRow("date") << "DATE" << Ado::adDate;
        QTest::newRow("short") << "short" << Ado::adSmallInt;
    }
    void textNames()
    {
        QFETCH(QString, name);
        QFETCH(Ado::DataType, type);
        QCOMPARE(modWDODBTypeText::getTextColumnTypeFromName(name), int(type));
    }

    void textWords()
    {
        QCOMPARE(modWDODBTypeText::getTextColumnTypeName(Ado::adDBTimeStamp), QStringLiteral("Text"));
        // Types and names do not map one to one: adLongVarChar is written as Memo, but reading
        // memo gives adLongVarWChar.
        QCOMPARE(modWDODBTypeText::getTextColumnTypeName(Ado::adLongVarChar), QStringLiteral("Memo"));
        QCOMPARE(modWDODBTypeText::getTextFormatName(tffCustomDelimited, ";"), QStringLiteral("Delimited(;)"));
        QVERIFY(modWDODBTypeText::getTextFormatName(tffFixedLength + 1, ";").isEmpty());
        QCOMPARE(modWDODBTypeText::getFixedFormatName(tfxTrueFixedLength), QStringLiteral("TrueFixedLength"));
        // Out-of-range values are handled differently here: a text format gives empty text, a
        // fixed format falls back to RaggedEdge, and a character set falls back to OEM.
        QCOMPARE(modWDODBTypeText::getFixedFormatName(-1), QStringLiteral("RaggedEdge"));
        QCOMPARE(modWDODBTypeText::getCharacterSetName(tcsCodePage, "1252"), QStringLiteral("1252"));
        QCOMPARE(modWDODBTypeText::getCharacterSetName(tcsCodePage + 1, "1252"), QStringLiteral("OEM"));
        QCOMPARE(modWDODBTypeText::getFileFilter(),
                 QStringLiteral("Text File (*.txt,*.csv,*.tab)|*.txt;*.csv;*.tab|All files (*.*)|*.*"));
    }

    void currencySamples()
    {
        // The symbol is passed with spaces around it, yet format 0 gives $1. The helper trims the
        // symbol, and any space in a sample comes from the format.
        const char* positive[] = {"$1", "1$", "$ 1", "1 $"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(modWDODBTypeText::getCurrencyPosFormatSample(i, " $ "), QString::fromLatin1(positive[i]));
        // The position in this array is the format number, so the order must not change. Number
        // 14, for example, is the bracketed form with a space after the symbol.
        const char* negative[] = {"($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
                                  "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
        for (int i = 0; i < 16; ++i)
            QCOMPARE(modWDODBTypeText::getCurrencyNegFormatSample(i, "$"), QString::fromLatin1(negative[i]));
        QVERIFY(modWDODBTypeText::getCurrencyNegFormatSample(16, "$").isEmpty());

        QComboBox box;
        // With a blank symbol there are no samples to show, but the four entries remain. The
        // requested format 7 does not exist, so the first entry is selected.
        modWDODBTypeTextBoxes::fillBoxWithCurrencyPosFormats(&box, "  ", 7);
        QCOMPARE(box.count(), 4);
        QCOMPARE(box.currentIndex(), 0);
        QVERIFY(box.itemText(2).isEmpty());
        // The negative list has four entries when the symbol is blank and sixteen when there is
        // one, so its length depends on the symbol.
        modWDODBTypeTextBoxes::fillBoxWithCurrencyNegFormats(&box, " ", 3);
        QCOMPARE(box.count(), 4);
        modWDODBTypeTextBoxes::fillBoxWithCurrencyNegFormats(&box, "€", 14);
        QCOMPARE(box.count(), 16);
        QCOMPARE(box.currentText(), QStringLiteral("(€ 1)"));
        modWDODBTypeTextBoxes::fillBoxWithTextColumnTypes(&box);
        QCOMPARE(box.currentText(), QStringLiteral("Text"));
        QCOMPARE(box.itemText(9), QStringLiteral("Single"));
    }
};

QTEST_MAIN(tst_FileKinds)
#include "tst_filekinds.moc"
