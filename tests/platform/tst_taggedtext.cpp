/*
 * Checks that values written as tagged text come back unchanged, and that a reader meeting
 * missing, damaged or hostile text answers with a default or a refusal. Some tests write with the
 * TaggedTextSerializer instance and read the result back; others read texts typed by hand, where
 * the expected position or value can be counted. Slots ending in _data fill the rows for the test
 * of the same name, which runs once per row. The last test turns to CipherHelper with a key given
 * to its constructor.
 */
#include "platform/CipherHelper.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

class tst_TaggedText : public QObject
{
    Q_OBJECT
private slots:
    void roundTripsHostileText_data();
    void roundTripsHostileText();
    void readsFirstOccurrenceAndNestedBlocks();
    void numbersBooleansAndCollections();
    void findTaggedPositions();
    void deepAndUnbalancedNestingInLinearTime_data();
    void deepAndUnbalancedNestingInLinearTime();
    void takesAndReadsWholeBlocks();
    void bareAmpersandsReadInLinearTime();
    void readsWholeNumbersWithDefault_data();
    void readsWholeNumbersWithDefault();
    void renamesOlderTags();
    void cipherRoundTripAndTamper();
};

void tst_TaggedText::roundTripsHostileText_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QString();
    QTest::newRow("tags") << QStringLiteral("<Name>x</Name></Other>");
    // The text already looks escaped: its first &amp; must come back as those five characters, not
    // as a single ampersand.
    QTest::newRow("entities") << QStringLiteral("a &amp; b & c &lt; &unknown; &");
    QTest::newRow("quotes") << QStringLiteral("He said \"it's\" fine");
    QTest::newRow("crlf") << QStringLiteral("line1\r\nline2\n\rline3\r\n");
    QTest::newRow("non-ascii") << QStringLiteral("Zoë Ångström – 東京 🎫");
    QTest::newRow("blanks") << QStringLiteral("  padded  ");
    QTest::newRow("nul") << QString(QChar(0)) + QStringLiteral("after nul");
}

void tst_TaggedText::roundTripsHostileText()
{
    QFETCH(QString, value);
    const auto& s = TaggedTextSerializer::instance();
    // Other follows the value, so a value that broke out of its tags would spoil this second
    // string too; the row "tags" even contains a closing tag of Other.
    const QString text = s.writeBlock(QStringLiteral("Outer"), s.writeString(QStringLiteral("Name"), value)
                                                                  + s.writeString(QStringLiteral("Other"), QStringLiteral("x")));
    const QString block = s.readBlock(text, QStringLiteral("Outer"));
    QCOMPARE(s.readString(block, QStringLiteral("Name")), value);
    QCOMPARE(s.readString(block, QStringLiteral("Other")), QStringLiteral("x"));
}

void tst_TaggedText::readsFirstOccurrenceAndNestedBlocks()
{
    const auto& s = TaggedTextSerializer::instance();
    // A list of lists: blocks of one name nest, and each reader takes the first key in text order.
    const QString inner = s.writeBlock(QStringLiteral("List"), s.writeValue(QStringLiteral("Count"), 2)
                                                                   + s.writeBlock(QStringLiteral("List"), s.writeValue(QStringLiteral("Count"), 3)));
    // The first List holds Count 1 and inner, that is a List with Count 2 around one with Count 3;
    // the second List stands beside it with Count 9.
    const QString outer = s.writeBlock(QStringLiteral("List"), s.writeValue(QStringLiteral("Count"), 1) + inner)
                          + s.writeBlock(QStringLiteral("List"), s.writeValue(QStringLiteral("Count"), 9));
    QCOMPARE(s.readValue(outer, QStringLiteral("Count")).toInt(), 1);
    const QString first = s.readBlock(outer, QStringLiteral("List"));
    // The closing tag must be the one that balances the first opening: stopping at the nearest one
    // would cut off the end of the nested lists, and running to the last would take in Count 9.
    QVERIFY(first.contains(QStringLiteral("<Count>3</Count>")));
    QVERIFY(!first.contains(QStringLiteral("<Count>9</Count>")));
    QCOMPARE(s.readBlocks(outer, QStringLiteral("List")).size(), 2);
    QCOMPARE(s.readBlock(s.readBlock(first, QStringLiteral("List")), QStringLiteral("List")),
             s.writeValue(QStringLiteral("Count"), 3));
    QVERIFY(!s.readValue(outer, QStringLiteral("Missing")).isValid());
    QCOMPARE(s.readString(outer, QStringLiteral("Missing"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    QVERIFY(s.hasTag(outer, QStringLiteral("List")));
    QVERIFY(!s.hasTag(outer, QStringLiteral("Lis")));
}

void tst_TaggedText::numbersBooleansAndCollections()
{
    const auto& s = TaggedTextSerializer::instance();
    // The smallest int is spelled as a subtraction because 2147483648 does not fit an int, so its
    // negation would have a wider type.
    const QString text = s.writeValue(QStringLiteral("I"), -2147483647 - 1) + s.writeValue(QStringLiteral("D"), 0.1)
                         + s.writeBoolean(QStringLiteral("B"), true)
                         + s.writeCollection(QStringLiteral("C"), {QStringLiteral("a<b"), QString(), QStringLiteral("&")})
                         + s.writeDate(QStringLiteral("T"), QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6, 7)));
    QCOMPARE(s.readValue(text, QStringLiteral("I")).toInt(), -2147483647 - 1);
    // QCOMPARE compares doubles with a relative tolerance of about 1e-12, so this asks for some
    // twelve significant digits and not for identical bits.
    QCOMPARE(s.readValue(text, QStringLiteral("D")).toDouble(), 0.1);
    // The default is the opposite of the stored value, so true can only come from the text; the
    // next line reads an absent name and must give its default.
    QVERIFY(s.readBoolean(text, QStringLiteral("B"), false));
    QVERIFY(s.readBoolean(text, QStringLiteral("Absent"), true));
    QCOMPARE(s.readCollection(text, QStringLiteral("C")),
             (QVariantList{QStringLiteral("a<b"), QString(), QStringLiteral("&")}));
    QCOMPARE(s.readDate(text, QStringLiteral("T")), QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6, 7)));
}

