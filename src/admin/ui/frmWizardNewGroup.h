#pragma once

#include "workstation/clsWorkstationProfile.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The new-group (setup) wizard, in its least form: the new group's name; Finish adds the group and
// a workstation profile that offers it. The wizard's other steps come with the group editor.
class frmWizardNewGroup : public QDialog
{
    Q_OBJECT
public:
    explicit frmWizardNewGroup(QWidget* parent = nullptr);
    // newProfile: start from a new profile with no groups chosen, else from a copy of the given one.
    void InitializeDialog(const clsWorkstationProfile& current, bool newProfile);
    bool GetExitStatus() const { return m_exitStatus; }
    clsWorkstationProfile& getWorkstationProfile() { return m_profile; }
    int getNewCardSourceID() const { return m_groupId; }

    QLineEdit* txtGroupName = nullptr;
    QPushButton* cmdFinish = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void cmdFinish_Click();

    clsWorkstationProfile m_profile;
    int m_groupId = 0;
    bool m_exitStatus = false;
};
