#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QTimer;
class clsPropertyBag;

// One window timer as a control: forwards the enabled state and the interval, passes each tick on
// as Timer and carries a free tag by which a pool marks it free or lent. It never ticks while its
// interval is 0, and a new instance is stopped until it is set up.
class wTimer : public QWidget
{
    Q_OBJECT

public:
    explicit wTimer(QWidget* parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    qint32 interval() const { return m_interval; }
    void setInterval(qint32 milliseconds);
    QString wkvTag() const { return m_tag; }
    void setWkvTag(const QString& tag) { m_tag = tag; }

    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void Timer();
    // A design-time property the host's bag should save again.
    void propertyChanged(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply();

    QTimer* m_timer1;
    bool m_enabled = false;
    qint32 m_interval = 0;
    QString m_tag;
};

// The pool of timers a hidden scratch window lends out: the first one tagged "FREE" is lent and
// tagged "ALLOCATED"; when none is free a new one is made. A borrower gives one back by resetting it.
class clsTimerPool
{
public:
    explicit clsTimerPool(QWidget* owner);

    static void resetTimer(wTimer* timer);
    wTimer* getAFreeTimer();
    QList<wTimer*> timers() const;

private:
    QWidget* m_owner;
    QList<QPointer<wTimer>> m_timers;
};
