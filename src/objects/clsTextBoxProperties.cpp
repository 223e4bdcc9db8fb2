/*
 * Lays rich text out in a box and draws it, turned by the layout's angle. The box holds only a
 * width and a height, with its top-left corner taken as the origin, so the caller supplies the
 * position when drawing. Drawing combines a start corner chosen by the angle, an offset across the
 * lines chosen by the vertical alignment, and the line and cross lengths, which swap the box sides
 * for sideways text. Shrinking a text to the line length is a separate step that rewrites the
 * caller's rich text and must come before drawing.
 */
#include "objects/clsTextBoxProperties.h"

#include "base/modClasses.h"
#include "base/modGeometryText.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"
#include "render/clsRtfBox.h"
#include "render/modFontRendering.h"
#include "render/modRTF.h"


namespace {
// A value with no 32-bit result becomes 0 instead of failing.
qint32 whole(double v) { return NumberUtilities::toInt32(v).value_or(0); }
}

void clsTextBoxProperties::initializeObject()
{
    m_angle = 0;
    m_hAlign = 0;
    m_vAlign = 0;
    m_wordWrap = true;
    m_boxWidth = 1.0;
    m_boxHeight = 1.0;
    m_fitToBox = true;
}

// Upright and upside-down text runs along the width, sideways text along the height. In a 300 by
// 100 box the line length is 300 at 0 or 180 degrees and 100 at 90 or 270.
qint32 clsTextBoxProperties::getLineLength() const
{
    return whole(m_angle) % 180 == 0 ? whole(m_boxWidth) : whole(m_boxHeight);
}

qint32 clsTextBoxProperties::getCrossLength() const
{
    return whole(m_angle) % 180 == 0 ? whole(m_boxHeight) : whole(m_boxWidth);
}

// The box takes the outer size as it is, whatever the text or angle. The sides stay unturned here
// because getLineLength and getCrossLength do the swapping.
bool clsTextBoxProperties::computeCoordinates(const QString& textRTF, const clsBoundingBox& outerBounds)
{
    Q_UNUSED(textRTF);
    m_boxWidth = outerBounds.getWidth();
    m_boxHeight = outerBounds.getHeight();
    return true;
}

BoundingBoxPtr clsTextBoxProperties::getBoundingBox() const
{
    return std::make_shared<clsBoundingBox>(0, 0, whole(m_boxWidth), whole(m_boxHeight));
}

PointPtr clsTextBoxProperties::getRefPoint() const
{
    return std::make_shared<clsPoint>(whole(m_boxWidth / 2.0), whole(m_boxHeight / 2.0));
}

// The corner where reading begins turns with the text: in a 300 by 100 box it is (0, 100) at 90
// degrees, (300, 100) at 180 and (300, 0) at 270. The angles are compared exactly.
PointPtr clsTextBoxProperties::getStartPoint() const
{
    if (m_angle == 0)
        return std::make_shared<clsPoint>(0, 0);
    if (m_angle == 90)
        return std::make_shared<clsPoint>(0, whole(m_boxHeight));
    if (m_angle == 180)
        return std::make_shared<clsPoint>(whole(m_boxWidth), whole(m_boxHeight));
    if (m_angle == 270)
        return std::make_shared<clsPoint>(whole(m_boxWidth), 0);
    return std::make_shared<clsPoint>();
}

// Top alignment needs no offset, so it returns before the costly measuring. A text that cannot be
// measured is placed as if aligned to the top.
QPoint clsTextBoxProperties::getVerticalOffset(const QString& textRTF) const
{
    if (m_vAlign == 0)
        return {};
    qint32 w = 0, h = 0;
    if (!modFontRendering::computeRichTextExtent(textRTF, askWysiwyg(), 0.0, 1.0, w, h))
        return {};
    // With a cross length of 500 and a text height of 200, the spare room is 300: bottom alignment
    // moves the text by 300, middle by 150.
    const qint32 spare = getCrossLength() - h;
    qint32 d = 0;
    if (m_vAlign == 2)
        d = spare;
    else if (m_vAlign == 1)
        d = whole(spare / 2.0);
    // A text taller than the box has negative spare room. Holding the offset at 0 keeps its first
    // line at the start edge and lets the overflow fall at the far end.
    d = NumberUtilities::larger(0, d);
    // The offset points away from the start corner in the direction in which lines follow each
    // other: rightwards at 90 degrees, upwards at 180, leftwards at 270.
    if (m_angle == 90)
        return {d, 0};
    if (m_angle == 180)
        return {0, -d};
    if (m_angle == 270)
        return {-d, 0};
    return {0, d};
}

