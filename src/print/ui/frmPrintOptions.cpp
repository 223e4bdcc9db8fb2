/*
 * Builds the print options dialog in code and moves values between its widgets and a clsDocument.
 * setDocument fills the pages that the tab mode asks for and has to come before "Ok" can be used,
 * because readValuesFromUI works on m_document without testing it. While the dialog is open, the
 * copies, the start cell and the cell picker follow one another through signals that meet in
 * refreshSelectedCells. The copies, start cell and direction go back into the document's print
 * options in readValuesFromUI, which cmdOK_Click calls, so Cancel drops those edits.
 */
#include "print/ui/frmPrintOptions.h"

#include "controls/ui/wSpinText.h"
#include "data/query/clsWDOQuantity.h"
#include "data/query/modWDO.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsPrintOptions.h"
#include "document/clsPrinterSettings.h"
#include "document/clsTemplateInfo.h"
#include "print/ui/wPageCellSelector.h"
#include "print/ui/wPrinterSettings.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

frmPrintOptions::frmPrintOptions(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintOptions"));
    setWindowTitle(QStringLiteral("Print Options"));
    auto* layout = new QVBoxLayout(this);
    sstOptions = new QTabWidget(this);

    fraCopiesPage = new QWidget(sstOptions);
    fraCopiesPage->setProperty("tag", QStringLiteral("DNT"));
    auto* copiesLayout = new QVBoxLayout(fraCopiesPage);
    auto* copies = new QGroupBox(QStringLiteral("Copies"), fraCopiesPage);
    fraNumOfCopies = copies;
    auto* copiesGrid = new QGridLayout(copies);
    optFixedQuantity = new QRadioButton(QStringLiteral("&Number of copies of each record:"), copies);
    optFixedQuantity->setChecked(true);
    lblNumerOfCopies = new QLabel(QStringLiteral("&Number of copies:"), copies);
    wSpinText_Copies = new wSpinText(copies);
    lblNumerOfCopies->setBuddy(wSpinText_Copies);
    optDBQuantity = new QRadioButton(QStringLiteral("&Read number of copies of each record from database field:"), copies);
    cboQuantityField = new QComboBox(copies);
    cboQuantityField->setProperty("tag", QStringLiteral("DNT"));
    // The radio button and the plain label share grid cell (0, 0). writeValuesToCopiesUI shows one
    // of them and hides the other, depending on whether the document is linked with a database.
    copiesGrid->addWidget(optFixedQuantity, 0, 0);
    copiesGrid->addWidget(lblNumerOfCopies, 0, 0);
    copiesGrid->addWidget(wSpinText_Copies, 0, 1);
    copiesGrid->addWidget(optDBQuantity, 1, 0);
    copiesGrid->addWidget(cboQuantityField, 1, 1);
    copiesLayout->addWidget(copies);

    auto* start = new QGroupBox(QStringLiteral("Start At"), fraCopiesPage);
    fraStartPosition = start;
    auto* startGrid = new QGridLayout(start);
    auto* lblStart = new QLabel(QStringLiteral("&Start printing at:"), start);
    wSpinText_StartPrintingAt = new wSpinText(start);
    lblStart->setBuddy(wSpinText_StartPrintingAt);
    wPageCellSelector1 = new wPageCellSelector(start);
    chkUpdateStart = new QCheckBox(QStringLiteral("&Update after print"), start);
    fraPrintingOrder = new QWidget(start);
    fraPrintingOrder->setProperty("tag", QStringLiteral("DNT"));
    auto* order = new QHBoxLayout(fraPrintingOrder);
    order->setContentsMargins(0, 0, 0, 0);
    auto* lblDirection = new QLabel(QStringLiteral("Printing &Order:"), fraPrintingOrder);
    cboPrintingOrder = new QComboBox(fraPrintingOrder);
    cboPrintingOrder->addItems({QStringLiteral("Across then down"), QStringLiteral("Down then across")});
    lblDirection->setBuddy(cboPrintingOrder);
    order->addWidget(lblDirection);
    order->addWidget(cboPrintingOrder);
    startGrid->addWidget(lblStart, 0, 0);
    startGrid->addWidget(wSpinText_StartPrintingAt, 0, 1);
    startGrid->addWidget(wPageCellSelector1, 0, 2, 3, 1);
    startGrid->addWidget(chkUpdateStart, 1, 0, 1, 2);
    startGrid->addWidget(fraPrintingOrder, 2, 0, 1, 2);
    copiesLayout->addWidget(start);
    copiesLayout->addStretch(1);
    sstOptions->addTab(fraCopiesPage, QStringLiteral("&Copies"));

    fraSetupPage = new QWidget(sstOptions);
    auto* setupLayout = new QVBoxLayout(fraSetupPage);
    wPrinterSettings1 = new wPrinterSettings(fraSetupPage);
    // Stays hidden until setDocument has had its chance to fill it, and is shown at the end of
    // that call.
    wPrinterSettings1->hide();
    setupLayout->addWidget(wPrinterSettings1);
    sstOptions->addTab(fraSetupPage, QStringLiteral("&Print Setup"));

    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    layout->addWidget(sstOptions);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmPrintOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
    // clicked comes from the user and not from setChecked, so enableQuantityUI can change the
    // buttons itself without being called again. Passing true fits because these buttons are
    // visible only for a document linked with a database.
    for (QRadioButton* option : {optFixedQuantity, optDBQuantity})
        connect(option, &QRadioButton::clicked, this, [this] { enableQuantityUI(true); });
    // Index 1 is "Down then across". An index of -1 means that nothing is selected and leaves the
    // picker as it was.
    connect(cboPrintingOrder, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            wPageCellSelector1->setVerticalMajor(index == 1);
    });
    connect(wSpinText_Copies, &wSpinText::valueChanged, this, &frmPrintOptions::refreshSelectedCells);
    connect(wSpinText_StartPrintingAt, &wSpinText::valueChanged, this, &frmPrintOptions::refreshSelectedCells);
    connect(wPageCellSelector1, &wPageCellSelector::cellsSelected, this, &frmPrintOptions::cellsSelected);
    modL10::localizeForm(this);
}

