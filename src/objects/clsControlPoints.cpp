/*
 * Keeps an ordered list of points, with positions counted from 1, that forms a line or an outline.
 * It tests whether a point or a box touches the segments, draws them, and turns the outline into a
 * region. The points are held in a clsArrayList, which also does the copying, saving and reading.
 * Scaling and the conversions to pixels and screen positions overwrite the points in place, so a
 * caller who needs the old coordinates must keep them elsewhere.
 */
#include "objects/clsControlPoints.h"

#include "base/clsBoundingBox.h"
#include "base/modClasses.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "render/modGraphics.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

RALLYON_REGISTER_CLASS(clsControlPoints);

using namespace NumberUtilities;

namespace {
const QString kCrLf = QStringLiteral("\r\n");

double distance(double x1, double y1, double x2, double y2)
{
    // The parameters are doubles, so the differences and squares of large coordinates do not
    // overflow 32 bits. The result is a whole number.
    return roundHalfEven(std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2)));
}
}

clsControlPoints::clsControlPoints() : m_points(std::make_shared<clsArrayList>()) {}

std::shared_ptr<clsControlPoints> clsControlPoints::getBoxCorners(const clsBoundingBox& box)
{
    // A box without corners gives null, not an empty list, so the caller has to test the result.
    const QList<PointPtr> corners = box.getCornerPoints();
    if (corners.isEmpty())
        return nullptr;
    auto points = std::make_shared<clsControlPoints>();
    for (const PointPtr& corner : corners)
        points->add(corner);
    return points;
}

bool clsControlPoints::add(const PointPtr& point) { return m_points->add(point); }
bool clsControlPoints::addAfter(int position, const PointPtr& point) { return m_points->addAfter(position, point); }
bool clsControlPoints::addBefore(int position, const PointPtr& point) { return m_points->addBefore(position, point); }
bool clsControlPoints::addPoint(qint32 x, qint32 y) { return add(std::make_shared<clsPoint>(x, y)); }

bool clsControlPoints::addPointAfter(int position, qint32 x, qint32 y)
{
    return addAfter(position, std::make_shared<clsPoint>(x, y));
}

bool clsControlPoints::addPointBefore(int position, qint32 x, qint32 y)
{
    return addBefore(position, std::make_shared<clsPoint>(x, y));
}

int clsControlPoints::getNumberOfPoints() const { return m_points->getNumberOfItems(); }
PointPtr clsControlPoints::getPoint(int position) const { return m_points->getItemAs<clsPoint>(position); }
bool clsControlPoints::remove(int position) { return m_points->remove(position); }

// The way from p to q through the tested point may be longer than the segment by at most the
// tolerance. For p (0, 0), q (100, 0) and tolerance 1, the point (50, 5) is 50 from both after
// rounding, and 100 is within 101: a hit. The point (50, 10) is 51 from both, and 102 is a miss.
bool clsControlPoints::isPointOnLine(const clsPoint& p, const clsPoint& q, qint32 x, qint32 y, int tolerance)
{
    // A band shaped like an ellipse with foci p and q: long segments get a wider band.
    return distance(p.getX(), p.getY(), q.getX(), q.getY()) + tolerance
        >= distance(p.getX(), p.getY(), x, y) + distance(q.getX(), q.getY(), x, y);
}

bool clsControlPoints::isPointOnControlLines(qint32 x, qint32 y, bool pathClosed) const
{
    const int n = getNumberOfPoints();
    if (n < 2)
        return false;
    // Segment i joins the points i and i + 1, so the last start is n - 1.
    for (int i = 1; i < n; ++i) {
        if (isPointOnLine(*getPoint(i), *getPoint(i + 1), x, y, kHitTolerance))
            return true;
    }
    // The closing segment needs three points; with two it would only repeat the single segment
    // backwards.
    if (n >= 3 && pathClosed)
        return isPointOnLine(*getPoint(n), *getPoint(1), x, y, kHitTolerance);
    return false;
}

bool clsControlPoints::isRectOnControlLines(const clsBoundingBox& box, bool pathClosed) const
{
    const int n = getNumberOfPoints();
    if (n < 2)
        return false;
    // The walk is the one of isPointOnControlLines, with the box tested against each segment in
    // place of a point.
    const auto segmentHits = [&](const clsPoint& a, const clsPoint& b) {
        return box.isLineInsideBoundingBox(a.getX(), a.getY(), b.getX(), b.getY());
    };
    for (int i = 1; i < n; ++i) {
        if (segmentHits(*getPoint(i), *getPoint(i + 1)))
            return true;
    }
    if (n >= 3 && pathClosed)
        return segmentHits(*getPoint(n), *getPoint(1));
    return false;
}

