// The Print Options dialog, the preview control and window and the sheet arrangement dialog,
// offscreen, on label documents that print to PDF files.
#include "common/BadgeRecords.h"
#include "common/LabelSheet.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wSpinText.h"
#include "controls/ui/wTextbox.h"
#include "data/query/clsWDOQuantity.h"
#include "document/clsEditHistory.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "objects/clsRectangle.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "print/ui/frmPreview.h"
#include "print/ui/frmPrintOptions.h"
#include "print/ui/frmSheetArrangement.h"
#include "print/ui/wTemplatePreview.h"
#include "print/ui/wPageCellSelector.h"
#include "print/ui/wPrintPreview.h"
#include "print/ui/wPrinterSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// QtTest runs the private slots in the order they are declared here, and a slot whose name ends in
// _data supplies the rows for the slot it is named after. The tests build their own documents but
// share one record session, whose database quantity settings outlive a test. A test that turns
// them on therefore has to turn them off again, and moving a slot can change what a later one
// finds.
class tst_PrintWindows : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN finds this function by its name and calls it before it constructs the application
    // object, so the temporary folders are in place before any test creates a window.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void optionsTabModes();
    void optionsStartAtFollowsStock_data();
    void optionsStartAtFollowsStock();
    void optionsCellsAndDrag();
    void optionsDatabaseQuantity();
    void optionsCancelChangesNothing();
    void previewWithoutDocument();
    void previewPagingAndPageBox();
    void previewZoomSteps();
    void previewPageSurfaceSize_data();
    void previewPageSurfaceSize();
    void previewSidesAndAutoFix();
    void previewStatusTexts();
    void previewWindowKeys();
    void sheetArrangement();

private:
    // Builds a document on an 8500 by 11000 page with rows x columns labels of 4000 by 2000 and
    // one text on the front. With 5 rows and 2 columns the page is used up exactly: 2 x 4000 + 2 x
    // 250 = 8500 and 5 x 2000 + 2 x 500 = 11000.
    std::shared_ptr<clsDocument> sheet(int rows, int columns, const QString& text, const QString& pdf);

    // Opened once in initTestCase(). Documents reach it through LabelSheet::link(), and the tests
    // change its database quantity directly.
    BadgeRecords m_records;
    // Holds the PDF paths used as printer names. QTemporaryDir deletes the folder with its
    // contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

void tst_PrintWindows::initTestCase()
{
    QString reason;
    // A failure here makes QtTest skip all the test functions, so they can take the records as
    // open. Ten people cover the ranges linked later, 1-3 and 4-6.
    QVERIFY2(m_records.open(LabelSheet::people(10), &reason), qPrintable(reason));
}

std::shared_ptr<clsDocument> tst_PrintWindows::sheet(int rows, int columns, const QString& text, const QString& pdf)
{
    auto document = std::make_shared<clsDocument>();
    LabelSheet::arrange(*document, 8500, 11000, rows, columns, 4000, 2000, 250, 500);
    LabelSheet::addToFront(*document, LabelSheet::nameText(100, 100, 3800, 800, text));
    // The printer name is a file path inside the temporary folder, which keeps the tests
    // independent of the printers installed on the machine.
    document->getPrinterSettings()->setPrinterName(m_dir.filePath(pdf));
    return document;
}

