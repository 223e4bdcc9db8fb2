/*
 * Fills boxes and list views from the template database and passes edits on to it, adding the
 * pseudo entries, the trimming of names and the checks that come before an edit. A fill empties
 * its target first and then lets the database append names, so the order of steps decides what the
 * user sees. Adding and updating trim the name inside the caller's object, refuse reserved and
 * taken names, and only then reach the database. The sole state is the shared database pointer,
 * which may be null: fills then leave their target untouched, and queries answer false, null or an
 * empty string. At the end the manager is wrapped as the stock catalogue for product lookups.
 */
#include "print/clsTemplateDBManager.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "document/clsTemplateInfo.h"
#include "document/infStockCatalogue.h"
#include "print/clsCategoryInfo.h"
#include "print/clsGroupInfo.h"
#include "print/clsTemplateDB.h"
#include "print/infCatalogueBox.h"
#include "util/clsMousePointer.h"

#include <exception>

// These texts serve both as entries in the boxes and as the words isReservedWord compares with. A
// text added here must also go into the list in that method, or a group, category or product could
// take the same name and no longer be told from the pseudo entry.
const QString clsTemplateDBManager::kAllCategories = QStringLiteral("All Categories");
const QString clsTemplateDBManager::kAllProducts = QStringLiteral("All Products");
const QString clsTemplateDBManager::kUnassignedCategories = QStringLiteral("Unassigned Categories");
const QString clsTemplateDBManager::kUnassignedProducts = QStringLiteral("Unassigned Products");
const QString clsTemplateDBManager::kSelect = QStringLiteral("Select...");

namespace {
// Reports a caught exception under the class and member name, for example
// "TemplateDBManager.addGroup". It does not throw the exception on, so the calling method goes on
// to its own way of ending, which is false for an edit and a plain return for a fill.
void reportFailure(const char* member, const std::exception& e)
{
    modCLShare::reportError(QStringLiteral("TemplateDBManager.") + QLatin1String(member), modCLShare::kErrRuntime,
                            QString::fromUtf8(e.what()));
}
} // namespace

// The application's database is asked for once, at construction. A manager that lives on keeps
// this pointer even if the application later turns to another database.
clsTemplateDBManager::clsTemplateDBManager() : m_db(modApp::getLabelsDB()) {}

clsTemplateDBManager::clsTemplateDBManager(const std::shared_ptr<clsTemplateDB>& database) : m_db(database) {}

// A database object can exist without its catalogue being loaded, so both are tested. The other
// methods test the pointer alone.
bool clsTemplateDBManager::isCatalogueAvailable() const { return m_db && m_db->isLoaded(); }

QString clsTemplateDBManager::getCatalogueFilePath() const { return m_db ? m_db->getFilePath() : QString(); }

std::shared_ptr<clsGroupInfo> clsTemplateDBManager::getGroupData(const QString& groupName)
{
    // Null stands for a missing database as well as for an unknown group. The name goes on as
    // given, without the trimming that isGroupPresent of this class does; the two lookups below
    // work the same way.
    return m_db && m_db->isGroupPresent(groupName) ? m_db->getGroupData(groupName) : nullptr;
}

std::shared_ptr<clsCategoryInfo> clsTemplateDBManager::getCategoryData(const QString& categoryName)
{
    return m_db && m_db->isCategoryPresent(categoryName) ? m_db->getCategoryData(categoryName) : nullptr;
}

std::shared_ptr<clsTemplateInfo> clsTemplateDBManager::getLabelData(const QString& productName)
{
    return m_db && m_db->isProductPresent(productName) ? m_db->getLabelData(productName) : nullptr;
}

// Clears the box and adds up to two pseudo entries, selecting one only when toSelect equals it,
// letter case aside. The box must not be null; the callers test that. Names already in the box are
// lost, so real entries may be appended only after this call.
void clsTemplateDBManager::fillWithPseudoEntries(infCatalogueBox* box, const QString& toSelect, const QString& first,
                                                 bool includeFirst, const QString& second, bool includeSecond)
{
    box->clear();
    if (includeFirst) {
        // The position comes from addItem because a sorted box may place the entry elsewhere than
        // at the end.
        const int at = box->addItem(first);
        if (first.compare(toSelect, Qt::CaseInsensitive) == 0)
            modCatalogueBox::selectListItemAtIndex(box, at);
    }
    if (includeSecond) {
        const int at = box->addItem(second);
        if (second.compare(toSelect, Qt::CaseInsensitive) == 0)
            modCatalogueBox::selectListItemAtIndex(box, at);
    }
}

