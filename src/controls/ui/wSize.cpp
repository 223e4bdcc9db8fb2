/*
 * Runs two length editors: a single length with its unit, and the position and size of an object
 * with an optional fixed ratio. A user's edit travels from a text box through its Change signal to
 * a handler, which raises the control's own signal. Methods that fill the boxes hold a
 * clsEventLock on m_eventQueue, and handlers check isBusy before they report a new size or new
 * bounds, so loading values does not look like an edit. wDimensions also keeps whole-number bounds
 * in m_bounds, the source of the ratio.
 */
#include "controls/ui/wSize.h"

#include "base/clsPropertyBag.h"

#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wTextbox.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "platform/recordset/clsEventLock.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>

#include <cmath>

namespace {
constexpr double kLocationLimit = 50000;

// Rounds halves to the even side, so 2.5 gives 2 and 3.5 gives 4. A value toInt32 cannot convert
// becomes 0.
qint32 whole(double value) { return NumberUtilities::toInt32(NumberUtilities::roundHalfEven(value)).value_or(0); }
} // namespace

// --- wSize -------------------------------------------------------------------------------------

wSize::wSize(QWidget* parent) : QWidget(parent), m_txtSize(new wTextbox(this)), m_wMeasuringUnit1(new wMeasuringUnit(this))
{
    m_txtSize->setObjectName(QStringLiteral("txtSize"));
    m_wMeasuringUnit1->setObjectName(QStringLiteral("wMeasuringUnit1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_txtSize);
    layout->addWidget(m_wMeasuringUnit1);
    // The lock covers only the change of unit, so a Change raised by the text box then sends no
    // sizeChanged; the signal below reports the new unit. Inside setValues this lock nests in the
    // outer one, which must still read as busy afterwards for setValues to stay silent.
    connect(m_wMeasuringUnit1, &wMeasuringUnit::MeasuringUnitChanged, this, [this](int unit) {
        {
            clsEventLock lock(m_eventQueue);
            m_txtSize->setDisplayUnit(unit);
        }
        if (!m_eventQueue.isBusy())
            emit sizeChanged(unit, m_txtSize->getValue());
    });
    connect(m_txtSize, &wTextbox::Change, this, [this] {
        if (!m_eventQueue.isBusy())
            emit sizeChanged(m_txtSize->getDisplayUnit(), m_txtSize->getValue());
    });
}

void wSize::setTextBoxEditable(bool editable) { m_txtSize->setEnabled(editable); }

void wSize::setValues(int unit, double length)
{
    clsEventLock lock(m_eventQueue);
    m_txtSize->setDisplayUnit(unit);
    m_txtSize->setValue(length);
    m_wMeasuringUnit1->setMeasuringUnit(m_txtSize->getDisplayUnit());
}

double wSize::getSize() const { return m_txtSize->getValue(); }
double wSize::getDisplayUnit() const { return m_txtSize->getDisplayUnit(); }
QList<QWidget*> wSize::getControls() const { return {m_txtSize, m_wMeasuringUnit1}; }

// --- wDimensions -------------------------------------------------------------------------------

wDimensions::wDimensions(QWidget* parent)
    : QWidget(parent), m_wTextBoxX(new wTextbox(this)), m_wTextBoxY(new wTextbox(this)), m_wTextBoxW(new wTextbox(this)),
      m_wTextBoxH(new wTextbox(this)), m_wMeasuringUnit1(new wMeasuringUnit(this)),
      m_chkLockWH(new QCheckBox(tr("Maintain width-to-height ratio"), this))
{
    m_wTextBoxX->setObjectName(QStringLiteral("wTextBoxX"));
    m_wTextBoxY->setObjectName(QStringLiteral("wTextBoxY"));
    m_wTextBoxW->setObjectName(QStringLiteral("wTextBoxW"));
    m_wTextBoxH->setObjectName(QStringLiteral("wTextBoxH"));
    m_wMeasuringUnit1->setObjectName(QStringLiteral("wMeasuringUnit1"));
    m_chkLockWH->setObjectName(QStringLiteral("chkLockWH"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_wTextBoxX, 0, 0);
    layout->addWidget(m_wTextBoxY, 1, 0);
    layout->addWidget(m_wTextBoxW, 2, 0);
    layout->addWidget(m_wTextBoxH, 3, 0);
    layout->addWidget(m_wMeasuringUnit1, 0, 1);
    layout->addWidget(m_chkLockWH, 1, 1, 3, 1, Qt::AlignTop);
    // Comes before the connects below, so the first fill runs none of the handlers.
    setValues(MeasuringUnits::muInches, clsBoundingBox());
    for (wTextbox* box : {m_wTextBoxX, m_wTextBoxY}) {
        box->setMinValue(-kLocationLimit);
        box->setMaxValue(kLocationLimit);
    }
    connect(m_wMeasuringUnit1, &wMeasuringUnit::MeasuringUnitChanged, this, &wDimensions::switchUnit);
    connect(m_wTextBoxX, &wTextbox::Change, this, [this] {
        m_bounds.setX(whole(m_wTextBoxX->getValue()));
        raiseBoundsChanged();
    });
    connect(m_wTextBoxY, &wTextbox::Change, this, [this] {
        m_bounds.setY(whole(m_wTextBoxY->getValue()));
        raiseBoundsChanged();
    });
    connect(m_wTextBoxW, &wTextbox::Change, this, [this] { sizeEdited(true); });
    connect(m_wTextBoxH, &wTextbox::Change, this, [this] { sizeEdited(false); });
}

void wDimensions::setShowLockWH(bool show)
{
    // Kept apart from the check box because isVisible also reads false while a parent is hidden.
    // Hiding does not clear the tick: sizeEdited still keeps the ratio when a hidden box is
    // checked.
    m_isLockWHShown = show;
    m_chkLockWH->setVisible(show);
}

bool wDimensions::LockWHChecked() const { return m_chkLockWH->isChecked(); }
void wDimensions::setLockWHChecked(bool checked) { m_chkLockWH->setChecked(checked); }
void wDimensions::enableWidth(bool enable) { m_wTextBoxW->setEnabled(enable); }
void wDimensions::enableHeight(bool enable) { m_wTextBoxH->setEnabled(enable); }

void wDimensions::enableSize(bool enable)
{
    enableWidth(enable);
    enableHeight(enable);
}

void wDimensions::enableLocation(bool enable)
{
    m_wTextBoxX->setEnabled(enable);
    m_wTextBoxY->setEnabled(enable);
}

void wDimensions::setValues(int unit, const clsBoundingBox& bounds)
{
    clsEventLock lock(m_eventQueue);
    // The bounds go in before the boxes are filled. If setValue on the width box raises Change,
    // sizeEdited takes its ratio from m_bounds, which must by then be the ratio of the new bounds.
    m_bounds.setBounds(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    m_wMeasuringUnit1->setMeasuringUnit(unit);
    for (wTextbox* box : {m_wTextBoxX, m_wTextBoxY, m_wTextBoxW, m_wTextBoxH})
        box->setDisplayUnit(unit);
    m_wTextBoxX->setValue(m_bounds.getX());
    m_wTextBoxY->setValue(m_bounds.getY());
    m_wTextBoxW->setValue(m_bounds.getWidth());
    m_wTextBoxH->setValue(m_bounds.getHeight());
}

int wDimensions::getMeasuringUnit() const { return m_wMeasuringUnit1->getMeasuringUnit(); }
void wDimensions::setMeasuringUnit(int unit) { m_wMeasuringUnit1->setMeasuringUnit(unit); }

QList<QWidget*> wDimensions::getControls() const
{
    return {m_wTextBoxX, m_wTextBoxY, m_wTextBoxW, m_wTextBoxH, m_wMeasuringUnit1, m_chkLockWH};
}

void wDimensions::switchUnit(int unit)
{
    clsEventLock lock(m_eventQueue);
    for (wTextbox* box : {m_wTextBoxX, m_wTextBoxY, m_wTextBoxW, m_wTextBoxH})
        box->setDisplayUnit(unit);
    // Sent without asking isBusy, so the lock holds back boundsChanged but not this signal, even
    // when setValues caused the switch.
    emit eveMeasuringUnitChanged(unit);
}

// Applies an edit of the width or the height, whichever leads. With the ratio locked, bounds of
// 2000 by 1000 and a new width of 3000 give a height of 3000 * 1000 / 2000 = 1500.
void wDimensions::sizeEdited(bool widthLeads)
{
    wTextbox* leader = widthLeads ? m_wTextBoxW : m_wTextBoxH;
    wTextbox* follower = widthLeads ? m_wTextBoxH : m_wTextBoxW;
    const double oldLeader = widthLeads ? m_bounds.getWidth() : m_bounds.getHeight();
    const double oldFollower = widthLeads ? m_bounds.getHeight() : m_bounds.getWidth();
    // An old size of 0 gives no ratio and would be a division by zero, so then only the leading
    // side changes.
    if (m_chkLockWH->isChecked() && oldLeader != 0) {
        // m_bounds must still hold the old size here. If this setValue raises Change, the nested
        // call works back from it, 1500 * 2000 / 1000 = 3000, which the leading box already shows.
        follower->setValue(leader->getValue() * oldFollower / oldLeader);
        if (widthLeads)
            m_bounds.setHeight(whole(follower->getValue()));
        else
            m_bounds.setWidth(whole(follower->getValue()));
    }
    if (widthLeads)
        m_bounds.setWidth(whole(leader->getValue()));
    else
        m_bounds.setHeight(whole(leader->getValue()));
    raiseBoundsChanged();
}

void wDimensions::raiseBoundsChanged()
{
    // Receivers get a reference to m_bounds itself and can alter it; the boxes do not follow such
    // a change until setValues fills them again.
    if (!m_eventQueue.isBusy())
        emit boundsChanged(m_bounds);
}

void wSize::readProperties(const clsPropertyBag& bag)
{
    const bool enabled = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    // Enabling a parent does not lift a child's own disabled state, so the control and both boxes
    // are set one by one.
    for (QWidget* control : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_wMeasuringUnit1), static_cast<QWidget*>(m_txtSize)})
        control->setEnabled(enabled);
}

void wSize::writeProperties(clsPropertyBag& bag) const
{
    // Saved from the unit box.
    bag.writeProperty(QStringLiteral("Enabled"), m_wMeasuringUnit1->isEnabled(), true);
}

void wDimensions::readProperties(const clsPropertyBag& bag)
{
    const bool enabled = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    setEnabled(enabled);
    for (QWidget* control : getControls())
        control->setEnabled(enabled);
    setShowLockWH(bag.readProperty(QStringLiteral("ShowLockWH"), true).toBool());
    // Saved as the check box state: any value other than 0 reads as checked.
    setLockWHChecked(bag.readProperty(QStringLiteral("LockWHChecked"), 0).toInt() != 0);
}

// The check box can stand for the whole control because enableSize and enableLocation leave it
// alone: disabled number boxes are not saved as a disabled control.
void wDimensions::writeProperties(clsPropertyBag& bag) const
{
    // Saved from the check box.
    bag.writeProperty(QStringLiteral("Enabled"), m_chkLockWH->isEnabled(), true);
    bag.writeProperty(QStringLiteral("ShowLockWH"), m_isLockWHShown, true);
    bag.writeProperty(QStringLiteral("LockWHChecked"), LockWHChecked() ? 1 : 0, 0);
}
