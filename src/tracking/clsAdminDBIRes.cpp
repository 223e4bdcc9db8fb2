/*
 * Keeps cardholder groups, locations, report definitions and stored filters in their tables of the
 * company database. A read runs a statement built by the query functions and loads each record
 * into an object, while a write hands the object's column and value pairs to a row insert or
 * update. The class has no fields of its own, so what its methods share is the connection and the
 * stored rows. Group and location names are checked against the stored rows before a write, and a
 * new object gets its ID only after its insert succeeded.
 */
#include "tracking/clsAdminDBIRes.h"
#include "text/modMessages.h"

#include "base/modProductBuild.h"
#include "tracking/clsAdminResFilterRow.h"
#include "company/clsAdminDB.h"
#include "company/modAdminQueriesAcc.h"
#include "company/modMSGCompanyPending.h"
#include "data/query/clsWDOFilter.h"
#include "document/modCompressedString.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "company/clsAdminResVisibility.h"
#include "util/clsArrayList.h"

using namespace modAdminQueriesRes;

RALLYON_REGISTER_ADMIN_DB_PART(clsAdminDBIRes, clsAdminDB::Part::Resources);

// Answers true whatever happens, so a failed query or insert does not stop the caller here.
bool clsAdminDBIRes::verifyContents()
{
    // The built-in log definitions are added where none are; a database that cannot take them is
    // still opened (its logs show without them), as the start checks do not ask for them.
    // Only whether any is stored is asked: reading each definition is a start's work for nothing.
    const auto shared = anyRow(getAdmResQueryReportDefinitionsCommandString(-1, false));
    // The group ID -2 marks the evacuation definition, the same value
    // getEvacuationReportDefinition asks for; -1 above marks the shared ones.
    const auto evacuation = anyRow(getAdmResQueryReportDefinitionsCommandString(-2, false));
    // The two checks for a missing answer must come first, because reading the value of an empty
    // optional is undefined. One stored row under either ID is enough to skip the whole built-in
    // set: with two shared rows and no evacuation row, nothing is added.
    if (!shared || !evacuation || *shared || *evacuation)
        return true;
    for (const auto& definition : modAdminLogDefinition::createBuiltInDefinitions())
        if (!addReportDefinition(definition.get()))
            break;
    return true;
}

// ---- shared readers

template <class T>
std::shared_ptr<clsArrayList> clsAdminDBIRes::readRows(const AdminStatement& statement)
{
    // Null means the query could not be run, while a query without rows gives an empty list.
    // Callers can tell the two apart only as long as this difference is kept.
    if (!isConnected())
        return nullptr;
    const auto rows = runQuery(statement);
    if (!rows)
        return nullptr;
    auto list = std::make_shared<clsArrayList>();
    for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord()) {
        auto item = std::make_shared<T>();
        // A record the object cannot load is left out and reading goes on, so the list can be
        // shorter than the result.
        if (item->loadFromRS(rows.get(), true))
            list->add(item);
    }
    return list;
}

// Does not move the recordset, so the item loads from the row the fresh result stands on. Null
// covers no connection, a failed query and a failed load alike.
template <class T>
std::shared_ptr<T> clsAdminDBIRes::readFirstRow(const AdminStatement& statement)
{
    if (!isConnected())
        return nullptr;
    const auto rows = runQuery(statement);
    auto item = std::make_shared<T>();
    return rows && item->loadFromRS(rows.get(), true) ? item : nullptr;
}

std::optional<bool> clsAdminDBIRes::anyRow(const AdminStatement& statement)
{
    if (!isConnected())
        return std::nullopt;
    const auto rows = runQuery(statement);
    if (!rows)
        return std::nullopt;
    // Only the position is looked at and no column is read. The answer has three states: true,
    // false, and none when the query could not be run.
    return modTableRow::isOnRow(rows.get());
}

// Callers build the statement before this runs, so the ID is checked here, ahead of execution: an
// ID of 0 or below never reaches the database.
bool clsAdminDBIRes::deleteRow(int id, const AdminStatement& statement)
{
    if (id < 1 || !isConnected())
        return false;
    return runStatement(statement);
}

