#pragma once

#include "util/infPersistentObject.h"

// The hardware of a workstation by name: the camera, the signature pad and the fingerprint reader,
// and the kind of ID-document scanner. The choices "Ask User" and "Auto Detect" are stored as codes
// that no language changes; a caption stored by an older profile still reads as its choice. The
// printers, image options, signature-pad options and scanner settings are kept as the blocks they
// were read from until those settings are modelled.
class clsWorkstationDevices : public infPersistentObject
{
public:
    static const QString kAskUser;
    static const QString kAutoDetect;
    enum ScannerType : int { stCardScanner = 0, stGenericSerial = 1, stPassportReader = 2 };

    void assignObject(const clsWorkstationDevices* other) { *this = other ? *other : clsWorkstationDevices(); }
    // Either code, a caption of it, or a device's name.
    void setCameraDeviceName(const QString& name) { m_camera = toCode(name); }
    QString getCameraDeviceName() const { return m_camera; }
    void setSignaturePadDeviceName(const QString& name) { m_signaturePad = toCode(name); }
    QString getSignaturePadDeviceName() const { return m_signaturePad; }
    void setFingerprintReaderDeviceName(const QString& name) { m_fingerprint = toCode(name); }
    QString getFingerprintReaderDeviceName() const { return m_fingerprint; }
    void setScannerType(int type) { m_scannerType = type; }
    int getScannerType() const { return m_scannerType; }
    // The name as a user sees it: a code shows as its caption in the language in use.
    static QString shownName(const QString& name);

    QString getClassName() const override { return QStringLiteral("clsWorkstationDevices"); }
    QString getSaveTag() const override { return QStringLiteral("WorkstationDevices"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    static QString toCode(const QString& name);

    QString m_camera = kAskUser;
    QString m_signaturePad = kAutoDetect;
    QString m_fingerprint = kAutoDetect;
    int m_scannerType = stCardScanner;
    QString m_blocks; // printers, image and signature-pad options, scanner
};
