/*
 * Runs the report center and the log view inside it against a small company database and checks
 * the outcome from outside: with separate SQL counts, the text of a printed PDF, a CSV file read
 * back and a mail caught by a local SMTP sink. The set-up before each test records four check-in
 * and check-out events by moving a fixed clock, then builds the page, so the tests share those
 * rows and the same "now". A test then picks a log by name, generates it and reads the grid's
 * model. Tests that add a definition or a row do so before they generate, because the grid shows
 * the state of the last generation.
 */
#include "reports/ReportRows.h"
#include "common/MessageCapture.h"
#include "common/SmtpSink.h"
#include "app/clsApp.h"
#include "app/clsQuendelClientData.h"
#include "company/clsQuendelServerConfiguration.h"
#include "platform/MailQueue.h"
#include "reports/modReportEmail.h"
#include "tracking/CheckInFixture.h"

#include "document/clsPrinterSettings.h"
#include "platform/Clock.h"
#include "reports/ui/wAdminLogDefinitionList.h"
#include "reports/ui/wLogDateRange.h"
#include "reports/ui/clsLogGridModel.h"
#include "reports/ui/wLogView.h"
#include "tracking/clsAdminDBIRes.h"
#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccUser.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "util/clsArrayList.h"
#include <QComboBox>
#include <QDateEdit>
#include "reports/ui/wReportCenter.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/modVACheckInOut.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsPGKeyFields.h"
#include "base/modDialogs.h"
#include "util/clsSelectionList.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include "reports/ui/wLogLocations.h"
#include "reports/ui/wLogCardholderGroups.h"
#include "tracking/clsAdminLogChoiceLocation.h"

#include <QComboBox>
#include <QListWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// The event-log view inside the report center: a built-in log gives the event log's rows for the
// clock's day, the evacuation report lists who is in now, and the rows print and save.
class tst_LogView : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this before it creates the application object, so the temporary user folders
    // are in place before anything can look up a settings or data path.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Runs before every test function and again for each data row, so no test sees rows,
    // definitions or column layouts left by another.
    void init();
    void cleanup();
    void todaysLogGivesTheDaysRows();
    void evacuationListsWhoIsIn_data();
    void evacuationListsWhoIsIn();
    void printsAndSaves();
    void emailsTheLog();
    void dateOverrideRunsOnACopy();
    void locationOverrideRunsOnACopy();
    void pagesFindsAndOpensRecords();
    void columnOrderIsKept();
    void columnsFitTheirText();
    void editorGetsTheGroupsKeyFields();
    void headerShowsTheLogsCaptions_data();
    void headerShowsTheLogsCaptions();
    void evacuationIsNamedAfterItsDefinition();
    void lastUpdatedShowsWhereItFits();

private:
    // Checks one badge in or out at a given moment through the same code the workstation uses, and
    // leaves the clock standing at that moment.
    bool move(const QString& badge, const QDateTime& at, bool in);
    bool selectLog(const QString& name);
    // Gives logical column numbers, which index the model, in the order of their visual positions.
    // After a drag the two differ, so anything compared with an output has to go through this
    // list.
    QList<int> shownColumns() const;
    QString dragLastColumnFirst();
    wLogView* view() const { return m_page->logView(); }
    // The company database, group and location behind the page. Declared before m_page, so that
    // the page is also the first to go when the test object is destroyed.
    std::unique_ptr<CheckInFixture> m_f;
    std::unique_ptr<wReportCenter> m_page;
    // One folder for the whole run, shared by all tests. Each output therefore has a file name of
    // its own: log.pdf, log.csv, all.csv and captions.pdf.
    QTemporaryDir m_dir;
};

// The day the tests call today. The SQL texts below spell it out as '2026-05-04', and the day
// before as '2026-05-03', so they have to change together with this constant.
static const QDate kDay(2026, 5, 4);

void tst_LogView::init()
{
    // Three cardholders, known by the badges S1 to S3. The apostrophe in O'Carter sends a quote
    // character through the lookups and the SQL from the start.
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|5|2"), QStringLiteral("S2|Bo|Brennan|1|3"),
                          QStringLiteral("S3|Cy|O'Carter|0|0")}, &reason), qPrintable(reason));
    // Yesterday S3 came in and stayed; today S1 and S2 came, S2 left.
    QVERIFY(move(QStringLiteral("S3"), QDateTime(kDay.addDays(-1), QTime(9, 0)), true));
    // The order of these moves matters: S2 has to be in before it can leave. They give today three
    // events and yesterday one, the numbers the tests count on.
    QVERIFY(move(QStringLiteral("S1"), QDateTime(kDay, QTime(9, 5)), true));
    QVERIFY(move(QStringLiteral("S2"), QDateTime(kDay, QTime(9, 40)), true));
    QVERIFY(move(QStringLiteral("S2"), QDateTime(kDay, QTime(12, 15)), false));
    // Each move() left the clock at its own time. It is set to 17:00 of the day before the page is
    // built, so that the page sees one settled "now" from its first call on.
    Clock::setFixed(QDateTime(kDay, QTime(17, 0)));
    m_page = std::make_unique<wReportCenter>();
    // The handlers hold shared pointers of their own, the location being a copy of the fixture's,
    // so they don't depend on the test object while the page lives.
    auto group = m_f->group;
    auto here = std::make_shared<clsAdminResLocation>(m_f->location);
    // The page asks its host for the group and the location by signal and reads the answer from
    // the reference argument. Both handlers are connected before Initialize(), so that they can
    // answer whatever it asks.
    connect(m_page.get(), &wReportCenter::eveGetCardSource, [group](std::shared_ptr<clsAdminResCardSource>& s) { s = group; });
    connect(m_page.get(), &wReportCenter::eveGetLocation, [here](std::shared_ptr<clsAdminResLocation>& l) { l = here; });
    m_page->Initialize();
    m_page->ResetUI(false);
    m_page->resize(1000, 650);
}

void tst_LogView::cleanup()
{
    // The page goes before the fixture, since it works on the company the fixture holds open. The
    // clock is released last, so nothing torn down here sees the real time.
    m_page.reset();
    m_f.reset();
    Clock::clearFixed();
}

// Finds the badge's record in a fresh session, selects just that record and hands the selection to
// the group check-in or check-out. Returns false if there is no session, if the badge is unknown
// or if the processing itself fails. Callers verify the result, because later counts rest on the
// event being there.
bool tst_LogView::move(const QString& badge, const QDateTime& at, bool in)
{
    Clock::setFixed(at);
    auto session = m_f->session();
    if (!session || !modVACheckInOut::findRecordByID(m_f->group.get(), session.get(), badge))
        return false;
    // The processing takes a range of record positions. Start and end are both the position
    // findRecordByID() left the recordset at, so exactly one person is moved.
    clsSelectionList selection;
    const int position = session->getRecordset()->getAbsolutePosition();
    selection.addRange(position, position);
    QString text;
    bool any = false, changed = false;
    if (in)
        return modVACheckInOut::processGroupCheckIn(m_f->group.get(), session.get(), &m_f->location, &selection, QString(),
                                                    nullptr, false, text, any, changed, QDateTime(), false);
    return modVACheckInOut::processGroupCheckOut(m_f->group.get(), session.get(), &m_f->location, &selection, QString(),
                                                 nullptr, false, text, any, changed, nullptr, QDateTime(), false);
}

