/*
 * Checks the lookups that lead from a kind of data source to its column categories, from a
 * category to ADO type names, and from those to numbers, SQL column types and descriptions. A
 * _data slot supplies rows to the slot of the same name, which runs once per row; the other slots
 * compare fixed values. Lists are compared whole, so the order of their items matters as well as
 * their content. The class has no fields, so no slot depends on another.
 */
#include "data/kinds/modWDODBTypes.h"
#include "data/query/modWDO.h"
#include "data/schema/modWDODataTypeFormatting.h"
#include "data/schema/ui/modWDODataTypeFormattingBoxes.h"
#include "platform/recordset/AdoTypes.h"

#include <QComboBox>
#include <QtTest>

using namespace modWDODataTypeFormatting;

class tst_DataTypeFormatting : public QObject
{
    Q_OBJECT
private slots:
    void categoriesPerKind_data()
    {
        QTest::addColumn<DataSourceKind>("kind");
        QTest::addColumn<QStringList>("categories");
        const QStringList all = getAllCategories();
        QTest::newRow("sample") << dskSampleDatabase << all;
        QTest::newRow("company") << dskCompanyDatabase << all;
        QTest::newRow("foxpro") << dskFoxPro << all;
        QTest::newRow("odbc") << dskODBCDSN << all;
        QTest::newRow("excel") << dskExcel
                               << QStringList({"Text", "Number", "Boolean", "Date/Time", "Image Path", "Barcode"});
        // The dBASE and text rows expect the full list less a few entries. Removing from a copy
        // keeps the order of the rest, which getCategoriesForDBType must match.
        QStringList dbase = all;
        dbase.removeAll("AutoNumber");
        QTest::newRow("dbase") << dskDbase << dbase;
        QStringList text = all;
        text.removeAll("Image Data");
        text.removeAll("Binary Data");
        QTest::newRow("text") << dskText << text;
        QTest::newRow("paradox") << dskParadox << QStringList();
        QTest::newRow("unknown") << DataSourceKind(11) << QStringList();
    }
    void categoriesPerKind()
    {
        QFETCH(DataSourceKind, kind);
        QFETCH(QStringList, categories);
        QCOMPARE(getCategoriesForDBType(kind), categories);
    }

    void typeLists_data()
    {
        QTest::addColumn<DataSourceKind>("kind");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("sample text") << dskSampleDatabase << "Text" << QStringList({"VarWChar", "LongVarWChar"});
        QTest::newRow("sample number") << dskSampleDatabase << "Number"
                                       << QStringList({"Integer", "Currency", "SmallInt", "Single", "Double",
                                                       "Numeric", "UnsignedTinyInt"});
        QTest::newRow("excel barcode") << dskExcel << "Barcode" << QStringList({"VarChar", "Currency", "Double"});
        QTest::newRow("foxpro date") << dskFoxPro << "Date/Time" << QStringList({"DBDate", "DBTimeStamp"});
        QTest::newRow("dbase image data") << dskDbase << "Image Data" << QStringList({"LongVarBinary"});
        QTest::newRow("odbc binary") << dskDataLinkFile << "Binary Data" << QStringList({"LongVarBinary", "VarBinary", "Binary"});
        // Category names are matched by exact case. A miss gives a list with one placeholder
        // entry, so testing the result for emptiness will not detect it.
        QTest::newRow("lower-case text") << dskSampleDatabase << "text" << QStringList({"Unknown Format"});
    }
    void typeLists()
    {
        QFETCH(DataSourceKind, kind);
        QFETCH(QString, category);
        QFETCH(QStringList, types);
        QCOMPARE(getDataTypesForCategory(kind, category), types);
    }

