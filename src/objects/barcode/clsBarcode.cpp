/*
 * Holds one barcode of a design: its symbology, its data as a composite field, its properties and
 * its box, and sizes, draws, stores and copies it. Data goes through encode, which yields the
 * refined data, check digit, readable text or module count. fitToData turns the module count into
 * a width, and the renderer chosen for the symbology paints the result. The box is kept as if the
 * barcode were not turned, so bounds given in turned form pass through setRotatedBounds.
 * setSymbology resets data and text settings and therefore has to run before anything is loaded or
 * copied in.
 */
#include "objects/barcode/clsBarcode.h"

#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "base/modDrawStatus.h"
#include "objects/barcode/clsBarcodeAustraliaPost.h"
#include "objects/barcode/clsBarcodeCodabar.h"
#include "objects/barcode/clsBarcodeCode128.h"
#include "objects/barcode/clsBarcodeCode39.h"
#include "objects/barcode/clsBarcodeCode39FullAscii.h"
#include "objects/barcode/clsBarcodeCode93.h"
#include "objects/barcode/clsBarcodeCode93FullAscii.h"
#include "objects/barcode/clsBarcodeEAN8.h"
#include "objects/barcode/clsBarcodeEan13.h"
#include "objects/barcode/clsBarcodeInterleaved2Of5.h"
#include "objects/barcode/clsBarcodeIsbn.h"
#include "objects/barcode/clsBarcodeIssn.h"
#include "objects/barcode/clsBarcodeMSI.h"
#include "objects/barcode/clsBarcodePostnet.h"
#include "objects/barcode/clsBarcodeRoyalMail.h"
#include "objects/barcode/clsBarcodeStandard2Of5.h"
#include "objects/barcode/clsBarcodeSupplement2.h"
#include "objects/barcode/clsBarcodeSupplement5.h"
#include "objects/barcode/clsBarcodeUcc128.h"
#include "objects/barcode/clsBarcodeUpcA.h"
#include "objects/barcode/clsBarcodeUpcE.h"
#include "objects/barcode/modBarcode.h"
#include "objects/barcode/modBarcodeAttributes.h"
#include "objects/clsControlPoints.h"
#include "objects/infThermalWriter.h"
#include "objects/modDesignObjectTypes.h"
#include "objects/modObjectBox.h"
#include "objects/modThermalWriters.h"
#include "platform/AngleUtilities.h"
#include "platform/BarcodeEncoder.h"
#include "platform/ConstantsProvider.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"
#include "render/modGraphics.h"
#include "util/clsArrayList.h"
#include "util/modDefaults.h"
#include "util/modStoredText.h"

#include <QScopeGuard>

RALLYON_REGISTER_DESIGN_OBJECT(clsBarcode);

