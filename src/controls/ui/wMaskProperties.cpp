/*
 * Lets the user edit mask settings held in a shared MaskProperties object. setMaskProperties
 * copies the object's values into the controls, and getMaskProperties copies them back, so an edit
 * reaches the object only when the host calls the getter. updateControlStates derives what is
 * enabled and visible from the frame, the check box and the colour option. While values are
 * written to the controls, a lock on m_eventQueue keeps the change handlers from reacting.
 */
#include "controls/ui/wMaskProperties.h"

#include "base/clsPropertyBag.h"
#include "controls/ui/wColorControls.h"
#include "controls/ui/wSpinText.h"
#include "platform/MaskProperties.h"
#include "platform/recordset/clsEventLock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

namespace {
const QString kEnabled = QStringLiteral("Enabled");

// A caption that toggles its check box when clicked, as the box's own caption would.
class ClickLabel : public QLabel
{
public:
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), m_onClick(std::move(onClick))
    {
    }

protected:
    // A press that is released outside the label does nothing, which lets the user cancel a click
    // by dragging away.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

// Converts a layout given in twips to pixels at 15 twips each, which matches 96 pixels per inch
// (1440 / 96). The frame's 3825 by 1170 becomes 255 by 78. Integer division drops any remainder.
QRect twips(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }
}

wMaskProperties::wMaskProperties(QWidget* parent)
    : QWidget(parent)
    , m_mask(std::make_shared<MaskProperties>())
{
    m_fraMask = new QGroupBox(QStringLiteral("     "), this);
    m_fraMask->setObjectName(QStringLiteral("fraMask"));
    m_fraMask->setGeometry(twips(0, 0, 3825, 1170));
    m_chkApplyMaskColor = new QCheckBox(m_fraMask);
    m_chkApplyMaskColor->setObjectName(QStringLiteral("chkApplyMaskColor"));
    // The box spans x 6 to 25 in pixels (90 / 15, plus a width of 285 / 15 = 19), and the caption
    // starts at 375 / 15 = 25, so the two adjoin on the frame's title line.
    m_chkApplyMaskColor->setGeometry(twips(90, 15, 285, 195));
    auto* remove = new ClickLabel(QStringLiteral("&Remove Background"), m_fraMask, [this] {
        m_chkApplyMaskColor->setChecked(!m_chkApplyMaskColor->isChecked());
        // setChecked does not emit clicked, so the handler connected to the check box below will
        // not run and the states are updated here.
        if (!m_eventQueue.isBusy())
            updateControlStates();
    });
    m_lblRemoveBackground = remove;
    m_lblRemoveBackground->setObjectName(QStringLiteral("lblRemoveBackground"));
    m_lblRemoveBackground->setGeometry(twips(375, 0, 1500, 210));
    // The caption takes the width its text needs in the font in use.
    m_lblRemoveBackground->resize(std::max(m_lblRemoveBackground->width(), m_lblRemoveBackground->sizeHint().width()),
                                  std::max(m_lblRemoveBackground->height(), m_lblRemoveBackground->sizeHint().height()));
    // With a buddy set, the ampersand in the caption acts as a keyboard mnemonic for the check
    // box.
    m_lblRemoveBackground->setBuddy(m_chkApplyMaskColor);
    m_lblColor = new QLabel(QStringLiteral("Color:"), m_fraMask);
    m_lblColor->setObjectName(QStringLiteral("lblColor"));
    m_lblColor->setGeometry(twips(120, 270, 1665, 420));
    m_lblColor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_cboMaskColorOption = new QComboBox(m_fraMask);
    m_cboMaskColorOption->setObjectName(QStringLiteral("cboMaskColorOption"));
    m_cboMaskColorOption->setGeometry(twips(1815, 270, 1485, 330));
    m_cboMaskColorOption->addItems({QStringLiteral("Auto Detect"), QStringLiteral("Fixed")});
    m_wColorLabel_MaskColor = new wColorLabel(m_fraMask);
    m_wColorLabel_MaskColor->setObjectName(QStringLiteral("wColorLabel_MaskColor"));
    m_wColorLabel_MaskColor->setGeometry(twips(3390, 270, 300, 300));
    m_wColorLabel_MaskColor->setWkvFixedSingleBorder(true);
    m_lblTolerance = new QLabel(QStringLiteral("Tolerance:"), m_fraMask);
    m_lblTolerance->setObjectName(QStringLiteral("lblTolerance"));
    m_lblTolerance->setGeometry(twips(120, 720, 1665, 420));
    m_lblTolerance->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_wSpinText_Tolerance = new wSpinText(m_fraMask);
    m_wSpinText_Tolerance->setObjectName(QStringLiteral("wSpinText_Tolerance"));
    m_wSpinText_Tolerance->setGeometry(twips(1815, 720, 405, 315));
    setFixedSize(m_fraMask->size());

    connect(m_chkApplyMaskColor, &QCheckBox::clicked, this, [this] {
        if (!m_eventQueue.isBusy())
            updateControlStates();
    });
    // Entry 1, Fixed, is the one that needs a colour to choose, so the colour label shows only for
    // it.
    connect(m_cboMaskColorOption, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_eventQueue.isBusy() && index >= 0)
            m_wColorLabel_MaskColor->setVisible(index == 1);
    });

    m_cboMaskColorOption->setCurrentIndex(0);
    m_wColorLabel_MaskColor->setVisible(false);
    m_wSpinText_Tolerance->initializeValues(0, 100, 1, false);
    writeMaskValuesToUi(*m_mask);
}

