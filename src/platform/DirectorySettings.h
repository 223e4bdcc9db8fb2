#pragma once

#include <QString>

// The connection to a directory (LDAP) server that accounts log in against: the server, the
// subtree that holds the accounts and the attribute that carries the login name. It holds no
// secret: accounts are found with an anonymous search and proved by a bind with the typed password.
class DirectorySettings
{
public:
    // How the connection is protected. The typed password travels in the clear only with
    // dtClear, which a site names explicitly.
    enum Transport { dtStartTls = 0, dtLdaps = 1, dtClear = 2 };

    QString getHost() const { return m_host; }
    void setHost(const QString& host) { m_host = host.trimmed(); }
    int getPort() const { return m_port; }
    void setPort(int port) { m_port = port; }
    QString getBaseDN() const { return m_baseDN; }
    void setBaseDN(const QString& baseDN) { m_baseDN = baseDN.trimmed(); }
    Transport getTransport() const { return m_transport; }
    void setTransport(int transport);
    QString getNameAttribute() const { return m_nameAttribute; }
    void setNameAttribute(const QString& attribute);

    // The two texts that together name the server; either empty: not configured.
    QString getIdentity1() const { return m_host; }
    QString getIdentity2() const { return m_baseDN; }
    bool isConfigured() const { return !m_host.isEmpty() && !m_baseDN.isEmpty(); }
    bool isSameServer(const DirectorySettings& other) const;

    QString toText() const;
    // Reads what toText wrote; an empty or foreign text gives the defaults.
    void fromText(const QString& text);
    void assignObject(const DirectorySettings& other) { *this = other; }

private:
    QString m_host;
    int m_port = 389;
    Transport m_transport = dtStartTls;
    QString m_baseDN;
    QString m_nameAttribute = QStringLiteral("uid");
};
