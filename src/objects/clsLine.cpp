/*
 * Keeps a line as two end points plus one drawing-properties object, and answers moves, hit tests,
 * drawing, property changes and saving from those. Coordinate changes run inside runStep, so a
 * calculation that fails ends its own step and the steps after it still run. Boxes, regions and
 * control points are built anew from the ends at each call, which leaves no cached geometry to
 * refresh. The properties object is created once and afterwards only filled with new values, so
 * holders of the pointer from getDrawProperties go on seeing the line's current settings.
 */
#include "objects/clsLine.h"

#include "base/modCLShare.h"
#include "base/modColor.h"
#include "base/modGeometryText.h"
#include "objects/infThermalWriter.h"
#include "objects/modDesignObjectTypes.h"
#include "objects/modThermalWriters.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"
#include "render/modGraphics.h"
#include "util/modStoredText.h"

#include <QPainter>

RALLYON_REGISTER_DESIGN_OBJECT(clsLine);

using namespace modDesignObjectTypes;
using NumberUtilities::add;
using NumberUtilities::roundToInt32;
using NumberUtilities::runStep;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kSquareEndCaps = 256;

// A width that cannot be converted to a 32-bit integer counts as 0.
qint32 roundedWidth(double width) { return NumberUtilities::toInt32(width).value_or(0); }
}

clsLine::clsLine() : m_line(std::make_shared<clsDrawProperties>()) {}

void clsLine::setDrawProperties(const clsDrawProperties* line)
{
    // Null is served by copying a default object into the existing one; m_line itself is not
    // replaced, so it stays non-null for the methods that use it unchecked.
    const clsDrawProperties defaults;
    m_line->assignObject(line ? line : &defaults);
}

bool clsLine::assignObject(const clsLine* other)
{
    // This also catches the overload below, whose dynamic_cast gives null for an object of another
    // type; the line then stays as it was.
    if (!other)
        return false;
    setX1(other->m_x1);
    setX2(other->m_x2);
    setY1(other->m_y1);
    setY2(other->m_y2);
    // The properties are copied by value into this line's own object, so a later colour change on
    // one line does not show on the other.
    setDrawProperties(other->m_line.get());
    return true;
}

bool clsLine::assignObject(const infPersistentObject& other) { return assignObject(dynamic_cast<const clsLine*>(&other)); }

// ---- geometry

BoundingBoxPtr clsLine::getBoundingBox() const
{
    // Created outside the step so that callers, who use the result without a check, get a box even
    // when the calculation fails.
    auto box = std::make_shared<clsBoundingBox>();
    runStep([&] {
        const qint32 left = NumberUtilities::smaller(m_x1, m_x2);
        const qint32 top = NumberUtilities::smaller(m_y1, m_y2);
        // Both ends belong to the box, hence the added 1: ends at 10 and 30 give left 10 and width
        // 21, in either order, and a vertical line still has width 1.
        box->setBounds(left, top, add(NumberUtilities::sub(NumberUtilities::larger(m_x1, m_x2), left), 1),
                       add(NumberUtilities::sub(NumberUtilities::larger(m_y1, m_y2), top), 1));
    });
    return box;
}

BoundingBoxPtr clsLine::getUpdateArea() const
{
    auto area = getBoundingBox();
    // The stroke reaches beyond the ends' box, so the area to repaint is enlarged by the line
    // width. The box is a fresh one, which makes it free to change here.
    const qint32 w = roundedWidth(m_line->getDrawWidth());
    area->expandCentered(w, w);
    return area;
}

QRegion clsLine::getWin32RegionInPixels(const DrawSurface* device) const
{
    return getBoundingBox()->getWin32RegionInPixels(device);
}

QPainterPath clsLine::getWin32Region() const { return getBoundingBox()->getWin32Region(); }

void clsLine::move(qint32 dx, qint32 dy)
{
    // Each axis is a step of its own, so a failure in x does not keep y from moving.
    runStep([&] {
        m_x1 = add(m_x1, dx);
        m_x2 = add(m_x2, dx);
    });
    runStep([&] {
        m_y1 = add(m_y1, dy);
        m_y2 = add(m_y2, dy);
    });
}

void clsLine::modify(qint32 dx1, qint32 dy1, qint32 dx2, qint32 dy2)
{
    // Four separate steps let each coordinate succeed or fail without holding back the other
    // three.
    runStep([&] { m_x1 = add(m_x1, dx1); });
    runStep([&] { m_y1 = add(m_y1, dy1); });
    runStep([&] { m_x2 = add(m_x2, dx2); });
    runStep([&] { m_y2 = add(m_y2, dy2); });
}

