#pragma once

#include <QtGlobal>

// The reserved mask colour, which stands for transparent pixels in scratch pictures and design
// pictures, and the substitute that replaces it in design colours. Both follow the screen's
// colour depth. Colours are 0x00BBGGRR.
namespace modColor {

// Sets the reserved colours from the screen's colour depth (run at start-up).
void initializeReservedColors();
// The same for a given depth in bits per pixel.
void setReservedColorsForDepth(int bitsPerPixel);
quint32 getReservedMaskColor();
quint32 getReservedSubstituteColor();
// The screen's colour depth in bits per pixel; 0 when there is no screen.
int getColorDepth();
// The colour unchanged, unless the screen would show it as the reserved mask colour; then the substitute.
quint32 avoidReservedColor(quint32 colour);

} // namespace modColor
