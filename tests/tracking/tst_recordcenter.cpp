#include "tracking/CheckInFixture.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "common/MessageCapture.h"
#include "dataui/ui/wDBEditor.h"
#include "dataui/ui/wFilterWizard.h"
#include "dataui/ui/wRecordData.h"
#include "dataui/ui/wRecordSelector.h"
#include "platform/Clock.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/ui/wRecordCenter.h"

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

private:
    struct Host {
        wRecordCenter screen;
        QList<int> finished;
        Host()
        {
            QObject::connect(&screen, &wRecordCenter::eveGetCardSource,
                             [](auto& cs) { cs = modApp::getCardSources()->getSelectedCardSource(); });
            QObject::connect(&screen, &wRecordCenter::eveTaskFinished, [this](int t) { finished << t; });
            screen.resize(900, 640);
            screen.Initialize();
            screen.ResetUI();
            screen.show();
        }
        wRecordSelector* list() { return screen.wDBEditor1->wRecordSelector1; }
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

QTEST_MAIN(tst_RecordCenter)
#include "tst_recordcenter.moc"
