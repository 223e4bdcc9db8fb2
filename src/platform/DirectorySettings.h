#pragma once

#include <QString>

// The settings of a directory (LDAP) server that accounts log in against. Until directory logins
// exist, the settings keep the text they were read from and write it back unchanged.
class DirectorySettings
{
public:
    QString toText() const { return m_text; }
    // Reads what toText wrote; empty text gives the defaults.
    void fromText(const QString& text) { m_text = text; }
    void assignObject(const DirectorySettings& other) { m_text = other.m_text; }

private:
    QString m_text;
};
