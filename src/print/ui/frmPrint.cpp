/*
 * Builds the print dialog in code, fills it from the document, and turns each change back into
 * document state and a new page count. setDocument has to run before the controls mean anything;
 * it feeds the writeValues methods, which hold a lock on m_eventQueue so that the change handlers
 * ignore values set by code. A handler stores its value first and then calls refreshPages, because
 * the page count is computed from the document and not from the controls. Printing goes through a
 * chain of checks that each explain a failure to the user, then hands the document and page range
 * to the print task.
 */
#include "print/ui/frmPrint.h"

#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOQuantity.h"
#include "data/query/modWDO.h"
#include "data/query/modWDOMisc.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "base/modDialogs.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "platform/recordset/clsEventLock.h"
#include "print/clsPrintController.h"
#include "document/clsPrintOptions.h"
#include "print/clsPrintTask.h"
#include "document/clsPrinterSettings.h"
#include "base/infPrintTarget.h"
#include "print/modPrint.h"
#include "print/ui/frmPrintProgress.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modPrinterKinds.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "util/clsMousePointer.h"
#include "util/clsSelectionList.h"
#include "util/modMiscUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int kErrFill = 1001;
// Upper bound of the copies box; a larger stored number of copies would be shown cut down to this.
constexpr int kMaxCopies = 1000000;

QString loc(const QString& key, const QVariantList& args = {}) { return modL10::translate(key, args); }

// Raises the maximum to the minimum when a count is too small, so a total of 0 pages gives the
// range 1 to 1.
void setRange(QSpinBox* box, int minimum, int maximum)
{
    box->setRange(minimum, std::max(minimum, maximum));
    box->setSingleStep(1);
}
} // namespace

frmPrint::frmPrint(QWidget* parent)
    : QDialog(parent)
{
    // cmdHelp_Click looks up the help topic by this name, so renaming the form also changes which
    // topic is found.
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print"));
    // The controls must exist before the two texts below are set and before localizeForm walks the
    // form.
    buildControls();
    lblPrintAsGraphicsNote->setText(loc(QStringLiteral("Warning: The document contains graphics that ")
                                       + QStringLiteral("are only supported when the print mode is set to 'Send Bitmap'")));
    // The label shows rich text, so the translated sentence is escaped to keep characters such as
    // < or & from being read as markup. The target "fix" only makes the text a link; the click
    // handler takes no notice of it.
    wHyperLabel_AutoFix->setText(QStringLiteral("<a href=\"fix\">%1</a>")
                                     .arg(loc(QStringLiteral("Click here to auto-fix this problem")).toHtmlEscaped()));
    modL10::localizeForm(this);
}

frmPrint::~frmPrint() = default;