void tst_TaggedText::findTaggedPositions()
{
    const auto& s = TaggedTextSerializer::instance();
    // Positions count from 1: the outer opening tag starts at 3, the inner one at 7, and the
    // closing tags at 11 and 15. The inner pair balances itself, so the match for position 3 is
    // 15.
    const QString text = QStringLiteral("ab<X>1<X>2</X></X>");
    int open = 0, close = 0;
    QVERIFY(s.findTagged(text, 1, QStringLiteral("<X>"), QStringLiteral("</X>"), open, close));
    QCOMPARE(open, 3);
    QCOMPARE(close, 15);
    QCOMPARE(s.textBetween(text, 1, QStringLiteral("<X>"), QStringLiteral("</X>")), QStringLiteral("1<X>2</X>"));
    QVERIFY(!s.findTagged(text, 16, QStringLiteral("<X>"), QStringLiteral("</X>"), open, close));
    QVERIFY(!s.findTagged(QStringLiteral("<X>unclosed"), 1, QStringLiteral("<X>"), QStringLiteral("</X>"), open, close));
}

// Hostile texts: blocks nested far deeper than any document, or a long run of closing tags after
// the opening ones, are answered at once; nesting up to the limit still reads.
void tst_TaggedText::deepAndUnbalancedNestingInLinearTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    const auto nested = [](int depth) {
        return QStringLiteral("<G>\r\n").repeated(depth) + QStringLiteral("x") + QStringLiteral("\r\n</G>").repeated(depth);
    };
    QTest::newRow("40000 nested") << nested(40000) << false;
    QTest::newRow("at the limit") << nested(256) << true;
    // Six openings stand before the 200000 closings, so the sixth closing ends the block and the
    // others are left over.
    QTest::newRow("closings after one opening") << QStringLiteral("<G>") + QStringLiteral("<G>").repeated(5)
                                                       + QStringLiteral("</G>").repeated(200000)
                                                << true;
    QTest::newRow("opening never closed") << QStringLiteral("<G>") + QStringLiteral("x").repeated(500000) << false;
}

