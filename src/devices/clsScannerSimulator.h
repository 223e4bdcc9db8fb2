#pragma once

#include "document/infScanner.h"

#include <QMap>

#include <memory>

// A card scanner or passport reader that has no hardware: a test (or a demonstration) loads the
// document it will deliver, and may make a scan or one field fail. It answers as the card scanner
// (type 0) or as the passport reader (type 2) does through the scanner interface. Copies made
// with assignObject share the one simulated device, as objects for a real scanner share the
// hardware: a document loaded through one is scanned by the others.
class clsScannerSimulator : public infScanner
{
public:
    explicit clsScannerSimulator(int type = stScanShell) : m_type(type), m_device(std::make_shared<Device>()) {}
    QString getSaveTag() const override
    {
        return m_type == stAssureTec ? QStringLiteral("AssureTecScanner") : QStringLiteral("ScannerScanShell");
    }
    QString getClassName() const override { return QStringLiteral("clsScannerSimulator"); }
    bool assignObject(const infPersistentObject& other) override;

    // The next document: its text fields and pictures by field code.
    void loadDocument(const QMap<int, QString>& texts, const QMap<int, QImage>& images);
    void setScanFailure(const QString& message) { m_device->scanFailure = message; }
    // A field whose call answers false with this message.
    void setFailingField(int fieldCode, const QString& message)
    {
        m_device->failingField = fieldCode;
        m_device->fieldFailure = message;
    }
    int getScans() const { return m_device->scans; }
    void setConnected(bool value) { m_device->connected = value; }
    // The document types the attached model reads (by default all three on the card scanner).
    void setReadableDocumentTypes(const QList<int>& types) { m_device->readable = types; }
    void setRiskFactor(int value) { m_device->riskFactor = value; }
    void setAlerts(const QList<ScanAlert>& alerts) { m_device->alerts = alerts; }
    // The card scanner's model code and the regions it knows: region, its countries, each
    // country's states.
    void setScannerModel(int code) { m_device->model = code; }
    using RegionTable = QMap<QString, QMap<QString, QStringList>>;
    void setRegionTable(const RegionTable& table) { m_device->regions = table; }

    int getType() const override { return m_type; }
    bool isScannerLoaded() override { return true; }
    bool getAutoFeed() const override { return m_type == stScanShell ? m_autoFeed : false; }
    void setAutoFeed(bool value) override { m_autoFeed = value; }
    bool doesScannerSupportAutoFeed() const override { return true; }
    bool isAutoFeedEnabled() const override { return m_type == stScanShell ? m_autoFeed : true; }
    int getDocumentType() const override { return m_type == stScanShell ? m_documentType : 0; }
    void setDocumentType(int type) override { m_documentType = type; }
    bool getAllowScanIDCards() const override { return true; }
    bool getAllowScanPassports() const override { return m_type == stScanShell; }
    bool getAllowScanBusinessCards() const override { return m_type == stScanShell; }
    bool GetDisplayRiskFactor() const override { return m_type == stAssureTec && m_riskFactor; }
    void SetDisplayRiskFactor(bool value) override { m_riskFactor = value; }
    bool isScannerConnected() override { return m_device->connected; }
    bool canScanDocumentType(int documentType) override
    {
        return m_type == stScanShell && m_device->readable.contains(documentType);
    }
    int getRiskFactor() const override { return m_type == stAssureTec ? m_device->riskFactor : 0; }
    int getScannerModel() override { return m_type == stScanShell ? m_device->model : 0; }
    QString getRegion() const override { return m_region; }
    void setRegion(const QString& value) override { m_region = value; }
    QString getCountry() const override { return m_country; }
    void setCountry(const QString& value) override { m_country = value; }
    QString getState() const override { return m_state; }
    void setState(const QString& value) override { m_state = value; }
    bool getAllowRegionAdjustments() const override { return m_type == stScanShell && m_allowRegionAdjustments; }
    void setAllowRegionAdjustments(bool value) override { m_allowRegionAdjustments = value; }
    std::optional<QStringList> getRegions() const override;
    std::optional<QStringList> getCountries() const override;
    std::optional<QStringList> getStates() const override;
    QList<ScanAlert> getAlerts() const override;
    std::optional<QList<int>> getTextFields() const override { return standardTextFields(); }
    std::optional<QList<int>> getImageFields() const override { return standardImageFields(); }
    bool SCAN(bool retrieveMessage, QString& message, const QString& data) override;
    bool getTextData(int fieldCode, QString& value, bool retrieveMessage, QString& message) override;
    bool getImageData(int fieldCode, QImage& image, bool retrieveMessage, QString& message) override;

private:
    struct Device
    {
        QMap<int, QString> nextTexts;
        QMap<int, QImage> nextImages;
        QString scanFailure;
        int failingField = -2;
        QString fieldFailure;
        int scans = 0;
        bool connected = true;
        QList<int> readable{dtLicense, dtPassport, dtBusinessCard};
        int riskFactor = 0;
        QList<ScanAlert> alerts;
        int model = 4;
        RegionTable regions = defaultRegions();
    };
    static RegionTable defaultRegions();

    int m_type;
    bool m_autoFeed = true;
    int m_documentType = dtLicense;
    bool m_riskFactor = false;
    QString m_region = QStringLiteral("United States");
    QString m_country = QStringLiteral("United States");
    QString m_state = QStringLiteral("Auto-Detect");
    bool m_allowRegionAdjustments = true;
    std::shared_ptr<Device> m_device;
    QMap<int, QString> m_texts;
    QMap<int, QImage> m_images;
    bool m_scanned = false;
};
