#include "tracking/clsQuendelServerUserPrefs.h"

#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsQuendelServerUserPrefs);

QString clsQuendelServerUserPrefs::writeObject() const
{
    if (!m_text.isEmpty())
        return m_text;
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), QString());
}

bool clsQuendelServerUserPrefs::readObject(const QString& text)
{
    m_text = text;
    return true;
}

bool clsQuendelServerUserPrefs::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsQuendelServerUserPrefs*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}
