/*
 * Runs a registration as a chain of frames inside one widget: enterStep prepares a frame,
 * validateActiveFrame decides whether Next may leave it, and completeRegistration saves and
 * reports at the end. The order of steps comes from nextStep over the values that stepInputs
 * gathers anew from card source, workstation profile and devices. Entries and captures collect in
 * the wrdRegistration form and in picture members until the save. The host supplies card source,
 * location and background through signals and receives the button states the same way. Initialize
 * belongs before ResetUI, since it picks the devices and the badge-number column that the first
 * move already consults.
 */
#include "tracking/ui/wNewRecord.h"

#include "admin/modWatchList.h"
#include "base/modApp.h"
#include "base/clsBoundingBox.h"
#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/query/modWDOMisc.h"
#include "document/clsPrinterSettings.h"
#include "objects/modTaggedField.h"
#include "print/modPrint.h"
#include "base/infPrintTarget.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOAutoUpdates.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wRecordData.h"
#include "base/modDialogs.h"
#include "data/core/modDBPicture.h"
#include "data/format/clsImageAttributes.h"
#include "tracking/clsPadSignatureDevice.h"
#include "devices/infSignatureDevice.h"
#include "devices/infSignaturePad.h"
#include "devices/modCaptureImage.h"
#include "devices/modAccessControl.h"
#include "devices/clsScannerAssureTec.h"
#include "devices/modScanner.h"
#include "document/infScanner.h"
#include "data/format/clsWDORecordView.h"
#include "platform/TaggedTextSerializer.h"
#include <QApplication>
#include "workstation/clsWorkstationDevices.h"
#include "devices/ui/wSignatureCapture.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoTypes.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modCommonDialog.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsHostLookupSettings.h"
#include "tracking/clsOptionsNDA.h"
#include "tracking/clsOptionsPGImageCapture.h"
#include "tracking/clsOptionsPGTrack.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/modAdminLogCodes.h"
#include "tracking/modAgreementFiles.h"
#include "tracking/modAutoUpdate.h"
#include "tracking/modCheckInSteps.h"
#include "tracking/modVACheckInOut.h"
#include "tracking/ui/frmDuplicateRecordMatch.h"
#include "tracking/ui/modScannerPictures.h"
#include "admin/clsAdminAccUser.h"
#include "text/modProductCaption.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "tracking/ui/wManualUpdateFields.h"
#include "data/core/clsWDOConnection.h"
#include "data/session/clsWDOCommand.h"
#include "tracking/ui/wNDAViewer.h"
#include "util/clsItemDescList.h"
#include "util/clsSelectionList.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationProfile.h"

#include <QBuffer>
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QBrush>
#include <QPalette>
#include <QPointer>
#include <QTransform>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

using namespace modRegistrationSteps;

namespace {
// Held in a function-local static, so one source serves every wNewRecord of the process and exists
// at first use whatever the order of static initialisation. While it is empty,
// cmdPhotoCapture_Click goes to the camera through acquirePhoto.
wNewRecord::PictureSource& photoSource()
{
    static wNewRecord::PictureSource source;
    return source;
}
// Shared by every wNewRecord like the photo source. Empty means that cmdScanFingerprint_Click asks
// the reader through scanFingerprint.
wNewRecord::PictureSource& fingerprintSource()
{
    static wNewRecord::PictureSource source;
    return source;
}
// Empty at first. checkRegistrationAgainstWatchList takes a copy and, when that is empty, puts its
// own lambda over modWatchList in its place.
WatchListCheck& watchListService()
{
    static WatchListCheck check;
    return check;
}

QString t(const QString& text) { return modL10::translate(text); }

QLabel* titleLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(t(text), parent);
    QFont f = l->font();
    // Relative to the default font, so a 9-point default gives a 15-point title and a larger
    // system font enlarges the titles with it.
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* textLabel(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setWordWrap(true);
    return l;
}

// The name stays untranslated while the caption is translated, so a lookup by object name works in
// any display language.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(t(caption), parent);
    b->setObjectName(name);
    return b;
}

// Scales to the largest size that fits the box with the proportions kept: 400 x 300 into a box of
// 200 x 250 becomes 200 x 150. Pictures smaller than the box are enlarged. A null picture gives a
// null pixmap, which leaves a label empty.
QPixmap fitted(const QImage& picture, const QSize& box)
{
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The image format of a capture file: its extension decides, else the options' file type.
QByteArray imageFormatFor(const QString& path, int fileType)
{
    // A path ending in .JPG gives "jpg" even when fileType is ipfPNG. The file type counts just
    // for a path without an extension, and a type not listed below falls back to bmp.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!suffix.isEmpty())
        return suffix.toLatin1();
    switch (fileType) {
    case ipfJPEG: return "jpg";
    case ipfPNG: return "png";
    case ipfTIFF: return "tiff";
    default: return "bmp";
    }
}

// Capture files hold a person's face, signature or fingerprint: readable by the owner only.
bool writePrivateImage(const QImage& picture, const QString& path, int fileType, int quality)
{
    // mkpath creates missing parent folders and also succeeds when the folder is already there, so
    // a false answer means the folder cannot be had.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    // The permissions given to open apply to a file that open creates. A file that was there
    // before is truncated but keeps its old permissions, so they are set again before the first
    // byte is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Format_RGB888 drops any alpha channel, which not every target format can hold. A quality of
    // 0 or less becomes -1, Qt's request for the format's default.
    const bool ok = picture.convertToFormat(QImage::Format_RGB888).save(&file, imageFormatFor(path, fileType).constData(),
                                                                        quality > 0 ? quality : -1);
    file.close();
    // A failed save may have left part of a picture, so the file is removed instead of being taken
    // for a capture later.
    if (!ok)
        QFile::remove(path);
    return ok;
}

// Parsed from the card source's kept text at each call, so a changed agreement is picked up the
// next time it is needed. Without a card source the options stay as their constructor leaves them.
clsOptionsNDA registrationAgreement(const clsAdminResCardSource* cs)
{
    clsOptionsNDA options;
    if (cs)
        options.readObject(cs->getTrackOptions().getKeptText(QStringLiteral("RegistrationNDAOptions")));
    return options;
}

// Encodes in memory without loss. It is the fallback of reducedBytes when the column's format
// yields no reduced file.
QByteArray pngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}
} // namespace

// This setter and the two below replace a source for the whole process, not for one widget.
// Handing in an empty function brings back the built-in way.
void wNewRecord::setPhotoSource(PictureSource source) { photoSource() = std::move(source); }
void wNewRecord::setFingerprintSource(PictureSource source) { fingerprintSource() = std::move(source); }
void wNewRecord::setWatchListCheck(WatchListCheck check) { watchListService() = std::move(check); }

wNewRecord::wNewRecord(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wNewRecord"));
    buildFrames();
    // Single-shot, because a finished registration should move on once. Its interval is set by
    // showSummary, and moveToNextFrame stops it so that a late tick cannot skip a step.
    tmrResultFinish = new QTimer(this);
    tmrResultFinish->setSingleShot(true);
    connect(tmrResultFinish, &QTimer::timeout, this, &wNewRecord::tmrResultFinish_Timer);
    tmrAutoScan = new QTimer(this);
    // One poll every two seconds, but just while the scan step is active with an auto-feeding
    // stScanShell scanner: enterStep starts the timer there, and moveToNextFrame, hideEvent and
    // applyScannedData stop it.
    tmrAutoScan->setInterval(2000);
    connect(tmrAutoScan, &QTimer::timeout, this, &wNewRecord::tmrAutoScan_Timer);
}

// The body runs before Qt deletes the child widgets, so the signature box that m_signatureDevice
// may point to is still alive here. A device handed in by the host can outlive this widget and is
// therefore stopped instead of being left capturing.
wNewRecord::~wNewRecord()
{
    disableAssureTecScanner();
    if (m_signatureDevice)
        m_signatureDevice->stop();
}

namespace {
// The frames' holder: it asks for room enough for every frame, as the screen's designed size.
class FrameHolder : public QWidget
{
public:
    using QWidget::QWidget;
    QList<QWidget*> frames;
    // Takes the larger width and the larger height over the frames: 400 x 300 and 300 x 500
    // together ask for 400 x 500. Hidden frames count as well, so the size asked for does not jump
    // from step to step.
    QSize minimumSizeHint() const override
    {
        QSize size;
        for (const QWidget* f : frames)
            size = size.expandedTo(f->minimumSizeHint());
        return size;
    }
    QSize sizeHint() const override
    {
        QSize size;
        for (const QWidget* f : frames)
            size = size.expandedTo(f->sizeHint());
        return size;
    }
};
} // namespace

