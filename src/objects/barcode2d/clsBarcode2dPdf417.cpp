/*
 * Encodes text as a PDF417 symbol and stores the settings that go with it. The text becomes a
 * space-separated list of character codes, the content decides between numeric, text and byte
 * compaction, and the resulting codewords are checked against the size and error correction
 * options before the full matrix is built and turned into patterns. Lists pass between the public
 * steps as strings of decimal numbers, which two local helpers convert to and from integers.
 * Encoding also updates the stored compaction format and, on success, the error correction level.
 */
#include "objects/barcode2d/clsBarcode2dPdf417.h"

#include "objects/barcode2d/modBarcode2dPdf417.h"
#include "platform/TaggedTextSerializer.h"
#include "util/modMiscUtilitiesText.h"

#include <QStringList>

namespace {

const QString kInvalidData =
    QStringLiteral("An error occured while encoding the entered code data.  Please verify the code data is valid.");

QList<int> toCodes(const QString& codes)
{
    QList<int> out;
    for (const QString& part : codes.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = part.toInt(&ok);
        // Tokens that aren't integers are dropped, so the result can be shorter than the input or
        // empty.
        if (ok)
            out.append(v);
    }
    return out;
}

QString fromCodes(const QList<int>& codes)
{
    QStringList parts;
    parts.reserve(codes.size());
    for (const int c : codes)
        parts.append(QString::number(c));
    return parts.join(u' ');
}

// The four text sub-mode tables in value order; Mixed's 25 (latch to Punctuation) repeats a 0.
const QString& subModeCharacters(int subMode)
{
    // A character's position is its value, so the order must not change. The second 0 in the Mixed
    // table only holds place 25, keeping the space at 26; indexOf finds the first 0 and never
    // returns 25.
    static const QString tables[4] = {
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ "),
        QStringLiteral("abcdefghijklmnopqrstuvwxyz "),
        QStringLiteral("0123456789&\r\t,:#-.$/+%*=^0 "),
        QStringLiteral(";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'"),
    };
    return tables[subMode];
}

QList<int> latchCodes(int from, int to)
{
    // Rows are the current sub-mode, columns the target, in the order Upper, Lower, Mixed,
    // Punctuation. Pairs without a direct latch go through another sub-mode: Upper to Punctuation
    // is 28 to Mixed, then 25.
    static const QList<int> table[4][4] = {
        {{}, {27}, {28}, {28, 25}},
        {{28, 28}, {}, {28}, {28, 25}},
        {{28}, {27}, {}, {25}},
        {{29}, {29, 27}, {29, 28}, {}},
    };
    return table[from][to];
}

// These are exactly the characters found in the four sub-mode tables, so text chosen by this test
// always gets a value.
bool isTextCode(int c) { return c == 9 || c == 10 || c == 13 || (c >= 32 && c <= 126); }

} // namespace

// Runs here so that the tables are set up before encodeSymbol can be called on an instance.
clsBarcode2dPdf417::clsBarcode2dPdf417() { modBarcode2dPdf417::initializePdf417EccEncodingTables(); }

QString clsBarcode2dPdf417::chooseDataCompactionFormat(const QString& codes)
{
    const QList<int> list = toCodes(codes);
    bool special = false, text = false;
    for (const int c : list) {
        special = special || !isTextCode(c);
        text = text || c < '0' || c > '9';
    }
    // One code outside the text set forces byte mode for the whole input; otherwise one non-digit
    // forces text. "49 50" gives numeric, "49 65" text and "49 200" byte.
    return QString::number(special ? cfByte : text ? cfText : cfNumeric);
}

QString clsBarcode2dPdf417::convertToTextSubModeValues(const QString& codes)
{
    QList<int> values;
    // Text compaction starts in Upper, so no latch is needed before a leading capital.
    int current = 0;
    for (const int code : toCodes(codes)) {
        if (code < 0 || code > 0xFFFF)
            continue;
        const QChar ch(code);
        int table = -1, value = -1;
        // The current table is tried first, so a character shared by several tables, such as the
        // space, causes no needless latch. For "65 98 49" (Ab1) the result is "0 27 1 28 1".
        const int order[5] = {current, 0, 1, 2, 3};
        for (const int t : order) {
            const qsizetype at = subModeCharacters(t).indexOf(ch);
            if (at >= 0) {
                table = t;
                value = int(at);
                break;
            }
        }
        if (table < 0)
            continue;
        if (table != current) {
            values += latchCodes(current, table);
            current = table;
        }
        values.append(value);
    }
    return fromCodes(values);
}

QString clsBarcode2dPdf417::encodeTextCompaction(const QString& codes)
{
    QList<int> values = toCodes(convertToTextSubModeValues(codes));
    // Values are packed in pairs, so an odd count needs a filler; 29 stands for no character in
    // any of the tables. "0 27 1 28 1" is padded and becomes "27 58 59".
    if (values.size() % 2 == 1)
        values.append(29);
    QList<int> out;
    for (qsizetype i = 0; i + 1 < values.size(); i += 2)
        out.append(30 * values[i] + values[i + 1]);
    return fromCodes(out);
}

QString clsBarcode2dPdf417::encodeByteCompaction(const QString& codes)
{
    const QList<int> bytes = toCodes(codes);
    const qsizetype n = bytes.size();
    // 924 announces a byte count that is a multiple of six, 901 any other count.
    QList<int> out{n % 6 == 0 ? 924 : 901};
    qsizetype i = 0;
    for (; i + 6 <= n; i += 6) {
        // Six bytes fit five base 900 digits because 256^6 is less than 900^5. The digits come out
        // lowest first, so they are filled from the back: bytes 1 to 6 give 1 620 89 74 846.
        quint64 value = 0;
        for (int k = 0; k < 6; ++k)
            value = value * 256 + quint64(bytes[i + k] & 0xFF);
        int digits[5];
        for (int k = 4; k >= 0; --k) {
            digits[k] = int(value % 900);
            value /= 900;
        }
        for (const int d : digits)
            out.append(d);
    }
    // The one to five bytes left over take one codeword each.
    for (; i < n; ++i)
        out.append(bytes[i] & 0xFF);
    return fromCodes(out);
}

