/*
 * Checks the rules behind the input controls by calling their helper functions directly, so no
 * window is needed. Most tests come in pairs: a data function fills a table of inputs and expected
 * results, and the function of the same name without the suffix runs once for each row. Where a
 * conversion has an inverse, it is mostly checked both ways, so a change to one direction has to
 * be matched in the other. No state is shared between the tests, and they can run in any order.
 */
#include "controls/ColorUtilities.h"
#include "controls/DateUtilities.h"
#include "controls/modFontLists.h"
#include "controls/modFilterSets.h"
#include "controls/modLengthText.h"
#include "platform/MeasuringUnits.h"

#include <QtTest>

// What the input controls decide, without widgets: filter sets, day numbers and date and time
// texts, unit conversions and line-width texts.
class tst_controlvalues : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds a table by its name: the function with the suffix _data runs first, then its
    // partner once per row. Renaming one of the two breaks the pair.
    void filterText_data();
    void filterText();
    void typeSets();
    void dayNumbers_data();
    void dayNumbers();
    void dateAndTimeTexts();
    void unitConversions_data();
    void unitConversions();
    void widthTexts_data();
    void widthTexts();
    void colorConversions_data();
    void colorConversions();
    void hsvToColor_data();
    void hsvToColor();
    void fontSizes_data();
    void fontSizes();
};

void tst_controlvalues::filterText_data()
{
    // The custom column counts only for the custom type; the other rows leave it empty.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
    using namespace modFilterSets;
    QTest::newRow("digits drop letters") << int(ftDigits) << "" << "12ab34" << "1234";
    QTest::newRow("lower case converts upper") << int(ftLowerCase) << "" << "AbC1" << "abc";
    // A letter missing from the set is tried in its other case before it is dropped: a becomes A
    // because A is in the set, while the minus has no other case and goes.
    QTest::newRow("upper case converts lower") << int(ftUpperCase) << "" << "aBc-" << "ABC";
    QTest::newRow("letters keep both cases") << int(ftLetters) << "" << "aB 1" << "aB";
    // The asterisk is dropped although Code 39 knows it, since it serves there as the start and
    // stop sign and not as data.
    QTest::newRow("code 39 upper cases") << int(ftCode39) << "" << "ab-1 $/+%*" << "AB-1 $/+%";
    QTest::newRow("printable ascii drops tab and umlaut") << int(ftPrintableAscii) << "" << "a\tb~\u00e4" << "ab~";
    QTest::newRow("codabar") << int(ftCodabar) << "" << "A1-2$:/.+" << "1-2$:/.+";
    QTest::newRow("identifier has no blank") << int(ftIdentifier) << "" << "a b_?" << "ab_?";
    QTest::newRow("blank and hash") << int(ftLettersDigitsBlankHash) << "" << "a #_" << "a #";
    QTest::newRow("digits and upper case") << int(ftDigitsUpperCase) << "" << "ab12" << "AB12";
    // This type has an empty set, and an empty set lets the whole text through instead of dropping
    // it.
    QTest::newRow("no restriction") << int(ftNoRestriction) << "" << "any\u00e4 text!" << "any\u00e4 text!";
    QTest::newRow("unsigned number drops minus") << int(ftUnsignedDecimal) << "" << "-1,234.5" << "1,234.5";
    QTest::newRow("currency") << int(ftCurrency) << "" << "$-(1.5)x" << "$-(1.5)";
    // X and Y are turned to lower case to fit the set, a and b fit in neither case, and z stays:
    // XaYbz gives xyz.
    QTest::newRow("custom set") << int(ftCustom) << "xyz" << "XaYbz" << "xyz";
}

void tst_controlvalues::filterText()
{
    QFETCH(int, type);
    QFETCH(QString, custom);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    // The custom type takes its characters from the row; the others look theirs up by number.
    const QString set = type == modFilterSets::ftCustom ? custom : modFilterSets::getTypeSet(type);
    QCOMPARE(modFilterSets::filterText(input, set), kept);
}

