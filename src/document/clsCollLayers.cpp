/*
 * Keeps the layers of a design with its background colour and picture, and draws them together as
 * one page. Painting goes from back to front: background, layers from the last position to the
 * first, then the server mark of the security policy. When something visible is see-through,
 * translucentDraw() instead paints the layers one by one on a scratch surface and blends them tile
 * by tile onto the destination. Background and server mark start at the origin that move() shifts
 * and take their size from the page settings. Reading accepts the tagged block and an older layout
 * split by markers.
 */
#include "document/clsCollLayers.h"

#include "base/clsUpdateArea.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "base/modColor.h"
#include "document/clsDocument.h"
#include "document/clsSecurityPolicy.h"
#include "document/modBufferIO.h"
#include "objects/clsPictureData.h"
#include "base/modClasses.h"
#include "objects/clsRectangle.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"
#include "render/clsDrawContext.h"
#include "render/clsPictureBox.h"
#include "render/modPictureBox.h"

#include <QRegularExpression>

RALLYON_REGISTER_CLASS(clsCollLayers);

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kApplyBackgroundColor = QStringLiteral("ApplyBackgroundColor");
const QString kBackgroundColor = QStringLiteral("BackgroundColor");
const QString kApplyBackgroundImage = QStringLiteral("ApplyBackgroundImage");
const QString kBackgroundImage = QStringLiteral("BackgroundImage");
constexpr int kNullPen = 5;

// Clips the device's painter to the update area for the length of a drawing step.
class UpdateAreaClip
{
public:
    // With no area or no device the painter stays null and the object does nothing, so drawing is
    // not clipped; plain draw() relies on this.
    UpdateAreaClip(DrawSurface* device, const clsUpdateArea* area) : m_painter(area && device ? device->painter() : nullptr)
    {
        if (!m_painter)
            return;
        // Paired with the restore in the destructor, so the clip also ends on an early return.
        m_painter->save();
        // Intersecting narrows a clip that is already set; replacing it could let drawing reach
        // outside the earlier limit.
        m_painter->setClipRegion(area->getClipWin32RegionInPixels(device), Qt::IntersectClip);
    }
    ~UpdateAreaClip()
    {
        if (m_painter)
            m_painter->restore();
    }
    // A copy would restore the painter a second time for one save.
    UpdateAreaClip(const UpdateAreaClip&) = delete;
    UpdateAreaClip& operator=(const UpdateAreaClip&) = delete;

private:
    QPainter* m_painter;
};
}

clsCollLayers::clsCollLayers() : m_layers(std::make_shared<clsNamedList>())
{
    // Must come before the first add, so that the new layer can be named from it.
    m_layers->setBaseName(QStringLiteral("Layer "));
    // White, passed through avoidReservedColor() because the reserved mask colour stands for
    // transparent when layers are blended.
    m_backgroundColor = modColor::avoidReservedColor(0xFFFFFF);
    m_layers->addToTop(std::make_shared<clsLayer>());
}

// Stops at the first layer that answers yes and skips empty places; no layers means false. The
// changes below use their own loops because they must reach the whole list.
template <class Query>
bool clsCollLayers::anyLayer(Query query) const
{
    for (int i = 1; i <= getNumberOfLayers(); ++i) {
        const LayerPtr layer = getLayerItem(i);
        if (layer && query(*layer))
            return true;
    }
    return false;
}

bool clsCollLayers::removeLayer(int position)
{
    // The last layer cannot be removed, so there is still one to be current.
    if (getNumberOfLayers() < 2)
        return false;
    return m_layers->removeItem(position);
}

bool clsCollLayers::assignObject(const clsCollLayers* other)
{
    if (!other)
        return false;
    // Leaves before the list would be copied onto itself.
    if (other == this)
        return true;
    const bool copied = m_layers->assignObject(other->m_layers.get());
    m_applyBackgroundColor = other->m_applyBackgroundColor;
    m_backgroundColor = other->m_backgroundColor;
    m_applyBackgroundImage = other->m_applyBackgroundImage;
    // Copies the pointer, so both objects refer to the same picture afterwards.
    m_backgroundImage = other->m_backgroundImage;
    return copied;
}