bool clsAdminDBIRes::rowOfTableExists(const QString& table, int id)
{
    if (!isConnected())
        return false;
    // The ID column is qualified with its table, for example resFilter.ID for the table resFilter.
    // The table name becomes part of the statement, and the callers here pass fixed names.
    return rowExists(modAdminQueriesAcc::getAdmAccQueryRowExistsCommandString(table + QStringLiteral(".ID"), table, id));
}

// ---- cardholder groups

std::shared_ptr<clsArrayList> clsAdminDBIRes::readCardSources(const AdminStatement& statement, bool readBinaryColumns)
{
    // Does the work of readRows for groups, whose loader must be told whether the binary columns
    // were selected. The flag must therefore be the one the statement was built with. The
    // connection is checked by the callers, not here.
    const auto rows = runQuery(statement);
    if (!rows)
        return nullptr;
    auto list = std::make_shared<clsArrayList>();
    for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord()) {
        auto group = std::make_shared<clsAdminResCardSource>();
        if (group->loadFromRS(rows.get(), readBinaryColumns))
            list->add(group);
    }
    return list;
}

// A developer build gets every group, hidden ones included, and passes on the null of
// getAllCardSources on failure. Otherwise the answer is never null: when the visibilities cannot
// be read, the list is empty and does not fall back to all groups.
std::shared_ptr<clsArrayList> clsAdminDBIRes::getAllVisibleCardSources(bool readBinaryColumns)
{
    if (modProductBuild::isDeveloperBuild())
        return getAllCardSources(readBinaryColumns);
    const auto visible = getVisibilityForAllCardSources();
    if (!visible)
        return std::make_shared<clsArrayList>();
    auto list = getCardSourcesForSelectedIDs(visible.get(), readBinaryColumns);
    return list ? list : std::make_shared<clsArrayList>();
}

int clsAdminDBIRes::getTotalCardSourceCount()
{
    if (!isConnected())
        return 0;
    const auto rows = runQuery(getAdmResQueryCardSourceCountCommandString());
    // This is the number of records in the result, not a value read from a column. 0 also stands
    // for no connection or a failed query.
    return rows ? rows->getRecordCount() : 0;
}

std::shared_ptr<clsArrayList> clsAdminDBIRes::getAllCardSources(bool readBinaryColumns)
{
    if (!isConnected())
        return nullptr;
    return readCardSources(getAdmResQueryCardSourcesCommandString(readBinaryColumns), readBinaryColumns);
}

std::shared_ptr<clsArrayList> clsAdminDBIRes::getCardSourcesForSelectedIDs(const CardSourceIdRanges* ids,
                                                                          bool readBinaryColumns)
{
    // With no IDs to look for, the answer is an empty list without a query. No connection gives an
    // empty list too, unlike in getAllCardSources, but a failed query still gives null.
    if (!isConnected() || !ids || ids->getNumberOfItems() == 0)
        return std::make_shared<clsArrayList>();
    return readCardSources(getAdmResQueryCardSourcesForSelectedIDsCommandString(ids, readBinaryColumns), readBinaryColumns);
}

// Collects the IDs of the visible groups and fills in missing visibility texts on the way, so this
// read can also write. Null means a failed query or no group rows; an empty set means that no
// group is visible.
std::shared_ptr<CardSourceIdRanges> clsAdminDBIRes::getVisibilityForAllCardSources()
{
    const auto rows = runQuery(getAdmResQueryCardSourceVisibilityCommandString());
    if (!rows || !rows->containsRecords())
        return nullptr;
    // The result is read whole before the lookups below run further statements.
    QList<QPair<int, QString>> visibilities;
    for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord())
        visibilities << qMakePair(modTableRow::readInt(*rows, QStringLiteral("ID")),
                                  modTableRow::readText(*rows, QStringLiteral("Visibility")));
    auto visible = std::make_shared<CardSourceIdRanges>();
    for (const auto& [id, text] : visibilities) {
        clsAdminResVisibility visibility;
        if (text.isEmpty()) {
            // A row written before the column existed takes its group's own visibility now.
            const auto group = getCardSourceFromID(id, false);
            // A group that cannot be read is left out, and so counts as not visible.
            if (!group)
                continue;
            visibility = group->getResVisibility();
            // The result of the save is not used, as the visibility in hand decides this call
            // either way. Once stored, the text is found by the next call, which then needs no
            // lookup of the group.
            saveVisibilityForCardSource(id, &visibility);
        } else {
            visibility.readObject(text);
        }
        if (visibility.isVisible())
            visible->addRange(id, id);
    }
    return visible;
}

