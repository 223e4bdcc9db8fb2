#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

// The wait pointer while the data layer works; restored on every way out. Nothing shows
// without a GUI application or in a headless run.
class WDOWaitPointer
{
public:
    WDOWaitPointer()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && !qEnvironmentVariableIsSet("RALLYON_HEADLESS")) {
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
