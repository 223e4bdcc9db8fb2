/*
 * Lays out a rich text as one rectangle turned by an angle, and draws it from there.
 * computeCoordinates measures the text and stores the four turned corners; getBoundingBox,
 * getRefPoint and draw read these stored corners, so a new angle, spacing or stretch shows in them
 * only after the next measurement. modify measures, turns the edge offsets into a font factor and
 * perhaps a stretch, and measures again. Settings and corners are saved together in one tagged
 * block.
 */
#include "objects/clsStraightTextProperties.h"

#include "base/modClasses.h"
#include "base/modGeometryText.h"
#include "objects/clsPreciseRect.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"
#include "render/clsRtfBox.h"
#include "render/modFontRendering.h"
#include "render/modRTF.h"

#include <cmath>
#include <limits>


namespace {
const QString kCrLf = QStringLiteral("\r\n");
qint32 whole(double v) { return NumberUtilities::toInt32(v).value_or(0); }
// The sum is formed in double, so two large coordinates do not overflow; a value that cannot be
// converted counts as 0.
qint32 halfOf(qint32 a, qint32 b) { return whole((double(a) + double(b)) / 2.0); }
}

bool clsStraightTextProperties::computeCoordinates(const QString& textRTF, const clsBoundingBox& outerBounds)
{
    // The outer bounds play no part here, because the extent follows from the text, its spacing
    // and its stretch.
    Q_UNUSED(outerBounds);
    qint32 w = 0, h = 0;
    if (!modFontRendering::computeRichTextExtent(textRTF, askWysiwyg(), m_spacing, m_widthScaling, w, h))
        return false;
    clsPreciseRect rect;
    rect.setBounds(0, 0, w, h);
    m_corners->rotateTextControlPoints(rect, m_angle);
    // Taken once, before the loop: all four corners must shift by the same amount. Corners
    // reaching from x = -30 to 50 end up from 0 to 80, so the smallest x and y become 0. Asking
    // for the box inside the loop would give a different origin after each moved corner.
    const BoundingBoxPtr box = getBoundingBox();
    for (int i = 1; i <= 4; ++i)
        if (const PointPtr p = m_corners->getPts()->getPoint(i))
            p->setPoint(p->getX() - box->getX(), p->getY() - box->getY());
    return true;
}

BoundingBoxPtr clsStraightTextProperties::getBoundingBox() const
{
    auto box = std::make_shared<clsBoundingBox>();
    qint32 minX = std::numeric_limits<qint32>::max(), minY = std::numeric_limits<qint32>::max();
    qint32 maxX = std::numeric_limits<qint32>::min(), maxY = std::numeric_limits<qint32>::min();
    bool any = false;
    for (int i = 1; i <= 4; ++i) {
        const PointPtr p = m_corners->getPts()->getPoint(i);
        if (!p)
            continue;
        any = true;
        minX = NumberUtilities::smaller(minX, p->getX());
        minY = NumberUtilities::smaller(minY, p->getY());
        maxX = NumberUtilities::larger(maxX, p->getX());
        maxY = NumberUtilities::larger(maxY, p->getY());
    }
    if (any)
        NumberUtilities::runStep([&] {
            // Both end coordinates belong to the box, hence the added 1: corners from 0 to 80 give
            // a width of 81.
            box->setBounds(minX, minY, NumberUtilities::add(NumberUtilities::sub(maxX, minX), 1),
                           NumberUtilities::add(NumberUtilities::sub(maxY, minY), 1));
        });
    return box;
}

PointPtr clsStraightTextProperties::getRefPoint() const
{
    const auto pts = m_corners->getPts();
    const PointPtr p1 = pts->getPoint(1), p2 = pts->getPoint(2), p3 = pts->getPoint(3), p4 = pts->getPoint(4);
    if (!p1 || !p2 || !p3 || !p4)
        return std::make_shared<clsPoint>();
    const auto mid = [](const clsPoint& a, const clsPoint& b) {
        return clsPoint(halfOf(a.getX(), b.getX()), halfOf(a.getY(), b.getY()));
    };
    const clsPoint top = mid(*p1, *p2);
    const clsPoint bottom = mid(*p4, *p3);
    // Row by row from the top left of the unturned text. The points come from the turned corners,
    // so they turn with the text. Vertical alignment 1 and horizontal alignment 2 give 1 * 3 + 2 +
    // 1 = 6, the middle of the right edge. An index outside 1 to 9 gives a default point.
    const clsPoint grid[9] = {*p1, top, *p2, mid(*p1, *p4), mid(top, bottom), mid(*p2, *p3), *p4, bottom, *p3};
    const int index = m_vAlign * 3 + m_hAlign + 1;
    if (index < 1 || index > 9)
        return std::make_shared<clsPoint>();
    return std::make_shared<clsPoint>(grid[index - 1].getX(), grid[index - 1].getY());
}

bool clsStraightTextProperties::draw(clsDrawContext& context, const QString& textRTF, qint32 x, qint32 y)
{
    clsRtfBox lease;
    RichTextBox* box = lease.getRtfBox().get();
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    if (!box || !device)
        return false;
    box->setTextRTF(textRTF);
    const PointPtr p1 = m_corners->getP1();
    // x and y are the top left of the bounding box. Corner 1 is stored relative to that box, so
    // adding it gives the point where the turned text starts.
    return modFontRendering::drawTextAt(device.get(), askWysiwyg(), x + p1->getX(), y + p1->getY(), box, whole(m_angle),
                                        m_spacing, m_widthScaling);
}

