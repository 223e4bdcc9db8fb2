/*
 * Fits, draws, stores and copies a two-dimensional barcode on a design, leaving limits, defaults
 * and encoding to an exchangeable symbology object. Drawing picks the text to encode, encodes it
 * and fits the box in adjustBounds, then passes the object to a thermal writer or paints it as
 * gathered rectangles. Box, module width, row height and row and column counts depend on each
 * other: the symbology must be set before the clamped values, and the encoder must run before the
 * row count is used for a height. The box keeps its unturned width and height; quarter turns are
 * applied when a display box is built or rectangles are flushed.
 */
#include "objects/barcode2d/clsBarcode2d.h"

#include "base/modCLShare.h"
#include "base/modColor.h"
#include "base/modDrawStatus.h"
#include "data/core/clsWDORecordset.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "objects/barcode2d/clsBarcode2dDataMatrix.h"
#include "objects/barcode2d/clsBarcode2dPdf417.h"
#include "objects/barcode2d/clsBarcode2dQrCode.h"
#include "objects/clsControlPoints.h"
#include "objects/clsVFDatabase.h"
#include "objects/clsVFList.h"
#include "objects/infThermalWriter.h"
#include "objects/modCompositeText.h"
#include "objects/modDesignObjectTypes.h"
#include "objects/modObjectBox.h"
#include "objects/modThermalWriters.h"
#include "platform/AngleUtilities.h"
#include "platform/CipherHelper.h"
#include "platform/DataCipher.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDataSet.h"
#include "render/clsDrawContext.h"
#include "render/modGraphics.h"
#include "util/clsArrayList.h"
#include "util/modCompression.h"
#include "util/modDefaults.h"
#include "util/modStoredText.h"

#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <cmath>

RALLYON_REGISTER_DESIGN_OBJECT(clsBarcode2d);