std::shared_ptr<CardSourceTextList> clsAdminDBIRes::getAllCardSourceContents()
{
    if (!isConnected())
        return nullptr;
    const auto rows = runQuery(getAdmResQueryCardSourceContentsCommandString());
    // No rows gives null here, as a failed query does, so a list that comes back has at least one
    // entry.
    if (!rows || !rows->containsRecords())
        return nullptr;
    auto list = std::make_shared<CardSourceTextList>();
    for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord())
        list->append({QString::number(modTableRow::readInt(*rows, QStringLiteral("ID"))),
                      modCompressedString::decompressBuffer(modTableRow::readBytes(*rows, QStringLiteral("Contents")))});
    return list;
}

std::shared_ptr<CardSourceTextList> clsAdminDBIRes::getAllCardSourceFilters()
{
    const auto rows = runQuery(getAdmResQueryCardSourceDocumentsCommandString());
    if (!rows || !rows->containsRecords())
        return nullptr;
    auto list = std::make_shared<CardSourceTextList>();
    for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord()) {
        // The stored document is decompressed first, then cut down to its filter list.
        const QString filters = getFilterListFromDesign(
            modCompressedString::decompressBuffer(modTableRow::readBytes(*rows, QStringLiteral("Document"))));
        // Groups without filters are skipped, so the list can be empty although the table has
        // groups.
        if (!filters.isEmpty())
            list->append({QString::number(modTableRow::readInt(*rows, QStringLiteral("ID"))), filters});
    }
    return list;
}

// Works its way inward through nested blocks and returns the text inside the last one. An empty
// result means that the text was empty or a block on the way was missing or empty.
QString clsAdminDBIRes::getFilterListFromDesign(const QString& text)
{
    if (text.isEmpty())
        return QString();
    const auto& s = TaggedTextSerializer::instance();
    // The outer design block is optional: text without that tag is taken to be the inside of the
    // block already.
    QString design = s.hasTag(text, QStringLiteral("CardSourceDesign")) ? s.readBlock(text, QStringLiteral("CardSourceDesign")) : text;
    // The order is the nesting order, since each pass searches only the text the pass before it
    // returned. SelectStatement, for example, is looked for inside Command and not in the whole
    // design.
    for (const char* block : {"WDOSession", "Command", "SelectStatement", "SelectFilterChoice", "FilterList"}) {
        design = s.readBlock(design, QLatin1String(block));
        if (design.isEmpty())
            return QString();
    }
    return design;
}

std::shared_ptr<clsAdminResCardSource> clsAdminDBIRes::getCardSourceFromID(int id, bool readBinaryColumns)
{
    // Stored groups are looked up by IDs from 1 up, so special values such as -1 and -2 give null
    // without a query.
    if (id < 1 || !isConnected())
        return nullptr;
    const auto rows = runQuery(getAdmResQueryCardSourceFromIDCommandString(id, readBinaryColumns));
    auto group = std::make_shared<clsAdminResCardSource>();
    return rows && group->loadFromRS(rows.get(), readBinaryColumns) ? group : nullptr;
}