    void namesNumbersAndSqlTypes()
    {
        // Zero answers both for the name Empty and for an unknown name, so the two lookups are not
        // inverses: 1 becomes Unknown Format, and that name becomes 0.
        QCOMPARE(getAdoTypeFromName("Unknown Format"), 0);
        QCOMPARE(getAdoTypeFromName("Empty"), 0);
        QCOMPARE(getAdoTypeFromName("VarWChar"), int(Ado::adVarWChar));
        QCOMPARE(getAdoTypeName(0), QStringLiteral("Empty"));
        QCOMPARE(getAdoTypeName(1), QStringLiteral("Unknown Format"));
        QCOMPARE(getAdoTypeName(137), QStringLiteral("Unknown Format"));
        // A type with no SQL counterpart yields empty text, which a caller has to check before
        // building a column definition.
        QVERIFY(getSQLColumnType(Ado::adGUID).isEmpty());
        QCOMPARE(getSQLColumnType(Ado::adVarWChar), QStringLiteral("nvarchar(255)"));
        // Long text keeps its length; currency and numerics stay exact decimals.
        QCOMPARE(getSQLColumnType(Ado::adLongVarWChar), QStringLiteral("text"));
        QVERIFY(getSQLColumnType(Ado::adCurrency).startsWith("decimal("));
        QVERIFY(getSQLColumnType(Ado::adNumeric).startsWith("decimal("));
        QCOMPARE(getSQLColumnType(Ado::adDouble), QStringLiteral("float"));
        QVERIFY(isAutoNumberCategory("AutoNumber"));
        QVERIFY(!isImagePathCategory("image path"));
    }

    void descriptions()
    {
        QCOMPARE(getDataTypeDescription("Variant"), QStringLiteral("Variant is not supported."));
        QCOMPARE(getCategoryDescription("text"), QStringLiteral("text is not supported."));
        QCOMPARE(getCategoryDescription("AutoNumber"), QStringLiteral("An auto incremented numerical value."));
        // Only the opening words are fixed, because a sample date follows them; the ST marker must
        // be gone from the finished sentence.
        QVERIFY(getDataTypeDescription("Date").startsWith("A date value such as "));
        QVERIFY(!getDataTypeDescription("Date").contains("<ST>"));
    }

    void fillBoxes()
    {
        QComboBox box;
        // The leftover item proves that a fill empties the box first, even when, as for Paradox,
        // there is nothing to put in.
        box.addItem("stale");
        modWDODataTypeFormattingBoxes::fillBoxWithCategories(&box, dskParadox);
        QCOMPARE(box.count(), 0);
        modWDODataTypeFormattingBoxes::fillBoxWithDataTypesForCategory(&box, "Date/Time", dskFoxPro);
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.currentText(), QStringLiteral("DBDate"));
    }

    void categoryMembership_data()
    {
        QTest::addColumn<Ado::DataType>("type");
        QTest::addColumn<QList<int>>("categories");
        QTest::newRow("boolean") << Ado::adBoolean << QList<int>({ccatFilter, ccatText, ccatPicture});
        QTest::newRow("binary") << Ado::adLongVarBinary << QList<int>({ccatBinary, ccatFilter, ccatPicture});
        QTest::newRow("double") << Ado::adDouble
                                << QList<int>({ccatAscii, ccatFilter, ccatFind, ccatSort, ccatText, ccatPicture});
        QTest::newRow("unsupported") << Ado::DataType(-1) << QList<int>();
    }
    void categoryMembership()
    {
        QFETCH(Ado::DataType, type);
        QFETCH(QList<int>, categories);
        // The loop runs one step beyond each end of ccatAscii to ccatPicture, so a category
        // outside that range must answer false or it would land in this list. Hits are gathered in
        // rising order, and the expected lists have to be written the same way.
        QList<int> got;
        // Record matching is judged apart from these.
        for (int c = ccatAscii - 1; c <= ccatPicture + 1; ++c)
            if (c != ccatMatch && doesColumnTypeMatchCategory(type, 8, c))
                got << c;
        QCOMPARE(got, categories);
        // Among the four rows only adDouble may take part in matching; the boolean, long binary
        // and unsupported types must be refused.
        QCOMPARE(doesColumnTypeMatchCategory(type, 8, ccatMatch), type == Ado::adDouble);
    }
};

QTEST_MAIN(tst_DataTypeFormatting)
#include "tst_datatypeformatting.moc"
