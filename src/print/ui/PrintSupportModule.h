#pragma once

#include "base/infPrintTarget.h"

#include <QStringList>

#include <memory>

// Qt's printing support lives in a module (librallyon_printsupport, the CUPS printer target) loaded
// on the first printer made or listed, so a start that prints nothing does not link it. These are
// the module's entries and their callers.
namespace PrintSupportModule {

// rallyon_printsupport_make_target: clsCupsPrintTarget::make done in the module.
using MakeTarget = void (*)(const QString& printerName, std::shared_ptr<infPrintTarget>* target);
// rallyon_printsupport_printer_names: the printers installed on this workstation.
using PrinterNames = void (*)(QStringList* names);

// The printer's target; none when it is not installed or the module cannot be loaded.
std::shared_ptr<infPrintTarget> makeTarget(const QString& printerName);
// The installed printers; none when the module cannot be loaded.
QStringList availablePrinterNames();

} // namespace PrintSupportModule
