/*
 * Hands the dBase file-format entries to the shared box filler, keeping widget code apart from the
 * entries.
 */
#include "data/kinds/ui/modWDODBTypeDbaseBoxes.h"

#include "data/kinds/modWDODBTypeDbase.h"
#include "util/ui/modBoxFiller.h"

namespace modWDODBTypeDbaseBoxes {

void fillBoxWithFileFormats(QWidget* box) { modBoxFiller::fillBox(box, modWDODBTypeDbase::getFileFormatEntries()); }

} // namespace modWDODBTypeDbaseBoxes
