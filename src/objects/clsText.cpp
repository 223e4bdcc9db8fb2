/*
 * Holds one rich text with three layouts, straight, circular and box, of which the text style
 * picks the active one, and a border with an optional background. The outline gives position and
 * size on the page: the active layout works out the extent from the text, and recalculateBounds or
 * applyEdgeOffsets carries it into the outline. The font methods load the text into a leased
 * rich-text box, select all of it and read or change it there. They do not lay it out again;
 * setProperty and draw do.
 */
#include "objects/clsText.h"

#include "base/modCLShare.h"
#include "base/modColor.h"
#include "base/modDrawStatus.h"
#include "base/modGeometryText.h"
#include "objects/clsEllipse.h"
#include "objects/clsRectangle.h"
#include "objects/infThermalWriter.h"
#include "objects/modDesignObjectTypes.h"
#include "objects/modThermalWriters.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "platform/RtfCodec.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"
#include "render/clsRtfBox.h"
#include "render/modRTB.h"
#include "render/modRTF.h"
#include "util/modDefaults.h"
#include "util/modNumericHandler.h"
#include "util/modStoredText.h"

#include <QPainter>

using namespace modDesignObjectTypes;
using NumberUtilities::runStep;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// The line pattern that drawBorder takes as no border line.
constexpr int kNoLine = 5;
constexpr double kFirstSize = 500;

qint32 whole(double v) { return NumberUtilities::toInt32(v).value_or(0); }

// A leased box holding the text with all of it selected.
RichTextBox* selectWholeText(clsRtfBox& lease, const QString& textRTF)
{
    // The lease belongs to the caller because the returned box is borrowed through it: the pointer
    // must not be used once the lease has been freed or destroyed.
    RichTextBox* box = lease.getRtfBox().get();
    if (!box)
        return nullptr;
    box->setTextRTF(textRTF);
    // The font getters and setters of the box work on its selection, so without this they would
    // not cover the whole text.
    modRTB::selectAll(box);
    return box;
}
}

clsText::clsText()
    : m_border(std::make_shared<clsDrawProperties>()),
      m_straight(std::make_shared<clsStraightTextProperties>()),
      m_circular(std::make_shared<clsCircularTextProperties>()),
      m_box(std::make_shared<clsTextBoxProperties>())
{
    connectLayouts();
    m_border->setDrawPattern(kNoLine);
    // This outline also means "no size yet": setProperty gives a first size only while width and
    // height are at most 1.
    m_outline.setBounds(0, 0, 1, 1);
    m_textStyle = tsBox;
    // Each of these setters returns early when the box already reports the wanted value, so the
    // stored text can still be empty after all three.
    setFontSize(modDefaults::getDefaultFontSize());
    setFontName(modDefaults::getDefaultFontName());
    setFontColor(modDefaults::getDefaultFontColor());
    if (m_textRTF.isEmpty()) {
        // The defaults were the box's own: the empty text in them as rich text all the same.
        RtfCodec::Paragraph p;
        p.markFormat.fontName = modDefaults::getDefaultFontName();
        p.markFormat.pointSize = modDefaults::getDefaultFontSize();
        p.markFormat.colour = modDefaults::getDefaultFontColor();
        m_textRTF = RtfCodec::write({p});
    }
}

clsText::~clsText() { m_textRTF.clear(); }

void clsText::connectLayouts()
{
    // The flag is read at the moment a layout asks, so a later change of m_wysiwyg needs no new
    // connection. The captured pointer ties the layouts to this text: they must not ask once it is
    // gone.
    const auto wysiwyg = [this] { return m_wysiwyg; };
    m_straight->setWysiwygRequest(wysiwyg);
    m_circular->setWysiwygRequest(wysiwyg);
    m_box->setWysiwygRequest(wysiwyg);
}

