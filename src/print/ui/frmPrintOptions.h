#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QTabWidget;
class clsDocument;
class clsPrintOptions;
class clsPrinterSettings;

// "Print Options": the copies page (copies, start cell, printing order, start-cell update) and the
// printer page (printer, print side, print mode, the Print dialog before task prints) of a
// document. It edits copies and hands them back on OK.
class frmPrintOptions : public QDialog
{
    Q_OBJECT
public:
    // pages: 0 both, 1 the copies page only, 2 the printer page only.
    explicit frmPrintOptions(QWidget* parent = nullptr);

    void InitializeDialog(const std::shared_ptr<clsDocument>& document, int pages);
    bool GetExitStatus() const { return m_exitStatus; }
    // Writes the edited values into the document's print options and printer settings.
    void applyTo(clsDocument& document) const;

    QTabWidget* tabPages = nullptr;
    QSpinBox* txtCopies = nullptr;
    QSpinBox* txtStartPrintingAt = nullptr;
    QComboBox* cboPrintDirection = nullptr;
    QCheckBox* chkUpdateStart = nullptr;
    QComboBox* cboPrinter = nullptr;
    QComboBox* cboPrintSide = nullptr;
    QComboBox* cboPrintMode = nullptr;
    QCheckBox* chkShowDialogBeforePrint = nullptr;

private slots:
    void cmdOK_Click();

private:
    bool m_exitStatus = false;
};
