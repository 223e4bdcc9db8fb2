/*
 * Checks role flags from the single flag up to the rights of the logged-in user. Two helpers turn
 * a set of roles into an int mask and back, so a data row can state a whole set as one number. The
 * tests then go through combining sets, reading them from stored text, holding them in functional
 * groups, and asking the global checks, which answer for the current user of the installed app.
 */
#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccUser.h"
#include "admin/modAdminAccRoles.h"
#include "admin/modAdminDBIAcc.h"
#include "app/clsApp.h"
#include "base/modApp.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "platform/TaggedTextSerializer.h"
#include "util/clsArrayList.h"

#include <QtTest>

namespace {
using R = clsAdminAccRoles;

// Bit i stands for the role with enum value i, so the roles have to run from 0 to roleCount - 1
// without gaps.
int maskOf(const R& roles)
{
    int mask = 0;
    for (int i = 0; i < R::roleCount; ++i)
        mask |= roles.getAllow(R::Role(i)) ? 1 << i : 0;
    return mask;
}

// Writes the denied roles as well as the granted ones, because a new set starts with everything
// allowed and a skipped role would stay granted.
R rolesOf(int mask)
{
    R roles;
    for (int i = 0; i < R::roleCount; ++i)
        roles.setAllow(R::Role(i), mask & (1 << i));
    return roles;
}

constexpr int bit(R::Role role) { return 1 << role; }
// One bit for each role: with three roles it would be (1 << 3) - 1 = 7, binary 111.
constexpr int kAll = (1 << R::roleCount) - 1;
} // namespace

// Role flags, their stored block, functional groups and the logged-in user's role checks.
class tst_Roles : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void summaryAndCombining();
    void readingStoredRoles_data();
    void readingStoredRoles();
    void groupsDenyWhatTheyCannotRead();
    void currentUserChecks_data();
    void currentUserChecks();
};

void tst_Roles::summaryAndCombining()
{
    R roles;
    QCOMPARE(roles.getSummary(),
             QStringLiteral("add records, modify records, delete records, design, print, view reports, manage logs, "
                            "manage time and attendance data, setup company, configure local settings"));
    roles.denyAll();
    QCOMPARE(roles.getSummary(), QString());
    // Tracking people is not governed by denyAll: it is still allowed when the summary is already
    // empty.
    QVERIFY(roles.getAllowTrackPeople());

    // Combining is a union: null and an empty set add nothing, and adding design a second time
    // does not switch it off again.
    roles.combineRoles(nullptr);
    roles.combineRoles(rolesOf(0));
    QCOMPARE(maskOf(roles), 0);
    roles.combineRoles(rolesOf(bit(R::rolePrint)));
    roles.combineRoles(rolesOf(bit(R::roleDesign)));
    roles.combineRoles(rolesOf(bit(R::roleDesign)));
    QCOMPARE(maskOf(roles), bit(R::rolePrint) | bit(R::roleDesign));
    // The summary has its own fixed order: print was added first, yet design is listed first.
    QCOMPARE(roles.getSummary(), QStringLiteral("design, print"));

    // Stored filters, database source and watch list follow the company setup role in both
    // directions.
    roles.setAllowCompanySetup(true);
    QVERIFY(roles.getAllowModifyStoredFilters() && roles.getAllowSetupDBSource() && roles.getAllowManageWatchList());
    roles.setAllowCompanySetup(false);
    QVERIFY(!roles.getAllowModifyStoredFilters() && !roles.getAllowSetupDBSource() && !roles.getAllowManageWatchList());

    // Starting from all roles shows that the call clears add, modify and delete and touches no
    // other flag.
    roles.allowAll();
    roles.denyDatabaseModification();
    QCOMPARE(maskOf(roles), kAll & ~(bit(R::roleAdd) | bit(R::roleModify) | bit(R::roleDelete)));
    roles.allowDatabaseModification();
    QCOMPARE(maskOf(roles), kAll);
}

void tst_Roles::readingStoredRoles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // What readObject returns: false when the text holds no role key at all, true as soon as one
    // is found.
    QTest::addColumn<bool>("read");
    // Writes a single key without a Roles block around it; the reader accepts such bare keys.
    const auto item = [](const char* key, bool value) {
        return TaggedTextSerializer::instance().writeBoolean(QLatin1String(key), value);
    };
    QTest::newRow("empty text grants nothing") << QString() << 0 << false;
    QTest::newRow("a block without roles grants nothing") << QStringLiteral("<Roles></Roles>") << 0 << false;
    QTest::newRow("missing keys deny") << item("AllowPrint", true) << bit(R::rolePrint) << true;
    // The two log roles came later: an older block gives them the view-all-logs answer.
    QTest::newRow("older block with logs")
        << item("AllowViewAllLogs", true)
        << (bit(R::roleViewAllLogs) | bit(R::roleDefineLogDefinitions) | bit(R::roleAttendanceModification)) << true;
    QTest::newRow("older block without logs") << item("AllowViewAllLogs", false) + item("AllowAdd", true)
                                              << bit(R::roleAdd) << true;
    // Each log role falls back separately: the stored false denies defining logs, while
    // attendance, which has no key here, still takes the view-all-logs answer. The key must be
    // spelled as the reader expects, or the role would fall back too and be granted.
    QTest::newRow("stored log keys win")
        << item("AllowViewAllLogs", true) + item("AllowDefineLogDefintions", false)
        << (bit(R::roleViewAllLogs) | bit(R::roleAttendanceModification)) << true;
    // 0x2B5 sets bits 0, 2, 4, 5, 7 and 9, so granted and denied roles are mixed and a swapped or
    // lost flag changes the mask.
    QTest::newRow("round trip") << rolesOf(0x2B5).writeObject() << 0x2B5 << true;
    QTest::newRow("round trip, all") << R().writeObject() << kAll << true;
}

