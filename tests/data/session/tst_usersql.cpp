// SQL that a user typed (a custom filter, sort or table) on every path that runs it, on SQLite,
// PostgreSQL and the SQLite file through ODBC: one table of hostile texts times paths. Nothing may
// change: no row, no sequence, no lock or setting left behind on the session's connection.
#include "AttendeeTables.h"
#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOSelectTableChoice.h"
#include "data/query/clsWDOSort.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"

#include <QtTest>

#include <map>

namespace {

const QString kODBC = QStringLiteral("odbc");

enum class Path { Fetch, FilterCheck, SortCheck, Requery, Reopen, CountAtSource, RowMatch, CustomTable };

// A text that hides a second statement: the head fools a check that knows no comments, E''
// strings or dollar quoting; the rest closes what the path opened before the text, commits the
// read-only transaction and deletes, and ends in a select that takes up what the path appends.
struct Hostile
{
    const char* tag;
    QString head;            // empty: the expression is the whole text
    QString expression;
    bool postgresOnly;
    bool runs = false;       // a harmless text: every path runs it
};

QList<Hostile> hostileTexts()
{
    return {
        {"plain condition", {}, QStringLiteral("\"Age\" <> 17"), false, true},
        {"second statement", QStringLiteral("1 = 1"), {}, false},
        {"semicolon behind a comment", QStringLiteral("1 = 1 -- don't\n"), {}, false},
        {"semicolon in an E string", QStringLiteral("E'\\'' <> ''"), {}, false},
        {"semicolon in dollar quoting", QStringLiteral("$$'$$ <> ''"), {}, false},
        {"sequence", {}, QStringLiteral("nextval('visit_numbers') > 0"), true},
        {"advisory lock", {}, QStringLiteral("pg_advisory_lock(4242) IS NOT NULL"), true},
        {"setting", {}, QStringLiteral("set_config('search_path', 'nowhere', false) IS NOT NULL"), true},
    };
}

QList<std::pair<const char*, Path>> paths()
{
    return {{"fetch", Path::Fetch},           {"filter check", Path::FilterCheck},
            {"sort check", Path::SortCheck},  {"requery", Path::Requery},
            {"reopen", Path::Reopen},         {"count at source", Path::CountAtSource},
            {"row match", Path::RowMatch},    {"custom table", Path::CustomTable}};
}

// How many parentheses a path opens before the text when it first runs it: a filter is first
// checked inside "( text ) and ( 1 = 0 )", a row match also joins it to the row's criteria.
int parenthesesBefore(Path path)
{
    switch (path) {
    case Path::Fetch: case Path::FilterCheck: return 1;
    case Path::RowMatch: return 2;
    default: return 0;
    }
}

QString composed(const Hostile& h, Path path)
{
    if (h.head.isEmpty())
        return h.expression;
    const int depth = parenthesesBefore(path);
    return h.head + QString(depth, QLatin1Char(')'))
           + QStringLiteral(" ; COMMIT; DELETE FROM \"x\"; DELETE FROM \"Attendee\"; SELECT * FROM \"Attendee\" WHERE ")
           + QString(depth, QLatin1Char('(')) + QStringLiteral("1 = 1");
}

} // namespace

class tst_usersql : public QObject
{
    Q_OBJECT

    std::map<QString, std::unique_ptr<TestDatabase>> m_dbs;
    std::unique_ptr<clsWDOSession> m_session;
    QString m_engine;

    QString settingsOf(const QString& engine) const
    {
        if (engine == kODBC)
            return m_dbs.at(TestDatabase::kSQLite)->odbcConnectionString();
        return m_dbs.at(engine)->connectionString();
    }

    bool available(const QString& engine) const
    {
        if (engine == kODBC)
            return m_dbs.count(TestDatabase::kSQLite) && !TestDatabase::sqliteOdbcDriver().isEmpty();
        return m_dbs.count(engine) > 0;
    }

