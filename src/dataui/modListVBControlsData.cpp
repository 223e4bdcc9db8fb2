/*
 * Builds the contents of list boxes as plain data, a text and a data value per row plus the row to
 * select, without touching a widget. Formula boxes take two steps: the column type picks a list of
 * codes, and formulaEntries turns these into captions. Column boxes walk a clsWDOXColumnList and
 * may filter it, so row numbers and column positions can differ. Where the source of the rows is
 * missing, several fillers set leaveBox instead of returning an empty list.
 */
#include "dataui/modListVBControlsData.h"

#include "data/core/clsWDOAddress.h"
#include "data/format/clsDBColumnFormatting.h"
#include "data/query/clsWDOColumnValue.h"
#include "data/query/modWDOMisc.h"
#include "data/schema/clsWDOSchema.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "data/format/clsDropDownListProperties.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modProductCaption.h"
#include "util/clsItemDescList.h"
#include "util/modFilePathsCommon.h"

namespace modListVBControls {
namespace {

// The formula codes that follow the first three of the date class.
const QList<int> kDateFormulas = {ufCurrentDate, ufCurrentDatePlusDays, ufCurrentDateMinusDays, ufCurrentDateTime,
                                  ufCurrentDateSetTime, ufCurrentDateTimePlusHours, ufCurrentDateTimeMinusHours,
                                  ufCurrentDateTimePlusMinutes, ufCurrentDateTimeMinusMinutes, ufSetDateTime};

// The optional blank row comes first and carries an invalid QVariant, which keeps it apart from a
// row with a real code, even a code of 0.
BoxEntries formulaEntries(const QList<int>& codes, bool addBlank, const QString& blankText)
{
    BoxEntries out;
    if (addBlank)
        out.entries.append({blankText, QVariant()});
    for (int code : codes)
        out.entries.append({modProductCaption::captionAutoUpdateFormulaName(code), code});
    return out;
}

// The result is a row number in the box, with a blank row counted, or -1 when no text matches.
int firstIndexIgnoringCase(const QList<BoxEntry>& entries, const QString& text)
{
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries.at(i).text.compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

// The first type test that holds decides. Text columns get the widest choice, since text can also
// hold counters and dates; a type that none of the tests knows gets no formulas.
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

// The way of entry can outweigh the column type, so the order of the tests matters. A drop-down
// list is settled first, with a single formula. A text column entered as a number passes over the
// text branch and gets ufSpecificValue and ufUniqueNumber; one entered as a boolean ends at
// ufSetTrue and ufSetFalse. A numeric column entered as a boolean still gets the numeric pair, as
// that test comes earlier.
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
    // Tested ahead of the boolean entry type, so a binary column has no default formulas even when
    // it is entered as a boolean.
    if (isBinaryType(adoType))
        return {};
    if (isBooleanType(adoType) || dataEntryType == detBoolean)
        return {ufSetTrue, ufSetFalse};
    return {};
}

BoxEntries getColumnListEntries(const clsWDOXColumnList* columns, bool addBlank, bool skipAutoNumber, bool addPreview)
{
    BoxEntries out;
    if (addBlank)
        out.entries.append({QString(), QVariant()});
    // The preview is a pseudo column, marked by its -1.
    if (addPreview)
        out.entries.append({modProductCaption::captionDesignPreview(), -1});
    // Without columns the box still gets the blank and preview rows added above.
    if (!columns)
        return out;
    // Column positions run from 1 up to and including the count.
    for (int i = 1; i <= columns->getNumberOfColumns(); ++i) {
        const clsWDOXColumn::Ptr column = columns->getColumnAtIndex(i);
        if (!column || (skipAutoNumber && column->getIsAutoNumber()))
            continue;
        // The row's data is the column's ADO type, so the box can tell the type without another
        // look at the column list.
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
    // Row 0 is the "none" row when addNone is set, so that row is selected and not the first item.
    // A list without items selects nothing, even if the "none" row is there.
    out.selectIndex = any ? 0 : -1;
    return out;
}

// The selection follows a fixed priority: the column already mapped, then the primary key, then a
// match by name, then the first row. The information background is set for the two middle cases,
// where the choice was made for the user.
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
    // Stays 0, the first row, when no listed column is a primary key. With several key columns the
    // last one wins.
    int keyItem = 0;
    for (int i = 1; i <= columns->getNumberOfColumns(); ++i) {
        const clsWDOXColumn::Ptr column = columns->getColumnAtIndex(i);
        if (!column || (booleanOnly && !AdoTypeUtilities::isBooleanType(column->getColumnType())))
            continue;
        entries.append({column->getColumnName(), QVariant()});
        // The row is taken from the list's size because i does not count the blank row or skipped
        // columns. With a blank row and the first column filtered out, the second column has i = 2
        // but sits in row 1.
        const int added = int(entries.size()) - 1;
        if (!mappedColumnName.isEmpty() && mappedColumnName.compare(column->getColumnName(), Qt::CaseInsensitive) == 0)
            match = added;
        if (column->isPrimaryKey())
            keyItem = added;
    }
    // Reached only without a blank row; there is nothing to select, so selectIndex keeps its
    // initial value.
    if (entries.isEmpty())
        return out;
    if (match >= 0) {
        out.entries.selectIndex = match;
    } else if (selectPrimaryKey) {
        out.informationBackground = true;
        out.entries.selectIndex = keyItem;
    } else if (autoMap) {
        out.informationBackground = true;
        // mapFieldByName is given the names from the column list itself, without the booleanOnly
        // filter, so it can choose a column that has no row here. The search then gives -1, and
        // qMax turns that into row 0.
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
    // No value and an empty list are kept apart: if the distinct values can't be had, items stays
    // unset and is handed on that way.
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
    // Reading from the database on the caller's request also permits entries outside the list; the
    // compatibility setting alone does not, and leaves that to getAllowNonListEntries.
    return getCollectionEntries(items, std::nullopt, properties->getAllowNonListEntries() || useDatabaseValues);
}

// Opens a session of its own for the length of the call. The address has to be complete before
// setAddress, and the session synchronized before its schema is asked for; a null schema leaves
// the box alone.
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
    // Each code serves both to find the caption and as the data of its row.
    for (int code : {1, 3})
        out.entries.append({modProductCaption::captionParameterTypeName(code), code});
    return out;
}

// Here the blank row is not empty: it shows the caption of ufNone, though its data is still an
// invalid QVariant.
BoxEntries getDefaultValueFormulaEntries(int adoType, int dataEntryType, bool addBlank)
{
    return formulaEntries(getDefaultValueFormulaCodes(adoType, dataEntryType), addBlank,
                          modProductCaption::captionAutoUpdateFormulaName(ufNone));
}

BoxEntries getTwoChoicesEntries()
{
    BoxEntries out;
    // The style number is both the row and its data, and getTwoChoiceValueEntries takes the same
    // number.
    for (int style : {0, 1})
        out.entries.append({modProductCaption::captionBooleanStyleName(style), style});
    out.selectIndex = 0;
    return out;
}

// The affirmative text comes first in both styles, so row 0 means true or yes and row 1 false or
// no. An unknown style has no texts and selects -1.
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

} // namespace modListVBControls
