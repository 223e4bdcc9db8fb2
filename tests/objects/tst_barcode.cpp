/*
 * Checks clsBarcode with its properties and renderer options, the table of symbologies, and two
 * answers of the encoder. Symbologies are plain codes from 0 to 20, and the numbers in the tests
 * are these codes. Most storage tests take one path: written() builds a barcode and gives its
 * text, the test may edit that text into an older form, and readBack() turns it into an object
 * whose getters are compared. The size tests set symbology and options first and then call
 * fitToData. The attribute table is shared and is filled once, before the tests run.
 */
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/clsBarcodeProperties.h"
#include "objects/barcode/modBarcode.h"
#include "objects/barcode/modBarcodeAttributes.h"
#include "platform/BarcodeEncoder.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

namespace {
// The symbology is set before the change runs, so that the change reaches the renderer belonging
// to that code. The default argument is an empty std::function; calling it would throw, hence the
// test before the call.
QString written(int code, const std::function<void(clsBarcode&)>& change = {})
{
    clsBarcode barcode;
    barcode.setSymbology(code);
    if (change)
        change(barcode);
    return barcode.writeObject();
}

// The caller owns the result. In a chained call such as readBack(text)->getBarcodeObject() the
// barcode lives only to the end of the statement, so keep it in a variable when a pointer into it
// is needed for longer.
std::unique_ptr<clsBarcode> readBack(const QString& text)
{
    auto barcode = std::make_unique<clsBarcode>();
    barcode->readObject(text);
    return barcode;
}
}

class tst_Barcode : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the tests and before their _data functions, one of which
    // already takes its row names from the table.
    void initTestCase() { modBarcodeAttributes::initializeBarcodeAttributesTable(); }
    void newBarcodeAndSymbologySwitch();
    void attributeTable();
    void roundTripsEverySymbology_data();
    void roundTripsEverySymbology();
    void olderForms();
    void propertyClamps();
    void sizeFollowsData_data();
    void sizeFollowsData();
    void anchorKeptWhileGrowing();
    void numberedProperties();
    void barRatioFraction_data();
    void barRatioFraction();
    void uccSeparatorQuestion_data();
    void uccSeparatorQuestion();
};

void tst_Barcode::newBarcodeAndSymbologySwitch()
{
    clsBarcode barcode;
    QCOMPARE(barcode.getSymbology(), 5); // Code 39 without the user's options
    QCOMPARE(barcode.getWidth(), 1500);
    QCOMPARE(barcode.getHeight(), 1000);
    QCOMPARE(barcode.getStaticData(), QStringLiteral("00000"));
    QVERIFY(!barcode.isCheckDigitIncluded());
    QVERIFY(!barcode.getBarcodeProperties()->getHRTextProperties()->getShowCheckdigit());

    // Switching the symbology brings its own defaults with it: the check digit and its display
    // were both off for code 5 and are now on, though nobody set them.
    barcode.setSymbology(20);
    QCOMPARE(barcode.getBarcodeIdentifier(), QStringLiteral("Royal Mail"));
    QVERIFY(barcode.isCheckDigitIncluded());
    QVERIFY(barcode.getBarcodeProperties()->getHRTextProperties()->getShowCheckdigit());
    QVERIFY(!barcode.isResizable());
    // An unknown code keeps the renderer, answers neutrally and empties the data.
    infBarcodeRenderer* renderer = barcode.getBarcodeObject();
    // 21 is the first code past the end of the table. The pointer is compared to show that the
    // renderer object itself stays, not just one of the same kind.
    barcode.setSymbology(21);
    QCOMPARE(barcode.getBarcodeObject(), renderer);
    QCOMPARE(barcode.getBarcodeIdentifier(), QString());
    QCOMPARE(barcode.getStaticData(), QString());
    QVERIFY(!barcode.isEan13Type());
}

