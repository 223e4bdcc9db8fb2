/*
 * Models one boxed shape that can be a full ellipse, an open arc, a pie sector or a ring, and
 * draws, hit-tests, edits and stores it. The two arc angles and the inner radius percentage decide
 * the kind, and the drawing and region code branches on it. A region is an ellipse cut by a sector
 * polygon, less the inner ellipse of a pie or ring. Overflow-prone steps run inside runStep, so a
 * failure ends the block and the method reports it or falls back. Drawing changes the line and
 * fill objects for a while and puts them back before it returns.
 */
#include "objects/clsEllipse.h"

#include "base/modCLShare.h"
#include "base/modDrawStatus.h"
#include "base/modGeometryText.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"
#include "render/modGraphics.h"
#include "util/modNumericHandler.h"
#include "util/modStoredText.h"

#include <QPainter>

RALLYON_REGISTER_DESIGN_OBJECT(clsEllipse);

using namespace modDesignObjectTypes;
using NumberUtilities::add;
using NumberUtilities::roundToInt32;
using NumberUtilities::runStep;
using NumberUtilities::StepFailure;
using NumberUtilities::sub;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kArcDirection = QStringLiteral("ArcDirection");
const QString kArcStartAngle = QStringLiteral("ArcStartAngle");
const QString kArcEndAngle = QStringLiteral("ArcEndAngle");
const QString kInnerRadius = QStringLiteral("InnerRadiusPercentage");
constexpr int kSquareEndCaps = 256;
constexpr int kNoLine = 5;
// Document units on either side of an arc's line that still count as a hit, so the band is 200
// wide in all.
constexpr qint32 kOutlineBand = 100;

// Serves draw, drawPie and fillPie; the geometry and ghost methods report through modCLShare
// instead.
void report(const char* procedure, const StepFailure& failure)
{
    modDrawStatus::reportError(QString::fromLatin1(procedure), failure.number, QString::fromLatin1(failure.description));
}

// Remainder of a truncating division, made positive.
qint32 reduced(qint32 angle)
{
    // The % operator keeps the sign of the dividend, so -90 stays -90 and then becomes 270, while
    // 725 gives 5 and 360 gives 0.
    const qint32 r = angle % 360;
    return r < 0 ? r + 360 : r;
}

// A width that toInt32 cannot convert is passed on as 0 instead of stopping the drawing.
qint32 roundedWidth(double width) { return NumberUtilities::toInt32(width).value_or(0); }

// Built from two corners, so the width is exactly xMax minus xMin: edges at 0 and 100 give a width
// of 100.
QRectF cornersOf(const clsBoundingBox& box) { return QRectF(QPointF(box.getXMin(), box.getYMin()), QPointF(box.getXMax(), box.getYMax())); }
}

clsEllipse::clsEllipse()
{
}

void clsEllipse::setArcStartAngle(qint32 angle) { m_arcStartAngle = reduced(angle); }
// Only an exact 360 is kept, so the default pair 0 and 360 survives copying and storing; 720 is
// reduced to 0.
void clsEllipse::setArcEndAngle(qint32 angle) { m_arcEndAngle = angle == 360 ? 360 : reduced(angle); }

void clsEllipse::setInnerRadiusPercentage(double percentage)
{
    // The negated test also catches NaN, for which every comparison is false, and turns it into 0.
    if (!(percentage >= 0))
        m_innerRadiusPercentage = 0;
    else if (percentage > 100)
        m_innerRadiusPercentage = 100;
    else
        m_innerRadiusPercentage = percentage;
}

// The remainder makes 0 and 360 count as equal, so the default angles describe the whole way
// round.
bool clsEllipse::areArcAnglesEqual() const { return m_arcStartAngle % 360 == m_arcEndAngle % 360; }
// An inner radius of exactly 100 percent leaves no area between the two ellipses, so only the
// curved line remains.
bool clsEllipse::isArc() const { return m_innerRadiusPercentage == 100 && !areArcAnglesEqual(); }

bool clsEllipse::isEllipse() const
{
    return areArcAnglesEqual() && (m_innerRadiusPercentage == 0 || m_innerRadiusPercentage == 100);
}

// Takes what the other two kinds leave: a sector below 100 percent, such as 0 to 90 degrees at 0
// or 40, and a full ring, which has equal angles and a percentage strictly between 0 and 100.
bool clsEllipse::isPie() const { return !isArc() && !isEllipse(); }

