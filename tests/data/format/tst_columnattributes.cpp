/*
 * Qt Test suite for the attributes kept per data column and for the list that holds them in order.
 * The small helpers above the class build attribute objects, column lists and name sequences, and
 * the tests feed these through setters, text serialization, synchronizing and ordering, then
 * compare the resulting names, captions and widths. Data-driven tests pair a `_data` slot that
 * fills a table with a slot of the same name that runs once per row. Tests build their own
 * objects, so they can run in any order; what they share is the default locale, set before each
 * run, and the fixture directory.
 */
#include "app/clsQuendelClientDB.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "platform/TaggedTextSerializer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Returns an empty string when the file cannot be opened, so a missing fixture shows up as a
// failed comparison in the calling test and not as a file error.
QString fixture(const QString& name)
{
    // The path is joined by literal concatenation at compile time, so RALLYON_TEST_FIXTURES has to
    // be defined as a quoted string.
    QFile file(QStringLiteral(RALLYON_TEST_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Callers often pass `makeAttributes(...).get()` straight to `add`. The temporary owner is gone
// after that statement, so this relies on the list storing its own copy, which
// listLookupAndInsertion checks.
std::shared_ptr<clsWDOColumnAttributes> makeAttributes(const QString& name, int type = Ado::adVarWChar)
{
    auto a = std::make_shared<clsWDOColumnAttributes>();
    a->setColumnInfo(name, type, false);
    return a;
}

// An empty input gives an empty list, not null; listSynchronize uses that case.
clsWDOXColumnList::Ptr makeColumns(const QList<QPair<QString, int>>& columns)
{
    auto list = std::make_shared<clsWDOXColumnList>();
    for (const auto& [name, type] : columns) {
        // The column lives for one loop pass only, so `addColumn` must not hold on to the address
        // it gets.
        clsWDOXColumn c;
        c.setColumnName(name);
        c.setColumnType(type);
        list->addColumn(&c);
    }
    return list;
}

// Gives the column names in list order. List positions start at 1, hence the inclusive upper
// bound.
QStringList names(const clsWDOColumnAttributesList& list)
{
    QStringList out;
    for (int i = 1; i <= list.getNumberOfItems(); ++i)
        out << list.getColumnAttriubtesAtIndex(i)->getColumnName();
    return out;
}
} // namespace

class tst_ColumnAttributes : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. Fixing the locale keeps
    // texts such as "1234.50" and "1/2/2024" independent of the machine's settings.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Rows give a column type, the entry type chosen beforehand and the entry type left once the
    // column type is applied. A drop-down list survives on a date column but not on a binary one,
    // which ends as an image.
    void entryTypeFitsColumn_data()
    {
        QTest::addColumn<Ado::DataType>("adoType");
        QTest::addColumn<DataEntryType>("entryType");
        QTest::addColumn<DataEntryType>("expected");
        QTest::newRow("date from text") << Ado::adDate << detText << detDateTime;
        QTest::newRow("date keeps list") << Ado::adDate << detDropDownList << detDropDownList;
        QTest::newRow("text loses binary image") << Ado::adVarWChar << detBinaryImage << detText;
        QTest::newRow("text keeps numeric") << Ado::adVarWChar << detNumeric << detNumeric;
        QTest::newRow("text keeps image path") << Ado::adVarWChar << detImagePath << detImagePath;
        QTest::newRow("binary always image") << Ado::adLongVarBinary << detDropDownList << detBinaryImage;
        QTest::newRow("boolean") << Ado::adBoolean << detText << detBoolean;
        QTest::newRow("number loses none") << Ado::adInteger << detNone << detNumeric;
        QTest::newRow("variant") << Ado::adVariant << detImagePath << detText;
    }
    void entryTypeFitsColumn()
    {
        QFETCH(Ado::DataType, adoType);
        QFETCH(DataEntryType, entryType);
        QFETCH(DataEntryType, expected);
        clsWDOColumnAttributes a;
        // The entry type has to be set before `setColumnInfo`, because it is that call whose
        // adjustment is under test.
        a.getColumnFormatting()->setDataEntryType(entryType);
        a.setColumnInfo(QStringLiteral("C"), adoType, false);
        QCOMPARE(a.getDataEntryType(), int(expected));
    }

    void settersAndCaptions()
    {
        clsWDOColumnAttributes a;
        QVERIFY(a.isCaptionBackColorEnabled());
        // The constant does not fit a positive int; the cast turns it into -2147483633, the form
        // in which the getter returns it.
        QCOMPARE(a.getCaptionBackColor(), int(0x8000000F));
        // The argument becomes the tab index. A reset object differs from a newly constructed one:
        // the caption back color is now disabled.
        a.resetColumnAttributes(4);
        QVERIFY(!a.isCaptionBackColorEnabled());
        QCOMPARE(a.getTabIndex(), 4);
        // Widths below 300 are raised to 300, so 299, 0 and -2 all end there. The exception is -1,
        // which is kept as a value of its own.
        for (auto [given, stored] : {std::pair{299, 300}, {0, 300}, {-2, 300}, {-1, -1}, {300, 300}, {1440, 1440}}) {
            a.setFlexGridColumnWidth(given);
            QCOMPARE(a.getFlexGridColumnWidth(), stored);
        }
        a.setColumnInfo(QStringLiteral("Photo"), Ado::adLongVarBinary, false);
        // On a binary column the placement reads back as cpAbove although cpLeft was set. Once the
        // column becomes text, cpLeft is reported without another call to the setter.
        a.setCaptionPlacement(cpLeft);
        QCOMPARE(a.getCaptionPlacement(), int(cpAbove));
        QVERIFY(a.writeObject().contains(QStringLiteral("<CaptionPlacement>2</CaptionPlacement>")));
        a.setColumnInfo(QStringLiteral("Name"), Ado::adVarWChar, false);
        QCOMPARE(a.getCaptionPlacement(), int(cpLeft));
        // A caption of blanks counts as no caption, so the display caption falls back to the
        // column name.
        a.setCaption(QStringLiteral("   "));
        QCOMPARE(a.getDisplayCaption(), QStringLiteral("Name"));
        a.setColumnAppearance(caCaption, QStringLiteral("Full name"));
        a.setColumnAppearance(caVisible, false);
        // An unknown setting number must leave the caption and visibility set just before
        // untouched.
        a.setColumnAppearance(99, 5); // no such setting
        QCOMPARE(a.getDisplayCaption(), QStringLiteral("Full name"));
        QVERIFY(!a.getIsVisible());
    }

    void roundTripAndComparison()
    {
        clsWDOColumnAttributes a;
        a.setColumnInfo(QStringLiteral("Visits.Amount"), Ado::adCurrency, false);
        // The caption holds characters that have meaning in tagged text, so the round trip fails
        // if they are not escaped and restored.
        a.setCaption(QStringLiteral("Amount <EUR> & \"tax\""));
        a.setCaptionBackColor(-1);
        a.setDataEntryType(detNumeric);
        a.getColumnFormatting()->getNumericFormatting()->setNumDecimalPlaces(2);
        a.setColumnDimensions(10, 20, 300, 40);
        a.setDefaultValue(QStringLiteral("5"));
        a.setDefaultValueUpdateFormula(ufDecrementNumber);
        a.setFlexGridColumnWidth(900);
        a.setEnableAutonumberProcessing(false);
        a.setTabIndex(3);
        clsWDOColumnAttributes b;
        b.readObject(a.writeObject());
        QVERIFY(b.isSameAs(&a));
        // Checked separately because `isSameAs` ignores the tab index: below, b gets 9 while a has
        // 3, and the two still compare equal.
        QCOMPARE(b.getTabIndex(), 3);
        QCOMPARE(b.getFormattedData(1234.5), QStringLiteral("1234.50"));
        b.setTabIndex(9);
        QVERIFY(b.isSameAs(&a));
        // Only the last bound differs, 41 against 40, and that is enough to make the objects
        // unequal.
        b.getColumnBounds()->setBounds(10, 20, 300, 41);
        QVERIFY(!b.isSameAs(&a));
        clsWDOColumnAttributes c;
        c.assignObject(&a);
        QVERIFY(c.isSameAs(&a));
        QVERIFY(!c.isSameAs(nullptr));
        // Reading an empty text changes nothing; c stays equal to a and is not reset.
        c.readObject(QString());
        QVERIFY(c.isSameAs(&a));
    }

    void olderTexts()
    {
        clsWDOColumnAttributes a;
        a.readObject(fixture(QStringLiteral("column_attributes_legacy.txt")));
        QCOMPARE(a.getColumnName(), QStringLiteral("BirthDate"));
        QCOMPARE(a.getColumnType(), int(Ado::adDate));
        QCOMPARE(a.getDefaultValueUpdateFormula(), int(ufCurrentDateMinusDays));
        QCOMPARE(a.getDefaultValue(), QStringLiteral("3"));
        QCOMPARE(a.getFlexGridColumnWidth(), 300);
        // Formatting items stood directly in the block; the date column turns text into date.
        QCOMPARE(a.getDataEntryType(), int(detDateTime));
        QCOMPARE(a.getColumnFormatting()->getDateTimeFormatting()->getDateFormat(), 4);

        // An object that already has column information keeps it: name and auto-number flag
        // survive, while the default value formula is taken from the text. The object above had no
        // name yet and took BirthDate.
        clsWDOColumnAttributes kept;
        kept.setColumnInfo(QStringLiteral("Old"), Ado::adInteger, true);
        kept.readObject(QStringLiteral("<ColumnName>New</ColumnName><DefaultValue>3</DefaultValue>"
                                       "<DefaultValueUpdateFormula>12</DefaultValueUpdateFormula>"));
        QCOMPARE(kept.getColumnName(), QStringLiteral("Old"));
        QVERIFY(kept.getIsAutoNumber());
        QCOMPARE(kept.getDefaultValueUpdateFormula(), int(ufCurrentDatePlusDays));
    }

    void dropDownDefaults()
    {
        clsWDOColumnAttributes a;
        a.setColumnInfo(QStringLiteral("City"), Ado::adVarWChar, false);
        // No formula is set in this part. After a write and read, a drop-down list without a
        // default value has ufNone, and with "Paris" it has ufSpecificValue.
        a.setDataEntryType(detDropDownList);
        QString text = a.writeObject();
        a.readObject(text);
        QCOMPARE(a.getDefaultValueUpdateFormula(), int(ufNone));
        QVERIFY(a.getUpdatedDefaultValue().isEmpty());
        a.setDefaultValue(QStringLiteral("Paris"));
        a.readObject(a.writeObject());
        QCOMPARE(a.getDefaultValueUpdateFormula(), int(ufSpecificValue));
        QCOMPARE(a.getUpdatedDefaultValue(), QStringLiteral("Paris"));
        clsWDOColumnAttributes d;
        d.setColumnInfo(QStringLiteral("Due"), Ado::adDate, false);
        d.setDataEntryType(detDropDownList);
        d.setDefaultValue(QStringLiteral("1/2/2024"));
        // Called directly here, without a round trip. The date column decides the outcome: a
        // default value in a drop-down list becomes ufSetDateTime, not ufSpecificValue.
        d.verifyDefaultValueFormula();
        QCOMPARE(d.getDefaultValueUpdateFormula(), int(ufSetDateTime));
        clsWDOColumnAttributes n;
        n.setColumnInfo(QStringLiteral("Count"), Ado::adInteger, false);
        n.setDefaultValue(QStringLiteral("5"));
        // The stored default stays a plain amount; the formula supplies the sign when the value is
        // produced, so 5 yields "-5".
        n.setDefaultValueUpdateFormula(ufDecrementNumber);
        QCOMPARE(n.getUpdatedDefaultValue(), QStringLiteral("-5"));
    }

    void listLookupAndInsertion()
    {
        clsWDOColumnAttributesList list;
        // On an empty list these calls report failure by a null or false result. Ordering by an
        // empty set of names still succeeds, as there is nothing left unnamed.
        QVERIFY(!list.getFirstColumnAttributes() && !list.pop() && !list.swapColumnPositions("a", "b"));
        QVERIFY(list.OrderAttributesList(aoByNames, {}));
        auto name = makeAttributes(QStringLiteral("Name"));
        QVERIFY(list.add(name.get()));
        // Names are unique regardless of case, brackets and table prefix, so "NAME" and
        // "[Visitors].[Name]" both collide with "Name". A refused `add` returns false.
        QVERIFY(!list.add(makeAttributes(QStringLiteral("NAME")).get()));
        QVERIFY(!list.add(makeAttributes(QStringLiteral("[Visitors].[Name]")).get()));
        QVERIFY(!list.add(nullptr));
        QVERIFY(list.getColumnAttributes(QStringLiteral("Visitors.[Name]")));
        // Position lookup is stricter than `getColumnAttributes`: the table prefix is not
        // stripped, and 0 means not found since positions start at 1.
        QCOMPARE(list.getColumnAttributePosition(QStringLiteral("Visitors.Name")), 0);
        // The list holds a copy, so changing the original has no effect on it.
        // `getColumnAttributes` hands out the stored entry itself, which is why the next caption
        // change sticks.
        name->setCaption(QStringLiteral("changed later"));
        // Without a caption the result is the name as the caller spelled it, here "name" and not
        // the stored "Name".
        QCOMPARE(list.getCaptionForColumn(QStringLiteral("name")), QStringLiteral("name"));
        list.getColumnAttributes("Name")->setCaption(QStringLiteral("Full name"));
        QCOMPARE(list.getCaptionForColumn(QStringLiteral("name")), QStringLiteral("Full name"));
        QCOMPARE(list.getCaptionForColumn(QStringLiteral("Other")), QStringLiteral("Other"));
    }

    void listSynchronize()
    {
        clsWDOColumnAttributesList list;
        for (auto [n, t] : {std::pair{"ID", Ado::adInteger}, {"Name", Ado::adVarWChar}, {"Born", Ado::adDate},
                            {"Gone", Ado::adVarWChar}})
            list.add(makeAttributes(QString::fromLatin1(n), t).get());
        list.getColumnAttributes("Name")->setCaption(QStringLiteral("Full name"));
        // An empty column list is refused and must not wipe the existing entries.
        QVERIFY(!list.synchronize(makeColumns({}).get()));
        QCOMPARE(list.getNumberOfItems(), 4);
        // Born changed type, Gone vanished, Extra is new.
        QVERIFY(list.synchronize(makeColumns({{"extra", Ado::adLongVarWChar}, {"born", Ado::adDBTimeStamp},
                                              {"name", Ado::adVarWChar}, {"id", Ado::adInteger}}).get()));
        // ID and Name match regardless of case and keep their place and spelling. Born is dropped
        // for its changed type and comes back as a new entry, so extra and born are appended in
        // the order of the given columns.
        QCOMPARE(names(list), QStringList({"ID", "Name", "extra", "born"}));
        QCOMPARE(list.getColumnAttributes("Name")->getCaption(), QStringLiteral("Full name"));
        QCOMPARE(list.getColumnAttributes("born")->getDataEntryType(), int(detDateTime));
    }

    void listOrdering_data()
    {
        QTest::addColumn<AttributesOrder>("style");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("left to right") << aoAcrossThenDown << QStringList({"A", "B", "C", "D"});
        QTest::newRow("top to bottom") << aoDownThenAcross << QStringList({"A", "C", "B", "D"});
        // B has tab 1, D and A share 3, and C has INT_MAX and goes last. D precedes A because it
        // was added first; position does not break the tie.
        QTest::newRow("tab order") << aoByTabOrder << QStringList({"B", "D", "A", "C"});
        // A value outside the known styles makes the call return false and leaves the insertion
        // order D, C, B, A.
        QTest::newRow("unknown style") << AttributesOrder(5) << QStringList({"D", "C", "B", "A"});
    }
    void listOrdering()
    {
        QFETCH(AttributesOrder, style);
        QFETCH(QStringList, expected);
        clsWDOColumnAttributesList list;
        // The fields form a grid with A and B in the upper row and C and D below. They are added
        // in reverse, so a sort that does nothing cannot pass the first three rows.
        const struct { const char* name; int x, y, tab; } fields[] = {
            {"D", 100, 90, 3}, {"C", 10, 90, INT_MAX}, {"B", 100, 10, 1}, {"A", 10, 10, 3}};
        for (const auto& f : fields) {
            auto a = makeAttributes(QString::fromLatin1(f.name));
            a->setColumnDimensions(f.x, f.y, 50, 20);
            a->setTabIndex(f.tab);
            list.add(a.get());
        }
        QCOMPARE(list.OrderAttributesList(style), style <= aoByTabOrder);
        QCOMPARE(names(list), expected);
    }

    void listByNamesAndSwap()
    {
        clsWDOColumnAttributesList list;
        for (const char* n : {"a", "b", "c", "d", "e", "f", "g"})
            list.add(makeAttributes(QString::fromLatin1(n)).get());
        // The two entries trade places and the rest stay put: abcdefg becomes aecdbfg. If either
        // name is unknown, nothing moves.
        QVERIFY(list.swapColumnPositions("b", "E"));
        QCOMPARE(names(list).join(""), QStringLiteral("aecdbfg"));
        QVERIFY(!list.swapColumnPositions("b", "zz"));
        QCOMPARE(names(list).join(""), QStringLiteral("aecdbfg"));
        // The names must cover the whole list. Six names for seven entries fail, and so do seven
        // names when one of them is unknown.
        QVERIFY(!list.OrderAttributesList(aoByNames, {"g", "f", "e", "d", "c", "b"}));
        QVERIFY(!list.OrderAttributesList(aoByNames, {"g", "f", "e", "d", "c", "b", "x"}));
        QVERIFY(list.OrderAttributesList(aoByNames, {"g", "f", "e", "d", "c", "b", "a"}));
        QCOMPARE(names(list).join(""), QStringLiteral("gfedcba"));
    }

    void visibleColumnsAndCaptions()
    {
        clsWDOColumnAttributesList list;
        list.add(makeAttributes("First").get());
        list.add(makeAttributes("Second").get());
        list.add(makeAttributes("Third").get());
        list.getColumnAttributes("First")->setCaption("1st");
        list.getColumnAttributes("Third")->setIsVisible(false);
        auto columns = makeColumns({{"First", Ado::adVarWChar}, {"Second", Ado::adVarWChar}, {"Third", Ado::adVarWChar},
                                     {"Loose", Ado::adVarWChar}});
        // Third is hidden and Loose has no attributes, so neither yields a caption. Second has no
        // caption and shows its name.
        QCOMPARE(list.getDelimitedCaptions(",", "", columns.get()), QStringLiteral("1st,Second"));
        QCOMPARE(list.getDelimitedCaptions("\t", "\"", columns.get()), QStringLiteral("\"1st\"\t\"Second\""));
        // Here a column without attributes counts as visible, so Loose is included, unlike in the
        // captions and in the name array, which is built from the list alone.
        QCOMPARE(list.getVisibleColumnList(columns)->getColumnNames(), QStringList({"First", "Second", "Loose"}));
        QCOMPARE(list.getVisibleColumnNameArray(), QStringList({"First", "Second"}));
        // Moves the entry at position 3 to position 1 and shifts the others back. The ordered
        // column list keeps hidden columns and puts those without attributes last.
        list.repositionColumn(3, 1);
        QCOMPARE(list.getOrderedColumnList(columns)->getColumnNames(),
                 QStringList({"Third", "First", "Second", "Loose"}));
    }

    void listRoundTrip()
    {
        clsWDOColumnAttributesList list;
        list.add(makeAttributes("Name").get());
        list.add(makeAttributes("Photo", Ado::adLongVarBinary).get());
        clsWDOColumnAttributesList copy;
        copy.readObject(list.writeObject());
        QVERIFY(copy.isSameAs(&list));
        // Both lists still hold the same entries, so this shows that comparing lists takes order
        // into account.
        copy.lowerPosition(1);
        QVERIFY(!copy.isSameAs(&list));
        // An empty text is ignored and the two entries stay, whereas a non-empty text without the
        // expected content clears the list.
        copy.readObject(QString());
        QCOMPARE(copy.getNumberOfItems(), 2);
        copy.readObject(QStringLiteral("<Other>\r\n</Other>"));
        QCOMPARE(copy.getNumberOfItems(), 0);
        // A count that does not match the items reads as an empty list.
        copy.readObject(list.writeObject().replace("<NumberOfItems>2<", "<NumberOfItems>3<"));
        QCOMPARE(copy.getNumberOfItems(), 0);
    }

    void workstationCopy()
    {
        QCOMPARE(clsWDOColumnAttributesList::getWorkstationKey(12, QStringLiteral("Lookup")),
                 QStringLiteral("CardSource_12_Lookup_ColumnAttributesList"));
        // A blank name adds neither text nor a second underscore to the key. Negative numbers
        // appear with their sign.
        QCOMPARE(clsWDOColumnAttributesList::getWorkstationKey(-3, QStringLiteral("  ")),
                 QStringLiteral("CardSource_-3_ColumnAttributesList"));

        // Declared before the database so that it is destroyed after it; the directory with
        // client.db is removed only once db is gone.
        QTemporaryDir dir;
        clsQuendelClientDB db;
        QVERIFY(db.loadDB(dir.filePath(QStringLiteral("client.db"))));
        auto columns = makeColumns({{"ID", Ado::adInteger}, {"Name", Ado::adVarWChar}, {"Photo", Ado::adLongVarBinary}});

        clsWDOColumnAttributesList list;
        list.synchronize(columns.get());
        // Nothing has been saved under number 7 yet, so the list keeps the order it got from the
        // columns.
        list.synchronizeWorkstationAttributes(&db, 7, columns.get(), QString());
        QCOMPARE(names(list), QStringList({"ID", "Name", "Photo"}));

        clsWDOColumnAttributesList saved;
        // Edits go to a separate copy, so that whatever later appears in `list` must have come
        // through the database.
        saved.assignObject(&list);
        saved.getColumnAttributes("Name")->setFlexGridColumnWidth(2000);
        saved.getColumnAttributes("Name")->setCaption(QStringLiteral("not taken over"));
        saved.getColumnAttributes("Photo")->getColumnFormatting()->getBinaryFormatting()->getImageAttributes()->setAngle(90);
        saved.repositionColumn(3, 1);
        saved.saveAttributesToWorkstation(&db, 7, QString());

        list.getColumnAttributes("ID")->setFlexGridColumnWidth(500);
        // The saved order, widths and image angle replace those in the list, but the caption does
        // not. The saved width wins even when it is -1: the 500 just set for ID is lost.
        list.synchronizeWorkstationAttributes(&db, 7, columns.get(), QString());
        QCOMPARE(names(list), QStringList({"Photo", "ID", "Name"}));
        QCOMPARE(list.getColumnAttributes("Name")->getFlexGridColumnWidth(), 2000);
        QVERIFY(list.getColumnAttributes("Name")->getCaption().isEmpty());
        QCOMPARE(list.getColumnAttributes("ID")->getFlexGridColumnWidth(), -1);
        QCOMPARE(list.getColumnAttributes("Photo")
                     ->getColumnFormatting()->getBinaryFormatting()->getImageAttributes()->getAngle(), 90);

        // The order is taken only when the list holds exactly the given columns.
        auto more = makeColumns({{"ID", Ado::adInteger}, {"Name", Ado::adVarWChar}, {"Photo", Ado::adLongVarBinary},
                                 {"Extra", Ado::adVarWChar}});
        // This list has three entries while four columns are given, so the saved order Photo, ID,
        // Name is not applied.
        clsWDOColumnAttributesList other;
        other.synchronize(columns.get());
        other.synchronizeWorkstationAttributes(&db, 7, more.get(), QString());
        QCOMPARE(names(other), QStringList({"ID", "Name", "Photo"}));
        // Without a running application nothing happens.
        other.saveAttributesToWorkstation(7);
    }
};

// Generates `main` and runs the private slots as tests. The .moc include below is needed because a
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(tst_ColumnAttributes)
#include "tst_columnattributes.moc"
