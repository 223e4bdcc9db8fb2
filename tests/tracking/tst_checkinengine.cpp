/*
 * Runs the check-in engine, the check-out engine and the scan path as a whole, then judges each
 * action by what it leaves: record fields, log rows, queued mail, sounds and alerts. Before each
 * test, three people, a fixed clock, scripted alert answers and a held mail queue are set up anew.
 * Many tests go through a helper that finds a badge and passes the engine a selection of that one
 * record; the others call the engine or the scan function directly. Log rows are compared as short
 * texts such as 4/1/S1/1, which begin with the action, the outcome and the person: 4 is check-in,
 * 5 check-out, outcome 1 done and 2 refused.
 */
#include "tracking/CheckInFixture.h"

#include "common/TestDatabase.h"
#include "tracking/clsAlert.h"
#include "admin/clsEmailNotification.h"
#include "app/clsApp.h"
#include "app/clsQuendelClientData.h"
#include "company/clsAdminSQL.h"
#include "company/clsQuendelServerConfiguration.h"
#include "objects/clsCompositeField.h"
#include "objects/clsVFDatabase.h"
#include "platform/MailQueue.h"
#include "common/FilterCriteria.h"
#include "platform/Clock.h"
#include "tracking/clsActionRule.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAutoUpdate.h"
#include "data/session/clsWDOAutoUpdates.h"
#include "data/query/clsWDOColumnValue.h"
#include "tracking/modAdminLogCodes.h"
#include "tracking/modAdminQueriesLog.h"
#include "tracking/modPendingActions.h"
#include "tracking/modVACheckInOut.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"
#include "util/clsSelectionList.h"
#include "workstation/clsWorkstation.h"

#include "base/modCLShare.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Scripted answers of the timed alert box, in order; each alert shown is recorded.
struct AlertLaunchers : CompanyLaunchers
{
    // Used up from the front, one per alert. Once the list is empty every further alert counts as
    // acknowledged, so a test scripts only the answers it cares about.
    QList<int> answers;
    QStringList shown;
    // Runs while the engine is still waiting for its alert to be answered, which lets a test start
    // a second action in the middle of the first.
    std::function<void()> whileShown;
    int showAlertMessageDialog(int, const QString& title, const QString& message, int) override
    {
        // Recorded before the hook and the answer, so an alert counts as shown whatever is
        // answered. The text reads like "Message: Escort required".
        shown << title + QStringLiteral(": ") + message;
        if (whileShown)
            whileShown();
        return answers.isEmpty() ? modDialogs::aaAcknowledged : answers.takeFirst();
    }
};

// The check-in and check-out engine, its rule gate and alerts, and the scanned-identifier path,
// against a SQLite company file and a record database of its own.
class tst_CheckInEngine : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void checkInAndOutWriteRecordAndLog();
    void repeatedCheckInIsAction8();
    void arrivalTextInTheSystemTimeFormat();
    void gate_data();
    void gate();
    void manualValuesOnlyAfterTheGate();
    void failedLogRowUndoesTheAction();
    void failedLogRowUndoesARecordBesideTheLog();
    void failingStatusQueryStopsTheAction();
    void statusIsReadFromThePersonsRows_data();
    void statusIsReadFromThePersonsRows();
    void restockCancelWritesNothing();
    void actionCannotReenter();
    void scannedIdentifier();
    void severalRecordsAreConfirmedInEveryMode();
    void identifierMatchesExactly_data();
    void identifierMatchesExactly();
    void scanMatchesIdentifierExactly();

private:
    // One action on the record with the badge; the engine's result.
    bool act(bool checkIn, const QString& badge, QString* message = nullptr,
             const clsTokenValuePairList* manual = nullptr);
    // A rule list of the rules "name|location id" or "name|fail" (a condition on no column).
    static std::unique_ptr<clsItemDescList> ruleList(const QStringList& rules);
    static QString alertList(const QStringList& messages);
    static MailQueue* mailQueue() { return modApp::getApp()->getClientData()->getMailQueue().get(); }
    clsWSTaskCheckInOut& task() { return modApp::getWorkstationOptions()->getWorkstationProfile().getTaskCheckInOut(); }

    // Declared ahead of the session: members are destroyed in reverse order, so the session goes
    // before the fixture it came from.
    std::unique_ptr<CheckInFixture> m_f;
    std::shared_ptr<AlertLaunchers> m_launchers;
    std::shared_ptr<clsWDOSession> m_session;
};

