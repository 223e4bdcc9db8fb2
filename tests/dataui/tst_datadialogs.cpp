// The data layer's dialogs driven offscreen: the record selection over a session's rows and the
// find criteria of a finder.
#include "common/MessageCapture.h"
#include "common/RecordTable.h"
#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/clsWDOFind.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "data/session/AttendeeTables.h"
#include "data/query/modWDODialogs.h"
#include "dataui/ui/frmWDOFindCriteria.h"
#include "dataui/ui/frmWDOSelectRecords.h"
#include "text/ui/frmProcessProgress.h"
#include "util/clsMousePointer.h"
#include "base/modDialogs.h"
#include "dialogs/ui/clsWindowLaunchers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// Drives the record selection window and the search windows of a finder against a SQLite database,
// with the test playing the user. Where a test holds the window itself, it fills it and clicks its
// buttons directly. Where the call under test opens the window and blocks, the test first installs
// the window launchers and starts a timer, whose callback finds the active modal widget and
// answers it. The tables are created once and shared through m_db, while each test opens its own
// session, so the selection made in one test is not seen by another.
class tst_DataDialogs : public QObject
{
    Q_OBJECT

    TestDatabase m_db{TestDatabase::kSQLite};

    std::shared_ptr<clsWDOSession> openSession(const QString& table = QStringLiteral("Attendee"))
    {
        return sessionOnTable(m_db, table);
    }