void tst_Barcode::attributeTable()
{
    namespace a = modBarcodeAttributes;
    clsBarcodeProperties properties;
    // The extension lengthens the data: 2 adds five digits, so UPC-A has 11 + 5 = 16 zeros, and 1
    // adds two, so EAN-13 allows 12 + 2 = 14 and ISBN gets a "-00" tail. Code 39 takes no notice
    // of it.
    properties.setEan13Ext(2);
    QCOMPARE(a::getDefaultData(0, &properties), QStringLiteral("0000000000000000"));
    properties.setEan13Ext(1);
    QCOMPARE(a::getDefaultData(3, &properties), QStringLiteral("000-0-00-000000-00"));
    QCOMPARE(a::getDefaultData(5, &properties), QStringLiteral("00000"));
    QCOMPARE(a::getMaximumLengthOfCode(2, &properties), 14);
    QCOMPARE(a::getMaximumLengthOfCode(5, &properties), 257);
    properties.setEan13Ext(0);
    QCOMPARE(a::getDefaultData(3, &properties), QStringLiteral("000-0-00-000000"));
    QCOMPARE(a::getMinimumLengthOfCode(20), 7);
    QCOMPARE(a::getMaximumLengthOfCode(20), 12);
    QVERIFY(!a::isTextPlacementAvailable(20));
    QCOMPARE(a::getDefaultTextPlacement(20), 1);
    QCOMPARE(a::getMinimumLengthOfCode(11), 2);
    // One code lies beyond each end of the table. Lookups answer with an empty text, 0 or false
    // instead of reading outside it.
    for (int code : {21, -1}) {
        QCOMPARE(a::getBarcodeIdentifier(code), QString());
        QCOMPARE(a::getDefaultData(code, &properties), QString());
        QCOMPARE(a::getTotalBarsInBarcode(code), 0);
        QVERIFY(!a::isCheckDigitAvailable(code));
    }
    const QStringList identifiers = {"UPC-A", "POSTNET", "EAN-13", "ISBN", "ISSN", "Code 39", "EAN/UPC Supplement 5",
                                     "EAN/UPC Supplement 2", "Code 128", "Industrial 2 of 5", "Interleaved 2 of 5",
                                     "Codabar", "UCC/EAN 128", "UPC-E", "Code 39 - Full ASCII", "Code 93", "MSI Plessy",
                                     "EAN-8", "Code 93 - Full ASCII", "Australia Post", "Royal Mail"};
    const BoxEntries list = modBarcode::getSymbologyEntries();
    // The size is checked first because a failed QCOMPARE leaves the function, which keeps the
    // loop from indexing past a shorter list. An entry's position, text and data must all belong
    // to the same code, so the order of the names above matters.
    QCOMPARE(list.entries.size(), 21);
    for (int code = 0; code <= 20; ++code) {
        QCOMPARE(list.entries[code].text, identifiers[code]);
        QCOMPARE(list.entries[code].data.toInt(), code);
    }
}

void tst_Barcode::roundTripsEverySymbology_data()
{
    QTest::addColumn<int>("code");
    for (int code = 0; code <= 20; ++code)
        QTest::newRow(qPrintable(modBarcodeAttributes::getBarcodeIdentifier(code))) << code;
}