namespace {
using NumberUtilities::runStep;
namespace attr = modBarcodeAttributes;

const QString kCrLf = QStringLiteral("\r\n");
const QString kSymbology = QStringLiteral("Symbology");
const QString kCodeType = QStringLiteral("CodeType");
const QString kIncludeCheckDigit = QStringLiteral("IncludeCheckDigit");
const QString kBoundingBox = QStringLiteral("BoundingBox");

// Gives null for a code not listed here; setSymbology then leaves the renderer it already has in
// place. A new symbology needs a case here before it can be drawn with its own renderer.
BarcodeRendererPtr createRenderer(int code)
{
    switch (code) {
    case clsBarcode::bcUpcA: return std::make_unique<clsBarcodeUpcA>();
    case clsBarcode::bcPostnet: return std::make_unique<clsBarcodePostnet>();
    case clsBarcode::bcEan13: return std::make_unique<clsBarcodeEan13>();
    case clsBarcode::bcIsbn: return std::make_unique<clsBarcodeIsbn>();
    case clsBarcode::bcIssn: return std::make_unique<clsBarcodeIssn>();
    case clsBarcode::bcCode39: return std::make_unique<clsBarcodeCode39>();
    case clsBarcode::bcSupplement5: return std::make_unique<clsBarcodeSupplement5>();
    case clsBarcode::bcSupplement2: return std::make_unique<clsBarcodeSupplement2>();
    case clsBarcode::bcCode128: return std::make_unique<clsBarcodeCode128>();
    case clsBarcode::bcStandard2Of5: return std::make_unique<clsBarcodeStandard2Of5>();
    case clsBarcode::bcInterleaved2Of5: return std::make_unique<clsBarcodeInterleaved2Of5>();
    case clsBarcode::bcCodabar: return std::make_unique<clsBarcodeCodabar>();
    case clsBarcode::bcUcc128: return std::make_unique<clsBarcodeUcc128>();
    case clsBarcode::bcUpcE: return std::make_unique<clsBarcodeUpcE>();
    case clsBarcode::bcCode39FullAscii: return std::make_unique<clsBarcodeCode39FullAscii>();
    case clsBarcode::bcCode93: return std::make_unique<clsBarcodeCode93>();
    case clsBarcode::bcMsi: return std::make_unique<clsBarcodeMSI>();
    case clsBarcode::bcEan8: return std::make_unique<clsBarcodeEAN8>();
    case clsBarcode::bcCode93FullAscii: return std::make_unique<clsBarcodeCode93FullAscii>();
    case clsBarcode::bcAustraliaPost: return std::make_unique<clsBarcodeAustraliaPost>();
    case clsBarcode::bcRoyalMail: return std::make_unique<clsBarcodeRoyalMail>();
    default: return nullptr;
    }
}

// The symbologies whose renderer may have stored its settings under a second, older tag.
// readObjectView asks for that tag only for these.
bool hasOldSaveTag(int code)
{
    return code == clsBarcode::bcCode39 || code == clsBarcode::bcCode128 || code == clsBarcode::bcUcc128
        || code == clsBarcode::bcCode39FullAscii || code == clsBarcode::bcAustraliaPost;
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
qint32 whole(double value) { return qint32(NumberUtilities::roundHalfEven(value)); }
}

// The composite field and the properties must exist before the body runs, because setSymbology
// writes to both.
clsBarcode::clsBarcode()
    : m_composite(std::make_shared<clsCompositeField>()), m_properties(std::make_shared<clsBarcodeProperties>())
{
    setSymbology(modDefaults::getDefaultSymbology());
    m_box.setWidth(1500);
    m_box.setHeight(1000);
}

clsBarcode::~clsBarcode() = default;

// ---- symbology and attributes

void clsBarcode::setSymbology(int code)
{
    // Everything that depends on the symbology falls back to its defaults below, including the
    // data, so whatever the user had entered is lost. Code that wants to keep values must set them
    // again afterwards, as readObjectView and assignObject do.
    m_symbology = code;
    if (auto renderer = createRenderer(code))
        m_renderer = std::move(renderer);
    const auto hrText = m_properties->getHRTextProperties();
    if (isCheckDigitAvailable()) {
        m_checkDigitIncluded = isCheckDigitPresentByDefault();
        // The readable text shows the check digit only if the symbology has it by default and also
        // allows it in the text.
        hrText->setShowCheckdigit(isCheckDigitPresentByDefault() && isCheckDigitIncludedInHRText());
    } else {
        m_checkDigitIncluded = false;
        hrText->setShowCheckdigit(false);
    }
    hrText->setShowStartStopBit(isShowStartStopBitInHRTextAvailable());
    hrText->setTextAlignment(getDefaultTextAlignment());
    hrText->setTextPlacement(getDefaultTextPlacement());
    hrText->setTextStyle(getDefaultTextStyle());
    hrText->setApplyTextFormat(false);
    // Comes last because the default data is worked out from the properties as well as from the
    // symbology.
    m_composite->setCompositeText(getDefaultData());
}

// These queries look up fixed traits by symbology number. Only the default data and the maximum
// length also depend on the current properties, so those two can change without a change of
// symbology.
QString clsBarcode::getBarcodeIdentifier() const { return attr::getBarcodeIdentifier(m_symbology); }
QString clsBarcode::getDefaultData() const { return attr::getDefaultData(m_symbology, m_properties.get()); }
int clsBarcode::getMinimumLengthOfCode() const { return attr::getMinimumLengthOfCode(m_symbology); }
int clsBarcode::getMaximumLengthOfCode() const { return attr::getMaximumLengthOfCode(m_symbology, m_properties.get()); }
bool clsBarcode::isCheckDigitAvailable() const { return attr::isCheckDigitAvailable(m_symbology); }
bool clsBarcode::isCheckDigitIncludedInHRText() const { return attr::isCheckDigitIncludedInHRText(m_symbology); }
bool clsBarcode::isCheckDigitOptional() const { return attr::isCheckDigitOptional(m_symbology); }
bool clsBarcode::isCheckDigitPresentByDefault() const { return attr::isCheckDigitPresentByDefault(m_symbology); }
bool clsBarcode::isSeparatorCharacterPresent() const { return attr::isSeparatorCharacterPresent(m_symbology); }
bool clsBarcode::isShowCheckDigitInHRTextAvailable() const { return attr::isShowCheckDigitInHRTextAvailable(m_symbology); }
bool clsBarcode::isShowStartStopBitInHRTextAvailable() const
{
    return attr::isShowStartStopBitInHRTextAvailable(m_symbology);
}
bool clsBarcode::isTextStyleAvailable() const { return attr::isTextStyleAvailable(m_symbology); }
bool clsBarcode::isTextPlacementAvailable() const { return attr::isTextPlacementAvailable(m_symbology); }
bool clsBarcode::isTextFormatAvailable() const { return attr::isTextFormatAvailable(m_symbology); }
bool clsBarcode::isTextAlignmentAvailableForExtendedStyle() const
{
    return attr::isTextAlignmentAvailableForExtendedStyle(m_symbology);
}
bool clsBarcode::isBarRatioAllowed() const { return attr::isBarRatioAllowed(m_symbology); }
bool clsBarcode::isBarWidthConstant() const { return attr::isBarWidthConstant(m_symbology); }
bool clsBarcode::isBarHeightConstant() const { return attr::isBarHeightConstant(m_symbology); }
int clsBarcode::getDefaultTextAlignment() const { return attr::getDefaultTextAlignment(m_symbology); }
int clsBarcode::getDefaultTextPlacement() const { return attr::getDefaultTextPlacement(m_symbology); }
int clsBarcode::getDefaultTextStyle() const { return attr::getDefaultTextStyle(m_symbology); }

bool clsBarcode::isEan13Type() const
{
    return m_symbology == bcUpcA || m_symbology == bcEan13 || m_symbology == bcIsbn || m_symbology == bcIssn
        || m_symbology == bcUpcE || m_symbology == bcEan8;
}

// The stored flag counts only where the check digit is optional. A symbology without one always
// answers false and one that requires it always true, whatever the flag says. Saving, copying and
// encoding use this answer instead of the raw flag.
bool clsBarcode::isCheckDigitIncluded() const
{
    if (!isCheckDigitAvailable())
        return false;
    return isCheckDigitOptional() ? m_checkDigitIncluded : true;
}

float clsBarcode::getPrintoutFontSize() const { return m_properties->getHRTextProperties()->getFontSize(); }

// ---- parts

void clsBarcode::setBarcodeProperties(std::shared_ptr<clsBarcodeProperties>& properties)
{
    // A null pointer is filled in for the caller, who gets a new default object back, and the
    // barcode takes those defaults too. The values are assigned into the barcode's own object, so
    // m_properties keeps pointing to the same one.
    if (!properties)
        properties = std::make_shared<clsBarcodeProperties>();
    m_properties->assignObject(*properties);
}

void clsBarcode::setCompositeField(std::shared_ptr<clsCompositeField>& field)
{
    // Works like setBarcodeProperties: a null argument comes back as a new empty field, and the
    // contents are assigned into the existing m_composite.
    if (!field)
        field = std::make_shared<clsCompositeField>();
    m_composite->assignObject(*field);
}

std::shared_ptr<clsArrayList> clsBarcode::getObjectsOfType(int objectType) const
{
    return m_composite ? m_composite->getObjectsOfType(objectType) : nullptr;
}

bool clsBarcode::isAutoGenerated() const { return m_composite->isAutoGenerated(); }
bool clsBarcode::isSerialized() const { return m_composite->isSerialized(); }
bool clsBarcode::isUpdateNeeded(clsDrawContext& context) const { return m_composite->needsUpdate(context); }
bool clsBarcode::isLinkedWithDB(const clsWDOSession* session) const { return m_composite->isLinkedWithDB(session); }
bool clsBarcode::containsDBField(const QString& fieldName) const { return m_composite->containsDBField(fieldName); }
bool clsBarcode::containsAnyDBField() const { return m_composite->containsAnyDBField(); }
bool clsBarcode::requiresPrompting() const { return m_composite->requiresPrompting(); }

// ---- data path

std::optional<QString> clsBarcode::encode(int mode, const QString& data) const
{
    // The single way to the encoder for all the data methods below; mode selects which result is
    // wanted. An empty optional means there is no result, and the callers turn it into an empty
    // string or zero.
    return BarcodeEncoder().encode(mode, m_symbology, data, getEncoderSettings());
}

QString clsBarcode::encoderSettings() const
{
    // Only the items the encoder reads, written as the barcode's own text writes them.
    const auto& s = TaggedTextSerializer::instance();
    const auto hrText = m_properties->getHRTextProperties();
    // Written from isCheckDigitIncluded, so the encoder sees true for a mandatory check digit even
    // if the stored flag is false.
    return s.writeBoolean(kIncludeCheckDigit, isCheckDigitIncluded())
        + s.writeValue(QStringLiteral("BarRatio"), m_properties->getBarRatio())
        + s.writeValue(QStringLiteral("ExtensionType"), m_properties->getEan13Ext())
        + s.writeValue(QStringLiteral("TextStyle"), hrText->getTextStyle())
        + s.writeBoolean(QStringLiteral("ShowCheckDigit"), hrText->getShowCheckdigit())
        + s.writeBoolean(QStringLiteral("ShowStartStopBit"), hrText->getShowStartStopBit())
        + (m_renderer ? m_renderer->writeObject() : QString());
}

// An empty result means that the data cannot be encoded in this symbology; draw uses it as its
// validity test.
QString clsBarcode::getRefinedData(const QString& data) const
{
    return encode(BarcodeEncoder::emRefinedData, data).value_or(QString());
}

// The data is refined first, so the digit is computed from what would really be encoded. Data that
// cannot be refined gives an empty string, without a second call to the encoder.
QString clsBarcode::getCheckDigit(const QString& data) const
{
    const QString refined = getRefinedData(data);
    return refined.isEmpty() ? QString() : encode(BarcodeEncoder::emCheckDigit, refined).value_or(QString());
}

QString clsBarcode::getFormattedData(const QString& data, const QString& separator) const
{
    Q_UNUSED(separator);
    return encode(BarcodeEncoder::emReadableText, data).value_or(QString());
}

// The encoder returns the count as text. A missing or non-numeric answer becomes 0, which
// computeWidthFromData takes as having no width.
qint32 clsBarcode::getTotalBarsInOriginalData(const QString& data) const
{
    const auto count = encode(BarcodeEncoder::emModuleCount, data);
    bool ok = false;
    const qint32 n = count ? count->toInt(&ok) : 0;
    return ok ? n : 0;
}

QString clsBarcode::getThermalRefinedData(const QString& data) const
{
    return encode(BarcodeEncoder::emThermalData, data).value_or(QString());
}

// ---- geometry

int clsBarcode::quadrant() const { return AngleUtilities::getQuarterTurns(m_properties->getAngle()); }

// The box as stored, with no turn applied. Most callers want getBoundingBox instead, which turns
// it by the quarter turns of the angle and so matches what is seen on the page; hit tests, regions
// and control points all use that one.
BoundingBoxPtr clsBarcode::getPhysicalBoundingBox() const { return modObjectBox::turnedBox(m_box, 0); }
BoundingBoxPtr clsBarcode::getBoundingBox() const { return modObjectBox::turnedBox(m_box, quadrant()); }

QRegion clsBarcode::getWin32RegionInPixels(const DrawSurface* device) const
{
    return getBoundingBox()->getWin32RegionInPixels(device);
}

QPainterPath clsBarcode::getWin32Region() const { return getBoundingBox()->getWin32Region(); }
ControlPointsPtr clsBarcode::getControlPoints() const { return clsControlPoints::getBoxCorners(*getBoundingBox()); }
bool clsBarcode::isPointOnObject(qint32 x, qint32 y) const { return getBoundingBox()->isPointInsideBoundingBox(x, y); }
bool clsBarcode::isRectOnObject(const clsBoundingBox* box) const
{
    return box && getBoundingBox()->intersectsWith(box);
}

// The bars of these three postal symbologies have fixed widths in computeWidthFromData, so their
// size follows from the data and not from the user.
bool clsBarcode::isResizable() const
{
    return m_symbology != bcPostnet && m_symbology != bcAustraliaPost && m_symbology != bcRoyalMail;
}

// Takes bounds as seen on the page. At an odd number of quarter turns the sides are swapped before
// storing: 300 wide by 900 high is kept as 900 by 300, and getBoundingBox swaps them back.
void clsBarcode::setRotatedBounds(qint32 x, qint32 y, qint32 width, qint32 height)
{
    const auto before = getBoundingBox();
    if (quadrant() % 2 == 1)
        m_box.setBounds(x, y, height, width);
    else
        m_box.setBounds(x, y, width, height);
    const auto after = getBoundingBox();
    // A plain move leaves the size alone and needs no new fit. After a change of size the box must
    // again suit the data, so the requested size may be corrected here, for instance when it is
    // too low for the readable text.
    if (after->getWidth() != before->getWidth() || after->getHeight() != before->getHeight())
        fitToData(getStaticData());
}

// Passes the turned size back unchanged, so setRotatedBounds sees no difference and does not fit
// again.
void clsBarcode::move(qint32 dx, qint32 dy)
{
    runStep([&] {
        const auto box = getBoundingBox();
        setRotatedBounds(NumberUtilities::add(box->getX(), dx), NumberUtilities::add(box->getY(), dy), box->getWidth(),
                         box->getHeight());
    });
}

void clsBarcode::modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax)
{
    runStep([&] {
        using namespace NumberUtilities;
        const auto box = getBoundingBox();
        // Each edge moves by its own amount, and an edge may be dragged past the opposite one.
        // With x from 100 to 300 and dxMin 250 the edges land on 350 and 300; the smaller becomes
        // the left side, 300, and the absolute width is |200 - 250| = 50.
        const qint32 left = smaller(add(box->getXMin(), dxMin), add(box->getXMax(), dxMax));
        const qint32 top = smaller(add(box->getYMin(), dyMin), add(box->getYMax(), dyMax));
        const qint32 width = absolute(sub(add(box->getWidth(), dxMax), dxMin));
        const qint32 height = absolute(sub(add(box->getHeight(), dyMax), dyMin));
        setRotatedBounds(left, top, width, height);
    });
}

