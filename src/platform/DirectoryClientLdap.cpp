/*
 * Carries out the directory operations over libldap and exports them as C-named functions. Each
 * exported function builds a DirectoryLdapSession for one call, runs one operation and copies out
 * its error text. An operation checks its input first, opens a Connection, binds, and then
 * searches or asks who is bound; the bind must come after open has finished, since StartTLS
 * happens there. LDAP codes are reduced to the Result values, with m_lastError holding the
 * wording.
 */
#include "platform/DirectoryClient.h"

#include <ldap.h>

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <vector>

// The directory module: the operations of DirectoryClient over the LDAP client library, loaded on
// the first directory login or search.
namespace {
// Applies to each network step by itself, so an operation of several steps can take longer than
// this in total.
constexpr int kTimeoutSeconds = 10;

// Closes the session on every return path, including those where open failed after the handle was
// made. Pass it by reference: a copy would unbind the same handle twice.
struct Connection {
    LDAP* ld = nullptr;
    ~Connection()
    {
        if (ld)
            ldap_unbind_ext_s(ld, nullptr, nullptr);
    }
};

// Prepares the handle and, if asked for, encrypts the connection. ldap_initialize does not contact
// the server, so without StartTLS a server that is down first shows at the bind. On false the
// handle may already exist; Connection frees it.
bool open(const DirectorySettings& settings, Connection& c, QString& error)
{
    const QByteArray uri = DirectoryClient::serverUri(settings).toUtf8();
    int rc = ldap_initialize(&c.ld, uri.constData());
    if (rc != LDAP_SUCCESS) {
        error = QString::fromUtf8(ldap_err2string(rc));
        return false;
    }
    // The library starts out with version 2, but StartTLS and SASL binds need version 3.
    const int version = LDAP_VERSION3;
    ldap_set_option(c.ld, LDAP_OPT_PROTOCOL_VERSION, &version);
    // Otherwise the library would follow referrals to other servers by itself.
    ldap_set_option(c.ld, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
    timeval timeout {kTimeoutSeconds, 0};
    // The first limit covers connecting, the second the wait for answers in the synchronous calls.
    ldap_set_option(c.ld, LDAP_OPT_NETWORK_TIMEOUT, &timeout);
    ldap_set_option(c.ld, LDAP_OPT_TIMEOUT, &timeout);
    if (DirectoryClient::usesStartTls(settings)) {
        // No bind, anonymous or not, goes out before the connection is protected.
        rc = ldap_start_tls_s(c.ld, nullptr, nullptr);
        if (rc != LDAP_SUCCESS) {
            error = QStringLiteral("StartTLS failed: ") + QString::fromUtf8(ldap_err2string(rc));
            return false;
        }
    }
    return true;
}

// An empty dn with an empty password makes an anonymous bind. A server may also accept a dn with
// an empty password as anonymous, so callers proving a password must refuse an empty one first.
int simpleBind(LDAP* ld, const QByteArray& dn, const QByteArray& password)
{
    berval cred {};
    cred.bv_val = const_cast<char*>(password.constData());
    cred.bv_len = ber_len_t(password.size());
    return ldap_sasl_bind_s(ld, dn.isEmpty() ? nullptr : dn.constData(), LDAP_SASL_SIMPLE, &cred, nullptr, nullptr,
                            nullptr);
}
} // namespace

// The client's operations with its settings and last error; each opens and closes its own connection.
class DirectoryLdapSession : public DirectoryClient
{
public:
    using DirectoryClient::DirectoryClient;
    // These hide the base class methods of the same names and are not virtual. Called through a
    // DirectoryClient reference, the base versions would run and go through the module lookup
    // again.
    Result findAccount(const QString& accountName);
    Result authenticate(const QString& accountName, const QString& password);
    Result proveCurrentUser(QString* accountName);
    Result searchPeople(const NameValueMap& criteria, const QStringList& extraAttributes, int maxEntries,
                        QList<NameValueMap>* entries);
    QString error() const { return m_lastError; }

private:
    Result findEntry(void* connection, const QString& accountName, QString* dn);
};

// Looks up the single entry for a login name, leaving the connection bound anonymously. The
// connection is the LDAP handle of an opened Connection; dn may be null when existence is enough,
// and is written only on Ok.
DirectoryClient::Result DirectoryLdapSession::findEntry(void* connection, const QString& accountName, QString* dn)
{
    auto* ld = static_cast<LDAP*>(connection);
    // The anonymous bind is made explicitly so an unreachable server shows here.
    int rc = simpleBind(ld, QByteArray(), QByteArray());
    if (rc != LDAP_SUCCESS) {
        m_lastError = QString::fromUtf8(ldap_err2string(rc));
        return rc == LDAP_SERVER_DOWN || rc == LDAP_TIMEOUT || rc == LDAP_CONNECT_ERROR ? Unreachable : Refused;
    }
    const QByteArray base = m_settings.getBaseDN().toUtf8();
    // The value is escaped, so a typed "*" looks for that character instead of matching every
    // entry. The attribute name comes from the settings and goes in as it stands.
    const QByteArray filter
        = QStringLiteral("(%1=%2)").arg(m_settings.getNameAttribute(), escapeFilterValue(accountName)).toUtf8();
    // Asks for no attributes, since the entry's name comes with each result anyway.
    char noAttributes[] = LDAP_NO_ATTRS;
    char* attrs[] = {noAttributes, nullptr};
    timeval timeout {kTimeoutSeconds, 0};
    LDAPMessage* result = nullptr;
    // Two is the smallest limit that tells one match from several: none or two fail the count test
    // below, and more make the server report the limit as exceeded.
    rc = ldap_search_ext_s(ld, base.constData(), LDAP_SCOPE_SUBTREE, filter.constData(), attrs, 0, nullptr, nullptr,
                           &timeout, 2, &result);
    // A search can hand back a result along with an error code, so it is held before rc is
    // examined.
    std::unique_ptr<LDAPMessage, int (*)(LDAPMessage*)> held(result, ldap_msgfree);
    if (rc == LDAP_SIZELIMIT_EXCEEDED) {
        m_lastError = QStringLiteral("more than one entry has this name");
        return NotFound;
    }
    if (rc != LDAP_SUCCESS) {
        m_lastError = QString::fromUtf8(ldap_err2string(rc));
        // No such object means that the base itself does not exist.
        return rc == LDAP_NO_SUCH_OBJECT ? NotFound : Unreachable;
    }
    if (ldap_count_entries(ld, result) != 1) {
        m_lastError = QStringLiteral("no entry has this name");
        return NotFound;
    }
    if (dn) {
        // The library allocates this text, so it is copied and then released with ldap_memfree.
        char* found = ldap_get_dn(ld, ldap_first_entry(ld, result));
        *dn = found ? QString::fromUtf8(found) : QString();
        ldap_memfree(found);
    }
    return Ok;
}

DirectoryClient::Result DirectoryLdapSession::findAccount(const QString& accountName)
{
    m_lastError.clear();
    if (!m_settings.isConfigured())
        return NotConfigured;
    if (accountName.isEmpty())
        return NotFound;
    Connection c;
    if (!open(m_settings, c, m_lastError))
        return Unreachable;
    return findEntry(c.ld, accountName, nullptr);
}

// Finds the entry's full name anonymously, then binds again on the same connection as that entry
// with the typed password. The server does the comparing; no password is read back.
DirectoryClient::Result DirectoryLdapSession::authenticate(const QString& accountName, const QString& password)
{
    m_lastError.clear();
    if (!m_settings.isConfigured())
        return NotConfigured;
    if (accountName.isEmpty() || password.isEmpty())
        return Refused;
    Connection c;
    if (!open(m_settings, c, m_lastError))
        return Unreachable;
    QString dn;
    const Result found = findEntry(c.ld, accountName, &dn);
    // An unknown name gives the same result as a wrong password.
    if (found != Ok)
        return found == NotFound ? Refused : found;
    const int rc = simpleBind(c.ld, dn.toUtf8(), password.toUtf8());
    if (rc == LDAP_SUCCESS)
        return Ok;
    m_lastError = QString::fromUtf8(ldap_err2string(rc));
    // These three codes are the server's answer about the login; any other, such as a lost
    // connection, says nothing about the password.
    return rc == LDAP_INVALID_CREDENTIALS || rc == LDAP_INAPPROPRIATE_AUTH || rc == LDAP_UNWILLING_TO_PERFORM ? Refused
                                                                                                                : Unreachable;
}

namespace {
// GSSAPI takes everything from the ticket; nothing is asked.
int noInteraction(LDAP*, unsigned, void*, void*) { return LDAP_SUCCESS; }
} // namespace

DirectoryClient::Result DirectoryLdapSession::proveCurrentUser(QString* accountName)
{
    m_lastError.clear();
    if (accountName)
        accountName->clear();
    if (!m_settings.isConfigured())
        return NotConfigured;
    Connection c;
    if (!open(m_settings, c, m_lastError))
        return Unreachable;
    // No entry name is passed: the identity comes from the Kerberos ticket, and the server decides
    // which entry it stands for.
    int rc = ldap_sasl_interactive_bind_s(c.ld, nullptr, "GSSAPI", nullptr, nullptr, LDAP_SASL_QUIET, noInteraction,
                                          nullptr);
    if (rc != LDAP_SUCCESS) {
        m_lastError = QString::fromUtf8(ldap_err2string(rc));
        return rc == LDAP_SERVER_DOWN || rc == LDAP_TIMEOUT || rc == LDAP_CONNECT_ERROR ? Unreachable : Refused;
    }
    berval* authzId = nullptr;
    // Asks the server whom it takes the bound user for, instead of working it out from the ticket
    // here. If the request fails, who stays empty and the call ends as Refused below.
    rc = ldap_whoami_s(c.ld, &authzId, nullptr, nullptr);
    const QString who = rc == LDAP_SUCCESS && authzId ? QString::fromUtf8(authzId->bv_val, int(authzId->bv_len)) : QString();
    if (authzId)
        ber_bvfree(authzId);
    const QString name = accountNameFromAuthzId(who, m_settings.getNameAttribute());
    if (name.isEmpty()) {
        m_lastError = QStringLiteral("the directory named no account: ") + who;
        return Refused;
    }
    if (accountName)
        *accountName = name;
    return Ok;
}

namespace {
// Attribute names go into the filter as they stand: only plain names are taken.
bool isPlainAttribute(const QString& name)
{
    // Turns down "mail)(uid", which would alter the filter, and also names with options such as
    // "cn;lang-de" or numeric identifiers.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9-]*$"));
    return plain.match(name).hasMatch();
}
} // namespace

// Builds one filter in which all valued criteria must match, and reads back criteria and extra
// attributes together. With uid empty, sn "Doe" and extras "SN" and "mail", the filter is
// "(&(sn=Doe))" and the attributes read are uid, sn and mail.
DirectoryClient::Result DirectoryLdapSession::searchPeople(const NameValueMap& criteria, const QStringList& extraAttributes,
                                                      int maxEntries, QList<NameValueMap>* entries)
{
    m_lastError.clear();
    if (entries)
        entries->clear();
    if (!m_settings.isConfigured())
        return NotConfigured;
    QStringList wanted;
    QString filter;
    for (int i = 0; i < criteria.count(); ++i) {
        const QString name = criteria.nameAt(i);
        // A bad criterion ends the search, as leaving it out would match more people; a bad extra
        // name further down is merely skipped.
        if (!isPlainAttribute(name)) {
            m_lastError = QStringLiteral("not an attribute name: ") + name;
            return NotFound;
        }
        wanted << name;
        if (!criteria.valueAt(i).isEmpty())
            filter += QStringLiteral("(%1=%2)").arg(name, escapeFilterValue(criteria.valueAt(i)));
    }
    // Decided before connecting, so a search without values never reaches the server.
    if (filter.isEmpty())
        return NotFound;
    for (const QString& name : extraAttributes)
        if (isPlainAttribute(name) && !wanted.contains(name, Qt::CaseInsensitive))
            wanted << name;
    Connection c;
    if (!open(m_settings, c, m_lastError))
        return Unreachable;
    int rc = simpleBind(c.ld, QByteArray(), QByteArray());
    if (rc != LDAP_SUCCESS) {
        m_lastError = QString::fromUtf8(ldap_err2string(rc));
        return rc == LDAP_SERVER_DOWN || rc == LDAP_TIMEOUT || rc == LDAP_CONNECT_ERROR ? Unreachable : Refused;
    }
    const QByteArray base = m_settings.getBaseDN().toUtf8();
    const QByteArray filterText = QStringLiteral("(&%1)").arg(filter).toUtf8();
    // Owns the bytes that attrs points into, so it must stay unchanged until the search returns.
    // It runs parallel to wanted, and the reading loop uses one index for both.
    QList<QByteArray> names;
    for (const QString& name : wanted)
        names << name.toUtf8();
    std::vector<char*> attrs;
    for (QByteArray& name : names)
        attrs.push_back(name.data());
    // The library finds the end of the list by this null.
    attrs.push_back(nullptr);
    timeval timeout {kTimeoutSeconds, 0};
    LDAPMessage* result = nullptr;
    // One above the maximum, so that exactly maxEntries matches still succeed. For 50 the limit is
    // 51: 51 matches fail the count test, and more exceed the limit. The lower bound matters
    // because a limit of 0 would mean no limit in LDAP.
    const int limit = std::max(1, maxEntries) + 1;
    rc = ldap_search_ext_s(c.ld, base.constData(), LDAP_SCOPE_SUBTREE, filterText.constData(), attrs.data(), 0,
                           nullptr, nullptr, &timeout, limit, &result);
    std::unique_ptr<LDAPMessage, int (*)(LDAPMessage*)> held(result, ldap_msgfree);
    if (rc == LDAP_SIZELIMIT_EXCEEDED || (rc == LDAP_SUCCESS && ldap_count_entries(c.ld, result) > maxEntries)) {
        m_lastError = QStringLiteral("too many entries match");
        return TooMany;
    }
    if (rc != LDAP_SUCCESS) {
        m_lastError = QString::fromUtf8(ldap_err2string(rc));
        return rc == LDAP_NO_SUCH_OBJECT ? NotFound : Unreachable;
    }
    int found = 0;
    // Every entry gets a pair for each wanted attribute, under the caller's spelling and in the
    // same order; one the entry lacks has an empty text. Of several values the first is taken.
    for (LDAPMessage* e = ldap_first_entry(c.ld, result); e; e = ldap_next_entry(c.ld, e)) {
        ++found;
        NameValueMap entry;
        for (int i = 0; i < wanted.size(); ++i) {
            berval** values = ldap_get_values_len(c.ld, e, names.at(i).constData());
            QString text;
            if (values && values[0])
                text = QString::fromUtf8(values[0]->bv_val, int(values[0]->bv_len));
            ldap_value_free_len(values);
            entry.add(wanted.at(i), text);
        }
        if (entries)
            entries->append(entry);
    }
    return found > 0 ? Ok : NotFound;
}

// The module's entries: each runs one operation with the given settings and hands back the last error.
extern "C" Q_DECL_EXPORT int rallyon_directory_find_account(const DirectorySettings& settings, const QString& accountName,
                                                            QString* error)
{
    // A new session for each call, so no error text or connection passes from one call to the
    // next. The error pointer must not be null.
    DirectoryLdapSession session(settings);
    const int result = session.findAccount(accountName);
    *error = session.error();
    return result;
}

// The C linkage only fixes the name that the loader looks up. The parameters are still C++ and Qt
// types, so the module and the program must be built with matching definitions of them.
extern "C" Q_DECL_EXPORT int rallyon_directory_authenticate(const DirectorySettings& settings, const QString& accountName,
                                                            const QString& password, QString* error)
{
    DirectoryLdapSession session(settings);
    const int result = session.authenticate(accountName, password);
    *error = session.error();
    return result;
}

// Here accountName may be null, unlike error; the operation then just tells whether the user is
// proved.
extern "C" Q_DECL_EXPORT int rallyon_directory_prove_current_user(const DirectorySettings& settings, QString* accountName,
                                                                  QString* error)
{
    DirectoryLdapSession session(settings);
    const int result = session.proveCurrentUser(accountName);
    *error = session.error();
    return result;
}

// The caller owns entries; it is emptied at the start and filled only once the search has
// succeeded, so each failure leaves it empty.
extern "C" Q_DECL_EXPORT int rallyon_directory_search_people(const DirectorySettings& settings, const NameValueMap& criteria,
                                                             const QStringList& extraAttributes, int maxEntries,
                                                             QList<NameValueMap>* entries, QString* error)
{
    DirectoryLdapSession session(settings);
    const int result = session.searchPeople(criteria, extraAttributes, maxEntries, entries);
    *error = session.error();
    return result;
}