// Runs before each test function and before each data row, so log rows, rules and scripted answers
// do not carry over from one case to the next.
void tst_CheckInEngine::init()
{
    // The arrival details follow the system's time format: a 12-hour one here.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // With the clock at 9:05:00 the arrival text can be compared word for word. A test that needs
    // a later time sets the clock again.
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 5, 0)));
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    // Each person is given as badge, first name, last name, quantity and restock level. S1 holds 5
    // against a level of 2, S2 holds 1 against 3; restockCancelWritesNothing() depends on that
    // difference.
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|5|2"), QStringLiteral("S2|Bo|Brennan|1|3"),
                          QStringLiteral("S3|Cy|Carter|0|0")}, &reason), qPrintable(reason));
    m_launchers = std::make_shared<AlertLaunchers>();
    modDialogs::setLaunchers(m_launchers);
    m_f->group->getTrackOptions().setEnableTodaysList(true);
    task().setEnableOptionPlaySound(true);
    m_session = m_f->session();
    QVERIFY(m_session);
    // Mail is enabled and held on the queue, so the test sees what an action queued.
    modApp::getServerConfiguration()->getSmtpSettings().setEmailEnabled(true);
    mailQueue()->setHeld(true);
    // Empties what an earlier test may have left on the queue, so that a later takeHeld() returns
    // this test's mail alone.
    mailQueue()->takeHeld();
}

// Runs after each test, a failed one included. The session came from the fixture, so it is let go
// first.
void tst_CheckInEngine::cleanup()
{
    m_session.reset();
    m_f.reset();
    Clock::setFixed(QDateTime());
}

// Brings the session up to date, finds the badge, and gives the engine a selection of that single
// record. An unknown badge also returns false, but leaves the message untouched and the engine
// uncalled, so a test that expects a refusal should check the log or the message as well.
bool tst_CheckInEngine::act(bool checkIn, const QString& badge, QString* message, const clsTokenValuePairList* manual)
{
    m_session->synchronizeSession(false);
    if (!modVACheckInOut::findRecordByID(m_f->group.get(), m_session.get(), badge))
        return false;
    clsSelectionList selection;
    // The lookup leaves the recordset on the record it found, so its position must be read before
    // anything moves the cursor. A match in second place becomes the range 2 to 2.
    const int position = m_session->getRecordset()->getAbsolutePosition();
    selection.addRange(position, position);
    QString text;
    bool any = false;
    bool changed = false;
    // The null QDateTime leaves the time of the action to the clock, which is why the notes show
    // the fixed 9:05:00. Check-out takes one argument more than check-in, passed as null here.
    const bool done = checkIn
        ? modVACheckInOut::processGroupCheckIn(m_f->group.get(), m_session.get(), &m_f->location, &selection, QString(),
                                               manual, false, text, any, changed, QDateTime(), true)
        : modVACheckInOut::processGroupCheckOut(m_f->group.get(), m_session.get(), &m_f->location, &selection,
                                                QString(), manual, false, text, any, changed, nullptr, QDateTime(), true);
    if (message)
        *message = text;
    return done;
}

// A group check-in of more than one record asks first, silent callers included; No writes nothing.
void tst_CheckInEngine::severalRecordsAreConfirmedInEveryMode()
{
    m_session->synchronizeSession(false);
    clsSelectionList selection;
    selection.addRange(1, 2);
    QStringList asked;
    // Stands in for the message box: it notes the question and answers No. It holds references to
    // locals of this test.
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        asked << prompt;
        return int(modCLShare::vbNo);
    });
    QString text;
    bool any = false;
    bool changed = false;
    const bool done = modVACheckInOut::processGroupCheckIn(m_f->group.get(), m_session.get(), &m_f->location, &selection,
                                                           QString(), nullptr, false, text, any, changed, QDateTime(),
                                                           false);
    // Removed before the first check, because a failing QVERIFY leaves the function at once and
    // the handler would outlive the variables it refers to.
    modCLShare::setMessageAnswerer({});
    QVERIFY(!done);
    QCOMPARE(asked, QStringList{QStringLiteral("Are you sure that you want to check in record(s) '1-2'?")});
    QVERIFY(m_f->logRows().isEmpty());
}

// Turns short texts into rules. "B|7" becomes a rule named B for location 7, and "A|fail" a rule
// named A whose condition asks for a column that does not exist, so that it cannot be evaluated;
// that is a different case from a rule that is evaluated and does not hold.
std::unique_ptr<clsItemDescList> tst_CheckInEngine::ruleList(const QStringList& rules)
{
    auto list = std::make_unique<clsItemDescList>();
    for (const QString& r : rules) {
        clsActionRule rule;
        const QString how = r.section(QLatin1Char('|'), 1);
        if (how == QLatin1String("fail")) {
            const clsWDOFilter f = criteriaFilter(QStringLiteral("NoSuchColumn"), cmEqual, vtText, QStringLiteral("x"));
            rule.setCondition(&f);
        } else {
            // Without the chosen-list option set, the list of one location ID would not be what
            // restricts the rule.
            rule.getLocations().setLocationOption(clsAdminLogChoiceLocation::loChosenList);
            rule.getLocations().setLocationList({how});
        }
        auto desc = std::make_shared<clsItemDesc>();
        desc->setName(r.section(QLatin1Char('|'), 0, 0));
        desc->setItem(&rule);
        list->addItemDesc(desc.get());
    }
    return list;
}

