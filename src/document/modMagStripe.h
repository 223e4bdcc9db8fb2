#pragma once

#include <QString>

class DrawSurface;
class clsDrawContext;

// Magnetic-stripe tracks: the refinement of a track's data to its character set and length, the
// command texts that card printers take for each track, and the drawing of a command text at the
// page origin, where a card printer's driver takes it as an instruction rather than print it.
namespace modMagStripe {

// ---- refinement (standard 0 ISO, 1 Custom; tracks 1 to 3)
QString refineTrackData(const QString& text, int standard, int track);
// The allowed characters; empty for a track other than 1 to 3 under ISO.
QString getTrackCharacterSet(int standard, int track);
// The maximum length as decimal text ("255", "78", "39", "106"); empty as above.
QString getTrackMaxLength(int standard, int track);

// ---- commands per printer type (coercivity 0 low, 1 high)
// Whether the printer type takes track commands as drawn text.
bool hasTrackCommands(int printerType);
// windowsXP stands for the one system version on which printer type 16 marks track 3 with "~3+".
QString getTrackCommandPrefix(int track, int printerType, int coercivity, bool windowsXP = false);
QString getTrackCommandTerminator(int printerType);
// Prefix, text and terminator; empty for an empty text or a printer type without commands.
QString buildTrackCommand(int printerType, int track, const QString& text, int coercivity);
// Empty when the text may go out inside the printer type's command; otherwise the reason it may
// not: a text holding the terminator or "~" would end the command early or start another.
QString checkTrackText(int printerType, int track, const QString& text);

// Draws the command unchanged at the page origin of the printer device; false (reported) when it
// could not be drawn.
bool sendRTBCmd(DrawSurface* device, const QString& command);
// Builds and draws one track's command; nothing for an empty text or a type without commands.
void sendTrackCommand(DrawSurface* device, int printerType, int track, const QString& text, int coercivity);
// The three tracks in order on the context's printer device.
void sendTrackCommands(clsDrawContext& context, const QString& track1, const QString& track2, const QString& track3,
                       int coercivity);
// The card's tracks by the context's printer type: printer type 15 hands them to the card
// encoder, other types draw their commands. False, with the reason in error, when a track holds
// a character that would break its command (nothing of the card is sent then) or the card
// encoder failed.
bool encodeTracks(clsDrawContext& context, const QString& track1, const QString& track2, const QString& track3,
                  int coercivity, QString* error = nullptr);

} // namespace modMagStripe
