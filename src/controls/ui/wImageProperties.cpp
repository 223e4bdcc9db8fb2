#include "controls/ui/wImageProperties.h"

#include "base/clsPropertyBag.h"

#include "controls/ui/wColorControls.h"
#include "controls/ui/wPatternPickers.h"
#include "controls/ui/wSpinText.h"
#include "objects/clsImage.h"
#include "platform/recordset/clsEventLock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString kDefaultAspectCaption = QStringLiteral("Maintain Aspect Ratio");
}

// --- wImageProperties --------------------------------------------------------------------------

wImageProperties::wImageProperties(QWidget* parent) : QWidget(parent), m_aspectCaption(kDefaultAspectCaption)
{
    setObjectName(QStringLiteral("wImageProperties"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* angleRow = new QFormLayout;
    wAngleBox1 = new wAngleBox(this);
    wAngleBox1->setObjectName(QStringLiteral("wAngleBox1"));
    auto* lblRotation = new QLabel(QStringLiteral("Ang&le:"), this);
    lblRotation->setToolTip(QStringLiteral("Rotation angle for the image"));
    lblRotation->setBuddy(wAngleBox1);
    angleRow->addRow(lblRotation, wAngleBox1);
    layout->addLayout(angleRow);
    chkAspect = new QCheckBox(m_aspectCaption, this);
    chkAspect->setObjectName(QStringLiteral("chkAspect"));
    layout->addWidget(chkAspect);
    wMaskProperties1 = new wMaskProperties(this);
    wMaskProperties1->setObjectName(QStringLiteral("wMaskProperties1"));
    layout->addWidget(wMaskProperties1);
    layout->addStretch();
    setMinimumSize(224, 65);
    wAngleBox1->setAngle(0);
    connect(chkAspect, &QCheckBox::toggled, this, [this](bool checked) {
        if (!m_eventQueue.isBusy())
            emit aspectChanged(checked);
    });
}

void wImageProperties::writeImagePropertiesToUI(const clsImage& image)
{
    wMaskProperties1->show();
    clsEventLock lock(m_eventQueue);
    chkAspect->setChecked(image.getMaintainAspect());
    wAngleBox1->setAngle(image.getAngle());
    m_mask = std::make_shared<MaskProperties>(image.getMaskProperties());
    wMaskProperties1->setMaskProperties(m_mask);
}

void wImageProperties::readImagePropertiesFromUI(clsImage& image)
{
    image.setMaintainAspect(chkAspect->isChecked());
    image.setAngle(double(wAngleBox1->getAngle()));
    if (const auto mask = wMaskProperties1->getMaskProperties())
        image.setMaskProperties(mask.get());
}

void wImageProperties::setWkvAspectCaption(const QString& caption)
{
    m_aspectCaption = caption.trimmed().isEmpty() ? kDefaultAspectCaption : caption;
    chkAspect->setText(m_aspectCaption);
}

QList<QWidget*> wImageProperties::getControls() const { return {wAngleBox1, chkAspect, wMaskProperties1}; }

void wImageProperties::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        wAngleBox1->setEnabled(isEnabled());
        chkAspect->setEnabled(isEnabled());
    }
    QWidget::changeEvent(event);
}

void wImageProperties::readProperties(const clsPropertyBag& bag)
{
    // The check box leads; the angle box follows it. The mask panel keeps its own state.
    chkAspect->setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    wAngleBox1->setEnabled(chkAspect->isEnabled());
    setWkvAspectCaption(bag.readProperty(QStringLiteral("wkvAspectCaption"), kDefaultAspectCaption).toString());
}

void wImageProperties::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), chkAspect->isEnabled(), true);
    bag.writeProperty(QStringLiteral("wkvAspectCaption"), m_aspectCaption, kDefaultAspectCaption);
}
