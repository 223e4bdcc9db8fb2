/*
 * Places a picture on a design, draws it and stores it as tagged text. The picture is a stored
 * one, comes from a database field or is made from a prompted response, and the image type picks
 * the route. The last two routes put their picture into m_originalImage just for the call to
 * drawImage, which rotates it, paints it and adds the border. m_box holds the unrotated size;
 * displayBox turns it into what the user sees, and setDisplayBounds takes such displayed measures
 * back, so moving and resizing go through that pair.
 */
#include "objects/clsImage.h"

#include "base/modCLShare.h"
#include "base/modColor.h"
#include "base/modDrawStatus.h"
#include "base/modGeometryText.h"
#include "data/core/clsFieldValue.h"
#include "data/core/clsWDORecordset.h"
#include "objects/modTaggedPictures.h"
#include "base/modColor.h"
#include "render/clsDataSet.h"
#include "data/query/modWDOMisc.h"
#include "objects/clsPictureData.h"
#include "objects/clsRectangle.h"
#include "objects/infThermalWriter.h"
#include "objects/modDBRTF.h"
#include "objects/modDesignObjectTypes.h"
#include "objects/modThermalWriters.h"
#include "platform/AngleUtilities.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDataSet.h"
#include "render/clsDrawContext.h"
#include "render/modGraphics.h"
#include "render/modPictureBox.h"
#include "util/clsArrayList.h"
#include "util/modStoredText.h"

#include <QPainter>

RALLYON_REGISTER_DESIGN_OBJECT(clsImage);

using namespace modDesignObjectTypes;
using NumberUtilities::add;
using NumberUtilities::runStep;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// The line pattern at which drawBorder draws nothing; a new image starts with it.
constexpr int kNoLine = 5;
constexpr quint32 kWhite = 0xFFFFFF;
// The object type under which getObjectsOfType hands out the fill-in of a prompted image.
constexpr int kFillInFields = 24;

// A value that has no 32-bit integer form counts as 0.
qint32 whole(double v) { return NumberUtilities::toInt32(v).value_or(0); }
}

clsImage::clsImage()
    : m_line(std::make_shared<clsDrawProperties>()),
      m_imageOptions(std::make_shared<clsDBColumnFormatBinary>()),
      m_fillIn(std::make_shared<clsVFFillIn>())
{
    m_box.setWidth(1000);
    m_box.setHeight(1000);
    m_line->setDrawPattern(kNoLine);
    // The fill-in has to ask for a picture, because its response is turned into one; setVFFillIn
    // restores the same format when it is given null.
    m_fillIn->setDataFormat(clsVFFillIn::dfPicture);
}

// ---- geometry

int clsImage::quarterTurns() const { return AngleUtilities::getQuarterTurns(m_angle); }

BoundingBoxPtr clsImage::displayBox() const
{
    // A fresh box is built for each call, so callers may change the result without touching m_box.
    // With an odd number of quarter turns the sides change places: an m_box of 300 by 200 turned
    // by 90 degrees is shown as 200 by 300, with the same x and y.
    auto box = std::make_shared<clsBoundingBox>(m_box.getX(), m_box.getY(), m_box.getWidth(), m_box.getHeight());
    if (quarterTurns() % 2 == 1)
        box->resize(m_box.getHeight(), m_box.getWidth());
    return box;
}

BoundingBoxPtr clsImage::getPhysicalBoundingBox() const
{
    // Gives the box as stored, without the exchange of sides that displayBox makes.
    return std::make_shared<clsBoundingBox>(m_box.getX(), m_box.getY(), m_box.getWidth(), m_box.getHeight());
}

QSize clsImage::naturalSize() const
{
    const QSizeF size = modPictureBox::getNaturalSize(m_originalImage);
    return {whole(size.width()), whole(size.height())};
}

qint32 clsImage::getOriginalWidth() const { return naturalSize().width(); }
qint32 clsImage::getOriginalHeight() const { return naturalSize().height(); }

// Both conditions are needed: without a picture there is no natural ratio to keep, and the box
// then takes any width and height.
bool clsImage::isAspectLocked() const { return m_maintainAspect && modPictureBox::hasImage(m_originalImage); }

int clsImage::getImageObjectType() const
{
    switch (m_imageType) {
    case itDatabase: return otDatabaseImage;
    case itPrompted: return otPromptedImage;
    default: return otImage;
    }
}

