/*
 * Implements a rectangle with optional rounded corners: its outline regions, drawing, property
 * access and storage. The box, line and fill objects come from the base class; only the corner
 * ellipse is kept here, and its setters hold it at 0 or above. Drawing either hands the geometry
 * to a thermal writer or paints on the device, changing the colours for a while on the black
 * panel. With a gradient fill, the line and fill colour properties stand for the gradient's start
 * and end colours. Reading accepts the present text form and older ones, and needs the box before
 * it can convert an old roundness.
 */
#include "objects/clsRectangle.h"

#include "base/modCLShare.h"
#include "base/modGeometryText.h"
#include "objects/infThermalWriter.h"
#include "objects/modDesignObjectTypes.h"
#include "objects/modThermalWriters.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"
#include "render/clsDrawContext.h"
#include "render/modGraphics.h"
#include "util/modNumericHandler.h"
#include "util/modStoredText.h"

RALLYON_REGISTER_DESIGN_OBJECT(clsRectangle);

using namespace modDesignObjectTypes;
using NumberUtilities::roundToInt32;
using NumberUtilities::runStep;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

clsRectangle::clsRectangle()
{
    setRDW(0);
    setRDH(0);
}

// A negative value is stored as 0. Copying and reading go through these setters as well, so the
// rule holds for stored text too.
void clsRectangle::setRDW(qint32 value) { m_rdw = NumberUtilities::larger(0, value); }
void clsRectangle::setRDH(qint32 value) { m_rdh = NumberUtilities::larger(0, value); }

// ---- regions

QRegion clsRectangle::getWin32RegionInPixels(const DrawSurface* device) const
{
    return modGraphics::wkvCreateRoundRectRgn(device, m_box.getXMin(), m_box.getYMin(), m_box.getXMax(),
                                              m_box.getYMax(), m_rdw, m_rdh);
}

// Rounding half to even after adding one half moves odd edges up and leaves even ones: 10 gives
// 10.5 and then 10, while 11 gives 11.5 and then 12. If a conversion fails, the path stays empty.
QPainterPath clsRectangle::getWin32Region() const
{
    QPainterPath path;
    runStep([&] {
        const auto half = [](qint32 edge) { return roundToInt32(edge + 0.5); };
        const qint32 left = half(m_box.getXMin());
        const qint32 top = half(m_box.getYMin());
        const qint32 right = half(m_box.getXMax());
        const qint32 bottom = half(m_box.getYMax());
        // Qt expects corner radii here, while RDW and RDH are the full width and height of the
        // corner ellipse, hence the halves.
        path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized(), m_rdw / 2.0, m_rdh / 2.0,
                            Qt::AbsoluteSize);
    });
    return path;
}

// ---- copying and geometry

bool clsRectangle::assignObject(const clsRectangle* other)
{
    if (!other)
        return false;
    assignBoxAndStyle(*other);
    setRDW(other->m_rdw);
    setRDH(other->m_rdh);
    return true;
}

bool clsRectangle::assignObject(const infPersistentObject& other)
{
    // An object of another class casts to null, which the pointer overload refuses with false.
    return assignObject(dynamic_cast<const clsRectangle*>(&other));
}

void clsRectangle::modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax)
{
    m_box.modifyBox(dxMin, dyMin, dxMax, dyMax);
}

void clsRectangle::showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin, qint32 dyMin,
                                  qint32 dxMax, qint32 dyMax) const
{
    // The moved edges go into a separate box, so the rectangle itself stays unchanged while its
    // preview is shown. If the step fails, no ghost is drawn.
    clsBoundingBox ghost;
    if (!runStep([&] {
            ghost.setCornerPoints(NumberUtilities::add(m_box.getXMin(), dxMin), NumberUtilities::add(m_box.getYMin(), dyMin),
                                  NumberUtilities::add(m_box.getXMax(), dxMax), NumberUtilities::add(m_box.getYMax(), dyMax));
        }))
        return;
    // Dragging an edge past the opposite one swaps the corners: a left edge of 10 moved by 60 ends
    // at 70, right of an edge at 50. The box is put in order before drawing.
    ghost.normalizeBox();
    modGraphics::wkvDrawGhostRectangle(canvas, screenDC, ghost, m_rdw, m_rdh);
}

bool clsRectangle::isPointOnObject(qint32 x, qint32 y) const { return m_box.isPointInsideBoundingBox(x, y); }
// A null box counts as not touching the rectangle.
bool clsRectangle::isRectOnObject(const clsBoundingBox* box) const { return box && m_box.intersectsWith(box); }
ControlPointsPtr clsRectangle::getControlPoints() const { return clsControlPoints::getBoxCorners(m_box); }

