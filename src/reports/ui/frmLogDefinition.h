#pragma once

#include "company/QuendelServerTransaction.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class clsAdminLogDefinition;
class clsItemDescList;
class clsPGKeyFields;
class wLogActions;
class wLogCardholderGroups;
class wLogLocations;
class wLogDateRange;
class wLogDisplayColumns;
class wLogFlags;
class wLogReportFilters;
class wLogUsers;

// The least log-definition editor: a custom log's name, description and date range, the actions
// and operators it covers, the columns it shows, its special condition and its report-field
// filters. An existing definition is edited inside a server transaction that holds its row from
// opening to closing; a new one is added on Save.
class frmLogDefinition : public QDialog
{
    Q_OBJECT
public:
    explicit frmLogDefinition(QWidget* parent = nullptr);
    ~frmLogDefinition() override;

    // False when the row could not be taken (locked elsewhere, or gone: rowMissing).
    // keyFields (may be none) name a group's report fields in the display columns and filters.
    bool InitializeDialog(clsAdminLogDefinition& definition, int locationId, const clsItemDescList* logs,
                          bool cardSourceSpecific, const clsPGKeyFields* keyFields, bool isNew, bool& rowMissing);
    bool GetExitStatus() const { return m_exitStatus; }
    bool rowMissing() const { return m_rowMissing; }

    QLineEdit* nameBox() const { return txtName; }
    QPlainTextEdit* descriptionBox() const { return txtDescription; }
    wLogDateRange* dateRange() const { return wLogDateRange1; }
    wLogFlags* flags() const { return wLogFlags1; }
    wLogActions* actions() const { return wLogActions1; }
    wLogUsers* users() const { return wLogUsers1; }
    wLogLocations* locations() const { return wLogLocations1; }
    wLogCardholderGroups* groups() const { return wLogCardholderGroups1; }
    wLogDisplayColumns* displayColumns() const { return wLogDisplayColumns1; }
    wLogReportFilters* reportFilters() const { return wLogReportFilters1; }
    QTabWidget* tabs() const { return SSTab1; }

public slots:
    void cmdSave_Click();
    void cmdCancel_Click();

private:
    void endTransaction();
    bool isDataValid();
    void readControls();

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
    wLogActions* wLogActions1 = nullptr;
    wLogUsers* wLogUsers1 = nullptr;
    wLogLocations* wLogLocations1 = nullptr;
    wLogCardholderGroups* wLogCardholderGroups1 = nullptr;
    QLabel* lblCardSources = nullptr;
    bool m_cardSourceSpecific = false;
    wLogDisplayColumns* wLogDisplayColumns1 = nullptr;
    wLogReportFilters* wLogReportFilters1 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
};
