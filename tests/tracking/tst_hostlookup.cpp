/*
 * Checks the settings that link visitor columns to host fields, and the lookups that run on them.
 * The first tests cover defaults, stored text, mapping checks, source switching and the copy kept
 * by a card source. The later ones run executeHostLookup against a SQLite Hosts table and a local
 * directory server, with scripted launchers standing in for the pick lists. The database tests
 * share one table through m_db, filled on first use by hostSession, so rows added by one test
 * remain for those after it. Results come back through the found list and the several and
 * cancelled flags.
 */
#include "common/LocalDirectory.h"
#include "common/ScriptedRecordSelection.h"
#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/session/clsWDOCommand.h"
#include "platform/DirectoryClient.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsHostLookupSettings.h"
#include "util/clsTokenValuePairList.h"

#include <QtTest>

// Launchers that answer the directory pick list as scripted and count how often it showed.
class ScriptedDirectoryChoice : public ScriptedRecordSelection
{
public:
    // Returns the scripted pick at once and records the call, so a test can prove both that the
    // list appeared and how many entries it offered.
    std::optional<int> showDirectoryEntryChoice(const QList<NameValueMap>& entries, const NameValueMap&) override
    {
        ++directoryShown;
        offeredEntries = int(entries.size());
        return directoryPick;
    }
    // While unset, the answer is an empty optional, which the lookup treats as the user
    // cancelling.
    std::optional<int> directoryPick;
    int directoryShown = 0;
    int offeredEntries = 0;
};

// How a card source finds a visitor's host: the settings, their stored text, and the lookup in a
// host table and in a directory.
class tst_HostLookup : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in declaration order, and a slot ending in _data supplies the rows
    // for the slot of the same name without that ending.
    void defaultsAndStoredText();
    void missingKeysReadTheirDefaults();
    void predicates_data();
    void predicates();
    void switchingSourceResetsTheOneLeft();
    void synchronizeEmptiesVanishedNames();
    void cardSourceKeepsTheSettings();
    void databaseLookup_data();
    void databaseLookup();
    void databaseLookupChoices();
    void databaseLookupTooManyToList();
    void directoryLookup();

private:
    // Created on the first hostSession call and kept for the life of the test object, so the
    // database tests work on the same file.
    std::unique_ptr<TestDatabase> m_db;
    std::shared_ptr<clsWDOSession> hostSession();
};

void tst_HostLookup::defaultsAndStoredText()
{
    clsHostLookupSettings fresh;
    const QString text = fresh.writeObject();
    QVERIFY(text.startsWith(QStringLiteral("<HostLookupSettings>")));
    // The confirmation flag keeps the key it has always been stored under.
    QVERIFY(text.contains(QStringLiteral("<ConfirmHostDetailes>")));
    clsHostLookupSettings read;
    // Set to the opposite of the default, so the later check proves that the value came from the
    // stored text and not from construction.
    read.setShowMultipleMatches(false);
    read.readObject(TaggedTextSerializer::instance().readBlock(text, read.getSaveTag()));
    QVERIFY(!read.getEnableRegistrationHostLookup() && !read.getEnableCheckOutHostLookup());
    QVERIFY(read.getShowMultipleMatches());
    QCOMPARE(read.getHostDataSource(), int(hdsDirectory));
    // Four empty strings: the lookup mapping has four slots, and unused ones are present but
    // blank.
    QCOMPARE(read.getVisitorFieldsForLookup(), QStringList(4));

    clsHostLookupSettings full;
    full.setEnableCheckOutHostLookup(true);
    full.setHostDataSource(hdsHostDatabase);
    full.setConfirmHostDetails(true);
    // The gap in the middle is deliberate. Visitor and host names are paired by position, so a
    // blank slot must survive storage without the later names moving up; "Department" is still
    // expected at index 2.
    full.setVisitorFieldsForLookup({QStringLiteral("HostName"), QString(), QStringLiteral("Dept")});
    full.setHostFieldsForLookup({QStringLiteral("Name"), QString(), QStringLiteral("Department")});
    full.setHostFieldsForImport({QStringLiteral("Phone")});
    DirectorySettings dir;
    dir.setHost(QStringLiteral("dir.example.test"));
    full.setHostLDAPSettings(&dir);
    clsHostLookupSettings copy;
    copy.readObject(TaggedTextSerializer::instance().readBlock(full.writeObject(), copy.getSaveTag()));
    QVERIFY(copy.getConfirmHostDetails() && copy.getEnableCheckOutHostLookup());
    QCOMPARE(copy.getHostFieldsForLookup().at(2), QStringLiteral("Department"));
    clsHostLookupSettings assigned;
    assigned.assignObject(&copy);
    // Comparing the written text covers all stored fields at once, without a check for each
    // getter.
    QCOMPARE(assigned.writeObject(), copy.writeObject());
    // Assigning null is allowed and puts the defaults back, including the directory as data
    // source.
    assigned.assignObject(nullptr);
    QVERIFY(!assigned.getConfirmHostDetails() && assigned.getHostFieldsForLookup().at(0).isEmpty());
    QCOMPARE(assigned.getHostDataSource(), int(hdsDirectory));
}

