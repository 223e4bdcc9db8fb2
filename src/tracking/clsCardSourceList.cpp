/*
 * Keeps the visible cardholder groups, the part of them this workstation offers to the current
 * user, and the group now selected. loadCardSources fills both lists and restores the selection,
 * so it has to run before groups can be selected or searched. The refresh methods compare the
 * loaded groups with the resource store and fetch newer copies or reload everything, while
 * automatic selection remembers one group to return to. List positions count from 1, and 0 means
 * not found.
 */
#include "tracking/clsCardSourceList.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "tracking/clsAdminDBIRes.h"
#include "company/clsCompanyAddress.h"
#include "company/modFileCompany.h"
#include "tracking/clsAdminResCardSource.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOColumnValue.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOFilterCriteriaList.h"
#include "data/query/modWDOQueryUtil.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "text/modL10.h"
#include "util/clsArrayList.h"

#include <QCoreApplication>

namespace {
// Reported by both automatic selections when no group is selected, since there would be no group
// to return to later.
constexpr int kErrNoCurrentGroup = 91;
}

// A list is copied only when both objects already have one; otherwise this object's list stays as
// it is.
void clsCardSourceList::assignObject(const clsCardSourceList& other)
{
    m_preAutoSelectId = other.m_preAutoSelectId;
    if (m_cardSources && other.m_cardSources)
        m_cardSources->assignObject(other.m_cardSources.get());
    if (m_workstationCardSources && other.m_workstationCardSources)
        m_workstationCardSources->assignObject(other.m_workstationCardSources.get());
}

int clsCardSourceList::getNumberOfSources() const { return m_cardSources ? m_cardSources->getNumberOfItems() : 0; }

int clsCardSourceList::getNumberOfWorkstationCards() const
{
    return m_workstationCardSources ? m_workstationCardSources->getNumberOfItems() : 0;
}

clsCardSourceList::GroupPtr clsCardSourceList::groupAt(const clsArrayList* list, int position)
{
    return list ? list->getItemAs<clsAdminResCardSource>(position) : nullptr;
}

bool clsCardSourceList::loadCardSources()
{
    // The selection must be dropped before the reload. selectCardSource returns early when the
    // selected name already matches, so a kept selection would go on pointing at the group object
    // of the old list.
    m_selected.reset();
    const auto res = modApp::getDBIRes();
    if (!res)
        return false;
    // Offering every group, the documents come in the same query; else one chosen group at a time.
    const bool allGroups = m_workstationChoice.getCardSourceOption() == clsAdminLogChoiceCardSource::csoAllGroups;
    m_cardSources = res->getAllVisibleCardSources(allGroups);
    // The store's own total is remembered, not the length of the visible list, because the later
    // checks compare it with the same total to notice groups added or removed elsewhere.
    m_totalCardSourceCount = res->getTotalCardSourceCount();
    if (!m_cardSources) {
        // The workstation list is built from the full list, so it can't outlive it.
        m_workstationCardSources.reset();
        return false;
    }
    if (!GenerateWorkstationCardSourceList())
        return false;
    // With no group to offer the load still succeeds, but nothing is selected.
    if (getNumberOfSources() > 0 && getNumberOfWorkstationCards() > 0) {
        // The group last made current is preferred; if this workstation no longer offers it, the
        // first offered group takes its place.
        GroupPtr current = getWSCardSourceFromID(m_currentCardSourceId);
        if (!current)
            current = groupAt(m_workstationCardSources.get(), 1);
        selectCardSource(current->getName());
    }
    return true;
}

// Gives the position in the full list, from 1, or 0 for an unknown ID. Callers use the 0 as a test
// for presence.
int clsCardSourceList::getCardSourceIndex(int id) const
{
    for (int i = 1; i <= getNumberOfSources(); ++i)
        if (const auto g = groupAt(m_cardSources.get(), i); g && g->getID() == id)
            return i;
    return 0;
}

clsCardSourceList::GroupPtr clsCardSourceList::getCardSourceFromID(int id) const
{
    return groupAt(m_cardSources.get(), getCardSourceIndex(id));
}

