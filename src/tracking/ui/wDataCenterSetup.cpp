/*
 * Shows what is still missing from the configuration, which database is in use, and buttons into
 * the settings. resetUI remembers the calling task, reads the current user's permissions, and from
 * these sets texts, visibility and button states. The click handlers read the remembered task:
 * from the main menu they signal the host, from a task they open that task's dialog, picked
 * through the two task-to-number tables. Nothing here watches for changes of user, task or
 * configuration, so resetUI has to run again after one.
 */
#include "tracking/ui/wDataCenterSetup.h"

#include "admin/clsAdminAccRoles.h"
#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "company/clsCompanyAddress.h"
#include "company/modFileCompany.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsPGKeyFields.h"
#include "util/clsItemDescList.h"
#include "workstation/clsWorkstation.h"
#include "workstation/modTaskCodes.h"
#include "app/clsApp.h"
#include "app/clsQuendelClientData.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString t(const char* text)
{
    return modL10::translate(QString::fromUtf8(text));
}

// Null when there is no current user; resetUI then treats both permissions as refused. The roles
// belong to the user object, so fetch the pointer afresh instead of storing it.
const clsAdminAccRoles* currentRoles()
{
    auto user = modApp::getCurrentUser();
    return user ? &user->getRoles() : nullptr;
}

// Hands the new panel's layout back through the reference parameter, replacing what the caller's
// pointer held. Panel and layout are deleted by Qt along with the parent.
QWidget* box(QWidget* parent, const QString& name, QVBoxLayout*& layout)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    layout = new QVBoxLayout(w);
    return w;
}

} // namespace

wDataCenterSetup::wDataCenterSetup(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("wDataCenterSetup"));
    auto* layout = new QVBoxLayout(this);
    lblIncompleteConfigErrorMsg = new QLabel(this);
    lblIncompleteConfigErrorMsg->setObjectName(QStringLiteral("lblIncompleteConfigErrorMsg"));
    lblIncompleteConfigErrorMsg->setWordWrap(true);
    layout->addWidget(lblIncompleteConfigErrorMsg);

    // One pointer serves all three panels: each box call points it at the new panel's layout, so a
    // widget has to be added before the next call or it lands in the wrong panel.
    QVBoxLayout* inner = nullptr;
    picGlobal = box(this, QStringLiteral("picGlobal"), inner);
    lblGlobalSettingsTitle = new QLabel(picGlobal);
    lblGlobalSettingsTitle->setObjectName(QStringLiteral("lblGlobalSettingsTitle"));
    lblGlobalSettingsDesc = new QLabel(picGlobal);
    lblGlobalSettingsDesc->setWordWrap(true);
    whlQuendelServerStatus = new QLabel(picGlobal);
    whlQuendelServerStatus->setObjectName(QStringLiteral("whlQuendelServerStatus"));
    whlQuendelServerStatus->setTextInteractionFlags(Qt::NoTextInteraction);
    cmdGlobalSettings = new QPushButton(t("Configure Quendel Server Settings"), picGlobal);
    cmdGlobalSettings->setObjectName(QStringLiteral("cmdGlobalSettings"));
    cmdSynchronize = new QPushButton(t("Sync"), picGlobal);
    cmdSynchronize->setObjectName(QStringLiteral("cmdSynchronize"));
    // The casts give the list one element type, which could not be deduced from mixed label and
    // button pointers. List order is screen order.
    for (QWidget* w : {static_cast<QWidget*>(lblGlobalSettingsTitle), static_cast<QWidget*>(lblGlobalSettingsDesc),
                       static_cast<QWidget*>(whlQuendelServerStatus), static_cast<QWidget*>(cmdGlobalSettings),
                       static_cast<QWidget*>(cmdSynchronize)})
        inner->addWidget(w);
    layout->addWidget(picGlobal);

    picWorkstation = box(this, QStringLiteral("picWorkstation"), inner);
    inner->addWidget(new QLabel(t("Workstation Options and Devices"), picWorkstation));
    lblWorkstationSettingsDesc = new QLabel(picWorkstation);
    lblWorkstationSettingsDesc->setWordWrap(true);
    inner->addWidget(lblWorkstationSettingsDesc);
    cmdWorkstationSettings = new QPushButton(t("Configure Workstation Options"), picWorkstation);
    cmdWorkstationSettings->setObjectName(QStringLiteral("cmdWorkstationSettings"));
    inner->addWidget(cmdWorkstationSettings);
    layout->addWidget(picWorkstation);

    picSetupWizard = box(this, QStringLiteral("picSetupWizard"), inner);
    inner->addWidget(new QLabel(t("Setup Wizard"), picSetupWizard));
    cmdWizard = new QPushButton(t("Run Setup Wizard"), picSetupWizard);
    cmdWizard->setObjectName(QStringLiteral("cmdWizard"));
    inner->addWidget(cmdWizard);
    layout->addWidget(picSetupWizard);
    layout->addStretch(1);

    // The task is read at the moment of the click, so this one connection stays right after
    // resetUI has changed the task.
    connect(cmdGlobalSettings, &QPushButton::clicked, this, [this] {
        if (m_callingTask == tcMainMenu)
            emit eveConfigureServerSettings();
        else
            configureTaskServerSettings();
    });
    connect(cmdWorkstationSettings, &QPushButton::clicked, this, [this] {
        if (m_callingTask == tcMainMenu)
            emit eveConfigureWorkstationOptions();
        else
            configureTaskWorkstationSettings();
    });
    connect(cmdWizard, &QPushButton::clicked, this, [this] {
        if (modDialogs::showWizardNewGroupDialog(false))
            emit eveReloadUI();
    });
    // The order matters: client data is saved before the server configuration is refreshed, and
    // loaded again only after it. A refusal, a failed refresh or a failed load ends the handler
    // without a reload signal. The signal comes last because the host rebuilds itself in answer.
    connect(cmdSynchronize, &QPushButton::clicked, this, [this] {
        if (!modMessages::askSynchronizeQuendelServer())
            return;
        modApp::saveClientData();
        bool modified = false;
        if (!modApp::refreshServerConfiguration(modified))
            return;
        const auto app = modApp::getApp();
        const auto client = app ? app->getClientData() : nullptr;
        if (client && client->loadClientData())
            emit eveReloadUI();
    });
}

