/*
 * Keeps an ordered list of drawable objects, counted from 1, together with one active object, and
 * works on the whole list or on its selected part. Position 1 is the top: draw runs from the last
 * position down to 1, so item 1 is painted last. Selection is a flag on the objects themselves,
 * and getSelection gathers the flagged ones into a second collection that alignment, sizing and
 * deletion work through. New objects pass through addAt, which supplies missing names; because
 * addObject puts them on top, code that must keep an order adds from last to first. Reading text
 * picks between two formats by looking for the save tag.
 */
#include "document/clsCollObj.h"

#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"
#include "render/clsDrawContext.h"
#include "render/modGraphics.h"
#include "util/modString.h"

RALLYON_REGISTER_CLASS(clsCollObj);

using namespace modDesignObjectTypes;
using NumberUtilities::StepFailure;

namespace {
const QString kCrLf = QStringLiteral("\r\n");

void report(const char* procedure, int number, const QString& description)
{
    modCLShare::reportError(QString::fromLatin1(procedure), number, description);
}

void report(const char* procedure, const StepFailure& failure)
{
    report(procedure, failure.number, QString::fromLatin1(failure.description));
}

// A region joined into another by a combine mode: 1 both, 2 either, 3 exactly one, 4 the first
// without the second, 5 the second alone.
QRegion combined(const QRegion& r, const QRegion& s, int mode)
{
    // With r covering 0 to 10 and s covering 5 to 15 on one axis, cmAnd leaves 5 to 10, cmOr 0 to
    // 15, cmXor 0 to 5 plus 10 to 15, and cmDiff 0 to 5. Any other mode drops r and gives 5 to 15.
    switch (mode) {
    case clsObject::cmAnd: return r.intersected(s);
    case clsObject::cmOr: return r.united(s);
    case clsObject::cmXor: return r.xored(s);
    case clsObject::cmDiff: return r.subtracted(s);
    default: return s;
    }
}

QPainterPath combined(const QPainterPath& r, const QPainterPath& s, int mode)
{
    switch (mode) {
    case clsObject::cmAnd: return r.intersected(s);
    case clsObject::cmOr: return r.united(s);
    // QPainterPath has no xored of its own, so the union less the overlap stands in for it and
    // matches the QRegion version above.
    case clsObject::cmXor: return r.united(s).subtracted(r.intersected(s));
    case clsObject::cmDiff: return r.subtracted(s);
    default: return s;
    }
}
}

// The list is created here once, so the methods below can use m_objects without a null test.
clsCollObj::clsCollObj() : m_objects(std::make_shared<clsNamedList>()) {}

// Asks the objects in list order and stops at the first one that says yes, so later objects may
// not be asked at all. Empty entries are skipped and an empty list answers false. The template is
// defined in this source file, so a new use from another source file would not link.
template <class Query>
bool clsCollObj::anyObject(Query query) const
{
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        if (object && query(*object))
            return true;
    }
    return false;
}

// ---- active object and selection

void clsCollObj::setActiveObjectToNext()
{
    if (getNumberOfObjects() < 2)
        return;
    // Past the back it wraps round to the top: with three objects the positions run 1, 2, 3 and
    // then 1 again.
    setActiveObjectIndex(isActiveObjectAtBack() ? 1 : getActiveObjectIndex() + 1);
}

void clsCollObj::setActiveObjectToPrevious()
{
    if (getNumberOfObjects() < 2)
        return;
    // Without an active object the position before it is -1, which leaves none active.
    setActiveObjectIndex(isActiveObjectAtFront() ? getNumberOfObjects() : getActiveObjectIndex() - 1);
}

// Leaves the active object alone while it is still in the list and still selected. Otherwise the
// selected object nearest the top takes over, and with nothing selected there is no active object.
void clsCollObj::resetActiveObject()
{
    if (m_active) {
        const int position = getActiveObjectIndex();
        const ObjectPtr listed = getObjectItem(position);
        if (listed && listed->isSelected())
            return;
    }
    m_active.reset();
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        if (object && object->isSelected()) {
            m_active = object;
            return;
        }
    }
}

