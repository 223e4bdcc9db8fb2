/*
 * Does the codeword side of PDF417: it settles the symbol's shape, completes the codeword list and
 * turns it into element widths. validatePdf417Symbol comes first, since the rows, columns and
 * level it settles are what completeCodewords and addRowIndicators need to fill the grid exactly.
 * getCodewordPatterns then translates the finished matrix. The error-correction coefficients are
 * computed once per level and kept in a table shared by all calls.
 */
#include "objects/barcode2d/modBarcode2dPdf417.h"

#include <QMutex>

#include <algorithm>
#include <array>

namespace modBarcode2dPdf417 {
namespace {

std::array<QList<int>, 9>& tables()
{
    static std::array<QList<int>, 9> coefficients;
    return coefficients;
}

// The generator (x - 3)(x - 3^2) ... (x - 3^k) modulo 929, lowest order first, leading 1 left out.
QList<int> generator(int k)
{
    QList<int> poly{1};
    qint64 root = 1;
    for (int i = 1; i <= k; ++i) {
        root = root * 3 % 929;
        QList<int> next(poly.size() + 1, 0);
        // Each pass multiplies by (x - root): every term moves up one order and is also subtracted
        // root times. Adding 929 keeps the difference from going negative. For k = 2 the list
        // returned is 27, 917.
        for (int j = 0; j < poly.size(); ++j) {
            next[j + 1] = int((next[j + 1] + poly[j]) % 929);
            next[j] = int((next[j] + 929 - poly[j] * root % 929) % 929);
        }
        poly = next;
    }
    poly.removeLast();
    return poly;
}

int highestLevelThatFits(int n)
{
    for (int level = 8; level >= 0; --level)
        if (n + (2 << level) + 1 <= 928)
            return level;
    return -1;
}

} // namespace

void initializePdf417EccEncodingTables()
{
    static QMutex lock;
    QMutexLocker locker(&lock);
    auto& t = tables();
    // Level 8 is filled last, so once it is there the other levels are too.
    if (!t[8].isEmpty())
        return;
    for (int level = 0; level <= 8; ++level)
        t[level] = generator(2 << level);
}

QList<int> getEccCoefficients(int level)
{
    if (level < 0 || level > 8)
        return {};
    if (tables()[level].isEmpty())
        initializePdf417EccEncodingTables();
    return tables()[level];
}

// Check codewords plus the length codeword in front of the data: level 2 gives 8 + 1 = 9.
int getNumOfOverheadCodewords(int level) { return level >= 0 && level <= 8 ? (2 << level) + 1 : 0; }

int calculateOptimalNumOfDataCodewordCols(int total, int rowHeightInModules)
{
    int c = 1;
    // The width of a full row with one data column: start 17, two indicators and one codeword of
    // 17 each, stop 18. Columns are added until the symbol is no taller than wide: 50 codewords at
    // row height 3 give 150 > 86, then 75 <= 103, so 2 columns.
    int w = 86;
    while (double(total) / c * rowHeightInModules > w && c < 30) {
        ++c;
        w += 17;
    }
    return std::min(c, 30);
}

int calculateNumOfDataCodewordRows(int total, int cols)
{
    if (cols < 1)
        return 0;
    // Rounds up so that the last row may be partly filled, with at least 3 rows.
    return std::max(3, (total + cols - 1) / cols);
}

bool validatePdf417Symbol(int& rows, int& cols, int colsOption, int n, int rowHeightInModules, int eccLevelOption,
                          int& eccLevel, QString& errorMessage)
{
    if (n < 1) {
        errorMessage = QStringLiteral("The data to be encoded is too short.");
        return false;
    }
    // 925 data codewords, 2 check codewords and the length codeword make exactly 928, so from here
    // on level 0 at least fits.
    if (n > 925) {
        errorMessage = QStringLiteral("The data to be encoded is too long.");
        return false;
    }
    const int highest = highestLevelThatFits(n);
    if (eccLevelOption == 0) {
        const int recommended = n <= 40 ? 2 : n <= 160 ? 3 : n <= 320 ? 4 : 5;
        eccLevel = std::min(recommended, highest);
    } else if (eccLevel > highest || eccLevel < 0) {
        // A level set too high is lowered with a message but the result can still be true, so
        // callers must not take a message for a failure.
        if (eccLevel > highest)
            errorMessage = QStringLiteral("The selected ECC Level is too high given the amount of data to be encoded. "
                                          "The maximum ECC Level has been set.");
        eccLevel = eccLevel < 0 ? 0 : highest;
    }
    const int total = n + getNumOfOverheadCodewords(eccLevel);
    int c = colsOption == 0 ? calculateOptimalNumOfDataCodewordCols(total, std::max(1, rowHeightInModules))
                            : std::clamp(cols, 1, 30);
    int r = calculateNumOfDataCodewordRows(total, c);
    // Rounding up to whole rows can pass the limit although the codewords fit: 928 in 30 columns
    // needs 31 rows, or 930 places. 29 x 32 is exactly 928.
    if (qint64(r) * c > 928) {
        c = 29;
        r = 32;
        if (colsOption != 0)
            errorMessage = QStringLiteral("The number of data columns has has been modified to fit the data.");
    }
    cols = c;
    rows = r;
    if (r > 90) {
        errorMessage = QStringLiteral("The selected number of data columns is too small.");
        return false;
    }
    return true;
}

QList<int> calculateEccCodewords(const QList<int>& codewords, int level)
{
    const QList<int> a = getEccCoefficients(level);
    const int k = int(a.size());
    if (k == 0)
        return {};
    QList<int> e(k, 0);
    for (const int d : codewords) {
        // Division by the generator in a shift register. Running i downwards uses each e[i - 1]
        // before it is overwritten.
        const int t1 = (d + e[k - 1]) % 929;
        for (int i = k - 1; i >= 1; --i)
            e[i] = (e[i - 1] + 929 - (t1 * a[i]) % 929) % 929;
        e[0] = (929 - (t1 * a[0]) % 929) % 929;
    }
    QList<int> out;
    out.reserve(k);
    // The register holds the remainder, and the check codewords are its negation, highest order
    // first. At level 0 the single codeword 1 gives 917 and 27.
    for (int i = k - 1; i >= 0; --i)
        out.append((929 - e[i]) % 929);
    return out;
}

QList<int> completeCodewords(const QList<int>& data, int rows, int cols, int level)
{
    QList<int> list = data;
    const int pads = rows * cols - (int(data.size()) + getNumOfOverheadCodewords(level));
    for (int i = 0; i < pads; ++i)
        list.append(900);
    // The length codeword counts itself, the data and the pads but not the check codewords, so it
    // goes in after the padding and before the error correction that covers it. 10 data codewords
    // in 5 x 4 at level 2 get 1 pad, a length of 12 and 8 check codewords, 20 in all.
    list.prepend(int(list.size()) + 1);
    list += calculateEccCodewords(list, level);
    return list;
}

QList<int> addRowIndicators(const QList<int>& codewords, int rows, int cols, int level, bool truncated)
{
    QList<int> out;
    out.reserve(rows * (cols + 2));
    for (int r = 0; r < rows; ++r) {
        // Three rows in turn carry the row count, the level and the column count, so each side
        // repeats all of them every three rows. With 5 rows, 4 columns and level 2, the left
        // indicators start 1, 7, 3 and the right ones 3, 1, 7; row 3 starts again from 30.
        const int t = 30 * (r / 3);
        int left = 0, right = 0;
        switch (r % 3) {
        case 0:
            left = t + (rows - 1) / 3;
            right = t + cols - 1;
            break;
        case 1:
            left = t + 3 * level + (rows - 1) % 3;
            right = t + (rows - 1) / 3;
            break;
        default:
            left = t + cols - 1;
            right = t + 3 * level + (rows - 1) % 3;
            break;
        }
        out.append(left);
        out += codewords.mid(qsizetype(r) * cols, cols);
        if (!truncated)
            out.append(right);
    }
    return out;
}

QString condenseModule(quint32 pattern)
{
    QString out;
    int run = 0;
    int previous = -1;
    // Reads the 17 modules from the highest bit down and writes the length of each run:
    // 11111111010101000 becomes "81111113".
    for (int bit = 16; bit >= 0; --bit) {
        const int v = int((pattern >> bit) & 1);
        if (v == previous) {
            ++run;
        } else {
            if (previous >= 0)
                out += QString::number(run);
            previous = v;
            run = 1;
        }
    }
    out += QString::number(run);
    return out;
}

QString getCodewordPatterns(const QList<int>& matrix, int rows)
{
    if (rows < 1 || matrix.isEmpty())
        return {};
    // Rows are taken to be of equal length, indicators included, so the same code serves the full
    // and the truncated form.
    const qsizetype perRow = matrix.size() / rows;
    QString out;
    out.reserve(matrix.size() * 9);
    for (qsizetype i = 0; i < matrix.size(); ++i) {
        // The pattern set changes with the row and repeats every three rows, in step with the
        // indicators.
        const int cluster = int((i / perRow) % 3);
        const int codeword = matrix[i];
        // A single codeword out of range empties the whole result rather than leaving a gap in a
        // row.
        if (codeword < 0 || codeword > 928)
            return {};
        out += condenseModule(kCodewordPatterns[cluster][codeword]);
        out += QLatin1Char(' ');
    }
    return out;
}

} // namespace modBarcode2dPdf417
