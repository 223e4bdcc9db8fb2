#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "util/clsSelectionList.h"

#include <QWidget>

#include <memory>

class QAction;
class QMenu;
class QPushButton;
class clsDocument;
class clsImportSettings;
class clsWDORecordset;
class clsWDOSession;
class wDBNavigator;
class wDocumentPreview;
class wRecordData;
class wRecordSelector;

// The database editor in its least form: the session's records in a record selector with its find
// box (all records) or one record at a time with the navigator (current record), the record's
// values beside it with the card preview, and New, Edit (one record or several), Delete, Save and
// Cancel. Its More menu duplicates the current record, exports and imports records, switches the
// view, and offers the host's tracking commands on the current or the selected records.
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
    enum ActionType : int { atAdded = 0, atDeleted = 1, atEdited = 2 };

    explicit wDBEditor(QWidget* parent = nullptr);

    // The document, when given, is drawn in the card preview for the selected record; it must
    // stand on the same session.
    void initializeDBEditor(const std::shared_ptr<clsWDOSession>& session, int recordAction,
                            const std::shared_ptr<clsDocument>& document = nullptr, bool showCardPreview = false,
                            bool allowTracking = false);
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
    bool executeSave();
    void executeCancel();
    // Settles an edit in progress before the editor is left: asks to save it. True when the editor
    // may be left (browsing, saved, or dropped); false when the save was refused.
    bool executePendingAction();
    // The selected records as delimited text, into a file the user picks.
    bool executeExport();
    // Records from the host's import source, chosen in the record selection.
    bool executeImport();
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
    QPushButton* cmdMore = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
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
    QMenu* mnuSelectedRecords = nullptr;
    QAction* mnuExportRecords = nullptr;
    QAction* mnuCheckInSelected = nullptr;
    QAction* mnuCheckOutSelected = nullptr;
    QAction* mnuMarkSelectedRecordsAbsent = nullptr;
    QMenu* mnuMarkSelectedRecordsTardy = nullptr;
    QAction* mnuMarkSelectedTardyUnexcused = nullptr;
    QAction* mnuMarkSelectedTardyExcused = nullptr;
    QMenu* mnuRecords = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnuSingleRecordView = nullptr;
    QAction* mnuSpreadsheetView = nullptr;

signals:
    // Asked when the action starts and, for a save, again when it is written: the user's rights.
    void eveGetAllowAdd(bool& allowed);
    void eveGetAllowModify(bool& allowed);
    void eveGetAllowDelete(bool& allowed);
    // After a save attempt of a new record (action 0) or an edit (1).
    void eveRecordSaved(int recordAction, bool saved);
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
    void refreshButtons();
    void refreshMoreMenu();
    bool getKioskFieldVisibility(const QString& fieldName);
    void refreshNavigator();
    void runTrackingCommand(int command);

    clsEventQueue m_queue;
    std::shared_ptr<clsWDOSession> m_session;
    std::shared_ptr<clsDocument> m_document;
    int m_recordAction = raBrowse;
    int m_recordView = rvSpreadsheet;
    bool m_allowTracking = false;
};
