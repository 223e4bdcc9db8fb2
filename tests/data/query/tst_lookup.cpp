// The database lookup by column and value pairs, on SQLite and PostgreSQL: compare methods by
// column type, strict matching, several matches refused or chosen in the record-selection
// dialog, hostile values; the pick list's columns and the filter helpers.
#include "common/MessageCapture.h"
#include "common/ScriptedRecordSelection.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/modWDOMisc.h"
#include "data/session/AttendeeTables.h"
#include "EngineDatabases.h"

#include <QtTest>

using modWDOMisc::NameValueList;

// Each test opens its own session on a database that initTestCase built once per engine and keeps
// in engineDatabases. The databases are shared by all the tests, so no test may leave changed rows
// behind. User answers come from a scripted dialog, which has to be installed before the lookup is
// called.
class tst_lookup : public QObject
{
    Q_OBJECT

private slots:
    // An engine that cannot be created is only logged and left out, so a machine without that
    // server still runs the remaining rows. Once a database exists, a failure to build its tables
    // is a test failure.
    void initTestCase()
    {
        // The default locale affects how regional dates and numbers are read and written, so it is
        // fixed before any database or session exists.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        for (const QString& engine : TestDatabase::engines()) {
            auto db = std::make_unique<TestDatabase>(engine);
            QString reason;
            if (!db->create(&reason)) {
                qInfo() << engine << "skipped:" << reason;
                continue;
            }
            // QVERIFY2 returns from the function on failure, so a database without its tables
            // never reaches the map.
            QVERIFY2(createAttendeeTables(*db, reason), qPrintable(reason));
            // The map takes ownership here and db is null afterwards.
            engineDatabases()[engine] = std::move(db);
        }
    }
    // Clearing the map destroys the databases while the application object still exists, not
    // during static destruction.
    void cleanupTestCase() { engineDatabases().clear(); }

    // pairs: the lookup values; chosen: the rows the user picks (none: Cancel); found: the ID of
    // the record returned, 0 for none.
    void lookup_data()
    {
        // The columns are declared in the order in which the rows are streamed at the end of this
        // function; Qt checks the types only at run time.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<NameValueList>("pairs");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<bool>("refuseSeveral");
        QTest::addColumn<bool>("confirmSingle");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("several");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<int>("dialogs");
        struct Case
        {
            const char* tag;
            NameValueList pairs;
            // These three flags sit side by side with the same type, so swapping two values in a
            // row still compiles. Their order also differs from the order in which
            // executeDatabaseLookup takes them.
            bool strict, refuseSeveral, confirmSingle;
            // Positions in the list offered, counted from 1, not IDs: for "smith", {2} picks the
            // second match, whose ID is 3.
            QList<int> chosen;
            int found;
            bool several, cancelled;
            // How often the dialog is expected to open. A row with {1} chosen and 0 here proves
            // that the dialog was never reached, because it would have returned a record.
            int dialogs;
        };
        // Column names are plain Latin-1 literals, but the value is a QString so that a row can
        // pass an accented letter or a NUL character.
        const auto pair = [](const char* n, const QString& v) { return NameValueList{{QString::fromLatin1(n), v}}; };
        // The hostile rows allow several matches and have the first one picked. Had "1 OR 1=1"
        // been run as SQL, it would match everybody, open the dialog and return a record; the
        // expected 0 found and 0 dialogs rule that out. With no pairs all six attendees match,
        // which sets the several flag.
        const QList<Case> cases = {
            {"contains anywhere", pair("LastName", "BRIEN"), false, true, false, {}, 2, false, false, 0},
            {"strict needs the whole value", pair("LastName", "brien"), true, true, false, {}, 0, false, false, 0},
            {"strict with a quote", pair("LastName", "o'brien"), true, true, false, {}, 2, false, false, 0},
            {"several refused", pair("LastName", "smith"), false, true, false, {}, 0, true, false, 0},
            {"several, the second chosen", pair("LastName", "smith"), false, false, false, {2}, 3, false, false, 1},
            {"several, cancelled", pair("LastName", "smith"), false, false, false, {}, 0, false, true, 1},
            {"one confirmed", pair("LastName", "smithers"), false, true, true, {1}, 3, false, false, 1},
            {"one, confirmation cancelled", pair("LastName", "smithers"), false, true, true, {}, 0, false, true, 1},
            {"no pairs select everybody", {}, false, true, false, {}, 0, true, false, 0},
            {"number", pair("Age", "34"), false, true, false, {}, 1, false, false, 0},
            {"not a number", pair("Age", "abc"), false, true, false, {}, 0, false, false, 0},
            {"or true on a number", pair("Age", "1 OR 1=1"), false, false, false, {1}, 0, false, false, 0},
            {"date", pair("Born", "1990-05-01"), false, true, false, {}, 1, false, false, 0},
            {"not a date", pair("Born", "yesterday"), false, true, false, {}, 0, false, false, 0},
            {"yes/no and name", NameValueList{{"FirstName", "Dan"}, {"Active", "False"}}, false, true, false, {}, 4, false, false, 0},
            {"drop table", pair("LastName", "'; DROP TABLE x;--"), false, false, false, {1}, 0, false, false, 0},
            {"percent is literal", pair("LastName", "%"), false, true, false, {}, 4, false, false, 0},
            {"underscore is literal", pair("LastName", "_"), false, true, false, {}, 5, false, false, 0},
            {"nul character", pair("LastName", QStringLiteral("Smi") + QChar(0)), false, false, false, {1}, 0, false, false, 0},
            {"accented letters in any case", pair("FirstName", QStringLiteral("\u00e8VE")), false, true, false, {}, 5, false, false, 0},
            {"unknown column finds nobody", NameValueList{{"LastName", "Smith"}, {"Nope", "x"}}, true, true, false, {}, 0, false, false, 0},
        };
        // Every case runs on every engine, and the engine name in the tag keeps the rows apart: 21
        // cases on two engines would give 42 rows.
        for (const QString& engine : TestDatabase::engines())
            for (const Case& c : cases)
                QTest::newRow(qPrintable(engine + u'/' + QString::fromLatin1(c.tag)))
                    << engine << c.pairs << c.strict << c.refuseSeveral << c.confirmSingle << c.chosen << c.found
                    << c.several << c.cancelled << c.dialogs;
    }
    // After checking the record, both flags and the dialog count, each row also counts the rows of
    // two tables, so a value that got executed as a statement shows up even when the lookup result
    // looks right.
    void lookup()
    {
        QFETCH(QString, engine);
        QFETCH(NameValueList, pairs);
        QFETCH(bool, strict);
        QFETCH(bool, refuseSeveral);
        QFETCH(bool, confirmSingle);
        QFETCH(QList<int>, chosen);
        QFETCH(int, found);
        QFETCH(bool, several);
        QFETCH(bool, cancelled);
        QFETCH(int, dialogs);
        // This stands before the session is opened because initTestCase may have left the engine
        // out of the map.
        REQUIRE_ENGINE(engine);
        // Declared ahead of the dialog and the session, so it is destroyed after both.
        LaunchersReset reset;
        MessageCapture messages;
        // The handle is kept because the checks below read how often the dialog opened and for
        // what purpose.
        const auto dialog = ScriptedRecordSelection::choosing(chosen);
        auto session = openTableSession(engine, QStringLiteral("Attendee"));
        const QStringList show = {QStringLiteral("LastName")};
        // Both results start as false, so a row that expects true passes only if the lookup sets
        // the flag itself.
        bool severalFound = false;
        bool lookupCancelled = false;
        // The flags go in as confirmSingle, refuseSeveral, strict, the reverse of their order in
        // Case.
        const auto rs = modWDOMisc::executeDatabaseLookup(session, &pairs, &show, 7, confirmSingle, refuseSeveral, strict,
                                                          severalFound, lookupCancelled);
        // No record set counts as ID 0, which lets one column express both a found record and
        // none.
        QCOMPARE(rs ? rs->getFetchedFieldValue(QStringLiteral("ID")).toInt() : 0, found);
        QCOMPARE(severalFound, several);
        QCOMPARE(lookupCancelled, cancelled);
        QCOMPARE(dialog->shown, dialogs);
        // The purpose is compared only when the dialog opened, since otherwise no call has set it.
        if (dialogs > 0)
            QCOMPARE(dialog->lastPurpose, 1);
        // Table x is the one named in the "drop table" value; it must still hold its single row.
        QCOMPARE(countTableRows(engine, QStringLiteral("x")), 1);
        QCOMPARE(countTableRows(engine, QStringLiteral("Attendee")), 6);
    }

    // The lookup leaves its filter in the session; the pick list shows only the wanted columns.
    void pickList_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString& engine : TestDatabase::engines())
            QTest::newRow(qPrintable(engine)) << engine;
    }
    // "smith" has several matches, so the dialog opens and its first row is taken. The checks then
    // look at what the lookup left behind in the session, not only at the record.
    void pickList()
    {
        QFETCH(QString, engine);
        REQUIRE_ENGINE(engine);
        LaunchersReset reset;
        ScriptedRecordSelection::choosing({1});
        auto session = openTableSession(engine, QStringLiteral("Attendee"));
        const NameValueList pairs = {{QStringLiteral("LastName"), QStringLiteral("smith")}};
        // An empty name and an unknown one stand between two real columns: both must be dropped,
        // and the order of the other two kept.
        const QStringList show = {QStringLiteral("FirstName"), QString(), QStringLiteral("Nope"), QStringLiteral("Age")};
        bool several = false;
        bool cancelled = false;
        const auto rs = modWDOMisc::executeDatabaseLookup(session, &pairs, &show, 3, false, false, false, several, cancelled);
        // Ends the test before rs is dereferenced when no record came back.
        QVERIFY(rs);
        QCOMPARE(rs->getFetchedFieldValue(QStringLiteral("FirstName")).toString(), QStringLiteral("Ann"));
        QVERIFY(session->isFilterOn());
        // LastName was searched but not asked for, so it is hidden too.
        QCOMPARE(session->getRecordView()->getColumnAttributesList()->getVisibleColumnNameArray(),
                 (QStringList{QStringLiteral("FirstName"), QStringLiteral("Age")}));
    }

    // Nothing to choose from says so, once; a single match is taken without asking.
    void retrieve()
    {
        REQUIRE_ENGINE(TestDatabase::kSQLite);
        LaunchersReset reset;
        MessageCapture messages;
        // The dialog would pick row 1 if asked, so a count of 0 below means it was not opened at
        // all.
        const auto dialog = ScriptedRecordSelection::choosing({1});
        auto session = openTableSession(TestDatabase::kSQLite, QStringLiteral("Attendee"));
        bool cancelled = false;
        // This choice makes the select return no rows whatever the table holds; it has to be set
        // before the fetch.
        session->getCommand()->getSelectStatement()->getSelectFilterChoice()->setFilterChoice(fcNoRecords);
        // An empty result is still a successful fetch.
        QVERIFY(session->fetchRecords(true));
        QVERIFY(!modWDOMisc::retrieveLDAPData(session, true, cancelled));
        QCOMPARE(messages.count(QStringLiteral("No records were found that match the provided data.")), 1);
        QCOMPARE(dialog->shown, 0);

        // With no session, and below with no pairs either, the helpers must return nothing instead
        // of dereferencing the null.
        std::shared_ptr<clsWDOSession> none;
        QVERIFY(!modWDOMisc::selectRecords(none, false, cancelled));
        QVERIFY(!modWDOMisc::builFilterForDBLookup(nullptr, nullptr, false));
    }

    void compareMethods_data()
    {
        // The rows pass plain literals; Qt's stream operator for const char* stores them as
        // QString, which matches this type.
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<int>("method");
        QTest::newRow("text") << "LastName" << false << int(cmContains);
        // Strict turns contains into matches for text, while the number row below gets cmEqual
        // with strict on as well.
        QTest::newRow("text strict") << "LastName" << true << int(cmMatches);
        QTest::newRow("long text") << "Notes" << false << int(cmContains);
        QTest::newRow("date") << "Born" << false << int(cmOn);
        QTest::newRow("number") << "Age" << true << int(cmEqual);
        QTest::newRow("yes/no") << "Active" << false << int(cmBoolEqual);
        // A column the table lacks has no method; compare the lookup row in which an unknown
        // column finds nobody.
        QTest::newRow("unknown") << "Nope" << false << int(cmNone);
    }
    void compareMethods()
    {
        QFETCH(QString, column);
        QFETCH(bool, strict);
        QFETCH(int, method);
        REQUIRE_ENGINE(TestDatabase::kSQLite);
        auto session = openTableSession(TestDatabase::kSQLite, QStringLiteral("Attendee"));
        QCOMPARE(modWDOMisc::getCompareMethodForDBLookup(column, session.get(), strict), method);
    }

    // Needs no engine. Codes 1 to 3 have a word, and the neighbours 0 and 4 check that a code
    // outside that range gives an empty text.
    void filterHelpers()
    {
        for (const auto& [code, text] : QList<QPair<int, QString>>{{0, ""}, {1, "END"}, {2, "AND"}, {3, "OR"}, {4, ""}})
            QCOMPARE(modWDOMisc::getLogicalOperationString(code), text);
        // The name becomes the left operand with type vtColumn, and the value becomes the right
        // operand with the type passed in.
        const auto c = modWDOMisc::newFilterCriteria(QStringLiteral("(("), QStringLiteral("LastName"), QStringLiteral("x"),
                                                     vtText, cmStartsWith, loOr, QStringLiteral(")"));
        QCOMPARE(c->getBegParenthesis(), QStringLiteral("(("));
        QCOMPARE(c->getLHSValue()->getValueType(), int(vtColumn));
        QCOMPARE(c->getLHSValue()->getValue(), QStringLiteral("LastName"));
        QCOMPARE(c->getRHSValue()->getValueType(), int(vtText));
        QCOMPARE(c->getRHSValue()->getValue(), QStringLiteral("x"));
        QCOMPARE(c->getCompareMethod(), int(cmStartsWith));
        QCOMPARE(c->getLogicalOperation(), int(loOr));
        QCOMPARE(c->getEndParenthesis(), QStringLiteral(")"));
    }
};

// Runs with a core application and no display, which is why the selection dialog has to be
// scripted.
QTEST_GUILESS_MAIN(tst_lookup)
#include "tst_lookup.moc"
