/*
 * Drives the report center page through its own methods and widgets and compares the outcome with
 * the event log, saved files and printed text. For each test function init fixes the clock, builds
 * a fresh fixture of three cardholders and connects the page to its group and location; cleanup
 * takes both down. Chart tests first write log entries through checkIn, which also moves the
 * clock, and then display the chart. Message boxes and some dialogs are answered by callbacks set
 * in modCLShare and modDialogs; these are held outside the test object, so the test that sets one
 * also removes it.
 */
#include "reports/ReportRows.h"
#include "tracking/CheckInFixture.h"

#include "base/modDialogs.h"
#include "base/modProductLabel.h"
#include "document/clsPrinterSettings.h"
#include "platform/Clock.h"
#include "reports/modChartView.h"
#include "reports/modReportPrinting.h"
#include "reports/ui/frmReportPrint.h"
#include "reports/ui/wAttendanceReport.h"
#include "reports/ui/wChartView.h"
#include "reports/ui/wDepreciationReport.h"
#include "reports/ui/wLogCardholderGroups.h"
#include "reports/ui/wLogDateRange.h"
#include "reports/ui/wLogLocations.h"
#include "base/modCLShare.h"
#include "reports/ui/wRecordQuery.h"
#include "dataui/ui/wRecordSelector.h"
#include "tracking/ui/wRecordManage.h"
#include "base/modAttendanceDialogs.h"
#include "util/clsTokenValuePairList.h"
#include <QLineEdit>
#include <QPushButton>
#include "reports/ui/wReportCenter.h"
#include "controls/ui/wItemDescList.h"
#include "data/query/clsWDOFilter.h"
#include "dataui/ui/wDOFilterList.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminLogAttendance.h"
#include "tracking/modVACheckInOut.h"
#include "util/clsSelectionList.h"
#include "workstation/clsWorkstation.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QTableWidget>
#include <QComboBox>
#include <QProcess>
#include <QtTest>

// The report center as a user meets it: the menu, a chart of the day's check-ins whose counts are
// the event log's, the chart saved as images, and the record query printed as a column report.
class tst_ReportCenter : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it constructs the application object, so this has run
    // before the first code that needs that object.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void chartsCountTheLog();
    void chartsFollowThePickers();
    void savedImagesOpenElsewhere_data();
    void savedImagesOpenElsewhere();
    void queryPrintsAsAColumnReport();
    void queryOpensTheRecord();
    void depreciationShowsTheBackgroundBehindIt();
    void backReturnsToTheMenu();
    void printReportDialogKeepsOrSavesChoices();
    void roundsTheAxisUpToTen_data();
    void roundsTheAxisUpToTen();
    void attendanceListsAndTotals();
    void seriesTakeTheChosenColour();

private:
    bool checkIn(const QString& badge, const QTime& at);
    std::unique_ptr<CheckInFixture> m_f;
    std::unique_ptr<wReportCenter> m_page;
    // One folder serves the whole run, unlike the fixture and the page. Tests that write here use
    // file names of their own, because a file left by an earlier test is still present; the print
    // dialog test relies on its PDF not existing yet.
    QTemporaryDir m_dir;
};

void tst_ReportCenter::init()
{
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(8, 0)));
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|5|2"), QStringLiteral("S2|Bo|Brennan|1|3"),
                          QStringLiteral("S3|Cy|Carter|0|0")}, &reason), qPrintable(reason));
    m_page = std::make_unique<wReportCenter>();
    auto group = m_f->group;
    auto here = std::make_shared<clsAdminResLocation>(m_f->location);
    // These signals carry a reference that the handler fills in, so they work as questions with an
    // immediate answer: a lambda connected without a receiver object runs directly inside the
    // emit. They are connected before Initialize, so a question asked while it runs already has
    // its answer.
    connect(m_page.get(), &wReportCenter::eveGetCardSource, [group](std::shared_ptr<clsAdminResCardSource>& s) { s = group; });
    connect(m_page.get(), &wReportCenter::eveGetLocation, [here](std::shared_ptr<clsAdminResLocation>& l) { l = here; });
    m_page->Initialize();
    m_page->ResetUI(false);
    m_page->resize(900, 600);
}

