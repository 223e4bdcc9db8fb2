// One check-in through the engine (the rule gate with three rules, two field updates of the
// record, the event-log row with the person's flags) on a SQLite company file of 1,000,000
// event-log rows and a record database of its own, against the same reads and writes done
// directly through Qt Sql: the record and rule query, the record update and the log row with its
// flags, the record's update held open until the row is written.
#include "common/BenchCompany.h"
#include "common/BenchDirectLog.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsActionRule.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modVACheckInOut.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"
#include "util/clsSelectionList.h"

namespace {

using namespace benchCompany;

constexpr int kRecords = 1000;

// Shared by both benchmarks and filled by setup(). ok turns true only in the last step, so a false
// value covers a failure at any step before it.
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
    // Once the app is open, later calls return the same object even if a later step failed, so the
    // databases are not built again and main can call setup() to release its members.
    if (s.app || s.ok)
        return s;
    s.companyString = newSQLiteFile(QStringLiteral("bench.wva"));
    if (!createCompany(s.companyString, engineSQLite, History::withStays))
        return s;
    s.recordString = newSQLiteFile(QStringLiteral("people.db"));
    {
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(s.recordString);
        if (!c->open()
            || !c->execute(QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Badge\" VARCHAR(20), "
                                          "\"Last\" VARCHAR(50), \"Notes\" VARCHAR(100), \"Company\" VARCHAR(50))"))
            || !c->execute(QStringLiteral("CREATE UNIQUE INDEX \"IX_Badge\" ON \"People\" (\"Badge\")")))
            return s;
        // One transaction spans the 1,000 inserts; without it SQLite would commit each one
        // separately.
        c->beginTrans();
        for (int i = 1; i <= kRecords; ++i)
            c->execute(QStringLiteral("INSERT INTO \"People\" (\"Badge\", \"Last\") VALUES (?, ?)"),
                       {QStringLiteral("P%1").arg(i), QStringLiteral("Name")});
        c->commitTrans();
    }
    clsCompanyAddress address;
    address.setAddress(cdtCompanyFile, folder().filePath(QStringLiteral("bench.wva")), QString());
    s.app = openApp(QStringLiteral("client.dat"), address);
    if (!s.app)
        return s;
    clsWDOAddress recordAddress;
    recordAddress.setDBType(dskAccess);
    recordAddress.setConnectionSettings(folder().filePath(QStringLiteral("people.db")));
    // This session is only a template: it is never opened here, and its written form becomes the
    // group's design text, which is set before the group is asked for its session.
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
    // The Company entry pairs with the value Acme passed as manual in the engine benchmark; the
    // direct version writes the same value to the same column.
    o.setManualUpdateFieldsOnCheckIn({QString(), QStringLiteral("Company")});
    s.session = s.group->getWDOSession();
    s.location.setID(1);
    s.ok = s.session && s.session->fetchRecords(false);
    return s;
}

// Badges run from P1 to P1000 and wrap: 0 gives P1, 999 gives P1000 and 1000 gives P1 again.
QString badgeOf(qint64 i) { return QStringLiteral("P%1").arg(i % kRecords + 1); }

void BM_CheckInThroughEngine(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("no company database");
        return;
    }
    modApp::setApp(s.app);
    // The library calls this function several times, for sizing and for repetitions. A static
    // counter carries on through the badges instead of starting at P1 each time.
    static qint64 counter = 0;
    const clsTokenValuePairList manual{{QStringLiteral("Company"), QStringLiteral("Acme")}};
    for (auto _ : state) {
        if (!modVACheckInOut::findRecordByID(s.group.get(), s.session.get(), badgeOf(counter++))) {
            state.SkipWithError("the record was not found");
            break;
        }
        clsSelectionList selection;
        // The lookup leaves the session's recordset on the person found, so its position, read
        // before anything moves it, makes a selection of exactly one row.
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
    // Both connections are opened before the timed loop, while the queries are created and
    // prepared inside it, so preparing them counts in each check-in.
    const auto company = openConnection(s.companyString);
    const auto records = openConnection(s.recordString);
    QSqlDatabase rdb = records->database();
    DirectLog log(company->database(), false);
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
        // Column 0 is ID, the first column of the table, and SELECT * keeps that order; the update
        // below finds its row by it.
        const int id = find.value(0).toInt();
        // Ends the read on the record database before its write transaction starts.
        find.finish();
        QSqlQuery status(company->database());
        // Adding 0 turns FlagID into an expression, which keeps SQLite from using an index on that
        // column for the test.
        status.prepare(QStringLiteral("SELECT \"ID\" FROM \"logPerson\" WHERE \"CardSourceID\"=? AND \"CardHolderID\"=? AND \"FlagID\"+0=1"));   // by the person's index
        status.addBindValue(1);
        status.addBindValue(badge);
        status.exec();
        // The row is fetched for its cost alone; its value decides nothing here.
        status.next();
        status.finish();
        rdb.transaction();
        QSqlQuery update(rdb);
        update.prepare(QStringLiteral("UPDATE \"People\" SET \"Notes\" = ?, \"Company\" = ? WHERE \"ID\" = ?"));
        update.addBindValue(QStringLiteral("Checked In ") + QTime::currentTime().toString(QStringLiteral("h:mm:ss AP")));
        update.addBindValue(QStringLiteral("Acme"));
        update.addBindValue(id);
        // The order matters: the record is updated, the log row written, and only then the record
        // committed. A failure in any of the three stops the chain, and the rollback undoes the
        // record's update.
        if (!update.exec() || !log.checkIn({4, badge, QDateTime::currentDateTime()}) || !rdb.commit()) {
            rdb.rollback();
            state.SkipWithError("the write failed");
            break;
        }
    }
}

// The direct version is registered first and both use the same two files, so the engine run starts
// with the log rows the direct run added.
BENCHMARK(BM_CheckInDirectQtSql)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)
    ->ComputeStatistics("min", minimum);
BENCHMARK(BM_CheckInThroughEngine)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)
    ->ComputeStatistics("min", minimum);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    runBenchmarks(argc, argv);
    // The program's objects end before the Qt application object does.
    setup().session.reset();
    setup().group.reset();
    // modApp gives up its app before setup() drops its own, and the session and group have gone
    // already. setup() holds a static, which would otherwise outlive the application object.
    modApp::setApp(nullptr);
    setup().app.reset();
    return 0;
}
