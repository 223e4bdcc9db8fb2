/*
 * Edits the start and end angle of an arc in two spin boxes and previews the resulting sector. The
 * angles live in the boxes; direction and inner radius are set by the host and affect just the
 * drawing. Changes lead to refreshArcPreview, which counts the request and schedules a repaint,
 * and eventFilter then hands the preview's paint event to drawArcPreview. While m_eventQueue is
 * locked, box changes ask for no refresh.
 */
#include "controls/ui/wArcSpan.h"

#include "base/clsPropertyBag.h"

#include "controls/ui/wSpinText.h"
#include "platform/AngleUtilities.h"
#include "platform/recordset/clsEventLock.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kPreviewSize = 40;
constexpr int kMargin = 3;
}

wArcSpan::wArcSpan(QWidget* parent)
    : QWidget(parent), wstArcStart(new wSpinText(this)), wstArcEnd(new wSpinText(this)), picPreview(new QWidget(this))
{
    clsEventLock lock(m_eventQueue);
    setObjectName(QStringLiteral("wArcSpan"));
    wstArcStart->setObjectName(QStringLiteral("wstArcStart"));
    wstArcEnd->setObjectName(QStringLiteral("wstArcEnd"));
    picPreview->setObjectName(QStringLiteral("picPreview"));
    wstArcStart->setWkvToolTipText(QStringLiteral("Specify start angle of the arc"));
    wstArcEnd->setWkvToolTipText(QStringLiteral("Specify end angle of the arc"));
    picPreview->setFixedSize(kPreviewSize, kPreviewSize);
    picPreview->installEventFilter(this);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(wstArcStart, 0, 0);
    layout->addWidget(wstArcEnd, 1, 0);
    layout->addWidget(picPreview, 0, 1, 2, 1);
    wstArcStart->initializeValues(0, 360, 5, true);
    wstArcEnd->initializeValues(360, 0, 5, true);
    for (wSpinText* box : {wstArcStart, wstArcEnd})
        connect(box, &wSpinText::valueChanged, this, [this] {
            // A busy queue means setArcSpan is writing both boxes and will refresh by itself
            // afterwards.
            if (!m_eventQueue.isBusy())
                refreshArcPreview();
        });
}

void wArcSpan::setArcSpan(int start, int end)
{
    {
        // The lock spans both writes; without it the preview would be refreshed between them, with
        // the new start and the old end.
        clsEventLock lock(m_eventQueue);
        wstArcStart->setCurrentValue(AngleUtilities::normalizeAngle(start));
        wstArcEnd->setCurrentValue(AngleUtilities::normalizeAngle(end));
    }
    refreshArcPreview();
}

void wArcSpan::getArcSpan(int& start, int& end) const
{
    start = wstArcStart->getCurrentValue();
    end = wstArcEnd->getCurrentValue();
}

void wArcSpan::setArcDirection(int direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    refreshArcPreview();
}

void wArcSpan::setInnerRadius(int percent)
{
    if (percent == m_innerRadius)
        return;
    m_innerRadius = percent;
    refreshArcPreview();
}

void wArcSpan::refreshArcPreview()
{
    // Counts refresh requests: update merely schedules painting, and Qt may merge several requests
    // into one paint event.
    ++m_previewCount;
    picPreview->update();
}

QList<QWidget*> wArcSpan::getControls() const { return {wstArcStart, wstArcEnd, picPreview}; }

bool wArcSpan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picPreview && event->type() == QEvent::Paint) {
        drawArcPreview(picPreview);
        // Handled here in full, so the plain widget's own paint handler is skipped.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void wArcSpan::changeEvent(QEvent* event)
{
    // A disabled editor hides its preview.
    if (event->type() == QEvent::EnabledChange)
        picPreview->setVisible(isEnabled());
    QWidget::changeEvent(event);
}

void wArcSpan::drawArcPreview(QWidget* picture)
{
    QPainter painter(picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(picture->rect(), picture->palette().base());
    // With the 40 pixel preview and a margin of 3 on each side, the ellipse is 34 by 34.
    const QRectF bounds = QRectF(picture->rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    int start = AngleUtilities::normalizeAngle(wstArcStart->getCurrentValue());
    int end = AngleUtilities::normalizeAngle(wstArcEnd->getCurrentValue());
    // Direction 1 mirrors the arc about the horizontal axis. Start and end swap roles so the span
    // keeps its size: 30 to 90 becomes 270 to 330, still 60 degrees.
    if (m_direction == 1) {
        const int turned = 360 - end;
        end = 360 - start;
        start = turned;
    }
    // The dotted guide: the whole ellipse.
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(bounds);
    // The remainder keeps the sign of the difference, so an arc across zero needs a full turn
    // added: 300 to 60 gives -240, then 120. Equal angles give 0 and so a full circle.
    int span = (end - start) % 360;
    if (span <= 0)
        span += 360;
    // Limited for drawing alone; getInnerRadius returns the percentage as the host gave it.
    const double inner = qBound(0, m_innerRadius, 100) / 100.0;
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    QPainterPath path;
    if (inner >= 1.0) {
        // arcTo joins the current point to the arc with a line, so the path is first moved to the
        // arc's start.
        path.arcMoveTo(bounds, start);
        path.arcTo(bounds, start, span);
    } else {
        // Same centre as the outer ellipse, scaled by the fraction: at 50 percent the hole is 17
        // by 17 inside 34 by 34.
        const QRectF hole(bounds.center().x() - bounds.width() * inner / 2, bounds.center().y() - bounds.height() * inner / 2,
                          bounds.width() * inner, bounds.height() * inner);
        path.arcMoveTo(bounds, start);
        path.arcTo(bounds, start, span);
        // The inner arc runs backwards from the outer arc's end, which makes arcTo draw the edge
        // between them. Without a hole, the line to the centre takes its place.
        if (inner > 0)
            path.arcTo(hole, start + span, -span);
        else
            path.lineTo(bounds.center());
        // Closing draws the second straight edge. At a full turn both edges lie on the same
        // radius, so the one already drawn is enough.
        if (span < 360)
            path.closeSubpath();
    }
    painter.drawPath(path);
}

void wArcSpan::readProperties(const clsPropertyBag& bag)
{
    const bool enabled = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    wstArcStart->setEnabled(enabled);
    wstArcEnd->setEnabled(enabled);
    // The boxes are disabled one by one and not the control itself, so changeEvent does not fire
    // and the preview must be hidden here.
    picPreview->setVisible(enabled);
    const QString tip = bag.readProperty(QStringLiteral("wkvToolTipText"), QString()).toString();
    wstArcStart->setWkvToolTipText(tip);
    wstArcEnd->setWkvToolTipText(tip);
}

void wArcSpan::writeProperties(clsPropertyBag& bag) const
{
    // The start box speaks for both boxes, which readProperties always sets alike.
    bag.writeProperty(QStringLiteral("Enabled"), wstArcStart->isEnabled(), true);
    bag.writeProperty(QStringLiteral("wkvToolTipText"), wstArcStart->wkvToolTipText(), QString());
}