// The second argument of setDocument() picks the pages: 1 leaves the copies page, 2 leaves the
// printer page. One document goes through both dialogs in turn, so the 3 copies stored by the
// first are what the second has to preserve.
void tst_PrintWindows::optionsTabModes()
{
    // Copies only: the printer page is gone and Ok leaves the printer settings alone.
    auto document = sheet(5, 2, QStringLiteral("Guest"), QStringLiteral("modes.pdf"));
    // The serialised text stands for the whole settings object, so a change to any value it writes
    // shows up in one comparison.
    const QString printerBefore = document->getPrinterSettings()->writeObject();
    {
        frmPrintOptions window;
        window.setDocument(document, 1, false);
        QCOMPARE(window.sstOptions->count(), 1);
        QCOMPARE(window.sstOptions->widget(0), window.fraCopiesPage);
        window.wSpinText_Copies->setCurrentValue(3);
        window.cmdOK->click();
        QVERIFY(window.GetExitStatus());
        QCOMPARE(document->getPrintOptions()->getCopies(), 3);
        QCOMPARE(document->getPrinterSettings()->writeObject(), printerBefore);
    }
    // Printer only: the copies page is never filled and its values stay.
    {
        frmPrintOptions window;
        window.setDocument(document, 2, false);
        QCOMPARE(window.sstOptions->count(), 1);
        QCOMPARE(window.sstOptions->currentWidget(), window.fraSetupPage);
        // The printer page stores the index of the chosen entry, so entry 1 has to come back as
        // print mode 1 while the printer name stays as it was.
        window.wPrinterSettings1->cboPrintMode->setCurrentIndex(1);
        window.cmdOK->click();
        QCOMPARE(document->getPrintOptions()->getCopies(), 3);
        QCOMPARE(document->getPrinterSettings()->getPrintMode(), 1);
        QCOMPARE(document->getPrinterSettings()->getPrinterName(), m_dir.filePath(QStringLiteral("modes.pdf")));
    }
    // An empty reference gets a new document.
    std::shared_ptr<clsDocument> none;
    frmPrintOptions window;
    // setDocument() takes the pointer by reference and fills it when it is null, which is why the
    // check that follows looks at the caller's own variable.
    window.setDocument(none, 0, false);
    QVERIFY(none);
    // Comparing shared pointers compares addresses, so this proves that the dialog and the caller
    // hold the same document and not two equal ones.
    QCOMPARE(window.getDocument(), none);
}

// The start column is the number of cells, rows x columns, because the test asks for cell 99: 1 x
// 1 gives 1, 1 x 4 gives 4 and 5 x 2 gives 10. The start frame needs more than one cell, while a
// single row of four still hides the order frame.
void tst_PrintWindows::optionsStartAtFollowsStock_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("startShown");
    QTest::addColumn<bool>("orderShown");
    QTest::addColumn<int>("start");
    QTest::newRow("one cell") << 1 << 1 << false << false << 1;
    QTest::newRow("one row") << 1 << 4 << true << false << 4;
    QTest::newRow("sheet") << 5 << 2 << true << true << 10;
}

void tst_PrintWindows::optionsStartAtFollowsStock()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, startShown);
    QFETCH(bool, orderShown);
    QFETCH(int, start);
    auto document = sheet(rows, columns, QStringLiteral("Guest"), QStringLiteral("start.pdf"));
    // Set before the dialog reads the document. In the first two rows the order frame is hidden,
    // and Ok must still write this value back.
    document->getPrintOptions()->setPrintDirection(1);
    frmPrintOptions window;
    window.setDocument(document, 1, false);
    // The window is not shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the widget would appear if the window were shown.
    QCOMPARE(window.fraStartPosition->isVisibleTo(&window), startShown);
    QCOMPARE(window.fraPrintingOrder->isVisibleTo(&window), orderShown);
    QVERIFY(window.lblNumerOfCopies->isVisibleTo(&window));
    QVERIFY(!window.optDBQuantity->isVisibleTo(&window));
    // A start beyond the sheet comes back as its last cell; the order is written back as read.
    window.wSpinText_StartPrintingAt->setCurrentValue(99);
    // Two million is above the limit of the copies box, and the document ends up with 1000000.
    window.wSpinText_Copies->setCurrentValue(2000000);
    window.cmdOK->click();
    QCOMPARE(document->getPrintOptions()->getStartPrintingAt(), start);
    QCOMPARE(document->getPrintOptions()->getCopies(), 1000000);
    QCOMPARE(document->getPrintOptions()->getPrintDirection(), 1);
    // This document has no link to the records, so Ok must leave the shared session alone. The
    // check also relies on slot order: optionsDatabaseQuantity() turns the flag on, but runs
    // later.
    QVERIFY(!m_records.session.getDBQuantity()->getApplyToPrinting());
}