// The geometry uses a whole percentage while the kind tests use the stored fraction: 0.2 still
// counts as a ring, though its hole is worked out with 0 percent.
qint32 clsEllipse::workingPercent() const { return NumberUtilities::toInt32(m_innerRadiusPercentage).value_or(0); }

bool clsEllipse::assignObject(const clsEllipse* other)
{
    if (!other)
        return false;
    assignBoxAndStyle(*other);
    setArcDirection(other->m_arcDirection);
    setArcStartAngle(other->m_arcStartAngle);
    setArcEndAngle(other->m_arcEndAngle);
    setInnerRadiusPercentage(other->m_innerRadiusPercentage);
    return true;
}

bool clsEllipse::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsEllipse*>(&other));
}

// ---- geometry

void clsEllipse::modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax)
{
    // All four edges are worked out before the box is touched, so a failing sum leaves it
    // unchanged. The qMin and qMax calls keep the corners ordered when an edge is moved past its
    // opposite: left 100 and right 300 with dxMin 250 give 350 and 300, stored as left 300 and
    // right 350.
    runStep([&] {
        const qint32 left = add(m_box.getXMin(), dxMin);
        const qint32 right = add(m_box.getXMax(), dxMax);
        const qint32 top = add(m_box.getYMin(), dyMin);
        const qint32 bottom = add(m_box.getYMax(), dyMax);
        m_box.setCornerPoints(qMin(left, right), qMin(top, bottom), qMax(left, right), qMax(top, bottom));
    });
}

ControlPointsPtr clsEllipse::getControlPoints() const { return clsControlPoints::getBoxCorners(m_box); }

BoundingBoxPtr clsEllipse::getInnerBoundingBox(const clsBoundingBox& box, qint32 percent) const
{
    auto inner = std::make_shared<clsBoundingBox>();
    StepFailure failure{};
    if (!runStep(
            [&] {
                const auto centre = box.getCenterPoint();
                // Radii are scaled about the centre: a horizontal radius of 200 at 50 percent
                // gives 100, so the inner box reaches 100 to each side of the centre. At 0 percent
                // it shrinks to the centre point.
                const qint32 rx = roundToInt32(double(NumberUtilities::mul(percent, box.getRadiusX())) / 100.0);
                const qint32 ry = roundToInt32(double(NumberUtilities::mul(percent, box.getRadiusY())) / 100.0);
                inner->setCornerPoints(sub(centre->getX(), rx), sub(centre->getY(), ry), add(centre->getX(), rx),
                                       add(centre->getY(), ry));
            },
            &failure)) {
        modCLShare::reportError(QStringLiteral("Ellipse.getInnerBoundingBox"), failure.number,
                                QString::fromLatin1(failure.description));
        // Callers dereference the result without a test, so a failure has to give a box and not
        // null.
        return std::make_shared<clsBoundingBox>();
    }
    return inner;
}

ControlPointsPtr clsEllipse::sectorPolygon(const clsBoundingBox& box) const
{
    auto points = std::make_shared<clsControlPoints>();
    const auto centre = box.getCenterPoint();
    points->addPoint(centre->getX(), centre->getY());
    // An end angle below the start means that the sector passes 0 degrees. Adding a full turn lets
    // the loop count upwards: 350 to 20 becomes 350 to 380, with points at 350, 355 and so on up
    // to 380.
    const qint32 end = m_arcEndAngle < m_arcStartAngle ? m_arcEndAngle + 360 : m_arcEndAngle;
    for (qint32 a = m_arcStartAngle; a <= end; a += 5) {
        if (const auto p = box.getArcPoint(a, m_arcDirection))
            points->add(p);
    }
    // Steps of 5 can stop short of the end: 0 to 92 ends the loop at 90, and this adds 92. When
    // the span is a multiple of 5 the end point is simply listed twice, which leaves the polygon's
    // outline the same.
    if (const auto p = box.getArcPoint(end, m_arcDirection))
        points->add(p);
    return points;
}

