/*
 * Copies and compares the settings of a record search. Both public comparisons rest on one private
 * test of everything but the direction and then add their own test of it, so for otherwise equal
 * settings exactly one of them is true.
 */
#include "data/query/clsWDOFindCriteria.h"

#include "util/modDefaults.h"

clsWDOFindCriteria::clsWDOFindCriteria() : m_matchCriteria(modDefaults::getDefaultMatchCriteria()) {}

void clsWDOFindCriteria::assignObject(const clsWDOFindCriteria* criteria)
{
    if (!criteria || criteria == this)
        return;
    m_findWhat = criteria->m_findWhat;
    m_lookIn = criteria->m_lookIn;
    m_matchCriteria = criteria->m_matchCriteria;
    m_matchCase = criteria->m_matchCase;
    m_searchDirection = criteria->m_searchDirection;
}

// A null argument gives false here, and so in both callers.
bool clsWDOFindCriteria::isSameExceptDirection(const clsWDOFindCriteria* c) const
{
    return c && m_findWhat.compare(c->m_findWhat, Qt::CaseInsensitive) == 0 && m_lookIn == c->m_lookIn
           && m_matchCriteria == c->m_matchCriteria && m_matchCase == c->m_matchCase;
}

bool clsWDOFindCriteria::isSameAs(const clsWDOFindCriteria* c) const
{
    return isSameExceptDirection(c) && m_searchDirection == c->m_searchDirection;
}

bool clsWDOFindCriteria::isJustSearchDirectionDifferent(const clsWDOFindCriteria* c) const
{
    return isSameExceptDirection(c) && m_searchDirection != c->m_searchDirection;
}
