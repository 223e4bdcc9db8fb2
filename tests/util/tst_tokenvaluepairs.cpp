/*
 * Checks three containers: a list of token and value pairs, a list of objects under text keys, and
 * a plain item collection. Tokens and keys are matched without regard to case, and positions count
 * from 1. Many tests go after the edges of that contract: duplicates, absent entries, null
 * arguments, and whether a change to one list shows in another. The pair list and the collection
 * are also written to tagged text and read back into fresh objects, where an empty text must
 * change nothing.
 */
#include "base/modCLShare.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoTypes.h"
#include "util/clsCollection.h"
#include "util/clsHashedObjectList.h"
#include "util/clsTokenValuePairList.h"

#include <QDateTime>
#include <QtTest>

namespace {
// Passing false keeps tokens whose value is empty; with true they are left out, as
// removeEmptyValues() shows.
QString tokens(const clsTokenValuePairList& list) { return list.getTokens(false).join(u','); }

// Values are compared as text, so a number 1 and a text "1" look alike here; tests that care about
// the type compare the variants themselves.
QStringList values(const clsTokenValuePairList& list)
{
    QStringList out;
    for (const QVariant& v : list.getValues(false))
        out << v.toString();
    return out;
}

// A minimal payload, held by shared pointer in the hashed list so that a test can tell the same
// object from an equal one.
struct Named {
    QString name;
};
} // namespace

class tst_TokenValuePairs : public QObject
{
    Q_OBJECT

private slots:
    void duplicateTokens()
    {
        clsTokenValuePairList list;
        QVERIFY(!list.getAllowDuplicateTokens());
        QVERIFY(list.addTokenValuePair(QStringLiteral("Name"), QStringLiteral("first")));
        // "NAME" counts as a duplicate of "Name". The refusal is reported by the return value and
        // the stored pair stays as it was.
        QVERIFY(!list.addTokenValuePair(QStringLiteral("NAME"), QStringLiteral("second")));
        QCOMPARE(list.getNumberOfTokenValuePairs(), 1);

        list.setAllowDuplicateTokens(true);
        QVERIFY(list.addTokenValuePair(QStringLiteral("NAME"), QStringLiteral("second")));
        // With duplicates allowed, lookup, change and removal by token all act on the first match,
        // so the pair holding "second" survives the steps below.
        QCOMPARE(list.getValueForToken(QStringLiteral("name")).toString(), QStringLiteral("first"));
        QVERIFY(list.setValueForToken(QStringLiteral("name"), QStringLiteral("changed")));
        QCOMPARE(values(list), (QStringList{QStringLiteral("changed"), QStringLiteral("second")}));
        QVERIFY(list.removeTokenValuePair(QStringLiteral("Name")));
        QCOMPARE(values(list), (QStringList{QStringLiteral("second")}));
    }

    void absentTokensAndIndexes()
    {
        clsTokenValuePairList list{{QStringLiteral("A"), 1}};
        const QVariant absent = list.getValueForToken(QStringLiteral("B"));
        // An absent token reads as a variant holding an empty text, not as an invalid variant. A
        // caller cannot tell it from a stored empty text by the value alone.
        QCOMPARE(absent.metaType().id(), int(QMetaType::QString));
        QCOMPARE(absent.toString(), QString());
        // Setting a value for an unknown token fails and does not add a pair, which the unchanged
        // count confirms.
        QVERIFY(!list.setValueForToken(QStringLiteral("B"), 2));
        QCOMPARE(list.getNumberOfTokenValuePairs(), 1);
        QCOMPARE(list.getTokenAtIndex(0), QString());
        QCOMPARE(list.getTokenAtIndex(2), QString());
        QCOMPARE(list.getValueAtIndex(2).toString(), QString());
        QVERIFY(!list.setValueAtIndex(2, 5));
        QVERIFY(!list.getTokenValuePairAtIndex(0));
        QVERIFY(!list.getTokenValuePair(QStringLiteral("B")));
        QVERIFY(!list.removeTokenValuePair(QStringLiteral("B")));
        QVERIFY(!list.removeTokenValuePairAtIndex(3));
    }

