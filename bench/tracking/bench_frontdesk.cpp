// The front desk as the event grows: Find Record by a text identifier ("A10005") through the
// lookup code (the identifier match, the person's status in an event log of 1,000,000 rows, the
// form's values read from the record) in record databases of 10,000, 100,000 and 1,000,000
// attendees, against the same work done directly: a prepared SELECT on the indexed identifier,
// the prepared status query and the row's values read. Then one check-in through the engine
// against its reads and writes done directly, at each size.
#include "common/BenchCompany.h"
#include "common/BenchExpectedPeople.h"
#include "common/BenchDirectLog.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/TaggedTextSerializer.h"
#include "admin/modAdminDBIAcc.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/modRecordLookup.h"
#include "tracking/modVACheckInOut.h"
#include "platform/Clock.h"
#include "util/clsSelectionList.h"

#include <QLocale>
#include <QSqlRecord>

#include <map>

namespace {

using namespace benchCompany;

// The record database of one size, with the group that reads it and a session opened the way
// the lookup screen opens it: on no rows.
struct Attendees
{
    QString connectionString;
    std::shared_ptr<clsAdminResCardSource> group;
    std::shared_ptr<clsWDOSession> session;
    bool ok = false;
};

QString fileOf(int rows) { return QStringLiteral("attendees%1.db").arg(rows); }

std::map<int, Attendees>& allAttendees()
{
    static std::map<int, Attendees> all;
    return all;
}

Attendees& attendees(int rows)
{
    Attendees& a = allAttendees()[rows];
    if (a.ok || !a.connectionString.isEmpty())
        return a;
    a.connectionString = newSQLiteFile(fileOf(rows));
    {
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(a.connectionString);
        // The identifier column is indexed, as any site's badge column is.
        const QString fill = QStringLiteral(
            "WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < %1) "
            "INSERT INTO \"People\" (\"Badge\", \"First\", \"Last\", \"Company\", \"Notes\") "
            "SELECT 'A' || (10000 + n), 'First' || n, 'Last' || ((n * 7919) % %1), 'Company' || (n % 500), '' FROM g")
                                 .arg(rows);
        if (!c->open()
            || !c->execute(QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Badge\" VARCHAR(20), "
                                          "\"First\" VARCHAR(50), \"Last\" VARCHAR(50), \"Company\" VARCHAR(50), "
                                          "\"Notes\" VARCHAR(100))"))
            || !c->execute(fill) || !c->execute(QStringLiteral("CREATE UNIQUE INDEX \"IX_Badge\" ON \"People\" (\"Badge\")")))
            return a;
    }
    clsWDOAddress recordAddress;
    recordAddress.setDBType(dskAccess);
    recordAddress.setConnectionSettings(folder().filePath(fileOf(rows)));
    clsWDOSession design;
    design.setAddress(&recordAddress);
    design.getCommand()->setCommandType(cmdSelectStatement);
    design.getCommand()->setLinkedTable(QStringLiteral("People"));
    a.group = std::make_shared<clsAdminResCardSource>();
    a.group->setID(1);
    a.group->setName(QStringLiteral("Attendees"));
    a.group->getKeyFields().setIDField(QStringLiteral("Badge"));
    a.group->getKeyFields().setArrivalDetailsField(QStringLiteral("Notes"));
    a.group->getKeyFields().setReportField(1, QStringLiteral("Last"));
    a.group->getTrackOptions().setEnableTodaysList(true);
    a.group->setDesignText(TaggedTextSerializer::instance().writeBlock(QStringLiteral("Document"), design.writeObject()));
    a.session = a.group->getWDOSession();
    a.ok = a.session && a.session->synchronizeForAdd();
    return a;
}

// Identifiers spread over the table, so no lookup is served by the one before it.
QString nextBadge(qint64& i, int rows)
{
    i = (i + 7919) % rows;
    return QStringLiteral("A%1").arg(10000 + i + 1);
}

// The company with its history and the attendee file of the benchmark's size; nulls once the
// benchmark is skipped because either could not be made.
std::pair<Company*, Attendees*> frontDesk(benchmark::State& state, int rows)
{
    Company& co = company(engineSQLite, History::withStays);
    Attendees& a = attendees(rows);
    if (!co.app || !a.ok) {
        state.SkipWithError("no database");
        return {nullptr, nullptr};
    }
    return {&co, &a};
}