// ---- drawing

void clsRectangle::draw(clsDrawContext& context)
{
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    // The thermal path ends here whether or not a writer is found, so nothing is painted and a
    // missing device is not reported.
    if (context.isThermalPrinter()) {
        if (infThermalWriter* writer = modThermalWriters::getWriter(context))
            writer->writeRectangle(context, *this, m_box.getXMin(), m_box.getYMin(), m_box.getXMax(), m_box.getYMax(),
                                   m_line->getDrawWidth(), m_fill->getfillPattern(), m_fill->getFillColor());
        return;
    }
    // Both colours are saved before the step because the black panel overwrites them in the
    // rectangle's own line and fill objects.
    const quint32 lineColour = m_line->getDrawColor();
    const quint32 fillColour = m_fill->getFillColor();
    NumberUtilities::StepFailure failure{};
    const bool drawn = runStep(
        [&] {
            // Failing inside the step, rather than returning, leads a missing device through the
            // same colour restore and error report as other drawing failures.
            if (!device)
                NumberUtilities::fail(91, "Object variable not set");
            // On the black panel the outline and pattern fill draw black; a gradient keeps its colours.
            if (context.getDrawAttributes().getCurrentPrintPanel() == DrawAttributes::ppBlack) {
                m_line->setDrawColor(0);
                m_fill->setFillColor(0);
            }
            const qint32 xMin = m_box.getXMin();
            const qint32 yMin = m_box.getYMin();
            // The far edges are inclusive: x 10 with width 5 ends at 14.
            const qint32 xMax = NumberUtilities::sub(NumberUtilities::add(m_box.getX(), m_box.getWidth()), 1);
            const qint32 yMax = NumberUtilities::sub(NumberUtilities::add(m_box.getY(), m_box.getHeight()), 1);
            // The gradient is painted first and the outline over it. The second call then uses a
            // transparent fill, since a pattern fill would cover the gradient.
            if (isGradientFill()) {
                const auto gradient = m_fill->getGradientProperties();
                modGraphics::wkvDrawGradientRect(device.get(), xMin, yMin, xMax, yMax, gradient->getStartColor(),
                                                 gradient->getEndColor(), gradient->getGradientType(), m_rdw, m_rdh);
            }
            const int fill = isGradientFill() ? int(modGraphics::fsTransparent) : m_fill->getfillPattern();
            modGraphics::wkvRoundRect(device.get(), xMin, yMin, xMax, yMax, m_line->getDrawPattern(),
                                      roundToInt32(m_line->getDrawWidth()), m_line->getDrawColor(), fill,
                                      m_fill->getFillColor(), m_rdw, m_rdh);
        },
        &failure);
    // Runs after failed steps as well. Without it, a pass for the black panel would leave the
    // object black for later panels and for saving.
    m_line->setDrawColor(lineColour);
    m_fill->setFillColor(fillColour);
    if (!drawn)
        modCLShare::reportError(QStringLiteral("Rectangle.draw"), failure.number, QString::fromLatin1(failure.description));
}

void clsRectangle::drawThumbnailPicture(clsDrawContext& context)
{
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    if (!device)
        return;
    // Works on a copy, so neither position nor size of the real rectangle changes. The corner
    // ellipse is taken over unscaled.
    clsRectangle thumbnail;
    thumbnail.assignObject(this);
    thumbnail.setLeft(5);
    thumbnail.setTop(5);
    runStep([&] {
        // Subtracting the offset of 5 keeps the copy on the surface: at a scale width of 100 it is
        // 95 wide and covers 5 to 99.
        thumbnail.setWidth(roundToInt32(device->scaleWidth() - 5));
        thumbnail.setHeight(roundToInt32(device->scaleHeight() - 5));
    });
    thumbnail.draw(context);
}

// ---- properties

