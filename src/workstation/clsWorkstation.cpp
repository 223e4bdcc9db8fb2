#include "workstation/clsWorkstation.h"

#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWorkstation);

QString clsWorkstation::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("LocationID"), m_locationId)
                                          + s.writeString(QStringLiteral("WorkingDirectory"), m_workingDirectory));
}

bool clsWorkstation::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_locationId = s.readInt(text, QStringLiteral("LocationID"), m_locationId);
    m_workingDirectory = s.readString(text, QStringLiteral("WorkingDirectory"), m_workingDirectory);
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
