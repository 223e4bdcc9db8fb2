/*
 * Holds one track's settings beside a composite field made in the constructor. Assigning and
 * reading fill that same field instead of replacing it, so a pointer taken from getCompositeField
 * keeps showing the track's current data. getRefinedData resolves the field's text first and then
 * passes it to modMagStripe with the encoding standard.
 */
#include "document/clsTrackData.h"

#include "document/modBufferIO.h"
#include "document/modMagStripe.h"
#include "objects/clsCompositeField.h"
#include "platform/TaggedTextSerializer.h"

clsTrackData::clsTrackData()
    : m_data(std::make_shared<clsCompositeField>())
{
}

bool clsTrackData::assignObject(const infPersistentObject& other)
{
    // The cast is made on a pointer, so an object of another class gives null and false, with
    // nothing changed yet.
    const auto* o = dynamic_cast<const clsTrackData*>(&other);
    if (!o)
        return false;
    m_enabled = o->m_enabled;
    m_bitsPerInch = o->m_bitsPerInch;
    m_standard = o->m_standard;
    setCompositeField(o->m_data.get());
    return true;
}

void clsTrackData::setCompositeField(const clsCompositeField* field)
{
    const clsCompositeField empty;
    m_data->assignObject(field ? *field : empty);
}

QString clsTrackData::getRefinedData(clsDrawContext& context, int track) const
{
    const QString value = m_data->getFieldValue(context);
    if (value.isEmpty())
        return {};
    return modMagStripe::refineTrackData(value, m_standard, track);
}

QString clsTrackData::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("TrackEnabled"), m_enabled)
                                          + s.writeValue(QStringLiteral("BitsPerInch"), m_bitsPerInch)
                                          + s.writeValue(QStringLiteral("EncodingStandard"), m_standard)
                                          + m_data->writeObject());
}

bool clsTrackData::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // The field's own block holds keys of its own: the track's items are read outside it.
    QString items = text;
    // An empty field block and an absent one both leave no field text, so presence is asked
    // separately; absence means the older layout.
    const bool current = s.hasTag(text, m_data->getSaveTag());
    const QString field = s.takeBlock(items, m_data->getSaveTag());
    m_enabled = s.readBoolean(items, QStringLiteral("TrackEnabled"), false);
    // The present density and standard serve as fallbacks, whereas a missing TrackEnabled turns
    // the track off.
    m_bitsPerInch = s.readInt(items, QStringLiteral("BitsPerInch"), m_bitsPerInch);
    m_standard = s.readInt(items, QStringLiteral("EncodingStandard"), m_standard);
    if (current)
        m_data->readObject(field);
    else
        modBufferIO::readVariableData(text, *m_data);
    return true;
}
