/*
 * Checks a person against a watch list kept as one tagged text in a server property of the company
 * database. checkPerson takes the column names from the configuration, looks up their values in
 * the record text, loads the list through readEntries and compares with findMatches; its verdict
 * goes out as a serialized clsWatchListResults. Showing matches and editing settings are left to
 * functions set from outside and shared by all instances: without a presenter a match is refused,
 * and without an editor editing fails. install makes WatchListService create this implementation.
 */
#include "admin/clsLocalWatchList.h"

#include "admin/clsWatchListResults.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "company/clsAdminDBIPrd.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modL10.h"

#include <QHash>

// Tags under which the configuration names the record column for each part of the person's
// identity; their values are column names, not the person's data.
const QString clsLocalWatchListService::kLastNameField = QStringLiteral("LastNameField");
const QString clsLocalWatchListService::kFirstNameField = QStringLiteral("FirstNameField");
const QString clsLocalWatchListService::kDateOfBirthField = QStringLiteral("DateOfBirthField");

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

// The server property that holds the list in the company database.
const QString kListProperty = QStringLiteral("DatabaseWatchList");

// The function-local static is created on first use, so it can be set however early; it starts
// empty, and callers must test it before calling.
clsLocalWatchListService::MatchPresenter& presenter()
{
    static clsLocalWatchListService::MatchPresenter p;
    return p;
}

clsLocalWatchListService::ConfigurationEditor& editor()
{
    static clsLocalWatchListService::ConfigurationEditor e;
    return e;
}

// Names are compared without regard to case and extra spaces: " De  LA Cruz " becomes "de la
// cruz".
QString comparable(const QString& name) { return name.simplified().toCaseFolded(); }

// Name → value of a record-values text.
QHash<QString, QString> recordValues(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString fields = s.readBlock(text, QStringLiteral("RecordValues"));
    QHash<QString, QString> values;
    const int count = s.readValue(fields, QStringLiteral("Count"), 0).toInt();
    for (int i = 0; i < count; ++i) {
        const QString field = s.readBlock(fields, QStringLiteral("Field") + QString::number(i));
        // Folded names make the lookup blind to case, so readers must fold the column name too; of
        // two equal names the later value stays.
        values.insert(s.readString(field, QStringLiteral("Name")).toCaseFolded(), s.readString(field, QStringLiteral("Value")));
    }
    return values;
}
} // namespace

