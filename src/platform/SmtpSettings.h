#pragma once

#include <QString>

// The outgoing-mail settings of the server configuration, written as one XML element of their own.
// The account password is kept enciphered with the installation's key (CipherHelper); it is
// deciphered only when a message is handed to the mail server.
class SmtpSettings
{
public:
    // How the connection to the mail server is protected. With smtpNone nothing is enciphered,
    // the password included: a site chooses it explicitly.
    enum Security : int { smtpNone = 0, smtpStartTls = 1, smtpImplicitTls = 2 };

    static QString elementName() { return QStringLiteral("SmtpSettings"); }
    // The settings as their XML element.
    QString toXml() const;
    // Reads an element written by toXml; empty or unreadable text gives the defaults.
    void fromXml(const QString& xml);
    SmtpSettings clone() const { return *this; }

    bool getEmailEnabled() const { return m_enabled; }
    void setEmailEnabled(bool on) { m_enabled = on; }
    QString getServer() const { return m_server; }
    void setServer(const QString& server) { m_server = server.trimmed(); }
    int getPort() const;
    void setPort(int port) { m_port = port; }
    Security getSecurity() const { return m_security; }
    void setSecurity(int security);
    QString getAccount() const { return m_account; }
    void setAccount(const QString& account) { m_account = account; }
    // Enciphers the given password; an empty one clears it.
    void setPassword(const QString& password);
    // The deciphered password; empty when none is kept or it cannot be deciphered.
    QString getPassword() const;
    bool hasPassword() const { return !m_passwordCipher.isEmpty(); }
    QString getSender() const { return m_sender; }
    void setSender(const QString& sender) { m_sender = sender.trimmed(); }
    // A file of certificate authorities trusted besides the system's (a site's own CA); empty: the system's only.
    QString getCaFile() const { return m_caFile; }
    void setCaFile(const QString& path) { m_caFile = path; }

private:
    bool m_enabled = false;
    QString m_server;
    int m_port = 0;   // 0: the usual port of the security kind
    Security m_security = smtpStartTls;
    QString m_account;
    QString m_passwordCipher;
    QString m_sender;
    QString m_caFile;
};
