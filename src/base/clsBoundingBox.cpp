/*
 * Keeps a rectangle as a whole-number corner plus width and height, and moves, resizes, limits,
 * aligns, tests, converts and stores it. The right and bottom edges are derived and inclusive, x +
 * width - 1, so code that turns edges back into a size adds 1. Steps that may fail are wrapped in
 * runStep, which turns a failure into a false result; runReported also passes the failure on to
 * modCLShare. Dragging and proportional changes go through modifyBox, centred ones through
 * recentre.
 */
#include "base/clsBoundingBox.h"

#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "base/modDrawStatus.h"
#include "base/modGeometryText.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"

#include <cmath>

RALLYON_REGISTER_CLASS(clsBoundingBox);

using namespace NumberUtilities;

namespace {
constexpr double kPi = 3.14159265358979;

void report(const char* procedure, const StepFailure& failure)
{
    modCLShare::reportError(QString::fromLatin1(procedure), failure.number, QString::fromLatin1(failure.description));
}

// Runs a step and reports its failure under the operation's bare name.
template <class Step>
bool runReported(const char* procedure, Step&& step)
{
    StepFailure failure{};
    if (runStep(std::forward<Step>(step), &failure))
        return true;
    report(procedure, failure);
    return false;
}

// The real centre of a box: the middle of the covered area.
double centreX(const clsBoundingBox& b) { return b.getWidth() / 2.0 + b.getX(); }
// The centre stays a double so that odd sizes keep their half: y = 10 with height 5 covers 10 to
// 15 and gives 12.5, whereas getCenterPoint works on the inclusive edges 10 and 14 and gives 12.
double centreY(const clsBoundingBox& b) { return b.getHeight() / 2.0 + b.getY(); }

// Half the sum of two whole numbers, rounded half to even.
qint32 halfOfSum(qint32 a, qint32 b) { return roundToInt32(add(a, b) / 2.0); }

// Inclusive last column: x = 10 with width 5 gives 14. A width of 0 gives x - 1, an edge left of
// the start. Call it inside a step, since the arithmetic may fail.
qint32 xMaxOf(const clsBoundingBox& b) { return sub(add(b.getX(), b.getWidth()), 1); }
qint32 yMaxOf(const clsBoundingBox& b) { return sub(add(b.getY(), b.getHeight()), 1); }

// The remainder of a division by 360 that keeps the sign of the angle.
qint32 modulo360(qint32 angle) { return angle % 360; }
}

qint32 clsBoundingBox::getXMax() const
{
    // A failed step leaves v at 0, so callers cannot tell a failure from a real edge at 0.
    qint32 v = 0;
    runStep([&] { v = xMaxOf(*this); });
    return v;
}

qint32 clsBoundingBox::getYMax() const
{
    qint32 v = 0;
    runStep([&] { v = yMaxOf(*this); });
    return v;
}

