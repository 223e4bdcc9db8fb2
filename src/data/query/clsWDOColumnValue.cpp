/*
 * Turns one filter operand into SQL text, in one of two forms. Without a bind collector,
 * getSQLString writes values into the text for showing and storing; with one, each value goes
 * through boundLiteral or is bound directly, leaving a placeholder. Column names and their numeric
 * adjustments stay in the text in both forms. The value type decides what m_value means: a
 * literal, a qualified column name or the number of a formula, which is evaluated anew on each
 * call. The compare method then decides how a literal is read, and a value that does not fit it is
 * reported through valueOk.
 */
#include "data/query/clsWDOColumnValue.h"

#include "base/modClasses.h"
#include "data/core/infWDOContext.h"
#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/modDBConstants.h"
#include "data/query/modWDOQueryUtil.h"
#include "data/query/modWDOSQL.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

RALLYON_REGISTER_CLASS(clsWDOColumnValue);

using modWDOQueryUtil::escapeLiteral;

namespace {
bool isLikeStart(int m) { return m == cmStartsWith || m == cmNotStartsWith; }
bool isLikeContains(int m) { return m == cmContains || m == cmNotContains; }
bool isLikeEnd(int m) { return m == cmEndsWith || m == cmNotEndsWith; }
bool isMatches(int m) { return m == cmMatches || m == cmNotMatches; }
// The tests rely on the date methods being numbered in two unbroken runs, so a new compare method
// must not be numbered inside them unless it takes a date.
bool isDateMethod(int m) { return (m >= cmBefore && m <= cmAfter) || (m >= cmNotBefore && m <= cmNotAfter); }

// One element of an "in" list or a "between" bound: a number or a quoted text.
bool bindListElement(const QString& element, clsWDOBoundValues* binds, QString& out)
{
    const QString e = element.trimmed();
    // The length check keeps a single quote character from counting as both the opening and the
    // closing quote.
    if (e.size() >= 2 && e.startsWith(u'\'') && e.endsWith(u'\'')) {
        QString inner = e.mid(1, e.size() - 2);
        // Doubled quotes are undone because a bound value is not SQL text: 'O''Brien' is bound as
        // O'Brien.
        inner.replace(QStringLiteral("''"), QStringLiteral("'"));
        out = binds->bind(inner);
        return true;
    }
    QVariant number;
    // An unquoted element must be a number; otherwise nothing is bound for it and the caller
    // rejects the whole list or range.
    if (!modWDOQueryUtil::parseNumber(e, number))
        return false;
    out = binds->bind(number);
    return true;
}
} // namespace

void clsWDOColumnValue::assignObject(const clsWDOColumnValue* other)
{
    if (!other || other == this)
        return;
    m_valueType = other->m_valueType;
    m_value = other->m_value;
    m_adjustment = other->m_adjustment;
}

bool clsWDOColumnValue::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOColumnValue*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

bool clsWDOColumnValue::isSameAs(const clsWDOColumnValue* other) const
{
    return other && other->m_valueType == m_valueType && other->m_value == m_value
           && other->m_adjustment == m_adjustment;
}

void clsWDOColumnValue::renameTable(const QString& oldTable, const QString& newTable)
{
    // Only a column operand holds a qualified name. A literal that happens to equal the table's
    // name must stay as it is.
    if (m_valueType == vtColumn)
        m_value = modWDOSQL::renameTableInQualifiedName(m_value, oldTable, newTable);
}

void clsWDOColumnValue::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    if (m_valueType == vtColumn)
        m_value = modWDOSQL::renameColumnInQualifiedName(m_value, table, oldColumn, newColumn);
}

QVariant clsWDOColumnValue::getFormulaValue(int formula, const QString& parameter)
{
    // The clock is read once, so the date and the time in a result belong to the same moment even
    // around midnight.
    const QDateTime now = Clock::currentDateTime();
    const QDateTime today(now.date(), QTime(0, 0));
    bool ok = false;
    const double amount = modWDOQueryUtil::leadingNumber(parameter, &ok);
    // Amounts are rounded to whole units, halves away from zero, so 1.5 days becomes 2. A
    // parameter without a number counts as 0, which leaves today or now unshifted.
    const qint64 whole = ok ? qint64(std::llround(amount)) : 0;
    switch (formula) {
    case ufCurrentDate: return today;
    // The time is rebuilt from its parts to drop the milliseconds.
    case ufCurrentDateTime: return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    case ufCurrentDateSetTime: {
        // Seconds are optional: "7:30" fails the first pattern and is read by the second as
        // 7:30:00. A time that neither can read gives today at midnight.
        QTime t = QTime::fromString(parameter.trimmed(), QStringLiteral("H:mm:ss"));
        if (!t.isValid())
            t = QTime::fromString(parameter.trimmed(), QStringLiteral("H:mm"));
        return t.isValid() ? QDateTime(now.date(), t) : today;
    }
    case ufCurrentDatePlusDays: return today.addDays(whole);
    case ufCurrentDateMinusDays: return today.addDays(-whole);
    // Hours are added as seconds, so 2 becomes 7200 and the date rolls over when midnight is
    // passed.
    case ufCurrentDateTimePlusHours: return now.addSecs(whole * 3600);
    case ufCurrentDateTimeMinusHours: return now.addSecs(-whole * 3600);
    case ufCurrentDateTimePlusMinutes: return now.addSecs(whole * 60);
    case ufCurrentDateTimeMinusMinutes: return now.addSecs(-whole * 60);
    // An unknown formula gives an invalid value, which getSQLString reports as not usable when it
    // binds.
    default: return {};
    }
}

