#pragma once

class QString;
class QWidget;

// The boxes of modWDODataTypeFormatting: its categories and data types put into a list or combo box.
namespace modWDODataTypeFormattingBoxes {
void fillBoxWithCategories(QWidget* box, int dbType);
void fillBoxWithDataTypesForCategory(QWidget* box, const QString& category, int dbType);
} // namespace modWDODataTypeFormattingBoxes