// Looks only among the groups this workstation offers, so a group that is merely visible isn't
// found here.
clsCardSourceList::GroupPtr clsCardSourceList::getWSCardSourceFromID(int id) const
{
    for (int i = 1; i <= getNumberOfWorkstationCards(); ++i)
        if (const auto g = groupAt(m_workstationCardSources.get(), i); g && g->getID() == id)
            return g;
    return nullptr;
}

clsCardSourceList::GroupPtr clsCardSourceList::GetCardSource(const QString& name) const
{
    for (int i = 1; i <= getNumberOfSources(); ++i)
        if (const auto g = groupAt(m_cardSources.get(), i); g && g->getName() == name)
            return g;
    return nullptr;
}

bool clsCardSourceList::replaceCardSource(int id, const GroupPtr& copy)
{
    if (!m_cardSources || !copy)
        return false;
    const int position = getCardSourceIndex(id);
    const bool replaced = position > 0 && m_cardSources->replace(position, copy);
    // m_selected holds a pointer of its own, so exchanging the list entry alone would leave the
    // selection on the old object. It is matched by ID, whether or not the list took the copy.
    if (m_selected && m_selected->getID() == copy->getID())
        m_selected = copy;
    return replaced;
}

int clsCardSourceList::getSelectedCardSourceID() const { return m_selected ? m_selected->getID() : 0; }

// An ID outside the workstation's list is refused, even if the full list has it.
bool clsCardSourceList::selectCardSourceFromID(int id)
{
    const auto group = getWSCardSourceFromID(id);
    return group && selectCardSource(group->getName());
}

bool clsCardSourceList::selectCardSource(const QString& name)
{
    // A blank or unknown name leaves the selection unchanged.
    if (name.trimmed().isEmpty())
        return false;
    if (m_selected && m_selected->getName() == name)
        return true;
    const auto found = GetCardSource(name);
    if (!found)
        return false;
    m_selected = found;
    // The ID is recorded as well as the pointer, because loadCardSources discards the pointer and
    // finds the group again by ID.
    setCurrentCardsourceID(found->getID());
    return true;
}

// Switches to the offered group that the identifier belongs to. With group 3 chosen by the user,
// an identifier of group 7 selects 7 and remembers 3. A following identifier of group 9 first goes
// back to 3, then selects 9 and again remembers 3, not 7.
bool clsCardSourceList::autoSelectCardSource(const QString& identifier)
{
    // One automatic selection is pending at a time: an earlier one is undone first, so the next
    // revert returns to the group the user chose.
    const QVariant undone = revertToPreAutoSelectCardSource();
    if (!m_workstationCardSources)
        return false;
    if (!m_selected) {
        modCLShare::reportError(QStringLiteral("clsCardSourceList.autoSelectCardSource"), kErrNoCurrentGroup,
                                QStringLiteral("No cardholder group is current."));
        return false;
    }
    for (int i = 1; i <= getNumberOfWorkstationCards(); ++i) {
        const auto g = groupAt(m_workstationCardSources.get(), i);
        if (!g || !g->doesIDBelongToThisCardSource(identifier))
            continue;
        // The right group is already current. The revert above has cleared the remembered ID, so
        // there is nothing to undo later.
        if (g == m_selected)
            return true;
        // The ID has to be stored before the next call, which changes m_selected.
        m_preAutoSelectId = m_selected->getID();
        return selectCardSource(g->getName());
    }
    // No offered group knows the identifier. The result then tells whether undoing the earlier
    // automatic selection worked; with nothing undone it is false.
    return undone.isValid() ? undone.toBool() : false;
}

// Works like autoSelectCardSource with the group named directly: an earlier automatic selection is
// undone first, and the group then current is remembered for the next revert.
bool clsCardSourceList::autoSelectCardSourceByName(const QString& name)
{
    revertToPreAutoSelectCardSource();
    if (!m_workstationCardSources)
        return false;
    if (!m_selected) {
        modCLShare::reportError(QStringLiteral("clsCardSourceList.autoSelectCardSourceByName"), kErrNoCurrentGroup,
                                QStringLiteral("No cardholder group is current."));
        return false;
    }
    if (m_selected->getName().compare(name, Qt::CaseInsensitive) == 0)
        return true;
    m_preAutoSelectId = m_selected->getID();
    return selectCardSource(name);
}

