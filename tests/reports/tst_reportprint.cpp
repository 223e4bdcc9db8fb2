/*
 * Prints small recordsets through the column report into PDF files and checks the page count and
 * text read back. A case builds rows with reportRows, takes column attributes from
 * modReportPrinting, hands both and a target to clsReportPrint through initializePrint, and then
 * calls printReport; print options, where a case has them, are set before initializePrint. The
 * last test goes through printOnPrinter instead and also checks the log rows. The tests share one
 * temporary folder, so each writes under its own file names.
 */
#include "reports/ReportRows.h"
#include "tracking/CheckInFixture.h"

#include "common/MessageCapture.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "document/clsPrinterSettings.h"
#include "platform/Clock.h"
#include "print/clsPdfPrintTarget.h"
#include "reports/clsReportPrint.h"
#include "reports/modReportPrinting.h"

#include <QTemporaryDir>
#include <QtTest>

// The column report printed to PDF and read back with pdftotext: header, bands, the repeated
// first column, clipping, copies, and the "Print Report" row.
class tst_ReportPrint : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this static function before it creates the application object, so the user
    // folders are already redirected when the first test asks for one.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void bandsPagesAndCopies();
    void optionsChangeTheTable_data();
    void optionsChangeTheTable();
    void nothingToPrint();
    void printReportLogsItsResult();

private:
    QTemporaryDir m_dir;
    // Repeats the word with a blank behind it, cuts at length and trims a blank left at the cut.
    // Alpha1 and its blank take 7 characters, so a length of 38 holds five whole repeats and
    // "Alp".
    static QString padded(const QString& word, int length) { return (word + QStringLiteral(" ")).repeated(64).left(length).trimmed(); }
    // Five columns: Badge and four wide ones, so that two bands follow the repeated Badge column;
    // 60 rows need two pages a band; one text of the last column is far too long for its room.
    static AdoRecordsetPtr wideRows()
    {
        QStringList rows;
        for (int i = 1; i <= 60; ++i) {
            QString last = padded(QStringLiteral("Delta%1").arg(i), 38);
            // This text has 9 + 300 + 7 = 316 characters against at most 38 in the other rows. Its
            // last word, tailend, occurs nowhere else, so finding it on a page would show that the
            // text was not cut.
            if (i == 7)
                last = QStringLiteral("Overlong ") + QStringLiteral("word ").repeated(60) + QStringLiteral("tailend");
            rows << QStringLiteral("B%1|%2|%3|%4|%5").arg(i).arg(padded(QStringLiteral("Alpha%1").arg(i), 38),
                                                             padded(QStringLiteral("Bravo%1").arg(i), 38),
                                                             padded(QStringLiteral("Charlie%1").arg(i), 38), last);
        }
        return reportRows({"Badge", "Alpha", "Bravo", "Charlie", "Delta"}, rows);
    }
    static std::shared_ptr<clsWDOColumnAttributesList> columns(const AdoRecordsetPtr& rs)
    {
        auto list = modReportPrinting::columnAttributesOf(rs);
        // The caption differs from the field name, so finding "First Wide" on page 1 shows that
        // the report takes its headings from the attributes.
        list->getColumnAttributes(QStringLiteral("Alpha"))->setCaption(QStringLiteral("First Wide"));
        return list;
    }
};

void tst_ReportPrint::bandsPagesAndCopies()
{
    const QString pdf = m_dir.filePath(QStringLiteral("bands.pdf"));
    clsPdfPrintTarget target(pdf);
    target.setPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
    const AdoRecordsetPtr rs = wideRows();
    const auto list = columns(rs);
    PrinterOptions options;
    options.setCopies(2);
    options.setLineOption(PrinterOptions::loBoth);
    clsReportPrint report;
    report.setPrintOptions(options);
    report.initializePrint(rs, &target, list.get(), QStringLiteral("Visitors Today"), QStringLiteral("Company confidential"));
    QVERIFY(report.printReport());
    // Two bands of two pages each make 4 pages, and two copies make 8. The "of 4" checked below
    // counts one copy only.
    QCOMPARE(pdfPageCount(pdf), 8);

    const QString p1 = pdfPageText(pdf, 1);
    QVERIFY2(p1.contains(QStringLiteral("Printed:")), qPrintable(p1));
    QVERIFY(p1.contains(QStringLiteral("Visitors Today")));
    QVERIFY(p1.contains(QStringLiteral("Page 1 of 4")));
    QVERIFY(p1.contains(QStringLiteral("Company confidential")));
    QVERIFY(p1.contains(QStringLiteral("First Wide")));
    // The blank ends the word, so Bravo10 cannot match in place of Bravo1.
    QVERIFY(p1.contains(QStringLiteral("Bravo1 ")));
    QVERIFY(!p1.contains(QStringLiteral("Charlie1 ")));
    const QString p2 = pdfPageText(pdf, 2);
    QVERIFY(p2.contains(QStringLiteral("Page 2 of 4")));
    QVERIFY(p2.contains(QStringLiteral("B60")));   // the rest of the first band
    const QString p3 = pdfPageText(pdf, 3);
    QVERIFY(p3.contains(QStringLiteral("Page 3 of 4")));
    QVERIFY(p3.contains(QStringLiteral("Charlie1 ")));
    QVERIFY(p3.contains(QStringLiteral("B1 ")));   // the first column repeats in every band
    QVERIFY(!p3.contains(QStringLiteral("Alpha1 ")));
    QVERIFY(p3.contains(QStringLiteral("Overlong word")));
    QVERIFY(p3.contains(QStringLiteral("...")));   // cut where the room ends
    QVERIFY(!p3.contains(QStringLiteral("tailend")));
    QVERIFY(pdfPageText(pdf, 4).contains(QStringLiteral("Page 4 of 4")));
    // The second copy starts again at page 1 with the same total.
    const QString p5 = pdfPageText(pdf, 5);
    QVERIFY(p5.contains(QStringLiteral("Page 1 of 4")));
    QVERIFY(p5.contains(QStringLiteral("Bravo1 ")));
}

