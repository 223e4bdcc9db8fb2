#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QPushButton;
class clsWDOSession;
class wRecordData;
class wRecordSelector;

// The database editor in its least form: the session's records in a record selector with its find
// box, the selected record's values beside it, and Edit, Save and Cancel for that record. Adding,
// deleting, import, export and the card preview are not here yet.
class wDBEditor : public QWidget
{
    Q_OBJECT
public:
    enum RecordAction : int { raBrowse = 2, raEdit = 1 };

    explicit wDBEditor(QWidget* parent = nullptr);

    void initializeDBEditor(const std::shared_ptr<clsWDOSession>& session, int recordAction);
    // Settles an edit in progress before the editor is left: asks to save it. True when the editor
    // may be left (browsing, saved, or dropped); false when the save was refused.
    bool executePendingAction();
    int getRecordAction() const { return m_recordAction; }
    std::shared_ptr<clsWDOSession> getWDOSession() const { return m_session; }

    wRecordSelector* wRecordSelector1 = nullptr;
    wRecordData* wRecordData1 = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

signals:
    // Asked when an edit starts and again when it is saved: the user's right to modify records.
    void eveGetAllowModify(bool& allowed);
    // After a save attempt of an edit.
    void eveRecordSaved(bool saved);

private:
    void showSelected();
    void setRecordAction(int action);
    bool mayModify();
    bool save();

    clsEventQueue m_queue;
    std::shared_ptr<clsWDOSession> m_session;
    int m_recordAction = raBrowse;
};
