#pragma once

#include "platform/recordset/AdoTypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// What differs between the SQL engines of one connection: quoting, literals, row limits,
// date parts, identity columns and case-insensitive comparison. Every identifier and every
// literal that ends up in SQL text goes through one of these procedures.
class AdoDialect
{
public:
    enum class DatePart { Year, Month, Day, Hour, Minute, Second, Weekday };

    explicit AdoDialect(Ado::Engine engine = Ado::Engine::SQLite,
                        const QString& identifierPrefix = QString(),
                        const QString& identifierSuffix = QString());

    Ado::Engine engine() const { return m_engine; }

    // Identifier quotes: '"' for SQLite, PostgreSQL and most ODBC drivers.
    QString identifierPrefix() const { return m_prefix; }
    QString identifierSuffix() const { return m_suffix; }
    // The name between the quotes, every embedded closing quote doubled. A dot stays part of
    // the name: qualified names are quoted piece by piece by the caller.
    QString quoteIdentifier(const QString& name) const;

    // Text literal between single quotes, embedded single quotes doubled, NUL characters dropped.
    QString quoteText(const QString& text) const;
    QString dateLiteral(const QDateTime& value) const;
    QString dateLiteral(const QDate& value) const;
    QString booleanLiteral(bool value) const;
    // A literal for any value, by its variant type; NULL for Null and Empty.
    QString literal(const QVariant& value) const;

    // Row limits: "SELECT " + topPrefix(n) + ... + limitSuffix(n). One of the two is empty.
    QString topPrefix(int rowCount) const;
    QString limitSuffix(int rowCount) const;

    // An integer expression of one part of a date expression (weekday: 1 Sunday .. 7 Saturday).
    QString datePart(DatePart part, const QString& expression) const;
    QString currentDateTimeExpression() const;

    // Column definition text of a new auto-number key column (type and constraints, no name).
    QString identityColumnDefinition() const;
    // SQL column type of an ADO type with its defined size (0: the type's own default).
    QString columnTypeName(int adoType, int definedSize) const;

    // Case-insensitive comparisons of text expressions.
    QString caseInsensitiveEquals(const QString& left, const QString& right) const;
    QString caseInsensitiveLike(const QString& left, const QString& pattern) const;

    // Value conversions between program values and what the driver stores and returns.
    QVariant toDriverValue(const QVariant& value, int adoType) const;
    QVariant fromDriverValue(const QVariant& value, int adoType) const;

    // Why the engine cannot take a value as a bound parameter; empty when it can.
    QString bindError(const QVariant& value) const;

    // Decimal types whose values are exact (held as text where a double would lose digits).
    static bool isExactDecimalType(int adoType);

    // yyyy-MM-dd[( |T)HH:mm[:ss[.zzz]]], the form dates are stored in as text; false for others.
    static bool parseStoredDateTime(const QString& text, QDateTime& out);
    // The same, as the calendar date and the clock time written, with no time-zone lookup.
    static bool parseStoredDateAndTime(const QString& text, QDate& date, QTime& time);

    // The ADO type of a declared SQL column type; size receives the declared length or 0.
    int adoTypeForDeclaredType(const QString& declaredType, int* definedSize = nullptr) const;

private:
    QVariant postgreSQLDateText(const QVariant& value, int adoType) const;

    Ado::Engine m_engine;
    QString m_prefix;
    QString m_suffix;
};
