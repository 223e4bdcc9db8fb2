/*
 * Captures one signature and saves it as an image. Initialization settles the kind of source,
 * creates a pad object for kinds 0 and 1, shows either the pad prompt or the touch widget, and
 * starts the device. From then on m_kind selects the branch taken when clearing, testing for a
 * signature, writing and stopping. Ok writes the image while the signature is still held by the
 * device, then closes; closing goes through done, which stops or clears the source once.
 */
#include "devices/ui/frmSignatureCapture.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "devices/SignaturePadSettings.h"
#include "devices/infSignaturePad.h"
#include "devices/modCaptureImage.h"
#include "devices/ui/wSignatureCapture.h"
#include "text/modMessages.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "workstation/clsWorkstation.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

frmSignatureCapture::frmSignatureCapture(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Signature Capture"));
    m_stack = new QStackedWidget(this);
    m_padView = new QLabel(QStringLiteral("Please sign on the signature pad."), this);
    m_padView->setAlignment(Qt::AlignCenter);
    m_padView->setMinimumSize(425, 165);
    m_padView->setFrameShape(QFrame::Box);
    m_touch = new wSignatureCapture(this);
    m_stack->addWidget(m_padView);
    m_stack->addWidget(m_touch);

    wHyperLabel_Clear = new QPushButton(QStringLiteral("C&lear"), this);
    wHyperLabel_Clear->setFlat(true);
    wHyperLabel_Clear->setCursor(Qt::PointingHandCursor);
    wHyperLabel_Clear->setStyleSheet(QStringLiteral("QPushButton { color: palette(link); text-decoration: underline; border: none; }"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdSettings = new QPushButton(QStringLiteral("&Settings"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setDefault(true);

    auto* line1 = new QFrame(this);
    line1->setFrameShape(QFrame::HLine);
    auto* line2 = new QFrame(this);
    line2->setFrameShape(QFrame::HLine);
    auto* clearRow = new QHBoxLayout;
    clearRow->addStretch();
    clearRow->addWidget(wHyperLabel_Clear);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdSettings);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(line1);
    layout->addWidget(m_stack);
    layout->addLayout(clearRow);
    layout->addWidget(line2);
    layout->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, &frmSignatureCapture::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSignatureCapture::cmdCancel_Click);
    connect(cmdSettings, &QPushButton::clicked, this, &frmSignatureCapture::cmdSettings_Click);
    connect(wHyperLabel_Clear, &QPushButton::clicked, this, &frmSignatureCapture::wHyperLabel_Clear_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSignatureCapture::cmdHelp_Click);
    modL10::localizeForm(this);
}

// Defined here, where the pad's type is complete, because the header only forward-declares it and
// the unique_ptr has to delete it.
frmSignatureCapture::~frmSignatureCapture() = default;

// Settings handed in by the caller win over the workstation's. The result points at the settings
// object itself, not a copy, and is null when there is no workstation, so callers check it.
SignaturePadSettings* frmSignatureCapture::settings() const
{
    if (m_settings)
        return m_settings;
    // Fetched afresh: the settings dialog may have changed them.
    const auto workstation = modApp::getWorkstationOptions();
    return workstation ? &workstation->getWorkstationProfile().getDeviceOptions().GetSignaturePadOptions() : nullptr;
}

void frmSignatureCapture::InitializeDialog(const QString& filePath, const QString& deviceName, int padKind)
{
    m_filePath = filePath;
    m_deviceName = deviceName;
    // Kinds outside 0 to 2 fall back to 1: both -1 and 7 become the ink pad.
    m_kind = (padKind >= 0 && padKind <= 2) ? padKind : 1;
    if (m_kind != 2) {
        m_pad = modCaptureImage::createSignaturePad(m_kind);
        // The model is chosen before the device starts, and just for kind 1. If no pad could be
        // created the dialog still opens, but Ok will then find no signature.
        if (m_pad && m_kind == 1)
            m_pad->selectModel(modCaptureImage::getInterlinkDeviceClassID(deviceName));
    }
    m_stack->setCurrentWidget(m_kind == 2 ? static_cast<QWidget*>(m_touch) : m_padView);
    cmdSettings->setVisible(m_kind != 2);
    // Comes last because starting depends on the kind, the pad and its model being settled.
    startDevice();
}

void frmSignatureCapture::startDevice()
{
    switch (m_kind) {
    case 0:
        startTopazDevice();
        break;
    case 1:
        startIntegrisignDevice();
        break;
    default:
        // Cleared before starting, so that strokes from an earlier run are not taken for the new
        // signature.
        m_touch->clear();
        m_touch->start();
        break;
    }
}

void frmSignatureCapture::startTopazDevice()
{
    const SignaturePadSettings* s = settings();
    if (!s || !m_pad)
        return;
    s->startDisplayPad(*m_pad);
}

void frmSignatureCapture::startIntegrisignDevice()
{
    const SignaturePadSettings* s = settings();
    if (!s || !m_pad)
        return;
    s->startInkPad(*m_pad);
}

// A missing pad counts as no signature. The writing code in cmdOk_Click relies on this, since it
// uses m_pad without a check of its own.
bool frmSignatureCapture::hasSignature() const
{
    switch (m_kind) {
    case 0:
        return m_pad && m_pad->getSignaturePoints() > 0;
    case 1:
        return m_pad && !m_pad->getSignatureData().isEmpty();
    default:
        return m_touch->hasSignature();
    }
}

bool frmSignatureCapture::writeIntegrisignFile()
{
    const SignaturePadSettings* s = settings();
    // Without settings the size is the default QSize, which is invalid and is replaced by 0 by 0
    // in the call below.
    const QSize size = s ? SignaturePadSettings::pixelSize(s->getImageSize()) : QSize();
    static constexpr int kQualities[] = {10, 50, 100};
    const int q = s ? s->getImageQuality() : -1;
    // Turns the stored index into a quality value: 0 gives 10, 1 gives 50 and 2 gives 100. An
    // index out of range, or no settings at all, gives 0.
    const int quality = (q >= 0 && q <= 2) ? kQualities[q] : 0;
    return m_pad->writeImage(m_filePath, size.isValid() ? size : QSize(0, 0), quality);
}

void frmSignatureCapture::cmdOk_Click()
{
    // An empty signature shows the message and leaves the dialog open for another try.
    if (!hasSignature()) {
        modMessages::showMsgSignatureRequired();
        return;
    }
    bool written = true;
    // With an empty path nothing is written and the capture counts as successful.
    if (!m_filePath.isEmpty()) {
        switch (m_kind) {
        case 0:
            written = m_pad->writeImage(m_filePath);
            break;
        case 1:
            written = writeIntegrisignFile();
            if (!written)
                modCLShare::reportError(QStringLiteral("frmSignatureCapture.writeIntegrisignFile"), 5,
                                        QStringLiteral("The signature image could not be written."));
            break;
        default:
            written = m_touch->saveSignatureAsFile(m_filePath);
            break;
        }
        // A pad that says it wrote but left no file has not written.
        written = written && QFileInfo(m_filePath).size() > 0;
        if (!written && m_kind != 1)
            modCLShare::reportError(QStringLiteral("frmSignatureCapture.cmdOk_Click"), 5,
                                    QStringLiteral("The signature image could not be written to ") + m_filePath);
    }
    // A failed write also closes the dialog, but as rejected, so the caller can tell from either
    // the status or the result code.
    m_exitStatus = written;
    // The window disappears first, so it is not left on screen while done stops the device.
    hide();
    done(written ? QDialog::Accepted : QDialog::Rejected);
}

void frmSignatureCapture::cmdCancel_Click()
{
    m_exitStatus = false;
    done(QDialog::Rejected);
}

void frmSignatureCapture::cmdSettings_Click()
{
    // The button is hidden for the touch screen, but the slot is public and can still be called.
    if (m_kind == 2)
        return;
    // The ink pad's capture is halted while its settings are being edited; startDevice below
    // resumes it.
    if (m_kind == 1 && m_pad)
        m_pad->stopCapture();
    modDialogs::showSignaturePadSettingsDialog(m_deviceName);
    // Runs however the settings dialog was closed. The start functions fetch the settings again,
    // so changed values take effect here.
    startDevice();
}

void frmSignatureCapture::wHyperLabel_Clear_Click()
{
    switch (m_kind) {
    case 0:
        if (m_pad)
            m_pad->clear();
        // The display pad is started again after clearing, which applies its settings anew; the
        // other two kinds are just cleared.
        startTopazDevice();
        break;
    case 1:
        if (m_pad)
            m_pad->clear();
        break;
    default:
        m_touch->clear();
        break;
    }
}

void frmSignatureCapture::cmdHelp_Click() { modMiscUtilities::showHelpTopic(0, 0); }

// Accepting and rejecting a QDialog both end here, including Escape, so this is the one place that
// releases the source. m_stopped is not set back, so a dialog object serves a single capture.
// Clearing drops the signature, which is why the image has to be written before this is called.
void frmSignatureCapture::done(int result)
{
    if (!m_stopped) {
        m_stopped = true;
        if (m_kind == 0 && m_pad)
            m_pad->clear();
        else if (m_kind == 1 && m_pad)
            m_pad->stopCapture();
        else if (m_kind == 2)
            m_touch->clear();
    }
    QDialog::done(result);
}