    // Reads the selection in list order. The list's items are addressed from 1 to
    // getNumberOfItems(), and the values are record positions that also count from 1.
    static QList<int> selected(clsWDOSession& session)
    {
        QList<int> rows;
        const clsSelectionList& list = session.getRecordset()->getSelectionList();
        for (int i = 1; i <= list.getNumberOfItems(); ++i)
            rows << list.getItem(i);
        return rows;
    }

private slots:
    void initTestCase()
    {
        // Fixes Qt's default locale, so that text formatted through it does not vary with the
        // settings of the machine that runs the test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QString reason;
        QVERIFY(m_db.create(&reason));
        QVERIFY2(createAttendeeTables(m_db, reason), qPrintable(reason));
        // Enough rows that reading them one by one takes several turns of the window's loop.
        AdoConnectionPtr c = m_db.open();
        QVERIFY(c);
        QVERIFY(c->execute(QStringLiteral("CREATE TABLE \"Many\" (\"ID\" integer PRIMARY KEY, \"Name\" varchar(40))")));
        // The recursive query counts i from 1 to 60000: the last step starts at 59999 and adds
        // 60000. ID and name therefore follow the insertion order, which lets a test expect 'row
        // 59999' at position 59999.
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Many\" (\"ID\", \"Name\") WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                          "SELECT i + 1 FROM n WHERE i < 60000) SELECT i, 'row ' || i FROM n")));
    }
    // Runs after every test function, including a failed one, so launchers installed by one test
    // do not stay in place for the next.
    void cleanup() { modDialogs::setLaunchers(nullptr); }

    void selectOneRecord()
    {
        auto session = openSession();
        QVERIFY(session->fetchRecords(true));
        // The columns are hidden through the session's record view before the window is filled.
        // The grid leaves them out altogether, which is why it has 2 columns and column index 1 is
        // the second visible one.
        for (const QString& name : {QStringLiteral("ID"), QStringLiteral("Age"), QStringLiteral("Born"), QStringLiteral("Active"),
                                    QStringLiteral("Notes")})
            session->getRecordView()->getColumnAttributes(name)->setIsVisible(false);
        frmWDOSelectRecords window;
        QVERIFY(window.InitializeDialog(0, *session, false, rspLookup));
        QCOMPARE(window.windowTitle(), QStringLiteral("Select Database Record(s)"));
        QCOMPARE(window.lblInstructions->text(), QStringLiteral("Select a record and click OK."));
        QCOMPARE(window.grdRecords->rowCount(), 6);
        QCOMPARE(window.grdRecords->columnCount(), 2);
        QCOMPARE(window.grdRecords->item(1, 1)->text(), QStringLiteral("O'Brien"));
        // Starts from an empty selection whatever the window preselected, so both states of the OK
        // button are seen.
        window.grdRecords->clearSelection();
        QVERIFY(!window.cmdOk->isEnabled());
        window.grdRecords->selectRow(2);
        QVERIFY(window.cmdOk->isEnabled());
        QTest::mouseClick(window.cmdOk, Qt::LeftButton);
        QVERIFY(window.GetExitStatus());
        // The grid counts rows from 0 and the session's selection from 1, so grid row 2 comes back
        // as record 3.
        QCOMPARE(selected(*session), QList<int>{3});
    }

    void selectSeveralOrCancel()
    {
        auto session = openSession();
        QVERIFY(session->fetchRecords(true));
        {
            // The inner scope destroys this window before the next one opens on the same session.
            // The six selected records it leaves behind are the state that Cancel must preserve
            // below.
            frmWDOSelectRecords window;
            QVERIFY(window.InitializeDialog(0, *session, true, rspImport));
            QCOMPARE(window.lblInstructions->text(), QStringLiteral("Select the records to import."));
            window.grdRecords->selectAll();
            QTest::mouseClick(window.cmdOk, Qt::LeftButton);
            QCOMPARE(selected(*session), (QList<int>{1, 2, 3, 4, 5, 6}));
        }
        frmWDOSelectRecords window;
        QVERIFY(window.InitializeDialog(0, *session, true, rspImport));
        window.grdRecords->selectRow(0);
        QTest::mouseClick(window.cmdCancel, Qt::LeftButton);
        QVERIFY(!window.GetExitStatus());
        // Row 0 was selected in the cancelled window. Had that reached the session, the list would
        // hold one record instead of six.
        QCOMPARE(selected(*session).size(), 6);
    }

    // Through the launcher: the lookup's dialog is shown modally and answered by a click.
    void lookupThroughTheLauncher()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        auto session = openSession();
        QVERIFY(session->fetchRecords(true));
        // The call below blocks until its window closes, so the answer has to be queued first. The
        // zero timer fires once the modal window's event loop runs.
        QTimer::singleShot(0, [] {
            auto* window = qobject_cast<frmWDOSelectRecords*>(QApplication::activeModalWidget());
            QVERIFY(window);
            window->grdRecords->selectRow(4);
            QTest::mouseClick(window->cmdOk, Qt::LeftButton);
        });
        // Starts as true so that the check for false proves the call wrote it.
        bool cancelled = true;
        QVERIFY(modWDODialogs::showWDORecordSelectionDialogForLookup(session, false, cancelled));
        QVERIFY(!cancelled);
        QCOMPARE(selected(*session), QList<int>{5});

        // Closing the window without a button counts as cancelling. The flag is false from the
        // call before, so it has to be set again here.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QVERIFY(!modWDODialogs::showWDORecordSelectionDialogForLookup(session, false, cancelled));
        QVERIFY(cancelled);
    }

    // The interactive search reads record by record behind the progress window, which stays
    // responsive: Cancel stops it where it stands, without a message of its own.
    void findBehindTheProgressWindow()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        MessageCapture messages;
        auto session = openSession(QStringLiteral("Many"));
        QVERIFY(session->fetchRecords(true));
        const auto rs = session->getRecordset();
        clsWDOFind find;
        int matches = 0;
        // Both counters run on through the three searches. The cancelled search raises ends to 1,
        // the successful one raises only matches, and the failed one brings ends to 2.
        int ends = 0;
        find.matchFound.connect([&](int) { ++matches; });
        find.setLastRecordPosition.connect([&] { ++ends; });
        // Case counts, so the provider's find is passed over and every record is read.
        find.getFindCriteria()->setMatchCase(true);
        // The names are stored in lower case, so with case counted "ROW 1" matches none of the
        // 60000 records and the reading goes on until it is cancelled.
        find.getFindCriteria()->setFindWhat(QStringLiteral("ROW 1"));
        QTimer poll;
        int cancelledWhileReading = 0;
        // Fires every millisecond while the search runs. Cancel is clicked only when the progress
        // window is visible and the hourglass is set, so the click falls into the reading itself.
        // A count of exactly 1 shows that the first click was enough.
        connect(&poll, &QTimer::timeout, [&] {
            auto* window = qobject_cast<frmProcessProgress*>(QApplication::activeModalWidget());
            if (window && window->isVisible() && clsMousePointer::getScreenPointer() == clsMousePointer::mpHourglass) {
                ++cancelledWhileReading;
                QTest::mouseClick(window->cmdCancel, Qt::LeftButton);
            }
        });
        poll.start(1);
        rs->moveToFirstRecord();
        find.findRecord(rs, 0, false);
        poll.stop();
        QCOMPARE(cancelledWhileReading, 1);
        QCOMPARE(matches, 0);
        QCOMPARE(ends, 1);
        QVERIFY(messages.prompts.isEmpty());
        // The recordset has left the first record, so the search was stopped on its way and not
        // before it began.
        QVERIFY(rs->getAbsolutePosition() > 1);
        QCOMPARE(clsMousePointer::getScreenPointer(), int(clsMousePointer::mpDefault));

        // Found deep in the records: the window closes and nothing more is said.
        find.getFindCriteria()->setFindWhat(QStringLiteral("row 59999"));
        find.initializeSearch();
        rs->moveToFirstRecord();
        find.findRecord(rs, 0, false);
        QCOMPARE(matches, 1);
        QCOMPARE(rs->getAbsolutePosition(), 59999);
        QVERIFY(messages.prompts.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());

        // Not found: said once the window has closed.
        find.getFindCriteria()->setFindWhat(QStringLiteral("nobody"));
        find.initializeSearch();
        // The recordset is not moved back to the first record here, so it still stands at 59999
        // when this search begins.
        find.findRecord(rs, 0, false);
        QCOMPARE(messages.prompts, QStringList{QStringLiteral("Search text 'nobody' was not found.")});
        QCOMPARE(ends, 2);
    }

    void findCriteria()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        auto session = openSession();
        QVERIFY(session->fetchRecords(true));
        clsWDOFind find;
        find.getFindCriteria()->setFindWhat(QStringLiteral("kept"));
        // Written in lower case on purpose: the dialog must still preselect the column it lists as
        // "FirstName".
        find.getFindCriteria()->setLookIn(QStringLiteral("firstname"));
        find.getFindCriteria()->setMatchCriteria(fmWholeField);
        QTimer::singleShot(0, [] {
            auto* window = qobject_cast<frmWDOFindCriteria*>(QApplication::activeModalWidget());
            QVERIFY(window);
            QCOMPARE(window->windowTitle(), QStringLiteral("Specify Criteria"));
            QCOMPARE(window->cboLookIn->itemText(0), QStringLiteral("<All Fields>"));
            QCOMPARE(window->cboLookIn->currentText(), QStringLiteral("FirstName"));
            QCOMPARE(window->cboMatchCriteria->currentText(), QStringLiteral("Whole field"));
            QCOMPARE(window->cboMatchCriteria->count(), 4);
            // The searchable columns: neither yes/no nor binary.
            QCOMPARE(window->cboLookIn->findText(QStringLiteral("Active")), -1);
            window->cboLookIn->setCurrentIndex(window->cboLookIn->findText(QStringLiteral("LastName")));
            // The enum value doubles as the index in this list, and the same value is expected
            // back from the criteria after OK.
            window->cboMatchCriteria->setCurrentIndex(fmEndOfField);
            window->chkMatchCase->setChecked(true);
            QTest::mouseClick(window->cmdOk, Qt::LeftButton);
        });
        QVERIFY(find.showDialog(session->getRecordset()));
        const clsWDOFindCriteria* criteria = find.getFindCriteria();
        QCOMPARE(criteria->getLookIn(), QStringLiteral("LastName"));
        QCOMPARE(criteria->getMatchCriteria(), int(fmEndOfField));
        QVERIFY(criteria->getMatchCase());
        // The text "kept" was set before the dialog opened, and OK leaves the find text empty.
        QVERIFY(criteria->getFindWhat().isEmpty());

        QTimer::singleShot(0, [] {
            auto* window = qobject_cast<frmWDOFindCriteria*>(QApplication::activeModalWidget());
            QVERIFY(window);
            window->cboLookIn->setCurrentIndex(0);
            QTest::mouseClick(window->cmdCancel, Qt::LeftButton);
        });
        QVERIFY(!find.showDialog(session->getRecordset()));
        // The cancelled dialog had been switched to "<All Fields>", and the column from the
        // earlier OK still stands.
        QCOMPARE(find.getFindCriteria()->getLookIn(), QStringLiteral("LastName"));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its generated moc code has to be included
// here for the test to link.
QTEST_MAIN(tst_DataDialogs)
#include "tst_datadialogs.moc"
