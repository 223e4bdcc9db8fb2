#pragma once

#include "platform/recordset/AdoField.h"

#include <QImage>
#include <QString>
#include <QVariant>

// The value of one record field; pictures are held as the bytes of a complete image file.
// Persisted as the block "FieldValue" with the key "Value".
class clsFieldValue
{
public:
    clsFieldValue();

    void setValue(const QVariant& value) { m_value = value; }
    QVariant getValue() const { return m_value; }
    bool isBlank() const;
    // A picture becomes image-file bytes (BMP); a picture without an image becomes empty text.
    void loadFromPicture(const QImage& picture);
    // As loadFromPicture, but stored as a 24-bit JPEG with the compression code.
    void loadFromPictureAndCompress(const QImage& picture, int compression);
    // Converts stored image bytes to an ImageFormat from JPEG to mono TIFF; the bitmap formats
    // and other codes leave them.
    void convertPictureData(int imageFormat, int compression);
    void loadFromFile(const QString& filePath);
    void loadFromPicPath(const QString& path);
    void loadFromPicField(const AdoField& field);
    bool saveToFile(const QString& filePath) const;
    // The picture of the stored bytes; a null image for a blank value or bytes that hold none.
    QImage generatePicture() const;

    void assignObject(const clsFieldValue* other);
    void readObject(const QString& buffer);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("FieldValue"); }

    // JPEG quality of a compression code (a JpegQuality, best to worst).
    static int jpegQualityForCompression(int compression);

private:
    QVariant m_value;
};
