// Schema changes on SQLite and PostgreSQL with awkward names (quotes, brackets, blanks, dots,
// non-ASCII): tables and columns added, renamed and dropped, the rows written and read back
// under the new names; the statements of file sources; the table designer's connection text.
#include "common/MessageCapture.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/kinds/HelperUtilities.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/modWDO.h"
#include "data/schema/clsWDOSchema.h"
#include "data/schema/clsWDOXColumnList.h"
#include "EngineDatabases.h"

#include <QtTest>

namespace {
// Double quotes, brackets, blanks, a dot and a non-ASCII letter in one name: whichever way an
// engine quotes identifiers, one of these breaks a statement that leaves the name bare. An
// unquoted dot, for instance, would split it into schema and table.
const QString kTable = QStringLiteral("Guest \"List\" [2024] \u00fc.x");
const QString kFirst = QStringLiteral("First Name");
const QString kBracket = QStringLiteral("[Bracket]");
const QString kSize = QStringLiteral("Gr\u00f6\u00dfe");

// Qt's SQLite driver drops double quotes from the column names of a result, so on SQLite the
// columns read back by name carry single quotes only.
QString quotedName(const QString& engine)
{
    return engine == TestDatabase::kSQLite ? QStringLiteral("O'Brien 'quoted'") : QStringLiteral("O'Brien \"quoted\"");
}
// Ends in a closing bracket with no opening one, which would end a bracket-quoted identifier too
// early.
QString renamedName(const QString& engine)
{
    return engine == TestDatabase::kSQLite ? QStringLiteral("Vor name 'neu' ]") : QStringLiteral("Vor name \"neu\" ]");
}

// Synchronizes the catalog on each call, so the answer reflects the database after the latest
// change. A table the catalog does not list gives an empty list, so a check that a name is absent
// also passes when the whole table is missing.
QStringList columnNames(clsWDOSession& session, const QString& table)
{
    const auto catalog = session.getCatalog();
    catalog->synchronize();
    const auto columns = catalog->getWDOXColumnList(table, ttTable);
    return columns ? columns->getColumnNames() : QStringList();
}

// Hands back a list of its own, never null, and empty when the catalog does not list the table.
// Callers pass get() of the temporary straight into a modWDO call; it lives until the end of that
// full expression and no longer.
std::shared_ptr<clsWDOXColumnList> columnList(clsWDOSession& session, const QString& table)
{
    const auto catalog = session.getCatalog();
    catalog->synchronize();
    auto copy = std::make_shared<clsWDOXColumnList>();
    if (const auto columns = catalog->getWDOXColumnList(table, ttTable))
        copy->assignObject(columns.get());
    return copy;
}
} // namespace

