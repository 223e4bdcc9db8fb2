#pragma once

#include "platform/recordset/AdoField.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

// Pictures in binary columns: the Access OLE-object wrapping of a Paintbrush bitmap, and the
// writer that stores a picture value in the image format its column asks for.
namespace modAccessBitmapObject {

// The stored bytes of a binary field: the embedded bitmap of an OLE-wrapped Paintbrush object,
// else all the bytes.
QByteArray getFieldPictureBytes(const AdoField& field);
bool saveFieldPictureToFile(const QString& filePath, const AdoField& field);
// The native data of an OLE-wrapped Paintbrush object; false (and nothing) for anything else.
bool unwrapOlePicture(const QByteArray& stored, QByteArray& bitmap);
// A BMP file wrapped as an Access OLE object.
QByteArray wrapBitmapAsOleObject(const QByteArray& bitmap);
// "BM" within the first 20 bytes, ignoring case.
bool isBitmapStream(const QByteArray& bytes);
// The same picture as a BMP file on white; empty when the bytes hold no picture.
QByteArray convertToBitmap(const QByteArray& bytes);

// Stores a picture value (image bytes) in a binary field: blank sets Null; JPEG to mono TIFF are
// converted first, the bitmap formats become BMP, an OLE bitmap is wrapped. False when the field
// refuses the value.
bool loadFieldValueWithPictureData(AdoField field, const QVariant& value, int imageFormat, int compression);

} // namespace modAccessBitmapObject