// Walks from the last position to the first because addObject puts each object on top, which gives
// the selection the same order as this list. If items 2 and 4 are selected, 4 goes in first and 2
// lands above it. The entries are the listed objects rather than clones, so moving or resizing
// them through the selection changes the document.
std::shared_ptr<clsCollObj> clsCollObj::getSelection() const
{
    auto selection = std::make_shared<clsCollObj>();
    for (int i = getNumberOfObjects(); i >= 1; --i) {
        ObjectPtr object = getObjectItem(i);
        if (object && object->isSelected())
            selection->addObject(object);
    }
    selection->setActiveObject(m_active);
    return selection;
}

// Finds the selected objects again by name, ignoring case, because their positions shift with each
// removal. The head of the selection is taken off only once its match is gone from this list, and
// the fixed number of passes ends the loop even if a name is not found.
void clsCollObj::deleteSelection()
{
    const std::shared_ptr<clsCollObj> selection = getSelection();
    const int passes = selection->getNumberOfObjects();
    const int count = getNumberOfObjects();
    for (int pass = 0; pass < passes; ++pass) {
        const ObjectPtr first = selection->getObjectItem(1);
        if (!first)
            break;
        // The upper limit is worked out afresh on each test, as the list gets shorter from pass to
        // pass.
        for (int i = 1; i <= qMin(count, getNumberOfObjects()); ++i) {
            const ObjectPtr object = getObjectItem(i);
            if (object && object->getObjectName().compare(first->getObjectName(), Qt::CaseInsensitive) == 0) {
                removeObject(i);
                selection->removeObject(1);
                break;
            }
        }
    }
}

void clsCollObj::unselectSelection()
{
    for (int i = 1; i <= getNumberOfObjects(); ++i)
        if (const ObjectPtr object = getObjectItem(i))
            object->setSelected(false);
    m_active.reset();
}

// Item 1 becomes active after the flags are set, which fits the rule in resetActiveObject that the
// active object must itself be selected.
void clsCollObj::selectAll()
{
    for (int i = 1; i <= getNumberOfObjects(); ++i)
        if (const ObjectPtr object = getObjectItem(i))
            object->setSelected(true);
    m_active = getObjectItem(1);
}

// ---- adding and removing

bool clsCollObj::addAt(int where, ObjectPtr& object)
{
    // The object is passed by reference, so a caller that hands in null gets the newly made object
    // back in its own variable.
    if (!object)
        object = std::make_shared<clsObject>();
    // Only an empty name is replaced here. A name that is already set is kept even if it occurs in
    // the list, so callers such as pasteObjects test for duplicates beforehand. If no unique name
    // can be found, nothing is added.
    if (object->getObjectName().isEmpty()) {
        const QString name = m_objects->getUniqueNameForPrefix(object->getObjectIdentifier());
        if (name.isEmpty())
            return false;
        object->setObjectName(name);
    }
    // The value of where selects the place: 0 is the top, a negative value the bottom, and a
    // positive value that exact position.
    if (where == 0)
        return m_objects->addToTop(object);
    if (where < 0)
        return m_objects->addToBottom(object);
    return m_objects->addItemAtPosition(where, object);
}

bool clsCollObj::addObject(ObjectPtr& object) { return addAt(0, object); }
bool clsCollObj::addObjectToBottom(ObjectPtr& object) { return addAt(-1, object); }

bool clsCollObj::addObjectAtPosition(int position, ObjectPtr& object)
{
    // Position 0 would read as "at the top" inside addAt; the list refuses positions below 1.
    if (position < 1 && getNumberOfObjects() > 0)
        return false;
    // This is reached with a position below 1 only when the list is empty. Raising it to 1 keeps
    // addAt from reading 0 or a negative number as top or bottom.
    return addAt(qMax(position, 1), object);
}