void clsBarcode::reshape(qint32 x, qint32 y, qint32 width, qint32 height) { setRotatedBounds(x, y, width, height); }

void clsBarcode::resize(qint32 width, qint32 height)
{
    // The top left corner stays where it is, apart from any shift fitToData makes to hold the
    // alignment point.
    const auto box = getBoundingBox();
    setRotatedBounds(box->getX(), box->getY(), width, height);
}

// Scales the position together with the size, so a whole design can be enlarged about its origin:
// with a ratio of 2, x 100 and width 400 become 200 and 800.
void clsBarcode::rescale(double widthRatio, double heightRatio)
{
    runStep([&] {
        const auto box = getBoundingBox();
        using NumberUtilities::roundToInt32;
        setRotatedBounds(roundToInt32(box->getX() * widthRatio), roundToInt32(box->getY() * heightRatio),
                         roundToInt32(box->getWidth() * widthRatio), roundToInt32(box->getHeight() * heightRatio));
    });
}

void clsBarcode::showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin, qint32 dyMin,
                                qint32 dxMax, qint32 dyMax) const
{
    modObjectBox::showGhostBox(*getBoundingBox(), canvas, screenDC, dxMin, dyMin, dxMax, dyMax);
}

qint32 clsBarcode::getModuleCount(const QString& data) const { return getTotalBarsInOriginalData(data); }