void tst_controlvalues::typeSets()
{
    using namespace modFilterSets;
    // Printable ASCII runs from the blank (32) to the tilde (126), which makes 95 characters.
    QCOMPARE(getTypeSet(ftPrintableAscii).size(), 95);
    // Ten digits, 52 letters in both cases and 18 other characters. The blank is not among them,
    // as the row for identifiers shows.
    QCOMPARE(getTypeSet(ftIdentifier).size(), 10 + 52 + 18);
    QCOMPARE(getTypeSet(ftSignedWhole), getTypeSet(ftSignedDecimal));
    QVERIFY(getTypeSet(ftNoRestriction).isEmpty());
    // An unknown type gives the same empty set as no restriction, so only isKnownType can tell the
    // two apart.
    QVERIFY(getTypeSet(18).isEmpty());
    QVERIFY(!isKnownType(18) && !isKnownType(-1));
    // A character that fits in neither case comes back unchanged; dropping it is left to
    // filterText.
    QCOMPARE(convertCharacter(QLatin1Char('%'), getTypeSet(ftDigits)), QLatin1Char('%'));
}

void tst_controlvalues::dayNumbers_data()
{
    // Expected day numbers computed with Python's datetime.
    QTest::addColumn<QDateTime>("value");
    // The whole part counts days from 30 December 1899 and the fraction is the time of day, so
    // 0.25 is 06:00.
    QTest::addColumn<double>("dayNumber");
    QTest::newRow("base date") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
    QTest::newRow("1 January 1900") << QDateTime(QDate(1900, 1, 1), QTime(0, 0)) << 2.0;
    // 1 January is day 2, and January and February 1900 have 59 days together, as 1900 was no leap
    // year: 2 + 59 = 61, plus a quarter day.
    QTest::newRow("1 March 1900 06:00") << QDateTime(QDate(1900, 3, 1), QTime(6, 0)) << 61.25;
    QTest::newRow("leap day noon") << QDateTime(QDate(2024, 2, 29), QTime(12, 0)) << 45351.5;
    QTest::newRow("seconds") << QDateTime(QDate(2026, 12, 17), QTime(18, 30, 15)) << 46373.771006944444;
    // Before the base date the fraction still counts forward from midnight but is written behind
    // the minus sign: day -1 at 06:00 is -1.25 and not -0.75.
    QTest::newRow("day before base at 06:00") << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.25;
    QTest::newRow("1800 evening") << QDateTime(QDate(1800, 1, 1), QTime(18, 0)) << -36522.75;
    QTest::newRow("last day") << QDateTime(QDate(9999, 12, 31), QTime(0, 0)) << 2958465.0;
}

void tst_controlvalues::dayNumbers()
{
    QFETCH(QDateTime, value);
    QFETCH(double, dayNumber);
    // QCOMPARE allows doubles a tiny relative difference but compares date-times exactly, so the
    // way back must land on the exact second even for the long fraction of 18:30:15.
    QCOMPARE(DateUtilities::toDayNumber(value), dayNumber);
    QCOMPARE(DateUtilities::fromDayNumber(dayNumber), value);
}

void tst_controlvalues::dateAndTimeTexts()
{
    using namespace DateUtilities;
    const QDateTime day(QDate(2024, 3, 5), QTime(0, 0));
    // Only the four-digit year is checked, and the text is then read back, so the order of day and
    // month is left open.
    const QString dayText = formatDate(day);
    QVERIFY(dayText.contains(QLatin1String("2024")));
    QCOMPARE(parseDate(dayText), QVariant(day));
    // parseDate drops the time of day: 13:00 and the day number 45351.5, which is noon, both come
    // back as midnight.
    QCOMPARE(parseDate(QDateTime(QDate(2024, 3, 5), QTime(13, 0))), QVariant(day));
    QCOMPARE(parseDate(45351.5), QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0))));
    QVERIFY(!parseDate(QStringLiteral("no date")).isValid());
    QVERIFY(!parseDate(QVariant()).isValid());
    QCOMPARE(formatDate(QVariant()), QString());

    // A time without a date is carried on the base date, and the parsers and formatters below rely
    // on that.
    const QVariant onePm = QDateTime(baseDate(), QTime(13, 0));
    QCOMPARE(formatTime(onePm), QStringLiteral("01:00 PM"));
    // Seconds are shown only when they are not zero; 13:00:00 above has none in its text.
    QCOMPARE(formatTime(QDateTime(baseDate(), QTime(0, 0, 30))), QStringLiteral("12:00:30 AM"));
    for (const char* text : {"01:00 PM", "1:00 pm", "13:00", "1 PM", "1:00PM"})
        QCOMPARE(parseTime(QString::fromLatin1(text)), onePm);
    // A bare number is no time by default, as it could mean anything; the second argument lets it
    // through as an hour.
    QVERIFY(!parseTime(QStringLiteral("13")).isValid());
    QCOMPARE(parseTime(QStringLiteral("13"), true), onePm);
    QVERIFY(!parseTime(QStringLiteral("25:00")).isValid());

    QCOMPARE(parseDateTime(dayText + QStringLiteral(" 01:00 PM")), QVariant(QDateTime(QDate(2024, 3, 5), QTime(13, 0))));
    // Without a date part the result lies on the base date, just as parseTime gives it.
    QCOMPARE(parseDateTime(QStringLiteral(" 01:00 PM")), onePm);
    QVERIFY(!parseDateTime(QStringLiteral(" ")).isValid());
    // The part that carries nothing is left out: the date when it is the base date, the time when
    // it is midnight.
    QCOMPARE(formatDateTime(onePm), QStringLiteral("01:00 PM"));
    QCOMPARE(formatDateTime(day), dayText);

    // A number that is no option falls back to showing both date and time.
    QCOMPARE(checkDateTimeOption(7), int(dtoDateAndTime));
    QVERIFY(isDatePartShown(dtoDateOnly) && !isTimePartShown(dtoDateOnly));
    QVERIFY(!isDatePartShown(dtoTimeOnly) && isTimePartShown(dtoTimeOnly));
}