void tst_HostLookup::missingKeysReadTheirDefaults()
{
    clsHostLookupSettings s;
    s.setEnableRegistrationHostLookup(true);
    s.setHostDataSource(hdsHostDatabase);
    s.setShowMultipleMatches(false);
    // Empty text is not the same as a block without keys: it leaves the current values alone, so
    // the flag set above is still on.
    s.readObject(QString());
    QVERIFY(s.getEnableRegistrationHostLookup());
    // A block lacking a key resets that field; the key spelled right is not the stored one.
    s.readObject(QStringLiteral("<ConfirmHostDetails>True</ConfirmHostDetails>"));
    // The block just read was not empty but had none of the expected keys, so the values set at
    // the top fall back to their defaults.
    QVERIFY(!s.getEnableRegistrationHostLookup());
    QVERIFY(s.getShowMultipleMatches());
    QCOMPARE(s.getHostDataSource(), int(hdsDirectory));
    QVERIFY(!s.getConfirmHostDetails());
}

// Columns are the four name lists, then the expected answers. Lists may be shorter than the slots;
// a missing entry counts as blank, and a pair is half-filled when just one side has a name.
void tst_HostLookup::predicates_data()
{
    QTest::addColumn<QStringList>("visitorLookup");
    QTest::addColumn<QStringList>("hostLookup");
    QTest::addColumn<QStringList>("visitorImport");
    QTest::addColumn<QStringList>("hostImport");
    QTest::addColumn<bool>("anyMapped");
    QTest::addColumn<bool>("lookupComplete");
    QTest::addColumn<bool>("importComplete");
    const QString v = QStringLiteral("V"), h = QStringLiteral("H"), e;
    // With nothing filled in, both completeness checks pass because no pair is half-filled, while
    // areAnyFieldsMapped is false. Complete therefore does not mean usable.
    QTest::newRow("all blank") << QStringList{} << QStringList{} << QStringList{} << QStringList{} << false << true << true;
    QTest::newRow("lookup pair, imports blank") << QStringList{v} << QStringList{h} << QStringList{} << QStringList{}
                                                << true << true << true;
    // The lookup pair V/H is mapped, yet the import slot with a visitor name and no host name
    // makes areAnyFieldsMapped false, as no import pair is whole.
    QTest::newRow("half-filled import blocks") << QStringList{v} << QStringList{h} << QStringList{e, v} << QStringList{}
                                               << false << true << false;
    // Here import slot 0 is the whole pair V/H and slot 1 is V with no partner. One whole import
    // pair is enough for areAnyFieldsMapped, but the import mapping stays incomplete.
    QTest::newRow("half-filled import beside a mapped one")
        << QStringList{v} << QStringList{h} << QStringList{v, v} << QStringList{h} << true << true << false;
    // Slot 0 is whole, slot 1 is blank on both sides and therefore fine, and slot 2 has a host
    // name alone, which makes the lookup mapping incomplete.
    QTest::newRow("half-filled lookup") << QStringList{v, e, e} << QStringList{h, e, h} << QStringList{} << QStringList{}
                                        << true << false << true;
    // Names are not trimmed before the check, so a single space is a name.
    QTest::newRow("blank names count as filled") << QStringList{QStringLiteral(" ")} << QStringList{h} << QStringList{}
                                                 << QStringList{} << true << true << true;
}

