#include "document/clsPrinterSettings.h"

#include "base/infPrintTarget.h"
#include "base/modClasses.h"
#include "document/clsTemplateInfo.h"
#include "platform/TaggedTextSerializer.h"

#include <QPageSize>
#include <QRegularExpression>
#include <QSizeF>

RALLYON_REGISTER_CLASS(clsPrinterSettings);

namespace {
const QString kPrinterName = QStringLiteral("PrinterName");
const QString kPrinterType = QStringLiteral("PrinterType");
const QString kPrintMode = QStringLiteral("PrintMode");
const QString kSpoolEachPage = QStringLiteral("SpoolEachPage");
const QString kPrintDPI = QStringLiteral("PrintDPI");
const QString kPrintSide = QStringLiteral("PrintSide");
const QString kCropMarks = QStringLiteral("CropMarks");
const QString kXCalibration = QStringLiteral("XCalibration");
const QString kYCalibration = QStringLiteral("YCalibration");
const QString kShowDialog = QStringLiteral("ShowDialogBeforePrint");
const QString kPaperNumber = QStringLiteral("PaperNumber");
const QString kCrLf = QStringLiteral("\r\n");

const QStringList& ownKeys()
{
    static const QStringList keys{kPrinterName, kPrinterType, kPrintMode, kSpoolEachPage, kPrintDPI, kPrintSide,
                                  kCropMarks, kXCalibration, kYCalibration, kShowDialog, kPaperNumber};
    return keys;
}
} // namespace

QString clsPrinterSettings::writeObject() const
{
    // Settings at their defaults write the text as read, so untouched documents keep their bytes.
    if (m_printerName.isEmpty() && m_printerType == kDefaultPrinterType && m_printMode == pmAutomatic
        && !m_spoolEachPage && m_printDPI == 0 && m_printSide == psFront && m_cropMarks == cmNone && m_xCalibration == 0
        && m_yCalibration == 0 && !m_showDialogBeforePrint && m_paperNumber == 0)
        return clsKeptSection::writeObject();
    const auto& s = TaggedTextSerializer::instance();
    // Items read but not known here go back as they were, after the own items.
    QString kept = s.readBlock(clsKeptSection::writeObject(), getSaveTag());
    for (const QString& key : ownKeys()) {
        const QRegularExpression item(QStringLiteral("<%1>.*?</%1>(\\r?\\n)?").arg(QRegularExpression::escape(key)),
                                      QRegularExpression::DotMatchesEverythingOption
                                          | QRegularExpression::CaseInsensitiveOption);
        kept.remove(item);
    }
    kept = kept.trimmed();
    QStringList items{s.writeString(kPrinterName, m_printerName), s.writeValue(kPrinterType, m_printerType),
                      s.writeValue(kPrintMode, m_printMode), s.writeBoolean(kSpoolEachPage, m_spoolEachPage),
                      s.writeValue(kPrintDPI, m_printDPI), s.writeValue(kPrintSide, m_printSide),
                      s.writeValue(kCropMarks, m_cropMarks), s.writeValue(kXCalibration, m_xCalibration),
                      s.writeValue(kYCalibration, m_yCalibration), s.writeBoolean(kShowDialog, m_showDialogBeforePrint),
                      s.writeValue(kPaperNumber, m_paperNumber)};
    if (!kept.isEmpty())
        items << kept;
    return s.writeBlock(getSaveTag(), items.join(kCrLf));
}

bool clsPrinterSettings::readObject(const QString& text)
{
    clsKeptSection::readObject(text);
    const auto& s = TaggedTextSerializer::instance();
    QString own = s.readBlock(text, getSaveTag());
    if (own.isEmpty())
        own = text;
    m_printerName = s.readString(own, kPrinterName);
    m_printerType = s.readInt(own, kPrinterType, kDefaultPrinterType);
    m_printMode = s.readInt(own, kPrintMode, pmAutomatic);
    m_spoolEachPage = s.readBoolean(own, kSpoolEachPage, false);
    m_printDPI = s.readInt(own, kPrintDPI, 0);
    m_printSide = s.readInt(own, kPrintSide, psFront);
    m_cropMarks = s.readInt(own, kCropMarks, cmNone);
    m_xCalibration = s.readValue(own, kXCalibration, 0.0).toDouble();
    m_yCalibration = s.readValue(own, kYCalibration, 0.0).toDouble();
    m_showDialogBeforePrint = s.readBoolean(own, kShowDialog, false);
    m_paperNumber = s.readInt(own, kPaperNumber, 0);
    m_target.reset();
    return true;
}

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
    m_target = o->m_target;
    return true;
}

void clsPrinterSettings::setPrinterName(const QString& name)
{
    if (name != m_printerName)
        m_target.reset();
    m_printerName = name;
}

int clsPrinterSettings::getPrintDPI() const
{
    if (m_printDPI > 0)
        return m_printDPI;
    if (m_target && m_target->getResolution() > 0)
        return m_target->getResolution();
    return 300;
}

PaperMetrics clsPrinterSettings::getPaperMetrics(int) const
{
    PaperMetrics metrics;
    if (const auto target = getPrinterObject()) {
        const QMarginsF m = target->getUnprintableMargins();
        metrics = {m.left(), m.right(), m.top(), m.bottom()};
    }
    return metrics;
}

std::shared_ptr<infPrintTarget> clsPrinterSettings::getPrinterObject() const
{
    // No name yet: the target maker answers with the system's default printer, if there is one.
    if (!m_target)
        m_target = modPrintTargets::makeTarget(m_printerName);
    return m_target;
}

bool clsPrinterSettings::synchronizeWithPrinter(bool applySettings)
{
    const auto target = getPrinterObject();
    if (!target)
        return false;
    if (applySettings && m_paperNumber > 0) {
        const QPageSize::PageSizeId id = QPageSize::id(m_paperNumber);
        if (id != QPageSize::Custom)
            target->setPageLayout(QPageSize(id), target->getOrientation());
    }
    return true;
}

bool clsPrinterSettings::getPaperSize(int paperNumber, double& width, double& height)
{
    width = 0;
    height = 0;
    const QPageSize::PageSizeId id = QPageSize::id(paperNumber);
    if (paperNumber <= 0 || id == QPageSize::Custom)
        return false;
    // The paper's own definition (millimetres for A4, inches for Letter) keeps its exact size.
    const QSizeF size = QPageSize::definitionSize(id);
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

bool clsPrinterSettings::autoSelectPaper(double pageWidth, double pageHeight, int orientation)
{
    if (pageWidth <= 0 || pageHeight <= 0)
        return false;
    // Papers are listed portrait; a landscape page lies across one.
    const bool landscape = orientation == clsTemplateInfo::poLandscape;
    const QSizeF inches(landscape ? pageHeight / 1000.0 : pageWidth / 1000.0,
                        landscape ? pageWidth / 1000.0 : pageHeight / 1000.0);
    const QPageSize::PageSizeId id = QPageSize::id(inches, QPageSize::Inch, QPageSize::FuzzyOrientationMatch);
    if (id == QPageSize::Custom)
        return false;
    m_selectedPaper = QPageSize::name(id);
    return true;
}