// Ignores case, as the name search in deleteSelection does, so names differing only in case count
// as the same name.
bool clsCollObj::doesObjectNameExists(const QString& name) const
{
    return anyObject([&](const clsObject& o) { return o.getObjectName().compare(name, Qt::CaseInsensitive) == 0; });
}

bool clsCollObj::removeObject(int position)
{
    const ObjectPtr object = getObjectItem(position);
    if (!object)
        return false;
    // The comparison has to come before the removal, because afterwards the same position may
    // belong to the next object.
    if (position == getActiveObjectIndex())
        m_active.reset();
    object->unloadSelectors();
    if (!m_objects->removeItem(position))
        return false;
    // If the active object was the one removed, or there was none, the topmost object still
    // selected takes its place.
    if (!m_active) {
        const std::shared_ptr<clsCollObj> selection = getSelection();
        m_active = selection->getObjectItem(1);
    }
    return true;
}

// The selectors are unloaded first, while the objects can still be reached through the list.
void clsCollObj::clearAllObjects()
{
    unloadSelectors();
    m_objects->clear();
    m_active.reset();
}

// ---- queries

bool clsCollObj::isAutoGenerated() const { return anyObject([](const clsObject& o) { return o.isAutoGenerated(); }); }
bool clsCollObj::isSerialized() const { return anyObject([](const clsObject& o) { return o.isSerialized(); }); }

bool clsCollObj::needsSerialUpdate(clsDrawContext& context) const
{
    return anyObject([&](const clsObject& o) { return o.needsSerialUpdate(context); });
}

bool clsCollObj::isLinkedWithDB(const clsWDOSession* session) const
{
    return anyObject([&](const clsObject& o) { return o.isLinkedWithDB(session); });
}

bool clsCollObj::containsDBField(const QString& fieldName) const
{
    return anyObject([&](const clsObject& o) { return o.containsDBField(fieldName); });
}

bool clsCollObj::containsAnyDBField() const { return anyObject([](const clsObject& o) { return o.containsAnyDBField(); }); }
bool clsCollObj::requiresPrompting() const { return anyObject([](const clsObject& o) { return o.requiresPrompting(); }); }

std::shared_ptr<clsArrayList> clsCollObj::getObjectsOfType(int objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    // The list returned by an object is a temporary that lives until the end of the statement,
    // long enough for append to read it through the raw pointer.
    for (int i = 1; i <= getNumberOfObjects(); ++i)
        if (const ObjectPtr object = getObjectItem(i))
            list->append(object->getObjectsOfType(objectType).get());
    return list;
}

// ---- moving and resizing

void clsCollObj::move(qint32 dx, qint32 dy)
{
    for (int i = 1; i <= getNumberOfObjects(); ++i)
        if (const ObjectPtr object = getObjectItem(i))
            object->move(dx, dy);
}

void clsCollObj::moveSelectionTo(qint32 x, qint32 y)
{
    const BoundingBoxPtr box = getBoundingBox();
    if (!box)
        return;
    // Both offsets are worked out before moveSelection is entered, so a subtraction that fails is
    // reported without any object having moved. With the left edge at 30 and x at 100, dx is 70.
    StepFailure failure{};
    if (!NumberUtilities::runStep(
            [&] { moveSelection(NumberUtilities::sub(x, box->getXMin()), NumberUtilities::sub(y, box->getYMin())); },
            &failure))
        report("Objects.moveSelection", failure);
}

void clsCollObj::moveSelection(qint32 dx, qint32 dy)
{
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        if (object && object->isSelected())
            object->move(dx, dy);
    }
}

void clsCollObj::resizeSelection(qint32 width, qint32 height)
{
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        if (object && object->isSelected())
            object->resize(width, height);
    }
}

void clsCollObj::reshapeSelection(qint32 x, qint32 y, qint32 width, qint32 height)
{
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        if (object && object->isSelected())
            object->reshape(x, y, width, height);
    }
}