// Creates every step's widgets once and leaves the frames hidden until showFrame. A few parts are
// placed by hand later, in positionFrameAndDrawBackground, because their place depends on the
// screen size or on which buttons show. Signals are connected here, so the slots may run as soon
// as the widget exists.
void wNewRecord::buildFrames()
{
    auto* outer = new QVBoxLayout(this);
    auto* holder = new FrameHolder(this);
    picFrames = holder;
    outer->addWidget(picFrames);
    // Indexed by the step constants, as are picFrame and layouts. The order of the titles must
    // follow the order of those constants, or frames get the wrong heading.
    static const char* titles[kStepCount] = {"Locate Host", "Scan Document", "Registration Form", "Photo",
                                             "Non-disclosure Agreement", "Signature Capture", "Fingerprint Scan",
                                             "Complete Form", "Activate Card", "Registration Complete"};
    QVBoxLayout* layouts[kStepCount];
    for (int i = 0; i < kStepCount; ++i) {
        picFrame[i] = new QWidget(picFrames);
        picFrame[i]->setObjectName(QStringLiteral("picFrame%1").arg(i));
        layouts[i] = new QVBoxLayout(picFrame[i]);
        // The summary gets a title label of its own further down, since showSummary changes its
        // text and colour with the outcome.
        if (i != rsSummary) {
            QLabel* title = titleLabel(QString::fromLatin1(titles[i]), picFrame[i]);
            layouts[i]->addWidget(title);
            // Kept in a member because initializeNDA replaces this heading with the title from the
            // agreement options.
            if (i == rsAgreement)
                lblNDATitle = title;
        }
        picFrame[i]->hide();
        holder->frames << picFrame[i];
    }

    lblHostLookupInstructions = textLabel(picFrame[rsHostLookup]);
    lblHostLookupInstructions->setObjectName(QStringLiteral("lblHostLookupInstructions"));
    lblHostLookupError = textLabel(picFrame[rsHostLookup]);
    lblHostLookupError->setObjectName(QStringLiteral("lblHostLookupError"));
    lblHostLookupError->setStyleSheet(QStringLiteral("color: rgb(255,0,0)"));
    lblHostLookupError->hide();
    m_hostLookupBoxes = new QWidget(picFrame[rsHostLookup]);
    // The layout installs itself on its parent widget. initializeHostLookup fetches it back with a
    // static_cast to QFormLayout, so the kind of layout must not change here alone.
    new QFormLayout(m_hostLookupBoxes);
    cmdConfigureHostLookup = button(QStringLiteral("cmdConfigureHostLookup"), QStringLiteral("Lookup Settings"), picFrame[rsHostLookup]);
    layouts[rsHostLookup]->addWidget(lblHostLookupInstructions);
    layouts[rsHostLookup]->addWidget(lblHostLookupError);
    layouts[rsHostLookup]->addWidget(m_hostLookupBoxes);
    layouts[rsHostLookup]->addWidget(cmdConfigureHostLookup);
    connect(cmdConfigureHostLookup, &QPushButton::clicked, this, &wNewRecord::cmdConfigureHostLookup_Click);

    {
        QWidget* f = picFrame[rsScanDocument];
        lblScanIDInstructions = textLabel(f);
        lblScanIDInstructions->setObjectName(QStringLiteral("lblScanIDInstructions"));
        lblIDScanError = textLabel(f);
        lblIDScanError->setObjectName(QStringLiteral("lblIDScanError"));
        picIDScanDocTypes = new QWidget(f);
        picIDScanDocTypes->setObjectName(QStringLiteral("picIDScanDocTypes"));
        auto* types = new QHBoxLayout(picIDScanDocTypes);
        types->setContentsMargins(0, 0, 0, 0);
        optScanID = new QRadioButton(t(QStringLiteral("Scan License")), picIDScanDocTypes);
        optScanID->setObjectName(QStringLiteral("optScanID"));
        optScanPassport = new QRadioButton(t(QStringLiteral("Scan Passport")), picIDScanDocTypes);
        optScanPassport->setObjectName(QStringLiteral("optScanPassport"));
        optScanBusinessCard = new QRadioButton(t(QStringLiteral("Scan Business Card")), picIDScanDocTypes);
        optScanBusinessCard->setObjectName(QStringLiteral("optScanBusinessCard"));
        for (QRadioButton* o : {optScanID, optScanPassport, optScanBusinessCard}) {
            types->addWidget(o);
            // clicked is emitted for the user's click and not for setChecked, so prepareIDScanStep
            // can set the choice without running this slot.
            connect(o, &QRadioButton::clicked, this, &wNewRecord::optScanDocumentType_Click);
        }
        types->addStretch();
        picIDScanRegionSettings = new QWidget(f);
        picIDScanRegionSettings->setObjectName(QStringLiteral("picIDScanRegionSettings"));
        auto* regions = new QFormLayout(picIDScanRegionSettings);
        cboScannerRegion = new QComboBox(picIDScanRegionSettings);
        cboScannerRegion->setObjectName(QStringLiteral("cboScannerRegion"));
        cboScannerCountry = new QComboBox(picIDScanRegionSettings);
        cboScannerCountry->setObjectName(QStringLiteral("cboScannerCountry"));
        cboScannerState = new QComboBox(picIDScanRegionSettings);
        cboScannerState->setObjectName(QStringLiteral("cboScannerState"));
        regions->addRow(t(QStringLiteral("Region:")), cboScannerRegion);
        regions->addRow(t(QStringLiteral("Country:")), cboScannerCountry);
        regions->addRow(t(QStringLiteral("State / Province:")), cboScannerState);
        // activated reports a choice made by the user, not an index set by code. Refilling the
        // lists in fillScannerRegionLists therefore does not call these slots again.
        connect(cboScannerRegion, &QComboBox::activated, this, &wNewRecord::cboScannerRegion_Click);
        connect(cboScannerCountry, &QComboBox::activated, this, &wNewRecord::cboScannerCountry_Click);
        picIDScannerImageContainer = new QWidget(f);
        picIDScannerImageContainer->setObjectName(QStringLiteral("picIDScannerImageContainer"));
        auto* pictures = new QHBoxLayout(picIDScannerImageContainer);
        // The position in this list is the picture's number: drawScannerPicture gets it as the
        // current list size, 0 to 6, pictureForScannerModel answers with it, and 5 and 6 are
        // picked out by number below. A name inserted in the middle shifts them.
        for (const char* name : {"picScanShell800", "picScanShell1000", "picSnapShell", "picSnapShellPassport",
                                 "picSnapShellR2", "picBarcodeMagStripeScanner", "picAssureTecScanner"}) {
            auto* picture = new QLabel(picIDScannerImageContainer);
            picture->setObjectName(QString::fromLatin1(name));
            picture->setPixmap(modScannerPictures::drawScannerPicture(int(m_scannerPictures.size())));
            pictures->addWidget(picture);
            m_scannerPictures << picture;
        }
        picBarcodeMagStripeScanner = m_scannerPictures[5];
        picAssureTecScanner = m_scannerPictures[6];
        picIDScanResult = new QWidget(f);
        picIDScanResult->setObjectName(QStringLiteral("picIDScanResult"));
        auto* result = new QVBoxLayout(picIDScanResult);
        imgScannedID = new QLabel(picIDScanResult);
        imgScannedID->setObjectName(QStringLiteral("imgScannedID"));
        imgScannedID->setMinimumSize(320, 200);
        msgAlerts = new QTableWidget(0, 3, picIDScanResult);
        msgAlerts->setObjectName(QStringLiteral("msgAlerts"));
        msgAlerts->setHorizontalHeaderLabels({t(QStringLiteral("Risk")), t(QStringLiteral("Alert Name")), t(QStringLiteral("Description"))});
        // Widths of 750, 3000 and 9000 twips at 15 twips a pixel.
        msgAlerts->setColumnWidth(0, 50);
        msgAlerts->setColumnWidth(1, 200);
        msgAlerts->setColumnWidth(2, 600);
        msgAlerts->verticalHeader()->hide();
        msgAlerts->setEditTriggers(QAbstractItemView::NoEditTriggers);
        result->addWidget(imgScannedID, 1);
        result->addWidget(msgAlerts);
        cmdScanID = button(QStringLiteral("cmdScanID"), QStringLiteral("Scan"), f);
        cmdClearScannerData = button(QStringLiteral("cmdClearScannerData"), QStringLiteral("Try Again"), f);
        layouts[rsScanDocument]->addWidget(lblScanIDInstructions);
        layouts[rsScanDocument]->addWidget(lblIDScanError);
        layouts[rsScanDocument]->addWidget(picIDScannerImageContainer);
        layouts[rsScanDocument]->addWidget(picIDScanResult, 1);
        layouts[rsScanDocument]->addWidget(picIDScanDocTypes);
        layouts[rsScanDocument]->addWidget(picIDScanRegionSettings);
        auto* scanButtons = new QHBoxLayout;
        scanButtons->addWidget(cmdScanID);
        scanButtons->addWidget(cmdClearScannerData);
        scanButtons->addStretch();
        layouts[rsScanDocument]->addLayout(scanButtons);
        connect(cmdScanID, &QPushButton::clicked, this, &wNewRecord::cmdScanID_Click);
        connect(cmdClearScannerData, &QPushButton::clicked, this, &wNewRecord::cmdClearScannerData_Click);
    }

    lblRegistrationFormInstructions = textLabel(picFrame[rsForm]);
    wrdRegistration = new wRecordData(picFrame[rsForm]);
    wrdRegistration->setObjectName(QStringLiteral("wrdRegistration"));
    // The form is placed below its instructions by the step's layout.
    layouts[rsForm]->addWidget(lblRegistrationFormInstructions);
    layouts[rsForm]->addStretch(1);
    // The form works on the registration's own session, so the record it saves is the one that the
    // images, the badge number and the check-in are written to afterwards.
    connect(wrdRegistration, &wRecordData::eveGetWDOSession, this,
            [this](std::shared_ptr<clsWDOSession>& s) { s = getWDOSession(); });
    connect(wrdRegistration, &wRecordData::eveRecordSaved, this, &wNewRecord::wrdRegistration_eveRecordSaved);

    lblPhotoCaptureInstructions = textLabel(picFrame[rsPhoto]);
    imgPhoto = new QLabel(picFrame[rsPhoto]);
    imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
    imgPhoto->setFixedSize(200, 250);
    imgPhoto->setFrameShape(QFrame::Box);
    cmdPhotoCapture = button(QStringLiteral("cmdPhotoCapture"), QStringLiteral("Take Photo"), picFrame[rsPhoto]);
    cmdPhotoBrowse = button(QStringLiteral("cmdPhotoBrowse"), QStringLiteral("Browse For Photo"), picFrame[rsPhoto]);
    cmdEditPhoto = button(QStringLiteral("cmdEditPhoto"), QStringLiteral("Edit Photo"), picFrame[rsPhoto]);
    layouts[rsPhoto]->addWidget(lblPhotoCaptureInstructions);
    auto* photoRow = new QHBoxLayout;
    photoRow->addWidget(imgPhoto);
    auto* photoButtons = new QVBoxLayout;
    photoButtons->addWidget(cmdPhotoCapture);
    photoButtons->addWidget(cmdPhotoBrowse);
    photoButtons->addWidget(cmdEditPhoto);
    photoButtons->addStretch();
    photoRow->addLayout(photoButtons);
    layouts[rsPhoto]->addLayout(photoRow, 1);
    connect(cmdPhotoCapture, &QPushButton::clicked, this, &wNewRecord::cmdPhotoCapture_Click);
    connect(cmdPhotoBrowse, &QPushButton::clicked, this, &wNewRecord::cmdPhotoBrowse_Click);
    connect(cmdEditPhoto, &QPushButton::clicked, this, &wNewRecord::cmdEditPhoto_Click);

    lblNDATitle->setObjectName(QStringLiteral("lblNDATitle"));
    lblNDAInstructions = textLabel(picFrame[rsAgreement]);
    lblNDAInstructions->setObjectName(QStringLiteral("lblNDAInstructions"));
    layouts[rsAgreement]->addWidget(lblNDAInstructions);
    wNDAViewer1 = new wNDAViewer(picFrame[rsAgreement]);
    wNDAViewer1->setObjectName(QStringLiteral("wNDAViewer1"));
    layouts[rsAgreement]->addWidget(wNDAViewer1, 1);
    connect(wNDAViewer1, &wNDAViewer::eveAgreementClicked, this, &wNewRecord::wNDAViewer1_eveAgreementClicked);
    // The viewer receives the screen's background with offsets worked out for its own corner, so
    // the picture runs on behind the agreement without a seam.
    connect(wNDAViewer1, &wNDAViewer::eveGetBackgroundPicture, this, [this](int& top, int& left, QImage& picture) {
        backgroundFor(wNDAViewer1, picture, top, left);
    });

    lblSignatureCaptureInstructions = textLabel(picFrame[rsSignature]);
    imgSignature = new QLabel(picFrame[rsSignature]);
    imgSignature->setObjectName(QStringLiteral("imgSignature"));
    imgSignature->hide();
    auto* box = new wSignatureCapture(picFrame[rsSignature]);
    box->setObjectName(QStringLiteral("eSign"));
    box->setMinimumSize(400, 150);
    m_signatureBox = box;
    // The box belongs to its Qt parent. The empty deleter keeps the shared pointer from deleting
    // it a second time when the device is replaced or this widget goes.
    m_signatureDevice = std::shared_ptr<infSignatureDevice>(box, [](infSignatureDevice*) {});
    cmdClearSignature = button(QStringLiteral("cmdClearSignature"), QStringLiteral("Clear"), picFrame[rsSignature]);
    cmdEditSignature = button(QStringLiteral("cmdEditSignature"), QStringLiteral("Edit"), picFrame[rsSignature]);
    cmdEditSignature->hide();
    layouts[rsSignature]->addWidget(lblSignatureCaptureInstructions);
    layouts[rsSignature]->addWidget(box, 1);
    layouts[rsSignature]->addWidget(imgSignature, 1);
    auto* signatureButtons = new QHBoxLayout;
    signatureButtons->addWidget(cmdClearSignature);
    signatureButtons->addWidget(cmdEditSignature);
    signatureButtons->addStretch();
    layouts[rsSignature]->addLayout(signatureButtons);
    connect(cmdClearSignature, &QPushButton::clicked, this, &wNewRecord::cmdClearSignature_Click);
    connect(cmdEditSignature, &QPushButton::clicked, this, &wNewRecord::cmdEditSignature_Click);

    lblFingerprintScanInstructions = textLabel(picFrame[rsFingerprint]);
    imgFingerprint = new QLabel(picFrame[rsFingerprint]);
    imgFingerprint->setObjectName(QStringLiteral("imgFingerprint"));
    imgFingerprint->setFixedSize(160, 200);
    imgFingerprint->setFrameShape(QFrame::Box);
    cmdScanFingerprint = button(QStringLiteral("cmdScanFingerprint"), QStringLiteral("Scan"), picFrame[rsFingerprint]);
    cmdClearFingerprint = button(QStringLiteral("cmdClearFingerprint"), QStringLiteral("Clear"), picFrame[rsFingerprint]);
    cmdEditFingerprint = button(QStringLiteral("cmdEditFingerprint"), QStringLiteral("Edit"), picFrame[rsFingerprint]);
    cmdEditFingerprint->hide();
    layouts[rsFingerprint]->addWidget(lblFingerprintScanInstructions);
    layouts[rsFingerprint]->addWidget(imgFingerprint);
    auto* fingerprintButtons = new QHBoxLayout;
    fingerprintButtons->addWidget(cmdScanFingerprint);
    fingerprintButtons->addWidget(cmdClearFingerprint);
    fingerprintButtons->addWidget(cmdEditFingerprint);
    fingerprintButtons->addStretch();
    layouts[rsFingerprint]->addLayout(fingerprintButtons);
    layouts[rsFingerprint]->addStretch();
    connect(cmdScanFingerprint, &QPushButton::clicked, this, &wNewRecord::cmdScanFingerprint_Click);
    connect(cmdClearFingerprint, &QPushButton::clicked, this, &wNewRecord::cmdClearFingerprint_Click);
    connect(cmdEditFingerprint, &QPushButton::clicked, this, &wNewRecord::cmdEditFingerprint_Click);

    lblManualUpdateFieldsDesc = textLabel(picFrame[rsExtraFields]);
    wManualUpdateFields1 = new wManualUpdateFields(picFrame[rsExtraFields]);
    wManualUpdateFields1->setObjectName(QStringLiteral("wManualUpdateFields1"));
    // The fields ask for the card source when they need it instead of keeping one, so they follow
    // whatever the host currently answers with.
    wManualUpdateFields1->eveGetCardSource([this] { return getCardSource().get(); });
    wManualUpdateFields1->eveGetBackgroundPicture([this](int& top, int& left) {
        QImage picture;
        return backgroundFor(wManualUpdateFields1, picture, top, left) ? QPixmap::fromImage(picture) : QPixmap();
    });
    // The fields are placed below their description by the step's layout.
    layouts[rsExtraFields]->addWidget(lblManualUpdateFieldsDesc);
    layouts[rsExtraFields]->addStretch(1);

    lblActivationDesc = textLabel(picFrame[rsActivateCard]);
    lblACSBadgeNumberField = new QLabel(picFrame[rsActivateCard]);
    lblACSBadgeNumberField->setObjectName(QStringLiteral("lblACSBadgeNumberField"));
    txtACSBadgeNumber = new QLineEdit(picFrame[rsActivateCard]);
    txtACSBadgeNumber->setObjectName(QStringLiteral("txtACSBadgeNumber"));
    layouts[rsActivateCard]->addWidget(lblActivationDesc);
    layouts[rsActivateCard]->addWidget(lblACSBadgeNumberField);
    layouts[rsActivateCard]->addWidget(txtACSBadgeNumber);
    layouts[rsActivateCard]->addStretch();

    lblConfirmationTitle = titleLabel(QStringLiteral("Registration Complete"), picFrame[rsSummary]);
    lblConfirmationTitle->setObjectName(QStringLiteral("lblConfirmationTitle"));
    lblConfirmationInstructions = textLabel(picFrame[rsSummary]);
    lblConfirmationInstructions->setObjectName(QStringLiteral("lblConfirmationInstructions"));
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("Print Badge"), picFrame[rsSummary]);
    cmdPrintNDA = button(QStringLiteral("cmdPrintNDA"), QStringLiteral("Print NDA"), picFrame[rsSummary]);
    cmdCheckIn = button(QStringLiteral("cmdCheckIn"), QStringLiteral("Check In"), picFrame[rsSummary]);
    cmdActivateACSBadge = button(QStringLiteral("cmdActivateACSBadge"), QStringLiteral("Activate Card"), picFrame[rsSummary]);
    picConfirmationSummary = new QWidget(picFrame[rsSummary]);
    picConfirmationSummary->setObjectName(QStringLiteral("picConfirmationSummary"));
    auto* summary = new QVBoxLayout(picConfirmationSummary);
    summary->addWidget(new QLabel(t(QStringLiteral("Summary")), picConfirmationSummary));
    lblSummaryLines = textLabel(picConfirmationSummary);
    lblSummaryLines->setObjectName(QStringLiteral("lblSummaryLines"));
    lblSummaryLines->setTextFormat(Qt::RichText);
    lblSeeAdministrator = new QLabel(t(QStringLiteral("Please see an administrator for assistance")), picConfirmationSummary);
    lblSeeAdministrator->setObjectName(QStringLiteral("lblSeeAdministrator"));
    lblSeeAdministrator->setStyleSheet(QStringLiteral("color: rgb(255,0,0)"));
    summary->addWidget(lblSummaryLines);
    summary->addWidget(lblSeeAdministrator);
    layouts[rsSummary]->addWidget(lblConfirmationTitle);
    layouts[rsSummary]->addWidget(lblConfirmationInstructions);
    picSummaryButtons = new QWidget(picFrame[rsSummary]);
    picSummaryButtons->setObjectName(QStringLiteral("picSummaryButtons"));
    // The buttons move into a panel that has no layout. positionFrameAndDrawBackground sets their
    // places itself, so that hidden buttons leave no gap in the stack.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPrint, cmdPrintNDA, cmdCheckIn, cmdActivateACSBadge, picConfirmationSummary})
        w->setParent(picSummaryButtons);
    layouts[rsSummary]->addWidget(picSummaryButtons);
    layouts[rsSummary]->addStretch();
    connect(cmdPrint, &QPushButton::clicked, this, &wNewRecord::cmdPrint_Click);
    connect(cmdPrintNDA, &QPushButton::clicked, this, &wNewRecord::cmdPrintNDA_Click);
    connect(cmdCheckIn, &QPushButton::clicked, this, &wNewRecord::cmdCheckIn_Click);
    connect(cmdActivateACSBadge, &QPushButton::clicked, this, &wNewRecord::cmdActivateACSBadge_Click);

    // A stretch at the end keeps a step's widgets at the top of a tall frame. The steps left out
    // here already have a stretch, or a widget or row that takes the spare height.
    for (int i = 0; i < kStepCount; ++i)
        if (i != rsForm && i != rsAgreement && i != rsExtraFields && i != rsSignature && i != rsPhoto && i != rsSummary)
            layouts[i]->addStretch();
}

// Puts in the host's device and marks it as given, so that initializeSignatureCapture no longer
// chooses one from the workstation. A null device is accepted too and leaves the registration
// without a signature device. The old one is stopped first, since nothing here could reach it
// after the exchange.
void wNewRecord::setSignatureDevice(std::shared_ptr<infSignatureDevice> device)
{
    stopSignatureCapture();
    m_signatureDevice = std::move(device);
    m_signatureDeviceGiven = true;
    if (m_signatureBox)
        m_signatureBox->setVisible(isSignatureBox());
}

// The box is cast to the device interface before the pointers are compared, because a widget
// pointer and an interface pointer to the same object may hold different addresses.
bool wNewRecord::isSignatureBox() const
{
    return m_signatureBox && m_signatureDevice.get() == dynamic_cast<infSignatureDevice*>(m_signatureBox);
}

// findChildren searches the whole tree by default, so widgets nested in panels, and those inside
// the form and the viewer, are in the list too.
QList<QWidget*> wNewRecord::getControls() const { return findChildren<QWidget*>(); }

// ---- accessors

std::shared_ptr<clsAdminResCardSource> wNewRecord::getCardSource()
{
    // The slot fills this pointer through the reference, so it must be connected directly and
    // answer before emit returns. With nothing connected the pointer stays null, which callers
    // have to expect.
    std::shared_ptr<clsAdminResCardSource> cs;
    emit eveGetCardSource(cs);
    return cs;
}

std::shared_ptr<clsAdminResLocation> wNewRecord::getLocation()
{
    // Filled by the host in the same way as the card source, and null when nobody answers.
    std::shared_ptr<clsAdminResLocation> location;
    emit eveGetLocation(location);
    return location;
}

int wNewRecord::getLocationID()
{
    const auto location = getLocation();
    // Without a location the ID is 0, and the log row is written with that.
    return location ? location->getID() : 0;
}

// The registration's own data session over the card source's records, made at its reset: the
// card source hands out a new copy at every call.
std::shared_ptr<clsWDOSession> wNewRecord::getWDOSession()
{
    // A null answer is not remembered: the next call asks the card source again. Once a session is
    // there it stays until Initialize or ResetUI drops it, which is what lets the form and the
    // later edits share one set of records.
    if (!m_session) {
        const auto cs = getCardSource();
        m_session = cs ? cs->getWDOSession() : nullptr;
    }
    return m_session;
}

// The recordset goes with m_session. Initialize and ResetUI drop that session, so fetch the
// pointer afresh after a reset instead of keeping it.
clsWDORecordset* wNewRecord::getRecordset()
{
    const auto session = getWDOSession();
    return session ? session->getRecordset().get() : nullptr;
}

bool wNewRecord::isKioskMode()
{
    // Stays false when no slot answers, so a host that does not connect the signal gets the
    // attended behaviour.
    bool kiosk = false;
    emit eveGetIsKioskMode(kiosk);
    return kiosk;
}

// Gathers what decides which steps exist and which one is last. Nothing is cached, so the next
// move, the caption of Next and the closing words of the instructions reflect a scanner unplugged
// or a setting changed a moment ago.
StepInputs wNewRecord::stepInputs()
{
    const auto cs = getCardSource();
    const auto ws = modApp::getWorkstationOptions();
    clsWorkstationProfile* profile = ws ? &ws->getWorkstationProfile() : nullptr;
    StepInputs in = readStepInputs(cs.get(), profile, modApp::isCheckOutTracking(), isScannerUsable(), m_signatureDeviceName,
                                   m_fingerprintDeviceName, m_autoActivateCard || m_showActivateButton);
    // Only a device that can show the agreement takes it.
    in.agreementOnPad = in.agreementOnPad && m_signatureDevice && m_signatureDevice->canShowAgreement();
    return in;
}

// ---- life cycle

void wNewRecord::Initialize()
{
    // While the lock is held m_queue counts as busy, and the click handlers that test isBusy
    // return at once. Changes made to the controls here therefore do not start work.
    clsEventLock lock(m_queue);
    m_session.reset();
    wrdRegistration->initializeControl(wRecordData::raNew);
    const auto cs = getCardSource();
    const auto ws = modApp::getWorkstationOptions();
    clsWorkstationProfile* profile = ws ? &ws->getWorkstationProfile() : nullptr;
    initializeSignatureCapture(cs, profile);
    // Must come before the name is replaced: stopFingerprintCapture decides by
    // m_fingerprintDeviceName whether there is a sensor to close, and the new name may belong to
    // another kind of reader.
    stopFingerprintCapture();
    m_fingerprintDeviceName = decideFingerprintDevice(cs.get(), profile);
    // The second test tells createFingerprintReader which of the two reader families to make. For
    // a device of another make the reader stays null, and startFingerprintCapture then answers
    // false.
    m_fingerprintReader = modCaptureImage::isTopazFingerprintScanner(m_fingerprintDeviceName)
                              ? modCaptureImage::createFingerprintReader(
                                    modCaptureImage::isTopazOpticalFingerprintScanner(m_fingerprintDeviceName))
                              : nullptr;
    cmdEditFingerprint->setVisible(profile && profile->getTaskRegistration().getEnableOptionModifyFingerprint());
    // Activation needs an access-control system that names the column of its badge number.
    m_autoActivateCard = false;
    // Both flags are cleared before the card source is asked, so changing to one without access
    // control drops the activation step and its button.
    m_showActivateButton = false;
    m_badgeNumberField.clear();
    if (cs && cs->getAccessControlType() != actNone) {
        const auto& reg = cs->getTrackOptions().getRegistrationAdvancedOptions();
        m_autoActivateCard = reg.getAutomaticallyActivateCard();
        m_showActivateButton = reg.getShowActivateCardButton();
        if (m_autoActivateCard || m_showActivateButton) {
            const AcsGroup group{cs->getAccessControlType(), cs->getAccessControlSettings(), cs->getName()};
            int code = 0;
            QString text, error;
            modAccessControl::executeAcsCommand(infAcsCommandExecutor::acsGetCardIdField, &group, nullptr, nullptr, code,
                                                text, error, true);
            // A non-zero code counts as no field at all. With the name empty both flags are
            // switched off, stepInputs reports no activation, and neither the step nor the button
            // can ask for a number that has no column.
            m_badgeNumberField = code == 0 ? text.trimmed() : QString();
            if (m_badgeNumberField.isEmpty())
                m_autoActivateCard = m_showActivateButton = false;
        }
    }
    lblACSBadgeNumberField->setText(badgeNumberCaption() + QLatin1Char(':'));
    initializeSummaryButtons();
    // Unforced, so nothing happens while the scanner is not usable. A stAssureTec reader not yet
    // opened is in that state, and opening it the first time takes a forced call.
    initializeIDScan(false, false);
}

