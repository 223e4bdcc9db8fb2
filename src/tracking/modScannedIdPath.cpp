#include "tracking/modScannedIdPath.h"

#include "app/modCLShare.h"

namespace modScannedIdPath {

bool processScannedID(const QString& id, bool& isCheckIn)
{
    Q_UNUSED(id);
    isCheckIn = true;
    modCLShare::reportError(QStringLiteral("modScannedIdPath.processScannedID"), modCLShare::kErrRuntime,
                            QStringLiteral("The check-in engine is not available in this build."));
    return false;
}

} // namespace modScannedIdPath