// Looks the log up by its displayed name and then checks that the view itself has taken it over. A
// list that selects without telling the view would otherwise leave a test generating the log
// chosen before.
bool tst_LogView::selectLog(const QString& name)
{
    if (!view()->definitionList()->selectLogDefinitionByName(name))
        return false;
    return view()->currentDefinition() && view()->currentDefinition()->getName() == name;
}

// The grid's shown columns from left to right, as the user sees them.
QList<int> tst_LogView::shownColumns() const
{
    QList<int> shown;
    const auto* header = view()->grid()->horizontalHeader();
    // Walks the visual positions and turns each into its logical column. With columns 0, 1, 2
    // shown and 2 dragged to the front the result is 2, 0, 1.
    for (int v = 0; v < header->count(); ++v)
        if (!view()->grid()->isColumnHidden(header->logicalIndex(v)))
            shown << header->logicalIndex(v);
    return shown;
}

// Drags the rightmost shown column to the far left, as a user does; returns its caption.
QString tst_LogView::dragLastColumnFirst()
{
    // Needs at least one shown column, as it takes the first and the last of the list. Call it
    // after a log has been generated.
    const QList<int> shown = shownColumns();
    auto* header = view()->grid()->horizontalHeader();
    // moveSection() works on visual positions while the list holds logical columns, hence the
    // conversion of both. Hidden columns keep their sections, so the first shown column need not
    // be at position 0.
    header->moveSection(header->visualIndex(shown.last()), header->visualIndex(shown.first()));
    return view()->gridModel()->caption(shown.last());
}

void tst_LogView::todaysLogGivesTheDaysRows()
{
    // The user reaches the log view from the report center's menu.
    m_page->findChild<QPushButton*>(QStringLiteral("cmdLogsAndReports"))->click();
    QCOMPARE(m_page->getActiveFrame(), int(wReportCenter::frLogs));
    // Only a lower bound: the test needs the built-in logs to be listed, not a fixed number of
    // them.
    QVERIFY(view()->definitionList()->count() >= 4);
    QVERIFY(selectLog(QStringLiteral("Today's Log")));
    QVERIFY(view()->getIsSelectedLogBuiltIn());
    // Nothing has been generated yet, so there is nothing to print. The same getter is checked
    // again after the rows arrive and after an empty day.
    QVERIFY(!view()->getIsPrintEnabled());
    // The IDs of all stored definitions before the first generation. They are compared further
    // down, to show that displaying a built-in log neither adds nor removes a definition row.
    const QString stored = m_f->company.column(QStringLiteral("SELECT \"ID\" FROM \"resReportDefinition\" ORDER BY \"ID\"")).join(',');
    view()->findChild<QPushButton*>(QStringLiteral("cmdDisplay"))->click();

    // Counts the day's events directly in the table, without the log's own query. The 7 is the ID
    // of the fixture's location written out, so it has to follow if the fixture changes.
    const QStringList expected = m_f->company.column(QStringLiteral(
        "SELECT COUNT(*) FROM \"logPerson\" WHERE substr(\"DateOfEvent\", 1, 10) = '2026-05-04' "
        "AND \"LocationID\" = 7 AND \"CardSourceID\" = %1").arg(m_f->group->getID()));
    // Compared as text because the query helper returns strings. If the query gave no row,
    // value(0) is an empty string and the comparison fails instead of passing as zero.
    QCOMPARE(QString::number(view()->displayedRowCount()), expected.value(0));
    QVERIFY(view()->displayedRowCount() >= 3);
    QVERIFY(view()->getIsPrintEnabled());
    QVERIFY(view()->lastUpdatedText().startsWith(QStringLiteral("Last Updated: ")));
    // Only today's people: yesterday's S3 is not in the rows.
    const auto* grid = view()->gridModel();
    // Every cell is followed by a bar, so "S1|" is found only where a cell ends in S1. A badge
    // such as S10 would not match.
    QString cells;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            cells += grid->text(r, c) + QLatin1Char('|');
    QVERIFY2(cells.contains(QStringLiteral("S1|")) && !cells.contains(QStringLiteral("S3|")), qPrintable(cells));

    // Resizing a column writes nothing into the stored definitions.
    const QString before = m_f->company.column(QStringLiteral("SELECT COUNT(*) || ':' || GROUP_CONCAT(length(\"ReportDefinition\")) "
                                                               "FROM \"resReportDefinition\"")).join(',');
    // Column 0 is made 300 pixels wide. The snapshot taken before holds the number of rows and the
    // length of each definition, so a new row or a longer text would show in it.
    view()->grid()->horizontalHeader()->resizeSection(0, 300);
    QCOMPARE(m_f->company.column(QStringLiteral("SELECT COUNT(*) || ':' || GROUP_CONCAT(length(\"ReportDefinition\")) "
                                                 "FROM \"resReportDefinition\"")).join(','), before);
    QCOMPARE(m_f->company.column(QStringLiteral("SELECT \"ID\" FROM \"resReportDefinition\" ORDER BY \"ID\"")).join(','), stored);

    // A day without rows says so and offers no output.
    Clock::setFixed(QDateTime(kDay.addDays(2), QTime(8, 0)));
    // The clock now stands on 6 May, and the moves of init() lie on the 3rd and the 4th. The log
    // is still selected; generating again is enough to make it follow the new day.
    view()->generateLog();
    QCOMPARE(view()->displayedRowCount(), 0);
    QCOMPARE(view()->messageText(), QStringLiteral("There are no log entries present for the selected log."));
    QVERIFY(!view()->getIsPrintEnabled());

    // RALLYON_SHOT=<file.png> under a real display (xvfb-run) keeps a picture of the log view.
    if (qEnvironmentVariableIsSet("RALLYON_SHOT")) {
        // Back to the day with rows: the step before left the clock on a day without any, and the
        // picture would show only the message.
        Clock::setFixed(QDateTime(kDay, QTime(17, 0)));
        view()->generateLog();
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QTest::qWait(300);
        QVERIFY(m_page->grab().save(qEnvironmentVariable("RALLYON_SHOT")));
    }
}

