#pragma once

#include "company/QuendelServerTransaction.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class clsAdminLogDefinition;
class clsItemDescList;
class wLogDateRange;
class wLogFlags;

// The least log-definition editor: the name, description and date range of a custom log. An existing
// definition is edited inside a server transaction that holds its row from opening to closing;
// a new one is added on OK.
class frmLogDefinition : public QDialog
{
    Q_OBJECT
public:
    explicit frmLogDefinition(QWidget* parent = nullptr);
    ~frmLogDefinition() override;

    // False when the row could not be taken (locked elsewhere, or gone: rowMissing).
    bool InitializeDialog(clsAdminLogDefinition& definition, int locationId, const clsItemDescList* logs,
                          bool cardSourceSpecific, bool isNew, bool& rowMissing);
    bool GetExitStatus() const { return m_exitStatus; }
    bool rowMissing() const { return m_rowMissing; }

    QLineEdit* nameBox() const { return txtName; }
    QPlainTextEdit* descriptionBox() const { return txtDescription; }
    wLogDateRange* dateRange() const { return wLogDateRange1; }
    wLogFlags* flags() const { return wLogFlags1; }

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void endTransaction();

    clsAdminLogDefinition* m_definition = nullptr;
    const clsItemDescList* m_logs = nullptr;
    bool m_isNew = false;
    bool m_exitStatus = false;
    bool m_rowMissing = false;
    bool m_inTransaction = false;
    QuendelServerTransaction m_transaction;

    QLineEdit* txtName = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    wLogDateRange* wLogDateRange1 = nullptr;
    wLogFlags* wLogFlags1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
