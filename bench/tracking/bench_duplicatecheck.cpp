// The duplicate check of one new visitor against a SQLite card source of 1,000,000 records whose
// comparison columns are indexed, against the same SELECT with the same bound values run directly
// through Qt Sql.
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoTypes.h"
#include "tracking/clsDuplicateRecordSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRecords = 1000000;

// dir is declared first, so it is destroyed last: the connection is released before the directory
// deletes the database file beneath it.
struct Setup
{
    QTemporaryDir dir;
    AdoConnectionPtr connection;
    QMap<QString, int> types{{QStringLiteral("Badge"), Ado::adVarWChar}, {QStringLiteral("First"), Ado::adVarWChar},
                             {QStringLiteral("Last"), Ado::adVarWChar}, {QStringLiteral("Company"), Ado::adVarWChar},
                             {QStringLiteral("Photo"), Ado::adLongVarBinary}};
    clsDuplicateRecordSettings settings;
    // Exactly one row matches both names. First4242 and O'Last4242 occur 20 times each, at steps
    // of 50,000 and 49,999 rows, and coincide at row 4242; the next coincidence would lie
    // 2,499,950,000 rows further on, past the last record. The company differs from that row's
    // Co42 but is not compared.
    clsTokenValuePairList visitor{{QStringLiteral("First"), QStringLiteral("First4242")},
                                  {QStringLiteral("Last"), QStringLiteral("O'Last4242")},
                                  {QStringLiteral("Company"), QStringLiteral("New")}};
    bool ok = false;

    Setup()
    {
        const QString path = dir.filePath(QStringLiteral("cards.db"));
        // SQLite takes an empty file for a new database, so the path exists before the connection
        // opens it.
        QFile(path).open(QIODevice::WriteOnly);
        connection = std::make_shared<AdoConnection>();
        connection->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + path);
        // The chain stops at the first failure and leaves ok false. The indexes come after the
        // bulk insert, so a million rows are loaded without updating them.
        ok = connection->open()
             && connection->execute(QStringLiteral("CREATE TABLE \"Visitor\" (\"ID\" INTEGER PRIMARY KEY, \"Badge\" VARCHAR(20), "
                                                   "\"First\" VARCHAR(50), \"Last\" VARCHAR(50), \"Company\" VARCHAR(50), \"Photo\" BLOB)"))
             && connection->execute(QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO \"Visitor\" (\"Badge\", \"First\", \"Last\", \"Company\") "
                    "SELECT 'B' || i, 'First' || (i % 50000), 'O''Last' || (i % 49999), 'Co' || (i % 100) FROM n").arg(kRecords))
             && connection->execute(QStringLiteral("CREATE INDEX \"ixLast\" ON \"Visitor\" (\"Last\")"))
             && connection->execute(QStringLiteral("CREATE INDEX \"ixFirst\" ON \"Visitor\" (\"First\")"));
        if (!ok)
            qWarning("setup: %s", qPrintable(connection->errorDescription()));
        settings.setCheckForDuplicateRecords(true);
        // Both fields in one group must match together, as the AND in the direct statement
        // requires.
        settings.setComparisonFieldsGroup1({QStringLiteral("First"), QStringLiteral("Last")});
    }
};

// The million rows are built on the first call, which both benchmarks make ahead of their loops,
// so the work is not timed.
Setup& setup()
{
    static Setup s;
    return s;
}

void BM_DuplicateCheck(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("setup failed");
        return;
    }
    for (auto _ : state) {
        QList<QVariantMap> matches;
        const auto result = s.settings.findDuplicates(s.visitor, s.types, s.connection, QStringLiteral("Visitor"), &matches, nullptr);
        // Checked on each pass, so a check that finds nothing ends as an error instead of a fast
        // time.
        if (result != clsDuplicateRecordSettings::crDuplicate) {
            state.SkipWithError("no duplicate found");
            return;
        }
        benchmark::DoNotOptimize(matches);
    }
}

// The same statement and values, prepared, bound and read through Qt Sql.
void BM_DirectSelect(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("setup failed");
        return;
    }
    const QString sql = QStringLiteral("SELECT \"Badge\", \"Company\", \"First\", \"Last\" FROM \"Visitor\" "
                                       "WHERE ((\"First\" = ?) AND (\"Last\" = ?)) LIMIT 100");
    for (auto _ : state) {
        QSqlQuery q(s.connection->database());
        // Set before the query runs; Qt then need not keep rows already read.
        q.setForwardOnly(true);
        // Prepared anew on each pass, so parsing counts in the time.
        q.prepare(sql);
        q.addBindValue(QStringLiteral("First4242"));
        q.addBindValue(QStringLiteral("O'Last4242"));
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            return;
        }
        QList<QVariantMap> matches;
        while (q.next()) {
            QVariantMap row;
            const QSqlRecord r = q.record();
            // Rows are stored by field name in the same type that findDuplicates fills, so both
            // sides pay for building the maps.
            for (int i = 0; i < r.count(); ++i)
                row.insert(r.fieldName(i), q.value(i));
            matches.append(row);
        }
        if (matches.isEmpty()) {
            state.SkipWithError("no row found");
            return;
        }
        benchmark::DoNotOptimize(matches);
    }
}

BENCHMARK(BM_DuplicateCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectSelect)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
