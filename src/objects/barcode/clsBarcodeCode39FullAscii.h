#pragma once

#include "objects/barcode/clsBarcodeCode39.h"

// Code 39 Full ASCII: every ASCII character, shown as Code 39 is, with the same check-digit methods.
class clsBarcodeCode39FullAscii : public clsBarcodeCode39
{
public:
    QString getSaveTag() const override { return QStringLiteral("Code39FullAscii"); }

    QString getOldSaveTag() const override { return QStringLiteral("Code 39 Full Ascii"); }

    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderStandard(device, x, y, data, barcode, BarcodeEncoder::bcCode39FullAscii,
                                                   &modBarcodeRendering::textWithCheck);
    }
};
