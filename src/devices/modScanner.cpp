/*
 * Scans a document and turns it into name and value pairs for the columns that have a scanner
 * field. executeScan starts the device and then hands over to readScannedFields, which can also be
 * called alone when the scanner has already read. Each column's type decides whether a picture or
 * a text is asked for. The pairs and the document picture go back through the caller's references,
 * so a failed call may leave a partly filled list.
 */
#include "devices/modScanner.h"

#include "base/modCLShare.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "document/clsScannerScanShell.h"
#include "devices/clsScannerGenericCom.h"
#include "devices/clsScannerAssureTec.h"
#include "devices/modCaptureFiles.h"
#include "devices/modImagePath.h"
#include "devices/modScannerScanShell.h"
#include "platform/recordset/AdoTypes.h"
#include "util/clsTokenValuePairList.h"

#include <QFile>

namespace modScanner {

std::shared_ptr<infScanner> newScannerForType(int type)
{
    switch (type) {
    case infScanner::stScanShell:
        // Card-scanner settings reach the device through the process's one session.
        modScannerScanShell::installScanShellDevice();
        return std::make_shared<clsScannerScanShell>();
    case infScanner::stGenericCom:
        return std::make_shared<clsScannerGenericCom>();
    case infScanner::stAssureTec:
        return std::make_shared<clsScannerAssureTec>();
    default:
        return nullptr;
    }
}

bool executeScan(infScanner* scanner, const clsWDOColumnAttributesList* columns,
                 std::unique_ptr<clsTokenValuePairList>& pairs, QImage& documentImage, bool retrieveMessage,
                 QString& message, const QString& data)
{
    if (!scanner || !columns)
        return false;
    // Made before SCAN, so the caller holds a list even when the scan then fails.
    if (!pairs)
        pairs = std::make_unique<clsTokenValuePairList>();
    if (!scanner->SCAN(retrieveMessage, message, data))
        return false;
    return readScannedFields(scanner, columns, pairs, documentImage, retrieveMessage, message);
}

bool readScannedFields(infScanner* scanner, const clsWDOColumnAttributesList* columns,
                       std::unique_ptr<clsTokenValuePairList>& pairs, QImage& documentImage, bool retrieveMessage,
                       QString& message)
{
    if (!scanner || !columns)
        return false;
    try {
        if (!pairs)
            pairs = std::make_unique<clsTokenValuePairList>();
        // Scanned pictures pass through one private file, gone when the scan is done.
        std::unique_ptr<modCaptureFiles::clsTempCaptureFile> file;
        // Column positions count from 1 up to and including the number of items.
        for (int i = 1; i <= columns->getNumberOfItems(); ++i) {
            const auto column = columns->getColumnAttriubtesAtIndex(i);
            if (!column || column->getScannerField() == infScanner::sfNone)
                continue;
            if (AdoTypeUtilities::isBinaryType(column->getColumnType())) {
                QImage picture;
                if (!scanner->getImageData(column->getScannerField(), picture, retrieveMessage, message))
                    return false;
                // A null picture adds no pair for its column and the scan goes on. A text is added
                // even when it is empty.
                if (picture.isNull())
                    continue;
                // Made at the first picture and used again for the later ones; a scan with texts
                // only creates no file.
                if (!file)
                    file = std::make_unique<modCaptureFiles::clsTempCaptureFile>(QStringLiteral("bmp"));
                QString error;
                if (!file->isValid() || !modImagePath::saveImage(picture, file->path(), 0, 0, &error))
                    throw std::runtime_error(("The scanned picture could not be kept: " + error).toStdString());
                QFile bytes(file->path());
                if (!bytes.open(QIODevice::ReadOnly))
                    throw std::runtime_error("The scanned picture could not be read back.");
                // The bytes are copied into the pair now, because the next picture is written over
                // the same file.
                pairs->addTokenValuePair(column->getColumnName(), bytes.readAll());
            } else {
                QString text;
                if (!scanner->getTextData(column->getScannerField(), text, retrieveMessage, message))
                    return false;
                pairs->addTokenValuePair(column->getColumnName(), text);
            }
        }
        QImage document;
        // The document picture is optional: when it cannot be fetched, the result is still true
        // and documentImage keeps what it held.
        if (scanner->getImageData(infScanner::sfScannedDocument, document, retrieveMessage, message))
            documentImage = document;
        return true;
    } catch (const std::exception& e) {
        // Failures of the temporary file arrive here as exceptions, are reported, and end the read
        // like a failed field.
        modCLShare::reportError(QStringLiteral("modScanner.readScannedFields"), 5, QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace modScanner
