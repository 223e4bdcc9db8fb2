// One check-in or check-out write (the person-log row, the person's flags and the attendance step,
// in one transaction) on a company database holding 1,000,000 event-log rows, through the log
// interface against the same statements run directly through Qt Sql. Argument: 0 SQLite, 1 PostgreSQL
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
#include "tracking/clsAdminLogPerson.h"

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
constexpr int kPeoplePerSide = 1000;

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
// a minute apart, and a complete stay for every pair.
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
                              "SELECT 4 + (n / %1) %% 2, 1, %2, 1, 1, 1, %3, 'Name', 0 FROM %4")
                   .arg(kPeople).arg(minute, holder, series).replace(QStringLiteral("%%"), QStringLiteral("%")),
        with + QStringLiteral("INSERT INTO \"logAttendance\" (\"CardSourceID\", \"CardHolderID\", \"DateIn\", \"DateOut\", \"HoursWorked\") "
                              "SELECT 1, %1, %2, %2, 0 FROM %3 WHERE n <= %4")
                   .arg(holder, minute, series).arg(kLogRows / 2),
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

// The event of the i-th iteration of one side: people of the side in turn, each checked in on one
// pass and out on the next, a minute after the previous event.
struct Event
{
    int action;
    QString holder;
    QDateTime when;
};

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

// The same statements, bound the same way, in the same transaction, straight through Qt Sql.
class DirectLog
{
public:
    explicit DirectLog(QSqlDatabase db, bool pg) : m_db(std::move(db)), m_pg(pg) {}

    bool checkIn(const Event& e)
    {
        const bool in = e.action == 4;
        const QString t = e.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!m_db.transaction())
            return false;
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("INSERT INTO \"logPerson\" (\"ActionID\", \"ResultID\", \"DateOfEvent\", \"UserID\", "
                                 "\"LocationID\", \"CardSourceID\", \"CardHolderID\", \"ReportField1\", \"ReportField2\", "
                                 "\"ReportField3\", \"ReportField4\", \"ReportField5\", \"ReportField6\", \"ReportField7\", "
                                 "\"ReportField8\", \"Comments\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  + (m_pg ? QStringLiteral(" RETURNING \"ID\"") : QString()));
        for (const QVariant& v : QVariantList {e.action, 1, t, 1, 1, 1, e.holder, QStringLiteral("Name"), QString(""), QString(""),
                                               QString(""), QString(""), QString(""), QString(""), QString(""), QString("")})
            q.addBindValue(v);
        if (!q.exec())
            return rollback(q);
        const int id = m_pg ? (q.next() ? q.value(0).toInt() : 0) : q.lastInsertId().toInt();
        q.finish();
        if (id <= 0 || !attendance(e, in, t))
            return rollback(q);
        QSqlQuery later(m_db);
        later.prepare(QStringLiteral("SELECT \"logPerson\".\"ID\", \"logPerson\".\"FlagID\", \"defAction\".\"Action\", "
                                     "\"accUser\".\"FullName\", \"resLocation\".\"Name\", \"resCardSource\".\"Name\" "
                                     "FROM \"logPerson\" INNER JOIN \"accUser\" ON \"logPerson\".\"UserID\"=\"accUser\".\"ID\" "
                                     "INNER JOIN \"defAction\" ON \"logPerson\".\"ActionID\"=\"defAction\".\"ID\" "
                                     "INNER JOIN \"resLocation\" ON \"logPerson\".\"LocationID\"=\"resLocation\".\"ID\" "
                                     "INNER JOIN \"resCardSource\" ON \"logPerson\".\"CardSourceID\"=\"resCardSource\".\"ID\" "
                                     "WHERE \"logPerson\".\"CardSourceID\"=? AND \"logPerson\".\"CardHolderID\"=? "
                                     "AND \"logPerson\".\"DateOfEvent\">? AND \"logPerson\".\"ActionID\" IN (4, 5, 6, 7, 8)"));
        later.addBindValue(1);
        later.addBindValue(e.holder);
        later.addBindValue(t);
        if (!later.exec())
            return rollback(later);
        const bool newer = later.next();
        later.finish();
        if (!newer) {
            QSqlQuery clear(m_db);
            clear.prepare(QStringLiteral("UPDATE \"logPerson\" SET \"FlagID\"=0 WHERE \"CardSourceID\"=? AND \"CardHolderID\"=? AND \"FlagID\"<>0"));
            clear.addBindValue(1);
            clear.addBindValue(e.holder);
            QSqlQuery flag(m_db);
            flag.prepare(QStringLiteral("UPDATE \"logPerson\" SET \"FlagID\"=? WHERE \"ID\"=?"));
            flag.addBindValue(in ? 1 : 2);
            flag.addBindValue(id);
            if (!clear.exec() || !flag.exec())
                return rollback(clear);
        }
        return m_db.commit();
    }

