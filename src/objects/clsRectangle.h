#pragma once

#include "objects/clsDrawProperties.h"
#include "objects/clsFillProperties.h"
#include "objects/infDesignObject.h"

// An axis-parallel rectangle with optionally rounded corners (a corner ellipse RDW by RDH, absolute
// lengths that never scale), an outline and a pattern or gradient fill. It is also the outline of
// rectangular labels and a scratch shape of the rendering code. On thermal label printers it hands
// its geometry to the printer language instead of drawing.
class clsRectangle : public infDesignObject
{
public:
    clsRectangle();

    QRegion getWin32RegionInPixels(const DrawSurface* device) const override;
    // The rounded outline in document units; each edge plus one half, rounded half to even.
    QPainterPath getWin32Region() const override;
    int getPropertyEditor() const override { return peRectangle; }
    QString getObjectIdentifier() const override { return QStringLiteral("rectangle"); }
    bool assignObject(const clsRectangle* other);
    bool assignObject(const infPersistentObject& other) override;
    BoundingBoxPtr getBoundingBox() const override;
    // The box grown about its centre by the line width.
    BoundingBoxPtr getUpdateArea() const override;
    void move(qint32 dx, qint32 dy) override;
    void modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax) override;
    void reshape(qint32 x, qint32 y, qint32 width, qint32 height) override;
    void resize(qint32 width, qint32 height) override;
    void rescale(double widthRatio, double heightRatio) override;
    void showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin, qint32 dyMin, qint32 dxMax,
                        qint32 dyMax) const override;
    bool isResizable() const override { return true; }
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    void draw(clsDrawContext& context) override;
    void correctColors(quint32 oldMaskColour, quint32 newMaskColour) override;
    void drawThumbnailPicture(clsDrawContext& context) override;

    void setFillProperties(const clsFillProperties* fill);
    std::shared_ptr<clsFillProperties> getFillProperties() const { return m_fill; }
    void setDrawProperties(const clsDrawProperties* line);
    std::shared_ptr<clsDrawProperties> getDrawProperties() const { return m_line; }
    void setLeft(qint32 left) { m_box.setX(left); }
    qint32 getLeft() const { return m_box.getX(); }
    void setTop(qint32 top) { m_box.setY(top); }
    qint32 getTop() const { return m_box.getY(); }
    void setWidth(qint32 width) { m_box.setWidth(width); }
    qint32 getWidth() const { return m_box.getWidth(); }
    void setHeight(qint32 height) { m_box.setHeight(height); }
    qint32 getHeight() const { return m_box.getHeight(); }
    // Corner ellipse width and height, never below 0.
    void setRDW(qint32 value);
    qint32 getRDW() const { return m_rdw; }
    void setRDH(qint32 value);
    qint32 getRDH() const { return m_rdh; }

    // The whole box counts: rounded corners, a transparent fill and the line width are not considered.
    bool isPointOnObject(qint32 x, qint32 y) const override;
    bool isRectOnObject(const clsBoundingBox* box) const override;
    ControlPointsPtr getControlPoints() const override;
    bool setProperty(int property, const QVariant& value) override;
    QVariant getProperty(int property) const override;
    bool isPropertyEditable(int property) const override;
    bool isSameAs(const infDesignObject& other) const override;
    QString getSaveTag() const override { return QStringLiteral("Rectangle"); }
    QString getClassName() const override { return QStringLiteral("clsRectangle"); }

private:
    bool isGradientFill() const { return m_fill->getFillStyle() == clsFillProperties::fsGradient; }

    clsBoundingBox m_box;
    std::shared_ptr<clsFillProperties> m_fill;
    std::shared_ptr<clsDrawProperties> m_line;
    qint32 m_rdw = 0;
    qint32 m_rdh = 0;
};