// Gives the width the data needs, or 0 if it cannot be encoded. The postal symbologies use fixed
// sizes for n bars and the n - 1 gaps between them and ignore the bar width property. For Postnet
// 10 bars give 9 * 25 + 10 * 20 = 425; for the other two they give 9 * 21 + 10 * 21 = 399.
qint32 clsBarcode::computeWidthFromData(const QString& data) const
{
    const qint32 n = getTotalBarsInOriginalData(data);
    // Data without a module count has no width of its own.
    if (n <= 0)
        return 0;
    int numerator = 1, denominator = 1;
    if (isBarRatioAllowed())
        modBarcode::getBarRatioAsFraction(m_properties->getBarRatio(), numerator, denominator);
    if (m_symbology == bcPostnet)
        return (n - 1) * 25 + n * 20;
    if (m_symbology == bcAustraliaPost || m_symbology == bcRoyalMail)
        return (n - 1) * 21 + n * 21;
    // With a fractional bar ratio the total is divided by the fraction's denominator: 200 modules
    // at a bar width of 10 and a denominator of 2 give 1000. The lower limit of 1 prevents a
    // division by zero.
    return whole(n * m_properties->getBarWidth() / std::max(1, denominator));
}

qint32 clsBarcode::getMinimumHeight() const
{
    // The least height of the bars alone. Displayed text adds its own height and a gap of 10, so
    // Postnet with text 140 high needs 125 + 10 + 140 = 275.
    const qint32 base = m_symbology == bcPostnet ? 125
                        : m_symbology == bcAustraliaPost || m_symbology == bcRoyalMail ? 200
                                                                                        : 10;
    const auto hrText = m_properties->getHRTextProperties();
    return hrText->isTextDisplayed() ? base + 10 + hrText->computeTextHeight() : base;
}

