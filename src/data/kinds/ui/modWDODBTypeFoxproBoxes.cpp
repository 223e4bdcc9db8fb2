/*
 * Hands the FoxPro file-format entries to the shared box filler, so the entries themselves need no
 * widget code.
 */
#include "data/kinds/ui/modWDODBTypeFoxproBoxes.h"

#include "data/kinds/modWDODBTypeFoxpro.h"
#include "util/ui/modBoxFiller.h"

namespace modWDODBTypeFoxproBoxes {

void fillBoxWithFileFormats(QWidget* box) { modBoxFiller::fillBox(box, modWDODBTypeFoxpro::getFileFormatEntries()); }

} // namespace modWDODBTypeFoxproBoxes
