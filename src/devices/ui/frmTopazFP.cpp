/*
 * Takes one fingerprint through a reader object, writes it to the file path given by the caller
 * and shows it in a preview. InitializeDialog comes first: it stores the path and the reader kind,
 * creates the reader and decides whether scanning is enabled. A scan then either shows the written
 * file or empties the preview, and m_scanned follows that result. OK turns m_scanned into the
 * dialog's result code. The RF sensor is opened and closed here, while the optical reader never
 * gets an openSensor call.
 */
#include "devices/ui/frmTopazFP.h"

#include "base/modCLShare.h"
#include "devices/infSignaturePad.h"
#include "devices/modCaptureImage.h"
#include "text/modMessages.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

frmTopazFP::frmTopazFP(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Topaz Fingerprint Capture"));
    cmdScan = new QPushButton(QStringLiteral("Scan Fingerprint"), this);
    wHyperLabel_Clear = new QPushButton(QStringLiteral("Clear"), this);
    wHyperLabel_Clear->setFlat(true);
    wHyperLabel_Clear->setStyleSheet(QStringLiteral("QPushButton { color: palette(link); text-decoration: underline; border: none; }"));
    picPreview = new QLabel(this);
    picPreview->setFixedSize(200, 240);
    picPreview->setFrameShape(QFrame::Box);
    picPreview->setAlignment(Qt::AlignCenter);
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);

    auto* side = new QVBoxLayout;
    side->addWidget(cmdScan);
    side->addWidget(wHyperLabel_Clear);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picPreview);
    top->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(cmdScan, &QPushButton::clicked, this, &frmTopazFP::cmdScan_Click);
    connect(wHyperLabel_Clear, &QPushButton::clicked, this, &frmTopazFP::wHyperLabel_Clear_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmTopazFP::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTopazFP::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmTopazFP::cmdHelp_Click);
    modL10::localizeForm(this);
}

frmTopazFP::~frmTopazFP()
{
    // Only the RF sensor was opened by this dialog, so only that one is closed. It has to happen
    // here, while m_reader still owns the reader.
    if (m_reader && !m_optical)
        m_reader->openSensor(false);
}

// The path and m_optical are stored before initializeScanner() runs, because that method branches
// on m_optical.
void frmTopazFP::InitializeDialog(const QString& filePath, bool optical)
{
    m_filePath = filePath;
    m_optical = optical;
    m_reader = modCaptureImage::createFingerprintReader(optical);
    initializeScanner();
}

void frmTopazFP::enableScanning(bool enable)
{
    cmdScan->setEnabled(enable);
    wHyperLabel_Clear->setEnabled(enable);
}

void frmTopazFP::initializeScanner()
{
    // Without a reader both Scan and Clear are disabled, but the dialog stays usable: OK then
    // closes it as rejected because nothing was scanned.
    if (!m_reader) {
        enableScanning(false);
        return;
    }
    // The optical reader has no sensor to open at this point. The answer of isConnected() is not
    // used, so the buttons are enabled either way and a problem shows up at the scan.
    if (m_optical) {
        m_reader->isConnected();
        enableScanning(true);
        return;
    }
    switch (m_reader->openSensor(true)) {
    case infFingerprintReader::sensorInitFailed:
        enableScanning(false);
        modMessages::showMsgFingerprintInitFailed();
        break;
    case infFingerprintReader::sensorNoDevice:
        enableScanning(false);
        modMessages::showMsgNoScannerDevice();
        break;
    // Anything but the two failure codes counts as an open sensor.
    default:
        enableScanning(true);
        break;
    }
}

// Forgets the scan in the dialog only; a file already written stays on disk. Callers must
// therefore go by the dialog's result or getIsFingerprintScanned(), not by whether the file
// exists.
void frmTopazFP::emptyPreview()
{
    picPreview->clear();
    m_scanned = false;
}

// Reads the file back instead of relying on the reader's answer, so a file that does not decode as
// an image leaves m_scanned false. The picture keeps its proportions within the 200 by 240
// preview: one of 400 by 400 is drawn at 200 by 200.
void frmTopazFP::showScanned()
{
    QImageReader reader(m_filePath);
    const QImage image = reader.read();
    m_scanned = !image.isNull();
    if (m_scanned)
        picPreview->setPixmap(QPixmap::fromImage(image).scaled(picPreview->size(), Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation));
    else
        picPreview->clear();
}

void frmTopazFP::cmdScan_Click()
{
    if (!m_reader || m_filePath.isEmpty())
        return;
    const int answer = m_reader->scan(m_filePath);
    switch (answer) {
    case infFingerprintReader::scanWritten:
        showScanned();
        break;
    // An optical fault shows no message and leaves the preview and m_scanned as they were before
    // the scan.
    case infFingerprintReader::scanFault:
        if (!m_optical) {
            emptyPreview();
            modMessages::showMsgFingerprintScannerException();
        }
        break;
    case infFingerprintReader::scanNothing:
        emptyPreview();
        break;
    // The RF sensor is closed and opened again so that the next scan starts on a fresh session.
    // The message appears for both kinds of reader.
    case infFingerprintReader::scanNothingReopen:
        if (!m_optical) {
            m_reader->openSensor(false);
            m_reader->openSensor(true);
        }
        emptyPreview();
        modMessages::showMsgFingerprintNotScanned();
        break;
    default:
        break;
    }
}

void frmTopazFP::wHyperLabel_Clear_Click() { emptyPreview(); }

void frmTopazFP::cmdOk_Click() { done(m_scanned ? QDialog::Accepted : QDialog::Rejected); }

// Clears m_scanned first, so getIsFingerprintScanned() answers false even when a good scan was
// made before Cancel.
void frmTopazFP::cmdCancel_Click()
{
    m_scanned = false;
    done(QDialog::Rejected);
}

void frmTopazFP::cmdHelp_Click() { modMiscUtilities::showHelpTopic(0, 0); }
