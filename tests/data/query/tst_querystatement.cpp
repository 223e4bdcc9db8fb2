// The select statement and its choices, held by a stand-in command that answers the
// statement's context: the texts to execute, validate and compare, binding, synchronisation
// against the columns and the tagged text.
#include "common/FilterCriteria.h"
#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/clsWDOParameterList.h"
#include "data/query/clsWDOSchemaJoin.h"
#include "data/query/clsWDOSchemaJoinList.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/query/clsWDOSortCriteria.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/schema/clsWDOXTableList.h"

#include <QtTest>

namespace {
// Answers from plain fields, so a test steers the statement by changing dbType, filterRuns or
// joins between two calls. Requests that would reach a database are written to askedConditions and
// probes, where the test can read them back.
class FakeCommand : public infWDOActiveCommand
{
public:
    // Identifiers are put in double quotes. People is added first because an empty table list
    // falls back to the first catalogue entry, and "a.b" is there to show that a dot can belong to
    // a name.
    FakeCommand()
    {
        // The kind held by the literals is separate from the dbType field: a test that changes
        // dbType leaves the literals as they are.
        literals.setDBType(dskConnectionString);
        literals.setIdentifierPrefix(QStringLiteral("\""));
        literals.setIdentifierSuffix(QStringLiteral("\""));
        catalog = std::make_shared<clsWDOXTableList>();
        for (const QString& name : {QStringLiteral("People"), QStringLiteral("Visits"), QStringLiteral("a.b")}) {
            clsWDOXTable t;
            t.setTableName(name);
            // t lives for one pass of the loop, so the list must not hold on to this address.
            catalog->addTable(&t);
        }
        columns = std::make_shared<clsWDOXColumnList>();
        for (const auto& d : QList<QPair<QString, int>>{{QStringLiteral("Name"), Ado::adVarWChar}, {QStringLiteral("Age"), Ado::adInteger}}) {
            clsWDOXColumn c;
            c.setColumnName(d.first);
            c.setColumnType(d.second);
            columns->addColumn(&c);
        }
    }
    clsWDOSchema* getActiveSchema() const override { return nullptr; }
    const clsWDOLiterals* getActiveLiterals() const override { return &literals; }
    // The getter is const but hands out a modifiable list, hence the cast. The list stays a member
    // of this object, and the caller must not delete it.
    clsWDOSchemaJoinList* getActiveJoinSources() const override { return const_cast<clsWDOSchemaJoinList*>(&joins); }
    std::shared_ptr<clsWDOXTableList> getCatalogTableList() const override { return catalog; }
    int getActiveDBType() const override { return dbType; }
    clsWDOParameterList* getParameterList() override { return &parameters; }
    std::shared_ptr<clsWDOXColumnList> getWDOXColumnList() const override { return columns; }
    // Runs nothing: it notes the condition it was asked about and gives the answer the test has
    // set.
    bool isFilterValid(clsWDOFilter* filter) override
    {
        askedConditions.append(filter->getCustomSQLFilter());
        return filterRuns;
    }
    // Returns the same two columns whatever the text says; the tests check the text itself through
    // probes.
    std::shared_ptr<clsWDOXColumnList> probeColumns(const QString& sql, const clsWDOBoundValues&) override
    {
        probes.append(sql);
        return columns;
    }

    clsWDOLiterals literals;
    clsWDOSchemaJoinList joins;
    std::shared_ptr<clsWDOXTableList> catalog;
    std::shared_ptr<clsWDOXColumnList> columns;
    clsWDOParameterList parameters;
    int dbType = dskConnectionString;
    // False by default, so a custom condition counts as failing unless the test says otherwise.
    bool filterRuns = false;
    // This list and probes only grow, so a comparison with a one-item list also proves that the
    // request came once.
    QStringList askedConditions;
    QStringList probes;
};

// Member order matters: the command is built before the statement and destroyed after it, so the
// pointer handed to the statement stays valid for the statement's whole life.
struct Held
{
    FakeCommand command;
    clsWDOSelectStatement statement;
    Held()
    {
        // The lambda captures this, so a Held must stay where it was built; a copied or moved one
        // would still ask the command of the old object.
        statement.setActiveCommandRequest([this] { return &command; });
        statement.getSelectTableChoice()->setTableList({QStringLiteral("People")});
    }
};
} // namespace