infTextLayout* clsText::getCurrentTextProperties() const
{
    // The style can be a number read from saved text, so it need not be one of the three. Callers
    // have to test for null.
    switch (m_textStyle) {
    case tsStraight: return m_straight.get();
    case tsCircular: return m_circular.get();
    case tsBox: return m_box.get();
    default: return nullptr;
    }
}

// ---- copying

bool clsText::assignObject(const clsText* other)
{
    if (!other)
        return false;
    m_outline.assignObject(other->m_outline);
    m_textRTF = other->m_textRTF;
    m_textStyle = other->m_textStyle;
    // The layouts are filled, not replaced. Pointers to them stay valid, and the straight layout
    // goes on asking this text for its wysiwyg flag, not the one it was copied from.
    m_straight->assignObject(other->m_straight.get());
    m_circular->assignObject(other->m_circular.get());
    m_box->assignObject(other->m_box.get());
    setDrawProperties(other->m_border.get());
    m_isEditable = other->m_isEditable;
    m_isTransformable = other->m_isTransformable;
    m_useBackColor = other->m_useBackColor;
    m_backColor = other->m_backColor;
    m_wysiwyg = other->m_wysiwyg;
    return true;
}

// An object of another class casts to null and is refused with false by the overload above.
bool clsText::assignObject(const infPersistentObject& other) { return assignObject(dynamic_cast<const clsText*>(&other)); }

void clsText::setDrawProperties(const clsDrawProperties* border)
{
    // No border given means a reset to the default properties, whereas the three layout setters
    // below ignore a null.
    const clsDrawProperties defaults;
    m_border->assignObject(border ? border : &defaults);
}

void clsText::setStraightTextProperties(const clsStraightTextProperties* properties)
{
    if (properties)
        m_straight->assignObject(properties);
}

void clsText::setCircularTextProperties(const clsCircularTextProperties* properties)
{
    if (properties)
        m_circular->assignObject(properties);
}

void clsText::setTextBoxProperties(const clsTextBoxProperties* properties)
{
    if (properties)
        m_box->assignObject(properties);
}

// ---- layout and geometry

BoundingBoxPtr clsText::getBoundingBox() const { return m_outline.getBoundingBox(); }

bool clsText::recalculateBounds()
{
    infTextLayout* layout = getCurrentTextProperties();
    if (!layout)
        return false;
    // The paragraph alignment in the text decides which reference point stays in place, so it has
    // to be known before that point is read.
    if (m_textStyle == tsStraight || m_textStyle == tsBox)
        layout->setHAlign(modRTF::getRtfAlignment(m_textRTF));
    const BoundingBoxPtr box = getBoundingBox();
    // Has to be read before computeCoordinates replaces the layout's geometry; afterwards the old
    // point is lost.
    const PointPtr before = layout->getRefPoint();
    if (!layout->computeCoordinates(m_textRTF, *box))
        return false;
    const PointPtr after = layout->getRefPoint();
    const BoundingBoxPtr extent = layout->getBoundingBox();
    // Shifts the outline so that the reference point stays where it was on the page. For a
    // right-aligned straight text at x = 50 whose reference x grows from 100 to 130, the new left
    // is 50 + 100 - 130 = 20, and the right edge remains at 150. When the layout fails, this is
    // not reached and the outline keeps its old values.
    m_outline.setBounds(double(box->getX()) + before->getX() - after->getX(),
                        double(box->getY()) + before->getY() - after->getY(), extent->getWidth(), extent->getHeight());
    return true;
}

void clsText::move(qint32 dx, qint32 dy)
{
    // Only the outline moves. The straight layout keeps its corners relative to their own box, so
    // it needs no new measurement.
    m_outline.setBounds(m_outline.getLeft() + dx, m_outline.getTop() + dy, m_outline.getWidth(), m_outline.getHeight());
}

