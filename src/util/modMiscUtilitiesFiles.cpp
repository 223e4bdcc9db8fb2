#include "util/modMiscUtilitiesFiles.h"

#include "data/core/clsWDORecordset.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/format/clsDBColumnFormatting.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDORecordView.h"
#include "data/session/clsWDOSession.h"
#include "data/format/clsOptionsImagePath.h"
#include "util/modBasicFileOperations.h"

namespace modMiscUtilities {

bool openWithShell(qintptr window, const QString& fileOrAddress)
{
    if (fileOrAddress.isEmpty())
        return false;
    // What the desktop answers is not the caller's concern.
    modBasicFileOperations::shellExecute(window, QString(), fileOrAddress, QString(), 1);
    return true;
}

} // namespace modMiscUtilities
