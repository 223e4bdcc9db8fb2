#pragma once

#include "base/clsBoundingBox.h"

// A rectangle whose position and size are real numbers, with the bounding box's conventions:
// document units and inclusive right and bottom edges. New: 0, 0, 1, 1.
class clsPreciseRect
{
public:
    double getLeft() const { return m_left; }
    double getTop() const { return m_top; }
    double getWidth() const { return m_width; }
    double getHeight() const { return m_height; }
    double getRight() const { return m_left + m_width - 1; }
    double getBottom() const { return m_top + m_height - 1; }
    void setBounds(double left, double top, double width, double height)
    {
        m_left = left;
        m_top = top;
        m_width = width;
        m_height = height;
    }
    void assignObject(const clsPreciseRect& other) { setBounds(other.m_left, other.m_top, other.m_width, other.m_height); }
    // Each value rounded half to even; a value that does not fit leaves the new box's own.
    BoundingBoxPtr getBoundingBox() const;

private:
    double m_left = 0;
    double m_top = 0;
    double m_width = 1;
    double m_height = 1;
};