    void sublistForTokens()
    {
        const clsTokenValuePairList list{{QStringLiteral("First"), QStringLiteral("Ann")},
                                         {QStringLiteral("Last"), QStringLiteral("Lee")}};
        QVERIFY(!list.getSublistForTokens(nullptr));
        const QStringList wanted{QStringLiteral("last"), QStringLiteral("Middle"), QStringLiteral("LAST")};
        const auto sub = list.getSublistForTokens(&wanted);
        // The sublist follows the wanted tokens in order and spelling, so "Last" comes back as
        // "last". "LAST" repeats it and is dropped, while the unknown "Middle" is kept with an
        // empty value.
        QCOMPARE(tokens(*sub), QStringLiteral("last,Middle"));
        QCOMPARE(values(*sub), (QStringList{QStringLiteral("Lee"), QString()}));
        const QStringList none;
        // An empty list of wanted tokens gives an empty sublist, whereas a null pointer gives no
        // sublist.
        QCOMPARE(list.getSublistForTokens(&none)->getNumberOfTokenValuePairs(), 0);
    }

    void removeEmptyValues()
    {
        // An unset variant, an empty text and a database null all count as empty; the number 0 in
        // E is a real value and has to stay.
        clsTokenValuePairList list{{QStringLiteral("A"), 1},
                                   {QStringLiteral("B"), QVariant()},
                                   {QStringLiteral("C"), QString()},
                                   {QStringLiteral("D"), Ado::nullValue()},
                                   {QStringLiteral("E"), 0}};
        QCOMPARE(list.getTokens(true).join(u','), QStringLiteral("A,E"));
        QVERIFY(list.removeNullValuePairs());
        QCOMPARE(tokens(list), QStringLiteral("A,E"));
    }

    void pairsHandedInAreCopied()
    {
        clsTokenValuePair pair(QStringLiteral("Key"), QStringLiteral("before"));
        clsTokenValuePairList list;
        QVERIFY(!list.addTokenValuePairObject(nullptr));
        QVERIFY(list.addTokenValuePairObject(&pair));
        // The list copied the pair when it was added, so changing the caller's pair afterwards
        // must not reach the list.
        pair.setValue(QStringLiteral("after"));
        QCOMPARE(list.getValueForToken(QStringLiteral("Key")).toString(), QStringLiteral("before"));
        // Lookups hand out the stored pair itself.
        list.getTokenValuePair(QStringLiteral("key"))->setValue(QStringLiteral("through lookup"));
        QCOMPARE(list.getValueAtIndex(1).toString(), QStringLiteral("through lookup"));
    }

