#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlDatabase;

// Small shared operations of the query model: emptiness, text comparison, literal escaping,
// collections as one text, and the ADO data-type classes that decide what a column accepts.
namespace modWDOQueryUtil {

// Missing, empty text, null or an empty byte buffer.
bool isEmptyValue(const QVariant& value);
bool isEmptyText(const QString& text);

bool textsEqual(const QString& a, const QString& b, bool ignoreCase);

// Escapes a text so that it stands between two quote characters; with the pattern flag the
// like wildcards are escaped too (with kLikeEscape, which the writer names in its ESCAPE clause).
QString escapeLiteral(const QString& text, bool forLikePattern, QChar quote = u'\'');
QString escapeLikePattern(const QString& text);
constexpr char16_t kLikeEscape = u'!';

// One text for a collection of texts and back; the same texts come back in the same order.
QString joinCollection(const QStringList& items);
QStringList splitCollection(const QString& text);

// Whether a keyword stands in a text at a 1-based position (letter case ignored).
bool isKeywordAt(const QString& text, int position, const QString& keyword);

// ADO data-type classes.
bool isSupportedType(int adoType);
bool isTextType(int adoType);
bool isNumericType(int adoType);
bool isDateType(int adoType);
bool isBooleanType(int adoType);
bool isBinaryType(int adoType);
bool isMatchType(int adoType, int definedSize);

// A number read from the start of a text ("3 boxes" gives 3); ok false when none stands there.
double leadingNumber(const QString& text, bool* ok = nullptr);

// Reads a text as a boolean: "true", "yes" and their captions in any case.
bool parseBoolean(const QString& text);
// Reads a True/False text: "true" and the True caption are true, all else false.
bool isTrueText(const QString& text);

// Strict reads of typed values written by users (ISO first, then the regional formats).
bool parseNumber(const QString& text, QVariant& number);
bool parseDateTime(const QString& text, QVariant& dateTime);

// Gives a SQLite connection case folding for every script (AdoNative::kCaseFoldingFunction), as
// the other engines' lower() does, so comparisons that ignore case agree across engines; other
// engines are left alone.
void ensureUnicodeCaseFolding(const QSqlDatabase& database);

// Re-entrancy flag held for the length of a scope.
class BusyGuard
{
public:
    explicit BusyGuard(bool& flag) : m_flag(flag), m_taken(!flag) { if (m_taken) m_flag = true; }
    ~BusyGuard() { if (m_taken) m_flag = false; }
    bool taken() const { return m_taken; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& m_flag;
    bool m_taken;
};

} // namespace modWDOQueryUtil