// Returns an invalid variant when there was nothing to undo or the selection needed no change,
// otherwise whether the remembered group could be selected again. Callers must test isValid before
// they read the bool.
QVariant clsCardSourceList::revertToPreAutoSelectCardSource()
{
    if (m_preAutoSelectId == 0)
        return QVariant();
    QVariant result;
    if (m_selected && m_selected->getID() != m_preAutoSelectId)
        result = selectCardSourceFromID(m_preAutoSelectId);
    // Cleared even when the selection failed, so a revert is tried once and not repeated on later
    // calls.
    m_preAutoSelectId = 0;
    return result;
}

bool clsCardSourceList::isCompanyFileBased()
{
    const auto address = modFileCompany::getCompanyAddress();
    // Having no company address counts as file based. The refresh methods then succeed at once
    // without asking the store.
    return !address || address->IsFileBased();
}

bool clsCardSourceList::isListOutOfDate(const clsArrayList* list) const
{
    if (isCompanyFileBased() || !list)
        return false;
    const auto res = modApp::getDBIRes();
    // The totals are compared first because that needs no look at single groups, and a newly added
    // group would not be on the list to be checked.
    if (!res || res->getTotalCardSourceCount() != m_totalCardSourceCount)
        return true;
    // Equal totals aren't enough: with 12 groups before and after, one may have been exchanged for
    // another or edited, so the groups on the list are checked one by one.
    for (int i = 1; i <= list->getNumberOfItems(); ++i) {
        bool missing = false;
        if (res->IsCardSourceOutOfDate(groupAt(list, i).get(), missing) || missing)
            return true;
    }
    return false;
}

// Brings one group up to date and points the caller's reference at the new copy. False means the
// group is missing or no newer copy could be put in place.
bool clsCardSourceList::refreshCardSource(GroupPtr& group, bool loadDocument, bool& modified)
{
    if (isCompanyFileBased())
        return true;
    if (!group)
        return false;
    const auto res = modApp::getDBIRes();
    bool missing = false;
    // A current group leaves modified untouched. When a list is walked, a true set by an earlier
    // group therefore survives the later ones.
    if (res && !res->IsCardSourceOutOfDate(group.get(), missing))
        return !missing;
    modified = getLatestCopyOfCardSource(group, loadDocument);
    return modified;
}

bool clsCardSourceList::refreshCurrentCardSource(bool& modified)
{
    if (isCompanyFileBased())
        return true;
    // A local pointer is passed because refreshing reassigns it; m_selected itself is moved to the
    // new copy by replaceCardSource.
    GroupPtr current = m_selected;
    return current && refreshCardSource(current, true, modified);
}

// Refreshes the groups of a list one by one, or sets reload when that can't give a correct list.
// The loading is left to the caller, as it replaces the list being examined here.
bool clsCardSourceList::refreshSubList(const clsArrayList* list, bool& modified, bool& reload)
{
    if (isCompanyFileBased())
        return true;
    if (!list)
        return false;
    const auto res = modApp::getDBIRes();
    // A changed total means groups came or went, which refreshing single entries can't repair.
    if (!res || res->getTotalCardSourceCount() != m_totalCardSourceCount) {
        modified = reload = true;
        return true;
    }
    // The list is walked on a copy of its entries: refreshing replaces groups in the lists.
    QList<GroupPtr> groups;
    for (int i = 1; i <= list->getNumberOfItems(); ++i)
        groups << groupAt(list, i);
    for (GroupPtr g : groups) {
        if (!refreshCardSource(g, true, modified)) {
            // One group that can't be refreshed makes a full reload necessary, so checking the
            // rest would be wasted work.
            modified = reload = true;
            break;
        }
    }
    return true;
}

bool clsCardSourceList::refreshWorkstationCardSources(bool& modified)
{
    bool reload = false;
    const bool ok = refreshSubList(m_workstationCardSources.get(), modified, reload);
    // Runs only after refreshSubList has returned, since loading releases the list whose plain
    // pointer was passed to it.
    if (reload)
        loadCardSources();
    return ok;
}

bool clsCardSourceList::refreshCardSourceList(bool& modified)
{
    bool reload = false;
    const bool ok = refreshSubList(m_cardSources.get(), modified, reload);
    if (reload)
        loadCardSources();
    return ok;
}