// Gives the straight side of a sector at one angle as two points, from the outer ellipse inwards.
// The second is the centre for a pie, or the point at the same angle on the inner ellipse for a
// ring sector. The box may be in document or screen units, and the points come out in the same
// units.
ControlPointsPtr clsEllipse::getPieEdge(const clsBoundingBox& box, qint32 angle, qint32 percent, qint32 direction) const
{
    auto edge = std::make_shared<clsControlPoints>();
    StepFailure failure{91, "Object variable not set"};
    if (!runStep(
            [&] {
                const auto outer = box.getArcPoint(angle, direction);
                if (!outer)
                    NumberUtilities::fail(91, "Object variable not set");
                edge->add(outer);
                if (percent == 0) {
                    edge->add(box.getCenterPoint());
                } else if (percent == 100) {
                    // Both ends coincide here, yet the list still holds two separate points.
                    edge->addPoint(outer->getX(), outer->getY());
                } else {
                    const auto inner = getInnerBoundingBox(box, percent)->getArcPoint(angle, direction);
                    if (!inner)
                        NumberUtilities::fail(91, "Object variable not set");
                    edge->add(inner);
                }
            },
            &failure)) {
        modCLShare::reportError(QStringLiteral("Ellipse.getPieEdge"), failure.number,
                                QString::fromLatin1(failure.description));
        // A failure part of the way through may have left one point in edge, so a new, empty list
        // is returned instead.
        return std::make_shared<clsControlPoints>();
    }
    return edge;
}

// ---- regions

QPainterPath clsEllipse::getWin32RegionForBounds(const clsBoundingBox& box) const
{
    QPainterPath region;
    region.addEllipse(cornersOf(box));
    // Equal angles mean the full ellipse, and a sector polygon would then cut away parts that
    // belong to the shape.
    if (!areArcAnglesEqual()) {
        const QPainterPath polygon = sectorPolygon(box)->getWin32Region();
        // The empty path tells the hit tests to fall back to the bounding box.
        if (polygon.isEmpty())
            return {};
        region = region.intersected(polygon);
    }
    // At 0 percent the inner box is a single point, so a plain pie loses nothing here. An arc is
    // not a pie and keeps its whole sector, which getOutlineRegion relies on.
    if (isPie()) {
        QPainterPath inner;
        inner.addEllipse(cornersOf(*getInnerBoundingBox(box, workingPercent())));
        region = region.subtracted(inner);
    }
    return region;
}

QPainterPath clsEllipse::getWin32Region() const
{
    clsBoundingBox copy;
    copy.assignObject(&m_box);
    return getWin32RegionForBounds(copy);
}

// Follows the same steps as getWin32RegionForBounds, but with regions made for the device. fillPie
// and the gradient in draw both paint through this region, so a change to the shape has to be made
// in both methods.
QRegion clsEllipse::getWin32RegionInPixels(const DrawSurface* device) const
{
    QRegion region = modGraphics::wkvCreateEllipticRgn(device, m_box.getXMin(), m_box.getYMin(), m_box.getXMax(),
                                                       m_box.getYMax());
    if (region.isEmpty())
        return {};
    if (!areArcAnglesEqual()) {
        const QRegion polygon = sectorPolygon(m_box)->getWin32RegionInPixels(device);
        if (polygon.isEmpty())
            return {};
        region &= polygon;
    }
    // The hole is cut only when there is an inner radius; a pie that reaches its centre needs no
    // inner region.
    if (isPie() && m_innerRadiusPercentage != 0) {
        const BoundingBoxPtr inner = getInnerBoundingBox(m_box, workingPercent());
        region -= modGraphics::wkvCreateEllipticRgn(device, inner->getXMin(), inner->getYMin(), inner->getXMax(),
                                                    inner->getYMax());
    }
    return region;
}

// Grows the box by the band, takes the sector of that larger ellipse and removes a full ellipse
// shrunk by the same amount, leaving a strip along the arc. A box from 0 to 1000 gives an outer
// ellipse from -100 to 1100 and a hole from 100 to 900. When an edge overflows, the strip stays
// empty and the callers test the box instead.
QPainterPath clsEllipse::getOutlineRegion() const
{
    QPainterPath band;
    runStep([&] {
        clsBoundingBox grown;
        grown.setCornerPoints(sub(m_box.getXMin(), kOutlineBand), sub(m_box.getYMin(), kOutlineBand),
                              add(m_box.getXMax(), kOutlineBand), add(m_box.getYMax(), kOutlineBand));
        const QPainterPath outer = getWin32RegionForBounds(grown);
        QPainterPath inner;
        const double left = add(m_box.getXMin(), kOutlineBand);
        const double right = sub(m_box.getXMax(), kOutlineBand);
        const double top = add(m_box.getYMin(), kOutlineBand);
        const double bottom = sub(m_box.getYMax(), kOutlineBand);
        // A box too small to shrink has no hole.
        if (right > left && bottom > top)
            inner.addEllipse(QRectF(QPointF(left, top), QPointF(right, bottom)));
        band = outer.subtracted(inner);
    });
    return band;
}

