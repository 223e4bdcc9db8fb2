#pragma once

#include "base/modDialogs.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

// The wait pointer while the data layer works; restored on every way out. Nothing shows
// without a GUI application or without windows installed.
class WDOWaitPointer
{
public:
    WDOWaitPointer()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && !modDialogs::isHeadless()) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_set = true;
        }
    }
    ~WDOWaitPointer()
    {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
    }
    WDOWaitPointer(const WDOWaitPointer&) = delete;
    WDOWaitPointer& operator=(const WDOWaitPointer&) = delete;

private:
    bool m_set = false;
};