BoundingBoxPtr clsImage::getUpdateArea() const
{
    auto area = displayBox();
    // The area grows by the line width to leave room for the border, whether or not the line
    // pattern draws one.
    const qint32 w = whole(m_line->getDrawWidth());
    area->expandCentered(w, w);
    return area;
}

void clsImage::restoreToOriginal()
{
    // Only the size changes, not the position. setDisplayBounds uses this as the starting point
    // for a proportional resize, so that the ratio comes from the picture and not from an earlier
    // box.
    const QSize natural = naturalSize();
    if (m_box.getWidth() == natural.width() && m_box.getHeight() == natural.height())
        return;
    m_box.setWidth(natural.width());
    m_box.setHeight(natural.height());
}

void clsImage::setDisplayBounds(qint32 x, qint32 y, qint32 width, qint32 height)
{
    // Width and height arrive as displayed and are turned back into the unrotated order that m_box
    // keeps: at 90 degrees a request for 200 by 300 is stored as 300 by 200.
    if (quarterTurns() % 2 == 1)
        std::swap(width, height);
    m_box.moveTo(x, y);
    // With the ratio locked, the requested size is only a target: the box starts from the natural
    // size and is resized in proportion, so it can end up with other sides than those asked for.
    if (isAspectLocked()) {
        restoreToOriginal();
        m_box.resizeProportionally(width, height);
    } else {
        m_box.setWidth(width);
        m_box.setHeight(height);
    }
}

void clsImage::readjustBounds()
{
    // The displayed box has to be taken before restoreToOriginal overwrites m_box; otherwise the
    // natural size would be requested instead of the present one. The effect is to fit a locked
    // picture again, while an unlocked box gets its old size back.
    const BoundingBoxPtr copy = displayBox();
    restoreToOriginal();
    setDisplayBounds(copy->getX(), copy->getY(), copy->getWidth(), copy->getHeight());
}

void clsImage::move(qint32 dx, qint32 dy)
{
    const BoundingBoxPtr b = displayBox();
    // The sums are worked out before setDisplayBounds starts, so a sum that fails leaves the box
    // as it was. A locked picture is also fitted again by a mere move.
    runStep([&] { setDisplayBounds(add(b->getX(), dx), add(b->getY(), dy), b->getWidth(), b->getHeight()); });
}

void clsImage::modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax)
{
    const BoundingBoxPtr b = displayBox();
    runStep([&] {
        // The edges are moved separately and may cross. With x from 100 to 300 and dxMin 250, left
        // becomes 350 and right stays 300, so the new x is 300 and the width is |200 + (0 - 250)|
        // = 50.
        const qint32 left = add(b->getXMin(), dxMin), right = add(b->getXMax(), dxMax);
        const qint32 top = add(b->getYMin(), dyMin), bottom = add(b->getYMax(), dyMax);
        setDisplayBounds(right >= left ? left : right, bottom >= top ? top : bottom,
                         NumberUtilities::absolute(add(b->getWidth(), NumberUtilities::sub(dxMax, dxMin))),
                         NumberUtilities::absolute(add(b->getHeight(), NumberUtilities::sub(dyMax, dyMin))));
    });
}

void clsImage::reshape(qint32 x, qint32 y, qint32 width, qint32 height) { setDisplayBounds(x, y, width, height); }

void clsImage::resize(qint32 width, qint32 height)
{
    const BoundingBoxPtr b = displayBox();
    setDisplayBounds(b->getX(), b->getY(), width, height);
}

void clsImage::rescale(double widthRatio, double heightRatio)
{
    const BoundingBoxPtr b = displayBox();
    runStep([&] {
        // Position and size are both scaled, so the distance from the origin grows along with the
        // box: with a ratio of 1.5, x 100 and width 200 become 150 and 300. A locked picture still
        // keeps its own ratio when the two factors differ.
        setDisplayBounds(NumberUtilities::roundToInt32(b->getX() * widthRatio), NumberUtilities::roundToInt32(b->getY() * heightRatio),
                         NumberUtilities::roundToInt32(b->getWidth() * widthRatio),
                         NumberUtilities::roundToInt32(b->getHeight() * heightRatio));
    });
}