void tst_Barcode::roundTripsEverySymbology()
{
    QFETCH(int, code);
    // The lambda moves many values away from their defaults, so a value lost in writing or reading
    // is not hidden by an equal default.
    const QString text = written(code, [](clsBarcode& b) {
        b.setLeft(120);
        b.setTop(-40);
        b.setWidth(2222);
        b.setHeight(777);
        b.getCompositeField()->setCompositeText(b.getDefaultData());
        auto p = b.getBarcodeProperties();
        p->setAngle(270);
        p->setBarRatio(2.5);
        p->setBarWidth(12.5);
        p->setBarReduction(3);
        p->setUseBackColor(true);
        p->setBackColor(0x123456);
        p->setHAlign(2);
        p->setVAlign(1);
        p->getHRTextProperties()->setFontSize(12);
        p->getHRTextProperties()->setTextFormat(QStringLiteral("^??"));
        // Options of several symbologies are set on whatever renderer the code has. Those that
        // matter to a code are checked further down; Codabar, code 11, gets method 6 and the
        // others 3.
        b.getBarcodeObject()->setCheckDigitMethod(b.getSymbology() == 11 ? 6 : 3);
        b.getBarcodeObject()->setCode128CodeSet(2);
        b.getBarcodeObject()->setAustraliaPostFormat(3);
        b.getBarcodeObject()->setIsISBN13Format(false);
        b.getBarcodeObject()->setUseStartStopBitsInCheckDigit(true);
    });
    const auto back = readBack(text);
    // Equal text alone would not notice a value that is never written, since it would be absent
    // from both sides. The getters below close that gap.
    QCOMPARE(back->writeObject(), text);
    QCOMPARE(back->getSymbology(), code);
    QCOMPARE(back->getLeft(), 120);
    QCOMPARE(back->getTop(), -40);
    QCOMPARE(back->getBarcodeProperties()->getAngle(), 270.0);
    QCOMPARE(back->getBarcodeProperties()->getBarWidth(), 12.5);
    QCOMPARE(back->getBarcodeProperties()->getHRTextProperties()->getTextFormat(), QStringLiteral("^??"));
    QVERIFY(back->getBarcodeProperties()->getUseBackColor());
    if (code == 5 || code == 14)
        QCOMPARE(back->getBarcodeObject()->getCheckDigitMethod(), 3);
    if (code == 11) {
        QCOMPARE(back->getBarcodeObject()->getCheckDigitMethod(), 6);
        QVERIFY(back->getBarcodeObject()->getUseStartStopBitsInCheckDigit());
    }
    if (code == 8 || code == 12)
        QCOMPARE(back->getBarcodeObject()->getCode128CodeSet(), 2);
    if (code == 19)
        QCOMPARE(back->getBarcodeObject()->getAustraliaPostFormat(), 3);
    if (code == 3)
        QVERIFY(!back->getBarcodeObject()->getIsISBN13Format());
    // A copy holds the same.
    clsBarcode copy;
    copy.assignObject(*back);
    QCOMPARE(copy.writeObject(), text);
}

