/*
 * Builds small documents and checks the numbers that a print controller, a draw context and the
 * option objects work out from them, without printing anything. The rows of job_data carry the
 * sheet, copies, start cell and record selection; job() turns each into a document and asks the
 * controller about its pages and cells. The later tests set label, cell and record positions by
 * hand, or send option objects through their text form and read them back. One set of ten records
 * is opened first and shared, so a test that gives it quantities takes them away again.
 */
#include "common/LabelSheet.h"
#include "common/TestEnvironment.h"
#include "render/clsDrawContext.h"
#include "objects/clsPrintability.h"
#include "print/clsPrintController.h"
#include "document/clsPrintOptions.h"
#include "document/clsPrinterSettings.h"
#include "util/clsItemDescList.h"

#include <QtTest>

// The counting of a print job (labels, sheets, cells, label and record numbers), the sequence
// positions of serial fields, and the print options and printer settings that feed them.
class tst_PrintArithmetic : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the temporary folders
    // are set up before application start-up.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void job_data();
    void job();
    void sequencePositions();
    void startCellAdvances();
    void printOptionsText();
    void printerSettingsKeepUnknownItems();
    void printabilityPanelText_data();
    void printabilityPanelText();

private:
    // Shared by the tests: quantities, the linked selection and the current row stay as the last
    // test left them.
    BadgeRecords m_records;
};

void tst_PrintArithmetic::initTestCase()
{
    QString reason;
    // A failure here makes Qt Test skip the test functions, and the reason text then tells why the
    // records did not open.
    QVERIFY2(m_records.open(LabelSheet::people(10), &reason), qPrintable(reason));
}

void tst_PrintArithmetic::job_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("selection");  // empty: a design without database fields
    QTest::addColumn<QString>("quantities"); // empty: no quantity column
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("lastFull");
    // "page:cell=label/record" for cells asked, "page:first-last" for the cells of a page.
    QTest::addColumn<QStringList>("checks");

    QTest::newRow("fixed design, 3 copies") << 2 << 5 << 3 << 1 << "" << "" << 3 << 1 << false
                                            << QStringList{"1:1-3", "1:2=2/1", "1:3=3/1"};
    QTest::newRow("start 0 taken as 1") << 2 << 5 << 1 << 0 << "" << "" << 1 << 1 << false << QStringList{"1:1-1"};
    // The start is held to the last cell: label 1 takes cell 10 of sheet 1, and label 2 opens
    // sheet 2, so two labels need two sheets.
    QTest::newRow("start 15 on 10 cells taken as 10")
        << 2 << 5 << 2 << 15 << "" << "" << 2 << 2 << false << QStringList{"1:10-10", "2:1-1", "2:1=2/1"};
    QTest::newRow("copies 0 taken as 1") << 2 << 5 << 0 << 1 << "" << "" << 1 << 1 << false << QStringList{"1:1-1"};
    // Starting at cell 4 leaves 10 - 3 = 7 cells for labels 1 to 7; labels 8 to 10 go to cells 1
    // to 3 of the second sheet.
    QTest::newRow("start 4, ten records")
        << 2 << 5 << 1 << 4 << "1-10" << "" << 10 << 2 << false << QStringList{"1:4-10", "2:1-3", "1:4=1/1", "2:3=10/10"};
    // Copies of a record stand together: label 4 is (4 - 1) / 3 = 1 full record further on, so it
    // shows 6, the second of the selection. The record number is the position in the recordset,
    // not in the selection.
    QTest::newRow("3 copies of records 5, 6, 9")
        << 2 << 5 << 3 << 1 << "5,6,9" << "" << 9 << 1 << false
        << QStringList{"1:1-9", "1:4=4/6", "1:3=3/5", "1:7=7/9", "1:9=9/9"};
    // Quantities replace the copy count one selected record at a time: 2 + 0 + 3 = 5 labels, and
    // label 3 goes straight from record 5 to record 9.
    QTest::newRow("quantities 2, 0, 3 skip the record of 0")
        << 2 << 5 << 1 << 1 << "5,6,9" << "2,0,3" << 5 << 1 << false
        << QStringList{"1:1-5", "1:2=2/5", "1:3=3/9", "1:5=5/9"};
    // No labels still count as one sheet. Its range 3-2 ends before it starts, so a loop from
    // first to last would run zero times.
    QTest::newRow("empty selection") << 2 << 5 << 1 << 3 << "" << "" << 0 << 1 << false << QStringList{"1:3-2"};
    // With one cell per sheet the page number is the label number: page 4 holds label 4, the
    // second copy of record 2. Page 7 lies past the six sheets and gets the empty range 1-0.
    QTest::newRow("one label per sheet") << 1 << 1 << 2 << 1 << "1-3" << "" << 6 << 6 << true
                                         << QStringList{"4:1-1", "4:1=4/2", "6:1=6/3", "7:1-0"};
    QTest::newRow("20 labels fill the last sheet") << 2 << 5 << 2 << 1 << "1-10" << "" << 20 << 2 << true
                                                   << QStringList{"2:1-10", "2:10=20/10"};
    // Pages outside the job give empty ranges too. For page 2 the last cell is 3 labels - 10 cells
    // = -7, which the check text writes as "1--7".
    QTest::newRow("page 0 and beyond the last") << 2 << 5 << 1 << 1 << "1-3" << "" << 3 << 1 << false
                                                << QStringList{"0:1-0", "2:1--7"};
}

