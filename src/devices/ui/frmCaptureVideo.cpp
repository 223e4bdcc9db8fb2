/*
 * Shows a live preview and writes the frame the user picks to a bmp file at the path given by
 * setFileName. The preview control drives the dialog: it switches Ok on and off, and selecting an
 * image in it runs the same code as Ok. The path has to be set beforehand, because without one
 * nothing is written and the dialog ends as rejected.
 */
#include "devices/ui/frmCaptureVideo.h"

#include "base/modCLShare.h"
#include "devices/ui/wCaptureVideo.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QPushButton>
#include <QVBoxLayout>

frmCaptureVideo::frmCaptureVideo(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Capture Live Image"));
    auto* frame = new QGroupBox(this);
    wCaptureVideo1 = new wCaptureVideo(frame);
    (new QVBoxLayout(frame))->addWidget(wCaptureVideo1);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    // Stays off until the control reports a valid image through eveIsImageValid.
    cmdOk->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmCaptureVideo::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCaptureVideo::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmCaptureVideo::cmdHelp_Click);
    connect(wCaptureVideo1, &wCaptureVideo::eveIsImageValid, cmdOk, &QPushButton::setEnabled);
    connect(wCaptureVideo1, &wCaptureVideo::eveImageSelected, this, &frmCaptureVideo::cmdOk_Click);
    modL10::localizeForm(this);
}

void frmCaptureVideo::setDriverName(const QString& name) { wCaptureVideo1->setDriverName(name); }

void frmCaptureVideo::cmdOk_Click()
{
    const QImage image = wCaptureVideo1->getImage();
    if (!image.isNull() && !m_filePath.isEmpty()) {
        // The format is named explicitly, so the suffix of the path does not decide it.
        QImageWriter writer(m_filePath, "bmp");
        // Format_RGB888 has 24 bits a pixel and no alpha channel, so transparency is not carried
        // into the file.
        m_exitStatus = writer.write(image.convertToFormat(QImage::Format_RGB888));
        if (!m_exitStatus)
            modCLShare::reportError(QStringLiteral("frmCaptureVideo.cmdOk_Click"), 5, writer.errorString());
    }
    // The dialog closes after a failed write too; the caller tells the cases apart by the result
    // or GetExitStatus.
    done(m_exitStatus ? QDialog::Accepted : QDialog::Rejected);
}

void frmCaptureVideo::cmdCancel_Click()
{
    m_exitStatus = false;
    done(QDialog::Rejected);
}

void frmCaptureVideo::cmdHelp_Click() { modMiscUtilities::showHelpTopic(0, 0); }
