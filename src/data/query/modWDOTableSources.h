#pragma once

#include "data/kinds/HelperUtilities.h"

#include <QString>
#include <QList>
#include <QPair>

// Which table names of a data source are offered to users, the category prefix of names in
// mixed lists (categories are TableCategory values), and the default linked table of the
// current user.
namespace modWDOTableSources {

QString addTableTypePrefix(const QString& tableName, int category);
QString removeTableTypePrefix(const QString& text, int category);
QString captionTableTypePlural(int category);
QString captionTableTypeName(int category);
// The entries of a category box in order (caption, category); queries are never offered.
QList<QPair<QString, int>> getTableTypeCategories();
QString getVisibleTableName(const QString& tableName, int dataSourceKind);
bool isTableVisible(const QString& tableName, int dataSourceKind);
bool isSystemTable(const QString& tableName);
bool isPeopleSampleTable(const QString& tableName);
bool isAssetSampleTable(const QString& tableName);
bool isIDCardSampleTable(const QString& tableName);
bool isLabelSampleTable(const QString& tableName);
bool isCardholdersTable(const QString& tableName);
QString getDefaultLinkedTableName();
void setDefaultLinkedTableName(const QString& tableName);

} // namespace modWDOTableSources
