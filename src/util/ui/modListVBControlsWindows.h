#pragma once

#include "dataui/modListVBControlsData.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class QComboBox;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The helpers through which every window finds, selects and reads the items of its boxes and
// list views, and fills its boxes from the data model.
//
// A list box is a QListWidget, a combo box a QComboBox; procedures taking a QWidget accept
// either and leave other widgets alone. An item's data is the combo item's data or the list
// item's Qt::UserRole data (0 when none is set). A list box shows a check box before each item
// when its style is vbListBoxCheckbox (setListBoxStyle); its check marks are then its selected
// flags. Extended selection counts as multiple selection in every procedure; simple multiple
// selection only where the procedure says so.
//
// A list view is a QTreeWidget of top-level items, numbered from 1; an item's tag is its column-0
// Qt::UserRole data; check boxes are shown when setListViewCheckBoxes says so.
namespace modListVBControls {

enum ListBoxStyle : int { vbListBoxStandard = 0, vbListBoxCheckbox = 1 };
void setListBoxStyle(QListWidget* box, int style);
void setListViewCheckBoxes(QTreeWidget* view, bool checkBoxes);

// Selecting by text; comparisons ignore case except in selectListBoxItemByText.
bool selectItemByText(QWidget* box, const QString& text);
void selectListBoxItemByText(QListWidget* box, const QString& text);
void setComboText(QWidget* box, const QString& text);
void selectListBoxItemsFromCollection(QListWidget* box, const QStringList* texts);
int getListIndexForText(QWidget* box, const QString& text);
bool doesListContainText(QWidget* box, const QString& text);
bool addOrRemoveListItem(QWidget* box, const QString& text, int itemData, bool add);

// Selecting by item data; selectItemByItemData compares the data written in decimal.
void selectItemByItemData(QWidget* box, const QString& value);
bool doesComboContainItemData(QComboBox* box, int value);
QString getListTextForItemData(QWidget* box, int value, int& index);
void selectListBoxItemsByItemData(QListWidget* box, const QList<int>* values);

// Selecting by position.
void selectFirstListItem(QWidget* box);
void selectListItemAtIndex(QWidget* box, int index);
void resetListBoxSelection(QListWidget* box);
void selectAllListBoxItems(QListWidget* box);
void clearListBoxSelection(QListWidget* box);

// Reading.
QString getSelectedItemText(QWidget* box);
int getSelectedItemData(QWidget* box);
QString getSelectedItemsText(QWidget* box);
QStringList getSelectedItemsCollectionFromListBox(QListWidget* box);
// None when no box is given.
std::optional<QList<int>> getSelectedItemDataCollection(QListWidget* box);
bool hasSelectedItem(QWidget* box);
bool hasListIndex(QWidget* box);
bool areAllListBoxItemsSelected(QListWidget* box);
int getIndexToSelectAfterDelete(QListWidget* box);
QString getTextToSelectAfterDelete(QListWidget* box);

// New entries and typing.
QString getUniqueNameForNewListItem(QWidget* box, const QString& base);
QString promptForNewListItemName(QListWidget* box, const QString& base, const QString& prompt, const QString& title,
                                 int maxLength, bool translate);
// Completes the typed text of an editable combo box from its list; the key comes back as 0 when
// it was consumed (Backspace is left alone).
void autoCompleteComboKeyPress(QComboBox* box, int& key);

// List views.
bool selectListViewItemByText(QTreeWidget* view, const QString& text);
int getNumberOfCheckedListViewItems(QTreeWidget* view);
// None (not the same as empty) without a view, without items, or when the view does not work that way.
std::optional<QList<QTreeWidgetItem*>> getCheckedListViewItems(QTreeWidget* view);
std::optional<QList<QTreeWidgetItem*>> getMultiSelectedListViewItems(QTreeWidget* view);
std::optional<QList<QTreeWidgetItem*>> getSelectedListViewItems(QTreeWidget* view);
// Position (from 1) of the first item whose tag equals the value, compared within its own kind; 0 when none.
int getListItemIndexForTagLV(QTreeWidget* view, const QVariant& value);

// Box fillers.
void fillBoxWithCollection(QWidget* box, const QStringList* items, const QVariantList* itemData, bool addBlank);
void fillBoxWithColumnList(QWidget* box, const clsWDOXColumnList* columns, bool unused, bool addBlank,
                           bool skipAutoNumber, bool addPreview);
void fillBoxWithItemDescList(QWidget* box, std::shared_ptr<clsItemDescList>& list, bool setItemData, bool addNone);
void fillBoxWithMappingColumns(QComboBox* box, const QString& fieldCaption, bool selectPrimaryKey, bool booleanOnly,
                               const clsWDOXColumnList* columns, const QString& mappedColumnName, bool addBlank,
                               bool autoMap);
void fillBoxWithDropDownListEntries(QWidget* box, const clsDropDownListProperties* properties,
                                    clsWDOSession* session, bool useDatabaseValues, const QString& columnName);
void fillBoxWithTablesForCategory(QWidget* box, bool companyDatabase);
void fillBoxWithAutoUpdateFormulas(QWidget* box, int adoType, bool addBlank);
void fillBoxWithParameterTypes(QWidget* box, bool addBlank);
void fillBoxWithDefaultValueFormulas(QWidget* box, int adoType, int dataEntryType, bool addBlank);
void fillBoxWithTwoChoices(QWidget* box);
void fillBoxWithTwoChoiceValues(QWidget* box, int style);

} // namespace modListVBControls
