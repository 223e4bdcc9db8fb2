/*
 * Moves pictures between image bytes and binary fields, adding or removing the OLE wrapping that
 * Access puts around a Paintbrush bitmap. Reading tries to unwrap the stored bytes and falls back
 * to them unchanged. Writing converts the value to the requested format, turns it into a BMP where
 * a bitmap format needs one, and wraps it last. The wrapper and the unwrapper share one
 * little-endian byte layout, so a change to one must be matched in the other.
 */
#include "data/core/modAccessBitmapObject.h"

#include "data/core/clsFieldValue.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "text/modMessages.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

namespace modAccessBitmapObject {

namespace {

void putU16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void putU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Neither reader checks bounds, so the caller must first make sure that two or four bytes exist at
// the offset.
qint16 s16At(const QByteArray& d, int at) { return qFromLittleEndian<qint16>(d.constData() + at); }
qint32 s32At(const QByteArray& d, int at) { return qFromLittleEndian<qint32>(d.constData() + at); }

QByteArray cutAtNul(const QByteArray& b)
{
    const int nul = b.indexOf('\0');
    return nul < 0 ? b : b.left(nul);
}

// Offsets are signed 16-bit sums in the stored layout: a sum beyond 32767 is not a valid object.
bool sum16(int a, int b, int& out)
{
    out = a + b;
    return out <= 32767 && out >= -32768;
}

} // namespace

bool isBitmapStream(const QByteArray& bytes) { return bytes.left(20).toUpper().contains("BM"); }

// Walks the layout from length to length. For an object written by wrapBitmapAsOleObject, the name
// takes 13 bytes and the class 14, so the OLE part starts at 20 + 13 + 14 = 47, its class text at
// 59, the data part at 59 + 7 = 66 and the bitmap at 78. The output is assigned only on success.
bool unwrapOlePicture(const QByteArray& d, QByteArray& bitmap)
{
    // More than 20 bytes guarantees that the fixed header fields read below, the last ending at
    // byte 11, are present.
    if (d.size() <= 20)
        return false;
    const int headerSize = s16At(d, 2);
    if (d.size() <= headerSize + 12)
        return false;
    const int nameLength = s16At(d, 8);
    const int classLength = s16At(d, 10);
    int at = 0;
    if (!sum16(20, nameLength, at) || !sum16(at, classLength, at) || at < 20 || at + 12 > d.size())
        return false;
    const int oleClassLength = s32At(d, at + 8);
    if (oleClassLength < 0 || at + 12 + oleClassLength > d.size())
        return false;
    // The stored length counts the closing NUL, which must go before the text is compared.
    const QByteArray oleClass = cutAtNul(d.mid(at + 12, oleClassLength));
    if (QString::fromLatin1(oleClass).compare(QLatin1String("PBrush"), Qt::CaseInsensitive) != 0)
        return false;
    int dataAt = 0;
    if (!sum16(at + 12, oleClassLength, dataAt) || dataAt + 12 > d.size())
        return false;
    const qint32 nativeSize = s32At(d, dataAt + 8);
    const int nativeAt = dataAt + 12;
    if (nativeSize < 0 || nativeAt >= d.size())
        return false;
    // mid() stops at the end of the data, so a stored size larger than what remains yields just
    // the bytes present.
    bitmap = d.mid(nativeAt, nativeSize);
    return true;
}

QByteArray wrapBitmapAsOleObject(const QByteArray& bitmap)
{
    const QByteArray name("Bitmap Image");
    const QByteArray className("Paint.Picture");
    const QByteArray oleClass("PBrush");
    // The lengths include the closing NUL that is appended after each text.
    const quint16 nameLength = quint16(name.size() + 1);
    const quint16 classLength = quint16(className.size() + 1);
    QByteArray out;
    putU16(out, 0x1C15);
    putU16(out, quint16(20 + nameLength + classLength));
    putU32(out, 2);
    putU16(out, nameLength);
    putU16(out, classLength);
    // Offsets of the two texts from the start of the object: the name follows the 20-byte header,
    // and the class follows the name at 20 + 13 = 33.
    putU16(out, 20);
    putU16(out, quint16(20 + nameLength));
    putU16(out, 0xFFFF);
    putU16(out, 0xFFFF);
    out.append(name).append('\0');
    out.append(className).append('\0');
    putU32(out, 0x0501);
    putU32(out, 2);
    putU32(out, quint32(oleClass.size() + 1));
    out.append(oleClass).append('\0');
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, quint32(bitmap.size()));
    out.append(bitmap);
    putU32(out, 0x0501);
    putU32(out, 0);
    putU32(out, 0xFE05AD00);
    return out;
}

QByteArray getFieldPictureBytes(const AdoField& field)
{
    if (!field.isValid() || field.actualSize() <= 0)
        return QByteArray();
    const QByteArray stored = field.getChunk();
    QByteArray bitmap;
    return unwrapOlePicture(stored, bitmap) ? bitmap : stored;
}

bool saveFieldPictureToFile(const QString& filePath, const AdoField& field)
{
    // Only an existing file is overwritten; a path with no file yet is refused.
    if (!field.isValid() || field.actualSize() <= 0 || !QFile::exists(filePath))
        return false;
    QFile f(filePath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = getFieldPictureBytes(field);
    return f.write(bytes) == bytes.size();
}

QByteArray convertToBitmap(const QByteArray& bytes)
{
    const QImage source = QImage::fromData(bytes);
    if (source.isNull())
        return QByteArray();
    QImage flat(source.size(), QImage::Format_RGB888);
    // The target format has no alpha channel, so transparent parts of the source show this white.
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, source);
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!flat.save(&buffer, "BMP"))
        return QByteArray();
    return out;
}

bool loadFieldValueWithPictureData(AdoField field, const QVariant& value, int imageFormat, int compression)
{
    if (!field.isValid())
        return false;
    clsFieldValue fieldValue;
    fieldValue.setValue(value);
    if (fieldValue.isBlank())
        return field.setValue(Ado::nullValue());
    fieldValue.convertPictureData(imageFormat, compression);
    QByteArray bytes = fieldValue.getValue().toByteArray();
    // Bytes that already look like a bitmap are kept as they are; the others are decoded and
    // rewritten, and undecodable ones fail before the field is touched.
    if ((imageFormat == ifBitmap || imageFormat == ifOLEBitmap) && !isBitmapStream(bytes)) {
        const QByteArray bitmap = convertToBitmap(bytes);
        if (bitmap.isEmpty())
            return false;
        bytes = bitmap;
    }
    if (imageFormat == ifOLEBitmap) {
        if (!field.setValue(wrapBitmapAsOleObject(bytes))) {
            modMessages::showMsgPlainText(QStringLiteral("loadFieldValueWithStreamAndOleHdr: ")
                                          + QStringLiteral("The picture could not be stored in the field."));
            return false;
        }
        return true;
    }
    return field.setValue(bytes);
}

} // namespace modAccessBitmapObject
