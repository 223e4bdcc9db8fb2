/*
 * Drives the wTardy screen from a typed ID to its summary under different options, then through a
 * batch read from a simulated barcode collector. Before each data row, init fixes the clock and
 * builds a new company with three people. TardyHost takes the place of the surrounding window: it
 * answers the screen's requests and keeps what the screen reports. Options have to be set before a
 * TardyHost is made, because its constructor resets and shows the screen. Outcomes are read from
 * the log, the labels, a printed PDF and a saved text file, and cleanup then resets the launchers,
 * library and clock shared by the process.
 */
#include "tracking/CheckInFixture.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "common/LabelSheet.h"
#include "common/MessageCapture.h"
#include "common/PdfOutput.h"
#include "devices/modOpticon.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "platform/Clock.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsOptionsPGTrack.h"
#include "tracking/clsOptionsTardy.h"
#include "tracking/ui/wManualUpdateFields.h"
#include "tracking/ui/wRecordSearch.h"
#include "tracking/ui/wTardy.h"
#include "workstation/clsOptionsBatchCheckInOut.h"
#include "workstation/clsWorkstation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A slip showing the record's "First" column.
QString slipDesign()
{
    clsDocument slip;
    LabelSheet::arrange(slip, 3375, 2125, 1, 1, 3375, 2125);
    // The mark in double angle brackets is filled from the record when the slip is printed, so for
    // S1 the text becomes "Late: Ann".
    LabelSheet::addToFront(slip, LabelSheet::firstNameText(QStringLiteral("Late: <<First>>")));
    return slip.writeObject();
}

// The save dialog answers with a fixed path.
struct SaveTo : infLaunchers
{
    QString path;
    QString browseForSaveFile(const QString&, const QString&, const QString&, const QString&, const QString&) override
    {
        return path;
    }
};

// The data center's part for the attendance task.
struct TardyHost
{
    wTardy screen;
    std::shared_ptr<clsAdminResLocation> location;
    // The caption and the visibility hold the value last reported, while finished collects each
    // code, so a signal sent twice would show.
    QString nextCaption;
    bool altVisible = false;
    QList<int> finished;

    explicit TardyHost(CheckInFixture& f, int task) : location(std::make_shared<clsAdminResLocation>(f.location))
    {
        // The signals are connected before the screen is initialised, so that its requests find an
        // answer. The argument is a reference which the lambda fills in during the emit, so the
        // connection has to be direct.
        QObject::connect(&screen, &wTardy::eveGetCardSource,
                         [](auto& cs) { cs = modApp::getCardSources()->getSelectedCardSource(); });
        QObject::connect(&screen, &wTardy::eveGetLocation, [this](auto& l) { l = location; });
        QObject::connect(&screen, &wTardy::eveSetNextButton,
                         [this](bool, bool, const QString& c) { nextCaption = c; });
        QObject::connect(&screen, &wTardy::eveSetAlternateNextButton,
                         [this](bool v, bool, const QString&) { altVisible = v; });
        QObject::connect(&screen, &wTardy::eveTaskFinished, [this](int t) { finished << t; });
        screen.resize(900, 640);
        screen.initializeContol();
        screen.ResetUI(task);
        screen.show();
    }
    void type(const QString& id)
    {
        // The automatic submit is switched off before the text is set and again afterwards, in
        // case the change started its timer. NextButtonClicked is then the one thing that submits
        // the ID, and the screen cannot advance a second time by itself.
        screen.wRecordSearch1->toggleAutoSubmitTimer(false);
        screen.wRecordSearch1->txtIDFieldData->setText(id);
        screen.wRecordSearch1->toggleAutoSubmitTimer(false);
        screen.NextButtonClicked();
    }
};
} // namespace

// Mark Tardy and Mark Absent: one person through the frames, and a batch from the collector.
class tst_TardyTask : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void frameWalk_data();
    void frameWalk();
    void collectorBatch();

private:
    // Replaced in init for each data row, so no row sees the log entries or group options of
    // another. The folder below lasts for the whole class, so files of different rows need
    // different names.
    std::unique_ptr<CheckInFixture> m_f;
    QTemporaryDir m_dir;
};

void tst_TardyTask::init()
{
    // The clock is set before the fixture is built, so everything after it sees 9:05 on 4 May
    // 2026.
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 5, 0)));
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    // In each text the ID comes first, and the part after it ends up in the "First" column that
    // the slip prints.
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|0|0"), QStringLiteral("S2|Bo|Brennan|0|0"),
                          QStringLiteral("S3|Cy|Cole|0|0")},
                         &reason),
             qPrintable(reason));
    QVERIFY(modApp::getCardSources()->loadCardSources());
    auto& attendance = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskAttendance();
    attendance.setEnableTaskMarkTardy(true);
    attendance.setEnableOptionMarkAbsent(true);
    attendance.setEnableOptionExcusedTardy(true);
    // With the record frame off, a typed ID leads straight to the summary. The "excused" row turns
    // the frame on again for itself.
    attendance.setEnableStepShowRecord(false);
}

