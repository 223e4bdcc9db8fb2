/*
 * Keeps one colour free to mean transparency and supplies interface colours that do not collide
 * with it. The screen depth selects a mask and a substitute, held together in one process-wide
 * record; a colour that would look like the mask at that depth is swapped for the substitute. The
 * interface greys and the button face all pass through that test. System colours are read from the
 * application's palette, with a fallback when there is none.
 */
#include "base/modColor.h"

#include "base/modCLShare.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPalette>
#include <QScreen>

#include <optional>

namespace modColor {

namespace {
// Depth, mask and substitute belong together and are replaced as one, because the comparison
// rounds colours by the same depth that chose the mask.
struct ReservedColors {
    int depth = 24;
    quint32 mask = 0xFFFEFF;
    quint32 substitute = 0xFFFFFF;
};

ReservedColors colorsForDepth(int bitsPerPixel)
{
    return {bitsPerPixel, getReservedMaskColorForDepth(bitsPerPixel), getSubstituteColorForDepth(bitsPerPixel)};
}

// Taken from the screen when first asked, so that a caller before start-up's initialisation sees
// the colours of the screen in use; without a screen, those of a true-colour one.
ReservedColors& reserved()
{
    static ReservedColors colors = colorsForDepth(getColorDepth() > 0 ? getColorDepth() : 24);
    return colors;
}

// The colour the screen shows for a colour at the reserved colours' depth.
quint32 nearestOnScreen(quint32 colour)
{
    // Rounding drops the low bits that a shallow screen cannot show, so two colours that look
    // alike there compare equal. Above 16 bits nothing is rounded.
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

quint32 colourOf(const QColor& c)
{
    // Red goes into the lowest byte, the reverse of QColor's own rgb() value, which would swap red
    // and blue here.
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

// The cast gives null both without an application and with a plain QCoreApplication, neither of
// which has a palette or a screen to ask.
const QGuiApplication* guiApplication() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }

// The palette colour that stands for a system colour index (COLOR_SCROLLBAR 0 to COLOR_MENUBAR 30).
std::optional<QColor> systemColour(int index)
{
    const QGuiApplication* app = guiApplication();
    if (!app)
        return std::nullopt;
    const QPalette palette = app->palette();
    switch (index) {
    case 0: return palette.color(QPalette::Button);                          // scroll bar
    case 1: return palette.color(QPalette::Dark);                            // desktop
    case 2: case 13: case 27: case 29: return palette.color(QPalette::Highlight);
    case 3: case 28: return palette.color(QPalette::Mid);                    // inactive caption
    case 4: case 30: return palette.color(QPalette::Window);                  // menu, menu bar
    case 5: return palette.color(QPalette::Base);                            // window
    case 6: case 21: return palette.color(QPalette::Shadow);                 // frame, dark shadow
    case 7: return palette.color(QPalette::WindowText);                      // menu text
    case 8: return palette.color(QPalette::Text);                            // window text
    case 9: case 14: return palette.color(QPalette::HighlightedText);
    case 10: case 11: case 15: return palette.color(QPalette::Button);       // borders, button face
    case 12: return palette.color(QPalette::Dark);                           // application workspace
    case 16: return palette.color(QPalette::Dark);                           // button shadow
    case 17: case 19: return palette.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);                          // button highlight
    case 22: return palette.color(QPalette::Midlight);                       // 3D light
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    case 25: return QColor(Qt::black);                                       // unused index
    case 26: return palette.color(QPalette::Link);                           // hot-tracked item
    default: return std::nullopt;
    }
}

// The lighter and darker greys add or subtract one step in all three channels with a single
// integer operation. That works only while no channel carries or borrows: adding 0x3C3C3C gives
// 0xF0F8FC, but a step of 0x40 would push red, 0xC0, over into green.
constexpr quint32 kInterfaceBase = 0xB4BCC0; // red 192, green 188, blue 180
constexpr quint32 kButtonFace = 0x8000000F;
}

quint32 getReservedMaskColorForDepth(int bitsPerPixel) { return bitsPerPixel > 16 ? 0xFFFEFF : 0xFF0000; }

quint32 getSubstituteColorForDepth(int bitsPerPixel)
{
    // The substitute must remain distinct from the mask after rounding. At 16 bits blue 244
    // becomes 240 and the mask's 255 becomes 248. At 8 bits both would become 192, so blue 128 is
    // used there, which stays 128.
    return bitsPerPixel > 16 ? 0xFFFFFF : (bitsPerPixel > 8 ? 0xF40000 : 0x800000);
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
    if (!guiApplication())
        return 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

int getColorDepth(const QPaintDevice* device) { return device ? device->depth() : 0; }

quint32 avoidReservedColor(quint32 colour)
{
    // At 16 bits 0xFA0000 rounds to 0xF80000, as the mask does, and is replaced by 0xF40000. At 24
    // bits only 0xFFFEFF itself is replaced.
    return nearestOnScreen(colour) == nearestOnScreen(reserved().mask) ? reserved().substitute : colour;
}

quint32 translateColor(quint32 oleColour, quint32 defaultColour)
{
    // The top byte tells the kind of colour. 0x8000000F has 0x80 there and index 15, the button
    // face; an index above 30, or a missing palette, leads to the default, as does any other top
    // byte.
    switch (oleColour >> 24) {
    case 0x00:
    case 0x02: return oleColour & 0xFFFFFF;
    case 0x80: {
        const auto colour = systemColour(int(oleColour & 0xFFFFFF));
        return colour ? colourOf(*colour) : defaultColour;
    }
    default: return defaultColour;
    }
}

quint32 getButtonFaceColor()
{
    const QGuiApplication* app = guiApplication();
    return app ? colourOf(app->palette().color(QPalette::Button)) : 0;
}

quint32 getInterfaceColor() { return avoidReservedColor(kInterfaceBase); }
quint32 getLightInterfaceColor() { return avoidReservedColor(kInterfaceBase + 0x1E1E1E); }
quint32 getLighterInterfaceColor() { return avoidReservedColor(kInterfaceBase + 0x3C3C3C); }
quint32 getDarkInterfaceColor() { return avoidReservedColor(kInterfaceBase - 0x1E1E1E); }
quint32 getDarkestInterfaceColor() { return avoidReservedColor(kInterfaceBase - 0x3C3C3C); }
quint32 getShadowInterfaceColor() { return avoidReservedColor(kInterfaceBase - 0x5A5A5A); }
// Without a palette this falls back to the base grey, unlike getButtonFaceColor, which then gives
// 0.
quint32 getInterfaceButtonFaceColor() { return avoidReservedColor(translateColor(kButtonFace, kInterfaceBase)); }
quint32 getInterfaceBackColor() { return getInterfaceButtonFaceColor(); }

bool initializeCustomColors(std::span<quint32> colours)
{
    // Checked before anything is written, so a span that is too short is left untouched.
    if (colours.size() < 16) {
        modCLShare::reportError(QStringLiteral("initializeCustomColors"), modCLShare::kErrRuntime,
                                QStringLiteral("The custom colours need sixteen places."));
        return false;
    }
    for (int i = 16; i >= 1; --i)
        colours[i - 1] = quint32(255 - 14 * i) * 0x010101;
    return true;
}

} // namespace modColor
