/*
 * Holds one variant value and converts it from and to pictures, files, record fields and tagged
 * text. Pictures are flattened by to24Bit, turned into file bytes by encode and decoded again by
 * generatePicture. Empty text stands for a picture that is missing or could not be encoded. The
 * tagged text marks bytes with a prefix, by which readObject tells them from plain text.
 */
#include "data/core/clsFieldValue.h"

#include "data/core/modDBPicture.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/kinds/HelperUtilities.h"
#include "platform/TaggedTextSerializer.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace {

// An empty array means that the writer failed, and callers test for that. A negative quality
// leaves the writer's own default in force.
QByteArray encode(const QImage& image, const char* format, int quality = -1)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return QByteArray();
    return out;
}

QImage to24Bit(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB888);
    // The target format has no alpha channel, so the picture is painted over white: a fully
    // transparent pixel turns white, and a half-transparent black one turns mid grey.
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace

clsFieldValue::clsFieldValue() : m_value(QString()) {}

bool clsFieldValue::isBlank() const { return GeneralUtilities::isEmptyValue(m_value); }

int clsFieldValue::jpegQualityForCompression(int compression)
{
    switch (compression) {
    case jqBest: return 95;
    case jqGood: return 85;
    case jqNormal: return 75;
    case jqAverage: return 50;
    case jqWorst: return 25;
    default: return 85;
    }
}

void clsFieldValue::loadFromPicture(const QImage& picture)
{
    if (picture.isNull()) {
        m_value = QString();
        return;
    }
    const QByteArray bytes = encode(to24Bit(picture), "BMP");
    m_value = bytes.isEmpty() ? QVariant(QString()) : QVariant(bytes);
}

void clsFieldValue::loadFromPictureAndCompress(const QImage& picture, int compression)
{
    if (picture.isNull()) {
        m_value = QString();
        return;
    }
    const QByteArray bytes = encode(to24Bit(picture), "JPG", jpegQualityForCompression(compression));
    m_value = bytes.isEmpty() ? QVariant(QString()) : QVariant(bytes);
}

void clsFieldValue::convertPictureData(int imageFormat, int compression)
{
    // The range test relies on the codes between ifJPEG and ifMonoTIFF. One inside the range
    // without a case below leaves the bytes empty and so the value unchanged.
    if (imageFormat < ifJPEG || imageFormat > ifMonoTIFF)
        return;
    const QImage picture = QImage::fromData(m_value.toByteArray());
    if (picture.isNull())
        return;
    QByteArray bytes;
    switch (imageFormat) {
    case ifJPEG: bytes = encode(to24Bit(picture), "JPG", jpegQualityForCompression(compression)); break;
    case ifPNG: bytes = encode(to24Bit(picture), "PNG"); break;
    case ifTIFF: bytes = encode(to24Bit(picture), "TIFF"); break;
    // Flattened before the reduction to one bit, so that transparent areas come out white.
    case ifMonoBitmap: bytes = encode(to24Bit(picture).convertToFormat(QImage::Format_Mono), "BMP"); break;
    case ifMonoTIFF: bytes = encode(to24Bit(picture).convertToFormat(QImage::Format_Mono), "TIFF"); break;
    }
    // A format the image library cannot write leaves the value as it was.
    if (!bytes.isEmpty())
        m_value = bytes;
}

// Takes the file's bytes as they are, without decoding them. When the file cannot be opened the
// former value stays, whereas loadFromPicPath empties it.
void clsFieldValue::loadFromFile(const QString& filePath)
{
    QFile f(filePath);
    if (f.open(QIODevice::ReadOnly))
        m_value = f.readAll();
}

void clsFieldValue::loadFromPicPath(const QString& path)
{
    // Web addresses are not fetched here; a path that holds no picture leaves empty text.
    if (FileSystemUtilities::isWebAddress(path)) {
        m_value = QString();
        return;
    }
    QImageReader reader(path);
    // Applies the orientation noted in the file while reading. The picture is encoded afresh as
    // BMP afterwards, so a turn not made here would be lost.
    reader.setAutoTransform(true);
    loadFromPicture(reader.read());
}

void clsFieldValue::loadFromPicField(const AdoField& field) { m_value = modDBPicture::getPictureFieldData(field); }

bool clsFieldValue::saveToFile(const QString& filePath) const
{
    QFile f(filePath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = m_value.toByteArray();
    // A write that falls short answers false, but the former content of the file is already gone,
    // because opening truncated it.
    return f.write(bytes) == bytes.size();
}

QImage clsFieldValue::generatePicture() const
{
    if (isBlank())
        return QImage();
    return QImage::fromData(m_value.toByteArray());
}

void clsFieldValue::assignObject(const clsFieldValue* other) { m_value = other ? other->m_value : QVariant(QString()); }

void clsFieldValue::readObject(const QString& buffer)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString text = s.readString(buffer, QStringLiteral("Value"));
    // The prefix is 7 characters long, hence mid(7). The two bytes "Hi" are written as
    // "base64:SGk=" and come back as bytes.
    if (text.startsWith(QLatin1String("base64:")))
        m_value = QByteArray::fromBase64(text.mid(7).toLatin1());
    else
        m_value = text;
}

// Just byte arrays keep their type. Other values are written through toString, so a number 5 comes
// back as the text "5".
QString clsFieldValue::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // Bytes travel as base64 text inside the tagged text.
    const QString value = m_value.metaType().id() == QMetaType::QByteArray
                              ? QStringLiteral("base64:") + QString::fromLatin1(m_value.toByteArray().toBase64())
                              : m_value.toString();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("Value"), value) + QStringLiteral("\r\n"));
}
