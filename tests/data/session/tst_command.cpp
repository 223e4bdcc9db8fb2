// The command of a data session on a SQLite file: engine command types and texts, the
// synchronisation that applies only what changed, comparison, linked tables and tagged text.
#include "AttendeeTables.h"
#include "common/ScriptedRecordSelection.h"
#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOQuantity.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

// The database is created once and shared by the tests, while those that need a session open their
// own, so command settings do not carry over. No test changes the stored rows, and later ones rely
// on that.
class tst_command : public QObject
{
    Q_OBJECT

    TestDatabase m_db{TestDatabase::kSQLite};

    // Nothing is checked here, so even a path that does not exist yields a session; linkedTable
    // uses this and meets the failure only when it fetches.
    std::unique_ptr<clsWDOSession> openSession(const QString& settings)
    {
        auto session = std::make_unique<clsWDOSession>();
        clsWDOAddress address;
        address.setDBType(dskConnectionString);
        address.setConnectionSettings(settings);
        session->setAddress(&address);
        return session;
    }

private slots:
    // A failure here makes Qt Test skip the test functions, and the reason text shows which
    // statement the engine refused.
    void initTestCase()
    {
        QString reason;
        QVERIFY(m_db.create(&reason));
        QVERIFY2(createAttendeeTables(m_db, reason), qPrintable(reason));
    }

    // Each row pairs a command type and text with the engine's type and text expected after the
    // transfer.
    void engineCommandTypes_data()
    {
        QTest::addColumn<WDOCommandType>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Ado::CommandType>("adoType");
        QTest::addColumn<QString>("adoText");
        QTest::newRow("table") << cmdTable << "Attendee" << Ado::adCmdTable << "Attendee";
        QTest::newRow("stored query") << cmdStoredQuery << "q" << Ado::adCmdStoredProc << "q";
        // For this type the command string plays no part: the text is built from the select
        // statement on the linked table, so "ignored" must not turn up.
        QTest::newRow("select statement") << cmdSelectStatement << "ignored" << Ado::adCmdText
                                          << "select * from \"Attendee\"";
        QTest::newRow("sql text") << cmdSQLText << "SELECT 1" << Ado::adCmdText << "SELECT 1";
        QTest::newRow("file") << cmdFile << "rows.adtg" << Ado::adCmdFile << "rows.adtg";
    }
    void engineCommandTypes()
    {
        QFETCH(WDOCommandType, type);
        QFETCH(QString, text);
        QFETCH(Ado::CommandType, adoType);
        QFETCH(QString, adoText);
        auto session = openSession(m_db.connectionString());
        QVERIFY(session->synchronizeSession(false));
        auto command = session->getCommand();
        QCOMPARE(command->getCommandType(), int(cmdSelectStatement));
        // The linked table is set for each row, though it is the select statement row that draws
        // its text from it.
        command->setLinkedTable(QStringLiteral("Attendee"));
        command->setCommandType(type);
        command->setCommandString(text);
        // Only the transfer is tested, nothing is executed. The query q and the file rows.adtg are
        // not among the fixtures, and the call still succeeds.
        QVERIFY(command->synchronizeADOCommand());
        QCOMPARE(command->getADOCommand().commandType(), int(adoType));
        QCOMPARE(command->getADOCommand().commandText(), adoText);
    }

