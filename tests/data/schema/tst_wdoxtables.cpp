/*
 * Checks the table descriptor clsWDOXTable and its list clsWDOXTableList without opening a data
 * source. The tests cover unique names, selection by type or name, comparison, quoting and the
 * merging of query parameters. Descriptors come from makeTable; the list takes copies of them, and
 * later steps read or change the stored entries through the pointers it returns. Each method
 * builds its own lists, so nothing carries over between them.
 */
#include "data/query/clsWDOLiterals.h"
#include "data/query/clsWDOParameterList.h"
#include "data/schema/clsWDOXTableList.h"

#include <QtTest>

namespace {
clsWDOXTable::Ptr makeTable(const QString& name, int type = ttTable)
{
    auto t = std::make_shared<clsWDOXTable>();
    t->setTableName(name);
    t->setTableType(type);
    return t;
}
} // namespace

class tst_WDOXTables : public QObject
{
    Q_OBJECT
private slots:
    void uniqueNamesAndCopies()
    {
        clsWDOXTableList list;
        auto badges = makeTable(QStringLiteral("Badges"));
        QVERIFY(list.addTable(badges));
        // The same name in another case is refused even for another type, and the first entry
        // keeps its own type.
        QVERIFY(!list.addTable(makeTable(QStringLiteral("BADGES"), ttView)));
        QCOMPARE(list.getTable(QStringLiteral("badges"))->getTableType(), int(ttTable));
        // The change is made to the original only; the stored copy must still be an ordinary
        // table.
        badges->setTableType(ttProcedure);
        QCOMPARE(list.getTableAtIndex(1)->getTableType(), int(ttTable));
        QVERIFY(!list.getTableAtIndex(2));
        // Positions start at 1, so 0 is refused and does not remove the first entry.
        QVERIFY(!list.removeTableAtIndex(0));
        QVERIFY(list.removeTable(QStringLiteral("BADGES")));
        QVERIFY(!list.containsTables());
    }

    void firstTableAndTypes()
    {
        clsWDOXTableList list;
        list.addTable(makeTable(QStringLiteral("V"), ttView));
        list.addTable(makeTable(QStringLiteral("Q"), ttProcedure));
        // Views and procedures are passed over when looking for the first table, so the name stays
        // empty until T is added in third place.
        QVERIFY(list.getFirstTableName().isEmpty());
        list.addTable(makeTable(QStringLiteral("T"), ttTable));
        list.addTable(makeTable(QStringLiteral("U"), ttTable));
        QCOMPARE(list.getFirstTableName(), QStringLiteral("T"));
        QVERIFY(list.containsTableOfType(ttProcedure));
        QVERIFY(!list.containsTablesOfTableType(ttFunction));
        QCOMPARE(list.getWDOXTableListForTableType(ttTable)->getTableNames(), QStringList({"T", "U"}));
        // The result keeps the order of the list, V before U, and not that of the request. The
        // column list does the opposite in getColumnListForColumnNames.
        QCOMPARE(list.getWDOXTableListForTableNames({"u", "V"})->getTableNames(), QStringList({"V", "U"}));
        QCOMPARE(list.getWDOXTableListForTableType(ttOtherQuery)->getNumberOfTables(), 0);
    }

    void sameAsAndSql()
    {
        clsWDOXTableList a, b;
        a.addTable(makeTable(QStringLiteral("Badges")));
        a.addTable(makeTable(QStringLiteral("Visits"), ttView));
        b.addTable(makeTable(QStringLiteral("visits"), ttView));
        b.addTable(makeTable(QStringLiteral("BADGES")));
        QVERIFY(a.isSameAs(&b));
        // Order and case of names were ignored above, but the type counts: turning one stored view
        // into a table is enough to make the lists differ.
        b.getTable(QStringLiteral("visits"))->setTableType(ttTable);
        QVERIFY(!a.isSameAs(&b));
        QVERIFY(!a.isSameAs(nullptr));
        QCOMPARE(a.getSQLString(nullptr), QStringLiteral("Badges, Visits"));
        QVERIFY(clsWDOXTableList().getSQLString(nullptr).isEmpty());
    }

    void quotedNames()
    {
        clsWDOLiterals literals;
        literals.setIdentifierPrefix(QStringLiteral("\""));
        literals.setIdentifierSuffix(QStringLiteral("\""));
        clsWDOXTableList list;
        list.addTable(makeTable(QStringLiteral("Badges")));
        list.addTable(makeTable(QStringLiteral("odd.\"name"), 1));
        // A table name holding a dot is one identifier; embedded quotes are doubled.
        QCOMPARE(list.getSQLString(&literals), QStringLiteral("\"Badges\", \"odd.\"\"name\""));
    }

    void parametersMergedFirstWins()
    {
        // The parameter and its list end with the lambda while the query lives on, so the query
        // needs its own copy of both for the later checks to read.
        auto makeQuery = [](const QString& name, const QVariant& value) {
            auto query = makeTable(name, 3);
            AdoParameter p;
            p.name = QStringLiteral("StartDate");
            p.value = value;
            clsWDOParameterList params;
            params.addParameter(&p);
            query->setParametersList(&params);
            return query;
        };
        clsWDOXTableList list;
        list.addTable(makeQuery(QStringLiteral("Q1"), 1));
        list.addTable(makeQuery(QStringLiteral("Q2"), 2));
        auto merged = list.getParameterList();
        // Both queries have a StartDate, with 1 and 2. They merge into one parameter, and Q1 comes
        // first in the list, so the value is 1.
        QCOMPARE(merged->getNumberOfParameters(), 1);
        QCOMPARE(merged->getParameter(QStringLiteral("startdate"))->getValue().toInt(), 1);
        // Copies keep their own parameter lists.
        QCOMPARE(list.getTable("Q1")->getParameterList()->getNumberOfParameters(), 1);
        // Passing null clears the parameters and leaves an empty list, not a null pointer. It also
        // makes this list differ from the one built below with the same two queries.
        list.getTable("Q1")->setParametersList(nullptr);
        QCOMPARE(list.getTable("Q1")->getParameterList()->getNumberOfParameters(), 0);
        clsWDOXTableList other;
        other.addTable(makeQuery(QStringLiteral("Q1"), 1));
        other.addTable(makeQuery(QStringLiteral("Q2"), 2));
        QVERIFY(!list.isSameAs(&other));
    }

    void columnsNeedSchemaAndTables()
    {
        clsWDOXTableList empty;
        bool flag = false;
        // Without a schema the result is null, and the flag passed by reference stays false.
        QVERIFY(!empty.getWDOXColumnList(nullptr, flag));
        QVERIFY(!flag);
        QVERIFY(!makeTable(QStringLiteral("T"))->getWDOXColumnList(nullptr, false));
    }
};

QTEST_GUILESS_MAIN(tst_WDOXTables)
#include "tst_wdoxtables.moc"