void tst_controlvalues::unitConversions_data()
{
    // Thousandths of an inch in one unit, from GNU units: units -d 12 -t "1 <unit>" "0.001 inch".
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("thousandths");
    using namespace MeasuringUnits;
    QTest::newRow("mil") << int(muThousandths) << 1.0;
    QTest::newRow("inch") << int(muInches) << 1000.0;
    QTest::newRow("cm") << int(muCentimeters) << 393.700787402;
    QTest::newRow("mm") << int(muMillimeters) << 39.3700787402;
    QTest::newRow("point") << int(muPoints) << 13.8888888889;
    QTest::newRow("computerpica") << int(muPicas) << 166.666666667;
    QTest::newRow("cicero") << int(muCiceros) << 177.668503937;
    QTest::newRow("didotpoint") << int(muDidots) << 14.8057086614;
}

void tst_controlvalues::unitConversions()
{
    QFETCH(int, unit);
    QFETCH(double, thousandths);
    // The table has twelve significant digits, so the comparison uses a small absolute tolerance
    // instead of equality.
    QVERIFY(qAbs(MeasuringUnits::toThousandths(unit, 1) - thousandths) < 1e-8);
    QVERIFY(qAbs(MeasuringUnits::fromThousandths(thousandths, unit) - 1) < 1e-10);
    // The number box shows what the length comes to in the unit.
    QCOMPARE(modLengthText::readLength(modLengthText::formatLength(thousandths * 2, unit), unit),
             MeasuringUnits::toThousandths(unit, 2));
}

void tst_controlvalues::widthTexts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("0 is hairline") << "0" << "Hairline" << true;
    QTest::newRow("word reads 0") << "thin" << "Hairline" << true;
    QTest::newRow("two decimals") << "1.234" << "1.23 pt" << true;
    // 1.125 is held exactly in binary and is a true tie, so it shows that halves go to the even
    // digit: 1.12 and not 1.13.
    QTest::newRow("half to even") << "1.125" << "1.12 pt" << true;
    QTest::newRow("whole") << "2" << "2 pt" << true;
    QTest::newRow("caption ignored") << "0.75 pt" << "0.75 pt" << true;
    QTest::newRow("72") << "72" << "72 pt" << true;
    // 72 itself is still allowed; the first step above it is out of range but is shown as typed
    // and not cut to the limit.
    QTest::newRow("72.01") << "72.01" << "72.01 pt" << false;
    // Out of range is judged by the number read, not by the text shown: -1 and 0 both show
    // Hairline, but only 0 is valid.
    QTest::newRow("negative") << "-1" << "Hairline" << false;
}

void tst_controlvalues::widthTexts()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, inRange);
    // The shown text is built from the number alone, so whatever stood behind it when typed is
    // replaced by the function's own caption.
    const double points = modLengthText::readWidthPoints(typed);
    QCOMPARE(modLengthText::formatWidthPoints(points), shown);
    QCOMPARE(modLengthText::isWidthInRange(points), inRange);
}

