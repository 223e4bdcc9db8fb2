/*
 * Holds a printer record: reads and writes it as tagged text, finds the print target for its name,
 * and lists the papers, trays and media types of a CUPS queue. The base class keeps the text as
 * read, which lets writeObject give back items it does not know. The target and the label-printer
 * objects are made on first use, and a new name or a fresh read drops the target.
 * adoptCurrentPrinter and choosePrinterWhenNoDefault settle the name and have to run before a
 * target exists, since both leave the record alone once there is one.
 */
#include "document/clsPrinterSettings.h"

#include "base/infPrintTarget.h"
#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "base/modDialogs.h"
#include "document/clsTemplateInfo.h"
#include "platform/CupsPrinters.h"
#include "platform/TaggedTextSerializer.h"

#include <QPageSize>
#include <QRegularExpression>
#include <QSizeF>
#include <QSysInfo>

#include <utility>

RALLYON_REGISTER_CLASS(clsPrinterSettings);

namespace {
const QString kPrinterName = QStringLiteral("PrinterName");
const QString kPrinterType = QStringLiteral("PrinterType");
const QString kPrintMode = QStringLiteral("PrintMode");
const QString kSpoolEachPage = QStringLiteral("SpoolEachPage");
const QString kPrintDPI = QStringLiteral("PrintDPI");
const QString kPrintSide = QStringLiteral("PrintSide");
const QString kCropMarks = QStringLiteral("CropMarks");
// The stored format spells the calibration keys so.
const QString kXCalibration = QStringLiteral("XCaliberation");
const QString kYCalibration = QStringLiteral("YCaliberation");
// Written by earlier builds of this program; read when the stored keys are absent.
const QString kXCalibrationOld = QStringLiteral("XCalibration");
const QString kYCalibrationOld = QStringLiteral("YCalibration");
const QString kBinNumber = QStringLiteral("BinNumber");
const QString kPaperTypeNumber = QStringLiteral("PaperTypeNumber");
const QString kEncoderPause = QStringLiteral("EncoderMovementPause");
const QString kDevMode = QStringLiteral("DevMode");
const QString kRfidSettings = QStringLiteral("RfidEncoderSettings");
// A stored type of 8 (no printer) leaves the record's type as it is.
constexpr int kTypeKept = modPrinterKinds::ptNoPrinter;
const QString kShowDialog = QStringLiteral("ShowDialogBeforePrint");
const QString kPaperNumber = QStringLiteral("PaperNumber");
const QString kCrLf = QStringLiteral("\r\n");

// Items that writeObject strikes from the kept text before it writes its own. A key written there
// but missing here would appear twice after a read and a write. The earlier calibration spellings
// are listed too, so they give way to the stored ones.
const QStringList& ownKeys()
{
    static const QStringList keys{kPrinterName,  kBinNumber,     kPaperTypeNumber, kPaperNumber,  kCropMarks,
                                  kPrintSide,    kXCalibration,  kYCalibration,    kEncoderPause, kPrintMode,
                                  kSpoolEachPage, kPrinterType,  kShowDialog,      kPrintDPI,     kDevMode,
                                  kXCalibrationOld, kYCalibrationOld};
    return keys;
}
// A UNC name of this computer's own queue is read as the queue's name; other names stay.
QString localPrinterName(const QString& name)
{
    if (!name.startsWith(QLatin1String("\\\\")))
        return name;
    // For \\DESK\Labels the text after the two leading strokes is DESK\Labels, and its first
    // section is the server, DESK.
    const QString server = name.mid(2).section(QLatin1Char('\\'), 0, 0);
    if (server.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) != 0)
        return name;
    // The last section is the queue, here Labels.
    return name.section(QLatin1Char('\\'), -1);
}
} // namespace

