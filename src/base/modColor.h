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

// The system's button-face colour; the interface base colour (red 192, green 188, blue 180) made
// darker by 0x3C3C3C for lines and by 0x5A5A5A for shadows.
quint32 getInterfaceBackColor();
quint32 getDarkestInterfaceColor();
quint32 getShadowInterfaceColor();
// The canvas's colours: the interface base colour, and it made darker or lighter by 0x1E1E1E
// (the label's shadow, its outline and the hatching of the surround).
quint32 getInterfaceBaseColor();
quint32 getDarkInterfaceColor();
quint32 getLightInterfaceColor();

} // namespace modColor