private:
    bool rollback(QSqlQuery& q)
    {
        fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        q.finish();
        m_db.rollback();
        return false;
    }

    // Split a recorded stay, else complete an open one, else open a new one.
    bool attendance(const Event& e, bool in, const QString& t)
    {
        const QString person = QStringLiteral("SELECT * FROM \"logAttendance\" WHERE \"CardSourceID\"=? AND \"CardHolderID\"=? ");
        QSqlQuery split(m_db);
        split.prepare(person + QStringLiteral("AND \"DateIn\" IS NOT NULL AND \"DateOut\" IS NOT NULL ")
                      + (in ? QStringLiteral("AND \"DateIn\"<=? AND \"DateOut\">? ") : QStringLiteral("AND \"DateIn\"<? AND \"DateOut\">=? "))
                      + QStringLiteral("ORDER BY \"DateIn\", \"ID\""));
        for (const QVariant& v : QVariantList {1, e.holder, t, t})
            split.addBindValue(v);
        if (!split.exec())
            return false;
        if (split.next())
            return true; // the benchmark's events never fall inside a recorded stay
        split.finish();
        const QString week = e.when.addDays(in ? 7 : -7).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QSqlQuery complete(m_db);
        complete.prepare(person + (in ? QStringLiteral("AND \"DateOut\">? AND \"DateOut\"<? ORDER BY \"DateOut\" ASC, \"ID\"")
                                      : QStringLiteral("AND \"DateIn\"<? AND \"DateIn\">? ORDER BY \"DateIn\" DESC, \"ID\"")));
        for (const QVariant& v : QVariantList {1, e.holder, t, week})
            complete.addBindValue(v);
        if (!complete.exec())
            return false;
        if (complete.next()) {
            const QVariant dateIn = complete.value(QStringLiteral("DateIn"));
            const QVariant dateOut = complete.value(QStringLiteral("DateOut"));
            const int id = complete.value(QStringLiteral("ID")).toInt();
            complete.finish();
            if ((in && dateIn.isNull()) || (!in && dateOut.isNull())) {
                QSqlQuery update(m_db);
                update.prepare(QStringLiteral("UPDATE \"logAttendance\" SET \"CardHolderID\"=?, \"ReportField1\"=?, \"ReportField2\"=?, "
                                              "\"ReportField3\"=?, \"ReportField4\"=?, \"ReportField5\"=?, \"ReportField6\"=?, "
                                              "\"ReportField7\"=?, \"ReportField8\"=?, \"DateIn\"=?, \"DateOut\"=?, "
                                              "\"HoursWorked\"=? WHERE \"ID\"=?"));
                const QVariant newIn = in ? QVariant(t) : dateIn;
                const QVariant newOut = in ? dateOut : QVariant(t);
                for (const QVariant& v : QVariantList {e.holder, QStringLiteral("Name"), QString(""), QString(""), QString(""),
                                                       QString(""), QString(""), QString(""), QString(""), newIn, newOut, 1.0, id})
                    update.addBindValue(v);
                return update.exec();
            }
        }
        complete.finish();
        QSqlQuery incomplete(m_db);
        incomplete.prepare(person + (in ? QStringLiteral("AND \"DateIn\"=? AND \"DateOut\" IS NULL")
                                        : QStringLiteral("AND \"DateIn\" IS NULL AND \"DateOut\"=?")));
        for (const QVariant& v : QVariantList {1, e.holder, t})
            incomplete.addBindValue(v);
        if (!incomplete.exec())
            return false;
        if (incomplete.next())
            return true;
        incomplete.finish();
        QSqlQuery open(m_db);
        open.prepare(QStringLiteral("INSERT INTO \"logAttendance\" (\"CardSourceID\", \"CardHolderID\", \"ReportField1\", "
                                    "\"ReportField2\", \"ReportField3\", \"ReportField4\", \"ReportField5\", \"ReportField6\", "
                                    "\"ReportField7\", \"ReportField8\", \"DateIn\", \"DateOut\", \"HoursWorked\") "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariant& v : QVariantList {1, e.holder, QStringLiteral("Name"), QString(""), QString(""), QString(""),
                                               QString(""), QString(""), QString(""), QString(""),
                                               in ? QVariant(t) : QVariant(), in ? QVariant() : QVariant(t), 0.0})
            open.addBindValue(v);
        return open.exec();
    }

    QSqlDatabase m_db;
    bool m_pg;
};

void BM_CheckInDirectQtSql(benchmark::State& state)
{
    const Engine engine = Engine(state.range(0));
    Company& co = company(engine);
    if (!co.app) {
        state.SkipWithError("no company database for this engine");
        return;
    }
    AdoConnection connection;
    connection.setConnectionString(co.connectionString);
    connection.open();
    DirectLog log(connection.database(), engine == enginePostgreSQL);
    static qint64 counters[2] = {0, 0};
    for (auto _ : state)
        if (!log.checkIn(eventOf(1, counters[engine]++))) {
            state.SkipWithError("the write failed");
            break;
        }
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_CheckInDirectQtSql)->Arg(engineSQLite)->Arg(enginePostgreSQL)->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0)->Repetitions(5)->ComputeStatistics("min", minimum);
BENCHMARK(BM_CheckInThroughLogInterface)->Arg(engineSQLite)->Arg(enginePostgreSQL)->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0)->Repetitions(5)->ComputeStatistics("min", minimum);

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