// A new stored field belongs in the test for defaults as well as in the list of items; missing
// from the test, a change to that field alone would be lost because the old text is written. The
// selected paper's name is in neither and is not stored by this method.
QString clsPrinterSettings::writeObject() const
{
    // Settings at their defaults write the text as read, so untouched documents keep their bytes.
    if (m_printerName.isEmpty() && m_printerType == kDefaultPrinterType && m_printMode == pmAutomatic
        && !m_spoolEachPage && m_printDPI == 0 && m_printSide == psFront && m_cropMarks == cmNone && m_xCalibration == 0
        && m_yCalibration == 0 && !m_showDialogBeforePrint && m_paperNumber == 0 && m_binNumber == 0
        && m_paperTypeNumber == 0 && m_encoderPause == 0 && m_devMode.isEmpty() && !m_epl2 && !m_zpl2
        && !m_rfid)
        return clsKeptSection::writeObject();
    const auto& s = TaggedTextSerializer::instance();
    // Items read but not known here go back as they were, after the own items.
    QString kept = s.readBlock(clsKeptSection::writeObject(), getSaveTag());
    // Only blocks whose object exists are cut from the kept text, because only those are written
    // anew below; another one goes back as it was read.
    QStringList ownBlocks;
    if (m_epl2)
        ownBlocks << m_epl2->getSaveTag();
    if (m_zpl2)
        ownBlocks << m_zpl2->getSaveTag();
    if (m_rfid)
        ownBlocks << kRfidSettings;
    if (!ownBlocks.isEmpty())
        kept = s.withoutBlocks(kept, ownBlocks);
    for (const QString& key : ownKeys()) {
        // The shortest match ends at the item's first closing tag, so two items are not swallowed
        // as one. The dot also matches line breaks, which removes an item that runs over several
        // lines, and the line break after it goes too.
        const QRegularExpression item(QStringLiteral("<%1>.*?</%1>(\\r?\\n)?").arg(QRegularExpression::escape(key)),
                                      QRegularExpression::DotMatchesEverythingOption
                                          | QRegularExpression::CaseInsensitiveOption);
        kept.remove(item);
    }
    // Leaves an empty text when nothing unknown remains, so that no blank item is added below.
    kept = kept.trimmed();
    QStringList items{s.writeString(kPrinterName, m_printerName),
                      s.writeValue(kBinNumber, m_binNumber),
                      s.writeValue(kPaperTypeNumber, m_paperTypeNumber),
                      s.writeValue(kPaperNumber, m_paperNumber),
                      s.writeValue(kCropMarks, m_cropMarks),
                      s.writeValue(kPrintSide, m_printSide),
                      s.writeValue(kXCalibration, m_xCalibration),
                      s.writeValue(kYCalibration, m_yCalibration),
                      s.writeValue(kEncoderPause, m_encoderPause),
                      s.writeValue(kPrintMode, m_printMode),
                      s.writeBoolean(kSpoolEachPage, m_spoolEachPage),
                      s.writeValue(kPrinterType, m_printerType),
                      s.writeBoolean(kShowDialog, m_showDialogBeforePrint),
                      s.writeValue(kPrintDPI, m_printDPI)};
    if (m_epl2)
        items << m_epl2->writeObject();
    if (m_zpl2)
        items << m_zpl2->writeObject();
    // The RFID object's text is wrapped in its block here, whereas the two objects above are added
    // just as they write themselves.
    if (m_rfid)
        items << s.writeBlock(kRfidSettings, m_rfid->writeObject());
    // Items of other parts of the system, kept as read.
    if (!kept.isEmpty())
        items << kept;
    items << s.writeBlock(kDevMode, m_devMode);
    return s.writeBlock(getSaveTag(), items.join(kCrLf));
}

