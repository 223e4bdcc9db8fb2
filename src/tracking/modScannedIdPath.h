#pragma once

#include <QString>

// The one door from the data center's background scans to the check-in engine.
namespace modScannedIdPath {

// Checks the person with the identifier in or out in the selected group at the workstation's
// location; isCheckIn tells which was attempted. True when it succeeded.
bool processScannedID(const QString& id, bool& isCheckIn);

} // namespace modScannedIdPath
