/*
 * Packs byte arrays and pictures with zlib and turns stored bytes into text and back. The packed
 * data carries no length here, so the size that compressPicture hands out has to be kept beside it
 * and given back to uncompressPicture. Byte output is written only after zlib succeeds. Text is
 * tried as UTF-8 first and then read through the Windows-1252 table, which charactersToBytes
 * searches in reverse.
 */
#include "util/modCompression.h"

#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <zlib.h>

namespace modCompression {

namespace {
// The most a stored container or picture unpacks to; a larger claim is a damaged file.
constexpr qint64 kMaxUnpackedBytes = qint64(64) << 20;

// Windows-1252 characters of the bytes 0x80 to 0x9F (Latin-1 differs there); unassigned ones keep their code.
const char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}


bool compressBytes(QByteArray& compressed, const QByteArray& source)
{
    if (source.isEmpty())
        return false;
    const double n = double(source.size());
    uLongf size = uLongf(std::llround(n * 1.01 + 13.0));
    // The buffer must hold at least compressBound bytes, or compress can run out of room and fail.
    // For 1000 bytes the line above gives 1010 + 13 = 1023, and the larger of the two is taken.
    size = std::max<uLongf>(size, compressBound(uLong(source.size())));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(source.constData()),
                 uLong(source.size())) != Z_OK)
        return false;
    out.truncate(qsizetype(size));
    compressed = out;
    return true;
}

bool uncompressBytes(QByteArray& bytes, qint64& count, const QByteArray& compressed)
{
    // The size comes from the file: no more than the data can unpack to (deflate packs at most
    // about 1032 to 1) and no more than a document or picture of this program holds.
    const qint64 canHold = qint64(compressed.size()) * 1032 + 64;
    if (compressed.isEmpty() || count <= 0 || count > std::min(canHold, kMaxUnpackedBytes))
        return false;
    QByteArray out(qsizetype(count), Qt::Uninitialized);
    uLongf size = uLongf(count);
    // The size goes in as the room available and comes back as the bytes written. Data that
    // unpacks to more than count fails here; data that unpacks to less passes, and count is then
    // lowered to the real length.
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
    QString text;
    text.resize(bytes.size());
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes.at(i));
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHigh1252[b - 0x80]) : QChar(b);
    }
    return text;
}

QString bytesToCharacters(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

QByteArray charactersToBytes(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        char byte = '?';
        // Codes up to 0xFF, 0x80 to 0x9F included, are the byte itself. A higher one is looked up:
        // U+20AC sits at index 0 and gives 0x80, the same byte that U+0080 gives. A character
        // found in neither way becomes a question mark.
        if (c <= 0xFF) {
            byte = char(c);
        } else {
            for (int k = 0; k < 32; ++k) {
                if (kHigh1252[k] == c) {
                    byte = char(0x80 + k);
                    break;
                }
            }
        }
        bytes[i] = byte;
    }
    return bytes;
}

bool compressPicture(QByteArray& compressed, const Picture& picture, qint64& originalSize)
{
    originalSize = 0;
    const QByteArray bytes = picture.toFileBytes();
    if (bytes.isEmpty() || !compressBytes(compressed, bytes))
        return false;
    originalSize = bytes.size();
    return true;
}

bool uncompressPicture(PicturePtr& picture, qint64 originalSize, const QByteArray& compressed)
{
    QByteArray bytes;
    qint64 count = originalSize;
    if (!uncompressBytes(bytes, count, compressed)) {
        picture.reset();
        return false;
    }
    picture = Picture::fromFileBytes(bytes);
    return true;
}

QString bytesToText(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end count as an error, so such bytes also take the
    // Windows-1252 path. A lone 0xE9 is invalid UTF-8 and is read as U+00E9.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (!decoder.hasError())
        return text;
    return windows1252ToText(bytes);
}

} // namespace modCompression