void tst_PrintWindows::optionsCellsAndDrag()
{
    auto document = sheet(5, 2, QStringLiteral("Guest"), QStringLiteral("cells.pdf"));
    document->getPrintOptions()->setStartPrintingAt(8);
    document->getPrintOptions()->setCopies(5);
    frmPrintOptions window;
    window.setDocument(document, 0, false);
    QVERIFY(window.wPageCellSelector1->isEnabled());
    QCOMPARE(window.wPageCellSelector1->getSelectedStartCell(), 8);
    // Five copies from cell 8 would run to cell 8 + 5 - 1 = 12, so the selection is cut at the
    // last cell of the sheet, 5 x 2 = 10.
    QCOMPARE(window.wPageCellSelector1->getSelectedEndCell(), 10);
    // Emitting the signal stands in for a mouse drag over the cells. Cells 3 to 7 mean a start at
    // 3 and 7 - 3 + 1 = 5 copies.
    emit window.wPageCellSelector1->cellsSelected(3, 7);
    QCOMPARE(window.wSpinText_StartPrintingAt->getCurrentValue(), 3);
    QCOMPARE(window.wSpinText_Copies->getCurrentValue(), 5);
    // The emit by itself just calls the connected slots, so the new end cell shows that handling
    // the drag also brought the selector's own selection up to date.
    QCOMPARE(window.wPageCellSelector1->getSelectedEndCell(), 7);
    window.chkUpdateStart->setChecked(true);
    window.cmdOK->click();
    QCOMPARE(document->getPrintOptions()->getStartPrintingAt(), 3);
    QCOMPARE(document->getPrintOptions()->getCopies(), 5);
    QVERIFY(document->getPrintOptions()->getUpdateStart());
}

void tst_PrintWindows::optionsDatabaseQuantity()
{
    auto document = sheet(5, 2, QStringLiteral("<<FirstName>>"), QStringLiteral("db.pdf"));
    LabelSheet::link(*document, m_records, QStringLiteral("1-3"));
    // The flag and the column have to be set before setDocument(), which fills the controls from
    // them. Set afterwards, they would not reach the option button and the field list checked
    // below.
    m_records.session.getDBQuantity()->setApplyToPrinting(true);
    m_records.session.getDBQuantity()->setQuantityColumn(QStringLiteral("ID"));
    frmPrintOptions window;
    window.setDocument(document, 1, false);
    QVERIFY(window.optDBQuantity->isChecked());
    QVERIFY(window.cboQuantityField->isEnabled());
    QCOMPARE(window.cboQuantityField->currentText(), QStringLiteral("ID"));
    QVERIFY(!window.wSpinText_Copies->isEnabled());
    QVERIFY(!window.wPageCellSelector1->isEnabled());
    // The fixed option gives the copies box back.
    window.optFixedQuantity->click();
    QVERIFY(window.wSpinText_Copies->isEnabled());
    QVERIFY(!window.cboQuantityField->isEnabled());
    window.cmdOK->click();
    QVERIFY(!m_records.session.getDBQuantity()->getApplyToPrinting());
    // Going back to a fixed quantity clears the flag alone. The column name stays in the session
    // although it is no longer applied.
    QCOMPARE(m_records.session.getDBQuantity()->getQuantityColumn(), QStringLiteral("ID"));
}

// Opens both pages and changes one value on each, so that a leak from either page would alter the
// combined text taken beforehand.
void tst_PrintWindows::optionsCancelChangesNothing()
{
    auto document = sheet(5, 2, QStringLiteral("Guest"), QStringLiteral("cancel.pdf"));
    const QString before = document->getPrintOptions()->writeObject() + document->getPrinterSettings()->writeObject();
    frmPrintOptions window;
    window.setDocument(document, 0, false);
    window.wSpinText_Copies->setCurrentValue(9);
    window.wPrinterSettings1->cboPrintMode->setCurrentIndex(3);
    window.cmdCancel->click();
    QVERIFY(!window.GetExitStatus());
    QCOMPARE(document->getPrintOptions()->writeObject() + document->getPrinterSettings()->writeObject(), before);
}

void tst_PrintWindows::previewWithoutDocument()
{
    wPrintPreview preview;
    preview.resize(600, 500);
    for (const char* key : {"FRONT SIDE", "BACK SIDE", "PREVIOUS PAGE", "NEXT PAGE", "ZOOM OUT", "ZOOM IN"})
        QVERIFY2(!preview.button(QString::fromLatin1(key))->isEnabled(), key);
    QVERIFY(!preview.cboPercent->isEnabled());
    QVERIFY(!preview.txtPageNumber->isEnabled());
    QVERIFY(!preview.picPreview->isVisibleTo(&preview));
    QCOMPARE(preview.getStartRecord(), 0);
    QCOMPARE(preview.getEndRecord(), 0);
}