void tst_HostLookup::predicates()
{
    QFETCH(QStringList, visitorLookup);
    QFETCH(QStringList, hostLookup);
    QFETCH(QStringList, visitorImport);
    QFETCH(QStringList, hostImport);
    clsHostLookupSettings s;
    s.setVisitorFieldsForLookup(visitorLookup);
    s.setHostFieldsForLookup(hostLookup);
    s.setVisitorFieldsForImport(visitorImport);
    s.setHostFieldsForImport(hostImport);
    QTEST(s.areAnyFieldsMapped(), "anyMapped");
    QTEST(s.areHostLookupMappingsComplete(), "lookupComplete");
    QTEST(s.areImportMappingsComplete(), "importComplete");
}

void tst_HostLookup::switchingSourceResetsTheOneLeft()
{
    clsHostLookupSettings s;
    DirectorySettings dir;
    dir.setHost(QStringLiteral("dir.example.test"));
    dir.setBaseDN(QStringLiteral("dc=example"));
    s.setHostLDAPSettings(&dir);
    // The description doubles as a sign that the source is set up: "true" for a configured
    // directory, empty once it has been cleared.
    QCOMPARE(s.getHostDataSourceDescription(), QStringLiteral("true"));
    // Setting the source that is already active is not a switch and must keep its settings.
    s.setHostDataSource(hdsDirectory);
    QVERIFY(s.getHostLDAPSettings()->isConfigured());
    // Leaving the directory clears its settings, so coming back on the next line finds it
    // unconfigured.
    s.setHostDataSource(hdsHostDatabase);
    s.setHostDataSource(hdsDirectory);
    QVERIFY(!s.getHostLDAPSettings()->isConfigured());
    QVERIFY(s.getHostDataSourceDescription().isEmpty());

    s.setHostDataSource(hdsHostDatabase);
    // The same rule in the other direction: the linked table set here is gone after a round trip
    // through the directory.
    s.getHostWDOSession()->getCommand()->setLinkedTable(QStringLiteral("Hosts"));
    s.setHostDataSource(hdsDirectory);
    s.setHostDataSource(hdsHostDatabase);
    QVERIFY(s.getHostWDOSession()->getCommand()->getLinkedTable().isEmpty());
}

void tst_HostLookup::synchronizeEmptiesVanishedNames()
{
    clsHostLookupSettings s;
    s.setVisitorFieldsForLookup({QStringLiteral("HostName"), QStringLiteral("Gone")});
    // The source is still the default directory, so the made-up second name must survive
    // synchronize.
    s.setHostFieldsForLookup({QStringLiteral("cn"), QStringLiteral("notAnAttribute")});
    const QStringList columns{QStringLiteral("HostName"), QStringLiteral("Phone")};
    s.synchronize(&columns);
    // Directory attribute names are never checked; the vanished visitor column is emptied alone.
    QCOMPARE(s.getVisitorFieldsForLookup(), (QStringList{QStringLiteral("HostName"), QString(), QString(), QString()}));
    QCOMPARE(s.getHostFieldsForLookup().at(1), QStringLiteral("notAnAttribute"));
    // Slot 1 now has a host name without a visitor column. Emptying a vanished name can thus turn
    // a complete mapping into an incomplete one.
    QVERIFY(!s.areHostLookupMappingsComplete());
    // Without a column list the visitor names are not checked, and the remaining one is kept.
    s.synchronize(nullptr);
    QCOMPARE(s.getVisitorFieldsForLookup().at(0), QStringLiteral("HostName"));
}

