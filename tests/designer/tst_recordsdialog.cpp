/*
 * Drives the records dialog and the database field dialog against a working and a broken data
 * source, and checks that a broken one can be replaced from inside either dialog. A test gives the
 * document a session and then initializes the dialog, which shows either the records or a message
 * with a button. That button opens frmDBSource modally, so its answer has to be armed before the
 * click. Browsing in frmDBSource goes through SourcePicker, which returns the sample database
 * instead of showing a file picker. init() rebuilds the application, the window and the signed-in
 * administrator for each test function.
 */
#include "DialogTestSetup.h"
#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccUser.h"
#include "util/clsArrayList.h"
#include "common/MessageCapture.h"
#include "common/ModalAnswer.h"
#include "common/TestEnvironment.h"
#include "data/core/clsWDOAddress.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wDBEditor.h"
#include "dataui/ui/wRecordSelector.h"
#include "designer/modNewDocumentWizard.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "dialogs/ui/frmDBSetup.h"
#include "dialogs/ui/frmDBSource.h"
#include "objects/ui/frmVFDatabase.h"
#include "objects/ui/wDBErrorMessage.h"
#include "util/DataSourceKinds.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
// The file picker answers with the sample database.
class SourcePicker : public clsWindowLaunchers
{
public:
    QString browseForOpenFile(const QString&, const QString&, const QString&) override
    {
        return clsWDOAddress::getSampleDatabasePath();
    }
};

// Call this before the click that opens the dialog: the tests check the outcome on the line after
// the click, so the answer must already have run by then.
void answerDataSource(std::function<void(frmDBSource&)> answer) { answerDialog<frmDBSource>(std::move(answer)); }

// The sample database's "Attendee" table chosen through the picker, then OK.
void chooseAttendee(frmDBSource& dialog)
{
    // Browsing comes first because it supplies the database whose tables cboTable is to offer;
    // only then can "Attendee" be picked and confirmed.
    dialog.cmdBrowse->click();
    dialog.cboTable->setCurrentText(QStringLiteral("Attendee"));
    dialog.cmdOK->click();
}

// Builds a session that is complete except that its file does not exist. Callers pass a path in a
// fresh temporary folder and never create the file, so the failure comes from the connection and
// not from a missing address or table name.
std::shared_ptr<clsWDOSession> missingFileSession(const QString& path)
{
    auto session = std::make_shared<clsWDOSession>();
    clsWDOAddress address;
    address.setDBType(dskAccess);
    address.setConnectionSettings(path);
    session->setAddress(&address);
    session->getCommand()->setLinkedTable(QStringLiteral("Attendee"));
    return session;
}
} // namespace

class tst_RecordsDialog : public QObject
{
    Q_OBJECT
public:
    // QtTest calls initMain() before it constructs the application object, so the temporary
    // folders are in place before anything can look up the user's own.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init()
    {
        // Must come before the user is set below, since the application that modApp works with is
        // set up here along with the window the tests use.
        DialogTestSetup::open(m_app, m_launchers, m_window);
        // Signed in as an administrator, who may set data sources up.
        clsArrayList groups;
        // The user gets rights through group membership: a built-in group with ID 1 is put in the
        // list that is handed to the user.
        auto administrators = std::make_shared<clsAdminAccFunctionalGroup>();
        administrators->setID(1);
        administrators->setIsBuiltIn(true);
        groups.add(administrators);
        auto user = std::make_shared<clsAdminAccUser>();
        user->setUserID(1);
        user->setFunctionalGroupList(&groups);
        modApp::setCurrentUser(user);
    }
    // QtTest runs this after each test function, also after one that stopped at a failed check.
    void cleanup() { DialogTestSetup::close(); }
    void showsTheDocumentsRecords();
    void brokenSourceIsMendedFromItsMessage();
    void fieldDialogBannerOpensTheDataSource();

private:
    std::shared_ptr<clsApp> m_app;
    std::shared_ptr<SourcePicker> m_launchers;
    DocumentWindowPtr m_window;
};

void tst_RecordsDialog::showsTheDocumentsRecords()
{
    const auto document = m_window->getDocument();
    auto session = std::make_shared<clsWDOSession>();
    // Checked before the session is handed over, because a session that found no sample table
    // would make the later checks fail for the wrong reason.
    QVERIFY(modNewDocumentWizard::pointSessionToSampleTable(*session, QStringLiteral("Attendee")));
    document->pointToWDOSession(session);
    frmDBSetup dialog;
    dialog.initializeEditor(document, true, true, true, false);
    // The dialog is never shown, so isVisible() would be false for its child widgets in either
    // case. isHidden() tells whether the dialog itself hid the widget.
    QVERIFY(dialog.fraTableMessage->isHidden());
    QVERIFY(!dialog.wDBEditor1->isHidden());
    QVERIFY2(dialog.windowTitle().startsWith(QStringLiteral("Records [")), qPrintable(dialog.windowTitle()));
    // Compares the shared pointers, so the editor has to work on the document's own session object
    // and not on an equal copy.
    QCOMPARE(dialog.wDBEditor1->getWDOSession(), session);
    QVERIFY(dialog.wDBEditor1->wRecordSelector1->rowCount() > 3);
    QVERIFY(dialog.wDBEditor1->wRecordSelector1->columnOf(QStringLiteral("LastName")) >= 0);
    // Without the right to change the source its commands are not offered.
    frmDBSetup viewer;
    // The third flag is the only argument that differs from the call above, so it is the one that
    // carries this right.
    viewer.initializeEditor(document, true, true, false, false);
    QVERIFY(viewer.cmdDataSource->isHidden());
    QVERIFY(!viewer.mnuDataSource->isVisible());
}

