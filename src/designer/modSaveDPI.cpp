/*
 * Ties a picture's pixel size to page size and resolution, with an upper limit that falls as the
 * page grows.
 */
#include "designer/modSaveDPI.h"

#include "platform/NumberUtilities.h"

namespace modSaveDPI {

namespace {
constexpr double kLongestSidePixels = 4096;
constexpr int kLeastMaximum = 72;
}

int getMaximumResolution(double pageWidth, double pageHeight)
{
    const double longer = qMax(pageWidth, pageHeight) / 1000.0;
    if (longer <= 0)
        return kLeastMaximum;
    // A longer side of 11000 gives 4096 / 11, so 372; one of 100000 would give 41 and is raised to
    // 72.
    return qMax(NumberUtilities::roundToInt32(kLongestSidePixels / longer), kLeastMaximum);
}

int clipResolution(int dpi, double pageWidth, double pageHeight)
{
    return qBound(kMinimumResolution, dpi, getMaximumResolution(pageWidth, pageHeight));
}

QSize getImageSize(double pageWidth, double pageHeight, int dpi)
{
    return {NumberUtilities::roundToInt32(pageWidth / 1000.0 * dpi), NumberUtilities::roundToInt32(pageHeight / 1000.0 * dpi)};
}

} // namespace modSaveDPI
