/*
 * Drives a wRecordSearch panel from outside and checks what it tells its host: the frame it stands
 * on, the state of Next, the identifier and search values it hands over, and the batch a list
 * selection gives. A test builds a Host, whose slots answer the panel's requests with the group
 * and session of the shared fixture and record its Next and auto-scan events. initTestCase has to
 * fill that fixture first, because Host takes both pointers out of it on construction. The panel
 * is then set up through initializeControl, and the test types, clicks or calls its Next and Back
 * handlers as a real host would.
 */
#include "tracking/CheckInFixture.h"

#include "tracking/ui/wRecordSearch.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

// The record search panel driven by a test host that answers its requests and records its button
// events.
class tst_RecordSearch : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before the application object exists, so the user folders are already
    // redirected when anything first asks for them.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void identifierAndSearchForm();
    void autoSubmitTimer();
    void failureTexts();
    void listSelectionBecomesBatch();
    void optionsFrame_data();
    void optionsFrame();

private:
    // The connected slots hold this, so a Host has to stay at the address where it was built for
    // as long as its panel can emit.
    struct Host {
        wRecordSearch panel;
        std::shared_ptr<clsAdminResCardSource> group;
        std::shared_ptr<clsWDOSession> session;
        QStringList next;   // "visible/enabled"
        int autoScans = 0;
        explicit Host(CheckInFixture& f) : group(f.group), session(f.session())
        {
            // The panel passes an empty pointer by reference and reads it after the emit, which
            // works because a functor connected without a receiver runs directly inside the emit.
            QObject::connect(&panel, &wRecordSearch::eveGetCardSource, [this](auto& cs) { cs = group; });
            QObject::connect(&panel, &wRecordSearch::eveGetWDOSession, [this](auto& s) { s = session; });
            QObject::connect(&panel, &wRecordSearch::eveSetNextButton, [this](bool v, bool e, const QString&) {
                next << QStringLiteral("%1/%2").arg(v).arg(e);
            });
            QObject::connect(&panel, &wRecordSearch::eveAutoScan, [this] { ++autoScans; });
        }
    };
    CheckInFixture m_f;
};

void tst_RecordSearch::initTestCase()
{
    QString reason;
    // The list test counts on these three records and their order: rows 0 and 2 of the list have
    // to be S1 and S3.
    QVERIFY2(m_f.create({QStringLiteral("S1|Ann|Abbott|0|0"), QStringLiteral("S2|Bo|Brennan|0|0"),
                         QStringLiteral("S3|Cy|Carter|0|0")}, &reason), qPrintable(reason));
}

void tst_RecordSearch::identifierAndSearchForm()
{
    Host h(m_f);
    // The sixth and seventh arguments offer the record list and the import, as optionsFrame shows;
    // both are off here, so More Options has nothing to lead to and stays hidden.
    h.panel.initializeControl(QStringLiteral("Badge"), true, true, false, true, false, false, true);
    h.panel.show();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmIdentifier));
    QVERIFY(!h.panel.cmdMoreOptions->isVisibleTo(&h.panel));
    QCOMPARE(h.panel.txtIDFieldData->echoMode(), QLineEdit::Password);
    QCOMPARE(h.panel.lblLookupIDNumber->text(), QStringLiteral("Badge"));
    // Info fields 1 and 2 are mapped: two labelled boxes.
    QVERIFY(h.panel.txtMappedFieldData[0]->isVisibleTo(&h.panel));
    QVERIFY(h.panel.txtMappedFieldData[1]->isVisibleTo(&h.panel));
    QVERIFY(!h.panel.txtMappedFieldData[2]->isVisibleTo(&h.panel));
    QCOMPARE(h.panel.lblMappedFieldName[1]->text(), QStringLiteral("Last"));
    QCOMPARE(h.next.last(), QStringLiteral("1/0"));

    QTest::keyClicks(h.panel.txtIDFieldData, QStringLiteral(" S1 "));
    QCOMPARE(h.next.last(), QStringLiteral("1/1"));
    QString id;
    std::shared_ptr<clsTokenValuePairList> pairs;
    h.panel.retrieveDataForLookup(id, pairs);
    QCOMPARE(id, QStringLiteral("S1"));   // masked on screen, clear text to the host
    QVERIFY(pairs);
    // Both mapped names come back although nothing was typed in their boxes, so a host can rely on
    // the pairs being complete.
    QCOMPARE(pairs->getTokens(false), (QStringList{QStringLiteral("First"), QStringLiteral("Last")}));

    // A blank identifier with a search-form value is enough; blank boxes still travel.
    h.panel.cmdClear->click();
    QCOMPARE(h.next.last(), QStringLiteral("1/0"));
    QTest::keyClicks(h.panel.txtMappedFieldData[1], QStringLiteral(" Bren "));
    QVERIFY(h.panel.isLookupDataValid());
    h.panel.retrieveDataForLookup(id, pairs);
    QVERIFY(id.isEmpty());
    QCOMPARE(pairs->getValueForToken(QStringLiteral("Last")).toString(), QStringLiteral("Bren"));
    QCOMPARE(pairs->getValueForToken(QStringLiteral("First")).toString(), QString());
}