// Every test builds its own Held, so nothing carries over from one to the next. The texts are
// compared character by character, which makes double spaces and letter case part of what is
// expected.
class tst_querystatement : public QObject
{
    Q_OBJECT

private slots:
    // The steps build on one another: filter, sort and column choice are added to the same
    // statement, and each expected text contains what was set before.
    void shapes()
    {
        Held h;
        const clsWDOLiterals& l = h.command.literals;
        // The validation text adds a condition that is never true, so the query can be tried, and
        // its columns read, without fetching a row.
        QCOMPARE(h.statement.getSQLQuery(&l), QStringLiteral("select * from \"People\""));
        QCOMPARE(h.statement.getSQLQueryForValidation(&l), QStringLiteral("select * from \"People\" where 1 = 0"));

        h.statement.getSelectFilterChoice()->setFilterChoice(fcNoRecords);
        QCOMPARE(h.statement.getSQLQuery(&l), QStringLiteral("select * from \"People\" where (1 = 0)"));

        // Two switches are needed before criteria appear in the text: the choice must be fcFilter
        // and the filter's own option foCriteriaList.
        h.statement.getSelectFilterChoice()->setFilterChoice(fcFilter);
        auto filter = h.statement.getSelectFilterChoice()->getFilterObject();
        filter->setFilterOption(clsWDOFilter::foCriteriaList);
        // The quote in the value is doubled where the value stands in the text, giving 'O''B%'.
        const auto c = columnCriterion(QStringLiteral("Name"), cmStartsWith, vtText, QStringLiteral("O'B"));
        filter->getFilterCriteriaList()->addFilterCriteria(&c);
        auto sort = h.statement.getSelectSortChoice()->getSortObject();
        sort->setSortOption(clsWDOSort::soCriteriaList);
        clsWDOSortCriteria s;
        s.setColumnName(QStringLiteral("Age"));
        s.setSortOrder(sortDescending);
        sort->getSortCriteriaList()->addSortCriteria(&s);
        // The double space after "where" comes from the criterion, whose own text starts with a
        // space.
        QCOMPARE(h.statement.getSQLQuery(&l),
                 QStringLiteral("select * from \"People\" where  (\"Name\" like 'O''B%') Order By \"Age\" DESC"));
        // The filter is wrapped in parentheses before 1 = 0 is added. Without them a filter "a or
        // b" would become "a or (b and 1 = 0)" and still return the rows matching a.
        QCOMPARE(h.statement.getSQLQueryForValidation(&l),
                 QStringLiteral("select * from \"People\" where (  (\"Name\" like 'O''B%') ) and ( 1 = 0 ) Order By \"Age\" DESC"));
        // Passing a value list changes the text: the value moves out and leaves a question mark,
        // and both sides are lowered so that the match ignores case. O'B becomes o'b% with its
        // quote undoubled, since it no longer stands inside SQL.
        clsWDOBoundValues binds;
        QCOMPARE(h.statement.getSQLQuery(&l, &binds),
                 QStringLiteral("select * from \"People\" where  (lower(\"Name\") like ? escape '!') Order By \"Age\" DESC"));
        QCOMPARE(binds.values(), QVariantList{QStringLiteral("o'b%")});
        // All parts were built from names and criteria, so nothing in the text was typed as raw
        // SQL.
        QVERIFY(!binds.hasFreeText());

        // The count keeps the table and the filter; only the column part changes.
        h.statement.getSelectColumnChoice()->setColumnChoice(ccRecordCount);
        QVERIFY(h.statement.getSQLQuery(&l).startsWith(QStringLiteral("select Count(*) from \"People\" where")));
        h.statement.getSelectColumnChoice()->setColumnChoice(7); // no such choice
        QVERIFY(h.statement.getSQLQuery(&l).startsWith(QStringLiteral("select  from")));
    }

