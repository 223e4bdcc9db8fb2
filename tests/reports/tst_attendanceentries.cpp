/*
 * Drives the attendance report window and the entry dialog without a user. Before each test, init
 * stores three entries in a new CheckInFixture under a fixed clock. The report test generates the
 * grid and then adds, changes and deletes rows through the buttons, so each step depends on the
 * rows the one before it left. The entry dialog and the message boxes are reached through two
 * replaceable hooks, which answer in the user's place. The hooks outlive a test while their
 * functions may refer to its locals, so cleanup empties them after each test.
 */
#include "tracking/CheckInFixture.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modAttendanceDialogs.h"
#include "platform/Clock.h"
#include "reports/ui/frmAttendanceReport.h"
#include "reports/ui/wAttendanceReport.h"
#include "reports/ui/wLogDateRangeBar.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminLogAttendance.h"
#include "tracking/ui/frmAdminLogAttendance.h"
#include "util/clsArrayList.h"
#include "util/clsTokenValuePairList.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>

// One person's time and attendance in its own window, and entries added, changed together and
// deleted through the attendance entry dialog.
class tst_AttendanceEntries : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it makes the application object, so the folders are
    // switched before any widget or test runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void personReportAndEntries();
    void entryDialogChecksItsInput();

private:
    // Gives the cell texts, top to bottom, under the matching header. The list is empty both when
    // no header matches and when the grid has no rows, so a test that a column is missing must
    // check the row count first.
    QStringList column(const wAttendanceReport& report, const QString& caption) const
    {
        QStringList out;
        for (int c = 0; c < report.wRecordSelector1->columnCount(); ++c)
            if (report.wRecordSelector1->horizontalHeaderItem(c)->text() == caption)
                for (int r = 0; r < report.wRecordSelector1->rowCount(); ++r)
                    out << report.wRecordSelector1->item(r, c)->text();
        return out;
    }
    // The entry dialog as the user fills it: the test's hand runs on the dialog, then OK.
    void answerEntryDialog(std::function<void(frmAdminLogAttendance&)> hand)
    {
        // A QVERIFY that fails inside hand leaves only hand: the failure is recorded, but OK is
        // still pressed and the calling test goes on.
        modDialogs::setAttendanceLogDialogShower([hand](std::shared_ptr<clsAdminLogAttendance>& row, bool changing,
                                                        bool fixed, const clsTokenValuePairList* captions,
                                                        clsArrayList* list) {
            frmAdminLogAttendance dialog;
            dialog.InitializeDialog(row, changing, fixed, captions, list);
            hand(dialog);
            dialog.cmdOK_Click();
            return dialog.GetExitStatus();
        });
    }
    std::unique_ptr<CheckInFixture> m_f;
};

void tst_AttendanceEntries::init()
{
    // 20:00 is later than the last time out, 19:40, so every entry used in these tests lies
    // earlier on the same day.
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(20, 0)));
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|5|2"), QStringLiteral("S2|Bo|Brennan|1|3")}, &reason),
             qPrintable(reason));
    const auto log = modApp::getDBILog();
    QVERIFY(log);
    const QDate day(2026, 5, 4);
    struct Entry { const char* who; QTime in, out; };
    // S1 gets 8 hours and 1 hour 40 minutes. The S2 entry between them must stay out of S1's
    // report.
    for (const Entry& e : {Entry{"S1", QTime(9, 0), QTime(17, 0)}, Entry{"S2", QTime(8, 0), QTime(12, 0)},
                           Entry{"S1", QTime(18, 0), QTime(19, 40)}}) {
        clsAdminLogAttendance row;
        row.setCardSourceID(m_f->group->getID());
        row.setCardHolderID(QString::fromLatin1(e.who));
        row.setDateIn(QDateTime(day, e.in));
        row.setDateOut(QDateTime(day, e.out));
        row.setHoursWorked(clsAdminLogAttendance::hoursBetween(row.getDateIn(), row.getDateOut()));
        QVERIFY(log->addAttendance(&row));
    }
}

