#pragma once

class QString;
class QWidget;

// The boxes of modWDODBTypeText: its entries put into a list or combo box.
namespace modWDODBTypeTextBoxes {
void fillBoxWithCurrencyPosFormats(QWidget* box, const QString& currencySymbol, int selectFormat);
void fillBoxWithCurrencyNegFormats(QWidget* box, const QString& currencySymbol, int selectFormat);
void fillBoxWithTextColumnTypes(QWidget* box);
} // namespace modWDODBTypeTextBoxes
