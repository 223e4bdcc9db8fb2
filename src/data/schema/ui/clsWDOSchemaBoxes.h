#pragma once

class QString;
class QWidget;
class clsWDOSchema;

// The boxes of clsWDOSchema: its table and column names put into a list or combo box, the
// schema first.
namespace clsWDOSchemaBoxes {
void fillBoxWithTablesForCategory(clsWDOSchema& schema, QWidget* box, int category, const QString& selectedName,
                                  int dbType);
void fillBoxWithAsciiColumnsForTable(clsWDOSchema& schema, QWidget* box, const QString& selectedColumn,
                                     const QString& tableName);
} // namespace clsWDOSchemaBoxes
