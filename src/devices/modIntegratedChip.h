#pragma once

#include <QString>

class clsChipData;
class clsDrawContext;

// Encodes one chip set of the card being printed by its method: 0 the card encoder component,
// 1 a pass-through command drawn for the card printer (printer type 13 only), 2 an outside
// encoder program started with the data as its one argument.
namespace modIntegratedChip {

// True when the card may go on.
bool encodeChipData(clsDrawContext& context, const clsChipData& chipData, const QString& data, bool lastStep);
// Whether the card encoder accepts the set's settings.
bool isQuendelEncoderConfigured(const clsChipData& chipData);
// "~?4" (contact) or "~?5" (any other chip type), the data and CR LF.
QString buildPassthroughCommand(int chipType, const QString& data);

} // namespace modIntegratedChip
