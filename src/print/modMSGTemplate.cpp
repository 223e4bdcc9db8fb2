/*
 * Shows the message boxes for working with products, categories, groups and templates, and turns
 * the user's replies into plain return values. Notices and yes/no questions hand untranslated text
 * with <ST> placeholders, and the values for them, to modCLShare::showMessage through two small
 * helpers. The import and export overwrite prompts build their sentence first, then share one
 * helper that picks the box by how many files are still waiting. No state is kept between calls,
 * so the functions can be called in any order.
 */
#include "print/modMSGTemplate.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"

#include <exception>

namespace modMSGTemplate {
namespace {
constexpr int kOk = 0;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kYesNo = 4;
// The sum 256 + 32 + 4: the second button, No, as default (256), the question icon (32) and Yes/No
// buttons (4). Pressing Enter at once therefore does not confirm a deletion.
constexpr int kYesNoQuestionNoDefault = 292;

// Passes true as the fourth argument because the text arrives untranslated; the calls below that
// have translated their text themselves pass false. args holds one value per <ST>, in order of
// appearance, and stays empty for a fixed sentence.
void notice(const QString& text, const QString& title, int style, const QVariantList& args = {})
{
    modCLShare::showMessage(text, style, title, true, args);
}

// Compares the reply with vbYes alone, so any other result counts as a refusal.
bool question(const QString& text, const QString& title, int style, const QVariantList& args = {})
{
    return modCLShare::showMessage(text, style, title, true, args) == modCLShare::vbYes;
}

// Shared by the group, category and product notices, which differ only in the name that replaces
// <ST>.
const QString kReserved = QStringLiteral("Cannot update: '<ST>' is a reserved word.");
const QString kReservedTitle = QStringLiteral("Reserved Word");
// Both product deletion questions use this text, so an edit here changes the two together.
const QString kDeleteProducts
    = QStringLiteral("The selected product(s) will be permanantly deleted.\r\n\r\nDo you want to continue?");

// The last file gets a plain Yes/No box (0 or 2); earlier ones the five-button replace box.
int askReplace(const QString& statement, const QString& questionText, const QString& title, int toCome)
{
    // Zero or a negative count falls through to the plain box. Only the title is translated here;
    // statement and questionText must arrive translated.
    if (toCome > 0)
        return modDialogs::showReplaceFilesDialog(statement, questionText, modCLShare::translate(title));
    // The joined text is finished and already holds file or template names, so it goes out with
    // false and no arguments.
    const int answer = modCLShare::showMessage(statement + QStringLiteral("\r\n\r\n") + questionText, kYesNo, title,
                                               false, {});
    // Uses the replace dialog's numbers for Yes and No, so callers handle both boxes with one set
    // of codes. Anything but Yes becomes 2.
    return answer == modCLShare::vbYes ? 0 : 2;
}
} // namespace

void showMsgReservedGroupName(const QString& name) { notice(kReserved, kReservedTitle, kExclamation, {name}); }
void showMsgReservedCategoryName(const QString& name) { notice(kReserved, kReservedTitle, kExclamation, {name}); }
void showMsgReservedProductName(const QString& name) { notice(kReserved, kReservedTitle, kExclamation, {name}); }
void showMsgCannotAddReservedWord(const QString& name)
{
    notice(QStringLiteral("Cannot add.\r\n'<ST>' is a reserved word."), kReservedTitle, kExclamation, {name});
}
void showMsgEnterProductName()
{
    notice(QStringLiteral("Please enter a product name."), QStringLiteral("Product Name"), kInformation);
}
void showMsgProductExists()
{
    notice(QStringLiteral("A product by the same name already exists.\r\nPlease enter a unique product name."),
           QStringLiteral("Product Exists"), kInformation);
}
void showMsgProductNameNotFound()
{
    notice(QStringLiteral("Cannot update: Product name does not exist."), QStringLiteral("Product name does not exist"),
           kExclamation);
}
void showMsgChangedProductNameExists()
{
    notice(QStringLiteral("Cannot update: The changed product name already exists."),
           QStringLiteral("Product name already exists"), kExclamation);
}
void showMsgProductAddedUnassigned()
{
    notice(QStringLiteral("The new product has been added to the database.\r\n\r\nBy default, the newly added product is "
                          "not added\r\nto any specific label category. Edit the desired\r\ncategory to add this "
                          "product to its product list."),
           QStringLiteral("New Product Added"), kOk);
}
void showMsgProductAddedCategoryFailed(const QString& productName, const QString& categoryName)
{
    // The two <ST> marks take the list's values in order, product first and category second.
    // Swapped arguments would still compile but name the wrong things.
    notice(QStringLiteral("The new product '<ST>' has been added to the database.\r\n\r\nBut some errors occurred while "
                          "adding the product to the category '<ST>'. Edit the desired category to add this product to "
                          "its product list."),
           QStringLiteral("New Product Added"), kOk, {productName, categoryName});
}
void showMsgGroupExists()
{
    notice(QStringLiteral("Cannot update: Group already exists."), QStringLiteral("Group Exists"), kExclamation);
}
void showMsgGroupNameNotFound()
{
    notice(QStringLiteral("Cannot update: Group name does not exist."), QStringLiteral("Group name does not exist"),
           kExclamation);
}
void showMsgChangedGroupNameExists()
{
    notice(QStringLiteral("Cannot update: The changed group name already exists."),
           QStringLiteral("Group name already exists"), kExclamation);
}
void showMsgCategoryExists()
{
    notice(QStringLiteral("Cannot update: Category name already exists."), QStringLiteral("Category Exists"),
           kExclamation);
}
void showMsgCategoryNameNotFound()
{
    notice(QStringLiteral("Cannot update: Category name does not exist."),
           QStringLiteral("Category Name does not Exist"), kExclamation);
}
void showMsgChangedCategoryNameExists()
{
    notice(QStringLiteral("Cannot update: The changed category name already exists."),
           QStringLiteral("Category name already exists"), kExclamation);
}
void showMsgNoDestinationGroup()
{
    notice(QStringLiteral("Please select a destination group."), QStringLiteral("No Destination Group Selected."), kOk);
}
void showMsgNoDestinationCategory()
{
    notice(QStringLiteral("Please select a destination category."), QStringLiteral("No Destination Category Selected."),
           kOk);
}
void showMsgErrorSavingTemplates(const QString& templateNames)
{
    // Trimming serves only this test: a string of spaces or line breaks shows no box, while a real
    // list is passed on exactly as given.
    if (templateNames.trimmed().isEmpty())
        return;
    notice(QStringLiteral("Error encountered while saving the following template(s):\r\n<ST>"),
           QStringLiteral("Error while saving"), kExclamation, {templateNames});
}
void showMsgCatalogueMissing(const QString& filePath)
{
    notice(QStringLiteral("The label and card stock catalogue cannot be opened:\r\n<ST>\r\n\r\nThe lists of stock stay "
                          "empty and new documents use the default stock."),
           QStringLiteral("Stock Catalogue"), kExclamation, {filePath});
}

// Uses the plain Yes/No style, as the move questions do, whereas the deletion questions start on
// No.
bool showMsgOverwriteCustomProduct(const QString& productName)
{
    return question(QStringLiteral("The product already exists in the custom templates.\r\n\r\nWould you like to "
                                   "overwrite the product \"<ST>\"?"),
                    QStringLiteral("Overwrite Product..."), kYesNo, {productName});
}
bool showMsgConfirmMoveCategoriesToGroup(const QString& groupName)
{
    return question(QStringLiteral("Are you sure you want to move selected \r\ncategory(s) to group '<ST>' ?"),
                    QStringLiteral("Move To ..."), kYesNo, {groupName});
}
bool showMsgConfirmMoveProductsToCategory(const QString& categoryName)
{
    return question(QStringLiteral("Are you sure you want to move selected \r\nproduct(s) to category '<ST>' ?"),
                    QStringLiteral("Move To ..."), kYesNo, {categoryName});
}
bool showMsgConfirmDeleteGroups()
{
    return question(QStringLiteral("The selected group(s) will be deleted permanently.\r\n\r\nDo yo want to continue?"),
                    QStringLiteral("Delete Groups"), kYesNoQuestionNoDefault);
}
bool showMsgConfirmDeleteCategories()
{
    return question(QStringLiteral("The selected category(ies) will be permanantly deleted.\r\n\r\nDo you want to continue?"),
                    QStringLiteral("Delete Category(ies)"), kYesNoQuestionNoDefault);
}
bool showMsgConfirmDeleteProducts()
{
    return question(kDeleteProducts, QStringLiteral("Delete Product(s)"), kYesNoQuestionNoDefault);
}
bool showMsgConfirmDeleteCustomProducts()
{
    return question(kDeleteProducts, QStringLiteral("Delete Product(s)"), kYesNoQuestionNoDefault);
}

void showMsgProductsImported(const QStringList& productNames)
{
    if (productNames.isEmpty())
        return;
    // Only the heading is translated. The names are appended afterwards, so they appear exactly as
    // the caller gave them.
    QString text = modCLShare::translate(QStringLiteral("The following product(s) has been imported to the database:\r\n"));
    // Each name brings its own line break and the heading already ends in one, which leaves a
    // blank line between them. For A and B, the box shows the heading, a blank line, then two
    // indented lines "-  A" and "-  B".
    for (const QString& name : productNames)
        text += QStringLiteral("\r\n\t-  ") + name;
    modCLShare::showMessage(text, kOk, QStringLiteral("Product(s) Imported"), false, {});
}

int showOverwriteForImportMsg(const QString& fileName, const QString& templateName, int filesToCome)
{
    // A std::exception raised while building or showing the prompt is reported and becomes 6, so
    // the caller gets a code instead of an exception.
    try {
        // Text made of spaces counts as blank too. The 5 comes back before a box is shown, so it
        // does not stand for a choice of the user.
        if (fileName.trimmed().isEmpty() || templateName.trimmed().isEmpty())
            return 5;
        // The values go in during translation, so the box later receives a finished sentence. "
        // card.wkm " and "Badge " appear as CARD.WKM and Badge: only the file name is put in
        // capitals.
        const QString statement
            = modCLShare::translate(QStringLiteral("File <ST> contains the template \"<ST>\"  that already exists in the list."),
                                    {fileName.trimmed().toUpper(), templateName.trimmed()});
        const QString ask = modCLShare::translate(
            QStringLiteral("Would you like to replace the existing template with the one being imported?"));
        return askReplace(statement, ask, QStringLiteral("Replace Template..."), filesToCome);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modMSGTemplate.showOverwriteForImportMsg"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return 6;
    }
}

// Follows the import prompt and its return codes, but joins a translated opening with the file
// name instead of filling placeholders. destinationPath is only tested for being blank and does
// not appear in the text.
int showOverwriteForExportMsg(const QString& destinationPath, const QString& productName, int productsToCome)
{
    try {
        if (destinationPath.trimmed().isEmpty() || productName.trimmed().isEmpty())
            return 5;
        // The extension is added after the capitals are made, so " badge " gives BADGE.wkm.
        const QString statement = modCLShare::translate(QStringLiteral("This folder already contains the file named "))
                                  + productName.trimmed().toUpper() + QStringLiteral(".wkm");
        const QString ask = modCLShare::translate(QStringLiteral("Would you like to overwrite this file?"));
        // With productsToCome at 3 the replace dialog opens; at 0 the Yes/No box does.
        return askReplace(statement, ask, QStringLiteral("Overwrite Template..."), productsToCome);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modMSGTemplate.showOverwriteForExportMsg"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return 6;
    }
}

} // namespace modMSGTemplate