void tst_PrintWindows::previewPagingAndPageBox()
{
    auto document = sheet(5, 2, QStringLiteral("Guest"), QStringLiteral("paging.pdf"));
    // The sheet has 5 x 2 = 10 labels, so 25 copies take 10 + 10 + 5 and give the three pages
    // expected below.
    document->getPrintOptions()->setCopies(25);
    wPrintPreview preview;
    preview.resize(600, 500);
    // Connected before setDocument() so that the first rendering is counted too. From here on the
    // count serves as the number of renderings.
    QSignalSpy changed(&preview, &wPrintPreview::previewChanged);
    preview.setDocument(document);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(preview.lblPages->text(), QStringLiteral("3"));
    QVERIFY(!preview.button(QStringLiteral("PREVIOUS PAGE"))->isEnabled());
    QVERIFY(preview.button(QStringLiteral("NEXT PAGE"))->isEnabled());
    QVERIFY(preview.picPreview->isVisibleTo(&preview));

    preview.button(QStringLiteral("NEXT PAGE"))->click();
    QCOMPARE(preview.getCurrentPage(), 2);
    QCOMPARE(changed.count(), 2);
    // Bad numbers put the page shown back without rendering; a good one renders that page.
    for (const QString& typed : {QStringLiteral("0"), QStringLiteral("4"), QString()}) {
        preview.txtPageNumber->setText(typed);
        // Return commits the typed text; setText() alone does not emit the signals of a finished
        // edit.
        QTest::keyClick(preview.txtPageNumber, Qt::Key_Return);
        QCOMPARE(preview.txtPageNumber->text(), QStringLiteral("2"));
    }
    QCOMPARE(changed.count(), 2);
    preview.txtPageNumber->setText(QStringLiteral("3"));
    QTest::keyClick(preview.txtPageNumber, Qt::Key_Return);
    QCOMPARE(preview.getCurrentPage(), 3);
    QVERIFY(!preview.button(QStringLiteral("NEXT PAGE"))->isEnabled());
    QVERIFY(preview.button(QStringLiteral("PREVIOUS PAGE"))->isEnabled());

    // A one-page job steps nowhere.
    document->getPrintOptions()->setCopies(4);
    preview.setDocument(document);
    QVERIFY(!preview.button(QStringLiteral("PREVIOUS PAGE"))->isEnabled());
    QVERIFY(!preview.button(QStringLiteral("NEXT PAGE"))->isEnabled());
}

void tst_PrintWindows::previewZoomSteps()
{
    // A card fits the screen: best fit stops at 100%.
    auto card = std::make_shared<clsDocument>();
    // Sizes are in thousandths of an inch, so this page is a single label of 3.375 by 2.125 inches
    // without margins.
    LabelSheet::arrange(*card, 3375, 2125, 1, 1, 3375, 2125);
    card->getPrinterSettings()->setPrinterName(m_dir.filePath(QStringLiteral("zoom.pdf")));
    wPrintPreview preview;
    preview.resize(300, 200);
    preview.setDocument(card);
    QCOMPARE(preview.cboPercent->currentText(), QStringLiteral("100%"));
    // At 100% the picture is as wide as the rendered page image, one screen pixel for each image
    // pixel.
    QCOMPARE(preview.picPreview->width(), preview.getPageImage().width());
    preview.zoomInPreview();
    QCOMPARE(preview.cboPercent->currentText(), QStringLiteral("200%"));
    QVERIFY(!preview.button(QStringLiteral("ZOOM IN"))->isEnabled());
    // Calling the method directly goes past the disabled button, so zoomInPreview() itself has to
    // stop at the last step.
    preview.zoomInPreview();
    QCOMPARE(preview.cboPercent->currentText(), QStringLiteral("200%"));
    // Larger than the area: both bars, the vertical one ending at the horizontal one's top.
    QVERIFY(preview.hsbPreview->isVisibleTo(&preview));
    QVERIFY(preview.vsbPreview->isVisibleTo(&preview));
    QCOMPARE(preview.vsbPreview->y() + preview.vsbPreview->height(), preview.hsbPreview->y());
    QCOMPARE(preview.hsbPreview->width(), preview.width());
    preview.hsbPreview->setValue(preview.hsbPreview->maximum());
    // The scroll bar's value is the picture's offset in pixels, negated: at the far right the
    // picture starts that many pixels left of the control's edge.
    QCOMPARE(preview.picPreview->x(), -preview.hsbPreview->maximum());
    // A zoom change starts again at the top-left corner.
    preview.zoomOutPreview();
    QCOMPARE(preview.hsbPreview->value(), 0);
    // The step above left 200%, and these eight take the zoom down to the lowest entry, 5%, where
    // the button is disabled.
    for (int i = 0; i < 8; ++i)
        preview.zoomOutPreview();
    QCOMPARE(preview.cboPercent->currentText(), QStringLiteral("5%"));
    QVERIFY(!preview.button(QStringLiteral("ZOOM OUT"))->isEnabled());

    // A page far taller than the screen gets a smaller step.
    auto tall = std::make_shared<clsDocument>();
    LabelSheet::arrange(*tall, 8500, 100000, 1, 1, 8500, 100000);
    tall->getPrinterSettings()->setPrinterName(m_dir.filePath(QStringLiteral("tall.pdf")));
    wPrintPreview other;
    other.setDocument(tall);
    // Reads the percentage from the entry's data as a number, which avoids parsing the text with
    // its percent sign.
    QVERIFY(other.cboPercent->currentData().toInt() < 100);
}