void tst_PrintArithmetic::job()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, copies);
    QFETCH(int, start);
    QFETCH(QString, selection);
    QFETCH(QString, quantities);
    QFETCH(int, labels);
    QFETCH(int, pages);
    QFETCH(bool, lastFull);
    QFETCH(QStringList, checks);

    clsDocument document;
    LabelSheet::arrange(document, 8500, 11000, rows, columns, 4000, 2000);
    document.getPrintOptions()->setCopies(copies);
    document.getPrintOptions()->setStartPrintingAt(start);
    // An empty selection text stands for two cases, a design without fields and a linked design
    // with no record chosen. The row's name tells them apart, so renaming that row would change
    // what it tests.
    const bool linked = !selection.isEmpty() || QTest::currentDataTag() == QByteArray("empty selection");
    LabelSheet::addToFront(document, LabelSheet::nameText(0, 0, 3000, 500,
                                                           linked ? QStringLiteral("<<FirstName>>") : QStringLiteral("Hello")));
    QList<int> q;
    // Skipping empty parts keeps the list empty for an empty text; otherwise the text would split
    // into one part that reads as quantity 0.
    for (const QString& v : quantities.split(QLatin1Char(','), Qt::SkipEmptyParts))
        q.append(v.toInt());
    LabelSheet::setQuantities(m_records, q);
    if (linked)
        LabelSheet::link(document, m_records, selection);
    clsPrintController controller;
    controller.setDocument(&document);
    // The recordset is handed over even for the fixed designs, and the next check expects those to
    // stay unlinked: the field in the text decides, not the presence of records.
    controller.setRecordset(m_records.session.getRecordset().get());
    QCOMPARE(controller.isLinkedWithDB(), linked);

    QCOMPARE(controller.getTotalLabelsToPrint(), labels);
    QCOMPARE(controller.getTotalPagesToPrint(), pages);
    QCOMPARE(controller.isLastPageFull(), lastFull);
    for (const QString& check : checks) {
        const int page = check.section(QLatin1Char(':'), 0, 0).toInt();
        const QString rest = check.section(QLatin1Char(':'), 1);
        // "1:4=4/6" reads as page 1, cell 4, label 4, record 6.
        if (rest.contains(QLatin1Char('='))) {
            const int cell = rest.section(QLatin1Char('='), 0, 0).toInt();
            QCOMPARE(controller.getLabelNumber(page, cell), rest.section(QLatin1Char('='), 1).section(QLatin1Char('/'), 0, 0).toInt());
            QCOMPARE(controller.getRecordNumber(page, cell), rest.section(QLatin1Char('/'), 1).toInt());
        } else {
            int first = 0;
            int last = 0;
            controller.getCellsToPrintOnPage(page, first, last);
            // The range is put back into text and compared whole, so a negative last cell never
            // has to be parsed.
            QCOMPARE(QStringLiteral("%1:%2-%3").arg(page).arg(first).arg(last), check);
        }
    }
    // sequencePositions starts from copies per record and needs the shared records to carry no
    // quantities.
    LabelSheet::setQuantities(m_records, {});
}

