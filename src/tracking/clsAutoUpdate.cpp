#include "tracking/clsAutoUpdate.h"

#include "platform/Clock.h"

#include <QDateTime>
#include <QLocale>

namespace {
double parameterNumber(const QString& text)
{
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? value : 0.0;
}

QString dateText(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }
QString dateTimeText(const QDateTime& value)
{
    return QLocale().toString(value.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + QLocale().toString(value.time(), QLocale::LongFormat);
}
} // namespace

QVariant clsAutoUpdate::getUpdatedValue(const QVariant& currentValue) const
{
    const QString parameter = m_parameterValue;
    const QDateTime now = Clock::currentDateTime();
    switch (m_formula) {
    case ufSetTrue:
        return true;
    case ufSetFalse:
        return false;
    case ufReplaceText:
    case ufReplaceNumber:
    case ufSpecificValue:
        return parameter;
    case ufAppendText:
        return parameter + currentValue.toString();
    case ufIncrementNumber:
    case ufDecrementNumber: {
        const double current = currentValue.toString().isEmpty() ? 0.0 : parameterNumber(currentValue.toString());
        const double step = parameterNumber(parameter);
        return m_formula == ufIncrementNumber ? current + step : current - step;
    }
    case ufSetDateTime: {
        if (parameter.trimmed().isEmpty())
            return QString();
        QDateTime value = QLocale().toDateTime(parameter.trimmed(), QLocale::ShortFormat);
        if (!value.isValid()) {
            const QDate date = QLocale().toDate(parameter.trimmed(), QLocale::ShortFormat);
            if (date.isValid())
                return dateText(date);
            value = QDateTime::fromString(parameter.trimmed(), Qt::ISODate);
        }
        return value.isValid() ? dateTimeText(value) : QString();
    }
    case ufCurrentDateSetTime:
        return dateText(now.date()) + QLatin1Char(' ') + parameter;
    case ufCurrentDatePlusDays:
        return dateText(now.date().addDays(qint64(parameterNumber(parameter))));
    case ufCurrentDateMinusDays:
        return dateText(now.date().addDays(-qint64(parameterNumber(parameter))));
    case ufCurrentDateTimePlusHours:
        return dateTimeText(now.addSecs(qint64(parameterNumber(parameter) * 3600)));
    case ufCurrentDateTimeMinusHours:
        return dateTimeText(now.addSecs(-qint64(parameterNumber(parameter) * 3600)));
    case ufCurrentDateTimePlusMinutes:
        return dateTimeText(now.addSecs(qint64(parameterNumber(parameter) * 60)));
    case ufCurrentDateTimeMinusMinutes:
        return dateTimeText(now.addSecs(-qint64(parameterNumber(parameter) * 60)));
    case ufCurrentDate:
        return dateText(now.date());
    case ufCurrentDateTime:
        return dateTimeText(now);
    case ufUniqueNumber: {
        const QString stamp = Clock::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
        return stamp.right(15);
    }
    default:
        // The removing formulas, none and unknown formulas give no value; the current location
        // and operator come with the tracking options.
        return {};
    }
}