std::shared_ptr<clsAdminResCardSource> clsAdminDBIRes::getCardSourceFromName(const QString& name, bool readBinaryColumns)
{
    if (!isConnected())
        return nullptr;
    const auto rows = runQuery(getAdmResQueryCardSourceFromNameCommandString(name, readBinaryColumns));
    auto group = std::make_shared<clsAdminResCardSource>();
    return rows && group->loadFromRS(rows.get(), readBinaryColumns) ? group : nullptr;
}

// Runs one query for each ID and keeps the order of the list. For 5, 99, 5 with no group 99, group
// 5 is read and added twice and 99 is dropped. A value that is not a number converts to 0 and is
// dropped as well.
std::shared_ptr<clsArrayList> clsAdminDBIRes::getCardSourcesFromIDList(const QVariantList* ids, bool readBinaryColumns)
{
    if (!ids)
        return nullptr;
    auto list = std::make_shared<clsArrayList>();
    for (const QVariant& id : *ids)
        if (auto group = getCardSourceFromID(id.toInt(), readBinaryColumns))
            list->add(group);
    return list;
}

bool clsAdminDBIRes::isCardSourcePresent(const QString& name)
{
    const auto rows = runQuery(getAdmResQueryCardSourceFromNameCommandString(name, false));
    return rows && rows->containsRecords();
}

bool clsAdminDBIRes::addCardSource(clsAdminResCardSource* group)
{
    if (!group || !isConnected())
        return false;
    // The name is checked before the insert so that the user is told about a duplicate; the other
    // failures return false without a message from here.
    if (isCardSourcePresent(group->getName())) {
        modMessages::showMsgGroupNameExists(group->getName());
        return false;
    }
    int newId = 0;
    if (!insertRow(QStringLiteral("resCardSource"), group->getColumnValuePairs(), newId))
        return false;
    group->setID(newId);
    return true;
}

bool clsAdminDBIRes::modifyCardSource(clsAdminResCardSource* group)
{
    if (!group || !isConnected())
        return false;
    // The stored row supplies the old name for the comparison below, and a group whose row is gone
    // is refused before any update.
    const auto stored = getCardSourceFromID(group->getID(), false);
    if (!stored)
        return false;
    // The name is looked up only when it really changed, since otherwise the group would find its
    // own row. Changing Staff to STAFF counts as unchanged and goes straight to the update.
    if (stored->getName().compare(group->getName(), Qt::CaseInsensitive) != 0 && isCardSourcePresent(group->getName())) {
        modMessages::showMsgGroupNameExists(group->getName());
        return false;
    }
    return updateRow(QStringLiteral("resCardSource"), group->getID(), group->getColumnValuePairs());
}

bool clsAdminDBIRes::deleteCardSource(int id) { return deleteRow(id, getAdmResQueryDeleteCardSourceCommandString(id)); }

bool clsAdminDBIRes::doesCardSourceExist(int id) { return rowOfTableExists(QStringLiteral("resCardSource"), id); }

// The caller must pass rowMissing as false: it is only ever set to true here, and a true left from
// an earlier call would make the answer false. A group that is being updated on the server is not
// checked at all.
bool clsAdminDBIRes::IsCardSourceOutOfDate(const clsAdminResCardSource* group, bool& rowMissing)
{
    if (!group || group->IsUpdatingOnServer())
        return false;
    const QDateTime stored = getLastUpdatedOnForCardSource(group->getID(), rowMissing);
    if (rowMissing)
        return false;
    // Dates are compared in whole seconds, so 10:00:00.200 and 10:00:00.900 are equal while
    // 10:00:01.000 differs. An invalid date counts as 0. Any difference counts, also a stored date
    // earlier than the one held.
    const auto toSecond = [](const QDateTime& d) { return d.isValid() ? d.toSecsSinceEpoch() : qint64(0); };
    return toSecond(stored) != toSecond(group->getSaveDate());
}