QString clsWDOColumnValue::getSystemValue(int formula)
{
    if (formula == ufCurrentLocation)
        return modWDOContext::getContext().getCurrentLocationName();
    if (formula == ufCurrentOperator)
        return modWDOContext::getContext().getCurrentUserName();
    return {};
}

QString clsWDOColumnValue::boundLiteral(const clsWDOLiterals* literals, int m, clsWDOBoundValues* binds,
                                        bool& ok) const
{
    const QString v = m_value;
    if (v.contains(QChar(0))) {
        ok = false; // no stored text holds a NUL on every engine, so nothing can match
        return binds->bind(QString());
    }
    // The text-search methods come before the tests for NULL, numbers and lists, so a search for
    // "null" or "12" looks for those characters. The wildcard is added after escaping, which keeps
    // it active while any typed by the user are plain characters. For example, "Ab" with
    // cmStartsWith binds "ab%".
    if (isLikeStart(m))
        return binds->bind(modWDOQueryUtil::escapeLikePattern(v).toLower() + u'%');
    if (isLikeContains(m))
        return binds->bind(u'%' + modWDOQueryUtil::escapeLikePattern(v).toLower() + u'%');
    if (isLikeEnd(m))
        return binds->bind(u'%' + modWDOQueryUtil::escapeLikePattern(v).toLower());
    if (isMatches(m))
        return binds->bind(v.toLower());
    // This method alone binds the text unchanged, with its case and outer spaces, which is what
    // sets it apart from cmMatches.
    if (m == cmIdentical)
        return binds->bind(v);
    if (isDateMethod(m)) {
        QVariant dt;
        // Date constants in the text are replaced before parsing. If the result is still no date,
        // a null is bound, so the placeholder in the text keeps a matching value.
        if (!modWDOQueryUtil::parseDateTime(modDBConstants::getReplacedDBConstantsText(v), dt)) {
            ok = false;
            return binds->bind(QVariant());
        }
        return binds->bind(literals ? literals->toBoundDateValue(dt.toDateTime()) : dt);
    }
    const QString t = v.trimmed();
    // The word is written as the SQL keyword; bound as a value it would be a four-letter text
    // instead.
    if (t.compare(u"NULL", Qt::CaseInsensitive) == 0)
        return QStringLiteral("NULL");
    QVariant number;
    if (modWDOQueryUtil::parseNumber(t, number))
        return binds->bind(number);
    if (m == cmIn) {
        // "(1, 2, 3)": each element bound on its own.
        if (t.startsWith(u'(') && t.endsWith(u')')) {
            // Every element gets its own placeholder: "(1, 'a')" becomes "(?, ?)" with 1 and a
            // collected in that order.
            QStringList parts;
            for (const QString& e : t.mid(1, t.size() - 2).split(u',')) {
                QString p;
                if (!bindListElement(e, binds, p)) {
                    ok = false;
                    return QStringLiteral("(NULL)");
                }
                parts.append(p);
            }
            return u'(' + parts.join(QStringLiteral(", ")) + u')';
        }
    } else if (m == cmBetween) {
        // The word may be in any case but needs white space on both sides: "1 AND 5" becomes "?
        // and ?" with 1 and 5 bound. Anything other than exactly two readable bounds makes the
        // value unusable.
        static const QRegularExpression andRe(QStringLiteral("\\s+and\\s+"), QRegularExpression::CaseInsensitiveOption);
        const QStringList bounds = t.split(andRe);
        QString low;
        QString high;
        if (bounds.size() == 2 && bindListElement(bounds.at(0), binds, low) && bindListElement(bounds.at(1), binds, high))
            return low + QStringLiteral(" and ") + high;
        ok = false;
        return QStringLiteral("NULL and NULL");
    }
    const QString lowered = t.toLower();
    // Booleans are the last reading tried. Any other text left over, such as "abc" with a numeric
    // comparison, is bound as null and marked unusable.
    if (lowered == u"true" || lowered == u"false")
        return binds->bind(lowered == u"true");
    ok = false;
    return binds->bind(QVariant());
}

