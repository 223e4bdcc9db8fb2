/*
 * Fills box widgets with locations, resource objects or card sources: the entries are built by
 * modAdminDBIRes and handed to modBoxFiller, which touches the widget.
 */
#include "tracking/ui/modAdminDBIResFill.h"

#include "tracking/modAdminDBIRes.h"
#include "util/ui/modBoxFiller.h"

namespace modAdminDBIRes {

void fillBoxWithResLocations(QWidget* box, bool addAllEntry, bool addEmptyEntry)
{
    modBoxFiller::fillBox(box, getResLocationsEntries(addAllEntry, addEmptyEntry));
}

void fillBoxWithResObjectArrayList(QWidget* box, const clsArrayList* list, bool addEmptyEntry,
                                   bool keepExistingEntries, bool addAllEntry, const QString& allCaption)
{
    const BoxEntries entries = getResObjectArrayListEntries(list, addEmptyEntry, addAllEntry, allCaption);
    // Appending lets a caller combine several lists in one box; the other branch hands the entries
    // to fillBox instead.
    if (keepExistingEntries)
        modBoxFiller::appendBox(box, entries);
    else
        modBoxFiller::fillBox(box, entries);
}

void fillBoxWithCardSources(QWidget* box, const clsArrayList* groups)
{
    modBoxFiller::fillBox(box, getCardSourcesEntries(groups));
}

} // namespace modAdminDBIRes