// Qt ignores setFocus on a disabled widget, so for a user without company-setup permission the
// focus is not moved to this button.
void wDataCenterSetup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    cmdGlobalSettings->setFocus();
}

// Resets only the remembered task; texts and visibility keep their old state until resetUI runs.
void wDataCenterSetup::Initialize()
{
    m_callingTask = tcMainMenu;
}

bool wDataCenterSetup::hasGroups() const
{
    auto list = modApp::getCardSources();
    return list && list->getNumberOfSources() > 0;
}

// Can be false while hasGroups is true: with three groups configured and none selected for this
// workstation, the panel asks only for a selection in Workstation Options.
bool wDataCenterSetup::hasWorkstationGroups() const
{
    auto list = modApp::getCardSources();
    return list && list->getNumberOfWorkstationCards() > 0;
}

// Asks the host through a signal whose reference argument the slot fills in. This needs a direct
// connection, as the answer is read at once; if no slot answers, the location counts as missing.
bool wDataCenterSetup::hasLocation()
{
    std::shared_ptr<clsAdminResLocation> location;
    emit eveGetLocation(location);
    return location != nullptr;
}

// The internal server's name stands when there is no company address or the database is one of the
// two file types. For other types the location may carry a password, so it passes through
// maskPassword before being shown.
QString wDataCenterSetup::getServerStatusText()
{
    QString server = t("Internal Quendel Server");
    auto address = modFileCompany::getCompanyAddress();
    if (address && address->getDatabaseType() != cdtCompanyFile && address->getDatabaseType() != cdtProtectedAccessFile)
        server = AdoConnection::maskPassword(address->getLocation());
    return t("Connected to") + QStringLiteral(": ") + server;
}

QString wDataCenterSetup::getIncompleteConfigurationText() const
{
    return lblIncompleteConfigErrorMsg->text();
}

// Uses isHidden because isVisible would also be false while the panel itself is not on screen,
// even with a message set.
bool wDataCenterSetup::isErrorMessageShown() const
{
    return !lblIncompleteConfigErrorMsg->isHidden();
}

