/*
 * Checks user accounts, functional groups and passwords, partly against a real company database
 * and partly on objects in memory. The two database tests run once per engine: the fixture macro
 * builds a throwaway company, load() opens it, and the account interface then does the work.
 * Prompts and dialogs are answered by the fixture's scripted launchers, whose counters and
 * recorded texts the tests read back. The other two tests need no database, as they examine how a
 * user object derives its rights and handles its password.
 */
#include "CompanyFixture.h"

#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccUser.h"
#include "common/TestEnvironment.h"
#include "admin/clsAdminDBIAcc.h"
#include "util/clsArrayList.h"
#include "util/clsItemDescList.h"

#include <QtTest>

// The account interface: users, functional groups and memberships, and the password checks.
class tst_Accounts : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls a static function of this name before it constructs the application, so the
    // folders are redirected before anything looks them up.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // The PostgreSQL database name contains this name in lower case, giving rallyon_rallyon_ and
    // twelve hex digits, so it must be set before the first fixture is created.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void usersAndNames_data() { addEngineRows(); }
    void usersAndNames();
    void groupsAndMemberships_data() { addEngineRows(); }
    void groupsAndMemberships();
    void rolesAndPermissionsFollowTheGroups();
    void legacyScrambledPassword();
};

void tst_Accounts::usersAndNames()
{
    // QSKIP inside the macro returns from this function, so a missing engine ends the row here.
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    auto dbi = modApp::getDBIAcc();
    QVERIFY(dbi->isUserAccountsSetupDone(true)); // the Administrator has a password
    clsAdminAccUser clerk;
    clerk.setUsername(QStringLiteral("Clerk"));
    clerk.setFullName(QStringLiteral("Front Desk"));
    clerk.setIsBuiltIn(false);
    clerk.setPassword(QStringLiteral("Desk-1"));
    clerk.setExternalAccountName(QStringLiteral("CORP\\Front.Desk"));
    QVERIFY(dbi->addUser(&clerk));
    // A new user object already reports ID 1, so only a higher value shows that addUser wrote the
    // new row's ID back into the object.
    QVERIFY(clerk.getUserID() > 1);

    // User names are unique regardless of case, and the prompt quotes the name as typed.
    clsAdminAccUser twin;
    twin.setUsername(QStringLiteral("CLERK"));
    QVERIFY(!dbi->addUser(&twin));
    QCOMPARE(f.prompts.last(), QStringLiteral("User Already Exists: User 'CLERK' already exists."));

    // Changing only the case of a user's own name is no collision, but taking another user's name
    // is. The refused name stays in the clerk object, so the stored one is read back by ID.
    clerk.setUsername(QStringLiteral("clerk"));
    QVERIFY(dbi->modifyUser(&clerk));
    clerk.setUsername(QStringLiteral("administrator"));
    QVERIFY(!dbi->modifyUser(&clerk));
    QCOMPARE(dbi->getUserFromID(clerk.getUserID(), false)->getUsername(), QStringLiteral("clerk"));

    // The name matches in any case, the password only in its exact case.
    QVERIFY(dbi->verifyUserPassword(QStringLiteral("CLERK"), QStringLiteral("Desk-1")));
    QVERIFY(!dbi->verifyUserPassword(QStringLiteral("clerk"), QStringLiteral("desk-1")));
    // Once the account is verified by Active Directory, even the correct stored password is
    // refused.
    auto stored = dbi->getUserFromName(QStringLiteral("clerk"), false);
    stored->setVerificationMethod(vmActiveDirectory);
    QVERIFY(dbi->modifyUser(stored.get()));
    QVERIFY(!dbi->verifyUserPassword(QStringLiteral("clerk"), QStringLiteral("Desk-1")));

    const auto linked = dbi->getUsersLinkedToExternalAccount(QStringLiteral("corp\\FRONT.desk"));
    QVERIFY(linked && linked->getNumberOfItems() == 1);
    QVERIFY(!dbi->getUsersLinkedToExternalAccount(QString()));
    QCOMPARE(modAdminDBIAcc::getUserForExternalAccount(QStringLiteral("CORP\\front.desk"), false)->getUsername(),
             QStringLiteral("clerk"));

    // The built-in Administrator and the clerk.
    QCOMPARE(dbi->getUsers()->getNumberOfItems(), 2);
    QVERIFY(dbi->isUserAccountsSetupDone(false));
    QVERIFY(!dbi->deleteUser(0));
    QVERIFY(!dbi->doesUserExist(0));
    QVERIFY(dbi->deleteUser(clerk.getUserID()));
    QVERIFY(!dbi->doesUserExist(clerk.getUserID()));

    // Clearing the built-in password leaves accounts not set up; the next open asks for one again.
    QVERIFY(dbi->ClearAdminPassword());
    QVERIFY(!dbi->isUserAccountsSetupDone(false));
    QVERIFY(f.load());
    // One request came from the first load, the second from the load after clearing.
    QCOMPARE(f.launchers->administratorPasswordAsked, 2);
    QVERIFY(dbi->isUserAccountsSetupDone(true));
}

