#pragma once

#include <QString>

#include <functional>
#include <memory>

class clsQuendelClientDB;
class clsCompanyAddress;
class clsWorkstation;

// Typed access to the workstation's settings in the local client database.
// Reads answer their defaults and writes do nothing while the database is not connected.
class clsQuendelClientDBIApp
{
public:
    // Answered by the owning client database with itself.
    std::function<clsQuendelClientDB*()> eveGetActiveClientDB;

    QString readSharedFolderLocation() const;
    void writeSharedFolderLocation(const QString& path);
    void clearSharedFolderLocation();
    QString readAdminDBPath() const;
    void writeAdminDBPath(const QString& path);
    int readLastUserID() const;
    void writeLastUserID(int userId);
    QString readFileVersion() const;
    void writeFileVersion(const QString& version);
    bool isProgramDataFolderShared() const;
    std::shared_ptr<clsCompanyAddress> readCompanyAddress() const;
    void writeCompanyAddress(const clsCompanyAddress* address);
    std::shared_ptr<clsWorkstation> readWorkstationProperties();
    void writeWorkstationProperties(const clsWorkstation* workstation);
    int readL10Language() const;
    void writeL10Language(int languageId);
    bool readShowL10Choice() const;
    void writeShowL10Choice(bool show);
    bool readShowConnectToQuendelDatabase() const;
    void writeShowConnectToQuendelDatabase(bool show);

private:
    clsQuendelClientDB* getActiveClientDB() const;
    bool isConnected() const;
    QString readKeyText(const QString& key) const;
    void writeKeyText(const QString& key, const QString& value);
    void clearKeyText(const QString& key);
    QByteArray readKeyBinary(const QString& key) const;
    void writeKeyBinary(const QString& key, const QByteArray& value);
};
