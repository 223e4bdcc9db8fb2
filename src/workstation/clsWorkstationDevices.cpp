/*
 * Keeps the names, printers, photo options and scanner settings of a workstation's devices and
 * turns them into one tagged text block and back. Device names pass through toCode on their way in
 * and shownName on their way to the user. Scanner settings have two homes: the text in m_scanner
 * and, after getScanner has built it, the object in m_scannerObject. Where the object exists it
 * wins over the text, so code that copies or writes settings asks for it first. The scanner type
 * must be set before its settings, because a change of type drops both.
 */
#include "workstation/clsWorkstationDevices.h"

#include "base/modClasses.h"
#include "devices/modScanner.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modProductCaption.h"

RALLYON_REGISTER_CLASS(clsWorkstationDevices);

// These codes are what gets stored and compared, so changing one turns stored choices into
// ordinary device names.
const QString clsWorkstationDevices::kAskUser = QStringLiteral("{AskUser}");
const QString clsWorkstationDevices::kAutoDetect = QStringLiteral("{AutoDetect}");

namespace {
// The held scanner's settings as the "Scanner" block keeps them.
QString s_scannerText(const infScanner& scanner) { return scanner.writeObject(); }
// The names below are the tags in the stored text, shared by writeObject and readObject; a renamed
// tag no longer finds its stored value.
const QString kCamera = QStringLiteral("CameraDeviceName");
const QString kSignaturePad = QStringLiteral("SignaturePadDeviceName");
const QString kFingerprint = QStringLiteral("FingerprintReaderDeviceName");
const QString kScannerType = QStringLiteral("ScannerType");
const QString kScanner = QStringLiteral("Scanner");
const QString kPrinter1 = QStringLiteral("Printer1Settings");
const QString kPrinter2 = QStringLiteral("Printer2Settings");
const QString kPrinter3 = QStringLiteral("Printer3Settings");
const QString kReportPrinter = QStringLiteral("ReportPrinterSettings");
// The layout before a third printer: badge printer, second badge printer, agreement printer.
const QString kOldPrinter1 = QStringLiteral("BadgePrinterSettings");
// In the old layout this is the tardy-slip printer, read into m_printer2.
const QString kOldPrinter2 = QStringLiteral("BadgePrinterSettingsB");
const QString kOldReportPrinter = QStringLiteral("NDAPrinterSettings");

// Removes the block from the text and gives its content; empty when there is none.
QString takeContent(QString& text, const QString& name)
{
    // takeBlock cuts the block out of the caller's text, tags included, and readBlock then strips
    // the tags from what was cut.
    const auto& s = TaggedTextSerializer::instance();
    return s.readBlock(s.takeBlock(text, name), name);
}
} // namespace

// Makes an independent copy: the two objects never share a scanner. Self-assignment returns early,
// which also keeps the scanner object that callers of getScanner may be holding.
void clsWorkstationDevices::assignObject(const clsWorkstationDevices* other)
{
    const clsWorkstationDevices defaults;
    const clsWorkstationDevices* from = other ? other : &defaults;
    if (from == this)
        return;
    setPrinter1Settings(&from->m_printer1);
    setPrinter2Settings(&from->m_printer2);
    setPrinter3Settings(&from->m_printer3);
    setReportPrinterSettings(&from->m_reportPrinter);
    m_camera = from->m_camera;
    setPhotoImageOptions(&from->m_photoOptions);
    m_signaturePad = from->m_signaturePad;
    m_padSettings.assignObject(&from->m_padSettings);
    m_signaturePadOptions = from->m_signaturePadOptions;
    m_fingerprint = from->m_fingerprint;
    // The type goes before the settings: a new type clears m_scanner, which the next step fills.
    setScannerType(from->m_scannerType);
    // Changes made through getScanner exist only in the source's object, so its current text is
    // taken when there is one.
    m_scanner = from->m_scannerObject ? s_scannerText(*from->m_scannerObject) : from->m_scanner;
    // An object left from before would win over the text just copied; getScanner builds a new one
    // from that text when asked.
    m_scannerObject.reset();
}

void clsWorkstationDevices::copySettings(clsPrinterSettings& to, const clsPrinterSettings* from)
{
    const clsPrinterSettings defaults;
    // The cast picks the overload that takes the base type.
    to.assignObject(static_cast<const infPersistentObject&>(from ? *from : defaults));
}

clsPrinterSettings* clsWorkstationDevices::getWorkstationPrinterSettings(int selection)
{
    // The numbers are one behind the member names: selection 0 gives m_printer1 and 1 gives
    // m_printer2. The result points at the held settings, so edits through it change this object
    // and the caller must not delete it. The report printer has no number here.
    switch (selection) {
    case psDefault:
        return &m_printer1;
    case psTardySlip:
        return &m_printer2;
    case psPrinter3:
        return &m_printer3;
    default:
        return nullptr;
    }
}

void clsWorkstationDevices::setPhotoImageOptions(const clsImageAttributes* options)
{
    const clsImageAttributes defaults;
    m_photoOptions.assignObject(options ? options : &defaults);
}

void clsWorkstationDevices::setScannerType(int type)
{
    // Setting the same type again must keep the settings; going from 0 to 2, say, drops both text
    // and object.
    if (type == m_scannerType)
        return;
    m_scannerType = type;
    m_scanner.clear();
    m_scannerObject.reset();
}

QString clsWorkstationDevices::getScannerSettingsText() const
{
    // The text can be out of date once the object exists, so the object is asked first.
    return m_scannerObject ? s_scannerText(*m_scannerObject) : m_scanner;
}

