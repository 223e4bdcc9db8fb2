#pragma once

#include <QString>
#include <QStringList>

// Devices that write one still image to a file when asked: scanners and cameras with their own
// driver, and the tethered camera. Our one implementation is the file-backed camera simulator.
class infImageAcquisition
{
public:
    virtual ~infImageAcquisition() = default;
    // The names of the devices this source offers, in their order.
    virtual QStringList retrieveDevices() = 0;
    // Writes an image of the named device to the file: 0 when written, else an error code.
    virtual int acquireImage(const QString& deviceName, const QString& filePath) = 0;
    // The text for an error code; empty when there is none.
    virtual QString getErrorMessage(int code) const = 0;
};