    // The join's own condition and the user's filter each get parentheses and are joined by "and",
    // the join first, so an "or" in one cannot loosen the other.
    void joinConditionComesFirst()
    {
        Held h;
        clsWDOSchemaJoin join;
        join.setLHSTableName(QStringLiteral("People"));
        join.setRHSTableName(QStringLiteral("Visits"));
        // The right side is a column too, so it is quoted as a name and adds nothing to the bound
        // values.
        clsWDOFilterCriteria on = columnCriterion(QStringLiteral("People.ID"), cmEqual, vtColumn,
                                                  QStringLiteral("Visits.PersonID"));
        join.getFilter()->getFilterCriteriaList()->addFilterCriteria(&on);
        // The list stores a copy, so the join has to be complete by now. It is stored as "Calls"
        // and asked for as "calls" below, which works because names are matched without regard to
        // case.
        h.command.joins.addJoin(QStringLiteral("Calls"), &join);
        h.statement.getSelectTableChoice()->setTableChoice(tcSchemaJoin);
        h.statement.getSelectTableChoice()->setTableString(QStringLiteral("calls"));
        auto filter = h.statement.getSelectFilterChoice()->getFilterObject();
        h.statement.getSelectFilterChoice()->setFilterChoice(fcFilter);
        filter->setFilterOption(clsWDOFilter::foCriteriaList);
        const auto c = columnCriterion(QStringLiteral("Visits.Age"), cmGreaterThan, vtNumeric, QStringLiteral("30"));
        filter->getFilterCriteriaList()->addFilterCriteria(&c);
        clsWDOBoundValues binds;
        QCOMPARE(h.statement.getSQLQuery(&h.command.literals, &binds),
                 QStringLiteral("select * from \"People\", \"Visits\" where ( (\"People\".\"ID\" = \"Visits\".\"PersonID\")) and ( (\"Visits\".\"Age\" > ?))"));
        // Only the 30 from the filter is bound, as a 64-bit integer.
        QCOMPARE(binds.values(), QVariantList{qlonglong(30)});

        // A join name the schema lacks gives no FROM text and no join condition; the filter stays.
        h.statement.getSelectTableChoice()->setTableString(QStringLiteral("nowhere"));
        QCOMPARE(h.statement.getSQLQuery(&h.command.literals),
                 QStringLiteral("select * from  where  (\"Visits\".\"Age\" > 30)"));
    }

    // Follows the table part through its three sources: a list of names, the fallback to the
    // catalogue, and a text typed by the user.
    void tableTexts()
    {
        Held h;
        const clsWDOLiterals& l = h.command.literals;
        // A table whose own name holds a dot stays one name; an empty list takes the first table.
        h.statement.getSelectTableChoice()->setTableList({QStringLiteral("a.b"), QStringLiteral("x.y")});
        // "a.b" is in the catalogue and is quoted whole; "x.y" is not, so it is split at the dot
        // and each part is quoted.
        QCOMPARE(h.statement.getSQLQuery(&l), QStringLiteral("select * from \"a.b\", \"x\".\"y\""));
        h.statement.getSelectTableChoice()->setTableList({});
        QCOMPARE(h.statement.getSQLQuery(&l), QStringLiteral("select * from \"People\""));

        // A table text goes into the query as typed, without quotes, because it may hold an alias
        // or a whole join. In return the value list is marked as containing free text.
        h.statement.getSelectTableChoice()->setTableChoice(tcTableText);
        h.statement.getSelectTableChoice()->setTableString(QStringLiteral("People p"));
        clsWDOBoundValues binds;
        QCOMPARE(h.statement.getSQLQuery(&l, &binds), QStringLiteral("select * from People p"));
        QVERIFY(binds.hasFreeText());
        // For a text source the same string is taken as one name and quoted, spaces included.
        h.command.dbType = dskText;
        QCOMPARE(h.statement.getSQLQuery(&l), QStringLiteral("select * from \"People p\""));
        // The columns of a table text come from a query that returns no row.
        h.statement.getSelectColumnChoice()->getWDOXColumnList(&h.statement);
        QCOMPARE(h.command.probes, QStringList{QStringLiteral("Select * from \"People p\" where 1 = 0")});
    }

    // The text for comparison keeps $DATE as a word, so an unchanged statement compares equal on
    // any day. The text to execute has the word replaced by the current date.
    void comparisonKeepsDateConstants()
    {
        Held h;
        h.statement.getSelectFilterChoice()->setFilterChoice(fcFilter);
        auto filter = h.statement.getSelectFilterChoice()->getFilterObject();
        filter->setFilterOption(clsWDOFilter::foCustomSQL);
        filter->setCustomSQLFilter(QStringLiteral("Born < '$DATE'"));
        const clsWDOLiterals& l = h.command.literals;
        QVERIFY(h.statement.getSQLQueryForComparison(&l).contains(QStringLiteral("$DATE")));
        QVERIFY(!h.statement.getSQLQuery(&l).contains(QStringLiteral("$DATE")));
        clsWDOBoundValues binds;
        h.statement.getSQLQuery(&l, &binds);
        // A custom condition is the user's own SQL, so it sets the free text mark even with a
        // value list at hand.
        QVERIFY(binds.hasFreeText());

        Held other;
        // Takes over the choices only; other keeps its own command.
        other.statement.assignObject(&h.statement);
        QVERIFY(other.statement.isSameAs(&h.statement));
        // Only the letter case differs, which is enough to make the statements unequal. The check
        // would also fail if assignObject had made both share one filter object.
        other.statement.getSelectFilterChoice()->getFilterObject()->setCustomSQLFilter(QStringLiteral("BORN < '$DATE'"));
        QVERIFY(!other.statement.isSameAs(&h.statement));
    }

