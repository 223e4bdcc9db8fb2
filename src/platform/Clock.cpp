#include "platform/Clock.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
// The log writes from any thread, so the fixed moment is read under a lock.
QMutex& fixedMutex()
{
    static QMutex m;
    return m;
}
QDateTime& fixedMoment()
{
    static QDateTime moment;
    return moment;
}
} // namespace

namespace Clock {

QDateTime currentDateTime()
{
    {
        QMutexLocker lock(&fixedMutex());
        if (fixedMoment().isValid())
            return fixedMoment().toLocalTime();
    }
    return QDateTime::currentDateTime();
}

QDateTime currentDateTimeUtc() { return currentDateTime().toUTC(); }
QDate currentDate() { return currentDateTime().date(); }
QTime currentTime() { return currentDateTime().time(); }

void setFixed(const QDateTime& moment)
{
    QMutexLocker lock(&fixedMutex());
    fixedMoment() = moment;
}

void clearFixed() { setFixed(QDateTime()); }

} // namespace Clock
