/*
 * Tests the 2D barcode object on three levels: the codeword and size arithmetic against worked
 * values, the drawn symbol read back from a picture, and the object's stored text, properties and
 * hand-over to a label printer. Reading back goes through render, which fits and draws the object
 * on a canvas, then through a ZXingReader or zbarimg process given the picture as a PNG, so both
 * programs have to be on the search path. The functions ending in _data fill rows that the test of
 * the same name fetches by column name. The thermal test installs a writer for one printer kind
 * and takes it out again at its end.
 */
#include "common/DrawCanvas.h"
#include "common/TestEnvironment.h"
#include "base/modDrawStatus.h"
#include "objects/infThermalWriter.h"
#include "objects/modThermalWriters.h"
#include "text/modPrinterKinds.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/barcode2d/clsBarcode2dDataMatrix.h"
#include "objects/barcode2d/clsBarcode2dPdf417.h"
#include "objects/barcode2d/clsBarcode2dQrCode.h"
#include "objects/barcode2d/modBarcode2dDataMatrix.h"
#include "objects/barcode2d/modBarcode2dPdf417.h"
#include "platform/DataCipher.h"
#include "platform/QrCodeEncoder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// ZXingReader's bytes of the one symbol in the image; empty when none is found.
QByteArray zxingBytes(const QImage& image, const QString& format)
{
    // The directory deletes itself and the picture when it goes out of scope, so it has to live
    // until the reader process is done.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    if (!image.save(path))
        return {};
    QProcess zxing;
    zxing.start(QStringLiteral("ZXingReader"), {QStringLiteral("-format"), format, QStringLiteral("-bytes"), path});
    // Waits up to 60 seconds. A reader that could not be started leaves no output, so a missing
    // program shows up as a failed comparison in the caller.
    zxing.waitForFinished(60000);
    return zxing.readAllStandardOutput();
}

// A second, independent reader for the QR Codes. zbarimg ends its output with a line break, which
// the caller trims before it compares.
QString zbarText(const QImage& image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    image.save(path);
    QProcess zbar;
    // --raw drops the symbology name in front of the data, and the binary setting keeps the
    // decoded bytes unconverted, so that fromLatin1 below maps them one to one.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), path});
    zbar.waitForFinished(60000);
    QByteArray out = zbar.readAllStandardOutput();
    return QString::fromLatin1(out);
}

// The object drawn at 3 pixels a module (module width 30 at 100 dots per inch) on a canvas big
// enough for its box, with a white margin.
QImage render(clsBarcode2d& barcode, const QString& data)
{
    // Fitting comes first because the canvas size is taken from the fitted box.
    barcode.adjustBounds(data);
    const auto box = barcode.getDisplayBoundingBox();
    // Positions are thousandths of an inch and a pixel is ten of them at 100 dots per inch. A
    // 25-module symbol at module width 30 is 750 wide, so the canvas gets 75 + 60 = 135 pixels.
    // The left and top of 300 set below use 30 of the extra 60 and leave 30 on the far side.
    DrawCanvas canvas(box->getWidth() / 10 + 60, box->getHeight() / 10 + 60);
    barcode.setLeft(300);
    barcode.setTop(300);
    QString message;
    // A refused drawing becomes a null image, which decodesRendered checks before it starts a
    // reader.
    if (!barcode.drawSymbolOnDevice(canvas.surface.get(), data, message))
        return {};
    return canvas.image();
}

QString intsText(const QList<int>& list)
{
    QStringList parts;
    for (const int v : list)
        parts.append(QString::number(v));
    return parts.join(u' ');
}

QList<int> codes(const QByteArray& bytes)
{
    QList<int> out;
    // The cast to uchar matters where char is signed: byte 0xE9 has to become 233, not -23, or the
    // upper half of the byte range would give negative codes.
    for (const char c : bytes)
        out.append(uchar(c));
    return out;
}

// Uses the class's own conversion, so the tests hand bytes over in the text form that the drawing
// methods take as data.
QString bytesText(const QByteArray& bytes) { return clsBarcode2d::bytesToData(bytes); }

} // namespace

// Records the 2D barcodes handed to a label printer and the data each carries.
class RecordingWriter : public infThermalWriter
{
public:
    // The two lists grow together in writeBarcode2d, so the same index in both belongs to the same
    // call.
    QStringList data;
    QList<int> codeTypes;
    // The other writer methods report success without recording anything; thermalHandOver looks at
    // the 2D barcodes alone.
    bool writeRectangle(clsDrawContext&, const clsRectangle&, qint32, qint32, qint32, qint32, double, int, quint32) override
    {
        return true;
    }
    bool writeLine(clsDrawContext&, qint32, qint32, qint32, qint32, qint32) override { return true; }
    bool writePicture(clsDrawContext&, const PicturePtr&, qint32, qint32, qint32, qint32, bool) override { return true; }
    bool writeText(clsDrawContext&, infTextLayout*, const QString&, qint32, qint32, qint32, qint32) override { return true; }
    bool writeBarcode2d(clsDrawContext&, clsBarcode2d& barcode, const QString& text) override
    {
        codeTypes.append(barcode.getCodeType());
        data.append(text);
        return true;
    }
};

class TestBarcode2d : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the application object, so the temporary folders
    // are in place before application code can look up the user's own.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void thermalHandOver();
    void startPatternPlacement();
    void pdf417Compaction_data();
    void pdf417Compaction();
    void pdf417Layout();
    void pdf417ErrorCorrection();
    void dataMatrixCodewords();
    void dataMatrixSizes();
    void objectDefaultsAndArithmetic();
    void decodesRendered_data();
    void decodesRendered();
    void capacity_data();
    void capacity();
    void qrSizeFollowsLevel();
    void dataCipher();
    void persistence();
    void olderForms();
    void copyAndProperties();
};

