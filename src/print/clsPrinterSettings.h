#pragma once

#include "document/clsKeptSection.h"

// A document's printer settings (printer, paper, driver settings). Until the printer subsystem
// reads them, their stored text is kept as it is; the paper chosen for a page is remembered.
class clsPrinterSettings : public clsKeptSection
{
public:
    enum PrinterType : int { ptWindows = 0, ptEPL2 = 6, ptZPL2 = 7 };

    QString getSaveTag() const override { return QStringLiteral("Printer"); }
    QString getClassName() const override { return QStringLiteral("clsPrinterSettings"); }
    int getPrinterType() const { return ptWindows; }
    // Chooses the standard paper that holds a page of this size (thousandths of an inch) in its
    // orientation (1 portrait, 2 landscape); false when none does.
    bool autoSelectPaper(double pageWidth, double pageHeight, int orientation);
    // The paper last chosen, a standard paper name; empty before any choice.
    QString getSelectedPaper() const { return m_selectedPaper; }

private:
    QString m_selectedPaper;
};
