#include "app/clsQuendelClientDB.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "platform/TaggedTextSerializer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString fixture(const QString& name)
{
    QFile file(QStringLiteral(RALLYON_TEST_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::shared_ptr<clsWDOColumnAttributes> makeAttributes(const QString& name, int type = 202)
{
    auto a = std::make_shared<clsWDOColumnAttributes>();
    a->setColumnInfo(name, type, false);
    return a;
}

clsWDOXColumnList::Ptr makeColumns(const QList<QPair<QString, int>>& columns)
{
    auto list = std::make_shared<clsWDOXColumnList>();
    for (const auto& [name, type] : columns) {
        clsWDOXColumn c;
        c.setColumnName(name);
        c.setColumnType(type);
        list->addColumn(&c);
    }
    return list;
}

QStringList names(const clsWDOColumnAttributesList& list)
{
    QStringList out;
    for (int i = 1; i <= list.getNumberOfItems(); ++i)
        out << list.getColumnAttriubtesAtIndex(i)->getColumnName();
    return out;
}
} // namespace

class tst_ColumnAttributes : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void entryTypeFitsColumn_data()
    {
        QTest::addColumn<int>("adoType");
        QTest::addColumn<int>("entryType");
        QTest::addColumn<int>("expected");
        QTest::newRow("date from text") << 7 << 0 << 2;
        QTest::newRow("date keeps list") << 7 << 5 << 5;
        QTest::newRow("text loses binary image") << 202 << 4 << 0;
        QTest::newRow("text keeps numeric") << 202 << 1 << 1;
        QTest::newRow("text keeps image path") << 202 << 3 << 3;
        QTest::newRow("binary always image") << 205 << 5 << 4;
        QTest::newRow("boolean") << 11 << 0 << 6;
        QTest::newRow("number loses none") << 3 << -1 << 1;
        QTest::newRow("variant") << 12 << 3 << 0;
    }
    void entryTypeFitsColumn()
    {
        QFETCH(int, adoType);
        QFETCH(int, entryType);
        QFETCH(int, expected);
        clsWDOColumnAttributes a;
        a.getColumnFormatting()->setDataEntryType(entryType);
        a.setColumnInfo(QStringLiteral("C"), adoType, false);
        QCOMPARE(a.getDataEntryType(), expected);
    }

    void settersAndCaptions()
    {
        clsWDOColumnAttributes a;
        QVERIFY(a.isCaptionBackColorEnabled());
        QCOMPARE(a.getCaptionBackColor(), int(0x8000000F));
        a.resetColumnAttributes(4);
        QVERIFY(!a.isCaptionBackColorEnabled());
        QCOMPARE(a.getTabIndex(), 4);
        for (auto [given, stored] : {std::pair{299, 300}, {0, 300}, {-2, 300}, {-1, -1}, {300, 300}, {1440, 1440}}) {
            a.setFlexGridColumnWidth(given);
            QCOMPARE(a.getFlexGridColumnWidth(), stored);
        }
        a.setColumnInfo(QStringLiteral("Photo"), 205, false);
        a.setCaptionPlacement(0);
        QCOMPARE(a.getCaptionPlacement(), 2);
        QVERIFY(a.writeObject().contains(QStringLiteral("<CaptionPlacement>2</CaptionPlacement>")));
        a.setColumnInfo(QStringLiteral("Name"), 202, false);
        QCOMPARE(a.getCaptionPlacement(), 0);
        a.setCaption(QStringLiteral("   "));
        QCOMPARE(a.getDisplayCaption(), QStringLiteral("Name"));
        a.setColumnAppearance(0, QStringLiteral("Full name"));
        a.setColumnAppearance(8, false);
        a.setColumnAppearance(99, 5);
        QCOMPARE(a.getDisplayCaption(), QStringLiteral("Full name"));
        QVERIFY(!a.getIsVisible());
    }

    void roundTripAndComparison()
    {
        clsWDOColumnAttributes a;
        a.setColumnInfo(QStringLiteral("Visits.Amount"), 6, false);
        a.setCaption(QStringLiteral("Amount <EUR> & \"tax\""));
        a.setCaptionBackColor(-1);
        a.setDataEntryType(1);
        a.getColumnFormatting()->getNumericFormatting()->setNumDecimalPlaces(2);
        a.setColumnDimensions(10, 20, 300, 40);
        a.setDefaultValue(QStringLiteral("5"));
        a.setDefaultValueUpdateFormula(18);
        a.setFlexGridColumnWidth(900);
        a.setEnableAutonumberProcessing(false);
        a.setTabIndex(3);
        clsWDOColumnAttributes b;
        b.readObject(a.writeObject());
        QVERIFY(b.isSameAs(&a));
        QCOMPARE(b.getTabIndex(), 3);
        QCOMPARE(b.getFormattedData(1234.5), QStringLiteral("1234.50"));
        b.setTabIndex(9);
        QVERIFY(b.isSameAs(&a));
        b.getColumnBounds()->setBounds(10, 20, 300, 41);
        QVERIFY(!b.isSameAs(&a));
        clsWDOColumnAttributes c;
        c.assignObject(&a);
        QVERIFY(c.isSameAs(&a));
        QVERIFY(!c.isSameAs(nullptr));
        c.readObject(QString());
        QVERIFY(c.isSameAs(&a));
    }

    void olderTexts()
    {
        clsWDOColumnAttributes a;
        a.readObject(fixture(QStringLiteral("column_attributes_legacy.txt")));
        QCOMPARE(a.getColumnName(), QStringLiteral("BirthDate"));
        QCOMPARE(a.getColumnType(), 7);
        QCOMPARE(a.getDefaultValueUpdateFormula(), 19);
        QCOMPARE(a.getDefaultValue(), QStringLiteral("3"));
        QCOMPARE(a.getFlexGridColumnWidth(), 300);
        // Formatting items stood directly in the block; the date column turns text into date.
        QCOMPARE(a.getDataEntryType(), 2);
        QCOMPARE(a.getColumnFormatting()->getDateTimeFormatting()->getDateFormat(), 4);

        clsWDOColumnAttributes kept;
        kept.setColumnInfo(QStringLiteral("Old"), 3, true);
        kept.readObject(QStringLiteral("<ColumnName>New</ColumnName><DefaultValue>3</DefaultValue>"
                                       "<DefaultValueUpdateFormula>12</DefaultValueUpdateFormula>"));
        QCOMPARE(kept.getColumnName(), QStringLiteral("Old"));
        QVERIFY(kept.getIsAutoNumber());
        QCOMPARE(kept.getDefaultValueUpdateFormula(), 12);
    }

    void dropDownDefaults()
    {
        clsWDOColumnAttributes a;
        a.setColumnInfo(QStringLiteral("City"), 202, false);
        a.setDataEntryType(5);
        QString text = a.writeObject();
        a.readObject(text);
        QCOMPARE(a.getDefaultValueUpdateFormula(), 0);
        QVERIFY(a.getUpdatedDefaultValue().isEmpty());
        a.setDefaultValue(QStringLiteral("Paris"));
        a.readObject(a.writeObject());
        QCOMPARE(a.getDefaultValueUpdateFormula(), 14);
        QCOMPARE(a.getUpdatedDefaultValue(), QStringLiteral("Paris"));
        clsWDOColumnAttributes d;
        d.setColumnInfo(QStringLiteral("Due"), 7, false);
        d.setDataEntryType(5);
        d.setDefaultValue(QStringLiteral("1/2/2024"));
        d.verifyDefaultValueFormula();
        QCOMPARE(d.getDefaultValueUpdateFormula(), 10);
        clsWDOColumnAttributes n;
        n.setColumnInfo(QStringLiteral("Count"), 3, false);
        n.setDefaultValue(QStringLiteral("5"));
        n.setDefaultValueUpdateFormula(18);
        QCOMPARE(n.getUpdatedDefaultValue(), QStringLiteral("-5"));
    }

    void listLookupAndInsertion()
    {
        clsWDOColumnAttributesList list;
        QVERIFY(!list.getFirstColumnAttributes() && !list.pop() && !list.swapColumnPositions("a", "b"));
        QVERIFY(list.OrderAttributesList(1, {}));
        auto name = makeAttributes(QStringLiteral("Name"));
        QVERIFY(list.add(name.get()));
        QVERIFY(!list.add(makeAttributes(QStringLiteral("NAME")).get()));
        QVERIFY(!list.add(makeAttributes(QStringLiteral("[Visitors].[Name]")).get()));
        QVERIFY(!list.add(nullptr));
        QVERIFY(list.getColumnAttributes(QStringLiteral("Visitors.[Name]")));
        QCOMPARE(list.getColumnAttributePosition(QStringLiteral("Visitors.Name")), 0);
        name->setCaption(QStringLiteral("changed later"));
        QCOMPARE(list.getCaptionForColumn(QStringLiteral("name")), QStringLiteral("name"));
        list.getColumnAttributes("Name")->setCaption(QStringLiteral("Full name"));
        QCOMPARE(list.getCaptionForColumn(QStringLiteral("name")), QStringLiteral("Full name"));
        QCOMPARE(list.getCaptionForColumn(QStringLiteral("Other")), QStringLiteral("Other"));
    }

    void listSynchronize()
    {
        clsWDOColumnAttributesList list;
        for (auto [n, t] : {std::pair{"ID", 3}, {"Name", 202}, {"Born", 7}, {"Gone", 202}})
            list.add(makeAttributes(QString::fromLatin1(n), t).get());
        list.getColumnAttributes("Name")->setCaption(QStringLiteral("Full name"));
        QVERIFY(!list.synchronize(makeColumns({}).get()));
        QCOMPARE(list.getNumberOfItems(), 4);
        // Born changed type, Gone vanished, Extra is new.
        QVERIFY(list.synchronize(makeColumns({{"extra", 203}, {"born", 135}, {"name", 202}, {"id", 3}}).get()));
        QCOMPARE(names(list), QStringList({"ID", "Name", "extra", "born"}));
        QCOMPARE(list.getColumnAttributes("Name")->getCaption(), QStringLiteral("Full name"));
        QCOMPARE(list.getColumnAttributes("born")->getDataEntryType(), 2);
    }

    void listOrdering_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("left to right") << 2 << QStringList({"A", "B", "C", "D"});
        QTest::newRow("top to bottom") << 3 << QStringList({"A", "C", "B", "D"});
        QTest::newRow("tab order") << 4 << QStringList({"B", "D", "A", "C"});
        QTest::newRow("unknown style") << 5 << QStringList({"D", "C", "B", "A"});
    }
    void listOrdering()
    {
        QFETCH(int, style);
        QFETCH(QStringList, expected);
        clsWDOColumnAttributesList list;
        const struct { const char* name; int x, y, tab; } fields[] = {
            {"D", 100, 90, 3}, {"C", 10, 90, INT_MAX}, {"B", 100, 10, 1}, {"A", 10, 10, 3}};
        for (const auto& f : fields) {
            auto a = makeAttributes(QString::fromLatin1(f.name));
            a->setColumnDimensions(f.x, f.y, 50, 20);
            a->setTabIndex(f.tab);
            list.add(a.get());
        }
        QCOMPARE(list.OrderAttributesList(style), style != 5);
        QCOMPARE(names(list), expected);
    }

    void listByNamesAndSwap()
    {
        clsWDOColumnAttributesList list;
        for (const char* n : {"a", "b", "c", "d", "e", "f", "g"})
            list.add(makeAttributes(QString::fromLatin1(n)).get());
        QVERIFY(list.swapColumnPositions("b", "E"));
        QCOMPARE(names(list).join(""), QStringLiteral("aecdbfg"));
        QVERIFY(!list.swapColumnPositions("b", "zz"));
        QCOMPARE(names(list).join(""), QStringLiteral("aecdbfg"));
        QVERIFY(!list.OrderAttributesList(1, {"g", "f", "e", "d", "c", "b"}));
        QVERIFY(!list.OrderAttributesList(1, {"g", "f", "e", "d", "c", "b", "x"}));
        QVERIFY(list.OrderAttributesList(1, {"g", "f", "e", "d", "c", "b", "a"}));
        QCOMPARE(names(list).join(""), QStringLiteral("gfedcba"));
    }

    void visibleColumnsAndCaptions()
    {
        clsWDOColumnAttributesList list;
        list.add(makeAttributes("First").get());
        list.add(makeAttributes("Second").get());
        list.add(makeAttributes("Third").get());
        list.getColumnAttributes("First")->setCaption("1st");
        list.getColumnAttributes("Third")->setIsVisible(false);
        auto columns = makeColumns({{"First", 202}, {"Second", 202}, {"Third", 202}, {"Loose", 202}});
        QCOMPARE(list.getDelimitedCaptions(",", "", columns.get()), QStringLiteral("1st,Second"));
        QCOMPARE(list.getDelimitedCaptions("\t", "\"", columns.get()), QStringLiteral("\"1st\"\t\"Second\""));
        QCOMPARE(list.getVisibleColumnList(columns)->getColumnNames(), QStringList({"First", "Second", "Loose"}));
        QCOMPARE(list.getVisibleColumnNameArray(), QStringList({"First", "Second"}));
        list.repositionColumn(3, 1);
        QCOMPARE(list.getOrderedColumnList(columns)->getColumnNames(),
                 QStringList({"Third", "First", "Second", "Loose"}));
    }

    void listRoundTrip()
    {
        clsWDOColumnAttributesList list;
        list.add(makeAttributes("Name").get());
        list.add(makeAttributes("Photo", 205).get());
        clsWDOColumnAttributesList copy;
        copy.readObject(list.writeObject());
        QVERIFY(copy.isSameAs(&list));
        copy.lowerPosition(1);
        QVERIFY(!copy.isSameAs(&list));
        copy.readObject(QString());
        QCOMPARE(copy.getNumberOfItems(), 2);
        copy.readObject(QStringLiteral("<Other>\r\n</Other>"));
        QCOMPARE(copy.getNumberOfItems(), 0);
        // A count that does not match the items reads as an empty list.
        copy.readObject(list.writeObject().replace("<NumberOfItems>2<", "<NumberOfItems>3<"));
        QCOMPARE(copy.getNumberOfItems(), 0);
    }

    void workstationCopy()
    {
        QCOMPARE(clsWDOColumnAttributesList::getWorkstationKey(12, QStringLiteral("Lookup")),
                 QStringLiteral("CardSource_12_Lookup_ColumnAttributesList"));
        QCOMPARE(clsWDOColumnAttributesList::getWorkstationKey(-3, QStringLiteral("  ")),
                 QStringLiteral("CardSource_-3_ColumnAttributesList"));

        QTemporaryDir dir;
        clsQuendelClientDB db;
        QVERIFY(db.loadDB(dir.filePath(QStringLiteral("client.db"))));
        auto columns = makeColumns({{"ID", 3}, {"Name", 202}, {"Photo", 205}});

        clsWDOColumnAttributesList list;
        list.synchronize(columns.get());
        list.synchronizeWorkstationAttributes(&db, 7, columns.get(), QString());
        QCOMPARE(names(list), QStringList({"ID", "Name", "Photo"}));

        clsWDOColumnAttributesList saved;
        saved.assignObject(&list);
        saved.getColumnAttributes("Name")->setFlexGridColumnWidth(2000);
        saved.getColumnAttributes("Name")->setCaption(QStringLiteral("not taken over"));
        saved.getColumnAttributes("Photo")->getColumnFormatting()->getBinaryFormatting()->getImageAttributes()->setAngle(90);
        saved.repositionColumn(3, 1);
        saved.saveAttributesToWorkstation(&db, 7, QString());

        list.getColumnAttributes("ID")->setFlexGridColumnWidth(500);
        list.synchronizeWorkstationAttributes(&db, 7, columns.get(), QString());
        QCOMPARE(names(list), QStringList({"Photo", "ID", "Name"}));
        QCOMPARE(list.getColumnAttributes("Name")->getFlexGridColumnWidth(), 2000);
        QVERIFY(list.getColumnAttributes("Name")->getCaption().isEmpty());
        QCOMPARE(list.getColumnAttributes("ID")->getFlexGridColumnWidth(), -1);
        QCOMPARE(list.getColumnAttributes("Photo")
                     ->getColumnFormatting()->getBinaryFormatting()->getImageAttributes()->getAngle(), 90);

        // The order is taken only when the list holds exactly the given columns.
        auto more = makeColumns({{"ID", 3}, {"Name", 202}, {"Photo", 205}, {"Extra", 202}});
        clsWDOColumnAttributesList other;
        other.synchronize(columns.get());
        other.synchronizeWorkstationAttributes(&db, 7, more.get(), QString());
        QCOMPARE(names(other), QStringList({"ID", "Name", "Photo"}));
        // Without a running application nothing happens.
        other.saveAttributesToWorkstation(7);
    }
};

QTEST_MAIN(tst_ColumnAttributes)
#include "tst_columnattributes.moc"