// Does just what fillBoxWithGroups does, so a change there reaches the callers of both.
void clsTemplateDBManager::fillBoxWithBothGroups(infCatalogueBox* box, const QString& groupToSelect,
                                                 bool includeAllCategories, bool includeUnassignedCategories)
{
    fillBoxWithGroups(box, groupToSelect, includeAllCategories, includeUnassignedCategories);
}

void clsTemplateDBManager::fillBoxWithGroups(infCatalogueBox* box, const QString& groupToSelect,
                                             bool includeAllCategories, bool includeUnassignedCategories)
{
    if (!m_db || !box)
        return;
    try {
        fillWithPseudoEntries(box, groupToSelect, kAllCategories, includeAllCategories, kUnassignedCategories,
                              includeUnassignedCategories);
        // Has to come after the pseudo entries, since adding those empties the box. The name to
        // select is handed over as well, as it may be that of a real group.
        m_db->appendBoxWithAllGroups(box, groupToSelect);
    } catch (const std::exception& e) {
        // The exception ends here, and the box keeps whatever was added before it was thrown.
        reportFailure("fillBoxWithGroups", e);
    }
}

// Takes the same steps as fillBoxWithGroups, but a box of categories gets the pseudo entries for
// products, not those for categories.
void clsTemplateDBManager::fillBoxWithAllCategories(infCatalogueBox* box, const QString& categoryToSelect,
                                                    bool includeAllProducts, bool includeUnassignedProducts)
{
    if (!m_db || !box)
        return;
    try {
        fillWithPseudoEntries(box, categoryToSelect, kAllProducts, includeAllProducts, kUnassignedProducts,
                              includeUnassignedProducts);
        m_db->appendBoxWithAllCategories(box, categoryToSelect);
    } catch (const std::exception& e) {
        reportFailure("fillBoxWithAllCategories", e);
    }
}

// Adds no pseudo entry and catches nothing, so an exception from the database reaches the caller.
// The other short fills without a try block behave alike.
void clsTemplateDBManager::fillBoxWithAllProducts(infCatalogueBox* box, const QString& productToSelect)
{
    if (!m_db || !box)
        return;
    box->clear();
    m_db->appendBoxWithAllProducts(box, productToSelect);
}

void clsTemplateDBManager::fillBoxWithCategoriesInGroup(const QString& groupName, infCatalogueBox* box,
                                                        const QString& categoryToSelect, bool includeAllProducts)
{
    if (!m_db || !box)
        return;
    try {
        box->clear();
        m_db->appendBoxWithCategoriesInGroup(groupName.trimmed(), box, categoryToSelect);
        if (!includeAllProducts)
            return;
        // Inserted at position 0 after the categories are in, so that it heads the list in a
        // sorted box too. With addItem, a sorted box holding "Address" would put "All Products"
        // second.
        box->insertItem(0, kAllProducts);
        // An empty categoryToSelect means "All Products" here. In fillBoxWithAllCategories an
        // empty name selects no pseudo entry.
        if (kAllProducts.compare(categoryToSelect, Qt::CaseInsensitive) == 0 || categoryToSelect.isEmpty()) {
            // Selecting an entry in a multiple-selection box leaves the other flags as they are,
            // so all flags are taken off first and "All Products" ends up as the sole selection. A
            // single-selection box needs no such step, because a new current entry replaces the
            // old one.
            if (box->isMultiSelect())
                for (int i = 0; i < box->count(); ++i)
                    box->setSelected(i, false);
            modCatalogueBox::selectListItemAtIndex(box, 0);
        }
    } catch (const std::exception& e) {
        reportFailure("fillBoxWithCategoriesInGroup", e);
    }
}

