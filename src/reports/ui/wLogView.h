#pragma once

#include "platform/recordset/AdoRecordset.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class clsAdminLogDefinition;
class wAdminLogDefinitionList;
class wLogDateRange;
class wLogCardholderGroups;
class wLogLocations;
class clsWDOColumnAttributesList;
class clsWDORecordset;

// The event log shown through a log definition: the user picks a definition, generates it, and
// prints, saves or e-mails the rows. Single-log mode shows one fixed log (the evacuation report) without
// the list. Definitions run with their stored criteria; nothing the view does writes them back
// (a user with the right adds, edits and deletes custom logs in the list).
class wLogView : public QWidget
{
    Q_OBJECT
public:
    explicit wLogView(QWidget* parent = nullptr);

    void initializeUI(int currentGroupId, int currentLocationId, int logType, bool recordLinksAllowed);
    void ResetUI();
    void updateData(int currentGroupId, int currentLocationId);
    void adjustUIForForSingleLog(bool singleLog, const QString& logName, const QString& noRowsMessage, bool evacuation);
    void generateLog();
    void showLog(const QString& cardHolderId);

    bool getIsPrintEnabled() const;
    bool getIsExportEnabled() const { return getIsPrintEnabled(); }
    bool getIsEmailEnabled() const { return getIsPrintEnabled(); }
    bool getIsSelectedLogBuiltIn() const;
    void printDisplayedLog();
    // Asks for the file ("Save As...") and writes the rows: comma-separated to a .csv file,
    // tab-separated otherwise.
    void exportDisplayedLog();
    // The same without the dialog; false when nothing was written.
    bool exportDisplayedLogTo(const QString& path);
    // Sends the displayed rows by e-mail under the log's name; says so when e-mail is switched off.
    // True when the message was queued.
    bool emailDisplayedLog();
    // Stores the grid's column widths in the shown custom log's row, and nothing else of it, when
    // the user may define logs. Runs shortly after the user resizes a column.
    bool saveColumnLayout();

    std::shared_ptr<clsAdminLogDefinition> currentDefinition() const { return m_current; }
    wAdminLogDefinitionList* definitionList() const { return wAdminLogDefinitionList1; }
    QTableWidget* grid() const { return wrsLog; }
    wLogDateRange* dateRangePicker() const { return wLogDateRange1; }
    wLogCardholderGroups* groupPicker() const { return wLogCardholderGroups1; }
    wLogLocations* locationPicker() const { return wLogLocations1; }
    int displayedRowCount() const;
    QString lastUpdatedText() const;
    QString messageText() const;

signals:
    void eveRefreshLogMenu();

private:
    void loadDefinitions();
    void onSelectLog(const std::shared_ptr<clsAdminLogDefinition>& definition);
    void setCurrentDefinition(std::shared_ptr<clsAdminLogDefinition> definition);
    void updateResultArea(bool show);
    void fillGrid();

    int m_groupId = -1;
    int m_locationId = -1;
    int m_logType = 0;
    bool m_recordLinks = true;
    bool m_singleLog = false;
    bool m_evacuation = false;
    bool m_busy = false;
    QString m_cardHolderId;
    QString m_noRowsMessage;
    bool m_listInitialized = false;
    bool m_layoutPending = false;
    std::shared_ptr<clsAdminLogDefinition> m_current;
    // What the last generation ran: the definition, or a copy holding the picker's override.
    std::shared_ptr<clsAdminLogDefinition> m_run;
    std::shared_ptr<clsWDORecordset> m_rows;
    std::shared_ptr<clsWDOColumnAttributesList> m_columns;

    QWidget* fraLogOptions = nullptr;
    wAdminLogDefinitionList* wAdminLogDefinitionList1 = nullptr;
    QPushButton* cmdDisplay = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdEmail = nullptr;
    QCheckBox* chkEvacReportShowPastDay = nullptr;
    QLabel* lblLastUpdated = nullptr;
    wLogDateRange* wLogDateRange1 = nullptr;
    wLogCardholderGroups* wLogCardholderGroups1 = nullptr;
    wLogLocations* wLogLocations1 = nullptr;
    QStackedWidget* stkResult = nullptr;
    QTableWidget* wrsLog = nullptr;
    QLabel* lblMsg = nullptr;
};
