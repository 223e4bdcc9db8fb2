#pragma once

#include "data/query/clsWDOColumnValue.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOFilterCriteriaList.h"

// A criterion "column <compareMethod> rhs" with a value of the given type on the right, joined to
// the next one by logicalOperation, in the given parentheses.
inline clsWDOFilterCriteria columnCriterion(const QString& column, int compareMethod, int rhsType, const QString& rhs,
                                            int logicalOperation = loEnd,
                                            const QString& begParenthesis = QStringLiteral("("),
                                            const QString& endParenthesis = QStringLiteral(")"))
{
    clsWDOFilterCriteria c;
    c.getLHSValue()->setValueType(vtColumn);
    c.getLHSValue()->setValue(column);
    c.setCompareMethod(compareMethod);
    c.getRHSValue()->setValueType(rhsType);
    c.getRHSValue()->setValue(rhs);
    c.setBegParenthesis(begParenthesis);
    c.setEndParenthesis(endParenthesis);
    c.setLogicalOperation(logicalOperation);
    return c;
}

// A filter on a criteria list of that one criterion.
inline clsWDOFilter criteriaFilter(const QString& column, int compareMethod, int rhsType, const QString& rhs)
{
    clsWDOFilter f;
    f.setFilterOption(clsWDOFilter::foCriteriaList);
    const clsWDOFilterCriteria c = columnCriterion(column, compareMethod, rhsType, rhs);
    f.getFilterCriteriaList()->addFilterCriteria(&c);
    return f;
}
