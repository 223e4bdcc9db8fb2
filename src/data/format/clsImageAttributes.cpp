#include "data/format/clsImageAttributes.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsImageAttributes);

clsImageAttributes::clsImageAttributes() : m_cropBounds(std::make_shared<clsBoundingBox>())
{
    m_cropBounds->setBounds(0, 0, 1000, 1000);
}

bool clsImageAttributes::assignObject(const clsImageAttributes* other)
{
    if (!other)
        return false;
    m_measuringUnit = other->m_measuringUnit;
    m_maintainAspectRatio = other->m_maintainAspectRatio;
    m_cropEnabled = other->m_cropEnabled;
    setCropBounds(other->m_cropBounds.get());
    m_flip = other->m_flip;
    m_angle = other->m_angle;
    m_brightness = other->m_brightness;
    m_contrast = other->m_contrast;
    m_exposure = other->m_exposure;
    setExtensionFilterIndex(other->m_extensionFilterIndex);
    return true;
}

bool clsImageAttributes::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsImageAttributes*>(&other));
}

bool clsImageAttributes::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_measuringUnit = s.readInt(text, QStringLiteral("MeasuringUnit"), m_measuringUnit);
    m_maintainAspectRatio = s.readBoolean(text, QStringLiteral("MaintainAspectRatio"), true);
    m_cropEnabled = s.readBoolean(text, QStringLiteral("CropEnabled"), false);
    const QString box = s.readBlock(text, m_cropBounds->getSaveTag());
    if (!box.isEmpty())
        m_cropBounds->readObject(box);
    m_flip = s.readInt(text, QStringLiteral("Flip"), m_flip);
    m_angle = s.readInt(text, QStringLiteral("Angle"), m_angle);
    m_brightness = s.readInt(text, QStringLiteral("Brightness"), m_brightness);
    m_contrast = s.readInt(text, QStringLiteral("Contrast"), m_contrast);
    bool ok = false;
    const double exposure = s.readValue(text, QStringLiteral("Exposure")).toString().toDouble(&ok);
    if (ok)
        m_exposure = exposure;
    setExtensionFilterIndex(s.readInt(text, QStringLiteral("ExtensionFilterIndex"), m_extensionFilterIndex));
    return true;
}

QString clsImageAttributes::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(),
                        s.writeValue(QStringLiteral("MeasuringUnit"), m_measuringUnit)
                            + s.writeBoolean(QStringLiteral("MaintainAspectRatio"), m_maintainAspectRatio)
                            + s.writeBoolean(QStringLiteral("CropEnabled"), m_cropEnabled)
                            + m_cropBounds->writeObject() + s.writeValue(QStringLiteral("Flip"), m_flip)
                            + s.writeValue(QStringLiteral("Angle"), m_angle)
                            + s.writeValue(QStringLiteral("Brightness"), m_brightness)
                            + s.writeValue(QStringLiteral("Contrast"), m_contrast)
                            + s.writeValue(QStringLiteral("Exposure"), m_exposure)
                            + s.writeValue(QStringLiteral("ExtensionFilterIndex"), m_extensionFilterIndex));
}

bool clsImageAttributes::isSameAs(const clsImageAttributes* other) const
{
    return other && other->m_measuringUnit == m_measuringUnit
        && other->m_maintainAspectRatio == m_maintainAspectRatio && other->m_cropEnabled == m_cropEnabled
        && m_cropBounds->isSameAs(other->m_cropBounds.get()) && other->m_flip == m_flip
        && other->m_angle == m_angle && other->m_brightness == m_brightness && other->m_contrast == m_contrast
        && other->m_exposure == m_exposure && other->m_extensionFilterIndex == m_extensionFilterIndex;
}
