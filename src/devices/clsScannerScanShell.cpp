/*
 * Passes clsScannerScanShell to the class registration macro, nothing more.
 */
#include "devices/clsScannerScanShell.h"

#include "document/modClasses.h"

RALLYON_REGISTER_CLASS(clsScannerScanShell);