void tst_controlvalues::colorConversions_data()
{
    // Hue, saturation and value from Python's colorsys.rgb_to_hsv (hue times 360).
    QTest::addColumn<QString>("hex");
    // The colour number holds red in its lowest byte, while the hex text writes red first. So
    // 123456 becomes 0x563412.
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("value");
    QTest::newRow("red") << "FF0000" << quint32(0xFF) << 0.0 << 1.0 << 1.0;
    QTest::newRow("green") << "00FF00" << quint32(0xFF00) << 120.0 << 1.0 << 1.0;
    QTest::newRow("blue") << "0000FF" << quint32(0xFF0000) << 240.0 << 1.0 << 1.0;
    QTest::newRow("orange") << "FF8000" << quint32(0x80FF) << 30.117647059 << 1.0 << 1.0;
    QTest::newRow("123456") << "123456" << quint32(0x563412) << 210.0 << 0.790697674 << 0.337254902;
    QTest::newRow("grey") << "808080" << quint32(0x808080) << 0.0 << 0.0 << 0.501960784;
    QTest::newRow("white") << "FFFFFF" << quint32(0xFFFFFF) << 0.0 << 0.0 << 1.0;
    // Red 192, green 188 and blue 180 give saturation 12 / 192 = 0.0625 and hue 60 * 8 / 12 = 40.
    QTest::newRow("interface base") << "C0BCB4" << quint32(0xB4BCC0) << 40.0 << 0.0625 << 0.752941176;
}

void tst_controlvalues::colorConversions()
{
    QFETCH(QString, hex);
    QFETCH(quint32, colour);
    QFETCH(double, hue);
    QFETCH(double, saturation);
    QFETCH(double, value);
    QCOMPARE(ColorUtilities::hexToColor(hex), colour);
    QCOMPARE(ColorUtilities::hexToColor(hex.toLower()), colour);
    QCOMPARE(ColorUtilities::colorToHex(colour), hex);
    double h = 0, s = 0, v = 0;
    ColorUtilities::colorToHsv(colour, h, s, v);
    QVERIFY(qAbs(h - hue) < 1e-6);
    QVERIFY(qAbs(s - saturation) < 1e-6);
    QVERIFY(qAbs(v - value) < 1e-6);
    // The way back uses the values just computed and not the rounded ones of the table, so it must
    // hit the same colour exactly.
    QCOMPARE(ColorUtilities::hsvToColor(h, s, v), colour);
}

void tst_controlvalues::hsvToColor_data()
{
    // Channels from colorsys.hsv_to_rgb, times 255 and rounded.
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("value");
    QTest::addColumn<quint32>("colour");
    // Blue is 0.8 * 255 = 204 (CC); the other two are 0.8 * (1 - 0.8) * 255 = 40.8, rounded to 41
    // (29).
    QTest::newRow("start of the plane") << 240.0 << 0.8 << 0.8 << quint32(0xCC2929);
    QTest::newRow("red") << 0.0 << 1.0 << 1.0 << quint32(0xFF);
    QTest::newRow("dark green") << 120.0 << 0.5 << 0.25 << quint32(0x204020);
    QTest::newRow("purple") << 300.0 << 1.0 << 0.5 << quint32(0x800080);
    QTest::newRow("pale orange") << 30.0 << 0.2 << 0.9 << quint32(0xB8CFE6);
}

void tst_controlvalues::hsvToColor()
{
    QFETCH(double, hue);
    QFETCH(double, saturation);
    QFETCH(double, value);
    QFETCH(quint32, colour);
    QCOMPARE(ColorUtilities::hsvToColor(hue, saturation, value), colour);
}

void tst_controlvalues::fontSizes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("size");
    QTest::newRow("14") << "14" << 14;
    // The two halves go in opposite directions, to 10 and to 12, which tells rounding to even
    // apart from rounding up.
    QTest::newRow("10.5 to even") << "10.5" << 10;
    QTest::newRow("11.5 to even") << "11.5" << 12;
    // Text without a number and sizes below 1 both end at 1, the smallest size; 720 is the
    // largest.
    QTest::newRow("letters") << "abc" << 1;
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("sign dropped") << "-12" << 12;
    QTest::newRow("above 720") << "1000" << 720;
    QTest::newRow("unit behind") << "12pt" << 12;
}

void tst_controlvalues::fontSizes()
{
    QFETCH(QString, typed);
    QFETCH(int, size);
    QCOMPARE(modFontLists::normaliseFontSize(typed), size);
}

// This main creates a QCoreApplication only, so the tests run without a display; a test that
// creates a widget would not work here.
QTEST_GUILESS_MAIN(tst_controlvalues)
#include "tst_controlvalues.moc"
