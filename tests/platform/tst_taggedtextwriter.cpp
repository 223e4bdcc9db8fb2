/*
 * Runs sample values through two writers and compares the text character by character.
 * TaggedTextWriter adds to a QString passed in by the caller, while TaggedTextSerializer returns a
 * new string, and the serializer's result is the expected value. The tests are data-driven: a slot
 * ending in _data fills a table, and Qt Test runs the matching slot once per row. The block test
 * also reads its output back through the serializer, so it does not rest on the comparison alone.
 */
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"

#include <QtTest>

#include <cmath>
#include <limits>

// The appending writers against the string writers they stand in for: a saved document must not
// change by a character.
class tst_TaggedTextWriter : public QObject
{
    Q_OBJECT
private slots:
    void numbersAsTheStringWriters_data();
    void numbersAsTheStringWriters();
    void stringsAndBlocksAsTheStringWriters_data();
    void stringsAndBlocksAsTheStringWriters();
};

void tst_TaggedTextWriter::numbersAsTheStringWriters_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("zero") << 0.0;
    // Compares equal to 0.0 as a number, so a difference in how the sign is written shows only in
    // the text.
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("whole") << 300.0;
    QTest::newRow("negative whole") << -7.0;
    QTest::newRow("fraction") << 0.1;
    QTest::newRow("half") << -123.5;
    QTest::newRow("largest fast whole") << 999999999999999.0;
    QTest::newRow("10^15") << 1e15;
    QTest::newRow("10^17") << 1e17;
    // From 2^53 upwards neighbouring doubles are 2 apart, so this value is exact while 2^53 + 1
    // could not be stored.
    QTest::newRow("2^53 + 2") << 9007199254740994.0;
    QTest::newRow("tiny") << 1e-300;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void tst_TaggedTextWriter::numbersAsTheStringWriters()
{
    QFETCH(double, value);
    const auto& s = TaggedTextSerializer::instance();
    // The buffer starts with text in it, to show that the writer adds at the end and keeps what
    // was there.
    QString out = QStringLiteral("before");
    TaggedTextWriter::appendValue(out, u"D", value);
    QCOMPARE(out, QStringLiteral("before") + s.writeValue(QStringLiteral("D"), value));
    // The whole-number writer on the same value where it fits, and at the ends of its range.
    if (std::isfinite(value) && std::fabs(value) < 1e18) {
        // The guard keeps the cast defined, as a qint64 ends near 9.22e18. The cast drops the
        // fraction, so -123.5 is written here as -123.
        out.clear();
        TaggedTextWriter::appendValue(out, u"N", qint64(value));
        QCOMPARE(out, s.writeValue(QStringLiteral("N"), qint64(value)));
    }
    for (const qint64 edge : {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}) {
        out.clear();
        TaggedTextWriter::appendValue(out, u"N", edge);
        QCOMPARE(out, s.writeValue(QStringLiteral("N"), edge));
    }
}

void tst_TaggedTextWriter::stringsAndBlocksAsTheStringWriters_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << QStringLiteral("Front layer");
    QTest::newRow("every entity") << QStringLiteral("a & b < c > d \" e ' f");
    QTest::newRow("entity at both ends") << QStringLiteral("<x>");
    // The ampersand must itself be escaped, or reading back would give a bare "&".
    QTest::newRow("already escaped") << QStringLiteral("&amp;");
    QTest::newRow("non-ascii and crlf") << QStringLiteral("Zoë\r\n東京 🎫");
}

void tst_TaggedTextWriter::stringsAndBlocksAsTheStringWriters()
{
    QFETCH(QString, value);
    const auto& s = TaggedTextSerializer::instance();
    QString out;
    TaggedTextWriter::openBlock(out, u"Outer");
    TaggedTextWriter::appendString(out, u"Name", value);
    TaggedTextWriter::appendBoolean(out, u"Yes", true);
    TaggedTextWriter::appendBoolean(out, u"No", false);
    TaggedTextWriter::appendValue(out, u"Count", -42);
    TaggedTextWriter::closeBlock(out, u"Outer");
    // The serializer works from the inside out: the children must be finished text before the
    // block can wrap them.
    const QString expected = s.writeBlock(QStringLiteral("Outer"),
                                          s.writeString(QStringLiteral("Name"), value) + s.writeBoolean(QStringLiteral("Yes"), true)
                                              + s.writeBoolean(QStringLiteral("No"), false)
                                              + s.writeValue(QStringLiteral("Count"), -42));
    QCOMPARE(out, expected);
    QCOMPARE(s.readString(s.readBlock(out, QStringLiteral("Outer")), QStringLiteral("Name")), value);
}

QTEST_MAIN(tst_TaggedTextWriter)
#include "tst_taggedtextwriter.moc"