// Adapts the box to the data while the point named by the alignment stays fixed on the page. That
// point is taken before and after the change of size, and the box is moved by the difference. If
// the right edge is the anchor at angle zero and the width grows from 1000 to 1200, x goes back by
// 200.
void clsBarcode::fitToData(const QString& data)
{
    runStep([&] {
        const qint32 angle = whole(m_properties->getAngle());
        const int h = m_properties->getHAlign();
        const int v = m_properties->getVAlign();
        const auto a0 = getBoundingBox()->getRefPoint(angle, h, v);
        if (m_properties->getBarWidthOption() == clsBarcodeProperties::bwAuto && !isBarWidthConstant()) {
            // With automatic bar width the user's width is respected and the bars adapt to it. It
            // is only widened, up to one unit per module, so that no module falls below that.
            m_box.setWidth(NumberUtilities::larger(m_box.getWidth(), getModuleCount(data)));
        } else {
            // A width that cannot be had from the data keeps the width there is.
            const qint32 width = computeWidthFromData(data);
            if (width > 0)
                m_box.setWidth(width);
        }
        // A constant bar height forces exactly the minimum, which may also shrink the box.
        // Otherwise a greater height chosen by the user stays.
        m_box.setHeight(isBarHeightConstant() ? getMinimumHeight()
                                              : NumberUtilities::larger(m_box.getHeight(), getMinimumHeight()));
        const auto a1 = getBoundingBox()->getRefPoint(angle, h, v);
        m_box.setX(NumberUtilities::add(m_box.getX(), NumberUtilities::sub(a0->getX(), a1->getX())));
        m_box.setY(NumberUtilities::add(m_box.getY(), NumberUtilities::sub(a0->getY(), a1->getY())));
    });
}

void clsBarcode::changeFont(const QString& fontName, int fontSize)
{
    const auto hrText = m_properties->getHRTextProperties();
    // Measured before the new font is stored, since the old height is read from the current
    // settings. The box then changes by the difference: from 120 to 160 it grows by 40, and a
    // smaller font makes it lower. The space for the bars stays the same.
    const qint32 change = modBarcode::getFontTextHeight(fontName, fontSize)
                          - modBarcode::getFontTextHeight(hrText->getFontName(), whole(hrText->getFontSize()));
    hrText->setFontName(fontName);
    hrText->setFontSize(float(fontSize));
    growHeightKeepingAnchor(change);
}