void tst_HostLookup::cardSourceKeepsTheSettings()
{
    clsAdminResCardSource group;
    group.getHostLookupSettings()->setEnableCheckOutHostLookup(true);
    group.getHostLookupSettings()->setVisitorFieldsForLookup({QStringLiteral("Host")});
    clsAdminResCardSource read;
    // The host settings travel inside the group's own text, so writing and reading the group must
    // bring them back too.
    QVERIFY(read.readObject(TaggedTextSerializer::instance().readBlock(group.writeObject(), group.getSaveTag())));
    QVERIFY(read.getHostLookupSettings()->getEnableCheckOutHostLookup());
    QCOMPARE(read.getHostLookupSettings()->getVisitorFieldsForLookup().at(0), QStringLiteral("Host"));
    // The legacy registration switch in the group's own items wins.
    read.readObject(QStringLiteral("<HostLookupSettings><EnableRegistrationHostLookup>False</EnableRegistrationHostLookup>"
                                   "</HostLookupSettings><EnableHostLookup>True</EnableHostLookup>"));
    // The nested block says False and the group's own EnableHostLookup says True; the outer value
    // decides.
    QVERIFY(read.getEnableRegistrationHostLookup());
}

// Returns a fresh session on the shared Hosts table, or null when the database cannot be created,
// so callers check the result before using it. Changes to one session's settings do not reach the
// next, but changes to the rows do.
std::shared_ptr<clsWDOSession> tst_HostLookup::hostSession()
{
    if (!m_db) {
        m_db = std::make_unique<TestDatabase>(TestDatabase::kSQLite);
        QString reason;
        if (!m_db->create(&reason))
            return nullptr;
        AdoConnectionPtr c = m_db->open();
        c->execute("CREATE TABLE Hosts (Name TEXT, Department TEXT, Phone TEXT, Room INTEGER)");
        // The names are picked for their characters: an apostrophe for SQL text, star, brackets
        // and backslash for directory filters, percent and underscore for LIKE. The two Smiths
        // give a search with more than one match.
        const QList<QVariantList> rows{{"Sean O'Brien", "Sales", "555-0101", 101},
                                       {"Star*(Power)\\Light", "Lab", "555-0102", 102},
                                       {"Ann Smith", "Sales", "555-0103", 103},
                                       {"Bob Smith", "Support", "555-0104", 104},
                                       {"Cent%Under_Score", "Lab", "555-0105", 105}};
        for (const QVariantList& row : rows)
            c->execute("INSERT INTO Hosts (Name, Department, Phone, Room) VALUES (?, ?, ?, ?)", row);
    }
    auto session = std::make_shared<clsWDOSession>();
    clsWDOAddress address;
    address.setDBType(dskConnectionString);
    address.setConnectionSettings(m_db->connectionString());
    session->setAddress(&address);
    session->getCommand()->setLinkedTable(QStringLiteral("Hosts"));
    return session;
}

namespace {
// Sets up two lookup pairs and two import pairs. HostName is filled by both Name and Department,
// and the result must carry Name. The four pairs therefore yield three distinct visitor columns:
// HostName, HostDept and HostPhone.
void mapDatabase(clsHostLookupSettings& s, clsWDOSession* session)
{
    s.setHostDataSource(hdsHostDatabase);
    s.setHostWDOSession(session);
    s.setVisitorFieldsForLookup({QStringLiteral("HostName"), QStringLiteral("HostDept")});
    s.setHostFieldsForLookup({QStringLiteral("Name"), QStringLiteral("Department")});
    // The host's name also fills the visitor's column in an import slot: the lookup slot wins.
    s.setVisitorFieldsForImport({QStringLiteral("HostPhone"), QStringLiteral("HostName")});
    s.setHostFieldsForImport({QStringLiteral("Phone"), QStringLiteral("Department")});
    // Callers bring the host session up to date before they look up.
    s.synchronize(nullptr);
}
} // namespace

