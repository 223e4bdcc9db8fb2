#include "print/ui/PrintSupportModule.h"

#include "platform/OptionalModule.h"
#include "print/ui/clsCupsPrintTarget.h"

namespace PrintSupportModule {

std::shared_ptr<infPrintTarget> makeTarget(const QString& printerName)
{
    std::shared_ptr<infPrintTarget> target;
    if (const auto make = OptionalModule::resolveAs<MakeTarget>("printsupport", "rallyon_printsupport_make_target"))
        make(printerName, &target);
    return target;
}

QStringList availablePrinterNames()
{
    QStringList names;
    if (const auto list = OptionalModule::resolveAs<PrinterNames>("printsupport", "rallyon_printsupport_printer_names"))
        list(&names);
    return names;
}

} // namespace PrintSupportModule

// Here rather than in the module, so the program installs the printers without loading it.
void clsCupsPrintTarget::install() { modPrintTargets::setPrinterTargetMaker(&PrintSupportModule::makeTarget); }