namespace {
using NumberUtilities::runStep;

const QString kCrLf = QStringLiteral("\r\n");
const QString kBoundingBox = QStringLiteral("BoundingBox");
const QString kEncryptionKeyEnc = QStringLiteral("EncryptionKeyEnc");
const QString kEncryptionKey = QStringLiteral("EncryptionKey");

qint32 whole(double value) { return NumberUtilities::roundToInt32(value); }

// An unknown code type gives null, not a fallback. setCodeType then keeps the symbology it had,
// and draw prints without a saved copy of the settings.
Barcode2dSymbologyPtr createSymbology(int codeType)
{
    switch (codeType) {
    case clsBarcode2d::ctPdf417: return std::make_unique<clsBarcode2dPdf417>();
    case clsBarcode2d::ctDataMatrix: return std::make_unique<clsBarcode2dDataMatrix>();
    case clsBarcode2d::ctQrCode: return std::make_unique<clsBarcode2dQrCode>();
    default: return nullptr;
    }
}

// A stored number as a whole number (halves to even); none when it is not a number.
std::optional<qint32> readWhole(const QString& buffer, const QString& key)
{
    const auto& s = TaggedTextSerializer::instance();
    if (!s.hasTag(buffer, key))
        return std::nullopt;
    bool ok = false;
    // The text is parsed as a double first, so "12.0" or " 12 " is accepted as 12, while "12 mm"
    // fails and gives none.
    const double value = s.readValue(buffer, key).toString().trimmed().toDouble(&ok);
    // The range is tested before rounding so that the result fits a qint32. The test uses the
    // magnitude, so 2147483647 passes and -2147483648 gives none.
    if (!ok || !std::isfinite(value) || std::fabs(value) > 2147483647.0)
        return std::nullopt;
    return NumberUtilities::roundToInt32(value);
}

// None for a missing tag lets readObject keep the value it already has. The finite test is needed
// because Qt parses "inf" and "nan" as valid doubles.
std::optional<double> readDouble(const QString& buffer, const QString& key)
{
    const auto& s = TaggedTextSerializer::instance();
    if (!s.hasTag(buffer, key))
        return std::nullopt;
    bool ok = false;
    const double value = s.readValue(buffer, key).toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

clsBarcode2d::clsBarcode2d() { initializeObject(); }

clsBarcode2d::~clsBarcode2d() = default;

// The order matters: the composite field must exist before setCodeType writes its text, and the
// symbology must exist before the clamping setters, which take their limits from it.
void clsBarcode2d::initializeObject()
{
    m_box = clsBoundingBox();
    m_composite = std::make_shared<clsCompositeField>();
    m_symbology = createSymbology(ctPdf417);
    setCodeType(ctPdf417);
    m_rows = getDefaultNumOfDataCodewordRows();
    // Comes after the row count, because option 0 sets the count back to 0.
    setNumOfDataCodewordRowsOption(getDefaultNumOfDataCodewordRowsOption());
    setNumOfDataCodewordCols(getDefaultNumOfDataCodewordCols());
    m_colsOption = getDefaultNumOfDataCodewordColsOption();
    setModuleWidth(getDefaultModuleWidth());
    m_dimensionsOption = getDefaultDimensionsOption();
    setRowHeightInModules(getDefaultRowHeightInModules());
    m_quietZone = getDefaultQuietZoneInModules();
    // drawBackground paints nothing when the background equals the reserved mask colour, so the
    // default white is passed through avoidReservedColor first.
    m_backColor = modColor::avoidReservedColor(0xFFFFFF);
    m_foreColor = modColor::avoidReservedColor(0);
    m_angle = modDefaults::getDefaultAngle();
    m_encodeBinary = false;
    m_encryptData = false;
    m_hAlign = 0;
    m_vAlign = 0;
    // A starting size only. adjustBounds later clamps it or replaces it with the size computed
    // from the symbol.
    m_box.setWidth(2000);
    m_box.setHeight(90);
    m_errorMessage.clear();
}

// ---- symbology

void clsBarcode2d::setCodeType(int codeType)
{
    m_codeType = codeType;
    if (Barcode2dSymbologyPtr created = createSymbology(codeType))
        m_symbology = std::move(created);
    m_composite->setCompositeText(getDefaultData());
    m_composite->setVFList(nullptr);
    if (!m_symbology)
        return;
    // A symbology may answer with an empty optional, which means it has no default of its own; the
    // current value then stays.
    if (const auto v = m_symbology->getDefaultModuleWidth())
        setModuleWidth(*v);
    if (const auto v = m_symbology->getDefaultNumOfDataCodewordCols())
        setNumOfDataCodewordCols(*v);
    if (const auto v = m_symbology->getDefaultRowHeightInModules())
        setRowHeightInModules(*v);
    if (const auto v = m_symbology->getDefaultQuietZoneInModules())
        m_quietZone = *v;
}

// The object keeps its own symbology and takes over the settings of the given one. Nothing happens
// when either is null.
void clsBarcode2d::setBarcodeObject(const infBarcode2dSymbology* symbology)
{
    if (m_symbology && symbology)
        m_symbology->assignBarcodeObject(symbology);
}

// Without a symbology these answer with the neutral value. For the limits that means 0 as both
// minimum and maximum, so the clamping setters then store 0.
#define FORWARD(member, neutral) (m_symbology ? m_symbology->member() : (neutral))
bool clsBarcode2d::isStartCharDrawnSeparately() const { return FORWARD(isStartCharDrawnSeparately, false); }
bool clsBarcode2d::isStopCharDrawnSeparately() const { return FORWARD(isStopCharDrawnSeparately, false); }
bool clsBarcode2d::isAspectLocked() const { return FORWARD(isAspectLocked, false); }
double clsBarcode2d::getStartCodewordLenInModules() const { return FORWARD(getStartCodewordLenInModules, 0.0); }
double clsBarcode2d::getStopCodewordLenInModules() const { return FORWARD(getStopCodewordLenInModules, 0.0); }
int clsBarcode2d::getMinimumNumOfDataCodewordCols() const { return FORWARD(getMinimumNumOfDataCodewordCols, 0); }
int clsBarcode2d::getMaximumNumOfDataCodewordCols() const { return FORWARD(getMaximumNumOfDataCodewordCols, 0); }
int clsBarcode2d::getNumOfRowIndicatorCodewordCols() const { return FORWARD(getNumOfRowIndicatorCodewordCols, 0); }
int clsBarcode2d::getCodewordLenInModules() const { return FORWARD(getCodewordLenInModules, 0); }
int clsBarcode2d::getStartRowHeightInModules() const { return FORWARD(getStartRowHeightInModules, 0); }
int clsBarcode2d::getStopRowHeightInModules() const { return FORWARD(getStopRowHeightInModules, 0); }
QString clsBarcode2d::getStartCodeword() const { return FORWARD(getStartCodeword, QString()); }
QString clsBarcode2d::getStopCodeword() const { return FORWARD(getStopCodeword, QString()); }
int clsBarcode2d::getMinimumSymbolHeight() const { return FORWARD(getMinimumSymbolHeight, 0); }
int clsBarcode2d::getMinimumSymbolWidth() const { return FORWARD(getMinimumSymbolWidth, 0); }
int clsBarcode2d::getMaximumSymbolHeight() const { return FORWARD(getMaximumSymbolHeight, 0); }
int clsBarcode2d::getMaximumSymbolWidth() const { return FORWARD(getMaximumSymbolWidth, 0); }
int clsBarcode2d::getMinimumRowHeight() const { return FORWARD(getMinimumRowHeight, 0); }
double clsBarcode2d::getMaximumRowHeight() const { return FORWARD(getMaximumRowHeight, 0.0); }
int clsBarcode2d::getMaximumRowHeightInModules() const { return FORWARD(getMaximumRowHeightInModules, 0); }
int clsBarcode2d::getMinimumRowHeightInModules() const { return FORWARD(getMinimumRowHeightInModules, 0); }
int clsBarcode2d::getMaximumModuleWidth() const { return FORWARD(getMaximumModuleWidth, 0); }
int clsBarcode2d::getMinimumModuleWidth() const { return FORWARD(getMinimumModuleWidth, 0); }
int clsBarcode2d::getMinimumLengthOfCode() const { return FORWARD(getMinimumLengthOfCode, 0); }
int clsBarcode2d::getMaximumLengthOfCode() const { return FORWARD(getMaximumLengthOfCode, 0); }
QString clsBarcode2d::getBarcodeIdentifier() const { return FORWARD(getBarcodeIdentifier, QString()); }
int clsBarcode2d::getBarcodeRenderType() const { return FORWARD(getBarcodeRenderType, 0); }
#undef FORWARD

// An empty optional is read as 0 here, so a caller cannot tell "no default" from a default of 0.
// setCodeType asks the symbology directly because it needs that difference.
#define DEFAULT(member) (m_symbology ? m_symbology->member().value_or(0) : 0)
int clsBarcode2d::getDefaultNumOfDataCodewordRows() const { return DEFAULT(getDefaultNumOfDataCodewordRows); }
int clsBarcode2d::getDefaultNumOfDataCodewordRowsOption() const { return DEFAULT(getDefaultNumOfDataCodewordRowsOption); }
int clsBarcode2d::getDefaultNumOfDataCodewordCols() const { return DEFAULT(getDefaultNumOfDataCodewordCols); }
int clsBarcode2d::getDefaultNumOfDataCodewordColsOption() const { return DEFAULT(getDefaultNumOfDataCodewordColsOption); }
int clsBarcode2d::getDefaultRowHeightInModules() const { return DEFAULT(getDefaultRowHeightInModules); }
int clsBarcode2d::getDefaultModuleWidth() const { return DEFAULT(getDefaultModuleWidth); }
int clsBarcode2d::getDefaultDimensionsOption() const { return DEFAULT(getDefaultDimensionsOption); }
int clsBarcode2d::getDefaultQuietZoneInModules() const { return DEFAULT(getDefaultQuietZoneInModules); }
#undef DEFAULT

// ---- clamping setters

void clsBarcode2d::setModuleWidth(double value)
{
    qint32 v = whole(value);
    v = std::max(v, getMinimumModuleWidth());
    v = std::min(v, getMaximumModuleWidth());
    m_moduleWidth = v;
}

void clsBarcode2d::setRowHeight(double value)
{
    qint32 v = whole(value);
    v = std::max(v, getMinimumRowHeight());
    // The symbology gives this maximum as a double, so it is rounded before the comparison with
    // the whole row height.
    v = std::min(v, whole(getMaximumRowHeight()));
    m_rowHeight = v;
}

// The unit in which calculateHeightInModules counts. Under dimensions option 1 the unit is a whole
// row with its own height; otherwise it is one module, as high as it is wide, and a row takes
// m_rowHeightInModules of them.
double clsBarcode2d::getRowHeight() const { return m_dimensionsOption == 1 ? m_rowHeight : m_moduleWidth; }

void clsBarcode2d::setRowHeightInModules(int value)
{
    m_rowHeightInModules = std::min(std::max(value, getMinimumRowHeightInModules()), getMaximumRowHeightInModules());
}

void clsBarcode2d::setNumOfDataCodewordCols(int value)
{
    m_cols = std::min(std::max(value, getMinimumNumOfDataCodewordCols()), getMaximumNumOfDataCodewordCols());
}

// Option 0 leaves the number of rows to the encoder, which is asked for by a count of 0. Call this
// after setting the count, as readObject and assignObject do, or a stored count would survive the
// automatic option.
void clsBarcode2d::setNumOfDataCodewordRowsOption(int value)
{
    m_rowsOption = value;
    if (value == 0)
        m_rows = 0;
}

// Reading the message also clears it, so one failure is reported once and does not turn up again
// after a later drawing.
QString clsBarcode2d::getErrorMessage()
{
    const QString message = m_errorMessage;
    m_errorMessage.clear();
    return message;
}

// ---- size arithmetic

qint32 clsBarcode2d::calculateWidthInModules(bool includeQuietZone) const
{
    qint64 n = includeQuietZone ? 2LL * m_quietZone : 0;
    // The start and stop lengths are doubles and may have a fraction, so the running sum is
    // rounded after each of them is added.
    n = whole(double(n) + getStartCodewordLenInModules());
    n += qint64(getCodewordLenInModules()) * (getNumOfRowIndicatorCodewordCols() + m_cols);
    n = whole(double(n) + getStopCodewordLenInModules());
    // The sum is built in 64 bits and clamped, so extreme column counts cannot wrap around in the
    // 32-bit result.
    return qint32(std::clamp<qint64>(n, 0, 100000000));
}

// Counts in units of getRowHeight. With a quiet zone of 2, 10 rows of 3 modules and no start or
// stop row, the result is 4 + 30 = 34 modules; under dimensions option 1 it is 4 + 10 = 14 row
// heights, so the quiet zone above and below is then measured in rows too.
qint32 clsBarcode2d::calculateHeightInModules(bool includeQuietZone) const
{
    qint64 n = includeQuietZone ? 2LL * m_quietZone : 0;
    n += getStartRowHeightInModules();
    n += m_dimensionsOption == 1 ? qint64(m_rows) : qint64(m_rows) * m_rowHeightInModules;
    n += getStopRowHeightInModules();
    return qint32(std::clamp<qint64>(n, 0, 100000000));
}

double clsBarcode2d::calculateWidth() const { return calculateWidthInModules(true) * m_moduleWidth; }
double clsBarcode2d::calculateSymbolWidth() const { return calculateWidthInModules(false) * m_moduleWidth; }
double clsBarcode2d::calculateHeight() const { return calculateHeightInModules(true) * getRowHeight(); }
double clsBarcode2d::calculateSymbolHeight() const { return calculateHeightInModules(false) * getRowHeight(); }

// The inverse of calculateWidth: a box 2480 wide with 124 modules gives a module width of 20. A
// symbol of no modules gives 0 instead of a division by zero.
double clsBarcode2d::calculateModuleWidthFromWidth() const
{
    const qint32 n = calculateWidthInModules(true);
    return n == 0 ? 0 : double(m_box.getWidth()) / n;
}

// Uses m_rows, so under the automatic rows option the result is right only after encodeSymbol has
// run for the current data.
double clsBarcode2d::calculateRowHeightFromHeight() const
{
    const qint32 n = calculateHeightInModules(true);
    return n == 0 ? 0 : double(m_box.getHeight()) / n;
}

// These four bounds depend on the current column and row counts, so they shift with the encoded
// data. adjustBounds clamps the box to them under dimensions option 1.
double clsBarcode2d::calculateMinimumWidth() const { return double(calculateWidthInModules(true)) * getMinimumModuleWidth(); }
double clsBarcode2d::calculateMaximumWidth() const { return double(calculateWidthInModules(true)) * getMaximumModuleWidth(); }
double clsBarcode2d::calculateMinimumHeight() const { return double(calculateHeightInModules(true)) * getMinimumRowHeight(); }
double clsBarcode2d::calculateMaximumHeight() const { return double(calculateHeightInModules(true)) * getMaximumRowHeight(); }

// Not const, because encoding also changes the object: the row count chosen by the encoder comes
// back in m_rows and a failure leaves its text in m_errorMessage. An empty result means that there
// is no symbol to draw.
QString clsBarcode2d::encodeSymbol(const QString& data)
{
    if (!m_symbology)
        return {};
    return m_symbology->encodeSymbol(m_rows, m_cols, m_colsOption, m_rowHeightInModules, data, m_errorMessage);
}

// ---- data and variable fields

void clsBarcode2d::setCompositeField(std::shared_ptr<clsCompositeField>& field)
{
    if (!field)
        field = std::make_shared<clsCompositeField>();
    m_composite->assignObject(*field);
}

// When a binary column is encoded, the composite text is not used at all, so its counters, prompts
// and updates must not count for this barcode. The three queries below follow the same rule.
bool clsBarcode2d::isAutoGenerated() const { return !m_encodeBinary && m_composite->isAutoGenerated(); }
bool clsBarcode2d::isSerialized() const { return !m_encodeBinary && m_composite->isSerialized(); }
bool clsBarcode2d::isUpdateNeeded(clsDrawContext& context) const
{
    return !m_encodeBinary && m_composite->needsUpdate(context);
}
bool clsBarcode2d::requiresPrompting() const { return !m_encodeBinary && m_composite->requiresPrompting(); }

// In binary mode a blank column name counts as no database field.
bool clsBarcode2d::containsAnyDBField() const
{
    return m_encodeBinary ? !m_binaryField.trimmed().isEmpty() : m_composite->containsAnyDBField();
}

bool clsBarcode2d::containsDBField(const QString& fieldName) const
{
    if (!m_encodeBinary)
        return m_composite->containsDBField(fieldName);
    // The whole name must match, without regard to case.
    return fieldName.compare(m_binaryField, Qt::CaseInsensitive) == 0;
}

bool clsBarcode2d::isLinkedWithDB(const clsWDOSession* session) const
{
    if (!m_encodeBinary)
        return m_composite->isLinkedWithDB(session);
    // A missing session or column list counts as not linked.
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    return columns && columns->doesColumnExist(m_binaryField);
}

std::shared_ptr<clsArrayList> clsBarcode2d::getObjectsOfType(int objectType) const
{
    // Binary mode gives null, not an empty list, so callers must test the pointer.
    if (m_encodeBinary || !m_composite)
        return nullptr;
    return m_composite->getObjectsOfType(objectType);
}

// The encoders take text, so the raw bytes of a column are mapped to characters through the
// Windows-1252 code page.
QString clsBarcode2d::bytesToData(const QByteArray& bytes) { return modCompression::windows1252ToText(bytes); }

// ---- geometry

int clsBarcode2d::quadrant() const { return AngleUtilities::getQuarterTurns(m_angle); }

// The physical box is the stored one without any turn. The display box is what the user sees, and
// hit tests, control points and regions work on it.
BoundingBoxPtr clsBarcode2d::getPhysicalBoundingBox() const { return modObjectBox::turnedBox(m_box, 0); }
BoundingBoxPtr clsBarcode2d::getDisplayBoundingBox() const { return modObjectBox::turnedBox(m_box, quadrant()); }

QRegion clsBarcode2d::getWin32RegionInPixels(const DrawSurface* device) const
{
    return getDisplayBoundingBox()->getWin32RegionInPixels(device);
}

QPainterPath clsBarcode2d::getWin32Region() const { return getDisplayBoundingBox()->getWin32Region(); }
ControlPointsPtr clsBarcode2d::getControlPoints() const { return clsControlPoints::getBoxCorners(*getDisplayBoundingBox()); }
bool clsBarcode2d::isPointOnObject(qint32 x, qint32 y) const
{
    return getDisplayBoundingBox()->isPointInsideBoundingBox(x, y);
}
bool clsBarcode2d::isRectOnObject(const clsBoundingBox* box) const
{
    return box && getDisplayBoundingBox()->intersectsWith(box);
}

// Takes the bounds as seen on the display and stores them unturned. At 90 degrees a display box 90
// wide and 2000 high is stored with width 2000 and height 90. Moving, resizing and scaling go
// through here, so the swap is made in one place.
void clsBarcode2d::modifyDisplayBounds(qint32 x, qint32 y, qint32 width, qint32 height)
{
    qint32 oldWidth, oldHeight;
    if (quadrant() % 2 == 1) {
        oldWidth = m_box.getHeight();
        oldHeight = m_box.getWidth();
        m_box.setBounds(x, y, height, width);
    } else {
        oldWidth = m_box.getWidth();
        oldHeight = m_box.getHeight();
        m_box.setBounds(x, y, width, height);
    }
    // A plain move keeps the size and so skips the encoding. A new size has to be refitted,
    // because not every width and height can be built from whole modules.
    if (width != oldWidth || height != oldHeight)
        adjustBounds(getStaticData());
}

void clsBarcode2d::reshape(qint32 x, qint32 y, qint32 width, qint32 height) { modifyDisplayBounds(x, y, width, height); }

void clsBarcode2d::resize(qint32 width, qint32 height)
{
    const auto box = getDisplayBoundingBox();
    modifyDisplayBounds(box->getX(), box->getY(), width, height);
}

// The ratios apply to the position as well as the size, so the object keeps its place relative to
// the scaled origin.
void clsBarcode2d::rescale(double widthRatio, double heightRatio)
{
    runStep([&] {
        const auto box = getDisplayBoundingBox();
        modifyDisplayBounds(whole(box->getX() * widthRatio), whole(box->getY() * heightRatio),
                            whole(box->getWidth() * widthRatio), whole(box->getHeight() * heightRatio));
    });
}

// Hands on the unchanged size, so modifyDisplayBounds only shifts the box and does not encode
// again.
void clsBarcode2d::move(qint32 dx, qint32 dy)
{
    runStep([&] {
        const auto box = getDisplayBoundingBox();
        modifyDisplayBounds(NumberUtilities::add(box->getX(), dx), NumberUtilities::add(box->getY(), dy),
                            box->getWidth(), box->getHeight());
    });
}

// Moves the edges of the display box independently, as when a handle is dragged.
void clsBarcode2d::modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax)
{
    runStep([&] {
        using namespace NumberUtilities;
        const auto box = getDisplayBoundingBox();
        const qint32 right = add(box->getXMax(), dxMax), left = add(box->getXMin(), dxMin);
        const qint32 bottom = add(box->getYMax(), dyMax), top = add(box->getYMin(), dyMin);
        // An edge may be dragged past its opposite one. With left 100, right 300 and dxMin 250,
        // the left edge lands on 350, so the new left is 300 and the width is |200 + 0 - 250| =
        // 50: the box flips over instead of getting a negative size.
        const qint32 newLeft = right >= left ? left : right;
        const qint32 newTop = bottom >= top ? top : bottom;
        const qint32 width = absolute(sub(add(box->getWidth(), dxMax), dxMin));
        const qint32 height = absolute(sub(add(box->getHeight(), dyMax), dyMin));
        modifyDisplayBounds(newLeft, newTop, width, height);
    });
}

// Fits the box to the symbol for the given data and puts the alignment reference point back where
// it was, so an aligned or turned barcode grows away from its anchor. It encodes the data and may
// change module width, row height and row count as well as the box.
void clsBarcode2d::adjustBounds(const QString& data)
{
    runStep([&] {
        // A QR Code is a square whose side is the number of modules times the module size. It
        // leaves here before the reference point is used, so its stored x and y stay as they are.
        if (m_codeType == ctQrCode) {
            const auto* qr = dynamic_cast<const clsBarcode2dQrCode*>(m_symbology.get());
            if (!qr)
                return;
            const qint64 side = qint64(qr->ComputeNumOfModules(data)) * qr->getModuleSize();
            const qint32 size = qint32(std::clamp<qint64>(side, 0, 100000000));
            m_box.setWidth(size);
            m_box.setHeight(size);
            return;
        }
        const qint32 angle = whole(m_angle);
        // Must be taken before any size changes, as it is the position to return to.
        const auto p1 = getDisplayBoundingBox()->getRefPoint(angle, m_hAlign, m_vAlign);
        // Encoding comes before the arithmetic below, because the heights depend on the row count
        // the encoder chose.
        const QString symbol = encodeSymbol(data);
        // Set only while draw runs: drawSymbol can then reuse this symbol instead of encoding the
        // same data twice.
        if (m_keepSymbol) {
            m_keptData = data;
            m_keptSymbol = symbol;
        }
        // Under this option the box decides: it is clamped to what the symbol can fill, and module
        // width and row height follow from it. Otherwise the module width stays and the box
        // follows.
        if (m_dimensionsOption == 1) {
            qint32 width = std::max(m_box.getWidth(), whole(calculateMinimumWidth()));
            width = std::min(width, whole(calculateMaximumWidth()));
            qint32 height = std::max(m_box.getHeight(), whole(calculateMinimumHeight()));
            height = std::min(height, whole(calculateMaximumHeight()));
            m_box.setWidth(width);
            m_box.setHeight(height);
            // This render type draws one character per module, so the row height is taken from the
            // width too and the height of the box has no say.
            if (getBarcodeRenderType() == 1) {
                const double m = calculateModuleWidthFromWidth();
                setRowHeight(m);
                setModuleWidth(m);
            } else {
                setRowHeight(calculateRowHeightFromHeight());
                setModuleWidth(calculateModuleWidthFromWidth());
            }
        }
        // Module width and row height were rounded and clamped, so the box is computed again from
        // them. A box 2500 wide with 124 modules gives 20.16, stored as 20, and the box becomes
        // 2480.
        m_box.setWidth(whole(calculateWidth()));
        m_box.setHeight(whole(calculateHeight()));
        const auto p2 = getDisplayBoundingBox()->getRefPoint(angle, m_hAlign, m_vAlign);
        // Shifts the box by the distance the reference point has moved: if it went from 1000 to
        // 990, x grows by 10. Without both points the box stays where it is.
        if (p1 && p2) {
            m_box.setX(NumberUtilities::add(m_box.getX(), NumberUtilities::sub(p1->getX(), p2->getX())));
            m_box.setY(NumberUtilities::add(m_box.getY(), NumberUtilities::sub(p1->getY(), p2->getY())));
        }
    });
}

void clsBarcode2d::showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin, qint32 dyMin,
                                  qint32 dxMax, qint32 dyMax) const
{
    modObjectBox::showGhostBox(*getDisplayBoundingBox(), canvas, screenDC, dxMin, dyMin, dxMax, dyMax);
}

