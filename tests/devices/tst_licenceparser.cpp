/*
 * Checks the driver's licence parser against text written by hand, for both magnetic stripe tracks
 * and PDF417 barcodes. Tables of rows supply input and expected output; the track and barcode
 * tests flatten the parser's token list into a map from field number to text and compare that.
 * Further tests call the track 2 date, licence number and barcode date helpers directly. The
 * barcode inputs come from a small builder that puts a header before the subfiles, and the last
 * test covers empty, cut-off and very long input.
 */
#include "devices/modAAMVADriversLicense.h"
#include "util/clsTokenValuePairList.h"

#include <QtTest>

// A column of the current row, where a declaration cannot stand.
#define FETCH(Type, name) (*static_cast<Type*>(QTest::qData(#name, ::qMetaTypeId<Type>())))

using namespace modAAMVADriversLicense;

namespace {
using Fields = QMap<int, QString>;

Fields toFields(const clsTokenValuePairList* list)
{
    // A null list and an empty list both come out as an empty map, so a test that cares about the
    // difference has to check the pointer first. A token that occurs twice keeps its last value
    // here, which means a parser that appended repeats would fail the "first value wins" row.
    Fields fields;
    if (!list)
        return fields;
    for (const auto& [token, value] : *list)
        fields.insert(token.toInt(), value.toString());
    return fields;
}

// A PDF417 text in the AAMVA layout: compliance "@", separators LF, RS, CR; "ANSI " and the
// issuer number, the version (and jurisdiction version from version 2 on), the entry count and
// one designator of ten characters per subfile, then the subfiles.
QString pdf417Text(const QString& version, const QStringList& subfiles)
{
    QString header = QStringLiteral("@\n\x1e\rANSI 636014") + version;
    if (version.toInt() > 1)
        header += QStringLiteral("00");
    // Padded to two digits: one subfile gives "01", none gives "00".
    header += QStringLiteral("%1").arg(subfiles.size(), 2, 10, QLatin1Char('0'));
    // Each designator carries the same eight digits, whatever the real position or length of its
    // subfile.
    for (const QString& subfile : subfiles)
        header += subfile.left(2) + QStringLiteral("00410288");
    QString body;
    for (const QString& subfile : subfiles)
        body += subfile + QLatin1Char('\r');
    return header + body;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the slot it is named after. Renaming one of a pair without the other cuts the test off from
// its rows.
class tst_LicenceParser : public QObject
{
    Q_OBJECT
private slots:
    void magStripe_data();
    void magStripe();
    void track2Dates_data();
    void track2Dates();
    void licenceNumbers_data();
    void licenceNumbers();
    void pdf417_data();
    void pdf417();
    void pdf417Dates();
    void emptyAndHostile();
};

void tst_LicenceParser::magStripe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Fields>("expected");
    // After "=" come expiry year and month, then the birth date: 2512 and 19800115. The expiry
    // takes its day from the birth date, hence 12/15/25. For CA the leading 04 of the number
    // becomes D.
    const QString track2 = QStringLiteral(";636014041234567=251219800115?");
    // Fields sit at fixed columns, so the padding counts: the zip code fills eleven places, blanks
    // included, before the C.
    const QString track3 = QStringLiteral("%!!95814-1234 C               M510180BRNBLU?");
    QTest::newRow("three tracks")
        << "%CAANYTOWN^DOE$JOHN$Q^123 MAIN ST$APT 4^?" + track2 + track3
        << Fields{{42, "CA"}, {7, "ANYTOWN"}, {30, "DOE"}, {28, "JOHN"}, {31, "Q"}, {0, "123 MAIN ST"}, {1, "APT 4"},
                  {14, "1/15/1980"}, {18, "12/15/25"}, {26, "D1234567"}, {49, "95814-1234"}, {8, "C"},
                  {38, "M"}, {22, "510"}, {48, "180"}, {21, "BRN"}, {19, "BLU"}};
    // A city of 13 characters runs straight into the name.
    QTest::newRow("city of 13 then name")
        << "%CASOUTHLAKETAHOSMITH$ANN^1 LAKE RD^?"
        << Fields{{42, "CA"}, {7, "SOUTHLAKETAHO"}, {30, "SMITH"}, {28, "ANN"}, {0, "1 LAKE RD"}};
    // A city of 13 followed by "^": the name is empty and the address comes from its text.
    QTest::newRow("city of 13 then separator")
        << "%CASOUTHLAKETAHO^SMITH$ANN^1 LAKE RD^?"
        << Fields{{42, "CA"}, {7, "SOUTHLAKETAHO"}, {0, "SMITH"}, {1, "ANN"}};
    // Without "$" the name yields field 30 alone, and field 28 must be absent, not blank.
    QTest::newRow("name only last, address to ?")
        << "%TXAUSTIN^SMITH^500 ELM ST?"
        << Fields{{42, "TX"}, {7, "AUSTIN"}, {30, "SMITH"}, {0, "500 ELM ST"}};
    // Track 3: sex kept as stored, the others trimmed.
    QTest::newRow("sex kept as stored")
        << "%NYALBANY^ROE$RICHARD^1 STATE ST^?;636001123456789=260519750507?%!!12207      D               1600200GRYGRN?"
        << Fields{{42, "NY"}, {7, "ALBANY"}, {30, "ROE"}, {28, "RICHARD"}, {0, "1 STATE ST"}, {14, "5/7/1975"},
                  {18, "5/7/26"}, {26, "123456789"}, {49, "12207"}, {8, "D"}, {38, "1"}, {22, "600"}, {48, "200"},
                  {21, "GRY"}, {19, "GRN"}};
    // Track 2 without track 1: no jurisdiction, the licence number is empty text.
    QTest::newRow("track 2 alone") << ";636014041234567=251219800115?"
                                   << Fields{{14, "1/15/1980"}, {18, "12/15/25"}, {26, ""}};
    // The number is still reported, but as empty text, because ON has no rule for rebuilding it.
    QTest::newRow("jurisdiction outside the table")
        << "%ONTORONTO^DOE$JANE^1 KING ST^?;636012041234567=251219800115?"
        << Fields{{42, "ON"}, {7, "TORONTO"}, {30, "DOE"}, {28, "JANE"}, {0, "1 KING ST"}, {14, "1/15/1980"},
                  {18, "12/15/25"}, {26, ""}};
    // The dates use twelve digits, 2605 and 19750702; the 42 left over is appended to 123456789.
    QTest::newRow("licence overflow after the dates")
        << "%NYALBANY^ROE^X^?;636001123456789=26051975070242?"
        << Fields{{42, "NY"}, {7, "ALBANY"}, {30, "ROE"}, {0, "X"}, {14, "7/2/1975"}, {18, "5/2/26"},
                  {26, "12345678942"}};
}

void tst_LicenceParser::magStripe()
{
    QFETCH(QString, text);
    const auto list = parseMagStripeData(text);
    // Needed because toFields would turn a null list into an empty map and hide the failure.
    QVERIFY(list);
    // Whole maps are compared, so an unexpected extra field fails the row just as a missing one
    // does.
    QCOMPARE(toFields(list.get()), FETCH(Fields, expected));
}

void tst_LicenceParser::track2Dates_data()
{
    QTest::addColumn<QString>("dates");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("expiry");
    QTest::newRow("plain") << "251219800115" << "1/15/1980" << "12/15/25";
    // Month 77 means no expiry field at all, which the empty column stands for.
    QTest::newRow("77 never expires") << "257719800115" << "1/15/1980" << "";
    // Year 23 plus one is 24, a leap year, so February ends on the 29th; the next row lands in 25
    // and gets the 28th.
    QTest::newRow("88 last day of birth month next year") << "238819800215" << "2/15/1980" << "2/29/24";
    QTest::newRow("88 non-leap") << "248819800215" << "2/15/1980" << "2/28/25";
    QTest::newRow("99 birthday in expiry year") << "259919800315" << "3/15/1980" << "3/15/25";
    // Expiry month 11 replaces the 99 in the birth date too. Year 05 prints as 5, since the parts
    // are written as numbers without leading zeros.
    QTest::newRow("birth month 99 takes expiry month") << "051119809907" << "11/7/1980" << "11/7/5";
    QTest::newRow("not numbers count as 0") << "25XX1980AB15" << "0/15/1980" << "0/15/25";
    // Month 13 has no last day to look up, so day 15 stays while the year still moves on to 24.
    QTest::newRow("88 with no birth month keeps the day") << "238819801315" << "13/15/1980" << "13/15/24";
}

void tst_LicenceParser::track2Dates()
{
    const Fields fields = toFields(parseTrack2Dates(FETCH(QString, dates)).get());
    QCOMPARE(fields.value(14), FETCH(QString, birth));
    QFETCH(QString, expiry);
    // Tells a missing expiry from a blank one; value() alone returns empty text for both.
    QCOMPARE(fields.contains(18), !expiry.isEmpty());
    QCOMPARE(fields.value(18), expiry);
}

void tst_LicenceParser::licenceNumbers_data()
{
    QTest::addColumn<QString>("jurisdiction");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("printed");
    // False means no result at all. An unknown jurisdiction is true with empty text, so the two
    // outcomes stay apart.
    QTest::addColumn<bool>("ok");
    QTest::newRow("TX unchanged") << "TX" << "12345678" << "12345678" << true;
    // Two digits stand for a letter, 01 for A up to 26 for Z, so 04 gives D.
    QTest::newRow("CA letter first") << "CA" << "041234567" << "D1234567" << true;
    QTest::newRow("FL 00 gives @") << "FL" << "00123" << "@123" << true;
    QTest::newRow("AZ with 10") << "AZ" << "0112345678" << "A12345678" << true;
    QTest::newRow("AZ with 9 unchanged") << "AZ" << "011234567" << "011234567" << true;
    QTest::newRow("OK with 11") << "OK" << "02123456789" << "B123456789" << true;
    QTest::newRow("RI with 8") << "RI" << "03123456" << "C123456" << true;
    QTest::newRow("OH two letters") << "OH" << "1502123456" << "OB123456" << true;
    QTest::newRow("ND three letters") << "ND" << "010203123456" << "ABC123456" << true;
    QTest::newRow("NH") << "NH" << "1201020345678" << "12ABC45678" << true;
    QTest::newRow("VT letter last") << "VT" << "123456726" << "1234567Z" << true;
    QTest::newRow("WV nine") << "WV" << "010212345" << "AB12345" << true;
    QTest::newRow("WV other") << "WV" << "011234" << "A1234" << true;
    QTest::newRow("ID twelve") << "ID" << "010212345603" << "AB123456C" << true;
    QTest::newRow("ID other") << "ID" << "0112345" << "A12345" << true;
    // Splits as 01 1 02 34 05 06 07 8, giving A 1 B 34 E F G 8.
    QTest::newRow("MT fourteen") << "MT" << "01102340506078" << "A1B34EFG8" << true;
    QTest::newRow("MT other") << "MT" << "0112" << "A12" << true;
    // Seven letters (out of range gives "*"), three digits, then the tail by its length.
    QTest::newRow("WA tail of 2") << "WA" << "04150514990101" "123" "45" << "DOEN*AA12345" << true;
    QTest::newRow("WA tail of 4") << "WA" << "04150514990101" "123" "0102" << "DOEN*AA123AB" << true;
    // The adjacent literals join into one string. A tail of three is either letter then digit, 05
    // and 7 giving E7, or digit then letter as in the next row, 9 and 01 giving 9A.
    QTest::newRow("WA tail letter first") << "WA" << "04150514990101" "123" "057" << "DOEN*AA123E7" << true;
    QTest::newRow("WA tail digit first") << "WA" << "04150514990101" "123" "901" << "DOEN*AA1239A" << true;
    QTest::newRow("WA short") << "WA" << "0415" << "" << false;
    QTest::newRow("CA not a number") << "CA" << "X1234" << "" << false;
    QTest::newRow("ON outside the table") << "ON" << "123" << "" << true;
    QTest::newRow("no jurisdiction") << "" << "123" << "" << true;
}

void tst_LicenceParser::licenceNumbers()
{
    const auto printed = rebuildLicenseNumber(FETCH(QString, digits), FETCH(QString, jurisdiction));
    QCOMPARE(printed.has_value(), FETCH(bool, ok));
    // FETCH looks the column up by its name as text, so it reads the expected value and not the
    // local variable also called printed.
    if (printed)
        QCOMPARE(*printed, FETCH(QString, printed));
}

void tst_LicenceParser::pdf417_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Fields>("expected");
    // Holds both date orders, year first in DBB and month first in DBA, plus blanks inside the DAQ
    // number that must vanish. DCT follows DAC and must not replace JOHN.
    const QString dl = QStringLiteral("DLDAQ D123 456 789 \nDCSPUBLIC\nDACJOHN\nDCTJONATHAN\nDADQ\nDBB19800115\n"
                                      "DBA01152030\nDBD20200115\nDBC1\nDAYBRO\nDAU069 IN\nDAG123 MAIN ST\n"
                                      "DAHAPT 4\nDAIANYTOWN\nDAJVA\nDAK123456789\nDAW180\nDAX082");
    // DAX has no entry here, so the parser must leave it out. The nine-digit DAK gains its hyphen.
    const Fields full{{26, "D123456789"}, {30, "PUBLIC"}, {28, "JOHN"}, {29, "Q"}, {14, "01/15/1980"},
                      {18, "01/15/2030"}, {25, "01/15/2020"}, {38, "M"}, {19, "BRO"}, {22, "069 IN"},
                      {0, "123 MAIN ST"}, {1, "APT 4"}, {7, "ANYTOWN"}, {42, "VA"}, {49, "12345-6789"}, {48, "180"}};
    // The ZV subfile must add nothing to the result.
    QTest::newRow("version 8 with a zone subfile") << pdf417Text("08", {dl, "ZVZVAJURISDICTION\nZVBX"}) << full;
    QTest::newRow("version 1") << pdf417Text("01", {dl}) << full;
    // Leading noise before "@" is not read.
    QTest::newRow("leading characters") << "xy" + pdf417Text("03", {dl}) << full;
    // Here the third name part goes to field 29 and a fourth to 31, unlike the stripe rows, where
    // the third goes to 31.
    QTest::newRow("full name split")
        << pdf417Text("01", {"DLDAAJOHNSON,ANNA,M\nDBC2\nDAK12345\nDAZBLK"})
        << Fields{{30, "JOHNSON"}, {28, "ANNA"}, {29, "M"}, {38, "F"}, {49, "12345"}, {21, "BLK"}};
    QTest::newRow("full name with suffix, extra parts ignored")
        << pdf417Text("01", {"DLDAADOE,JOHN,Q,JR,EXTRA\nDBC9"})
        << Fields{{30, "DOE"}, {28, "JOHN"}, {29, "Q"}, {31, "JR"}, {38, "9"}};
    // DAA supplies only what is still unset: OTHER loses to FIRST, but NAME fills field 28 and
    // then blocks ANNA and HANNAH.
    QTest::newRow("first value wins")
        << pdf417Text("08", {"DLDCSFIRST\nDAAOTHER,NAME\nDACANNA\nDCTHANNAH\nDAQ1\nDAQ2"})
        << Fields{{30, "FIRST"}, {28, "NAME"}, {26, "1"}};
    QTest::newRow("header only") << pdf417Text("08", {}) << Fields{};
}

