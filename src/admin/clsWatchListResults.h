/*
 * Holds what a watch-list check found on the database list and on the online list: a code and an
 * error message for each, plus the fields searched. A service fills such an object and sends it as
 * text, and the settings class reads it back to decide about the person.
 */
#pragma once

#include <QString>
#include <QStringList>

// Result codes of one watch list.
enum WatchListResultCode : int {
    // The codes are stored as plain integers, so a changed value would alter the meaning of text
    // already written.
    wlFailed = -1, wlNoMatch = 0, wlMatchAllowed = 1, wlMatchRefused = 2, wlMatchRefusedToo = 3, wlFieldsMissing = 4
};

// The outcome of one watch-list check, as the watch-list service writes it.
class clsWatchListResults
{
public:
    // A null source resets the object to its defaults.
    void assignObject(const clsWatchListResults* source) { *this = source ? *source : clsWatchListResults(); }
    bool readObject(const QString& text);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("ActionResults"); }

    // Codes are plain ints and are not checked against the enumeration.
    void setDatabaseResultCode(int code) { m_databaseCode = code; }
    int getDatabaseResultCode() const { return m_databaseCode; }
    void setOnlineResultCode(int code) { m_onlineCode = code; }
    int getOnlineResultCode() const { return m_onlineCode; }
    void setSearchedFields(const QStringList& fields) { m_searchedFields = fields; }
    QStringList getSearchedFields() const { return m_searchedFields; }
    // The non-empty names joined by ", ".
    QString getSearchedFieldsListString() const;
    void setDatabaseErrorMessage(const QString& text) { m_databaseError = text; }
    QString getDatabaseErrorMessage() const { return m_databaseError; }
    void setOnlineErrorMessage(const QString& text) { m_onlineError = text; }
    QString getOnlineErrorMessage() const { return m_onlineError; }

private:
    // Both codes start as wlNoMatch, so they mean something only together with the success that
    // the service reports.
    int m_databaseCode = 0;
    int m_onlineCode = 0;
    QString m_databaseError;
    QString m_onlineError;
    QStringList m_searchedFields;
};
