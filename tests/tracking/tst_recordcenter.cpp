/*
 * Works the Record Center as a user would: the filter step picks the records, then wDBEditor shows
 * them in a list or one by one and runs its commands. Host plays the surrounding window,
 * CheckInFixture supplies the database and the log, and fake launchers, encoder, scanner and watch
 * list answer in place of real dialogs and devices. Each test checks the screen, the stored record
 * and the log row together. Global hooks are reset on leaving a scope, because a failed check
 * returns early.
 */
#include "tracking/CheckInFixture.h"

#include "admin/WatchListService.h"
#include "admin/clsAdminAccUser.h"
#include "admin/clsWatchListResults.h"
#include "admin/clsWatchListSimulator.h"
#include "base/modApp.h"
#include "common/FilterCriteria.h"
#include "common/LabelSheet.h"
#include "common/MessageCapture.h"
#include "common/PdfOutput.h"
#include "common/ScriptedRecordSelection.h"
#include "base/modAttendanceDialogs.h"
#include "data/core/clsWDOAddress.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/clsImportSettings.h"
#include "data/session/clsWDOCommand.h"
#include "dataui/ui/wDocumentPreview.h"
#include "devices/clsCardEncoderSimulator.h"
#include "devices/clsScanShellSimulator.h"
#include "devices/infCardEncoder.h"
#include "devices/modAccessControl.h"
#include "devices/modScannerScanShell.h"
#include "document/clsChipData.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/modCompressedString.h"
#include "document/modFileSave.h"
#include "document/clsIDModules.h"
#include "document/clsIntegratedChip.h"
#include "document/infScanner.h"
#include "document/clsPrinterSettings.h"
#include "data/query/clsWDOSelectSortChoice.h"
#include "dataui/ui/frmWDOSort.h"
#include "dataui/ui/wDBEditor.h"
#include "dataui/ui/wDOSort.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "dataui/ui/wFilterWizard.h"
#include "dataui/ui/wRecordData.h"
#include "dataui/ui/wRecordSelector.h"
#include "platform/Clock.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/ui/wRecordCenter.h"
#include "dataui/ui/wDBNavigator.h"
#include "platform/TaggedTextSerializer.h"
#include "reports/modReportPrinting.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// The Record Center: the filter step, then the chosen records in the database editor.
class tst_RecordCenter : public QObject
{
    Q_OBJECT
public:
    // Runs before the application object exists, so no part of the program sees the real user
    // folders.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    // Dropping the fixture after each test means that changed records, rights and log rows do not
    // reach the next one.
    void cleanup() { m_f.reset(); }
    void filteredRecordsAndEdit();
    void noRecordsAndTheModifyRight();
    void addAndDeleteWithTheirRows();
    void exportAndImport();
    void cardPreviewFollowsTheRecord();
    void multipleEditAndDuplicate();
    void singleRecordViewWithItsNavigator();
    void trackingCommandsOnTheRecords_data();
    void trackingCommandsOnTheRecords();
    void historyAndAttendanceOfTheCurrentRecord();
    void kioskShowsOnlyItsFields();
    void findFilterAndRefresh();
    void statusWhileARecordIsEntered();
    void printTheRecordsForTheAction_data();
    void printTheRecordsForTheAction();
    void watchListCheckOnSave_data();
    void watchListCheckOnSave();
    void cardActivationOfTheCurrentRecord();
    void encodeCardOfTheRecordShown();
    void captureImageToAFile();
    void printReportOfTheRecords();
    void manageFieldsStartsAfresh();
    void scanIntoTheRecordBeingEntered();
    void modifyDatabaseSourceOfTheGroup();
    void editDesignOfTheGroup();
    void sortTheRecords();

private:
    // Owns the screen and answers its request for the card source. A group can be passed in when a
    // test has to prepare it; otherwise the selected card source is looked up each time a Host is
    // made.
    struct Host {
        wRecordCenter screen;
        // Task numbers reported at the end of the task; -1 is what Done gives in these tests.
        QList<int> finished;
        std::shared_ptr<clsAdminResCardSource> group;
        explicit Host(std::shared_ptr<clsAdminResCardSource> cs = modApp::getCardSources()->getSelectedCardSource())
            : group(std::move(cs))
        {
            // The group has to be available before Initialize and ResetUI run, so the connections
            // are made first. The slot writes into the argument that the signal passes by
            // reference.
            QObject::connect(&screen, &wRecordCenter::eveGetCardSource, [this](auto& cs) { cs = group; });
            QObject::connect(&screen, &wRecordCenter::eveTaskFinished, [this](int t) { finished << t; });
            screen.resize(900, 640);
            screen.Initialize();
            screen.ResetUI();
            screen.show();
        }
        wRecordSelector* list() { return screen.wDBEditor1->wRecordSelector1; }
        wDBEditor* editor() { return screen.wDBEditor1; }
        // The short way to the editor: view all needs a single Next, unlike a subset, which asks
        // for a column and a value first.
        void viewAll()
        {
            screen.wFilterWizard1->optViewAll->setChecked(true);
            screen.NextButtonClicked();
        }
    };
    // Every question whose prompt holds the text is answered Yes; the rest get their default.
    struct YesTo {
        QString part;
        // Prompts are kept in the order asked, those answered by default included, so a test can
        // also show that no question came up.
        QStringList prompts;
        explicit YesTo(const QString& text) : part(text)
        {
            // The answerer holds a pointer to this object and is global, so the destructor must
            // take it away before the object is gone. Two such helpers should not be alive at
            // once, as the later one replaces the first.
            modCLShare::setMessageAnswerer([this](const QString& prompt, int buttons, const QString&) {
                prompts << prompt;
                return prompt.contains(part) ? int(modCLShare::vbYes) : modCLShare::defaultAnswer(buttons);
            });
        }
        ~YesTo() { modCLShare::setMessageAnswerer({}); }
    };
    // Every question is answered No.
    struct NoToAll {
        QStringList prompts;
        // Unlike MessageCapture, which leaves each question its default, this refuses questions
        // whose default would be to go ahead.
        NoToAll()
        {
            modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString&) {
                prompts << prompt;
                return int(modCLShare::vbNo);
            });
        }
        ~NoToAll() { modCLShare::setMessageAnswerer({}); }
    };
    // A pointer because each test gets a new fixture in init and gives it up in cleanup.
    std::unique_ptr<CheckInFixture> m_f;
};

void tst_RecordCenter::init()
{
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    // Three people, S1 to S3, in the form badge, first name, last name and two numbers; the row
    // and record numbers in the tests below count on this order.
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|0|0"), QStringLiteral("S2|Bo|Brennan|0|0"),
                          QStringLiteral("S3|Cy|Cole|0|0")},
                         &reason),
             qPrintable(reason));
    // The card sources are loaded after the fixture has written them, since Host takes the
    // selected one from this list.
    QVERIFY(modApp::getCardSources()->loadCardSources());
}

void tst_RecordCenter::filteredRecordsAndEdit()
{
    Host h;
    QCOMPARE(h.screen.getActiveFrame(), int(wRecordCenter::frFilter));
    QVERIFY(h.screen.isFirstFrameOfTaskActive());
    // A subset typed with a quote reaches the database as a value.
    auto* filter = h.screen.wFilterWizard1;
    filter->optViewSubset->setChecked(true);
    h.screen.NextButtonClicked();
    filter->cboColumn->setCurrentText(QStringLiteral("Last"));
    filter->txtValue->setText(QStringLiteral("o' OR '1'='1"));
    h.screen.NextButtonClicked();
    QCOMPARE(h.screen.getActiveFrame(), int(wRecordCenter::frEditor));
    // If the text became part of the statement, the OR would hold for all records and three rows
    // would show. As a value it matches no last name, so the list is empty.
    QCOMPARE(h.list()->rowCount(), 0);
    h.screen.BackButtonClicked();
    filter->optViewSubset->setChecked(true);
    h.screen.NextButtonClicked();
    filter->txtValue->setText(QStringLiteral("o"));
    h.screen.NextButtonClicked();
    // Abbott and Cole contain an "o", Brennan does not; row 1 is therefore Cole, whose first name
    // is Cy.
    QCOMPARE(h.list()->rowCount(), 2);
    h.list()->selectRow(1);
    auto* data = h.screen.wDBEditor1->wRecordData1;
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Cy"));

    h.screen.wDBEditor1->cmdEdit->click();
    QCOMPARE(h.screen.wDBEditor1->getRecordAction(), int(wDBEditor::raEdit));
    data->fieldBox(QStringLiteral("First"))->setText(QStringLiteral("Cyrus"));
    // Done with an unsaved edit asks; Yes saves it and ends the task.
    MessageCapture messages;
    h.screen.NextButtonClicked();
    QCOMPARE(messages.count(QStringLiteral("Do you want to save the current record?")), 1);
    // The value is read from the database and not from the form, which shows that the save took
    // place before the task ended.
    QCOMPARE(m_f->recordValue(QStringLiteral("S3"), QStringLiteral("First")).toString(), QStringLiteral("Cyrus"));
    QCOMPARE(h.finished, QList<int>{-1});
}

