#include "tracking/clsAutoUpdate.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "data/core/clsWDORecordset.h"
#include "base/modClasses.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoTypes.h"
#include "tracking/clsAdminResLocation.h"

#include <QDateTime>
#include <QLocale>
#include <QMutex>

#include <cmath>

RALLYON_REGISTER_CLASS(clsAutoUpdate);

namespace {

// A number typed in the regional format or in the program's own; false when the text is none.
bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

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

void clsAutoUpdate::assignObject(const clsAutoUpdate* other)
{
    if (!other || other == this)
        return;
    m_formula = other->m_formula;
    m_parameterType = other->m_parameterType;
    m_parameterValue = other->m_parameterValue;
    m_rule.assignObject(&other->m_rule);
}

bool clsAutoUpdate::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAutoUpdate*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

bool clsAutoUpdate::isSameAs(const clsAutoUpdate* other) const
{
    return other && other->m_formula == m_formula && other->m_parameterType == m_parameterType
        && other->m_parameterValue == m_parameterValue;
}

QString clsAutoUpdate::parameterText(clsWDORecordset* recordset) const
{
    if (m_parameterType != aptDatabaseField)
        return m_parameterValue;
    if (!recordset)
        return {};
    const QVariant value = recordset->getFieldValue(m_parameterValue);
    return value.canConvert<QString>() ? value.toString() : QString();
}

QVariant clsAutoUpdate::getUpdatedValue(clsWDORecordset* recordset, const QVariant& currentValue) const
{
    const QDateTime now = toTheSecond(Clock::currentDateTime());
    const QDate today = now.date();
    const auto parameter = [&] { return parameterText(recordset); };
    const auto wholeNumber = [&] { return qint64(std::llround(parameterNumber(parameter()))); };
    switch (m_formula) {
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
        return numberValue(m_formula == ufIncrementNumber ? current + step : current - step);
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
    case ufCurrentLocation: {
        const auto location = modApp::getCurrentLocation();
        return location ? location->getName() : QString();
    }
    case ufCurrentOperator: {
        const auto user = modApp::getCurrentUser();
        return user ? user->getFullName() : QString();
    }
    case ufUniqueNumber:
        return uniqueNumber();
    default:
        return {};
    }
}

QString clsAutoUpdate::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("Formula"), m_formula)
                                          + s.writeValue(QStringLiteral("ParameterType"), m_parameterType)
                                          + s.writeString(QStringLiteral("ParameterValue"), m_parameterValue)
                                          + s.writeBlock(QStringLiteral("Rule"), m_rule.writeObject()));
}

bool clsAutoUpdate::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // The rule's own keys may carry the same names: read this object's keys without it.
    QString own = text;
    const QString rule = s.takeBlock(own, QStringLiteral("Rule"));
    const QString condition = rule.isEmpty() ? s.takeBlock(own, QStringLiteral("Condition")) : QString();
    m_formula = s.readInt(own, QStringLiteral("Formula"), m_formula);
    if (s.hasTag(own, QStringLiteral("ParameterType"))) {
        m_parameterType = s.readInt(own, QStringLiteral("ParameterType"), m_parameterType);
        m_parameterValue = s.readString(own, QStringLiteral("ParameterValue"), m_parameterValue);
    } else if (s.hasTag(own, QStringLiteral("Parameter"))) {
        m_parameterType = aptFixedValue;
        m_parameterValue = s.readString(own, QStringLiteral("Parameter"));
    }
    if (!rule.isEmpty()) {
        m_rule.readObject(s.readBlock(s.readBlock(rule, QStringLiteral("Rule")), m_rule.getSaveTag()));
    } else if (!condition.isEmpty()) {
        const clsActionRule fresh;
        m_rule.assignObject(&fresh);
        const QString inner = s.readBlock(condition, QStringLiteral("Condition"));
        const QString filterTag = m_rule.getCondition().getSaveTag();
        m_rule.getCondition().readObject(s.hasTag(inner, filterTag) ? s.readBlock(inner, filterTag) : inner);
    }
    // Older rules stored a subtraction as an addition of a negative number.
    double number = 0;
    if (readNumber(m_parameterValue, number) && number < 0) {
        static const QList<QPair<int, int>> signedPairs{{ufIncrementNumber, ufDecrementNumber},
                                                        {ufCurrentDatePlusDays, ufCurrentDateMinusDays},
                                                        {ufCurrentDateTimePlusHours, ufCurrentDateTimeMinusHours},
                                                        {ufCurrentDateTimePlusMinutes, ufCurrentDateTimeMinusMinutes}};
        for (const auto& [adding, subtracting] : signedPairs)
            if (m_formula == adding) {
                m_formula = subtracting;
                m_parameterValue = QLocale::c().toString(-number, 'g', 15);
                break;
            }
    }
    return true;
}
