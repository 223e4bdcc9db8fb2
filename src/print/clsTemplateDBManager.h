#pragma once

#include <QString>

#include <memory>

class clsCategoryInfo;
class clsGroupInfo;
class clsTemplateDB;
class clsTemplateInfo;
class infCatalogueBox;
class infCatalogueListView;

// The one door of windows and controls to the stock catalogue: lists with their pseudo entries,
// and edits guarded against blanks around names, reserved names and names already taken. It
// shows no message; the windows test the same conditions first and word their own.
class clsTemplateDBManager
{
public:
    static const QString kAllCategories;
    static const QString kAllProducts;
    static const QString kUnassignedCategories;
    static const QString kUnassignedProducts;
    static const QString kSelect;

    // Holds the application's template database, or the one given.
    clsTemplateDBManager();
    explicit clsTemplateDBManager(const std::shared_ptr<clsTemplateDB>& database);

    void assignObject(const clsTemplateDBManager&) {}
    std::shared_ptr<clsTemplateDB> getTemplateDB() const { return m_db; }
    // True when the catalogue file is open; a window that finds it closed says so once.
    bool isCatalogueAvailable() const;
    QString getCatalogueFilePath() const;

    std::shared_ptr<clsGroupInfo> getGroupData(const QString& groupName);
    std::shared_ptr<clsCategoryInfo> getCategoryData(const QString& categoryName);
    std::shared_ptr<clsTemplateInfo> getLabelData(const QString& productName);

    void fillBoxWithBothGroups(infCatalogueBox* box, const QString& groupToSelect, bool includeAllCategories,
                               bool includeUnassignedCategories);
    void fillBoxWithGroups(infCatalogueBox* box, const QString& groupToSelect, bool includeAllCategories,
                           bool includeUnassignedCategories);
    void fillBoxWithAllCategories(infCatalogueBox* box, const QString& categoryToSelect, bool includeAllProducts,
                                  bool includeUnassignedProducts);
    void fillBoxWithAllProducts(infCatalogueBox* box, const QString& productToSelect);
    void fillBoxWithCategoriesInGroup(const QString& groupName, infCatalogueBox* box, const QString& categoryToSelect,
                                      bool includeAllProducts);
    void fillBoxWithCategoriesNotInGroup(const QString& groupName, infCatalogueBox* box);
    void fillBoxWithProductsInCategory(const QString& categoryName, infCatalogueBox* box, const QString& productToSelect);
    void fillBoxWithProductsNotInCategory(const QString& categoryName, infCatalogueBox* box);
    void fillBoxWithProductsInGroup(const QString& groupName, infCatalogueBox* box, const QString& productToSelect);
    void fillListViewForSelectedCriteria(infCatalogueListView* view, const QString& productName,
                                         const QString& categoryName, const QString& width, const QString& height,
                                         const QString& rows, const QString& columns, const QString& groupName,
                                         bool includeUnassigned);
    void fillBoxWithUnassignedProducts(infCatalogueBox* box, const QString& productToSelect);
    void fillBoxWithUnassignedCategories(infCatalogueBox* box, const QString& categoryToSelect);

    bool isGroupPresent(const QString& groupName);
    bool isCategoryPresent(const QString& categoryName);
    bool isProductPresent(const QString& productName);
    bool isProductEditable(const QString& productName) { return isProductPresent(productName); }

    bool addGroup(clsGroupInfo* group);
    bool updateGroup(clsGroupInfo* group, const QString& oldGroupName);
    bool deleteGroup(const QString& groupName);
    bool addCategory(clsCategoryInfo* category);
    bool updateCategory(clsCategoryInfo* category, const QString& oldCategoryName);
    bool deleteCategory(const QString& categoryName);
    bool addProduct(clsTemplateInfo* stock);
    bool updateProduct(clsTemplateInfo* stock, const QString& oldProductName);
    bool deleteProduct(const QString& productName);
    bool addProductInCategory(const QString& categoryName, const QString& productName);
    bool updateCategorizedProductsForCategory(const QString& categoryName, const infCatalogueBox* productBox);
    bool addCategoryInGroup(const QString& groupName, const QString& categoryName);
    void copySelectedCategoriesToGroup(const QString& targetGroup, const QString& sourceGroup,
                                       const infCatalogueBox* categoryBox, bool move);
    void copySelectedProductsToCategory(const QString& targetCategory, const QString& sourceCategory,
                                        const infCatalogueBox* productBox, bool move);
    bool updateGroupCategoriesForGroupName(const QString& groupName, const infCatalogueBox* categoryBox);

    // True for the five names of the pseudo entries, blanks around and letter case aside.
    static bool isReservedWord(const QString& text);
    // The search pattern of typed text: "%" around it and for every run of blanks; a "%", "_"
    // or "\\" that the user typed stands for itself.
    static QString getSearchPattern(const QString& typed);

private:
    void fillWithPseudoEntries(infCatalogueBox* box, const QString& toSelect, const QString& first, bool includeFirst,
                               const QString& second, bool includeSecond);

    std::shared_ptr<clsTemplateDB> m_db;
};

// Installs the catalogue where the page settings look for their default stock.
namespace modTemplateCatalogue {
// With a database given, that one; otherwise the application's at each call.
void installStockCatalogue(const std::shared_ptr<clsTemplateDB>& database = nullptr);
}