void BM_FindRecordThroughLookup(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const auto [co, a] = frontDesk(state, rows);
    if (!co)
        return;
    modApp::setApp(co->app);
    const auto columns = a->session->getWDOXColumnList();
    const QStringList names = columns ? columns->getColumnNames() : QStringList();
    qint64 i = 0;
    for (auto _ : state) {
        const QString badge = nextBadge(i, rows);
        if (!modVACheckInOut::findRecordByID(a->group.get(), a->session.get(), badge)) {
            state.SkipWithError("the record was not found");
            break;
        }
        int status = 0;
        modVACheckInOut::queryCardHolderStatus(1, badge, status);
        // The form's values.
        QVariantList form;
        clsWDORecordset* rs = a->session->getRecordset().get();
        for (const QString& name : names)
            form.append(rs->getFieldValue(name));
        benchmark::DoNotOptimize(form);
        benchmark::DoNotOptimize(status);
    }
    state.counters["attendees"] = rows;
}

void BM_FindRecordDirect(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const auto [co, a] = frontDesk(state, rows);
    if (!co)
        return;
    const auto companyDb = openConnection(co->connectionString);
    const auto records = openConnection(a->connectionString);
    QSqlQuery find(records->database());
    find.setForwardOnly(true);
    find.prepare(QStringLiteral("SELECT * FROM \"People\" WHERE \"Badge\" = ?"));
    QSqlQuery status(companyDb->database());
    status.setForwardOnly(true);
    status.prepare(QStringLiteral("SELECT \"ID\" FROM \"logPerson\" WHERE \"CardSourceID\" = ? AND \"CardHolderID\" = ? "
                                  "AND \"FlagID\" + 0 = 1"));   // by the person's index, as the product asks
    qint64 i = 0;
    for (auto _ : state) {
        const QString badge = nextBadge(i, rows);
        find.bindValue(0, badge);
        if (!find.exec() || !find.next()) {
            state.SkipWithError("the record was not found");
            break;
        }
        QVariantList form;
        for (int c = 0; c < 6; ++c)
            form.append(find.value(c));
        find.finish();
        status.bindValue(0, 1);
        status.bindValue(1, badge);
        status.exec();
        const bool in = status.next();
        status.finish();
        benchmark::DoNotOptimize(form);
        benchmark::DoNotOptimize(in);
    }
    state.counters["attendees"] = rows;
}

void BM_CheckInThroughEngine(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const auto [co, a] = frontDesk(state, rows);
    if (!co)
        return;
    modApp::setApp(co->app);
    clsAdminResLocation location;
    location.setID(1);
    qint64 i = 3;
    for (auto _ : state) {
        if (!modVACheckInOut::findRecordByID(a->group.get(), a->session.get(), nextBadge(i, rows))) {
            state.SkipWithError("the record was not found");
            break;
        }
        clsSelectionList selection;
        const int position = a->session->getRecordset()->getAbsolutePosition();
        selection.addRange(position, position);
        QString message;
        bool any = false;
        bool changed = false;
        if (!modVACheckInOut::processGroupCheckIn(a->group.get(), a->session.get(), &location, &selection, QString(),
                                                  nullptr, false, message, any, changed, QDateTime(), false)) {
            state.SkipWithError(qPrintable(QStringLiteral("the check-in failed: ") + message));
            break;
        }
    }
    state.counters["attendees"] = rows;
}

