/*
 * Describes a data source by a type code, a settings string and a sign-in, and derives connection
 * strings, file paths and table names from them. The type code decides how the settings string is
 * read, so it has to be set before setFilePath or the getters are used. For the company database
 * the connection comes from a provider that the program installs. The user name and password are
 * enciphered when written as tagged text, and synchronizeAddress tells listeners when the address
 * differs from its last snapshot.
 */
#include "data/core/clsWDOAddress.h"

#include "data/kinds/HelperUtilities.h"
#include "data/kinds/modWDODBTypeDbase.h"
#include "data/kinds/modWDODBTypeExcel.h"
#include "data/kinds/modWDODBTypeFoxpro.h"
#include "data/kinds/modWDODBTypes.h"
#include "platform/CipherHelper.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/ConnectionSecrets.h"
#include "platform/recordset/clsEventLock.h"
#include "util/modFilePathsCommon.h"

namespace {

// A static inside a function is created on first use, so a provider can be installed at any point
// of start-up. It is shared by every address in the process, and tests false until one is set.
clsWDOAddress::CompanyAddressProvider& companyProvider()
{
    static clsWDOAddress::CompanyAddressProvider provider;
    return provider;
}

std::function<QString()>& samplePathProvider()
{
    static std::function<QString()> provider;
    return provider;
}

// Values written by the older form of the block: enciphered the same way, or plain.
QString readOlderEnciphered(const QString& value)
{
    if (CipherHelper::isEnciphered(value))
        return CipherHelper().decipher(value);
    return value;
}

} // namespace

// Copies through assignObject, so the copy gets the address data but neither the listeners of
// eveModified nor the last synchronized snapshot.
clsWDOAddress::clsWDOAddress(const clsWDOAddress& other) { assignObject(&other); }

clsWDOAddress& clsWDOAddress::operator=(const clsWDOAddress& other)
{
    assignObject(&other);
    return *this;
}

void clsWDOAddress::setCompanyAddressProvider(CompanyAddressProvider provider) { companyProvider() = std::move(provider); }

void clsWDOAddress::setSampleDatabasePathProvider(std::function<QString()> provider)
{
    samplePathProvider() = std::move(provider);
}

QString clsWDOAddress::getSampleDatabasePath()
{
    const auto& p = samplePathProvider();
    // Asked anew on each call and not stored in the address, so a changed sample path takes effect
    // at once.
    return p ? p() : modFilePathsCommon::getWorkingSampleDatabaseFilePath();
}

QString clsWDOAddress::getConnectionString() const
{
    switch (m_dbType) {
    case dskCompanyDatabase: {
        const auto& provider = companyProvider();
        clsWDOAddress company;
        int companyType = cdtUnknown;
        // Besides a missing or failing provider, this rejects an answer that is itself of the
        // company type. Without that test, the call below would ask the provider again and recurse
        // without end.
        if (!provider || !provider(company, companyType) || company.getDBType() == dskCompanyDatabase)
            return QString();
        return company.getConnectionString();
    }
    case dskSampleDatabase: return modWDODBTypes::getAccessConnectionString(getSampleDatabasePath());
    case dskAccess: return modWDODBTypes::getAccessConnectionString(m_connectionSettings);
    case dskExcel: return modWDODBTypeExcel::getConnectionString(m_connectionSettings);
    case dskText: return modWDODBTypes::getTextConnectionString(m_connectionSettings);
    case dskDbase: return modWDODBTypeDbase::getConnectionString(m_connectionSettings);
    case dskFoxPro: return modWDODBTypeFoxpro::getConnectionString(m_connectionSettings);
    case dskODBCFileDSN: return modWDODBTypes::getFileDSNConnectionString(m_connectionSettings);
    case dskODBCDSN: return modWDODBTypes::getDSNConnectionString(m_connectionSettings);
    case dskDataLinkFile: return modWDODBTypes::getDataLinkConnectionString(m_connectionSettings);
    case dskConnectionString: return m_connectionSettings + QStringLiteral(";");
    default: return QString();
    }
}

// The texts are compared exactly, so two spellings of one path that differ in case count as
// different addresses.
bool clsWDOAddress::isSameAs(const clsWDOAddress* o) const
{
    return o && m_dbType == o->m_dbType && m_connectionSettings == o->m_connectionSettings && m_userID == o->m_userID
           && m_userPassword == o->m_userPassword;
}

// Leaves the password out: two addresses that differ just in that still name the same source.
bool clsWDOAddress::hasSameDataSource(const clsWDOAddress* o) const
{
    return o && m_dbType == o->m_dbType && m_connectionSettings == o->m_connectionSettings && m_userID == o->m_userID;
}