void clsText::applyEdgeOffsets(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax)
{
    infTextLayout* layout = getCurrentTextProperties();
    if (!layout)
        return;
    const BoundingBoxPtr box = getBoundingBox();
    // The dragged box supplies just the new left and top. Width and height come from the layout
    // further down, because a text may not fill the dragged size exactly, for instance when its
    // stretch is fixed.
    box->modifyBox(dxMin, dyMin, dxMax, dyMax);
    // The text is passed by reference: the straight layout rewrites its font sizes to follow the
    // drag.
    layout->modify(dxMin, dyMin, dxMax, dyMax, m_textRTF);
    const BoundingBoxPtr extent = layout->getBoundingBox();
    m_outline.setBounds(box->getX(), box->getY(), extent->getWidth(), extent->getHeight());
}

void clsText::modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax) { applyEdgeOffsets(dxMin, dyMin, dxMax, dyMax); }

void clsText::reshapeTo(double x, double y, double width, double height)
{
    const auto round = [](double v) { return whole(v); };
    const double left = m_outline.getLeft(), top = m_outline.getTop();
    // Turns the wanted rectangle into offsets of the four edges. The right and bottom edges belong
    // to the box, hence the 1 taken off: with left 10, right 109 and a wanted width of 150 at x =
    // 10, the right edge moves by 10 + 150 - 1 - 109 = 50.
    applyEdgeOffsets(round(x - left), round(y - top), round((x + width - 1) - m_outline.getRight()),
                     round((y + height - 1) - m_outline.getBottom()));
}

void clsText::reshape(qint32 x, qint32 y, qint32 width, qint32 height) { reshapeTo(x, y, width, height); }

void clsText::resize(qint32 width, qint32 height)
{
    reshapeTo(whole(m_outline.getLeft()), whole(m_outline.getTop()), width, height);
}

void clsText::rescale(double widthRatio, double heightRatio)
{
    // The four targets are computed from the outline as it stands, before recalculateBounds can
    // change it. In the other order the ratios would apply to a rectangle the caller has not seen.
    const double x = modNumericHandler::getLongFromDouble(m_outline.getLeft() * widthRatio);
    const double y = modNumericHandler::getLongFromDouble(m_outline.getTop() * heightRatio);
    const double w = modNumericHandler::getLongFromDouble(m_outline.getWidth() * widthRatio);
    const double h = modNumericHandler::getLongFromDouble(m_outline.getHeight() * heightRatio);
    // Brings layout and outline into agreement, so that the offsets reshapeTo derives from the
    // outline also fit the layout that receives them.
    recalculateBounds();
    reshapeTo(x, y, w, h);
}

void clsText::setCoordinates(double left, double top, double width, double height)
{
    m_outline.setBounds(left, top, width, height);
    // The circular layout is computed at once from the new box. The other two wait for the next
    // recalculateBounds, which draw calls as well.
    if (m_textStyle == tsCircular)
        m_circular->computeCoordinates(m_textRTF, *getBoundingBox());
}

void clsText::setAngle(double angle)
{
    // Reaches the active layout alone, and the outline stays as it is until recalculateBounds
    // runs; setProperty sees to that after an angle change.
    if (infTextLayout* layout = getCurrentTextProperties())
        layout->setAngle(angle);
}

double clsText::getAngle() const
{
    const infTextLayout* layout = getCurrentTextProperties();
    return layout ? layout->getAngle() : 0.0;
}

bool clsText::isAspectLocked() const
{
    // A straight text that may not be stretched can only change its font size, so both sides have
    // to grow together. A circular text is locked while it is symmetric, and a box text is free.
    if (m_textStyle == tsStraight)
        return !m_straight->isWidthScalingAllowed();
    if (m_textStyle == tsCircular)
        return m_circular->getSymmetric();
    return false;
}