// Writes the number of entries and then blocks numbered from Entry0, which is how entriesFromText
// finds them. An invalid date becomes an empty text and is read back as an invalid date.
QString clsLocalWatchListService::entriesToText(const QList<WatchListEntry>& entries)
{
    const auto& s = TaggedTextSerializer::instance();
    QString text = s.writeValue(QStringLiteral("Count"), int(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        const WatchListEntry& e = entries[i];
        text += s.writeBlock(QStringLiteral("Entry") + QString::number(i),
                             s.writeString(QStringLiteral("LastName"), e.lastName)
                                 + s.writeString(QStringLiteral("FirstName"), e.firstName)
                                 + s.writeString(QStringLiteral("DateOfBirth"), e.dateOfBirth.toString(Qt::ISODate))
                                 + s.writeString(QStringLiteral("Reason"), e.reason));
    }
    return s.writeBlock(QStringLiteral("WatchList"), text);
}

QList<WatchListEntry> clsLocalWatchListService::entriesFromText(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString list = s.readBlock(text, QStringLiteral("WatchList"));
    QList<WatchListEntry> entries;
    const int count = s.readValue(list, QStringLiteral("Count"), 0).toInt();
    for (int i = 0; i < count; ++i) {
        const QString block = s.readBlock(list, QStringLiteral("Entry") + QString::number(i));
        WatchListEntry e;
        e.lastName = s.readString(block, QStringLiteral("LastName"));
        e.firstName = s.readString(block, QStringLiteral("FirstName"));
        e.dateOfBirth = QDate::fromString(s.readString(block, QStringLiteral("DateOfBirth")), Qt::ISODate);
        e.reason = s.readString(block, QStringLiteral("Reason"));
        entries.append(e);
    }
    return entries;
}

QList<WatchListEntry> clsLocalWatchListService::readEntries(bool* ok)
{
    const auto dbi = modApp::getDBIPrd();
    // Lets callers tell an empty list from one that could not be read, which checkPerson must not
    // take for "no match".
    if (ok)
        *ok = dbi && dbi->isConnected();
    return dbi ? entriesFromText(dbi->getServerProperty(kListProperty)) : QList<WatchListEntry>();
}

// Replaces the whole stored list, so changing one entry means writing the others again as well.
bool clsLocalWatchListService::writeEntries(const QList<WatchListEntry>& entries)
{
    const auto dbi = modApp::getDBIPrd();
    return dbi && dbi->setServerProperty(kListProperty, entriesToText(entries));
}

// The last name must match; a first name or birth date that the entry leaves out fits anyone, but
// one it has must be equal. Example: an entry Smith, no first name, 1980-02-01 matches Ann Smith
// born that day and skips an Ann Smith whose date is unknown.
QList<WatchListEntry> clsLocalWatchListService::findMatches(const QList<WatchListEntry>& entries,
                                                            const QString& lastName, const QString& firstName,
                                                            const QDate& dateOfBirth)
{
    QList<WatchListEntry> matches;
    const QString last = comparable(lastName);
    const QString first = comparable(firstName);
    // Without this, a person with no last name would match entries that have none.
    if (last.isEmpty())
        return matches;
    for (const WatchListEntry& e : entries) {
        if (comparable(e.lastName) != last)
            continue;
        if (!comparable(e.firstName).isEmpty() && comparable(e.firstName) != first)
            continue;
        if (e.dateOfBirth.isValid() && e.dateOfBirth != dateOfBirth)
            continue;
        matches.append(e);
    }
    return matches;
}

QDate clsLocalWatchListService::parseDate(const QString& text)
{
    const QString t = text.trimmed();
    // Ten characters cut the time off ISO texts such as "1980-02-01T00:00:00".
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    // The separator decides the order: "3/4/1980" is 4 March, "3.4.1980" is 3 April. Only the part
    // before the first space is read; if nothing fits, the result is an invalid date.
    for (const char* format : {"M/d/yyyy", "d.M.yyyy", "d-M-yyyy"}) {
        if (d.isValid())
            break;
        d = QDate::fromString(t.section(QLatin1Char(' '), 0, 0), QLatin1String(format));
    }
    return d;
}

// Reads back what describeColumns wrote, in the same order; without a count the list is empty.
QStringList clsLocalWatchListService::columnsOfDescription(const QString& description)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString block = s.readBlock(description, QStringLiteral("CardSource"));
    QStringList columns;
    const int count = s.readValue(block, QStringLiteral("ColumnCount"), 0).toInt();
    for (int i = 0; i < count; ++i)
        columns << s.readString(block, QStringLiteral("Column") + QString::number(i));
    return columns;
}

QString clsLocalWatchListService::describeColumns(const QStringList& columns)
{
    const auto& s = TaggedTextSerializer::instance();
    QString text = s.writeValue(QStringLiteral("ColumnCount"), int(columns.size()));
    for (int i = 0; i < columns.size(); ++i)
        text += s.writeString(QStringLiteral("Column") + QString::number(i), columns[i]);
    return s.writeBlock(QStringLiteral("CardSource"), text);
}

void clsLocalWatchListService::setMatchPresenter(MatchPresenter p) { presenter() = std::move(p); }
void clsLocalWatchListService::setConfigurationEditor(ConfigurationEditor e) { editor() = std::move(e); }

void clsLocalWatchListService::install()
{
    WatchListService::setFactory([] { return std::make_shared<clsLocalWatchListService>(); });
}