void tst_LogView::evacuationListsWhoIsIn_data()
{
    // The window is counted back from 17:00 on 4 May, so it begins at 17:00 on the 3rd. S1 came at
    // 9:05 on the 4th and is inside it; S3 came at 9:00 on the 3rd, 32 hours ago, and is not. S2
    // has left and is in neither list.
    QTest::addColumn<bool>("last24Hours");
    QTest::addColumn<QStringList>("present");
    QTest::newRow("all time") << false << QStringList{"S1", "S3"};
    QTest::newRow("last 24 hours") << true << QStringList{"S1"};
}

void tst_LogView::evacuationListsWhoIsIn()
{
    QFETCH(bool, last24Hours);
    QFETCH(QStringList, present);
    // Set before the page is reset, because the run started by ResetUI() below has to find the
    // option already in the workstation profile.
    modApp::getWorkstationOptions()->getWorkstationProfile().getTaskLogsAndReports().setEnableOptionEvacLast24Hours(last24Hours);
    // The evacuation report covers every group the workstation offers.
    QVERIFY(modApp::getCardSources() && modApp::getCardSources()->loadCardSources());
    // init() initialized the page before the card sources were loaded here, so it is done once
    // more with the full list of groups available.
    m_page->Initialize();
    const QString storedBefore = m_f->company.column(QStringLiteral("SELECT GROUP_CONCAT(\"ReportDefinition\", '#') FROM \"resReportDefinition\"")).join(',');
    // Opens the page for the evacuation task. The report is generated as part of this call; the
    // rows are read below without pressing Display.
    m_page->ResetUI(true, true);
    QCOMPARE(m_page->getActiveFrame(), int(wReportCenter::frLogs));
    QVERIFY(!view()->definitionList()->isVisibleTo(view()));
    const auto* grid = view()->gridModel();
    // indexOf() gives -1 for a missing caption. That is checked before the number is used as a
    // column.
    const int idColumn = int(grid->captions().indexOf(QLatin1String("Cardholder ID")));
    QVERIFY(idColumn >= 0);
    QStringList listed;
    for (int r = 0; r < grid->rowCount(); ++r)
        listed << grid->text(r, idColumn);
    // Sorted because the test is about who is listed, not in which order; the expected lists are
    // written in sorted order too.
    listed.sort();
    QCOMPARE(listed, present);
    // The 24-hour window is the run's own: the stored evacuation row keeps its criteria.
    if (!storedBefore.isEmpty())
        QCOMPARE(m_f->company.column(QStringLiteral("SELECT GROUP_CONCAT(\"ReportDefinition\", '#') FROM \"resReportDefinition\"")).join(','),
                 storedBefore);

    // The box flips the run and is kept in the workstation profile.
    auto* box = view()->findChild<QCheckBox*>(QStringLiteral("chkEvacReportShowPastDay"));
    QVERIFY(box->isVisibleTo(view()));
    QCOMPARE(box->isChecked(), last24Hours);
    // The click alone has to store the option and run the report again; no generateLog() follows
    // before the rows are counted.
    box->click();
    QCOMPARE(modApp::getWorkstationOptions()->getWorkstationProfile().getTaskLogsAndReports().getEnableOptionEvacLast24Hours(),
             !last24Hours);
    // The count belongs to the flipped state: starting with the 24-hour window the click widens it
    // to S1 and S3, two rows; starting without it only S1 remains, one row.
    QCOMPARE(view()->displayedRowCount(), last24Hours ? 2 : 1);

    // Nobody in: the report's own message.
    QVERIFY(move(QStringLiteral("S1"), QDateTime(kDay, QTime(17, 30)), false));
    // With S2 gone since 12:15 and S1 since 17:30, this is the last person to leave, so the list
    // is empty with the 24-hour box in either state. move() also sets the clock on to 17:31.
    QVERIFY(move(QStringLiteral("S3"), QDateTime(kDay, QTime(17, 31)), false));
    view()->generateLog();
    QCOMPARE(view()->displayedRowCount(), 0);
    QCOMPARE(view()->messageText(), QStringLiteral("No one is currently checked in."));
}

void tst_LogView::printsAndSaves()
{
    // The path serves as the printer's name: printing to it produces a PDF file there, whose text
    // can be read back.
    const QString pdf = m_dir.filePath(QStringLiteral("log.pdf"));
    clsPrinterSettings printer;
    printer.setPrinterName(pdf);
    modApp::getWorkstationOptions()->getWorkstationProfile().getDeviceOptions().setReportPrinterSettings(&printer);
    m_page->showFrame(wReportCenter::frLogs);
    QVERIFY(selectLog(QStringLiteral("Today's Log")));
    view()->generateLog();
    const int rows = view()->displayedRowCount();
    QVERIFY(rows >= 3);
    // The outputs follow the columns the way the user dragged them, not the query's order.
    const QString wasFirst = view()->gridModel()->caption(shownColumns().first());
    // Done after generating, since the columns exist only then. The two captions kept here are
    // what the PDF check uses to tell the new order from the old one.
    const QString moved = dragLastColumnFirst();

    view()->printDisplayedLog();   // without windows the report prints on the report printer
    const QString text = pdfPageText(pdf, 1);
    QVERIFY2(text.contains(QStringLiteral("REPORT - CONFIDENTIAL")) && text.contains(QStringLiteral("Brennan")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Page 1 of ")));
    const QStringList pdfLines = text.split(QLatin1Char('\n'));
    // The heading line is recognised by holding both captions at once; either of them alone might
    // turn up in another line of the page.
    const auto headerLine = std::find_if(pdfLines.begin(), pdfLines.end(), [&](const QString& line) {
        return line.contains(moved) && line.contains(wasFirst);
    });
    QVERIFY2(headerLine != pdfLines.end(), qPrintable(text));
    // The dragged column has to stand left of the one that was first. The iterator was checked
    // against end() just before, so it can be followed here.
    QVERIFY2(headerLine->indexOf(moved) < headerLine->indexOf(wasFirst), qPrintable(*headerLine));

    const QString csv = m_dir.filePath(QStringLiteral("log.csv"));
    QVERIFY(view()->exportDisplayedLogTo(csv));
    QProcess python;
    // Python's csv module acts as a second, independent reader: quoted cells holding commas,
    // quotes or line breaks come back as single cells. The JSON it prints is then easy to compare.
    // The test needs /usr/bin/python3 on the machine.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import csv, json, sys\n"
                                                       "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                                       "    print(json.dumps(list(csv.reader(f))))"),
                  csv});
    QVERIFY(python.waitForFinished(60000));
    const QJsonArray read = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // One record for the captions and one per row, so three displayed rows give four.
    QCOMPARE(read.size(), rows + 1);
    // The file holds the columns the grid shows, left to right, under the grid's captions.
    const auto* grid = view()->gridModel();
    // Read after the drag, so the list already starts with the moved column. The grid's text at
    // these logical columns is what each cell of the file has to equal.
    const QList<int> shown = shownColumns();
    QCOMPARE(read.at(0).toArray().size(), shown.size());
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(read.at(0).toArray().at(i).toString(), grid->caption(shown.at(i)));
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(read.at(r + 1).toArray().at(i).toString(), grid->text(r, shown.at(i)));
}