void tst_TardyTask::cleanup()
{
    // Qt Test calls cleanup after a failed check too, so the simulator and the fixed save path do
    // not reach the next row.
    modDialogs::setLaunchers(nullptr);
    modOpticon::setLibrary(nullptr);
    m_f.reset();
    Clock::setFixed(QDateTime());
}

void tst_TardyTask::frameWalk_data()
{
    // "how" picks the branches that frameWalk takes, and "rows" lists the expected log in order.
    // Here the leading number is 16 for an unexcused mark, 17 for an excused one and 15 for an
    // absence.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("task");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("summary");
    QTest::newRow("unexcused at once") << "" << 12 << QStringList{"16/1/S1/0"} << "- The student has been marked tardy";
    QTest::newRow("excused from the record frame")
        << "excused" << 12 << QStringList{"17/1/S1/0"} << "- The student has been marked tardy";
    QTest::newRow("manual values") << "manual" << 12 << QStringList{"16/1/S1/0"} << "- The student has been marked tardy";
    // Two log rows are expected, with the mark before the check-in that follows from it.
    QTest::newRow("automatic check-in")
        << "checkin" << 12 << QStringList{"16/1/S1/0", "4/1/S1/1"} << "- The student has been marked tardy";
    QTest::newRow("slip printed") << "slip" << 12 << QStringList{"16/1/S1/0"} << "- The student has been marked tardy";
    QTest::newRow("absent") << "" << 13 << QStringList{"15/1/S1/0"} << "- The student has been marked absent";
}

