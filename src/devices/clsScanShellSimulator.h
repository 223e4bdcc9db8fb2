#pragma once

#include "devices/infScanShellSdk.h"

#include <QImage>
#include <QMap>
#include <QSet>
#include <QStringList>

// The card scanner's library without hardware: a test (or a demonstration) writes the script of
// what the device answers, and reads back the calls the session made, in order. The objects this
// makes all share the one script.
class clsScanShellSimulator : public infScanShellSdk
{
public:
    struct Script
    {
        // Library objects whose driver module is missing ("scanner", "idReader", "regionTable",
        // "barcodeReader", "passportReader", "businessCardReader", "imageTools").
        QSet<QString> missing;
        int ready = 1;
        int documentLoaded = 0;
        int paper = 0;
        int model = 9;
        int calibrationNeeded = 0;
        int calibrationNeededAfterCalibrate = 0;
        int scanResult = 1;
        QImage document; // written to the scan file by a scan that succeeds
        int detectedState = 1;
        int detectedRotation = 0;
        QMap<QString, int> stateIds;
        int idProcessResult = 1;
        int idRefreshResult = 1;
        QMap<int, QString> idItems;
        QMap<int, QString> regionItems;
        QImage face;
        QImage signature;
        int barcodeProcessResult = 1;
        int barcodeRefreshResult = 1;
        QMap<int, QString> barcodeItems;
        int passportProcessResult = 1;
        QMap<int, QString> passportItems;
        int businessCardProcessResult = 0;
        // Business-card entries by field id; every entry but the last of a field has status -8.
        QMap<int, QStringList> businessCardEntries;
        int rotateResult = 0;
        // The region table: regions in order, their countries, each country's states; a state
        // listed in disabledStates is not offered.
        QStringList regions;
        QMap<QString, QStringList> regionCountries;
        QMap<QString, QStringList> countryStates;
        QSet<QString> disabledStates;
        QStringList calls;
    };

    clsScanShellSimulator() : m_script(std::make_shared<Script>()) {}
    Script& script() { return *m_script; }

    std::unique_ptr<ScanShellScanner> createScanner() override;
    std::unique_ptr<ScanShellIdReader> createIdReader() override;
    std::unique_ptr<ScanShellRegionTable> createRegionTable() override;
    std::unique_ptr<ScanShellBarcodeReader> createBarcodeReader() override;
    std::unique_ptr<ScanShellPassportReader> createPassportReader() override;
    std::unique_ptr<ScanShellBusinessCardReader> createBusinessCardReader() override;
    std::unique_ptr<ScanShellImageTools> createImageTools() override;

private:
    std::shared_ptr<Script> m_script;
};