// Printer type, tray, media type and paper number keep the record's values when the text holds
// none; the other settings fall back to their defaults. So reading into a used record is not the
// same as reading into a new one.
bool clsPrinterSettings::readObject(const QString& text)
{
    // The base class gets the whole text first, because writeObject later takes the unknown items
    // from it.
    clsKeptSection::readObject(text);
    const auto& s = TaggedTextSerializer::instance();
    QString own = s.readBlock(text, getSaveTag());
    if (own.isEmpty())
        own = text;
    m_printerName = localPrinterName(s.readString(own, kPrinterName));
    const int type = s.readInt(own, kPrinterType, kTypeKept);
    if (type != kTypeKept)
        m_printerType = type;
    // Numbers of 0 or less are no choice: the record keeps its own.
    for (const auto& [key, field] : {std::pair{kBinNumber, &m_binNumber}, std::pair{kPaperTypeNumber, &m_paperTypeNumber},
                                     std::pair{kPaperNumber, &m_paperNumber}}) {
        const int number = s.readInt(own, key, 0);
        if (number > 0)
            *field = number;
    }
    m_encoderPause = s.readInt(own, kEncoderPause, 0);
    m_devMode = s.readBlock(own, kDevMode);
    m_printMode = s.readInt(own, kPrintMode, pmAutomatic);
    m_spoolEachPage = s.readBoolean(own, kSpoolEachPage, false);
    m_printDPI = s.readInt(own, kPrintDPI, 0);
    m_printSide = s.readInt(own, kPrintSide, psFront);
    m_cropMarks = s.readInt(own, kCropMarks, cmNone);
    // The stored spelling wins, then the earlier one, then 0.
    m_xCalibration = s.readValue(own, kXCalibration, s.readValue(own, kXCalibrationOld, 0.0)).toDouble();
    m_yCalibration = s.readValue(own, kYCalibration, s.readValue(own, kYCalibrationOld, 0.0)).toDouble();
    m_showDialogBeforePrint = s.readBoolean(own, kShowDialog, false);
    // The label-printer blocks are read by their objects, made when the text holds them.
    m_epl2.reset();
    m_zpl2.reset();
    // The getter makes the object, so it is called only when the block has content; otherwise each
    // read would add a block to the next write. The object receives all the items, not the inside
    // of its block.
    if (!s.readBlock(own, QStringLiteral("EPL2Settings")).trimmed().isEmpty())
        getAdvancedPrinterSettingsEPL2()->readObject(own);
    if (!s.readBlock(own, QStringLiteral("ZPL2Settings")).trimmed().isEmpty())
        getAdvancedPrinterSettingsZPL2()->readObject(own);
    // The RFID options are for the record's printer type.
    m_rfid.reset();
    if (const QString rfid = s.readBlock(own, kRfidSettings); !rfid.trimmed().isEmpty()) {
        // This call also makes the object that the next line uses through m_rfid. It has to follow
        // the reading of the printer type above.
        getRfidEncoderSettings()->setPrinterType(m_printerType);
        m_rfid->readObject(rfid);
    }
    // The name may have changed, so the next getPrinterObject makes a target for the new one.
    m_target.reset();
    return true;
}

// Returns false for an object of another class before any field here is touched.
bool clsPrinterSettings::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsPrinterSettings*>(&other);
    if (!o || !clsKeptSection::assignObject(other))
        return false;
    m_selectedPaper = o->m_selectedPaper;
    m_printerName = o->m_printerName;
    m_printerType = o->m_printerType;
    m_printMode = o->m_printMode;
    m_spoolEachPage = o->m_spoolEachPage;
    m_printDPI = o->m_printDPI;
    m_printSide = o->m_printSide;
    m_cropMarks = o->m_cropMarks;
    m_xCalibration = o->m_xCalibration;
    m_yCalibration = o->m_yCalibration;
    m_showDialogBeforePrint = o->m_showDialogBeforePrint;
    m_paperNumber = o->m_paperNumber;
    m_binNumber = o->m_binNumber;
    m_paperTypeNumber = o->m_paperTypeNumber;
    m_encoderPause = o->m_encoderPause;
    m_devMode = o->m_devMode;
    // The target is shared, not copied: a page layout set through one record also holds for the
    // other.
    m_target = o->m_target;
    m_epl2.reset();
    m_zpl2.reset();
    // The label-printer settings, unlike the target, are copied into new objects, so the two
    // records can be changed apart.
    if (o->m_epl2)
        getAdvancedPrinterSettingsEPL2()->assignObject(*o->m_epl2);
    if (o->m_zpl2)
        getAdvancedPrinterSettingsZPL2()->assignObject(*o->m_zpl2);
    m_rfid.reset();
    if (o->m_rfid)
        setRfidEncoderSettings(o->m_rfid.get());
    return true;
}

// Makes the object on first use, even on a const record. From then on the record no longer counts
// as being at its defaults, and writeObject writes all items instead of the text as read. The EPL2
// and ZPL2 getters below behave the same way.
std::shared_ptr<RfidEncoderConfig> clsPrinterSettings::getRfidEncoderSettings() const
{
    if (!m_rfid)
        m_rfid = std::make_shared<RfidEncoderConfig>();
    return m_rfid;
}

