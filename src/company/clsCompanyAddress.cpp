#include "company/clsCompanyAddress.h"

#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsCompanyAddress);

void clsCompanyAddress::setAddress(int dbType, const QString& location, const QString& databaseName)
{
    m_dbType = dbType;
    m_location = location;
    m_databaseName = databaseName;
}

QString clsCompanyAddress::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("DBType"), m_dbType)
                                          + s.writeString(QStringLiteral("Location"), m_location)
                                          + s.writeString(QStringLiteral("DatabaseName"), m_databaseName)
                                          + s.writeString(QStringLiteral("Login"), m_login)
                                          + s.writeString(QStringLiteral("Password"), m_password));
}

bool clsCompanyAddress::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_dbType = s.readInt(text, QStringLiteral("DBType"), m_dbType);
    m_location = s.readString(text, QStringLiteral("Location"));
    m_databaseName = s.readString(text, QStringLiteral("DatabaseName"));
    m_login = s.readString(text, QStringLiteral("Login"));
    m_password = s.readString(text, QStringLiteral("Password"));
    return true;
}

bool clsCompanyAddress::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsCompanyAddress*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}
