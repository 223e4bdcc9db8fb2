/*
 * Finds the standard paper that fits a page given in thousandths of an inch and keeps its name;
 * without a match the earlier choice stays.
 */
#include "print/clsPrinterSettings.h"

#include "document/modClasses.h"

#include <QPageSize>
#include <QSizeF>

RALLYON_REGISTER_CLASS(clsPrinterSettings);

bool clsPrinterSettings::autoSelectPaper(double pageWidth, double pageHeight, int orientation)
{
    if (pageWidth <= 0 || pageHeight <= 0)
        return false;
    // Papers are listed portrait; a landscape page lies across one.
    const bool landscape = orientation == 2;
    // A landscape page of 11000 by 8500 is looked up as 8.5 by 11 inches.
    const QSizeF inches(landscape ? pageHeight / 1000.0 : pageWidth / 1000.0,
                        landscape ? pageWidth / 1000.0 : pageHeight / 1000.0);
    const QPageSize::PageSizeId id = QPageSize::id(inches, QPageSize::Inch, QPageSize::FuzzyOrientationMatch);
    if (id == QPageSize::Custom)
        return false;
    m_selectedPaper = QPageSize::name(id);
    return true;
}
