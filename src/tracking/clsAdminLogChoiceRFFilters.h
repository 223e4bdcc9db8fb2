#pragma once

#include "company/clsAdminSQL.h"
#include "data/query/clsWDOFilterCriteriaList.h"
#include "base/infPersistentObject.h"

// Filters on the report fields of a log: one filter criterion per report field, its left operand
// naming the field's column (logPerson.ReportField1 to 8).
class clsAdminLogChoiceRFFilters : public infPersistentObject
{
public:
    void setReportFilters(const clsWDOFilterCriteriaList* filters);
    clsWDOFilterCriteriaList& getReportFilters() { return m_filters; }
    const clsWDOFilterCriteriaList& getReportFilters() const { return m_filters; }
    void clearReportFieldFilters() { m_filters.clearCriteriaList(); }
    void addFieldFilterCriteria(const clsWDOFilterCriteria* criteria) { m_filters.addFilterCriteria(criteria); }
    std::shared_ptr<clsWDOFilterCriteria> getFieldFilterCriteriaByIndex(int position) const;
    std::shared_ptr<clsWDOFilterCriteria> getFieldFilterCriteriaByColumnName(const QString& name) const;

    // The first criterion of each report field, joined with AND; values bound.
    AdminStatement getSQLString() const;

    void assignObject(const clsAdminLogChoiceRFFilters& other) { setReportFilters(&other.m_filters); }
    QString getClassName() const override { return QStringLiteral("clsAdminLogChoiceRFFilters"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogRFFilters"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    clsWDOFilterCriteriaList m_filters;
};
