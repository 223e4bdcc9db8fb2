/*
 * Checks that settings kept for the whole company survive being written, read back and shared
 * between workstations. The first test works on the text form alone, without a database; the
 * others load a company and go through its product interface, the profile functions or the cipher.
 * A second workstation is played within the same process, either by a second server data object or
 * by pointing the configuration folder elsewhere and dropping the company key. Because that key,
 * the clock and the environment belong to the process, the order of loading, unloading and
 * clearing matters.
 */
#include "CompanyFixture.h"

#include "app/clsApp.h"
#include "common/TestEnvironment.h"
#include "company/clsAdminDBIPrd.h"
#include "company/clsQuendelServerConfiguration.h"
#include "company/clsQuendelServerData.h"
#include "platform/AppLogger.h"
#include "platform/CipherHelper.h"
#include "platform/Clock.h"
#include "platform/ProgramSettings.h"
#include "util/clsItemDescList.h"
#include "workstation/clsWorkstationProfile.h"
#include "workstation/modWorkstationProfiles.h"

#include <QtTest>

// The server configuration, the server properties and the workstation profiles.
class tst_ServerConfig : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // The name also becomes the folder in which the credential test looks for each desk's key
    // file.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void configurationBlockRoundTrips();
    void configurationRowAndRefresh_data() { addEngineRows(); }
    void configurationRowAndRefresh();
    void propertiesAndProfiles_data() { addEngineRows(); }
    void propertiesAndProfiles();
    void credentialsReadOnEveryWorkstation_data() { addEngineRows(); }
    void credentialsReadOnEveryWorkstation();
};

void tst_ServerConfig::configurationBlockRoundTrips()
{
    clsQuendelServerConfiguration configuration;
    configuration.setID(4);
    // One or more values from each part of the configuration, so that a part left out of the text
    // is noticed.
    configuration.getLogManagementSettings().personLog().deleteByAge = true;
    configuration.getLogManagementSettings().attendance().maximumCount = 250;
    configuration.setSecurityPolicyText(QStringLiteral("<KeySource>1</KeySource>"));
    configuration.getSmtpSettings().fromXml(QStringLiteral("<SmtpSettings><Host>mail</Host></SmtpSettings>"));
    configuration.getUserAccountLdapSettings().fromText(QStringLiteral("<Server>ldap</Server>"));
    configuration.setSaveDate(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
    const QString text = configuration.writeObject();
    QVERIFY(text.startsWith(QStringLiteral("<AdminServerConfiguration>")));

    clsQuendelServerConfiguration back;
    back.setID(9);
    QVERIFY(back.readObject(text));
    // The ID isn't part of the text: the object keeps its own 9 and doesn't take the writer's 4.
    QCOMPARE(back.getID(), 9);
    // Writing the object again must give the same text, which also covers values not compared one
    // by one below.
    QCOMPARE(back.writeObject(), text);
    QVERIFY(back.getLogManagementSettings().personLog().deleteByAge);
    QCOMPARE(back.getLogManagementSettings().attendance().maximumCount, 250);
    QCOMPARE(back.getSecurityPolicyText(), QStringLiteral("<KeySource>1</KeySource>"));
    // The same keys are found inside a larger text, as in the older product block.
    clsQuendelServerConfiguration fromBlock;
    QVERIFY(fromBlock.readObject(QStringLiteral("<Other>x</Other>") + text));
    QCOMPARE(fromBlock.getSaveDate(), configuration.getSaveDate());

    clsQuendelServerConfiguration copy;
    copy.setID(2);
    copy.assignObject(&configuration);
    // assignObject copies the content but leaves the target's ID as it was.
    QCOMPARE(copy.getID(), 2);
    // The configuration can't be deleted and always counts as existing, here even without a loaded
    // company.
    QVERIFY(!copy.DeleteFromServer());
    QVERIFY(copy.ExistsOnServer());
}

void tst_ServerConfig::configurationRowAndRefresh()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    auto dbi = modApp::getDBIPrd();
    // An empty table gets the default configuration on the first read, once.
    clsQuendelServerConfiguration none;
    // A configuration that was never stored can't be modified, and the attempt doesn't create a
    // row either.
    QVERIFY(!dbi->modifyQuendelServerConfiguration(&none));
    const auto first = dbi->getQuendelServerConfiguration();
    QVERIFY(first && first->getID() > 0);
    QCOMPARE(dbi->getQuendelServerConfiguration()->getID(), first->getID());
    // The first read has already made the row, so adding another is refused and the count stays at
    // 1.
    QVERIFY(!dbi->AddQuendelServerConfiguration(&none));
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"prdServerConfiguration\"")), QStringList {QStringLiteral("1")});

    // The held configuration: loaded, saved with a stamp, refreshed only when the stamp differs.
    clsQuendelServerData data;
    // Fetched before loading on purpose: the pointer is compared again after the refresh.
    const auto held = data.getServerConfiguration();
    QVERIFY(data.loadServerData());
    // Starts as true so that the call has to set it to false itself.
    bool modified = true;
    QVERIFY(data.refreshServerConfiguration(modified));
    QVERIFY(!modified);
    Clock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(10, 0, 0)));
    held->setSecurityPolicyText(QStringLiteral("mine"));
    data.saveServerConfiguration();
    QCOMPARE(held->getSaveDate(), Clock::currentDateTime());
    // The object and the database row carry the same stamp, which is what the next refresh
    // compares.
    QCOMPARE(dbi->getServerConfigurationSaveDate(), Clock::currentDateTime());

    // Another workstation saves a second later: the held one reloads into the same object.
    clsQuendelServerData other;
    QVERIFY(other.loadServerData());
    other.getServerConfiguration()->setSecurityPolicyText(QStringLiteral("theirs"));
    // One second is enough to make the stamps differ and so trigger the reload.
    Clock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(10, 0, 1)));
    other.saveServerConfiguration();
    QVERIFY(data.refreshServerConfiguration(modified));
    QVERIFY(modified);
    // The pointer is unchanged, so code that holds the configuration sees the new values without
    // fetching it again.
    QCOMPARE(data.getServerConfiguration(), held);
    QCOMPARE(held->getSecurityPolicyText(), QStringLiteral("theirs"));
    Clock::clearFixed();
    QCOMPARE(modApp::getServerConfiguration(), modApp::getApp()->getServerData()->getServerConfiguration());
}

