/*
 * Keeps the settings of a scanner and passes scan work on to one device object that all instances
 * share. installDevice fills or replaces that shared slot, and each operation looks it up anew, so
 * a change of device takes effect at the next call. Without a device the settings can still be
 * stored, read and copied; scans and data requests return false, while the list getters answer
 * with fixed fallbacks. The stored document type, processing type, region, country and state are
 * the arguments that narrow what the device is asked for.
 */
#include "document/clsScannerScanShell.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsScannerScanShell);

namespace {
// writeObject and readObject share these tags. If one changes, values stored under the old tag are
// no longer found and the read uses its fallback instead.
const QString kDocumentType = QStringLiteral("DocumentType");
const QString kProcessingType = QStringLiteral("ProcessingType");
const QString kRegion = QStringLiteral("Region");
const QString kCountry = QStringLiteral("Country");
const QString kState = QStringLiteral("State");
const QString kAutoFeed = QStringLiteral("AutoFeed");
const QString kAllowScanIDCards = QStringLiteral("AllowScanIDCards");
const QString kAllowScanBusinessCards = QStringLiteral("AllowScanBusinessCards");
const QString kAllowScanPassports = QStringLiteral("AllowScanPassports");
const QString kAllowRegionAdjustments = QStringLiteral("AllowRegionAdjustments");

std::shared_ptr<infScanShellDevice>& device()
{
    // Created on the first call, so a device can be installed even during static initialization.
    // It stays null until then.
    static std::shared_ptr<infScanShellDevice> d;
    return d;
}
} // namespace

void clsScannerScanShell::installDevice(std::shared_ptr<infScanShellDevice> d) { device() = std::move(d); }

std::shared_ptr<infScanShellDevice> clsScannerScanShell::installedDevice() { return device(); }

QString clsScannerScanShell::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(),
                        s.writeValue(kDocumentType, m_documentType) + s.writeValue(kProcessingType, m_processingType)
                            + s.writeString(kRegion, m_region) + s.writeString(kCountry, m_country)
                            + s.writeString(kState, m_state) + s.writeBoolean(kAutoFeed, m_autoFeed)
                            + s.writeBoolean(kAllowScanIDCards, m_allowIDCards)
                            + s.writeBoolean(kAllowScanBusinessCards, m_allowBusinessCards)
                            + s.writeBoolean(kAllowScanPassports, m_allowPassports)
                            + s.writeBoolean(kAllowRegionAdjustments, m_allowRegionAdjustments));
}

bool clsScannerScanShell::readObject(const QString& text)
{
    // Blank text counts as a successful read and leaves every setting as it was.
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // Accepts either the whole tagged block or just its contents.
    const QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // The fallbacks differ by kind: a missing number keeps the current value, but a missing switch
    // becomes true. With document type 3 and auto feed off, a text that has neither item leaves
    // the type at 3 and turns auto feed on.
    m_documentType = s.readInt(own, kDocumentType, m_documentType);
    m_processingType = s.readInt(own, kProcessingType, m_processingType);
    // Stored settings without a place read as empty, not as the defaults of a new scanner.
    m_region = s.readString(own, kRegion);
    m_country = s.readString(own, kCountry);
    m_state = s.readString(own, kState);
    m_autoFeed = s.readBoolean(own, kAutoFeed, true);
    m_allowIDCards = s.readBoolean(own, kAllowScanIDCards, true);
    m_allowBusinessCards = s.readBoolean(own, kAllowScanBusinessCards, true);
    m_allowPassports = s.readBoolean(own, kAllowScanPassports, true);
    m_allowRegionAdjustments = s.readBoolean(own, kAllowRegionAdjustments, true);
    return true;
}

