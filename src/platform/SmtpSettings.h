#pragma once

#include <QString>

// The outgoing-mail settings of the mail service, written as one XML element of their own. Until
// e-mail is sent, the settings keep the element they were read from and write it back unchanged.
class SmtpSettings
{
public:
    static QString elementName() { return QStringLiteral("SmtpSettings"); }
    // The settings as their XML element.
    QString toXml() const
    {
        return m_xml.isEmpty() ? QStringLiteral("<") + elementName() + QStringLiteral("></") + elementName() + QStringLiteral(">")
                               : m_xml;
    }
    // Reads an element written by toXml; empty text gives the defaults.
    void fromXml(const QString& xml) { m_xml = xml.trimmed(); }
    SmtpSettings clone() const { return *this; }

private:
    QString m_xml;
};
