#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class MaskProperties;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class clsPropertyBag;
class wColorLabel;
class wSpinText;

// Edits a picture's transparency mask: applied or not, its colour detected or fixed, the fixed
// colour and the tolerance (0 to 100). It works on the host's own settings object: reading the
// values back writes them into that object. It raises no events.
class wMaskProperties : public QWidget
{
    Q_OBJECT

public:
    explicit wMaskProperties(QWidget* parent = nullptr);

    bool enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);
    // Keeps the object (none allowed) and shows it.
    void setMaskProperties(const std::shared_ptr<MaskProperties>& mask);
    // Writes the controls into the held object and returns it; none after setting none.
    std::shared_ptr<MaskProperties> getMaskProperties();
    QList<QWidget*> getControls() const;

    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void propertyChanged(const QString& key);

private:
    void writeMaskValuesToUi(const MaskProperties& mask);
    void readMaskValuesFromUi(MaskProperties& mask) const;
    void updateControlStates();
    void applyEnabled(bool enabled);

    std::shared_ptr<MaskProperties> m_mask;
    clsEventQueue m_eventQueue;
    QGroupBox* m_fraMask;
    QCheckBox* m_chkApplyMaskColor;
    QLabel* m_lblRemoveBackground;
    QLabel* m_lblColor;
    QComboBox* m_cboMaskColorOption;
    wColorLabel* m_wColorLabel_MaskColor;
    QLabel* m_lblTolerance;
    wSpinText* m_wSpinText_Tolerance;
};
