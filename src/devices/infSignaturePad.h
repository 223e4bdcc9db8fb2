#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <functional>

// A signature pad wired to the computer. The calls are those the capture screens make of the two
// pad families: the pad with its own display (kind 0) and the ink pad family chosen by model
// (kind 1). There is no driver for either on this platform; the simulator stands in.
class infSignaturePad
{
public:
    virtual ~infSignaturePad() = default;

    // Whether the pad answers on its port (the detection test).
    virtual bool isConnected() = 0;
    // Kind 1: the model, by its class identifier.
    virtual void selectModel(const QString& classId) = 0;
    // Capture on or off.
    virtual void setCaptureEnabled(bool on) = 0;
    virtual bool isCaptureEnabled() const = 0;
    virtual void clear() = 0;
    virtual void setPenWidth(int width) = 0;
    // Ink and background as 0x00BBGGRR; kind 0 uses the colours only when custom colours are on.
    virtual void setCustomColours(bool on) = 0;
    virtual void setForeColor(quint32 colour) = 0;
    virtual void setBackColor(quint32 colour) = 0;
    // The image's size in pixels; an invalid size keeps the pad's own.
    virtual void setImageSize(const QSize& size) = 0;
    // Kind 0: the image format code (0 plain, 3, 4).
    virtual void setImageFormat(int code) = 0;
    // Kind 1: start capturing with the pad's button set.
    virtual void startCapture(int buttonStyle) = 0;
    // Kind 1: stop capturing.
    virtual void stopCapture() = 0;
    // How much is signed: above 0 when the pad holds a signature.
    virtual int getSignaturePoints() const = 0;
    // Kind 1: the captured signature data; empty when nothing was signed.
    virtual QString getSignatureData() const = 0;
    // Writes the signature image; a valid size overrides the set one; quality 0 to 100 (0: the
    // writer's own). False when it was not written.
    virtual bool writeImage(const QString& path, const QSize& size = {}, int quality = 0) = 0;

    // Kind 0, an agreement on the pad's display, signed under it. Set up once per visit: agreement
    // mode on, and the text the pad shows while idle (when displayIdleText) with the line tolerance
    // of its text layout. Then the text is shown and the signer signs; the pad reports the end of
    // signing through the handler. Stopping ends the signing session; closing takes the agreement
    // off the display.
    virtual void setUpAgreement(bool agreementMode, bool displayIdleText, const QString& idleText,
                                int lineTolerance) = 0;
    virtual bool showAgreement(const QString& text) = 0;
    virtual void stopAgreement() = 0;
    virtual void closeAgreement() = 0;
    virtual bool isAgreementSigned() const = 0;
    // Writes the signature given under the agreement; false when none or not written.
    virtual bool saveAgreementSignature(const QString& path) = 0;
    virtual void setAgreementSignedHandler(std::function<void()> handler) = 0;
};

// A fingerprint reader. The answers are the reader's own codes.
class infFingerprintReader
{
public:
    virtual ~infFingerprintReader() = default;
    enum SensorAnswer : int { sensorReady = 0, sensorInitFailed = 1, sensorNoDevice = 2 };
    enum ScanAnswer : int { scanWritten = 0, scanFault = 1, scanNothing = 2, scanNothingReopen = 3 };

    // The presence test: the RF reader's sensor switched on, or the optical reader's query.
    virtual bool isConnected() = 0;
    // Opens (true) or closes (false) the sensor: a SensorAnswer when opening, 0 when closing.
    virtual int openSensor(bool open) = 0;
    // Scans one fingerprint into the file: a ScanAnswer.
    virtual int scan(const QString& path) = 0;
};