// ---- drawing

QString clsBarcode2d::getDataToEncode(clsDrawContext& context, QString& errorMessage) const
{
    QString data;
    // Only printing reads the current record. The other modes show the design text, so they need
    // no data set.
    if (context.getDrawMode() == clsDrawContext::dmPrint) {
        if (m_encodeBinary) {
            const auto dataSet = context.getDataSet();
            const auto records = dataSet ? dataSet->getRecords() : nullptr;
            if (!records || m_binaryField.trimmed().isEmpty() || !records->doesFieldExist(m_binaryField)) {
                errorMessage = QStringLiteral("The record has no column \"%1\" for the 2D barcode.").arg(m_binaryField);
                return {};
            }
            // The whole value: a symbol that cannot hold it fails the record when it is encoded.
            data = bytesToData(records->getFieldValue(m_binaryField).toByteArray());
        } else {
            data = m_composite->getFieldValue(context);
        }
        // Tested before enciphering, so a record without data is reported as that and not as a
        // cipher problem.
        if (data.isEmpty()) {
            errorMessage = QStringLiteral("The 2D barcode has no data for this record.");
            return {};
        }
    } else {
        data = m_composite->getCompositeTextWithoutPlaceholders();
        // A design without text still needs something to encode, or the barcode would be invisible
        // on the screen.
        if (data.isEmpty())
            data = QStringLiteral("0");
    }
    if (!m_encryptData)
        return data;
    // Comes before the test for an empty pass phrase: readObject leaves the phrase empty when it
    // cannot be read, and the user would otherwise be told that none was entered.
    if (m_keyUnreadable) {
        errorMessage = QStringLiteral("The pass phrase of the 2D barcode cannot be read on this workstation; "
                                      "enter it again in the barcode's properties.");
        return {};
    }
    if (m_encryptionKey.isEmpty()) {
        errorMessage = QStringLiteral("The 2D barcode enciphers its data but has no pass phrase.");
        return {};
    }
    const QString enciphered = DataCipher::encryptText(data, m_encryptionKey);
    if (enciphered.isEmpty())
        errorMessage = QStringLiteral("The data of the 2D barcode could not be enciphered.");
    return enciphered;
}

