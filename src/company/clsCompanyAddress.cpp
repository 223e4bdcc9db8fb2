/*
 * Holds the company database's address, converts it to and from tagged text, and turns it into the
 * clsWDOAddress that opens the database. Writing moves a password typed into a connection string
 * to the enciphered password item; reading accepts older key names and clear passwords as well.
 * isStoredAs combines both directions to tell whether a stored text has to be written again.
 * Built-in server credentials enter only in getWDOAddress and never reach the stored fields.
 */
#include "company/clsCompanyAddress.h"

#include "data/core/clsWDOAddress.h"
#include "base/modClasses.h"
#include "platform/CipherHelper.h"
#include "platform/ProgramSettings.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/ConnectionSecrets.h"
#include "util/modFilePathsCommon.h"

RALLYON_REGISTER_CLASS(clsCompanyAddress);

namespace {
// These are keys of the stored format: after a change to one of them, addresses already saved
// would no longer be found under it.
const QString kDatabaseType = QStringLiteral("DatabaseType");
const QString kLocation = QStringLiteral("Location");
const QString kDatabase = QStringLiteral("Database");
const QString kLogin = QStringLiteral("Login");
const QString kPassword = QStringLiteral("Password");
} // namespace

// A new address points at the sample company file. readObject does not fall back to it: a block
// without a location gives an empty one.
clsCompanyAddress::clsCompanyAddress()
    : m_location(modFilePathsCommon::getSampleCompanyFilePath())
{
}

QString clsCompanyAddress::getBuiltInServerLogin()
{
    return ProgramSettings::value(QStringLiteral("CompanyServer/Login"), QStringLiteral("sa")).toString();
}

QString clsCompanyAddress::getBuiltInServerPassword()
{
    return ProgramSettings::value(QStringLiteral("CompanyServer/Password"), QString()).toString();
}

bool clsCompanyAddress::IsFileBased() const
{
    // Decides IsServerBased too, so a type added to the enumeration counts as server based until
    // it is listed here.
    return m_databaseType == cdtCompanyFile || m_databaseType == cdtProtectedAccessFile;
}

void clsCompanyAddress::setAddress(int type, const QString& location, const QString& database)
{
    m_databaseType = type;
    m_location = location;
    m_database = database;
}

bool clsCompanyAddress::isSameAs(const clsCompanyAddress* other) const
{
    // An exact, case-sensitive comparison: two spellings of one path are different addresses. None
    // is never the same.
    return other && m_databaseType == other->m_databaseType && m_location == other->m_location
           && m_database == other->m_database && m_login == other->m_login && m_password == other->m_password;
}

bool clsCompanyAddress::isStoredAs(const QString& text) const
{
    const auto& s = TaggedTextSerializer::instance();
    // All five present keys must be there, so a block with the older names is reported as outdated
    // even if it reads back to equal values.
    for (const QString& key : {kDatabaseType, kLocation, kDatabase, kLogin, kPassword}) {
        if (!s.hasTag(text, key))
            return false;
    }
    // A password kept in the clear or under the former shared key must be written afresh.
    const QString password = s.readString(text, kPassword);
    if (!password.isEmpty() && (!CipherHelper::isEnciphered(password) || CipherHelper::holdsFormerForm(password)))
        return false;
    clsCompanyAddress stored;
    stored.readObject(text);
    // Compared as it would read back, so a password typed into a connection string counts as the password item.
    clsCompanyAddress written;
    // Comparing the texts themselves would not work, because enciphering the same password twice
    // gives different text.
    written.readObject(writeObject());
    return stored.isSameAs(&written);
}

void clsCompanyAddress::assignObject(const clsCompanyAddress* other)
{
    if (other == this)
        return;
    // A fresh object supplies the initial values, so they stay defined in the constructor and the
    // member initialisers alone.
    const clsCompanyAddress initial;
    const clsCompanyAddress& from = other ? *other : initial;
    m_databaseType = from.m_databaseType;
    m_location = from.m_location;
    m_database = from.m_database;
    m_login = from.m_login;
    m_password = from.m_password;
}

