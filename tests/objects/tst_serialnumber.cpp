/*
 * Checks the arithmetic on numbers kept as symbol texts and the serial-number field that builds
 * its terms from it. Random sums and differences in nine number systems are compared with the
 * results of a Python process, so python3 must be on the path, and tables of fixed cases cover
 * carries, wrapping, steps and padding. The remaining tests set up a clsVFSerialNumber, ask it for
 * terms by their position from 1, and compare the texts. The number system's code and its alphabet
 * are passed side by side throughout and have to match.
 */
#include "objects/clsVFSerialNumber.h"
#include "objects/modSerializedData.h"
#include "platform/SerialNumberArithmetic.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

using namespace modSerializedData;

namespace {
// Python's integers compute what the symbol texts should give: a value is read in its alphabet
// (bijectively for the alphabetic systems, "A" being 1) and the result written back.
const char* kOracle = R"PY(
import sys
def value(t, a, bij):
    if t == "-0-": return 0
    neg = t.startswith("-")
    if neg: t = t[1:]
    n = 0
    for c in t:
        d = a.find(c)
        if d < 0: d = 0
        n = n * len(a) + d + (1 if bij else 0)
    return -n if neg else n
def text(n, a, bij):
    if n < 0: return "-" + text(-n, a, bij)
    r = len(a)
    if bij:
        if n == 0: return "-0-"
        s = ""
        while n > 0:
            n -= 1
            s = a[n % r] + s
            n //= r
        return s
    s = ""
    while True:
        s = a[n % r] + s
        n //= r
        if n == 0: return s
for line in sys.stdin:
    code, a, x, op, y = line.rstrip("\n").split("\t")
    bij = code in ("1", "2")
    v = value(x, a, bij) + (value(y, a, bij) if op == "+" else -value(y, a, bij))
    print(text(v, a, bij))
)PY";

// Sends the whole batch to one Python process and returns one result per input line, in the same
// order. If Python does not start the list is empty, which the caller notices by its size.
QStringList runOracle(const QStringList& lines)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kOracle)});
    if (!python.waitForStarted(30000))
        return {};
    python.write(lines.join(u'\n').toUtf8() + '\n');
    // Closing the channel gives the script its end of input. Without it the loop over sys.stdin
    // would go on waiting and waitForFinished would run into its 60-second limit.
    python.closeWriteChannel();
    python.waitForFinished(60000);
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The first symbol is drawn like the others, so values with leading zeros occur too, and the
// results must come out without them.
QString randomValue(QRandomGenerator& random, const QString& alphabet, int length)
{
    QString v;
    for (int i = 0; i < length; ++i)
        v += alphabet.at(random.bounded(int(alphabet.size())));
    return v;
}

// Collects the terms at positions 1 to count. Position 1 is the start value itself.
QStringList terms(const clsVFSerialNumber& field, int count)
{
    QStringList out;
    for (int position = 1; position <= count; ++position)
        out << field.generateSerialNumber(position);
    return out;
}
} // namespace

// Serial numbers: sums and differences of symbol texts in the nine number systems, and the
// terms of a sequence with its range, step, repeats and padding.
class tst_SerialNumber : public QObject
{
    Q_OBJECT
private slots:
    void arithmeticAgreesWithIntegers();
    void arithmeticCases_data();
    void arithmeticCases();
    void rangeOffsetAndWrap();
    void sequences_data();
    void sequences();
    void repeatsAndUpdates();
    void longRunsNeverRepeatTheStart();
    void persistence();
};