// The return value says whether the requested checks could be carried out, not whether the person
// passed: a refused match and missing field values still return true. With no check switched on,
// the result holds just the searched fields.
bool clsLocalWatchListService::checkPerson(const QString& configuration, const QString& recordValuesText, bool,
                                           bool interactive, const QString&, QString& resultText)
{
    const auto& s = TaggedTextSerializer::instance();
    clsWatchListResults results;
    bool success = true;
    const QString lastField = s.readString(configuration, kLastNameField);
    const QString firstField = s.readString(configuration, kFirstNameField);
    const QString dobField = s.readString(configuration, kDateOfBirthField);
    QStringList searched;
    for (const QString& f : {lastField, firstField, dobField})
        if (!f.isEmpty())
            searched << f;
    results.setSearchedFields(searched);

    if (s.readBoolean(configuration, QStringLiteral("CheckDatabaseWatchList"), false)) {
        const QHash<QString, QString> values = recordValues(recordValuesText);
        const auto value = [&](const QString& field) { return values.value(field.toCaseFolded()).trimmed(); };
        bool listRead = false;
        const QList<WatchListEntry> entries = readEntries(&listRead);
        // The order decides which cause is reported: the settings first, then an unreadable list,
        // then empty values in the record.
        if (lastField.isEmpty()) {
            success = false;
            results.setDatabaseResultCode(wlFailed);
            results.setDatabaseErrorMessage(t("The watch list settings name no last name field."));
        } else if (!listRead) {
            success = false;
            results.setDatabaseResultCode(wlFailed);
            results.setDatabaseErrorMessage(t("The watch list could not be read from the company database."));
        } else if (std::any_of(searched.cbegin(), searched.cend(), [&](const QString& f) { return value(f).isEmpty(); })) {
            results.setDatabaseResultCode(wlFieldsMissing);
        } else {
            // Without a date column the date stays null, and entries that carry a date do not
            // match.
            const QDate dob = dobField.isEmpty() ? QDate() : parseDate(value(dobField));
            if (!dobField.isEmpty() && !dob.isValid()) {
                success = false;
                results.setDatabaseResultCode(wlFailed);
                results.setDatabaseErrorMessage(t("Invalid DOB: the date of birth is not a date."));
            } else {
                const auto matches = findMatches(entries, value(lastField), value(firstField), dob);
                if (matches.isEmpty()) {
                    results.setDatabaseResultCode(wlNoMatch);
                } else {
                    const bool show = s.readBoolean(configuration, QStringLiteral("ShowMatches"), true);
                    QString person = value(lastField);
                    if (!firstField.isEmpty())
                        person = value(firstField) + QLatin1Char(' ') + person;
                    if (!dobField.isEmpty())
                        person += QStringLiteral(", ") + dob.toString(Qt::ISODate);
                    // A match is allowed only when the presenter is called and agrees; in a
                    // non-interactive check, with ShowMatches off or without a presenter, it is
                    // refused unseen.
                    const bool allowed = interactive && show && presenter() && presenter()(matches, person);
                    results.setDatabaseResultCode(allowed ? wlMatchAllowed : wlMatchRefused);
                }
            }
        }
    }
    // Asking for the online check makes the call fail, yet a database verdict set above stays in
    // the results.
    if (s.readBoolean(configuration, QStringLiteral("CheckOnlineWatchList"), false)) {
        success = false;
        results.setOnlineResultCode(wlFailed);
        results.setOnlineErrorMessage(t("The online watch list is not available on this system."));
    }
    resultText = results.writeObject();
    return success;
}

bool clsLocalWatchListService::isUsable(const QString& configuration, const QString&)
{
    const auto& s = TaggedTextSerializer::instance();
    const bool database = s.readBoolean(configuration, QStringLiteral("CheckDatabaseWatchList"), false);
    const bool online = s.readBoolean(configuration, QStringLiteral("CheckOnlineWatchList"), false);
    // Mirrors checkPerson, which fails when the online check is on or no last name column is set.
    return database && !online && !s.readString(configuration, kLastNameField).isEmpty();
}

bool clsLocalWatchListService::editConfiguration(QString& configuration, const QString& cardSourceDescription,
                                                 const QString&)
{
    if (!editor())
        return false;
    // The editor works on a copy, so giving up leaves the caller's text untouched.
    QString edited = configuration;
    if (!editor()(edited, columnsOfDescription(cardSourceDescription)))
        return false;
    configuration = edited;
    return true;
}