// Creates the frames from top to bottom, then connects the signals. Texts are set in English here
// and translated by the localizeForm call in the constructor. The two quantity radio buttons share
// the parent fraQuantity, which is what makes them exclude each other.
void frmPrint::buildControls()
{
    auto* layout = new QVBoxLayout(this);

    fraPrinter = new QGroupBox(QStringLiteral("Printer"), this);
    auto* printer = new QGridLayout(fraPrinter);
    lblPrinter = new QLabel(QStringLiteral("Printer:"), fraPrinter);
    lblType = new QLabel(QStringLiteral("Type:"), fraPrinter);
    lblPort = new QLabel(QStringLiteral("Port:"), fraPrinter);
    cmdPrintSetup = new QPushButton(QStringLiteral("Se&tup"), fraPrinter);
    printer->addWidget(lblPrinter, 0, 0);
    printer->addWidget(lblType, 1, 0);
    printer->addWidget(lblPort, 2, 0);
    printer->addWidget(cmdPrintSetup, 0, 1);
    printer->setColumnStretch(0, 1);

    fraQuantity = new QGroupBox(QStringLiteral("Quantity"), this);
    auto* quantity = new QGridLayout(fraQuantity);
    lblNumberOfCopies = new QLabel(QStringLiteral("Number of labels:"), fraQuantity);
    optFixedQuantity = new QRadioButton(QStringLiteral("&Number of copies of each record:"), fraQuantity);
    optFixedQuantity->setChecked(true);
    wSpinText_Copies = new QSpinBox(fraQuantity);
    wSpinText_Copies->setObjectName(QStringLiteral("wSpinText_Copies"));
    optDBQuantity = new QRadioButton(QStringLiteral("&Read copies from database field:"), fraQuantity);
    cboQuantityField = new QComboBox(fraQuantity);
    // Needed before the connect calls below, since a combo box has a line edit only while it is
    // editable.
    cboQuantityField->setEditable(true);
    cmdNumberOfCopies = new QPushButton(QStringLiteral("&Options"), fraQuantity);
    fraStartPosition = new QWidget(fraQuantity);
    auto* start = new QHBoxLayout(fraStartPosition);
    start->setContentsMargins(0, 0, 0, 0);
    lblStart = new QLabel(QStringLiteral("&Start printing at:"), fraStartPosition);
    wSpinText_StartPrintingAt = new QSpinBox(fraStartPosition);
    wSpinText_StartPrintingAt->setObjectName(QStringLiteral("wSpinText_StartPrintingAt"));
    lblStart->setBuddy(wSpinText_StartPrintingAt);
    start->addWidget(lblStart);
    start->addWidget(wSpinText_StartPrintingAt);
    start->addStretch(1);
    quantity->addWidget(lblNumberOfCopies, 0, 0);
    quantity->addWidget(optFixedQuantity, 1, 0);
    // Spans rows 0 and 1 because the box serves both the plain label in row 0 and the radio button
    // in row 1, of which writeValuesToCopiesUI shows just one.
    quantity->addWidget(wSpinText_Copies, 0, 1, 2, 1, Qt::AlignVCenter);
    quantity->addWidget(cmdNumberOfCopies, 0, 2, 2, 1, Qt::AlignVCenter);
    quantity->addWidget(optDBQuantity, 2, 0);
    quantity->addWidget(cboQuantityField, 2, 1, 1, 2);
    quantity->addWidget(fraStartPosition, 3, 0, 1, 3);

    fraRecords = new QGroupBox(QStringLiteral("Records"), this);
    auto* records = new QVBoxLayout(fraRecords);
    fraRecordRange = new QWidget(fraRecords);
    auto* range = new QHBoxLayout(fraRecordRange);
    range->setContentsMargins(0, 0, 0, 0);
    txtSelectedRecords = new QLineEdit(fraRecordRange);
    txtSelectedRecords->setReadOnly(true);
    cmdDBRecordSelection = new QPushButton(QStringLiteral("Se&lect"), fraRecordRange);
    range->addWidget(txtSelectedRecords, 1);
    range->addWidget(cmdDBRecordSelection);
    fraNoFieldsPresentNote = new QWidget(fraRecords);
    auto* note = new QVBoxLayout(fraNoFieldsPresentNote);
    note->setContentsMargins(0, 0, 0, 0);
    lblRecordsNote = new QLabel(fraNoFieldsPresentNote);
    lblRecordsNote->setWordWrap(true);
    note->addWidget(lblRecordsNote);
    records->addWidget(fraRecordRange);
    records->addWidget(fraNoFieldsPresentNote);

    fraPages = new QGroupBox(QStringLiteral("Pages"), this);
    auto* pages = new QHBoxLayout(fraPages);
    chkAllPages = new QCheckBox(QStringLiteral("&All"), fraPages);
    chkAllPages->setChecked(true);
    wSpinText_StartPage = new QSpinBox(fraPages);
    wSpinText_StartPage->setObjectName(QStringLiteral("wSpinText_StartPage"));
    lblTo = new QLabel(QStringLiteral("to"), fraPages);
    wSpinText_EndPage = new QSpinBox(fraPages);
    wSpinText_EndPage->setObjectName(QStringLiteral("wSpinText_EndPage"));
    lblOf = new QLabel(QStringLiteral("of"), fraPages);
    lblPages = new QLabel(fraPages);
    lblPages->setObjectName(QStringLiteral("lblPages"));
    cmdPreview = new QPushButton(QStringLiteral("&Preview"), fraPages);
    for (QWidget* w : std::initializer_list<QWidget*>{chkAllPages, wSpinText_StartPage, lblTo, wSpinText_EndPage,
                                                      lblOf, lblPages})
        pages->addWidget(w);
    pages->addStretch(1);
    pages->addWidget(cmdPreview);

    fraPrintAsGraphics = new QWidget(this);
    auto* graphics = new QVBoxLayout(fraPrintAsGraphics);
    lblPrintAsGraphicsNote = new QLabel(fraPrintAsGraphics);
    lblPrintAsGraphicsNote->setWordWrap(true);
    wHyperLabel_AutoFix = new QLabel(fraPrintAsGraphics);
    wHyperLabel_AutoFix->setTextFormat(Qt::RichText);
    graphics->addWidget(lblPrintAsGraphicsNote);
    graphics->addWidget(wHyperLabel_AutoFix);
    fraPrintAsGraphics->hide();

    frameButtons = new QWidget(this);
    auto* buttons = new QHBoxLayout(frameButtons);
    cmdPrint = new QPushButton(QStringLiteral("Print"), frameButtons);
    cmdPrint->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), frameButtons);
    cmdHelp = new QPushButton(QStringLiteral("Help"), frameButtons);
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);

    for (QWidget* frame : std::initializer_list<QWidget*>{fraPrinter, fraQuantity, fraRecords, fraPages,
                                                          fraPrintAsGraphics, frameButtons})
        layout->addWidget(frame);
    // Ties the dialog's size to the layout's size hint, so the window shrinks or grows by itself
    // when frames are hidden or shown at run time.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Texts replaced at run time keep them.
    for (QWidget* w : std::initializer_list<QWidget*>{lblPrinter, lblType, lblPort, lblRecordsNote,
                                                      lblPrintAsGraphicsNote, wHyperLabel_AutoFix, lblPages})
        w->setProperty("tag", QStringLiteral("DNT"));

    connect(cmdPrint, &QPushButton::clicked, this, &frmPrint::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrint::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPrint::cmdHelp_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmPrint::cmdPreview_Click);
    connect(cmdPrintSetup, &QPushButton::clicked, this, &frmPrint::cmdPrintSetup_Click);
    connect(cmdNumberOfCopies, &QPushButton::clicked, this, &frmPrint::cmdNumberOfCopies_Click);
    connect(cmdDBRecordSelection, &QPushButton::clicked, this, &frmPrint::cmdDBRecordSelection_Click);
    // The clicked signal is used for the check box and the radio buttons because, unlike toggled,
    // it does not fire when code calls setChecked.
    connect(chkAllPages, &QCheckBox::clicked, this, &frmPrint::chkAllPages_Click);
    connect(optDBQuantity, &QRadioButton::clicked, this, &frmPrint::optDBQuantity_Click);
    connect(optFixedQuantity, &QRadioButton::clicked, this, &frmPrint::optFixedQuantity_Click);
    connect(wSpinText_Copies, &QSpinBox::editingFinished, this, &frmPrint::wSpinText_Copies_Validate);
    connect(wSpinText_StartPrintingAt, &QSpinBox::editingFinished, this,
            &frmPrint::wSpinText_StartPrintingAt_Validate);
    // Two connections cover the two ways to name a column: picking it from the list and typing it.
    // Both may fire for one change; the comparison in the handler lets the second one pass without
    // effect.
    connect(cboQuantityField, &QComboBox::activated, this, &frmPrint::cboQuantityField_Validate);
    connect(cboQuantityField->lineEdit(), &QLineEdit::editingFinished, this, &frmPrint::cboQuantityField_Validate);
    connect(wHyperLabel_AutoFix, &QLabel::linkActivated, this, &frmPrint::wHyperLabel_AutoFix_Click);
}

