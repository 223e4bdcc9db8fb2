/*
 * Round-trips the duplicate-check settings through their saved text, then runs the check against a
 * small real table on each engine that TestDatabase::engines() lists. A data row pairs two field
 * groups and a new visitor's values with the stored last names expected back. For each row
 * comparison() creates the database, stores three visitors, calls findDuplicates() and compares
 * names, result code and returned columns. columnTypes() serves both the binding of the stored
 * rows and the search, so the two agree on each column's type. The last test covers outcomes
 * without matches: nothing configured, as against a comparison that cannot be made.
 */
#include "common/TestDatabase.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoTypes.h"
#include "tracking/clsDuplicateRecordSettings.h"

#include <QtTest>

// The duplicate-record check of a new visitor against stored records, on SQLite and PostgreSQL.
class tst_DuplicateRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void persistence();
    void comparison_data();
    void comparison();
    void unbuildableComparisonIsAnError();

private:
    // Photo is typed here and exists in comparison()'s table, but no stored row fills it. It is
    // there for the check that a match comes back without its binary column.
    static QMap<QString, int> columnTypes()
    {
        return {{QStringLiteral("Last"), Ado::adVarWChar}, {QStringLiteral("First"), Ado::adVarWChar},
                {QStringLiteral("Age"), Ado::adInteger}, {QStringLiteral("Born"), Ado::adDBTimeStamp},
                {QStringLiteral("Vip"), Ado::adBoolean}, {QStringLiteral("Photo"), Ado::adLongVarBinary}};
    }
};

void tst_DuplicateRecords::initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tst_duplicaterecords")); }

void tst_DuplicateRecords::persistence()
{
    clsDuplicateRecordSettings s;
    s.setCheckForDuplicateRecords(true);
    // Slots are positional: the blank between Last and Born has to survive saving and reading, as
    // the comparison with Last, blank, Born below shows. Qt treats the null string set here and
    // the empty one expected there as equal.
    s.setComparisonFieldsGroup1({QStringLiteral("Last"), QString(), QStringLiteral("Born")});
    s.setComparisonFieldsGroup2({QString(), QString(), QStringLiteral("Last")});
    clsDuplicateRecordSettings back;
    back.readObject(TaggedTextSerializer::instance().readBlock(s.writeObject(), clsDuplicateRecordSettings::getSaveTag()));
    QVERIFY(back.getCheckForDuplicateRecords());
    QCOMPARE(back.getComparisonFieldsGroup1(), (QStringList{"Last", "", "Born"}));
    // The selection joins both groups, skips blanks and names a repeated field once: Last, blank,
    // Born and blank, blank, Last give Last, Born.
    QCOMPARE(back.getSelectedComparisonFields(), (QStringList{"Last", "Born"}));
    const QStringList columns{QStringLiteral("Last")};
    // Born is not among the current columns, so its slot is blanked rather than removed and the
    // group keeps three slots.
    back.synchronize(&columns);
    QCOMPARE(back.getComparisonFieldsGroup1(), (QStringList{"Last", "", ""}));
    back.assignObject(nullptr);
    QVERIFY(!back.areComparisonFieldsSet());
}

