/*
 * Implements a layer as a name, an opacity and a visibility flag plus two owned parts, its
 * printability and its object collection, which are created once and then copied into. Drawing
 * first decides from visibility, print criteria and panel whether the collection is drawn at all,
 * then tells it through the shared draw attributes how to treat panels. Saving writes the plain
 * items ahead of the two nested blocks. Reading cuts those blocks out before it looks for the
 * plain items, and renames R5 keys first when the text lacks the current layer tag.
 */
#include "document/clsLayer.h"

#include "base/modCLShare.h"
#include "util/modStoredText.h"
#include "base/modClasses.h"
#include "render/clsDataSet.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"
#include "render/clsDrawContext.h"

RALLYON_REGISTER_CLASS(clsLayer);

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kLayerName = QStringLiteral("LayerName");
const QString kLayerOpacity = QStringLiteral("LayerOpacity");
const QString kIsLayerVisible = QStringLiteral("IsLayerVisible");
}

clsLayer::clsLayer()
    : m_printability(std::make_shared<clsPrintability>()), m_objects(std::make_shared<clsCollObj>())
{
}

bool clsLayer::rescale(double widthRatio, double heightRatio)
{
    m_objects->rescale(widthRatio, heightRatio);
    return true;
}

// Null puts the defaults back into the existing object, so pointers to it stay valid.
void clsLayer::setPrintability(const clsPrintability* printability)
{
    const clsPrintability defaults;
    m_printability->assignObject(printability ? *printability : defaults);
}

bool clsLayer::isLinkedWithDB(const clsWDOSession* session) const
{
    // A layer that prints only for matching records depends on the data even when none of its
    // objects is linked.
    return m_objects->isLinkedWithDB(session) || m_printability->getPrintCriteria() == clsPrintability::pcWhenRecordMatches;
}

bool clsLayer::doesLayerContainObjectsOnPanel(int printPanel) const
{
    // The layer's own panel is enough for a yes, even when the layer holds no objects.
    return m_printability->getPrintPanel() == printPanel || m_objects->IsAnyObjectOnPanel(printPanel);
}

void clsLayer::draw(clsDrawContext& context)
{
    DrawAttributes& attributes = context.getDrawAttributes();
    if (!m_visible && !attributes.getDrawHiddenLayers())
        return;
    // Print criteria count only while printing; in other modes they do not hide the layer. Without
    // a data set the printability is asked with null records.
    if (context.getDrawMode() == clsDrawContext::dmPrint) {
        const auto dataSet = context.getDataSet();
        if (!m_printability->isObjectPrintable(dataSet ? dataSet->getRecords().get() : nullptr))
            return;
    }
    const int panel = m_printability->getPrintPanel();
    // Ultraviolet layers are held back only on the picture box, and only while showing them is
    // switched off.
    if (context.getDrawDevice().getDeviceType() == clsDrawDevice::dtPictureBox
        && panel == clsPrintability::ppUltraviolet && !context.getShowUVObjects())
        return;
    const int current = attributes.getCurrentPrintPanel();
    // A colour layer goes on to its objects in every pass with the all-panels flag off, and so
    // does any layer when the current panel is ppAllPanels. For example, an ultraviolet layer is
    // skipped in the black pass and drawn with the flag on in the ultraviolet one.
    if (current != DrawAttributes::ppAllPanels && panel != clsPrintability::ppColour) {
        // A black or ultraviolet layer prints all its objects in its own pass and nothing in the others.
        if (panel != current)
            return;
        attributes.setDrawAllPanels(true);
    } else {
        attributes.setDrawAllPanels(false);
    }
    m_objects->draw(context);
    // The attributes belong to the context and outlive this call, so the flag must not stay on for
    // whatever is drawn next.
    attributes.setDrawAllPanels(false);
}

void clsLayer::modifyObjectInLayer(int position, qint32 x, qint32 y, qint32 width, qint32 height)
{
    // A position without an object is ignored.
    if (const ObjectPtr object = m_objects->getObjectItem(position))
        object->reshape(x, y, width, height);
}

