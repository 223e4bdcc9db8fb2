#pragma once

class QWidget;

// The boxes of modWDODBTypeDbase: its entries put into a list or combo box.
namespace modWDODBTypeDbaseBoxes {
void fillBoxWithFileFormats(QWidget* box);
} // namespace modWDODBTypeDbaseBoxes