// Expected codewords worked out from the PDF417 rules. The format column is 0 for text, 1 for byte
// and 2 for numeric compaction, and the test uses it both to check the automatic choice and to
// pick the encoder.
void TestBarcode2d::pdf417Compaction_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("codewords");
    // Text compaction packs two values into a codeword as 30 * first + second. A and B give 30 * 0
    // + 1 = 1; C is paired with the filler 29, giving 30 * 2 + 29 = 89.
    QTest::newRow("ABC") << "ABC" << 0 << "1 89";
    // Lower case needs the latch 27 first: 27 * 30 + 0 = 810 for the latch and a, then 1 * 30 + 2
    // = 32 for b and c.
    QTest::newRow("abc") << "abc" << 0 << "810 32";
    // The digit needs the latch 28 to the mixed set: A and the latch give 0 * 30 + 28 = 28, then 1
    // and the filler give 1 * 30 + 29 = 59.
    QTest::newRow("A1") << "A1" << 0 << "28 59";
    // 902 opens numeric compaction. A 1 is put before the digits to keep leading zeros, and 112345
    // in base 900 is 124 * 900 + 745.
    QTest::newRow("12345") << "12345" << 2 << "902 124 745";
    // Six bytes are read as one big number and written as five base 900 digits. Latch 924
    // announces a byte count that is a multiple of six; the next row has one byte left over, so it
    // opens with 901 and carries the 7 as a codeword of its own.
    QTest::newRow("six bytes") << bytesText(QByteArray("\x01\x02\x03\x04\x05\x06", 6)) << 1 << "924 1 620 89 74 846";
    QTest::newRow("seven bytes") << bytesText(QByteArray("\x01\x02\x03\x04\x05\x06\x07", 7)) << 1
                                 << "901 1 620 89 74 846 7";
}

void TestBarcode2d::pdf417Compaction()
{
    QFETCH(QString, data);
    QFETCH(int, format);
    QFETCH(QString, codewords);
    QStringList codeList;
    // The chooser and the text and byte encoders take the characters as a blank-separated list of
    // codes, so "A1" goes in as "65 49". The numeric encoder takes the digits themselves.
    for (const QChar c : data)
        codeList.append(QString::number(c.unicode()));
    const QString codeText = codeList.join(u' ');
    QCOMPARE(clsBarcode2dPdf417::chooseDataCompactionFormat(codeText).toInt(), format);
    const QString got = format == 0   ? clsBarcode2dPdf417::encodeTextCompaction(codeText)
                        : format == 1 ? clsBarcode2dPdf417::encodeByteCompaction(codeText)
                                      : clsBarcode2dPdf417::encodeNumericCompaction(data);
    QCOMPARE(got, codewords);
}

void TestBarcode2d::pdf417Layout()
{
    // 44 digits are one group of 15 codewords; a 45th digit starts a group "1d" (10 to 19).
    const QString digits44(44, QLatin1Char('7'));
    // 16 is the latch 902 plus the 15 codewords of the full group.
    QCOMPARE(clsBarcode2dPdf417::encodeNumericCompaction(digits44).split(u' ').size(), 16);
    const QStringList c45 = clsBarcode2dPdf417::encodeNumericCompaction(digits44 + QLatin1Char('3')).split(u' ');
    QCOMPARE(c45.size(), 17);
    // The lone digit 3 gets the leading 1 of its own group and becomes 13, so the leading 1 has to
    // be added for each group and not once for the whole number.
    QCOMPARE(c45.last(), QStringLiteral("13"));

    // A symbol holds a length codeword, n data codewords and 2^(level + 1) correction codewords.
    // For n = 100 at level 3 that is 1 + 100 + 16 = 117, or 3 columns of 39 rows. For n = 925 just
    // 3 of the 928 places are left, which allows level 0 with its 2 codewords. For n = 400 at row
    // height 1 the 465 codewords need 117 rows in 4 columns, more than the 90 that PDF417 allows,
    // so the case is refused.
    struct Case { int n, rowHeight, level, cols, rows; bool ok; };
    const Case cases[] = {
        {1, 3, 2, 1, 10, true}, {100, 3, 3, 3, 39, true}, {925, 3, 0, 29, 32, true},
        {400, 1, 5, 4, 117, false}, {920, 3, 1, -1, -1, true},
    };
    for (const Case& c : cases) {
        // rows, cols and level go in as starting values and come back as the chosen ones, so they
        // are set afresh for each case.
        int rows = 0, cols = 1, level = 0;
        QString message;
        const bool ok = modBarcode2dPdf417::validatePdf417Symbol(rows, cols, 0, c.n, c.rowHeight, 0, level, message);
        QCOMPARE(ok, c.ok);
        QCOMPARE(level, c.level);
        // The case with -1 checks the level without fixing the shape: 1 + 920 + 4 = 925 codewords
        // fit at level 1, while level 2 with its 8 would need 929.
        if (c.cols > 0) {
            QCOMPARE(cols, c.cols);
            QCOMPARE(rows, c.rows);
        }
        QCOMPARE(message.isEmpty(), c.ok);
    }
    // A fixed level above what fits is lowered with the warning.
    int rows = 0, cols = 1, level = 8;
    QString message;
    QVERIFY(modBarcode2dPdf417::validatePdf417Symbol(rows, cols, 0, 500, 3, 1, level, message));
    // Level 8 would need 1 + 500 + 512 = 1013 codewords; level 7 needs 757 and fits into 928. The
    // call still succeeds, so a message alone does not mean failure.
    QCOMPARE(level, 7);
    QVERIFY(message.startsWith(QStringLiteral("The selected ECC Level is too high")));

    // Row indicators of a 10-row, 1-column symbol at level 2.
    const QList<int> matrix = modBarcode2dPdf417::addRowIndicators(QList<int>(10, 5), 10, 1, 2, false);
    // Each row is left indicator, data, right indicator. The indicators carry 30 * (row / 3) plus
    // one of three facts that change places from row to row: (10 - 1) / 3 = 3 for the rows, 3 * 2
    // + (10 - 1) % 3 = 6 for level and rows, and 1 - 1 = 0 for the columns.
    QCOMPARE(matrix.mid(0, 3), (QList<int>{3, 5, 0}));
    QCOMPARE(matrix.mid(3, 3), (QList<int>{6, 5, 3}));
    QCOMPARE(matrix.mid(6, 3), (QList<int>{0, 5, 6}));
    // The fourth row starts the second group of three, which adds 30: 30 + 3 on the left and 30 +
    // 0 on the right.
    QCOMPARE(matrix.mid(9, 3), (QList<int>{33, 5, 30}));
    // Every codeword pattern is eight widths of 17 modules in all.
    const QString text = modBarcode2dPdf417::getCodewordPatterns(matrix, 10);
    // Ten rows of three codewords give 30 patterns and 30 blanks, one more blank than lies between
    // them, which is why the split below skips empty parts.
    QCOMPARE(text.count(u' '), 30);
    for (const QString& token : text.split(u' ', Qt::SkipEmptyParts)) {
        int sum = 0;
        for (const QChar c : token)
            sum += c.digitValue();
        QCOMPARE(token.size(), 8);
        QCOMPARE(sum, 17);
    }
}

