#pragma once

#include "util/infPersistentObject.h"

// This workstation's options. So far it stores the workstation's location.
class clsWorkstation : public infPersistentObject
{
public:
    QString getClassName() const override { return QStringLiteral("clsWorkstation"); }
    QString getSaveTag() const override { return QStringLiteral("Workstation"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    int getLocationID() const { return m_locationId; }
    void setLocationID(int id) { m_locationId = id; }
    // Kept for this run only until the workstation's options are stored whole.
    int getUndoRedoLevel() const { return m_undoRedoLevel; }
    void setUndoRedoLevel(int levels) { m_undoRedoLevel = levels; }
    int getDisplayUnits() const { return m_displayUnits; }
    void setDisplayUnits(int unit) { m_displayUnits = unit; }
    int getSaveAsDPI() const { return m_saveAsDPI; }
    void setSaveAsDPI(int dpi) { m_saveAsDPI = dpi; }

private:
    int m_locationId = 0;
    int m_undoRedoLevel = 10;
    int m_displayUnits = 1;
    int m_saveAsDPI = 72;
};