// Uses the same before-and-after comparison as fitToData, but changes only the height and never
// looks at the data. The change may be negative.
void clsBarcode::growHeightKeepingAnchor(qint32 change)
{
    runStep([&] {
        const qint32 angle = whole(m_properties->getAngle());
        const auto a0 = getBoundingBox()->getRefPoint(angle, m_properties->getHAlign(), m_properties->getVAlign());
        m_box.setHeight(NumberUtilities::add(m_box.getHeight(), change));
        const auto a1 = getBoundingBox()->getRefPoint(angle, m_properties->getHAlign(), m_properties->getVAlign());
        m_box.setX(NumberUtilities::add(m_box.getX(), NumberUtilities::sub(a0->getX(), a1->getX())));
        m_box.setY(NumberUtilities::add(m_box.getY(), NumberUtilities::sub(a0->getY(), a1->getY())));
    });
}

// ---- drawing

QString clsBarcode::dataToDraw(clsDrawContext& context) const
{
    // Printing resolves the fields for the current record and may return an empty string, which
    // draw reports. In the other modes the text without placeholders is used, with 0 standing in
    // for nothing, so the designer always has something to try to draw.
    if (context.getDrawMode() == clsDrawContext::dmPrint)
        return m_composite->getFieldValue(context);
    const QString data = m_composite->getCompositeTextWithoutPlaceholders();
    return data.isEmpty() ? QStringLiteral("0") : data;
}

void clsBarcode::fillBackground(DrawSurface* device) const
{
    if (!m_properties->getUseBackColor())
        return;
    // Fills the turned box, so the coloured area matches the barcode as seen. It has to run before
    // the bars are painted or it would cover them.
    const auto box = getBoundingBox();
    const quint32 back = m_properties->getBackColor();
    modGraphics::wkvRectangle(device, box->getXMin(), box->getYMin(), box->getXMax(), box->getYMax(), 0, 0, back, 0,
                              back);
}

bool clsBarcode::renderBarcodeObject(DrawSurface* device, const QString& data)
{
    // The renderer receives the barcode itself and can read colours, box and text settings from
    // it, so these must be final before the call. Without a renderer the result is false.
    return m_renderer && m_renderer->renderBarcode(device, getLeft(), getTop(), data, *this);
}

void clsBarcode::draw(clsDrawContext& context, bool adjustBitmap)
{
    const bool printing = context.getDrawMode() == clsDrawContext::dmPrint;
    // The settings are written out once for this draw and held in m_drawSettings. The guard
    // empties it on every way out, because settings left over would be stale after the next change
    // of a property.
    m_drawSettings = encoderSettings();
    const auto forget = qScopeGuard([this] { m_drawSettings.clear(); });
    const BarcodeEncoder::ReuseScope reuse;
    QString data = dataToDraw(context);
    if (data.isEmpty()) {
        if (printing)
            modDrawStatus::noteFailure(QStringLiteral("clsBarcode.draw"), 0, QStringLiteral("The barcode has no data."));
        return;
    }
    // A print must not show a code that differs from its record, so it reports the data and draws
    // nothing. On screen the symbology's default data takes its place, so the object stays visible
    // while it is being edited.
    if (getRefinedData(data).isEmpty()) {
        if (printing) {
            modDrawStatus::noteFailure(QStringLiteral("clsBarcode.draw"), 0,
                                       QStringLiteral("The data \"%1\" cannot be encoded as %2.").arg(data, getBarcodeIdentifier()));
            return;
        }
        data = getDefaultData();
    }
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    // A print fits each record's barcode from the design's own box and leaves that box as it was.
    const clsBoundingBox designed(m_box.getX(), m_box.getY(), m_box.getWidth(), m_box.getHeight());
    // Does nothing outside printing, where the fitted box is meant to stay. Every return after
    // fitToData has to call it, or the size fitted for one record would become the starting point
    // for the next.
    const auto putBack = [&] {
        if (printing)
            m_box.setBounds(designed.getX(), designed.getY(), designed.getWidth(), designed.getHeight());
    };
    fitToData(data);
    if (adjustBitmap && device && context.getDrawDevice().getDeviceType() == clsDrawDevice::dtPictureBox) {
        // The barcode is moved inside the picture first, because a bitmap has no area at negative
        // coordinates.
        m_box.setY(std::max<qint32>(0, m_box.getY()));
        m_box.setX(std::max<qint32>(0, m_box.getX()));
        const double angle = m_properties->getAngle();
        // The stored box is not turned, so at a quarter turn its sides are swapped to give the
        // bitmap the size of the barcode as seen.
        if (angle == 90 || angle == 270)
            device->resizeInThousandths(m_box.getHeight(), m_box.getWidth());
        else
            device->resizeInThousandths(m_box.getWidth(), m_box.getHeight());
    }
    // A label printer is served by its writer, which gets the barcode after it was fitted to the
    // record. This comes before the device check because the path needs no drawing surface.
    if (context.isThermalPrinter()) {
        infThermalWriter* writer = modThermalWriters::getWriter(context);
        if (writer && !writer->writeBarcode(context, *this))
            modDrawStatus::noteFailure(QStringLiteral("clsBarcode.draw"), 0,
                                       QStringLiteral("The barcode could not be sent to the label printer."));
        putBack();
        return;
    }
    if (!device) {
        modDrawStatus::noteFailure(QStringLiteral("clsBarcode.draw"), 91, QStringLiteral("No draw device."));
        putBack();
        return;
    }
    fillBackground(device.get());
    // On the black print panel the bars are drawn with colour 0 whatever their own colour is. The
    // renderer reads the colour from the properties, so it is changed there for the call and put
    // back straight after, also when drawing fails.
    const quint32 foreColor = m_properties->getForeColor();
    if (context.getDrawAttributes().getCurrentPrintPanel() == DrawAttributes::ppBlack)
        m_properties->setForeColor(0);
    const bool drawn = renderBarcodeObject(device.get(), data);
    m_properties->setForeColor(foreColor);
    if (!drawn)
        modDrawStatus::noteFailure(QStringLiteral("clsBarcode.draw"), 0,
                                   QStringLiteral("The %1 barcode could not be drawn.").arg(getBarcodeIdentifier()));
    putBack();
}