// Fetches the group again by ID and puts the copy in its place. The caller's pointer changes only
// after the replacement succeeded; on failure it still holds the old group.
bool clsCardSourceList::getLatestCopyOfCardSource(GroupPtr& group, bool loadDocument)
{
    if (!group)
        return false;
    const auto res = modApp::getDBIRes();
    const auto copy = res ? res->getCardSourceFromID(group->getID(), loadDocument) : nullptr;
    if (!copy)
        return false;
    if (!replaceCardSource(copy->getID(), copy))
        return false;
    group = copy;
    return true;
}

void clsCardSourceList::saveCurrentCardSource()
{
    const auto res = modApp::getDBIRes();
    // The method has no result, so a refused save is reported as an error with the group's name.
    if (m_selected && res && !res->modifyCardSource(m_selected.get()))
        modCLShare::reportError(QStringLiteral("clsCardSourceList.saveCurrentCardSource"), modCLShare::kErrRuntime,
                                QStringLiteral("The cardholder group '%1' could not be saved.").arg(m_selected->getName()));
}

bool clsCardSourceList::GenerateWorkstationCardSourceList()
{
    if (!m_cardSources) {
        m_workstationCardSources.reset();
        return false;
    }
    // A new list is made each time, so groups no longer offered or permitted drop out.
    m_workstationCardSources = std::make_shared<clsArrayList>();
    const bool allGroups = m_workstationChoice.getCardSourceOption() == clsAdminLogChoiceCardSource::csoAllGroups;
    const auto user = modApp::getCurrentUser();
    QList<int> allowed;
    if (allGroups) {
        // These are already limited to the groups the current user may use, matching the
        // permission test in the other branch.
        const auto ids = getCardSourceIDs(false, true);
        if (!ids)
            return false;
        allowed = *ids;
    } else {
        // A chosen ID counts only if the group is still in the full list and the user may use it.
        // Without a logged-in user nothing is allowed, and the result is an empty list, not a
        // failure.
        for (const QString& id : m_workstationChoice.getCardSourceList())
            if (getCardSourceIndex(id.toInt()) > 0 && user && user->doesUserHavePermissionForCard(id.toInt()))
                allowed << id.toInt();
    }
    // Walking the full list sets the order and prevents duplicates: choices 7, 3, 3 against a full
    // list of 3, 5, 7 give 3, 7.
    for (int i = 1; i <= getNumberOfSources(); ++i) {
        const auto g = groupAt(m_cardSources.get(), i);
        if (!g || !allowed.contains(g->getID()))
            continue;
        // Design texts are fetched only for groups that are really offered, which spares a query
        // for each of the others.
        synchronizeDocumentForIndex(i);
        m_workstationCardSources->add(groupAt(m_cardSources.get(), i));
    }
    return true;
}

void clsCardSourceList::synchronizeDocumentForIndex(int position)
{
    const auto g = groupAt(m_cardSources.get(), position);
    if (!g || g->isDesignLoaded())
        return;
    const auto res = modApp::getDBIRes();
    const auto copy = res ? res->getCardSourceFromID(g->getID(), true) : nullptr;
    if (!copy)
        return;
    // The texts are put into the existing group instead of exchanging the object, so other holders
    // of the same pointer see them too.
    g->setDesignText(copy->getDesignText());
    g->setTardySlipDesignText(copy->getTardySlipDesignText());
}

// Null means the requested list isn't loaded, while an empty result means that no group qualified.
// GenerateWorkstationCardSourceList treats just the null as a failure.
std::shared_ptr<QList<int>> clsCardSourceList::getCardSourceIDs(bool workstationIDs, bool onlyUsersGroups) const
{
    const clsArrayList* list = workstationIDs ? m_workstationCardSources.get() : m_cardSources.get();
    if (!list)
        return nullptr;
    // Groups are offered only to a logged-in user who may use them.
    const auto user = onlyUsersGroups ? modApp::getCurrentUser() : nullptr;
    auto ids = std::make_shared<QList<int>>();
    for (int i = 1; i <= list->getNumberOfItems(); ++i) {
        const auto g = groupAt(list, i);
        if (g && (!onlyUsersGroups || (user && user->doesUserHavePermissionForCard(g->getID()))))
            ids->append(g->getID());
    }
    return ids;
}

