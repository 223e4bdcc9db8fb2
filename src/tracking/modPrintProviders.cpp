// What the print engine asks of tracking: the verdict of a print rule, the current location and
// the field updates made to each printed record. Installed when the library loads.
#include "base/modApp.h"
#include "data/session/clsWDOSession.h"
#include "print/modPrint.h"
#include "tracking/clsActionRule.h"
#include "tracking/clsAdminResLocation.h"
#include "data/session/clsWDOAutoUpdates.h"
#include "tracking/modAutoUpdate.h"

namespace {

std::optional<bool> testPrintRule(infPersistentObject& item, clsWDORecordset& recordset, int locationId)
{
    auto* rule = dynamic_cast<clsActionRule*>(&item);
    if (!rule)
        return std::nullopt;
    return rule->isTrue(&recordset, locationId);
}

int currentLocationID()
{
    const auto location = modApp::getCurrentLocation();
    return location ? location->getID() : 0;
}

// A copy of the session's updates, so that a change during the job does not reach its pages.
modPrint::RecordPrintedUpdate printUpdatesOf(const clsWDOSession& session)
{
    if (!session.getAutoUpdates())
        return {};
    auto updates = std::make_shared<clsWDOAutoUpdates>();
    updates->assignObject(session.getAutoUpdates().get());
    if (!updates->getAutoUpdateOnPrint())
        return {};
    return [updates](clsWDORecordset* recordset, int position) {
        modAutoUpdate::applyAutoUpdates(&updates->getAutoUpdateOnPrintList(), recordset, position, nullptr);
    };
}

const bool installed = [] {
    modPrint::setRuleTest(testPrintRule);
    modPrint::setCurrentLocationProvider(currentLocationID);
    modPrint::setPrintUpdatesProvider(printUpdatesOf);
    return true;
}();

} // namespace