void clsCollObj::rescale(double widthRatio, double heightRatio)
{
    if (widthRatio == 1.0 && heightRatio == 1.0)
        return;
    for (int i = 1; i <= getNumberOfObjects(); ++i)
        if (const ObjectPtr object = getObjectItem(i))
            object->rescale(widthRatio, heightRatio);
}

void clsCollObj::moveGhostImage(DrawSurface* canvas, qint32 previousDxMin, qint32 previousDyMin, qint32 previousDxMax,
                                qint32 previousDyMax, qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax,
                                int activity)
{
    // The first step only draws, the last only takes away, and a step between does both. The
    // previous offsets must therefore repeat exactly what the step before drew, or its ghost stays
    // on the screen.
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        if (!object || !object->isSelected())
            continue;
        // Drawing a ghost again takes the previous one away.
        if (activity != maFirst)
            object->showGhostImageOnScreen(canvas, previousDxMin, previousDyMin, previousDxMax, previousDyMax);
        if (activity != maLast)
            object->showGhostImageOnScreen(canvas, dxMin, dyMin, dxMax, dyMax);
    }
}

// ---- selection handles

bool clsCollObj::loadSelectors(const std::shared_ptr<infHandleArray>& handles, bool showResizingCursors)
{
    for (int i = getNumberOfObjects(); i >= 1; --i) {
        const ObjectPtr object = getObjectItem(i);
        // The second argument tells the object whether it is the active one. The first failure
        // ends the loop, so selected objects nearer the top then get no handles.
        if (object && object->isSelected() && !object->loadSelectors(handles, isActive(*object), showResizingCursors))
            return false;
    }
    return true;
}

bool clsCollObj::showSelectors(bool visible)
{
    for (int i = getNumberOfObjects(); i >= 1; --i) {
        const ObjectPtr object = getObjectItem(i);
        if (object && object->isSelected() && !object->showSelectors(visible))
            return false;
    }
    return true;
}

bool clsCollObj::unloadSelectors()
{
    // Covers unselected objects too. The call stands to the left of the && below so that it still
    // runs after an earlier failure; with the operands swapped, one failure would leave the
    // remaining handles loaded.
    bool ok = true;
    for (int i = 1; i <= getNumberOfObjects(); ++i)
        if (const ObjectPtr object = getObjectItem(i))
            ok = object->unloadSelectors() && ok;
    return ok;
}

void clsCollObj::unHighlightObject()
{
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        if (object && object->isHightlighted())
            object->setHightlighted(false);
    }
}

// ---- pasting and arranging

bool clsCollObj::pasteObjects(const clsCollObj* copiedObjects, const clsBoundingBox* confinement)
{
    if (!copiedObjects || !confinement)
        return false;
    // Goes backwards because addObject puts each copy on top. Pasting A, B over X adds B to give
    // B, X and then A to give A, B, X, so the copies keep their order and lie above what was
    // there.
    for (int i = copiedObjects->getNumberOfObjects(); i >= 1; --i) {
        const ObjectPtr source = copiedObjects->getObjectItem(i);
        if (!source)
            continue;
        ObjectPtr copy = std::make_shared<clsObject>();
        copy->assignObject(source.get());
        // A copy keeps its source name unless that name is already taken here. Copies pasted
        // earlier in this loop count as well, since they are in the list by then.
        if (doesObjectNameExists(copy->getObjectName()))
            copy->setObjectName(m_objects->getUniqueNameForPrefix(copy->getObjectIdentifier()));
        if (!addObject(copy)) {
            report("pasteObjects", modCLShare::kErrRuntime, QStringLiteral("The object '%1' could not be added.").arg(copy->getObjectName()));
            return false;
        }
        copy->confineTo(*confinement);
    }
    m_active = getObjectItem(1);
    return true;
}

bool clsCollObj::alignObject(const clsBoundingBox* documentBounds, int horizontal, int vertical, int reference,
                             const clsBoundingBox* confinement)
{
    // The document bounds serve only the first case and the confinement only the second.
    if (reference == arDocument)
        return alignAccordingToDocument(documentBounds, horizontal, vertical);
    return alignAccordingToActiveObject(horizontal, vertical, confinement);
}