void TestBarcode2d::pdf417ErrorCorrection()
{
    // The coefficients are listed from the constant term up, modulo 929, without the leading 1.
    // Level 0 is (x - 3)(x - 9) = x^2 - 12x + 27, and -12 becomes 917.
    QCOMPARE(modBarcode2dPdf417::getEccCoefficients(0), (QList<int>{27, 917}));
    QCOMPARE(modBarcode2dPdf417::getEccCoefficients(1), (QList<int>{522, 568, 723, 809}));
    // The first number of the data is the length codeword, which counts itself, and it takes part
    // in the correction. The result comes with the highest power first, ready to be appended.
    QCOMPARE(modBarcode2dPdf417::calculateEccCodewords({2, 445}, 0), (QList<int>{0, 586}));
    // This is the "ABC" of the compaction rows, 1 and 89, behind its length codeword 3; level 2
    // gives eight correction codewords.
    QCOMPARE(modBarcode2dPdf417::calculateEccCodewords({3, 1, 89}, 2),
             (QList<int>{320, 141, 106, 119, 6, 4, 236, 485}));
}

void TestBarcode2d::dataMatrixCodewords()
{
    using namespace modBarcode2dDataMatrix;
    // Two digits share a codeword of 130 plus their value: 12 gives 142, 34 gives 164 and 56 gives
    // 186. In the next line the odd 5 stands alone as its character code plus 1, 53 + 1 = 54.
    QCOMPARE(encodeAsciiMode(codes("123456")), (QList<int>{142, 164, 186}));
    QCOMPARE(encodeAsciiMode(codes("12345")), (QList<int>{142, 164, 54}));
    // The first pad is the plain 129. A later one adds (149 * position) % 253 + 1 and takes off
    // 254 when the sum passes it: at position 3 that is 129 + 195 = 324, so 70. Positions count
    // from 1 and include the data codewords.
    QCOMPARE(appendPadCodewords(encodeAsciiMode(codes("1A")), 3), (QList<int>{50, 66, 129}));
    // Pads after the first are randomised: "A" gives 66, 129, 70.
    QCOMPARE(appendPadCodewords(encodeAsciiMode(codes("A")), 3), (QList<int>{66, 129, 70}));
    // Codes above 127 take two codewords, the upper shift 235 and then 233 - 128 + 1 = 106.
    QCOMPARE(encodeAsciiMode({233}), (QList<int>{235, 106}));
    // Prefix 1 puts the FNC1 codeword 232 in front. A prefix number without a codeword, such as 9
    // in the next line, leaves the list as it was.
    QCOMPARE(applyPrefixCodeword(encodeAsciiMode(codes("A")), 1), (QList<int>{232, 66}));
    QCOMPARE(applyPrefixCodeword({66}, 9), (QList<int>{66}));
}