void tst_RecordCenter::noRecordsAndTheModifyRight()
{
    Host h;
    h.screen.wFilterWizard1->optViewNone->setChecked(true);
    h.screen.NextButtonClicked();
    // The filter step can also choose no records; the editor then opens with an empty list, and
    // Back allows another choice.
    QCOMPARE(h.list()->rowCount(), 0);
    h.screen.BackButtonClicked();
    h.screen.wFilterWizard1->optViewAll->setChecked(true);
    h.screen.NextButtonClicked();
    QCOMPARE(h.list()->rowCount(), 3);
    h.list()->selectRow(0);
    h.screen.wDBEditor1->cmdEdit->click();
    h.screen.wDBEditor1->wRecordData1->fieldBox(QStringLiteral("First"))->setText(QStringLiteral("Annie"));
    // The right is asked again at the save: taken away meanwhile, nothing is written.
    modApp::getCurrentUser()->setLoggedOut();
    h.screen.wDBEditor1->cmdSave->click();
    // The edit began while the user had the right, and "Annie" stood in the form at the save, but
    // the stored name is still Ann.
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("First")).toString(), QStringLiteral("Ann"));
    // The refused save also ends the edit, and a new click on Edit cannot start another one.
    QCOMPARE(h.screen.wDBEditor1->getRecordAction(), int(wDBEditor::raBrowse));
    h.screen.wDBEditor1->cmdEdit->click();
    QCOMPARE(h.screen.wDBEditor1->getRecordAction(), int(wDBEditor::raBrowse));
}

void tst_RecordCenter::addAndDeleteWithTheirRows()
{
    Host h;
    h.viewAll();
    auto* editor = h.editor();
    auto* data = editor->wRecordData1;
    QVERIFY(editor->cmdAdd->isVisible() && editor->cmdDelete->isVisible());
    editor->cmdAdd->click();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raNew));
    // A new record starts with empty boxes and does not take over the values of the row shown
    // before.
    QVERIFY(data->fieldBox(QStringLiteral("First"))->text().isEmpty());
    data->fieldBox(QStringLiteral("Badge"))->setText(QStringLiteral("S4"));
    data->fieldBox(QStringLiteral("First"))->setText(QStringLiteral("Di"));
    data->fieldBox(QStringLiteral("Last"))->setText(QStringLiteral("Dunn"));
    editor->cmdSave->click();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raBrowse));
    QCOMPARE(m_f->recordValue(QStringLiteral("S4"), QStringLiteral("Last")).toString(), QStringLiteral("Dunn"));
    QCOMPARE(h.list()->rowCount(), 4);
    // The log row reads action, result, badge and a last number: 0/1/S4/0 is an addition (0) that
    // succeeded (1) for S4. Later tests use 1 for an edit, 2 for a delete and 3 for a print.
    QCOMPARE(m_f->logRows(), QStringList{QStringLiteral("0/1/S4/0")});

    // The question's default is No: nothing goes.
    h.list()->selectRows({0, 2});
    {
        MessageCapture messages;
        editor->cmdDelete->click();
        // The prompt counts records from 1 while selectRows counts from 0, so rows 0 and 2 appear
        // as '1,3'.
        QCOMPARE(messages.prompts, QStringList{QStringLiteral("Are you sure you want to delete record(s) '1,3'?")});
    }
    QCOMPARE(h.list()->rowCount(), 4);
    {
        YesTo yes(QStringLiteral("delete record(s)"));
        editor->cmdDelete->click();
    }
    QCOMPARE(h.list()->rowCount(), 2);
    // recordValue gives a null value for a badge that is no longer there, which is how the
    // deletion is proved.
    QVERIFY(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("First")).isNull());
    QVERIFY(m_f->recordValue(QStringLiteral("S3"), QStringLiteral("First")).isNull());
    QCOMPARE(m_f->recordValue(QStringLiteral("S2"), QStringLiteral("First")).toString(), QStringLiteral("Bo"));
    // Each deleted record has its own row, after that of the addition and in list order.
    QCOMPARE(m_f->logRows(), (QStringList{QStringLiteral("0/1/S4/0"), QStringLiteral("2/1/S1/0"), QStringLiteral("2/1/S3/0")}));

    // Without the rights neither New nor Delete runs, whatever calls them.
    modApp::getCurrentUser()->setLoggedOut();
    h.list()->selectRow(1);
    QVERIFY(!editor->cmdAdd->isVisible() && !editor->cmdDelete->isVisible());
    // The method is called directly, past the hidden button, so its own check of the right is what
    // keeps the editor browsing.
    editor->executeAdd();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raBrowse));
    {
        // This helper would agree to the deletion. An empty prompt list therefore shows that the
        // right is checked before the question is asked.
        YesTo yes(QStringLiteral("delete record(s)"));
        editor->executeDelete();
        QVERIFY(yes.prompts.isEmpty());
    }
    QCOMPARE(h.list()->rowCount(), 2);
}

void tst_RecordCenter::exportAndImport()
{
    // The import source: a second table beside the records.
    auto c = std::make_shared<AdoConnection>();
    // A connection of its own to the fixture's SQLite file; it is closed before the Host opens the
    // records.
    c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_f->recordPath);
    QVERIFY(c->open());
    QVERIFY(c->execute(QStringLiteral("CREATE TABLE \"Guests\" (\"Tag\" VARCHAR(20), \"Given\" VARCHAR(50), \"Family\" VARCHAR(50))")));
    QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Guests\" VALUES ('G1', 'Eve', 'Ede'), ('G2', 'Flo', 'Fox'), "
                                      "('G3', 'Gus', 'Gray')")));
    c->close();
    Host h;
    h.viewAll();
    QTemporaryDir dir;
    // Adds a file name for the export to the scripted record choice used for the import, so one
    // launcher serves both halves of the test.
    struct Dialogs : ScriptedRecordSelection {
        QString path;
        QString browseForSaveFile(const QString&, const QString&, const QString&, const QString&, const QString&) override
        {
            return path;
        }
    };
    auto dialogs = std::make_shared<Dialogs>();
    dialogs->path = dir.filePath(QStringLiteral("chosen.csv"));
    // The choice counts from 1: records 1 and 3 of Guests are G1 and G3, and G2 stays behind.
    dialogs->chooser = [](clsWDOSession&, bool, int) -> std::optional<QList<int>> { return QList<int>{1, 3}; };
    modDialogs::setLaunchers(dialogs);
    LaunchersReset reset;
    MessageCapture messages;

    // The export takes the selected rows, not the whole list, so Bo must be missing from the file.
    h.list()->selectRows({0, 2});
    QVERIFY(h.editor()->executeExport());
    QFile file(dialogs->path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Lines end in CR LF; the empty piece after the last one is skipped, which leaves the header
    // and two records.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("ID,Badge,First,Last,Notes,Company,Quantity,Restock,Signature"));
    // Numbers are written bare and texts in quotes, as the ID and the badge at the start of the
    // line show.
    QVERIFY2(lines[1].startsWith(QStringLiteral("1,\"S1\",\"Ann\",\"Abbott\"")), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("3,\"S3\",\"Cy\",\"Cole\"")), qPrintable(lines[2]));

    // Without a source the user is told; with one the chosen rows arrive through the mapping.
    QVERIFY(!h.editor()->executeImport());
    QCOMPARE(messages.count(QStringLiteral("No import source is set up for these records.")), 1);
    clsWDOAddress address;
    address.setDBType(dskAccess);
    address.setConnectionSettings(m_f->recordPath);
    clsWDOSession source;
    // The source session needs its address and then the table; it is handed to the group's import
    // settings once both are set.
    source.setAddress(&address);
    source.getCommand()->setCommandType(cmdSelectStatement);
    source.getCommand()->setLinkedTable(QStringLiteral("Guests"));
    auto* settings = h.group->getImportSettings();
    settings->setWDOSession(&source);
    // Each pair names the column of the group's records first and the source column second, so Tag
    // arrives as Badge.
    const clsTokenValuePairList mapping = {{QStringLiteral("Badge"), QStringLiteral("Tag")},
                                           {QStringLiteral("First"), QStringLiteral("Given")},
                                           {QStringLiteral("Last"), QStringLiteral("Family")}};
    settings->setFieldMappings(&mapping);
    QVERIFY(h.editor()->executeImport());
    // The record choice was asked for with purpose 2, the import, and not taken over from the
    // export.
    QCOMPARE(dialogs->lastPurpose, 2);
    // Three records were there and two were chosen, so the list shows five without being refreshed
    // by hand.
    QCOMPARE(h.list()->rowCount(), 5);
    QCOMPARE(m_f->recordValue(QStringLiteral("G3"), QStringLiteral("First")).toString(), QStringLiteral("Gus"));
    QVERIFY(m_f->recordValue(QStringLiteral("G2"), QStringLiteral("First")).isNull());
}

void tst_RecordCenter::cardPreviewFollowsTheRecord()
{
    auto group = m_f->group;
    group->setIncludeBadgeDesign(true);
    clsDocument design;
    // The design is built apart from the group, so it gets the group's session before a text
    // linked to a column is placed on it.
    design.setWDOSession(group->getWDOSession().get());
    LabelSheet::arrange(design, 3375, 2125, 1, 1, 3375, 2125);
    LabelSheet::addToFront(design, LabelSheet::firstNameText());
    // The group keeps its design as text; it is set before the Host is made, so the editor finds
    // it on opening.
    group->setDesignText(design.writeObject());

    // Selects a row and takes the picture the preview then holds; without a picture it returns a
    // null image, which the checks below tell apart from a drawn card.
    const auto shown = [](Host& h, int row) {
        h.list()->selectRow(row);
        const PicturePtr p = h.editor()->wDocumentPreview1->getPreviewPicture();
        return p ? p->getImage() : QImage();
    };
    {
        Host h(group);
        h.viewAll();
        QVERIFY(h.editor()->wDocumentPreview1->isVisible());
        const QImage ann = shown(h, 0);
        const QImage bo = shown(h, 1);
        QVERIFY(!ann.isNull() && !bo.isNull());
        // The first name is on the card, so two people must give two different pictures.
        QVERIFY(ann != bo);
        // Going back to the first row must give exactly the first picture again, so nothing of
        // Bo's card may remain.
        QCOMPARE(shown(h, 0), ann);
    }
    // A group without a badge design shows no preview.
    group->setIncludeBadgeDesign(false);
    Host h(group);
    h.viewAll();
    QVERIFY(!h.editor()->wDocumentPreview1->isVisible());
}

