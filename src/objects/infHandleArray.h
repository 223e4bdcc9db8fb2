#pragma once

#include <QImage>

// The caller's control array of handle pictures on a window (the design window's canvas, a record
// preview, the crop box of the image editor). The window holds and shows the controls and gets
// their mouse events; the selection handles make, place, show and remove them through this.
// Positions and sizes are in the container's units (document units on the design window).
class infHandleArray
{
public:
    virtual ~infHandleArray() = default;

    // A new, hidden element at the index one above the highest; -1 when none can be made.
    virtual int loadElement() = 0;
    virtual void unloadElement(int index) = 0;
    virtual void setPicture(int index, const QImage& picture) = 0;
    // Cursor codes of the window's mouse-cursor setting (0 default, 6 to 9 resize, 15 size all).
    virtual void setCursor(int index, int cursorCode) = 0;
    virtual void setVisible(int index, bool visible) = 0;
    virtual double getWidth(int index) const = 0;
    virtual double getHeight(int index) const = 0;
    virtual void moveTo(int index, double left, double top) = 0;
};