// Builds the alerts as text because the group's options hold this list as kept text under a key.
// Each message also serves as its entry's name.
QString tst_CheckInEngine::alertList(const QStringList& messages)
{
    clsItemDescList list;
    for (const QString& m : messages) {
        clsAlert alert;
        alert.setMessage(m);
        auto desc = std::make_shared<clsItemDesc>();
        desc->setName(m);
        desc->setItem(&alert);
        list.addItemDesc(desc.get());
    }
    return list.writeObject();
}

// Follows one person through a whole day: check-in with a field update and a mail, then check-out.
// Each stage checks the record, the log and the queue.
void tst_CheckInEngine::checkInAndOutWriteRecordAndLog()
{
    auto& o = m_f->group->getTrackOptions();
    o.setFlag(QStringLiteral("EmailOnCheckIn"), true);
    clsEmailNotification mail;
    mail.setOtherEmailAddresses(QStringLiteral("host@example.org"));
    mail.setEmailSubject(QStringLiteral("Arrival"));
    clsCompositeField message;
    // The placeholder is tied by its name to the variable field added below, which reads the
    // column First. For S1 the mail body becomes "Ann has arrived".
    message.setCompositeText(QStringLiteral("<<First>> has arrived"));
    clsVFDatabase first;
    first.setFieldName(QStringLiteral("First"));
    message.getVFList()->addVariableField(QStringLiteral("First"), &first);
    mail.setEmailMessage(&message);
    o.setKeptText(QStringLiteral("CheckInEmail"), mail.writeObject());

    // An automatic field update joins the arrival details in the record's one edit.
    clsAutoUpdate guest;
    // Replaces the text of Company with the fixed value "Guest". The list is attached to the
    // session and not to the group's options.
    guest.setFormula(ufReplaceText);
    guest.setParameterType(aptFixedValue);
    guest.setParameterValue(QStringLiteral("Guest"));
    clsItemDescList updates;
    updates.addItem(QStringLiteral("Company"), &guest, 1);
    m_session->getAutoUpdates()->setAutoUpdateOnCheckIn(true);
    m_session->getAutoUpdates()->setAutoUpdateOnCheckInList(&updates);

    QVERIFY(act(true, QStringLiteral("S1")));
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Notes")).toString(), QStringLiteral("Checked In 9:05:00 AM"));
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Company")).toString(), QStringLiteral("Guest"));
    QCOMPARE(m_f->logRows(), QStringList{QStringLiteral("4/1/S1/1")});
    // Taking the mail also empties the queue, so the check at the end of this test sees just what
    // the check-out added.
    const auto queued = mailQueue()->takeHeld();
    QCOMPARE(queued.size(), 1);
    QCOMPARE(queued.first().getPlainBody(), QStringLiteral("Ann has arrived"));
    QCOMPARE(m_f->sounds->played.last(), QStringLiteral("beep"));   // no check_in.wav in the test's share folder

    // The clock moves on before the check-out, so that the new note, 5:30:00 PM, cannot be
    // mistaken for the one from the check-in.
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(17, 30, 0)));
    QVERIFY(act(false, QStringLiteral("S1")));
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Notes")).toString(), QStringLiteral("Checked Out 5:30:00 PM"));
    QCOMPARE(m_f->logRows().last().left(5), QStringLiteral("5/1/S"));
    // Starts at a value the query is not expected to give, so the 0 for a person who is checked
    // out must have been set by the call.
    int status = -1;
    QVERIFY(modVACheckInOut::queryCardHolderStatus(m_f->group->getID(), QStringLiteral("S1"), status));
    QCOMPARE(status, 0);
    QVERIFY(mailQueue()->takeHeld().isEmpty());   // no check-out mail was configured
}

// The status of one person is looked up among that person's rows: with thousands of people
// checked in, walking the group's current rows to learn that this one has none took tens of
// milliseconds per lookup.
void tst_CheckInEngine::statusIsReadFromThePersonsRows_data()
{
    // The number picks one of the three statement builders in the test, each of which asks for one
    // kind of status.
    QTest::addColumn<int>("query");
    QTest::newRow("flagged") << 0;
    QTest::newRow("checked in") << 1;
    QTest::newRow("checked out") << 2;
}

