#pragma once

#include "base/clsPoint.h"
#include "util/clsArrayList.h"

#include <QPainterPath>
#include <QRegion>

class DrawSurface;
class QPainter;
class clsBoundingBox;

// An ordered list of points (positions from 1) describing a polyline or polygon: the corners of a
// box, the ends of a line, the outline of an ellipse. It hit-tests thin shapes, draws a path,
// makes polygon regions, scales and converts its points. The list holds the points themselves:
// add and getPoint share the caller's point; addPoint makes a new one.
class clsControlPoints : public infPersistentObject
{
public:
    // Polygon fill modes of regions.
    enum FillMode : int { fmAlternate = 1, fmWinding = 2 };
    // Half the width of the band around a segment that counts as on it (0.020 inch).
    static constexpr int kHitTolerance = 20;

    clsControlPoints();
    // The four corners of the box: top left, top right, bottom right, bottom left. None on failure.
    static std::shared_ptr<clsControlPoints> getBoxCorners(const clsBoundingBox& box);

    bool add(const PointPtr& point);
    bool addAfter(int position, const PointPtr& point);
    bool addBefore(int position, const PointPtr& point);
    bool addPoint(qint32 x, qint32 y);
    bool addPointAfter(int position, qint32 x, qint32 y);
    bool addPointBefore(int position, qint32 x, qint32 y);
    int getNumberOfPoints() const;
    PointPtr getPoint(int position) const;
    bool remove(int position);

    bool isPointOnControlLines(qint32 x, qint32 y, bool pathClosed) const;
    bool isRectOnControlLines(const clsBoundingBox& box, bool pathClosed) const;
    // Draws the polyline with the painter's current pen; coordinates are used as they stand.
    void drawPath(QPainter* deviceContext, bool closePath) const;
    QRegion getWin32RegionInPixels(const DrawSurface* surface) const;
    // The polygon of the points as they stand (alternate filling); empty with 2 points or fewer.
    QPainterPath getWin32Region() const;
    void scalePoints(int method, qint32 ratio);
    void convertToPixels(const DrawSurface* surface);
    void convertToScreenCoordinates(const DrawSurface* surface);

    bool assignObject(const clsControlPoints* other);
    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("ControlPoints"); }
    QString getClassName() const override { return QStringLiteral("clsControlPoints"); }
    std::shared_ptr<clsArrayList> getControlPoints() const { return m_points; }

private:
    static bool isPointOnLine(const clsPoint& p, const clsPoint& q, qint32 x, qint32 y, int tolerance);

    std::shared_ptr<clsArrayList> m_points;
};

using ControlPointsPtr = std::shared_ptr<clsControlPoints>;
