/*
 * Checks how a command line becomes start-up state, and how that state is handed on to a child
 * designer. A line is cut into tokens, which end up as switches, switch values or document paths;
 * the outcome is read from the edition features, the app's start-up object and the values kept in
 * modCommandLine. That state is global, so init rebuilds it before each test function and each
 * data row. The last test goes the other way: it captures the arguments editWKVDocument gives a
 * launcher and reads the start-up block back from them.
 */
#include "admin/clsAdminAccUser.h"
#include "app/clsApp.h"
#include "app/clsAppStartup.h"
#include "app/modCommandLine.h"
#include "app/modEditDesign.h"
#include "base/infLaunchers.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "common/TestEnvironment.h"
#include "document/clsDocument.h"
#include "platform/EditionFeatures.h"
#include "platform/Localiser.h"

#include <QFile>
#include <QtTest>

class tst_CommandLine : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the user folders are
    // already redirected when the first test runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void tokens_data();
    void tokens();
    void switchesAndDocuments_data();
    void switchesAndDocuments();
    void startupBlockRoundTripsWithEncipheredPassword();
    void startupBlockWithoutKeys();
    void ticketSwitchTakesAPath();
    void childDesignerStartsWithoutAPassword();

private:
    std::shared_ptr<clsApp> m_app;
};

void tst_CommandLine::init()
{
    // Edition features and the document list live outside clsApp, so a new app alone would not
    // undo what an earlier row parsed. The initializer is cleared before the features are
    // released, so that features built later do not pick up an old one.
    modApp::setEditionInitializer(nullptr);
    modApp::releaseEditionFeatures();
    m_app = std::make_shared<clsApp>();
    modApp::setApp(m_app);
    modCommandLine::startupDocuments().clear();
}

void tst_CommandLine::cleanup()
{
    modApp::setApp(nullptr);
    m_app.reset();
}

void tst_CommandLine::tokens_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("tokens");
    // A blank separates tokens but a tab does not: b, the tab and c stay one token. Runs of blanks
    // yield no empty tokens.
    QTest::newRow("blanks") << "  a  b\tc " << QStringList{"a", "b\tc"};
    QTest::newRow("quoted") << "\"my file.wkv\" x" << QStringList{"my file.wkv", "x"};
    // A quote groups blanks only when it starts a token. Here it is an ordinary character, so the
    // next blank still ends the token.
    QTest::newRow("quote inside token") << "ab\"cd e" << QStringList{"ab\"cd", "e"};
    // A missing closing quote yields this fixed text in place of the token; the tokens read before
    // it are kept.
    QTest::newRow("unclosed quote") << "a \"open" << QStringList{"a", "INVALID ARGUMENT"};
}

void tst_CommandLine::tokens()
{
    QFETCH(QString, line);
    QFETCH(QStringList, tokens);
    QStringList got;
    // Each call takes the front token off the string it is given, so the loop eats up a copy. An
    // empty token means the end: the first row returns two tokens and then an empty one.
    QString rest = line;
    // The bound keeps a tokenizer that fails to shorten its input from looping forever; the
    // longest rows need three calls.
    for (int i = 0; i < 10; ++i) {
        const QString t = modCommandLine::nextCommandLineToken(rest);
        if (t.isEmpty())
            break;
        got << t;
        if (t == u"INVALID ARGUMENT")
            break;
    }
    QCOMPARE(got, tokens);
}