void tst_RecordCenter::multipleEditAndDuplicate()
{
    Host h;
    h.viewAll();
    auto* editor = h.editor();
    auto* data = editor->wRecordData1;
    // Duplicate needs exactly one record.
    h.list()->selectRows({0, 2});
    // Called directly with two rows selected: the method itself refuses, and the menu entry is
    // disabled as well.
    editor->executeDuplicate();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raBrowse));
    QVERIFY(!editor->mnuDuplicate->isEnabled());

    // Several records: only the fields the user changed reach every one of them.
    editor->cmdEdit->click();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raMultipleEdit));
    // In an edit of several records each field has a change box. It starts unchecked, and only
    // checked fields are written.
    QCheckBox* change = data->fieldChange(QStringLiteral("Company"));
    QVERIFY(change && change->isVisibleTo(editor) && !change->isChecked());
    // Typed with key events, as a user would; the typing itself checks the box of the field.
    QTest::keyClicks(data->fieldBox(QStringLiteral("Company")), QStringLiteral("Initech"));
    QVERIFY(change->isChecked());
    {
        NoToAll messages;   // nothing is written and the edit stays open
        editor->cmdSave->click();
        QCOMPARE(messages.prompts,
                 QStringList{QStringLiteral("Are you sure you want to update records '1,3' with the specified data?")});
    }
    // Answering No to the update returns to the form with its input, in contrast to No at Done
    // further down, which drops the edit.
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raMultipleEdit));
    QVERIFY(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Company")).isNull());
    {
        YesTo yes(QStringLiteral("update records"));
        editor->cmdSave->click();
    }
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raBrowse));
    for (const QString& badge : {QStringLiteral("S1"), QStringLiteral("S3")})
        QCOMPARE(m_f->recordValue(badge, QStringLiteral("Company")).toString(), QStringLiteral("Initech"));
    // S2 was not selected and must keep its empty company.
    QVERIFY(m_f->recordValue(QStringLiteral("S2"), QStringLiteral("Company")).isNull());
    // First and Badge differ between the two records. Had the unchecked fields been written too,
    // both would now hold the same values.
    QCOMPARE(m_f->recordValue(QStringLiteral("S3"), QStringLiteral("First")).toString(), QStringLiteral("Cy"));
    QCOMPARE(m_f->recordValue(QStringLiteral("S3"), QStringLiteral("Badge")).toString(), QStringLiteral("S3"));
    // The selection survives the save, so the edit below starts on the same two records again.
    QCOMPARE(h.list()->getSelectedRecords().getRangeList(), QStringLiteral("1,3"));
    // One update still gives one log row per record.
    QCOMPARE(m_f->logRows(), (QStringList{QStringLiteral("1/1/S1/0"), QStringLiteral("1/1/S3/0")}));

    // Done during an edit of several records asks about those records.
    editor->cmdEdit->click();
    {
        NoToAll messages;
        // This is what Done calls for an open edit. True means the way is free: the question was
        // answered and the edit ended, here without saving.
        QVERIFY(editor->executePendingAction());
        QCOMPARE(messages.prompts,
                 QStringList{QStringLiteral("Do you want to update selected records '1,3' with the specified data?")});
    }
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raBrowse));

    // One record: a new record filled from it, the pictures included, saved as an addition.
    {
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_f->recordPath);
        QVERIFY(c->open());
        // The picture bytes are set through a second connection, so the editor's recordset does
        // not know them yet.
        QVERIFY(c->execute(QStringLiteral("UPDATE \"People\" SET \"Signature\" = X'0102' WHERE \"Badge\" = 'S2'")));
    }
    // Without reading the records again, the duplicate would be filled from the old row, which has
    // no signature.
    editor->getWDOSession()->getRecordset()->requeryRecordset();
    h.list()->selectRow(1);
    QVERIFY(editor->mnuDuplicate->isEnabled());
    editor->mnuDuplicate->trigger();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raDuplicate));
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Bo"));
    // Only the badge is changed; the other values must come from Bo's record.
    data->fieldBox(QStringLiteral("Badge"))->setText(QStringLiteral("S4"));
    editor->cmdSave->click();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raBrowse));
    QCOMPARE(h.list()->rowCount(), 4);
    QCOMPARE(m_f->recordValue(QStringLiteral("S4"), QStringLiteral("Last")).toString(), QStringLiteral("Brennan"));
    // The length is given because the bytes are not text; the two bytes written above must arrive
    // in the new record unchanged.
    QCOMPARE(m_f->recordValue(QStringLiteral("S4"), QStringLiteral("Signature")).toByteArray(), QByteArray("\x01\x02", 2));
    // The record copied from must keep its own badge, so the save really was an addition, and it
    // is logged as one.
    QCOMPARE(m_f->recordValue(QStringLiteral("S2"), QStringLiteral("Badge")).toString(), QStringLiteral("S2"));
    QCOMPARE(m_f->logRows().last(), QStringLiteral("0/1/S4/0"));
}

void tst_RecordCenter::singleRecordViewWithItsNavigator()
{
    Host h;
    h.viewAll();
    auto* editor = h.editor();
    auto* data = editor->wRecordData1;
    auto* nav = editor->wDBNavigator1;
    h.list()->selectRows({0, 1});
    // The list view is already in force, so its menu entry is disabled.
    QVERIFY(!editor->mnuSpreadsheetView->isEnabled());
    editor->mnuSingleRecordView->trigger();
    QCOMPARE(editor->getRecordView(), int(wDBEditor::rvSingleRecord));
    QVERIFY(!h.list()->isVisible() && nav->isVisible());
    // With rows 1 and 2 selected, the single view opens on the first of them.
    QCOMPARE(nav->txtCurrent->text(), QStringLiteral("1 of 3"));
    // The buttons follow the position: on record 1 there is nothing before it, so First is off
    // while Last stays on.
    QVERIFY(!nav->cmdFirst->isEnabled() && nav->cmdLast->isEnabled());
    // The records for an action are the record shown, whatever the list had selected.
    QCOMPARE(editor->getRecordsForAction().getRangeList(), QStringLiteral("1"));
    nav->cmdLast->click();
    QCOMPARE(nav->txtCurrent->text(), QStringLiteral("3 of 3"));
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Cy"));
    QVERIFY(!nav->cmdNext->isEnabled());
    // A typed position is kept inside the records.
    nav->txtCurrent->setText(QStringLiteral("0"));
    // Setting the text from code does not emit editingFinished, so the signal is emitted here in
    // place of the Enter key.
    emit nav->txtCurrent->editingFinished();
    // A typed 0 becomes 1, the lowest position there is.
    QCOMPARE(nav->txtCurrent->text(), QStringLiteral("1 of 3"));
    nav->cmdNext->click();
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Bo"));

    // Edit works on the record shown; the navigator waits until it is saved.
    editor->cmdEdit->click();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raEdit));
    // Moving on during an edit would leave the input without its record, so the buttons are off
    // until the save.
    QVERIFY(!nav->cmdNext->isEnabled());
    data->fieldBox(QStringLiteral("First"))->setText(QStringLiteral("Bob"));
    editor->cmdSave->click();
    QCOMPARE(m_f->recordValue(QStringLiteral("S2"), QStringLiteral("First")).toString(), QStringLiteral("Bob"));
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("First")).toString(), QStringLiteral("Ann"));
    // Saving keeps the position, so the changed record is still the one shown.
    QCOMPARE(nav->txtCurrent->text(), QStringLiteral("2 of 3"));
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Bob"));

    // Delete too: only the record shown goes.
    {
        YesTo yes(QStringLiteral("delete record(s)"));
        editor->cmdDelete->click();
        // The list had rows 1 and 2 selected before the view changed; the prompt names 2 alone,
        // the record shown.
        QCOMPARE(yes.prompts, QStringList{QStringLiteral("Are you sure you want to delete record(s) '2'?")});
    }
    QVERIFY(m_f->recordValue(QStringLiteral("S2"), QStringLiteral("First")).isNull());
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("First")).toString(), QStringLiteral("Ann"));
    // With record 2 of 3 gone, Cy moves up from position 3 to 2, so the same position now shows
    // the next person.
    QCOMPARE(nav->txtCurrent->text(), QStringLiteral("2 of 2"));
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Cy"));

    // Back to every record, on the record that was shown.
    editor->mnuSpreadsheetView->trigger();
    QVERIFY(h.list()->isVisible() && !nav->isVisible());
    // The list takes over the place of the navigator and drops the two rows selected earlier.
    QCOMPARE(h.list()->getSelectedRecords().getRangeList(), QStringLiteral("2"));
}

void tst_RecordCenter::trackingCommandsOnTheRecords_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("rows");
    const QStringList both{QStringLiteral("S1"), QStringLiteral("S3")};
    // Puts each badge into the pattern, so "4/1/%1/1" becomes 4/1/S1/1 and 4/1/S3/1.
    const auto rows = [](const QString& prefix, const QStringList& ids) {
        QStringList r;
        for (const QString& id : ids)
            r << prefix.arg(id);
        return r;
    };
    // The first number is the action: 4 check in, 5 check out, 15 absent, 16 tardy without excuse,
    // 17 tardy excused. The last one is 1 after a check in, 2 after a check out and 0 for the
    // attendance marks.
    QTest::newRow("check in, selected") << false << "mnuCheckInSelected" << rows(QStringLiteral("4/1/%1/1"), both);
    QTest::newRow("absent, selected") << false << "mnuMarkSelectedRecordsAbsent" << rows(QStringLiteral("15/1/%1/0"), both);
    QTest::newRow("tardy excused, selected") << false << "mnuMarkSelectedTardyExcused" << rows(QStringLiteral("17/1/%1/0"), both);
    // In the single view the command takes the record shown. That is S1, the first of the two
    // selected rows.
    QTest::newRow("tardy, current") << true << "mnuMarkCurrentTardyUnexcused"
                                    << QStringList{QStringLiteral("16/1/S1/0")};
    QTest::newRow("check out, current") << true << "mnuCheckOut" << QStringList{QStringLiteral("5/1/S1/2")};
}

