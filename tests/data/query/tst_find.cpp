// The find engine on SQLite and PostgreSQL records: runs of searches forward and backward with
// wrap-around, the provider's fast path and the record-by-record test, match criteria and case,
// hostile texts; the criteria's comparisons and the pattern rules.
#include "common/MessageCapture.h"
#include "data/query/clsWDOFind.h"
#include "data/query/clsWDOSort.h"
#include "data/query/clsWDOSortCriteria.h"
#include "data/query/modWDO.h"
#include "data/session/AttendeeTables.h"
#include "EngineDatabases.h"

#include <QtTest>

namespace {
// Sorting by ID makes a record's position equal to its ID (Dan is 4, Eve is 5), which lets the
// tests name records by either number. The session comes back without its records: the caller has
// to call fetchRecords, and searchable() relies on the recordset still being closed.
std::shared_ptr<clsWDOSession> attendeesByID(const QString& engine)
{
    auto session = openTableSession(engine, QStringLiteral("Attendee"));
    auto sort = session->getCommand()->getSelectStatement()->getSelectSortChoice()->getSortObject();
    sort->setSortOption(clsWDOSort::soCriteriaList);
    clsWDOSortCriteria byID;
    byID.setColumnName(QStringLiteral("ID"));
    sort->getSortCriteriaList()->addSortCriteria(&byID);
    return session;
}
} // namespace

