/*
 * Keeps a length and its on-screen text in step, in both directions. Typing runs from the line
 * edit's textChanged signal into onTextChanged, which takes over a reading within the limits and
 * raises Change. Values set by code run through setValue, which clamps, formats and stores. Both
 * paths share the event queue: while a lock on it is held, raiseChange stays silent. The event
 * filter sees the line edit's keys and focus changes first, and from there drives stepping,
 * character filtering and the final correction on leaving.
 */
#include "controls/ui/wTextbox.h"

#include "base/clsPropertyBag.h"

#include "controls/modLengthText.h"
#include "platform/NumberUtilities.h"
#include "platform/recordset/clsEventLock.h"
#include "util/modMeasurements.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

wTextbox::wTextbox(QWidget* parent)
    : QWidget(parent), m_txtNumber(new QLineEdit(this)), m_lblGap(new QLabel(this)), m_lblUnit(new QLabel(this))
{
    m_txtNumber->setObjectName(QStringLiteral("txtNumber"));
    m_lblGap->setObjectName(QStringLiteral("lblGap"));
    m_lblUnit->setObjectName(QStringLiteral("lblUnit"));
    for (QWidget* w : getControls())
        w->setProperty("Tag", QStringLiteral("DNT"));
    m_lblGap->setFixedWidth(3);
    m_lblUnit->setMinimumWidth(19);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_txtNumber, 1);
    layout->addWidget(m_lblGap);
    layout->addWidget(m_lblUnit);
    setFocusProxy(m_txtNumber);
    m_txtNumber->installEventFilter(this);
    connect(m_txtNumber, &QLineEdit::textChanged, this, &wTextbox::onTextChanged);
    setDisplayUnit(0);
    setShowDisplayUnit(true);
}

QString wTextbox::wkvToolTipText() const { return m_txtNumber->toolTip(); }

void wTextbox::setWkvToolTipText(const QString& text)
{
    m_txtNumber->setToolTip(text);
    m_lblUnit->setToolTip(text);
}

void wTextbox::setValues(double minimum, double maximum, double step, int displayUnit, bool showDisplayUnit)
{
    clsEventLock lock(m_eventQueue);
    const double a = NumberUtilities::roundHalfEven(minimum);
    const double b = NumberUtilities::roundHalfEven(maximum);
    // Ordered after rounding, so the limits may be passed either way round: 500 and 100 give a
    // minimum of 100 and a maximum of 500.
    m_minimum = NumberUtilities::smaller(a, b);
    m_maximum = NumberUtilities::larger(a, b);
    setStepValue(step);
    setDisplayUnit(displayUnit);
    setShowDisplayUnit(showDisplayUnit);
    setValue(m_minimum);
}

void wTextbox::setShowDisplayUnit(bool show)
{
    m_showDisplayUnit = show;
    m_lblUnit->setText(show ? modMeasurements::getMeasuringUnitAbbreviation(m_displayUnit) : QString());
}

// The held length does not depend on the unit. The text is written anew from m_value, so a change
// of unit alters the display and not the length, unless the length lies outside the limits and is
// clamped.
void wTextbox::setDisplayUnit(int unit)
{
    m_displayUnit = unit;
    setShowDisplayUnit(m_showDisplayUnit);
    setValue(m_value);
}

void wTextbox::setValue(double value)
{
    clsEventLock lock(m_eventQueue);
    const double held = clamp(value);
    m_txtNumber->setText(modLengthText::formatLength(held, m_displayUnit));
    // Stored after setText on purpose: setText runs onTextChanged at once, which may store the
    // value read back from the formatted text, with fewer digits than the one given. This line
    // puts the exact value back.
    m_value = held;
}

QList<QWidget*> wTextbox::getControls() const { return {m_txtNumber, m_lblGap, m_lblUnit}; }

double wTextbox::clamp(double value) const
{
    if (value > m_maximum)
        return m_maximum;
    if (value < m_minimum)
        return m_minimum;
    return value;
}

void wTextbox::onTextChanged()
{
    const double read = modLengthText::readLength(m_txtNumber->text(), m_displayUnit);
    // A reading outside the limits is normal halfway through typing, so text and held value are
    // left alone. With limits of 100 to 500, a reading of 20 on the way to 200 keeps the former
    // value.
    if (!inRange(read))
        return;
    m_value = read;
    raiseChange();
}

void wTextbox::raiseChange()
{
    if (!m_eventQueue.isBusy())
        emit Change();
}

void wTextbox::step(double amount)
{
    {
        // Silences the Change that setText would cause inside setValue; the one below follows once
        // this scope has released the lock. It is raised even when the value is already at a limit
        // and stays there.
        clsEventLock lock(m_eventQueue);
        setValue(m_value + amount);
    }
    raiseChange();
    m_txtNumber->selectAll();
}

// Brings text and value together when focus goes. With a maximum of 500, a typed 900 left the
// value alone until now; here it becomes 500 and Change is raised. A reading within the limits was
// already reported while typing.
void wTextbox::leaveBox()
{
    m_txtNumber->deselect();
    const double read = modLengthText::readLength(m_txtNumber->text(), m_displayUnit);
    // Only a text outside the limits changes the held value here.
    const bool reported = inRange(read);
    setValue(read);
    if (!reported)
        raiseChange();
}

bool wTextbox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_txtNumber)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Queued so that it runs after the line edit's own focus handling, which could otherwise
        // undo the selection.
        QMetaObject::invokeMethod(m_txtNumber, &QLineEdit::selectAll, Qt::QueuedConnection);
        break;
    case QEvent::FocusOut:
        leaveBox();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tested before the arrow keys, so Ctrl+Up is swallowed and does not step.
        if (takeNumericBoxCtrlKey(m_txtNumber, key))
            return true;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            step(key->key() == Qt::Key_Up ? m_step : -m_step);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            onTextChanged();
            return true;
        }
        // Backspace, Delete and the like carry no printable character and pass through to the line
        // edit.
        const QString text = key->text();
        if (text.size() == 1 && text.at(0).isPrint()
            && !modLengthText::isNumberCharacter(text.at(0), m_minimum < 0))
            return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool takeNumericBoxCtrlKey(QLineEdit* box, const QKeyEvent* key)
{
    // The keypad flag is dropped so that it cannot spoil the exact comparisons below. Ctrl+Shift+C
    // equals neither of them: it copies nothing, yet is still swallowed.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (!(mods & Qt::ControlModifier))
        return false;
    if (mods == Qt::ControlModifier && key->key() == Qt::Key_C)
        QApplication::clipboard()->setText(box->text());
    else if (mods == Qt::ControlModifier && key->key() == Qt::Key_V)
        box->setText(QApplication::clipboard()->text());
    return true;
}

void wTextbox::readProperties(const clsPropertyBag& bag)
{
    m_txtNumber->setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    m_lblUnit->setEnabled(m_txtNumber->isEnabled());
    m_txtNumber->setToolTip(bag.readProperty(QStringLiteral("wkvToolTipText"), QString()).toString());
    m_lblUnit->setToolTip(m_txtNumber->toolTip());
}

void wTextbox::writeProperties(clsPropertyBag& bag) const
{
    // The defaults given here must match those in readProperties.
    bag.writeProperty(QStringLiteral("Enabled"), m_txtNumber->isEnabled(), true);
    bag.writeProperty(QStringLiteral("wkvToolTipText"), m_txtNumber->toolTip(), QString());
}
