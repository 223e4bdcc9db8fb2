/*
 * Keeps the settings for finding a visitor's host and runs the lookup, against a directory or a
 * database. Four lookup pairs say which visitor value is searched in which host field, and four
 * import pairs say which host fields are copied back; a pair is tied together by its slot index.
 * executeHostLookup collects criteria from the lookup pairs, searches the chosen source and turns
 * the chosen host into values under the visitor's field names. In the record import variant, the
 * session and the field mappings come from m_import instead. The data source must be set before
 * the settings of either source are filled, because changing it resets the source being left.
 */
#include "tracking/clsHostLookupSettings.h"

#include "base/modApp.h"
#include "data/core/clsWDOAddress.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/query/modWDOMisc.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "data/query/clsImportSettings.h"
#include "base/modDialogs.h"
#include "platform/DirectoryClient.h"
#include "platform/EditionFeatures.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoConnection.h"
#include "util/clsTokenValuePairList.h"

#include <QFileInfo>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// A pair takes part in a search or a copy only when both sides are named; a lone name on either
// side is skipped.
bool filled(const QString& a, const QString& b) { return !a.isEmpty() && !b.isEmpty(); }
// True when exactly one side is named: ("Host", empty) gives true, while two names or two empty
// sides give false.
bool halfFilled(const QString& a, const QString& b) { return a.isEmpty() != b.isEmpty(); }

QStringList readSlots(const QString& text, const QString& key)
{
    QStringList out;
    for (const QVariant& v : TaggedTextSerializer::instance().readCollection(text, key))
        out << v.toString();
    return out;
}

QString writeSlots(const QString& key, const QStringList& names)
{
    QVariantList values;
    for (const QString& n : names)
        values << n;
    return TaggedTextSerializer::instance().writeCollection(key, values);
}
} // namespace

namespace {
// A host session nobody has pointed at a database is stored as an empty block: its own text would
// carry freshly enciphered empty credentials, different at every save.
bool isSessionUnset(clsWDOSession* session)
{
    // Both halves must hold: the address is missing, or is the sample database without connection
    // settings, and the command is missing or has no linked table. A linked table alone is enough
    // to have the session written.
    const auto address = session->getAddress();
    const auto command = session->getCommand();
    return (!address || (address->getDBType() == dskSampleDatabase && address->getConnectionSettings().isEmpty()))
        && (!command || command->getLinkedTable().isEmpty());
}
} // namespace

// A new object starts on the source its variant uses: the host database for record import,
// otherwise the directory.
clsHostLookupSettings::clsHostLookupSettings()
    : m_session(std::make_shared<clsWDOSession>()), m_import(std::make_unique<clsImportSettings>())
{
    m_hostDataSource = isRecordImportVariant() ? hdsHostDatabase : hdsDirectory;
}

clsHostLookupSettings::~clsHostLookupSettings() = default;

// Asked anew at each call, not remembered. Without edition features the answer is false, so the
// directory or database rules apply.
bool clsHostLookupSettings::isRecordImportVariant()
{
    const auto edition = modApp::getEditionFeatures();
    return edition && edition->getProductCode() == pcCardyne;
}

// Sets all four slots: missing names become empty, and names after the fourth are ignored. A
// shorter list therefore also clears what stood in the later slots.
void clsHostLookupSettings::copyInto(Slots& target, const QStringList& names)
{
    for (int i = 0; i < 4; ++i)
        target[i] = i < names.size() ? names.at(i) : QString();
}

QStringList clsHostLookupSettings::toList(const Slots& from) { return {from.begin(), from.end()}; }

// Changing the source throws away the settings of the one being left: going from database to
// directory replaces the session with a new, empty one, and the other way round the directory
// settings return to defaults. Setting the same source again keeps everything.
void clsHostLookupSettings::setHostDataSource(int source)
{
    if (source != m_hostDataSource) {
        if (m_hostDataSource == hdsHostDatabase)
            m_session = std::make_shared<clsWDOSession>();
        else
            m_directory = DirectorySettings();
    }
    m_hostDataSource = source;
}