void tst_Barcode::olderForms()
{
    auto& s = TaggedTextSerializer::instance();
    // "CodeType" in place of "Symbology".
    QString text = written(8, [](clsBarcode& b) { b.getCompositeField()->setCompositeText(QStringLiteral("X1")); });
    // The opening and the closing tag are both renamed, as the reader needs a matching pair.
    text.replace(QStringLiteral("<Symbology>"), QStringLiteral("<CodeType>"));
    text.replace(QStringLiteral("</Symbology>"), QStringLiteral("</CodeType>"));
    QCOMPARE(readBack(text)->getSymbology(), 8);
    QCOMPARE(readBack(text)->getStaticData(), QStringLiteral("X1"));

    // The renderer's block under its older tag.
    text = written(8, [](clsBarcode& b) { b.getBarcodeObject()->setCode128CodeSet(3); });
    text = s.renameTag(text, QStringLiteral("Code128"), QStringLiteral("Code 128"));
    QCOMPARE(readBack(text)->getBarcodeObject()->getCode128CodeSet(), 3);
    text = written(19, [](clsBarcode& b) { b.getBarcodeObject()->setAustraliaPostFormat(2); });
    text = s.renameTag(text, QStringLiteral("AustraliaPost"), QStringLiteral("Australia Post"));
    QCOMPARE(readBack(text)->getBarcodeObject()->getAustraliaPostFormat(), 2);

    // "-"-separated UCC/EAN-128 data takes its parentheses; data that has them keeps it.
    QCOMPARE(clsBarcode::convertLegacyUccData(QStringLiteral("A-B-C")), QStringLiteral("(A)B-C"));
    // Only the first "-" ends the identifier, and later ones stay in the data: "00-12345-67"
    // becomes "(00)12345-67". With no "-" at all, the whole text goes into the parentheses.
    QCOMPARE(clsBarcode::convertLegacyUccData(QStringLiteral("0012345")), QStringLiteral("(0012345)"));
    text = written(12, [](clsBarcode& b) { b.getCompositeField()->setCompositeText(QStringLiteral("00-12345-67")); });
    QCOMPARE(readBack(text)->getStaticData(), QStringLiteral("(00)12345-67"));
    text = written(12, [](clsBarcode& b) { b.getCompositeField()->setCompositeText(QStringLiteral("(01)123")); });
    QCOMPARE(readBack(text)->getStaticData(), QStringLiteral("(01)123"));

    // Angles in quarter turns, bar reduction in percent of the bar width, no UseBackColor.
    text = written(5, [](clsBarcode& b) {
        // In the altered text the stored 20 counts as a percentage of the bar width, so 20 percent
        // of 10 must be read back as 2.0.
        b.getBarcodeProperties()->setBarWidth(10);
        b.getBarcodeProperties()->setBarReduction(20);
    });
    text.replace(QRegularExpression(QStringLiteral("<Angle>[^<]*</Angle>")), QStringLiteral("<Angle>2</Angle>"));
    text.replace(QRegularExpression(QStringLiteral("<ExtensionFormat>[^<]*</ExtensionFormat>")), QString());
    text.replace(QRegularExpression(QStringLiteral("<UseBackColor>[^<]*</UseBackColor>")), QString());
    auto back = readBack(text);
    QCOMPARE(back->getBarcodeProperties()->getAngle(), 180.0);
    QCOMPARE(back->getBarcodeProperties()->getBarReduction(), 2.0);
    QCOMPARE(back->getBarcodeProperties()->getEan13ExtFormat(), QStringLiteral("$??"));
    QVERIFY(back->getBarcodeProperties()->getUseBackColor());
    // Values below 4 are quarter turns, fractions included: 3.5 x 90 = 315. From 4 upwards the
    // number is already in degrees, so 4 stays 4 and 90 stays 90.
    for (const auto& [stored, angle] : QList<QPair<QString, double>>{{"3.5", 315}, {"4", 4}, {"0", 0}, {"90", 90}}) {
        QString t = text;
        t.replace(QStringLiteral("<Angle>2</Angle>"), QStringLiteral("<Angle>%1</Angle>").arg(stored));
        QCOMPARE(readBack(t)->getBarcodeProperties()->getAngle(), angle);
    }

    // An older release's block: COORDI bounds, BTYPE code, BCD check digit, BAC dropped, and the
    // FILLCOLOR and BCRA markers of its properties.
    const QString old = QStringLiteral(
        "<#OBJTYPE#>image<##OBJTYPE##><#COORDI#>600|2400|100|200<##COORDI##><#BTYPE#>10<##BTYPE##>"
        "<#BCD#>False<##BCD##><#BAC#>True<##BAC##><#fillcolor#>255<##FILLCOLOR##><#BCRA#>1<##BCRA##>"
        "<#SHOWTEXT#>False<##SHOWTEXT##>");
    // COORDI lists height, width, left and top in that order, so 600|2400|100|200 is a box 2400
    // wide and 600 high at 100, 200. BCRA 1 becomes 90 degrees. The fillcolor pair differs in case
    // between its opening and closing marker and must still be found.
    back = readBack(old);
    QCOMPARE(back->getSymbology(), 10);
    QCOMPARE(back->getLeft(), 100);
    QCOMPARE(back->getTop(), 200);
    QCOMPARE(back->getWidth(), 2400);
    QCOMPARE(back->getHeight(), 600);
    QVERIFY(!back->isCheckDigitIncluded());
    QCOMPARE(back->getBarcodeProperties()->getBackColor(), quint32(255));
    QCOMPARE(back->getBarcodeProperties()->getAngle(), 90.0);
    QVERIFY(!back->getBarcodeProperties()->getHRTextProperties()->isTextDisplayed());

    // A symbology without a check digit writes none, whatever was chosen.
    clsBarcode addOn;
    addOn.setSymbology(6);
    addOn.includeCheckDigit(true);
    QVERIFY(addOn.writeObject().contains(QStringLiteral("<IncludeCheckDigit>False</IncludeCheckDigit>"), Qt::CaseInsensitive));
}

