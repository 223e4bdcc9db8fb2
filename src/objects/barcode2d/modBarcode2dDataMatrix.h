#pragma once

#include <QList>
#include <QString>

// The DataMatrix ECC 200 encoder: ASCII encodation, an optional function codeword first, the
// smallest fitting size, randomised pad codewords, Reed-Solomon codewords over GF(256) (blocks
// interleaved), the standard module placement and the finder and alternating edges of each region.
namespace modBarcode2dDataMatrix {

struct SymbolSize {
    int sizeIndex = -1;
    int rows = 0;
    int cols = 0;
    int regionRows = 0;
    int regionCols = 0;
    int regionsAcross = 0;
    int regionsDown = 0;
    int dataCapacity = 0;
    int errorCodewords = 0;
    int blocks = 1;
};

QList<int> encodeAsciiMode(const QList<int>& codes);
QList<int> applyPrefixCodeword(const QList<int>& codewords, int prefixOption);
// The first size (in the order of trial) that holds the count; false with the message otherwise.
bool lookupSymbolSize(int count, SymbolSize& size, QString& errorMessage);
// Pads to the capacity: 129 first, then the randomised pads.
QList<int> appendPadCodewords(const QList<int>& codewords, int dataCapacity);
QList<int> appendErrorCodewords(const QList<int>& codewords, const SymbolSize& size);
// nrow x ncol bits, row by row.
QList<char> placeCodewords(const QList<int>& codewords, int nrow, int ncol);
// rows x cols digits "1"/"0" separated by single blanks.
QString assembleSymbol(const QList<char>& mapping, const SymbolSize& size);
// The whole road from character codes; empty with the message when it fails. size is set as soon
// as a size is chosen.
QString encode(const QList<int>& codes, int prefixOption, SymbolSize& size, QString& errorMessage);

} // namespace modBarcode2dDataMatrix