// A twip is 1/1440 inch. The card is 3.375 x 1440 = 4860 by 2.125 x 1440 = 3060. The longer side
// is limited to 17280, or 12 inches, and the other shrinks in proportion: 14 inches would be
// 20160, so 12240 across becomes 12240 x 17280 / 20160 = 10491. The banner's 28800 by 7200 becomes
// 17280 by 4320.
void tst_PrintWindows::previewPageSurfaceSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("twips");
    QTest::newRow("CR80 card") << 3375 << 2125 << QSize(4860, 3060);
    QTest::newRow("14-inch page") << 8500 << 14000 << QSize(10491, 17280);
    QTest::newRow("wide banner") << 20000 << 5000 << QSize(17280, 4320);
}

void tst_PrintWindows::previewPageSurfaceSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, twips);
    auto document = std::make_shared<clsDocument>();
    LabelSheet::arrange(*document, width, height, 1, 1, width, height);
    document->getPrinterSettings()->setPrinterName(m_dir.filePath(QStringLiteral("size.pdf")));
    wPrintPreview preview;
    preview.setDocument(document);
    QCOMPARE(preview.getPageSurfaceTwips(), twips);
}

void tst_PrintWindows::previewSidesAndAutoFix()
{
    auto document = std::make_shared<clsDocument>();
    LabelSheet::arrange(*document, 3375, 2125, 1, 1, 3375, 2125);
    auto box = LabelSheet::box(100, 100, 1000, 800, 0x0000FF, 1);
    // getObjectData() returns the general object type, so the fill is reached through a cast. The
    // cast yields null if the box is ever built from another type, and this line would then crash.
    std::dynamic_pointer_cast<clsRectangle>(box->getObjectData())->getFillProperties()->setFillStyle(1);
    LabelSheet::addToFront(*document, box);
    // Print mode 2 is what brings up the strip checked below; the link later changes it to 1.
    document->getPrinterSettings()->setPrintMode(2);
    document->getPrinterSettings()->setPrinterName(m_dir.filePath(QStringLiteral("sides.pdf")));
    wPrintPreview preview;
    preview.resize(500, 400);
    preview.setDocument(document);
    // Not double-sided: both side buttons disabled and released.
    QVERIFY(!preview.button(QStringLiteral("FRONT SIDE"))->isEnabled());
    QVERIFY(!preview.button(QStringLiteral("FRONT SIDE"))->isChecked());

    // The strip for native commands; the link switches to bitmap, hides it and renders again.
    QVERIFY(preview.fraPrintAsGraphics->isVisibleTo(&preview));
    // The picture area begins below the toolbar and the strip together, so the strip must push the
    // picture down and not cover it.
    const int areaTop = preview.tlbProperties->height() + preview.fraPrintAsGraphics->height();
    QVERIFY(preview.picPreview->y() >= areaTop);
    // Created after setDocument(), so the count of 1 below belongs to the link alone.
    QSignalSpy changed(&preview, &wPrintPreview::previewChanged);
    emit preview.wHyperLabel_AutoFix->linkActivated(QStringLiteral("fix"));
    QVERIFY(!preview.fraPrintAsGraphics->isVisibleTo(&preview));
    QCOMPARE(document->getPrinterSettings()->getPrintMode(), 1);
    // The print mode is part of the document, so changing it from the preview has to mark the
    // document as unsaved.
    QVERIFY(!document->getDocumentHistory()->isSaved());
    QCOMPARE(changed.count(), 1);

    document->getDesigns()->getCurrentDesign()->setDoubleSided(true);
    // The preview gets the same document again so that it takes up the double-sided setting, which
    // was changed directly on the design.
    preview.setDocument(document);
    QVERIFY(preview.button(QStringLiteral("FRONT SIDE"))->isChecked());
    preview.button(QStringLiteral("BACK SIDE"))->click();
    QCOMPARE(preview.getPreviewSide(), 1);
    QVERIFY(preview.button(QStringLiteral("BACK SIDE"))->isChecked());
    QVERIFY(!preview.button(QStringLiteral("FRONT SIDE"))->isChecked());
    // The pressed side again renders nothing and stays pressed.
    changed.clear();
    preview.button(QStringLiteral("BACK SIDE"))->click();
    QCOMPARE(changed.count(), 0);
    // A checkable button outside an exclusive group pops out when clicked again, so the control
    // has to keep this one pressed.
    QVERIFY(preview.button(QStringLiteral("BACK SIDE"))->isChecked());
}