bool clsCollLayers::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsCollLayers*>(&other));
}

bool clsCollLayers::isSameAs(const clsCollLayers* other) const
{
    if (!other || other->getNumberOfLayers() != getNumberOfLayers()
        || other->getCurrentLayerIndex() != getCurrentLayerIndex()
        || other->m_applyBackgroundColor != m_applyBackgroundColor || other->m_backgroundColor != m_backgroundColor
        || other->m_applyBackgroundImage != m_applyBackgroundImage)
        return false;
    // First checks that both sides have a picture or both lack one, which makes the second
    // dereference valid. The file bytes are then compared, so two pictures loaded separately from
    // the same data count as equal.
    if (bool(m_backgroundImage) != bool(other->m_backgroundImage)
        || (m_backgroundImage && m_backgroundImage->toFileBytes() != other->m_backgroundImage->toFileBytes()))
        return false;
    for (int i = 1; i <= getNumberOfLayers(); ++i) {
        const LayerPtr a = getLayerItem(i);
        const LayerPtr b = other->getLayerItem(i);
        // Two missing layers match, one missing layer is a difference, and otherwise the contents
        // decide.
        if (!a || !b ? a != b : !a->isSameAs(b.get()))
            return false;
    }
    return true;
}

QString clsCollLayers::writeObject() const { return writtenText(); }

void clsCollLayers::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    m_layers->writeObjectTo(out);
    TaggedTextWriter::appendCrLf(out);
    TaggedTextWriter::appendBoolean(out, kApplyBackgroundColor, m_applyBackgroundColor);
    // Widened to 64 bits so that a colour with the top bit set is written as a positive number:
    // 0xFFFFFFFF becomes 4294967295 and not -1, which the reader would reject.
    TaggedTextWriter::appendValue(out, kBackgroundColor, qint64(m_backgroundColor));
    TaggedTextWriter::appendBoolean(out, kApplyBackgroundImage, m_applyBackgroundImage);
    out += clsPictureData::writePicture(kBackgroundImage, m_backgroundImage);
    TaggedTextWriter::closeBlock(out, tag);
}

bool clsCollLayers::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsCollLayers::readObjectView(const TaggedTextView& text)
{
    // Text without this block's tag is taken to be in the older layout.
    if (!text.hasTag(getSaveTag())) {
        readObjectVerR5(text.toString());
    } else {
        m_layers->readObjectView(text);
        const QString layersTag = m_layers->getSaveTag();
        // Cuts out the nested blocks, so an item of the same name inside a layer or the picture
        // cannot be read as this object's own.
        const TaggedTextView own = text.withoutBlocks({layersTag, kBackgroundImage});
        m_applyBackgroundColor = own.readBoolean(kApplyBackgroundColor, false);
        bool ok = false;
        const qint64 colour = own.readValue(kBackgroundColor).toString().toLongLong(&ok);
        // A missing, non-numeric or out-of-range value falls back to white. 16777215 is accepted
        // as 0xFFFFFF, while -1 or 4294967296 is not.
        m_backgroundColor = ok && colour >= 0 && colour <= 0xFFFFFFFFLL ? quint32(colour)
                                                                       : modColor::avoidReservedColor(0xFFFFFF);
        m_applyBackgroundImage = own.readBoolean(kApplyBackgroundImage, false);
        if (!text.readBlock(kBackgroundImage).isEmpty())
            m_backgroundImage = clsPictureData::readPicture(text.toString(), kBackgroundImage);
    }
    // Runs after both layouts: a current index of 0 becomes 1, and a valid one stays as it is.
    setCurrentLayerIndex(qMax(1, getCurrentLayerIndex()));
    return true;
}