void tst_LicenceParser::pdf417()
{
    const auto list = parsePDF417Data(FETCH(QString, text));
    QVERIFY(list);
    QCOMPARE(toFields(list.get()), FETCH(Fields, expected));
}

void tst_LicenceParser::pdf417Dates()
{
    QCOMPARE(formatPDF417Date("19800115"), QStringLiteral("01/15/1980"));
    QCOMPARE(formatPDF417Date("01151980"), QStringLiteral("01/15/1980"));
    QCOMPARE(formatPDF417Date(""), QString());
}

void tst_LicenceParser::emptyAndHostile()
{
    // Empty text must give null, while the checks through toFields below accept null or an empty
    // list.
    QVERIFY(!parseMagStripeData({}));
    QVERIFY(!parsePDF417Data({}));
    QVERIFY(toFields(parseMagStripeData("%").get()).isEmpty());
    // A count of entries far beyond the text, a truncated header, and a long text all answer at once.
    QVERIFY(toFields(parsePDF417Data("@\n\x1e\rANSI 6360140899DL").get()).isEmpty());
    QVERIFY(toFields(parsePDF417Data("@\n").get()).isEmpty());
    // Five characters repeated 200000 times make a million, built before the timer starts so that
    // only the parsing and flattening count.
    const QString huge = pdf417Text("08", {"DL" + QString("DAQ1\n").repeated(200000)});
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(toFields(parsePDF417Data(huge).get()).value(26), QStringLiteral("1"));
    QVERIFY(timer.elapsed() < 5000);
}

// Runs without a GUI application. The moc include after it is required because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_LicenceParser)
#include "tst_licenceparser.moc"