void tst_PrintWindows::previewStatusTexts()
{
    {
        frmPreview window;
        QVERIFY(!window.StatusBar1->isVisibleTo(&window));
        auto document = sheet(5, 2, QStringLiteral("Guest"), QStringLiteral("status.pdf"));
        document->getPrintOptions()->setCopies(3);
        window.setDocument(document);
        QVERIFY(window.StatusBar1->isVisibleTo(&window));
        QCOMPARE(window.panelCopies->text(), QStringLiteral("total copies = 3"));
        QCOMPARE(window.panelRecords->text(), QString());
        QVERIFY(!window.panelGraphics->isVisibleTo(&window));
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("Print Preview - ")));
    }
    // Records 4 to 6, two copies each, on a sheet of six labels.
    auto document = std::make_shared<clsDocument>();
    LabelSheet::arrange(*document, 8500, 11000, 3, 2, 4000, 2000, 250, 500);
    LabelSheet::addToFront(*document, LabelSheet::nameText(100, 100, 3800, 800, QStringLiteral("<<FirstName>>")));
    document->getPrinterSettings()->setPrinterName(m_dir.filePath(QStringLiteral("records.pdf")));
    // Three records with two copies each make 6 labels, exactly one sheet of 3 x 2, so the first
    // page spans the whole range from 4 to 6.
    LabelSheet::link(*document, m_records, QStringLiteral("4-6"));
    // Set explicitly because the session is shared: with the flag on, the copies panel would name
    // a column instead of a number.
    m_records.session.getDBQuantity()->setApplyToPrinting(false);
    document->getPrintOptions()->setCopies(2);
    {
        frmPreview window;
        window.setDocument(document);
        QCOMPARE(window.panelCopies->text(), QStringLiteral("2 copies/record"));
        QCOMPARE(window.panelRecords->text(), QStringLiteral("Record: 4 to 6"));
    }
    m_records.session.getDBQuantity()->setApplyToPrinting(true);
    m_records.session.getDBQuantity()->setQuantityColumn(QStringLiteral("ID"));
    {
        frmPreview window;
        window.setDocument(document);
        QCOMPARE(window.panelCopies->text(), QStringLiteral("copies read from 'ID'"));
    }
    // Turns the shared flag off again for the last block and for the tests that follow.
    m_records.session.getDBQuantity()->setApplyToPrinting(false);
    LabelSheet::link(*document, m_records, QString());
    {
        frmPreview window;
        window.setDocument(document);
        QCOMPARE(window.panelRecords->text(), QString());
    }
}

