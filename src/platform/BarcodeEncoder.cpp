/*
 * Answers questions about linear and postal barcodes, such as the completed data, the bar pattern,
 * the check characters, the readable text or the module count. encode reads the settings text,
 * then a Job picks the answer by mode: refine validates and completes the data, and pattern,
 * checkOf and readableText build on the result. Modules come from libzint through runZint, and
 * tables read back from its symbols serve to decode check characters and to build forced Code 128
 * sets. An empty optional means no answer, and failures pass upward that way. While a ReuseScope
 * lives, its thread keeps answers and symbols.
 */
#include "platform/BarcodeEncoder.h"

#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/ZintClient.h"

#include <QHash>
#include <QList>

#include <memory>


namespace {

using Enc = BarcodeEncoder;
using Rows = QList<QByteArray>; // one '0' or '1' per module

// A character's position in this string is its Code 39 value, 0 to 42: A is 10 and % is 42.
// code39Check and the Code 93 table index it directly, so the order must stay.
const QString kCode39Set = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
// Here too the position is the value: '-' is 10, '+' is 15, and the start and stop letters A to D
// are 16 to 19.
const QString kCodabarSet = QStringLiteral("0123456789-$:/.+ABCD");
const QString kRoyalMailSet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// What the encoder reads of the barcode's tagged text.
struct Settings {
    bool includeCheck = true;
    double barRatio = 3.0;
    int extension = 0;
    int codeSet = 0;
    int checkMethod = -1; // the symbology's own default
    bool startStopInCheck = false;
    int australiaPostFormat = 0;
    bool isbn13 = true;
    int textStyle = 0;
    bool showCheck = true;
    bool showStartStop = true;

    explicit Settings(const QString& text)
    {
        const auto& s = TaggedTextSerializer::instance();
        includeCheck = s.readBoolean(text, QStringLiteral("IncludeCheckDigit"), true);
        const QVariant ratio = s.readValue(text, QStringLiteral("BarRatio"));
        if (ratio.isValid())
            barRatio = NumberUtilities::readLeadingNumber(ratio.toString());
        extension = s.readInt(text, QStringLiteral("ExtensionType"), 0);
        codeSet = s.readInt(text, QStringLiteral("Code128CodeSet"), 0);
        checkMethod = s.readInt(text, QStringLiteral("CheckDigitMethod"), -1);
        startStopInCheck = s.readBoolean(text, QStringLiteral("UseStartStopBitsInCheckDigit"), false);
        australiaPostFormat = s.readInt(text, QStringLiteral("AustraliaPostFormat"), 0);
        isbn13 = s.readBoolean(text, QStringLiteral("ISBN13Format"), true);
        textStyle = s.readInt(text, QStringLiteral("TextStyle"), 0);
        showCheck = s.readBoolean(text, QStringLiteral("ShowCheckDigit"), true);
        showStartStop = s.readBoolean(text, QStringLiteral("ShowStartStopBit"), true);
    }
    int addOnLength() const { return extension == 1 ? 2 : extension == 2 ? 5 : 0; }
};

// ---- libzint

struct Symbol {
    Rows rows;
    int width = 0;
};

// What a reuse scope keeps: the answers and symbols one drawing asks for, a handful each.
struct KeptAnswer {
    int mode;
    int symbology;
    QString data;
    QString settings;
    std::optional<QString> result;
};

// The first four members are the key. An empty symbol is kept too, so a failed encoding is not
// tried again within the scope.
struct KeptSymbol {
    int type;
    QByteArray data;
    int option2;
    int inputMode;
    std::optional<Symbol> symbol;
};

// scopes counts the open ReuseScope objects of this thread. The lists are filled only while it is
// above zero and emptied when it returns to zero.
struct ReuseStore {
    int scopes = 0;
    QList<KeptAnswer> answers;
    QList<KeptSymbol> symbols;
};

// Past this many, answers are worked out again rather than kept.
constexpr qsizetype kMaxKept = 64;

ReuseStore& reuseStore()
{
    // One store per thread, so no lock is needed; a scope helps only the thread that opened it.
    thread_local ReuseStore store;
    return store;
}

std::optional<Symbol> encodeWithZint(int type, const QByteArray& data, int option2, int inputMode);

// Looks the symbol up by its full key while a scope is open, and encodes it otherwise. Once
// kMaxKept symbols are held, new ones are still returned but no longer kept.
std::optional<Symbol> runZint(int type, const QByteArray& data, int option2 = 0, int inputMode = DATA_MODE)
{
    ReuseStore& store = reuseStore();
    if (store.scopes == 0)
        return encodeWithZint(type, data, option2, inputMode);
    for (const KeptSymbol& k : std::as_const(store.symbols))
        if (k.type == type && k.option2 == option2 && k.inputMode == inputMode && k.data == data)
            return k.symbol;
    auto symbol = encodeWithZint(type, data, option2, inputMode);
    if (store.symbols.size() < kMaxKept)
        store.symbols.append({type, data, option2, inputMode, symbol});
    return symbol;
}

// Gives the symbol's modules as rows of '0' and '1', or nothing for empty data, a missing library,
// a libzint error or an empty symbol. Return codes below ZINT_ERROR include warnings, and a symbol
// that comes with one is used.
std::optional<Symbol> encodeWithZint(int type, const QByteArray& data, int option2, int inputMode)
{
    if (data.isEmpty())
        return std::nullopt;
    const ZintClient* zint = ZintClient::get();
    if (!zint)
        return std::nullopt;
    // The deleter frees the libzint symbol on each return below, so the modules are copied out
    // before that.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(zint->ZBarcode_Create(), zint->ZBarcode_Delete);
    if (!s)
        return std::nullopt;
    s->symbology = type;
    s->option_2 = option2;
    s->input_mode = inputMode;
    const int rc = zint->ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    if (rc >= ZINT_ERROR || s->rows < 1 || s->width < 1)
        return std::nullopt;
    Symbol out;
    out.width = s->width;
    for (int r = 0; r < s->rows; ++r) {
        QByteArray row(s->width, '0');
        // libzint packs eight modules into a byte, lowest bit first: module 10 is bit 2 of byte 1.
        for (int c = 0; c < s->width; ++c)
            if ((s->encoded_data[r][c >> 3] >> (c & 7)) & 1)
                row[c] = '1';
        out.rows.append(row);
    }
    return out;
}

std::optional<QByteArray> singleRow(int type, const QByteArray& data, int option2 = 0, int inputMode = DATA_MODE)
{
    const auto symbol = runZint(type, data, option2, inputMode);
    if (!symbol)
        return std::nullopt;
    return symbol->rows.first();
}

// Runs of one and wideRun modules become narrow and wide elements of den and num units.
std::optional<QString> toRatioPattern(const QByteArray& row, int wideRun, int num, int den)
{
    QString out;
    // With 5 units for wide and 2 for narrow (ratio 2.5) and a wide run of 2, the row 1101 becomes
    // 111110011. A run of another length means the row is not a two-width symbol, and there is no
    // answer.
    for (int i = 0; i < row.size();) {
        int j = i;
        while (j < row.size() && row[j] == row[i])
            ++j;
        const int run = j - i;
        const int units = run == 1 ? den : run == wideRun ? num : -1;
        if (units < 0)
            return std::nullopt;
        out += QString(units, QLatin1Char(row[i]));
        i = j;
    }
    return out;
}

// Postal bars: one digit per bar, 4 tall and 3 short (two rows) or the four states (three rows).
QString toPostalPattern(const Rows& rows)
{
    QString out;
    // This row has a mark for each bar: the middle one of three, else the last. The other rows
    // tell how far the bar reaches.
    const QByteArray& track = rows.value(rows.size() == 3 ? 1 : rows.size() - 1);
    for (int c = 0; c < track.size(); ++c) {
        if (track[c] != '1')
            continue;
        if (rows.size() == 2) {
            out += rows[0][c] == '1' ? QLatin1Char('4') : QLatin1Char('3');
        } else {
            const bool up = rows[0][c] == '1';
            const bool down = rows[2][c] == '1';
            // 9 reaches up and down, 6 only up, 7 only down, and 8 neither.
            out += up && down ? QLatin1Char('9') : up ? QLatin1Char('6') : down ? QLatin1Char('7') : QLatin1Char('8');
        }
    }
    return out;
}

// ---- tables read back from libzint's own symbols, built once

struct Tables {
    QHash<QByteArray, QChar> code39;   // 12-module character -> character
    QHash<QByteArray, int> code93;     // 9-module character -> value 0..46
    QList<QByteArray> code128;         // value 0..105 -> 11 modules
    QHash<QByteArray, int> code128Values;
    QByteArray code128Stop;
    QHash<QString, QChar> royalMail;   // four bar kinds -> character

