/*
 * Checks the column descriptor clsWDOXColumn and its ordered list clsWDOXColumnList purely in
 * memory, with no database behind them. The tests build descriptors mostly through makeColumn,
 * change them by setters or list operations, and compare the names, types or creation definitions
 * read back. A test with a _data partner runs once for each row of that table, and QFETCH picks
 * the row's values by column name. The class holds no state, so the methods can run singly or in
 * another order.
 */
#include "data/query/clsWDOLiterals.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/schema/modWDOSchemaNames.h"

#include <QtTest>

namespace {
// The defaults give a text column of size 50 without a key, so a test names only what matters to
// it. Seed and increment are not parameters; they keep the starting value of 1 until a test sets
// them.
clsWDOXColumn::Ptr makeColumn(const QString& name, int type = Ado::adVarWChar, int size = 50, int key = 0,
                              bool autoNumber = false)
{
    auto c = std::make_shared<clsWDOXColumn>();
    c->setColumnName(name);
    c->setColumnType(type);
    c->setColumnSize(size);
    c->setKeyType(key);
    c->setIsAutoNumber(autoNumber);
    return c;
}
} // namespace

class tst_WDOXColumns : public QObject
{
    Q_OBJECT
private slots:
    // A fresh descriptor has type 0 but already seed 1 and increment 1. It counts as invalid while
    // its name is empty.
    void newDescriptorAndAssign()
    {
        clsWDOXColumn c;
        QVERIFY(c.getColumnName().isEmpty());
        QCOMPARE(c.getColumnType(), 0);
        QCOMPARE(c.getSeed(), 1);
        QCOMPARE(c.getIncrement(), 1);
        QVERIFY(!c.isValid());
        // Three blanks are not an empty string, yet the descriptor stays invalid, so validity has
        // to look past whitespace.
        c.setColumnName(QStringLiteral("   "));
        QVERIFY(!c.isValid());

        auto source = makeColumn(QStringLiteral("ID"), Ado::adInteger, 4, Ado::adKeyPrimary, true);
        source->setCustomizeAutoNumber(true);
        source->setSeed(1000);
        clsWDOXColumn target;
        // The seed of 7 tells three outcomes apart after the assignment: 7 means kept, 1000 means
        // copied, 1 means reset to the default.
        target.setSeed(7);
        target.assignObject(source.get());
        QCOMPARE(target.getColumnName(), QStringLiteral("ID"));
        QVERIFY(target.getIsAutoNumber());
        QVERIFY(target.isPrimaryKey());
        // Assigning takes over the name, the auto-number flag and the key type, but leaves the
        // target's seed and its customising flag alone. A caller that needs those two must set
        // them itself.
        QCOMPARE(target.getSeed(), 7);
        QVERIFY(!target.getCustomizeAutoNumber());
    }

    // Equality is about the shape of a column: case of the name, key type and seed (1 against 99)
    // do not count, while a size of 51 against 50 does. A null argument gives false.
    void sameAsIgnoresCaseKeyAndSeed()
    {
        auto a = makeColumn(QStringLiteral("Cardholders.LastName"));
        auto b = makeColumn(QStringLiteral("cardholders.lastname"), Ado::adVarWChar, 50, Ado::adKeyPrimary);
        b->setSeed(99);
        QVERIFY(a->isSameAs(b.get()));
        b->setColumnSize(51);
        QVERIFY(!a->isSameAs(b.get()));
        QVERIFY(!a->isSameAs(nullptr));
    }