void tst_PrintArithmetic::sequencePositions()
{
    // 3 copies per record: the fifth label shows the second record's second copy.
    clsDocument document;
    LabelSheet::arrange(document, 8500, 11000, 2, 5, 4000, 2000);
    LabelSheet::addToFront(document, LabelSheet::nameText(0, 0, 3000, 500, QStringLiteral("<<FirstName>>")));
    document.getPrintOptions()->setCopies(3);
    LabelSheet::link(document, m_records, QStringLiteral("2,4,7"));
    clsDrawContext context;
    context.setDocument(&document);
    context.setDataSet(m_records.dataSet);
    context.getPrintContext().getLabelCounter().setCurrent(5);
    // Label counter and record position are set separately and must agree: (5 - 1) / 3 = 1 full
    // record before it, so label 5 belongs to record 4 of the selection 2, 4, 7.
    QVERIFY(m_records.session.getRecordset()->setAbsolutePosition(4, false));
    QCOMPARE(context.getSequencePos(clsDrawContext::suRecords), 2);
    QCOMPARE(context.getSequencePos(clsDrawContext::suLabels), 5);
    QCOMPARE(context.getSequencePos(clsDrawContext::suCopiesOfRecord), 2);
    // Now records 2 and 4 take 2 + 0 labels, so label 5 is the third copy of record 7.
    LabelSheet::setQuantities(m_records, {2, 0, 3});
    QVERIFY(m_records.session.getRecordset()->setAbsolutePosition(7, false));
    QCOMPARE(context.getSequencePos(clsDrawContext::suCopiesOfRecord), 3);
    LabelSheet::setQuantities(m_records, {});
    // Record 3 is not in the selection, which gives position 0 rather than a place between its
    // neighbours.
    QVERIFY(m_records.session.getRecordset()->setAbsolutePosition(3, false));
    QCOMPARE(context.getSequencePos(clsDrawContext::suRecords), 0);

    clsDrawContext copy;
    copy.assignObject(context);
    // Moving the original's counter after the assignment shows that the copy has a counter of its
    // own.
    context.getPrintContext().getLabelCounter().setCurrent(9);
    QCOMPARE(copy.getPrintContext().getLabelCounter().getCurrent(), 5);
}

void tst_PrintArithmetic::startCellAdvances()
{
    clsDocument document;
    LabelSheet::arrange(document, 8500, 11000, 2, 5, 4000, 2000);
    clsPrintOptions& options = *document.getPrintOptions();
    clsDrawContext context;
    context.setDocument(&document);
    context.getPrintContext().getCellCounter().setCurrent(7);
    // Without the update flag the call returns false and leaves the start cell alone, though the
    // cell counter stands at 7.
    QVERIFY(!options.updateStartPrintingAt(context));
    QCOMPARE(options.getStartPrintingAt(), 1);
    options.setUpdateStart(true);
    QVERIFY(options.updateStartPrintingAt(context));
    QCOMPARE(options.getStartPrintingAt(), 8);
    context.getPrintContext().getCellCounter().setCurrent(10);
    // Cell 10 is the last of 2 x 5, so the next job wraps to cell 1 of a new sheet instead of
    // starting at 11.
    QVERIFY(options.updateStartPrintingAt(context));
    QCOMPARE(options.getStartPrintingAt(), 1);
}

