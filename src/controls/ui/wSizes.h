#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class clsPropertyBag;
class wMeasuringUnit;
class wTextbox;

// A width and a height in one measuring unit that the user can switch; the lengths stay in
// thousandths of an inch whatever unit shows them.
class wSizes : public QWidget
{
    Q_OBJECT

public:
    explicit wSizes(QWidget* parent = nullptr);

    void setTextBoxEditable(bool editable);
    void showWidthBox(bool show);
    void showHeightBox(bool show);
    // Sets unit and lengths without raising valuesChanged.
    void setValues(int unit, double width, double height);
    // Selects the unit; a change re-shows the lengths and raises valuesChanged.
    void setDisplayUnit(int unit);
    double getWidth() const;
    double getHeight() const;
    int getDisplayUnit() const;
    QList<QWidget*> getControls() const;
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

    wTextbox* txtWidth;
    wMeasuringUnit* wMeasuringUnit1;
    wTextbox* txtHeight;

signals:
    void valuesChanged(int unit, double width, double height);

protected:
    void changeEvent(QEvent* event) override;

private:
    void raiseValuesChanged();

    clsEventQueue m_eventQueue;
};
