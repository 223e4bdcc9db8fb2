/*
 * Treats a list of objects as one design object: changes are passed on to the members, and
 * questions are answered by combining their replies. The group's box is a cached union of the
 * member boxes, so code here that alters members must call updateBoundingBox afterwards. Resizing,
 * reshaping and the drag preview share getMemberOffsets, which turns a change of the group box
 * into four offsets for one member. That calculation reads the cached box, so the box must keep
 * its old value until the last member has been changed. Positions count from 1.
 */
#include "objects/clsObjectGroup.h"

#include "base/modCLShare.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"
#include "render/clsDrawContext.h"

RALLYON_REGISTER_DESIGN_OBJECT(clsObjectGroup);

using namespace modDesignObjectTypes;
using NumberUtilities::StepFailure;

namespace {
const QString kCrLf = QStringLiteral("\r\n");

void report(const char* procedure, const StepFailure& failure)
{
    modCLShare::reportError(QString::fromLatin1(procedure), failure.number, QString::fromLatin1(failure.description));
}

// Runs a step and, if it fails, reports the failure under the given procedure name; control then
// returns normally, so the caller's closing work still takes place.
template <class Step>
void runReported(const char* procedure, Step&& step)
{
    StepFailure failure{};
    if (!NumberUtilities::runStep(std::forward<Step>(step), &failure))
        report(procedure, failure);
}

// The order of the operands matters for cmDiff, where the member is cut out of what has been built
// up so far. An unlisted mode discards the running shape and starts again from the member.
QPainterPath combined(const QPainterPath& running, const QPainterPath& member, int mode)
{
    switch (mode) {
    case clsObject::cmAnd: return running.intersected(member);
    case clsObject::cmOr: return running.united(member);
    // QPainterPath has no exclusive-or operation, so it is formed as the union without the
    // overlap; QRegion below has one built in.
    case clsObject::cmXor: return running.united(member).subtracted(running.intersected(member));
    case clsObject::cmDiff: return running.subtracted(member);
    default: return member;
    }
}

QRegion combined(const QRegion& running, const QRegion& member, int mode)
{
    switch (mode) {
    case clsObject::cmAnd: return running.intersected(member);
    case clsObject::cmOr: return running.united(member);
    case clsObject::cmXor: return running.xored(member);
    case clsObject::cmDiff: return running.subtracted(member);
    default: return member;
    }
}
}

clsObjectGroup::clsObjectGroup() : m_members(std::make_shared<clsArrayList>()) {}

ObjectPtr clsObjectGroup::getObjectItem(int position) const { return m_members->getItemAs<clsObject>(position); }

template <class Query>
bool clsObjectGroup::anyMember(Query query) const
{
    // Stops at the first member that answers yes. Missing members are skipped, and an empty group
    // gives false.
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr member = getObjectItem(i);
        if (member && query(*member))
            return true;
    }
    return false;
}

template <class Query>
bool clsObjectGroup::allMembers(Query query) const
{
    // Without this check an empty group would pass the loop and answer true, for example claiming
    // to be resizable.
    if (getNumberOfObjects() == 0)
        return false;
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr member = getObjectItem(i);
        // A missing member counts as a no here, whereas anyMember passes over it.
        if (!member || !query(*member))
            return false;
    }
    return true;
}

// ---- members

void clsObjectGroup::updateBoundingBox()
{
    clsBoundingBox box;
    bool first = true;
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr member = getObjectItem(i);
        const BoundingBoxPtr memberBox = member ? member->getBoundingBox() : nullptr;
        if (!memberBox)
            continue;
        // The first box is copied, not united, so that the default box's position does not enter
        // the union.
        if (first)
            box.assignObject(memberBox.get());
        else
            box.unionWith(memberBox.get());
        first = false;
    }
    // With no member boxes this stores a default box, so clearing the group also resets its
    // extent.
    m_box.assignObject(&box);
}