void tst_PrintWindows::previewWindowKeys()
{
    // Escape closes even before a document is set.
    {
        frmPreview window;
        window.show();
        window.activateWindow();
        // Qt delivers shortcuts just to the active window, so the key must wait until activation
        // has really happened. The call returns false if that takes too long.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }
    auto card = std::make_shared<clsDocument>();
    LabelSheet::arrange(*card, 3375, 2125, 1, 1, 3375, 2125);
    LabelSheet::addToFront(*card, LabelSheet::nameText(200, 200, 3000, 600, QStringLiteral("Guest")));
    card->getPrinterSettings()->setPrinterName(m_dir.filePath(QStringLiteral("keys.pdf")));
    frmPreview window;
    window.setDocument(card);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The keys go to the page box, a line edit that handles keys of its own, to show that the
    // window's zoom keys work while the user is typing there.
    QWidget* focused = window.wPrintPreview1->txtPageNumber;
    focused->setFocus();
    QComboBox* zoom = window.wPrintPreview1->cboPercent;
    // The entry that best fit chooses depends on the screen, so the checks below count steps from
    // it and name no percentage.
    const int start = zoom->currentIndex();
    // Control with Shift is a different combination and must not zoom.
    QTest::keyClick(focused, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(zoom->currentIndex(), start);
    QTest::keyClick(focused, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(zoom->currentIndex(), start + 1);
    // Minus and Page Up both go one entry back, so from start + 1 the two together end at start -
    // 1.
    QTest::keyClick(focused, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(focused, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(zoom->currentIndex(), start - 1);
    // A plus typed on the number pad carries the keypad modifier as well, which must not stop it
    // from matching. It brings the zoom back to the start.
    QTest::keyClick(focused, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(zoom->currentIndex(), start);
    // RALLYON_PREVIEW_SHOT names a file for a picture of the window (to look at it under xvfb).
    if (const QString shot = qEnvironmentVariable("RALLYON_PREVIEW_SHOT"); !shot.isEmpty())
        QVERIFY(window.grab().save(shot));
    // The control's Close button closes the window.
    window.wPrintPreview1->cmdClose->click();
    QVERIFY(!window.isVisible());
}

void tst_PrintWindows::sheetArrangement()
{
    auto stock = std::make_shared<clsTemplateInfo>();
    stock->setPageWidth(8500);
    stock->setPageHeight(11000);
    stock->setPageOrientation(clsTemplateInfo::poPortrait);
    stock->setColumns(3);
    stock->setRows(10);
    // Both the cancelled dialog and the unchanged orientation are measured against this text.
    const QString before = stock->writeObject();
    {
        // Cancel after edits leaves the caller's stock alone.
        frmSheetArrangement window;
        window.Initialize(stock, 0);
        window.cboPageOrientation->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
        // user, so the test emits it itself.
        emit window.cboPageOrientation->activated(1);
        window.cmdCancel->click();
        QVERIFY(!window.GetExitStatus());
        QCOMPARE(stock->writeObject(), before);
    }
    frmSheetArrangement window;
    window.Initialize(stock, 0);
    QVERIFY(!window.wTemplatePreview1->getPicture().isNull());
    // The orientation already set changes nothing; landscape swaps the layout.
    emit window.cboPageOrientation->activated(0);
    QCOMPARE(window.getTemplateInfo()->writeObject(), before);
    window.cboPageOrientation->setCurrentIndex(1);
    emit window.cboPageOrientation->activated(1);
    // Landscape swaps both pairs: the 8500 by 11000 page becomes 11000 by 8500, and 3 columns by
    // 10 rows become 10 by 3.
    QCOMPARE(window.txt_pagewidth->getValue(), 11000.0);
    QCOMPARE(window.txt_pageheight->getValue(), 8500.0);
    QCOMPARE(window.wSpinText_Columns->getCurrentValue(), 10);
    QCOMPARE(window.wSpinText_Rows->getCurrentValue(), 3);
    // The sheet picture fills its frame across once shown, landscape now.
    window.show();
    const QImage sheet = window.wTemplatePreview1->getPicture();
    QVERIFY2(sheet.width() > sheet.height() && sheet.width() > window.fraPagePreview->width() / 2,
             qPrintable(QStringLiteral("%1x%2").arg(sheet.width()).arg(sheet.height())));
    // Another unit shows the same stored values.
    window.wMeasuringUnit1->setMeasuringUnit(2);
    QCOMPARE(window.getDisplayUnit(), 2);
    QCOMPARE(window.txt_pagewidth->getDisplayUnit(), 2);
    // The unit affects the display alone; getValue() still returns the stored 11000, so switching
    // units cannot introduce rounding.
    QCOMPARE(window.txt_pagewidth->getValue(), 11000.0);
    window.cmdOk->click();
    QVERIFY(window.GetExitStatus());
    QCOMPARE(window.getTemplateInfo()->getPageWidth(), 11000.0);
    QCOMPARE(window.getTemplateInfo()->getColumns(), 10);
    // QCOMPARE needs both sides to have the same type, hence the cast of the enumerator to int.
    QCOMPARE(window.getTemplateInfo()->getPageOrientation(), int(clsTemplateInfo::poLandscape));
}

QTEST_MAIN(tst_PrintWindows)
#include "tst_printwindows.moc"
