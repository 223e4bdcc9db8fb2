#pragma once

#include <QByteArray>
#include <QString>

// The QR Code module matrix of the outside encoder (libzint). Data is taken as bytes; the data
// format (0 automatic, 1 alphanumeric, 2 numeric, 3 byte) restricts which data is accepted, the
// level is 0 L, 1 M, 2 Q, 3 H and the version 0 automatic or 1 to 40.
class QrCodeEncoder
{
public:
    // One line per module row, each ended by CR LF, "*" a dark module, "." a light one; no quiet
    // zone. Empty text with a message when the data does not fit or the settings are invalid.
    QString getModuleMatrix(const QByteArray& data, int dataFormat, int version, int eccLevel,
                            QString* errorMessage = nullptr) const;
    // The version that getModuleMatrix gives with version 0 for the same data, format and level
    // (the smallest that holds it); 0 when nothing holds it.
    int getMinimumVersion(const QByteArray& data, int dataFormat = 0, int eccLevel = 1) const;
};