// "E-mail" sends the displayed rows under the log's name through the mail queue to the test's SMTP
// sink; with e-mail switched off the user is told so and nothing is asked or sent.
void tst_LogView::emailsTheLog()
{
    SmtpSink sink;
    // The port is fixed before the sink starts, because the same number goes into the SMTP
    // settings that the mail queue uses.
    const quint16 port = SmtpSink::freePort();
    QVERIFY(sink.start(SmtpSink::Plain, port));
    SmtpSettings& smtp = modApp::getServerConfiguration()->getSmtpSettings();
    smtp.setServer(QStringLiteral("127.0.0.1"));
    smtp.setPort(port);
    smtp.setSecurity(SmtpSettings::smtpNone);
    smtp.setSender(QStringLiteral("frontdesk@example.org"));
    MailQueue* queue = modApp::getApp()->getClientData()->getMailQueue().get();
    // The retry policy is set before anything is queued, so that the one mail of this test is sent
    // under it.
    queue->setRetryPolicy({200}, 20000);
    int asked = 0;
    // Stands in for the e-mail dialog: it counts the calls, fills in the recipient and the
    // message, and returns true as a user pressing OK would. The counter shows whether the user
    // was asked at all.
    modReportEmail::setDialogShower([&asked](modReportEmail::Request& request) {
        ++asked;
        request.to = QStringLiteral("safety@example.org");
        request.message = QStringLiteral("Today so far.");
        return true;
    });
    m_page->showFrame(wReportCenter::frLogs);
    QVERIFY(selectLog(QStringLiteral("Today's Log")));
    auto* button = view()->findChild<QPushButton*>(QStringLiteral("cmdEmail"));
    // Selecting a log is not enough; the button stays disabled until rows have been generated.
    QVERIFY(button && !button->isEnabled() && !view()->getIsEmailEnabled());
    view()->generateLog();
    const int rows = view()->displayedRowCount();
    QVERIFY(rows >= 3 && button->isEnabled());
    // Puts the columns in an order other than the query's, so the body check below would fail if
    // the mail used the model's order.
    dragLastColumnFirst();

    {
        // The capture lives only in this block, so just the message raised by this one click is
        // counted.
        MessageCapture messages;
        smtp.setEmailEnabled(false);
        button->click();
        QCOMPARE(messages.count(QStringLiteral("E-mail notifications are currently disabled system-wide.")), 1);
        QCOMPARE(asked, 0);
    }
    smtp.setEmailEnabled(true);
    // The spy is set up before the click, so the completion signal can't be missed between sending
    // and waiting.
    QSignalSpy done(queue, &MailQueue::sendEmailCompleted);
    button->click();
    QCOMPARE(asked, 1);
    QVERIFY(done.wait(30000));
    QCOMPARE(done.first().at(2).toInt(), 0);
    QVERIFY(sink.waitFor(1));
    QCOMPARE(sink.count(), 1);
    QCOMPARE(sink.recipients(1), QStringList{"safety@example.org"});
    // The sink numbers its messages from 1, as recipients(1) above does.
    const QJsonObject m = sink.message(1);
    QCOMPARE(m.value(QStringLiteral("subject")).toString(), QStringLiteral("Today's Log"));
    const QString body = m.value(QStringLiteral("parts")).toArray().at(0).toObject().value(QStringLiteral("text")).toString();
    // Accepts both line endings and drops empty lines, so a blank line between the message and the
    // table doesn't shift the numbering used below.
    QStringList lines = body.split(QRegularExpression(QStringLiteral("\\r?\\n")), Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QStringLiteral("Today so far."));
    // The caption line and one line per displayed row, cell for cell as the grid shows them, left to right.
    QCOMPARE(lines.size(), 1 + 1 + rows);
    const auto* grid = view()->gridModel();
    for (int r = -1; r < rows; ++r) {
        QStringList shown;
        for (int c : shownColumns())
            shown << (r < 0 ? grid->caption(c) : grid->text(r, c));
        QCOMPARE(lines.at(2 + r).split(QLatin1Char('\t')), shown);
    }
    QVERIFY(body.contains(QStringLiteral("Brennan")));
    // The shower refers to the local counter, so it is taken out before this function returns.
    modReportEmail::setDialogShower({});
}

