#pragma once

#include <QString>

// How a find text must match a field value; the numbers are the positions in the criteria
// dialog's match box and are stored in the user's database options.
enum FindMatchCriteria : int {
    fmAnyPart = 0,
    fmWholeField = 1,
    fmStartOfField = 2,
    fmEndOfField = 3,
};

// The direction of a search: NEXT searches forward, PREVIOUS backward.
enum FindDirection : int { fdForward = 0, fdBackward = 1 };

// What a record search looks for: the find text, one column or every searchable column (an
// empty look-in column), how the text must match, whether case counts, and the direction.
class clsWDOFindCriteria
{
public:
    // Match criteria from the current user's database options (0 without a user).
    clsWDOFindCriteria();

    void assignObject(const clsWDOFindCriteria* criteria);
    void setFindWhat(const QString& text) { m_findWhat = text; }
    QString getFindWhat() const { return m_findWhat; }
    void setLookIn(const QString& columnName) { m_lookIn = columnName; }
    QString getLookIn() const { return m_lookIn; }
    void setMatchCriteria(int code) { m_matchCriteria = code; }
    int getMatchCriteria() const { return m_matchCriteria; }
    void setMatchCase(bool flag) { m_matchCase = flag; }
    bool getMatchCase() const { return m_matchCase; }
    void setSearchDirection(int code) { m_searchDirection = code; }
    int getSearchDirection() const { return m_searchDirection; }
    // The find texts compare without regard to case, the look-in columns with it.
    bool isSameAs(const clsWDOFindCriteria* criteria) const;
    bool isJustSearchDirectionDifferent(const clsWDOFindCriteria* criteria) const;

private:
    bool isSameExceptDirection(const clsWDOFindCriteria* criteria) const;

    QString m_findWhat;
    QString m_lookIn;
    int m_matchCriteria = fmAnyPart;
    bool m_matchCase = false;
    int m_searchDirection = fdForward;
};
