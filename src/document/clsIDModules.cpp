/*
 * Passes each request for a card's encoded content on to the magnetic stripe, the integrated chip
 * and the RFID chip, and joins their answers into one. The three modules are created in the
 * constructor and not replaced afterwards: setters, assignment and reading change them in place,
 * so a pointer handed out earlier keeps showing the current state. Yes/no questions put to all
 * three are joined with "or", setProperty with "and", while reading a property asks the stripe
 * alone. The end of the code keeps one process-wide slot through which the card encoding steps are
 * installed and fetched.
 */
#include "document/clsIDModules.h"

#include "document/clsIntegratedChip.h"
#include "document/infCardEncodingSteps.h"
#include "document/clsMagStripe.h"
#include "document/clsRFIDChip.h"
#include "document/clsRFIDData.h"
#include "platform/TaggedTextSerializer.h"
#include "util/clsArrayList.h"

clsIDModules::clsIDModules()
    : m_stripe(std::make_shared<clsMagStripe>()), m_chip(std::make_shared<clsIntegratedChip>()),
      m_rfid(std::make_shared<clsRFIDChip>())
{
}

void clsIDModules::setMagStripe(const clsMagStripe* stripe)
{
    // Null leaves the stripe as it is and does not reset it; the two setters below follow the same
    // rule.
    if (stripe)
        m_stripe->assignObject(*stripe);
}

void clsIDModules::setIntegratedChip(const clsIntegratedChip* chip)
{
    if (chip)
        m_chip->assignObject(*chip);
}

void clsIDModules::setRFIDChip(const clsRFIDChip* chip)
{
    if (chip)
        m_rfid->assignObject(*chip);
}

bool clsIDModules::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsIDModules*>(&other);
    // An object of another class is refused before any module has been touched.
    if (!o)
        return false;
    setMagStripe(o->m_stripe.get());
    setIntegratedChip(o->m_chip.get());
    setRFIDChip(o->m_rfid.get());
    return true;
}

QString clsIDModules::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString crlf = QStringLiteral("\r\n");
    // The stripe's text is already its own block, so its items stand two "MagStripe" levels deep.
    return s.writeBlock(getSaveTag(), s.writeBlock(m_stripe->getSaveTag(), m_stripe->writeObject()) + crlf
                                          + s.writeBlock(m_chip->getSaveTag(), m_chip->writeObject()) + crlf
                                          + s.writeBlock(m_rfid->getSaveTag(), m_rfid->writeObject()) + crlf);
}

bool clsIDModules::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsIDModules::readObjectView(const TaggedTextView& text)
{
    TaggedTextView rest = text;
    // The sections are taken in the order in which writeObject writes them.
    const TaggedTextView stripe = rest.takeBlock(m_stripe->getSaveTag());
    const TaggedTextView chip = rest.takeBlock(m_chip->getSaveTag());
    const TaggedTextView rfid = rest.takeBlock(m_rfid->getSaveTag());
    // An absent or empty section leaves its module with what it held before, so reading into a
    // used object is not a reset. The inner readBlock goes one level further down, to match the
    // nesting that writeObject produces.
    if (!stripe.isEmpty())
        m_stripe->readObjectView(stripe.readBlock(m_stripe->getSaveTag()));
    if (!chip.isEmpty())
        m_chip->readObjectView(chip.readBlock(m_chip->getSaveTag()));
    if (!rfid.isEmpty())
        m_rfid->readObjectView(rfid.readBlock(m_rfid->getSaveTag()));
    return true;
}

// No short cut after a true answer: every module is asked.
bool clsIDModules::isSerialized() const
{
    const bool a = m_stripe->isSerialized(), b = m_chip->isSerialized(), c = m_rfid->isSerialized();
    return a || b || c;
}

bool clsIDModules::needsSerialUpdate(clsDrawContext& context) const
{
    // All three answers are fetched before they are joined, so a true from the stripe does not
    // keep the context from reaching the two chips.
    const bool a = m_stripe->needsSerialUpdate(context), b = m_chip->needsSerialUpdate(context),
               c = m_rfid->needsSerialUpdate(context);
    return a || b || c;
}

bool clsIDModules::isLinkedWithDB(const clsWDOSession* session) const
{
    const bool a = m_stripe->isLinkedWithDB(session), b = m_chip->isLinkedWithDB(session),
               c = m_rfid->isLinkedWithDB(session);
    return a || b || c;
}

bool clsIDModules::containsDBField(const QString& fieldName) const
{
    const bool a = m_stripe->containsDBField(fieldName), b = m_chip->containsDBField(fieldName),
               c = m_rfid->containsDBField(fieldName);
    return a || b || c;
}

bool clsIDModules::containsAnyDBField() const
{
    const bool a = m_stripe->containsAnyDBField(), b = m_chip->containsAnyDBField(), c = m_rfid->containsAnyDBField();
    return a || b || c;
}

bool clsIDModules::requiresPrompting() const
{
    const bool a = m_stripe->requiresPrompting(), b = m_chip->requiresPrompting(), c = m_rfid->requiresPrompting();
    return a || b || c;
}

std::shared_ptr<clsArrayList> clsIDModules::getObjectsOfType(int objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    // The braced list keeps the three returned lists alive for the whole loop. A null one is
    // skipped, and the caller gets a list object even when there is nothing in it.
    for (const auto& own : {m_stripe->getObjectsOfType(objectType), m_chip->getObjectsOfType(objectType),
                            m_rfid->getObjectsOfType(objectType)})
        if (own)
            list->append(own.get());
    return list;
}

void clsIDModules::draw(clsDrawContext& context)
{
    m_stripe->draw(context);
    m_chip->draw(context);
    // The RFID chip needs a place to put its error state; the value ends here because draw has no
    // result to carry it.
    bool error = false;
    m_rfid->draw(context, error);
}

bool clsIDModules::setProperty(int property, const QVariant& value)
{
    // Each module is given the value even when an earlier one refuses it, so after a false result
    // one or two of them may already have changed.
    const bool a = m_stripe->setProperty(property, value), b = m_chip->setProperty(property, value),
               c = m_rfid->setProperty(property, value);
    return a && b && c;
}

// The stripe speaks for all three here and in getProperty, although setProperty writes to each of
// them.
bool clsIDModules::isPropertyEditable(int property) const { return m_stripe->isPropertyEditable(property); }
QVariant clsIDModules::getProperty(int property) const { return m_stripe->getProperty(property); }

bool clsIDModules::isAnyTrackEnabled() const { return m_stripe->isAnyTrackEnabled(); }
bool clsIDModules::isAnyChipEncodingEnabled() const { return m_chip->isAnyEncodingEnabled(); }
bool clsIDModules::isRFIDEnabled() const { return m_rfid->getRFIDData()->isRFIDEnabled(); }

namespace modCardEncodingSteps {
namespace {
std::shared_ptr<infCardEncodingSteps>& installed()
{
    // Created on the first call, so the slot can be used during static initialisation elsewhere
    // without depending on the order of source files.
    static std::shared_ptr<infCardEncodingSteps> steps;
    return steps;
}
} // namespace

// Replaces what was installed before and gives up this slot's share in it; installing null empties
// the slot.
void install(std::shared_ptr<infCardEncodingSteps> steps) { installed() = std::move(steps); }
// The pointer is borrowed: null until steps are installed, and valid only while this slot or
// another owner holds them.
infCardEncodingSteps* get() { return installed().get(); }
} // namespace modCardEncodingSteps
