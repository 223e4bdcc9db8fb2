#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class DrawSurface;
class clsBarcode;

// The layouts the symbology renderers share: they ask the encoder for refined data, bar pattern
// and readable text, lay out the module width, bar zone and text span in the barcode's box and
// hand the drawing to modBarcode. Every procedure answers false when something could not be drawn.
namespace modBarcodeRendering {

// The readable text a standard-layout renderer shows for its refined data.
using TextOfRefined = std::optional<QString> (*)(int code, const QString& refined, const clsBarcode& barcode,
                                                 const QString& settings);

// One encoder answer for the barcode, its own text as the settings; none on failure.
std::optional<QString> encode(int mode, int code, const QString& data, const QString& settings);

// Code 39, Code 93, Code 128, UCC/EAN-128, Codabar, MSI and the 2 of 5 codes.
bool renderStandard(DrawSurface* device, qint32 x, qint32 y, const QString& data, const clsBarcode& barcode, int code,
                    TextOfRefined textOf);
// The readable texts of the standard layout.
std::optional<QString> encoderText(int code, const QString& refined, const clsBarcode& barcode, const QString& settings);
std::optional<QString> codabarText(int code, const QString& refined, const clsBarcode& barcode, const QString& settings);
std::optional<QString> refinedText(int code, const QString& refined, const clsBarcode& barcode, const QString& settings);
std::optional<QString> textWithCheck(int code, const QString& refined, const clsBarcode& barcode,
                                     const QString& settings);
std::optional<QString> uccText(int code, const QString& refined, const clsBarcode& barcode, const QString& settings);

// POSTNET (module 20, bars 125 high), Australia Post and Royal Mail (module 21, 200 high).
bool renderPostal(DrawSurface* device, qint32 x, qint32 y, const QString& data, const clsBarcode& barcode, int code);

// UPC-A, UPC-E, EAN-13, EAN-8, ISBN and ISSN.
bool renderEanFamily(DrawSurface* device, qint32 x, qint32 y, const QString& data, const clsBarcode& barcode, int code);
// The EAN-13 digits and add-on digits over bars drawn with module c and count n.
bool renderEan13Text(DrawSurface* device, qint32 x, qint32 y, qint32 c, qint32 n, const clsBarcode& barcode,
                     const QString& refined);
// The two- and five-digit add-ons drawn alone.
bool renderAddOn(DrawSurface* device, qint32 x, qint32 y, const QString& data, const clsBarcode& barcode, int code);

} // namespace modBarcodeRendering