bool clsEllipse::isPointOnObject(qint32 x, qint32 y) const
{
    // An arc has no area of its own to hit, so its strip is tested; the other kinds are tested by
    // the area they cover.
    const QPainterPath region = isArc() ? getOutlineRegion() : getWin32Region();
    if (region.isEmpty())
        return m_box.isPointInsideBoundingBox(x, y);
    return region.contains(QPointF(x, y));
}

bool clsEllipse::isRectOnObject(const clsBoundingBox* box) const
{
    if (!box)
        return false;
    // Makes the same choice of region and the same fallback as isPointOnObject, so selecting by
    // rectangle and by point agree on the shape.
    const QPainterPath region = isArc() ? getOutlineRegion() : getWin32Region();
    if (region.isEmpty())
        return box->intersectsWith(&m_box);
    return region.intersects(QRectF(QPointF(box->getXMin(), box->getYMin()), QPointF(box->getXMax(), box->getYMax())));
}

// ---- drawing

void clsEllipse::draw(clsDrawContext& context)
{
    // The steps below overwrite these three values in the shape's own fill and line objects, so
    // they are kept here for restoring.
    const int fillPattern = m_fill->getfillPattern();
    const quint32 lineColour = m_line->getDrawColor();
    const quint32 fillColour = m_fill->getFillColor();
    StepFailure failure{};
    const bool drawn = runStep(
        [&] {
            // The black panel gets line and pattern fill in colour 0, which is black in the
            // 0x00BBGGRR layout.
            if (context.getDrawAttributes().getCurrentPrintPanel() == DrawAttributes::ppBlack) {
                m_line->setDrawColor(0);
                m_fill->setFillColor(0);
            }
            const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
            if (!device)
                NumberUtilities::fail(91, "Object variable not set");
            // An open arc is left out because it encloses no sector to fill.
            if (isGradientFill() && !isArc()) {
                const auto gradient = m_fill->getGradientProperties();
                // The gradient fills exactly what the ellipse, pie or ring sector itself fills.
                modGraphics::wkvDrawGradientInRegion(device.get(), m_box.getXMin(), m_box.getYMin(), m_box.getXMax(),
                                                     m_box.getYMax(), gradient->getStartColor(), gradient->getEndColor(),
                                                     gradient->getGradientType(), getWin32RegionInPixels(device.get()));
                // The gradient is already painted, so the drawing below must add only the outline;
                // a pattern fill would cover it.
                m_fill->setfillPattern(modGraphics::fsTransparent);
            }
            if (isPie())
                drawPie(device.get(), m_box.getXMin(), m_box.getYMin(), m_box.getXMax(), m_box.getYMax());
            else
                modGraphics::wkvDrawEllipse(device.get(), m_box.getXMin(), m_box.getYMin(), m_box.getXMax(),
                                            m_box.getYMax(), m_line->getDrawPattern(), roundedWidth(m_line->getDrawWidth()),
                                            m_line->getDrawColor(), m_fill->getfillPattern(), m_fill->getFillColor(),
                                            m_arcStartAngle, m_arcEndAngle, m_arcDirection);
        },
        &failure);
    // Runs after success and failure alike, since runStep returns in both cases. Without it a
    // black panel or a gradient would change the stored shape for good.
    m_fill->setfillPattern(fillPattern);
    m_line->setDrawColor(lineColour);
    m_fill->setFillColor(fillColour);
    if (!drawn)
        report("Ellipse.draw", failure);
}