void clsObjectGroup::addObject(const clsObject* object)
{
    if (!object)
        return;
    // The group holds its own copy; later changes to the caller's object do not reach the member
    // or make the cached box stale.
    auto copy = std::make_shared<clsObject>();
    copy->assignObject(object);
    m_members->add(copy);
    updateBoundingBox();
}

void clsObjectGroup::removeObject(int position)
{
    // Valid positions run from 1 to the number of members; others are ignored.
    if (position < 1 || position > getNumberOfObjects())
        return;
    m_members->remove(position);
    updateBoundingBox();
}

void clsObjectGroup::clear()
{
    m_members->clear();
    updateBoundingBox();
}

void clsObjectGroup::addObjects(const clsArrayList* objects)
{
    if (!objects)
        return;
    // The given objects replace the present members instead of joining them.
    m_members->clear();
    for (int i = 1; i <= objects->getNumberOfItems(); ++i) {
        const auto object = objects->getItemAs<clsObject>(i);
        if (!object)
            continue;
        auto copy = std::make_shared<clsObject>();
        copy->assignObject(object.get());
        m_members->add(copy);
    }
    // One rebuild after the loop is enough, which is why the copies go straight into the list and
    // not through addObject.
    updateBoundingBox();
}

bool clsObjectGroup::assignObject(const clsObjectGroup* other)
{
    if (!other)
        return false;
    // Self-assignment succeeds at once, before the list would be copied onto itself.
    if (other == this)
        return true;
    m_members->assignObject(other->m_members.get());
    m_box.assignObject(&other->m_box);
    return true;
}

bool clsObjectGroup::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsObjectGroup*>(&other));
}

BoundingBoxPtr clsObjectGroup::getBoundingBox() const
{
    // Hands out a new box, so a caller that enlarges it, as an update area does, cannot alter the
    // cached one.
    return std::make_shared<clsBoundingBox>(m_box.getX(), m_box.getY(), m_box.getWidth(), m_box.getHeight());
}

ControlPointsPtr clsObjectGroup::getControlPoints() const { return clsControlPoints::getBoxCorners(m_box); }

// ---- geometry

bool clsObjectGroup::getMemberOffsets(int position, qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax,
                                      qint32& a, qint32& b, qint32& c, qint32& d) const
{
    if (position > getNumberOfObjects() || position < 0)
        return false;
    using namespace NumberUtilities;
    return runStep([&] {
        const ObjectPtr member = getObjectItem(position);
        const BoundingBoxPtr m = member ? member->getBoundingBox() : nullptr;
        if (!m)
            fail(91, "Object variable not set");
        const clsBoundingBox& g = m_box;
        // Width and height are divisors below, so a zero in either fails the step and the method
        // returns false.
        if (g.getWidth() == 0 || g.getHeight() == 0)
            fail(kErrDivisionByZero, "Division by zero");
        // The change is applied to a copy; m_box remains the reference for the other members.
        clsBoundingBox n(g.getX(), g.getY(), g.getWidth(), g.getHeight());
        n.modifyBox(dxMin, dyMin, dxMax, dyMax);
        // ox and oy are how far the group's minimum corner shifts, dW and dH how much the group
        // grows.
        const qint32 ox = sub(n.getXMin(), g.getXMin());
        const qint32 oy = sub(n.getYMin(), g.getYMin());
        const qint32 dW = sub(n.getWidth(), g.getWidth());
        const qint32 dH = sub(n.getHeight(), g.getHeight());
        // fx and fy give the member's place in the group and rw and rh its size, all as fractions
        // of the group's width and height.
        const double fx = (double(m->getXMin()) - g.getX()) / g.getWidth();
        const double fy = (double(m->getYMin()) - g.getY()) / g.getHeight();
        const double rw = double(m->getWidth()) / g.getWidth();
        const double rh = double(m->getHeight()) / g.getHeight();
        // Results are offsets, not positions. Take a group at 0 with width 100 that grows by 10
        // without shifting, and a member at 50 with width 20: left is 10 * 0.5 = 5 and right is 10
        // * 0.2 + 5 = 7, so the member grows by 2, its share of the growth.
        qint32 left = roundToInt32(dW * fx + ox);
        qint32 top = roundToInt32(dH * fy + oy);
        qint32 right = roundToInt32(dW * rw + left);
        qint32 bottom = roundToInt32(dH * rh + top);
        // A line moves its end points: the first may lie right of or below the second.
        if (member->getObjectType() == otLine) {
            const DesignObjectPtr line = member->getObjectData();
            // left belongs to the smaller coordinate, but a line's modify takes the first end's
            // offsets first. If the first end is the right one, the 5 and 7 above are exchanged.
            // Equal ends share one offset, which keeps a vertical line vertical.
            if (line->getX1() > line->getX2())
                std::swap(left, right);
            else if (line->getX1() == line->getX2())
                right = left;
            if (line->getY1() > line->getY2())
                std::swap(top, bottom);
            else if (line->getY1() == line->getY2())
                bottom = top;
        }
        // The outputs are written last, so a failed step leaves the caller's values alone.
        a = left;
        b = top;
        c = right;
        d = bottom;
    });
}

