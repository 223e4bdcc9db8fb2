#pragma once

#include "platform/DirectorySettings.h"
#include "platform/NameValueMap.h"

#include <QList>

#include <QString>

// The directory operations the accounts need, over the LDAP client library: find an account by
// its login name, and prove it by binding with the typed password. Each call opens and closes its
// own connection.
class DirectoryClient
{
public:
    enum Result { Ok, NotConfigured, Unreachable, NotFound, Refused, TooMany };

    explicit DirectoryClient(DirectorySettings settings) : m_settings(std::move(settings)) {}

    // The account's entry exists (one entry for the name under the base).
    Result findAccount(const QString& accountName);
    // The account exists and the password opens it. An empty password is refused without asking
    // the server: a simple bind without one would succeed as an anonymous login.
    Result authenticate(const QString& accountName, const QString& password);
    // Who the directory says the user running this process is, proved by a SASL GSSAPI bind with
    // the user's Kerberos ticket: the login name of that entry. Refused without a ticket the
    // directory accepts; a matching local user name proves nothing.
    Result proveCurrentUser(QString* accountName);
    // The login name in an authorization identity the directory returns ("u:jane", or "dn:" and
    // the entry whose name attribute is read); empty when it names none.
    static QString accountNameFromAuthzId(const QString& authzId, const QString& nameAttribute);
    // People whose entries hold every criterion that has a value (exact match, letter case as the
    // directory compares it); criteria without a value only name attributes to read back. Each
    // entry carries the criteria's attributes and the extra ones asked for. No valued criterion
    // finds nobody: an empty value never widens the search to the whole directory. More than
    // maxEntries matches gives TooMany and no entries.
    Result searchPeople(const NameValueMap& criteria, const QStringList& extraAttributes, int maxEntries,
                        QList<NameValueMap>* entries);
    // The server's own words for the last failure.
    QString lastError() const { return m_lastError; }

    // A value escaped for an LDAP search filter.
    static QString escapeFilterValue(const QString& value);
    // The attribute names a host lookup may compare or copy, with their display names.
    static QList<QPair<QString, QString>> personAttributes();
    // The address the connection opens, and whether StartTLS follows before anything is sent.
    static QString serverUri(const DirectorySettings& settings);
    static bool usesStartTls(const DirectorySettings& settings);
    // The login name of the user running this process, from the system's user database.
    static QString getLoggedOnAccountName();

protected:
    // The directory module's session (over the LDAP library) works on these.
    DirectorySettings m_settings;
    QString m_lastError;
};
