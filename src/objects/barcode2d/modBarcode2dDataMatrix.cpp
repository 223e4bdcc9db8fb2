/*
 * Builds a DataMatrix symbol in stages, with encode running them in their required order.
 * Character codes become codewords, an optional prefix is put in front, and the resulting count
 * picks the symbol size. Padding then fills the data capacity before the check codewords are
 * computed, because these cover the pads too. placeCodewords spreads the bits over a matrix
 * without borders, and assembleSymbol cuts that matrix into regions and adds their edges. The size
 * record chosen early on steers all later stages.
 */
#include "objects/barcode2d/modBarcode2dDataMatrix.h"

#include <QStringList>

#include <array>

namespace modBarcode2dDataMatrix {
namespace {

// Sizes are in modules. regionRows and regionCols leave out the border, so rows = down x
// (regionRows + 2) and cols = across x (regionCols + 2); for 8 x 32 that is 1 x 8 and 2 x 16. data
// and error are totals over all blocks.
struct Attributes {
    int sizeIndex, rows, cols, regionRows, regionCols, across, down, data, error, blocks;
};

// In the order of trial; 8 x 18 and 12 x 36 are never chosen (12 x 12 and 20 x 20 come first).
const Attributes kSizes[] = {
    {0, 10, 10, 8, 8, 1, 1, 3, 5, 1},         {1, 12, 12, 10, 10, 1, 1, 5, 7, 1},
    {2, 14, 14, 12, 12, 1, 1, 8, 10, 1},      {25, 8, 32, 6, 14, 2, 1, 10, 11, 1},
    {3, 16, 16, 14, 14, 1, 1, 12, 12, 1},     {26, 12, 26, 10, 24, 1, 1, 16, 14, 1},
    {4, 18, 18, 16, 16, 1, 1, 18, 14, 1},     {5, 20, 20, 18, 18, 1, 1, 22, 18, 1},
    {6, 22, 22, 20, 20, 1, 1, 30, 20, 1},     {28, 16, 36, 14, 16, 2, 1, 32, 24, 1},
    {7, 24, 24, 22, 22, 1, 1, 36, 24, 1},     {8, 26, 26, 24, 24, 1, 1, 44, 28, 1},
    {29, 16, 48, 14, 22, 2, 1, 49, 28, 1},    {9, 32, 32, 14, 14, 2, 2, 62, 36, 1},
    {10, 36, 36, 16, 16, 2, 2, 86, 42, 1},    {11, 40, 40, 18, 18, 2, 2, 114, 48, 1},
    {12, 44, 44, 20, 20, 2, 2, 144, 56, 1},   {13, 48, 48, 22, 22, 2, 2, 174, 68, 1},
    {14, 52, 52, 24, 24, 2, 2, 204, 84, 2},   {15, 64, 64, 14, 14, 4, 4, 280, 112, 2},
    {16, 72, 72, 16, 16, 4, 4, 368, 144, 4},  {17, 80, 80, 18, 18, 4, 4, 456, 192, 4},
    {18, 88, 88, 20, 20, 4, 4, 576, 224, 4},  {19, 96, 96, 22, 22, 4, 4, 696, 272, 4},
    {20, 104, 104, 24, 24, 4, 4, 816, 336, 6}, {21, 120, 120, 18, 18, 6, 6, 1050, 408, 6},
    {22, 132, 132, 20, 20, 6, 6, 1304, 496, 8}, {23, 144, 144, 22, 22, 6, 6, 1558, 620, 10},
};

// GF(256) with the field polynomial x^8 + x^5 + x^3 + x^2 + 1 (301).
struct Field {
    // log[0] stays 0 although zero has no logarithm, which is why mul tests for zero first.
    std::array<int, 256> log{};
    std::array<int, 255> exp{};
    Field()
    {
        int v = 1;
        for (int i = 0; i < 255; ++i) {
            exp[size_t(i)] = v;
            log[size_t(v)] = i;
            v <<= 1;
            // Once v passes 255 the polynomial brings it back into eight bits: 128 doubles to 256,
            // and 256 ^ 301 = 45, so exp[8] is 45.
            if (v & 0x100)
                v ^= 301;
        }
    }
    int mul(int a, int b) const
    {
        if (a == 0 || b == 0)
            return 0;
        // Multiplies by adding logarithms. The powers repeat after 255 steps, hence the remainder:
        // 2 x 128 adds 1 + 7 and gives exp[8] = 45.
        return exp[size_t((log[size_t(a)] + log[size_t(b)]) % 255)];
    }
};

const Field& field()
{
    // Built on first use and then shared, as the tables never change.
    static const Field f;
    return f;
}

// Reed-Solomon check codewords of one block: generator (x - a^1) ... (x - a^k).
QList<int> reedSolomon(const QList<int>& data, int k)
{
    const Field& f = field();
    QList<int> g(k + 1, 0);
    g[0] = 1;
    for (int i = 1; i <= k; ++i) {
        // Multiplies the polynomial by (x - a^i), where subtraction is the same as XOR in this
        // field. Going downwards keeps g[j - 1] at its old value until it has been used. For k = 2
        // the result is 8, 6, 1, that is x^2 + 6x + 8.
        for (int j = i; j >= 1; --j)
            g[j] = g[j - 1] ^ f.mul(g[j], f.exp[size_t(i)]);
        g[0] = f.mul(g[0], f.exp[size_t(i)]);
    }
    // g holds coefficients lowest first with g[k] = 1.
    QList<int> ecc(k, 0);
    // Polynomial division with a shift register: ecc[0] is the highest remainder term, and each
    // data codeword shifts the register by one place. What is left at the end is the check
    // codewords, highest order first.
    for (const int d : data) {
        const int factor = d ^ ecc[0];
        for (int j = 0; j < k - 1; ++j)
            ecc[j] = ecc[j + 1] ^ f.mul(factor, g[k - 1 - j]);
        ecc[k - 1] = f.mul(factor, g[0]);
    }
    return ecc;
}

// The working state of placeCodewords. It only points to the codewords, so the list must outlive
// it.
struct Placement {
    int nrow, ncol;
    QList<char> cells; // -1 unset
    const QList<int>* codewords;