void clsBoundingBox::setBounds(qint32 x, qint32 y, qint32 width, qint32 height)
{
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

void clsBoundingBox::setCornerPoints(qint32 xMin, qint32 yMin, qint32 xMax, qint32 yMax)
{
    // Inverse of the edge calculation: corners 10 and 14 give width 5. The arguments are worked
    // out before setBounds assigns anything, so a failure leaves the box as it was. Swapped
    // corners are not reordered here.
    runStep([&] { setBounds(xMin, yMin, add(sub(xMax, xMin), 1), add(sub(yMax, yMin), 1)); });
}

QRegion clsBoundingBox::getWin32RegionInPixels(const DrawSurface* surface) const
{
    QRegion region;
    runStep([&] {
        // The edges come before the surface check, so a failure in them ends the step silently
        // with an empty region, while a missing surface is reported first.
        const qint32 xMax = xMaxOf(*this);
        const qint32 yMax = yMaxOf(*this);
        if (!surface) {
            modDrawStatus::reportError(QStringLiteral("Graphics.wkvCreateRectRgn"), 91,
                                       QStringLiteral("Object variable not set"));
            return;
        }
        // The converted right and bottom are exclusive, as for every region of the drawing primitives.
        const int x1 = MeasuringUnits::xToPixels(surface, m_x);
        const int y1 = MeasuringUnits::yToPixels(surface, m_y);
        const int x2 = MeasuringUnits::xToPixels(surface, xMax);
        const int y2 = MeasuringUnits::yToPixels(surface, yMax);
        // Minimum and absolute difference make a valid rectangle even when the conversion or a
        // negative size puts the second corner before the first.
        region = QRegion(QRect(qMin(x1, x2), qMin(y1, y2), qAbs(x2 - x1), qAbs(y2 - y1)));
    });
    return region;
}

QPainterPath clsBoundingBox::getWin32Region() const
{
    QPainterPath path;
    runStep([&] {
        // Adding 1 turns the inclusive edge into the outer border, so x = 10 with width 5 spans 10
        // to 15. It is done in double, where the largest whole number cannot overflow.
        const double right = double(xMaxOf(*this)) + 1.0;
        const double bottom = double(yMaxOf(*this)) + 1.0;
        path.addRect(QRectF(QPointF(m_x, m_y), QPointF(right, bottom)).normalized());
    });
    return path;
}

QList<std::shared_ptr<clsPoint>> clsBoundingBox::getCornerPoints() const
{
    QList<std::shared_ptr<clsPoint>> corners;
    const bool ok = runReported("getControlPoints", [&] {
        // The order is top left, top right, bottom right, bottom left. getAnchorPoints picks
        // corners by position and depends on it.
        const qint32 xMax = xMaxOf(*this);
        const qint32 yMax = yMaxOf(*this);
        corners = {std::make_shared<clsPoint>(m_x, m_y), std::make_shared<clsPoint>(xMax, m_y),
                   std::make_shared<clsPoint>(xMax, yMax), std::make_shared<clsPoint>(m_x, yMax)};
    });
    return ok ? corners : QList<std::shared_ptr<clsPoint>>();
}

// ---- moving and resizing

void clsBoundingBox::moveTo(qint32 x, qint32 y)
{
    m_x = x;
    m_y = y;
}

void clsBoundingBox::resize(qint32 width, qint32 height)
{
    m_width = width;
    m_height = height;
}

void clsBoundingBox::resizeProportionally(qint32 width, qint32 height)
{
    // The target size is only a wish: expandProportionally lets the larger change drive and
    // derives the other. A 100 x 50 box asked for 200 x 60 has changes of 100 and 10, and ends as
    // 200 x 100.
    qint32 dw = 0;
    qint32 dh = 0;
    if (runStep([&] {
            dw = sub(width, m_width);
            dh = sub(height, m_height);
        }))
        expandProportionally(dw, dh);
}

void clsBoundingBox::scaleBox(int method, qint32 ratio)
{
    // Scales the position along with the size, so the box also moves relative to the origin: x =
    // 10 and width 5 times 2 become 20 and 10. A failing value leaves the whole box unchanged.
    runStep([&] {
        if (method == smMultiply)
            setBounds(mul(m_x, ratio), mul(m_y, ratio), mul(m_width, ratio), mul(m_height, ratio));
        else if (method == smDivide)
            setBounds(divide(m_x, ratio), divide(m_y, ratio), divide(m_width, ratio), divide(m_height, ratio));
    });
}

void clsBoundingBox::recentre(double cx, double cy, qint32 width, qint32 height)
{
    // Finds the corner from a centre the caller saved earlier: centre 12.5 with width 7 gives x =
    // 9. If the rounding fails, neither position nor size changes.
    runStep([&] { setBounds(roundToInt32(cx - width / 2.0), roundToInt32(cy - height / 2.0), width, height); });
}

void clsBoundingBox::scaleCentered(int method, qint32 ratio)
{
    if (method != smMultiply && method != smDivide)
        return;
    // The centre has to be taken from the old size, before recentre overwrites it. Width and
    // height are separate steps, so one that fails stays 0 without stopping the other.
    const double cx = centreX(*this);
    const double cy = centreY(*this);
    qint32 w = 0;
    qint32 h = 0;
    runStep([&] { w = method == smMultiply ? mul(ratio, m_width) : divide(m_width, ratio); });
    runStep([&] { h = method == smMultiply ? mul(ratio, m_height) : divide(m_height, ratio); });
    recentre(cx, cy, w, h);
}

// ---- growing and shrinking

void clsBoundingBox::expandCentered(qint32 widthOffset, qint32 heightOffset)
{
    const double cx = centreX(*this);
    const double cy = centreY(*this);
    qint32 w = 0;
    qint32 h = 0;
    // The offset is the total change, not the change per side: width 5 plus 2 gives 7, half of it
    // on each side. Shrinking past zero turns positive again, so width 4 with offset -10 becomes
    // 6.
    runStep([&] { w = absolute(add(m_width, widthOffset)); });
    runStep([&] { h = absolute(add(m_height, heightOffset)); });
    recentre(cx, cy, w, h);
}

void clsBoundingBox::shrinkCenteredBy(double percentage)
{
    // Limits the percentage to 0 to 100, so this method never grows the box. With 25, a width of
    // 200 gets an offset of -50 and becomes 150; 100 takes both sides to 0.
    const double p = larger(0.0, smaller(percentage, 100.0));
    qint32 dw = 0;
    qint32 dh = 0;
    if (runStep([&] {
            dw = roundToInt32(-double(m_width) * p / 100.0);
            dh = roundToInt32(-double(m_height) * p / 100.0);
        }))
        expandCentered(dw, dh);
}

void clsBoundingBox::expandProportionally(qint32 widthOffset, qint32 heightOffset)
{
    qint32 right = 0;
    qint32 bottom = 0;
    const bool ok = runStep([&] {
        // The larger offset drives and the other follows from the aspect ratio; on a tie the
        // height drives. A 200 x 100 box with offsets 50 and 10 becomes 250 x 125. The 64-bit
        // absolute value also holds for the smallest 32-bit number, and larger(..., 1) avoids
        // dividing by zero.
        if (std::abs(qint64(widthOffset)) > std::abs(qint64(heightOffset))) {
            const double r = double(m_height) / larger(m_width, 1);
            right = widthOffset;
            bottom = roundToInt32(widthOffset * r);
        } else {
            const double r = double(m_width) / larger(m_height, 1);
            bottom = heightOffset;
            right = roundToInt32(heightOffset * r);
        }
    });
    if (ok)
        modifyBox(0, 0, right, bottom);
}

void clsBoundingBox::expandCenteredProprtionally(qint32 widthOffset, qint32 heightOffset)
{
    // expandProportionally moves the right and bottom edges and so shifts the centre. Saving the
    // centre first lets recentre spread the new size evenly around the old middle.
    const double cx = centreX(*this);
    const double cy = centreY(*this);
    expandProportionally(widthOffset, heightOffset);
    recentre(cx, cy, m_width, m_height);
}

// ---- dragging edges

void clsBoundingBox::modifyBox(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    runStep([&] {
        // Each argument shifts one edge. When an edge is dragged past its opposite, the two swap
        // roles: edges 10 and 14 with right = -10 give 4 and 10, so width 7. A successful call
        // therefore leaves both sides at least 1.
        const qint32 a = add(m_x, left);
        const qint32 b = add(xMaxOf(*this), right);
        const qint32 c = add(m_y, top);
        const qint32 d = add(yMaxOf(*this), bottom);
        const qint32 newLeft = b >= a ? a : b;
        const qint32 newRight = b >= a ? b : a;
        const qint32 newTop = d >= c ? c : d;
        const qint32 newBottom = d >= c ? d : c;
        setBounds(newLeft, newTop, add(sub(newRight, newLeft), 1), add(sub(newBottom, newTop), 1));
    });
}

void clsBoundingBox::modifyCentered(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    const double cx = centreX(*this);
    const double cy = centreY(*this);
    qint32 w = 0;
    qint32 h = 0;
    // The opposite edge mirrors each shift, hence the factor 2. With x = 10 and width 5, right = 3
    // gives width 11 around centre 12.5, so x becomes 7 and the right edge goes from 14 to 17.
    runStep([&] { w = absolute(add(m_width, mul(2, sub(right, left)))); });
    runStep([&] { h = absolute(add(m_height, mul(2, sub(bottom, top)))); });
    recentre(cx, cy, w, h);
}

void clsBoundingBox::modifyProportionally(qint32 left, qint32 top, qint32 right, qint32 bottom, bool leftAnchored,
                                          bool topAnchored)
{
    const bool ok = runStep([&] {
        // The differences of opposite edge shifts are the requested changes in width and height;
        // one is kept and the other recalculated from the aspect ratio.
        const qint32 dx = sub(right, left);
        const qint32 dy = sub(bottom, top);
        const double r1 = double(m_width) / larger(m_height, 1);
        // Height drives when its change, converted to width, is at least the requested width
        // change: at 200 x 100, dx = 30 and dy = 20 compare 40 with 30, and the box becomes 240 x
        // 120. The test top != bottom matters for a purely horizontal shrink: dx = -20 and dy = 0
        // would otherwise choose height and change nothing.
        const bool heightDrives = (dy * r1 >= double(dx) || left == right) && top != bottom;
        qint32 widthChange = 0;
        qint32 heightChange = 0;
        if (heightDrives) {
            const double r = double(m_width) / larger(m_height, 1);
            heightChange = dy;
            widthChange = roundToInt32(dy * r);
        } else {
            const double r = double(m_height) / larger(m_width, 1);
            widthChange = dx;
            heightChange = roundToInt32(dx * r);
        }
        // The anchored side keeps the shift it was given and the opposite edge absorbs the
        // recalculated change. Without the anchor it is the other way round.
        if (leftAnchored)
            right = add(left, widthChange);
        else
            left = sub(right, widthChange);
        if (topAnchored)
            bottom = add(top, heightChange);
        else
            top = sub(bottom, heightChange);
    });
    if (ok)
        modifyBox(left, top, right, bottom);
}

void clsBoundingBox::modifyCenteredProprtionally(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    const double cx = centreX(*this);
    const double cy = centreY(*this);
    // The anchors have no lasting effect here, because recentre replaces the position and keeps
    // only the resulting size. The drag counts once, not doubled as in modifyCentered.
    modifyProportionally(left, top, right, bottom, true, true);
    recentre(cx, cy, m_width, m_height);
}

void clsBoundingBox::modifyConsideringShiftMask(int mode, qint32 left, qint32 top, qint32 right, qint32 bottom,
                                                bool leftAnchored, bool topAnchored)
{
    // The flags are matched as exact combinations, so a mode with any further bit set falls
    // through to the free drag. The anchors matter only when the aspect alone is kept.
    switch (mode) {
    case skKeepAspect | skKeepCentre: modifyCenteredProprtionally(left, top, right, bottom); break;
    case skKeepCentre: modifyCentered(left, top, right, bottom); break;
    case skKeepAspect: modifyProportionally(left, top, right, bottom, leftAnchored, topAnchored); break;
    default: modifyBox(left, top, right, bottom);
    }
}

// ---- limiting to another box

void clsBoundingBox::constrainToBoundingBox(const clsBoundingBox* limit)
{
    if (!limit)
        return;
    runReported("constrainToBoundingBox", [&] {
        // The size must be cut before the position is adjusted, since the right and bottom edges
        // depend on it. The box is then pushed inside rather than trimmed: 90 to 119 within 0 to
        // 99 keeps its width of 30 and moves to x = 70.
        if (m_width > limit->m_width)
            m_width = limit->m_width;
        if (m_height > limit->m_height)
            m_height = limit->m_height;
        if (m_x < limit->m_x)
            m_x = limit->m_x;
        else if (xMaxOf(*this) > xMaxOf(*limit))
            m_x = add(sub(xMaxOf(*limit), m_width), 1);
        if (m_y < limit->m_y)
            m_y = limit->m_y;
        else if (yMaxOf(*this) > yMaxOf(*limit))
            m_y = add(sub(yMaxOf(*limit), m_height), 1);
    });
}

void clsBoundingBox::cropToBox(const clsBoundingBox* limit)
{
    if (!limit)
        return;
    runReported("cropToBox", [&] {
        const qint32 lxMax = xMaxOf(*limit);
        const qint32 lyMax = yMaxOf(*limit);
        // Each edge is clamped into the limit, so the box is trimmed rather than moved: 90 to 119
        // within 0 to 99 becomes 90 to 99. A box wholly outside shrinks to one unit at the nearest
        // edge, as 200 to 229 gives 99 to 99.
        const qint32 xMin = smaller(larger(m_x, limit->m_x), lxMax);
        const qint32 yMin = smaller(larger(m_y, limit->m_y), lyMax);
        const qint32 xMax = larger(smaller(xMaxOf(*this), lxMax), limit->m_x);
        const qint32 yMax = larger(smaller(yMaxOf(*this), lyMax), limit->m_y);
        setBounds(xMin, yMin, add(sub(xMax, xMin), 1), add(sub(yMax, yMin), 1));
    });
}

void clsBoundingBox::constrainToBoxPreservingAspect(const clsBoundingBox* limit)
{
    if (!limit)
        return;
    // A copy takes the plain limiting; this box adopts its corner and feeds the size differences
    // to expandProportionally. For 200 x 100 in a 100 x 100 limit the differences are -100 and 0,
    // so the width drives and the result is 100 x 50.
    clsBoundingBox copy(m_x, m_y, m_width, m_height);
    copy.constrainToBoundingBox(limit);
    moveTo(copy.m_x, copy.m_y);
    runReported("constrainToBoxPreservingAspect",
                [&] { expandProportionally(sub(copy.m_width, m_width), sub(copy.m_height, m_height)); });
}

void clsBoundingBox::cropToBoxPreservingAspect(const clsBoundingBox* limit)
{
    if (!limit)
        return;
    // Works like constrainToBoxPreservingAspect, but the copy is trimmed, so the new corner is
    // that of the overlap and the size differences are those of the part cut off.
    clsBoundingBox copy(m_x, m_y, m_width, m_height);
    copy.cropToBox(limit);
    moveTo(copy.m_x, copy.m_y);
    runReported("cropToBoxPreservingAspect",
                [&] { expandProportionally(sub(copy.m_width, m_width), sub(copy.m_height, m_height)); });
}

BoundingBoxPtr clsBoundingBox::getBoundsConstrainedToBox(const clsBoundingBox* limit, bool keepAspect) const
{
    // This box stays untouched. Without a limit both methods return at once, and the caller gets a
    // plain copy.
    auto copy = std::make_shared<clsBoundingBox>(m_x, m_y, m_width, m_height);
    if (keepAspect)
        copy->constrainToBoxPreservingAspect(limit);
    else
        copy->constrainToBoundingBox(limit);
    return copy;
}

// ---- aligning

qint32 clsBoundingBox::getHorizontalOffset(const clsBoundingBox* target, int alignment) const
{
    qint32 offset = 0;
    // The result is this box minus the target, the distance the target would have to move to line
    // up. Edges 50 to 70 against 10 to 20 give 40 for leading, 45 for centres and 50 for trailing.
    // A missing target is reported and gives 0, as does an unknown alignment.
    const bool ok = runReported("getHorizontalOffset", [&] {
        if (!target)
            fail(91, "Object variable not set");
        switch (alignment) {
        case oaLeadingEdges: offset = sub(m_x, target->m_x); break;
        case oaCentres:
            offset = roundToInt32(add(m_x, xMaxOf(*this)) / 2.0 - add(target->m_x, xMaxOf(*target)) / 2.0);
            break;
        case oaTrailingEdges: offset = sub(xMaxOf(*this), xMaxOf(*target)); break;
        default: offset = 0;
        }
    });
    return ok ? offset : 0;
}

qint32 clsBoundingBox::getVerticalOffset(const clsBoundingBox* target, int alignment) const
{
    qint32 offset = 0;
    const bool ok = runReported("getVerticalOffset", [&] {
        if (!target)
            fail(91, "Object variable not set");
        switch (alignment) {
        case oaLeadingEdges: offset = sub(m_y, target->m_y); break;
        case oaCentres:
            offset = roundToInt32(add(m_y, yMaxOf(*this)) / 2.0 - add(target->m_y, yMaxOf(*target)) / 2.0);
            break;
        case oaTrailingEdges: offset = sub(yMaxOf(*this), yMaxOf(*target)); break;
        default: offset = 0;
        }
    });
    return ok ? offset : 0;
}

void clsBoundingBox::alignWith(const clsBoundingBox& reference, bool leftAligned, bool topAligned)
{
    // Only the position changes. With a reference of 0 to 99 and a width of 30, right alignment
    // gives x = 70. The axes are separate steps, so one can fail without holding back the other.
    runStep([&] { m_x = leftAligned ? reference.m_x : add(sub(xMaxOf(reference), m_width), 1); });
    runStep([&] { m_y = topAligned ? reference.m_y : add(sub(yMaxOf(reference), m_height), 1); });
}

// ---- tests, union and normalisation

bool clsBoundingBox::assignObject(const clsBoundingBox* other)
{
    if (!other)
        return false;
    setBounds(other->m_x, other->m_y, other->m_width, other->m_height);
    return true;
}

bool clsBoundingBox::assignObject(const infPersistentObject& other)
{
    // An object of another type casts to null, which the pointer overload answers with false,
    // leaving this box unchanged.
    return assignObject(dynamic_cast<const clsBoundingBox*>(&other));
}

bool clsBoundingBox::isPointInsideBoundingBox(qint32 x, qint32 y) const
{
    bool inside = false;
    // All four edges belong to the box: a box from 10 to 14 contains 14 but not 15. A failed edge
    // calculation counts as outside.
    runStep([&] { inside = m_x <= x && x <= xMaxOf(*this) && m_y <= y && y <= yMaxOf(*this); });
    return inside;
}

bool clsBoundingBox::isLineInsideBoundingBox(qint32 x1, qint32 y1, qint32 x2, qint32 y2) const
{
    // Clips the segment against the box, edges included (parametric clipping).
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    if (!runStep([&] {
            xMin = m_x;
            yMin = m_y;
            xMax = xMaxOf(*this);
            yMax = yMaxOf(*this);
        }))
        return false;
    // A zero or negative size leaves no area to hit, so the answer is false before any clipping.
    if (xMin > xMax || yMin > yMax)
        return false;
    const double dx = double(x2) - x1;
    const double dy = double(y2) - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    // Answers whether any part of the segment touches the box, not whether it lies wholly inside.
    // Each p is the direction towards one edge and each q the distance to it; t0 and t1 bound the
    // part still inside. For a box of 0 to 10 and a segment from (-5, 5) to (15, 5), the left edge
    // gives 0.25 and the right 0.75, so it hits.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xMin, xMax - x1, y1 - yMin, yMax - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so dividing by p is impossible; it misses only
        // if it starts beyond the edge. A segment of length zero is thus tested as a point.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

void clsBoundingBox::unionWith(const clsBoundingBox* other)
{
    if (!other)
        return;
    runStep([&] {
        // The result spans any gap between the boxes: 0 to 9 with 20 to 29 gives 0 to 29 and width
        // 30.
        const qint32 xMin = smaller(m_x, other->m_x);
        const qint32 yMin = smaller(m_y, other->m_y);
        const qint32 xMax = larger(xMaxOf(*this), xMaxOf(*other));
        const qint32 yMax = larger(yMaxOf(*this), yMaxOf(*other));
        setBounds(xMin, yMin, add(sub(xMax, xMin), 1), add(sub(yMax, yMin), 1));
    });
}

bool clsBoundingBox::isSameAs(const clsBoundingBox* other) const
{
    if (!other)
        return false;
    bool same = false;
    runStep([&] {
        same = m_x == other->m_x && m_y == other->m_y && xMaxOf(*this) == xMaxOf(*other)
            && yMaxOf(*this) == yMaxOf(*other);
    });
    return same;
}

bool clsBoundingBox::intersectsWith(const clsBoundingBox* other) const
{
    if (!other)
        return false;
    bool intersects = false;
    runReported("intersectsWith", [&] {
        // Because edges are inclusive, sharing a single column or row is enough: 0 to 9 meets 9 to
        // 20, but not 10 to 19.
        intersects = xMaxOf(*this) >= other->m_x && xMaxOf(*other) >= m_x && yMaxOf(*other) >= m_y
            && yMaxOf(*this) >= other->m_y;
    });
    return intersects;
}

bool clsBoundingBox::liesWithin(const clsBoundingBox& e) const
{
    bool within = false;
    runStep([&] {
        // Shared edges are allowed, so a box lies within an equal one.
        within = m_x >= e.m_x && m_y >= e.m_y && xMaxOf(*this) <= xMaxOf(e) && yMaxOf(*this) <= yMaxOf(e);
    });
    return within;
}

void clsBoundingBox::normalizeBox()
{
    runStep([&] {
        // Reorders the edges of a box with a negative size, keeping both end columns: x = 10 with
        // width -4 has its other edge at 5 and becomes 5 to 10 with width 6.
        const qint32 xMax = xMaxOf(*this);
        const qint32 yMax = yMaxOf(*this);
        const qint32 left = smaller(m_x, xMax);
        const qint32 top = smaller(m_y, yMax);
        setBounds(left, top, add(sub(larger(m_x, xMax), left), 1), add(sub(larger(m_y, yMax), top), 1));
    });
}

// ---- conversions

BoundingBoxPtr clsBoundingBox::getBoxInPixels(const DrawSurface* surface) const
{
    auto box = std::make_shared<clsBoundingBox>();
    runStep([&] {
        // Converts the corners rather than the sizes, so the pixel width is the distance between
        // the converted inclusive edges plus 1.
        box->setCornerPoints(MeasuringUnits::xToPixels(surface, m_x), MeasuringUnits::yToPixels(surface, m_y),
                             MeasuringUnits::xToPixels(surface, xMaxOf(*this)),
                             MeasuringUnits::yToPixels(surface, yMaxOf(*this)));
    });
    return box;
}

BoundingBoxPtr clsBoundingBox::getScreenAbsoluteBox(const DrawSurface* surface) const
{
    // Only the corner is moved to screen coordinates; the size is taken over in pixels.
    const BoundingBoxPtr pixels = getBoxInPixels(surface);
    const QPoint screen = surface ? surface->clientToScreen(QPoint(pixels->m_x, pixels->m_y))
                                  : QPoint(pixels->m_x, pixels->m_y);
    return std::make_shared<clsBoundingBox>(screen.x(), screen.y(), pixels->m_width, pixels->m_height);
}

BoundingBoxPtr clsBoundingBox::getBoxInMeasuringUnits(int sourceUnit, int targetUnit) const
{
    auto box = std::make_shared<clsBoundingBox>();
    runStep([&] {
        const auto convert = [&](qint32 v) {
            return roundToInt32(MeasuringUnits::convertUnits(sourceUnit, double(v), targetUnit));
        };
        // Position and size are each converted and rounded on their own, so a converted right edge
        // may differ slightly from the edge derived here. One failing value leaves the new box at
        // its defaults.
        box->setBounds(convert(m_x), convert(m_y), convert(m_width), convert(m_height));
    });
    return box;
}

bool clsBoundingBox::readDeviceBounds(const DrawSurface* surface)
{
    // The result is true even without a surface, so it does not show that bounds were read. The
    // four separate steps below let a failing value keep its old content while the others are
    // updated.
    if (!surface)
        return true;
    runStep([&] { m_x = roundToInt32(surface->scaleLeft()); });
    runStep([&] { m_y = roundToInt32(surface->scaleTop()); });
    runStep([&] { m_width = roundToInt32(surface->scaleWidth()); });
    runStep([&] { m_height = roundToInt32(surface->scaleHeight()); });
    return true;
}

// ---- persistence

QString clsBoundingBox::writeObject() const { return writtenText(); }

void clsBoundingBox::writeObjectTo(QString& out) const
{
    // The four names are the ones readObjectView looks up, so both methods have to change
    // together.
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    TaggedTextWriter::appendValue(out, u"X", m_x);
    TaggedTextWriter::appendValue(out, u"Y", m_y);
    TaggedTextWriter::appendValue(out, u"Width", m_width);
    TaggedTextWriter::appendValue(out, u"Height", m_height);
    TaggedTextWriter::closeBlock(out, tag);
}

bool clsBoundingBox::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsBoundingBox::readObjectView(const TaggedTextView& text)
{
    // An entry that cannot be read keeps the member's current value, and the result is true
    // regardless. Reading into a used box can therefore mix old and new values.
    if (const auto v = modGeometryText::readWholeNumber(text, QStringLiteral("X")))
        m_x = *v;
    if (const auto v = modGeometryText::readWholeNumber(text, QStringLiteral("Y")))
        m_y = *v;
    if (const auto v = modGeometryText::readWholeNumber(text, QStringLiteral("Width")))
        m_width = *v;
    if (const auto v = modGeometryText::readWholeNumber(text, QStringLiteral("Height")))
        m_height = *v;
    return true;
}

// ---- points derived from the box

std::shared_ptr<clsPoint> clsBoundingBox::getCenterPoint() const
{
    auto point = std::make_shared<clsPoint>();
    // Takes the middle between the inclusive edges, so 10 and 14 give 12, a whole-number point
    // within the box.
    runStep([&] { point->setX(halfOfSum(m_x, xMaxOf(*this))); });
    runStep([&] { point->setY(halfOfSum(m_y, yMaxOf(*this))); });
    return point;
}

QList<std::shared_ptr<clsPoint>> clsBoundingBox::getAnchorPoints() const
{
    // The list has nine entries even on failure, but they are null if the corners were not
    // available, so callers must test an entry before using it.
    QList<std::shared_ptr<clsPoint>> anchors(9);
    runStep([&] {
        const auto corners = getCornerPoints();
        if (corners.isEmpty())
            fail(91, "Object variable not set");
        const auto corner = [&](int n) { return corners.at(n - 1); };
        const auto midpoint = [](const clsPoint& a, const clsPoint& b) {
            return std::make_shared<clsPoint>(halfOfSum(a.getX(), b.getX()), halfOfSum(a.getY(), b.getY()));
        };
        for (auto& a : anchors)
            a = std::make_shared<clsPoint>();
        // The anchors form a grid, row by row from the top left, while the corners run around the
        // box; hence corner 4 goes to index 6 and corner 3 to index 8. The middle row is built
        // last because it uses the finished top and bottom rows.
        anchors[0]->assignObject(corner(1).get());
        anchors[1] = midpoint(*corner(1), *corner(2));
        anchors[2]->assignObject(corner(2).get());
        anchors[6]->assignObject(corner(4).get());
        anchors[7] = midpoint(*corner(4), *corner(3));
        anchors[8]->assignObject(corner(3).get());
        anchors[3] = midpoint(*anchors[0], *anchors[6]);
        anchors[4] = midpoint(*anchors[1], *anchors[7]);
        anchors[5] = midpoint(*anchors[2], *anchors[8]);
    });
    return anchors;
}

int clsBoundingBox::getAnchorIndex(qint32 angle, int horizontal, int vertical)
{
    int index = 0;
    runStep([&] {
        qint32 row = 0;
        qint32 column = 0;
        // Turns the alignments, 0 to 2 each, into a row and column of the rotated grid. Alignments
        // 0 and 0 give 1 at 0 degrees, 7 at 90, 9 at 180 and 3 otherwise. Angles are compared
        // exactly, so 360 takes the default branch and not that of 0.
        switch (angle) {
        case 0: row = vertical; column = horizontal; break;
        case 90: row = sub(2, horizontal); column = vertical; break;
        case 180: row = sub(2, vertical); column = sub(2, horizontal); break;
        default: row = horizontal; column = sub(2, vertical);
        }
        index = add(add(mul(3, row), column), 1);
    });
    return index;
}

std::shared_ptr<clsPoint> clsBoundingBox::getRefPoint(qint32 angle, int horizontalAlignment, int verticalAlignment) const
{
    auto point = std::make_shared<clsPoint>();
    const int index = getAnchorIndex(angle, horizontalAlignment, verticalAlignment);
    // The index counts from 1, and 0 means the calculation failed. Outside 1 to 9, or with a null
    // anchor, the caller gets a default point rather than null.
    if (index >= 1 && index <= 9) {
        const auto anchors = getAnchorPoints();
        if (anchors.at(index - 1))
            point->assignObject(anchors.at(index - 1).get());
    }
    return point;
}

qint32 clsBoundingBox::getRadiusX() const
{
    qint32 r = 0;
    // Half the distance between the inclusive edges, so that centre plus or minus radius meets
    // them: 10 to 14 gives 2 around 12. The double subtraction and absolute value also cover
    // negative widths.
    runStep([&] { r = roundToInt32(std::abs(double(xMaxOf(*this)) - m_x) / 2.0); });
    return r;
}

qint32 clsBoundingBox::getRadiusY() const
{
    qint32 r = 0;
    runStep([&] { r = roundToInt32(std::abs(double(yMaxOf(*this)) - m_y) / 2.0); });
    return r;
}

double clsBoundingBox::getRadiusOfCurvature(double angle) const
{
    const double rx = getRadiusX();
    const double ry = getRadiusY();
    // A flat box has no ellipse, and with both radii 0 the formula would divide zero by zero.
    if (rx == 0 || ry == 0)
        return 0;
    double result = 0;
    runStep([&] {
        const double theta = modulo360(roundToInt32(angle)) * kPi / 180.0;
        // This is the distance from the centre to the inscribed ellipse in the given direction,
        // after rounding the angle to whole degrees. Radii 20 and 10 give 200 / 10 = 20 at 0
        // degrees and 200 / 20 = 10 at 90.
        result = rx * ry / std::sqrt(std::pow(ry * std::cos(theta), 2) + std::pow(rx * std::sin(theta), 2));
    });
    return result;
}

std::shared_ptr<clsPoint> clsBoundingBox::getArcPoint(qint32 angle, int direction) const
{
    auto point = std::make_shared<clsPoint>();
    const bool ok = runReported("getArcPoint", [&] {
        const double r = getRadiusOfCurvature(angle);
        const auto centre = getCenterPoint();
        const double theta = modulo360(angle) * kPi / 180.0;
        const qint32 x = roundToInt32(std::cos(theta) * r + centre->getX());
        // With y growing downwards, direction 0 runs anticlockwise and any other value clockwise.
        // For centre (50, 50) and both radii 20, 90 degrees gives y = 30 or y = 70.
        const qint32 y = direction == 0 ? roundToInt32(centre->getY() - r * std::sin(theta))
                                        : roundToInt32(r * std::sin(theta) + centre->getY());
        point->setPoint(x, y);
    });
    // Unlike getRefPoint, a failure here yields null, so callers must check the pointer.
    return ok ? point : nullptr;
}