std::unique_ptr<clsRectangle> clsText::getBorderRectangle() const
{
    auto r = std::make_unique<clsRectangle>();
    const BoundingBoxPtr box = getBoundingBox();
    r->reshape(box->getX(), box->getY(), box->getWidth(), box->getHeight());
    r->setDrawProperties(m_border.get());
    r->getFillProperties()->setFillStyle(clsFillProperties::fsPattern);
    // The fill pattern depends on the background flag: 0 with a background, 1 without. The colour
    // is set in both cases.
    r->getFillProperties()->setfillPattern(m_useBackColor ? 0 : 1);
    r->getFillProperties()->setFillColor(m_backColor);
    return r;
}

std::unique_ptr<clsEllipse> clsText::getBorderEllipse() const
{
    auto e = std::make_unique<clsEllipse>();
    const BoundingBoxPtr box = getBoundingBox();
    e->reshape(box->getX(), box->getY(), box->getWidth(), box->getHeight());
    e->setDrawProperties(m_border.get());
    e->getFillProperties()->setFillStyle(clsFillProperties::fsPattern);
    e->getFillProperties()->setfillPattern(m_useBackColor ? 0 : 1);
    e->getFillProperties()->setFillColor(m_backColor);
    // A full turn with no inner radius makes this a whole ellipse instead of an arc or a ring. The
    // hit tests and regions below rely on that shape.
    e->setArcStartAngle(0);
    e->setArcEndAngle(360);
    e->setInnerRadiusPercentage(0);
    return e;
}

bool clsText::isPointOnObject(qint32 x, qint32 y) const
{
    // Any style other than straight or box is tested against the ellipse, so the corners of its
    // bounding box do not count as the object.
    if (m_textStyle != tsStraight && m_textStyle != tsBox)
        return getBorderEllipse()->isPointOnObject(x, y);
    // A turned straight text is hit anywhere in its upright bounding box, also in corners that its
    // letters do not reach.
    return getBoundingBox()->isPointInsideBoundingBox(x, y);
}

bool clsText::isRectOnObject(const clsBoundingBox* box) const
{
    if (!box)
        return false;
    if (m_textStyle != tsStraight && m_textStyle != tsBox)
        return getBorderEllipse()->isRectOnObject(box);
    return box->intersectsWith(getBoundingBox().get());
}

QRegion clsText::getWin32RegionInPixels(const DrawSurface* device) const
{
    if (m_textStyle != tsStraight && m_textStyle != tsBox)
        return getBorderEllipse()->getWin32RegionInPixels(device);
    return getBoundingBox()->getWin32RegionInPixels(device);
}

QPainterPath clsText::getWin32Region() const
{
    if (m_textStyle != tsStraight && m_textStyle != tsBox)
        return getBorderEllipse()->getWin32Region();
    return getBoundingBox()->getWin32Region();
}

ControlPointsPtr clsText::getControlPoints() const { return clsControlPoints::getBoxCorners(*getBoundingBox()); }

void clsText::showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin, qint32 dyMin, qint32 dxMax,
                             qint32 dyMax) const
{
    // Preset because a missing canvas or painter stops the condition below before runStep is
    // called. The report then still has a number and a description.
    NumberUtilities::StepFailure failure{91, "Object variable not set"};
    const bool ok = canvas && screenDC && runStep(
        [&] {
            if (m_textStyle != tsStraight && m_textStyle != tsBox) {
                getBorderEllipse()->showGhostImage(canvas, screenDC, dxMin, dyMin, dxMax, dyMax);
                return;
            }
            const BoundingBoxPtr own = getBoundingBox();
            // A separate box, so the drag preview leaves the outline as it is. It is built from
            // the edges and not from a width, because each edge has its own offset.
            clsBoundingBox box;
            box.setCornerPoints(NumberUtilities::add(own->getXMin(), dxMin), NumberUtilities::add(own->getYMin(), dyMin),
                                NumberUtilities::add(own->getXMax(), dxMax), NumberUtilities::add(own->getYMax(), dyMax));
            const BoundingBoxPtr screen = box.getScreenAbsoluteBox(canvas);
            screenDC->drawRect(QRect(QPoint(screen->getXMin(), screen->getYMin()), QPoint(screen->getXMax(), screen->getYMax())));
        },
        &failure);
    if (!ok)
        modCLShare::reportError(QStringLiteral("showGhostImage"), failure.number, QString::fromLatin1(failure.description));
}

