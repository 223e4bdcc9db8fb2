/*
 * Asks for a replacement when the file of an image path is missing and saves the chosen picture at
 * that same path. InitializeDialog has to run first, as it supplies both the path shown to the
 * user and the target of the save. The image source control then turns Save on and off as its
 * picture comes and goes. Saving closes the dialog whether or not the write worked, and the exit
 * status carries the outcome.
 */
#include "devices/ui/frmDBImagePathCapture.h"

#include "base/modCLShare.h"
#include "devices/modImagePath.h"
#include "devices/ui/wImageSource.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmDBImagePathCapture::frmDBImagePathCapture(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Image Missing"));
    lblMissingFile = new QLabel(this);
    lblMissingFile->setProperty("tag", QStringLiteral("DNT"));
    lblMissingFile->setWordWrap(true);
    wImageSource1 = new wImageSource(this);
    cmdSave = new QPushButton(QStringLiteral("Save"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdSave->setDefault(true);
    // Nothing can be saved until the control signals imageChanged with true.
    cmdSave->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdSave);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMissingFile);
    layout->addWidget(wImageSource1, 1);
    layout->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, &frmDBImagePathCapture::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDBImagePathCapture::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDBImagePathCapture::cmdHelp_Click);
    connect(wImageSource1, &wImageSource::imageChanged, cmdSave, &QPushButton::setEnabled);
    modL10::localizeForm(this);
}

void frmDBImagePathCapture::InitializeDialog(const QString& imagePath, const clsDBColumnFormatBinary* options)
{
    m_path = imagePath;
    // The caption alone goes through translation; the path is appended as it stands.
    lblMissingFile->setText(modL10::translate(QStringLiteral("File Missing:")) + imagePath);
    wImageSource1->setImageOptions(options);
}

void frmDBImagePathCapture::cmdSave_Click()
{
    // Checked again at the moment of saving, whatever the state of the button; the dialog stays
    // open so an image can still be chosen.
    if (!wImageSource1->hasImage()) {
        modMessages::showMsgImageNotPresent();
        return;
    }
    QString error;
    // The result goes straight into m_exitStatus, and the error text is used for the message when
    // it is false.
    m_exitStatus = modImagePath::saveImage(wImageSource1->getSelectedImage(), m_path, -1, 0, &error);
    // A failed write says why, rather than leaving the caller to find no file.
    if (!m_exitStatus)
        modCLShare::showMessage(QStringLiteral("The image could not be saved as %1: %2").arg(m_path, error),
                                modCLShare::vbOKOnly | modCLShare::vbExclamation, {}, false);
    done(m_exitStatus ? QDialog::Accepted : QDialog::Rejected);
}

void frmDBImagePathCapture::cmdCancel_Click()
{
    // Set explicitly, so GetExitStatus is false after a cancel regardless of what came before.
    m_exitStatus = false;
    done(QDialog::Rejected);
}

void frmDBImagePathCapture::cmdHelp_Click() { modMiscUtilities::showHelpTopic(0, 0); }
