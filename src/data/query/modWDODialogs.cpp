/*
 * Opens the find and record-selection dialogs through the launchers of modDialogs, after checking
 * that there is something to show. For a selection, the session is checked first, then its rows
 * are read if necessary, and then the dialog runs. The launcher answers with an optional: true for
 * OK, false for Cancel, and no value when no dialog could be shown.
 */
#include "data/query/modWDODialogs.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsImportSettings.h"
#include "data/query/clsWDOFind.h"
#include "data/query/modWDO.h"
#include "data/schema/clsWDOSchema.h"
#include "data/session/clsWDOSession.h"
#include "text/modMSGDB.h"
#include "util/clsMousePointer.h"

namespace modWDODialogs {

namespace {
// The dialog lists the rows of the session's recordset: they are read when nobody has yet.
bool prepareRows(clsWDOSession& session)
{
    // An open recordset is used as it is, which spares a second fetch and keeps its present state.
    const auto recordset = session.getRecordset();
    if (recordset && recordset->isRecordsetOpen())
        return true;
    // The recordset is asked for again because the pointer taken above may be null or refer to one
    // that was closed before the fetch.
    return session.fetchRecords(true) && session.getRecordset()->isRecordsetOpen();
}
} // namespace

bool showWDOFindCriteriaDialog(clsWDOFind* finder)
{
    if (!finder || !modWDO::isRecordsetSearchable(finder->getWDORecordset().get()))
        return false;
    return modDialogs::getLaunchers().showFindCriteriaDialog(*finder);
}

bool showWDORecordSelectionDialog(int cardSourceID, clsWDOSession* session, bool allowMultiple,
                                  bool showImportSettings, clsImportSettings* importSettings, int purpose,
                                  bool& importSettingsModified)
{
    if (!session) {
        modMSGDB::showMsgConnectionError();
        return false;
    }
    // Import settings waive the link and table checks, but the rows must still be readable below.
    if (!importSettings) {
        if (!session->isLinked()) {
            modMSGDB::showMsgConnectionError();
            return false;
        }
        if (!session->getSchema() || !session->getSchema()->containsTables()) {
            modMSGDB::showMsgNoTablesDefined();
            return false;
        }
    }
    if (!prepareRows(*session)) {
        modMSGDB::showMsgConnectionError();
        return false;
    }
    const std::optional<bool> confirmed =
        modDialogs::getLaunchers().showRecordSelectionDialog(*session, cardSourceID, allowMultiple, purpose);
    // Reached only once the launcher has returned; the refusals above leave the caller's flag
    // untouched.
    if (showImportSettings)
        importSettingsModified = false;
    // A dialog that could not be shown counts as not confirmed here; the lookup variant below
    // keeps the two cases apart.
    return confirmed.value_or(false);
}

bool showWDORecordSelectionDialogForLookup(std::shared_ptr<clsWDOSession>& session, bool allowMultiple,
                                           bool& cancelled)
{
    if (!session)
        return false;
    clsMousePointer pointer;
    pointer.showNormalState();
    const std::optional<bool> confirmed =
        modDialogs::getLaunchers().showRecordSelectionDialog(*session, 0, allowMultiple, rspLookup);
    pointer.restorePreviousState();
    // This tests whether there is an answer at all, not whether it was OK, so cancelled is written
    // only after a real answer.
    if (!confirmed)
        return false;
    cancelled = !*confirmed;
    return *confirmed;
}

} // namespace modWDODialogs
