#include "data/schema/modWDODataTypeFormatting.h"
#include "data/schema/ui/modWDODataTypeFormattingBoxes.h"

#include <QComboBox>
#include <QtTest>

using namespace modWDODataTypeFormatting;

class tst_DataTypeFormatting : public QObject
{
    Q_OBJECT
private slots:
    void categoriesPerKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("categories");
        const QStringList all = getAllCategories();
        QTest::newRow("sample") << 0 << all;
        QTest::newRow("company") << -1 << all;
        QTest::newRow("foxpro") << 5 << all;
        QTest::newRow("odbc") << 8 << all;
        QTest::newRow("excel") << 2
                               << QStringList({"Text", "Number", "Boolean", "Date/Time", "Image Path", "Barcode"});
        QStringList dbase = all;
        dbase.removeAll("AutoNumber");
        QTest::newRow("dbase") << 4 << dbase;
        QStringList text = all;
        text.removeAll("Image Data");
        text.removeAll("Binary Data");
        QTest::newRow("text") << 3 << text;
        QTest::newRow("paradox") << 6 << QStringList();
        QTest::newRow("unknown") << 11 << QStringList();
    }
    void categoriesPerKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, categories);
        QCOMPARE(getCategoriesForDBType(kind), categories);
    }

    void typeLists_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("sample text") << 0 << "Text" << QStringList({"VarWChar", "LongVarWChar"});
        QTest::newRow("sample number") << 0 << "Number"
                                       << QStringList({"Integer", "Currency", "SmallInt", "Single", "Double",
                                                       "Numeric", "UnsignedTinyInt"});
        QTest::newRow("excel barcode") << 2 << "Barcode" << QStringList({"VarChar", "Currency", "Double"});
        QTest::newRow("foxpro date") << 5 << "Date/Time" << QStringList({"DBDate", "DBTimeStamp"});
        QTest::newRow("dbase image data") << 4 << "Image Data" << QStringList({"LongVarBinary"});
        QTest::newRow("odbc binary") << 9 << "Binary Data" << QStringList({"LongVarBinary", "VarBinary", "Binary"});
        QTest::newRow("lower-case text") << 0 << "text" << QStringList({"Unknown Format"});
    }
    void typeLists()
    {
        QFETCH(int, kind);
        QFETCH(QString, category);
        QFETCH(QStringList, types);
        QCOMPARE(getDataTypesForCategory(kind, category), types);
    }

    void namesNumbersAndSqlTypes()
    {
        QCOMPARE(getAdoTypeFromName("Unknown Format"), 0);
        QCOMPARE(getAdoTypeFromName("Empty"), 0);
        QCOMPARE(getAdoTypeFromName("VarWChar"), 202);
        QCOMPARE(getAdoTypeName(0), QStringLiteral("Empty"));
        QCOMPARE(getAdoTypeName(1), QStringLiteral("Unknown Format"));
        QCOMPARE(getAdoTypeName(137), QStringLiteral("Unknown Format"));
        QVERIFY(getSQLColumnType(72).isEmpty());
        QCOMPARE(getSQLColumnType(202), QStringLiteral("nvarchar(255)"));
        // Long text keeps its length; currency and numerics stay exact decimals.
        QCOMPARE(getSQLColumnType(203), QStringLiteral("text"));
        QVERIFY(getSQLColumnType(6).startsWith("decimal("));
        QVERIFY(getSQLColumnType(131).startsWith("decimal("));
        QCOMPARE(getSQLColumnType(5), QStringLiteral("float"));
        QVERIFY(isAutoNumberCategory("AutoNumber"));
        QVERIFY(!isImagePathCategory("image path"));
    }

    void descriptions()
    {
        QCOMPARE(getDataTypeDescription("Variant"), QStringLiteral("Variant is not supported."));
        QCOMPARE(getCategoryDescription("text"), QStringLiteral("text is not supported."));
        QCOMPARE(getCategoryDescription("AutoNumber"), QStringLiteral("An auto incremented numerical value."));
        QVERIFY(getDataTypeDescription("Date").startsWith("A date value such as "));
        QVERIFY(!getDataTypeDescription("Date").contains("<ST>"));
    }

    void fillBoxes()
    {
        QComboBox box;
        box.addItem("stale");
        modWDODataTypeFormattingBoxes::fillBoxWithCategories(&box, 6);
        QCOMPARE(box.count(), 0);
        modWDODataTypeFormattingBoxes::fillBoxWithDataTypesForCategory(&box, "Date/Time", 5);
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.currentText(), QStringLiteral("DBDate"));
    }

    void categoryMembership_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("categories");
        QTest::newRow("boolean") << 11 << QList<int>({3, 7, 8});
        QTest::newRow("binary") << 205 << QList<int>({1, 3, 8});
        QTest::newRow("double") << 5 << QList<int>({0, 3, 4, 6, 7, 8});
        QTest::newRow("unsupported") << -1 << QList<int>();
    }
    void categoryMembership()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, categories);
        QList<int> got;
        // Category 5 (record matching) is judged apart from these.
        for (int c = -1; c <= 9; ++c)
            if (c != 5 && doesColumnTypeMatchCategory(type, 8, c))
                got << c;
        QCOMPARE(got, categories);
        QCOMPARE(doesColumnTypeMatchCategory(type, 8, 5), type == 5);
    }
};

QTEST_MAIN(tst_DataTypeFormatting)
#include "tst_datatypeformatting.moc"
