/*
 * Checks the rules by which the data center decides what a user may open. isTaskAvailable looks at
 * profile, roles, group and company type; isTaskEnabled looks only at the error banner;
 * resolveTask combines both and falls back to task 0, the main menu. Each test builds a
 * TaskContext from local objects and compares the result with a table row, so a rule change
 * normally means a change to a row. No window is opened.
 */
#include "admin/clsAdminAccRoles.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/modDataCenterTasks.h"
#include "tracking/clsOptionsPGTrack.h"
#include "platform/Picture.h"
#include "workstation/clsWorkstationProfile.h"

#include <QtTest>

using namespace modDataCenterTasks;

// Which tasks the data center offers and lets start, by roles, profile, group and banner state.
class tst_DataCenterTasks : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, then the test slot runs once per row.
    void availability_data();
    void availability();
    void enabling_data();
    void enabling();
    void resolveTask_data();
    void resolveTask();
    void groupImageAndCardScan_data();
    void groupImageAndCardScan();
};

namespace {

// Applies "name=0/1" settings to a profile.
void applyProfile(clsWorkstationProfile& p, const QStringList& settings)
{
    // Settings apply in list order, and those not named keep the profile's defaults, so a row
    // lists only what it depends on.
    for (const QString& s : settings) {
        const QString name = s.section(u'=', 0, 0);
        // Only "1" switches a setting on. "default" is the exception: its value is a task number,
        // so "default=2" selects task 2. An unknown name fails the test, so a misspelt row cannot
        // pass unnoticed.
        const bool on = s.section(u'=', 1) == QLatin1String("1");
        if (name == QLatin1String("registration")) p.getTaskRegistration().setEnableStepRegistration(on);
        else if (name == QLatin1String("lookup")) p.getTaskRecordLookup().setEnableTaskRecordLookup(on);
        else if (name == QLatin1String("todays")) p.getTaskRecordLookup().setEnableTaskTodaysList(on);
        else if (name == QLatin1String("search")) p.getTaskRecordLookup().SetEnableGlobalSearch(on);
        else if (name == QLatin1String("checkin")) p.getTaskCheckInOut().setEnableTaskCheckIn(on);
        else if (name == QLatin1String("checkout")) p.getTaskCheckInOut().setEnableTaskCheckOut(on);
        else if (name == QLatin1String("bystatus")) p.getTaskCheckInOut().setEnableOptionAutoCheckInOutFromStatus(on);
        else if (name == QLatin1String("logs")) p.getTaskLogsAndReports().setEnableTaskLogs(on);
        else if (name == QLatin1String("evacuation")) p.getTaskLogsAndReports().setEnableTaskEvacuationReport(on);
        else if (name == QLatin1String("records")) p.setEnableTaskRecords(on);
        else if (name == QLatin1String("print")) p.setEnableTaskPrint(on);
        else if (name == QLatin1String("tardy")) p.getTaskAttendance().setEnableTaskMarkTardy(on);
        else if (name == QLatin1String("absent")) p.getTaskAttendance().setEnableOptionMarkAbsent(on);
        else if (name == QLatin1String("fenwarde")) p.setEnableFenwarde(on);
        else if (name == QLatin1String("default")) p.setDefaultTask(s.section(u'=', 1).toInt());
        else QFAIL(qPrintable(QStringLiteral("unknown setting ") + name));
    }
}

} // namespace

