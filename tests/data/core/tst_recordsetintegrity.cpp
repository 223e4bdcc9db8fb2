// What the recordset engine must never lose or corrupt: writes that touch exactly their one row
// and notice other users' changes, aliased columns, table rebuilds, exact values on a client
// time zone that differs from the server's, and rows kept through resync and a failed requery.
// SQLite, PostgreSQL and, where it applies, the SQLite file through ODBC.
#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/core/modADO.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/recordset/AdoCatalog.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoRecordset.h"

#include <QSqlQuery>
#include <QtTest>

#include <ctime>
#include <map>

using namespace Ado;

namespace {

// Not an engine of TestDatabase: connect() maps this name to the SQLite database and only opens it
// another way. Tests that list it therefore run the same SQL on the same SQLite file, with
// expected results that may differ where the driver tells less about its columns.
const QString kOdbc = QStringLiteral("odbc");
// Looked for with contains(), so the recordset may put other words around it. The same fragment is
// expected when another user changed the row and when the row is gone, so a change of wording in
// the engine has to be made here too.
const QString kConflict = QStringLiteral("Some values may have been changed since it was last read");

} // namespace

// Each test takes a connection from connect(), builds its tables anew with recreate(), works
// through a recordset and then asks the database itself through scalar(), count() or snapshot().
// These helpers open recordsets of their own, so a wrong value held only in the tested recordset's
// memory cannot pass for a stored one. The databases are shared by the tests, the tables are not
// relied on from one data row to the next.
class tst_RecordsetIntegrity : public QObject
{
    Q_OBJECT

public:
    // A client time zone other than UTC, the test server's zone and the one Qt's PostgreSQL
    // driver converts date-times to: date-times without zone must not move.
    static void initMain()
    {
        // Qt's test main calls initMain() before it creates the application object, so the zone is
        // in place before any date-time is converted. New York suits because it is hours away from
        // UTC and has daylight-saving days; tzset() makes the C library take up the changed
        // variable.
        qputenv("TZ", "America/New_York");
        tzset();
    }

private:
    // Keyed by the base engine, so ODBC and SQLite share one entry. Each database is created on
    // the first connect() that needs it and lives until cleanupTestCase(), which spares a new
    // database for every data row.
    std::map<QString, std::unique_ptr<TestDatabase>> m_dbs;

    // A new connection to the engine's database (ODBC: the SQLite file through its ODBC driver),
    // or null when the engine is not available here.
    AdoConnectionPtr connect(const QString& engine)
    {
        const QString base = engine == kOdbc ? TestDatabase::kSQLite : engine;
        // Checked before the map is touched: without the driver the SQLite database is not created
        // just for an ODBC test. The null result is what makes the calling test skip instead of
        // fail.
        if (engine == kOdbc && TestDatabase::sqliteOdbcDriver().isEmpty())
            return nullptr;
        // A reference to the map's entry, so filling db fills the map. If create() fails the entry
        // goes back to null and the next call tries again, rather than calling open() on a
        // database that was never made.
        auto& db = m_dbs[base];
        if (!db) {
            db = std::make_unique<TestDatabase>(base);
            QString reason;
            if (!db->create(&reason)) {
                db.reset();
                return nullptr;
            }
        }
        // Each call opens another connection to the same database. That is how
        // optimisticConflict() gets its second user.
        if (engine != kOdbc)
            return db->open();
        // The SQLite file again, reached through its ODBC driver by putting the MSDASQL provider
        // in front of the driver's own connection string. A connection that cannot be opened
        // counts as engine not available, the same as a missing driver.
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(QStringLiteral("Provider=MSDASQL.1;") + db->odbcConnectionString());
        return c->open() ? c : nullptr;
    }

    // For tests whose data is the engine alone: one row per engine, named after it. Tests with
    // further columns build their own table, and those that cannot run through ODBC pass a shorter
    // list.
    static void addEngines(const QStringList& engines = {TestDatabase::kSQLite, TestDatabase::kPostgreSQL, kOdbc})
    {
        QTest::addColumn<QString>("engine");
        for (const QString& e : engines)
            QTest::newRow(qPrintable(e)) << e;
    }

    // A data-layer session on a table of the engine's database.
    void pointAt(clsWDOSession& session, const QString& engine, const QString& table)
    {
        // Needs an earlier connect() for the same engine: at() throws when the map has no entry
        // for it. The ODBC name is never a key of the map, so the data-layer tests run on SQLite
        // and PostgreSQL only.
        TestDatabase* db = m_dbs.at(engine).get();
        clsWDOAddress address;
        // The two engines are addressed differently: SQLite by the path of its file under the
        // dskAccess kind, PostgreSQL by a full connection string. Kind and settings have to change
        // together.
        address.setDBType(engine == TestDatabase::kSQLite ? dskAccess : dskConnectionString);
        address.setConnectionSettings(engine == TestDatabase::kSQLite ? db->sqlitePath() : db->connectionString());
        session.setAddress(&address);
        session.getCommand()->setCommandType(cmdSelectStatement);
        session.getCommand()->setLinkedTable(table);
    }

    // Quotes a name the way the connection's dialect does. The tests' literal SQL writes double
    // quotes directly, which all the engines used here accept.
    static QString q(const AdoConnectionPtr& c, const QString& name) { return c->dialect().quoteIdentifier(name); }

    // The tests put this column first in the table and leave it out of their inserts. In a freshly
    // created table the rows are then numbered 1, 2, 3 in insertion order, and expected texts such
    // as "1:Ann:30|2:null:40" count on that.
    static QString identity(const AdoConnectionPtr& c)
    {
        return q(c, QStringLiteral("ID")) + QLatin1Char(' ') + c->dialect().identityColumnDefinition();
    }

    // The result of the drop is not checked, as the table may not be there yet. A failed CREATE is
    // recorded as a test failure, but QVERIFY2 returns only from this helper and not from the test
    // that called it.
    static void recreate(const AdoConnectionPtr& c, const QString& table, const QString& columns)
    {
        c->execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(q(c, table)));
        QVERIFY2(c->execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(q(c, table), columns)), qPrintable(c->errorDescription()));
    }

    // First column of the first row. A statement that fails and one that yields no row both give
    // an invalid QVariant; count() relies on this to tell a failure from a number.
    static QVariant scalar(const AdoConnectionPtr& c, const QString& sql, const QVariantList& values = {})
    {
        AdoRecordset rs;
        if (!rs.open(sql, c, adOpenStatic, adLockReadOnly, adCmdText, values) || rs.isEOF())
            return QVariant();
        return rs.value(0);
    }

    // The where text is appended straight after the quoted table name, so it must bring its own
    // leading space, as in " WHERE ...". Its question marks take values in order. The result is -1
    // when the query fails, so an expected count of 0 cannot be met by an error.
    static int count(const AdoConnectionPtr& c, const QString& table, const QString& where = QString(), const QVariantList& values = {})
    {
        const QVariant v = scalar(c, QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(q(c, table), where), values);
        return v.isValid() ? v.toInt() : -1;
    }

    // "ID:Name:Age" of every row in key order.
    static QString snapshot(const AdoConnectionPtr& c, const QString& table)
    {
        AdoRecordset rs;
        // On failure the error text is returned in place of the rows, so the comparison in the
        // test fails and prints the reason.
        if (!rs.open(QStringLiteral("SELECT \"ID\", \"Name\", \"Age\" FROM %1 ORDER BY \"ID\"").arg(q(c, table)), c,
                     adOpenStatic, adLockReadOnly))
            return rs.errorDescription();
        QStringList rows;
        for (; !rs.isEOF(); rs.moveNext()) {
            // A Null name is written as "null" to keep it apart from an empty one: a row with ID
            // 2, no name and age 40 gives "2:null:40". The age has no such mark and would come out
            // empty.
            const QVariant name = rs.value(1);
            rows << QStringLiteral("%1:%2:%3").arg(rs.value(0).toString(),
                                                   isNullVariant(name) ? QStringLiteral("null") : name.toString(),
                                                   rs.value(2).toString());
        }
        return rows.join(QLatin1Char('|'));
    }

