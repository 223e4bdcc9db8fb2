// The recordset engine on SQLite and PostgreSQL (one table of cases for both) and on ODBC.
#include "common/TestDatabase.h"
#include "platform/recordset/AdoCatalog.h"
#include "platform/recordset/AdoCommand.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoRecordset.h"
#include "platform/recordset/AdoSqlText.h"

#include <QFile>
#include <QtTest>

#include <map>

using namespace Ado;

// The tests that run on several engines get a data row per engine and take their connection from
// connect(). They share the databases in m_dbs, so each works on tables of its own name. The other
// tests need no shared database: they fill recordsets in memory, call text functions directly, or
// build a SQLite file that lasts as long as the test.
class tst_RecordsetEngine : public QObject
{
    Q_OBJECT

private:
    // One database per engine name, made when the first row asks for it and kept until
    // cleanupTestCase(). A slot whose creation failed is left null, so the next row of that engine
    // tries again.
    std::map<QString, std::unique_ptr<TestDatabase>> m_dbs;

    // The connection of the row's engine, or a skip.
    AdoConnectionPtr connect()
    {
        // QFETCH reads the data row of the test now running, so this helper only works in tests
        // whose data has an "engine" column.
        QFETCH(QString, engine);
        // The lookup inserts a null pointer for an engine not seen before, and the reference lets
        // the code below fill that same slot.
        auto& db = m_dbs[engine];
        if (!db) {
            db = std::make_unique<TestDatabase>(engine);
            QString reason;
            if (!db->create(&reason)) {
                db.reset();
                return nullptr;
            }
        }
        // Each call opens a new connection on the shared database;
        // keptStatementFollowsItsColumns() relies on this to get a second one. A failed open gives
        // null as well, which callers treat as a skip.
        return db->open();
    }

    // The definition of an autonumber column called ID, ready to be put into a CREATE TABLE. The
    // type words come from the dialect, because the engines spell a generated key differently.
    static QString identity(const AdoConnectionPtr& c)
    {
        return c->dialect().quoteIdentifier(QStringLiteral("ID")) + QLatin1Char(' ') + c->dialect().identityColumnDefinition();
    }

    // A table of people: O'Brien, Schmitt, Smith, with dates and a picture column.
    static void makePeople(const AdoConnectionPtr& c, const QString& table)
    {
        const AdoDialect& d = c->dialect();
        c->execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(d.quoteIdentifier(table)));
        // The columns stand in the order ID, Name, Born, Active, Photo, and tests count on it:
        // Born has index 2 and an open over all columns has 5 fields. The strings are handed to
        // one arg() call, which replaces the markers in a single pass, so a percent sign inside a
        // name could not be taken for a marker.
        QVERIFY2(c->execute(QStringLiteral("CREATE TABLE %1 (%2, %3 VARCHAR(50), %4 %5, %6 %7, %8 %9)")
                                .arg(d.quoteIdentifier(table), identity(c), d.quoteIdentifier(QStringLiteral("Name")),
                                     d.quoteIdentifier(QStringLiteral("Born")), d.columnTypeName(adDate, 0),
                                     d.quoteIdentifier(QStringLiteral("Active")), d.columnTypeName(adBoolean, 0),
                                     d.quoteIdentifier(QStringLiteral("Photo")), d.columnTypeName(adLongVarBinary, 0))),
                 qPrintable(c->errorDescription()));
        // The values are picked for the searches. O'Brien carries a quote, Schmitt and Smith both
        // contain "mit", only Schmitt is inactive, and only Smith has a time of day. Photo is left
        // out of the INSERT below and so stays null in all three rows.
        const QList<QVariantList> rows = {
            {QStringLiteral("O'Brien"), QDateTime(QDate(1975, 3, 2), QTime(0, 0)), true},
            {QStringLiteral("Schmitt"), QDateTime(QDate(1980, 5, 1), QTime(0, 0)), false},
            {QStringLiteral("Smith"), QDateTime(QDate(1990, 12, 24), QTime(8, 30)), true},
        };
        // One INSERT per row, in list order, so the generated IDs rise with the list and ORDER BY
        // "ID" gives O'Brien, Schmitt, Smith.
        for (const QVariantList& r : rows)
            QVERIFY2(c->execute(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
                                    .arg(d.quoteIdentifier(table), d.quoteIdentifier(QStringLiteral("Name")),
                                         d.quoteIdentifier(QStringLiteral("Born")), d.quoteIdentifier(QStringLiteral("Active"))),
                                r),
                     qPrintable(c->errorDescription()));
    }

    // Counts with a SELECT of its own, so the result is what the database holds and not what the
    // caller's recordset has in memory. It runs on the caller's connection and therefore sees
    // changes not yet committed. The where text is appended as it is and must begin with a blank,
    // as in " WHERE ...". A failed open gives -1, which matches no expected count.
    static int countRows(const AdoConnectionPtr& c, const QString& table, const QString& where = QString(),
                         const QVariantList& values = {})
    {
        AdoRecordset rs;
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(c->dialect().quoteIdentifier(table), where);
        if (!rs.open(sql, c, adOpenStatic, adLockReadOnly, adCmdText, values))
            return -1;
        return rs.value(0).toInt();
    }

