#pragma once

#include <QtGlobal>

#include <span>

class QPaintDevice;

// The reserved mask colour, which stands for transparent pixels in scratch pictures and design
// pictures, and the substitute that replaces it in design colours; the designer's interface
// colours; the colour dialog's first custom colours. Colours are 0x00BBGGRR.
namespace modColor {

// Sets the reserved colours from the screen's colour depth (run at start-up, and again once the
// scratch pictures are loaded).
void initializeReservedColors();
// The same for a given depth in bits per pixel.
void setReservedColorsForDepth(int bitsPerPixel);
// The reserved colours of a depth: up to 8 bits blue 255 and blue 128, up to 16 bits blue 255 and
// blue 244, above 0xFFFEFF and white.
quint32 getReservedMaskColorForDepth(int bitsPerPixel);
quint32 getSubstituteColorForDepth(int bitsPerPixel);
quint32 getReservedMaskColor();
quint32 getReservedSubstituteColor();
// The screen's colour depth in bits per pixel; 0 when there is no screen.
int getColorDepth();
// A device's colour depth in bits per pixel; 0 without a device.
int getColorDepth(const QPaintDevice* device);
// The colour unchanged, unless the screen would show it as the reserved mask colour; then the substitute.
quint32 avoidReservedColor(quint32 colour);

// The RGB colour of an OLE colour: a plain or palette-relative colour as it is, a system colour
// (0x80000000 and its index) as this system shows it; anything else gives the default.
quint32 translateColor(quint32 oleColour, quint32 defaultColour);
// The system's button-face colour unchanged; 0 without a windowing system.
quint32 getButtonFaceColor();

// The designer's own surfaces: the base grey (red 192, green 188, blue 180), steps of 0x1E1E1E
// lighter and darker, and the button face, each kept off the reserved mask colour.
quint32 getInterfaceColor();
quint32 getLightInterfaceColor();
quint32 getLighterInterfaceColor();
quint32 getDarkInterfaceColor();
quint32 getDarkestInterfaceColor();
quint32 getShadowInterfaceColor();
quint32 getInterfaceButtonFaceColor();
// The same button face under the name the page previews know it by.
quint32 getInterfaceBackColor();

// The colour dialog's sixteen starting custom colours, greys from 0xF1F1F1 down to 0x1F1F1F by 14
// a channel; false (and reported) when the array has fewer than sixteen elements.
bool initializeCustomColors(std::span<quint32> colours);

} // namespace modColor