// The reserved mask colour stands for a transparent background, so nothing is painted over what
// lies below.
void clsBarcode2d::drawBackground(DrawSurface* device) const
{
    if (m_backColor == modColor::getReservedMaskColor())
        return;
    const auto box = getDisplayBoundingBox();
    modGraphics::wkvRectangle(device, box->getXMin(), box->getYMin(), box->getXMax(), box->getYMax(), 0, 0, m_backColor,
                              0, m_backColor);
}

// Takes corners relative to the unturned box. While gathering, it only records the rectangle and
// answers true; turning and painting wait for flushRectangles, so a device failure shows up there.
bool clsBarcode2d::drawRotatedRectangle(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2,
                                        quint32 colour) const
{
    if (m_gathering) {
        // A module that continues the run before it on the same row widens that run.
        if (!m_runs.isEmpty()) {
            // QRect serves here as a plain pair of corner points: right and bottom return exactly
            // the x2 and y2 that were put in. Touching runs therefore share a value, and a run
            // from 0 to 20 followed by one from 20 to 40 becomes 0 to 40. Do not use its width or
            // height, which count one more.
            QRect& last = m_runs.last();
            if (last.top() == y1 && last.bottom() == y2 && last.right() == x1) {
                last.setRight(x2);
                return true;
            }
        }
        m_runs.append(QRect(QPoint(x1, y1), QPoint(x2, y2)));
        return true;
    }
    // Outside gathering the single rectangle is painted at once and replaces whatever the list
    // held.
    m_runs = {QRect(QPoint(x1, y1), QPoint(x2, y2))};
    return flushRectangles(device, colour);
}

