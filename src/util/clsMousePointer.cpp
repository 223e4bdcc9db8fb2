/*
 * Tracks one pointer code for the whole program and shows it through Qt's override cursor. Each
 * object saves the code in force before its change and puts it back on request or on destruction.
 * The shared code is kept apart from Qt, so it can be read back even when no GUI application
 * exists.
 */
#include "util/clsMousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
int& screenPointer()
{
    static int pointer = clsMousePointer::mpDefault;
    return pointer;
}
} // namespace

clsMousePointer::~clsMousePointer()
{
    // Equal codes mean there is nothing to undo: the object is new, already restored, or set the
    // pointer that was showing anyway.
    if (m_current != m_previous)
        restorePreviousState();
}

void clsMousePointer::assignObject(const clsMousePointer* other)
{
    if (!other)
        return;
    m_previous = other->m_previous;
    m_current = other->m_current;
}

void clsMousePointer::change(int pointer)
{
    // The old code must be read before the new one is set. One level is kept, so a second change
    // through the same object replaces the remembered code.
    m_previous = getScreenPointer();
    setScreenPointer(pointer);
    m_current = pointer;
}

void clsMousePointer::restorePreviousState()
{
    setScreenPointer(m_previous);
    // Making both codes equal keeps the destructor from restoring again.
    m_current = m_previous;
}

int clsMousePointer::getScreenPointer() { return screenPointer(); }

void clsMousePointer::setScreenPointer(int pointer)
{
    screenPointer() = pointer;
    // Without windows there is no pointer to show; the code is still kept.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (pointer == mpDefault) {
        // Qt keeps override cursors on a stack, so entries are popped until none is left,
        // including those pushed by other code.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    const QCursor cursor(toCursorShape(pointer));
    // Changing the top entry keeps the stack from growing with each call; a new entry is pushed
    // only when there is none.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

Qt::CursorShape clsMousePointer::toCursorShape(int pointer)
{
    switch (pointer) {
    case mpCross: return Qt::CrossCursor;
    case mpIBeam: return Qt::IBeamCursor;
    case mpSize: case mpSizeAll: return Qt::SizeAllCursor;
    case mpSizeNESW: return Qt::SizeBDiagCursor;
    case mpSizeNS: return Qt::SizeVerCursor;
    case mpSizeNWSE: return Qt::SizeFDiagCursor;
    case mpSizeWE: return Qt::SizeHorCursor;
    case mpUpArrow: return Qt::UpArrowCursor;
    case mpHourglass: return Qt::WaitCursor;
    case mpNoDrop: return Qt::ForbiddenCursor;
    case mpArrowHourglass: return Qt::BusyCursor;
    case mpArrowQuestion: return Qt::WhatsThisCursor;
    // Codes without a case of their own, such as mpDefault, mpIcon and mpCustom, show the arrow.
    default: return Qt::ArrowCursor;
    }
}
