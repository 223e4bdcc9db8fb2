#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class clsPropertyBag;
class QKeyEvent;
class QLabel;
class QLineEdit;

// One length typed as a decimal number: held in thousandths of an inch, shown in a display unit
// with the unit's caption beside it, kept within limits, stepped with Up and Down. Raises Change
// when the user's input gives a value within the limits; never for the host's own settings.
class wTextbox : public QWidget
{
    Q_OBJECT

public:
    explicit wTextbox(QWidget* parent = nullptr);

    QString wkvToolTipText() const;
    void setWkvToolTipText(const QString& text);
    void setValues(double minimum, double maximum, double step, int displayUnit, bool showDisplayUnit);
    void setShowDisplayUnit(bool show);
    bool getShowDisplayUnit() const { return m_showDisplayUnit; }
    void setDisplayUnit(int unit);
    int getDisplayUnit() const { return m_displayUnit; }
    void setMinValue(double value) { m_minimum = value; }
    double getMinValue() const { return m_minimum; }
    void setMaxValue(double value) { m_maximum = value; }
    double getMaxValue() const { return m_maximum; }
    void setStepValue(double value) { m_step = value > 0 ? value : 1; }
    double getStepValue() const { return m_step; }
    void setTextValue(double value) { setValue(value); }
    void setValue(double value);
    double getValue() const { return m_value; }
    QList<QWidget*> getControls() const;
    // Design-time properties: "Enabled" and "wkvToolTipText".
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double clamp(double value) const;
    bool inRange(double value) const { return value >= m_minimum && value <= m_maximum; }
    void onTextChanged();
    void raiseChange();
    void step(double amount);
    void leaveBox();

    QLineEdit* m_txtNumber;
    QLabel* m_lblGap;
    QLabel* m_lblUnit;
    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 50000;
    double m_step = 10;
    int m_displayUnit = 0;
    bool m_showDisplayUnit = false;
    clsEventQueue m_eventQueue;
};

// The numeric boxes' clipboard keys: Ctrl+C copies the whole text, Ctrl+V replaces it, and other Ctrl
// keys do nothing. Answers true for every Ctrl key, which the box then swallows.
bool takeNumericBoxCtrlKey(QLineEdit* box, const QKeyEvent* key);
