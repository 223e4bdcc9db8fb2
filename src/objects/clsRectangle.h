#pragma once

#include "objects/clsBoxedShape.h"

// An axis-parallel rectangle with optionally rounded corners (a corner ellipse RDW by RDH, absolute
// lengths that never scale), an outline and a pattern or gradient fill. It is also the outline of
// rectangular labels and a scratch shape of the rendering code. On thermal label printers it hands
// its geometry to the printer language instead of drawing.
class clsRectangle : public clsBoxedShape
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
    void modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax) override;
    void showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin, qint32 dyMin, qint32 dxMax,
                        qint32 dyMax) const override;
    bool readObject(const QString& text) override;
    bool readObjectView(const TaggedTextView& text) override;
    QString writeObject() const override;
    void writeObjectTo(QString& out) const override;
    void draw(clsDrawContext& context) override;
    void drawThumbnailPicture(clsDrawContext& context) override;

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

    qint32 m_rdw = 0;
    qint32 m_rdh = 0;
};
