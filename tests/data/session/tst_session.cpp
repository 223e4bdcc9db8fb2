// The data session over a card-source table on SQLite and on PostgreSQL: fetch, filter, sort,
// add and find; one table of criteria (shown text, executed text, bound values, rows) and one of
// hostile values, run on both engines; user-typed SQL; the session's tagged text.
#include "AttendeeTables.h"
#include "common/FilterCriteria.h"
#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOSchemaJoin.h"
#include "data/query/clsWDOSchemaJoinList.h"
#include "data/schema/clsWDOSchema.h"
#include "data/query/clsWDOSort.h"
#include "data/query/clsWDOSortCriteria.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

#include <map>

namespace {
// The map is the state the tests share: initTestCase fills it, cleanupTestCase empties it, and
// openSession and tableRows read it. An engine without an entry could not be set up on this
// machine. Both helpers look it up with at(), which throws std::out_of_range for an absent key, so
// a test has to pass REQUIRE_ENGINE first.
std::map<QString, std::unique_ptr<TestDatabase>>& databases()
{
    static std::map<QString, std::unique_ptr<TestDatabase>> dbs;
    return dbs;
}

// Each call builds a separate session, so what one test does to its filter, sort or recordset
// cannot reach another. Nothing is fetched here. The linked table is only a starting point: some
// tests set another table or a named join before their first fetch.
std::shared_ptr<clsWDOSession> openSession(const QString& engine)
{
    auto session = std::make_shared<clsWDOSession>();
    clsWDOAddress address;
    address.setDBType(dskConnectionString);
    address.setConnectionSettings(databases().at(engine)->connectionString());
    session->setAddress(&address);
    session->getCommand()->setLinkedTable(QStringLiteral("Attendee"));
    return session;
}

// Walks the recordset with its own cursor and leaves it at the end, so a caller that wants the
// current row afterwards has to move back first. An empty recordset gives an empty list.
QList<int> ids(clsWDORecordset* rs)
{
    QList<int> out;
    if (!rs->moveToFirstRecord())
        return out;
    while (!rs->isEOF()) {
        out.append(rs->getFetchedFieldValue(QStringLiteral("ID")).toInt());
        rs->moveToNextRecord();
    }
    // The statements compared this way ask for no order and SQL promises none, so the identifiers
    // are sorted to match the ascending lists in the test tables. A test of the sort itself cannot
    // use this function.
    std::sort(out.begin(), out.end());
    return out;
}

// Gives bound values one text form, so that a table row can state them as strings. The date
// pattern is spelled out because QVariant's own conversion puts a T between date and time:
// 1980-01-01 comes out as "1980-01-01 00:00:00".
QString valueText(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return v.toString();
}

// The texts keep the order of the command's parameters, which is the order in which the
// placeholders take them.
QStringList boundTexts(const AdoCommand& command)
{
    QStringList out;
    for (const AdoParameter& p : command.parameters())
        out.append(valueText(p.value));
    return out;
}

// Counts over a connection of its own, so the answer is what the database holds and not what a
// session has cached or left uncommitted. Failure gives -1, which differs from the 0 of an empty
// table: a dropped table therefore fails a comparison with 1 just as a wrong count does.
int tableRows(const QString& engine, const QString& table)
{
    AdoConnection c;
    c.setConnectionString(databases().at(engine)->connectionString() + u';');
    if (!c.open())
        return -1;
    QSqlQuery q(c.database());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + c.dialect().quoteIdentifier(table)) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// QSKIP returns from the test function itself, so this stays a macro.
#define REQUIRE_ENGINE(engine)                                                                  \
    if (!databases().count(engine))                                                             \
    QSKIP("RALLYON_TEST_PGHOST is not set: no PostgreSQL server for this run")

// The engine comes first in every table here. A function with more columns adds them after this
// call, and its rows must stream their values in that same order.
void addEngineColumn()
{
    QTest::addColumn<QString>("engine");
}

// SQLite folds case through a function of our own name: its lower() folds ASCII letters only.
QString foldedFor(const QString& engine, QString sql)
{
    // For SQLite, lower("FirstName") becomes rallyon_lower("FirstName"). Text without a lower(
    // call, such as a numeric comparison, passes through unchanged.
    if (engine == TestDatabase::kSQLite)
        sql.replace(QStringLiteral("lower("), QStringLiteral("rallyon_lower("));
    return sql;
}
} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once per row,
// in the order of declaration. The tests share the tables of an engine, so each must leave
// "Attendee" with its six rows and "x" with its one; later cases count them.
class tst_session : public QObject
{
    Q_OBJECT

