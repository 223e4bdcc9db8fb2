/*
 * Runs mostly table-driven checks on decimal text division, conversion of text and doubles to int,
 * minimum and maximum of three, range clamping, and the captions and conversions of measuring
 * units. Qt Test calls the private slots; where a slot has a twin ending in _data, the twin fills
 * a table first and the slot then runs once per row. QFETCH finds columns by name and type, so
 * both halves of such a pair must change together. The slots share no state and do not depend on
 * their order.
 */
#include "platform/MeasuringUnits.h"
#include "util/modMeasurements.h"
#include "util/modNumericHandler.h"

#include <QtTest>

#include <limits>

class tst_Numeric : public QObject
{
    Q_OBJECT

private slots:
    void divideNumericText_data()
    {
        // Operands and results are text columns because several rows hold numbers that no 64-bit
        // integer can carry.
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<QString>("remainder");
        QTest::newRow("1000 by 900") << "1000" << "900" << "1" << "100";
        QTest::newRow("1 by 900") << "1" << "900" << "0" << "1";
        QTest::newRow("exact") << "1800" << "900" << "2" << "0";
        QTest::newRow("zero dividend") << "0" << "900" << "0" << "0";
        // Zeros in front are accepted on both operands and do not reappear in the quotient: 123
        // divided by 10 gives 12, remainder 3.
        QTest::newRow("leading zeros") << "000123" << "0010" << "12" << "3";
        QTest::newRow("beyond 64 bits") << "123456789012345678901234567890" << "900"
                                        << "137174210013717421001371742" << "90";
        // The divisor itself is above the signed 64-bit range. Eight times it is
        // 98765431209876543120, which leaves the 19-digit remainder expected here.
        QTest::newRow("long divisor") << "99999999999999999999" << "12345678901234567890" << "8" << "1234568790123456879";
        // From here on the input cannot be divided, and both results must be empty. "0" would not
        // do as a failure mark, since it is a valid quotient and remainder in the rows above.
        QTest::newRow("divisor zero") << "5" << "0" << "" << "";
        QTest::newRow("not digits") << "12a" << "3" << "" << "";
        QTest::newRow("signed") << "-12" << "3" << "" << "";
        QTest::newRow("empty") << "" << "3" << "" << "";
    }

    void divideNumericText()
    {
        QFETCH(QString, dividend);
        QFETCH(QString, divisor);
        QFETCH(QString, quotient);
        QFETCH(QString, remainder);
        // Starting with text that no row expects proves that the call overwrites the output
        // argument, even when it rejects the input.
        QString rest = QStringLiteral("stale");
        QCOMPARE(modNumericHandler::divideNumericText(dividend, divisor, rest), quotient);
        QCOMPARE(rest, remainder);
    }

    // Base-900 digits as the PDF417 encoder collects them: divide until the quotient is "0".
    void repeatedDivisionEndsAtZero()
    {
        QString value = QStringLiteral("1000000000000000000000000");
        QStringList digits;
        // The loop ends on the exact text "0", so the quotient must come back without padding;
        // "00" would keep it running.
        while (value != u"0") {
            QString remainder;
            value = modNumericHandler::divideNumericText(value, QStringLiteral("900"), remainder);
            // Division yields the least significant digit first, so prepending leaves the list
            // with the most significant digit in front.
            digits.prepend(remainder);
        }
        // 10^24 = 1 * 900^8 ... checked by folding the digits back.
        long double folded = 0;
        // Folding reverses the division from the front: the digits 1 and 100 would give 1 * 900 +
        // 100 = 1000.
        for (const QString& d : digits) {
            QVERIFY(d.toInt() >= 0 && d.toInt() < 900);
            folded = folded * 900 + d.toInt();
        }
        QCOMPARE(double(folded), 1e24);
    }