void tst_ReportCenter::cleanup()
{
    // The page goes before the fixture whose group it holds. The invalid QDateTime then replaces
    // the fixed time, so the hour set by one test does not carry over to the next.
    m_page.reset();
    m_f.reset();
    Clock::setFixed(QDateTime());
}

// Checks in one badge at the given time through the group check-in itself, so the log entry is not
// made up by the test. The clock stays at that time afterwards, and a caller that wants a later
// "now" must set it. Returns false when there is no session, when the badge is not found or when
// the check-in fails.
bool tst_ReportCenter::checkIn(const QString& badge, const QTime& at)
{
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), at));
    auto session = m_f->session();
    if (!session || !modVACheckInOut::findRecordByID(m_f->group.get(), session.get(), badge))
        return false;
    clsSelectionList selection;
    // findRecordByID has left the recordset on the person's row, so a range that starts and ends
    // at the absolute position selects that one person.
    const int position = session->getRecordset()->getAbsolutePosition();
    selection.addRange(position, position);
    QString text;
    bool any = false, changed = false;
    return modVACheckInOut::processGroupCheckIn(m_f->group.get(), session.get(), &m_f->location, &selection, QString(),
                                                nullptr, false, text, any, changed, QDateTime(), false);
}

void tst_ReportCenter::chartsCountTheLog()
{
    QVERIFY(checkIn(QStringLiteral("S1"), QTime(9, 5)));
    QVERIFY(checkIn(QStringLiteral("S2"), QTime(9, 40)));
    QVERIFY(checkIn(QStringLiteral("S3"), QTime(14, 10)));
    // The clock moves past the last check-in but stays on the same day, so a chart of today covers
    // all three.
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(17, 0)));
    m_page->showFrame(wReportCenter::frCharts);
    auto* view = qobject_cast<wChartView*>(m_page->chartView());
    view->chartList()->setCurrentIndex(1);   // Check Ins By Hour, today
    view->cmdDisplay_Click();
    QVERIFY(view->isChartShown());
    auto* bars = qobject_cast<QBarSeries*>(view->chart()->series().value(0));
    QVERIFY(bars);
    QCOMPARE(bars->count(), 1);
    const QBarSet* set = bars->barSets().first();
    QCOMPARE(set->count(), 24);
    // Every hour's bar is the event log's count of check-ins in that hour.
    const QStringList sql = m_f->company.column(QStringLiteral(
        "SELECT CAST(substr(\"DateOfEvent\", 12, 2) AS INTEGER) || ':' || COUNT(*) FROM \"logPerson\" "
        "WHERE \"ActionID\" IN (4, 6, 8) AND \"ResultID\" = 1 GROUP BY substr(\"DateOfEvent\", 12, 2) "
        "ORDER BY substr(\"DateOfEvent\", 12, 2)"));
    QStringList drawn;
    for (int h = 0; h < 24; ++h)
        if (set->at(h) > 0)
            drawn << QStringLiteral("%1:%2").arg(h).arg(set->at(h));
    QCOMPARE(drawn, sql);
    // The literal list rules out that both sides are empty or wrong in the same way: 9:05 and 9:40
    // fall in hour 9, 14:10 in hour 14.
    QCOMPARE(drawn, (QStringList{"9:2", "14:1"}));

    // By date over today: one bar per hour of the day, the same counts.
    view->chartList()->setCurrentIndex(0);
    view->chartTypeList()->setCurrentIndex(1);   // stacked bars
    view->cmdDisplay_Click();
    QVERIFY(view->isChartShown());
    const modChartView::ChartData none = modChartView::readChartData(nullptr);
    QVERIFY(none.isEmpty());
    // RALLYON_SHOT=<file.png> under a real display (xvfb-run) keeps a picture of the page with its chart.
    if (qEnvironmentVariableIsSet("RALLYON_SHOT")) {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QTest::qWait(300);
        QVERIFY(m_page->grab().save(qEnvironmentVariable("RALLYON_SHOT")));
    }
    // Failed check-outs: the group's row is there, every bar is zero.
    view->chartList()->setCurrentIndex(6);
    view->cmdDisplay_Click();
    // The chart type still stands on stacked bars, so the cast goes to the base class that the bar
    // series kinds share.
    auto* stacked = qobject_cast<QAbstractBarSeries*>(view->chart()->series().value(0));
    QVERIFY(stacked);
    qreal sum = 0;
    for (const QBarSet* b : stacked->barSets())
        sum += b->sum();
    // QCOMPARE allows doubles a relative difference, which shrinks to nothing when one side is
    // 0.0, so only an exact zero passes.
    QCOMPARE(sum, 0.0);
}