// A null pointer resets the directory settings to their defaults.
void clsHostLookupSettings::setHostLDAPSettings(const DirectorySettings* settings)
{
    m_directory.assignObject(settings ? *settings : DirectorySettings());
}

void clsHostLookupSettings::setHostWDOSession(const clsWDOSession* session)
{
    // Passing the object's own session changes nothing. Any other is copied into the existing
    // session object, so holders of m_session see the new settings; null copies the defaults.
    if (session == m_session.get())
        return;
    const clsWDOSession defaults;
    m_session->assignObject(session ? session : &defaults);
}

void clsHostLookupSettings::setImportSettings(const clsImportSettings* settings)
{
    if (settings == m_import.get())
        return;
    const clsImportSettings defaults;
    const clsImportSettings* from = settings ? settings : &defaults;
    // Takes over the session and the field mappings only; null takes both from a fresh object.
    m_import->setWDOSession(from->getWDOSession().get());
    m_import->setFieldMappings(from->getFieldMappings());
}

void clsHostLookupSettings::assignObject(const clsHostLookupSettings* other)
{
    if (other == this)
        return;
    // Null means the defaults. They are built as a complete object, so the copying below is the
    // same in both cases and the starting source follows the variant.
    std::unique_ptr<clsHostLookupSettings> defaults;
    if (!other) {
        defaults = std::make_unique<clsHostLookupSettings>();
        other = defaults.get();
    }
    m_enableRegistration = other->m_enableRegistration;
    m_enableCheckIn = other->m_enableCheckIn;
    m_enableCheckOut = other->m_enableCheckOut;
    // Comes before the directory and session settings: a changed source resets one of them, and
    // done afterwards it would wipe what was just copied.
    setHostDataSource(other->m_hostDataSource);
    setHostLDAPSettings(&other->m_directory);
    setHostWDOSession(other->m_session.get());
    m_visitorLookup = other->m_visitorLookup;
    m_hostLookup = other->m_hostLookup;
    m_visitorImport = other->m_visitorImport;
    m_hostImport = other->m_hostImport;
    m_showMultipleMatches = other->m_showMultipleMatches;
    m_confirmHostDetails = other->m_confirmHostDetails;
    m_useStrictMatching = other->m_useStrictMatching;
    setImportSettings(other->m_import.get());
    m_importText = other->m_importText;
}