// Reads the older layout, in which a marker ends the text of a layer. Text without a marker leaves
// the present layers alone.
bool clsCollLayers::readObjectVerR5(const QString& text)
{
    if (text.isEmpty()) {
        // Empty text keeps the first layer but takes its objects away.
        if (const LayerPtr first = getLayerItem(1))
            first->setObjects(nullptr);
        return true;
    }
    // Static, so the pattern is compiled once and not on later calls.
    static const QRegularExpression marker(QStringLiteral("<##LAY##>"), QRegularExpression::CaseInsensitiveOption);
    QStringList pieces = text.split(marker);
    if (pieces.size() < 2)
        return true;
    // What follows the last marker is not a layer. "A<##LAY##>B<##LAY##>" splits into A, B and an
    // empty piece, and the empty one is dropped here.
    pieces.removeLast();
    // Cleared only after the marker check, so unsuitable text does not cost the existing layers.
    m_layers->clear();
    // Goes backwards through the pieces: in the example above B is read and added before A.
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        auto layer = std::make_shared<clsLayer>();
        layer->readObject(pieces.at(i));
        addLayer(layer);
    }
    return true;
}

// ---- queries and changes passed to every layer

void clsCollLayers::move(qint32 dx, qint32 dy)
{
    for (int i = 1; i <= getNumberOfLayers(); ++i)
        if (const LayerPtr layer = getLayerItem(i))
            layer->move(dx, dy);
    // Both sums are worked out before either is stored, so a failure in the second cannot leave
    // the origin moved in one direction only.
    NumberUtilities::runStep([&] {
        const qint32 x = NumberUtilities::add(m_originX, dx);
        const qint32 y = NumberUtilities::add(m_originY, dy);
        m_originX = x;
        m_originY = y;
    });
}

// The background needs no scaling here, because its size is read from the page settings at drawing
// time.
bool clsCollLayers::rescale(double widthRatio, double heightRatio)
{
    for (int i = 1; i <= getNumberOfLayers(); ++i)
        if (const LayerPtr layer = getLayerItem(i))
            layer->rescale(widthRatio, heightRatio);
    return true;
}

bool clsCollLayers::isAutoGenerated() const { return anyLayer([](const clsLayer& l) { return l.isAutoGenerated(); }); }
bool clsCollLayers::isSerialized() const { return anyLayer([](const clsLayer& l) { return l.isSerialized(); }); }

bool clsCollLayers::needsSerialUpdate(clsDrawContext& context) const
{
    return anyLayer([&](const clsLayer& l) { return l.needsSerialUpdate(context); });
}

bool clsCollLayers::isLinkedWithDB(const clsWDOSession* session) const
{
    return anyLayer([&](const clsLayer& l) { return l.isLinkedWithDB(session); });
}

bool clsCollLayers::containsDBField(const QString& fieldName) const
{
    return anyLayer([&](const clsLayer& l) { return l.containsDBField(fieldName); });
}

bool clsCollLayers::containsAnyDBField() const { return anyLayer([](const clsLayer& l) { return l.containsAnyDBField(); }); }
bool clsCollLayers::requiresPrompting() const { return anyLayer([](const clsLayer& l) { return l.requiresPrompting(); }); }

std::shared_ptr<clsArrayList> clsCollLayers::getObjectsOfType(int objectType) const
{
    // Collects from position 1 upwards, so the result starts with the objects of the front layer.
    auto list = std::make_shared<clsArrayList>();
    for (int i = 1; i <= getNumberOfLayers(); ++i)
        if (const LayerPtr layer = getLayerItem(i))
            list->append(layer->getObjectsOfType(objectType).get());
    return list;
}

bool clsCollLayers::doAnyLayersContainObjectsOnPanel(int printPanel) const
{
    return anyLayer([&](const clsLayer& l) { return l.doesLayerContainObjectsOnPanel(printPanel); });
}

