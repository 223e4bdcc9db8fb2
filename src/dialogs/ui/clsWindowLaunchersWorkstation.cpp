#include "dialogs/ui/clsWindowLaunchers.h"

#include "admin/ui/frmWizardNewGroup.h"
#include "base/modApp.h"
#include "tracking/clsCardSourceList.h"
#include "workstation/clsWorkstation.h"
#include "workstation/ui/frmSelectCardSources.h"
#include "workstation/ui/frmWSPortDialogs.h"
#include "workstation/ui/frmWSProfiles.h"
#include "workstation/ui/frmWSStartDialogs.h"
#include "workstation/ui/frmWorkstation.h"
#include "workstation/ui/frmWorkstationTaskSettings.h"

#include <QApplication>

bool clsWindowLaunchers::showWorkstationOptionsDialog(clsWorkstation& workstation)
{
    frmWorkstation dialog(QApplication::activeWindow());
    dialog.InitializeDialog(workstation);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    workstation.assignObject(&dialog.getWorkstation());
    return true;
}

bool clsWindowLaunchers::showWorkstationTaskSettingsDialog(clsWorkstationProfile& profile, int tab,
                                                           const clsArrayList* cardSources)
{
    frmWorkstationTaskSettings dialog(QApplication::activeWindow());
    dialog.InitializeDialog(profile, tab, cardSources);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    profile.assignObject(&dialog.getWorkstationProfile());
    return true;
}

bool clsWindowLaunchers::showSelectCardSourcesDialog(clsAdminLogChoiceCardSource& choice, int code,
                                                     const QString& description, const clsArrayList* cardSources,
                                                     bool includeCurrentGroup)
{
    frmSelectCardSources dialog(QApplication::activeWindow());
    dialog.InitializeDialog(choice, code, description, cardSources, includeCurrentGroup);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    choice.assignObject(dialog.getCardSourceSelections());
    return true;
}

bool clsWindowLaunchers::showBatchCheckInOutSettingsDialog(clsOptionsBatchCheckInOut& options)
{
    frmBatchCheckInOutSettings dialog(QApplication::activeWindow());
    dialog.InitializeDialog(options);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    options.assignObject(&dialog.getBatchCheckInOutOptions());
    return true;
}

bool clsWindowLaunchers::showTurnstileSettingsDialog(TurnstileConfiguration& configuration)
{
    frmWSTurnstileControlSettings dialog(QApplication::activeWindow());
    dialog.InitializeDialog(configuration);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    configuration.assignObject(dialog.getTurnstileConfiguration());
    return true;
}

bool clsWindowLaunchers::showBackgroundScanSettingsDialog(clsWSTaskCheckInOut& settings)
{
    frmWSBackgroundScanSettings dialog(QApplication::activeWindow());
    dialog.InitializeDialog(settings);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    settings.assignObject(&dialog.getCheckInOutSettings());
    return true;
}

bool clsWindowLaunchers::showWSProfileLoadDialog(clsWorkstationProfile& profile, const clsItemDescList* profiles)
{
    frmWSProfileLoad dialog(QApplication::activeWindow());
    dialog.InitializeDialog(profiles ? *profiles : clsItemDescList());
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    profile.assignObject(&dialog.getWorkstationProfile());
    return true;
}

bool clsWindowLaunchers::showWSProfileSaveAsDialog(clsWorkstationProfile& profile)
{
    frmWSProfileSaveAs dialog(QApplication::activeWindow());
    dialog.InitializeDialog(profile);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    profile.assignObject(&dialog.getWorkstationProfile());
    return true;
}

bool clsWindowLaunchers::showWSProfileSelectionDialog(clsWorkstationProfile& profile, clsOptionsDialogs& options,
                                                      const clsItemDescList* profiles)
{
    frmWSProfileSelection dialog(QApplication::activeWindow());
    dialog.InitializeDialog(options, profiles ? *profiles : clsItemDescList());
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    profile.assignObject(&dialog.getWorkstationProfile());
    options.assignObject(&dialog.getDialogOptions());
    return true;
}

bool clsWindowLaunchers::showWorkstationSynchronizationDialog(clsWorkstationProfile& profile)
{
    frmWorkstationSynchronization dialog(QApplication::activeWindow());
    dialog.InitializeDialog(profile);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    profile.assignObject(&dialog.getWorkstationProfile());
    return true;
}

bool clsWindowLaunchers::showWizardNewGroupDialog(bool newProfile)
{
    const auto ws = modApp::getWorkstationOptions();
    if (!ws)
        return false;
    frmWizardNewGroup dialog(QApplication::activeWindow());
    dialog.InitializeDialog(ws->getWorkstationProfile(), newProfile);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    // The wizard's profile becomes the workstation's, offering the new group.
    clsWorkstationProfile& profile = ws->getWorkstationProfile();
    profile.assignObject(&dialog.getWorkstationProfile());
    profile.getAvailableCardSources().addCardSourceToSelection(dialog.getNewCardSourceID());
    if (const auto groups = modApp::getCardSources())
        groups->loadCardSources();
    return true;
}