void clsEllipse::drawPie(DrawSurface* device, qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    StepFailure failure{};
    // Fill first, then outer arc, inner arc and straight sides, so the lines lie on top of the
    // fill. A sector from 0 to 90 degrees at 40 percent gets two arcs and two sides; a full ring
    // gets two closed outlines and no sides.
    if (!runStep(
            [&] {
                clsBoundingBox box;
                box.setCornerPoints(left, top, right, bottom);
                const qint32 percent = workingPercent();
                const BoundingBoxPtr inner = getInnerBoundingBox(box, percent);
                // fillPie takes its region from m_box; draw passes the corners of that same box,
                // so fill and outline cover the same sector.
                fillPie(device, m_fill->getfillPattern(), m_fill->getFillColor());
                // A false result covers a flat box, a pattern without a line and a failed drawing
                // step, and in each case the rest of the outline is dropped too.
                if (!drawArc(device, box) || m_innerRadiusPercentage == 100)
                    return;
                // The result is ignored on purpose of the sides: an inner ellipse too small to
                // have a radius is skipped, and the sides are still drawn.
                if (m_innerRadiusPercentage != 0)
                    drawArc(device, *inner);
                // With equal angles the outline closes on itself, and a side would show as a stray
                // line across the ring.
                if (areArcAnglesEqual())
                    return;
                const qint32 width = roundedWidth(m_line->getDrawWidth());
                for (const qint32 angle : {m_arcStartAngle, m_arcEndAngle})
                    drawPieEdge(device, box, angle, m_arcDirection, percent, m_line->getDrawPattern(), width,
                                m_line->getDrawColor(), kSquareEndCaps);
            },
            &failure))
        report("drawPie", failure);
}

void clsEllipse::fillPie(DrawSurface* device, int fillPattern, quint32 fillColour)
{
    // This is also the way taken after a gradient, because draw has then set the pattern to
    // transparent.
    if (fillPattern == modGraphics::fsTransparent)
        return;
    StepFailure failure{};
    if (!runStep([&] { modGraphics::wkvFillRegion(device, getWin32RegionInPixels(device), fillPattern, fillColour); },
                 &failure))
        report("fillPie", failure);
}

bool clsEllipse::drawArc(DrawSurface* device, const clsBoundingBox& box)
{
    if (box.getRadiusX() == 0 || box.getRadiusY() == 0 || m_line->getDrawPattern() == kNoLine)
        return false;
    // The transparent pattern keeps the arc from painting over what fillPie has filled. The angles
    // go along unchanged, so the inner and outer arcs start and end in the same directions.
    return runStep([&] {
        modGraphics::wkvDrawEllipse(device, box.getXMin(), box.getYMin(), box.getXMax(), box.getYMax(),
                                    m_line->getDrawPattern(), roundedWidth(m_line->getDrawWidth()), m_line->getDrawColor(),
                                    modGraphics::fsTransparent, m_fill->getFillColor(), m_arcStartAngle, m_arcEndAngle,
                                    m_arcDirection);
    });
}

void clsEllipse::drawPieEdge(DrawSurface* device, const clsBoundingBox& box, qint32 angle, qint32 direction,
                             qint32 percent, int drawPattern, qint32 drawWidth, quint32 drawColour, int endCap)
{
    if (percent == 100)
        return;
    const ControlPointsPtr edge = getPieEdge(box, angle, percent, direction);
    // getPieEdge returns an empty list after a failure it has already reported, and getPoint must
    // not be asked for points that are not there.
    if (edge->getNumberOfPoints() < 2)
        return;
    modGraphics::wkvDrawLine(device, edge->getPoint(1)->getX(), edge->getPoint(1)->getY(), edge->getPoint(2)->getX(),
                             edge->getPoint(2)->getY(), drawPattern, drawWidth, drawColour, endCap);
}

void clsEllipse::drawThumbnailPicture(clsDrawContext& context)
{
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    if (!device)
        return;
    // A separate object is resized, so the position and size of this shape stay as they are. The
    // picture starts at 5, 5 and is 5 units smaller than the surface: a scale width of 200 gives a
    // width of 195.
    clsEllipse thumbnail;
    thumbnail.assignObject(this);
    thumbnail.setLeft(5);
    thumbnail.setTop(5);
    runStep([&] {
        thumbnail.setWidth(roundToInt32(device->scaleWidth() - 5));
        thumbnail.setHeight(roundToInt32(device->scaleHeight() - 5));
    });
    thumbnail.draw(context);
}

// ---- the outline while dragging

