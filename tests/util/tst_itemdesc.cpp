/*
 * Checks the item descriptors and the list that holds them: how a descriptor copies and keeps its
 * item, how the list adds, finds, orders and names its entries, and how both pass through tagged
 * text. Each slot builds its own objects, so the slots share no state and can run in any order.
 * Items go in as small collections and are looked at again through the pointer that getItem
 * returns. The text tests write one object, read the text into another and check what reading
 * replaces and what it leaves alone.
 */
#include "platform/TaggedTextSerializer.h"
#include "util/clsCollection.h"
#include "util/clsItemDescList.h"

#include <QtTest>

namespace {
// A class the factory does not know.
class clsUnregistered : public clsCollection
{
public:
    // The name is all that sets this class apart from its base. A plain clsCollection can be
    // copied by a descriptor; under this name the copy fails.
    QString getClassName() const override { return QStringLiteral("clsUnregistered"); }
};

// Several callers pass the raw pointer of the temporary result straight on. That works because the
// descriptor makes its copy during the call, before the temporary is destroyed.
std::shared_ptr<clsCollection> collectionOf(const QString& value)
{
    auto c = std::make_shared<clsCollection>();
    c->addItem(value);
    return c;
}

QString names(const clsItemDescList& list) { return list.getItemNames().join(u','); }
} // namespace

class tst_ItemDesc : public QObject
{
    Q_OBJECT

private slots:
    void newDescriptor()
    {
        clsItemDesc desc;
        QCOMPARE(desc.getID(), 0);
        // All flags start out false on a new object, unlike after reading a text without them,
        // which descriptorText covers.
        QVERIFY(!desc.getVisible());
        QVERIFY(!desc.getAccessible());
        QVERIFY(!desc.getEditable());
        QVERIFY(!desc.getItem());
        QCOMPARE(desc.getTypeName(), QString());
    }

    void itemIsTheDescriptorsOwnCopy()
    {
        clsItemDesc desc;
        auto given = collectionOf(QStringLiteral("before"));
        desc.setItem(given.get());
        given->addItem(QStringLiteral("after"));
        const auto held = std::dynamic_pointer_cast<clsCollection>(desc.getItem());
        QVERIFY(held);
        // The held copy was made before "after" was added, so it has one entry and not two.
        QCOMPARE(held->getCount(), 1);
        // Repeated calls give the same object; the copy is made when the item is set, not on each
        // read.
        QCOMPARE(desc.getItem(), desc.getItem());
        QCOMPARE(desc.getTypeName(), QStringLiteral("clsCollection"));

        // Null and an uncopyable item differ: null leaves the held item in place, while an item of
        // an unknown class clears it.
        desc.setItem(nullptr);
        QCOMPARE(desc.getItem(), held);
        clsUnregistered unknown;
        desc.setItem(&unknown);
        QVERIFY(!desc.getItem());
    }

    void assignKeepsItemWhenSourceHasNone()
    {
        clsItemDesc target;
        target.setItem(collectionOf(QStringLiteral("kept")).get());
        clsItemDesc source;
        source.setID(7);
        source.setName(QStringLiteral("Seven"));
        source.setVisible(true);
        // ID, name and flags are taken over, but the source has no item, so the target's own one
        // survives. Item positions count from 1.
        target.assignObject(&source);
        QCOMPARE(target.getID(), 7);
        QCOMPARE(target.getName(), QStringLiteral("Seven"));
        QVERIFY(target.getVisible());
        QCOMPARE(std::dynamic_pointer_cast<clsCollection>(target.getItem())->getItem(1).toString(), QStringLiteral("kept"));
    }

    void descriptorText()
    {
        clsItemDesc desc;
        desc.setID(12);
        // The angle brackets here and the ampersand in the description would break the tags if
        // they were written unescaped.
        desc.setName(QStringLiteral("Badge <front>"));
        desc.setDescription(QStringLiteral("Printed & laminated"));
        desc.setEditable(true);
        desc.setItem(collectionOf(QStringLiteral("ID 99")).get());
        const QString text = desc.writeObject();
        // This spelling is part of the text format. Changing it would make descriptions in texts
        // already written unreadable under the new tag.
        QVERIFY(text.contains(QStringLiteral("<Descritpion>")));

        clsItemDesc back;
        back.readObject(text);
        QCOMPARE(back.getID(), 12);
        QCOMPARE(back.getName(), desc.getName());
        QCOMPARE(back.getDescription(), desc.getDescription());
        // The false flags must be written out: a missing flag reads as visible and accessible, so
        // leaving them out would turn these two true.
        QVERIFY(!back.getVisible());
        QVERIFY(!back.getAccessible());
        QVERIFY(back.getEditable());
        const auto item = std::dynamic_pointer_cast<clsCollection>(back.getItem());
        QVERIFY(item);
        QCOMPARE(item->getItem(1).toString(), QStringLiteral("ID 99"));

        // Without its flags a descriptor reads as visible, accessible and not editable; without an
        // ID or a type name it keeps the ID and the item it had.
        back.readObject(QStringLiteral("<ItemDesc>\r\n<Name>Plain</Name>\r\n</ItemDesc>"));
        QCOMPARE(back.getID(), 12);
        QCOMPARE(back.getName(), QStringLiteral("Plain"));
        // A missing description is emptied, whereas a missing ID or type name leaves the old
        // value.
        QCOMPARE(back.getDescription(), QString());
        QVERIFY(back.getVisible());
        QVERIFY(back.getAccessible());
        QVERIFY(!back.getEditable());
        QCOMPARE(back.getItem(), std::static_pointer_cast<infPersistentObject>(item));
    }

