#include "print/ui/frmPrintOptions.h"

#include "document/clsDocument.h"
#include "document/clsPrintOptions.h"
#include "document/clsPrinterSettings.h"
#include "base/infPrintTarget.h"
#include "text/ui/modL10Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

frmPrintOptions::frmPrintOptions(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintOptions"));
    setWindowTitle(QStringLiteral("Print Options"));
    auto* layout = new QVBoxLayout(this);
    tabPages = new QTabWidget(this);

    auto* copies = new QWidget(tabPages);
    auto* copiesForm = new QFormLayout(copies);
    txtCopies = new QSpinBox(copies);
    txtCopies->setRange(1, 1000000);
    txtStartPrintingAt = new QSpinBox(copies);
    cboPrintDirection = new QComboBox(copies);
    cboPrintDirection->addItems({QStringLiteral("Across then down"), QStringLiteral("Down then across")});
    chkUpdateStart = new QCheckBox(QStringLiteral("Update start position after printing"), copies);
    copiesForm->addRow(QStringLiteral("Copies:"), txtCopies);
    copiesForm->addRow(QStringLiteral("Start printing at:"), txtStartPrintingAt);
    copiesForm->addRow(QStringLiteral("Printing order:"), cboPrintDirection);
    copiesForm->addRow(chkUpdateStart);
    tabPages->addTab(copies, QStringLiteral("Copies"));

    auto* printer = new QWidget(tabPages);
    auto* printerForm = new QFormLayout(printer);
    cboPrinter = new QComboBox(printer);
    cboPrinter->setEditable(true);
    cboPrinter->addItems(QPrinterInfo::availablePrinterNames());
    cboPrintSide = new QComboBox(printer);
    cboPrintSide->addItems({QStringLiteral("Front"), QStringLiteral("Back"), QStringLiteral("Both")});
    cboPrintMode = new QComboBox(printer);
    cboPrintMode->addItems({QStringLiteral("Automatically Select"), QStringLiteral("Send Bitmap"),
                            QStringLiteral("Send Native Commands"), QStringLiteral("Send Inverted Bitmap")});
    chkShowDialogBeforePrint = new QCheckBox(QStringLiteral("Show the Print dialog before printing"), printer);
    printerForm->addRow(QStringLiteral("Printer:"), cboPrinter);
    printerForm->addRow(QStringLiteral("Print side:"), cboPrintSide);
    printerForm->addRow(QStringLiteral("Print mode:"), cboPrintMode);
    printerForm->addRow(chkShowDialogBeforePrint);
    tabPages->addTab(printer, QStringLiteral("Printer"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(tabPages);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmPrintOptions::cmdOK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    modL10::localizeForm(this);
}

void frmPrintOptions::InitializeDialog(const std::shared_ptr<clsDocument>& document, int pages)
{
    if (pages == 1)
        tabPages->removeTab(1);
    else if (pages == 2)
        tabPages->removeTab(0);
    if (!document)
        return;
    if (const auto options = document->getPrintOptions()) {
        txtCopies->setValue(options->getCopies());
        const auto pageSettings = document->getPageSettings();
        txtStartPrintingAt->setRange(1, std::max(1, pageSettings ? pageSettings->getLabelsPerPage() : 1));
        txtStartPrintingAt->setValue(options->getStartPrintingAt());
        cboPrintDirection->setCurrentIndex(options->getPrintDirection() == clsPrintOptions::pdDownThenAcross ? 1 : 0);
        chkUpdateStart->setChecked(options->getUpdateStart());
    }
    if (const auto settings = document->getPrinterSettings()) {
        cboPrinter->setCurrentText(settings->getPrinterName());
        cboPrintSide->setCurrentIndex(std::clamp(settings->getPrintSide(), 0, 2));
        cboPrintMode->setCurrentIndex(std::clamp(settings->getPrintMode(), 0, 3));
        chkShowDialogBeforePrint->setChecked(settings->getShowDialogBeforePrint());
    }
}

void frmPrintOptions::applyTo(clsDocument& document) const
{
    if (const auto options = document.getPrintOptions()) {
        options->setCopies(txtCopies->value());
        options->setStartPrintingAt(txtStartPrintingAt->value());
        options->setPrintDirection(cboPrintDirection->currentIndex());
        options->setUpdateStart(chkUpdateStart->isChecked());
    }
    if (const auto settings = document.getPrinterSettings()) {
        if (settings->getPrinterName() != cboPrinter->currentText())
            settings->setPrinterName(cboPrinter->currentText());
        settings->setPrintSide(cboPrintSide->currentIndex());
        settings->setPrintMode(cboPrintMode->currentIndex());
        settings->setShowDialogBeforePrint(chkShowDialogBeforePrint->isChecked());
    }
}

void frmPrintOptions::cmdOK_Click()
{
    m_exitStatus = true;
    accept();
}