    // Runs inside tables(), so nothing here may call tables(): the static it fills is not ready
    // yet. A character for which libzint gives no symbol is simply absent from its table.
    Tables()
    {
        // A Code 39 character is 12 modules plus a gap of one, so the first one after the start
        // character begins at module 13.
        for (const QChar c : kCode39Set)
            if (const auto row = singleRow(BARCODE_CODE39, QByteArray(1, c.toLatin1())))
                code39.insert(row->mid(13, 12), c);
        // Code 93 has 9 modules per character and no gap; the first data character follows the
        // start character at module 9.
        for (int v = 0; v < kCode39Set.size(); ++v)
            if (const auto row = singleRow(BARCODE_CODE93, QByteArray(1, kCode39Set[v].toLatin1())))
                code93.insert(row->mid(9, 9), v);
        // Each of these texts needs a shift character first, so the group at module 9 is the shift
        // itself, with a value from 43 to 46.
        const QList<QPair<QByteArray, int>> shifts = {{"\x01", 43}, {";", 44}, {"!", 45}, {"a", 46}};
        for (const auto& [text, value] : shifts)
            if (const auto row = singleRow(BARCODE_CODE93, text))
                code93.insert(row->mid(9, 9), value);
        buildCode128();
    }

    // Collects the 11 modules of each value from 0 to 105. The digit pairs 00 to 99 come out in
    // code set C, where the pair is the value; take fetches the rest by a text that puts the
    // wanted character at a known place.
    void buildCode128()
    {
        QList<QByteArray> table(106);
        for (int v = 0; v < 100; ++v)
            if (const auto row = singleRow(BARCODE_CODE128, QByteArray::number(v).rightJustified(2, '0')))
                table[v] = row->mid(11, 11);
        // chunk counts characters of 11 modules, with the start character as 0. The stop pattern
        // is the 13 modules at the end.
        const auto take = [&](const QByteArray& data, int chunk, int value, int mode = DATA_MODE) {
            if (const auto row = singleRow(mode == GS1_MODE ? BARCODE_GS1_128 : BARCODE_CODE128, data, 0, mode)) {
                table[value] = row->mid(11 * chunk, 11);
                code128Stop = row->right(13);
            }
        };
        // Start C, 00, 00, then the switch to set B at chunk 3; the next line gets the switch to
        // set A the same way.
        take("0000a", 3, 100);
        take(QByteArray("0000\x01", 5), 3, 101);
        // FNC1 directly follows the start character of a GS1 symbol, hence chunk 1.
        take("[01]12345678901231", 1, 102, GS1_MODE);
        // A control character calls for start A, a small letter for start B and a digit pair for
        // start C, each at chunk 0.
        take(QByteArray("\x01", 1), 0, 103);
        take("a", 0, 104);
        take("12", 0, 105);
        for (int v = 0; v < table.size(); ++v)
            if (table[v].size() == 11)
                code128Values.insert(table[v], v);
        // The table is taken over only when all 106 patterns are there and differ. Otherwise
        // code128 stays empty, and code128Pattern gives no answer for a forced code set.
        if (code128Values.size() == 106)
            code128 = table;
        // In the bar string of a one-character symbol, bar 0 is the start bar and bars 1 to 4 are
        // the character.
        for (const QChar c : kRoyalMailSet)
            if (const auto symbol = runZint(BARCODE_RM4SCC, QByteArray(1, c.toLatin1())))
                royalMail.insert(toPostalPattern(symbol->rows).mid(1, 4), c);
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

// ---- check digits

int luhnSum(const QList<int>& values)
{
    // Doubles the rightmost value and every second one to its left, then adds decimal digits: 1234
    // gives 8 + 3 + 4 + 1 = 16. Values above 9, such as those of Code 39 letters, are reduced to
    // their digit sums as well.
    int sum = 0;
    for (int i = 0; i < values.size(); ++i) {
        int v = values[values.size() - 1 - i];
        if (i % 2 == 0)
            v *= 2;
        while (v > 0) {
            sum += v % 10;
            v /= 10;
        }
    }
    return sum;
}

// Weights 3, 1, 3 ... from the rightmost value.
int weighted31(const QList<int>& values)
{
    int sum = 0;
    for (int i = 0; i < values.size(); ++i)
        sum += values[values.size() - 1 - i] * (i % 2 == 0 ? 3 : 1);
    return sum;
}

// The amount that lifts the weighted sum to a multiple of ten: 1234 gives 12 + 3 + 6 + 1 = 22, so
// the check is 8. The outer remainder turns a 10 into 0.
int mod10Check(const QList<int>& values) { return (10 - weighted31(values) % 10) % 10; }

// Expects digits: digitValue gives -1 for any other character, which would spoil the sums.
QList<int> digitValues(const QString& digits)
{
    QList<int> out;
    for (const QChar c : digits)
        out.append(c.digitValue());
    return out;
}

bool allDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

QString eanCheck(const QString& digits) { return QString::number(mod10Check(digitValues(digits))); }

// The check character of Code 39 data by method, as a Code 39 character.
std::optional<QChar> code39Check(const QString& text, int method)
{
    QList<int> values;
    for (const QChar c : text) {
        const int v = kCode39Set.indexOf(c);
        if (v < 0)
            return std::nullopt;
        values.append(v);
    }
    int check = 0;
    switch (method) {
    // Weights run from 2 to 7 from the right and then start over. A result of 10 comes out as the
    // letter A, since 10 is its position in the set.
    case Enc::cdMod11: {
        int sum = 0;
        for (int i = 0; i < values.size(); ++i)
            sum += values[values.size() - 1 - i] * (2 + i % 6);
        check = (11 - sum % 11) % 11;
        break;
    }
    case Enc::cdUccMod10: check = mod10Check(values); break;
    case Enc::cdMsiMod10: check = (10 - luhnSum(values) % 10) % 10; break;
    case Enc::cdUnisonMod10: {
        int sum = 0;
        for (int i = 0; i < values.size(); ++i)
            sum += values[values.size() - 1 - i] * (i % 2 == 0 ? 2 : 1);
        check = (10 - sum % 10) % 10;
        break;
    }
    // Mod 43 takes the plain sum: A1 gives 10 + 1 = 11, which is B.
    default: {
        int sum = 0;
        for (int v : values)
            sum += v;
        check = sum % 43;
    }
    }
    return kCode39Set[check];
}

// ---- symbologies

QString digitsOnly(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

// UPC-E's six digits (after the number system) as the UPC-A number they stand for.
QString expandUpcE(QChar numberSystem, const QString& d)
{
    // d must have six digits; the last one tells where the zeros go. 123450 gives 12000 and 00345,
    // 123453 gives 12300 and 00045, 123454 gives 12340 and 00005, and 123457 gives 12345 and
    // 00007.
    const QChar last = d[5];
    QString manufacturer, product;
    if (last <= u'2') {
        manufacturer = d.left(2) + last + QStringLiteral("00");
        product = QStringLiteral("00") + d.mid(2, 3);
    } else if (last == u'3') {
        manufacturer = d.left(3) + QStringLiteral("00");
        product = QStringLiteral("000") + d.mid(3, 2);
    } else if (last == u'4') {
        manufacturer = d.left(4) + QLatin1Char('0');
        product = QStringLiteral("0000") + d[4];
    } else {
        manufacturer = d.left(5);
        product = QStringLiteral("0000") + last;
    }
    return numberSystem + manufacturer + product;
}

// The number system and six digits of an eleven-digit UPC-A number, when it can be compressed.
std::optional<QString> compressUpcA(const QString& u)
{
    // Number systems other than 0 and 1 have no short form. The rest reverses expandUpcE:
    // 01200000345 becomes 0123450. One number can fit several forms, and the first match wins, so
    // the order of the tests decides the digits.
    if (u.size() < 11 || (u[0] != u'0' && u[0] != u'1'))
        return std::nullopt;
    const QString m = u.mid(1, 5);
    const QString p = u.mid(6, 5);
    QString e;
    if (m.mid(3) == u"00" && m[2] <= u'2' && p.left(2) == u"00")
        e = m.left(2) + p.mid(2, 3) + m[2];
    else if (m.mid(3) == u"00" && p.left(3) == u"000")
        e = m.left(3) + p.mid(3, 2) + QLatin1Char('3');
    else if (m[4] == u'0' && p.left(4) == u"0000")
        e = m.left(4) + p[4] + QLatin1Char('4');
    else if (p.left(4) == u"0000" && p[4] >= u'5')
        e = m + p[4];
    else
        return std::nullopt;
    return u[0] + e;
}

struct EanNumber {
    QString main;  // without check digit (UPC-E: its UPC-A number)
    QString check;
    QString addOn;
};

int eanMainLength(int code)
{
    switch (code) {
    case Enc::bcUpcA:
    case Enc::bcUpcE: return 11;
    case Enc::bcEan8: return 7;
    default: return 12;
    }
}

// A main number of the symbology's length with its check digit; a given check digit must hold.
std::optional<EanNumber> completeMain(const QString& digits, int length, bool padded = true)
{
    // length leaves out the check digit. For EAN-8 (length 7), 1234567 gets check digit 0,
    // 12345670 passes and 12345671 gives nothing. Shorter numbers are filled with zeros on the
    // left when padded is set.
    EanNumber n;
    if (digits.size() < length && !padded)
        return std::nullopt;
    if (digits.size() <= length) {
        n.main = digits.rightJustified(length, QLatin1Char('0'));
    } else if (digits.size() == length + 1) {
        n.main = digits.left(length);
        if (eanCheck(n.main) != digits.right(1))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    n.check = eanCheck(n.main);
    return n;
}

// The ISBN or ISSN digits of a text, prefix, hyphens and blanks left out.
std::optional<QString> bookDigits(int code, QString text)
{
    text = text.trimmed();
    for (const QString& prefix : {QStringLiteral("ISBN"), QStringLiteral("ISSN")})
        if (text.startsWith(prefix, Qt::CaseInsensitive))
            text = text.mid(prefix.size());
    QString d;
    for (const QChar c : text) {
        if (c.isDigit() || c.toUpper() == u'X')
            d += c.toUpper();
        else if (c != u'-' && c != u' ')
            return std::nullopt;
    }
    // X stands for ten as the last character and is refused elsewhere.
    if (d.indexOf(QLatin1Char('X')) >= 0 && d.indexOf(QLatin1Char('X')) != d.size() - 1)
        return std::nullopt;
    if (code == Enc::bcIsbn) {
        if (d.size() == 9 && !d.contains(u'X'))
            return QStringLiteral("978") + d;
        // The tenth character is the ISBN-10 check, which does not apply under the prefix 978, so
        // it is dropped: 0306406152 becomes 978030640615.
        if (d.size() == 10)
            return QStringLiteral("978") + d.left(9);
        if ((d.size() == 12 || d.size() == 13) && !d.contains(u'X'))
            return d;
        return std::nullopt;
    }
    // An ISSN comes as seven digits or as eight characters with its check, and either may be
    // followed by a two-digit variant. The check is dropped, and a missing variant becomes 00.
    if (d.size() == 7 && !d.contains(u'X'))
        return QStringLiteral("977") + d + QStringLiteral("00");
    if (d.size() == 8)
        return QStringLiteral("977") + d.left(7) + QStringLiteral("00");
    if (d.size() == 9 && !d.contains(u'X'))
        return QStringLiteral("977") + d;
    if (d.size() == 10)
        return QStringLiteral("977") + d.left(7) + d.right(2);
    if ((d.size() == 12 || d.size() == 13) && !d.contains(u'X'))
        return d;
    return std::nullopt;
}

std::optional<EanNumber> parseEan(int code, const QString& data, const Settings& st)
{
    // There are two ways to find the add-on: ISBN and ISSN texts have it after the last hyphen,
    // the others in their last 2 or 5 digits. With an extension set, the add-on is required.
    const int addOnLength = st.addOnLength();
    QString text = data.trimmed();
    QString addOn;
    if (code == Enc::bcIsbn || code == Enc::bcIssn) {
        if (addOnLength > 0) {
            const int dash = text.lastIndexOf(QLatin1Char('-'));
            if (dash < 0)
                return std::nullopt;
            addOn = text.mid(dash + 1).trimmed();
            text = text.left(dash);
        }
        const auto digits = bookDigits(code, text);
        if (!digits)
            return std::nullopt;
        text = *digits;
    } else {
        if (!allDigits(text))
            return std::nullopt;
        if (addOnLength > 0) {
            if (text.size() <= addOnLength)
                return std::nullopt;
            addOn = text.right(addOnLength);
            text.chop(addOnLength);
        }
    }
    if (addOn.size() != addOnLength || (addOnLength > 0 && !allDigits(addOn)))
        return std::nullopt;
    std::optional<EanNumber> n;
    // Up to eight digits are the short form: number system, six digits and perhaps a check digit.
    // Shorter input is filled on the left, so 123450 reads as number system 0. The check digit
    // belongs to the expanded UPC-A number, so it is compared after expandUpcE.
    if (code == Enc::bcUpcE && text.size() <= 8) {
        QString e = text.rightJustified(7, QLatin1Char('0'));
        QString given;
        if (text.size() == 8) {
            given = e.right(1);
            e = text.left(7);
        }
        if (e[0] != u'0' && e[0] != u'1')
            return std::nullopt;
        n = completeMain(expandUpcE(e[0], e.mid(1)), 11);
        if (n && !given.isEmpty() && given != n->check)
            return std::nullopt;
    } else {
        // With an add-on the main number stands whole: where it ends would be a guess otherwise.
        n = completeMain(text, eanMainLength(code), addOnLength == 0);
        // A longer UPC-E input is a full UPC-A number and must have a short form, or there is
        // nothing to draw.
        if (n && code == Enc::bcUpcE && !compressUpcA(n->main))
            return std::nullopt;
    }
    if (n)
        n->addOn = addOn;
    return n;
}

// The main symbol's modules, guard bars marked 2.
std::optional<QString> eanMainPattern(int code, const EanNumber& n)
{
    std::optional<QByteArray> row;
    // Module ranges with the end excluded. For UPC-A the outer ranges are ten modules wide: the 3
    // of the guard and the 7 of the digit beside it.
    QList<QPair<int, int>> guards;
    switch (code) {
    case Enc::bcUpcA:
        row = singleRow(BARCODE_UPCA, n.main.toLatin1());
        guards = {{0, 10}, {45, 50}, {85, 95}};
        break;
    case Enc::bcUpcE:
        if (const auto e = compressUpcA(n.main))
            row = singleRow(BARCODE_UPCE, e->toLatin1());
        guards = {{0, 3}, {45, 51}};
        break;
    case Enc::bcEan8:
        row = singleRow(BARCODE_EANX, n.main.toLatin1());
        guards = {{0, 3}, {31, 36}, {64, 67}};
        break;
    default:
        row = singleRow(BARCODE_EANX, n.main.toLatin1());
        guards = {{0, 3}, {45, 50}, {92, 95}};
    }
    if (!row)
        return std::nullopt;
    QString pattern = QString::fromLatin1(*row);
    for (const auto& [from, to] : guards)
        for (int i = from; i < to && i < pattern.size(); ++i)
            if (pattern[i] == u'1')
                pattern[i] = QLatin1Char('2');
    return pattern;
}

std::optional<QString> addOnPattern(const QString& digits, QChar barKind)
{
    // BARCODE_EANX turns two or five digits into an add-on symbol. The bar kind keeps its bars
    // apart: 5 beside a main symbol, 1 for a supplement on its own.
    const auto row = singleRow(BARCODE_EANX, digits.toLatin1());
    if (!row)
        return std::nullopt;
    QString pattern = QString::fromLatin1(*row);
    pattern.replace(QLatin1Char('1'), barKind);
    return pattern;
}

int eanMainModules(int code)
{
    switch (code) {
    case Enc::bcUpcE: return 51;
    case Enc::bcEan8: return 67;
    default: return 95;
    }
}

// Modules of an EAN/UPC symbol with the outer-digit cells of the extended style and the add-on.
int eanModuleCount(int code, const Settings& st)
{
    // A plain EAN-13 has 95; with a two-digit add-on it has 95 + 8 + 20 = 123; an extended UPC-A
    // without add-on has 7 + 95 + 7 = 109. The 8 must match the gap that Job::pattern puts before
    // the add-on.
    const bool extended = st.textStyle == 1 && code != Enc::bcEan8;
    const bool twoOuterCells = code == Enc::bcUpcA || code == Enc::bcUpcE;
    int n = (extended ? 7 : 0) + eanMainModules(code);
    if (st.addOnLength() > 0)
        n += 8 + (st.addOnLength() == 2 ? 20 : 47);
    else if (extended && twoOuterCells)
        n += 7;
    return n;
}

QString isbn10Check(const QString& nine)
{
    // Weights run from 10 down to 2 over nine digits: 030640615 gives 130, 130 % 11 is 9, and 11 -
    // 9 = 2. A ten is written X.
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += (10 - i) * nine[i].digitValue();
    const int c = (11 - sum % 11) % 11;
    return c == 10 ? QStringLiteral("X") : QString::number(c);
}

QString issnCheck(const QString& seven)
{
    // Weights run from 8 down to 2 over seven digits: 0378595 gives 160, the remainder is 6, so
    // the check is 5.
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += (8 - i) * seven[i].digitValue();
    const int c = (11 - sum % 11) % 11;
    return c == 10 ? QStringLiteral("X") : QString::number(c);
}

// The title line of an ISBN or ISSN symbol.
std::optional<QString> bookTitle(int code, const QString& data, const Settings& st)
{
    const auto n = parseEan(code, data, st);
    if (!n)
        return std::nullopt;
    if (code == Enc::bcIssn) {
        const QString issn = n->main.mid(3, 7);
        return QStringLiteral("ISSN ") + issn.left(4) + QLatin1Char('-') + issn.mid(4) + issnCheck(issn);
    }
    // The groups have fixed lengths of 1, 2 and 6: 978030640615 shows as 978-0-30-640615-7, or as
    // 0-30-640615-2 in the short form, whose check digit is worked out anew.
    QString body = n->main.mid(3);
    if (st.isbn13)
        return QStringLiteral("ISBN ") + n->main.left(3) + QLatin1Char('-') + body.left(1) + QLatin1Char('-')
               + body.mid(1, 2) + QLatin1Char('-') + body.mid(3) + QLatin1Char('-') + n->check;
    return QStringLiteral("ISBN ") + body.left(1) + QLatin1Char('-') + body.mid(1, 2) + QLatin1Char('-') + body.mid(3)
           + QLatin1Char('-') + isbn10Check(body);
}

// ---- the encoder's answers per symbology

class Job
{
public:
    Job(int code, const Settings& st) : m_code(code), m_st(st) {}

    std::optional<QString> run(int mode, const QString& data);

private:
    std::optional<QString> refine(const QString& data, bool withCheck) const;
    std::optional<QString> pattern(const QString& refined) const;
    std::optional<QString> checkOf(const QString& refined) const;
    std::optional<QString> readableText(const QString& refined) const;
    int ratioWideRun() const;
    std::optional<QString> ratioPattern(int zintType, const QString& text) const;
    std::optional<QString> code128Pattern(const QString& refined) const;
    std::optional<QString> code39Expanded(const QString& data) const;
    std::optional<QString> code93Checks(const QString& refined) const;
    int checkMethod() const;
    bool isEan() const
    {
        return m_code == Enc::bcUpcA || m_code == Enc::bcEan13 || m_code == Enc::bcIsbn || m_code == Enc::bcIssn
            || m_code == Enc::bcUpcE || m_code == Enc::bcEan8;
    }

    int m_code;
    Settings m_st;
};

int Job::checkMethod() const
{
    // Codabar takes Mod 16 unless Mod 10 is asked for. The others fall back to Mod 43 when the
    // setting, -1 by default, is out of range.
    if (m_code == Enc::bcCodabar)
        return m_st.checkMethod == Enc::cdMod10 ? int(Enc::cdMod10) : int(Enc::cdMod16);
    return m_st.checkMethod >= 0 && m_st.checkMethod <= Enc::cdUnisonMod10 ? m_st.checkMethod : int(Enc::cdMod43);
}

std::optional<QString> Job::ratioPattern(int zintType, const QString& text) const
{
    const auto row = singleRow(zintType, text.toLatin1());
    if (!row)
        return std::nullopt;
    int num = 3, den = 1;
    // The fraction gives whole units per element: 2.5 becomes 5 to 2. A wide element must be wider
    // than a narrow one, or there is no pattern.
    Enc::ratioAsFraction(m_st.barRatio, num, den);
    if (num <= den || den <= 0)
        return std::nullopt;
    // In libzint's rows a wide element is 3 modules in the two 2-of-5 codes and 2 in the others
    // used here.
    const int wide = zintType == BARCODE_C25IND || zintType == BARCODE_C25INTER ? 3 : 2;
    return toRatioPattern(*row, wide, num, den);
}

// Full ASCII data as the Code 39 characters that stand for it.
std::optional<QString> Job::code39Expanded(const QString& data) const
{
    const auto row = singleRow(BARCODE_EXCODE39, data.toLatin1());
    if (!row)
        return std::nullopt;
    QString out;
    // A character takes 13 modules with its gap, except the last, which has no gap; the added 1
    // makes up for that. The loop leaves out the start and stop characters.
    const int chars = (row->size() + 1) / 13;
    for (int i = 1; i < chars - 1; ++i) {
        const auto c = tables().code39.constFind(row->mid(13 * i, 12));
        if (c == tables().code39.constEnd())
            return std::nullopt;
        out += *c;
    }
    return out;
}

std::optional<QString> Job::code93Checks(const QString& refined) const
{
    // 46 modules is the shortest symbol: start, one character, two checks and stop at 9 each, plus
    // a closing bar.
    const auto row = singleRow(BARCODE_CODE93, refined.toLatin1());
    if (!row || row->size() < 46)
        return std::nullopt;
    const int chars = (row->size() - 1) / 9;
    QString out;
    // The two checks stand before the stop character: with 5 characters in all, at 2 and 3.
    for (int i = chars - 3; i < chars - 1; ++i) {
        const int v = tables().code93.value(row->mid(9 * i, 9), -1);
        if (v < 0)
            return std::nullopt;
        static const QStringList shifts = {QStringLiteral("($)"), QStringLiteral("(%)"), QStringLiteral("(/)"),
                                           QStringLiteral("(+)")};
        // Values 43 to 46 are the shift characters, which have no single character of their own
        // and are written in brackets.
        out += v < 43 ? QString(kCode39Set[v]) : shifts[v - 43];
    }
    return out;
}

std::optional<QString> Job::code128Pattern(const QString& refined) const
{
    // Application identifiers come in round brackets, and libzint is told not to check their
    // content.
    if (m_code == Enc::bcUcc128) {
        const auto row = singleRow(BARCODE_GS1_128, refined.toLatin1(), 0, GS1_MODE | GS1PARENS_MODE | GS1NOCHECK_MODE);
        return row ? std::optional<QString>(QString::fromLatin1(*row)) : std::nullopt;
    }
    if (m_st.codeSet <= 0 || m_st.codeSet > 3) {
        const auto row = singleRow(BARCODE_CODE128, refined.toLatin1());
        return row ? std::optional<QString>(QString::fromLatin1(*row)) : std::nullopt;
    }
    const Tables& t = tables();
    if (t.code128.isEmpty())
        return std::nullopt;
    QList<int> values;
    int start = 0;
    // Set C packs two digits into one value, so it needs an even number of them.
    if (m_st.codeSet == 3) {
        if (!allDigits(refined) || refined.size() % 2 != 0)
            return std::nullopt;
        start = 105;
        for (int i = 0; i < refined.size(); i += 2)
            values.append(refined.mid(i, 2).toInt());
    } else {
        start = m_st.codeSet == 1 ? 103 : 104;
        for (const QChar c : refined) {
            // Set A holds blank to underscore as 0 to 63 and control characters as 64 to 95, so a
            // tab (9) is 73. Set B holds 32 to 127 as 0 to 95.
            const int u = c.unicode();
            if (m_st.codeSet == 1 && u >= 32 && u <= 95)
                values.append(u - 32);
            else if (m_st.codeSet == 1 && u < 32)
                values.append(u + 64);
            else if (m_st.codeSet == 2 && u >= 32 && u <= 127)
                values.append(u - 32);
            else
                return std::nullopt;
        }
    }
    // The start value counts once, and each data value counts by its position from 1. Set C with
    // the data 12 gives 105 + 1 * 12 = 117, and 117 % 103 = 14.
    int sum = start;
    for (int i = 0; i < values.size(); ++i)
        sum += (i + 1) * values[i];
    QByteArray modules = t.code128[start];
    for (int v : values)
        modules += t.code128[v];
    modules += t.code128[sum % 103] + t.code128Stop;
    return QString::fromLatin1(modules);
}

std::optional<QString> Job::refine(const QString& data, bool withCheck) const
{
    // Checks the data against the symbology and returns it in the form that pattern expects. No
    // answer means the data is refused.
    if (data.isEmpty())
        return std::nullopt;
    switch (m_code) {
    case Enc::bcCode39:
    case Enc::bcCode93: {
        const QString upper = data.toUpper();
        for (const QChar c : upper)
            if (kCode39Set.indexOf(c) < 0)
                return std::nullopt;
        return upper;
    }
    case Enc::bcCode39FullAscii:
    case Enc::bcCode93FullAscii:
    case Enc::bcCode128:
    case Enc::bcUcc128: {
        // Beyond the character range, a trial encoding decides. pattern must not call refine in
        // turn, or the two would never end.
        for (const QChar c : data)
            if (c.unicode() > (m_code == Enc::bcCode128 ? 255 : 127))
                return std::nullopt;
        if (!pattern(data))
            return std::nullopt;
        return data;
    }
    case Enc::bcStandard2Of5:
    case Enc::bcInterleaved2Of5:
    case Enc::bcMsi:
    case Enc::bcPostnet: {
        if (!allDigits(data))
            return std::nullopt;
        QString out = data;
        if (withCheck) {
            const QList<int> values = digitValues(data);
            int check = 0;
            if (m_code == Enc::bcMsi) {
                check = (10 - luhnSum(values) % 10) % 10;
            } else if (m_code == Enc::bcPostnet) {
                int sum = 0;
                for (int v : values)
                    sum += v;
                check = (10 - sum % 10) % 10;
            } else {
                check = mod10Check(values);
            }
            out += QString::number(check);
        }
        // Interleaved 2 of 5 needs digit pairs. The zero goes in front once the check digit is
        // known and does not change it: 1234 gets check 8 and becomes 012348.
        if (m_code == Enc::bcInterleaved2Of5 && out.size() % 2 != 0)
            out.prepend(QLatin1Char('0'));
        return out;
    }
    case Enc::bcCodabar: {
        const QString upper = data.toUpper();
        if (upper.size() < 2)
            return std::nullopt;
        const auto isStartStop = [](QChar c) { return c >= u'A' && c <= u'D'; };
        if (!isStartStop(upper.front()) || !isStartStop(upper.back()))
            return std::nullopt;
        const QString body = upper.mid(1, upper.size() - 2);
        for (const QChar c : body)
            if (kCodabarSet.indexOf(c) < 0 || isStartStop(c))
                return std::nullopt;
        if (!withCheck)
            return upper;
        const QString counted = m_st.startStopInCheck ? upper : body;
        QList<int> values;
        for (const QChar c : counted)
            values.append(int(kCodabarSet.indexOf(c)));
        int check = 0;
        if (checkMethod() == Enc::cdMod10) {
            check = (10 - luhnSum(values) % 10) % 10;
        } else {
            int sum = 0;
            for (int v : values)
                sum += v;
            check = (16 - sum % 16) % 16;
        }
        // The check goes between the data and the stop letter. With Mod 16, A123A gives 1 + 2 + 3
        // = 6 and 16 - 6 = 10, which is '-', so the result is A123-A.
        return upper.left(upper.size() - 1) + kCodabarSet[check] + upper.back();
    }
    case Enc::bcRoyalMail: {
        const QString upper = data.toUpper();
        for (const QChar c : upper)
            if (kRoyalMailSet.indexOf(c) < 0)
                return std::nullopt;
        // libzint works out the check, which is read back from the four bars before the stop bar.
        const auto symbol = runZint(BARCODE_RM4SCC, upper.toLatin1());
        if (!symbol)
            return std::nullopt;
        const QString bars = toPostalPattern(symbol->rows);
        const QChar check = tables().royalMail.value(bars.mid(bars.size() - 5, 4));
        if (check.isNull())
            return std::nullopt;
        return withCheck ? upper + check : upper;
    }
    case Enc::bcAustraliaPost: {
        for (const QChar c : data)
            if (!c.isLetterOrNumber() && c != u' ' && c != u'#')
                return std::nullopt;
        const qsizetype n = data.size();
        // Format 1 adds 5 or 8 characters to the eight digits, format 2 adds 10 or 15, and the
        // others add none.
        const bool fits = m_st.australiaPostFormat == 1   ? n == 13 || n == 16
                          : m_st.australiaPostFormat == 2 ? n == 18 || n == 23
                                                          : n == 8;
        if (!fits || !allDigits(data.left(8)) || !pattern(data))
            return std::nullopt;
        return data;
    }
    case Enc::bcSupplement5:
    case Enc::bcSupplement2: {
        const int length = m_code == Enc::bcSupplement5 ? 5 : 2;
        if (!allDigits(data) || data.size() > length)
            return std::nullopt;
        return data.rightJustified(length, QLatin1Char('0'));
    }
    default:
        if (isEan()) {
            const auto n = parseEan(m_code, data, m_st);
            if (!n)
                return std::nullopt;
            return n->main + n->check + n->addOn;
        }
        return std::nullopt;
    }
}

std::optional<QString> Job::pattern(const QString& refined) const
{
    if (refined.isEmpty())
        return std::nullopt;
    switch (m_code) {
    case Enc::bcCode39:
    case Enc::bcCode39FullAscii: {
        QString text = refined;
        if (m_code == Enc::bcCode39FullAscii) {
            const auto expanded = code39Expanded(refined);
            if (!expanded)
                return std::nullopt;
            text = *expanded;
        }
        // The Code 39 check is not part of the refined data. It is added here, after the full
        // ASCII expansion, because it covers the expanded characters.
        if (m_st.includeCheck) {
            const auto check = code39Check(text, checkMethod());
            if (!check)
                return std::nullopt;
            text += *check;
        }
        return ratioPattern(BARCODE_CODE39, text);
    }
    case Enc::bcCode93:
    case Enc::bcCode93FullAscii: {
        const auto row = singleRow(BARCODE_CODE93, refined.toLatin1());
        return row ? std::optional<QString>(QString::fromLatin1(*row)) : std::nullopt;
    }
    case Enc::bcCode128:
    case Enc::bcUcc128: return code128Pattern(refined);
    case Enc::bcStandard2Of5: return ratioPattern(BARCODE_C25IND, refined);
    case Enc::bcInterleaved2Of5: return ratioPattern(BARCODE_C25INTER, refined);
    case Enc::bcMsi: return ratioPattern(BARCODE_MSI_PLESSEY, refined);
    case Enc::bcCodabar: return ratioPattern(BARCODE_CODABAR, refined);
    case Enc::bcPostnet:
    case Enc::bcRoyalMail: {
        // libzint adds the check character itself.
        const QString body = m_st.includeCheck || m_code == Enc::bcPostnet ? refined.left(refined.size() - 1) : refined;
        const auto symbol = runZint(m_code == Enc::bcPostnet ? BARCODE_POSTNET : BARCODE_RM4SCC, body.toLatin1());
        if (!symbol)
            return std::nullopt;
        return toPostalPattern(symbol->rows);
    }
    case Enc::bcAustraliaPost: {
        const auto symbol = runZint(m_st.australiaPostFormat == 3 ? BARCODE_AUSREPLY : BARCODE_AUSPOST, refined.toLatin1());
        if (!symbol || symbol->rows.size() != 3)
            return std::nullopt;
        return toPostalPattern(symbol->rows);
    }
    case Enc::bcSupplement5:
    case Enc::bcSupplement2: return addOnPattern(refined, QLatin1Char('1'));
    default: {
        if (!isEan())
            return std::nullopt;
        // Refined book numbers are 13 digits and perhaps an add-on, without hyphens, so they are
        // parsed as EAN-13.
        const int code = m_code == Enc::bcIsbn || m_code == Enc::bcIssn ? int(Enc::bcEan13) : m_code;
        const auto n = parseEan(code, refined, m_st);
        if (!n)
            return std::nullopt;
        auto main = eanMainPattern(code, *n);
        if (!main)
            return std::nullopt;
        if (!n->addOn.isEmpty()) {
            const auto addOn = addOnPattern(n->addOn, QLatin1Char('5'));
            if (!addOn)
                return std::nullopt;
            *main += QString(8, QLatin1Char('0')) + *addOn;
        }
        return main;
    }
    }
}

std::optional<QString> Job::checkOf(const QString& refined) const
{
    switch (m_code) {
    case Enc::bcCode39:
    case Enc::bcCode39FullAscii: {
        QString text = refined.toUpper();
        if (m_code == Enc::bcCode39FullAscii) {
            const auto expanded = code39Expanded(refined);
            if (!expanded)
                return std::nullopt;
            text = *expanded;
        }
        const auto check = code39Check(text, checkMethod());
        return check ? std::optional<QString>(QString(*check)) : std::nullopt;
    }
    case Enc::bcCode93:
    case Enc::bcCode93FullAscii: return code93Checks(refined);
    case Enc::bcCode128:
    case Enc::bcUcc128: {
        // The last 24 modules are the check character (11) and the stop pattern (13). 46 modules
        // is the shortest symbol, with one data character.
        const auto p = code128Pattern(refined);
        if (!p || p->size() < 46)
            return std::nullopt;
        const int v = tables().code128Values.value(p->mid(p->size() - 24, 11).toLatin1(), -1);
        if (v < 0)
            return std::nullopt;
        // Values below 95 show as their set B character, so 14 is a full stop; from 95 on there is
        // no printable one, and the number is shown.
        return v < 95 ? QString(QChar(v + 32)) : QString::number(v);
    }
    case Enc::bcCodabar: {
        // The check stands before the stop letter. When the data has none, a copy of the job
        // refines it with the check and reads it from there.
        if (m_st.includeCheck)
            return refined.size() >= 3 ? std::optional<QString>(refined.mid(refined.size() - 2, 1)) : std::nullopt;
        Job withCheck(m_code, m_st);
        withCheck.m_st.includeCheck = true;
        const auto r = withCheck.refine(refined, true);
        return r ? std::optional<QString>(r->mid(r->size() - 2, 1)) : std::nullopt;
    }
    case Enc::bcAustraliaPost: return QString();
    case Enc::bcSupplement5:
    case Enc::bcSupplement2: return QString();
    default:
        break;
    }
    if (isEan()) {
        const int code = m_code == Enc::bcIsbn || m_code == Enc::bcIssn ? int(Enc::bcEan13) : m_code;
        const auto n = parseEan(code, refined, m_st);
        if (!n)
            return std::nullopt;
        return n->check;
    }
    // Symbologies whose refined data ends with the check character when it is included.
    if (m_st.includeCheck)
        return refined.right(1);
    // The refined data lacks the check here, so it is refined again with it, and the last
    // character is the answer.
    const auto r = refine(refined, true);
    return r ? std::optional<QString>(r->right(1)) : std::nullopt;
}

std::optional<QString> Job::readableText(const QString& refined) const
{
    switch (m_code) {
    case Enc::bcIsbn:
    case Enc::bcIssn: return bookTitle(m_code, refined, m_st);
    case Enc::bcStandard2Of5:
    case Enc::bcInterleaved2Of5:
    case Enc::bcMsi:
        return m_st.includeCheck && !m_st.showCheck ? refined.left(refined.size() - 1) : refined;
    case Enc::bcCodabar:
        // Takes out the character before the stop letter: A123-A shows as A123A.
        if (m_st.includeCheck && !m_st.showCheck && refined.size() >= 3)
            return refined.left(refined.size() - 2) + refined.back();
        return refined;
    case Enc::bcRoyalMail: {
        const QString text = m_st.includeCheck && !m_st.showCheck ? refined.left(refined.size() - 1) : refined;
        return m_st.showStartStop ? QLatin1Char('(') + text + QLatin1Char(')') : text;
    }
    default: return refined;
    }
}

// Application identifiers of predefined length, by their first two digits (the GS1 general
// standard's table); every other identifier ends with a field separator unless it is last.
bool needsUccSeparator(const QString& element)
{
    // An element that begins with (01) reads as 01 and needs no separator; one with (10) reads as
    // 10 and does.
    QString ai = element;
    if (ai.startsWith(QLatin1Char('(')))
        ai.remove(0, 1);
    ai = ai.left(2);
    static const QStringList fixed{QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                   QStringLiteral("04"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"),
                                   QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"),
                                   QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("20"), QStringLiteral("31"),
                                   QStringLiteral("32"), QStringLiteral("33"), QStringLiteral("34"), QStringLiteral("35"),
                                   QStringLiteral("36"), QStringLiteral("41")};
    return !fixed.contains(ai);
}

std::optional<QString> Job::run(int mode, const QString& data)
{
    switch (mode) {
    case Enc::emUccSeparator: {
        const int close = data.indexOf(QLatin1Char(')'));
        if (m_code != Enc::bcUcc128 || close < 2)
            return std::nullopt;
        return needsUccSeparator(data) ? QStringLiteral("True") : QStringLiteral("False");
    }
    case Enc::emRefinedData: return refine(data, m_st.includeCheck);
    case Enc::emBarPattern:
        // Interleaved 2 of 5 takes unrefined data in this mode and is refined here; the other
        // symbologies expect refined data.
        if (m_code == Enc::bcInterleaved2Of5) {
            const auto r = refine(data, m_st.includeCheck);
            return r ? pattern(*r) : std::nullopt;
        }
        return pattern(data);
    case Enc::emCheckDigit: return checkOf(data);
    case Enc::emReadableText: return readableText(data);
    case Enc::emModuleCount: {
        // The width of an EAN or UPC symbol follows from the symbology and settings, so the data
        // is not looked at.
        if (isEan())
            return QString::number(eanModuleCount(m_code, m_st));
        if (m_code == Enc::bcSupplement5)
            return QStringLiteral("47");
        if (m_code == Enc::bcSupplement2)
            return QStringLiteral("20");
        const auto r = refine(data, m_st.includeCheck);
        if (!r)
            return std::nullopt;
        const auto p = pattern(*r);
        return p ? std::optional<QString>(QString::number(p->size())) : std::nullopt;
    }
    case Enc::emDigits: {
        if (m_code == Enc::bcAustraliaPost || m_code == Enc::bcPostnet)
            return data;
        if (!isEan())
            return data;
        const int code = m_code == Enc::bcIsbn || m_code == Enc::bcIssn ? int(Enc::bcEan13) : m_code;
        const auto n = parseEan(code, data, m_st);
        return n ? std::optional<QString>(n->main + n->check) : std::nullopt;
    }
    case Enc::emAddOnDigits: {
        if (!isEan())
            return QString();
        const int code = m_code == Enc::bcIsbn || m_code == Enc::bcIssn ? int(Enc::bcEan13) : m_code;
        const auto n = parseEan(code, data, m_st);
        return n ? std::optional<QString>(n->addOn) : std::nullopt;
    }
    case Enc::emUpcEShortDigits: {
        if (m_code != Enc::bcUpcE)
            return std::nullopt;
        const QString digits = data.left(11);
        // Six digits are expanded with number system 0 and compressed again, so that they give the
        // same form as an eleven-digit number: 123450 gives 0123450.
        return compressUpcA(digits.size() == 11 ? digits : expandUpcE(QLatin1Char('0'), digits.rightJustified(6, QLatin1Char('0'))));
    }
    case Enc::emThermalData: {
        if (isEan()) {
            const auto n = parseEan(m_code, data, m_st);
            return n ? std::optional<QString>(n->main + n->addOn) : std::nullopt;
        }
        return refine(data, false);
    }
    default: return std::nullopt;
    }
}

} // namespace

std::optional<QString> BarcodeEncoder::encode(int mode, int symbology, const QString& data, const QString& settings,
                                              const QString& tablesPath) const
{
    Q_UNUSED(tablesPath);
    if (symbology < bcUpcA || symbology > bcRoyalMail)
        return std::nullopt;
    ReuseStore& store = reuseStore();
    if (store.scopes > 0)
        for (const KeptAnswer& k : std::as_const(store.answers))
            if (k.mode == mode && k.symbology == symbology && k.data == data && k.settings == settings)
                return k.result;
    // A drawing asks several questions with one settings text, and a badge has few barcodes: the
    // last few texts are read once.
    thread_local QList<QPair<QString, Settings>> read;
    // New texts go in front and the oldest of four drops out; a hit does not move its entry.
    qsizetype at = 0;
    while (at < read.size() && read[at].first != settings)
        ++at;
    if (at == read.size()) {
        if (read.size() == 4)
            read.removeLast();
        read.prepend({settings, Settings(settings)});
        at = 0;
    }
    Job job(symbology, read[at].second);
    auto result = job.run(mode, data);
    if (store.scopes > 0 && store.answers.size() < kMaxKept)
        store.answers.append({mode, symbology, data, settings, result});
    return result;
}

// Scopes may nest: the outermost one decides how long the answers live. Open and close a scope on
// the same thread, since the count belongs to the thread.
BarcodeEncoder::ReuseScope::ReuseScope() { ++reuseStore().scopes; }

BarcodeEncoder::ReuseScope::~ReuseScope()
{
    ReuseStore& store = reuseStore();
    if (--store.scopes == 0) {
        store.answers.clear();
        store.symbols.clear();
    }
}

void BarcodeEncoder::ratioAsFraction(double ratio, int& numerator, int& denominator)
{
    // The ratio is rounded to tenths, and the last digit picks the smallest denominator that fits:
    // 2.5 gives 5/2, 2.2 gives 11/5, 2.3 gives 23/10 and 3.0 gives 3/1.
    const int tenths = int(NumberUtilities::roundHalfEven(ratio * 10.0));
    // Keeps the digit within 0 to 9 for a negative ratio too, where % gives a negative remainder.
    const int digit = ((tenths % 10) + 10) % 10;
    switch (digit) {
    case 1:
    case 3:
    case 7:
    case 9: denominator = 10; break;
    case 2:
    case 4:
    case 6:
    case 8: denominator = 5; break;
    case 5: denominator = 2; break;
    default: denominator = 1;
    }
    numerator = int(NumberUtilities::roundHalfEven(ratio * denominator));
}
