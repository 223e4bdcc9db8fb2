#pragma once

#include "platform/recordset/AdoRecordset.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class clsAdminLogDefinition;
class clsLogGridModel;
class wAdminLogDefinitionList;
class wLogDateRange;
class wLogCardholderGroups;
class wLogLocations;
class clsWDOColumnAttributesList;
class clsWDORecordset;

// The event log shown through a log definition: the user picks a definition, generates it, pages
// through the rows a page at a time, finds a text in them, opens a row's record, and prints,
// saves or e-mails all the rows. Single-log mode shows one fixed log (the evacuation report) without
// the list. Definitions run with their stored criteria; nothing the view does writes them back
// (a user with the right adds, edits and deletes custom logs in the list).
class wLogView : public QWidget
{
    Q_OBJECT
public:
    // Rows the grid shows at a time; the query fetches no more than a page (and one row to
    // know whether another page follows).
    static constexpr int kPageSize = 500;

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
    QTableView* grid() const { return wrsLog; }
    // The shown page's text, cell by cell, under the column captions.
    const clsLogGridModel* gridModel() const { return m_gridModel; }
    wLogDateRange* dateRangePicker() const { return wLogDateRange1; }
    wLogCardholderGroups* groupPicker() const { return wLogCardholderGroups1; }
    wLogLocations* locationPicker() const { return wLogLocations1; }
    // The rows of the shown page.
    int displayedRowCount() const;
    // The position of the shown page's first row among all the log's rows (0 on the first page).
    int firstDisplayedRow() const { return m_firstRow; }
    bool hasNextPage() const { return m_morePages; }
    void showNextPage();
    void showPreviousPage();
    void showFirstPage();
    // Selects the next row, from the selected one on and through the following pages, whose
    // shown text contains the find box's text (letter case aside); false when none does.
    bool findNext();
    QLineEdit* findBox() const { return txtFind; }
    // What a double-click on a row does when record links are allowed.
    void openRecordAt(int row);
    QString lastUpdatedText() const;
    // Whether the stamp shows: only where the bar has room for it beside the buttons.
    bool isLastUpdatedShown() const;
    QString messageText() const;

signals:
    void eveRefreshLogMenu();
    // The user opened a row's record: its group and its cardholder identifier.
    void viewRecord(int cardSourceId, const QString& cardHolderId);
    // The grid gained (true) or lost (false) the focus.
    void focusChanged(bool inFocus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadDefinitions();
    void onSelectLog(const std::shared_ptr<clsAdminLogDefinition>& definition);
    void setCurrentDefinition(std::shared_ptr<clsAdminLogDefinition> definition);
    void refreshParameterFrames();
    void updateResultArea(bool show);
    void fillGrid();
    bool loadPage(int firstRow);
    // Every row of the last generation, for print, save and e-mail; the page's own when it
    // holds them all.
    std::shared_ptr<clsWDORecordset> allRows();
    std::shared_ptr<clsWDOColumnAttributesList> displayedColumns() const;
    void scheduleLayoutSave();
    void placeLastUpdated();
    void clearLastUpdated();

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
    std::shared_ptr<clsWDORecordset> m_allRows;
    int m_firstRow = 0;
    bool m_morePages = false;
    std::shared_ptr<clsWDOColumnAttributesList> m_columns;

    QWidget* fraLogOptions = nullptr;
    wAdminLogDefinitionList* wAdminLogDefinitionList1 = nullptr;
    QPushButton* cmdDisplay = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdEmail = nullptr;
    QCheckBox* chkEvacReportShowPastDay = nullptr;
    QWidget* fraTopBar = nullptr;
    QWidget* fraCommandButtons = nullptr;
    QLabel* lblLastUpdated = nullptr;
    wLogDateRange* wLogDateRange1 = nullptr;
    wLogCardholderGroups* wLogCardholderGroups1 = nullptr;
    wLogLocations* wLogLocations1 = nullptr;
    QStackedWidget* stkResult = nullptr;
    QTableView* wrsLog = nullptr;
    clsLogGridModel* m_gridModel = nullptr;
    QLineEdit* txtFind = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdFirstPage = nullptr;
    QPushButton* cmdPreviousPage = nullptr;
    QPushButton* cmdNextPage = nullptr;
    QLabel* lblPage = nullptr;
    QLabel* lblMsg = nullptr;
};
