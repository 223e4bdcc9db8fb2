/*
 * Reads barcodes with their scan times out of a portable collector, through whichever library is
 * installed. getOpticonScans asks for the number of stored packets and has
 * getIDTimePairFromScanner turn each into a barcode and time pair. Reading does not empty the
 * collector; clearOpticonScanner is a separate call. The simulator builds and answers packets in
 * the same layout that the reading code takes apart, so the two must change together.
 */
#include "devices/modOpticon.h"

#include "base/modCLShare.h"
#include "text/modMessages.h"
#include "util/clsTokenValuePairList.h"

#include <QDateTime>

namespace {
// With a count byte n the time stamp starts at n - 3 and takes 6 bytes, so 51 bytes allow a count
// of at most 48, a barcode of 43 characters.
constexpr int kPacketSize = 51;
constexpr int kStampSize = 31;
} // namespace

QByteArray clsOpticonSimulator::packet(const QString& barcode, const QDateTime& time)
{
    QByteArray p;
    const QByteArray code = barcode.toLatin1();
    // The count is the barcode length plus 5: "12345" gives 10. The reader gets the length back as
    // 10 - 5 and the stamp's offset as 10 - 3 = 7, just past the two leading bytes and the
    // barcode.
    p.append(char(code.size() + 5));
    p.append(char(0));
    p.append(code);
    p.append(char(time.time().second()));
    p.append(char(time.time().minute()));
    p.append(char(time.time().hour()));
    p.append(char(time.date().day()));
    p.append(char(time.date().month()));
    p.append(char(time.date().year() - 2000));
    return p;
}

int clsOpticonSimulator::csp2GetPacket(QByteArray& packet, int index, int maxBytes)
{
    if (!present || index < 0 || index >= packets.size())
        return -1;
    packet = packets.at(index).left(maxBytes);
    return int(packet.size());
}

int clsOpticonSimulator::csp2TimeStamp2StrEx(const QByteArray& stamp, QString& text, int maxChars)
{
    if (stamp.size() < 6)
        return -1;
    const auto b = [&](int i) { return int(quint8(stamp.at(i))); };
    // The bytes run from seconds up to the year, so they are taken in reverse. The zero padding
    // matters: getIDTimePairFromScanner parses the text with a fixed two-digit pattern.
    text = QStringLiteral("%1-%2-%3 %4:%5:%6")
               .arg(2000 + b(5))
               .arg(b(4), 2, 10, QLatin1Char('0'))
               .arg(b(3), 2, 10, QLatin1Char('0'))
               .arg(b(2), 2, 10, QLatin1Char('0'))
               .arg(b(1), 2, 10, QLatin1Char('0'))
               .arg(b(0), 2, 10, QLatin1Char('0'))
               .left(maxChars);
    return 0;
}

namespace modOpticon {
namespace {
std::shared_ptr<infOpticonLibrary>& installed()
{
    static std::shared_ptr<infOpticonLibrary> library = std::make_shared<clsOpticonSimulator>();
    return library;
}
} // namespace

void setLibrary(std::shared_ptr<infOpticonLibrary> library) { installed() = std::move(library); }
std::shared_ptr<infOpticonLibrary> getLibrary() { return installed(); }

bool connectToOpticonScanner(int comPort) { return getLibrary() && getLibrary()->csp2InitEx(comPort) == 0; }
bool disconnectFromOpticonScanner() { return getLibrary() && getLibrary()->csp2Restore() == 0; }

bool isOpticonScannerPresent()
{
    const auto library = getLibrary();
    if (!library)
        return false;
    if (library->csp2SetRetryCount(1) < 0) {
        modMessages::showMsgNoOpticonScannerFound();
        return false;
    }
    const int answer = library->csp2Interrogate();
    if (answer < 0) {
        modMessages::showMsgNoOpticonScannerFound();
        return false;
    }
    // A positive answer means not present, but without the message that a negative one shows.
    return answer == 0;
}

std::unique_ptr<clsTokenValuePair> getIDTimePairFromScanner(int index)
{
    const auto library = getLibrary();
    if (!library || index < 0)
        return nullptr;
    QByteArray packet;
    if (library->csp2GetPacket(packet, index, kPacketSize) < 0)
        return nullptr;
    // Zero padding makes the count byte readable even in an empty packet, which then has a count
    // of 0 and is refused below.
    packet = packet.leftJustified(kPacketSize, '\0', true);
    // The count byte tells where the barcode ends and the time stamp begins; one that points
    // outside the packet would read past it.
    const int n = quint8(packet.at(0));
    if (n < 5 || n - 3 + 6 > kPacketSize) {
        modCLShare::reportError(QStringLiteral("modOpticon.getIDTimePairFromScanner"), 5,
                                QStringLiteral("The collector's packet %1 gives a count of %2, outside its %3 bytes.")
                                    .arg(index)
                                    .arg(n)
                                    .arg(kPacketSize));
        return nullptr;
    }
    auto pair = std::make_unique<clsTokenValuePair>();
    pair->setToken(QString::fromLatin1(packet.mid(2, n - 5)));
    QString stamp;
    if (library->csp2TimeStamp2StrEx(packet.mid(n - 3), stamp, kStampSize) >= 0) {
        const QDateTime time = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // A stamp that is no valid date leaves the value unset; the barcode is still returned.
        if (time.isValid())
            pair->setValue(time);
    }
    return pair;
}

std::unique_ptr<clsTokenValuePairList> getOpticonScans()
{
    auto list = std::make_unique<clsTokenValuePairList>();
    list->setAllowDuplicateTokens(true);
    const auto library = getLibrary();
    if (!library)
        return list;
    const int count = library->csp2ReadData();
    // A negative count runs no pass, so a failed read gives an empty list. A packet that cannot be
    // read is left out and the later ones still follow.
    for (int i = 0; i < count; ++i)
        if (const auto pair = getIDTimePairFromScanner(i))
            list->addTokenValuePairObject(pair.get());
    return list;
}

bool clearOpticonScanner() { return getLibrary() && getLibrary()->csp2ClearData() >= 0; }

} // namespace modOpticon
