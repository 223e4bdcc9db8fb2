/*
 * Fills a box widget with the actions or definition columns of a log type: modAdminDBILog supplies
 * the entries and modBoxFiller puts them in.
 */
#include "tracking/ui/modAdminDBILogFill.h"

#include "tracking/modAdminDBILog.h"
#include "util/ui/modBoxFiller.h"

namespace modAdminDBILog {

void fillBoxWithLogActions(QWidget* box, int logType) { modBoxFiller::fillBox(box, getLogActionEntries(logType)); }

void fillBoxWithLogDefinitionColumns(QWidget* box, int logType, bool groupSpecific, const clsPGKeyFields* keyFields)
{
    modBoxFiller::fillBox(box, getLogDefinitionColumnEntries(logType, groupSpecific, keyFields));
}

} // namespace modAdminDBILog