// The badge-number column as the record view captions it; its name when it has no caption.
QString wNewRecord::badgeNumberCaption()
{
    const auto session = getWDOSession();
    const auto view = session ? session->getRecordView() : nullptr;
    const auto column = view && !m_badgeNumberField.isEmpty() ? view->getColumnAttributes(m_badgeNumberField) : nullptr;
    return column && !column->getCaption().trimmed().isEmpty() ? column->getCaption() : m_badgeNumberField;
}

// Starts the next registration from nothing: session, watch-list state, scanned values, pictures
// and outcome of the last one are cleared before the first step is entered. Changes to m_outcome,
// the pictures or the flags elsewhere need their counterpart here, or one visitor's data reaches
// the next.
void wNewRecord::ResetUI()
{
    {
        clsEventLock lock(m_queue);
        // The old session goes first, so that the form, which asks for its session by signal, gets
        // the new one and not the records of the last registration.
        m_session.reset();
        if (const auto session = getWDOSession())
            session->synchronizeForAdd();
        m_watchList.reset();
        m_onWatchListButAllowed = false;
        m_existingRecordChosen = false;
        m_avoidDuplicateCheck = false;
        // Without this, a new visitor whose compared fields equal the last visitor's would pass
        // checkForDuplicateRecord unasked.
        m_lastComparisonValues.clearTokenValuePairs();
        m_scannedValues.clearTokenValuePairs();
        m_scanSucceeded = false;
        cmdClearScannerData->setEnabled(false);
        m_outcome.reset();
        wrdRegistration->initializeControl(wRecordData::raNew);
        m_photoPicture = QImage();
        m_capturedPhotoPicture = QImage();
        imgPhoto->clear();
        m_signaturePicture = QImage();
        m_signatureEdited = false;
        imgSignature->clear();
        imgSignature->hide();
        if (m_signatureDevice)
            m_signatureDevice->clear();
        m_fingerprintPicture = QImage();
        imgFingerprint->clear();
        imgFingerprint->show();
        // Captures wait in a private folder that goes with the registration.
        m_captureFolder = std::make_unique<QTemporaryDir>();
        txtACSBadgeNumber->clear();
        initializeSummaryButtons();
        initializeNDA();
        // No step is active now. positionFrameAndDrawBackground and validateActiveFrame both turn
        // this value away, so a show event or a Next arriving here has no effect.
        m_activeFrame = -1;
    }
    // Placed after the block so that the lock is released before the first step is prepared and
    // shows its controls.
    moveToNextFrame(true);
}

// Stops the timers and the capture devices, so nothing is scanned and no step changes behind
// another screen. m_activeFrame and the entries stay. m_shown turns false, which also lets a
// document laid on the reader be taken while the main menu shows.
void wNewRecord::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_shown = false;
    tmrResultFinish->stop();
    tmrAutoScan->stop();
    stopSignatureCapture();
    stopFingerprintCapture();
}

// Opens an existing holder for editing in place of a blank form. Call it after ResetUI: a reset
// puts the form back to raNew and clears m_avoidDuplicateCheck, which would undo both settings
// made here.
void wNewRecord::loadData(const QString& cardHolderId, bool reapplyDefaults, bool avoidDuplicateCheck,
                          bool applyDefaultsInBlanksOnly, int initialRecordCount)
{
    Q_UNUSED(initialRecordCount);
    m_avoidDuplicateCheck = avoidDuplicateCheck;
    wrdRegistration->initializeControl(wRecordData::raEdit);
    const auto cs = getCardSource();
    if (!cs)
        return;
    clsTokenValuePairList key;
    key.addTokenValuePair(cs->getKeyFields().getIDField(), cardHolderId);
    wrdRegistration->findMatchingRecord(&key, true, true, false);
    if (reapplyDefaults)
        wrdRegistration->reapplyDefaults(applyDefaultsInBlanksOnly);
    // The lookup boxes take their first text from the form. They may have been made while the form
    // was still blank, so they are made again now that the record is loaded.
    if (stepInputs().hostLookup)
        initializeHostLookup();
}

bool wNewRecord::isFirstFrameOfTaskActive() { return m_activeFrame == getFirstFrameOfTask(stepInputs()); }

void wNewRecord::SetFocusForActiveFrame()
{
    switch (m_activeFrame) {
    case rsHostLookup:
        // The list is empty when the lookup is not configured, as initializeHostLookup then shows
        // the reason and makes no boxes.
        if (!txtHostLookupMappedFieldData.isEmpty() && txtHostLookupMappedFieldData.first())
            txtHostLookupMappedFieldData.first()->setFocus();
        break;
    case rsScanDocument: cmdScanID->setFocus(); break;
    case rsForm: wrdRegistration->setFocusToFirstControl(); break;
    case rsPhoto: cmdPhotoCapture->setFocus(); break;
    case rsAgreement: wNDAViewer1->setFocusToTextBox(); break;
    case rsSignature: if (m_signatureBox) m_signatureBox->setFocus(); break;
    case rsFingerprint: cmdScanFingerprint->setFocus(); break;
    case rsExtraFields: wManualUpdateFields1->setFocusToFirstControl(); break;
    // The number taken from the record is selected, so typing or a keyboard-style reader replaces
    // it instead of adding to it.
    case rsActivateCard: txtACSBadgeNumber->setFocus(); txtACSBadgeNumber->selectAll(); break;
    default: break;
    }
}

// ---- navigation

void wNewRecord::NextButtonClicked()
{
    // A click that arrives during a scan or a reset is dropped, not queued. Otherwise a step could
    // be judged and left with half of its data in place.
    if (m_queue.isBusy())
        return;
    if (validateActiveFrame())
        moveToNextFrame(true);
}

void wNewRecord::BackButtonClicked()
{
    if (m_queue.isBusy())
        return;
    // The pad is showing the agreement and waiting for the visitor to sign. Going back ends that
    // wait. A signature that still comes in is ignored by agreementSignedOnPad, since another step
    // is then active.
    if (m_activeFrame == rsSignature && isNDAOnSignaturePad())
        stopSignatureCapture();
    moveToNextFrame(false);
}

void wNewRecord::closeTask()
{
    // The registration has ended: its captures leave with it.
    m_captureFolder.reset();
    emit eveHideMe();
}

// The namespace is spelled out because this member hides the free function of the same name;
// without it the call would look up the member and not compile.
bool wNewRecord::isLastDataEntryFrame() { return modRegistrationSteps::isLastDataEntryFrame(m_activeFrame, stepInputs()); }

QString wNewRecord::nextCaption() { return t(getNextButtonCaption(m_activeFrame, stepInputs())); }

void wNewRecord::setBack() { emit eveSetBackButton(true, true, t(QStringLiteral("<< Back"))); }

// The caption is worked out from m_activeFrame at the moment of the call, which is how the last
// data-entry step gets a different word from the others.
void wNewRecord::setNext(bool enabled) { emit eveSetNextButton(true, enabled, nextCaption(), true); }

// Sets m_activeFrame first, since the placing and the background at the end both work on it. The
// other frames are hidden before the new one shows, so that two frames are not seen on top of each
// other.
void wNewRecord::showFrame(int step)
{
    m_activeFrame = step;
    emit eveSetMainMenuButton(true, true, t(QStringLiteral("Main Menu")));
    for (int i = 0; i < kStepCount; ++i)
        if (i != step)
            picFrame[i]->hide();
    picFrame[step]->show();
    positionFrameAndDrawBackground();
}

bool wNewRecord::isFirstFrameOfDefaultTask()
{
    const auto ws = modApp::getWorkstationOptions();
    return ws && ws->getWorkstationProfile().getDefaultTask() == 1 && isFirstFrameOfTaskActive();
}

void wNewRecord::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_shown = true;
    // Sizes set before the widget was first shown were not used for placing, so the active frame
    // is placed now.
    positionFrameAndDrawBackground();
}

void wNewRecord::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_shown)
        positionFrameAndDrawBackground();
}

namespace {
// The placing rules reckon in twips. At 15 twips a pixel, 200 pixels are 3000 twips.
QSize toTwips(const QSize& pixels) { return pixels * kTwipsPerPixel; }
// Whole-number division drops the rest: at 15 twips a pixel, 100 twips give 6 pixels. An edge can
// therefore lie up to a pixel lower than the exact value.
QRect toPixels(const QRect& twips)
{
    return QRect(twips.left() / kTwipsPerPixel, twips.top() / kTwipsPerPixel, twips.width() / kTwipsPerPixel,
                 twips.height() / kTwipsPerPixel);
}
} // namespace

// The step's layout in twips: the form fills the screen, the summary is centred inside it and the
// other steps are centred at their designed size. A frame larger than the screen is fitted to it
// rather than cut off at the top and left: the frames' own layouts can shrink.
void wNewRecord::positionFrameAndDrawBackground()
{
    // A show or resize event can arrive before the first step is entered, when m_activeFrame is -1
    // and would index outside picFrame.
    if (m_activeFrame < 0 || m_activeFrame >= kStepCount)
        return;
    QWidget* frame = picFrame[m_activeFrame];
    const QSize inner = toTwips(picFrames->size());
    if (m_activeFrame == rsForm) {
        frame->setGeometry(picFrames->rect());
        // Makes the layout place the instructions at the new width now. Otherwise the next line
        // would read the label's geometry from before the resize, and wrapped text may have
        // changed its height.
        frame->layout()->activate();
        // QRect's bottom is the last row inside the rectangle, hence the 1: a label at 10 with a
        // height of 30 ends at 39, and the form may begin at 40 pixels, or 600 twips at 15 a
        // pixel.
        const int instructionsBottom = (lblRegistrationFormInstructions->geometry().bottom() + 1) * kTwipsPerPixel;
        wrdRegistration->setGeometry(toPixels(formArea(toTwips(frame->size()), instructionsBottom)));
    } else if (m_activeFrame == rsSummary) {
        // The buttons stack from Print's place; hidden ones give up theirs.
        const std::array<QPushButton*, 4> buttons{cmdPrint, cmdPrintNDA, cmdCheckIn, cmdActivateACSBadge};
        std::array<int, 4> heights{};
        std::array<bool, 4> shown{};
        int width = 0;
        for (int i = 0; i < 4; ++i) {
            heights[i] = buttons[i]->sizeHint().height() * kTwipsPerPixel;
            // isHidden tells whether the button itself was hidden. isVisible would be false for
            // every button as long as the summary frame does not show, and completeRegistration
            // fills the summary before it shows the frame.
            shown[i] = !buttons[i]->isHidden();
            width = std::max(width, buttons[i]->sizeHint().width());
        }
        const SummaryStack stack = stackSummaryButtons(0, heights, shown);
        for (int i = 0; i < 4; ++i)
            buttons[i]->setGeometry(0, stack.tops[i] / kTwipsPerPixel, buttons[i]->sizeHint().width(),
                                    buttons[i]->sizeHint().height());
        const QSize panel = picConfirmationSummary->sizeHint();
        picConfirmationSummary->setGeometry(0, stack.panelTop / kTwipsPerPixel, panel.width(), panel.height());
        // The panel has no layout to report a size, so its minimum size is set by hand. The
        // frame's own layout takes it into the size hint read just below, which makes this order
        // necessary.
        picSummaryButtons->setMinimumSize(std::max(width, panel.width()),
                                          stack.panelTop / kTwipsPerPixel + (picConfirmationSummary->isHidden() ? 0 : panel.height()));
        // Bounded by the holder, so a frame that would like more room is shrunk to the screen
        // instead of running off it.
        const QSize designed = toTwips(frame->sizeHint().boundedTo(picFrames->size()));
        frame->setGeometry(toPixels(summaryFrame(inner, designed)));
    } else if (m_activeFrame == rsExtraFields) {
        // The fields in one column, centred 180 twips below their description; the frame holds both.
        wManualUpdateFields1->rearrangeUI(wManualUpdateFields1->width(), true);
        const QSize fields = wManualUpdateFields1->size();
        const QSize text = frame->sizeHint();
        const int gap = 180 / kTwipsPerPixel;
        // The width is the larger of the two and the heights add up: a text of 300 x 40 and fields
        // of 420 x 200 with a gap of 12 ask for 420 x 252.
        const QSize wanted(std::max(text.width(), fields.width()), text.height() + gap + fields.height());
        frame->setGeometry(toPixels(centredFrame(inner, QSizeF(toTwips(wanted.boundedTo(picFrames->size()))))));
        // The description must have its final place in the resized frame before its lower edge is
        // read as the start of the fields.
        frame->layout()->activate();
        const int top = lblManualUpdateFieldsDesc->geometry().bottom() + 1 + gap;
        wManualUpdateFields1->move((frame->width() - fields.width()) / 2, top);
    } else {
        const QSize designed = toTwips(frame->sizeHint().boundedTo(picFrames->size()));
        frame->setGeometry(toPixels(centredFrame(inner, QSizeF(designed))));
    }
    // Comes last, since the part of the picture that belongs behind a widget depends on where the
    // widget has just been placed.
    drawBackground();
}

// Hands a child control the screen's picture and the control's own offset into it, in twips. For a
// control 20 pixels from the left of a screen whose own offset is 150 twips, left becomes 20 * 15
// + 150 = 450 at 15 twips a pixel. On false the picture is null and top and left are untouched.
bool wNewRecord::backgroundFor(QWidget* control, QImage& picture, int& top, int& left)
{
    int screenTop = 0, screenLeft = 0;
    picture = QImage();
    emit eveGetBackgroundPicture(screenTop, screenLeft, isFirstFrameOfDefaultTask(), picture);
    if (picture.isNull())
        return false;
    const QPoint at = control->mapTo(this, QPoint(0, 0));
    left = at.x() * kTwipsPerPixel + screenLeft;
    top = at.y() * kTwipsPerPixel + screenTop;
    return true;
}

void wNewRecord::paintBackgroundBehind(QWidget* widget, const QImage& picture, const QPoint& screenOrigin)
{
    if (!widget)
        return;
    // The picture's point under the widget's top-left corner, copied unscaled.
    const QPoint origin = screenOrigin + widget->mapTo(this, QPoint(0, 0));
    QBrush brush(picture);
    // Shifts the texture so that the widget's corner shows the matching point of the picture: with
    // no screen offset, a widget at (20, 30) paints picture point (20, 30) at its own (0, 0).
    // Neighbouring widgets then join without a visible edge.
    brush.setTransform(QTransform::fromTranslate(-origin.x(), -origin.y()));
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Window, brush);
    widget->setPalette(palette);
    // Without automatic filling Qt would not paint the palette's window brush for a plain child
    // widget.
    widget->setAutoFillBackground(true);
    widget->update();
}

void wNewRecord::drawBackground()
{
    int top = 0, left = 0;
    QImage picture;
    emit eveGetBackgroundPicture(top, left, isFirstFrameOfDefaultTask(), picture);
    if (picture.isNull())
        return;
    // The host answers in twips, while paintBackgroundBehind works in pixels.
    const QPoint origin(left / kTwipsPerPixel, top / kTwipsPerPixel);
    // The index was checked by positionFrameAndDrawBackground, which calls this as its last act.
    paintBackgroundBehind(picFrame[m_activeFrame], picture, origin);
    switch (m_activeFrame) {
    case rsScanDocument:
        for (QWidget* panel : {picIDScanResult, picIDScanRegionSettings, picIDScanDocTypes})
            paintBackgroundBehind(panel, picture, origin);
        break;
    // The agreement viewer and the extra fields draw their own background and obtain the picture
    // through the callbacks that buildFrames connected to backgroundFor.
    case rsAgreement: wNDAViewer1->DrawBackground(); break;
    case rsExtraFields: wManualUpdateFields1->DrawBackground(); break;
    case rsSummary: paintBackgroundBehind(picConfirmationSummary, picture, origin); break;
    default: break;
    }
}

// Leaves the active step without validating it, so callers that need a check make it first. Timers
// and data capture are switched off for every move, and the step entered next switches on what it
// needs.
void wNewRecord::moveToNextFrame(bool forward)
{
    tmrResultFinish->stop();
    tmrAutoScan->stop();
    emit eveToggleDataCapture(false);
    const int step = nextStep(m_activeFrame, forward, stepInputs());
    // Running out of steps ends the task in either direction: after the summary as well as by Back
    // from the first step.
    if (step == kOutOfSteps) {
        closeTask();
        return;
    }
    enterStep(step, forward);
}

