/*
 * Translates formula and parameter type codes to and from their captions, tells which formulas
 * need parameters or suit a column type, and writes rule results into a record. For an update, the
 * rules that hold are turned into column/value pairs in memory, extra pairs fill the columns still
 * free, and the whole list goes to the recordset as one edit. Quantity changes take another path:
 * the source does the arithmetic itself. Both write paths show the recordset's own error text when
 * it leaves one.
 */
#include "tracking/modAutoUpdate.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsAutoUpdate.h"
#include "util/clsItemDescList.h"
#include "util/clsTokenValuePairList.h"

#include <QLocale>

#include <cmath>

namespace modAutoUpdate {
namespace {

// Reads a field value as a finite number, leaving the caller to treat false as "no number". Text
// is tried by QVariant in the C locale first and by the user's locale next, so under a German
// locale "1,5" still gives 1.5. Infinity and NaN are refused because comparisons with them would
// mislead.
bool numericValue(const QVariant& value, double& number)
{
    if (Ado::isEmptyValue(value))
        return false;
    bool ok = false;
    number = value.toDouble(&ok);
    if (!ok && value.typeId() == QMetaType::QString) {
        number = QLocale().toDouble(value.toString().trimmed(), &ok);
        if (!ok)
            number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
    }
    return ok && std::isfinite(number);
}

// Writes the pairs in one edit; the data layer's message is shown when the edit fails or leaves one.
bool writePairs(clsWDORecordset* recordset, int position, const clsTokenValuePairList* pairs)
{
    const bool written = recordset->editRecord(position, pairs, nullptr);
    // The message is tested apart from the result, so an edit that returns true but leaves an
    // error text still counts as failed. An edit that fails without a text returns false silently.
    if (!recordset->peekErrorMessage().isEmpty()) {
        modMessages::showMsgErrorText(recordset->readErrorMessage());
        return false;
    }
    return written;
}

} // namespace

QString getAutoUpdateFormulaName(int formula) { return modProductCaption::captionAutoUpdateFormulaName(formula); }

int getAutoUpdateFormulaFromString(const QString& caption)
{
    if (caption.isEmpty())
        return 0;
    // Searches by generating each caption in turn, so the lowest code wins if two captions match.
    // The loop ends at ufUniqueNumber; a code above it would not be found.
    for (int code = 0; code <= ufUniqueNumber; ++code)
        if (getAutoUpdateFormulaName(code).compare(caption, Qt::CaseInsensitive) == 0)
            return code;
    return 0;
}

QString getAutoUpdateParameterTypeName(int parameterType) { return modProductCaption::captionParameterTypeName(parameterType); }

int getAutoUpdateParameterTypeFromString(const QString& caption)
{
    if (caption.isEmpty())
        return 0;
    for (int type = 0; type <= aptDatabaseField; ++type)
        if (getAutoUpdateParameterTypeName(type).compare(caption, Qt::CaseInsensitive) == 0)
            return type;
    return 0;
}

bool isParameterRequired(int formula)
{
    static const QList<int> codes{ufReplaceText, ufAppendText, ufReplaceNumber, ufIncrementNumber, ufSetDateTime,
                                  ufCurrentDateSetTime, ufCurrentDatePlusDays, ufCurrentDateTimePlusHours,
                                  ufDecrementNumber, ufCurrentDateMinusDays, ufCurrentDateTimeMinusHours,
                                  ufCurrentDateTimePlusMinutes, ufCurrentDateTimeMinusMinutes};
    return codes.contains(formula);
}

bool isParameterFormula(int formula) { return formula == ufSpecificValue || isParameterRequired(formula); }

// The codes here are a subset of those in isParameterRequired. The four left out, ufReplaceText,
// ufAppendText, ufSetDateTime and ufCurrentDateSetTime, need a parameter that is not held to be a
// number.
bool isNumericParameterFormula(int formula)
{
    static const QList<int> codes{ufReplaceNumber, ufIncrementNumber, ufCurrentDatePlusDays, ufCurrentDateTimePlusHours,
                                  ufDecrementNumber, ufCurrentDateMinusDays, ufCurrentDateTimeMinusHours,
                                  ufCurrentDateTimePlusMinutes, ufCurrentDateTimeMinusMinutes};
    return codes.contains(formula);
}

bool isFormulaAllowedForColumnType(int adoType, int formula)
{
    using namespace AdoTypeUtilities;
    if (formula == ufNone)
        return false;
    // Text columns accept the whole code range from ufSetDateTime to ufUniqueNumber, so the
    // numeric order of the codes matters: a formula given a code inside that range becomes valid
    // for text at once.
    if (isTextType(adoType))
        return formula == ufReplaceText || formula == ufAppendText || formula == ufRemoveText || formula == ufIncrementNumber
            || (formula >= ufSetDateTime && formula <= ufUniqueNumber);
    if (isNumericType(adoType))
        return QList<int>{ufReplaceNumber, ufIncrementNumber, ufRemoveNumber, ufSpecificValue, ufDecrementNumber, ufUniqueNumber}
            .contains(formula);
    if (isDateType(adoType))
        return QList<int>{ufSetDateTime, ufCurrentDateSetTime, ufCurrentDatePlusDays, ufCurrentDateTimePlusHours,
                          ufRemoveDateTime, ufCurrentDateMinusDays, ufCurrentDateTimeMinusHours, ufCurrentDate,
                          ufCurrentDateTime, ufCurrentDateTimePlusMinutes, ufCurrentDateTimeMinusMinutes}
            .contains(formula);
    if (isBinaryType(adoType))
        return formula == ufRemoveImage;
    if (isBooleanType(adoType))
        return formula == ufSetTrue || formula == ufSetFalse;
    return false;
}

std::unique_ptr<clsTokenValuePair> generateColumnValuePair(const QString& column, const clsAutoUpdate* rule,
                                                           clsWDORecordset* recordset, const QVariant* pendingValue)
{
    if (!rule || !recordset)
        return nullptr;
    QVariant current;
    // The pointer, not the value, decides: a pending value that is itself empty still replaces the
    // stored one. For ufRemoveImage the stored value is not fetched, and the rule receives an
    // invalid variant.
    if (pendingValue)
        current = *pendingValue;
    else if (rule->getFormula() != ufRemoveImage)
        current = recordset->getFieldValue(column);
    return std::make_unique<clsTokenValuePair>(column, rule->getUpdatedValue(recordset, current));
}

std::unique_ptr<clsTokenValuePairList> generateColumnValuePairsForAutoUpdateNew(const clsItemDescList* rules,
                                                                               clsWDORecordset* recordset,
                                                                               const clsTokenValuePairList* pending)
{
    if (!rules)
        return nullptr;
    const auto location = modApp::getCurrentLocation();
    const int locationId = location ? location->getID() : 0;
    auto pairs = std::make_unique<clsTokenValuePairList>();
    // Positions in the list start at 1.
    for (int i = 1; i <= rules->getNumberOfItemDescs(); ++i) {
        const auto desc = rules->getItemDescAtPosition(i);
        const auto update = desc ? std::dynamic_pointer_cast<clsAutoUpdate>(desc->getItem()) : nullptr;
        // The condition is tested against the recordset, not against values produced by earlier
        // rules, so a rule cannot switch on a later one through its result.
        if (!update || !update->getRule().isTrue(recordset, locationId))
            continue;
        const QString column = desc->getName();
        const bool produced = pairs->doesTokenExist(column);
        const bool waiting = !produced && pending && pending->doesTokenExist(column);
        // A value already produced in this run goes before one waiting in the pending list, and
        // the stored value comes last. If the first rule turns a stored 10 into 15, the next rule
        // on that column starts from 15.
        const QVariant earlier = produced ? pairs->getValueForToken(column)
                                          : (waiting ? pending->getValueForToken(column) : QVariant());
        const auto pair = generateColumnValuePair(column, update.get(), recordset, produced || waiting ? &earlier : nullptr);
        if (!pair)
            continue;
        // Overwriting keeps one pair per column, at the place where the column first appeared.
        if (produced)
            pairs->setValueForToken(column, pair->getValue());
        else
            pairs->addTokenValuePair(column, pair->getValue());
    }
    if (pairs->isEmpty())
        return nullptr;
    return pairs;
}

bool applyAutoUpdates(const clsItemDescList* rules, clsWDORecordset* recordset, int position,
                      const clsTokenValuePairList* extraPairs)
{
    if (!recordset)
        return false;
    std::unique_ptr<clsTokenValuePairList> pairs = generateColumnValuePairsForAutoUpdateNew(rules, recordset);
    // Without any rule result an empty list takes over, so the extra pairs can still be written.
    if (!pairs)
        pairs = std::make_unique<clsTokenValuePairList>();
    // A column the rules changed keeps the rules' value.
    if (extraPairs)
        for (const auto& [column, value] : *extraPairs)
            if (!pairs->doesTokenExist(column))
                pairs->addTokenValuePair(column, value);
    if (pairs->isEmpty())
        return false;
    return writePairs(recordset, position, pairs.get());
}

bool applyColumnValuePairs(clsWDORecordset* recordset, int position, const clsTokenValuePairList* pairs)
{
    if (!recordset || !pairs || pairs->isEmpty())
        return false;
    return writePairs(recordset, position, pairs);
}

// The fetched value only proves that the field holds a number; it does not enter the sum. Since
// the source adds the difference to what it holds at that moment, a stale fetched quantity does
// not overwrite a newer one.
bool adjustQuantityField(clsWDORecordset* recordset, int position, const QString& column, bool subtract, int amount)
{
    if (!recordset || !recordset->getFetchedADOField(column).isValid())
        return false;
    double current = 0;
    if (!numericValue(recordset->getFetchedFieldValue(column), current))
        return false;
    // The amount is widened before the sign changes, because negating the smallest int would
    // overflow: -2147483648 becomes 2147483648, which fits in 64 bits.
    const bool written = recordset->addToFieldAtSource(position, column, subtract ? -qint64(amount) : qint64(amount));
    if (!recordset->peekErrorMessage().isEmpty()) {
        modMessages::showMsgErrorText(recordset->readErrorMessage());
        return false;
    }
    return written;
}

// Compares the values already fetched. The test is strict: with a restock level of 5, a quantity
// of 4 is below and 5 is not. A column that is absent, empty or not numeric gives false, so
// "false" does not prove that stock is sufficient.
bool isQuantityBelowRestockLevel(clsWDORecordset* recordset, const QString& quantityColumn, const QString& restockColumn)
{
    if (!recordset || !recordset->getFetchedADOField(quantityColumn).isValid()
        || !recordset->getFetchedADOField(restockColumn).isValid())
        return false;
    double quantity = 0, restock = 0;
    return numericValue(recordset->getFetchedFieldValue(quantityColumn), quantity)
        && numericValue(recordset->getFetchedFieldValue(restockColumn), restock) && quantity < restock;
}

} // namespace modAutoUpdate