void BM_CheckInDirect(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const auto [co, a] = frontDesk(state, rows);
    if (!co)
        return;
    const auto companyDb = openConnection(co->connectionString);
    const auto records = openConnection(a->connectionString);
    QSqlDatabase rdb = records->database();
    DirectLog log(companyDb->database(), false);
    QSqlQuery find(rdb);
    find.setForwardOnly(true);
    find.prepare(QStringLiteral("SELECT * FROM \"People\" WHERE \"Badge\" = ?"));
    QSqlQuery status(companyDb->database());
    status.setForwardOnly(true);
    status.prepare(QStringLiteral("SELECT \"ID\" FROM \"logPerson\" WHERE \"CardSourceID\" = ? AND \"CardHolderID\" = ? "
                                  "AND \"FlagID\" + 0 = 1"));   // by the person's index, as the product asks
    QSqlQuery update(rdb);
    update.prepare(QStringLiteral("UPDATE \"People\" SET \"Notes\" = ? WHERE \"ID\" = ?"));
    qint64 i = 5;
    for (auto _ : state) {
        const QString badge = nextBadge(i, rows);
        find.bindValue(0, badge);
        if (!find.exec() || !find.next()) {
            state.SkipWithError("the record was not found");
            break;
        }
        const int id = find.value(0).toInt();
        find.finish();
        status.bindValue(0, 1);
        status.bindValue(1, badge);
        status.exec();
        status.next();
        status.finish();
        rdb.transaction();
        update.bindValue(0, QStringLiteral("Checked In ") + QTime::currentTime().toString(QStringLiteral("h:mm:ss AP")));
        update.bindValue(1, id);
        if (!update.exec() || !log.checkIn({4, badge, QDateTime::currentDateTime()}) || !rdb.commit()) {
            rdb.rollback();
            state.SkipWithError("the write failed");
            break;
        }
    }
    state.counters["attendees"] = rows;
}

// What the Find Record and check-in screens do when they open: the group's session, opened on no
// rows; and, to compare, the same session fetching every row, as they opened before.
void BM_OpenScreenSession(benchmark::State& state)
{
    Attendees& a = attendees(int(state.range(0)));
    if (!a.ok) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state) {
        auto session = a.group->getWDOSession();
        if (!session || !session->synchronizeForAdd()) {
            state.SkipWithError("the session did not open");
            break;
        }
    }
    state.counters["attendees"] = double(state.range(0));
}

void BM_OpenScreenSessionAllRows(benchmark::State& state)
{
    Attendees& a = attendees(int(state.range(0)));
    if (!a.ok) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state) {
        auto session = a.group->getWDOSession();
        if (!session || !session->fetchRecords(false)) {
            state.SkipWithError("the session did not open");
            break;
        }
    }
    state.counters["attendees"] = double(state.range(0));
}

// Global search: a name fragment over the identifier and three information fields of one group,
// through the card-source list, against one prepared query with LIKE over the same columns that
// reads the same values.
struct Searchable
{
    clsCardSourceList list;
    clsAdminLogChoiceCardSource only;
    bool ok = false;
};

Searchable* searchable(int rows)
{
    static std::map<int, std::unique_ptr<Searchable>> all;
    auto& s = all[rows];
    if (s)
        return s->ok ? s.get() : nullptr;
    s = std::make_unique<Searchable>();
    Attendees& a = attendees(rows);
    if (!a.ok)
        return nullptr;
    clsAdminResCardSource g;
    g.setName(QStringLiteral("Search%1").arg(rows));
    g.getKeyFields().setIDField(QStringLiteral("Badge"));
    g.getKeyFields().setInfoField1(QStringLiteral("First"));
    g.getKeyFields().setInfoField2(QStringLiteral("Last"));
    g.getKeyFields().setInfoField3(QStringLiteral("Company"));
    g.setDesignText(a.group->getDesignText());
    // The groups a search offers are those the user may see: the Administrator sees them all.
    modApp::setCurrentUser(modAdminDBIAcc::getUserAccount(QStringLiteral("Administrator")));
    s->list.getWorkstationChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoAllGroups);
    if (!g.AddToServer() || !s->list.loadCardSources())
        return nullptr;
    const auto added = s->list.GetCardSource(g.getName());
    if (!added)
        return nullptr;
    s->only.setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
    s->only.addCardSourceToSelection(added->getID());
    s->ok = true;
    return s.get();
}

// About eleven rows match at 100,000 attendees ("Last1234", "Last12340" to "Last12349").
const QString kFragment = QStringLiteral("ast1234");

void BM_GlobalSearch(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Company& co = company(engineSQLite, History::withStays);
    modApp::setApp(co.app);
    Searchable* s = co.app ? searchable(rows) : nullptr;
    if (!s) {
        state.SkipWithError("no database");
        return;
    }
    int found = 0;
    for (auto _ : state) {
        bool cancelled = false;
        const auto results = s->list.searchCardSources(kFragment, false, cancelled, s->only);
        found = results ? results->count() : -1;
        benchmark::DoNotOptimize(results);
    }
    state.counters["found"] = found;
    state.counters["attendees"] = rows;
}

