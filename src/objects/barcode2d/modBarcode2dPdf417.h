#pragma once

#include <QList>
#include <QString>

// The second half of the PDF417 encoder: capacity, error-correction level, columns and rows, pad
// codewords, the symbol length descriptor, Reed-Solomon codewords modulo 929, row indicators and
// the bar and space widths of every codeword.
namespace modBarcode2dPdf417 {

extern const quint32 kCodewordPatterns[3][929];

// Fills the error-correction coefficient tables of the nine levels; the application start calls
// it once. Encoding calls it too when the start has not (idempotent).
void initializePdf417EccEncodingTables();
// The coefficients a_0 .. a_(k-1) of a level (k = 2^(level+1)); empty for a level outside 0-8.
QList<int> getEccCoefficients(int level);
// k + 1 for levels 0-8, else 0.
int getNumOfOverheadCodewords(int level);

struct Layout {
    int rows = 0;
    int cols = 0;
    int eccLevel = 0;
};
// Settles the level (eccLevelOption 0 automatic, else the given level lowered to what fits),
// columns (colsOption 0 automatic, else the given ones) and rows for n data codewords. False with
// the message when no symbol can be made; true possibly with a warning.
bool validatePdf417Symbol(int& rows, int& cols, int colsOption, int n, int rowHeightInModules,
                          int eccLevelOption, int& eccLevel, QString& errorMessage);
int calculateOptimalNumOfDataCodewordCols(int total, int rowHeightInModules);
int calculateNumOfDataCodewordRows(int total, int cols);
// The error-correction codewords of the list (length descriptor first), e_(k-1) first.
QList<int> calculateEccCodewords(const QList<int>& codewords, int level);
// Pads, prepends the length descriptor and appends the error-correction codewords.
QList<int> completeCodewords(const QList<int>& data, int rows, int cols, int level);
// The rows framed by their row indicators; the truncated form leaves the right ones out.
QList<int> addRowIndicators(const QList<int>& codewords, int rows, int cols, int level, bool truncated);
// Eight digits per codeword, each group followed by one blank.
QString getCodewordPatterns(const QList<int>& matrix, int rows);
// The eight bar and space widths of a 17-module pattern.
QString condenseModule(quint32 pattern);

} // namespace modBarcode2dPdf417