// Prepares and shows one step. The forward flag separates a fresh entry from a return: going
// forward fills the step anew, while Back keeps what was chosen or typed. The buttons and
// instructions are set in both cases, since the caption of Next depends on the active step.
void wNewRecord::enterStep(int step, bool forward)
{
    const auto ws = modApp::getWorkstationOptions();
    clsWSTaskRegistration* task = ws ? &ws->getWorkstationProfile().getTaskRegistration() : nullptr;
    switch (step) {
    case rsHostLookup:
        // False means that the mappings cannot be used, which has been reported already. The step
        // could not be filled in, so the whole task closes.
        if (forward && !initializeHostLookup()) {
            closeTask();
            return;
        }
        showFrame(step);
        setBack();
        setNext(true);
        break;
    case rsScanDocument: {
        if (forward) {
            prepareIDScanStep();
        } else {
            // Coming back, the scanner's picture replaces the last result, while the document type
            // and region chosen earlier stay as they are.
            showScanResult(false, QImage(), QString());
            showRegionSettings(true);
        }
        showFrame(step);
        setBack();
        const auto scanner = workstationScanner();
        if (scanner && scanner->getType() == infScanner::stScanShell && scanner->isAutoFeedEnabled())
            tmrAutoScan->start();
        // The licence reader's reads come here while the step shows.
        emit eveToggleDataCapture(scanner && scanner->getType() == infScanner::stGenericCom);
        setNext(isSkipScanAllowed());
        break;
    }
    case rsForm:
        if (forward)
            m_existingRecordChosen = false;
        // A form left in some other state, such as viewing, returns to a new record. raNew and
        // raEdit are kept, since resetting raEdit would turn a holder opened by loadData into a
        // new one.
        if (forward && wrdRegistration->getRecordAction() != wRecordData::raNew
            && wrdRegistration->getRecordAction() != wRecordData::raEdit)
            wrdRegistration->reconfigureUIForRecordAction(wRecordData::raNew);
        showFrame(step);
        lblRegistrationFormInstructions->setText(
            t(QStringLiteral("Please complete the form below"))
            + t(isLastDataEntryFrame() ? QStringLiteral(" and click Finish when you are done.")
                                       : QStringLiteral(" and click Next when you are done.")));
        setBack();
        setNext(true);
        break;
    case rsPhoto: {
        // A record opened for editing may already have a photo, and showing it lets the visitor go
        // on without a new one. On the way back the picture taken in this registration stays.
        if (forward)
            loadPhotoFromForm();
        showFrame(step);
        setBack();
        lblPhotoCaptureInstructions->setText(
            t(isLastDataEntryFrame() ? QStringLiteral("Press the Take Photo button to have your photo taken. Click Finish when you are done.")
                                     : QStringLiteral("Press the Take Photo button to have your photo taken. Click Next when you are done.")));
        const bool photo = !m_photoPicture.isNull();
        cmdEditPhoto->setEnabled(photo);
        cmdEditPhoto->setVisible(!task || task->getOptionActionAfterPhotoCapture() == 1);
        cmdPhotoCapture->setVisible(!ws || ws->getWorkstationProfile().getDeviceOptions().getCameraDeviceName()
                                               != QLatin1String("Not Available"));
        cmdPhotoBrowse->setVisible(!task || task->getEnableOptionBrowseForPhotoFile());
        // Next is open with a photo, when skipping is allowed, or without workstation options.
        // savePhotoData uses the same conditions when the step is left, so the two have to be
        // changed together.
        setNext(photo || !task || task->getEnableOptionSkipPhotoCapture());
        break;
    }
    case rsAgreement: {
        setBack();
        // Next is closed on each entry, also on a return, because filling the viewer clears the
        // check box. The tick opens it through wNDAViewer1_eveAgreementClicked.
        emit eveSetNextButton(true, false, nextCaption(), true);
        const clsOptionsNDA options = registrationAgreement(getCardSource().get());
        // The agreement is filled from the form as it stands now, so corrections made after going
        // back appear in its text.
        const auto filled = wrdRegistration->getFilledRecord();
        wNDAViewer1->initializeControl(options.getNDAText(), filled.get());
        showFrame(step);
        break;
    }
    case rsSignature:
        showFrame(step);
        // A signature already taken is shown as it is. Starting the device again would ask a
        // visitor who just comes back to sign twice.
        if (m_signaturePicture.isNull()) {
            imgSignature->hide();
            startSignatureCapture();
        }
        setBack();
        if (isNDAOnSignaturePad() && m_signaturePicture.isNull()) {
            // The pad's own event moves on once the visitor has signed under the agreement.
            lblSignatureCaptureInstructions->setText(t(QStringLiteral("See the signature pad to continue.")));
            emit eveSetNextButton(false, false, QString(), false);
            break;
        }
        lblSignatureCaptureInstructions->setText(
            t(m_signatureDeviceName.compare(QLatin1String(kTouchScreenSignature), Qt::CaseInsensitive) == 0
                  ? QStringLiteral("Please sign in the box below. ")
                  : QStringLiteral("Please sign using the signature pad. "))
            + t(isLastDataEntryFrame() ? QStringLiteral("Click Finish when you are done.")
                                       : QStringLiteral("Click Next when you are done.")));
        setNext(true);
        break;
    case rsFingerprint:
        showFrame(step);
        lblFingerprintScanInstructions->setText(t(
            isLastDataEntryFrame()
                ? QStringLiteral("Please place your thumb on the fingerprint pad. Click Scan to scan your fingerprint and then click Finish when you are done.")
                : QStringLiteral("Please place your thumb on the fingerprint pad. Click Scan to scan your fingerprint and then click Next when you are done.")));
        setBack();
        {
            // A started reader holds the visitor until a scan, unless skipping is allowed.
            const bool started = startFingerprintCapture();
            setNext(!m_fingerprintPicture.isNull() || !started || !task || task->getEnableOptionSkipFingerprintCapture());
        }
        break;
    case rsExtraFields:
        if (forward) {
            // Run on the way forward just once per entry. Coming back from a later step must not
            // replace typed values with the defaults.
            wManualUpdateFields1->initializeControl(0);
            wManualUpdateFields1->refreshDefaultValues();
        }
        showFrame(step);
        lblManualUpdateFieldsDesc->setText(modL10::translate(QStringLiteral("Complete the information below and click <ST> to submit."),
                                                             {nextCaption()}));
        setBack();
        setNext(true);
        break;
    case rsActivateCard: {
        showFrame(step);
        const clsTokenValuePairList values = wrdRegistration->readFieldNamesAndValuesFromUI();
        // Takes over a badge number that the form already holds, so the operator confirms it and
        // does not type it again.
        if (values.getNumberOfTokenValuePairs() > 0)
            txtACSBadgeNumber->setText(values.getValueForToken(m_badgeNumberField).toString());
        setBack();
        setNext(true);
        lblActivationDesc->setText(modL10::translate(QStringLiteral("Enter the <ST> and click <ST> to activate the card in the access control system."),
                                                     {badgeNumberCaption(), nextCaption()}));
        break;
    }
    case rsSummary:
        completeRegistration();
        // Returns without the common ending, since completeRegistration shows the summary and sets
        // the buttons itself.
        return;
    default:
        return;
    }
    // Again, now that the step's texts are set.
    positionFrameAndDrawBackground();
    SetFocusForActiveFrame();
}

// Decides whether NextButtonClicked may leave the step; false keeps it on screen. The capture
// steps call their save methods in the mode that writes no image files, which checks that a
// required picture is there. The files are written by saveCapturedImages once the record exists.
bool wNewRecord::validateActiveFrame()
{
    switch (m_activeFrame) {
    case rsHostLookup:
        return executeRegistrationHostLookup();
    case rsScanDocument:
        return applyScannedData();
    case rsForm: return validateRegistrationForm();
    case rsPhoto: {
        clsTokenValuePairList pairs;
        return savePhotoData(false, &pairs, nullptr);
    }
    case rsAgreement: return true;
    case rsSignature: {
        clsTokenValuePairList pairs;
        return saveSignatureData(false, &pairs);
    }
    case rsFingerprint: {
        clsTokenValuePairList pairs;
        return saveFingerprintData(false, &pairs);
    }
    case rsExtraFields: return wManualUpdateFields1->isInputValid();
    // An empty badge number does not hold the visitor here. activateBadge fails on it later, and
    // the summary reports that.
    case rsActivateCard:
    case rsSummary:
        return true;
    default:
        return false;
    }
}

// ---- ID-document scan

std::shared_ptr<infScanner> wNewRecord::workstationScanner()
{
    const auto ws = modApp::getWorkstationOptions();
    return ws ? ws->getWorkstationProfile().getDeviceOptions().getScanner() : nullptr;
}

// Every scan works on a fresh scanner with the workstation's settings; only the document type
// used goes back to the workstation.
std::shared_ptr<infScanner> wNewRecord::newScanner()
{
    const auto held = workstationScanner();
    if (!held)
        return nullptr;
    // The new scanner gets the settings by assignObject, so choices made for one scan do not alter
    // the object the workstation holds.
    auto scanner = modScanner::newScannerForType(held->getType());
    if (scanner)
        scanner->assignObject(*held);
    return scanner;
}

bool wNewRecord::isSkipScanAllowed()
{
    const auto ws = modApp::getWorkstationOptions();
    return ws && ws->getWorkstationProfile().getTaskRegistration().getEnableOptionSkipDocumentScan();
}

// Whether the workstation's scanner can serve the step; the card source's and the workstation's
// switches are read by the step table.
bool wNewRecord::isScannerUsable()
{
    const auto scanner = workstationScanner();
    if (!scanner)
        return false;
    switch (scanner->getType()) {
    case infScanner::stGenericCom:
        return true;
    case infScanner::stAssureTec:
        // Asks the screen's own reader, since that is the object whose session is opened. Before
        // openAssureTecScanner has run there is none, and the scanner counts as not usable.
        return m_assureTecScanner && m_assureTecScanner->isScannerConnected();
    default:
        // The permissions are tested before the connection: a connected scanner with no document
        // type allowed would give a step with nothing to choose.
        if (!canScanIDCards() && !canScanPassports() && !canScanBusinessCards())
            return false;
        return scanner->isScannerConnected();
    }
}

// A stGenericCom reader counts without further settings. Otherwise ID cards need a stScanShell
// scanner that can read licences and is allowed to, whereas passports and business cards below
// depend just on ability and permission.
bool wNewRecord::canScanIDCards()
{
    const auto s = workstationScanner();
    if (!s)
        return false;
    if (s->getType() == infScanner::stGenericCom)
        return true;
    return s->getType() == infScanner::stScanShell && s->canScanDocumentType(infScanner::dtLicense) && s->getAllowScanIDCards();
}

bool wNewRecord::canScanPassports()
{
    const auto s = workstationScanner();
    return s && s->canScanDocumentType(infScanner::dtPassport) && s->getAllowScanPassports();
}

bool wNewRecord::canScanBusinessCards()
{
    const auto s = workstationScanner();
    return s && s->canScanDocumentType(infScanner::dtBusinessCard) && s->getAllowScanBusinessCards();
}

// With forceScannerInitialization the usability test is left out. That is how a stAssureTec reader
// gets opened at all, as it is not usable until it has been opened. skipUiInitialization opens the
// device and leaves the frame's controls alone.
void wNewRecord::initializeIDScan(bool forceScannerInitialization, bool skipUiInitialization)
{
    const auto scanner = workstationScanner();
    if (!scanner)
        return;
    if (!forceScannerInitialization && !isScannerUsable())
        return;
    if (scanner->getType() == infScanner::stAssureTec)
        openAssureTecScanner(*scanner);
    cmdClearScannerData->setEnabled(false);
    if (!skipUiInitialization)
        arrangeIDScanUI();
}

// The screen's own reader takes only the workstation's display choice; the documents it reads
// arrive through its notifications, whichever task is showing.
void wNewRecord::openAssureTecScanner(const infScanner& held)
{
    // Reader and subscription are made once. Later calls take over the current settings and open
    // the session again, so one finished document still brings one notification.
    if (!m_assureTecScanner) {
        m_assureTecScanner = std::make_shared<clsScannerAssureTec>();
        m_scanEndedSubscription =
            m_assureTecScanner->eveScanEnded.connectScoped([this] { assure_tec_scanner_eveScanEnded(); });
    }
    m_assureTecScanner->assignObject(held);
    m_assureTecScanner->InitializeScannerSession();
}

// The card scanner's automatic scan is not the reader's: it goes on, since the host calls this on
// every activation of its window whatever the scanner.
void wNewRecord::disableAssureTecScanner()
{
    if (m_assureTecScanner)
        m_assureTecScanner->CloseScannerSession();
}

bool wNewRecord::isAssureTecScannerOpen() const { return m_assureTecScanner && m_assureTecScanner->isScannerLoaded(); }

void wNewRecord::arrangeIDScanUI()
{
    const auto scanner = workstationScanner();
    // Without a scanner the type becomes -1, which matches no case below, and the frame keeps its
    // pictures hidden.
    const int type = scanner ? scanner->getType() : -1;
    for (QLabel* picture : std::as_const(m_scannerPictures))
        picture->hide();
    picIDScannerImageContainer->show();
    picIDScanResult->hide();
    lblIDScanError->hide();
    switch (type) {
    case infScanner::stScanShell: {
        lblScanIDInstructions->setText(t(QStringLiteral("Select your document type, place it face down on the scanner, "))
                                       + t(QStringLiteral("and click Scan.")));
        // The answer is an index into m_scannerPictures in the order of buildFrames. A negative
        // one means that there is no picture for the model.
        const int model = modScannerPictures::pictureForScannerModel(scanner->getScannerModel());
        if (model >= 0)
            m_scannerPictures[model]->show();
        cmdScanID->show();
        break;
    }
    case infScanner::stGenericCom:
        lblScanIDInstructions->setText(t(QStringLiteral("Scan a driver's license barcode or swipe the magnetic stripe.")));
        picBarcodeMagStripeScanner->show();
        cmdScanID->show();
        break;
    case infScanner::stAssureTec:
        lblScanIDInstructions->setText(t(QStringLiteral("Place ID on the device to start scanning")));
        lblScanIDInstructions->show();
        picAssureTecScanner->show();
        // This reader begins by itself when a document is laid on it, so there is no scan to ask
        // for.
        cmdScanID->hide();
        break;
    default:
        break;
    }
    arrangeDocumentTypeOptions();
}

void wNewRecord::arrangeDocumentTypeOptions()
{
    const auto scanner = workstationScanner();
    // The choice of document type belongs to the stScanShell scanner. With another kind the three
    // options are hidden even where canScanIDCards answers true.
    const bool cardScanner = scanner && scanner->getType() == infScanner::stScanShell;
    optScanID->setVisible(cardScanner && canScanIDCards());
    optScanPassport->setVisible(cardScanner && canScanPassports());
    optScanBusinessCard->setVisible(cardScanner && canScanBusinessCards());
}