// ---- drawing

bool clsText::drawBorder(clsDrawContext& context)
{
    // A background without a line still needs the shape drawn for its fill, so both must be absent
    // to skip it.
    if (m_border->getDrawPattern() == kNoLine && !m_useBackColor)
        return true;
    if (m_textStyle == tsCircular)
        getBorderEllipse()->draw(context);
    else
        getBorderRectangle()->draw(context);
    return true;
}

void clsText::draw(clsDrawContext& context)
{
    clsRtfBox lease;
    RichTextBox* box = lease.getRtfBox().get();
    if (!box) {
        modDrawStatus::noteFailure(QStringLiteral("Text.draw"), 0, QStringLiteral("No rich-text box for the text."));
        return;
    }
    box->setTextRTF(m_textRTF);
    // Lays the text out on each drawing, so the left and top read below match the present text and
    // settings. If the layout fails, the previous outline is used.
    recalculateBounds();
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    if (!device)
        return;
    const qint32 left = whole(m_outline.getLeft());
    const qint32 top = whole(m_outline.getTop());
    // A thermal printer gets the text and its layout through its own writer, and the method ends
    // here: no border or background is drawn on this path, and without a writer nothing is output.
    if (context.isThermalPrinter()) {
        const BoundingBoxPtr extent = getBoundingBox();
        if (infThermalWriter* writer = modThermalWriters::getWriter(context))
            writer->writeText(context, getCurrentTextProperties(), box->getTextRTF(), left, top, extent->getWidth(),
                              extent->getHeight());
        return;
    }
    drawBorder(context);
    if (context.getDrawAttributes().getCurrentPrintPanel() == DrawAttributes::ppBlack) {
        // Every character prints on the black panel, whatever its colour.
        modRTB::selectAll(box);
        box->setSelColor(0);
    }
    infTextLayout* layout = getCurrentTextProperties();
    // Read back from the box, not taken from m_textRTF, so that the black set above takes effect
    // in this drawing while the stored text keeps its colours.
    const QString text = box->getTextRTF();
    // The box goes back first: the layout lends it again, and a text measured in it before (fitted
    // to its box) is still loaded there.
    lease.freeRtfBox();
    if (layout && !layout->draw(context, text, left, top))
        modDrawStatus::noteFailure(QStringLiteral("Text.draw"), 0, QStringLiteral("The text could not be drawn."));
}

void clsText::drawThumbnailPicture(clsDrawContext& context)
{
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    if (!device)
        return;
    // The thumbnail takes over the font family and the colour, but not the font size. It prints
    // the plain text without using a layout.
    device->font.setFamily(getFontName());
    device->foreColor = getFontColor();
    device->print(getTextStr());
}

void clsText::correctColors(quint32 oldMaskColour, quint32 newMaskColour)
{
    // A background in the old mask colour follows it to the new one, and one already in the new
    // mask colour is left alone. Other colours are passed through avoidReservedColor. Testing the
    // mask colours first keeps a masked background masked.
    if (m_backColor == oldMaskColour)
        m_backColor = newMaskColour;
    else if (m_backColor != newMaskColour)
        m_backColor = modColor::avoidReservedColor(m_backColor);
    modRTF::correctRtfColors(m_textRTF);
    m_border->correctColors(oldMaskColour, newMaskColour);
}

// ---- the text

QString clsText::getTextStr() const { return modRTF::getPlainText(m_textRTF); }