// The More menu's tracking commands write their rows for the current record or the selected ones;
// an entry the workstation no longer offers does nothing when it is run.
void tst_RecordCenter::trackingCommandsOnTheRecords()
{
    QFETCH(bool, single);
    QFETCH(QString, entry);
    QFETCH(QStringList, rows);
    QVERIFY(modApp::getWorkstationOptions());
    // A reference into the live profile: switching an option off further down takes effect without
    // handing the options back.
    auto& attendance = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskAttendance();
    // Switched on before the Host exists, so the menu offers the entries when it is first built.
    attendance.setEnableOptionMarkAbsent(true);
    attendance.setEnableTaskMarkTardy(true);
    attendance.setEnableOptionExcusedTardy(true);
    Host h;
    std::shared_ptr<clsAdminResLocation> location = std::make_shared<clsAdminResLocation>(m_f->location);
    // The lambda holds the location by value, so it lives as long as the connection does.
    QObject::connect(&h.screen, &wRecordCenter::eveGetLocation, [location](auto& l) { l = location; });
    h.viewAll();
    auto* editor = h.editor();
    h.list()->selectRows({0, 2});
    if (single)
        editor->mnuSingleRecordView->trigger();
    // The two submenus exclude each other: the one for the current record goes with the single
    // view, the one for selected records with the list.
    QVERIFY(editor->mnuCurrentRecord->isEnabled() == single);
    QVERIFY(editor->mnuSelectedRecords->isEnabled() != single);
    // Data rows name an entry by text because the actions exist only once the editor does. An
    // unknown name gives a null pointer, which the check below catches.
    const QHash<QString, QAction*> entries{{QStringLiteral("mnuCheckOut"), editor->mnuCheckOut},
                                           {QStringLiteral("mnuCheckInSelected"), editor->mnuCheckInSelected},
                                           {QStringLiteral("mnuMarkSelectedRecordsAbsent"), editor->mnuMarkSelectedRecordsAbsent},
                                           {QStringLiteral("mnuMarkSelectedTardyExcused"), editor->mnuMarkSelectedTardyExcused},
                                           {QStringLiteral("mnuMarkCurrentTardyUnexcused"), editor->mnuMarkCurrentTardyUnexcused}};
    QAction* command = entries.value(entry);
    QVERIFY(command && command->isVisible() && command->isEnabled());

    // Offered when the menu was refreshed, switched off since: the command does nothing.
    attendance.setEnableOptionMarkAbsent(false);
    attendance.setEnableTaskMarkTardy(false);
    {
        // An empty text is part of any prompt, so every question is answered Yes and cannot be
        // what stops the command.
        YesTo yes(QString());
        command->trigger();
    }
    const bool attendanceCommand = entry.contains(QLatin1String("Absent")) || entry.contains(QLatin1String("Tardy"));
    // Check in and check out do not depend on the options switched off, so their rows are there
    // after this first run, while an attendance command has written nothing.
    QCOMPARE(m_f->logRows().isEmpty(), attendanceCommand);
    // Attendance commands run a second time with the options back on. Check in and check out are
    // not repeated, so each record ends up with one row in either case.
    if (attendanceCommand) {
        attendance.setEnableOptionMarkAbsent(true);
        attendance.setEnableTaskMarkTardy(true);
        YesTo yes(QString());
        command->trigger();
    }
    QCOMPARE(m_f->logRows(), rows);
}

void tst_RecordCenter::historyAndAttendanceOfTheCurrentRecord()
{
    struct History : infLaunchers {
        QStringList opened;
        // Notes location, card source and card holder instead of opening a window.
        void showHistoryDialog(int locationId, int cardSourceId, const QString& cardHolderId, int) override
        {
            opened << QStringLiteral("%1/%2/%3").arg(locationId).arg(cardSourceId).arg(cardHolderId);
        }
    };
    auto history = std::make_shared<History>();
    modDialogs::setLaunchers(history);
    LaunchersReset reset;
    QStringList attendance;
    modDialogs::setAttendanceReportDialogShower(
        [&attendance](int, const QString& id, int, bool forCardHolder, const QString& attendee, const clsTokenValuePairList*) {
            // Joined as identification, attendee and the card holder flag, so S2/Brennan/1 says
            // that the report is for this one person.
            attendance << id + QLatin1Char('/') + attendee + QLatin1Char('/') + QString::number(forCardHolder);
        });
    // The shower writes into a local list by reference, so it has to be removed before the test
    // returns.
    const auto restore = qScopeGuard([] { modDialogs::setAttendanceReportDialogShower({}); });

    Host h;
    auto location = std::make_shared<clsAdminResLocation>(m_f->location);
    QObject::connect(&h.screen, &wRecordCenter::eveGetLocation, [location](auto& l) { l = location; });
    h.viewAll();
    auto* editor = h.editor();
    editor->mnuSingleRecordView->trigger();
    // Moving to the second record first shows that both commands follow the navigator and not the
    // start of the list.
    editor->wDBNavigator1->cmdNext->click();
    QVERIFY(editor->mnuViewLog->isVisible() && editor->mnuCurrentRecord->isEnabled());
    editor->mnuViewLog->trigger();
    editor->mnuViewTimeAndAttendance->trigger();
    // The 7 is the fixture's location; the group's number is filled in because the database
    // assigns it.
    QCOMPARE(history->opened, QStringList{QStringLiteral("7/%1/S2").arg(h.group->getID())});
    QCOMPARE(attendance, QStringList{QStringLiteral("S2/Brennan/1")});
}

// In kiosk mode a group that limits its kiosk screens shows only its kiosk fields while browsing;
// entering a record shows every field.
void tst_RecordCenter::kioskShowsOnlyItsFields()
{
    auto group = m_f->group;
    group->setLimitKioskFields(true);
    // "first" is in lower case while the column is called First: the names are matched without
    // regard to case.
    group->setKioskFields({QStringLiteral("Badge"), QStringLiteral("first")});
    bool kiosk = true;
    Host h(group);
    // Captures the variable by reference, so the same Host can leave kiosk mode later. The answer
    // is needed when the records are shown, which is why this is connected before viewAll.
    QObject::connect(&h.screen, &wRecordCenter::eveGetIsKioskMode, [&kiosk](bool& on) { on = kiosk; });
    h.viewAll();
    auto* editor = h.editor();
    auto* data = editor->wRecordData1;
    // A field counts as shown only if both its list column and its box in the form are there.
    const auto shown = [&](const QString& column) {
        return !h.list()->isColumnHidden(h.list()->columnOf(column)) && data->fieldBox(column)->isVisibleTo(editor);
    };
    QVERIFY(shown(QStringLiteral("Badge")) && shown(QStringLiteral("First")));
    QVERIFY(h.list()->isColumnHidden(h.list()->columnOf(QStringLiteral("Last"))));
    QVERIFY(!data->fieldBox(QStringLiteral("Last"))->isVisibleTo(editor));
    editor->cmdAdd->click();
    // Entering a record needs all fields, so Last appears for the new record and goes away again
    // with Cancel.
    QVERIFY(data->fieldBox(QStringLiteral("Last"))->isVisibleTo(editor));
    editor->cmdCancel->click();
    QVERIFY(!data->fieldBox(QStringLiteral("Last"))->isVisibleTo(editor));
    // Outside kiosk mode every field shows.
    kiosk = false;
    // The mode is asked for again when the records are shown anew, so the test goes back to the
    // filter and forward once more.
    h.screen.BackButtonClicked();
    h.viewAll();
    QVERIFY(shown(QStringLiteral("Last")));
}

