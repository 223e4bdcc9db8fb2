#include "base/modColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace modColor {

namespace {
struct ReservedColors {
    int depth = 24;
    quint32 mask = 0xFFFEFF;
    quint32 substitute = 0xFFFFFF;
};

ReservedColors colorsForDepth(int bitsPerPixel)
{
    ReservedColors r;
    r.depth = bitsPerPixel;
    r.mask = bitsPerPixel > 16 ? 0xFFFEFF : 0xFF0000;
    r.substitute = bitsPerPixel > 16 ? 0xFFFFFF : (bitsPerPixel > 8 ? 0xF40000 : 0x800000);
    return r;
}

// Taken from the screen when first asked, so that every caller sees the colours of the screen in
// use; without a screen, those of a true-colour one.
ReservedColors& reserved()
{
    static ReservedColors colors = colorsForDepth(getColorDepth() > 0 ? getColorDepth() : 24);
    return colors;
}

// The colour the screen shows for a colour at the reserved colours' depth.
quint32 nearestOnScreen(quint32 colour)
{
    const int depth = reserved().depth;
    if (depth > 16)
        return colour & 0xFFFFFF;
    const quint32 r = colour & 0xFF;
    const quint32 g = (colour >> 8) & 0xFF;
    const quint32 b = (colour >> 16) & 0xFF;
    if (depth > 8) // five bits of red and blue, six of green
        return (r & 0xF8) | ((g & 0xFC) << 8) | ((b & 0xF8) << 16);
    return (r & 0xE0) | ((g & 0xE0) << 8) | ((b & 0xC0) << 16);
}
}

void setReservedColorsForDepth(int bitsPerPixel) { reserved() = colorsForDepth(bitsPerPixel); }

void initializeReservedColors()
{
    const int depth = getColorDepth();
    setReservedColorsForDepth(depth > 0 ? depth : 24);
}

quint32 getReservedMaskColor() { return reserved().mask; }
quint32 getReservedSubstituteColor() { return reserved().substitute; }

int getColorDepth()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

quint32 avoidReservedColor(quint32 colour)
{
    return nearestOnScreen(colour) == nearestOnScreen(reserved().mask) ? reserved().substitute : colour;
}

namespace {
constexpr quint32 kInterfaceBase = 0xB4BCC0; // red 192, green 188, blue 180
}

quint32 getInterfaceBackColor()
{
    if (const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QColor c = app->palette().color(QPalette::Button);
        return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
    }
    return 0xF0F0F0;
}

quint32 getDarkestInterfaceColor() { return kInterfaceBase - 0x3C3C3C; }
quint32 getShadowInterfaceColor() { return kInterfaceBase - 0x5A5A5A; }
quint32 getInterfaceBaseColor() { return avoidReservedColor(kInterfaceBase); }
quint32 getDarkInterfaceColor() { return avoidReservedColor(kInterfaceBase - 0x1E1E1E); }
quint32 getLightInterfaceColor() { return avoidReservedColor(kInterfaceBase + 0x1E1E1E); }

} // namespace modColor