void TestBarcode2d::dataMatrixSizes()
{
    using namespace modBarcode2dDataMatrix;
    // The lookup takes the smallest capacity that holds the count, square or rectangular. 9
    // codewords are too many for 14 x 14 with 8, so 8 x 32 with 10 comes before 16 x 16 with 12.
    // The index points into the size table, where the rectangles come after the squares.
    struct Case { int count, rows, cols, index; };
    const Case cases[] = {{3, 10, 10, 0},  {4, 12, 12, 1},   {5, 12, 12, 1},     {9, 8, 32, 25},
                          {10, 8, 32, 25}, {19, 20, 20, 5},  {22, 20, 20, 5},    {31, 16, 36, 28},
                          {32, 16, 36, 28}, {1558, 144, 144, 23}};
    for (const Case& c : cases) {
        SymbolSize size;
        QString message;
        QVERIFY(lookupSymbolSize(c.count, size, message));
        QCOMPARE(size.rows, c.rows);
        QCOMPARE(size.cols, c.cols);
        QCOMPARE(size.sizeIndex, c.index);
    }
    SymbolSize size;
    QString message;
    // 1558 codewords fill the largest symbol, 144 x 144. One more fails with a message and sets
    // the index to -1.
    QVERIFY(!lookupSymbolSize(1559, size, message));
    QCOMPARE(message, QStringLiteral("The data to be encoded is too long."));
    QCOMPARE(size.sizeIndex, -1);

    clsBarcode2dDataMatrix dm;
    int rows = 0, cols = 0;
    // Three codewords just fill the 10 x 10 symbol. The modules come back row by row as 0 and 1
    // with blanks between, so module (row, column) is entry row * 10 + column.
    const QString symbol = dm.encodeSymbol(rows, cols, 0, 1, QStringLiteral("123456"), message);
    QCOMPARE(rows, 10);
    QCOMPARE(cols, 10);
    const QStringList modules = symbol.split(u' ');
    QCOMPARE(modules.size(), 100);
    // Finder edges: left column and bottom row dark, top row alternating from dark.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(modules[i * 10], QStringLiteral("1"));
        QCOMPARE(modules[90 + i], QStringLiteral("1"));
        QCOMPARE(modules[i], i % 2 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void TestBarcode2d::objectDefaultsAndArithmetic()
{
    clsBarcode2d b;
    QCOMPARE(b.getCodeType(), 0);
    QCOMPARE(b.getStaticData(), QStringLiteral("12345"));
    QCOMPARE(b.getModuleWidth(), 15.0);
    QCOMPARE(b.getNumOfDataCodewordCols(), 1);
    QCOMPARE(b.getNumOfDataCodewordRows(), 0);
    QCOMPARE(b.getRowHeightInModules(), 3);
    QCOMPARE(b.getQuietZoneInModules(), 2);
    QCOMPARE(b.getWidth(), 2000);
    QCOMPARE(b.getHeight(), 90);

    // The worked example: one column, three rows of three modules, quiet zone 2.
    b.setNumOfDataCodewordRows(3);
    // Start 17, left indicator 17, one data column 17, right indicator 17 and stop 18 make 86
    // modules, and a quiet zone of 2 on both sides makes 90. Times the module width of 15 that is
    // 1350.
    QCOMPARE(b.calculateWidthInModules(true), 90);
    QCOMPARE(b.calculateWidth(), 1350.0);
    // Three rows of three modules are 9, plus 2 above and 2 below is 13, times 15 is 195.
    QCOMPARE(b.calculateHeight(), 195.0);
    QCOMPARE(b.calculateWidthInModules(false), 86);
    QCOMPARE(b.calculateHeightInModules(false), 9);

    // Clamping: halves to even, limits of the symbology.
    const std::pair<double, double> widths[] = {{14.5, 14}, {15.5, 16}, {5000, 1000}, {0, 1}};
    for (const auto& [given, stored] : widths) {
        b.setModuleWidth(given);
        QCOMPARE(b.getModuleWidth(), stored);
    }
    b.setRowHeightInModules(12);
    QCOMPARE(b.getRowHeightInModules(), 10);

    // Switching applies each symbology's defaults; QR Code keeps what was there.
    b.setModuleWidth(20);
    b.setQuietZoneInModules(4);
    b.setCodeType(clsBarcode2d::ctDataMatrix);
    // The switch to DataMatrix replaced the width of 20 with 30, so a caller has to set the code
    // type before the sizes. persistence checks that reading a stored object does not lose its
    // width this way.
    QCOMPARE(b.getModuleWidth(), 30.0);
    QCOMPARE(b.getRowHeightInModules(), 1);
    b.setModuleWidth(20);
    b.setCodeType(clsBarcode2d::ctQrCode);
    QCOMPARE(b.getModuleWidth(), 20.0);
    QVERIFY(!b.isResizable());
    // A QR Code has no symbol text here; the empty result is the expected answer and not a
    // failure.
    QVERIFY(b.encodeSymbol(QStringLiteral("12345")).isEmpty());

    // A QR Code of version 2 (25 modules) with module size 20 is 500 square.
    auto* qr = dynamic_cast<clsBarcode2dQrCode*>(b.getBarcodeObject());
    qr->setModuleSize(20);
    qr->setVersion(2);
    b.adjustBounds(QStringLiteral("A"));
    // Version 2 has 4 * 2 + 17 = 25 modules, and 25 * 20 = 500, so the box leaves no room for a
    // quiet zone.
    QCOMPARE(b.getWidth(), 500);
    QCOMPARE(b.getHeight(), 500);

    // Fixed module size with right alignment: the right edge stays.
    clsBarcode2d p;
    // The default width is 2000 and "ABC" needs 1350, so keeping the right edge moves the left one
    // by 650, from 1000 to 1650.
    p.setHAlign(2);
    p.setLeft(1000);
    const qint32 right = p.getDisplayBoundingBox()->getXMax();
    p.adjustBounds(QStringLiteral("ABC"));
    QCOMPARE(p.getWidth(), 1350);
    QCOMPARE(p.getDisplayBoundingBox()->getXMax(), right);
}

void TestBarcode2d::decodesRendered_data()
{
    // The options column holds "name=value" parts separated by semicolons, read by
    // decodesRendered. An option has to belong to the symbology of its row, since the test casts
    // to that class before using it.
    QTest::addColumn<int>("codeType");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QByteArray>("data");
    // The 256 different byte values check that no value, zero included, is lost or changed on the
    // way to the reader.
    QByteArray high;
    for (int i = 0; i < 256; ++i)
        high.append(char(i));
    const QByteArray text = "Visitor 0042: Ada Lovelace, Hall B";
    const QByteArray mixed = "Mixed Case with digits 12345 and punctuation!?";
    // The 51 digits pass the 44 of one PDF417 group, and their odd count leaves DataMatrix a
    // single digit after the pairs.
    const QByteArray digits = "123456789012345678901234567890123456789012345678901";
    const QByteArray accented = "Caf\xe9 M\xfcller";
    struct Row { const char* name; int type; const char* options; QByteArray data; };
    // The runs of x take one codeword a byte and so select the size in the row's name: 190 is
    // above the 174 of 48 x 48 and within the 204 of 52 x 52. From that size on the error
    // correction is split into interleaved blocks, which the smaller symbols do not exercise.
    const Row rows[] = {
        {"pdf417 text", 0, "", text},
        {"pdf417 digits", 0, "", digits},
        {"pdf417 bytes", 0, "", high},
        {"pdf417 accented", 0, "", accented},
        {"pdf417 ecc 0", 0, "ecc=0", text},
        {"pdf417 ecc 8", 0, "ecc=8", text},
        {"pdf417 fixed 5 columns", 0, "cols=5", mixed},
        {"pdf417 truncated", 0, "truncated", mixed},
        {"pdf417 90", 0, "angle=90", mixed},
        {"pdf417 180", 0, "angle=180", mixed},
        {"pdf417 270", 0, "angle=270", mixed},
        {"datamatrix text", 1, "", text},
        {"datamatrix bytes", 1, "", high},
        {"datamatrix digits", 1, "", digits},
        {"datamatrix fnc1", 1, "prefix=1", "0101234567890128"},
        {"datamatrix 90", 1, "angle=90", mixed},
        {"datamatrix 180", 1, "angle=180", mixed},
        {"datamatrix 270", 1, "angle=270", mixed},
        {"datamatrix 52", 1, "", QByteArray(190, 'x')},
        {"datamatrix 64", 1, "", QByteArray(270, 'x')},
        {"datamatrix 72", 1, "", QByteArray(360, 'x')},
        {"datamatrix 104", 1, "", QByteArray(800, 'x')},
        {"datamatrix 120", 1, "", QByteArray(1000, 'x')},
        {"datamatrix 132", 1, "", QByteArray(1300, 'x')},
        {"datamatrix 144", 1, "", QByteArray(1500, 'x')},
        {"qr auto", 2, "", text},
        {"qr level L", 2, "qecc=0", text},
        {"qr level H", 2, "qecc=3", text},
        {"qr version 10", 2, "version=10", text},
        {"qr numeric", 2, "format=2", digits},
        {"qr alphanumeric", 2, "format=1", "HELLO WORLD $%*+-./:"},
        {"qr byte", 2, "format=3", accented},
        {"qr 90", 2, "angle=90", mixed},
        {"qr 180", 2, "angle=180", mixed},
        {"qr 270", 2, "angle=270", mixed},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.type << QString::fromLatin1(r.options) << r.data;
}

void TestBarcode2d::decodesRendered()
{
    QFETCH(int, codeType);
    QFETCH(QString, options);
    QFETCH(QByteArray, data);
    clsBarcode2d b;
    // The code type comes first because switching it applies the symbology's default sizes, which
    // would overwrite the width set next.
    b.setCodeType(codeType);
    b.setModuleWidth(30);
    b.setRowHeightInModules(3);
    if (auto* qr = dynamic_cast<clsBarcode2dQrCode*>(b.getBarcodeObject()))
        qr->setModuleSize(30);
    for (const QString& option : options.split(u';', Qt::SkipEmptyParts)) {
        const QString name = option.section(u'=', 0, 0);
        // A name without "=", such as "truncated", gives the value 0 and acts by its name alone.
        const int value = option.section(u'=', 1).toInt();
        auto* pdf = dynamic_cast<clsBarcode2dPdf417*>(b.getBarcodeObject());
        auto* qr = dynamic_cast<clsBarcode2dQrCode*>(b.getBarcodeObject());
        if (name == u"ecc") {
            // The option 1 makes the level a fixed choice; with 0 it would be chosen from the
            // amount of data.
            pdf->setEccLevelOption(1);
            pdf->setEccLevel(value);
        } else if (name == u"cols") {
            b.setNumOfDataCodewordColsOption(1);
            b.setNumOfDataCodewordCols(value);
        } else if (name == u"truncated") {
            pdf->setTruncated(true);
        } else if (name == u"angle") {
            b.setAngle(value);
        } else if (name == u"prefix") {
            dynamic_cast<clsBarcode2dDataMatrix*>(b.getBarcodeObject())->setPrefixOption(value);
        } else if (name == u"qecc") {
            qr->setEccLevel(value);
        } else if (name == u"version") {
            qr->setVersion(value);
        } else if (name == u"format") {
            qr->setDataFormat(value);
        }
    }
    const QImage image = render(b, bytesText(data));
    QVERIFY(!image.isNull());
    const QString format = codeType == 0 ? QStringLiteral("PDF417") : codeType == 1 ? QStringLiteral("DataMatrix")
                                                                                     : QStringLiteral("QRCode");
    QByteArray got = zxingBytes(image, format);
    // The reader may report the leading FNC1 as the group separator, byte 29, which is not part of
    // the data given.
    if (options == u"prefix=1" && got.startsWith(char(29)))
        got.remove(0, 1);
    QCOMPARE(got, data);
    // Two readers have to agree on a QR Code. The byte format row holds accented bytes and is left
    // to the first reader.
    if (codeType == 2 && !options.startsWith(u"format=3"))
        QCOMPARE(zbarText(image).trimmed(), QString::fromLatin1(data));
}

void TestBarcode2d::capacity_data()
{
    QTest::addColumn<int>("codeType");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("fits");
    // Byte compaction: 924 + 5 codewords per 6 bytes; 925 data codewords hold 1104 bytes (with 0
    // bytes left over, 184 groups is 921 codewords, plus 4 bytes).
    QTest::newRow("pdf417 bytes at capacity") << 0 << QByteArray(1108, '\xe9') << true;
    // 1112 bytes are 185 groups of six and 2 over: 1 + 925 + 2 = 928 codewords against the 925
    // that fit.
    QTest::newRow("pdf417 bytes beyond") << 0 << QByteArray(1112, '\xe9') << false;
    // 61 groups of 44 digits take 915 codewords, the last 26 digits take 9 and the latch 1,
    // together exactly 925.
    QTest::newRow("pdf417 digits at capacity") << 0 << QByteArray(2710, '7') << true;
    QTest::newRow("pdf417 digits beyond") << 0 << QByteArray(2800, '7') << false;
    // At one codeword a letter, 1556 stays within the 1558 of the largest symbol, and the 1559 of
    // the next row is one too many.
    QTest::newRow("datamatrix at capacity") << 1 << QByteArray(1556, 'a') << true;
    QTest::newRow("datamatrix beyond") << 1 << QByteArray(1559, 'a') << false;
    // 2953 bytes is the limit of version 40 at the lowest correction level, so capacity sets level
    // 0 for the QR rows; at a higher level this row would not fit.
    QTest::newRow("qr at capacity") << 2 << QByteArray(2953, 'a') << true;
    QTest::newRow("qr beyond") << 2 << QByteArray(2954, 'a') << false;
    QTest::newRow("hostile megabyte") << 0 << QByteArray(1 << 20, '\x01') << false;
}

void TestBarcode2d::capacity()
{
    QFETCH(int, codeType);
    QFETCH(QByteArray, data);
    QFETCH(bool, fits);
    clsBarcode2d b;
    b.setCodeType(codeType);
    if (codeType == 2)
        dynamic_cast<clsBarcode2dQrCode*>(b.getBarcodeObject())->setEccLevel(0);
    // The canvas can be small, since the result and the message are checked and not the picture.
    DrawCanvas canvas(50, 50);
    QString message;
    const bool drawn = b.drawSymbolOnDevice(canvas.surface.get(), bytesText(data), message);
    QCOMPARE(drawn, fits);
    if (!fits)
        QCOMPARE(message, QStringLiteral("The data to be encoded is too long."));
}

void TestBarcode2d::qrSizeFollowsLevel()
{
    // The automatic version is the one the matrix has, for the object's own level.
    const QByteArray data(80, 'a');
    QrCodeEncoder encoder;
    for (int level = 0; level <= 3; ++level) {
        const int version = encoder.getMinimumVersion(data, 0, level);
        const QString matrix = encoder.getModuleMatrix(data, 0, 0, level);
        // Each matrix row ends with a line break, so counting them gives the side of the symbol.
        // 80 bytes need version 5 at level 0, hence 37 rows, and version 8 at level 3, hence 49.
        QCOMPARE(int(matrix.count(QStringLiteral("\r\n"))), 4 * version + 17);
    }
    QVERIFY(encoder.getMinimumVersion(data, 0, 3) > encoder.getMinimumVersion(data, 0, 0));
    QString message;
    // Format 2 is numeric, so letters are refused with an empty matrix and a message.
    QVERIFY(encoder.getModuleMatrix("abc", 2, 0, 1, &message).isEmpty());
    QVERIFY(!message.isEmpty());
}

void TestBarcode2d::dataCipher()
{
    const QString enciphered = DataCipher::encryptText(QStringLiteral("Visitor 42"), QStringLiteral("pass phrase"));
    QVERIFY(!enciphered.isEmpty());
    QVERIFY(!enciphered.contains(QStringLiteral("Visitor")));
    QString plain;
    QVERIFY(DataCipher::decryptText(enciphered, QStringLiteral("pass phrase"), plain));
    QCOMPARE(plain, QStringLiteral("Visitor 42"));
    // A wrong pass phrase is reported through the return value, and an empty one gives no
    // enciphered text at all, so callers have to test both results.
    QVERIFY(!DataCipher::decryptText(enciphered, QStringLiteral("another"), plain));
    QVERIFY(DataCipher::encryptText(QStringLiteral("x"), QString()).isEmpty());
}

void TestBarcode2d::persistence()
{
    for (int type = 0; type <= 2; ++type) {
        clsBarcode2d b;
        b.setCodeType(type);
        // The text differs by type, so a value left over from another pass would be noticed.
        b.getCompositeField()->setCompositeText(QStringLiteral("Data %1").arg(type));
        b.setAngle(90);
        b.setHAlign(2);
        b.setEncryptData(true);
        b.setEncryptionKey(QStringLiteral("s3cret phrase"));
        if (auto* pdf = dynamic_cast<clsBarcode2dPdf417*>(b.getBarcodeObject())) {
            pdf->setTruncated(true);
            pdf->setEccLevelOption(1);
            pdf->setEccLevel(6);
        } else if (auto* dm = dynamic_cast<clsBarcode2dDataMatrix*>(b.getBarcodeObject())) {
            dm->setPrefixOption(3);
        } else if (auto* qr = dynamic_cast<clsBarcode2dQrCode*>(b.getBarcodeObject())) {
            qr->setVersion(7);
            qr->setEccLevel(3);
            qr->setDataFormat(3);
            qr->setModuleSize(25);
        }
        const QString text = b.writeObject();
        // The pass phrase may appear in the stored text in enciphered form alone, under a tag of
        // its own name. The order of the tags is checked as well, because it is part of the stored
        // form.
        QVERIFY(!text.contains(QStringLiteral("s3cret")));
        QVERIFY(!text.contains(QStringLiteral("<EncryptionKey>")));
        QVERIFY(text.indexOf(QStringLiteral("<EncryptData>")) < text.indexOf(QStringLiteral("<EncryptionKeyEnc>")));
        QVERIFY(text.indexOf(QStringLiteral("<EncryptionKeyEnc>")) < text.indexOf(QStringLiteral("<CompositeField>")));
        clsBarcode2d r;
        r.readObject(text);
        QCOMPARE(r.getEncryptionKey(), QStringLiteral("s3cret phrase"));
        QCOMPARE(r.getStaticData(), QStringLiteral("Data %1").arg(type));
        QCOMPARE(r.getCodeType(), type);
        QCOMPARE(r.getBarcodeObject()->writeObject(), b.getBarcodeObject()->writeObject());
        // A QR Code offers no module limits, so its clamped geometry reads back as 0 (unused by it).
        if (type != clsBarcode2d::ctQrCode)
            QVERIFY(r.isSameAs(b));
        // A second round starts from what was read, so the comparison holds for the QR Code too:
        // once the values have been through reading, another round may not change them.
        clsBarcode2d again;
        again.readObject(r.writeObject());
        QVERIFY(again.isSameAs(r));
    }
    // A text whose rows option is 0 reads back without rows; DataMatrix keeps the stored width.
    clsBarcode2d r;
    r.readObject(QStringLiteral("<Barcode2d><CodeType>1</CodeType><NumOfDataCodewordRows>7</NumOfDataCodewordRows>"
                                "<NumOfDataCodewordRowsOption>0</NumOfDataCodewordRowsOption><ModuleWidth>20</ModuleWidth>"
                                "</Barcode2d>"));
    QCOMPARE(r.getCodeType(), 1);
    QCOMPARE(r.getModuleWidth(), 20.0);
    QCOMPARE(r.getNumOfDataCodewordRows(), 0);
}

void TestBarcode2d::olderForms()
{
    // The clear pass phrase of an older document is read once and written enciphered.
    clsBarcode2d b;
    b.readObject(QStringLiteral("<Barcode2d><CodeType>2</CodeType><EncryptData>True</EncryptData>"
                                "<EncryptionKey>old clear key</EncryptionKey>"
                                "<VariableData><DataSource>1</DataSource><DBText>&lt;&lt;ID&gt;&gt;</DBText></VariableData>"
                                "</Barcode2d>"));
    QCOMPARE(b.getEncryptionKey(), QStringLiteral("old clear key"));
    // The clear tag was accepted on reading; writing has to replace it with the enciphered one,
    // and the phrase has to survive that change.
    const QString written = b.writeObject();
    QVERIFY(!written.contains(QStringLiteral("old clear key")));
    QVERIFY(written.contains(QStringLiteral("<EncryptionKeyEnc>")));
    clsBarcode2d again;
    again.readObject(written);
    QCOMPARE(again.getEncryptionKey(), QStringLiteral("old clear key"));
    // The old data block: a database tag becomes the composite text with its database field.
    QVERIFY(b.containsDBField(QStringLiteral("ID")));
    QVERIFY(b.getCompositeField()->getCompositeText().contains(QStringLiteral("ID")));

    // A stored pass phrase that cannot be deciphered is kept as stored and fails the drawing.
    clsBarcode2d foreign;
    foreign.readObject(QStringLiteral("<Barcode2d><EncryptData>True</EncryptData>"
                                      "<EncryptionKeyEnc>ENC2:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA</EncryptionKeyEnc>"
                                      "</Barcode2d>"));
    QVERIFY(foreign.isEncryptionKeyUnreadable());
    QVERIFY(foreign.writeObject().contains(QStringLiteral("ENC2:AAAAAAAA")));
    DrawCanvas canvas;
    QString message;
    // With encryption on and no usable pass phrase the result is empty and the message names the
    // cause, so the data is not encoded in clear instead.
    QVERIFY(foreign.getDataToEncode(canvas.context, message).isEmpty());
    QVERIFY(message.contains(QStringLiteral("pass phrase")));
}

void TestBarcode2d::copyAndProperties()
{
    clsBarcode2d source;
    source.setCodeType(clsBarcode2d::ctDataMatrix);
    source.getCompositeField()->setCompositeText(QStringLiteral("<<ID>>"));
    clsBarcode2d copy;
    QVERIFY(copy.assignObject(source));
    QCOMPARE(copy.getCodeType(), 1);
    copy.getCompositeField()->setCompositeText(QStringLiteral("changed"));
    // The copy has a composite field of its own; a shared one would show "changed" here.
    QCOMPARE(source.getStaticData(), QStringLiteral("<<ID>>"));

    // setProperty returns whether the value changed, so setting the present colour gives false and
    // a new one gives true.
    QVERIFY(!copy.setProperty(clsBarcode2d::prForeColor, qint64(copy.getForeColor())));
    QVERIFY(copy.setProperty(clsBarcode2d::prForeColor, qint64(0x0000FF)));
    QCOMPARE(copy.getForeColor(), 0x0000FFu);
    QCOMPARE(copy.getProperty(clsBarcode2d::prAngleStyle).toInt(), 0);
    QVERIFY(copy.isPropertyEditable(clsBarcode2d::prAngle));
    QVERIFY(!copy.isPropertyEditable(clsBarcode2d::prRecalculate));

    // Binary data: the column answers the field queries.
    copy.setEncodeBinary(true);
    copy.setBinaryField(QStringLiteral("Photo"));
    QVERIFY(copy.containsAnyDBField());
    // Field names are compared without regard to case. A name of blanks counts as no field, and
    // the composite text was replaced with "changed" above, so no tag is left to answer either.
    QVERIFY(copy.containsDBField(QStringLiteral("PHOTO")));
    copy.setBinaryField(QStringLiteral("   "));
    QVERIFY(!copy.containsAnyDBField());
}

void TestBarcode2d::thermalHandOver()
{
    // Every code goes to the writer, a QR Code too, with the enciphered text the symbol would carry.
    auto writer = std::make_shared<RecordingWriter>();
    modThermalWriters::installWriter(modPrinterKinds::ptZPL2, writer);
    DrawCanvas canvas;
    // A printer device, the print mode and the printer type are set together so that draw takes
    // the path to the installed writer.
    canvas.context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
    canvas.context.setDrawMode(clsDrawContext::dmPrint);
    canvas.context.setPrinterType(modPrinterKinds::ptZPL2);
    for (int type = 0; type <= 2; ++type) {
        clsBarcode2d b;
        b.setCodeType(type);
        b.getCompositeField()->setCompositeText(QStringLiteral("Secret 7"));
        // The pass phrase is set for the three types but encryption is on for the QR Code alone,
        // which shows that a phrase by itself does not encipher the data.
        b.setEncryptData(type == clsBarcode2d::ctQrCode);
        b.setEncryptionKey(QStringLiteral("phrase"));
        // Opened before the drawing, so that it catches a failure reported during this draw and
        // none from an earlier pass.
        modDrawStatus::Scope scope;
        b.draw(canvas.context);
        QVERIFY(!scope.failed());
    }
    QCOMPARE(writer->codeTypes, (QList<int>{0, 1, 2}));
    QCOMPARE(writer->data.mid(0, 2), (QStringList{"Secret 7", "Secret 7"}));
    QVERIFY(!writer->data[2].contains(QStringLiteral("Secret")));
    QString plain;
    QVERIFY(DataCipher::decryptText(writer->data[2], QStringLiteral("phrase"), plain));
    QCOMPARE(plain, QStringLiteral("Secret 7"));
    // The canvas has to stay white: what the writer accepted may not be painted as well, or the
    // label would carry the symbol twice.
    QCOMPARE(canvas.countNotWhite(), 0);
    modThermalWriters::installWriter(modPrinterKinds::ptZPL2, nullptr);
}

void TestBarcode2d::startPatternPlacement()
{
    // Quiet zone 2 and module width 15: the start pattern's first bar (8 modules, 120) begins 30
    // inside the symbol's own top-left corner; at 90 degrees it is a band along the bottom.
    for (const int angle : {0, 90}) {
        clsBarcode2d b;
        b.setAngle(angle);
        b.setLeft(100);
        b.setTop(100);
        // At 200 dots per inch the 700 pixels cover 3500 thousandths in both directions.
        DrawCanvas canvas(700, 700, 200); // 5 thousandths a pixel
        QString message;
        b.adjustBounds(QStringLiteral("ABC"));
        // Set again because fitting may move the corner, and the positions probed below are
        // absolute.
        b.setLeft(100);
        b.setTop(100);
        QVERIFY(b.drawSymbolOnDevice(canvas.surface.get(), QStringLiteral("ABC"), message));
        const auto box = b.getDisplayBoundingBox();
        const auto dark = [&](qint32 x, qint32 y) { return qGray(canvas.pixel(x / 5, y / 5)) < 128; };
        if (angle == 0) {
            // The bar runs from 100 + 30 = 130 to 130 + 120 = 250. The probes fall into the
            // neighbouring pixels on both sides of these edges: 127 / 5 = 25 is light and 131 / 5
            // = 26 dark, 248 / 5 = 49 is dark and 252 / 5 = 50 light.
            QVERIFY(!dark(127, 140));
            QVERIFY(dark(131, 140));
            QVERIFY(dark(248, 140));
            QVERIFY(!dark(252, 140));
            QVERIFY(!dark(140, 127));
            QVERIFY(dark(140, 131));
        } else {
            // Turned by 90 degrees the same distances are measured up from the bottom edge: quiet
            // zone to 30, bar from 30 to 150.
            const qint32 bottom = box->getYMin() + box->getHeight();
            QVERIFY(!dark(140, bottom - 28));
            QVERIFY(dark(140, bottom - 32));
            QVERIFY(dark(140, bottom - 148));
            QVERIFY(!dark(140, bottom - 152));
        }
    }
}

QTEST_MAIN(TestBarcode2d)
#include "tst_barcode2d.moc"