QRegion clsImage::getWin32RegionInPixels(const DrawSurface* device) const { return displayBox()->getWin32RegionInPixels(device); }
QPainterPath clsImage::getWin32Region() const { return displayBox()->getWin32Region(); }
// The whole displayed box counts as a hit, including margins that a picture painted in its own
// ratio leaves empty.
bool clsImage::isPointOnObject(qint32 x, qint32 y) const { return displayBox()->isPointInsideBoundingBox(x, y); }
bool clsImage::isRectOnObject(const clsBoundingBox* box) const { return box && box->intersectsWith(displayBox().get()); }
ControlPointsPtr clsImage::getControlPoints() const { return clsControlPoints::getBoxCorners(*displayBox()); }

void clsImage::showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin, qint32 dyMin, qint32 dxMax,
                              qint32 dyMax) const
{
    // Preset for a missing canvas or painter: the condition below then stops before runStep, and
    // this number and text are what gets reported.
    NumberUtilities::StepFailure failure{91, "Object variable not set"};
    const bool ok = canvas && screenDC && runStep(
        [&] {
            const BoundingBoxPtr own = displayBox();
            clsBoundingBox box;
            // The corners are shifted directly and not through setDisplayBounds, so the outline
            // follows the given offsets even where a locked ratio would lead to another final
            // size.
            box.setCornerPoints(add(own->getXMin(), dxMin), add(own->getYMin(), dyMin), add(own->getXMax(), dxMax),
                                add(own->getYMax(), dyMax));
            const BoundingBoxPtr screen = box.getScreenAbsoluteBox(canvas);
            screenDC->drawRect(QRect(QPoint(screen->getXMin(), screen->getYMin()), QPoint(screen->getXMax(), screen->getYMax())));
        },
        &failure);
    if (!ok)
        modCLShare::reportError(QStringLiteral("showGhostImage"), failure.number, QString::fromLatin1(failure.description));
}

// ---- what the image answers

bool clsImage::isLinkedWithDB(const clsWDOSession* session) const
{
    // A database text left over in an image of another type does not count as a link, and a null
    // session gives false.
    return m_imageType == itDatabase && session && modDBRTF::isTextLinkedWithSession(m_dbText, session);
}

bool clsImage::containsDBField(const QString& fieldName) const
{
    return m_imageType == itDatabase && modDBRTF::containsNamedDBFieldTag(m_dbText, fieldName);
}

bool clsImage::containsAnyDBField() const { return m_imageType == itDatabase && modDBRTF::containsDBFieldTags(m_dbText); }

std::shared_ptr<clsArrayList> clsImage::getObjectsOfType(int objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    // The image's own fill-in goes into the list, not a copy, so a response entered there is the
    // one generatePromptedPicture reads. Its picture options are set first. For other types the
    // list comes back empty, not null.
    if (objectType == kFillInFields && m_imageType == itPrompted && m_fillIn) {
        m_fillIn->setAdditionalOptions(m_imageOptions.get());
        list->add(m_fillIn);
    }
    return list;
}

void clsImage::setImageOptions(const clsDBColumnFormatBinary* options)
{
    const clsDBColumnFormatBinary defaults;
    // The values are copied into the object already held, so no options are shared with the
    // caller; null puts back the defaults.
    m_imageOptions->assignObject(options ? options : &defaults);
}

void clsImage::setDrawProperties(const clsDrawProperties* line)
{
    const clsDrawProperties defaults;
    m_line->assignObject(line ? line : &defaults);
}

void clsImage::setMaskProperties(const MaskProperties* mask)
{
    // Null leaves the mask as it is, unlike the neighbouring setters, where null means defaults.
    if (mask)
        m_mask.assignObject(*mask);
}

void clsImage::setVFFillIn(const clsVFFillIn* fillIn)
{
    // A plain default fill-in would not be enough here: the picture format has to be set on it
    // before it is copied.
    clsVFFillIn defaults;
    defaults.setDataFormat(clsVFFillIn::dfPicture);
    m_fillIn->assignObject(fillIn ? *fillIn : defaults);
}

bool clsImage::assignObject(const clsImage* other)
{
    if (!other)
        return false;
    m_imageType = other->m_imageType;
    m_box.assignObject(&other->m_box);
    setDrawProperties(other->m_line.get());
    m_angle = other->m_angle;
    m_dbText = other->m_dbText;
    m_saveImageToPath = other->m_saveImageToPath;
    m_maintainAspect = other->m_maintainAspect;
    m_sourceEditable = other->m_sourceEditable;
    // This copies the pointer, so both images refer to one Picture. Drawing replaces or resets the
    // pointer of its own image, which does not affect the other one.
    m_originalImage = other->m_originalImage;
    m_allowedFormats = other->m_allowedFormats;
    m_originalPath = other->m_originalPath;
    // The parts go through their setters, so each image keeps its own options, mask and fill-in.
    setImageOptions(other->m_imageOptions.get());
    setMaskProperties(&other->m_mask);
    setVFFillIn(other->m_fillIn.get());
    return true;
}

