#pragma once

class QWidget;

// The boxes of modWDODBTypeFoxpro: its entries put into a list or combo box.
namespace modWDODBTypeFoxproBoxes {
void fillBoxWithFileFormats(QWidget* box);
} // namespace modWDODBTypeFoxproBoxes
