/*
 * Holds a document's page block as one owned stock plus a document group text, and turns two older
 * text forms into the same pair. Size, arrangement and drawing requests go on to the stock or its
 * outline object, so no copy of the label's size is kept here. readObject takes the current form
 * and hands text without a stock block to readObjectVerR5, which reads the clip shapes through
 * readClipRegionVerR5. readOldDOCSettings is a separate entry for the oldest form. Both older
 * readers convert pixels and inches to thousandths of an inch before they store a length.
 */
#include "document/clsPageSettings.h"

#include "base/modCLShare.h"
#include "text/clsReadReport.h"
#include "document/modBufferIO.h"
#include "util/modStoredText.h"
#include "base/modClasses.h"
#include "document/clsPrinterSettings.h"
#include "text/clsReadReport.h"
#include "document/infStockCatalogue.h"
#include "document/modBufferIO.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"


namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kDocumentGroup = QStringLiteral("DocumentGroup");

// Text that is not a number as a whole, such as "12 mm" or an empty text, gives no value rather
// than 0. Callers rely on that to tell a stored 0 from an unusable item and to leave the stock's
// value alone.
std::optional<double> readNumber(const QString& text, const QString& key)
{
    bool ok = false;
    const double value = TaggedTextSerializer::instance().readValue(text, key).toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Goes through readNumber, so a whole number stored as "2.0" is accepted. The conversion to 32
// bits can also end without a value.
std::optional<int> readWhole(const QString& text, const QString& key)
{
    const std::optional<double> value = readNumber(text, key);
    return value ? NumberUtilities::toInt32(*value) : std::nullopt;
}

// 0.25 inches gives 250.
double inchesToThousandths(double inches) { return MeasuringUnits::toThousandths(MeasuringUnits::muInches, inches); }
}

// The stock object is made once here. The other methods copy into it and never replace the
// pointer, so a pointer taken from getTemplateInfo keeps showing the current stock.
clsPageSettings::clsPageSettings() : m_stock(std::make_shared<clsTemplateInfo>())
{
    m_documentGroup = clsTemplateInfo::isLabelEdition() ? QStringLiteral("Labels") : QStringLiteral("Cards");
}

// Numbers other than 0 and 1, negative ones included, count as labels. The text for 1 must stay
// exactly "Envelope", because readObjectVerR5 compares with it to choose the page size.
QString clsPageSettings::groupOfOlderNumber(int number)
{
    switch (number) {
    case 0: return QStringLiteral("Business Card");
    case 1: return QStringLiteral("Envelope");
    default: return QStringLiteral("Label");
    }
}

void clsPageSettings::setTemplateInfo(const clsTemplateInfo* stock)
{
    const clsTemplateInfo defaults;
    m_stock->assignObject(stock ? stock : &defaults);
}

// 0 means that the stock has no outline object; the height follows the same rule.
double clsPageSettings::getDocumentWidth() const
{
    const ObjectPtr outline = m_stock->getOutlineObject();
    return outline ? outline->getLabelWidth() : 0;
}

double clsPageSettings::getDocumentHeight() const
{
    const ObjectPtr outline = m_stock->getOutlineObject();
    return outline ? outline->getLabelHeight() : 0;
}

// Without an outline object there is nowhere to keep a size, and the call changes nothing.
void clsPageSettings::setDocumentDimensions(double width, double height)
{
    if (const ObjectPtr outline = m_stock->getOutlineObject()) {
        outline->setLabelWidth(width);
        outline->setLabelHeight(height);
    }
}

// Each side is converted by itself: one that does not fit 32 bits becomes 0 while the other keeps
// its value.
BoundingBoxPtr clsPageSettings::getBoundingBox() const
{
    return std::make_shared<clsBoundingBox>(0, 0, NumberUtilities::toInt32(getDocumentWidth()).value_or(0),
                                            NumberUtilities::toInt32(getDocumentHeight()).value_or(0));
}

bool clsPageSettings::assignObject(const clsPageSettings* other)
{
    if (!other)
        return false;
    if (other != this) {
        m_stock->assignObject(other->m_stock.get());
        m_documentGroup = other->m_documentGroup;
    }
    return true;
}

