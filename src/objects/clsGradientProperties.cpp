/*
 * Keeps the two colours and the direction of a gradient, copies and compares them, and stores them
 * as one tagged block. A new object takes its colours from the default pen and fill. Reading works
 * on a view of the text: without the block's own tag the text is taken as the older form and its
 * markers are renamed first, after which both forms share the same lookups.
 */
#include "objects/clsGradientProperties.h"

#include "base/modColor.h"
#include "base/modGeometryText.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"
#include "util/modDefaults.h"
#include "util/modStoredText.h"

namespace {
const QString kStart = QStringLiteral("StartColor");
const QString kEnd = QStringLiteral("EndColor");
const QString kStyle = QStringLiteral("GradientStyle");
}

clsGradientProperties::clsGradientProperties()
{
    const quint32 pen = modDefaults::getDefaultPenColor();
    const quint32 fill = modDefaults::getDefaultFillColor();
    // A default gradient from one colour to itself would show nothing: black to white instead.
    if (fill == pen) {
        m_startColor = modColor::avoidReservedColor(0x000000);
        m_endColor = modColor::avoidReservedColor(0xFFFFFF);
    } else {
        m_startColor = pen;
        m_endColor = fill;
    }
}

bool clsGradientProperties::assignObject(const clsGradientProperties* other)
{
    // A null source returns false and leaves the values untouched; the overload below relies on
    // this when its cast fails.
    if (!other)
        return false;
    m_startColor = other->m_startColor;
    m_endColor = other->m_endColor;
    m_gradientType = other->m_gradientType;
    return true;
}

bool clsGradientProperties::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsGradientProperties*>(&other));
}

void clsGradientProperties::replacePoundTags(QString& text)
{
    // The name is the same on both sides, since only the form of the marker changes.
    for (const QString& name : {kStart, kEnd, kStyle})
        text = modStoredText::renameR5Tag(text, name, name);
}

bool clsGradientProperties::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsGradientProperties::readObjectView(const TaggedTextView& text)
{
    TaggedTextView current = text;
    if (!current.hasTag(getSaveTag())) {
        QString renamed = current.toString();
        replacePoundTags(renamed);
        current = TaggedTextView(renamed);
    }
    // Each value is optional: one that is missing keeps what the object held before, so a partial
    // text changes just the values it names.
    if (const auto v = modGeometryText::readRealNumber(current, kStart))
        m_startColor = quint32(qint64(*v));
    if (const auto v = modGeometryText::readRealNumber(current, kEnd))
        m_endColor = quint32(qint64(*v));
    if (const auto v = modGeometryText::readWholeNumber(current, kStyle))
        m_gradientType = *v;
    return true;
}

QString clsGradientProperties::writeObject() const { return writtenText(); }

void clsGradientProperties::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    // Widening to qint64 keeps the colour positive: 0xFFFFFFFF is handed over as 4294967295 rather
    // than -1.
    TaggedTextWriter::appendValue(out, kStart, qint64(m_startColor));
    TaggedTextWriter::appendValue(out, kEnd, qint64(m_endColor));
    TaggedTextWriter::appendValue(out, kStyle, m_gradientType);
    TaggedTextWriter::closeBlock(out, tag);
}

void clsGradientProperties::correctColors(quint32, quint32)
{
    m_startColor = modColor::avoidReservedColor(m_startColor);
    m_endColor = modColor::avoidReservedColor(m_endColor);
}

bool clsGradientProperties::isSameAs(const clsGradientProperties* other) const
{
    return other && other->m_gradientType == m_gradientType && other->m_startColor == m_startColor
        && other->m_endColor == m_endColor;
}
