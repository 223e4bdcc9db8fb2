/*
 * Runs a QTimer from two stored settings and lends such timers out from a pool. The setters and
 * readProperties store their values and then call apply, where the QTimer is started or stopped,
 * so the two stay in agreement. The pool starts with one timer, searches by tag on each request
 * and grows when no free one is found.
 */
#include "controls/ui/wTimer.h"

#include "base/clsPropertyBag.h"

#include <QResizeEvent>
#include <QTimer>

namespace {
constexpr int kSide = 33; // pixels: 500 twips
const QString kEnabled = QStringLiteral("Enabled");
const QString kInterval = QStringLiteral("Interval");
}

wTimer::wTimer(QWidget* parent)
    : QWidget(parent)
    , m_timer1(new QTimer(this))
{
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer1, &QTimer::timeout, this, &wTimer::Timer);
    setFixedSize(kSide, kSide);
    // A timer has nothing to show at run time.
    QWidget::setVisible(false);
}

void wTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    apply();
    emit propertyChanged(kEnabled);
}

void wTimer::setInterval(qint32 milliseconds)
{
    // A negative interval becomes 0, which apply treats as stopped.
    m_interval = milliseconds < 0 ? 0 : milliseconds;
    apply();
    emit propertyChanged(kInterval);
}

void wTimer::apply()
{
    // QTimer fires continuously at interval 0; this control does not tick at all then.
    if (m_enabled && m_interval > 0) {
        // Starting a running QTimer begins its period again, so setting either property delays the
        // next tick by a full interval.
        m_timer1->start(m_interval);
    } else {
        m_timer1->stop();
        m_timer1->setInterval(m_interval);
    }
}

void wTimer::readProperties(const clsPropertyBag& bag)
{
    // Set directly and not through the setters, so loading does not emit propertyChanged.
    m_enabled = bag.readProperty(kEnabled, true).toBool();
    m_interval = qMax(0, bag.readProperty(kInterval, 0).toInt());
    apply();
}

void wTimer::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(kEnabled, m_enabled, true);
    bag.writeProperty(kInterval, m_interval, 0);
}

void wTimer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The comparison ends the recursion, since resize brings another resize event.
    if (event->size() != QSize(kSide, kSide))
        resize(kSide, kSide);
}

clsTimerPool::clsTimerPool(QWidget* owner)
    : m_owner(owner)
{
    auto* first = new wTimer(m_owner);
    first->setObjectName(QStringLiteral("tmrTmp_0"));
    resetTimer(first);
    m_timers.append(first);
}

void clsTimerPool::resetTimer(wTimer* timer)
{
    if (!timer)
        return;
    timer->setInterval(0);
    timer->setEnabled(false);
    timer->setWkvTag(QStringLiteral("FREE"));
}

wTimer* clsTimerPool::getAFreeTimer()
{
    for (const QPointer<wTimer>& timer : m_timers) {
        if (timer && timer->wkvTag() == u"FREE") {
            timer->setWkvTag(QStringLiteral("ALLOCATED"));
            return timer;
        }
    }
    auto* timer = new wTimer(m_owner);
    timer->setObjectName(QStringLiteral("tmrTmp_%1").arg(m_timers.size()));
    resetTimer(timer);
    timer->setWkvTag(QStringLiteral("ALLOCATED"));
    m_timers.append(timer);
    return timer;
}

// The entry of a destroyed timer stays in the pool and gives a null pointer here, so callers must
// test for it.
QList<wTimer*> clsTimerPool::timers() const
{
    QList<wTimer*> list;
    for (const QPointer<wTimer>& timer : m_timers)
        list.append(timer.data());
    return list;
}
