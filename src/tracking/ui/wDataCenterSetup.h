#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "tracking/IFrameSet.h"
#include "workstation/modTaskCodes.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class clsAdminResLocation;

// The setup panel of the data center: what is still missing before the data center can work,
// which company database the workstation is connected to, and the ways into the company-wide
// and the workstation's own settings, narrowed to the task the panel was opened from.
class wDataCenterSetup : public QWidget, public IFrameSet
{
    Q_OBJECT
public:
    explicit wDataCenterSetup(QWidget* parent = nullptr);

    void Initialize() override;
    void ResetUI() override { resetUI(0); }
    Q_INVOKABLE void resetUI(int calling_task_);
    void NextButtonClicked() override {}
    void BackButtonClicked() override;
    bool IsFirstFrameActive() override { return true; }
    bool isErrorMessageShown() const;
    int getCallingTask() const { return m_callingTask; }
    // The company database's place as the panel shows it: never with a password.
    static QString getServerStatusText();
    QString getIncompleteConfigurationText() const;
    // The tab of the group's settings that holds a task's company-wide settings (255: none of its own).
    static int getGroupDialogTab(int task);
    // The page of the workstation's task settings that holds a task's settings (255: none of its own).
    static int getTaskSettingsPage(int task);

signals:
    void eveHideMe(int next_task_);
    void eveSetNextButton(bool show_, bool enable_, const QString& caption_);
    void eveSetBackButton(bool show_, bool enable_, const QString& caption_);
    void eveSetMainMenuButton(bool show_, bool enable_, const QString& caption_);
    void eveGetLocation(std::shared_ptr<clsAdminResLocation>& location_);
    // "Configure Workstation Options" from the main menu's setup: the host opens the workstation options
    // (from a task the panel opens that task's settings itself).
    void eveConfigureWorkstationOptions();
    // "Configure Quendel Server Settings" from the main menu's setup: the host opens the server settings
    // (from a task the panel opens that task's settings itself).
    void eveConfigureServerSettings();
    // The settings were loaded again: the host rebuilds itself and comes back to the panel.
    void eveReloadUI();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool hasGroups() const;
    bool hasWorkstationGroups() const;
    bool hasLocation();
    void configureTaskServerSettings();
    void configureTaskWorkstationSettings();

    int m_callingTask = tcMainMenu;
    clsEventQueue m_eventQueue;
    QLabel* lblIncompleteConfigErrorMsg = nullptr;
    QWidget* picGlobal = nullptr;
    QLabel* lblGlobalSettingsTitle = nullptr;
    QLabel* lblGlobalSettingsDesc = nullptr;
    QLabel* whlQuendelServerStatus = nullptr;
    QPushButton* cmdGlobalSettings = nullptr;
    QPushButton* cmdSynchronize = nullptr;
    QWidget* picWorkstation = nullptr;
    QLabel* lblWorkstationSettingsDesc = nullptr;
    QPushButton* cmdWorkstationSettings = nullptr;
    QWidget* picSetupWizard = nullptr;
    QPushButton* cmdWizard = nullptr;
};
