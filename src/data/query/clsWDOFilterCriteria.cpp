/*
 * Builds the SQL text of one comparison line, checks it against the columns and reads or writes it
 * as tagged text. getMatchCondition has three paths: yes/no comparisons go to
 * getBooleanMatchCondition, a call without binds gives the text with its values written out, and a
 * call with binds gives the executed form. In the executed form the values are first gathered in a
 * local list and reach the caller's list only once the line is settled. Several helpers test
 * ranges of CompareMethod numbers, so the order of that enum is part of the logic.
 */
#include "data/query/clsWDOFilterCriteria.h"

#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/modWDOQueryUtil.h"
#include "data/schema/clsWDOXColumnList.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modProductCaption.h"

RALLYON_REGISTER_CLASS(clsWDOFilterCriteria);

namespace {
// Keeps the matching characters in number and drops the rest: "( (x" with u'(' gives "((".
QString onlyChar(const QString& text, QChar c)
{
    QString out;
    for (const QChar ch : text)
        if (ch == c)
            out += ch;
    return out;
}

// Codes 12 to 15 and 19 to 22. cmIdentical (30) lies outside, which keeps it exact and its column
// unwrapped; cmLike and cmNotLike are outside as well.
bool isTextCompare(int m)
{
    return (m >= cmStartsWith && m <= cmMatches) || (m >= cmNotStartsWith && m <= cmNotMatches);
}
// The same ranges without cmMatches and cmNotMatches, which compare with = and <> and so take no
// escape clause.
bool isLikeCompare(int m)
{
    return (m >= cmStartsWith && m <= cmEndsWith) || (m >= cmNotStartsWith && m <= cmNotEndsWith);
}

// One value that is not a string, or one character from 0x80 up, such as é (0xE9), gives false. An
// empty list gives true.
bool allAsciiTexts(const QVariantList& values)
{
    for (const QVariant& v : values) {
        if (v.typeId() != QMetaType::QString)
            return false;
        for (const QChar c : v.toString())
            if (c.unicode() >= 0x80)
                return false;
    }
    return true;
}

} // namespace

clsWDOFilterCriteria::clsWDOFilterCriteria()
    : m_lhs(std::make_shared<clsWDOColumnValue>()), m_rhs(std::make_shared<clsWDOColumnValue>())
{
}

// The operands are copied into the existing objects, so pointers from getLHSValue and getRHSValue
// stay connected to this criterion.
void clsWDOFilterCriteria::assignObject(const clsWDOFilterCriteria* other)
{
    if (!other || other == this)
        return;
    m_lhs->assignObject(other->m_lhs.get());
    m_rhs->assignObject(other->m_rhs.get());
    m_begParenthesis = other->m_begParenthesis;
    m_endParenthesis = other->m_endParenthesis;
    m_compareMethod = other->m_compareMethod;
    m_logicalOperation = other->m_logicalOperation;
}

bool clsWDOFilterCriteria::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOFilterCriteria*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsWDOFilterCriteria::setBegParenthesis(const QString& text) { m_begParenthesis = onlyChar(text, u'('); }
void clsWDOFilterCriteria::setEndParenthesis(const QString& text) { m_endParenthesis = onlyChar(text, u')'); }
void clsWDOFilterCriteria::setLHSValue(const clsWDOColumnValue* value) { m_lhs->assignObject(value); }
void clsWDOFilterCriteria::setRHSValue(const clsWDOColumnValue* value) { m_rhs->assignObject(value); }

void clsWDOFilterCriteria::renameTable(const QString& oldTable, const QString& newTable)
{
    m_lhs->renameTable(oldTable, newTable);
    m_rhs->renameTable(oldTable, newTable);
}

void clsWDOFilterCriteria::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    m_lhs->renameColumn(table, oldColumn, newColumn);
    m_rhs->renameColumn(table, oldColumn, newColumn);
}

// loEnd and loNone add nothing, so a last line ends cleanly after its parenthesis.
QString clsWDOFilterCriteria::getLogicalOperationText(int code)
{
    if (code == loAnd)
        return QStringLiteral(" AND");
    if (code == loOr)
        return QStringLiteral(" OR");
    return {};
}

