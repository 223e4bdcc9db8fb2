/*
 * Reads a stored value as a double, from plain text or from a tagged view, and builds the
 * whole-number readers on top, so whatever is no real number is no whole number either.
 */
#include "base/modGeometryText.h"

#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"

namespace modGeometryText {

std::optional<double> readRealNumber(const QString& text, const QString& key)
{
    const QVariant raw = TaggedTextSerializer::instance().readValue(text, key);
    if (!raw.isValid())
        return std::nullopt;
    bool ok = false;
    // Outer blanks are dropped; " 12.5 " gives 12.5, while "12 mm" or an empty value clears ok and
    // gives none instead of 0.
    const double value = raw.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<qint32> readWholeNumber(const QString& text, const QString& key)
{
    const std::optional<double> value = readRealNumber(text, key);
    return value ? NumberUtilities::toInt32(*value) : std::nullopt;
}

std::optional<double> readRealNumber(const TaggedTextView& text, QStringView key) { return text.readNumber(key); }

std::optional<qint32> readWholeNumber(const TaggedTextView& text, QStringView key)
{
    const std::optional<double> value = text.readNumber(key);
    return value ? NumberUtilities::toInt32(*value) : std::nullopt;
}

} // namespace modGeometryText
