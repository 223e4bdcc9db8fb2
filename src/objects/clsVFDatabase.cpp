/*
 * Supplies the text of one database field for the record being drawn. The value is fetched from
 * the context's records by field name, turned into plain text, and then formatted by the field's
 * own options or, failing those, by the column attributes of the session. Missing data gives an
 * empty text, so drawing can go on. The name, the custom formatting flag and the options are
 * copied, saved and read together.
 */
#include "objects/clsVFDatabase.h"

#include "base/modClasses.h"
#include "base/modDrawStatus.h"
#include "data/core/clsWDORecordset.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDataSet.h"
#include "render/clsDrawContext.h"
#include "render/modDrawDocument.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDORecordView.h"

#include <QDateTime>

RALLYON_REGISTER_CLASS(clsVFDatabase);

// Null values and binary data give an empty text. A date with a time of 14:30 ends in 14:30:00,
// while midnight drops the time, so a value stored at exactly midnight reads as a plain date.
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
    // Having no records or no field name is an ordinary state and gives an empty text without a
    // note; only a name the records do not know is reported as a failure.
    if (!records || m_fieldName.isEmpty())
        return {};
    if (!records->doesFieldExist(m_fieldName)) {
        modDrawStatus::noteFailure(QStringLiteral("DBField.getFieldValue"), 0,
                                   QStringLiteral("The record has no field \"%1\".").arg(m_fieldName));
        return {};
    }
    const QString value = valueText(records->getFieldValue(m_fieldName));
    // Custom formatting takes precedence, and the session's column attributes are then not
    // consulted.
    if (m_isCustomFormatting)
        return m_formatting->getFormattedData(value);
    // Each link in this chain may be absent. If one is, the value is returned unformatted.
    const auto session = modDrawDocument::getWDOSession(context);
    const auto view = session ? session->getRecordView() : nullptr;
    const auto attributes = view ? view->getColumnAttributes(m_fieldName) : nullptr;
    return attributes ? attributes->getFormattedData(value) : value;
}

// This asks the session's column list, not the current records, so it needs no data set. Without a
// session or a column list the answer is false.
bool clsVFDatabase::isLinkedWithDB(const clsWDOSession* session) const
{
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    return columns && columns->doesColumnExist(m_fieldName);
}

// An empty name never matches, not even a field whose own name is empty.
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
    m_isCustomFormatting = o->m_isCustomFormatting;
    // The options are copied into this field's own formatting object; the pointer itself is not
    // shared.
    m_formatting->assignObject(o->m_formatting.get());
    return true;
}

QString clsVFDatabase::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString nl = QStringLiteral("\r\n");
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("FieldName"), m_fieldName) + nl
                                          + s.writeBoolean(QStringLiteral("IsCustomFormatting"), m_isCustomFormatting) + nl
                                          + s.writeBlock(QStringLiteral("CustomFormattingOptions"),
                                                         m_formatting->writeObject() + nl)
                                          + nl);
}

bool clsVFDatabase::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // The options arrive still wrapped in their tag, which is why readBlock unwraps them further
    // down before the formatting reads them.
    const QString options = s.takeBlock(own, QStringLiteral("CustomFormattingOptions"));
    m_fieldName = s.readString(own, QStringLiteral("FieldName"));
    // An empty or unreadable flag leaves the field as it was.
    const QString flag = s.readString(own, QStringLiteral("IsCustomFormatting")).trimmed();
    bool number = false;
    const int n = flag.toInt(&number);
    // The flag may be a word or a number: "true" and "-1" switch formatting on, "false" and "0"
    // switch it off. Nonzero numbers are caught here, so the number test in the second branch is
    // reached only by zero.
    if (flag.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || (number && n != 0))
        m_isCustomFormatting = true;
    else if (flag.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0 || number)
        m_isCustomFormatting = false;
    // A missing options block keeps the present formatting.
    if (!options.isEmpty())
        m_formatting->readObject(s.readBlock(options, QStringLiteral("CustomFormattingOptions")));
    return true;
}
