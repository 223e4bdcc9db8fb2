#pragma once

#include "util/BoxEntries.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

class clsDropDownListProperties;
class clsItemDescList;
class clsWDOSession;
class clsWDOXColumnList;

// The model side of the list, combo-box and list-view helpers: the rules that decide what a box
// shows and which item to pick. The procedures with the kept names, which touch the boxes, are in
// util/ui/modListVBControlsWindows.
namespace modListVBControls {

// The base followed by one more than the highest number that an item already carries after the
// base (case ignored, digits only, no leading zeros); "" after a failure, which is reported.
QString getUniqueNameForNewListItem(const QStringList& items, const QString& base);
// Asks for the name of a new list item, proposing the unique name above; the answer cut to the
// maximum length and trimmed. Without a list, the empty text at once.
QString askForNewListItemName(const QStringList* items, const QString& baseText, const QString& prompt,
                              const QString& title, int maxLength, bool translate);

// The item to make current once the selected items are gone: the item above the current one in a
// single-select box, else the nearest unselected item (above before below); -1 when none.
int getIndexToSelectAfterDelete(int current, const QList<bool>& selected, bool singleSelect);

// The formula codes (AutoUpdateFormula) a column of the ADO type offers, in the order shown.
QList<int> getAutoUpdateFormulaCodes(int adoType);
QList<int> getDefaultValueFormulaCodes(int adoType, int dataEntryType);

// What each filler puts into its box.
BoxEntries getCollectionEntries(const std::optional<QStringList>& items, const std::optional<QVariantList>& itemData,
                                bool addBlank);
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

// The column name that matches a field caption: equal ignoring case, else equal once blanks,
// "-" and "_" are dropped; "" when none does.
QString mapFieldByName(const QString& fieldCaption, const QStringList& columnNames);

} // namespace modListVBControls
