#pragma once

#include <QString>

#include <memory>

// The card scanner's own library, as the scanner session uses it. The maker's library is not
// available on this platform, so these interfaces are ours: the session reaches the device only
// through them, and a scripted simulator implements them. An empty image name means the image
// just scanned. Result codes are the library's (1 done, negative an error code) unless a member
// says otherwise.

class ScanShellScanner
{
public:
    virtual ~ScanShellScanner() = default;
    virtual int readyStatus() = 0;          // 1: a scanner is connected and ready
    virtual int documentLoadedStatus() = 0; // 1: a document is inserted
    virtual int paperStatus() = 0;          // above 0: a document waits
    virtual int modelCode() = 0;
    virtual int calibrationNeededStatus() = 0; // non-zero: calibration needed
    virtual void calibrate() = 0;
    virtual void setResolution(int dotsPerInch) = 0;
    virtual void setColourScheme(int scheme) = 0;
    virtual void setAutoCrop(bool value) = 0;
    virtual void setAutoRotate(bool value) = 0;
    virtual void setScanFilePath(const QString& path) = 0;
    virtual int scan() = 0; // 1: the image is in the scan file
};

class ScanShellIdReader
{
public:
    virtual ~ScanShellIdReader() = default;
    // A state id (negative: an error code); rotation receives the rotation the image needs.
    virtual int detectState(const QString& image, int& rotation) = 0;
    virtual int stateIdOfName(const QString& stateName) = 0;
    virtual int process(const QString& image, int stateId) = 0;
    virtual int refreshResults() = 0;
    virtual QString item(int fieldCode) = 0;
    virtual int faceImageToFile(const QString& image, const QString& path, int stateId) = 0;
    virtual int signatureImageToFile(const QString& image, const QString& path, int stateId) = 0;
    virtual QString countryName(int countryId) = 0;
    virtual int firstState(int countryId) = 0; // -11 ends
    virtual int nextState(int countryId) = 0;  // -11 ends
    virtual int stateEnabled(int stateId) = 0; // 1: offered
    virtual QString stateName(int stateId) = 0;
};

class ScanShellRegionTable
{
public:
    virtual ~ScanShellRegionTable() = default;
    virtual int firstRegion() = 0; // -9 ends
    virtual int nextRegion() = 0;  // -9 ends
    virtual QString regionName(int regionId) = 0;
    virtual int regionIdOfName(const QString& name) = 0;
    virtual int firstCountry(int regionId) = 0; // -9 ends
    virtual int nextCountry(int regionId) = 0;  // -9 ends
    virtual int countryIdOfName(const QString& name) = 0;
    virtual QString item(int fieldCode) = 0;
    virtual void resetResults() = 0;
};

class ScanShellBarcodeReader
{
public:
    virtual ~ScanShellBarcodeReader() = default;
    virtual int process(const QString& image) = 0;
    virtual int refresh() = 0;
    virtual QString item(int fieldCode) = 0;
};

class ScanShellPassportReader
{
public:
    virtual ~ScanShellPassportReader() = default;
    virtual int process(const QString& image) = 0;
    virtual QString item(int fieldCode) = 0;
    virtual int faceImageToFile(const QString& image, const QString& path) = 0;
};

class ScanShellBusinessCardReader
{
public:
    virtual ~ScanShellBusinessCardReader() = default;
    // A rotation code of 0 or above, or a negative error code.
    virtual int process(const QString& image) = 0;
    // Status -8 or -7: further entries of the field may follow.
    virtual QString entry(int fieldId, int index, int& status) = 0;
};

class ScanShellImageTools
{
public:
    virtual ~ScanShellImageTools() = default;
    // 0 when done, else an error code; empty paths act on the image just scanned.
    virtual int rotate(const QString& source, int rotation, int flags, const QString& destination) = 0;
};

// Creates the library's objects; each answers none when its driver module is missing.
class infScanShellSdk
{
public:
    virtual ~infScanShellSdk() = default;
    virtual std::unique_ptr<ScanShellScanner> createScanner() = 0;
    virtual std::unique_ptr<ScanShellIdReader> createIdReader() = 0;
    virtual std::unique_ptr<ScanShellRegionTable> createRegionTable() = 0;
    virtual std::unique_ptr<ScanShellBarcodeReader> createBarcodeReader() = 0;
    virtual std::unique_ptr<ScanShellPassportReader> createPassportReader() = 0;
    virtual std::unique_ptr<ScanShellBusinessCardReader> createBusinessCardReader() = 0;
    virtual std::unique_ptr<ScanShellImageTools> createImageTools() = 0;
};
