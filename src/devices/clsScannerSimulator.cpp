/*
 * Stands in for a scanner by handing out documents that were loaded beforehand. loadDocument
 * places texts and images on the device object, SCAN copies them into this scanner, and the field
 * calls answer from that copy. The device also holds the failures to play, the alerts and the
 * region table. The scanner type decides what is offered: region lists only for stScanShell,
 * alerts only for stAssureTec.
 */
#include "devices/clsScannerSimulator.h"

bool clsScannerSimulator::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsScannerSimulator*>(&other);
    // Both must be simulators of the same scanner type; otherwise nothing is changed.
    if (!o || o->m_type != m_type)
        return false;
    infScanner::assignObject(other);
    m_autoFeed = o->m_autoFeed;
    m_documentType = o->m_documentType;
    m_riskFactor = o->m_riskFactor;
    m_region = o->m_region;
    m_country = o->m_country;
    m_state = o->m_state;
    m_allowRegionAdjustments = o->m_allowRegionAdjustments;
    // The device is taken over as well, but not the texts and images of the last scan, so a
    // scanner that has not scanned still has to call SCAN.
    m_device = o->m_device;
    return true;
}

clsScannerSimulator::RegionTable clsScannerSimulator::defaultRegions()
{
    // Nested as region, country, states. Germany and Ireland have no states, so getStates offers
    // just "Auto-Detect" for them.
    return {{QStringLiteral("United States"),
             {{QStringLiteral("United States"),
               {QStringLiteral("California"), QStringLiteral("Florida"), QStringLiteral("New York"), QStringLiteral("Texas")}}}},
            {QStringLiteral("Canada"),
             {{QStringLiteral("Canada"), {QStringLiteral("Ontario"), QStringLiteral("Quebec")}}}},
            {QStringLiteral("Europe"),
             {{QStringLiteral("Germany"), {}}, {QStringLiteral("Ireland"), {}}}}};
}

// The lists follow the region and country chosen; a region or country the table does not know
// has no entries, and the states always start with "Auto-Detect", as the card scanner's do.
std::optional<QStringList> clsScannerSimulator::getRegions() const
{
    // No value means this scanner type has no such list, which differs from an empty list.
    if (m_type != stScanShell)
        return std::nullopt;
    return m_device->regions.keys();
}

std::optional<QStringList> clsScannerSimulator::getCountries() const
{
    if (m_type != stScanShell)
        return std::nullopt;
    return m_device->regions.value(m_region).keys();
}

std::optional<QStringList> clsScannerSimulator::getStates() const
{
    if (m_type != stScanShell)
        return std::nullopt;
    return QStringList{QStringLiteral("Auto-Detect")} + m_device->regions.value(m_region).value(m_country);
}

void clsScannerSimulator::loadDocument(const QMap<int, QString>& texts, const QMap<int, QImage>& images)
{
    // Takes effect at the next SCAN; until then the fields of the previous scan remain readable.
    // The document stays loaded, so repeated scans return it again.
    m_device->nextTexts = texts;
    m_device->nextImages = images;
}

QList<infScanner::ScanAlert> clsScannerSimulator::getAlerts() const
{
    // Only alerts that carry a risk are reported, as the reader does.
    QList<ScanAlert> alerts;
    if (m_type == stAssureTec)
        for (const ScanAlert& a : m_device->alerts)
            if (a.risk > 0)
                alerts << a;
    return alerts;
}

bool clsScannerSimulator::SCAN(bool retrieveMessage, QString& message, const QString& data)
{
    Q_UNUSED(data);
    // Counts attempts, including those that fail below.
    ++m_device->scans;
    if (!m_device->scanFailure.isEmpty()) {
        if (retrieveMessage)
            message = m_device->scanFailure;
        // A failed scan leaves the previous scan's texts and images in place.
        return false;
    }
    m_texts = m_device->nextTexts;
    m_images = m_device->nextImages;
    m_scanned = true;
    return true;
}

bool clsScannerSimulator::getTextData(int fieldCode, QString& value, bool retrieveMessage, QString& message)
{
    if (!m_scanned)
        return false;
    // One failingField serves both texts and images, so its code fails in getImageData too.
    if (fieldCode == m_device->failingField) {
        if (retrieveMessage)
            message = m_device->fieldFailure;
        return false;
    }
    // A code the document lacks gives an empty string and still succeeds.
    value = m_texts.value(fieldCode);
    return true;
}

bool clsScannerSimulator::getImageData(int fieldCode, QImage& image, bool retrieveMessage, QString& message)
{
    if (!m_scanned)
        return false;
    if (fieldCode == m_device->failingField) {
        if (retrieveMessage)
            message = m_device->fieldFailure;
        return false;
    }
    // As with texts, a code without a picture succeeds and yields a null image.
    image = m_images.value(fieldCode);
    return true;
}
