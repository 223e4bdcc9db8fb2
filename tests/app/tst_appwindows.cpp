// The splash, about and launch-process windows, driven offscreen.
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmLaunchProcess.h"
#include "app/ui/frmSplashScreen.h"
#include "common/TestEnvironment.h"
#include "base/modDialogs.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "platform/EditionFeatures.h"

#include "RallyonVersion.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest>

class tst_AppWindows : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

public slots:
    void openUrl(const QUrl& url) { m_opened << url; }

private:
    QList<QUrl> m_opened;
    QStringList m_prompts;

    static void useProduct(int code)
    {
        modApp::releaseEditionFeatures();
        modApp::getEditionFeatures()->initialize(code);
    }

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString&) {
            m_prompts << prompt;
            return int(modCLShare::vbOK);
        });
    }
    void init() { m_prompts.clear(); }
    void cleanup() { useProduct(pcRallyon); }

    void splashPicture_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("picture");
        QTest::newRow("Cardyne") << 0 << 0;
        QTest::newRow("Holdara") << 4 << 3;
        QTest::newRow("Rallyon") << 7 << 6;
        QTest::newRow("Tessaly") << 10 << 11;
        QTest::newRow("Marvellan") << 12 << 9;
        QTest::newRow("3 has none") << 3 << -1;
        QTest::newRow("19 has none") << 19 << -1;
    }
    void splashPicture()
    {
        QFETCH(int, product);
        QFETCH(int, picture);
        useProduct(product);
        QPointer<frmSplashScreen> splash = new frmSplashScreen;
        splash->show();
        for (int i = 0; i < splash->imgSplashScreen.size(); ++i)
            QCOMPARE(splash->imgSplashScreen.at(i)->isVisible(), i == picture);
        QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(splash->tmrSplash->interval(), 2500);
        QVERIFY(splash->tmrSplash->isActive());
        splash->close();
        QTRY_VERIFY(!splash);
    }

    void splashCloses()
    {
        QPointer<frmSplashScreen> byClick = new frmSplashScreen;
        byClick->show();
        QTest::mouseClick(byClick, Qt::LeftButton);
        QTRY_VERIFY(!byClick);

        QPointer<frmSplashScreen> byKey = new frmSplashScreen;
        byKey->show();
        QTest::keyClick(byKey, Qt::Key_Space);
        QTRY_VERIFY(!byKey);

        QElapsedTimer clock;
        clock.start();
        QPointer<frmSplashScreen> byTime = new frmSplashScreen;
        byTime->show();
        QTest::qWait(2000);
        QVERIFY(byTime && byTime->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!byTime, 3000);
        QVERIFY(clock.elapsed() >= 2500);
    }

    void aboutWindow()
    {
        frmAbout about;
        about.show();
        QCOMPARE(about.windowTitle(), "Rallyon");
        QCOMPARE(about.lblProgramTitle->text(), "Rallyon");
        QCOMPARE(about.lblBuild->text(), "[build " RALLYON_VERSION_TEXT "]");
        QVERIFY(about.lblAddress->text().contains("\n"));
        QCOMPARE(about.lblWWW->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(about.lblWWW, Qt::LeftButton);
        QCOMPARE(m_opened, (QList<QUrl>{QUrl(about.lblWWW->text())}));
        QTest::keyClick(&about, Qt::Key_F1); // no help file here: nothing happens
        QVERIFY(about.isVisible());
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!about.isVisible());
    }

    void launchProcess_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("exitStatus");
        QTest::addColumn<int>("minimumMilliseconds");
        QTest::newRow("empty command starts nothing") << "" << false << 0;
        QTest::newRow("program that cannot start") << "/nonexistent/program --x" << false << 0;
        QTest::newRow("program that fails still ended") << "sh -c \"exit 3\"" << true << 0;
        QTest::newRow("window stays while the program runs") << "sleep 1.2" << true << 1200;
    }
    void launchProcess()
    {
        QFETCH(QString, commandLine);
        QFETCH(int, minimumMilliseconds);
        frmLaunchProcess window;
        window.Initialize(commandLine, "Designer", "Waiting for the designer to close...");
        QCOMPARE(window.windowTitle(), "Designer");
        QCOMPARE(window.lblMessage->text(), "Waiting for the designer to close...");
        // The window's own loop keeps running while the program does.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(100);
        QElapsedTimer clock;
        clock.start();
        window.exec();
        QTEST(window.GetExitStatus(), "exitStatus");
        QVERIFY(clock.elapsed() >= minimumMilliseconds);
        if (minimumMilliseconds > 0)
            QVERIFY(ticks >= 8);
        QVERIFY(!window.isVisible());
    }

    void launchThroughLaunchers()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        QVERIFY(modDialogs::showLaunchProcess("true", "Designer", "Designer", "Running..."));
        QVERIFY(m_prompts.isEmpty());
        QVERIFY(!modDialogs::showLaunchProcess("/nonexistent/program", "The Designer", "Designer", "Running..."));
        QCOMPARE(m_prompts, QStringList{"Unable to launch 'The Designer'."});
        modDialogs::setLaunchers(nullptr);
        // Without windows nothing starts, and the user is told.
        QVERIFY(!modDialogs::showLaunchProcess("true", "x", "t", "m"));
        QCOMPARE(m_prompts.size(), 2);
    }

    // The group editor is not part of this program: its callers must tell the user, not do nothing.
    void groupSettingsNotAvailable()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        QVERIFY(!modDialogs::showCardSourceDialog(1, false, true, 4));
        QCOMPARE(m_prompts, QStringList{"These settings cannot be changed from the data center in this version."});
        modDialogs::setLaunchers(nullptr);
    }
};

QTEST_MAIN(tst_AppWindows)
#include "tst_appwindows.moc"
