#include "document/clsScannerScanShell.h"

#include "base/modClasses.h"

RALLYON_REGISTER_CLASS(clsScannerScanShell);
