/*
 * Plays the watch-list service from preset fields: a check records its arguments, packs the preset
 * codes, messages and field names into result text and returns the preset success.
 */
#include "admin/clsWatchListSimulator.h"

#include "admin/clsWatchListResults.h"

bool clsWatchListSimulator::checkPerson(const QString&, const QString& recordValues, bool passThrough, bool interactive,
                                        const QString& connectionText, QString& resultText)
{
    ++checks;
    lastInteractive = interactive;
    lastPassThrough = passThrough;
    lastConnectionText = connectionText;
    lastRecordValues = recordValues;
    clsWatchListResults results;
    results.setDatabaseResultCode(databaseCode);
    results.setOnlineResultCode(onlineCode);
    results.setDatabaseErrorMessage(databaseError);
    results.setOnlineErrorMessage(onlineError);
    results.setSearchedFields(searchedFields);
    // Written with the real results class, so the caller parses it as it would a real answer. The
    // text is filled even when success is false, which lets failure codes and messages reach the
    // caller.
    resultText = results.writeObject();
    return success;
}

bool clsWatchListSimulator::isUsable(const QString& configuration, const QString&)
{
    return usable && !configuration.trimmed().isEmpty();
}

bool clsWatchListSimulator::editConfiguration(QString& configuration, const QString&, const QString&)
{
    if (editedConfiguration.isEmpty())
        return false;
    // The caller's configuration changes only when the edit is accepted.
    configuration = editedConfiguration;
    return true;
}