bool clsImage::assignObject(const infPersistentObject& other) { return assignObject(dynamic_cast<const clsImage*>(&other)); }

bool clsImage::isSameAs(const infDesignObject& other) const
{
    const auto* o = dynamic_cast<const clsImage*>(&other);
    // Two images are the same when their saved texts match, so a new member takes part in the
    // comparison once writeObject writes it. The picture is part of that text, which makes the
    // call costly for large ones.
    return o && o->writeObject() == writeObject();
}

void clsImage::correctColors(quint32 oldMaskColour, quint32 newMaskColour)
{
    // Neither the border colour nor the mask colour is changed here.
    Q_UNUSED(oldMaskColour);
    Q_UNUSED(newMaskColour);
}

// ---- properties

bool clsImage::setProperty(int property, const QVariant& value)
{
    // The result tells whether the object changed. Line values equal to the present ones return
    // false; the angle is stored and reported as a change without a comparison.
    switch (property) {
    case prLineColor:
        if (quint32(value.toLongLong()) == m_line->getDrawColor())
            return false;
        m_line->setDrawColor(quint32(value.toLongLong()));
        return true;
    case prLinePattern:
        if (value.toInt() == m_line->getDrawPattern())
            return false;
        m_line->setDrawPattern(value.toInt());
        return true;
    case prAngle:
        // Only the angle is stored. displayBox follows it at once, but a locked picture is not
        // fitted again until prPropertiesApplied arrives.
        m_angle = value.toDouble();
        return true;
    case prLineWidth:
        if (value.toDouble() == m_line->getDrawWidth())
            return false;
        m_line->setDrawWidth(value.toDouble());
        return true;
    case prPropertiesApplied:
        // Belongs after the other properties have been set, so that the fit uses the final angle.
        // It returns false although the bounds may have moved.
        readjustBounds();
        return false;
    default: return false;
    }
}

QVariant clsImage::getProperty(int property) const
{
    switch (property) {
    case prLineColor: return qint64(m_line->getDrawColor());
    // The image keeps no fill colour of its own; the answer is white, passed through the check for
    // the reserved colour.
    case prFillColor: return qint64(modColor::avoidReservedColor(kWhite));
    case prLinePattern: return m_line->getDrawPattern();
    case prAngle: return m_angle;
    case prAngleEditor: return 0;
    case prLineWidth: return m_line->getDrawWidth();
    case prMask: return m_mask.getApplyMask();
    default: return {};
    }
}

bool clsImage::isPropertyEditable(int property) const
{
    return property == prLinePattern || property == prAngle || property == prLineWidth;
}

// ---- drawing

PicturePtr clsImage::generatePromptedPicture() const
{
    // Null stands for no picture, both for an image of another type and for a response that yields
    // none; drawImage then paints only the border.
    if (m_imageType != itPrompted || !m_fillIn)
        return nullptr;
    clsFieldValue value;
    value.setValue(m_fillIn->getResponse());
    const QImage image = value.generatePicture();
    return image.isNull() ? nullptr : std::make_shared<Picture>(image);
}

PicturePtr clsImage::getImageForLiveData(clsDrawContext* context)
{
    if (!context)
        return nullptr;
    switch (m_imageType) {
    case itDatabase: {
        const auto dataSet = context->getDataSet();
        // The picture is returned without being stored in m_originalImage, and the null last
        // argument means that no problem text is collected, unlike in drawDBPicture. Without a
        // data set the lookup gets null records.
        return modTaggedPictures::getPictureForTaggedField(dataSet ? dataSet->getRecords().get() : nullptr, m_dbText,
                                                    m_imageOptions.get(), context->getRequestUserInput(),
                                                    m_saveImageToPath, nullptr);
    }
    case itPrompted: return generatePromptedPicture();
    default: return m_originalImage;
    }
}

void clsImage::draw(clsDrawContext& context)
{
    switch (m_imageType) {
    case itDatabase: drawDBPicture(context); break;
    case itPrompted: drawPromptedImage(context); break;
    default: drawImage(context); break;
    }
}