void tst_PrintArithmetic::printOptionsText()
{
    clsPrintOptions options;
    options.setCopies(-5);
    QCOMPARE(options.getCopies(), 1);
    options.setCopies(4);
    options.setPrintDirection(1);
    // These options belong to no document here, so 25 is kept as given; compare the row in
    // job_data where a start beyond the sheet is cut to its last cell.
    options.setStartPrintingAt(25);
    options.setUpdateStart(true);
    options.setEnablePrintRules(true);
    clsPrintOptions read;
    read.readObject(options.writeObject());
    QVERIFY(read.isSameAs(&options));
    QCOMPARE(read.getStartPrintingAt(), 25);

    // Absent flags clear, absent numbers keep, "Copies" 0 reads as 1.
    read.readObject(QStringLiteral("<PrintOptions>\r\n<Copies>0</Copies>\r\n</PrintOptions>"));
    // The object still held 4 copies and two set flags from the round trip, so the values found
    // now come from this second reading.
    QCOMPARE(read.getCopies(), 1);
    QCOMPARE(read.getStartPrintingAt(), 25);
    QVERIFY(!read.getUpdateStart());
    QVERIFY(!read.getEnablePrintRules());

    clsPrintOptions copy;
    copy.assignObject(options);
    options.getPrintRuleList()->clearList();
    // Compares the list objects themselves, not their contents: the copy must not share the rule
    // list that was just cleared.
    QVERIFY(copy.getPrintRuleList() != options.getPrintRuleList());
}

void tst_PrintArithmetic::printerSettingsKeepUnknownItems()
{
    clsPrinterSettings settings;
    settings.readObject(QStringLiteral("<Printer>\r\n<DriverBlob>abc</DriverBlob>\r\n<PrintMode>3</PrintMode>\r\n</Printer>"));
    QCOMPARE(settings.getPrintMode(), 3);
    // The text has no resolution, and 300 is the value left in that case.
    QCOMPARE(settings.getPrintDPI(), 300);
    settings.setPrinterName(QStringLiteral("/tmp/out.pdf"));
    settings.setCropMarks(clsPrinterSettings::cmCross);
    clsPrinterSettings read;
    read.readObject(settings.writeObject());
    QCOMPARE(read.getPrinterName(), QStringLiteral("/tmp/out.pdf"));
    QCOMPARE(read.getCropMarks(), int(clsPrinterSettings::cmCross));
    QCOMPARE(read.getPrintMode(), 3);
    QVERIFY(read.writeObject().contains(QStringLiteral("<DriverBlob>abc</DriverBlob>")));
    // An item the class knows must be written once, and not a second time among the unknown items
    // it carries along.
    QCOMPARE(read.writeObject().count(QStringLiteral("<PrintMode>")), 1);
    QVERIFY(read.getPrinterObject()); // a PDF name is a target of its own
}

void tst_PrintArithmetic::printabilityPanelText_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("panel");
    QTest::newRow("older K flag true") << "<PrintInKPanel>True</PrintInKPanel>" << 2;
    // When both items are present the K flag decides, and False means panel 1 even with a 3 beside
    // it.
    QTest::newRow("K flag false wins over panel 3") << "<PrintInKPanel>False</PrintInKPanel><PrintPanel>3</PrintPanel>" << 1;
    QTest::newRow("panel 3") << "<PrintPanel>3</PrintPanel>" << 3;
    QTest::newRow("neither") << "" << 1;
}

void tst_PrintArithmetic::printabilityPanelText()
{
    QFETCH(QString, items);
    QFETCH(int, panel);
    clsPrintability read;
    // Starting from panel 2 makes the row with neither item meaningful: its result of 1 can only
    // come from reading, not from a value left untouched.
    read.setPrintPanel(2);
    read.readObject(QStringLiteral("<Printability>\r\n%1\r\n</Printability>").arg(items));
    QCOMPARE(read.getPrintPanel(), panel);
    // Written back, both kinds of reader find the K panel.
    const QString text = read.writeObject();
    // The K flag is written for panel 2 alone; for panels 1 and 3 its presence would override the
    // panel number on the next reading.
    QCOMPARE(text.contains(QStringLiteral("<PrintInKPanel>")), panel == 2);
    clsPrintability again;
    again.readObject(text);
    QCOMPARE(again.getPrintPanel(), panel);
}

QTEST_MAIN(tst_PrintArithmetic)
#include "tst_printarithmetic.moc"