// Turns the gathered rectangles into display coordinates and paints them in one call. The list is
// emptied before painting, so a failed call leaves nothing behind for the next symbol.
bool clsBarcode2d::flushRectangles(DrawSurface* device, quint32 colour) const
{
    // The position is the top left corner of the turned box, but width and height are unturned.
    // That is why the cases for odd turns add h to the left and w to the top.
    const qint32 l = m_box.getX(), t = m_box.getY(), w = m_box.getWidth(), h = m_box.getHeight();
    const int q = quadrant();
    QList<QRect> corners;
    corners.reserve(m_runs.size());
    for (const QRect& r : std::as_const(m_runs)) {
        const qint32 x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
        qint32 ax, ay, bx, by;
        // For one quarter turn with the box at 0, 0, width 100 and height 40, the corners (10, 5)
        // and (30, 15) become (5, 90) and (15, 70).
        switch (q) {
        case 1: ax = l + y1; ay = t + w - x1; bx = l + y2; by = t + w - x2; break;
        case 2: ax = l + w - x1; ay = t + h - y1; bx = l + w - x2; by = t + h - y2; break;
        case 3: ax = l + h - y1; ay = t + x1; bx = l + h - y2; by = t + x2; break;
        default: ax = l + x1; ay = t + y1; bx = l + x2; by = t + y2; break;
        }
        // Turning can exchange the corners, as with 90 and 70 in that example, so they are sorted
        // into top left and bottom right again.
        corners.append(QRect(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by))));
    }
    m_runs.clear();
    // Nothing gathered counts as success.
    return corners.isEmpty() || modGraphics::wkvFillRectangles(device, corners, colour);
}

// Draws one token. In render type 0 the digits are widths in modules, dark and light in turn: with
// m = 20 the token 8111 gives a dark bar of 160, a gap of 20, a bar of 20 and a gap of 20. In
// render type 1 each character is one module, dark when its digit is above 0. Any other type draws
// nothing and still answers true.
bool clsBarcode2d::drawCodewordPattern(DrawSurface* device, qint32 x, qint32 y, qint32 m, qint32 r,
                                       QStringView token, int renderType, quint32 colour) const
{
    if (renderType == 0) {
        bool dark = true;
        for (const QChar c : token) {
            // A character that is not a digit counts as width 0. It takes no room but still
            // switches between dark and light.
            const qint32 w = c.digitValue() < 0 ? 0 : c.digitValue();
            if (dark && w > 0 && !drawRotatedRectangle(device, x, y, x + m * w, y + r, colour))
                return false;
            dark = !dark;
            x += m * w;
        }
    } else if (renderType == 1) {
        for (const QChar c : token) {
            if (c.digitValue() > 0 && !drawRotatedRectangle(device, x, y, x + m, y + r, colour))
                return false;
            x += m;
        }
    }
    return true;
}

// Draws rows by cols tokens, left to right and top to bottom, each codeword n modules wide. The
// cursor next belongs to the caller and moves on with each token. Running out of tokens answers
// false, and the rows before that point have already been gathered.
bool clsBarcode2d::drawCodewordBlock(DrawSurface* device, qint32 x0, qint32 y0, qint32 m, qint32 r,
                                     const QList<QStringView>& tokens, int& next, int n, int rows, int cols,
                                     int renderType, quint32 colour) const
{
    qint32 y = y0;
    for (int row = 0; row < rows; ++row) {
        qint32 x = x0;
        for (int col = 0; col < cols; ++col) {
            if (next >= tokens.size())
                return false;
            if (!drawCodewordPattern(device, x, y, m, r, tokens[next++], renderType, colour))
                return false;
            x += n * m;
        }
        y += r;
    }
    return true;
}

// Draws the start pattern, the codeword rows and the stop pattern from left to right, in
// coordinates relative to the unturned box. The sizes must already have been fitted by
// adjustBounds for the same data.
bool clsBarcode2d::drawSymbol(DrawSurface* device, const QString& data)
{
    // The kept symbol counts only for exactly this data. When it is empty because encoding failed,
    // the data is encoded again, which also brings back the error message that drawSymbolOnDevice
    // has just cleared.
    const QString symbol = m_keepSymbol && !m_keptSymbol.isEmpty() && m_keptData == data ? m_keptSymbol : encodeSymbol(data);
    if (symbol.isEmpty())
        return false;
    // The tokens are views into symbol, so that string must outlive them.
    const QList<QStringView> tokens = QStringView(symbol).split(u' ', Qt::SkipEmptyParts);
    const int renderType = getBarcodeRenderType();
    const int columns = getNumOfRowIndicatorCodewordCols() + m_cols;
    // Start and stop bars run through all rows and are drawn once in the full height. This is
    // computed after the encoding, since it depends on the row count.
    const qint32 symbolHeight = whole(calculateSymbolHeight());
    const qint32 m = whole(m_moduleWidth);
    qint32 x = whole(m_quietZone * m_moduleWidth);
    const qint32 y = whole(m_quietZone * getRowHeight());
    // Under option 1 the row height is already that of a whole row; otherwise it is the module
    // width, so a width of 20 and 3 modules per row give 60.
    const qint32 rowHeight = m_dimensionsOption == 1 ? whole(getRowHeight()) : whole(getRowHeight() * m_rowHeightInModules);
    const quint32 colour = m_foreColor;
    const QString start = getStartCodeword(), stop = getStopCodeword();
    // The pattern is passed as a single token with render type 0, as its digits are bar widths.
    // Afterwards x moves past it: with a quiet zone of 2, a start of 17 and m = 20, from 40 to
    // 380.
    if (isStartCharDrawnSeparately() && getStartCodewordLenInModules() > 0) {
        int next = 0;
        if (!drawCodewordBlock(device, x, y, m, symbolHeight, {QStringView(start)}, next, 0, 1, 1, 0, colour))
            return false;
        x = whole(getStartCodewordLenInModules() * m + x);
    }
    // The cursor starts at 0 again, because the start pattern came from a list of its own.
    int next = 0;
    if (!drawCodewordBlock(device, x, y, m, rowHeight, tokens, next, getCodewordLenInModules(), m_rows, columns,
                           renderType, colour))
        return false;
    // Skips the full width of the codeword block, indicator columns included, so that the stop
    // pattern follows directly.
    x = whole(double(getCodewordLenInModules()) * columns * m + x);
    if (isStopCharDrawnSeparately() && getStopCodewordLenInModules() > 0) {
        next = 0;
        if (!drawCodewordBlock(device, x, y, m, symbolHeight, {QStringView(stop)}, next, 0, 1, 1, 0, colour))
            return false;
    }
    return true;
}