void tst_TardyTask::frameWalk()
{
    QFETCH(QString, how);
    QFETCH(int, task);
    QFETCH(QStringList, rows);
    QFETCH(QString, summary);
    MessageCapture messages;
    auto group = modApp::getCardSources()->getSelectedCardSource();
    auto& attendance = group->getTrackOptions().getAttendanceAdvancedOptions();
    // The data tag makes the name unique and its spaces become hyphens: "slip printed" gives
    // slip-slip-printed.pdf.
    const QString slipPdf = m_dir.filePath(QStringLiteral("slip-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-'));
    if (how == QLatin1String("excused"))
        modApp::getWorkstationOptions()->getWorkstationProfile().getTaskAttendance().setEnableStepShowRecord(true);
    if (how == QLatin1String("manual")) {
        group->getTrackOptions().getTardyOptions().setManualUpdateOnMarkTardy(true);
        group->getTrackOptions().getTardyOptions().setManualUpdateFieldsOnMarkTardy({QString(), QStringLiteral("Company")});
    }
    if (how == QLatin1String("checkin"))
        attendance.setCheckInAutomatically(true);
    if (how == QLatin1String("slip")) {
        group->getTrackOptions().getTardyOptions().setIncludeTardySlip(true);
        group->setTardySlipDesignText(slipDesign());
        attendance.setPrintSlipAutomatically(true);
        clsPrinterSettings printer;
        // A file path serves as the printer name, so the slip is printed to a PDF whose text can
        // be read back.
        printer.setPrinterName(slipPdf);
        modApp::getWorkstationOptions()->setAltDesignPrinterSettingsForGroupID(group->getID(), &printer);
    }

    // Made only now, so that the ResetUI call in its constructor comes after the options above.
    TardyHost host(*m_f, task);
    QCOMPARE(host.screen.getActiveFrame(), int(wTardy::frFind));
    host.type(QStringLiteral("S1"));
    if (how == QLatin1String("excused")) {
        QCOMPARE(host.screen.getActiveFrame(), int(wTardy::frRecord));
        QCOMPARE(host.nextCaption, QStringLiteral("Mark Unexcused"));
        QVERIFY(host.altVisible);
        // On this frame Next would mark the person unexcused. The alternate button records the
        // excused mark, which is why this row expects 17 and not 16.
        host.screen.AlternateNextButtonClicked();
    }
    if (how == QLatin1String("manual")) {
        QCOMPARE(host.screen.getActiveFrame(), int(wTardy::frManualUpdate));
        QLineEdit* company = nullptr;
        // The control may hold boxes that are hidden, so the search keeps a box that is visible
        // within the screen. If there were several, the last would win.
        for (QLineEdit* box : host.screen.wManualUpdateFields1->findChildren<QLineEdit*>())
            if (box->isVisibleTo(&host.screen))
                company = box;
        QVERIFY(company);
        // The apostrophe and the ampersand must be stored unchanged, as the later read of the
        // Company column checks.
        company->setText(QStringLiteral("O'Hare & Sons"));
        host.screen.NextButtonClicked();
    }
    QCOMPARE(host.screen.getActiveFrame(), int(wTardy::frSummary));
    QCOMPARE(host.nextCaption, QStringLiteral("Done"));
    QCOMPARE(m_f->logRows(), rows);
    QCOMPARE(host.screen.lblMarkTardyResult->text(), summary);
    if (how == QLatin1String("manual"))
        QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Company")).toString(), QStringLiteral("O'Hare & Sons"));
    if (how == QLatin1String("checkin"))
        QCOMPARE(host.screen.lblCheckInResult->text(), QStringLiteral("- Check In Successful"));
    if (how == QLatin1String("slip")) {
        QCOMPARE(host.screen.lblPrintTardySlipResult->text(), QStringLiteral("- Tardy slip has been printed"));
        QCOMPARE(pdfText(slipPdf), QStringLiteral("Late: Ann"));
    }
    host.screen.NextButtonClicked();
    // Comparing the whole list checks that the task finished exactly once.
    QCOMPARE(host.finished, QList<int>{-1});
}

// Three people from the collector marked tardy and one unknown; the results text as saved; the
// collector keeps its scans when the user says No and is cleared on Yes.
void tst_TardyTask::collectorBatch()
{
    auto& profile = modApp::getWorkstationOptions()->getWorkstationProfile();
    profile.getTaskAttendance().setEnableOptionBatchAttendance(true);
    profile.getTaskAttendance().getBatchAttendanceOptions().setAllowLoadScansFromFile(false);
    profile.getTaskAttendance().getBatchAttendanceOptions().setAllowLoadScansFromDevice(true);
    // The simulator is shared with modOpticon, so the test can still look at its packets and its
    // clear count after the import.
    auto collector = std::make_shared<clsOpticonSimulator>();
    const QDate day(2026, 5, 4);
    // X9 is not one of the people made in init. The marks must carry 08:01, 08:02 and 08:04,
    // skipping its 08:03, and not the fixed clock's 09:05.
    for (const auto& [id, minute] : {std::pair{"S1", 1}, std::pair{"S2", 2}, std::pair{"X9", 3}, std::pair{"S3", 4}})
        collector->packets << clsOpticonSimulator::packet(QString::fromLatin1(id), QDateTime(day, QTime(8, minute)));
    modOpticon::setLibrary(collector);
    auto save = std::make_shared<SaveTo>();
    save->path = m_dir.filePath(QStringLiteral("results.txt"));
    modDialogs::setLaunchers(save);

    // No comes first because it leaves the four packets in the collector for the Yes round to
    // import again.
    for (const bool agree : {false, true}) {
        int asked = 0;
        // Counts just the question about deleting the scans. The answerer refers to this round's
        // variables, so each round installs its own.
        modCLShare::setMessageAnswerer([&](const QString& prompt, int buttons, const QString&) -> int {
            if (prompt.contains(QStringLiteral("delete all records from the barcode scanner"))) {
                ++asked;
                return modCLShare::MessageAnswer(agree ? modCLShare::vbYes : modCLShare::vbNo);
            }
            return modCLShare::defaultAnswer(buttons);
        });
        TardyHost host(*m_f, 12);
        host.screen.wRecordSearch1->cmdMoreOptions->click();
        host.screen.wRecordSearch1->optImportRecords->setChecked(true);
        // The first Next leads to the confirm frame and the second runs the import.
        host.screen.NextButtonClicked();
        QCOMPARE(host.screen.wRecordSearch1->getCurrentFrame(), int(wRecordSearch::frmBatchConfirm));
        host.screen.NextButtonClicked();
        QCOMPARE(host.screen.getActiveFrame(), int(wTardy::frBatchResults));
        QCOMPARE(asked, 1);
        // The simulator's count runs on over both rounds: 0 after No and 1 after Yes.
        QCOMPARE(collector->clears, agree ? 1 : 0);
        QCOMPARE(collector->packets.isEmpty(), agree);
        // The saved text and the log are checked in the No round alone, when the log holds the
        // marks of a single import.
        if (agree)
            break;
        QCOMPARE(host.screen.lblBatchResultsTitle->text(), QStringLiteral("Mark Tardy Completed"));
        host.screen.cmdSaveBatchResults->click();
        QFile saved(save->path), golden(QStringLiteral(RALLYON_TEST_FIXTURES "/tardy-batch-results.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly) && golden.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), golden.readAll());
        // Each mark carries its scan time.
        QCOMPARE(m_f->company.column(QStringLiteral("SELECT \"CardHolderID\" || ' ' || strftime('%H:%M', \"DateOfEvent\") "
                                                     "FROM \"logPerson\" ORDER BY \"ID\"")),
                 (QStringList{"S1 08:01", "S2 08:02", "S3 08:04"}));
    }
    // The last answerer still refers to variables of the finished loop, so it must not be called
    // again.
    modCLShare::setMessageAnswerer({});
}

QTEST_MAIN(tst_TardyTask)
#include "tst_tardytask.moc"
