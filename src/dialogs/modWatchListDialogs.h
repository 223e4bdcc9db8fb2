#pragma once

#include <QStringList>

class clsAdminResCardSource;

// The launcher of the watch-list configuration, beside the other dialog launchers.
namespace modDialogs {

// Lets the watch-list service edit the card source's watch-list configuration; on confirm the
// new configuration is the card source's. False when cancelled or the service is missing.
bool showWatchListSettingsDialog(clsAdminResCardSource& cardSource);
// The columns of the card source's linked table that a user may pick: no auto-number columns.
QStringList getLinkedTableColumnNames(const clsAdminResCardSource* cardSource);

} // namespace modDialogs
