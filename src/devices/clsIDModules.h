#pragma once

#include "document/clsKeptSection.h"

class clsDrawContext;
class clsWDOSession;

// A document's encoding modules (magnetic stripe, contact chip, RFID). Until card encoding is
// built they hold no field and draw nothing; their stored text is kept as it is.
class clsIDModules : public clsKeptSection
{
public:
    QString getSaveTag() const override { return QStringLiteral("IDModules"); }
    QString getClassName() const override { return QStringLiteral("clsIDModules"); }
    bool isSerialized() const { return false; }
    bool needsSerialUpdate(clsDrawContext&) const { return false; }
    bool isLinkedWithDB(const clsWDOSession*) const { return false; }
    bool containsDBField(const QString&) const { return false; }
    bool containsAnyDBField() const { return false; }
    bool requiresPrompting() const { return false; }
    bool setProperty(int, const QVariant&) { return false; }
    void draw(clsDrawContext&) {}
};