    void listContainsAnother_data()
    {
        QTest::addColumn<QVariant>("mine");
        QTest::addColumn<QVariant>("theirs");
        QTest::addColumn<bool>("matches");
        QTest::newRow("equal texts") << QVariant(QStringLiteral("Lee")) << QVariant(QStringLiteral("Lee")) << true;
        QTest::newRow("texts differ in case") << QVariant(QStringLiteral("Lee")) << QVariant(QStringLiteral("LEE")) << false;
        QTest::newRow("numbers by value") << QVariant(5) << QVariant(5.0) << true;
        QTest::newRow("number against text") << QVariant(5) << QVariant(QStringLiteral("5")) << false;
        // An unset value matches both 0 and the empty text, yet no other text; 5 against "5" above
        // shows that set values are not converted between number and text.
        QTest::newRow("empty against 0") << QVariant() << QVariant(0) << true;
        QTest::newRow("empty against empty text") << QVariant() << QVariant(QString()) << true;
        QTest::newRow("empty against a text") << QVariant() << QVariant(QStringLiteral("x")) << false;
        // A null in the list being looked for matches whatever value stands on this side.
        QTest::newRow("null is never a difference") << QVariant(QStringLiteral("x")) << Ado::nullValue() << true;
        QTest::newRow("equal dates") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(8, 0)))
                                     << QVariant(QDateTime(QDate(2024, 2, 29), QTime(8, 0))) << true;
    }

    void listContainsAnother()
    {
        QFETCH(QVariant, mine);
        QFETCH(QVariant, theirs);
        QFETCH(bool, matches);
        // The extra pair "Other" shows that the match runs one way: the pairs of the second list
        // must be found in the first, and surplus pairs in the first do not matter.
        const clsTokenValuePairList list{{QStringLiteral("Other"), 1}, {QStringLiteral("Value"), mine}};
        const clsTokenValuePairList other{{QStringLiteral("VALUE"), theirs}};
        QCOMPARE(list.doesTokenValueListExist(&other), matches);
    }

    void listContainsAnotherEdges()
    {
        const clsTokenValuePairList list{{QStringLiteral("A"), 1}};
        const clsTokenValuePairList empty;
        // A list without pairs is not regarded as contained, although no pair of it is missing.
        QVERIFY(!list.doesTokenValueListExist(&empty));
        QVERIFY(!list.doesTokenValueListExist(nullptr));
        // An absent token reads as the empty text, which an empty value matches.
        const clsTokenValuePairList absentButEmpty{{QStringLiteral("A"), 1}, {QStringLiteral("Z"), QString()}};
        QVERIFY(list.doesTokenValueListExist(&absentButEmpty));
    }

    void appendAndAssign()
    {
        clsTokenValuePairList duplicates;
        // This has to come before the pairs are added, or the second "A" would be refused.
        duplicates.setAllowDuplicateTokens(true);
        duplicates.addTokenValuePair(QStringLiteral("A"), 1);
        duplicates.addTokenValuePair(QStringLiteral("A"), 2);

        clsTokenValuePairList strict{{QStringLiteral("B"), 3}};
        // Appending reports success even though the strict list takes just one of the two pairs
        // named "A".
        QVERIFY(strict.appendTokenValuePairList(&duplicates));
        QCOMPARE(tokens(strict), QStringLiteral("B,A"));
        QVERIFY(!strict.appendTokenValuePairList(nullptr));

        clsTokenValuePairList copy;
        // Assigning takes over the setting for duplicates as well as the pairs; without it the
        // second "A" could not be held.
        copy.assignObject(&duplicates);
        QVERIFY(copy.getAllowDuplicateTokens());
        QCOMPARE(values(copy), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        copy.setValueAtIndex(1, 9);
        QCOMPARE(duplicates.getValueAtIndex(1).toInt(), 1);
        // Assigning null empties the list but leaves its setting for duplicates on.
        copy.assignObject(nullptr);
        QCOMPARE(copy.getNumberOfTokenValuePairs(), 0);
        QVERIFY(copy.getAllowDuplicateTokens());
    }

    void tagRoundTrip()
    {
        clsTokenValuePairList list;
        // All eight values go in under the token "T", so without this setting the list would keep
        // the first one alone.
        list.setAllowDuplicateTokens(true);
        const QDateTime when(QDate(2023, 12, 31), QTime(23, 59, 58, 123));
        // The kinds are chosen to be easily damaged by text: markup and entities that need
        // escaping, milliseconds in the date, and 9007199254740993, which is 2^53 + 1 and would
        // turn into 9007199254740992 if it passed through a double.
        const QVariantList kinds{QStringLiteral("<b>&amp; \"quoted\"</b>"), qlonglong(9007199254740993LL), 2.5, true,
                                 when, QVariant(), Ado::nullValue(), QString()};
        for (const QVariant& v : kinds)
            list.addTokenValuePair(QStringLiteral("T"), v);
        const QString text = list.writeObject();
        QVERIFY(text.startsWith(QStringLiteral("<TokenValuePairList>")));

        clsTokenValuePairList back;
        // Here the whole block goes in, outer tag included.
        back.readObject(text);
        QVERIFY(back.getAllowDuplicateTokens());
        QCOMPARE(back.getNumberOfTokenValuePairs(), kinds.size());
        for (int i = 0; i < kinds.size(); ++i) {
            const QVariant v = back.getValueAtIndex(i + 1);
            QCOMPARE(v.metaType(), kinds.at(i).metaType());
            QCOMPARE(v.isValid(), kinds.at(i).isValid());
            // Unset and null variants have no value worth comparing; their type and validity were
            // checked just above.
            if (kinds.at(i).isValid() && !Ado::isNullVariant(kinds.at(i)))
                QCOMPARE(v, kinds.at(i));
        }

        // An empty text leaves the list as it was; a text without pairs empties it.
        back.readObject(QString());
        QCOMPARE(back.getNumberOfTokenValuePairs(), kinds.size());
        back.readObject(QStringLiteral("<TokenValuePairList>\r\n</TokenValuePairList>"));
        QCOMPARE(back.getNumberOfTokenValuePairs(), 0);
        // The text just read says nothing about duplicates, so the setting falls back to off.
        QVERIFY(!back.getAllowDuplicateTokens());
    }

    void hashedObjects()
    {
        clsHashedObjectList list;
        auto scanner = std::make_shared<Named>(Named{QStringLiteral("first")});
        QVERIFY(list.addHashedObject(QStringLiteral("Scanner"), QVariant::fromValue(scanner)));
        QVERIFY(!list.addHashedObject(QStringLiteral("SCANNER"), QVariant::fromValue(std::make_shared<Named>())));
        // This compares pointers: the lookup must return the very object that was put in.
        QCOMPARE(list.getObjectAs<Named>(QStringLiteral("scanner")), scanner);
        // A key made of digits is still a key and is not taken for a position; the entry sits at
        // index 2.
        QVERIFY(list.addHashedObject(QStringLiteral("12"), QStringLiteral("grid cell")));

        QCOMPARE(list.getHashKeyAtIndex(0), QString());
        QCOMPARE(list.getHashKeyAtIndex(3), QString());
        QVERIFY(!list.getObjectAtIndex(0).isValid());
        QVERIFY(!list.getObjectAtIndex(3).isValid());
        QVERIFY(!list.getHashedObjectAtIndex(3));
        QVERIFY(!list.setObjectForHashKey(QStringLiteral("absent"), 1));
        QVERIFY(!list.setObjectAtIndex(3, 1));
        QCOMPARE(list.getNumberOfHashedObjects(), 2);

        clsHashedObjectList copy;
        copy.assignObject(&list);
        QCOMPARE(copy.getNumberOfHashedObjects(), 2);
        QCOMPARE(copy.getHashKeyAtIndex(1), QStringLiteral("Scanner"));
        // Copying a list copies its entries but not the objects behind shared pointers, so both
        // lists lead to the same object. Replacing an entry in the copy, as done below, leaves the
        // original list alone.
        QCOMPARE(copy.getObjectAs<Named>(QStringLiteral("Scanner")), scanner);
        QCOMPARE(copy.getObjectForHashKey(QStringLiteral("12")).toString(), QStringLiteral("grid cell"));
        QVERIFY(copy.setObjectForHashKey(QStringLiteral("12"), QStringLiteral("changed")));
        QCOMPARE(list.getObjectForHashKey(QStringLiteral("12")).toString(), QStringLiteral("grid cell"));

        QVERIFY(list.removeHashedObject(QStringLiteral("SCANNER")));
        QVERIFY(!list.doesHashKeyExist(QStringLiteral("Scanner")));
        QVERIFY(!list.removeHashedObject(QStringLiteral("Scanner")));
        QVERIFY(!list.appendHashedObjectList(nullptr));
        QVERIFY(list.clearHashedObjects());
        QCOMPARE(list.getNumberOfHashedObjects(), 0);
    }

    void itemCollection()
    {
        clsCollection collection;
        collection.addItem(QStringLiteral("one"));
        collection.addItem(2);
        collection.addItem(QStringLiteral("<three> & more"));
        QCOMPARE(collection.getCount(), 3);
        QVERIFY(!collection.getItem(4).isValid());
        // Removing an item past the end is ignored, so the count stays at three.
        collection.removeItem(9);
        QCOMPARE(collection.getCount(), 3);

        const QString text = collection.writeObject();
        QVERIFY(text.startsWith(QStringLiteral("<CollectionClass>")));
        clsCollection back;
        back.addItem(QStringLiteral("kept"));
        back.readObject(QString());
        QCOMPARE(back.getCount(), 1);
        back.readObject(text);
        // Reading replaces the content: with "kept" still present the count would be four.
        QCOMPARE(back.getCount(), 3);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(back.getItem(i).toString(), collection.getItem(i).toString());

        clsCollection copy;
        copy.assignObject(&collection);
        copy.removeItem(1);
        QCOMPARE(collection.getCount(), 3);
        copy.assignObject(nullptr);
        QCOMPARE(copy.getCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_TokenValuePairs)
#include "tst_tokenvaluepairs.moc"
