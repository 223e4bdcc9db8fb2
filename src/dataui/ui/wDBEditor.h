#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "util/clsSelectionList.h"

#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class clsDocument;
class clsChipData;
class clsImportSettings;
class clsPrinterSettings;
class clsWDOFilter;
class clsWDOSelectFilterChoice;
class clsWDOSelectSortChoice;
class clsWDORecordset;
class clsWDOSession;
class wDBNavigator;
class wDocumentPreview;
class wRecordData;
class wRecordSelector;

// The database editor: the session's records in a record selector with its find box (all records)
// or one record at a time with the navigator (current record), the record's values beside it with
// the card preview, and New, Edit (one record or several), Delete, Print, Save, Cancel and Scan. Its
// More menu duplicates, activates and encodes the current record's card, prints a report of the
// records, exports and imports them, refreshes, finds and filters them, switches the view,
// captures an image, and, through the host, runs the tracking commands and changes the design, its
// data source or the table's fields.
class wDBEditor : public QWidget
{
    Q_OBJECT
public:
    enum RecordAction : int { raNew = 0, raEdit = 1, raBrowse = 2, raMultipleEdit = 3, raDuplicate = 4 };
    enum RecordView : int { rvSingleRecord = 0, rvSpreadsheet = 1 };
    // The commands the host carries out on the records for the action.
    enum TrackingCommand : int { tcmCheckIn = 0, tcmCheckOut = 1, tcmMarkAbsent = 2, tcmMarkTardy = 3,
                                 tcmMarkTardyExcused = 4, tcmViewLog = 5, tcmViewAttendance = 6 };
    // What `actionCompleted` reports.
    enum ActionType : int { atAdded = 0, atDeleted = 1, atEdited = 2, atPrinted = 3 };

    explicit wDBEditor(QWidget* parent = nullptr);

    // The document, when given, is drawn in the card preview for the selected record; it must
    // stand on the same session.
    // With card scanning allowed, an ID document is read into the record being entered, on Scan
    // or, with the design's scanner feeding by itself, every two seconds.
    void initializeDBEditor(const std::shared_ptr<clsWDOSession>& session, int recordAction,
                            const std::shared_ptr<clsDocument>& document = nullptr, bool showCardPreview = false,
                            bool allowTracking = false, bool allowCardScanning = false);
    void executeAdd();
    // One selected record is edited; several are updated together with the fields marked.
    void executeModify();
    // A new record filled from the one selected record.
    void executeDuplicate();
    // Before an edit of several records is written: the user agrees. A new record always goes on;
    // an edit needs a record to act on.
    bool confirmApplyChanges();
    void setRecordView(int view);
    int getRecordView() const { return m_recordView; }
    // Deletes the selected records after the user agreed.
    void executeDelete();
    // A listed person let through by the watch-list check is told to the log row.
    bool executeSave(bool onWatchListButAllowed = false);
    void executeCancel();
    // Settles an edit in progress before the editor is left: asks to save it. True when the editor
    // may be left (browsing, saved, or dropped); false when the save was refused.
    bool executePendingAction();
    // The selected records as delimited text, into a file the user picks.
    bool executeExport();
    // Records from the host's import source, chosen in the record selection.
    bool executeImport();
    // Reads the records again; the record or row shown stays the current one.
    bool refreshRecords();
    // Asks for a keyword and shows the next record that holds it.
    void executeFind();
    // The filter dialog on the session; its filter then chooses the records.
    void showFilterSelection();
    bool applyCustomFilter(const clsWDOFilter* filter);
    // Fetches the records again when the choice differs from the session's; none means all records.
    bool setFilterChoice(const clsWDOSelectFilterChoice* choice);
    clsWDOSelectFilterChoice* getFilterChoice() const;
    // The sort dialog on the session's columns; its sort then orders the records.
    void showSortSelection();
    // Fetches the records again when the choice differs from the session's; none means unsorted.
    bool setSortChoice(const clsWDOSelectSortChoice* choice);
    clsWDOSelectSortChoice* getSortChoice() const;
    // Prints the records for the action through the host; the print selection is kept.
    void executePrint();
    // Encodes the chip of the card of the record shown, with the design's chip settings.
    void executeEncodeCard();
    // The table editor on the session's linked table; a change reopens the session.
    void executeManageFields();
    // The design in the designer, through the host; the records are read again unless the data
    // session changed, which starts the host afresh.
    void executeEditDesign();
    // The data source of the design, through the host; a change starts the host afresh.
    void executeModifyDatabase();
    // Reads an ID document with the design's scanner into the record being entered.
    bool executeScan();
    int getRecordAction() const { return m_recordAction; }
    std::shared_ptr<clsWDOSession> getWDOSession() const { return m_session; }
    // The current record in the single-record view, the list's selection in the spreadsheet view
    // and while several records are edited; none when there are no records to act on.
    clsSelectionList getRecordsForAction() const;