// Shares the group objects with the full list instead of copying them, so a change made through
// the result shows there too. Without a logged-in user the result is empty; null means nothing is
// loaded.
std::shared_ptr<clsArrayList> clsCardSourceList::getCardsAvailableForUser() const
{
    if (!m_cardSources)
        return nullptr;
    const auto user = modApp::getCurrentUser();
    auto out = std::make_shared<clsArrayList>();
    for (int i = 1; i <= getNumberOfSources(); ++i)
        if (const auto g = groupAt(m_cardSources.get(), i); g && user && user->doesUserHavePermissionForCard(g->getID()))
            out->add(g);
    return out;
}

namespace {
clsCardSourceList::SearchProgress& searchProgress()
{
    // One callback serves all instances. As a local static it is created on first use, so it can
    // be set at any time, even during start-up.
    static clsCardSourceList::SearchProgress progress;
    return progress;
}
} // namespace

void clsCardSourceList::setSearchProgress(SearchProgress progress) { searchProgress() = std::move(progress); }

// Looks for the value in each offered group that the caller chose and gathers the hits in one
// list. Null means there was nothing to search or the search was cancelled; no hits give an empty
// list. cancelled is only ever set to true here, so the caller must start it at false.
std::shared_ptr<GlobalSearchResultList> clsCardSourceList::searchCardSources(const QString& value, bool exactMatch,
                                                                             bool& cancelled,
                                                                             const clsAdminLogChoiceCardSource& groupsToSearch)
{
    if (value.isEmpty() || getNumberOfWorkstationCards() == 0)
        return nullptr;
    auto results = std::make_shared<GlobalSearchResultList>();
    // The groups are walked on a copy of the list: the progress lets window messages run.
    QList<GroupPtr> groups;
    for (int i = 1; i <= getNumberOfWorkstationCards(); ++i)
        groups << groupAt(m_workstationCardSources.get(), i);
    // The total includes groups skipped below: with five offered groups and only the second and
    // fourth chosen, the progress shows 2 of 5 and 4 of 5.
    const int total = int(groups.size());
    for (int i = 0; i < total; ++i) {
        const GroupPtr& g = groups.at(i);
        if (!g)
            continue;
        if (groupsToSearch.getCardSourceOption() != clsAdminLogChoiceCardSource::csoAllGroups
            && !groupsToSearch.getCardSourceList().contains(QString::number(g->getID())))
            continue;
        const auto session = g->getWDOSession();
        // A group whose session can't be synchronized is passed over, so one unreachable source
        // doesn't end the whole search.
        if (!session || !session->synchronizeSession(false))
            continue;
        const QString caption = modL10::translate(QStringLiteral("Searching")) + QLatin1Char(' ') + g->getName()
                              + QStringLiteral("...");
        const auto& progress = searchProgress();
        // The callback returns false to stop. Hits already gathered are then dropped.
        if (progress && !progress(i + 1, total, caption)) {
            cancelled = true;
            return nullptr;
        }
        QCoreApplication::processEvents();
        const auto columns = session->getWDOXColumnList();
        const auto filter = buildSearchFilter(value, columns.get(), &g->getKeyFields(), exactMatch);
        // None of this group's columns can hold the value, so there is nothing to query.
        if (!filter)
            continue;
        const auto found = session->getWDOSessionForFilter(filter.get(), true);
        if (!found || !found->getRecordset() || found->getRecordset()->getRecordCount() <= 0)
            continue;
        AddRecordsToGlobalResultsList(found->getRecordset().get(), *results, *g);
    }
    return results;
}

