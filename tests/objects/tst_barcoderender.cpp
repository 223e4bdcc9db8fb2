/*
 * Tests the linear and postal barcodes from their data to the picture. drawn sets up a barcode
 * from a symbology number, data and an option text and paints it on a canvas; the picture then
 * goes to a decoder or, for codes no decoder reads, to elementsAlong and postalBarsAlong, which
 * turn one pixel row back into letters. Those letters are compared with strings that small
 * encoders here build from the symbology rules, independently of the class under test. Two further
 * tests skip the drawing and ask the barcode for its check digit or its refined data. The
 * attributes table has to be filled before the first barcode is used, which initTestCase does.
 */
#include "common/BarcodeDecoding.h"
#include "common/DrawCanvas.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/modBarcodeAttributes.h"

#include <QtTest>

namespace {
// Options written "name=value;...": check (include check digit), method, set, ext, isbn13, style, ratio.
void applyOptions(clsBarcode& barcode, const QString& options)
{
    // The options are applied from left to right, and a name not listed below is passed over
    // without a message, so a misspelt one leaves the default in force. The switches count as on
    // for "1" and off for other values.
    for (const QString& option : options.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = option.section(QLatin1Char('='), 0, 0);
        const QString value = option.section(QLatin1Char('='), 1);
        if (name == u"check")
            barcode.includeCheckDigit(value == u"1");
        else if (name == u"method")
            barcode.getBarcodeObject()->setCheckDigitMethod(value.toInt());
        else if (name == u"set")
            barcode.getBarcodeObject()->setCode128CodeSet(value.toInt());
        else if (name == u"ext")
            barcode.getBarcodeProperties()->setEan13Ext(value.toInt());
        else if (name == u"isbn13")
            barcode.getBarcodeObject()->setIsISBN13Format(value == u"1");
        else if (name == u"style")
            barcode.getBarcodeProperties()->getHRTextProperties()->setTextStyle(value.toInt());
        else if (name == u"ratio")
            barcode.getBarcodeProperties()->setBarRatio(value.toDouble());
        else if (name == u"format")
            barcode.getBarcodeObject()->setAustraliaPostFormat(value.toInt());
        else if (name == u"ss")
            barcode.getBarcodeObject()->setUseStartStopBitsInCheckDigit(value == u"1");
    }
}

// The elements along a row of the image from the first dark pixel to the last: "N" or "W" per
// bar and space, a run wider than halfway between the narrowest and the widest being wide.
QString elementsAlong(const QImage& image, int row)
{
    // The quiet zones on both sides are cut off first; counted as runs, they would be the widest
    // and would spoil the threshold.
    QList<int> runs;
    int x = 0;
    while (x < image.width() && qGray(image.pixel(x, row)) >= 128)
        ++x;
    int last = image.width() - 1;
    while (last > x && qGray(image.pixel(last, row)) >= 128)
        --last;
    // Each pass takes one run of equal shade, so bars and spaces alternate and the first and last
    // entries are bars.
    while (x <= last) {
        const bool dark = qGray(image.pixel(x, row)) < 128;
        int run = 0;
        while (x <= last && (qGray(image.pixel(x, row)) < 128) == dark) {
            ++run;
            ++x;
        }
        runs.append(run);
    }
    if (runs.isEmpty())
        return {};
    // With narrow runs of 6 pixels and wide ones of 18 the limit is 12; at ratio 2 it is (6 + 12)
    // / 2 = 9. If the runs have one width, none is above the limit and they read as narrow.
    const int threshold = (*std::min_element(runs.begin(), runs.end()) + *std::max_element(runs.begin(), runs.end())) / 2;
    QString out;
    for (int r : runs)
        out += r > threshold ? QLatin1Char('W') : QLatin1Char('N');
    return out;
}

// The bars of a postal code along a row: per bar its kind by its vertical extent against the
// tallest bar: "F" full, "A" ascender, "D" descender, "T" tracker (four-state), "L" and "S" for
// long and short (two heights).
QString postalBarsAlong(const QImage& image, int row, bool fourState)
{
    // The row has to cross the shortest bars too, since a bar is found by its dark pixel in this
    // row and then followed up and down from there.
    QList<QPair<int, int>> extents;
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, row)) >= 128)
            continue;
        int top = row, bottom = row;
        while (top > 0 && qGray(image.pixel(x, top - 1)) < 128)
            --top;
        while (bottom + 1 < image.height() && qGray(image.pixel(x, bottom + 1)) < 128)
            ++bottom;
        extents.append({top, bottom});
        // Passes over the rest of this bar, so that a bar several pixels wide is counted once.
        while (x < image.width() && qGray(image.pixel(x, row)) < 128)
            ++x;
    }
    int minTop = INT_MAX, maxBottom = 0;
    for (const auto& [t, b] : extents) {
        minTop = std::min(minTop, t);
        maxBottom = std::max(maxBottom, b);
    }
    QString out;
    // An eighth of the full height is allowed as tolerance, so a bar end that is a few pixels off
    // still counts as reaching the edge. The top and bottom edges come from the bars themselves,
    // so the text needs bars that reach both.
    const int slack = (maxBottom - minTop) / 8;
    for (const auto& [t, b] : extents) {
        const bool up = t <= minTop + slack;
        const bool down = b >= maxBottom - slack;
        if (!fourState)
            out += up ? QLatin1Char('L') : QLatin1Char('S');
        else
            out += up && down ? QLatin1Char('F') : up ? QLatin1Char('A') : down ? QLatin1Char('D') : QLatin1Char('T');
    }
    return out;
}

