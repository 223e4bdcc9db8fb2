#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// Serves one control that drags with the mouse: captures the mouse for it, confines the cursor
// to it or to an area, shows a pointer or custom cursor on it and puts everything back. The
// control is not kept: each operation asks the owner for it anew, and no answer means there is
// nothing to do. Releasing the object puts everything back.
class clsCursorControl
{
public:
    clsCursorControl() = default;
    ~clsCursorControl();
    clsCursorControl(const clsCursorControl&) = delete;
    clsCursorControl& operator=(const clsCursorControl&) = delete;

    // The owner answers with the control (or none).
    std::function<QWidget*()> eveGetCursorOwner;

    void assignObject(const clsCursorControl* other);
    // The control's own pointer before the first cursor shown through this object; -1 while none.
    int getOriginalPointer() const { return m_originalPointer; }
    bool getIsCaptured() const { return m_isCaptured; }
    QWidget* getCursorOwner() const;
    void captureCursorEvents();
    void releaseCursorCapture();
    // Screen pixels, right and bottom included.
    void restrictCursorToArea(int left, int top, int right, int bottom);
    void restrictCursorToOwner();
    // A pointer code on the control; with the custom code 99 and a cursor name, that cursor.
    void showNewCursor(int pointer, const QString& resourceName);
    void restoreOriginalCursor();
    void restoreToNormal();

    // The pointer code a control shows (0 when none was set through these helpers) and setting it.
    static int getControlPointer(const QWidget* control);
    static void setControlPointer(QWidget* control, int pointer, const QString& resourceName = {});
    // The one area the cursor is confined to on the desktop; empty when it may go anywhere.
    static QRect getConfinement();

private:
    int m_originalPointer = -1;
    bool m_isCaptured = false;
};