// The search runs go through each engine by data rows; the tests of states, empty recordsets and
// the message box use SQLite alone, and criteria() and patterns() need no database. The databases
// are created once and shared, so a test must leave the Attendee rows as it found them.
class tst_find : public QObject
{
    Q_OBJECT

private slots:
    // An engine whose database cannot be created is logged and left out, and the run goes on. A
    // failure to create the tables in a database that does exist fails the whole test case
    // instead.
    void initTestCase()
    {
        // A fixed locale keeps texts made from numbers and dates the same on each machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        for (const QString& engine : TestDatabase::engines()) {
            auto db = std::make_unique<TestDatabase>(engine);
            QString reason;
            if (!db->create(&reason)) {
                qInfo() << engine << "skipped:" << reason;
                continue;
            }
            QVERIFY2(createAttendeeTables(*db, reason), qPrintable(reason));
            // The map owns the database from here until cleanupTestCase() clears it; sessions
            // opened later only look it up by engine name.
            engineDatabases()[engine] = std::move(db);
        }
    }
    // Destroys the databases while the application object still exists. At static destruction it
    // would already be gone, since QTEST_GUILESS_MAIN keeps it inside main.
    void cleanupTestCase() { engineDatabases().clear(); }

    // A run of silent searches from a start record; each outcome is the ID of the record found,
    // or the message and the ID of the record the recordset is left on.
    void runs_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("findWhat");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<int>("match");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<int>("start");
        // 0 searches forward and 1 backward. One entry stands for one search, and the list may not
        // be empty because runs() reads its first entry.
        QTest::addColumn<QList<int>>("directions");
        QTest::addColumn<QStringList>("outcomes");
        struct Case
        {
            const char* tag;
            QString findWhat;
            const char* lookIn;
            int match;
            bool matchCase;
            int start;
            QList<int> directions;
            QStringList outcomes;
        };
        // The cycle ended and the recordset is left on record 1, the first match of the run.
        const QString all = QStringLiteral("searched@1");
        // In the first case "smith" is in records 1 and 3. The search from 1 tests record 1 itself
        // and finds it, the next finds 3, the third comes round to 1 again, the run's first match,
        // and reports the end, and the fourth goes on from there to 3. In the backward case record
        // 1 is found in the same way, then the search wraps past the start and meets 3 from the
        // other end.
        const QList<Case> cases = {
            {"two matches, then the cycle ends and goes on", "smith", "", fmAnyPart, false, 1, {0, 0, 0, 0}, {"1", "3", all, "3"}},
            {"the current record is tested first", "smith", "", fmAnyPart, false, 3, {0}, {"3"}},
            {"one match found, searched, found again", "o'brien", "", fmWholeField, false, 1, {0, 0, 0}, {"2", "searched@2", "2"}},
            {"backward wraps to the last", "smith", "", fmAnyPart, false, 1, {1, 1}, {"1", "3"}},
            {"forward from the last wraps", "ann", "", fmAnyPart, false, 6, {0}, {"1"}},
            {"not found", "zzz", "", fmAnyPart, false, 2, {0}, {"not found@2"}},
            {"look in a column that is not there", "smith", "Nope", fmAnyPart, false, 1, {0}, {"not found@1"}},
            {"numbers read as text", "3", "Age", fmAnyPart, false, 1, {0, 0, 0}, {"1", "6", all}},
            {"case counts", "smith", "", fmAnyPart, true, 1, {0}, {"3"}},
            {"start of field", "SM", "LastName", fmStartOfField, false, 2, {0, 0}, {"3", "1"}},
            {"end of field", "ERS", "", fmEndOfField, false, 1, {0}, {"3"}},
            {"wildcard in any part", "a?n", "", fmAnyPart, false, 2, {0}, {"1"}},
            {"star is plain in a whole field", "A*", "", fmWholeField, false, 1, {0}, {"not found@1"}},
            {"list of characters", "[cd]a", "FirstName", fmStartOfField, false, 1, {0, 0}, {"3", "4"}},
            {"percent is plain", "%", "", fmAnyPart, false, 1, {0, 0}, {"4", "searched@4"}},
            {"underscore is plain", "_", "", fmAnyPart, false, 1, {0}, {"5"}},
            {"quote", "'", "", fmAnyPart, false, 1, {0}, {"2"}},
            {"drop table", "'; DROP TABLE x;--", "", fmAnyPart, false, 1, {0}, {"not found@1"}},
            {"an open bracket", "[", "", fmAnyPart, false, 1, {0}, {"not found@1"}},
            {"accented letters in any case", QStringLiteral("\u00e8V"), "", fmAnyPart, false, 1, {0}, {"5"}},
            {"a text that reads as SQL", "1 OR 1=1", "", fmWholeField, false, 1, {0}, {"2"}},
        };
        // Both engines must give the same outcomes for the same case. The names include engines
        // that initTestCase() left out, so runs() checks with REQUIRE_ENGINE before it opens a
        // session.
        for (const QString& engine : TestDatabase::engines())
            for (const Case& c : cases)
                QTest::newRow(qPrintable(engine + u'/' + QString::fromLatin1(c.tag)))
                    << engine << c.findWhat << QString::fromLatin1(c.lookIn) << c.match << c.matchCase << c.start
                    << c.directions << c.outcomes;
    }
    void runs()
    {
        QFETCH(QString, engine);
        QFETCH(QString, findWhat);
        QFETCH(QString, lookIn);
        QFETCH(int, match);
        QFETCH(bool, matchCase);
        QFETCH(int, start);
        QFETCH(QList<int>, directions);
        QFETCH(QStringList, outcomes);
        REQUIRE_ENGINE(engine);
        auto session = attendeesByID(engine);
        QVERIFY(session->fetchRecords(true));
        const auto rs = session->getRecordset();
        QVERIFY(rs->setAbsolutePosition(start, false));
        clsWDOFind find;
        // The two signals are counted over the whole run; the loop compares the count before and
        // after a search to learn how that search ended.
        int matches = 0;
        int ends = 0;
        find.matchFound.connect([&](int position) {
            ++matches;
            // The signal has to come after the recordset has moved. A mismatch here leaves only
            // this handler, so the failure is recorded while the search goes on.
            QCOMPARE(position, rs->getAbsolutePosition());
        });
        find.setLastRecordPosition.connect([&] { ++ends; });
        clsWDOFindCriteria criteria;
        criteria.setFindWhat(findWhat);
        criteria.setLookIn(lookIn);
        criteria.setMatchCriteria(match);
        criteria.setMatchCase(matchCase);
        // Set to the first direction of the run, because a findRecord call in another direction
        // than the criteria's begins a new run.
        criteria.setSearchDirection(directions.first());
        find.setFindCriteria(&criteria);
        // Called once, before the loop. The state must carry over from search to search, or the
        // third search of the first case could not tell that it is back at the first match.
        find.initializeSearch();
        QStringList seen;
        for (int direction : directions) {
            const int before = matches;
            // The last argument makes the search silent: the outcome text is kept for
            // readMessage() instead of appearing in a message box.
            find.findRecord(rs, direction, true);
            // Read from the recordset's current record, so it also shows where a search without a
            // match leaves the user.
            const QString id = rs->getFetchedFieldValue(QStringLiteral("ID")).toString();
            if (matches > before) {
                QVERIFY(!find.hasMessage());
                seen << id;
                continue;
            }
            const QString message = find.readMessage();
            if (message == u"The records have been searched.")
                seen << QStringLiteral("searched@") + id;
            else if (message == QStringLiteral("Search text '%1' was not found.").arg(findWhat))
                seen << QStringLiteral("not found@") + id;
            else
                seen << message;
        }
        QCOMPARE(seen, outcomes);
        // A search ends in one signal or the other. The first case has four searches, giving three
        // matches and one end.
        QCOMPARE(matches + ends, int(directions.size()));
        // Table x still has its one row, so the text with DROP TABLE was searched for as data and
        // not run.
        QCOMPARE(countTableRows(engine, QStringLiteral("x")), 1);
    }

    // States of a run: the end of a cycle, a fresh start, a change of direction.
    void states()
    {
        REQUIRE_ENGINE(TestDatabase::kSQLite);
        auto session = attendeesByID(TestDatabase::kSQLite);
        QVERIFY(session->fetchRecords(true));
        const auto rs = session->getRecordset();
        clsWDOFind find;
        find.getFindCriteria()->setFindWhat(QStringLiteral("zzz"));
        // Set by hand, since a run for "zzz" finds nothing and would not record a match. The
        // search therefore passes all records without meeting position 4 as a match.
        find.setCurrentState(clsWDOFind::ssFirstMatchRecorded);
        find.setFirstMatchPosition(4);
        find.findRecord(rs, 0, true);
        // Around the records with a first match recorded: the cycle ends, and that survives the reset.
        QCOMPARE(find.readMessage(), QStringLiteral("The records have been searched."));
        QCOMPARE(find.getCurrentState(), int(clsWDOFind::ssAllSearched));
        find.initializeSearch();
        find.findRecord(rs, 0, true);
        // After the reset the same text counts as not found, and position 0 stands for no first
        // match.
        QCOMPARE(find.getCurrentState(), int(clsWDOFind::ssNoMatch));
        QCOMPARE(find.getFirstMatchPosition(), 0);

        // A change of direction makes the current record the first match of the run.
        find.getFindCriteria()->setFindWhat(QStringLiteral("a"));
        find.findRecord(rs, 0, true);
        QCOMPARE(find.getCurrentState(), int(clsWDOFind::ssFirstMatchRecorded));
        rs->setAbsolutePosition(5, false);
        find.searchDirectionChanged();
        // The recordset was moved to 5 by hand, so 5 can only come from the current position and
        // not from the match found before.
        QCOMPARE(find.getFirstMatchPosition(), 5);
        // A change of direction through findRecord alone begins a new run: Dan, backward from Eve.
        find.findRecord(rs, 1, true);
        QCOMPARE(find.getFirstMatchPosition(), 4);
        // findRecord also writes the direction it was given into the criteria.
        QCOMPARE(find.getFindCriteria()->getSearchDirection(), 1);

        // An empty find text does nothing at all.
        int events = 0;
        find.matchFound.connect([&](int) { ++events; });
        find.setLastRecordPosition.connect([&] { ++events; });
        find.getFindCriteria()->setFindWhat(QString());
        const int position = rs->getAbsolutePosition();
        find.findRecord(rs, 1, true);
        QCOMPARE(events, 0);
        QVERIFY(!find.hasMessage());
        QCOMPARE(rs->getAbsolutePosition(), position);
    }

    // A recordset without records says so; a closed one says nothing.
    void searchable()
    {
        REQUIRE_ENGINE(TestDatabase::kSQLite);
        MessageCapture messages;
        auto session = attendeesByID(TestDatabase::kSQLite);
        clsWDOFind find;
        find.getFindCriteria()->setFindWhat(QStringLiteral("a"));
        // The records have not been fetched yet, so the recordset is closed and the search ends
        // without a prompt.
        find.findRecord(session->getRecordset(), 0, true);
        QVERIFY(!modWDO::isRecordsetSearchable(nullptr));
        QVERIFY(messages.prompts.isEmpty());
        // This filter choice opens the recordset with no records in it, which is a different case
        // from a closed one.
        session->getCommand()->getSelectStatement()->getSelectFilterChoice()->setFilterChoice(fcNoRecords);
        QVERIFY(session->fetchRecords(true));
        find.findRecord(session->getRecordset(), 0, true);
        // The prompt appears although the search is silent.
        QCOMPARE(messages.count(QStringLiteral("There are no records present for the search.")), 1);
        QVERIFY(!find.showDialog(session->getRecordset()));
        // showDialog refuses the empty recordset too and gives the second prompt; neither call
        // leaves a message in the finder.
        QCOMPARE(messages.prompts.size(), 2);
        QVERIFY(!find.hasMessage());
    }

    // Without a window the interactive search runs at once and tells its outcome in a message box.
    void interactiveWithoutWindow()
    {
        REQUIRE_ENGINE(TestDatabase::kSQLite);
        MessageCapture messages;
        auto session = attendeesByID(TestDatabase::kSQLite);
        QVERIFY(session->fetchRecords(true));
        clsWDOFind find;
        find.getFindCriteria()->setFindWhat(QStringLiteral("nobody"));
        find.findRecord(session->getRecordset(), 0, false);
        QCOMPARE(messages.prompts, QStringList{QStringLiteral("Search text 'nobody' was not found.")});
        // A text shown in a message box is not also kept for readMessage().
        QVERIFY(!find.hasMessage());
    }

    void criteria()
    {
        clsWDOFindCriteria a;
        QCOMPARE(a.getMatchCriteria(), 0);
        a.setFindWhat(QStringLiteral("Smith"));
        a.setLookIn(QStringLiteral("LastName"));
        clsWDOFindCriteria b;
        b.assignObject(&a);
        QVERIFY(b.isSameAs(&a));
        // Match case is off here, so find texts that differ only in case are the same. The column
        // name in the next step is compared with its case.
        b.setFindWhat(QStringLiteral("SMITH"));
        QVERIFY(b.isSameAs(&a));
        b.setLookIn(QStringLiteral("lastname"));
        QVERIFY(!b.isSameAs(&a));
        b.setLookIn(QStringLiteral("LastName"));
        b.setSearchDirection(fdBackward);
        QVERIFY(!b.isSameAs(&a));
        QVERIFY(b.isJustSearchDirectionDifferent(&a));
        b.setMatchCase(true);
        // Two differences, direction and match case, are more than a mere change of direction.
        QVERIFY(!b.isJustSearchDirectionDifferent(&a));
        QVERIFY(!a.isSameAs(nullptr));

        clsWDOFind find;
        find.setFindCriteria(&b);
        QCOMPARE(find.getFindCriteria()->getFindWhat(), QStringLiteral("SMITH"));
        // Null puts empty criteria in place, so getFindCriteria() still returns an object that can
        // be used.
        find.setFindCriteria(nullptr);
        QVERIFY(find.getFindCriteria()->getFindWhat().isEmpty());
    }

    // A pattern has to cover the whole value: "b" does not match "abc", while "*b*" matches
    // "xabcx". The SQL wildcard % is an ordinary character here, so "*%*" needs a real percent
    // sign.
    void patterns_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("like");
        QTest::newRow("any run") << "xabcx" << "*b*" << true;
        QTest::newRow("one character") << "xabcx" << "*a?c*" << true;
        QTest::newRow("one digit") << "a1" << "a#" << true;
        QTest::newRow("a letter is no digit") << "ab" << "a#" << false;
        QTest::newRow("list") << "b" << "[abc]" << true;
        QTest::newRow("range") << "m" << "[a-z]" << true;
        // The exclamation mark turns the list round: m lies within a-z and is therefore refused.
        QTest::newRow("not in list") << "m" << "[!a-z]" << false;
        QTest::newRow("unclosed bracket is plain") << "a[b" << "a[b" << true;
        QTest::newRow("regex characters are plain") << "a.b" << "a.b" << true;
        QTest::newRow("dot is no wildcard") << "axb" << "a.b" << false;
        QTest::newRow("percent is plain") << "100%" << "*%*" << true;
        QTest::newRow("percent matches only itself") << "100" << "*%*" << false;
        QTest::newRow("whole value") << "abc" << "b" << false;
    }
    void patterns()
    {
        QFETCH(QString, value);
        QFETCH(QString, pattern);
        QFETCH(bool, like);
        QCOMPARE(clsWDOFind::isLike(value, pattern), like);
    }
};

QTEST_GUILESS_MAIN(tst_find)
#include "tst_find.moc"
