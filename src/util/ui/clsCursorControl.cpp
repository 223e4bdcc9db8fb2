/*
 * Changes the mouse grab, the cursor's range and a control's cursor shape for the duration of a
 * drag, and undoes all three. The control comes from the owner's callback each time, while its
 * pointer code is kept in a property on the control itself. Confinement works through one event
 * filter on the application, shared by every clsCursorControl, so a new area replaces the previous
 * one whoever set it. The grab is likewise released program-wide, whichever widget holds it.
 */
#include "util/ui/clsCursorControl.h"

#include "util/clsMousePointer.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {
// Dynamic properties on the control remember the code and the cursor name, because the Qt shape
// alone would not tell which code was set.
const char* const kPointerProperty = "MousePointer";
const char* const kIconProperty = "MouseIcon";

// Keeps the cursor inside one rectangle of the desktop: a mouse move that leaves it puts the
// cursor back on its nearest edge.
class CursorConfinement : public QObject
{
public:
    // An empty rectangle switches the confinement off while the filter stays installed.
    QRect area;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && !area.isEmpty()) {
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            // Each coordinate is limited separately: with an area from 0 to 99 both ways, a cursor
            // at (120, 50) goes back to (99, 50).
            if (!area.contains(at))
                QCursor::setPos(qBound(area.left(), at.x(), area.right()), qBound(area.top(), at.y(), area.bottom()));
        }
        // The move is passed on even after a correction, so the dragging control still receives
        // it.
        return QObject::eventFilter(watched, event);
    }
};

QPointer<CursorConfinement>& confinement()
{
    // The filter is a child of the application object, and the QPointer turns null when that
    // deletes it, so later calls do not touch a dead filter.
    static QPointer<CursorConfinement> filter;
    return filter;
}

void confineTo(const QRect& area)
{
    if (!qApp)
        return;
    // Created on the first confinement only; installing another filter each time would check every
    // move repeatedly.
    if (!confinement()) {
        confinement() = new CursorConfinement;
        confinement()->setParent(qApp);
        qApp->installEventFilter(confinement());
    }
    confinement()->area = area;
}

void freeCursor()
{
    if (confinement())
        confinement()->area = QRect();
}

void releaseMouseGrab()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

// The program ships no cursor pictures of its own: the named cursors show as the nearest shapes.
Qt::CursorShape namedCursorShape(const QString& name)
{
    if (name.compare(QStringLiteral("HAND"), Qt::CaseInsensitive) == 0)
        return Qt::PointingHandCursor;
    if (name.compare(QStringLiteral("LOCK"), Qt::CaseInsensitive) == 0)
        return Qt::ForbiddenCursor;
    if (name.compare(QStringLiteral("COLORPICKER"), Qt::CaseInsensitive) == 0)
        return Qt::CrossCursor;
    return Qt::ArrowCursor;
}
} // namespace

// The owner's callback may be asked once more here, so whatever it refers to must outlive this
// object.
clsCursorControl::~clsCursorControl() { restoreToNormal(); }

void clsCursorControl::assignObject(const clsCursorControl* other)
{
    if (!other)
        return;
    // Only the remembered state is copied; the callback stays this object's own, and no grab or
    // confinement is started.
    m_originalPointer = other->m_originalPointer;
    m_isCaptured = other->m_isCaptured;
}

QWidget* clsCursorControl::getCursorOwner() const { return eveGetCursorOwner ? eveGetCursorOwner() : nullptr; }

void clsCursorControl::captureCursorEvents()
{
    QWidget* control = getCursorOwner();
    if (!control)
        return;
    releaseMouseGrab();
    // Qt lets only visible widgets grab the mouse. The captured flag below is set for a hidden
    // control too, so it records the request and not an actual grab.
    if (control->isVisible())
        control->grabMouse();
    m_isCaptured = true;
}

void clsCursorControl::releaseCursorCapture()
{
    releaseMouseGrab();
    m_isCaptured = false;
}

void clsCursorControl::restrictCursorToArea(int left, int top, int right, int bottom)
{
    confineTo(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void clsCursorControl::restrictCursorToOwner()
{
    QWidget* control = getCursorOwner();
    if (!control)
        return;
    // The control's place on the screen is taken once; if it moves or is resized afterwards, this
    // must be called again.
    confineTo(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()));
}

void clsCursorControl::showNewCursor(int pointer, const QString& resourceName)
{
    QWidget* control = getCursorOwner();
    if (!control)
        return;
    // Saved only the first time, since a second call would otherwise record the temporary pointer
    // as the original one.
    if (m_originalPointer == -1)
        m_originalPointer = getControlPointer(control);
    setControlPointer(control, pointer, pointer == clsMousePointer::mpCustom ? resourceName : QString());
}

void clsCursorControl::restoreOriginalCursor()
{
    if (m_originalPointer == -1)
        return;
    QWidget* control = getCursorOwner();
    // The saved code is not reset to -1 afterwards, so later cursors shown through this object
    // still go back to the first one.
    if (control && getControlPointer(control) != m_originalPointer)
        setControlPointer(control, m_originalPointer);
}

void clsCursorControl::restoreToNormal()
{
    releaseMouseGrab();
    freeCursor();
    restoreOriginalCursor();
    m_isCaptured = false;
}

int clsCursorControl::getControlPointer(const QWidget* control)
{
    // A property that was never set reads as an invalid value, which converts to 0.
    return control ? control->property(kPointerProperty).toInt() : 0;
}

void clsCursorControl::setControlPointer(QWidget* control, int pointer, const QString& resourceName)
{
    if (!control)
        return;
    control->setProperty(kPointerProperty, pointer);
    // An empty name leaves the earlier one in place, so the custom code without a name shows the
    // cursor named last.
    if (!resourceName.isEmpty())
        control->setProperty(kIconProperty, resourceName);
    if (pointer == clsMousePointer::mpDefault)
        control->unsetCursor();
    else if (pointer == clsMousePointer::mpCustom)
        control->setCursor(namedCursorShape(control->property(kIconProperty).toString()));
    else
        control->setCursor(clsMousePointer::toCursorShape(pointer));
}

QRect clsCursorControl::getConfinement() { return confinement() ? confinement()->area : QRect(); }
