#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>

// An in-memory picture shared by reference. It keeps the bytes of the file it came from, so that
// storing it again writes them unchanged, and bytes that no image format here decodes are kept
// too (the picture then shows nothing but is not lost).
class Picture
{
public:
    Picture() = default;
    explicit Picture(const QImage& image) : m_image(image) {}

    // The picture of a file's bytes; the bytes are kept whether or not they decode.
    static std::shared_ptr<Picture> fromFileBytes(const QByteArray& bytes);

    QImage getImage() const { return m_image; }
    // A new image drops the file bytes it came from.
    void setImage(const QImage& image)
    {
        m_image = image;
        m_fileBytes.clear();
    }
    QByteArray getFileBytes() const { return m_fileBytes; }
    // True when the picture carries an image or bytes kept from a file.
    bool holdsImage() const { return !m_image.isNull() || !m_fileBytes.isEmpty(); }
    bool isDecoded() const { return !m_image.isNull(); }
    // The bytes of a picture file: the kept ones, else the image as PNG; empty without an image.
    QByteArray toFileBytes() const;

private:
    QImage m_image;
    QByteArray m_fileBytes;
};

using PicturePtr = std::shared_ptr<Picture>;
