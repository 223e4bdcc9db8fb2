/*
 * Settles shared questions of the data-object layer: limits for cache size and timeouts, which
 * column types fit a category, how a column is compared with a value, and how a picture is stored.
 * The remaining functions check a session or recordset before printing or searching and tell the
 * user when it has no records. Nothing here keeps state; results come back as return values or
 * through reference parameters.
 */
#include "data/query/modWDO.h"

#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/modWDOQueryUtil.h"
#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/core/clsWDORecordsetOptions.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "text/modMSGDB.h"
#include "util/clsItemDescList.h"

#include <QDateTime>

namespace modWDO {

using namespace modWDOQueryUtil;

// Values outside the range move to its nearest end: 0 becomes 1 and 250 becomes 100.
int getValidCacheSize(int value) { return qBound(1, value, 100); }
int getValidTimeout(int value) { return qBound(10, value, 600); }
// Zero or less selects the default of 15, which getValidTimeout never sees; a small positive value
// is raised instead, so 5 becomes 10.
int getValidConnectionTimeout(int value) { return value <= 0 ? 15 : getValidTimeout(value); }
int getValidCommandTimeout(int value) { return value <= 0 ? 30 : getValidTimeout(value); }

bool doesColumnTypeMatchKind(int t, int size, int category)
{
    // This test comes first so that ccatFilter and ccatPicture, which accept everything below,
    // still refuse an unsupported type.
    if (!isSupportedType(t))
        return false;
    switch (category) {
    case ccatAscii: return isTextType(t) || isNumericType(t);
    case ccatBinary: return isBinaryType(t);
    case ccatCharacter: return isTextType(t);
    case ccatFilter: return true;
    case ccatFind: return !isBinaryType(t) && !isBooleanType(t);
    case ccatMatch: return isMatchType(t, size);
    case ccatSort: return isTextType(t) || isNumericType(t) || isDateType(t);
    case ccatText: return !isBinaryType(t);
    case ccatPicture: return true;
    default: return false;
    }
}

// Builds a criterion with the column name on the left and the value as text on the right; the
// column type picks the compare method. Callers must expect null: for a missing column, an empty
// value, or a type such as binary that none of the branches handles.
std::shared_ptr<clsWDOFilterCriteria> newFilterCriteriaForColumnValue(const clsWDOXColumn* column,
                                                                      const QVariant& value, bool exactMatch,
                                                                      bool identical)
{
    if (!column || isEmptyValue(value))
        return nullptr;
    const int t = column->getColumnType();
    int method = cmNone;
    if (isNumericType(t))
        method = cmEqual;
    else if (isBooleanType(t))
        method = cmBoolEqual;
    else if (isTextType(t))
        method = identical ? cmIdentical : exactMatch ? cmMatches : cmStartsWith;
    else if (isDateType(t))
        method = cmOn;
    else
        return nullptr;
    auto criteria = std::make_shared<clsWDOFilterCriteria>();
    criteria->getLHSValue()->setValueType(vtColumn);
    criteria->getLHSValue()->setValue(column->getColumnName());
    criteria->getRHSValue()->setValueType(vtText);
    // Dates and booleans get a fixed spelling that does not depend on the locale. A boolean
    // variant would otherwise give "true" in lower case, and a date-time would carry milliseconds.
    QString text = value.toString();
    if (value.typeId() == QMetaType::QDateTime)
        text = value.toDateTime().toString(Qt::ISODate);
    else if (value.typeId() == QMetaType::QDate)
        text = value.toDate().toString(Qt::ISODate);
    else if (value.typeId() == QMetaType::Bool)
        text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    criteria->getRHSValue()->setValue(text);
    criteria->setCompareMethod(method);
    return criteria;
}

void getImageStorageSettingsForFormat(const clsWDORecordsetOptions* recordsetOptions,
                                      const clsDBColumnFormatBinary* binaryColumnFormat, int& imageFormat,
                                      int& compressionMethod)
{
    // Both results are set before any return, so the caller gets JPEG and 0 even without recordset
    // options; a column format is not consulted in that case.
    imageFormat = ifJPEG;
    compressionMethod = 0;
    if (!recordsetOptions)
        return;
    imageFormat = recordsetOptions->getImageFormat();
    compressionMethod = recordsetOptions->getCompressionMethod();
    if (!binaryColumnFormat || binaryColumnFormat->getImageFormat() == ifSessionDefault)
        return;
    // Format and compression are taken from the column together, so a column's image format is not
    // paired with the recordset's compression method.
    imageFormat = binaryColumnFormat->getImageFormat();
    compressionMethod = binaryColumnFormat->getVerifiedCompressionMethod();
}

void getImageStorageSettings(const QString& columnName, const clsWDORecordsetOptions* recordsetOptions,
                             const clsItemDescList* binaryColumnFormats, int& imageFormat, int& compressionMethod)
{
    // Stays null when the column has no entry or its entry holds another kind of item; the
    // recordset options then decide. The shared pointer also keeps the format alive during the
    // call below.
    std::shared_ptr<clsDBColumnFormatBinary> format;
    if (recordsetOptions && !columnName.isEmpty() && binaryColumnFormats) {
        const auto desc = binaryColumnFormats->getItemDescByName(columnName);
        if (desc)
            format = std::dynamic_pointer_cast<clsDBColumnFormatBinary>(desc->getItem());
    }
    getImageStorageSettingsForFormat(recordsetOptions, format.get(), imageFormat, compressionMethod);
}

bool areRecordsPresent(clsWDOSession* session)
{
    if (!session)
        return false;
    // A session without a recordset is treated like an empty one and leads to the same message.
    if (session->getRecordset() && session->getRecordset()->containsRecords())
        return true;
    showMsgNoRecordsForPrinting(session->getCommand().get());
    return false;
}

void showMsgNoRecordsForPrinting(const clsWDOCommand* command)
{
    const QString tableName = command ? command->getLinkedTableNameWithCategory() : QString();
    if (command && command->isFilterOn())
        modMSGDB::showMsgNoRecordsInFilteredTable(tableName);
    else
        modMSGDB::showMsgNoRecordsInTable(tableName);
}

bool isRecordsetSearchable(clsWDORecordset* recordset)
{
    // A missing or closed recordset is refused silently; the message is kept for an open one
    // without records.
    if (!recordset || !recordset->isRecordsetOpen())
        return false;
    if (recordset->containsRecords())
        return true;
    modMSGDB::showMsgNoRecordsForSearch();
    return false;
}

} // namespace modWDO
