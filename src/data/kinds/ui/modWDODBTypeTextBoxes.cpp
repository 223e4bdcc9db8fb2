/*
 * Passes the text source's currency samples and column types to the shared box filler. The
 * entries, including which one is chosen, are worked out in modWDODBTypeText, so a change to the
 * choices belongs there and not here.
 */
#include "data/kinds/ui/modWDODBTypeTextBoxes.h"

#include "data/kinds/modWDODBTypeText.h"
#include "util/ui/modBoxFiller.h"

namespace modWDODBTypeTextBoxes {

void fillBoxWithCurrencyPosFormats(QWidget* box, const QString& currencySymbol, int selectFormat)
{
    modBoxFiller::fillBox(box, modWDODBTypeText::getCurrencyPosFormatEntries(currencySymbol, selectFormat));
}

void fillBoxWithCurrencyNegFormats(QWidget* box, const QString& currencySymbol, int selectFormat)
{
    modBoxFiller::fillBox(box, modWDODBTypeText::getCurrencyNegFormatEntries(currencySymbol, selectFormat));
}

void fillBoxWithTextColumnTypes(QWidget* box) { modBoxFiller::fillBox(box, modWDODBTypeText::getTextColumnTypeEntries()); }

} // namespace modWDODBTypeTextBoxes