void tst_LogView::dateOverrideRunsOnACopy()
{
    // A custom log of this group whose date range the user may override.
    clsAdminLogDefinition custom;
    custom.setName(QStringLiteral("Desk Log"));
    custom.setCardSourceID(m_f->group->getID());
    custom.getDateChoice().setDateOption(clsAdminLogChoiceDate::doToday);
    // This flag decides whether the view offers the date picker. The built-in log selected first
    // has it hidden, the custom log shows it.
    custom.getDateChoice().setAllowOverride(true);
    custom.getCardSourceChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoCurrentGroup);
    QVERIFY(modApp::getDBIRes()->addReportDefinition(&custom));
    // Built only after the definition has been added, because the new ID is needed for the WHERE
    // clause. The text is used again after each step to see whether the row was touched.
    const QString storedRow = QStringLiteral("SELECT \"ReportDefinition\" FROM \"resReportDefinition\" WHERE \"ID\" = %1").arg(custom.getID());
    const QStringList before = m_f->company.column(storedRow);
    m_page->findChild<QPushButton*>(QStringLiteral("cmdLogsAndReports"))->click();
    // The definition was added after init() had filled the page, so the view is reset before the
    // new log is looked up by name.
    view()->ResetUI();
    QVERIFY(selectLog(QStringLiteral("Today's Log")));
    QVERIFY(view()->dateRangePicker()->isHidden());
    QVERIFY(selectLog(QStringLiteral("Desk Log")));
    QVERIFY(!view()->dateRangePicker()->isHidden());

    // Yesterday instead of today: the rows of the day before, as an independent count gives them.
    auto* option = view()->dateRangePicker()->optionBox();
    // The entry is found by the option value stored with it, not by its position, so the order of
    // the entries may change.
    option->setCurrentIndex(option->findData(int(clsAdminLogChoiceDate::doYesterday)));
    view()->generateLog();
    const QStringList yesterday = m_f->company.column(QStringLiteral(
        "SELECT COUNT(*) FROM \"logPerson\" WHERE substr(\"DateOfEvent\", 1, 10) = '2026-05-03' "
        "AND \"CardSourceID\" = %1").arg(m_f->group->getID()));
    // At least one row is certain: S3's check-in at 9:00 on 3 May.
    QCOMPARE(QString::number(view()->displayedRowCount()), yesterday.value(0));
    QVERIFY(view()->displayedRowCount() >= 1);
    // A user without the right to define logs resizes a column: the stored row stays as it was.
    const QString caption = view()->gridModel()->caption(0);
    // A copy of the current user is kept so the rights can be given back later. The clerk starts
    // as the same user and differs only in the functional group set below, whose role to define
    // logs is taken away.
    const auto administrator = std::make_shared<clsAdminAccUser>(*modApp::getCurrentUser());
    auto clerk = std::make_shared<clsAdminAccUser>(*administrator);
    clsAdminAccFunctionalGroup desk;
    clsAdminAccRoles roles;
    roles.setAllow(clsAdminAccRoles::roleDefineLogDefinitions, false);
    desk.setRoles(&roles);
    clsArrayList groups;
    groups.add(std::make_shared<clsAdminAccFunctionalGroup>(desk));
    clerk->setFunctionalGroupList(&groups);
    modApp::setCurrentUser(clerk);
    view()->grid()->horizontalHeader()->resizeSection(0, 280);
    // The width did change, to 280, so the refusal comes from the missing right and not from
    // having nothing to save.
    QVERIFY(!view()->saveColumnLayout());
    QCOMPARE(m_f->company.column(storedRow), before);

    // With the right only the widths change; the run's Yesterday never reaches the row.
    modApp::setCurrentUser(administrator);
    // One pixel more than the clerk's attempt, so there is again a change to store and the two
    // widths can be told apart.
    view()->grid()->horizontalHeader()->resizeSection(0, 281);
    QVERIFY(view()->saveColumnLayout());
    QVERIFY(m_f->company.column(storedRow) != before);
    // Read back from the database, not from the view: the view works with the overridden date, and
    // the question is what reached the row.
    const auto stored = modApp::getDBIRes()->getReportDefinition(custom.getID());
    QCOMPARE(stored->getDateChoice().getDateOption(), int(clsAdminLogChoiceDate::doToday));
    QVERIFY(stored->getDateChoice().getAllowOverride());
    QCOMPARE(stored->getName(), QStringLiteral("Desk Log"));
    // Stored widths are the pixel width times 15, so 281 pixels become 4215.
    QCOMPARE(stored->getWDORecordView().getColumnAttributes(caption)->getFlexGridColumnWidth(), 281 * 15);
    // The column attributes are the one part that may differ. With them cleared on both sides the
    // written forms can be compared whole, which catches a change in any other setting.
    stored->getWDORecordView().getColumnAttributesList()->clearAttributesList();
    custom.getWDORecordView().getColumnAttributesList()->clearAttributesList();
    QCOMPARE(stored->writeObject(), custom.writeObject());
    // The next generation shows the stored width.
    view()->generateLog();
    QCOMPARE(view()->grid()->columnWidth(0), 281);

    // A custom range ending before it starts is refused with the message; the shown rows stay.
    m_f->company.prompts.clear();
    // A custom range lets the To date be set on its own. It goes to 29 April, while the From date
    // stays as the picker filled it in and has to lie later for the refusal to come.
    option->setCurrentIndex(option->findData(int(clsAdminLogChoiceDate::doCustom)));
    view()->dateRangePicker()->findChild<QDateEdit*>(QStringLiteral("DTPicker_ToDate"))->setDate(kDay.addDays(-5));
    view()->generateLog();
    QCOMPARE(m_f->company.prompts.size(), 1);
    // The recorded prompt is the title, a colon and the text; only the text is compared, so the
    // title is left open.
    QVERIFY(m_f->company.prompts.first().endsWith(
        QStringLiteral(": The selected date range is invalid.\nThe From date needs to be earlier than the To date.")));
    // Still yesterday's count: the refused run must not clear or replace the rows that were on
    // show.
    QCOMPARE(QString::number(view()->displayedRowCount()), yesterday.value(0));
}

void tst_LogView::locationOverrideRunsOnACopy()
{
    // A second location where none of the moves of init() took place, so its rows can be told from
    // those of the desk.
    clsAdminResLocation annex;
    annex.setName(QStringLiteral("Annex"));
    QVERIFY(modApp::getDBIRes()->addLocation(&annex));
    // A custom log of today over every location, whose locations the user may choose.
    clsAdminLogDefinition custom;
    custom.setName(QStringLiteral("Where Log"));
    custom.setCardSourceID(m_f->group->getID());
    custom.getDateChoice().setDateOption(clsAdminLogChoiceDate::doToday);
    custom.getCardSourceChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoCurrentGroup);
    custom.getLocationChoice().setLocationOption(clsAdminLogChoiceLocation::loAllLocations);
    // Only the locations may be overridden. That is why the view shows this picker and hides the
    // ones for groups and dates.
    custom.getLocationChoice().setAllowOverride(true);
    QVERIFY(modApp::getDBIRes()->addReportDefinition(&custom));
    const QString storedRow = QStringLiteral("SELECT \"ReportDefinition\" FROM \"resReportDefinition\" WHERE \"ID\" = %1").arg(custom.getID());
    const QStringList before = m_f->company.column(storedRow);
    m_page->findChild<QPushButton*>(QStringLiteral("cmdLogsAndReports"))->click();
    view()->ResetUI();
    QVERIFY(selectLog(QStringLiteral("Where Log")));
    wLogLocations* picker = view()->locationPicker();
    QVERIFY(!picker->isHidden() && view()->groupPicker()->isHidden() && view()->dateRangePicker()->isHidden());
    // The definition says all locations, so both are checked from the start.
    QCOMPARE(picker->checkedNames(), (QStringList {m_f->location.getName(), QStringLiteral("Annex")}));

    // The chosen list with nothing checked is refused; the annex alone, then the desk's location,
    // give the rows an independent count gives.
    picker->optionBox()->setCurrentIndex(picker->optionBox()->findData(2));
    // "Select All" is checked because every location is, so one click clears the whole list.
    picker->selectAllBox()->click();
    QVERIFY(!picker->isAnyLocationSelected());
    // Emptied first, because the check below compares the complete list of prompts with a single
    // one.
    m_f->company.prompts.clear();
    view()->generateLog();
    QCOMPARE(m_f->company.prompts, QStringList {QStringLiteral("Location Needed: At least one location must be selected")});
    // An independent count of today's events at one location for this group. It is given as text,
    // and as an empty string should the query return nothing.
    const auto count = [this](int locationId) {
        return m_f->company.column(QStringLiteral("SELECT COUNT(*) FROM \"logPerson\" WHERE substr(\"DateOfEvent\", 1, 10) = "
                                                  "'2026-05-04' AND \"LocationID\" = %1 AND \"CardSourceID\" = %2")
                                       .arg(locationId)
                                       .arg(m_f->group->getID()))
            .value(0);
    };
    // The list was empty, so this click leaves the annex as the only location chosen.
    QVERIFY(picker->clickItem(QStringLiteral("Annex")));
    view()->generateLog();
    QCOMPARE(QString::number(view()->displayedRowCount()), count(annex.getID()));
    // A second click on the same item unchecks it again. Without it the next run would cover both
    // locations.
    QVERIFY(picker->clickItem(QStringLiteral("Annex")));
    QVERIFY(picker->clickItem(m_f->location.getName()));
    view()->generateLog();
    QCOMPARE(QString::number(view()->displayedRowCount()), count(m_f->location.getID()));
    QVERIFY(view()->displayedRowCount() >= 2);
    // Compared after all the runs: the choices in the picker applied to the generated log only,
    // and the stored definition still says all locations.
    QCOMPARE(m_f->company.column(storedRow), before);
}