void wNewRecord::prepareIDScanStep()
{
    clsEventLock lock(m_queue);
    const auto scanner = workstationScanner();
    if (!scanner)
        return;
    arrangeIDScanUI();
    // The document type the last visitor used, else the next one offered.
    struct Choice
    {
        QRadioButton* option;
        bool offered;
    };
    const Choice id{optScanID, canScanIDCards()}, passport{optScanPassport, canScanPassports()},
        card{optScanBusinessCard, canScanBusinessCards()};
    QList<Choice> order;
    switch (scanner->getDocumentType()) {
    case infScanner::dtLicense: order = {id, passport, card}; break;
    case infScanner::dtPassport: order = {passport, id, card}; break;
    case infScanner::dtBusinessCard: order = {card, id, passport}; break;
    default: break;
    }
    // In an exclusive group Qt does not let the checked button be unchecked. Exclusiveness is
    // lifted for the moment of clearing, so that the default case below can leave nothing chosen.
    for (QRadioButton* o : {optScanID, optScanPassport, optScanBusinessCard}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    // Takes the first type that is offered. If the last visitor scanned a passport and passports
    // are no longer allowed, the ID card is tried next. The last entry is taken even when it is
    // not offered, so one option is checked whenever the order is not empty.
    for (int i = 0; i < order.size(); ++i)
        if (order[i].offered || i == order.size() - 1) {
            order[i].option->setChecked(true);
            break;
        }
    fillScannerRegionLists(scanner->getRegion(), scanner->getCountry(), scanner->getState());
    showScanResult(false, QImage(), QString());
    // Comes after the option was checked, because the region boxes show just while optScanID is
    // chosen.
    showRegionSettings(scanner->getType() == infScanner::stScanShell);
}

void wNewRecord::showRegionSettings(bool show)
{
    const auto scanner = workstationScanner();
    // The argument alone does not bring up the region boxes: an ID card must be chosen and
    // allowed, and the scanner must permit region changes. Callers may therefore pass true freely.
    const bool applies = optScanID->isChecked() && canScanIDCards() && scanner && scanner->getAllowRegionAdjustments();
    picIDScanRegionSettings->setVisible(applies && show);
}

void wNewRecord::optScanDocumentType_Click()
{
    if (m_queue.isBusy())
        return;
    showRegionSettings(true);
}

void wNewRecord::fillScannerRegionLists(const QString& region, const QString& country, const QString& state)
{
    clsEventLock lock(m_queue);
    // A fresh scanner serves as scratch pad. It is given the region and the country so that it
    // lists the countries and states under them, and the workstation's own choice is not touched.
    const auto scanner = newScanner();
    if (!scanner)
        return;
    const auto fill = [](QComboBox* box, const std::optional<QStringList>& items, QString wanted) {
        // An empty name means that the box keeps its present text if the new list still has it. If
        // not, the first entry is taken, and an empty list leaves nothing selected.
        if (wanted.isEmpty())
            wanted = box->currentText();
        box->clear();
        if (items)
            box->addItems(*items);
        const int at = box->findText(wanted, Qt::MatchFixedString);
        box->setCurrentIndex(at >= 0 ? at : (box->count() > 0 ? 0 : -1));
        return box->currentText();
    };
    // The order matters: the country list is asked for after the region is set, and the states
    // after the country. The text returned by fill is the entry really selected, which may differ
    // from the one wanted.
    scanner->setRegion(fill(cboScannerRegion, scanner->getRegions(), region));
    scanner->setCountry(fill(cboScannerCountry, scanner->getCountries(), country));
    fill(cboScannerState, scanner->getStates(), state);
}

// The new choice stays in its box, because empty names make fillScannerRegionLists keep the
// current texts and rebuild the lists under them.
void wNewRecord::cboScannerRegion_Click()
{
    if (!m_queue.isBusy())
        fillScannerRegionLists(QString(), QString(), QString());
}

void wNewRecord::cboScannerCountry_Click()
{
    if (!m_queue.isBusy())
        fillScannerRegionLists(QString(), QString(), QString());
}

void wNewRecord::applyScanChoicesToScanner(infScanner* scanner)
{
    scanner->setRegion(cboScannerRegion->currentText());
    scanner->setCountry(cboScannerCountry->currentText());
    scanner->setState(cboScannerState->currentText());
    // With none of the options checked the scanner keeps the document type that newScanner copied
    // from the workstation.
    if (optScanID->isChecked())
        scanner->setDocumentType(infScanner::dtLicense);
    else if (optScanPassport->isChecked())
        scanner->setDocumentType(infScanner::dtPassport);
    else if (optScanBusinessCard->isChecked())
        scanner->setDocumentType(infScanner::dtBusinessCard);
}

// Returns false without a message when another job is running or the scanner is not connected. In
// that case the values of an earlier scan stay in m_scannedValues; once a scan has run they are
// replaced, whether it succeeded or not.
bool wNewRecord::scanDocument(QImage& document, QString& message)
{
    if (m_queue.isBusy())
        return false;
    const auto held = workstationScanner();
    if (!held || (held->getType() == infScanner::stScanShell && !held->isScannerConnected()))
        return false;
    clsEventLock lock(m_queue);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = false;
    if (const auto scanner = newScanner()) {
        // Applied after newScanner has copied the workstation's settings, so what is chosen on the
        // screen wins.
        applyScanChoicesToScanner(scanner.get());
        std::unique_ptr<clsTokenValuePairList> pairs = std::make_unique<clsTokenValuePairList>();
        const auto session = getWDOSession();
        const auto view = session ? session->getRecordView() : nullptr;
        ok = modScanner::executeScan(scanner.get(), view ? view->getColumnAttributesList().get() : nullptr, pairs,
                                     document, true, message, QString());
        m_scannedValues = *pairs;
        // Remembers the type used, which prepareIDScanStep offers first to the next visitor.
        held->setDocumentType(scanner->getDocumentType());
    }
    // Qt keeps override cursors on a stack, so each set needs its restore. No path returns between
    // the two.
    QApplication::restoreOverrideCursor();
    return ok;
}

void wNewRecord::afterScan(bool succeeded)
{
    cmdScanID->setEnabled(true);
    cmdClearScannerData->setEnabled(succeeded);
    // applyScannedData looks at this flag to decide whether the scanned person is checked against
    // the watch lists.
    m_scanSucceeded = succeeded;
    // Where skipping is allowed Next was opened on entry and must stay open after a failed scan,
    // so it is left alone.
    if (!isSkipScanAllowed())
        setNext(succeeded);
}

void wNewRecord::cmdScanID_Click()
{
    if (m_queue.isBusy())
        return;
    // Both buttons stay off for the length of the scan, and afterScan sets them by the result.
    cmdScanID->setEnabled(false);
    cmdClearScannerData->setEnabled(false);
    QImage document;
    QString message;
    const bool ok = scanDocument(document, message);
    showScanResult(ok, document, message);
    afterScan(ok);
}

void wNewRecord::tmrAutoScan_Timer()
{
    // A tick during a running scan, on another step or without a connection does nothing. The
    // timer goes on, so the next try follows two seconds later.
    const auto scanner = workstationScanner();
    if (m_activeFrame != rsScanDocument || m_queue.isBusy() || !scanner || !scanner->isScannerConnected())
        return;
    if (scanner->isScannerLoaded())
        cmdScanID_Click();
}

void wNewRecord::assure_tec_scanner_eveScanEnded()
{
    infScanner* reader = m_assureTecScanner.get();
    if (!reader)
        return;
    // A document laid on the reader while the screen shows another step is left alone; at the
    // main menu or on the scan step it is read, once, as the reader reports it.
    if (m_shown && m_activeFrame != rsScanDocument)
        return;
    // Only a document with fields calls the host to the registration; a failed one shows here.
    QString status;
    // Emitted before the values are stored below. A host that answers with ResetUI clears
    // m_scannedValues and the session, and the lines that follow then fill the new registration.
    if (reader->SCAN(false, status, QString()))
        emit eveScannerCompleted();
    std::unique_ptr<clsTokenValuePairList> pairs = std::make_unique<clsTokenValuePairList>();
    const auto session = getWDOSession();
    const auto view = session ? session->getRecordView() : nullptr;
    QImage document;
    QString message;
    // The reader has the document already: its SCAN hands over what it said of it.
    const bool ok = modScanner::executeScan(reader, view ? view->getColumnAttributesList().get() : nullptr, pairs,
                                            document, true, message, QString());
    m_scannedValues = *pairs;
    // The result is shown for a failed read too, so the message, any alerts and the Try Again
    // button appear. Whether Next opens is decided by afterScan from the real result.
    showScanResult(true, document, message);
    afterScan(ok);
}

// Takes the text sent by the licence reader and runs it through the same executeScan as a
// document, with the text as its input. A good read goes on as though Next had been pressed, which
// loads the values into the form; a bad one stays and offers Try Again.
void wNewRecord::parseDriversLicenseDataString(const QString& licenseData)
{
    // A read that arrives on another step is dropped, so it cannot move that step forward.
    if (m_activeFrame != rsScanDocument)
        return;
    const auto scanner = newScanner();
    if (!scanner)
        return;
    std::unique_ptr<clsTokenValuePairList> pairs = std::make_unique<clsTokenValuePairList>();
    const auto session = getWDOSession();
    const auto view = session ? session->getRecordView() : nullptr;
    QImage document;
    QString message;
    const bool ok = modScanner::executeScan(scanner.get(), view ? view->getColumnAttributesList().get() : nullptr, pairs,
                                            document, true, message, licenseData);
    m_scannedValues = *pairs;
    if (ok) {
        NextButtonClicked();
        return;
    }
    cmdClearScannerData->setEnabled(true);
    showScanResult(true, QImage(), message);
}

// Switches the frame between choosing and result: the scanner pictures and type options give way
// to the document, the alerts and Try Again. A message takes the place of the instructions in both
// states. The call works out visibility alone; m_scannedValues and Next are left to the callers.
void wNewRecord::showScanResult(bool showResult, const QImage& picture, const QString& message)
{
    const auto scanner = workstationScanner();
    const int type = scanner ? scanner->getType() : -1;
    picIDScanDocTypes->setVisible(!showResult);
    picIDScannerImageContainer->setVisible(!showResult);
    showRegionSettings(!showResult);
    if (!message.trimmed().isEmpty()) {
        lblIDScanError->setText(message);
        lblIDScanError->show();
        lblScanIDInstructions->hide();
    } else {
        lblIDScanError->hide();
        lblScanIDInstructions->show();
    }
    const infScanner* reader = m_assureTecScanner.get();
    // The alert table applies to a stAssureTec reader whose settings ask for the risk display. In
    // other cases the table is hidden and the message loses the red style that an earlier document
    // may have given it.
    if (showResult && type == infScanner::stAssureTec && scanner->GetDisplayRiskFactor() && reader) {
        // Above 50 the document is suspect.
        lblIDScanError->setStyleSheet(reader->getRiskFactor() > 50 ? QStringLiteral("color: rgb(255,0,0); font-weight: bold")
                                                                    : QString());
        if (reader->getAlerts().isEmpty()) {
            msgAlerts->hide();
        } else {
            fillScanAlerts(reader);
            msgAlerts->show();
        }
    } else {
        lblIDScanError->setStyleSheet(QString());
        msgAlerts->hide();
    }
    // A stGenericCom reader delivers text and no picture, so its result consists of the message
    // alone.
    if (showResult && type != infScanner::stGenericCom)
        imgScannedID->setPixmap(fitted(picture, imgScannedID->size()));
    else
        imgScannedID->clear();
    picIDScanResult->setVisible(showResult && type != infScanner::stGenericCom);
    cmdScanID->setVisible(!showResult && type != infScanner::stGenericCom && type != infScanner::stAssureTec);
    cmdClearScannerData->setVisible(showResult);
}

void wNewRecord::fillScanAlerts(const infScanner* reader)
{
    const auto alerts = reader->getAlerts();
    msgAlerts->setRowCount(int(alerts.size()));
    for (int row = 0; row < alerts.size(); ++row) {
        // The risk is a fraction shown as a whole percentage, so 0.35 appears as 35. The table
        // owns its items and deletes the ones replaced, so none has to be freed here.
        msgAlerts->setItem(row, 0, new QTableWidgetItem(QString::number(qRound(alerts[row].risk * 100))));
        msgAlerts->setItem(row, 1, new QTableWidgetItem(alerts[row].name));
        msgAlerts->setItem(row, 2, new QTableWidgetItem(alerts[row].description));
    }
}

void wNewRecord::cmdClearScannerData_Click()
{
    if (m_queue.isBusy())
        return;
    // Emptied so that a visitor who tries again, or goes on where skipping is allowed, does not
    // carry the rejected document's values into the form.
    m_scannedValues.clearTokenValuePairs();
    showScanResult(false, QImage(), QString());
    showRegionSettings(true);
    cmdClearScannerData->setEnabled(false);
    setNext(isSkipScanAllowed());
}

// Leaving the step: what was scanned goes into the form (an empty value never overwrites), and
// a document scanned here is checked against the watch lists with relaxed matching.
bool wNewRecord::applyScannedData()
{
    // Stopped first, so that no tick starts another scan while the watch-list check is asking the
    // operator.
    tmrAutoScan->stop();
    wrdRegistration->loadColValPairs(m_scannedValues);
    if (m_scanSucceeded && !isWatchListCheckPassed(true))
        return false;
    return true;
}

// ---- host lookup

// The host source's state: true, or false with the text that says why no lookup can run.
bool wNewRecord::isHostLookupConfigured(clsHostLookupSettings* settings, QString& reason)
{
    // An empty description means that no source was ever set, which gets a different text from a
    // source that cannot be reached.
    if (settings->getHostDataSourceDescription().isEmpty()) {
        reason = modProductCaption::captionLookupNotConfigured();
        return false;
    }
    if (!settings->isHostDSLinked()) {
        reason = modProductCaption::captionLookupConnectionFailed();
        return false;
    }
    return true;
}

bool wNewRecord::areHostLookupFieldsUsable(const std::shared_ptr<clsAdminResCardSource>& cs, clsHostLookupSettings* settings)
{
    const auto session = getWDOSession();
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    const QStringList names = columns ? columns->getColumnNames() : QStringList();
    // Brings the mappings in line with the columns the records have now, so they are judged
    // against the present table.
    settings->synchronize(&names);
    Q_UNUSED(cs);
    // One mapping at least must exist and the mappings must be complete. The message is shown
    // here, so callers just return on false.
    if (settings->areAnyFieldsMapped() && settings->areHostLookupMappingsComplete())
        return true;
    modMessages::showMsgNoDirectoryLookupFieldsMapped();
    return false;
}

// One box for each mapped pair of visitor and host columns, captioned as the record view
// captions the visitor column and holding what the form already has for it.
bool wNewRecord::initializeHostLookup()
{
    const auto cs = getCardSource();
    clsHostLookupSettings* settings = cs ? cs->getHostLookupSettings() : nullptr;
    if (!settings)
        return false;
    auto* form = static_cast<QFormLayout*>(m_hostLookupBoxes->layout());
    // removeRow deletes the widgets in the row. The pointers kept in txtHostLookupMappedFieldData
    // would dangle afterwards, so the list is cleared right after the loop.
    while (form->rowCount() > 0)
        form->removeRow(0);
    txtHostLookupMappedFieldData.clear();
    m_hostLookupColumns.clear();
    lblHostLookupError->hide();
    // Only someone who may set the company up changes where hosts are found; never in kiosk mode.
    const auto user = modApp::getCurrentUser();
    cmdConfigureHostLookup->setVisible(!isKioskMode() && user && user->getRoles().getAllowCompanySetup());
    QString reason;
    if (!isHostLookupConfigured(settings, reason)) {
        lblHostLookupInstructions->setText(reason);
        lblHostLookupInstructions->setStyleSheet(QStringLiteral("color: rgb(255,0,0)"));
        // True although no lookup can run: the step is shown with the reason in red, and
        // executeRegistrationHostLookup later lets Next pass.
        return true;
    }
    lblHostLookupInstructions->setText(modProductCaption::captionLocateRecordInstructions());
    lblHostLookupInstructions->setStyleSheet(QString());
    if (!areHostLookupFieldsUsable(cs, settings))
        return false;
    const auto session = getWDOSession();
    const auto view = session ? session->getRecordView() : nullptr;
    const clsTokenValuePairList inForm = wrdRegistration->readFieldNamesAndValuesFromUI();
    const QStringList visitor = settings->getVisitorFieldsForLookup();
    const QStringList host = settings->getHostFieldsForLookup();
    // Runs as far as the shorter list and leaves out half-filled pairs: with visitor columns A and
    // B and host columns X and an empty name, one box is made, for A.
    for (int i = 0; i < visitor.size() && i < host.size(); ++i) {
        if (visitor[i].isEmpty() || host[i].isEmpty())
            continue;
        auto* box = new QLineEdit(m_hostLookupBoxes);
        // Numbered by the boxes made so far and not by i, so a pair left out causes no gap in the
        // names.
        box->setObjectName(QStringLiteral("txtHostLookupMappedFieldData%1").arg(txtHostLookupMappedFieldData.size()));
        const QString held = inForm.getValueForToken(visitor[i]).toString();
        if (!held.isEmpty())
            box->setText(held);
        // textEdited is emitted for typing but not for setText, so the error goes away once the
        // visitor corrects something.
        connect(box, &QLineEdit::textEdited, lblHostLookupError, &QWidget::hide);
        const auto attributes = view ? view->getColumnAttributes(visitor[i]) : nullptr;
        form->addRow(attributes && !attributes->getCaption().isEmpty() ? attributes->getCaption() : visitor[i], box);
        txtHostLookupMappedFieldData << box;
        // Kept in step with the boxes: executeRegistrationHostLookup reads the column of box i at
        // the same index.
        m_hostLookupColumns << visitor[i];
    }
    return true;
}

// Finds the host from the typed values and takes the host's details into the form. Nothing
// typed finds nobody: the step may then be left only when skipping is allowed.
bool wNewRecord::executeRegistrationHostLookup()
{
    const auto cs = getCardSource();
    clsHostLookupSettings* settings = cs ? cs->getHostLookupSettings() : nullptr;
    if (!settings)
        return false;
    QString reason;
    // A lookup that is not set up cannot be a condition for going on, so the step is passed.
    if (!isHostLookupConfigured(settings, reason))
        return true;
    if (!areHostLookupFieldsUsable(cs, settings))
        return false;
    const auto ws = modApp::getWorkstationOptions();
    const bool skip = ws && ws->getWorkstationProfile().getTaskRegistration().getEnableOptionSkipHostLookup();
    clsTokenValuePairList values;
    for (int i = 0; i < txtHostLookupMappedFieldData.size(); ++i) {
        const QString text = txtHostLookupMappedFieldData[i]->text().trimmed();
        // Blank boxes are left out, so the search uses just the columns that were filled in.
        if (!text.isEmpty())
            values.addTokenValuePair(m_hostLookupColumns.value(i), text);
    }
    const auto focusFirst = [this] {
        if (!txtHostLookupMappedFieldData.isEmpty()) {
            txtHostLookupMappedFieldData.first()->setFocus();
            txtHostLookupMappedFieldData.first()->selectAll();
        }
    };
    if (values.getNumberOfTokenValuePairs() == 0) {
        if (!skip) {
            lblHostLookupError->setText(modProductCaption::captionNoMatchMessage(true, false));
            lblHostLookupError->show();
            focusFirst();
        }
        // Where skipping is allowed an empty form is accepted without a message. Once something
        // has been typed, the lookup below must find a host even if skipping is allowed.
        return skip;
    }
    const auto session = getWDOSession();
    const auto view = session ? session->getRecordView() : nullptr;
    std::unique_ptr<clsTokenValuePairList> found;
    bool several = false, cancelled = false;
    settings->executeHostLookup(&values, found, view ? view->getColumnAttributesList().get() : nullptr, cs->getID(),
                                settings->getConfirmHostDetails(), !settings->getShowMultipleMatches(), several, cancelled);
    if (!found || found->getNumberOfTokenValuePairs() == 0) {
        // Someone who cancelled the choice of host knows why nothing was taken, so no error is
        // shown; the step stays in both cases.
        if (!cancelled) {
            lblHostLookupError->setText(modProductCaption::captionNoMatchMessage(true, several));
            lblHostLookupError->show();
        }
        focusFirst();
        return false;
    }
    // From here the host's details are part of the form, and the later steps treat them like typed
    // values.
    wrdRegistration->loadColValPairs(*found);
    return true;
}

// The host-lookup settings of the card source, edited under its server transaction; the step
// is prepared again with what was confirmed.
void wNewRecord::cmdConfigureHostLookup_Click()
{
    if (m_queue.isBusy())
        return;
    const auto user = modApp::getCurrentUser();
    const auto cs = getCardSource();
    // The same conditions that made the button visible are tested once more, since the user or the
    // mode can have changed after the step was prepared.
    if (!cs || isKioskMode() || !user || !user->getRoles().getAllowCompanySetup())
        return;
    if (modDialogs::showHostLookupSettingsDialog(*cs, true))
        initializeHostLookup();
}

// ---- registration form and watch list

bool wNewRecord::validateRegistrationForm()
{
    // Checks in an order in which each test needs the one before: the input must be valid before
    // the watch lists are asked, and a blocked person is not compared with the records of others.
    // The methods called show their own messages.
    QString reason;
    if (!wrdRegistration->isInputValid(&reason)) {
        modCLShare::showMessage(reason, modCLShare::vbOKOnly | modCLShare::vbExclamation, QString(), false);
        return false;
    }
    // An empty form has nothing to compare, so neither the watch lists nor the duplicates are
    // searched.
    if (wrdRegistration->readFieldNamesAndValuesFromUI().getNumberOfTokenValuePairs() == 0)
        return true;
    if (!isWatchListCheckPassed(false))
        return false;
    return checkForDuplicateRecord();
}

// True when the form may be left. A duplicate found stays on the form with the record chosen;
// a check that cannot run is logged and the operator decides, never a silent "no duplicate".
bool wNewRecord::checkForDuplicateRecord()
{
    // Set once a record was picked from the matches or loadData asked for no check. Without it the
    // chosen record would be found as a duplicate of itself.
    if (m_existingRecordChosen || m_avoidDuplicateCheck)
        return true;
    const auto cs = getCardSource();
    const auto session = getWDOSession();
    if (!cs || !session)
        return true;
    const clsTokenValuePairList values = wrdRegistration->readFieldNamesAndValuesFromUI();
    // Passes when the compared fields are still those of the last accepted check. If just the name
    // is compared, changing the telephone number after going back asks nothing, while changing the
    // name asks again.
    if (m_lastComparisonValues.getNumberOfTokenValuePairs() > 0 && values.doesTokenValueListExist(&m_lastComparisonValues))
        return true;
    const clsDuplicateRecordSettings settings = cs->getDuplicateRecordSettings();
    const QStringList compared = settings.getSelectedComparisonFields();
    // Keeps just the fields that are compared, so changes in other fields do not start a new
    // search. It is called where the check ends with an answer, and not after an error, so the
    // next attempt runs again.
    const auto remember = [&] {
        const auto sub = values.getSublistForTokens(&compared);
        m_lastComparisonValues.clearTokenValuePairs();
        if (sub)
            m_lastComparisonValues.assignObject(sub.get());
    };
    if (!settings.getCheckForDuplicateRecords()) {
        remember();
        return true;
    }
    // The column types go along so that findDuplicates can compare by type; a column that cannot
    // be found is left out of the map.
    QMap<QString, int> types;
    if (const auto columns = session->getWDOXColumnList())
        for (const QString& name : columns->getColumnNames())
            if (const auto column = columns->getColumn(name))
                types.insert(name, column->getColumnType());
    const auto connection = session->getConnection() ? session->getConnection()->getAdoConnection() : nullptr;
    QList<QVariantMap> matches;
    QString error;
    const auto result = settings.findDuplicates(values, types, connection, session->getCommand()->getLinkedTable(),
                                                &matches, &error);
    if (result == clsDuplicateRecordSettings::crError) {
        // Already in the error report; the operator decides whether to go on unchecked.
        return modCLShare::showMessage(QStringLiteral("The check for duplicate records could not be run.\r\n\r\n<ST>\r\n\r\n"
                                                      "Do you want to continue without it?"),
                                       modCLShare::vbYesNo | modCLShare::vbExclamation, QString(), true,
                                       {AdoConnection::maskPassword(error)})
               == modCLShare::vbYes;
    }
    if (result == clsDuplicateRecordSettings::crNoDuplicate) {
        remember();
        return true;
    }
    // A kiosk shows visitors only the kiosk fields of other people's records.
    QList<QVariantMap> shown = matches;
    if (cs->getLimitKioskFields() && isKioskMode()) {
        const QStringList kioskFields = cs->getKioskFields();
        // Just fields are removed and no rows, so the index chosen in shown points to the same
        // person in matches. The loop takes the iterator that erase returns, since the erased one
        // is no longer valid.
        for (QVariantMap& match : shown)
            for (auto it = match.begin(); it != match.end();)
                it = kioskFields.contains(it.key(), Qt::CaseInsensitive) ? std::next(it) : match.erase(it);
    }
    int selected = -1;
    const auto choice = frmDuplicateRecordMatch::ask(shown, selected, this);
    if (choice == frmDuplicateRecordMatch::dcAddNew) {
        remember();
        return true;
    }
    if (choice == frmDuplicateRecordMatch::dcNone || selected < 0 || selected >= matches.size())
        return false;
    const QString idField = cs->getKeyFields().getIDField();
    QVariant id;
    // Compared without regard to case, as the database may return the column name in another case
    // than the settings have it.
    for (auto it = matches[selected].cbegin(); it != matches[selected].cend(); ++it)
        if (it.key().compare(idField, Qt::CaseInsensitive) == 0)
            id = it.value();
    remember();
    m_existingRecordChosen = true;
    // Taken before the form loads the chosen record, which replaces the values on screen. A merge
    // below needs what was typed.
    clsTokenValuePairList entered = values;
    // The form goes into viewing before the record is fetched and into editing when it was found.
    // If the record cannot be found, it stays in viewing and the method ends.
    wrdRegistration->reconfigureUIForRecordAction(wRecordData::raView);
    clsTokenValuePairList key;
    key.addTokenValuePair(idField, id);
    if (!wrdRegistration->findMatchingRecord(&key, true, true, false))
        return false;
    wrdRegistration->reconfigureUIForRecordAction(wRecordData::raEdit);
    wrdRegistration->reapplyDefaults(true);
    // For a merge the typed values go over the stored ones. For the other choice the record stays
    // as stored, apart from defaults.
    if (choice == frmDuplicateRecordMatch::dcMerge)
        wrdRegistration->loadColValPairs(entered);
    m_avoidDuplicateCheck = true;
    // Although the choice is settled the answer is false, so that the person sees the loaded
    // record first. The next press of Next passes at the test on top.
    return false;
}

// Writes one row to the event log, stamped with the location and the current time. Without a card
// source, a log or a record it does nothing. A row that cannot be written is reported but does not
// stop the registration.
void wNewRecord::writePersonLogRow(int action, int result, const QString& comment, clsWDORecordset* record)
{
    const auto cs = getCardSource();
    const auto log = modApp::getDBILog();
    if (!cs || !log || !record)
        return;
    const auto row = modAdminDBILog::createPersonLogEntry(cs.get(), action, result, getLocationID(), comment, record,
                                                          Clock::currentDateTime(), modVACheckInOut::kLogSessionID);
    if (!row || !log->addPersonLogEntry(row.get()))
        modCLShare::reportError(QStringLiteral("wNewRecord.writePersonLogRow"), modCLShare::kErrRuntime,
                                t(QStringLiteral("The event log row could not be written.")));
}

// Answers true when the person is blocked, and reports missing fields separately. An allowance
// given by the operator is logged here, so callers do not log it again. allowContinue says whether
// the operator may be offered to go on despite a match.
bool wNewRecord::checkRegistrationAgainstWatchList(bool relaxed, bool allowContinue, bool& fieldsMissing)
{
    fieldsMissing = false;
    const auto cs = getCardSource();
    if (!cs || !cs->getTrackOptions().getCheckWatchList())
        return false;
    const clsTokenValuePairList values = wrdRegistration->readFieldNamesAndValuesFromUI();
    // By default the watch lists are asked through the check of the alerts area, with the form's
    // filled record as the person.
    WatchListCheck service = watchListService();
    if (!service)
        service = [this, cs](bool show, bool relaxedMatch, bool offerContinue) {
            WatchListResult r;
            const clsWatchListSettings settings = cs->getWatchlistSettings();
            const auto filled = wrdRegistration->getFilledRecord();
            modWatchList::CheckContext context;
            // The callback writes into r, which lives until the lambda returns; the context that
            // holds it is a local of the same call.
            context.logContinuedAfterError = [&r](const QString&) { r.checkError = r.continuedAfterError = true; };
            r.blocked = modWatchList::checkWatchList(show, r.allowedDespiteMatch, &settings, filled.get(), relaxedMatch, show,
                                                     offerContinue, r.dobError, &r.searchedFields, r.fieldsMissing, context);
            return r;
        };
    const auto outcome = m_watchList.check(values, relaxed, allowContinue, !isKioskMode(), service);
    // No check took place this time, which counts as not blocked.
    if (!outcome.ran)
        return false;
    fieldsMissing = outcome.fieldsMissing;
    if (!outcome.overrideComments.isEmpty()) {
        const auto filled = wrdRegistration->getFilledRecord();
        // One row for each override, with lrNone as its result, so the log shows who was let
        // through and why even if the save fails later.
        for (const QString& comment : outcome.overrideComments)
            writePersonLogRow(laAdd, lrNone, comment, filled.get());
    }
    return outcome.blocked;
}

// The gate for leaving the scan step and the form. Missing fields keep the step without a log row,
// since they can still be filled in. A block is logged as a failed registration and ends the run.
bool wNewRecord::isWatchListCheckPassed(bool relaxed)
{
    bool missing = false;
    const bool blocked = checkRegistrationAgainstWatchList(relaxed, !isKioskMode(), missing);
    if (missing)
        return false;
    if (!blocked)
        return true;
    const auto filled = wrdRegistration->getFilledRecord();
    writePersonLogRow(laAdd, lrFailed, clsRegistrationWatchList::commentMatch(), filled.get());
    const auto cs = getCardSource();
    // Where matches are displayed to an attended screen the task simply closes. In kiosk mode, or
    // with the display switched off, the visitor gets the summary of a failed registration.
    if (cs && cs->getWatchlistSettings().getDisplayMatches() && !isKioskMode()) {
        closeTask();
        return false;
    }
    endOnFailedSummary();
    return false;
}

void wNewRecord::endOnFailedSummary()
{
    // Set before showSummary, which builds its lines and decides the buttons' visibility from it.
    m_outcome.registrationSaved = false;
    hideSummaryButtons();
    showSummary();
    emit eveSetBackButton(false, false, QString());
    emit eveSetNextButton(true, true, t(QStringLiteral("Done")), true);
    // Comes last so that the frame is placed after the summary's texts and buttons are settled.
    showFrame(rsSummary);
}

// ---- photo

void wNewRecord::loadPhotoFromForm()
{
    const auto cs = getCardSource();
    const QString column = cs ? cs->getKeyFields().getKeyField(kfPhoto) : QString();
    if (column.isEmpty())
        return;
    const QVariant value = wrdRegistration->readFieldNamesAndValuesFromUI().getValueForToken(column);
    // Just a value that holds bytes is taken as a picture. A column that stores a path as text
    // gives an empty array, and the step starts without a photo.
    const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
    if (bytes.isEmpty())
        return;
    const QImage picture = QImage::fromData(bytes);
    if (picture.isNull())
        return;
    // m_capturedPhotoPicture is left empty, which makes cmdEditPhoto_Click fall back to this
    // picture.
    m_photoPicture = picture;
    imgPhoto->setPixmap(fitted(picture, imgPhoto->size()));
}

void wNewRecord::showPhoto(const QImage& picture)
{
    // A capture that was cancelled or failed gives a null picture; the photo shown before it stays
    // and Next keeps its state.
    if (picture.isNull())
        return;
    m_photoPicture = picture;
    imgPhoto->setPixmap(fitted(picture, imgPhoto->size()));
    cmdEditPhoto->setEnabled(true);
    setNext(true);
}

// "Ask User" lets the operator choose in the capture dialog; any other device is asked directly
// into a file of the registration's private folder.
QImage wNewRecord::acquirePhoto(const QString& device)
{
    if (device == clsWorkstationDevices::kAskUser)
        return modDialogs::showCaptureImageDialog(QString(), true);
    if (!m_captureFolder || !m_captureFolder->isValid())
        return {};
    const QString path = m_captureFolder->filePath(QStringLiteral("photo.bmp"));
    // Without removing it, a device that reports success but writes nothing would bring back the
    // previous photo as the new one.
    QFile::remove(path);
    return modCaptureImage::captureImageFromDevice(device, path) ? QImage(path) : QImage();
}

// True means that a reader is ready and a scan can be expected. The optical family needs no sensor
// opened beforehand; the other one does, and both known failures are shown to the user before
// false is returned.
bool wNewRecord::startFingerprintCapture()
{
    if (!modCaptureImage::isTopazFingerprintScanner(m_fingerprintDeviceName) || !m_fingerprintReader)
        return false;
    if (modCaptureImage::isTopazOpticalFingerprintScanner(m_fingerprintDeviceName))
        return true;
    switch (m_fingerprintReader->openSensor(true)) {
    case infFingerprintReader::sensorInitFailed: modMessages::showMsgFingerprintInitFailed(); return false;
    case infFingerprintReader::sensorNoDevice: modMessages::showMsgNoScannerDevice(); return false;
    default: return true;
    }
}

void wNewRecord::stopFingerprintCapture()
{
    // Closes just the kind of sensor that startFingerprintCapture opens. An optical reader has
    // nothing to close.
    if (m_fingerprintReader && modCaptureImage::isTopazFingerprintScanner(m_fingerprintDeviceName)
        && !modCaptureImage::isTopazOpticalFingerprintScanner(m_fingerprintDeviceName))
        m_fingerprintReader->openSensor(false);
}

// One scan into the registration's private folder; the reader's answers as its family gives them.
QImage wNewRecord::scanFingerprint(const QString& device)
{
    if (!modCaptureImage::isTopazFingerprintScanner(device) || !m_fingerprintReader || !m_captureFolder
        || !m_captureFolder->isValid())
        return {};
    const QString path = m_captureFolder->filePath(QStringLiteral("fingerprint.bmp"));
    // Removed for the same reason as the photo file: the picture read afterwards must come from
    // this scan.
    QFile::remove(path);
    const bool optical = modCaptureImage::isTopazOpticalFingerprintScanner(device);
    if (optical && !m_fingerprintReader->isConnected())
        return {};
    const int answer = m_fingerprintReader->scan(path);
    if (answer == infFingerprintReader::scanWritten)
        return QImage(path);
    if (optical) {
        // Of the answers that bring no picture, this reader tells the user just about an empty
        // scan; the rest end silently with an empty picture.
        if (answer == infFingerprintReader::scanNothingReopen)
            modMessages::showMsgFingerprintNotScanned();
        return {};
    }
    if (answer == infFingerprintReader::scanNothingReopen) {
        // Closing and opening the sensor again makes it ready for the next try, before the message
        // asks the visitor to repeat.
        m_fingerprintReader->openSensor(false);
        m_fingerprintReader->openSensor(true);
        modMessages::showMsgFingerprintNotScanned();
    } else if (answer == infFingerprintReader::scanFault) {
        modMessages::showMsgFingerprintScannerException();
    }
    // Logged for every answer of this reader that gives no picture, so an empty scan leaves a
    // trace as well.
    modCLShare::reportError(QStringLiteral("wNewRecord.executeTopazFPRFScan"), modCLShare::kErrRuntime,
                            t(QStringLiteral("The fingerprint reader answered %1.")).arg(answer));
    return {};
}

// The photo cut around the face when the workstation asks for it; the picture itself when no
// face is found.
QImage wNewRecord::faceCropped(const QImage& picture)
{
    const auto ws = modApp::getWorkstationOptions();
    if (picture.isNull() || !ws)
        return picture;
    clsBoundingBox box;
    if (!modCaptureImage::detectFaceCropBounds(picture, ws->getWorkstationProfile().getTaskRegistration().getFaceDetectSettings(),
                                               &box))
        return picture;
    const double dx = modCaptureImage::getPictureDpiX(picture), dy = modCaptureImage::getPictureDpiY(picture);
    // The bounds come in picture units and are turned into pixels with the resolution of each
    // axis. They are cut to the picture, because QImage's copy fills parts outside it with blank
    // pixels: a box from -10 with a width of 200 becomes 0 with a width of 190.
    const QRect crop = QRect(modCaptureImage::pictureUnitsToPixels(box.getX(), dx), modCaptureImage::pictureUnitsToPixels(box.getY(), dy),
                             modCaptureImage::pictureUnitsToPixels(box.getWidth(), dx),
                             modCaptureImage::pictureUnitsToPixels(box.getHeight(), dy))
                           .intersected(picture.rect());
    return crop.isEmpty() ? picture : picture.copy(crop);
}

void wNewRecord::cmdPhotoCapture_Click()
{
    if (m_queue.isBusy())
        return;
    const auto ws = modApp::getWorkstationOptions();
    const QString device = ws ? ws->getWorkstationProfile().getDeviceOptions().getCameraDeviceName() : QString();
    // The picture is kept before any crop, so a later edit can bring back what the face crop cut
    // away. A source set by setPhotoSource takes the place of the device.
    m_capturedPhotoPicture = photoSource() ? photoSource()(device) : acquirePhoto(device);
    showPhoto(faceCropped(m_capturedPhotoPicture));
}

void wNewRecord::cmdPhotoBrowse_Click()
{
    QString chosen;
    const QImage picture = modCommonDialog::browseAndLoadImage(QString(), m_photoPicture, QString(),
                                                               qintptr(window()->winId()), chosen);
    m_capturedPhotoPicture = picture;
    showPhoto(faceCropped(picture));
}

// Editing always starts again from the photo as taken (before the face crop), with the
// workstation's photo attributes, which the editor updates when the user changes them.
void wNewRecord::cmdEditPhoto_Click()
{
    if (m_queue.isBusy())
        return;
    // A photo that came with the record has no original from the camera, so the picture on screen
    // is the start.
    const QImage base = !m_capturedPhotoPicture.isNull() ? m_capturedPhotoPicture : m_photoPicture;
    if (base.isNull())
        return;
    const auto ws = modApp::getWorkstationOptions();
    clsImageAttributes* attributes = ws ? &ws->getWorkstationProfile().getTaskRegistration().getPhotoAttributes() : nullptr;
    bool changed = false;
    const QImage edited = modDialogs::showImageEditorDialog(base, attributes, changed);
    if (!edited.isNull())
        showPhoto(edited);
}

// The picture as the column's binary format reduces it automatically (through a file of the
// registration's private folder); the picture itself when the format does not reduce.
QByteArray wNewRecord::reducedBytes(const QImage& picture, const QString& column)
{
    const auto session = getWDOSession();
    const auto view = session ? session->getRecordView() : nullptr;
    const auto attributes = view ? view->getColumnAttributes(column) : nullptr;
    const auto formatting = attributes ? attributes->getColumnFormatting() : nullptr;
    const auto binary = formatting ? formatting->getBinaryFormatting() : nullptr;
    clsWDORecordset* rs = getRecordset();
    // The reduction needs the column's binary format, a recordset with its options and a working
    // folder. If one is missing the picture is stored as PNG.
    if (binary && rs && m_captureFolder && m_captureFolder->isValid()) {
        const QString path = m_captureFolder->filePath(QStringLiteral("reduced.img"));
        QFile::remove(path);
        if (modDBPicture::reduceImageForColumn(picture, rs->getRecordsetOptions(), binary.get(), path)) {
            QFile file(path);
            QByteArray bytes;
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
            file.close();
            QFile::remove(path);
            // An empty or unreadable file counts as not reduced, and the PNG below is used, so the
            // column does not get an empty picture.
            if (!bytes.isEmpty())
                return bytes;
        }
    }
    return pngBytes(picture);
}

// Turns one picture into what the options ask for: nothing, bytes for a column, or a file with, if
// wanted, its path for the column. Values go to out and are written by the caller. False means a
// real failure; a picture that the settings leave no place for counts as done.
bool wNewRecord::storePicture(const QImage& picture, const QString& column, const clsOptionsPGImageCapture& options,
                              bool writeFile, clsTokenValuePairList& out, const QString& procedure)
{
    const auto session = getWDOSession();
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    const auto info = columns && !column.isEmpty() ? columns->getColumn(column) : nullptr;
    const bool binaryColumn = info && AdoTypeUtilities::isBinaryType(info->getColumnType());
    const int option = options.getImageSaveOption();
    if (option == isoDoNotSave)
        return true;
    if (option == isoStoreInDatabase) {
        // A picture cannot go into a text column, so nothing is added and the step is not held up
        // by the setting.
        if (!binaryColumn)
            return true;
        out.addTokenValuePair(column, reducedBytes(picture, column));
        return true;
    }
    // A file whose name comes from the record: it stays inside its folder.
    const clsTokenValuePairList values = wrdRegistration->readFieldNamesAndValuesFromUI();
    const QString path = modAgreementFiles::buildPathInFolder(
        options.getImagePathOptions().getStoredPath(), [&values](const QString& field) -> std::optional<QString> {
            // A field the form does not have gives no value, which is different from a field that
            // is there but empty.
            if (!values.doesTokenExist(field))
                return std::nullopt;
            return values.getValueForToken(field).toString();
        });
    if (path.isEmpty()) {
        modCLShare::reportError(procedure, modCLShare::kErrRuntime,
                                t(QStringLiteral("The image path does not lie inside its folder.")));
        return false;
    }
    // With writeFile false the path is built and checked and no file is written. A faulty path is
    // thus noticed when the photo step is left, before the record is saved.
    if (writeFile && !writePrivateImage(picture, path, options.getImagePathOptions().getFileType(),
                                        options.getImagePathOptions().getVerifiedCompressionMethod())) {
        modCLShare::reportError(procedure, modCLShare::kErrRuntime, t(QStringLiteral("The image file could not be written.")));
        return false;
    }
    // Just a column that holds text can take the path. If the column is binary or the option is
    // off, the file alone remains.
    if (info && !binaryColumn && options.getSaveImagePathInDB())
        out.addTokenValuePair(column, path);
    return true;
}

// Called twice in a registration: on leaving the photo step without writing a file, and after the
// save with writing. The values go into the form and, if asked for, onto the end of pairs, so that
// saveCapturedImages can put all pictures into one edit.
bool wNewRecord::savePhotoData(bool writeFile, clsTokenValuePairList* pairs, clsItemDescList* formats)
{
    Q_UNUSED(formats);
    const auto cs = getCardSource();
    if (!cs || !cs->getTrackOptions().getCapturePhoto())
        return true;
    const auto ws = modApp::getWorkstationOptions();
    const bool skip = !ws || ws->getWorkstationProfile().getTaskRegistration().getEnableOptionSkipPhotoCapture();
    // Without a picture the answer is whether that is allowed. No workstation options count as
    // allowed.
    if (m_photoPicture.isNull())
        return skip;
    clsTokenValuePairList out;
    if (!storePicture(m_photoPicture, cs->getKeyFields().getKeyField(kfPhoto), cs->getTrackOptions().getPhotoCaptureOptions(),
                      writeFile, out, QStringLiteral("wNewRecord.savePhotoData")))
        return false;
    wrdRegistration->loadColValPairs(out);
    if (pairs)
        pairs->appendTokenValuePairList(&out);
    return true;
}

// ---- signature

// The device the workstation names: the screen's own box for the touch screen, a pad through its
// driver, none for other names. A device given by the host is kept.
void wNewRecord::initializeSignatureCapture(const std::shared_ptr<clsAdminResCardSource>& cs,
                                            clsWorkstationProfile* profile)
{
    // The device in use is stopped before its name and object are replaced, as it could not be
    // reached afterwards.
    stopSignatureCapture();
    m_signatureDeviceName = decideSignatureDevice(cs.get(), profile);
    // Creates a device anew on each call, so changed pad settings take effect. When the box is
    // used it is wrapped with an empty deleter, because Qt owns it. A name that leads to no device
    // leaves the pointer null, and the capture methods allow for that.
    if (!m_signatureDeviceGiven) {
        std::shared_ptr<infSignatureDevice> device;
        bool touch = false;
        if (!m_signatureDeviceName.isEmpty() && profile)
            device = createWorkstationSignatureDevice(m_signatureDeviceName,
                                                      &profile->getDeviceOptions().GetSignaturePadOptions(), touch);
        if (touch && m_signatureBox)
            device = std::shared_ptr<infSignatureDevice>(dynamic_cast<infSignatureDevice*>(m_signatureBox),
                                                         [](infSignatureDevice*) {});
        m_signatureDevice = std::move(device);
    }
    if (m_signatureBox)
        m_signatureBox->hide();
    imgSignature->clear();
    imgSignature->hide();
    cmdClearSignature->show();
    const auto ws = modApp::getWorkstationOptions();
    cmdEditSignature->setVisible(ws && ws->getWorkstationProfile().getTaskRegistration().getEnableOptionModifySignature());
}

bool wNewRecord::isNDAOnSignaturePad()
{
    // The pointer is tested before stepInputs is called, which spares the work of gathering all
    // inputs when there is no device that could show an agreement.
    return m_signatureDevice && m_signatureDevice->canShowAgreement() && stepInputs().agreementOnPad;
}

void wNewRecord::startSignatureCapture()
{
    if (!m_signatureDevice)
        return;
    if (isNDAOnSignaturePad()) {
        // The pad shows the agreement as filled from the form, and the visitor signs under it.
        cmdClearSignature->hide();
        cmdEditSignature->hide();
        if (m_signatureBox)
            m_signatureBox->hide();
        const auto filled = wrdRegistration->getFilledRecord();
        wNDAViewer1->initializeControl(registrationAgreement(getCardSource().get()).getNDAText(), filled.get());
        // The pad may call back long after this point. The guarded pointer turns null when the
        // widget is destroyed, so a late signature then does nothing.
        QPointer<wNewRecord> self(this);
        m_signatureDevice->showAgreement(wNDAViewer1->getAgreementText(), [self] {
            if (self)
                self->agreementSignedOnPad();
        });
        return;
    }
    if (m_signatureBox)
        m_signatureBox->setVisible(isSignatureBox());
    // Reached when the visitor signs without an agreement on the pad: in the box on the screen, or
    // on a pad while the box stays hidden.
    m_signatureDevice->start();
}

void wNewRecord::stopSignatureCapture()
{
    if (m_signatureDevice)
        m_signatureDevice->stop();
}

void wNewRecord::initializeNDA()
{
    const clsOptionsNDA options = registrationAgreement(getCardSource().get());
    lblNDATitle->setText(options.getTitle());
    lblNDAInstructions->setText(options.getDescription());
    wNDAViewer1->refeshUI();
    // Part of the reset, before the first step is entered. isNDAOnSignaturePad has already made
    // sure that m_signatureDevice is there.
    if (isNDAOnSignaturePad())
        m_signatureDevice->prepareAgreement();
}

void wNewRecord::agreementSignedOnPad()
{
    // The visitor may sign just after the operator pressed Back. The signature must not move
    // another step forward.
    if (m_activeFrame != rsSignature)
        return;
    const auto ws = modApp::getWorkstationOptions();
    if (ws && ws->getWorkstationProfile().getTaskRegistration().getEnableOptionModifySignature()) {
        // The visitor may look at the signature, sign again or edit it before going on.
        clsTokenValuePairList pairs;
        // Takes the ink over into m_signaturePicture and shows it. The false flag keeps it from
        // being stored before the record exists.
        saveSignatureData(false, &pairs);
        cmdClearSignature->show();
        cmdEditSignature->show();
        setNext(true);
        return;
    }
    // Goes the way of a pressed Next, so the signature is validated and taken over before the step
    // changes.
    NextButtonClicked();
}

// A signature already taken over wins over what the device holds now. It stays valid after the
// device was stopped or cleared, and just cmdClearSignature_Click and ResetUI drop it.
QImage wNewRecord::currentSignature() const
{
    if (!m_signaturePicture.isNull())
        return m_signaturePicture;
    return m_signatureDevice && m_signatureDevice->hasSignature() ? m_signatureDevice->getSignature() : QImage();
}

// Gives the version for display, printing to file and storage. The attributes are applied to a
// result and m_signaturePicture stays as captured; without an edit the captured one is returned.
QImage wNewRecord::shownSignature() const
{
    const QImage signature = currentSignature();
    const auto ws = modApp::getWorkstationOptions();
    if (!m_signatureEdited || signature.isNull() || !ws)
        return signature;
    return ws->getWorkstationProfile().getTaskRegistration().getSignatureAttributes().getProcessedImage(signature);
}

void wNewRecord::cmdClearSignature_Click()
{
    if (m_queue.isBusy())
        return;
    m_signaturePicture = QImage();
    m_signatureEdited = false;
    imgSignature->clear();
    imgSignature->hide();
    if (m_signatureDevice) {
        m_signatureDevice->clear();
        // Starting again also brings the agreement back to a pad that shows it, so the visitor
        // signs under the text and not on an empty pad.
        startSignatureCapture();
    }
}

// The editor works on the signature as captured, with the workstation's signature attributes; every
// later save applies those attributes to the captured signature again, so an edit is never applied
// twice.
void wNewRecord::cmdEditSignature_Click()
{
    clsTokenValuePairList pairs;
    // Ink that is still on the device is taken over first; otherwise there would be no picture to
    // edit. If nothing was signed the picture stays null and the method ends below.
    saveSignatureData(false, &pairs);
    if (m_queue.isBusy() || m_signaturePicture.isNull())
        return;
    const auto ws = modApp::getWorkstationOptions();
    clsImageAttributes* attributes = ws ? &ws->getWorkstationProfile().getTaskRegistration().getSignatureAttributes() : nullptr;
    bool changed = false;
    const QImage edited = modDialogs::showImageEditorDialog(m_signaturePicture, attributes, changed);
    if (edited.isNull())
        return;
    m_signatureEdited = true;
    imgSignature->setPixmap(QPixmap::fromImage(edited.scaled(400, 150, Qt::KeepAspectRatio)));
}

// With final false it checks and shows the signature, and the form gets no new values since out
// stays empty. With final true the picture is stored as the options say and the device is stopped.
// A failed store returns before the device stops.
bool wNewRecord::saveSignatureData(bool final, clsTokenValuePairList* pairs)
{
    const auto cs = getCardSource();
    if (!cs || !cs->getTrackOptions().getCaptureSignature())
        return true;
    const auto ws = modApp::getWorkstationOptions();
    const bool skip = !ws || ws->getWorkstationProfile().getTaskRegistration().getEnableOptionSkipSignatureCapture();
    const QImage signature = currentSignature();
    if (signature.isNull()) {
        // The ink pad shows its own state; the step simply stays.
        if (!skip && !m_signatureDeviceName.contains(QLatin1String("interlink"), Qt::CaseInsensitive))
            modMessages::showMsgSignatureRequired();
        return skip;
    }
    // Keeps the raw signature and not the edited one. Were the processed picture kept, the next
    // call of shownSignature would process it again.
    m_signaturePicture = signature;
    const QImage shown = shownSignature();
    imgSignature->setPixmap(QPixmap::fromImage(shown.scaled(400, 150, Qt::KeepAspectRatio)));
    if (m_signatureBox)
        m_signatureBox->hide();
    imgSignature->show();
    clsTokenValuePairList out;
    if (final) {
        if (!storePicture(shown, cs->getKeyFields().getKeyField(kfSignature),
                          cs->getTrackOptions().getSignatureCaptureOptions(), true, out,
                          QStringLiteral("wNewRecord.saveSignatureData")))
            return false;
        stopSignatureCapture();
    }
    wrdRegistration->loadColValPairs(out);
    if (pairs)
        pairs->appendTokenValuePairList(&out);
    return true;
}

// ---- fingerprint

void wNewRecord::showFingerprint(const QImage& picture)
{
    m_fingerprintPicture = picture;
    if (picture.isNull())
        imgFingerprint->clear();
    else
        imgFingerprint->setPixmap(fitted(picture, imgFingerprint->size()));
}

void wNewRecord::cmdScanFingerprint_Click()
{
    if (m_queue.isBusy())
        return;
    // The old print goes before the scan starts, so after a failed scan the step shows none
    // instead of a print that was meant to be replaced.
    showFingerprint(QImage());
    const QImage picture = fingerprintSource() ? fingerprintSource()(m_fingerprintDeviceName) : scanFingerprint(m_fingerprintDeviceName);
    if (picture.isNull())
        return;
    showFingerprint(picture);
    setNext(true);
}

void wNewRecord::cmdClearFingerprint_Click()
{
    if (m_queue.isBusy())
        return;
    showFingerprint(QImage());
    // Cleared, the step holds the visitor as an unscanned one: skipping still lets them on.
    const auto ws = modApp::getWorkstationOptions();
    setNext(!ws || ws->getWorkstationProfile().getTaskRegistration().getEnableOptionSkipFingerprintCapture());
}

// The edit replaces the scanned picture, so every later save stores it.
void wNewRecord::cmdEditFingerprint_Click()
{
    clsTokenValuePairList pairs;
    saveFingerprintData(false, &pairs);
    if (m_queue.isBusy() || m_fingerprintPicture.isNull())
        return;
    const auto ws = modApp::getWorkstationOptions();
    clsImageAttributes* attributes = ws ? &ws->getWorkstationProfile().getTaskRegistration().getFingerprintAttributes() : nullptr;
    bool changed = false;
    const QImage edited = modDialogs::showImageEditorDialog(m_fingerprintPicture, attributes, changed);
    if (!edited.isNull())
        showFingerprint(edited);
}

// Without final it just answers whether the step may be left: yes with a print, or when skipping
// is allowed. With final the print is stored like the signature, and its value is added to pairs.
bool wNewRecord::saveFingerprintData(bool final, clsTokenValuePairList* pairs)
{
    const auto cs = getCardSource();
    if (!cs || !cs->getTrackOptions().getScanFingerprint())
        return true;
    const auto ws = modApp::getWorkstationOptions();
    const bool skip = !ws || ws->getWorkstationProfile().getTaskRegistration().getEnableOptionSkipFingerprintCapture();
    if (m_fingerprintPicture.isNull())
        return skip;
    clsTokenValuePairList out;
    if (final && !storePicture(m_fingerprintPicture, cs->getKeyFields().getKeyField(kfFingerprint),
                               cs->getTrackOptions().getFingerprintCaptureOptions(), true, out,
                               QStringLiteral("wNewRecord.saveFingerprintData")))
        return false;
    wrdRegistration->loadColValPairs(out);
    if (pairs)
        pairs->appendTokenValuePairList(&out);
    return true;
}

// ---- agreement

void wNewRecord::wNDAViewer1_eveAgreementClicked(bool ticked)
{
    if (m_queue.isBusy())
        return;
    // The viewer is filled during the signature step too, when the pad shows the agreement. A
    // change of its check box must not open Next there.
    if (m_activeFrame == rsAgreement)
        setNext(ticked);
}

// ---- completion

void wNewRecord::wrdRegistration_eveRecordSaved(int recordAction, bool saved, bool onWatchListButAllowed)
{
    clsWDORecordset* rs = getRecordset();
    if (!rs)
        return;
    // Puts the recordset on the record just saved, because the log row below reads the person's
    // values from it. After a failed save there is no such record, and the values come from the
    // filled form.
    if (saved)
        rs->setAbsolutePosition(wrdRegistration->getCurrentRecordPosition(), false);
    const auto filled = saved ? nullptr : wrdRegistration->getFilledRecord();
    writePersonLogRow(recordAction == wRecordData::raNew ? laAdd : laEdit, saved ? lrSuccess : lrFailed,
                      onWatchListButAllowed ? clsRegistrationWatchList::commentMatch() : QString(),
                      saved ? rs : filled.get());
}

// Checks the watch lists once more before saving, as fields may have changed since the form was
// left, and this time offers no way to go on. watchListBlocked tells the caller this refusal from
// an ordinary failed save. The pictures follow after the save, because they are written into the
// saved record.
bool wNewRecord::saveRegistration(bool& watchListBlocked)
{
    watchListBlocked = false;
    bool missing = false;
    if (checkRegistrationAgainstWatchList(false, false, missing)) {
        watchListBlocked = true;
        const auto filled = wrdRegistration->getFilledRecord();
        writePersonLogRow(laAdd, lrFailed, clsRegistrationWatchList::commentMatch(), filled.get());
        const auto cs = getCardSource();
        if (cs && cs->getWatchlistSettings().getDisplayMatches() && !isKioskMode())
            closeTask();
        return false;
    }
    clsWDORecordset* rs = getRecordset();
    clsSelectionList selection;
    if (rs) {
        // The selection gets the limits of the recordset's own list and then this one record:
        // position 7 gives the range 7 to 7. Others that were selected are not touched by the
        // save.
        selection.setLimits(rs->getSelectionList().getListMin(), rs->getSelectionList().getListMax());
        const int position = wrdRegistration->getCurrentRecordPosition();
        selection.addRange(position, position);
    }
    // An allowance given at any check of this registration reaches the save's log row.
    const bool saved = wrdRegistration->executeSave(&selection, m_watchList.isAllowedDespiteMatch(),
                                                    m_autoActivateCard || m_showActivateButton, m_badgeNumberField);
    if (saved)
        m_outcome.imagesFailed = !saveCapturedImages();
    return saved;
}

bool wNewRecord::saveCapturedImages()
{
    clsTokenValuePairList pairs;
    bool ok = savePhotoData(true, &pairs, nullptr);
    // The call stands before && ok, so it runs even when the photo failed; written the other way
    // round, one failure would skip the pictures after it.
    ok = saveSignatureData(true, &pairs) && ok;
    ok = saveFingerprintData(true, &pairs) && ok;
    clsWDORecordset* rs = getRecordset();
    // Nothing to write into the record, for example when the pictures went to files without their
    // paths. The answer is then that of the file writing.
    if (pairs.getNumberOfTokenValuePairs() == 0)
        return ok;
    if (!rs || !rs->editRecord(wrdRegistration->getCurrentRecordPosition(), &pairs, nullptr)) {
        modCLShare::reportError(QStringLiteral("wNewRecord.saveCapturedImages"), modCLShare::kErrRuntime,
                                rs ? rs->readErrorMessage() : QString());
        return false;
    }
    return ok;
}

bool wNewRecord::applyRegistrationAutoUpdates()
{
    const auto session = getWDOSession();
    const auto updates = session ? session->getAutoUpdates() : nullptr;
    clsWDORecordset* rs = getRecordset();
    if (!updates || !rs || !updates->getAutoUpdateOnRegistration())
        return true;
    // Runs on the recordset's current position, which wrdRegistration_eveRecordSaved has set to
    // the saved record.
    return modAutoUpdate::applyAutoUpdates(&updates->getAutoUpdateOnRegistrationList(), rs, rs->getAbsolutePosition(), nullptr);
}

bool wNewRecord::sendRegistrationNotifications()
{
    const auto cs = getCardSource();
    clsWDORecordset* rs = getRecordset();
    if (!cs || !rs)
        return true;
    bool ok = true;
    if (cs->getTrackOptions().getFlag(QStringLiteral("EmailOnRegistration")))
        ok = modVACheckInOut::sendNotificationEmailForAction(cs.get(), rs, laAdd, false);
    // The mail and the calendar invitation are independent: the second is sent even if the first
    // failed, and one failure is enough for a false answer.
    if (cs->getTrackOptions().getFlag(QStringLiteral("SendCalendarInviteOnRegistration")))
        ok = modVACheckInOut::sendNotificationEmailForAction(cs.get(), rs, laAdd, true) && ok;
    return ok;
}

bool wNewRecord::activateBadge()
{
    // Marked before any test, so that a missing number shows up in the summary as a failed
    // activation and not as one that was never tried.
    m_outcome.activation.attempted = true;
    const QString number = txtACSBadgeNumber->text().trimmed();
    const auto cs = getCardSource();
    clsWDORecordset* rs = getRecordset();
    if (number.isEmpty() || !cs || !rs)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    clsTokenValuePairList pairs;
    pairs.addTokenValuePair(m_badgeNumberField, number);
    // The number is stored in the record first, since the command below is handed the recordset.
    // If the edit fails, the command is not sent.
    bool ok = rs->editRecord(wrdRegistration->getCurrentRecordPosition(), &pairs, nullptr);
    // Starts as a failure, so success needs a 0 that came from the command itself.
    int code = -1;
    QString text;
    QString error;
    const AcsGroup group{cs->getAccessControlType(), cs->getAccessControlSettings(), cs->getName()};
    ok = ok && modAccessControl::executeAcsCommand(infAcsCommandExecutor::acsActivateCard, &group, rs, nullptr, code, text,
                                                   error, true)
         && code == 0;
    if (ok) {
        cmdActivateACSBadge->setText(t(QStringLiteral("Card Activated")));
        // An activated card cannot be activated again by another click; initializeSummaryButtons
        // enables the button for the next registration.
        cmdActivateACSBadge->setEnabled(false);
    }
    QApplication::restoreOverrideCursor();
    return ok;
}

bool wNewRecord::printBadgeAutomatically()
{
    const auto cs = getCardSource();
    // True without an attempt, so that the summary has no failed print to report when none was
    // wanted.
    if (!cs || !cs->getTrackOptions().getRegistrationAdvancedOptions().getAutomaticallyPrintBadge())
        return true;
    m_outcome.badgePrint.attempted = true;
    return printBadge();
}

bool wNewRecord::printBadge()
{
    const auto cs = getCardSource();
    clsWDORecordset* rs = getRecordset();
    // Cleared on each try, so the reason for an earlier refusal does not stay beside a later
    // success.
    m_outcome.printRuleMessage.clear();
    if (!cs || !rs || !m_outcome.registrationSaved)
        return false;
    if (!cs->getIncludeBadgeDesign())
        return false;
    modCheckInSteps::Visit visit;
    visit.cardSource = cs;
    visit.location = getLocation();
    visit.session = getWDOSession();
    visit.recordset = rs;
    visit.recordPosition = wrdRegistration->getCurrentRecordPosition();
    return modCheckInSteps::printBadge(visit, &m_outcome.printRuleMessage);
}

bool wNewRecord::isManualUpdateStepEnabled() { return stepInputs().extraFields; }

bool wNewRecord::checkInRegisteredRecord()
{
    const auto cs = getCardSource();
    const bool tracking = modApp::isCheckOutTracking();
    // Neither automatic check-in nor its button is wanted, so there is nothing to do and nothing
    // to report as attempted.
    if (!isAutomaticCheckInEnabled(cs.get(), tracking) && !isCheckInButtonEnabled(cs.get(), tracking))
        return true;
    m_outcome.checkIn.attempted = true;
    clsWDORecordset* rs = getRecordset();
    const auto session = getWDOSession();
    if (!rs || !session)
        return false;
    clsSelectionList selection;
    // The new record can lie beyond the upper limit the list had before: with limits 1 to 10 and a
    // record added as number 11, the limit must rise to the record count of 11 for the range below
    // to fit.
    selection.setLimits(rs->getSelectionList().getListMin(), qMax(rs->getSelectionList().getListMax(), rs->getRecordCount()));
    const int position = wrdRegistration->getCurrentRecordPosition();
    selection.addRange(position, position);
    clsTokenValuePairList manual;
    // The values of the extra step go into the check-in just when that step was part of this
    // registration; otherwise its controls may hold nothing that belongs to the visitor.
    if (isManualUpdateStepEnabled()) {
        const auto pairs = modAdminDBILog::getManualUpdateColumnValuePairs(
            cs.get(), wManualUpdateFields1->getManualUpdateFieldValues(), mupCheckIn);
        if (pairs)
            manual = *pairs;
    }
    QString message;
    bool anySucceeded = false, changed = false;
    const bool ok = modVACheckInOut::processGroupCheckIn(cs.get(), session.get(), getLocation().get(), &selection, QString(),
                                                         &manual, false, message, anySucceeded, changed, Clock::currentDateTime(), true);
    if (ok) {
        // Caption and state change once the check-in is done, which keeps a second click from
        // checking the visitor in twice.
        cmdCheckIn->setText(t(QStringLiteral("Checked In")));
        cmdCheckIn->setEnabled(false);
    } else {
        modMessages::showMsgCheckInFailedReason(message);
    }
    return ok;
}

bool wNewRecord::printNDAAutomatically()
{
    clsOptionsNDA options;
    if (const auto cs = getCardSource())
        options.readObject(cs->getTrackOptions().getKeptText(QStringLiteral("RegistrationNDAOptions")));
    if (!options.getAutomaticallyPrint())
        return true;
    // printNDA records its own attempt, so this method does not have to.
    return printNDA();
}

bool wNewRecord::printNDA()
{
    clsOptionsNDA options;
    if (const auto cs = getCardSource())
        options.readObject(cs->getTrackOptions().getKeptText(QStringLiteral("RegistrationNDAOptions")));
    if (!options.getShowNDA())
        return false;
    m_outcome.agreementPrint.attempted = true;
    const auto cs = getCardSource();
    QImage signature;
    // An agreement without a signature step prints unsigned. If a signature was to be taken, it is
    // read back from the record and not from the screen, so print and record agree.
    if (cs && !stepInputs().signatureDevice.isEmpty()) {
        // A signed agreement prints only with the signature the record keeps.
        const QString field = cs->getKeyFields().getKeyField(kfSignature).trimmed();
        if (field.isEmpty())
            return false;
        clsDBColumnFormatBinary format;
        signature = modWDOMisc::getPictureForTaggedField(getRecordset(), modTaggedField::wrapFieldTag(field), &format,
                                                         false, false);
    }
    const auto ws = modApp::getWorkstationOptions();
    if (!ws)
        return false;
    clsPrinterSettings& settings = ws->getWorkstationProfile().getDeviceOptions().getReportPrinterSettings();
    settings.synchronizeWithPrinter(true);
    const auto printer = settings.getPrinterObject();
    const bool printed =
        modPrint::printTextDocumentWithSignature(printer.get(), wNDAViewer1->getRichTextBox()->document(), signature);
    if (!printed)
        modCLShare::reportError(QStringLiteral("wNewRecord.printNDA"), modCLShare::kErrRuntime,
                                printer && !printer->getLastError().isEmpty()
                                    ? printer->getLastError()
                                    : t(QStringLiteral("The agreement could not be printed.")));
    return printed;
}

void wNewRecord::saveNDAToFile()
{
    clsOptionsNDA options;
    const auto cs = getCardSource();
    if (cs)
        options.readObject(cs->getTrackOptions().getKeptText(QStringLiteral("RegistrationNDAOptions")));
    if (!options.getShowNDA() || !options.getSaveToFile())
        return;
    clsWDORecordset* rs = getRecordset();
    const auto valueOf = [rs](const QString& field) -> std::optional<QString> {
        // A field the record does not have gives no value at all, so that an unknown name and an
        // empty field can be told apart.
        return rs && rs->doesFieldExist(field) ? std::optional<QString>(rs->getFieldValue(field).toString()) : std::nullopt;
    };
    // Uses shownSignature, so an edited signature goes into the file in its edited form.
    m_outcome.agreementFileFailed = !modAgreementFiles::saveSignedNDA(options, wNDAViewer1->getAgreementRTF(), valueOf,
                                                                      shownSignature());
    if (m_outcome.agreementFileFailed)
        modCLShare::reportError(QStringLiteral("wNewRecord.saveNDAToFile"), modCLShare::kErrRuntime,
                                t(QStringLiteral("The signed agreement could not be written to its file.")));
}

// Saves first and does the rest just when that succeeded. The follow-up jobs do not depend on each
// other's success: each leaves its result in m_outcome, and the summary lists them. Auto updates
// run before mails, badge and check-in, so that those work on the updated record.
void wNewRecord::completeRegistration()
{
    bool blocked = false;
    m_outcome.registrationSaved = saveRegistration(blocked);
    if (!m_outcome.registrationSaved) {
        hideSummaryButtons();
    } else {
        m_outcome.autoUpdatesFailed = !applyRegistrationAutoUpdates();
        m_outcome.notificationsFailed = !sendRegistrationNotifications();
        if (m_autoActivateCard)
            m_outcome.activation.succeeded = activateBadge();
        m_outcome.badgePrint.succeeded = printBadgeAutomatically();
        if (isAutomaticCheckInEnabled(getCardSource().get(), modApp::isCheckOutTracking()))
            m_outcome.checkIn.succeeded = checkInRegisteredRecord();
        m_outcome.agreementPrint.succeeded = printNDAAutomatically();
        saveNDAToFile();
    }
    // Filled before the frame is shown, because showFrame places the buttons by which of them are
    // hidden.
    showSummary();
    showFrame(rsSummary);
    emit eveSetBackButton(false, true, QString());
    const auto cs = getCardSource();
    // In this case saveRegistration has already closed the task, so there is no Done to offer.
    if (blocked && !isKioskMode() && cs && cs->getWatchlistSettings().getDisplayMatches())
        emit eveSetNextButton(false, false, QString(), false);
    else
        emit eveSetNextButton(true, true, t(QStringLiteral("Done")), true);
}

// ---- summary

clsRegistrationOutcome::Buttons wNewRecord::summaryButtons()
{
    clsRegistrationOutcome::Buttons b;
    const auto cs = getCardSource();
    if (!cs)
        return b;
    const auto& reg = cs->getTrackOptions().getRegistrationAdvancedOptions();
    clsOptionsNDA nda;
    nda.readObject(cs->getTrackOptions().getKeptText(QStringLiteral("RegistrationNDAOptions")));
    // showPrintOption follows the setting alone, while print also needs a badge design. The two
    // differ when printing is wanted but there is nothing to print.
    b.showPrintOption = reg.getShowPrintButton();
    b.print = reg.getShowPrintButton() && cs->getIncludeBadgeDesign();
    b.printNDA = nda.getShowPrintButton() && nda.getShowNDA();
    b.checkIn = isCheckInButtonEnabled(cs.get(), modApp::isCheckOutTracking());
    b.activate = m_showActivateButton && m_outcome.registrationSaved;
    return b;
}

// Takes back the captions and the disabled state that a check-in or an activation of the last
// registration left behind.
void wNewRecord::initializeSummaryButtons()
{
    cmdPrint->setText(t(QStringLiteral("Print Badge")));
    cmdCheckIn->setText(t(QStringLiteral("Check In")));
    cmdCheckIn->setEnabled(true);
    cmdActivateACSBadge->setText(t(QStringLiteral("Activate Card")));
    cmdActivateACSBadge->setEnabled(true);
}

void wNewRecord::hideSummaryButtons()
{
    for (QPushButton* b : {cmdPrint, cmdCheckIn, cmdPrintNDA, cmdActivateACSBadge})
        b->hide();
}

// Rebuilds the whole summary from m_outcome, so it can be called again after each button to show
// the new result. It also starts or stops the finish timer, which means that using a button begins
// the waiting time anew.
void wNewRecord::showSummary()
{
    const auto buttons = summaryButtons();
    const auto s = m_outcome.buildSummary(buttons);
    lblConfirmationTitle->setText(s.title);
    lblConfirmationTitle->setStyleSheet(s.titleOk ? QStringLiteral("color: rgb(0,128,0)") : QStringLiteral("color: rgb(255,0,0)"));
    lblConfirmationInstructions->setText(s.instructions);
    QStringList html;
    // The label shows rich text, so the line is escaped; a "<" in a message would otherwise be
    // taken for markup.
    for (const auto& line : s.lines)
        html << (line.ok ? QStringLiteral("<span style=\"color: rgb(0,128,0)\">- %1</span>").arg(line.text.toHtmlEscaped())
                         : QStringLiteral("<b><span style=\"color: rgb(255,0,0)\">X %1</span></b>").arg(line.text.toHtmlEscaped()));
    lblSummaryLines->setText(html.join(QStringLiteral("<br>")));
    picConfirmationSummary->setVisible(!s.lines.isEmpty());
    lblSeeAdministrator->setVisible(s.seeAdministrator);
    // Print, agreement and check-in need a saved record. The activation button has that condition
    // already in summaryButtons.
    const bool saved = m_outcome.registrationSaved;
    cmdPrint->setVisible(saved && buttons.print);
    cmdPrintNDA->setVisible(saved && buttons.printNDA);
    cmdCheckIn->setVisible(saved && buttons.checkIn);
    cmdActivateACSBadge->setVisible(buttons.activate);
    tmrResultFinish->setInterval(s.timerInterval);
    if (s.timerEnabled)
        tmrResultFinish->start();
    else
        tmrResultFinish->stop();
    // A button may have come or gone, so the stack is placed again. Before the frame is active
    // showFrame does that.
    if (m_activeFrame == rsSummary)
        positionFrameAndDrawBackground();
}

void wNewRecord::cmdPrint_Click()
{
    if (m_queue.isBusy())
        return;
    // Set here because printBadge does not mark the attempt itself, unlike printNDA and
    // activateBadge.
    m_outcome.badgePrint.attempted = true;
    m_outcome.badgePrint.succeeded = printBadge();
    showSummary();
}

void wNewRecord::cmdPrintNDA_Click()
{
    if (m_queue.isBusy())
        return;
    // The attempt is marked inside printNDA, once the agreement is known to be in use.
    m_outcome.agreementPrint.succeeded = printNDA();
    showSummary();
}

void wNewRecord::cmdCheckIn_Click()
{
    if (m_queue.isBusy())
        return;
    // checkInRegisteredRecord marks the attempt and shows the reason for a failure itself; the
    // summary then changes its line.
    m_outcome.checkIn.succeeded = checkInRegisteredRecord();
    showSummary();
}

void wNewRecord::cmdActivateACSBadge_Click()
{
    if (m_queue.isBusy())
        return;
    m_outcome.activation.succeeded = activateBadge();
    showSummary();
}

// Moves on as Done would. It goes straight to moveToNextFrame, as validateActiveFrame accepts the
// summary step in any case.
void wNewRecord::tmrResultFinish_Timer() { moveToNextFrame(true); }