void clsObjectGroup::modifyMembers(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax, bool firstToLast)
{
    // Every member sees the same group box: the box changes only when all are done.
    const int n = getNumberOfObjects();
    for (int k = 0; k < n; ++k) {
        // With three members this visits 1, 2, 3 or, when firstToLast is false, 3, 2, 1.
        const int i = firstToLast ? k + 1 : n - k;
        // Zeros are set anew for each member because the result of getMemberOffsets is not
        // checked: when it fails, the member is modified by nothing and does not inherit its
        // neighbour's offsets.
        qint32 a = 0, b = 0, c = 0, d = 0;
        getMemberOffsets(i, dxMin, dyMin, dxMax, dyMax, a, b, c, d);
        if (const ObjectPtr member = getObjectItem(i))
            member->modify(a, b, c, d);
    }
}

void clsObjectGroup::resize(qint32 width, qint32 height)
{
    runReported("ObjectGroup.resize", [&] {
        // The minimum corner stays put and the whole difference goes to the maximum corner: going
        // from width 100 to 120 passes 20 as dxMax.
        modifyMembers(0, 0, NumberUtilities::sub(width, m_box.getWidth()), NumberUtilities::sub(height, m_box.getHeight()),
                      false);
    });
    // Stands outside the reported step, so the box follows the members even if that step failed.
    updateBoundingBox();
}

void clsObjectGroup::reshape(qint32 x, qint32 y, qint32 width, qint32 height)
{
    runReported("ObjectGroup.reshape", [&] {
        using NumberUtilities::sub;
        // Building the target box first lets both boxes work out their maximum edges in the same
        // way before they are subtracted.
        const clsBoundingBox n(x, y, width, height);
        modifyMembers(sub(n.getXMin(), m_box.getXMin()), sub(n.getYMin(), m_box.getYMin()),
                      sub(n.getXMax(), m_box.getXMax()), sub(n.getYMax(), m_box.getYMax()), true);
    });
    updateBoundingBox();
}

void clsObjectGroup::modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax)
{
    modifyMembers(dxMin, dyMin, dxMax, dyMax, false);
    updateBoundingBox();
}

void clsObjectGroup::rescale(double widthRatio, double heightRatio)
{
    // Ratios of exactly 1 leave the members untouched and save the rebuild.
    if (widthRatio == 1.0 && heightRatio == 1.0)
        return;
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        if (const ObjectPtr member = getObjectItem(i))
            member->rescale(widthRatio, heightRatio);
    }
    updateBoundingBox();
}