void clsLine::reshape(qint32 x, qint32 y, qint32 width, qint32 height)
{
    // The first end must be in place before resize runs, because resize compares it with the
    // second end, still at its old position, to choose the end that moves.
    setX1(x);
    setY1(y);
    resize(width, height);
}

void clsLine::resize(qint32 width, qint32 height)
{
    runStep([&] {
        // The width counts both ends, as in getBoundingBox, hence the 1 taken off. With ends 10
        // and 30 and width 11, x2 becomes 20; with the ends exchanged, x1 becomes 20 and x2 stays
        // at 10.
        if (m_x1 < m_x2)
            m_x2 = NumberUtilities::sub(add(m_x1, width), 1);
        else
            m_x1 = NumberUtilities::sub(add(m_x2, width), 1);
    });
    runStep([&] {
        if (m_y1 < m_y2)
            m_y2 = NumberUtilities::sub(add(m_y1, height), 1);
        else
            m_y1 = NumberUtilities::sub(add(m_y2, height), 1);
    });
}

void clsLine::rescale(double widthRatio, double heightRatio)
{
    // Coordinates are multiplied, not the distance between them, so the line's position scales
    // about the origin along with its length.
    runStep([&] { m_x1 = roundToInt32(m_x1 * widthRatio); });
    runStep([&] { m_y1 = roundToInt32(m_y1 * heightRatio); });
    runStep([&] { m_x2 = roundToInt32(m_x2 * widthRatio); });
    runStep([&] { m_y2 = roundToInt32(m_y2 * heightRatio); });
}

void clsLine::showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dx1, qint32 dy1, qint32 dx2,
                             qint32 dy2) const
{
    // Filled in beforehand for the case where canvas or screenDC is null: the step is then not
    // run, and this is what gets reported.
    NumberUtilities::StepFailure failure{91, "Object variable not set"};
    const bool drawn = canvas && screenDC && runStep(
        [&] {
            // The offset is added in the line's own units before conversion to pixels, and the
            // stored ends stay untouched while the preview is drawn.
            const QPoint p1 = canvas->clientToScreen(
                QPoint(MeasuringUnits::xToPixels(canvas, add(m_x1, dx1)), MeasuringUnits::yToPixels(canvas, add(m_y1, dy1))));
            const QPoint p2 = canvas->clientToScreen(
                QPoint(MeasuringUnits::xToPixels(canvas, add(m_x2, dx2)), MeasuringUnits::yToPixels(canvas, add(m_y2, dy2))));
            screenDC->drawLine(p1, p2);
        },
        &failure);
    if (!drawn)
        modCLShare::reportError(QStringLiteral("showGhostImage"), failure.number, QString::fromLatin1(failure.description));
}

bool clsLine::isPointOnObject(qint32 x, qint32 y) const
{
    clsControlPoints ends;
    ends.addPoint(m_x1, m_y1);
    ends.addPoint(m_x2, m_y2);
    return ends.isPointOnControlLines(x, y, false);
}

bool clsLine::isRectOnObject(const clsBoundingBox* box) const
{
    // A null box touches nothing.
    return box && box->isLineInsideBoundingBox(m_x1, m_y1, m_x2, m_y2);
}

ControlPointsPtr clsLine::getControlPoints() const
{
    auto points = std::make_shared<clsControlPoints>();
    points->addPoint(m_x1, m_y1);
    points->addPoint(m_x2, m_y2);
    return points;
}

// ---- drawing

void clsLine::draw(clsDrawContext& context)
{
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    // The printer branch returns even when no writer is found, so the painting code below is not
    // reached for a thermal printer.
    if (context.isThermalPrinter()) {
        if (infThermalWriter* writer = modThermalWriters::getWriter(context))
            writer->writeLine(context, m_x1, m_y1, m_x2, m_y2, roundedWidth(m_line->getDrawWidth()));
        return;
    }
    // Drawing may overwrite the colour in the shared properties object, so the real one is kept
    // here and put back at the end. An early return added in between would leave the line black
    // after a black-panel pass.
    const quint32 colour = m_line->getDrawColor();
    if (context.getDrawAttributes().getCurrentPrintPanel() == DrawAttributes::ppBlack)
        m_line->setDrawColor(0);
    modGraphics::wkvDrawLine(device.get(), m_x1, m_y1, m_x2, m_y2, m_line->getDrawPattern(),
                             roundedWidth(m_line->getDrawWidth()), m_line->getDrawColor(), kSquareEndCaps);
    m_line->setDrawColor(colour);
}