    // Rows per engine; an engine that is not available here skips its rows.
    void engineRow(const QString& engine, const char* tag)
    {
        QTest::newRow(qPrintable(engine + u'/' + QString::fromLatin1(tag))) << engine;
    }

private slots:
    void initTestCase()
    {
        // Fixes the default locale, so that conversions which depend on it do not change with the
        // machine that runs the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        for (const QString& engine : TestDatabase::engines()) {
            auto db = std::make_unique<TestDatabase>(engine);
            QString reason;
            // A database that cannot be created only takes its engine out of the run, and the
            // reason is logged. Failing to create the tables in a database that does exist is an
            // error and stops the run.
            if (!db->create(&reason)) {
                qInfo() << engine << "skipped:" << reason;
                continue;
            }
            QVERIFY2(createAttendeeTables(*db, reason), qPrintable(reason));
            // The entry is made last, so an engine found in the map also has its tables.
            databases()[engine] = std::move(db);
        }
    }
    // Destroys the databases while the test application is still running, instead of leaving them
    // to the destructor of the function's static map after main has returned.
    void cleanupTestCase() { databases().clear(); }

    void fetchFilterSortAddFind_data()
    {
        // Both engines are named here whether or not they are available, so a missing server shows
        // up in the results as a skipped row.
        addEngineColumn();
        engineRow(QStringLiteral("sqlite"), "session");
        engineRow(QStringLiteral("postgresql"), "session");
    }
    // The steps build on one session and on the rows left by the step before: fetch, filter and
    // sort, add, find, clean up. Moving one of them changes the counts that the following ones
    // expect.
    void fetchFilterSortAddFind()
    {
        QFETCH(QString, engine);
        REQUIRE_ENGINE(engine);
        auto session = openSession(engine);
        QVERIFY2(session->fetchRecords(false), qPrintable(session->peekErrorMessage()));
        QCOMPARE(session->getRecordset()->getRecordCount(), 6);
        QCOMPARE(session->getCommand()->getLinkedTable(), QStringLiteral("Attendee"));

        // Filter: older than 30; sort: last name descending.
        auto statement = session->getCommand()->getSelectStatement();
        statement->getSelectFilterChoice()->setFilterChoice(fcFilter);
        const clsWDOFilter older = criteriaFilter(QStringLiteral("Age"), cmGreaterThan, vtNumeric, QStringLiteral("30"));
        statement->getSelectFilterChoice()->setFilterObject(&older);
        auto sort = statement->getSelectSortChoice()->getSortObject();
        sort->setSortOption(clsWDOSort::soCriteriaList);
        clsWDOSortCriteria byAge;
        // The sort goes by age, highest first, on the same column the filter tests.
        byAge.setColumnName(QStringLiteral("Age"));
        byAge.setSortOrder(sortDescending);
        sort->getSortCriteriaList()->addSortCriteria(&byAge);
        QVERIFY2(session->fetchRecords(false), qPrintable(session->peekErrorMessage()));
        auto* rs = session->getRecordset().get();
        QList<int> ages;
        // The ages are read in cursor order and not through a sorting helper, because here the
        // order is the result under test. Rows 2 and 4 are 29 or younger and drop out, which
        // leaves 63, 51, 42 and 34.
        for (rs->moveToFirstRecord(); !rs->isEOF(); rs->moveToNextRecord())
            ages.append(rs->getFetchedFieldValue(QStringLiteral("Age")).toInt());
        QCOMPARE(ages, (QList<int>{63, 51, 42, 34}));
        QVERIFY(session->isFilterOn());

        // Add through an empty recordset, then find the new record by its identifier.
        QVERIFY(session->clearFilter());
        // With the recordset closed, synchronizeForAdd has to open one itself. The count of 0 that
        // follows shows it opened for adding without loading the six existing rows.
        session->getRecordset()->closeRecordset();
        QVERIFY2(session->synchronizeForAdd(), qPrintable(session->peekErrorMessage()));
        QCOMPARE(session->getRecordset()->getRecordCount(), 0);
        // The identifier is left out on purpose, so the database assigns it and the session has to
        // report which one it was.
        const WDOColumnValuePairs pairs = {{QStringLiteral("FirstName"), QStringLiteral("Gil")},
                                           {QStringLiteral("LastName"), QStringLiteral("New")},
                                           {QStringLiteral("Age"), 20}};
        QVERIFY2(session->getRecordset()->addRecord(&pairs, nullptr), qPrintable(session->getRecordset()->peekErrorMessage()));
        const int id = session->getLastAutoNumberAddedToTable(QStringLiteral("Attendee"));
        // The rows created with the table have the identifiers 1 to 6, so a greater number can
        // only belong to the record just added.
        QVERIFY(id > 6);
        QVERIFY(session->fetchRecords(false));
        QCOMPARE(session->getRecordset()->getRecordCount(), 7);
        bool cancelled = false;
        bool multiple = false;
        const clsWDOSession::ColumnValueList byId = {{QStringLiteral("ID"), id}};
        // The second argument asks for an exact match; hostileValues passes false there to match
        // the start of the value.
        QVERIFY(session->findMatchingRecord(&byId, true, false, false, cancelled, multiple));
        // A match narrows the session's recordset to what was found, here from 7 records to 1.
        // Code that needs all the rows again has to fetch them again, as is done further down.
        QCOMPARE(session->getRecordset()->getRecordCount(), 1);
        QCOMPARE(session->getRecordset()->getFetchedFieldValue(QStringLiteral("LastName")).toString(), QStringLiteral("New"));
        // Later lookups of a shape already run bind their own values.
        for (int other : {1, 3, id, 2}) {
            // No identifier equals the one looked up just before it. A lookup that kept the
            // previous value would return the wrong row and fail the comparison of the ID.
            const clsWDOSession::ColumnValueList again = {{QStringLiteral("ID"), other}};
            QVERIFY(session->findMatchingRecord(&again, true, false, false, cancelled, multiple));
            QCOMPARE(session->getRecordset()->getRecordCount(), 1);
            QCOMPARE(session->getRecordset()->getFetchedFieldValue(QStringLiteral("ID")).toInt(), other);
        }
        // The added record is 20 years old, so 21 must find nobody even though the last name fits.
        // The second 20 shows that a miss does not spoil the next lookup of the same shape.
        for (const int age : {20, 21, 20}) {
            const clsWDOSession::ColumnValueList byNameAndAge = {{QStringLiteral("LastName"), QStringLiteral("New")},
                                                                 {QStringLiteral("Age"), age}};
            QCOMPARE(session->findMatchingRecord(&byNameAndAge, true, false, false, cancelled, multiple), age == 20);
        }

        // A lookup with nothing usable to match on (an empty value, an unknown column) finds nobody.
        QVERIFY(session->fetchRecords(false));
        // With these pairs no usable condition remains, and a statement without a condition would
        // select all seven rows. The expected answer is no match, and no report of several matches
        // either.
        for (const clsWDOSession::ColumnValueList& unusable :
             {clsWDOSession::ColumnValueList{{QStringLiteral("LastName"), QString()}},
              clsWDOSession::ColumnValueList{{QStringLiteral("NoSuchColumn"), QStringLiteral("New")}}}) {
            // The lookups above share this output variable, so it is reset to make the check below
            // speak for this lookup alone.
            multiple = false;
            QVERIFY(!session->findMatchingRecord(&unusable, true, true, false, cancelled, multiple));
            QVERIFY(!multiple);
        }

        // Leave the table as the other cases expect it.
        std::shared_ptr<clsWDORecordset> none;
        // The names are quoted because PostgreSQL folds unquoted ones to lower case and would look
        // for a table called attendee.
        QVERIFY(session->executeCommand(cmdSQLText, QStringLiteral("DELETE FROM \"Attendee\" WHERE \"ID\" > 6"), nullptr, nullptr,
                                        false, &none));
        QCOMPARE(tableRows(engine, QStringLiteral("Attendee")), 6);
    }

    // One criterion: shown text, executed text with placeholders, bound values and the rows it selects.
    void criteria_data()
    {
        addEngineColumn();
        QTest::addColumn<QString>("column");
        QTest::addColumn<CompareMethod>("method");
        QTest::addColumn<ValueType>("rhsType");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("bound");
        QTest::addColumn<QList<int>>("rows");
        struct Case
        {
            const char* tag;
            const char* column;
            CompareMethod method;
            ValueType rhsType;
            const char* value;
            const char* shown;
            // Holds only the condition. The text starts with a blank and the prefix added below
            // ends with one, so two blanks follow "where"; the comparison is exact and counts
            // them.
            const char* where;
            QStringList bound;
            QList<int> rows;
            // SQLite's executed text where it differs: its own LIKE and NOCASE ignore ASCII case.
            const char* sqliteWhere = nullptr;
        };
        // The shown text keeps what was typed, while text values are bound in lower case: SMITH
        // shows as '%SMITH%' and binds as %smith%. A quote is doubled in the shown text only, so
        // o'brien binds as it is. A typed wildcard is marked with the escape character: % becomes
        // %!%% and selects row 4 alone. Booleans are compared with false, so "active" turns into
        // <> ? bound to false and selects rows 1, 3 and 5.
        const QList<Case> cases = {
            {"contains any case", "LastName", cmContains, vtText, "SMITH", " (\"LastName\" like '%SMITH%')",
             " (lower(\"LastName\") like ? escape '!')", {"%smith%"}, {1, 3}, " (\"LastName\" like ? escape '!')"},
            {"starts with", "LastName", cmStartsWith, vtText, "smi", " (\"LastName\" like 'smi%')",
             " (lower(\"LastName\") like ? escape '!')", {"smi%"}, {1, 3}, " (\"LastName\" like ? escape '!')"},
            {"ends with", "LastName", cmEndsWith, vtText, "ERS", " (\"LastName\" like '%ERS')",
             " (lower(\"LastName\") like ? escape '!')", {"%ers"}, {3}, " (\"LastName\" like ? escape '!')"},
            {"matches quote", "LastName", cmMatches, vtText, "o'brien", " (\"LastName\" = 'o''brien')", " (lower(\"LastName\") = ?)",
             {"o'brien"}, {2}, " (\"LastName\" = ? collate nocase)"},
            {"not contains", "LastName", cmNotContains, vtText, "smith", " (\"LastName\" not like '%smith%')",
             " (lower(\"LastName\") not like ? escape '!')", {"%smith%"}, {2, 4, 5, 6},
             " (\"LastName\" not like ? escape '!')"},
            {"greater", "Age", cmGreaterThan, vtNumeric, "40", " (\"Age\" > 40)", " (\"Age\" > ?)", {"40"}, {3, 5, 6}},
            {"at most", "Age", cmLessOrEqual, vtNumeric, "29", " (\"Age\" <= 29)", " (\"Age\" <= ?)", {"29"}, {2, 4}},
            {"before", "Born", cmBefore, vtText, "1980-01-01", " (\"Born\" < '1980-01-01')", " (\"Born\" < ?)",
             {"1980-01-01 00:00:00"}, {3, 6}},
            {"on", "Born", cmOn, vtText, "1990-05-01", " (\"Born\" = '1990-05-01')", " (\"Born\" = ?)", {"1990-05-01 00:00:00"}, {1}},
            {"active", "Active", cmBoolEqual, vtBoolean, "True", " (\"Active\" <> 0)", " (\"Active\" <> ?)", {"false"}, {1, 3, 5}},
            {"not active", "Active", cmBoolNotEqual, vtBoolean, "True", " (\"Active\" = 0)", " (\"Active\" = ?)", {"false"}, {2, 4, 6}},
            {"percent is literal", "LastName", cmContains, vtText, "%", " (\"LastName\" like '%!%%')",
             " (lower(\"LastName\") like ? escape '!')", {"%!%%"}, {4}, " (\"LastName\" like ? escape '!')"},
            {"accented letters in any case", "FirstName", cmContains, vtText, "\u00e8V", " (\"FirstName\" like '%\u00e8V%')",
             " (lower(\"FirstName\") like ? escape '!')", {"%\u00e8v%"}, {5}},
            {"underscore is literal", "LastName", cmContains, vtText, "_", " (\"LastName\" like '%!_%')",
             " (lower(\"LastName\") like ? escape '!')", {"%!_%"}, {5}, " (\"LastName\" like ? escape '!')"},
        };
        // SQLite takes its own text where a case gives one. The case with accented letters gives
        // none, so its lower( turns into rallyon_lower(: SQLite's LIKE ignores case for ASCII
        // letters only and would not match an accented capital to its small letter.
        for (const QString& engine : TestDatabase::engines())
            for (const Case& c : cases)
                QTest::newRow(qPrintable(engine + u'/' + QString::fromLatin1(c.tag)))
                    << engine << c.column << c.method << c.rhsType << c.value << c.shown
                    << foldedFor(engine, QStringLiteral("select * from \"Attendee\" where ")
                                             + QString::fromUtf8(engine == TestDatabase::kSQLite && c.sqliteWhere
                                                                     ? c.sqliteWhere
                                                                     : c.where))
                    << c.bound << c.rows;
    }
    void criteria()
    {
        QFETCH(QString, engine);
        QFETCH(QString, column);
        QFETCH(CompareMethod, method);
        QFETCH(ValueType, rhsType);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(QString, where);
        QFETCH(QStringList, bound);
        QFETCH(QList<int>, rows);
        REQUIRE_ENGINE(engine);
        auto session = openSession(engine);
        const clsWDOFilter filter = criteriaFilter(column, method, rhsType, value);
        // The filter runs in a session derived from this one, and the checks below read that
        // session's command and recordset. They follow the value from the shown text through the
        // statement and its parameters to the rows.
        auto filtered = session->getWDOSessionForFilter(&filter, true);
        QVERIFY(filtered);
        auto command = filtered->getCommand();
        QCOMPARE(filter.getMatchCondition(command->getActiveLiterals(), false), shown);
        // The whole statement is compared, so a value written into it in place of its placeholder
        // would fail here.
        QCOMPARE(command->getADOCommand().commandText(), where);
        QCOMPARE(boundTexts(command->getADOCommand()), bound);
        QCOMPARE(ids(filtered->getRecordset().get()), rows);
    }

    // Hostile values through filter, find and lookup: nothing but the matching rows, no change.
    void hostileValues_data()
    {
        addEngineColumn();
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<int>>("rows");
        // The rows are those the filter should select. Run as SQL, "1 OR 1=1" would select all
        // six; as a value it equals no age. The text with DROP TABLE names the table "x", which is
        // counted at the end of the test. "Smi" followed by a NUL would select rows 1 and 3 if the
        // text were cut at the NUL, so it must select none.
        const QList<std::tuple<const char*, const char*, QString, QList<int>>> cases = {
            {"or true on number", "Age", QStringLiteral("1 OR 1=1"), {}},
            {"drop table", "LastName", QStringLiteral("'; DROP TABLE x;--"), {}},
            {"hash", "LastName", QStringLiteral("#"), {6}},
            {"percent", "LastName", QStringLiteral("%"), {4}},
            {"underscore", "LastName", QStringLiteral("_"), {5}},
            {"quote", "LastName", QStringLiteral("'"), {2}},
            {"nul", "LastName", QStringLiteral("Smi") + QChar(0), {}},
            {"not a number", "Age", QStringLiteral("abc"), {}},
        };
        for (const QString& engine : TestDatabase::engines())
            for (const auto& [tag, column, value, rows] : cases)
                QTest::newRow(qPrintable(engine + u'/' + QString::fromLatin1(tag)))
                    << engine << QString::fromLatin1(column) << value << rows;
    }
    void hostileValues()
    {
        QFETCH(QString, engine);
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QList<int>, rows);
        REQUIRE_ENGINE(engine);
        const bool numeric = column == u"Age";

        // Filter: "Contains" on text, "=" on numbers.
        auto session = openSession(engine);
        // The right side is declared as text even for the Age column, so input such as "abc"
        // reaches the comparison as it was typed.
        const clsWDOFilter filter = criteriaFilter(column, numeric ? cmEqual : cmContains, vtText, value);
        auto filtered = session->getWDOSessionForFilter(&filter, true);
        QVERIFY(filtered);
        QCOMPARE(ids(filtered->getRecordset().get()), rows);

        // Find: starts-with matching of the session's records.
        QVERIFY(session->fetchRecords(false));
        bool cancelled = false;
        bool multiple = false;
        const clsWDOSession::ColumnValueList pairs = {{column, value}};
        const bool found = session->findMatchingRecord(&pairs, false, true, false, cancelled, multiple);
        // The filter looks anywhere in the name, the find only at its start, so the expected rows
        // differ. The percent sign occurs in row 4 and the quote in row 2, but neither begins a
        // name; only "#" does, in "#Hash".
        const QList<int> startsWith = value == u"#" ? QList<int>{6} : QList<int>{};
        QCOMPARE(found, !startsWith.isEmpty());
        if (found)
            QCOMPARE(ids(session->getRecordset().get()), startsWith);

        // Lookup by exact value.
        auto lookup = openSession(engine);
        QVERIFY(lookup->fetchRecords(false));
        // None of the values is a complete last name or a valid age, so an exact lookup finds
        // nobody. The "#Hash" lookup after it shows that the same session can still find a record,
        // so the miss is not just a lookup that has stopped working.
        QVERIFY(!lookup->findMatchingRecord(&pairs, true, true, false, cancelled, multiple));
        const clsWDOSession::ColumnValueList hash = {{QStringLiteral("LastName"), QStringLiteral("#Hash")}};
        QVERIFY(lookup->findMatchingRecord(&hash, true, true, false, cancelled, multiple));
        QCOMPARE(ids(lookup->getRecordset().get()), QList<int>{6});

        // One row means that "x" was neither dropped nor emptied; a missing table would count as
        // -1.
        QCOMPARE(tableRows(engine, QStringLiteral("x")), 1);
        QCOMPARE(tableRows(engine, QStringLiteral("Attendee")), 6);
    }

    // A column whose own name holds a dot (as spreadsheets and CSV files have) is one name in
    // the database's filter, in the sort and in a find among the fetched rows.
    void dottedColumnName_data()
    {
        addEngineColumn();
        engineRow(QStringLiteral("sqlite"), "dotted");
        engineRow(QStringLiteral("postgresql"), "dotted");
    }
    void dottedColumnName()
    {
        QFETCH(QString, engine);
        REQUIRE_ENGINE(engine);
        {
            // The table is created over a separate connection, whose object goes out of scope at
            // the end of this block, before the session is opened.
            AdoConnection c;
            c.setConnectionString(databases().at(engine)->connectionString() + u';');
            QVERIFY(c.open());
            // The dialect quotes First.Name as a single identifier. Split at the dot, it would
            // mean a column Name in a table First.
            const AdoDialect& d = c.dialect();
            const QString table = d.quoteIdentifier(QStringLiteral("Sheet")), id = d.quoteIdentifier(QStringLiteral("ID")),
                          name = d.quoteIdentifier(QStringLiteral("First.Name"));
            // The table is not dropped at the end of the test, so one left by an earlier run of
            // this function is removed here; otherwise CREATE TABLE would fail.
            c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
            QVERIFY2(c.execute(QStringLiteral("CREATE TABLE %1 (%2 INTEGER PRIMARY KEY, %3 VARCHAR(40))").arg(table, id, name)),
                     qPrintable(c.errorDescription()));
            // "Ann" and "Anna" both start with "ann" when case is ignored, so the filter must give
            // rows 1 and 3. "Bob" is left for the find.
            QVERIFY(c.execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (1, 'Ann'), (2, 'Bob'), (3, 'Anna')")
                                  .arg(table, id, name)));
        }
        auto session = openSession(engine);
        session->getCommand()->setLinkedTable(QStringLiteral("Sheet"));
        const clsWDOFilter filter = criteriaFilter(QStringLiteral("First.Name"), cmStartsWith, vtText, QStringLiteral("ann"));
        auto filtered = session->getWDOSessionForFilter(&filter, true);
        QVERIFY(filtered);
        QCOMPARE(ids(filtered->getRecordset().get()), (QList<int>{1, 3}));
        // For rows already fetched the condition is written with brackets and with the value in
        // place. The dot has to stay inside one pair of brackets.
        QCOMPARE(filter.getMatchConditionForDisjointRS(false), QStringLiteral(" ([First.Name] like 'ann%')"));

        QVERIFY(session->fetchRecords(false));
        bool cancelled = false;
        bool multiple = false;
        const clsWDOSession::ColumnValueList pairs = {{QStringLiteral("First.Name"), QStringLiteral("Bob")}};
        QVERIFY(session->findMatchingRecord(&pairs, true, true, false, cancelled, multiple));
        // Reads the current row without moving first, so the find must leave the cursor on its
        // match.
        QCOMPARE(session->getRecordset()->getFetchedFieldValue(QStringLiteral("ID")).toInt(), 2);
    }

    // A custom condition a user typed: confirmed by the database, run read-only, one statement.
    void userTypedSQL_data()
    {
        addEngineColumn();
        engineRow(QStringLiteral("sqlite"), "custom");
        engineRow(QStringLiteral("postgresql"), "custom");
    }
    void userTypedSQL()
    {
        QFETCH(QString, engine);
        REQUIRE_ENGINE(engine);
        auto session = openSession(engine);
        auto command = session->getCommand();
        QVERIFY(session->fetchRecords(false));

        clsWDOFilter custom;
        custom.setFilterOption(clsWDOFilter::foCustomSQL);
        custom.setCustomSQLFilter(QStringLiteral("\"Age\" > 50"));
        QVERIFY2(command->isFilterValid(&custom), qPrintable(command->peekErrorMessage()));
        // The text is well-formed but names a column that the table does not have, so only the
        // database can tell that it is wrong.
        custom.setCustomSQLFilter(QStringLiteral("Nope > 50"));
        QVERIFY(!command->isFilterValid(&custom));
        // Reading the message also clears it, as the second read shows. That is why the failure
        // texts of the checks use peekErrorMessage, which leaves the message in place.
        QVERIFY(!command->readErrorMessage().isEmpty());
        QVERIFY(command->readErrorMessage().isEmpty());
        // Starts with a complete condition, so the text is refused for its second statement. The
        // count of "x" further down covers this DROP as well as the DELETE in the sort text.
        custom.setCustomSQLFilter(QStringLiteral("1 = 1; DROP TABLE \"x\""));
        QVERIFY(!command->isFilterValid(&custom));

        auto choice = command->getSelectStatement()->getSelectFilterChoice();
        choice->setFilterChoice(fcFilter);
        custom.setCustomSQLFilter(QStringLiteral("\"Age\" > 50"));
        choice->setFilterObject(&custom);
        QVERIFY2(session->fetchRecords(false), qPrintable(session->peekErrorMessage()));
        // Of the ages 63, 51, 42 and 34 found above 30, two exceed 50, and they belong to rows 3
        // and 6.
        QCOMPARE(ids(session->getRecordset().get()), (QList<int>{3, 6}));
        QVERIFY(command->carriesFreeText());

        // A custom sort cannot smuggle a second statement in either.
        clsWDOSort sort;
        sort.setSortOption(clsWDOSort::soCustomSQL);
        sort.setCustomSQLSort(QStringLiteral(" \"Age\"; DELETE FROM \"x\""));
        QVERIFY(!command->isSortValid(&sort));
        sort.setCustomSQLSort(QStringLiteral(" \"Age\" DESC"));
        QVERIFY2(command->isSortValid(&sort), qPrintable(command->peekErrorMessage()));
        QCOMPARE(tableRows(engine, QStringLiteral("x")), 1);

        // What the text does runs read-only: a sequence cannot advance inside it.
        std::shared_ptr<clsWDORecordset> none;
        // SQLite has no sequences, so this part is for PostgreSQL. The condition is valid and true
        // for every row; only the read-only transaction makes the fetch fail, because nextval
        // writes. The sequence itself is created through executeCommand, which may write.
        if (engine == u"postgresql") {
            QVERIFY(session->executeCommand(cmdSQLText, QStringLiteral("CREATE SEQUENCE visit_numbers"), nullptr, nullptr,
                                            false, &none));
            custom.setCustomSQLFilter(QStringLiteral("nextval('visit_numbers') > 0"));
            choice->setFilterObject(&custom);
            QVERIFY(!session->fetchRecords(false));
            QVERIFY(session->readErrorMessage().contains(QStringLiteral("read-only")));
        }

        // The connection is writable again afterwards.
        QVERIFY2(session->executeCommand(cmdSQLText, QStringLiteral("UPDATE \"x\" SET \"v\" = 1"), nullptr, nullptr, false, &none),
                 qPrintable(session->peekErrorMessage()));
    }

    // The case folding the session brings to SQLite leaves the engine's lower() alone: an index
    // on lower() that the session's connection writes stays sound for every other connection.
    void caseFoldingKeepsIndexes()
    {
        // There are no data rows, as the test concerns SQLite alone.
        REQUIRE_ENGINE(TestDatabase::kSQLite);
        auto session = openSession(TestDatabase::kSQLite);
        std::shared_ptr<clsWDORecordset> none;
        QVERIFY(session->executeCommand(cmdSQLText, QStringLiteral("CREATE TABLE \"Badge\" (\"Name\" TEXT)"), nullptr, nullptr,
                                        false, &none));
        // An index on an expression stores the computed results. Every connection to the file must
        // compute the same result for the same name, or the stored entries no longer fit the rows.
        QVERIFY(session->executeCommand(cmdSQLText, QStringLiteral("CREATE INDEX \"BadgeName\" ON \"Badge\" (lower(\"Name\"))"),
                                        nullptr, nullptr, false, &none));
        QVERIFY(session->fetchRecords(false));
        // The first two names begin with an accented capital. SQLite's own lower() leaves that
        // letter as it is, while a full case folding changes it, so index entries written with the
        // wrong function would differ. "Plain" is ASCII only and folds the same way in both.
        const QStringList names = {QStringLiteral("\u00c4RGER"), QStringLiteral("\u00c9COLE"), QStringLiteral("Plain")};
        const QVariantList values(names.cbegin(), names.cend());
        for (const QVariant& name : values)
            QVERIFY(session->getConnection()->getAdoConnection()->execute(
                QStringLiteral("INSERT INTO \"Badge\" (\"Name\") VALUES (?)"), {name}));

        {
            // A bare Qt connection to the same file, without anything a session adds. Its
            // integrity check computes the index entries with the engine's own lower() and
            // compares them with those the session's connection wrote.
            QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
            plain.setDatabaseName(databases().at(TestDatabase::kSQLite)->sqlitePath());
            QVERIFY(plain.open());
            QSqlQuery q(plain);
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM \"Badge\" WHERE lower(\"Name\") = 'plain'")) && q.next());
            QCOMPARE(q.value(0).toInt(), 1);
        }
        // Called after the block, when the connection object and its query are gone. Qt warns when
        // a connection is removed while still in use, and its queries stop working.
        QSqlDatabase::removeDatabase(QStringLiteral("integrity"));

        // Text filters of the session still ignore the case of every script.
        const clsWDOFilter accented = criteriaFilter(QStringLiteral("Name"), cmContains, vtText, QStringLiteral("\u00e4rg"));
        auto badges = openSession(TestDatabase::kSQLite);
        badges->getCommand()->setLinkedTable(QStringLiteral("Badge"));
        auto filtered = badges->getWDOSessionForFilter(&accented, true);
        QVERIFY(filtered);
        QCOMPARE(filtered->getRecordset()->getRecordCount(), 1);
        QVERIFY(session->executeCommand(cmdSQLText, QStringLiteral("DROP TABLE \"Badge\""), nullptr, nullptr, false, &none));
    }

    // A named join of two tables: its condition opens the WHERE text, a filter follows bound.
    void joinedTables_data()
    {
        addEngineColumn();
        engineRow(QStringLiteral("sqlite"), "join");
        engineRow(QStringLiteral("postgresql"), "join");
    }
    void joinedTables()
    {
        QFETCH(QString, engine);
        REQUIRE_ENGINE(engine);
        auto session = openSession(engine);
        QVERIFY(session->synchronizeSession(false));
        clsWDOSchemaJoin join;
        join.setLHSTableName(QStringLiteral("Attendee"));
        join.setRHSTableName(QStringLiteral("Visit"));
        // With vtColumn the right side is a column and not a value, so it is quoted as a name in
        // the statement and takes no placeholder.
        const clsWDOFilterCriteria on = columnCriterion(QStringLiteral("Attendee.ID"), cmEqual, vtColumn,
                                                        QStringLiteral("Visit.AttendeeID"));
        join.getFilter()->getFilterCriteriaList()->addFilterCriteria(&on);
        // The join has to be registered in the session's schema before the command is given its
        // name. setLinkedTable is the same call that takes a table name, and the checks after it
        // show that "Visits" was recognised as a join.
        QVERIFY(session->getSchema()->getJoinSources()->addJoin(QStringLiteral("Visits"), &join));

        auto command = session->getCommand();
        command->setLinkedTable(QStringLiteral("Visits"));
        QCOMPARE(command->getSelectStatement()->getSelectTableChoice()->getTableChoice(), int(tcSchemaJoin));
        QCOMPARE(command->getLinkedTableNameWithCategory(), QStringLiteral("Custom Join: Visits"));
        QVERIFY2(session->fetchRecords(false), qPrintable(session->peekErrorMessage()));
        QCOMPARE(session->getRecordset()->getRecordCount(), 3);

        auto statement = command->getSelectStatement();
        statement->getSelectFilterChoice()->setFilterChoice(fcFilter);
        const clsWDOFilter hall = criteriaFilter(QStringLiteral("Visit.Room"), cmContains, vtText, QStringLiteral("HALL"));
        statement->getSelectFilterChoice()->setFilterObject(&hall);
        QVERIFY2(session->fetchRecords(false), qPrintable(session->peekErrorMessage()));
        // Each condition stands in its own parentheses, so an "or" inside one could not change the
        // meaning of the other. The single placeholder belongs to the filter; the join condition
        // is written out in full.
        QCOMPARE(command->getADOCommand().commandText(),
                 QStringLiteral("select * from \"Attendee\", \"Visit\" where ( (\"Attendee\".\"ID\" = \"Visit\".\"AttendeeID\")) and ")
                     + (engine == TestDatabase::kSQLite ? QStringLiteral("( (\"Visit\".\"Room\" like ? escape '!'))")
                                                        : QStringLiteral("( (lower(\"Visit\".\"Room\") like ? escape '!'))")));
        QCOMPARE(session->getRecordset()->getRecordCount(), 2);
    }

    void taggedText_data()
    {
        addEngineColumn();
        engineRow(QStringLiteral("sqlite"), "round trip");
    }
    void taggedText()
    {
        QFETCH(QString, engine);
        REQUIRE_ENGINE(engine);
        auto session = openSession(engine);
        auto statement = session->getCommand()->getSelectStatement();
        statement->getSelectFilterChoice()->setFilterChoice(fcFilter);
        // The value holds the characters that mean something in tagged text (angle brackets and an
        // ampersand) as well as quotes, so it survives the round trip only if writing and reading
        // treat them alike.
        const clsWDOFilter filter =
            criteriaFilter(QStringLiteral("LastName"), cmContains, vtText, QStringLiteral("<smith> & 'co'"));
        statement->getSelectFilterChoice()->setFilterObject(&filter);
        const QString text = session->writeObject();

        clsWDOSession back;
        // The serializer takes the content of the WDOSession block out of the text, and readObject
        // is given that content without its enclosing tag.
        back.readObject(TaggedTextSerializer::instance().readBlock(text, QStringLiteral("WDOSession")));
        // Comparing the written form covers whatever the command writes, without naming its parts
        // one by one.
        QCOMPARE(back.getCommand()->writeObject(), session->getCommand()->writeObject());
        QCOMPARE(back.getAddress()->getConnectionString(), session->getAddress()->getConnectionString());
        // Both sessions fetch before they are compared, so each stands on an open recordset.
        QVERIFY(back.fetchRecords(false));
        QVERIFY(session->fetchRecords(false));
        QVERIFY(back.isSameAs(session.get()));
        QCOMPARE(ids(back.getRecordset().get()), ids(session->getRecordset().get()));

        // Reading an empty text must leave the new session with a select statement as its command
        // type.
        clsWDOSession untouched;
        untouched.readObject(QString());
        QCOMPARE(untouched.getCommand()->getCommandType(), int(cmdSelectStatement));
    }
};

// Starts a QCoreApplication, which Qt needs to load its SQL drivers, but no GUI, so the test also
// runs without a display.
QTEST_GUILESS_MAIN(tst_session)
#include "tst_session.moc"