// Drives the modWDO schema functions against real databases. The databases are shared by all test
// functions through engineDatabases(), filled once at the start and emptied at the end, and each
// test opens its own session on a table name no other test uses. After a change the tests read the
// catalog again instead of relying on the return value alone.
class tst_schemachanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const QString& engine : TestDatabase::engines()) {
            auto db = std::make_unique<TestDatabase>(engine);
            QString reason;
            // An engine that cannot be created is logged and left out of the map, without failing
            // the run, so the remaining engines are still tested.
            if (!db->create(&reason)) {
                qInfo() << engine << "skipped:" << reason;
                continue;
            }
            engineDatabases()[engine] = std::move(db);
        }
    }
    // Destroys the databases while the application object still exists.
    void cleanupTestCase() { engineDatabases().clear(); }

    // Makes a row for each known engine, including those initTestCase could not create; that is
    // why the tests begin with REQUIRE_ENGINE.
    void awkwardNames_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString& engine : TestDatabase::engines())
            QTest::newRow(qPrintable(engine)) << engine;
    }
    // The steps build on each other and cannot be reordered: table, four columns, one row, rename,
    // drop, and last a change that must fail. One MessageCapture spans them all, so its prompts
    // have to stay empty up to that last step.
    void awkwardNames()
    {
        QFETCH(QString, engine);
        REQUIRE_ENGINE(engine);
        MessageCapture messages;
        const QString kQuoted = quotedName(engine);
        const QString kRenamed = renamedName(engine);
        auto session = openTableSession(engine, kTable);
        QVERIFY(session->synchronizeSession(false));
        // The added blanks must be trimmed on the way in, since the next check looks for the table
        // under the bare name.
        QVERIFY(modWDO::addTableToSchema(session->getSchema(), QStringLiteral("  ") + kTable + QStringLiteral(" ")));
        QVERIFY(session->getSchema()->doesTableExist(kTable));

        const QList<QPair<QString, int>> added = {{kFirst, Ado::adVarWChar}, {kQuoted, Ado::adInteger},
                                                  {kBracket, Ado::adDate}, {kSize, Ado::adBoolean}};
        for (const auto& [name, type] : added) {
            // Taken anew in each round, because addNewColumn decides from this list whether the
            // column is already there. Only the text column gets a size, 40; the others pass 0.
            const auto before = columnList(*session, kTable);
            QVERIFY2(modWDO::addNewColumn(session.get(), kTable, name, type, type == Ado::adVarWChar ? 40 : 0, false, 0,
                                          before.get(), dskConnectionString),
                     qPrintable(messages.prompts.join(u'\n')));
        }
        // Checked again after the last addition, so a later change that lost an earlier column
        // would show.
        for (const auto& [name, type] : added)
            QVERIFY2(columnNames(*session, kTable).contains(name), qPrintable(name));
        // A column the list already shows is not added again.
        QVERIFY(modWDO::addNewColumn(session.get(), kTable, kFirst, Ado::adInteger, 0, false, 0,
                                     columnList(*session, kTable).get(), dskConnectionString));

        // A row through the data session, read back under the renamed column.
        session->getCommand()->setLinkedTable(kTable);
        QVERIFY(session->synchronizeForAdd());
        const WDOColumnValuePairs row = {{kFirst, QStringLiteral("Zo\u00eb")}, {kQuoted, 7}, {kBracket, QStringLiteral("2024-02-29")},
                                         {kSize, true}};
        QVERIFY2(session->getRecordset()->addRecord(&row, nullptr), qPrintable(session->getRecordset()->peekErrorMessage()));

        QVERIFY(modWDO::renameColumnInTable(session.get(), columnList(*session, kTable).get(), kTable, kFirst, kRenamed, false));
        QVERIFY(!columnNames(*session, kTable).contains(kFirst));
        // Needed beside the check above, which an empty column list would satisfy too.
        QVERIFY(columnNames(*session, kTable).contains(kRenamed));
        // The new name already there: nothing to do; neither name there: refused.
        QVERIFY(modWDO::renameColumnInTable(session.get(), columnList(*session, kTable).get(), kTable, kFirst, kRenamed, false));
        QVERIFY(!modWDO::renameColumnInTable(session.get(), columnList(*session, kTable).get(), kTable, QStringLiteral("Nope"),
                                             QStringLiteral("Nope 2"), false));
        // Fetches again after the rename: the row must have survived it, with its text now under
        // the new name and the 7 still in the neighbouring column.
        QVERIFY(session->fetchRecords(false));
        QCOMPARE(session->getRecordset()->getRecordCount(), 1);
        QCOMPARE(session->getRecordset()->getFetchedFieldValue(kRenamed).toString(), QStringLiteral("Zo\u00eb"));
        QCOMPARE(session->getRecordset()->getFetchedFieldValue(kQuoted).toInt(), 7);

        QVERIFY(modWDO::deleteColumnFromTable(session.get(), columnList(*session, kTable).get(), kTable, kBracket,
                                              dskConnectionString));
        QVERIFY(!columnNames(*session, kTable).contains(kBracket));
        // The fresh list no longer has the column, and dropping a missing column counts as done.
        QVERIFY(modWDO::deleteColumnFromTable(session.get(), columnList(*session, kTable).get(), kTable, kBracket,
                                              dskConnectionString));
        // Covers the refused rename too: it returns false without a prompt.
        QVERIFY(messages.prompts.isEmpty());

        // A change the database refuses shows its error text.
        clsWDOXColumn column;
        column.setColumnName(QStringLiteral("Any"));
        column.setColumnType(Ado::adInteger);
        // Goes to addColumnToTable directly, with no column list to consult, so the failure comes
        // from the missing table. The single prompt counted next can only be from here, as there
        // were none before.
        QVERIFY(!modWDO::addColumnToTable(session->getSchema(), QStringLiteral("No such table"), &column));
        QCOMPARE(messages.prompts.size(), 1);
    }

    // A table prepared with its columns, an auto-number key among them.
    void preparedTable_data() { awkwardNames_data(); }
    // Creates the table in one call from a complete column list, where awkwardNames adds columns
    // to an existing table.
    void preparedTable()
    {
        QFETCH(QString, engine);
        REQUIRE_ENGINE(engine);
        const QString table = QStringLiteral("Visit's \"Log\"");
        auto session = openTableSession(engine, table);
        QVERIFY(session->synchronizeSession(false));
        clsWDOXColumnList columns;
        clsWDOXColumn id;
        id.setColumnName(QStringLiteral("Visit ID"));
        id.setColumnType(Ado::adInteger);
        id.setIsAutoNumber(true);
        id.setKeyType(Ado::adKeyPrimary);
        columns.addColumn(&id);
        clsWDOXColumn room;
        room.setColumnName(QStringLiteral("Room [main]"));
        room.setColumnType(Ado::adVarWChar);
        room.setColumnSize(30);
        columns.addColumn(&room);
        QVERIFY(modWDO::addADOXTableToSchema(session->getSchema(), table, &columns));
        // Compares whole lists, so the order of the columns counts and an extra one would fail.
        QCOMPARE(columnNames(*session, table), (QStringList{QStringLiteral("Visit ID"), QStringLiteral("Room [main]")}));
        session->getCommand()->setLinkedTable(table);
        QVERIFY(session->synchronizeForAdd());
        for (const QString& name : {QStringLiteral("Hall"), QStringLiteral("Lab")}) {
            // The key is left out on purpose: the database has to number the rows, Hall as 1 and
            // Lab as 2, which is the 2 expected from the last record.
            const WDOColumnValuePairs pairs = {{QStringLiteral("Room [main]"), name}};
            QVERIFY2(session->getRecordset()->addRecord(&pairs, nullptr), qPrintable(session->getRecordset()->peekErrorMessage()));
        }
        QVERIFY(session->fetchRecords(false));
        QCOMPARE(session->getRecordset()->getRecordCount(), 2);
        QVERIFY(session->getRecordset()->moveToLastRecord());
        QCOMPARE(session->getRecordset()->getFetchedFieldValue(QStringLiteral("Visit ID")).toInt(), 2);
    }

    // Text-file and dBase sources take statements; they run through the session with quoted names.
    void fileSourceStatements()
    {
        REQUIRE_ENGINE(TestDatabase::kSQLite);
        // No size is given, so the text type falls back to 255.
        QCOMPARE(modWDO::getAddColumnSQL(QStringLiteral("People"), QStringLiteral("Phone"), Ado::adVarWChar),
                 QStringLiteral("ALTER TABLE \"People\" ADD \"Phone\" nvarchar(255)"));
        // A quote inside a name is doubled, a"b becoming "a""b", and the dot stays inside the
        // quotes as part of the table name.
        QCOMPARE(modWDO::getDropColumnSQL(QStringLiteral("people.csv"), QStringLiteral("a\"b")),
                 QStringLiteral("ALTER TABLE \"people.csv\" DROP COLUMN \"a\"\"b\""));
        // A missing table or column name yields no statement at all.
        QVERIFY(modWDO::getAddColumnSQL(QString(), QStringLiteral("Phone"), Ado::adInteger).isEmpty());
        QVERIFY(modWDO::getDropColumnSQL(QStringLiteral("People"), QString()).isEmpty());

        MessageCapture messages;
        const QString table = QStringLiteral("people.csv");
        auto session = openTableSession(TestDatabase::kSQLite, table);
        QVERIFY(session->synchronizeSession(false));
        QVERIFY(modWDO::addTableToSchema(session->getSchema(), table));
        QVERIFY(modWDO::addNewColumn(session.get(), table, QStringLiteral("Name"), Ado::adVarWChar, 0, false, 0,
                                     columnList(*session, table).get(), dskConnectionString));
        // Fetching first gives the later isRecordsetOpen check its meaning: adding a column
        // through the statement path must leave the recordset closed.
        QVERIFY(session->fetchRecords(false));
        // Holds a quote, semicolons, a comment mark and a whole DROP statement. Only if all of it
        // is quoted as one identifier does the catalog list it back as a single column name.
        const QString phone = QStringLiteral("Phone'; DROP TABLE [people.csv]; --");
        QVERIFY(modWDO::addNewColumn(session.get(), table, phone, Ado::adVarWChar, 10, false, 0,
                                     columnList(*session, table).get(), dskText));
        QVERIFY(!session->getRecordset()->isRecordsetOpen());
        QVERIFY(columnNames(*session, table).contains(phone));
        QVERIFY(modWDO::deleteColumnFromTable(session.get(), columnList(*session, table).get(), table, phone, dskDbase));
        QCOMPARE(columnNames(*session, table), QStringList{QStringLiteral("Name")});
        // The list belongs to people.csv and does contain Name, so the column is not taken for
        // missing and the statement runs into the unknown table. That gives the one prompt counted
        // below; the changes before it were silent.
        QVERIFY(!modWDO::deleteColumnFromTable(session.get(), columnList(*session, table).get(), QStringLiteral("nowhere"),
                                               QStringLiteral("Name"), dskText));
        QCOMPARE(messages.prompts.size(), 1);
    }

    // The first four columns go into the address; text and designerKind are what must come out.
    void designerConnection_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("designerKind");
        QTest::newRow("dsn with login") << int(dskODBCDSN) << "Cards" << "ann" << "pw" << "Provider=MSDASQL.1;DSN=Cards;UID=ann;PWD=pw;" << 8;
        QTest::newRow("dsn alone") << int(dskODBCDSN) << "Cards" << "" << "" << "Provider=MSDASQL.1;DSN=Cards;" << 8;
        // Braces keep the semicolon inside the value; without them DRIVER=x would be read as a
        // keyword of its own. The empty user leaves out UID altogether.
        QTest::newRow("a separator in the password stays in it") << int(dskODBCDSN) << "Cards" << "" << "p;DRIVER=x"
                                                                 << "Provider=MSDASQL.1;DSN=Cards;PWD={p;DRIVER=x};" << 8;
        // The two empty entries are cut out but their separators stay, hence the run of semicolons
        // before User ID. The quote in the password is doubled within the quoted value.
        QTest::newRow("connection string") << int(dskConnectionString) << "Provider=X;Initial File Name=\"\";Server SPN=\"\""
                                           << "ann" << "a\"b" << "Provider=X;;;User ID=ann;Password=\"a\"\"b\";" << 10;
        QTest::newRow("a file as it is") << int(dskDataLinkFile) << "/tmp/a.udl" << "" << "" << "File Name=/tmp/a.udl;" << 9;
    }
    void designerConnection()
    {
        QFETCH(int, kind);
        QFETCH(QString, settings);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, text);
        QFETCH(int, designerKind);
        clsWDOAddress address;
        address.setDBType(kind);
        address.setConnectionSettings(settings);
        address.setUserID(user);
        address.setUserPassword(password);
        // Starts at a value no row expects, so the comparison fails if the call leaves it unset.
        int kindOut = -5;
        bool isDsn = false;
        QCOMPARE(modWDO::getTableDesignerConnectionString(&address, kindOut, isDsn), text);
        QCOMPARE(kindOut, designerKind);
        // Stays false for the DSN rows as well.
        QVERIFY(!isDsn);
        QVERIFY(modWDO::getTableDesignerConnectionString(nullptr, kindOut, isDsn).isEmpty());
        // Without a table designer nothing is shown and nothing changes.
        QString table = QStringLiteral("People");
        QVERIFY(!modWDO::showSchemaDialog(&address, table));
    }
};

// Runs under a QCoreApplication, so nothing reached from these tests may create a widget. The moc
// output is included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_schemachanges)
#include "tst_schemachanges.moc"
