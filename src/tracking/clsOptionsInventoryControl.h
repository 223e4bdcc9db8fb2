/*
 * Declares the stock-control options as plain values with a stored text form. The setters check
 * nothing, neither that a column exists nor that the switches agree with each other, so code using
 * the options has to cope with blank column names. A new object starts with everything off and
 * blank.
 */
#pragma once

#include "base/infPersistentObject.h"

// Whether a card source's records carry a stock quantity with a restock level, and whether
// falling below it is shown (and e-mailed) after a check-out.
class clsOptionsInventoryControl : public infPersistentObject
{
public:
    clsOptionsInventoryControl() { initializeObject(); }

    bool getControlInventory() const { return m_controlInventory; }
    void setControlInventory(bool on) { m_controlInventory = on; }
    QString getQuantityField() const { return m_quantityField; }
    void setQuantityField(const QString& column) { m_quantityField = column; }
    QString getRestockField() const { return m_restockField; }
    void setRestockField(const QString& column) { m_restockField = column; }
    bool getDisplayRestockMsg() const { return m_displayRestockMsg; }
    void setDisplayRestockMsg(bool on) { m_displayRestockMsg = on; }
    bool getEmailRestockMsg() const { return m_emailRestockMsg; }
    void setEmailRestockMsg(bool on) { m_emailRestockMsg = on; }
    QString getEmailRecipients() const { return m_emailRecipients; }
    void setEmailRecipients(const QString& recipients) { m_emailRecipients = recipients; }

    // Handed none, returns to the defaults.
    void assignObject(const clsOptionsInventoryControl* other);
    // Accepts a base reference and returns false when the object behind it is of another type;
    // otherwise it hands over to the pointer overload.
    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    // Names the block that writeObject puts around the values, so changing it changes the stored
    // format.
    QString getSaveTag() const override { return QStringLiteral("OptionsInventoryControl"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsInventoryControl"); }
    void initializeObject();

private:
    bool m_controlInventory = false;
    QString m_quantityField;
    QString m_restockField;
    bool m_displayRestockMsg = false;
    bool m_emailRestockMsg = false;
    QString m_emailRecipients;
};
