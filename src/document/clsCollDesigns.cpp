/*
 * Keeps a document's designs in a named list and passes work on to them. Changes to the whole
 * model and yes/no queries walk the list by positions that start at 1, while drawing and property
 * calls go to the current design alone. Saving wraps the list's own text in one block, and loading
 * hands the text to the list and then makes sure that a design is current.
 */
#include "document/clsCollDesigns.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"

RALLYON_REGISTER_CLASS(clsCollDesigns);

clsCollDesigns::clsCollDesigns() : m_designs(std::make_shared<clsNamedList>())
{
    // Set before the first add, because adding names an unnamed design from it.
    m_designs->setBaseName(QStringLiteral("Design "));
    // The first design makes the rule of at least one design hold from the start.
    m_designs->addToBottom(std::make_shared<clsDesign>());
}

bool clsCollDesigns::assignObject(const clsCollDesigns* other)
{
    if (!other)
        return false;
    // Assigning an object to itself counts as success and skips the list copy.
    return other == this || m_designs->assignObject(other->m_designs.get());
}

bool clsCollDesigns::assignObject(const infPersistentObject& other)
{
    // An object of another class becomes null in the cast, which the pointer overload answers with
    // false.
    return assignObject(dynamic_cast<const clsCollDesigns*>(&other));
}

bool clsCollDesigns::isSameAs(const clsCollDesigns* other) const
{
    // The current index counts too: two documents with equal designs but different current ones
    // are not the same.
    if (!other || other->getNumberOfDesigns() != getNumberOfDesigns()
        || other->getCurrentDesignIndex() != getCurrentDesignIndex())
        return false;
    for (int i = 1; i <= getNumberOfDesigns(); ++i) {
        const DesignPtr a = getDesign(i);
        const DesignPtr b = other->getDesign(i);
        // The condition reads as (!a || !b) ? a != b : !a->isSameAs(b). Two missing designs are
        // equal, one missing design is a difference, and only two present ones are compared by
        // content.
        if (!a || !b ? a != b : !a->isSameAs(b.get()))
            return false;
    }
    return true;
}

bool clsCollDesigns::removeDesign(int position)
{
    // Refuses while one design is left, whatever the position; with two, one can go.
    if (getNumberOfDesigns() < 2)
        return false;
    return m_designs->removeItem(position);
}

// Both writing calls give the same text, since the block is built in writeObjectTo().
QString clsCollDesigns::writeObject() const { return writtenText(); }

void clsCollDesigns::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    // The list writes its own block inside this one, and the line break after it parts it from the
    // closing tag.
    m_designs->writeObjectTo(out);
    TaggedTextWriter::appendCrLf(out);
    TaggedTextWriter::closeBlock(out, tag);
}

bool clsCollDesigns::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsCollDesigns::readObjectView(const TaggedTextView& text)
{
    m_designs->readObjectView(text);
    // A text without a usable current index makes its first design current rather than one not read.
    if (getCurrentDesignIndex() == 0)
        setCurrentDesignIndex(1);
    // Reports success whatever the list made of the text, so the result does not tell whether
    // designs were read.
    return true;
}

void clsCollDesigns::move(qint32 dx, qint32 dy)
{
    for (int i = 1; i <= getNumberOfDesigns(); ++i)
        if (const DesignPtr design = getDesign(i))
            design->move(dx, dy);
}

bool clsCollDesigns::rescale(double widthRatio, double heightRatio)
{
    for (int i = 1; i <= getNumberOfDesigns(); ++i)
        if (const DesignPtr design = getDesign(i))
            design->rescale(widthRatio, heightRatio);
    // True even when a design's own rescale fails, because the results are not collected.
    return true;
}

bool clsCollDesigns::isSerialized() const { return anyDesign([](const clsDesign& d) { return d.isSerialized(); }); }

bool clsCollDesigns::needsSerialUpdate(clsDrawContext& context) const
{
    // The context is captured by reference and handed to the designs in turn until one says yes.
    return anyDesign([&](const clsDesign& d) { return d.needsSerialUpdate(context); });
}

bool clsCollDesigns::isLinkedWithDB(const clsWDOSession* session) const
{
    return anyDesign([&](const clsDesign& d) { return d.isLinkedWithDB(session); });
}

bool clsCollDesigns::containsDBField(const QString& fieldName) const
{
    return anyDesign([&](const clsDesign& d) { return d.containsDBField(fieldName); });
}

bool clsCollDesigns::containsAnyDBField() const { return anyDesign([](const clsDesign& d) { return d.containsAnyDBField(); }); }
bool clsCollDesigns::requiresPrompting() const { return anyDesign([](const clsDesign& d) { return d.requiresPrompting(); }); }

std::shared_ptr<clsArrayList> clsCollDesigns::getObjectsOfType(int objectType) const
{
    // Joins the designs' results in list order, so objects of design 1 come before those of design
    // 2.
    auto list = std::make_shared<clsArrayList>();
    for (int i = 1; i <= getNumberOfDesigns(); ++i)
        if (const DesignPtr design = getDesign(i))
            list->append(design->getObjectsOfType(objectType).get());
    return list;
}

void clsCollDesigns::correctColors(quint32 oldMaskColour, quint32 newMaskColour)
{
    for (int i = getNumberOfDesigns(); i >= 1; --i)
        if (const DesignPtr design = getDesign(i))
            design->correctColors(oldMaskColour, newMaskColour);
}

bool clsCollDesigns::isTranslucent() const
{
    const DesignPtr design = getCurrentDesign();
    // Without a current design the answer is false, and the caller can take the plain drawing
    // path.
    return design && design->isTranslucent();
}

void clsCollDesigns::draw(clsDrawContext& context)
{
    if (const DesignPtr design = getCurrentDesign())
        design->draw(context);
}

bool clsCollDesigns::translucentDraw(clsDrawContext& context, std::shared_ptr<clsUpdateArea>& updateArea)
{
    const DesignPtr design = getCurrentDesign();
    // The update area is passed on by reference, so an area made by the design reaches the caller.
    return design && design->translucentDraw(context, updateArea);
}

bool clsCollDesigns::setProperty(int property, const QVariant& value)
{
    const DesignPtr design = getCurrentDesign();
    // False covers both a missing current design and a design that did not take the value.
    return design && design->setProperty(property, value);
}

bool clsCollDesigns::isPropertyEditable(int property) const
{
    const DesignPtr design = getCurrentDesign();
    return design && design->isPropertyEditable(property);
}

QVariant clsCollDesigns::getProperty(int property) const
{
    const DesignPtr design = getCurrentDesign();
    // An invalid QVariant marks the missing design, which callers can tell from a real value.
    return design ? design->getProperty(property) : QVariant();
}

bool clsCollDesigns::isPropertyTrue(int property) const
{
    const DesignPtr design = getCurrentDesign();
    return design && design->isPropertyTrue(property);
}
