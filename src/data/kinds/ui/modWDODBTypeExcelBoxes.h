#pragma once

class QWidget;

// The boxes of modWDODBTypeExcel: its entries put into a list or combo box.
namespace modWDODBTypeExcelBoxes {
void fillBoxWithFileFormats(QWidget* box);
} // namespace modWDODBTypeExcelBoxes
