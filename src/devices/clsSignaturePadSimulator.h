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
    // The size and quality of the last write.
    QSize getLastWriteSize() const { return m_lastWriteSize; }
    int getLastWriteQuality() const { return m_lastWriteQuality; }

private:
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
