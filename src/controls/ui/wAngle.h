#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class clsPropertyBag;
class wSpinText;

// An angle in whole degrees: a spin box from 0 to 360 in steps of 5 that wraps at the ends, beside
// a preview drawing the angle (and, when asked, "ABC" turned by it). valueChanged comes only from
// the user; setCurrentValue raises nothing.
class wAngle : public QWidget
{
    Q_OBJECT

public:
    explicit wAngle(QWidget* parent = nullptr);

    bool enabled() const;
    void setEnabled(bool enabled);
    QString wkvToolTipText() const;
    void setWkvToolTipText(const QString& text);
    qint32 getCurrentValue();
    void setCurrentValue(qint32 degrees);
    void setAngleDirection(qint32 direction);
    qint32 getAngleDirection() const { return m_direction; }
    bool wkvShowText() const { return m_showText; }
    void setWkvShowText(bool show);
    QList<QWidget*> getControls() const;
    // The preview as last drawn.
    QImage previewImage() const;

    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void valueChanged();
    void propertyChanged(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyEnabled(bool enabled);
    void raiseValueChanged();
    void drawPreview(QPainter& painter, int angle) const;

    wSpinText* m_wstAngle;
    QWidget* m_picPreview;
    qint32 m_direction = 0;
    bool m_showText = false;
    clsEventQueue m_eventQueue;
};
