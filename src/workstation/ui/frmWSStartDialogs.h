#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "util/clsItemDescList.h"
#include "workstation/clsOptionsDialogs.h"
#include "workstation/clsWorkstationProfile.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class wSpinText;

// "Configure Workstation", offered at the data center's start: run the setup wizard, load a
// stored profile, or keep the current settings (with a warning when they are incomplete).
class frmWSProfileSelection : public QDialog
{
    Q_OBJECT
public:
    explicit frmWSProfileSelection(QWidget* parent = nullptr);
    void InitializeDialog(const clsOptionsDialogs& options, const clsItemDescList& profiles);
    bool GetExitStatus() const { return m_exitStatus; }
    clsOptionsDialogs& getDialogOptions() { return m_options; }
    clsWorkstationProfile& getWorkstationProfile() { return m_profile; }
    // Complete: the workstation offers at least one group.
    static bool areSettingsComplete();

    QRadioButton* optNewProfile = nullptr;
    QRadioButton* optLoad = nullptr;
    QRadioButton* optCurrent = nullptr;
    QLabel* lblCurrentError = nullptr;
    QListWidget* lstWorkstationProfiles = nullptr;
    QLabel* lblDescription = nullptr;
    QCheckBox* chkShowAtStartup = nullptr;
    QPushButton* cmdNext = nullptr;

private:
    void showSelectedProfile();
    void refreshControls();
    void cmdNext_Click();

    clsOptionsDialogs m_options;
    clsItemDescList m_list;
    clsWorkstationProfile m_profile;
    QWidget* fraDescription = nullptr;
    bool m_exitStatus = false;
};

// "Workstation Synchronization Settings": whether and how often the workstation checks the server
// for updated data, and whether it asks before loading it; edited on a copy of the profile.
class frmWorkstationSynchronization : public QDialog
{
    Q_OBJECT
public:
    explicit frmWorkstationSynchronization(QWidget* parent = nullptr);
    void InitializeDialog(const clsWorkstationProfile& profile);
    bool GetExitStatus() const { return m_exitStatus; }
    clsWorkstationProfile& getWorkstationProfile() { return m_profile; }

    QCheckBox* chkEnableSync = nullptr;
    wSpinText* wstSyncTimePeriod = nullptr;
    QRadioButton* optAskUserBeforeLoadingData = nullptr;
    QRadioButton* optAutomaticallyReloadData = nullptr;
    QLabel* lblSyncInstructions = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void refreshControls();

    clsEventQueue m_busy;
    clsWorkstationProfile m_profile;
    QList<QWidget*> m_followers;
    bool m_exitStatus = false;
};
