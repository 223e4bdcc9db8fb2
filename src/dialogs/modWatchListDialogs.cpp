/*
 * Lets the watch-list service edit the configuration text in a card source's settings. The
 * pickable columns of the linked table are read through the source's data session, described as
 * text and handed to the service, and a confirmed edit goes back into the card source.
 */
#include "dialogs/modWatchListDialogs.h"

#include "admin/WatchListService.h"
#include "admin/clsLocalWatchList.h"
#include "admin/modWatchList.h"
#include "base/modCLShare.h"
#include "data/schema/clsWDOSchema.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"

namespace modDialogs {

QStringList getLinkedTableColumnNames(const clsAdminResCardSource* cardSource)
{
    // Each step tolerates a null from the one before, so a source without a session, command,
    // schema or column list yields an empty list.
    const auto session = cardSource ? cardSource->getWDOSession() : nullptr;
    // The schema is read once the session is connected.
    if (session)
        session->isConnected();
    const auto command = session ? session->getCommand() : nullptr;
    clsWDOSchema* schema = session ? session->getSchema() : nullptr;
    const auto columns = command && schema ? schema->getWDOXColumnList(command->getLinkedTable(), false) : nullptr;
    QStringList names;
    if (columns)
        for (const QString& name : columns->getColumnNames())
            if (const auto column = columns->getColumn(name); column && !column->getIsAutoNumber())
                names << name;
    return names;
}

bool showWatchListSettingsDialog(clsAdminResCardSource& cardSource)
{
    clsWatchListSettings settings = cardSource.getWatchlistSettings();
    const auto service = WatchListService::create();
    if (!service) {
        modCLShare::showMessage(modProductCaption::captionWatchListAddModuleNot(), modCLShare::vbOKOnly, QString(), false);
        return false;
    }
    // The service edits this local text, so a cancel returns before the card source is touched.
    QString configuration = settings.getWatchListConfiguration();
    const QString description = clsLocalWatchListService::describeColumns(getLinkedTableColumnNames(&cardSource));
    if (!service->editConfiguration(configuration, description, modWatchList::getServiceConnectionText()))
        return false;
    // The order matters: the new text is set and its dynamic variables loaded before the settings
    // go back.
    settings.setWatchListConfiguration(configuration);
    settings.loadDynamicVariables();
    cardSource.setWatchlistSettings(settings);
    return true;
}

} // namespace modDialogs