// Published encodations, written out from their rules.
QString msiElements(const QString& digits)
{
    // Start is a wide bar and a narrow space. Each digit follows as four bits, highest first, with
    // 1 as wide-narrow and 0 as narrow-wide: 4 is 0100 and gives NW WN NW NW.
    QString out = QStringLiteral("WN");
    for (const QChar d : digits)
        for (int bit = 3; bit >= 0; --bit)
            out += (d.digitValue() >> bit) & 1 ? QStringLiteral("WN") : QStringLiteral("NW");
    return out + QStringLiteral("NWN");
}

// The bars alone carry the data. Start, digits and stop are first collected as bars, then a narrow
// space is put after each one and the space after the last is cut off. "1234" has 3 + 20 + 3 = 26
// bars and so 51 elements.
QString industrial2of5Elements(const QString& digits)
{
    static const char* widths[] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW", "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};
    QString bars = QStringLiteral("WWN");
    for (const QChar d : digits)
        bars += QLatin1String(widths[d.digitValue()]);
    bars += QStringLiteral("WNW");
    QString out;
    for (const QChar b : bars)
        out += QString(b) + QLatin1Char('N');
    out.chop(1);
    return out;
}

// A digit has two long bars out of five, whose places weigh 7, 4, 2, 1 and 0: SLSLS is 4 + 1 = 5.
// Zero is the exception with 7 + 4. One long bar frames the code at each end.
QString postnetBars(const QString& digits)
{
    static const char* bars[] = {"LLSSS", "SSSLL", "SSLSL", "SSLLS", "SLSSL", "SLSLS", "SLLSS", "LSSSL", "LSSLS", "LSLSS"};
    QString out = QStringLiteral("L");
    for (const QChar d : digits)
        out += QLatin1String(bars[d.digitValue()]);
    return out + QLatin1Char('L');
}

// The place of a character in the 36-character set gives two patterns, index / 6 for the upper
// halves of its four bars and index % 6 for the lower ones. "3" has 0011 above and 1001 below,
// which makes D, T, A, F. The text may hold digits and capitals alone, as other characters have no
// place in the set.
QString royalMailBars(const QString& text)
{
    static const char* halves[] = {"0011", "0101", "0110", "1001", "1010", "1100"};
    const QString set = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString out = QStringLiteral("A");
    for (const QChar c : text) {
        const int i = int(set.indexOf(c));
        for (int j = 0; j < 4; ++j) {
            const bool up = halves[i / 6][j] == '1';
            const bool down = halves[i % 6][j] == '1';
            out += up && down ? QLatin1Char('F') : up ? QLatin1Char('A') : down ? QLatin1Char('D') : QLatin1Char('T');
        }
    }
    return out + QLatin1Char('F');
}

// Australia Post's N table for the format control code and the delivery point identifier.
QString australiaPostBars(const QString& fcc, const QString& dpid)
{
    // A digit becomes two bars, each numbered 0 to 3 for full, ascender, descender and tracker: 3
    // is "10" and gives A and F, 9 is "30" and gives T and F.
    static const char* pairs[] = {"00", "01", "02", "10", "11", "12", "20", "21", "22", "30"};
    static const char states[] = {'F', 'A', 'D', 'T'};
    QString out = QStringLiteral("AT");
    for (const QChar d : fcc + dpid)
        for (const char v : QByteArray(pairs[d.digitValue()]))
            out += QLatin1Char(states[v - '0']);
    return out;
}