void clsCollLayers::correctColors(quint32 oldMaskColour, quint32 newMaskColour)
{
    for (int i = getNumberOfLayers(); i >= 1; --i)
        if (const LayerPtr layer = getLayerItem(i))
            layer->correctColors(oldMaskColour, newMaskColour);
    // The background is not matched against the two colours passed in; it is just kept off the
    // reserved colour.
    m_backgroundColor = modColor::avoidReservedColor(m_backgroundColor);
}

bool clsCollLayers::setProperty(int property, const QVariant& value)
{
    bool changed = false;
    // The layer's setProperty() stands to the left of ||, so it is called even when an earlier
    // layer has already reported a change. With the operands swapped, the layers after the first
    // change would be skipped.
    for (int i = 1; i <= getNumberOfLayers(); ++i)
        if (const LayerPtr layer = getLayerItem(i))
            changed = layer->setProperty(property, value) || changed;
    return changed;
}

bool clsCollLayers::isPropertyEditable(int property) const
{
    if (getNumberOfLayers() == 0)
        return false;
    // One layer that refuses makes the property read-only for the whole set, since setProperty()
    // writes to all layers.
    for (int i = 1; i <= getNumberOfLayers(); ++i) {
        const LayerPtr layer = getLayerItem(i);
        if (layer && !layer->isPropertyEditable(property))
            return false;
    }
    return true;
}

QVariant clsCollLayers::getProperty(int property) const
{
    const LayerPtr layer = getCurrentLayer();
    // The value comes from the current layer alone, although setProperty() reaches them all;
    // layers may hold different values.
    return getNumberOfLayers() > 0 && layer ? layer->getProperty(property) : QVariant();
}

bool clsCollLayers::isPropertyTrue(int property) const
{
    return anyLayer([&](const clsLayer& l) { return l.isPropertyTrue(property); });
}

// ---- drawing

std::shared_ptr<clsSecurityPolicy> clsCollLayers::securityPolicy()
{
    return modApp::getSecurityPolicy();
}

// Gives the page size for the background and the server mark. It returns false without a document
// or when a side does not fit into 32 bits, and then leaves both outputs untouched.
bool clsCollLayers::documentSize(const clsDrawContext& context, qint32& width, qint32& height)
{
    const clsDocument* document = context.getDocument();
    if (!document)
        return false;
    const auto w = NumberUtilities::toInt32(document->getPageSettings()->getDocumentWidth());
    const auto h = NumberUtilities::toInt32(document->getPageSettings()->getDocumentHeight());
    if (!w || !h)
        return false;
    width = *w;
    height = *h;
    return true;
}

// Decides between plain drawing and blending. The server mark counts if the overlay is on, it
// holds an image and its opacity is below 100; a layer counts if it is visible and below 100.
bool clsCollLayers::isTranslucent() const
{
    if (const auto policy = securityPolicy()) {
        if (policy->getOverlayServerMark() && policy->getServerMark() && policy->getServerMark()->holdsImage()
            && policy->getServerMarkOpacity() < 100)
            return true;
    }
    return anyLayer([](const clsLayer& l) { return l.isVisible() && l.getOpacity() < 100; });
}

void clsCollLayers::draw(clsDrawContext& context)
{
    if (context.getDesignContext().getDrawBackground())
        DrawBackground(context, nullptr);
    // Counts down so that layer 1 is painted last and lies on top.
    for (int i = getNumberOfLayers(); i >= 1; --i)
        if (const LayerPtr layer = getLayerItem(i))
            layer->draw(context);
    drawOverlay(context, nullptr);
}

void clsCollLayers::DrawBackground(clsDrawContext& context, const clsUpdateArea* updateArea)
{
    const int panel = context.getDrawAttributes().getCurrentPrintPanel();
    // These two print panels get no background, neither colour nor picture.
    if (panel == DrawAttributes::ppBlack || panel == DrawAttributes::ppUltraviolet)
        return;
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    // Needs a name: an unnamed temporary would end at once and clip nothing. The device is
    // declared before it and so outlives the painter's restore.
    const UpdateAreaClip clip(device.get(), updateArea);
    // Colour first, so the picture lies over it.
    drawBackgroundColor(context);
    drawBackgroundImage(context);
}