// An object of another class becomes a null pointer in the cast, which the overload above answers
// with false.
bool clsPageSettings::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsPageSettings*>(&other));
}

bool clsPageSettings::isSameAs(const clsPageSettings* other) const
{
    return other && other->m_documentGroup == m_documentGroup && m_stock->isSameAs(other->m_stock.get());
}

// The group item stands beside the stock's block inside the page block, which is why readObject
// cuts the stock out before it looks for the group.
QString clsPageSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeString(kDocumentGroup, m_documentGroup) + m_stock->writeObject() + kCrLf);
}

bool clsPageSettings::readObject(const QString& text)
{
    // A document without its page block keeps its page: read as the older form, nothing would set
    // the page size but the paper lookup, which knows no paper 0.
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    const QString stock = s.readBlock(text, m_stock->getSaveTag());
    // The missing stock block is the only sign by which the older form is recognised.
    if (stock.isEmpty())
        return readObjectVerR5(text);
    m_stock->readObject(stock);
    // The group is looked up in the text without the stock's block, so an item of the same name
    // inside the stock cannot be taken for the page's own.
    m_documentGroup = s.readString(s.withoutBlocks(text, {m_stock->getSaveTag()}), kDocumentGroup);
    return true;
}

// Renames the older markers to current item names, then reads by those names. Items without a
// usable number leave the stock's value as it was, except the page size, which is set in every
// case. The order matters: resolution before the pixel sizes, and group, label size and
// orientation before the page size that is derived from them.
bool clsPageSettings::readObjectVerR5(const QString& original)
{
    static const QList<QPair<QString, QString>> markers{
        {QStringLiteral("PSDPI"), QStringLiteral("DocumentDPI")},
        {QStringLiteral("PSLN"), QStringLiteral("ProductName")},
        {QStringLiteral("PSDW"), QStringLiteral("LabelWidth")},
        {QStringLiteral("PSDH"), QStringLiteral("LabelHeight")},
        {QStringLiteral("PSPO"), QStringLiteral("PageOrientation")},
        {QStringLiteral("PNR"), QStringLiteral("Rows")},
        {QStringLiteral("PNCl"), QStringLiteral("Columns")},
        {QStringLiteral("PL"), QStringLiteral("LeftMargin")},
        {QStringLiteral("PT"), QStringLiteral("TopMargin")},
        {QStringLiteral("PSRW"), QStringLiteral("RowSeparation")},
        {QStringLiteral("PSCW"), QStringLiteral("ColumnSeparation")},
        {QStringLiteral("PSDTYP"), QStringLiteral("DocumentGroup")},
        {QStringLiteral("PSPSZ"), QStringLiteral("PaperNumber")},
    };
    QString text = original;
    // The renames run one after another over the same text, so a new name must not equal an older
    // marker further down the list.
    for (const auto& [older, current] : markers)
        text = modStoredText::renameR5Tag(text, older, current);
    const auto& s = TaggedTextSerializer::instance();

    // 0 stands for an unusable resolution and switches off the conversions from pixels, here and
    // in readClipRegionVerR5.
    const int dpi = readWhole(text, QStringLiteral("DocumentDPI")).value_or(0);
    readClipRegionVerR5(text, dpi);
    m_stock->setProductName(s.readString(text, QStringLiteral("ProductName")));

    // Fetched after the clip shapes were read, so this is the outline as the stock holds it after
    // that step.
    const ObjectPtr outline = m_stock->getOutlineObject();
    // Label sizes are stored in pixels: a width of 1050 at 300 dots per inch is 3.5 inches and is
    // stored as 3500. The test also keeps the division away from 0.
    if (outline && dpi != 0) {
        if (const auto w = readNumber(text, QStringLiteral("LabelWidth")))
            outline->setLabelWidth(inchesToThousandths(*w / dpi));
        if (const auto h = readNumber(text, QStringLiteral("LabelHeight")))
            outline->setLabelHeight(inchesToThousandths(*h / dpi));
    }
    if (const auto orientation = readWhole(text, QStringLiteral("PageOrientation")))
        m_stock->setPageOrientation(*orientation);
    if (const auto group = readWhole(text, QStringLiteral("DocumentGroup")))
        m_documentGroup = groupOfOlderNumber(*group);

    // An envelope is its own page, so the page takes the label size set above. When the text names
    // no group, the group held before the read decides.
    if (m_documentGroup == u"Envelope") {
        m_stock->setPageWidth(outline ? outline->getLabelWidth() : 0);
        m_stock->setPageHeight(outline ? outline->getLabelHeight() : 0);
    } else {
        double w = 0;
        double h = 0;
        // A missing or unknown paper number leaves both values at 0, and the page size with them.
        clsPrinterSettings::getPaperSize(readWhole(text, QStringLiteral("PaperNumber")).value_or(0), w, h);
        // Papers are listed portrait. Letter comes back as 8500 by 11000 and gives a landscape
        // page of 11000 by 8500.
        const bool landscape = m_stock->getPageOrientation() == clsTemplateInfo::poLandscape;
        m_stock->setPageWidth(landscape ? h : w);
        m_stock->setPageHeight(landscape ? w : h);
    }
    if (const auto rows = readWhole(text, QStringLiteral("Rows")))
        m_stock->setRows(*rows);
    if (const auto columns = readWhole(text, QStringLiteral("Columns")))
        m_stock->setColumns(*columns);
    // Margins and separations are stored in inches, not pixels, so they are read even when the
    // resolution is 0.
    if (const auto v = readNumber(text, QStringLiteral("LeftMargin")))
        m_stock->setLeftMargin(inchesToThousandths(*v));
    if (const auto v = readNumber(text, QStringLiteral("TopMargin")))
        m_stock->setTopMargin(inchesToThousandths(*v));
    if (const auto v = readNumber(text, QStringLiteral("RowSeparation")))
        m_stock->setRowSeparation(inchesToThousandths(*v));
    if (const auto v = readNumber(text, QStringLiteral("ColumnSeparation")))
        m_stock->setColumnSeparation(inchesToThousandths(*v));
    return true;
}