    // Each row holds a starting name, the rename to call and the name expected afterwards. The
    // arguments of the two renames are fixed in renames(): table Cardholders to Visitors, or
    // column LastName to Surname in Cardholders.
    void renames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("renameTable");
        QTest::addColumn<QString>("expected");
        // The table part is matched without regard to case and replaced alone; LastName after the
        // dot stays as it was.
        QTest::newRow("table part") << "CARDHOLDERS.LastName" << true << "Visitors.LastName";
        QTest::newRow("unqualified stays") << "LastName" << true << "LastName";
        QTest::newRow("other table stays") << "Other.LastName" << true << "Other.LastName";
        // A name without a table part is renamed whatever table is given, since nothing in it
        // contradicts that table.
        QTest::newRow("column unqualified") << "lastname" << false << "Surname";
        // Only the column part is rewritten: the qualifier keeps its own lower-case spelling and
        // does not take that of the argument.
        QTest::newRow("column qualified") << "cardholders.LASTNAME" << false << "cardholders.Surname";
        QTest::newRow("column other table") << "Other.LastName" << false << "Other.LastName";
    }
    void renames()
    {
        QFETCH(QString, name);
        QFETCH(bool, renameTable);
        QFETCH(QString, expected);
        clsWDOXColumn c;
        c.setColumnName(name);
        if (renameTable)
            c.renameTable(QStringLiteral("Cardholders"), QStringLiteral("Visitors"));
        else
            c.renameColumn(QStringLiteral("Cardholders"), QStringLiteral("LastName"), QStringLiteral("Surname"));
        QCOMPARE(c.getColumnName(), expected);
    }

    void prefixedNamesQuoteAsTwoIdentifiers()
    {
        // A name with a dot from the source is one identifier; a prefixed copy is table and column.
        auto dotted = makeColumn(QStringLiteral("a.b"));
        // The table name holds a dot itself, so the joined text has two. A split at the first dot
        // would give Card, while the qualifying name asked for below is Card.holders.
        auto prefixed = makeColumn(QStringLiteral("Last\"Name"))->getColumnWithTableNamePrefixed("Card.holders");
        QCOMPARE(prefixed->getColumnName(), QStringLiteral("Card.holders.Last\"Name"));
        QCOMPARE(prefixed->getQualifyingTableName(), QStringLiteral("Card.holders"));
        QCOMPARE(prefixed->getSeed(), 1);
        // Quoting takes the whole text as one identifier: a.b becomes "a.b" and not "a"."b".
        // Splitting into table and column is left to the callers.
        QCOMPARE(modWDOSchemaNames::quoteIdentifier(dotted->getColumnName(), "\"", "\""), QStringLiteral("\"a.b\""));
        // A closing mark inside the name is doubled, so x]y turns into [x]]y].
        QCOMPARE(modWDOSchemaNames::quoteIdentifier("x]y", "[", "]"), QStringLiteral("[x]]y]"));
        // With empty marks the name comes back bare.
        QCOMPARE(modWDOSchemaNames::quoteIdentifier("plain", "", ""), QStringLiteral("plain"));
        // A renamed table part keeps the split.
        prefixed->renameTable(QStringLiteral("CARD.HOLDERS"), QStringLiteral("Visitors"));
        // The rename matched CARD.HOLDERS without regard to case. Text and qualifying name must
        // change together, or the boundary would no longer fit the new, shorter table name.
        QCOMPARE(prefixed->getColumnName(), QStringLiteral("Visitors.Last\"Name"));
        QCOMPARE(prefixed->getQualifyingTableName(), QStringLiteral("Visitors"));
    }

    void fieldInfoAndCreation()
    {
        clsWDOXColumn c;
        // The variant type is not kept: the descriptor stores -1 in its place, and
        // getADOXColumn(false) then returns an empty optional instead of a definition.
        c.setFromFieldInfo(QStringLiteral("Blob"), Ado::adVariant, 16, true);
        QCOMPARE(c.getColumnType(), -1);
        QCOMPARE(c.getColumnSize(), 16);
        QVERIFY(c.getIsAutoNumber());
        QVERIFY(!c.getADOXColumn(false).has_value());

        // The size of 2 does not reach the definition of a Boolean column: definedSize is -1, and
        // the column may not be null. The text column further down keeps its size of 80 and is
        // nullable.
        auto flag = makeColumn(QStringLiteral("Active"), Ado::adBoolean, 2);
        QVERIFY(!flag->getADOXColumn()->nullable);
        QCOMPARE(flag->getADOXColumn()->definedSize, -1);
        auto amount = makeColumn(QStringLiteral("Amount"), Ado::adNumeric, 19);
        auto def = amount->getADOXColumn();
        // Precision and scale are checked only by their relation, so other values may be chosen as
        // long as some digits remain on both sides of the decimal point.
        QVERIFY(def->precision > def->numericScale && def->numericScale > 0);
        auto name = makeColumn(QStringLiteral("Name"), Ado::adVarWChar, 80);
        QCOMPARE(name->getADOXColumn()->definedSize, 80);
        QVERIFY(name->getADOXColumn()->nullable);

        // Without the customising flag the definition of an auto-number column carries no seed at
        // all, although the descriptor itself holds 1.
        auto id = makeColumn(QStringLiteral("ID"), Ado::adInteger, 4, Ado::adKeyPrimary, true);
        def = id->getADOXColumn();
        QVERIFY(def->autoIncrement && !def->seed.has_value() && def->increment == 1 && !def->nullable);
        id->setCustomizeAutoNumber(true);
        id->setSeed(1000);
        id->setIncrement(5);
        def = id->getADOXColumn();
        // The flag lets seed 1000 and increment 5 through. With value_or(0), a missing seed fails
        // the comparison instead of reading an empty optional.
        QCOMPARE(def->seed.value_or(0), 1000);
        QCOMPARE(def->increment, 5);
    }

    // The list stores copies of what is added but hands out its stored entries, so changes through
    // a returned pointer alter the list.
    void listCopiesInReferencesOut()
    {
        clsWDOXColumnList list;
        auto a = makeColumn(QStringLiteral("a"));
        QVERIFY(list.addColumn(a));
        // Names are unique without regard to case. A is refused after a even though its type
        // differs, and a null column is refused too.
        QVERIFY(!list.addColumn(makeColumn(QStringLiteral("A"), Ado::adInteger)));
        QVERIFY(!list.addColumn(nullptr));
        // Changing the original after it was added must not reach the stored copy, which still
        // reads as text.
        a->setColumnType(Ado::adInteger);
        QCOMPARE(list.getColumn(QStringLiteral("A"))->getColumnType(), int(Ado::adVarWChar));
        list.getColumn(QStringLiteral("a"))->setColumnType(Ado::adDouble);
        QCOMPARE(list.getColumnAtIndex(1)->getColumnType(), int(Ado::adDouble));
        // Positions start at 1, which leaves 0 free to mean "not found". With one entry, both 0
        // and 2 are outside and give null.
        QCOMPARE(list.getColumnIndex(QStringLiteral("missing")), 0);
        QVERIFY(!list.getColumnAtIndex(0));
        QVERIFY(!list.getColumnAtIndex(2));
        list.addColumn(makeColumn(QStringLiteral("b")));
        // The result follows the order of the request, not of the list: b comes before a. The
        // repeated b and the unknown zz are dropped.
        auto picked = list.getColumnListForColumnNames({"b", "a", "b", "zz"});
        QCOMPARE(picked->getColumnNames(), QStringList({"b", "a"}));
        // Appending a list to itself must end and add nothing: both names are already present, so
        // the count stays at 2.
        list.appendColumns(&list);
        QCOMPARE(list.getNumberOfColumns(), 2);
        clsWDOXColumnList copy;
        copy.assignObject(&list);
        // Assigning null empties the list; the assignment before it provides the two entries to
        // lose.
        copy.assignObject(nullptr);
        QCOMPARE(copy.getNumberOfColumns(), 0);
    }

    void reordering_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("order");
        // Moving up from the first position or down from the last reports false and leaves the
        // order alone.
        QTest::newRow("raise first") << "raise" << 1 << 0 << false << "a,b,c";
        QTest::newRow("raise second") << "raise" << 2 << 0 << true << "b,a,c";
        QTest::newRow("lower last") << "lower" << 3 << 0 << false << "a,b,c";
        QTest::newRow("lower first") << "lower" << 1 << 0 << true << "b,a,c";
        // A move takes the entry out and puts it back at the target position, shifting those
        // between. Moving 1 to 3 turns a,b,c into b,c,a, where a swap would give c,b,a.
        QTest::newRow("move first to last") << "move" << 1 << 3 << true << "b,c,a";
        QTest::newRow("move last to first") << "move" << 3 << 1 << true << "c,a,b";
        // Equal positions count as success although nothing moves; position 4 in a list of three
        // is a failure.
        QTest::newRow("move equal") << "move" << 2 << 2 << true << "a,b,c";
        QTest::newRow("move outside") << "move" << 1 << 4 << false << "a,b,c";
    }
    void reordering()
    {
        QFETCH(QString, op);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, result);
        QFETCH(QString, order);
        clsWDOXColumnList list;
        for (const char* n : {"a", "b", "c"})
            list.addColumn(makeColumn(QString::fromLatin1(n)));
        // Any op other than raise and lower falls through to repositionColumn, so a misspelt op in
        // the table would run as a move. The first two ignore the "to" value.
        bool done = op == "raise" ? list.raisePosition(from)
                  : op == "lower" ? list.lowerPosition(from)
                                  : list.repositionColumn(from, to);
        QCOMPARE(done, result);
        QCOMPARE(list.getColumnNames().join(','), order);
    }

    void categoriesAndKeys()
    {
        clsWDOXColumnList list;
        list.addColumn(makeColumn(QStringLiteral("Name"), Ado::adVarWChar, 50));
        list.addColumn(makeColumn(QStringLiteral("Notes"), Ado::adLongVarWChar, 0));
        list.addColumn(makeColumn(QStringLiteral("Active"), Ado::adBoolean, 2));
        list.addColumn(makeColumn(QStringLiteral("Photo"), Ado::adLongVarBinary, 0));
        list.addColumn(makeColumn(QStringLiteral("Odd"), -1, 0));
        list.addColumn(makeColumn(QStringLiteral("Score"), Ado::adDouble, 8));
        // The categories overlap: Active counts as text but is not offered for finding, Photo is
        // only in the binary list of these three, and Odd with type -1 is in none of them.
        QCOMPARE(list.getFindColumnList()->getColumnNames(), QStringList({"Name", "Notes", "Score"}));
        QCOMPARE(list.getTextColumnList()->getColumnNames(), QStringList({"Name", "Notes", "Active", "Score"}));
        QCOMPARE(list.getBinaryColumnList()->getColumnNames(), QStringList({"Photo"}));
        QCOMPARE(list.getPictureColumnList()->getNumberOfColumns(), 5);
        QCOMPARE(list.getFilterColumnList()->getNumberOfColumns(), 5);
        QVERIFY(list.getMatchColumnList()->doesColumnExist(QStringLiteral("Score")));
        QVERIFY(!list.getMatchColumnList()->doesColumnExist(QStringLiteral("Notes")));
        // A category number just outside either end gives an empty list and not null, so the count
        // can be read straight from the result.
        QCOMPARE(list.getColumnListForColumnCategory(ccatPicture + 1)->getNumberOfColumns(), 0);
        QCOMPARE(list.getColumnListForColumnCategory(ccatAscii - 1)->getNumberOfColumns(), 0);
        QVERIFY(list.arePictureFieldsPresent());
        QVERIFY(list.getColumn("Photo")->isBinary());

        // Unlike the category lists, this one is null when no column qualifies. A foreign key does
        // not qualify.
        QVERIFY(!list.getPrimaryColumnList());
        list.setKeyTypeToColumns(Ado::adKeyForeign, {"Name"});
        QVERIFY(!list.getPrimaryColumnList());
        // A unique key stands in while there is no primary key. The name score matches Score, and
        // the unknown name is skipped.
        list.setKeyTypeToColumns(Ado::adKeyUnique, {"score", "nothing"});
        QCOMPARE(list.getPrimaryColumnList()->getColumnNames(), QStringList({"Score"}));
        // Once a primary key exists it takes precedence, so Active alone is returned and Score no
        // longer appears.
        list.setKeyTypeToColumns(Ado::adKeyPrimary, {"Active"});
        QCOMPARE(list.getPrimaryColumnList()->getColumnNames(), QStringList({"Active"}));
        QCOMPARE(list.getColumnTypeArray(), QList<int>({Ado::adVarWChar, Ado::adLongVarWChar, Ado::adBoolean,
                                                         Ado::adLongVarBinary, -1, Ado::adDouble}));
    }

    void sameAsAndPrefixed()
    {
        clsWDOXColumnList a, b;
        a.addColumn(makeColumn("x"));
        a.addColumn(makeColumn("y", Ado::adInteger, 4));
        // The second list has the columns in reverse order, in the other case and with a key on
        // one of them; none of this makes the lists differ. One extra column does.
        b.addColumn(makeColumn("Y", 3, 4, 1));
        b.addColumn(makeColumn("X"));
        QVERIFY(a.isSameAs(&b));
        b.addColumn(makeColumn("z"));
        QVERIFY(!a.isSameAs(&b));
        QVERIFY(!a.isSameAs(nullptr));
        auto prefixed = a.getColumnListWithTableNamePrefixed(QStringLiteral("Visits"));
        QCOMPARE(prefixed->getColumnNames(), QStringList({"Visits.x", "Visits.y"}));
        // Both parts are matched without regard to case, and only Visits.x changes. The source
        // list still reads x, y afterwards, so the prefixed list holds columns of its own.
        prefixed->renameColumn(QStringLiteral("visits"), QStringLiteral("X"), QStringLiteral("w"));
        QCOMPARE(prefixed->getColumnNames(), QStringList({"Visits.w", "Visits.y"}));
        QCOMPARE(a.getColumnNames(), QStringList({"x", "y"}));
        QVERIFY(clsWDOXColumnList().getSQLString(nullptr).isEmpty());
        QCOMPARE(a.getSQLString(nullptr), QStringLiteral("x, y"));
        clsWDOLiterals literals;
        literals.setIdentifierPrefix(QStringLiteral("["));
        literals.setIdentifierSuffix(QStringLiteral("]"));
        clsWDOXColumnList names;
        names.addColumn(makeColumn("Name"));
        // A prefixed column is quoted as two identifiers joined by a dot, whereas the name a.b]
        // added as it stands is one. Its closing bracket is doubled before the final one, hence
        // three in a row.
        names.addColumn(makeColumn("Date")->getColumnWithTableNamePrefixed("Visits"));
        names.addColumn(makeColumn("a.b]"));
        QCOMPARE(names.getSQLString(&literals), QStringLiteral("[Name], [Visits].[Date], [a.b]]]"));
    }
};

// The guiless main creates only a core application, so the test needs no display. The moc include
// after it is required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_WDOXColumns)
#include "tst_wdoxcolumns.moc"