void clsObjectGroup::move(qint32 dx, qint32 dy)
{
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        if (const ObjectPtr member = getObjectItem(i))
            member->move(dx, dy);
    }
    // The box is rebuilt from the members, not shifted by dx and dy, so it shows where they really
    // ended up.
    updateBoundingBox();
}

void clsObjectGroup::showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin, qint32 dyMin,
                                    qint32 dxMax, qint32 dyMax) const
{
    for (int i = getNumberOfObjects(); i >= 1; --i) {
        qint32 a = 0, b = 0, c = 0, d = 0;
        // Uses the same offsets as modify, so the preview matches the result of the drag; a
        // failure again leaves zeros and the member is previewed unmoved.
        getMemberOffsets(i, dxMin, dyMin, dxMax, dyMax, a, b, c, d);
        if (const ObjectPtr member = getObjectItem(i))
            member->showGhostImage(canvas, screenDC, a, b, c, d);
    }
}

// ---- queries

bool clsObjectGroup::isAspectLocked() const { return anyMember([](const clsObject& m) { return m.isAspectLocked(); }); }
bool clsObjectGroup::isCenterLocked() const { return anyMember([](const clsObject& m) { return m.isCenterLocked(); }); }
bool clsObjectGroup::containsAnyDBField() const { return anyMember([](const clsObject& m) { return m.containsAnyDBField(); }); }
bool clsObjectGroup::isAutoGenerated() const { return anyMember([](const clsObject& m) { return m.isAutoGenerated(); }); }
bool clsObjectGroup::requiresPrompting() const { return anyMember([](const clsObject& m) { return m.requiresPrompting(); }); }
bool clsObjectGroup::isSerialized() const { return anyMember([](const clsObject& m) { return m.isSerialized(); }); }
// One member that cannot be resized blocks the whole group, while for the flags above one member
// is enough to set them.
bool clsObjectGroup::isResizable() const { return allMembers([](const clsObject& m) { return m.isResizable(); }); }

bool clsObjectGroup::containsDBField(const QString& fieldName) const
{
    return anyMember([&](const clsObject& m) { return m.containsDBField(fieldName); });
}

bool clsObjectGroup::isLinkedWithDB(const clsWDOSession* session) const
{
    return anyMember([&](const clsObject& m) { return m.isLinkedWithDB(session); });
}

bool clsObjectGroup::needsSerialUpdate(clsDrawContext& context) const
{
    return anyMember([&](const clsObject& m) { return m.needsSerialUpdate(context); });
}

bool clsObjectGroup::isRectOnObject(const clsBoundingBox* box) const
{
    return anyMember([&](const clsObject& m) { return m.isRectOnObject(box); });
}

bool clsObjectGroup::isPointOnObject(qint32 x, qint32 y) const
{
    // A point within the group's box but off its members is not a hit.
    return anyMember([&](const clsObject& m) { return m.isPointOnObject(x, y); });
}

std::shared_ptr<clsArrayList> clsObjectGroup::getObjectsOfType(int objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        if (const ObjectPtr member = getObjectItem(i)) {
            // Members' lists are joined into one; the group does not add itself.
            const auto found = member->getObjectsOfType(objectType);
            list->append(found.get());
        }
    }
    return list;
}

// ---- properties

bool clsObjectGroup::setProperty(int property, const QVariant& value)
{
    // This property counts as a change whatever the members answer, which forces the box to be
    // rebuilt.
    bool changed = property == prPropertiesApplied;
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        // The loop does not stop at the first change, since each member has to receive the value.
        if (const ObjectPtr member = getObjectItem(i); member && member->setProperty(property, value))
            changed = true;
    }
    if (changed)
        updateBoundingBox();
    return changed;
}

QVariant clsObjectGroup::getProperty(int property) const
{
    // The first member speaks for the group, even if others hold different values; an empty group
    // gives an invalid QVariant.
    const ObjectPtr first = getObjectItem(1);
    return first ? first->getProperty(property) : QVariant();
}

