/*
 * Keeps one whole number as the text of a line edit and reads it back from there whenever it is
 * needed. Typing, spinning and validating change that text, and onTextChanged turns the change
 * into valueChanged. Setting the value or the range from code holds a lock on m_eventQueue, so no
 * signal follows. m_stored keeps the last value set by code, which fills an empty box and can
 * stand in for a zero.
 */
#include "controls/ui/wSpinText.h"

#include "base/clsPropertyBag.h"
#include "controls/ui/wTextbox.h"

#include "controls/modLengthText.h"
#include "platform/NumberUtilities.h"
#include "platform/recordset/clsEventLock.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>
#include <cstdlib>

wSpinText::wSpinText(QWidget* parent) : QWidget(parent), m_txtSpin(new QLineEdit(QStringLiteral("0"), this))
{
    m_txtSpin->setObjectName(QStringLiteral("txtSpin"));
    m_txtSpin->setProperty("Tag", QStringLiteral("DNT"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_txtSpin);
    setFocusProxy(m_txtSpin);
    m_txtSpin->installEventFilter(this);
    connect(m_txtSpin, &QLineEdit::textChanged, this, &wSpinText::onTextChanged);
}

void wSpinText::setCurrentValue(qint32 value)
{
    clsEventLock lock(m_eventQueue);
    m_stored = value;
    show(value);
}

qint32 wSpinText::getCurrentValue()
{
    if (m_txtSpin->text().isEmpty()) {
        // Filling in the last value set is no change of the user's.
        clsEventLock lock(m_eventQueue);
        show(m_stored);
    }
    return qint32(normalise(numberOfText(m_txtSpin->text())));
}

void wSpinText::initializeValues(qint32 minimum, qint32 maximum, qint32 step, bool spinOver, bool skipZero)
{
    clsEventLock lock(m_eventQueue);
    m_minimum = NumberUtilities::smaller(minimum, maximum);
    m_maximum = NumberUtilities::larger(minimum, maximum);
    const qint64 distance = qint64(m_maximum) - qint64(m_minimum);
    // The step is cut to the width of the range: 0 to 5 with step 10 gives 5. A result of 0 or
    // less becomes 1 in setStepValue. The distance needs 64 bits, as a full 32-bit range would
    // overflow.
    setStepValue(qint32(std::min<qint64>(step, distance)));
    m_spinOver = spinOver;
    m_skipZero = skipZero;
    show(m_minimum);
}

QList<QWidget*> wSpinText::getControls() const { return {m_txtSpin}; }
QString wSpinText::wkvToolTipText() const { return m_txtSpin->toolTip(); }
void wSpinText::setWkvToolTipText(const QString& text) { m_txtSpin->setToolTip(text); }

// The zero is replaced before the limits are applied, so a stored value outside the range is still
// clamped.
qint64 wSpinText::normalise(qint64 value) const
{
    if (m_skipZero && value == 0)
        value = m_stored;
    if (value > m_maximum)
        return m_maximum;
    if (value < m_minimum)
        return m_minimum;
    return value;
}

void wSpinText::show(qint64 value)
{
    m_txtSpin->setText(QString::number(normalise(value)));
    m_txtSpin->repaint();
}

qint64 wSpinText::numberOfText(const QString& text)
{
    // The point is the decimal separator whatever the user's number format.
    const double number = NumberUtilities::readLeadingNumber(text);
    const double rounded = NumberUtilities::roundHalfEven(number);
    // The check comes before the cast, since converting a double that does not fit in qint64 is
    // undefined.
    if (!std::isfinite(rounded) || std::fabs(rounded) > 9.0e15)
        return 0;
    return qint64(rounded);
}

qint64 wSpinText::readValue()
{
    // No lock is taken here, unlike in getCurrentValue, so refilling an empty box can raise
    // valueChanged.
    if (m_txtSpin->text().isEmpty())
        show(m_stored);
    return normalise(numberOfText(m_txtSpin->text()));
}

void wSpinText::onTextChanged()
{
    if (m_eventQueue.isBusy())
        return;
    // The number is tested as typed, without clamping. In a range of 10 to 50 a typed 5 raises
    // nothing; when validate turns it into 10, the signal follows.
    const qint64 number = numberOfText(m_txtSpin->text());
    if (number >= m_minimum && number <= m_maximum)
        emit valueChanged();
}

void wSpinText::spin(bool up)
{
    qint64 value = readValue() + (up ? m_step : -m_step);
    if (m_skipZero && value == 0)
        value += up ? m_step : -m_step;
    // Wrapping treats both ends as one point. With 0 to 360 and step 15, up from 350 gives 365 and
    // then 5; down from 10 gives -5 and then 355.
    if (m_spinOver && up && value > m_maximum)
        value = m_minimum + (value - m_maximum);
    else if (m_spinOver && !up && value < m_minimum)
        value = value + (qint64(m_maximum) - m_minimum);
    show(value);
    m_txtSpin->selectAll();
}

void wSpinText::validate() { show(readValue()); }

bool wSpinText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_txtSpin)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Queued so that it runs after the mouse press that may have brought the focus, which
        // would otherwise clear the selection.
        QMetaObject::invokeMethod(m_txtSpin, &QLineEdit::selectAll, Qt::QueuedConnection);
        break;
    case QEvent::FocusOut:
        validate();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (takeNumericBoxCtrlKey(m_txtSpin, key))
            return true;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            spin(key->key() == Qt::Key_Up);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            validate();
            return true;
        }
        const QString text = key->text();
        // Only printable characters are filtered, so Backspace and other control keys still reach
        // the line edit.
        if (text.size() == 1 && text.at(0).isPrint()
            && !modLengthText::isNumberCharacter(text.at(0), m_minimum < 0, false))
            return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void wSpinText::readProperties(const clsPropertyBag& bag)
{
    m_txtSpin->setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    m_txtSpin->setToolTip(bag.readProperty(QStringLiteral("wkvToolTipText"), QString()).toString());
}

void wSpinText::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), m_txtSpin->isEnabled(), true);
    bag.writeProperty(QStringLiteral("wkvToolTipText"), m_txtSpin->toolTip(), QString());
}
