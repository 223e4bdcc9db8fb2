/*
 * Tests named drop-down lists and the record view that combines them with per-column attributes,
 * preview dimensions and display flags. Objects are filled, written to tagged text, read into a
 * second object and compared with isSameAs, which several tests also use to find out what counts
 * as a difference. Messages that would need a user go to an answerer installed by init, which
 * stores them in m_prompts, so a refused action can be recognised by its prompt.
 */
#include "base/modCLShare.h"
#include "data/format/clsWDORecordView.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

namespace {
// Entries go through addListEntry, so its trimming and its check for repeats apply to them.
std::shared_ptr<clsDropDownListDesc> makeList(const QString& name, const QStringList& entries = {})
{
    auto list = std::make_shared<clsDropDownListDesc>();
    list->setDropDownListName(name);
    for (const QString& e : entries)
        list->getDropDownListProperties()->addListEntry(e);
    return list;
}

clsWDOXColumnList::Ptr makeColumns(const QStringList& names)
{
    auto list = std::make_shared<clsWDOXColumnList>();
    for (const QString& name : names) {
        clsWDOXColumn c;
        c.setColumnName(name);
        c.setColumnType(Ado::adVarWChar);
        list->addColumn(&c);
    }
    return list;
}
} // namespace

class tst_RecordView : public QObject
{
    Q_OBJECT
private:
    // Emptied before each test, so the expected counts start from zero.
    QStringList m_prompts;

private slots:
    void init()
    {
        m_prompts.clear();
        modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString&) {
            m_prompts << prompt;
            return 1;
        });
    }
    // The answerer holds a pointer to this test object, so it is taken out again after each test.
    void cleanup() { modCLShare::setMessageAnswerer({}); }

    void dropDownNamesAreUnique()
    {
        clsDropDownLists lists;
        // " red " is trimmed to "red", which makes the third entry a repeat, so two entries
        // remain.
        auto colours = makeList(QStringLiteral("Colours"), {" red ", "green", "red"});
        QVERIFY(lists.addDropDownListDesc(colours));
        // Comparing the shared pointers shows that the collection keeps the object it was given.
        // The lookup ignores case.
        QCOMPARE(lists.getDropDownListDesc(QStringLiteral("COLOURS")), colours);
        QCOMPARE(*lists.getDropDownListEntries(QStringLiteral("colours")), QStringList({"red", "green"}));
        QVERIFY(!lists.getDropDownListEntries(QStringLiteral("none")));
        // Names differing just in case collide. The addition is refused with a prompt that quotes
        // the rejected name as it was typed.
        QVERIFY(!lists.addDropDownListDesc(makeList(QStringLiteral("colours"))));
        QCOMPARE(m_prompts.size(), 1);
        QVERIFY(m_prompts.first().contains(QStringLiteral("\"colours\"")));
        QCOMPARE(lists.getNumberOfDropDownListDescs(), 1);
        lists.addDropDownListDesc(makeList(QStringLiteral("Sizes")));
        // A rename to a name in use is refused in the same way, and the list keeps its old name.
        lists.renameList(QStringLiteral("Sizes"), QStringLiteral("COLOURS"));
        QCOMPARE(m_prompts.size(), 2);
        QVERIFY(lists.doesDropDownListDescExist(QStringLiteral("sizes")));
        // Removing an unknown name reports success and leaves both lists in place.
        QVERIFY(lists.removeDropDownList(QStringLiteral("nothing")));
        QCOMPARE(lists.getNumberOfDropDownListDescs(), 2);
        QVERIFY(!lists.getDropDownListDesc(QString()));
        // Indexes start at 1, so with two lists both 0 and 3 are out of range and give null.
        QVERIFY(!lists.getDropDownListDescAtIndex(0));
        QVERIFY(!lists.getDropDownListDescAtIndex(3));
    }

    void dropDownPersistence()
    {
        clsDropDownLists lists;
        lists.addDropDownListDesc(makeList(QStringLiteral("Cities"), {"Paris", "Köln & <Bonn>"}));
        lists.addDropDownListDesc(makeList(QStringLiteral("Sizes"), {"S", "M"}));
        clsDropDownLists copy;
        copy.readObject(lists.writeObject());
        QVERIFY(copy.isSameAs(&lists));
        QCOMPARE(copy.getDropDownListDesc("cities")->getDropDownListProperties()->getListEntry(2),
                 QStringLiteral("Köln & <Bonn>"));
        // The same lists in another order are not the same collection.
        clsDropDownLists reversed;
        reversed.addDropDownListDesc(makeList(QStringLiteral("Sizes"), {"S", "M"}));
        reversed.addDropDownListDesc(makeList(QStringLiteral("Cities"), {"Paris", "Köln & <Bonn>"}));
        QVERIFY(!reversed.isSameAs(&lists));

        // Stored lists may repeat a name: reading keeps both, copying keeps the first.
        QString twice = lists.writeObject().replace(QStringLiteral("Sizes"), QStringLiteral("CITIES"));
        clsDropDownLists read;
        read.readObject(twice);
        QCOMPARE(read.getNumberOfDropDownListDescs(), 2);
        // With a repeated name, the lookup gives the first match.
        QCOMPARE(read.getDropDownListDesc("cities")->getDropDownListName(), QStringLiteral("Cities"));
        clsDropDownLists assigned;
        assigned.assignObject(&read);
        QCOMPARE(assigned.getNumberOfDropDownListDescs(), 1);
        // Reading and copying together raise a single prompt, for the one list that was dropped.
        QCOMPARE(m_prompts.size(), 1);
    }

    void recordViewRoundTrip()
    {
        clsWDORecordView view;
        // A new view already writes its flags and an empty drop-down block, so a reader finds them
        // without special cases.
        const QString fresh = view.writeObject();
        QVERIFY(fresh.contains(QStringLiteral("<NumberOfItems>0</NumberOfItems>")));
        QVERIFY(fresh.contains(QStringLiteral("<UseDefaultPositions>True</UseDefaultPositions>")));
        QVERIFY(fresh.contains(QStringLiteral("<DropDownLists>")));

        // Has to come first, as it creates the column attributes that the next lines reach by
        // name.
        view.synchronize(makeColumns({"Name", "City"}).get());
        view.getColumnAttributes("City")->setDataEntryType(detDropDownList);
        view.getColumnAttributes("City")->getColumnFormatting()->getTextFormatting()->setDropDownListName("Cities");
        view.getColumnAttributes("City")->setDefaultValue(QStringLiteral("Paris"));
        view.getColumnAttributes("City")->verifyDefaultValueFormula();
        view.getDropDownLists()->addDropDownListDesc(makeList(QStringLiteral("Cities"), {"Paris"}));
        view.setUseDefaultPositions(false);
        view.setPreviewDimensions(1, 2, 3, 4);
        view.setShowDesignPreview(false);

        clsWDORecordView copy;
        copy.readObject(view.writeObject());
        QVERIFY(copy.isSameAs(&view));
        QCOMPARE(copy.getDefaultValue("City").toString(), QStringLiteral("Paris"));
        // An unknown column gives an invalid variant, which can be told apart from an empty
        // default.
        QVERIFY(!copy.getDefaultValue("Missing").isValid());
        copy.setPreviewDimensions(1, 2, 3, 5);
        QVERIFY(!copy.isSameAs(&view));
        // Preview dimensions count just while default positions are off. The last value, 5 against
        // 4, made the views differ, and turning the flag on in both makes them equal again.
        copy.setUseDefaultPositions(true);
        view.setUseDefaultPositions(true);
        QVERIFY(copy.isSameAs(&view));

        // Without flags or drop-down block the flags read true and the lists stay.
        copy.readObject(QStringLiteral("<WDOColumnAttributesList>\r\n</WDOColumnAttributesList>"));
        QVERIFY(copy.getShowDesignPreview());
        QCOMPARE(copy.getDropDownLists()->getNumberOfDropDownListDescs(), 1);
        // An empty attributes block does not clear the list: Name and City are still there.
        QCOMPARE(copy.getColumnAttributesList()->getNumberOfItems(), 2);
    }

    void synchronizeAndVisibility()
    {
        clsWDORecordView view;
        QVERIFY(view.synchronize(makeColumns({"a", "b", "c"}).get()));
        // An empty column list is refused and leaves the three existing columns as they are.
        QVERIFY(!view.synchronize(makeColumns({}).get()));
        QCOMPARE(view.getColumnAttributesList()->getNumberOfItems(), 3);
        QVERIFY(!view.repositionColumnByName(QStringLiteral("zz"), 1));
        // The name is matched without regard to case, and the column keeps its own spelling at its
        // new place.
        QVERIFY(view.repositionColumnByName(QStringLiteral("C"), 1));
        QCOMPARE(view.getColumnAttributesAtIndex(1)->getColumnName(), QStringLiteral("c"));
        // The argument is the complete set of visible columns: b stays visible, a and c are
        // hidden.
        view.adjustVisibleColumns({"b"});
        QCOMPARE(view.getColumnAttributesList()->getVisibleColumnNameArray(), QStringList({"b"}));
        // An empty list hides all columns; it does not mean that there is no restriction.
        view.adjustVisibleColumns({});
        QVERIFY(view.getColumnAttributesList()->getVisibleColumnNameArray().isEmpty());
        clsWDORecordView other;
        other.assignObject(&view);
        QVERIFY(other.isSameAs(&view));
    }
};

QTEST_MAIN(tst_RecordView)
#include "tst_recordview.moc"
