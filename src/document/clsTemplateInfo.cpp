/*
 * Holds a label or card stock: its page, the grid of labels and the clip objects that shape a
 * label. Nearly all geometry starts from the outline, the first clip object: pitches, right and
 * bottom margins, regions and previews are computed from it on demand and not stored. The stock is
 * saved as tagged text, and reading checks the sizes before it changes anything. Turning the page
 * between portrait and landscape rewrites the page, the grid and each clip object together, since
 * they must agree.
 */
#include "document/clsTemplateInfo.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "text/clsReadReport.h"
#include "util/modStoredText.h"
#include "base/modClasses.h"
#include "document/modCompressedString.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/EditionFeatures.h"
#include "platform/MeasuringUnits.h"

#include <cmath>
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "render/modGraphics.h"
#include "render/modPictureBox.h"
#include "text/modL10.h"

#include <QLocale>


using namespace modDesignObjectTypes;

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Gives no value when the key's text is not a number, so that readObject can keep the current
// setting instead of storing 0.
std::optional<double> readDouble(const QString& text, const QString& key)
{
    bool ok = false;
    const double value = TaggedTextSerializer::instance().readValue(text, key).toString().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Text such as "2.5" is not a whole number and gives no value, so it is not rounded.
std::optional<int> readInt(const QString& text, const QString& key)
{
    bool ok = false;
    const int value = TaggedTextSerializer::instance().readValue(text, key).toString().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
}

// The collection is created once and afterwards only refilled, so a pointer handed out by
// getClipObjects keeps showing this stock's current shapes.
clsTemplateInfo::clsTemplateInfo() : m_clipObjects(std::make_shared<clsCollObj>())
{
    setEditionDefaults();
    validateClipObjects();
}

// Without edition features the answer is false, and the card defaults apply.
bool clsTemplateInfo::isLabelEdition()
{
    const auto features = modApp::getEditionFeatures();
    return features && features->isLabelDesigner();
}

// Sets only what differs by edition. The grid of one by one and the zero margins come from the
// member initialisers, and the matching corner size is chosen in validateClipObjects.
void clsTemplateInfo::setEditionDefaults()
{
    const bool label = isLabelEdition();
    m_productName = label ? QStringLiteral("10000288") : QStringLiteral("CR80 - Credit Card Size");
    m_pageWidth = label ? 2000 : 3375;
    m_pageHeight = label ? 1000 : 2125;
    m_pageOrientation = label ? poPortrait : poLandscape;
}

bool clsTemplateInfo::assignObject(const clsTemplateInfo* other)
{
    if (!other)
        return false;
    // Assigning a stock to itself counts as success and skips copying the clip objects onto
    // themselves.
    if (other == this)
        return true;
    setProductName(other->m_productName);
    setPageWidth(other->m_pageWidth);
    setPageHeight(other->m_pageHeight);
    setColumns(other->m_columns);
    setRows(other->m_rows);
    setLeftMargin(other->m_leftMargin);
    setTopMargin(other->m_topMargin);
    setRowSeparation(other->m_rowSeparation);
    setColumnSeparation(other->m_columnSeparation);
    setPageOrientation(other->m_pageOrientation);
    setPageType(other->m_pageType);
    setClipObjects(other->m_clipObjects.get());
    return true;
}

bool clsTemplateInfo::assignObject(const infPersistentObject& other)
{
    // An object of another class casts to null and is refused with false.
    return assignObject(dynamic_cast<const clsTemplateInfo*>(&other));
}

// Lengths are compared exactly, with no tolerance, so the smallest difference makes two stocks
// differ. Null is never the same.
bool clsTemplateInfo::isSameAs(const clsTemplateInfo* other) const
{
    return other && other->m_productName == m_productName && other->m_pageWidth == m_pageWidth
        && other->m_pageHeight == m_pageHeight && other->m_columns == m_columns && other->m_rows == m_rows
        && other->m_leftMargin == m_leftMargin && other->m_topMargin == m_topMargin
        && other->m_rowSeparation == m_rowSeparation && other->m_columnSeparation == m_columnSeparation
        && other->m_pageOrientation == m_pageOrientation && other->m_pageType == m_pageType
        && m_clipObjects->isSameAs(other->m_clipObjects.get());
}

// The distance from the left edge of one label to that of the next: labels 2500 wide with a
// separation of 125 repeat every 2625.
double clsTemplateInfo::getHorizontalPitch() const
{
    const ObjectPtr outline = getOutlineObject();
    return outline ? outline->getLabelWidth() + m_columnSeparation : 0;
}

double clsTemplateInfo::getVerticalPitch() const
{
    const ObjectPtr outline = getOutlineObject();
    return outline ? outline->getLabelHeight() + m_rowSeparation : 0;
}

// What is left of the page width after the left margin, the labels and the gaps between them,
// which are one fewer than the columns. A page 8500 wide with a left margin of 250 and three
// columns of 2500 separated by 125 leaves 8500 - 250 - 7500 - 250 = 500. The result is negative
// when the labels do not fit.
double clsTemplateInfo::getRightMargin() const
{
    const ObjectPtr outline = getOutlineObject();
    if (!outline)
        return 0;
    return m_pageWidth - m_leftMargin - m_columns * outline->getLabelWidth() - (m_columns - 1) * m_columnSeparation;
}

// The same sum downwards: a page 11000 high with a top margin of 600 and ten rows of 1000 without
// gaps leaves 400.
double clsTemplateInfo::getBottomMargin() const
{
    const ObjectPtr outline = getOutlineObject();
    if (!outline)
        return 0;
    return m_pageHeight - m_topMargin - m_rows * outline->getLabelHeight() - (m_rows - 1) * m_rowSeparation;
}

void clsTemplateInfo::setClipObjects(const clsCollObj* clipObjects)
{
    const clsCollObj empty;
    // Copies into the existing collection and does not replace the pointer, so holders of the
    // shared pointer see the new shapes.
    m_clipObjects->assignObject(clipObjects ? clipObjects : &empty);
    validateClipObjects();
}

// Gives an empty collection a rounded rectangle as its outline. Being the only object, it becomes
// item 1, where getOutlineObject looks. A collection that already holds something is left as it
// is.
void clsTemplateInfo::validateClipObjects()
{
    if (m_clipObjects->getNumberOfObjects() > 0)
        return;
    ObjectPtr outline = std::make_shared<clsObject>();
    outline->initializeForOutline(clsObject::lsRectangle);
    const qint32 corner = isLabelEdition() ? 188 : 125;
    outline->setLabelRDW(corner);
    outline->setLabelRDH(corner);
    m_clipObjects->addObjectToBottom(outline);
}

QRegion clsTemplateInfo::getClipWin32RegionInPixels(const DrawSurface* device) const
{
    const ObjectPtr outline = getOutlineObject();
    if (!outline)
        return {};
    // The intersection cuts off whatever part of a clip object reaches beyond the outline.
    return m_clipObjects->getWin32RegionInPixels(device).intersected(outline->getWin32RegionInPixels(device));
}

QPainterPath clsTemplateInfo::getClipWin32Region() const
{
    const ObjectPtr outline = getOutlineObject();
    if (!outline)
        return {};
    return m_clipObjects->getWin32Region().intersected(outline->getWin32Region());
}

QString clsTemplateInfo::getDescription(int measuringUnit) const
{
    const QString unit = modL10::translate(MeasuringUnits::getUnitAbbreviation(measuringUnit));
    const QLocale locale;
    const auto n = [&](double thousandths) {
        const double value = MeasuringUnits::fromThousandths(thousandths, measuringUnit);
        // Rounds to three decimals, with ties going to the even digit, before the locale formats
        // the number. A value of 0.0625 becomes 62.5, rounds to 62 and is shown as 0.062, with the
        // locale's decimal mark.
        return locale.toString(NumberUtilities::roundHalfEven(value * 1000.0) / 1000.0, 'f', 3);
    };
    const auto line = [&](const QString& label, double value) {
        return label + n(value) + u' ' + unit + u' ' + kCrLf;
    };
    // The labels are padded to equal length so that the values line up in a fixed-pitch font.
    return QStringLiteral("rows x cols     : ") + QString::number(m_rows) + QStringLiteral(" x ")
        + QString::number(m_columns) + kCrLf + line(QStringLiteral("row separation  : "), m_rowSeparation)
        + line(QStringLiteral("col separation  : "), m_columnSeparation)
        + line(QStringLiteral("top margin      : "), m_topMargin)
        + line(QStringLiteral("left margin     : "), m_leftMargin)
        + line(QStringLiteral("page width      : "), m_pageWidth)
        + line(QStringLiteral("page height     : "), m_pageHeight);
}

PicturePtr clsTemplateInfo::generatePagePreview(bool showCardNumber, int highlightedStartCell, int highlightedEndCell,
                                                bool isVerticalMajor, bool isBackSide, int maxWidth,
                                                int maxHeight) const
{
    const ObjectPtr outline = getOutlineObject();
    if (!outline)
        return nullptr;
    // Carries only the left and top margins, as the right and bottom ones follow from the other
    // sizes.
    modPictureBox::PageLayout layout;
    layout.pageWidth = m_pageWidth;
    layout.pageHeight = m_pageHeight;
    layout.labelWidth = outline->getLabelWidth();
    layout.labelHeight = outline->getLabelHeight();
    layout.rowSeparation = m_rowSeparation;
    layout.columnSeparation = m_columnSeparation;
    layout.topMargin = m_topMargin;
    layout.leftMargin = m_leftMargin;
    layout.rows = m_rows;
    layout.columns = m_columns;
    return modPictureBox::drawPagePreview(m_clipObjects->getWin32Region(), layout, showCardNumber,
                                          highlightedStartCell, highlightedEndCell, isVerticalMajor, isBackSide,
                                          maxWidth, maxHeight);
}

bool clsTemplateInfo::readFromFile(const QString& fileName)
{
    const QString text = modCompressedString::readCompressedStringFromFile(fileName);
    // A blank text stops here, before any member has changed.
    if (text.trimmed().isEmpty())
        return false;
    // Declared before the read and alive until the function returns, so it spans the whole
    // readObject call.
    clsReadReport report;
    return readObject(text);
}

bool clsTemplateInfo::writeToFile(const QString& fileName) const
{
    // The container file replaces the old one only once it is whole, so the old file is not deleted first.
    return modCompressedString::writeCompressedStringToFile(fileName, writeObject());
}

// The clip objects go first as a block of their own, followed by the stock's own items. The key
// names must match those in readObject, or a value is silently left at its earlier setting when
// read back.
QString clsTemplateInfo::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString content = m_clipObjects->writeObject() + kCrLf + s.writeString(QStringLiteral("ProductName"), m_productName)
        + s.writeValue(QStringLiteral("PageWidth"), m_pageWidth) + s.writeValue(QStringLiteral("PageHeight"), m_pageHeight)
        + s.writeValue(QStringLiteral("LeftMargin"), m_leftMargin) + s.writeValue(QStringLiteral("TopMargin"), m_topMargin)
        + s.writeValue(QStringLiteral("Rows"), m_rows) + s.writeValue(QStringLiteral("Columns"), m_columns)
        + s.writeValue(QStringLiteral("RowSeparation"), m_rowSeparation)
        + s.writeValue(QStringLiteral("ColumnSeparation"), m_columnSeparation)
        + s.writeValue(QStringLiteral("PageOrientation"), m_pageOrientation)
        + s.writeValue(QStringLiteral("PageType"), m_pageType);
    return s.writeBlock(getSaveTag(), content);
}

