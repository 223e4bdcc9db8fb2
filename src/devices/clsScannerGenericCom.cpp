/*
 * Parses licence text that the caller has already received and keeps the result for field queries.
 * SCAN picks a parser by looking for a marker character near the start, and getTextData then reads
 * from the list it stored, so SCAN must succeed first. The rest saves, restores and copies the
 * choice of a serial port and its settings, which this class stores but does not open.
 */
#include "devices/clsScannerGenericCom.h"

#include "base/modClasses.h"
#include "devices/modAAMVADriversLicense.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modL10.h"

RALLYON_REGISTER_CLASS(clsScannerGenericCom);

namespace {
const QString kUseComPort = QStringLiteral("UseComPort");
const QString kCommPortSettings = QStringLiteral("CommPortSettings");

// The port's keys, as the workstation's communication-port settings write them.
QString writePort(const ComPortSettings& p)
{
    // The port's values form a block of their own, which writeObject nests inside the scanner's
    // block.
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(kCommPortSettings, s.writeValue(QStringLiteral("PortNumber"), p.portNumber)
                                               + s.writeValue(QStringLiteral("BaudRate"), p.baudRate)
                                               + s.writeValue(QStringLiteral("Parity"), p.parity)
                                               + s.writeValue(QStringLiteral("DataBits"), p.dataBits)
                                               + s.writeValue(QStringLiteral("StopBits"), p.stopBits)
                                               + s.writeString(QStringLiteral("PortName"), p.portName));
}

void readPort(const QString& text, ComPortSettings& p)
{
    // Empty text leaves the port settings as they were. In any other text, a key that is absent
    // falls back to the value of a default ComPortSettings.
    if (text.trimmed().isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    const ComPortSettings d;
    p.portNumber = s.readInt(text, QStringLiteral("PortNumber"), d.portNumber);
    p.baudRate = s.readInt(text, QStringLiteral("BaudRate"), d.baudRate);
    p.parity = s.readInt(text, QStringLiteral("Parity"), d.parity);
    p.dataBits = s.readInt(text, QStringLiteral("DataBits"), d.dataBits);
    p.stopBits = s.readInt(text, QStringLiteral("StopBits"), d.stopBits);
    p.portName = s.readString(text, QStringLiteral("PortName"), d.portName);
}
} // namespace

QString clsScannerGenericCom::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(kUseComPort, m_useComPort) + writePort(m_comSettings));
}

bool clsScannerGenericCom::readObject(const QString& text)
{
    // Nothing saved is not an error: the current settings stay and the call succeeds.
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // The nested port block is taken separately, and the flag is then read from the scanner's own
    // text. Without a saved flag the port is not used.
    const QString port = s.takeBlock(own, kCommPortSettings);
    m_useComPort = s.readBoolean(own, kUseComPort, false);
    readPort(s.readBlock(port, kCommPortSettings), m_comSettings);
    return true;
}

bool clsScannerGenericCom::assignObject(const infPersistentObject& other)
{
    // The cast is needed because getComSettings is not const; the other scanner is only read. Its
    // settings are copied by value, and a null pointer from it gives the defaults. The last parsed
    // data is not copied.
    auto* scanner = const_cast<infScanner*>(dynamic_cast<const infScanner*>(&other));
    if (!scanner)
        return false;
    m_type = scanner->getType();
    m_useComPort = scanner->getUseComPort();
    setComSettings(scanner->getComSettings());
    return true;
}

bool clsScannerGenericCom::SCAN(bool retrieveMessage, QString& message, const QString& data)
{
    Q_UNUSED(retrieveMessage);
    // Empty input fails without a message, unlike the two failures below, which set one whatever
    // retrieveMessage says.
    if (data.isEmpty())
        return false;
    const int at = data.indexOf(u'@');
    const int percent = data.indexOf(u'%');
    std::unique_ptr<clsTokenValuePairList> parsed;
    // The marker must be among the first nine characters, positions 0 to 8, which allows for a
    // short prefix. '@' is tested first: with '%' at 2 and '@' at 5 the text goes to the PDF417
    // parser.
    if (at >= 0 && at < 9) {
        parsed = modAAMVADriversLicense::parsePDF417Data(data);
    } else if (percent >= 0 && percent < 9) {
        parsed = modAAMVADriversLicense::parseMagStripeData(data);
    } else {
        message = modL10::translate(QStringLiteral("The ID card format was not recognized. Try scanning the card again or "))
                  + modL10::translate(QStringLiteral("use a different driver's license or ID card."));
        // Unrecognised text returns before m_lastData is touched, so the previous card's fields
        // remain readable.
        return false;
    }
    // From here the previous card's data is gone, even if the new text turns out to hold nothing.
    m_lastData = std::move(parsed);
    if (!m_lastData || m_lastData->isEmpty()) {
        message = modL10::translate(QStringLiteral("An error occurred while processing the scanned data."));
        return false;
    }
    return true;
}

bool clsScannerGenericCom::getTextData(int fieldCode, QString& value, bool retrieveMessage, QString& message)
{
    Q_UNUSED(retrieveMessage);
    Q_UNUSED(message);
    if (!m_lastData)
        return false;
    // Tokens are keyed by the field code in decimal, so code 12 looks up "12".
    value = m_lastData->getValueForToken(QString::number(fieldCode)).toString().trimmed();
    return true;
}

bool clsScannerGenericCom::getImageData(int fieldCode, QImage& image, bool retrieveMessage, QString& message)
{
    Q_UNUSED(fieldCode);
    Q_UNUSED(image);
    Q_UNUSED(retrieveMessage);
    Q_UNUSED(message);
    // Succeeds without touching image, since this reader delivers text only.
    return true;
}
