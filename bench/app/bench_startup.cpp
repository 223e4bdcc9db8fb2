// Start-up to the data center's first usable state: the start-up sequence, the login (answered at
// once, as by a user who types fast) and the data center window shown with its events processed,
// in one running application, against two baselines: a bare Qt Widgets main window, and a direct
// start doing the same kind of work (open the program's settings file and the company file, read
// them, show a main window with its menus and a table). The login's password-hash check is a
// deliberate cost; it is timed on its own and reported as the counter "loginMs".
//
// Start-up to the login window is measured from outside, each start a new process as a user's
// is: this program started again in the program's place (the steps of its main, the real login
// window shown) against a bare Qt Widgets program showing one window. Each says "shown" on its
// output once its window is shown with its events processed; the time to that is measured.
#include "admin/modAdminDBIAcc.h"
#include "admin/ui/frmLogin.h"
#include "admin/ui/frmWDOSelectMatchingRecords.h"
#include "app/modCommandLine.h"
#include "app/modMainCommon.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "common/TestEnvironment.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "platform/AppLogger.h"
#include "print/ui/clsCupsPrintTarget.h"
#include "reports/ui/modReportsUi.h"
#include "util/modFilePathsCommon.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
const QString kPassword = QStringLiteral("start-up 1");

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The real windows; the language choice, the first start's Administrator password and every login
// answered at once.
struct Windows : clsWindowLaunchers
{
    double loginSeconds = 0;
    int logins = 0;
    std::optional<QString> askNewAdministratorPassword() override { return kPassword; }
    bool showLanguageOptionDialog() override { return true; }
    bool showLoginDialog(bool, bool) override
    {
        QElapsedTimer t;
        t.start();
        const bool ok = modAdminDBIAcc::logIn(QStringLiteral("Administrator"), kPassword);
        loginSeconds += double(t.nsecsElapsed()) / 1e9;
        ++logins;
        return ok;
    }
};

// The launchers of a start run in its own process: the first start's questions answered at once,
// the login window shown for real; once shown it says so and is cancelled, which ends the start.
struct LoginShown : Windows
{
    bool showLoginDialog(bool allowAutoSignOn, bool administratorOnly) override
    {
        frmLogin dialog(QApplication::activeWindow());
        dialog.InitializeDialog(allowAutoSignOn, administratorOnly);
        dialog.show();
        QCoreApplication::processEvents();
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        return false;
    }
};

std::shared_ptr<Windows> g_windows;
QString g_userFolder;

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool startOnce()
{
    if (!modMainCommon::runStartupSequence())
        return false;
    modMainCommon::loadAppSpecificComponents();
    QWidget* window = g_windows->getDataCenterWindow();
    if (!window || !window->isVisible())
        return false;
    QCoreApplication::processEvents();
    return true;
}

void stop()
{
    modMainCommon::exitApplication(QString(), false);
    settle();
}

void BM_StartUpToDataCenter(benchmark::State& state)
{
    // The first start makes the company file; the timed ones open it as every later start does.
    if (!startOnce()) {
        state.SkipWithError("the program did not start");
        return;
    }
    stop();
    g_windows->loginSeconds = 0;
    g_windows->logins = 0;
    for (auto _ : state) {
        if (!startOnce()) {
            state.SkipWithError("the program did not start");
            break;
        }
        state.PauseTiming();
        stop();
        state.ResumeTiming();
    }
    if (g_windows->logins > 0)
        state.counters["loginMs"] = 1000.0 * g_windows->loginSeconds / g_windows->logins;
}

// Shows the window at the lobby's size and lets it paint (timed), then drops it and lets the
// event loop settle (not timed).
void showThenDiscard(benchmark::State& state, QMainWindow* window)
{
    window->resize(1024, 700);
    window->show();
    QCoreApplication::processEvents();
    state.PauseTiming();
    delete window;
    settle();
    state.ResumeTiming();
}

void BM_BareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto* window = new QMainWindow;
        window->setWindowTitle(QStringLiteral("Main Lobby - Rallyon"));
        showThenDiscard(state, window);
    }
}

// Every SQLite file the program keeps in its (temporary) user folder: the settings and the company.
QStringList programFiles()
{
    QStringList files;
    QDirIterator it(g_userFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && f.read(15) == "SQLite format 3")
            files << path;
    }
    return files;
}

