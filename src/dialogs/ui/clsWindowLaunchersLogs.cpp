/*
 * Opens two modal dialogs over the active window: log definition, which reports back an exit
 * status and a missing-row flag, and history, which returns nothing.
 */
#include "dialogs/ui/clsWindowLaunchers.h"

#include "reports/ui/frmHistory.h"
#include "reports/ui/frmLogDefinition.h"

#include <QApplication>

bool clsWindowLaunchers::showLogDefinitionDialog(clsAdminLogDefinition& definition, int locationId,
                                                 const clsItemDescList* logs, bool cardSourceSpecific,
                                                 const clsPGKeyFields* keyFields, bool isNew, bool& rowMissing)
{
    frmLogDefinition dialog(QApplication::activeWindow());
    if (!dialog.InitializeDialog(definition, locationId, logs, cardSourceSpecific, keyFields, isNew, rowMissing))
        return false;
    dialog.exec();
    // The flag is read before the exit status is returned, so a cancelled dialog still reports a
    // missing row to the caller.
    rowMissing = dialog.rowMissing();
    return dialog.GetExitStatus();
}

void clsWindowLaunchers::showHistoryDialog(int locationId, int cardSourceId, const QString& cardHolderId, int logType)
{
    frmHistory dialog(QApplication::activeWindow());
    dialog.InitializeDialog(locationId, cardSourceId, cardHolderId, logType);
    dialog.exec();
}