// QWidget::setEnabled is not virtual: a call through a QWidget pointer skips this version, and
// with it the state update and the signal.
void wMaskProperties::setEnabled(bool enabled)
{
    applyEnabled(enabled);
    emit propertyChanged(kEnabled);
}

// Shared by setEnabled and readProperties, so that loading stored properties does not raise
// propertyChanged. The frame is set before updateControlStates, which reads the frame's state.
void wMaskProperties::applyEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    m_fraMask->setEnabled(enabled);
    updateControlStates();
}

// With a null pointer the controls keep showing the earlier values, but getMaskProperties then
// returns null without reading them.
void wMaskProperties::setMaskProperties(const std::shared_ptr<MaskProperties>& mask)
{
    m_mask = mask;
    if (m_mask)
        writeMaskValuesToUi(*m_mask);
}

std::shared_ptr<MaskProperties> wMaskProperties::getMaskProperties()
{
    if (m_mask)
        readMaskValuesFromUi(*m_mask);
    return m_mask;
}

QList<QWidget*> wMaskProperties::getControls() const
{
    return {m_fraMask, m_chkApplyMaskColor, m_lblRemoveBackground, m_lblColor, m_cboMaskColorOption,
            m_wColorLabel_MaskColor, m_lblTolerance, m_wSpinText_Tolerance};
}

void wMaskProperties::writeMaskValuesToUi(const MaskProperties& mask)
{
    // Held to the end of the method, so setting the option does not trigger the combo box handler
    // halfway through. The direct updateControlStates call at the end does not test the queue and
    // brings everything into line at once.
    const clsEventLock lock(m_eventQueue);
    m_chkApplyMaskColor->setChecked(mask.getApplyMask());
    // An option the list does not have leaves the selection; -1 clears it.
    const int option = mask.getColorOption();
    // The list has two entries, so -1, 0 and 1 are accepted, while 2 would leave the previous
    // option showing.
    if (option >= -1 && option < m_cboMaskColorOption->count())
        m_cboMaskColorOption->setCurrentIndex(option);
    m_wColorLabel_MaskColor->setBackColor(mask.getMaskColor());
    m_wSpinText_Tolerance->setCurrentValue(mask.getTolerance());
    updateControlStates();
}

void wMaskProperties::readMaskValuesFromUi(MaskProperties& mask) const
{
    mask.setApplyMask(m_chkApplyMaskColor->isChecked());
    // An empty selection is stored as 0, Auto Detect. An object that came in with option -1
    // therefore holds 0 after getMaskProperties.
    mask.setColorOption(qMax(0, m_cboMaskColorOption->currentIndex()));
    mask.setMaskColor(m_wColorLabel_MaskColor->BackColor());
    mask.setTolerance(m_wSpinText_Tolerance->getCurrentValue());
}

// Works from the outside in: the frame decides the check box, and the check box, enabled and
// ticked, decides the rest. The box must be updated before active is computed, since active reads
// its new state. Visibility of the colour label depends on the option alone, so with the mask off
// and Fixed chosen it stays visible but disabled.
void wMaskProperties::updateControlStates()
{
    m_chkApplyMaskColor->setEnabled(m_fraMask->isEnabled());
    m_lblRemoveBackground->setEnabled(m_chkApplyMaskColor->isEnabled());
    const bool active = m_chkApplyMaskColor->isEnabled() && m_chkApplyMaskColor->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(m_lblColor), static_cast<QWidget*>(m_cboMaskColorOption),
                             static_cast<QWidget*>(m_wColorLabel_MaskColor), static_cast<QWidget*>(m_lblTolerance),
                             static_cast<QWidget*>(m_wSpinText_Tolerance)})
        control->setEnabled(active);
    m_wColorLabel_MaskColor->setVisible(m_cboMaskColorOption->currentIndex() == 1);
}

void wMaskProperties::readProperties(const clsPropertyBag& bag) { applyEnabled(bag.readProperty(kEnabled, true).toBool()); }

void wMaskProperties::writeProperties(clsPropertyBag& bag) const { bag.writeProperty(kEnabled, isEnabled(), true); }