// Several codes share an operator because the operand types differ: "not before" is >= just like
// cmGreaterOrEqual. An unknown code or cmNone gives an empty text, which the executed form turns
// into a false line.
QString clsWDOFilterCriteria::getCompareMethodString(int code, bool forFilterProperty)
{
    switch (code) {
    case cmLessThan: case cmBefore: return QStringLiteral("<");
    case cmLessOrEqual: case cmNotAfter: return QStringLiteral("<=");
    case cmEqual: case cmMatches: case cmOn: case cmBoolEqual: case cmIdentical: return QStringLiteral("=");
    case cmNotEqual: case cmNotMatches: case cmNotOn: case cmBoolNotEqual: return QStringLiteral("<>");
    case cmGreaterThan: case cmAfter: return QStringLiteral(">");
    case cmGreaterOrEqual: case cmNotBefore: return QStringLiteral(">=");
    case cmLike: case cmStartsWith: case cmContains: case cmEndsWith: return QStringLiteral("like");
    case cmNotLike: case cmNotStartsWith: case cmNotContains: case cmNotEndsWith: return QStringLiteral("not like");
    case cmIn: return QStringLiteral("in");
    case cmBetween: return QStringLiteral("between");
    case cmIsEmpty: return QStringLiteral("is empty");
    case cmIsNotEmpty: return QStringLiteral("is not empty");
    case cmIs: return forFilterProperty ? QStringLiteral("=") : QStringLiteral("is");
    case cmIsNot: return forFilterProperty ? QStringLiteral("<>") : QStringLiteral("is not");
    default: return {};
    }
}

QString clsWDOFilterCriteria::getCompareMethodDisplayName(int code)
{
    return modProductCaption::captionCompareMethodName(code);
}

// With flip set, a comparison with true is rewritten as the opposite comparison with False, and
// method is changed to match. Done = True becomes Done <> False, so the test asks only whether the
// column differs from False; Done <> True becomes Done = False. An operand that reads as false is
// not flipped. The caller must therefore write the operator from method after this call.
QString clsWDOFilterCriteria::getBooleanOperandText(const clsWDOColumnValue* operand, bool flip, int& method,
                                                    const clsWDOLiterals* literals, clsWDOBoundValues* binds) const
{
    const int type = operand->getValueType();
    if (flip && (type == vtText || type == vtBoolean)
        && modWDOQueryUtil::parseBoolean(operand->getValue())) {
        method = method == cmBoolEqual ? cmBoolNotEqual : cmBoolEqual;
        if (binds)
            return binds->bind(false);
        // Works on a copy, so the criterion's own operand keeps its type and value.
        clsWDOColumnValue copy;
        copy.assignObject(operand);
        copy.setValueType(vtText);
        copy.setValue(clsWDOLiterals::booleanLiteral(QStringLiteral("False"), literals ? literals->getDBType() : dskSampleDatabase));
        return copy.getSQLString(literals, method);
    }
    // Text and numbers are bound as a boolean, not as the text typed in, so the column is compared
    // with a value of its own kind.
    if (binds && (type == vtText || type == vtNumeric))
        return binds->bind(modWDOQueryUtil::parseBoolean(operand->getValue()));
    return operand->getSQLString(literals, m_compareMethod, binds);
}

QString clsWDOFilterCriteria::getBooleanMatchCondition(const clsWDOLiterals* literals, bool forFilterProperty,
                                                       clsWDOBoundValues* binds) const
{
    const bool lhsColumn = m_lhs->getValueType() == vtColumn;
    const bool rhsColumn = m_rhs->getValueType() == vtColumn;
    int method = m_compareMethod;
    QString left;
    QString right;
    // Only a value facing a column may flip. With two columns or two values there is no single
    // side to rewrite, so the stored operator stays.
    if (lhsColumn && !rhsColumn) {
        right = getBooleanOperandText(m_rhs.get(), true, method, literals, binds);
        // The column side is called without flip and leaves this variable alone; it only fills the
        // reference parameter, and method keeps what the value side decided.
        int unused = m_compareMethod;
        left = getBooleanOperandText(m_lhs.get(), false, unused, literals, binds);
    } else if (rhsColumn && !lhsColumn) {
        left = getBooleanOperandText(m_lhs.get(), true, method, literals, binds);
        int unused = m_compareMethod;
        right = getBooleanOperandText(m_rhs.get(), false, unused, literals, binds);
    } else {
        int unused = m_compareMethod;
        left = getBooleanOperandText(m_lhs.get(), false, unused, literals, binds);
        right = getBooleanOperandText(m_rhs.get(), false, unused, literals, binds);
    }
    return m_begParenthesis + left + u' ' + getCompareMethodString(method, forFilterProperty) + u' ' + right
           + m_endParenthesis + getLogicalOperationText(m_logicalOperation);
}

