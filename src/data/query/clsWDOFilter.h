/*
 * Holds one filter's state and the calls that edit it, turn it into a condition and store it.
 * Editors either replace the contents through the setters or work directly on the shared list from
 * getFilterCriteriaList. The setters check nothing and do not touch each other's fields, so
 * setting a list or a text takes effect only once setFilterOption selects it. The saved text
 * carries ID, name, option, custom text and criteria; the remaining fields live only in memory.
 */
#pragma once

#include "data/query/clsWDOFilterCriteriaList.h"
#include "base/infPersistentObject.h"

#include <QList>
#include <QPair>

#include <functional>
#include <memory>

// The record filter: no filter, a list of criteria or a custom condition text.
class clsWDOFilter : public infPersistentObject
{
public:
    // The numbers are written to the saved text as FilterOption, so existing values must keep
    // their meaning.
    enum FilterOption { foNone = 0, foCriteriaList = 1, foCustomSQL = 2 };
    // Asked whether the filter's condition can run against the listener's database.
    using RunnableHandler = std::function<bool(clsWDOFilter& filter)>;

    clsWDOFilter();

    void assignObject(const clsWDOFilter* other);
    void setID(int id) { m_id = id; }
    int getID() const { return m_id; }
    void setName(const QString& name) { m_name = name; }
    QString getName() const { return m_name; }
    void setIsBuiltIn(bool value) { m_isBuiltIn = value; }
    bool getIsBuiltIn() const { return m_isBuiltIn; }
    // Any number is accepted; one outside FilterOption makes getMatchCondition return an empty
    // text.
    void setFilterOption(int option) { m_filterOption = option; }
    int getFilterOption() const { return m_filterOption; }
    void setCustomSQLFilter(const QString& text) { m_customSQLFilter = text; }
    QString getCustomSQLFilter() const { return m_customSQLFilter; }
    void setFilterCriteriaList(const clsWDOFilterCriteriaList* list);
    // Hands out the live list, not a copy: edits through it change this filter at once, until
    // resetFilter puts another list in its place.
    std::shared_ptr<clsWDOFilterCriteriaList> getFilterCriteriaList() const { return m_criteria; }
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    void setToDefault();
    // The condition as shown and stored; with binds, the executed form (values as placeholders).
    QString getMatchCondition(const clsWDOLiterals* literals, bool forFilterProperty,
                              clsWDOBoundValues* binds = nullptr) const;
    QString getMatchConditionForValidation(const clsWDOLiterals* literals, clsWDOBoundValues* binds = nullptr) const;
    QString getMatchConditionForDisjointRS(bool forFilterProperty) const;
    bool isValidFilter(const clsWDOXColumnList* columns);
    bool isValidForDisjointRS(const clsWDOXColumnList* columns) const;
    bool synchronize(const clsWDOXColumnList* columns);
    void setCardSourceID(int id) { m_cardSourceID = id; }
    int getCardSourceID() const { return m_cardSourceID; }
    bool isSameAs(const clsWDOFilter* other) const;
    bool appendFilter(const clsWDOFilter* other, int logicalOperation, const clsWDOLiterals* literals);
    void resetFilter();

    // The stored-filter row ("resFilter"): the one column the filter writes, and a load from a row.
    QList<QPair<QString, QString>> getColumnValuePairs() const;
    bool loadFromRow(const QString& filterData, int rowID);
    QString GetLockTableName() const { return QStringLiteral("resFilter"); }
    // The same ID that loadFromRow takes from the row, so it is 0 for a filter that has been given
    // none.
    int GetLockRowID() const { return m_id; }

    // The listener of the filter's runnable question (the select filter choice).
    void setRunnableHandler(RunnableHandler handler) { m_runnableHandler = std::move(handler); }

    QString getClassName() const override { return QStringLiteral("clsWDOFilter"); }
    QString getSaveTag() const override { return QStringLiteral("Filter"); }
    QString writeObject() const override;
    void writeObjectTo(QString& out) const override;
    bool readObject(const QString& text) override;
    bool readObjectView(const TaggedTextView& text) override;
    bool assignObject(const infPersistentObject& other) override;

    static QString getLogicalOperationString(int code);

private:
    bool joinCriteriaList(const clsWDOFilterCriteriaList* other, int logicalOperation);

    int m_id = 0;
    QString m_name;
    // Neither saved nor copied by assignObject, so it has to be set again on a loaded or copied
    // filter.
    bool m_isBuiltIn = false;
    int m_filterOption = foNone;
    QString m_customSQLFilter;
    // Created in the constructor and replaced only by resetFilter, so it is never null and the
    // methods use it without a check.
    std::shared_ptr<clsWDOFilterCriteriaList> m_criteria;
    int m_cardSourceID = 0;
    // May be empty; synchronize then treats custom text as not runnable.
    RunnableHandler m_runnableHandler;
};
