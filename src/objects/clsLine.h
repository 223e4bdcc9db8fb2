#pragma once

#include "objects/clsDrawProperties.h"
#include "objects/infDesignObject.h"

// A straight line between two end points with line properties. It keeps no box: every geometric
// answer comes from the end points, which need not be ordered. On thermal label printers it hands
// its ends to the printer language instead of drawing.
class clsLine : public infDesignObject
{
public:
    clsLine();

    QRegion getWin32RegionInPixels(const DrawSurface* device) const override;
    QPainterPath getWin32Region() const override;
    int getPropertyEditor() const override { return peLine; }
    QString getObjectIdentifier() const override { return QStringLiteral("line"); }
    bool assignObject(const clsLine* other);
    bool assignObject(const infPersistentObject& other) override;
    void move(qint32 dx, qint32 dy) override;
    // The first end takes the first two offsets, the second end the other two.
    void modify(qint32 dx1, qint32 dy1, qint32 dx2, qint32 dy2) override;
    void reshape(qint32 x, qint32 y, qint32 width, qint32 height) override;
    // The end with the smaller coordinate stays on each axis (the first end moves when they are equal).
    void resize(qint32 width, qint32 height) override;
    void rescale(double widthRatio, double heightRatio) override;
    void showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dx1, qint32 dy1, qint32 dx2,
                        qint32 dy2) const override;
    bool isResizable() const override { return true; }
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    void draw(clsDrawContext& context) override;
    void correctColors(quint32 oldMaskColour, quint32 newMaskColour) override;
    void drawThumbnailPicture(clsDrawContext& context) override;

    void setX1(qint32 v) { m_x1 = v; }
    qint32 getX1() const override { return m_x1; }
    void setX2(qint32 v) { m_x2 = v; }
    qint32 getX2() const override { return m_x2; }
    void setY1(qint32 v) { m_y1 = v; }
    qint32 getY1() const override { return m_y1; }
    void setY2(qint32 v) { m_y2 = v; }
    qint32 getY2() const override { return m_y2; }
    // Copies the given properties; none returns the line to default properties.
    void setDrawProperties(const clsDrawProperties* line);
    std::shared_ptr<clsDrawProperties> getDrawProperties() const { return m_line; }

    // Within 20 units of the segment (the sum of the distances to the ends at most the length + 20).
    bool isPointOnObject(qint32 x, qint32 y) const override;
    bool isRectOnObject(const clsBoundingBox* box) const override;
    ControlPointsPtr getControlPoints() const override;
    // The box of the end points; the line width does not enter it.
    BoundingBoxPtr getBoundingBox() const override;
    BoundingBoxPtr getUpdateArea() const override;
    bool setProperty(int property, const QVariant& value) override;
    QVariant getProperty(int property) const override;
    bool isPropertyEditable(int property) const override;
    bool isSameAs(const infDesignObject& other) const override;
    QString getSaveTag() const override { return QStringLiteral("Line"); }
    QString getClassName() const override { return QStringLiteral("clsLine"); }

private:
    qint32 m_x1 = 0;
    qint32 m_y1 = 0;
    qint32 m_x2 = 0;
    qint32 m_y2 = 0;
    std::shared_ptr<clsDrawProperties> m_line;
};
