/*
 * Drives the print windows as an operator would, by setting fields and calling or clicking their
 * buttons, and then looks at the document, the messages and the files left behind. sheet() makes
 * each document and names a PDF in a temporary folder as its printer, so a job shows up as a file
 * whose pages can be counted, and a refused job as a missing file. Tests with database fields link
 * the document to the shared records, and those that set quantities or a quantity column on them
 * switch these off before their checks, since a failed check leaves the function at once.
 */
#include "common/FilterCriteria.h"
#include "common/LabelSheet.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "platform/DrawSurface.h"
#include "document/clsPrintOptions.h"
#include "document/clsPrinterSettings.h"
#include "print/ui/clsCupsPrintTarget.h"
#include "print/ui/frmPrint.h"
#include "print/ui/frmPrintOptions.h"
#include "print/ui/frmPreview.h"
#include "print/ui/wPrintPreview.h"
#include "print/ui/frmPrintRuleVerify.h"
#include "controls/ui/wSpinText.h"
#include "tracking/clsActionRule.h"
#include "util/clsItemDescList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// Reads the page count from the output of pdfinfo. The result is -1 when no such line is printed,
// as for a missing file.
int pdfPages(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(60000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Print rules refusing the records whose last name is one of these.
void refuseLastNames(clsDocument& document, const QStringList& lastNames)
{
    // Each rule states what a record must satisfy to be printed, so refusing a name is written as
    // "LastName is not equal to it". With Last2 and Last3 given, record 2 fails the first rule and
    // record 3 the second. The item name, such as "Not Last3", is what the verification window
    // lists as the reason.
    clsItemDescList list;
    for (const QString& name : lastNames) {
        clsActionRule rule;
        const clsWDOFilter condition = criteriaFilter(QStringLiteral("LastName"), cmNotEqual, vtText, name);
        rule.setCondition(&condition);
        rule.getLocations().setLocationOption(1);
        rule.getHours().setDaysOption(clsActionHours::doSelectedDays);
        // With the seven days selected, the outcome does not depend on the weekday on which the
        // test runs.
        rule.getHours().setSelectedDays({1, 2, 3, 4, 5, 6, 7});
        list.addItem(QStringLiteral("Not ") + name, &rule);
    }
    document.getPrintOptions()->setPrintRuleList(&list);
    // The list and the switch are separate settings; both are set here so that the rules take part
    // in the job.
    document.getPrintOptions()->setEnablePrintRules(true);
}
} // namespace

// The Print dialog on the caller's document, the print-rule verification window and the printer target.
class tst_PrintDialog : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void documentWithoutRecordsPrintsLabels();
    void singleLabelStockHidesStartPosition();
    void startPageAfterEndPageStays();
    void databaseChecksStopPreview_data();
    void databaseChecksStopPreview();
    void quantityColumnCountsAsChange();
    void refusedRecordsKeepTheDialogOpen();
    void cancelKeepsWhatWasWritten();
    void verificationWindowListsRefusals();
    void printerTargetPrintsPages();
    void previewDrawsEachPage();
    void optionsPageWritesBackOnOK();

private:
    std::shared_ptr<clsDocument> sheet(int rows, int columns, const QString& text, const QString& pdf);

    // Selection and quantity settings live in the session of these records and carry over from one
    // test to the next.
    BadgeRecords m_records;
    // Holds the PDFs and is deleted with its files when the test object goes.
    QTemporaryDir m_dir;
};

void tst_PrintDialog::initTestCase()
{
    QString reason;
    QVERIFY2(m_records.open(LabelSheet::people(10), &reason), qPrintable(reason));
}

// Lays out a letter sheet with margins of 250 and 500 thousandths of an inch: two columns end at
// 250 + 2 x 4000 = 8250 of 8500, and five rows at 500 + 5 x 2000 = 10500 of 11000. Give each test
// its own PDF name, because several tests check that their file does not exist.
std::shared_ptr<clsDocument> tst_PrintDialog::sheet(int rows, int columns, const QString& text, const QString& pdf)
{
    auto document = std::make_shared<clsDocument>();
    LabelSheet::arrange(*document, 8500, 11000, rows, columns, 4000, 2000, 250, 500);
    LabelSheet::addToFront(*document, LabelSheet::nameText(100, 100, 3800, 800, text));
    document->getPrinterSettings()->setPrinterName(m_dir.filePath(pdf));
    return document;
}

