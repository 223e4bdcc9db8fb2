#pragma once

#include <QSize>

// The resolution a design is saved as a picture at: at least 50 dots per inch in steps of 25, and
// at most what keeps the picture's longer side near 4096 pixels (never below 72). Page sizes are
// thousandths of an inch.
namespace modSaveDPI {

constexpr int kMinimumResolution = 50;
constexpr int kResolutionStep = 25;
int getMaximumResolution(double pageWidth, double pageHeight);
// The resolution within the limits of the page.
int clipResolution(int dpi, double pageWidth, double pageHeight);
QSize getImageSize(double pageWidth, double pageHeight, int dpi);

} // namespace modSaveDPI
