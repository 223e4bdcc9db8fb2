/*
 * Hosts a camera controller in a dialog and lets the user accept once a photo has been taken. The
 * controller writes to the file named through InitializeDialog, and its photoTaken signal unlocks
 * OK. Each way of finishing the dialog goes through done, which closes the controller first.
 */
#include "devices/ui/frmCaptureCanonEOS.h"

#include "devices/ui/wCameraController.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmCaptureCanonEOS::frmCaptureCanonEOS(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Photo Capture"));
    wCameraController1 = new wCameraController(this);
    wCameraController1->setObjectName(QStringLiteral("wCameraController"));
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    // Ok hands the file to the caller, so it waits for a photo in it.
    cmdOk->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wCameraController1);
    layout->addWidget(separator);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmCaptureCanonEOS::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCaptureCanonEOS::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmCaptureCanonEOS::cmdHelp_Click);
    connect(wCameraController1, &wCameraController::photoTaken, cmdOk, [this] { cmdOk->setEnabled(true); });

    // When the host fails to initialize, the camera is not started but the dialog still opens,
    // with OK disabled.
    if (wCameraController1->initializeHost())
        wCameraController1->start();
    modL10::localizeForm(this);
}

// The controller is a child widget, deleted only later by the base class destructor, so it is
// still valid here.
frmCaptureCanonEOS::~frmCaptureCanonEOS() { wCameraController1->stop(); }

void frmCaptureCanonEOS::InitializeDialog(const QString& fileName)
{
    wCameraController1->setFileName(fileName);
    wCameraController1->setFocus();
}

void frmCaptureCanonEOS::cmdOk_Click()
{
    // Read before done, which closes the controller.
    m_exitStatus = wCameraController1->isPhotoTaken();
    done(m_exitStatus ? QDialog::Accepted : QDialog::Rejected);
}

void frmCaptureCanonEOS::cmdCancel_Click() { done(QDialog::Rejected); }

void frmCaptureCanonEOS::cmdHelp_Click() { modMiscUtilities::showHelpTopic(0, 0); }

// QDialog's reject also ends in this virtual method, so Escape and the window's close button
// release the camera too, not just the two buttons.
void frmCaptureCanonEOS::done(int result)
{
    wCameraController1->closeControl();
    QDialog::done(result);
}
