// Two workstations, each a process of its own, checking the same people in at once on the shared
// PostgreSQL server: every person keeps exactly one current-status row.
#include "CompanyFixture.h"

#include "common/TestEnvironment.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/modAdminLogCodes.h"

#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

namespace {
constexpr int kPeople = 40;
constexpr int kRounds = 3;

// One desk: opens the company database of the address as the start-up does and checks each person
// in and out kRounds times. The exit code tells how many events failed.
int runDesk(const QString& connectionString, int user, int location, int group, int desk)
{
    QTemporaryDir dir;
    auto launchers = std::make_shared<CompanyLaunchers>();
    modDialogs::setLaunchers(launchers);
    modCLShare::setMessageAnswerer([](const QString& prompt, int buttons, const QString&) {
        qWarning("desk message: %s", qPrintable(prompt));
        return modCLShare::defaultAnswer(buttons);
    });
    auto app = std::make_shared<clsApp>();
    modApp::setApp(app);
    app->getAppDatabases()->getClientDB()->loadDB(dir.filePath(QStringLiteral("client.dat")));
    clsCompanyAddress address;
    address.setAddress(cdtConnectionString, connectionString, QString());
    modFileCompany::saveCompanyAddress(address);
    bool failed = false;
    if (!modApp::getAdminDB()->loadDB(false, failed))
        return 100;
    int failures = 0;
    auto log = modApp::getDBILog();
    const QDateTime start(QDate(2024, 3, 4), QTime(8, 0));
    for (int round = 0; round < kRounds; ++round) {
        for (int p = 0; p < kPeople; ++p) {
            auto row = std::make_shared<clsAdminLogPerson>();
            row->setAction(round % 2 == 0 ? laCheckIn : laCheckOut);
            row->setResult(lrSuccess);
            row->setDateOfEvent(start.addSecs(round * 600 + desk));
            row->setUserID(user);
            row->setLocationID(location);
            row->setCardSourceID(group);
            row->setCardHolderID(QStringLiteral("P%1").arg(p));
            if (!log->addPersonLogEntry(row.get()))
                ++failures;
        }
    }
    modApp::getAdminDB()->unloadDB();
    modApp::setApp(nullptr);
    modDialogs::setLaunchers(nullptr);
    return failures;
}
} // namespace

class tst_TwoDesks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }

    void onePersonOneCurrentRow()
    {
        CompanyFixture f(TestDatabase::kPostgreSQL);
        QString reason;
        if (!f.create(&reason))
            QSKIP(qPrintable(reason));
        LogCompany c;
        QVERIFY(f.load() && c.add(QStringLiteral("Main Lobby"), QStringLiteral("Group %1")));
        QList<QProcess*> desks;
        for (int desk = 1; desk <= 2; ++desk) {
            auto* process = new QProcess(this);
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--desk"), f.database().connectionString(), QString::number(c.user),
                            QString::number(c.location), QString::number(c.groups[0]), QString::number(desk)});
            desks << process;
        }
        for (QProcess* process : desks) {
            QVERIFY(process->waitForFinished(240000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }
        QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"logPerson\"")),
                 QStringList{QString::number(2 * kPeople * kRounds)});
        // Every person: one current row, and it is one of the latest events.
        QCOMPARE(f.column(QStringLiteral("SELECT \"CardHolderID\" FROM \"logPerson\" WHERE \"FlagID\"<>0 "
                                         "GROUP BY \"CardHolderID\" HAVING COUNT(*)<>1")),
                 QStringList());
        QCOMPARE(f.column(QStringLiteral("SELECT COUNT(DISTINCT \"CardHolderID\") FROM \"logPerson\" WHERE \"FlagID\"<>0")),
                 QStringList{QString::number(kPeople)});
    }
};

int main(int argc, char** argv)
{
    useTemporaryUserFolders();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 7 && args.at(1) == QLatin1String("--desk")) {
        QCoreApplication::setApplicationName(QStringLiteral("Rallyon"));
        return runDesk(args.at(2), args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt(), args.at(6).toInt());
    }
    tst_TwoDesks test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_twodesks.moc"