// Empty text leaves the object as it is. In any other text a missing item gets the fallback given
// here, not the current value; ShowMultipleMatches is the one switch that falls back to on.
void clsHostLookupSettings::readObject(const QString& text)
{
    if (text.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    // Nested blocks come out first, so their items are never read as this object's own.
    QString own = text;
    // takeBlock also cuts the block out of own, so each call must run before the first item is
    // read from own below.
    const QString directory = s.readBlock(s.takeBlock(own, QStringLiteral("HostLDAPList")), QStringLiteral("HostLDAPList"));
    const QString session = s.readBlock(s.takeBlock(own, QStringLiteral("HostWDOSession")), QStringLiteral("HostWDOSession"));
    const QString import = s.readBlock(s.takeBlock(own, QStringLiteral("HostImportSettings")),
                                       QStringLiteral("HostImportSettings"));
    m_enableRegistration = s.readBoolean(own, QStringLiteral("EnableRegistrationHostLookup"), false);
    m_enableCheckIn = s.readBoolean(own, QStringLiteral("EnableCheckInHostLookup"), false);
    m_enableCheckOut = s.readBoolean(own, QStringLiteral("EnableCheckOutHostLookup"), false);
    // The stored source is ignored in the record import variant, which works with the host
    // database. The source is set before the directory and session are read, since a change of
    // source would reset one of them.
    if (isRecordImportVariant())
        setHostDataSource(hdsHostDatabase);
    else
        setHostDataSource(s.readInt(own, QStringLiteral("HostDataSource"), hdsDirectory));
    m_directory.fromText(directory);
    // The session's text lies inside two blocks, the outer named HostWDOSession and the inner
    // carrying the session's own tag, so it is unwrapped a second time here.
    m_session->readObject(s.readBlock(session, m_session->getSaveTag()));
    setVisitorFieldsForLookup(readSlots(own, QStringLiteral("VisitorFieldsForLookup")));
    setHostFieldsForLookup(readSlots(own, QStringLiteral("HostFieldsForLookup")));
    setVisitorFieldsForImport(readSlots(own, QStringLiteral("VisitorFieldsForImport")));
    setHostFieldsForImport(readSlots(own, QStringLiteral("HostFieldsForImport")));
    m_showMultipleMatches = s.readBoolean(own, QStringLiteral("ShowMultipleMatches"), true);
    // writeObject uses the same spelling of this name; if only one side changed, the setting would
    // be lost on reading.
    m_confirmHostDetails = s.readBoolean(own, QStringLiteral("ConfirmHostDetailes"), false);
    m_useStrictMatching = s.readBoolean(own, QStringLiteral("UseStrictMatching"), false);
    m_importText = import;
}

// The names here must match those in readObject. Pairs are written as four separate lists with
// empty slots kept, so the two halves of a pair meet again at the same index.
QString clsHostLookupSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QStringList items{
        s.writeBoolean(QStringLiteral("EnableRegistrationHostLookup"), m_enableRegistration),
        s.writeBoolean(QStringLiteral("EnableCheckInHostLookup"), m_enableCheckIn),
        s.writeBoolean(QStringLiteral("EnableCheckOutHostLookup"), m_enableCheckOut),
        s.writeValue(QStringLiteral("HostDataSource"), m_hostDataSource),
        s.writeBlock(QStringLiteral("HostLDAPList"), m_directory.toText()),
        s.writeBlock(QStringLiteral("HostWDOSession"), isSessionUnset(m_session.get()) ? QString() : m_session->writeObject()),
        writeSlots(QStringLiteral("VisitorFieldsForLookup"), toList(m_visitorLookup)),
        writeSlots(QStringLiteral("HostFieldsForLookup"), toList(m_hostLookup)),
        writeSlots(QStringLiteral("VisitorFieldsForImport"), toList(m_visitorImport)),
        writeSlots(QStringLiteral("HostFieldsForImport"), toList(m_hostImport)),
        s.writeBoolean(QStringLiteral("ShowMultipleMatches"), m_showMultipleMatches),
        s.writeBoolean(QStringLiteral("ConfirmHostDetailes"), m_confirmHostDetails),
        s.writeBoolean(QStringLiteral("UseStrictMatching"), m_useStrictMatching),
        s.writeBlock(QStringLiteral("HostImportSettings"), m_importText)};
    return s.writeBlock(getSaveTag(), items.join(kCrLf));
}

// ---- predicates

bool clsHostLookupSettings::importSettingsMapped() const
{
    for (const auto& [target, source] : *m_import->getFieldMappings())
        if (!target.isEmpty() && !source.toString().isEmpty())
            return true;
    return false;
}

bool clsHostLookupSettings::areAnyLookupFieldsMapped() const
{
    for (int i = 0; i < 4; ++i)
        if (filled(m_visitorLookup[i], m_hostLookup[i]))
            return true;
    return false;
}

// Complete means that no pair is half filled, so four empty pairs also pass;
// areAnyLookupFieldsMapped tells whether there is one at all. The record import variant has no
// such rule and asks for at least one mapping instead.
bool clsHostLookupSettings::areHostLookupMappingsComplete() const
{
    if (isRecordImportVariant())
        return importSettingsMapped();
    for (int i = 0; i < 4; ++i)
        if (halfFilled(m_visitorLookup[i], m_hostLookup[i]))
            return false;
    return true;
}

bool clsHostLookupSettings::areAnyImportFieldsMapped() const
{
    for (int i = 0; i < 4; ++i)
        if (filled(m_visitorImport[i], m_hostImport[i]))
            return true;
    return false;
}

bool clsHostLookupSettings::areAllImportFieldsBlank() const
{
    for (int i = 0; i < 4; ++i)
        if (!m_visitorImport[i].isEmpty() || !m_hostImport[i].isEmpty())
            return false;
    return true;
}

// Like the lookup pairs, four empty import pairs count as complete.
bool clsHostLookupSettings::areImportMappingsComplete() const
{
    for (int i = 0; i < 4; ++i)
        if (halfFilled(m_visitorImport[i], m_hostImport[i]))
            return false;
    return true;
}