QString clsBarcode2dPdf417::encodeNumericCompaction(const QString& digits)
{
    // isDigit also accepts digits of other scripts, hence the upper bound. The empty result makes
    // encodeSymbol report invalid data.
    for (const QChar c : digits)
        if (!c.isDigit() || c.unicode() > '9')
            return {};
    QList<int> out{902};
    for (qsizetype start = 0; start < digits.size(); start += 44) {
        // The group with a leading 1, in base 900 by long division of its decimal digits.
        QList<int> number{1};
        for (const QChar c : digits.mid(start, 44))
            number.append(c.unicode() - '0');
        QList<int> remainders;
        while (!(number.size() == 1 && number[0] == 0)) {
            QList<int> quotient;
            int rest = 0;
            for (const int d : number) {
                rest = rest * 10 + d;
                const int q = rest / 900;
                rest %= 900;
                // Leading zeros are skipped so that the number shrinks with each pass.
                if (!quotient.isEmpty() || q != 0)
                    quotient.append(q);
            }
            remainders.prepend(rest);
            // An empty quotient must become a single 0, since that is the only value that ends the
            // loop.
            number = quotient.isEmpty() ? QList<int>{0} : quotient;
        }
        out += remainders;
    }
    return fromCodes(out);
}

QString clsBarcode2dPdf417::encodeSymbol(int& rows, int& cols, int colsOption, int rowHeightInModules,
                                         const QString& data, QString& errorMessage)
{
    const QString codes = modMiscUtilities::textToAsciiString(data);
    if (codes.isEmpty()) {
        errorMessage = kInvalidData;
        return {};
    }
    // The format is picked afresh from the data on each call and replaces whatever was set or
    // loaded before.
    m_dataCompactionFormat = chooseDataCompactionFormat(codes).toInt();
    QString compacted;
    switch (m_dataCompactionFormat) {
    case cfText: compacted = encodeTextCompaction(codes); break;
    case cfByte: compacted = encodeByteCompaction(codes); break;
    // Numeric compaction takes the digits themselves, not their character codes, so the codes are
    // turned back into text first.
    default: compacted = encodeNumericCompaction(modMiscUtilities::asciiCodesToText(codes)); break;
    }
    const QList<int> dataCodewords = toCodes(compacted);
    if (dataCodewords.isEmpty()) {
        errorMessage = kInvalidData;
        return {};
    }
    // Validation works on a copy, so a rejected symbol leaves m_eccLevel unchanged.
    int level = m_eccLevel;
    if (!modBarcode2dPdf417::validatePdf417Symbol(rows, cols, colsOption, int(dataCodewords.size()),
                                                  rowHeightInModules, m_eccLevelOption, level, errorMessage))
        return {};
    m_eccLevel = level;
    // Each step consumes the previous one's output, and all rely on the dimensions and level left
    // by validation. The truncated flag comes in only with the row indicators.
    const QList<int> all = modBarcode2dPdf417::completeCodewords(dataCodewords, rows, cols, level);
    const QList<int> matrix = modBarcode2dPdf417::addRowIndicators(all, rows, cols, level, m_truncated);
    const QString symbol = modBarcode2dPdf417::getCodewordPatterns(matrix, rows);
    if (symbol.isEmpty())
        errorMessage = kInvalidData;
    return symbol;
}

void clsBarcode2dPdf417::readObject(const QString& block)
{
    const auto& s = TaggedTextSerializer::instance();
    setTruncated(s.readBoolean(block, QStringLiteral("IsTruncated"), false));
    const auto readInt = [&](const QString& key, int& target) {
        const QVariant value = s.readValue(block, key);
        // A missing or empty value resets the setting to 0, while one that isn't a number or is
        // out of range keeps the current value.
        if (!value.isValid() || value.toString().isEmpty()) {
            target = 0;
            return;
        }
        bool ok = false;
        const double d = value.toDouble(&ok);
        // The range test must come before qRound, because converting a double that doesn't fit an
        // int is undefined. Fractions are rounded, so "2.6" loads as 3.
        if (ok && d >= -2147483648.0 && d <= 2147483647.0)
            target = qRound(d);
    };
    readInt(QStringLiteral("DataCompactionFormat"), m_dataCompactionFormat);
    readInt(QStringLiteral("EccLevelOption"), m_eccLevelOption);
    readInt(QStringLiteral("EccLevel"), m_eccLevel);
}

QString clsBarcode2dPdf417::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The keys must match those in readObject, or the settings won't survive a save and load.
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("IsTruncated"), m_truncated)
                                          + s.writeValue(QStringLiteral("DataCompactionFormat"), m_dataCompactionFormat)
                                          + s.writeValue(QStringLiteral("EccLevelOption"), m_eccLevelOption)
                                          + s.writeValue(QStringLiteral("EccLevel"), m_eccLevel));
}

void clsBarcode2dPdf417::assignBarcodeObject(const infBarcode2dSymbology* other)
{
    const auto* o = dynamic_cast<const clsBarcode2dPdf417*>(other);
    // A null pointer or another symbology fails the cast and leaves this object untouched.
    if (!o)
        return;
    setTruncated(o->isTruncated());
    setDataCompactionFormat(o->getDataCompactionFormat());
    setEccLevelOption(o->getEccLevelOption());
    setEccLevel(o->getEccLevel());
}