    void synchronizeAppliesOnlyChanges()
    {
        auto session = openSession(m_db.connectionString());
        QVERIFY(session->synchronizeSession(false));
        auto command = session->getCommand();
        command->setCommandType(cmdSQLText);
        command->setCommandString(QStringLiteral("SELECT 1"));
        int changes = 0;
        // Starts as true, so the false found later proves that the handler ran and that its inner
        // call was refused.
        bool nested = true;
        // The handler synchronises the very command that is raising the event. Without the
        // refusal, a change made inside could raise the event again and recurse.
        command->eveCommandChanged.connect([&] {
            ++changes;
            bool inner = false;
            nested = command->synchronizeCommand(inner); // refused while the outer one runs
        });
        bool modified = false;
        QVERIFY(command->synchronizeCommand(modified));
        QVERIFY(modified);
        QVERIFY(!nested);
        // Cleared by hand before the call, so that a true left over from the previous one cannot
        // be taken for a new change.
        modified = false;
        QVERIFY(command->synchronizeCommand(modified));
        QVERIFY(!modified);
        command->setCommandString(QStringLiteral("SELECT 2"));
        QVERIFY(command->synchronizeCommand(modified));
        QVERIFY(modified);
        QCOMPARE(command->getADOCommand().commandText(), QStringLiteral("SELECT 2"));

        // A freed connection drops what was applied: the next synchronisation applies again.
        session->getConnection()->eveFree.raise();
        modified = false;
        QVERIFY(command->synchronizeCommand(modified));
        QVERIFY(modified);
        // The three are the first application, the change to SELECT 2 and the renewal after the
        // connection was freed. The call with nothing changed raised no event.
        QCOMPARE(changes, 3);

        // A stored query that the catalogue does not list cannot be synchronised.
        command->setCommandType(cmdStoredQuery);
        command->setCommandString(QStringLiteral("NoSuchQuery"));
        QVERIFY(!command->synchronizeCommand(modified));
        // Empty lists are accepted although the stored query was just refused. For a select
        // statement even a name without a matching value is accepted.
        QVERIFY(command->setParameterValues({}, {}));
        command->setCommandType(cmdSelectStatement);
        QVERIFY(command->setParameterValues({QStringLiteral("a")}, {}));
    }

    void comparison()
    {
        clsWDOCommand a;
        clsWDOCommand b;
        a.setLinkedTable(QStringLiteral("Attendee"));
        b.setLinkedTable(QStringLiteral("ATTENDEE"));
        QVERIFY(a.isSameAs(&b)); // select texts compared without regard to case
        // With SQL text, case does count: select 1 and SELECT 1 differ, since case may matter
        // inside literals.
        a.setCommandType(cmdSQLText);
        b.setCommandType(cmdSQLText);
        a.setCommandString(QStringLiteral("select 1"));
        b.setCommandString(QStringLiteral("SELECT 1"));
        QVERIFY(!a.isSameAs(&b));
        b.setCommandString(QStringLiteral("select 1"));
        QVERIFY(a.isSameAs(&b));
        // The options belong to the comparison, so a different timeout alone separates two
        // commands with equal text.
        b.getCommandOptions()->setCommandTimeout(99);
        QVERIFY(!a.isSameAs(&b));
        QVERIFY(!a.isSameAs(nullptr));
    }

    void linkedTable()
    {
        // The session is not synchronised first; finding the table names has to work from the
        // address alone.
        auto session = openSession(m_db.connectionString());
        auto command = session->getCommand();
        // An unknown name on an open data source links its first ordinary table.
        command->setLinkedTable(QStringLiteral("Missing"));
        // Attendee is chosen out of the three fixture tables, and the next check shows the same
        // name with its category in front.
        QCOMPARE(command->getLinkedTable(), QStringLiteral("Attendee"));
        QCOMPARE(command->getLinkedTableNameWithCategory(), QStringLiteral("Table: Attendee"));

        // A data source that cannot be opened keeps the given name, or nothing.
        auto closed = openSession(QStringLiteral("Provider=SQLite;Data Source=/nonexistent/folder/none.db"));
        closed->getCommand()->setLinkedTable(QStringLiteral("Visitors"));
        QCOMPARE(closed->getCommand()->getLinkedTable(), QStringLiteral("Visitors"));
        closed->getCommand()->setLinkedTable(QString());
        QVERIFY(closed->getCommand()->getLinkedTable().isEmpty());
        // The source cannot be opened, so fetching fails and leaves a message behind. An empty
        // filter still passes as valid because there is nothing to run, whereas the command itself
        // cannot be executed.
        QVERIFY(!closed->fetchRecords(false));
        QVERIFY(!closed->peekErrorMessage().isEmpty());
        clsWDOFilter none;
        QVERIFY(closed->getCommand()->isFilterValid(&none)); // nothing to test
        QVERIFY(!closed->getCommand()->canBeExecutedSuccessfully());
    }

