#pragma once

#include "util/infPersistentObject.h"

// This workstation's options. So far it keeps the workstation's location and its working
// directory for files.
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
    // The folder the file dialogs start in and remember; a path that names no folder (or none)
    // becomes the program folder.
    void setWorkingDirectory(const QString& path);
    QString getWorkingDirectory() const;

    // Kept for this run only until the workstation's options are stored whole.
    int getUndoRedoLevel() const { return m_undoRedoLevel; }
    void setUndoRedoLevel(int levels) { m_undoRedoLevel = levels; }
    int getDisplayUnits() const { return m_displayUnits; }
    void setDisplayUnits(int unit) { m_displayUnits = unit; }
    int getSaveAsDPI() const { return m_saveAsDPI; }
    void setSaveAsDPI(int dpi) { m_saveAsDPI = dpi; }

private:
    int m_locationId = 0;
    QString m_workingDirectory;
    int m_undoRedoLevel = 10;
    int m_displayUnits = 1;
    int m_saveAsDPI = 72;
};