void clsTemplateDBManager::fillBoxWithCategoriesNotInGroup(const QString& groupName, infCatalogueBox* box)
{
    if (!m_db || !box)
        return;
    box->clear();
    // The empty last argument means that no name is asked to be selected.
    m_db->appendBoxWithCategoriesNotInGroup(groupName.trimmed(), box, QString());
}

void clsTemplateDBManager::fillBoxWithProductsInCategory(const QString& categoryName, infCatalogueBox* box,
                                                         const QString& productToSelect)
{
    if (!m_db || !box)
        return;
    box->clear();
    m_db->appendBoxWithProductsInCategory(categoryName.trimmed(), box, productToSelect);
}

void clsTemplateDBManager::fillBoxWithProductsNotInCategory(const QString& categoryName, infCatalogueBox* box)
{
    if (!m_db || !box)
        return;
    box->clear();
    m_db->appendBoxWithProductsNotInCategory(categoryName.trimmed(), box, QString());
}

void clsTemplateDBManager::fillBoxWithProductsInGroup(const QString& groupName, infCatalogueBox* box,
                                                      const QString& productToSelect)
{
    if (!m_db || !box)
        return;
    box->clear();
    m_db->appendBoxWithProductsInGroup(groupName.trimmed(), box, productToSelect);
}

void clsTemplateDBManager::fillListViewForSelectedCriteria(infCatalogueListView* view, const QString& productName,
                                                           const QString& categoryName, const QString& width,
                                                           const QString& height, const QString& rows,
                                                           const QString& columns, const QString& groupName,
                                                           bool includeUnassigned)
{
    if (!m_db || !view)
        return;
    view->clear();
    m_db->appendListViewForSelectedCriteria(view, productName, categoryName, width, height, rows, columns, groupName);
    // The view is not cleared in between, so these rows join those of the first query. The filters
    // are the same except for groupName, which this query does not take.
    if (includeUnassigned)
        m_db->appendListViewForUnassignedProducts(view, productName, categoryName, width, height, rows, columns);
}

void clsTemplateDBManager::fillBoxWithUnassignedProducts(infCatalogueBox* box, const QString& productToSelect)
{
    if (!m_db || !box)
        return;
    box->clear();
    m_db->fillBoxWithUnassignedProducts(box, productToSelect);
}

void clsTemplateDBManager::fillBoxWithUnassignedCategories(infCatalogueBox* box, const QString& categoryToSelect)
{
    if (!m_db || !box)
        return;
    box->clear();
    m_db->fillBoxWithUnassignedCategories(box, categoryToSelect);
}

bool clsTemplateDBManager::isGroupPresent(const QString& groupName)
{
    // Trimming keeps blanks around typed text from hiding a stored name. False can also mean that
    // there is no database.
    return m_db && m_db->isGroupPresent(groupName.trimmed());
}

bool clsTemplateDBManager::isCategoryPresent(const QString& categoryName)
{
    return m_db && m_db->isCategoryPresent(categoryName.trimmed());
}

bool clsTemplateDBManager::isProductPresent(const QString& productName)
{
    return m_db && m_db->isProductPresent(productName.trimmed());
}

// Checks the name and then adds the group. False covers a null argument, a missing database, a
// reserved or taken name, an exception and a refusal by the database; the caller can't tell which
// it was.
bool clsTemplateDBManager::addGroup(clsGroupInfo* group)
{
    // Declared before the try block so that it lives until the method ends, through the report of
    // a failure too.
    clsMousePointer pointer;
    pointer.showWaitingState();
    try {
        if (!group || !m_db)
            return false;
        // The trimmed name is written back before the checks, so the name tested is the name
        // stored. The caller's object keeps it even when the group is then refused.
        group->setName(group->getName().trimmed());
        if (isReservedWord(group->getName()) || m_db->isGroupPresent(group->getName()))
            return false;
        return m_db->addGroup(group);
    } catch (const std::exception& e) {
        reportFailure("addGroup", e);
        return false;
    }
}