void tst_PrintDialog::documentWithoutRecordsPrintsLabels()
{
    auto document = sheet(5, 2, QStringLiteral("Guest"), QStringLiteral("guests.pdf"));
    frmPrint dialog;
    // The empty second argument leaves the title to the dialog, which falls back to "Print Badge".
    dialog.setDocument(document, QString(), QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Badge"));
    // isVisibleTo tells whether a control would show if the dialog were shown, so the dialog need
    // not be opened for these checks.
    QVERIFY(dialog.lblNumberOfCopies->isVisibleTo(&dialog));
    QVERIFY(!dialog.optFixedQuantity->isVisibleTo(&dialog));
    QVERIFY(!dialog.optDBQuantity->isVisibleTo(&dialog));
    QCOMPARE(dialog.lblRecordsNote->text(), QStringLiteral("Document does not contain any database-linked fields."));
    QCOMPARE(dialog.lblPages->text(), QStringLiteral("1"));
    QVERIFY(!dialog.isDocumentModified());

    // Fifteen labels need two sheets; the value goes into the document at once.
    dialog.wSpinText_Copies->setValue(15);
    // The test sends the end-of-edit signal itself; the document and the page count are read
    // straight after it.
    emit dialog.wSpinText_Copies->editingFinished();
    QCOMPARE(document->getPrintOptions()->getCopies(), 15);
    QCOMPARE(dialog.lblPages->text(), QStringLiteral("2"));
    QVERIFY(dialog.isDocumentModified());

    dialog.cmdPrint_Click();
    QVERIFY(dialog.isDocumentPrinted());
    QVERIFY(!dialog.isDocumentPreviewed());
    QCOMPARE(pdfPages(m_dir.filePath(QStringLiteral("guests.pdf"))), 2);
}

void tst_PrintDialog::singleLabelStockHidesStartPosition()
{
    auto document = sheet(1, 1, QStringLiteral("Guest"), QStringLiteral("single.pdf"));
    frmPrint dialog;
    // A title of blanks counts as no title.
    dialog.setDocument(document, QStringLiteral("  "), QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Badge"));
    QVERIFY(!dialog.fraStartPosition->isVisibleTo(&dialog));
    QVERIFY(!dialog.cmdNumberOfCopies->isVisibleTo(&dialog));
    // setDocument takes the pointer by reference and fills an empty one: after the call the caller
    // holds a document that it did not make.
    std::shared_ptr<clsDocument> none;
    frmPrint empty;
    empty.setDocument(none, QStringLiteral("Badge of Ann"), QString());
    QVERIFY(none);
    QCOMPARE(empty.windowTitle(), QStringLiteral("Badge of Ann"));
}

void tst_PrintDialog::startPageAfterEndPageStays()
{
    // Collects the prompts in a list, so that the test can compare their wording.
    MessageCapture messages;
    auto document = sheet(5, 2, QStringLiteral("Guest"), QStringLiteral("range.pdf"));
    document->getPrintOptions()->setCopies(25);
    frmPrint dialog;
    dialog.setDocument(document, QString(), QString());
    // 25 labels on sheets of 10 cells need three sheets, which is also the end page offered below.
    QCOMPARE(dialog.lblPages->text(), QStringLiteral("3"));
    // The box is ticked at first, so this click clears it and opens the page range for editing.
    dialog.chkAllPages->click();
    QVERIFY(dialog.wSpinText_StartPage->isEnabled());
    QCOMPARE(dialog.wSpinText_EndPage->value(), 3);
    dialog.wSpinText_StartPage->setValue(3);
    dialog.wSpinText_EndPage->setValue(2);
    // The fields accept 3 to 2 while they are being edited; the order is checked when Print is
    // pressed, before any file is made.
    dialog.cmdPrint_Click();
    QCOMPARE(messages.prompts,
             QStringList{QStringLiteral("The number of the start page cannot be greater than the end page.")});
    QVERIFY(!dialog.isDocumentPrinted());
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("range.pdf"))));
}

void tst_PrintDialog::databaseChecksStopPreview_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QList<int>>("quantities");
    QTest::addColumn<QString>("message");
    QTest::newRow("no record selected") << "" << QList<int>{}
                                        << "No database records are currently selected for printing.\r\n"
                                           "Please select the records that you would like to print.";
    // Records are selected here but add up to 0 + 0 labels, which has a message of its own.
    QTest::newRow("every quantity zero") << "1-2" << QList<int>{0, 0}
                                         << "No labels can be printed as all quantity values are zeros.";
}

void tst_PrintDialog::databaseChecksStopPreview()
{
    QFETCH(QString, selection);
    QFETCH(QList<int>, quantities);
    QFETCH(QString, message);
    MessageCapture messages;
    auto document = sheet(5, 2, QStringLiteral("<<FirstName>>"), QStringLiteral("checks.pdf"));
    LabelSheet::link(*document, m_records, selection);
    frmPrint dialog;
    dialog.setDocument(document, QString(), QString());
    // setDocument re-reads quantities of a column; these stand for what it would read.
    LabelSheet::setQuantities(m_records, quantities);
    dialog.cmdPreview_Click();
    // The quantities are removed before the checks, so a failing check cannot hand them on to the
    // next test.
    LabelSheet::setQuantities(m_records, {});
    QCOMPARE(messages.prompts, QStringList{message});
    QVERIFY(!dialog.isDocumentPreviewed());
}

