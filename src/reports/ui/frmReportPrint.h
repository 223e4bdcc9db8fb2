#pragma once

#include "document/clsPrinterSettings.h"
#include "reports/modReportPrinting.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class wFontSize;
class wSpinText;

// "Print Report": the workstation's report printer, the grid rules, font size, column headers,
// first column on each page and copies; Print hands the report to the column report printer.
class frmReportPrint : public QDialog
{
    Q_OBJECT
public:
    explicit frmReportPrint(QWidget* parent = nullptr);

    void InitializeDialog(const modReportPrinting::PrintReportRequest& request);
    bool GetExitStatus() const { return m_exitStatus; }
    int getCopies() const;

public slots:
    void cmdPrint_Click();
    void cmdCancel_Click();
    void cmdPrintSetup_Click();

private:
    void writeOptionsToUI();
    void writeValuesToPrinterUI();
    void adjustForPrinterSelectionOnly();
    void saveValuesFromUI();
    int readLineOptionFromUI() const;

    clsPrinterSettings m_printerSettings;
    modReportPrinting::PrintReportRequest m_request;
    bool m_exitStatus = false;

    QGroupBox* fraPrinter = nullptr;
    QLabel* lblPrinter = nullptr;
    QPushButton* cmdPrintSetup = nullptr;
    QGroupBox* fraPrintOptions = nullptr;
    QLabel* lblGridOptions = nullptr;
    QComboBox* cboLineOptions = nullptr;
    QLabel* lblFontSize = nullptr;
    wFontSize* wFontSize1 = nullptr;
    wSpinText* wSpinNumCopies = nullptr;
    QCheckBox* chkPrintColumnCaptions = nullptr;
    QCheckBox* chkPrintFirstColumn = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;
};