void tst_Barcode::propertyClamps()
{
    clsBarcodeProperties p;
    // Bar width is held between 1 and 200 and bar reduction between 0 and 50; values inside the
    // range keep their fraction.
    p.setBarWidth(0);
    QCOMPARE(p.getBarWidth(), 1.0);
    p.setBarWidth(250);
    QCOMPARE(p.getBarWidth(), 200.0);
    p.setBarWidth(12.5);
    QCOMPARE(p.getBarWidth(), 12.5);
    p.setBarReduction(-5);
    QCOMPARE(p.getBarReduction(), 0.0);
    p.setBarReduction(1000);
    QCOMPARE(p.getBarReduction(), 50.0);
    auto hr = p.getHRTextProperties();
    // Font sizes become whole numbers, with halves going to the even neighbour: 8.5 gives 8 and
    // 9.5 gives 10. Zero and negative sizes are ignored, so the 10 stays.
    hr->setFontSize(8.5f);
    QCOMPARE(hr->getFontSize(), 8.0f);
    hr->setFontSize(9.5f);
    QCOMPARE(hr->getFontSize(), 10.0f);
    hr->setFontSize(0);
    hr->setFontSize(-3);
    QCOMPARE(hr->getFontSize(), 10.0f);
    hr->setFontName(QString());
    QVERIFY(!hr->getFontName().isEmpty());
    std::shared_ptr<clsHRTextProperties> none;
    // The setter takes the caller's pointer by reference. Given null, it leaves a real object in
    // the caller's variable, and that is the same object the properties hold.
    p.setHRTextProperties(none);
    QVERIFY(none);
    QCOMPARE(p.getHRTextProperties(), none);
    // A back colour equal to the old mask colour becomes the new one exactly.
    p.setBackColor(0xFF0000);
    p.correctColors(0xFF0000, 0xFFFEFF);
    QCOMPARE(p.getBackColor(), quint32(0xFFFEFF));
}

void tst_Barcode::sizeFollowsData_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // EAN-13 in the plain style has 95 modules; Interleaved 2 of 5 "12" with its check digit "120"
    // padded to "0120" is 4 + 2 x 32 + 9 = 77 halves of a module at 2.5 : 1 ... counted by the encoder.
    QTest::newRow("Fixed, 95 modules") << 2 << "400638133393" << 1 << 3.0 << false << 950 << 1000;
    // The option column is 0 for Auto and 1 for Fixed. The 95 modules of 10 need 950; Fixed
    // shrinks the box to that, while Auto leaves the default 1500 because the bars already fit.
    QTest::newRow("Auto keeps a wider box") << 2 << "400638133393" << 0 << 3.0 << false << 1500 << 1000;
    // Nine digits and a check digit at five bars each, plus the two frame bars, make 52. Neither
    // the bar width of 10 nor the default height of 1000 shows in the size of this postal code.
    QTest::newRow("POSTNET 52 bars") << 1 << "555551237" << 0 << 3.0 << false << 2315 << 125;
    QTest::newRow("Royal Mail 10 bars text hidden") << 20 << "AB" << 0 << 3.0 << false << 567 << 200;
}