// Find asks for a keyword and shows the record that holds it on its own; the filter dialog's
// filter chooses the records; Refresh reads them again on the same row.
void tst_RecordCenter::findFilterAndRefresh()
{
    struct Dialogs : infLaunchers {
        QStringList answers;
        std::optional<clsWDOFilter> filter;
        // Hands out the prepared answers one at a time; when none is left, the missing value
        // stands for a cancelled question.
        std::optional<QString> askForText(const QString&, const QString&, const QString&) override
        {
            return answers.isEmpty() ? std::nullopt : std::optional<QString>(answers.takeFirst());
        }
        // Copies the prepared filter into the one being edited and reports OK; without a filter it
        // acts as Cancel and leaves the edited one alone.
        bool showFilterDialog(clsWDOCommand&, clsWDOFilter& edited, bool, bool) override
        {
            if (filter)
                edited.assignObject(&*filter);
            return filter.has_value();
        }
    };
    auto dialogs = std::make_shared<Dialogs>();
    modDialogs::setLaunchers(dialogs);
    LaunchersReset reset;
    Host h;
    h.viewAll();
    auto* editor = h.editor();
    auto* data = editor->wRecordData1;
    h.list()->selectRow(0);
    // In lower case on purpose: the search finds Cole all the same, in the last name and three
    // records down from the selected row's start.
    dialogs->answers = {QStringLiteral("cole")};
    editor->mnuFind->trigger();
    // Find leaves the list view by itself, so the record found is the only one shown.
    QCOMPARE(editor->getRecordView(), int(wDBEditor::rvSingleRecord));
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Cy"));
    QCOMPARE(editor->wDBNavigator1->txtCurrent->text(), QStringLiteral("3 of 3"));
    {
        MessageCapture messages;
        dialogs->answers = {QStringLiteral("Nobody")};
        editor->mnuFind->trigger();
        QCOMPARE(messages.count(QStringLiteral("Search text 'Nobody' was not found.")), 1);
        dialogs->answers = {};   // cancelled: nothing is searched
        editor->mnuFind->trigger();
        // The one message is from the search for Nobody; the cancelled question added none.
        QCOMPARE(messages.prompts.size(), 1);
    }
    // Neither the failed nor the cancelled search moved away from the record found before.
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Cy"));
    editor->mnuSpreadsheetView->trigger();

    // A filter typed with a quote reaches the database as a value.
    dialogs->filter = criteriaFilter(QStringLiteral("Last"), cmContains, vtText, QStringLiteral("o' OR '1'='1"));
    editor->mnuFilter->trigger();
    // No last name contains the whole text, quotes included, so nothing is listed. Read as a
    // condition it would have matched all three.
    QCOMPARE(h.list()->rowCount(), 0);
    // The check mark says that a filter is in force, even one that finds nothing.
    QVERIFY(editor->mnuFilter->isChecked());
    QCOMPARE(editor->lblFootNote->text(), QStringLiteral("No records were found that match the filter conditions."));
    QVERIFY(editor->lblFootNote->isVisible());
    dialogs->filter = criteriaFilter(QStringLiteral("Last"), cmContains, vtText, QStringLiteral("o"));
    editor->mnuFilter->trigger();
    // Abbott and Cole match. The new filter replaces the one before and is not added to it.
    QCOMPARE(h.list()->rowCount(), 2);
    // The group's design shows no field of the records: the footnote says so.
    QCOMPARE(editor->lblFootNote->text(), QStringLiteral("Document does not contain any database-linked fields."));
    // Cancelled, the filter stays.
    dialogs->filter.reset();
    editor->mnuFilter->trigger();
    QCOMPARE(h.list()->rowCount(), 2);

    // In the filtered list row 1 is Cole, the third record of the table.
    h.list()->selectRow(1);
    {
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_f->recordPath);
        QVERIFY(c->open());
        // Changed through another connection, as another workstation would do it, so the editor
        // can learn of it only by reading again.
        QVERIFY(c->execute(QStringLiteral("UPDATE \"People\" SET \"First\" = 'Cyd' WHERE \"Badge\" = 'S3'")));
    }
    editor->mnuRefresh->trigger();
    // Refresh keeps the filter and the row: still the second of two records, now with the new
    // first name in both the list and the form.
    QCOMPARE(h.list()->getSelectedRecords().getRangeList(), QStringLiteral("2"));
    QCOMPARE(h.list()->cellText(1, h.list()->columnOf(QStringLiteral("First"))), QStringLiteral("Cyd"));
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Cyd"));
}

void tst_RecordCenter::statusWhileARecordIsEntered()
{
    Host h;
    h.viewAll();
    auto* editor = h.editor();
    editor->cmdAdd->click();
    // Three records exist, so the one being added is announced as number 4 before it is saved.
    QCOMPARE(editor->lblToolbarMessage->text(), QStringLiteral("Adding record 4"));
    editor->cmdCancel->click();
    QVERIFY(editor->lblToolbarMessage->text().isEmpty());
    h.list()->selectRows({0, 2});
    editor->cmdEdit->click();
    // Several records are named as in the prompts, counted from 1, against the number of records
    // in the list.
    QCOMPARE(editor->lblToolbarMessage->text(), QStringLiteral("Updating records 1,3 of 3"));
    editor->cmdCancel->click();
    h.list()->selectRow(1);
    editor->cmdEdit->click();
    QCOMPARE(editor->lblToolbarMessage->text(), QStringLiteral("Modifying record 2 of 3"));
}

void tst_RecordCenter::printTheRecordsForTheAction_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("message");
    QTest::newRow("selected rows") << false << QList<int>{0, 2} << "" << QStringList{"3/1/S1/0", "3/1/S3/0"} << "Ann Cy"
                                   << "";
    // Nothing is selected in the list here; the single view moved on by one record gives S2.
    QTest::newRow("record shown") << true << QList<int>{} << "" << QStringList{"3/1/S2/0"} << "Bo" << "";
    // Nothing printed, nothing logged.
    QTest::newRow("dialog cancelled") << false << QList<int>{0} << "cancel" << QStringList{} << "" << "";
    QTest::newRow("nothing selected") << false << QList<int>{} << "" << QStringList{} << ""
                                      << "No database records are currently selected for printing.";
    // The expected message is empty because the missing right stops the print without a message of
    // this kind.
    QTest::newRow("right taken away") << false << QList<int>{0} << "no right" << QStringList{} << "" << "";
}

// Print prints the group's badge for the records for the action and logs each printed record.
void tst_RecordCenter::printTheRecordsForTheAction()
{
    QFETCH(bool, single);
    QFETCH(QList<int>, selected);
    QFETCH(QString, how);
    QFETCH(QStringList, rows);
    QFETCH(QString, printed);
    QFETCH(QString, message);
    struct CancelledPrintDialog : infLaunchers {
        bool showPrintDialog(PrintDialogRequest& request) override
        {
            request.printed = false;
            return true;
        }
    };
    LaunchersReset reset;
    auto& printer1 = modApp::getWorkstationOptions()->getWorkstationProfile().getDeviceOptions().getPrinter1Settings();
    // Set for each row, both on and off, so the result does not depend on what the profile starts
    // with.
    printer1.setShowDialogBeforePrint(how == QLatin1String("cancel"));
    if (how == QLatin1String("cancel"))
        modDialogs::setLaunchers(std::make_shared<CancelledPrintDialog>());
    const auto cs = modApp::getCardSources()->getSelectedCardSource();
    cs->setIncludeBadgeDesign(true);
    LabelSheet::arrange(*cs->getDocument(), 3375, 2125, 1, 1, 3375, 2125);
    // The badge carries the first name alone, so the text of the PDF names the people printed.
    LabelSheet::addToFront(*cs->getDocument(), LabelSheet::firstNameText());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("badges.pdf"));
    clsPrinterSettings settings;
    settings.setPrinterName(pdf);
    // The path serves as the printer name, so the job ends up in a file the test can read.
    modApp::getWorkstationOptions()->setPrinterSettingsForCardSourceID(cs->getID(), &settings);

    Host h(cs);
    h.viewAll();
    auto* editor = h.editor();
    QList<int> completed;
    // Collects the actions the editor reports as completed; a print that did not happen must not
    // be reported.
    QObject::connect(editor, &wDBEditor::actionCompleted, [&completed](int a) { completed << a; });
    h.list()->selectRows(selected);
    if (single) {
        editor->mnuSingleRecordView->trigger();
        editor->wDBNavigator1->cmdNext->click();
    }
    // Checked while the user still has the right. The row that takes it away calls the same
    // command afterwards.
    QVERIFY(editor->cmdPrint->isVisible());
    // Kept for the comparison at the end: printing the record shown must not replace the print
    // selection stored in the session.
    const QString printSelection = editor->getWDOSession()->getPrintSelection()->getRangeList();
    if (how == QLatin1String("no right"))
        modApp::getCurrentUser()->setLoggedOut();
    MessageCapture messages;
    // Called directly, so the right, the selection and the dialog are checked by the method and
    // not by the state of a button.
    editor->executePrint();

    // Unlike the Print task, a cancelled print leaves no failed rows here; the log holds printed
    // records only.
    QCOMPARE(m_f->logRows(), rows);
    QCOMPARE(completed, printed.isEmpty() ? QList<int>{} : QList<int>{int(wDBEditor::atPrinted)});
    if (printed.isEmpty())
        QVERIFY(!QFileInfo::exists(pdf));
    else
        QCOMPARE(pdfText(pdf), printed);
    QCOMPARE(messages.count(message), message.isEmpty() ? 0 : 1);
    if (single)
        QCOMPARE(editor->getWDOSession()->getPrintSelection()->getRangeList(), printSelection);
}

void tst_RecordCenter::watchListCheckOnSave_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("comments");
    const QString match = QStringLiteral("Potential watch list match");
    // A record without a match is saved with an empty comment. A match that is allowed is saved as
    // well, but its log row says so.
    QTest::newRow("not listed") << int(wlNoMatch) << false << true << QStringList{"0/1/S4/0"} << QStringList{""};
    QTest::newRow("listed, allowed") << int(wlMatchAllowed) << false << true << QStringList{"0/1/S4/0"}
                                     << QStringList{match};
    QTest::newRow("listed, refused") << int(wlMatchRefused) << false << false << QStringList{"0/2/S4/0"}
                                     << QStringList{match};
    // The same refusal for an existing record: the action is 1 for an edit, the result 2 for
    // failed, and the badge is that of the record edited.
    QTest::newRow("edit refused") << int(wlMatchRefused) << true << false << QStringList{"1/2/S1/0"}
                                  << QStringList{match};
    // The user is told which fields the check needs; nothing is saved or logged.
    QTest::newRow("fields missing") << int(wlFieldsMissing) << false << false << QStringList{} << QStringList{};
}