bool clsEllipse::drawGhostEllipse(QPainter* screenDC, const clsBoundingBox& screenBox) const
{
    // The false result makes showGhostImage stop before the inner ellipse and the sides, as
    // drawArc does for drawPie.
    if (screenBox.getRadiusX() == 0 || screenBox.getRadiusY() == 0)
        return false;
    return modGraphics::wkvDrawGhostArc(screenDC, screenBox, m_arcStartAngle, m_arcEndAngle, m_arcDirection);
}

void clsEllipse::drawGhostPieEdge(QPainter* screenDC, const clsBoundingBox& screenBox, qint32 angle, qint32 direction,
                                  qint32 percent) const
{
    if (percent == 100)
        return;
    StepFailure failure{};
    // The path is left open because the side is a single line between two points, drawn with
    // whatever pen the painter has at that moment.
    if (!runStep([&] { getPieEdge(screenBox, angle, percent, direction)->drawPath(screenDC, false); }, &failure))
        modCLShare::reportError(QStringLiteral("drawGhostPieEdge"), failure.number, QString::fromLatin1(failure.description));
}

void clsEllipse::showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin, qint32 dyMin,
                                qint32 dxMax, qint32 dyMax) const
{
    // Filled in beforehand because a null canvas or painter skips runStep altogether, and the
    // report below would otherwise carry no number or text.
    StepFailure failure{91, "Object variable not set"};
    const bool ok = canvas && screenDC && runStep(
        [&] {
            clsBoundingBox box;
            // The offsets are applied to a local box, so the shape itself does not move during the
            // drag; modify makes the same sums on m_box.
            box.setCornerPoints(add(m_box.getXMin(), dxMin), add(m_box.getYMin(), dyMin), add(m_box.getXMax(), dxMax),
                                add(m_box.getYMax(), dyMax));
            box.normalizeBox();
            // From here on everything is in screen units. The inner box is derived from the
            // converted one, so the hole keeps its proportion on screen.
            const BoundingBoxPtr screen = box.getScreenAbsoluteBox(canvas);
            // Mirrors the order in drawPie, without a fill: outer outline, inner outline, then the
            // two sides. A full ellipse at 0 percent ends at the test for equal angles.
            if (!drawGhostEllipse(screenDC, *screen) || m_innerRadiusPercentage == 100)
                return;
            const qint32 percent = workingPercent();
            if (m_innerRadiusPercentage != 0)
                drawGhostEllipse(screenDC, *getInnerBoundingBox(*screen, percent));
            if (areArcAnglesEqual())
                return;
            drawGhostPieEdge(screenDC, *screen, m_arcStartAngle, m_arcDirection, percent);
            drawGhostPieEdge(screenDC, *screen, m_arcEndAngle, m_arcDirection, percent);
        },
        &failure);
    if (!ok)
        modCLShare::reportError(QStringLiteral("showGhostImage"), failure.number, QString::fromLatin1(failure.description));
}

// ---- properties

bool clsEllipse::setProperty(int property, const QVariant& value)
{
    const auto gradient = m_fill->getGradientProperties();
    // Goes through a 64-bit value because an unsigned 32-bit colour may exceed the signed range.
    // It is worked out for every property but used by the two colour cases alone.
    const quint32 colour = quint32(value.toLongLong());
    switch (property) {
    case prLineColor: {
        // With a gradient fill, the line colour property stands for the start colour and the fill
        // colour property for the end colour; the line's own colour is then left alone.
        // getProperty uses the same mapping, and the two must stay in step.
        const quint32 current = isGradientFill() ? gradient->getStartColor() : m_line->getDrawColor();
        // In every case false means that nothing was changed, either because the value is already
        // set or because the property is not handled here.
        if (colour == current)
            return false;
        isGradientFill() ? gradient->setStartColor(colour) : m_line->setDrawColor(colour);
        return true;
    }
    case prFillColor: {
        const quint32 current = isGradientFill() ? gradient->getEndColor() : m_fill->getFillColor();
        if (colour == current)
            return false;
        isGradientFill() ? gradient->setEndColor(colour) : m_fill->setFillColor(colour);
        return true;
    }
    case prLinePattern:
        if (value.toInt() == m_line->getDrawPattern())
            return false;
        m_line->setDrawPattern(value.toInt());
        return true;
    case prFillPattern:
        if (value.toInt() == m_fill->getfillPattern())
            return false;
        m_fill->setfillPattern(value.toInt());
        return true;
    case prLineWidth:
        if (value.toDouble() == m_line->getDrawWidth())
            return false;
        m_line->setDrawWidth(value.toDouble());
        return true;
    default: return false;
    }
}

