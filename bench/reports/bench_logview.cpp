// Generating a custom log in the event-log view over 1,000,000 event-log rows, with the user's
// date range (one week) and location (one of two) read from the view's pickers, up to its first
// page shown in the grid; against the same SELECT with the same WHERE and LIMIT run directly
// through Qt Sql, once filling the same kind of grid with the page and once only reading the
// values. Argument: 0 SQLite, 1 PostgreSQL (on the server RALLYON_TEST_PGHOST names).
#include "common/BenchCompany.h"

#include "reports/ui/wAdminLogDefinitionList.h"
#include "reports/ui/wLogView.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminLogDefinition.h"

#include <QApplication>
#include <QTableWidget>

namespace {

using namespace benchCompany;

const QDateTime kFrom(QDate(2021, 11, 18), QTime(0, 0));
const QDateTime kTo(QDate(2021, 11, 25), QTime(23, 59, 59));
constexpr int kAnnex = 2;

struct Scene
{
    Company* co = nullptr;
    std::unique_ptr<wLogView> view;
};

// One per engine; the views go before the application object does.
Scene scenes[2];

// A second location takes every third row, and the log lets the user override both criteria;
// the view shows the log with its pickers as stored.
Scene* ready(benchmark::State& state)
{
    Scene& scene = scenes[state.range(0)];
    if (scene.view)
        return &scene;
    Company& co = company(Engine(state.range(0)), History::withStatusMarks);
    if (!co.app) {
        state.SkipWithError("no company database for this engine");
        return nullptr;
    }
    modApp::setApp(co.app);
    const auto c = openConnection(co.connectionString);
    if (!c->execute(QStringLiteral("INSERT INTO \"resLocation\" (\"Name\") VALUES ('Annex')"))
        || !c->execute(QStringLiteral("UPDATE \"logPerson\" SET \"LocationID\" = %1 WHERE \"ID\" % 3 = 0").arg(kAnnex))) {
        state.SkipWithError("the second location could not be made");
        return nullptr;
    }
    clsAdminLogDefinition log;
    log.setName(QStringLiteral("Lobby Week"));
    log.setCardSourceID(co.group);
    log.getCardSourceChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoCurrentGroup);
    auto& dates = log.getDateChoice();
    dates.setDateOption(clsAdminLogChoiceDate::doCustom);
    dates.setStartDate(kFrom);
    dates.setEndDate(kTo);
    dates.setAllowOverride(true);
    log.getLocationChoice().setLocationOption(clsAdminLogChoiceLocation::loChosenList);
    log.getLocationChoice().setLocationList({QString::number(co.location)});
    log.getLocationChoice().setAllowOverride(true);
    if (!modApp::getDBIRes()->addReportDefinition(&log)) {
        state.SkipWithError("the log could not be stored");
        return nullptr;
    }
    scene.co = &co;
    scene.view = std::make_unique<wLogView>();
    scene.view->resize(1200, 800);
    scene.view->initializeUI(co.group, co.location, 0, true);
    if (!scene.view->definitionList()->selectLogDefinitionByName(log.getName())) {
        state.SkipWithError("the log is not listed");
        scene.view.reset();
        return nullptr;
    }
    return &scene;
}

void BM_LogViewFirstPage(benchmark::State& state)
{
    Scene* scene = ready(state);
    if (!scene)
        return;
    modApp::setApp(scene->co->app);
    int rows = 0;
    for (auto _ : state) {
        scene->view->generateLog();
        rows = scene->view->displayedRowCount();
        benchmark::DoNotOptimize(rows);
    }
    if (rows != wLogView::kPageSize)
        state.SkipWithError("the view showed no full page");
    state.counters["rows"] = rows;
}

// The view's query written by hand: its nineteen columns, the group, the week and the location,
// newest first, a page and one row more.
QSqlQuery runDirect(AdoConnection& connection, const Company& co)
{
    QSqlQuery q(connection.database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT p.\"ID\", p.\"DateOfEvent\", p.\"CardHolderID\", p.\"ReportField1\", p.\"ReportField2\", c.\"Name\", "
        "l.\"Name\", a.\"Action\", r.\"Result\", u.\"UserName\", u.\"FullName\", p.\"ReportField3\", p.\"ReportField4\", "
        "p.\"ReportField5\", p.\"ReportField6\", p.\"ReportField7\", p.\"ReportField8\", p.\"Comments\", p.\"CardSourceID\" "
        "FROM \"logPerson\" p JOIN \"resCardSource\" c ON p.\"CardSourceID\"=c.\"ID\" JOIN \"resLocation\" l ON p.\"LocationID\"=l.\"ID\" "
        "JOIN \"defAction\" a ON p.\"ActionID\"=a.\"ID\" JOIN \"defResult\" r ON p.\"ResultID\"=r.\"ID\" "
        "JOIN \"accUser\" u ON p.\"UserID\"=u.\"ID\" "
        "WHERE p.\"CardSourceID\"=? AND p.\"DateOfEvent\">=? AND p.\"DateOfEvent\"<=? AND p.\"LocationID\" IN (?) "
        "ORDER BY p.\"ID\" DESC LIMIT ?"));
    for (const QVariant& v : QVariantList {co.group, kFrom.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                           kTo.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), co.location,
                                           wLogView::kPageSize + 1})
        q.addBindValue(v);
    q.exec();
    return q;
}

void BM_DirectFirstPageShown(benchmark::State& state)
{
    Scene* scene = ready(state);
    if (!scene)
        return;
    const auto connection = openConnection(scene->co->connectionString);
    QTableWidget grid;
    grid.resize(1000, 700);
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery q = runDirect(*connection, *scene->co);
        grid.clear();
        grid.setColumnCount(19);
        grid.setRowCount(wLogView::kPageSize);
        rows = 0;
        while (rows < wLogView::kPageSize && q.next()) {
            for (int i = 0; i < 19; ++i)
                grid.setItem(rows, i, new QTableWidgetItem(q.value(i).toString()));
            ++rows;
        }
        grid.setRowCount(rows);
        grid.resizeColumnsToContents();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}

void BM_DirectQueryOnly(benchmark::State& state)
{
    Scene* scene = ready(state);
    if (!scene)
        return;
    const auto connection = openConnection(scene->co->connectionString);
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery q = runDirect(*connection, *scene->co);
        rows = 0;
        while (rows < wLogView::kPageSize && q.next()) {
            for (int i = 0; i < 19; ++i)
                benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}

#define RALLYON_LOGVIEW_BENCH(name)                                                                                    \
    BENCHMARK(name)->Arg(engineSQLite)->Arg(enginePostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(1.0)            \
        ->ComputeStatistics("min", minimum)
RALLYON_LOGVIEW_BENCH(BM_DirectQueryOnly);
RALLYON_LOGVIEW_BENCH(BM_DirectFirstPageShown);
RALLYON_LOGVIEW_BENCH(BM_LogViewFirstPage);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    runBenchmarks(argc, argv);
    for (Scene& scene : scenes)
        scene.view.reset();
    closeCompanies();
    return 0;
}