void tst_DataCenterTasks::availability_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QStringList>("profile");     // settings changed from the defaults
    // Holds a clsAdminAccRoles::Role value as an int, so that -1 can stand for no denied role.
    QTest::addColumn<int>("deniedRole");          // -1: every role allowed
    QTest::addColumn<bool>("withGroup");          // a group with a badge design and today's list
    QTest::addColumn<int>("companyType");
    QTest::addColumn<bool>("available");
    const QStringList none;
    QTest::newRow("main menu always") << 0 << none << -1 << false << 0 << true;
    QTest::newRow("setup always") << 11 << none << -1 << false << 0 << true;
    // Given a group and company type 1, so that neither can be the reason for the refusal. Task 17
    // in the next row lies just past the last known number, 16.
    QTest::newRow("host lookup never") << 6 << none << -1 << true << 1 << false;
    QTest::newRow("unknown number") << 17 << none << -1 << true << 1 << false;
    // The registration rows show the usual pattern: one row where the task is offered, then one
    // for each condition that alone takes it away, here the add role and the registration step.
    QTest::newRow("registration") << 1 << QStringList{"registration=1"} << -1 << false << 0 << true;
    QTest::newRow("registration without add role") << 1 << QStringList{"registration=1"} << int(clsAdminAccRoles::roleAdd) << false << 0 << false;
    QTest::newRow("registration step off") << 1 << QStringList{"registration=0"} << -1 << false << 0 << false;
    QTest::newRow("find record") << 2 << QStringList{"lookup=1"} << -1 << false << 0 << true;
    QTest::newRow("find record off") << 2 << QStringList{"lookup=0"} << -1 << false << 0 << false;
    QTest::newRow("check in") << 3 << QStringList{"checkin=1"} << -1 << false << 0 << true;
    // The status option replaces the separate check-in: with "bystatus=1" task 3 disappears
    // although "checkin=1" is set, and task 9 is offered in its place.
    QTest::newRow("check in hidden by status option") << 3 << QStringList{"checkin=1", "bystatus=1"} << -1 << false << 0 << false;
    QTest::newRow("check out") << 4 << QStringList{"checkout=1"} << -1 << false << 0 << true;
    QTest::newRow("check in or out by status") << 9 << QStringList{"bystatus=1"} << -1 << false << 0 << true;
    QTest::newRow("check in or out without option") << 9 << QStringList{"bystatus=0"} << -1 << false << 0 << false;
    QTest::newRow("report center") << 5 << QStringList{"logs=1"} << -1 << false << 0 << true;
    // The report center and the evacuation report have separate profile settings but depend on the
    // same role.
    QTest::newRow("report center without log role") << 5 << QStringList{"logs=1"} << int(clsAdminAccRoles::roleViewAllLogs) << false << 0 << false;
    QTest::newRow("evacuation report") << 8 << QStringList{"evacuation=1"} << -1 << false << 0 << true;
    QTest::newRow("evacuation report without log role") << 8 << QStringList{"evacuation=1"} << int(clsAdminAccRoles::roleViewAllLogs) << false << 0 << false;
    QTest::newRow("manage records") << 7 << QStringList{"records=1"} << -1 << false << 0 << true;
    // Printing needs the profile setting, the print role and a group with a badge design; the two
    // rows that follow remove the group and the role in turn.
    QTest::newRow("print with badge design") << 10 << QStringList{"print=1"} << -1 << true << 0 << true;
    QTest::newRow("print without group") << 10 << QStringList{"print=1"} << -1 << false << 0 << false;
    QTest::newRow("print without print role") << 10 << QStringList{"print=1"} << int(clsAdminAccRoles::rolePrint) << true << 0 << false;
    QTest::newRow("mark tardy") << 12 << QStringList{"tardy=1"} << -1 << false << 0 << true;
    QTest::newRow("mark tardy without attendance role") << 12 << QStringList{"tardy=1"} << int(clsAdminAccRoles::roleAttendanceModification) << false << 0 << false;
    QTest::newRow("mark absent without attendance role") << 13 << QStringList{"absent=1"} << int(clsAdminAccRoles::roleAttendanceModification) << false << 0 << false;
    QTest::newRow("today's list") << 14 << QStringList{"todays=1"} << -1 << true << 0 << true;
    QTest::newRow("today's list without group") << 14 << QStringList{"todays=1"} << -1 << false << 0 << false;
    // The only task here whose rows differ by company type alone: with the same profile it is
    // offered for type 1 and refused for type 0.
    QTest::newRow("fenwarde on a server") << 15 << QStringList{"fenwarde=1"} << -1 << false << 1 << true;
    QTest::newRow("fenwarde on a company file") << 15 << QStringList{"fenwarde=1"} << -1 << false << 0 << false;
    QTest::newRow("global search") << 16 << QStringList{"search=1"} << -1 << false << 0 << true;
    QTest::newRow("global search off") << 16 << QStringList{"search=0"} << -1 << false << 0 << false;
}

