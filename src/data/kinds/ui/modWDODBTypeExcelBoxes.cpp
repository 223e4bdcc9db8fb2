/*
 * Hands the Excel file-format entries to the shared box filler, keeping widget code apart from the
 * entries.
 */
#include "data/kinds/ui/modWDODBTypeExcelBoxes.h"

#include "data/kinds/modWDODBTypeExcel.h"
#include "util/ui/modBoxFiller.h"

namespace modWDODBTypeExcelBoxes {

void fillBoxWithFileFormats(QWidget* box) { modBoxFiller::fillBox(box, modWDODBTypeExcel::getFileFormatEntries()); }

} // namespace modWDODBTypeExcelBoxes