// Moves the selection as one group: the update areas are united, one offset is taken for the
// whole, and each object moves by it. Distances between the selected objects therefore stay as
// they were.
bool clsCollObj::alignAccordingToDocument(const clsBoundingBox* documentBounds, int horizontal, int vertical)
{
    const std::shared_ptr<clsCollObj> selection = getSelection();
    if (selection->getNumberOfObjects() == 0)
        return false;
    if (!documentBounds) {
        report("alignAccordingToDocument", 91, QStringLiteral("Object variable not set"));
        return false;
    }
    clsBoundingBox united;
    for (int i = 1; i <= selection->getNumberOfObjects(); ++i) {
        const BoundingBoxPtr area = selection->getObjectItem(i)->getUpdateArea();
        if (!area)
            continue;
        if (i == 1)
            united.assignObject(area.get());
        else
            united.unionWith(area.get());
    }
    const qint32 dx = documentBounds->getHorizontalOffset(&united, horizontal);
    const qint32 dy = documentBounds->getVerticalOffset(&united, vertical);
    for (int i = 1; i <= selection->getNumberOfObjects(); ++i)
        selection->getObjectItem(i)->move(dx, dy);
    return true;
}

// Unlike alignment to the document, each object gets an offset of its own, measured from its
// update area to that of the active object. The active object stays where it is, so at least two
// selected objects are needed.
bool clsCollObj::alignAccordingToActiveObject(int horizontal, int vertical, const clsBoundingBox* confinement)
{
    const std::shared_ptr<clsCollObj> selection = getSelection();
    if (!m_active || selection->getNumberOfObjects() < 2)
        return false;
    const BoundingBoxPtr reference = m_active->getUpdateArea();
    if (!reference) {
        report("alignAccordingToActiveObject", 91, QStringLiteral("Object variable not set"));
        return false;
    }
    for (int i = 1; i <= selection->getNumberOfObjects(); ++i) {
        const ObjectPtr object = selection->getObjectItem(i);
        if (isActive(*object))
            continue;
        const BoundingBoxPtr area = object->getUpdateArea();
        if (area)
            object->move(reference->getHorizontalOffset(area.get(), horizontal),
                         reference->getVerticalOffset(area.get(), vertical));
        // Confinement comes after the move, so an object may end up short of the aligned position
        // when that position lies outside the allowed box.
        if (confinement)
            object->confineTo(*confinement);
    }
    return true;
}

bool clsCollObj::sizeSelection(const clsBoundingBox* documentBounds, int sizingReference)
{
    switch (sizingReference) {
    case srWidth: return makeSameWidth(documentBounds);
    case srHeight: return makeSameHeight(documentBounds);
    case srBoth: return makeSameBoth(documentBounds);
    default: return false;
    }
}

// Shared body of the three makeSame methods; the flags say which dimensions are taken from the
// active object. With the active object at 200 by 50 and another at 80 by 30, width alone gives
// 200 by 30, height alone 80 by 50, and both 200 by 50.
bool clsCollObj::makeSame(const char* procedure, bool width, bool height, const clsBoundingBox* confinement)
{
    const std::shared_ptr<clsCollObj> selection = getSelection();
    if (!m_active || selection->getNumberOfObjects() < 2)
        return false;
    const BoundingBoxPtr reference = m_active->getBoundingBox();
    if (!reference) {
        report(procedure, 91, QStringLiteral("Object variable not set"));
        return false;
    }
    for (int i = 1; i <= selection->getNumberOfObjects(); ++i) {
        const ObjectPtr object = selection->getObjectItem(i);
        // The active object is the measure and is left alone, and objects that cannot be resized
        // are passed over without making the call fail.
        if (isActive(*object) || !object->isResizable())
            continue;
        const BoundingBoxPtr own = object->getBoundingBox();
        if (!own)
            continue;
        object->resize(width ? reference->getWidth() : own->getWidth(), height ? reference->getHeight() : own->getHeight());
        if (confinement)
            object->confineTo(*confinement);
    }
    return true;
}