// Asks the database how it would run the statement instead of measuring time, so the result does
// not depend on the machine or on the number of rows.
void tst_CheckInEngine::statusIsReadFromThePersonsRows()
{
    QFETCH(int, query);
    const auto log = modApp::getDBILog();
    const AdoConnectionPtr c = log ? log->getAdoConnection() : nullptr;
    // EXPLAIN QUERY PLAN and its wording belong to SQLite, so the log must be on that engine for
    // the text comparison to mean anything.
    QVERIFY(c && c->engine() == Ado::Engine::SQLite);
    const int group = m_f->group->getID();
    const QString person = QStringLiteral("S1");
    const AdminStatement status =
        query == 0   ? modAdminQueriesLog::getAdmLogQueryCardHolderFlaggedCommandString(c->dialect(), group, person, 1)
        : query == 1 ? modAdminQueriesLog::getAdmLogQueryCurrentCheckedInForCardHolderCommandString(group, person)
                     : modAdminQueriesLog::getAdmLogQueryCurrentCheckedOutForCardHolderCommandString(group, person);
    QSqlQuery q(c->database());
    // The statement is first put into the engine's own form; its values are then bound by
    // position, in the order the builder listed them.
    QVERIFY(q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + clsAdminSQL::toEngineText(status.text, c->dialect())));
    for (int i = 0; i < status.values.size(); ++i)
        q.bindValue(i, status.values.at(i));
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QString plan;
    // Column 3 of SQLite's plan output holds the readable description of a step. The steps are
    // joined so that the index may be named in any of them.
    while (q.next())
        plan += q.value(3).toString() + u'\n';
    QVERIFY2(plan.contains(QStringLiteral("logPerson USING INDEX IX_logPerson_Person")), qPrintable(plan));
}

