/*
 * Reads the pictures of record columns and shrinks pictures to a column's limits before they are
 * stored. reduceImageForColumn settles the image format and compression, then hands over to the
 * reducer for the column's method, which writes its result to the temporary file. Each reducer
 * checks the method again, so a direct call with a column set to another method does nothing and
 * returns false.
 */
#include "data/core/modDBPicture.h"

#include "base/modCLShare.h"
#include "data/core/clsFieldValue.h"
#include "data/core/clsWDORecordsetOptions.h"
#include "data/core/modAccessBitmapObject.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/kinds/HelperUtilities.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QtMath>

#include <cmath>

namespace modDBPicture {

namespace {

const char* formatForImageFormat(int imageFormat)
{
    switch (imageFormat) {
    case ifJPEG: return "JPG";
    case ifPNG: return "PNG";
    // Mono TIFF shares the name with TIFF; the one-bit depth is chosen separately through the
    // bitsPerPixel argument of saveImage.
    case ifTIFF: case ifMonoTIFF: return "TIFF";
    default: return "BMP";
    }
}

bool saveImage(const QImage& image, const QString& path, int bitsPerPixel, const char* format, int compression)
{
    QImage out = bitsPerPixel == 1 ? image.convertToFormat(QImage::Format_Mono) : image.convertToFormat(QImage::Format_RGB888);
    QImageWriter writer(path, format);
    // Compression acts only on JPEG, as a quality setting; for the other formats the argument has
    // no effect.
    if (qstrcmp(format, "JPG") == 0)
        writer.setQuality(clsFieldValue::jpegQualityForCompression(compression));
    return writer.write(out);
}

// Later sources win: JPEG with compression 0 is the fallback, the recordset options replace it,
// and a column with a format of its own replaces both values together. A column set to the session
// default leaves the options in force.
void storageFormat(const clsWDORecordsetOptions* options, const clsDBColumnFormatBinary* column, int& format, int& compression)
{
    format = ifJPEG;
    compression = 0;
    if (options) {
        format = options->getImageFormat();
        compression = options->getCompressionMethod();
    }
    if (column && column->getImageFormat() != ifSessionDefault) {
        format = column->getImageFormat();
        compression = column->getVerifiedCompressionMethod();
    }
}

} // namespace

qint64 getFileSizeInKB(qint64 bytes)
{
    const double kb = double(bytes) / 1000.0;
    // For example, 2500 bytes give 2 and 3500 bytes give 4.
    return qint64(std::nearbyint(kb));   // the default rounding mode sends halves to the even number
}

QVariant getPictureFieldData(const AdoField& field)
{
    if (!field.isValid())
        return QString();
    if (field.actualSize() == 0)
        return Ado::emptyValue();
    if (AdoTypeUtilities::isBinaryType(field.type()))
        return modAccessBitmapObject::getFieldPictureBytes(field);
    // A column that is not binary holds the path of an image file rather than the image.
    const QString path = field.value().toString();
    if (!FileSystemUtilities::fileExists(path))
        return Ado::emptyValue();
    clsFieldValue value;
    value.loadFromPicPath(path);
    return value.getValue();
}

QImage getFieldPicture(const AdoField& field)
{
    const QVariant data = getPictureFieldData(field);
    // Only a byte array is decoded, so the empty text returned for an invalid field becomes a null
    // image.
    return data.metaType().id() == QMetaType::QByteArray ? QImage::fromData(data.toByteArray()) : QImage();
}

void fitDimensionToLimit(double& value, double& other, double limit)
{
    // Leaves both numbers alone when any of the three is below 1, which also keeps the division
    // from meeting zero. With value 4000, other 3000 and limit 1000, other becomes 1000 * 3000 /
    // 4000 = 750 and value 1000.
    if (value >= 1 && other >= 1 && limit >= 1 && value > limit) {
        const double n = std::round(value);
        other = limit * other / n;
        value = limit;
    }
}

bool reduceImageForColumn(const QImage& picture, const clsWDORecordsetOptions* options,
                          const clsDBColumnFormatBinary* columnFormat, const QString& tempFilePath)
{
    if (picture.isNull() || !options || !columnFormat || tempFilePath.isEmpty() || columnFormat->getAutoReduceMethod() == armNone)
        return false;
    int format = ifJPEG, compression = 0;
    storageFormat(options, columnFormat, format, compression);
    switch (columnFormat->getAutoReduceMethod()) {
    case armFileSize: return reduceImageFileSize(picture, columnFormat, tempFilePath, format, compression);
    case armFitDimensions: return reduceImageDimensions(picture, columnFormat, tempFilePath, format, compression);
    case armSetDimensions: return reduceImageToSetDimensions(picture, columnFormat, tempFilePath, format, compression);
    default: return false;
    }
}

bool reduceImageFileSize(const QImage& picture, const clsDBColumnFormatBinary* columnFormat, const QString& tempFilePath,
                         int imageFormat, int compression)
{
    if (picture.isNull() || !columnFormat || tempFilePath.isEmpty() || columnFormat->getAutoReduceMethod() != armFileSize)
        return false;
    const char* format = formatForImageFormat(imageFormat);
    // The unscaled picture is saved first because its size on disk decides whether scaling is
    // needed at all.
    if (!saveImage(picture, tempFilePath, 24, format, compression)) {
        modCLShare::reportError(QStringLiteral("clsRecordItemList.reduceImageFileSize"), modCLShare::kErrRuntime,
                                QStringLiteral("The image could not be saved to \"%1\".").arg(tempFilePath));
        return false;
    }
    qint64 sizeKB = getFileSizeInKB(QFileInfo(tempFilePath).size());
    const double maximum = columnFormat->getMaxImageSize();
    if (double(sizeKB) <= maximum)
        return true;
    const QImage source = picture;
    // The factor applies to both sides, so the pixel count shrinks with its square; hence the
    // root. At 400 KB with a maximum of 100 it starts at 0.5, turning 1600 x 1200 into 800 x 600.
    double factor = std::sqrt(maximum / double(sizeKB));
    // Each pass scales the untouched source, not the previous result, so losses do not add up.
    // After 0.5 the next factor is 0.45, giving 720 x 540. The loop ends when the file fits or the
    // factor runs out, so true means that a file was written, not that it met the maximum.
    while (double(sizeKB) > maximum && factor > 0) {
        const QSize size(qMax(1, qRound(source.width() * factor)), qMax(1, qRound(source.height() * factor)));
        const QImage scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!saveImage(scaled, tempFilePath, 24, format, compression)) {
            modCLShare::reportError(QStringLiteral("clsRecordItemList.reduceImageFileSize"), modCLShare::kErrRuntime,
                                    QStringLiteral("The image could not be saved to \"%1\".").arg(tempFilePath));
            return false;
        }
        sizeKB = getFileSizeInKB(QFileInfo(tempFilePath).size());
        factor -= 0.05;
        // Repeated subtraction can leave a tiny remainder instead of zero; this ends the loop
        // then.
        if (factor < 1e-9) factor = 0;
    }
    return true;
}

