/*
 * Holds a sort option beside the two contents it can select, a criteria list and a custom text.
 * Storing either content does not select it: getSortCondition ignores it until setSortOption names
 * it.
 */
#pragma once

#include "data/query/clsWDOSortCriteriaList.h"
#include "base/infPersistentObject.h"

#include <memory>

class clsWDOLiterals;
class clsWDOBoundValues;
class clsWDOXColumnList;

// The sort of a select statement: none, the criteria list or a custom SQL text.
class clsWDOSort : public infPersistentObject
{
public:
    // The numbers are written to saved text, so existing values must keep their meaning.
    enum SortOption { soNone = 0, soCriteriaList = 1, soCustomSQL = 2 };

    clsWDOSort();

    void assignObject(const clsWDOSort* other);
    bool isSameAs(const clsWDOSort* other) const;
    void setSortOption(int option) { m_sortOption = option; }
    int getSortOption() const { return m_sortOption; }
    void setCustomSQLSort(const QString& text) { m_customSQLSort = text; }
    QString getCustomSQLSort() const { return m_customSQLSort; }
    // Copies the criteria; a null list empties the present one.
    void setSortCriteriaList(const clsWDOSortCriteriaList* list);
    // Gives the live list, so changes made through it alter this sort.
    std::shared_ptr<clsWDOSortCriteriaList> getSortCriteriaList() const { return m_criteria; }
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    void setToDefault();
    // With binds, a custom SQL sort marks the statement as carrying free text.
    QString getSortCondition(const clsWDOLiterals* literals, clsWDOBoundValues* binds = nullptr) const;
    bool synchronize(const clsWDOXColumnList* columns);

    QString getClassName() const override { return QStringLiteral("clsWDOSort"); }
    QString getSaveTag() const override { return QStringLiteral("WDOSort"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_sortOption = soNone;
    QString m_customSQLSort;
    // Created in the constructor and used without a null check; its content is replaced, the list
    // object is not.
    std::shared_ptr<clsWDOSortCriteriaList> m_criteria;
};
