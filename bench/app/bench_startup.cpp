// Start-up to the data center's first usable state: the start-up sequence, the login (answered at
// once, as by a user who types fast) and the data center window shown with its events processed,
// in one running application, against two baselines: a bare Qt Widgets main window, and a direct
// start doing the same kind of work (open the program's settings file and the company file, read
// them, show a main window with its menus and a table). The login's password-hash check is a
// deliberate cost; it is timed on its own and reported as the counter "loginMs".
#include "admin/modAdminDBIAcc.h"
#include "app/modCommandLine.h"
#include "app/modMainCommon.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "common/TestEnvironment.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "platform/AppLogger.h"
#include "util/modFilePathsCommon.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <algorithm>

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
} // namespace

BENCHMARK(BM_StartUpToDataCenter)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", minimum);
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", minimum);
BENCHMARK(BM_DirectStart)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", minimum);

int main(int argc, char** argv)
{
    g_userFolder = useTemporaryUserFolders();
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