void clsCollLayers::drawBackgroundColor(clsDrawContext& context)
{
    qint32 width = 0;
    qint32 height = 0;
    if (!m_applyBackgroundColor || !documentSize(context, width, height))
        return;
    clsRectangle background;
    clsDrawProperties line;
    // Outline and fill get the same colour, so no differently coloured edge can show.
    line.setDrawColor(m_backgroundColor);
    line.setDrawPattern(kNullPen);
    line.setDrawWidth(1.0);
    background.setDrawProperties(&line);
    clsFillProperties fill;
    fill.setFillStyle(clsFillProperties::fsPattern);
    fill.setFillColor(m_backgroundColor);
    fill.setfillPattern(0);
    background.setFillProperties(&fill);
    // Starts at the origin kept by move(), so the background follows the layers when they are
    // shifted.
    background.reshape(m_originX, m_originY, width, height);
    background.setRDW(0);
    background.setRDH(0);
    background.draw(context);
}

void clsCollLayers::drawBackgroundImage(clsDrawContext& context)
{
    qint32 width = 0;
    qint32 height = 0;
    // The switch and the picture are separate: a stored picture is not drawn while the switch is
    // off, and the switch alone draws nothing.
    if (!m_applyBackgroundImage || !m_backgroundImage || !documentSize(context, width, height))
        return;
    const MaskProperties noMask;
    modPictureBox::drawPicture(context.getDrawDevice().getDeviceObject().get(), *m_backgroundImage, m_originX,
                               m_originY, width, height, &noMask);
}

void clsCollLayers::drawOverlay(clsDrawContext& context, const clsUpdateArea* updateArea)
{
    // Unlike the background, the overlay is left out on the black panel only and still drawn on
    // the ultraviolet one.
    if (context.getDrawAttributes().getCurrentPrintPanel() == DrawAttributes::ppBlack)
        return;
    const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject();
    const UpdateAreaClip clip(device.get(), updateArea);
    drawServerMark(context);
}

void clsCollLayers::drawServerMark(clsDrawContext& context)
{
    const auto policy = securityPolicy();
    qint32 width = 0;
    qint32 height = 0;
    // documentSize() comes last, so past this check width and height are filled and the mark can
    // be dereferenced.
    if (!policy || !policy->getOverlayServerMark() || !policy->getServerMark() || !documentSize(context, width, height))
        return;
    modPictureBox::drawPicture(context.getDrawDevice().getDeviceObject().get(), *policy->getServerMark(), m_originX,
                               m_originY, width, height, &policy->getServerMarkMaskProperties());
}

// Blends the changed tiles of the scratch surface onto the destination. A failed tile ends the
// loop with false, and tiles blended before it stay on the destination.
bool clsCollLayers::blendTiles(DrawSurface* destination, DrawSurface* scratch, int opacity,
                               const clsUpdateArea& updateArea)
{
    // Turns a percentage into an alpha value: 40 gives about 102 and 100 about 255. If the product
    // does not fit an integer, a positive opacity counts as opaque and a negative one as fully
    // transparent.
    const int alpha = NumberUtilities::toInt32(opacity * 2.55).value_or(opacity > 0 ? 255 : 0);
    for (int i = 1; i <= updateArea.getNumberOfTiles(); ++i) {
        const clsBoundingBox* tile = updateArea.getTile(i);
        // A tile clipped away keeps its place in the area with no size.
        if (tile->getWidth() <= 0 || tile->getHeight() <= 0)
            continue;
        // The tile is converted once for each surface, so source and target positions come from
        // the surface they are used on.
        const BoundingBoxPtr onDestination = tile->getBoxInPixels(destination);
        const BoundingBoxPtr onScratch = tile->getBoxInPixels(scratch);
        const QRect target(onDestination->getX(), onDestination->getY(), onDestination->getWidth(),
                           onDestination->getHeight());
        // Scratch pixels in the reserved mask colour are left out, so the destination shows
        // through where nothing was painted.
        if (!modPictureBox::blendBlt(destination, target, scratch, QPoint(onScratch->getX(), onScratch->getY()),
                                     modColor::getReservedMaskColor(), alpha))
            return false;
    }
    return true;
}