    void duplicates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("added");
        // An entry is a duplicate only if name and ID both match, with case ignored in the name.
        // Sharing just one of them is allowed.
        QTest::newRow("same name and ID") << "Door" << 5 << false;
        QTest::newRow("same name in capitals and ID") << "DOOR" << 5 << false;
        QTest::newRow("same name, other ID") << "Door" << 6 << true;
        QTest::newRow("other name, same ID") << "Gate" << 5 << true;
    }

    void duplicates()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QFETCH(bool, added);
        clsItemDescList list;
        clsCollection item;
        QVERIFY(list.addItem(QStringLiteral("Door"), &item, 5));
        QCOMPARE(list.addItem(name, &item, id), added);
        QCOMPARE(list.getNumberOfItemDescs(), added ? 2 : 1);
        // With two entries called "Door", IDs 5 and 6, the lookup by name gives the first.
        QCOMPARE(list.getItemDescByName(QStringLiteral("door"))->getID(), 5);
        QVERIFY(!list.addItemDesc(nullptr));
    }

    void lookupsAndRemoval()
    {
        clsItemDescList list;
        list.addItem(QStringLiteral("Door"), nullptr, 5);
        list.addItem(QStringLiteral("Door"), nullptr, 6);
        list.addItem(QString(), nullptr, 8);
        // The third entry has no name and is left out of the names, though it still counts as a
        // position in the list.
        QCOMPARE(names(list), QStringLiteral("Door,Door"));
        // Positions count from 1, which leaves 0 free to mean "not found".
        QCOMPARE(list.getItemDescPositionByID(6), 2);
        QCOMPARE(list.getItemDescPositionByName(QStringLiteral("none")), 0);
        QVERIFY(!list.getItemDescByID(9));
        QVERIFY(!list.getItemDescAtPosition(4));
        QVERIFY(list.removeItemDescByID(6));
        QCOMPARE(list.getItemDescAtPosition(1)->getID(), 5);
        QVERIFY(!list.removeItemDescByID(6));
        QVERIFY(list.removeItemDescByName(QStringLiteral("DOOR")));
        QVERIFY(!list.doesItemDescExist(QStringLiteral("Door")));
        QVERIFY(!list.removeItemDescByName(QStringLiteral("Door")));
        // Lookups hand out the stored descriptor itself.
        list.getItemDescByID(8)->setName(QStringLiteral("Renamed"));
        QVERIFY(list.doesItemDescExist(QStringLiteral("renamed")));
    }

    void subListsAndAccessibility()
    {
        clsItemDescList list;
        list.addItem(QStringLiteral("A"), nullptr, 1);
        list.addItem(QStringLiteral("B"), nullptr, 2);
        const auto visible = list.getVisibleItemDescList();
        QVERIFY(visible);
        // A list with no visible entry gives an empty list, not null.
        QCOMPARE(visible->getNumberOfItemDescs(), 0);
        // 0 means that no entry is accessible, 1 that all are and 2 that only some are. An empty
        // list gives 0.
        QCOMPARE(list.getListAccessibility(), 0);

        list.getItemDescAtPosition(2)->setAccessible(true);
        list.getItemDescAtPosition(2)->setVisible(true);
        QCOMPARE(list.getListAccessibility(), 2);
        const auto accessible = list.getAccessibleItemDescList();
        QCOMPARE(names(*accessible), QStringLiteral("B"));
        // The sub-list holds copies, so renaming an entry there leaves the original "B" as it is,
        // in contrast to the direct lookups.
        accessible->getItemDescAtPosition(1)->setName(QStringLiteral("copy"));
        QCOMPARE(names(list), QStringLiteral("A,B"));
        QCOMPARE(names(*list.getVisibleItemDescList()), QStringLiteral("B"));

        list.setListAccessibility(true);
        QCOMPARE(list.getListAccessibility(), 1);
        QCOMPARE(clsItemDescList().getListAccessibility(), 0);
    }

    void uniqueNames_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("bareBaseFirst");
        QTest::addColumn<QString>("unique");
        // An empty base falls back to "Field".
        QTest::newRow("empty list") << QStringList() << "" << false << "Field1";
        QTest::newRow("empty list, base alone first") << QStringList() << "" << true << "Field";
        // The highest number after the base counts, with case and trailing letters ignored: none,
        // 2 and 7 give 8.
        QTest::newRow("numbers after the base") << QStringList{"Field", "Field2", "field7x"} << "Field" << false << "Field8";
        QTest::newRow("numbers, base alone first") << QStringList{"Field", "Field2", "field7x"} << "Field" << true << "Field8";
        QTest::newRow("a longer word") << QStringList{"Fieldname"} << "Field" << false << "Field1";
        // "Field" itself is still free, but a name that merely begins with it is enough to make
        // numbering start.
        QTest::newRow("a longer word, base alone first") << QStringList{"Fieldname"} << "Field" << true << "Field1";
        QTest::newRow("other names only") << QStringList{"Door", "Gate 4"} << "Gate" << false << "Gate5";
        // 2.5 rounds to the even 2, and one more gives 3; rounding halves up would give "Gate4".
        QTest::newRow("fraction rounds halves to even") << QStringList{"Gate 2.5"} << "Gate" << false << "Gate3";
    }

    void uniqueNames()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, base);
        QFETCH(bool, bareBaseFirst);
        QFETCH(QString, unique);
        clsItemDescList list;
        int id = 0;
        for (const QString& name : existing)
            list.addItem(name, nullptr, ++id);
        QCOMPARE(list.getUniqueName(base, bareBaseFirst), unique);
    }

    void nextIdAndMoves()
    {
        clsItemDescList list;
        QCOMPARE(list.getNextID(), 1);
        list.addItem(QStringLiteral("A"), nullptr, 3);
        list.addItem(QStringLiteral("B"), nullptr, 9);
        list.addItem(QStringLiteral("C"), nullptr, 4);
        // One more than the highest ID, 9, not one more than the number of entries or the last ID.
        QCOMPARE(list.getNextID(), 10);
        QVERIFY(!list.raisePositionByName(QString()));
        QVERIFY(!list.lowerPositionByName(QStringLiteral("C")));
        QVERIFY(!list.raisePositionByName(QStringLiteral("missing")));
        // From A,B,C the raise swaps C with B; lowering position 1 then swaps A with C. A move
        // past either end returns false.
        QVERIFY(list.raisePositionByName(QStringLiteral("c")));
        QCOMPARE(names(list), QStringLiteral("A,C,B"));
        QVERIFY(list.lowerPosition(1));
        QCOMPARE(names(list), QStringLiteral("C,A,B"));
    }

    void listText()
    {
        clsItemDescList list;
        list.addItem(QStringLiteral("A"), collectionOf(QStringLiteral("x")).get(), 1);
        list.addItem(QStringLiteral("B"), nullptr, 2);
        const QString text = list.writeObject();
        QVERIFY(text.startsWith(QStringLiteral("<ItemDescList>")));
        QVERIFY(text.contains(QStringLiteral("<TypeName>clsItemDesc</TypeName>")));

        clsItemDescList back;
        back.addItem(QStringLiteral("old"), nullptr, 9);
        back.readObject(text);
        // Reading replaces the contents, so the entry "old" is gone.
        QCOMPARE(names(back), QStringLiteral("A,B"));
        QVERIFY(std::dynamic_pointer_cast<clsCollection>(back.getItemDescAtPosition(1)->getItem()));
        QVERIFY(!back.getItemDescAtPosition(2)->getItem());

        // Any text whose first "ArrayList" block is the list reads; no duplicate rule on reading.
        clsItemDescList doubled;
        clsItemDesc same;
        same.setName(QStringLiteral("Twice"));
        // The count must agree with the number of Item blocks appended in the loop below.
        QString items = TaggedTextSerializer::instance().writeValue(QStringLiteral("NumberOfItems"), 2);
        for (int i = 0; i < 2; ++i)
            items += QStringLiteral("<Item>\r\n<TypeName>clsItemDesc</TypeName>") + same.writeObject()
                     + QStringLiteral("\r\n</Item>\r\n");
        doubled.readObject(QStringLiteral("<Other>") + TaggedTextSerializer::instance().writeBlock(QStringLiteral("ArrayList"), items)
                           + QStringLiteral("</Other>"));
        QCOMPARE(names(doubled), QStringLiteral("Twice,Twice"));

        clsItemDescList copy;
        copy.assignObject(&doubled);
        // Unlike reading, assigning applies the duplicate rule. Both entries have the same name
        // and ID 0, so the copy is shorter than its source.
        QCOMPARE(names(copy), QStringLiteral("Twice"));
        QVERIFY(!copy.appendItemDescs(nullptr));
    }
};

// No widgets are used here, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_ItemDesc)
#include "tst_itemdesc.moc"