// A lookup needs at least one full lookup pair. The import pairs may all be blank, but once a name
// is entered there, at least one pair must be full: a single half pair and nothing else gives
// false, while one full pair beside a half one gives true.
bool clsHostLookupSettings::areAnyFieldsMapped() const
{
    if (isRecordImportVariant())
        return importSettingsMapped();
    return areAnyLookupFieldsMapped() && (areAnyImportFieldsMapped() || areAllImportFieldsBlank());
}

// Clears names of columns that no longer exist. Only the stale side of a pair is emptied, so its
// partner stays and the pair becomes half filled.
void clsHostLookupSettings::synchronize(const QStringList* columnNames)
{
    if (m_hostDataSource == hdsHostDatabase)
        m_session->synchronizeSession(false);
    // An empty column list is taken as nothing to compare with, so the names stay instead of all
    // being cleared.
    if (!columnNames || columnNames->isEmpty())
        return;
    m_import->synchronizeLHSCols(*columnNames);
    const auto keepKnown = [](Slots& target, const QStringList& known) {
        for (QString& name : target)
            if (!name.isEmpty() && !known.contains(name, Qt::CaseInsensitive))
                name.clear();
    };
    keepKnown(m_visitorLookup, *columnNames);
    keepKnown(m_visitorImport, *columnNames);
    // Host names are checked against database columns only; directory attribute names are left as
    // they are.
    if (m_hostDataSource != hdsHostDatabase)
        return;
    const QStringList hostColumns = getHostDSColumnNames();
    // With no host columns to be had, the stored host names are kept; checking against an empty
    // list would clear them all.
    if (hostColumns.isEmpty())
        return;
    keepKnown(m_hostLookup, hostColumns);
    keepKnown(m_hostImport, hostColumns);
}

namespace {
// A data session named for the user: its file or its masked connection, and its table.
QString describeSession(const clsWDOSession* session)
{
    if (!session)
        return {};
    const auto address = session->getAddress();
    if (!address || address->getConnectionSettings().isEmpty())
        return {};
    // A file named hosts.mdb with the linked table People gives "hosts.mdb (People)". Other
    // connections show their settings with the password masked, and so does a file address that
    // yields no file name.
    QString place = address->IsFileBased() ? QFileInfo(address->getFilePath()).fileName()
                                           : AdoConnection::maskPassword(address->getConnectionSettings());
    if (place.isEmpty())
        place = AdoConnection::maskPassword(address->getConnectionSettings());
    const QString table = session->getCommand() ? session->getCommand()->getLinkedTable() : QString();
    return table.isEmpty() ? place : place + QStringLiteral(" (") + table + QStringLiteral(")");
}
} // namespace

QString clsHostLookupSettings::getHostDataSourceDescription() const
{
    if (isRecordImportVariant())
        return describeSession(m_import->getWDOSession().get());
    if (m_hostDataSource == hdsHostDatabase)
        return describeSession(m_session.get());
    // For a directory the text is only a sign that it is configured, not a name to show; empty
    // means not configured.
    return m_directory.isConfigured() ? QStringLiteral("true") : QString();
}

bool clsHostLookupSettings::isHostDSLinked() const
{
    if (isRecordImportVariant()) {
        const auto session = m_import->getWDOSession();
        return session && session->isLinked();
    }
    if (m_hostDataSource != hdsHostDatabase)
        return m_directory.isConfigured();
    return m_session->isLinked();
}

// Directory names come from the fixed list of person attributes, so no connection is needed for
// them; a database gives the columns of its session, or an empty list when there are none.
QStringList clsHostLookupSettings::getHostDSColumnNames() const
{
    if (m_hostDataSource != hdsHostDatabase) {
        QStringList names;
        for (const auto& [name, display] : DirectoryClient::personAttributes())
            names << name;
        return names;
    }
    const auto columns = m_session->getWDOXColumnList();
    return columns ? columns->getColumnNames() : QStringList();
}

// ---- the lookup