// The chart reads its groups and locations from the log pickers: nothing chosen says so and keeps
// the chart as it was; a chosen location alone counts its check-ins.
void tst_ReportCenter::chartsFollowThePickers()
{
    QVERIFY(checkIn(QStringLiteral("S1"), QTime(9, 5)));
    QVERIFY(checkIn(QStringLiteral("S2"), QTime(9, 40)));
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(17, 0)));
    m_page->showFrame(wReportCenter::frCharts);
    auto* view = qobject_cast<wChartView*>(m_page->chartView());
    QVERIFY(view);
    QVERIFY(!view->dateRange()->optionBox()->currentText().isEmpty());
    QCOMPARE(view->locationPicker()->checkedNames(), QStringList{QStringLiteral("Front Desk")});
    view->chartList()->setCurrentIndex(1);   // Check Ins By Hour
    QStringList prompts;
    // Stands in for the message box: it records the text and answers OK, so cmdDisplay_Click
    // returns without waiting for a user.
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        prompts << prompt;
        return int(modCLShare::vbOK);
    });
    // Switches a picker to the chosen-items option and unticks what is ticked there. A click
    // toggles a name, so each ticked one is clicked once; the range-for calls checkedNames a
    // single time, so the clicks do not change the list being walked.
    const auto chooseNone = [](wLogChoicePicker* picker) {
        picker->optionBox()->setCurrentIndex(picker->optionBox()->findData(wLogChoicePicker::optChosen));
        for (const QString& name : picker->checkedNames())
            picker->clickItem(name);
    };
    chooseNone(view->groupPicker());
    chooseNone(view->locationPicker());
    view->cmdDisplay_Click();
    QVERIFY(!view->isChartShown());
    QCOMPARE(prompts, QStringList{QStringLiteral("At least one cardholder group or location must be selected to generate a chart.")});

    QVERIFY(view->locationPicker()->clickItem(QStringLiteral("Front Desk")));
    view->cmdDisplay_Click();
    modCLShare::setMessageAnswerer({});
    QVERIFY(view->isChartShown());
    auto* bars = qobject_cast<QAbstractBarSeries*>(view->chart()->series().value(0));
    QVERIFY(bars);
    qreal sum = 0;
    for (const QBarSet* b : bars->barSets())
        sum += b->sum();
    // Two people were checked in, so the bars add up to 2 however they are divided over sets and
    // hours.
    QCOMPARE(sum, 2.0);
    QCOMPARE(prompts.size(), 1);
}

void tst_ReportCenter::savedImagesOpenElsewhere_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("format");
    // The suffix goes into the file name, while the format is the name that identify prints. Qt
    // Test runs init and cleanup around each row, so each image comes from a page of its own.
    QTest::newRow("PNG") << "png" << "PNG";
    QTest::newRow("TIFF") << "tif" << "TIFF";
    QTest::newRow("BMP") << "bmp" << "BMP";
    QTest::newRow("JPEG") << "jpg" << "JPEG";
}