// A group that asks for the watch-list check has every new or edited record checked before it is
// saved; a refused save leaves its failed row and the form open.
void tst_RecordCenter::watchListCheckOnSave()
{
    QFETCH(int, answer);
    QFETCH(bool, edit);
    QFETCH(bool, saved);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, comments);
    const auto group = modApp::getCardSources()->getSelectedCardSource();
    group->getTrackOptions().setCheckWatchList(true);
    clsWatchListSettings settings;
    // Switches the check against the database list on; the group's track option above decides
    // whether a save is checked at all.
    settings.setWatchListConfiguration(TaggedTextSerializer::instance().writeBoolean(QStringLiteral("CheckDatabaseWatchList"),
                                                                                     true));
    group->setWatchlistSettings(settings);
    auto service = std::make_shared<clsWatchListSimulator>();
    // The fields the fake service says it searches; its answer does not depend on them but comes
    // from the data row.
    service->searchedFields = {QStringLiteral("First"), QStringLiteral("Last")};
    service->databaseCode = answer;
    // The factory returns the same object each time, so the test can read its counter afterwards.
    WatchListService::setFactory([service] { return service; });
    const auto restore = qScopeGuard([] { WatchListService::setFactory({}); });

    Host h(group);
    h.viewAll();
    auto* editor = h.editor();
    auto* data = editor->wRecordData1;
    if (edit) {
        h.list()->selectRow(0);
        editor->cmdEdit->click();
        data->fieldBox(QStringLiteral("First"))->setText(QStringLiteral("Annie"));
    } else {
        editor->cmdAdd->click();
        data->fieldBox(QStringLiteral("Badge"))->setText(QStringLiteral("S4"));
        data->fieldBox(QStringLiteral("First"))->setText(QStringLiteral("Di"));
        data->fieldBox(QStringLiteral("Last"))->setText(QStringLiteral("Dunn"));
    }
    MessageCapture messages;
    // Saving is what starts the check; the input made so far must not have asked the service.
    editor->cmdSave->click();
    // Exactly one check per save, whatever the answer.
    QCOMPARE(service->checks, 1);
    // After a refusal the form stays in the mode it was in, new or edit, so the input can be
    // corrected and saved again.
    QCOMPARE(editor->getRecordAction(), saved ? int(wDBEditor::raBrowse) : int(edit ? wDBEditor::raEdit : wDBEditor::raNew));
    if (edit)
        QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("First")).toString(), QString::fromLatin1(saved ? "Annie" : "Ann"));
    else
        QCOMPARE(m_f->recordValue(QStringLiteral("S4"), QStringLiteral("Last")).isNull(), !saved);
    QCOMPARE(m_f->logRows(), rows);
    QCOMPARE(m_f->logComments(), comments);
    // The wording belongs to the case of missing fields. A refused match must not be reported with
    // it.
    QCOMPARE(messages.count(QStringLiteral("The following required field(s) are missing:")), answer == wlFieldsMissing ? 1 : 0);
}

// The group's access-control options offer Activate Card on the record shown; the dialog runs on
// that record and the records are read again afterwards.
void tst_RecordCenter::cardActivationOfTheCurrentRecord()
{
    struct Activation : infLaunchers {
        QString recordPath;
        QStringList opened;
        bool showAcsActivateCardDialog(bool activate, const QString& column, const AcsGroup&,
                                       std::shared_ptr<clsWDOSession> session) override
        {
            // The badge is read from the session the dialog receives, which shows that its
            // recordset stands on the record shown.
            const QString badge = session->getRecordset()->getFieldValue(QStringLiteral("Badge")).toString();
            opened << QStringLiteral("%1/%2/%3").arg(activate).arg(column, badge);
            auto c = std::make_shared<AdoConnection>();
            c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + recordPath);
            // Writes past the editor through its own connection. The result is true only if both
            // opening and updating worked, and true makes the editor read the records again.
            return c->open() && c->execute(QStringLiteral("UPDATE \"People\" SET \"Company\" = 'C-77' WHERE \"Badge\" = '")
                                           + badge + QStringLiteral("'"));
        }
    };
    auto dialogs = std::make_shared<Activation>();
    dialogs->recordPath = m_f->recordPath;
    modDialogs::setLaunchers(dialogs);
    LaunchersReset reset;
    auto acs = std::make_shared<clsAcsCommandSimulator>();
    // The reply names the column Company, and that is the column the dialog is opened with below.
    acs->replies = {QStringLiteral("<commandresult><command>4</command><resultcode>0</resultcode>"
                                   "<resulttext>Company</resulttext></commandresult>")};
    modAccessControl::setExecutor(acs);
    // The executor is global, so it is removed however the test ends.
    const auto restore = qScopeGuard([] { modAccessControl::setExecutor(nullptr); });

    const auto group = modApp::getCardSources()->getSelectedCardSource();
    {
        Host h(group);
        h.viewAll();
        QVERIFY(!h.editor()->mnuACSActivateCard->isVisible());   // no access-control system
    }
    // Choosing a type gives the group an access-control system. The menu is built for a new Host,
    // so this has to come before it.
    group->setAccessControlType(0);
    group->getTrackOptions().getRecordLookupAdvancedOptions().setAllowCardActivation(true);
    // One option on and the other off, so the two menu entries can be seen to follow their own
    // settings.
    group->getTrackOptions().getRecordLookupAdvancedOptions().setAllowCardDeactivation(false);
    Host h(group);
    h.viewAll();
    auto* editor = h.editor();
    editor->mnuSingleRecordView->trigger();
    editor->wDBNavigator1->cmdNext->click();
    QVERIFY(editor->mnuACSActivateCard->isVisible() && !editor->mnuACSDeactivateCard->isVisible());
    editor->mnuACSActivateCard->trigger();
    // The leading 1 is the activate flag, followed by the column and the badge of the second
    // record.
    QCOMPARE(dialogs->opened, QStringList{QStringLiteral("1/Company/S2")});
    // Reading the records again must not send the user back to record 1, and the value written by
    // the dialog must show in the form.
    QCOMPARE(editor->wDBNavigator1->txtCurrent->text(), QStringLiteral("2 of 3"));
    QCOMPARE(editor->wRecordData1->fieldBox(QStringLiteral("Company"))->text(), QStringLiteral("C-77"));
}

// Encode Card encodes the chip of the record shown; the encoder's column updates reach the record.
void tst_RecordCenter::encodeCardOfTheRecordShown()
{
    auto encoder = std::make_shared<clsCardEncoderSimulator>();
    modCardEncoder::setEncoder(encoder);
    const auto restore = qScopeGuard([] { modCardEncoder::setEncoder(nullptr); });
    const auto cs = modApp::getCardSources()->getSelectedCardSource();
    cs->setIncludeBadgeDesign(true);
    {
        Host h(cs);
        h.viewAll();
        MessageCapture messages;
        h.editor()->mnuSingleRecordView->trigger();
        h.editor()->mnuEncodeCard->trigger();
        // The design does not ask for chip encoding yet, so the user gets a message and the
        // encoder is not used.
        QCOMPARE(messages.count(QStringLiteral("Chip encoding has not been configured.")), 1);
    }
    const auto set = cs->getDocument()->getIDModules()->getIntegratedChip()->getChipData();
    // The chip settings are part of the group's design. They are changed there and picked up by
    // the second Host.
    set->setEncodeChip(true);
    set->setQuendelEncoderSettings(QStringLiteral("<settings/>"));
    // The scripted answer carries a value for the Company column next to the result code 0 for
    // success.
    encoder->scriptReplies(QStringLiteral("encodeCard"),
                           {QStringLiteral("<commandresult><resultcode>0</resultcode><dbcolumnupdate columnname=\"Company\">"
                                           "CHIP-2</dbcolumnupdate></commandresult>")});
    Host h(cs);
    h.viewAll();
    auto* editor = h.editor();
    editor->mnuSingleRecordView->trigger();
    editor->wDBNavigator1->cmdNext->click();
    MessageCapture messages;
    editor->mnuEncodeCard->trigger();
    // A finished card is closed with endEncoding, and the two calls must come in this order.
    QCOMPARE(encoder->operations(), (QStringList{QStringLiteral("encodeCard"), QStringLiteral("endEncoding")}));
    // The record's own badge must be among the data sent; looking for it between tag signs avoids
    // a chance match.
    QVERIFY(encoder->calls().first().arguments.join(u' ').contains(QLatin1String(">S2<")));
    // The update from the encoder goes into the database for this record alone, and the form shows
    // it at once.
    QCOMPARE(m_f->recordValue(QStringLiteral("S2"), QStringLiteral("Company")).toString(), QStringLiteral("CHIP-2"));
    QVERIFY(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Company")).isNull());
    QCOMPARE(editor->wRecordData1->fieldBox(QStringLiteral("Company"))->text(), QStringLiteral("CHIP-2"));
    QCOMPARE(messages.count(QStringLiteral("Encoding was successful.")), 1);
}

// Capture Image: the picture as the image editor left it, saved where the user chose.
void tst_RecordCenter::captureImageToAFile()
{
    QTemporaryDir dir;
    struct Capture : infLaunchers {
        QString folder;
        // The captured picture is 40 by 30, the edited one below 20 by 15. The size of the saved
        // file therefore tells which of the two was written.
        QImage showCaptureImageDialog(const QString&, bool) override
        {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::red);
            return picture;
        }
        QImage showImageEditorDialog(const QImage& picture, clsImageAttributes*, bool&) override
        {
            return picture.scaled(20, 15);
        }
        bool showSaveDialog(SaveDialogRequest& request) override
        {
            request.fileName = folder + QStringLiteral("/shot.png");
            // The index picks an entry of the save dialog's type list, and with it the format the
            // picture is written in.
            request.filterIndex = 3;
            return true;
        }
    };
    auto dialogs = std::make_shared<Capture>();
    dialogs->folder = dir.path();
    modDialogs::setLaunchers(dialogs);
    LaunchersReset reset;
    Host h;
    h.viewAll();
    h.editor()->mnuCaptureImage->trigger();
    // The name is matched by its start, so the check does not depend on the extension the save
    // settles on.
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("shot*")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QCOMPARE(QImage(dir.filePath(files.first())).size(), QSize(20, 15));
}

