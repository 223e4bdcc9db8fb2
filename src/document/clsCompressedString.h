#pragma once

#include <QByteArray>
#include <QString>

// A text held as the compressed container: magic, byte count, zlib stream of the UTF-8 text.
// Data that is no container reads as the text itself.
class clsCompressedString
{
public:
    static constexpr quint32 kMagic = 0x06162004;

    QString getUncompressedString() const { return m_text; }
    void setUncompressedString(const QString& text) { m_text = text; }
    QByteArray writeToBuffer() const;
    bool writeToFile(const QString& fileName) const;
    bool readFromBuffer(const QByteArray& data);
    bool readFromFile(const QString& fileName);
    // True when the last read met a container whose compressed data does not unpack to its size;
    // the text is then the raw bytes.
    bool isDamaged() const { return m_damaged; }

private:
    QString m_text;
    bool m_damaged = false;
};