void tst_CommandLine::switchesAndDocuments_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("result");
    QTest::addColumn<InterfaceMode>("mode");
    QTest::addColumn<int>("editOnly");
    QTest::addColumn<QStringList>("documents");
    QTest::newRow("empty") << "   " << false << imDataCenter << 0 << QStringList();
    // The later of two interface switches wins.
    QTest::newRow("designer then datacenter") << "/designer /datacenter" << true << imDataCenter << 0 << QStringList();
    QTest::newRow("case-insensitive switch") << "/DESIGNER" << true << imDesigner << 0 << QStringList();
    QTest::newRow("editonly") << "/editonly" << true << imDataCenter << 1 << QStringList();
    // The token begins with a slash once its quotes are gone, yet it counts as a document, and its
    // upper-case extension comes back unchanged.
    QTest::newRow("quoted document with blanks")
        << "\"/tmp/My Badges/a.WKV\" /designer" << true << imDesigner << 0 << QStringList{"/tmp/My Badges/a.WKV"};
    // The token after /startup is not a start-up block, so the switch leaves it alone and it is
    // collected as a document.
    QTest::newRow("startup followed by a document")
        << "/startup b.wkv" << true << imDataCenter << 0 << QStringList{"b.wkv"};
    // An empty quoted token looks the same as the end of the line, so /designer is not reached,
    // while /editonly before it has already taken effect.
    QTest::newRow("empty quoted token ends parsing")
        << "/editonly \"\" /designer" << true << imDataCenter << 1 << QStringList();
}

void tst_CommandLine::switchesAndDocuments()
{
    QFETCH(QString, line);
    QFETCH(bool, result);
    QFETCH(InterfaceMode, mode);
    QFETCH(int, editOnly);
    QFETCH(QStringList, documents);
    QCOMPARE(modCommandLine::parseCommandLine(line), result);
    QCOMPARE(modApp::getEditionFeatures()->getInterfaceMode(), int(mode));
    QCOMPARE(modApp::getEditionFeatures()->getEditOnlyMode(), editOnly);
    QCOMPARE(modCommandLine::startupDocuments(), documents);
}

void tst_CommandLine::startupBlockRoundTripsWithEncipheredPassword()
{
    clsAppStartup parent;
    parent.setAutoLogin(true);
    parent.setUsername(QStringLiteral("front desk"));
    // The quote, the blank and the non-ASCII letter would each expose a password written as plain
    // text inside a quoted argument.
    parent.setPassword(QStringLiteral("pa\"ss wörd"));
    parent.setIsChild(true);
    parent.setAppInterface(imDesigner);
    parent.setAppDesignMode(1);
    parent.setAppLanguage(langSpanish);
    parent.setAllowDatabaseSource(false);
    // The block is written with line breaks; they are removed so that it travels as a single
    // argument, and it must still parse without them.
    const QString block = parent.writeObject().remove(QStringLiteral("\r\n"));
    // Looks for the part after the quote, so clear text is found even if the quote itself were
    // written differently.
    QVERIFY(!block.contains(QStringLiteral("ss wörd")));

    QVERIFY(modCommandLine::parseCommandLine(QStringLiteral("/startup \"%1\" c.wkv").arg(block)));
    auto startup = modApp::getAppStartup();
    QCOMPARE(startup->getPassword(), QStringLiteral("pa\"ss wörd"));
    QCOMPARE(startup->getUsername(), QStringLiteral("front desk"));
    QVERIFY(startup->getIsChild() && startup->getAutoLogin() && !startup->getAllowDatabaseSource());
    QCOMPARE(startup->getAppLanguage(), int(langSpanish));
    // The block's interface and design mode reach the edition features too, although the line has
    // neither /designer nor /editonly.
    QCOMPARE(modApp::getEditionFeatures()->getInterfaceMode(), int(imDesigner));
    QCOMPARE(modApp::getEditionFeatures()->getEditOnlyMode(), 1);
    QCOMPARE(modCommandLine::startupDocuments(), QStringList{QStringLiteral("c.wkv")});
}

void tst_CommandLine::startupBlockWithoutKeys()
{
    // Each value is first moved away from what is expected later, so the checks prove that the
    // switch changed it. The pointer stays valid as a witness because the block is read into this
    // same object.
    auto startup = modApp::getAppStartup();
    startup->setAppLanguage(langFinnish);
    startup->setIsChild(true);
    startup->setUsername(QStringLiteral("x"));
    modApp::getEditionFeatures()->setInterfaceMode(imDesigner);
    QVERIFY(modCommandLine::applyCommandLineSwitch(QStringLiteral("startup"), QStringLiteral("<AppStartup></AppStartup>")));
    QVERIFY(!startup->getIsChild());
    QVERIFY(startup->getAllowDatabaseSource());
    QCOMPARE(startup->getUsername(), QString());
    // The language is the exception: a block without that key keeps the current one, while the
    // other values checked here fall back to their defaults.
    QCOMPARE(startup->getAppLanguage(), int(langFinnish));
    QCOMPARE(modApp::getEditionFeatures()->getInterfaceMode(), int(imDataCenter));
}

