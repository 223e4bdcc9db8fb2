/*
 * Checks TaggedTextView by running its readers and the matching TaggedTextSerializer calls on the
 * same text and demanding equal answers. compareReaders does this for one view, its text and one
 * name; the tests feed it whole texts, a view cut from a larger text, and views from which blocks
 * were taken. The rows for it therefore carry no expected results: the string readers decide what
 * a damaged text means, and a change there changes what the view must do. Two further tests cover
 * views read from views and the time spent on hostile texts.
 */
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextView.h"

#include <QtTest>

#include <cmath>

// A view reads what the string readers read from the same text: the string readers are the
// reference, over well-formed, older and damaged texts alike.
class tst_TaggedTextView : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheStringReaders_data();
    void readsAsTheStringReaders();
    void blocksTakenOutReadAsTheStringReaders_data();
    void blocksTakenOutReadAsTheStringReaders();
    void nestedViewsShareTheText();
    void hostileNestingInLinearTime_data();
    void hostileNestingInLinearTime();
};

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Every reader of the view against its string counterpart, for one name.
void compareReaders(const TaggedTextView& view, const QString& text, const QString& name)
{
    // A failed QCOMPARE returns only from this helper, not from the test that called it; the test
    // is marked failed but goes on after the call.
    const auto& s = TaggedTextSerializer::instance();
    QCOMPARE(view.toString(), text);
    QCOMPARE(view.isEmpty(), text.isEmpty());
    QCOMPARE(view.hasTag(name), s.hasTag(text, name));
    QCOMPARE(view.startsWithTag(name), text.trimmed().startsWith(TaggedTextSerializer::openTag(name)));
    QCOMPARE(view.readValue(name, QStringLiteral("none")), s.readValue(text, name, QStringLiteral("none")));
    QCOMPARE(view.readString(name, QStringLiteral("none")), s.readString(text, name, QStringLiteral("none")));
    QCOMPARE(view.readInt(name, -7), s.readInt(text, name, -7));
    // Both defaults are tried, since with one alone a wrongly returned default could coincide with
    // the stored value.
    QCOMPARE(view.readBoolean(name, true), s.readBoolean(text, name, true));
    QCOMPARE(view.readBoolean(name, false), s.readBoolean(text, name, false));
    const QVariant raw = s.readValue(text, name);
    bool ok = false;
    const double number = raw.toString().trimmed().toDouble(&ok);
    // The reference for numbers is the raw value, trimmed and converted; an absent tag or text
    // that is no number must give no value at all, so 0 stays distinct from nothing.
    QCOMPARE(view.readNumber(name), raw.isValid() && ok ? std::optional<double>(number) : std::nullopt);
    // Negative zero equals zero in a comparison, so the sign is compared on its own; the row with
    // -0 depends on it.
    if (ok)
        QCOMPARE(std::signbit(view.readNumber(name).value_or(0)), std::signbit(number));
    QCOMPARE(view.readBlock(name).toString(), s.readBlock(text, name));
    QCOMPARE(view.rewrappedBlock(name).toString(), s.writeBlock(name, s.readBlock(text, name)));
    QCOMPARE(view.readTaggedBlock(name).toString(), s.readTaggedBlock(text, name));
    QCOMPARE(view.readStoredBlock(name).toString(), [&] {
        // As the stored-text helper builds it: the item with its tags, line breaks added where missing.
        const QString open = TaggedTextSerializer::openTag(name);
        const QString close = TaggedTextSerializer::closeTag(name);
        const QString between = s.textBetween(text, 1, open, close);
        if (between.isEmpty())
            return QString();
        // Each end is looked at by itself. With a break only after the opening tag, one is added
        // before the closing tag; when the content is a single break, it counts for both ends and
        // nothing is added.
        return open + (between.startsWith(kCrLf) ? QString() : kCrLf) + between
            + (between.endsWith(kCrLf) ? QString() : kCrLf) + close;
    }());
    QStringList blocks;
    for (const TaggedTextView& block : view.readBlocks(name))
        blocks.append(block.toString());
    QCOMPARE(blocks, s.readBlocks(text, name));
    TaggedTextView rest = view;
    QString restText = text;
    QCOMPARE(rest.takeBlock(name).toString(), s.takeBlock(restText, name));
    QCOMPARE(rest.toString(), restText);
}
} // namespace

