// Two workstations, each a process of its own, checking the same people in at once on the shared
// PostgreSQL server: every person keeps exactly one current-status row.
#include "CompanyFixture.h"

#include "common/TestEnvironment.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/modAdminLogCodes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>
#include <QtTest>

namespace {
constexpr int kPeople = 150;
constexpr int kRounds = 1;
// Both desks turn to the next person at the same moments, this far apart.
constexpr qint64 kStepMs = 20;

bool waitForFile(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(path)) {
        if (timer.elapsed() > 60000)
            return false;
        QThread::msleep(5);
    }
    return true;
}

// One desk: opens the company database of the address as the start-up does, says it is ready in
// the meeting folder, waits for the word to go (the moment to start) and checks each person in and
// out kRounds times, person by person at the same moments as the other desk.
// The exit code tells how many events failed.
int runDesk(const QString& connectionString, int user, int location, int group, int desk, const QString& meeting)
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
    QFile(QDir(meeting).filePath(QStringLiteral("ready-%1").arg(desk))).open(QIODevice::WriteOnly);
    QFile go(QDir(meeting).filePath(QStringLiteral("go")));
    if (!waitForFile(go.fileName()))
        return 101;
    QThread::msleep(20);
    if (!go.open(QIODevice::ReadOnly))
        return 102;
    const qint64 startAt = go.readAll().trimmed().toLongLong();
    qint64 step = 0;
    int failures = 0;
    auto log = modApp::getDBILog();
    const QDateTime start(QDate(2024, 3, 4), QTime(8, 0));
    for (int round = 0; round < kRounds; ++round) {
        for (int p = 0; p < kPeople; ++p) {
            const qint64 turn = startAt + kStepMs * step++;
            while (QDateTime::currentMSecsSinceEpoch() < turn)
                QThread::usleep(200);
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
        QTemporaryDir meeting;
        QList<QProcess*> desks;
        for (int desk = 1; desk <= 2; ++desk) {
            auto* process = new QProcess(this);
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--desk"), f.database().connectionString(), QString::number(c.user),
                            QString::number(c.location), QString::number(c.groups[0]), QString::number(desk),
                            meeting.path()});
            desks << process;
        }
        // Both desks start checking in at the same moment.
        for (int desk = 1; desk <= 2; ++desk)
            QVERIFY(waitForFile(QDir(meeting.path()).filePath(QStringLiteral("ready-%1").arg(desk))));
        QFile go(QDir(meeting.path()).filePath(QStringLiteral("go")));
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch() + 300));
        go.close();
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
    if (args.size() == 8 && args.at(1) == QLatin1String("--desk")) {
        QCoreApplication::setApplicationName(QStringLiteral("Rallyon"));
        return runDesk(args.at(2), args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt(), args.at(6).toInt(),
                       args.at(7));
    }
    tst_TwoDesks test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_twodesks.moc"