void clsControlPoints::drawPath(QPainter* deviceContext, bool closePath) const
{
    const int n = getNumberOfPoints();
    if (!deviceContext || n < 2)
        return;
    QPolygon polyline;
    for (int i = 1; i <= n; ++i)
        polyline << QPoint(getPoint(i)->getX(), getPoint(i)->getY());
    // drawPolyline does not join the ends by itself, so the first point is added again as the
    // last.
    if (n > 2 && closePath)
        polyline << polyline.first();
    deviceContext->drawPolyline(polyline);
}

QRegion clsControlPoints::getWin32RegionInPixels(const DrawSurface* surface) const
{
    QPolygon polygon;
    const int n = getNumberOfPoints();
    for (int i = 1; i <= n; ++i) {
        // A position without a point is passed over, and its neighbours are joined directly.
        const PointPtr p = getPoint(i);
        if (p)
            polygon << QPoint(p->getX(), p->getY());
    }
    return modGraphics::wkvCreatePolygonRgn(surface, polygon, fmAlternate);
}

QPainterPath clsControlPoints::getWin32Region() const
{
    QPainterPath path;
    const int n = getNumberOfPoints();
    // Two points enclose no area, so the path stays empty.
    if (n <= 2)
        return path;
    QPolygonF polygon;
    for (int i = 1; i <= n; ++i)
        polygon << QPointF(getPoint(i)->getX(), getPoint(i)->getY());
    path.addPolygon(polygon);
    // addPolygon leaves the subpath open; this adds the edge back to the first point.
    path.closeSubpath();
    // The counterpart of fmAlternate above: where the outline overlaps itself, an area enclosed
    // twice counts as outside.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

void clsControlPoints::scalePoints(int method, qint32 ratio)
{
    for (int i = 1; i <= getNumberOfPoints(); ++i) {
        const PointPtr p = getPoint(i);
        if (!p)
            continue;
        // A point whose new coordinates cannot be computed keeps its old ones.
        runStep([&] {
            // Both coordinates are computed before setPoint runs, so a failure in either cannot
            // leave a point half scaled. Any other method changes nothing. Dividing ends in whole
            // numbers, so 7 divided by 2 and then multiplied by 2 does not give 7 again.
            if (method == clsBoundingBox::smMultiply)
                p->setPoint(mul(p->getX(), ratio), mul(p->getY(), ratio));
            else if (method == clsBoundingBox::smDivide)
                p->setPoint(divide(p->getX(), ratio), divide(p->getY(), ratio));
        });
    }
}

// The results replace the coordinates, so a second call would treat pixels as units and convert
// them again.
void clsControlPoints::convertToPixels(const DrawSurface* surface)
{
    for (int i = 1; i <= getNumberOfPoints(); ++i) {
        if (const PointPtr p = getPoint(i))
            p->setPoint(MeasuringUnits::xToPixels(surface, p->getX()), MeasuringUnits::yToPixels(surface, p->getY()));
    }
}

void clsControlPoints::convertToScreenCoordinates(const DrawSurface* surface)
{
    // Pixels come first because clientToScreen expects them. Without a surface this step still
    // runs, and the points keep its result.
    convertToPixels(surface);
    if (!surface)
        return;
    for (int i = 1; i <= getNumberOfPoints(); ++i) {
        if (const PointPtr p = getPoint(i)) {
            const QPoint screen = surface->clientToScreen(QPoint(p->getX(), p->getY()));
            p->setPoint(screen.x(), screen.y());
        }
    }
}

bool clsControlPoints::assignObject(const clsControlPoints* other)
{
    if (!other)
        return false;
    return m_points->assignObject(other->m_points.get());
}

bool clsControlPoints::assignObject(const infPersistentObject& other)
{
    // An object of another class becomes null here, which the overload above answers with false.
    return assignObject(dynamic_cast<const clsControlPoints*>(&other));
}

QString clsControlPoints::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_points->writeObject() + kCrLf);
}

// The text goes to the list as it comes, without unwrapping the block that writeObject puts around
// it.
bool clsControlPoints::readObject(const QString& text) { return m_points->readObject(text); }