void clsLayer::repositionObject(int oldPosition, int newPosition)
{
    // This shared pointer keeps the object alive between its removal and its return to the
    // collection.
    ObjectPtr object = m_objects->getObjectItem(oldPosition);
    if (!object)
        return;
    // Removal comes first, so newPosition counts in the shortened collection. If that position is
    // refused, the object is put back with addObject instead of being lost.
    m_objects->removeObject(oldPosition);
    // Below 1 the object goes back on top, so that it stays in the layer.
    if (!m_objects->addObjectAtPosition(qMax(newPosition, 1), object))
        m_objects->addObject(object);
}

void clsLayer::setObjects(const clsCollObj* objects)
{
    // Null is treated as an empty collection and so clears the layer's objects.
    const clsCollObj empty;
    m_objects->assignObject(objects ? objects : &empty);
}

bool clsLayer::assignObject(const clsLayer* other)
{
    if (!other)
        return false;
    // Without this the collection and the printability would be copied from themselves.
    if (other == this)
        return true;
    m_name = other->m_name;
    m_opacity = other->m_opacity;
    m_visible = other->m_visible;
    setObjects(other->m_objects.get());
    setPrintability(other->m_printability.get());
    return true;
}

// A failed cast yields null, which the pointer overload answers with false.
bool clsLayer::assignObject(const infPersistentObject& other) { return assignObject(dynamic_cast<const clsLayer*>(&other)); }

bool clsLayer::isSameAs(const clsLayer* other) const
{
    // The plain fields come first, so the object collections are compared only when everything
    // else agrees.
    return other && other->m_name == m_name && other->m_opacity == m_opacity && other->m_visible == m_visible
        && m_printability->isSameAs(other->m_printability.get()) && m_objects->isSameAs(other->m_objects.get());
}

QString clsLayer::writeObject() const { return writtenText(); }

void clsLayer::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    TaggedTextWriter::appendString(out, kLayerName, m_name);
    TaggedTextWriter::appendValue(out, kLayerOpacity, int(m_opacity));
    TaggedTextWriter::appendBoolean(out, kIsLayerVisible, m_visible);
    m_printability->writeObjectTo(out);
    TaggedTextWriter::appendCrLf(out);
    m_objects->writeObjectTo(out);
    TaggedTextWriter::appendCrLf(out);
    TaggedTextWriter::closeBlock(out, tag);
}

QString clsLayer::convertVerR5Keys(const QString& text)
{
    // Each rename works on the result of the one before. The last key changes its wording and not
    // just its case: LAYERVISIBLE becomes IsLayerVisible.
    QString out = modStoredText::renameR5Tag(text, QStringLiteral("LAYERNAME"), kLayerName);
    out = modStoredText::renameR5Tag(out, QStringLiteral("LAYEROPACITY"), kLayerOpacity);
    return modStoredText::renameR5Tag(out, QStringLiteral("LAYERVISIBLE"), kIsLayerVisible);
}

bool clsLayer::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsLayer::readObjectView(const TaggedTextView& original)
{
    // Text that carries the current tag is used as it stands; only text without it is turned into
    // a string and has its keys renamed.
    const TaggedTextView text =
        original.hasTag(getSaveTag()) ? original : TaggedTextView(convertVerR5Keys(original.toString()));
    // The layer's own items stand outside the blocks of its printability and objects.
    const QString objectsTag = m_objects->getSaveTag();
    const QString printabilityTag = m_printability->getSaveTag();
    const TaggedTextView own = text.withoutBlocks({objectsTag, printabilityTag});
    m_name = own.readString(kLayerName);
    bool ok = false;
    // Checked as an int before narrowing, because 256 would wrap to 0 in a quint8. A missing,
    // unreadable or out-of-range number keeps the opacity the layer already had.
    const int opacity = own.readValue(kLayerOpacity).toString().toInt(&ok);
    if (ok && opacity >= 0 && opacity <= 255)
        m_opacity = quint8(opacity);
    // Unlike the opacity, a missing flag does not keep the old value but makes the layer visible.
    m_visible = own.readBoolean(kIsLayerVisible, true);
    m_printability->readObjectView(text.readStoredBlock(printabilityTag));
    m_objects->readObjectView(text.readStoredBlock(objectsTag));
    return true;
}
