/*
 * Runs column format objects over tables of input and expected text, then over their tagged-text
 * storage. The data-driven tests build a new format object for each row, set its options and
 * compare getFormattedData with the expected string. The later tests turn to
 * clsDBColumnFormatting, which holds one object per format family and picks one by data entry
 * type, and check how it writes, reads, copies and compares. Number and date results depend on the
 * process-wide default QLocale, so init sets US English again before each test function and each
 * data row.
 */
#include "data/format/clsDBColumnFormatting.h"
#include "platform/TaggedTextSerializer.h"

#include <QFile>
#include <QtTest>

namespace {
// A file that cannot be opened gives a null string, so it is the caller's comparisons that report
// it.
QString fixture(const QString& name)
{
    QFile file(QStringLiteral(RALLYON_TEST_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

class tst_ColumnFormats : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // A string in the value column stands for typed text and is read by the rules of the locale; a
    // number is taken as its value.
    void numeric_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("places");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << "en_US" << 2 << QVariant("3") << "3.00";
        QTest::newRow("leading zero") << "en_US" << 2 << QVariant(".5") << "0.50";
        // 0.125 is an exact tie in binary. It goes up to 0.13, where rounding to the even digit
        // would give 0.12.
        QTest::newRow("half up") << "en_US" << 2 << QVariant("0.125") << "0.13";
        QTest::newRow("no grouping") << "en_US" << 2 << QVariant("1234567") << "1234567.00";
        // Group separators are accepted on input but not written: 1,234.56 at one place becomes
        // 1234.6.
        QTest::newRow("typed grouping") << "en_US" << 1 << QVariant("1,234.56") << "1234.6";
        // Ties move away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, while rounding to
        // even would give 2 and -2.
        QTest::newRow("half away") << "en_US" << 0 << QVariant("2.5") << "3";
        QTest::newRow("negative half away") << "en_US" << 0 << QVariant("-2.5") << "-3";
        // The double nearest to 1.005 lies slightly below it, so rounding the binary value would
        // give 1.00. Expecting 1.01 means the decimal digits are what is rounded.
        QTest::newRow("shortest decimal") << "en_US" << 2 << QVariant("1.005") << "1.01";
        // When rounding leaves nothing but zeros the minus sign must go too, so -0.04 is shown as
        // 0.0 and not -0.0.
        QTest::newRow("negative to zero") << "en_US" << 1 << QVariant("-0.04") << "0.0";
        // Unreadable text becomes empty here, unlike the date format, which hands it back
        // unchanged.
        QTest::newRow("not a number") << "en_US" << 2 << QVariant("abc") << "";
        QTest::newRow("empty") << "en_US" << 2 << QVariant("") << "";
        QTest::newRow("typed comma decimal") << "de_DE" << 2 << QVariant("3,5") << "3,50";
        // A number from the database is the number it is, whatever the separator.
        QTest::newRow("stored double") << "de_DE" << 2 << QVariant(1234.5) << "1234,50";
        QTest::newRow("stored integer") << "de_DE" << 1 << QVariant(qint64(-7)) << "-7,0";
        // A negative number of places acts as zero, so 4.4 becomes 4.
        QTest::newRow("negative places") << "en_US" << -3 << QVariant("4.4") << "4";
    }
    void numeric()
    {
        QFETCH(QString, locale);
        QFETCH(int, places);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        // Must come before formatting: the locale decides both how typed text is parsed and which
        // decimal separator is written.
        QLocale::setDefault(QLocale(locale));
        clsDBColumnFormatNumeric format;
        format.setNumDecimalPlaces(places);
        QCOMPARE(format.getFormattedData(value), expected);
    }

    // With no option set, a new object shows no decimals and no grouping, so the sample is a bare
    // signed integer.
    void numericSample()
    {
        clsDBColumnFormatNumeric format;
        QCOMPARE(format.getSampleData(), QStringLiteral("-1235"));
    }

    void dateTime_data()
    {
        QTest::addColumn<DateTimeOption>("option");
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<int>("timeFormat");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        // Day 5 and month 3 differ, so a swapped order shows: code 0 gives 3/5/2024 and code 7
        // gives 5/3/2024. The afternoon hour does the same for 12-hour and 24-hour times.
        const QVariant stamp = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        // The position in this array is the code passed to setDateFormat, so the order of the
        // entries matters and new ones belong at the end.
        const char* dates[] = {"3/5/2024",   "3/5/24",     "03/05/24",   "03/05/2024",
                               "24/03/05",   "2024-03-05", "05-Mar-24",  "5/3/2024",
                               "05/03/2024", "05.03.2024", "Tuesday, March 5, 2024", "March 5, 2024"};
        // The bound has to match the number of entries in dates; the loop over times below has the
        // same tie.
        for (int i = 0; i < 12; ++i)
            QTest::addRow("date %d", i) << dtoDate << i << 0 << stamp << QString::fromLatin1(dates[i]);
        // Codes 0 and 1 differ by the leading zero of the hour; codes 2 and 3 give the same text
        // for this stamp.
        const char* times[] = {"2:07:09 PM", "02:07:09 PM", "14:07:09", "14:07:09"};
        for (int i = 0; i < 4; ++i)
            QTest::addRow("time %d", i) << dtoTime << 0 << i << stamp << QString::fromLatin1(times[i]);
        QTest::newRow("date then time") << dtoDateAndTime << 5 << 2 << stamp << "2024-03-05 14:07:09";
        // ISO text is understood even though the default locale is US English.
        QTest::newRow("iso text from db") << dtoDate << 3 << 0 << QVariant("2024-03-05T14:07:09") << "03/05/2024";
        // Seconds that were not typed count as zero, so 2:07 PM becomes 14:07:00.
        QTest::newRow("typed regional text") << dtoDateAndTime << 5 << 2 << QVariant("3/5/24 2:07 PM")
                                             << "2024-03-05 14:07:00";
        // Two-digit years split between 29 and 30: 29 is read as 2029 and 30 as 1930.
        QTest::newRow("typed two-digit year 29") << dtoDate << 5 << 0 << QVariant("1/2/29") << "2029-01-02";
        QTest::newRow("typed two-digit year 30") << dtoDate << 5 << 0 << QVariant("1/2/30") << "1930-01-02";
        QTest::newRow("date only value") << dtoDate << 11 << 0 << QVariant(QDate(2024, 12, 1)) << "December 1, 2024";
        // Text that holds no date comes back exactly as given. The two blanks are not trimmed, and
        // the same holds for "soon" below.
        QTest::newRow("blank kept") << dtoDateAndTime << 0 << 0 << QVariant("  ") << "  ";
        // An option that is neither date, time nor both leaves the value alone.
        QTest::newRow("neither") << DateTimeOption(-1) << 0 << 0 << QVariant("whatever") << "whatever";
        QTest::newRow("unreadable kept") << dtoDate << 0 << 0 << QVariant("soon") << "soon";
    }
    void dateTime()
    {
        QFETCH(DateTimeOption, option);
        QFETCH(int, dateFormat);
        QFETCH(int, timeFormat);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        clsDBColumnFormatDateTime format;
        format.setDateTimeOption(option);
        format.setDateFormat(dateFormat);
        format.setTimeFormat(timeFormat);
        QCOMPARE(format.getFormattedData(value), expected);
    }

    void boolean_data()
    {
        QTest::addColumn<BooleanStyle>("style");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << bsYesNo << QVariant("0") << "No";
        // Both -1 and 2 give Yes, so a number is tested for being nonzero and not for being 1.
        QTest::newRow("minus one") << bsYesNo << QVariant("-1") << "Yes";
        QTest::newRow("two") << bsYesNo << QVariant("2") << "Yes";
        QTest::newRow("padded yes") << bsYesNo << QVariant("  YES ") << "Yes";
        // A word that is not recognised counts as false; it is not passed through.
        QTest::newRow("other word") << bsYesNo << QVariant("maybe") << "No";
        QTest::newRow("true any case") << bsTrueFalse << QVariant("tRuE") << "True";
        QTest::newRow("empty") << bsTrueFalse << QVariant("") << "False";
        QTest::newRow("stored bool") << bsTrueFalse << QVariant(true) << "True";
        QTest::newRow("stored number") << bsYesNo << QVariant(0) << "No";
        // A style outside the known ones returns the text as it came, so "yes" keeps its lower
        // case.
        QTest::newRow("other style") << BooleanStyle(5) << QVariant("yes") << "yes";
    }
    void boolean()
    {
        QFETCH(BooleanStyle, style);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        clsDBColumnFormatBoolean format;
        format.setBooleanStyle(style);
        QCOMPARE(format.getFormattedData(value), expected);
    }

    void text_data()
    {
        QTest::addColumn<TextFormat>("textFormat");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << tfNone << "Smith" << "Smith";
        QTest::newRow("upper") << tfUpperCase << "Smith" << "SMITH";
        QTest::newRow("lower") << tfLowerCase << "Smith" << "smith";
        // Only a blank starts a new word. The letters after the hyphen and the apostrophe go to
        // lower case like the rest, giving Mary-ann and O'neil.
        QTest::newRow("capitalize") << tfCapitalize << "mary-ann o'NEIL" << "Mary-ann O'neil";
        // One asterisk per character, the blank included: nine characters give nine asterisks.
        QTest::newRow("masked") << tfMasked << "1234 5678" << "*********";
        QTest::newRow("unknown") << TextFormat(7) << "Smith" << "Smith";
    }
    void text()
    {
        QFETCH(TextFormat, textFormat);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        clsDBColumnFormatText format;
        format.setTextFormat(textFormat);
        QCOMPARE(format.getFormattedData(value), expected);
    }

    void roundTrips()
    {
        clsDBColumnFormatting original;
        original.setDataEntryType(detDateTime);
        original.getNumericFormatting()->setNumDecimalPlaces(4);
        original.getDateTimeFormatting()->setDateFormat(7);
        original.getBooleanFormatting()->setBooleanStyle(bsYesNo);
        auto text = original.getTextFormatting();
        // Angle brackets, ampersand and quotes would be taken for markup in the tagged text unless
        // they are escaped on writing and restored on reading.
        text->setDeviceName(QStringLiteral("Cam <1> & \"2\""));
        text->setGenerateDropDownListFromDb(true);
        text->getImagePathOptions()->setStoredPath(QStringLiteral("C:\\img\\[ID].jpg"));
        auto binary = original.getBinaryFormatting();
        binary->setImageFormat(ifJPEG);
        binary->setCompressionMethod(jqAverage);
        binary->getImageAttributes()->setExposure(1.25);
        binary->getImageAttributes()->getCropBounds()->setBounds(1, 2, 3, 4);

        const QString written = original.writeObject();
        // The two blocks end differently, the binary one without a line break and the numeric one
        // with it. These checks hold the written form to that.
        QVERIFY(!binary->writeObject().endsWith(QStringLiteral("\r\n")));
        QVERIFY(original.getNumericFormatting()->writeObject().endsWith(QStringLiteral("\r\n")));
        clsDBColumnFormatting copy;
        // writeObject puts the block inside its own tag while readObject expects the content, so
        // readBlock takes the tag off first.
        QVERIFY(copy.readObject(TaggedTextSerializer::instance().readBlock(written, copy.getSaveTag())));
        QVERIFY(copy.isSameAs(&original));
        // Settings of unused formats still count.
        copy.getNumericFormatting()->setNumDecimalPlaces(3);
        QVERIFY(!copy.isSameAs(&original));
        copy.assignObject(&original);
        QVERIFY(copy.isSameAs(&original));
        // The change sits three objects below the holder, so the comparison has to go all the way
        // down. It also proves a deep copy: if assignObject had shared the crop bounds, both sides
        // would have changed and still be equal.
        copy.getBinaryFormatting()->getImageAttributes()->getCropBounds()->setBounds(1, 2, 3, 5);
        QVERIFY(!copy.isSameAs(&original));
        // Assigning null resets the holder to the state of a newly built one.
        copy.assignObject(nullptr);
        QVERIFY(copy.isSameAs(std::make_unique<clsDBColumnFormatting>().get()));
    }

    void readingKeepsOrDefaults()
    {
        clsDBColumnFormatting holder;
        holder.setDataEntryType(detNumeric);
        holder.getNumericFormatting()->setNumDecimalPlaces(2);
        // Empty text counts as a successful read that changes nothing, so the type and the 2
        // places survive.
        QVERIFY(holder.readObject(QString()));
        QCOMPARE(holder.getDataEntryType(), int(detNumeric));
        QCOMPARE(holder.getNumericFormatting()->getNumDecimalPlaces(), 2);
        holder.getDateTimeFormatting()->setDateFormat(9);
        // Items read directly (older column attributes) and a missing type reads as none.
        holder.readObject(QStringLiteral("<DateTimeColumnFormat>\r\n<TimeFormat>3</TimeFormat>\r\n</DateTimeColumnFormat>"));
        QCOMPARE(holder.getDataEntryType(), int(detNone));
        // Inside a block that is present, a missing tag keeps the old value, here 9. A format
        // whose whole block is missing goes back to its default, so the 2 numeric places become 0.
        QCOMPARE(holder.getDateTimeFormatting()->getDateFormat(), 9);
        QCOMPARE(holder.getDateTimeFormatting()->getTimeFormat(), 3);
        QCOMPARE(holder.getNumericFormatting()->getNumDecimalPlaces(), 0);
        QCOMPARE(holder.getBinaryFormatting()->getImageFormat(), int(ifSessionDefault));
        QCOMPARE(holder.getBinaryFormatting()->getCompressionMethod(), int(jqGood));
    }

    void olderKeys()
    {
        clsDBColumnFormatText text;
        text.getImagePathOptions()->setCompressionMethod(jqNormal);
        // The fixture uses older tags, which have to end up in the image path options and the
        // other current settings.
        text.readObject(fixture(QStringLiteral("text_format_legacy.txt")));
        QCOMPARE(text.getTextFormat(), int(tfUpperCase));
        QVERIFY(!text.getShowDeviceSelection());
        QCOMPARE(text.getImagePathOptions()->getStoredPath(), QStringLiteral("photos\\[ID].jpg"));
        QCOMPARE(text.getImagePathOptions()->getFileType(), int(ipfJPEG));
        QCOMPARE(text.getDropDownListName(), QStringLiteral("Cities"));
        // With both, only the options block counts.
        text.readObject(fixture(QStringLiteral("text_format_legacy.txt"))
                        + QStringLiteral("<OptionsImagePath>\r\n<FileType>3</FileType>\r\n</OptionsImagePath>"));
        QCOMPARE(text.getImagePathOptions()->getFileType(), int(ipfTIFF));
        // The options block has no stored path, so the path is empty although the older tags in
        // the same text supply one.
        QVERIFY(text.getImagePathOptions()->getStoredPath().isEmpty());

        clsDBColumnFormatNumeric numeric;
        // The stored number of places counts only while the flag beside it is True: as stored the
        // result is 0, and with False replaced by True it is 3.
        numeric.readObject(fixture(QStringLiteral("numeric_format_disabled.txt")));
        QCOMPARE(numeric.getNumDecimalPlaces(), 0);
        numeric.readObject(fixture(QStringLiteral("numeric_format_disabled.txt")).replace("False", "True"));
        QCOMPARE(numeric.getNumDecimalPlaces(), 3);

        clsDBColumnFormatBinary binary;
        binary.readObject(fixture(QStringLiteral("binary_format_legacy.txt")));
        QCOMPARE(binary.getAutoReduceMethod(), int(armFileSize));
        QCOMPARE(binary.getActionAfterCapture(), 0);
        QCOMPARE(binary.getMaxImageSize(), 50);
        QCOMPARE(binary.getMaxImageWidth(), 300);
        // The older format had a flag where there is now a method: with True the file reads as
        // armFileSize, with False as armNone.
        binary.readObject(fixture(QStringLiteral("binary_format_legacy.txt")).replace("True", "False"));
        QCOMPARE(binary.getAutoReduceMethod(), int(armNone));
        binary.readObject(QStringLiteral("<AutoReduceMethod>2</AutoReduceMethod>"));
        QCOMPARE(binary.getAutoReduceMethod(), int(armFitDimensions));
    }

    void selectionByType()
    {
        clsDBColumnFormatting holder;
        // Upper case is set so that it would show at once if the text format were applied where it
        // should not be.
        holder.getTextFormatting()->setTextFormat(tfUpperCase);
        const QImage picture(4, 4, QImage::Format_RGB32);
        // Both types share the text format object, yet their data passes through unchanged;
        // upper-casing would alter a stored path or list entry.
        for (int type : {detImagePath, detDropDownList}) {
            holder.setDataEntryType(type);
            // QCOMPARE needs the same type on both sides, hence the cast to the base pointer.
            QCOMPARE(holder.getFormattingObject(), std::static_pointer_cast<infPersistentObject>(holder.getTextFormatting()));
            QCOMPARE(holder.getFormattedData(QStringLiteral("a/b")), QStringLiteral("a/b"));
        }
        holder.setDataEntryType(detText);
        QCOMPARE(holder.getFormattedData(QStringLiteral("a/b")), QStringLiteral("A/B"));
        // The cast makes all three entries int, since the list type cannot be deduced from an enum
        // mixed with numbers.
        for (int type : {int(detNone), 7, 12}) { // none, and types that do not exist
            holder.setDataEntryType(type);
            QVERIFY(!holder.getFormattingObject());
        }
        holder.setDataEntryType(detBinaryImage);
        // Equal cache keys mean the same image data came back, neither copied nor redrawn.
        QCOMPARE(holder.getFormattedImage(picture).cacheKey(), picture.cacheKey());
        clsDBColumnFormatBinary binary;
        binary.setCompressionMethod(jqAverage);
        binary.setImageFormat(ifJPEG);
        QCOMPARE(binary.getVerifiedCompressionMethod(), int(jqAverage));
        binary.setImageFormat(ifSessionDefault);
        // The quality set above is reported for JPEG but reads as 0 once the image format is the
        // session default.
        QCOMPARE(binary.getVerifiedCompressionMethod(), 0);
    }
};

QTEST_MAIN(tst_ColumnFormats)
#include "tst_columnformats.moc"
