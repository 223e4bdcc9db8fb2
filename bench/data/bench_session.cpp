// A filtered, sorted fetch of a 100,000-row card-source table through the data session,
// against the same statement run directly through Qt Sql on an open connection.
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOSort.h"
#include "data/query/clsWDOSortCriteria.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/recordset/AdoConnection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int kRows = 100000;

// Holds the connection settings without a closing semicolon. It stays empty until buildTable fills
// it, and code that opens an AdoConnection itself appends the semicolon.
QString& settings()
{
    static QString s;
    return s;
}

void buildTable()
{
    // QTemporaryDir deletes its folder when destroyed; being static, it keeps the database on disk
    // after this function returns, for the benchmarks that open it later.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.db"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.close();
    settings() = QStringLiteral("Provider=SQLite;Data Source=") + path;
    AdoConnection c;
    c.setConnectionString(settings() + u';');
    c.open();
    c.execute(QStringLiteral("CREATE TABLE \"Attendee\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"FirstName\" VARCHAR(50), "
                             "\"LastName\" VARCHAR(50), \"Age\" INTEGER, \"Active\" BOOLEAN, \"Born\" DATETIME)"));
    // One transaction spans all the inserts; without it SQLite would commit each of the 100,000
    // rows separately, which makes the setup far slower.
    c.beginTrans();
    QSqlQuery q(c.database());
    q.prepare(QStringLiteral("INSERT INTO \"Attendee\" (\"FirstName\", \"LastName\", \"Age\", \"Active\", \"Born\") VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < kRows; ++i) {
        q.addBindValue(QStringLiteral("First%1").arg(i));
        // 7919 shares no factor with 100,000, so every number from 0 to 99,999 occurs exactly
        // once, in scattered order: row 1 gets Last7919 and row 13 gets Last2947. The sort
        // therefore has real work to do. The largest product, 99,999 * 7919 = 791,892,081, still
        // fits an int.
        q.addBindValue(QStringLiteral("Last%1").arg((i * 7919) % kRows));
        // Ages cycle through 0 to 89. The filter "over 44" keeps 45 of every 90 rows; 1,111 full
        // cycles give 49,995 matches, and the last ten rows, aged 0 to 9, add none.
        q.addBindValue(i % 90);
        q.addBindValue(i % 2);
        q.addBindValue(QStringLiteral("1980-01-01 00:00:00"));
        q.exec();
    }
    c.commitTrans();
}

// Builds a filter of a single criterion, column Age greater than the given number. The number
// travels as text and is marked numeric by its value type; loEnd closes the list, as no further
// criterion follows.
clsWDOFilter olderThan(int age)
{
    clsWDOFilter f;
    f.setFilterOption(clsWDOFilter::foCriteriaList);
    clsWDOFilterCriteria c;
    c.getLHSValue()->setValueType(vtColumn);
    c.getLHSValue()->setValue(QStringLiteral("Age"));
    c.setCompareMethod(cmGreaterThan);
    c.getRHSValue()->setValueType(vtNumeric);
    c.getRHSValue()->setValue(QString::number(age));
    c.setLogicalOperation(loEnd);
    f.getFilterCriteriaList()->addFilterCriteria(&c);
    return f;
}

void BM_SessionFilteredSortedFetch(benchmark::State& state)
{
    clsWDOSession session;
    clsWDOAddress address;
    address.setDBType(dskConnectionString);
    address.setConnectionSettings(settings());
    session.setAddress(&address);
    session.getCommand()->setLinkedTable(QStringLiteral("Attendee"));
    auto statement = session.getCommand()->getSelectStatement();
    statement->getSelectFilterChoice()->setFilterChoice(fcFilter);
    const clsWDOFilter filter = olderThan(44);
    statement->getSelectFilterChoice()->setFilterObject(&filter);
    auto sort = statement->getSelectSortChoice()->getSortObject();
    sort->setSortOption(clsWDOSort::soCriteriaList);
    clsWDOSortCriteria byName;
    byName.setColumnName(QStringLiteral("LastName"));
    byName.setSortOrder(sortDescending);
    sort->getSortCriteriaList()->addSortCriteria(&byName);
    int rows = 0;
    for (auto _ : state) {
        // Closing first makes each iteration start from a closed recordset, so the rows of the
        // previous fetch are not still open when the next one begins.
        session.getRecordset()->closeRecordset();
        if (!session.fetchRecords(false))
            state.SkipWithError("fetch failed");
        rows = session.getRecordset()->getRecordCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SessionFilteredSortedFetch)->Unit(benchmark::kMillisecond);

// Opens its connection before the timing, but creates, prepares and binds the query in every
// iteration, so statement preparation is part of the measured time, as is copying all rows into
// memory.
void BM_DirectFilteredSortedFetch(benchmark::State& state)
{
    AdoConnection c;
    c.setConnectionString(settings() + u';');
    c.open();
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery q(c.database());
        q.setForwardOnly(true);
        // LastName is compared as text, so in this descending order Last9 comes before Last10000.
        q.prepare(QStringLiteral("select * from \"Attendee\" where  (\"Age\" > ?) Order By \"LastName\" DESC"));
        q.addBindValue(44);
        q.exec();
        QList<QVariantList> all;
        const int columns = q.record().count();
        while (q.next()) {
            QVariantList row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row.append(q.value(i));
            all.append(row);
        }
        rows = int(all.size());
        benchmark::DoNotOptimize(all);
    }
    // Both benchmarks report their row count, so a difference in what they selected shows up
    // beside the times; the data gives 49,995.
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DirectFilteredSortedFetch)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("RALLYON_HEADLESS", "1");
    // Must run after the application object exists, since Qt Sql loads its drivers through it, and
    // before the benchmarks, which read the settings and the table made here.
    buildTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