void tst_TaggedTextView::readsAsTheStringReaders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    const auto& s = TaggedTextSerializer::instance();
    const QString object = s.writeBlock(QStringLiteral("Object"),
                                        s.writeValue(QStringLiteral("X"), 12) + s.writeString(QStringLiteral("Name"), QStringLiteral("a<b&c"))
                                            + s.writeBlock(QStringLiteral("Object"), s.writeValue(QStringLiteral("X"), 3)));
    QTest::newRow("nested block of its own name") << object << QStringLiteral("Object");
    QTest::newRow("first value, nested ones after") << object << QStringLiteral("X");
    QTest::newRow("escaped string") << object << QStringLiteral("Name");
    QTest::newRow("absent") << object << QStringLiteral("Missing");
    QTest::newRow("two blocks in a row") << object + s.writeBlock(QStringLiteral("Object"), QStringLiteral("<X>4</X>"))
                                         << QStringLiteral("Object");
    // This row and the next four vary the line breaks inside the block: none, one in front, one
    // alone, two, and no content at all.
    QTest::newRow("block without line breaks") << QStringLiteral("<B><X>1</X></B>") << QStringLiteral("B");
    QTest::newRow("block with one line break") << QStringLiteral("<B>\r\n<X>1</X></B>") << QStringLiteral("B");
    QTest::newRow("block of one line break") << QStringLiteral("<B>\r\n</B>") << QStringLiteral("B");
    QTest::newRow("block of two line breaks") << QStringLiteral("<B>\r\n\r\n</B>") << QStringLiteral("B");
    QTest::newRow("empty block") << QStringLiteral("<B></B>") << QStringLiteral("B");
    QTest::newRow("white space before the list") << QStringLiteral(" \r\n<B>x</B> ") << QStringLiteral("B");
    QTest::newRow("number with spaces and exponent") << QStringLiteral("<N> 1.5e3 </N>") << QStringLiteral("N");
    QTest::newRow("number written with an entity") << QStringLiteral("<N>&#49;</N>") << QStringLiteral("N");
    QTest::newRow("boolean in capitals") << QStringLiteral("<F>TRUE</F>") << QStringLiteral("F");
    // Too large for an int but not for a double, so readInt must fall back to its default while
    // readNumber still gives a value.
    QTest::newRow("whole number too large") << QStringLiteral("<N>99999999999</N>") << QStringLiteral("N");
    QTest::newRow("negative zero") << QStringLiteral("<N>-0</N>") << QStringLiteral("N");
    QTest::newRow("leading zeros and a sign") << QStringLiteral("<N>-0012</N>") << QStringLiteral("N");
    // This is 2^53 + 1, which a double cannot hold; it becomes 9007199254740992, and the view must
    // round the same way.
    QTest::newRow("sixteen digits") << QStringLiteral("<N>9007199254740993</N>") << QStringLiteral("N");
    QTest::newRow("plus sign") << QStringLiteral("<N>+7</N>") << QStringLiteral("N");
    QTest::newRow("opening never closed") << QStringLiteral("<B><X>1</X>") << QStringLiteral("B");
    QTest::newRow("closing before opening") << QStringLiteral("</B><B>1</B>") << QStringLiteral("B");
    QTest::newRow("crossed tags") << QStringLiteral("<A><B></A></B>") << QStringLiteral("B");
    QTest::newRow("stray angle brackets") << QStringLiteral("<<B>>1<</B>>") << QStringLiteral("B");
    QTest::newRow("opening inside a broken tag") << QStringLiteral("<x <B>1</B>") << QStringLiteral("B");
    QTest::newRow("letter case differs") << QStringLiteral("<b>1</b><B>2</B>") << QStringLiteral("B");
    // The closing tag of A is spelled like an opening tag for the name /A, which then has no
    // closing tag of its own.
    QTest::newRow("name with a slash") << QStringLiteral("<A></A>") << QStringLiteral("/A");
    QTest::newRow("name with a bracket") << QStringLiteral("<A<B>1</A<B>") << QStringLiteral("A<B");
    QTest::newRow("empty name") << QStringLiteral("<>1</>") << QString();
    QTest::newRow("empty text") << QString() << QStringLiteral("B");
}

void tst_TaggedTextView::readsAsTheStringReaders()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    compareReaders(TaggedTextView(text), text, name);
    // The same from a view into a larger text.
    const QString outer = QStringLiteral("<X>0</X><Wrap>") + text + QStringLiteral("</Wrap><B>9</B>");
    // The text in front of the view has 8 + 6 = 14 characters, and mid counts from 0. The X of 0
    // before it and the B of 9 after it are decoys: a reader that left its window would find them,
    // for example 9 in the row with the empty text.
    const TaggedTextView inner = TaggedTextView(outer).mid(14, text.size());
    QCOMPARE(inner.toString(), text);
    compareReaders(inner, text, name);
}