// The first two columns are the visitor's values and the last two the expected host. An empty
// foundName means that no host may come back.
void tst_HostLookup::databaseLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("department");
    QTest::addColumn<QString>("foundName");
    QTest::addColumn<QString>("foundPhone");
    QTest::newRow("apostrophe") << "O'Brien" << "" << "Sean O'Brien" << "555-0101";
    QTest::newRow("filter characters are plain text") << "*(Power)\\" << "" << "Star*(Power)\\Light" << "555-0102";
    // As a wildcard this would match all five hosts and report several; as plain text it fits one
    // name.
    QTest::newRow("star alone is no wildcard") << "*" << "" << "Star*(Power)\\Light" << "555-0102";
    QTest::newRow("percent is no wildcard") << "t%U" << "" << "Cent%Under_Score" << "555-0105";
    QTest::newRow("underscore is no wildcard") << "r_S" << "" << "Cent%Under_Score" << "555-0105";
    // "mi" alone fits Ann Smith and Bob Smith; "Supp" then leaves Bob, since a host must match all
    // the values given. An empty department, as in the other rows, does not narrow the search.
    QTest::newRow("two letters match anywhere") << "mi" << "Supp" << "Bob Smith" << "555-0104";
    QTest::newRow("injection finds nobody") << "' OR '1'='1" << "" << "" << "";
    QTest::newRow("no match") << "Nobody" << "" << "" << "";
    QTest::newRow("empty values list nobody") << "" << "" << "" << "";
}

void tst_HostLookup::databaseLookup()
{
    QFETCH(QString, name);
    QFETCH(QString, department);
    // No choice is scripted, and the count of shown lists is checked below, as a single match
    // without confirmation must be taken without asking.
    auto launchers = ScriptedRecordSelection::choosing({});
    const auto session = hostSession();
    QVERIFY(session);
    clsHostLookupSettings s;
    mapDatabase(s, session.get());
    clsTokenValuePairList values{{QStringLiteral("HostName"), name}, {QStringLiteral("HostDept"), department}};
    std::unique_ptr<clsTokenValuePairList> found;
    bool several = false, cancelled = false;
    // True means that a lookup was carried out, not that a host was found; the rows with no match
    // return true as well.
    QVERIFY(s.executeHostLookup(&values, found, nullptr, 7, false, true, several, cancelled));
    QVERIFY(!several && !cancelled);
    QCOMPARE(launchers->shown, 0);
    QFETCH(QString, foundName);
    if (foundName.isEmpty()) {
        // Nobody found may come back as a null list or as an empty one, and callers must handle
        // both.
        QVERIFY(!found || found->isEmpty());
        return;
    }
    QVERIFY(found);
    QCOMPARE(found->getValueForToken(QStringLiteral("HostName")).toString(), foundName);
    QTEST(found->getValueForToken(QStringLiteral("HostPhone")).toString(), "foundPhone");
    // Three values, because HostName appears in a lookup slot and in an import slot but is
    // returned once.
    QCOMPARE(found->getNumberOfTokenValuePairs(), 3);
}

void tst_HostLookup::databaseLookupChoices()
{
    const auto session = hostSession();
    QVERIFY(session);
    clsHostLookupSettings s;
    mapDatabase(s, session.get());
    clsTokenValuePairList smiths{{QStringLiteral("HostName"), QStringLiteral("Smith")}};
    std::unique_ptr<clsTokenValuePairList> found;
    bool several = false, cancelled = false;
    // Without visitor values there is nothing to look up, and the call returns false.
    QVERIFY(!s.executeHostLookup(nullptr, found, nullptr, 7, false, false, several, cancelled));

    auto launchers = ScriptedRecordSelection::choosing({2});
    // The sixth argument asks for a unique match. With two Smiths the call then sets several and
    // returns no host instead of showing the list.
    QVERIFY(s.executeHostLookup(&smiths, found, nullptr, 7, false, true, several, cancelled));
    QVERIFY(several && !found);
    QCOMPARE(launchers->shown, 0);

    // Cleared by hand, so that the check after the next call cannot pass or fail on the old value.
    several = false;
    // The same search without that demand offers both Smiths, and the scripted choice of 2 brings
    // back Bob.
    QVERIFY(s.executeHostLookup(&smiths, found, nullptr, 7, false, false, several, cancelled));
    QCOMPARE(launchers->shown, 1);
    QCOMPARE(launchers->offeredRows, 2);
    QVERIFY(found && !several);
    QCOMPARE(found->getValueForToken(QStringLiteral("HostName")).toString(), QStringLiteral("Bob Smith"));

    // One match with confirmation shows the list; cancelling it brings nothing back.
    launchers = ScriptedRecordSelection::choosing({});
    clsTokenValuePairList ann{{QStringLiteral("HostName"), QStringLiteral("Ann")}};
    QVERIFY(s.executeHostLookup(&ann, found, nullptr, 7, true, false, several, cancelled));
    QCOMPARE(launchers->shown, 1);
    // The list still held Bob from the call before, so this also shows that cancelling empties it.
    QVERIFY(cancelled && !found);

    // Mappings that name nothing mapped: no lookup is tried.
    s.setHostFieldsForLookup({});
    // Reset so that the last check proves the refused call leaves the flag alone.
    cancelled = false;
    QVERIFY(!s.executeHostLookup(&ann, found, nullptr, 7, true, false, several, cancelled));
    QVERIFY(!cancelled);
}

