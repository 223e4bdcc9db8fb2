/*
 * Edits a width and a height that share one unit box. Edits of either length and switches of the
 * unit all end in raiseValuesChanged, which reports the unit and both lengths together. While a
 * clsEventLock is held on m_eventQueue that method does nothing, which lets the boxes be filled
 * one after the other without showing receivers a half-updated pair.
 */
#include "controls/ui/wSizes.h"

#include "base/clsPropertyBag.h"

#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wTextbox.h"
#include "platform/recordset/clsEventLock.h"

#include <QEvent>
#include <QGridLayout>

wSizes::wSizes(QWidget* parent)
    : QWidget(parent), txtWidth(new wTextbox(this)), wMeasuringUnit1(new wMeasuringUnit(this)), txtHeight(new wTextbox(this))
{
    setObjectName(QStringLiteral("wSizes"));
    txtWidth->setObjectName(QStringLiteral("txtWidth"));
    txtHeight->setObjectName(QStringLiteral("txtHeight"));
    wMeasuringUnit1->setObjectName(QStringLiteral("wMeasuringUnit1"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtWidth, 0, 0);
    layout->addWidget(wMeasuringUnit1, 0, 1);
    layout->addWidget(txtHeight, 1, 0);
    // Each box is filled before it is connected, and the unit box is set before its own connect,
    // so construction raises nothing.
    for (wTextbox* box : {txtWidth, txtHeight}) {
        box->setDisplayUnit(1);
        box->setValue(1.0);
        connect(box, &wTextbox::Change, this, &wSizes::raiseValuesChanged);
    }
    wMeasuringUnit1->setMeasuringUnit(1);
    // Both boxes take the new unit under the lock, and the change is reported after it ends, when
    // they agree. Within setValues the outer lock must still read as busy at that point.
    connect(wMeasuringUnit1, &wMeasuringUnit::MeasuringUnitChanged, this, [this](int unit) {
        {
            clsEventLock lock(m_eventQueue);
            txtWidth->setDisplayUnit(unit);
            txtHeight->setDisplayUnit(unit);
        }
        raiseValuesChanged();
    });
}

void wSizes::setTextBoxEditable(bool editable)
{
    txtWidth->setEnabled(editable);
    txtHeight->setEnabled(editable);
}

void wSizes::showWidthBox(bool show) { txtWidth->setVisible(show); }
void wSizes::showHeightBox(bool show) { txtHeight->setVisible(show); }

void wSizes::setValues(int unit, double width, double height)
{
    clsEventLock lock(m_eventQueue);
    txtWidth->setDisplayUnit(unit);
    txtHeight->setDisplayUnit(unit);
    txtWidth->setValue(width);
    txtHeight->setValue(height);
    // Takes the unit back from the width box, which is also where getDisplayUnit reads it, so the
    // unit box shows the unit in use.
    wMeasuringUnit1->setMeasuringUnit(txtWidth->getDisplayUnit());
}

void wSizes::setDisplayUnit(int unit) { wMeasuringUnit1->setMeasuringUnit(unit); }
double wSizes::getWidth() const { return txtWidth->getValue(); }
double wSizes::getHeight() const { return txtHeight->getValue(); }
int wSizes::getDisplayUnit() const { return txtWidth->getDisplayUnit(); }
QList<QWidget*> wSizes::getControls() const { return {txtWidth, wMeasuringUnit1, txtHeight}; }

// Switching the control off and on again sets the boxes anew from the unit box. A caller that
// wants them locked must call setTextBoxEditable after such a switch, not before.
void wSizes::changeEvent(QEvent* event)
{
    // The boxes follow the unit box, as the control's own enabled state does.
    if (event->type() == QEvent::EnabledChange) {
        txtWidth->setEnabled(wMeasuringUnit1->isEnabled());
        txtHeight->setEnabled(wMeasuringUnit1->isEnabled());
    }
    QWidget::changeEvent(event);
}

void wSizes::raiseValuesChanged()
{
    if (m_eventQueue.isBusy())
        return;
    emit valuesChanged(txtWidth->getDisplayUnit(), txtWidth->getValue(), txtHeight->getValue());
}

void wSizes::readProperties(const clsPropertyBag& bag)
{
    const bool enabled = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    for (QWidget* control : {static_cast<QWidget*>(this), static_cast<QWidget*>(wMeasuringUnit1),
                             static_cast<QWidget*>(txtWidth), static_cast<QWidget*>(txtHeight)})
        control->setEnabled(enabled);
}

void wSizes::writeProperties(clsPropertyBag& bag) const { bag.writeProperty(QStringLiteral("Enabled"), isEnabled(), true); }
