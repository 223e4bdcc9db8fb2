// The list, combo-box and list-view helpers and the box fillers, on real widgets.
#include "base/modCLShare.h"
#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOColumnValue.h"
#include "data/format/clsDBColumnFormatting.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "data/format/clsDropDownListProperties.h"
#include "base/modDialogs.h"
#include "util/clsItemDescList.h"
#include "util/ui/modListVBControlsWindows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace modListVBControls;

namespace {

// The caller owns the returned box, which has no parent; the tests hold it in a unique_ptr.
QListWidget* listBox(const QStringList& texts, QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection,
                     int style = vbListBoxStandard)
{
    auto* box = new QListWidget;
    box->setSelectionMode(mode);
    setListBoxStyle(box, style);
    for (const QString& t : texts)
        box->addItem(t);
    setListBoxStyle(box, style); // items added before the style get their check boxes too
    return box;
}

// Each row must exist, since item() returns null beyond the end and the result is used unchecked.
void check(QListWidget* box, const QList<int>& rows)
{
    for (int r : rows)
        box->item(r)->setCheckState(Qt::Checked);
}

QStringList texts(const QComboBox& box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

// An item without data adds an invalid QVariant, so the list keeps one entry per item and can be
// compared by position.
QVariantList data(const QComboBox& box)
{
    QVariantList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemData(i);
    return out;
}

// Without the last two arguments this makes an ordinary column, neither counted up by the database
// nor part of a key.
clsWDOXColumn::Ptr column(const QString& name, int type, bool autoNumber = false, int keyType = 0)
{
    auto c = std::make_shared<clsWDOXColumn>();
    c->setColumnName(name);
    c->setColumnType(type);
    c->setIsAutoNumber(autoNumber);
    c->setKeyType(keyType);
    return c;
}

} // namespace

// The slots work on real widgets that are never shown. They share the two members below, which
// init resets before each run; the message answerer and the launchers set in initTestCase reach
// them through this object.
class tst_ListControls : public QObject
{
    Q_OBJECT

