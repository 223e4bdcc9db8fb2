#include "workstation/clsWorkstation.h"

#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWorkstation);

QString clsWorkstation::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("LocationID"), m_locationId));
}

bool clsWorkstation::readObject(const QString& text)
{
    m_locationId = TaggedTextSerializer::instance().readInt(text, QStringLiteral("LocationID"), m_locationId);
    return true;
}

bool clsWorkstation::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWorkstation*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}