QString clsWDOFilterCriteria::getMatchCondition(const clsWDOLiterals* literals, bool forFilterProperty,
                                                clsWDOBoundValues* binds) const
{
    // The yes/no path adds its own parentheses and logical operation, so only the leading space is
    // added here.
    if (m_compareMethod == cmBoolEqual || m_compareMethod == cmBoolNotEqual) {
        return u' ' + getBooleanMatchCondition(literals, forFilterProperty, binds);
    }
    // This form keeps the values readable in the text and does no case folding.
    if (!binds) {
        return u' ' + m_begParenthesis + m_lhs->getSQLString(literals, m_compareMethod) + u' '
               + getCompareMethodString(m_compareMethod, forFilterProperty) + u' '
               + m_rhs->getSQLString(literals, m_compareMethod) + m_endParenthesis
               + getLogicalOperationText(m_logicalOperation);
    }
    // The executed form: values bound, text comparisons without regard to case.
    clsWDOBoundValues local;
    bool leftOk = true;
    bool rightOk = true;
    // Left before right, so the values are gathered in the order in which they stand in the line.
    QString left = m_lhs->getSQLString(literals, m_compareMethod, &local, &leftOk);
    QString right = m_rhs->getSQLString(literals, m_compareMethod, &local, &rightOk);
    const QString op = getCompareMethodString(m_compareMethod, forFilterProperty);
    QString body;
    // cmIsEmpty and cmIsNotEmpty have words for display but no SQL operator, so they end here with
    // unreadable values and unknown codes. The parentheses and the logical operation are still
    // added below, so the line reads (1 = 0) OR and the rest of the list stays well formed.
    if (!leftOk || !rightOk || op.isEmpty() || m_compareMethod == cmIsEmpty || m_compareMethod == cmIsNotEmpty) {
        body = QStringLiteral("1 = 0");
        // The replaced body has no placeholders. A value left over from the operand that did read
        // would have nothing to match.
        local.clear();
    } else {
        // An ASCII value needs no folding where the engine's LIKE and its NOCASE collation ignore
        // ASCII case: the column is then read as stored, without a call per row.
        const bool engineFolds = isTextCompare(m_compareMethod) && literals && literals->likeIgnoresAsciiCase()
                                 && (m_lhs->getValueType() == vtColumn) != (m_rhs->getValueType() == vtColumn)
                                 && allAsciiTexts(local.values());
        // Only column sides are wrapped; a value stays as getSQLString bound it. With two columns
        // both are wrapped, so that neither side's case counts.
        if (isTextCompare(m_compareMethod) && !engineFolds) {
            const auto ci = [literals](const QString& e) {
                return literals ? literals->caseInsensitiveExpression(e) : QStringLiteral("lower(") + e + u')';
            };
            if (m_lhs->getValueType() == vtColumn)
                left = ci(left);
            if (m_rhs->getValueType() == vtColumn)
                right = ci(right);
        }
        body = left + u' ' + op + u' ' + right;
        // Needed for cmMatches and cmNotMatches only, since = does not ignore case by itself the
        // way this engine's LIKE does: Name = ? collate nocase finds smith for SMITH.
        if (engineFolds && !isLikeCompare(m_compareMethod))
            body += QStringLiteral(" collate nocase");
        // Names the character that makes a following % or _ in the pattern count as itself. It has
        // to stay the one used to escape the values.
        if (isLikeCompare(m_compareMethod))
            body += QStringLiteral(" escape '") + QChar(modWDOQueryUtil::kLikeEscape) + u'\'';
    }
    // The returned placeholders are dropped because body already holds those from local; this step
    // only moves the values over, in the same order.
    for (const QVariant& v : local.values())
        binds->bind(v);
    return u' ' + m_begParenthesis + body + m_endParenthesis + getLogicalOperationText(m_logicalOperation);
}

// No binds are passed, so the values stand in the text itself.
QString clsWDOFilterCriteria::getMatchConditionForDisjointRS() const
{
    clsWDOLiterals literals;
    literals.setIdentifierPrefix(clsWDOLiterals::getDisjointRSPrefix());
    literals.setIdentifierSuffix(clsWDOLiterals::getDisjointRSSuffix());
    literals.setAllNamesWhole(true);
    return getMatchCondition(&literals, false);
}

// The ranges follow the enum: 10 to 15 and 19 to 22 are for text, 16 to 18 and 23 to 25 for dates.
// cmIs and cmIsNot fit any type, while cmNone, cmLike, cmNotLike, cmIn and cmBetween fit none. A
// new code placed inside a range would take on its type rule.
bool clsWDOFilterCriteria::isCompareMethodValidForColumnType(int m, int t)
{
    using namespace modWDOQueryUtil;
    if (m == cmLessThan || m == cmLessOrEqual || m == cmGreaterThan || m == cmGreaterOrEqual)
        return isNumericType(t);
    if (m == cmEqual || m == cmNotEqual)
        return isNumericType(t) || isBooleanType(t);
    if ((m >= cmIsEmpty && m <= cmMatches) || (m >= cmNotStartsWith && m <= cmNotMatches))
        return isTextType(t);
    if ((m >= cmBefore && m <= cmAfter) || (m >= cmNotBefore && m <= cmNotAfter))
        return isDateType(t);
    if (m == cmIs || m == cmIsNot)
        return true;
    if (m == cmBoolEqual || m == cmBoolNotEqual)
        return isBooleanType(t);
    if (m == cmIdentical)
        return isTextType(t);
    return false;
}

