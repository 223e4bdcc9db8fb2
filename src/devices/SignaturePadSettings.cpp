/*
 * Keeps the signature pad options as a tagged text block and applies them to a pad through its
 * interface. Reading accepts partial text by filling gaps from a default object, so the defaults
 * live in the class declaration alone. The two start methods only read the settings and push them
 * to the pad, each scaling line thickness in its own way.
 */
#include "devices/SignaturePadSettings.h"

#include "base/modClasses.h"
#include "devices/infSignaturePad.h"
#include "platform/TaggedTextSerializer.h"

#include <algorithm>

RALLYON_REGISTER_CLASS(SignaturePadSettings);

QSize SignaturePadSettings::pixelSize(int imageSizeCode)
{
    switch (imageSizeCode) {
    case isSmall:
        return {213, 83};
    case isMedium:
        return {425, 165};
    case isLarge:
        return {850, 330};
    default:
        return {};
    }
}

bool SignaturePadSettings::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const SignaturePadSettings*>(&other);
    if (!o)
        return false;
    // Passing the pointer selects the overload that copies all fields; passing *o would pick this
    // same method again and recurse without end. An object of another type has already returned
    // false, leaving this one unchanged.
    assignObject(o);
    return true;
}

QString SignaturePadSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // These keys must match the ones in readObject, or a saved value comes back as its default.
    return s.writeBlock(getSaveTag(),
                        s.writeValue(QStringLiteral("PenColor"), qint64(m_penColor))
                            + s.writeValue(QStringLiteral("BackgroundColor"), qint64(m_backgroundColor))
                            + s.writeValue(QStringLiteral("LineThickness"), m_lineThickness)
                            + s.writeValue(QStringLiteral("ImageSize"), m_imageSize)
                            + s.writeValue(QStringLiteral("ImageQuality"), m_imageQuality)
                            + s.writeValue(QStringLiteral("ButtonStyle"), m_buttonStyle)
                            + s.writeBoolean(QStringLiteral("DisplayNDAOnPad"), m_displayNDAOnPad)
                            + s.writeBoolean(QStringLiteral("DisplayIdleText"), m_displayIdleText)
                            + s.writeString(QStringLiteral("IdleText"), m_idleText)
                            + s.writeValue(QStringLiteral("LineTolerance"), m_lineTolerance));
}

bool SignaturePadSettings::readObject(const QString& text)
{
    // Blank text leaves the current fields alone, whereas text that merely lacks keys resets those
    // fields to their defaults.
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    const SignaturePadSettings d;
    // Parsed as a signed 64-bit number so that negative or oversized values can be recognised:
    // 16777215 is accepted, while 16777216, -1 or text that is no number yields the fallback.
    const auto readColour = [&](const QString& key, quint32 fallback) {
        bool ok = false;
        const qlonglong v = s.readValue(text, key).toLongLong(&ok);
        return ok && v >= 0 && v <= 0xFFFFFF ? quint32(v) : fallback;
    };
    m_penColor = readColour(QStringLiteral("PenColor"), d.m_penColor);
    m_backgroundColor = readColour(QStringLiteral("BackgroundColor"), d.m_backgroundColor);
    m_lineThickness = s.readInt(text, QStringLiteral("LineThickness"), d.m_lineThickness);
    m_imageSize = s.readInt(text, QStringLiteral("ImageSize"), d.m_imageSize);
    m_imageQuality = s.readInt(text, QStringLiteral("ImageQuality"), d.m_imageQuality);
    m_buttonStyle = s.readInt(text, QStringLiteral("ButtonStyle"), d.m_buttonStyle);
    m_displayNDAOnPad = s.readBoolean(text, QStringLiteral("DisplayNDAOnPad"), d.m_displayNDAOnPad);
    m_displayIdleText = s.readBoolean(text, QStringLiteral("DisplayIdleText"), d.m_displayIdleText);
    m_idleText = s.readString(text, QStringLiteral("IdleText"), d.m_idleText);
    m_lineTolerance = s.readInt(text, QStringLiteral("LineTolerance"), d.m_lineTolerance);
    return true;
}

void SignaturePadSettings::startDisplayPad(infSignaturePad& pad) const
{
    const bool plain = isPlainColours();
    pad.setCaptureEnabled(true);
    pad.clear();
    // Thickness below 1 counts as 1, since stored numbers are not range-checked on reading: 3
    // gives a width of 30, and 0 gives 10.
    pad.setPenWidth(std::max(1, getLineThickness()) * 10);
    pad.setCustomColours(!plain);
    pad.setForeColor(plain ? 0 : getPenColor());
    pad.setBackColor(plain ? 0xFFFFFF : getBackgroundColor());
    // Another size code keeps the pad's size.
    pad.setImageSize(pixelSize(getImageSize()));
    // Plain colours take format 0 whatever the quality; otherwise high quality takes 4, and low
    // and medium share 3.
    pad.setImageFormat(plain ? 0 : (getImageQuality() == iqHigh ? 4 : 3));
}

void SignaturePadSettings::startInkPad(infSignaturePad& pad) const
{
    pad.setPenWidth(std::max(1, getLineThickness()) * 2);
    pad.setForeColor(getPenColor());
    // Comes last because capture begins here, so pen width and colour must already be set.
    pad.startCapture(getButtonStyle());
}
