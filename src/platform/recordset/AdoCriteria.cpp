/*
 * Compiles filter text such as "[City] = 'Rome' AND Price > 10" into a tree of nodes and tests
 * rows against it in memory. Text flows from the lexer, one token at a time, into a
 * recursive-descent parser that resolves field names through the caller's lookup and converts
 * literals to suit the column type. A finishing pass then turns operator texts into codes, and
 * only a tree that passed every check is kept for matching rows. Value comparison is shared with
 * callers through compareValues, which orders nulls first and compares numbers digit by digit
 * where doubles could lose precision. Sort lists are parsed separately and leave the stored tree
 * alone.
 */
#include "platform/recordset/AdoCriteria.h"

#include "platform/recordset/AdoDialect.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <vector>

using namespace Ado;

namespace {

// Name is a bracketed name and Word is any bare run of characters, so keywords and unbracketed
// field names both arrive as Word and the parser tells them apart by position.
enum class Tok { End, Name, Text, Date, Number, Op, LParen, RParen, Word };

struct Token
{
    Tok kind = Tok::End;
    QString text;
};

// Cuts the criteria text into tokens on demand. It keeps its own copy of the text, and m_i stands
// on the first character not yet consumed.
class Lexer
{
public:
    explicit Lexer(const QString& s) : m_s(s) {}

    // Returns false only for malformed text, with error set. The end of the text is a success that
    // yields an End token, and calling again there yields End again.
    bool next(Token& t, QString& error)
    {
        while (m_i < m_s.size() && m_s.at(m_i).isSpace())
            ++m_i;
        t = Token();
        if (m_i >= m_s.size())
            return true;
        const QChar c = m_s.at(m_i);
        // Everything up to the next ']' is the name, spaces and keywords included, so [Order Date]
        // is one token.
        if (c == QLatin1Char('[')) {
            const int end = m_s.indexOf(QLatin1Char(']'), m_i + 1);
            if (end < 0) { error = QStringLiteral("A field name is not closed by ']'."); return false; }
            t.kind = Tok::Name;
            t.text = m_s.mid(m_i + 1, end - m_i - 1);
            m_i = end + 1;
            return true;
        }
        // Either quote character may open a text and only the same one closes it. A doubled quote
        // inside stands for one: 'O''Brien' yields O'Brien, while "O'Brien" needs no doubling.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString v;
            int i = m_i + 1;
            for (;;) {
                if (i >= m_s.size()) { error = QStringLiteral("A text value is not closed."); return false; }
                if (m_s.at(i) == c) {
                    if (i + 1 < m_s.size() && m_s.at(i + 1) == c) { v += c; i += 2; continue; }
                    break;
                }
                v += m_s.at(i++);
            }
            t.kind = Tok::Text;
            t.text = v;
            m_i = i + 1;
            return true;
        }
        // Only the text between the '#' marks is kept here; whether it is a date is decided when
        // the literal is converted for its column.
        if (c == QLatin1Char('#')) {
            const int end = m_s.indexOf(QLatin1Char('#'), m_i + 1);
            if (end < 0) { error = QStringLiteral("A date value is not closed by '#'."); return false; }
            t.kind = Tok::Date;
            t.text = m_s.mid(m_i + 1, end - m_i - 1);
            m_i = end + 1;
            return true;
        }
        if (c == QLatin1Char('(')) { t.kind = Tok::LParen; ++m_i; return true; }
        if (c == QLatin1Char(')')) { t.kind = Tok::RParen; ++m_i; return true; }
        // Takes the longer operator when two characters form one, so "<=" does not split into "<"
        // and "=". "Price>=10" therefore gives Price, >= and 10 without needing spaces.
        if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            QString op(c);
            if (m_i + 1 < m_s.size()) {
                const QChar d = m_s.at(m_i + 1);
                if ((c == QLatin1Char('<') && (d == QLatin1Char('>') || d == QLatin1Char('=')))
                    || (c == QLatin1Char('>') && d == QLatin1Char('=')))
                    op += d;
            }
            t.kind = Tok::Op;
            t.text = op;
            m_i += op.size();
            return true;
        }
        // A sign or a leading point starts a number only when a digit or point follows; otherwise
        // the character begins a word. The scan is loose and accepts "1.2.3", which convertLiteral
        // later refuses for a numeric column.
        if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.')) && m_i + 1 < m_s.size()
                            && (m_s.at(m_i + 1).isDigit() || m_s.at(m_i + 1) == QLatin1Char('.')))) {
            int i = m_i + 1;
            while (i < m_s.size() && (m_s.at(i).isDigit() || m_s.at(i) == QLatin1Char('.') || m_s.at(i) == QLatin1Char('e')
                                      || m_s.at(i) == QLatin1Char('E')))
                ++i;
            t.kind = Tok::Number;
            // The number keeps its spelling, so a text column compared with 007 is compared with
            // "007" and not with 7.
            t.text = m_s.mid(m_i, i - m_i);
            m_i = i;
            return true;
        }
        // A word runs until white space or a character that starts another kind of token, which is
        // why "City='Rome'" splits correctly without spaces.
        int i = m_i;
        while (i < m_s.size() && !m_s.at(i).isSpace() && QStringLiteral("()=<>'\"#[").indexOf(m_s.at(i)) < 0)
            ++i;
        if (i == m_i) { error = QStringLiteral("Unexpected character '%1'.").arg(c); return false; }
        t.kind = Tok::Word;
        t.text = m_s.mid(m_i, i - m_i);
        m_i = i;
        return true;
    }

