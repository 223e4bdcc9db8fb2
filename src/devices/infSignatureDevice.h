#pragma once

#include <QImage>
#include <QString>

#include <functional>

// A device that captures a signature: a pad, a capture box on the screen, or a simulator. The task
// screens start it when the signature step shows, ask it for the signature when the step is left,
// and stop it when they are done.
class infSignatureDevice
{
public:
    virtual ~infSignatureDevice() = default;
    virtual QString getName() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void clear() = 0;
    virtual bool hasSignature() const = 0;
    // The signature as a picture; null when there is none.
    virtual QImage getSignature() const = 0;

    // A device with a display can show an agreement and take the signature under it. prepareAgreement
    // readies the display (idle text) for a visit; showAgreement puts the text up, after which the
    // signature is the one given under it and onSigned runs when the signer has finished;
    // closeAgreement takes it down, after which start() captures plainly again. Other devices
    // answer false and ignore the calls.
    virtual bool canShowAgreement() const { return false; }
    virtual void prepareAgreement() {}
    virtual bool showAgreement(const QString& text, std::function<void()> onSigned)
    {
        Q_UNUSED(text);
        Q_UNUSED(onSigned);
        return false;
    }
    virtual void closeAgreement() {}
    virtual bool isShowingAgreement() const { return false; }

    // Writes the signature to the file (its format by the extension); false when there is none or
    // the file cannot be written.
    bool saveSignatureAsFile(const QString& path) const
    {
        return hasSignature() && !path.isEmpty() && getSignature().save(path);
    }
};

// A device for tests and machines without a pad: it answers with a fixed picture, or with no
// signature when given none; clearing it does not take the picture away, as if signed again.
class clsSignatureSimulator : public infSignatureDevice
{
public:
    explicit clsSignatureSimulator(const QImage& signature = {}) : m_signature(signature) {}
    QString getName() const override { return QStringLiteral("Signature Simulator"); }
    void start() override { ++m_starts; m_running = true; }
    void stop() override { m_running = false; }
    void clear() override { ++m_clears; }
    bool hasSignature() const override { return !m_signature.isNull(); }
    QImage getSignature() const override { return hasSignature() ? m_signature : QImage(); }

    void setSignature(const QImage& signature) { m_signature = signature; }
    bool isRunning() const { return m_running; }
    int getStarts() const { return m_starts; }
    int getClears() const { return m_clears; }

private:
    QImage m_signature;
    bool m_running = false;
    int m_clears = 0;
    int m_starts = 0;
};