void clsText::substituteTextRTF(const QString& textRTF)
{
    // A working copy, because fitToBox can change the text it is given; the stored text is
    // replaced only once the fitting is done.
    QString text = textRTF;
    if (m_textStyle == tsBox && m_box->getFitToBox())
        m_box->fitToBox(text);
    m_textRTF = text;
}

// Goes through the fitting step above, which replaceText leaves out. Neither of them updates the
// outline, so a caller that needs the new bounds has to call recalculateBounds.
void clsText::substituteText(const QString& text) { substituteTextRTF(modRTF::replaceRtfText(m_textRTF, text)); }
void clsText::replaceText(const QString& text) { m_textRTF = modRTF::replaceRtfText(m_textRTF, text); }

void clsText::setFontSize(qint32 points)
{
    clsRtfBox lease;
    RichTextBox* box = selectWholeText(lease, m_textRTF);
    if (!box)
        return;
    const std::optional<double> size = box->getSelFontSize();
    // Returning here leaves the stored text exactly as it was; reading it back would replace it
    // with the box's own wording of the same content. If the box reports no size, the comparison
    // fails and the size is set.
    if (size && *size == points)
        return;
    box->setSelFontSize(points);
    m_textRTF = box->getTextRTF();
}

qint32 clsText::getFontSize() const
{
    clsRtfBox lease;
    return modRTB::getSelectionFontSize(selectWholeText(lease, m_textRTF));
}

void clsText::setFontName(const QString& name)
{
    clsRtfBox lease;
    RichTextBox* box = selectWholeText(lease, m_textRTF);
    if (!box)
        return;
    const std::optional<QString> current = box->getSelFontName();
    // As with the size, an unchanged name leaves the stored text alone.
    if (current && *current == name)
        return;
    box->setSelFontName(name);
    m_textRTF = box->getTextRTF();
}

QString clsText::getFontName() const
{
    clsRtfBox lease;
    RichTextBox* box = selectWholeText(lease, m_textRTF);
    // The name is empty both when no box could be leased and when the box reports no font name for
    // the selection.
    return box ? box->getSelFontName().value_or(QString()) : QString();
}

void clsText::setFontColor(quint32 colour)
{
    clsRtfBox lease;
    RichTextBox* box = selectWholeText(lease, m_textRTF);
    if (!box)
        return;
    const std::optional<quint32> current = box->getSelColor();
    if (current && *current == colour)
        return;
    box->setSelColor(colour);
    m_textRTF = box->getTextRTF();
}

quint32 clsText::getFontColor() const
{
    clsRtfBox lease;
    return modRTB::getSelectionColor(selectWholeText(lease, m_textRTF));
}

// ---- properties

bool clsText::setProperty(int property, const QVariant& value)
{
    // Only the line pattern and line width are compared with their old values. The other
    // properties count as changed once they are set, even to an equal value, and so lead to a new
    // layout.
    bool changed = false;
    switch (property) {
    case prLineColor:
        // One property colours both the letters and the border line. The value passes through 64
        // bits because an unsigned colour such as 0xFF000000 does not fit a signed 32-bit number.
        setFontColor(quint32(value.toLongLong()));
        m_border->setDrawColor(quint32(value.toLongLong()));
        changed = true;
        break;
    case prFillColor:
        m_backColor = quint32(value.toLongLong());
        changed = true;
        break;
    case prLinePattern:
        changed = value.toInt() != m_border->getDrawPattern();
        if (changed)
            m_border->setDrawPattern(value.toInt());
        break;
    case prAngle:
        setAngle(value.toDouble());
        changed = true;
        break;
    case prFontSize:
        setFontSize(whole(value.toDouble()));
        changed = true;
        break;
    case prFontName:
        setFontName(value.toString());
        changed = true;
        break;
    case prLineWidth:
        changed = value.toDouble() != m_border->getDrawWidth();
        if (changed)
            m_border->setDrawWidth(value.toDouble());
        break;
    case prPropertiesApplied:
        // A new arc or box text of no size gets its first size once.
        if (!m_sizedOnce && m_textStyle != tsStraight && m_outline.getWidth() <= 1 && m_outline.getHeight() <= 1) {
            // Set before the layout is computed, since the box handed to computeCoordinates comes
            // from this outline.
            m_outline.setBounds(m_outline.getLeft(), m_outline.getTop(), kFirstSize, kFirstSize);
            if (m_textStyle == tsBox)
                m_box->computeCoordinates(m_textRTF, *getBoundingBox());
            else if (m_textStyle == tsCircular)
                m_circular->computeCoordinates(m_textRTF, *getBoundingBox());
            m_sizedOnce = true;
        }
        changed = true;
        break;
    default: return false;
    }
    // Runs after the change, so that a new font or angle reaches the outline at once. Unknown
    // properties have already left with false and cause no layout.
    if (changed)
        recalculateBounds();
    return changed;
}

