/*
 * Declares an ordered list of filter criteria that can be copied, compared, saved, turned into
 * condition text and checked against columns. Both validity checks that may fail with an
 * explanation are non-const because they store it; isValidForDisjointRS is const and answers
 * without one.
 */
#pragma once

#include "data/query/clsWDOFilterCriteria.h"
#include "util/clsArrayList.h"
#include "base/infPersistentObject.h"

#include <memory>

// The ordered criteria of a filter, joined into one WHERE condition.
class clsWDOFilterCriteriaList : public infPersistentObject
{
public:
    using CriteriaPtr = std::shared_ptr<clsWDOFilterCriteria>;

    void assignObject(const clsWDOFilterCriteriaList* other);
    bool addFilterCriteria(const clsWDOFilterCriteria* criteria);
    bool removeFilterCriteria(int position);
    CriteriaPtr getFilterCriteria(int position) const;
    CriteriaPtr getFilterCriteriaByColumnName(const QString& columnName) const;
    // Valid positions run from 1 up to and including this number, which is 0 for an empty list.
    int getNumberOfFilterCriteria() const { return m_criteria.getNumberOfItems(); }
    void clearCriteriaList() { m_criteria.clear(); }
    bool appendCriteriaList(const clsWDOFilterCriteriaList* other);
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    QString getMatchCondition(const clsWDOLiterals* literals, bool forFilterProperty,
                              clsWDOBoundValues* binds = nullptr) const;
    bool isFilterCriteriaValid(const clsWDOXColumnList* columns);
    // Changes the list itself: criteria that no longer fit are removed for good, even when the
    // result is false.
    bool synchronize(const clsWDOXColumnList* columns);
    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();
    bool isSameAs(const clsWDOFilterCriteriaList* other) const;
    bool isValidForDisjointRS(const clsWDOXColumnList* columns) const;

    static QString getMsgInvalidFilterCriteria(const QString& criteriaText);
    static QString getMsgParenthesisDoNotMatch();
    static bool isCompareMethodSupportedByFilter(int method);

    QString getClassName() const override { return QStringLiteral("clsWDOFilterCriteriaList"); }
    // Names the outer block that writeObjectTo puts around the saved criteria.
    QString getSaveTag() const override { return QStringLiteral("FilterCriteriaList"); }
    QString writeObject() const override;
    void writeObjectTo(QString& out) const override;
    bool readObject(const QString& text) override;
    bool readObjectView(const TaggedTextView& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    void setErrorMessage(const QString& text) { m_error = text; }

    // May yield null for a position, which is why the loops test each criterion before using it.
    clsArrayList m_criteria;
    // Stays until readErrorMessage takes it or a later failure replaces it.
    QString m_error;
};
