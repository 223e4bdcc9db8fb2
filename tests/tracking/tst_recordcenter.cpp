#include "tracking/CheckInFixture.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "common/LabelSheet.h"
#include "common/MessageCapture.h"
#include "common/ScriptedRecordSelection.h"
#include "base/modAttendanceDialogs.h"
#include "data/core/clsWDOAddress.h"
#include "data/query/clsImportSettings.h"
#include "data/session/clsWDOCommand.h"
#include "dataui/ui/wDocumentPreview.h"
#include "document/clsDocument.h"
#include "dataui/ui/wDBEditor.h"
#include "dataui/ui/wFilterWizard.h"
#include "dataui/ui/wRecordData.h"
#include "dataui/ui/wRecordSelector.h"
#include "platform/Clock.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/ui/wRecordCenter.h"
#include "dataui/ui/wDBNavigator.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// The Record Center: the filter step, then the chosen records in the database editor.
class tst_RecordCenter : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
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

private:
    struct Host {
        wRecordCenter screen;
        QList<int> finished;
        std::shared_ptr<clsAdminResCardSource> group;
        explicit Host(std::shared_ptr<clsAdminResCardSource> cs = modApp::getCardSources()->getSelectedCardSource())
            : group(std::move(cs))
        {
            QObject::connect(&screen, &wRecordCenter::eveGetCardSource, [this](auto& cs) { cs = group; });
            QObject::connect(&screen, &wRecordCenter::eveTaskFinished, [this](int t) { finished << t; });
            screen.resize(900, 640);
            screen.Initialize();
            screen.ResetUI();
            screen.show();
        }
        wRecordSelector* list() { return screen.wDBEditor1->wRecordSelector1; }
        wDBEditor* editor() { return screen.wDBEditor1; }
        void viewAll()
        {
            screen.wFilterWizard1->optViewAll->setChecked(true);
            screen.NextButtonClicked();
        }
    };
    // Every question whose prompt holds the text is answered Yes; the rest get their default.
    struct YesTo {
        QString part;
        QStringList prompts;
        explicit YesTo(const QString& text) : part(text)
        {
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
        NoToAll()
        {
            modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString&) {
                prompts << prompt;
                return int(modCLShare::vbNo);
            });
        }
        ~NoToAll() { modCLShare::setMessageAnswerer({}); }
    };
    std::unique_ptr<CheckInFixture> m_f;
};

void tst_RecordCenter::init()
{
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|0|0"), QStringLiteral("S2|Bo|Brennan|0|0"),
                          QStringLiteral("S3|Cy|Cole|0|0")},
                         &reason),
             qPrintable(reason));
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
    QCOMPARE(h.list()->rowCount(), 0);
    h.screen.BackButtonClicked();
    filter->optViewSubset->setChecked(true);
    h.screen.NextButtonClicked();
    filter->txtValue->setText(QStringLiteral("o"));
    h.screen.NextButtonClicked();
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
    QCOMPARE(m_f->recordValue(QStringLiteral("S3"), QStringLiteral("First")).toString(), QStringLiteral("Cyrus"));
    QCOMPARE(h.finished, QList<int>{-1});
}

