/*
 * Draws a signature from mouse, pen or touch into m_image, which paintEvent copies to the screen.
 * The three kinds of input all end in strokeTo, which draws only between start and stop and only
 * after a press has begun a stroke.
 */
#include "devices/ui/wSignatureCapture.h"

#include "text/modL10.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>

wSignatureCapture::wSignatureCapture(QWidget* parent) : QWidget(parent)
{
    // Without this attribute Qt sends the widget no touch events, and event() would never see
    // them.
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMinimumSize(425, 165);
    m_image = QImage(size(), QImage::Format_RGB32);
    m_image.fill(Qt::white);
}

QString wSignatureCapture::getName() const { return modL10::translate(QStringLiteral("Touchscreen Signature")); }

void wSignatureCapture::start()
{
    m_running = true;
    show();
}

// Ends any stroke under way but keeps the picture and the stroke count; only clear resets those.
void wSignatureCapture::stop()
{
    m_running = false;
    m_drawing = false;
}

void wSignatureCapture::clear()
{
    m_image.fill(Qt::white);
    m_strokes = 0;
    update();
}

void wSignatureCapture::strokeTo(const QPointF& point, bool begin)
{
    if (!m_running)
        return;
    // The line then starts and ends at the same point, and the round cap makes a mere tap leave a
    // dot.
    if (begin) {
        m_last = point;
        m_drawing = true;
        ++m_strokes;
    }
    // Moves without a press before them, such as a hovering pen, draw nothing.
    if (!m_drawing)
        return;
    QPainter p(&m_image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(m_last, point);
    m_last = point;
    update();
}

void wSignatureCapture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_image);
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void wSignatureCapture::resizeEvent(QResizeEvent*)
{
    if (m_image.size() == size())
        return;
    // The image only ever grows, so shrinking the widget loses no ink: 425 by 165 resized to 500
    // by 150 gives 500 by 165.
    QImage larger(size().expandedTo(m_image.size()), QImage::Format_RGB32);
    larger.fill(Qt::white);
    QPainter(&larger).drawImage(0, 0, m_image);
    m_image = larger;
}

void wSignatureCapture::mousePressEvent(QMouseEvent* e) { strokeTo(e->position(), true); }
void wSignatureCapture::mouseMoveEvent(QMouseEvent* e) { strokeTo(e->position(), false); }
void wSignatureCapture::mouseReleaseEvent(QMouseEvent*) { m_drawing = false; }

void wSignatureCapture::tabletEvent(QTabletEvent* e)
{
    if (e->type() == QEvent::TabletPress)
        strokeTo(e->position(), true);
    else if (e->type() == QEvent::TabletMove)
        strokeTo(e->position(), false);
    else
        m_drawing = false;
    // Qt turns an unaccepted pen event into a mouse event, which would draw and count the stroke a
    // second time.
    e->accept();
}

bool wSignatureCapture::event(QEvent* e)
{
    if (e->type() == QEvent::TouchBegin || e->type() == QEvent::TouchUpdate || e->type() == QEvent::TouchEnd) {
        auto* touch = static_cast<QTouchEvent*>(e);
        if (!touch->points().isEmpty()) {
            // Only the first touch point draws; further fingers are ignored.
            const QPointF point = touch->points().first().position();
            if (e->type() == QEvent::TouchEnd)
                m_drawing = false;
            else
                strokeTo(point, e->type() == QEvent::TouchBegin);
        }
        e->accept();
        return true;
    }
    return QWidget::event(e);
}
