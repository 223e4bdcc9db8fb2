/*
 * Packs a text into a compressed container and unpacks it again, in memory or through a file.
 * Writing builds the complete container first and lets it replace the target file only after the
 * written size has been checked. Reading tells a container from plain text by its first four
 * bytes, and notes when the data behind them does not unpack.
 */
#include "document/clsCompressedString.h"

#include "util/modCompression.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace {
QByteArray int32ToBytes(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}
}

QByteArray clsCompressedString::writeToBuffer() const
{
    const QByteArray bytes = modCompression::textToBytes(m_text);
    QByteArray compressed;
    if (!modCompression::compressBytes(compressed, bytes))
        return {};
    // The count is that of the UTF-8 bytes before compression, not of characters; the reader finds
    // it at offset 4 and the stream at offset 8.
    return int32ToBytes(kMagic) + int32ToBytes(quint32(bytes.size())) + compressed;
}

bool clsCompressedString::writeToFile(const QString& fileName) const
{
    const QByteArray data = writeToBuffer();
    if (data.isEmpty())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write (a full disk, a size limit) must not replace the old file with part of the new one.
    if (file.write(data) != data.size() || !file.flush() || file.size() != data.size()) {
        // After cancelWriting, commit discards the temporary file and leaves the target as it was.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool clsCompressedString::readFromBuffer(const QByteArray& data)
{
    m_damaged = false;
    // The size test comes first, as reading the magic needs four bytes.
    if (data.size() < 8 || qFromLittleEndian<quint32>(data.constData()) != kMagic) {
        m_text = modCompression::bytesToText(data);
        return true;
    }
    qint64 count = qFromLittleEndian<quint32>(data.constData() + 4);
    if (count == 0) {
        m_text.clear();
        return true;
    }
    QByteArray bytes;
    if (modCompression::uncompressBytes(bytes, count, data.mid(8))) {
        m_text = modCompression::bytesToText(bytes);
    } else {
        m_damaged = true;
        m_text = modCompression::bytesToText(data);
    }
    return true;
}

bool clsCompressedString::readFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (data.isEmpty()) {
        m_damaged = false;
        m_text.clear();
        return true;
    }
    return readFromBuffer(data);
}
