#pragma once

#include "util/infPersistentObject.h"

// This workstation's options. So far it keeps the workstation's location and its working folder.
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
    // The folder that file dialogs start in; empty until one is chosen.
    QString getWorkingDirectory() const { return m_workingDirectory; }
    void setWorkingDirectory(const QString& folder) { m_workingDirectory = folder; }

private:
    int m_locationId = 0;
    QString m_workingDirectory;
};
