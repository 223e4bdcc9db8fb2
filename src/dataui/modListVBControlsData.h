#pragma once

#include "util/modListVBControls.h"

#include <memory>

class clsDropDownListProperties;
class clsItemDescList;
class clsWDOSession;
class clsWDOXColumnList;

// The data share of modListVBControls: what the boxes of columns, formulas, drop-down lists,
// tables and two-choice styles show, with the captions of the user's language.
namespace modListVBControls {

// The formula codes (AutoUpdateFormula) a column of the ADO type offers, in the order shown.
QList<int> getAutoUpdateFormulaCodes(int adoType);
QList<int> getDefaultValueFormulaCodes(int adoType, int dataEntryType);

// What each filler puts into its box.
BoxEntries getColumnListEntries(const clsWDOXColumnList* columns, bool addBlank, bool skipAutoNumber, bool addPreview);
// A missing list is replaced by a new empty one, handed back through the argument.
BoxEntries getItemDescListEntries(std::shared_ptr<clsItemDescList>& list, bool setItemData, bool addNone);

// The mapping box of one field: its entries, and whether the box shows that its choice was made
// for the user (the information background).
struct MappingEntries {
    BoxEntries entries;
    bool informationBackground = false;
};
MappingEntries getMappingColumnEntries(const QString& fieldCaption, bool selectPrimaryKey, bool booleanOnly,
                                       const clsWDOXColumnList* columns, const QString& mappedColumnName,
                                       bool addBlank, bool autoMap);

BoxEntries getDropDownListEntries(const clsDropDownListProperties* properties, clsWDOSession* session,
                                  bool useDatabaseValues, const QString& columnName);
// The tables of category 0 of the company database or of the sample database.
BoxEntries getTablesForCategoryEntries(bool companyDatabase);
BoxEntries getAutoUpdateFormulaEntries(int adoType, bool addBlank);
BoxEntries getParameterTypeEntries(bool addBlank);
BoxEntries getDefaultValueFormulaEntries(int adoType, int dataEntryType, bool addBlank);
// "True / False" (0) and "Yes / No" (1).
BoxEntries getTwoChoicesEntries();
// The two values of a two-choice style; nothing for an unknown style.
BoxEntries getTwoChoiceValueEntries(int style);

} // namespace modListVBControls