// Replaces the stock's clip shapes with the stored ones. An unreadable count is reported and a
// count of 0 or less is passed over in silence; in both cases the shapes already there stay.
void clsPageSettings::readClipRegionVerR5(const QString& text, int dpi)
{
    const std::optional<int> count = readWhole(text, QStringLiteral("NumberOfShapes"));
    if (!count) {
        modCLShare::reportError(QStringLiteral("readClipRegionVerR5"), 13, QStringLiteral("Type mismatch"));
        return;
    }
    if (*count <= 0)
        return;
    const std::shared_ptr<clsCollObj> clip = m_stock->getClipObjects();
    clip->clearAllObjects();
    const QStringList sections = modBufferIO::ReadSectionsBetween(text, QStringLiteral("ClipShape"));
    // The count serves only as a check: whatever it says, all the sections found are read below.
    if (sections.size() != *count)
        clsReadReport::noteOrReportDamage(
            QStringLiteral("readClipRegionVerR5"),
            QStringLiteral("A label shape of %1 part(s) holds %2.").arg(*count).arg(sections.size()));
    for (const QString& original : sections) {
        const QString section = modStoredText::renameR5Tag(original, QStringLiteral("COORDI"), QStringLiteral("Bounds"));
        ObjectPtr shape = std::make_shared<clsObject>();
        // A stored type other than the ellipse is read as a rectangle.
        shape->setLabelShapeType(readWhole(section, QStringLiteral("ShapeType")).value_or(0) == clsObject::lsEllipse
                                     ? clsObject::lsEllipse
                                     : clsObject::lsRectangle);
        const std::shared_ptr<clsBoundingBox> bounds = modStoredText::ReadR5BoundsBetween(section, QStringLiteral("Bounds"));
        if (bounds && dpi != 0) {
            NumberUtilities::runStep([&] {
                const auto convert = [dpi](qint32 pixels) {
                    // The cast keeps the fraction: 150 pixels at 300 dots per inch are 0.5 inches,
                    // or 500, where a whole-number division would give 0.
                    return NumberUtilities::roundToInt32(inchesToThousandths(double(pixels) / dpi));
                };
                const qint32 width = convert(bounds->getWidth());
                const qint32 height = convert(bounds->getHeight());
                shape->reshape(convert(bounds->getX()), convert(bounds->getY()), width, height);
                // Roundness is a percentage of the shorter side: 20 on a shape of 2000 by 1000
                // gives a corner of 200 both ways. Without a usable value the corner is 0.
                const qint32 corner = NumberUtilities::roundToInt32(
                    qMin(width, height) * readNumber(section, QStringLiteral("Roundness")).value_or(0) / 100.0);
                shape->setLabelRDW(corner);
                shape->setLabelRDH(corner);
            });
        }
        if (const auto mode = readWhole(section, QStringLiteral("CombineMode")))
            shape->setCombineMode(*mode);
        clip->addObject(shape);
    }
    // Runs once, after the last shape is in the list, so the shapes are checked together.
    m_stock->validateClipObjects();
}

