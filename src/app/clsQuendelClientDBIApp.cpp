/*
 * Gives typed access to the settings kept in the workstation's client database. Readers and
 * writers pair a key with text or binary content and go through small helpers that first ask
 * isConnected, so without a linked database reads come back empty and writes do nothing. Nothing
 * is cached: the database is fetched through a callback at each use. The company address and the
 * workstation options do more than pass a value on, since reading them can also write, to bring an
 * older stored form up to the current one.
 */
#include "base/clsQuendelClientDBIApp.h"

#include "app/clsQuendelClientDB.h"
#include "base/modApp.h"
#include "company/clsCompanyAddress.h"
#include "platform/CipherHelper.h"
#include "company/modFileCompany.h"
#include "document/modCompressedString.h"
#include "platform/EditionFeatures.h"
#include "util/modString.h"
#include "workstation/clsWorkstation.h"

namespace {
const QString kCompanyAddress = QStringLiteral("CompanyAddress");
const QString kWorkstation = QStringLiteral("WorkstationProperties");
const QString kLanguage = QStringLiteral("L10Language");
const QString kShowLanguage = QStringLiteral("ShowL10Choice");
const QString kShowConnect = QStringLiteral("ShowConnectToQuendelDb");
const QString kLastUser = QStringLiteral("LastUserID");
const QString kFileVersion = QStringLiteral("FileVersion");
const QString kAdminDBPath = QStringLiteral("AdminDBPath");
const QString kSharedFolder = QStringLiteral("SharedFolderLocation");

// Numbers are stored as text. Outer blanks are dropped, and text that is empty, not a whole number
// or too large for an int gives 0: " 42 " reads as 42, "42x" as 0. Callers therefore cannot tell a
// stored 0 from a missing value.
int toInt(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}
}

clsQuendelClientDB* clsQuendelClientDBIApp::getActiveClientDB() const
{
    return eveGetActiveClientDB ? eveGetActiveClientDB() : nullptr;
}

// A database object can exist without an open file, so both the pointer and its link are tested.
// The helpers below rely on this before they dereference getActiveClientDB.
bool clsQuendelClientDBIApp::isConnected() const
{
    const clsQuendelClientDB* db = getActiveClientDB();
    return db && db->isLinked();
}

QString clsQuendelClientDBIApp::readKeyText(const QString& key) const
{
    if (!isConnected())
        return {};
    return getActiveClientDB()->getValue(key);
}

void clsQuendelClientDBIApp::writeKeyText(const QString& key, const QString& value)
{
    if (isConnected())
        getActiveClientDB()->setValue(key, value);
}

// The key is given an empty value and no removal is requested; readers that test isEmpty then take
// it as not set.
void clsQuendelClientDBIApp::clearKeyText(const QString& key) { writeKeyText(key, QString()); }

QByteArray clsQuendelClientDBIApp::readKeyBinary(const QString& key) const
{
    if (!isConnected())
        return {};
    return getActiveClientDB()->getBinaryValue(key);
}

void clsQuendelClientDBIApp::writeKeyBinary(const QString& key, const QByteArray& value)
{
    if (isConnected())
        getActiveClientDB()->setBinaryValue(key, value);
}

QString clsQuendelClientDBIApp::readSharedFolderLocation() const { return readKeyText(kSharedFolder); }
void clsQuendelClientDBIApp::writeSharedFolderLocation(const QString& path) { writeKeyText(kSharedFolder, path); }
void clsQuendelClientDBIApp::clearSharedFolderLocation() { clearKeyText(kSharedFolder); }
QString clsQuendelClientDBIApp::readAdminDBPath() const { return readKeyText(kAdminDBPath); }
void clsQuendelClientDBIApp::writeAdminDBPath(const QString& path) { writeKeyText(kAdminDBPath, path); }
int clsQuendelClientDBIApp::readLastUserID() const { return toInt(readKeyText(kLastUser)); }
void clsQuendelClientDBIApp::writeLastUserID(int userId) { writeKeyText(kLastUser, QString::number(userId)); }
QString clsQuendelClientDBIApp::readFileVersion() const { return readKeyText(kFileVersion); }
void clsQuendelClientDBIApp::writeFileVersion(const QString& version) { writeKeyText(kFileVersion, version); }
// Sharing has no flag of its own: a stored folder path means shared, and clearing that path ends
// it.
bool clsQuendelClientDBIApp::isProgramDataFolderShared() const { return !readSharedFolderLocation().isEmpty(); }
int clsQuendelClientDBIApp::readL10Language() const { return toInt(readKeyText(kLanguage)); }
void clsQuendelClientDBIApp::writeL10Language(int languageId) { writeKeyText(kLanguage, QString::number(languageId)); }

