#pragma once

#include "base/clsPoint.h"
#include "base/infPersistentObject.h"

#include <QList>
#include <QPainterPath>
#include <QRegion>

#include <memory>

class DrawSurface;
class clsBoundingBox;
using BoundingBoxPtr = std::shared_ptr<clsBoundingBox>;

// The integer rectangle of the whole system: the extent of design objects, update areas, hit
// tests, stored field positions and pixel rectangles. Edges are inclusive: XMax = X + Width - 1,
// so a box of Width 1 covers one unit. Numbers are document units (thousandths of an inch) unless
// an operation says otherwise. Arithmetic is 32-bit and checked: a step that overflows is skipped
// and the box keeps what earlier steps did; reals become whole numbers rounding halves to even.
class clsBoundingBox : public infPersistentObject
{
public:
    // Methods of scaleBox and scaleCentered, and bits of modifyConsideringShiftMask's mode.
    enum ScaleMethod : int { smDivide = 1, smMultiply = 2 };
    enum ShiftMask : int { skKeepAspect = 1, skKeepCentre = 2 };
    // Alignments of getHorizontalOffset / getVerticalOffset.
    enum OffsetAlignment : int { oaLeadingEdges = 1, oaCentres = 2, oaTrailingEdges = 3 };

    clsBoundingBox() { initializeObject(); }
    clsBoundingBox(qint32 x, qint32 y, qint32 width, qint32 height) { setBounds(x, y, width, height); }

    void setX(qint32 x) { m_x = x; }
    qint32 getX() const { return m_x; }
    void setY(qint32 y) { m_y = y; }
    qint32 getY() const { return m_y; }
    void setWidth(qint32 width) { m_width = width; }
    qint32 getWidth() const { return m_width; }
    void setHeight(qint32 height) { m_height = height; }
    qint32 getHeight() const { return m_height; }

    qint32 getXMin() const { return m_x; }
    qint32 getYMin() const { return m_y; }
    qint32 getXMax() const;
    qint32 getYMax() const;
    double getArea() const { return 1.0 * m_width * m_height; }
    // All four fields 0: owners mark bounds that are not set this way.
    bool getIsUninitialized() const { return m_x == 0 && m_y == 0 && m_width == 0 && m_height == 0; }

    void setBounds(qint32 x, qint32 y, qint32 width, qint32 height);
    // From inclusive corners, not reordered: crossed corners give a width or height of 0 or less.
    void setCornerPoints(qint32 xMin, qint32 yMin, qint32 xMax, qint32 yMax);

    // The box's units as a region in the surface's pixels; empty when it cannot be made.
    QRegion getWin32RegionInPixels(const DrawSurface* surface) const;
    // The box's units as an area in document units (right and bottom one past the last unit).
    QPainterPath getWin32Region() const;

    // The four corners: top left, top right, bottom right, bottom left. None (after an error
    // report) on failure.
    QList<std::shared_ptr<clsPoint>> getCornerPoints() const;

    // Transformations.
    void moveTo(qint32 x, qint32 y);
    void resize(qint32 width, qint32 height);
    void resizeProportionally(qint32 width, qint32 height);
    void scaleBox(int method, qint32 ratio);
    void scaleCentered(int method, qint32 ratio);
    void expandCenteredProprtionally(qint32 widthOffset, qint32 heightOffset);
    void expandProportionally(qint32 widthOffset, qint32 heightOffset);
    void shrinkCenteredBy(double percentage);
    void expandCentered(qint32 widthOffset, qint32 heightOffset);
    void modifyCenteredProprtionally(qint32 left, qint32 top, qint32 right, qint32 bottom);
    void modifyCentered(qint32 left, qint32 top, qint32 right, qint32 bottom);
    void modifyProportionally(qint32 left, qint32 top, qint32 right, qint32 bottom, bool leftAnchored,
                              bool topAnchored);