void wDataCenterSetup::resetUI(int calling_task_)
{
    // Held until the function returns, so it also spans the signals at the end; BackButtonClicked
    // does nothing while this queue is busy.
    clsEventLock lock(m_eventQueue);
    // tcSetup does not replace the remembered task: after opening from tcCheckIn, a reset with
    // tcSetup still shows the check-in settings, and Back still leads to tcCheckIn.
    if (calling_task_ != tcSetup)
        m_callingTask = calling_task_;
    const clsAdminAccRoles* roles = currentRoles();
    const bool companySetup = roles && roles->getAllowCompanySetup();
    const bool localSettings = roles && roles->getAllowConfigureLocalSettings();
    const QString taskName = modProductCaption::captionTaskName(m_callingTask);

    if (m_callingTask == tcMainMenu) {
        lblGlobalSettingsTitle->setText(t("Quendel Server"));
        lblGlobalSettingsDesc->setText(t("Configure global settings saved in the Quendel Server such as ")
                                       + modProductCaption::captionEntityGroups().toLower() + QStringLiteral(", ")
                                       + t("Locations").toLower() + QStringLiteral(", ") + t("Log Options").toLower()
                                       + QStringLiteral(", ") + t("User Accounts").toLower() + QStringLiteral(", ")
                                       + t("E-mail Notifications").toLower() + QStringLiteral(", ") + t("and more."));
        lblWorkstationSettingsDesc->setText(t("Configure settings that apply only to this workstation such as allowed tasks, local devices, and more."));
    } else {
        lblGlobalSettingsTitle->setText(t("Quendel Server") + u' ' + taskName + u' ' + t("Settings"));
        lblGlobalSettingsDesc->setText(modL10::translate(
            QStringLiteral("Configure <ST> task settings for this ") + modProductCaption::captionEntityGroup().toLower()
                + QStringLiteral(" in the Quendel Server. These settings apply to all workstations."),
            {taskName}));
        lblWorkstationSettingsDesc->setText(modL10::translate(
            QStringLiteral("Configure <ST> task settings that apply only to this workstation."), {taskName}));
    }
    whlQuendelServerStatus->setText(getServerStatusText());

    const bool groups = hasGroups();
    const bool location = hasLocation();
    const bool wsGroups = hasWorkstationGroups();
    QString message;
    // Each missing item adds its own line. With groups and a location but no workstation group,
    // the text is the heading plus the Workstation Options line. With nothing missing it stays
    // empty, which hides the label.
    if (!groups || !location || !wsGroups) {
        message = t("Please complete the following:") + QStringLiteral("\r\n");
        if (!groups)
            message += QStringLiteral("  - ") + t("Configure a Group in the Quendel Server Settings") + QStringLiteral("\r\n");
        if (!location)
            message += QStringLiteral("  - ") + t("Configure a Location in the Quendel Server Settings") + QStringLiteral("\r\n");
        if (!wsGroups)
            message += QStringLiteral("  - ") + t("Select a Group in Workstation Options") + QStringLiteral("\r\n");
        if (!companySetup || !localSettings)
            message += t("Contact an Administrator for assistance.");
    }
    lblIncompleteConfigErrorMsg->setText(message);
    lblIncompleteConfigErrorMsg->setVisible(!message.isEmpty());

    // tcRecords has a page in the workstation's task settings but no tab in the group dialog, so
    // the server part is hidden for it.
    picGlobal->setVisible(companySetup && m_callingTask != tcRecords);
    cmdSynchronize->setVisible(m_callingTask == tcMainMenu && companySetup);
    cmdSynchronize->setEnabled(companySetup);
    cmdGlobalSettings->setEnabled(companySetup);
    cmdWizard->setEnabled(companySetup);
    picWorkstation->setVisible(localSettings);
    cmdWorkstationSettings->setEnabled(localSettings);
    picSetupWizard->setVisible(m_callingTask == tcMainMenu);

    // Back is shown only when a task opened the panel, and Main Menu only when all three checks
    // pass. Opened from the main menu with one item missing, the panel therefore shows no
    // navigation button at all.
    emit eveSetBackButton(m_callingTask != tcMainMenu, true, t("<< Back"));
    emit eveSetNextButton(false, true, t("Next >>"));
    emit eveSetMainMenuButton(groups && location && wsGroups, true, t("Main Menu"));
}

