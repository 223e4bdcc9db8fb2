/*
 * Keeps a card source's stock-control options and carries them to and from tagged text.
 * writeObject and readObject meet through six shared key names, so renaming a key on one side
 * means the other no longer finds it. Copying goes through the setters, and initializeObject
 * supplies the defaults whenever no source is given.
 */
#include "tracking/clsOptionsInventoryControl.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsOptionsInventoryControl);

// Repeats the values of the field initializers in the class; the constructor runs this after them,
// so a default changed there alone has no effect.
void clsOptionsInventoryControl::initializeObject()
{
    m_controlInventory = false;
    m_quantityField.clear();
    m_restockField.clear();
    m_displayRestockMsg = false;
    m_emailRestockMsg = false;
    m_emailRecipients.clear();
}

void clsOptionsInventoryControl::assignObject(const clsOptionsInventoryControl* other)
{
    if (!other) {
        initializeObject();
        return;
    }
    setControlInventory(other->getControlInventory());
    setQuantityField(other->getQuantityField());
    setRestockField(other->getRestockField());
    setDisplayRestockMsg(other->getDisplayRestockMsg());
    setEmailRestockMsg(other->getEmailRestockMsg());
    setEmailRecipients(other->getEmailRecipients());
}

bool clsOptionsInventoryControl::assignObject(const infPersistentObject& other)
{
    const auto* typed = dynamic_cast<const clsOptionsInventoryControl*>(&other);
    // An object of another type is refused before anything is written, so the current options stay
    // as they were.
    if (!typed)
        return false;
    assignObject(typed);
    return true;
}

bool clsOptionsInventoryControl::readObject(const QString& text)
{
    // Empty text counts as success and keeps the current values. Non-empty text replaces them: a
    // switch whose key is absent becomes false, whatever it held before.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    setControlInventory(s.readBoolean(text, QStringLiteral("ControlInventory"), false));
    setQuantityField(s.readString(text, QStringLiteral("QuantityField")));
    setRestockField(s.readString(text, QStringLiteral("RestockField")));
    setDisplayRestockMsg(s.readBoolean(text, QStringLiteral("DisplayRestockMsg"), false));
    setEmailRestockMsg(s.readBoolean(text, QStringLiteral("EmailRestockMsg"), false));
    setEmailRecipients(s.readString(text, QStringLiteral("EmailRecipients")));
    return true;
}

QString clsOptionsInventoryControl::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("ControlInventory"), m_controlInventory)
                                          + s.writeString(QStringLiteral("QuantityField"), m_quantityField)
                                          + s.writeString(QStringLiteral("RestockField"), m_restockField)
                                          + s.writeBoolean(QStringLiteral("DisplayRestockMsg"), m_displayRestockMsg)
                                          + s.writeBoolean(QStringLiteral("EmailRestockMsg"), m_emailRestockMsg)
                                          + s.writeString(QStringLiteral("EmailRecipients"), m_emailRecipients));
}