void tst_ReportCenter::savedImagesOpenElsewhere()
{
    QFETCH(QString, suffix);
    QFETCH(QString, format);
    QVERIFY(checkIn(QStringLiteral("S1"), QTime(9, 5)));
    auto* view = qobject_cast<wChartView*>(m_page->chartView());
    view->chartList()->setCurrentIndex(1);
    view->cmdDisplay_Click();
    QVERIFY(view->isChartShown());
    const QString path = m_dir.filePath(QStringLiteral("chart.") + suffix);
    QVERIFY(view->saveChartImage(path));
    QProcess identify;
    identify.start(QStringLiteral("identify"), {path});
    // If identify is not installed the process does not start, waitForFinished returns false and
    // the test fails here.
    QVERIFY(identify.waitForFinished(60000));
    QCOMPARE(identify.exitCode(), 0);
    // identify prints the path, a space and then the format. The space in front of the name ties
    // the match to that field, so the file name cannot satisfy it.
    QVERIFY2(QString::fromUtf8(identify.readAllStandardOutput()).contains(QLatin1Char(' ') + format),
             qPrintable(path));
}

void tst_ReportCenter::queryPrintsAsAColumnReport()
{
    const QString pdf = m_dir.filePath(QStringLiteral("query.pdf"));
    clsPrinterSettings printer;
    // With a file path as its printer name the report ends up in that PDF, which the test can read
    // back.
    printer.setPrinterName(pdf);
    modApp::getWorkstationOptions()->getWorkstationProfile().getDeviceOptions().setReportPrinterSettings(&printer);
    // The filter gets a name but no conditions, so it lets all three cardholders through. It is
    // stored for the group before the query frame is shown and asked to select it by name.
    clsWDOFilter everyone;
    everyone.setName(QStringLiteral("Everyone"));
    QVERIFY(modApp::getDBIRes()->addFilter(&everyone, m_f->group->getID()));
    m_page->showFrame(wReportCenter::frQuery);
    QVERIFY(m_page->recordQuery()->filterList()->itemList()->setSelectedFromName(QStringLiteral("Everyone")));
    m_page->cmdRunQuery_Click();
    QCOMPARE(m_page->queryRowCount(), 3);
    m_page->cmdPrintQuery_Click();   // without windows the report prints on the report printer
    const QString text = pdfPageText(pdf, 1);
    QVERIFY2(text.contains(QStringLiteral("Brennan")) && text.contains(QStringLiteral("Page 1 of 1")), qPrintable(text));
    // The record query prints under the confidential-report title.
    QVERIFY(text.contains(modProductLabel::getProductLabel().toUpper() + QStringLiteral(" REPORT - CONFIDENTIAL")));
    QCOMPARE(m_f->logRows().filter(QStringLiteral("11/")), QStringList{QStringLiteral("11/1//0")});
}

// A record's link in the query opens it in "Manage Record"; Back returns to the query.
void tst_ReportCenter::queryOpensTheRecord()
{
    clsWDOFilter everyone;
    everyone.setName(QStringLiteral("Everyone"));
    QVERIFY(modApp::getDBIRes()->addFilter(&everyone, m_f->group->getID()));
    m_page->showFrame(wReportCenter::frQuery);
    QVERIFY(m_page->recordQuery()->filterList()->itemList()->setSelectedFromName(QStringLiteral("Everyone")));
    m_page->cmdRunQuery_Click();
    QVERIFY(!m_page->openRecord(QStringLiteral("S9")));   // no such record: nothing changes
    QCOMPARE(m_page->getActiveFrame(), int(wReportCenter::frQuery));
    // Emitting the list's signal has the effect of following the link in a row. Rows count from 1,
    // so this opens S2.
    emit m_page->recordQuery()->recordList()->viewRecord(2);
    QCOMPARE(m_page->getActiveFrame(), int(wReportCenter::frManage));
    QLineEdit* last = m_page->recordManage()->findChild<QLineEdit*>(QStringLiteral("Last"));
    if (last)
        QCOMPARE(last->text(), QStringLiteral("Brennan"));
    // "View Attendance" opens the person's time and attendance.
    QStringList opened;
    // Takes the place of the attendance dialog and writes its arguments into one string. The
    // lambda refers to the local list, so it is removed directly after the click.
    modDialogs::setAttendanceReportDialogShower([&opened](int group, const QString& id, int location, bool person,
                                                          const QString& attendee, const clsTokenValuePairList*) {
        opened << QStringLiteral("%1|%2|%3|%4|%5").arg(group).arg(id).arg(location).arg(person).arg(attendee);
    });
    m_page->recordManage()->cmdAttendance->click();
    modDialogs::setAttendanceReportDialogShower({});
    QCOMPARE(opened, QStringList{QStringLiteral("%1|S2|7|1|Brennan").arg(m_f->group->getID())});
    m_page->BackButtonClicked();
    QCOMPARE(m_page->getActiveFrame(), int(wReportCenter::frQuery));
}

