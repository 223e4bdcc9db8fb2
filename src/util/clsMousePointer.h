#pragma once

#include <Qt>

// The application-wide mouse pointer (shown over every window of the program): a long operation
// shows the hourglass and gives back the pointer that showed before. Each object remembers the
// pointer that showed when it last changed it, so objects restored in the reverse order of their
// changes give the outer pointer back exactly; an object released with its change unrestored
// restores it then.
class clsMousePointer
{
public:
    // Pointer codes as stored and passed around.
    enum Pointer : int {
        mpDefault = 0, mpArrow = 1, mpCross = 2, mpIBeam = 3, mpIcon = 4, mpSize = 5, mpSizeNESW = 6,
        mpSizeNS = 7, mpSizeNWSE = 8, mpSizeWE = 9, mpUpArrow = 10, mpHourglass = 11, mpNoDrop = 12,
        mpArrowHourglass = 13, mpArrowQuestion = 14, mpSizeAll = 15, mpCustom = 99,
    };

    clsMousePointer() = default;
    ~clsMousePointer();
    clsMousePointer(const clsMousePointer&) = delete;
    clsMousePointer& operator=(const clsMousePointer&) = delete;

    void assignObject(const clsMousePointer* other);
    int getPreviousPointer() const { return m_previous; }
    int getCurrentPointer() const { return m_current; }
    void showWaitingState() { change(mpHourglass); }
    void showNormalState() { change(mpDefault); }
    void restorePreviousState();

    // The application-wide pointer now showing, and setting it (0 takes the program's own away).
    static int getScreenPointer();
    static void setScreenPointer(int pointer);
    // The cursor shape that shows a pointer code.
    static Qt::CursorShape toCursorShape(int pointer);

private:
    void change(int pointer);

    int m_previous = 0;
    int m_current = 0;
};