void frmPrint::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    wSpinText_Copies->setFocus();
}

void frmPrint::showRecordSelectionButton(bool show) { cmdDBRecordSelection->setVisible(show); }

// The document is taken by reference, so a caller that passes an empty pointer gets the newly
// created document back in it. The dialog and the caller then share one object, and edits made
// here are visible to the caller at once.
void frmPrint::setDocument(std::shared_ptr<clsDocument>& document, const QString& title, const QString& uniqueIdField)
{
    if (!document)
        document = std::make_shared<clsDocument>();
    m_document = document;
    m_uniqueIdField = uniqueIdField;
    writeValuesToUI(title);
    // When copies come from a database column, the first page count was made before the quantities
    // were read, so they are read now and the pages counted again.
    const auto session = m_document->getWDOSession();
    if (session && session->getDBQuantity() && session->getDBQuantity()->getApplyToPrinting())
        refreshPages(true);
}

// ---- filling the controls

void frmPrint::writeValuesToUI(const QString& title)
{
    // While this lock lives, the change handlers see a busy queue and return, so filling the
    // controls does not write back into the document.
    clsEventLock lock(m_eventQueue);
    writeCaption(title);
    writeValuesToPrinterUI();
    writeValuesToCopiesUI();
    writeValuestoRecordsUI();
    // Zero for both pages means no earlier choice, which selects the whole document.
    writeValuesToPageUI(0, 0);
}

