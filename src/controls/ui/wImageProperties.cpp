#include "controls/ui/wImageProperties.h"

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

// --- wMaskProperties ---------------------------------------------------------------------------

wMaskProperties::wMaskProperties(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wMaskProperties"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    chkApplyMask = new QCheckBox(QStringLiteral("&Mask a colour"), this);
    chkApplyMask->setObjectName(QStringLiteral("chkApplyMask"));
    layout->addWidget(chkApplyMask);
    auto* row = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    optColor[0] = new QRadioButton(QStringLiteral("&Detected"), this);
    optColor[1] = new QRadioButton(QStringLiteral("C&hosen:"), this);
    for (int i = 0; i < 2; ++i) {
        optColor[i]->setObjectName(QStringLiteral("optColor%1").arg(i));
        group->addButton(optColor[i], i);
        row->addWidget(optColor[i]);
    }
    wMaskColor = new wColorLabel(this);
    wMaskColor->setObjectName(QStringLiteral("wMaskColor"));
    row->addWidget(wMaskColor);
    layout->addLayout(row);
    auto* toleranceRow = new QHBoxLayout;
    toleranceRow->addWidget(new QLabel(QStringLiteral("&Tolerance:"), this));
    wTolerance = new wSpinText(this);
    wTolerance->setObjectName(QStringLiteral("wTolerance"));
    wTolerance->initializeValues(0, 100, 1, false);
    toleranceRow->addWidget(wTolerance);
    toleranceRow->addStretch();
    layout->addLayout(toleranceRow);
    optColor[0]->setChecked(true);
    connect(chkApplyMask, &QCheckBox::toggled, this, &wMaskProperties::enableControls);
    connect(optColor[1], &QRadioButton::toggled, this, &wMaskProperties::enableControls);
    enableControls();
}

void wMaskProperties::setMaskProperties(MaskProperties& mask)
{
    m_mask = &mask;
    chkApplyMask->setChecked(mask.getApplyMask());
    optColor[mask.getColorOption() == MaskProperties::coChosen ? 1 : 0]->setChecked(true);
    wMaskColor->setBackColor(mask.getMaskColor());
    wTolerance->setCurrentValue(mask.getTolerance());
    enableControls();
}

MaskProperties& wMaskProperties::getMaskProperties()
{
    m_mask->setApplyMask(chkApplyMask->isChecked());
    m_mask->setColorOption(optColor[1]->isChecked() ? MaskProperties::coChosen : MaskProperties::coDetected);
    m_mask->setMaskColor(wMaskColor->BackColor());
    m_mask->setTolerance(wTolerance->getCurrentValue());
    return *m_mask;
}

QList<QWidget*> wMaskProperties::getControls() const { return {chkApplyMask, optColor[0], optColor[1], wMaskColor, wTolerance}; }

void wMaskProperties::enableControls()
{
    const bool apply = chkApplyMask->isChecked();
    optColor[0]->setEnabled(apply);
    optColor[1]->setEnabled(apply);
    wMaskColor->setEnabled(apply && optColor[1]->isChecked());
    wTolerance->setEnabled(apply);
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
    m_mask = image.getMaskProperties();
    wMaskProperties1->setMaskProperties(m_mask);
}

void wImageProperties::readImagePropertiesFromUI(clsImage& image)
{
    image.setMaintainAspect(chkAspect->isChecked());
    image.setAngle(double(wAngleBox1->getAngle()));
    image.setMaskProperties(&wMaskProperties1->getMaskProperties());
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