void tst_DataCenterTasks::availability()
{
    QFETCH(int, task);
    QFETCH(QStringList, profile);
    QFETCH(int, deniedRole);
    QFETCH(bool, withGroup);
    QFETCH(int, companyType);
    QFETCH(bool, available);
    clsWorkstationProfile p;
    applyProfile(p, profile);
    clsAdminAccRoles roles;
    // Default-constructed roles allow everything the rows need, so a row withdraws at most one.
    if (deniedRole >= 0)
        roles.setAllow(clsAdminAccRoles::Role(deniedRole), false);
    clsAdminResCardSource group;
    // The group always has both features, and withGroup only decides whether the context points to
    // it. The "without group" rows thus test a missing group, not a group with its features off.
    group.setIncludeBadgeDesign(true);
    group.getTrackOptions().setEnableTodaysList(true);
    // The context holds pointers to the objects above, which must therefore outlive it. A null
    // group is allowed, unlike a null profile or null roles.
    TaskContext c{&p, &roles, withGroup ? &group : nullptr, companyType};
    QCOMPARE(isTaskAvailable(task, c), available);
    // Without a profile or without roles nothing is offered, not even the main menu.
    QVERIFY(!isTaskAvailable(task, TaskContext{nullptr, &roles, &group, companyType}));
    QVERIFY(!isTaskAvailable(task, TaskContext{&p, nullptr, &group, companyType}));
}

void tst_DataCenterTasks::enabling_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("databaseError");
    QTest::addColumn<bool>("watchListError");
    // Together the two loops and the report center row cover every task number from 0 to 16 once.
    // Task 6 is included although it is never available, because enabling is judged separately
    // from availability.
    for (int task : {1, 2, 3, 4, 6, 7, 9, 10, 12, 13, 14})
        QTest::newRow(qPrintable(QStringLiteral("data task %1").arg(task))) << task << true << false << false;
    // The report center lies between the two groups: it stays enabled during a database error, but
    // a watch-list error disables it.
    QTest::newRow("report center") << 5 << true << true << false;
    for (int task : {0, 8, 11, 15, 16})
        QTest::newRow(qPrintable(QStringLiteral("always %1").arg(task))) << task << true << true << true;
}

void tst_DataCenterTasks::enabling()
{
    QFETCH(int, task);
    QFETCH(bool, clear);
    QFETCH(bool, databaseError);
    QFETCH(bool, watchListError);
    // The second argument tells whether the banner is shown, the third whether a watch-list error
    // is present. A data task such as 3 gives true here and false in both calls below.
    QCOMPARE(isTaskEnabled(task, false, false), clear);
    // A database error shows the banner without a watch-list error; a watch-list error shows both.
    QCOMPARE(isTaskEnabled(task, true, false), databaseError);
    QCOMPARE(isTaskEnabled(task, true, true), watchListError);
}

void tst_DataCenterTasks::resolveTask_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QStringList>("profile");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("design");              // 0 none, 1 a record database only, 2 uses a database field
    // Task -1 asks for the profile's default: "default=2" with "lookup=1" resolves to 2, because
    // the record lookup is also available.
    QTest::newRow("default task") << -1 << QStringList{"default=2", "lookup=1"} << false << 2 << 0;
    // Fenwarde is available here, as the profile enables it and the test uses company type 1. The
    // result of 0 therefore comes from its being the default task.
    QTest::newRow("default fenwarde is the main menu") << -1 << QStringList{"default=15", "fenwarde=1"} << false << 0 << 0;
    QTest::newRow("default host lookup is the main menu") << -1 << QStringList{"default=6"} << false << 0 << 0;
    QTest::newRow("unavailable task") << 2 << QStringList{"lookup=0"} << false << 0 << 0;
    // Check-in is available but the banner disables it, so the result is 0. The report center in
    // the next row stays enabled under the same banner and resolves to 5.
    QTest::newRow("disabled by the banner") << 3 << QStringList{"checkin=1"} << true << 0 << 0;
    QTest::newRow("report center despite a database error") << 5 << QStringList{"logs=1"} << true << 5 << 0;
    // The three print rows share profile and task and differ only in the design column. Being
    // available is not enough to open printing: the badge must use at least one database field, so
    // only design 2 gives 10.
    QTest::newRow("print without a record database") << 10 << QStringList{"print=1"} << false << 0 << 0;
    QTest::newRow("print from a record database with no database field") << 10 << QStringList{"print=1"} << false << 0 << 1;
    QTest::newRow("print a design that uses database fields") << 10 << QStringList{"print=1"} << false << 10 << 2;
    QTest::newRow("setup") << 11 << QStringList{} << true << 11 << 0;
}