// The object carries the new name and oldGroupName tells which stored group is meant. All tests
// run before the database is changed, so a refused update leaves the stored group as it was.
bool clsTemplateDBManager::updateGroup(clsGroupInfo* group, const QString& oldGroupName)
{
    try {
        const QString oldName = oldGroupName.trimmed();
        if (!m_db || !group)
            return false;
        group->setName(group->getName().trimmed());
        const QString newName = group->getName();
        if (isReservedWord(newName))
            return false;
        // A name that is unchanged, or changed in letter case only, skips this test, as the group
        // being edited could itself be the one found. "Mail" to "MAIL" goes through, while "Mail"
        // to "Post" is refused if a "Post" exists.
        if (newName.compare(oldName, Qt::CaseInsensitive) != 0 && m_db->isGroupPresent(newName))
            return false;
        // An update needs its old group to be present still; it does not turn into an add when
        // that group is gone.
        if (!m_db->isGroupPresent(oldName))
            return false;
        return m_db->updateGroup(group, oldName);
    } catch (const std::exception& e) {
        reportFailure("updateGroup", e);
        return false;
    }
}

bool clsTemplateDBManager::deleteGroup(const QString& groupName)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    // False means either no database or a deletion the database turned down. Exceptions are not
    // caught here.
    return m_db && m_db->deleteGroup(groupName.trimmed());
}

// Follows addGroup, but looks for taken names among categories only, so these checks let a
// category share its name with a group. The reserved words are the same for every kind: a category
// can't be called "All Products" either.
bool clsTemplateDBManager::addCategory(clsCategoryInfo* category)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    try {
        if (!category || !m_db)
            return false;
        category->setName(category->getName().trimmed());
        if (isReservedWord(category->getName()) || m_db->isCategoryPresent(category->getName()))
            return false;
        return m_db->addCategory(category);
    } catch (const std::exception& e) {
        reportFailure("addCategory", e);
        return false;
    }
}

bool clsTemplateDBManager::updateCategory(clsCategoryInfo* category, const QString& oldCategoryName)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    try {
        const QString oldName = oldCategoryName.trimmed();
        if (!m_db || !category)
            return false;
        category->setName(category->getName().trimmed());
        const QString newName = category->getName();
        if (isReservedWord(newName))
            return false;
        // As in updateGroup, a change of letter case alone must not count as a clash with the
        // category itself.
        if (newName.compare(oldName, Qt::CaseInsensitive) != 0 && m_db->isCategoryPresent(newName))
            return false;
        if (!m_db->isCategoryPresent(oldName))
            return false;
        return m_db->updateCategory(category, oldName);
    } catch (const std::exception& e) {
        reportFailure("updateCategory", e);
        return false;
    }
}

bool clsTemplateDBManager::deleteCategory(const QString& categoryName)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    return m_db && m_db->deleteCategory(categoryName.trimmed());
}

bool clsTemplateDBManager::addProduct(clsTemplateInfo* stock)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    try {
        if (!stock || !m_db)
            return false;
        // A product keeps its name under setProductName, but the rule is that of addGroup: trim in
        // place first, then test, then store.
        stock->setProductName(stock->getProductName().trimmed());
        if (isReservedWord(stock->getProductName()) || m_db->isProductPresent(stock->getProductName()))
            return false;
        return m_db->addProduct(stock);
    } catch (const std::exception& e) {
        reportFailure("addProduct", e);
        return false;
    }
}

bool clsTemplateDBManager::updateProduct(clsTemplateInfo* stock, const QString& oldProductName)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    try {
        const QString oldName = oldProductName.trimmed();
        if (!m_db || !stock)
            return false;
        stock->setProductName(stock->getProductName().trimmed());
        const QString newName = stock->getProductName();
        if (isReservedWord(newName))
            return false;
        // Both names are trimmed by now, so " A4 Label " against an old "a4 label" counts as
        // unchanged and skips the search for a taken name.
        if (newName.compare(oldName, Qt::CaseInsensitive) != 0 && m_db->isProductPresent(newName))
            return false;
        if (!m_db->isProductPresent(oldName))
            return false;
        return m_db->updateProduct(stock, oldName);
    } catch (const std::exception& e) {
        reportFailure("updateProduct", e);
        return false;
    }
}

bool clsTemplateDBManager::deleteProduct(const QString& productName)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    return m_db && m_db->deleteProduct(productName.trimmed());
}

