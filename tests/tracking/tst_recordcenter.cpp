#include "tracking/CheckInFixture.h"

#include "admin/clsAdminAccUser.h"
#include "base/modAttendanceDialogs.h"
#include "base/modApp.h"
#include "common/LabelSheet.h"
#include "common/MessageCapture.h"
#include "common/ScriptedRecordSelection.h"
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
#include "util/clsTokenValuePairList.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/ui/wRecordCenter.h"

#include <QAction>
#include <QComboBox>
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
    void viewAttendanceOfTheSelectedPerson();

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

QTEST_MAIN(tst_RecordCenter)
#include "tst_recordcenter.moc"

// More › View Attendance opens the time and attendance of the one selected person, at the host's
// location; with no location the ID is 0.
void tst_RecordCenter::viewAttendanceOfTheSelectedPerson()
{
    Host h;
    auto here = std::make_shared<clsAdminResLocation>();
    here->setID(7);
    std::shared_ptr<clsAdminResLocation> location = here;
    QObject::connect(&h.screen, &wRecordCenter::eveGetLocation, [&location](auto& l) { l = location; });
    h.viewAll();
    QStringList opened;
    modDialogs::setAttendanceReportDialogShower([&opened](int group, const QString& id, int at, bool person,
                                                          const QString& attendee, const clsTokenValuePairList*) {
        opened << QStringLiteral("%1|%2|%3|%4|%5").arg(group).arg(id).arg(at).arg(person).arg(attendee);
    });
    QAction* entry = h.editor()->mnuViewTimeAndAttendance;
    h.list()->selectRows({0, 2});
    h.editor()->refreshMoreMenu();
    QVERIFY(entry->isVisible());
    QVERIFY(!entry->isEnabled());
    h.list()->selectRow(1);
    h.editor()->refreshMoreMenu();
    QVERIFY(entry->isEnabled());
    entry->trigger();
    location.reset();
    h.list()->selectRow(2);
    entry->trigger();
    modDialogs::setAttendanceReportDialogShower({});
    const int group = h.group->getID();
    QCOMPARE(opened, (QStringList{QStringLiteral("%1|S2|7|1|Brennan").arg(group), QStringLiteral("%1|S3|0|1|Cole").arg(group)}));

    // The database editor of a host without a group offers no attendance.
    wDBEditor plain;
    plain.refreshMoreMenu();
    QVERIFY(!plain.mnuViewTimeAndAttendance->isVisible());
}
