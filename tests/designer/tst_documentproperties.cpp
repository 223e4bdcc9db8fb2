/*
 * Exercises the document properties on two levels: the password rules through the functions of
 * modDocumentProperties, and the dialog itself by finding its widgets by object name and clicking
 * them. The dialog tests keep one order: setDocument loads the widgets, a click on OK or Cancel
 * settles the outcome, getDocument carries it to the document, and only then is the document
 * examined. Browse answers through launchers installed for the whole program, which the picture
 * test replaces for each row and resets afterwards.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "designer/modDocumentProperties.h"
#include "designer/ui/frmDocumentProperties.h"
#include "base/modDialogs.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "text/clsCommonDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// The file dialog answers with the file it is given; nothing for an empty name.
class PickingLaunchers : public infLaunchers
{
public:
    QString folder;
    QString fileName;
    bool showHookedOpenDialog(clsCommonDialog& dialog) override
    {
        dialog.InitializeDialog(false);
        // With an empty name the && stops before okClicked runs, so no file is chosen and the
        // caller gets false, which is how the rows play a cancelled Browse.
        return !fileName.isEmpty() && dialog.okClicked(folder, fileName);
    }
};
}

class tst_DocumentProperties : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the temporary folders
    // are in place before anything that starts with the application can ask for them.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void passwordRules_data();
    void passwordRules();
    void protectedDocumentShowsNoPassword();
    void backgroundImage_data();
    void backgroundImage();
};

void tst_DocumentProperties::passwordRules_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("protect");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Title of the message checkValues answers with; empty means the values are accepted and go on
    // to be written.
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("opens");   // the password that opens the document afterwards; "-" none
    QTest::newRow("new password") << false << true << "Secret" << "Secret" << "" << "Secret";
    QTest::newRow("empty boxes on an unprotected document") << false << true << "" << "" << "Missing Password" << "-";
    QTest::newRow("only the first box") << false << true << "Secret" << "" << "Re-type Password" << "-";
    QTest::newRow("differ in case") << false << true << "Secret" << "secret" << "Password Mismatch" << "-";
    QTest::newRow("empty boxes keep the stored password") << true << true << "" << "" << "" << "Old";
    QTest::newRow("a new one replaces it") << true << true << "New" << "New" << "" << "New";
    // With protect off, two boxes that differ are no mismatch. The empty last column means that no
    // password may be left.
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
    // A stored password shows only in the protect flag; its text is not handed out.
    QVERIFY(values.password.isEmpty());
    values.protect = protect;
    values.password = first;
    values.retyped = second;
    // The second argument says whether a password is already stored, and it decides what two empty
    // boxes mean: with false they are refused as Missing Password, with true they pass and Old
    // stays in force.
    QCOMPARE(modDocumentProperties::checkValues(values, stored).title, refusal);
    if (!refusal.isEmpty())
        return;
    modDocumentProperties::writeValues(document, values);
    if (opens.isEmpty()) {
        QVERIFY(!document.getDocumentSettings()->hasPassword());
    } else {
        QVERIFY(document.getDocumentSettings()->verifyPassword(opens));
        // The stored hash must not carry the password in plain text.
        QVERIFY(!document.getDocumentSettings()->getPasswordHash().contains(opens));
    }
}

void tst_DocumentProperties::protectedDocumentShowsNoPassword()
{
    MessageCapture messages;
    clsDocument document;
    document.getDocumentSettings()->setPassword(QStringLiteral("Old"));
    // Comparing the hash itself shows that OK left the stored value alone, which a check that Old
    // still opens the document would not.
    const QString hash = document.getDocumentSettings()->getPasswordHash();
    frmDocumentProperties dialog;
    dialog.setDocument(&document);
    auto* first = dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword1"));
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("chkUsePassword"))->isChecked());
    QVERIFY(first->text().isEmpty());
    QCOMPARE(first->echoMode(), QLineEdit::Password);
    // An unrelated setting changes, so OK has something to write while the password boxes stay
    // empty.
    dialog.findChild<QCheckBox*>(QStringLiteral("chkDocumentDoubleSided"))->setChecked(true);
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    QVERIFY(dialog.GetExitStatus());
    dialog.getDocument(&document);
    QCOMPARE(document.getDocumentSettings()->getPasswordHash(), hash);
    QVERIFY(messages.prompts.isEmpty());
}

void tst_DocumentProperties::backgroundImage_data()
{
    QTest::addColumn<bool>("hadImage");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("pick");     // the file chosen with Browse; "" none
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("width");        // of the design's picture afterwards; 0 none
    // The widths tell the pictures apart: 12 is the picked blue.png, 30 the picture the design had
    // before.
    QTest::newRow("picked and kept") << false << true << "blue.png" << false << true << 12;
    QTest::newRow("checked without a picture ends unchecked") << false << true << "" << false << false << 0;
    QTest::newRow("a file that is no image keeps none") << false << true << "notes.png" << false << false << 0;
    QTest::newRow("unchecking removes the image") << true << false << "" << false << false << 0;
    QTest::newRow("browse cancelled keeps the image") << true << true << "" << false << true << 30;
    // Unchecks the box and picks blue.png before cancelling, so both the flag and the picture
    // would differ if Cancel let anything through.
    QTest::newRow("cancel leaves the design") << true << false << "blue.png" << true << true << 30;
}

void tst_DocumentProperties::backgroundImage()
{
    QFETCH(bool, hadImage);
    QFETCH(bool, check);
    QFETCH(QString, pick);
    QFETCH(bool, cancel);
    QFETCH(bool, applied);
    QFETCH(int, width);
    MessageCapture messages;
    QTemporaryDir folder;
    QImage blue(12, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(folder.filePath(QStringLiteral("blue.png"))));
    // The name ends like a picture but the content is text, so only loading the file can reveal
    // that it is no image.
    QFile notes(folder.filePath(QStringLiteral("notes.png")));
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a picture") > 0);
    notes.close();
    auto launchers = std::make_shared<PickingLaunchers>();
    launchers->folder = folder.path();
    launchers->fileName = pick;
    modDialogs::setLaunchers(launchers);
    // A failing QVERIFY or QCOMPARE returns from the function at once; the guard resets the
    // launchers on that path too, so the next row does not inherit them.
    auto restore = qScopeGuard([] { modDialogs::setLaunchers(nullptr); });

    clsDocument document;
    const auto front = document.getDesigns()->getCurrentDesign()->getFrontLayers();
    const auto back = document.getDesigns()->getCurrentDesign()->getBackLayers();
    if (hadImage) {
        QImage old(30, 20, QImage::Format_RGB32);
        old.fill(Qt::red);
        front->setApplyBackgroundImage(true);
        front->setBackgroundImage(std::make_shared<Picture>(old));
    }
    frmDocumentProperties dialog;
    dialog.setDocument(&document);
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("chkBackGroundImage"));
    auto* browse = dialog.findChild<QPushButton*>(QStringLiteral("cmdBrowseImage"));
    QCOMPARE(box->isChecked(), hadImage);
    QCOMPARE(browse->isEnabled(), hadImage);
    box->setChecked(check);
    QCOMPARE(browse->isEnabled(), check);
    // In the cancel row the box is unchecked and Browse is disabled, and click() does nothing on a
    // disabled button. Enabling it by hand lets that row pick a file before it cancels.
    if (check || cancel) {
        browse->setEnabled(true);
        browse->click();
    }
    dialog.findChild<QPushButton*>(QLatin1String(cancel ? "cmdCancel" : "cmdOk"))->click();
    // Called after Cancel as well, where it has to leave the design as it was.
    dialog.getDocument(&document);
    QCOMPARE(front->getApplyBackgroundImage(), applied);
    QCOMPARE(front->getBackgroundImage() ? front->getBackgroundImage()->getImage().width() : 0, width);
    // The dialog works on the front layers here; the back must get neither the flag nor a picture.
    QVERIFY(!back->getApplyBackgroundImage() && !back->getBackgroundImage());
}

QTEST_MAIN(tst_DocumentProperties)
#include "tst_documentproperties.moc"