void tst_RecordCenter::noRecordsAndTheModifyRight()
{
    Host h;
    h.screen.wFilterWizard1->optViewNone->setChecked(true);
    h.screen.NextButtonClicked();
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
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("First")).toString(), QStringLiteral("Ann"));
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
    QVERIFY(data->fieldBox(QStringLiteral("First"))->text().isEmpty());
    data->fieldBox(QStringLiteral("Badge"))->setText(QStringLiteral("S4"));
    data->fieldBox(QStringLiteral("First"))->setText(QStringLiteral("Di"));
    data->fieldBox(QStringLiteral("Last"))->setText(QStringLiteral("Dunn"));
    editor->cmdSave->click();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raBrowse));
    QCOMPARE(m_f->recordValue(QStringLiteral("S4"), QStringLiteral("Last")).toString(), QStringLiteral("Dunn"));
    QCOMPARE(h.list()->rowCount(), 4);
    QCOMPARE(m_f->logRows(), QStringList{QStringLiteral("0/1/S4/0")});

    // The question's default is No: nothing goes.
    h.list()->selectRows({0, 2});
    {
        MessageCapture messages;
        editor->cmdDelete->click();
        QCOMPARE(messages.prompts, QStringList{QStringLiteral("Are you sure you want to delete record(s) '1,3'?")});
    }
    QCOMPARE(h.list()->rowCount(), 4);
    {
        YesTo yes(QStringLiteral("delete record(s)"));
        editor->cmdDelete->click();
    }
    QCOMPARE(h.list()->rowCount(), 2);
    QVERIFY(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("First")).isNull());
    QVERIFY(m_f->recordValue(QStringLiteral("S3"), QStringLiteral("First")).isNull());
    QCOMPARE(m_f->recordValue(QStringLiteral("S2"), QStringLiteral("First")).toString(), QStringLiteral("Bo"));
    QCOMPARE(m_f->logRows(), (QStringList{QStringLiteral("0/1/S4/0"), QStringLiteral("2/1/S1/0"), QStringLiteral("2/1/S3/0")}));

    // Without the rights neither New nor Delete runs, whatever calls them.
    modApp::getCurrentUser()->setLoggedOut();
    h.list()->selectRow(1);
    QVERIFY(!editor->cmdAdd->isVisible() && !editor->cmdDelete->isVisible());
    editor->executeAdd();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raBrowse));
    {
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
    c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_f->recordPath);
    QVERIFY(c->open());
    QVERIFY(c->execute(QStringLiteral("CREATE TABLE \"Guests\" (\"Tag\" VARCHAR(20), \"Given\" VARCHAR(50), \"Family\" VARCHAR(50))")));
    QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Guests\" VALUES ('G1', 'Eve', 'Ede'), ('G2', 'Flo', 'Fox'), "
                                      "('G3', 'Gus', 'Gray')")));
    c->close();
    Host h;
    h.viewAll();
    QTemporaryDir dir;
    struct Dialogs : ScriptedRecordSelection {
        QString path;
        QString browseForSaveFile(const QString&, const QString&, const QString&, const QString&, const QString&) override
        {
            return path;
        }
    };
    auto dialogs = std::make_shared<Dialogs>();
    dialogs->path = dir.filePath(QStringLiteral("chosen.csv"));
    dialogs->chooser = [](clsWDOSession&, bool, int) -> std::optional<QList<int>> { return QList<int>{1, 3}; };
    modDialogs::setLaunchers(dialogs);
    LaunchersReset reset;
    MessageCapture messages;

    h.list()->selectRows({0, 2});
    QVERIFY(h.editor()->executeExport());
    QFile file(dialogs->path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("ID,Badge,First,Last,Notes,Company,Quantity,Restock,Signature"));
    QVERIFY2(lines[1].startsWith(QStringLiteral("1,\"S1\",\"Ann\",\"Abbott\"")), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("3,\"S3\",\"Cy\",\"Cole\"")), qPrintable(lines[2]));

    // Without a source the user is told; with one the chosen rows arrive through the mapping.
    QVERIFY(!h.editor()->executeImport());
    QCOMPARE(messages.count(QStringLiteral("No import source is set up for these records.")), 1);
    clsWDOAddress address;
    address.setDBType(dskAccess);
    address.setConnectionSettings(m_f->recordPath);
    clsWDOSession source;
    source.setAddress(&address);
    source.getCommand()->setCommandType(cmdSelectStatement);
    source.getCommand()->setLinkedTable(QStringLiteral("Guests"));
    auto* settings = h.group->getImportSettings();
    settings->setWDOSession(&source);
    const clsTokenValuePairList mapping = {{QStringLiteral("Badge"), QStringLiteral("Tag")},
                                           {QStringLiteral("First"), QStringLiteral("Given")},
                                           {QStringLiteral("Last"), QStringLiteral("Family")}};
    settings->setFieldMappings(&mapping);
    QVERIFY(h.editor()->executeImport());
    QCOMPARE(dialogs->lastPurpose, 2);
    QCOMPARE(h.list()->rowCount(), 5);
    QCOMPARE(m_f->recordValue(QStringLiteral("G3"), QStringLiteral("First")).toString(), QStringLiteral("Gus"));
    QVERIFY(m_f->recordValue(QStringLiteral("G2"), QStringLiteral("First")).isNull());
}

