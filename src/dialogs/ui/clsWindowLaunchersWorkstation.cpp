/*
 * Runs the workstation dialogs as local objects, parented to the active window and initialized
 * before they are shown. The simple launchers hand the dialog, the caller's object and a getter
 * for the edited result to execAndCopyBack and return its answer. Two launchers run the dialog
 * themselves because more has to follow a positive exit status: profile selection copies two
 * objects, and the new group wizard updates the workstation's own profile and reloads the card
 * sources.
 */
#include "dialogs/ui/clsWindowLaunchers.h"
#include "dialogs/ui/modRunDialog.h"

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
    // The getter goes in as a lambda, so the edited workstation is read when the helper calls it
    // and not at this point. It captures the local dialog by reference and must not be kept beyond
    // this call.
    return execAndCopyBack(dialog, workstation, [&]() -> decltype(auto) { return &dialog.getWorkstation(); });
}

bool clsWindowLaunchers::showWorkstationTaskSettingsDialog(clsWorkstationProfile& profile, int tab,
                                                           const clsArrayList* cardSources)
{
    frmWorkstationTaskSettings dialog(QApplication::activeWindow());
    dialog.InitializeDialog(profile, tab, cardSources);
    return execAndCopyBack(dialog, profile, [&]() -> decltype(auto) { return &dialog.getWorkstationProfile(); });
}

bool clsWindowLaunchers::showSelectCardSourcesDialog(clsAdminLogChoiceCardSource& choice, int code,
                                                     const QString& description, const clsArrayList* cardSources,
                                                     bool includeCurrentGroup)
{
    frmSelectCardSources dialog(QApplication::activeWindow());
    dialog.InitializeDialog(choice, code, description, cardSources, includeCurrentGroup);
    // No address is taken here, unlike for the workstation: decltype(auto) passes on exactly the
    // type the getter returns, where plain auto would drop a reference.
    return execAndCopyBack(dialog, choice, [&]() -> decltype(auto) { return dialog.getCardSourceSelections(); });
}

bool clsWindowLaunchers::showBatchCheckInOutSettingsDialog(clsOptionsBatchCheckInOut& options)
{
    frmBatchCheckInOutSettings dialog(QApplication::activeWindow());
    dialog.InitializeDialog(options);
    return execAndCopyBack(dialog, options, [&]() -> decltype(auto) { return &dialog.getBatchCheckInOutOptions(); });
}

bool clsWindowLaunchers::showTurnstileSettingsDialog(TurnstileConfiguration& configuration)
{
    frmWSTurnstileControlSettings dialog(QApplication::activeWindow());
    dialog.InitializeDialog(configuration);
    return execAndCopyBack(dialog, configuration, [&]() -> decltype(auto) { return dialog.getTurnstileConfiguration(); });
}

bool clsWindowLaunchers::showBackgroundScanSettingsDialog(clsWSTaskCheckInOut& settings)
{
    frmWSBackgroundScanSettings dialog(QApplication::activeWindow());
    dialog.InitializeDialog(settings);
    return execAndCopyBack(dialog, settings, [&]() -> decltype(auto) { return &dialog.getCheckInOutSettings(); });
}

bool clsWindowLaunchers::showWSProfileLoadDialog(clsWorkstationProfile& profile, const clsItemDescList* profiles)
{
    frmWSProfileLoad dialog(QApplication::activeWindow());
    // A null list stands for no profiles. The conditional yields a temporary in both cases, a copy
    // or an empty list, which lives only until this call ends.
    dialog.InitializeDialog(profiles ? *profiles : clsItemDescList());
    return execAndCopyBack(dialog, profile, [&]() -> decltype(auto) { return &dialog.getWorkstationProfile(); });
}

bool clsWindowLaunchers::showWSProfileSaveAsDialog(clsWorkstationProfile& profile)
{
    frmWSProfileSaveAs dialog(QApplication::activeWindow());
    dialog.InitializeDialog(profile);
    return execAndCopyBack(dialog, profile, [&]() -> decltype(auto) { return &dialog.getWorkstationProfile(); });
}

bool clsWindowLaunchers::showWSProfileSelectionDialog(clsWorkstationProfile& profile, clsOptionsDialogs& options,
                                                      const clsItemDescList* profiles)
{
    frmWSProfileSelection dialog(QApplication::activeWindow());
    dialog.InitializeDialog(options, profiles ? *profiles : clsItemDescList());
    dialog.exec();
    // Nothing is copied back unless the exit status is true; then profile and options are taken
    // over together.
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
    return execAndCopyBack(dialog, profile, [&]() -> decltype(auto) { return &dialog.getWorkstationProfile(); });
}

bool clsWindowLaunchers::showWizardNewGroupDialog(bool newProfile)
{
    const auto ws = modApp::getWorkstationOptions();
    // Without workstation options there is no profile to start from, so the wizard isn't opened
    // and the caller gets false.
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
    // The new card source is added after the assignment, so it goes into the taken-over profile
    // instead of the one being replaced.
    profile.getAvailableCardSources().addCardSourceToSelection(dialog.getNewCardSourceID());
    // The reload is optional: with no card source list the wizard still counts as completed.
    if (const auto groups = modApp::getCardSources())
        groups->loadCardSources();
    return true;
}
