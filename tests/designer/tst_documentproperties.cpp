#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "designer/modDocumentProperties.h"
#include "designer/ui/frmDocumentProperties.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class tst_DocumentProperties : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void passwordRules_data();
    void passwordRules();
    void protectedDocumentShowsNoPassword();
};

void tst_DocumentProperties::passwordRules_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("protect");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("opens");   // the password that opens the document afterwards; "-" none
    QTest::newRow("new password") << false << true << "Secret" << "Secret" << "" << "Secret";
    QTest::newRow("empty boxes on an unprotected document") << false << true << "" << "" << "Missing Password" << "-";
    QTest::newRow("only the first box") << false << true << "Secret" << "" << "Re-type Password" << "-";
    QTest::newRow("differ in case") << false << true << "Secret" << "secret" << "Password Mismatch" << "-";
    QTest::newRow("empty boxes keep the stored password") << true << true << "" << "" << "" << "Old";
    QTest::newRow("a new one replaces it") << true << true << "New" << "New" << "" << "New";
    QTest::newRow("unprotecting removes it whatever is typed") << true << false << "x" << "y" << "" << "";
}

void tst_DocumentProperties::passwordRules()
{
    QFETCH(bool, stored);
    QFETCH(bool, protect);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, refusal);
    QFETCH(QString, opens);
    clsDocument document;
    if (stored)
        document.getDocumentSettings()->setPassword(QStringLiteral("Old"));
    modDocumentProperties::Values values = modDocumentProperties::readValues(document);
    QCOMPARE(values.protect, stored);
    QVERIFY(values.password.isEmpty());
    values.protect = protect;
    values.password = first;
    values.retyped = second;
    QCOMPARE(modDocumentProperties::checkValues(values, stored).title, refusal);
    if (!refusal.isEmpty())
        return;
    modDocumentProperties::writeValues(document, values);
    if (opens.isEmpty()) {
        QVERIFY(!document.getDocumentSettings()->hasPassword());
    } else {
        QVERIFY(document.getDocumentSettings()->verifyPassword(opens));
        QVERIFY(!document.getDocumentSettings()->getPasswordHash().contains(opens));
    }
}

void tst_DocumentProperties::protectedDocumentShowsNoPassword()
{
    MessageCapture messages;
    clsDocument document;
    document.getDocumentSettings()->setPassword(QStringLiteral("Old"));
    const QString hash = document.getDocumentSettings()->getPasswordHash();
    frmDocumentProperties dialog;
    dialog.setDocument(&document);
    auto* first = dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword1"));
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("chkUsePassword"))->isChecked());
    QVERIFY(first->text().isEmpty());
    QCOMPARE(first->echoMode(), QLineEdit::Password);
    dialog.findChild<QCheckBox*>(QStringLiteral("chkDocumentDoubleSided"))->setChecked(true);
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    QVERIFY(dialog.GetExitStatus());
    dialog.getDocument(&document);
    QCOMPARE(document.getDocumentSettings()->getPasswordHash(), hash);
    QVERIFY(messages.prompts.isEmpty());
}

QTEST_MAIN(tst_DocumentProperties)
#include "tst_documentproperties.moc"
