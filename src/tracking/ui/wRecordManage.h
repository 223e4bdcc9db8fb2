#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "util/clsSelectionList.h"

#include <QList>
#include <QWidget>

#include <memory>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class clsAdminResCardSource;
class clsAdminResLocation;
class clsTokenValuePairList;
class clsWDORecordset;
class clsWDOSession;

// One found record of the current card source with its status line and the actions on it. The
// control never searches and keeps no card source, location or record of its own: it asks its
// host every time, and the record is the current record of the host's data session.
class wRecordManage : public QWidget
{
    Q_OBJECT
public:
    explicit wRecordManage(QWidget* parent = nullptr);

    void initializeControl(bool showCheckInOutMessages = true, bool showRegistrationButton = true);
    QList<QWidget*> getControls() const;
    void setFocusToFirstControl();
    void setRecordAction(int recordAction);
    int getRecordAction() const { return m_recordAction; }
    bool findMatchingRecord(clsTokenValuePairList* columnValues, bool moveToFirstMatchingRecord,
                            bool findExactMatch, bool showMultipleMatches, bool* matchSelectionCancelled = nullptr,
                            bool* foundMultipleMatches = nullptr, bool identical = false);
    bool setCurrentRecordPosition(int position);
    void refreshRecordData(int recordAction);
    void setCurrentStatusCaption();
    void executeDuplicate();
    QString getCurrentCardHolderID();
    // Before the screen is left: unsaved edits are saved, dropped or kept as the user answers.
    // False: stay (the user cancelled, or the save was refused).
    bool confirmLeaveEdit();
    bool hasUnsavedEdits();

    // Controls, public so that hosts and tests reach them by their names.
    QWidget* fraViewButtons = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDuplicate = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdHistory = nullptr;
    QPushButton* cmdAttendance = nullptr;
    QPushButton* cmdCheckIn = nullptr;
    QPushButton* cmdCheckOut = nullptr;
    QPushButton* cmdRegister = nullptr;
    QPushButton* cmdMarkAbsent = nullptr;
    QPushButton* cmdMarkTardyUnexcused = nullptr;
    QPushButton* cmdMarkTardyExcused = nullptr;
    QPushButton* cmdActivationACSBadge = nullptr;
    QPushButton* cmdDeactivateACSBadge = nullptr;
    QWidget* fraSaveButtons = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QWidget* fraCurrentStatus = nullptr;
    QLabel* lblCurrentStatus = nullptr;
    // The record's fields, one line each; editable while editing or duplicating.
    QWidget* wrdRecord = nullptr;

signals:
    void eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& cardSource);
    void eveGetLocation(std::shared_ptr<clsAdminResLocation>& location);
    void eveRecordActionChanged(int recordAction);
    void eveCheckInCompleted(bool actionSuccessful, const QString& failureMessage);
    void eveCheckOutCompleted(bool actionSuccessful, const QString& failureMessage);
    void eveGetIsKioskMode(bool& isKioskMode);
    void eveStartRegistrationTask(const QString& cardHolderID);
    // The data session the record lives in: the host's session of the current card source.
    void eveGetWDOSession(std::shared_ptr<clsWDOSession>& session);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void cmdEdit_Click();
    void cmdCancel_Click();
    void cmdSave_Click();
    void cmdCheckIn_Click();
    void cmdCheckOut_Click();
    void cmdRegister_Click();
    void cmdMarkAbsent_Click();
    void cmdPrint_Click() { printRecord(); }
    void cmdMarkTardyUnexcused_Click() { markRecordTardy(false); }
    void cmdMarkTardyExcused_Click() { markRecordTardy(true); }

private:
    std::shared_ptr<clsAdminResCardSource> getCardSource();
    std::shared_ptr<clsAdminResLocation> getLocation();
    std::shared_ptr<clsWDOSession> getSession();
    clsWDORecordset* getLinkedRecordset();
    int getCurrentRecordPosition();
    clsSelectionList currentRecordSelection();
    void arrangeViewButtons();
    void showFramesForRecordAction(int recordAction);
    void fillRecordData();
    bool isFieldVisible(const QString& fieldName);
    bool saveRecord();
    // Prints the card source's design for the record on screen and logs the print; true when printed.
    bool printRecord();
    void markRecordTardy(bool excused);
    void runCheckInOut(bool checkIn);

    bool m_showCheckInOutMessages = true;
    bool m_showRegistrationButton = true;
    int m_recordAction = 2;
    clsEventQueue m_queue;
    QFormLayout* m_fields = nullptr;
    QList<QPair<QString, QLineEdit*>> m_fieldBoxes;
};