// Picks the window title in three steps: a title that is not blank is used as it stands, else the
// document caption gives "Print - caption", else the card name is appended to "Print".
void frmPrint::writeCaption(const QString& title)
{
    if (!title.trimmed().isEmpty()) {
        setWindowTitle(title);
        return;
    }
    const QString print = loc(QStringLiteral("Print"));
    const QString caption = m_document->getCaption();
    if (caption.isEmpty()) {
        QString noun = modProductCaption::getCardName();
        // The first letter is raised before the lookup, so the translation key is the capitalised
        // noun. The emptiness test protects the access to the first character.
        if (!noun.isEmpty())
            noun[0] = noun[0].toUpper();
        setWindowTitle(print + u' ' + loc(noun));
    } else {
        setWindowTitle(print + QStringLiteral(" - ") + caption);
    }
}

void frmPrint::writeValuesToPrinterUI()
{
    const auto settings = m_document->getPrinterSettings();
    if (!settings)
        return;
    // Runs before the name, type and port are read, so that the labels show the synchronized
    // settings.
    settings->synchronizeWithPrinter(true);
    lblPrinter->setText(loc(QStringLiteral("Printer:")) + u' ' + settings->getPrinterName());
    lblType->setText(loc(QStringLiteral("Type: <ST>"),
                        {modPrinterKinds::getCaption(settings->getPrinterType())}));
    const auto printer = settings->getPrinterObject();
    QString port = printer ? printer->getPort() : QString();
    if (port.isEmpty())
        port = loc(QStringLiteral("Unknown Port"));
    lblPort->setText(loc(QStringLiteral("Location:")) + u' ' + port);
    // The warning with its auto-fix link appears only in native command mode. As this is decided
    // on each call, calling the method again after a mode change is enough to hide or show it.
    fraPrintAsGraphics->setVisible(modPrint::isNativeCommandMode(m_document.get()));
}

