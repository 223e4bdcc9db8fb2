// Today's List at the size of a large site: a card source of 1,000,000 records of which 500 are
// expected today, spread over the day. The list's own load (loadTodaysListRecords) and the read
// of every value of every row it gives, against the same filtered SELECT run directly through
// Qt Sql on the same indexed start-date range, reading the same values into the same table.
#include "common/BenchCompany.h"
#include "common/BenchExpectedPeople.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/modRecordLookup.h"

#include <QSqlRecord>

namespace {

using namespace benchCompany;

constexpr int kRecords = 1000000;
constexpr int kExpectedToday = 500;

struct Source
{
    QString connectionString;
    std::shared_ptr<clsAdminResCardSource> group;
    bool ok = false;
};

Source& source()
{
    static Source s;
    if (s.ok || !s.connectionString.isEmpty())
        return s;
    const QString file = QStringLiteral("expected.db");
    // Every 2,000th record starts today, at its own minute; the rest on the 60 days around it.
    const QString today = dayStamp(Clock::currentDate());
    const int every = kRecords / kExpectedToday;
    s.connectionString = newPeopleFile(file, kRecords,
                                       QStringLiteral("CASE WHEN n % %1 = 0 THEN datetime('%2', '+' || (n / %1 % 1440) || ' minutes') "
                                                      "WHEN n % 2 = 0 THEN datetime('%2', '+' || (1 + n % 30) || ' days') "
                                                      "ELSE datetime('%2', '-' || (1 + n % 30) || ' days') END")
                                           .arg(every)
                                           .arg(today));
    if (s.connectionString.isEmpty())
        return s;
    s.group = expectedGroup(file, 3);
    s.ok = true;
    return s;
}

// The same texts as the screen shows, on both sides.
void BM_TodaysListDirect(benchmark::State& state)
{
    Source& s = source();
    if (!s.ok) {
        state.SkipWithError("no database");
        return;
    }
    measureTodaysListDirect(state, s.connectionString, kExpectedToday);
}

void BM_TodaysList(benchmark::State& state)
{
    Company& co = company(engineSQLite, History::withStays);
    Source& s = source();
    if (!co.app || !s.ok) {
        state.SkipWithError("no database");
        return;
    }
    modApp::setApp(co.app);
    measureTodaysList(state, s.group.get());
}

BENCHMARK(BM_TodaysListDirect)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);
BENCHMARK(BM_TodaysList)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    runBenchmarks(argc, argv);
    // The program's objects end before the Qt application object does.
    source().group.reset();
    closeCompanies();
    return 0;
}