void clsImage::drawPlaceholder(clsDrawContext& context, const QString& text)
{
    const BoundingBoxPtr box = displayBox();
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    modGraphics::wkvDrawTokenBox(device.get(), *box, m_angle, text, 0, true);
    // There is no picture to follow here, so the border runs around the full box.
    drawBorder(context, *box);
}

void clsImage::drawDBPicture(clsDrawContext& context)
{
    // At design time the field's short text stands in for the picture, and no record is read.
    if (context.getDrawMode() == clsDrawContext::dmDesign) {
        drawPlaceholder(context, modDBRTF::getShortDisplayText(m_dbText));
        return;
    }
    const auto dataSet = context.getDataSet();
    QString problem;
    // drawImage paints m_originalImage, so the fetched picture is parked there and dropped again
    // after drawing. This keeps one record's picture from being shown or saved with the next.
    m_originalImage = modTaggedPictures::getPictureForTaggedField(dataSet ? dataSet->getRecords().get() : nullptr, m_dbText,
                                                           m_imageOptions.get(), context.getRequestUserInput(),
                                                           m_saveImageToPath, &problem);
    if (!problem.isEmpty()) {
        // The card would lack its picture: the drawing is not whole.
        modCLShare::writeLogLine(QStringLiteral("Image.drawDBPicture: ") + problem, 1);
        modDrawStatus::noteFailure(QStringLiteral("Image.drawDBPicture"), 0, problem);
    }
    // Drawing goes on after a problem, so that the border still appears.
    drawImage(context);
    m_originalImage.reset();
}

void clsImage::drawPromptedImage(clsDrawContext& context)
{
    // A response is used only outside design mode and when the context asks for user input;
    // otherwise the field name is shown in a box.
    if (context.getDrawMode() != clsDrawContext::dmDesign && context.getRequestUserInput()) {
        m_originalImage = generatePromptedPicture();
        drawImage(context);
        m_originalImage.reset();
        return;
    }
    drawPlaceholder(context, m_fillIn ? m_fillIn->getFieldName() : QString());
}

BoundingBoxPtr clsImage::getImagePaintArea(const PicturePtr& picture) const
{
    const BoundingBoxPtr box = displayBox();
    if (!m_maintainAspect)
        return box;
    const QSizeF natural = modPictureBox::getNaturalSize(picture);
    double insetX = 0, insetY = 0;
    // The insets are the empty margins on one side, so they are taken off twice. For a box at x 50
    // that is 400 by 200, insets of 100 and 0 give x 150, width 200 and height 200. If no fit is
    // found, the whole box is used.
    if (!modPictureBox::fitPictureInArea(box->getWidth(), box->getHeight(), whole(natural.width()), whole(natural.height()),
                                         false, insetX, insetY))
        return box;
    return std::make_shared<clsBoundingBox>(box->getX() + whole(insetX), box->getY() + whole(insetY),
                                            whole(box->getWidth() - 2 * insetX), whole(box->getHeight() - 2 * insetY));
}