bool clsTextBoxProperties::draw(clsDrawContext& context, const QString& textRTF, qint32 x, qint32 y)
{
    // The box below is a raw pointer obtained through this object, which therefore has to stay in
    // scope until the text is drawn.
    clsRtfBox lease;
    RichTextBox* box = lease.getRtfBox().get();
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    if (!box || !device)
        return false;
    box->setTextRTF(textRTF);
    const QPoint offset = getVerticalOffset(textRTF);
    const PointPtr start = getStartPoint();
    modFontRendering::drawTextInBox(device.get(), askWysiwyg(), x + start->getX() + offset.x(),
                                    y + start->getY() + offset.y(), getLineLength(), getCrossLength(), box,
                                    whole(m_angle), 0.0, 1.0, m_wordWrap);
    return true;
}

// Only the size of the changed box is kept. Moving the left or top edge alters the width or height
// here, while the new position is left to the caller.
bool clsTextBoxProperties::modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax, QString& textRTF)
{
    const BoundingBoxPtr box = getBoundingBox();
    box->modifyBox(dxMin, dyMin, dxMax, dyMax);
    computeCoordinates(textRTF, *box);
    return true;
}

void clsTextBoxProperties::fitToBox(QString& textRTF)
{
    qint32 w = 0, h = 0;
    if (!modFontRendering::computeRichTextExtent(textRTF, askWysiwyg(), 0.0, 1.0, w, h))
        return;
    const qint32 length = getLineLength();
    // A text of width 2000 on a line of 1000 is scaled by 1000 / 2200, about 0.45, and ends near
    // 909. The margin leaves room for font sizes that do not scale exactly. A line length of 0 or
    // less would give a useless factor, so the text is then left alone.
    if (w > length && length > 0)
        modRTF::scaleRtfFontSizes(textRTF, double(length) / (w * 1.1));
}

bool clsTextBoxProperties::assignObject(const clsTextBoxProperties* other)
{
    if (!other)
        return false;
    m_angle = other->m_angle;
    m_hAlign = other->m_hAlign;
    m_vAlign = other->m_vAlign;
    m_wordWrap = other->m_wordWrap;
    m_boxWidth = other->m_boxWidth;
    m_boxHeight = other->m_boxHeight;
    m_fitToBox = other->m_fitToBox;
    return true;
}

bool clsTextBoxProperties::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsTextBoxProperties*>(&other));
}

QString clsTextBoxProperties::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("Angle"), m_angle)
                                          + s.writeValue(QStringLiteral("HAlign"), m_hAlign)
                                          + s.writeValue(QStringLiteral("VAlign"), m_vAlign)
                                          + s.writeBoolean(QStringLiteral("WordWrap"), m_wordWrap)
                                          + s.writeValue(QStringLiteral("BoxWidth"), m_boxWidth)
                                          + s.writeValue(QStringLiteral("BoxHeight"), m_boxHeight)
                                          + s.writeBoolean(QStringLiteral("FitToBox"), m_fitToBox));
}

// A number that cannot be read leaves its field as it was, whereas the two flags are assigned on
// every read.
bool clsTextBoxProperties::readObject(const QString& text)
{
    using modGeometryText::readRealNumber;
    using modGeometryText::readWholeNumber;
    const auto& s = TaggedTextSerializer::instance();
    if (const auto v = readRealNumber(text, QStringLiteral("Angle")))
        m_angle = *v;
    if (const auto v = readWholeNumber(text, QStringLiteral("HAlign")))
        m_hAlign = *v;
    if (const auto v = readWholeNumber(text, QStringLiteral("VAlign")))
        m_vAlign = *v;
    m_wordWrap = s.readBoolean(text, QStringLiteral("WordWrap"), false);
    if (const auto v = readRealNumber(text, QStringLiteral("BoxWidth")))
        m_boxWidth = *v;
    if (const auto v = readRealNumber(text, QStringLiteral("BoxHeight")))
        m_boxHeight = *v;
    m_fitToBox = s.readBoolean(text, QStringLiteral("FitToBox"), false);
    return true;
}
