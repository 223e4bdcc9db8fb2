#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class clsDocument;
class wPageCellSelector;
class wPrinterSettings;
class wSpinText;

// "Print Options" of one document: the copies page (copies, or copies from a database column,
// the start cell on the sheet with its picker, the printing order, the start-cell update) and the
// printer page (the printer settings panel). It reads the document when it opens and writes into
// it only on "Ok".
class frmPrintOptions : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrintOptions(QWidget* parent = nullptr);
    ~frmPrintOptions() override;

    bool GetExitStatus() const { return m_exitStatus; }
    std::shared_ptr<clsDocument> getDocument() const { return m_document; }
    // Tab mode: 0 both pages, 1 the copies page only, 2 the printer page only. An empty document
    // reference is given a new document.
    void setDocument(std::shared_ptr<clsDocument>& document, int tabMode, bool forReport);
    void writeUpdateStartToUI(bool update);
    QString readUpdateStartFromUI() const;

    QTabWidget* sstOptions = nullptr;
    QWidget* fraCopiesPage = nullptr;
    QWidget* fraSetupPage = nullptr;
    QWidget* fraNumOfCopies = nullptr;
    QRadioButton* optFixedQuantity = nullptr;
    QRadioButton* optDBQuantity = nullptr;
    QComboBox* cboQuantityField = nullptr;
    wSpinText* wSpinText_Copies = nullptr;
    QLabel* lblNumerOfCopies = nullptr;
    QWidget* fraStartPosition = nullptr;
    wSpinText* wSpinText_StartPrintingAt = nullptr;
    wPageCellSelector* wPageCellSelector1 = nullptr;
    QCheckBox* chkUpdateStart = nullptr;
    QWidget* fraPrintingOrder = nullptr;
    QComboBox* cboPrintingOrder = nullptr;
    wPrinterSettings* wPrinterSettings1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void writeValuesToCopiesUI();
    void writeValuesToPrinterUI(bool forReport);
    void showPrintOptionTabs();
    void enableQuantityUI(bool dbEnabled);
    void refreshSelectedCells();
    void cellsSelected(int startCell, int endCell);
    void readValuesFromUI();
    void cmdOK_Click();

    bool m_exitStatus = false;
    int m_tabMode = 0;
    std::shared_ptr<clsDocument> m_document;
};