bool clsQuendelClientDBIApp::readShowL10Choice() const
{
    return modString::parseBoolean(readKeyText(kShowLanguage), true);
}

void clsQuendelClientDBIApp::writeShowL10Choice(bool show) { writeKeyText(kShowLanguage, modString::booleanText(show)); }

bool clsQuendelClientDBIApp::readShowConnectToQuendelDatabase() const
{
    return modString::parseBoolean(readKeyText(kShowConnect), true);
}

void clsQuendelClientDBIApp::writeShowConnectToQuendelDatabase(bool show)
{
    writeKeyText(kShowConnect, modString::booleanText(show));
}

// Settles the location in steps: the stored address, then the path under AdminDBPath, then the
// default company address. A later step runs only while the location is still empty, so a stored
// address without a location falls through as well. A location found this way is returned but not
// stored.
std::shared_ptr<clsCompanyAddress> clsQuendelClientDBIApp::readCompanyAddress() const
{
    // The address enciphers its own password; an earlier version's clear password reads as it is.
    auto address = std::make_shared<clsCompanyAddress>();
    // The raw text is kept beside the object because the test for the former form needs the text
    // as it was stored.
    const QString text = readKeyText(kCompanyAddress);
    if (!text.isEmpty()) {
        address->readObject(text);
        // A password of the former shared-key form is written back once under this installation's key.
        if (CipherHelper::holdsFormerForm(text))
            const_cast<clsQuendelClientDBIApp*>(this)->writeKeyText(kCompanyAddress, address->writeObject());
    } else
        address->setLocation(QString());
    if (address->getLocation().isEmpty())
        address->setAddress(cdtCompanyFile, readAdminDBPath(), QString());
    if (address->getLocation().isEmpty())
        address->setAddress(cdtCompanyFile, modFileCompany::getDefaultCompanyAddress()->getLocation(), QString());
    return address;
}

void clsQuendelClientDBIApp::writeCompanyAddress(const clsCompanyAddress* address)
{
    auto features = modApp::getEditionFeatures();
    if (!address || (features && features->isCompanyAddressShared()))
        return;
    // Each write enciphers the password with a new nonce, so an unchanged address is left alone
    // rather than rewriting the file at every start.
    if (isConnected() && address->isStoredAs(readKeyText(kCompanyAddress)))
        return;
    writeKeyText(kCompanyAddress, address->writeObject());
}

// The result is never null; without stored options the caller still gets an object. Text and
// binary content share one key but lie in separate columns, and the text is looked at first.
std::shared_ptr<clsWorkstation> clsQuendelClientDBIApp::readWorkstationProperties()
{
    auto workstation = std::make_shared<clsWorkstation>();
    const QString text = readKeyText(kWorkstation);
    if (!text.isEmpty()) {
        // An older store keeps the options as plain text: move them into the binary value.
        workstation->readObject(text);
        // Emptying the text sends the next read to the binary value. If it stayed, the old text
        // would win over options saved later.
        clearKeyText(kWorkstation);
        writeKeyBinary(kWorkstation, modCompressedString::writeObjectToCompressedBuffer(*workstation));
        return workstation;
    }
    modCompressedString::readObjectFromCompressedBuffer(*workstation, readKeyBinary(kWorkstation));
    return workstation;
}

void clsQuendelClientDBIApp::writeWorkstationProperties(const clsWorkstation* workstation)
{
    if (!workstation)
        return;
    // Only the binary value is written. It counts at the next read because
    // readWorkstationProperties has emptied any older text.
    writeKeyBinary(kWorkstation, modCompressedString::writeObjectToCompressedBuffer(*workstation));
}