// A barcode of the code and data drawn at the angle on a white 300 dpi picture, bars 20
// thousandths of an inch wide.
QImage drawn(int code, const QString& data, const QString& options, double angle)
{
    clsBarcode barcode;
    // The symbology is chosen before the options, because these act on the barcode object and
    // properties belonging to it.
    barcode.setSymbology(code);
    applyOptions(barcode, options);
    auto field = barcode.getCompositeField();
    field->setCompositeText(data);
    // A fixed width of 20 is exactly 6 pixels at 300 dots per inch, so bars of one kind come out
    // equally wide and the row readers can tell them apart.
    barcode.getBarcodeProperties()->setBarWidthOption(clsBarcodeProperties::bwFixed);
    barcode.getBarcodeProperties()->setBarWidth(20);
    barcode.getBarcodeProperties()->setAngle(angle);
    barcode.setHeight(1200);
    // Fitted first, so that the drawing keeps the box where it is put.
    barcode.fitToData(data);
    // The corner at 500 is pixel 150 in both directions, which leaves a white margin for the
    // decoder. workedExamplesBarForBar reckons its rows from this number.
    barcode.setLeft(500);
    barcode.setTop(500);
    DrawCanvas canvas(1800, 1800, 300);
    barcode.draw(canvas.context);
    return canvas.image();
}
}

class tst_BarcodeRender : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests; the barcodes created in them rely on this table.
    void initTestCase() { modBarcodeAttributes::initializeBarcodeAttributesTable(); }
    void decodesAtEveryQuarterTurn_data();
    void decodesAtEveryQuarterTurn();
    void checkDigits_data();
    void checkDigits();
    void dataThatCannotBeEncoded_data();
    void dataThatCannotBeEncoded();
    void workedExamplesBarForBar();
};

void tst_BarcodeRender::decodesAtEveryQuarterTurn_data()
{
    // Column expected is the text the decoder has to report, which differs from the data where a
    // check digit, a prefix or a zero is added.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("expected");
    // Sample data of each symbology a decoder reads, typical data, options.
    QTest::newRow("Code 128 sample") << 8 << "00000" << "" << "00000";
    QTest::newRow("Code 128 ID") << 8 << "ID-4231" << "" << "ID-4231";
    QTest::newRow("Code 128 set A") << 8 << "ABC-12" << "set=1" << "ABC-12";
    QTest::newRow("Code 128 set B") << 8 << "abc-12" << "set=2" << "abc-12";
    QTest::newRow("Code 128 set C") << 8 << "12345678" << "set=3" << "12345678";
    QTest::newRow("Code 39 sample") << 5 << "00000" << "" << "00000";
    QTest::newRow("Code 39 typical") << 5 << "ABC-123" << "check=0" << "ABC-123";
    // The values 10, 11, 12, 36, 1, 2 and 3 add up to 75, and 75 % 43 = 32 is W, which the decoder
    // reports as an ordinary character.
    QTest::newRow("Code 39 MOD 43") << 5 << "ABC-123" << "check=1;method=0" << "ABC-123W";
    QTest::newRow("Code 39 ratio 2.5") << 5 << "RALLY 7" << "check=0;ratio=2.5" << "RALLY 7";
    // The decoders read Full ASCII Code 39 as its Code 39 characters.
    QTest::newRow("Code 39 Full ASCII") << 14 << "Id-42" << "check=0" << "I+D-42";
    QTest::newRow("Code 93 sample") << 15 << "00000" << "" << "00000";
    QTest::newRow("Code 93 typical") << 15 << "TEST93" << "" << "TEST93";
    QTest::newRow("Code 93 Full ASCII") << 18 << "Test-93" << "" << "Test-93";
    // The parentheses mark the application identifier for the reader's eye and are not encoded.
    QTest::newRow("UCC/EAN 128 sample") << 12 << "(00)000000" << "" << "00000000";
    QTest::newRow("Interleaved 2 of 5 sample") << 10 << "00000" << "" << "000000";
    QTest::newRow("Interleaved 2 of 5 no check") << 10 << "123456" << "check=0" << "123456";
    // The check digit also makes the count of digits even, which this code needs because it
    // encodes them in pairs.
    QTest::newRow("Interleaved 2 of 5 check") << 10 << "1234567" << "check=1" << "12345670";
    QTest::newRow("Codabar sample") << 11 << "A00D" << "" << "A00D";
    QTest::newRow("Codabar typical") << 11 << "A40156B" << "check=0" << "A40156B";
    QTest::newRow("UPC-A sample") << 0 << "00000000000" << "" << "000000000000";
    QTest::newRow("UPC-A typical") << 0 << "03600029145" << "" << "036000291452";
    QTest::newRow("UPC-A plain style") << 0 << "03600029145" << "style=0" << "036000291452";
    QTest::newRow("EAN-13 typical") << 2 << "400638133393" << "" << "4006381333931";
    // Twelve digits get their check digit added; with thirteen the last one is verified and not
    // doubled.
    QTest::newRow("EAN-13 given check") << 2 << "4006381333931" << "" << "4006381333931";
    QTest::newRow("EAN-8 typical") << 17 << "9638507" << "" << "96385074";
    QTest::newRow("UPC-E short form") << 13 << "0123456" << "" << "01234565";
    // The long form is shortened by dropping zeros: 0 12000 00345 keeps 12, then 345, then a 0
    // that names the rule, and its check digit 5 stays that of the long form.
    QTest::newRow("UPC-E from UPC-A") << 13 << "01200000345" << "" << "01234505";
    QTest::newRow("ISBN-13") << 3 << "978-0-306-40615" << "isbn13=1" << "9780306406157";
    // The old ISBN check digit 2 is dropped, 978 is put in front and a new check digit 7 is worked
    // out.
    QTest::newRow("ISBN-10 data") << 3 << "0-306-40615-2" << "isbn13=0" << "9780306406157";
    QTest::newRow("ISSN") << 4 << "0317-847-00" << "" << "9770317847001";
    // The first 12 digits are the article number and the last two the add-on, which is the part
    // looked for here.
    QTest::newRow("EAN-13 two-digit add-on") << 2 << "40063813339312" << "ext=1" << "12";
    QTest::newRow("UPC-A five-digit add-on") << 0 << "0360002914552495" << "ext=2" << "52495";
}