// Copies the given settings in; none stands for a default set.
void clsPrinterSettings::setRfidEncoderSettings(const RfidEncoderConfig* settings)
{
    const RfidEncoderConfig defaults;
    const RfidEncoderConfig& given = settings ? *settings : defaults;
    // The getter makes sure that m_rfid exists for the line below.
    getRfidEncoderSettings()->setPrinterType(given.getPrinterType());
    m_rfid->assignObject(given);
}

std::shared_ptr<EPL2Settings> clsPrinterSettings::getAdvancedPrinterSettingsEPL2() const
{
    if (!m_epl2)
        m_epl2 = std::make_shared<EPL2Settings>();
    return m_epl2;
}

std::shared_ptr<ZPL2Settings> clsPrinterSettings::getAdvancedPrinterSettingsZPL2() const
{
    if (!m_zpl2)
        m_zpl2 = std::make_shared<ZPL2Settings>();
    return m_zpl2;
}

// A target belongs to one name. Setting the same name again keeps it, along with a page layout
// already set on it.
void clsPrinterSettings::setPrinterName(const QString& name)
{
    if (name != m_printerName)
        m_target.reset();
    m_printerName = name;
}

// The record's own number comes first, then the resolution of a target that already exists, then
// 300. No target is made for the question, so the answer can change once getPrinterObject has run:
// from 300 to 600, say, for a printer of that resolution.
int clsPrinterSettings::getPrintDPI() const
{
    if (m_printDPI > 0)
        return m_printDPI;
    if (m_target && m_target->getResolution() > 0)
        return m_target->getResolution();
    return 300;
}

// The argument is not used. The call may make the target, and without one the metrics stay as
// constructed.
PaperMetrics clsPrinterSettings::getPaperMetrics(int) const
{
    PaperMetrics metrics;
    if (const auto target = getPrinterObject()) {
        const QMarginsF m = target->getUnprintableMargins();
        // The values go in as left, right, top, bottom, which differs from the left, top, right,
        // bottom of QMarginsF's constructor.
        metrics = {m.left(), m.right(), m.top(), m.bottom()};
    }
    return metrics;
}

std::shared_ptr<infPrintTarget> clsPrinterSettings::getPrinterObject() const
{
    // No name yet: the target maker answers with the system's default printer, if there is one.
    if (!m_target)
        m_target = modPrintTargets::makeTarget(m_printerName);
    // A failed attempt is not remembered: while there is no target, the next call tries again.
    return m_target;
}

