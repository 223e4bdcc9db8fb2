/*
 * Resolves the selected card source, its session and the current location, then hands the scan to
 * modVACheckInOut::processScannedID, which finds the record, chooses the action, logs it and plays
 * the sound.
 */
#include "tracking/modScannedIdPath.h"

#include "base/modApp.h"
#include "data/session/clsWDOSession.h"
#include "platform/Clock.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/modVACheckInOut.h"

namespace modScannedIdPath {

bool processScannedID(const QString& id, bool& isCheckIn)
{
    auto list = modApp::getCardSources();
    auto group = list ? list->getSelectedCardSource() : nullptr;
    auto location = modApp::getCurrentLocation();
    auto session = group ? group->getWDOSession() : nullptr;
    // Any missing piece ends the scan here, before the engine runs, with isCheckIn left as the
    // caller set it.
    if (!group || !location || !session)
        return false;
    // The scan looks its identifier up; the group's rows are not loaded.
    session->synchronizeForAdd();
    bool recordChanged = false;
    return modVACheckInOut::processScannedID(group.get(), session.get(), location.get(), id, QString(), isCheckIn,
                                             recordChanged, Clock::currentDateTime());
}

} // namespace modScannedIdPath
