#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class clsCategoryInfo;
class clsCollObj;
class clsGroupInfo;
class clsTemplateInfo;
class clsWDORecordset;
class clsWDOSession;
class infCatalogueBox;
class infCatalogueListView;

// The label-template database: the catalogue of label and card stock. It reaches the file only
// through the stored queries the file holds, each run by name with its parameters bound by name.
// Lengths are inches in the file and thousandths of an inch in memory.
class clsTemplateDB
{
public:
    clsTemplateDB() { initializeObject(); }

    // Records and stock descriptions
    void assignObject(const clsTemplateDB& other);
    void setWDOSession(const std::shared_ptr<clsWDOSession>& session) { m_session = session; }
    std::shared_ptr<clsWDOSession> getWDOSession() const
    {
        loadIfPending();
        return m_session;
    }
    std::shared_ptr<clsGroupInfo> getGroupData(const QString& groupName);
    std::shared_ptr<clsCategoryInfo> getCategoryData(const QString& categoryName);
    std::shared_ptr<clsTemplateInfo> getLabelData(const QString& productName);
    QString getGroupNameForCategoryAndProduct(const QString& categoryName, const QString& productName);

    // Lists
    void appendBoxWithProductsInGroup(const QString& groupName, infCatalogueBox* box, const QString& nameToSelect);
    void appendBoxWithAllGroups(infCatalogueBox* box, const QString& nameToSelect);
    void appendBoxWithAllCategories(infCatalogueBox* box, const QString& nameToSelect);
    void appendBoxWithAllProducts(infCatalogueBox* box, const QString& nameToSelect);
    void appendBoxWithCategoriesInGroup(const QString& groupName, infCatalogueBox* box, const QString& nameToSelect);
    void appendBoxWithCategoriesNotInGroup(const QString& groupName, infCatalogueBox* box, const QString& nameToSelect);
    void appendBoxWithProductsInCategory(const QString& categoryName, infCatalogueBox* box, const QString& nameToSelect);
    void appendBoxWithProductsNotInCategory(const QString& categoryName, infCatalogueBox* box,
                                            const QString& nameToSelect);
    void appendListViewForSelectedCriteria(infCatalogueListView* view, const QString& productName,
                                           const QString& categoryName, const QString& width, const QString& height,
                                           const QString& rows, const QString& columns, const QString& groupName);

    // Edits. Each edit that runs several queries runs them in one transaction, undone whole at
    // the first failure.
    bool addGroup(clsGroupInfo* group);
    bool updateGroup(clsGroupInfo* group, const QString& oldGroupName);
    bool deleteGroup(const QString& groupName);
    bool addCategory(clsCategoryInfo* category);
    bool addCategoryInGroup(const QString& groupName, const QString& categoryName);
    bool updateCategory(clsCategoryInfo* category, const QString& oldCategoryName);
    bool deleteCategory(const QString& categoryName);
    bool addProduct(clsTemplateInfo* stock);
    bool updateProduct(clsTemplateInfo* stock, const QString& oldProductName);
    bool deleteProduct(const QString& productName);
    bool addGroupCategories(const QString& groupName, const QString& categoryName);
    bool updateGroupCategoriesForGroupName(const QString& groupName, const infCatalogueBox* list);
    bool deleteGroupCategoriesForGroupName(const QString& groupName);
    bool addProductInCategory(const QString& categoryName, const QString& productName);
    bool updateCategorizedProductsForCategory(const QString& categoryName, const infCatalogueBox* list);
    bool deleteCategorizedProductsForCategory(const QString& categoryName);
    void addSelectedProductsInCategory(const QString& categoryName, const infCatalogueBox* list);
    void deleteSelectedProductsFromCategory(const QString& categoryName, const infCatalogueBox* list);
    bool addSelectedCategoriesInGroup(const QString& groupName, const infCatalogueBox* list);
    bool deleteSelectedCategoriesFromGroup(const QString& groupName, const infCatalogueBox* list);

    void initializeObject() {}
    // Opens the file; false, with the file named in the log, when it is missing or does not open.
    bool loadDB();
    bool loadDB(const QString& filePath);
    // Opens the file (the user's catalogue when none is named) with the catalogue's first use
    // instead of now: a start that shows no stock does not pay for it.
    void loadDBOnFirstUse(const QString& filePath = QString());
    // Copies the catalogue shipped with the program to the user's path when no file is there.
    static bool installCatalogueFile(const QString& shippedPath, const QString& userPath);
    bool isLoaded() const
    {
        loadIfPending();
        return m_session != nullptr;
    }
    QString getFilePath() const
    {
        loadIfPending();
        return m_filePath;
    }

    bool isGroupPresent(const QString& groupName);
    bool isCategoryPresent(const QString& categoryName);
    bool isProductPresent(const QString& productName);
    bool isCategoryPresentInGroup(const QString& groupName, const QString& categoryName);
    bool isProductPresentInCategory(const QString& categoryName, const QString& productName);

    void copySelectedCategoriesToGroup(const QString& targetGroup, const QString& sourceGroup,
                                       const infCatalogueBox* list, bool move);
    void copySelectedProductsToCategory(const QString& targetCategory, const QString& sourceCategory,
                                        const infCatalogueBox* list, bool move);

    void fillBoxWithUnassignedCategories(infCatalogueBox* box, const QString& nameToSelect);
    void fillBoxWithUnassignedProducts(infCatalogueBox* box, const QString& nameToSelect);
    void appendListViewForUnassignedProducts(infCatalogueListView* view, const QString& productName,
                                             const QString& categoryName, const QString& width,
                                             const QString& height, const QString& rows, const QString& columns);

private:
    void loadIfPending() const;

    std::shared_ptr<clsCollObj> getRegionObjects(const QString& productName);
    bool addRegion(const clsCollObj* clipObjects, const QString& productName);
    bool deleteRegion(const QString& productName);

    // Runs a stored query; on failure shows the session's error text once and answers false.
    bool runQuery(const QString& name, const QStringList& names, const QVariantList& values, bool rows,
                  std::shared_ptr<clsWDORecordset>* recordset = nullptr);
    bool runAction(const QString& name, const QStringList& names, const QVariantList& values)
    {
        return runQuery(name, names, values, false);
    }
    bool hasRows(const QString& name, const QStringList& names, const QVariantList& values);
    void appendNames(const QString& query, const QStringList& names, const QVariantList& values,
                     const QString& column, infCatalogueBox* box, const QString& nameToSelect, bool selectFirstAlways);
    // Runs the steps in one transaction: kept when they all answer true, undone otherwise.
    bool inTransaction(const std::function<bool()>& steps);
    bool writeProductRow(const QString& query, const clsTemplateInfo& stock, const QString& newName,
                         const QString& name);
    bool replaceLinksFromList(const QString& ownerName, const infCatalogueBox* list, bool groups);
    bool editSelection(const QString& ownerName, const infCatalogueBox* list, bool groups, bool add);

    std::shared_ptr<clsWDOSession> m_session;
    QString m_filePath;
    bool m_loadPending = false;
    QString m_pendingPath;
};
