/*
 * Passes the category and type entries built by modWDODataTypeFormatting for a data-source kind on
 * to modBoxFiller.
 */
#include "data/schema/ui/modWDODataTypeFormattingBoxes.h"

#include "data/schema/modWDODataTypeFormatting.h"
#include "util/ui/modBoxFiller.h"

namespace modWDODataTypeFormattingBoxes {

void fillBoxWithCategories(QWidget* box, int dbType)
{
    modBoxFiller::fillBox(box, modWDODataTypeFormatting::getCategoryEntries(dbType));
}

// The type list depends on the category, so it must be filled again whenever that or the kind
// changes.
void fillBoxWithDataTypesForCategory(QWidget* box, const QString& category, int dbType)
{
    modBoxFiller::fillBox(box, modWDODataTypeFormatting::getDataTypesForCategoryEntries(category, dbType));
}

} // namespace modWDODataTypeFormattingBoxes