    void module(int row, int col, int chr, int bit)
    {
        // A position above the top or left of the matrix wraps to the opposite side, with a shift
        // that depends on the matrix size. For 10 rows the column moves by 4 - (14 % 8) = -2.
        if (row < 0) {
            row += nrow;
            col += 4 - ((nrow + 4) % 8);
        }
        if (col < 0) {
            col += ncol;
            row += 4 - ((ncol + 4) % 8);
        }
        if (row < 0 || row >= nrow || col < 0 || col >= ncol)
            return;
        // chr counts from 1, and a number past the end of the list places zero bits. Bit 1 is the
        // most significant, so it is shifted down by 7.
        const int value = chr >= 1 && chr <= codewords->size() ? codewords->at(chr - 1) : 0;
        cells[qsizetype(row) * ncol + col] = char((value >> (8 - bit)) & 1);
    }
    // Places one codeword in its usual eight-module shape, with bit 8 at (row, col) and the others
    // above and to the left.
    void utah(int row, int col, int chr)
    {
        module(row - 2, col - 2, chr, 1);
        module(row - 2, col - 1, chr, 2);
        module(row - 1, col - 2, chr, 3);
        module(row - 1, col - 1, chr, 4);
        module(row - 1, col, chr, 5);
        module(row, col - 2, chr, 6);
        module(row, col - 1, chr, 7);
        module(row, col, chr, 8);
    }
    // Places a codeword whose bits are split between corners of the matrix; the table lists the
    // cells from bit 1 to bit 8.
    void corner(const int (&cellsOf)[8][2], int chr)
    {
        for (int b = 0; b < 8; ++b)
            module(cellsOf[b][0], cellsOf[b][1], chr, b + 1);
    }
    bool unset(int row, int col) const { return cells[qsizetype(row) * ncol + col] < 0; }
};

} // namespace

QList<int> encodeAsciiMode(const QList<int>& codes)
{
    QList<int> out;
    const auto isDigit = [](int c) { return c >= '0' && c <= '9'; };
    for (qsizetype i = 0; i < codes.size();) {
        // Two digits share one codeword, which halves the length of numbers: "12" becomes 12 + 130
        // = 142. An odd digit left over is encoded like any other character.
        if (i + 1 < codes.size() && isDigit(codes[i]) && isDigit(codes[i + 1])) {
            out.append((codes[i] - '0') * 10 + (codes[i + 1] - '0') + 130);
            i += 2;
            continue;
        }
        const int c = codes[i] & 0xFF;
        if (c < 128) {
            out.append(c + 1);
        } else {
            // Codes from 128 up take two codewords: 200 becomes 235 and 73.
            out.append(235);
            out.append(c - 128 + 1);
        }
        ++i;
    }
    return out;
}

QList<int> applyPrefixCodeword(const QList<int>& codewords, int prefixOption)
{
    static const int prefixes[5] = {0, 232, 236, 237, 234};
    // Options outside 1 to 4 add nothing, so the 0 in the table only fills the first slot.
    if (prefixOption < 1 || prefixOption > 4)
        return codewords;
    QList<int> out{prefixes[prefixOption]};
    out += codewords;
    return out;
}

bool lookupSymbolSize(int count, SymbolSize& size, QString& errorMessage)
{
    // Capacities rise through the table, so the first fit is also the smallest: 4 codewords skip
    // the 10 x 10 size with 3 and take 12 x 12 with 5. More than 1558 codewords fit nowhere, and
    // size is then left unchanged.
    for (const Attributes& a : kSizes) {
        if (a.data >= count) {
            // Filled by position, so the order here must follow the fields of SymbolSize.
            size = {a.sizeIndex, a.rows, a.cols, a.regionRows, a.regionCols, a.across, a.down, a.data, a.error, a.blocks};
            return true;
        }
    }
    errorMessage = QStringLiteral("The data to be encoded is too long.");
    return false;
}

QList<int> appendPadCodewords(const QList<int>& codewords, int dataCapacity)
{
    QList<int> out = codewords;
    bool first = true;
    while (out.size() < dataCapacity) {
        if (first) {
            out.append(129);
            first = false;
            continue;
        }
        // The pad depends on its own position, counted from 1. At position 3, 149 x 3 % 253 + 1 =
        // 195, and 129 + 195 = 324 wraps to 70. The results stay between 1 and 254.
        const int position = int(out.size()) + 1;
        const int pseudo = (149 * position) % 253 + 1;
        const int value = 129 + pseudo;
        out.append(value <= 254 ? value : value - 254);
    }
    return out;
}

QList<int> appendErrorCodewords(const QList<int>& codewords, const SymbolSize& size)
{
    const int blocks = std::max(1, size.blocks);
    const int perBlock = size.errorCodewords / blocks;
    QList<int> out = codewords;
    out.resize(size.dataCapacity + size.errorCodewords, 0);
    // The 144 x 144 symbol's two shorter blocks (155 data codewords) come first in the
    // interleaved error codewords, as readers expect of that size.
    const int shift = size.sizeIndex == 23 ? 2 : 0;
    for (int b = 0; b < blocks; ++b) {
        QList<int> block;
        // Block b takes every blocks-th data codeword starting at b, so damage in one place is
        // spread over several blocks. With 1558 codewords in 10 blocks, blocks 0 to 7 get 156 and
        // the last two 155.
        for (int i = b; i < size.dataCapacity; i += blocks)
            block.append(codewords.value(i));
        const QList<int> ecc = reedSolomon(block, perBlock);
        const int slot = (b + shift) % blocks;
        // Check codewords are interleaved the same way after the data. With 204 data codewords and
        // 2 blocks, block 0 fills places 204, 206 and so on.
        for (int j = 0; j < perBlock; ++j)
            out[size.dataCapacity + j * blocks + slot] = ecc[j];
    }
    return out;
}

QList<char> placeCodewords(const QList<int>& codewords, int nrow, int ncol)
{
    Placement p{nrow, ncol, QList<char>(qsizetype(nrow) * ncol, char(-1)), &codewords};
    int chr = 1, row = 4, col = 0;
    do {
        // The four corner cases depend on the matrix size and on where the sweep stands. They must
        // be tested before the sweep goes on, because each uses up the next codeword number.
        if (row == nrow && col == 0) {
            const int c1[8][2] = {{nrow - 1, 0}, {nrow - 1, 1}, {nrow - 1, 2}, {0, ncol - 2},
                                  {0, ncol - 1}, {1, ncol - 1}, {2, ncol - 1}, {3, ncol - 1}};
            p.corner(c1, chr++);
        }
        if (row == nrow - 2 && col == 0 && ncol % 4 != 0) {
            const int c2[8][2] = {{nrow - 3, 0}, {nrow - 2, 0}, {nrow - 1, 0}, {0, ncol - 4},
                                  {0, ncol - 3}, {0, ncol - 2}, {0, ncol - 1}, {1, ncol - 1}};
            p.corner(c2, chr++);
        }
        if (row == nrow - 2 && col == 0 && ncol % 8 == 4) {
            const int c3[8][2] = {{nrow - 3, 0}, {nrow - 2, 0}, {nrow - 1, 0}, {0, ncol - 2},
                                  {0, ncol - 1}, {1, ncol - 1}, {2, ncol - 1}, {3, ncol - 1}};
            p.corner(c3, chr++);
        }
        if (row == nrow + 4 && col == 2 && ncol % 8 == 0) {
            const int c4[8][2] = {{nrow - 1, 0}, {nrow - 1, ncol - 1}, {0, ncol - 3}, {0, ncol - 2},
                                  {0, ncol - 1}, {1, ncol - 3}, {1, ncol - 2}, {1, ncol - 1}};
            p.corner(c4, chr++);
        }
        // Sweeps up and to the right in steps of two, then the next loop comes back down and to
        // the left. Cells already filled by a corner or a wrapped shape are skipped without using
        // a codeword.
        do {
            if (row < nrow && col >= 0 && p.unset(row, col))
                p.utah(row, col, chr++);
            row -= 2;
            col += 2;
        } while (row >= 0 && col < ncol);
        row += 1;
        col += 3;
        do {
            if (row >= 0 && col < ncol && p.unset(row, col))
                p.utah(row, col, chr++);
            row += 2;
            col -= 2;
        } while (row < nrow && col >= 0);
        row += 3;
        col += 1;
    } while (row < nrow || col < ncol);
    // Some sizes leave a 2 x 2 square free at the bottom right, which gets a fixed pattern. A 10 x
    // 10 matrix has 100 cells, and 12 codewords fill 96 of them.
    if (p.unset(nrow - 1, ncol - 1)) {
        p.cells[qsizetype(nrow - 1) * ncol + ncol - 1] = 1;
        p.cells[qsizetype(nrow - 2) * ncol + ncol - 2] = 1;
        p.cells[qsizetype(nrow - 1) * ncol + ncol - 2] = 0;
        p.cells[qsizetype(nrow - 2) * ncol + ncol - 1] = 0;
    }
    for (char& c : p.cells)
        if (c < 0)
            c = 0;
    return p.cells;
}

QString assembleSymbol(const QList<char>& mapping, const SymbolSize& size)
{
    QString out;
    out.reserve(qsizetype(size.rows) * size.cols * 2);
    qsizetype next = 0;
    for (int r = 1; r <= size.rows; ++r) {
        for (int k = 1; k <= size.cols; ++k) {
            // Counting from 1, a remainder of 1 is the first line of a region and 0 its last. The
            // row tests come before the column tests because they decide the corner modules.
            const int a = r % (size.regionRows + 2);
            const int b = k % (size.regionCols + 2);
            int v;
            if (a == 1)
                v = k % 2;
            else if (a == 0)
                v = 1;
            else if (b == 1)
                v = 1;
            else if (b == 0)
                v = (r + 1) % 2;
            else
                v = next < mapping.size() ? mapping[next++] : 0;
            if (!out.isEmpty())
                out += QLatin1Char(' ');
            out += QLatin1Char(v ? '1' : '0');
        }
    }
    return out;
}

QString encode(const QList<int>& codes, int prefixOption, SymbolSize& size, QString& errorMessage)
{
    const QList<int> ascii = encodeAsciiMode(codes);
    if (ascii.isEmpty()) {
        errorMessage =
            QStringLiteral("An error occured while encoding the entered code data.  Please verify the code data is valid.");
        return {};
    }
    // The prefix takes up a codeword, so it must be in place before the size is looked up:
    // "123456" makes 3 codewords and fits 10 x 10, but with a prefix it needs 12 x 12.
    const QList<int> codewords = applyPrefixCodeword(ascii, prefixOption);
    SymbolSize chosen;
    if (!lookupSymbolSize(int(codewords.size()), chosen, errorMessage))
        return {};
    size = chosen;
    const QList<int> all = appendErrorCodewords(appendPadCodewords(codewords, size.dataCapacity), size);
    const QList<char> mapping =
        placeCodewords(all, size.regionRows * size.regionsDown, size.regionCols * size.regionsAcross);
    return assembleSymbol(mapping, size);
}

} // namespace modBarcode2dDataMatrix