void tst_Barcode::sizeFollowsData()
{
    QFETCH(int, code);
    QFETCH(QString, data);
    QFETCH(int, option);
    QFETCH(double, ratio);
    QFETCH(bool, text);
    QFETCH(int, width);
    QFETCH(int, height);
    clsBarcode barcode;
    barcode.setSymbology(code);
    auto p = barcode.getBarcodeProperties();
    p->setBarWidthOption(option);
    p->setBarWidth(10);
    p->setBarRatio(ratio);
    p->getHRTextProperties()->setTextDisplayed(text);
    p->getHRTextProperties()->setTextStyle(0);
    // fitToData works from the symbology and options in force when it is called, so it comes after
    // the setters.
    barcode.fitToData(data);
    // A row can give 0 as its width to leave the width unchecked.
    if (width > 0)
        QCOMPARE(barcode.getWidth(), width);
    QCOMPARE(barcode.getHeight(), height);
}

void tst_Barcode::anchorKeptWhileGrowing()
{
    // Code 128 set B of 15 characters: 200 modules of 6 is 1200 wide.
    for (const double angle : {0.0, 90.0}) {
        // Fifteen characters with start and check symbol are 17 x 11 = 187 modules, and the stop
        // symbol adds 13, which makes the 200. Growing from 1000 to 1200 around a centred anchor
        // moves the left edge by half the difference, to -100.
        clsBarcode barcode;
        barcode.setSymbology(8);
        barcode.getBarcodeObject()->setCode128CodeSet(2);
        auto p = barcode.getBarcodeProperties();
        p->setBarWidthOption(clsBarcodeProperties::bwFixed);
        p->setBarWidth(6);
        p->setHAlign(clsBarcodeProperties::haCenter);
        p->setVAlign(clsBarcodeProperties::vaTop);
        p->setAngle(angle);
        p->getHRTextProperties()->setTextDisplayed(false);
        barcode.setLeft(0);
        barcode.setTop(0);
        barcode.setWidth(1000);
        // The anchor point is taken before the fit and again after it. For the turned barcode only
        // this point is compared, since its own left and top may move to hold the anchor in place.
        const auto before = barcode.getBoundingBox()->getRefPoint(qint32(angle), 1, 0);
        barcode.fitToData(QStringLiteral("ABCDEFGHIJKLMNO"));
        QCOMPARE(barcode.getWidth(), 1200);
        const auto after = barcode.getBoundingBox()->getRefPoint(qint32(angle), 1, 0);
        QCOMPARE(after->getX(), before->getX());
        QCOMPARE(after->getY(), before->getY());
        if (angle == 0) {
            QCOMPARE(barcode.getLeft(), -100);
            QCOMPARE(barcode.getTop(), 0);
        }
    }
    // A bar count of 0 keeps the width and never divides by zero.
    clsBarcode postal;
    postal.setSymbology(1);
    postal.setWidth(700);
    postal.fitToData(QStringLiteral("not digits"));
    QCOMPARE(postal.getWidth(), 700);
}

void tst_Barcode::numberedProperties()
{
    clsBarcode barcode;
    // setProperty returns true only when the value really changes, so setting the colour it
    // already has gives false.
    QVERIFY(!barcode.setProperty(0, qint64(barcode.getBarcodeProperties()->getForeColor())));
    QVERIFY(barcode.setProperty(0, qint64(0x00FF00)));
    QCOMPARE(barcode.getProperty(0).toLongLong(), qint64(0x00FF00));
    QVERIFY(barcode.setProperty(5, 90.0));
    // Turned by 90 degrees, the bounding box is as wide as the barcode is high, while the physical
    // box keeps the unturned width. The default 1500 x 1000 makes the two distinguishable.
    QCOMPARE(barcode.getBoundingBox()->getWidth(), barcode.getHeight());
    QCOMPARE(barcode.getPhysicalBoundingBox()->getWidth(), barcode.getWidth());
    QCOMPARE(barcode.getProperty(8), QVariant(qint32(0)));
    QCOMPARE(barcode.getProperty(2), QVariant(false));
    barcode.getBarcodeProperties()->getHRTextProperties()->setTextDisplayed(false);
    // Property 6 is the font size and 7 the font name. Hidden text makes them not editable, but
    // that is only a report: setProperty below still applies both.
    QVERIFY(!barcode.isPropertyEditable(6));
    QVERIFY(!barcode.isPropertyEditable(7));
    // A taller font grows the box by the difference of the line heights, text shown or not.
    const qint32 height = barcode.getHeight();
    // The growth comes in two steps, old font to Arial at size 10 and then Arial from 10 to 20.
    // The middle height cancels out, leaving the last height minus the first. The old font name
    // must be read before the change below replaces it.
    const qint32 grow = modBarcode::getFontTextHeight(QStringLiteral("Arial"), 20)
                        - modBarcode::getFontTextHeight(barcode.getBarcodeProperties()->getHRTextProperties()->getFontName(),
                                                        10);
    // Setting the size directly on the text properties leaves the box alone, so the height noted
    // above remains the starting point.
    barcode.getBarcodeProperties()->getHRTextProperties()->setFontSize(10);
    QVERIFY(barcode.setProperty(7, QStringLiteral("Arial")));
    QVERIFY(barcode.setProperty(6, 20));
    QCOMPARE(barcode.getHeight(), height + grow);
}