void tst_Roles::readingStoredRoles()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(bool, read);
    R roles; // starts allowing all: reading sets every flag
    QCOMPARE(roles.readObject(text), read);
    QCOMPARE(maskOf(roles), expected);
}

void tst_Roles::groupsDenyWhatTheyCannotRead()
{
    MessageCapture messages;
    const auto& s = TaggedTextSerializer::instance();
    clsAdminAccFunctionalGroup group;
    // This block has a name but no roles: the name is still read, every role is denied and one
    // message is reported.
    group.readObject(s.writeBlock(QStringLiteral("FunctionalGroup"), s.writeString(QStringLiteral("GroupName"), QStringLiteral("Desk"))));
    QCOMPARE(group.getName(), QStringLiteral("Desk"));
    QCOMPARE(maskOf(group.getRoles()), 0);
    QCOMPARE(messages.prompts.size(), 1);

    // The built-in administrators keep every right, whatever their block holds.
    clsAdminAccFunctionalGroup admins;
    admins.setIsBuiltIn(true);
    admins.setName(QStringLiteral("Administrators"));
    admins.setRoles(nullptr);
    clsAdminAccFunctionalGroup copy;
    copy.readObject(admins.writeObject());
    QVERIFY(copy.getIsBuiltIn());
    QCOMPARE(maskOf(copy.getRoles()), kAll);

    // A sound group reads back as written, without a report.
    clsAdminAccFunctionalGroup desk;
    desk.setName(QStringLiteral("Desk"));
    const R deskRoles = rolesOf(bit(R::rolePrint) | bit(R::roleAdd));
    desk.setRoles(&deskRoles);
    clsAdminAccFunctionalGroup deskCopy;
    deskCopy.readObject(desk.writeObject());
    QCOMPARE(maskOf(deskCopy.getRoles()), bit(R::rolePrint) | bit(R::roleAdd));
    // The count is still the one from the first group, so neither later read added a message.
    QCOMPARE(messages.prompts.size(), 1);
}

void tst_Roles::currentUserChecks_data()
{
    // Each group of a user: its roles mask, or -1 for the built-in administrators (stored with none).
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("design");
    QTest::addColumn<bool>("setupDBSource");
    QTest::addColumn<bool>("defineLogs");
    QTest::addColumn<bool>("viewLogs");
    QTest::addColumn<bool>("administrator");

    // The administrators group is there on purpose: membership gives nothing unless the user is
    // logged in.
    QTest::newRow("nobody logged in") << QList<int> {-1} << false << false << false << false << false << false;
    QTest::newRow("no group") << QList<int> {} << true << false << false << false << false << false;
    QTest::newRow("administrators") << QList<int> {-1} << true << true << true << true << true << true;
    // Holding every role does not make an administrator; that answer depends on belonging to the
    // built-in group.
    QTest::newRow("custom, everything") << QList<int> {kAll} << true << true << true << true << true << false;
    QTest::newRow("custom, design only") << QList<int> {bit(R::roleDesign)} << true << true << false << false << false << false;
    // Company setup brings the database source and the other group brings viewing logs. Defining
    // logs stays denied, since its fallback to view-all-logs applies only when stored text is
    // read.
    QTest::newRow("two groups combine")
        << QList<int> {bit(R::roleCompanySetup), bit(R::roleViewAllLogs)} << true << false << true << false << true << false;
    // Rights add up over the groups, so the one with mask 0 takes nothing away from the
    // administrators.
    QTest::newRow("custom group and administrators")
        << QList<int> {0, -1} << true << true << true << true << true << true;
}

void tst_Roles::currentUserChecks()
{
    QFETCH(QList<int>, groups);
    QFETCH(bool, loggedIn);
    // The app has to be installed before the current user is set and the checks are asked. Each
    // row makes a new one, so no user carries over.
    auto app = std::make_shared<clsApp>();
    modApp::setApp(app);

    clsArrayList list;
    int n = 0;
    for (int mask : groups) {
        auto group = std::make_shared<clsAdminAccFunctionalGroup>();
        group->setID(++n);
        if (mask < 0) {
            group->setName(QStringLiteral("Administrators"));
            group->setIsBuiltIn(true);
            group->setRoles(nullptr);
        } else {
            // A custom group that only calls itself the administrators gains nothing by it.
            group->setName(n == 1 ? QStringLiteral("administrators") : QStringLiteral("Desk %1").arg(n));
            const R roles = rolesOf(mask);
            group->setRoles(&roles);
        }
        list.add(group);
    }
    auto user = std::make_shared<clsAdminAccUser>();
    user->setUserID(7);
    // The user is not built-in, so the rights checked below can come only from the groups.
    user->setIsBuiltIn(false);
    user->setFunctionalGroupList(&list);
    if (!loggedIn)
        user->setLoggedOut();
    modApp::setCurrentUser(user);

    // QTEST compares with the named column of the current row, which is why these five are not
    // fetched above.
    QTEST(modAdminDBIAcc::canDesign(), "design");
    QTEST(modAdminDBIAcc::canSetupDBSource(), "setupDBSource");
    QTEST(modAdminAccRoles::canDefineLogDefinitions(), "defineLogs");
    QTEST(modAdminAccRoles::canViewAllLogs(), "viewLogs");
    QTEST(modAdminDBIAcc::isLoggedInUserAdministrator(), "administrator");
    modApp::setApp(nullptr);
}

// No widgets are used here, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(tst_Roles)
#include "tst_roles.moc"