bool clsRectangle::setProperty(int property, const QVariant& value)
{
    // The result tells whether something changed: an equal value or a property without a case
    // returns false. The gradient object is edited directly through its pointer.
    const auto colourOf = [&] { return quint32(value.toLongLong()); };
    const auto gradient = m_fill->getGradientProperties();
    switch (property) {
    case prLineColor: {
        // Comparison and assignment must pick the same target. With a gradient fill, the line
        // colour property changes the gradient's start colour and leaves the line's own colour
        // alone.
        const quint32 current = isGradientFill() ? gradient->getStartColor() : m_line->getDrawColor();
        if (colourOf() == current)
            return false;
        isGradientFill() ? gradient->setStartColor(colourOf()) : m_line->setDrawColor(colourOf());
        return true;
    }
    case prFillColor: {
        const quint32 current = isGradientFill() ? gradient->getEndColor() : m_fill->getFillColor();
        if (colourOf() == current)
            return false;
        isGradientFill() ? gradient->setEndColor(colourOf()) : m_fill->setFillColor(colourOf());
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

QVariant clsRectangle::getProperty(int property) const
{
    const auto gradient = m_fill->getGradientProperties();
    switch (property) {
    // Mirrors setProperty, so a colour that was set is read back from the same place. The gradient
    // flag can be read here but has no case there.
    case prLineColor: return qint64(isGradientFill() ? gradient->getStartColor() : m_line->getDrawColor());
    case prFillColor: return qint64(isGradientFill() ? gradient->getEndColor() : m_fill->getFillColor());
    case prLinePattern: return m_line->getDrawPattern();
    case prFillPattern: return m_fill->getfillPattern();
    case prLineWidth: return m_line->getDrawWidth();
    case prGradientFill: return isGradientFill();
    default: return {};
    }
}

bool clsRectangle::isPropertyEditable(int property) const
{
    switch (property) {
    case prLinePattern:
    case prLineWidth: return true;
    // A pattern has no effect while a gradient is drawn, because draw then passes a transparent
    // fill. The setter does not consult this method.
    case prFillPattern: return !isGradientFill();
    default: return false;
    }
}

bool clsRectangle::isSameAs(const infDesignObject& other) const
{
    // Another class compares as different. The corner sizes are compared as stored, even where the
    // box is too small for them to show.
    const auto* o = dynamic_cast<const clsRectangle*>(&other);
    return o && m_box.isSameAs(&o->m_box) && m_fill->isSameAs(o->m_fill.get()) && m_line->isSameAs(o->m_line.get())
        && m_rdw == o->m_rdw && m_rdh == o->m_rdh;
}

// ---- persistence

QString clsRectangle::writeObject() const { return writtenText(); }

void clsRectangle::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    // Box, fill and line each write a block of their own, which the reader finds by its save tag;
    // the corner sizes follow as plain values.
    m_box.writeObjectTo(out);
    TaggedTextWriter::appendCrLf(out);
    m_fill->writeObjectTo(out);
    TaggedTextWriter::appendCrLf(out);
    m_line->writeObjectTo(out);
    TaggedTextWriter::appendCrLf(out);
    TaggedTextWriter::appendValue(out, u"RDW", m_rdw);
    TaggedTextWriter::appendValue(out, u"RDH", m_rdh);
    TaggedTextWriter::closeBlock(out, tag);
}

bool clsRectangle::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsRectangle::readObjectView(const TaggedTextView& text)
{
    TaggedTextView current = text;
    // The save tag tells the present form from the older one. Here the box comes from its own
    // block; the other branch first renames the old markers to the box's tag.
    if (current.hasTag(getSaveTag())) {
        m_box.readObjectView(current.readBlock(m_box.getSaveTag()));
    } else {
        // An older release: the bounds text "height|width|x|y" between "COORDI" markers.
        const QString renamed =
            modStoredText::renameR5Tag(current.toString(), QStringLiteral("COORDI"), m_box.getSaveTag());
        // Bounds that cannot be read give null, and the box then stays as it was.
        if (const auto bounds = modStoredText::ReadR5BoundsBetween(renamed, m_box.getSaveTag()))
            m_box.assignObject(bounds.get());
        current = TaggedTextView(renamed);
    }
    m_fill->readObjectView(current.readStoredBlock(m_fill->getSaveTag()));
    m_line->readObjectView(current.readStoredBlock(m_line->getSaveTag()));
    // A missing corner size keeps the current value, and a negative one becomes 0 in the setter.
    if (const auto v = modGeometryText::readWholeNumber(current, u"RDW"))
        setRDW(*v);
    if (const auto v = modGeometryText::readWholeNumber(current, u"RDH"))
        setRDH(*v);
    // Older files kept the corners as a roundness in percent of the shorter side.
    if (current.readString(u"Roundness").isEmpty())
        return true;
    // A roundness overrides the corner sizes read above and relies on the box being read already.
    // A box of 200 by 100 with roundness 20 gives 100 * 20 / 100 = 20 for both. Text that is not a
    // number leaves the sizes as they are.
    if (const auto roundness = modGeometryText::readRealNumber(current, u"Roundness")) {
        runStep([&] {
            setRDW(roundToInt32(NumberUtilities::smaller(getWidth(), getHeight()) * *roundness / 100.0));
            setRDH(m_rdw);
        });
    }
    return true;
}
