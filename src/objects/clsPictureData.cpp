/*
 * Packs a picture into tagged text and unpacks it again. Writing compresses the picture, notes
 * both sizes and stores one character per byte; reading checks those sizes against the data before
 * it uncompresses anything. The static writePicture and readPicture wrap a temporary object around
 * these two steps, so callers need only a tag name. Reading reports damaged data through one
 * helper and still returns true, so the outcome shows in the picture and the error report.
 */
#include "objects/clsPictureData.h"
#include "base/modCLShare.h"
#include "platform/TaggedTextSerializer.h"
#include "text/clsReadReport.h"
#include "util/modCompression.h"
#include "util/modStoredText.h"


namespace {
const QString kOriginalSize = QStringLiteral("PicOriginalSize");
const QString kCompressedSize = QStringLiteral("PicCompressedSize");
const QString kCompressedData = QStringLiteral("PicCompressedData");

// zlib expands at most about 1032 times; an original size beyond that runs past the data.
constexpr qint64 kMostExpansion = 1032;

void refuse(const QString& why)
{
    modCLShare::reportError(QStringLiteral("PictureData.readObject"), modStoredText::kErrDamagedData, why);
}
}

// Copies the picture pointer, not the image, so both objects then refer to the same picture. An
// object of another class gives false and changes nothing here.
bool clsPictureData::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsPictureData*>(&other);
    if (!o)
        return false;
    m_picture = o->m_picture;
    m_originalSize = o->m_originalSize;
    m_compressedSize = o->m_compressedSize;
    return true;
}

// The sizes are mutable members because this const method records them as a side effect. They
// change only after the compression has succeeded; a missing picture or a failed compression
// returns the empty text first.
QString clsPictureData::writeObject() const
{
    if (!m_picture || !m_picture->holdsImage())
        return {};
    QByteArray compressed;
    qint64 originalSize = 0;
    if (!modCompression::compressPicture(compressed, *m_picture, originalSize))
        return {};
    m_originalSize = originalSize;
    m_compressedSize = compressed.size();
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(kOriginalSize, m_originalSize)
                                          + s.writeValue(kCompressedSize, m_compressedSize)
                                          + s.writeString(kCompressedData, modCompression::bytesToCharacters(compressed)));
}

void clsPictureData::replacePoundTags(QString& text)
{
    text = modStoredText::renameR5Tag(text, QStringLiteral("PICOS"), kOriginalSize);
    text = modStoredText::renameR5Tag(text, QStringLiteral("PICCS"), kCompressedSize);
    text = modStoredText::renameR5Tag(text, QStringLiteral("PICDT"), kCompressedData);
}

bool clsPictureData::readObject(const QString& text)
{
    // Clearing is a valid result of reading, not an error.
    if (text.isEmpty()) {
        m_picture.reset();
        return true;
    }
    const auto& s = TaggedTextSerializer::instance();
    // A copy is needed because replacePoundTags changes its argument in place. Only text without
    // the save tag goes through the renaming.
    QString current = text;
    if (!s.hasTag(current, getSaveTag()))
        replacePoundTags(current);
    bool ok = false;
    const qint64 originalSize = s.readValue(current, kOriginalSize, 0).toString().toLongLong(&ok);
    const qint64 compressedSize = s.readValue(current, kCompressedSize, 0).toString().toLongLong(&ok);
    const QString data = s.readString(current, kCompressedData);
    m_originalSize = originalSize;
    m_compressedSize = compressedSize;
    // A payload without data and with size 0 counts as valid and leaves the current picture in
    // place.
    if (data.isEmpty() && compressedSize == 0)
        return true;
    // With one character per byte, the text length must equal the stored size. This runs before
    // the conversion to bytes, and a mismatch keeps the current picture.
    if (compressedSize != data.size()) {
        refuse(QStringLiteral("The compressed size %1 does not match the %2 bytes of picture data.")
                   .arg(compressedSize)
                   .arg(data.size()));
        return true;
    }
    const QByteArray bytes = modCompression::charactersToBytes(data);
    // Limits the size that is handed to the decompression. For 100 compressed bytes the largest
    // accepted original size is 100 * 1032 + 1024 = 104224; zero and negative sizes are refused
    // too.
    if (originalSize <= 0 || originalSize > bytes.size() * kMostExpansion + 1024) {
        refuse(QStringLiteral("The original size %1 does not fit %2 compressed bytes.").arg(originalSize).arg(bytes.size()));
        return true;
    }
    PicturePtr picture;
    // Unlike the two size checks above, a failure here also clears the picture that the object
    // held before.
    if (!modCompression::uncompressPicture(picture, originalSize, bytes)) {
        refuse(QStringLiteral("The picture data is not a compressed picture."));
        m_picture.reset();
        return true;
    }
    // An undecoded picture is still stored below. The log line is written only when
    // noteUndecodedPicture returns false.
    if (!picture->isDecoded() && !clsReadReport::noteUndecodedPicture())
        modCLShare::writeLogLine(QStringLiteral("A picture in an image format that cannot be shown here was kept as it is."), 1);
    m_picture = picture;
    return true;
}

QString clsPictureData::writePicture(const QString& tagName, const PicturePtr& picture)
{
    // Without a picture the payload is empty, but the tags and the CR LF are still written.
    clsPictureData payload;
    payload.setOriginalPicture(picture);
    return TaggedTextSerializer::openTag(tagName) + payload.writeObject() + TaggedTextSerializer::closeTag(tagName)
        + QStringLiteral("\r\n");
}

PicturePtr clsPictureData::readPicture(const QString& buffer, const QString& tagName)
{
    QString text = TaggedTextSerializer::instance().textBetween(buffer, 1, TaggedTextSerializer::openTag(tagName),
                                                                 TaggedTextSerializer::closeTag(tagName));
    if (text.isEmpty())
        text = buffer;
    // The payload starts without a picture, so text that is refused or holds no data yields none.
    clsPictureData payload;
    payload.readObject(text);
    return payload.getOriginalPicture();
}
