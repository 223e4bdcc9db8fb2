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
    case 2:
        return true;
    case 3:
        return false;
    case 4:
    case 7:
    case 14:
        return parameter;
    case 5:
        return parameter + currentValue.toString();
    case 8:
    case 18: {
        const double current = currentValue.toString().isEmpty() ? 0.0 : parameterNumber(currentValue.toString());
        const double step = parameterNumber(parameter);
        return m_formula == 8 ? current + step : current - step;
    }
    case 10: {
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
    case 11:
        return dateText(now.date()) + QLatin1Char(' ') + parameter;
    case 12:
        return dateText(now.date().addDays(qint64(parameterNumber(parameter))));
    case 19:
        return dateText(now.date().addDays(-qint64(parameterNumber(parameter))));
    case 13:
        return dateTimeText(now.addSecs(qint64(parameterNumber(parameter) * 3600)));
    case 20:
        return dateTimeText(now.addSecs(-qint64(parameterNumber(parameter) * 3600)));
    case 23:
        return dateTimeText(now.addSecs(qint64(parameterNumber(parameter) * 60)));
    case 24:
        return dateTimeText(now.addSecs(-qint64(parameterNumber(parameter) * 60)));
    case 21:
        return dateText(now.date());
    case 22:
        return dateTimeText(now);
    case 25: {
        const QString stamp = Clock::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
        return stamp.right(15);
    }
    default:
        // 1, 6, 9, 17, 0 and unknown formulas give no value; 15 and 16 (location and user names)
        // come with the tracking options.
        return {};
    }
}