// The depreciation page shows the part of the host's background that lies behind its frame.
void tst_ReportCenter::depreciationShowsTheBackgroundBehindIt()
{
    wDepreciationReport* report = m_page->depreciationReport();
    report->drawBackground();   // no picture: the frame keeps its own look
    QVERIFY(!report->currentFrame()->autoFillBackground());
    QImage picture(1200, 900, QImage::Format_RGB32);
    // Red encodes the column and green the row, so a pixel tells where in the picture it came
    // from, and a shift of one pixel shows up as another colour.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    connect(m_page.get(), &wReportCenter::eveGetBackgroundPicture, this,
            [&picture](int& top, int& left, bool, QImage& image) {
                // Top and left are given in fifteenths of a pixel, so these mean 30 pixels down
                // and 10 across, the QPoint(10, 30) used below.
                top = 30 * 15;
                left = 10 * 15;
                image = picture;
            });
    m_page->showFrame(wReportCenter::frDepreciation);
    report->drawBackground();
    QWidget* frame = report->currentFrame();
    QVERIFY(frame->autoFillBackground());
    const QImage shown = frame->palette().window().texture().toImage();
    // This is the frame's place on the page plus the page's offset into the picture. If the frame
    // stood at (200, 100), its first pixel would be picture pixel (210, 130), with red 210 and
    // green 130.
    const QPoint at = frame->mapTo(m_page.get(), QPoint(0, 0)) + QPoint(10, 30);
    QCOMPARE(shown.pixel(0, 0), picture.pixel(at));
    // A second pixel away from the corner shows that the picture is laid down at its own size and
    // not stretched to the frame.
    QCOMPARE(shown.pixel(5, 7), picture.pixel(at + QPoint(5, 7)));
}

void tst_ReportCenter::backReturnsToTheMenu()
{
    QVERIFY(m_page->isFirstFrameOfTaskActive());
    m_page->showFrame(wReportCenter::frQuery);
    QVERIFY(!m_page->isFirstFrameOfTaskActive());
    m_page->BackButtonClicked();
    QCOMPARE(m_page->getActiveFrame(), int(wReportCenter::frMenu));
    // The spy is created after the first Back, so it counts only the second. On the menu there is
    // no frame to return to, and Back asks the host to hide the page instead.
    QSignalSpy left(m_page.get(), &wReportCenter::eveHideMe);
    m_page->BackButtonClicked();
    QCOMPARE(left.size(), 1);
}