    void textChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allDigits");
        QTest::addColumn<int>("number");
        // The two checks are independent: a text can fail the digit test and still yield a number,
        // as the rows with a blank, a sign or trailing text show.
        QTest::newRow("digits") << "0042" << true << 42;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blank") << " 7" << false << 7;
        QTest::newRow("sign") << "-15" << false << -15;
        QTest::newRow("trailing text") << "12 boxes" << false << 12;
        // Reading stops at the decimal point, so 3.9 becomes 3 and is not rounded to 4.
        QTest::newRow("fraction") << "3.9" << false << 3;
        QTest::newRow("no number") << "abc" << false << 0;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // One above the largest int still consists of digits, but the conversion gives 0 instead
        // of wrapping or stopping at the limit.
        QTest::newRow("too large") << "2147483648" << true << 0;
        // U+0663 is a digit in Unicode terms, yet just 0 to 9 are meant to count, so a test based
        // on QChar::isDigit would fail this row.
        QTest::newRow("other digits") << "\u0663" << false << 0;
    }

    void textChecks()
    {
        QFETCH(QString, text);
        QFETCH(bool, allDigits);
        QFETCH(int, number);
        QCOMPARE(modNumericHandler::areAllCharactersDigits(text), allDigits);
        QCOMPARE(modNumericHandler::getLongFromString(text), number);
    }

    void wholeNumbersFromDoubles_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("number");
        // Ties go to the even neighbour: 2.5 falls to 2, while 3.5 rises to 4. Plain rounding away
        // from zero would turn 2.5 into 3.
        QTest::newRow("half to even down") << 2.5 << 2;
        QTest::newRow("half to even up") << 3.5 << 4;
        QTest::newRow("negative half") << -1.5 << -2;
        QTest::newRow("nearest") << 7.6 << 8;
        // Values that no int can hold, NaN included, give 0.
        QTest::newRow("too large") << 3e9 << 0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }

    void wholeNumbersFromDoubles()
    {
        QFETCH(double, value);
        QFETCH(int, number);
        QCOMPARE(modNumericHandler::getLongFromDouble(value), number);
    }

    void minAndMaxOfThree()
    {
        QCOMPARE(modNumericHandler::getMinOfThree(3.5, -1.0, 2.0), -1.0);
        QCOMPARE(modNumericHandler::getMaxOfThree(3.5, -1.0, 2.0), 3.5);
        QCOMPARE(modNumericHandler::getMaxOfThree(1.0, 1.0, 1.0), 1.0);
    }

    void clampRange_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("clampedFirst");
        QTest::addColumn<int>("clampedSecond");
        // The ends are put in order and then limited: 7 and 3 become 3 and 7, and 7 is cut to 5.
        QTest::newRow("reversed inside") << 7 << 3 << 0 << 5 << 3 << 5;
        QTest::newRow("both outside") << -2 << 9 << 0 << 5 << 0 << 5;
        QTest::newRow("already inside") << 1 << 4 << 0 << 5 << 1 << 4;
        // A range wholly outside the limits collapses onto the nearer limit rather than becoming
        // empty or invalid.
        QTest::newRow("both below") << -9 << -3 << 0 << 5 << 0 << 0;
    }

    void clampRange()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, clampedFirst);
        QFETCH(int, clampedSecond);
        // The call changes its first two arguments in place, so the fetched locals hold the
        // results afterwards.
        modNumericHandler::clampRange(first, second, low, high);
        QCOMPARE(first, clampedFirst);
        QCOMPARE(second, clampedSecond);
    }

    void unitCaptions_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("abbreviation");
        QTest::newRow("thousandths") << 0 << "mils" << "mil";
        QTest::newRow("inch") << 1 << "inches" << "in";
        QTest::newRow("millimetre") << 3 << "millimeters" << "mm";
        QTest::newRow("HiMetric") << 11 << "HiMetric" << "HiMetric";
        // Codes 0 to 11 are the valid ones; the values just outside at both ends must give empty
        // captions, not an error.
        QTest::newRow("above the codes") << 12 << "" << "";
        QTest::newRow("negative") << -1 << "" << "";
    }

    void unitCaptions()
    {
        QFETCH(int, unit);
        QFETCH(QString, name);
        QFETCH(QString, abbreviation);
        QCOMPARE(modMeasurements::getMeasuringUnitName(unit), name);
        QCOMPARE(modMeasurements::getMeasuringUnitAbbreviation(unit), abbreviation);
    }

    // Every named unit converts, so a length shown with a caption is a length in that unit.
    void unitConversionsRoundTrip()
    {
        for (int unit = 0; unit <= 11; ++unit) {
            QVERIFY(!MeasuringUnits::getUnitName(unit).isEmpty());
            // The argument order differs between the two calls: the unit comes first going to
            // thousandths and last coming back. The tolerance absorbs floating-point rounding from
            // the two steps.
            const double back = MeasuringUnits::fromThousandths(MeasuringUnits::toThousandths(unit, 12.75), unit);
            QVERIFY2(qAbs(back - 12.75) < 1e-9, qPrintable(MeasuringUnits::getUnitName(unit)));
        }
        // A round trip would also pass with a wrong factor used both ways, so these fixed values
        // pin the scale itself: 3.375 inches are 3375 thousandths.
        QCOMPARE(MeasuringUnits::toThousandths(MeasuringUnits::muInches, 3.375), 3375.0);
        QCOMPARE(MeasuringUnits::convertUnits(MeasuringUnits::muInches, 1.0, MeasuringUnits::muMillimeters), 25.4);
        QCOMPARE(MeasuringUnits::convertUnits(MeasuringUnits::muInches, 1.0, MeasuringUnits::muPoints), 72.0);
    }
};

// No widget or cursor is involved, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(tst_Numeric)
#include "tst_numeric.moc"
