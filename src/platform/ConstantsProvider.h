#pragma once

#include <QString>

// Fixed values of the barcode classes.
namespace ConstantsProvider {

// Limits of a barcode's bar reduction, thousandths of an inch.
constexpr int kBarReductionMinimum = 0;
constexpr int kBarReductionMaximum = 50;
// The size of a barcode's readable text when the user has no preference, points.
constexpr int kBarcodeFontSize = 10;
// The application identifier that older UCC/EAN-128 data without one is given.
inline QString getUccDefaultApplicationIdentifier() { return QStringLiteral("00"); }

} // namespace ConstantsProvider

namespace ConstantsProvider {
// The font of captions and links that their host has not chosen.
inline QString getDefaultFontName() { return QStringLiteral("Arial"); }
constexpr double kDefaultFontSize = 8.25;
} // namespace ConstantsProvider