frmPrintOptions::~frmPrintOptions() = default;

// The reference is both input and output: a document created here is also the caller's afterwards.
// The mode tests read "not the other page", so mode 0 fills both pages, mode 1 the copies page and
// mode 2 the printer page. readValuesFromUI repeats the same tests and has to stay in step with
// them.
void frmPrintOptions::setDocument(std::shared_ptr<clsDocument>& document, int tabMode, bool forReport)
{
    if (!document)
        document = std::make_shared<clsDocument>();
    m_document = document;
    m_tabMode = tabMode;
    if (m_tabMode != 2)
        writeValuesToCopiesUI();
    if (m_tabMode != 1)
        writeValuesToPrinterUI(forReport);
    showPrintOptionTabs();
    wPrinterSettings1->show();
}

// Returns without touching the widgets when the session, page settings or print options are
// missing. Otherwise the order matters: limits and list entries first, then the stored values,
// then the enabling and visibility that depend on them.
void frmPrintOptions::writeValuesToCopiesUI()
{
    const auto session = m_document->getWDOSession();
    const auto page = m_document->getPageSettings();
    const auto options = m_document->getPrintOptions();
    if (!session || !page || !options)
        return;
    const bool dbLinked = m_document->isLinkedWithDB();
    const auto stock = page->getTemplateInfo();
    const bool multiRow = stock && stock->getRows() > 1;
    const bool multiColumn = stock && stock->getColumns() > 1;

    wSpinText_Copies->initializeValues(1, 1000000, 1, false);
    // The max keeps the range from 1 to 1 when the page reports no labels, so the second limit
    // never falls below the first.
    wSpinText_StartPrintingAt->initializeValues(1, std::max(1, page->getLabelsPerPage()), 1, false);
    // The text-like columns; their names are never translated.
    const auto quantity = session->getDBQuantity();
    cboQuantityField->clear();
    if (const auto columnList = session->getWDOXColumnList()) {
        if (const auto candidates = columnList->getColumnListForColumnCategory(ccatAscii)) {
            for (int i = 1; i <= candidates->getNumberOfColumns(); ++i)
                if (const auto column = candidates->getColumnAtIndex(i))
                    cboQuantityField->addItem(column->getColumnName());
        }
    }
    // findText gives -1 for a column that is not in the list, which leaves the box without a
    // selection, the same as having no quantity object.
    cboQuantityField->setCurrentIndex(quantity ? cboQuantityField->findText(quantity->getQuantityColumn()) : -1);
    // Must come before enableQuantityUI below, which switches back to the fixed quantity if the
    // document is not linked with a database.
    if (quantity && quantity->getApplyToPrinting())
        optDBQuantity->setChecked(true);
    wPageCellSelector1->setPageSettings(page);

    wSpinText_Copies->setCurrentValue(options->getCopies());
    wSpinText_StartPrintingAt->setCurrentValue(options->getStartPrintingAt());
    writeUpdateStartToUI(options->getUpdateStart());
    const int order = options->getPrintDirection() != 0 ? 1 : 0;
    // A combo box raises currentIndexChanged only when its index really changes. A fresh box
    // stands at 0, so a stored direction of 0 would never reach the picker without this direct
    // call; a stored 1 changes the index and gets there through the signal.
    if (cboPrintingOrder->currentIndex() == order)
        wPageCellSelector1->setVerticalMajor(order == 1);
    cboPrintingOrder->setCurrentIndex(order);
    // Called directly so that the marked cells match the values above even if setting them raised
    // no signal.
    refreshSelectedCells();
    enableQuantityUI(dbLinked);

    lblNumerOfCopies->setVisible(!dbLinked);
    optFixedQuantity->setVisible(dbLinked);
    optDBQuantity->setVisible(dbLinked);
    cboQuantityField->setVisible(dbLinked);
    // A start position needs more than one cell, and an order needs both several rows and several
    // columns. A sheet of 1 row by 3 columns shows the start group without the order; without
    // template information both are hidden.
    fraStartPosition->setVisible(multiRow || multiColumn);
    fraPrintingOrder->setVisible(multiRow && multiColumn);
}