    // Works in three stages on one statement: a custom condition that still runs, the same one
    // failing, and then criteria and a sort on a column that is gone.
    void synchronizeSwitchesOffWhatNoLongerFits()
    {
        Held h;
        auto choice = h.statement.getSelectFilterChoice();
        choice->setFilterChoice(fcFilter);
        choice->getFilterObject()->setFilterOption(clsWDOFilter::foCustomSQL);
        choice->getFilterObject()->setCustomSQLFilter(QStringLiteral("Age > 3"));
        h.statement.getSelectColumnChoice()->setColumnChoice(ccNamedColumns);
        auto* schema = reinterpret_cast<clsWDOSchema*>(&h); // only its presence is checked
        // The command now confirms the condition, so synchronize must leave the filter on and the
        // column choice alone.
        h.command.filterRuns = true;
        QVERIFY(h.statement.synchronize(schema));
        QCOMPARE(h.command.askedConditions, QStringList{QStringLiteral("Age > 3")});
        QCOMPARE(choice->getFilterChoice(), int(fcFilter));
        QCOMPARE(h.statement.getSelectColumnChoice()->getColumnChoice(), int(ccNamedColumns));

        // The command now rejects the condition: the choice falls back to all records, but the
        // condition's text stays stored and can be switched on again.
        h.command.filterRuns = false;
        QVERIFY(h.statement.synchronize(schema));
        QCOMPARE(choice->getFilterChoice(), int(fcAllRecords));
        QCOMPARE(choice->getFilterObject()->getCustomSQLFilter(), QStringLiteral("Age > 3"));

        // Criteria on a column that is gone, and a sort on one, switch themselves off.
        choice->setFilterChoice(fcFilter);
        choice->getFilterObject()->setFilterOption(clsWDOFilter::foCriteriaList);
        // The command knows the columns Name and Age only, so neither this criterion nor the sort
        // below has a column to refer to.
        const auto gone = columnCriterion(QStringLiteral("Gone"), cmContains, vtText, QStringLiteral("x"));
        choice->getFilterObject()->getFilterCriteriaList()->addFilterCriteria(&gone);
        auto sort = h.statement.getSelectSortChoice()->getSortObject();
        sort->setSortOption(clsWDOSort::soCriteriaList);
        clsWDOSortCriteria s;
        s.setColumnName(QStringLiteral("Gone"));
        sort->getSortCriteriaList()->addSortCriteria(&s);
        // Confirms that something is on beforehand; otherwise the check after synchronize would
        // prove nothing.
        QVERIFY(h.statement.isFilterOrSortOn());
        QVERIFY(h.statement.synchronize(schema));
        QVERIFY(!h.statement.isFilterOrSortOn());

        // Without a schema there is nothing to compare against, and the call reports false.
        QVERIFY(!h.statement.synchronize(nullptr));
        // A statement with no command request set has no context, and must still build a text,
        // with the table part empty, instead of following a null pointer.
        clsWDOSelectStatement orphan;
        QVERIFY(!orphan.getActiveCommand());
        QCOMPARE(orphan.getSQLQuery(&h.command.literals), QStringLiteral("select * from "));
    }

    void clearFilter()
    {
        Held h;
        // Clearing when no filter is on counts as success.
        QVERIFY(h.statement.clearFilter());
        QVERIFY(!h.statement.isFilterOn());
        h.statement.getSelectFilterChoice()->setFilterChoice(fcFilter);
        h.statement.getSelectFilterChoice()->getFilterObject()->setName(QStringLiteral("kept?"));
        QVERIFY(h.statement.clearFilter());
        QVERIFY(!h.statement.isFilterOn());
        // The name is gone, so the filter object itself was emptied and not merely switched off.
        QVERIFY(h.statement.getSelectFilterChoice()->getFilterObject()->getName().isEmpty());
    }