bool clsWDOAddress::IsFileBased() const
{
    // Works by exclusion and by the order of the codes: a type placed between dskODBCFileDSN and
    // dskConnectionString counts as not file-based, and one outside that run, other than the
    // company type, counts as file-based.
    return !(m_dbType == dskCompanyDatabase || (m_dbType >= dskODBCFileDSN && m_dbType <= dskConnectionString));
}

bool clsWDOAddress::isFlatFileDatabase() const { return modWDODBTypes::isFlatFileDBType(m_dbType, getFileType()); }

bool clsWDOAddress::isJetDatabase() const
{
    switch (m_dbType) {
    case dskCompanyDatabase: {
        const auto& provider = companyProvider();
        clsWDOAddress company;
        int companyType = cdtUnknown;
        // The provider must fill an address as well, but just the reported company type decides
        // here.
        return provider && provider(company, companyType) && companyType == cdtCompanyFile;
    }
    case dskSampleDatabase: case dskAccess: return true;
    default: return false;
    }
}

bool clsWDOAddress::isAuthenticationRequired() const
{
    return modWDODBTypes::isAuthenticationRequiredForDBType(m_dbType, getFileType());
}

bool clsWDOAddress::doesDBAllowTableManipulation() const
{
    return m_dbType == dskSampleDatabase || m_dbType == dskAccess;
}

// The file type has no field of its own: for these three kinds it is worked out from the settings
// string, and 0 stands for the others. Replacing that string can therefore change the file type
// too.
int clsWDOAddress::getFileType() const
{
    switch (m_dbType) {
    case dskExcel: return modWDODBTypeExcel::getVersionFromFilePath(m_connectionSettings);
    case dskDbase: return modWDODBTypeDbase::getVersionFromFilePath(m_connectionSettings);
    case dskFoxPro: return modWDODBTypeFoxpro::getSourceType(m_connectionSettings);
    default: return 0;
    }
}

QString clsWDOAddress::getFilePath() const
{
    switch (m_dbType) {
    case dskCompanyDatabase: case dskAccess: case dskText: return m_connectionSettings;
    case dskSampleDatabase: return getSampleDatabasePath();
    case dskExcel: return modWDODBTypeExcel::getPathFromFilePath(m_connectionSettings);
    case dskDbase: return modWDODBTypeDbase::getPathFromFilePath(m_connectionSettings);
    case dskFoxPro: return modWDODBTypeFoxpro::getPathFromFilePath(m_connectionSettings);
    default: return QString();
    }
}

void clsWDOAddress::setFilePath(const QString& path)
{
    switch (m_dbType) {
    case dskCompanyDatabase: case dskSampleDatabase: case dskAccess: case dskText: case dskFoxPro:
        m_connectionSettings = path;
        break;
    case dskExcel:
        // getFileType still reads the old settings here, before the assignment replaces them, so
        // the new path keeps the former file type. The dBase case works the same way.
        m_connectionSettings = modWDODBTypeExcel::buildFilePath(getFileType(), path);
        break;
    case dskDbase:
        m_connectionSettings = modWDODBTypeDbase::buildFilePath(getFileType(), path);
        break;
    // The remaining types hold no plain file path, so the call leaves their settings untouched.
    default:
        break;
    }
}

// Tells whether the file itself stands for one table. For Excel and FoxPro that depends on the
// file type, while for the other kinds listed the database type is enough.
bool clsWDOAddress::containsTableNameBasedOnFile() const
{
    const int type = getFileType();
    switch (m_dbType) {
    case dskExcel: return type == xlExcel3 || type == xlExcel4;
    case dskText: case dskDbase: case dskParadox: return true;
    case dskFoxPro: return type == fpFreeTables;
    default: return false;
    }
}

QString clsWDOAddress::getTableNameFromFileName() const
{
    using namespace FileSystemUtilities;
    switch (m_dbType) {
    case dskExcel: {
        const int type = getFileType();
        return type == xlExcel3 || type == xlExcel4 ? removeFileExtension(getFileNamePart(getFilePath())) : QString();
    }
    // The extension stays part of a text table's name, whereas the Excel case strips it:
    // "orders.csv" stays whole, but "orders.xls" gives "orders".
    case dskText: return getFileNamePart(m_connectionSettings);
    case dskDbase: return modWDODBTypeDbase::getTableNameFromFilePath(m_connectionSettings);
    case dskFoxPro:
        return getFileType() == fpFreeTables ? modWDODBTypeFoxpro::getTableNameFromFilePath(m_connectionSettings)
                                             : QString();
    default: return QString();
    }
}

