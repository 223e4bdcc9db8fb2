#include "util/modMiscUtilitiesFiles.h"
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