void tst_RecordSearch::autoSubmitTimer()
{
    Host h(m_f);
    h.panel.initializeControl(QStringLiteral("Badge"), false, false, false, true, false, false, true);
    // Typing alone starts the timer. The waits below keep the event loop running, without which it
    // could not fire.
    QTest::keyClicks(h.panel.txtIDFieldData, QStringLiteral("S2"));
    QVERIFY(h.panel.tmrScan->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(h.autoScans, 1, 3000);
    // It repeats while the box holds text, until the host stops it.
    QTRY_COMPARE_WITH_TIMEOUT(h.autoScans, 2, 3000);
    h.panel.toggleAutoSubmitTimer(false);
    QVERIFY(!h.panel.tmrScan->isActive());

    // A host that does not use the timer cannot start it.
    Host lookup(m_f);
    lookup.panel.initializeControl(QStringLiteral("Badge"), false, false, false, false, false, false, false);
    lookup.panel.toggleAutoSubmitTimer(true);
    QVERIFY(!lookup.panel.tmrScan->isActive());
}

void tst_RecordSearch::failureTexts()
{
    Host h(m_f);
    h.panel.initializeControl(QStringLiteral("Badge"), false, false, false, true, false, false, true);
    h.panel.setLookupFailedMessageVisibility(true);
    QVERIFY(h.panel.lblLookupFailed->isVisibleTo(&h.panel));
    QVERIFY(!h.panel.lblMultipleMatchesFound->isVisibleTo(&h.panel));
    // The second argument swaps the plain failure text for the multiple-matches text. The two
    // exclude each other, and the second one goes away by itself, here within four seconds.
    h.panel.setLookupFailedMessageVisibility(true, true);
    QVERIFY(!h.panel.lblLookupFailed->isVisibleTo(&h.panel));
    QVERIFY(h.panel.lblMultipleMatchesFound->isVisibleTo(&h.panel));
    QTRY_VERIFY_WITH_TIMEOUT(!h.panel.lblMultipleMatchesFound->isVisibleTo(&h.panel), 4000);
}

void tst_RecordSearch::listSelectionBecomesBatch()
{
    Host h(m_f);
    QVERIFY(h.session);
    h.panel.initializeControl(QStringLiteral("Badge"), false, false, false, true, true, true, true);
    h.panel.cmdMoreOptions->click();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmOptions));
    QVERIFY(h.panel.optSelectRecords->isChecked());
    // With both options offered the list is preselected, so Next leads to the record list without
    // a choice being made.
    h.panel.NextButtonClicked();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmRecordList));
    QCOMPARE(h.panel.getSearchMethod(), int(wRecordSearch::smList));
    QCOMPARE(h.panel.lstRecords->count(), 3);
    QCOMPARE(h.next.last(), QStringLiteral("1/0"));
    h.panel.lstRecords->item(0)->setSelected(true);
    h.panel.lstRecords->item(2)->setSelected(true);
    QCOMPARE(h.next.last(), QStringLiteral("1/1"));
    QVERIFY(h.panel.isLastFrameActive());

    h.panel.NextButtonClicked();
    QVERIFY(h.panel.isBatchMode());
    QCOMPARE(h.panel.getBatchIDs().getTokens(false), (QStringList{QStringLiteral("S1"), QStringLiteral("S3")}));
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmBatchConfirm));
    // Back from a batch taken from the list skips the list.
    h.panel.BackButtonClicked();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmOptions));
    h.panel.BackButtonClicked();
    QVERIFY(h.panel.IsFirstFrameActive());
}

void tst_RecordSearch::optionsFrame_data()
{
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("import");
    QTest::addColumn<bool>("moreOptions");
    QTest::addColumn<bool>("importChosen");
    // Without the list the import option takes the first place, chosen, even when it is hidden too.
    QTest::newRow("neither") << false << false << false << true;
    QTest::newRow("import alone") << false << true << true << true;
    QTest::newRow("both") << true << true << true << false;
}

void tst_RecordSearch::optionsFrame()
{
    QFETCH(bool, select);
    QFETCH(bool, import);
    Host h(m_f);
    h.panel.initializeControl(QStringLiteral("Badge"), false, false, false, true, select, import, true);
    // QTEST reads the expected value from the named column, so these two columns need no QFETCH.
    // isHidden is asked because the panel is not shown here, and isVisible would be false for
    // every button.
    QTEST(!h.panel.cmdMoreOptions->isHidden(), "moreOptions");
    QTEST(h.panel.optImportRecords->isChecked(), "importChosen");
    QCOMPARE(!h.panel.optSelectRecords->isHidden(), select);
    QCOMPARE(!h.panel.optImportRecords->isHidden(), import);
}

QTEST_MAIN(tst_RecordSearch)
#include "tst_recordsearch.moc"