// More rows than a page: the pages hold the log's rows newest first, as the database lists them;
// the find goes on through the following pages; a double-click opens the row's record when the
// host allows it; Save writes every row, not the page.
void tst_LogView::pagesFindsAndOpensRecords()
{
    const int group = m_f->group->getID();
    const int here = m_f->location.getID();
    // Adds 1100 events one second apart, from 06:00:01 to 06:18:20. Number 3 gets a cardholder ID
    // with an apostrophe as the find's target; being among the oldest of them, it falls on the
    // last page of a list that shows the newest first.
    QVERIFY(m_f->company.exec(QStringLiteral(
        "WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < 1100) "
        "INSERT INTO \"logPerson\" (\"ActionID\", \"ResultID\", \"DateOfEvent\", \"UserID\", \"LocationID\", \"CardSourceID\", "
        "\"CardHolderID\", \"FlagID\") SELECT 4, 1, datetime('2026-05-04 06:00:00', '+' || n || ' seconds'), "
        "(SELECT MIN(\"ID\") FROM \"accUser\"), %1, %2, CASE WHEN n = 3 THEN 'Z''needle' ELSE 'B' || n END, 0 FROM g")
                                  .arg(here)
                                  .arg(group)));
    // The whole log in the order the pages must give it, taken straight from the table. The
    // highest ID comes first, so the bulk rows precede the moves recorded in init().
    const QStringList ids = m_f->company.column(QStringLiteral(
        "SELECT \"ID\" FROM \"logPerson\" WHERE substr(\"DateOfEvent\", 1, 10) = '2026-05-04' AND \"LocationID\" = %1 "
        "AND \"CardSourceID\" = %2 ORDER BY \"ID\" DESC").arg(here).arg(group));
    QVERIFY(ids.size() > 2 * wLogView::kPageSize);
    m_page->showFrame(wReportCenter::frLogs);
    // A host that offers record links; the report center itself offers none (below).
    view()->initializeUI(group, here, 0, true);
    QVERIFY(selectLog(QStringLiteral("Today's Log")));
    view()->generateLog();
    // Collects the log IDs of the current page. If the column is missing the loop doesn't start
    // and the list stays empty, so a comparison fails instead of reading column -1.
    const auto pageIds = [this] {
        const auto* grid = view()->gridModel();
        const int column = int(grid->captions().indexOf(QLatin1String("Log ID")));
        QStringList shown;
        for (int r = 0; column >= 0 && r < grid->rowCount(); ++r)
            shown << grid->text(r, column);
        return shown;
    };
    QStringList seen;
    QList<int> starts;
    // Each page is recorded before its successor is asked for, so the last one, which has no next
    // page, is included as well.
    for (;;) {
        starts << view()->firstDisplayedRow();
        seen += pageIds();
        if (!view()->hasNextPage())
            break;
        view()->findChild<QPushButton*>(QStringLiteral("cmdNextPage"))->click();
    }
    // The starts are row numbers in the whole log counted from 0, one page size apart.
    QCOMPARE(starts, (QList<int> {0, wLogView::kPageSize, 2 * wLogView::kPageSize}));
    // The pages put together equal the full list, so no row is lost, shown twice or out of order
    // at a page border.
    QCOMPARE(seen, ids);
    // From the third page back to the second, which must be full again although the last page may
    // hold fewer rows.
    view()->showPreviousPage();
    QCOMPARE(view()->firstDisplayedRow(), wLogView::kPageSize);
    QCOMPARE(view()->displayedRowCount(), wLogView::kPageSize);
    view()->showFirstPage();
    QCOMPARE(pageIds(), ids.mid(0, wLogView::kPageSize));

    // The find crosses pages; past the last match it stays where it began.
    view()->findBox()->setText(QStringLiteral("z'NEEDLE"));
    // The search text differs from the stored Z'needle in the case of every letter, so a hit shows
    // that case is ignored. The search starts on the first page and has to load the last one to
    // find it.
    QVERIFY(view()->findNext());
    QCOMPARE(view()->firstDisplayedRow(), 2 * wLogView::kPageSize);
    const int row = view()->grid()->currentIndex().row();
    // There is no second match. The failed search must leave both the page and the current row as
    // they were.
    QVERIFY(!view()->findNext());
    QCOMPARE(view()->firstDisplayedRow(), 2 * wLogView::kPageSize);
    QCOMPARE(view()->grid()->currentIndex().row(), row);

    // The record link gives the row's group and cardholder.
    QSignalSpy opened(view(), &wLogView::viewRecord);
    // The grid's signal is emitted directly in place of a mouse double-click. The row number
    // counts within the page, not the log, so the view has to map it to the right record.
    emit view()->grid()->doubleClicked(view()->gridModel()->index(row, 0));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().at(0).toInt(), group);
    QCOMPARE(opened.first().at(1).toString(), QStringLiteral("Z'needle"));

    // Save writes all the rows.
    const QString csv = m_dir.filePath(QStringLiteral("all.csv"));
    QVERIFY(view()->exportDisplayedLogTo(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Trimming removes the final line break, which would count as one more line. The extra one is
    // the caption line.
    QCOMPARE(int(file.readAll().trimmed().split('\n').size()), int(ids.size()) + 1);

    // The report center allows no record links: its view gives none.
    m_page->Initialize();
    QVERIFY(selectLog(QStringLiteral("Today's Log")));
    view()->generateLog();
    // Makes sure row 0 exists, so that the silence below comes from the links not being offered
    // and not from an empty log.
    QVERIFY(view()->displayedRowCount() > 0);
    view()->openRecordAt(0);
    QCOMPARE(opened.size(), 1);
}

// Dragging a column stores the new order in the custom log's row for a user who may define logs;
// the next generation shows it. The built-in logs keep their rows.
void tst_LogView::columnOrderIsKept()
{
    clsAdminLogDefinition custom;
    custom.setName(QStringLiteral("Order Log"));
    custom.setCardSourceID(m_f->group->getID());
    custom.getDateChoice().setDateOption(clsAdminLogChoiceDate::doToday);
    custom.getCardSourceChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoCurrentGroup);
    QVERIFY(modApp::getDBIRes()->addReportDefinition(&custom));
    m_page->showFrame(wReportCenter::frLogs);
    view()->ResetUI();
    QVERIFY(selectLog(QStringLiteral("Order Log")));
    view()->generateLog();
    auto* header = view()->grid()->horizontalHeader();
    const QString moved = view()->gridModel()->caption(0);
    // Moves the section at visual position 0 to position 3. Its logical number stays 0, so the
    // model still gives its caption under 0.
    header->moveSection(0, 3);
    QVERIFY(view()->saveColumnLayout());
    const auto stored = modApp::getDBIRes()->getReportDefinition(custom.getID());
    // Stored positions count from 1: visual position 3 is kept as 4.
    QCOMPARE(stored->getWDORecordView().getColumnAttributesList()->getColumnAttributePosition(moved), 4);

    // Another visit shows the stored order.
    QVERIFY(selectLog(QStringLiteral("Today's Log")));
    // Going to another log and back makes the view take the layout from the stored definition
    // instead of keeping the header as the user left it.
    QVERIFY(selectLog(QStringLiteral("Order Log")));
    view()->generateLog();
    QCOMPARE(header->visualIndex(0), 3);
    QCOMPARE(view()->gridModel()->caption(0), moved);

    // A built-in log is not written.
    QVERIFY(selectLog(QStringLiteral("Today's Log")));
    view()->generateLog();
    header->moveSection(1, 2);
    // The order did change, but a built-in log refuses to store it, even for a user who may define
    // logs.
    QVERIFY(!view()->saveColumnLayout());
}