static bool saveResized(const QImage& picture, int width, int height, const QString& path, int imageFormat,
                        int compression, const QString& procName)
{
    // Callers pass final sizes, so the aspect ratio is not corrected here. At least one pixel per
    // side is kept, since scaling to an empty size gives a null image.
    const QImage resized = picture.scaled(QSize(qMax(1, width), qMax(1, height)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    bool ok;
    if (imageFormat == ifMonoBitmap)
        ok = saveImage(resized, path, 1, "BMP", 0);
    else if (imageFormat == ifMonoTIFF)
        ok = saveImage(resized, path, 1, "TIFF", 0);
    else
        ok = saveImage(resized, path, 24, formatForImageFormat(imageFormat), compression);
    if (!ok)
        modCLShare::reportError(procName, modCLShare::kErrRuntime, QStringLiteral("The image could not be saved to \"%1\".").arg(path));
    return ok;
}

bool reduceImageDimensions(const QImage& picture, const clsDBColumnFormatBinary* columnFormat,
                           const QString& tempFilePath, int imageFormat, int compression)
{
    if (picture.isNull() || !columnFormat || tempFilePath.isEmpty() || columnFormat->getAutoReduceMethod() != armFitDimensions)
        return false;
    double h = picture.height();
    double w = picture.width();
    const double maxH = columnFormat->getMaxImageHeight();
    const double maxW = columnFormat->getMaxImageWidth();
    // False tells the caller that nothing was written and the picture can be stored as it is.
    if (h <= maxH && w <= maxW)
        return false;
    // The longer side is fitted first, then the other if it still exceeds its limit. A picture
    // 2000 wide and 3000 high with limits 500 and 1000 first becomes about 667 x 1000, then 500 x
    // 750.
    if (h > w) {
        fitDimensionToLimit(h, w, maxH);
        fitDimensionToLimit(w, h, maxW);
    } else {
        fitDimensionToLimit(w, h, maxW);
        fitDimensionToLimit(h, w, maxH);
    }
    return saveResized(picture, qRound(w), qRound(h), tempFilePath, imageFormat, compression,
                       QStringLiteral("clsRecordItemList.reduceImageDimensions"));
}

bool reduceImageToSetDimensions(const QImage& picture, const clsDBColumnFormatBinary* columnFormat,
                                const QString& tempFilePath, int imageFormat, int compression)
{
    if (!columnFormat || columnFormat->getAutoReduceMethod() != armSetDimensions || picture.isNull())
        return false;
    // The column's maximum width and height serve as exact targets here, so a smaller picture is
    // enlarged and the proportions may change.
    return saveResized(picture, columnFormat->getMaxImageWidth(), columnFormat->getMaxImageHeight(), tempFilePath,
                       imageFormat, compression, QStringLiteral("clsRecordItemList.reduceImageToSetDimensions"));
}

} // namespace modDBPicture