// Works in two passes: first the limits are checked for every size present, then the values are
// stored. A refused text therefore leaves the stock untouched.
bool clsTemplateInfo::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // A stock from a file is drawn at once in the file dialog's preview: sizes beyond any sheet
    // (rows, columns, lengths) make it a damaged file, read no further.
    {
        // The clip objects' block is taken out first, so that a key inside it cannot be mistaken
        // for one of the stock's own.
        const QString own = s.withoutBlocks(text, {m_clipObjects->getSaveTag()});
        for (const char* key : {"Rows", "Columns"}) {
            const auto v = readInt(own, QLatin1String(key));
            // Zero passes this test and becomes 1 in the setter, while a negative count or one
            // above the limit refuses the text.
            if (v && (*v > kMaxLabelsPerSide || *v < 0))
                return false;
        }
        for (const char* key : {"PageWidth", "PageHeight", "LeftMargin", "TopMargin", "RowSeparation", "ColumnSeparation"}) {
            const auto v = readDouble(own, QLatin1String(key));
            // Written as a negated "within the limit" because a NaN fails each comparison and so
            // is refused too. Small negative lengths pass: the setters turn page sizes and margins
            // into 0, while separations keep their sign.
            if (v && !(std::abs(*v) <= kMaxPageLength))
                return false;
        }
    }
    m_clipObjects->readObject(modStoredText::readTaggedBlock(text, m_clipObjects->getSaveTag()));
    // The stock's own keys stand outside the clip objects' block.
    const QString own = s.withoutBlocks(text, {m_clipObjects->getSaveTag()});
    m_productName = s.readString(own, QStringLiteral("ProductName"));
    // From here on a missing or unreadable item keeps the value the stock already had, unlike the
    // product name, which is set in any case.
    if (const auto v = readDouble(own, QStringLiteral("PageWidth")))
        setPageWidth(*v);
    if (const auto v = readDouble(own, QStringLiteral("PageHeight")))
        setPageHeight(*v);
    if (const auto v = readDouble(own, QStringLiteral("LeftMargin")))
        setLeftMargin(*v);
    if (const auto v = readDouble(own, QStringLiteral("TopMargin")))
        setTopMargin(*v);
    if (const auto v = readInt(own, QStringLiteral("Rows")))
        setRows(*v);
    if (const auto v = readInt(own, QStringLiteral("Columns")))
        setColumns(*v);
    if (const auto v = readDouble(own, QStringLiteral("RowSeparation")))
        setRowSeparation(*v);
    if (const auto v = readDouble(own, QStringLiteral("ColumnSeparation")))
        setColumnSeparation(*v);
    if (const auto v = readInt(own, QStringLiteral("PageOrientation")))
        setPageOrientation(*v);
    if (const auto v = readInt(own, QStringLiteral("PageType")))
        setPageType(*v);
    return true;
}