// Compares the address with the snapshot of the last call and raises eveModified when they differ;
// the first call has no snapshot and so counts as a change. The flag modified_ is set to true but
// not cleared, so the caller must start it at false and can gather several calls in it.
bool clsWDOAddress::synchronizeAddress(bool& modified_)
{
    // Refuses a nested call, such as one from a handler of the event raised below.
    if (m_busy.isBusy())
        return false;
    clsEventLock lock(m_busy);
    if (!m_lastSynchronized || !isSimilarAs(m_lastSynchronized.get())) {
        if (!m_lastSynchronized)
            m_lastSynchronized = std::make_unique<clsWDOAddress>();
        // The snapshot is taken before the event is raised, so it holds the address as it stood
        // when the change was found, and a change made by a handler shows up at the next call.
        m_lastSynchronized->assignObject(this);
        eveModified.raise();
        modified_ = true;
    }
    return true;
}

// A null source leaves the address as it was. The plain and enciphered pairs travel along, so a
// copy is written with the same enciphered text as its source.
void clsWDOAddress::assignObject(const clsWDOAddress* o)
{
    if (!o || o == this)
        return;
    m_dbType = o->m_dbType;
    m_connectionSettings = o->m_connectionSettings;
    m_userID = o->m_userID;
    m_userPassword = o->m_userPassword;
    m_storedUserID = o->m_storedUserID;
    m_storedUserPassword = o->m_storedUserPassword;
}

void clsWDOAddress::readObject(const QString& buffer_)
{
    if (buffer_.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    // The tag DataSourceType is consulted when the block has no DBType.
    const QString key = s.hasTag(buffer_, QStringLiteral("DBType")) ? QStringLiteral("DBType") : QStringLiteral("DataSourceType");
    m_dbType = s.readInt(buffer_, key, m_dbType);
    m_connectionSettings = s.readString(buffer_, QStringLiteral("ConnectionSettings"));
    // A value of the former shared-key form is not kept: the next save enciphers it afresh.
    const CipherHelper cipher;
    if (s.hasTag(buffer_, QStringLiteral("UserIdEnc"))) {
        const QString stored = s.readString(buffer_, QStringLiteral("UserIdEnc"));
        m_userID = cipher.decipher(stored);
        // Kept as a pair, so that writeObject can give back the same enciphered text while the
        // user name is unchanged.
        m_storedUserID = {m_userID, CipherHelper::holdsFormerForm(stored) ? QString() : stored};
    } else
        m_userID = readOlderEnciphered(s.readString(buffer_, QStringLiteral("UserId")));
    if (s.hasTag(buffer_, QStringLiteral("UserPasswordEnc"))) {
        const QString stored = s.readString(buffer_, QStringLiteral("UserPasswordEnc"));
        m_userPassword = cipher.decipher(stored);
        m_storedUserPassword = {m_userPassword, CipherHelper::holdsFormerForm(stored) ? QString() : stored};
    } else
        m_userPassword = readOlderEnciphered(s.readString(buffer_, QStringLiteral("UserPassword")));
}

// Reuses the enciphered text as long as it belongs to the same plain text, so saving an unchanged
// address twice gives the same block. A changed value, or a pair without enciphered text, is
// enciphered and remembered for the next save, even though writeObject is const.
QString clsWDOAddress::encipheredFor(const QString& plain, StoredValue& stored)
{
    if (stored.enciphered.isEmpty() || stored.plain != plain)
        stored = {plain, CipherHelper().encipher(plain)};
    return stored.enciphered;
}

QString clsWDOAddress::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // A password typed into a connection string is stored enciphered in the password item, never
    // in the clear with the string; the address's own password, when it has one, already wins.
    QString connection = m_connectionSettings;
    // Works on copies: the address in memory keeps its connection string as typed, and just the
    // written block has the password moved. After reading that block back, the password is in
    // m_userPassword and no longer in the string.
    QString password = m_userPassword;
    if (m_dbType == dskConnectionString) {
        QString typed;
        connection = ConnectionSecrets::withoutPassword(m_connectionSettings, &typed);
        if (password.isEmpty())
            password = typed;
    }
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("DBType"), m_dbType)
                                          + s.writeString(QStringLiteral("ConnectionSettings"), connection)
                                          + s.writeString(QStringLiteral("UserIdEnc"), encipheredFor(m_userID, m_storedUserID))
                                          + s.writeString(QStringLiteral("UserPasswordEnc"),
                                                          encipheredFor(password, m_storedUserPassword)));
}
