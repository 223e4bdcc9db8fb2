#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class clsPropertyBag;
class wSpinText;

// The angular extent of an arc or pie: start and end angle in whole degrees and a preview of the
// sector, hollowed to the inner radius the host gives (100 previews the arc line alone).
class wArcSpan : public QWidget
{
    Q_OBJECT

public:
    explicit wArcSpan(QWidget* parent = nullptr);

    // Both angles normalised; the preview is redrawn once.
    void setArcSpan(int start, int end);
    void getArcSpan(int& start, int& end) const;
    void setArcDirection(int direction);
    int getArcDirection() const { return m_direction; }
    void setInnerRadius(int percent);
    int getInnerRadius() const { return m_innerRadius; }
    void refreshArcPreview();
    // How many times the preview was drawn; tests watch redraws through it.
    int getPreviewCount() const { return m_previewCount; }
    QList<QWidget*> getControls() const;
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

    wSpinText* wstArcStart;
    wSpinText* wstArcEnd;
    QWidget* picPreview;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void drawArcPreview(QWidget* picture);

    int m_direction = 0;
    int m_innerRadius = 100;
    int m_previewCount = 0;
    clsEventQueue m_eventQueue;
};