    wRecordSelector* wRecordSelector1 = nullptr;
    wRecordData* wRecordData1 = nullptr;
    wDocumentPreview* wDocumentPreview1 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdMore = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdScan = nullptr;
    QTimer* tmrAutoScan = nullptr;
    QLabel* lblToolbarMessage = nullptr;
    QLabel* lblFootNote = nullptr;
    QMenu* mnuMore = nullptr;
    wDBNavigator* wDBNavigator1 = nullptr;
    QMenu* mnuCurrentRecord = nullptr;
    QAction* mnuDuplicate = nullptr;
    QAction* mnuViewLog = nullptr;
    QAction* mnuViewTimeAndAttendance = nullptr;
    QAction* mnuCheckIn = nullptr;
    QAction* mnuCheckOut = nullptr;
    QAction* mnuMarkCurrentRecordAbsent = nullptr;
    QMenu* mnuMarkCurrentRecordTardy = nullptr;
    QAction* mnuMarkCurrentTardyUnexcused = nullptr;
    QAction* mnuMarkCurrentTardyExcused = nullptr;
    QAction* mnuACSActivateCard = nullptr;
    QAction* mnuACSDeactivateCard = nullptr;
    QAction* mnuEncodeCard = nullptr;
    QMenu* mnuSelectedRecords = nullptr;
    QAction* mnuPrintReport = nullptr;
    QAction* mnuExportRecords = nullptr;
    QAction* mnuCheckInSelected = nullptr;
    QAction* mnuCheckOutSelected = nullptr;
    QAction* mnuMarkSelectedRecordsAbsent = nullptr;
    QMenu* mnuMarkSelectedRecordsTardy = nullptr;
    QAction* mnuMarkSelectedTardyUnexcused = nullptr;
    QAction* mnuMarkSelectedTardyExcused = nullptr;
    QMenu* mnuRecords = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnuRefresh = nullptr;
    QAction* mnuFind = nullptr;
    QAction* mnuFilter = nullptr;
    QAction* mnuSort = nullptr;
    QAction* mnuSingleRecordView = nullptr;
    QAction* mnuSpreadsheetView = nullptr;
    QAction* mnuCaptureImage = nullptr;
    QAction* mnuEditDesign = nullptr;
    QAction* mnuModifyDatabase = nullptr;
    QAction* mnuManageFields = nullptr;

signals:
    // Asked when the action starts and, for a save, again when it is written: the user's rights.
    void eveGetAllowAdd(bool& allowed);
    void eveGetAllowModify(bool& allowed);
    void eveGetAllowDelete(bool& allowed);
    // Whether the Print command is offered: the user's right and the host's badge design.
    void eveGetAllowPrint(bool& allowed);
    // The host prints its design for the records and logs them; printed when the job printed.
    void evePrintRecords(const clsSelectionList& records, bool& printed);
    // The host's report of the session's records.
    void evePrintReport();
    // Before a new, duplicated or edited record is saved: refused stops the save (the host has
    // logged it), cancelled stops it silently, allowed lets a listed person through.
    void eveCheckWatchList(int recordAction, bool& refused, bool& allowed, bool& cancelled);
    // Which card-activation commands the host offers for the records, and running one.
    void eveGetCardActivation(bool& activate, bool& deactivate);
    void eveActivateCard(bool activate);
    // Whether the user may change the data source's fields (the setup right).
    void eveGetAllowSetupDBSource(bool& allowed);
    // Whether the user may edit designs (the design right).
    void eveGetAllowDesign(bool& allowed);
    // The host's designer on the group's design: edited when it wrote one back, with whether the
    // data session and its columns changed.
    void eveEditDesign(bool& edited, bool& sessionChanged, bool& columnsChanged);
    // The host's data-source dialog on the editor's design; changed when the host wrote a new one.
    void eveModifyDatabaseSource(clsDocument* document, bool& changed);
    // The session was changed under the editor: its records or columns are to be read afresh.
    void eveWDOSessionChanged(bool sessionChanged, bool columnsChanged);
    // After a save attempt of a new record (action 0) or an edit (1).
    void eveRecordSaved(int recordAction, bool saved, bool onWatchListButAllowed);
    // Before the records are deleted, while they can still be read: the host builds its log rows.
    void eveRecordsToDelete(clsWDORecordset* recordset, const clsSelectionList& records);
    void actionCompleted(int actionType);
    void eveGetImportSettings(clsImportSettings*& importSettings);
    // Which attendance commands the workstation offers.
    void eveGetAttendanceOptions(bool& markAbsent, bool& markTardy, bool& excused);
    // Whether a field or list column shows while browsing (the host's kiosk rule); starts true.
    void eveGetFieldVisibility(const QString& fieldName, bool& isVisible);
    // A tracking command on the records; the host says whether records changed.
    void eveTrackingCommand(int command, const clsSelectionList& records, bool& recordsChanged);

private:
    void showSelected();
    void setRecordAction(int action);
    bool allowed(void (wDBEditor::*ask)(bool&));
    bool stopWhenReadOnly();
    void refreshRecordList(int selectRow);
    int getCurrentItem() const;
    void refreshStatusText();
    // Reads the records again after the filter or sort changed.
    void fetchRecordsForChoice();
    void saveCommand();
    void activateCard(bool activate);
    void captureImage();
    void enableDisableAutoScan(bool allow);
    bool encodeChipData(const clsChipData* chipData, const clsPrinterSettings* printerSettings, bool lastEncoding);
    void refreshButtons();
    void refreshMoreMenu();
    bool getKioskFieldVisibility(const QString& fieldName);
    void refreshNavigator();
    void runTrackingCommand(int command);

    clsEventQueue m_queue;
    std::shared_ptr<clsWDOSession> m_session;
    std::shared_ptr<clsDocument> m_document;
    // The design printed and encoded; the card preview shows it too when asked for.
    std::shared_ptr<clsDocument> m_cardDocument;
    int m_recordAction = raBrowse;
    int m_recordView = rvSpreadsheet;
    bool m_allowTracking = false;
    bool m_allowCardScanning = false;
};