void tst_RecordCenter::cardPreviewFollowsTheRecord()
{
    auto group = m_f->group;
    group->setIncludeBadgeDesign(true);
    clsDocument design;
    design.setWDOSession(group->getWDOSession().get());
    LabelSheet::arrange(design, 3375, 2125, 1, 1, 3375, 2125);
    LabelSheet::addToFront(design, LabelSheet::firstNameText());
    group->setDesignText(design.writeObject());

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
        QVERIFY(ann != bo);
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
    editor->executeDuplicate();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raBrowse));
    QVERIFY(!editor->mnuDuplicate->isEnabled());

    // Several records: only the fields the user changed reach every one of them.
    editor->cmdEdit->click();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raMultipleEdit));
    QCheckBox* change = data->fieldChange(QStringLiteral("Company"));
    QVERIFY(change && change->isVisibleTo(editor) && !change->isChecked());
    QTest::keyClicks(data->fieldBox(QStringLiteral("Company")), QStringLiteral("Initech"));
    QVERIFY(change->isChecked());
    {
        NoToAll messages;   // nothing is written and the edit stays open
        editor->cmdSave->click();
        QCOMPARE(messages.prompts,
                 QStringList{QStringLiteral("Are you sure you want to update records '1,3' with the specified data?")});
    }
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raMultipleEdit));
    QVERIFY(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Company")).isNull());
    {
        YesTo yes(QStringLiteral("update records"));
        editor->cmdSave->click();
    }
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raBrowse));
    for (const QString& badge : {QStringLiteral("S1"), QStringLiteral("S3")})
        QCOMPARE(m_f->recordValue(badge, QStringLiteral("Company")).toString(), QStringLiteral("Initech"));
    QVERIFY(m_f->recordValue(QStringLiteral("S2"), QStringLiteral("Company")).isNull());
    QCOMPARE(m_f->recordValue(QStringLiteral("S3"), QStringLiteral("First")).toString(), QStringLiteral("Cy"));
    QCOMPARE(m_f->recordValue(QStringLiteral("S3"), QStringLiteral("Badge")).toString(), QStringLiteral("S3"));
    QCOMPARE(h.list()->getSelectedRecords().getRangeList(), QStringLiteral("1,3"));
    QCOMPARE(m_f->logRows(), (QStringList{QStringLiteral("1/1/S1/0"), QStringLiteral("1/1/S3/0")}));

    // Done during an edit of several records asks about those records.
    editor->cmdEdit->click();
    {
        NoToAll messages;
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
        QVERIFY(c->execute(QStringLiteral("UPDATE \"People\" SET \"Signature\" = X'0102' WHERE \"Badge\" = 'S2'")));
    }
    editor->getWDOSession()->getRecordset()->requeryRecordset();
    h.list()->selectRow(1);
    QVERIFY(editor->mnuDuplicate->isEnabled());
    editor->mnuDuplicate->trigger();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raDuplicate));
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Bo"));
    data->fieldBox(QStringLiteral("Badge"))->setText(QStringLiteral("S4"));
    editor->cmdSave->click();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raBrowse));
    QCOMPARE(h.list()->rowCount(), 4);
    QCOMPARE(m_f->recordValue(QStringLiteral("S4"), QStringLiteral("Last")).toString(), QStringLiteral("Brennan"));
    QCOMPARE(m_f->recordValue(QStringLiteral("S4"), QStringLiteral("Signature")).toByteArray(), QByteArray("\x01\x02", 2));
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
    QVERIFY(!editor->mnuSpreadsheetView->isEnabled());
    editor->mnuSingleRecordView->trigger();
    QCOMPARE(editor->getRecordView(), int(wDBEditor::rvSingleRecord));
    QVERIFY(!h.list()->isVisible() && nav->isVisible());
    QCOMPARE(nav->txtCurrent->text(), QStringLiteral("1 of 3"));
    QVERIFY(!nav->cmdFirst->isEnabled() && nav->cmdLast->isEnabled());
    // The records for an action are the record shown, whatever the list had selected.
    QCOMPARE(editor->getRecordsForAction().getRangeList(), QStringLiteral("1"));
    nav->cmdLast->click();
    QCOMPARE(nav->txtCurrent->text(), QStringLiteral("3 of 3"));
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Cy"));
    QVERIFY(!nav->cmdNext->isEnabled());
    // A typed position is kept inside the records.
    nav->txtCurrent->setText(QStringLiteral("0"));
    emit nav->txtCurrent->editingFinished();
    QCOMPARE(nav->txtCurrent->text(), QStringLiteral("1 of 3"));
    nav->cmdNext->click();
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Bo"));

    // Edit works on the record shown; the navigator waits until it is saved.
    editor->cmdEdit->click();
    QCOMPARE(editor->getRecordAction(), int(wDBEditor::raEdit));
    QVERIFY(!nav->cmdNext->isEnabled());
    data->fieldBox(QStringLiteral("First"))->setText(QStringLiteral("Bob"));
    editor->cmdSave->click();
    QCOMPARE(m_f->recordValue(QStringLiteral("S2"), QStringLiteral("First")).toString(), QStringLiteral("Bob"));
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("First")).toString(), QStringLiteral("Ann"));
    QCOMPARE(nav->txtCurrent->text(), QStringLiteral("2 of 3"));
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Bob"));

    // Delete too: only the record shown goes.
    {
        YesTo yes(QStringLiteral("delete record(s)"));
        editor->cmdDelete->click();
        QCOMPARE(yes.prompts, QStringList{QStringLiteral("Are you sure you want to delete record(s) '2'?")});
    }
    QVERIFY(m_f->recordValue(QStringLiteral("S2"), QStringLiteral("First")).isNull());
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("First")).toString(), QStringLiteral("Ann"));
    QCOMPARE(nav->txtCurrent->text(), QStringLiteral("2 of 2"));
    QCOMPARE(data->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("Cy"));

    // Back to every record, on the record that was shown.
    editor->mnuSpreadsheetView->trigger();
    QVERIFY(h.list()->isVisible() && !nav->isVisible());
    QCOMPARE(h.list()->getSelectedRecords().getRangeList(), QStringLiteral("2"));
}

