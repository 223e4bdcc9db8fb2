/*
 * Turns lists of resource objects into descriptions, box entries and captions for the screens, and
 * supplies the sample rows of a new company file. nameAndID is the shared step for lists of mixed
 * types: it finds an object's name and ID from its runtime type. The lookups by ID start from
 * modApp::getDBIRes and stop quietly when it or the wanted resource is absent. List positions
 * count from 1 throughout. The block at the end hands the sample rows writer to
 * modCompanyDatabaseScript during static initialization.
 */
#include "tracking/modAdminDBIRes.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "company/modCompanyDatabaseScript.h"
#include "tracking/clsAdminDBIRes.h"
#include "data/query/clsWDOFilter.h"
#include "text/modL10.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/session/clsWDOSession.h"
#include "util/clsArrayList.h"
#include "util/clsSelectionList.h"
#include "util/clsTokenValuePairList.h"
#include "util/clsItemDescList.h"

#include <algorithm>

namespace modAdminDBIRes {

namespace {

// The name and ID of a resource object; false for an object that is none.
bool nameAndID(const infPersistentObject* object, QString& name, int& id)
{
    // The classes are tried one after another, so a new resource type needs its own branch here or
    // the lists will skip its objects. A null object fails each cast and gives false, with name
    // and id left as they were.
    if (const auto* g = dynamic_cast<const clsAdminResCardSource*>(object)) {
        name = g->getName();
        id = g->getID();
    } else if (const auto* l = dynamic_cast<const clsAdminResLocation*>(object)) {
        name = l->getName();
        id = l->getID();
    } else if (const auto* d = dynamic_cast<const clsAdminLogDefinition*>(object)) {
        name = d->getName();
        id = d->getID();
    } else if (const auto* f = dynamic_cast<const clsWDOFilter*>(object)) {
        name = f->getName();
        id = f->getID();
    } else {
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<clsItemDescList> convertResObjectArrayListToItemDescList(const clsArrayList* list)
{
    if (!list)
        return nullptr;
    auto out = std::make_shared<clsItemDescList>();
    for (int i = 1; i <= list->getNumberOfItems(); ++i) {
        const auto item = list->getItem(i);
        QString name;
        int id = 0;
        // Empty slots and objects of other types are passed over, so the result can be shorter
        // than the list and its positions need not match.
        if (!item || !nameAndID(item.get(), name, id))
            continue;
        // One refused item discards the whole result: the caller gets null, as for a missing list,
        // and not a partly filled list.
        if (!out->addItem(name, item.get(), id)) {
            modCLShare::reportError(QStringLiteral("modAdminDBIRes.convertResObjectArrayListToItemDescList"), 5,
                                    QStringLiteral("The item '%1' could not be listed.").arg(name));
            return nullptr;
        }
    }
    return out;
}

std::shared_ptr<clsArrayList> convertResObjectItemDescListToArrayList(const clsItemDescList* list)
{
    if (!list)
        return nullptr;
    auto out = std::make_shared<clsArrayList>();
    for (int i = 1; i <= list->getNumberOfItemDescs(); ++i) {
        const auto desc = list->getItemDescAtPosition(i);
        if (desc && desc->getItem())
            out->add(desc->getItem());
    }
    return out;
}

QString getLocationName(int locationId)
{
    const auto res = modApp::getDBIRes();
    const auto location = res ? res->getLocationFromID(locationId) : nullptr;
    return location ? location->getName() : QString();
}

BoxEntries getResObjectArrayListEntries(const clsArrayList* list, bool addEmptyEntry, bool addAllEntry,
                                        const QString& allCaption)
{
    BoxEntries out;
    if (!list) {
        // leaveBox tells a missing list from an empty one: an empty list still gives the optional
        // entries, a missing list gives no entries at all.
        out.leaveBox = true;
        return out;
    }
    // Both optional entries go in before the resources, so they stay on top and take part in the
    // name comparison below.
    if (addEmptyEntry)
        out.entries.append({QString(), -1});
    if (addAllEntry)
        out.entries.append({allCaption, 0});
    for (int i = 1; i <= list->getNumberOfItems(); ++i) {
        const auto item = list->getItem(i);
        QString name;
        int id = 0;
        if (!item || !nameAndID(item.get(), name, id))
            continue;
        // The first object with a name wins: of "Lobby" (ID 3) and "LOBBY" (ID 7) only "Lobby"
        // with ID 3 is entered. A resource named like the all entry is left out too when that
        // entry is present.
        const bool listed = std::any_of(out.entries.cbegin(), out.entries.cend(), [&](const BoxEntry& e) {
            return e.text.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!listed)
            out.entries.append({name, id});
    }
    return out;
}

BoxEntries getResLocationsEntries(bool addAllEntry, bool addEmptyEntry)
{
    const auto res = modApp::getDBIRes();
    const auto all = res ? res->getAllLocations() : nullptr;
    // The two flags are passed in the opposite order to this function's own parameters; both are
    // bool, so the compiler would not notice a swap. Without locations the list is null and the
    // result has leaveBox set.
    return getResObjectArrayListEntries(all.get(), addEmptyEntry, addAllEntry,
                                        modL10::translate(QStringLiteral("All Locations")));
}

const clsCalendarOptions* getCurrentLocationCalendarOptions()
{
    const auto location = modApp::getCurrentLocation();
    // This is the address of the location's own options, not a copy: the caller must not delete it
    // or keep it beyond the life of that object.
    return location ? &location->getCalendarOptions() : nullptr;
}

BoxEntries getCardSourcesEntries(const clsArrayList* groups)
{
    BoxEntries out;
    // The null test in the loop condition makes a missing list run zero times. Unlike
    // getResObjectArrayListEntries, groups with equal names are all entered.
    for (int i = 1; groups && i <= groups->getNumberOfItems(); ++i)
        if (const auto g = groups->getItemAs<clsAdminResCardSource>(i))
            out.entries.append({g->getName(), g->getID()});
    return out;
}

void fillCollectionWithCardHolderIDsForSelectedRecords(int cardSourceId, std::shared_ptr<QVariantList>& collection,
                                                       clsWDORecordset* recordset, const clsSelectionList* selection)
{
    if (!recordset || !selection || !recordset->containsRecords())
        return;
    const auto res = modApp::getDBIRes();
    const auto group = res ? res->getCardSourceFromID(cardSourceId, false) : nullptr;
    if (!group)
        return;
    const QString idField = group->getKeyFields().getIDField();
    if (idField.isEmpty() || !recordset->doesFieldExist(idField))
        return;
    // Created only after the checks above, so a caller who passed no collection still has none
    // when the group or its identifier column is missing. Values already in a collection stay, and
    // the new ones go behind them.
    if (!collection)
        collection = std::make_shared<QVariantList>();
    for (int i = 1; i <= selection->getNumberOfItems(); ++i) {
        // The selection holds record positions. Each step moves the recordset's current record,
        // and it is not moved back afterwards. When a move fails, the values appended so far
        // remain in the collection.
        if (!recordset->setAbsolutePosition(selection->getItem(i), false)) {
            modCLShare::reportError(QStringLiteral("modAdminDBIRes.fillCollectionWithCardHolderIDsForSelectedRecords"), 5,
                                    QStringLiteral("Record %1 could not be reached.").arg(selection->getItem(i)));
            return;
        }
        collection->append(recordset->getFieldValue(idField));
    }
}

int getReportFieldLogColumn(int reportField, bool forAttendance)
{
    if (reportField < 1 || reportField > 8)
        return 0;
    // Attendance columns run on from 3 to 10. The event log has two blocks: fields 1 to 4 give 10
    // to 13, fields 5 to 8 give 20 to 23.
    if (forAttendance)
        return reportField + 2;
    return reportField <= 4 ? reportField + 9 : reportField + 15;
}

std::unique_ptr<clsTokenValuePairList> getReportFieldCaptions(int cardSourceId, bool forAttendance)
{
    const auto res = modApp::getDBIRes();
    const auto group = res ? res->getCardSourceFromID(cardSourceId, true) : nullptr;
    const auto session = group ? group->getWDOSession() : nullptr;
    // The session is synchronized before its record view is read for captions. It is null whenever
    // the group is, so this check also covers the use of group further down.
    if (!session || !session->synchronizeSession(false))
        return nullptr;
    const auto view = session->getRecordView();
    const auto attributes = view ? view->getColumnAttributesList() : nullptr;
    if (!attributes)
        return nullptr;
    auto captions = std::make_unique<clsTokenValuePairList>();
    // All eight fields get a pair, with an empty caption where the group assigns no column. A
    // reader can thus tell unused fields by their empty text.
    for (int n = 1; n <= 8; ++n) {
        const QString column = group->getKeyFields().getReportField(n);
        captions->addTokenValuePair(QString::number(getReportFieldLogColumn(n, forAttendance)),
                                    column.isEmpty() ? QString() : attributes->getCaptionForColumn(column));
    }
    return captions;
}

bool addSampleCardSource(const AdoConnectionPtr& connection, QString* error)
{
    // A fresh installation has records to work with: the attendees of the sample database.
    const auto group = clsAdminResCardSource::newSampleCardSource();
    return modCompanyDatabaseScript::insertSampleRow(connection, QStringLiteral("resCardSource"),
                                                     group->getColumnValuePairs(), error);
}

bool addSampleLocation(const AdoConnectionPtr& connection, QString* error)
{
    // The data center works at a location: a fresh installation starts with one.
    clsAdminResLocation location;
    // Only the name is set; the other columns take what a newly constructed location holds.
    location.setName(QStringLiteral("Main Lobby"));
    return modCompanyDatabaseScript::insertSampleRow(connection, QStringLiteral("resLocation"),
                                                     location.getColumnValuePairs(), error);
}

namespace {
// The constant exists for its initializer: the comma operator runs the registration, drops its
// result and yields true.
const bool sampleRowsInstalled = (modCompanyDatabaseScript::setSampleRowsWriter([](const AdoConnectionPtr& connection,
                                                                                   QString* error) {
    // The location is written only after the group's row succeeded, so a failure of the first
    // insert is the one reported in error.
    return addSampleCardSource(connection, error) && addSampleLocation(connection, error);
}), true);
} // namespace

} // namespace modAdminDBIRes
