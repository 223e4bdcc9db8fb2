#include "data/query/modWDOUpdateFormula.h"

#include "data/core/infWDOContext.h"
#include "data/query/clsWDOColumnValue.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoTypes.h"

#include <QDateTime>
#include <QLocale>
#include <QMutex>

#include <cmath>

namespace modWDOUpdateFormula {

namespace {

double parameterNumber(const QString& text)
{
    double value = 0;
    return readNumber(text, value) ? value : 0.0;
}

// A whole result stays a whole number, so that an integer column takes it as it is.
QVariant numberValue(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 9.0e15)
        return QVariant(qlonglong(value));
    return QVariant(value);
}

// The current value as a number: missing, empty and Null count as 0; false when it is no number.
bool currentNumber(const QVariant& current, double& value)
{
    if (Ado::isEmptyValue(current)) {
        value = 0;
        return true;
    }
    switch (current.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        value = current.toDouble();
        return true;
    default:
        return readNumber(current.toString(), value);
    }
}

QDateTime toTheSecond(const QDateTime& value)
{
    return QDateTime(value.date(), QTime(value.time().hour(), value.time().minute(), value.time().second()));
}

// A date and time typed in the regional format (with or without the time) or in ISO form.
QDateTime readDateTime(const QString& text)
{
    const QString t = text.trimmed();
    const QLocale regional;
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        QDateTime value = regional.toDateTime(t, format);
        if (value.isValid())
            return value;
        const QDate date = regional.toDate(t, format);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    QDateTime value = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!value.isValid())
        value = QDateTime::fromString(t, Qt::ISODate);
    if (!value.isValid()) {
        const QDate date = QDate::fromString(t, Qt::ISODate);
        if (date.isValid())
            value = QDateTime(date, QTime(0, 0));
    }
    return value;
}

QTime readTime(const QString& text)
{
    const QString t = text.trimmed();
    const QLocale regional;
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QTime time = regional.toTime(t, format);
        if (time.isValid())
            return time;
    }
    for (const char* pattern : {"H:mm:ss", "H:mm", "h:mm:ss AP", "h:mm AP"}) {
        const QTime time = QLocale::c().toTime(t, QString::fromLatin1(pattern));
        if (time.isValid())
            return time;
    }
    return {};
}

// The last 15 of the digits year (4) month day hour minute second (2 each) millisecond (3) of the
// present UTC time. Numbers handed out by this program only grow: a second number within the
// same millisecond (a batch of records) is the one before plus one.
QString uniqueNumber()
{
    static QMutex lock;
    static qint64 last = 0;
    const QString stamp = Clock::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz")).right(15);
    QMutexLocker guard(&lock);
    qint64 value = stamp.toLongLong();
    if (value <= last && last < 999999999999999LL)
        value = last + 1;
    last = value;
    return QStringLiteral("%1").arg(value, 15, 10, QLatin1Char('0'));
}

} // namespace

bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

QVariant getUpdatedValue(int formula, const std::function<QString()>& parameter, const QVariant& currentValue)
{
    const QDateTime now = toTheSecond(Clock::currentDateTime());
    const QDate today = now.date();
    const auto wholeNumber = [&] { return qint64(std::llround(parameterNumber(parameter()))); };
    switch (formula) {
    case ufRemoveImage:
    case ufRemoveText:
    case ufRemoveNumber:
    case ufRemoveDateTime:
        return Ado::nullValue();
    case ufSetTrue:
        return true;
    case ufSetFalse:
        return false;
    case ufReplaceText:
    case ufReplaceNumber:
    case ufSpecificValue:
        return parameter();
    case ufAppendText:
        return (Ado::isEmptyValue(currentValue) ? QString() : currentValue.toString()) + parameter();
    case ufIncrementNumber:
    case ufDecrementNumber: {
        double current = 0;
        if (!currentNumber(currentValue, current))
            return currentValue;
        const double step = parameterNumber(parameter());
        return numberValue(formula == ufIncrementNumber ? current + step : current - step);
    }
    case ufSetDateTime: {
        const QString text = parameter();
        const QDateTime value = text.trimmed().isEmpty() ? QDateTime() : readDateTime(text);
        return value.isValid() ? QVariant(value) : QVariant(QString());
    }
    case ufCurrentDateSetTime: {
        // A parameter that is no time is kept as typed after the date, as it always was.
        const QString text = parameter();
        const QTime time = readTime(text);
        if (time.isValid())
            return QDateTime(today, time);
        return QLocale().toString(today, QLocale::ShortFormat) + QLatin1Char(' ') + text;
    }
    case ufCurrentDatePlusDays:
        return today.addDays(wholeNumber());
    case ufCurrentDateMinusDays:
        return today.addDays(-wholeNumber());
    case ufCurrentDateTimePlusHours:
        return now.addSecs(wholeNumber() * 3600);
    case ufCurrentDateTimeMinusHours:
        return now.addSecs(-wholeNumber() * 3600);
    case ufCurrentDateTimePlusMinutes:
        return now.addSecs(wholeNumber() * 60);
    case ufCurrentDateTimeMinusMinutes:
        return now.addSecs(-wholeNumber() * 60);
    case ufCurrentDate:
        return today;
    case ufCurrentDateTime:
        return now;
    case ufCurrentLocation:
        return modWDOContext::getContext().getCurrentLocationName();
    case ufCurrentOperator:
        return modWDOContext::getContext().getCurrentUserFullName();
    case ufUniqueNumber:
        return uniqueNumber();
    default:
        return {};
    }
}

} // namespace modWDOUpdateFormula