void clsBarcode::correctColors(quint32 oldMaskColour, quint32 newMaskColour)
{
    m_properties->correctColors(oldMaskColour, newMaskColour);
}

void clsBarcode::drawThumbnailPicture(clsDrawContext& context)
{
    // Prints the data as text instead of bars, and does nothing without a device.
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    if (!device)
        return;
    const QString text = getStaticData();
    device->print(text.isEmpty() ? getRefinedData(getStaticData()) : text);
}

// ---- numbered properties

bool clsBarcode::setProperty(int property, const QVariant& value)
{
    // The result tells whether anything was changed, so setting an equal colour or angle returns
    // false. The font cases and the recalculation do not compare and return true. A property not
    // listed here is refused with false.
    switch (property) {
    case prForeColor: {
        const quint32 colour = quint32(value.toLongLong());
        if (colour == m_properties->getForeColor())
            return false;
        m_properties->setForeColor(colour);
        return true;
    }
    case prBackColor: {
        const quint32 colour = quint32(value.toLongLong());
        if (colour == m_properties->getBackColor())
            return false;
        m_properties->setBackColor(colour);
        return true;
    }
    case prAngle: {
        const double angle = value.toDouble();
        if (angle == m_properties->getAngle())
            return false;
        // The stored box needs no change, since it does not depend on the angle; getBoundingBox
        // applies the new turn when it is next asked.
        m_properties->setAngle(angle);
        return true;
    }
    case prFontSize:
        // Changing one half of the font passes the other half on unchanged, so both cases share
        // the height correction in changeFont. The size is rounded to a whole number.
        changeFont(m_properties->getHRTextProperties()->getFontName(), whole(value.toDouble()));
        return true;
    case prFontName:
        changeFont(value.toString(), whole(m_properties->getHRTextProperties()->getFontSize()));
        return true;
    case prVariableField: return m_composite->setProperty(property, value);
    case prRecalculate:
        fitToData(getStaticData());
        return true;
    default: return false;
    }
}

QVariant clsBarcode::getProperty(int property) const
{
    switch (property) {
    // Returned as a signed 64-bit number so that a colour with its top bit set stays positive;
    // setProperty reads it back through the same type.
    case prForeColor: return qint64(m_properties->getForeColor());
    case prBackColor: return qint64(m_properties->getBackColor());
    case prAngle: return m_properties->getAngle();
    case prFontSize: return m_properties->getHRTextProperties()->getFontSize();
    case prFontName: return m_properties->getHRTextProperties()->getFontName();
    case prAngleStyle: return qint32(0);
    default: return false;
    }
}

bool clsBarcode::isPropertyEditable(int property) const
{
    // Font settings can be edited only while the readable text is displayed. Fields are left to
    // the composite field to decide.
    switch (property) {
    case prForeColor:
    case prBackColor:
    case prAngle: return true;
    case prFontSize:
    case prFontName: return m_properties->getHRTextProperties()->isTextDisplayed();
    case prVariableField: return m_composite->isPropertyEditable(property);
    default: return false;
    }
}

bool clsBarcode::isSameAs(const infDesignObject& other) const
{
    const auto* o = dynamic_cast<const clsBarcode*>(&other);
    // Two barcodes are equal if they are stored as the same text. The box is part of that text, so
    // otherwise identical barcodes of different size do not match.
    return o && o->writeObject() == writeObject();
}

// ---- persistence and copying