bool clsCompanyAddress::assignObject(const infPersistentObject& other)
{
    // An object of another class is refused and leaves this one unchanged.
    const auto* o = dynamic_cast<const clsCompanyAddress*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsCompanyAddress::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString crlf = QStringLiteral("\r\n");
    // A password typed into a connection string is kept enciphered in the password item only.
    QString location = m_location;
    QString password = m_password;
    if (m_databaseType == cdtConnectionString) {
        QString typed;
        // The typed password is cut from the stored location in every case, but used only if the
        // password item is empty: with p1 typed and p2 in the item, p2 is kept. The member fields
        // do not change.
        location = ConnectionSecrets::withoutPassword(m_location, &typed);
        if (password.isEmpty())
            password = typed;
    }
    return s.writeBlock(getSaveTag(), s.writeValue(kDatabaseType, m_databaseType) + crlf
                                          + s.writeString(kLocation, location) + crlf
                                          + s.writeString(kDatabase, m_database) + crlf
                                          + s.writeString(kLogin, m_login) + crlf
                                          + s.writeString(kPassword, CipherHelper::forInstallation().encipher(password)) + crlf);
}

bool clsCompanyAddress::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // An earlier form of the block named two items differently; a missing key reads as empty.
    const auto readText = [&](const QString& key, const QString& olderKey) {
        // Presence decides, not content: a present key with an empty value wins over a filled
        // older one.
        if (s.hasTag(text, key))
            return s.readString(text, key);
        return olderKey.isEmpty() ? QString() : s.readString(text, olderKey);
    };
    // The present key is tried first, then the older one, then the company file as the default.
    // The number is not checked against the known types.
    m_databaseType = s.hasTag(text, kDatabaseType) ? s.readInt(text, kDatabaseType, cdtCompanyFile)
                                                   : s.readInt(text, QStringLiteral("DBType"), cdtCompanyFile);
    m_location = readText(kLocation, QString());
    m_database = readText(kDatabase, QStringLiteral("DatabaseName"));
    m_login = readText(kLogin, QString());
    const QString stored = readText(kPassword, QString());
    // Such a password is enciphered at the next writeObject, and isStoredAs reports its text as
    // outdated until then.
    if (!CipherHelper::isEnciphered(stored)) {
        m_password = stored; // written in the clear by an earlier version
    } else {
        const QString plain = CipherHelper::forInstallation().decipher(stored);
        // A text that does not decipher (another installation's key) leaves the password as it was.
        if (!plain.isNull())
            m_password = plain;
        else
            m_password.clear();
    }
    return true;
}

std::shared_ptr<clsWDOAddress> clsCompanyAddress::getWDOAddress() const
{
    auto address = std::make_shared<clsWDOAddress>();
    switch (m_databaseType) {
    case cdtCompanyFile:
        // The company file is a SQLite file: it needs no password.
        address->setDBType(dskAccess);
        address->setFilePath(m_location);
        break;
    case cdtInternalServer: {
        // Login and password are filled in separately, each only when its own field is empty.
        const QString login = m_login.isEmpty() ? getBuiltInServerLogin() : m_login;
        const QString password = m_password.isEmpty() ? getBuiltInServerPassword() : m_password;
        address->setDBType(dskConnectionString);
        address->setUserID(login);
        address->setUserPassword(password);
        // The server is addressed as location, backslash, instance name, so the location must hold
        // the machine name without an instance.
        address->setConnectionSettings(modWDODBTypes::getInternalServerConnectionString(
            m_location + QStringLiteral("\\") + modFilePathsCommon::getServerInstanceName(), m_database, login, password));
        break;
    }
    case cdtProtectedAccessFile:
        address->setDBType(dskAccess);
        address->setFilePath(m_location);
        address->setUserPassword(m_password);
        break;
    case cdtODBCFileDSN:
    case cdtODBCDSN:
    case cdtDataLinkFile:
    case cdtConnectionString: {
        static const int kinds[] = {dskODBCFileDSN, dskODBCDSN, dskDataLinkFile, dskConnectionString};
        // The table is indexed by the distance from cdtODBCFileDSN, so these four types must have
        // consecutive values in the order of the table: the first gives index 0, the last index 3.
        address->setDBType(kinds[m_databaseType - cdtODBCFileDSN]);
        address->setConnectionSettings(m_location);
        address->setUserID(m_login);
        address->setUserPassword(m_password);
        break;
    }
    // An unknown type yields an address with nothing set, not a null pointer.
    default:
        break;
    }
    return address;
}