// Collects options from the stored device text, then from the chosen tray and media type, and
// keeps those the printer offers. The later sources replace a line of the same key. A record
// without a name or with a PDF name has no queue, so it gets no options.
QMap<QString, QString> clsPrinterSettings::getJobOptions() const
{
    QMap<QString, QString> wanted;
    if (m_printerName.isEmpty() || modPrintTargets::isPdfName(m_printerName))
        return wanted;
    for (const QString& line : m_devMode.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        // Splits at the first equals sign, so a value may contain more of them. A line without
        // one, or with nothing before it, is skipped.
        if (eq > 0)
            wanted.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    QList<CupsPrinters::Choice> choices;
    // The number is only a key into the printer's present list; one that is not found there adds
    // no option.
    if (m_binNumber > 0 && CupsPrinters::getTrays(m_printerName, choices)) {
        for (const auto& c : choices)
            if (c.number == m_binNumber)
                wanted.insert(QStringLiteral("media-source"), c.keyword);
    }
    if (m_paperTypeNumber > 0 && CupsPrinters::getMediaTypes(m_printerName, choices)) {
        for (const auto& c : choices)
            if (c.number == m_paperTypeNumber)
                wanted.insert(QStringLiteral("media-type"), c.keyword);
    }
    // Saves asking the printer when there is nothing to check.
    if (wanted.isEmpty())
        return wanted;
    QStringList dropped;
    // A setting the printer does not offer is logged and left out, and the job goes on without it.
    const QMap<QString, QString> kept = CupsPrinters::filterOptions(m_printerName, wanted, &dropped);
    if (!dropped.isEmpty())
        modCLShare::writeLogLine(QStringLiteral("Printer %1 does not offer these settings; they are left out: %2")
                                     .arg(m_printerName, dropped.join(QStringLiteral(", "))),
                                 1);
    return kept;
}

namespace {
// The paper a printer that reports none stands for, and the numbers of the stand-ins.
constexpr int kDefaultPaperNumber = -10;

// Neither an empty name nor a PDF name can be asked for papers or trays.
bool isQueue(const QString& name)
{
    return !name.isEmpty() && !modPrintTargets::isPdfName(name);
}

QList<CupsPrinters::Paper> queuePapers(const QString& name)
{
    QList<CupsPrinters::Paper> papers;
    if (isQueue(name))
        CupsPrinters::getPapers(name, papers);
    return papers;
}

QList<CupsPrinters::Choice> queueChoices(const QString& name, bool trays)
{
    QList<CupsPrinters::Choice> choices;
    if (isQueue(name)) {
        if (trays)
            CupsPrinters::getTrays(name, choices);
        else
            CupsPrinters::getMediaTypes(name, choices);
    }
    return choices;
}
} // namespace

QStringList clsPrinterSettings::getPaperNames() const
{
    QStringList names;
    for (const auto& p : queuePapers(m_printerName))
        names << p.text;
    return names.isEmpty() ? QStringList{QStringLiteral("Default Page (8.5 * 11 In.)")} : names;
}

QList<int> clsPrinterSettings::getPaperNumbers() const
{
    QList<int> numbers;
    for (const auto& p : queuePapers(m_printerName))
        numbers << p.number;
    return numbers.isEmpty() ? QList<int>{kDefaultPaperNumber} : numbers;
}

QStringList clsPrinterSettings::getBinNames() const
{
    QStringList names;
    for (const auto& c : queueChoices(m_printerName, true))
        names << c.text;
    return names.isEmpty() ? QStringList{QStringLiteral("Automatically Select")} : names;
}

// Falls back to the automatic tray, the partner of the single name that getBinNames gives.
QList<int> clsPrinterSettings::getBinNumbers() const
{
    QList<int> numbers;
    for (const auto& c : queueChoices(m_printerName, true))
        numbers << c.number;
    return numbers.isEmpty() ? QList<int>{CupsPrinters::binAuto} : numbers;
}

QStringList clsPrinterSettings::getPaperTypeNames() const
{
    QStringList names;
    for (const auto& c : queueChoices(m_printerName, false))
        names << c.text;
    return names.isEmpty() ? QStringList{QStringLiteral("Plain Paper")} : names;
}

// Falls back to the standard medium, in step with the single name from getPaperTypeNames.
QList<int> clsPrinterSettings::getPaperTypeNumbers() const
{
    QList<int> numbers;
    for (const auto& c : queueChoices(m_printerName, false))
        numbers << c.number;
    return numbers.isEmpty() ? QList<int>{CupsPrinters::mediaStandard} : numbers;
}

// True only when the name was replaced.
bool clsPrinterSettings::adoptCurrentPrinter()
{
    // Only a queue the printing system does not know is replaced, and only by a usable default:
    // a printer handed to the record, a PDF file and a run without printers keep the name.
    if (m_target || m_printerName.isEmpty() || modPrintTargets::isPdfName(m_printerName)
        || CupsPrinters::exists(m_printerName))
        return false;
    const QString current = CupsPrinters::getDefaultPrinterName();
    if (current.isEmpty() || !CupsPrinters::isUsable(current))
        return false;
    m_printerName = current;
    m_printerType = modPrinterKinds::detectPrinterType(CupsPrinters::getMakeAndModel(current));
    // The stored device options were for the printer just replaced. Tray, media type and paper
    // number stay.
    m_devMode.clear();
    return true;
}

// False only when the user was asked and gave no name from the list. All other ways out return
// true, also when nothing was chosen, so true does not mean that the record has a printer.
bool clsPrinterSettings::choosePrinterWhenNoDefault()
{
    if (m_target || !m_printerName.isEmpty() || !CupsPrinters::getDefaultPrinterName().isEmpty())
        return true;
    QStringList printers;
    if (!CupsPrinters::getPrinterNames(printers) || printers.isEmpty())
        return true;   // truly no printer: the print says so
    QString chosen = printers.first();
    // A single printer is taken without asking.
    if (printers.size() > 1) {
        const std::optional<QString> answer = modDialogs::getLaunchers().choosePrinter(printers);
        if (!answer || !printers.contains(*answer))
            return false;
        chosen = *answer;
    }
    m_printerName = chosen;
    m_printerType = modPrinterKinds::detectPrinterType(CupsPrinters::getMakeAndModel(chosen));
    m_devMode.clear();
    return true;
}

// Makes sure of a target and, on request, gives it the record's paper. False means that no target
// could be made.
bool clsPrinterSettings::synchronizeWithPrinter(bool applySettings)
{
    // Has to come before getPrinterObject, because it changes nothing once a target exists.
    adoptCurrentPrinter();
    const auto target = getPrinterObject();
    if (!target)
        return false;
    if (applySettings && m_paperNumber > 0) {
        // The number is looked up as a Windows paper number, where 9 is A4. One that Qt does not
        // know comes back as Custom, and the target's layout is then left alone.
        const QPageSize::PageSizeId id = QPageSize::id(m_paperNumber);
        if (id != QPageSize::Custom)
            target->setPageLayout(QPageSize(id), target->getOrientation());
    }
    return true;
}

// Gives the portrait size in whole thousandths of an inch.
bool clsPrinterSettings::getPaperSize(int paperNumber, double& width, double& height)
{
    // Cleared first, so a caller that ignores the result gets 0 by 0 for an unknown paper.
    width = 0;
    height = 0;
    const QPageSize::PageSizeId id = QPageSize::id(paperNumber);
    if (paperNumber <= 0 || id == QPageSize::Custom)
        return false;
    // The paper's own definition (millimetres for A4, inches for Letter) keeps its exact size.
    const QSizeF size = QPageSize::definitionSize(id);
    // Thousandths of an inch for one unit of the definition, with the inch as the starting case.
    // Letter's 8.5 inches give 8500; A4's 210 millimetres times 1000 / 25.4 are 8267.7, rounded to
    // 8268.
    double perUnit = 1000.0;
    switch (QPageSize::definitionUnits(id)) {
    case QPageSize::Millimeter: perUnit = 1000.0 / 25.4; break;
    case QPageSize::Point: perUnit = 1000.0 / 72.0; break;
    case QPageSize::Pica: perUnit = 1000.0 / 6.0; break;
    case QPageSize::Didot: perUnit = 1000.0 / 67.54; break;
    case QPageSize::Cicero: perUnit = 1000.0 / 5.628; break;
    default: break;
    }
    width = qRound(size.width() * perUnit);
    height = qRound(size.height() * perUnit);
    return true;
}

// Chooses the paper for a page size in thousandths of an inch. For a known queue the result is a
// paper number; otherwise it is only the name of a standard size, and the paper number stays as it
// was. When nothing fits, the earlier choice stays and the result is false.
bool clsPrinterSettings::autoSelectPaper(double pageWidth, double pageHeight, int orientation)
{
    if (pageWidth <= 0 || pageHeight <= 0)
        return false;
    // A queue of the printing system: its own papers decide, by their numbers. Papers that cannot
    // be read choose nothing (the current paper is no match).
    if (!m_printerName.isEmpty() && !modPrintTargets::isPdfName(m_printerName)
        && CupsPrinters::exists(m_printerName)) {
        QList<CupsPrinters::Paper> papers;
        const int number = CupsPrinters::getPapers(m_printerName, papers)
                               ? CupsPrinters::findPaperNumberForSize(papers, pageWidth, pageHeight, orientation)
                               : 0;
        if (number <= 0)
            return false;
        m_paperNumber = number;
        return true;
    }
    // Papers are listed portrait; a landscape page lies across one.
    const bool landscape = orientation == clsTemplateInfo::poLandscape;
    // A landscape page of 11000 by 8500 is looked up as 8.5 by 11 inches, which is Letter.
    const QSizeF inches(landscape ? pageHeight / 1000.0 : pageWidth / 1000.0,
                        landscape ? pageWidth / 1000.0 : pageHeight / 1000.0);
    // The fuzzy match allows small differences in size and also the two sides exchanged. Custom
    // means that no standard size is near enough.
    const QPageSize::PageSizeId id = QPageSize::id(inches, QPageSize::Inch, QPageSize::FuzzyOrientationMatch);
    if (id == QPageSize::Custom)
        return false;
    m_selectedPaper = QPageSize::name(id);
    return true;
}