// More hosts than the list may hold are never listed: the lookup asks for more, as for several.
void tst_HostLookup::databaseLookupTooManyToList()
{
    const auto session = hostSession();
    QVERIFY(session);
    AdoConnectionPtr c = m_db->open();
    // The loop includes its upper bound, giving kMaxMatches + 1 hosts, exactly one more than may
    // be listed.
    for (int i = 0; i <= clsHostLookupSettings::kMaxMatches; ++i)
        c->execute("INSERT INTO Hosts (Name, Department, Phone, Room) VALUES (?, 'Crowd', '555-0200', ?)",
                   {QStringLiteral("Crowd %1").arg(i), i});
    clsHostLookupSettings s;
    mapDatabase(s, session.get());
    auto launchers = ScriptedRecordSelection::choosing({1});
    std::unique_ptr<clsTokenValuePairList> found;
    bool several = false, cancelled = false;
    clsTokenValuePairList crowd{{QStringLiteral("HostName"), QStringLiteral("Crowd")}};
    QVERIFY(s.executeHostLookup(&crowd, found, nullptr, 7, false, false, several, cancelled));
    // A unique match was not demanded here, yet several is set, because the list would be too long
    // to show.
    QVERIFY(several && !found && !cancelled);
    QCOMPARE(launchers->shown, 0);
    // Fewer fit the list: "Crowd 1", "Crowd 10" to "Crowd 19" and "Crowd 100" to "Crowd 199".
    several = false;
    clsTokenValuePairList fewer{{QStringLiteral("HostName"), QStringLiteral("Crowd 1")}};
    QVERIFY(s.executeHostLookup(&fewer, found, nullptr, 7, false, false, several, cancelled));
    QCOMPARE(launchers->shown, 1);
    // 1 + 10 + 100 = 111. The sum holds while kMaxMatches lies between 199 and 999: below that
    // some of these hosts are not inserted, and from 1000 on "Crowd 1000" would match too.
    QCOMPARE(launchers->offeredRows, 111);
    QVERIFY(found && !several);
}

