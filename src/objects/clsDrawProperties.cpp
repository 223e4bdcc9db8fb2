/*
 * Holds, compares and stores the three values of an outline: pattern, width and colour. A new
 * object starts from the modDefaults values, and reading replaces just the items found in the
 * text, so a sparse block leaves the others at their earlier values. Writing and reading share the
 * three key names, so changing a key would stop it matching text that is already stored.
 */
#include "objects/clsDrawProperties.h"

#include "base/modColor.h"
#include "base/modGeometryText.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"
#include "util/modDefaults.h"

namespace {
const QString kPattern = QStringLiteral("DrawPattern");
const QString kColor = QStringLiteral("DrawColor");
const QString kWidth = QStringLiteral("DrawWidth");
}

clsDrawProperties::clsDrawProperties()
    : m_drawPattern(modDefaults::getDefaultDrawPattern()),
      m_drawWidth(modDefaults::getDefaultDrawWidth()),
      m_drawColor(modDefaults::getDefaultPenColor())
{
}

bool clsDrawProperties::assignObject(const clsDrawProperties* other)
{
    if (!other)
        return false;
    m_drawWidth = other->m_drawWidth;
    m_drawPattern = other->m_drawPattern;
    m_drawColor = other->m_drawColor;
    return true;
}

bool clsDrawProperties::assignObject(const infPersistentObject& other)
{
    // The cast gives null for an object of another class, and the pointer overload then returns
    // false and changes nothing.
    return assignObject(dynamic_cast<const clsDrawProperties*>(&other));
}

bool clsDrawProperties::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsDrawProperties::readObjectView(const TaggedTextView& text)
{
    if (text.isEmpty())
        return true;
    if (const auto v = modGeometryText::readWholeNumber(text, kPattern))
        m_drawPattern = *v;
    // Read as a real number and narrowed through qint64, because a colour above 2147483647 does
    // not fit a signed 32-bit whole number.
    if (const auto v = modGeometryText::readRealNumber(text, kColor))
        m_drawColor = quint32(qint64(*v));
    if (const auto v = modGeometryText::readRealNumber(text, kWidth))
        m_drawWidth = *v;
    return true;
}

QString clsDrawProperties::writeObject() const { return writtenText(); }

void clsDrawProperties::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    TaggedTextWriter::appendValue(out, kPattern, m_drawPattern);
    TaggedTextWriter::appendValue(out, kColor, qint64(m_drawColor));
    TaggedTextWriter::appendValue(out, kWidth, m_drawWidth);
    TaggedTextWriter::closeBlock(out, tag);
}

void clsDrawProperties::correctColors(quint32, quint32) { m_drawColor = modColor::avoidReservedColor(m_drawColor); }

bool clsDrawProperties::isSameAs(const clsDrawProperties* other) const
{
    return other && other->m_drawPattern == m_drawPattern && other->m_drawWidth == m_drawWidth
        && other->m_drawColor == m_drawColor;
}
