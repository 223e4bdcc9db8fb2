#pragma once

#include "document/infScanner.h"

// The card-scanner settings of a document. Until the scanners are built, their stored text is
// kept as it is.
class clsScannerScanShell : public infScanner
{
public:
    QString getSaveTag() const override { return QStringLiteral("ScannerScanShell"); }
    QString getClassName() const override { return QStringLiteral("clsScannerScanShell"); }
};