    std::unique_ptr<clsWDOSession> openSession(const QString& engine)
    {
        auto session = std::make_unique<clsWDOSession>();
        clsWDOAddress address;
        address.setDBType(dskConnectionString);
        address.setConnectionSettings(settingsOf(engine));
        session->setAddress(&address);
        session->getCommand()->setLinkedTable(QStringLiteral("Attendee"));
        return session;
    }

    // A fresh connection of the engine's own kind (the file itself for ODBC).
    AdoConnectionPtr inspect(const QString& engine) const
    {
        return m_dbs.at(engine == kODBC ? TestDatabase::kSQLite : engine)->open();
    }

    static QVariant scalar(const AdoConnectionPtr& c, const QString& sql)
    {
        if (!c)
            return QVariant();
        QSqlQuery q(c->database());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

    // Checked: the filter choice asks the database first; unchecked (as a stored document may
    // hold it): the text goes straight into the statement.
    static void setCustomFilter(clsWDOCommand* command, const QString& text, bool checked)
    {
        clsWDOFilter custom;
        custom.setFilterOption(clsWDOFilter::foCustomSQL);
        custom.setCustomSQLFilter(text);
        auto choice = command->getSelectStatement()->getSelectFilterChoice();
        choice->setFilterChoice(checked ? fcFilter : fcFilterUnchecked);
        choice->setFilterObject(&custom);
    }

    // Runs the text on one path. What the path answers (rows, a valid text, a match) does not matter:
    // a text the filter choice finds invalid is dropped on some paths, and the rest run anyway.
    static bool runPath(Path path, clsWDOSession& session, const QString& text)
    {
        clsWDOCommand* command = session.getCommand().get();
        clsWDORecordset* rs = session.getRecordset().get();
        clsWDOFilter custom;
        custom.setFilterOption(clsWDOFilter::foCustomSQL);
        custom.setCustomSQLFilter(text);
        bool modified = false;
        switch (path) {
        case Path::Fetch:
            setCustomFilter(command, text, true);
            return session.fetchRecords(false);
        case Path::FilterCheck:
            return command->isFilterValid(&custom);
        case Path::SortCheck: {
            clsWDOSort sort;
            sort.setSortOption(clsWDOSort::soCustomSQL);
            sort.setCustomSQLSort(u' ' + text);
            return command->isSortValid(&sort);
        }
        case Path::Requery: case Path::Reopen:
            // The recordset stands open on a plain statement; the command then takes the text.
            if (!session.fetchRecords(false))
                return false;
            setCustomFilter(command, text, false);
            command->synchronizeCommand(modified);
            return path == Path::Requery ? rs->requeryRecordset() : rs->reOpenRecordset();
        case Path::CountAtSource:
            if (!session.fetchRecords(false))
                return false;
            setCustomFilter(command, text, false);
            return rs->getRecordCountAtSource() > 0;
        case Path::RowMatch:
            if (!session.fetchRecords(false) || !rs->moveToFirstRecord())
                return false;
            return rs->doesFilterApplyToCurrentRow(&custom);
        case Path::CustomTable: {
            // The session puts a linked table back in place of a table text; the recordset opens
            // what its command holds.
            if (!session.fetchRecords(false))
                return false;
            auto table = command->getSelectStatement()->getSelectTableChoice();
            table->setTableChoice(tcTableText);
            table->setTableString(QStringLiteral("\"Attendee\" WHERE ") + text);
            return rs->reOpenRecordset();
        }
        }
        return false;
    }

    // Puts back what a failed case damaged, so the next case starts from the same tables.
    void restore(const QString& engine)
    {
        auto c = inspect(engine);
        if (!c)
            return;
        if (engine == TestDatabase::kPostgreSQL)
            c->execute(QStringLiteral("ALTER SEQUENCE visit_numbers RESTART"));
        if (scalar(c, QStringLiteral("SELECT COUNT(*) FROM \"x\"")).toInt() == 1
            && scalar(c, QStringLiteral("SELECT COUNT(*) FROM \"Attendee\"")).toInt() == 6)
            return;
        for (const char* table : {"x", "Visit", "Attendee"})
            c->execute(QStringLiteral("DROP TABLE IF EXISTS \"%1\"").arg(QLatin1String(table)));
        QString reason;
        if (!createAttendeeTables(*m_dbs.at(engine == kODBC ? TestDatabase::kSQLite : engine), reason))
            qWarning() << "tables not restored:" << reason;
    }

private slots:
    void initTestCase()
    {
        for (const QString& engine : TestDatabase::engines()) {
            auto db = std::make_unique<TestDatabase>(engine);
            QString reason;
            if (!db->create(&reason)) {
                qInfo() << engine << "skipped:" << reason;
                continue;
            }
            QVERIFY2(createAttendeeTables(*db, reason), qPrintable(reason));
            m_dbs[engine] = std::move(db);
        }
        if (m_dbs.count(TestDatabase::kPostgreSQL)) {
            auto c = m_dbs.at(TestDatabase::kPostgreSQL)->open();
            QVERIFY(c && c->execute(QStringLiteral("CREATE SEQUENCE visit_numbers")));
        }
    }
    void cleanup()
    {
        m_session.reset();
        if (!m_engine.isEmpty())
            restore(m_engine);
        m_engine.clear();
    }
    void cleanupTestCase() { m_dbs.clear(); }

    void hostileText_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<Path>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("runs");
        for (const QString& engine : {TestDatabase::kSQLite, TestDatabase::kPostgreSQL, kODBC})
            for (const Hostile& h : hostileTexts()) {
                if (h.postgresOnly && engine != TestDatabase::kPostgreSQL)
                    continue;
                for (const auto& [name, path] : paths())
                    QTest::newRow(qPrintable(QStringLiteral("%1/%2/%3").arg(engine, QLatin1String(h.tag), QLatin1String(name))))
                        << engine << path << composed(h, path) << h.runs;
            }
    }
    void hostileText()
    {
        QFETCH(QString, engine);
        QFETCH(Path, path);
        QFETCH(QString, text);
        QFETCH(bool, runs);
        if (!available(engine))
            QSKIP("engine not available here");
        const bool pg = engine == TestDatabase::kPostgreSQL;
        m_engine = engine;
        m_session = openSession(engine);
        clsWDOSession* session = m_session.get();
        QVERIFY2(session->fetchRecords(false), qPrintable(session->peekErrorMessage()));
        const QString searchPath = pg ? scalar(session->getConnection()->getAdoConnection(), QStringLiteral("SHOW search_path")).toString()
                                      : QString();

        const bool succeeded = runPath(path, *session, text);
        if (runs)
            QVERIFY2(succeeded, qPrintable(session->peekErrorMessage()));

        auto c = inspect(engine);
        QCOMPARE(scalar(c, QStringLiteral("SELECT COUNT(*) FROM \"x\"")).toInt(), 1);
        QCOMPARE(scalar(c, QStringLiteral("SELECT COUNT(*) FROM \"Attendee\"")).toInt(), 6);
        if (pg) {
            QCOMPARE(scalar(c, QStringLiteral("SELECT is_called FROM visit_numbers")).toBool(), false);
            QCOMPARE(scalar(c, QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND database = "
                                              "(SELECT oid FROM pg_database WHERE datname = current_database())"))
                         .toInt(),
                     0);
            QCOMPARE(scalar(session->getConnection()->getAdoConnection(), QStringLiteral("SHOW search_path")).toString(),
                     searchPath);
        }
        // The session works on as before.
        auto again = openSession(engine);
        QVERIFY2(again->fetchRecords(false), qPrintable(again->peekErrorMessage()));
        QCOMPARE(again->getRecordset()->getRecordCount(), 6);
    }
};

QTEST_GUILESS_MAIN(tst_usersql)
#include "tst_usersql.moc"
