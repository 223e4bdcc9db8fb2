#include "tracking/clsQuendelServerUserPrefs.h"

#include "platform/BarcodeOptions.h"
#include "platform/PrinterOptions.h"
#include "platform/clsFontSymbol.h"
#include "tracking/clsOptionsDatabase.h"
#include "tracking/clsOptionsDesign.h"
#include "tracking/clsOptionsGrid.h"

clsQuendelServerUserPrefs::clsQuendelServerUserPrefs()
    : m_drawing(std::make_shared<clsOptionsDesign>()),
      m_barcode(std::make_shared<BarcodeOptions>()),
      m_grid(std::make_shared<clsOptionsGrid>()),
      m_database(std::make_shared<clsOptionsDatabase>()),
      m_printer(std::make_shared<PrinterOptions>()),
      m_fontSymbol(std::make_shared<clsFontSymbol>())
{
}

clsQuendelServerUserPrefs::~clsQuendelServerUserPrefs() = default;
