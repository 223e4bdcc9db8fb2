#pragma once

#include <QString>

#include "platform/TaggedTextView.h"

#include <optional>

// Reading stored numbers of the geometry: a value item read as a real number and made whole by
// rounding half to even; none when the item is absent, holds no number or does not fit 32 bits.
namespace modGeometryText {

std::optional<qint32> readWholeNumber(const QString& text, const QString& key);
std::optional<double> readRealNumber(const QString& text, const QString& key);
std::optional<qint32> readWholeNumber(const TaggedTextView& text, QStringView key);
std::optional<double> readRealNumber(const TaggedTextView& text, QStringView key);

} // namespace modGeometryText
