#pragma once

#include "base/infPersistentObject.h"

#include <memory>

class clsCompositeField;

// The RFID tag of a card or label: whether it is written and the composite text it carries.
// Turning it off keeps the text.
class clsRFIDData : public infPersistentObject
{
public:
    clsRFIDData();

    bool assignObject(const infPersistentObject& other) override;
    void setRFIDEnabled(bool enabled) { m_enabled = enabled; }
    bool isRFIDEnabled() const { return m_enabled; }
    // Copies the field in; none empties the data.
    void setCompositeField(const clsCompositeField* field);
    std::shared_ptr<clsCompositeField> getCompositeField() const { return m_data; }

    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("RFIDData"); }
    QString getClassName() const override { return QStringLiteral("clsRFIDData"); }

private:
    bool m_enabled = false;
    std::shared_ptr<clsCompositeField> m_data;
};
