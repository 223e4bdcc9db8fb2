/*
 * Checks in people from a test company on the real check-in screen and compares the confirmation
 * title, the event log rows and the text of the badge that came out. Each test sets up a group
 * with a badge design, names the printer with setBadgePrinter and then calls checkIn, in that
 * order, because printing happens inside the check-in. The printer is either a PDF file in m_dir
 * or a queue on a private CUPS server. The fixture is rebuilt for every test row, so a row sees
 * only its own log entries and printer choice.
 */
#include "tracking/CheckInFixture.h"

#include "common/CupsTestServer.h"
#include "common/FilterCriteria.h"
#include "common/LabelSheet.h"
#include "common/MessageCapture.h"
#include "common/PdfOutput.h"
#include "base/modApp.h"
#include "tracking/clsAdminDBIRes.h"
#include "platform/Clock.h"
#include "util/modFilePathsCommon.h"
#include "workstation/clsWorkstation.h"
#include "tracking/clsActionRule.h"
#include "tracking/ui/wCheckInAndOut.h"
#include "tracking/ui/wRecordSearch.h"
#include "print/ui/clsCupsPrintTarget.h"
#include "util/clsItemDescList.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// A badge printed by the check-in screen after a check-in, and its row in the event log.
class tst_BadgePrint : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this before it creates the application object, so the temporary folders are in
    // place before any code can look up the user's real ones.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void badgeAfterCheckIn_data();
    void badgeAfterCheckIn();
    void sampleAttendeeBadge();
    void badgeOnTheChosenPrinter();

private:
    // Checks the person in on the check-in screen, found by the typed identifier.
    QString checkIn(const std::shared_ptr<clsAdminResCardSource>& group, const QString& id);
    // The group's badges go to the given printer (a PDF file by its name).
    static void setBadgePrinter(int groupId, const QString& printer);

    // Created in init and dropped in cleanup. badgeAfterCheckIn relies on this when it compares
    // the whole log and not just its last rows.
    std::unique_ptr<CheckInFixture> m_f;
    // Lives as long as the test object, so PDFs of earlier rows are still there. Each row uses its
    // own file name; otherwise the check that no PDF exists could find an older one.
    QTemporaryDir m_dir;
};

// Runs before every test function and every data row. The identifiers S1 and S2 and the names
// given here are what the expected log rows and badge texts are built from: S2 is Bo Brennan, so a
// badge for S2 reads "Bo".
void tst_BadgePrint::init()
{
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 5, 0)));
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|0|0"), QStringLiteral("S2|Bo|Brennan|0|0")}, &reason),
             qPrintable(reason));
}

// Runs after failed tests too. The fixture goes first, while the fixed clock and the database path
// it worked with are still in force.
void tst_BadgePrint::cleanup()
{
    m_f.reset();
    clsWDOAddress::setSampleDatabasePathProvider(nullptr);
    Clock::setFixed(QDateTime());
}

// Must run before checkIn. An empty name stands for a workstation that has not chosen a printer
// yet, as the last part of badgeOnTheChosenPrinter uses it.
void tst_BadgePrint::setBadgePrinter(int groupId, const QString& printer)
{
    clsPrinterSettings settings;
    settings.setPrinterName(printer);
    modApp::getWorkstationOptions()->setPrinterSettingsForCardSourceID(groupId, &settings);
}

// Returns the title of the confirmation, or a fixed text that no expected title matches when the
// identifier finds nobody. Every call builds a new screen, so nothing carries over between
// check-ins except what the group, the workstation options and the database hold.
QString tst_BadgePrint::checkIn(const std::shared_ptr<clsAdminResCardSource>& group, const QString& id)
{
    wCheckInAndOut screen;
    auto location = std::make_shared<clsAdminResLocation>(m_f->location);
    bool nextEnabled = false;
    // The screen asks its host by emitting signals with reference arguments; the slots run at once
    // and fill them in. They have to be connected before Initialize and ResetUI, or early
    // questions would go unanswered.
    QObject::connect(&screen, &wCheckInAndOut::eveGetCardSource, [&](auto& cs) { cs = group; });
    QObject::connect(&screen, &wCheckInAndOut::eveGetLocation, [&](auto& l) { l = location; });
    QObject::connect(&screen, &wCheckInAndOut::eveGetDataCenterTask, [](int& t) { t = 3; });
    // Keeps only the latest state of the button. After typing, a usable Next button is the sign
    // that a record was found.
    QObject::connect(&screen, &wCheckInAndOut::eveSetNextButton,
                     [&](bool visible, bool enabled, const QString&) { nextEnabled = visible && enabled; });
    screen.resize(900, 640);
    screen.Initialize();
    screen.ResetUI(true);
    screen.show();
    QTest::keyClicks(screen.wRecordSearch1->txtIDFieldData, id);
    // With the timer off, the explicit call below is what submits the identifier.
    screen.wRecordSearch1->toggleAutoSubmitTimer(false);
    if (!nextEnabled)
        return QStringLiteral("no record found");
    screen.NextButtonClicked();
    return screen.lblConfirmationTitle->text();
}

