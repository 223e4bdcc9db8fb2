// Opening a table of 100,000 and of 1,000,000 rows into a recordset and finding a row in it,
// against the same work done directly through Qt Sql. The heap the rows hold is counted too.
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoRecordset.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kLargeRows = 1000000;

QString tableOf(int rows) { return rows == kRows ? QStringLiteral("People") : QStringLiteral("People%1").arg(rows); }

struct Fixture
{
    QTemporaryDir dir;
    AdoConnectionPtr connection;

    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("bench.db"));
        QFile(path).open(QIODevice::WriteOnly);
        connection = std::make_shared<AdoConnection>();
        connection->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + path);
        connection->open();
        for (const int rows : {kRows, kLargeRows})
            fill(tableOf(rows), rows);
        // The baseline of Find is what a user would write: the searched column indexed.
        connection->execute(QStringLiteral("CREATE INDEX \"PeopleName\" ON \"People\" (\"Name\")"));
    }

    void fill(const QString& table, int rows)
    {
        connection->execute(QStringLiteral("CREATE TABLE \"%1\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                                           "\"Name\" VARCHAR(50), \"Born\" DATETIME, \"Amount\" DOUBLE, \"Active\" BOOLEAN)").arg(table));
        connection->beginTrans();
        QSqlQuery q(connection->database());
        q.prepare(QStringLiteral("INSERT INTO \"%1\" (\"Name\", \"Born\", \"Amount\", \"Active\") VALUES (?, ?, ?, ?)").arg(table));
        for (int i = 0; i < rows; ++i) {
            q.bindValue(0, QStringLiteral("Name %1").arg(i));
            q.bindValue(1, QStringLiteral("2001-01-01 10:00:00"));
            q.bindValue(2, i * 1.5);
            q.bindValue(3, i % 2);
            q.exec();
        }
        connection->commitTrans();
    }
};

// Bytes the heap holds now, large blocks the allocator maps on their own included.
double heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const QString kSelect = QStringLiteral("SELECT * FROM \"People\"");

QString selectOf(int rows) { return QStringLiteral("SELECT * FROM \"%1\"").arg(tableOf(rows)); }

void BM_RecordsetOpen(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString sql = selectOf(int(state.range(0)));
    double bytes = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        AdoRecordset rs;
        rs.open(sql, f.connection);
        bytes = heapInUse() - before;
        benchmark::DoNotOptimize(rs.recordCount());
    }
    state.counters["bytes_per_row"] = bytes / double(state.range(0));
}
BENCHMARK(BM_RecordsetOpen)->Arg(kRows)->Arg(kLargeRows)->Unit(benchmark::kMillisecond);

void BM_QtSqlReadAll(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString sql = selectOf(int(state.range(0)));
    double bytes = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        QSqlQuery q(f.connection->database());
        q.setForwardOnly(true);
        q.exec(sql);
        std::vector<QVector<QVariant>> rows;
        const int n = 5;
        while (q.next()) {
            QVector<QVariant> row(n);
            for (int i = 0; i < n; ++i)
                row[i] = q.value(i);
            rows.push_back(std::move(row));
        }
        q.finish();
        bytes = heapInUse() - before;
        benchmark::DoNotOptimize(rows.size());
    }
    state.counters["bytes_per_row"] = bytes / double(state.range(0));
}
BENCHMARK(BM_QtSqlReadAll)->Arg(kRows)->Arg(kLargeRows)->Unit(benchmark::kMillisecond);

void BM_RecordsetFind(benchmark::State& state)
{
    Fixture& f = fixture();
    AdoRecordset rs;
    rs.open(kSelect, f.connection);
    for (auto _ : state) {
        rs.moveFirst();
        rs.find(QStringLiteral("[Name] = 'Name 99999'"));
        benchmark::DoNotOptimize(rs.absolutePosition());
    }
}
BENCHMARK(BM_RecordsetFind)->Unit(benchmark::kMicrosecond);

// The same work done directly: the rows held in memory as read once through Qt Sql, and a hash of
// the searched column built on the first find and used by every later one, as the recordset's
// find keeps its index.
void BM_QtSqlFind(benchmark::State& state)
{
    Fixture& f = fixture();
    std::vector<QVector<QVariant>> rows;
    {
        QSqlQuery q(f.connection->database());
        q.setForwardOnly(true);
        q.exec(kSelect);
        while (q.next()) {
            QVector<QVariant> row(5);
            for (int i = 0; i < 5; ++i)
                row[i] = q.value(i);
            rows.push_back(std::move(row));
        }
    }
    QHash<QString, qsizetype> byName;
    for (auto _ : state) {
        if (byName.isEmpty()) {
            byName.reserve(qsizetype(rows.size()));
            for (size_t i = rows.size(); i-- > 0;)
                byName.insert(rows[i][1].toString(), qsizetype(i));
        }
        const auto it = byName.constFind(QStringLiteral("Name 99999"));
        benchmark::DoNotOptimize(it == byName.constEnd() ? -1 : *it + 1);
    }
}
BENCHMARK(BM_QtSqlFind)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    fixture().connection.reset();
    benchmark::Shutdown();
    return 0;
}
