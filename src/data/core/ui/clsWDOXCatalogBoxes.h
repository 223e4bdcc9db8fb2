#pragma once

class QString;
class QWidget;
class clsWDOXCatalog;

// The boxes of clsWDOXCatalog: its table names put into a list or combo box, the catalogue
// first. Each item's data is the category of its table type.
namespace clsWDOXCatalogBoxes {
void fillBoxWithTableNames(clsWDOXCatalog& catalog, QWidget* box, const QString& selectedTableName, bool withCategory,
                           int dbType);
void appendBoxWithTableNames(clsWDOXCatalog& catalog, QWidget* box, const QString& selectedTableName,
                             bool withCategory, int dbType);
void fillBoxWithTableNamesForTableType(clsWDOXCatalog& catalog, QWidget* box, int tableType,
                                       const QString& selectedTableName, bool withCategory, int dbType);
void appendBoxWithTableNamesForTableType(clsWDOXCatalog& catalog, QWidget* box, int tableType,
                                         const QString& selectedTableName, bool withCategory, int dbType);
} // namespace clsWDOXCatalogBoxes