// The print side choice is offered for a double-sided current design; with no designs or no
// current one it stays off.
void frmPrintOptions::writeValuesToPrinterUI(bool forReport)
{
    bool showPrintSide = false;
    if (const auto designs = m_document->getDesigns())
        if (const auto design = designs->getCurrentDesign())
            showPrintSide = design->getDoubleSided();
    // Card encoding comes with the encoder component; until then no document asks for the delay.
    const bool chipEncoding = false;
    const auto settings = m_document->getPrinterSettings();
    wPrinterSettings1->initializeData(settings.get(), m_document->getPageSettings(), forReport, showPrintSide,
                                      chipEncoding);
}

// removeTab takes a page off the tab row without deleting the widget, so the member pointers stay
// valid. Nothing here puts a page back. The index test covers a second call, when indexOf gives
// -1.
void frmPrintOptions::showPrintOptionTabs()
{
    // A hidden page leaves the tab row; the other is then the active one.
    if (m_tabMode == 1) {
        const int index = sstOptions->indexOf(fraSetupPage);
        if (index >= 0)
            sstOptions->removeTab(index);
    } else if (m_tabMode == 2) {
        const int index = sstOptions->indexOf(fraCopiesPage);
        if (index >= 0)
            sstOptions->removeTab(index);
        sstOptions->setCurrentWidget(fraSetupPage);
    }
}

