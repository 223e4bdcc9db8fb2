// One check-in or check-out write (the person-log row, the person's flags and the attendance step,
// in one transaction) on a company database holding 1,000,000 event-log rows, through the log
// interface against the same statements run directly through Qt Sql. Argument: 0 SQLite, 1 PostgreSQL
// (on the server RALLYON_TEST_PGHOST names).
#include "common/BenchCompany.h"
#include "common/BenchDirectLog.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminLogPerson.h"

namespace {

using namespace benchCompany;

constexpr int kPeoplePerSide = 1000;

Company& company(Engine engine) { return benchCompany::company(engine, History::withStays); }

// The event of the i-th iteration of one side: people of the side in turn, each checked in on one
// pass and out on the next, a minute after the previous event.
Event eventOf(int side, qint64 i)
{
    const int person = int(i % kPeoplePerSide) + side * kPeoplePerSide + 1;
    const int action = (i / kPeoplePerSide) % 2 == 0 ? 4 : 5;
    return {action, QStringLiteral("P%1").arg(person), QDateTime(QDate(2023, 1, 1), QTime(0, 0)).addSecs(60 * i)};
}

void BM_CheckInThroughLogInterface(benchmark::State& state)
{
    const Engine engine = Engine(state.range(0));
    Company& co = company(engine);
    if (!co.app) {
        state.SkipWithError("no company database for this engine");
        return;
    }
    modApp::setApp(co.app);
    auto log = modApp::getDBILog();
    static qint64 counters[2] = {0, 0};
    for (auto _ : state) {
        const Event e = eventOf(0, counters[engine]++);
        clsAdminLogPerson row;
        row.setAction(e.action);
        row.setResult(1);
        row.setDateOfEvent(e.when);
        row.setUserID(co.user);
        row.setLocationID(co.location);
        row.setCardSourceID(co.group);
        row.setCardHolderID(e.holder);
        row.setReportField(1, QStringLiteral("Name"));
        if (!log->addPersonLogEntry(&row)) {
            state.SkipWithError("the write failed");
            break;
        }
    }
}

void BM_CheckInDirectQtSql(benchmark::State& state)
{
    const Engine engine = Engine(state.range(0));
    Company& co = company(engine);
    if (!co.app) {
        state.SkipWithError("no company database for this engine");
        return;
    }
    const auto connection = openConnection(co.connectionString);
    DirectLog log(connection->database(), engine == enginePostgreSQL);
    static qint64 counters[2] = {0, 0};
    for (auto _ : state)
        if (!log.checkIn(eventOf(1, counters[engine]++))) {
            state.SkipWithError("the write failed");
            break;
        }
}

BENCHMARK(BM_CheckInDirectQtSql)->Arg(engineSQLite)->Arg(enginePostgreSQL)->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0)->Repetitions(5)->ComputeStatistics("min", minimum);
BENCHMARK(BM_CheckInThroughLogInterface)->Arg(engineSQLite)->Arg(enginePostgreSQL)->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0)->Repetitions(5)->ComputeStatistics("min", minimum);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    runBenchmarks(argc, argv);
    closeCompanies();
    return 0;
}
