// One check-in through the engine (the rule gate with three rules, two field updates of the
// record, the event-log row with the person's flags) on a SQLite company file of 1,000,000
// event-log rows and a record database of its own, against the same reads and writes done
// directly through Qt Sql: the record and rule query, the record update and the log row with its
// flags, the record's update held open until the row is written.
#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsQuendelClientDB.h"
#include "app/modApp.h"
#include "company/clsAdminDB.h"
#include "company/clsCompanyAddress.h"
#include "company/modCompanyDatabaseScript.h"
#include "company/modFileCompany.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "dialogs/modDialogs.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoConnection.h"
#include "tracking/clsActionRule.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modVACheckInOut.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"
#include "util/clsSelectionList.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kLogRows = 1000000;
constexpr int kPeople = 50000;
constexpr int kRecords = 1000;

struct Launchers : infLaunchers
{
    std::optional<QString> askNewAdministratorPassword() override { return QStringLiteral("bench-1"); }
};

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The creation script, then the history: 1,000,000 check-ins and check-outs of 50,000 people,
// a minute apart, and a complete stay for every pair.
bool fillHistory(const AdoConnectionPtr& c)
{
    if (!modCompanyDatabaseScript::runScript(c, modCompanyDatabaseScript::getScriptPath(c->engine())))
        return false;
    const bool pg = false;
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

struct Event
{
    int action;
    QString holder;
    QDateTime when;
};

// The log statements of the log interface, bound the same way, in one transaction.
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


struct Setup
{
    std::shared_ptr<clsApp> app;
    QString companyString;
    QString recordString;
    std::shared_ptr<clsAdminResCardSource> group;
    std::shared_ptr<clsWDOSession> session;
    clsAdminResLocation location;
    bool ok = false;
};

// Three location rules in allow mode: the first two name other locations, the third ours, so the
// gate evaluates all three.
std::unique_ptr<clsItemDescList> threeRules()
{
    auto list = std::make_unique<clsItemDescList>();
    for (const QString& where : {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}) {
        clsActionRule rule;
        rule.getLocations().setLocationOption(clsAdminLogChoiceLocation::loChosenList);
        rule.getLocations().setLocationList({where});
        auto desc = std::make_shared<clsItemDesc>();
        desc->setName(QStringLiteral("Rule ") + where);
        desc->setItem(&rule);
        list->addItemDesc(desc.get());
    }
    return list;
}

Setup& setup()
{
    static Setup s;
    if (s.app || s.ok)
        return s;
    const QString companyPath = folder().filePath(QStringLiteral("bench.wva"));
    QFile(companyPath).open(QIODevice::WriteOnly);
    s.companyString = QStringLiteral("Provider=SQLite;Data Source=") + companyPath;
    {
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(s.companyString);
        if (!c->open() || !fillHistory(c))
            return s;
    }
    const QString recordPath = folder().filePath(QStringLiteral("people.db"));
    QFile(recordPath).open(QIODevice::WriteOnly);
    s.recordString = QStringLiteral("Provider=SQLite;Data Source=") + recordPath;
    {
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(s.recordString);
        if (!c->open()
            || !c->execute(QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Badge\" VARCHAR(20), "
                                          "\"Last\" VARCHAR(50), \"Notes\" VARCHAR(100), \"Company\" VARCHAR(50))"))
            || !c->execute(QStringLiteral("CREATE UNIQUE INDEX \"IX_Badge\" ON \"People\" (\"Badge\")")))
            return s;
        c->beginTrans();
        for (int i = 1; i <= kRecords; ++i)
            c->execute(QStringLiteral("INSERT INTO \"People\" (\"Badge\", \"Last\") VALUES (?, ?)"),
                       {QStringLiteral("P%1").arg(i), QStringLiteral("Name")});
        c->commitTrans();
    }
    modDialogs::setLaunchers(std::make_shared<Launchers>());
    s.app = std::make_shared<clsApp>();
    modApp::setApp(s.app);
    s.app->getAppDatabases()->getClientDB()->loadDB(folder().filePath(QStringLiteral("client.dat")));
    clsCompanyAddress address;
    address.setAddress(cdtCompanyFile, companyPath, QString());
    modFileCompany::saveCompanyAddress(address);
    bool failed = false;
    if (!modApp::getAdminDB()->loadDB(false, failed)) {
        s.app.reset();
        return s;
    }
    clsWDOAddress recordAddress;
    recordAddress.setDBType(dskAccess);
    recordAddress.setConnectionSettings(recordPath);
    clsWDOSession design;
    design.setAddress(&recordAddress);
    design.getCommand()->setCommandType(cmdSelectStatement);
    design.getCommand()->setLinkedTable(QStringLiteral("People"));
    s.group = std::make_shared<clsAdminResCardSource>();
    s.group->setID(1);
    s.group->setName(QStringLiteral("Attendees"));
    s.group->getKeyFields().setIDField(QStringLiteral("Badge"));
    s.group->getKeyFields().setArrivalDetailsField(QStringLiteral("Notes"));
    s.group->getKeyFields().setReportField(1, QStringLiteral("Last"));
    s.group->setDesignText(TaggedTextSerializer::instance().writeBlock(QStringLiteral("Document"), design.writeObject()));
    auto& o = s.group->getTrackOptions();
    o.setEnableTodaysList(true);
    o.setCheckCheckInRules(true);
    o.setAllowCheckInWhenRulesPass(true);
    o.setCheckInRuleList(threeRules().get());
    o.setManualUpdateOnCheckIn(true);
    o.setManualUpdateFieldsOnCheckIn({QString(), QStringLiteral("Company")});
    s.session = s.group->getWDOSession();
    s.location.setID(1);
    s.ok = s.session && s.session->fetchRecords(false);
    return s;
}