bool clsHostLookupSettings::executeHostLookup(const clsTokenValuePairList* lookupValues,
                                              std::unique_ptr<clsTokenValuePairList>& retrievedValues,
                                              const clsWDOColumnAttributesList* visitorColumnAttributes,
                                              int cardSourceID, bool confirmSingleMatch, bool requireSingleMatch,
                                              bool& multipleMatchesFound, bool& lookupCancelled)
{
    retrievedValues.reset();
    if (!lookupValues || !areAnyFieldsMapped())
        return false;
    const bool directory = !isRecordImportVariant() && m_hostDataSource == hdsDirectory;
    NameValueMap criteria;
    for (int i = 0; i < 4; ++i) {
        if (!filled(m_visitorLookup[i], m_hostLookup[i]))
            continue;
        const QString value = lookupValues->getValueForToken(m_visitorLookup[i]).toString();
        // A database search drops pairs whose visitor value is empty. A directory search keeps
        // them, so the host attribute stays among the criteria with an empty value.
        if (!value.isEmpty() || directory)
            criteria.add(m_hostLookup[i], value);
    }
    if (directory) {
        // Adds the attributes to be copied back, without a value. The name check keeps an
        // attribute that is also searched for from getting a second, empty entry beside its value.
        for (int i = 0; i < 4; ++i)
            if (filled(m_visitorImport[i], m_hostImport[i]) && !criteria.hasName(m_hostImport[i]))
                criteria.add(m_hostImport[i], QString());
        NameValueMap chosen;
        if (searchDirectory(criteria, getDirectoryDisplayAttributes(visitorColumnAttributes), confirmSingleMatch,
                            requireSingleMatch, multipleMatchesFound, lookupCancelled, chosen))
            retrievedValues = getValuesFromDirectoryEntry(&chosen);
        return true;
    }
    // Without a value to search for the lookup finds nobody, rather than every host.
    if (criteria.count() == 0)
        return true;
    modWDOMisc::NameValueList pairs;
    for (int i = 0; i < criteria.count(); ++i)
        pairs.append({criteria.nameAt(i), criteria.valueAt(i)});
    std::shared_ptr<clsWDOSession> session;
    QStringList display;
    bool confirm = confirmSingleMatch;
    bool refuse = requireSingleMatch;
    bool strict = false;
    if (isRecordImportVariant()) {
        session = m_import->getWDOSession();
        for (const QVariant& source : m_import->getFieldMappings()->getValues(true))
            if (!source.toString().isEmpty())
                display << source.toString();
        // In the record import variant the stored settings decide: the caller's confirmSingleMatch
        // gives way to m_confirmHostDetails, requireSingleMatch is not applied, and strict
        // matching can be on. In the other case the caller's two flags hold and strict stays
        // false.
        confirm = m_confirmHostDetails;
        refuse = false;
        strict = m_useStrictMatching;
    } else {
        session = m_session;
        display = getDatabaseDisplayColumns(visitorColumnAttributes);
    }
    if (!session)
        return true;
    bool several = false;
    // Too many hosts to list count as several: the visitor is asked for more, not shown them all.
    const auto recordset = modWDOMisc::executeDatabaseLookup(session, &pairs, &display, cardSourceID, confirm, refuse,
                                                             strict, several, lookupCancelled, kMaxMatches);
    // Kept in a separate variable first, so a true already set by the caller is not turned back to
    // false.
    if (several)
        multipleMatchesFound = true;
    retrievedValues = getValuesFromHostRecord(recordset.get());
    return true;
}

// Answers true only with an entry in chosen. One match without confirmation is taken at once, and
// one match to be confirmed is still shown for choice. Three matches are shown too, unless
// requireSingleMatch is on; then they set multipleMatchesFound.
bool clsHostLookupSettings::searchDirectory(const NameValueMap& criteria, const NameValueMap& display,
                                            bool confirmSingleMatch, bool requireSingleMatch,
                                            bool& multipleMatchesFound, bool& lookupCancelled,
                                            NameValueMap& chosen) const
{
    DirectoryClient client(m_directory);
    QList<NameValueMap> entries;
    const auto result = client.searchPeople(criteria, display.names(), kMaxMatches, &entries);
    if (result == DirectoryClient::TooMany) {
        multipleMatchesFound = true;
        return false;
    }
    // A failed search and an empty result end alike, with both flags untouched, so the caller
    // cannot tell them apart.
    if (result != DirectoryClient::Ok || entries.isEmpty())
        return false;
    if (entries.size() > 1 && requireSingleMatch) {
        multipleMatchesFound = true;
        return false;
    }
    if (entries.size() == 1 && !confirmSingleMatch) {
        chosen = entries.first();
        return true;
    }
    const std::optional<int> pick = modDialogs::getLaunchers().showDirectoryEntryChoice(entries, display);
    // Closing the choice without a pick counts as cancelled, and so does an index outside the
    // list, which would otherwise read past its end.
    if (!pick || *pick < 0 || *pick >= entries.size()) {
        lookupCancelled = true;
        return false;
    }
    chosen = entries.at(*pick);
    return true;
}

