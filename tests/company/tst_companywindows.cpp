/*
 * Works the administrator password, lock and login dialogs through their own controls and checks
 * what they answer. Each test function, and each data row, starts with a new SQLite company from
 * init() and gives it up in cleanup(). The helpers find a control by object name, fill it or click
 * it, and the outcome is read from the exit status, the window's visibility and the prompts the
 * fixture collects. Prompts add up within a test, so checks look at the last one or clear the list
 * first.
 */
#include "CompanyFixture.h"

#include "admin/clsAdminAccUser.h"
#include "admin/ui/frmLogin.h"
#include "base/clsQuendelClientDBIApp.h"
#include "common/TestEnvironment.h"
#include "company/ui/frmAdminDataLock.h"
#include "company/ui/frmAdministratorPassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The company database's windows, driven through their controls.
class tst_CompanyWindows : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void init();
    // Without the reset, init() would construct the next fixture while the previous one still
    // existed, because make_unique runs before the assignment releases the old object.
    void cleanup() { m_fixture.reset(); }
    void administratorPasswordIsTypedTwice();
    void administratorPasswordHasAMinimum_data();
    void administratorPasswordHasAMinimum();
    void resourceLockedBreaksWithThePassword();
    void loginChecksNameAndPassword();

private:
    // The name must be the control's object name and T its class. findChild gives null otherwise,
    // and the helpers below use the pointer directly.
    template <class T>
    static T* child(QWidget& window, const char* name) { return window.findChild<T*>(QLatin1String(name)); }
    // setText replaces the whole content and emits textChanged but not textEdited, so a dialog
    // reacts here only through the former.
    static void type(QWidget& window, const char* box, const QString& text)
    {
        child<QLineEdit>(window, box)->setText(text);
    }
    // A disabled button ignores the click, so the button has to be enabled for the dialog to
    // answer.
    static void click(QWidget& window, const char* button) { QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton); }

    std::unique_ptr<CompanyFixture> m_fixture;
};

void tst_CompanyWindows::init()
{
    m_fixture = std::make_unique<CompanyFixture>(TestDatabase::kSQLite);
    QString reason;
    QVERIFY(m_fixture->create(&reason));
    QVERIFY(m_fixture->load());
}

void tst_CompanyWindows::administratorPasswordIsTypedTwice()
{
    frmAdministratorPassword window;
    window.InitializeDialog();
    window.show();
    // Both boxes are empty and therefore equal, so the refusal has to come from the missing
    // password and not from the comparison.
    click(window, "cmdOK");
    QVERIFY(m_fixture->prompts.last().contains(QStringLiteral("needs a password")));
    type(window, "txtPassword", QStringLiteral("Secret-1"));
    // Both entries have eight characters, which leaves the mismatch as the only reason to refuse.
    type(window, "txtConfirmPassword", QStringLiteral("Secret-2"));
    click(window, "cmdOK");
    QVERIFY(m_fixture->prompts.last().contains(QStringLiteral("do not match")));
    QVERIFY(window.isVisible() && !window.GetExitStatus());
    // Only the confirmation is corrected. The first box must still hold its text after the
    // refusal, or this click would fail too.
    type(window, "txtConfirmPassword", QStringLiteral("Secret-1"));
    click(window, "cmdOK");
    QVERIFY(window.GetExitStatus());
    QCOMPARE(window.getPassword(), QStringLiteral("Secret-1"));
    QVERIFY(!window.isVisible());
}

void tst_CompanyWindows::administratorPasswordHasAMinimum_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a blank") << " " << false;
    QTest::newRow("one letter") << "a" << false;
    QTest::newRow("a tab") << "\t" << false;
    QTest::newRow("blanks only") << "            " << false;
    QTest::newRow("seven characters") << "Secret7" << false;
    // Blanks at the ends do not count: 11 characters are typed, 7 remain after trimming, and 7 is
    // below 8. The blank inside "Secret 8" does count, which makes that one long enough.
    QTest::newRow("seven padded with blanks") << "  Secret7  " << false;
    QTest::newRow("eight characters") << "Secret-8" << true;
    QTest::newRow("eight with a blank inside") << "Secret 8" << true;
}