// Gives an invalid date when the query failed, and the minimum date both for a missing row and for
// a row without a date. Only rowMissing separates those last two.
QDateTime clsAdminDBIRes::getLastUpdatedOnForCardSource(int id, bool& rowMissing)
{
    const auto rows = runQuery(getAdmResQueryCardSourceLastModifiedCommandString(id));
    if (!rows)
        return QDateTime();
    if (!rows->containsRecords()) {
        rowMissing = true;
        return clsAdminResCardSource::minimumDate();
    }
    const QDateTime stored = modTableRow::readDate(*rows, QStringLiteral("LastModified"));
    return stored.isValid() ? stored : clsAdminResCardSource::minimumDate();
}

bool clsAdminDBIRes::saveVisibilityForCardSource(int id, const clsAdminResVisibility* visibility)
{
    if (!isConnected())
        return false;
    return runStatement(getAdmResQuerySaveCardSourceVisibilityCommandString(id, visibility));
}

// ---- locations

std::shared_ptr<clsArrayList> clsAdminDBIRes::getAllLocations()
{
    return readRows<clsAdminResLocation>(getAdmResQueryLocationsCommandString());
}

std::shared_ptr<clsAdminResLocation> clsAdminDBIRes::getLocationFromID(int id)
{
    return readFirstRow<clsAdminResLocation>(getAdmResQueryLocationFromIDCommandString(id));
}

std::shared_ptr<clsAdminResLocation> clsAdminDBIRes::getLocationFromName(const QString& name)
{
    return readFirstRow<clsAdminResLocation>(getAdmResQueryLocationFromNameCommandString(name));
}

// Loads the location to find out, where isCardSourcePresent only asks whether the result has
// records.
bool clsAdminDBIRes::isLocationPresent(const QString& name) { return getLocationFromName(name) != nullptr; }

bool clsAdminDBIRes::addLocation(clsAdminResLocation* location)
{
    if (!location || !isConnected())
        return false;
    if (isLocationPresent(location->getName())) {
        modMessages::showMsgLocationAlreadyExists(location->getName());
        return false;
    }
    int newId = 0;
    if (!insertRow(QStringLiteral("resLocation"), location->getColumnValuePairs(), newId))
        return false;
    // The ID is set only now, so a location whose insert failed keeps the ID it had.
    location->setID(newId);
    return true;
}

bool clsAdminDBIRes::modifyLocation(clsAdminResLocation* location)
{
    if (!location || !isConnected())
        return false;
    const auto stored = getLocationFromID(location->getID());
    if (!stored)
        return false;
    // As for groups, a change of case alone is not looked up, because the location's own row would
    // be reported as the duplicate.
    if (stored->getName().compare(location->getName(), Qt::CaseInsensitive) != 0 && isLocationPresent(location->getName())) {
        modMessages::showMsgLocationAlreadyExists(location->getName());
        return false;
    }
    return updateRow(QStringLiteral("resLocation"), location->getID(), location->getColumnValuePairs());
}

bool clsAdminDBIRes::deleteLocation(int id) { return deleteRow(id, getAdmResQueryDeleteLocationCommandString(id)); }

bool clsAdminDBIRes::doesLocationExist(int id) { return rowOfTableExists(QStringLiteral("resLocation"), id); }

// ---- report definitions

std::shared_ptr<clsArrayList> clsAdminDBIRes::getReportDefinitionsForCardSourceID(int cardSourceId, bool withCommonRows)
{
    return readRows<clsAdminLogDefinition>(getAdmResQueryReportDefinitionsCommandString(cardSourceId, withCommonRows));
}

std::shared_ptr<clsAdminLogDefinition> clsAdminDBIRes::getReportDefinition(int id)
{
    return readFirstRow<clsAdminLogDefinition>(getAdmResQueryReportDefinitionFromIDCommandString(id));
}

// Reads the definition stored under -2 and, when there is none, creates the built-in one and
// stores it, so a later call finds it in the table.
std::shared_ptr<clsAdminLogDefinition> clsAdminDBIRes::getEvacuationReportDefinition()
{
    const auto list = getReportDefinitionsForCardSourceID(-2, false);
    if (auto stored = list ? list->getItemAs<clsAdminLogDefinition>(1) : nullptr)
        return stored;
    auto definition = modAdminLogDefinition::createEvacuationReportDefinition();
    // The result is not checked: the caller gets a usable definition even when it could not be
    // stored, only without a new ID.
    addReportDefinition(definition.get());
    return definition;
}

