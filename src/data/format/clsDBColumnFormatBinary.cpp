/*
 * Holds the settings of an image column and moves them between objects and tagged text. readObject
 * looks up each value by its tag, and writeObject puts the same values back into one block. The
 * image attributes live in an object of their own that the constructor makes; the methods here
 * copy into it and do not swap the pointer.
 */
#include "data/format/clsDBColumnFormatBinary.h"

#include "data/format/modFormatIO.h"
#include "base/modClasses.h"

RALLYON_REGISTER_CLASS(clsDBColumnFormatBinary);

// The attributes object exists from construction on, which is why the methods below use it without
// a null test.
clsDBColumnFormatBinary::clsDBColumnFormatBinary() : m_imageAttributes(std::make_shared<clsImageAttributes>()) {}

bool clsDBColumnFormatBinary::assignObject(const clsDBColumnFormatBinary* other)
{
    // A null source changes nothing and gives false. The overload below depends on this when its
    // cast fails.
    if (!other)
        return false;
    m_deviceName = other->m_deviceName;
    m_showDeviceSelection = other->m_showDeviceSelection;
    m_actionAfterCapture = other->m_actionAfterCapture;
    // Assigns into the own object instead of sharing the pointer, so a later change to one
    // format's attributes does not show up in the other.
    m_imageAttributes->assignObject(other->m_imageAttributes.get());
    m_autoReduceMethod = other->m_autoReduceMethod;
    m_maxImageSize = other->m_maxImageSize;
    m_maxImageWidth = other->m_maxImageWidth;
    m_maxImageHeight = other->m_maxImageHeight;
    m_imageFormat = other->m_imageFormat;
    m_compressionMethod = other->m_compressionMethod;
    return true;
}

bool clsDBColumnFormatBinary::assignObject(const infPersistentObject& other)
{
    // The cast gives null for an object of another class, which then ends as false with the
    // settings untouched.
    return assignObject(dynamic_cast<const clsDBColumnFormatBinary*>(&other));
}

void clsDBColumnFormatBinary::setImageAttributes(const clsImageAttributes* attributes)
{
    // A freshly built object supplies the defaults, so null resets the attributes rather than
    // keeping the old ones.
    const clsImageAttributes defaults;
    m_imageAttributes->assignObject(attributes ? attributes : &defaults);
}

bool clsDBColumnFormatBinary::readObject(const QString& text)
{
    const auto& s = modFormatIO::serializer();
    m_deviceName = s.readString(text, QStringLiteral("DeviceName"), QString());
    m_showDeviceSelection = s.readBoolean(text, QStringLiteral("ShowDeviceSelection"), true);
    // Falls back to the present value, while the sizes below fall back to 1000, 300 and 300.
    // Reading into a used object can therefore keep its action but not its sizes.
    m_actionAfterCapture = s.readInt(text, QStringLiteral("ActionAfterCapture"), m_actionAfterCapture);
    // Older texts only switched reduction of the file size on or off.
    if (s.hasTag(text, QStringLiteral("AutoReduceImageSize")))
        m_autoReduceMethod = s.readBoolean(text, QStringLiteral("AutoReduceImageSize"), false) ? armFileSize : armNone;
    else
        m_autoReduceMethod = s.readInt(text, QStringLiteral("AutoReduceMethod"), m_autoReduceMethod);
    m_maxImageSize = s.readInt(text, QStringLiteral("MaxImageSize"), 1000);
    m_maxImageWidth = s.readInt(text, QStringLiteral("MaxImageWidth"), 300);
    m_maxImageHeight = s.readInt(text, QStringLiteral("MaxImageHeight"), 300);
    const QString attributes = s.readTaggedBlock(text, m_imageAttributes->getSaveTag());
    // An empty result leaves the attributes as they were; they are not reset to defaults.
    if (!attributes.isEmpty())
        m_imageAttributes->readObject(attributes);
    m_imageFormat = s.readInt(text, QStringLiteral("ImageFormat"), ifSessionDefault);
    m_compressionMethod = s.readInt(text, QStringLiteral("CompressionMethod"), jqGood);
    return true;
}

QString clsDBColumnFormatBinary::writeObject() const
{
    const auto& s = modFormatIO::serializer();
    // The tag names must match those in readObject. AutoReduceImageSize is read but not written:
    // an old text with it set to true comes back with AutoReduceMethod 1.
    const QString content = s.writeString(QStringLiteral("DeviceName"), m_deviceName)
        + s.writeBoolean(QStringLiteral("ShowDeviceSelection"), m_showDeviceSelection)
        + s.writeValue(QStringLiteral("ActionAfterCapture"), m_actionAfterCapture)
        + s.writeValue(QStringLiteral("AutoReduceMethod"), m_autoReduceMethod)
        + s.writeValue(QStringLiteral("MaxImageSize"), m_maxImageSize)
        + s.writeValue(QStringLiteral("MaxImageWidth"), m_maxImageWidth)
        + s.writeValue(QStringLiteral("MaxImageHeight"), m_maxImageHeight)
        + s.writeValue(QStringLiteral("ImageFormat"), m_imageFormat)
        + s.writeValue(QStringLiteral("CompressionMethod"), m_compressionMethod) + m_imageAttributes->writeObject();
    return s.writeBlock(getSaveTag(), content);
}

bool clsDBColumnFormatBinary::isSameAs(const clsDBColumnFormatBinary* other) const
{
    // A null other is never the same. The attributes are compared by content, since two formats
    // normally hold different objects and their pointers would differ.
    return other && other->m_deviceName == m_deviceName && other->m_showDeviceSelection == m_showDeviceSelection
        && other->m_actionAfterCapture == m_actionAfterCapture
        && m_imageAttributes->isSameAs(other->m_imageAttributes.get())
        && other->m_autoReduceMethod == m_autoReduceMethod && other->m_maxImageSize == m_maxImageSize
        && other->m_maxImageWidth == m_maxImageWidth && other->m_maxImageHeight == m_maxImageHeight
        && other->m_imageFormat == m_imageFormat && other->m_compressionMethod == m_compressionMethod;
}
