#pragma once

#include "base/infPersistentObject.h"

#include <QVariant>

#include <memory>

class clsArrayList;
class clsDrawContext;
class clsIntegratedChip;
class clsMagStripe;
class clsRFIDChip;
class clsWDOSession;

// What a card document writes into the card rather than print on it: one magnetic stripe, one
// integrated chip and one RFID chip, owned for the document's whole life and saved together as
// the "IDModules" section. Every query asks all three, stripe first.
class clsIDModules : public infPersistentObject
{
public:
    clsIDModules();

    // The owned modules themselves; the setters copy into them and never take the given one over.
    std::shared_ptr<clsMagStripe> getMagStripe() const { return m_stripe; }
    void setMagStripe(const clsMagStripe* stripe);
    std::shared_ptr<clsIntegratedChip> getIntegratedChip() const { return m_chip; }
    void setIntegratedChip(const clsIntegratedChip* chip);
    std::shared_ptr<clsRFIDChip> getRFIDChip() const { return m_rfid; }
    void setRFIDChip(const clsRFIDChip* chip);

    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool readObjectView(const TaggedTextView& text) override;
    QString getSaveTag() const override { return QStringLiteral("IDModules"); }
    QString getClassName() const override { return QStringLiteral("clsIDModules"); }
    bool isSameAs(const clsIDModules* other) const { return other && other->writeObject() == writeObject(); }

    bool isSerialized() const;
    bool needsSerialUpdate(clsDrawContext& context) const;
    bool isLinkedWithDB(const clsWDOSession* session) const;
    bool containsDBField(const QString& fieldName) const;
    bool containsAnyDBField() const;
    bool requiresPrompting() const;
    std::shared_ptr<clsArrayList> getObjectsOfType(int objectType) const;
    // Stripe, chip, then RFID chip; on a printer this encodes, but the print engine runs the
    // encoding steps itself to learn whether the card may go on.
    void draw(clsDrawContext& context);
    bool setProperty(int property, const QVariant& value);
    bool isPropertyEditable(int property) const;
    QVariant getProperty(int property) const;

    // Whether anything is to be encoded: a track, a chip set, the RFID tag.
    bool isAnyTrackEnabled() const;
    bool isAnyChipEncodingEnabled() const;
    bool isRFIDEnabled() const;

private:
    std::shared_ptr<clsMagStripe> m_stripe;
    std::shared_ptr<clsIntegratedChip> m_chip;
    std::shared_ptr<clsRFIDChip> m_rfid;
};