void tst_DuplicateRecords::comparison_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("group1");
    QTest::addColumn<QStringList>("group2");
    QTest::addColumn<QVariantList>("values");  // Last, First, Age, Born, Vip
    QTest::addColumn<QStringList>("found");   // stored Last names found
    for (const QString& engine : TestDatabase::engines()) {
        // The engine's name goes into the row's tag, so the same case has a distinct tag on each
        // engine and a failure tells which one it was.
        const QByteArray e = engine.toLatin1() + ": ";
        const QVariant none;
        QTest::newRow(e + "text with an apostrophe") << engine << QStringList{"Last"} << QStringList{}
            << QVariantList{"O'Brien", "Z", none, none, none} << QStringList{"O'Brien"};
        QTest::newRow(e + "text and number in group 1") << engine << QStringList{"Last", "Age"} << QStringList{}
            << QVariantList{"Abbott", "Z", 41, none, none} << QStringList{"Abbott"};
        // Fields within one group must agree together: Abbott matches, but 42 is not the stored
        // 41, so nothing is found.
        QTest::newRow(e + "number differs: none") << engine << QStringList{"Last", "Age"} << QStringList{}
            << QVariantList{"Abbott", "Z", 42, none, none} << QStringList{};
        // A field without a value is not compared with NULL or zero. Age drops out and Last alone
        // decides, so Abbott, stored with 41, is still found.
        QTest::newRow(e + "empty number is left out") << engine << QStringList{"Last", "Age"} << QStringList{}
            << QVariantList{"Abbott", "Z", none, none, none} << QStringList{"Abbott"};
        // The new value is 23:00 and the stored one 08:30 on the same 1 March 1980, so the time of
        // day must not count.
        QTest::newRow(e + "date matches the whole day") << engine << QStringList{"", "", "Born"} << QStringList{}
            << QVariantList{"Z", "Z", none, QDateTime(QDate(1980, 3, 1), QTime(23, 0)), none} << QStringList{"O'Brien"};
        QTest::newRow(e + "group 2 alone") << engine << QStringList{} << QStringList{"First"}
            << QVariantList{"Z", "Bo", none, none, none} << QStringList{"Brennan"};
        // One group is enough for a match: Abbott comes in through group 1 and Bo finds Brennan
        // through group 2. Names stand in sorted order here because comparison() sorts what it
        // gets.
        QTest::newRow(e + "either group") << engine << QStringList{"Last"} << QStringList{"First"}
            << QVariantList{"Abbott", "Bo", none, none, none} << QStringList{"Abbott", "Brennan"};
        QTest::newRow(e + "unsupported column left out") << engine << QStringList{"Last", "Vip"} << QStringList{}
            << QVariantList{"Brennan", "Z", none, none, true} << QStringList{"Brennan"};
        // Taken as part of the statement, this value would make the condition true for each stored
        // row. No match shows that it is compared as plain text.
        QTest::newRow(e + "a quote cannot widen the search") << engine << QStringList{"Last"} << QStringList{}
            << QVariantList{"x' OR '1'='1", "Z", none, none, none} << QStringList{};
    }
}

