#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>
#include <QList>
#include <QVariant>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class clsDocument;

// "Print": the user decides how a document prints, then the print task runs. The dialog works
// on the caller's document itself: each value is written into it at once (copies and start cell
// into its print options, the quantity column into its data session) and the page count is
// computed again; the caller learns whether the dialog printed, previewed or changed the document.
class frmPrint : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrint(QWidget* parent = nullptr);
    ~frmPrint() override;

    bool isDocumentPrinted() const { return m_printed; }
    bool isDocumentPreviewed() const { return m_previewed; }
    bool isDocumentModified() const { return m_modified; }
    void showRecordSelectionButton(bool show);
    // Takes the document (a new empty one when none is given) and fills the controls from it.
    void setDocument(std::shared_ptr<clsDocument>& document, const QString& title, const QString& uniqueIdField);
    std::shared_ptr<clsDocument> getDocument() const { return m_document; }
    QList<QVariant> getFailedPrintIDs() const { return m_failedPrintIDs; }

    QGroupBox* fraPrinter = nullptr;
    QLabel* lblPrinter = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lblPort = nullptr;
    QPushButton* cmdPrintSetup = nullptr;
    QGroupBox* fraQuantity = nullptr;
    QLabel* lblNumberOfCopies = nullptr;
    QRadioButton* optFixedQuantity = nullptr;
    QSpinBox* wSpinText_Copies = nullptr;
    QRadioButton* optDBQuantity = nullptr;
    QComboBox* cboQuantityField = nullptr;
    QPushButton* cmdNumberOfCopies = nullptr;
    QWidget* fraStartPosition = nullptr;
    QLabel* lblStart = nullptr;
    QSpinBox* wSpinText_StartPrintingAt = nullptr;
    QGroupBox* fraRecords = nullptr;
    QWidget* fraRecordRange = nullptr;
    QLineEdit* txtSelectedRecords = nullptr;
    QPushButton* cmdDBRecordSelection = nullptr;
    QWidget* fraNoFieldsPresentNote = nullptr;
    QLabel* lblRecordsNote = nullptr;
    QGroupBox* fraPages = nullptr;
    QCheckBox* chkAllPages = nullptr;
    QSpinBox* wSpinText_StartPage = nullptr;
    QLabel* lblTo = nullptr;
    QSpinBox* wSpinText_EndPage = nullptr;
    QLabel* lblOf = nullptr;
    QLabel* lblPages = nullptr;
    QPushButton* cmdPreview = nullptr;
    QWidget* fraPrintAsGraphics = nullptr;
    QLabel* lblPrintAsGraphicsNote = nullptr;
    QLabel* wHyperLabel_AutoFix = nullptr;
    QWidget* frameButtons = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdPrint_Click();
    void cmdPreview_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private slots:
    void cmdHelp_Click();
    void cmdPrintSetup_Click();
    void cmdNumberOfCopies_Click();
    void cmdDBRecordSelection_Click();
    void chkAllPages_Click();
    void optDBQuantity_Click();
    void optFixedQuantity_Click();
    void wSpinText_Copies_Validate();
    void wSpinText_StartPrintingAt_Validate();
    void cboQuantityField_Validate();
    void wHyperLabel_AutoFix_Click();

private:
    void buildControls();
    void writeValuesToUI(const QString& title);
    void writeCaption(const QString& title);
    void writeValuesToPrinterUI();
    void writeValuesToCopiesUI();
    void writeValuestoRecordsUI();
    void writeValuesToPageUI(int startPage, int endPage);
    void showRecordsFrame();
    void enableQuantityControls(bool linked);
    void refreshPages(bool reReadQuantities);
    bool verifyDatabaseForPrinting();
    bool verifyPrintRules();
    void validateControls();
    int getShownTotalPages() const;

    std::shared_ptr<clsDocument> m_document;
    QString m_uniqueIdField;
    QList<QVariant> m_failedPrintIDs;
    clsEventQueue m_eventQueue;
    bool m_printed = false;
    bool m_previewed = false;
    bool m_modified = false;
};
