#pragma once

#include "data/core/WDOEvent.h"
#include "devices/AssureTecReaderSettings.h"
#include "devices/infAssureTecSdk.h"
#include "document/infScanner.h"

#include <QHash>
#include <QImage>

#include <memory>
#include <optional>

class clsTokenValuePairList;

// The passport and ID reader: it reads a document when one is placed on it, collects what the
// library's session reports of it (fields, pictures, alerts, risk) and raises eveScanEnded when
// the document is done; SCAN and the field calls then answer from what was collected.
class clsScannerAssureTec : public infScanner
{
public:
    // The library sessions are made from; none (the default) is a library that is not there.
    static void setSdk(std::shared_ptr<infAssureTecSdk> sdk);

    clsScannerAssureTec();
    ~clsScannerAssureTec() override;

    QString getSaveTag() const override { return QStringLiteral("AssureTecScanner"); }
    QString getClassName() const override { return QStringLiteral("clsScannerAssureTec"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    QList<ScanAlert> getAlerts() const override;
    double getRiskFactor() const override { return m_riskFactor; }
    void InitializeScannerSession();
    void CloseScannerSession();
    bool isScannerConnected() override;

    int getType() const override { return stAssureTec; }
    bool isScannerLoaded() override { return m_session != nullptr; }
    bool getAllowScanIDCards() const override { return true; }
    bool doesScannerSupportAutoFeed() const override { return true; }
    bool isAutoFeedEnabled() const override { return true; }
    bool GetDisplayRiskFactor() const override { return m_settings.getDisplayRiskFactor(); }
    void SetDisplayRiskFactor(bool value) override { m_settings.setDisplayRiskFactor(value); }
    std::optional<QList<int>> getTextFields() const override { return standardTextFields(); }
    std::optional<QList<int>> getImageFields() const override { return standardImageFields(); }
    bool SCAN(bool retrieveMessage, QString& message, const QString& data) override;
    bool getTextData(int fieldCode, QString& value, bool retrieveMessage, QString& message) override;
    bool getImageData(int fieldCode, QImage& image, bool retrieveMessage, QString& message) override;

    WDOEvent<> eveScanStarted;
    WDOEvent<> eveScanEnded;

private:
    void onDocumentInserted();
    void onFieldChanged(const AssureTecField& field);
    void onAlertAdded(const AssureTecAlert& alert);
    void onDocumentComplete(const AssureTecDocument& document);
    void onError(const QString& text);

    std::unique_ptr<infAssureTecSession> m_session;
    std::vector<WDOSubscription> m_subscriptions;
    AssureTecReaderSettings m_settings;
    std::unique_ptr<clsTokenValuePairList> m_textFields;
    std::optional<QHash<QString, QImage>> m_images;
    std::optional<QList<ScanAlert>> m_alerts;
    QString m_statusMessage;
    double m_riskFactor = 0;
};