void clsLine::correctColors(quint32 oldMaskColour, quint32 newMaskColour)
{
    m_line->correctColors(oldMaskColour, newMaskColour);
}

void clsLine::drawThumbnailPicture(clsDrawContext& context)
{
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    if (!device)
        return;
    // The thumbnail is a temporary copy, so stretching its ends does not disturb this line while
    // colour, pattern and width carry over.
    clsLine thumbnail;
    thumbnail.assignObject(this);
    thumbnail.setX1(5);
    thumbnail.setY1(5);
    runStep([&] {
        // Leaves a margin of 5 on each side: a surface 100 wide gives a line from 5 to 95, running
        // from the upper left to the lower right corner.
        thumbnail.setX2(roundToInt32(device->scaleWidth() - 5));
        thumbnail.setY2(roundToInt32(device->scaleHeight() - 5));
    });
    thumbnail.draw(context);
}

// ---- properties

bool clsLine::setProperty(int property, const QVariant& value)
{
    switch (property) {
    case prLineColor: {
        const quint32 colour = quint32(value.toLongLong());
        // False means nothing changed; a group relies on this answer to decide whether to rebuild
        // its box.
        if (colour == m_line->getDrawColor())
            return false;
        m_line->setDrawColor(colour);
        return true;
    }
    case prLinePattern:
        if (value.toInt() == m_line->getDrawPattern())
            return false;
        m_line->setDrawPattern(value.toInt());
        return true;
    case prLineWidth:
        if (value.toDouble() == m_line->getDrawWidth())
            return false;
        m_line->setDrawWidth(value.toDouble());
        return true;
    default: return false;
    }
}

QVariant clsLine::getProperty(int property) const
{
    switch (property) {
    case prLineColor: return qint64(m_line->getDrawColor());
    // A line has no fill of its own; it answers with white, adjusted by avoidReservedColor, and
    // setProperty does not accept this property.
    case prFillColor: return qint64(modColor::avoidReservedColor(0xFFFFFF));
    case prLinePattern: return m_line->getDrawPattern();
    case prLineWidth: return m_line->getDrawWidth();
    default: return {};
    }
}

bool clsLine::isPropertyEditable(int property) const
{
    // These are the same three properties that setProperty handles; keep the two in step.
    return property == prLineColor || property == prLinePattern || property == prLineWidth;
}

bool clsLine::isSameAs(const infDesignObject& other) const
{
    const auto* o = dynamic_cast<const clsLine*>(&other);
    // Ends are compared in order, so the same segment stored from the other end counts as
    // different.
    return o && m_x1 == o->m_x1 && m_y1 == o->m_y1 && m_x2 == o->m_x2 && m_y2 == o->m_y2
        && m_line->isSameAs(o->m_line.get());
}

// ---- persistence

QString clsLine::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The properties write their own block inside the line's block, which is why readObject has to
    // separate the two again.
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("X1"), m_x1) + kCrLf + s.writeValue(QStringLiteral("Y1"), m_y1)
                                          + kCrLf + s.writeValue(QStringLiteral("X2"), m_x2) + kCrLf
                                          + s.writeValue(QStringLiteral("Y2"), m_y2) + kCrLf + m_line->writeObject() + kCrLf);
}

bool clsLine::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    QString current = text;
    if (s.hasTag(current, getSaveTag())) {
        // The line properties' block may hold keys of its own: read the ends outside it.
        const QString own = s.withoutBlocks(current, {m_line->getSaveTag()});
        // A key that yields no number leaves that coordinate at its present value.
        if (const auto v = modGeometryText::readWholeNumber(own, QStringLiteral("X1")))
            setX1(*v);
        if (const auto v = modGeometryText::readWholeNumber(own, QStringLiteral("Y1")))
            setY1(*v);
        if (const auto v = modGeometryText::readWholeNumber(own, QStringLiteral("X2")))
            setX2(*v);
        if (const auto v = modGeometryText::readWholeNumber(own, QStringLiteral("Y2")))
            setY2(*v);
    } else {
        // An older release: "x1|x2|y1|y2" between "COORDI" markers.
        current = modStoredText::renameR5Tag(current, QStringLiteral("COORDI"), QStringLiteral("BoundingBox"));
        modStoredText::ReadR5LineBetween(current, QStringLiteral("BoundingBox"), m_x1, m_y1, m_x2, m_y2);
    }
    // Reads from the full text, because the properties' block was cut out of the copy used for the
    // ends. Both formats pass through here.
    m_line->readObject(modStoredText::readTaggedBlock(current, m_line->getSaveTag()));
    return true;
}