// Without stored widths each column is as wide as its caption or its widest text, as the font
// measures the whole text, and no wider: wide letters and text that is measured whole included.
void tst_LogView::columnsFitTheirText()
{
    // Three kinds of text whose width is easily misjudged: many wide letters, characters that the
    // grid's own font may lack, and letters with accents.
    const QStringList comments {QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), QStringLiteral("東京都渋谷区神南一丁目東京都渋谷区神南一丁目"),
                                QStringLiteral("Zoë Ångström-Łukasiewicz")};
    for (const QString& comment : comments)
        QVERIFY(m_f->company.exec(QStringLiteral(
            "INSERT INTO \"logPerson\" (\"ActionID\", \"ResultID\", \"DateOfEvent\", \"UserID\", \"LocationID\", "
            "\"CardSourceID\", \"CardHolderID\", \"FlagID\", \"Comments\") VALUES (4, 1, '2026-05-04 10:00:00', "
            "(SELECT MIN(\"ID\") FROM \"accUser\"), ?, ?, 'S1', 0, ?)"),
                                  {m_f->location.getID(), m_f->group->getID(), comment}));
    m_page->showFrame(wReportCenter::frLogs);
    QVERIFY(selectLog(QStringLiteral("Today's Log")));
    view()->generateLog();
    const auto* model = view()->gridModel();
    const QTableView* grid = view()->grid();
    QString all;
    const QFontMetrics metrics(grid->font());
    // The room around a cell's text: the style's focus margin plus one pixel on either side, and
    // one pixel more. A focus margin of 2 gives 2 * 3 + 1 = 7.
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
    for (int c = 0; c < model->columnCount(); ++c) {
        int widest = 0;
        for (int r = 0; r < model->rowCount(); ++r) {
            // Hidden columns are measured too, because their text belongs in the collected string.
            // Only the width checks below leave them out.
            widest = qMax(widest, metrics.horizontalAdvance(model->text(r, c)));
            all += model->text(r, c);
        }
        if (grid->isColumnHidden(c))
            continue;
        const int width = grid->columnWidth(c);
        const int caption = grid->horizontalHeader()->sectionSizeHint(c);
        // Neither the widest cell nor the caption may be cut off.
        QVERIFY2(width >= widest + margin && width >= caption, qPrintable(model->caption(c)));
        // And no wider than needed, with two pixels of tolerance for the text. With a widest text
        // of 100, a margin of 7 and a caption of 60, widths from 107 to 109 pass; with a caption
        // of 150 only 150 does.
        QVERIFY2(width <= qMax(widest + margin + 2, caption), qPrintable(model->caption(c)));
    }
    // Without this the widths could pass although the three texts never reached the grid.
    for (const QString& comment : comments)
        QVERIFY(all.contains(comment));
}

// New and Edit open the log-definition editor with the key fields of the workstation's selected
// group, which name the report fields.
void tst_LogView::editorGetsTheGroupsKeyFields()
{
    // Takes the place of the real dialog launchers. It notes the eight report fields it is handed,
    // or "none" for each if there are no key fields, and returns false like a cancelled dialog.
    struct Capture : CompanyLaunchers
    {
        QStringList reportFields;
        bool showLogDefinitionDialog(clsAdminLogDefinition&, int, const clsItemDescList*, bool, const clsPGKeyFields* keyFields,
                                     bool, bool&) override
        {
            for (int n = 1; n <= 8; ++n)
                reportFields << (keyFields ? keyFields->getReportField(n) : QStringLiteral("none"));
            return false;
        }
    };
    const auto capture = std::make_shared<Capture>();
    modDialogs::setLaunchers(capture);
    QVERIFY(modApp::getCardSources() && modApp::getCardSources()->loadCardSources());
    const auto selected = modApp::getCardSources()->getSelectedCardSource();
    QVERIFY(selected);
    QStringList expected;
    for (int n = 1; n <= 8; ++n)
        expected << selected->getKeyFields().getReportField(n);
    // If all fields were blank, two empty lists would match and prove nothing.
    QVERIFY(!expected.join(QString()).isEmpty());
    m_page->showFrame(wReportCenter::frLogs);
    const int before = view()->definitionList()->count();
    view()->definitionList()->createNewLogDefinition();
    // The launchers are global, so the fixture's own are put back before the comparisons, which
    // leave the function when they fail.
    modDialogs::setLaunchers(m_f->company.launchers);
    QCOMPARE(capture->reportFields, expected);
    // The dialog was cancelled, so no definition was added to the list.
    QCOMPARE(view()->definitionList()->count(), before);
}

void tst_LogView::headerShowsTheLogsCaptions_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<QString>("field1");
    QTest::addColumn<bool>("field2Shown");
    // One group: its report fields go by the record columns they map, an unmapped one is left out.
    QTest::newRow("current group") << int(clsAdminLogChoiceCardSource::csoCurrentGroup) << QStringLiteral("Last") << false;
    // Across all groups a report field has no single record column to be named after, so it keeps
    // its general heading, and the second field stays visible.
    QTest::newRow("all groups") << int(clsAdminLogChoiceCardSource::csoAllGroups) << QStringLiteral("Report Field 1") << true;
}