bool clsCollObj::makeSameWidth(const clsBoundingBox* confinement) { return makeSame("makeSameWidth", true, false, confinement); }
bool clsCollObj::makeSameHeight(const clsBoundingBox* confinement) { return makeSame("makeSameHeight", false, true, confinement); }
bool clsCollObj::makeSameBoth(const clsBoundingBox* confinement) { return makeSame("makeSameBoth", true, true, confinement); }

// Builds a new list sorted by left edge for soHorizontal and by top edge for any other option; the
// order of the collection itself is untouched. An object without a bounding box sorts as if its
// edge were 0.
std::shared_ptr<clsArrayList> clsCollObj::getOrderedObjectList(int option) const
{
    auto ordered = std::make_shared<clsArrayList>();
    const auto edgeOf = [option](const clsObject& o) {
        const BoundingBoxPtr box = o.getBoundingBox();
        return box ? (option == soHorizontal ? box->getXMin() : box->getYMin()) : 0;
    };
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        if (!object)
            continue;
        const qint32 edge = edgeOf(*object);
        int before = 0;
        // Looks for the first entry with a strictly greater edge and inserts before it, so objects
        // with equal edges keep their list order. Edges 30, 10, 30, 20 come out as 10, 20, 30, 30,
        // with the first 30 still ahead of the second.
        for (int j = 1; j <= ordered->getNumberOfItems() && before == 0; ++j)
            if (edgeOf(*ordered->getItemAs<clsObject>(j)) > edge)
                before = j;
        if (before > 0)
            ordered->addBefore(before, object);
        else
            ordered->add(object);
    }
    return ordered;
}

// Works on the whole list, selected or not. The first object in sorted order stays put and the
// others follow it one after another.
bool clsCollObj::setInterspacing(int option, qint32 spacing, const clsBoundingBox* confinement)
{
    if (getNumberOfObjects() < 2)
        return false;
    const std::shared_ptr<clsArrayList> ordered = getOrderedObjectList(option);
    return NumberUtilities::runStep([&] {
        using NumberUtilities::add;
        using NumberUtilities::sub;
        for (int i = 2; i <= ordered->getNumberOfItems(); ++i) {
            // The box of the previous object is fetched after that object has been moved, so
            // shifts carry along the row. With spacing 10 and objects at 0 to 50, 40 to 70 and 80
            // to 100, the second moves by 20 to 60 to 90, and the third by 20 to 100 to 120.
            const auto previous = ordered->getItemAs<clsObject>(i - 1)->getBoundingBox();
            const auto object = ordered->getItemAs<clsObject>(i);
            const auto own = object->getBoundingBox();
            if (!previous || !own)
                continue;
            if (option == soHorizontal)
                object->move(sub(add(spacing, previous->getXMax()), own->getXMin()), 0);
            else
                object->move(0, sub(add(spacing, previous->getYMax()), own->getYMin()));
            if (confinement)
                object->confineTo(*confinement);
        }
    });
}

// ---- drawing and tests

bool clsCollObj::IsAnyObjectOnPanel(int printPanel) const
{
    return anyObject([&](const clsObject& o) { return o.isObjectOnPanel(printPanel); });
}

void clsCollObj::draw(clsDrawContext& context)
{
    for (int i = getNumberOfObjects(); i >= 1; --i)
        if (const ObjectPtr object = getObjectItem(i))
            object->draw(context);
}

void clsCollObj::correctColors(quint32 oldMaskColour, quint32 newMaskColour)
{
    for (int i = getNumberOfObjects(); i >= 1; --i)
        if (const ObjectPtr object = getObjectItem(i))
            object->correctColors(oldMaskColour, newMaskColour);
}

