/*
 * Offers the measuring units in a combo box and reports the chosen one through
 * MeasuringUnitChanged. The combo index doubles as the unit code, so neither the order nor the
 * number of entries may change without the codes. Picks by the user and calls to setMeasuringUnit
 * both end in that signal, and an empty selection is filtered out.
 */
#include "controls/ui/wMeasuringUnit.h"

#include "base/clsPropertyBag.h"

#include "platform/MeasuringUnits.h"
#include "util/modMeasurements.h"

#include <QComboBox>
#include <QHBoxLayout>

wMeasuringUnit::wMeasuringUnit(QWidget* parent) : QWidget(parent), m_cboUnits(new QComboBox(this))
{
    m_cboUnits->setObjectName(QStringLiteral("cboUnits"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_cboUnits);
    setFocusProxy(m_cboUnits);
    for (int unit = MeasuringUnits::muThousandths; unit <= MeasuringUnits::muDidots; ++unit)
        m_cboUnits->addItem(modMeasurements::getMeasuringUnitName(unit));
    m_cboUnits->setToolTip(tr("Select the measuring unit"));
    // Set before the signal is connected, so construction announces no change.
    m_cboUnits->setCurrentIndex(MeasuringUnits::muInches);
    connect(m_cboUnits, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            emit MeasuringUnitChanged(index);
    });
}

void wMeasuringUnit::setMeasuringUnit(int unit)
{
    if (unit < -1 || unit > MeasuringUnits::muDidots)
        return;
    // A combo box does not signal when its index stays the same, so the signal is raised by hand.
    // Setting unit 3 twice thus notifies the host twice.
    if (unit >= 0 && unit == m_cboUnits->currentIndex()) {
        emit MeasuringUnitChanged(unit);
        return;
    }
    m_cboUnits->setCurrentIndex(unit);
}

int wMeasuringUnit::getMeasuringUnit() const { return m_cboUnits->currentIndex(); }
QString wMeasuringUnit::wkvToolTipText() const { return m_cboUnits->toolTip(); }
void wMeasuringUnit::setWkvToolTipText(const QString& text) { m_cboUnits->setToolTip(text); }
QList<QWidget*> wMeasuringUnit::getControls() const { return {m_cboUnits}; }

void wMeasuringUnit::readProperties(const clsPropertyBag& bag)
{
    // The enabled state is applied to and saved from the combo box, not the surrounding widget.
    m_cboUnits->setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    m_cboUnits->setToolTip(bag.readProperty(QStringLiteral("wkvToolTipText"), QStringLiteral("Select the measuring unit")).toString());
}

void wMeasuringUnit::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), m_cboUnits->isEnabled(), true);
    bag.writeProperty(QStringLiteral("wkvToolTipText"), m_cboUnits->toolTip(), QStringLiteral("Select the measuring unit"));
}