// The text follows the default locale at the moment of the call. The same 17:30:05 reads 5:30:05
// PM under the US locale from init() and 17:30:05 under the UK one, where the morning hour also
// gains a leading zero. Seconds appear even if the time was built without them.
void tst_CheckInEngine::arrivalTextInTheSystemTimeFormat()
{
    const QTime evening(17, 30, 5);
    QCOMPARE(modVACheckInOut::arrivalDetailsText(false, evening), QStringLiteral("Checked Out 5:30:05 PM"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCOMPARE(modVACheckInOut::arrivalDetailsText(true, QTime(9, 5)), QStringLiteral("Checked In 09:05:00"));
    QCOMPARE(modVACheckInOut::arrivalDetailsText(false, evening), QStringLiteral("Checked Out 17:30:05"));
}

// Checking in someone who is already in succeeds and is logged, but with action 8 in place of 4,
// so the log tells a repeat from an arrival.
void tst_CheckInEngine::repeatedCheckInIsAction8()
{
    QVERIFY(act(true, QStringLiteral("S2")));
    QVERIFY(act(true, QStringLiteral("S2")));
    const QStringList rows = m_f->logRows();
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows.at(1).startsWith(QStringLiteral("8/1/S2")));
}

// Allow mode admits a person when one rule holds; deny mode turns them away when one holds. With A
// for location 99 and B for 7, at location 7, only B holds: allow mode admits, deny mode refuses
// with "Rule Violated: B". A rule that fails, an empty list or location 0 means refusal in both
// modes, so the gate stays shut whenever it cannot reach a decision.
void tst_CheckInEngine::gate_data()
{
    QTest::addColumn<bool>("allowMode");
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<int>("locationId");
    QTest::addColumn<int>("alertAnswer");   // -1: no alert
    QTest::addColumn<bool>("permitted");
    QTest::addColumn<QString>("comment");   // of the failure row, its start

    const QString none = QStringLiteral("No rule grants access.");
    const QString denied = QStringLiteral("Access Denied: ");
    QTest::newRow("allow, a rule holds") << true << QStringList{QStringLiteral("A|99"), QStringLiteral("B|7")} << 7 << -1 << true << QString();
    QTest::newRow("allow, none holds") << true << QStringList{QStringLiteral("A|99")} << 7 << -1 << false << none;
    QTest::newRow("allow, rule fails") << true << QStringList{QStringLiteral("A|fail")} << 7 << -1 << false << QString();
    QTest::newRow("allow, empty list") << true << QStringList{} << 7 << -1 << false << QString();
    QTest::newRow("allow, no location") << true << QStringList{QStringLiteral("A|7")} << 0 << -1 << false << QString();
    QTest::newRow("deny, a rule holds") << false << QStringList{QStringLiteral("A|99"), QStringLiteral("B|7")} << 7 << -1 << false << QStringLiteral("Rule Violated: B");
    QTest::newRow("deny, none holds") << false << QStringList{QStringLiteral("A|99")} << 7 << -1 << true << QString();
    QTest::newRow("deny, rule fails") << false << QStringList{QStringLiteral("A|fail")} << 7 << -1 << false << QString();
    QTest::newRow("deny, empty list") << false << QStringList{} << 7 << -1 << false << QString();
    QTest::newRow("deny, no location") << false << QStringList{QStringLiteral("A|99")} << 0 << -1 << false << QString();
    // In the alert rows the rule holds, so the answer to the alert alone decides. Letting it time
    // out counts as a refusal, just like cancelling.
    QTest::newRow("alert acknowledged") << true << QStringList{QStringLiteral("A|7")} << 7 << int(modDialogs::aaAcknowledged) << true << QString();
    QTest::newRow("alert refused") << true << QStringList{QStringLiteral("A|7")} << 7 << int(modDialogs::aaCancelled) << false << denied;
    QTest::newRow("alert timed out") << true << QStringList{QStringLiteral("A|7")} << 7 << int(modDialogs::aaTimedOut) << false << denied;
}

void tst_CheckInEngine::gate()
{
    QFETCH(bool, allowMode);
    QFETCH(QStringList, rules);
    QFETCH(int, locationId);
    QFETCH(int, alertAnswer);
    QFETCH(bool, permitted);
    QFETCH(QString, comment);
    auto& o = m_f->group->getTrackOptions();
    o.setCheckCheckInRules(true);
    o.setAllowCheckInWhenRulesPass(allowMode);
    const auto list = ruleList(rules);
    o.setCheckInRuleList(list.get());
    // Alerts are switched on just for rows that script an answer, which is why "no alert" is
    // written as -1: the real answers are expected to be zero or above.
    if (alertAnswer >= 0) {
        o.setShowCheckInAlerts(true);
        o.setKeptText(QStringLiteral("CheckInAlertList"), alertList({QStringLiteral("Escort required")}));
        m_launchers->answers = {alertAnswer};
    }
    // The engine is given the address of this location, so the ID must be set before the action
    // runs.
    m_f->location.setID(locationId);
    QString message;
    QCOMPARE(act(true, QStringLiteral("S1"), &message), permitted);
    const QStringList rows = m_f->logRows();
    QCOMPARE(rows.size(), 1);
    // An attempt leaves exactly one row in either case. A refusal is logged too, as a check-in
    // with outcome 2.
    QCOMPARE(rows.first(), permitted ? QStringLiteral("4/1/S1/1") : QStringLiteral("4/2/S1/0"));
    // The arrival note and the permission go together: a refused person's record must still have
    // no note at all.
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Notes")).isNull(), !permitted);
    if (!permitted) {
        QVERIFY2(!message.isEmpty(), "a refusal always says why");
        QVERIFY(m_f->logComments().first().startsWith(comment));
        QCOMPARE(m_f->sounds->played.last(), QStringLiteral("beep"));
    }
    if (alertAnswer >= 0)
        QCOMPARE(m_launchers->shown, QStringList{QStringLiteral("Message: Escort required")});
}

// Values typed in by hand must not reach the record of someone who is turned away. The same call
// is made twice for S3, first with a rule that does not let the person in, then with the rule
// check switched off.
void tst_CheckInEngine::manualValuesOnlyAfterTheGate()
{
    auto& o = m_f->group->getTrackOptions();
    o.setManualUpdateOnCheckIn(true);
    // This switch asks for the manual update ahead of the check-in. Even so, the refused attempt
    // below must write nothing: the gate comes first.
    o.setFlag(QStringLiteral("PerformManualUpdateBeforeCheckIn"), true);
    o.setManualUpdateFieldsOnCheckIn({QString(), QStringLiteral("Company")});
    clsTokenValuePairList manual{{QStringLiteral("Company"), QStringLiteral("Acme")}};
    // Refused: the entered values are not written.
    o.setCheckCheckInRules(true);
    o.setAllowCheckInWhenRulesPass(true);
    o.setCheckInRuleList(ruleList({QStringLiteral("Elsewhere|99")}).get());
    QVERIFY(!act(true, QStringLiteral("S3"), nullptr, &manual));
    QVERIFY(m_f->recordValue(QStringLiteral("S3"), QStringLiteral("Company")).isNull());
    // Let through: written with the action.
    o.setCheckCheckInRules(false);
    QVERIFY(act(true, QStringLiteral("S3"), nullptr, &manual));
    QCOMPARE(m_f->recordValue(QStringLiteral("S3"), QStringLiteral("Company")).toString(), QStringLiteral("Acme"));
}

void tst_CheckInEngine::failedLogRowUndoesTheAction()
{
    // A trigger makes every new log row fail, as a full or broken log would.
    QVERIFY(m_f->company.exec(QStringLiteral("CREATE TRIGGER \"NoRows\" BEFORE INSERT ON \"logPerson\" "
                                             "BEGIN SELECT RAISE(ABORT, 'log is full'); END")));
    QString message;
    QVERIFY(!act(true, QStringLiteral("S1"), &message));
    QVERIFY(!message.isEmpty());
    // ABORT takes back just the failing INSERT and not earlier changes, and the records are in a
    // database of their own, so undoing the arrival note is the engine's work.
    QVERIFY(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Notes")).isNull());
    QVERIFY(m_f->logRows().isEmpty());
    QCOMPARE(m_f->sounds->played.last(), QStringLiteral("beep"));
}

// Records kept in the company file itself: their edit cannot wait in a transaction for the log row,
// so a log row that fails takes the written changes back.
void tst_CheckInEngine::failedLogRowUndoesARecordBesideTheLog()
{
    QVERIFY(m_f->company.exec(QStringLiteral("CREATE TABLE \"Guests\" (\"ID\" INTEGER PRIMARY KEY, \"Badge\" VARCHAR(20), "
                                             "\"Notes\" VARCHAR(100))")));
    // One note is null and the other has text, because taking a change back must restore both
    // kinds: a null may not turn into an empty text, and "kept" may not be lost.
    QVERIFY(m_f->company.exec(QStringLiteral("INSERT INTO \"Guests\" (\"Badge\", \"Notes\") VALUES ('G1', NULL), ('G2', 'kept')")));
    clsWDOAddress address;
    address.setDBType(dskAccess);
    // The record session is pointed at the company file itself, which puts the guests' rows and
    // the log in one database.
    address.setConnectionSettings(m_f->company.database().sqlitePath());
    clsWDOSession design;
    design.setAddress(&address);
    design.getCommand()->setCommandType(cmdSelectStatement);
    design.getCommand()->setLinkedTable(QStringLiteral("Guests"));
    auto group = std::make_shared<clsAdminResCardSource>();
    group->setName(QStringLiteral("Guests"));
    group->getKeyFields().setIDField(QStringLiteral("Badge"));
    group->getKeyFields().setArrivalDetailsField(QStringLiteral("Notes"));
    // The session's settings go into the group's design text, since getWDOSession() below is how
    // the group hands out its connection to the Guests table.
    group->setDesignText(TaggedTextSerializer::instance().writeBlock(QStringLiteral("Document"), design.writeObject()));
    QVERIFY(group->AddToServer());
    group->getTrackOptions().setEnableTodaysList(true);
    QVERIFY(m_f->company.exec(QStringLiteral("CREATE TRIGGER \"NoRows\" BEFORE INSERT ON \"logPerson\" "
                                             "BEGIN SELECT RAISE(ABORT, 'log is full'); END")));
    // COALESCE makes a null visible as "(null)", so the comparison can tell it from an empty note.
    const QString notes = QStringLiteral("SELECT COALESCE(\"Notes\", '(null)') FROM \"Guests\" ORDER BY \"ID\"");
    for (const QString& badge : {QStringLiteral("G1"), QStringLiteral("G2")}) {
        // Each badge gets a session of its own, so the second attempt does not build on the state
        // the first failure left.
        auto session = group->getWDOSession();
        QVERIFY(session && session->fetchRecords(false));
        QVERIFY(modVACheckInOut::findRecordByID(group.get(), session.get(), badge));
        clsSelectionList selection;
        const int position = session->getRecordset()->getAbsolutePosition();
        selection.addRange(position, position);
        QString message;
        bool any = false;
        bool changed = false;
        QVERIFY(!modVACheckInOut::processGroupCheckIn(group.get(), session.get(), &m_f->location, &selection, QString(),
                                                      nullptr, false, message, any, changed, QDateTime(), false));
        // The caller must be told that nothing changed, although the record was written for a
        // moment before the change was taken back.
        QVERIFY(!changed);
    }
    QCOMPARE(m_f->company.column(notes), (QStringList{QStringLiteral("(null)"), QStringLiteral("kept")}));
    // Taking the change back must also leave no entry in the list of pending actions.
    QVERIFY(modPendingActions::readPendingActions().isEmpty());
}

// S1 is checked in first and then the log table is renamed, so the status can no longer be read.
// The engine must stop there: treating the error as "not checked in" would let an action go ahead
// on a guess.
void tst_CheckInEngine::failingStatusQueryStopsTheAction()
{
    QVERIFY(act(true, QStringLiteral("S1")));
    QVERIFY(m_f->company.exec(QStringLiteral("ALTER TABLE \"logPerson\" RENAME TO \"logPersonGone\"")));
    QString message;
    QVERIFY(!act(true, QStringLiteral("S1"), &message));
    QVERIFY(message.contains(QStringLiteral("status")));
    bool isCheckIn = false;
    bool changed = false;
    // With this option a scan picks its direction from the person's status, so without a status
    // the scan has to fail as well.
    task().setEnableOptionAutoCheckInOutFromStatus(true);
    QVERIFY(!modVACheckInOut::processScannedID(m_f->group.get(), m_session.get(), &m_f->location, QStringLiteral("S1"),
                                               QString(), isCheckIn, changed, QDateTime()));
    QVERIFY(!changed);
}

// The question comes up when the stock is below its restock level: S2 with 1 against 3 is asked
// about, S1 with 5 against 2 is not. That gives two alerts in total, one cancelled and one
// acknowledged.
void tst_CheckInEngine::restockCancelWritesNothing()
{
    auto& inventory = m_f->group->getTrackOptions().getInventoryControlOptions();
    inventory.setControlInventory(true);
    inventory.setDisplayRestockMsg(true);
    inventory.setQuantityField(QStringLiteral("Quantity"));
    inventory.setRestockField(QStringLiteral("Restock"));
    // S2 holds 1 with a restock level of 3.
    m_launchers->answers = {modDialogs::aaCancelled};
    QVERIFY(!act(false, QStringLiteral("S2")));
    QCOMPARE(m_launchers->shown.size(), 1);
    QVERIFY(m_f->recordValue(QStringLiteral("S2"), QStringLiteral("Notes")).isNull());
    // Cancelling leaves the record alone, but the attempt still enters the log as a check-out with
    // outcome 2.
    QCOMPARE(m_f->logRows(), QStringList{QStringLiteral("5/2/S2/0")});
    m_launchers->answers = {modDialogs::aaAcknowledged};
    QVERIFY(act(false, QStringLiteral("S2")));
    // S1 is above its level: no question.
    QVERIFY(act(false, QStringLiteral("S1")));
    QCOMPARE(m_launchers->shown.size(), 2);
}

void tst_CheckInEngine::actionCannotReenter()
{
    auto& o = m_f->group->getTrackOptions();
    o.setShowCheckInAlerts(true);
    o.setKeptText(QStringLiteral("CheckInAlertList"), alertList({QStringLiteral("Hold on")}));
    // Both start as true, so the false expected later proves that the hook ran and the engine
    // refused the calls; a hook that was not reached would fail the test.
    bool inner = true;
    bool innerScan = true;
    m_launchers->whileShown = [&] {
        // A second click and a second scan while the first action waits on its alert.
        clsSelectionList selection;
        selection.addRange(1, 1);
        QString text;
        bool any = false;
        bool changed = false;
        inner = modVACheckInOut::processGroupCheckIn(m_f->group.get(), m_session.get(), &m_f->location, &selection,
                                                     QString(), nullptr, false, text, any, changed, QDateTime(), false);
        bool isCheckIn = false;
        // The scan names another person, S2, so it is refused because an action is under way and
        // not because the same record is in use.
        innerScan = modVACheckInOut::processScannedID(m_f->group.get(), m_session.get(), &m_f->location,
                                                      QStringLiteral("S2"), QString(), isCheckIn, changed, QDateTime());
    };
    QVERIFY(act(true, QStringLiteral("S1")));
    QVERIFY(!inner);
    QVERIFY(!innerScan);
    // The refused calls leave no row of their own. The outer check-in is completed as usual once
    // its alert is answered.
    QCOMPARE(m_f->logRows(), QStringList{QStringLiteral("4/1/S1/1")});
}

// The same badge scanned twice goes in and then out, because the direction is taken from the
// status. isCheckIn is set by the call and tells the test which way was chosen.
void tst_CheckInEngine::scannedIdentifier()
{
    task().setEnableOptionAutoCheckInOutFromStatus(true);
    bool isCheckIn = false;
    bool changed = false;
    auto scan = [&](const QString& id) {
        m_session->synchronizeSession(false);
        return modVACheckInOut::processScannedID(m_f->group.get(), m_session.get(), &m_f->location, id, QString(),
                                                 isCheckIn, changed, QDateTime());
    };
    // Blanks around the identifier are removed before the lookup, and the log shows plain S3.
    QVERIFY(scan(QStringLiteral("  S3 ")));
    QVERIFY(isCheckIn);
    QVERIFY(scan(QStringLiteral("S3")));
    QVERIFY(!isCheckIn);
    // Joins the first two rows and compares the first 8 characters, which cover the start of row
    // one; the next check looks at row two.
    QCOMPARE(m_f->logRows().mid(0, 2).join(QLatin1Char(',')).left(8), QStringLiteral("4/1/S3/0"));
    QVERIFY(m_f->logRows().at(1).startsWith(QStringLiteral("5/1/S3")));
    QCOMPARE(m_f->sounds->played.size(), 2);

    // Unknown and over-long identifiers leave a failed-scan row, cut to a sane length.
    QVERIFY(!scan(QStringLiteral(" NOPE ")));
    QVERIFY(!scan(QString(500, QLatin1Char('X'))));
    const QStringList rows = m_f->logRows();
    // Rows 0 and 1 belong to the two successful scans. A failed scan is logged as a check-in with
    // outcome 2, under the identifier without its blanks.
    QCOMPARE(rows.at(2), QStringLiteral("4/2/NOPE/0"));
    QCOMPARE(rows.at(3), QStringLiteral("4/2/%1/0").arg(QString(modVACheckInOut::kMaxScannedIDLength, QLatin1Char('X'))));
}

namespace {
// Exactly as long as the limit for a logged identifier. One more character would be cut off and
// leave this same text, which makes it the sharpest case for the exact-match tests.
const QString kLongBadge = QStringLiteral("B").repeated(modVACheckInOut::kMaxScannedIDLength);
} // namespace

void tst_CheckInEngine::identifierMatchesExactly_data()
{
    QTest::addColumn<QString>("engine");
    for (const QString& engine : TestDatabase::engines())
        QTest::newRow(qPrintable(engine)) << engine;
}

// The identifier is looked up as it is, on every engine: no cut, no folding of case.
void tst_CheckInEngine::identifierMatchesExactly()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    QString reason;
    // An engine that cannot be set up on this machine skips its row with the reason instead of
    // failing it.
    if (!db.create(&reason))
        QSKIP(qPrintable(reason));
    auto c = db.open();
    QVERIFY(c);
    QVERIFY(c->execute(QStringLiteral("CREATE TABLE \"Attendee\" (\"ID\" INTEGER PRIMARY KEY, \"Badge\" VARCHAR(100), "
                                      "\"Last\" VARCHAR(50))")));
    // The length of the badge doubles as its ID, 6 for A10005, so the ID that is found tells which
    // of the two records matched.
    for (const QString& badge : {QStringLiteral("A10005"), kLongBadge})
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Attendee\" (\"ID\", \"Badge\", \"Last\") VALUES (?, ?, 'x')"),
                           {int(badge.size()), badge}));
    c->close();
    auto session = std::make_shared<clsWDOSession>();
    clsWDOAddress address;
    address.setDBType(dskConnectionString);
    address.setConnectionSettings(db.connectionString());
    session->setAddress(&address);
    session->getCommand()->setLinkedTable(QStringLiteral("Attendee"));
    QVERIFY(session->synchronizeForAdd());
    clsAdminResCardSource group;
    group.getKeyFields().setIDField(QStringLiteral("Badge"));

    // The number is the ID expected, or 0 for no match. Blanks at the ends are forgiven; a
    // lower-case letter, a missing last character or one character too many is not.
    const struct { QString id; int found; } cases[] = {
        {QStringLiteral("A10005"), 6},
        {QStringLiteral(" A10005 "), 6},
        {QStringLiteral("a10005"), 0},
        {QStringLiteral("A1000"), 0},
        {kLongBadge, int(kLongBadge.size())},
        {kLongBadge + u'B', 0},
        {kLongBadge.toLower(), 0},
    };
    for (const auto& k : cases) {
        // Starts at -1 so that the lookup has to set it for a miss as well: 0 for none, 1 for a
        // hit.
        int matches = -1;
        const bool found = modVACheckInOut::findRecordByID(&group, session.get(), k.id, &matches);
        QVERIFY2(found == (k.found != 0), qPrintable(k.id));
        QCOMPARE(matches, found ? 1 : 0);
        if (found)
            QCOMPARE(session->getRecordset()->getFieldValue(QStringLiteral("ID")).toInt(), k.found);
    }
}