// Lists what is shown when a host is to be chosen: first every named lookup column, then the
// import columns. A column used in both sets of pairs appears twice.
QStringList clsHostLookupSettings::getDatabaseDisplayColumns(const clsWDOColumnAttributesList* attributes) const
{
    QStringList columns;
    for (const QString& host : m_hostLookup)
        if (!host.isEmpty())
            columns << host;
    for (int i = 0; i < 4; ++i) {
        if (m_hostImport[i].isEmpty())
            continue;
        // An import column is left out only if its visitor column is known and hidden; without
        // attributes for it, it is shown.
        const auto column = attributes ? attributes->getColumnAttributes(m_visitorImport[i]) : nullptr;
        if (!column || column->getIsVisible())
            columns << m_hostImport[i];
    }
    return columns;
}

NameValueMap clsHostLookupSettings::getDirectoryDisplayAttributes(const clsWDOColumnAttributesList* attributes) const
{
    NameValueMap map;
    // Each attribute serves as both name and label, as there is no separate display text here.
    for (const QString& name : getDatabaseDisplayColumns(attributes))
        map.add(name, name);
    return map;
}

// Reads the record the recordset stands on and does not move it. Null means there was no record,
// which executeHostLookup passes on as no host found.
std::unique_ptr<clsTokenValuePairList> clsHostLookupSettings::getValuesFromHostRecord(clsWDORecordset* recordset) const
{
    if (!recordset || !recordset->containsRecords() || recordset->isEOF())
        return nullptr;
    auto values = std::make_unique<clsTokenValuePairList>();
    if (isRecordImportVariant()) {
        for (const auto& [target, source] : *m_import->getFieldMappings())
            if (!target.isEmpty() && !source.toString().isEmpty())
                values->addTokenValuePair(target, recordset->getFieldValue(source.toString()));
        return values;
    }
    // The lookup fields are returned too, not just the import fields, so the visitor's record
    // receives the host's stored value in place of what was searched for.
    for (int i = 0; i < 4; ++i)
        if (filled(m_visitorLookup[i], m_hostLookup[i]))
            values->addTokenValuePair(m_visitorLookup[i], recordset->getFetchedFieldValue(m_hostLookup[i]));
    for (int i = 0; i < 4; ++i)
        if (filled(m_visitorImport[i], m_hostImport[i]))
            values->addTokenValuePair(m_visitorImport[i], recordset->getFetchedFieldValue(m_hostImport[i]));
    return values;
}

// The directory counterpart of getValuesFromHostRecord, with the same two sets of pairs in the
// same order. It needs no branch for the record import variant, because executeHostLookup does not
// search the directory there.
std::unique_ptr<clsTokenValuePairList> clsHostLookupSettings::getValuesFromDirectoryEntry(const NameValueMap* entry) const
{
    if (!entry || entry->count() == 0)
        return nullptr;
    auto values = std::make_unique<clsTokenValuePairList>();
    for (int i = 0; i < 4; ++i)
        if (filled(m_visitorLookup[i], m_hostLookup[i]))
            values->addTokenValuePair(m_visitorLookup[i], entry->value(m_hostLookup[i]));
    for (int i = 0; i < 4; ++i)
        if (filled(m_visitorImport[i], m_hostImport[i]))
            values->addTokenValuePair(m_visitorImport[i], entry->value(m_hostImport[i]));
    return values;
}
