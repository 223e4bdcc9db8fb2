/*
 * Builds pictures from file bytes and turns them back into bytes, preferring the kept originals to
 * a new PNG encoding.
 */
#include "platform/Picture.h"

#include <QBuffer>

std::shared_ptr<Picture> Picture::fromFileBytes(const QByteArray& bytes)
{
    auto picture = std::make_shared<Picture>(QImage::fromData(bytes));
    picture->m_fileBytes = bytes;
    return picture;
}

QByteArray Picture::toFileBytes() const
{
    if (!m_fileBytes.isEmpty())
        return m_fileBytes;
    if (m_image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding gives empty bytes, not a partial file.
    if (!m_image.save(&buffer, "PNG"))
        return {};
    return bytes;
}