bool clsWDOFilterCriteria::isColumnOperandValid(const clsWDOColumnValue* operand,
                                                const clsWDOXColumnList* columns) const
{
    // A column missing from the list makes the operand invalid, whatever the compare method.
    const auto column = columns->getColumn(operand->getValue());
    return column && isCompareMethodValidForColumnType(m_compareMethod, column->getColumnType());
}

bool clsWDOFilterCriteria::isValidComparison(const clsWDOXColumnList* columns) const
{
    if (!columns)
        return false;
    // Each column is checked against the compare method on its own; two columns are not compared
    // with each other, and values are not checked. A line with two values is therefore valid.
    for (const auto& operand : {m_lhs, m_rhs}) {
        if (operand->getValueType() == vtColumn && !isColumnOperandValid(operand.get(), columns))
            return false;
    }
    return true;
}

// Changes nothing: it only reports whether the line still fits the columns, and what follows from
// that is up to the caller.
bool clsWDOFilterCriteria::synchronize(const clsWDOXColumnList* columns) const { return isValidComparison(columns); }

QString clsWDOFilterCriteria::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString body = s.writeString(QStringLiteral("BegParenthesis"), m_begParenthesis);
    body += s.writeBlock(QStringLiteral("LhsValue"), m_lhs->writeObject());
    body += s.writeValue(QStringLiteral("CompareMethod"), m_compareMethod);
    body += s.writeBlock(QStringLiteral("RhsValue"), m_rhs->writeObject());
    body += s.writeString(QStringLiteral("EndParenthesis"), m_endParenthesis);
    body += s.writeValue(QStringLiteral("LogicalOperation"), m_logicalOperation);
    return s.writeBlock(getSaveTag(), body);
}

// Accepts more than one layout. The tag names are brought to one spelling first, so the lookups
// below need to know only the current names. An empty input is accepted and leaves the criterion
// as it is.
bool clsWDOFilterCriteria::readObject(const QString& input)
{
    if (input.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    QString text = TaggedTextSerializer::renameTag(input, QStringLiteral("BegParanthesis"), QStringLiteral("BegParenthesis"));
    text = TaggedTextSerializer::renameTag(text, QStringLiteral("EndParanthesis"), QStringLiteral("EndParenthesis"));
    text = TaggedTextSerializer::renameTag(text, QStringLiteral("FieldName"), QStringLiteral("ColumnName"));
    // Keys of the criterion itself are read outside its operands' blocks.
    const QString own = s.withoutBlocks(text, {QStringLiteral("LhsValue"), QStringLiteral("RhsValue")});
    setBegParenthesis(s.readString(own, QStringLiteral("BegParenthesis")));
    // A ColumnName outside the operand blocks means that the left side is given directly as a
    // column name. Looking in own matters, since a tag of that name inside an operand block must
    // not be taken for it.
    if (s.hasTag(own, QStringLiteral("ColumnName"))) {
        m_lhs->setValueType(vtColumn);
        m_lhs->setValue(s.readString(own, QStringLiteral("ColumnName")));
    } else {
        m_lhs->readObject(s.readBlock(text, QStringLiteral("LhsValue")));
    }
    m_compareMethod = s.readInt(own, QStringLiteral("CompareMethod"), m_compareMethod);
    // The right side is taken from the first form found: a plain FieldValue, read as text, then an
    // RhsValue block, then a ColumnValue block. With none of them the operand keeps its present
    // value.
    if (s.hasTag(own, QStringLiteral("FieldValue"))) {
        m_rhs->setValueType(vtText);
        m_rhs->setValue(s.readString(own, QStringLiteral("FieldValue")));
    } else if (s.hasTag(text, QStringLiteral("RhsValue"))) {
        m_rhs->readObject(s.readBlock(text, QStringLiteral("RhsValue")));
    } else if (s.hasTag(own, QStringLiteral("ColumnValue"))) {
        m_rhs->readObject(s.readBlock(own, QStringLiteral("ColumnValue")));
    }
    // Goes through the setter, so stored text is reduced to parentheses as well.
    setEndParenthesis(s.readString(own, QStringLiteral("EndParenthesis")));
    m_logicalOperation = s.readInt(own, QStringLiteral("LogicalOperation"), m_logicalOperation);
    return true;
}