QString clsBarcode::convertLegacyUccData(const QString& text)
{
    // The part before the first hyphen becomes the application identifier in parentheses. That
    // hyphen is dropped and later ones are kept: 01-123-456 becomes (01)123-456. Empty text gives
    // just the default identifier in parentheses.
    const QStringList parts = text.split(QLatin1Char('-'));
    if (text.isEmpty())
        return QLatin1Char('(') + ConstantsProvider::getUccDefaultApplicationIdentifier() + QLatin1Char(')') + text;
    QString out = QLatin1Char('(') + parts.first() + QLatin1Char(')');
    for (int i = 1; i < parts.size(); ++i) {
        out += parts[i];
        if (i < parts.size() - 1)
            out += QLatin1Char('-');
    }
    return out;
}

bool clsBarcode::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsBarcode::readObjectView(const TaggedTextView& text)
{
    TaggedTextView buffer = text;
    if (buffer.hasTag(getSaveTag())) {
        m_box.readObjectView(buffer.readBlock(kBoundingBox));
    } else {
        // Without the barcode's own tag the text is in the older layout. Its tags are renamed to
        // the current ones first, so that the reading code below serves both layouts.
        QString renamed = text.toString();
        renamed = modStoredText::renameR5Tag(renamed, QStringLiteral("COORDI"), kBoundingBox);
        renamed = modStoredText::renameR5Tag(renamed, QStringLiteral("BTYPE"), kSymbology);
        renamed = modStoredText::renameR5Tag(renamed, QStringLiteral("BAC"), QStringLiteral("ShowOnlyPostnet"));
        renamed = modStoredText::renameR5Tag(renamed, QStringLiteral("BCD"), kIncludeCheckDigit);
        if (const auto bounds = modStoredText::ReadR5BoundsBetween(renamed, kBoundingBox))
            m_box.assignObject(*bounds);
        buffer = TaggedTextView(renamed);
    }
    const QString codeText = buffer.hasTag(kSymbology) ? buffer.readValue(kSymbology).toString()
                                                       : buffer.readValue(kCodeType).toString();
    // Has to come before the other items are read, because it chooses the renderer that reads its
    // own block and resets the values that the stored ones then replace.
    setSymbology(int(NumberUtilities::readLeadingNumber(codeText)));
    // An older release keeps the properties' items in the barcode's own text.
    m_properties->readObjectView(buffer.hasTag(m_properties->getSaveTag())
                                     ? buffer.readStoredBlock(m_properties->getSaveTag())
                                     : buffer);
    // Overrides the default that setSymbology has just chosen; a text without the item counts as
    // not included. For a symbology with a mandatory check digit isCheckDigitIncluded ignores this
    // value.
    m_checkDigitIncluded = buffer.readBoolean(kIncludeCheckDigit, false);
    // If the text has no composite field, the default data from setSymbology remains.
    if (buffer.hasTag(m_composite->getSaveTag()))
        m_composite->readObjectView(buffer.readStoredBlock(m_composite->getSaveTag()));
    if (m_renderer) {
        QString tag = m_renderer->getSaveTag();
        // The older tag wins if the text contains it. A renderer with no tag is given an empty
        // string to read.
        if (hasOldSaveTag(m_symbology) && buffer.hasTag(m_renderer->getOldSaveTag()))
            tag = m_renderer->getOldSaveTag();
        m_renderer->readObject(tag.isEmpty() ? QString() : buffer.readBlock(tag).toString());
    }
    // Only plain text from before the parenthesised form is converted. Text with fields, or text
    // that already starts with a parenthesis, is left alone, so reading a converted barcode again
    // does not change it.
    if (m_symbology == bcUcc128 && !m_composite->getVFList()->getNumberOfFields()
        && !m_composite->getCompositeText().startsWith(QLatin1Char('(')))
        m_composite->setCompositeText(convertLegacyUccData(m_composite->getCompositeText()));
    return true;
}

QString clsBarcode::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // Each part writes its own tagged block inside the barcode's tag, which is also how
    // readObjectView tells this layout from the older one. isSameAs compares this text, so an item
    // added here also takes part in that comparison.
    return s.writeBlock(getSaveTag(), m_box.writeObject() + kCrLf + s.writeValue(kSymbology, m_symbology)
                                          + m_properties->writeObject() + kCrLf
                                          + s.writeBoolean(kIncludeCheckDigit, isCheckDigitIncluded())
                                          + m_composite->writeObject() + kCrLf
                                          + (m_renderer ? m_renderer->writeObject() : QString()) + kCrLf);
}

bool clsBarcode::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsBarcode*>(&other);
    if (!o)
        return false;
    // Must be first: it resets the properties and data copied next, and it gives this barcode a
    // renderer of the same symbology, so the renderer's settings can be assigned below.
    setSymbology(o->m_symbology);
    m_properties->assignObject(*o->m_properties);
    m_composite->assignObject(*o->m_composite);
    if (m_renderer && o->m_renderer)
        m_renderer->assignObject(o->m_renderer.get());
    // The source's bounds are taken over directly, without a fit to the data, so the copy has the
    // same size as its source.
    m_box.setBounds(o->getLeft(), o->getTop(), o->getWidth(), o->getHeight());
    m_checkDigitIncluded = o->isCheckDigitIncluded();
    return true;
}