void tst_ServerConfig::propertiesAndProfiles()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    auto dbi = modApp::getDBIPrd();
    QCOMPARE(dbi->getServerProperty(QStringLiteral("CurrentVersion")), QStringLiteral("102"));
    // A property without a name is refused.
    QVERIFY(!dbi->setServerProperty(QString(), QStringLiteral("x")));
    // Apostrophes in both the name and the value would break a statement that put them in
    // unquoted.
    QVERIFY(dbi->setServerProperty(QStringLiteral("Site's name"), QStringLiteral("North 'A'")));
    // The second write replaces the value; the row count of 3 below shows that no second row was
    // added.
    QVERIFY(dbi->setServerProperty(QStringLiteral("Site's name"), QStringLiteral("South")));
    QCOMPARE(dbi->getServerProperty(QStringLiteral("Site's name")), QStringLiteral("South"));
    // The two versions and the site's name; the company's credential key has its own row.
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"serverProperties\" WHERE \"Name\"<>'CredentialKey'")),
             QStringList {QStringLiteral("3")});

    QCOMPARE(modWorkstationProfiles::loadAllProfiles()->getNumberOfItemDescs(), 0);
    clsWorkstationProfile lobby;
    lobby.setName(QStringLiteral("Lobby kiosk"));
    clsWorkstationProfile other;
    other.setName(QStringLiteral("Other product"));
    // Ties the profile to a product other than the running one, which keeps it out of the loaded
    // list.
    const QVariantList products{QStringLiteral("2")};
    other.getProductVisibility().setShowForProducts(&products);
    QVERIFY(modWorkstationProfiles::addWorkstationProfile(&lobby));
    QVERIFY(modWorkstationProfiles::addWorkstationProfile(&other));
    const auto profiles = modWorkstationProfiles::loadAllProfiles();
    QCOMPARE(profiles->getNumberOfItemDescs(), 1);
    // Positions in the list count from 1.
    QCOMPARE(profiles->getItemDescAtPosition(1)->getName(), QStringLiteral("Lobby kiosk"));
    QCOMPARE(profiles->getItemDescAtPosition(1)->getID(), lobby.getID());
    lobby.setName(QStringLiteral("Front kiosk"));
    QVERIFY(modWorkstationProfiles::modifyWorkstationProfile(&lobby));
    QCOMPARE(modWorkstationProfiles::getWorkstationProfileById(lobby.getID())->getName(), QStringLiteral("Front kiosk"));
    QVERIFY(!modWorkstationProfiles::getWorkstationProfileById(0));
    // The profile hidden from the list is still found by ID. Comparing with a full optional keeps
    // "no answer" apart from false.
    QCOMPARE(modWorkstationProfiles::doesWorkstationProfileExist(other.getID()), std::optional<bool>(true));
    QVERIFY(modWorkstationProfiles::deleteWorkstationProfile(other.getID()));
    QCOMPARE(modWorkstationProfiles::doesWorkstationProfileExist(other.getID()), std::optional<bool>(false));
    // Deleting a profile that is already gone succeeds, while an ID of 0 is refused.
    QVERIFY(modWorkstationProfiles::deleteWorkstationProfile(other.getID()));
    QVERIFY(!modWorkstationProfiles::deleteWorkstationProfile(0));
}

