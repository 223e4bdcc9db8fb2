/*
 * Shows an editable angle next to a small drawn preview of it. The spin box holds the value; its
 * change signal repaints the preview and passes through raiseValueChanged, which stays quiet while
 * a lock holds m_eventQueue. The preview is a plain widget whose paint events are caught in
 * eventFilter and drawn by drawPreview, the same routine that fills previewImage. Properties
 * travel to and from the bag under the three keys below.
 */
#include "controls/ui/wAngle.h"

#include "base/clsPropertyBag.h"
#include "controls/modAnglePreview.h"
#include "controls/ui/wSpinText.h"
#include "platform/recordset/clsEventLock.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace {
const QString kEnabled = QStringLiteral("Enabled");
const QString kToolTip = QStringLiteral("wkvToolTipText");
const QString kShowText = QStringLiteral("wkvShowText");
// Dark, so the white reference ray and the green arc both show.
const QColor kPreviewBackground(64, 64, 64);
}

wAngle::wAngle(QWidget* parent)
    : QWidget(parent)
{
    const clsEventLock lock(m_eventQueue);
    m_wstAngle = new wSpinText(this);
    m_wstAngle->setObjectName(QStringLiteral("wstAngle"));
    m_wstAngle->setGeometry(0, 4, 38, 21);
    m_wstAngle->setWkvToolTipText(QStringLiteral("Specify the angle of rotation (0..360)"));
    m_picPreview = new QWidget(this);
    m_picPreview->setObjectName(QStringLiteral("picPreview"));
    m_picPreview->setGeometry(41, 0, 30, 28);
    m_picPreview->installEventFilter(this);
    m_wstAngle->initializeValues(0, 360, 5, true);
    m_wstAngle->setCurrentValue(30);
    m_direction = 0;
    m_picPreview->update();
    resize(75, 30);
    // Connected last, so the starting value set above does not run this handler.
    connect(m_wstAngle, &wSpinText::valueChanged, this, [this] {
        m_picPreview->update();
        raiseValueChanged();
    });
}

bool wAngle::enabled() const { return m_wstAngle->isEnabled(); }

// QWidget's setEnabled is not virtual: a call through a QWidget pointer skips this one, leaving
// the preview visible and raising no propertyChanged.
void wAngle::setEnabled(bool enabled)
{
    applyEnabled(enabled);
    emit propertyChanged(kEnabled);
}

// Shared with readProperties, which must load the state without raising propertyChanged.
void wAngle::applyEnabled(bool enabled)
{
    m_wstAngle->setEnabled(enabled);
    m_picPreview->setVisible(enabled);
}

QString wAngle::wkvToolTipText() const { return m_wstAngle->wkvToolTipText(); }

void wAngle::setWkvToolTipText(const QString& text)
{
    m_wstAngle->setWkvToolTipText(text);
    emit propertyChanged(kToolTip);
}

qint32 wAngle::getCurrentValue() { return m_wstAngle->getCurrentValue(); }

void wAngle::setCurrentValue(qint32 degrees)
{
    // Held until the function returns, so a change signal from the spin box finds the queue busy
    // and is not passed on to the host.
    const clsEventLock lock(m_eventQueue);
    m_wstAngle->setCurrentValue(degrees);
    m_picPreview->update();
}

void wAngle::setAngleDirection(qint32 direction)
{
    m_direction = direction;
    m_picPreview->update();
}

void wAngle::setWkvShowText(bool show)
{
    m_showText = show;
    emit propertyChanged(kShowText);
}

QList<QWidget*> wAngle::getControls() const { return {m_wstAngle, m_picPreview}; }

void wAngle::raiseValueChanged()
{
    if (!m_eventQueue.isBusy())
        emit valueChanged();
}

void wAngle::drawPreview(QPainter& painter, int angle) const
{
    const auto g = modAnglePreview::compute(m_picPreview->width(), m_picPreview->height(), angle, m_direction);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 255, 0), 1));
    // The square around the circle of arcRadius; drawArc takes the bounding box, not centre and
    // radius.
    const QRect arc(g.centre.x() - g.arcRadius, g.centre.y() - g.arcRadius, 2 * g.arcRadius, 2 * g.arcRadius);
    // Qt counts arcs in sixteenths of a degree and wants a start and a span, not an end: an arc
    // from 0 to 30 degrees passes 0 and 480.
    painter.drawArc(arc, int(g.arcStart * 16), int((g.arcEnd - g.arcStart) * 16));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(g.centre, g.referenceEnd);
    const QColor grey = palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(QPen(grey, 1));
    painter.drawLine(g.centre, g.angleEnd);
    if (m_showText) {
        QFont font = painter.font();
        font.setPointSizeF(5);
        painter.setFont(font);
        // The shift and turn must not outlast the text, hence the save and restore around them.
        painter.save();
        painter.translate(g.centre);
        // QPainter turns clockwise for positive angles, so the sign is flipped to turn the text
        // counterclockwise by theta.
        painter.rotate(-g.theta);
        painter.drawText(QPoint(0, 0), QStringLiteral("ABC"));
        painter.restore();
    }
}

QImage wAngle::previewImage() const
{
    // Drawn afresh from the current angle, direction and text setting, so it does not depend on
    // the widget having been painted.
    QImage image(m_picPreview->size(), QImage::Format_RGB32);
    image.fill(kPreviewBackground);
    QPainter painter(&image);
    drawPreview(painter, const_cast<wSpinText*>(m_wstAngle)->getCurrentValue());
    return image;
}

bool wAngle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_picPreview && event->type() == QEvent::Paint) {
        // Qt allows painting on a widget only during its own paint event, which is the case here;
        // returning true keeps the widget's own handler from running afterwards.
        QPainter painter(m_picPreview);
        painter.fillRect(m_picPreview->rect(), kPreviewBackground);
        drawPreview(painter, m_wstAngle->getCurrentValue());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void wAngle::readProperties(const clsPropertyBag& bag)
{
    applyEnabled(bag.readProperty(kEnabled, true).toBool());
    // Goes straight to the spin box, because setWkvToolTipText would report a property change
    // during loading.
    m_wstAngle->setWkvToolTipText(bag.readProperty(kToolTip, QString()).toString());
    m_showText = bag.readProperty(kShowText, false).toBool();
    m_picPreview->update();
}

void wAngle::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(kEnabled, enabled(), true);
    bag.writeProperty(kToolTip, wkvToolTipText(), QString());
    bag.writeProperty(kShowText, m_showText, false);
}