// In the expected rows the first number tells the check-in (4) from the badge (3), the second
// tells success (1) from failure (2), and the identifier comes third. The check-in row is expected
// in every case, whatever the badge does.
void tst_BadgePrint::badgeAfterCheckIn_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("refusedLast");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("printed");
    QTest::newRow("the profile asks: printed and logged as printed")
        << true << "badge.pdf" << "" << QStringList{"4/1/S2/1", "3/1/S2/0"} << "" << "Bo";
    QTest::newRow("the profile does not ask: no print, no row")
        << false << "none.pdf" << "" << QStringList{"4/1/S2/1"} << "" << "";
    // A refusal and a failed print both log 3/2, so only the comment column tells them apart.
    QTest::newRow("a print rule refuses: logged as a violation")
        << true << "refused.pdf" << "Brennan" << QStringList{"4/1/S2/1", "3/2/S2/0"} << "Print Rule Violation" << "";
    // The folders in this path do not exist and the test never creates them, which is what makes
    // the write fail.
    QTest::newRow("the file cannot be written: logged as failed")
        << true << "no/such/folder/badge.pdf" << "" << QStringList{"4/1/S2/1", "3/2/S2/0"} << "" << "";
}

void tst_BadgePrint::badgeAfterCheckIn()
{
    QFETCH(bool, automatic);
    QFETCH(QString, printer);
    QFETCH(QString, refusedLast);
    QFETCH(QStringList, rows);
    QFETCH(QString, comment);
    QFETCH(QString, printed);
    MessageCapture messages;
    // A reference into the group's own options. checkIn hands the same group to the screen, so
    // nothing needs saving first.
    auto& options = m_f->group->getTrackOptions().getCheckInOutAdvancedOptions();
    // checkIn presses Next just once, so no preview may stand between the search and the
    // confirmation.
    options.setPreviewRecord(false);
    options.setAutomaticallyPrintBadge(automatic);
    m_f->group->setIncludeBadgeDesign(true);

    // The group's badge: a card with the first name, printed to a PDF file.
    clsDocument design;
    design.setWDOSession(m_f->group->getWDOSession().get());
    // One card in a 1 by 1 arrangement, matching the single page expected of the PDF below.
    LabelSheet::arrange(design, 3375, 2125, 1, 1, 3375, 2125);
    LabelSheet::addToFront(design, LabelSheet::firstNameText());
    const QString pdf = m_dir.filePath(printer);
    // The rule states who may have a badge: last name not equal to refusedLast. With "Brennan" the
    // condition is false for S2, Bo Brennan, and the print is refused; Ann Abbott would pass.
    if (!refusedLast.isEmpty()) {
        clsActionRule rule;
        const clsWDOFilter condition = criteriaFilter(QStringLiteral("Last"), cmNotEqual, vtText, refusedLast);
        rule.setCondition(&condition);
        rule.getLocations().setLocationOption(1);
        // All seven days are selected, so the day of the fixed clock cannot be the reason for a
        // refusal and only the name condition decides.
        rule.getHours().setDaysOption(clsActionHours::doSelectedDays);
        rule.getHours().setSelectedDays({1, 2, 3, 4, 5, 6, 7});
        clsItemDescList rules;
        rules.addItem(QStringLiteral("Not ") + refusedLast, &rule);
        design.getPrintOptions()->setPrintRuleList(&rules);
        design.getPrintOptions()->setEnablePrintRules(true);
    }
    // Kept as text so that the group's design can be compared with it after the print. The rules
    // must be in the design by now, since the group receives only this text.
    const QString stored = design.writeObject();
    m_f->group->setDesignText(stored);

    setBadgePrinter(m_f->group->getID(), pdf);
    const QString result = checkIn(m_f->group, QStringLiteral("S2"));

    // The check-in stands whatever became of the badge.
    QCOMPARE(result, QStringLiteral("Check In Successful"));
    QCOMPARE(m_f->logRows(), rows);
    // Without a print the last comment belongs to the check-in row, which is why the second data
    // row expects it empty.
    QCOMPARE(m_f->logComments().constLast(), comment);
    // An empty expectation means no file at all, not an empty page. This covers the print that was
    // not asked for, the refused one and the failed one.
    if (printed.isEmpty()) {
        QVERIFY(!QFileInfo::exists(pdf));
    } else {
        QCOMPARE(pdfPages(pdf), 1);
        QCOMPARE(pdfText(pdf), printed);
    }
    // What the print did to its copy of the design never reaches the group.
    QCOMPARE(m_f->group->getDesignText(), stored);
}