QString clsWDOColumnValue::getSQLString(const clsWDOLiterals* literals, int m, clsWDOBoundValues* binds,
                                        bool* valueOk) const
{
    bool ok = true;
    QString text;
    switch (m_valueType) {
    case vtText:
    case vtNumeric:
        if (binds) {
            text = boundLiteral(literals, m, binds, ok);
        } else if (isLikeStart(m)) {
            text = u'\'' + escapeLiteral(m_value, true) + QStringLiteral("%'");
        } else if (isLikeContains(m)) {
            text = QStringLiteral("'%") + escapeLiteral(m_value, true) + QStringLiteral("%'");
        } else if (isLikeEnd(m)) {
            text = QStringLiteral("'%") + escapeLiteral(m_value, true) + u'\'';
        } else if (isMatches(m) || m == cmIdentical) {
            text = u'\'' + escapeLiteral(m_value, false) + u'\'';
        } else if (isDateMethod(m)) {
            // Without a literals object the shown form falls back to # as the date delimiter.
            text = (literals ? literals->getDateTimeIdentifierPrefix() : QStringLiteral("#")) + escapeLiteral(m_value, false)
                   + (literals ? literals->getDateTimeIdentifierSuffix() : QStringLiteral("#"));
        } else {
            // The remaining methods get the value without quotes, so numbers, NULL, lists and
            // ranges keep the form in which they were typed.
            text = escapeLiteral(m_value, false);
        }
        break;
    case vtColumn: {
        text = modWDOSQL::quoteQualifiedName(m_value, literals);
        if (!m_adjustment.isEmpty()) {
            bool isNumber = false;
            const double n = modWDOQueryUtil::leadingNumber(m_adjustment, &isNumber);
            const qint64 whole = qint64(std::llround(n));
            bool exact = false;
            m_adjustment.trimmed().toDouble(&exact);
            // The executed form accepts an adjustment only if all of it is a number, and otherwise
            // leaves the column unadjusted. The shown form is content with a leading number.
            if (isNumber && (exact || !binds)) {
                // The executed text carries the number itself, never the text as typed; a
                // number is written in full decimal digits, never in exponent form.
                const auto decimal = [](double d) { return QString::number(d, 'f', QLocale::FloatingPointShortest); };
                // The sign comes from the rounded number: "-3" becomes " - 3", while "-0.4" rounds
                // to 0 and is written as " + -0.4", which is the same sum.
                if (whole >= 0)
                    text += QStringLiteral(" + ") + (binds ? decimal(n) : m_adjustment);
                else
                    text += QStringLiteral(" - ") + decimal(std::fabs(n));
            }
        }
        break;
    }
    case vtDateTime: {
        const QVariant value = getFormulaValue(m_value.toInt(), m_adjustment);
        if (binds) {
            if (!value.isValid())
                ok = false;
            // A formula without a result still binds its invalid value, so placeholders and
            // collected values stay equal in number.
            text = binds->bind(value.isValid() && literals ? literals->toBoundDateValue(value.toDateTime()) : value);
        } else {
            const QString dateText = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            text = (literals ? literals->getDateTimeIdentifierPrefix() : QStringLiteral("#"))
                   + escapeLiteral(dateText, false)
                   + (literals ? literals->getDateTimeIdentifierSuffix() : QStringLiteral("#"));
        }
        break;
    }
    case vtSystem: {
        const QString value = getSystemValue(m_value.toInt());
        // The name is looked up when the SQL is built, so a stored filter follows the current user
        // or location.
        text = binds ? binds->bind(value) : u'\'' + escapeLiteral(value, false) + u'\'';
        break;
    }
    case vtBoolean:
        if (binds)
            text = binds->bind(modWDOQueryUtil::isTrueText(m_value));
        else
            text = escapeLiteral(clsWDOLiterals::booleanLiteral(m_value, literals ? literals->getDBType() : dskSampleDatabase), false);
        break;
    default:
        // An operand of type vtNone gives empty text and still counts as usable.
        break;
    }
    if (valueOk)
        *valueOk = ok;
    return text;
}

QString clsWDOColumnValue::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The tag names must match those in readObject, which also takes the presence of Adjustment as
    // the sign of the current format.
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("ValueType"), m_valueType)
                                          + s.writeString(QStringLiteral("Value"), m_value)
                                          + s.writeString(QStringLiteral("Adjustment"), m_adjustment));
}

bool clsWDOColumnValue::readObject(const QString& text)
{
    // Empty text counts as success and leaves the operand unchanged.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    m_valueType = s.readInt(text, QStringLiteral("ValueType"), vtText);
    m_value = s.readString(text, QStringLiteral("Value"));
    // For example, a stored 0 is read as vtText and a stored 1 as vtColumn.
    if (!s.hasTag(text, QStringLiteral("Adjustment")))
        m_valueType += 1; // the older format numbered the value types one lower
    else
        m_adjustment = s.readString(text, QStringLiteral("Adjustment"));
    // A value without a type is treated as text; otherwise getSQLString would write nothing for
    // it.
    if (m_valueType == vtNone && !m_value.isEmpty())
        m_valueType = vtText;
    return true;
}