bool clsScannerScanShell::assignObject(const infPersistentObject& other)
{
    // The cast is to the general scanner interface, so settings can be taken over from another
    // kind of scanner. Any other object is refused before a member changes.
    const auto* scanner = dynamic_cast<const infScanner*>(&other);
    if (!scanner)
        return false;
    // The type is copied here but is not part of the text that writeObject produces.
    m_type = scanner->getType();
    m_documentType = scanner->getDocumentType();
    m_processingType = scanner->getProcessingType();
    m_region = scanner->getRegion();
    m_country = scanner->getCountry();
    m_state = scanner->getState();
    m_autoFeed = scanner->getAutoFeed();
    m_allowIDCards = scanner->getAllowScanIDCards();
    m_allowBusinessCards = scanner->getAllowScanBusinessCards();
    m_allowPassports = scanner->getAllowScanPassports();
    m_allowRegionAdjustments = scanner->getAllowRegionAdjustments();
    return true;
}

bool clsScannerScanShell::isScannerLoaded()
{
    // Asks whether a scanner is attached, whereas isScannerConnected and SCAN ask whether the
    // device is ready. The local shared pointer keeps the device alive for the call even if
    // another one is installed meanwhile.
    const auto d = device();
    return d && d->isScannerAttached();
}

void clsScannerScanShell::calibrate()
{
    if (const auto d = device())
        d->calibrate();
}

bool clsScannerScanShell::SCAN(bool retrieveMessage, QString& message, const QString& data)
{
    Q_UNUSED(data);
    const auto d = device();
    // On this early return the message is left untouched, so a caller cannot count on a text
    // explaining the failure.
    if (!d || !d->isReady())
        return false;
    return d->scan(retrieveMessage, message);
}

bool clsScannerScanShell::getTextData(int fieldCode, QString& value, bool retrieveMessage, QString& message)
{
    const auto d = device();
    // Document type, processing type and state come from the settings, so they must be set before
    // the call. Without a device, value and message stay unchanged.
    return d && d->getTextData(m_documentType, m_processingType, m_state, fieldCode, value, retrieveMessage, message);
}

bool clsScannerScanShell::getImageData(int fieldCode, QImage& image, bool retrieveMessage, QString& message)
{
    const auto d = device();
    return d && d->getImageData(m_documentType, m_state, fieldCode, image, retrieveMessage, message);
}

std::optional<QList<int>> clsScannerScanShell::getTextFields() const
{
    const auto d = device();
    // The result holds a list with or without a device; the standard fields stand in when none is
    // installed.
    return d ? d->getTextFields() : standardTextFields();
}

std::optional<QList<int>> clsScannerScanShell::getImageFields() const
{
    const auto d = device();
    return d ? d->getImageFields() : standardImageFields();
}

std::optional<QList<int>> clsScannerScanShell::getDocumentTypes() const
{
    const auto d = device();
    return d ? d->getDocumentTypes() : QList<int>{dtLicense};
}

std::optional<QList<int>> clsScannerScanShell::getProcessingTypes() const
{
    const auto d = device();
    if (d)
        return d->getProcessingTypes(m_documentType);
    // Without a device a licence offers processing types 0 and 1, and any other document type
    // offers only 0.
    return m_documentType == dtLicense ? QList<int>{0, 1} : QList<int>{0};
}

std::optional<QStringList> clsScannerScanShell::getRegions() const
{
    const auto d = device();
    return d ? d->getRegions() : QStringList();
}

std::optional<QStringList> clsScannerScanShell::getCountries() const
{
    const auto d = device();
    // The list depends on the stored region, as the list of states depends on the stored country.
    // A caller filling choices therefore sets the region first, then the country, and asks again
    // after either changes.
    return d ? d->getCountries(m_region) : QStringList();
}

std::optional<QStringList> clsScannerScanShell::getStates() const
{
    const auto d = device();
    return d ? d->getStates(m_country) : QStringList{QStringLiteral("Auto-Detect")};
}

bool clsScannerScanShell::isScannerConnected()
{
    const auto d = device();
    return d && d->isReady();
}

int clsScannerScanShell::getScannerModel()
{
    const auto d = device();
    // 0 stands for no device.
    return d ? d->getScannerModel() : 0;
}

bool clsScannerScanShell::canScanDocumentType(int documentType)
{
    const auto d = device();
    return d && d->canScanDocumentType(documentType);
}
