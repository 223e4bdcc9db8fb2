#pragma once

#include "devices/infSignaturePad.h"

#include <QImage>
#include <QList>
#include <QStringList>

// A pad for tests and machines without one: a test signs it with a picture; it keeps what it was
// told, so a test can read back the calls.
class clsSignaturePadSimulator : public infSignaturePad
{
public:
    explicit clsSignaturePadSimulator(bool connected = true) : m_connected(connected) {}

    // Signs the pad (a null picture: nothing signed). Signing works only while capture is on.
    void sign(const QImage& strokes);
    // Signs under the agreement on the display (only while one is shown) and reports the end of
    // signing, as the pad does when the signer presses its OK.
    void signAgreement(const QImage& strokes);
    // Makes the next writes fail.
    void setWriteFails(bool fails) { m_writeFails = fails; }

    bool isConnected() override { return m_connected; }
    void selectModel(const QString& classId) override { m_model = classId; }
    void setCaptureEnabled(bool on) override { m_capture = on; }
    bool isCaptureEnabled() const override { return m_capture; }
    void clear() override;
    void setPenWidth(int width) override { m_penWidth = width; }
    void setCustomColours(bool on) override { m_customColours = on; }
    void setForeColor(quint32 colour) override { m_fore = colour; }
    void setBackColor(quint32 colour) override { m_back = colour; }
    void setImageSize(const QSize& size) override
    {
        if (size.isValid())
            m_size = size;
    }
    void setImageFormat(int code) override { m_format = code; }
    void startCapture(int buttonStyle) override
    {
        m_buttonStyle = buttonStyle;
        m_capture = true;
    }
    void stopCapture() override { m_capture = false; }
    int getSignaturePoints() const override { return m_strokes.isNull() ? 0 : 1; }
    QString getSignatureData() const override { return m_strokes.isNull() ? QString() : QStringLiteral("signed"); }
    bool writeImage(const QString& path, const QSize& size = {}, int quality = 0) override;
    void setUpAgreement(bool agreementMode, bool displayIdleText, const QString& idleText, int lineTolerance) override;
    bool showAgreement(const QString& text) override;
    void stopAgreement() override { m_agreementActive = false; }
    void closeAgreement() override;
    bool isAgreementSigned() const override { return !m_agreementStrokes.isNull(); }
    bool saveAgreementSignature(const QString& path) override;
    void setAgreementSignedHandler(std::function<void()> handler) override { m_onAgreementSigned = std::move(handler); }

    // What the pad was told.
    QString getModel() const { return m_model; }
    int getPenWidth() const { return m_penWidth; }
    bool getCustomColours() const { return m_customColours; }
    quint32 getForeColor() const { return m_fore; }
    quint32 getBackColor() const { return m_back; }
    QSize getImageSize() const { return m_size; }
    int getImageFormat() const { return m_format; }
    int getButtonStyle() const { return m_buttonStyle; }
    int getClears() const { return m_clears; }
    // The agreement as the pad was told: its set-up, the text on display (empty when closed), and
    // whether a signing session runs.
    bool getAgreementMode() const { return m_agreementMode; }
    bool getDisplayIdleText() const { return m_displayIdleText; }
    QString getIdleText() const { return m_idleText; }
    int getLineTolerance() const { return m_lineTolerance; }
    QString getAgreementText() const { return m_agreementText; }
    bool isAgreementActive() const { return m_agreementActive; }
    // The size and quality of the last write.
    QSize getLastWriteSize() const { return m_lastWriteSize; }
    int getLastWriteQuality() const { return m_lastWriteQuality; }

private:
    bool writeStrokes(const QImage& strokes, const QString& path, const QSize& size, int quality) const;

    bool m_connected;
    bool m_capture = false;
    bool m_writeFails = false;
    QImage m_strokes;
    QString m_model;
    int m_penWidth = 1;
    bool m_customColours = false;
    quint32 m_fore = 0;
    quint32 m_back = 0xFFFFFF;
    QSize m_size{425, 165};
    int m_format = 0;
    int m_buttonStyle = 0;
    int m_clears = 0;
    QSize m_lastWriteSize;
    int m_lastWriteQuality = -1;
    bool m_agreementMode = false;
    bool m_displayIdleText = false;
    QString m_idleText;
    int m_lineTolerance = 0;
    QString m_agreementText;
    bool m_agreementActive = false;
    QImage m_agreementStrokes;
    std::function<void()> m_onAgreementSigned;
};

// A fingerprint reader for tests and machines without one: it answers from a script and writes
// its picture when a scan answers "written".
class clsFingerprintReaderSimulator : public infFingerprintReader
{
public:
    explicit clsFingerprintReaderSimulator(bool connected = true, const QImage& fingerprint = {});
    void setFingerprint(const QImage& image) { m_image = image; }
    void setSensorAnswer(int answer) { m_sensorAnswer = answer; }
    // The answers of the next scans, in turn; when they run out a scan writes the picture.
    void setScanAnswers(const QList<int>& answers) { m_scanAnswers = answers; }

    bool isConnected() override { return m_connected; }
    int openSensor(bool open) override;
    int scan(const QString& path) override;

    bool isSensorOpen() const { return m_open; }
    int getSensorOpenings() const { return m_openings; }

private:
    bool m_connected;
    QImage m_image;
    int m_sensorAnswer = sensorReady;
    QList<int> m_scanAnswers;
    bool m_open = false;
    int m_openings = 0;
};