bool clsAdminDBIRes::addReportDefinition(clsAdminLogDefinition* definition)
{
    if (!definition || !isConnected())
        return false;
    int newId = 0;
    if (!insertRow(QStringLiteral("resReportDefinition"), definition->getColumnValuePairs(), newId))
        return false;
    definition->setID(newId);
    return true;
}

// Unlike groups and locations, definitions are updated without a check of the name or of the
// stored row.
bool clsAdminDBIRes::modifyReportDefinition(clsAdminLogDefinition* definition)
{
    if (!definition || !isConnected())
        return false;
    return updateRow(QStringLiteral("resReportDefinition"), definition->getID(), definition->getColumnValuePairs());
}

bool clsAdminDBIRes::deleteReportDefinition(int id)
{
    return deleteRow(id, getAdmResQueryDeleteReportDefinitionCommandString(id));
}

bool clsAdminDBIRes::doesReportDefinitionExist(int id) { return rowOfTableExists(QStringLiteral("resReportDefinition"), id); }

// ---- stored filters

std::shared_ptr<clsWDOFilter> clsAdminDBIRes::getFilter(int id)
{
    if (!isConnected())
        return nullptr;
    const auto rows = runQuery(getAdmResQueryFilterFromIDCommandString(id));
    // The wrapper starts without a filter, so getFilter is asked only after the load succeeded.
    clsAdminResFilterRow row(nullptr);
    return rows && row.loadFromRS(rows.get(), true) ? row.getFilter() : nullptr;
}

std::shared_ptr<clsArrayList> clsAdminDBIRes::getFiltersForCardSourceID(int cardSourceId, bool withCommonRows)
{
    if (!isConnected())
        return nullptr;
    const auto rows = runQuery(getAdmResQueryFiltersCommandString(cardSourceId, withCommonRows));
    if (!rows)
        return nullptr;
    auto list = std::make_shared<clsArrayList>();
    for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord()) {
        // A new wrapper for each record keeps the filters already in the list apart from the one
        // being loaded.
        clsAdminResFilterRow row(nullptr);
        if (row.loadFromRS(rows.get(), true)) {
            // The group ID comes from the record and not from the argument, so each filter carries
            // the group its own row names.
            row.getFilter()->setCardSourceID(modTableRow::readInt(*rows, QStringLiteral("CardSourceID")));
            list->add(row.getFilter());
        }
    }
    return list;
}

bool clsAdminDBIRes::addFilter(clsWDOFilter* filter, int cardSourceId)
{
    if (!filter || !isConnected())
        return false;
    WDOColumnValuePairs pairs;
    for (const auto& pair : filter->getColumnValuePairs())
        pairs.addTokenValuePair(pair.first, pair.second);
    // The group is added to a copy of the filter's pairs, as it comes from the caller.
    // modifyFilter adds no such pair and takes no group.
    pairs.addTokenValuePair(QStringLiteral("CardSourceID"), cardSourceId);
    int newId = 0;
    if (!insertRow(QStringLiteral("resFilter"), pairs, newId))
        return false;
    filter->setID(newId);
    return true;
}

bool clsAdminDBIRes::modifyFilter(clsWDOFilter* filter)
{
    if (!filter || !isConnected())
        return false;
    WDOColumnValuePairs pairs;
    for (const auto& pair : filter->getColumnValuePairs())
        pairs.addTokenValuePair(pair.first, pair.second);
    return updateRow(QStringLiteral("resFilter"), filter->getID(), pairs);
}

bool clsAdminDBIRes::deleteFilter(int id) { return deleteRow(id, getAdmResQueryDeleteFilterCommandString(id)); }

bool clsAdminDBIRes::doesFilterExist(int id) { return rowOfTableExists(QStringLiteral("resFilter"), id); }