private:
    QString m_s;
    int m_i = 0;
};

// Keywords are recognised only in bare words, ignoring case. A bracketed [Not] stays a field name
// and a quoted 'NULL' stays ordinary text.
bool isWord(const Token& t, const char* w) { return t.kind == Tok::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; }

// The recordset filter's wildcards are "*" and "%" only; "_" and "?" stand for themselves.
QRegularExpression likeToRegex(const QString& pattern)
{
    // The anchors make the pattern cover the value from its start to its end: "ab*" becomes
    // "^ab.*$" and does not match "cab". Other characters are escaped so that a "." or "(" in the
    // pattern is literal, and the options let a wildcard run across line breaks.
    QString re = QStringLiteral("^");
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*') || c == QLatin1Char('%')) re += QStringLiteral(".*");
        else re += QRegularExpression::escape(QString(c));
    }
    re += QLatin1Char('$');
    return QRegularExpression(re, QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

// Reads the usual spellings of a truth value, then falls back to any number, where non-zero is
// true. The result is false both for a real false and for unreadable input, so only ok tells them
// apart; the parser uses it to refuse such a literal.
bool toBool(const QVariant& v, bool* ok)
{
    *ok = true;
    if (v.metaType().id() == QMetaType::Bool) return v.toBool();
    const QString s = v.toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("yes") || s == QLatin1String("-1") || s == QLatin1String("1")
        || s == QLatin1String("on"))
        return true;
    if (s == QLatin1String("false") || s == QLatin1String("no") || s == QLatin1String("0") || s == QLatin1String("off"))
        return false;
    bool numOk = false;
    const double d = s.toDouble(&numOk);
    if (numOk) return d != 0;
    *ok = false;
    return false;
}


