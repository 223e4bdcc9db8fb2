/*
 * Turns names, values and types into SQL text that suits the connection's engine, and converts
 * values on their way to and from the Qt driver. The engine is set at construction and each method
 * branches on it, with SQLite's form as the usual default case. Dates held as text share one
 * layout: storedDateTimeText writes it and parseStoredDateAndTime reads it, so a change to one
 * must be matched in the other. toDriverValue and fromDriverValue are counterparts that go by the
 * ADO type of the column as well as by the variant's own type. adoTypeForDeclaredType and
 * columnTypeName map between declared SQL types and ADO types.
 */
#include "platform/recordset/AdoDialect.h"

#include <QRegularExpression>

#include <limits>

using namespace Ado;

// Missing quotes are filled in here, so the quoting code can rely on both being non-empty. With
// neither given, both become a double quote.
AdoDialect::AdoDialect(Engine engine, const QString& identifierPrefix, const QString& identifierSuffix)
    : m_engine(engine), m_prefix(identifierPrefix), m_suffix(identifierSuffix)
{
    if (m_prefix.isEmpty())
        m_prefix = QStringLiteral("\"");
    // Must follow the prefix default, because the closing quote is derived from it: "[" closes
    // with "]", while a prefix such as a backtick closes with itself.
    if (m_suffix.isEmpty())
        m_suffix = m_prefix == QLatin1String("[") ? QStringLiteral("]") : m_prefix;
}

QString AdoDialect::quoteIdentifier(const QString& name) const
{
    QString inner = name;
    inner.remove(QChar(0));
    // Only the closing quote can end the name early, so only it is doubled. With brackets, a]b
    // becomes [a]]b], and an opening bracket inside the name stays single.
    inner.replace(m_suffix, m_suffix + m_suffix);
    return m_prefix + inner + m_suffix;
}