void tst_SerialNumber::arithmeticAgreesWithIntegers()
{
    const auto& arithmetic = SerialNumberArithmetic::instance();
    // The fixed seed gives the same pairs on each run, so a failing line can be reproduced.
    QRandomGenerator random(31);
    QStringList lines;
    QStringList ours;
    for (int code = 0; code <= 8; ++code) {
        const QString a = arithmetic.getSymbols(code);
        // The first 60 pairs of a system have 1 to 6 symbols, where short carries and sign changes
        // are frequent, and the other 60 have 1 to 40. Even turns add and odd turns subtract,
        // which makes 9 x 120 = 1080 lines in all.
        for (int i = 0; i < 120; ++i) {
            // Lengths up to 40 symbols: far beyond any machine integer.
            const QString x = randomValue(random, a, 1 + random.bounded(i < 60 ? 6 : 40));
            const QString y = randomValue(random, a, 1 + random.bounded(i < 60 ? 6 : 40));
            const bool plus = i % 2 == 0;
            // The tabs match the split in the script: code, alphabet, first value, operation,
            // second value.
            lines << QStringLiteral("%1\t%2\t%3\t%4\t%5").arg(code).arg(a, x, plus ? QStringLiteral("+") : QStringLiteral("-"), y);
            ours << (plus ? incrementText(code, a, x, y) : decrementText(code, a, x, y));
        }
    }
    const QStringList expected = runOracle(lines);
    // This has to come before the loop: a failed QCOMPARE leaves the function, so a missing or
    // short answer never leads to an index past the end of expected.
    QCOMPARE(expected.size(), ours.size());
    for (int i = 0; i < ours.size(); ++i)
        QVERIFY2(ours.at(i) == expected.at(i),
                 qPrintable(QStringLiteral("%1 gave %2, not %3").arg(lines.at(i), ours.at(i), expected.at(i))));
}

void tst_SerialNumber::arithmeticCases_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("operand");
    QTest::addColumn<QString>("result");
    QTest::newRow("carry into a new digit") << 0 << "999" << "+" << "1" << "1000";
    QTest::newRow("borrow through zeros") << 0 << "1000" << "-" << "1" << "999";
    QTest::newRow("negative difference") << 0 << "5" << "-" << "7" << "-2";
    QTest::newRow("equal values") << 0 << "7" << "-" << "7" << "0";
    QTest::newRow("leading zeros") << 0 << "007" << "+" << "5" << "12";
    QTest::newRow("adding a negative subtracts") << 0 << "10" << "+" << "-3" << "7";
    QTest::newRow("subtracting a negative adds") << 0 << "10" << "-" << "-3" << "13";
    // The alphabetic systems have no symbol for zero: A is 1 and Z is 26, so 26 + 1 = 27 is
    // written AA, that is 1 x 26 + 1. In the same way BA is 2 x 26 + 1 = 53, and one less is 52,
    // or AZ.
    QTest::newRow("Z plus A") << 1 << "Z" << "+" << "A" << "AA";
    QTest::newRow("AA minus A") << 1 << "AA" << "-" << "A" << "Z";
    QTest::newRow("BA minus A") << 1 << "BA" << "-" << "A" << "AZ";
    // Zero cannot be written with letters from 1 to 26, so the text -0- stands for it, both as a
    // result and as an operand.
    QTest::newRow("B minus B is the zero marker") << 1 << "B" << "-" << "B" << "-0-";
    QTest::newRow("adding the zero marker") << 1 << "C" << "+" << "-0-" << "C";
    // A symbol outside the alphabet is not refused but read as the first one. Here b counts as A,
    // so 3 + 1 = 4 gives D.
    QTest::newRow("a lower-case symbol counts as the first") << 1 << "C" << "+" << "b" << "D";
    QTest::newRow("binary carry") << 3 << "111" << "+" << "1" << "1000";
    QTest::newRow("hexadecimal lower case") << 6 << "ff" << "+" << "1" << "100";
    QTest::newRow("base 36") << 7 << "Z" << "+" << "1" << "10";
}

void tst_SerialNumber::arithmeticCases()
{
    QFETCH(int, code);
    QFETCH(QString, value);
    QFETCH(QString, operation);
    QFETCH(QString, operand);
    QFETCH(QString, result);
    const QString a = SerialNumberArithmetic::instance().getSymbols(code);
    QCOMPARE(operation == u'+' ? incrementText(code, a, value, operand) : decrementText(code, a, value, operand), result);
}

void tst_SerialNumber::rangeOffsetAndWrap()
{
    const QString d = QStringLiteral("0123456789");
    // The offset is reduced by the number of values in the range. From 1 to 10 there are ten, so 3
    // stays 3, 10 becomes 0 and 25 becomes 5.
    QCOMPARE(getRangeOffset(0, d, "1", "10", "3"), QStringLiteral("3"));
    QCOMPARE(getRangeOffset(0, d, "1", "10", "10"), QStringLiteral("0"));
    QCOMPARE(getRangeOffset(0, d, "1", "10", "25"), QStringLiteral("5"));
    // An offset of twenty-one decimal digits, reduced in a range of the default size.
    QCOMPARE(getRangeOffset(0, d, "1", "1000000000000000", "123456789012345678901"),
             QStringLiteral("789012345678901"));
    // A value inside the range comes back unchanged, the maximum included. Past it, counting goes
    // on from the minimum: 11 is one step too far and gives 1, 13 is three too far and gives 3.
    QCOMPARE(wrapIntoRange(0, d, "1", "10", "10", dirUp), QStringLiteral("10"));
    QCOMPARE(wrapIntoRange(0, d, "1", "10", "11", dirUp), QStringLiteral("1"));
    QCOMPARE(wrapIntoRange(0, d, "1", "10", "13", dirUp), QStringLiteral("3"));
    // Downwards the excess is taken from the maximum: 0 is one below the minimum and gives 10, -1
    // is two below and gives 9.
    QCOMPARE(wrapIntoRange(0, d, "1", "10", "0", dirDown), QStringLiteral("10"));
    QCOMPARE(wrapIntoRange(0, d, "1", "10", "-1", dirDown), QStringLiteral("9"));
}

