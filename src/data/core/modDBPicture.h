#pragma once

#include "platform/recordset/AdoField.h"

#include <QImage>
#include <QString>
#include <QVariant>

class clsWDORecordsetOptions;
class clsDBColumnFormatBinary;

// Pictures of record columns: read as image-file bytes from binary or image-path columns, and
// reduced automatically before they are stored, as the column's binary format asks.
namespace modDBPicture {

// Binary columns: the unwrapped bitmap or the raw bytes; image-path columns: the picture at the
// path. Empty text without a field, Empty for a field without data or a missing file.
QVariant getPictureFieldData(const AdoField& field);
// The picture of a column; a null image when it holds none.
QImage getFieldPicture(const AdoField& field);

// True when the reduced image file is at tempFilePath; false stores the picture unreduced.
bool reduceImageForColumn(const QImage& picture, const clsWDORecordsetOptions* options,
                          const clsDBColumnFormatBinary* columnFormat, const QString& tempFilePath);
bool reduceImageFileSize(const QImage& picture, const clsDBColumnFormatBinary* columnFormat, const QString& tempFilePath,
                         int imageFormat, int compression);
bool reduceImageDimensions(const QImage& picture, const clsDBColumnFormatBinary* columnFormat,
                           const QString& tempFilePath, int imageFormat, int compression);
bool reduceImageToSetDimensions(const QImage& picture, const clsDBColumnFormatBinary* columnFormat,
                                const QString& tempFilePath, int imageFormat, int compression);
// Fits value to limit and scales other with it (only when value > limit).
void fitDimensionToLimit(double& value, double& other, double limit);
// The file size in KB of 1000 bytes, halves to the even number.
qint64 getFileSizeInKB(qint64 bytes);

} // namespace modDBPicture