void tst_BarcodeRender::decodesAtEveryQuarterTurn()
{
    QFETCH(int, code);
    QFETCH(QString, data);
    QFETCH(QString, options);
    QFETCH(QString, expected);
    for (const double angle : {0.0, 90.0, 180.0, 270.0}) {
        const QStringList found = BarcodeDecoding::decode(drawn(code, data, options, angle));
        // A picture may give several results, such as a main code and its add-on, so it is enough
        // that the expected one is among them. The message lists what was found at the failing
        // angle.
        QVERIFY2(found.contains(expected),
                 qPrintable(QStringLiteral("%1 degrees: %2").arg(angle).arg(found.join(QStringLiteral(" | ")))));
    }
}

void tst_BarcodeRender::checkDigits_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("check");
    // Published examples of each rule.
    QTest::newRow("Code 39 MOD 43") << 5 << "CODE 39" << "check=1;method=0" << "R";
    QTest::newRow("UPC-A") << 0 << "03600029145" << "" << "2";
    QTest::newRow("EAN-13") << 2 << "400638133393" << "" << "1";
    QTest::newRow("EAN-8") << 17 << "9638507" << "" << "4";
    QTest::newRow("ISBN") << 3 << "978-0-306-40615" << "" << "7";
    QTest::newRow("Interleaved 2 of 5") << 10 << "1234567" << "check=1" << "0";
    // From the right every second digit is doubled: 8 + 3 + 4 + 1 = 16, and 4 is missing to 20.
    QTest::newRow("MSI MOD 10") << 16 << "1234" << "" << "4";
    QTest::newRow("POSTNET") << 1 << "555551237" << "" << "2";
    QTest::newRow("Royal Mail") << 20 << "SN34RD1A" << "" << "K";
    // With ss=1 the start and stop letters count as well: 16 + 32 + 17 = 65, 65 % 16 = 1 and 16 -
    // 1 = 15, which is "+". Without them the sum of 32 would give 0.
    QTest::newRow("Codabar MOD 16") << 11 << "A37859B" << "check=1;method=5;ss=1" << "+";
    // Start B counts 104 and each character its value times its place: 104 + 33 + 68 + 51 + 72 =
    // 328, and 328 % 103 = 19 is the character "3".
    QTest::newRow("Code 128") << 8 << "AB12" << "set=2" << "3";
}

void tst_BarcodeRender::checkDigits()
{
    QFETCH(int, code);
    QFETCH(QString, data);
    QFETCH(QString, options);
    QFETCH(QString, check);
    clsBarcode barcode;
    barcode.setSymbology(code);
    applyOptions(barcode, options);
    QCOMPARE(barcode.getCheckDigit(data), check);
}