    void renamesAndTaggedText()
    {
        clsWDOCommand command;
        command.setCommandType(cmdTable);
        command.setCommandString(QStringLiteral("STAFF"));
        // The table is spelt STAFF in the command and Staff in the select statement. The rename
        // matches both, and it reaches the select statement even though the active type is
        // cmdTable.
        command.getSelectStatement()->getSelectTableChoice()->setTableList({QStringLiteral("Staff")});
        command.renameTable(QStringLiteral("Staff"), QStringLiteral("People"));
        QCOMPARE(command.getCommandString(), QStringLiteral("People"));
        QCOMPARE(command.getSelectStatement()->getSelectTableChoice()->getTableList(), QStringList{QStringLiteral("People")});

        command.getCommandOptions()->setCommandTimeout(45);
        clsWDOCommand back;
        // The written text wraps the command in a Command block; readBlock takes out the inner
        // part, which is what readObject expects.
        back.readObject(TaggedTextSerializer::instance().readBlock(command.writeObject(), QStringLiteral("Command")));
        QVERIFY(back.isSameAs(&command));
        QCOMPARE(back.getCommandOptions()->getCommandTimeout(), 45);

        clsWDOCommand defaults;
        defaults.setCommandType(cmdSQLText);
        // Empty text leaves the object as it is, so the type remains SQL text.
        defaults.readObject(QString());
        QCOMPARE(defaults.getCommandType(), int(cmdSQLText));
        // Text that has content but lacks the type sets the type back to the default, a select
        // statement. Reading is therefore not a merge into the earlier values.
        defaults.readObject(QStringLiteral("<CommandString>x</CommandString>"));
        QCOMPARE(defaults.getCommandType(), int(cmdSelectStatement));
    }

    // Copies per record come from a numeric or text column of the selected records.
    void printQuantities()
    {
        auto session = openSession(m_db.connectionString());
        session->getCommand()->setLinkedTable(QStringLiteral("Attendee"));
        QVERIFY(session->fetchRecords(false));
        clsSelectionList selection;
        // Records 1 and 3 are Ann and Cara, so the quantities below are their ages, 34 and 51. The
        // column is found as "age" although it is named Age.
        selection.selectRangeList(QStringLiteral("1,3"));
        session->setPrintSelection(&selection);
        auto quantity = session->getDBQuantity();
        quantity->setApplyToPrinting(true);
        quantity->setQuantityColumn(QStringLiteral("age"));
        QVERIFY(session->synchronizeDBQuantity());
        QCOMPARE(quantity->getQuantities(), (QList<int>{34, 51}));
        // A date cannot serve as a number of copies. The call still returns true, but it switches
        // the use for printing off, so callers have to look at that flag.
        quantity->setQuantityColumn(QStringLiteral("Born"));
        QVERIFY(session->synchronizeDBQuantity());
        QVERIFY(!quantity->getApplyToPrinting());
        // Has to be switched on again because the date column turned it off; otherwise the check
        // for the missing column would pass without testing anything.
        quantity->setApplyToPrinting(true);
        quantity->setQuantityColumn(QStringLiteral("Gone"));
        QVERIFY(session->synchronizeDBQuantity());
        QVERIFY(!quantity->getApplyToPrinting());
    }

    void executeCommand()
    {
        auto session = openSession(m_db.connectionString());
        QVERIFY(session->synchronizeSession(false));
        std::shared_ptr<clsWDORecordset> rows;
        QVERIFY(session->executeCommand(cmdSQLText, QStringLiteral("SELECT \"LastName\" FROM \"Attendee\" ORDER BY \"ID\""), nullptr,
                                        nullptr, true, &rows));
        // The recordset handed back is the session's own object and not a second one on the same
        // statement.
        QCOMPARE(rows, session->getRecordset());
        QCOMPARE(rows->getFetchedFieldValue(QStringLiteral("LastName")).toString(), QStringLiteral("Smith"));
        QCOMPARE(session->getCommand()->getCommandType(), int(cmdSQLText));
        // The column list follows the result of the statement: one column, not the seven of the
        // Attendee table.
        QCOMPARE(session->getWDOXColumnList()->getNumberOfColumns(), 1);

        // A statement without rows runs on a command of its own; a refusal is kept as the error.
        QVERIFY(!session->executeCommand(cmdSQLText, QStringLiteral("UPDATE \"Nowhere\" SET a = 1"), nullptr, nullptr, false, &rows));
        QVERIFY(!session->readErrorMessage().isEmpty());
        // The failed update did not replace the session's command, which still holds the earlier
        // select.
        QCOMPARE(session->getCommand()->getCommandString(), QStringLiteral("SELECT \"LastName\" FROM \"Attendee\" ORDER BY \"ID\""));
        // A table name of blanks gives 0 instead of a query for the last number.
        QCOMPARE(session->getLastAutoNumberAddedToTable(QStringLiteral("  ")), 0);
    }