void tst_PrintDialog::quantityColumnCountsAsChange()
{
    auto document = sheet(5, 2, QStringLiteral("<<FirstName>>"), QStringLiteral("quantity.pdf"));
    LabelSheet::link(*document, m_records, QStringLiteral("1-3"));
    // The quantity column belongs to the shared session, not to the document. It has to be set
    // before setDocument, which reads the quantities.
    m_records.session.getDBQuantity()->setApplyToPrinting(true);
    m_records.session.getDBQuantity()->setQuantityColumn(QStringLiteral("ID"));
    frmPrint dialog;
    dialog.setDocument(document, QString(), QString());
    // Switched off as soon as the dialog has read it; the checks below look at what the dialog
    // already took over.
    m_records.session.getDBQuantity()->setApplyToPrinting(false);
    // No field was edited: taking quantities from the column is enough to mark the document as
    // changed.
    QVERIFY(dialog.isDocumentModified());
    QVERIFY(dialog.optDBQuantity->isChecked());
    // The copies come from the column now, so the field for a fixed number is closed.
    QVERIFY(!dialog.wSpinText_Copies->isEnabled());
    // IDs 1, 2 and 3 as copies: six labels on one sheet.
    QCOMPARE(dialog.lblPages->text(), QStringLiteral("1"));
}

void tst_PrintDialog::refusedRecordsKeepTheDialogOpen()
{
    auto document = sheet(5, 2, QStringLiteral("<<FirstName>>"), QStringLiteral("refused.pdf"));
    LabelSheet::link(*document, m_records, QStringLiteral("2-3"));
    refuseLastNames(*document, {QStringLiteral("Last2"), QStringLiteral("Last3")});
    frmPrint dialog;
    // The third argument names the column whose values are reported for refused records: records 2
    // and 3 give the IDs 2 and 3.
    dialog.setDocument(document, QString(), QStringLiteral("ID"));
    // The dialog must really be shown here, otherwise isVisible would be false whether or not
    // Print had closed it.
    dialog.show();
    dialog.cmdPrint_Click();
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isDocumentPrinted());
    QCOMPARE(dialog.getFailedPrintIDs().size(), 2);
    QCOMPARE(dialog.getFailedPrintIDs().at(1).toInt(), 3);
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("refused.pdf"))));
}

void tst_PrintDialog::cancelKeepsWhatWasWritten()
{
    auto document = sheet(5, 2, QStringLiteral("Guest"), QStringLiteral("cancel.pdf"));
    frmPrint dialog;
    dialog.setDocument(document, QString(), QString());
    dialog.wSpinText_StartPrintingAt->setValue(4);
    // Ending the edit writes start cell 4 into the document at once. Cancel does not take it back,
    // and isDocumentModified stays true so that the caller can learn of it.
    emit dialog.wSpinText_StartPrintingAt->editingFinished();
    dialog.cmdCancel_Click();
    QVERIFY(!dialog.isDocumentPrinted());
    QVERIFY(dialog.isDocumentModified());
    QCOMPARE(document->getPrintOptions()->getStartPrintingAt(), 4);
}

void tst_PrintDialog::verificationWindowListsRefusals()
{
    auto document = sheet(5, 2, QStringLiteral("<<FirstName>>"), QStringLiteral("verify.pdf"));
    LabelSheet::link(*document, m_records, QStringLiteral("1-10"));
    refuseLastNames(*document, {QStringLiteral("Last3"), QStringLiteral("Last5"), QStringLiteral("Last7")});
    frmPrintRuleVerify window;
    window.InitializeDialog(document, QStringLiteral("ID"));
    QStringList rows;
    // exec() blocks until the window closes, so the work is queued beforehand and runs inside the
    // window's own event loop. It waits until OK is enabled, copies the rows while the window is
    // still open, and then clicks OK to let exec() return.
    QTimer::singleShot(0, &window, [&] {
        QTRY_VERIFY(window.cmdOK->isEnabled());
        for (int r = 0; r < window.msgUnprintableRecords->rowCount(); ++r)
            rows << window.msgUnprintableRecords->item(r, 0)->text() + u'|' + window.msgUnprintableRecords->item(r, 1)->text();
        QCOMPARE(window.lblStatus->text(), QStringLiteral("Completed"));
        window.cmdOK->click();
    });
    window.exec();
    QCOMPARE(rows, (QStringList{"3|Not Last3", "5|Not Last5", "7|Not Last7"}));
    QVERIFY(window.getProceedWithPrint());
    QCOMPARE(window.getFailedPrintIDs().size(), 3);
    // The refused records are taken out of the selection itself: 1-10 without 3, 5 and 7 leaves
    // 1-2, 4, 6 and 8-10.
    QCOMPARE(m_records.session.getPrintSelection()->getRangeList(), QStringLiteral("1-2,4,6,8-10"));
}

