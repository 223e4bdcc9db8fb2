#include "tracking/clsAdminResLocation.h"

#include "app/modApp.h"
#include "company/clsAdminDBIRes.h"
#include "document/modClasses.h"
#include "document/modCompressedString.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsAdminResLocation);

QString clsAdminResLocation::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("ID"), m_locationId)
                                          + s.writeString(QStringLiteral("Name"), m_name)
                                          + s.writeString(QStringLiteral("Description"), m_description)
                                          + s.writeBlock(QStringLiteral("LocationSettings"), m_settings));
}

bool clsAdminResLocation::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_locationId = s.readInt(text, QStringLiteral("ID"), m_locationId);
    m_name = s.readString(text, QStringLiteral("Name"), m_name);
    m_description = s.readString(text, QStringLiteral("Description"), m_description);
    m_settings = s.readBlock(text, QStringLiteral("LocationSettings"));
    return true;
}

bool clsAdminResLocation::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminResLocation*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}

WDOColumnValuePairs clsAdminResLocation::getColumnValuePairs()
{
    return {{QStringLiteral("Name"), m_name},
            {QStringLiteral("Description"), m_description},
            {QStringLiteral("Contents"), modCompressedString::writeObjectToCompressedBuffer(*this)}};
}

bool clsAdminResLocation::loadFromRS(clsWDORecordset* recordset, bool)
{
    if (!modTableRow::isOnRow(recordset))
        return false;
    const QByteArray contents = modTableRow::readBytes(*recordset, QStringLiteral("Contents"));
    if (contents.isEmpty()) {
        m_name = modTableRow::readText(*recordset, QStringLiteral("Name"));
        m_description = modTableRow::readText(*recordset, QStringLiteral("Description"));
    } else {
        readObject(modCompressedString::decompressBuffer(contents));
    }
    m_locationId = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    return true;
}

bool clsAdminResLocation::AddToServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->addLocation(this);
}

bool clsAdminResLocation::UpdateOnServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->modifyLocation(this);
}

bool clsAdminResLocation::DeleteFromServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->deleteLocation(m_locationId);
}

bool clsAdminResLocation::GetLatestCopyFromServer()
{
    auto dbi = modApp::getDBIRes();
    const auto stored = dbi ? dbi->getLocationFromID(m_locationId) : nullptr;
    if (!stored)
        return false;
    assignObject(*stored);
    return true;
}

bool clsAdminResLocation::ExistsOnServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->doesLocationExist(m_locationId);
}
