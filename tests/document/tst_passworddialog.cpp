/*
 * Drives the password dialog as a user would, by typing into its box and clicking its buttons, and
 * checks the exit status, visibility and messages that follow. The widgets are looked up by object
 * name, so renaming txtPassword, cmdOK or cmdCancel in the dialog breaks these tests. The dialog
 * is given a hash of the password, not the password itself, and is opened with show, because exec
 * would block the test.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "document/ui/frmVerifyPassword.h"
#include "platform/PasswordHash.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class tst_PasswordDialog : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void okFollowsTheTypedText();
    void rightAndWrongPasswords();
    void cancelRefuses();
    void longPathsAreShortened_data();
    void longPathsAreShortened();
};

void tst_PasswordDialog::okFollowsTheTypedText()
{
    frmVerifyPassword dialog;
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    // findChild returns null when no widget has the name and type, so this stops the test before
    // the pointers are used.
    QVERIFY(ok && box);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(box->echoMode(), QLineEdit::Password);
    QTest::keyClicks(box, QStringLiteral("a"));
    QVERIFY(ok->isEnabled());
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(!ok->isEnabled());
    bool saysDesignerOnly = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        saysDesignerOnly = saysDesignerOnly || label->text().contains(QStringLiteral("does not encrypt the file"));
    QVERIFY(saysDesignerOnly);
}

void tst_PasswordDialog::rightAndWrongPasswords()
{
    MessageCapture messages;
    frmVerifyPassword dialog;
    dialog.setFilePath(QStringLiteral("/designs/badge.wkv"));
    dialog.setFilePassword(PasswordHash::hash(QStringLiteral("Sesam")));
    dialog.show();
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    // The second round shows that a failed attempt neither closes nor locks the dialog. "sesam"
    // differs from the password in case alone. setText clears the selection, so the check on the
    // selected text proves anew that the wrong entry is marked for overtyping.
    for (int attempt = 0; attempt < 2; ++attempt) {
        box->setText(QStringLiteral("sesam"));
        ok->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.GetExitStatus());
        QCOMPARE(box->selectedText(), QStringLiteral("sesam"));
    }
    QCOMPARE(messages.count(QStringLiteral("The password is incorrect.")), 2);
    QVERIFY(messages.prompts.last().contains(QStringLiteral("/designs/badge.wkv")));
    box->setText(QStringLiteral("Sesam"));
    ok->click();
    QVERIFY(dialog.GetExitStatus());
    QVERIFY(!dialog.isVisible());
}

void tst_PasswordDialog::cancelRefuses()
{
    frmVerifyPassword dialog;
    dialog.setFilePassword(PasswordHash::hash(QStringLiteral("x")));
    dialog.show();
    // The right password is typed on purpose, so that the refusal can come from Cancel alone.
    dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("x"));
    dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    QVERIFY(!dialog.GetExitStatus());
    QVERIFY(!dialog.isVisible());
}

void tst_PasswordDialog::longPathsAreShortened_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("50 characters whole") << 50 << false;
    QTest::newRow("51 characters shortened") << 51 << true;
}

void tst_PasswordDialog::longPathsAreShortened()
{
    QFETCH(int, length);
    QFETCH(bool, shortened);
    // One slash, length - 5 letters and four characters of suffix add up to length: for 50 that is
    // 1 + 45 + 4. At 51 the dialog shows three dots and the last 47 characters, which is 50 again.
    const QString path = QStringLiteral("/") + QString(length - 5, u'd') + QStringLiteral(".wkv");
    frmVerifyPassword dialog;
    dialog.setFilePath(path);
    bool found = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == (shortened ? QStringLiteral("...") + path.right(47) : path))
            found = true;
    QVERIFY(found);
}

QTEST_MAIN(tst_PasswordDialog)
#include "tst_passworddialog.moc"
