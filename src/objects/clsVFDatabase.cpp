#include "objects/clsVFDatabase.h"

#include "base/modClasses.h"
#include "base/modDrawStatus.h"
#include "data/core/clsWDORecordset.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDataSet.h"
#include "render/clsDrawContext.h"

#include <QDateTime>

RALLYON_REGISTER_CLASS(clsVFDatabase);

QString clsVFDatabase::valueText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QByteArray: return {};
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(Qt::ISODate) : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    default: return value.toString();
    }
}

QString clsVFDatabase::getFieldValue(clsDrawContext& context)
{
    const auto dataSet = context.getDataSet();
    const auto records = dataSet ? dataSet->getRecords() : nullptr;
    if (!records || m_fieldName.isEmpty())
        return {};
    if (!records->doesFieldExist(m_fieldName)) {
        modDrawStatus::noteFailure(QStringLiteral("DBField.getFieldValue"), 0,
                                   QStringLiteral("The record has no field \"%1\".").arg(m_fieldName));
        return {};
    }
    return valueText(records->getFieldValue(m_fieldName));
}

bool clsVFDatabase::isLinkedWithDB(const clsWDOSession* session) const
{
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    return columns && columns->doesColumnExist(m_fieldName);
}

bool clsVFDatabase::containsDBField(const QString& fieldName) const
{
    return !fieldName.isEmpty() && m_fieldName.compare(fieldName, Qt::CaseInsensitive) == 0;
}

bool clsVFDatabase::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsVFDatabase*>(&other);
    if (!o)
        return false;
    m_fieldName = o->m_fieldName;
    return true;
}

QString clsVFDatabase::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("FieldName"), m_fieldName));
}

bool clsVFDatabase::readObject(const QString& text)
{
    m_fieldName = TaggedTextSerializer::instance().readString(text, QStringLiteral("FieldName"), m_fieldName);
    return true;
}