void frmPrint::writeValuesToCopiesUI()
{
    const auto session = m_document->getWDOSession();
    const auto pageSettings = m_document->getPageSettings();
    const auto options = m_document->getPrintOptions();
    if (!session || !pageSettings || !options)
        return;
    // A lock of its own is needed because cmdNumberOfCopies_Click calls this method without going
    // through writeValuesToUI.
    clsEventLock lock(m_eventQueue);
    const bool linked = m_document->isLinkedWithDB();
    const auto stock = pageSettings->getTemplateInfo();
    // Without template information the page counts as a single label, one row by one column.
    const int rows = stock ? stock->getRows() : 1;
    const int columns = stock ? stock->getColumns() : 1;

    // The range must come before the value, since a spin box clamps to its current range: with the
    // default maximum of 99, 250 copies would turn into 99.
    setRange(wSpinText_Copies, 1, kMaxCopies);
    wSpinText_Copies->setValue(options->getCopies());

    const auto quantity = session->getDBQuantity();
    cboQuantityField->clear();
    if (const auto columnList = session->getWDOXColumnList()) {
        if (const auto candidates = columnList->getColumnListForColumnCategory(ccatAscii)) {
            // Column indexes start at 1 here, so the loop runs up to and including the number of
            // columns.
            for (int i = 1; i <= candidates->getNumberOfColumns(); ++i)
                if (const auto column = candidates->getColumnAtIndex(i))
                    cboQuantityField->addItem(column->getColumnName());
        }
    }
    // The box is editable, so a stored column name is shown even when it is not among the
    // candidates just added.
    cboQuantityField->setCurrentText(quantity ? quantity->getQuantityColumn() : QString());

    // A document without database fields falls back to the fixed quantity, even if its session
    // still has the column quantity switched on.
    const bool fromColumn = linked && quantity && quantity->getApplyToPrinting();
    optDBQuantity->setChecked(fromColumn);
    // Qt does not let the checked button of an exclusive pair be unchecked directly. Going back to
    // the fixed quantity therefore takes effect through this call, which checks the other button.
    optFixedQuantity->setChecked(!fromColumn);

    // Limits the start cell to the labels on one page: 30 labels per page allow 1 to 30.
    setRange(wSpinText_StartPrintingAt, 1, pageSettings->getLabelsPerPage());
    wSpinText_StartPrintingAt->setValue(options->getStartPrintingAt());

    enableQuantityControls(linked);

    lblNumberOfCopies->setVisible(!linked);
    optFixedQuantity->setVisible(linked);
    optDBQuantity->setVisible(linked);
    cboQuantityField->setVisible(linked);

    // A start cell makes sense only with several cells on a page. A template of 1 by 1 hides the
    // start position and the options button, one of 10 by 3 shows both.
    const bool sheet = columns > 1 || rows > 1;
    fraStartPosition->setVisible(sheet);
    cmdNumberOfCopies->setVisible(sheet);
}

// Allows input either in the copies box or in the column box, depending on the checked radio
// button. Without a database link the fixed quantity is forced first, so the column box below is
// judged by the corrected choice.
void frmPrint::enableQuantityControls(bool linked)
{
    wSpinText_Copies->setEnabled(!(optDBQuantity->isChecked() && linked));
    if (!linked) {
        optDBQuantity->setChecked(false);
        optFixedQuantity->setChecked(true);
    }
    optDBQuantity->setEnabled(linked);
    cboQuantityField->setEnabled(optDBQuantity->isChecked() && linked);
    lblStart->setEnabled(true);
    wSpinText_StartPrintingAt->setEnabled(true);
}

// Shows the selection as ranges out of the list's maximum: the ranges "1-5" and a maximum of 40
// give "1-5 of 40", with "(Filtered)" added while a filter is on. A missing selection is treated
// like an empty one.
void frmPrint::writeValuestoRecordsUI()
{
    const auto session = m_document->getWDOSession();
    if (!session)
        return;
    QString text;
    const clsSelectionList* selection = session->getPrintSelection();
    const QString ranges = selection ? selection->getRangeList() : QString();
    if (!ranges.isEmpty()) {
        text = ranges + QStringLiteral(" of ") + QString::number(selection->getListMax());
        if (session->isFilterOn())
            text += u' ' + loc(QStringLiteral("(Filtered)"));
    } else {
        text = loc(QStringLiteral("No database records are selected for printing."));
    }
    txtSelectedRecords->setText(text);
    showRecordsFrame();
}

// Shows either the selection line or a note in its place, never both. The link is tested first,
// because the state of the recordset does not matter to a document without database fields.
void frmPrint::showRecordsFrame()
{
    fraRecords->setVisible(true);
    const auto session = m_document->getWDOSession();
    const auto recordset = session ? session->getRecordset() : nullptr;
    if (!m_document->isLinkedWithDB()) {
        lblRecordsNote->setText(loc(QStringLiteral("Document does not contain any database-linked fields.")));
        fraNoFieldsPresentNote->setVisible(true);
        fraRecordRange->setVisible(false);
    } else if (session && session->isFilterOn() && (!recordset || recordset->getRecordCount() <= 0)) {
        lblRecordsNote->setText(loc(QStringLiteral("There are no records present in the linked database table.")));
        fraNoFieldsPresentNote->setVisible(true);
        fraRecordRange->setVisible(false);
    } else {
        fraNoFieldsPresentNote->setVisible(false);
        fraRecordRange->setVisible(true);
    }
}

