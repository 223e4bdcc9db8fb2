/*
 * Keeps the outgoing-mail settings and converts them to and from one XML element. toXml() writes
 * only values that differ from the defaults, and fromXml() resets the object first, so an element
 * left out reads back as its default. The password is enciphered in setPassword() and deciphered
 * in getPassword(); both XML methods pass the cipher text through unchanged.
 */
#include "platform/SmtpSettings.h"

#include "platform/CipherHelper.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

int SmtpSettings::getPort() const
{
    // A port that was set wins over the usual one; zero and negative numbers count as not set.
    if (m_port > 0)
        return m_port;
    switch (m_security) {
    case smtpImplicitTls: return 465;
    case smtpStartTls: return 587;
    default: return 25;
    }
}

void SmtpSettings::setSecurity(int security)
{
    // Any number outside the enum, 7 for instance, becomes StartTLS and not an unprotected
    // connection.
    m_security = (security == smtpNone || security == smtpImplicitTls) ? Security(security) : smtpStartTls;
}

void SmtpSettings::setPassword(const QString& password)
{
    m_passwordCipher = password.isEmpty() ? QString() : CipherHelper().encipher(password);
}

QString SmtpSettings::getPassword() const
{
    return m_passwordCipher.isEmpty() ? QString() : CipherHelper().decipher(m_passwordCipher);
}

QString SmtpSettings::toXml() const
{
    QString out;
    QXmlStreamWriter w(&out);
    // No XML declaration is written, so the text can stand inside a larger document.
    w.writeStartElement(elementName());
    if (m_enabled)
        w.writeTextElement(QStringLiteral("Enabled"), QStringLiteral("1"));
    if (!m_server.isEmpty())
        w.writeTextElement(QStringLiteral("Host"), m_server);
    if (m_port > 0)
        w.writeTextElement(QStringLiteral("Port"), QString::number(m_port));
    if (m_security != smtpStartTls)
        w.writeTextElement(QStringLiteral("Security"), QString::number(int(m_security)));
    if (!m_account.isEmpty())
        w.writeTextElement(QStringLiteral("Account"), m_account);
    if (!m_passwordCipher.isEmpty())
        w.writeTextElement(QStringLiteral("Password"), m_passwordCipher);
    if (!m_sender.isEmpty())
        w.writeTextElement(QStringLiteral("Sender"), m_sender);
    if (!m_caFile.isEmpty())
        w.writeTextElement(QStringLiteral("CaFile"), m_caFile);
    w.writeEndElement();
    return out;
}

void SmtpSettings::fromXml(const QString& xml)
{
    *this = SmtpSettings();
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement() || r.name() != elementName())
        return;
    while (r.readNextStartElement()) {
        // Copied before the text is read, because readElementText() moves the reader on to the end
        // of the element.
        const QString name = r.name().toString();
        const QString value = r.readElementText(QXmlStreamReader::SkipChildElements);
        if (name == QLatin1String("Enabled"))
            m_enabled = value == QLatin1String("1");
        else if (name == QLatin1String("Host"))
            setServer(value);
        else if (name == QLatin1String("Port"))
            m_port = value.toInt();
        else if (name == QLatin1String("Security"))
            setSecurity(value.toInt());
        else if (name == QLatin1String("Account"))
            m_account = value;
        else if (name == QLatin1String("Password"))
            m_passwordCipher = value;
        else if (name == QLatin1String("Sender"))
            setSender(value);
        else if (name == QLatin1String("CaFile"))
            m_caFile = value;
    }
}