void tst_SerialNumber::sequences_data()
{
    // The settings are words separated by blanks, in the form Key=Value, with Down standing alone.
    // A value can therefore contain no blank. An empty text leaves the field with its defaults.
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("defaults") << "" << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("start 100, step 5") << "Start=100 Step=5" << QStringList{"100", "105", "110", "115", "120"};
    QTest::newRow("up past the maximum") << "Min=1 Max=10 Start=8" << QStringList{"8", "9", "10", "1", "2"};
    QTest::newRow("down past the minimum") << "Min=1 Max=10 Start=3 Down" << QStringList{"3", "2", "1", "10", "9"};
    // Bounds given the wrong way round give the same terms as Min=1 Max=10.
    QTest::newRow("reversed range") << "Min=10 Max=1 Start=8" << QStringList{"8", "9", "10", "1", "2"};
    QTest::newRow("alphabetic") << "System=1 Start=Y Min=A Max=ZZZZ" << QStringList{"Y", "Z", "AA", "AB", "AC"};
    // With y as 25 the next term is 25 + 2 = 27, which is aa. The step crosses the change of
    // length without a gap.
    QTest::newRow("alphabetic lower case, step 2") << "System=2 Start=y Min=a Max=zzz Step=2"
                                                   << QStringList{"y", "aa", "ac", "ae", "ag"};
    QTest::newRow("binary") << "System=3 Start=110 Max=111111" << QStringList{"110", "111", "1000", "1001", "1010"};
    // The range from 1 to 7 has seven values, so the term after 7 is 1 and neither 0 nor 10
    // appears.
    QTest::newRow("octal wraps") << "System=4 Min=1 Max=7 Start=6" << QStringList{"6", "7", "1", "2", "3"};
    QTest::newRow("hexadecimal") << "System=5 Start=FE Max=FFFF" << QStringList{"FE", "FF", "100", "101", "102"};
    QTest::newRow("hexadecimal lower case") << "System=6 Start=fe Max=ffff" << QStringList{"fe", "ff", "100", "101", "102"};
    QTest::newRow("base 36") << "System=7 Start=Y Max=ZZZ" << QStringList{"Y", "Z", "10", "11", "12"};
    // In base 36 the text 11 is 37, so counting down passes 10, which is 36, and reaches z, which
    // is 35.
    QTest::newRow("base 36 lower case, down") << "System=8 Start=11 Min=1 Max=zzz Down"
                                              << QStringList{"11", "10", "z", "y", "x"};
    QTest::newRow("padded with zeros") << "Pad=0 Length=4" << QStringList{"0001", "0002", "0003", "0004", "0005"};
    // The length applies to the number alone. It is filled to three characters first, and the
    // prefix and suffix are put around the result.
    QTest::newRow("padded with blanks, prefix and suffix") << "Pad=1 Length=3 Prefix=N- Suffix=/X"
                                                           << QStringList{"N-  1/X", "N-  2/X", "N-  3/X", "N-  4/X", "N-  5/X"};
    QTest::newRow("negative step counts the other way") << "Start=5 Step=-1" << QStringList{"5", "4", "3", "2", "1"};
}