    // Centre and the ellipse inscribed in the box.
    std::shared_ptr<clsPoint> getCenterPoint() const;
    std::shared_ptr<clsPoint> getArcPoint(qint32 angle, int direction) const;
    double getRadiusOfCurvature(double angle) const;
    qint32 getRadiusX() const;
    qint32 getRadiusY() const;

    // The box in screen pixels of the surface's window.
    BoundingBoxPtr getScreenAbsoluteBox(const DrawSurface* surface) const;

    qint32 getHorizontalOffset(const clsBoundingBox* target, int alignment) const;
    qint32 getVerticalOffset(const clsBoundingBox* target, int alignment) const;

    bool assignObject(const clsBoundingBox* other);
    bool assignObject(const infPersistentObject& other) override;

    bool isPointInsideBoundingBox(qint32 x, qint32 y) const;
    // True when the segment has a part inside the box (edges included).
    bool isLineInsideBoundingBox(qint32 x1, qint32 y1, qint32 x2, qint32 y2) const;
    void unionWith(const clsBoundingBox* other);
    bool isSameAs(const clsBoundingBox* other) const;
    bool intersectsWith(const clsBoundingBox* other) const;
    bool liesWithin(const clsBoundingBox& enclosing) const;
    void normalizeBox();

    void constrainToBoxPreservingAspect(const clsBoundingBox* limit);
    void cropToBoxPreservingAspect(const clsBoundingBox* limit);
    void cropToBox(const clsBoundingBox* limit);
    void constrainToBoundingBox(const clsBoundingBox* limit);

    BoundingBoxPtr getBoxInPixels(const DrawSurface* surface) const;

    QString writeObject() const override;
    void writeObjectTo(QString& out) const override;
    // Reads "X", "Y", "Width" and "Height" of a "BoundingBox" block's content; a key that is
    // absent or holds no whole number leaves its field.
    bool readObject(const QString& text) override;
    bool readObjectView(const TaggedTextView& text) override;
    void initializeObject() { setBounds(0, 0, 1, 1); }
    QString getSaveTag() const override { return QStringLiteral("BoundingBox"); }
    QString getClassName() const override { return QStringLiteral("clsBoundingBox"); }

    // Edge drag: each offset moves its edge; edges that cross change places.
    void modifyBox(qint32 left, qint32 top, qint32 right, qint32 bottom);
    void modifyConsideringShiftMask(int mode, qint32 left, qint32 top, qint32 right, qint32 bottom,
                                    bool leftAnchored, bool topAnchored);
    void alignWith(const clsBoundingBox& reference, bool leftAligned, bool topAligned);

    // Sets the box from the surface's scale.
    bool readDeviceBounds(const DrawSurface* surface);

    // Anchor points: 1 top left, 2 top centre, 3 top right, 4 middle left, 5 centre, 6 middle
    // right, 7 bottom left, 8 bottom centre, 9 bottom right; anchor n is element n - 1.
    QList<std::shared_ptr<clsPoint>> getAnchorPoints() const;
    // The anchor that stays in place for an object turned by the angle with these alignments
    // (horizontal 0 left, 1 centre, 2 right; vertical 0 top, 1 middle, 2 bottom).
    std::shared_ptr<clsPoint> getRefPoint(qint32 angle, int horizontalAlignment, int verticalAlignment) const;

    BoundingBoxPtr getBoxInMeasuringUnits(int sourceUnit, int targetUnit) const;
    BoundingBoxPtr getBoundsConstrainedToBox(const clsBoundingBox* limit, bool keepAspect) const;

private:
    // The anchor index (1 to 9) for an angle and alignments; 0 when it cannot be computed.
    static int getAnchorIndex(qint32 angle, int horizontalAlignment, int verticalAlignment);
    void recentre(double cx, double cy, qint32 width, qint32 height);

    qint32 m_x = 0;
    qint32 m_y = 0;
    qint32 m_width = 1;
    qint32 m_height = 1;
};
