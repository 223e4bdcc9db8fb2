/*
 * Passes chip, stripe and RFID jobs to the encoder component and turns its replies into a yes or
 * no for the caller. Two kinds of failure are kept apart: a call that fails shows the
 * not-installed message, while a reply with a result code other than 0 shows or asks about the
 * component's own error. encodeChip lets the user go on after such an error; the stripe and RFID
 * calls end through finishOperation, which does not ask.
 */
#include "devices/modQuendelEncoder.h"

#include "data/core/modXML.h"
#include "devices/infCardEncoder.h"
#include "document/clsPrinterSettings.h"
#include "text/modMessages.h"

namespace modQuendelEncoder {

int parseCommandResult(const QString& reply, clsWDORecordset* records, QString& errorMessage)
{
    const modXML::CommandResult result = modXML::readCommandResult(reply);
    errorMessage = result.errorMessage;
    // Updates are applied before the result code is looked at, so a reply that reports an error
    // can still change the record.
    modXML::applyColumnUpdates(records, result);
    // A blank reply keeps its empty message; only the code of -1 marks it as a failure.
    if (!result.wellFormed && errorMessage.isEmpty() && !reply.trimmed().isEmpty())
        errorMessage = QStringLiteral("The encoder's answer could not be read.");
    return result.wellFormed ? result.resultCode : -1;
}

bool askContinueAfterError(const QString& errorMessage, bool standAlone, bool lastStep)
{
    // After the last step of a stand-alone run there is nothing to go on to, so the error is shown
    // without a question.
    if (standAlone && lastStep) {
        modMessages::showMsgEncodingError(errorMessage);
        return false;
    }
    // Printing asks about printing only at its last step; everything else asks about encoding.
    return modMessages::askContinueAfterEncodingError(errorMessage, !standAlone && lastStep);
}

bool encodeChip(const QString& settings, const clsPrinterSettings* printerSettings, bool standAlone, bool lastStep,
                clsWDORecordset* records)
{
    const QString name = printerSettings ? printerSettings->getPrinterName() : QString();
    const int type = printerSettings ? printerSettings->getPrinterType() : 0;
    const int pause = printerSettings ? printerSettings->GetEncoderMovementPause() : 0;
    const qintptr handle = 0; // no device context on this system: the component finds the printer by name
    const auto encoder = modCardEncoder::getEncoder();
    QString reply;
    if (!encoder || !encoder->encodeCard(settings, name, handle, type, standAlone, modXML::getRecordValuesXml(records),
                                         reply, pause)) {
        modMessages::showMsgEncoderErrorNotInstalled();
        return false;
    }
    QString error;
    const int code = parseCommandResult(reply, records, error);
    // The user is asked only when the code is not 0; a yes makes the outcome true although the
    // chip reported an error.
    const bool outcome = code == 0 || askContinueAfterError(error, standAlone, lastStep);
    // Encoding is ended when the run is given up or a stand-alone run reaches its last step. A
    // print job that goes on does not end it here. If ending fails, the result is false even for a
    // chip that was encoded.
    if ((code != 0 && !outcome) || (standAlone && lastStep)) {
        QString ignored;
        if (!encoder->endEncoding(settings, name, handle, type, ignored)) {
            modMessages::showMsgEncoderErrorNotInstalled();
            return false;
        }
    }
    return outcome;
}

namespace {
bool finishOperation(bool called, const QString& reply)
{
    if (!called) {
        modMessages::showMsgEncoderErrorNotInstalled();
        return false;
    }
    QString error;
    if (parseCommandResult(reply, nullptr, error) != 0) {
        modMessages::showMsgEncodingError(error);
        return false;
    }
    return true;
}
} // namespace

bool encodeMagStripe(const QString& track1, const QString& track2, const QString& track3, const QString& printerName,
                     int printerType, qintptr deviceHandle, int encoderPause)
{
    const auto encoder = modCardEncoder::getEncoder();
    QString reply;
    // Without a component the call is skipped and counts as failed, so finishOperation shows the
    // not-installed message.
    const bool called = encoder
                     && encoder->encodeMagneticStripe(track1, track2, track3, printerName, printerType, deviceHandle,
                                                      reply, encoderPause);
    return finishOperation(called, reply);
}

bool encodeRfid(const QString& data, const QString& printerName, int printerType,
                const RfidEncoderConfig* rfidSettings, int encoderPause)
{
    const auto encoder = modCardEncoder::getEncoder();
    QString reply;
    const bool called =
        encoder && encoder->encodeRfidTag(data, printerName, printerType, 2, rfidSettings, 0, reply, encoderPause);
    return finishOperation(called, reply);
}

bool configureEncoder(QString& settings, clsWDORecordset* records, bool secondEncoder, bool firstEncoderReady)
{
    const auto encoder = modCardEncoder::getEncoder();
    bool accepted = false;
    if (!encoder || !encoder->showConfiguration(settings, modXML::getRecordValuesXml(records), secondEncoder,
                                                firstEncoderReady, accepted)) {
        modMessages::showMsgEncoderErrorNotInstalled();
        return false;
    }
    // False here means the user declined, and no message is shown; the false above follows a
    // failed call.
    return accepted;
}

bool validateSettings(const QString& settings)
{
    const auto encoder = modCardEncoder::getEncoder();
    return encoder && encoder->validateSettings(settings);
}

} // namespace modQuendelEncoder
