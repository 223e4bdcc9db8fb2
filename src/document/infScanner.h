#pragma once

#include "document/clsKeptSection.h"
#include "platform/ComPortSettings.h"

#include <QImage>
#include <QList>
#include <QStringList>

#include <optional>

// An ID-document scanner: its settings (which every document and workstation keep) and, for the
// kinds that have one, its device. A kind whose own settings are not modelled keeps the text it
// read. Every member answers a neutral value rather than failing; only SCAN, getTextData and
// getImageData say why, in their message.
class infScanner : public clsKeptSection
{
public:
    enum ScannerType : int { stScanShell = 0, stGenericCom = 1, stAssureTec = 2 };
    enum DocumentType : int { dtLicense = 0, dtPassport = 1, dtBusinessCard = 2 };
    // Scanner field codes: -1 none; 50 to 52 are the image fields.
    enum ScannerField : int { sfNone = -1, sfScannedDocument = 50, sfFace = 51, sfSignature = 52 };

    virtual int getType() const { return stScanShell; }
    virtual void setType(int type) { Q_UNUSED(type); }
    virtual int getDocumentType() const { return 0; }
    virtual void setDocumentType(int type) { Q_UNUSED(type); }
    virtual int getProcessingType() const { return 0; }
    virtual void setProcessingType(int type) { Q_UNUSED(type); }
    virtual QString getRegion() const { return {}; }
    virtual void setRegion(const QString& value) { Q_UNUSED(value); }
    virtual QString getCountry() const { return {}; }
    virtual void setCountry(const QString& value) { Q_UNUSED(value); }
    virtual QString getState() const { return {}; }
    virtual void setState(const QString& value) { Q_UNUSED(value); }
    virtual bool getAutoFeed() const { return false; }
    virtual void setAutoFeed(bool value) { Q_UNUSED(value); }
    virtual bool isScannerLoaded() { return false; }
    virtual void calibrate() {}
    // Acquires one document (data: the raw text of readers whose data arrives elsewhere).
    virtual bool SCAN(bool retrieveMessage, QString& message, const QString& data)
    {
        Q_UNUSED(retrieveMessage);
        Q_UNUSED(message);
        Q_UNUSED(data);
        return false;
    }
    virtual bool getTextData(int fieldCode, QString& value, bool retrieveMessage, QString& message)
    {
        Q_UNUSED(fieldCode);
        Q_UNUSED(value);
        Q_UNUSED(retrieveMessage);
        Q_UNUSED(message);
        return false;
    }
    virtual bool getImageData(int fieldCode, QImage& image, bool retrieveMessage, QString& message)
    {
        Q_UNUSED(fieldCode);
        Q_UNUSED(image);
        Q_UNUSED(retrieveMessage);
        Q_UNUSED(message);
        return false;
    }
    virtual std::optional<QList<int>> getTextFields() const { return std::nullopt; }
    virtual std::optional<QList<int>> getImageFields() const { return std::nullopt; }
    virtual std::optional<QList<int>> getDocumentTypes() const { return std::nullopt; }
    virtual std::optional<QList<int>> getProcessingTypes() const { return std::nullopt; }
    virtual std::optional<QStringList> getRegions() const { return std::nullopt; }
    virtual std::optional<QStringList> getCountries() const { return std::nullopt; }
    virtual std::optional<QStringList> getStates() const { return std::nullopt; }
    virtual void setAllowScanIDCards(bool value) { Q_UNUSED(value); }
    virtual bool getAllowScanIDCards() const { return false; }
    virtual void setAllowScanBusinessCards(bool value) { Q_UNUSED(value); }
    virtual bool getAllowScanBusinessCards() const { return false; }
    virtual void setAllowScanPassports(bool value) { Q_UNUSED(value); }
    virtual bool getAllowScanPassports() const { return false; }
    virtual void setAllowRegionAdjustments(bool value) { Q_UNUSED(value); }
    virtual bool getAllowRegionAdjustments() const { return false; }
    virtual bool doesScannerSupportAutoFeed() const { return false; }
    virtual bool isAutoFeedEnabled() const { return false; }
    virtual void setUseComPort(bool value) { Q_UNUSED(value); }
    virtual bool getUseComPort() const { return false; }
    // The serial port's settings; none for scanners that use no port.
    virtual void setComSettings(const ComPortSettings* settings) { Q_UNUSED(settings); }
    virtual ComPortSettings* getComSettings() { return nullptr; }
    virtual bool GetDisplayRiskFactor() const { return false; }
    virtual void SetDisplayRiskFactor(bool value) { Q_UNUSED(value); }
    // Whether the device answers at all (its library loaded, the reader attached).
    virtual bool isScannerConnected() { return false; }
    // Whether the attached model reads documents of this type.
    virtual bool canScanDocumentType(int documentType) { Q_UNUSED(documentType); return false; }
    // What the passport reader judged of the last document: a risk of 0 to 100 and its alerts
    // (each with a risk of 0 to 1 above 0).
    struct ScanAlert
    {
        double risk = 0;
        QString name;
        QString description;
    };
    virtual double getRiskFactor() const { return 0; }
    virtual QList<ScanAlert> getAlerts() const { return {}; }
    // The attached card scanner's model code, as its library reports it; 0 when unknown.
    virtual int getScannerModel() { return 0; }

    // The 77 text fields in the order every list offers them, and the three image fields.
    static QList<int> standardTextFields()
    {
        return {0,  1,  2,  3,  4,  5,  6,  7,  54, 55, 56, 57, 58, 8,  69, 9,  10, 12, 11, 13,
                14, 15, 16, 17, 18, 19, 76, 77, 74, 75, 20, 21, 22, 23, 24, 25, 70, 26, 27, 53,
                28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 59, 60, 61, 62, 63,
                71, 72, 73, 43, 44, 45, 46, 47, 78, 79, 48, 49, 64, 65, 66, 67, 68};
    }
    static QList<int> standardImageFields() { return {sfScannedDocument, sfFace, sfSignature}; }
};
