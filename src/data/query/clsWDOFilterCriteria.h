#pragma once

#include "data/query/clsWDOColumnValue.h"
#include "base/infPersistentObject.h"

#include <memory>

class clsWDOLiterals;
class clsWDOBoundValues;
class clsWDOXColumnList;

// How a criterion compares its operands; the numbers are stored in documents and filters.
enum CompareMethod : int {
    cmNone = -1,
    cmLessThan = 0, cmLessOrEqual = 1, cmEqual = 2, cmNotEqual = 3, cmGreaterThan = 4, cmGreaterOrEqual = 5,
    cmLike = 6, cmNotLike = 7, cmIn = 8, cmBetween = 9, cmIsEmpty = 10, cmIsNotEmpty = 11,
    // Text.
    cmStartsWith = 12, cmContains = 13, cmEndsWith = 14, cmMatches = 15,
    // Dates.
    cmBefore = 16, cmOn = 17, cmAfter = 18,
    cmNotStartsWith = 19, cmNotContains = 20, cmNotEndsWith = 21, cmNotMatches = 22,
    cmNotBefore = 23, cmNotOn = 24, cmNotAfter = 25,
    cmIs = 26, cmIsNot = 27,
    // Yes/no columns.
    cmBoolEqual = 28, cmBoolNotEqual = 29,
    // Text equal character for character, as an identifier is looked up: an index on the column
    // serves it. Set by code only, never offered in a box.
    cmIdentical = 30,
};

// What joins a criterion to the next one: the last one ends the list.
enum LogicalOperation : int { loNone = 0, loEnd = 1, loAnd = 2, loOr = 3 };

// One line of a record filter: parentheses, left operand, compare method, right operand,
// closing parentheses and the logical operation that joins it to the next line.
class clsWDOFilterCriteria : public infPersistentObject
{
public:
    clsWDOFilterCriteria();

    void assignObject(const clsWDOFilterCriteria* other);
    // Only "(" characters are kept; anything else would change what the condition does.
    void setBegParenthesis(const QString& text);
    QString getBegParenthesis() const { return m_begParenthesis; }
    void setLHSValue(const clsWDOColumnValue* value);
    std::shared_ptr<clsWDOColumnValue> getLHSValue() const { return m_lhs; }
    void setCompareMethod(int code) { m_compareMethod = code; }
    int getCompareMethod() const { return m_compareMethod; }
    void setRHSValue(const clsWDOColumnValue* value);
    std::shared_ptr<clsWDOColumnValue> getRHSValue() const { return m_rhs; }
    // Only ")" characters are kept.
    void setEndParenthesis(const QString& text);
    QString getEndParenthesis() const { return m_endParenthesis; }
    void setLogicalOperation(int code) { m_logicalOperation = code; }
    int getLogicalOperation() const { return m_logicalOperation; }

    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);

    // The line as SQL text; with binds the values become placeholders (see clsWDOColumnValue)
    // and text comparisons ignore letter case. A value that does not read as its type makes the
    // executed line false.
    QString getMatchCondition(const clsWDOLiterals* literals, bool forFilterProperty,
                              clsWDOBoundValues* binds = nullptr) const;
    QString getMatchConditionForDisjointRS() const;
    static QString getCompareMethodString(int code, bool forFilterProperty);
    static QString getCompareMethodDisplayName(int code);
    static bool isCompareMethodValidForColumnType(int code, int adoType);
    bool isValidComparison(const clsWDOXColumnList* columns) const;
    bool synchronize(const clsWDOXColumnList* columns) const;

    QString getClassName() const override { return QStringLiteral("clsWDOFilterCriteria"); }
    QString getSaveTag() const override { return QStringLiteral("FilterCriteria"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    static QString getLogicalOperationText(int code);

private:
    QString getBooleanMatchCondition(const clsWDOLiterals* literals, bool forFilterProperty,
                                     clsWDOBoundValues* binds) const;
    QString getBooleanOperandText(const clsWDOColumnValue* operand, bool flip, int& method,
                                  const clsWDOLiterals* literals, clsWDOBoundValues* binds) const;
    bool isColumnOperandValid(const clsWDOColumnValue* operand, const clsWDOXColumnList* columns) const;

    QString m_begParenthesis = QStringLiteral("(");
    std::shared_ptr<clsWDOColumnValue> m_lhs;
    int m_compareMethod = cmNone;
    std::shared_ptr<clsWDOColumnValue> m_rhs;
    QString m_endParenthesis = QStringLiteral(")");
    int m_logicalOperation = loNone;
};