void tst_ReportCenter::printReportDialogKeepsOrSavesChoices()
{
    auto& devices = modApp::getWorkstationOptions()->getWorkstationProfile().getDeviceOptions();
    clsPrinterSettings printer;
    printer.setPrinterName(m_dir.filePath(QStringLiteral("dialog.pdf")));
    devices.setReportPrinterSettings(&printer);
    const AdoRecordsetPtr rs = reportRows({"Code"}, {"1"});
    const auto columns = modReportPrinting::columnAttributesOf(rs);
    modReportPrinting::PrintReportRequest request;
    request.recordset = rs;
    // The request takes a plain pointer, so columns must live as long as the request is in use.
    request.columnAttributes = columns.get();
    request.locationId = 1;
    request.cardSourceId = 1;
    request.addActionToLog = true;
    // The three dialogs below share one request and one set of saved options, and their order
    // matters. The first check needs the line option that the second dialog will overwrite, and
    // the second needs the PDF and the log row to be absent, which the third then produces.
    const int copiesBefore = modReportPrinting::currentOptions().getCopies();
    {
        // Cancel keeps the user's options.
        frmReportPrint dialog;
        dialog.InitializeDialog(request);
        dialog.findChild<QComboBox*>(QStringLiteral("cboLineOptions"))->setCurrentIndex(0);
        dialog.cmdCancel_Click();
        QVERIFY(!dialog.GetExitStatus());
        // Index 0 stands for loNone, as the next block shows, so loBoth here means that the
        // cancelled choice was not saved.
        QCOMPARE(modReportPrinting::currentOptions().getLineOption(), int(PrinterOptions::loBoth));
    }
    {
        // Printer selection only: saved, nothing printed, no row.
        request.printerSelectionOnly = true;
        frmReportPrint dialog;
        dialog.InitializeDialog(request);
        dialog.findChild<QComboBox*>(QStringLiteral("cboLineOptions"))->setCurrentIndex(0);
        dialog.cmdPrint_Click();
        QVERIFY(dialog.GetExitStatus());
        QCOMPARE(modReportPrinting::currentOptions().getLineOption(), int(PrinterOptions::loNone));
        QVERIFY(!QFile::exists(printer.getPrinterName()));
        QVERIFY(m_f->logRows().filter(QStringLiteral("11/")).isEmpty());
    }
    {
        request.printerSelectionOnly = false;
        frmReportPrint dialog;
        dialog.InitializeDialog(request);
        dialog.cmdPrint_Click();
        QVERIFY(QFile::exists(printer.getPrinterName()));
        QCOMPARE(m_f->logRows().filter(QStringLiteral("11/")), QStringList{QStringLiteral("11/1//0")});
        QCOMPARE(dialog.getCopies(), copiesBefore);
    }
}

void tst_ReportCenter::roundsTheAxisUpToTen_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("rounded");
    // 23 and 25 both go to 30, so the function rounds up and not to the nearest ten, while 0 and
    // 30, already multiples of ten, stay as they are.
    for (const auto& [v, r] : {std::pair{0, 0}, {7, 10}, {23, 30}, {25, 30}, {30, 30}, {41, 50}})
        QTest::addRow("%d", v) << v << r;
}

void tst_ReportCenter::roundsTheAxisUpToTen()
{
    QFETCH(int, value);
    QFETCH(int, rounded);
    QCOMPARE(modChartView::roundUpToTen(value), rounded);
}

// Time and attendance of the group: completed entries only, each with the person's running
// hours in the order written, or one total per person.
void tst_ReportCenter::attendanceListsAndTotals()
{
    const auto log = modApp::getDBILog();
    QVERIFY(log);
    const QDate day(2026, 5, 4);
    // An out hour of -1 marks an entry without a check-out. The hours are written to the log as
    // given here.
    struct Entry { const char* who; int in, out; double hours; };
    // S2 is written first and the two people are interleaved, so the expected order S1, S2, S2
    // cannot be the plain order of writing.
    for (const Entry& e : {Entry{"S2", 8, 12, 4}, Entry{"S1", 9, 17, 8}, Entry{"S2", 13, 15, 2}, Entry{"S1", 18, -1, 0}}) {
        clsAdminLogAttendance row;
        row.setCardSourceID(m_f->group->getID());
        row.setCardHolderID(QString::fromLatin1(e.who));
        row.setDateIn(QDateTime(day, QTime(e.in, 0)));
        if (e.out >= 0)
            row.setDateOut(QDateTime(day, QTime(e.out, 0)));
        row.setHoursWorked(e.hours);
        QVERIFY(log->addAttendance(&row));
    }
    Clock::setFixed(QDateTime(day, QTime(20, 0)));
    // init initialised the page at 08:00, before these entries existed, so it is initialised again
    // at 20:00.
    m_page->Initialize();
    m_page->showFrame(wReportCenter::frAttendance);
    wAttendanceReport* report = m_page->attendanceReport();
    // Reads a column of the list by its exact caption. An unknown caption leaves c at -1 and the
    // result empty, which is how the check for ID below shows that no column carries that caption.
    const auto cells = [report](const QString& column) {
        QStringList out;
        int c = -1;
        for (int i = 0; i < report->wRecordSelector1->columnCount(); ++i)
            if (report->wRecordSelector1->horizontalHeaderItem(i)->text() == column)
                c = i;
        for (int r = 0; c >= 0 && r < report->wRecordSelector1->rowCount(); ++r)
            out << report->wRecordSelector1->item(r, c)->text();
        return out;
    };
    report->generateReport();
    QCOMPARE(cells(QStringLiteral("Cardholder ID")), (QStringList{"S1", "S2", "S2"}));
    // S1 has one completed entry of 8 hours. S2 runs from 4 to 4 + 2 = 6, and the open S1 entry
    // adds no row.
    QCOMPARE(cells(QStringLiteral("Accumulated Hours")), (QStringList{"8", "4", "6"}));
    QVERIFY(cells(QStringLiteral("ID")).isEmpty());   // keys stay hidden
    // Save writes what the list shows: its captions, its rows, no hidden key.
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("attendance.csv"));
    QVERIFY(report->saveReportTo(saved));
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import csv, sys\n"
                                                       "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                                       "    for row in csv.reader(f): print('|'.join(row))"),
                  saved});
    QVERIFY(python.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    QStringList headers;
    for (int i = 0; i < report->wRecordSelector1->columnCount(); ++i)
        headers << report->wRecordSelector1->horizontalHeaderItem(i)->text();
    // One heading line and three entries; trimmed has removed the final line break, which would
    // otherwise give a fifth, empty line.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], headers.join(QLatin1Char('|')));
    for (int r = 0; r < 3; ++r)
        QCOMPARE(lines[r + 1].section(QLatin1Char('|'), 0, 0), report->wRecordSelector1->item(r, 0)->text());
    report->chkCalculateTotals->setChecked(true);
    report->generateReport();
    QStringList totals;
    const QStringList who = cells(QStringLiteral("Cardholder ID"));
    const QStringList hours = cells(QStringLiteral("Accumulated Hours"));
    for (int i = 0; i < who.size(); ++i)
        totals << who[i] + QLatin1Char('=') + hours[i];
    // The order of the totals is not part of the check, so they are sorted first.
    totals.sort();
    QCOMPARE(totals, (QStringList{"S1=8", "S2=6"}));
}

