/*
 * Holds how a shape's inside is filled and moves that state between objects and tagged text.
 * Copying takes the plain values over and passes the gradient part on to clsGradientProperties, so
 * the own gradient object stays in place and pointers to it remain valid. Reading first brings
 * older marker text to the current tag names, then picks up the values it finds; writing nests the
 * gradient block inside the fill block.
 */
#include "objects/clsFillProperties.h"

#include "base/modColor.h"
#include "base/modGeometryText.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"
#include "util/modDefaults.h"
#include "util/modStoredText.h"

namespace {
const QString kColor = QStringLiteral("FillColor");
const QString kPattern = QStringLiteral("FillPattern");
const QString kStyle = QStringLiteral("FillStyle");
const QString kCrLf = QStringLiteral("\r\n");
}

clsFillProperties::clsFillProperties()
    : m_fillColor(modDefaults::getDefaultFillColor()),
      m_fillPattern(modDefaults::getDefaultFillPattern()),
      m_gradient(std::make_shared<clsGradientProperties>())
{
}

bool clsFillProperties::assignObject(const clsFillProperties* other)
{
    if (!other)
        return false;
    m_fillColor = other->m_fillColor;
    m_fillPattern = other->m_fillPattern;
    m_fillStyle = other->m_fillStyle;
    setGradientProperties(*other->m_gradient);
    return true;
}

bool clsFillProperties::assignObject(const infPersistentObject& other)
{
    // The cast yields null for an object of another type, so the call returns false and changes
    // nothing.
    return assignObject(dynamic_cast<const clsFillProperties*>(&other));
}

void clsFillProperties::setGradientProperties(std::shared_ptr<clsGradientProperties>& gradient)
{
    if (!gradient)
        gradient = std::make_shared<clsGradientProperties>();
    m_gradient->assignObject(gradient.get());
}

void clsFillProperties::setGradientProperties(const clsGradientProperties& gradient)
{
    m_gradient->assignObject(&gradient);
}

void clsFillProperties::replacePoundTags(QString& text)
{
    // The older "FillStyle" held what is now the fill pattern.
    text = modStoredText::renameR5Tag(text, kColor, kColor);
    text = modStoredText::renameR5Tag(text, kStyle, kPattern);
}

bool clsFillProperties::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsFillProperties::readObjectView(const TaggedTextView& text)
{
    TaggedTextView current = text;
    if (!current.hasTag(getSaveTag())) {
        QString renamed = current.toString();
        replacePoundTags(renamed);
        current = TaggedTextView(renamed);
    }
    // The number goes through qint64 before it is narrowed, so a colour above 0x7FFFFFFF survives
    // and a negative one wraps: -1 becomes 0xFFFFFFFF. A missing value leaves the field as it was.
    if (const auto v = modGeometryText::readRealNumber(current, kColor))
        m_fillColor = quint32(qint64(*v));
    if (const auto v = modGeometryText::readWholeNumber(current, kPattern))
        m_fillPattern = *v;
    if (const auto v = modGeometryText::readWholeNumber(current, kStyle))
        m_fillStyle = *v;
    // The gradient gets the whole text and checks for its own tag, so it renames older markers for
    // itself.
    m_gradient->readObjectView(current);
    return true;
}

QString clsFillProperties::writeObject() const { return writtenText(); }

void clsFillProperties::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    TaggedTextWriter::appendValue(out, kColor, qint64(m_fillColor));
    TaggedTextWriter::appendValue(out, kPattern, m_fillPattern);
    TaggedTextWriter::appendValue(out, kStyle, m_fillStyle);
    m_gradient->writeObjectTo(out);
    TaggedTextWriter::appendCrLf(out);
    TaggedTextWriter::closeBlock(out, tag);
}

// Both arguments are ignored: the colour is checked whatever the mask colours were.
void clsFillProperties::correctColors(quint32, quint32) { m_fillColor = modColor::avoidReservedColor(m_fillColor); }

bool clsFillProperties::isSameAs(const clsFillProperties* other) const
{
    return other && other->m_fillColor == m_fillColor && other->m_fillPattern == m_fillPattern
        && other->m_fillStyle == m_fillStyle && m_gradient->isSameAs(other->m_gradient.get());
}
