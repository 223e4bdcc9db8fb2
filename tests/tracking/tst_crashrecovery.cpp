// A check-in killed between its two databases (the group's record database and the company
// database) is brought to an end at the next start: completed when its log row was written,
// undone otherwise, and the user is told which.
#include "tracking/CheckInFixture.h"

#include "app/modCompanySwitch.h"
#include "platform/Clock.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/modPendingActions.h"
#include "tracking/modVACheckInOut.h"
#include "util/clsSelectionList.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstdio>

namespace {
// With the US English locale set in the desk, this time gives the 9:05:00 AM in the expected
// arrival text.
const QDateTime kNow(QDate(2026, 5, 4), QTime(9, 5, 0));

// The child: a workstation that opens the company database of the address, logs in, and checks S1
// in; at the step it stops, says so and waits to be killed.
int runDesk(const QString& step, int addressType, const QString& addressText, int groupId)
{
    // Each early return has its own exit code: 100 for opening or login, 101 for the group, 102
    // for the record. None of them prints the line the parent waits for, so its comparison of the
    // output fails.
    QTemporaryDir dir;
    auto launchers = std::make_shared<CompanyLaunchers>();
    modDialogs::setLaunchers(launchers);
    // Nobody can click in this process, so each message box gets its default answer.
    modCLShare::setMessageAnswerer([](const QString&, int buttons, const QString&) { return modCLShare::defaultAnswer(buttons); });
    auto app = std::make_shared<clsApp>();
    modApp::setApp(app);
    app->getAppDatabases()->getClientDB()->loadDB(dir.filePath(QStringLiteral("client.dat")));
    clsCompanyAddress address;
    address.setAddress(addressType, addressText, QString());
    // loadDB takes no address, so the address has to be saved before the company database is
    // opened.
    modFileCompany::saveCompanyAddress(address);
    bool failed = false;
    if (!modApp::getAdminDB()->loadDB(false, failed) || !modCompanySwitch::loginToCompany())
        return 100;
    Clock::setFixed(kNow);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto group = modApp::getDBIRes()->getCardSourceFromID(groupId, true);
    if (!group)
        return 101;
    group->getTrackOptions().setEnableTodaysList(true);
    clsAdminResLocation location;
    location.setID(7);
    location.setName(QStringLiteral("Front Desk"));
    auto session = group->getWDOSession();
    // The order matters: records are fetched first, then S1 is looked up, and the position read
    // further down relies on the recordset standing on S1.
    if (!session || !session->fetchRecords(false)
        || !modVACheckInOut::findRecordByID(group.get(), session.get(), QStringLiteral("S1")))
        return 102;
    // The observer runs inside processGroupCheckIn, so sleeping in it holds the check-in half
    // done. Capturing step by reference is fine because step outlives that call.
    modPendingActions::setStepObserver([&step](const QString& reached) {
        if (reached != step)
            return;
        std::printf("at %s\n", qPrintable(reached));
        // Output to a pipe is buffered in blocks; without the flush the parent would keep waiting
        // for the line while this process sleeps.
        std::fflush(stdout);
        // Returning from here would let the check-in carry on, so the ten minutes must outlast the
        // time the parent needs to kill the process.
        QThread::sleep(600);
    });
    clsSelectionList selection;
    const int position = session->getRecordset()->getAbsolutePosition();
    // The same position as start and end selects S1 alone.
    selection.addRange(position, position);
    QString message;
    bool any = false;
    bool changed = false;
    modVACheckInOut::processGroupCheckIn(group.get(), session.get(), &location, &selection, QString(), nullptr, false,
                                         message, any, changed, QDateTime(), false);
    return 103;   // the step was never reached
}
} // namespace

class tst_CrashRecovery : public QObject
{
    Q_OBJECT

private slots:
    void killedBetweenTheDatabases_data();
    void killedBetweenTheDatabases();
};

void tst_CrashRecovery::killedBetweenTheDatabases_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("completed");
    // Three rows per engine, with the engine in the row name to keep names distinct: two engines
    // would give six rows.
    for (const QString& engine : TestDatabase::engines()) {
        // Before the log row the action is undone; once the row is written it is completed.
        QTest::newRow(qPrintable(engine + QStringLiteral(" record edited"))) << engine << QStringLiteral("recordEdited") << false;
        QTest::newRow(qPrintable(engine + QStringLiteral(" log written"))) << engine << QStringLiteral("logWritten") << true;
        QTest::newRow(qPrintable(engine + QStringLiteral(" committed"))) << engine << QStringLiteral("committed") << true;
    }
}

