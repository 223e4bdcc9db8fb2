#pragma once

#include "document/infScanner.h"

#include <QMap>

// A card scanner or passport reader that has no hardware: a test (or a demonstration) loads the
// document it will deliver, and may make a scan or one field fail. It answers as the card scanner
// (type 0) or as the passport reader (type 2) does through the scanner interface.
class clsScannerSimulator : public infScanner
{
public:
    explicit clsScannerSimulator(int type = stScanShell) : m_type(type) {}
    QString getSaveTag() const override
    {
        return m_type == stAssureTec ? QStringLiteral("AssureTecScanner") : QStringLiteral("ScannerScanShell");
    }
    QString getClassName() const override { return QStringLiteral("clsScannerSimulator"); }

    // The next document: its text fields and pictures by field code.
    void loadDocument(const QMap<int, QString>& texts, const QMap<int, QImage>& images);
    void setScanFailure(const QString& message) { m_scanFailure = message; }
    // A field whose call answers false with this message.
    void setFailingField(int fieldCode, const QString& message)
    {
        m_failingField = fieldCode;
        m_fieldFailure = message;
    }
    int getScans() const { return m_scans; }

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
    std::optional<QList<int>> getTextFields() const override { return standardTextFields(); }
    std::optional<QList<int>> getImageFields() const override { return standardImageFields(); }
    bool SCAN(bool retrieveMessage, QString& message, const QString& data) override;
    bool getTextData(int fieldCode, QString& value, bool retrieveMessage, QString& message) override;
    bool getImageData(int fieldCode, QImage& image, bool retrieveMessage, QString& message) override;

private:
    int m_type;
    bool m_autoFeed = true;
    int m_documentType = dtLicense;
    bool m_riskFactor = false;
    QMap<int, QString> m_nextTexts;
    QMap<int, QImage> m_nextImages;
    QMap<int, QString> m_texts;
    QMap<int, QImage> m_images;
    bool m_scanned = false;
    QString m_scanFailure;
    int m_failingField = -2;
    QString m_fieldFailure;
    int m_scans = 0;
};
