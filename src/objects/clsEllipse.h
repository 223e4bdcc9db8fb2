#pragma once

#include "objects/clsBoxedShape.h"

// Ellipses and circles, open arcs, pie sectors and ring sectors in one class: the kind follows
// from the two arc angles and the inner radius. Angles are whole degrees from the centre, 0
// pointing right; with direction 0 they grow counter-clockwise on the page, with 1 clockwise. The
// shape runs from the start to the end angle in that sense (equal angles: all the way round).
class clsEllipse : public clsBoxedShape
{
public:
    enum ArcDirection : int { adCounterClockwise = 0, adClockwise = 1 };

    clsEllipse();

    QRegion getWin32RegionInPixels(const DrawSurface* device) const override;
    QPainterPath getWin32Region() const override;
    int getPropertyEditor() const override { return peEllipse; }
    QString getObjectIdentifier() const override { return QStringLiteral("ellipse"); }
    bool assignObject(const clsEllipse* other);
    bool assignObject(const infPersistentObject& other) override;
    void modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax) override;
    void showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin, qint32 dyMin, qint32 dxMax,
                        qint32 dyMax) const override;
    void drawThumbnailPicture(clsDrawContext& context) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    void draw(clsDrawContext& context) override;

    void setArcDirection(qint32 direction) { m_arcDirection = direction; }
    qint32 getArcDirection() const { return m_arcDirection; }
    // Reduced into 0 to 359.
    void setArcStartAngle(qint32 angle);
    qint32 getArcStartAngle() const { return m_arcStartAngle; }
    // Reduced into 0 to 359; exactly 360 stays 360.
    void setArcEndAngle(qint32 angle);
    qint32 getArcEndAngle() const { return m_arcEndAngle; }
    // Clamped into 0 to 100.
    void setInnerRadiusPercentage(double percentage);
    double getInnerRadiusPercentage() const { return m_innerRadiusPercentage; }
    bool isArc() const;
    bool isPie() const;
    bool isEllipse() const;
    bool areArcAnglesEqual() const;

    // A full ellipse or a pie is hit anywhere inside its area; a ring not in its hole; an arc
    // only within 100 units of its line.
    bool isPointOnObject(qint32 x, qint32 y) const override;
    bool isRectOnObject(const clsBoundingBox* box) const override;
    ControlPointsPtr getControlPoints() const override;
    // The box of the inner ellipse for a box and a whole percent of its radii, about its centre.
    BoundingBoxPtr getInnerBoundingBox(const clsBoundingBox& box, qint32 percent) const;
    // Fills and outlines a pie or ring sector in the given corners (document units).
    void drawPie(DrawSurface* device, qint32 left, qint32 top, qint32 right, qint32 bottom);
    // The outline between the angles in the box; false when a radius is 0 or there is no line.
    bool drawArc(DrawSurface* device, const clsBoundingBox& box);
    bool setProperty(int property, const QVariant& value) override;
    QVariant getProperty(int property) const override;
    bool isPropertyEditable(int property) const override;
    bool isSameAs(const infDesignObject& other) const override;
    QString getSaveTag() const override { return QStringLiteral("Ellipse"); }
    QString getClassName() const override { return QStringLiteral("clsEllipse"); }

private:
    bool isGradientFill() const { return m_fill->getFillStyle() != clsFillProperties::fsPattern; }
    qint32 workingPercent() const;
    QPainterPath getWin32RegionForBounds(const clsBoundingBox& box) const;
    QPainterPath getOutlineRegion() const;
    // The corners of the sector polygon for a box: the centre, then arc points 5 degrees apart.
    ControlPointsPtr sectorPolygon(const clsBoundingBox& box) const;
    ControlPointsPtr getPieEdge(const clsBoundingBox& box, qint32 angle, qint32 percent, qint32 direction) const;
    void fillPie(DrawSurface* device, int fillPattern, quint32 fillColour);
    void drawPieEdge(DrawSurface* device, const clsBoundingBox& box, qint32 angle, qint32 direction, qint32 percent,
                     int drawPattern, qint32 drawWidth, quint32 drawColour, int endCap);
    bool drawGhostEllipse(QPainter* screenDC, const clsBoundingBox& screenBox) const;
    void drawGhostPieEdge(QPainter* screenDC, const clsBoundingBox& screenBox, qint32 angle, qint32 direction,
                          qint32 percent) const;

    qint32 m_arcDirection = adCounterClockwise;
    qint32 m_arcStartAngle = 0;
    qint32 m_arcEndAngle = 360;
    double m_innerRadiusPercentage = 0;
};