bool clsCollObj::isPointOnAnyObject(qint32 x, qint32 y) const
{
    return anyObject([&](const clsObject& o) { return o.isPointOnObject(x, y); });
}

// Returns null when no object supplies a box, so callers have to test the result as
// moveSelectionTo does.
BoundingBoxPtr clsCollObj::getBoundingBox() const
{
    BoundingBoxPtr united;
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        const BoundingBoxPtr box = object ? object->getBoundingBox() : nullptr;
        if (!box)
            continue;
        if (!united)
            united = box;
        else
            united->unionWith(box.get());
    }
    return united;
}

// Starts from the region of object 1 and folds the others in by position, each with its own
// combine mode. The mode of object 1 is not consulted, and if its region is empty the whole result
// is empty. Order matters, since cmDiff and the default mode depend on what has been built so far.
QRegion clsCollObj::getWin32RegionInPixels(const DrawSurface* device) const
{
    const ObjectPtr first = getObjectItem(1);
    if (!first)
        return {};
    QRegion r = first->getWin32RegionInPixels(device);
    if (r.isEmpty())
        return {};
    for (int i = 2; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        const QRegion s = object ? object->getWin32RegionInPixels(device) : QRegion();
        // An empty region is skipped instead of combined, so under cmAnd it does not wipe out r. A
        // region that is not empty also proves that object is set.
        if (!s.isEmpty())
            r = combined(r, s, object->getCombineMode());
    }
    return r;
}

// Follows the same rules as getWin32RegionInPixels but works on painter paths and needs no device.
QPainterPath clsCollObj::getWin32Region() const
{
    const ObjectPtr first = getObjectItem(1);
    if (!first)
        return {};
    QPainterPath r = first->getWin32Region();
    if (r.isEmpty())
        return {};
    for (int i = 2; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        const QPainterPath s = object ? object->getWin32Region() : QPainterPath();
        if (!s.isEmpty())
            r = combined(r, s, object->getCombineMode());
    }
    return r;
}

bool clsCollObj::fillWin32Region(DrawSurface* device, int fillPattern, quint32 fillColour) const
{
    const QRegion r = getWin32RegionInPixels(device);
    if (r.isEmpty())
        return false;
    return modGraphics::wkvFillRegion(device, r, fillPattern, fillColour);
}

bool clsCollObj::drawWin32RegionOutline(DrawSurface* device, int linePattern, quint32 lineColour) const
{
    QRegion r = getWin32RegionInPixels(device);
    if (r.isEmpty())
        return false;
    // Parts that other objects add outside the first object are cut off before the outline is
    // drawn. Item 1 must exist here, because r would be empty without it.
    r = r.intersected(getObjectItem(1)->getWin32RegionInPixels(device));
    clsBoundingBox deviceBounds;
    deviceBounds.readDeviceBounds(device);
    const QRegion visible = deviceBounds.getWin32RegionInPixels(device);
    // If the device bounds give no region, this clipping step is left out and the outline is still
    // drawn.
    if (!visible.isEmpty())
        r = r.intersected(visible);
    return modGraphics::wkvFrameRegion(device, r, linePattern, lineColour, 1, 1);
}

bool clsCollObj::drawObjectsOutline(clsDrawContext& context, int linePattern, quint32 lineColour) const
{
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        if (!object)
            continue;
        // The overrides go onto a temporary copy, so the object in the list keeps its own fill and
        // line settings.
        clsObject copy;
        copy.assignObject(object.get());
        copy.setProperty(prFillPattern, modGraphics::fsTransparent);
        copy.setProperty(prLinePattern, linePattern);
        copy.setProperty(prLineColor, lineColour);
        copy.draw(context);
    }
    return true;
}

// ---- properties

bool clsCollObj::setProperty(int property, const QVariant& value)
{
    // The object is called before the || is evaluated, so the property reaches the remaining
    // objects even after one has reported a change.
    bool changed = false;
    for (int i = 1; i <= getNumberOfObjects(); ++i)
        if (const ObjectPtr object = getObjectItem(i))
            changed = object->setProperty(property, value) || changed;
    return changed;
}