// Counts the pages and fits the range to them; 0 as start or end means first or last page. With
// "All" off, a range of 3 to 5 and a total that drops from 12 to 4, the end box clamps 5 to 4 and
// the range becomes 3 to 4. With "All" on, the passed pages are ignored.
void frmPrint::writeValuesToPageUI(int startPage, int endPage)
{
    clsPrintController controller;
    controller.setDocument(m_document.get());
    const int total = controller.getTotalPagesToPrint();
    // The label is also the store for the total, read back by getShownTotalPages. The page boxes
    // cannot serve for this, as they show at least 1 even when nothing is to be printed.
    lblPages->setText(QString::number(total));
    setRange(wSpinText_StartPage, 1, total);
    setRange(wSpinText_EndPage, 1, total);
    const bool all = chkAllPages->isChecked();
    wSpinText_StartPage->setEnabled(!all);
    wSpinText_EndPage->setEnabled(!all);
    wSpinText_StartPage->setValue(all || startPage == 0 ? 1 : startPage);
    wSpinText_EndPage->setValue(all || endPage == 0 ? total : endPage);
}

// Relies on the label holding plain digits; a grouped number such as "1,200" would convert to 0
// and look like nothing to print.
int frmPrint::getShownTotalPages() const { return lblPages->text().toInt(); }

// ---- reacting to changes

void frmPrint::refreshPages(bool reReadQuantities)
{
    if (reReadQuantities) {
        if (const auto session = m_document->getWDOSession())
            session->synchronizeDBQuantity();
    }
    {
        clsEventLock lock(m_eventQueue);
        writeValuesToPageUI(wSpinText_StartPage->value(), wSpinText_EndPage->value());
    }
    m_modified = true;
}

// Both boxes go back to the full range whichever way the box is switched, so after unticking it
// the user narrows down from all pages. The document is not touched.
void frmPrint::chkAllPages_Click()
{
    const bool all = chkAllPages->isChecked();
    wSpinText_StartPage->setEnabled(!all);
    wSpinText_EndPage->setEnabled(!all);
    wSpinText_StartPage->setValue(1);
    wSpinText_EndPage->setValue(getShownTotalPages());
}

void frmPrint::wSpinText_Copies_Validate()
{
    if (!m_document || m_eventQueue.isBusy())
        return;
    const auto options = m_document->getPrintOptions();
    // editingFinished also comes when the field is merely left, so an unchanged value must stop
    // here, or it would trigger a count and mark the document as modified.
    if (!options || wSpinText_Copies->value() == options->getCopies())
        return;
    options->setCopies(wSpinText_Copies->value());
    refreshPages(false);
}

void frmPrint::wSpinText_StartPrintingAt_Validate()
{
    if (!m_document || m_eventQueue.isBusy())
        return;
    const auto options = m_document->getPrintOptions();
    if (!options || wSpinText_StartPrintingAt->value() == options->getStartPrintingAt())
        return;
    options->setStartPrintingAt(wSpinText_StartPrintingAt->value());
    refreshPages(false);
}

void frmPrint::cboQuantityField_Validate()
{
    if (!m_document || m_eventQueue.isBusy())
        return;
    const auto session = m_document->getWDOSession();
    const auto quantity = session ? session->getDBQuantity() : nullptr;
    if (!quantity || cboQuantityField->currentText() == quantity->getQuantityColumn())
        return;
    // The new column brings other quantities, which is why they are read again before the pages
    // are counted.
    quantity->setQuantityColumn(cboQuantityField->currentText());
    refreshPages(true);
}