void tst_TaggedText::deepAndUnbalancedNestingInLinearTime()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QElapsedTimer timer;
    timer.start();
    int openPos = 0, closePos = 0;
    QCOMPARE(TaggedTextSerializer::instance().findTagged(text, 1, QStringLiteral("<G>"), QStringLiteral("</G>"), openPos,
                                                         closePos),
             found);
    // The limit is in milliseconds and leaves room for one pass over the text; work that grew with
    // the square of 200000 tags would exceed it.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void tst_TaggedText::bareAmpersandsReadInLinearTime()
{
    // A damaged or hand-made item of ampersands that open no entity, one semicolon at the far end.
    const QString raw = QStringLiteral("&").repeated(300000) + QStringLiteral("x;&amp;");
    QElapsedTimer timer;
    timer.start();
    const QString value = TaggedTextSerializer::instance().readString(QStringLiteral("<K>") + raw + QStringLiteral("</K>"),
                                                                      QStringLiteral("K"));
    // Only the last entity is decoded. Looking ahead for a semicolon from each ampersand would
    // cross up to 300000 characters 300000 times.
    QCOMPARE(value, QStringLiteral("&").repeated(300000) + QStringLiteral("x;&"));
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void tst_TaggedText::takesAndReadsWholeBlocks()
{
    const auto& s = TaggedTextSerializer::instance();
    // An object whose part is a block of its own name: its keys lie outside the part, the part's inside.
    const QString part = s.writeBlock(QStringLiteral("Filter"), s.writeValue(QStringLiteral("ID"), 2)
                                                                    + s.writeBlock(QStringLiteral("Filter"), s.writeValue(QStringLiteral("ID"), 3)));
    const QString text = part + s.writeValue(QStringLiteral("ID"), 1) + s.writeBlock(QStringLiteral("Filter"), QString());

    QString rest = text;
    QCOMPARE(s.takeBlock(rest, QStringLiteral("Filter")), part);
    // Read from the full text, ID would give 2, the first one in text order; with the part taken
    // out the object's own 1 is first.
    QCOMPARE(s.readInt(rest, QStringLiteral("ID"), 0), 1);
    QCOMPARE(rest, text.mid(part.size()));
    QCOMPARE(s.withoutBlocks(text, {QStringLiteral("Filter"), QStringLiteral("Filter")}), s.writeValue(QStringLiteral("ID"), 1));

    QString unchanged = text;
    // Without a complete block the call returns an empty string and leaves the text as it was, for
    // an absent name and for an opening never closed.
    QCOMPARE(s.takeBlock(unchanged, QStringLiteral("Missing")), QString());
    QCOMPARE(unchanged, text);
    QString unclosed = QStringLiteral("<Filter><ID>1</ID>");
    QCOMPARE(s.takeBlock(unclosed, QStringLiteral("Filter")), QString());
    QCOMPARE(unclosed, QStringLiteral("<Filter><ID>1</ID>"));

    // The whole block comes back as writeBlock writes it, nested blocks of its name included.
    QCOMPARE(s.readTaggedBlock(text, QStringLiteral("Filter")), part);
    QCOMPARE(s.readTaggedBlock(QStringLiteral("<Filter><ID>1</ID></Filter>"), QStringLiteral("Filter")),
             s.writeBlock(QStringLiteral("Filter"), QStringLiteral("<ID>1</ID>")));
    QCOMPARE(s.readTaggedBlock(text, QStringLiteral("Missing")), QString());
    // An empty block gives the same empty string as a missing one, so this reader cannot tell the
    // two apart.
    QCOMPARE(s.readTaggedBlock(s.writeBlock(QStringLiteral("Filter"), QString()), QStringLiteral("Filter")), QString());
}

void tst_TaggedText::readsWholeNumbersWithDefault_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // No row contains 99, so that result can only be the default.
    QTest::newRow("number") << QStringLiteral("<N>42</N>") << 42;
    QTest::newRow("blanks around a negative number") << QStringLiteral("<N> -7 </N>") << -7;
    QTest::newRow("first of two") << QStringLiteral("<N>1</N><N>2</N>") << 1;
    QTest::newRow("missing") << QStringLiteral("<M>1</M>") << 99;
    QTest::newRow("empty") << QStringLiteral("<N></N>") << 99;
    QTest::newRow("not a number") << QStringLiteral("<N>abc</N>") << 99;
    QTest::newRow("not whole") << QStringLiteral("<N>1.5</N>") << 99;
    QTest::newRow("beyond int") << QStringLiteral("<N>2147483648</N>") << 99;
}

void tst_TaggedText::readsWholeNumbersWithDefault()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(TaggedTextSerializer::instance().readInt(text, QStringLiteral("N"), 99), expected);
}

void tst_TaggedText::renamesOlderTags()
{
    // Tag names are matched without regard to case, in opening and closing tags, but as a whole:
    // FieldNameX only begins like FieldName and stays.
    QCOMPARE(TaggedTextSerializer::renameTag(QStringLiteral("<fieldname>a</FIELDNAME><FieldNameX>b</FieldNameX>"),
                                             QStringLiteral("FieldName"), QStringLiteral("ColumnName")),
             QStringLiteral("<ColumnName>a</ColumnName><FieldNameX>b</FieldNameX>"));
}

void tst_TaggedText::cipherRoundTripAndTamper()
{
    const CipherHelper cipher(QByteArrayLiteral("test-key"));
    const QString secret = QStringLiteral("pa'ss wörd\"<>");
    const QString enciphered = cipher.encipher(secret);
    QVERIFY(CipherHelper::isEnciphered(enciphered));
    QVERIFY(!enciphered.contains(QStringLiteral("pa'ss")));
    QCOMPARE(cipher.decipher(enciphered), secret);
    QVERIFY(cipher.encipher(secret) != enciphered); // a fresh nonce each time
    QCOMPARE(CipherHelper(QByteArrayLiteral("other")).decipher(enciphered), QString());
    QString tampered = enciphered;
    const int at = 5 + 20; // inside the cipher text; the last base64 characters may carry padding bits
    // A becomes B and any other character becomes A, so the character is sure to change and stays
    // within the base64 alphabet; the text still decodes and has to be refused for its contents.
    tampered[at] = tampered.at(at) == u'A' ? u'B' : u'A';
    QCOMPARE(cipher.decipher(tampered), QString());
}

QTEST_APPLESS_MAIN(tst_TaggedText)
#include "tst_taggedtext.moc"
