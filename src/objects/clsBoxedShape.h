#pragma once

#include "base/clsBoundingBox.h"
#include "objects/clsDrawProperties.h"
#include "objects/clsFillProperties.h"
#include "objects/infDesignObject.h"

#include <memory>

// What the rectangle and the ellipse share: a box that places the shape, an outline and a fill,
// and the moving and sizing that only touch the box.
class clsBoxedShape : public infDesignObject
{
public:
    BoundingBoxPtr getBoundingBox() const override;
    // The box grown about its centre by the line width.
    BoundingBoxPtr getUpdateArea() const override;
    void move(qint32 dx, qint32 dy) override;
    void reshape(qint32 x, qint32 y, qint32 width, qint32 height) override;
    void resize(qint32 width, qint32 height) override;
    void rescale(double widthRatio, double heightRatio) override;
    bool isResizable() const override { return true; }
    void correctColors(quint32 oldMaskColour, quint32 newMaskColour) override;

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

protected:
    clsBoxedShape();
    // Copies the box, the fill and the outline of another shape.
    void assignBoxAndStyle(const clsBoxedShape& other);

    clsBoundingBox m_box;
    std::shared_ptr<clsFillProperties> m_fill;
    std::shared_ptr<clsDrawProperties> m_line;
};
