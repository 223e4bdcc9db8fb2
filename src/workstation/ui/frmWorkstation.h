/*
 * Edits a workstation's settings on m_workstation, a member held by value and so separate from the
 * object that InitializeDialog takes by const reference. writeValuesToUI and readValuesFromUI are
 * the two directions between that copy and the controls. A caller initializes the dialog first,
 * and checks GetExitStatus before it takes the result from getWorkstation.
 */
#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "workstation/clsWorkstation.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class clsArrayList;
class wHyperLabel;
class wLogCardholderGroups;

// "Workstation Options": the workstation's location, groups, tasks, default task and language,
// edited on a working copy; the hub from which every other workstation dialog opens. Only the
// launcher copies the working copy back, after OK; the language is stored on OK only.
class frmWorkstation : public QDialog
{
    Q_OBJECT
public:
    explicit frmWorkstation(QWidget* parent = nullptr);

    void InitializeDialog(const clsWorkstation& workstation);
    bool GetExitStatus() const { return m_exitStatus; }
    // The reference points into the dialog, so the result has to be copied out while the dialog
    // still exists. It can be had whatever the exit status is, which is why the status has to be
    // tested first.
    clsWorkstation& getWorkstation() { return m_workstation; }
    // The groups chosen in the picker, as groups the user may use.
    std::shared_ptr<clsArrayList> getSelectedCardSources();

    QComboBox* cboLocation = nullptr;
    QPushButton* cmdAutoSynchronize = nullptr;
    QLabel* lblGroupsTitle = nullptr;
    QLabel* lblGroupsText = nullptr;
    wLogCardholderGroups* wLogCardholderGroups1 = nullptr;
    QLabel* lblTasksText = nullptr;
    QPushButton* cmdConfigureTasks = nullptr;
    QCheckBox* chkMainMenu = nullptr;
    QCheckBox* chkLogsAndReports = nullptr;
    QCheckBox* chkRegistration = nullptr;
    QCheckBox* chkPrint = nullptr;
    QCheckBox* chkRecordLookup = nullptr;
    QCheckBox* chkRecordCenter = nullptr;
    QCheckBox* chkCheckInOut = nullptr;
    QCheckBox* chkAttendance = nullptr;
    wHyperLabel* whlMainMenu = nullptr;
    wHyperLabel* whlLogsAndReports = nullptr;
    wHyperLabel* whlRegistration = nullptr;
    wHyperLabel* wHLPrint = nullptr;
    wHyperLabel* whlRecordLookup = nullptr;
    wHyperLabel* whlRecordCenter = nullptr;
    wHyperLabel* whlCheckInOut = nullptr;
    wHyperLabel* whlAttendance = nullptr;
    QCheckBox* chkEnableFenwarde = nullptr;
    QLabel* lblDefaultTask = nullptr;
    QComboBox* cboDefaultTask = nullptr;
    QComboBox* cboLanguage = nullptr;
    QPushButton* cmdCustomizeLanguage = nullptr;
    QCheckBox* chkShowL10Choice = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSaveProfile = nullptr;
    QPushButton* cmdLoadProfile = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    // Pairs a task's check box with its link, so that the tasks can be walked as one list. Neither
    // pointer has a default, so both must be given when a row is made.
    struct TaskRow {
        QCheckBox* box;
        wHyperLabel* link;
    };

    void layoutForm();
    void writeValuesToUI();
    // Passing false leaves the language out of the read, for callers other than OK.
    void readValuesFromUI(bool withLanguage);
    void refreshTaskLinks();
    void refreshCustomizeButton();
    void fillDefaultTaskBox();
    void onTaskClicked(QCheckBox* box);
    void openTaskSettings(int tab, bool withGroups);
    void cmdOK_Click();
    void cmdLoadProfile_Click();
    void cmdSaveProfile_Click();
    bool isDefaultDatabaseFile() const;
    bool isFenwardeProduct() const;
    int selectedLanguage() const;

    clsEventQueue m_busy;
    clsWorkstation m_workstation;
    QList<TaskRow> m_taskRows;
    QWidget* m_taskArea = nullptr;
    // Starts false, so closing the dialog without setting it counts as not accepted.
    bool m_exitStatus = false;
};