void tst_CompanyWindows::administratorPasswordHasAMinimum()
{
    QFETCH(QString, password);
    QFETCH(bool, taken);
    frmAdministratorPassword window;
    window.InitializeDialog();
    window.show();
    // The dialog says what it asks for.
    QVERIFY(child<QLabel>(window, "lblInstructions")->text().contains(QStringLiteral("at least 8 characters")));
    type(window, "txtPassword", password);
    // The same text goes into both boxes so that a refusal can only concern the length.
    type(window, "txtConfirmPassword", password);
    // Cleared so that the size check below counts the prompts of this one click.
    m_fixture->prompts.clear();
    click(window, "cmdOK");
    QCOMPARE(window.GetExitStatus(), taken);
    if (!taken) {
        QCOMPARE(m_fixture->prompts.size(), 1);
        QVERIFY2(m_fixture->prompts.last().contains(QStringLiteral("at least 8 characters")),
                 qPrintable(m_fixture->prompts.last()));
        QVERIFY(window.isVisible());
    }
}

void tst_CompanyWindows::resourceLockedBreaksWithThePassword()
{
    frmAdminDataLock window;
    window.InitializeDialog(QStringLiteral("clerk"), QStringLiteral("HW-9"), QStringLiteral("desk-9"));
    window.show();
    QCOMPARE(child<QLabel>(window, "lblLockedByUsername")->text(), QStringLiteral("Locked By:  clerk@desk-9  [ HWID: HW-9 ]"));
    // Lower-casing gives a wrong password only if the fixture's password contains a capital
    // letter. The refusal then shows that case matters.
    type(window, "txtPassword", m_fixture->launchers->administratorPassword.toLower());
    click(window, "cmdUnlock");
    QVERIFY(m_fixture->prompts.last().startsWith(QStringLiteral("Invalid Administrator Password")));
    QVERIFY(window.isVisible() && !window.GetExitStatus());
    type(window, "txtPassword", m_fixture->launchers->administratorPassword);
    click(window, "cmdUnlock");
    QVERIFY(window.GetExitStatus());

    frmAdminDataLock closed;
    closed.InitializeDialog(QString(), QStringLiteral("HW-9"), QStringLiteral("desk-9"));
    closed.show();
    // In this dialog cmdOK closes without breaking the lock, so the exit status stays false. Only
    // cmdUnlock with the right password sets it.
    click(closed, "cmdOK");
    QVERIFY(!closed.GetExitStatus() && !closed.isVisible());
}

void tst_CompanyWindows::loginChecksNameAndPassword()
{
    frmLogin window;
    window.InitializeDialog(true, false);
    window.show();
    QCOMPARE(child<QLineEdit>(window, "txtUserName")->text(), QStringLiteral("Administrator"));
    type(window, "txtUserName", QString());
    QVERIFY(!child<QPushButton>(window, "cmdOK")->isEnabled());
    // An unknown name is answered with the prompt about the password, and nothing in the checked
    // text says that the name was the problem.
    type(window, "txtUserName", QStringLiteral("nobody"));
    click(window, "cmdOK");
    QVERIFY(m_fixture->prompts.last().startsWith(QStringLiteral("Invalid Password")));
    // The name is accepted in any letter case, while the user object below still carries the
    // stored spelling "Administrator".
    type(window, "txtUserName", QStringLiteral("ADMINISTRATOR"));
    type(window, "txtPassword", QStringLiteral("wrong"));
    click(window, "cmdOK");
    QVERIFY(window.isVisible() && !window.GetExitStatus());
    type(window, "txtPassword", m_fixture->launchers->administratorPassword);
    click(window, "cmdOK");
    QVERIFY(window.GetExitStatus());
    const auto user = modApp::getCurrentUser();
    QCOMPARE(user->getUsername(), QStringLiteral("Administrator"));
    QVERIFY(user->getRoles().getAllowCompanySetup());
    QCOMPARE(modApp::getClientDBIApp()->readLastUserID(), user->getUserID());
}

QTEST_MAIN(tst_CompanyWindows)
#include "tst_companywindows.moc"