void tst_SerialNumber::sequences()
{
    QFETCH(QString, settings);
    QFETCH(QStringList, expected);
    clsVFSerialNumber field;
    // Applies the settings in the order written. For Down there is no equals sign, so the value is
    // empty and is not used.
    for (const QString& setting : settings.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = setting.section(u'=', 0, 0);
        const QString value = setting.section(u'=', 1);
        if (key == QStringLiteral("Start")) field.setStart(value);
        else if (key == QStringLiteral("Min")) field.setMin(value);
        else if (key == QStringLiteral("Max")) field.setMax(value);
        else if (key == QStringLiteral("Step")) field.setStep(value.toInt());
        else if (key == QStringLiteral("Down")) field.setCountingDirection(1);
        else if (key == QStringLiteral("Pad")) field.setPaddingOption(value.toInt());
        else if (key == QStringLiteral("Length")) field.setFixedLength(value.toInt());
        else if (key == QStringLiteral("Prefix")) field.setPrefix(value);
        else if (key == QStringLiteral("Suffix")) field.setSuffix(value);
        else if (key == QStringLiteral("System")) {
            field.setNumberSystem(value.toInt());
            // The field keeps its alphabet apart from the system's code, so changing the code has
            // to be followed by setting the symbols that go with it.
            field.setNSSymbols(SerialNumberArithmetic::instance().getSymbols(value.toInt()));
        }
    }
    // Besides the five expected terms, the preview is compared as well. It ends each term with a
    // carriage return and line feed, the last one included.
    QCOMPARE(terms(field, 5), expected);
    // The preview of ten terms is the field's own terms.
    QCOMPARE(getSequencePreview(&field), terms(field, 10).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void tst_SerialNumber::repeatsAndUpdates()
{
    clsVFSerialNumber field;
    field.setSerializeEvery(3);
    // Three positions in a row share a term: position 7 has (7 - 1) / 3 = 2 whole groups before it
    // and so gets the third term.
    QCOMPARE(terms(field, 7), (QStringList{"1", "1", "1", "2", "2", "2", "3"}));
    // A position before the first gives the first term.
    QCOMPARE(field.generateSerialNumber(0), QStringLiteral("1"));
    // Zero would leave no group size to divide by, so the field stores 1 instead.
    field.setSerializeEvery(0);
    QCOMPARE(field.getSerializeEvery(), 1);
    field.setStart(QStringLiteral("41"));
    // This changes the stored start itself, unlike generateSerialNumber, which is const.
    field.incrementStart();
    QCOMPARE(field.getStart(), QStringLiteral("42"));
}

void tst_SerialNumber::longRunsNeverRepeatTheStart()
{
    // Step x n far beyond 32 bits is reduced into the range exactly, in 64 bits.
    clsVFSerialNumber field;
    field.setStep(2000000000);
    const qint64 n = 1999999999;
    // The product is 3999999998000000000, which still fits a qint64. Reduced by the default range
    // of 10^15 values it leaves 999998000000000, and the start of 1 is added to that.
    const qint64 expected = 1 + (qint64(2000000000) * n) % 1000000000000000LL;
    QCOMPARE(field.generateSerialNumber(int(n + 1)), QString::number(expected));
    // With a maximum of 26 nines the same sum lies inside the range, so it must appear without
    // reduction.
    field.setMax(QStringLiteral("99999999999999999999999999"));
    QCOMPARE(field.generateSerialNumber(int(n + 1)), QString::number(1 + qint64(2000000000) * n));
    // No alphabet: no term can be worked out, and the field says so instead of printing the start.
    field.setNSSymbols(QString());
    // Starting from true shows that the failing call really writes false to the flag.
    bool ok = true;
    field.generateSerialNumber(5, &ok);
    QVERIFY(!ok);
}

void tst_SerialNumber::persistence()
{
    clsVFSerialNumber field;
    // The angle brackets and the ampersand could be taken for markup in the saved text, so they
    // have to survive writing and reading. The start is stored as given, although these are not
    // symbols of the alphabet set below.
    field.setStart(QStringLiteral("<AB>"));
    field.setPrefix(QStringLiteral("P&"));
    field.setStep(7);
    field.setSerializeEvery(4);
    field.setSerializeOn(2);
    field.setPaddingOption(0);
    field.setNumberSystem(5);
    field.setNSSymbols(QStringLiteral("0123456789ABCDEF"));
    clsVFSerialNumber read;
    QVERIFY(read.readObject(field.writeObject()));
    // Comparing the two written texts covers the items that are not checked one by one, since a
    // value lost in reading would change the second text.
    QCOMPARE(read.writeObject(), field.writeObject());
    QCOMPARE(read.getStart(), QStringLiteral("<AB>"));
    QCOMPARE(read.getSerializeOn(), 2);
}

QTEST_MAIN(tst_SerialNumber)
#include "tst_serialnumber.moc"