// A fresh company's sample group, read back from its row: an attendee checked in gets the
// group's own badge with name and company.
void tst_BadgePrint::sampleAttendeeBadge()
{
    // The check-in writes to the records: a copy of the shipped sample database takes them.
    const QString sample = m_dir.filePath(QStringLiteral("Sample Database.db"));
    // QFile::copy also takes over the permissions of the source, and a shipped file may be
    // read-only, so the copy is made writable before anything opens it.
    QVERIFY(QFile::copy(modFilePathsCommon::getSampleDatabaseFilePath(), sample));
    QFile::setPermissions(sample, QFile::ReadOwner | QFile::WriteOwner);
    // Has to be set before the sample group is created, so that its session opens the copy. The
    // path is captured by value because the provider stays set after this function returns, until
    // cleanup removes it.
    clsWDOAddress::setSampleDatabasePathProvider([sample] { return sample; });
    const auto created = clsAdminResCardSource::newSampleCardSource();
    QVERIFY(created->AddToServer());
    const auto group = modApp::getDBIRes()->getCardSourceFromID(created->getID(), true);
    QVERIFY(group);
    group->getTrackOptions().getCheckInOutAdvancedOptions().setPreviewRecord(false);
    group->getTrackOptions().getCheckInOutAdvancedOptions().setAutomaticallyPrintBadge(true);
    const QString pdf = m_dir.filePath(QStringLiteral("attendee.pdf"));
    setBadgePrinter(group->getID(), pdf);

    // Identifier, names and company are taken from the first fetched record, so the test does not
    // depend on who is in the sample database.
    const auto session = group->getWDOSession();
    QVERIFY(session && session->fetchRecords(false));
    auto* rs = session->getRecordset().get();
    const QString id = group->getKeyFields().getIDFieldValue(rs);
    const QString first = rs->getFetchedFieldValue(QStringLiteral("FirstName")).toString();
    const QString last = rs->getFetchedFieldValue(QStringLiteral("LastName")).toString();
    const QString company = rs->getFetchedFieldValue(QStringLiteral("Company")).toString();
    // An empty string is contained in any text, so an empty company would make the last check of
    // this test meaningless.
    QVERIFY(!id.isEmpty() && !first.isEmpty() && !company.isEmpty());

    MessageCapture messages;
    QCOMPARE(checkIn(group, id), QStringLiteral("Check In Successful"));
    // Looks only at the last two rows: the check-in and, after it, the badge.
    QCOMPARE(m_f->logRows().mid(m_f->logRows().size() - 2),
             (QStringList{QStringLiteral("4/1/%1/1").arg(id), QStringLiteral("3/1/%1/0").arg(id)}));
    QCOMPARE(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(first + QLatin1Char(' ') + last) && text.contains(company), qPrintable(text));
}