void tst_DataCenterTasks::resolveTask()
{
    QFETCH(int, task);
    QFETCH(QStringList, profile);
    QFETCH(bool, banner);
    QFETCH(int, expected);
    QFETCH(int, design);
    clsWorkstationProfile p;
    applyProfile(p, profile);
    clsAdminAccRoles roles;
    clsAdminResCardSource group;
    if (design > 0) {
        // The sample group's badge names its columns; a blank design on the same records names none.
        const auto sample = clsAdminResCardSource::newSampleCardSource();
        // Checked first because the session is dereferenced below; a sample without one should
        // fail the test here instead of crashing it.
        QVERIFY(sample->getDocument()->getWDOSession());
        clsDocument blank;
        // Both designs use the sample's session, so rows 1 and 2 differ in what the badge names
        // and not in the records behind it.
        blank.setWDOSession(sample->getDocument()->getWDOSession().get());
        group.setDocument(design == 2 ? sample->getDocument().get() : &blank);
    }
    // Set for every design value, so that a print row resolving to 0 is not caused by a missing
    // badge option.
    group.setIncludeBadgeDesign(true);
    TaskContext c{&p, &roles, &group, 1};
    // The last argument is false, so a banner in these rows means a database error. The name is
    // qualified because the test slot resolveTask would otherwise hide the function.
    QCOMPARE(modDataCenterTasks::resolveTask(task, c, banner, false), expected);
}

void tst_DataCenterTasks::groupImageAndCardScan_data()
{
    QTest::addColumn<bool>("profileImage");
    QTest::addColumn<QString>("picture");   // "", "empty" or "image"
    QTest::addColumn<bool>("registration");
    QTest::addColumn<bool>("cardScanStep");
    QTest::addColumn<bool>("scanLicense");
    QTest::addColumn<bool>("withGroup");
    QTest::addColumn<bool>("imageShown");
    QTest::addColumn<bool>("scanAvailable");
    // Each later row changes one input of this one, so a failure points to a single rule. The
    // picture depends on the first two columns, the scan on the next three, and both need a group.
    QTest::newRow("all on") << true << "image" << true << true << true << true << true << true;
    QTest::newRow("profile hides the picture") << false << "image" << true << true << true << true << false << true;
    QTest::newRow("picture without an image") << true << "empty" << true << true << true << true << false << true;
    QTest::newRow("no picture") << true << "" << true << true << true << true << false << true;
    QTest::newRow("no registration") << true << "image" << false << true << true << true << true << false;
    QTest::newRow("no card-scan step") << true << "image" << true << false << true << true << true << false;
    QTest::newRow("group does not ask for the scan") << true << "image" << true << true << false << true << true << false;
    QTest::newRow("no group") << true << "image" << true << true << true << false << false << false;
}

void tst_DataCenterTasks::groupImageAndCardScan()
{
    QFETCH(bool, profileImage);
    QFETCH(QString, picture);
    QFETCH(bool, registration);
    QFETCH(bool, cardScanStep);
    QFETCH(bool, scanLicense);
    QFETCH(bool, withGroup);
    QFETCH(bool, imageShown);
    QFETCH(bool, scanAvailable);
    clsWorkstationProfile p;
    p.setShowGroupImageOnMainMenuScreen(profileImage);
    p.getTaskRegistration().setEnableStepRegistration(registration);
    p.getTaskRegistration().setEnableStepCardScan(cardScanStep);
    clsAdminAccRoles roles;
    clsAdminResCardSource group;
    group.getTrackOptions().setScanLicense(scanLicense);
    // An empty text sets no picture at all, while "empty" sets a Picture without an image. The two
    // take different paths to the same result, a hidden picture.
    if (picture == QLatin1String("image")) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        group.setImage(std::make_shared<Picture>(image));
    } else if (picture == QLatin1String("empty")) {
        group.setImage(std::make_shared<Picture>());
    }
    // Roles are passed although no row varies them, and the company type stays 0 throughout.
    const TaskContext c{&p, &roles, withGroup ? &group : nullptr, 0};
    QCOMPARE(isGroupImageShown(c), imageShown);
    QCOMPARE(isCardScanAvailable(c), scanAvailable);
}

// No GUI application is needed, since QImage works without one and nothing is shown.
QTEST_GUILESS_MAIN(tst_DataCenterTasks)
#include "tst_datacentertasks.moc"