void tst_Accounts::groupsAndMemberships()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    auto dbi = modApp::getDBIAcc();
    auto clerks = std::make_shared<clsAdminAccFunctionalGroup>();
    // The apostrophe would end an SQL text literal early if the name were pasted in unescaped.
    clerks->setName(QStringLiteral("Clerks' Desk"));
    QVERIFY(dbi->addFunctionalGroup(clerks.get()));
    auto twin = std::make_shared<clsAdminAccFunctionalGroup>();
    twin->setName(QStringLiteral("Clerks' Desk"));
    QVERIFY(!dbi->addFunctionalGroup(twin.get()));
    QVERIFY(f.prompts.last().startsWith(QStringLiteral("Group Already Exists")));
    auto blank = std::make_shared<clsAdminAccFunctionalGroup>();
    blank->setName(QStringLiteral("  "));
    // A name of blanks can be added but is not reported as present.
    QVERIFY(dbi->addFunctionalGroup(blank.get()));
    QVERIFY(!dbi->isFunctionalGroupPresent(QStringLiteral("  ")));

    // Accounts are changed by somebody who may set the company up.
    modApp::setCurrentUser(dbi->getUserFromName(QStringLiteral("Administrator"), true));
    clsAdminAccUser clerk;
    clerk.setUsername(QStringLiteral("clerk"));
    clerk.setPassword(QStringLiteral("x"));
    clsArrayList groups;
    groups.add(dbi->getFunctionalGroupFromName(QStringLiteral("Administrators")));
    groups.add(clerks);
    clerk.setFunctionalGroupList(&groups);
    QVERIFY(clerk.AddToServer());
    QCOMPARE(dbi->getFunctionalGroupsForUserID(clerk.getUserID())->getNumberOfItems(), 2);

    // A list whose second group has no row ID inserts the first and stops.
    clsArrayList broken;
    broken.add(clerks);
    broken.add(std::make_shared<clsAdminAccFunctionalGroup>());
    const clsArrayList none;
    QVERIFY(dbi->addMembershipsForUser(clerk.getUserID(), &none));
    // The call fails, yet its first row stays: the user now has Administrators once and the
    // clerks' group twice.
    QVERIFY(!dbi->addMembershipsForUser(clerk.getUserID(), &broken));
    // Two rows of one user and group give one membership and one group.
    const auto memberships = dbi->getMembershipsForUserID(clerk.getUserID(), true);
    QCOMPARE(memberships->getNumberOfItemDescs(), 2);
    QCOMPARE(dbi->getFunctionalGroupsForUserID(clerk.getUserID())->getNumberOfItems(), 2);
    // Replacing the memberships is all or nothing.
    QVERIFY(!dbi->modifyMembershipsForUser(clerk.getUserID(), &broken));
    // Counts the raw rows over a separate connection, because the interface merges duplicates. The
    // three are the two from AddToServer and the one left by the broken list; a replacement that
    // was not rolled back would change the number.
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"accFunctionalGroupMembership\" WHERE \"UserID\"=%1")
                          .arg(clerk.getUserID())),
             QStringList {QStringLiteral("3")});

    QVERIFY(dbi->deleteFunctionalGroup(clerks->getID()));
    const auto left = dbi->getFunctionalGroupsForUserID(clerk.getUserID());
    // Deleting the group removes both of its duplicate memberships from the result. List positions
    // start at 1.
    QCOMPARE(left->getNumberOfItems(), 1);
    QCOMPARE(left->getItemAs<clsAdminAccFunctionalGroup>(1)->getName(), QStringLiteral("Administrators"));

    // The account's own server operations keep its memberships in step.
    QVERIFY(clerk.DeleteFromServer());
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"accFunctionalGroupMembership\" WHERE \"UserID\"=%1")
                          .arg(clerk.getUserID())),
             QStringList {QStringLiteral("0")});
}