QVariant clsEllipse::getProperty(int property) const
{
    const auto gradient = m_fill->getGradientProperties();
    switch (property) {
    case prLineColor: return qint64(isGradientFill() ? gradient->getStartColor() : m_line->getDrawColor());
    case prFillColor: return qint64(isGradientFill() ? gradient->getEndColor() : m_fill->getFillColor());
    case prLinePattern: return m_line->getDrawPattern();
    case prFillPattern: return m_fill->getfillPattern();
    case prLineWidth: return m_line->getDrawWidth();
    // True for fsGradient alone, whereas isGradientFill accepts any style other than fsPattern.
    // The value can be read here, but setProperty does not handle it.
    case prGradientFill: return m_fill->getFillStyle() == clsFillProperties::fsGradient;
    default: return {};
    }
}

bool clsEllipse::isPropertyEditable(int property) const
{
    switch (property) {
    case prLinePattern:
    case prLineWidth: return true;
    // Under any other style draw replaces the pattern of a closed shape with a transparent one, so
    // editing it would have no visible effect.
    case prFillPattern: return m_fill->getFillStyle() == clsFillProperties::fsPattern;
    default: return false;
    }
}

bool clsEllipse::isSameAs(const infDesignObject& other) const
{
    const auto* o = dynamic_cast<const clsEllipse*>(&other);
    // Angles are compared as stored, so 0 to 0 and 0 to 360 count as different although both go
    // all the way round. An object of another class gives a null cast and so false.
    return o && m_box.isSameAs(&o->m_box) && m_fill->isSameAs(o->m_fill.get()) && m_line->isSameAs(o->m_line.get())
        && m_arcDirection == o->m_arcDirection && m_arcStartAngle == o->m_arcStartAngle
        && m_arcEndAngle == o->m_arcEndAngle && m_innerRadiusPercentage == o->m_innerRadiusPercentage;
}

// ---- persistence

QString clsEllipse::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The box, fill and line write their own tagged blocks inside this one, followed by the four
    // values that belong to the ellipse itself. readObject looks each part up by its tag.
    return s.writeBlock(getSaveTag(), m_box.writeObject() + kCrLf + m_fill->writeObject() + kCrLf + m_line->writeObject()
                                          + kCrLf + s.writeValue(kArcDirection, m_arcDirection)
                                          + s.writeValue(kArcStartAngle, m_arcStartAngle)
                                          + s.writeValue(kArcEndAngle, m_arcEndAngle)
                                          + s.writeValue(kInnerRadius, m_innerRadiusPercentage));
}

bool clsEllipse::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    QString current = text;
    // The ellipse's own tag tells the two formats apart; the older one is first renamed to the
    // box's tag so that its bounds can be found under that name.
    if (s.hasTag(current, getSaveTag())) {
        m_box.readObject(s.readBlock(current, m_box.getSaveTag()));
    } else {
        // An older release: the bounds text "height|width|x|y" between "COORDI" markers.
        current = modStoredText::renameR5Tag(current, QStringLiteral("COORDI"), m_box.getSaveTag());
        if (const auto bounds = modStoredText::ReadR5BoundsBetween(current, m_box.getSaveTag()))
            m_box.assignObject(bounds.get());
    }
    m_fill->readObject(modStoredText::readTaggedBlock(current, m_fill->getSaveTag()));
    m_line->readObject(modStoredText::readTaggedBlock(current, m_line->getSaveTag()));
    // The nested blocks are taken out first, so the four searches below see only the ellipse's own
    // values. An item that is not found keeps the value the object already has, and one that is
    // found passes through the setter and is reduced or clamped there.
    const QString own = s.withoutBlocks(current, {m_box.getSaveTag(), m_fill->getSaveTag(), m_line->getSaveTag()});
    if (const auto v = modGeometryText::readWholeNumber(own, kArcDirection))
        setArcDirection(*v);
    if (const auto v = modGeometryText::readWholeNumber(own, kArcStartAngle))
        setArcStartAngle(*v);
    if (const auto v = modGeometryText::readWholeNumber(own, kArcEndAngle))
        setArcEndAngle(*v);
    if (const auto v = modGeometryText::readRealNumber(own, kInnerRadius))
        setInnerRadiusPercentage(*v);
    return true;
}