QVariant clsText::getProperty(int property) const
{
    switch (property) {
    // Returned as a 64-bit number, matching the way setProperty reads colours, so the full
    // unsigned range survives.
    case prLineColor: return qint64(getFontColor());
    case prFillColor: return qint64(m_backColor);
    case prLinePattern: return m_border->getDrawPattern();
    case prAngle: return getAngle();
    case prFontSize: return getFontSize();
    case prFontName: return getFontName();
    case prAngleEditor: return m_textStyle == tsBox ? 0 : 1;
    case prLineWidth: return m_border->getDrawWidth();
    case prStraightText: return m_textStyle == tsStraight;
    // An empty value tells the caller that this object does not answer for the property.
    default: return {};
    }
}

bool clsText::isPropertyEditable(int property) const
{
    switch (property) {
    case prLineColor:
    case prLinePattern:
    case prAngle:
    case prFontSize:
    case prFontName:
    case prLineWidth: return true;
    default: return false;
    }
}

bool clsText::isSameAs(const infDesignObject& other) const
{
    const auto* o = dynamic_cast<const clsText*>(&other);
    // Two texts are equal when their saved forms are. That covers position, border and all three
    // layouts, including the two not in use, but not state that is left unsaved, such as
    // m_sizedOnce.
    return o && o->writeObject() == writeObject();
}

// ---- persistence

QString clsText::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // Bounds, layouts and border are nested blocks. readObject cuts these out by name before it
    // looks for single keys, so a block added here must also be added to its list there.
    return s.writeBlock(getSaveTag(),
                        getBoundingBox()->writeObject() + kCrLf + s.writeString(QStringLiteral("TextRTF"), m_textRTF)
                            + s.writeValue(QStringLiteral("TextStyle"), m_textStyle) + m_straight->writeObject() + kCrLf
                            + m_circular->writeObject() + kCrLf + m_box->writeObject() + kCrLf
                            + s.writeBoolean(QStringLiteral("IsEditable"), m_isEditable)
                            + s.writeBoolean(QStringLiteral("IsTransformable"), m_isTransformable)
                            + s.writeBoolean(QStringLiteral("UseBackColor"), m_useBackColor)
                            + s.writeValue(QStringLiteral("BackColor"), qint64(m_backColor))
                            + s.writeBoolean(QStringLiteral("Wysiwyg"), m_wysiwyg)
                            + s.writeBlock(QStringLiteral("BorderProperties"), m_border->writeObject()));
}

