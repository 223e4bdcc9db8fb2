/*
 * Checks what the matching-records dialog reports after a button is pressed. Each data row runs
 * against a fresh fixture of three records: it moves to one record, clicks one button and compares
 * the allowed flag, the position and the merge flag. A second test covers a single record, and the
 * function that opens the dialog when no windows are installed.
 */
#include "tracking/CheckInFixture.h"

#include "admin/ui/frmWDOSelectMatchingRecords.h"

#include "dataui/ui/wRecordData.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The matching-records dialog: the buttons of each style and what they answer.
class tst_MatchingRecords : public QObject
{
    Q_OBJECT
public:
    // Qt Test runs this before it creates the application object, so the temporary folders are in
    // place for everything that follows.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void answers_data();
    void answers();
    void singleRecordHasNoNavigator();
};

void tst_MatchingRecords::answers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("showRecord");
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("allowed");
    // Positions count from 1; 0 means no record was picked, which is the answer after "allow"
    // whatever record was shown.
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("merge");
    QTest::newRow("duplicate: use the third record") << 1 << 3 << "deny" << false << 3 << false;
    QTest::newRow("duplicate: merge with the second") << 1 << 2 << "merge" << false << 2 << true;
    QTest::newRow("duplicate: add a new record") << 1 << 1 << "allow" << true << 0 << false;
    QTest::newRow("watch list: deny keeps the position") << 0 << 2 << "deny" << false << 2 << false;
    QTest::newRow("watch list: allow") << 0 << 1 << "allow" << true << 0 << false;
}

void tst_MatchingRecords::answers()
{
    QFETCH(int, style);
    QFETCH(int, showRecord);
    QFETCH(QString, press);
    QFETCH(bool, allowed);
    QFETCH(int, position);
    QFETCH(bool, merge);
    CheckInFixture f;
    QString reason;
    QVERIFY2(f.create({QStringLiteral("S1|Ann|A|0|0"), QStringLiteral("S2|Bo|B|0|0"), QStringLiteral("S3|Cy|C|0|0")}, &reason),
             qPrintable(reason));
    auto session = f.session();
    QVERIFY(session);
    frmWDOSelectMatchingRecords dialog;
    dialog.InitializeDialog(session.get(), style);
    QVERIFY(dialog.isNavigatorShown());
    // The dialog is never shown, so isVisible() would be false for each button; isVisibleTo()
    // tells whether it would appear with its parent.
    QCOMPARE(dialog.cmdMerge->isVisibleTo(&dialog), style == 1);
    QCOMPARE(dialog.cmdAllowPerson->text(), style == 1 ? QStringLiteral("Add New Record") : QStringLiteral("Allow"));
    dialog.wDBNavigator1_currentItemChanged(showRecord);
    // The record display shows the navigated record, read-only.
    QLineEdit* last = dialog.recordDisplay()->fieldBox(QStringLiteral("Last"));
    QVERIFY(last);
    // The last names are A, B and C in record order, so record 3 gives 'A' + 3 - 1 = 'C'.
    QCOMPARE(last->text(), QString(QLatin1Char('A' + showRecord - 1)));
    QVERIFY(last->isReadOnly() || !last->isEnabled());
    (press == QLatin1String("deny") ? dialog.cmdDeny : press == QLatin1String("merge") ? dialog.cmdMerge : dialog.cmdAllowPerson)->click();
    QCOMPARE(dialog.getIsPersonAllowed(), allowed);
    QCOMPARE(dialog.getSelectedRecordPosition(), position);
    QCOMPARE(dialog.getMergeRecords(), merge);
}

void tst_MatchingRecords::singleRecordHasNoNavigator()
{
    CheckInFixture f;
    QString reason;
    QVERIFY2(f.create({QStringLiteral("S1|Ann|A|0|0")}, &reason), qPrintable(reason));
    auto session = f.session();
    frmWDOSelectMatchingRecords dialog;
    dialog.InitializeDialog(session.get(), 0);
    QVERIFY(!dialog.isNavigatorShown());
    // Without windows installed nothing is shown: not allowed, no position.
    int at = -1;
    bool merge = true;
    QVERIFY(!modMatchingRecords::showMatchingRecordsDialog(session.get(), 0, at, merge));
    QCOMPARE(at, 0);
    QVERIFY(!merge);
}

QTEST_MAIN(tst_MatchingRecords)
#include "tst_matchingrecords.moc"