// The grid is headed as the printed, saved and e-mailed log is, while the stored layout stays
// keyed by the log's column names.
void tst_LogView::headerShowsTheLogsCaptions()
{
    QFETCH(int, groups);
    QFETCH(QString, field1);
    QFETCH(bool, field2Shown);
    QVERIFY(modApp::getCardSources() && modApp::getCardSources()->loadCardSources());
    clsAdminLogDefinition custom;
    custom.setName(QStringLiteral("Caption Log"));
    custom.setCardSourceID(m_f->group->getID());
    custom.getDateChoice().setDateOption(clsAdminLogChoiceDate::doToday);
    custom.getCardSourceChoice().setCardSourceOption(groups);
    QVERIFY(modApp::getDBIRes()->addReportDefinition(&custom));
    m_page->showFrame(wReportCenter::frLogs);
    view()->ResetUI();
    QVERIFY(selectLog(QStringLiteral("Caption Log")));
    view()->generateLog();
    QVERIFY(view()->displayedRowCount() >= 3);

    // The grid's own model is asked for the headings, as that is what the user sees. The column
    // names come from gridModel() and are used only to find the column.
    const auto* model = view()->grid()->model();
    const QStringList names = view()->gridModel()->columnNames();
    // An unknown name gives the word "missing", which shows up in the failure text, instead of a
    // request for column -1.
    const auto header = [&](const char* name) {
        const int c = int(names.indexOf(QLatin1String(name)));
        return c < 0 ? QStringLiteral("missing") : model->headerData(c, Qt::Horizontal).toString();
    };
    const auto hidden = [&](const char* name) { return view()->grid()->isColumnHidden(int(names.indexOf(QLatin1String(name)))); };
    QCOMPARE(header("DateOfEvent"), QStringLiteral("Date"));
    QCOMPARE(header("ReportField1"), field1);
    QCOMPARE(header("Cardholder ID"), QStringLiteral("Cardholder ID"));
    QVERIFY(!hidden("ReportField1"));
    QCOMPARE(!hidden("ReportField2"), field2Shown);
    QVERIFY(hidden("CardSourceID"));

    // The printed log carries the same headings.
    const QString pdf = m_dir.filePath(QStringLiteral("captions.pdf"));
    clsPrinterSettings printer;
    printer.setPrinterName(pdf);
    modApp::getWorkstationOptions()->getWorkstationProfile().getDeviceOptions().setReportPrinterSettings(&printer);
    view()->printDisplayedLog();
    const QString text = pdfPageText(pdf, 1);
    // The raw names must not reach the paper. "ReportField" is written without a space, so the
    // heading "Report Field 1" of the second data row does not trip this check.
    QVERIFY2(text.contains(field1) && !text.contains(QStringLiteral("DateOfEvent")) && !text.contains(QStringLiteral("ReportField")),
             qPrintable(text));

    // A resized column is stored under its name, not its heading, and comes back at that width.
    const int column = int(names.indexOf(QLatin1String("ReportField1")));
    // A logical column number is used throughout, so it stays valid after the log is generated
    // again.
    view()->grid()->horizontalHeader()->resizeSection(column, 222);
    QVERIFY(view()->saveColumnLayout());
    const auto stored = modApp::getDBIRes()->getReportDefinition(custom.getID());
    const auto attributes = stored->getWDORecordView().getColumnAttributes(QStringLiteral("ReportField1"));
    QVERIFY(attributes);
    // 222 pixels times 15, thus 3330, in the unit used for stored widths.
    QCOMPARE(attributes->getFlexGridColumnWidth(), 222 * 15);
    // A lookup by the heading finds nothing. Otherwise the width would be tied to a caption that
    // changes with the groups chosen.
    QVERIFY(!stored->getWDORecordView().getColumnAttributes(field1));
    view()->generateLog();
    QCOMPARE(view()->grid()->columnWidth(column), 222);
}

// The evacuation task names the report as its stored definition does.
void tst_LogView::evacuationIsNamedAfterItsDefinition()
{
    const auto evacuation = modApp::getDBIRes()->getEvacuationReportDefinition();
    // An ID above 0 means the definition has a row in the database, which the change of name below
    // needs.
    QVERIFY(evacuation && evacuation->getID() > 0);
    evacuation->setName(QStringLiteral("Muster Roll"));
    QVERIFY(modApp::getDBIRes()->modifyReportDefinition(evacuation.get()));
    // The caption belongs to the page around the view, so it is searched from the view's parent.
    auto* label = view()->parentWidget()->findChild<QLabel*>(QStringLiteral("lblInstructions"));
    QVERIFY(label);
    m_page->ResetUI(true, true);
    QCOMPARE(label->text(), QStringLiteral("Muster Roll"));
    // Leaving the task must bring the general prompt back; the report's name must not stay behind.
    m_page->ResetUI(false);
    QCOMPARE(label->text(), QStringLiteral("Select a log or report below."));
}

// The stamp sits against the bar's right edge, and goes where the buttons leave no room for it.
void tst_LogView::lastUpdatedShowsWhereItFits()
{
    m_page->showFrame(wReportCenter::frLogs);
    // The page is really shown here, since positions and sizes are settled only once the layout
    // has run.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QVERIFY(selectLog(QStringLiteral("Today's Log")));
    QVERIFY(!view()->isLastUpdatedShown());
    view()->generateLog();
    QVERIFY(view()->isLastUpdatedShown());
    const auto* label = view()->findChild<QLabel*>(QStringLiteral("lblLastUpdated"));
    const auto* bar = view()->findChild<QWidget*>(QStringLiteral("fraTopBar"));
    const auto* buttons = view()->findChild<QWidget*>(QStringLiteral("fraCommandButtons"));
    // QRect::right() is left + width - 1, so a label touching the edge of a bar 800 wide ends at
    // 799.
    QCOMPARE(label->geometry().right(), bar->width() - 1);
    QVERIFY(label->geometry().left() >= buttons->geometry().right() + 4);

    // The narrowest bar that holds the buttons, the gap of 4 and the stamp side by side.
    const int needed = buttons->sizeHint().width() + 4 + label->sizeHint().width();
    // Narrows the page until the bar is one pixel short. With a page of 1000, a bar of 980 and 700
    // needed, the page becomes 1000 - 280 - 1 = 719 and the bar 699.
    m_page->resize(m_page->width() - (bar->width() - needed) - 1, m_page->height());
    // The new size reaches the bar through the event loop, so the condition is polled before the
    // stamp is checked.
    QTRY_VERIFY(bar->width() < needed);
    QVERIFY(!view()->isLastUpdatedShown());
    m_page->resize(1000, 650);
    QTRY_VERIFY(view()->isLastUpdatedShown());
    QCOMPARE(label->geometry().right(), bar->width() - 1);
}

QTEST_MAIN(tst_LogView)
#include "tst_logview.moc"