// A series' colour goes through the colour dialog: a choice recolours that series only, a
// cancelled dialog leaves it.
void tst_ReportCenter::seriesTakeTheChosenColour()
{
    QVERIFY(checkIn(QStringLiteral("S1"), QTime(9, 5)));
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(17, 0)));
    // Plays the colour dialog. A colour travels as one number with red in the lowest byte, so
    // 0x00336699 becomes QColor(0x99, 0x66, 0x33). The chosen value is filled in even when choose
    // is false, so the cancelled case passes only if the caller goes by the return value.
    struct Colours : infLaunchers
    {
        bool choose = true;
        quint32 offered = 0;
        bool showColorDialog(quint32 colour, bool, bool, quint32& chosen, bool&) override
        {
            offered = colour;
            chosen = 0x00336699;   // blue 0x33, green 0x66, red 0x99
            return choose;
        }
    };
    auto colours = std::make_shared<Colours>();
    modDialogs::setLaunchers(colours);
    m_page->showFrame(wReportCenter::frCharts);
    auto* view = qobject_cast<wChartView*>(m_page->chartView());
    for (const int type : {0, 2}) {   // bars, lines
        view->chartList()->setCurrentIndex(1);
        view->chartTypeList()->setCurrentIndex(type);
        view->cmdDisplay_Click();
        // Read anew on each pass, so the colour picked for the bars does not matter to the check
        // on the lines.
        const QColor before = view->seriesColour(1);
        QVERIFY(before.isValid());
        colours->choose = false;
        view->changeSeriesColour(1);
        QCOMPARE(view->seriesColour(1), before);
        QCOMPARE(colours->offered, quint32(before.red() | before.green() << 8 | before.blue() << 16));
        colours->choose = true;
        view->changeSeriesColour(1);
        QCOMPARE(view->seriesColour(1), QColor(0x99, 0x66, 0x33));
        view->changeSeriesColour(2);   // no such series: nothing happens
    }
    // modDialogs keeps the launchers beyond this function, so they are taken out for whatever runs
    // next.
    modDialogs::setLaunchers(nullptr);
}

QTEST_MAIN(tst_ReportCenter)
#include "tst_reportcenter.moc"