// Joins one criterion for the identifier and one for each information column with Or, so a record
// is found if any of them matches. Columns that can't take the value are left out; if none remains
// the result is null, not a filter without criteria.
std::shared_ptr<clsWDOFilter> clsCardSourceList::buildSearchFilter(const QString& value, const clsWDOXColumnList* columns,
                                                                  const clsPGKeyFields* keyFields, bool exactMatch)
{
    if (!columns || !keyFields)
        return nullptr;
    QList<std::shared_ptr<clsWDOFilterCriteria>> criteria;
    // The identifier is always matched whole; the information fields as the caller asks.
    if (auto c = buildSearchCriteria(value, columns, keyFields->getIDField(), true))
        criteria << c;
    // Starts at entry 1 of the array; entry 0 isn't used as a column name.
    for (const QString& column : keyFields->getInfoFieldArray().mid(1))
        if (auto c = buildSearchCriteria(value, columns, column, exactMatch))
            criteria << c;
    if (criteria.isEmpty())
        return nullptr;
    auto filter = std::make_shared<clsWDOFilter>();
    filter->setFilterOption(clsWDOFilter::foCriteriaList);
    auto list = std::make_shared<clsWDOFilterCriteriaList>();
    for (int i = 0; i < criteria.size(); ++i) {
        // The last criterion must close the chain, and this replaces the loOr that
        // buildSearchCriteria put on each. Three criteria get Or, Or, End.
        criteria[i]->setLogicalOperation(i + 1 == criteria.size() ? loEnd : loOr);
        list->addFilterCriteria(criteria[i].get());
    }
    filter->setFilterCriteriaList(list.get());
    return filter;
}

// Builds a single comparison suited to the column's type, or returns null if the column is unknown
// or the value doesn't fit it.
std::shared_ptr<clsWDOFilterCriteria> clsCardSourceList::buildSearchCriteria(const QString& value,
                                                                            const clsWDOXColumnList* columns,
                                                                            const QString& columnName, bool exact)
{
    if (value.isEmpty() || !columns || columnName.isEmpty())
        return nullptr;
    const auto column = columns->getColumn(columnName);
    if (!column)
        return nullptr;
    const int type = column->getColumnType();
    // cmNone stays in place for a type not handled below and for text that can't be parsed.
    // "Smith" gives a criterion for a text column but none for a numeric one, so the mismatch
    // never reaches the query.
    int method = cmNone;
    QVariant parsed;
    if (modWDOQueryUtil::isTextType(type))
        method = exact ? cmMatches : cmContains;
    else if (modWDOQueryUtil::isNumericType(type))
        method = modWDOQueryUtil::parseNumber(value, parsed) ? cmEqual : cmNone;
    else if (modWDOQueryUtil::isDateType(type))
        method = modWDOQueryUtil::parseDateTime(value, parsed) ? cmOn : cmNone;
    else if (modWDOQueryUtil::isBooleanType(type))
        method = cmBoolEqual;
    if (method == cmNone)
        return nullptr;
    auto criteria = std::make_shared<clsWDOFilterCriteria>();
    criteria->setBegParenthesis(QStringLiteral("("));
    criteria->getLHSValue()->setValueType(vtColumn);
    criteria->getLHSValue()->setValue(columnName);
    criteria->getRHSValue()->setValueType(vtText);
    // The text goes in as typed; the parsed number or date served only to test that it fits.
    criteria->getRHSValue()->setValue(value);
    criteria->setCompareMethod(method);
    criteria->setLogicalOperation(loOr);
    criteria->setEndParenthesis(QStringLiteral(")"));
    return criteria;
}

// Appends to the results, so hits of groups searched earlier stay in front. A recordset without a
// first record adds nothing.
void clsCardSourceList::AddRecordsToGlobalResultsList(clsWDORecordset* recordset, GlobalSearchResultList& results,
                                                     const clsAdminResCardSource& group)
{
    if (!recordset || !recordset->moveToFirstRecord())
        return;
    while (!recordset->isEOF()) {
        results.add(createGlobalSearchResult(recordset, group));
        // Stopping on a failed move keeps the loop from adding the same record endlessly if the
        // end is never signalled.
        if (!recordset->moveToNextRecord())
            break;
    }
}

// Takes the values out of the current record, so the recordset must stand on the wanted row. The
// group's ID and name go along, because hits of several groups share one list.
GlobalSearchResult clsCardSourceList::createGlobalSearchResult(clsWDORecordset* recordset, const clsAdminResCardSource& group)
{
    GlobalSearchResult r;
    r.cardSourceID = QString::number(group.getID());
    r.cardSourceName = group.getName();
    const clsPGKeyFields& k = group.getKeyFields();
    r.idFieldValue = k.getKeyFieldValue(kfID, recordset);
    // Relies on the four information field codes following one another from kfInfoField1, so n = 2
    // reads the third information field into slot 2.
    for (int n = 0; n < 4; ++n)
        r.infoFieldValues[n] = k.getKeyFieldValue(kfInfoField1 + n, recordset);
    return r;
}
