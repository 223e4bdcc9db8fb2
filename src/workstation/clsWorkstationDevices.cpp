#include "workstation/clsWorkstationDevices.h"

#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modProductCaption.h"

RALLYON_REGISTER_CLASS(clsWorkstationDevices);

const QString clsWorkstationDevices::kAskUser = QStringLiteral("{AskUser}");
const QString clsWorkstationDevices::kAutoDetect = QStringLiteral("{AutoDetect}");

namespace {
const QString kCamera = QStringLiteral("CameraDeviceName");
const QString kSignaturePad = QStringLiteral("SignaturePadDeviceName");
const QString kFingerprint = QStringLiteral("FingerprintReaderDeviceName");
const QString kScannerType = QStringLiteral("ScannerType");
} // namespace

QString clsWorkstationDevices::toCode(const QString& name)
{
    // Older profiles stored the caption in the language of the workstation that wrote them.
    if (name == kAskUser || name == QLatin1String("Ask User") || name == modProductCaption::captionAskUser())
        return kAskUser;
    if (name == kAutoDetect || name == QLatin1String("Auto Detect") || name == modProductCaption::captionAutoDetect())
        return kAutoDetect;
    return name;
}

QString clsWorkstationDevices::shownName(const QString& name)
{
    if (name == kAskUser)
        return modProductCaption::captionAskUser();
    if (name == kAutoDetect)
        return modProductCaption::captionAutoDetect();
    return name;
}

bool clsWorkstationDevices::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWorkstationDevices*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsWorkstationDevices::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeString(kCamera, m_camera) + s.writeString(kSignaturePad, m_signaturePad)
                                          + s.writeString(kFingerprint, m_fingerprint)
                                          + s.writeValue(kScannerType, m_scannerType) + m_blocks);
}

bool clsWorkstationDevices::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    setCameraDeviceName(s.readString(text, kCamera, kAskUser));
    setSignaturePadDeviceName(s.readString(text, kSignaturePad, kAutoDetect));
    setFingerprintReaderDeviceName(s.readString(text, kFingerprint, kAutoDetect));
    m_scannerType = s.readInt(text, kScannerType, stCardScanner);
    QString rest = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    for (const QString& key : {kCamera, kSignaturePad, kFingerprint, kScannerType})
        s.takeBlock(rest, key);
    m_blocks = rest.trimmed();
    return true;
}