void tst_AttendanceEntries::cleanup()
{
    modDialogs::setAttendanceLogDialogShower({});
    modCLShare::setMessageAnswerer({});
    m_f.reset();
    Clock::setFixed(QDateTime());
}

void tst_AttendanceEntries::personReportAndEntries()
{
    // Declared before the window that is given its address, so it is destroyed after it.
    clsTokenValuePairList captions;
    frmAttendanceReport window;
    window.InitializeDialog(m_f->group->getID(), QStringLiteral("S1"), 7, true, QStringLiteral("Ann Abbott"), &captions);
    QCOMPARE(window.windowTitle(), QStringLiteral("Time and Attendance: Ann Abbott"));
    wAttendanceReport& report = *window.wAttendanceReport1;
    // The window is never shown, so isVisible() would be false for every child; isHidden() tells
    // which ones were hidden on purpose.
    QVERIFY(report.chkCalculateTotals->isHidden());
    QVERIFY(!report.cmdAdd->isEnabled());   // nothing generated yet
    report.generateReport();
    QCOMPARE(report.rowCount(), 2);
    QVERIFY(column(report, QStringLiteral("Cardholder ID")).isEmpty());   // one person: no ID column
    // 8 hours plus 1 hour 40 minutes (1.667) makes 9.667; S2's 4 hours are not in it.
    QCOMPARE(report.lblHours->text(), QStringLiteral("9.667"));   // hours are kept to three decimals
    QVERIFY(report.cmdAdd->isEnabled());
    QVERIFY(!report.cmdModify->isEnabled() && !report.cmdDelete->isEnabled());

    // Add: the person is fixed, the hours follow the two times.
    QString hoursShown;
    // The hand runs inside the click below, while these locals still exist. It copies the hours
    // before OK is pressed, and the comparison after the click also proves that the hand ran at
    // all.
    answerEntryDialog([&](frmAdminLogAttendance& d) {
        QVERIFY(!d.txtCardHolderID->isEnabled());
        QCOMPARE(d.txtCardHolderID->text(), QStringLiteral("S1"));
        QVERIFY(!d.isSeveralRowsMode());
        d.wDateTimeIn->setDateTime(QDateTime(QDate(2026, 5, 4), QTime(6, 0)));
        d.wDateTimeOut->setDateTime(QDateTime(QDate(2026, 5, 4), QTime(7, 30)));
        hoursShown = d.txtHoursWorked->text();
    });
    report.cmdAdd->click();
    QCOMPARE(hoursShown, QStringLiteral("1.50"));
    QCOMPARE(report.rowCount(), 3);
    // The entry added last stands first, because 6:00 comes before 9:00 and 18:00. The grid shows
    // 1.5 where the dialog shows 1.50.
    QCOMPARE(column(report, QStringLiteral("Hours Worked")).value(0), QStringLiteral("1.5"));
    QCOMPARE(m_f->logRows().filter(QStringLiteral("12/1/S1")).size(), 1);

    // Modify two rows together: only the ticked time out is written; each row's hours follow.
    report.wRecordSelector1->selectRow(0);
    // The second row is added through the selection model, since another selectRow would normally
    // replace the first selection. The Rows flag widens the single index to its whole row.
    report.wRecordSelector1->selectionModel()->select(report.wRecordSelector1->model()->index(1, 0),
                                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(report.cmdModify->isEnabled() && report.cmdDelete->isEnabled());
    answerEntryDialog([](frmAdminLogAttendance& d) {
        QVERIFY(d.isSeveralRowsMode());
        QVERIFY(d.chkCardHolderID->isHidden());   // the person is fixed
        QVERIFY(!d.wDateTimeOut->isEnabled());
        d.chkDateTimeOut->setChecked(true);
        d.wDateTimeOut->setDateTime(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
        d.txtHoursWorked->setText(QStringLiteral("99"));   // not used for several rows
    });
    report.cmdModify->click();
    // 6:00 to 10:00 gives 4 and 9:00 to 10:00 gives 1. The 18:00 row was not selected and keeps
    // 1.667, and the typed 99 appears nowhere.
    QCOMPARE(column(report, QStringLiteral("Hours Worked")),
             (QStringList{"4", "1", "1.667"}));
    QCOMPARE(m_f->logRows().filter(QStringLiteral("13/1/S1")).size(), 1);   // one entry per person

    // Delete asks first; No keeps the rows.
    report.wRecordSelector1->selectRow(2);
    // Captured by reference, so changing this variable changes the next reply without installing
    // another answerer.
    int answer = modCLShare::vbNo;
    modCLShare::setMessageAnswerer([&](const QString&, int, const QString&) { return answer; });
    report.cmdDelete->click();
    QCOMPARE(report.rowCount(), 3);
    answer = modCLShare::vbYes;
    // Row 2 is not selected again: the refused delete has to leave the selection usable.
    report.cmdDelete->click();
    QCOMPARE(report.rowCount(), 2);
}

void tst_AttendanceEntries::entryDialogChecksItsInput()
{
    QStringList prompts;
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        prompts << prompt;
        return int(modCLShare::vbOK);
    });
    std::shared_ptr<clsAdminLogAttendance> none;
    clsTokenValuePairList captions;
    // The caption with token 4 turns up at index 1 of the report field arrays. Index 0 has no
    // caption, so its frame stays hidden.
    captions.addTokenValuePair(QStringLiteral("4"), QStringLiteral("Department"));
    frmAdminLogAttendance dialog;
    // The null pointer goes in by reference and comes back pointing to the new row.
    dialog.InitializeDialog(none, false, false, &captions, nullptr);
    QVERIFY(none);   // a new row is handed back
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Attendance Record"));
    QVERIFY(dialog.fraReportField[0]->isHidden());
    QVERIFY(!dialog.fraReportField[1]->isHidden());
    QCOMPARE(dialog.lblReportField[1]->text(), QStringLiteral("Department:"));
    // Spaces alone count as no ID. Each of the two refused OK clicks must add exactly one prompt,
    // in this order.
    dialog.txtCardHolderID->setText(QStringLiteral("   "));
    dialog.cmdOK_Click();
    dialog.txtCardHolderID->setText(QStringLiteral("S2"));
    dialog.wDateTimeIn->setDateTime(QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
    dialog.wDateTimeOut->setDateTime(QDateTime(QDate(2026, 5, 4), QTime(8, 0)));
    QVERIFY(dialog.txtHoursWorked->text().isEmpty());   // out before in
    dialog.cmdOK_Click();
    QCOMPARE(prompts, (QStringList{QStringLiteral("Please enter a ID number."),
                                   QStringLiteral("The Date / Time in must be before the Date / Time Out")}));
    QVERIFY(!dialog.GetExitStatus());
    // Equal times pass; letters in the hours keep the row's hours (none: 0).
    dialog.wDateTimeOut->setDateTime(dialog.wDateTimeIn->dateTime());
    dialog.txtHoursWorked->setText(QStringLiteral("abc"));
    // Index 1 in the dialog is stored in the column ReportField2, which the query below reads
    // back.
    dialog.txtReportField[1]->setText(QStringLiteral("Sales"));
    dialog.cmdOK_Click();
    QVERIFY(dialog.GetExitStatus());
    // COALESCE is needed because joining a Null with || would make the whole text Null.
    const QStringList stored = m_f->company.column(
        QStringLiteral("SELECT \"CardHolderID\" || '/' || COALESCE(\"ReportField2\", '') || '/' || CAST(\"HoursWorked\" AS TEXT) "
                       "FROM \"logAttendance\" WHERE \"CardHolderID\" = 'S2' ORDER BY \"ID\""));
    // One S2 row comes from init and one from the accepted OK; ordering by ID puts the new one
    // last. Only the start of its text is compared, so both 0 and 0.0 match.
    QCOMPARE(stored.size(), 2);
    QVERIFY2(stored.last().startsWith(QStringLiteral("S2/Sales/0")), qPrintable(stored.last()));
}

// The widgets need a full QApplication, which QTEST_MAIN makes when Qt Widgets is in use.
QTEST_MAIN(tst_AttendanceEntries)
#include "tst_attendanceentries.moc"