void tst_ReportPrint::optionsChangeTheTable_data()
{
    QTest::addColumn<bool>("captions");
    QTest::addColumn<bool>("repeatFirst");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("captions off") << false << true << QStringList{"ab|Ann"} << QStringList{"Ann"} << QStringList{"Name"};
    QTest::newRow("one column repeated prints once") << true << true << QStringList{"Zed"} << QStringList{"Zed"} << QStringList{};
    QTest::newRow("short texts are never clipped") << true << false << QStringList{"abcd|x"} << QStringList{"abcd"} << QStringList{"..."};
    QTest::newRow("null and empty print blank") << true << true << QStringList{"<null>|Bo", "|Cy"} << QStringList{"Bo", "Cy"}
                                                << QStringList{"<null>"};
}

void tst_ReportPrint::optionsChangeTheTable()
{
    QFETCH(bool, captions);
    QFETCH(bool, repeatFirst);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // The first row decides the columns: with a "|" there are two, Code and Name, and without one
    // only Code. Rows of one case must therefore have the same number of parts.
    const QStringList names = rows.first().contains(QLatin1Char('|')) ? QStringList{"Code", "Name"} : QStringList{"Code"};
    const AdoRecordsetPtr rs = reportRows(names, rows);
    const auto list = modReportPrinting::columnAttributesOf(rs);
    const QString pdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    clsPdfPrintTarget target(pdf);
    target.setPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
    PrinterOptions options;
    options.setPrintColumnCaptions(captions);
    options.setPrintFirstColumnOnEachPage(repeatFirst);
    clsReportPrint report;
    report.setPrintOptions(options);
    report.initializePrint(rs, &target, list.get(), QString(), QString());
    QVERIFY(report.printReport());
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = pdfPageText(pdf, 1);
    for (const QString& p : present)
        QVERIFY2(text.contains(p), qPrintable(p + " in " + text));
    for (const QString& a : absent)
        QVERIFY2(!text.contains(a), qPrintable(a + " in " + text));
    // The contains check above would also pass if the only column were printed twice, once as the
    // repeated column and once in its band. Counting Zed shows that it appears once.
    if (rows.size() == 1 && names.size() == 1)
        QCOMPARE(text.count(QStringLiteral("Zed")), 1);
}

void tst_ReportPrint::nothingToPrint()
{
    const QString pdf = m_dir.filePath(QStringLiteral("empty.pdf"));
    clsPdfPrintTarget target(pdf);
    const AdoRecordsetPtr rs = reportRows({"Code"}, {});
    const auto list = modReportPrinting::columnAttributesOf(rs);
    clsReportPrint report;
    report.initializePrint(rs, &target, list.get(), QString(), QString());
    // With no rows printReport returns false, and no PDF may be left behind.
    QVERIFY(!report.printReport());
    QVERIFY(!QFile::exists(pdf));
}

void tst_ReportPrint::printReportLogsItsResult()
{
    CheckInFixture f;
    QString reason;
    QVERIFY2(f.create({}, &reason), qPrintable(reason));
    MessageCapture messages;
    const AdoRecordsetPtr rs = reportRows({"Code", "Name"}, {"1|Ann", "2|Bo"});
    const auto list = modReportPrinting::columnAttributesOf(rs);
    modReportPrinting::PrintReportRequest request;
    request.recordset = rs;
    request.columnAttributes = list.get();
    request.locationId = 3;
    request.cardSourceId = 4;
    request.addActionToLog = true;
    clsPrinterSettings printer;
    printer.setPrinterName(m_dir.filePath(QStringLiteral("logged.pdf")));
    QVERIFY(modReportPrinting::printOnPrinter(request, printer, PrinterOptions()));
    QVERIFY(pdfPageText(printer.getPrinterName(), 1).contains(QStringLiteral("Ann")));
    // A printer that cannot take the report: the failed row, and the user is told.
    clsPrinterSettings broken;
    broken.setPrinterName(m_dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
    QVERIFY(!modReportPrinting::printOnPrinter(request, broken, PrinterOptions()));
    // The two rows differ only in their second field: 1 for the print that worked, 2 for the one
    // that failed. A failed print is logged too.
    QCOMPARE(f.logRows(), (QStringList{"11/1//0", "11/2//0"}));
    QCOMPARE(messages.count(QStringLiteral("could not be printed")), 1);
    // Without the log flag the print still succeeds, and the count stays at the 2 rows written
    // before.
    request.addActionToLog = false;
    QVERIFY(modReportPrinting::printOnPrinter(request, printer, PrinterOptions()));
    QCOMPARE(f.logRows().size(), 2);
}

// The class with Q_OBJECT lives in this source file, so its generated moc code is included after
// it.
QTEST_MAIN(tst_ReportPrint)
#include "tst_reportprint.moc"
