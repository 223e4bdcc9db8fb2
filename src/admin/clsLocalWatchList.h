#pragma once

#include "admin/WatchListService.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <functional>

// One person on the company's own watch list.
struct WatchListEntry
{
    QString lastName;
    QString firstName;
    QDate dateOfBirth;   // none: any date of birth
    QString reason;
    bool operator==(const WatchListEntry&) const = default;
};

// The company's own watch list, kept in the company database, and the service that checks a
// person's record against it. The configuration names the card-source columns that hold the last
// name, first name and date of birth. The online list is not available on this system: a check
// that asks for it fails for that list with a clear error.
class clsLocalWatchListService : public WatchListService
{
public:
    // Configuration keys of the columns the check reads (the last name is required).
    static const QString kLastNameField;
    static const QString kFirstNameField;
    static const QString kDateOfBirthField;

    // The stored list; ok becomes false when the company database cannot be read.
    static QList<WatchListEntry> readEntries(bool* ok = nullptr);
    static bool writeEntries(const QList<WatchListEntry>& entries);
    static QString entriesToText(const QList<WatchListEntry>& entries);
    static QList<WatchListEntry> entriesFromText(const QString& text);
    // Names compare without letter case and surplus blanks; an entry without a first name or a
    // date of birth matches any.
    static QList<WatchListEntry> findMatches(const QList<WatchListEntry>& entries, const QString& lastName,
                                             const QString& firstName, const QDate& dateOfBirth);
    // A date of birth as record values carry it (ISO or the usual day/month forms); none when not a date.
    static QDate parseDate(const QString& text);
    // The column names of a card-source description text.
    static QStringList columnsOfDescription(const QString& description);
    static QString describeColumns(const QStringList& columns);

    // Puts the matches of an interactive check to the user: true lets the person through.
    // Installed by the windows; without one a match refuses.
    using MatchPresenter = std::function<bool(const QList<WatchListEntry>& matches, const QString& personText)>;
    static void setMatchPresenter(MatchPresenter presenter);
    // The configuration dialog: edits the text for the card source's columns; true when confirmed.
    using ConfigurationEditor = std::function<bool(QString& configuration, const QStringList& columns)>;
    static void setConfigurationEditor(ConfigurationEditor editor);
    // Makes this the watch-list service the program creates.
    static void install();

    bool checkPerson(const QString& configuration, const QString& recordValues, bool passThrough, bool interactive,
                     const QString& connectionText, QString& resultText) override;
    bool isUsable(const QString& configuration, const QString& sampleDatabasePath) override;
    bool editConfiguration(QString& configuration, const QString& cardSourceDescription,
                           const QString& connectionText) override;
};
