// Opening a 100,000-row table into a recordset and finding a row in it, against the same
// work done directly through Qt Sql.
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoRecordset.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kRows = 100000;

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
        connection->execute(QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                                           "\"Name\" VARCHAR(50), \"Born\" DATETIME, \"Amount\" DOUBLE, \"Active\" BOOLEAN)"));
        connection->beginTrans();
        QSqlQuery q(connection->database());
        q.prepare(QStringLiteral("INSERT INTO \"People\" (\"Name\", \"Born\", \"Amount\", \"Active\") VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < kRows; ++i) {
            q.bindValue(0, QStringLiteral("Name %1").arg(i));
            q.bindValue(1, QStringLiteral("2001-01-01 10:00:00"));
            q.bindValue(2, i * 1.5);
            q.bindValue(3, i % 2);
            q.exec();
        }
        connection->commitTrans();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const QString kSelect = QStringLiteral("SELECT * FROM \"People\"");

void BM_RecordsetOpen(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        AdoRecordset rs;
        rs.open(kSelect, f.connection);
        benchmark::DoNotOptimize(rs.recordCount());
    }
}
BENCHMARK(BM_RecordsetOpen)->Unit(benchmark::kMillisecond);

void BM_QtSqlReadAll(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        QSqlQuery q(f.connection->database());
        q.setForwardOnly(true);
        q.exec(kSelect);
        std::vector<QVector<QVariant>> rows;
        const int n = 5;
        while (q.next()) {
            QVector<QVariant> row(n);
            for (int i = 0; i < n; ++i)
                row[i] = q.value(i);
            rows.push_back(std::move(row));
        }
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_QtSqlReadAll)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_RecordsetFind)->Unit(benchmark::kMillisecond);

void BM_QtSqlFind(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        QSqlQuery q(f.connection->database());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT * FROM \"People\" WHERE \"Name\" = ?"));
        q.addBindValue(QStringLiteral("Name 99999"));
        q.exec();
        benchmark::DoNotOptimize(q.next());
    }
}
BENCHMARK(BM_QtSqlFind)->Unit(benchmark::kMillisecond);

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
