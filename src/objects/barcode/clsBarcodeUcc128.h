#pragma once

#include "objects/barcode/clsBarcodeCode128.h"

// UCC/EAN-128: data with parenthesised application identifiers; a text mask sees it without them.
// It keeps its code set as Code 128 does.
class clsBarcodeUcc128 : public clsBarcodeCode128
{
public:
    QString getSaveTag() const override { return QStringLiteral("UCC128"); }

    QString getOldSaveTag() const override { return QStringLiteral("UCC 128"); }

    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderStandard(device, x, y, data, barcode, BarcodeEncoder::bcUcc128,
                                                   &modBarcodeRendering::uccText);
    }
};
