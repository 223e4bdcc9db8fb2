// Looking one person up by a text identifier ("A10005") in a 1,000,000-row table through the data
// session, against a prepared lookup on the same indexed column run directly through Qt Sql; and a
// second equality Find in a recordset holding those rows, against a hash of the same rows in
// memory, built on the first find as the recordset's index is.
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoRecordset.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {
constexpr int kRows = 1000000;

QString& settings()
{
    static QString s;
    return s;
}

QString badgeOf(int id) { return QStringLiteral("A%1").arg(10000 + id); }

void buildTable()
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lookup.db"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.close();
    settings() = QStringLiteral("Provider=SQLite;Data Source=") + path;
    AdoConnection c;
    c.setConnectionString(settings() + u';');
    c.open();
    c.execute(QStringLiteral("CREATE TABLE \"Attendee\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"FirstName\" VARCHAR(50), "
                             "\"LastName\" VARCHAR(50), \"Age\" INTEGER, \"Active\" BOOLEAN, \"Born\" DATETIME, "
                             "\"Badge\" VARCHAR(20))"));
    c.beginTrans();
    QSqlQuery q(c.database());
    q.prepare(QStringLiteral("INSERT INTO \"Attendee\" (\"FirstName\", \"LastName\", \"Age\", \"Active\", \"Born\", \"Badge\") "
                             "VALUES (?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < kRows; ++i) {
        q.bindValue(0, QStringLiteral("First%1").arg(i));
        q.bindValue(1, QStringLiteral("Last%1").arg(int((qint64(i) * 7919) % kRows)));
        q.bindValue(2, i % 90);
        q.bindValue(3, i % 2);
        q.bindValue(4, QStringLiteral("1980-01-01 00:00:00"));
        q.bindValue(5, badgeOf(i + 1));
        q.exec();
    }
    c.commitTrans();
    c.execute(QStringLiteral("CREATE UNIQUE INDEX \"AttendeeBadge\" ON \"Attendee\" (\"Badge\")"));
}

// Identifiers spread over the table, so no lookup is served by the one before it.
int nextId(int& i)
{
    i = int((qint64(i) + 7919) % kRows);
    return i + 1;
}

// The identifier lookup of the front desk: exact, character for character.
void BM_SessionFindMatchingRecordById(benchmark::State& state)
{
    clsWDOSession session;
    clsWDOAddress address;
    address.setDBType(dskConnectionString);
    address.setConnectionSettings(settings());
    session.setAddress(&address);
    session.getCommand()->setLinkedTable(QStringLiteral("Attendee"));
    if (!session.synchronizeForAdd()) {
        state.SkipWithError("session did not open");
        return;
    }
    int i = 0;
    bool cancelled = false;
    bool multiple = false;
    for (auto _ : state) {
        const clsWDOSession::ColumnValueList byId = {{QStringLiteral("Badge"), badgeOf(nextId(i))}};
        if (!session.findMatchingRecord(&byId, true, false, false, cancelled, multiple, true))
            state.SkipWithError("not found");
    }
}
BENCHMARK(BM_SessionFindMatchingRecordById)->Unit(benchmark::kMicrosecond);

void BM_DirectPreparedLookupById(benchmark::State& state)
{
    AdoConnection c;
    c.setConnectionString(settings() + u';');
    c.open();
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM \"Attendee\" WHERE \"Badge\" = ?"));
    int i = 0;
    for (auto _ : state) {
        q.bindValue(0, badgeOf(nextId(i)));
        q.exec();
        QVariantList row;
        if (q.next())
            for (int c = 0; c < 7; ++c)
                row.append(q.value(c));
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_DirectPreparedLookupById)->Unit(benchmark::kMicrosecond);

// A Find by equality on a recordset already holding every row; the first Find happens before
// the timing, so what is timed is every later one.
void BM_RecordsetSecondFind(benchmark::State& state)
{
    AdoConnectionPtr c = std::make_shared<AdoConnection>();
    c->setConnectionString(settings() + u';');
    c->open();
    AdoRecordset rs;
    rs.open(QStringLiteral("SELECT * FROM \"Attendee\""), c);
    rs.find(QStringLiteral("[LastName] = 'Last1'"));
    int i = 0;
    for (auto _ : state) {
        rs.moveFirst();
        rs.find(QStringLiteral("[LastName] = 'Last%1'").arg(nextId(i) - 1));
        if (rs.isEOF())
            state.SkipWithError("not found");
    }
}
BENCHMARK(BM_RecordsetSecondFind)->Unit(benchmark::kMicrosecond);

// The same rows held in memory as read once through Qt Sql, a hash of the last names built before
// the timing as the recordset's first Find builds its index, then one lookup per iteration.
void BM_DirectSecondFindInMemory(benchmark::State& state)
{
    AdoConnection c;
    c.setConnectionString(settings() + u';');
    c.open();
    std::vector<QVariantList> rows;
    {
        QSqlQuery q(c.database());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM \"Attendee\""));
        while (q.next()) {
            QVariantList row;
            for (int k = 0; k < 7; ++k)
                row.append(q.value(k));
            rows.push_back(std::move(row));
        }
    }
    QHash<QString, qsizetype> byLastName;
    byLastName.reserve(qsizetype(rows.size()));
    for (size_t k = rows.size(); k-- > 0;)
        byLastName.insert(rows[k][2].toString(), qsizetype(k));
    int i = 0;
    for (auto _ : state) {
        const auto it = byLastName.constFind(QStringLiteral("Last%1").arg(nextId(i) - 1));
        if (it == byLastName.constEnd()) {
            state.SkipWithError("not found");
            break;
        }
        benchmark::DoNotOptimize(*it);
    }
}
BENCHMARK(BM_DirectSecondFindInMemory)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("RALLYON_HEADLESS", "1");
    buildTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