// A credential written on one workstation is read on another of the same company (another home
// folder, so another installation key); the company key stays in the company database alone.
void tst_ServerConfig::credentialsReadOnEveryWorkstation()
{
    COMPANY_FIXTURE(f);
    QTemporaryDir homes;
    // On Linux, Qt takes the configuration folder from this variable, so a new value stands for
    // another desk's home.
    const auto useDesk = [&](const QString& desk) {
        qputenv("XDG_CONFIG_HOME", homes.filePath(desk).toUtf8());
    };
    const QString logPath = homes.filePath(QStringLiteral("rallyon.log"));
    // The log is kept in the temporary folder so that it can be searched for the key at the end.
    AppLogger::setLogFilePath(logPath);
    useDesk(QStringLiteral("deskA"));
    QVERIFY(f.load());
    // Must come after loading, which makes the company's key the one in use.
    const QString stored = CipherHelper().encipher(QStringLiteral("s3cret"));
    QVERIFY(!stored.isEmpty());
    const QStringList keys = f.column(QStringLiteral("SELECT \"Value\" FROM \"serverProperties\" WHERE \"Name\"='CredentialKey'"));
    QCOMPARE(keys.size(), 1);
    modApp::getAdminDB()->unloadDB();
    // The key is held by the process, not by the database object. Left in place, it would let the
    // second desk read the value before loading the company.
    CredentialKey::setCompanyKey({});

    // The second desk's own key does not read it; the company's does, and the first desk's key is kept.
    useDesk(QStringLiteral("deskB"));
    QVERIFY(CipherHelper().decipher(stored).isEmpty());
    QVERIFY(f.load());
    QCOMPARE(CipherHelper().decipher(stored), QStringLiteral("s3cret"));
    // Loading from the second desk must use the stored key; a new one would make the values
    // enciphered earlier unreadable.
    QCOMPARE(f.column(QStringLiteral("SELECT \"Value\" FROM \"serverProperties\" WHERE \"Name\"='CredentialKey'")), keys);
    // The client database's own values stay with the desk's key.
    QVERIFY(CipherHelper::forInstallation().decipher(stored).isEmpty());

    // Never in a key file of either desk, the shipped settings or the log.
    QStringList places{homes.filePath(QStringLiteral("deskA/Rallyon/credential.key")),
                       homes.filePath(QStringLiteral("deskB/Rallyon/credential.key")), logPath,
                       ProgramSettings::shareFolder() + QStringLiteral("/rallyon.conf")};
    // A file that can't be opened is passed over here, so the existence of both key files is
    // checked separately afterwards.
    for (const QString& path : places) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            QVERIFY2(!file.readAll().contains(keys.first().toLatin1()), qPrintable(path));
    }
    QVERIFY(QFile::exists(places.at(0)) && QFile::exists(places.at(1)));
    modApp::getAdminDB()->unloadDB();
    // Leaves the process without a company key, so the run on the next engine starts as the first
    // one did.
    CredentialKey::setCompanyKey({});
}

QTEST_MAIN(tst_ServerConfig)
#include "tst_serverconfig.moc"
