#include "dialogs/ui/clsWindowLaunchers.h"

#include "workstation/clsWorkstation.h"
#include "workstation/ui/frmSelectCardSources.h"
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