bool clsStraightTextProperties::modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax, QString& textRTF)
{
    // Measured first so that the offsets apply to the corners of the present text. When this
    // fails, neither the text nor the stretch has been touched.
    if (!computeCoordinates(textRTF, clsBoundingBox()))
        return false;
    const BoundingBoxPtr before = getBoundingBox();
    // getBoundingBox builds a new box on each call, so changing the target leaves the box before
    // the drag intact for the ratios below.
    const BoundingBoxPtr target = getBoundingBox();
    target->modifyBox(dxMin, dyMin, dxMax, dyMax);
    const qint32 a = whole(m_angle);
    const auto diagonal = [](const clsBoundingBox& b) { return std::hypot(double(b.getWidth()), double(b.getHeight())); };
    double factor = 1.0;
    // The line height runs vertically at 0 and 180 degrees and horizontally at 90 and 270, so that
    // side sets the font factor: a height going from 40 to 60 gives 1.5. At other angles the
    // diagonals are compared: 300 by 400 growing to 600 by 800 gives 1000 / 500 = 2. A zero
    // measure leaves the size alone.
    if (a % 180 == 0)
        factor = before->getHeight() != 0 ? double(target->getHeight()) / before->getHeight() : 1.0;
    else if (a % 90 == 0)
        factor = before->getWidth() != 0 ? double(target->getWidth()) / before->getWidth() : 1.0;
    else
        factor = diagonal(*before) != 0 ? diagonal(*target) / diagonal(*before) : 1.0;
    modRTF::scaleRtfFontSizes(textRTF, factor);
    const double kept = m_widthScaling;
    // The stretch is taken out to measure the natural length at the new font size. If that is 300
    // and the target is 330 long, the stretch becomes 1.1. Measuring with the old stretch still in
    // place would count it twice.
    m_widthScaling = 1.0;
    computeCoordinates(textRTF, clsBoundingBox());
    const BoundingBoxPtr natural = getBoundingBox();
    if (m_allowWidthScaling) {
        if (a % 180 == 0)
            m_widthScaling = natural->getWidth() != 0 ? double(target->getWidth()) / natural->getWidth() : 1.0;
        else if (a % 90 == 0)
            m_widthScaling = natural->getHeight() != 0 ? double(target->getHeight()) / natural->getHeight() : 1.0;
        else
            m_widthScaling = 1.0;
        computeCoordinates(textRTF, clsBoundingBox());
    } else {
        m_widthScaling = kept;
    }
    return true;
}

bool clsStraightTextProperties::assignObject(const clsStraightTextProperties* other)
{
    if (!other)
        return false;
    m_angle = other->m_angle;
    m_hAlign = other->m_hAlign;
    m_vAlign = other->m_vAlign;
    m_spacing = other->m_spacing;
    m_allowWidthScaling = other->m_allowWidthScaling;
    m_widthScaling = other->m_widthScaling;
    // The content is taken over into this object's own corners; the pointer is not shared, so the
    // two texts can be laid out separately.
    m_corners->assignObject(other->m_corners.get());
    return true;
}

bool clsStraightTextProperties::assignObject(const infPersistentObject& other)
{
    // An object of another class casts to null, which the overload above answers with false.
    return assignObject(dynamic_cast<const clsStraightTextProperties*>(&other));
}

QString clsStraightTextProperties::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("Angle"), m_angle)
                                          + s.writeValue(QStringLiteral("HAlign"), m_hAlign)
                                          + s.writeValue(QStringLiteral("VAlign"), m_vAlign)
                                          + s.writeValue(QStringLiteral("Spacing"), m_spacing)
                                          + s.writeBoolean(QStringLiteral("AllowWidthScaling"), m_allowWidthScaling)
                                          + s.writeValue(QStringLiteral("WidthScaling"), m_widthScaling)
                                          + m_corners->writeObject() + kCrLf);
}

bool clsStraightTextProperties::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // The corners' block is cut out so that a key inside it cannot be mistaken for one of this
    // object's own. It is read from the full text at the end.
    const QString own = s.withoutBlocks(text, {m_corners->getSaveTag()});
    // A number that is missing keeps its present value; the stretch permission, in contrast, falls
    // back to false.
    if (const auto v = modGeometryText::readRealNumber(own, QStringLiteral("Angle")))
        m_angle = *v;
    if (const auto v = modGeometryText::readWholeNumber(own, QStringLiteral("HAlign")))
        m_hAlign = *v;
    if (const auto v = modGeometryText::readWholeNumber(own, QStringLiteral("VAlign")))
        m_vAlign = *v;
    if (const auto v = modGeometryText::readRealNumber(own, QStringLiteral("Spacing")))
        m_spacing = *v;
    m_allowWidthScaling = s.readBoolean(own, QStringLiteral("AllowWidthScaling"), false);
    if (const auto v = modGeometryText::readRealNumber(own, QStringLiteral("WidthScaling")))
        m_widthScaling = *v;
    m_corners->readObject(text);
    return true;
}