private slots:
    // ---- Writes

    // Twin rows of a table without a key: a write that would touch both touches neither, in the
    // connection's own transaction or in one the caller holds, which stays usable.
    void keylessWriteTouchesOneRow_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("callerTransaction");
        // Three engines, update or delete, own or caller's transaction: twelve rows, since the
        // refused write has to be undone in a different way when the transaction is not the
        // recordset's to roll back.
        for (const QString& e : {TestDatabase::kSQLite, TestDatabase::kPostgreSQL, kOdbc})
            for (bool remove : {false, true})
                for (bool tx : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2%3").arg(e, remove ? QStringLiteral("delete") : QStringLiteral("update"),
                                                                          tx ? QStringLiteral(" in caller's transaction") : QString())))
                        << e << remove << tx;
    }
    void keylessWriteTouchesOneRow()
    {
        QFETCH(QString, engine);
        QFETCH(bool, remove);
        QFETCH(bool, callerTransaction);
        auto c = connect(engine);
        if (!c) QSKIP("engine not available");
        const QString table = QStringLiteral("Twins");
        // With no key, the row can only be named by its column values, and the two rows ('T',
        // 'Twin') give the same criteria. 'Single' is the counterpart whose values match exactly
        // one row, so its write must go through.
        recreate(c, table, QStringLiteral("\"Code\" VARCHAR(10), \"Name\" VARCHAR(20)"));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Twins\" VALUES ('T', 'Twin')")));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Twins\" VALUES ('T', 'Twin')")));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Twins\" VALUES ('S', 'Single')")));

        AdoRecordset rs;
        QVERIFY2(rs.open(QStringLiteral("SELECT * FROM \"Twins\""), c), qPrintable(rs.errorDescription()));
        if (callerTransaction) {
            // The caller's own uncommitted insert is the probe: if refusing the twin write rolled
            // back the whole transaction, 'Inside' would be lost and the last count of the test
            // would be 0 instead of 1.
            QVERIFY(c->beginTrans());
            QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Twins\" VALUES ('I', 'Inside')")));
        }
        QVERIFY(rs.find(QStringLiteral("[Name] = 'Twin'")));
        if (remove) {
            QVERIFY(!rs.deleteCurrent());
        } else {
            // Setting the field only changes the pending edit, so it succeeds; the refusal comes
            // from update(), where the statement meets two rows. cancelUpdate() then drops the
            // edit, so the moves below do not carry it along.
            QVERIFY(rs.field(QStringLiteral("Name")).setValue(QStringLiteral("Changed")));
            QVERIFY(!rs.update());
            rs.cancelUpdate();
        }
        QVERIFY(!rs.errorDescription().isEmpty());
        // Both twins must still be there, not just one: this catches a delete that removed one and
        // an update that renamed one. For the caller's transaction it is read before the commit,
        // and the same count is taken again after it.
        QCOMPARE(count(c, table, QStringLiteral(" WHERE \"Name\" = 'Twin'")), 2);

        // The single row is still written, and the caller's transaction still commits.
        QVERIFY(rs.moveFirst());
        QVERIFY(rs.find(QStringLiteral("[Name] = 'Single'")));
        QVERIFY(rs.field(QStringLiteral("Name")).setValue(QStringLiteral("Alone")));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        if (callerTransaction)
            QVERIFY2(c->commitTrans(), qPrintable(c->errorDescription()));
        QCOMPARE(count(c, table, QStringLiteral(" WHERE \"Name\" = 'Twin'")), 2);
        QCOMPARE(count(c, table, QStringLiteral(" WHERE \"Name\" = 'Alone'")), 1);
        // Without the caller's transaction the row was never inserted, hence the expected 0.
        QCOMPARE(count(c, table, QStringLiteral(" WHERE \"Name\" = 'Inside'")), callerTransaction ? 1 : 0);
    }

    // Two users edit one row: the second write sees the first one's change to the columns it
    // changes (Null included) and writes nothing; changes to other columns do not conflict.
    void optimisticConflict_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("otherChange");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("after");
        // The id serves both as ID and as position, since rows are numbered from 1 and read in ID
        // order. In "another column changed" the recordset still holds age 30 while the table has
        // 31; the expected "1:Mine:31" shows that only Name is written and the stale 30 is not put
        // back. "same value written again" shows that the check compares values: a write by
        // someone else that leaves 'Ann' as it was is no conflict.
        const struct { const char* name; int id; const char* other; bool written; const char* after; } cases[] = {
            {"same column changed", 1, "SET \"Name\" = 'Other' WHERE \"ID\" = 1", false, "1:Other:30|2:null:40"},
            {"changed to Null", 1, "SET \"Name\" = NULL WHERE \"ID\" = 1", false, "1:null:30|2:null:40"},
            {"Null changed to a value", 2, "SET \"Name\" = 'Other' WHERE \"ID\" = 2", false, "1:Ann:30|2:Other:40"},
            {"another column changed", 1, "SET \"Age\" = 31 WHERE \"ID\" = 1", true, "1:Mine:31|2:null:40"},
            {"same value written again", 1, "SET \"Name\" = 'Ann' WHERE \"ID\" = 1", true, "1:Mine:30|2:null:40"},
            {"Null kept", 2, "SET \"Age\" = 41 WHERE \"ID\" = 2", true, "1:Ann:30|2:Mine:41"},
        };
        for (const QString& e : {TestDatabase::kSQLite, TestDatabase::kPostgreSQL, kOdbc})
            for (const auto& k : cases)
                QTest::newRow(qPrintable(e + QLatin1Char(' ') + QLatin1String(k.name)))
                    << e << k.id << QString::fromLatin1(k.other) << k.written << QString::fromLatin1(k.after);
    }
    void optimisticConflict()
    {
        QFETCH(QString, engine);
        QFETCH(int, id);
        QFETCH(QString, otherChange);
        QFETCH(bool, written);
        QFETCH(QString, after);
        auto c = connect(engine);
        if (!c) QSKIP("engine not available");
        // The second user. The engine has just given one connection, so failing to get another is
        // an error and not a reason to skip.
        auto other = connect(engine);
        QVERIFY(other);
        recreate(c, QStringLiteral("Shared"), identity(c) + QStringLiteral(", \"Name\" VARCHAR(20), \"Age\" INTEGER"));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Shared\" (\"Name\", \"Age\") VALUES ('Ann', 30)")));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Shared\" (\"Name\", \"Age\") VALUES (NULL, 40)")));

        AdoRecordset rs;
        QVERIFY2(rs.open(QStringLiteral("SELECT * FROM \"Shared\" ORDER BY \"ID\""), c), qPrintable(rs.errorDescription()));
        // The order matters: the recordset has read its rows, then the other connection changes
        // the table, then the edit is written. The old value in the recordset is therefore the one
        // from before the change, 'Ann' for row 1 and Null for row 2.
        QVERIFY(rs.setAbsolutePosition(id));
        QVERIFY2(other->execute(QStringLiteral("UPDATE \"Shared\" ") + otherChange), qPrintable(other->errorDescription()));
        QVERIFY(rs.field(QStringLiteral("Name")).setValue(QStringLiteral("Mine")));
        // In the Null cases the criteria need an IS NULL test, because a comparison with = is
        // never true for Null in SQL. Otherwise "Null kept" would be reported as a conflict though
        // nobody touched the name.
        QCOMPARE(rs.update(), written);
        if (!written)
            QVERIFY2(rs.errorDescription().contains(kConflict), qPrintable(rs.errorDescription()));
        // Read through the other connection, so a successful write must also be committed to be
        // seen here.
        QCOMPARE(snapshot(other, QStringLiteral("Shared")), after);
    }

    // A row deleted by another user since it was read: update and delete both conflict.
    void writeToRowDeletedElsewhere_data() { addEngines(); }
    void writeToRowDeletedElsewhere()
    {
        QFETCH(QString, engine);
        auto c = connect(engine);
        if (!c) QSKIP("engine not available");
        recreate(c, QStringLiteral("Gone"), identity(c) + QStringLiteral(", \"Name\" VARCHAR(20), \"Age\" INTEGER"));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Gone\" (\"Name\", \"Age\") VALUES ('Ann', 30)")));
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM \"Gone\""), c));
        // The same connection deletes the row behind the recordset's back; what counts is that the
        // recordset still holds it as read. The update then finds no row to change, which has to
        // be reported and not taken for a success.
        QVERIFY(c->execute(QStringLiteral("DELETE FROM \"Gone\"")));
        QVERIFY(rs.field(QStringLiteral("Name")).setValue(QStringLiteral("Mine")));
        QVERIFY(!rs.update());
        QVERIFY2(rs.errorDescription().contains(kConflict), qPrintable(rs.errorDescription()));
        // Drops the refused edit first, so that deleteCurrent() is tested on a row without pending
        // changes and its error is its own.
        rs.cancelUpdate();
        QVERIFY(!rs.deleteCurrent());
        QVERIFY2(rs.errorDescription().contains(kConflict), qPrintable(rs.errorDescription()));
    }

    // Result columns that are not the base column of their name: an edit goes to the column the
    // value came from, on the row it came from, or is refused; never to another column or row.
    // Where the driver says where a column comes from (SQLite, PostgreSQL) an aliased column
    // writes to its own column; on ODBC only a plain column of the select list is written.
    void aliasedColumns_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("after");   // the table afterwards; "refused": unchanged, the edit refused
        // Expected results come in two forms: mapped for drivers that name a column's origin,
        // plain for ODBC. In the "age as key" cases row A has ID 1 and age 2, so the select
        // returns 2 under the name ID. A write that believed the name would look for ID 2 and
        // change row B; the expected "1:A2:2|2:B:30" has row A changed. Editing that column to 5
        // must reach Age, giving "1:A:5", or be refused. An expression has no column to write to,
        // so it is refused everywhere.
        const struct { const char* name; const char* select; const char* field; QVariant value; const char* mapped; const char* plain; } cases[] = {
            {"age as key, name edited", "SELECT \"Age\" AS \"ID\", \"Name\" FROM \"Aliased\" WHERE \"Name\" = 'A'", "Name",
             QStringLiteral("A2"), "1:A2:2|2:B:30", "1:A2:2|2:B:30"},
            {"age as key without AS", "SELECT \"Age\" \"ID\", \"Name\" FROM \"Aliased\" WHERE \"Name\" = 'A'", "Name",
             QStringLiteral("A2"), "1:A2:2|2:B:30", "1:A2:2|2:B:30"},
            {"age as key edited", "SELECT \"Age\" AS \"ID\", \"Name\" FROM \"Aliased\" WHERE \"Name\" = 'A'", "ID", 5,
             "1:A:5|2:B:30", "refused"},
            {"name as age edited", "SELECT \"ID\", \"Name\" AS \"Age\" FROM \"Aliased\" ORDER BY \"ID\"", "Age",
             QStringLiteral("7"), "1:7:2|2:B:30", "refused"},
            {"expression", "SELECT \"ID\", \"Age\" + 1 AS \"Age\" FROM \"Aliased\" ORDER BY \"ID\"", "Age", 7,
             "refused", "refused"},
            {"qualified name", "SELECT \"Aliased\".\"ID\", \"Aliased\".\"Name\" FROM \"Aliased\" ORDER BY \"ID\"", "Name",
             QStringLiteral("Q"), "1:Q:2|2:B:30", "1:Q:2|2:B:30"},
        };
        for (const QString& e : {TestDatabase::kSQLite, TestDatabase::kPostgreSQL, kOdbc})
            for (const auto& k : cases)
                QTest::newRow(qPrintable(e + QLatin1Char(' ') + QLatin1String(k.name)))
                    << e << QString::fromLatin1(k.select) << QString::fromLatin1(k.field) << k.value
                    << QString::fromLatin1(e == kOdbc ? k.plain : k.mapped);
    }
    void aliasedColumns()
    {
        QFETCH(QString, engine);
        QFETCH(QString, select);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, after);
        auto c = connect(engine);
        if (!c) QSKIP("engine not available");
        recreate(c, QStringLiteral("Aliased"), identity(c) + QStringLiteral(", \"Name\" VARCHAR(20), \"Age\" INTEGER"));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Aliased\" (\"Name\", \"Age\") VALUES ('A', 2)")));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Aliased\" (\"Name\", \"Age\") VALUES ('B', 30)")));
        AdoRecordset rs;
        QVERIFY2(rs.open(select, c), qPrintable(rs.errorDescription()));
        // The refusal may come from either step, from setValue() or from update(), and the test
        // accepts both.
        const bool edited = rs.field(field).setValue(value) && rs.update();
        const QString table = snapshot(c, QStringLiteral("Aliased"));
        // Two comparisons, as a refusal alone proves little: the first checks whether the edit was
        // taken and where it went, the second that a refused edit left the table at its starting
        // rows, "1:A:2|2:B:30".
        QCOMPARE(edited ? table : QStringLiteral("refused"), after);
        QCOMPARE(table, after == QLatin1String("refused") ? QStringLiteral("1:A:2|2:B:30") : after);
    }

    // An auto-number column added to a SQLite table keeps the table's own definition: types,
    // constraints, defaults, indexes, triggers and views stay, rows are numbered.
    void autoNumberKeepsTableDefinition()
    {
        // SQLite's ALTER TABLE cannot add a primary key column, so the engine has to build a new
        // table, copy the rows and put it in the old one's place. Everything checked below is
        // something such a copy can lose.
        auto c = connect(TestDatabase::kSQLite);
        QVERIFY(c);
        // The view and the audit table are separate objects that outlive the Stock table, so they
        // are dropped by hand. The index and the trigger belong to Stock and go with it in
        // recreate().
        c->execute(QStringLiteral("DROP VIEW IF EXISTS \"Cheap\""));
        c->execute(QStringLiteral("DROP TABLE IF EXISTS \"Audit\""));
        // The definition is picked to be hard to carry over: commas inside DECIMAL(10,2), a
        // comment after a comma, a column without a type, and a CHECK that belongs to the table
        // and not to a column. Splitting the text at each comma would tear it apart.
        recreate(c, QStringLiteral("Stock"),
                 QStringLiteral("\"Code\" TEXT NOT NULL UNIQUE,\n"
                                "  \"Price\" DECIMAL(10,2) DEFAULT 1.5 CHECK (\"Price\" >= 0), -- in euros\n"
                                "  \"Note\",\n"
                                "  \"Qty\" INTEGER DEFAULT 0 COLLATE BINARY,\n"
                                "  CHECK (\"Qty\" < 1000)"));
        QVERIFY(c->execute(QStringLiteral("CREATE INDEX \"Stock by price\" ON \"Stock\" (\"Price\" DESC)")));
        QVERIFY(c->execute(QStringLiteral("CREATE TABLE \"Audit\" (\"What\" TEXT)")));
        QVERIFY(c->execute(QStringLiteral("CREATE TRIGGER \"Stock audit\" AFTER INSERT ON \"Stock\" "
                                          "BEGIN INSERT INTO \"Audit\" VALUES (new.\"Code\"); END")));
        QVERIFY(c->execute(QStringLiteral("CREATE VIEW \"Cheap\" AS SELECT \"Code\" FROM \"Stock\" WHERE \"Price\" < 2")));
        // Note has no type, so SQLite keeps what it is given: a blob in this row, text in the
        // next. The second row leaves out Price and Qty to have their defaults filled in.
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Stock\" (\"Code\", \"Price\", \"Note\", \"Qty\") VALUES ('a', 1.25, x'00ff', 3)")));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Stock\" (\"Code\", \"Note\") VALUES ('b', 'text')")));
        // One text per column with name, type, not-null flag and default, "-" standing for no
        // default: Code gives "Code TEXT 1 -" and Price "Price DECIMAL(10,2) 0 1.5". It queries
        // the driver directly, so the recordset's own view of types plays no part.
        const auto types = [&c]() {
            QStringList t;
            QSqlQuery query(c->database());
            query.exec(QStringLiteral("SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || ifnull(dflt_value, '-') FROM pragma_table_info('Stock')"));
            while (query.next()) t << query.value(0).toString();
            return t;
        };
        const QStringList before = types();

        AdoCatalog cat(c);
        AdoColumnInfo id;
        id.name = QStringLiteral("ID");
        id.type = adInteger;
        id.autoIncrement = true;
        id.nullable = false;
        QVERIFY2(cat.addColumn(QStringLiteral("Stock"), id), qPrintable(cat.errorDescription()));

        QStringList expected = before;
        expected << QStringLiteral("ID INTEGER 0 -");
        QCOMPARE(types(), expected);
        QCOMPARE(cat.primaryKeyColumns(QStringLiteral("Stock")), QStringList{QStringLiteral("ID")});
        // The rows get 1 and 2 in the order they were inserted. quote() shows the storage class
        // along with the value, X'00FF' for a blob and 'text' for text, so a blob turned into text
        // by the copy would be noticed.
        QCOMPARE(scalar(c, QStringLiteral("SELECT group_concat(\"ID\" || \"Code\" || quote(\"Note\"), ',') FROM \"Stock\"")).toString(),
                 QStringLiteral("1aX'00FF',2b'text'"));
        QCOMPARE(scalar(c, QStringLiteral("SELECT \"Price\" FROM \"Stock\" WHERE \"Code\" = 'b'")).toDouble(), 1.5);
        // Constraints hold, the index, trigger and view are there, and the database is sound.
        QVERIFY(!c->execute(QStringLiteral("INSERT INTO \"Stock\" (\"Code\") VALUES ('a')")));
        // Each insert breaks one rule: a price of -1 the column's CHECK, a quantity of 5000 the
        // table's CHECK, and a missing Code the NOT NULL.
        QVERIFY(!c->execute(QStringLiteral("INSERT INTO \"Stock\" (\"Code\", \"Price\") VALUES ('c', -1)")));
        QVERIFY(!c->execute(QStringLiteral("INSERT INTO \"Stock\" (\"Code\", \"Qty\") VALUES ('c', 5000)")));
        QVERIFY(!c->execute(QStringLiteral("INSERT INTO \"Stock\" (\"Price\") VALUES (1)")));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Stock\" (\"Code\") VALUES ('c')")));
        // Numbering goes on after the copied rows 1 and 2, and the refused inserts above have used
        // up no number.
        QCOMPARE(scalar(c, QStringLiteral("SELECT \"ID\" FROM \"Stock\" WHERE \"Code\" = 'c'")).toInt(), 3);
        QCOMPARE(count(c, QStringLiteral("Audit")), 3);   // two before, one after: the copy fired nothing
        // The view still reads the rebuilt table under its old name. The prices are 1.25 and twice
        // the default 1.5, all below its limit of 2, so all three rows show.
        QCOMPARE(count(c, QStringLiteral("Cheap")), 3);
        QCOMPARE(scalar(c, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Stock by price'")).toString(),
                 QStringLiteral("CREATE INDEX \"Stock by price\" ON \"Stock\" (\"Price\" DESC)"));
        const QString definition = scalar(c, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Stock'")).toString();
        QVERIFY2(definition.contains(QStringLiteral("-- in euros")), qPrintable(definition));
        QCOMPARE(scalar(c, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        // The working table of the rebuild must not be left behind in the schema.
        QCOMPARE(count(c, QStringLiteral("sqlite_master"), QStringLiteral(" WHERE name LIKE '%rebuild%'")), 0);

        // A table that has a primary key already keeps it: the auto-number key is refused.
        recreate(c, QStringLiteral("Keyed"), QStringLiteral("\"Code\" TEXT PRIMARY KEY, \"Name\" TEXT"));
        // The stored definition is compared as text before and after, so a refusal that had
        // already altered the table would show.
        const QString keyed = scalar(c, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Keyed'")).toString();
        AdoColumnInfo second = id;
        QVERIFY(!cat.addColumn(QStringLiteral("Keyed"), second));
        QVERIFY(!cat.errorDescription().isEmpty());
        QCOMPARE(scalar(c, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Keyed'")).toString(), keyed);
    }

    // ---- Values

    // Date-times without zone read back as written, on a client zone that is not the server's;
    // filters at the source and in memory find them by the same value.
    void dateTimesStayAsWritten_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QDateTime>("value");
        // Values where a shift or a rounding is plain to see. 23:30 on 31 December 2013 in New
        // York is 04:30 on 1 January 2014 in UTC, so a conversion changes even the year.
        // 23:59:59.999 on 29 February 2020 would become 1 March if the milliseconds were rounded
        // up.
        const struct { const char* name; QDateTime value; } cases[] = {
            {"morning", QDateTime(QDate(2014, 5, 1), QTime(10, 0))},
            {"milliseconds", QDateTime(QDate(2014, 5, 1), QTime(10, 0, 5, 123))},
            {"winter evening", QDateTime(QDate(2013, 12, 31), QTime(23, 30))},
            {"just before midnight", QDateTime(QDate(2020, 2, 29), QTime(23, 59, 59, 999))},
        };
        for (const QString& e : {TestDatabase::kSQLite, TestDatabase::kPostgreSQL})
            for (const auto& k : cases)
                QTest::newRow(qPrintable(e + QLatin1Char(' ') + QLatin1String(k.name))) << e << k.value;
    }
    void dateTimesStayAsWritten()
    {
        QFETCH(QString, engine);
        QFETCH(QDateTime, value);
        auto c = connect(engine);
        if (!c) QSKIP("engine not available");
        recreate(c, QStringLiteral("Times"), identity(c) + QStringLiteral(", \"At\" ") + c->dialect().columnTypeName(adDate, 0));
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM \"Times\""), c));
        QVERIFY(rs.addNew());
        QVERIFY(rs.field(QStringLiteral("At")).setValue(value));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        // Read from the recordset that wrote it, then below from the server as text, then from a
        // newly opened recordset. A shift made on writing and undone on reading would pass the
        // first and last of these but not the middle one.
        QCOMPARE(rs.value(QStringLiteral("At")).toDateTime(), value);

        // What the server holds is the text written, not a time moved by the zones' difference.
        const QString text = value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        // The server turns the value into text itself, so the driver's date-time conversion has no
        // say in the result. Both formats end in three digits of milliseconds to match the text
        // built above, such as "2014-05-01 10:00:05.123".
        const QString stored = engine == TestDatabase::kPostgreSQL
                                   ? QStringLiteral("SELECT to_char(\"At\", 'YYYY-MM-DD HH24:MI:SS.MS') FROM \"Times\"")
                                   : QStringLiteral("SELECT strftime('%Y-%m-%d %H:%M:%f', \"At\") FROM \"Times\"");
        QCOMPARE(scalar(c, stored).toString(), text);

        AdoRecordset again;
        QVERIFY(again.open(QStringLiteral("SELECT * FROM \"Times\""), c));
        QCOMPARE(again.value(QStringLiteral("At")).toDateTime(), value);
        // The update has to find the row again by what it read, milliseconds included. One minute
        // later also takes the last case over midnight, to 2020-03-01 00:00:59.999. resync() then
        // replaces the value in memory with the one at the source.
        QVERIFY(again.field(QStringLiteral("At")).setValue(value.addSecs(60)));
        QVERIFY2(again.update(), qPrintable(again.errorDescription()));
        QVERIFY(again.resync());
        QCOMPARE(again.value(QStringLiteral("At")).toDateTime(), value.addSecs(60));

        // The same moment as a bound value and as the dialect's literal. The pair of >= and <
        // around the literal would give different counts if the literal were read in another zone
        // or lost its milliseconds.
        QCOMPARE(count(c, QStringLiteral("Times"), QStringLiteral(" WHERE \"At\" = ?"), {value.addSecs(60)}), 1);
        QCOMPARE(count(c, QStringLiteral("Times"), QStringLiteral(" WHERE \"At\" >= %1").arg(c->dialect().dateLiteral(value.addSecs(60)))), 1);
        QCOMPARE(count(c, QStringLiteral("Times"), QStringLiteral(" WHERE \"At\" < %1").arg(c->dialect().dateLiteral(value.addSecs(60)))), 0);
        // The in-memory filter gets its text without milliseconds, hence >= and not =: a stored
        // 10:01:05.123 is not equal to 10:01:05 but lies after it.
        QVERIFY(again.setFilter(QStringLiteral("[At] >= #%1#").arg(value.addSecs(60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))));
        QCOMPARE(again.recordCount(), 1);
    }

    // The grid shows a date-time stored as text as the local date-time the recordset hands on
    // would show it, on plain days and on New York's daylight-saving days: 02:30 on the spring day
    // does not exist and 01:30 on the autumn day comes twice.
    void gridShowsStoredDateTimesAsLocal()
    {
        auto c = connect(TestDatabase::kSQLite);
        if (!c) QSKIP("engine not available");
        recreate(c, QStringLiteral("Arrivals"), identity(c) + QStringLiteral(", \"At\" DATETIME"));
        // Besides the daylight-saving days, the list has a midnight written out, a date without
        // time and half a second, which take different ways through parsing and display.
        const QStringList stored = {QStringLiteral("2026-12-18 10:15:00"), QStringLiteral("2026-12-18 00:00:00"),
                                    QStringLiteral("2026-03-08 02:30:00"), QStringLiteral("2026-03-08 10:00:00"),
                                    QStringLiteral("2026-03-08"),          QStringLiteral("2026-11-01 01:30:00"),
                                    QStringLiteral("2026-11-01 23:59:59.5")};
        for (const QString& text : stored)
            QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Arrivals\" (\"At\") VALUES (?)"), {text}));
        clsWDOSession session;
        pointAt(session, TestDatabase::kSQLite, QStringLiteral("Arrivals"));
        QVERIFY2(session.fetchRecords(false), qPrintable(session.peekErrorMessage()));
        clsWDORecordset* rs = session.getRecordset().get();
        QCOMPARE(rs->getRecordCount(), int(stored.size()));
        const QLocale locale;
        // Expected texts are worked out from the local date-time the recordset returns, so the
        // test does not fix what becomes of the missing 02:30, only that the grid and the
        // recordset agree on it. Positions count from 1, and the false asks for no resync on the
        // move.
        for (int row = 0; row < stored.size(); ++row) {
            QVERIFY(rs->setAbsolutePosition(row + 1, false));
            const QDateTime local = rs->getFetchedFieldValue(QStringLiteral("At")).toDateTime();
            // A time of midnight is shown as a date alone, whether it was stored as "00:00:00" or
            // left out. Asked for as adDBDate, the same column shows just the date whatever its
            // time.
            const QString shown = local.time() == QTime(0, 0) ? locale.toString(local.date(), QLocale::ShortFormat)
                                                              : locale.toString(local, QLocale::ShortFormat);
            QCOMPARE(rs->getFieldValueForRecordGrid(adDate, QStringLiteral("At")), shown);
            QCOMPARE(rs->getFieldValueForRecordGrid(adDBDate, QStringLiteral("At")),
                     locale.toString(local.date(), QLocale::ShortFormat));
        }
        // A plain day shows what was written.
        QVERIFY(rs->setAbsolutePosition(1, false));
        // The loop compares the grid with the recordset, so an equal shift in both would escape
        // it. Here the expected text is built from the written 10:15 itself, held as UTC so that
        // no zone rule touches it.
        QCOMPARE(rs->getFieldValueForRecordGrid(adDate, QStringLiteral("At")),
                 locale.toString(QDateTime(QDate(2026, 12, 18), QTime(10, 15), Qt::UTC), locale.dateTimeFormat(QLocale::ShortFormat)));
    }

    // Whole numbers of 64 bits and exact decimals keep every digit, from the field to the
    // database and back, whether the field is given a number or text, directly or through the
    // data layer's field setter.
    void exactNumbers_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("columnType");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dataLayer");
        // 2 to the power 53 plus 3. From 2^53 on a double can hold only even whole numbers, so a
        // trip through one would turn 9007199254740995 into 9007199254740996, and the last digit
        // gives it away.
        const qlonglong big = 9007199254740995LL;
        for (const QString& e : {TestDatabase::kSQLite, TestDatabase::kPostgreSQL}) {
            const auto row = [&e](const char* name) -> QTestData& { return QTest::newRow(qPrintable(e + QLatin1Char(' ') + QLatin1String(name))); };
            row("bigint as number") << e << "BIGINT" << QVariant(big) << "9007199254740995" << false;
            row("bigint as text") << e << "BIGINT" << QVariant(QStringLiteral("9007199254740995")) << "9007199254740995" << false;
            row("bigint as text, data layer") << e << "BIGINT" << QVariant(QStringLiteral("9007199254740995")) << "9007199254740995" << true;
            row("negative bigint") << e << "BIGINT" << QVariant(-big) << "-9007199254740995" << false;
            row("largest bigint") << e << "BIGINT" << QVariant(std::numeric_limits<qlonglong>::max()) << "9223372036854775807" << false;
        }
        // SQLite keeps a decimal of more than 15 digits only when it is whole (as an integer).
        QTest::newRow("sqlite whole decimal") << TestDatabase::kSQLite << "NUMERIC(18,4)" << QVariant(big) << "9007199254740995" << false;
        QTest::newRow("sqlite whole decimal as text") << TestDatabase::kSQLite << "NUMERIC(18,4)"
                                                      << QVariant(QStringLiteral("9007199254740995")) << "9007199254740995" << false;
        const auto pg = [](const char* name) -> QTestData& { return QTest::newRow(qPrintable(QStringLiteral("postgresql ") + QLatin1String(name))); };
        // Eighteen significant digits, more than a double can keep, so this value survives only if
        // it travels as text or as an exact decimal.
        pg("decimal as text") << TestDatabase::kPostgreSQL << "NUMERIC(18,4)" << QVariant(QStringLiteral("12345678901234.5678"))
                              << "12345678901234.5678" << false;
        pg("decimal as text, data layer") << TestDatabase::kPostgreSQL << "NUMERIC(18,4)"
                                          << QVariant(QStringLiteral("12345678901234.5678")) << "12345678901234.5678" << true;
        pg("negative decimal") << TestDatabase::kPostgreSQL << "NUMERIC(18,4)" << QVariant(QStringLiteral("-99999999999999.9999"))
                               << "-99999999999999.9999" << false;
        // A scale of 4 makes the server's own text for this value 0.1000; the expected "0.1" means
        // that the filling zeros are not part of what the recordset returns.
        pg("small decimal") << TestDatabase::kPostgreSQL << "NUMERIC(18,4)" << QVariant(0.1) << "0.1" << false;
        pg("whole decimal") << TestDatabase::kPostgreSQL << "NUMERIC(20,0)" << QVariant(big) << "9007199254740995" << false;
        // 1.005 lies exactly halfway, and PostgreSQL's numeric type rounds such a value away from
        // zero, to 1.01. The nearest double is slightly below 1.005, so rounding that exactly
        // would give 1.00.
        pg("rounded by the column") << TestDatabase::kPostgreSQL << "NUMERIC(18,2)" << QVariant(QStringLiteral("1.005")) << "1.01" << false;
    }
    void exactNumbers()
    {
        QFETCH(QString, engine);
        QFETCH(QString, columnType);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(bool, dataLayer);
        auto c = connect(engine);
        if (!c) QSKIP("engine not available");
        recreate(c, QStringLiteral("Numbers"), identity(c) + QStringLiteral(", \"N\" ") + columnType);
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM \"Numbers\""), c));
        QVERIFY(rs.addNew());
        // The data layer's setter is a second way into the same field. It must hand on text such
        // as "12345678901234.5678" without making a double of it on the way.
        if (dataLayer)
            QVERIFY2(modADO::setADODBFieldValue(rs.field(QStringLiteral("N")), value, 0, 0), qPrintable(rs.errorDescription()));
        else
            QVERIFY2(rs.field(QStringLiteral("N")).setValue(value), qPrintable(rs.errorDescription()));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
        // The digits go into the statement as a number literal, so the server compares them with
        // what it stores and no value conversion on the client can hide a loss.
        QCOMPARE(count(c, QStringLiteral("Numbers"), QStringLiteral(" WHERE \"N\" = ") + text), 1);

        AdoRecordset again;
        QVERIFY(again.open(QStringLiteral("SELECT * FROM \"Numbers\""), c));
        const QVariant read = again.value(QStringLiteral("N"));
        QCOMPARE(read.toString(), text);
        // The text alone would not tell a 64-bit integer from a string holding the same digits, so
        // the type is checked as well.
        if (columnType == QLatin1String("BIGINT"))
            QCOMPARE(read.metaType().id(), int(QMetaType::LongLong));
        // Written again twice: the second update's criteria match what the first one stored.
        for (int i = 0; i < 2; ++i) {
            // In the "rounded by the column" case the field is given 1.005 while the server keeps
            // 1.01. After the first update the recordset must hold the stored 1.01 as its old
            // value, or the second would look for 1.005, find no row and report a conflict.
            QVERIFY(again.field(QStringLiteral("N")).setValue(value));
            QVERIFY2(again.update(), qPrintable(again.errorDescription()));
        }
        QCOMPARE(again.value(QStringLiteral("N")).toString(), text);
        QCOMPARE(count(c, QStringLiteral("Numbers"), QStringLiteral(" WHERE \"N\" = ") + text), 1);
    }

    // PostgreSQL text cannot hold NUL: the write says so and writes nothing.
    void nulInPostgreSQLText()
    {
        auto c = connect(TestDatabase::kPostgreSQL);
        if (!c) QSKIP("PostgreSQL not available");
        recreate(c, QStringLiteral("Texts"), identity(c) + QStringLiteral(", \"T\" VARCHAR(20)"));
        // Three characters with the NUL in the middle. Treated as a C string it would end after
        // the "a", so a silent loss would leave a row behind.
        const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM \"Texts\""), c));
        QVERIFY(rs.addNew());
        QVERIFY(rs.field(QStringLiteral("T")).setValue(withNul));
        QVERIFY(!rs.update());
        QVERIFY2(rs.errorDescription().contains(QStringLiteral("NUL")), qPrintable(rs.errorDescription()));
        rs.cancelUpdate();
        // The same value as a bound parameter of a plain statement, outside any recordset: the
        // check has to cover both ways. The final count of 0 shows that neither left a shortened
        // text.
        QVERIFY(!c->execute(QStringLiteral("INSERT INTO \"Texts\" (\"T\") VALUES (?)"), {withNul}));
        QVERIFY2(c->errorDescription().contains(QStringLiteral("NUL")), qPrintable(c->errorDescription()));
        QCOMPARE(count(c, QStringLiteral("Texts")), 0);
    }

    // ---- Resync and requery

    void resyncAllDropsRowsGoneAtSource_data() { addEngines({TestDatabase::kSQLite, TestDatabase::kPostgreSQL}); }
    // The recordset stands on the third row while the second is removed from it. It must stay on
    // C, now second of two, with the new age 9, and not keep the number 3, which would lie beyond
    // the end.
    void resyncAllDropsRowsGoneAtSource()
    {
        QFETCH(QString, engine);
        auto c = connect(engine);
        if (!c) QSKIP("engine not available");
        recreate(c, QStringLiteral("Sync"), identity(c) + QStringLiteral(", \"Name\" VARCHAR(20), \"Age\" INTEGER"));
        for (const char* name : {"A", "B", "C"})
            QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Sync\" (\"Name\", \"Age\") VALUES (?, 1)"), {QString::fromLatin1(name)}));
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM \"Sync\" ORDER BY \"ID\""), c));
        QVERIFY(c->execute(QStringLiteral("DELETE FROM \"Sync\" WHERE \"Name\" = 'B'")));
        QVERIFY(c->execute(QStringLiteral("UPDATE \"Sync\" SET \"Age\" = 9 WHERE \"Name\" = 'C'")));
        QVERIFY(rs.setAbsolutePosition(3));
        QVERIFY2(rs.resync(adAffectAll), qPrintable(rs.errorDescription()));
        QCOMPARE(rs.recordCount(), 2);
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("C"));
        QCOMPARE(rs.value(QStringLiteral("Age")).toInt(), 9);
        // Walks the rows from the start to show that B is gone from the order itself and not just
        // left out of the count.
        QVERIFY(rs.moveFirst());
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("A"));
        QVERIFY(rs.moveNext());
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("C"));
    }

    // Without a key column every comparable column names the row, Nulls matched as Null: rows
    // re-read one after another alternate between the two forms of the statement.
    void resyncAllMatchesNullsRowByRow_data() { addEngines({TestDatabase::kSQLite, TestDatabase::kPostgreSQL}); }
    void resyncAllMatchesNullsRowByRow()
    {
        QFETCH(QString, engine);
        auto c = connect(engine);
        if (!c) QSKIP("engine not available");
        recreate(c, QStringLiteral("Sync"), QStringLiteral("\"Name\" VARCHAR(20), \"Age\" INTEGER"));
        // The ages 1, Null, 3, Null make each row need the other form than the one before it. If
        // Null were matched with =, the criteria for B and D would find nothing, and both rows
        // would be dropped as if deleted at the source.
        for (const auto& [name, age] : {std::pair{"A", QVariant(1)}, {"B", QVariant()}, {"C", QVariant(3)}, {"D", QVariant()}})
            QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Sync\" (\"Name\", \"Age\") VALUES (?, ?)"),
                               {QString::fromLatin1(name), age}));
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM \"Sync\" ORDER BY \"Name\""), c));
        QVERIFY(c->execute(QStringLiteral("DELETE FROM \"Sync\" WHERE \"Name\" = 'C'")));
        QVERIFY2(rs.resync(adAffectAll), qPrintable(rs.errorDescription()));
        QStringList names;
        QVERIFY(rs.moveFirst());
        for (; !rs.isEOF(); rs.moveNext())
            names << rs.value(QStringLiteral("Name")).toString();
        // C alone was deleted at the source; the rows on either side of it, both with Null ages,
        // must still be there.
        QCOMPARE(names, QStringList({"A", "B", "D"}));
    }

    void resyncCurrentGoneRemovesIt_data() { addEngines({TestDatabase::kSQLite, TestDatabase::kPostgreSQL}); }
    // Unlike a resync of all rows, which drops missing ones and succeeds, a resync of the current
    // row alone fails when that row is gone. The recordset removes it but goes on standing in its
    // place until the next move.
    void resyncCurrentGoneRemovesIt()
    {
        QFETCH(QString, engine);
        auto c = connect(engine);
        if (!c) QSKIP("engine not available");
        recreate(c, QStringLiteral("Sync"), identity(c) + QStringLiteral(", \"Name\" VARCHAR(20), \"Age\" INTEGER"));
        for (const char* name : {"A", "B", "C"})
            QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Sync\" (\"Name\", \"Age\") VALUES (?, 1)"), {QString::fromLatin1(name)}));
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM \"Sync\" ORDER BY \"ID\""), c));
        QVERIFY(rs.setAbsolutePosition(2));
        QVERIFY(c->execute(QStringLiteral("DELETE FROM \"Sync\" WHERE \"Name\" = 'B'")));
        QVERIFY(!rs.resync());
        QVERIFY2(rs.errorDescription().contains(QStringLiteral("deleted")), qPrintable(rs.errorDescription()));
        // The deleted row is still current though no longer counted. moveNext() from there must
        // reach C, the row that followed it, without skipping it.
        QVERIFY(rs.isCurrentDeleted());
        QCOMPARE(rs.recordCount(), 2);
        QVERIFY(rs.moveNext());
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("C"));
        QVERIFY(rs.moveFirst());
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("A"));
    }

    // The data layer moves to a row with a resync: a row gone at the source leaves the recordset,
    // and the recordset stays on the row it stood on.
    void resyncInDataLayerDropsGoneRow_data() { addEngines({TestDatabase::kSQLite, TestDatabase::kPostgreSQL}); }
    void resyncInDataLayerDropsGoneRow()
    {
        QFETCH(QString, engine);
        auto c = connect(engine);
        if (!c) QSKIP("engine not available");
        recreate(c, QStringLiteral("Sync"), identity(c) + QStringLiteral(", \"Name\" VARCHAR(20), \"Age\" INTEGER"));
        for (const char* name : {"A", "B", "C"})
            QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Sync\" (\"Name\", \"Age\") VALUES (?, 1)"), {QString::fromLatin1(name)}));
        clsWDOSession session;
        pointAt(session, engine, QStringLiteral("Sync"));
        QVERIFY2(session.fetchRecords(false), qPrintable(session.peekErrorMessage()));
        clsWDORecordset* rs = session.getRecordset().get();
        QVERIFY(rs->setAbsolutePosition(3, false));
        QVERIFY(c->execute(QStringLiteral("DELETE FROM \"Sync\" WHERE \"Name\" = 'B'")));
        // The true asks for a resync of the target. B is gone, so the move fails and B is dropped;
        // the recordset remains on C, whose position has gone from 3 to 2, so the old position
        // number cannot simply be restored.
        QVERIFY(!rs->setAbsolutePosition(2, true));
        QCOMPARE(rs->getRecordCount(), 2);
        QCOMPARE(rs->getFieldValue(QStringLiteral("Name")).toString(), QStringLiteral("C"));
    }

    // A requery that fails keeps the rows, the filter, the order and the position, and says why.
    void failedRequeryKeepsRows_data() { addEngines({TestDatabase::kSQLite, TestDatabase::kPostgreSQL}); }
    void failedRequeryKeepsRows()
    {
        QFETCH(QString, engine);
        auto c = connect(engine);
        if (!c) QSKIP("engine not available");
        recreate(c, QStringLiteral("Again"), identity(c) + QStringLiteral(", \"Name\" VARCHAR(20), \"Age\" INTEGER"));
        for (const char* name : {"A", "B", "C", "D"})
            QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Again\" (\"Name\", \"Age\") VALUES (?, 1)"), {QString::fromLatin1(name)}));
        AdoRecordset rs;
        QVERIFY(rs.open(QStringLiteral("SELECT * FROM \"Again\""), c));
        // The filter leaves B, C and D, the order turns them into D, C, B, and position 2 is C.
        // Filter, order and position each affect this result, so losing one of them in the failed
        // requery shows below.
        QVERIFY(rs.setFilter(QStringLiteral("[Name] <> 'A'")));
        QVERIFY(rs.setSort(QStringLiteral("[Name] DESC")));
        QVERIFY(rs.setAbsolutePosition(2));
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("C"));
        // Renaming the table makes the recordset's query fail while its data stays whole, so the
        // same query can succeed again once the name is back.
        QVERIFY(c->execute(QStringLiteral("ALTER TABLE \"Again\" RENAME TO \"Away\"")));

        QVERIFY(!rs.requery());
        QVERIFY(!rs.errorDescription().isEmpty());
        QVERIFY(rs.isOpen());
        // Three and not four: the filter is still applied to the kept rows, and is not just
        // remembered as text.
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(rs.absolutePosition(), 2);
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("C"));
        QCOMPARE(rs.filter(), QStringLiteral("[Name] <> 'A'"));
        QCOMPARE(rs.sort(), QStringLiteral("[Name] DESC"));

        QVERIFY(c->execute(QStringLiteral("ALTER TABLE \"Away\" RENAME TO \"Again\"")));
        // With D deleted at the source, the successful requery has to give C and B. The count of 2
        // shows that the rows were really read anew, with the filter applied again.
        QVERIFY(c->execute(QStringLiteral("DELETE FROM \"Again\" WHERE \"Name\" = 'D'")));
        QVERIFY2(rs.requery(), qPrintable(rs.errorDescription()));
        QCOMPARE(rs.recordCount(), 2);
        QCOMPARE(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("C"));
        // An edit after the requery checks that the recordset can still name its rows for writing,
        // and not only show them.
        QVERIFY(rs.field(QStringLiteral("Age")).setValue(5));
        QVERIFY2(rs.update(), qPrintable(rs.errorDescription()));
    }

    // The same through the data layer's recordset, which runs its command anew.
    void failedRequeryKeepsRowsInDataLayer_data() { addEngines({TestDatabase::kSQLite, TestDatabase::kPostgreSQL}); }
    void failedRequeryKeepsRowsInDataLayer()
    {
        QFETCH(QString, engine);
        auto c = connect(engine);
        if (!c) QSKIP("engine not available");
        recreate(c, QStringLiteral("Again"), identity(c) + QStringLiteral(", \"Name\" VARCHAR(20), \"Age\" INTEGER"));
        for (const char* name : {"A", "B", "C"})
            QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Again\" (\"Name\", \"Age\") VALUES (?, 1)"), {QString::fromLatin1(name)}));
        clsWDOSession session;
        pointAt(session, engine, QStringLiteral("Again"));
        QVERIFY2(session.fetchRecords(false), qPrintable(session.peekErrorMessage()));
        clsWDORecordset* rs = session.getRecordset().get();
        QCOMPARE(rs->getRecordCount(), 3);
        QVERIFY(rs->setAbsolutePosition(2, false));
        // The session has its own connection to the database, so the rename made here is seen by
        // its command only when that runs again.
        QVERIFY(c->execute(QStringLiteral("ALTER TABLE \"Again\" RENAME TO \"Away\"")));

        QVERIFY(!rs->requeryRecordset());
        QVERIFY(!rs->readErrorMessage().isEmpty());
        QVERIFY(rs->isRecordsetOpen());
        QCOMPARE(rs->getRecordCount(), 3);
        // Position 2 is B. A recordset that had been reopened or emptied by the failed attempt
        // would stand elsewhere or have no current row.
        QCOMPARE(rs->getAbsolutePosition(), 2);
        QCOMPARE(rs->getFieldValue(QStringLiteral("Name")).toString(), QStringLiteral("B"));

        QVERIFY(c->execute(QStringLiteral("ALTER TABLE \"Away\" RENAME TO \"Again\"")));
        QVERIFY(c->execute(QStringLiteral("DELETE FROM \"Again\" WHERE \"Name\" = 'C'")));
        QVERIFY(rs->requeryRecordset());
        QCOMPARE(rs->getRecordCount(), 2);
    }

    // Runs once after the last test, when the connections and recordsets that the tests held as
    // local variables are gone, so nothing of theirs is still using the databases being released.
    void cleanupTestCase() { m_dbs.clear(); }
};

// Creates an application object without a GUI, so the tests need no display. The moc file is
// included below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_RecordsetIntegrity)
#include "tst_recordsetintegrity.moc"
