/*
 * Divides card scanning between an abstract device session, which does the physical work, and a
 * settings object that presents it through infScanner. The settings object keeps what the user
 * chose: the document and processing types, the place and the kinds of card allowed. The device
 * interface takes such choices as arguments on the calls that need them, so one session can serve
 * many settings objects. The link between the two is static and belongs to the class, not to an
 * instance.
 */
#pragma once

#include "document/infScanner.h"

#include <memory>

// What the card-scanner settings need of the one card-scanner session of the process. The
// devices area installs it; until then the settings answer as a scanner that is not there.
class infScanShellDevice
{
public:
    // Deleting an implementation through a pointer to this interface runs the implementation's own
    // destructor.
    virtual ~infScanShellDevice() = default;
    virtual bool isScannerAttached() = 0;
    virtual bool isReady() = 0;
    virtual int getScannerModel() = 0;
    virtual void calibrate() = 0;
    virtual bool canScanDocumentType(int documentType) = 0;
    // No document type is given here. It is named only afterwards, when text or images are read
    // from what was scanned.
    virtual bool scan(bool retrieveMessage, QString& message) = 0;
    // The value and the message come back through the references. Document type, processing type
    // and state are passed on each call, so an implementation need not know whose settings are
    // asking.
    virtual bool getTextData(int documentType, int processingType, const QString& state, int fieldCode,
                             QString& value, bool retrieveMessage, QString& message) = 0;
    // Takes no processing type, unlike getTextData.
    virtual bool getImageData(int documentType, const QString& state, int fieldCode, QImage& image,
                              bool retrieveMessage, QString& message) = 0;
    virtual QList<int> getTextFields() = 0;
    virtual QList<int> getImageFields() = 0;
    virtual QList<int> getDocumentTypes() = 0;
    // The processing types on offer depend on the document type, so a list fetched for one type
    // does not serve for another.
    virtual QList<int> getProcessingTypes(int documentType) = 0;
    virtual QStringList getRegions() = 0;
    // Regions, countries and states narrow step by step: a region gives its countries and a
    // country gives its states, each named by text.
    virtual QStringList getCountries(const QString& region) = 0;
    virtual QStringList getStates(const QString& country) = 0;
};

// The card scanner's settings, which every document and workstation keep, and the scanner itself:
// every instance reaches the device through the one installed session and holds settings only.
class clsScannerScanShell : public infScanner
{
public:
    // Shared by all instances. installedDevice returns a shared pointer by value, so a caller
    // holding it keeps that session alive even if another is installed meanwhile.
    static void installDevice(std::shared_ptr<infScanShellDevice> device);
    static std::shared_ptr<infScanShellDevice> installedDevice();

    QString getSaveTag() const override { return QStringLiteral("ScannerScanShell"); }
    QString getClassName() const override { return QStringLiteral("clsScannerScanShell"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    int getType() const override { return m_type; }
    // The setters here store the value as given: no range check and no call to the device.
    void setType(int type) override { m_type = type; }
    int getDocumentType() const override { return m_documentType; }
    void setDocumentType(int type) override { m_documentType = type; }
    int getProcessingType() const override { return m_processingType; }
    void setProcessingType(int type) override { m_processingType = type; }
    QString getRegion() const override { return m_region; }
    // Region, country and state are independent fields. Changing one leaves the others alone, so a
    // caller that picks a new country must also set a state that belongs to it.
    void setRegion(const QString& value) override { m_region = value; }
    QString getCountry() const override { return m_country; }
    void setCountry(const QString& value) override { m_country = value; }
    QString getState() const override { return m_state; }
    void setState(const QString& value) override { m_state = value; }
    bool getAutoFeed() const override { return m_autoFeed; }
    void setAutoFeed(bool value) override { m_autoFeed = value; }
    void setAllowScanIDCards(bool value) override { m_allowIDCards = value; }
    bool getAllowScanIDCards() const override { return m_allowIDCards; }
    void setAllowScanBusinessCards(bool value) override { m_allowBusinessCards = value; }
    bool getAllowScanBusinessCards() const override { return m_allowBusinessCards; }
    void setAllowScanPassports(bool value) override { m_allowPassports = value; }
    bool getAllowScanPassports() const override { return m_allowPassports; }
    void setAllowRegionAdjustments(bool value) override { m_allowRegionAdjustments = value; }
    bool getAllowRegionAdjustments() const override { return m_allowRegionAdjustments; }
    // A fixed answer that does not ask the device. Whether feeding is switched on is the setting
    // behind isAutoFeedEnabled.
    bool doesScannerSupportAutoFeed() const override { return true; }
    bool isAutoFeedEnabled() const override { return m_autoFeed; }

    bool isScannerLoaded() override;
    void calibrate() override;
    bool SCAN(bool retrieveMessage, QString& message, const QString& data) override;
    bool getTextData(int fieldCode, QString& value, bool retrieveMessage, QString& message) override;
    bool getImageData(int fieldCode, QImage& image, bool retrieveMessage, QString& message) override;
    // The optional lets a caller tell "no list" from a list that is empty, which the device
    // interface's plain lists cannot express.
    std::optional<QList<int>> getTextFields() const override;
    std::optional<QList<int>> getImageFields() const override;
    std::optional<QList<int>> getDocumentTypes() const override;
    // Has no document type parameter, although the device's method of the same name needs one.
    std::optional<QList<int>> getProcessingTypes() const override;
    std::optional<QStringList> getRegions() const override;
    std::optional<QStringList> getCountries() const override;
    std::optional<QStringList> getStates() const override;
    // Connected: the session is prepared and a scanner answers ready.
    bool isScannerConnected() override;
    bool canScanDocumentType(int documentType) override;
    int getScannerModel() override;

private:
    int m_type = stScanShell;
    int m_documentType = dtLicense;
    int m_processingType = 0;
    // The place is kept as text, the form in which the device interface takes regions, countries
    // and states.
    QString m_region = QStringLiteral("United States");
    QString m_country = QStringLiteral("United States");
    QString m_state = QStringLiteral("Auto-Detect");
    bool m_autoFeed = true;
    bool m_allowIDCards = true;
    bool m_allowBusinessCards = true;
    bool m_allowPassports = true;
    bool m_allowRegionAdjustments = true;
};