void BM_GlobalSearchDirect(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Attendees& a = attendees(rows);
    if (!a.ok) {
        state.SkipWithError("no database");
        return;
    }
    const auto records = openConnection(a.connectionString);
    QSqlQuery find(records->database());
    find.setForwardOnly(true);
    find.prepare(QStringLiteral("SELECT \"Badge\", \"First\", \"Last\", \"Company\" FROM \"People\" WHERE \"Badge\" = ? "
                                "OR \"First\" LIKE ? OR \"Last\" LIKE ? OR \"Company\" LIKE ?"));
    const QString pattern = u'%' + kFragment + u'%';
    int found = 0;
    for (auto _ : state) {
        find.bindValue(0, kFragment);
        for (int c = 1; c <= 3; ++c)
            find.bindValue(c, pattern);
        find.exec();
        QList<QStringList> results;
        while (find.next())
            results.append({find.value(0).toString(), find.value(1).toString(), find.value(2).toString(),
                            find.value(3).toString()});
        find.finish();
        found = int(results.size());
        benchmark::DoNotOptimize(results);
    }
    state.counters["found"] = found;
    state.counters["attendees"] = rows;
}

// Today's List: 5,000 people expected today among 20,000, through the list's own query
// (loadTodaysListRecords) and the fill of its table as the screen shows it (every column of every
// row, each value's grid text), against one prepared SELECT on the same day range writing the same
// texts into the same table.
constexpr int kListRows = 20000;
constexpr int kArrivals = 5000;

struct Arrivals
{
    QString connectionString;
    std::shared_ptr<clsAdminResCardSource> group;
    bool ok = false;
};

// Held here so main can let the group go while the database drivers are still there.
Arrivals& arrivalsHeld()
{
    static Arrivals a;
    return a;
}

Arrivals& arrivals()
{
    Arrivals& a = arrivalsHeld();
    if (a.ok || !a.connectionString.isEmpty())
        return a;
    const QString file = QStringLiteral("arrivals.db");
    // One row in four arrives today, spread over the day; the others on the days around it.
    const QString today = dayStamp(Clock::currentDate());
    a.connectionString = newPeopleFile(file, kListRows,
                                       QStringLiteral("CASE WHEN n % 4 = 0 THEN datetime('%1', '+' || (n % 1440) || ' minutes') "
                                                      "ELSE datetime('%1', '+' || (1 + n % 30) || ' days') END")
                                           .arg(today));
    if (a.connectionString.isEmpty())
        return a;
    a.group = expectedGroup(file, 2);
    a.ok = true;
    return a;
}

void BM_TodaysList(benchmark::State& state)
{
    Company& co = company(engineSQLite, History::withStays);
    Arrivals& a = arrivals();
    if (!co.app || !a.ok) {
        state.SkipWithError("no database");
        return;
    }
    modApp::setApp(co.app);
    measureTodaysList(state, a.group.get());
}

void BM_TodaysListDirect(benchmark::State& state)
{
    Arrivals& a = arrivals();
    if (!a.ok) {
        state.SkipWithError("no database");
        return;
    }
    measureTodaysListDirect(state, a.connectionString, kArrivals);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(5)
        ->ComputeStatistics("min", minimum);
}
BENCHMARK(BM_FindRecordDirect)->Apply(sizes);
BENCHMARK(BM_FindRecordThroughLookup)->Apply(sizes);
BENCHMARK(BM_CheckInDirect)->Apply(sizes);
BENCHMARK(BM_CheckInThroughEngine)->Apply(sizes);
BENCHMARK(BM_OpenScreenSession)->Apply(sizes);
BENCHMARK(BM_GlobalSearchDirect)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ComputeStatistics("min", minimum);
BENCHMARK(BM_GlobalSearch)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ComputeStatistics("min", minimum);
BENCHMARK(BM_TodaysListDirect)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", minimum);
BENCHMARK(BM_TodaysList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", minimum);
BENCHMARK(BM_OpenScreenSessionAllRows)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(3)->ComputeStatistics("min", minimum);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    runBenchmarks(argc, argv);
    // The program's objects end before the Qt application object does.
    allAttendees().clear();
    arrivalsHeld().group.reset();
    closeCompanies();
    return 0;
}