QString badgeOf(qint64 i) { return QStringLiteral("P%1").arg(i % kRecords + 1); }

void BM_CheckInThroughEngine(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("no company database");
        return;
    }
    modApp::setApp(s.app);
    static qint64 counter = 0;
    const clsTokenValuePairList manual{{QStringLiteral("Company"), QStringLiteral("Acme")}};
    for (auto _ : state) {
        if (!modVACheckInOut::findRecordByID(s.group.get(), s.session.get(), badgeOf(counter++))) {
            state.SkipWithError("the record was not found");
            break;
        }
        clsSelectionList selection;
        const int position = s.session->getRecordset()->getAbsolutePosition();
        selection.addRange(position, position);
        QString message;
        bool any = false;
        bool changed = false;
        if (!modVACheckInOut::processGroupCheckIn(s.group.get(), s.session.get(), &s.location, &selection, QString(),
                                                  &manual, false, message, any, changed, QDateTime(), false)) {
            state.SkipWithError(qPrintable(QStringLiteral("the check-in failed: ") + message));
            break;
        }
    }
}

void BM_CheckInDirectQtSql(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("no company database");
        return;
    }
    AdoConnection company;
    company.setConnectionString(s.companyString);
    company.open();
    AdoConnection records;
    records.setConnectionString(s.recordString);
    records.open();
    QSqlDatabase rdb = records.database();
    DirectLog log(company.database(), false);
    static qint64 counter = 0;
    for (auto _ : state) {
        const QString badge = badgeOf(counter++);
        // The record and the rule query, then the person's status.
        QSqlQuery find(rdb);
        find.prepare(QStringLiteral("SELECT * FROM \"People\" WHERE \"Badge\" = ?"));
        find.addBindValue(badge);
        if (!find.exec() || !find.next()) {
            state.SkipWithError("the record was not found");
            break;
        }
        const int id = find.value(0).toInt();
        find.finish();
        QSqlQuery status(company.database());
        status.prepare(QStringLiteral("SELECT \"ID\" FROM \"logPerson\" WHERE \"CardSourceID\"=? AND \"CardHolderID\"=? AND \"FlagID\"=1"));
        status.addBindValue(1);
        status.addBindValue(badge);
        status.exec();
        status.next();
        status.finish();
        rdb.transaction();
        QSqlQuery update(rdb);
        update.prepare(QStringLiteral("UPDATE \"People\" SET \"Notes\" = ?, \"Company\" = ? WHERE \"ID\" = ?"));
        update.addBindValue(QStringLiteral("Checked In ") + QTime::currentTime().toString(QStringLiteral("h:mm:ss AP")));
        update.addBindValue(QStringLiteral("Acme"));
        update.addBindValue(id);
        if (!update.exec() || !log.checkIn({4, badge, QDateTime::currentDateTime()}) || !rdb.commit()) {
            rdb.rollback();
            state.SkipWithError("the write failed");
            break;
        }
    }
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_CheckInDirectQtSql)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)
    ->ComputeStatistics("min", minimum);
BENCHMARK(BM_CheckInThroughEngine)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)
    ->ComputeStatistics("min", minimum);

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
    setup().session.reset();
    modApp::setApp(nullptr);
    setup().app.reset();
    return 0;
}