// Print Report hands the session's records to the report dialog under the group and location.
void tst_RecordCenter::printReportOfTheRecords()
{
    QStringList shown;
    // Takes the place of the report dialog and notes the request as one text; a missing recordset
    // would show as -1 in the fourth place.
    modReportPrinting::setDialogShower([&shown](modReportPrinting::PrintReportRequest& r) {
        shown << QStringLiteral("%1/%2/%3/%4/%5")
                     .arg(r.headerText)
                     .arg(r.cardSourceId)
                     .arg(r.locationId)
                     .arg(r.recordset ? r.recordset->recordCount() : -1)
                     .arg(r.columnAttributes != nullptr);
        return true;
    });
    // The shower refers to the local list, so it must be gone before that list is.
    const auto restore = qScopeGuard([] { modReportPrinting::setDialogShower({}); });
    Host h;
    auto location = std::make_shared<clsAdminResLocation>(m_f->location);
    QObject::connect(&h.screen, &wRecordCenter::eveGetLocation, [location](auto& l) { l = location; });
    h.viewAll();
    // One row is selected, yet the expected text below has 3 records: the report covers all
    // records of the session.
    h.list()->selectRow(0);
    h.editor()->mnuPrintReport->trigger();
    // The last part is 1 because the column attributes came along with the records.
    QCOMPARE(shown, QStringList{QStringLiteral("Report/%1/%2/3/1").arg(h.group->getID()).arg(m_f->location.getID())});
}

// Manage Fields changes the linked table; the task starts afresh and the new column is listed.
void tst_RecordCenter::manageFieldsStartsAfresh()
{
    struct TableDesigner : infLaunchers {
        QString recordPath;
        QStringList opened;
        bool showTableDesigner(bool modifyTable, int, const QString&, bool, QString& tableName) override
        {
            opened << tableName;
            auto c = std::make_shared<AdoConnection>();
            c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + recordPath);
            // Evaluated from left to right: the column is added only for a call that asks to
            // modify a table and after the connection has opened.
            return modifyTable && c->open()
                   && c->execute(QStringLiteral("ALTER TABLE \"People\" ADD COLUMN \"Floor\" VARCHAR(10)"));
        }
    };
    auto designer = std::make_shared<TableDesigner>();
    designer->recordPath = m_f->recordPath;
    modDialogs::setLaunchers(designer);
    LaunchersReset reset;
    Host h;
    QList<QPair<bool, bool>> changed;
    QObject::connect(&h.screen, &wRecordCenter::eveWDOSessionChanged,
                     [&changed](bool session, bool columns) { changed << qMakePair(session, columns); });
    // Connected first, so a change signalled while the records are opened would be counted too;
    // exactly one signal is expected in the end.
    h.viewAll();
    // columnOf gives -1 for a column that is not listed, so Floor is known to be missing before
    // the table is changed.
    QCOMPARE(h.list()->columnOf(QStringLiteral("Floor")), -1);
    QVERIFY(h.editor()->mnuManageFields->isVisible());
    h.editor()->mnuManageFields->trigger();
    QCOMPARE(designer->opened, QStringList{QStringLiteral("People")});
    // Both flags are set: the session has changed and so have its columns, and a listener has to
    // renew whatever it built from either.
    QCOMPARE(changed, (QList<QPair<bool, bool>>{{true, true}}));
    // The old list no longer fits the table, so the user starts over at the filter step.
    QCOMPARE(h.screen.getActiveFrame(), int(wRecordCenter::frFilter));
    h.viewAll();
    QVERIFY(h.list()->columnOf(QStringLiteral("Floor")) >= 0);
    // Without the setup right the table editor is not opened, whatever calls it.
    modApp::getCurrentUser()->setLoggedOut();
    h.editor()->executeManageFields();
    // Still the one call from before; the missing right stops the command ahead of the dialog.
    QCOMPARE(designer->opened.size(), 1);
}

// With the group's scan licence an ID document is read into the record being entered; the design's
// scanner feeding by itself scans every two seconds while a record is entered, never while one is
// duplicated.
void tst_RecordCenter::scanIntoTheRecordBeingEntered()
{
    auto sdk = std::make_shared<clsScanShellSimulator>();
    sdk->script().document = QImage(300, 200, QImage::Format_RGB32);
    sdk->script().document.fill(Qt::white);
    // The fake scanner returns its items by number: 28 holds the first name, 30 the last name.
    sdk->script().idItems = {{28, QStringLiteral("Eve")}, {30, QStringLiteral("O'Brien")}};
    modScannerScanShell::setSdk(sdk);
    const auto restore = qScopeGuard([] { modScannerScanShell::setSdk(nullptr); });
    const auto group = modApp::getCardSources()->getSelectedCardSource();
    {
        const auto session = group->getDocument()->getWDOSession();
        // The columns are known only after the session has been synchronized, so this comes before
        // their attributes are changed.
        QVERIFY(session && session->synchronizeSession(false));
        // Ties a column to an item number of the scan. Without such a link the scanned text would
        // have no field to go to.
        session->getRecordView()->getColumnAttributes(QStringLiteral("First"))->setScannerField(28);
        session->getRecordView()->getColumnAttributes(QStringLiteral("Last"))->setScannerField(30);
        group->getDocument()->getScanner()->setAutoFeed(true);
    }
    {
        Host h(group);   // no scan licence
        h.viewAll();
        h.editor()->cmdAdd->click();
        QVERIFY(!h.editor()->cmdScan->isVisible());
        // Without the licence the button is hidden and the command refuses as well, although a
        // record is being entered.
        QVERIFY(!h.editor()->executeScan());
    }
    group->getTrackOptions().setScanLicense(true);
    Host h(group);
    h.viewAll();
    auto* editor = h.editor();
    auto* data = editor->wRecordData1;
    // Browsing has no form to fill, so the button appears only once the new record is open.
    QVERIFY(!editor->cmdScan->isVisible());
    editor->cmdAdd->click();
    QVERIFY(editor->cmdScan->isVisible());
    editor->cmdScan->click();
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Eve"));
    // The apostrophe has to come through unchanged into the box.
    QCOMPARE(data->fieldBox(QStringLiteral("Last"))->text(), QStringLiteral("O'Brien"));
    QVERIFY(editor->tmrAutoScan->isActive());
    editor->cmdCancel->click();
    // Leaving the entry by Cancel must stop the timer, or the scanner would go on feeding into a
    // form that is no longer open.
    QVERIFY(!editor->tmrAutoScan->isActive());
    h.list()->selectRow(0);
    editor->executeDuplicate();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raDuplicate));
    // The fields of a duplicate are already filled from its source, so a scan that starts by
    // itself must not write over them.
    QVERIFY(!editor->tmrAutoScan->isActive());
}

// Modify Database Source changes the group's own design, writes the group and starts the task
// afresh on the new table; a cancelled dialog leaves the records as they were.
void tst_RecordCenter::modifyDatabaseSourceOfTheGroup()
{
    {
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_f->recordPath);
        QVERIFY(c->open());
        // A table with other columns than People, so a list left over from the old table would be
        // noticed.
        QVERIFY(c->execute(QStringLiteral("CREATE TABLE \"Guests\" (\"ID\" INTEGER PRIMARY KEY, \"Tag\" VARCHAR(20))")));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Guests\" (\"Tag\") VALUES ('G1'), ('G2')")));
    }
    struct SourceDialog : infLaunchers {
        QString table;
        int shown = 0;
        bool showDBSourceDialog(clsDocument& document) override
        {
            ++shown;
            // No table name means that the user cancels. The call is still counted, so the test
            // knows the dialog was opened.
            if (table.isEmpty())
                return false;
            const auto session = document.getWDOSession();
            session->getCommand()->setLinkedTable(table);
            // The new table counts as chosen only if the session can be synchronized with it.
            return session->synchronizeSession(true);
        }
    };
    auto dialog = std::make_shared<SourceDialog>();
    modDialogs::setLaunchers(dialog);
    LaunchersReset reset;
    const auto group = modApp::getCardSources()->getSelectedCardSource();
    Host h(group);
    QList<QPair<bool, bool>> changed;
    QObject::connect(&h.screen, &wRecordCenter::eveWDOSessionChanged,
                     [&changed](bool session, bool columns) { changed << qMakePair(session, columns); });
    h.viewAll();
    QVERIFY(h.editor()->mnuModifyDatabase->isVisible());
    h.editor()->mnuModifyDatabase->trigger();
    QCOMPARE(dialog->shown, 1);
    // After a cancelled dialog there is no signal, the editor stays in front and the three people
    // are still listed.
    QVERIFY(changed.isEmpty());
    QCOMPARE(h.screen.getActiveFrame(), int(wRecordCenter::frEditor));
    QCOMPARE(h.list()->rowCount(), 3);

    dialog->table = QStringLiteral("Guests");
    h.editor()->mnuModifyDatabase->trigger();
    QCOMPARE(changed, (QList<QPair<bool, bool>>{{true, true}}));
    // The change must be in the group's own design and not just in a copy used by the dialog.
    QCOMPARE(group->getDocument()->getWDOSession()->getCommand()->getLinkedTable(), QStringLiteral("Guests"));
    QCOMPARE(h.screen.getActiveFrame(), int(wRecordCenter::frFilter));
    h.viewAll();
    QCOMPARE(h.list()->rowCount(), 2);
    QCOMPARE(h.list()->cellText(1, h.list()->columnOf(QStringLiteral("Tag"))), QStringLiteral("G2"));
    // The group as the company database now holds it.
    QVERIFY(modApp::getCardSources()->loadCardSources());
    const auto stored = modApp::getCardSources()->getSelectedCardSource();
    QCOMPARE(stored->getDocument()->getWDOSession()->getCommand()->getLinkedTable(), QStringLiteral("Guests"));
}