void frmPrintOptions::enableQuantityUI(bool dbEnabled)
{
    wSpinText_Copies->setEnabled(!(optDBQuantity->isChecked() && dbEnabled));
    // The two radio buttons share a parent and exclude each other, so checking the fixed one also
    // unchecks the database one. The test for cboQuantityField below relies on that new state.
    if (!dbEnabled && optDBQuantity->isChecked())
        optFixedQuantity->setChecked(true);
    optDBQuantity->setEnabled(dbEnabled);
    cboQuantityField->setEnabled(optDBQuantity->isChecked() && dbEnabled);
    // The picker follows the database link alone: it is off for a linked document even when the
    // fixed quantity is chosen.
    wPageCellSelector1->setSelectorEnabled(!dbEnabled);
}

// Marks the cells that the job fills on its first sheet. With 30 labels per page, start 5 and 3
// copies mark cells 5 to 7, while 100 copies would end at 104 and are cut to 30. The sum is made
// in 64 bits before it is cut and narrowed to int. The document test matters because the spin
// texts are connected before setDocument is called.
void frmPrintOptions::refreshSelectedCells()
{
    const auto page = m_document ? m_document->getPageSettings() : nullptr;
    if (!page)
        return;
    const int perPage = page->getLabelsPerPage();
    const qint64 s = wSpinText_StartPrintingAt->getCurrentValue();
    const qint64 c = wSpinText_Copies->getCurrentValue();
    wPageCellSelector1->selectCells(int(std::min<qint64>(perPage, s)), int(std::min<qint64>(perPage, s + c - 1)));
}

// Turns a picked range into a start and a count, both ends included: cells 4 to 9 become start 4
// and 6 copies. The two values are set one after the other, so the refresh at the end settles the
// marking once both are in place.
void frmPrintOptions::cellsSelected(int startCell, int endCell)
{
    wSpinText_StartPrintingAt->setCurrentValue(startCell);
    wSpinText_Copies->setCurrentValue(endCell - startCell + 1);
    refreshSelectedCells();
}

void frmPrintOptions::writeUpdateStartToUI(bool update)
{
    chkUpdateStart->setChecked(update);
}

// Gives fixed text that readValuesFromUI compares with "True"; the two spellings must stay the
// same and must not be translated.
QString frmPrintOptions::readUpdateStartFromUI() const
{
    return chkUpdateStart->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
}

// Writes back only the pages that setDocument filled for this tab mode. Without these tests the
// untouched widgets of the other page would overwrite the document's values.
void frmPrintOptions::readValuesFromUI()
{
    if (m_tabMode != 2) {
        const auto session = m_document->getWDOSession();
        const auto options = m_document->getPrintOptions();
        if (session && options) {
            if (const auto quantity = session->getDBQuantity()) {
                quantity->setApplyToPrinting(optDBQuantity->isChecked());
                // With no column selected an empty name is stored, so a stored column that was
                // missing from the list does not survive "Ok".
                quantity->setQuantityColumn(cboQuantityField->currentIndex() >= 0 ? cboQuantityField->currentText()
                                                                                  : QString());
            }
            options->setCopies(wSpinText_Copies->getCurrentValue());
            options->setStartPrintingAt(wSpinText_StartPrintingAt->getCurrentValue());
            options->setUpdateStart(readUpdateStartFromUI() == QLatin1String("True"));
            options->setPrintDirection(cboPrintingOrder->currentIndex() != 0 ? 1 : 0);
        }
    }
    if (m_tabMode != 1) {
        if (const auto settings = m_document->getPrinterSettings())
            settings->assignObject(wPrinterSettings1->getPrinterSettings());
    }
}

// The document is updated before accept() ends the dialog, so a caller that waited on it finds the
// new values in place.
void frmPrintOptions::cmdOK_Click()
{
    readValuesFromUI();
    m_exitStatus = true;
    accept();
}
