#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class clsTokenValuePair;
class clsTokenValuePairList;

// The calls a portable barcode collector's library offers. There is no such library on this
// platform; the simulator stands in. Results: 0 or more for success, negative for failure.
class infOpticonLibrary
{
public:
    virtual ~infOpticonLibrary() = default;
    virtual int csp2InitEx(int comPort) = 0;
    virtual int csp2Restore() = 0;
    virtual int csp2SetRetryCount(int count) = 0;
    virtual int csp2Interrogate() = 0;
    // The number of stored barcodes.
    virtual int csp2ReadData() = 0;
    // One stored barcode into the buffer (at most maxBytes).
    virtual int csp2GetPacket(QByteArray& packet, int index, int maxBytes) = 0;
    // The time stamp that begins the bytes given, as text.
    virtual int csp2TimeStamp2StrEx(const QByteArray& stamp, QString& text, int maxChars) = 0;
    virtual int csp2ClearData() = 0;
};

// A collector for tests and machines without one: stored barcodes with their scan times, or raw
// packets as a device might send them.
class clsOpticonSimulator : public infOpticonLibrary
{
public:
    bool present = true;
    int interrogateAnswer = 0;
    QList<QByteArray> packets;
    int opened = -1;
    int clears = 0;

    // A packet as the collector stores it: count, a second byte, the barcode, the time stamp
    // (seconds, minutes, hours, day, month, year after 2000).
    static QByteArray packet(const QString& barcode, const QDateTime& time);

    int csp2InitEx(int comPort) override
    {
        opened = comPort;
        return present ? 0 : -1;
    }
    int csp2Restore() override { return 0; }
    int csp2SetRetryCount(int) override { return present ? 0 : -1; }
    int csp2Interrogate() override { return present ? interrogateAnswer : -1; }
    int csp2ReadData() override { return present ? int(packets.size()) : -1; }
    int csp2GetPacket(QByteArray& packet, int index, int maxBytes) override;
    int csp2TimeStamp2StrEx(const QByteArray& stamp, QString& text, int maxChars) override;
    int csp2ClearData() override
    {
        ++clears;
        packets.clear();
        return 0;
    }
};

namespace modOpticon {

// The library the procedures call (the simulator until another is installed).
void setLibrary(std::shared_ptr<infOpticonLibrary> library);
std::shared_ptr<infOpticonLibrary> getLibrary();

bool connectToOpticonScanner(int comPort);
bool disconnectFromOpticonScanner();
// Shows "No Opticon Scanner Found" when the collector does not answer.
bool isOpticonScannerPresent();
// Every stored barcode with its scan time (duplicates kept, in the collector's order).
std::unique_ptr<clsTokenValuePairList> getOpticonScans();
// None for a packet that cannot be read, or whose count byte lies outside the packet.
std::unique_ptr<clsTokenValuePair> getIDTimePairFromScanner(int index);
bool clearOpticonScanner();

} // namespace modOpticon
