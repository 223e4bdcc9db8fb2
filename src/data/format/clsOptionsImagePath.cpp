/*
 * Copies, compares and keeps as tagged text the settings for saved image files: file type,
 * compression method and stored path.
 */
#include "data/format/clsOptionsImagePath.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsOptionsImagePath);

bool clsOptionsImagePath::assignObject(const clsOptionsImagePath* other)
{
    const clsOptionsImagePath defaults;
    if (!other)
        other = &defaults;
    m_fileType = other->m_fileType;
    m_compressionMethod = other->m_compressionMethod;
    m_storedPath = other->m_storedPath;
    return true;
}

bool clsOptionsImagePath::assignObject(const infPersistentObject& other)
{
    // An object of another class casts to null and is refused here; passed on, that null would
    // reset this object to the defaults.
    const auto* typed = dynamic_cast<const clsOptionsImagePath*>(&other);
    return typed && assignObject(typed);
}

bool clsOptionsImagePath::readObject(const QString& text)
{
    // Empty text counts as success and leaves the settings as they are.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // A text without the file type keeps the present one, whereas a missing compression method
    // becomes jqGood and a missing path becomes empty.
    m_fileType = s.readInt(text, QStringLiteral("FileType"), m_fileType);
    m_compressionMethod = s.readInt(text, QStringLiteral("CompressionMethod"), jqGood);
    m_storedPath = s.readString(text, QStringLiteral("StoredPath"), QString());
    return true;
}

QString clsOptionsImagePath::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("FileType"), m_fileType)
                                          + s.writeValue(QStringLiteral("CompressionMethod"), m_compressionMethod)
                                          + s.writeString(QStringLiteral("StoredPath"), m_storedPath));
}

bool clsOptionsImagePath::isSameAs(const clsOptionsImagePath* other) const
{
    return other && other->m_fileType == m_fileType && other->m_compressionMethod == m_compressionMethod
        && other->m_storedPath == m_storedPath;
}