private slots:
    // Qt Test takes a slot ending in _data as the data of the test with the same stem, not as a
    // test. The one-line _data slots below forward here, so those tests get one row per engine.
    void engines_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString& engine : TestDatabase::engines())
            QTest::newRow(qPrintable(engine)) << engine;
    }

    void navigation_data() { engines_data(); }
    void navigation()
    {
        auto c = connect();
        if (!c) QSKIP("engine not available");
        makePeople(c, QStringLiteral("Nav People"));
        AdoRecordset rs;
        QVERIFY2(rs.open(QStringLiteral("SELECT * FROM \"Nav People\" ORDER BY \"ID\""), c), qPrintable(rs.errorDescription()));
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(rs.absolutePosition(), 1);
        // Asked for as "name" although the column is Name: the lookup ignores case.
        QCOMPARE(rs.value(QStringLiteral("name")).toString(), QStringLiteral("O'Brien"));
        // The column was created from adDate on both engines, but the type read back depends on
        // the engine.
        QCOMPARE(rs.field(QStringLiteral("Born")).type(), int(c->engine() == Engine::PostgreSQL ? adDBTimeStamp : adDate));
        QVERIFY(rs.field(QStringLiteral("ID")).isAutoIncrement());
        QVERIFY(rs.moveLast());
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("Smith"));
        QCOMPARE(rs.value(QStringLiteral("Born")).toDateTime(), QDateTime(QDate(1990, 12, 24), QTime(8, 30)));
        QVERIFY(rs.setAbsolutePosition(2));
        // The bookmark is taken on row 2 and must lead back there after the move to row 1, so
        // Schmitt is expected.
        const QVariant mark = rs.bookmark();
        QVERIFY(rs.moveFirst());
        QVERIFY(rs.setBookmark(mark));
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("Schmitt"));
        QCOMPARE(rs.value(QStringLiteral("Active")).toBool(), false);
        // With three rows, position 4 is refused. The moveLast() after it puts the recordset on a
        // known row again, whatever the refusal left behind.
        QVERIFY(!rs.setAbsolutePosition(4));
        QVERIFY(rs.moveLast());
        // Stepping off the last row succeeds and lands on EOF; only a further step from EOF fails.
        // Loops over rows must therefore test isEOF() as well as the result of moveNext().
        QVERIFY(rs.moveNext());
        QVERIFY(rs.isEOF());
        QVERIFY(!rs.moveNext());
        // Zero steps counted from the first row: this leads from EOF back to row 1, so that one
        // movePrevious() then reaches BOF.
        QVERIFY(rs.move(0, adBookmarkFirst));
        QVERIFY(rs.movePrevious());
        QVERIFY(rs.isBOF());

        AdoRecordset empty;
        // The condition is false for every row, so the result has columns but no rows. BOF and EOF
        // then hold together, moves fail, and a field still exists by name but gives an invalid
        // value.
        QVERIFY(empty.open(QStringLiteral("SELECT * FROM \"Nav People\" WHERE 1 = 0"), c));
        QVERIFY(empty.isBOF() && empty.isEOF());
        QCOMPARE(empty.recordCount(), 0);
        QVERIFY(empty.absolutePosition() < 1);
        QVERIFY(!empty.moveFirst());
        QVERIFY(!empty.field(QStringLiteral("Name")).value().isValid());
        QCOMPARE(empty.fieldCount(), 5);
    }

    // A name asked for again is found without folding it; a reopen on another column order finds
    // the column where it now is, however the name is spelled.
    void namesFollowTheOpenColumns_data() { engines_data(); }
    void namesFollowTheOpenColumns()
    {
        auto c = connect();
        if (!c) QSKIP("engine not available");
        makePeople(c, QStringLiteral("Named People"));
        const QString name = QStringLiteral("Name");
        const QString born = QString::fromLatin1("born");
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT \"Name\", \"ID\" FROM \"Named People\" ORDER BY \"ID\""), c));
        // Asked twice with the same string, so that the second answer, which may come from what
        // the first one left behind, is checked too.
        QCOMPARE(rs.fieldIndex(name), 0);
        QCOMPARE(rs.fieldIndex(name), 0);
        // Born is not among the selected columns yet. The miss must not be remembered past the
        // reopen below, where the same string has to give 1.
        QCOMPARE(rs.fieldIndex(born), -1);
        rs.close();
        QVERIFY(rs.open(QStringLiteral("SELECT \"ID\", \"Born\", \"Name\" FROM \"Named People\" ORDER BY \"ID\""), c));
        // Name has moved from index 0 to 2. An index kept from the first open would read the ID
        // here.
        QCOMPARE(rs.fieldIndex(name), 2);
        QCOMPARE(rs.value(name).toString(), QStringLiteral("O'Brien"));
        QCOMPARE(rs.fieldIndex(born), 1);
        QCOMPARE(rs.fieldIndex(QStringLiteral("NAME")), 2);
    }

    // A statement run again with other values keeps what its first run found out about its
    // columns (names, key, write-back) while they stay the same; a table made again by another
    // connection with its columns in another order is described afresh.
    void keptStatementFollowsItsColumns_data() { engines_data(); }
    void keptStatementFollowsItsColumns()
    {
        auto c = connect();
        if (!c) QSKIP("engine not available");
        makePeople(c, QStringLiteral("Kept People"));
        // The text stays the same for all the opens below and only the bound value changes, which
        // makes them runs of one statement.
        const QString sql = QStringLiteral("SELECT * FROM \"Kept People\" WHERE \"Name\" = ?");
        const QString name = QStringLiteral("name");
        {
            AdoRecordset first;
            QVERIFY2(first.open(sql, c, adOpenStatic, adLockOptimistic, adCmdText, {QStringLiteral("Smith")}),
                     qPrintable(first.errorDescription()));
            QCOMPARE(first.value(name).toString(), QStringLiteral("Smith"));
        }
        AdoRecordset again;
        QVERIFY2(again.open(sql, c, adOpenStatic, adLockOptimistic, adCmdText, {QStringLiteral("Schmitt")}),
                 qPrintable(again.errorDescription()));
        QCOMPARE(again.recordCount(), 1);
        QCOMPARE(again.value(name).toString(), QStringLiteral("Schmitt"));
        QCOMPARE(again.fieldIndex(QStringLiteral("BORN")), 2);
        // The key flag and the update after it show that the second run knows enough about the
        // table to write back, not only to read.
        QVERIFY(again.field(QStringLiteral("ID")).isKeyColumn());
        QVERIFY(again.field(QStringLiteral("Name")).setValue(QStringLiteral("Schmidt")));
        QVERIFY2(again.update(), qPrintable(again.errorDescription()));
        QCOMPARE(countRows(c, QStringLiteral("Kept People"), QStringLiteral(" WHERE \"Name\" = ?"), {QStringLiteral("Schmidt")}), 1);
        // A server's prepared statement refuses a changed table; SQLite prepares it again.
        if (c->engine() != Engine::SQLite)
            return;
        // The change has to come from outside, so that c gets no hint of it from its own
        // statements. connect() finds the database already made and opens another connection on
        // it.
        auto other = connect();
        QVERIFY(other && other.get() != c.get());
        QVERIFY(other->execute(QStringLiteral("DROP TABLE \"Kept People\"")));
        // The new table differs in three ways that stale knowledge would get wrong: Name moves
        // from index 1 to 0, the field count falls from 5 to 3, and Born now holds text. The value
        // 'today' would not come through if the column were still read as a date.
        QVERIFY(other->execute(QStringLiteral("CREATE TABLE \"Kept People\" (\"Name\" VARCHAR(50), \"Born\" VARCHAR(20), %1)")
                                   .arg(identity(other))));
        QVERIFY(other->execute(QStringLiteral("INSERT INTO \"Kept People\" (\"Name\", \"Born\") VALUES ('Smith', 'today')")));
        AdoRecordset remade;
        QVERIFY2(remade.open(sql, c, adOpenStatic, adLockOptimistic, adCmdText, {QStringLiteral("Smith")}),
                 qPrintable(remade.errorDescription()));
        QCOMPARE(remade.fieldCount(), 3);
        QCOMPARE(remade.fieldIndex(name), 0);
        QCOMPARE(remade.value(name).toString(), QStringLiteral("Smith"));
        QCOMPARE(remade.value(QStringLiteral("Born")).toString(), QStringLiteral("today"));
    }

    void findAndFilter_data() { engines_data(); }
    void findAndFilter()
    {
        auto c = connect();
        if (!c) QSKIP("engine not available");
        makePeople(c, QStringLiteral("Find People"));
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM \"Find People\" ORDER BY \"ID\""), c));
        QVERIFY(rs.moveLast());
        // Searches from row 3 back to row 1. The doubled quote in the criterion stands for one
        // quote, and the comparison ignores case, so o'brien finds O'Brien.
        QVERIFY(rs.find(QStringLiteral("[Name] = 'o''brien'"), 0, adSearchBackward));
        QCOMPARE(rs.absolutePosition(), 1);
        QVERIFY(rs.find(QStringLiteral("[Name] LIKE '*mit*'")));
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("Schmitt"));
        // A find tests the current row first. The skip of 1 starts behind it; without the skip
        // Schmitt would be found again instead of Smith.
        QVERIFY(rs.find(QStringLiteral("[Name] LIKE '*mit*'"), 1));
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("Smith"));
        // Finding nothing is no error: the call returns true and the recordset stands on EOF.
        // False is kept for criteria that cannot be evaluated, such as the unknown column and the
        // text that is no date further down.
        QVERIFY(rs.find(QStringLiteral("[Name] = 'Nobody'")));
        QVERIFY(rs.isEOF());
        QVERIFY(rs.moveFirst());
        QVERIFY(rs.find(QStringLiteral("[Born] = #1980-05-01#")));
        QCOMPARE(rs.absolutePosition(), 2);
        QVERIFY(!rs.find(QStringLiteral("[Missing] = 1")));
        QVERIFY(!rs.errorDescription().isEmpty());
        QVERIFY(!rs.find(QStringLiteral("[Born] = 'not a date'")));

        // The date leaves Schmitt and Smith, and both names begin with S, so two rows remain.
        // Without the parentheses, AND would bind tighter than OR and the meaning would change.
        QVERIFY(rs.setFilter(QStringLiteral("[Born] >= #1980-01-01# AND ([Name] LIKE 'S*' OR [Name] = 'x')")));
        QCOMPARE(rs.recordCount(), 2);
        // Each setFilter() replaces the one before. Active leaves O'Brien and Smith, and NOT takes
        // O'Brien away, so one row is left.
        QVERIFY(rs.setFilter(QStringLiteral("[Active] = True AND NOT [Name] = 'O''Brien'")));
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("Smith"));
        QVERIFY(rs.setFilter(QStringLiteral("[Photo] IS NULL")));
        QCOMPARE(rs.recordCount(), 3);
        // A text without its closing quote is refused; the empty filter after it brings all rows
        // back before the sort.
        QVERIFY(!rs.setFilter(QStringLiteral("[Name] = 'unclosed")));
        QVERIFY(rs.setFilter(QString()));
        // The latest date comes first, which is Smith in 1990. The value is read with no move in
        // between, so the sort must leave the recordset on its first row.
        QVERIFY(rs.setSort(QStringLiteral("[Born] DESC")));
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("Smith"));

        // A Find repeated on the recordset reopened over other columns reads the new ones.
        QVERIFY(rs.find(QStringLiteral("[Name] = 'smith'")));
        QVERIFY(rs.close());
        // Name moves from column 1 to column 2, and the descending order puts Smith at position 1
        // and Schmitt at 2. A find that still read the old column would compare IDs with names.
        QVERIFY(rs.open(QStringLiteral("SELECT \"Born\", \"ID\", \"Name\" FROM \"Find People\" ORDER BY \"ID\" DESC"), c));
        QVERIFY(rs.find(QStringLiteral("[Name] = 'smith'")));
        QCOMPARE(rs.absolutePosition(), 1);
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("Smith"));
        QVERIFY(rs.find(QStringLiteral("[Name] = 'schmitt'")));
        QCOMPARE(rs.absolutePosition(), 2);
    }

    // SQL a user typed, run while the caller holds a transaction: the caller's work stays and
    // goes on, the statement changes nothing, and only the locks it took itself are let go.
    void userTextInsideTransaction_data() { engines_data(); }
    void userTextInsideTransaction()
    {
        QFETCH(QString, engine);
        auto c = connect();
        if (!c) QSKIP("engine not available");
        const QString table = QStringLiteral("\"Guard People\"");
        makePeople(c, QStringLiteral("Guard People"));
        QVERIFY(c->beginTrans());
        // This row is never seen outside the transaction until the commit, so the counts of 4
        // below show that the caller's own work is still there: three people plus this one.
        QVERIFY(c->execute(QStringLiteral("INSERT INTO %1 (\"Name\") VALUES ('Uncommitted')").arg(table)));
        AdoRecordset rs;
        // The last argument marks the statement as text a user typed; on a command,
        // setHoldsUserText() does the same.
        QVERIFY2(rs.open(QStringLiteral("SELECT * FROM %1").arg(table), c, adOpenStatic, adLockOptimistic, adCmdText, {}, true),
                 qPrintable(rs.errorDescription()));
        QCOMPARE(rs.recordCount(), 4);
        // Refused because a second statement follows the first. Had the DELETE run, the count at
        // the end would not be 4.
        QVERIFY(!rs.open(QStringLiteral("SELECT 1; DELETE FROM %1").arg(table), c, adOpenStatic, adLockOptimistic, adCmdText, {}, true));
        AdoCommand writes;
        writes.setActiveConnection(c);
        // A single statement this time, so it is not the semicolon that gets it refused but the
        // fact that it writes.
        writes.setCommandText(QStringLiteral("DELETE FROM %1 WHERE \"Name\" = ?").arg(table));
        writes.appendParameter(AdoParameter{QStringLiteral("p"), adVarWChar, adParamInput, 0, QStringLiteral("Smith")});
        writes.setHoldsUserText(true);
        QVERIFY(!writes.executeNonQuery());
        QVERIFY(!writes.errorDescription().isEmpty());

        if (engine == TestDatabase::kPostgreSQL) {
            // Lock 7 belongs to the caller and lock 8 is taken by the user's text. Both are
            // session locks, which PostgreSQL does not release when a transaction ends or is
            // rolled back, so the guard has to let go of 8 by itself and leave 7 alone.
            QVERIFY(c->execute(QStringLiteral("SELECT pg_advisory_lock(7)")));
            QVERIFY2(rs.open(QStringLiteral("SELECT pg_advisory_lock(8)"), c, adOpenStatic, adLockOptimistic, adCmdText, {}, true),
                     qPrintable(rs.errorDescription()));
            // The probe needs another session: PostgreSQL lets the holder of an advisory lock take
            // it again, so on c both tries would succeed.
            auto other = m_dbs.at(engine)->open();
            QVERIFY(other);
            AdoRecordset probe;
            QVERIFY(probe.open(QStringLiteral("SELECT pg_try_advisory_lock(8), pg_try_advisory_lock(7)"), other));
            QCOMPARE(probe.value(0).toBool(), true);    // let go by the guard
            QCOMPARE(probe.value(1).toBool(), false);   // still the caller's
            QVERIFY(c->execute(QStringLiteral("SELECT pg_advisory_unlock(7)")));
        }
        // PostgreSQL turns the commit of a failed transaction into a rollback. The count after it
        // therefore proves that the refused statements did not spoil the caller's transaction.
        QVERIFY2(c->commitTrans(), qPrintable(c->errorDescription()));
        QCOMPARE(countRows(c, QStringLiteral("Guard People")), 4);
    }

    // Find and Filter on rows held in memory: only the recordset's own wildcards (* and %), a
    // nesting depth the stack survives, long runs of criteria and skips at the ends of int.
    void memoryCriteria_data()
    {
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<bool>("find");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("names");   // the rows found (a find: the row it stands on)
        QTest::addColumn<bool>("refused");
        const QStringList none;
        // Puts the opening text in front depth times and as many closing parentheses behind: a
        // depth of 2 with "(" gives (([Name] = 'Smith')).
        const auto nested = [](int depth, const QString& open) {
            return open.repeated(depth) + QStringLiteral("[Name] = 'Smith'") + QStringLiteral(")").repeated(depth);
        };
        // The rows are Smith, Sm_th, Sm?th and Jones, added by memoryCriteria() in that order.
        QTest::newRow("star") << "[Name] LIKE 'Sm*'" << false << 0 << int(adSearchForward)
                              << QStringList{"Smith", "Sm_th", "Sm?th"} << false;
        QTest::newRow("percent") << "[Name] LIKE '%th'" << false << 0 << int(adSearchForward)
                                 << QStringList{"Smith", "Sm_th", "Sm?th"} << false;
        // With the SQL meaning of the underscore, any single character, Smith and Sm?th would
        // match as well.
        QTest::newRow("underscore is a letter") << "[Name] LIKE 'Sm_th'" << false << 0 << int(adSearchForward)
                                                << QStringList{"Sm_th"} << false;
        QTest::newRow("question mark is a letter") << "[Name] LIKE 'Sm?th'" << false << 0 << int(adSearchForward)
                                                   << QStringList{"Sm?th"} << false;
        // Only Sm_th contains an underscore, so the other three remain. As a wildcard, the
        // underscore would match all four names and the result would be empty.
        QTest::newRow("not like with underscore") << "[Name] NOT LIKE '*_*'" << false << 0 << int(adSearchForward)
                                                  << QStringList{"Smith", "Sm?th", "Jones"} << false;
        QTest::newRow("a hundred parentheses") << nested(100, QStringLiteral("(")) << false << 0 << int(adSearchForward)
                                               << QStringList{"Smith"} << false;
        // Far deeper than the hundred above and expected to be refused with an error. A parser
        // that calls itself for each level could run out of stack here and take the whole test
        // program down.
        QTest::newRow("fifty thousand parentheses") << nested(50000, QStringLiteral("(")) << false << 0
                                                    << int(adSearchForward) << none << true;
        QTest::newRow("fifty thousand NOTs") << QStringLiteral("NOT ").repeated(50000) + QStringLiteral("[Name] = 'Smith'")
                                             << false << 0 << int(adSearchForward) << none << true;
        // Long but flat: the criteria are joined by AND without any nesting, so the depth limit
        // must not count them. Every row passes the repeated part, and the last criterion picks
        // Smith.
        QTest::newRow("a hundred thousand criteria") << QStringLiteral("[Name] <> 'x' AND ").repeated(100000) + QStringLiteral("[Name] = 'Smith'")
                                                     << false << 0 << int(adSearchForward) << QStringList{"Smith"} << false;
        QTest::newRow("find skips one") << "[Name] LIKE 'Sm*'" << true << 1 << int(adSearchForward) << QStringList{"Sm_th"}
                                        << false;
        // INT_MIN has no positive counterpart in int, so changing its sign for a backward search
        // would overflow. The search must succeed and end on no row.
        QTest::newRow("find skip of INT_MIN backwards") << "[Name] LIKE 'Sm*'" << true << INT_MIN << int(adSearchBackward)
                                                        << none << false;
        // Adding INT_MAX to a row position would overflow int and could land on a valid row; the
        // expected result is a successful search that ends off the rows.
        QTest::newRow("find skip of INT_MAX") << "[Name] LIKE 'Sm*'" << true << INT_MAX << int(adSearchForward) << none
                                              << false;
        QTest::newRow("find skip of INT_MIN") << "[Name] LIKE 'Sm*'" << true << INT_MIN << int(adSearchForward) << none
                                              << false;
    }
    void memoryCriteria()
    {
        QFETCH(QString, criteria);
        QFETCH(bool, find);
        QFETCH(int, skip);
        QFETCH(int, direction);
        QFETCH(QStringList, names);
        QFETCH(bool, refused);
        AdoRecordset rs;
        AdoFieldInfo name;
        name.name = QStringLiteral("Name");
        // A recordset with no connection: the fields are declared first, then openFabricated()
        // opens it, and rows are added as on any other.
        QVERIFY(rs.appendField(name));
        QVERIFY(rs.openFabricated());
        for (const char* n : {"Smith", "Sm_th", "Sm?th", "Jones"}) {
            QVERIFY(rs.addNew());
            QVERIFY(rs.field(0).setValue(QString::fromLatin1(n)));
            QVERIFY(rs.update());
        }
        QVERIFY(rs.moveFirst());
        const bool ok = find ? rs.find(criteria, skip, direction) : rs.setFilter(criteria);
        // A search that finds nothing still counts as success, so only rows marked as refused
        // expect false here.
        QCOMPARE(ok, !refused);
        if (refused) {
            QVERIFY(!rs.errorDescription().isEmpty());
            // All four rows are still visible, so a refused filter must not be left half applied.
            QCOMPARE(rs.recordCount(), 4);
            return;
        }
        QStringList found;
        if (find) {
            // Off the rows there is no name to read, and the list stays empty, as the INT_MIN and
            // INT_MAX rows expect.
            if (!rs.isEOF() && !rs.isBOF())
                found << rs.value(0).toString();
        } else {
            // moveNext() also returns true when it steps onto EOF, so the loop needs the isEOF()
            // test to stop before reading there.
            for (bool more = rs.moveFirst(); more && !rs.isEOF(); more = rs.moveNext())
                found << rs.value(0).toString();
        }
        QCOMPARE(found, names);
    }

    // Whole numbers past 2^53 and long decimals are told apart in memory, as the database tells them.
    void exactNumbers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QStringList>("found");
        // Past 2^53, which is 9007199254740992, a double holds only even whole numbers.
        // 9007199254740995 rounds to 9007199254740996 there, so a comparison through double would
        // find both with "equal" and neither with "greater".
        const QStringList big{"9007199254740995", "9007199254740996", "-9007199254740996"};
        QTest::newRow("big whole equal") << int(adBigInt) << big << "[N] = 9007199254740995" << QStringList{"9007199254740995"};
        QTest::newRow("big whole greater") << int(adBigInt) << big << "[N] > 9007199254740995" << QStringList{"9007199254740996"};
        QTest::newRow("big whole negative") << int(adBigInt) << big << "[N] < -9007199254740995" << QStringList{"-9007199254740996"};
        // At this size neighbouring doubles are 2 apart, so .10 and .2 would become the same
        // number. The criteria also check that .10 equals .1, that .15 lies between the two, and
        // that .50 without a leading zero equals 0.5.
        const QStringList dec{"12345678901234567.10", "12345678901234567.2", "0.5"};
        QTest::newRow("decimal equal") << int(adNumeric) << dec << "[N] = 12345678901234567.1" << QStringList{"12345678901234567.10"};
        QTest::newRow("decimal at most") << int(adNumeric) << dec << "[N] <= 12345678901234567.15"
                                         << QStringList{"12345678901234567.10", "0.5"};
        QTest::newRow("decimal half") << int(adNumeric) << dec << "[N] = .50" << QStringList{"0.5"};
    }
    void exactNumbers()
    {
        QFETCH(int, type);
        QFETCH(QStringList, values);
        QFETCH(QString, criteria);
        QFETCH(QStringList, found);
        AdoRecordset rs;
        AdoFieldInfo n;
        n.name = QStringLiteral("N");
        n.type = type;
        n.precision = 30;
        n.numericScale = 2;
        AdoFieldInfo row;   // which of the values a row holds
        row.name = QStringLiteral("Row");
        row.type = adInteger;
        QVERIFY(rs.appendField(n));
        QVERIFY(rs.appendField(row));
        QVERIFY(rs.openFabricated());
        for (int i = 0; i < values.size(); ++i) {
            QVERIFY(rs.addNew());
            // Decimals are set as text and whole numbers as 64-bit integers, so no value passes
            // through a double on its way in.
            QVERIFY(rs.field(0).setValue(type == adBigInt ? QVariant(values.at(i).toLongLong()) : QVariant(values.at(i))));
            QVERIFY(rs.field(1).setValue(i));
            QVERIFY(rs.update());
        }
        QVERIFY2(rs.setFilter(criteria), qPrintable(rs.errorDescription()));
        QStringList got;
        // The result is collected by the index in the second field and turned back into the source
        // text. This way "12345678901234567.10" compares as it was written, however the field
        // itself would print it.
        for (bool more = rs.moveFirst(); more && !rs.isEOF(); more = rs.moveNext())
            got << values.at(rs.value(1).toInt());
        QCOMPARE(got, found);
        // The filter goes first, so the find has to pick the row out of all of them. It starts on
        // the first row and must stop at the first match in row order, which is the first entry of
        // found.
        QVERIFY(rs.setFilter(QString()));
        QVERIFY(rs.moveFirst());
        QVERIFY(rs.find(criteria));
        QVERIFY(!rs.isEOF());
        QCOMPARE(rs.value(1).toInt(), values.indexOf(found.first()));
    }

    // Add, edit and delete written back by the key the table offers.
    void writesByKey_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("keyKind");
        // Every engine is combined with every kind of key, and the row names join the two, as in
        // sqlite/none.
        for (const QString& engine : TestDatabase::engines())
            for (const char* key : {"autonumber", "primary", "none"})
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(engine, QLatin1String(key))))
                    << engine << QString::fromLatin1(key);
    }
    void writesByKey()
    {
        QFETCH(QString, keyKind);
        auto c = connect();
        if (!c) QSKIP("engine not available");
        const AdoDialect& d = c->dialect();
        const QString table = QStringLiteral("Key %1").arg(keyKind);
        c->execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(d.quoteIdentifier(table)));
        // Starts as a plain Code column, which is the "none" case; the two tests below replace it
        // for the other kinds.
        QString keyColumn = QStringLiteral("\"Code\" VARCHAR(10)");
        if (keyKind == QLatin1String("autonumber")) keyColumn = identity(c);
        if (keyKind == QLatin1String("primary")) keyColumn = QStringLiteral("\"Code\" VARCHAR(10) PRIMARY KEY");
        QVERIFY2(c->execute(QStringLiteral("CREATE TABLE %1 (%2, \"Name\" VARCHAR(40), \"Amount\" DOUBLE PRECISION, \"Data\" %3)")
                                .arg(d.quoteIdentifier(table), keyColumn, d.columnTypeName(adLongVarBinary, 0))),
                 qPrintable(c->errorDescription()));
        const bool autoKey = keyKind == QLatin1String("autonumber");

        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM %1").arg(d.quoteIdentifier(table)), c));
        QVERIFY(rs.isUpdatable());
        // The length is given because the data begins with a zero byte, at which a plain C string
        // would end: 3 bytes and the 7 letters of "picture" make 10.
        const QByteArray blob("\x00\x01\xFFpicture", 10);
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(rs.addNew());
            // The autonumber table has no Code column, and its key is left to the database.
            if (!autoKey) QVERIFY(rs.field(QStringLiteral("Code")).setValue(QStringLiteral("C%1").arg(i)));
            QVERIFY(rs.field(QStringLiteral("Name")).setValue(i == 2 ? QStringLiteral("D'Arcy") : QStringLiteral("Row %1").arg(i)));
            // The amount is set as text, "1.5" for the first row, into a floating-point column, so
            // the field has to convert it.
            QVERIFY(rs.field(QStringLiteral("Amount")).setValue(QStringLiteral("%1.5").arg(i)));
            QVERIFY(rs.field(QStringLiteral("Data")).setValue(blob));
            QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        }
        QCOMPARE(rs.recordCount(), 3);
        if (autoKey) {
            // After update() the recordset stands on the row it added last, and that row must
            // already show the key the database generated for it.
            QVERIFY(c->lastInsertedIdentity().toInt() > 0);
            QCOMPARE(rs.value(QStringLiteral("ID")).toInt(), c->lastInsertedIdentity().toInt());
        }
        QCOMPARE(countRows(c, table), 3);

        QVERIFY(rs.setAbsolutePosition(2));
        // Setting a value only starts an edit; the table changes with update(), as the count after
        // it confirms.
        QVERIFY(rs.field(QStringLiteral("Amount")).setValue(42));
        QCOMPARE(rs.editMode(), int(adEditInProgress));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        QCOMPARE(countRows(c, table, QStringLiteral(" WHERE \"Amount\" = ?"), {42.0}), 1);

        QVERIFY(rs.setAbsolutePosition(3));
        QVERIFY2(rs.deleteCurrent(), qPrintable(rs.errorDescription()));
        // The recordset stays on the deleted row and flags it, while recordCount() leaves it out
        // at once.
        QVERIFY(rs.isCurrentDeleted());
        QCOMPARE(rs.recordCount(), 2);
        QCOMPARE(countRows(c, table), 2);

        // Read through a fresh recordset, so the values come from the table. Row 2 had only its
        // Amount changed, and its bytes and quoted name must have come through the update
        // untouched.
        AdoRecordset check;
        QVERIFY(check.open(QStringLiteral("SELECT \"Data\", \"Name\" FROM %1 WHERE \"Amount\" = 42").arg(d.quoteIdentifier(table)), c));
        QCOMPARE(check.value(QStringLiteral("Data")).toByteArray(), blob);
        QCOMPARE(check.value(QStringLiteral("Name")).toString(), QStringLiteral("D'Arcy"));

        // Two identical rows without a key: the write must not touch both.
        if (keyKind == QLatin1String("none")) {
            QVERIFY(c->execute(QStringLiteral("INSERT INTO %1 (\"Code\", \"Name\", \"Amount\") VALUES ('T', 'Twin', 1), ('T', 'Twin', 1)")
                                   .arg(d.quoteIdentifier(table))));
            // The twins were inserted past the recordset, which learns of them only by running its
            // query again.
            QVERIFY(rs.requery());
            QVERIFY(rs.find(QStringLiteral("[Name] = 'Twin'")));
            QVERIFY(rs.field(QStringLiteral("Name")).setValue(QStringLiteral("Changed")));
            // Without a key the row can be singled out only by its values, and these fit both
            // twins. The update has to fail and leave both as they were, so the count of 2 at the
            // end means neither was changed.
            QVERIFY(!rs.update());
            QVERIFY(!rs.errorDescription().isEmpty());
            // Drops the edit that could not be written, so it is not left pending on the row.
            rs.cancelUpdate();
            QCOMPARE(countRows(c, table, QStringLiteral(" WHERE \"Name\" = 'Twin'")), 2);
        }
    }

    // A table without a key whose dates were written in another text form is still written back.
    void keylessDatesInOtherForm()
    {
        TestDatabase db(TestDatabase::kSQLite);
        QString reason;
        QVERIFY(db.create(&reason));
        auto c = db.open();
        QVERIFY(c->execute(QStringLiteral("CREATE TABLE \"Visits\" (\"Who\" VARCHAR(20), \"At\" DATETIME)")));
        // SQLite keeps these dates as the text given here, with a T and no seconds. Without a key
        // the row is looked up by its values, so a date written out in another form would match
        // nothing as text.
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Visits\" VALUES ('Ann', '2014-05-01T10:00'), ('Bob', '2014-05-02T11:00')")));
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM \"Visits\""), c));
        QCOMPARE(rs.value(QStringLiteral("At")).toDateTime(), QDateTime(QDate(2014, 5, 1), QTime(10, 0)));
        QVERIFY(rs.field(QStringLiteral("Who")).setValue(QStringLiteral("Anne")));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        // The second round starts from a row read again after the first change, so that form of
        // the row has to be found too.
        QVERIFY(rs.resync());
        QVERIFY(rs.field(QStringLiteral("Who")).setValue(QStringLiteral("Annie")));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        QCOMPARE(countRows(c, QStringLiteral("Visits"), QStringLiteral(" WHERE \"Who\" = 'Annie'")), 1);
    }

    // Rows in more than one storage block: deletes, bookmarks, order, filter, additions, and a
    // failed requery that leaves every row as it was.
    void rowsAcrossBlocks()
    {
        TestDatabase db(TestDatabase::kSQLite);
        QString reason;
        QVERIFY(db.create(&reason));
        auto c = db.open();
        QVERIFY(c->execute(QStringLiteral("CREATE TABLE \"Many\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" VARCHAR(20))")));
        // The numbers are padded to two digits, N01 to N40, so sorting by name gives the same
        // order as sorting by ID.
        for (int i = 1; i <= 40; ++i)
            QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Many\" VALUES (?, ?)"), {i, QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'))}));
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM \"Many\" ORDER BY \"ID\""), c));
        QVERIFY(rs.setAbsolutePosition(20));
        const QVariant mark20 = rs.bookmark();
        // The later position goes first, so that deleting it cannot shift the earlier one: the
        // rows lost are N18 and N03.
        for (int position : {18, 3}) {
            QVERIFY(rs.setAbsolutePosition(position));
            QVERIFY2(rs.deleteCurrent(), qPrintable(rs.errorDescription()));
        }
        QCOMPARE(rs.recordCount(), 38);
        // N20 now stands two places further up, so the bookmark has to follow the row and not its
        // position.
        QVERIFY(rs.setBookmark(mark20));
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("N20"));
        QVERIFY(rs.setSort(QStringLiteral("Name DESC")));
        QCOMPARE(rs.recordCount(), 38);
        QCOMPARE(rs.value(QStringLiteral("ID")).toInt(), 40);
        // IDs 1 to 20 without the deleted 3 and 18 make 18 rows.
        QVERIFY(rs.setFilter(QStringLiteral("[ID] <= 20")));
        QCOMPARE(rs.recordCount(), 18);
        // N03 is deleted, so the find must run to EOF although the row may still be held in
        // memory.
        QVERIFY(rs.find(QStringLiteral("[Name] = 'n03'")));
        QVERIFY(rs.isEOF());
        QVERIFY(rs.setFilter(QString()) && rs.setSort(QString()));
        // 38 rows and this one make 39. With filter and sort cleared before, the new row is the
        // last one.
        QVERIFY(rs.addNew());
        QVERIFY(rs.field(QStringLiteral("ID")).setValue(41));
        QVERIFY(rs.field(QStringLiteral("Name")).setValue(QStringLiteral("N41")));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        QCOMPARE(rs.recordCount(), 39);
        QVERIFY(rs.moveLast());
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("N41"));
        QCOMPARE(countRows(c, QStringLiteral("Many")), 39);

        // Takes the source away so that requery() fails. The rows already read must outlive this,
        // and so must the bookmark taken before the deletes, the sort and the filter.
        QVERIFY(c->execute(QStringLiteral("DROP TABLE \"Many\"")));
        QVERIFY(!rs.requery());
        QCOMPARE(rs.recordCount(), 39);
        QVERIFY(rs.setBookmark(mark20));
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("N20"));
    }

    void resyncAfterDeleteAtSource_data() { engines_data(); }
    void resyncAfterDeleteAtSource()
    {
        auto c = connect();
        if (!c) QSKIP("engine not available");
        makePeople(c, QStringLiteral("Resync People"));
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM \"Resync People\" ORDER BY \"ID\""), c));
        QVERIFY(rs.supports(adResync));
        // Changes the row behind the recordset's back. The recordset keeps the old name until
        // resync() reads the current row again.
        QVERIFY(c->execute(QStringLiteral("UPDATE \"Resync People\" SET \"Name\" = 'Renamed' WHERE \"Name\" = 'Smith'")));
        QVERIFY(rs.moveLast());
        QVERIFY(rs.resync());
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("Renamed"));
        QVERIFY(c->execute(QStringLiteral("DELETE FROM \"Resync People\" WHERE \"Name\" = 'Schmitt'")));
        // The recordset still holds Schmitt at position 2, since nothing has run its query again.
        // There is no such row at the source any more, so resync() has to report failure.
        QVERIFY(rs.setAbsolutePosition(2));
        QVERIFY(!rs.resync());
    }

    void transactions_data() { engines_data(); }
    void transactions()
    {
        auto c = connect();
        if (!c) QSKIP("engine not available");
        makePeople(c, QStringLiteral("Tx People"));
        QVERIFY(c->beginTrans());
        QVERIFY(c->execute(QStringLiteral("DELETE FROM \"Tx People\"")));
        // A second begin inside the first. Its rollback takes back only the insert, so the table
        // is empty as the outer DELETE left it; the outer rollback then brings the three people
        // back.
        QVERIFY(c->beginTrans());
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Tx People\" (\"Name\") VALUES ('Inner')")));
        QVERIFY(c->rollbackTrans());
        QCOMPARE(countRows(c, QStringLiteral("Tx People")), 0);
        QVERIFY(c->rollbackTrans());
        QCOMPARE(countRows(c, QStringLiteral("Tx People")), 3);
        // Both levels are closed by now, so there is no transaction left to commit.
        QVERIFY(!c->commitTrans());
    }

    // Tables and columns whose names hold blanks, quotes and dots.
    void catalogue_data() { engines_data(); }
    void catalogue()
    {
        auto c = connect();
        if (!c) QSKIP("engine not available");
        AdoCatalog cat(c);
        const QString table = QStringLiteral("Odd \"T\" a.b");
        // The result is ignored on purpose: dropping a table that does not exist fails, as the end
        // of this test checks, and here it may or may not exist.
        cat.dropTable(table);
        QVERIFY2(cat.createTable(table), qPrintable(cat.errorDescription()));
        QVERIFY(cat.tableExists(table));
        QCOMPARE(cat.findTable(table), table);
        // A table straight from createTable() shows no columns; they are added one at a time
        // below.
        QVERIFY(cat.columns(table).isEmpty());

        AdoColumnInfo id;
        id.name = QStringLiteral("Key's ID");
        id.type = adInteger;
        // Marking the column as autonumber is enough to make it the primary key too, which
        // primaryKeyColumns() confirms further down.
        id.autoIncrement = true;
        QVERIFY2(cat.addColumn(table, id), qPrintable(cat.errorDescription()));
        AdoColumnInfo name;
        name.name = QStringLiteral("First \"Name\".x");
        name.type = adVarWChar;
        name.definedSize = 30;
        QVERIFY2(cat.addColumn(table, name), qPrintable(cat.errorDescription()));
        // The description passed to addColumn() must come out unchanged, so a caller can go on
        // using it.
        QCOMPARE(name.type, int(adVarWChar));
        QCOMPARE(name.definedSize, 30);
        QList<AdoColumnInfo> cols = cat.columns(table);
        QCOMPARE(cols.size(), 2);
        QVERIFY(cols.at(0).autoIncrement);
        QCOMPARE(cat.primaryKeyColumns(table), QStringList{QStringLiteral("Key's ID")});

        QVERIFY2(cat.renameColumn(table, name.name, QStringLiteral("Last Name")), qPrintable(cat.errorDescription()));
        AdoColumnInfo extra;
        extra.name = QStringLiteral("Gone");
        extra.type = adBoolean;
        QVERIFY(cat.addColumn(table, extra));
        QVERIFY2(cat.dropColumn(table, QStringLiteral("Gone")), qPrintable(cat.errorDescription()));
        // cols is a copy of the earlier state, so it is read again after the rename and the drop.
        // One column came and went, which leaves two.
        cols = cat.columns(table);
        QCOMPARE(cols.size(), 2);
        QCOMPARE(cols.at(1).name, QStringLiteral("Last Name"));

        // Rows written through the renamed names land where they should.
        AdoRecordset rs;
        // With adCmdTable the source is the bare table name and not SQL, so the recordset has to
        // quote the blanks, quotes and dot itself.
        QVERIFY(rs.open(table, c, adOpenStatic, adLockOptimistic, adCmdTable));
        QVERIFY(rs.addNew());
        QVERIFY(rs.field(QStringLiteral("Last Name")).setValue(QStringLiteral("It's")));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        QVERIFY(rs.value(QStringLiteral("Key's ID")).toInt() > 0);

        const QString renamed = QStringLiteral("Renamed \"T\" c.d");
        QVERIFY2(cat.renameTable(table, renamed), qPrintable(cat.errorDescription()));
        QVERIFY(!cat.tableExists(table));
        bool listed = false;
        // Looked up in the full list rather than with tableExists(), because the entry must also
        // carry the type TABLE.
        for (const AdoTableInfo& t : cat.tables())
            listed = listed || (t.name == renamed && t.type == QLatin1String("TABLE"));
        QVERIFY(listed);
        QVERIFY(cat.dropTable(renamed));
        QVERIFY(!cat.tableExists(renamed));
        QVERIFY(!cat.dropTable(renamed));
        QVERIFY(!cat.errorDescription().isEmpty());
    }

    void dialectQuoting_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << int(Engine::SQLite) << "Name" << "\"Name\"";
        QTest::newRow("quote doubled") << int(Engine::PostgreSQL) << "a\"b" << "\"a\"\"b\"";
        QTest::newRow("dot kept") << int(Engine::SQLite) << "a.b" << "\"a.b\"";
        // Only the closing bracket is doubled inside brackets, so a]b becomes [a]]b].
        QTest::newRow("brackets") << int(Engine::ODBC) << "a]b" << "[a]]b]";
    }
    void dialectQuoting()
    {
        QFETCH(int, engine);
        QFETCH(QString, name);
        QFETCH(QString, quoted);
        // For ODBC the quote character is handed in from outside; the other engines get an empty
        // string and use their own. Text is quoted the same way for all of them, as the last check
        // expects.
        const AdoDialect d(Engine(engine), engine == int(Engine::ODBC) ? QStringLiteral("[") : QString());
        QCOMPARE(d.quoteIdentifier(name), quoted);
        QCOMPARE(d.quoteText(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    }

    // One statement or more, as the target's lexer reads it: comments, every quoting form, and
    // where the target cannot be told, every target's reading at once.
    void statementLexer_data()
    {
        QTest::addColumn<int>("dbms");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("single");
        // The unknown kind stands for a target that cannot be told. A statement then counts as
        // single only if no target would see a second one in it.
        const int any = QSqlDriver::UnknownDbms, pg = QSqlDriver::PostgreSQL, lite = QSqlDriver::SQLite,
                  my = QSqlDriver::MySqlServer, ms = QSqlDriver::MSSqlServer;
        QTest::newRow("plain") << any << "select * from t where a = 1" << true;
        QTest::newRow("semicolon in text") << any << "select * from t where a = ';'" << true;
        QTest::newRow("semicolon in a name") << any << "select * from \"a;b\"" << true;
        QTest::newRow("second statement") << any << "select 1; delete from t" << false;
        QTest::newRow("semicolon in a block comment") << any << "select 1 /* ; */" << true;
        // The apostrophe belongs to the comment and must not open a text. The comment ends with
        // the line, so the semicolon behind it is real.
        QTest::newRow("semicolon behind a line comment") << any << "select 1 -- don't\n; delete from t" << false;
        // What is left open at the end is refused, since the text cannot be shown to be one
        // statement.
        QTest::newRow("unclosed comment") << any << "select 1 /* ;" << false;
        QTest::newRow("unclosed text") << any << "select ';" << false;
        QTest::newRow("semicolon inside dollar quoting") << pg << "select $x$;$x$" << true;
        // $$'$$ is a text holding one quote. A reader without dollar quoting would take that quote
        // as an opening one and hide the semicolon in a text that runs to the last quote.
        QTest::newRow("semicolon behind dollar quoting") << pg << "select $$'$$ ; delete from t --'" << false;
        // In an E string the backslash escapes the quote, so '\'' is complete and '' is an empty
        // text. Read without escapes, everything up to the last quote would be one text and the
        // semicolon would go unseen.
        QTest::newRow("semicolon behind an E string") << pg << "select E'\\'' <> '' ; delete from t --'" << false;
        QTest::newRow("nested comment on PostgreSQL") << pg << "select 1 /* /* */ ; */" << true;
        QTest::newRow("nested comment on SQLite") << lite << "select 1 /* /* */ ; */" << false;
        QTest::newRow("nested comment elsewhere") << any << "select 1 /* /* */ ; */" << false;
        QTest::newRow("nested comment on SQL Server") << ms << "select 1 /* /* */ ; */" << true;
        QTest::newRow("bracket is no quote on PostgreSQL") << pg << "select x[1] ; delete from t" << false;
        QTest::newRow("brackets on SQLite") << lite << "select [a;b]" << true;
        QTest::newRow("brackets on PostgreSQL") << pg << "select [a;b]" << false;
        // The server's mode decides whether a backslash escapes a quote in MySQL. If it does not,
        // the text ends right after the backslash and a second statement follows, so the answer is
        // false.
        QTest::newRow("backslash before a quote on MySQL") << my << "select 'a\\' ; delete from t -- '" << false;
        // MySQL starts a comment at two dashes only when a blank or control character follows, so
        // this is 1 minus -1 and the semicolon counts.
        QTest::newRow("dashes without a blank on MySQL") << my << "select 1--1; delete from t" << false;
        QTest::newRow("hash comment on MySQL") << my << "select 1 # ;\n" << true;
    }
    void statementLexer()
    {
        QFETCH(int, dbms);
        QFETCH(QString, sql);
        QFETCH(bool, single);
        QCOMPARE(AdoSqlText::isSingleStatement(sql, AdoSqlText::rulesFor(QSqlDriver::DbmsType(dbms))), single);
    }

    // The whole password is masked however it is quoted; the rest stays as written.
    void maskedPasswords_data()
    {
        QTest::addColumn<QString>("connectionString");
        QTest::addColumn<QString>("masked");
        QTest::newRow("plain") << "DSN=x;PWD=secret;UID=a" << "DSN=x;PWD=****;UID=a";
        QTest::newRow("last") << "Host=h;Password=secret" << "Host=h;Password=****";
        // A semicolon inside quotes belongs to the password, so the mask must run to the closing
        // quote and not to the first semicolon.
        QTest::newRow("single quotes around a semicolon") << "Password='se;cret';User ID=a" << "Password=****;User ID=a";
        QTest::newRow("double quotes around a semicolon") << "Password=\"se;cret\";User ID=a" << "Password=****;User ID=a";
        QTest::newRow("doubled quote inside") << "Password='it''s;x';Host=h" << "Password=****;Host=h";
        // Inside braces a doubled closing brace stands for one and does not end the value. The
        // braces of DRIVER are no password and stay as written.
        QTest::newRow("braces") << "DRIVER={SQLite3};PWD={se;cr}}et};UID=a" << "DRIVER={SQLite3};PWD=****;UID=a";
        QTest::newRow("database password") << "Provider=Microsoft.Jet.OLEDB.4.0;Jet OLEDB:Database Password='a;b'"
                                           << "Provider=Microsoft.Jet.OLEDB.4.0;Jet OLEDB:Database Password=****";
        // The blank before the equals sign is kept, while the blanks around the value go with it.
        QTest::newRow("blank before the quote") << "Pwd = 'a;b' ;Uid=c" << "Pwd =****;Uid=c";
    }
    void maskedPasswords()
    {
        QFETCH(QString, connectionString);
        QFETCH(QString, masked);
        QCOMPARE(AdoConnection::maskPassword(connectionString), masked);
        // If masking stopped at a semicolon inside the quotes, the rest of the password would
        // still be there behind it.
        QVERIFY(!AdoConnection::maskPassword(connectionString).contains(QLatin1Char(';') + QStringLiteral("cret")));
    }

    void connectionStrings()
    {
        QCOMPARE(AdoConnection::maskPassword(QStringLiteral("DSN=x;PWD=secret;UID=a")), QStringLiteral("DSN=x;PWD=****;UID=a"));
        const auto keys = AdoConnection::parseConnectionString(
            QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/tmp/O'Brien.db';Mode=ReadWrite;"));
        // The quote inside the path is not doubled, yet the value has to run on to the last one.
        // The key is asked for in small letters although it was written as Data Source.
        QCOMPARE(keys.value(QStringLiteral("data source")), QStringLiteral("/tmp/O'Brien.db"));
        AdoConnection c;
        c.setConnectionString(QStringLiteral("Provider=MSDASQL.1;Extended Properties=\"DBQ=/tmp;Driver={Microsoft Text Driver (*.txt; *.csv)};\""));
        QVERIFY(!c.open());
        // The text driver must be turned down with a message that says so, not with a general
        // failure to connect.
        QVERIFY(c.errorDescription().contains(QStringLiteral("not available")));
        c.setConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/nonexistent/x.mdb';"));
        QVERIFY(!c.open());
        QVERIFY(c.errorDescription().contains(QStringLiteral("Could not find file")));
        c.setConnectionString(QString());
        QVERIFY(!c.open());

        // Words of the file kinds inside a path are no file data source.
        QTemporaryDir dir;
        // The file name holds the words excel and dbase and a csv pattern, but the provider says
        // SQLite. Only the settings around the path may decide the kind of source, so this has to
        // open.
        const QString path = dir.filePath(QStringLiteral("excel dbase *.csv.db"));
        QFile(path).open(QIODevice::WriteOnly);
        c.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=%1").arg(path));
        QVERIFY2(c.open(), qPrintable(c.errorDescription()));
        c.close();
        // The counterpart to the path above: here the words stand in Extended Properties, where
        // they do name a file source. The same connection object takes each string in turn after a
        // refused open.
        const QStringList fileSources = {
            QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/d/book.xls';Extended Properties=\"Excel 8.0;HDR=Yes\";"),
            QStringLiteral("Provider=MSDASQL.1;Extended Properties=\"Driver={Microsoft Visual FoxPro Driver};SourceType=DBF\";"),
            QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/d';Extended Properties=\"dBASE IV\";")};
        for (const QString& source : fileSources) {
            c.setConnectionString(source);
            QVERIFY(!c.open());
            QVERIFY2(c.errorDescription().contains(QStringLiteral("not available yet")), qPrintable(source));
        }
    }

    // Names kept as the engines store them: capital letters beyond ASCII in a table's name, a '"'
    // in a column's. The rows come back writable and a change reaches the row.
    void names_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        for (const QString& engine : TestDatabase::engines()) {
            // Capitals such as Ä and Ö lie outside the letters whose case SQLite folds by itself,
            // so finding the table must not depend on a differently folded name.
            QTest::newRow(qPrintable(engine + QStringLiteral("/capitals beyond ASCII in the table")))
                << engine << QStringLiteral("\u00c4RZTE \u00d6FFNUNG") << QStringLiteral("Name");
            QTest::newRow(qPrintable(engine + QStringLiteral("/quote in the column")))
                << engine << QStringLiteral("Quotes") << QStringLiteral("Say \"hi\"");
        }
    }
    void names()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        auto c = connect();
        if (!c) QSKIP("engine not available");
        const AdoDialect& d = c->dialect();
        const QString t = d.quoteIdentifier(table), col = d.quoteIdentifier(column);
        c->execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(t));
        QVERIFY2(c->execute(QStringLiteral("CREATE TABLE %1 (%2, %3 VARCHAR(40))").arg(t, identity(c), col)),
                 qPrintable(c->errorDescription()));
        // Two rows, so that an update reaching the wrong row or both would show in the counts at
        // the end.
        for (const char* value : {"before", "other"})
            QVERIFY(c->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(t, col), {QString::fromLatin1(value)}));

        AdoRecordset rs;
        QVERIFY2(rs.open(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(t, d.quoteIdentifier(QStringLiteral("ID"))), c),
                 qPrintable(rs.errorDescription()));
        // The field gives the name as stored, without the doubled quotes that the SQL needed.
        QCOMPARE(rs.field(1).name(), column);
        QVERIFY(rs.isUpdatable());
        QVERIFY2(rs.field(column).setValue(QStringLiteral("after")), qPrintable(rs.errorDescription()));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        QCOMPARE(countRows(c, table, QStringLiteral(" WHERE %1 = ?").arg(col), {QStringLiteral("after")}), 1);
        QCOMPARE(countRows(c, table, QStringLiteral(" WHERE %1 = ?").arg(col), {QStringLiteral("other")}), 1);
    }

    // The same rows through unixODBC and the SQLite ODBC driver, with a data-link file on top.
    void odbc()
    {
        if (TestDatabase::sqliteOdbcDriver().isEmpty()) QSKIP("SQLite ODBC driver not installed");
        TestDatabase file(TestDatabase::kSQLite);
        QString reason;
        QVERIFY(file.create(&reason));
        {
            auto setup = file.open();
            QVERIFY(setup);
            QVERIFY(setup->execute(QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" VARCHAR(40))")));
            QVERIFY(setup->execute(QStringLiteral("INSERT INTO \"People\" (\"Name\") VALUES ('O''Brien'), ('Smith')")));
        }
        const QString udl = file.folder() + QStringLiteral("/source.udl");
        {
            QFile f(udl);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n");
            f.write((QStringLiteral("Provider=MSDASQL.1;") + file.odbcConnectionString() + QStringLiteral("\r\n")).toUtf8());
        }
        auto c = std::make_shared<AdoConnection>();
        // The string names only the link file. Provider and driver have to be taken from its last
        // line, and engine() then shows that the connection really went through ODBC.
        c->setConnectionString(QStringLiteral("File Name=%1;").arg(udl));
        QVERIFY2(c->open(), qPrintable(c->errorDescription()));
        QCOMPARE(c->engine(), Engine::ODBC);
        AdoRecordset rs;
        QVERIFY2(rs.open(QStringLiteral("SELECT * FROM \"People\" ORDER BY \"ID\""), c), qPrintable(rs.errorDescription()));
        QCOMPARE(rs.recordCount(), 2);
        QVERIFY(rs.find(QStringLiteral("[Name] = 'O''Brien'")));
        QCOMPARE(rs.absolutePosition(), 1);
        QVERIFY(rs.field(QStringLiteral("Name")).setValue(QStringLiteral("Byrne")));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        AdoRecordset check;
        // Reads the row by its key through a second recordset, to see the change in the table and
        // not in the one that made it.
        QVERIFY(check.open(QStringLiteral("SELECT \"Name\" FROM \"People\" WHERE \"ID\" = ?"), c, adOpenStatic, adLockReadOnly,
                           adCmdText, {rs.value(QStringLiteral("ID"))}));
        QCOMPARE(check.value(0).toString(), QStringLiteral("Byrne"));
        AdoCatalog cat(c);
        QVERIFY(cat.tableExists(QStringLiteral("People")));

        // A new row gets its generated key, so it can be changed at once.
        QVERIFY(rs.addNew());
        QVERIFY(rs.field(QStringLiteral("Name")).setValue(QStringLiteral("Added")));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        // SQLite numbers a new row in such a key column one above the highest, so after rows 1 and
        // 2 this is 3. Without that key in the recordset, the second update() could not address
        // the row.
        QCOMPARE(rs.value(QStringLiteral("ID")).toInt(), 3);
        QVERIFY(rs.field(QStringLiteral("Name")).setValue(QStringLiteral("Added Later")));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        QVERIFY(check.open(QStringLiteral("SELECT \"Name\" FROM \"People\" WHERE \"ID\" = 3"), c));
        QCOMPARE(check.value(0).toString(), QStringLiteral("Added Later"));
    }

    // Qt Test calls this once after the last test. Emptying the map destroys the databases while
    // the application object still exists; the connections were local to their tests and are gone
    // by then.
    void cleanupTestCase() { m_dbs.clear(); }
};

// Builds a main() with a QCoreApplication, so the program needs no display. The moc include after
// it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_RecordsetEngine)
#include "tst_recordsetengine.moc"