// One object that refuses makes the answer false for the whole collection, and so does an empty
// list.
bool clsCollObj::isPropertyEditable(int property) const
{
    if (getNumberOfObjects() == 0)
        return false;
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr object = getObjectItem(i);
        if (object && !object->isPropertyEditable(property))
            return false;
    }
    return true;
}

// The value comes from the active object alone; other objects may hold a different one. Without an
// active object the result is an invalid QVariant.
QVariant clsCollObj::getProperty(int property) const
{
    if (getNumberOfObjects() == 0 || !m_active)
        return {};
    return m_active->getProperty(property);
}

bool clsCollObj::isPropertyTrue(int property) const
{
    return anyObject([&](const clsObject& o) { return modString::parseBoolean(o.getProperty(property).toString(), false); });
}

// ---- copying and persistence

bool clsCollObj::assignObject(const clsCollObj* other)
{
    if (!other)
        return false;
    // Assigning a collection to itself ends here, before the list would be asked to copy from
    // itself.
    if (other == this)
        return true;
    const bool copied = m_objects->assignObject(other->m_objects.get());
    // The active object is carried over by its position, so that it refers to the entry in this
    // list and not to a pointer held by the other collection.
    m_active = getObjectItem(other->getActiveObjectIndex());
    return copied;
}

// An argument of another type turns into null in the cast, and the overload above then answers
// false.
bool clsCollObj::assignObject(const infPersistentObject& other) { return assignObject(dynamic_cast<const clsCollObj*>(&other)); }

bool clsCollObj::isSameAs(const clsCollObj* other) const
{
    if (!other || other->getNumberOfObjects() != getNumberOfObjects())
        return false;
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr a = getObjectItem(i);
        const ObjectPtr b = other->getObjectItem(i);
        // Objects are compared pairwise by position, so the same objects in another order count as
        // different. If either entry is null, the pair matches only when both are. Which object is
        // active plays no part.
        if (!a || !b ? a != b : !a->isSameAs(b.get()))
            return false;
    }
    return true;
}

QString clsCollObj::writeObject() const { return writtenText(); }

void clsCollObj::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    m_objects->writeObjectTo(out);
    TaggedTextWriter::appendCrLf(out);
    TaggedTextWriter::closeBlock(out, tag);
}

bool clsCollObj::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsCollObj::readObjectView(const TaggedTextView& text)
{
    // Text without the save tag is taken to be in the marker format that readObjectVerR5
    // understands.
    if (!text.hasTag(getSaveTag()))
        return readObjectVerR5(text.toString());
    return m_objects->readObjectView(text);
}

// The collection is emptied before the text is searched, so text lacking the opening or closing
// marker leaves it empty and still returns true.
bool clsCollObj::readObjectVerR5(const QString& text)
{
    clearAllObjects();
    const QString opening = QStringLiteral("<#OBJECTS:");
    const QString closing = QStringLiteral("<##OBJECTS##>");
    const QString separator = QStringLiteral("<##OBJ##>");
    const qsizetype start = text.indexOf(opening);
    if (start < 0)
        return true;
    const qsizetype from = start + opening.size();
    // The search starts behind the opening marker, so a closing marker that appears earlier in the
    // text is ignored.
    const qsizetype end = text.indexOf(closing, from);
    if (end < 0)
        return true;
    QStringList pieces = text.mid(from, end - from).split(separator);
    // Splitting gives at least one piece, so there is always a last one to remove. The text
    // A<##OBJ##>B<##OBJ##>rest splits into three pieces, of which A and B remain.
    pieces.removeLast(); // what follows the last separator is no object
    // Runs backwards because addObject puts each object on top: B is added first, then A above it,
    // which restores the order of the text.
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        ObjectPtr object = std::make_shared<clsObject>();
        object->readObject(pieces.at(i));
        addObject(object);
    }
    return true;
}