void tst_CrashRecovery::killedBetweenTheDatabases()
{
    QFETCH(QString, engine);
    QFETCH(QString, step);
    QFETCH(bool, completed);
    CheckInFixture f(engine);
    QString reason;
    // An engine whose databases cannot be created skips its rows instead of failing them.
    if (!f.create({QStringLiteral("S1|Ann|Abbott|5|2"), QStringLiteral("S2|Bo|Brennan|1|3")}, &reason))
        QSKIP(qPrintable(reason));
    const clsCompanyAddress address = f.company.address();

    QProcess desk;
    // Separate channels keep diagnostics on standard error out of the line compared below.
    desk.setProcessChannelMode(QProcess::SeparateChannels);
    desk.setReadChannel(QProcess::StandardOutput);
    // The desk is this same executable. The program name and the five arguments make the argc of 6
    // that main tests for.
    desk.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--desk"), step, QString::number(address.getDatabaseType()),
                address.getLocation(), QString::number(f.group->getID())});
    QVERIFY(desk.waitForStarted());
    QByteArray said;
    // Ends at the first newline or when the desk exits, so a desk that gives up early leads to a
    // failed comparison and not to an endless wait.
    while (!said.contains('\n') && desk.state() == QProcess::Running) {
        desk.waitForReadyRead(1000);
        said += desk.readAllStandardOutput();
    }
    QCOMPARE(said.trimmed(), QByteArray("at ") + step.toLatin1());
    // A kill gives the desk no chance to run destructors or finish its work. The wait makes sure
    // it is gone before its databases and journal are examined.
    desk.kill();
    QVERIFY(desk.waitForFinished(30000));

    const QString arrival = QStringLiteral("Checked In 9:05:00 AM");
    // The interrupted action must have left exactly one journal file, which is what the recovery
    // works from.
    QCOMPARE(QDir(modPendingActions::getJournalFolder()).entryList(QDir::Files).size(), 1);
    const QStringList before = f.logRows();
    QCOMPARE(before, completed ? QStringList{QStringLiteral("4/1/S1/1")} : QStringList());
    if (step == QLatin1String("logWritten")) // the fault: the log says checked in, the record does not
        QVERIFY(f.recordValue(QStringLiteral("S1"), QStringLiteral("Notes")).isNull());

    // This process plays the next start: it resolves what the killed desk left in the shared
    // journal folder.
    const QStringList resolved = modPendingActions::resolvePendingActions();
    QCOMPARE(resolved, QStringList{completed ? QStringLiteral("The interrupted check-in of S1 (People) was completed.")
                                             : QStringLiteral("The interrupted check-in of S1 (People) was undone.")});
    // Recovery must leave the log alone: a completed check-in keeps its single row without a
    // duplicate, and an undone one still has none.
    QCOMPARE(f.logRows(), before);
    const QVariant notes = f.recordValue(QStringLiteral("S1"), QStringLiteral("Notes"));
    if (completed)
        QCOMPARE(notes.toString(), arrival);
    else
        QVERIFY(notes.isNull());
    // S2 was not selected, so neither the check-in nor the recovery may touch it.
    QVERIFY(f.recordValue(QStringLiteral("S2"), QStringLiteral("Notes")).isNull());
    QVERIFY(QDir(modPendingActions::getJournalFolder()).entryList(QDir::Files).isEmpty());
    // A second pass finds nothing, so an action is resolved and reported only once.
    QVERIFY(modPendingActions::resolvePendingActions().isEmpty());
}

int main(int argc, char** argv)
{
    // Decided from the raw argv because the user folders must be set before the application object
    // is constructed.
    const bool isDesk = argc == 6 && qstrcmp(argv[1], "--desk") == 0;
    // The desk shares the test's user folders (and so its journal) through the environment.
    if (!isDesk)
        useTemporaryUserFolders();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rallyon"));
    const QStringList args = app.arguments();
    if (isDesk)
        return runDesk(args.at(2), args.at(3).toInt(), args.at(4), args.at(5).toInt());
    tst_CrashRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashrecovery.moc"
