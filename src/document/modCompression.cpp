/*
 * Wraps zlib for byte arrays and converts between text and bytes. compressBytes does not store the
 * original length, so a caller has to keep it and hand it to uncompressBytes. Text goes out as
 * UTF-8 and is read back as UTF-8 or, failing that, Windows-1252.
 */
#include "document/modCompression.h"

#include <QStringDecoder>

#include <cmath>
#include <zlib.h>

namespace modCompression {

bool compressBytes(QByteArray& compressed, const QByteArray& source)
{
    if (source.isEmpty())
        return false;
    const double n = double(source.size());
    uLongf size = uLongf(std::llround(n * 1.01 + 13.0));
    // zlib fails when the output buffer is too small, so the larger of two bounds is taken; for
    // 1000 bytes the first is 1010 + 13 = 1023. After the call size holds the length really
    // written.
    size = std::max<uLongf>(size, compressBound(uLong(source.size())));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(source.constData()),
                 uLong(source.size())) != Z_OK)
        return false;
    out.truncate(qsizetype(size));
    compressed = out;
    return true;
}

// count is the room offered on the way in and the real length on the way out. Too small a count
// makes zlib fail, and on failure bytes and count keep their values.
bool uncompressBytes(QByteArray& bytes, qint64& count, const QByteArray& compressed)
{
    if (compressed.isEmpty() || count <= 0 || count > (qint64(1) << 31))
        return false;
    QByteArray out(qsizetype(count), Qt::Uninitialized);
    uLongf size = uLongf(count);
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(compressed.constData()),
                   uLong(compressed.size())) != Z_OK)
        return false;
    out.truncate(qsizetype(size));
    count = qint64(size);
    bytes = out;
    return true;
}

QByteArray textToBytes(const QString& text) { return text.toUtf8(); }

QString windows1252ToText(const QByteArray& bytes)
{
    // 0x80-0x9F differ from Latin-1; unassigned ones keep their code.
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text;
    text.resize(bytes.size());
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes.at(i));
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(high[b - 0x80]) : QChar(b);
    }
    return text;
}

QString bytesToText(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    // The decoding happens when text is built, so the error state can be asked only after that.
    // One bad sequence sends the whole buffer to windows1252ToText.
    if (!decoder.hasError())
        return text;
    return windows1252ToText(bytes);
}

} // namespace modCompression
