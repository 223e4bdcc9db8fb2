#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class clsPropertyBag;
class QLineEdit;

// One whole number within a range, typed or spun with Up and Down, optionally wrapping at the ends
// and skipping zero. Raises valueChanged when the user's text reads as a value within the range.
class wSpinText : public QWidget
{
    Q_OBJECT

public:
    explicit wSpinText(QWidget* parent = nullptr);

    void setCurrentValue(qint32 value);
    qint32 getCurrentValue();
    void setMinValue(qint32 value) { m_minimum = value; }
    qint32 getMinValue() const { return m_minimum; }
    void setMaxValue(qint32 value) { m_maximum = value; }
    qint32 getMaxValue() const { return m_maximum; }
    void setStepValue(qint32 value) { m_step = value > 0 ? value : 1; }
    qint32 getStepValue() const { return m_step; }
    void setAllowSpinOver(bool allow) { m_spinOver = allow; }
    bool isSpinOverAllowed() const { return m_spinOver; }
    void setSkipZeroValue(bool skip) { m_skipZero = skip; }
    bool getSkipZeroValue() const { return m_skipZero; }
    void initializeValues(qint32 minimum, qint32 maximum, qint32 step, bool spinOver, bool skipZero = false);
    QList<QWidget*> getControls() const;
    // Design-time properties: "Enabled" and "wkvToolTipText".
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;
    QString wkvToolTipText() const;
    void setWkvToolTipText(const QString& text);

signals:
    void valueChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 normalise(qint64 value) const;
    void show(qint64 value);
    qint64 readValue();
    static qint64 numberOfText(const QString& text);
    void onTextChanged();
    void spin(bool up);
    void validate();

    QLineEdit* m_txtSpin;
    qint32 m_minimum = 0;
    qint32 m_maximum = 100;
    qint32 m_step = 1;
    bool m_spinOver = false;
    bool m_skipZero = false;
    qint32 m_stored = 0;
    clsEventQueue m_eventQueue;
};