void BM_DirectStart(benchmark::State& state)
{
    const QStringList files = programFiles();
    if (files.isEmpty()) {
        state.SkipWithError("no program files (run the start-up benchmark first)");
        return;
    }
    for (auto _ : state) {
        int tables = 0;
        for (const QString& path : files) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
                db.setDatabaseName(path);
                if (!db.open())
                    continue;
                QSqlQuery names(db);
                names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
                QStringList found;
                while (names.next())
                    found << names.value(0).toString();
                // Read each table's first rows, as a start reads its settings, user and location.
                for (const QString& table : found) {
                    QSqlQuery rows(db);
                    rows.exec(QStringLiteral("SELECT * FROM \"%1\" LIMIT 20").arg(table));
                    while (rows.next())
                        benchmark::DoNotOptimize(rows.value(0));
                    ++tables;
                }
            }
            QSqlDatabase::removeDatabase(QStringLiteral("direct"));
        }
        auto* window = new QMainWindow;
        window->setWindowTitle(QStringLiteral("Main Lobby - Rallyon"));
        for (const char* menu : {"&File", "&Edit", "&View", "&Records", "&Tools", "&Help"}) {
            QMenu* m = window->menuBar()->addMenu(QString::fromLatin1(menu));
            for (int i = 0; i < 8; ++i)
                m->addAction(QStringLiteral("Command %1").arg(i));
        }
        QToolBar* bar = window->addToolBar(QStringLiteral("Main"));
        for (int i = 0; i < 12; ++i)
            bar->addAction(QStringLiteral("Task %1").arg(i));
        auto* table = new QTableWidget(20, 6);
        table->horizontalHeader()->setStretchLastSection(true);
        window->setCentralWidget(table);
        window->statusBar()->showMessage(QStringLiteral("Ready"));
        showThenDiscard(state, window);
        state.counters["tables"] = tables;
    }
}

// Starts the program and waits for its "shown" (timed), then for its end (not timed).
bool timeToShown(const QString& program, const QStringList& arguments, double& seconds)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    process.start(program, arguments);
    bool shown = process.waitForReadyRead(60000);
    seconds = double(t.nsecsElapsed()) / 1e9;
    shown = shown && process.readAll().startsWith("shown");
    process.waitForFinished(60000);
    return shown && process.exitStatus() == QProcess::NormalExit;
}

void timeProcess(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    // The first start makes the program's files and brings the libraries into memory.
    double seconds = 0;
    if (!timeToShown(program, arguments, seconds)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    for (auto _ : state) {
        if (!timeToShown(program, arguments, seconds)) {
            state.SkipWithError("the window was not shown");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_ProcessToLoginWindow(benchmark::State& state)
{
    timeProcess(state, QCoreApplication::applicationFilePath(), {QStringLiteral("--start-to-login")});
}

void BM_ProcessToBareWindow(benchmark::State& state)
{
    timeProcess(state, QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_window"), {});
}

// In the started process: the steps of the program's main, up to the login window.
int startToLogin(int argc, char** argv)
{
    QApplication app(argc, argv);
    modMainCommon::setInstanceServerName(QStringLiteral("rallyon-bench-%1").arg(QCoreApplication::applicationPid()));
    modCLShare::setMessageAnswerer([](const QString&, int, const QString&) { return int(modCLShare::vbOK); });
    modCommandLine::setCommandLine(QString());
    modDialogs::setLaunchers(std::make_shared<LoginShown>());
    clsCupsPrintTarget::install();
    modReportsUi::install();
    frmWDOSelectMatchingRecords::install();
    return modMainCommon::runProgram(app);
}
} // namespace

BENCHMARK(BM_ProcessToLoginWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(7)
    ->ComputeStatistics("min", minimum);
BENCHMARK(BM_ProcessToBareWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(7)
    ->ComputeStatistics("min", minimum);
BENCHMARK(BM_StartUpToDataCenter)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", minimum);
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", minimum);
BENCHMARK(BM_DirectStart)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", minimum);

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--start-to-login") == 0)
        return startToLogin(argc, argv);
    g_userFolder = useTemporaryUserFolders();
    // Qt wants the runtime folder private; the started programs share it.
    QFile::setPermissions(QDir(g_userFolder).filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rallyon"));
    AppLogger::setLogFilePath(QDir(g_userFolder).filePath(QStringLiteral("bench.log")));
    modMainCommon::setInstanceServerName(QStringLiteral("rallyon-bench-%1").arg(QCoreApplication::applicationPid()));
    modCLShare::setMessageAnswerer([](const QString&, int, const QString&) { return int(modCLShare::vbOK); });
    modCommandLine::setCommandLine(QString());
    g_windows = std::make_shared<Windows>();
    modDialogs::setLaunchers(g_windows);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    modMainCommon::exitApplication(QString(), true);
    settle();
    return 0;
}
