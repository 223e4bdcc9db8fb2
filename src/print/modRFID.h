#pragma once

#include <QString>

class clsDrawContext;

// Writes a card's or label's RFID tag by printer type: card printers of types 0 and 2 through the
// card encoder component, ZPL II label printers (type 7) as an RFID block in the label's raw job.
// Also installs the card-encoding steps that the ID modules hand on while a card prints.
namespace modRFID {

// True when the tag was handed on. On type 7 a data text holding "^" or "~" (the language's
// command prefixes) is refused and nothing is written; a failed write answers false too.
bool encodeRFID(clsDrawContext& context, const QString& data);
// "^RS8", "^RFW,A", "^FD" with the data, "^FS", each line ending in CR LF.
QString buildZPL2RFIDCommands(const QString& data);
// The block into the context's open raw job; false when not all of it was written.
bool sendZPL2RFIDCommands(clsDrawContext& context, const QString& data);

// Installs the steps (once is enough; later calls change nothing).
void installEncodingSteps();

} // namespace modRFID
