#pragma once

#include "admin/modMatchingRecords.h"

#include <QDialog>

class QFormLayout;
class wRecordData;
class QLabel;
class QPushButton;
class QWidget;
class clsWDOSession;

// The records that match a person, one at a time, with the decision buttons of the style:
// "Allow"/"Deny" for a watch-list match, "Add New Record"/"Use Existing Record"/"Merge Records"
// for a duplicate. The record display shows the record read-only, one box per column.
class frmWDOSelectMatchingRecords : public QDialog
{
    Q_OBJECT
public:
    explicit frmWDOSelectMatchingRecords(QWidget* parent = nullptr);

    void InitializeDialog(clsWDOSession* session, int style);
    bool getIsPersonAllowed() const { return m_allowed; }
    int getSelectedRecordPosition() const { return m_position; }
    bool getMergeRecords() const { return m_merge; }
    int getCurrentRecordPosition() const { return m_current; }
    bool isNavigatorShown() const { return m_navigatorShown; }

    // Installs this dialog behind modMatchingRecords at start-up.
    static void install();

    QPushButton* cmdAllowPerson = nullptr;
    QPushButton* cmdDeny = nullptr;
    QPushButton* cmdMerge = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;

public slots:
    void cmdAllowPerson_Click();
    void cmdDeny_Click();
    void cmdMerge_Click();
    void wDBNavigator1_currentItemChanged(int position);
    wRecordData* recordDisplay() const { return wRecordData1; }

private:
    void showRecord();

    clsWDOSession* m_session = nullptr;
    bool m_allowed = false;
    bool m_merge = false;
    int m_position = 0;
    int m_current = 1;
    int m_count = 0;
    bool m_navigatorShown = false;
    QLabel* lblWarningTitle = nullptr;
    QLabel* lblWarning = nullptr;
    QWidget* fraNavigator = nullptr;
    QLabel* lblPosition = nullptr;
    wRecordData* wRecordData1 = nullptr;
};