bool clsTemplateInfo::drawLabelOutline(clsDrawContext& context, int linePattern, quint32 lineColour) const
{
    const ObjectPtr outline = getOutlineObject();
    // With no outline there is nothing to draw, which counts as success.
    if (!outline)
        return true;
    // The properties are changed on a copy because the outline belongs to the stock and would
    // otherwise be saved with the drawing's pattern and colour.
    clsObject copy;
    copy.assignObject(outline.get());
    copy.setProperty(prFillPattern, modGraphics::fsTransparent);
    copy.setProperty(prLinePattern, linePattern);
    copy.setProperty(prLineColor, lineColour);
    copy.draw(context);
    return true;
}

// Turns the page, the grid and the clip objects together. Going to landscape, the old right edge
// becomes the top and the old top becomes the left; going back reverses this. With left 250, top
// 600 and right 500, landscape has left 600 and top 500.
bool clsTemplateInfo::swapPageLayout()
{
    NumberUtilities::StepFailure failure{};
    const bool ok = NumberUtilities::runStep(
        [&] {
            if (m_pageOrientation == poPortrait) {
                // Must be computed before the swaps below, since getRightMargin uses the page
                // width, columns and separation as they still are. It is parked in the left
                // margin, and the swap of margins moves it to the top.
                const double right = getRightMargin();
                m_pageOrientation = poLandscape;
                setLeftMargin(right);
            } else {
                // On the way back the landscape bottom margin is the old left one. It is parked in
                // the top margin and swapped into place.
                const double bottom = getBottomMargin();
                m_pageOrientation = poPortrait;
                setTopMargin(bottom);
            }
            std::swap(m_pageWidth, m_pageHeight);
            std::swap(m_leftMargin, m_topMargin);
            std::swap(m_rowSeparation, m_columnSeparation);
            std::swap(m_rows, m_columns);
            const ObjectPtr outline = getOutlineObject();
            if (!outline)
                NumberUtilities::fail(91, "Object variable not set");
            // The label's size before the turn, taken ahead of the loop because item 1, the
            // outline, is reshaped first and the cut-outs still need the old measures.
            const qint32 w0 = NumberUtilities::roundToInt32(outline->getLabelWidth());
            const qint32 h0 = NumberUtilities::roundToInt32(outline->getLabelHeight());
            // Items are numbered from 1.
            for (int i = 1; i <= m_clipObjects->getNumberOfObjects(); ++i) {
                const ObjectPtr object = m_clipObjects->getObjectItem(i);
                const BoundingBoxPtr box = object ? object->getBoundingBox() : nullptr;
                if (!box)
                    NumberUtilities::fail(91, "Object variable not set");
                qint32 x = box->getX();
                qint32 y = box->getY();
                const qint32 width = box->getWidth();
                const qint32 height = box->getHeight();
                const qint32 rdw = object->getLabelRDW();
                const qint32 rdh = object->getLabelRDH();
                // The outline keeps its position and only trades width for height. Cut-outs also
                // move with the turn.
                if (i >= 2) {
                    using NumberUtilities::sub;
                    // The orientation already holds its new value here. For a label 2000 by 1000,
                    // a cut-out at 100, 200 that is 300 wide and 150 high gets x = 2000 - 100 -
                    // 300 = 1600, and the swap puts it at 200, 1600. Turning back gives y = 2000 -
                    // 1600 - 300 = 100, and the swap restores 100, 200.
                    if (m_pageOrientation == poLandscape)
                        x = sub(sub(w0, x), width);
                    else
                        y = sub(sub(h0, y), height);
                    std::swap(x, y);
                }
                object->reshape(x, y, height, width);
                // The corner sizes change places along with the sides. Both were read beforehand,
                // so the first setter cannot spoil the second.
                object->setLabelRDW(rdh);
                object->setLabelRDH(rdw);
            }
        },
        &failure);
    // A missing outline or bounding box ends up here as a reported error and a false result, not
    // as an exception to the caller.
    if (!ok)
        modCLShare::reportError(QStringLiteral("clsTemplateInfo.swapPageLayout"), failure.number,
                                QString::fromLatin1(failure.description));
    return ok;
}

bool clsTemplateInfo::isLabelArrangedOnPage() const
{
    const ObjectPtr outline = getOutlineObject();
    if (!outline)
        return false;
    // Sizes are compared exactly, so a page even slightly larger than its single label counts as
    // arranged.
    return !(outline->getLabelHeight() == m_pageHeight && outline->getLabelWidth() == m_pageWidth && m_leftMargin == 0
             && m_topMargin == 0 && m_rows == 1 && m_columns == 1);
}