void clsText::readLayouts(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    if (s.hasTag(text, m_straight->getSaveTag())) {
        m_straight->readObject(s.readBlock(text, m_straight->getSaveTag()));
    } else {
        // Without a block of its own, the straight layout takes its angle and stretch from keys
        // lying directly in the text. The renaming works into a separate string, so the circular
        // part below still reads the text as it came. A missing key leaves the setting as it is.
        const QString older = modStoredText::renameR5Tag(text, QStringLiteral("RTFAngle"), QStringLiteral("Angle"));
        if (const auto v = modGeometryText::readRealNumber(older, QStringLiteral("Angle")))
            m_straight->setAngle(*v);
        if (const auto v = modGeometryText::readRealNumber(older, QStringLiteral("WidthScaling")))
            m_straight->setWidthScaling(*v);
    }
    if (s.hasTag(text, m_circular->getSaveTag())) {
        m_circular->readObject(s.readBlock(text, m_circular->getSaveTag()));
    } else {
        if (const auto v = modGeometryText::readWholeNumber(text, QStringLiteral("ArcDirection")))
            m_circular->setDirection(*v);
        if (const auto v = modGeometryText::readRealNumber(text, QStringLiteral("ArcStartAngle")))
            m_circular->setAngle(*v);
    }
    // The box layout has no such fallback: without its block it keeps its present settings.
    const QString box = s.readBlock(text, m_box->getSaveTag());
    if (!box.isEmpty())
        m_box->readObject(box);
}

bool clsText::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    QString own = text;
    // The presence of the save tag tells the two stored forms apart. Both branches leave their
    // result in own under the same key names, so the reading further down serves both.
    if (s.hasTag(own, getSaveTag())) {
        own = s.readBlock(own, getSaveTag());
        clsBoundingBox box;
        if (box.readObject(s.readBlock(own, box.getSaveTag())))
            m_outline.setBounds(box.getX(), box.getY(), box.getWidth(), box.getHeight());
    } else {
        // An older release.
        own = modStoredText::renameR5Tag(own, QStringLiteral("COORDI"), QStringLiteral("BoundingBox"));
        own = modStoredText::renameR5Tag(own, QStringLiteral("RTFext"), QStringLiteral("TextRTF"));
        own = modStoredText::renameR5Tag(own, QStringLiteral("RTFIE"), QStringLiteral("IsEditable"));
        own.replace(QStringLiteral("TextOrientation"), QStringLiteral("TextStyle"), Qt::CaseInsensitive);
        if (const auto box = modStoredText::ReadR5BoundsBetween(own, QStringLiteral("BoundingBox")))
            m_outline.setBounds(box->getX(), box->getY(), box->getWidth(), box->getHeight());
    }
    // Keys are searched in the text without its nested blocks, so that a name used inside a layout
    // or the border cannot be taken for a setting of the text itself.
    const QString keys = s.withoutBlocks(own, {QStringLiteral("BoundingBox"), m_straight->getSaveTag(),
                                               m_circular->getSaveTag(), m_box->getSaveTag(),
                                               QStringLiteral("BorderProperties")});
    if (const auto v = modGeometryText::readWholeNumber(keys, QStringLiteral("TextStyle")))
        m_textStyle = *v;
    m_textRTF = s.readString(keys, QStringLiteral("TextRTF"));
    // Missing flags get fixed values: editable and transformable are true, background and wysiwyg
    // false. A missing style or background colour keeps the present value instead.
    m_isEditable = s.readBoolean(keys, QStringLiteral("IsEditable"), true);
    m_isTransformable = s.readBoolean(keys, QStringLiteral("IsTransformable"), true);
    // Needs the text with its blocks still in it, so it is given own and not keys; the border
    // below is read from own for the same reason.
    readLayouts(own);
    m_useBackColor = s.readBoolean(keys, QStringLiteral("UseBackColor"), false);
    // Read as text and converted through 64 bits, so that colours above the signed 32-bit range
    // come back unchanged.
    if (s.hasTag(keys, QStringLiteral("BackColor")))
        m_backColor = quint32(s.readValue(keys, QStringLiteral("BackColor")).toString().toLongLong());
    m_wysiwyg = s.readBoolean(keys, QStringLiteral("Wysiwyg"), false);
    m_border->readObject(s.readBlock(own, QStringLiteral("BorderProperties")));
    // recalculateBounds is not called here, so the outline stays as it was read until the next
    // drawing or property change.
    return true;
}
