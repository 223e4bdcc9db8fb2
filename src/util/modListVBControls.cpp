#include "util/modListVBControls.h"

#include "text/modMessages.h"

#include "base/modCLShare.h"
#include "data/core/clsWDOAddress.h"
#include "data/format/clsDBColumnFormatting.h"
#include "data/query/clsWDOColumnValue.h"
#include "data/query/modWDOMisc.h"
#include "data/schema/clsWDOSchema.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "data/format/clsDropDownListProperties.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modProductCaption.h"
#include "util/clsItemDescList.h"
#include "util/modFilePathsCommon.h"

#include <limits>

namespace modListVBControls {
namespace {

// The formula codes that follow the first three of the date class.
const QList<int> kDateFormulas = {ufCurrentDate, ufCurrentDatePlusDays, ufCurrentDateMinusDays, ufCurrentDateTime,
                                  ufCurrentDateSetTime, ufCurrentDateTimePlusHours, ufCurrentDateTimeMinusHours,
                                  ufCurrentDateTimePlusMinutes, ufCurrentDateTimeMinusMinutes, ufSetDateTime};

BoxEntries formulaEntries(const QList<int>& codes, bool addBlank, const QString& blankText)
{
    BoxEntries out;
    if (addBlank)
        out.entries.append({blankText, QVariant()});
    for (int code : codes)
        out.entries.append({modProductCaption::captionAutoUpdateFormulaName(code), code});
    return out;
}

QString normalisedName(const QString& name)
{
    QString out;
    for (QChar c : name)
        if (c != u' ' && c != u'-' && c != u'_')
            out += c.toLower();
    return out;
}

int firstIndexIgnoringCase(const QList<BoxEntry>& entries, const QString& text)
{
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries.at(i).text.compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

QString getUniqueNameForNewListItem(const QStringList& items, const QString& base)
{
    qint64 highest = 0;
    for (const QString& item : items) {
        if (item.size() < base.size() || item.left(base.size()).compare(base, Qt::CaseInsensitive) != 0)
            continue;
        const QString suffix = item.mid(base.size());
        if (suffix.isEmpty() || (suffix.size() > 1 && suffix.at(0) == u'0'))
            continue;
        bool digits = true;
        for (QChar c : suffix)
            digits = digits && c >= u'0' && c <= u'9';
        if (!digits)
            continue;
        bool ok = false;
        const qint64 value = suffix.size() <= 18 ? suffix.toLongLong(&ok) : 0;
        if (!ok || value > std::numeric_limits<qint32>::max()) {
            modCLShare::reportError(QStringLiteral("getUniqueNameForNewListItem"), 6,
                                    QStringLiteral("The number of \"%1\" is out of range.").arg(item));
            return {};
        }
        highest = qMax(highest, value);
    }
    if (highest == std::numeric_limits<qint32>::max()) {
        modCLShare::reportError(QStringLiteral("getUniqueNameForNewListItem"), 6,
                                QStringLiteral("No number is left after %1.").arg(highest));
        return {};
    }
    return base + QString::number(highest + 1);
}

int getIndexToSelectAfterDelete(int current, const QList<bool>& selected, bool singleSelect)
{
    const int n = int(selected.size());
    if (current < 0 || n == 0 || current >= n)
        return -1;
    if (singleSelect)
        return current - 1;
    if (!selected.contains(false))
        return -1;
    if (!selected.at(current))
        return current;
    for (int d = 1; d <= qMax(current, n - 1 - current); ++d) {
        if (current - d >= 0 && !selected.at(current - d))
            return current - d;
        if (current + d <= n - 1 && !selected.at(current + d))
            return current + d;
    }
    return current;
}

QList<int> getAutoUpdateFormulaCodes(int adoType)
{
    using namespace AdoTypeUtilities;
    if (isTextType(adoType))
        return QList<int>{ufAppendText, ufReplaceText, ufRemoveText, ufIncrementNumber, ufDecrementNumber, ufUniqueNumber}
            + kDateFormulas + QList<int>{ufRemoveDateTime, ufCurrentLocation, ufCurrentOperator};
    if (isNumericType(adoType))
        return {ufIncrementNumber, ufDecrementNumber, ufUniqueNumber, ufReplaceNumber, ufRemoveNumber};
    if (isDateType(adoType))
        return kDateFormulas + QList<int>{ufRemoveDateTime};
    if (isBinaryType(adoType))
        return {ufRemoveImage};
    if (isBooleanType(adoType))
        return {ufSetTrue, ufSetFalse};
    return {};
}

QList<int> getDefaultValueFormulaCodes(int adoType, int dataEntryType)
{
    using namespace AdoTypeUtilities;
    if (dataEntryType == detDropDownList)
        return {isDateType(adoType) ? ufSetDateTime : ufSpecificValue};
    if (isTextType(adoType) && dataEntryType != detBoolean && dataEntryType != detNumeric)
        return QList<int>{ufSpecificValue} + kDateFormulas
            + QList<int>{ufUniqueNumber, ufCurrentLocation, ufCurrentOperator};
    if (isNumericType(adoType) || dataEntryType == detNumeric)
        return {ufSpecificValue, ufUniqueNumber};
    if (isDateType(adoType))
        return kDateFormulas;
    if (isBinaryType(adoType))
        return {};
    if (isBooleanType(adoType) || dataEntryType == detBoolean)
        return {ufSetTrue, ufSetFalse};
    return {};
}

BoxEntries getCollectionEntries(const std::optional<QStringList>& items, const std::optional<QVariantList>& itemData,
                                bool addBlank)
{
    BoxEntries out;
    if (!items)
        return out;
    if (addBlank)
        out.entries.append({QString(), QVariant()});
    const bool withData = itemData && itemData->size() == items->size();
    for (qsizetype i = 0; i < items->size(); ++i)
        out.entries.append({items->at(i), withData ? itemData->at(i) : QVariant()});
    out.selectIndex = 0;
    return out;
}

BoxEntries getColumnListEntries(const clsWDOXColumnList* columns, bool addBlank, bool skipAutoNumber, bool addPreview)
{
    BoxEntries out;
    if (addBlank)
        out.entries.append({QString(), QVariant()});
    // The preview is a pseudo column, marked by its -1.
    if (addPreview)
        out.entries.append({modProductCaption::captionDesignPreview(), -1});
    if (!columns)
        return out;
    for (int i = 1; i <= columns->getNumberOfColumns(); ++i) {
        const clsWDOXColumn::Ptr column = columns->getColumnAtIndex(i);
        if (!column || (skipAutoNumber && column->getIsAutoNumber()))
            continue;
        out.entries.append({column->getColumnName(), column->getColumnType()});
    }
    return out;
}

BoxEntries getItemDescListEntries(std::shared_ptr<clsItemDescList>& list, bool setItemData, bool addNone)
{
    if (!list)
        list = std::make_shared<clsItemDescList>();
    BoxEntries out;
    if (addNone)
        out.entries.append({modProductCaption::captionNoneInBrackets(), QVariant()});
    bool any = false;
    for (int i = 1; i <= list->getNumberOfItemDescs(); ++i) {
        const auto desc = list->getItemDescAtPosition(i);
        if (!desc)
            continue;
        any = true;
        out.entries.append({desc->getName(), setItemData ? QVariant(desc->getID()) : QVariant()});
    }
    out.selectIndex = any ? 0 : -1;
    return out;
}

MappingEntries getMappingColumnEntries(const QString& fieldCaption, bool selectPrimaryKey, bool booleanOnly,
                                       const clsWDOXColumnList* columns, const QString& mappedColumnName,
                                       bool addBlank, bool autoMap)
{
    MappingEntries out;
    if (!columns) {
        out.entries.leaveBox = true;
        return out;
    }
    QList<BoxEntry>& entries = out.entries.entries;
    if (addBlank)
        entries.append({QString(), QVariant()});
    int match = -1;
    int keyItem = 0;
    for (int i = 1; i <= columns->getNumberOfColumns(); ++i) {
        const clsWDOXColumn::Ptr column = columns->getColumnAtIndex(i);
        if (!column || (booleanOnly && !AdoTypeUtilities::isBooleanType(column->getColumnType())))
            continue;
        entries.append({column->getColumnName(), QVariant()});
        const int added = int(entries.size()) - 1;
        if (!mappedColumnName.isEmpty() && mappedColumnName.compare(column->getColumnName(), Qt::CaseInsensitive) == 0)
            match = added;
        if (column->isPrimaryKey())
            keyItem = added;
    }
    if (entries.isEmpty())
        return out;
    if (match >= 0) {
        out.entries.selectIndex = match;
    } else if (selectPrimaryKey) {
        out.informationBackground = true;
        out.entries.selectIndex = keyItem;
    } else if (autoMap) {
        out.informationBackground = true;
        const QString mapped = mapFieldByName(fieldCaption, columns->getColumnNames());
        out.entries.selectIndex = mapped.isEmpty() ? 0 : qMax(0, firstIndexIgnoringCase(entries, mapped));
    } else {
        out.entries.selectIndex = 0;
    }
    return out;
}

BoxEntries getDropDownListEntries(const clsDropDownListProperties* properties, clsWDOSession* session,
                                  bool useDatabaseValues, const QString& columnName)
{
    if (!properties) {
        BoxEntries out;
        out.leaveBox = true;
        return out;
    }
    std::optional<QStringList> items;
    if (properties->getAddNonListEntriesBackCompatOnly() || useDatabaseValues) {
        if (const std::optional<QVariantList> values = modWDOMisc::getDistinctColumnValues(session, columnName)) {
            items = QStringList();
            for (const QVariant& value : *values)
                items->append(value.toString());
        }
    } else {
        items = properties->getListEntries();
    }
    return getCollectionEntries(items, std::nullopt, properties->getAllowNonListEntries() || useDatabaseValues);
}

BoxEntries getTablesForCategoryEntries(bool companyDatabase)
{
    clsWDOSession session;
    clsWDOAddress address;
    if (companyDatabase) {
        address.setDBType(dskCompanyDatabase);
    } else {
        address.setDBType(dskSampleDatabase);
        address.setConnectionSettings(modFilePathsCommon::getSampleDatabaseFilePath());
    }
    session.setAddress(&address);
    session.synchronizeSession(false);
    clsWDOSchema* schema = session.getSchema();
    if (!schema) {
        BoxEntries out;
        out.leaveBox = true;
        return out;
    }
    return schema->getTablesForCategoryEntries(0, QString(), dskSampleDatabase);
}

BoxEntries getAutoUpdateFormulaEntries(int adoType, bool addBlank)
{
    return formulaEntries(getAutoUpdateFormulaCodes(adoType), addBlank, QString());
}

BoxEntries getParameterTypeEntries(bool addBlank)
{
    BoxEntries out;
    if (addBlank)
        out.entries.append({QString(), QVariant()});
    for (int code : {1, 3})
        out.entries.append({modProductCaption::captionParameterTypeName(code), code});
    return out;
}

BoxEntries getDefaultValueFormulaEntries(int adoType, int dataEntryType, bool addBlank)
{
    return formulaEntries(getDefaultValueFormulaCodes(adoType, dataEntryType), addBlank,
                          modProductCaption::captionAutoUpdateFormulaName(ufNone));
}

BoxEntries getTwoChoicesEntries()
{
    BoxEntries out;
    for (int style : {0, 1})
        out.entries.append({modProductCaption::captionBooleanStyleName(style), style});
    out.selectIndex = 0;
    return out;
}

BoxEntries getTwoChoiceValueEntries(int style)
{
    QStringList texts;
    if (style == 0)
        texts = {modProductCaption::captionTrue(), modProductCaption::captionFalse()};
    else if (style == 1)
        texts = {modProductCaption::captionYes(), modProductCaption::captionNo()};
    BoxEntries out = BoxEntries::fromTexts(texts, texts.isEmpty() ? -1 : 0);
    return out;
}

QString mapFieldByName(const QString& fieldCaption, const QStringList& columnNames)
{
    for (const QString& name : columnNames)
        if (name.compare(fieldCaption, Qt::CaseInsensitive) == 0)
            return name;
    const QString wanted = normalisedName(fieldCaption);
    if (wanted.isEmpty())
        return {};
    for (const QString& name : columnNames)
        if (normalisedName(name) == wanted)
            return name;
    return {};
}

QString askForNewListItemName(const QStringList* items, const QString& baseText, const QString& prompt,
                              const QString& title, int maxLength, bool translate)
{
    if (!items)
        return {};
    const QString proposal = getUniqueNameForNewListItem(*items, baseText);
    return modMessages::askForText(prompt, title, proposal, translate).left(maxLength).trimmed();
}

} // namespace modListVBControls
