#pragma once

#include <QPixmap>

// Drawings of the ID scanners the scan step shows, so the visitor sees which device to use and
// where the document goes.
namespace modScannerPictures {

enum ScannerPicture : int {
    spScanShell800 = 0,
    spScanShell1000 = 1,
    spSnapShell = 2,
    spSnapShellPassport = 3,
    spSnapShellR2 = 4,
    spBarcodeMagStripeScanner = 5,
    spAssureTecScanner = 6
};

// The picture of the card scanner's model by the code its library reports; -1 for a code that
// has none.
int pictureForScannerModel(int modelCode);

QPixmap drawScannerPicture(int picture);

} // namespace modScannerPictures
