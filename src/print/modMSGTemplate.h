#pragma once

#include <QString>
#include <QStringList>

// Every message box of the stock catalogue's windows, one procedure each.
namespace modMSGTemplate {

// Notices
void showMsgReservedGroupName(const QString& name);
void showMsgReservedCategoryName(const QString& name);
void showMsgReservedProductName(const QString& name);
void showMsgCannotAddReservedWord(const QString& name);
void showMsgEnterProductName();
void showMsgProductExists();
void showMsgProductNameNotFound();
void showMsgChangedProductNameExists();
void showMsgProductAddedUnassigned();
void showMsgProductAddedCategoryFailed(const QString& productName, const QString& categoryName);
void showMsgGroupExists();
void showMsgGroupNameNotFound();
void showMsgChangedGroupNameExists();
void showMsgCategoryExists();
void showMsgCategoryNameNotFound();
void showMsgChangedCategoryNameExists();
void showMsgNoDestinationGroup();
void showMsgNoDestinationCategory();
// Nothing for a blank list.
void showMsgErrorSavingTemplates(const QString& templateNames);
// The catalogue file is missing or does not open: said once, by the window that finds it so.
void showMsgCatalogueMissing(const QString& filePath);

// Questions: true only for Yes.
bool showMsgOverwriteCustomProduct(const QString& productName);
bool showMsgConfirmMoveCategoriesToGroup(const QString& groupName);
bool showMsgConfirmMoveProductsToCategory(const QString& categoryName);
bool showMsgConfirmDeleteGroups();
bool showMsgConfirmDeleteCategories();
bool showMsgConfirmDeleteProducts();
bool showMsgConfirmDeleteCustomProducts();

// Nothing for an empty list.
void showMsgProductsImported(const QStringList& productNames);
// Replace-files answers: 0 Yes, 1 Yes to all, 2 No, 3 No to all, 4 Cancel, 5 a text was blank, 6 failure.
int showOverwriteForImportMsg(const QString& fileName, const QString& templateName, int filesToCome);
int showOverwriteForExportMsg(const QString& destinationPath, const QString& productName, int productsToCome);

} // namespace modMSGTemplate