void tst_HostLookup::directoryLookup()
{
    LocalDirectory directory;
    QString reason;
    const QString base = QLatin1String(LocalDirectory::kBaseDN);
    QString ldif;
    const QList<QStringList> people{{"hobrien", "Sean O'Brien", "O'Brien", "555-0101"},
                                    {"hstar", "Star*(Power)\\Light", "Star", "555-0102"},
                                    {"asmith", "Ann Smith", "Smith", "555-0103"},
                                    {"bsmith", "Bob Smith", "Smith", "555-0104"}};
    // The double colon in LDIF marks a base64 value, so names with special characters need no
    // escaping. The multi-argument arg() fills the placeholders in one pass, so a percent sign in
    // an inserted value is not taken for another placeholder.
    for (const QStringList& p : people)
        ldif += QStringLiteral("dn: uid=%1,ou=people,%5\nobjectClass: inetOrgPerson\nuid: %1\ncn:: %2\nsn:: %3\n"
                               "telephoneNumber: %4\n\n")
                    .arg(p[0], QString::fromLatin1(p[1].toUtf8().toBase64()), QString::fromLatin1(p[2].toUtf8().toBase64()),
                         p[3], base);
    // The server must be running before its port is read for the settings below.
    QVERIFY2(directory.start({}, &reason, ldif), qPrintable(reason));
    // The typed pointer is kept so the test can change the pick and read the counters after the
    // launchers are installed.
    auto launchers = std::make_shared<ScriptedDirectoryChoice>();
    modDialogs::setLaunchers(launchers);

    clsHostLookupSettings s;
    DirectorySettings dir;
    dir.setHost(QStringLiteral("127.0.0.1"));
    dir.setPort(directory.port());
    dir.setTransport(DirectorySettings::dtClear); // the test's slapd speaks no TLS
    dir.setBaseDN(base);
    s.setHostLDAPSettings(&dir);
    QVERIFY(s.isHostDSLinked());
    s.setVisitorFieldsForLookup({QStringLiteral("HostName"), QStringLiteral("HostLast")});
    s.setHostFieldsForLookup({QStringLiteral("cn"), QStringLiteral("sn")});
    s.setVisitorFieldsForImport({QStringLiteral("HostPhone")});
    s.setHostFieldsForImport({QStringLiteral("telephoneNumber")});

    // Returns the found host's phone number, or an empty string when the lookup was not tried,
    // found nobody, found several or was cancelled. The flags are passed by reference because they
    // tell some of these cases apart.
    const auto lookup = [&](const QString& name, const QString& last, bool confirm, bool require, bool& several,
                            bool& cancelled) {
        clsTokenValuePairList values{{QStringLiteral("HostName"), name}, {QStringLiteral("HostLast"), last}};
        std::unique_ptr<clsTokenValuePairList> found;
        const bool tried = s.executeHostLookup(&values, found, nullptr, 3, confirm, require, several, cancelled);
        return tried && found ? found->getValueForToken(QStringLiteral("HostPhone")).toString() : QString();
    };
    bool several = false, cancelled = false;
    QCOMPARE(lookup(QStringLiteral("Sean O'Brien"), QString(), false, true, several, cancelled), QStringLiteral("555-0101"));
    QCOMPARE(lookup(QStringLiteral("Star*(Power)\\Light"), QString(), false, true, several, cancelled),
             QStringLiteral("555-0102"));
    // Filter characters in a value are matched as themselves, never as a wildcard or a clause.
    QCOMPARE(lookup(QStringLiteral("*"), QString(), false, false, several, cancelled), QString());
    // Put into a filter unescaped, this text would close its own clause and add cn=*, which fits
    // every entry that has a name.
    QCOMPARE(lookup(QStringLiteral("x)(cn=*"), QString(), false, false, several, cancelled), QString());
    // Empty values alone list nobody.
    QCOMPARE(lookup(QString(), QString(), false, false, several, cancelled), QString());
    // The flags were shared by the calls above and not reset in between, so one check here covers
    // them all.
    QVERIFY(!several && !cancelled);
    QCOMPARE(launchers->directoryShown, 0);

    // The empty name is left out and the last name alone finds Ann and Bob. As a unique match is
    // demanded, several is set and no list is shown.
    QCOMPARE(lookup(QString(), QStringLiteral("Smith"), false, true, several, cancelled), QString());
    QVERIFY(several);
    several = false;
    launchers->directoryPick = 1;
    const QString picked = lookup(QString(), QStringLiteral("Smith"), false, false, several, cancelled);
    QCOMPARE(launchers->offeredEntries, 2);
    // Either phone number is accepted, so the test does not depend on the order in which the
    // directory returns the two entries.
    QVERIFY(picked == QStringLiteral("555-0103") || picked == QStringLiteral("555-0104"));
    launchers->directoryPick.reset();
    // One entry matches, but confirmation is on, so the list is shown all the same and the unset
    // pick cancels it.
    QCOMPARE(lookup(QStringLiteral("Ann Smith"), QString(), true, false, several, cancelled), QString());
    QVERIFY(cancelled);
    // Once for the choice between the Smiths and once for the cancelled confirmation.
    QCOMPARE(launchers->directoryShown, 2);
    // Takes the scripted launchers out again, as they were installed globally and not just for
    // this test.
    modDialogs::setLaunchers(nullptr);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_HostLookup)
#include "tst_hostlookup.moc"