// Check-in and check-in/out share tab 4, while check-out has tab 5. The numbers have to match the
// tabs of the group settings dialog. The evacuation report would get 255, but
// configureTaskServerSettings handles it before asking.
int wDataCenterSetup::getGroupDialogTab(int task)
{
    switch (task) {
    case tcRegistration: return 2;
    case tcRecordLookup:
    case tcTodaysList:
    case tcGlobalSearch: return 1;
    case tcCheckIn:
    case tcCheckInOut: return 4;
    case tcCheckOut: return 5;
    case tcLogsAndReports: return 7;
    case tcPrint: return 3;
    case tcMarkTardy:
    case tcMarkAbsent: return 6;
    default: return 255;
    }
}

// The company-wide settings of the calling task: the selected group's settings at the task's tab,
// or for the evacuation report its log definition. Nothing is reloaded afterwards.
void wDataCenterSetup::configureTaskServerSettings()
{
    // The evacuation report is set up in a log definition, not in a group, so this branch returns
    // before a selected group is required.
    if (m_callingTask == tcEvacuationReport) {
        const auto dbiRes = modApp::getDBIRes();
        auto definition = dbiRes ? dbiRes->getEvacuationReportDefinition() : nullptr;
        if (!definition) {
            modCLShare::reportError(QStringLiteral("wDataCenterSetup.GlobalSettings"), modCLShare::kErrRuntime,
                                    QStringLiteral("The evacuation report definition could not be read."));
            return;
        }
        const auto workstation = modApp::getWorkstationOptions();
        clsItemDescList logs;
        clsPGKeyFields keyFields;
        bool missing = false;
        modDialogs::showLogDefinitionDialog(*definition, workstation ? workstation->getLocationID() : -1, &logs, false,
                                            &keyFields, false, missing);
        return;
    }
    const auto sources = modApp::getCardSources();
    const auto group = sources ? sources->getSelectedCardSource() : nullptr;
    // Covers both a missing list and a list without a selection; the dialog is opened by group ID,
    // so there is nothing to open.
    if (!group) {
        modCLShare::reportError(QStringLiteral("wDataCenterSetup.GlobalSettings"), modCLShare::kErrRuntime,
                                QStringLiteral("No group is selected."));
        return;
    }
    modDialogs::showCardSourceDialog(group->getID(), false, true, getGroupDialogTab(m_callingTask));
}

// Here all three check-in and check-out tasks share page 3, unlike the group tabs. tcPrint yields
// 255, which is why configureTaskWorkstationSettings sends it to the devices dialog first.
int wDataCenterSetup::getTaskSettingsPage(int task)
{
    switch (task) {
    case tcRegistration: return 1;
    case tcRecordLookup:
    case tcTodaysList:
    case tcGlobalSearch: return 2;
    case tcCheckIn:
    case tcCheckInOut:
    case tcCheckOut: return 3;
    case tcMarkTardy:
    case tcMarkAbsent: return 4;
    case tcLogsAndReports:
    case tcEvacuationReport: return 5;
    case tcRecords: return 6;
    default: return 255;
    }
}

// This workstation's settings of the calling task: the task-settings dialog at the task's page, or for
// printing the devices dialog. The dialogs copy an accepted edit into the profile; nothing is saved here.
void wDataCenterSetup::configureTaskWorkstationSettings()
{
    // Both dialogs edit the profile held by these options, so without them the click ends in a
    // reported error.
    const auto workstation = modApp::getWorkstationOptions();
    if (!workstation) {
        modCLShare::reportError(QStringLiteral("wDataCenterSetup.WorkstationSettings"), modCLShare::kErrRuntime,
                                QStringLiteral("The workstation options are not loaded."));
        return;
    }
    if (m_callingTask == tcPrint)
        modDialogs::showWorkstationDevicesDialog(workstation->getWorkstationProfile(), 0);
    else
        modDialogs::showWorkstationTaskSettingsDialog(workstation->getWorkstationProfile(),
                                                      getTaskSettingsPage(m_callingTask), nullptr);
}

// Names the calling task as the next one and leaves the hiding to the host. A click while the
// queue is busy is dropped, not kept for later.
void wDataCenterSetup::BackButtonClicked()
{
    if (m_eventQueue.isBusy())
        return;
    emit eveHideMe(m_callingTask);
}
