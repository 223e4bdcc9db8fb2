// Reading a company database that holds 1,000,000 event-log rows: the event log of the built-in
// "Today's Log" definition and a person's status answer, through the log interfaces, against the
// same queries written by hand and run directly through Qt Sql. Argument: 0 SQLite, 1 PostgreSQL
// (on the server RALLYON_TEST_PGHOST names).
#include "common/BenchCompany.h"
#include "tracking/clsAdminDBILog.h"
#include "platform/Clock.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/modAdminDBILog.h"

namespace {

using namespace benchCompany;

// The last day of the history: about 640 of its rows fall on "today".
const QDateTime kNow(QDate(2021, 11, 25), QTime(12, 0));

Company* ready(benchmark::State& state)
{
    Company& co = company(Engine(state.range(0)), History::withStatusMarks);
    if (!co.app) {
        state.SkipWithError("no company database for this engine");
        return nullptr;
    }
    modApp::setApp(co.app);
    Clock::setFixed(kNow);
    return &co;
}

void BM_TodaysLogThroughLogInterface(benchmark::State& state)
{
    Company* co = ready(state);
    if (!co)
        return;
    const auto definition = modAdminLogDefinition::createTodaysLogDefinition();
    auto log = modApp::getDBILog();
    qint64 rows = 0;
    for (auto _ : state) {
        const auto rs = log->getRecordsetForEventLog(definition.get(), co->location, co->group, QString(), 0);
        if (!rs) {
            state.SkipWithError("the query failed");
            break;
        }
        rows = rs->getRecordCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

// The same selection written by hand: every column of the log grid, today's rows of the current
// group at the current location, newest first; each value read once.
void BM_TodaysLogDirectQtSql(benchmark::State& state)
{
    Company* co = ready(state);
    if (!co)
        return;
    const auto connection = openConnection(co->connectionString);
    const QString sql = QStringLiteral(
        "SELECT p.\"ID\", p.\"DateOfEvent\", p.\"CardHolderID\", p.\"ReportField1\", p.\"ReportField2\", c.\"Name\", "
        "l.\"Name\", a.\"Action\", r.\"Result\", u.\"UserName\", u.\"FullName\", p.\"ReportField3\", p.\"ReportField4\", "
        "p.\"ReportField5\", p.\"ReportField6\", p.\"ReportField7\", p.\"ReportField8\", p.\"Comments\", p.\"CardSourceID\" "
        "FROM \"logPerson\" p JOIN \"resCardSource\" c ON p.\"CardSourceID\"=c.\"ID\" JOIN \"resLocation\" l ON p.\"LocationID\"=l.\"ID\" "
        "JOIN \"defAction\" a ON p.\"ActionID\"=a.\"ID\" JOIN \"defResult\" r ON p.\"ResultID\"=r.\"ID\" "
        "JOIN \"accUser\" u ON p.\"UserID\"=u.\"ID\" "
        "WHERE p.\"CardSourceID\"=? AND p.\"DateOfEvent\">=? AND p.\"DateOfEvent\"<=? AND p.\"LocationID\"=? "
        "ORDER BY p.\"ID\" DESC");
    const QString start = kNow.date().toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    const QString end = kNow.date().toString(Qt::ISODate) + QStringLiteral(" 23:59:59.999");
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery q(connection->database());
        q.setForwardOnly(true);
        q.prepare(sql);
        for (const QVariant& v : QVariantList {co->group, start, end, co->location})
            q.addBindValue(v);
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        rows = 0;
        while (q.next()) {
            for (int i = 0; i < 19; ++i)
                benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}

QString personOf(qint64 i) { return QStringLiteral("P%1").arg((i * 7919) % kPeople); }

void BM_StatusThroughLogInterface(benchmark::State& state)
{
    Company* co = ready(state);
    if (!co)
        return;
    qint64 i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(modAdminDBILog::getCardHolderStatus(co->group, personOf(i++)));
}

// The status by hand: does one of the person's rows carry the checked-in mark, with the joins that
// make a row of a removed group, location, action or operator count for nothing.
void BM_StatusDirectQtSql(benchmark::State& state)
{
    Company* co = ready(state);
    if (!co)
        return;
    const auto connection = openConnection(co->connectionString);
    const QString sql = QStringLiteral(
        "SELECT p.\"ID\" FROM \"logPerson\" p JOIN \"accUser\" u ON p.\"UserID\"=u.\"ID\" "
        "JOIN \"defAction\" a ON p.\"ActionID\"=a.\"ID\" JOIN \"resLocation\" l ON p.\"LocationID\"=l.\"ID\" "
        "JOIN \"resCardSource\" c ON p.\"CardSourceID\"=c.\"ID\" "
        "WHERE p.\"CardSourceID\"=? AND p.\"CardHolderID\"=? AND p.\"FlagID\"+0=1 LIMIT 1");   // by the person's index
    qint64 i = 0;
    for (auto _ : state) {
        QSqlQuery q(connection->database());
        q.setForwardOnly(true);
        q.prepare(sql);
        q.addBindValue(co->group);
        q.addBindValue(personOf(i++));
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        benchmark::DoNotOptimize(q.next() ? 1 : 0);
    }
}

#define RALLYON_EVENTLOG_BENCH(name)                                                                                   \
    BENCHMARK(name)->Arg(engineSQLite)->Arg(enginePostgreSQL)->Unit(benchmark::kMicrosecond)->MinTime(1.0)            \
        ->Repetitions(5)->ComputeStatistics("min", minimum)
RALLYON_EVENTLOG_BENCH(BM_TodaysLogDirectQtSql);
RALLYON_EVENTLOG_BENCH(BM_TodaysLogThroughLogInterface);
RALLYON_EVENTLOG_BENCH(BM_StatusDirectQtSql);
RALLYON_EVENTLOG_BENCH(BM_StatusThroughLogInterface);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    runBenchmarks(argc, argv);
    closeCompanies();
    return 0;
}