    void severalMatches()
    {
        auto session = openSession(m_db.connectionString());
        session->getCommand()->setLinkedTable(QStringLiteral("Attendee"));
        QVERIFY(session->fetchRecords(false));
        // The value is only the beginning of a name. It fits Smith and, since case is ignored,
        // smithers, which makes two matches.
        const clsWDOSession::ColumnValueList smith = {{QStringLiteral("LastName"), QStringLiteral("smi")}};
        bool cancelled = false;
        bool multiple = false;
        // With several matches and no permission to ask, the search fails, reports them through
        // "multiple" and leaves all six records in place.
        QVERIFY(!session->findMatchingRecord(&smith, false, false, false, cancelled, multiple));
        QVERIFY(multiple);
        QVERIFY(!cancelled);
        QCOMPARE(session->getRecordset()->getRecordCount(), 6); // left as it was

        // Without a window nobody chooses, and nobody cancelled.
        QVERIFY(!session->findMatchingRecord(&smith, false, true, false, cancelled, multiple));
        QVERIFY(!cancelled);

        LaunchersReset reset;
        // The script picks record 2 only if it is offered exactly two matches, so the checks below
        // also confirm that the choice is made among the matches and not the whole table.
        auto dialog = ScriptedRecordSelection::install(
            [](clsWDOSession& matches, bool, int) -> std::optional<QList<int>> {
                if (matches.getRecordset()->getRecordCount() != 2)
                    return std::nullopt;
                return QList<int>{2};
            });
        QVERIFY(session->findMatchingRecord(&smith, false, true, false, cancelled, multiple));
        QCOMPARE(dialog->lastPurpose, 1);
        // After the choice the recordset is narrowed to the two matches and stands on the second,
        // smithers. Positions count from 1.
        QCOMPARE(session->getRecordset()->getRecordCount(), 2);
        QCOMPARE(session->getRecordset()->getAbsolutePosition(), 2);
        QCOMPARE(session->getRecordset()->getFetchedFieldValue(QStringLiteral("LastName")).toString(),
                 QStringLiteral("smithers"));
        // Loads all the records again, so that the next search does not start from the two matches
        // left by the last one.
        QVERIFY(session->fetchRecords(false));
        // An empty choice in an open dialog counts as cancelling, unlike the case above where
        // there was no dialog to ask.
        ScriptedRecordSelection::choosing({});
        QVERIFY(!session->findMatchingRecord(&smith, false, true, false, cancelled, multiple));
        QVERIFY(cancelled);
    }

    // A semicolon separates statements only outside literals, quoted names and comments; each row
    // puts one in a place where a simple search would misjudge it.
    void singleStatement_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("single");
        QTest::newRow("plain") << "select * from t where a = 1" << true;
        QTest::newRow("semicolon in text") << "select * from t where a = ';'" << true;
        QTest::newRow("semicolon in name") << "select * from \"a;b\"" << true;
        QTest::newRow("second statement") << "select 1; delete from t" << false;
        // The doubled apostrophe does not end the literal, so the first semicolon is inside it.
        // The literal closes right before the second one, which does separate.
        QTest::newRow("after a quote") << "select * from t where a = 'x'' ; '; drop table t" << false;
        // The apostrophe in the comment opens no literal, and the comment ends at the line break.
        // Taken as a quote, it would hide the semicolon on the next line.
        QTest::newRow("behind a comment") << "select * from t where a = 1 -- don't\n; drop table t" << false;
        // In an E string the backslash escapes the apostrophe after it. Read as an ordinary
        // literal, the text would run on to the end and swallow the semicolon.
        QTest::newRow("behind an E string") << "select * from t where E'\\'' <> '' ; drop table t" << false;
        // The text between the dollar signs is a lone apostrophe. Treated as an opening quote, it
        // would likewise cover the semicolon that follows.
        QTest::newRow("behind dollar quoting") << "select * from t where $$'$$ <> '' ; drop table t" << false;
        QTest::newRow("in a comment") << "select * from t /* ; */" << true;
    }
    void singleStatement()
    {
        QFETCH(QString, sql);
        QFETCH(bool, single);
        // The check is static and works on the text alone, so these rows need neither a session
        // nor the database.
        QCOMPARE(clsWDOCommand::isSingleStatement(sql), single);
    }
};

QTEST_GUILESS_MAIN(tst_command)
#include "tst_command.moc"
