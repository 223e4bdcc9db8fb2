/*
 * Fills or extends a list or combo box with table names that a catalogue supplies. The caller's
 * selection, category flag and database type pass unchanged to the catalogue, and its entries go
 * straight on to modBoxFiller. The fill pair uses fillBox and the append pair appendBox; in each
 * pair, one function also passes a table type.
 */
#include "data/core/ui/clsWDOXCatalogBoxes.h"

#include "data/core/clsWDOXCatalog.h"
#include "util/ui/modBoxFiller.h"

// Without a box the catalogue is not read for a fill.
namespace clsWDOXCatalogBoxes {

void fillBoxWithTableNames(clsWDOXCatalog& catalog, QWidget* box, const QString& selectedTableName, bool withCategory,
                           int dbType)
{
    if (box)
        modBoxFiller::fillBox(box, catalog.getTableNameEntries(selectedTableName, withCategory, dbType));
}

void appendBoxWithTableNames(clsWDOXCatalog& catalog, QWidget* box, const QString& selectedTableName,
                             bool withCategory, int dbType)
{
    // Unlike in the fill functions, the catalogue is read here whatever the box is, and the box
    // pointer is passed on untested.
    modBoxFiller::appendBox(box, catalog.getTableNameEntries(selectedTableName, withCategory, dbType));
}

void fillBoxWithTableNamesForTableType(clsWDOXCatalog& catalog, QWidget* box, int tableType,
                                       const QString& selectedTableName, bool withCategory, int dbType)
{
    if (box)
        modBoxFiller::fillBox(box,
                              catalog.getTableNamesForTableTypeEntries(tableType, selectedTableName, withCategory, dbType));
}

void appendBoxWithTableNamesForTableType(clsWDOXCatalog& catalog, QWidget* box, int tableType,
                                         const QString& selectedTableName, bool withCategory, int dbType)
{
    modBoxFiller::appendBox(box,
                            catalog.getTableNamesForTableTypeEntries(tableType, selectedTableName, withCategory, dbType));
}

} // namespace clsWDOXCatalogBoxes