// Draws the matrix text of the encoder, one line per row with '*' for a dark module. The modules
// start at the corner of the box, without the quiet zone that drawSymbol leaves.
bool clsBarcode2d::drawQrSymbol(DrawSurface* device, const QString& data, quint32 colour, QString& errorMessage) const
{
    const auto* qr = dynamic_cast<const clsBarcode2dQrCode*>(m_symbology.get());
    if (!qr)
        return false;
    const QStringList rows = qr->getModuleMatrix(data, errorMessage).split(kCrLf);
    const qint32 size = qr->getModuleSize();
    // Fewer than two pieces means that not even one line ended with a line break, so there is no
    // row to draw. The general message is used only when the encoder gave none.
    if (rows.size() < 2 || size <= 0) {
        if (errorMessage.isEmpty())
            errorMessage = QStringLiteral("The data cannot be encoded as a QR Code.");
        return false;
    }
    // Stops one short, because the piece after the last line break is not a row.
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        const QString& row = rows[i];
        for (qsizetype k = 0; k < row.size(); ++k) {
            if (row[k] != u'*')
                continue;
            // Runs of dark modules go as one rectangle.
            qsizetype end = k;
            while (end + 1 < row.size() && row[end + 1] == u'*')
                ++end;
            // With a module size of 30, dark modules 4 to 6 in row 2 become one rectangle from x
            // 120 to 210 and from y 60 to 90.
            const qint32 x1 = qint32(k) * size, y1 = qint32(i) * size;
            if (!drawRotatedRectangle(device, x1, y1, qint32(end + 1) * size, y1 + size, colour))
                return false;
            k = end;
        }
    }
    return true;
}

// Paints the background first, then gathers the modules of the symbol and flushes them together.
// The gathering flag has to be off again before this returns, or later rectangles would be
// collected and not painted.
bool clsBarcode2d::drawSymbolOnDevice(DrawSurface* device, const QString& data, QString& errorMessage)
{
    drawBackground(device);
    bool drawn = false;
    m_runs.clear();
    m_gathering = true;
    if (m_codeType == ctQrCode) {
        drawn = drawQrSymbol(device, data, m_foreColor, errorMessage);
    } else {
        // Drops a message left by an earlier encoding, so the one read after drawSymbol belongs to
        // this drawing.
        m_errorMessage.clear();
        drawn = drawSymbol(device, data);
        const QString message = getErrorMessage();
        if (!drawn)
            errorMessage = message.isEmpty() ? QStringLiteral("The 2D barcode could not be drawn.") : message;
    }
    m_gathering = false;
    // What was gathered is drawn, also when a later step failed.
    if (!flushRectangles(device, m_foreColor) && drawn) {
        // Reached only if the symbol itself was complete, so an earlier and more exact message is
        // not overwritten.
        drawn = false;
        errorMessage = QStringLiteral("The 2D barcode could not be drawn.");
    }
    return drawn;
}

// Fits, then draws. While printing, failures are noted in the draw status and the design is put
// back afterwards; on the screen the fitted box stays and a drawing failure is kept in
// m_errorMessage.
void clsBarcode2d::draw(clsDrawContext& context, bool fitPicture)
{
    const bool printing = context.getDrawMode() == clsDrawContext::dmPrint;
    const QString procedure = QStringLiteral("clsBarcode2d.draw");
    QString message;
    const QString data = getDataToEncode(context, message);
    if (data.isEmpty()) {
        if (printing)
            modDrawStatus::noteFailure(procedure, 0, message);
        return;
    }
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    // Each record's symbol is fitted from the designed box, which the print leaves as it was.
    const clsBoundingBox designed(m_box.getX(), m_box.getY(), m_box.getWidth(), m_box.getHeight());
    // Plain copies of the values that the encoder and adjustBounds may change while a record is
    // printed.
    const int rows = m_rows, cols = m_cols;
    const double moduleWidth = m_moduleWidth, rowHeight = m_rowHeight;
    // The encoder writes back what it used (PDF417's compaction and level); the design keeps its own.
    Barcode2dSymbologyPtr settings = printing && m_symbology ? createSymbology(m_codeType) : nullptr;
    if (settings)
        settings->assignBarcodeObject(m_symbology.get());
    // Writes the members directly, past the clamping setters, so the design returns exactly as it
    // was. A return added after adjustBounds has to call this first, or the next record starts
    // from the size of this one.
    const auto putBack = [&] {
        if (!printing)
            return;
        if (settings && m_symbology)
            m_symbology->assignBarcodeObject(settings.get());
        m_box.setBounds(designed.getX(), designed.getY(), designed.getWidth(), designed.getHeight());
        m_rows = rows;
        m_cols = cols;
        m_moduleWidth = moduleWidth;
        m_rowHeight = rowHeight;
    };
    // Lets adjustBounds hand its symbol to drawSymbol. The guard ends this on each way out, so an
    // old symbol is not used for a later drawing.
    m_keepSymbol = true;
    const auto forget = qScopeGuard([this] {
        m_keepSymbol = false;
        m_keptData.clear();
        m_keptSymbol.clear();
    });
    adjustBounds(data);
    // The picture takes the size of the symbol, so the box is pulled back to positions of at least
    // 0. A quarter or three-quarter turn swaps width and height for the picture.
    if (fitPicture && device && context.getDrawDevice().getDeviceType() == clsDrawDevice::dtPictureBox) {
        m_box.setY(std::max<qint32>(0, m_box.getY()));
        m_box.setX(std::max<qint32>(0, m_box.getX()));
        if (m_angle == 90 || m_angle == 270)
            device->resizeInThousandths(m_box.getHeight(), m_box.getWidth());
        else
            device->resizeInThousandths(m_box.getWidth(), m_box.getHeight());
    }
    // The writer receives the object while it still has the size fitted to this record, so putBack
    // comes after the call. This branch stands before the test for a missing device, which it does
    // not need.
    if (context.isThermalPrinter()) {
        infThermalWriter* writer = modThermalWriters::getWriter(context);
        if (!writer || !writer->writeBarcode2d(context, *this, data))
            modDrawStatus::noteFailure(procedure, 0, QStringLiteral("The 2D barcode could not be sent to the label printer."));
        putBack();
        return;
    }
    if (!device) {
        modDrawStatus::noteFailure(procedure, 91, QStringLiteral("No draw device."));
        putBack();
        return;
    }
    // On the black print panel the symbol is drawn with colour 0 whatever its own colour is. The
    // member is changed just for the drawing and restored right after it, since the drawing reads
    // it from there.
    const quint32 foreColor = m_foreColor;
    if (context.getDrawAttributes().getCurrentPrintPanel() == DrawAttributes::ppBlack)
        m_foreColor = 0;
    QString failure;
    const bool drawn = drawSymbolOnDevice(device.get(), data, failure);
    m_foreColor = foreColor;
    if (!drawn && printing)
        modDrawStatus::noteFailure(procedure, 0, failure);
    // There is no print record to fail on the screen, so the reason waits here for
    // getErrorMessage.
    if (!drawn && !printing)
        m_errorMessage = failure;
    putBack();
}

