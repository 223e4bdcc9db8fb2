#include "tracking/clsDepreciationRptSettings.h"

#include "platform/TaggedTextSerializer.h"

QString clsDepreciationRptSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBoolean(QStringLiteral("chkDepreciationReportFields"), m_reportFields)
         + s.writeBoolean(QStringLiteral("chkDepreciationReportOptionalCalcFields"), m_optionalCalcFields)
         + s.writeBoolean(QStringLiteral("chkDepreciationReportOptionalFields"), m_optionalFields);
}

void clsDepreciationRptSettings::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_reportFields = s.readBoolean(text, QStringLiteral("chkDepreciationReportFields"), m_reportFields);
    m_optionalCalcFields = s.readBoolean(text, QStringLiteral("chkDepreciationReportOptionalCalcFields"), m_optionalCalcFields);
    m_optionalFields = s.readBoolean(text, QStringLiteral("chkDepreciationReportOptionalFields"), m_optionalFields);
}