QString AdoDialect::quoteText(const QString& text) const
{
    QString inner = text;
    inner.remove(QChar(0));
    // O'Brien becomes 'O''Brien'. Backslashes are left as they are.
    inner.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// The date and time of a value as the engines store it; milliseconds only where there are some,
// so whole seconds keep the form stored so far.
static QString storedDateTimeText(const QDateTime& value)
{
    return value.toString(value.time().msec() != 0 ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                   : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString AdoDialect::dateLiteral(const QDateTime& value) const
{
    const QString text = storedDateTimeText(value);
    // The value's own clock time is written, with no conversion to UTC. In the default form the
    // literal is plain text; since its parts run from year down to second at fixed widths,
    // comparing such texts also orders them by time.
    switch (m_engine) {
    case Engine::PostgreSQL: return QStringLiteral("TIMESTAMP '") + text + QLatin1Char('\'');
    case Engine::ODBC: return QStringLiteral("{ts '") + text + QStringLiteral("'}");
    default: return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
}

QString AdoDialect::dateLiteral(const QDate& value) const
{
    const QString text = value.toString(QStringLiteral("yyyy-MM-dd"));
    switch (m_engine) {
    case Engine::PostgreSQL: return QStringLiteral("DATE '") + text + QLatin1Char('\'');
    case Engine::ODBC: return QStringLiteral("{d '") + text + QStringLiteral("'}");
    default: return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
}

QString AdoDialect::booleanLiteral(bool value) const
{
    // PostgreSQL does not compare a boolean column with an integer, so it needs the keywords. For
    // SQLite the 1 and 0 agree with what toDriverValue binds for a bool.
    if (m_engine == Engine::PostgreSQL)
        return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString AdoDialect::literal(const QVariant& value) const
{
    // Tested before the type switch, since a null variant can still carry a type and would
    // otherwise be written as that type's zero or empty text.
    if (isEmptyVariant(value) || isNullVariant(value))
        return QStringLiteral("NULL");
    switch (value.metaType().id()) {
    case QMetaType::Bool: return booleanLiteral(value.toBool());
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::UChar:
        return QString::number(value.toLongLong());
    case QMetaType::Double: case QMetaType::Float:
        // Seventeen significant digits are enough to read back exactly the same double. The price
        // is longer text: 0.1 is written as 0.10000000000000001.
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QDate: return dateLiteral(value.toDate());
    case QMetaType::QDateTime: return dateLiteral(value.toDateTime());
    case QMetaType::QByteArray: {
        // Two hex digits per byte, so the bytes 1 and 255 give 01ff, written as X'01ff' or, for
        // PostgreSQL, as '\x01ff'::bytea.
        const QString hex = QString::fromLatin1(value.toByteArray().toHex());
        if (m_engine == Engine::PostgreSQL)
            return QStringLiteral("'\\x") + hex + QStringLiteral("'::bytea");
        return QStringLiteral("X'") + hex + QLatin1Char('\'');
    }
    // Types without a case of their own go out as quoted text, so their string form must be one
    // the engine can read.
    default: return quoteText(value.toString());
    }
}

// Empty for every engine, because the whole row limit is written by limitSuffix at the end of the
// statement.
QString AdoDialect::topPrefix(int) const { return QString(); }

QString AdoDialect::limitSuffix(int rowCount) const
{
    // A negative count becomes LIMIT 0 and yields no rows. Passed through, SQLite would take a
    // negative limit as no limit at all.
    return QStringLiteral(" LIMIT ") + QString::number(qMax(0, rowCount));
}

// The expression is inserted as it stands, so it must already be valid SQL with its names quoted.
QString AdoDialect::datePart(DatePart part, const QString& e) const
{
    if (m_engine == Engine::SQLite) {
        const char* f = "%Y";
        switch (part) {
        case DatePart::Year: f = "%Y"; break;
        case DatePart::Month: f = "%m"; break;
        case DatePart::Day: f = "%d"; break;
        case DatePart::Hour: f = "%H"; break;
        case DatePart::Minute: f = "%M"; break;
        case DatePart::Second: f = "%S"; break;
        case DatePart::Weekday:
            // SQLite's %w counts Sunday as 0, so 1 is added to reach 1 for Sunday to 7 for
            // Saturday.
            return QStringLiteral("(CAST(strftime('%w', %1) AS INTEGER) + 1)").arg(e);
        }
        // strftime returns text such as '03'; the cast makes it the number 3, so comparisons are
        // numeric. Both arguments are given to one arg call, which fills them in a single pass: a
        // %1 or %2 inside the expression is left alone, where chained calls would replace it.
        return QStringLiteral("CAST(strftime('%1', %2) AS INTEGER)").arg(QLatin1String(f), e);
    }
    if (m_engine == Engine::PostgreSQL) {
        const char* f = "YEAR";
        switch (part) {
        case DatePart::Year: f = "YEAR"; break;
        case DatePart::Month: f = "MONTH"; break;
        case DatePart::Day: f = "DAY"; break;
        case DatePart::Hour: f = "HOUR"; break;
        case DatePart::Minute: f = "MINUTE"; break;
        case DatePart::Second: f = "SECOND"; break;
        case DatePart::Weekday:
            // DOW also starts at 0 for Sunday, hence the same shift by 1 as for SQLite.
            return QStringLiteral("(CAST(EXTRACT(DOW FROM %1) AS INTEGER) + 1)").arg(e);
        }
        return QStringLiteral("CAST(EXTRACT(%1 FROM %2) AS INTEGER)").arg(QLatin1String(f), e);
    }
    // The ODBC escape functions are translated by the driver into its own syntax. DAYOFWEEK
    // already counts from 1 for Sunday, so the weekday needs no shift here.
    const char* f = "YEAR";
    switch (part) {
    case DatePart::Year: f = "YEAR"; break;
    case DatePart::Month: f = "MONTH"; break;
    case DatePart::Day: f = "DAYOFMONTH"; break;
    case DatePart::Hour: f = "HOUR"; break;
    case DatePart::Minute: f = "MINUTE"; break;
    case DatePart::Second: f = "SECOND"; break;
    case DatePart::Weekday: f = "DAYOFWEEK"; break;
    }
    return QStringLiteral("{fn %1(%2)}").arg(QLatin1String(f), e);
}

QString AdoDialect::currentDateTimeExpression() const
{
    // Each form gives local time, in keeping with dateLiteral, which writes clock times without a
    // zone. SQLite's 'now' is UTC until 'localtime' is applied, and its datetime() text has the
    // same layout as stored dates, so the two can be compared directly.
    switch (m_engine) {
    case Engine::PostgreSQL: return QStringLiteral("LOCALTIMESTAMP");
    case Engine::ODBC: return QStringLiteral("{fn NOW()}");
    default: return QStringLiteral("datetime('now', 'localtime')");
    }
}

QString AdoDialect::identityColumnDefinition() const
{
    // Each definition already contains PRIMARY KEY, so the table statement must not declare a
    // second one. BY DEFAULT lets an insert supply its own number, and AUTOINCREMENT keeps SQLite
    // from reusing the numbers of deleted rows.
    switch (m_engine) {
    case Engine::PostgreSQL: return QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    case Engine::ODBC: return QStringLiteral("INTEGER PRIMARY KEY");
    default: return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    }
}

// Returns an empty string for a type without a mapping, which the caller has to check before
// building a column definition.
QString AdoDialect::columnTypeName(int t, int size) const
{
    const bool pg = m_engine == Engine::PostgreSQL;
    // A size of 0 or less takes the fallback: for adVarWChar, 40 gives VARCHAR(40) and 0 gives
    // VARCHAR(255).
    const auto sized = [&](const char* name, int fallback) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(size > 0 ? size : fallback);
    };
    switch (t) {
    case adSmallInt: case adTinyInt: case adUnsignedTinyInt:
        // PostgreSQL has no one-byte integer, so the tiny types widen to SMALLINT there.
        return pg ? QStringLiteral("SMALLINT") : (t == adSmallInt ? QStringLiteral("SMALLINT") : QStringLiteral("TINYINT"));
    // Unsigned types move up to the next wider signed type: 65535 does not fit a SMALLINT. The
    // same reasoning puts adUnsignedInt in BIGINT.
    case adInteger: case adUnsignedSmallInt: return QStringLiteral("INTEGER");
    case adBigInt: case adUnsignedInt: case adUnsignedBigInt: return QStringLiteral("BIGINT");
    // FLOAT4 rather than REAL outside PostgreSQL, because adoTypeForDeclaredType reads REAL there
    // as adDouble; FLOAT4 comes back as adSingle.
    case adSingle: return pg ? QStringLiteral("REAL") : QStringLiteral("FLOAT4");
    case adDouble: return pg ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("DOUBLE");
    case adCurrency: return pg ? QStringLiteral("NUMERIC(19,4)") : QStringLiteral("CURRENCY");
    case adDecimal: case adNumeric: return QStringLiteral("DECIMAL(18,4)");
    case adDate: case adFileTime: return pg ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATETIME");
    case adDBTimeStamp: return QStringLiteral("TIMESTAMP");
    case adDBDate: return QStringLiteral("DATE");
    case adDBTime: return QStringLiteral("TIME");
    case adBoolean: return pg ? QStringLiteral("BOOLEAN") : (m_engine == Engine::ODBC ? QStringLiteral("BIT") : QStringLiteral("BOOLEAN"));
    case adChar: case adWChar: return sized("CHAR", 10);
    case adVarChar: case adVarWChar: case adBSTR: return sized("VARCHAR", 255);
    case adLongVarChar: case adLongVarWChar: return QStringLiteral("TEXT");
    // The text form of a GUID takes 36 characters, or 38 with its braces.
    case adGUID: return pg ? QStringLiteral("UUID") : QStringLiteral("VARCHAR(38)");
    // BYTEA takes no length, so the defined size is dropped for PostgreSQL.
    case adBinary: return pg ? QStringLiteral("BYTEA") : sized("BINARY", 16);
    case adVarBinary: return pg ? QStringLiteral("BYTEA") : sized("VARBINARY", 510);
    case adLongVarBinary: return pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    default: return QString();
    }
}

QString AdoDialect::caseInsensitiveEquals(const QString& left, const QString& right) const
{
    switch (m_engine) {
    case Engine::PostgreSQL: return QStringLiteral("LOWER(%1) = LOWER(%2)").arg(left, right);
    case Engine::ODBC: return QStringLiteral("{fn UCASE(%1)} = {fn UCASE(%2)}").arg(left, right);
    // COLLATE binds to the right operand only, but in SQLite an explicit collation on either side
    // governs the whole comparison. NOCASE folds only the ASCII letters.
    default: return QStringLiteral("%1 = %2 COLLATE NOCASE").arg(left, right);
    }
}

QString AdoDialect::caseInsensitiveLike(const QString& left, const QString& pattern) const
{
    // SQLite's LIKE ignores the case of ASCII letters by default, so it needs no folding. For ODBC
    // the pattern is folded together with the column; the wildcards % and _ are unaffected by it.
    switch (m_engine) {
    case Engine::PostgreSQL: return QStringLiteral("%1 ILIKE %2").arg(left, pattern);
    case Engine::ODBC: return QStringLiteral("{fn UCASE(%1)} LIKE {fn UCASE(%2)}").arg(left, pattern);
    default: return QStringLiteral("%1 LIKE %2").arg(left, pattern);
    }
}

// yyyy-MM-dd[( |T)HH:mm[:ss[.zzz]]], the form the engines store, read without a format parser.
bool AdoDialect::parseStoredDateTime(const QString& t, QDateTime& out)
{
    QDate date;
    QTime time;
    if (!parseStoredDateAndTime(t, date, time))
        return false;
    // Interpreted as local time. The output is written only on success, so a caller's earlier
    // value survives a failed parse.
    out = QDateTime(date, time);
    return true;
}

// Reads by fixed position, and the length decides which parts must be present: 10 for a date, 16
// with minutes, 19 with seconds, more for a fraction. Blanks around the text make it fail, so
// callers trim first. Both outputs stay untouched when the result is false.
bool AdoDialect::parseStoredDateAndTime(const QString& t, QDate& outDate, QTime& outTime)
{
    const int n = int(t.size());
    // The length is tested first, which keeps the fixed positions 4 and 7 within the text.
    if (n < 10 || t.at(4) != QLatin1Char('-') || t.at(7) != QLatin1Char('-'))
        return false;
    // Clears ok at a non-digit but never sets it back to true, so several calls can share one flag
    // that is checked once after them.
    const auto num = [&t](int at, int len, bool& ok) {
        int v = 0;
        for (int i = at; i < at + len; ++i) {
            const QChar c = t.at(i);
            if (!c.isDigit()) { ok = false; return 0; }
            v = v * 10 + (c.unicode() - '0');
        }
        return v;
    };
    bool ok = true;
    const QDate date(num(0, 4, ok), num(5, 2, ok), num(8, 2, ok));
    // Validity covers the calendar too: 2023-02-30 consists of digits but is refused.
    if (!ok || !date.isValid())
        return false;
    // A date alone stands for midnight.
    if (n == 10) {
        outDate = date;
        outTime = QTime(0, 0);
        return true;
    }
    if (n < 16 || (t.at(10) != QLatin1Char(' ') && t.at(10) != QLatin1Char('T')) || t.at(13) != QLatin1Char(':'))
        return false;
    int second = 0, msec = 0;
    if (n >= 19) {
        if (t.at(16) != QLatin1Char(':')) return false;
        second = num(17, 2, ok);
        if (n > 19) {
            if (t.at(19) != QLatin1Char('.') || n > 23) return false;
            msec = num(20, n - 20, ok);
            // Scales a short fraction to milliseconds: ".5" is read as 5 and multiplied twice to
            // 500, ".25" is read as 25 and multiplied once to 250.
            for (int i = n - 20; i < 3; ++i) msec *= 10;
        }
    } else if (n != 16) {
        // Lengths 17 and 18 mean incomplete seconds, as in 2024-01-01 10:05:3.
        return false;
    }
    const QTime time(num(11, 2, ok), num(14, 2, ok), second, msec);
    if (!ok || !time.isValid())
        return false;
    outDate = date;
    outTime = time;
    return true;
}

// Tries the cheap positional reader first and Qt's slower format parsing only for what it refuses.
// The result is invalid when nothing fits, so callers must test it before use.
static QDateTime parseDateText(const QString& text)
{
    const QString t = text.trimmed();
    QDateTime fast;
    if (AdoDialect::parseStoredDateTime(t, fast))
        return fast;
    static const char* formats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz",
                                    "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"};
    for (const char* f : formats) {
        QDateTime d = QDateTime::fromString(t, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    const QTime time = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
    // A time alone is placed on 1899-12-30, day zero of OLE Automation dates. toDriverValue and
    // fromDriverValue use the same day for QTime values, so times from either source compare
    // equal.
    if (time.isValid())
        return QDateTime(QDate(1899, 12, 30), time);
    // Last resort for other ISO forms, such as a text ending in Z.
    return QDateTime::fromString(t, Qt::ISODate);
}

QVariant AdoDialect::toDriverValue(const QVariant& value, int adoType) const
{
    // Null and Empty both become an invalid variant, which Qt binds as SQL NULL; the difference
    // between them is not stored.
    if (isEmptyVariant(value) || isNullVariant(value))
        return QVariant();
    if (m_engine == Engine::SQLite) {
        const int id = value.metaType().id();
        // Either the column's type or the value's type is enough. A date value bound to a text
        // column is therefore stored in the usual layout as well, since SQLite has no date type of
        // its own.
        if (AdoTypeUtilities::isDateType(adoType) || id == QMetaType::QDateTime || id == QMetaType::QDate
            || id == QMetaType::QTime) {
            QDateTime d;
            if (id == QMetaType::QDateTime) d = value.toDateTime();
            else if (id == QMetaType::QDate) d = QDateTime(value.toDate(), QTime(0, 0));
            else if (id == QMetaType::QTime) d = QDateTime(QDate(1899, 12, 30), value.toTime());
            else d = parseDateText(value.toString());
            // Text that cannot be read as a date is stored unchanged rather than replaced by NULL.
            if (!d.isValid())
                return value;
            // The column type decides which half is kept: 2024-03-05 14:07:09 is stored as
            // 2024-03-05 in an adDBDate column and as 14:07:09 in an adDBTime column.
            if (adoType == adDBDate)
                return d.date().toString(QStringLiteral("yyyy-MM-dd"));
            if (adoType == adDBTime)
                return d.time().toString(d.time().msec() != 0 ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
            return storedDateTimeText(d);
        }
        if (id == QMetaType::Bool)
            return value.toBool() ? 1 : 0;
    }
    if (m_engine == Engine::PostgreSQL) {
        // PostgreSQL boolean columns do not accept integers, so a program value such as -1 is
        // turned into a real bool.
        if (AdoTypeUtilities::isBooleanType(adoType))
            return value.toBool();
        // An invalid result means there is no date to convert, and the value goes on to the checks
        // below.
        if (const QVariant text = postgreSQLDateText(value, adoType); text.isValid())
            return text;
        if (isExactDecimalType(adoType))
            return decimalText(value);
    }
    // Reached by ODBC values other than Null and Empty, which are bound as they are, and by values
    // that needed no conversion for the other engines.
    return value;
}

// Complements quoteText: a literal silently loses its NULs, whereas a bound text is reported so
// that it is not altered unnoticed.
QString AdoDialect::bindError(const QVariant& value) const
{
    // PostgreSQL text cannot hold NUL, and the driver would cut the statement at it.
    if (m_engine == Engine::PostgreSQL && value.metaType().id() == QMetaType::QString && value.toString().contains(QChar(0)))
        return QStringLiteral("The text holds a NUL character (code 0), which PostgreSQL text cannot hold.");
    return QString();
}

// Used in both directions, by toDriverValue and fromDriverValue, so a type added here changes how
// its values are sent as well as how they are read.
bool AdoDialect::isExactDecimalType(int adoType)
{
    return adoType == adCurrency || adoType == adDecimal || adoType == adNumeric || adoType == adVarNumeric;
}

// A date-time goes to PostgreSQL as the text of its own date and time, which a column without
// zone keeps as it is (a column with zone reads it in the session's zone, the client's). Qt's
// driver would send the moment in UTC, which a column without zone stores shifted.
QVariant AdoDialect::postgreSQLDateText(const QVariant& value, int adoType) const
{
    // A date-time is converted whatever the column type, but text only for date columns, so that a
    // date-like text in a text column stays as typed. QDate and QTime values are left to the
    // driver.
    const int id = value.metaType().id();
    QDateTime d;
    if (id == QMetaType::QDateTime)
        d = value.toDateTime();
    else if (id == QMetaType::QString && AdoTypeUtilities::isDateType(adoType))
        d = parseDateText(value.toString());
    else
        return QVariant();
    // Unreadable text also gives an invalid result, which makes toDriverValue send the original
    // for the server to judge.
    if (!d.isValid())
        return QVariant();
    if (adoType == adDBDate)
        return d.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (adoType == adDBTime)
        return d.time().toString(d.time().msec() != 0 ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
    return storedDateTimeText(d);
}

// Goes by the column's ADO type, because drivers may deliver the same column in different variant
// types. Values that cannot be converted to a date or number are returned as received, so no data
// is lost in reading.
QVariant AdoDialect::fromDriverValue(const QVariant& value, int adoType) const
{
    if (!value.isValid() || value.isNull())
        return nullValue();
    using namespace AdoTypeUtilities;
    // Readable values of a date column all become QDateTime: dates at midnight, times on
    // 1899-12-30. Code comparing or sorting them then meets one type.
    if (isDateType(adoType)) {
        const int id = value.metaType().id();
        if (id == QMetaType::QDateTime) return value;
        if (id == QMetaType::QDate) return QDateTime(value.toDate(), QTime(0, 0));
        if (id == QMetaType::QTime) return QDateTime(QDate(1899, 12, 30), value.toTime());
        const QDateTime d = parseDateText(value.toString());
        return d.isValid() ? QVariant(d) : value;
    }
    if (isBooleanType(adoType)) {
        if (value.metaType().id() == QMetaType::QString) {
            const QString s = value.toString().trimmed().toLower();
            // Words are checked first, then any non-zero whole number counts as true, so "-1" is
            // true. "f" and "false" do not parse as numbers, yield 0 and thus give false.
            return s == QLatin1String("true") || s == QLatin1String("t") || s == QLatin1String("yes")
                   || (s.toLongLong() != 0);
        }
        return value.toBool();
    }
    if (isBinaryType(adoType))
        return value.toByteArray();
    if (isDecimalType(adoType)) {
        if (value.metaType().id() == QMetaType::QString) {
            // Exact decimals arrive as text and keep every digit; binary floats become doubles.
            if (isExactDecimalType(adoType)) {
                const QVariant exact = exactDecimal(value.toString());
                return exact.isValid() ? exact : value;
            }
            bool ok = false;
            const double d = value.toString().toDouble(&ok);
            return ok ? QVariant(d) : value;
        }
        return value;
    }
    if (isNumericType(adoType)) {
        const int id = value.metaType().id();
        // A whole number that does not fit the column's declared width stays 64 bits wide.
        const auto sized = [adoType](qlonglong n) {
            const bool wide = adoType == adBigInt || adoType == adUnsignedInt || adoType == adUnsignedBigInt;
            // The round trip through int detects overflow: 3000000000 would come back as
            // -1294967296, so it stays 64 bits wide, while 41 becomes an int. The wide column
            // types skip the narrowing even for small numbers.
            return wide || n != qlonglong(int(n)) ? QVariant(n) : QVariant(int(n));
        };
        if (id == QMetaType::QString || id == QMetaType::Double) {
            bool ok = false;
            // Text that is not a whole number, such as "1.5", clears ok and falls through to be
            // returned unchanged.
            const qlonglong n = value.toLongLong(&ok);
            if (ok)
                return sized(n);
        }
        // Qt's PostgreSQL driver gives a positive 64-bit value unsigned.
        if (id == QMetaType::ULongLong && value.toULongLong() <= quint64(std::numeric_limits<qlonglong>::max()))
            return sized(qlonglong(value.toULongLong()));
        if (adoType == adInteger || adoType == adSmallInt || adoType == adTinyInt || adoType == adUnsignedTinyInt
            || adoType == adUnsignedSmallInt) {
            if (id == QMetaType::LongLong) return sized(value.toLongLong());
        }
        return value;
    }
    // SQLite may hold a number in a text column, since it types values rather than columns;
    // callers still get a string.
    if (isTextType(adoType) && value.metaType().id() != QMetaType::QString)
        return value.toString();
    return value;
}

// Works on the upper-case text, mostly by substring, so spellings such as "national character
// varying(40)" are recognised too. Returns -1 for an empty or unknown type.
int AdoDialect::adoTypeForDeclaredType(const QString& declaredType, int* definedSize) const
{
    QString d = declaredType.trimmed().toUpper();
    int size = 0;
    // Takes the first number in parentheses and skips a scale: (40) gives 40 and (18,4) gives 18.
    static const QRegularExpression sizeRe(QStringLiteral("\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\)"));
    const auto m = sizeRe.match(d);
    if (m.hasMatch()) {
        size = m.captured(1).toInt();
        // Cuts the parentheses out and keeps what follows them, so that whole-word tests still
        // hold: BIT(1) becomes BIT and is read as a boolean.
        d = d.left(m.capturedStart()).trimmed() + d.mid(m.capturedEnd());
        d = d.trimmed();
    }
    // Cleared before the first return, so the caller never reads a stale size when the type is
    // unknown.
    if (definedSize)
        *definedSize = 0;
    if (d.isEmpty())
        return -1;
    const auto has = [&](const char* s) { return d.contains(QLatin1String(s)); };
    int t = -1;
    // The order of the tests matters, because short names occur inside longer ones. BIGINT,
    // SMALLINT and TINYINT must come before INT, TIMESTAMP before TIME, VARBINARY before BINARY
    // and VARCHAR before CHAR. INTERVAL and POINT also contain INT and are excluded by name. For
    // character and binary types a missing length selects the long variant, so VARCHAR(40) gives
    // adVarWChar but plain VARCHAR gives adLongVarWChar.
    if (has("BOOL") || d == QLatin1String("BIT") || has("YESNO") || has("LOGICAL"))
        t = adBoolean;
    else if (has("BIGINT") || d == QLatin1String("INT8") || has("BIGSERIAL"))
        t = adBigInt;
    else if (has("SMALLINT") || d == QLatin1String("INT2") || has("SMALLSERIAL"))
        t = adSmallInt;
    else if (has("TINYINT") || d == QLatin1String("BYTE"))
        t = adUnsignedTinyInt;
    else if (has("INT") && !has("INTERVAL") && !has("POINT"))
        t = adInteger;
    else if (has("SERIAL") || has("COUNTER") || has("AUTOINCREMENT"))
        t = adInteger;
    else if (has("CURRENCY") || has("MONEY"))
        t = adCurrency;
    else if (has("DECIMAL") || has("NUMERIC"))
        t = adNumeric;
    else if (d == QLatin1String("REAL"))
        t = m_engine == Engine::PostgreSQL ? adSingle : adDouble;
    else if (has("FLOAT4") || d == QLatin1String("SINGLE"))
        t = adSingle;
    else if (has("DOUBLE") || has("FLOAT"))
        t = adDouble;
    else if (has("TIMESTAMP"))
        t = m_engine == Engine::PostgreSQL ? adDBTimeStamp : adDate;
    else if (has("DATETIME"))
        t = adDate;
    else if (d == QLatin1String("DATE"))
        t = adDBDate;
    else if (d.startsWith(QLatin1String("TIME")))
        t = adDBTime;
    else if (has("UUID") || has("GUID") || has("UNIQUEIDENTIFIER"))
        t = adGUID;
    else if (has("BLOB") || has("BYTEA") || has("IMAGE") || has("LONGBINARY") || has("OLEOBJECT")
             || has("LONGVARBINARY"))
        t = adLongVarBinary;
    else if (has("VARBINARY"))
        t = size > 0 ? adVarBinary : adLongVarBinary;
    else if (has("BINARY"))
        t = size > 0 ? adBinary : adLongVarBinary;
    else if (has("VARCHAR") || has("VARYING") || has("NVARCHAR"))
        t = size > 0 ? adVarWChar : adLongVarWChar;
    else if (has("CHAR") || has("CHARACTER"))
        t = size > 0 ? adWChar : (d == QLatin1String("CHAR") || d == QLatin1String("CHARACTER") ? adWChar : adLongVarWChar);
    else if (has("TEXT") || has("CLOB") || has("MEMO") || has("NOTE"))
        t = size > 0 ? adVarWChar : adLongVarWChar;
    // CHAR without a length means one character in standard SQL.
    if (t == adWChar && size == 0)
        size = 1;
    // The parsed number is handed out only for types that take a defined size; for the others the
    // 0 set above remains.
    if (definedSize && t != -1 && AdoTypeUtilities::takesDefinedSize(t))
        *definedSize = size;
    return t;
}
