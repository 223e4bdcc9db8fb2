/*
 * Forwards the directory operations to a separately loaded module and keeps the text helpers that
 * need no LDAP library. Each operation clears the last error, returns NotConfigured before
 * anything is loaded, then looks up the module's function by name and passes it the settings and
 * the address of m_lastError. The module calls back into the static helpers here for the server
 * address, filter escaping and identity parsing, so a change to them changes its behaviour too.
 */
#include "platform/DirectoryClient.h"

#include "platform/OptionalModule.h"

#include <pwd.h>
#include <unistd.h>

// Works on UTF-8 bytes and writes each special one as a backslash and two hex digits: "a*" becomes
// "a\2a", and a zero byte "\00". Bytes of multi-byte characters are all above 0x7f, so they never
// match a special character and pass unchanged.
QString DirectoryClient::escapeFilterValue(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    QByteArray out;
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '*' || c == '(' || c == ')' || c == '\\' || c == 0)
            out += '\\' + QByteArray::number(c, 16).rightJustified(2, '0');
        else
            out += ch;
    }
    return QString::fromUtf8(out);
}

QString DirectoryClient::serverUri(const DirectorySettings& settings)
{
    // StartTLS also begins on a plain ldap address; the upgrade is a separate step that
    // usesStartTls asks for.
    const QString scheme
        = settings.getTransport() == DirectorySettings::dtLdaps ? QStringLiteral("ldaps") : QStringLiteral("ldap");
    QString host = settings.getHost();
    if (host.contains(u':') && !host.startsWith(u'['))
        host = u'[' + host + u']';
    return QStringLiteral("%1://%2:%3").arg(scheme, host).arg(settings.getPort());
}

bool DirectoryClient::usesStartTls(const DirectorySettings& settings)
{
    return settings.getTransport() == DirectorySettings::dtStartTls;
}

// Goes by the real user id, not the effective one. getpwuid returns storage that a later call may
// overwrite, so the name is copied at once; an id without an entry gives an empty text.
QString DirectoryClient::getLoggedOnAccountName()
{
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_name ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// "u:jane@REALM" gives "jane". "dn:uid=jane,ou=people" gives "jane" when nameAttribute is "uid" in
// any letter case, and empty when it is "cn".
QString DirectoryClient::accountNameFromAuthzId(const QString& authzId, const QString& nameAttribute)
{
    if (authzId.startsWith(QStringLiteral("u:")))
        return authzId.mid(2).section(u'@', 0, 0);
    if (!authzId.startsWith(QStringLiteral("dn:")))
        return {};
    // The first part of the name, when it is the login attribute: "uid=jane,ou=people,…".
    const QString first = authzId.mid(3).section(u',', 0, 0);
    const int eq = first.indexOf(u'=');
    if (eq <= 0 || first.left(eq).trimmed().compare(nameAttribute, Qt::CaseInsensitive) != 0)
        return {};
    const QString value = first.mid(eq + 1).trimmed();
    // An escaped comma is cut by the split above, "uid=a\,b" leaving "a\", so a backslash can mean
    // half a name.
    return value.contains(u'\\') ? QString() : value; // escaped names are not guessed at
}

QList<QPair<QString, QString>> DirectoryClient::personAttributes()
{
    return {{QStringLiteral("uid"), QStringLiteral("User ID")},
            {QStringLiteral("cn"), QStringLiteral("Full Name")},
            {QStringLiteral("givenName"), QStringLiteral("First Name")},
            {QStringLiteral("sn"), QStringLiteral("Last Name")},
            {QStringLiteral("displayName"), QStringLiteral("Display Name")},
            {QStringLiteral("mail"), QStringLiteral("E-mail")},
            {QStringLiteral("telephoneNumber"), QStringLiteral("Telephone")},
            {QStringLiteral("mobile"), QStringLiteral("Mobile")},
            {QStringLiteral("title"), QStringLiteral("Title")},
            {QStringLiteral("ou"), QStringLiteral("Department")},
            {QStringLiteral("o"), QStringLiteral("Company")},
            {QStringLiteral("employeeNumber"), QStringLiteral("Employee Number")},
            {QStringLiteral("roomNumber"), QStringLiteral("Room")},
            {QStringLiteral("l"), QStringLiteral("City")},
            {QStringLiteral("street"), QStringLiteral("Street")},
            {QStringLiteral("postalCode"), QStringLiteral("Postal Code")}};
}

namespace {
// The directory module's entry, loaded on first use; null (the reason in error) when it cannot be had.
template <typename F>
F directoryEntry(const char* name, QString& error)
{
    QString why;
    // The lookup goes by name alone, so nothing checks F against the module's function: its
    // parameters must be changed in both places together.
    const F f = OptionalModule::resolveAs<F>("directory", name, &why);
    if (!f)
        error = QStringLiteral("The directory library could not be loaded. ") + why;
    return f;
}
} // namespace

DirectoryClient::Result DirectoryClient::findAccount(const QString& accountName)
{
    m_lastError.clear();
    if (!m_settings.isConfigured())
        return NotConfigured;
    using F = int (*)(const DirectorySettings&, const QString&, QString*);
    const auto f = directoryEntry<F>("rallyon_directory_find_account", m_lastError);
    // The module returns the same enum as an int, and overwrites m_lastError even on success, then
    // with an empty text.
    return f ? Result(f(m_settings, accountName, &m_lastError)) : Unreachable;
}

DirectoryClient::Result DirectoryClient::authenticate(const QString& accountName, const QString& password)
{
    m_lastError.clear();
    if (!m_settings.isConfigured())
        return NotConfigured;
    if (accountName.isEmpty() || password.isEmpty())
        return Refused;
    using F = int (*)(const DirectorySettings&, const QString&, const QString&, QString*);
    const auto f = directoryEntry<F>("rallyon_directory_authenticate", m_lastError);
    return f ? Result(f(m_settings, accountName, password, &m_lastError)) : Unreachable;
}

DirectoryClient::Result DirectoryClient::proveCurrentUser(QString* accountName)
{
    m_lastError.clear();
    // Cleared before the first return, so no failure leaves an earlier name with the caller.
    if (accountName)
        accountName->clear();
    if (!m_settings.isConfigured())
        return NotConfigured;
    using F = int (*)(const DirectorySettings&, QString*, QString*);
    const auto f = directoryEntry<F>("rallyon_directory_prove_current_user", m_lastError);
    return f ? Result(f(m_settings, accountName, &m_lastError)) : Unreachable;
}

DirectoryClient::Result DirectoryClient::searchPeople(const NameValueMap& criteria, const QStringList& extraAttributes,
                                                      int maxEntries, QList<NameValueMap>* entries)
{
    m_lastError.clear();
    if (entries)
        entries->clear();
    if (!m_settings.isConfigured())
        return NotConfigured;
    using F = int (*)(const DirectorySettings&, const NameValueMap&, const QStringList&, int, QList<NameValueMap>*, QString*);
    const auto f = directoryEntry<F>("rallyon_directory_search_people", m_lastError);
    return f ? Result(f(m_settings, criteria, extraAttributes, maxEntries, entries, &m_lastError)) : Unreachable;
}
