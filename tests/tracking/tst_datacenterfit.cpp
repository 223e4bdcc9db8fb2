/*
 * Opens the data center window on a small, scaled screen and checks that the window and its
 * navigation buttons stay inside it, both at first and after a task is chosen. The screen is
 * described to Qt's offscreen platform before the application exists; the test then builds a
 * company with sample data, logs in and loads it, since the window is shown on that state.
 */
#include "company/CompanyFixture.h"

#include "app/modCompanySwitch.h"
#include "common/SampleDatabaseCopy.h"
#include "common/TestEnvironment.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/modAdminDBIRes.h"
#include "tracking/ui/frmDataCenter.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

// The data center on a 1280 x 900 screen at a scale factor of 2 (640 x 450 to the window).
class tst_DataCenterFit : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it creates the QApplication, which is when Qt reads the
    // platform and scale variables; set later, they would have no effect.
    static void initMain()
    {
        useTemporaryUserFolders();
        // Static, so the configuration file still exists when the platform plugin reads it after
        // this function returns.
        static QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280, "height": 900,
                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
        qputenv("QT_SCALE_FACTOR", "2");
    }

private slots:
    void windowAndItsButtonsFitTheScreen();
};

void tst_DataCenterFit::windowAndItsButtonsFitTheScreen()
{
    QCoreApplication::setApplicationName(QStringLiteral("Rallyon"));
    QVERIFY(useSampleDatabaseCopy());
    CompanyFixture fixture(TestDatabase::kSQLite);
    QString reason;
    QVERIFY2(fixture.create(&reason), qPrintable(reason));
    auto connection = fixture.database().open();
    QVERIFY2(modAdminDBIRes::addSampleCardSource(connection, &reason), qPrintable(reason));
    QVERIFY2(modAdminDBIRes::addSampleLocation(connection, &reason), qPrintable(reason));
    QVERIFY(fixture.load());
    QVERIFY(modCompanySwitch::loginToCompany());
    QVERIFY(modApp::getApp()->loadServerAndClientData());

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Confirms that the screen settings took effect: 640 x 450 logical units times the ratio of 2.
    // On a larger default screen the checks below would prove nothing.
    QCOMPARE(screen->geometry().size() * screen->devicePixelRatio(), QSize(1280, 900));
    const QRect available = screen->availableGeometry();
    frmDataCenter window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(available.contains(window.geometry()),
             qPrintable(QStringLiteral("%1x%2 on %3x%4").arg(window.width()).arg(window.height())
                            .arg(available.width()).arg(available.height())));
    // Opened on a task, the window keeps its size and its buttons stay on it.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdTask3")), Qt::LeftButton);
    QCOMPARE(window.getCurrentTask(), 3);
    QVERIFY(available.contains(window.geometry()));
    for (const char* name : {"cmdNext", "cmdMainMenu"}) {
        auto* button = window.findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(button && button->isVisible());
        // A button's own position is relative to its parent, so its corner is mapped to the window
        // before the comparison.
        const QRect onWindow(button->mapTo(&window, QPoint(0, 0)), button->size());
        QVERIFY2(window.rect().contains(onWindow), name);
    }
}

QTEST_MAIN(tst_DataCenterFit)
#include "tst_datacenterfit.moc"
