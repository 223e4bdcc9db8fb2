#pragma once

#include "data/kinds/modWDODBTypes.h"
#include "platform/recordset/AdoDialect.h"

#include <QSet>
#include <QString>

#include <functional>

class clsWDOConnection;

// The SQL writing conventions of one data source: name quotes, date delimiters, boolean literals
// and the brackets of a disjoint recordset.
class clsWDOLiterals
{
public:
    clsWDOLiterals() = default;

    void assignObject(const clsWDOLiterals* other);
    void setDBType(int kind) { m_dbType = kind; }
    int getDBType() const { return m_dbType; }
    void setIdentifierPrefix(const QString& text) { m_prefix = text; }
    QString getIdentifierPrefix() const { return m_prefix; }
    void setIdentifierSuffix(const QString& text) { m_suffix = text; }
    QString getIdentifierSuffix() const { return m_suffix; }
    QString getDateTimeIdentifierPrefix() const;
    QString getDateTimeIdentifierSuffix() const;
    QString getBooleanDBValue(const QString& trueFalseText) const;
    QString getBooleanTrueFalseString(const QString& literal) const;
    static QString getDisjointRSPrefix() { return QStringLiteral("["); }
    static QString getDisjointRSSuffix() { return QStringLiteral("]"); }
    // Reloads the kind and the name quotes from an open connection.
    void synchronize(clsWDOConnection* connection);
    bool isSameAs(const clsWDOLiterals* other) const;

    // Names that hold a "." but are one identifier (a table "a.b"); quoted whole, never split.
    void setWholeNames(const QSet<QString>& names) { m_wholeNames = names; }
    bool isWholeName(const QString& name) const { return m_allWhole || m_wholeNames.contains(name); }
    const QSet<QString>& getWholeNames() const { return m_wholeNames; }
    // Every name is one identifier: the flat field names of a recordset held in memory.
    void setAllNamesWhole(bool whole) { m_allWhole = whole; }

    // The kind with the company database resolved to the kind of its database type (the company
    // file's while no type is installed, see modFilePathsCommon::setCompanyDatabaseTypeProvider).
    static int resolveDBType(int kind);
    static QString dateDelimiterPrefix(int kind);
    static QString dateDelimiterSuffix(int kind);
    static QString booleanLiteral(const QString& trueFalseText, int kind);

    // The engine's dialect, taken from the connection on synchronisation; none before.
    void setDialect(const AdoDialect& dialect);
    const AdoDialect* getDialect() const { return m_hasDialect ? &m_dialect : nullptr; }
    // A date or date-time as the engine stores it, for binding.
    QVariant toBoundDateValue(const QDateTime& value) const;
    // A text expression compared without regard to case, on every engine.
    QString caseInsensitiveExpression(const QString& expression) const;
    // Whether the engine's own LIKE and its NOCASE collation ignore the case of ASCII letters (SQLite's do).
    bool likeIgnoresAsciiCase() const;

private:
    void loadProviderLiterals(clsWDOConnection* connection);

    int m_dbType = dskSampleDatabase;
    QString m_prefix;
    QString m_suffix;
    QSet<QString> m_wholeNames;
    bool m_allWhole = false;
    bool m_busy = false;
    AdoDialect m_dialect;
    bool m_hasDialect = false;
};
