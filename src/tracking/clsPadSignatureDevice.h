#pragma once

#include "devices/infSignatureDevice.h"

#include <memory>

class SignaturePadSettings;
class infSignaturePad;

// A signature pad as the check-in screen's signature device: the pad with a display (kind 0) or
// the ink pad family (kind 1), started with the workstation's pad settings. Its picture is read
// through a private temporary file that is deleted at once.
class clsPadSignatureDevice : public infSignatureDevice
{
public:
    enum PadKind : int { pkDisplayPad = 0, pkInkPad = 1 };

    // The settings are the workstation's and must outlive the device; none starts nothing.
    clsPadSignatureDevice(const QString& name, int padKind, std::unique_ptr<infSignaturePad> pad,
                          const SignaturePadSettings* settings);
    ~clsPadSignatureDevice() override;

    QString getName() const override { return m_name; }
    int getPadKind() const { return m_kind; }
    infSignaturePad* getPad() const { return m_pad.get(); }
    void start() override;
    void stop() override;
    void clear() override;
    bool hasSignature() const override;
    QImage getSignature() const override;
    // Only the pad with a display shows an agreement.
    bool canShowAgreement() const override { return m_pad && m_kind == pkDisplayPad; }
    void prepareAgreement() override;
    bool showAgreement(const QString& text, std::function<void()> onSigned) override;
    void closeAgreement() override;
    bool isShowingAgreement() const override { return m_agreement; }

private:
    bool m_agreement = false;
    QString m_name;
    int m_kind;
    std::unique_ptr<infSignaturePad> m_pad;
    const SignaturePadSettings* m_settings;
};

// The signature device the workstation names for a check-in: a pad, or none when the name is the
// touch screen (the screen's own capture box serves) or names no known family. "Auto Detect" takes
// the first device that answers. touchScreen is set when the capture box is meant.
std::shared_ptr<infSignatureDevice> createWorkstationSignatureDevice(const QString& deviceName,
                                                                     const SignaturePadSettings* settings,
                                                                     bool& touchScreen);