    QStringList m_reported;
    // A null text means that the user accepts the proposed name; any other text is what was typed.
    QString m_answer;

private slots:
    void initTestCase()
    {
        // Replies OK without showing a box, so a reported problem cannot halt the run, and keeps
        // the prompt for counting.
        modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString&) {
            m_reported << prompt;
            return int(modCLShare::vbOK);
        });
        // Replaces the input dialog. modDialogs keeps the shared pointer, but the launcher holds
        // only a raw pointer to the test object, so it can be used only while that object lives.
        struct Launchers : infLaunchers {
            tst_ListControls* test;
            explicit Launchers(tst_ListControls* t) : test(t) {}
            std::optional<QString> askForText(const QString&, const QString&, const QString& proposed) override
            {
                return test->m_answer.isNull() ? proposed : test->m_answer;
            }
        };
        modDialogs::setLaunchers(std::make_shared<Launchers>(this));
    }
    // QString() and not "": only a null text makes askForText return the proposal.
    void init() { m_reported.clear(); m_answer = QString(); }

    void selectingByText()
    {
        QComboBox combo;
        combo.addItems({"Apple", "apple", "Pear"});
        // Adding items to an empty combo box makes the first one current, so this is needed to
        // start without a current item.
        combo.setCurrentIndex(-1);
        // Case is ignored and the first match wins, so "APPLE" gives index 0 and not "apple" at 1.
        QVERIFY(selectItemByText(&combo, "APPLE"));
        QCOMPARE(combo.currentIndex(), 0);
        combo.setCurrentIndex(2);
        QVERIFY(!selectItemByText(&combo, "Plum"));
        QCOMPARE(combo.currentIndex(), 2); // no match leaves the current item
        combo.setCurrentIndex(-1);
        QVERIFY(!selectItemByText(&combo, "Plum"));
        QCOMPARE(combo.currentIndex(), 0); // but a box without one gets its first

        // The list-box form compares exactly.
        std::unique_ptr<QListWidget> single(listBox({"Apple", "apple"}));
        selectListBoxItemByText(single.get(), "APPLE");
        // "APPLE" matches neither item exactly. A single-select box then falls back to its first
        // row, while the extended one below stays without a current row.
        QCOMPARE(single->currentRow(), 0);
        std::unique_ptr<QListWidget> extended(listBox({"Apple", "apple"}, QAbstractItemView::ExtendedSelection));
        selectListBoxItemByText(extended.get(), "APPLE");
        QCOMPARE(extended->currentRow(), -1);
        selectListBoxItemByText(extended.get(), "apple");
        QVERIFY(extended->item(1)->isSelected());
        QVERIFY(!extended->item(0)->isSelected());

        QCOMPARE(getListIndexForText(&combo, "pear"), 2);
        QCOMPARE(getListIndexForText(&combo, "plum"), -1);
        QCOMPARE(getListIndexForText(nullptr, "pear"), -1);
        QComboBox empty;
        QCOMPARE(getListIndexForText(&empty, "pear"), -1);
        // The helpers take any widget; one that is neither a list nor a combo box is passed over
        // and counts as containing nothing.
        QLineEdit notABox;
        selectListItemAtIndex(&notABox, 0);
        QVERIFY(!doesListContainText(&notABox, "x"));
    }

    void comboText()
    {
        QComboBox combo;
        combo.setEditable(true);
        combo.addItems({"Red", "Green"});
        setComboText(&combo, "green");
        QCOMPARE(combo.currentIndex(), 1);
        // Selecting "Green" would show its own spelling, so the given text has to be put in after
        // the item is selected.
        QCOMPARE(combo.currentText(), "green"); // the text as given, once the item is selected
        setComboText(&combo, "Blue");
        QCOMPARE(combo.currentText(), "Blue");
        QCOMPARE(getSelectedItemsText(&combo), "Blue");
    }

    void addOrRemove()
    {
        QComboBox combo;
        combo.addItems({"One", "Two"});
        combo.setCurrentIndex(1);
        // "two" is already there apart from case, so nothing is added and the call still succeeds.
        // The current item moves from 1 to 0.
        QVERIFY(addOrRemoveListItem(&combo, "two", 9, true));
        QCOMPARE(texts(combo), (QStringList{"One", "Two"}));
        QCOMPARE(combo.currentIndex(), 0);
        QVERIFY(addOrRemoveListItem(&combo, "Three", 9, true));
        // The number passed becomes the new item's data; the "Two" that already existed was not
        // duplicated to carry it.
        QCOMPARE(combo.itemData(2).toInt(), 9);
        QVERIFY(addOrRemoveListItem(&combo, "TWO", 0, false));
        QCOMPARE(texts(combo), (QStringList{"One", "Three"}));
    }

    void selectingByItemData_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("current");
        QTest::newRow("decimal text") << "5" << 1;
        // The value is compared as text with the decimal form of the item data. 5 is written "5",
        // so "05" and "5.0" find nothing, and the box, which had no current item, gets its first.
        QTest::newRow("leading zero matches nothing") << "05" << 0;
        QTest::newRow("fraction matches nothing") << "5.0" << 0;
    }
    void selectingByItemData()
    {
        QFETCH(QString, value);
        QComboBox combo;
        combo.addItem("a", 4);
        combo.addItem("b", 5);
        combo.setCurrentIndex(-1);
        selectItemByItemData(&combo, value);
        QTEST(combo.currentIndex(), "current");

        // 7 is a marker that no lookup here returns. A failed search overwrites it with -1, while
        // a null box leaves it untouched.
        int index = 7;
        QCOMPARE(getListTextForItemData(&combo, 5, index), "b");
        QCOMPARE(index, 1);
        QCOMPARE(getListTextForItemData(&combo, 6, index), QString());
        QCOMPARE(index, -1);
        index = 7;
        getListTextForItemData(nullptr, 5, index);
        QCOMPARE(index, 7);
        QVERIFY(doesComboContainItemData(&combo, 4));
        QVERIFY(!doesComboContainItemData(&combo, 0));
    }

    void multipleSelection()
    {
        // Three texts: a single-select box selects only the first one's item, a box of check boxes checks all.
        const QStringList wanted = {"b", "c", "d"};
        std::unique_ptr<QListWidget> single(listBox({"a", "b", "c", "d"}));
        selectListBoxItemsFromCollection(single.get(), &wanted);
        QCOMPARE(getSelectedItemsCollectionFromListBox(single.get()), QStringList{"b"});
        std::unique_ptr<QListWidget> checks(listBox({"a", "b", "c", "d"}, QAbstractItemView::SingleSelection, vbListBoxCheckbox));
        selectListBoxItemsFromCollection(checks.get(), &wanted);
        QCOMPARE(getSelectedItemsCollectionFromListBox(checks.get()), wanted);

        // Item data of the checked items, and selecting by it.
        for (int i = 0; i < checks->count(); ++i)
            checks->item(i)->setData(Qt::UserRole, (i + 1) * 10);
        // The data are 10 to 40 for a to d, so the checked b, c and d give 20, 30 and 40.
        QCOMPARE(*getSelectedItemDataCollection(checks.get()), (QList<int>{20, 30, 40}));
        // Null for a missing box, as distinct from an empty list.
        QVERIFY(!getSelectedItemDataCollection(nullptr));
        // 99 belongs to no item and is skipped. The earlier checks on b and c are cleared, so just
        // a and d remain.
        const QList<int> values = {10, 99, 40};
        selectListBoxItemsByItemData(checks.get(), &values);
        QCOMPARE(getSelectedItemsCollectionFromListBox(checks.get()), (QStringList{"a", "d"}));
        QVERIFY(hasSelectedItem(checks.get()));
        QVERIFY(!areAllListBoxItemsSelected(checks.get()));
        selectAllListBoxItems(checks.get());
        QVERIFY(areAllListBoxItemsSelected(checks.get()));
        QCOMPARE(checks->currentRow(), 0);
        resetListBoxSelection(checks.get());
        QVERIFY(!hasSelectedItem(checks.get()));

        // Check-box box, items 2 and 5 checked: the first checked item's text.
        std::unique_ptr<QListWidget> five(listBox({"0", "1", "2", "3", "4", "5"}, QAbstractItemView::SingleSelection, vbListBoxCheckbox));
        check(five.get(), {2, 5});
        QCOMPARE(getSelectedItemsText(five.get()), "2");
        // Simple multiple selection is multi-select for reading, single-select for selecting.
        std::unique_ptr<QListWidget> simple(listBox({"x", "y"}, QAbstractItemView::MultiSelection));
        simple->item(1)->setSelected(true);
        QCOMPARE(getSelectedItemsText(simple.get()), "y");
        // Although "y" is selected, this call treats the box as single-select, and setSelected
        // does not make an item current.
        QVERIFY(!hasSelectedItem(simple.get()));
    }

    void uniqueNames()
    {
        QComboBox combo;
        combo.addItems({"F1", "f3", "F03", "Fx9", "F"});
        // The numbers after the base, with case ignored, are 1, 3 and 3 from "F03"; "Fx9" and the
        // bare "F" have none. The highest is 3, so the next is 4.
        QCOMPARE(getUniqueNameForNewListItem(&combo, "F"), "F4");
        QComboBox empty;
        QCOMPARE(getUniqueNameForNewListItem(&empty, "F"), "F1");
        QCOMPARE(getUniqueNameForNewListItem(nullptr, "F"), "F1");
        // 99999999999 exceeds the 32-bit limit of 2147483647. The result is then an empty name and
        // one report, not a wrapped number.
        combo.addItem("F99999999999");
        QCOMPARE(getUniqueNameForNewListItem(&combo, "F"), QString());
        QCOMPARE(m_reported.size(), 1);

        std::unique_ptr<QListWidget> box(listBox({"Group1"}));
        // The answer is trimmed first and cut afterwards: "A very long name" shortened to 6
        // characters is "A very". Cutting first would keep the leading blanks.
        m_answer = QStringLiteral("  A very long name  ");
        QCOMPARE(promptForNewListItemName(box.get(), "Group", "Name:", "New", 6, false), "A very");
        m_answer = QString();
        // The null answer accepts the proposal, which is "Group2" because "Group1" is in the box.
        QCOMPARE(promptForNewListItemName(box.get(), "Group", "Name:", "New", 20, false), "Group2");
    }

    void afterDelete_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expected");
        QTest::newRow("single select, first current") << 0 << 5 << QList<int>{} << 0 << -1;
        // The expected index counts the items as they are before the deletion. In a single-select
        // box it is the item above the current one, and -1 if there is none.
        QTest::newRow("single select, item above") << 0 << 5 << QList<int>{} << 3 << 2;
        // Rows 1 to 3 would be deleted. From row 2 the survivors 0 and 4 are equally far away, and
        // the one above wins.
        QTest::newRow("nearest unchecked, above first") << 1 << 5 << QList<int>{1, 2, 3} << 2 << 0;
        // Row 4 is not checked and so is not deleted; it remains the choice, still under its old
        // index.
        QTest::newRow("current unchecked stays") << 1 << 5 << QList<int>{1, 2, 3} << 4 << 4;
        QTest::newRow("all checked") << 1 << 3 << QList<int>{0, 1, 2} << 1 << -1;
        // Without a current item there is no place to search from, so the result is -1 although
        // rows 1 and 2 would survive.
        QTest::newRow("nothing current") << 1 << 3 << QList<int>{0} << -1 << -1;
    }
    void afterDelete()
    {
        QFETCH(int, style);
        QFETCH(int, items);
        QFETCH(QList<int>, checked);
        QFETCH(int, current);
        QStringList names;
        for (int i = 0; i < items; ++i)
            names << QStringLiteral("item %1").arg(i);
        std::unique_ptr<QListWidget> box(listBox(names, QAbstractItemView::SingleSelection, style));
        check(box.get(), checked);
        // Set explicitly for each row; -1 leaves the box without a current item.
        box->setCurrentRow(current);
        QTEST(getIndexToSelectAfterDelete(box.get()), "expected");
        QFETCH(int, expected);
        // The text helper has to agree with the index helper, with an empty text for -1.
        QCOMPARE(getTextToSelectAfterDelete(box.get()), expected < 0 ? QString() : names.at(expected));
    }

    void typingCompletion()
    {
        QComboBox combo;
        combo.setEditable(true);
        combo.addItems({"Smith", "Smithers"});
        combo.setCurrentIndex(-1);
        combo.setEditText("Smi");
        combo.lineEdit()->setCursorPosition(3);
        // "Smi" plus this key makes "Smit", and the first item that begins so is "Smith". The
        // completed "h" is left selected so that the next key types over it.
        int key = 't';
        autoCompleteComboKeyPress(&combo, key);
        // Zero tells the caller that the key has been dealt with; otherwise the box would insert
        // the "t" a second time.
        QCOMPARE(key, 0);
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(combo.lineEdit()->text(), "Smith");
        QCOMPARE(combo.lineEdit()->selectedText(), "h");

        key = 'z';
        autoCompleteComboKeyPress(&combo, key); // replaces the selected "h"
        // "Smitz" begins no item, so the current item is dropped while the typed text stays.
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.lineEdit()->text(), "Smitz");
        int backspace = 8;
        autoCompleteComboKeyPress(&combo, backspace);
        // Backspace is left to the box: the key comes back unchanged, and completing here would
        // undo the deletion.
        QCOMPARE(backspace, 8);
    }

    void listViews()
    {
        QTreeWidget view;
        QCOMPARE(getNumberOfCheckedListViewItems(&view), 0);
        // Without check boxes the result is null, not an empty list; the same goes for a
        // single-select view with nothing selected.
        QVERIFY(!getCheckedListViewItems(&view));
        QVERIFY(!getSelectedListViewItems(&view));
        QCOMPARE(getListItemIndexForTagLV(&view, 7), 0);

        auto* seven = new QTreeWidgetItem(&view, {"Seven"});
        // The tag is held as item data of the first column. It is stored as text here, which
        // matters for the lookup with the number 7.
        seven->setData(0, Qt::UserRole, QStringLiteral("7"));
        auto* blank = new QTreeWidgetItem(&view, {" "});
        blank->setData(0, Qt::UserRole, QStringLiteral("B"));
        new QTreeWidgetItem(&view, {"Other"});
        QCOMPARE(getListItemIndexForTagLV(&view, QStringLiteral("b")), 0);
        // Indexes in the view count from 1, and 0 means "not found". Tags are compared with case
        // and type: "b" does not find "B", nor the number 7 the text "7".
        QCOMPARE(getListItemIndexForTagLV(&view, QStringLiteral("B")), 2);
        QCOMPARE(getListItemIndexForTagLV(&view, 7), 0);
        // A search text of blanks is refused outright, even though an item with a blank text
        // exists.
        QVERIFY(!selectListViewItemByText(&view, "  "));
        QVERIFY(!blank->isSelected());

        // Single select: the current item when it is selected.
        QVERIFY(!getSelectedListViewItems(&view));
        QVERIFY(selectListViewItemByText(&view, "other"));
        view.setCurrentItem(view.topLevelItem(2));
        QCOMPARE(getSelectedListViewItems(&view)->size(), 1);
        QVERIFY(!getMultiSelectedListViewItems(&view));

        // Check boxes come first, whatever is selected.
        setListViewCheckBoxes(&view, true);
        // The view now has check boxes, so with none checked the result is an empty list and no
        // longer null.
        QCOMPARE(getCheckedListViewItems(&view)->size(), 0);
        // "Other" is still selected, but once check boxes are shown only the checks count.
        QCOMPARE(getSelectedListViewItems(&view)->size(), 0);
        seven->setCheckState(0, Qt::Checked);
        QCOMPARE(getNumberOfCheckedListViewItems(&view), 1);
        QCOMPARE(getSelectedListViewItems(&view)->first(), seven);

        setListViewCheckBoxes(&view, false);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        seven->setSelected(true);
        // "Other" has stayed selected since the single-select part, and "Seven" joins it.
        QCOMPARE(getSelectedListViewItems(&view)->size(), 2);
    }

    void collectionFiller()
    {
        QComboBox combo;
        const QStringList items = {"a", "b", "c"};
        const QVariantList twoData = {1, 2};
        // Two data values do not fit three items, so none is used at all, and every item, the
        // leading blank included, has no data.
        fillBoxWithCollection(&combo, &items, &twoData, true);
        QCOMPARE(texts(combo), (QStringList{"", "a", "b", "c"}));
        QCOMPARE(data(combo), (QVariantList{{}, {}, {}, {}}));
        QCOMPARE(combo.currentIndex(), 0);
        const QVariantList threeData = {1, 2, 3};
        fillBoxWithCollection(&combo, &items, &threeData, false);
        // With matching counts the data are assigned by position; no blank was asked for, so index
        // 2 is "c".
        QCOMPARE(combo.itemData(2).toInt(), 3);
        // Without a collection the box is emptied, and the blank that was asked for is not added
        // either.
        fillBoxWithCollection(&combo, nullptr, nullptr, true);
        QCOMPARE(combo.count(), 0);
    }

    void columnFillers()
    {
        clsWDOXColumnList columns;
        columns.addColumn(column("ID", Ado::adInteger, true, Ado::adKeyPrimary));
        columns.addColumn(column("LastName", Ado::adVarWChar));
        columns.addColumn(column("Active", Ado::adBoolean));
        columns.addColumn(column("LName", Ado::adVarWChar));

        QComboBox combo;
        fillBoxWithColumnList(&combo, &columns, true, true, true, true);
        // Two special entries come first, with data 0 and -1, and then the columns with their type
        // as data. The "ID" column is left out.
        QCOMPARE(texts(combo).mid(2), (QStringList{"LastName", "Active", "LName"}));
        QCOMPARE(combo.itemData(0).toInt(), 0);
        QCOMPARE(combo.itemData(1).toInt(), -1);
        QVERIFY(combo.itemText(1).endsWith("Preview"));
        QCOMPARE(combo.itemData(2).toInt(), int(Ado::adVarWChar));
        QCOMPARE(combo.currentIndex(), -1);
        fillBoxWithColumnList(nullptr, &columns, false, false, false, false);
        // A missing box is reported once, not passed over in silence.
        QCOMPARE(m_reported.size(), 1);

        // Kept for comparison: the filler changes the background colour in the second call below.
        const QPalette plain = combo.palette();
        fillBoxWithMappingColumns(&combo, "Last Name", false, false, &columns, "lastname", false, true);
        // "lastname" names the column directly, apart from case, so the box keeps its normal
        // colour.
        QCOMPARE(combo.currentText(), "LastName");
        QCOMPARE(combo.palette().color(QPalette::Base), plain.color(QPalette::Base));
        fillBoxWithMappingColumns(&combo, "L-Name", false, false, &columns, "", false, true);
        // No column is named here, so one is looked for: "L-Name" matches "LName" once the hyphen
        // is disregarded. Such a match is shown in the tooltip background colour, which sets it
        // apart from a column that was named.
        QCOMPARE(combo.currentText(), "LName");
        QCOMPARE(combo.palette().color(QPalette::Base), QApplication::palette().color(QPalette::ToolTipBase));

        QComboBox key;
        fillBoxWithMappingColumns(&key, "Nothing", true, false, &columns, "", false, false);
        // Nothing resembles "Nothing", but for a key field the primary key column is taken.
        QCOMPARE(key.currentText(), "ID");
        QComboBox blank;
        fillBoxWithMappingColumns(&blank, "Nothing", false, false, &columns, "", true, false);
        QCOMPARE(blank.currentIndex(), 0);
        QCOMPARE(blank.currentText(), QString());
        QComboBox booleans;
        clsWDOXColumnList noBooleans;
        noBooleans.addColumn(column("Name", Ado::adVarWChar));
        fillBoxWithMappingColumns(&booleans, "x", false, true, &noBooleans, "", true, false);
        // Only boolean columns were asked for and the list has none, so just the blank entry is
        // left and becomes current.
        QCOMPARE(texts(booleans), QStringList{""});
        QCOMPARE(booleans.currentIndex(), 0);
        booleans.addItem("kept");
        fillBoxWithMappingColumns(&booleans, "x", false, true, nullptr, "", true, false);
        QCOMPARE(booleans.count(), 2); // no column list: the box is left alone
    }

    void itemDescFiller()
    {
        QComboBox combo;
        std::shared_ptr<clsItemDescList> list;
        // The list is passed by reference and starts out null; the filler creates it, so the test
        // can add to the same list afterwards.
        fillBoxWithItemDescList(&combo, list, true, true);
        QVERIFY(list);
        QCOMPARE(texts(combo), QStringList{"<None>"});
        QCOMPARE(combo.currentIndex(), -1);
        list->addItem("North", nullptr, 4);
        list->addItem("South", nullptr, 9);
        fillBoxWithItemDescList(&combo, list, true, true);
        QCOMPARE(texts(combo), (QStringList{"<None>", "North", "South"}));
        // The current item depends on the contents: nothing while the list is empty, the first
        // entry once it has any.
        QCOMPARE(combo.currentIndex(), 0);
        // The item data is the descriptor's ID, 9 for "South", not its position.
        QCOMPARE(combo.itemData(2).toInt(), 9);
    }

    void formulaFillers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("entryType");
        QTest::addColumn<bool>("defaults");
        QTest::addColumn<QVariantList>("codes");
        // The codes are the item data in the order of the box after the leading blank, so changing
        // the order of the entries fails the row.
        QTest::newRow("update boolean") << int(Ado::adBoolean) << 0 << false << QVariantList{2, 3};
        QTest::newRow("update binary") << int(Ado::adLongVarBinary) << 0 << false << QVariantList{1};
        QTest::newRow("update numeric") << int(Ado::adInteger) << 0 << false << QVariantList{8, 18, 25, 7, 9};
        QTest::newRow("default date list") << int(Ado::adDate) << int(detDropDownList) << true << QVariantList{10};
        QTest::newRow("default text list") << int(Ado::adVarWChar) << int(detDropDownList) << true << QVariantList{14};
        // The entry type outranks the column type: a text column entered as a boolean gets the two
        // boolean codes.
        QTest::newRow("default text as boolean") << int(Ado::adVarWChar) << int(detBoolean) << true << QVariantList{2, 3};
        QTest::newRow("default numeric") << int(Ado::adDouble) << 0 << true << QVariantList{14, 25};
        // No default suits binary data, so only the blank is expected.
        QTest::newRow("default binary") << int(Ado::adLongVarBinary) << 0 << true << QVariantList{};
        QTest::newRow("default date")
            << int(Ado::adDate) << 2 << true << QVariantList{21, 12, 19, 22, 11, 13, 20, 23, 24, 10};
    }
    void formulaFillers()
    {
        QFETCH(int, type);
        QFETCH(int, entryType);
        QFETCH(bool, defaults);
        QFETCH(QVariantList, codes);
        QComboBox combo;
        if (defaults)
            fillBoxWithDefaultValueFormulas(&combo, type, entryType, true);
        else
            fillBoxWithAutoUpdateFormulas(&combo, type, true);
        QCOMPARE(combo.itemText(0), QString());
        QCOMPARE(combo.itemData(0).toInt(), 0);
        // The blank with data 0 has been checked above, so it is cut off before the codes are
        // compared.
        QCOMPARE(data(combo).mid(1), codes);
        QCOMPARE(combo.currentIndex(), -1);
        // Ties the codes to their texts: 2 is "Set to True" and 3 is "Set to False".
        if (type == Ado::adBoolean)
            QCOMPARE(texts(combo).mid(1), (QStringList{"Set to True", "Set to False"}));
    }

    void choiceFillers()
    {
        QComboBox combo;
        fillBoxWithParameterTypes(&combo, false);
        QCOMPARE(texts(combo), (QStringList{"Fixed Value", "Database Field"}));
        // The codes are 1 and 3, so the index in the box cannot be used in place of the item data.
        QCOMPARE(data(combo), (QVariantList{1, 3}));
        fillBoxWithTwoChoices(&combo);
        QCOMPARE(texts(combo), (QStringList{"True / False", "Yes / No"}));
        QCOMPARE(combo.currentIndex(), 0);
        // The number is the index in the list filled just above, where 1 is "Yes / No". 2 lies
        // past its end and leaves the box empty.
        fillBoxWithTwoChoiceValues(&combo, 1);
        QCOMPARE(texts(combo), (QStringList{"Yes", "No"}));
        QCOMPARE(combo.currentIndex(), 0);
        fillBoxWithTwoChoiceValues(&combo, 2);
        QCOMPARE(combo.count(), 0);
    }

    void dropDownEntries_data()
    {
        QTest::addColumn<QString>("engine");
        // Each engine becomes a row of its own, so a failure names the engine.
        for (const QString& engine : TestDatabase::engines())
            QTest::newRow(qPrintable(engine)) << engine;
    }
    void dropDownEntries()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        QString reason;
        // An engine that cannot be set up here is skipped with its reason and does not count as a
        // failure.
        if (!db.create(&reason))
            QSKIP(qPrintable(reason));
        AdoConnectionPtr c = db.open();
        QVERIFY(c);
        const auto q = [&c](const QString& n) { return c->dialect().quoteIdentifier(n); };
        // The names contain double quotes, an apostrophe and a semicolon, so a query that puts
        // them in unquoted, or quotes them without doubling, fails.
        const QString table = QStringLiteral("Staff \"list\"");
        const QString dept = QStringLiteral("Dept'; DROP");
        QVERIFY(c->execute(QStringLiteral("CREATE TABLE %1 (%2 %3)")
                               .arg(q(table), q(dept), c->dialect().columnTypeName(Ado::adVarWChar, 40))));
        // "Sales" twice, a null and an apostrophe: the values that show whether the filler removes
        // duplicates, copes with nulls and keeps quotes intact.
        for (const QVariant& v : QVariantList{"Sales", "Admin", "Sales", QVariant(), "O'Hara"})
            QVERIFY(c->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(q(table), q(dept)), {v}));

        clsWDOSession session;
        clsWDOAddress address;
        address.setDBType(dskConnectionString);
        address.setConnectionSettings(db.connectionString());
        session.setAddress(&address);
        session.getCommand()->setLinkedTable(table);
        QVERIFY(session.fetchRecords(false));

        clsDropDownListProperties properties;
        properties.addListEntry("One");
        properties.addListEntry("Two");
        properties.setAllowNonListEntries(true);
        QComboBox combo;
        fillBoxWithDropDownListEntries(&combo, &properties, &session, false, dept);
        // With the fourth argument false the entries come from the property list, after a blank,
        // and the table is not used.
        QCOMPARE(texts(combo), (QStringList{"", "One", "Two"}));
        QCOMPARE(combo.currentIndex(), 0);

        fillBoxWithDropDownListEntries(&combo, &properties, &session, true, dept);
        // With true the values of the column replace "One" and "Two", each once and sorted.
        QStringList values = texts(combo);
        QCOMPARE(values.takeFirst(), QString()); // the blank
        values.removeAll(QString());             // the null sorts first or last by engine
        QCOMPARE(values, (QStringList{"Admin", "O'Hara", "Sales"}));
        // All five rows are still there, the second "Sales" and the null included, so the distinct
        // values were not made by filtering the session's own records.
        QCOMPARE(session.getRecordset()->getRecordCount(), 5); // the session itself is untouched

        fillBoxWithDropDownListEntries(&combo, &properties, &session, true, "No such column");
        // An unknown column gives an empty box: the old entries go, and neither a blank nor the
        // list entries take their place.
        QCOMPARE(combo.count(), 0);
    }
};

// The widgets and palettes need a full application object, which QTEST_MAIN creates before the
// test class.
QTEST_MAIN(tst_ListControls)
#include "tst_listcontrols.moc"
