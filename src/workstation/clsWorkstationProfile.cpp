#include "workstation/clsWorkstationProfile.h"

#include "app/modApp.h"
#include "company/clsAdminDBIPrd.h"
#include "document/modClasses.h"
#include "document/modCompressedString.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWorkstationProfile);

QString clsWorkstationProfile::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("ProfileName"), m_name) + m_visibility.writeObject()
                                          + s.writeBlock(QStringLiteral("ProfileSettings"), m_settings));
}

bool clsWorkstationProfile::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_name = s.readString(text, QStringLiteral("ProfileName"), m_name);
    const QString visibility = s.readBlock(text, m_visibility.getSaveTag());
    if (!visibility.isEmpty())
        m_visibility.readObject(visibility);
    m_settings = s.readBlock(text, QStringLiteral("ProfileSettings"));
    return true;
}

bool clsWorkstationProfile::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWorkstationProfile*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}

WDOColumnValuePairs clsWorkstationProfile::getColumnValuePairs()
{
    return {{QStringLiteral("Profile"), QString()},
            {QStringLiteral("BinaryProfile"), modCompressedString::writeObjectToCompressedBuffer(*this)}};
}

bool clsWorkstationProfile::loadFromRS(clsWDORecordset* recordset, bool)
{
    if (!modTableRow::isOnRow(recordset))
        return false;
    const QByteArray binary = modTableRow::readBytes(*recordset, QStringLiteral("BinaryProfile"));
    if (binary.isEmpty())
        readObject(modTableRow::readText(*recordset, QStringLiteral("Profile")));
    else
        readObject(modCompressedString::decompressBuffer(binary));
    m_id = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    return true;
}

bool clsWorkstationProfile::AddToServer()
{
    auto dbi = modApp::getDBIPrd();
    return dbi && dbi->addWorkstationProfile(this);
}

bool clsWorkstationProfile::UpdateOnServer()
{
    auto dbi = modApp::getDBIPrd();
    return dbi && dbi->modifyWorkstationProfile(this);
}

bool clsWorkstationProfile::DeleteFromServer()
{
    auto dbi = modApp::getDBIPrd();
    return dbi && dbi->deleteWorkstationProfile(m_id);
}

bool clsWorkstationProfile::GetLatestCopyFromServer()
{
    auto dbi = modApp::getDBIPrd();
    const auto stored = dbi ? dbi->getWorkstationProfileById(m_id) : nullptr;
    if (!stored)
        return false;
    assignObject(*stored);
    return true;
}

bool clsWorkstationProfile::ExistsOnServer()
{
    auto dbi = modApp::getDBIPrd();
    return dbi && dbi->doesWorkstationProfileExist(m_id).value_or(false);
}
