/*
 * Keeps four corner points and computes them from a rectangle and an angle. The constructor
 * creates the points, and the setters and the copying then change them in place, so a pointer to a
 * point stays current. A read that does not yield four points replaces the whole list, after which
 * pointers taken earlier no longer belong to this object.
 */
#include "objects/clsRTFCtrlPts.h"

#include "objects/clsPreciseRect.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979;
// A value that does not fit 32 bits becomes 0 instead of failing.
qint32 whole(double v) { return NumberUtilities::toInt32(v).value_or(0); }
}

clsRTFCtrlPts::clsRTFCtrlPts() { makeCorners(); }

void clsRTFCtrlPts::makeCorners()
{
    m_points = std::make_shared<clsControlPoints>();
    for (int i = 0; i < 4; ++i)
        m_points->add(std::make_shared<clsPoint>());
}

bool clsRTFCtrlPts::assignObject(const clsRTFCtrlPts* other)
{
    if (!other)
        return false;
    for (int i = 1; i <= 4; ++i) {
        const PointPtr mine = m_points->getPoint(i);
        const PointPtr theirs = other->m_points->getPoint(i);
        // Copies coordinates into the existing points rather than swapping the pointers, which
        // keeps the two objects independent.
        if (mine && theirs)
            mine->assignObject(theirs.get());
    }
    return true;
}

bool clsRTFCtrlPts::assignObject(const infPersistentObject& other)
{
    // A failed cast passes null on, and the pointer overload answers that with false.
    return assignObject(dynamic_cast<const clsRTFCtrlPts*>(&other));
}

QString clsRTFCtrlPts::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_points->writeObject() + QStringLiteral("\r\n"));
}

bool clsRTFCtrlPts::readObject(const QString& text)
{
    m_points->readObject(text);
    if (m_points->getNumberOfPoints() != 4)
        makeCorners();
    return true;
}

void clsRTFCtrlPts::rotateTextControlPoints(const clsPreciseRect& rect, double angle)
{
    // Fractions of a degree are dropped by rounding and full turns by the remainder: 450.4 becomes
    // 450, then 90. A negative angle keeps its sign.
    const qint32 whole360 = whole(angle) % 360;
    // The minus sign gives a counter-clockwise turn on a page whose y grows downwards. With
    // corners from 0, 0 to 100, 50 and an angle of 90, the centre is 50, 25 and the top-left
    // offset -50, -25 turns into -25, 50, so P1 becomes 25, 75.
    const double theta = -whole360 * kPi / 180.0;
    const double cx = (rect.getLeft() + rect.getRight()) / 2.0;
    const double cy = (rect.getTop() + rect.getBottom()) / 2.0;
    const double corners[4][2] = {{rect.getLeft(), rect.getTop()},
                                  {rect.getRight(), rect.getTop()},
                                  {rect.getRight(), rect.getBottom()},
                                  {rect.getLeft(), rect.getBottom()}};
    const float c = float(std::cos(theta));
    const float s = float(std::sin(theta));
    qint32 out[4][2];
    for (int i = 0; i < 4; ++i) {
        // Rounding happens three times: on the offset, on the turned offset and after adding the
        // centre. Merging these steps or leaving out the float conversion can move a corner by a
        // unit.
        const float x = float(whole(corners[i][0] - cx));
        const float y = float(whole(corners[i][1] - cy));
        const qint32 rx = whole(double(x * c - y * s));
        const qint32 ry = whole(double(x * s + y * c));
        out[i][0] = whole(rx + cx);
        out[i][1] = whole(ry + cy);
    }
    setP1(out[0][0], out[0][1]);
    setP2(out[1][0], out[1][1]);
    setP3(out[2][0], out[2][1]);
    setP4(out[3][0], out[3][1]);
}
