// Reading a company database that holds 1,000,000 event-log rows: the event log of the built-in
// "Today's Log" definition and a person's status answer, through the log interfaces, against the
// same queries written by hand and run directly through Qt Sql. Argument: 0 SQLite, 1 PostgreSQL
// (on the server RALLYON_TEST_PGHOST names).
#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsQuendelClientDB.h"
#include "app/modApp.h"
#include "company/clsAdminDB.h"
#include "company/clsAdminDBILog.h"
#include "company/clsCompanyAddress.h"
#include "company/modCompanyDatabaseScript.h"
#include "company/modFileCompany.h"
#include "dialogs/modDialogs.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/Clock.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/modAdminDBILog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kLogRows = 1000000;
constexpr int kPeople = 50000;

enum Engine { engineSQLite = 0, enginePostgreSQL = 1 };

struct Launchers : infLaunchers
{
    std::optional<QString> askNewAdministratorPassword() override { return QStringLiteral("bench-1"); }
};

struct Company
{
    QString connectionString;
    std::shared_ptr<clsApp> app;
    int user = 0, location = 0, group = 0;
};

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Runs on the server's maintenance database (creating and dropping the bench database).
bool pgAdmin(const QString& sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_admin"));
        db.setHostName(qEnvironmentVariable("RALLYON_TEST_PGHOST"));
        db.setUserName(qEnvironmentVariable("RALLYON_TEST_PGUSER", QStringLiteral("postgres")));
        db.setDatabaseName(QStringLiteral("postgres"));
        ok = db.open() && QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_admin"));
    return ok;
}

QString& pgName()
{
    static QString name;
    return name;
}

// The creation script, then the history: 1,000,000 check-ins and check-outs of 50,000 people,
// a minute apart, each person's newest row carrying the status mark.
bool fillHistory(const AdoConnectionPtr& c, Engine engine)
{
    if (!modCompanyDatabaseScript::runScript(c, modCompanyDatabaseScript::getScriptPath(c->engine())))
        return false;
    const bool pg = engine == enginePostgreSQL;
    const QString series = pg ? QStringLiteral("generate_series(1, %1) AS g(n)").arg(kLogRows)
                              : QStringLiteral("g");
    const QString with = pg ? QString()
                            : QStringLiteral("WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < %1) ")
                                  .arg(kLogRows);
    const QString minute = pg ? QStringLiteral("(TIMESTAMP '2020-01-01 00:00:00' + n * INTERVAL '1 minute')")
                              : QStringLiteral("datetime('2020-01-01 00:00:00', '+' || n || ' minutes')");
    const QString holder = pg ? QStringLiteral("'P' || (n % %1)").arg(kPeople) : QStringLiteral("'P' || (n % %1)").arg(kPeople);
    const QStringList statements {
        QStringLiteral("INSERT INTO \"accUser\" (\"UserName\", \"FullName\") VALUES ('clerk', 'Clerk')"),
        QStringLiteral("INSERT INTO \"resLocation\" (\"Name\") VALUES ('Lobby')"),
        QStringLiteral("INSERT INTO \"resCardSource\" (\"Name\") VALUES ('Attendees')"),
        with + QStringLiteral("INSERT INTO \"logPerson\" (\"ActionID\", \"ResultID\", \"DateOfEvent\", \"UserID\", \"LocationID\", "
                              "\"CardSourceID\", \"CardHolderID\", \"ReportField1\", \"FlagID\") "
                              "SELECT 4 + (n / %1) %% 2, 1, %2, 1, 1, 1, %3, 'Name', "
                              "CASE WHEN n > %5 THEN 1 + (n / %1) %% 2 ELSE 0 END FROM %4")
                   .arg(kPeople).arg(minute, holder, series).arg(kLogRows - kPeople).replace(QStringLiteral("%%"), QStringLiteral("%")),
    };
    c->beginTrans();
    for (const QString& s : statements)
        if (!c->execute(s)) {
            fprintf(stderr, "%s\n%s\n", qPrintable(c->errorDescription()), qPrintable(s));
            c->rollbackTrans();
            return false;
        }
    c->commitTrans();
    if (pg)
        c->execute(QStringLiteral("ANALYZE"));
    return true;
}