bool clsTemplateDBManager::addProductInCategory(const QString& categoryName, const QString& productName)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    // Only the category name is trimmed; the product name goes to the database exactly as given.
    return m_db && m_db->addProductInCategory(categoryName.trimmed(), productName);
}

bool clsTemplateDBManager::updateCategorizedProductsForCategory(const QString& categoryName,
                                                                const infCatalogueBox* productBox)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    // The box is input here and is not changed. A null box gives false before the database is
    // asked.
    return m_db && productBox && m_db->updateCategorizedProductsForCategory(categoryName.trimmed(), productBox);
}

bool clsTemplateDBManager::addCategoryInGroup(const QString& groupName, const QString& categoryName)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    return m_db && m_db->addCategoryInGroup(groupName.trimmed(), categoryName);
}

void clsTemplateDBManager::copySelectedCategoriesToGroup(const QString& targetGroup, const QString& sourceGroup,
                                                         const infCatalogueBox* categoryBox, bool move)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    // Names and box are passed on as they come, without trimming. With no database the call does
    // nothing, and the caller gets no result either way.
    if (m_db)
        m_db->copySelectedCategoriesToGroup(targetGroup, sourceGroup, categoryBox, move);
}

void clsTemplateDBManager::copySelectedProductsToCategory(const QString& targetCategory, const QString& sourceCategory,
                                                          const infCatalogueBox* productBox, bool move)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    if (m_db)
        m_db->copySelectedProductsToCategory(targetCategory, sourceCategory, productBox, move);
}

bool clsTemplateDBManager::updateGroupCategoriesForGroupName(const QString& groupName, const infCatalogueBox* categoryBox)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    return m_db && categoryBox && m_db->updateGroupCategoriesForGroupName(groupName.trimmed(), categoryBox);
}

// Compares the whole text, so " all products " is reserved and "All Products 2" is not. An empty
// text matches none of the words and answers false.
bool clsTemplateDBManager::isReservedWord(const QString& text)
{
    const QString name = text.trimmed();
    for (const QString* reserved : {&kAllCategories, &kAllProducts, &kUnassignedCategories, &kUnassignedProducts, &kSelect})
        if (name.compare(*reserved, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Typed " 50%  a4 " is trimmed, escaped to "50\%  a4", split into "50\%" and "a4", and joined to
// "%50\%%a4%". Empty input gives "%%", which as a LIKE pattern matches any text. The escapes work
// only in a comparison that takes the backslash as its escape character.
QString clsTemplateDBManager::getSearchPattern(const QString& typed)
{
    QString escaped;
    for (const QChar ch : typed.trimmed()) {
        // The backslash is escaped too, or a typed one would act on the character after it. This
        // must happen before the wildcards are joined in, since they have to stay unescaped.
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += ch;
    }
    // Skipping empty parts makes several spaces in a row count as one gap. Words must appear in
    // the typed order to match.
    const QStringList words = escaped.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QLatin1Char('%') + words.join(QLatin1Char('%')) + QLatin1Char('%');
}

namespace modTemplateCatalogue {
namespace {
// Each call reaches the catalogue through a manager of its own, as every window does.
class clsStockCatalogue : public infStockCatalogue
{
public:
    explicit clsStockCatalogue(const std::shared_ptr<clsTemplateDB>& database) : m_db(database) {}
    bool isProductPresent(const QString& productName) override { return manager().isProductPresent(productName); }
    std::shared_ptr<clsTemplateInfo> getLabelData(const QString& productName) override
    {
        // The manager is a temporary that is gone after this statement; the returned shared
        // pointer does not depend on it.
        return manager().getLabelData(productName);
    }

private:
    // With m_db null, the default constructor asks for the application's database anew on each
    // call, so a database opened after installation is found.
    clsTemplateDBManager manager() const { return m_db ? clsTemplateDBManager(m_db) : clsTemplateDBManager(); }
    std::shared_ptr<clsTemplateDB> m_db;
};
} // namespace

void installStockCatalogue(const std::shared_ptr<clsTemplateDB>& database)
{
    // The catalogue object shares ownership of a given database, which therefore lives at least as
    // long as the object does.
    modStockCatalogue::install(std::make_shared<clsStockCatalogue>(database));
}
} // namespace modTemplateCatalogue
