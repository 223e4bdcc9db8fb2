/*
 * Draws a document's front side into a leased picture surface, and fetches stored previews from
 * document and template files. A drawing passes the checks on application, page settings and size,
 * then goes through a clip region and a draw context into a new Picture. The file readers build no
 * clsDocument: one parses the header block, the other asks clsTemplateInfo for a page preview.
 * Static initialisation registers both readers with modImagePreview as one callback. Failure is
 * reported as a null picture, which the callback turns into an empty QImage.
 */
#include "document/modSnapshot.h"

#include "base/clsUpdateArea.h"
#include "document/clsDocument.h"
#include "document/modBufferIO.h"
#include "document/modCompressedString.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"
#include "render/clsPictureBox.h"
#include "text/modImagePreview.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace modSnapshot {

namespace {
constexpr quint32 kSilver = 0xC0C0C0;
constexpr quint32 kWhite = 0xFFFFFF;

// The front layers' background shown white for the drawing when they apply none.
class WhiteBackground
{
public:
    // Touches the layers only when neither a colour nor an image background applies. The old
    // colour is saved before it is overwritten, so the destructor can put it back.
    explicit WhiteBackground(clsCollLayers& layers) : m_layers(layers)
    {
        m_changed = !layers.getApplyBackgroundColor() && !layers.getApplyBackgroundImage();
        if (!m_changed)
            return;
        m_colour = layers.getBackgroundColor();
        layers.setApplyBackgroundColor(true);
        layers.setBackgroundColor(kWhite);
    }
    // Runs on any exit from the scope, an exception included. The flag goes back to false without
    // having been saved, because the change is made only when it was false.
    ~WhiteBackground()
    {
        if (!m_changed)
            return;
        m_layers.setApplyBackgroundColor(false);
        m_layers.setBackgroundColor(m_colour);
    }
    // A copy would restore the same layers a second time, so copying is ruled out.
    WhiteBackground(const WhiteBackground&) = delete;
    WhiteBackground& operator=(const WhiteBackground&) = delete;

private:
    clsCollLayers& m_layers;
    bool m_changed = false;
    quint32 m_colour = 0;
};
}

PicturePtr createDocumentSnapshot(const clsDocument& document, int drawMode, int divisor, bool askForRecord)
{
    // Choosing a record to draw with belongs to the record-selection dialog, which is not built
    // yet: a print drawing uses the record the session stands on.
    Q_UNUSED(askForRecord);
    // Text needs the fonts of a GUI application: a program without one (a command-line tool
    // writing a new company's sample design) stores no snapshot.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    const auto pageSettings = document.getPageSettings();
    const auto design = document.getDesigns()->getCurrentDesign();
    const LayersPtr front = design ? design->getFrontLayers() : nullptr;
    if (!pageSettings || !front)
        return nullptr;
    if (divisor <= 0)
        divisor = 4;
    const double width = pageSettings->getDocumentWidth();
    const double height = pageSettings->getDocumentHeight();
    // Whole twips are needed for the surface: a width of 5000 with divisor 4 gives 1250. An empty
    // conversion or a size that is not positive stops here, before a surface is leased.
    const auto twipsWide = NumberUtilities::toInt32(width / divisor);
    const auto twipsHigh = NumberUtilities::toInt32(height / divisor);
    if (!twipsWide || !twipsHigh || *twipsWide <= 0 || *twipsHigh <= 0)
        return nullptr;

    clsPictureBox lease;
    const std::shared_ptr<DrawSurface> picture = lease.getPicBox();
    if (!picture)
        return nullptr;
    picture->backColor = kSilver;
    picture->resizeInThousandths(MeasuringUnits::toThousandths(MeasuringUnits::muTwips, *twipsWide),
                                 MeasuringUnits::toThousandths(MeasuringUnits::muTwips, *twipsHigh));
    picture->clear();
    // The scale spans the full document size although the surface has the divided size, so drawing
    // code keeps using document coordinates and the reduction comes from the surface.
    picture->setScale(0, 0, width, height);

    QPainter* painter = picture->painter();
    if (!painter)
        return nullptr;
    // Set after the clear, so the silver covers the whole surface and stays visible outside the
    // label shape.
    painter->setClipRegion(pageSettings->getClipWin32RegionInPixels(picture.get()), Qt::ReplaceClip);

    clsDrawContext context;
    std::shared_ptr<clsWDORecordset> records;
    context.batchInitialize(&document, drawMode, clsDrawDevice::dtPictureBox, picture, clsDesign::dsFront, true,
                            records, true);
    bool drawn = false;
    {
        // The document is const here, yet its front layers are altered for the draw. The inner
        // scope ends that change before the result is looked at, so both the failing and the
        // successful return leave the layers as they were.
        const WhiteBackground white(*front);
        std::shared_ptr<clsUpdateArea> updateArea;
        drawn = front->translucentDraw(context, updateArea);
    }
    // Painting ends before the image is taken, and also when the draw failed.
    picture->endPainting();
    if (!drawn)
        return nullptr;
    return std::make_shared<Picture>(picture->image());
}

PicturePtr getDocumentFileSnapshot(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    const QString text = modCompressedString::readCompressedStringFromFile(path);
    const auto& s = TaggedTextSerializer::instance();
    // Text without the header tag is turned away before the header object tries to read it.
    if (text.isEmpty() || !s.hasTag(text, QStringLiteral("WKVHeader")))
        return nullptr;
    clsWKVHeader header;
    header.readObject(s.readBlock(text, header.getSaveTag()));
    return header.getSnapshot();
}

PicturePtr getTemplateFileSnapshot(const QString& path)
{
    clsTemplateInfo stock;
    if (!stock.readFromFile(path))
        return nullptr;
    return stock.generatePagePreview(false, 0, 0, false, false, 0, 0);
}

} // namespace modSnapshot

namespace {
// The file dialogs' preview shows these snapshots.
[[maybe_unused]] const bool snapshotReaderInstalled = (modImagePreview::setSnapshotReader([](const QString& path,
                                                                                              bool templateFile) {
    const PicturePtr snapshot = templateFile ? modSnapshot::getTemplateFileSnapshot(path)
                                             : modSnapshot::getDocumentFileSnapshot(path);
    return snapshot ? snapshot->getImage() : QImage();
}), true);
} // namespace
