/*
 * Lets the schema build the entries for a table or column box and hands them to modBoxFiller;
 * nothing is kept between calls.
 */
#include "data/schema/ui/clsWDOSchemaBoxes.h"

#include "data/schema/clsWDOSchema.h"
#include "util/ui/modBoxFiller.h"

// Without a box the catalogue is not read.
namespace clsWDOSchemaBoxes {

void fillBoxWithTablesForCategory(clsWDOSchema& schema, QWidget* box, int category, const QString& selectedName,
                                  int dbType)
{
    if (box)
        modBoxFiller::fillBox(box, schema.getTablesForCategoryEntries(category, selectedName, dbType));
}

// The column to select comes before the table name. Both are strings, so swapped arguments compile
// unnoticed.
void fillBoxWithAsciiColumnsForTable(clsWDOSchema& schema, QWidget* box, const QString& selectedColumn,
                                     const QString& tableName)
{
    if (box)
        modBoxFiller::fillBox(box, schema.getAsciiColumnsForTableEntries(selectedColumn, tableName));
}

} // namespace clsWDOSchemaBoxes
