/*
 * Places, sizes and styles a shape that is described by a box, a fill and an outline. Moving and
 * sizing change the box alone. The constructor creates the fill and outline objects, and the
 * setters overwrite their contents instead of replacing them, so a pointer handed out earlier
 * still belongs to the shape.
 */
#include "objects/clsBoxedShape.h"

#include "platform/NumberUtilities.h"
#include "util/modNumericHandler.h"

using NumberUtilities::runStep;

clsBoxedShape::clsBoxedShape()
    : m_fill(std::make_shared<clsFillProperties>()), m_line(std::make_shared<clsDrawProperties>())
{
}

void clsBoxedShape::assignBoxAndStyle(const clsBoxedShape& other)
{
    setLeft(other.getLeft());
    setTop(other.getTop());
    setWidth(other.getWidth());
    setHeight(other.getHeight());
    setFillProperties(other.m_fill.get());
    setDrawProperties(other.m_line.get());
}

void clsBoxedShape::setFillProperties(const clsFillProperties* fill)
{
    // Null resets the fill to the values of a freshly built object.
    const clsFillProperties defaults;
    m_fill->assignObject(fill ? fill : &defaults);
}

void clsBoxedShape::setDrawProperties(const clsDrawProperties* line)
{
    const clsDrawProperties defaults;
    m_line->assignObject(line ? line : &defaults);
}

BoundingBoxPtr clsBoxedShape::getBoundingBox() const
{
    return std::make_shared<clsBoundingBox>(m_box.getX(), m_box.getY(), m_box.getWidth(), m_box.getHeight());
}

BoundingBoxPtr clsBoxedShape::getUpdateArea() const
{
    auto area = getBoundingBox();
    // A line width that cannot be converted to 32 bits counts as 0.
    const qint32 d = NumberUtilities::toInt32(m_line->getDrawWidth()).value_or(0);
    area->expandCentered(d, d);
    return area;
}

void clsBoxedShape::move(qint32 dx, qint32 dy)
{
    // Each axis runs as a step of its own, so a sum that fails on one does not stop the other.
    runStep([&] { m_box.setX(NumberUtilities::add(m_box.getX(), dx)); });
    runStep([&] { m_box.setY(NumberUtilities::add(m_box.getY(), dy)); });
}

void clsBoxedShape::reshape(qint32 x, qint32 y, qint32 width, qint32 height)
{
    setLeft(x);
    setTop(y);
    resize(width, height);
}

void clsBoxedShape::resize(qint32 width, qint32 height)
{
    setWidth(width);
    setHeight(height);
}

void clsBoxedShape::rescale(double widthRatio, double heightRatio)
{
    // Left and top scale too: with a ratio of 2, left 10 and width 30 become 20 and 60. Each value
    // is made whole on its own, so the right edge can differ slightly from the scaled one.
    setLeft(modNumericHandler::getLongFromDouble(getLeft() * widthRatio));
    setTop(modNumericHandler::getLongFromDouble(getTop() * heightRatio));
    setWidth(modNumericHandler::getLongFromDouble(getWidth() * widthRatio));
    setHeight(modNumericHandler::getLongFromDouble(getHeight() * heightRatio));
}

void clsBoxedShape::correctColors(quint32 oldMaskColour, quint32 newMaskColour)
{
    m_fill->correctColors(oldMaskColour, newMaskColour);
}