void frmPrint::optDBQuantity_Click()
{
    if (m_eventQueue.isBusy() || !m_document)
        return;
    const auto session = m_document->getWDOSession();
    const auto quantity = session ? session->getDBQuantity() : nullptr;
    if (!quantity)
        return;
    // Set before the count, because the page total is worked out from the document's state.
    quantity->setApplyToPrinting(true);
    enableQuantityControls(true);
    // If the column is the same and its total is not 0, the quantities are taken as already read
    // and only the pages are counted. A total of 0 is treated as not read yet and leads to a new
    // read.
    if (cboQuantityField->currentText() == quantity->getQuantityColumn() && quantity->getTotalQuantity() != 0) {
        refreshPages(false);
    } else {
        quantity->setQuantityColumn(cboQuantityField->currentText());
        refreshPages(true);
    }
}

void frmPrint::optFixedQuantity_Click()
{
    if (m_eventQueue.isBusy() || !m_document)
        return;
    const auto session = m_document->getWDOSession();
    // Only the switch is turned off; the column name stays in the session, so going back to the
    // database quantity can pick it up again.
    if (const auto quantity = session ? session->getDBQuantity() : nullptr)
        quantity->setApplyToPrinting(false);
    // The enabled state of the database button stands for the link, since enableQuantityControls
    // last set it from that.
    enableQuantityControls(optDBQuantity->isEnabled());
    refreshPages(false);
}

void frmPrint::cmdDBRecordSelection_Click()
{
    const auto session = m_document ? m_document->getWDOSession() : nullptr;
    if (!session)
        return;
    const auto chosen = modDialogs::getLaunchers().showRecordSelectionDialog(*session, 0, true, 0);
    // No result and a result of false are both taken as no new selection and leave everything as
    // it was.
    if (!chosen || !*chosen)
        return;
    writeValuestoRecordsUI();
    refreshPages(true);
}

void frmPrint::cmdNumberOfCopies_Click()
{
    if (!m_document || !modDialogs::showPrintOptionsDialog(m_document, 1, false))
        return;
    // The options dialog works on the same document, so the controls are filled from it again
    // before the pages are counted.
    writeValuesToCopiesUI();
    refreshPages(true);
}

void frmPrint::cmdPrintSetup_Click()
{
    if (!m_document || !modDialogs::showPrintOptionsDialog(m_document, 2, false))
        return;
    writeValuesToPrinterUI();
    refreshPages(false);
}

void frmPrint::wHyperLabel_AutoFix_Click()
{
    if (!m_document)
        return;
    modPrint::setBitmapPrintMode(m_document.get());
    // Fills the printer frame again, which also decides anew whether the warning with this link
    // stays visible.
    writeValuesToPrinterUI();
}

// ---- checks, preview and print

bool frmPrint::verifyDatabaseForPrinting()
{
    if (!m_document->isLinkedWithDB())
        return true;
    const auto session = m_document->getWDOSession();
    QString message;
    if (!modWDOMisc::checkSessionForUse(session.get(), message)) {
        modCLShare::showMessage(message, modCLShare::vbOKOnly, QString(), false);
        return false;
    }
    const auto recordset = session->getRecordset();
    if (!recordset || !recordset->containsRecords()) {
        const auto command = session->getCommand();
        const QString table = command ? command->getLinkedTableNameWithCategory() : QString();
        const QString quoted = u'"' + table + u'"';
        QString text;
        // The advice depends on the filter: with one active, its conditions may be what leaves the
        // table empty, so changing them is offered besides adding records.
        if (session->isFilterOn())
            text = loc(QStringLiteral("There are no records present in the filtered table ")) + quoted + u'.'
                   + QStringLiteral("\r\n\r\n") + loc(QStringLiteral("To correct this problem:")) + QStringLiteral("\r\n")
                   + loc(QStringLiteral(" -  Modify 'Filter & Sort' conditions for printing")) + QStringLiteral("\r\n")
                   + loc(QStringLiteral(" -  Add records to the database"));
        else
            text = loc(QStringLiteral("There are no records present in the table ")) + quoted + u'.'
                   + QStringLiteral("\r\n\r\n") + loc(QStringLiteral("To correct this problem:")) + QStringLiteral("\r\n")
                   + loc(QStringLiteral(" -  Add records to the database"));
        modCLShare::showMessage(text, modCLShare::vbOKOnly, loc(QStringLiteral("No Records Present")), false);
        return false;
    }
    const clsSelectionList* selection = session->getPrintSelection();
    if (!selection || selection->getRangeList().isEmpty()) {
        modCLShare::showMessage(loc(QStringLiteral("No database records are currently selected for printing."))
                                    + QStringLiteral("\r\n")
                                    + loc(QStringLiteral("Please select the records that you would like to print.")),
                                modCLShare::vbOKOnly, loc(QStringLiteral("No Database Records Selected For Printing")),
                                false);
        return false;
    }
    const auto quantity = session->getDBQuantity();
    // The total matters only when copies come from the column; with a fixed quantity, zeros in the
    // database do not block printing.
    if (quantity && quantity->getApplyToPrinting() && quantity->getTotalQuantity() <= 0) {
        modMessages::showMsgQuantityValuesAreZeros();
        return false;
    }
    return true;
}

