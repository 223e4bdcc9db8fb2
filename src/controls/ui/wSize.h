#pragma once

#include "base/clsBoundingBox.h"
#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class clsPropertyBag;
class QCheckBox;
class wMeasuringUnit;
class wTextbox;

// One length with its unit box; the length stays in thousandths of an inch whatever unit shows it.
class wSize : public QWidget
{
    Q_OBJECT

public:
    explicit wSize(QWidget* parent = nullptr);

    void setTextBoxEditable(bool editable);
    void setValues(int unit, double length);
    double getSize() const;
    double getDisplayUnit() const;
    QList<QWidget*> getControls() const;
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void sizeChanged(int unit, double length);

private:
    wTextbox* m_txtSize;
    wMeasuringUnit* m_wMeasuringUnit1;
    clsEventQueue m_eventQueue;
};

// Position and size of a design object: X, Y, width and height boxes in one unit and the lock that
// keeps the width-to-height ratio.
class wDimensions : public QWidget
{
    Q_OBJECT

public:
    explicit wDimensions(QWidget* parent = nullptr);

    bool ShowLockWH() const { return m_isLockWHShown; }
    void setShowLockWH(bool show);
    bool LockWHChecked() const;
    void setLockWHChecked(bool checked);
    void enableWidth(bool enable);
    void enableHeight(bool enable);
    void enableSize(bool enable);
    void enableLocation(bool enable);
    void setValues(int unit, const clsBoundingBox& bounds);
    clsBoundingBox& getBounds() { return m_bounds; }
    int getMeasuringUnit() const;
    void setMeasuringUnit(int unit);
    QList<QWidget*> getControls() const;
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void boundsChanged(clsBoundingBox& bounds);
    void eveMeasuringUnitChanged(int unit);

private:
    void switchUnit(int unit);
    void sizeEdited(bool widthLeads);
    void raiseBoundsChanged();

    wTextbox* m_wTextBoxX;
    wTextbox* m_wTextBoxY;
    wTextbox* m_wTextBoxW;
    wTextbox* m_wTextBoxH;
    wMeasuringUnit* m_wMeasuringUnit1;
    QCheckBox* m_chkLockWH;
    clsBoundingBox m_bounds;
    clsEventQueue m_eventQueue;
    bool m_isLockWHShown = true;
};
