/*
 * Turns the text of a driver's licence or ID card into field codes and values, from either the
 * magnetic stripe or the PDF417 barcode. For the stripe, parseMagStripeData splits the text into
 * three tracks and parses them in order, because the jurisdiction found in the first decides how
 * rebuildLicenseNumber turns the digits of the second back into letters. For the barcode, the text
 * is cut into elements and each is mapped by its three-letter identifier. The parsers consume
 * fixed-width fields from the front of a string, so the order of the cuts is the layout itself.
 */
#include "devices/modAAMVADriversLicense.h"

#include "util/clsTokenValuePairList.h"

#include <QDate>

namespace modAAMVADriversLicense {
namespace {

using List = std::unique_ptr<clsTokenValuePairList>;

List newList() { return std::make_unique<clsTokenValuePairList>(); }

void add(clsTokenValuePairList& list, int code, const QString& value)
{
    // Keys are decimal text, so a lookup must use the same form, as parseMagStripeData does with
    // "42".
    list.addTokenValuePair(QString::number(code), value);
}

// An absent separator: the text before it is the whole text, the text after it is empty.
QString before(const QString& text, const QString& separator)
{
    const int at = text.indexOf(separator);
    return at < 0 ? text : text.left(at);
}

QString after(const QString& text, const QString& separator)
{
    // An absent separator and one at the very end both give an empty result; callers treat the two
    // alike.
    const int at = text.indexOf(separator);
    return at < 0 ? QString() : text.mid(at + separator.size());
}

// The first n characters, taken off the rest; when the rest is shorter the field is empty and
// the rest stays.
QString cut(QString& rest, int n)
{
    if (rest.size() < n)
        return {};
    const QString field = rest.left(n);
    rest = rest.mid(n);
    return field;
}

int number(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

std::optional<int> strictNumber(const QString& text)
{
    // Stricter than number(), which turns unreadable text into 0: here empty text or a single
    // non-digit gives none, so a rebuild can stop instead of inventing a letter.
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text)
        if (!c.isDigit())
            return std::nullopt;
    return text.toInt();
}

// Two digits as a letter (01 "A", 26 "Z"; 00 "@").
bool letter(QString& digits, QString& out)
{
    // With fewer than two digits left, cut gives an empty field, strictNumber refuses it and the
    // whole rebuild ends without a number.
    const auto value = strictNumber(cut(digits, 2));
    if (!value)
        return false;
    out += QChar(*value + 64);
    return true;
}

bool copyDigits(QString& digits, int n, QString& out)
{
    // Unlike cut, this takes whatever is left when fewer than n digits remain.
    out += digits.left(n);
    digits = digits.mid(n);
    return true;
}

// A two-digit year as the date service reads it: 00 to 29 in this century, 30 to 99 in the last.
int fullYear(int twoDigitYear)
{
    if (twoDigitYear >= 100)
        return twoDigitYear;
    return twoDigitYear < 30 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

std::optional<QString> rebuildWashington(QString digits)
{
    // Seven digit pairs come first, each a letter or, outside 01 to 26, an asterisk. Three digits
    // are then copied, and the length of what remains tells how the last two characters were
    // written: two digits stand as they are, four are two letters.
    QString out;
    for (int i = 0; i < 7; ++i) {
        const auto value = strictNumber(cut(digits, 2));
        if (!value)
            return std::nullopt;
        out += (*value >= 1 && *value <= 26) ? QChar(*value + 64) : QChar(u'*');
    }
    copyDigits(digits, 3, out);
    if (digits.size() == 2) {
        out += digits;
    } else if (digits.size() == 4) {
        if (!letter(digits, out) || !letter(digits, out))
            return std::nullopt;
    } else {
        // Any other tail is one letter and one digit in either order. A first pair from 01 to 26
        // is taken as the letter, so "055" gives "E5"; otherwise the digit leads, so "505" gives
        // "5E".
        const auto firstTwo = strictNumber(digits.left(2));
        if (!firstTwo)
            return std::nullopt;
        if (*firstTwo >= 1 && *firstTwo <= 26) {
            if (!letter(digits, out))
                return std::nullopt;
            out += digits;
        } else {
            out += digits.left(1);
            const auto rest = strictNumber(digits.mid(1));
            if (!rest)
                return std::nullopt;
            out += QChar(*rest + 64);
        }
    }
    return out;
}

// A pattern of letters (L), single digits (D) and the rest copied.
std::optional<QString> rebuildByPattern(QString digits, const char* pattern)
{
    QString out;
    // An L uses up two digits and any other mark one; digits beyond the pattern are appended
    // unchanged. With "L", "041234567" becomes "D1234567".
    for (const char* p = pattern; *p; ++p) {
        if (*p == 'L') {
            if (!letter(digits, out))
                return std::nullopt;
        } else {
            copyDigits(digits, 1, out);
        }
    }
    return out + digits;
}

} // namespace

std::optional<QString> rebuildLicenseNumber(const QString& digits, const QString& jurisdiction)
{
    static const QStringList kUnchanged = {"AL", "AK", "AR", "CO", "CT", "DE", "DC", "GA", "IN", "LA", "ME", "MS",
                                           "NV", "NY", "NM", "NC", "OR", "PA", "SC", "SD", "TN", "TX", "UT", "WY"};
    static const QStringList kLetterFirst = {"CA", "FL", "IL", "MD", "MI", "MN", "NE", "NJ", "WI"};
    static const QStringList kLetterFirstOfTen = {"AZ", "HI", "IA", "KS", "KY", "MA", "MO", "VA"};
    const QString& j = jurisdiction;
    // The length is that of the encoded digits, where each letter takes two. It tells numbers with
    // letters from plain ones: for MA, "1912345678" has ten digits and becomes "S12345678", while
    // nine digits are returned as they are.
    const int n = digits.size();
    if (kUnchanged.contains(j))
        return digits;
    if (kLetterFirst.contains(j))
        return rebuildByPattern(digits, "L");
    if (kLetterFirstOfTen.contains(j))
        return n == 10 ? rebuildByPattern(digits, "L") : std::optional<QString>(digits);
    if (j == QLatin1String("OK"))
        return n == 11 ? rebuildByPattern(digits, "L") : std::optional<QString>(digits);
    if (j == QLatin1String("RI"))
        return n == 8 ? rebuildByPattern(digits, "L") : std::optional<QString>(digits);
    if (j == QLatin1String("OH"))
        return n == 10 ? rebuildByPattern(digits, "LL") : std::optional<QString>(digits);
    if (j == QLatin1String("ND"))
        return n == 12 ? rebuildByPattern(digits, "LLL") : std::optional<QString>(digits);
    if (j == QLatin1String("NH"))
        return rebuildByPattern(digits, "DDLLL");
    if (j == QLatin1String("VT")) {
        if (n != 9)
            return digits;
        QString rest = digits.mid(7);
        QString out = digits.left(7);
        if (!letter(rest, out))
            return std::nullopt;
        return out;
    }
    if (j == QLatin1String("WV"))
        return rebuildByPattern(digits, n == 9 ? "LL" : "L");
    if (j == QLatin1String("ID")) {
        if (n != 12)
            return rebuildByPattern(digits, "L");
        // Twelve digits are two letters, six digits and a closing letter: "010212345603" becomes
        // "AB123456C".
        QString rest = digits;
        QString out;
        if (!letter(rest, out) || !letter(rest, out))
            return std::nullopt;
        copyDigits(rest, 6, out);
        if (!letter(rest, out))
            return std::nullopt;
        return out + rest;
    }
    if (j == QLatin1String("MT"))
        return rebuildByPattern(digits, n == 14 ? "LDLDDLLL" : "L");
    if (j == QLatin1String("WA"))
        return rebuildWashington(digits);
    // An unlisted or empty jurisdiction gives an empty string, not none, so parseTrack2 still adds
    // code 26, with an empty value.
    return QString();
}

List parseTrack1Name(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    auto list = newList();
    if (!name.contains(u'$')) {
        add(*list, 30, name);
        return list;
    }
    // "A$B$C" gives 30 "A", 28 "B" and 31 "C". Only the first two dollar signs separate, so any
    // later one stays inside the value for 31.
    add(*list, 30, before(name, QStringLiteral("$")));
    const QString rest = after(name, QStringLiteral("$"));
    if (!rest.isEmpty()) {
        add(*list, 28, before(rest, QStringLiteral("$")));
        const QString suffix = after(rest, QStringLiteral("$"));
        if (!suffix.isEmpty())
            add(*list, 31, suffix);
    }
    return list;
}

List parseTrack1Address(const QString& address)
{
    if (address.isEmpty())
        return nullptr;
    auto list = newList();
    if (!address.contains(u'$')) {
        add(*list, 0, address);
        return list;
    }
    add(*list, 0, before(address, QStringLiteral("$")));
    const QString second = after(address, QStringLiteral("$"));
    if (!second.isEmpty())
        add(*list, 1, second);
    return list;
}

List parseTrack1(const QString& text)
{
    QString rest = after(text, QStringLiteral("%"));
    if (rest.isEmpty())
        return nullptr;
    auto list = newList();
    // The two characters of the jurisdiction come first and have no separator. parseMagStripeData
    // reads this code back before it parses the second track.
    add(*list, 42, cut(rest, 2));
    QString city;
    // A city of 13 characters or more has no separator of its own.
    const int cityEnd = rest.indexOf(u'^');
    // A first "^" at 13 or beyond belongs to the name, so exactly 13 characters are cut and no
    // separator is skipped. For "OAKLAND^" the index is 7 and the separator is dropped with the
    // city. The name below follows the same scheme with 34.
    if (cityEnd >= 13) {
        city = cut(rest, 13);
    } else {
        city = before(rest, QStringLiteral("^"));
        rest = after(rest, QStringLiteral("^"));
    }
    add(*list, 7, city);
    QString name;
    if (rest.indexOf(u'^') >= 34) {
        name = cut(rest, 34);
    } else {
        name = before(rest, QStringLiteral("^"));
        rest = after(rest, QStringLiteral("^"));
    }
    list->appendTokenValuePairList(parseTrack1Name(name).get());
    const QString address =
        rest.indexOf(u'^') >= 1 ? before(rest, QStringLiteral("^")) : before(rest, QStringLiteral("?"));
    list->appendTokenValuePairList(parseTrack1Address(address).get());
    return list;
}

List parseTrack2Dates(const QString& dates)
{
    if (dates.isEmpty())
        return nullptr;
    auto list = newList();
    // Twelve digits: two for the expiry year, two for the expiry month, then the birth date as
    // four for the year, two for the month and two for the day.
    const int yy = number(dates.mid(0, 2));
    const int em = number(dates.mid(2, 2));
    const int by = number(dates.mid(4, 4));
    int bm = number(dates.mid(8, 2));
    const int bd = number(dates.mid(10, 2));
    // Must come before the birth date is written, since a birth month of 99 means that the expiry
    // month field holds it.
    if (bm == 99)
        bm = em;
    add(*list, 14, QStringLiteral("%1/%2/%3").arg(bm).arg(bd).arg(by));
    if (em == 77)
        return list; // does not expire
    // An ordinary expiry month is combined with the day of birth: "250819800215" gives 18 as
    // "8/15/25" and 14 as "2/15/1980".
    int year = yy, month = em, day = bd;
    // Month 88 means the end of the birth month one year later: "248819800215" gives "2/28/25".
    // Month 99 means the birthday itself in the given year. The range check matters because
    // daysInMonth is 0 for an invalid date.
    if (em == 88) {
        year = yy + 1;
        month = bm;
        if (bm >= 1 && bm <= 12)
            day = QDate(fullYear(year), bm, 1).daysInMonth();
    } else if (em == 99) {
        month = bm;
    }
    add(*list, 18, QStringLiteral("%1/%2/%3").arg(month).arg(day).arg(year));
    return list;
}

List parseTrack2(const QString& text, const QString& jurisdiction)
{
    if (text.size() <= 6)
        return nullptr;
    QString rest = text.mid(6);
    QString licence = before(rest, QStringLiteral("="));
    rest = after(rest, QStringLiteral("="));
    auto list = newList();
    list->appendTokenValuePairList(parseTrack2Dates(cut(rest, 12)).get());
    // A licence number too long for its field continues after the dates, up to the "?". The pieces
    // must be joined before the rebuild, which depends on the full length. An index of 0 or -1
    // means there is nothing to add.
    if (!rest.isEmpty() && rest.indexOf(u'?') >= 1)
        licence += rest.left(rest.indexOf(u'?'));
    if (const auto rebuilt = rebuildLicenseNumber(licence, jurisdiction))
        add(*list, 26, *rebuilt);
    return list;
}

List parseTrack3(const QString& text)
{
    QString rest = text.mid(2);
    if (rest.isEmpty())
        return nullptr;
    auto list = newList();
    const auto addIf = [&](int code, const QString& value) {
        if (!value.isEmpty())
            add(*list, code, value);
    };
    // Fields have fixed widths and no separators, so each cut must stay in place, even the one of
    // 14 whose result is dropped; removing it would shift all later fields. Blank padding is
    // trimmed and empty fields add no code.
    addIf(49, cut(rest, 11).trimmed());
    addIf(8, cut(rest, 2).trimmed());
    cut(rest, 14);
    addIf(38, cut(rest, 1));
    addIf(22, cut(rest, 3).trimmed());
    addIf(48, cut(rest, 3).trimmed());
    addIf(21, cut(rest, 3).trimmed());
    addIf(19, cut(rest, 3).trimmed());
    return list;
}

List parseMagStripeData(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    auto list = newList();
    // The tracks look like "%first?;second?%third?". Splitting at ";" comes first because the
    // first track also begins with "%", and only after that does a "%" mark the third.
    list->appendTokenValuePairList(parseTrack1(before(text, QStringLiteral(";"))).get());
    const QString rest = after(text, QStringLiteral(";"));
    const QString state = list->getValueForToken(QStringLiteral("42")).toString();
    list->appendTokenValuePairList(parseTrack2(before(rest, QStringLiteral("%")), state).get());
    list->appendTokenValuePairList(parseTrack3(after(rest, QStringLiteral("%"))).get());
    return list;
}

QStringList getPDF417DataElements(const QString& text)
{
    QString rest = after(text, QStringLiteral("@"));
    if (rest.size() < 3)
        return {};
    // The header after "@" declares its own control characters: the first separates elements and
    // the third ends a segment. Taking them from the text avoids fixing them here.
    const QChar separator = rest.at(0);
    const QChar terminator = rest.at(2);
    rest = rest.mid(rest.indexOf(terminator) + 1);
    cut(rest, 11); // file type and issuer number
    const int version = number(rest.left(2));
    // Versions above 1 have two more digits after the version, so four characters are skipped
    // instead of two before the entry count.
    cut(rest, version > 1 ? 4 : 2);
    const int entries = number(rest.left(2));
    // The count and the subfile designators; their offsets and lengths are not used. A count
    // beyond the text skips all of it.
    const qint64 skip = qint64(entries) * 10 + 2;
    // Each designator takes 10 characters and the count itself 2, so one entry skips 12 and two
    // skip 22.
    rest = skip >= rest.size() ? QString() : rest.mid(int(skip));
    QStringList elements;
    for (QString segment : rest.split(terminator)) {
        // A segment starts with its two-letter type, which would otherwise be glued to the
        // identifier of its first element.
        if (segment.size() > 2)
            segment = segment.mid(2);
        if (!segment.isEmpty())
            elements += segment.split(separator);
    }
    return elements;
}

QString formatPDF417Date(const QString& value)
{
    if (value.isEmpty())
        return {};
    QString rest = value;
    const QString first = cut(rest, 4);
    QString monthDay, year;
    // The largest month and day is 1231, so a larger number must be a year. "19800215" starts with
    // 1980 and "02151980" with 215; both become "02/15/1980".
    if (number(first) > 1231) {
        year = first;
        monthDay = rest;
    } else {
        monthDay = first;
        year = rest;
    }
    return monthDay.left(2) + u'/' + monthDay.mid(2) + u'/' + year;
}

List parsePDF417DataElement(const QString& element)
{
    QString rest = element;
    const QString id = cut(rest, 3);
    const QString value = rest.trimmed();
    auto list = newList();
    if (id == QLatin1String("DAA")) {
        if (value.isEmpty())
            return nullptr;
        // The whole name sits in one element, split by commas; the codes follow the order of the
        // parts, and a fifth part or later is ignored.
        static constexpr int kCodes[] = {30, 28, 29, 31};
        const QStringList parts = value.split(u',');
        for (int i = 0; i < parts.size() && i < 4; ++i)
            add(*list, kCodes[i], parts.at(i));
        return list;
    }
    static const struct {
        const char* id;
        int code;
    } kPlain[] = {{"DCT", 28}, {"DCS", 30}, {"DAC", 28}, {"DAD", 29}, {"DAY", 19}, {"DAU", 22}, {"DAG", 0},
                  {"DAH", 1},  {"DAI", 7},  {"DAJ", 42}, {"DAZ", 21}, {"DAW", 48}, {"DAX", 48}};
    // These values are stored as they stand, even when empty. Several identifiers share a code,
    // such as DCT and DAC for 28.
    for (const auto& plain : kPlain)
        if (id == QLatin1String(plain.id)) {
            add(*list, plain.code, value);
            return list;
        }
    if (id == QLatin1String("DBA"))
        add(*list, 18, formatPDF417Date(value));
    else if (id == QLatin1String("DBD"))
        add(*list, 25, formatPDF417Date(value));
    else if (id == QLatin1String("DBB"))
        add(*list, 14, formatPDF417Date(value));
    else if (id == QLatin1String("DBC"))
        add(*list, 38, value == QLatin1String("1") ? QStringLiteral("M") : value == QLatin1String("2") ? QStringLiteral("F") : value);
    else if (id == QLatin1String("DAK"))
        add(*list, 49, value.size() == 9 ? value.left(5) + u'-' + value.right(4) : value);
    else if (id == QLatin1String("DAQ"))
        add(*list, 26, QString(value).remove(u' '));
    else
        return nullptr;
    return list;
}

List parsePDF417Data(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    auto list = newList();
    // Unknown identifiers yield null and add nothing, so text without usable elements still gives
    // an empty list.
    for (const QString& element : getPDF417DataElements(text))
        list->appendTokenValuePairList(parsePDF417DataElement(element).get());
    return list;
}

} // namespace modAAMVADriversLicense
