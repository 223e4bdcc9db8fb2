/*
 * Builds the print dialog, fills it from the workstation's report printer settings and the user's
 * print options, and on Print saves both and sends the report to the printer. InitializeDialog has
 * to run before the dialog is shown, because it fills the grid-line list and keeps the request
 * that cmdPrint_Click prints. The dialog works on its own m_printerSettings and passes them to the
 * workstation in saveValuesFromUI, so Cancel leaves the workstation's printer as it was even after
 * a Setup. The caller reads the exit status and the copies once the dialog has closed.
 */
#include "reports/ui/frmReportPrint.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "controls/ui/wFontBoxes.h"
#include "controls/ui/wSpinText.h"
#include "document/clsDocument.h"
#include "text/modL10.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

frmReportPrint::frmReportPrint(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReportPrint"));
    setWindowTitle(t("Print Report"));
    auto* layout = new QVBoxLayout(this);
    fraPrinter = new QGroupBox(t("Printer"), this);
    auto* printerRow = new QHBoxLayout(fraPrinter);
    printerRow->addWidget(new QLabel(t("Name:"), fraPrinter));
    lblPrinter = new QLabel(fraPrinter);
    lblPrinter->setObjectName(QStringLiteral("lblPrinter"));
    printerRow->addWidget(lblPrinter, 1);
    cmdPrintSetup = new QPushButton(t("Se&tup"), fraPrinter);
    cmdPrintSetup->setObjectName(QStringLiteral("cmdPrintSetup"));
    printerRow->addWidget(cmdPrintSetup);
    layout->addWidget(fraPrinter);

    fraPrintOptions = new QGroupBox(t("Print Options"), this);
    auto* form = new QFormLayout(fraPrintOptions);
    lblGridOptions = new QLabel(t("&Grid Settings:"), fraPrintOptions);
    cboLineOptions = new QComboBox(fraPrintOptions);
    cboLineOptions->setObjectName(QStringLiteral("cboLineOptions"));
    form->addRow(lblGridOptions, cboLineOptions);
    lblFontSize = new QLabel(t("&Font Size:"), fraPrintOptions);
    wFontSize1 = new wFontSize(fraPrintOptions);
    wFontSize1->setObjectName(QStringLiteral("wFontSize1"));
    form->addRow(lblFontSize, wFontSize1);
    wSpinNumCopies = new wSpinText(fraPrintOptions);
    wSpinNumCopies->setObjectName(QStringLiteral("wSpinNumCopies"));
    wSpinNumCopies->initializeValues(1, 100, 1, false);
    // This starting value stays in place when writeOptionsToUI returns early because there are no
    // user preferences.
    wSpinNumCopies->setCurrentValue(1);
    form->addRow(new QLabel(t("&Copies:"), fraPrintOptions), wSpinNumCopies);
    chkPrintColumnCaptions = new QCheckBox(t("Include column &headers"), fraPrintOptions);
    chkPrintColumnCaptions->setObjectName(QStringLiteral("chkPrintColumnCaptions"));
    chkPrintFirstColumn = new QCheckBox(t("Include first column on &each page"), fraPrintOptions);
    chkPrintFirstColumn->setObjectName(QStringLiteral("chkPrintFirstColumn"));
    form->addRow(chkPrintColumnCaptions);
    form->addRow(chkPrintFirstColumn);
    layout->addWidget(fraPrintOptions);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdPrint = new QPushButton(t("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setDefault(true);
    cmdCancel = new QPushButton(t("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(cmdPrint, &QPushButton::clicked, this, &frmReportPrint::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmReportPrint::cmdCancel_Click);
    connect(cmdPrintSetup, &QPushButton::clicked, this, &frmReportPrint::cmdPrintSetup_Click);
}

void frmReportPrint::InitializeDialog(const modReportPrinting::PrintReportRequest& request)
{
    // Without workstation options m_printerSettings stays as constructed, and the printer label
    // shows whatever name that holds.
    if (auto workstation = modApp::getWorkstationOptions())
        m_printerSettings.assignObject(workstation->getWorkstationProfile().getDeviceOptions().getReportPrinterSettings());
    m_request = request;
    writeOptionsToUI();
    if (request.printerSelectionOnly)
        adjustForPrinterSelectionOnly();
}

void frmReportPrint::writeOptionsToUI()
{
    // Clearing first keeps the entries from doubling if InitializeDialog is called again on the
    // same dialog.
    cboLineOptions->clear();
    // The position of an entry is the stored line option: 0 none, 1 horizontal, 2 vertical, 3
    // both. Reordering the entries would change the meaning of saved options.
    cboLineOptions->addItems({t("<None>"), t("Show Horizontal Lines"), t("Show Vertical Lines"), t("Show Both")});
    writeValuesToPrinterUI();
    if (!modApp::getUserPreferences())
        return;
    const PrinterOptions options = modReportPrinting::currentOptions();
    const int line = options.getLineOption();
    // A stored value outside 1 to 3 selects "<None>": 3 gives "Show Both", while 4 or -1 gives
    // index 0.
    cboLineOptions->setCurrentIndex(line >= 1 && line <= 3 ? line : 0);
    chkPrintColumnCaptions->setChecked(options.getPrintColumnCaptions());
    chkPrintFirstColumn->setChecked(options.getPrintFirstColumnOnEachPage());
    wFontSize1->setFontSize(options.getFontSize());
    wSpinNumCopies->setCurrentValue(options.getCopies());
}

void frmReportPrint::writeValuesToPrinterUI() { lblPrinter->setText(m_printerSettings.getPrinterName()); }

void frmReportPrint::adjustForPrinterSelectionOnly()
{
    // The casts give the list one element type, which the range-for needs. The printer group and
    // the copies box stay visible; the hidden controls keep the values loaded by writeOptionsToUI,
    // and saveValuesFromUI still reads them.
    for (QWidget* w : {static_cast<QWidget*>(lblGridOptions), static_cast<QWidget*>(cboLineOptions),
                       static_cast<QWidget*>(lblFontSize), static_cast<QWidget*>(wFontSize1),
                       static_cast<QWidget*>(chkPrintColumnCaptions), static_cast<QWidget*>(chkPrintFirstColumn)})
        w->hide();
    adjustSize();
}

int frmReportPrint::readLineOptionFromUI() const
{
    // A combo box with no current entry reports -1, which becomes 0 here, the same as "<None>".
    const int index = cboLineOptions->currentIndex();
    return index >= 1 && index <= 3 ? index : 0;
}

int frmReportPrint::getCopies() const { return wSpinNumCopies->getCurrentValue(); }

void frmReportPrint::saveValuesFromUI()
{
    if (auto workstation = modApp::getWorkstationOptions())
        workstation->getWorkstationProfile().getDeviceOptions().setReportPrinterSettings(&m_printerSettings);
    // The printer choice above belongs to the workstation and is saved even when there are no user
    // preferences to hold the other options.
    if (!modApp::getUserPreferences())
        return;
    // Starts from the stored options and overwrites the five values shown here, so whatever else
    // the options carry is passed back as it was read.
    PrinterOptions options = modReportPrinting::currentOptions();
    options.setLineOption(readLineOptionFromUI());
    options.setPrintColumnCaptions(chkPrintColumnCaptions->isChecked());
    options.setPrintFirstColumnOnEachPage(chkPrintFirstColumn->isChecked());
    options.setFontSize(wFontSize1->getFontSize());
    options.setCopies(wSpinNumCopies->getCurrentValue());
    modReportPrinting::storeOptions(options);
}

void frmReportPrint::cmdPrint_Click()
{
    // Saving comes first because the options for the printout are read back through currentOptions
    // below.
    saveValuesFromUI();
    m_exitStatus = true;
    // For a printer selection alone, Print just saves and closes; nothing is sent to the printer.
    if (!m_request.printerSelectionOnly) {
        PrinterOptions options = modReportPrinting::currentOptions();
        // Without user preferences saveValuesFromUI stored no options, so the line rule and the
        // copies are taken straight from the controls.
        if (!modApp::getUserPreferences()) {
            options.setLineOption(readLineOptionFromUI());
            options.setCopies(wSpinNumCopies->getCurrentValue());
        }
        modReportPrinting::printOnPrinter(m_request, m_printerSettings, options);
    }
    hide();
    accept();
}

void frmReportPrint::cmdCancel_Click()
{
    hide();
    reject();
}

void frmReportPrint::cmdPrintSetup_Click()
{
    // The setup dialog edits the printer settings of a document, so a temporary one carries them
    // in and out. If that dialog is not confirmed, m_printerSettings and the label keep their
    // values.
    auto scratch = std::make_shared<clsDocument>();
    scratch->getPrinterSettings()->assignObject(m_printerSettings);
    if (!modDialogs::showPrintOptionsDialog(scratch, 2, true))
        return;
    m_printerSettings.assignObject(*scratch->getPrinterSettings());
    writeValuesToPrinterUI();
}