bool clsObjectGroup::isPropertyEditable(int property) const
{
    // Editable only if each member can take the property, although setProperty itself offers a
    // value to them all without asking.
    return allMembers([&](const clsObject& m) { return m.isPropertyEditable(property); });
}

void clsObjectGroup::correctColors(quint32 oldMaskColour, quint32 newMaskColour)
{
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        if (const ObjectPtr member = getObjectItem(i))
            member->correctColors(oldMaskColour, newMaskColour);
    }
}

// ---- regions

QPainterPath clsObjectGroup::getWin32Region() const
{
    const ObjectPtr first = getObjectItem(1);
    if (!first)
        return {};
    // The first member is the starting shape, so its own combine mode is not consulted, and if its
    // region is empty the whole result is empty.
    QPainterPath running = first->getWin32Region();
    if (running.isEmpty())
        return {};
    for (int i = 2; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr member = getObjectItem(i);
        const QPainterPath region = member ? member->getWin32Region() : QPainterPath();
        // An empty region is skipped under any mode, so even cmAnd does not wipe out the result.
        // The check also covers a missing member, whose region is empty, before getCombineMode is
        // called on it.
        if (!region.isEmpty())
            running = combined(running, region, member->getCombineMode());
    }
    return running;
}

QRegion clsObjectGroup::getWin32RegionInPixels(const DrawSurface* device) const
{
    const ObjectPtr first = getObjectItem(1);
    if (!first)
        return {};
    QRegion running = first->getWin32RegionInPixels(device);
    if (running.isEmpty())
        return {};
    // Follows the same rules as getWin32Region, but combines regions already converted to the
    // device's pixels.
    for (int i = 2; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr member = getObjectItem(i);
        const QRegion region = member ? member->getWin32RegionInPixels(device) : QRegion();
        if (!region.isEmpty())
            running = combined(running, region, member->getCombineMode());
    }
    return running;
}

// ---- drawing

void clsObjectGroup::draw(clsDrawContext& context)
{
    // Painting from last to first puts member 1 on top where members overlap.
    for (int i = getNumberOfObjects(); i >= 1; --i) {
        if (const ObjectPtr member = getObjectItem(i))
            member->draw(context);
    }
}

void clsObjectGroup::drawThumbnailPicture(clsDrawContext& context)
{
    // The thumbnail is a caption in place of the members' picture; without a device nothing is
    // printed.
    if (const std::shared_ptr<DrawSurface> device = context.getDrawDevice().getDeviceObject())
        device->print(QStringLiteral("Object Group"));
}

// ---- persistence and comparison

QString clsObjectGroup::writeObject() const { return writtenText(); }

void clsObjectGroup::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    // Only the members go into the block. The box is not saved, since reading rebuilds it.
    m_members->writeObjectTo(out);
    TaggedTextWriter::appendCrLf(out);
    TaggedTextWriter::closeBlock(out, tag);
}

bool clsObjectGroup::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsObjectGroup::readObjectView(const TaggedTextView& text)
{
    m_members->readObjectView(text);
    // Needed because the text carries no box for the group; without it the old extent would remain
    // after loading.
    updateBoundingBox();
    return true;
}

bool clsObjectGroup::isSameAs(const infDesignObject& other) const
{
    const auto* o = dynamic_cast<const clsObjectGroup*>(&other);
    // Comparing boxes and counts first settles most differences cheaply, and equal counts mean
    // each position in the loop exists in both groups.
    if (!o || !m_box.isSameAs(&o->m_box) || o->getNumberOfObjects() != getNumberOfObjects())
        return false;
    for (int i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr mine = getObjectItem(i);
        // Members are compared position by position, so the same members in another order make a
        // different group.
        if (!mine || !mine->isSameAs(o->getObjectItem(i).get()))
            return false;
    }
    return true;
}
