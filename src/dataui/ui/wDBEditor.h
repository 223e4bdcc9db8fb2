#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "util/clsSelectionList.h"

#include <QWidget>

#include <memory>

class QAction;
class QMenu;
class QPushButton;
class clsAdminResCardSource;
class clsAdminResLocation;
class clsDocument;
class clsImportSettings;
class clsWDORecordset;
class clsWDOSession;
class wDocumentPreview;
class wRecordData;
class wRecordSelector;

// The database editor in its least form: the session's records in a record selector with its find
// box, the selected record's values beside it with the card preview, and New, Edit, Delete, Save
// and Cancel, with View Attendance, Export and Import Records under More. The spreadsheet view, the
// navigator, multiple edit, duplicate and the rest of the More menu are not here yet.
class wDBEditor : public QWidget
{
    Q_OBJECT
public:
    enum RecordAction : int { raNew = 0, raEdit = 1, raBrowse = 2 };
    // What `actionCompleted` reports.
    enum ActionType : int { atAdded = 0, atDeleted = 1, atEdited = 2 };

    explicit wDBEditor(QWidget* parent = nullptr);

    // The document, when given, is drawn in the card preview for the selected record; it must
    // stand on the same session.
    void initializeDBEditor(const std::shared_ptr<clsWDOSession>& session, int recordAction,
                            const std::shared_ptr<clsDocument>& document = nullptr, bool showCardPreview = false);
    void executeAdd();
    void executeModify();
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
    clsSelectionList getRecordsForAction() const;
    // Shows the More menu's entries as the host, the user and the selection allow now.
    void refreshMoreMenu();
    // The time and attendance of the selected person, for the host's group and location.
    void mnuViewTimeAndAttendance_Click();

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
    QAction* mnuViewTimeAndAttendance = nullptr;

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
    // The host's cardholder group and location; a host without them answers none.
    void eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& cardSource);
    void eveGetLocation(std::shared_ptr<clsAdminResLocation>& location);

private:
    void showSelected();
    void setRecordAction(int action);
    bool allowed(void (wDBEditor::*ask)(bool&));
    bool stopWhenReadOnly();
    void refreshRecordList(int selectRow);
    void refreshButtons();

    clsEventQueue m_queue;
    std::shared_ptr<clsWDOSession> m_session;
    std::shared_ptr<clsDocument> m_document;
    int m_recordAction = raBrowse;
};