void clsImage::drawImage(clsDrawContext& context)
{
    const BoundingBoxPtr box = displayBox();
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    // An empty box draws nothing at all, not even its border, and is not reported.
    if (box->getWidth() == 0 || box->getHeight() == 0)
        return;
    if (!device) {
        modDrawStatus::reportError(QStringLiteral("Image.drawImage"), 91, QStringLiteral("Object variable not set"));
        return;
    }
    // The picture has data that could not be decoded. The failure is noted, but drawing continues
    // to the border.
    if (m_originalImage && !m_originalImage->isDecoded() && m_originalImage->holdsImage())
        modDrawStatus::noteFailure(QStringLiteral("Image.drawImage"), 0, QStringLiteral("The picture cannot be read."));
    // The rotated picture is a separate one, and m_originalImage stays upright. It is painted into
    // the displayed box, whose sides have already been exchanged to match.
    const PicturePtr rotated = modPictureBox::rotatePicture(m_originalImage, m_angle, kWhite);
    BoundingBoxPtr paintArea = box;
    if (modPictureBox::hasImage(rotated)) {
        // The order of the cases matters: the mask is applied on a picture box only, and other
        // devices, thermal printers included, get the picture without it.
        if (context.getDrawDevice().getDeviceType() == clsDrawDevice::dtPictureBox && m_mask.getApplyMask()) {
            // The colour is detected in the rotated picture, as that is what gets painted, and it
            // stays in m_mask after drawing.
            if (m_mask.getColorOption() == MaskProperties::coDetected)
                m_mask.setMaskColor(modPictureBox::detectBackgroundColor(rotated));
            modPictureBox::drawTransparentPicture(device.get(), rotated, box->getX(), box->getY(), box->getWidth(),
                                                  box->getHeight(), m_maintainAspect, m_mask.getMaskColor(),
                                                  m_mask.getTolerance());
        } else if (context.isThermalPrinter()) {
            // Without a writer for the printer no picture is sent, and only the border step
            // remains.
            if (infThermalWriter* writer = modThermalWriters::getWriter(context))
                writer->writePicture(context, rotated, box->getX(), box->getY(), box->getWidth(), box->getHeight(),
                                     m_maintainAspect);
        } else if (m_maintainAspect) {
            modPictureBox::paintMaintainingAspectRatio(device.get(), rotated, box->getX(), box->getY(), box->getWidth(),
                                                       box->getHeight());
        } else if (QPainter* dc = device->painter()) {
            // Saving and restoring the painter keeps the smoothing hint from affecting objects
            // drawn later. In this case the picture is stretched to the full box.
            dc->save();
            dc->setRenderHint(QPainter::SmoothPixmapTransform, true);
            dc->drawImage(QRectF(MeasuringUnits::xToPixels(device.get(), box->getX()),
                                 MeasuringUnits::yToPixels(device.get(), box->getY()),
                                 MeasuringUnits::widthToPixels(device.get(), box->getWidth()),
                                 MeasuringUnits::heightToPixels(device.get(), box->getHeight())),
                          rotated->getImage());
            dc->restore();
        }
        // The border follows the painted picture and not the box when the ratio is kept; without a
        // picture it stays at the box.
        paintArea = getImagePaintArea(rotated);
    }
    drawBorder(context, *paintArea);
}

void clsImage::drawBorder(clsDrawContext& context, const clsBoundingBox& paintArea)
{
    clsRectangle border;
    border.reshape(paintArea.getX(), paintArea.getY(), paintArea.getWidth(), paintArea.getHeight());
    border.setDrawProperties(m_line.get());
    // The rectangle is there only for its outline. The fill must be a pattern, and a transparent
    // one, because the border is drawn after the picture and would otherwise cover it.
    border.getFillProperties()->setFillStyle(clsFillProperties::fsPattern);
    border.getFillProperties()->setfillPattern(1);
    if (m_line->getDrawPattern() != kNoLine)
        border.draw(context);
}

void clsImage::drawThumbnailPicture(clsDrawContext& context)
{
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    if (!device)
        return;
    if (m_imageType == itDatabase) {
        device->print(modDBRTF::getShortDisplayText(m_dbText));
    } else if (m_imageType == itPrompted) {
        device->print(m_fillIn ? m_fillIn->getFieldName() : QString());
    } else if (modPictureBox::hasImage(m_originalImage)) {
        // The stored picture is stretched over the whole device in pixels; ratio, angle, mask and
        // border play no part in a thumbnail.
        if (QPainter* dc = device->painter())
            dc->drawImage(QRectF(0, 0, device->pixelWidth(), device->pixelHeight()), m_originalImage->getImage());
    }
}

// ---- persistence

QString clsImage::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The picture is wrapped in nested blocks, Image inside DBPicture inside PromptedImage inside
    // the save tag, with the fill-in next to DBPicture. The box sits in PhysicalBounds, which
    // tells readObject that it holds the unrotated size.
    const QString image = s.writeBlock(
        QStringLiteral("Image"),
        s.writeValue(QStringLiteral("ImageType"), m_imageType) + s.writeBlock(QStringLiteral("PhysicalBounds"), m_box.writeObject())
            + m_line->writeObject() + s.writeValue(QStringLiteral("Angle"), m_angle)
            + s.writeBoolean(QStringLiteral("isSourceEditable"), m_sourceEditable)
            + s.writeBoolean(QStringLiteral("MaintainAspect"), m_maintainAspect)
            + s.writeValue(QStringLiteral("AllowedFormats"), m_allowedFormats)
            + s.writeString(QStringLiteral("OriginalPath"), m_originalPath)
            + clsPictureData::writePicture(QStringLiteral("OriginalImage"), m_originalImage)
            + s.writeString(QStringLiteral("DBText"), m_dbText)
            + s.writeBoolean(QStringLiteral("SaveImageToPath"), m_saveImageToPath) + m_imageOptions->writeObject()
            + m_mask.writeObject());
    const QString prompted = s.writeBlock(QStringLiteral("PromptedImage"),
                                          s.writeBlock(QStringLiteral("DBPicture"), image) + m_fillIn->writeObject());
    return s.writeBlock(getSaveTag(), prompted);
}