void tst_Accounts::rolesAndPermissionsFollowTheGroups()
{
    // A user that was never given a group list is unrestricted, though card source 0 is refused
    // even then.
    const clsAdminAccUser fresh;
    QCOMPARE(fresh.getUserID(), 1);
    QVERIFY(fresh.getRoles().getAllowDesign() && fresh.doesUserHavePermissionForCard(42));
    QVERIFY(!fresh.doesUserHavePermissionForCard(0));
    QVERIFY(!fresh.hasPassword() && fresh.verifyPassword(QString()));

    // Rights add up over the groups: print comes from the first alone, and the lists 3, 5 and 5, 7
    // merge to 3, 5, 7 with 5 kept once.
    auto a = std::make_shared<clsAdminAccFunctionalGroup>();
    auto b = std::make_shared<clsAdminAccFunctionalGroup>();
    a->getRoles().denyAll();
    a->getRoles().setAllow(clsAdminAccRoles::rolePrint, true);
    b->getRoles().denyAll();
    a->getCardSourcePermissions().setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
    a->getCardSourcePermissions().addCardSourceToSelection(3);
    a->getCardSourcePermissions().addCardSourceToSelection(5);
    b->getCardSourcePermissions().setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
    b->getCardSourcePermissions().addCardSourceToSelection(5);
    b->getCardSourcePermissions().addCardSourceToSelection(7);
    clsArrayList groups;
    groups.add(a);
    groups.add(b);
    clsAdminAccUser user;
    user.setFunctionalGroupList(&groups);
    QVERIFY(user.getRoles().getAllowPrint() && !user.getRoles().getAllowDesign());
    QCOMPARE(user.getCardSourcePermissions().getCardSourceList(),
             (QStringList {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")}));
    QVERIFY(user.doesUserHavePermissionForCard(7) && !user.doesUserHavePermissionForCard(4));
    // A null list takes the rights away; it does not restore the unrestricted state of a new user.
    user.setFunctionalGroupList(nullptr);
    QVERIFY(!user.getRoles().getAllowPrint() && !user.doesUserHavePermissionForCard(3));

    // Nobody logged in holds no role.
    clsAdminAccUser nobody;
    nobody.setLoggedOut();
    QCOMPARE(nobody.getUserID(), 0);
    QVERIFY(!nobody.canDesign() && !nobody.doesUserHavePermissionForCard(1));
}

void tst_Accounts::legacyScrambledPassword()
{
    // Shifted by the position's step (1 to 7) behind the marker.
    QString scrambled;
    const QString plain = QStringLiteral("Old pass");
    // The step restarts after seven characters: "Old pass" becomes "Png$ugzt", its last letter
    // shifted by 1 again.
    for (int i = 0; i < plain.size(); ++i)
        scrambled += QChar(char16_t(plain.at(i).unicode() + (i % 7 + 1)));
    clsAdminAccUser user;
    user.decryptPassword(QStringLiteral("RALLYON-LEGACY-PASSWORD:+") + scrambled);
    QVERIFY(user.needsPasswordUpgrade());
    QVERIFY(user.verifyPassword(plain));
    // Text without the marker is taken as the password itself.
    user.decryptPassword(QStringLiteral("as typed"));
    QVERIFY(user.verifyPassword(QStringLiteral("as typed")));
    // The row write stores only the hash.
    const auto pairs = user.getColumnValuePairs();
    QVERIFY(!user.needsPasswordUpgrade());
    QVERIFY(user.verifyPassword(QStringLiteral("as typed")));
    QVERIFY(!user.writeObject().contains(QStringLiteral("as typed")));
    QCOMPARE(pairs.getNumberOfTokenValuePairs(), 6);
}

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included here for the program to link.
QTEST_MAIN(tst_Accounts)
#include "tst_accounts.moc"