// Accepts the code itself, the English caption or the caption in the current language, compared
// exactly: "Ask User" becomes "{AskUser}". Other text, an empty name included, comes back
// unchanged as a device name.
QString clsWorkstationDevices::toCode(const QString& name)
{
    // Older profiles stored the caption in the language of the workstation that wrote them.
    if (name == kAskUser || name == QLatin1String("Ask User") || name == modProductCaption::captionAskUser())
        return kAskUser;
    if (name == kAutoDetect || name == QLatin1String("Auto Detect") || name == modProductCaption::captionAutoDetect())
        return kAutoDetect;
    return name;
}

// The reverse of toCode for display. A caption from here can go back into a name setter, which
// turns it into its code again while the language stays the same.
QString clsWorkstationDevices::shownName(const QString& name)
{
    if (name == kAskUser)
        return modProductCaption::captionAskUser();
    if (name == kAutoDetect)
        return modProductCaption::captionAutoDetect();
    return name;
}

std::shared_ptr<infScanner> clsWorkstationDevices::getScanner()
{
    // When no scanner can be made for the type the result is null, and the next call tries again.
    if (!m_scannerObject) {
        m_scannerObject = modScanner::newScannerForType(m_scannerType);
        if (m_scannerObject && !m_scanner.isEmpty())
            m_scannerObject->readObject(m_scanner);
    }
    return m_scannerObject;
}

void clsWorkstationDevices::setScanner(const infScanner* scanner)
{
    if (!scanner) {
        // Without a source, text and object both start afresh; callers holding the earlier scanner
        // keep a detached one.
        m_scanner.clear();
        m_scannerObject = modScanner::newScannerForType(m_scannerType);
        return;
    }
    // Copies into the held object instead of replacing it, so callers that share it see the new
    // settings. If the type yields no scanner, nothing is stored.
    if (const auto held = getScanner())
        held->assignObject(*scanner);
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
    QString c = s.writeString(kCamera, m_camera) + s.writeString(kSignaturePad, m_signaturePad)
        + s.writeString(kFingerprint, m_fingerprint) + s.writeValue(kScannerType, m_scannerType);
    c += s.writeBlock(kPrinter1, m_printer1.writeObject());
    c += s.writeBlock(kPrinter2, m_printer2.writeObject());
    c += s.writeBlock(kPrinter3, m_printer3.writeObject());
    c += s.writeBlock(kReportPrinter, m_reportPrinter.writeObject());
    // These two objects add their own tags, unlike the printers, which need a block name to tell
    // them apart.
    c += m_photoOptions.writeObject();
    c += m_padSettings.writeObject();
    // Written back just as read, so pad settings this class does not interpret survive a load and
    // save.
    c += m_signaturePadOptions;
    // Only the kinds of scanner there are have settings.
    if (m_scannerType >= stCardScanner && m_scannerType <= stPassportReader)
        c += s.writeBlock(kScanner, m_scannerObject ? s_scannerText(*m_scannerObject) : m_scanner);
    return s.writeBlock(getSaveTag(), c);
}

bool clsWorkstationDevices::readObject(const QString& text)
{
    // Empty text counts as success and leaves the current values alone.
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    setCameraDeviceName(s.readString(text, kCamera, kAskUser));
    setSignaturePadDeviceName(s.readString(text, kSignaturePad, kAutoDetect));
    setFingerprintReaderDeviceName(s.readString(text, kFingerprint, kAutoDetect));
    // The type first, so that the scanner settings read below are of the stored kind.
    setScannerType(s.readInt(text, kScannerType, stCardScanner));
    // Accepts the block with its outer tag or just the content.
    QString rest = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // What is left in rest at the end becomes m_signaturePadOptions. A key not removed here would
    // land there and be written twice on the next save.
    for (const QString& key : {kCamera, kSignaturePad, kFingerprint, kScannerType})
        s.takeBlock(rest, key);
    // The first old printer tag decides for the whole text. That layout has no third printer, so
    // m_printer3 keeps its value.
    if (s.hasTag(rest, kOldPrinter1)) {
        m_printer2.readObject(takeContent(rest, kOldPrinter2));
        m_printer1.readObject(takeContent(rest, kOldPrinter1));
        m_reportPrinter.readObject(takeContent(rest, kOldReportPrinter));
    } else {
        m_printer1.readObject(takeContent(rest, kPrinter1));
        m_printer2.readObject(takeContent(rest, kPrinter2));
        m_printer3.readObject(takeContent(rest, kPrinter3));
        m_reportPrinter.readObject(takeContent(rest, kReportPrinter));
    }
    m_photoOptions.readObject(s.takeBlock(rest, m_photoOptions.getSaveTag()));
    // Taken out even when the type has no settings, so that the block does not end up among the
    // pad options.
    const QString scanner = takeContent(rest, kScanner);
    if (m_scannerType >= stCardScanner && m_scannerType <= stPassportReader) {
        m_scanner = scanner;
        m_scannerObject.reset();
    }
    // Back to the defaults first, so values missing from the text do not linger from an earlier
    // read. The cast tells the compiler which overload the null pointer is meant for.
    m_padSettings.assignObject(static_cast<const SignaturePadSettings*>(nullptr));
    m_padSettings.readObject(s.readBlock(s.takeBlock(rest, m_padSettings.getSaveTag()), m_padSettings.getSaveTag()));
    // What remains are other pad blocks.
    m_signaturePadOptions = rest.trimmed();
    return true;
}