// Reads the label size and the group only; page size, rows, columns and margins stay as they were.
// The size is one text of four parts divided by bars: height, width, unit, pixels per inch.
bool clsPageSettings::readOldDOCSettings(const QString& original)
{
    QString text = modStoredText::renameR5Tag(original, QStringLiteral("DOCSIZE"), QStringLiteral("DocumentSize"));
    text = modStoredText::renameR5Tag(text, QStringLiteral("DOCType"), QStringLiteral("DocumentType"));
    const auto& s = TaggedTextSerializer::instance();
    const QStringList parts = s.readString(text, QStringLiteral("DocumentSize")).split(u'|');
    // A part beyond the end of a short text counts as 0.
    const auto part = [&](int i) { return i < parts.size() ? NumberUtilities::readLeadingNumber(parts.at(i)) : 0.0; };
    double height = part(0);
    double width = part(1);
    const int unit = NumberUtilities::toInt32(part(2)).value_or(0);
    const int pixelsPerInch = NumberUtilities::toInt32(part(3)).value_or(0);
    bool typeRead = false;
    // A type that is no number or does not fit 16 bits counts as 0, the business card.
    const int type = s.readValue(text, QStringLiteral("DocumentType")).toString().trimmed().toShort(&typeRead);
    m_documentGroup = groupOfOlderNumber(typeRead ? type : 0);
    // A unit takes precedence over the pixels per inch. "600|1050|0|300" has no unit, so its
    // pixels become a width of 3500 and a height of 2000. With both at 0 the numbers are stored
    // unchanged.
    if (unit != 0) {
        width = MeasuringUnits::toThousandths(unit, width);
        height = MeasuringUnits::toThousandths(unit, height);
    } else if (pixelsPerInch != 0) {
        width = inchesToThousandths(width / pixelsPerInch);
        height = inchesToThousandths(height / pixelsPerInch);
    }
    setDocumentDimensions(width, height);
    return true;
}

// Overwrites the whole stock, changes made to it in the document included; the document group
// stays. Without a catalogue, or for a product it does not hold, nothing changes.
void clsPageSettings::resetDefaults()
{
    const auto templates = modStockCatalogue::get();
    if (!templates || !templates->isProductPresent(m_stock->getProductName()))
        return;
    if (const auto stock = templates->getLabelData(m_stock->getProductName()))
        m_stock->assignObject(stock.get());
}

PicturePtr clsPageSettings::generatePagePreview(bool showCardNumber, int highlightedStartCell, int highlightedEndCell,
                                                bool isVerticalMajor, bool isBackSide, int maxWidth,
                                                int maxHeight) const
{
    return m_stock->generatePagePreview(showCardNumber, highlightedStartCell, highlightedEndCell, isVerticalMajor,
                                        isBackSide, maxWidth, maxHeight);
}

// Draws straight on a device, while drawCutoutsOutline draws the same clip objects through a draw
// context.
bool clsPageSettings::drawDocumentOutline(DrawSurface* device, int linePattern, quint32 lineColour) const
{
    return m_stock->getClipObjects()->drawWin32RegionOutline(device, linePattern, lineColour);
}

bool clsPageSettings::drawCutoutsOutline(clsDrawContext& context, int linePattern, quint32 lineColour) const
{
    return m_stock->getClipObjects()->drawObjectsOutline(context, linePattern, lineColour);
}

bool clsPageSettings::drawLabelOutline(clsDrawContext& context, int linePattern, quint32 lineColour) const
{
    return m_stock->drawLabelOutline(context, linePattern, lineColour);
}
