/*
 * Holds the three database objects, opens the local ones and connects to the company database. The
 * constructor makes the objects, loadProgramDBs opens the client database, and
 * connectToQuendelServer tries the company address until it succeeds or the user gives up. The
 * setters copy into the objects held here, creating a missing one first.
 */
#include "app/clsAppDatabases.h"

#include "app/clsQuendelClientDB.h"
#include "base/modCLShare.h"
#include "company/clsAdminDB.h"
#include "company/clsCompanyAddress.h"
#include "company/modFileCompany.h"
#include "app/modCompanySwitch.h"
#include "base/modApp.h"
#include "platform/EditionFeatures.h"
#include "print/clsTemplateDB.h"
#include "print/clsTemplateDBManager.h"
#include "text/modMessages.h"

clsAppDatabases::clsAppDatabases()
{
    m_clientDB = std::make_shared<clsQuendelClientDB>();
    m_adminDB = std::make_shared<clsAdminDB>();
    m_labelsDB = std::make_shared<clsTemplateDB>();
    // The page settings find their default stock in the catalogue.
    modTemplateCatalogue::installStockCatalogue();
}

clsAppDatabases::~clsAppDatabases() = default;

void clsAppDatabases::assignObject(const clsAppDatabases* other)
{
    if (!other || other == this)
        return;
    setClientDB(other->m_clientDB.get());
    setAdminDB(other->m_adminDB.get());
    setLabelsDB(other->m_labelsDB.get());
}

void clsAppDatabases::setClientDB(const clsQuendelClientDB* db)
{
    if (!m_clientDB)
        m_clientDB = std::make_shared<clsQuendelClientDB>();
    // No null check is needed here: clsQuendelClientDB::assignObject ignores a null source, so the
    // held database stays as it was. The other two setters take references below and must test
    // first.
    m_clientDB->assignObject(db);
}

void clsAppDatabases::setAdminDB(const clsAdminDB* db)
{
    if (!m_adminDB)
        m_adminDB = std::make_shared<clsAdminDB>();
    if (db)
        m_adminDB->assignObject(*db);
}

void clsAppDatabases::setLabelsDB(const clsTemplateDB* db)
{
    if (!m_labelsDB)
        m_labelsDB = std::make_shared<clsTemplateDB>();
    if (db)
        m_labelsDB->assignObject(*db);
}

bool clsAppDatabases::loadProgramDBs()
{
    // loadDB also reports success for a file that does not open or cannot be read, leaving the
    // store unlinked. It fails when the tables of a new file cannot be created, and only then does
    // the program stop here.
    if (!m_clientDB || !m_clientDB->loadDB()) {
        modMSGFile::showMsgInstallationCorrupt();
        return false;
    }
    if (m_labelsDB)
        m_labelsDB->loadDBOnFirstUse();
    return true;
}

bool clsAppDatabases::connectToQuendelServer()
{
    return connectToValidQuendelServer();
}

// Tries the stored address once, then repeats while the switch asks for configuration through
// configureRequested. If there is no address, or the switch fails without setting that flag, the
// result is false and the message below is not shown.
bool clsAppDatabases::connectToValidQuendelServer()
{
    modFileCompany::rectifySampleCompaniesPath();
    const auto address = modFileCompany::getCompanyAddress();
    auto features = modApp::getEditionFeatures();
    bool configureRequested = false;
    if (address && modCompanySwitch::switchCompanyDatabase(*address, features && features->isDataCenterInUse(),
                                                           configureRequested, false))
        return true;
    // The connection dialog is not built yet: the user is told so, and may connect again once the
    // address or the server is put right, instead of the program ending.
    while (configureRequested) {
        // Cleared before each round, so that the loop goes on only if the new attempt asks for
        // configuration again.
        configureRequested = false;
        if (modCLShare::showMessage(QStringLiteral("The company database connection cannot be configured in this version. "
                                                   "Correct the company address or the server, then click OK to connect "
                                                   "again, or Cancel to close this application."),
                                    modCLShare::vbOKCancel | modCLShare::vbInformation | modCLShare::vbDefaultButton2,
                                    QString(), true)
            != modCLShare::vbOK)
            return false;
        // The address is fetched anew in each round, because the user may have corrected it while
        // the message was open.
        const auto again = modFileCompany::getCompanyAddress();
        if (again && modCompanySwitch::switchCompanyDatabase(*again, true, configureRequested, false))
            return true;
    }
    return false;
}