bool frmPrint::verifyPrintRules()
{
    const auto options = m_document->getPrintOptions();
    // Documents with print rules switched off, or without print options, pass without a dialog.
    if (!options || !options->getEnablePrintRules())
        return true;
    return modDialogs::showPrintRuleVerifyDialog(m_document, m_uniqueIdField, m_failedPrintIDs);
}

// Handles the cases where printing starts without the field losing focus, for example when
// cmdPrint_Click is called from code. Only the field with the focus can hold such a value. For the
// column, the combo box and its inner line edit are both compared, as either may be reported as
// focused.
void frmPrint::validateControls()
{
    // A value typed but not yet confirmed reaches the document before the checks.
    QWidget* focused = focusWidget();
    if (focused == wSpinText_Copies)
        wSpinText_Copies_Validate();
    else if (focused == wSpinText_StartPrintingAt)
        wSpinText_StartPrintingAt_Validate();
    else if (focused == cboQuantityField || focused == cboQuantityField->lineEdit())
        cboQuantityField_Validate();
}

void frmPrint::cmdPreview_Click()
{
    if (!m_document || !verifyDatabaseForPrinting())
        return;
    modDialogs::showPreviewDialog(m_document);
    // Records that the preview was opened; the flag stays set for the life of the dialog.
    m_previewed = true;
}

void frmPrint::cmdPrint_Click()
{
    if (!m_document)
        return;
    // Comes first because a pending value can change the page total and range that the next checks
    // read.
    validateControls();
    if (getShownTotalPages() <= 0) {
        modMessages::showMsgNothingToPrint();
        return;
    }
    // Each box is limited to the existing pages, but not against the other, so a range such as 5
    // to 3 can be entered and is turned down here. The dialog stays open with the focus on the
    // start page.
    if (wSpinText_StartPage->value() > wSpinText_EndPage->value()) {
        modMessages::showMsgInvalidPageRange();
        wSpinText_StartPage->setFocus();
        return;
    }
    // The print rules are checked only after the database has passed, so their dialog does not
    // appear for a document that could not print anyway.
    if (!verifyDatabaseForPrinting() || !verifyPrintRules()) {
        m_printed = false;
        return;
    }
    clsMousePointer pointer;
    pointer.showWaitingState();
    const auto settings = m_document->getPrinterSettings();
    m_printed = frmPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, m_document, nullptr, nullptr,
                                                 wSpinText_StartPage->value(), wSpinText_EndPage->value(),
                                                 settings ? settings->getPrintSide() : 0, true);
    pointer.restorePreviousState();
    // The dialog closes whether or not the task succeeded. Hiding ends a running exec() without an
    // accepted result, so the caller has to ask isDocumentPrinted instead.
    hide();
}

// Cancelling does not undo anything: values already written into the document stay there, and
// isDocumentModified still reports them.
void frmPrint::cmdCancel_Click()
{
    m_printed = false;
    hide();
}

// Escape and the window's close button arrive here in Qt, so they are treated just like the Cancel
// button.
void frmPrint::reject() { cmdCancel_Click(); }

void frmPrint::cmdHelp_Click()
{
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForFormName(objectName()),
                                    modMiscUtilities::kHelpContext);
}
