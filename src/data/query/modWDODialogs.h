#pragma once

#include <memory>

class clsImportSettings;
class clsWDOFind;
class clsWDOSession;

// What the record-selection dialog is opened for; the numbers are passed by callers.
enum RecordSelectionPurpose : int {
    rspPrint = 0,
    rspLookup = 1,
    rspImport = 2,
    rspLiveData = 3,
    rspSnapshot = 4,
};

// The launchers of the data-object layer's dialogs: each checks what it needs, shows its dialog
// modally and hands the result back into the caller's objects.
namespace modWDODialogs {

// The find-criteria dialog ("Specify Criteria") of a finder: true after OK, when the finder has
// the edited look-in column, match criteria and match case.
bool showWDOFindCriteriaDialog(clsWDOFind* finder);

// The record-selection dialog over the records of a data session (the session a document would
// hold; documents are not built yet). A session that is not connected, or whose database holds
// no tables, is refused with a message unless import settings are given. True after OK, the
// chosen records being the selection list of the session's recordset. The dialog does not edit
// import settings yet, so importSettingsModified becomes false when they are shown.
bool showWDORecordSelectionDialog(int cardSourceID, clsWDOSession* session, bool allowMultiple,
                                  bool showImportSettings, clsImportSettings* importSettings, int purpose,
                                  bool& importSettingsModified);

// The record-selection dialog for a lookup, with the normal pointer: true after OK (cancelled
// false), false after Cancel (cancelled true). When no dialog can be shown nothing is chosen and
// cancelled stays as it was: nobody cancelled.
bool showWDORecordSelectionDialogForLookup(std::shared_ptr<clsWDOSession>& session, bool allowMultiple,
                                           bool& cancelled);

} // namespace modWDODialogs