// The thumbnail shows the composite text instead of the symbol, so nothing is encoded or fitted.
void clsBarcode2d::drawThumbnailPicture(clsDrawContext& context)
{
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    if (device)
        device->print(m_composite->getCompositeText());
}

// Follows a change of the reserved mask colour: a background that was transparent under the old
// value stays transparent under the new one.
void clsBarcode2d::correctColors(quint32 oldMaskColour, quint32 newMaskColour)
{
    if (m_foreColor == oldMaskColour)
        m_foreColor = newMaskColour;
    if (m_backColor == oldMaskColour)
        m_backColor = newMaskColour;
}

// ---- numbered properties

bool clsBarcode2d::setProperty(int property, const QVariant& value)
{
    switch (property) {
    case prForeColor: {
        const quint32 colour = quint32(value.toLongLong());
        if (colour == m_foreColor)
            return false;
        m_foreColor = colour;
        return true;
    }
    case prBackColor: {
        const quint32 colour = quint32(value.toLongLong());
        if (colour == m_backColor)
            return false;
        m_backColor = colour;
        return true;
    }
    case prAngle: {
        bool ok = false;
        const double angle = value.toDouble(&ok);
        if (!ok || angle == m_angle)
            return false;
        // The box needs no change here, because it is stored unturned and the display box is
        // derived from the angle when asked for.
        m_angle = angle;
        return true;
    }
    case prVariableField: return m_composite->setProperty(property, value);
    // Fits the box again from the design text and answers true even if the size stays the same.
    case prRecalculate: adjustBounds(getStaticData()); return true;
    default: return false;
    }
}

// An unknown property gives a QVariant holding false, not an invalid one.
QVariant clsBarcode2d::getProperty(int property) const
{
    switch (property) {
    case prForeColor: return qint64(m_foreColor);
    case prBackColor: return qint64(m_backColor);
    case prAngle: return m_angle;
    case prAngleStyle: return qint32(0);
    default: return false;
    }
}

bool clsBarcode2d::isPropertyEditable(int property) const
{
    switch (property) {
    case prForeColor:
    case prBackColor:
    case prAngle: return true;
    case prVariableField: return m_composite->isPropertyEditable(property);
    default: return false;
    }
}

bool clsBarcode2d::isSameAs(const infDesignObject& other) const
{
    // Both sides are compared through their written text, so a setting added to writeObjectWithKey
    // takes part in the comparison without further work here.
    const auto* o = dynamic_cast<const clsBarcode2d*>(&other);
    // The stored pass phrase is enciphered afresh at every writing: compare it in the clear.
    // Rows chosen by the encoder under the automatic rows option are not a setting (a copy has 0).
    return o && o->m_encryptionKey == m_encryptionKey
           && o->writeObjectWithKey(QString(), true) == writeObjectWithKey(QString(), true);
}

// ---- persistence

QString clsBarcode2d::writeObject() const
{
    // The pass phrase only ever under the company's credential key; one that could not be read
    // keeps the text it was read from.
    return writeObjectWithKey(m_keyUnreadable ? m_unreadableKeyText
                              : m_encryptionKey.isEmpty() ? QString()
                                                          : CipherHelper().encipher(m_encryptionKey));
}

// Writes box, settings, composite field and symbology into one tagged block. The caller decides
// what stands for the pass phrase; settingsOnly is meant for comparing, not for saving, as it
// writes 0 for a row count chosen by the encoder.
QString clsBarcode2d::writeObjectWithKey(const QString& keyText, bool settingsOnly) const
{
    const auto& s = TaggedTextSerializer::instance();
    QString text = m_box.writeObject() + kCrLf;
    text += s.writeValue(QStringLiteral("CodeType"), m_codeType);
    text += s.writeValue(QStringLiteral("NumOfDataCodewordRows"), settingsOnly && m_rowsOption == 0 ? 0 : m_rows);
    text += s.writeValue(QStringLiteral("NumOfDataCodewordRowsOption"), m_rowsOption);
    text += s.writeValue(QStringLiteral("NumOfDataCodewordCols"), m_cols);
    text += s.writeValue(QStringLiteral("NumOfDataCodewordColsOption"), m_colsOption);
    text += s.writeValue(QStringLiteral("ModuleWidth"), m_moduleWidth);
    text += s.writeValue(QStringLiteral("DimensionsOption"), m_dimensionsOption);
    text += s.writeValue(QStringLiteral("RowHeightInModules"), m_rowHeightInModules);
    text += s.writeValue(QStringLiteral("QuietZoneInModules"), m_quietZone);
    text += s.writeValue(QStringLiteral("BackColor"), qint64(m_backColor));
    text += s.writeValue(QStringLiteral("ForeColor"), qint64(m_foreColor));
    text += s.writeValue(QStringLiteral("Angle"), m_angle);
    text += s.writeValue(QStringLiteral("HAlign"), m_hAlign);
    text += s.writeValue(QStringLiteral("VAlign"), m_vAlign);
    text += s.writeBoolean(QStringLiteral("EncodeBinary"), m_encodeBinary);
    text += s.writeString(QStringLiteral("BinaryField"), m_binaryField) + kCrLf;
    text += s.writeBoolean(QStringLiteral("EncryptData"), m_encryptData);
    // The tag is written even when the text is empty, so readObject takes the enciphered branch
    // for anything written here.
    text += s.writeString(kEncryptionKeyEnc, keyText) + kCrLf;
    text += m_composite->writeObject() + kCrLf;
    if (m_symbology)
        text += m_symbology->writeObject() + kCrLf;
    return s.writeBlock(getSaveTag(), text);
}