bool clsImage::readObject(const QString& text)
{
    // Empty text counts as success and leaves the object unchanged.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    QString current = text;
    // Any one of the nested tags marks the current format, so a text that starts at an inner block
    // can be read as well.
    const bool currentFormat = s.hasTag(text, QStringLiteral("ImageObject")) || s.hasTag(text, QStringLiteral("PromptedImage"))
        || s.hasTag(text, QStringLiteral("DBPicture")) || s.hasTag(text, QStringLiteral("Image"));
    if (!currentFormat) {
        const QList<QPair<const char*, const char*>> renames = {{"COORDI", "BoundingBox"},   {"IMGRA", "Angle"},
                                                                {"IMGSE", "isSourceEditable"}, {"IMGMAR", "MaintainAspect"},
                                                                {"IMGAF", "AllowedFormats"}, {"IMGOP", "OriginalPath"}};
        for (const auto& [from, to] : renames)
            current = modStoredText::renameR5Tag(current, QString::fromLatin1(from), QString::fromLatin1(to));
        if (const auto bounds = modStoredText::ReadR5BoundsBetween(current, QStringLiteral("BoundingBox")))
            m_box.assignObject(bounds.get());
    } else if (s.hasTag(current, QStringLiteral("PhysicalBounds"))) {
        m_box.readObject(s.readBlock(s.readBlock(current, QStringLiteral("PhysicalBounds")), m_box.getSaveTag()));
    } else {
        m_box.readObject(s.readBlock(current, m_box.getSaveTag()));
    }
    // Items of the object itself, outside the blocks of its parts.
    const QString own = s.withoutBlocks(current, {QStringLiteral("PhysicalBounds"), m_line->getSaveTag(),
                                                  m_imageOptions->getSaveTag(), m_mask.getSaveTag(),
                                                  m_fillIn->getSaveTag(), QStringLiteral("OriginalImage")});
    // Without the item the present type is kept.
    if (const auto v = modGeometryText::readWholeNumber(own, QStringLiteral("ImageType")))
        m_imageType = *v;
    const QString line = modStoredText::readTaggedBlock(current, m_line->getSaveTag());
    if (!line.isEmpty())
        m_line->readObject(line);
    // These items fall back to fixed values when they are missing, whereas the type, DBText and
    // SaveImageToPath keep what the object had.
    m_sourceEditable = s.readBoolean(own, QStringLiteral("isSourceEditable"), true);
    m_maintainAspect = s.readBoolean(own, QStringLiteral("MaintainAspect"), false);
    m_allowedFormats = modGeometryText::readWholeNumber(own, QStringLiteral("AllowedFormats")).value_or(0);
    m_originalPath = s.readString(own, QStringLiteral("OriginalPath"));
    // Read from the full text, because the picture's block has been cut out of own. The result
    // replaces the present picture in either case.
    m_originalImage = clsPictureData::readPicture(current, QStringLiteral("OriginalImage"));
    if (s.hasTag(own, QStringLiteral("DBText")))
        m_dbText = s.readString(own, QStringLiteral("DBText"));
    if (s.hasTag(own, QStringLiteral("SaveImageToPath")))
        m_saveImageToPath = s.readBoolean(own, QStringLiteral("SaveImageToPath"));
    if (s.hasTag(current, m_imageOptions->getSaveTag()))
        m_imageOptions->readObject(s.readBlock(current, m_imageOptions->getSaveTag()));
    if (s.hasTag(current, m_fillIn->getSaveTag()))
        m_fillIn->readObject(s.readBlock(current, m_fillIn->getSaveTag()));
    m_mask.readObject(s.readBlock(current, m_mask.getSaveTag()));
    // Older files kept the angle as quarter turns.
    const double angle = modGeometryText::readRealNumber(own, QStringLiteral("Angle")).value_or(0);
    // Values strictly between 0 and 4 are taken as turns: 1 becomes 90 and 3 becomes 270, while 0
    // and 45 pass unchanged.
    m_angle = angle > 0 && angle < 4 ? angle * 90 : angle;
    return true;
}
