/*
 * Runs text around an ellipse given by two radii and a start angle, and converts between that
 * ellipse and the box around it. computeCoordinates turns a box into radii, getBoundingBox turns
 * the radii back into a box at the origin, and modify chains the two around a change of the box.
 * Drawing loads the rich text into a leased text box and passes it on to modFontRendering with the
 * centre, the radii and the angle.
 */
#include "objects/clsCircularTextProperties.h"

#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "base/modGeometryText.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"
#include "render/clsRtfBox.h"
#include "render/modFontRendering.h"


namespace {
// A number that cannot be converted to 32 bits becomes 0 instead of stopping the caller.
qint32 whole(double v) { return NumberUtilities::toInt32(v).value_or(0); }
}

bool clsCircularTextProperties::computeCoordinates(const QString& textRTF, const clsBoundingBox& outerBounds)
{
    Q_UNUSED(textRTF);
    // A box of width W spans W units with its right edge at x + W - 1: its centre lies (W - 1) / 2 in.
    m_rx = (double(outerBounds.getWidth()) - 1) / 2.0;
    m_ry = (double(outerBounds.getHeight()) - 1) / 2.0;
    if (m_symmetric) {
        // Both radii take the larger half, so the circle can reach past the shorter side of the
        // box: 101 by 61 gives 50 and 30, then 50 and 50, and getBoundingBox reports 101 by 101.
        const qint32 m = NumberUtilities::larger(whole(m_rx), whole(m_ry));
        m_rx = m;
        m_ry = m;
    }
    return true;
}

BoundingBoxPtr clsCircularTextProperties::getBoundingBox() const
{
    // The reverse of computeCoordinates: a width of 100 gave the radius 49.5, and 2 * 49.5 + 1 is
    // 100 again. A symmetric text has whole radii, so its box always has odd sides.
    return std::make_shared<clsBoundingBox>(0, 0, whole(2 * m_rx + 1), whole(2 * m_ry + 1));
}

PointPtr clsCircularTextProperties::getRefPoint() const { return std::make_shared<clsPoint>(whole(m_rx), whole(m_ry)); }

bool clsCircularTextProperties::draw(clsDrawContext& context, const QString& textRTF, qint32 x, qint32 y)
{
    // The box pointer below is a bare one taken from the lease, so the lease has to stay in scope
    // until the drawing is done.
    clsRtfBox lease;
    RichTextBox* box = lease.getRtfBox().get();
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    if (!box || !device)
        return false;
    box->setTextRTF(textRTF);
    // x and y are the top left corner of the box; adding the radii gives the centre that the
    // renderer works from.
    modFontRendering::drawCircularText(device.get(), askWysiwyg(), box, x + whole(m_rx), y + whole(m_ry), whole(m_rx),
                                       whole(m_ry), whole(m_angle), m_direction != 0, m_spacing);
    return true;
}

bool clsCircularTextProperties::modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax, QString& textRTF)
{
    // This box is a fresh copy at 0, 0. Only its new width and height reach the radii, so a shift
    // of its left or top edge is not kept here.
    const BoundingBoxPtr box = getBoundingBox();
    box->modifyBox(dxMin, dyMin, dxMax, dyMax);
    return computeCoordinates(textRTF, *box);
}

bool clsCircularTextProperties::assignObject(const clsCircularTextProperties* other)
{
    if (!other)
        return false;
    m_angle = other->m_angle;
    m_hAlign = other->m_hAlign;
    m_vAlign = other->m_vAlign;
    m_spacing = other->m_spacing;
    m_direction = other->m_direction;
    m_rx = other->m_rx;
    m_ry = other->m_ry;
    m_rd = other->m_rd;
    m_symmetric = other->m_symmetric;
    return true;
}

bool clsCircularTextProperties::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsCircularTextProperties*>(&other));
}

QString clsCircularTextProperties::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("Angle"), m_angle)
                                          + s.writeValue(QStringLiteral("HAlign"), m_hAlign)
                                          + s.writeValue(QStringLiteral("VAlign"), m_vAlign)
                                          + s.writeValue(QStringLiteral("Spacing"), m_spacing)
                                          + s.writeValue(QStringLiteral("Direction"), m_direction)
                                          + s.writeValue(QStringLiteral("Rx"), m_rx) + s.writeValue(QStringLiteral("Ry"), m_ry)
                                          + s.writeValue(QStringLiteral("Rd"), m_rd)
                                          + s.writeBoolean(QStringLiteral("Symmetric"), m_symmetric));
}

bool clsCircularTextProperties::readObject(const QString& text)
{
    using modGeometryText::readRealNumber;
    using modGeometryText::readWholeNumber;
    // A key that yields no number leaves its field as it was; the same holds for the numbers
    // below.
    if (const auto v = readRealNumber(text, QStringLiteral("Angle")))
        m_angle = *v;
    if (const auto v = readWholeNumber(text, QStringLiteral("Direction")))
        m_direction = *v;
    if (const auto v = readWholeNumber(text, QStringLiteral("HAlign")))
        m_hAlign = *v;
    if (const auto v = readWholeNumber(text, QStringLiteral("VAlign")))
        m_vAlign = *v;
    if (const auto v = readRealNumber(text, QStringLiteral("Spacing")))
        m_spacing = *v;
    if (const auto v = readRealNumber(text, QStringLiteral("Rx")))
        m_rx = *v;
    if (const auto v = readRealNumber(text, QStringLiteral("Ry")))
        m_ry = *v;
    if (const auto v = readRealNumber(text, QStringLiteral("Rd")))
        m_rd = *v;
    // Unlike the numbers, an absent key does not keep the current value but sets true.
    m_symmetric = TaggedTextSerializer::instance().readBoolean(text, QStringLiteral("Symmetric"), true);
    return true;
}