// Accepts the text with or without its outer tag. Numbers and colours that are missing or
// unreadable keep their present values, and the result is true even then. The order of the steps
// matters, because some setters reset or limit what others set.
bool clsBarcode2d::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString buffer = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    if (s.hasTag(buffer, kBoundingBox))
        m_box.readObject(s.readBlock(buffer, kBoundingBox));
    // Has to come before the settings below: it resets text, sizes and quiet zone to the defaults
    // of the type and brings in the limits for the clamping setters.
    if (const auto v = readWhole(buffer, QStringLiteral("CodeType")))
        setCodeType(*v);
    if (const auto v = readWhole(buffer, QStringLiteral("NumOfDataCodewordRows")))
        setNumOfDataCodewordRows(*v);
    // Read after the count, so that the automatic option 0 clears a stored count.
    if (const auto v = readWhole(buffer, QStringLiteral("NumOfDataCodewordRowsOption")))
        setNumOfDataCodewordRowsOption(*v);
    if (const auto v = readWhole(buffer, QStringLiteral("NumOfDataCodewordCols")))
        setNumOfDataCodewordCols(*v);
    if (const auto v = readWhole(buffer, QStringLiteral("NumOfDataCodewordColsOption")))
        setNumOfDataCodewordColsOption(*v);
    if (const auto v = readDouble(buffer, QStringLiteral("ModuleWidth")))
        setModuleWidth(*v);
    if (const auto v = readWhole(buffer, QStringLiteral("DimensionsOption")))
        setDimensionsOption(*v);
    if (const auto v = readWhole(buffer, QStringLiteral("RowHeightInModules")))
        setRowHeightInModules(*v);
    if (const auto v = readWhole(buffer, QStringLiteral("QuietZoneInModules")))
        setQuietZoneInModules(*v);
    if (s.hasTag(buffer, QStringLiteral("BackColor"))) {
        bool ok = false;
        // Read in 64 bits and then cut to 32, so a negative number is accepted too: -1 becomes
        // 0xFFFFFFFF.
        const qint64 c = s.readValue(buffer, QStringLiteral("BackColor")).toString().toLongLong(&ok);
        if (ok)
            m_backColor = quint32(c);
    }
    if (s.hasTag(buffer, QStringLiteral("ForeColor"))) {
        bool ok = false;
        const qint64 c = s.readValue(buffer, QStringLiteral("ForeColor")).toString().toLongLong(&ok);
        if (ok)
            m_foreColor = quint32(c);
    }
    if (const auto v = readDouble(buffer, QStringLiteral("Angle")))
        setAngle(*v);
    if (const auto v = readWhole(buffer, QStringLiteral("HAlign")))
        setHAlign(*v);
    if (const auto v = readWhole(buffer, QStringLiteral("VAlign")))
        setVAlign(*v);
    // Unlike the numbers above, a missing flag is set to false and does not keep its present
    // value.
    m_encodeBinary = s.readBoolean(buffer, QStringLiteral("EncodeBinary"), false);
    m_encryptData = s.readBoolean(buffer, QStringLiteral("EncryptData"), false);
    m_binaryField = s.readString(buffer, QStringLiteral("BinaryField"));
    // The object may have been read before, so the state of an earlier pass phrase is cleared
    // first.
    m_keyUnreadable = false;
    m_unreadableKeyText.clear();
    if (s.hasTag(buffer, kEncryptionKeyEnc)) {
        const QString stored = s.readString(buffer, kEncryptionKeyEnc);
        const QString key = stored.isEmpty() ? QString() : CipherHelper().decipher(stored);
        // Stored text that deciphers to nothing cannot be read here, while empty stored text
        // simply means no pass phrase. The unreadable text is kept so that writeObject can put it
        // back unchanged and saving does not lose it.
        if (!stored.isEmpty() && key.isEmpty()) {
            m_keyUnreadable = true;
            m_unreadableKeyText = stored;
        }
        m_encryptionKey = key;
    } else {
        // An older document keeps the pass phrase in the clear; it is written enciphered from now on.
        m_encryptionKey = s.readString(buffer, kEncryptionKey);
    }
    // Follows the code type, since setCodeType replaces the composite text with the default data.
    if (s.hasTag(buffer, m_composite->getSaveTag())) {
        m_composite->readObject(modStoredText::readTaggedBlock(buffer, m_composite->getSaveTag()));
    } else if (s.hasTag(buffer, QStringLiteral("VariableData"))) {
        // The older layout of the data. Source 1 is a text with database fields in it; any other
        // or missing source is taken as fixed text without fields.
        const QString old = s.readBlock(buffer, QStringLiteral("VariableData"));
        const auto source = readWhole(old, QStringLiteral("DataSource"));
        if (source && *source == 1) {
            const QString dbText = s.readString(old, QStringLiteral("DBText"));
            auto list = std::make_shared<clsVFList>();
            // The older text only names its fields, so a database field is built for each name
            // found and listed under that same name.
            for (const QString& name : modCompositeText::getFieldNames(dbText)) {
                clsVFDatabase field;
                field.setFieldName(name);
                list->addVariableField(name, &field);
            }
            m_composite->setCompositeText(dbText);
            m_composite->setVFList(list.get());
        } else {
            m_composite->setCompositeText(s.readString(old, QStringLiteral("FixedInputData")));
            m_composite->setVFList(nullptr);
        }
    }
    // The settings go into the symbology object that belongs to the code type read above, and its
    // own tag tells whether the text holds any for it.
    if (m_symbology) {
        const QString tag = m_symbology->getSaveTag();
        if (s.hasTag(buffer, tag))
            m_symbology->readObject(modStoredText::readTaggedBlock(buffer, tag));
    }
    return true;
}

// An object of another class answers false and leaves this one unchanged; assigning an object to
// itself is a success without any work.
bool clsBarcode2d::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsBarcode2d*>(&other);
    if (!o)
        return false;
    if (o == this)
        return true;
    // Sets the box as it is, without fitting, so the copy keeps the size of its source and nothing
    // is encoded.
    m_box.setBounds(o->getLeft(), o->getTop(), o->getWidth(), o->getHeight());
    // First again, because it resets text and sizes and sets the limits used by the setters below.
    setCodeType(o->getCodeType());
    setNumOfDataCodewordRows(o->getNumOfDataCodewordRows());
    // After the count, so under the automatic option the copy starts with 0 rows even if the
    // source holds the number its encoder chose.
    setNumOfDataCodewordRowsOption(o->getNumOfDataCodewordRowsOption());
    setNumOfDataCodewordCols(o->getNumOfDataCodewordCols());
    setNumOfDataCodewordColsOption(o->getNumOfDataCodewordColsOption());
    setModuleWidth(o->getModuleWidth());
    setDimensionsOption(o->getDimensionsOption());
    setRowHeightInModules(o->getRowHeightInModules());
    setQuietZoneInModules(o->getQuietZoneInModules());
    m_backColor = o->m_backColor;
    m_foreColor = o->m_foreColor;
    m_angle = o->m_angle;
    m_encodeBinary = o->m_encodeBinary;
    m_binaryField = o->m_binaryField;
    m_encryptData = o->m_encryptData;
    m_encryptionKey = o->m_encryptionKey;
    // Travels together with the kept text, so a copy of a barcode with an unreadable pass phrase
    // is written with the same stored text as its source.
    m_keyUnreadable = o->m_keyUnreadable;
    m_unreadableKeyText = o->m_unreadableKeyText;
    m_hAlign = o->m_hAlign;
    m_vAlign = o->m_vAlign;
    setBarcodeObject(o->getBarcodeObject());
    // A local pointer is needed because setCompositeField takes a reference it may fill. The
    // content is assigned to the composite of this object, and that must follow setCodeType, which
    // would overwrite the text.
    std::shared_ptr<clsCompositeField> field = o->m_composite;
    setCompositeField(field);
    return true;
}