void tst_Barcode::barRatioFraction_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::newRow("2.0") << 2.0 << 2 << 1;
    QTest::newRow("2.5") << 2.5 << 5 << 2;
    QTest::newRow("2.2") << 2.2 << 11 << 5;
    // 2.25 is not given as 9/4 but as 11/5, which is 2.2. The denominators in this table are only
    // 1, 2 and 5.
    QTest::newRow("2.25") << 2.25 << 11 << 5;
    QTest::newRow("2.8") << 2.8 << 14 << 5;
    QTest::newRow("3.0") << 3.0 << 3 << 1;
}

void tst_Barcode::barRatioFraction()
{
    QFETCH(double, ratio);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    // Both results come back through reference arguments; starting them at 0 makes one that was
    // not filled in fail the comparison.
    int n = 0, d = 0;
    QVERIFY(modBarcode::getBarRatioAsFraction(ratio, n, d));
    QCOMPARE(n, numerator);
    QCOMPARE(d, denominator);
}

void tst_Barcode::uccSeparatorQuestion_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("piece");
    // "True" means that the field has a variable length and needs a separator when another field
    // follows; "False" means that its identifier fixes the length, such as the 18 digits after 00.
    // The pieces normally come without their opening parenthesis, and one row shows that having it
    // does no harm.
    QTest::addColumn<QString>("answer"); // "-": no answer
    QTest::newRow("SSCC fixed") << 12 << "00)123456789012345675" << "False";
    QTest::newRow("GTIN fixed") << 12 << "01)09501101020917" << "False";
    QTest::newRow("date fixed") << 12 << "17)250101" << "False";
    QTest::newRow("net weight fixed") << 12 << "3103)000750" << "False";
    QTest::newRow("batch variable") << 12 << "10)ABC123" << "True";
    QTest::newRow("serial variable") << 12 << "21)12345" << "True";
    QTest::newRow("with its parenthesis") << 12 << "(10)X" << "True";
    QTest::newRow("price variable") << 12 << "3922)995" << "True";
    QTest::newRow("no identifier") << 12 << "ABC" << "-";
    QTest::newRow("not UCC/EAN-128") << 8 << "10)ABC" << "-";
}

void tst_Barcode::uccSeparatorQuestion()
{
    QFETCH(int, symbology);
    QFETCH(QString, piece);
    QFETCH(QString, answer);
    // In this mode encode() answers a question with text instead of returning bars. A missing
    // result becomes "-", which keeps "no answer" apart from "False".
    const auto got = BarcodeEncoder().encode(BarcodeEncoder::emUccSeparator, symbology, piece, QString());
    QCOMPARE(got.value_or(QStringLiteral("-")), answer);
}

QTEST_MAIN(tst_Barcode)
#include "tst_barcode.moc"