// Integer types convert to digits without loss, so compareNumbers may compare them as integers or
// as exact text, never needing a double.
bool isWholeMeta(int id)
{
    switch (id) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// A number written in plain decimal digits, held as its digits so that nothing is lost: the
// whole part without leading zeros and the fraction without trailing ones.
struct ExactNumber
{
    bool negative = false;
    QString whole;
    QString fraction;
};

// Fills out and returns true when the value can be written in plain digits. "-007.50" gives
// negative, whole "7" and fraction "5". Exponent notation in a text, and types outside the
// branches below, return false and leave out untouched.
bool exactNumber(const QVariant& v, ExactNumber& out)
{
    const int id = v.metaType().id();
    QString text;
    if (isWholeMeta(id)) {
        text = v.toString();
    } else if (id == QMetaType::QString || id == QMetaType::QByteArray) {
        text = v.toString().trimmed();
    } else if (id == QMetaType::Double || id == QMetaType::Float) {
        // A double against exact digits: the shortest decimal that reads back as the same double.
        const double d = v.toDouble();
        // Infinity and NaN have no digits; the caller then compares as doubles.
        if (!std::isfinite(d))
            return false;
        text = QString::number(d, 'f', QLocale::FloatingPointShortest);
    } else {
        return false;
    }
    static const QRegularExpression re(QStringLiteral("^([-+]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch m = re.match(text);
    // The pattern lets either side of the point be absent, so "5." and ".5" pass, but an empty
    // text, a lone sign or a lone point would also match and is turned away here.
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        return false;
    QString whole = m.captured(2);
    QString fraction = m.captured(3);
    int lead = 0;
    while (lead < whole.size() && whole.at(lead) == QLatin1Char('0'))
        ++lead;
    whole = whole.mid(lead);
    while (!fraction.isEmpty() && fraction.back() == QLatin1Char('0'))
        fraction.chop(1);
    out.whole = whole;
    out.fraction = fraction;
    // "-0.00" strips down to two empty parts and drops its sign, otherwise it would sort below 0.
    out.negative = m.captured(1) == QLatin1String("-") && !(whole.isEmpty() && fraction.isEmpty());
    return true;
}

// Compares absolute values and ignores the sign. It relies on the zeros having been stripped,
// because a longer whole part is then always the larger number: "10" beats "9" by length before
// any digit is looked at.
int compareMagnitude(const ExactNumber& x, const ExactNumber& y)
{
    if (x.whole.size() != y.whole.size())
        return x.whole.size() < y.whole.size() ? -1 : 1;
    const int w = x.whole.compare(y.whole);
    if (w != 0)
        return w < 0 ? -1 : 1;
    const int f = x.fraction.compare(y.fraction);   // digit texts of one alphabet: shorter prefix is smaller
    return f < 0 ? -1 : (f > 0 ? 1 : 0);
}

// Returns -1, 0 or 1. Two doubles, or two integers that fit a signed 64-bit value, are compared
// natively; mixed pairs go through exact digits. So the whole number 9007199254740993 differs from
// a literal 9007199254740992, although both become the same double.
int compareNumbers(const QVariant& a, const QVariant& b)
{
    const int ia = a.metaType().id(), ib = b.metaType().id();
    if ((ia == QMetaType::Double || ia == QMetaType::Float) && (ib == QMetaType::Double || ib == QMetaType::Float)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // Unsigned 64-bit values may exceed what toLongLong can hold, so they are left to the digit
    // comparison below.
    if (isWholeMeta(ia) && isWholeMeta(ib) && ia != QMetaType::ULongLong && ib != QMetaType::ULongLong
        && ia != QMetaType::ULong && ib != QMetaType::ULong) {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    ExactNumber x, y;
    if (exactNumber(a, x) && exactNumber(b, y)) {
        if (x.negative != y.negative)
            return x.negative ? -1 : 1;
        const int c = compareMagnitude(x, y);
        // With two negatives the larger magnitude is the smaller number: 5 exceeds 3, yet -5 comes
        // before -3.
        return x.negative ? -c : c;
    }
    const double dx = a.toDouble(), dy = b.toDouble();
    return dx < dy ? -1 : (dy < dx ? 1 : 0);
}

} // namespace

// One node of the parsed tree. An And or Or uses parts, a Not uses a, and a Leaf uses the
// remaining members. The parser writes op as text; finalize derives code and textCaseless from it,
// and evaluate reads only those, so a node must be finalized before use.
struct AdoCriteria::Node
{
    enum Kind { Leaf, And, Or, Not } kind = Leaf;
    std::shared_ptr<Node> a;                    // the operand of Not
    std::vector<std::shared_ptr<Node>> parts;   // the operands of And and Or, in order
    // Index into both the field list given to parse and the row given to matches, so the two must
    // be in the same order.
    int field = -1;
    int type = adVarWChar;
    QString op;            // = <> < > <= >= LIKE NOTLIKE ISNULL NOTNULL
    enum Op { Eq, Ne, Lt, Gt, Le, Ge, Like, NotLike, IsNull, NotNull } code = Eq;
    bool textCaseless = false;   // a text column compared with a text literal
    QVariant literal;      // converted to the column's kind; invalid for NULL
    QRegularExpression like;
};

// Tries the stored form first, then the fixed formats in order, and the user's locale last. The
// first that fits wins. An invalid QDateTime is returned when nothing fits, and the parser takes
// that as a literal that does not suit the field.
QDateTime AdoCriteria::parseDateLiteral(const QString& textIn)
{
    const QString text = textIn.trimmed();
    QDateTime stored;
    if (AdoDialect::parseStoredDateTime(text, stored))
        return stored;
    static const char* formats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd",
                                    "yyyy/MM/dd", "M/d/yyyy h:mm:ss AP", "M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy",
                                    "yyyy-MM-dd HH:mm:ss.zzz"};
    // The month-first formats come before the locale's own, so a text that reaches them as
    // "3/4/2024" is 4 March even where the locale writes the day first.
    for (const char* f : formats) {
        const QDateTime d = QDateTime::fromString(text, QLatin1String(f));
        if (d.isValid()) return d;
    }
    const QLocale locale;
    QDateTime d = locale.toDateTime(text, QLocale::ShortFormat);
    if (d.isValid()) return d;
    const QDate date = locale.toDate(text, QLocale::ShortFormat);
    if (date.isValid()) return QDateTime(date, QTime(0, 0));
    const QTime time = QTime::fromString(text, QStringLiteral("H:mm:ss"));
    // A time alone is placed on 30 December 1899, the zero day of OLE Automation dates.
    if (time.isValid()) return QDateTime(QDate(1899, 12, 30), time);
    return QDateTime();
}

// Orders two values by the rules of the column type, with a negative, zero or positive result. For
// text the size of a non-zero result has no meaning, so callers should test only its sign.
int AdoCriteria::compareValues(const QVariant& a, const QVariant& b, int type)
{
    const bool an = !a.isValid() || isNullVariant(a), bn = !b.isValid() || isNullVariant(b);
    // Nulls are settled before any conversion: two nulls are equal and a null comes before every
    // value.
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    if (AdoTypeUtilities::isTextType(type))
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    if (AdoTypeUtilities::isDateType(type)) {
        const QDateTime x = a.metaType().id() == QMetaType::QDateTime ? a.toDateTime() : parseDateLiteral(a.toString());
        const QDateTime y = b.metaType().id() == QMetaType::QDateTime ? b.toDateTime() : parseDateLiteral(b.toString());
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (AdoTypeUtilities::isBooleanType(type)) {
        bool ok1, ok2;
        const int x = toBool(a, &ok1) ? 1 : 0, y = toBool(b, &ok2) ? 1 : 0;
        // Both sides are reduced to 0 or 1 first, so a stored -1 equals a literal 1, and false
        // comes before true.
        return x - y;
    }
    if (AdoTypeUtilities::isNumericType(type)) {
        return compareNumbers(a, b);
    }
    if (AdoTypeUtilities::isBinaryType(type)) {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // A pair that QVariant cannot order counts as equal.
    return QVariant::compare(a, b) == QPartialOrdering::Less ? -1 : (QVariant::compare(a, b) == QPartialOrdering::Greater ? 1 : 0);
}

namespace {

// Recursive descent with one token of lookahead in m_tok. Each rule starts on its first token and,
// on success, leaves m_tok on the token after its last. A null result means failure with m_error
// already set, so callers just pass it up. The field list and lookup are held by reference and
// must outlive the parser.
class Parser
{
public:
    Parser(const QString& text, const QList<AdoFieldInfo>& fields, const AdoCriteria::FieldLookup& lookup)
        : m_lex(text), m_fields(fields), m_lookup(lookup) {}

    // Must succeed once before any rule is called, because the rules inspect the current token
    // straight away.
    bool start() { return advance(); }
    bool advance() { return m_lex.next(m_tok, m_error); }
    const Token& tok() const { return m_tok; }
    QString error() const { return m_error; }

    // A run of criteria joined by one operator is one node with many operands: however long the
    // run, evaluating it goes no deeper.
    std::shared_ptr<AdoCriteria::Node> orExpr() { return joined("OR", AdoCriteria::Node::Or, &Parser::andExpr); }
    // OR is built from AND groups, so AND binds tighter: "a = 1 OR b = 2 AND c = 3" becomes Or(a,
    // And(b, c)).
    std::shared_ptr<AdoCriteria::Node> andExpr() { return joined("AND", AdoCriteria::Node::And, &Parser::unary); }

    // Parses operands separated by the given word. A lone operand is returned as it is, without a
    // wrapping node, so a single criterion yields a bare Leaf, which isTextEquality depends on.
    std::shared_ptr<AdoCriteria::Node> joined(const char* word, AdoCriteria::Node::Kind kind,
                                              std::shared_ptr<AdoCriteria::Node> (Parser::*operand)())
    {
        auto first = (this->*operand)();
        if (!first || !isWord(m_tok, word))
            return first;
        auto n = std::make_shared<AdoCriteria::Node>();
        n->kind = kind;
        n->parts.push_back(first);
        while (isWord(m_tok, word)) {
            if (!advance()) return nullptr;
            auto next = (this->*operand)();
            if (!next) return nullptr;
            n->parts.push_back(next);
        }
        return n;
    }

    // Parentheses and NOT nest by recursion: the depth is limited, so that no text (typed or
    // read from a document) can exhaust the stack.
    std::shared_ptr<AdoCriteria::Node> unary()
    {
        if (!isWord(m_tok, "NOT") && m_tok.kind != Tok::LParen)
            return criterion();
        // The 256th nested level is still accepted and the 257th refused. NOT and an opening
        // parenthesis each cost one level, and the counter drops again on success and failure
        // alike, so groups side by side do not add up.
        if (m_depth >= kMaxNesting) {
            m_error = QStringLiteral("The criteria are nested more than %1 levels deep.").arg(kMaxNesting);
            return nullptr;
        }
        ++m_depth;
        auto inner = nestedUnary();
        --m_depth;
        return inner;
    }

    std::shared_ptr<AdoCriteria::Node> nestedUnary()
    {
        if (isWord(m_tok, "NOT")) {
            if (!advance()) return nullptr;
            // NOT takes just the next unary, so "NOT a = 1 AND b = 2" negates only the first
            // criterion.
            auto inner = unary();
            if (!inner) return nullptr;
            auto n = std::make_shared<AdoCriteria::Node>();
            n->kind = AdoCriteria::Node::Not; n->a = inner;
            return n;
        }
        if (!advance()) return nullptr;
        auto inner = orExpr();
        if (!inner) return nullptr;
        if (m_tok.kind != Tok::RParen) { m_error = QStringLiteral("A ')' is missing."); return nullptr; }
        if (!advance()) return nullptr;
        return inner;
    }

    // Parses a field, an operator and a value into one Leaf. The Find form calls this directly,
    // which is how parentheses and a leading NOT are kept out of it.
    std::shared_ptr<AdoCriteria::Node> criterion()
    {
        // The name may be bracketed, bare or quoted. The lookup decides whether it exists and must
        // return an index valid in m_fields, or a negative number for an unknown name.
        if (m_tok.kind != Tok::Name && m_tok.kind != Tok::Word && m_tok.kind != Tok::Text) {
            m_error = QStringLiteral("A field name is expected.");
            return nullptr;
        }
        const QString name = m_tok.text;
        const int field = m_lookup(name);
        if (field < 0) {
            m_error = QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal: '%1'.").arg(name);
            return nullptr;
        }
        if (!advance()) return nullptr;
        auto n = std::make_shared<AdoCriteria::Node>();
        n->field = field;
        n->type = m_fields.at(field).type;
        if (isWord(m_tok, "IS")) {
            if (!advance()) return nullptr;
            bool negate = false;
            if (isWord(m_tok, "NOT")) { negate = true; if (!advance()) return nullptr; }
            if (!isWord(m_tok, "NULL")) { m_error = QStringLiteral("NULL is expected after IS."); return nullptr; }
            n->op = negate ? QStringLiteral("NOTNULL") : QStringLiteral("ISNULL");
            return advance() ? n : nullptr;
        }
        if (isWord(m_tok, "NOT")) {
            if (!advance()) return nullptr;
            if (!isWord(m_tok, "LIKE")) { m_error = QStringLiteral("LIKE is expected after NOT."); return nullptr; }
            n->op = QStringLiteral("NOTLIKE");
        } else if (isWord(m_tok, "LIKE")) {
            n->op = QStringLiteral("LIKE");
        } else if (m_tok.kind == Tok::Op) {
            n->op = m_tok.text;
        } else {
            m_error = QStringLiteral("A comparison operator is expected after the field '%1'.").arg(name);
            return nullptr;
        }
        if (!advance()) return nullptr;
        // The token is copied because the next advance overwrites m_tok, while the conversion
        // below still needs it.
        const Token value = m_tok;
        if (value.kind == Tok::End || value.kind == Tok::LParen || value.kind == Tok::RParen || value.kind == Tok::Op) {
            m_error = QStringLiteral("A value is expected after the operator.");
            return nullptr;
        }
        if (!advance()) return nullptr;
        // Comparing with a bare NULL is rewritten as a null test, since evaluate returns false for
        // ordinary comparisons on a null value. "x = NULL" thus acts as "x IS NULL".
        if (isWord(value, "NULL")) {
            if (n->op == QLatin1String("=")) n->op = QStringLiteral("ISNULL");
            else if (n->op == QLatin1String("<>")) n->op = QStringLiteral("NOTNULL");
            else { m_error = QStringLiteral("NULL can only be compared with = or <>."); return nullptr; }
            return n;
        }
        // Covers LIKE and NOTLIKE. The pattern is compiled once here and not converted to the
        // column type, so a numeric or date column is matched through its text form.
        if (n->op.endsWith(QLatin1String("LIKE"))) {
            n->like = likeToRegex(value.text);
            return n;
        }
        if (!convertLiteral(value, n->type, n->literal)) {
            m_error = QStringLiteral("The value '%1' does not suit the field '%2'.").arg(value.text, name);
            return nullptr;
        }
        return n;
    }

private:
    // Converts the token by the column's type and not by how it was quoted: a date column takes
    // '2024-01-31' as readily as #2024-01-31#. Returns false when the text cannot be read as that
    // type.
    static bool convertLiteral(const Token& v, int type, QVariant& out)
    {
        using namespace AdoTypeUtilities;
        if (isDateType(type)) {
            const QDateTime d = AdoCriteria::parseDateLiteral(v.text);
            if (!d.isValid()) return false;
            out = d;
            return true;
        }
        if (isBooleanType(type)) {
            bool ok = false;
            const bool b = toBool(v.text, &ok);
            out = b;
            return ok;
        }
        if (isNumericType(type)) {
            bool ok = false;
            const QString text = v.text.trimmed();
            const double d = text.toDouble(&ok);
            if (!ok)
                return false;
            // Plain digits stay as written so that a comparison with a whole or decimal column is exact.
            ExactNumber exact;
            out = exactNumber(text, exact) ? QVariant(text) : QVariant(d);
            return true;
        }
        out = v.text;
        return true;
    }

    static constexpr int kMaxNesting = 256;

    Lexer m_lex;
    Token m_tok;
    QString m_error;
    int m_depth = 0;
    const QList<AdoFieldInfo>& m_fields;
    const AdoCriteria::FieldLookup& m_lookup;
};

// Tests one row against a finalized tree. The row pointer must cover the highest field index in
// the tree, as no bounds are checked.
bool evaluate(const AdoCriteria::Node& n, const QVariant* row)
{
    switch (n.kind) {
    // And and Or stop at the first operand that settles the result.
    case AdoCriteria::Node::And:
        for (const auto& part : n.parts)
            if (!evaluate(*part, row)) return false;
        return true;
    case AdoCriteria::Node::Or:
        for (const auto& part : n.parts)
            if (evaluate(*part, row)) return true;
        return false;
    case AdoCriteria::Node::Not: return !evaluate(*n.a, row);
    case AdoCriteria::Node::Leaf: break;
    }
    const QVariant& v = row[n.field];
    const bool isNull = !v.isValid() || isNullVariant(v);
    using Op = AdoCriteria::Node::Op;
    if (n.code == Op::IsNull) return isNull;
    if (n.code == Op::NotNull) return !isNull;
    // A null value fails every comparison, <> and NOT LIKE included. The outcome is a plain false,
    // not an unknown, so a surrounding NOT turns it into true: for a null x, "x <> 1" is false but
    // "NOT x = 1" is true.
    if (isNull) return false;
    if (n.code == Op::Like) return n.like.match(v.toString()).hasMatch();
    if (n.code == Op::NotLike) return !n.like.match(v.toString()).hasMatch();
    int c;
    // Reads both strings in place, without the conversions of compareValues, for the same result.
    // The casts hold only because both variants contain a QString: the row value is checked here
    // and the literal was checked in finalize.
    if (n.textCaseless && v.metaType().id() == QMetaType::QString)
        c = QString::compare(*static_cast<const QString*>(v.constData()), *static_cast<const QString*>(n.literal.constData()),
                             Qt::CaseInsensitive);
    else
        c = AdoCriteria::compareValues(v, n.literal, n.type);
    switch (n.code) {
    case Op::Eq: return c == 0;
    case Op::Ne: return c != 0;
    case Op::Lt: return c < 0;
    case Op::Gt: return c > 0;
    case Op::Le: return c <= 0;
    case Op::Ge: return c >= 0;
    default: return false;
    }
}

} // namespace

// Walks the whole tree once and translates the operator texts, so that evaluate switches on an
// enum for each row instead of comparing strings.
static void finalize(AdoCriteria::Node& n)
{
    using Op = AdoCriteria::Node::Op;
    if (n.a) finalize(*n.a);
    for (const auto& part : n.parts) finalize(*part);
    if (n.kind != AdoCriteria::Node::Leaf) return;
    static const QHash<QString, Op> codes = {{QStringLiteral("="), Op::Eq}, {QStringLiteral("<>"), Op::Ne},
        {QStringLiteral("<"), Op::Lt}, {QStringLiteral(">"), Op::Gt}, {QStringLiteral("<="), Op::Le},
        {QStringLiteral(">="), Op::Ge}, {QStringLiteral("LIKE"), Op::Like}, {QStringLiteral("NOTLIKE"), Op::NotLike},
        {QStringLiteral("ISNULL"), Op::IsNull}, {QStringLiteral("NOTNULL"), Op::NotNull}};
    n.code = codes.value(n.op, Op::Eq);
    // Null tests and LIKE leave the literal invalid, so the flag stays false for them.
    n.textCaseless = AdoTypeUtilities::isTextType(n.type) && n.literal.metaType().id() == QMetaType::QString;
}

// Replaces any earlier criteria. The old tree is dropped first and the new one stored only at the
// end, so after a failure there is no tree and matches accepts every row; callers must check the
// result.
bool AdoCriteria::parse(const QString& text, const QList<AdoFieldInfo>& fields, const FieldLookup& lookup,
                        bool singleCriterion)
{
    m_root.reset();
    m_error.clear();
    Parser p(text, fields, lookup);
    if (!p.start()) { m_error = p.error(); return false; }
    if (p.tok().kind == Tok::End) {
        m_error = QStringLiteral("The criteria are empty.");
        return false;
    }
    auto root = singleCriterion ? p.criterion() : p.orExpr();
    if (!root) { m_error = p.error(); return false; }
    finalize(*root);
    // The grammar stops at the first token it cannot use, so leftovers have to be refused here. "a
    // = 1 b = 2" ends on b, and in the single form "a = 1 AND b = 2" ends on AND.
    if (p.tok().kind != Tok::End) {
        m_error = singleCriterion ? QStringLiteral("Find takes a single criterion.")
                                  : QStringLiteral("Unexpected text '%1' in the filter.").arg(p.tok().text);
        return false;
    }
    m_root = root;
    return true;
}

// Reports whether the whole criteria is one "text field = text" test and hands out its parts. Both
// pointers must be valid; they are written only when the result is true. The equality ignores
// case, so a caller that applies it by other means must do the same to select the same rows.
bool AdoCriteria::isTextEquality(int* field, QString* literal) const
{
    if (!m_root || m_root->kind != Node::Leaf || m_root->code != Node::Eq || !m_root->textCaseless)
        return false;
    *field = m_root->field;
    *literal = m_root->literal.toString();
    return true;
}

// Without a tree there is no restriction, so every row matches.
bool AdoCriteria::matches(const QVariant* row) const { return !m_root || evaluate(*m_root, row); }

// Reads a list such as "[Last Name] DESC, City" into keys in order of priority, here Last Name
// descending and then City ascending. Empty text gives no keys and succeeds. On an unknown field
// the keys read before it remain in the list, so they should be used only when the result is true.
bool AdoCriteria::parseSort(const QString& text, const FieldLookup& lookup, QList<SortKey>& keys, QString& error)
{
    keys.clear();
    for (QString part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.isEmpty()) continue;
        SortKey key;
        // The direction is cut off before the brackets are removed, since it stands outside them.
        // The leading space in the suffix keeps a field simply called Desc from being taken for a
        // direction.
        if (part.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive)) { key.descending = true; part.chop(5); }
        else if (part.endsWith(QLatin1String(" ASC"), Qt::CaseInsensitive)) part.chop(4);
        part = part.trimmed();
        if (part.startsWith(QLatin1Char('[')) && part.endsWith(QLatin1Char(']')))
            part = part.mid(1, part.size() - 2);
        key.field = lookup(part);
        if (key.field < 0) {
            error = QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal: '%1'.").arg(part);
            return false;
        }
        keys << key;
    }
    return true;
}