void tst_DuplicateRecords::comparison()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, group1);
    QFETCH(QStringList, group2);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, found);
    TestDatabase db(engine);
    QString reason;
    // An engine that cannot be set up on this machine skips its rows with the reason instead of
    // failing them.
    if (!db.create(&reason))
        QSKIP(qPrintable(reason));
    auto c = db.open();
    QVERIFY(c);
    const QString ts = engine == TestDatabase::kSQLite ? QStringLiteral("DATETIME") : QStringLiteral("TIMESTAMP");
    const QString blob = engine == TestDatabase::kSQLite ? QStringLiteral("BLOB") : QStringLiteral("BYTEA");
    QVERIFY(c->execute(QStringLiteral("CREATE TABLE \"Visitor\" (\"Last\" VARCHAR(50), \"First\" VARCHAR(50), \"Age\" INTEGER, "
                                      "\"Born\" %1, \"Vip\" BOOLEAN, \"Photo\" %2)").arg(ts, blob)));
    const QList<QVariantList> rows{{"Abbott", "Ann", 41, QDateTime(QDate(1975, 1, 2), QTime(0, 0)), false},
                                   {"O'Brien", "Cy", 30, QDateTime(QDate(1980, 3, 1), QTime(8, 30)), false},
                                   {"Brennan", "Bo", 22, QDateTime(QDate(1990, 7, 7), QTime(0, 0)), true}};
    for (const QVariantList& r : rows) {
        QVariantList bound;
        // The dialect converts each value to what its driver expects for the column's type. Five
        // values are bound, so Photo stays NULL.
        for (int i = 0; i < r.size(); ++i)
            bound << c->dialect().toDriverValue(r[i], columnTypes().value(QStringList{"Last", "First", "Age", "Born", "Vip"}[i]));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Visitor\" (\"Last\", \"First\", \"Age\", \"Born\", \"Vip\") VALUES (?, ?, ?, ?, ?)"), bound));
    }
    clsDuplicateRecordSettings s;
    s.setComparisonFieldsGroup1(group1);
    s.setComparisonFieldsGroup2(group2);
    clsTokenValuePairList pairs;
    const QStringList names{"Last", "First", "Age", "Born", "Vip"};
    // A column without a value still gets its pair, holding an invalid QVariant. That is how an
    // unfilled field reaches the check.
    for (int i = 0; i < names.size(); ++i)
        pairs.addTokenValuePair(names[i], values[i]);
    QList<QVariantMap> matches;
    QString error;
    const auto result = s.findDuplicates(pairs, columnTypes(), c, QStringLiteral("Visitor"), &matches, &error);
    QVERIFY2(result != clsDuplicateRecordSettings::crError, qPrintable(error));
    QStringList lasts;
    for (const QVariantMap& m : matches)
        lasts << m.value(QStringLiteral("Last")).toString();
    // The query's row order is not relied on, so the names are sorted before they are compared.
    lasts.sort();
    QCOMPARE(lasts, found);
    QCOMPARE(result, found.isEmpty() ? clsDuplicateRecordSettings::crNoDuplicate : clsDuplicateRecordSettings::crDuplicate);
    QVERIFY(!matches.isEmpty() || found.isEmpty());
    QVERIFY(matches.isEmpty() || !matches.first().contains(QStringLiteral("Photo")));
}

void tst_DuplicateRecords::unbuildableComparisonIsAnError()
{
    TestDatabase db(TestDatabase::kSQLite);
    QString reason;
    // SQLite has to be available, so a failure here fails the test, where comparison() would skip.
    QVERIFY2(db.create(&reason), qPrintable(reason));
    auto c = db.open();
    QVERIFY(c && c->execute(QStringLiteral("CREATE TABLE \"Visitor\" (\"Last\" VARCHAR(50))")));
    clsDuplicateRecordSettings s;
    clsTokenValuePairList pairs{{QStringLiteral("Last"), QStringLiteral("Abbott")}};
    // Nothing set: no query, no duplicate.
    QCOMPARE(s.findDuplicates(pairs, columnTypes(), c, QStringLiteral("Visitor"), nullptr, nullptr),
             clsDuplicateRecordSettings::crNoDuplicate);
    // A column the records lack, only uncomparable columns, a table that is gone: errors, never "no duplicate".
    QString error;
    s.setComparisonFieldsGroup1({QStringLiteral("Gone")});
    QCOMPARE(s.findDuplicates(pairs, columnTypes(), c, QStringLiteral("Visitor"), nullptr, &error), clsDuplicateRecordSettings::crError);
    QVERIFY(error.contains(QStringLiteral("Gone")));
    // Vip has a known type, but a boolean is not comparable. The group is therefore set yet leaves
    // no condition, which must not be taken for the empty settings above.
    s.setComparisonFieldsGroup1({QStringLiteral("Vip")});
    QCOMPARE(s.findDuplicates(pairs, columnTypes(), c, QStringLiteral("Visitor"), nullptr, &error), clsDuplicateRecordSettings::crError);
    // The field is a valid one again, so this error can come from the table name alone.
    s.setComparisonFieldsGroup1({QStringLiteral("Last")});
    QCOMPARE(s.findDuplicates(pairs, columnTypes(), c, QStringLiteral("Nowhere"), nullptr, &error), clsDuplicateRecordSettings::crError);
}

QTEST_GUILESS_MAIN(tst_DuplicateRecords)
#include "tst_duplicaterecords.moc"
