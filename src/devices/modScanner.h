#pragma once

#include <QImage>
#include <QString>

#include <memory>

class clsTokenValuePairList;
class clsWDOColumnAttributesList;
class infScanner;

// Scanning into record data: every column with a scanner field gets the scanned value by column
// name (pictures as the bytes of a 24-bit bitmap file), and the whole document's picture is
// fetched for display.
namespace modScanner {

// A new scanner of the type (0 card scanner, 1 serial licence reader, 2 passport reader); none
// for any other type.
std::shared_ptr<infScanner> newScannerForType(int type);

// False when the scanner or the columns are missing, when SCAN fails, or at the first field
// that fails (the pairs found so far stay). A missing pair list is made. The first value for a
// column name wins.
bool executeScan(infScanner* scanner, const clsWDOColumnAttributesList* columns,
                 std::unique_ptr<clsTokenValuePairList>& pairs, QImage& documentImage, bool retrieveMessage,
                 QString& message, const QString& data);
// The fields of the document the scanner has already read by itself (the passport reader reads
// when a document is placed on it): executeScan without its SCAN.
bool readScannedFields(infScanner* scanner, const clsWDOColumnAttributesList* columns,
                       std::unique_ptr<clsTokenValuePairList>& pairs, QImage& documentImage, bool retrieveMessage,
                       QString& message);

} // namespace modScanner
