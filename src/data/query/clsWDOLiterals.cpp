/*
 * Turns dates, truth values and case folding into the form a database kind or engine expects, and
 * takes the name quotes from a connection. Two sources drive the answers: the kind number decides
 * date delimiters and boolean literals, while the dialect decides bound dates and case folding. A
 * synchronize call can refresh the kind, the quotes and the dialect together; until a dialect is
 * set or copied in, the methods that need one use a fallback.
 */
#include "data/query/clsWDOLiterals.h"

#include "data/core/clsWDOConnection.h"
#include "data/query/modWDOQueryUtil.h"
#include "text/modProductCaption.h"
#include "platform/recordset/AdoNative.h"
#include "text/modL10.h"
#include "util/modFilePathsCommon.h"

void clsWDOLiterals::assignObject(const clsWDOLiterals* other)
{
    if (!other || other == this)
        return;
    // The busy flag stays out of the copy, because it marks a synchronize call running on this one
    // object.
    m_dbType = other->m_dbType;
    m_prefix = other->m_prefix;
    m_suffix = other->m_suffix;
    m_wholeNames = other->m_wholeNames;
    m_allWhole = other->m_allWhole;
    m_dialect = other->m_dialect;
    m_hasDialect = other->m_hasDialect;
}

void clsWDOLiterals::setDialect(const AdoDialect& dialect)
{
    m_dialect = dialect;
    m_hasDialect = true;
}

QVariant clsWDOLiterals::toBoundDateValue(const QDateTime& value) const
{
    // Without a dialect the date-time is handed back unchanged, and its conversion is left to
    // whatever binds it.
    if (!m_hasDialect)
        return value;
    return m_dialect.toDriverValue(value, Ado::adDate);
}

QString clsWDOLiterals::caseInsensitiveExpression(const QString& expression) const
{
    // SQLite's own lower() folds ASCII letters only; our folding has a name of its own there.
    if (m_hasDialect && m_dialect.engine() == Ado::Engine::SQLite)
        return QLatin1String(AdoNative::kCaseFoldingFunction) + u'(' + expression + u')';
    return QStringLiteral("lower(") + expression + u')';
}

bool clsWDOLiterals::likeIgnoresAsciiCase() const
{
    return m_hasDialect && m_dialect.engine() == Ado::Engine::SQLite;
}

int clsWDOLiterals::resolveDBType(int kind)
{
    if (kind != dskCompanyDatabase)
        return kind;
    // With no type installed the fallback cdtCompanyFile leads to dskAccess below, so dates get
    // "#" and true becomes -1.
    const int type = modFilePathsCommon::getCompanyDatabaseType().value_or(cdtCompanyFile);
    switch (type) {
    case cdtInternalServer: case cdtConnectionString: return dskConnectionString;
    case cdtODBCFileDSN: return dskODBCFileDSN;
    case cdtODBCDSN: return dskODBCDSN;
    case cdtDataLinkFile: return dskDataLinkFile;
    case cdtCompanyFile: case cdtProtectedAccessFile: return dskAccess;
    default: return dskSampleDatabase;
    }
}

QString clsWDOLiterals::dateDelimiterPrefix(int kind)
{
    kind = resolveDBType(kind);
    // This is a range test on the enum's numbers, so a kind placed between these two in the enum
    // gets "#" as well. The suffix and boolean methods repeat the test and must change together
    // with it.
    if (kind >= dskSampleDatabase && kind <= dskDbase)
        return QStringLiteral("#");
    if (kind == dskFoxPro)
        return QStringLiteral("{^");
    return QStringLiteral("'");
}

QString clsWDOLiterals::dateDelimiterSuffix(int kind)
{
    kind = resolveDBType(kind);
    if (kind >= dskSampleDatabase && kind <= dskDbase)
        return QStringLiteral("#");
    if (kind == dskFoxPro)
        return QStringLiteral("}");
    return QStringLiteral("'");
}

QString clsWDOLiterals::booleanLiteral(const QString& trueFalseText, int kind)
{
    kind = resolveDBType(kind);
    const bool value = modWDOQueryUtil::isTrueText(trueFalseText);
    // True is -1 for this range of kinds, .T. for FoxPro and 1 for the rest; false is 0, .F. and
    // 0.
    if (kind >= dskSampleDatabase && kind <= dskDbase)
        return value ? QStringLiteral("-1") : QStringLiteral("0");
    if (kind == dskFoxPro)
        return value ? QStringLiteral(".T.") : QStringLiteral(".F.");
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString clsWDOLiterals::getDateTimeIdentifierPrefix() const { return dateDelimiterPrefix(m_dbType); }
QString clsWDOLiterals::getDateTimeIdentifierSuffix() const { return dateDelimiterSuffix(m_dbType); }
QString clsWDOLiterals::getBooleanDBValue(const QString& text) const { return booleanLiteral(text, m_dbType); }

QString clsWDOLiterals::getBooleanTrueFalseString(const QString& literal) const
{
    const int kind = resolveDBType(m_dbType);
    bool value = false;
    if (kind == dskFoxPro) {
        value = literal.trimmed().compare(u".T.", Qt::CaseInsensitive) == 0;
    } else {
        bool ok = false;
        // Any number but zero counts as true, so both -1 and 1 do, while text without a number is
        // false. The call stands left of && so that ok is set before it is read.
        value = modWDOQueryUtil::leadingNumber(literal, &ok) != 0.0 && ok;
    }
    return value ? modProductCaption::captionTrue() : modProductCaption::captionFalse();
}

bool clsWDOLiterals::isSameAs(const clsWDOLiterals* other) const
{
    // Only the kind and the name quotes count; whole names and the dialect may differ.
    return other && other->m_dbType == m_dbType && other->m_prefix == m_prefix && other->m_suffix == m_suffix;
}

void clsWDOLiterals::synchronize(clsWDOConnection* connection)
{
    modWDOQueryUtil::BusyGuard guard(m_busy);
    // A call that arrives while another is still running on this object ends here, which stops
    // recursion through the connection.
    if (!guard.taken())
        return;
    if (connection && connection->getActiveAddress())
        m_dbType = connection->getActiveAddress()->getDBType();
    loadProviderLiterals(connection);
}

void clsWDOLiterals::loadProviderLiterals(clsWDOConnection* connection)
{
    if (!connection)
        return;
    // The old quotes go before the connection is tested, so a closed connection leaves none, while
    // a null one leaves them as they were.
    m_prefix.clear();
    m_suffix.clear();
    const AdoConnectionPtr ado = connection->getAdoConnection();
    if (!ado || !ado->isOpen())
        return;
    // The engine's dialect stands where the provider's literal rowset stood.
    const QString prefixText = ado->dialect().identifierPrefix();
    const QString suffixText = ado->dialect().identifierSuffix();
    // This comes before the test for an empty prefix, so an engine without name quotes still
    // supplies its dialect.
    setDialect(ado->dialect());
    if (prefixText.isEmpty())
        return;
    m_prefix = prefixText.left(1);
    // If the engine names no suffix, it is derived from the prefix text: "[]" gives "[" and "]",
    // while a single quote character serves on both sides.
    if (!suffixText.isEmpty())
        m_suffix = suffixText.left(1);
    else
        m_suffix = prefixText.size() < 2 ? m_prefix : prefixText.right(1);
}