Company* companies()
{
    static Company all[2];
    return all;
}

Company& company(Engine engine)
{
    Company& co = companies()[engine];
    if (co.app)
        return co;
    if (engine == engineSQLite) {
        const QString path = folder().filePath(QStringLiteral("bench.wva"));
        QFile(path).open(QIODevice::WriteOnly);
        co.connectionString = QStringLiteral("Provider=SQLite;Data Source=") + path;
    } else {
        if (qEnvironmentVariableIsEmpty("RALLYON_TEST_PGHOST"))
            return co;
        pgName() = QStringLiteral("rallyon_bench_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(10));
        if (!pgAdmin(QStringLiteral("CREATE DATABASE \"%1\"").arg(pgName())))
            return co;
        co.connectionString = QStringLiteral("Provider=PostgreSQL;Host=%1;Database=%2;User ID=%3")
                                  .arg(qEnvironmentVariable("RALLYON_TEST_PGHOST"), pgName(),
                                       qEnvironmentVariable("RALLYON_TEST_PGUSER", QStringLiteral("postgres")));
    }
    {
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(co.connectionString);
        if (!c->open() || !fillHistory(c, engine))
            return co;
    }
    modDialogs::setLaunchers(std::make_shared<Launchers>());
    co.app = std::make_shared<clsApp>();
    modApp::setApp(co.app);
    co.app->getAppDatabases()->getClientDB()->loadDB(folder().filePath(QStringLiteral("client%1.dat").arg(engine)));
    clsCompanyAddress address;
    if (engine == engineSQLite)
        address.setAddress(cdtCompanyFile, folder().filePath(QStringLiteral("bench.wva")), QString());
    else
        address.setAddress(cdtConnectionString, co.connectionString, QString());
    modFileCompany::saveCompanyAddress(address);
    bool failed = false;
    if (!modApp::getAdminDB()->loadDB(false, failed))
        co.app.reset();
    co.user = co.location = co.group = 1;
    return co;
}

// The last day of the history: about 640 of its rows fall on "today".
const QDateTime kNow(QDate(2021, 11, 25), QTime(12, 0));

Company* ready(benchmark::State& state)
{
    Company& co = company(Engine(state.range(0)));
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
    AdoConnection connection;
    connection.setConnectionString(co->connectionString);
    connection.open();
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
        QSqlQuery q(connection.database());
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
    AdoConnection connection;
    connection.setConnectionString(co->connectionString);
    connection.open();
    const QString sql = QStringLiteral(
        "SELECT p.\"ID\" FROM \"logPerson\" p JOIN \"accUser\" u ON p.\"UserID\"=u.\"ID\" "
        "JOIN \"defAction\" a ON p.\"ActionID\"=a.\"ID\" JOIN \"resLocation\" l ON p.\"LocationID\"=l.\"ID\" "
        "JOIN \"resCardSource\" c ON p.\"CardSourceID\"=c.\"ID\" "
        "WHERE p.\"CardSourceID\"=? AND p.\"CardHolderID\"=? AND p.\"FlagID\"=1 LIMIT 1");
    qint64 i = 0;
    for (auto _ : state) {
        QSqlQuery q(connection.database());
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

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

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
    QCoreApplication::setApplicationName(QStringLiteral("RallyonBench"));
    qputenv("XDG_DATA_HOME", folder().filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", folder().filePath(QStringLiteral("config")).toUtf8());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The program's objects end before the Qt application object does.
    modApp::setApp(nullptr);
    for (int engine : {engineSQLite, enginePostgreSQL})
        companies()[engine].app.reset();
    if (!pgName().isEmpty())
        pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(pgName()));
    return 0;
}