// Draws with opacity onto the context's device. A caller may pass a null area to redraw what is
// visible and gets the area used back through the reference.
bool clsCollLayers::translucentDraw(clsDrawContext& context, std::shared_ptr<clsUpdateArea>& updateArea)
{
    // With nothing see-through, plain drawing is enough; the update area is then neither created
    // nor used for clipping.
    if (!isTranslucent()) {
        draw(context);
        return true;
    }
    const std::shared_ptr<DrawSurface> destination = context.getDrawDevice().getDeviceObject();
    // Declared at function level because its scratch surface is needed until the final lines.
    clsPictureBox lease;
    const std::shared_ptr<DrawSurface> scratch = lease.getPicBox();
    if (!destination || !scratch) {
        // Only a missing destination is reported as an error; a missing scratch surface just
        // returns false.
        if (!destination)
            modCLShare::reportError(QStringLiteral("translucentDraw"), 91, QStringLiteral("Object variable not set"));
        return false;
    }
    clsDrawContext copy;
    copy.assignObject(context);
    // From here on the copy paints on the scratch surface while the original context still paints
    // on the destination. The steps below depend on using the right one.
    copy.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, scratch);

    const auto whole = [](double v) { return NumberUtilities::toInt32(v).value_or(0); };
    // The destination's visible part in whole units; a value that does not fit becomes 0.
    const clsBoundingBox visible(whole(destination->scaleLeft()), whole(destination->scaleTop()),
                                 whole(destination->scaleWidth()), whole(destination->scaleHeight()));
    if (!updateArea) {
        updateArea = std::make_shared<clsUpdateArea>();
        updateArea->addTile(visible);
    }
    // Limits a caller's area to what can be seen; tiles outside lose their size and blendTiles()
    // skips them.
    updateArea->clipArea(visible);

    // The scratch picture takes the destination's pixels for the drawing, then the pool's resolution again.
    const double poolDpiX = scratch->dotsPerInchX();
    const double poolDpiY = scratch->dotsPerInchY();
    // Set before the first clearPicture(), so that a cleared scratch surface counts as
    // transparent.
    scratch->backColor = modColor::getReservedMaskColor();
    scratch->matchSurface(*destination);
    // Uses the original context, so the background goes straight to the destination and the layers
    // are then blended over it.
    if (context.getDesignContext().getDrawBackground())
        DrawBackground(context, updateArea.get());
    // The layers paint at their opacity; what a layer leaves in the mask colour stays transparent.
    for (int i = getNumberOfLayers(); i >= 1; --i) {
        const LayerPtr layer = getLayerItem(i);
        if (!layer || !layer->isVisible())
            continue;
        // Without clearing, the previous layer's pixels would be blended a second time at this
        // layer's opacity.
        scratch->clearPicture();
        layer->draw(copy);
        blendTiles(destination.get(), scratch.get(), layer->getOpacity(), *updateArea);
    }
    const auto policy = securityPolicy();
    // The mark comes after the layers so that it lies on top, with the policy's opacity. On the
    // black panel drawOverlay() paints nothing, and the cleared scratch surface leaves the
    // destination as it is.
    if (policy && policy->getOverlayServerMark()) {
        scratch->clearPicture();
        drawOverlay(copy, updateArea.get());
        blendTiles(destination.get(), scratch.get(), policy->getServerMarkOpacity(), *updateArea);
    }
    // Puts back the resolution saved before matchSurface(), so the next user of the scratch
    // surface does not inherit the destination's.
    scratch->setResolution(poolDpiX, poolDpiY);
    return true;
}
