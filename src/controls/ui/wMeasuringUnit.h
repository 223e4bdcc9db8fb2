#pragma once

#include <QWidget>

class clsPropertyBag;
class QComboBox;

// The list of the eight measuring units a user shows lengths in; the position is the unit code.
class wMeasuringUnit : public QWidget
{
    Q_OBJECT

public:
    explicit wMeasuringUnit(QWidget* parent = nullptr);

    // Selects the unit as a user's pick does, and so raises MeasuringUnitChanged; -1 empties the
    // selection silently and a code outside -1 to 7 changes nothing.
    void setMeasuringUnit(int unit);
    int getMeasuringUnit() const;
    QString wkvToolTipText() const;
    void setWkvToolTipText(const QString& text);
    QList<QWidget*> getControls() const;
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void MeasuringUnitChanged(int unit);

private:
    QComboBox* m_cboUnits;
};
