#include "tracking/clsAdminLogDefinition.h"

#include "app/modApp.h"
#include "company/clsAdminDBIRes.h"
#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsAdminLogDefinition);

QString clsAdminLogDefinition::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("ID"), m_id) + s.writeString(QStringLiteral("Name"), m_name)
                                          + s.writeBoolean(QStringLiteral("IsBuiltIn"), m_isBuiltIn)
                                          + s.writeValue(QStringLiteral("CardSourceID"), m_cardSourceId)
                                          + s.writeBlock(QStringLiteral("Criteria"), m_criteria));
}

bool clsAdminLogDefinition::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_id = s.readInt(text, QStringLiteral("ID"), m_id);
    m_name = s.readString(text, QStringLiteral("Name"), m_name);
    m_isBuiltIn = s.readBoolean(text, QStringLiteral("IsBuiltIn"), m_isBuiltIn);
    m_cardSourceId = s.readInt(text, QStringLiteral("CardSourceID"), m_cardSourceId);
    m_criteria = s.readBlock(text, QStringLiteral("Criteria"));
    return true;
}

bool clsAdminLogDefinition::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminLogDefinition*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}

WDOColumnValuePairs clsAdminLogDefinition::getColumnValuePairs()
{
    return {{QStringLiteral("CardSourceID"), m_cardSourceId}, {QStringLiteral("ReportDefinition"), writeObject()}};
}

bool clsAdminLogDefinition::loadFromRS(clsWDORecordset* recordset, bool)
{
    if (!modTableRow::isOnRow(recordset))
        return false;
    readObject(modTableRow::readText(*recordset, QStringLiteral("ReportDefinition")));
    m_id = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    m_cardSourceId = modTableRow::readInt(*recordset, QStringLiteral("CardSourceID"));
    return true;
}

bool clsAdminLogDefinition::AddToServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->addReportDefinition(this);
}

bool clsAdminLogDefinition::UpdateOnServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->modifyReportDefinition(this);
}

bool clsAdminLogDefinition::DeleteFromServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->deleteReportDefinition(m_id);
}

bool clsAdminLogDefinition::GetLatestCopyFromServer()
{
    auto dbi = modApp::getDBIRes();
    const auto stored = dbi ? dbi->getReportDefinition(m_id) : nullptr;
    if (!stored)
        return false;
    assignObject(*stored);
    return true;
}

bool clsAdminLogDefinition::ExistsOnServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->doesReportDefinitionExist(m_id);
}

namespace modAdminLogDefinition {

std::shared_ptr<clsAdminLogDefinition> createEvacuationReportDefinition()
{
    auto definition = std::make_shared<clsAdminLogDefinition>();
    definition->setName(QStringLiteral("Evacuation Report"));
    definition->setIsBuiltIn(true);
    definition->setCardSourceID(-2);
    return definition;
}

} // namespace modAdminLogDefinition
