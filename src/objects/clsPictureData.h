#pragma once

#include "platform/Picture.h"
#include "base/infPersistentObject.h"

// One picture inside tagged text: the picture's file bytes, compressed with zlib, travel as a text
// value of one character per byte, with the sizes before and after compression.
class clsPictureData : public infPersistentObject
{
public:
    PicturePtr getOriginalPicture() const { return m_picture; }
    void setOriginalPicture(const PicturePtr& picture) { m_picture = picture; }
    qint64 getOriginalSize() const { return m_originalSize; }
    qint64 getCompressedSize() const { return m_compressedSize; }

    bool assignObject(const infPersistentObject& other) override;
    // The payload's text ("PicOriginalSize", "PicCompressedSize", "PicCompressedData"), empty
    // when there is no picture or it cannot be stored.
    QString writeObject() const override;
    // Sets the picture from a payload text; the empty text clears it. A payload whose sizes do not
    // fit its data is refused with an error and leaves the picture as it was.
    bool readObject(const QString& text) override;
    // Older files marked the three values "PICOS", "PICCS" and "PICDT".
    static void replacePoundTags(QString& text);
    // The picture as a picture payload between the tags of the name, then CR LF.
    static QString writePicture(const QString& tagName, const PicturePtr& picture);
    // The picture of the payload under the tag (the whole buffer when the tag is absent); none when
    // the payload holds none.
    static PicturePtr readPicture(const QString& buffer, const QString& tagName);
    QString getSaveTag() const override { return QStringLiteral("PictureData"); }
    QString getClassName() const override { return QStringLiteral("clsPictureData"); }

private:
    PicturePtr m_picture;
    mutable qint64 m_originalSize = 0;
    mutable qint64 m_compressedSize = 0;
};