void tst_BarcodeRender::dataThatCannotBeEncoded_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("options");
    QTest::newRow("Code 39 lower-case accent") << 5 << QStringLiteral("caf\u00e9") << "";
    QTest::newRow("Code 128 beyond Latin-1") << 8 << QStringLiteral("\u03a9") << "";
    // Set C encodes digits in pairs, so an odd count has no encoding once the set is fixed.
    QTest::newRow("Code 128 set C odd") << 8 << "123" << "set=3";
    // The right check digit is 1, as in the decoding rows; a wrong one given by the user is
    // refused and not corrected.
    QTest::newRow("EAN-13 wrong check") << 2 << "4006381333932" << "";
    QTest::newRow("EAN-13 letters") << 2 << "40063813339A" << "";
    // No run of zeros stands where the short form could drop it.
    QTest::newRow("UPC-E not compressible") << 13 << "12345678901" << "";
    QTest::newRow("Codabar without start") << 11 << "1234" << "";
    QTest::newRow("Interleaved 2 of 5 letters") << 10 << "12A4" << "";
    QTest::newRow("Royal Mail lower case punctuation") << 20 << "AB-12" << "";
    QTest::newRow("Australia Post short") << 19 << "1234" << "";
    QTest::newRow("Australia Post reply paid letters") << 19 << "1234567A" << "format=3";
    QTest::newRow("add-on missing") << 2 << "400638133393" << "ext=2";
    QTest::newRow("empty") << 8 << "" << "";
}

void tst_BarcodeRender::dataThatCannotBeEncoded()
{
    QFETCH(int, code);
    QFETCH(QString, data);
    QFETCH(QString, options);
    clsBarcode barcode;
    barcode.setSymbology(code);
    applyOptions(barcode, options);
    // An empty result is the sign of refusal, so a caller tests for that and does not get a partly
    // cleaned text.
    QCOMPARE(barcode.getRefinedData(data), QString());
}

void tst_BarcodeRender::workedExamplesBarForBar()
{
    // Codes no decoder reads, read back from the drawn image and set against their published rules.
    QImage image = drawn(16, QStringLiteral("1234"), QString(), 0); // MSI, MOD 10 check digit 4
    // Row 300 is 1000 thousandths down, inside the bars that start at 500. The expected text
    // includes the check digit 4 that the barcode adds by itself.
    QCOMPARE(elementsAlong(image, 300), msiElements(QStringLiteral("12344")));
    image = drawn(9, QStringLiteral("1234"), QStringLiteral("check=0;ratio=3"), 0);
    QCOMPARE(elementsAlong(image, 300), industrial2of5Elements(QStringLiteral("1234")));
    // The second round uses the smallest difference tested, ratio 2 with runs of 6 and 12 pixels,
    // and the added check digit 0.
    image = drawn(9, QStringLiteral("1234567"), QStringLiteral("check=1;ratio=2"), 0);
    QCOMPARE(elementsAlong(image, 300), industrial2of5Elements(QStringLiteral("12345670")));
    // POSTNET of ZIP+4 55555-1237 with check digit 2; bars below 125 thousandths from the box top.
    image = drawn(1, QStringLiteral("555551237"), QString(), 0);
    // The row is 150 + 37 - 3 = 184, low enough to cross the short bars, which share their foot
    // with the long ones.
    QCOMPARE(postalBarsAlong(image, 150 + 125 * 3 / 10 - 3, false), postnetBars(QStringLiteral("5555512372")));
    image = drawn(20, QStringLiteral("SN34RD1A"), QString(), 0);
    // Row 180 lies in the middle band that the trackers occupy, so it crosses bars of the four
    // kinds. K is the check character.
    QCOMPARE(postalBarsAlong(image, 150 + 100 * 3 / 10, true), royalMailBars(QStringLiteral("SN34RD1AK")));
    // Australia Post: start bars, FCC 11 and the DPID through the N table; the parity bars follow.
    image = drawn(19, QStringLiteral("39987520"), QString(), 0);
    const QString bars = postalBarsAlong(image, 150 + 100 * 3 / 10, true);
    // 2 start bars, 20 for the ten digits, 1 filler, 12 parity bars and 2 stop bars make 37. The
    // parity bars are not compared one by one; the filler and the stop bars on either side of them
    // are.
    QCOMPARE(bars.size(), 37);
    QCOMPARE(bars.left(22), australiaPostBars(QStringLiteral("11"), QStringLiteral("39987520")));
    QCOMPARE(bars.mid(22, 1), QStringLiteral("T"));
    QCOMPARE(bars.right(2), QStringLiteral("AT"));
}

QTEST_MAIN(tst_BarcodeRender)
#include "tst_barcoderender.moc"
