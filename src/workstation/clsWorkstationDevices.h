#pragma once

#include "data/format/clsImageAttributes.h"
#include "devices/SignaturePadSettings.h"
#include "document/infScanner.h"
#include "document/clsPrinterSettings.h"
#include "base/infPersistentObject.h"

#include <memory>

// The hardware of a workstation by name: the camera, the signature pad and the fingerprint reader,
// and the kind of ID-document scanner. The choices "Ask User" and "Auto Detect" are stored as codes
// that no language changes; a caption stored by an older profile still reads as its choice. The
// printers and the photo's image options are held as objects; the signature-pad options and the
// scanner's settings are kept as the blocks they were read from until those devices are modelled.
class clsWorkstationDevices : public infPersistentObject
{
public:
    static const QString kAskUser;
    static const QString kAutoDetect;
    enum ScannerType : int { stCardScanner = 0, stGenericSerial = 1, stPassportReader = 2 };
    // The printers a task asks for by number.
    enum PrinterSelection : int { psDefault = 0, psTardySlip = 1, psPrinter3 = 2 };

    clsWorkstationDevices() = default;
    clsWorkstationDevices(const clsWorkstationDevices& other) : infPersistentObject() { assignObject(&other); }
    clsWorkstationDevices& operator=(const clsWorkstationDevices& other)
    {
        assignObject(&other);
        return *this;
    }
    // None given: the defaults.
    void assignObject(const clsWorkstationDevices* other);
    // Setters copy into the held settings (none given: the defaults); getters share the held ones.
    void setPrinter1Settings(const clsPrinterSettings* settings) { copySettings(m_printer1, settings); }
    clsPrinterSettings& getPrinter1Settings() { return m_printer1; }
    void setPrinter2Settings(const clsPrinterSettings* settings) { copySettings(m_printer2, settings); }
    clsPrinterSettings& getPrinter2Settings() { return m_printer2; }
    void setPrinter3Settings(const clsPrinterSettings* settings) { copySettings(m_printer3, settings); }
    clsPrinterSettings& getPrinter3Settings() { return m_printer3; }
    void setReportPrinterSettings(const clsPrinterSettings* settings) { copySettings(m_reportPrinter, settings); }
    clsPrinterSettings& getReportPrinterSettings() { return m_reportPrinter; }
    // Default, tardy-slip or third printer; none for any other selection.
    clsPrinterSettings* getWorkstationPrinterSettings(int selection);
    void setPhotoImageOptions(const clsImageAttributes* options);
    clsImageAttributes& getPhotoImageOptions() { return m_photoOptions; }
    // Either code, a caption of it, or a device's name.
    void setCameraDeviceName(const QString& name) { m_camera = toCode(name); }
    QString getCameraDeviceName() const { return m_camera; }
    void setSignaturePadDeviceName(const QString& name) { m_signaturePad = toCode(name); }
    QString getSignaturePadDeviceName() const { return m_signaturePad; }
    void setFingerprintReaderDeviceName(const QString& name) { m_fingerprint = toCode(name); }
    QString getFingerprintReaderDeviceName() const { return m_fingerprint; }
    // Another type drops the scanner settings: they belong to the previous kind of scanner.
    void setScannerType(int type);
    int getScannerType() const { return m_scannerType; }
    // The signature pad's settings, shared; the setter copies (none given: the defaults).
    SignaturePadSettings& GetSignaturePadOptions() { return m_padSettings; }
    void setSignaturePadOptions(const SignaturePadSettings* settings) { m_padSettings.assignObject(settings); }
    // The scanner of the stored type, made on first use from its stored settings; shared.
    std::shared_ptr<infScanner> getScanner();
    // Copies the scanner's settings into the held one; none given: a new scanner of the type.
    void setScanner(const infScanner* scanner);
    // The scanner's stored settings and any other pad blocks, as read.
    QString getScannerSettingsText() const;
    QString getSignaturePadSettingsText() const { return m_signaturePadOptions; }
    // The name as a user sees it: a code shows as its caption in the language in use.
    static QString shownName(const QString& name);

    QString getClassName() const override { return QStringLiteral("clsWorkstationDevices"); }
    QString getSaveTag() const override { return QStringLiteral("WorkstationDevices"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    static QString toCode(const QString& name);
    static void copySettings(clsPrinterSettings& to, const clsPrinterSettings* from);

    QString m_camera = kAskUser;
    QString m_signaturePad = kAutoDetect;
    QString m_fingerprint = kAutoDetect;
    int m_scannerType = stCardScanner;
    clsPrinterSettings m_printer1;
    clsPrinterSettings m_printer2;
    clsPrinterSettings m_printer3;
    clsPrinterSettings m_reportPrinter;
    clsImageAttributes m_photoOptions;
    SignaturePadSettings m_padSettings;
    QString m_signaturePadOptions; // other pad blocks, kept as read
    QString m_scanner;             // content of the "Scanner" block
    std::shared_ptr<infScanner> m_scannerObject; // once asked for, it holds the settings
};