void tst_RecordsDialog::brokenSourceIsMendedFromItsMessage()
{
    MessageCapture messages;
    QTemporaryDir folder;
    const auto document = m_window->getDocument();
    // The session has to be in place before initializeEditor(), which decides between the records
    // and the message.
    document->pointToWDOSession(missingFileSession(folder.filePath(QStringLiteral("gone.db"))));
    frmDBSetup dialog;
    dialog.initializeEditor(document, true, true, true, false);
    QVERIFY(!dialog.fraTableMessage->isHidden());
    QVERIFY(dialog.wDBEditor1->isHidden());
    QCOMPARE(dialog.lblMessageTitle->text(), QStringLiteral("Connection Error"));
    QVERIFY(dialog.lblMessageText->text().startsWith(QStringLiteral("Connection to the database could not be established.")));
    // Without a connection the title has no bracketed part; with a working source it starts with
    // "Records [".
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Records"));

    // A file that is no database is refused and the dialog stays until cancelled.
    const QString text = folder.filePath(QStringLiteral("notes.txt"));
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a database");
    notes.close();
    bool stayed = false;
    // The lambda writes to stayed by reference, which is sound because the local outlives the
    // click that runs the lambda.
    answerDataSource([text, &stayed](frmDBSource& source) {
        source.txtDatabaseFile->setText(text);
        // QLineEdit::setText() does not emit editingFinished, so the signal is sent by hand to
        // make the dialog take the path as if it had been typed.
        emit source.txtDatabaseFile->editingFinished();
        source.cmdOK->click();
        // Read inside the answer, while the dialog is still at hand; after the click below has
        // returned, there is no reference to it left.
        stayed = source.isVisible();
    });
    dialog.cmdMessageAction->click();
    QVERIFY(stayed);
    // The count runs from the start of the test, so opening on the missing file and refusing the
    // text file may raise one prompt between them.
    QCOMPARE(messages.prompts.size(), 1);
    QVERIFY(!dialog.fraTableMessage->isHidden());
    // A refused source must not touch the document: its history still counts as saved. The
    // successful change further down turns this round.
    QVERIFY(document->getDocumentHistory()->isSaved());

    answerDataSource(chooseAttendee);
    dialog.cmdMessageAction->click();
    QVERIFY(dialog.fraTableMessage->isHidden());
    QVERIFY(!dialog.wDBEditor1->isHidden());
    QVERIFY(dialog.wDBEditor1->wRecordSelector1->rowCount() > 3);
    QCOMPARE(document->getWDOSession()->getCommand()->getLinkedTable(), QStringLiteral("Attendee"));
    // The broken session was of type dskAccess, so this shows that the address was replaced and
    // not just its path. The cast gives both sides of the comparison the type int.
    QCOMPARE(document->getWDOSession()->getAddress()->getDBType(), int(dskSampleDatabase));
    QVERIFY(!document->getDocumentHistory()->isSaved());
}

void tst_RecordsDialog::fieldDialogBannerOpensTheDataSource()
{
    // Installed before the dialog is used, because the button on the error banner reaches
    // frmDBSource through a handler and not directly.
    frmDBSource::install();
    QTemporaryDir folder;
    clsDocument document;
    document.pointToWDOSession(missingFileSession(folder.filePath(QStringLiteral("gone.db"))));
    // Both pointers stay null: the dialog starts without an existing field description.
    std::shared_ptr<clsItemDescList> list;
    std::shared_ptr<clsItemDesc> descriptor;
    frmVFDatabase dialog;
    dialog.initializeVFDatabase(&document, list, descriptor);
    QVERIFY(!dialog.wDBErrorMessage1->isHidden());
    QVERIFY(dialog.fraDBField->isHidden());
    answerDataSource(chooseAttendee);
    dialog.wDBErrorMessage1->cmdDBSetup->click();
    QCOMPARE(document.getWDOSession()->getCommand()->getLinkedTable(), QStringLiteral("Attendee"));
    // The field dialog lists the new source's columns in place of the banner.
    QVERIFY(dialog.wDBErrorMessage1->isHidden());
    QVERIFY(!dialog.fraDBField->isHidden());
    // The handler is static and would stay set after this function, so it is cleared here.
    wDBErrorMessage::setDBSourceSetupHandler({});
}

// Widgets need the QApplication that QTEST_MAIN creates. The moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_RecordsDialog)
#include "tst_recordsdialog.moc"
