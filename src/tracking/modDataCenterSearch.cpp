/*
 * Searches the card sources for a text and, for a kiosk, narrows the results to what its groups
 * allow. search trims and cuts the text, takes the match mode from the workstation's lookup
 * settings and runs the query. In kiosk mode applyKioskLimits then tests each result again with
 * the same text and mode, so both passes judge a match alike.
 */
#include "tracking/modDataCenterSearch.h"

#include "base/modApp.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsCardSourceList.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationProfile.h"

namespace modDataCenterSearch {

namespace {

bool matches(const QString& value, const QString& text, bool exactMatch)
{
    // Case is ignored in both modes. An empty text would be contained in every value, but search
    // returns before it gets that far.
    return exactMatch ? value.compare(text, Qt::CaseInsensitive) == 0 : value.contains(text, Qt::CaseInsensitive);
}

} // namespace

std::shared_ptr<GlobalSearchResultList> search(const QString& text, bool kioskMode, bool& cancelled)
{
    // Set first, so that the early return below leaves a defined value.
    cancelled = false;
    const QString value = text.trimmed().left(kMaxSearchTextLength);
    auto list = modApp::getCardSources();
    auto ws = modApp::getWorkstationOptions();
    if (value.isEmpty() || !list || !ws)
        return nullptr;
    clsWSTaskLookup& lookup = ws->getWorkstationProfile().getTaskRecordLookup();
    const bool exact = lookup.GetGlobalSearchExactMatch();
    auto found = list->searchCardSources(value, exact, cancelled, lookup.GetGlobalSearchCards());
    if (!found || !kioskMode)
        return found;
    return std::make_shared<GlobalSearchResultList>(applyKioskLimits(*found, *list, value, exact));
}

GlobalSearchResultList applyKioskLimits(const GlobalSearchResultList& results, const clsCardSourceList& groups,
                                        const QString& text, bool exactMatch)
{
    GlobalSearchResultList limited;
    for (int i = 0; i < results.count(); ++i) {
        // This is a copy, so blanking fields leaves the caller's results as they were.
        GlobalSearchResult r = results.at(i);
        auto group = groups.GetCardSource(r.cardSourceName);
        if (!group || !group->getLimitKioskFields()) {
            limited.add(r);
            continue;
        }
        const QStringList allowed = group->getKioskFields();
        const clsPGKeyFields& keys = group->getKeyFields();
        const QString infoFields[4] = {keys.getInfoField1(), keys.getInfoField2(), keys.getInfoField3(),
                                       keys.getInfoField4()};
        // The ID counts only when it equals the whole text, even in a partial search: for "102"
        // the ID 102 is enough, but 1024 needs an allowed field that matches.
        bool visibleMatch = r.idFieldValue.compare(text, Qt::CaseInsensitive) == 0;
        for (int f = 0; f < 4; ++f) {
            // A blanked field is never tested for a match, so a hit there cannot keep the record.
            if (!allowed.contains(infoFields[f], Qt::CaseInsensitive))
                r.infoFieldValues[f].clear();
            else if (matches(r.infoFieldValues[f], text, exactMatch))
                visibleMatch = true;
        }
        if (visibleMatch)
            limited.add(r);
    }
    return limited;
}

} // namespace modDataCenterSearch