// A scan one character longer than a badge, or in other letters' case, checks nobody in; only the
// failed-scan row is cut.
void tst_CheckInEngine::scanMatchesIdentifierExactly()
{
    {
        // The two people are inserted over a connection that ends with this block, before the
        // first scan. The scans synchronize the session each time, so they see the new rows.
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_f->recordPath);
        QVERIFY(c->open());
        for (const QString& badge : {QStringLiteral("A10005"), kLongBadge})
            QVERIFY(c->execute(QStringLiteral("INSERT INTO \"People\" (\"Badge\", \"First\") VALUES (?, 'x')"), {badge}));
    }
    bool isCheckIn = false;
    bool changed = false;
    auto scan = [&](const QString& id) {
        m_session->synchronizeSession(false);
        return modVACheckInOut::processScannedID(m_f->group.get(), m_session.get(), &m_f->location, id, QString(),
                                                 isCheckIn, changed, QDateTime());
    };
    // Cut to the limit, this identifier would equal the long badge and check in its holder. The
    // lookup must therefore use the full text, and the cut may apply to the log row alone.
    QVERIFY(!scan(kLongBadge + QStringLiteral("7")));
    QVERIFY(!scan(QStringLiteral("a10005")));
    // The first row therefore shows the long badge although its holder was not scanned; the
    // outcome 2 and the empty note below show that nobody was let in.
    QCOMPARE(m_f->logRows(), (QStringList{QStringLiteral("4/2/%1/0").arg(kLongBadge), QStringLiteral("4/2/a10005/0")}));
    QVERIFY(m_f->recordValue(kLongBadge, QStringLiteral("Notes")).toString().isEmpty());
    QVERIFY(m_f->recordValue(QStringLiteral("A10005"), QStringLiteral("Notes")).toString().isEmpty());
    // The badge of exactly the limit's length must still work, which shows that the refusal above
    // was due to the extra character and not to the length as such.
    QVERIFY(scan(kLongBadge));
    QVERIFY(isCheckIn);
    QVERIFY(m_f->logRows().at(2).startsWith(QStringLiteral("4/1/%1/").arg(kLongBadge)));
}

// This main creates an application without a GUI, so alerts and questions have to be answered by
// the scripted launcher and the message handler.
QTEST_GUILESS_MAIN(tst_CheckInEngine)
#include "tst_checkinengine.moc"