// Edit Design runs the designer on a copy of the group's design; what it saved becomes the
// group's design, is written, and the same records show again. Declined, nothing is launched.
void tst_RecordCenter::editDesignOfTheGroup()
{
    struct Designer : infLaunchers {
        int launched = 0;
        // Plays the external designer: the last argument is the path of the design, which it
        // loads, renames a layer in and saves to the same place.
        bool runLaunchProgram(const QString&, const QStringList& arguments, const QString&, const QString&,
                              int& exitCode) override
        {
            ++launched;
            clsDocument document;
            const QString path = arguments.last();
            // The code is 4 while the design cannot be read, 5 if it cannot be saved and 0 when
            // both worked, so a failure in the fake cannot pass as success.
            exitCode = 4;
            if (modCompressedString::readObjectFromCompressedFile(document, path)) {
                document.getDesigns()->getCurrentDesign()->getCurrentLayers()->getLayerItem(1)->setLayerName(
                    QStringLiteral("Edited"));
                exitCode = modFileSave::saveDocumentCopy(&document, path) ? 0 : 5;
            }
            // True says that the program was started; how it went is told by the exit code alone.
            return true;
        }
    };
    auto designer = std::make_shared<Designer>();
    modDialogs::setLaunchers(designer);
    LaunchersReset reset;
    const auto group = modApp::getCardSources()->getSelectedCardSource();
    group->setIncludeBadgeDesign(true);
    LabelSheet::arrange(*group->getDocument(), 3375, 2125, 1, 1, 3375, 2125);
    // Reads the name of the first layer, the same one the fake designer changes.
    const auto layerName = [](const clsDocument& d) {
        return d.getDesigns()->getCurrentDesign()->getCurrentLayers()->getLayerItem(1)->getLayerName();
    };
    Host h(group);
    h.viewAll();
    auto* editor = h.editor();
    h.list()->selectRow(1);
    QVERIFY(editor->mnuEditDesign->isVisible());
    QVERIFY(editor->mnuEditDesign->text().endsWith(QLatin1String(" Design...")));
    {
        NoToAll no;
        editor->mnuEditDesign->trigger();
        // The question must have been asked, so it is the No and not a missing command that kept
        // the designer from starting.
        QVERIFY(!no.prompts.isEmpty());
    }
    QCOMPARE(designer->launched, 0);
    {
        YesTo yes(QStringLiteral("to edit the design"));
        editor->mnuEditDesign->trigger();
    }
    QCOMPARE(designer->launched, 1);
    // The new name is found in the group's design, so the saved copy was read back after the
    // program ended.
    QCOMPARE(layerName(*group->getDocument()), QStringLiteral("Edited"));
    // Unlike a change of the table, a new design does not restart the task: the editor stays in
    // front with its three records.
    QCOMPARE(h.screen.getActiveFrame(), int(wRecordCenter::frEditor));
    QCOMPARE(h.list()->rowCount(), 3);
    // Read from the store again, to show that the edited design was written and not just held in
    // memory.
    QVERIFY(modApp::getCardSources()->loadCardSources());
    QCOMPARE(layerName(*modApp::getCardSources()->getSelectedCardSource()->getDocument()), QStringLiteral("Edited"));
}

// The sort dialog orders the records by the chosen columns and directions; it offers only the
// table's sortable columns and refuses any other name before a query is built from it.
void tst_RecordCenter::sortTheRecords()
{
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
    LaunchersReset reset;
    Host h;
    h.viewAll();
    auto* editor = h.editor();
    // Lists the first names from top to bottom, which makes the order of the records easy to
    // compare.
    const auto firstNames = [&h] {
        QStringList names;
        for (int r = 0; r < h.list()->rowCount(); ++r)
            names << h.list()->cellText(r, h.list()->columnOf(QStringLiteral("First")));
        return names;
    };
    // Chooses an entry as a user does: it opens the cell's box, looks for the text and selects it.
    // The activated signal is emitted by hand, because setting the index from code does not send
    // it.
    const auto choose = [](wDOSort* w, int row, int column, const QString& text) {
        w->showEditControl(row, column);
        QComboBox* box = w->editControlFor(column);
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    const auto withDialog = [](std::function<void(frmWDOSort*, wDOSort*)> drive) {
        // Queued, because the menu command blocks in the modal window; the code runs as soon as
        // that window handles events.
        QTimer::singleShot(0, [drive] {
            auto* dialog = qobject_cast<frmWDOSort*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            drive(dialog, dialog->wDOSort1);
            // Closes a window left open by the steps, so that the blocked command can return. A
            // test of Cancel relies on this and simply does not click OK.
            if (dialog->isVisible())
                dialog->cmdCancel->click();
        });
    };
    const QStringList unsorted{QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cy")};
    const QStringList reversed{QStringLiteral("Cy"), QStringLiteral("Bo"), QStringLiteral("Ann")};
    QVERIFY(!editor->mnuSort->isChecked());

    // Refused while rows are missing; AND adds a row; then Last descending, First ascending.
    MessageCapture messages;
    withDialog([&](frmWDOSort* dialog, wDOSort* w) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Sort Setup..."));
        QVERIFY(!w->chkApplySort->isChecked() && !w->msgSortCriteria->isEnabled());
        // Found behind the first entry of the box, so the column names do not start at the top.
        QVERIFY(w->cboFieldNames->findText(QStringLiteral("Last")) > 0);
        // A picture column cannot be sorted by and is not offered.
        QCOMPARE(w->cboFieldNames->findText(QStringLiteral("Signature")), -1);
        w->chkApplySort->click();
        // The sort is switched on without any row filled in, so OK is refused with a message and
        // the window stays.
        dialog->cmdOK->click();
        QVERIFY(dialog->isVisible());
        choose(w, 1, 0, QStringLiteral("Last"));
        choose(w, 1, 1, QStringLiteral("Descending"));
        // Rows and records count from 1 here; AND in the third column says that another condition
        // follows, and a second row appears.
        choose(w, 1, 2, QStringLiteral("AND"));
        QCOMPARE(w->criteriaRowCount(), 2);
        choose(w, 2, 0, QStringLiteral("First"));
        // Row 2 has a field but no direction yet, which brings the second message.
        dialog->cmdOK->click();
        QVERIFY(dialog->isVisible());
        choose(w, 2, 1, QStringLiteral("Ascending"));
        dialog->cmdOK->click();
    });
    editor->mnuSort->trigger();
    QCOMPARE(messages.count(QStringLiteral("No sort criteria was entered.")), 1);
    QCOMPARE(messages.count(QStringLiteral("One or more fields may be empty.")), 1);
    QCOMPARE(messages.prompts.size(), 2);
    // By last name downwards the order is Cole, Brennan, Abbott, which gives Cy, Bo, Ann.
    QCOMPARE(firstNames(), reversed);
    QVERIFY(editor->mnuSort->isChecked());
    const auto criteria = editor->getSortChoice()->getSortObject()->getSortCriteriaList();
    QCOMPARE(criteria->getNumberOfSortCriteria(), 2);
    QCOMPARE(criteria->getSortCriteria(2)->getLogicalOperation(), 1);   // END filled in

    // Cancelled: the sort in force stays, and the dialog shows it.
    withDialog([](frmWDOSort*, wDOSort* w) {
        QVERIFY(w->chkApplySort->isChecked());
        QCOMPARE(w->cellText(1, 0), QStringLiteral("Last"));
        QCOMPARE(w->cellText(1, 1), QStringLiteral("Descending"));
        // The switch is turned off but OK is not clicked, so the change must be lost together with
        // the dialog.
        w->chkApplySort->click();
    });
    editor->mnuSort->trigger();
    QCOMPARE(firstNames(), reversed);

    // Unchecked: the records come unsorted, whatever the rows hold.
    withDialog([](frmWDOSort* dialog, wDOSort* w) {
        w->chkApplySort->click();
        dialog->cmdOK->click();
    });
    editor->mnuSort->trigger();
    QCOMPARE(firstNames(), unsorted);
    // The menu entry shows whether a sort is in force, and it now reads as it did at the start.
    QVERIFY(!editor->mnuSort->isChecked());

    // END on row 1 drops the rows below it.
    withDialog([&](frmWDOSort* dialog, wDOSort* w) {
        // Both rows are still there although the sort was switched off, so it can be switched on
        // again without entering them anew.
        QCOMPARE(w->criteriaRowCount(), 2);
        w->chkApplySort->click();
        // Only the field changes. The row keeps Descending, so sorting by first name gives Cy, Bo,
        // Ann again.
        choose(w, 1, 0, QStringLiteral("First"));
        choose(w, 1, 2, QStringLiteral("END"));
        QCOMPARE(w->criteriaRowCount(), 1);
        dialog->cmdOK->click();
    });
    editor->mnuSort->trigger();
    QCOMPARE(firstNames(), reversed);
    // The dropped second row must be gone from the sort that the editor keeps, not just from the
    // dialog.
    QCOMPARE(editor->getSortChoice()->getSortObject()->getSortCriteriaList()->getNumberOfSortCriteria(), 1);

    // A stored sort naming what the table lacks is refused with the field named.
    clsWDOSort stored;
    // Built by hand, since the dialog's own boxes would never offer such a name; it stands for
    // settings read from elsewhere.
    stored.setSortOption(clsWDOSort::soCriteriaList);
    clsWDOSortCriteriaList list;
    clsWDOSortCriteria bad;
    bad.setColumnName(QStringLiteral("Last\" DESC; DROP TABLE \"People"));
    bad.setSortOrder(sortAscending);
    // The value 1 marks the end of the list, as in the check of the second row above, so the
    // single row is complete but for its column name.
    bad.setLogicalOperation(1);
    list.addSortCriteria(&bad);
    stored.setSortCriteriaList(&list);
    frmWDOSort dialog;
    dialog.initializeSortData(editor->getWDOSession()->getCommand().get(), &stored);
    // The messages from the dialogs above are cleared, so the one expected here is counted alone.
    messages.prompts.clear();
    // The dialog is not shown and OK is clicked directly; the exit status stays false, and the
    // name goes no further than the message.
    dialog.cmdOK->click();
    QVERIFY(!dialog.GetExitStatus());
    QCOMPARE(messages.count(QStringLiteral("The sort criteria cannot be applied to the field:")), 1);
}

QTEST_MAIN(tst_RecordCenter)
#include "tst_recordcenter.moc"