void tst_RecordCenter::trackingCommandsOnTheRecords_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("rows");
    const QStringList both{QStringLiteral("S1"), QStringLiteral("S3")};
    const auto rows = [](const QString& prefix, const QStringList& ids) {
        QStringList r;
        for (const QString& id : ids)
            r << prefix.arg(id);
        return r;
    };
    QTest::newRow("check in, selected") << false << "mnuCheckInSelected" << rows(QStringLiteral("4/1/%1/1"), both);
    QTest::newRow("absent, selected") << false << "mnuMarkSelectedRecordsAbsent" << rows(QStringLiteral("15/1/%1/0"), both);
    QTest::newRow("tardy excused, selected") << false << "mnuMarkSelectedTardyExcused" << rows(QStringLiteral("17/1/%1/0"), both);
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
    auto& attendance = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskAttendance();
    attendance.setEnableOptionMarkAbsent(true);
    attendance.setEnableTaskMarkTardy(true);
    attendance.setEnableOptionExcusedTardy(true);
    Host h;
    std::shared_ptr<clsAdminResLocation> location = std::make_shared<clsAdminResLocation>(m_f->location);
    QObject::connect(&h.screen, &wRecordCenter::eveGetLocation, [location](auto& l) { l = location; });
    h.viewAll();
    auto* editor = h.editor();
    h.list()->selectRows({0, 2});
    if (single)
        editor->mnuSingleRecordView->trigger();
    QVERIFY(editor->mnuCurrentRecord->isEnabled() == single);
    QVERIFY(editor->mnuSelectedRecords->isEnabled() != single);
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
        YesTo yes(QString());
        command->trigger();
    }
    const bool attendanceCommand = entry.contains(QLatin1String("Absent")) || entry.contains(QLatin1String("Tardy"));
    QCOMPARE(m_f->logRows().isEmpty(), attendanceCommand);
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
            attendance << id + QLatin1Char('/') + attendee + QLatin1Char('/') + QString::number(forCardHolder);
        });
    const auto restore = qScopeGuard([] { modDialogs::setAttendanceReportDialogShower({}); });

    Host h;
    auto location = std::make_shared<clsAdminResLocation>(m_f->location);
    QObject::connect(&h.screen, &wRecordCenter::eveGetLocation, [location](auto& l) { l = location; });
    h.viewAll();
    auto* editor = h.editor();
    editor->mnuSingleRecordView->trigger();
    editor->wDBNavigator1->cmdNext->click();
    QVERIFY(editor->mnuViewLog->isVisible() && editor->mnuCurrentRecord->isEnabled());
    editor->mnuViewLog->trigger();
    editor->mnuViewTimeAndAttendance->trigger();
    QCOMPARE(history->opened, QStringList{QStringLiteral("7/%1/S2").arg(h.group->getID())});
    QCOMPARE(attendance, QStringList{QStringLiteral("S2/Brennan/1")});
}

// In kiosk mode a group that limits its kiosk screens shows only its kiosk fields while browsing;
// entering a record shows every field.
void tst_RecordCenter::kioskShowsOnlyItsFields()
{
    auto group = m_f->group;
    group->setLimitKioskFields(true);
    group->setKioskFields({QStringLiteral("Badge"), QStringLiteral("first")});
    bool kiosk = true;
    Host h(group);
    QObject::connect(&h.screen, &wRecordCenter::eveGetIsKioskMode, [&kiosk](bool& on) { on = kiosk; });
    h.viewAll();
    auto* editor = h.editor();
    auto* data = editor->wRecordData1;
    const auto shown = [&](const QString& column) {
        return !h.list()->isColumnHidden(h.list()->columnOf(column)) && data->fieldBox(column)->isVisibleTo(editor);
    };
    QVERIFY(shown(QStringLiteral("Badge")) && shown(QStringLiteral("First")));
    QVERIFY(h.list()->isColumnHidden(h.list()->columnOf(QStringLiteral("Last"))));
    QVERIFY(!data->fieldBox(QStringLiteral("Last"))->isVisibleTo(editor));
    editor->cmdAdd->click();
    QVERIFY(data->fieldBox(QStringLiteral("Last"))->isVisibleTo(editor));
    editor->cmdCancel->click();
    QVERIFY(!data->fieldBox(QStringLiteral("Last"))->isVisibleTo(editor));
    // Outside kiosk mode every field shows.
    kiosk = false;
    h.screen.BackButtonClicked();
    h.viewAll();
    QVERIFY(shown(QStringLiteral("Last")));
}

QTEST_MAIN(tst_RecordCenter)
#include "tst_recordcenter.moc"
