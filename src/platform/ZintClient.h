#pragma once

#include <QString>

#include <zint.h>

// libzint's calls (linear barcodes and QR Code). The library is opened with the first symbol
// encoded rather than linked: a start that draws no barcode does not load it.
struct ZintClient
{
#define RALLYON_ZINT_CALLS(X) X(ZBarcode_Create) X(ZBarcode_Delete) X(ZBarcode_Encode)
#define RALLYON_ZINT_MEMBER(name) decltype(&::name) name = nullptr;
    RALLYON_ZINT_CALLS(RALLYON_ZINT_MEMBER)
#undef RALLYON_ZINT_MEMBER

    // The loaded library; null (with the reason in *error) when it or one of its calls is missing.
    static const ZintClient* get(QString* error = nullptr);
};
