/*
 * Runs the schema classes against real databases: each test creates a fresh one, builds two tables
 * and a view in it, and opens a connection whose schema is then queried. The checks follow the
 * data from the catalogue through table and column lists to joins, SQL text and combo boxes, then
 * cover adding columns, saving and loading, and synchronising. The database and connection are
 * fields that openEngine replaces, so every test has to call it before touching the schema.
 */
#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/query/clsWDOSchemaJoin.h"
#include "data/query/clsWDOSchemaJoinList.h"
#include "data/schema/clsWDOSchema.h"
#include "data/schema/modWDODataTypeFormatting.h"
#include "data/schema/ui/clsWDOSchemaBoxes.h"
#include "platform/TaggedTextSerializer.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QtTest>

class tst_Schema : public QObject
{
    Q_OBJECT
private:
    // The order of these two fields matters: members are destroyed in reverse, so the connection
    // goes before the database it was opened on.
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<clsWDOConnection> m_connection;

    // Opens a connection on a fresh database of the engine with two tables and a view.
    bool openEngine(const QString& engine)
    {
        // The old connection is dropped before its database is replaced, in keeping with the order
        // of destruction.
        m_connection.reset();
        m_db = std::make_unique<TestDatabase>(engine);
        QString reason;
        if (!m_db->create(&reason))
            return false;
        auto ado = m_db->open();
        if (!ado)
            return false;
        const bool sqlite = engine == TestDatabase::kSQLite;
        // Only the key and binary column types differ between the engines; the names and column
        // order are the same, so one set of expectations serves both. The view comes last because
        // it reads from Visitors.
        const QStringList ddl = {
            sqlite ? "CREATE TABLE \"Visitors\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Last Name\" VARCHAR(50), "
                     "\"Notes\" TEXT, \"Photo\" BLOB, \"Active\" BOOLEAN, \"Amount\" NUMERIC(10,2))"
                   : "CREATE TABLE \"Visitors\" (\"ID\" SERIAL PRIMARY KEY, \"Last Name\" VARCHAR(50), "
                     "\"Notes\" TEXT, \"Photo\" BYTEA, \"Active\" BOOLEAN, \"Amount\" NUMERIC(10,2))",
            sqlite ? "CREATE TABLE \"Visits\" (\"VisitID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"VisitorID\" INTEGER, "
                     "\"Arrived\" TIMESTAMP)"
                   : "CREATE TABLE \"Visits\" (\"VisitID\" SERIAL PRIMARY KEY, \"VisitorID\" INTEGER, "
                     "\"Arrived\" TIMESTAMP)",
            "CREATE VIEW \"Active Visitors\" AS SELECT \"ID\", \"Last Name\" FROM \"Visitors\" WHERE \"Active\"",
        };
        for (const QString& sql : ddl)
            if (!ado->execute(sql))
                return false;
        // The tables are made over a separate connection that is closed here, before the tested
        // one opens. The schema therefore finds them already in place.
        ado->close();

        // The address must carry its type and settings before openConnection is called. With
        // dskConnectionString the settings are the complete connection string.
        auto address = std::make_shared<clsWDOAddress>();
        address->setDBType(dskConnectionString);
        address->setConnectionSettings(m_db->connectionString());
        m_connection = std::make_unique<clsWDOConnection>();
        m_connection->setActiveAddress(address);
        return m_connection->openConnection();
    }

private slots:
    void catalogue_data()
    {
        // Gives one row per engine, so the same checks are repeated for each and a failure names
        // the engine.
        QTest::addColumn<QString>("engine");
        for (const QString& engine : TestDatabase::engines())
            QTest::newRow(qPrintable(engine)) << engine;
    }
    void catalogue()
    {
        QFETCH(QString, engine);
        // A variable that is unset or empty skips the PostgreSQL row alone; the rows of other
        // engines still run.
        if (engine == TestDatabase::kPostgreSQL && qEnvironmentVariableIsEmpty("RALLYON_TEST_PGHOST"))
            QSKIP("RALLYON_TEST_PGHOST is not set");
        QVERIFY(openEngine(engine));
        clsWDOSchema* schema = m_connection->getSchema();
        QVERIFY(schema->getLiterals()->getIdentifierPrefix() == QStringLiteral("\""));

        auto tables = schema->getCatalog()->getWDOXTableList();
        QVERIFY(tables);
        // Table names are looked up without regard to case: visitors finds Visitors.
        QCOMPARE(tables->getTable(QStringLiteral("visitors"))->getTableType(), int(ttTable));
        QCOMPARE(tables->getTable(QStringLiteral("Active Visitors"))->getTableType(), int(ttView));
        QVERIFY(schema->doesTableExist(QStringLiteral("VISITS")));
        QVERIFY(!schema->doesTableExist(QStringLiteral("   ")));
        QCOMPARE(schema->getTableTypeCategory(QStringLiteral("Active Visitors")), int(tcatViews));
        // An unknown name is reported as an ordinary table, so the category is no proof that a
        // table exists; doesTableExist answers that. The list for such a name is empty rather than
        // null.
        QCOMPARE(schema->getTableTypeCategory(QStringLiteral("Nothing")), int(tcatTables));
        QCOMPARE(schema->getWDOXTableList(QStringLiteral("Nothing"))->getNumberOfTables(), 0);

        auto columns = schema->getWDOXColumnList(QStringLiteral("Visitors"), false);
        QVERIFY(columns);
        QCOMPARE(columns->getColumnNames(),
                 QStringList({"ID", "Last Name", "Notes", "Photo", "Active", "Amount"}));
        auto id = columns->getColumn(QStringLiteral("ID"));
        QVERIFY(id->getIsAutoNumber());
        QVERIFY(id->isPrimaryKey());
        // Numeric, text and date types are checked by family, so an engine may report any member
        // of the family without failing the test.
        QVERIFY(modWDODataTypeFormatting::isNumericAdoType(id->getColumnType()));
        auto name = columns->getColumn(QStringLiteral("Last Name"));
        QVERIFY(modWDODataTypeFormatting::isTextAdoType(name->getColumnType()));
        QCOMPARE(name->getColumnSize(), 50);
        QVERIFY(!name->getIsAutoNumber());
        QVERIFY(columns->getColumn(QStringLiteral("Photo"))->isBinary());
        QCOMPARE(columns->getColumn(QStringLiteral("Active"))->getColumnType(), 11);
        QVERIFY(modWDODataTypeFormatting::isNumericAdoType(columns->getColumn("Amount")->getColumnType()));
        // The quote marks come from the schema's literals, which is why the identifier prefix was
        // checked first.
        QCOMPARE(columns->getSQLString(schema->getLiterals()),
                 QStringLiteral("\"ID\", \"Last Name\", \"Notes\", \"Photo\", \"Active\", \"Amount\""));
        auto view = schema->getWDOXColumnList(QStringLiteral("Active Visitors"), false);
        QCOMPARE(view->getColumnNames(), QStringList({"ID", "Last Name"}));

        // A table's own columns are the catalogue's list; prefixed ones are new copies.
        auto visitors = tables->getTable(QStringLiteral("Visitors"));
        // These two lines compare the returned pointers, not the columns. Equal pointers mean that
        // a change made through one result is seen through the other.
        QCOMPARE(visitors->getWDOXColumnList(schema, false), visitors->getWDOXColumnList(schema, false));
        QVERIFY(visitors->getWDOXColumnList(schema, true) != visitors->getWDOXColumnList(schema, true));
        // The call on a table list reports through this variable whether it added table names. One
        // table leaves it false with a bare ID; two tables set it to true and give Visitors.ID.
        bool flag = false;
        auto single = tables->getWDOXTableListForTableNames({"Visitors"});
        QCOMPARE(single->getWDOXColumnList(schema, flag)->getColumnNames().first(), QStringLiteral("ID"));
        QVERIFY(!flag);
        // Visits is asked for first, yet the first column belongs to Visitors, so the result does
        // not follow the order of the request.
        auto both = tables->getWDOXTableListForTableNames({"Visits", "Visitors"});
        QCOMPARE(both->getWDOXColumnList(schema, flag)->getColumnNames().first(), QStringLiteral("Visitors.ID"));
        QVERIFY(flag);

        // A join lists the columns of both tables, each with its table's name.
        clsWDOSchemaJoin join;
        // Naming the two tables is enough to list their columns. A join this bare does not survive
        // synchronize, as synchronizeAndPersistence shows, so this test must not call it after
        // adding the join.
        join.setLHSTableName(QStringLiteral("Visitors"));
        join.setRHSTableName(QStringLiteral("Visits"));
        schema->getJoinSources()->addJoin(QStringLiteral("Visitor visits"), &join);
        QVERIFY(schema->isTableAJoin(QStringLiteral("visitor VISITS")));
        QCOMPARE(schema->getTableTypeCategory(QStringLiteral("Visitor visits")), int(tcatCustomJoins));
        QCOMPARE(schema->getWDOXTableList(QStringLiteral("Visitor visits"))->getTableNames(),
                 QStringList({"Visitors", "Visits"}));
        // Passing false does not stop a join from using table names, and the variable stays false.
        // The count is the 6 columns of Visitors plus the 3 of Visits.
        bool prefix = false;
        auto joined = schema->getWDOXColumnList(QStringLiteral("Visitor visits"), prefix);
        QVERIFY(!prefix);
        QVERIFY(joined);
        QCOMPARE(joined->getNumberOfColumns(), 9);
        QVERIFY(joined->getColumn(QStringLiteral("Visits.Arrived")));
        QVERIFY(modWDODataTypeFormatting::isDateAdoType(joined->getColumn("Visits.Arrived")->getColumnType()));
        QVERIFY(joined->getColumn(QStringLiteral("Visitors.ID"))->getIsAutoNumber());
        // A dotted column name is quoted in two parts, table and column, not as one identifier.
        QCOMPARE(joined->getColumn(QStringLiteral("Visitors.Last Name"))->getSQLString(schema->getLiterals()),
                 QStringLiteral("\"Visitors\".\"Last Name\""));

        QComboBox box;
        // The name to select is matched without regard to case, but the box shows it as it was
        // stored.
        clsWDOSchemaBoxes::fillBoxWithTablesForCategory(*schema, &box, tcatCustomJoins, QStringLiteral("VISITOR VISITS"),
                                                        dskConnectionString);
        QCOMPARE(box.currentText(), QStringLiteral("Visitor visits"));
        // Every type: the tables with their category captions, then the join, which is selected.
        clsWDOSchemaBoxes::fillBoxWithTablesForCategory(*schema, &box, tcatAll, QStringLiteral("visitor visits"),
                                                        dskConnectionString);
        // The item's data holds its category, which tells a join from a table when all types share
        // a box. The text carries a caption in front, so only its end is compared.
        QCOMPARE(box.currentData().toInt(), int(tcatCustomJoins));
        QVERIFY(box.currentText().endsWith(QStringLiteral("Visitor visits")));
        // Two tables, a view and a join make 4; the test allows for more entries.
        QVERIFY(box.count() >= 4);
        clsWDOSchemaBoxes::fillBoxWithTablesForCategory(*schema, &box, tcatViews, QString(), dskConnectionString);
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.currentText(), QStringLiteral("Active Visitors"));
        // A blank entry comes first, ahead of the column names, and the binary Photo column is
        // left out.
        clsWDOSchemaBoxes::fillBoxWithAsciiColumnsForTable(*schema, &box, QStringLiteral("last name"), QStringLiteral("Visitors"));
        QVERIFY(box.itemText(0).isEmpty());
        QCOMPARE(box.currentText(), QStringLiteral("Last Name"));
        QVERIFY(box.findText(QStringLiteral("Photo")) < 0);
        // A name that is not in the table leaves nothing selected, at index -1, instead of falling
        // back to the blank entry at 0.
        clsWDOSchemaBoxes::fillBoxWithAsciiColumnsForTable(*schema, &box, QStringLiteral("Missing"), QStringLiteral("Visitors"));
        QCOMPARE(box.currentIndex(), -1);
        m_connection->closeConnection();
    }

    // Qt Test pairs a slot with its data function by name, so this one is needed to reuse the
    // engine rows.
    void createdColumnsKeepMeaning_data() { catalogue_data(); }
    void createdColumnsKeepMeaning()
    {
        QFETCH(QString, engine);
        if (engine == TestDatabase::kPostgreSQL && qEnvironmentVariableIsEmpty("RALLYON_TEST_PGHOST"))
            QSKIP("RALLYON_TEST_PGHOST is not set");
        QVERIFY(openEngine(engine));
        auto catalog = m_connection->getSchema()->getCatalog();
        // Only Code has a size of its own; the others pass 0 and depend on how their type is
        // translated for the engine.
        const struct { const char* name; int type; int size; } added[] = {
            {"Fee", Ado::adNumeric, 0}, {"Price", Ado::adCurrency, 0}, {"Bio", Ado::adLongVarWChar, 0},
            {"Code", Ado::adVarWChar, 12}};
        for (const auto& a : added) {
            clsWDOXColumn column;
            column.setColumnName(QString::fromLatin1(a.name));
            column.setColumnType(a.type);
            column.setColumnSize(a.size);
            QVERIFY2(catalog->addColumn(QStringLiteral("Visits"), &column), qPrintable(catalog->peekErrorMessage()));
        }
        // At 1000 characters the text is far beyond the 255 used for adVarWChar columns, so a long
        // text column created with that limit could not be relied on to keep it.
        const QString bio(1000, QLatin1Char('x'));
        // The decimals are bound as text, so they are not turned into binary floating point before
        // they reach the database. VisitID is left out because the engine numbers it.
        QVERIFY(m_connection->getAdoConnection()->execute(
            QStringLiteral("INSERT INTO \"Visits\" (\"VisitorID\", \"Fee\", \"Price\", \"Bio\", \"Code\") "
                           "VALUES (?, ?, ?, ?, ?)"),
            {1, QStringLiteral("12345.678"), QStringLiteral("19.9999"), bio, QStringLiteral("AB-1")}));
        QSqlQuery q(m_connection->getAdoConnection()->database());
        QVERIFY(q.exec(QStringLiteral("SELECT \"Fee\", \"Price\", \"Bio\" FROM \"Visits\"")) && q.next());
        // Going through text handles a driver that returns a string as well as one that returns a
        // number. The digits are chosen to reveal rounding: at two decimals these values would
        // come back as 12345.68 and 20.00.
        QCOMPARE(q.value(0).toString().toDouble(), 12345.678);
        QCOMPARE(q.value(1).toString().toDouble(), 19.9999);
        QCOMPARE(q.value(2).toString().size(), 1000);
        auto columns = m_connection->getSchema()->getWDOXColumnList(QStringLiteral("Visits"), false);
        QCOMPARE(columns->getColumn(QStringLiteral("Code"))->getColumnSize(), 12);
        m_connection->closeConnection();
    }

    void synchronizeAndPersistence()
    {
        QVERIFY(openEngine(TestDatabase::kSQLite));
        clsWDOSchema* schema = m_connection->getSchema();
        int modified = 0;
        bool nested = true;
        // The handler calls synchronize again from inside the event, so a synchronisation that
        // raises it must cope with being entered a second time. The handler stays connected for
        // the rest of the test.
        schema->eveModified.connect([&] {
            ++modified;
            nested = schema->synchronize();
        });
        QVERIFY(schema->synchronize());
        QCOMPARE(modified, 0); // nothing changed since the open
        QVERIFY(!nested || modified == 0);

        clsWDOSchemaJoin join;
        join.setLHSTableName(QStringLiteral("Visitors"));
        join.setRHSTableName(QStringLiteral("Visits"));
        clsWDOSchema other;
        // One join against none is enough to make the schemas differ, even though this one has no
        // connection.
        other.getJoinSources()->addJoin(QStringLiteral("J"), &join);
        QVERIFY(!other.isSameAs(schema));
        clsWDOSchema copy;
        // writeObject returns a tagged block, while readObject expects what is inside it, so
        // readBlock takes out the part under the schema's own tag first.
        copy.readObject(TaggedTextSerializer::instance().readBlock(other.writeObject(), copy.getSaveTag()));
        QCOMPARE(copy.getJoinSources()->getNumberOfJoins(), 1);
        QVERIFY(copy.isSameAs(&other));
        // Reading empty text leaves the joins as they were; it does not clear them.
        copy.readObject(QString());
        QCOMPARE(copy.getJoinSources()->getNumberOfJoins(), 1);
        // The join list is written even when it has no joins, so its tag is present in the text of
        // a new schema.
        QVERIFY(clsWDOSchema().writeObject().contains(QStringLiteral("<SchemaJoinList>")));

        // A join that no longer fits the catalogue goes on the next synchronisation.
        schema->getJoinSources()->addJoin(QStringLiteral("J"), &join);
        // Both tables of J exist, but the join has no columns set. The call still succeeds while
        // the number of joins falls from 1 to 0.
        QVERIFY(schema->synchronize());
        QCOMPARE(schema->getJoinSources()->getNumberOfJoins(), 0);
        m_connection->closeConnection();
        // The schema pointer is still used after closing: without an open connection, synchronize
        // returns false and there is no ADO catalogue.
        QVERIFY(!schema->synchronize());
        QVERIFY(!schema->getAdoCatalog());
    }
};

QTEST_MAIN(tst_Schema)
#include "tst_schema.moc"