// A child designer's ticket file is a path even though it begins with a slash; the document after
// it is still a document.
void tst_CommandLine::ticketSwitchTakesAPath()
{
    // init does not reset the ticket path. The guard clears it even when a failed check returns
    // early.
    modCommandLine::ticketFile().clear();
    auto clear = qScopeGuard([] { modCommandLine::ticketFile().clear(); });
    QVERIFY(modCommandLine::parseCommandLine(QStringLiteral("/designer /ticket /tmp/child/ticket /tmp/child/design.wkv")));
    QCOMPARE(modCommandLine::ticketFile(), QStringLiteral("/tmp/child/ticket"));
    QCOMPARE(modCommandLine::startupDocuments(), QStringList{QStringLiteral("/tmp/child/design.wkv")});
    QCOMPARE(modApp::getEditionFeatures()->getInterfaceMode(), int(imDesigner));
}

namespace {
// Stands in for the process launcher: it keeps the program and arguments and starts nothing.
class LaunchRecorder : public infLaunchers
{
public:
    QString program;
    QStringList arguments;
    bool runLaunchProgram(const QString& p, const QStringList& a, const QString&, const QString&, int& code) override
    {
        program = p;
        arguments = a;
        // Reporting a failed start makes editWKVDocument return false and sends it down the path
        // that must remove the ticket file.
        code = -1;
        return false;
    }
};
} // namespace

// The child designer is this program with its start-up block, the ticket's file and the design:
// the user's name travels, the password and its stored hash never do.
void tst_CommandLine::childDesignerStartsWithoutAPassword()
{
    auto launcher = std::make_shared<LaunchRecorder>();
    modDialogs::setLaunchers(launcher);
    modCLShare::setMessageAnswerer([](const QString&, int, const QString&) { return int(modCLShare::vbYes); });
    // Launcher and answerer are global, so they are put back on every way out, including a failed
    // check.
    auto restore = qScopeGuard([] {
        modDialogs::setLaunchers(nullptr);
        modCLShare::setMessageAnswerer({});
    });
    const auto user = modApp::getCurrentUser();
    user->setUsername(QStringLiteral("badges"));
    user->setPassword(QStringLiteral("s3cret!"));
    clsDocument document;
    bool sessionChanged = false;
    bool columnsChanged = false;
    QVERIFY(!modEditDesign::editWKVDocument(&document, 1, false, sessionChanged, columnsChanged));
    QCOMPARE(launcher->program, QCoreApplication::applicationFilePath());
    const QStringList& arguments = launcher->arguments;
    // The five are /startup, its block, /ticket, the ticket's path and the design's path.
    QCOMPARE(arguments.size(), 5);
    QCOMPARE(arguments.at(0), QStringLiteral("/startup"));
    QVERIFY(arguments.at(1).contains(QStringLiteral("badges")));
    QVERIFY(!arguments.at(1).contains(QStringLiteral("\r\n")));
    clsAppStartup startup;
    QVERIFY(startup.readObject(arguments.at(1)));
    QVERIFY(startup.getIsChild());
    QCOMPARE(startup.getAppInterface(), 1);
    QVERIFY(startup.getPassword().isEmpty());
    QCOMPARE(arguments.at(2), QStringLiteral("/ticket"));
    for (const QString& argument : arguments) {
        QVERIFY(!argument.contains(QStringLiteral("s3cret!")));
        // Every string contains the empty one, so this also fails if the user has no ticket key.
        QVERIFY(!argument.contains(QString::fromUtf8(user->getTicketKey())));
    }
    // The launch failed: the ticket is not left behind.
    QVERIFY(!QFile::exists(arguments.at(3)));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
