/*
 * Compares directory server settings and turns them into tagged text and back. Reading passes the
 * values of a default-constructed object as fallbacks and sends most entries through the setters,
 * so stored text is trimmed and checked like any other input.
 */
#include "platform/DirectorySettings.h"

#include "platform/TaggedTextSerializer.h"

#include <QRegularExpression>

void DirectorySettings::setNameAttribute(const QString& attribute)
{
    // An attribute name goes into a search filter as it stands: only a plain name is taken.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9-]*$"));
    // An empty text or "login name", with its space, fails the match and becomes uid.
    m_nameAttribute = plain.match(attribute).hasMatch() ? attribute : QStringLiteral("uid");
}

void DirectorySettings::setTransport(int transport)
{
    // Anything not known is the protected default, never the clear one.
    m_transport = transport == dtLdaps || transport == dtClear ? Transport(transport) : dtStartTls;
}

bool DirectorySettings::isSameServer(const DirectorySettings& other) const
{
    // Port, transport and name attribute do not count: settings that differ just in those still
    // name the same server.
    return m_host.compare(other.m_host, Qt::CaseInsensitive) == 0
        && m_baseDN.compare(other.m_baseDN, Qt::CaseInsensitive) == 0;
}

QString DirectorySettings::toText() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeString(QStringLiteral("Host"), m_host) + s.writeValue(QStringLiteral("Port"), m_port)
         + s.writeString(QStringLiteral("BaseDN"), m_baseDN) + s.writeString(QStringLiteral("NameAttribute"), m_nameAttribute)
         + s.writeValue(QStringLiteral("Transport"), int(m_transport));
}

void DirectorySettings::fromText(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const DirectorySettings defaults;
    setHost(s.readString(text, QStringLiteral("Host"), defaults.m_host));
    m_port = s.readInt(text, QStringLiteral("Port"), defaults.m_port);
    // setPort takes any number, so the range is checked here: a stored 0 or 70000 becomes the
    // default 389.
    if (m_port <= 0 || m_port > 65535)
        m_port = defaults.m_port;
    setBaseDN(s.readString(text, QStringLiteral("BaseDN"), defaults.m_baseDN));
    setTransport(s.readInt(text, QStringLiteral("Transport"), defaults.m_transport));
    setNameAttribute(s.readString(text, QStringLiteral("NameAttribute"), defaults.m_nameAttribute));
}