void tst_TaggedTextView::blocksTakenOutReadAsTheStringReaders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("name");
    const QString filter = QStringLiteral("<Filter>\r\n<ID>2</ID><Filter>\r\n<ID>3</ID>\r\n</Filter>\r\n</Filter>");
    QTest::newRow("own key outside a part of the same keys")
        << filter + QStringLiteral("<ID>1</ID>") << QStringList{QStringLiteral("Filter")} << QStringLiteral("ID");
    // Q is taken first though P stands before it in the text, so the cuts need not come in text
    // order; ID 6 between them is left.
    QTest::newRow("two parts out, key between them")
        << QStringLiteral("<P><ID>5</ID></P><ID>6</ID><Q><ID>7</ID></Q>")
        << QStringList{QStringLiteral("Q"), QStringLiteral("P")} << QStringLiteral("ID");
    // Q is cut from inside P, then P is cut around that gap; what remains is ID 6.
    QTest::newRow("the second part held the first")
        << QStringLiteral("<P><Q><ID>7</ID></Q><ID>5</ID></P><ID>6</ID>")
        << QStringList{QStringLiteral("Q"), QStringLiteral("P")} << QStringLiteral("ID");
    QTest::newRow("block read around a part taken out")
        << QStringLiteral("<B>\r\n<P><ID>1</ID></P><ID>2</ID>\r\n</B>") << QStringList{QStringLiteral("P")}
        << QStringLiteral("B");
    // Taking P joins the pieces on either side to a new opening tag, so the remainder reads as ID
    // 8 followed by ID 9 and the answer is 8. A view that searched its pieces one by one would
    // find 9.
    QTest::newRow("tag made where the text meets")
        << QStringLiteral("<I<P>x</P>D>8</ID><ID>9</ID>") << QStringList{QStringLiteral("P")} << QStringLiteral("ID");
    QTest::newRow("nothing to take") << QStringLiteral("<ID>1</ID>") << QStringList{QStringLiteral("P")}
                                     << QStringLiteral("ID");
}

void tst_TaggedTextView::blocksTakenOutReadAsTheStringReaders()
{
    QFETCH(QString, text);
    QFETCH(QStringList, taken);
    QFETCH(QString, name);
    const auto& s = TaggedTextSerializer::instance();
    TaggedTextView view(text);
    QString rest = text;
    for (const QString& block : taken)
        QCOMPARE(view.takeBlock(block).toString(), s.takeBlock(rest, block));
    compareReaders(view, rest, name);
    // With one name in the row, value(1) is past the end of the list and gives an empty string, so
    // withoutBlocks also gets an empty name here.
    QCOMPARE(TaggedTextView(text).withoutBlocks({taken.value(0), taken.value(1)}).toString(),
             s.withoutBlocks(text, {taken.value(0), taken.value(1)}));
}

void tst_TaggedTextView::nestedViewsShareTheText()
{
    const auto& s = TaggedTextSerializer::instance();
    QString items;
    for (int i = 0; i < 3; ++i)
        items += s.writeBlock(QStringLiteral("Item"), s.writeValue(QStringLiteral("N"), i));
    const QString text = s.writeBlock(QStringLiteral("List"), s.writeValue(QStringLiteral("Count"), 3) + items);
    const TaggedTextView list = TaggedTextView(text).readBlock(QStringLiteral("List"));
    // These views come from list, itself read from another view; each must find its own N and not
    // the first in the list, which would be 0 for all three.
    const QList<TaggedTextView> blocks = list.readBlocks(QStringLiteral("Item"));
    QCOMPARE(blocks.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(blocks[i].readInt(QStringLiteral("N"), -1), i);
    // A block read as it was written is the item itself, not a new text.
    QCOMPARE(list.rewrappedBlock(QStringLiteral("Item")).toString(), s.writeBlock(QStringLiteral("Item"), QStringLiteral("<N>0</N>")));
    QCOMPARE(list.readInt(QStringLiteral("Count"), -1), 3);
    QVERIFY(TaggedTextView().isEmpty());
    QCOMPARE(TaggedTextView().readInt(QStringLiteral("N"), 4), 4);
}

void tst_TaggedTextView::hostileNestingInLinearTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    const auto nested = [](int depth) {
        return QStringLiteral("<G>\r\n").repeated(depth) + QStringLiteral("x") + QStringLiteral("\r\n</G>").repeated(depth);
    };
    QTest::newRow("40000 nested") << nested(40000) << false;
    QTest::newRow("at the limit") << nested(256) << true;
    QTest::newRow("closings after one opening")
        << QStringLiteral("<G>") + QStringLiteral("<G>").repeated(5) + QStringLiteral("</G>").repeated(200000) << true;
    QTest::newRow("opening never closed") << QStringLiteral("<G>") + QStringLiteral("x").repeated(500000) << false;
    // No tag is ever closed by a bracket, so there are 200000 beginnings and not one block.
    QTest::newRow("many unfinished tags") << QStringLiteral("<G").repeated(200000) << false;
}

void tst_TaggedTextView::hostileNestingInLinearTime()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QElapsedTimer timer;
    timer.start();
    const TaggedTextView view(text);
    // For the text nested too deep the list must be empty as a whole; inner blocks within the
    // limit are not handed out instead.
    QCOMPARE(!view.readBlocks(QStringLiteral("G")).isEmpty(), found);
    QCOMPARE(view.readBlock(QStringLiteral("G")).toString(), TaggedTextSerializer::instance().readBlock(text, QStringLiteral("G")));
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

QTEST_GUILESS_MAIN(tst_TaggedTextView)
#include "tst_taggedtextview.moc"
