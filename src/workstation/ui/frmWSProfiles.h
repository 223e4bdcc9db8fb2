/*
 * Declares two profile dialogs with the same shape: a caller runs InitializeDialog, shows the
 * dialog, and reads GetExitStatus to learn whether the object behind getWorkstationProfile is a
 * result. The load dialog is handed its list of profiles, while the save dialog receives just the
 * profile to store and fills a list of existing ones through a method of its own. Both hold their
 * list and working profile as members.
 */
#pragma once

#include "util/clsItemDescList.h"
#include "workstation/clsWorkstationProfile.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

// "Load Workstation Profile": picks a stored profile to load; deletes, renames or describes one,
// each under the row's data lock.
class frmWSProfileLoad : public QDialog
{
    Q_OBJECT
public:
    explicit frmWSProfileLoad(QWidget* parent = nullptr);
    void InitializeDialog(const clsItemDescList& profiles);
    bool GetExitStatus() const { return m_exitStatus; }
    // The reference points into the dialog, so it must not be used after the dialog is destroyed.
    clsWorkstationProfile& getWorkstationProfile() { return m_profile; }

    QListWidget* lstWorkstationProfiles = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdEditDescription = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdRename = nullptr;
    QCheckBox* chkShowAtStartup = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void fillProfileList(int index);
    void showSelectedProfile();
    void refreshButtons();
    void reloadList();
    std::shared_ptr<clsWorkstationProfile> selectedProfile() const;
    void storeStartupOption();
    void cmdLoad_Click();
    void cmdDelete_Click();
    void cmdRename_Click();
    void cmdEditDescription_Click();

    clsItemDescList m_list;
    clsWorkstationProfile m_profile;
    // Starts false, so a dialog closed before anything sets it reports that there is no result.
    bool m_exitStatus = false;
};

// "Save Workstation Options As": stores the edited settings as a new profile or over a listed one
// (the latter under the row's data lock).
class frmWSProfileSaveAs : public QDialog
{
    Q_OBJECT
public:
    explicit frmWSProfileSaveAs(QWidget* parent = nullptr);
    void InitializeDialog(const clsWorkstationProfile& profile);
    bool GetExitStatus() const { return m_exitStatus; }
    // Non-const, so a caller holding the dialog can change its working profile directly.
    clsWorkstationProfile& getWorkstationProfile() { return m_profile; }

    QRadioButton* optNew = nullptr;
    QLineEdit* txtNewProfileName = nullptr;
    QLineEdit* txtDescription = nullptr;
    QRadioButton* optOverwrite = nullptr;
    QListWidget* lstExistingProfiles = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void fillExistingProfiles();
    void refreshOptions();
    bool validateInput();
    void storeControls();
    bool saveProfile();
    void cmdSave_Click();

    clsItemDescList m_list;
    clsWorkstationProfile m_profile;
    QWidget* fraNew = nullptr;
    QWidget* fraOverwrite = nullptr;
    // False until set, which makes closing the dialog early count as not saved.
    bool m_exitStatus = false;
};
