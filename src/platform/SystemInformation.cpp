/*
 * Supplies the host name and a hashed machine identifier. The identifier is computed on first use
 * and kept in the object, which prepare() triggers ahead of time.
 */
#include "platform/SystemInformation.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSysInfo>

void SystemInformation::prepare() { getHardwareIdentifier(); }

QString SystemInformation::getComputerName() const { return QSysInfo::machineHostName(); }

QString SystemInformation::getHardwareIdentifier() const
{
    if (!m_hardwareId.isEmpty())
        return m_hardwareId;
    QByteArray source = QSysInfo::machineUniqueId();
    if (source.isEmpty()) {
        QFile f(QStringLiteral("/etc/machine-id"));
        if (f.open(QIODevice::ReadOnly))
            source = f.readAll().trimmed();
    }
    // With this last resort, renaming the computer changes its identifier.
    if (source.isEmpty())
        source = QSysInfo::machineHostName().toUtf8();
    // Hashed so the raw machine id never lands in shared tables.
    const QByteArray digest = QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex().left(32);
    // The first 32 hex digits keep 128 of the hash's 256 bits.
    m_hardwareId = QString::fromLatin1(digest).toUpper();
    return m_hardwareId;
}
