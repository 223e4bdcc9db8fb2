#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class clsAutoUpdate;
class clsItemDescList;
class clsTokenValuePair;
class clsTokenValuePairList;
class clsWDORecordset;

// The automatic field updates: the classification and captions of their formulas, and their
// application to a record when an event has happened to it.
namespace modAutoUpdate {

QString getAutoUpdateFormulaName(int formula);
// The code whose caption equals the text, ignoring case; 0 for an empty or unknown text.
int getAutoUpdateFormulaFromString(const QString& caption);
QString getAutoUpdateParameterTypeName(int parameterType);
int getAutoUpdateParameterTypeFromString(const QString& caption);
// The formula needs a parameter (a rule of such a formula without one is dropped by the editor).
bool isParameterRequired(int formula);
// The formula takes a parameter ("Specific Value" may leave it empty).
bool isParameterFormula(int formula);
// A fixed parameter of the formula must be a number.
bool isNumericParameterFormula(int formula);
bool isFormulaAllowedForColumnType(int adoType, int formula);

// The column/value pairs of the rules of the list that hold for the recordset's current record at
// the workstation's current location now, in list order; rules on one column build on each other.
// None when no rule gives a pair.
std::unique_ptr<clsTokenValuePairList> generateColumnValuePairsForAutoUpdateNew(const clsItemDescList* rules,
                                                                               clsWDORecordset* recordset);
// One pair for the column; the pending value stands for the stored one when given.
std::unique_ptr<clsTokenValuePair> generateColumnValuePair(const QString& column, const clsAutoUpdate* rule,
                                                           clsWDORecordset* recordset, const QVariant* pendingValue);
// Writes the rules' pairs, and after them the extra pairs of columns the rules left alone, into the
// record at the position in one edit. False, with the data layer's message shown, when the write
// fails; false and nothing written when there is nothing to write.
bool applyAutoUpdates(const clsItemDescList* rules, clsWDORecordset* recordset, int position,
                      const clsTokenValuePairList* extraPairs);
bool applyColumnValuePairs(clsWDORecordset* recordset, int position, const clsTokenValuePairList* pairs);
// Adds (or subtracts) the amount to the quantity column in one arithmetic UPDATE at the source.
bool adjustQuantityField(clsWDORecordset* recordset, int position, const QString& column, bool subtract, int amount);
bool isQuantityBelowRestockLevel(clsWDORecordset* recordset, const QString& quantityColumn,
                                 const QString& restockColumn);

} // namespace modAutoUpdate