void tst_PrintDialog::printerTargetPrintsPages()
{
    // No printer is installed here: the target's job goes to a file in its place.
    clsCupsPrintTarget target{QPrinterInfo()};
    const QString pdf = m_dir.filePath(QStringLiteral("printer.pdf"));
    target.setOutputFileName(pdf);
    QCOMPARE(target.getPort(), QStringLiteral("Unknown Port"));
    // The target answers with the copy count it accepts, which depends on the printer, so the test
    // asks for no more than one.
    QVERIFY(target.setCopyCount(5) >= 1);
    QVERIFY(target.setDuplex(infPrintTarget::dxSimplex));
    QCOMPARE(target.getDuplex(), int(infPrintTarget::dxSimplex));
    target.setPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
    QVERIFY(target.startJob(QStringLiteral("Badges")));
    // A second job is refused while the first is open, and the first goes on undisturbed.
    QVERIFY(!target.startJob(QStringLiteral("Again")));
    for (int page = 0; page < 2; ++page) {
        QVERIFY(target.startPage());
        // The surface is asked for after startPage, and the page is closed before the next one
        // begins.
        QVERIFY(target.getSurface());
        target.getSurface()->painter()->drawText(100, 100, QStringLiteral("Page"));
        QVERIFY(target.endPage());
    }
    QVERIFY(target.endJob());
    // The file holds the two pages once, although five copies were asked for.
    QCOMPARE(pdfPages(pdf), 2);
}

void tst_PrintDialog::previewDrawsEachPage()
{
    auto document = sheet(5, 2, QStringLiteral("Guest"), QStringLiteral("preview.pdf"));
    document->getPrintOptions()->setCopies(12);
    frmPreview window;
    window.setDocument(document);
    QCOMPARE(window.wPrintPreview1->lblPages->text(), QStringLiteral("2"));
    // Counts the pixel rows with at least one dark pixel and leaves a row at the first one. Labels
    // side by side share their rows, so the figure grows with the rows of labels on the sheet, not
    // with the number of labels.
    const auto darkRows = [&] {
        const QImage image = window.wPrintPreview1->getPageImage();
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 100) {
                    ++rows;
                    break;
                }
        return rows;
    };
    const int firstPage = darkRows();
    window.wPrintPreview1->tlbProperties_ButtonClick(QStringLiteral("NEXT PAGE"));
    QCOMPARE(window.wPrintPreview1->getCurrentPage(), 2);
    const int secondPage = darkRows();
    // Ten labels on the first sheet, two on the second: five rows of text, then one.
    QVERIFY2(firstPage > 0 && secondPage > 0 && secondPage < firstPage,
             qPrintable(QStringLiteral("%1 %2").arg(firstPage).arg(secondPage)));
    // The document names a PDF as its printer, so a preview that printed would have left this
    // file.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("preview.pdf"))));
}

void tst_PrintDialog::optionsPageWritesBackOnOK()
{
    auto document = sheet(5, 2, QStringLiteral("Guest"), QStringLiteral("options.pdf"));
    frmPrintOptions window;
    window.setDocument(document, 1, false);
    QCOMPARE(window.sstOptions->count(), 1);
    // The highest start position is the number of cells on the sheet, 5 x 2 = 10.
    QCOMPARE(window.wSpinText_StartPrintingAt->getMaxValue(), 10);
    window.wSpinText_Copies->setCurrentValue(7);
    window.cboPrintingOrder->setCurrentIndex(1);
    // Unlike the Print dialog, this window keeps its edits to itself until OK: the document still
    // has one copy here.
    QCOMPARE(document->getPrintOptions()->getCopies(), 1);
    window.cmdOK->click();
    QCOMPARE(document->getPrintOptions()->getCopies(), 7);
    QCOMPARE(document->getPrintOptions()->getPrintDirection(), int(clsPrintOptions::pdDownThenAcross));
    // OK writes the settings back, and the printer name must come through that unchanged.
    QCOMPARE(document->getPrinterSettings()->getPrinterName(), m_dir.filePath(QStringLiteral("options.pdf")));
}

QTEST_MAIN(tst_PrintDialog)
#include "tst_printdialog.moc"
