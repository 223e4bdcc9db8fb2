/*
 * Declares a Qt widget that doubles as an infSignatureDevice, so code written for that interface
 * can use an on-screen box. The stroke count decides what callers get: hasSignature tests it, and
 * getSignature hands out the picture only when it is above zero.
 */
#pragma once

#include "devices/infSignatureDevice.h"

#include <QImage>
#include <QWidget>

// A signature box on the screen: pen, finger or mouse strokes drawn into a picture.
class wSignatureCapture : public QWidget, public infSignatureDevice
{
    Q_OBJECT
public:
    explicit wSignatureCapture(QWidget* parent = nullptr);

    QString getName() const override;
    void start() override;
    void stop() override;
    void clear() override;
    bool hasSignature() const override { return m_strokes > 0; }
    // With no strokes the result is a null QImage, not an empty picture, so callers can test
    // isNull().
    QImage getSignature() const override { return hasSignature() ? m_image : QImage(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    bool event(QEvent* event) override;

private:
    void strokeTo(const QPointF& point, bool begin);

    QImage m_image;
    QPointF m_last;
    bool m_drawing = false;
    bool m_running = false;
    int m_strokes = 0;
};