    // Every part is given a value that a careless writer would damage, then written, read into a
    // second statement and compared part by part.
    void taggedTextRoundTrip()
    {
        Held h;
        h.statement.getSelectColumnChoice()->setColumnChoice(ccNamedColumns);
        // The second name holds a bar and a backslash and must come back as one unchanged item.
        h.statement.getSelectColumnChoice()->setColumnList({QStringLiteral("Name"), QStringLiteral("a|b\\c")});
        h.statement.getSelectTableChoice()->setPrimaryKey(QStringLiteral("ID"));
        h.statement.getSelectFilterChoice()->setFilterChoice(fcFilterUnchecked);
        auto filter = h.statement.getSelectFilterChoice()->getFilterObject();
        filter->setFilterOption(clsWDOFilter::foCriteriaList);
        // Angle brackets and an ampersand would break the tags around the value if they were
        // written as they are.
        const auto c = columnCriterion(QStringLiteral("Name"), cmContains, vtText, QStringLiteral("<x> & 'y'"));
        filter->getFilterCriteriaList()->addFilterCriteria(&c);
        auto sortChoice = h.statement.getSelectSortChoice();
        // The choice refers to the stored sort by name, so the sort of that name is added to the
        // list below and must travel along with it.
        sortChoice->setStoredSort(QStringLiteral("By age"));
        clsWDOSort named;
        named.setSortOption(clsWDOSort::soCustomSQL);
        // The leading space must survive reading, so values may not be trimmed.
        named.setCustomSQLSort(QStringLiteral(" Age"));
        sortChoice->getSortList()->addItem(QStringLiteral("By age"), &named);

        Held back;
        back.statement.readObject(h.statement.writeObject());
        QCOMPARE(back.statement.getSelectColumnChoice()->getColumnList(), h.statement.getSelectColumnChoice()->getColumnList());
        QCOMPARE(back.statement.getSelectTableChoice()->getPrimaryKey(), QStringLiteral("ID"));
        QVERIFY(back.statement.getSelectFilterChoice()->isSameAs(h.statement.getSelectFilterChoice().get()));
        QVERIFY(back.statement.getSelectSortChoice()->isSameAs(sortChoice.get()));
        // Stored items are found by name without regard to case, and come back as their base type,
        // hence the cast below.
        const auto desc = back.statement.getSelectSortChoice()->getSortList()->getItemDescByName(QStringLiteral("BY AGE"));
        QVERIFY(desc);
        QCOMPARE(std::dynamic_pointer_cast<clsWDOSort>(desc->getItem())->getCustomSQLSort(), QStringLiteral(" Age"));
        QCOMPARE(back.statement.getSQLQueryForComparison(&h.command.literals),
                 h.statement.getSQLQueryForComparison(&h.command.literals));

        // A missing block leaves its part as it was; a sort choice read back is always the sort object.
        back.statement.readObject(QStringLiteral("<SelectColumnChoice>\r\n<ColumnChoice>4</ColumnChoice>\r\n</SelectColumnChoice>"));
        QCOMPARE(back.statement.getSelectFilterChoice()->getFilterChoice(), int(fcFilterUnchecked));
        // The column block was present but held no list, so the list became empty. A key missing
        // inside a block thus resets its value, whereas a missing block changes nothing.
        QVERIFY(back.statement.getSelectColumnChoice()->getColumnList().isEmpty());
    }

    // Covers names, ownership, the tagged text and the clean-up against a catalogue.
    void joinsListAndPersistence()
    {
        clsWDOSchemaJoinList list;
        clsWDOSchemaJoin join;
        join.setLHSTableName(QStringLiteral("People"));
        join.setRHSTableName(QStringLiteral("Visits"));
        QVERIFY(list.addJoin(QStringLiteral("Calls"), &join));
        // Differs from the first name only in case, so it is refused.
        QVERIFY(!list.addJoin(QStringLiteral("CALLS"), &join));
        join.setJoinType(3); // the stored join is a copy
        QCOMPARE(list.getJoinByName(QStringLiteral("calls"))->getJoinType(), 0);
        // The pointer returned leads to the stored join itself, so this change lasts; it is the 5
        // found again after reading back.
        list.getJoinByName(QStringLiteral("calls"))->setJoinType(5);

        clsWDOSchemaJoinList back;
        back.readObject(list.writeObject());
        QVERIFY(back.isSameAs(&list));
        // Joins are counted from 1.
        QCOMPARE(back.getJoinAtIndex(1)->getJoinType(), 5);

        // Joins over a dropped table, or without criteria, are removed.
        auto catalog = std::make_shared<clsWDOXTableList>();
        clsWDOXTable t;
        t.setTableName(QStringLiteral("People"));
        catalog->addTable(&t);
        // Visits is not in this catalogue, so the only join goes. The call still returns true, as
        // removing joins is part of its normal work.
        QVERIFY(back.synchronize(nullptr, catalog.get()));
        QCOMPARE(back.getNumberOfJoins(), 0);
        // A missing catalogue gives false; an empty schema pointer alone, as above, does not.
        QVERIFY(!back.synchronize(nullptr, nullptr));
    }
};

QTEST_GUILESS_MAIN(tst_querystatement)
#include "tst_querystatement.moc"
