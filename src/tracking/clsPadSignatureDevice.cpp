/*
 * Drives one signature pad through the general signature-device interface and turns a
 * workstation's device name into such a device. The factory at the end resolves the name to a pad
 * kind and hands the created pad over; start, stop and clear then steer it, and hasSignature and
 * getSignature read the result. The pad kind selects the calls for each family. The m_agreement
 * flag, set by showAgreement and dropped by closeAgreement, goes before the kind when a capture is
 * stopped or a signed agreement is read.
 */
#include "tracking/clsPadSignatureDevice.h"

#include "devices/SignaturePadSettings.h"
#include "devices/infSignaturePad.h"
#include "devices/modCaptureImage.h"
#include "workstation/clsWorkstationDevices.h"

#include <QDir>
#include <QTemporaryFile>

#include <algorithm>

clsPadSignatureDevice::clsPadSignatureDevice(const QString& name, int padKind, std::unique_ptr<infSignaturePad> pad,
                                             const SignaturePadSettings* settings)
    : m_name(name), m_kind(padKind), m_pad(std::move(pad)), m_settings(settings)
{
}

// Defined here, where infSignaturePad is a complete type: the unique_ptr could not delete a type
// that the header only forward-declares.
clsPadSignatureDevice::~clsPadSignatureDevice() = default;

void clsPadSignatureDevice::start()
{
    const SignaturePadSettings* s = m_settings;
    if (!s || !m_pad)
        return;
    // An agreement still open is closed first, so that its flag and its signed handler do not
    // carry over into the new capture.
    if (m_agreement)
        closeAgreement();
    if (m_kind == pkInkPad) {
        m_pad->clear();
        s->startInkPad(*m_pad);
        return;
    }
    s->startDisplayPad(*m_pad);
}

void clsPadSignatureDevice::stop()
{
    if (!m_pad)
        return;
    // The flag stays set after this stop, so getSignature still asks for the agreement's signature
    // until closeAgreement drops the flag.
    if (m_agreement) {
        m_pad->stopAgreement();
        return;
    }
    if (m_kind == pkInkPad) {
        m_pad->stopCapture();
        return;
    }
    m_pad->clear();
    m_pad->setCaptureEnabled(false);
}

void clsPadSignatureDevice::clear()
{
    if (m_pad)
        m_pad->clear();
}

bool clsPadSignatureDevice::hasSignature() const
{
    if (!m_pad)
        return false;
    if (m_agreement && m_pad->isAgreementSigned())
        return true;
    // An agreement that is shown but not signed falls through to this test as well.
    return m_kind == pkInkPad ? !m_pad->getSignatureData().isEmpty() : m_pad->getSignaturePoints() > 0;
}

QImage clsPadSignatureDevice::getSignature() const
{
    if (!hasSignature())
        return {};
    // The pad writes files only: a private file, removed when this returns.
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("rallyon-signature-XXXXXX.png")));
    if (!file.open())
        return {};
    // Closing releases the handle but keeps the file and its name, so the pad can write to that
    // path. The file is deleted when the object leaves scope, after the picture has been loaded
    // into memory.
    file.close();
    bool written = false;
    if (m_agreement && m_pad->isAgreementSigned()) {
        written = m_pad->saveAgreementSignature(file.fileName());
    } else if (m_kind == pkInkPad) {
        static constexpr int kQualities[] = {10, 50, 100};
        // Without settings the index is -1, which fails the range test below and passes 0 as
        // quality; index 1 passes 50. An invalid size is passed as 0 by 0.
        const int q = m_settings ? m_settings->getImageQuality() : -1;
        const QSize size = m_settings ? SignaturePadSettings::pixelSize(m_settings->getImageSize()) : QSize();
        written = m_pad->writeImage(file.fileName(), size.isValid() ? size : QSize(0, 0),
                                    (q >= 0 && q <= 2) ? kQualities[q] : 0);
    } else {
        written = m_pad->writeImage(file.fileName());
    }
    QImage picture;
    if (written)
        picture.load(file.fileName(), "PNG");
    return picture;
}

void clsPadSignatureDevice::prepareAgreement()
{
    if (!canShowAgreement() || !m_settings)
        return;
    m_pad->setUpAgreement(true, m_settings->getDisplayIdleText(), m_settings->getIdleText(),
                          m_settings->getLineTolerance());
}

bool clsPadSignatureDevice::showAgreement(const QString& text, std::function<void()> onSigned)
{
    if (!canShowAgreement() || !m_settings)
        return false;
    // The plain capture is off while the pad shows the agreement.
    m_pad->clear();
    m_pad->setCaptureEnabled(false);
    m_pad->setAgreementSignedHandler(std::move(onSigned));
    // The pad's answer becomes the state, so isShowingAgreement is true only if the pad accepted
    // the text. The handler is set before this call, so it is in place once the text appears.
    m_agreement = m_pad->showAgreement(text);
    return m_agreement;
}

void clsPadSignatureDevice::closeAgreement()
{
    if (!m_pad)
        return;
    m_pad->closeAgreement();
    m_pad->setAgreementSignedHandler({});
    m_agreement = false;
}

std::shared_ptr<infSignatureDevice> createWorkstationSignatureDevice(const QString& deviceName,
                                                                     const SignaturePadSettings* settings,
                                                                     bool& touchScreen)
{
    // Cleared first, so a null result with false means that no device was found, and a null result
    // with true means the capture box.
    touchScreen = false;
    QString name = deviceName;
    if (name == clsWorkstationDevices::kAutoDetect) {
        modCaptureImage::retrieveAcquisitionDevices();
        name = modCaptureImage::getFirstSignatureDevice();
    }
    if (name.isEmpty())
        return nullptr;
    if (modCaptureImage::isTouchscreenSignature(name)) {
        touchScreen = true;
        return nullptr;
    }
    int kind = -1;
    // This family matches on a part of the name in any case, the other one only on the exact name.
    // A name that fits neither keeps kind at -1 and yields no device.
    if (name.toLower().contains(QLatin1String("interlink")))
        kind = clsPadSignatureDevice::pkInkPad;
    else if (name == modCaptureImage::topazSignaturePadName())
        kind = clsPadSignatureDevice::pkDisplayPad;
    if (kind < 0)
        return nullptr;
    auto pad = modCaptureImage::createSignaturePad(kind);
    if (!pad)
        return nullptr;
    if (kind == clsPadSignatureDevice::pkInkPad)
        pad->selectModel(modCaptureImage::getInterlinkDeviceClassID(name));
    return std::make_shared<clsPadSignatureDevice>(name, kind, std::move(pad), settings);
}