// With queues installed and none the default, the user chooses the badge printer once; the choice is
// kept in the workstation's printer settings of the group. The only queue is taken without asking.
// A CUPS server of the test's own: the shared one's default is changed by other tests.
void tst_BadgePrint::badgeOnTheChosenPrinter()
{
    // A machine without CUPS skips the test, but where the server is required its absence is a
    // failure, so the test cannot drop out unnoticed.
    if (qEnvironmentVariableIsEmpty("RALLYON_TEST_CUPS_SERVER")) {
        if (CupsTestServer::required())
            QFAIL("The CUPS test server was meant to run and is not there.");
        QSKIP("no CUPS test server");
    }
    const QString script = QDir::cleanPath(QStringLiteral(RALLYON_TEST_FIXTURES "/../../../scripts/cups-test-server"));
    QTemporaryDir cups;
    // On success the script prints the path of its socket. Any other output fails the next check
    // and is shown as the message.
    const QString socket = CupsTestServer::run(script, {QStringLiteral("start"), cups.path()}).trimmed();
    QVERIFY2(socket.endsWith(QLatin1String("cups.sock")), qPrintable(socket));
    // Stops the server on every way out, including a failed check, which returns early. Being
    // declared after cups, the guard runs before that folder is deleted.
    const auto stop = qScopeGuard([&] { CupsTestServer::run(script, {QStringLiteral("stop"), cups.path()}); });
    qputenv("RALLYON_TEST_CUPS_DIR", cups.path().toUtf8());
    // The variable reaches commands started from here, such as lpadmin; cupsSetServer covers the
    // CUPS library inside this process, which may already have settled on another server.
    qputenv("CUPS_SERVER", socket.toUtf8());
    cupsSetServer(socket.toUtf8().constData());
    const QString ppd = QDir::cleanPath(QStringLiteral(RALLYON_TEST_FIXTURES "/../../print/fixtures/testprinter.ppd.in"));
    for (const QString& queue : {QStringLiteral("Lobby"), QStringLiteral("Office")})
        QVERIFY(CupsTestServer::addQueue(queue, QStringLiteral("Generic PostScript Printer"), ppd));
    clsCupsPrintTarget::install();

    MessageCapture messages;
    m_f->group->getTrackOptions().getCheckInOutAdvancedOptions().setPreviewRecord(false);
    m_f->group->getTrackOptions().getCheckInOutAdvancedOptions().setAutomaticallyPrintBadge(true);
    m_f->group->setIncludeBadgeDesign(true);
    clsDocument design;
    design.setWDOSession(m_f->group->getWDOSession().get());
    LabelSheet::arrange(design, 3375, 2125, 1, 1, 3375, 2125);
    LabelSheet::addToFront(design, LabelSheet::firstNameText());
    m_f->group->setDesignText(design.writeObject());
    // Printing is asynchronous, so this waits up to 20 seconds for the queue's last job to be
    // completed before reading what it captured. On a timeout it returns an empty string, which
    // fails the comparison with "Bo".
    auto printed = [](const QString& queue) {
        int job = 0;
        return QTest::qWaitFor([&] {
                   return (job = CupsTestServer::lastJob(queue)) > 0
                          && CupsTestServer::jobAttributes(job).value(QStringLiteral("job-state")) == QLatin1String("completed");
               }, 20000)
            ? pdfText(CupsTestServer::capturedFile(queue)) : QString();
    };

    // Cancelled: nothing prints, the check-in stands and the badge is logged as failed.
    QCOMPARE(checkIn(m_f->group, QStringLiteral("S1")), QStringLiteral("Check In Successful"));
    QCOMPARE(m_f->company.launchers->printersOffered, (QList<QStringList>{{QStringLiteral("Lobby"), QStringLiteral("Office")}}));
    QCOMPARE(m_f->logRows().constLast(), QStringLiteral("3/2/S1/0"));

    m_f->company.launchers->printerChoice = QStringLiteral("Office");
    QCOMPARE(checkIn(m_f->group, QStringLiteral("S2")), QStringLiteral("Check In Successful"));
    // Asked a second time, because cancelling stored no choice.
    QCOMPARE(m_f->company.launchers->printersOffered.size(), 2);
    QCOMPARE(printed(QStringLiteral("Office")), QStringLiteral("Bo"));
    // Checked after the Office job has completed, so a stray job for Lobby would have had time to
    // appear.
    QCOMPARE(CupsTestServer::lastJob(QStringLiteral("Lobby")), 0);
    QCOMPARE(modApp::getWorkstationOptions()->getPrinterSettingsForCardSourceID(m_f->group->getID()).getPrinterName(),
             QStringLiteral("Office"));
    // The next badge goes to the kept choice without a question.
    QVERIFY(checkIn(m_f->group, QStringLiteral("S1")).startsWith(QLatin1String("Check")));
    QCOMPARE(m_f->company.launchers->printersOffered.size(), 2);
    QCOMPARE(m_f->logRows().constLast(), QStringLiteral("3/1/S1/0"));

    // A workstation that has chosen nothing yet and the only queue: taken without asking.
    setBadgePrinter(m_f->group->getID(), QString());
    CupsTestServer::run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("Office")});
    QVERIFY(checkIn(m_f->group, QStringLiteral("S2")).startsWith(QLatin1String("Check")));
    QCOMPARE(m_f->company.launchers->printersOffered.size(), 2);
    // Lobby had no job until now, as checked above, so the job found here must be this badge.
    QCOMPARE(printed(QStringLiteral("Lobby")), QStringLiteral("Bo"));
    modPrintTargets::setPrinterTargetMaker(nullptr);
}

QTEST_MAIN(tst_BadgePrint)
#include "tst_badgeprint.moc"
