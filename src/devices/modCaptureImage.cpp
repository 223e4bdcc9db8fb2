/*
 * Keeps one shared record of image devices by name, tells from a name what kind of device it is,
 * and sends a capture to the matching dialog or to the acquisition device. Callers may install
 * devices, factories and detectors; without that, the acquisition device and the face detector get
 * a default on first use. The name lists start empty and are filled by retrieveAcquisitionDevices,
 * so the list getters depend on it having run. The face crop is a separate path: the detector
 * finds a face, faceCropRect makes a pixel rectangle from it, and the result is converted to
 * picture units.
 */
#include "devices/modCaptureImage.h"

#include "base/clsBoundingBox.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/format/clsImageAttributes.h"
#include "devices/clsCameraSimulator.h"
#include "devices/clsFaceDetectSettings.h"
#include "devices/clsSignaturePadSimulator.h"
#include "devices/infFaceDetector.h"
#include "devices/infImageAcquisition.h"
#include "devices/infSignaturePad.h"
#include "platform/OptionalModule.h"
#include "text/modL10.h"
#include "text/modMessages.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtMath>

#include <array>
#include <cmath>

namespace modCaptureImage {
namespace {

// A model has one or two identifiers; secondClassId is null when there is one, so it must be
// tested before it is compared.
struct InterlinkModel {
    const char* name;
    const char* classId;
    const char* secondClassId;
};

// Either identifier leads to the name, but the name leads back to the first only:
// {6675E0C0-77AD-4405-B292-B0059CFF01D6} gives "Interlink ePadInk", which gives
// {98C174D3-6D2A-4509-96DB-D5B34FA7A561}.
constexpr std::array<InterlinkModel, 8> kInterlinkModels{{
    {"Interlink ePadInk", "{98C174D3-6D2A-4509-96DB-D5B34FA7A561}", "{6675E0C0-77AD-4405-B292-B0059CFF01D6}"},
    {"Interlink ePad", "{7FCD9512-8763-436E-8747-40972EE28EFD}", "{1DD4EC72-4C89-43AE-A5F0-2344766E626F}"},
    {"Interlink ePadID", "{C55C5D54-8A92-48AD-A32F-1FC58092A581}", nullptr},
    {"Interlink ePadXL", "{5201BB11-6A1F-4E70-8610-7F298E78BCFE}", "{D4939098-222F-47D6-927C-EDDB5DEBC4E7}"},
    {"Interlink ePadII", "{C1AF33B2-529E-4D2D-B885-DAF2780009EE}", nullptr},
    {"Interlink ePadID Pro", "{5C7092FE-FE62-4184-8A64-AC2AAEC1FDE4}", nullptr},
    {"Interlink ePadInk Pro", "{BFD8B56A-3E13-40DA-99D8-5597FD3F97D1}", nullptr},
    {"Interlink ePadLS", "{4576EFF9-705A-4D07-9567-3FDD4EF21D73}", nullptr},
}};

// The Installed flags tell "nothing chosen yet" from "chosen, and it is null", so a null installed
// on purpose is not replaced by the default. The Retrieved flags mark the lists that have been
// read.
struct State {
    bool acquisitionRetrieved = false;
    QStringList acquisitionDevices;
    QStringList signatureDevices;
    QStringList fingerprintDevices;
    QStringList videoSources;
    bool videoSourcesRetrieved = false;
    bool childInstance = false;
    bool acquisitionInstalled = false;
    std::shared_ptr<infImageAcquisition> acquisition;
    std::shared_ptr<clsCameraSimulator> simulator; // the environment's, also a video source
    SignaturePadFactory padFactory;
    FingerprintReaderFactory readerFactory;
    std::function<QString()> interlinkDetector;
    bool faceDetectorInstalled = false;
    std::shared_ptr<infFaceDetector> faceDetector;
};

State& state()
{
    // Built on the first call, so a setter works even when it runs before other file-level objects
    // are initialized.
    static State s;
    return s;
}

void retrieveImageAcquisitionDevices()
{
    auto& s = state();
    // Cleared before the query, so that without an acquisition device the list ends empty instead
    // of keeping the previous device's names.
    s.acquisitionDevices.clear();
    if (const auto acquisition = getAcquisition())
        s.acquisitionDevices = acquisition->retrieveDevices();
}

void appendConnectedInterlinkDevice()
{
    auto& s = state();
    if (!s.interlinkDetector)
        return;
    // The detector answers with a class identifier, not a name; one that kInterlinkModels does not
    // hold adds nothing to the list.
    const QString classId = s.interlinkDetector();
    if (!classId.isEmpty()) {
        const QString name = getInterlinkDeviceName(classId);
        if (!name.isEmpty())
            s.signatureDevices << name;
    }
}

void appendTopazSignatureDevice()
{
    // The pad lives only for this connection test and is released on return. A factory may give
    // null, hence the check before isConnected.
    const auto pad = createSignaturePad(0);
    if (pad && pad->isConnected())
        state().signatureDevices << topazSignaturePadName();
}

void appendTopazFingerprintDevice()
{
    auto& s = state();
    // Leaves before any reader is created, so a child instance does not even probe them.
    if (s.childInstance)
        return;
    if (const auto rf = createFingerprintReader(false); rf && rf->isConnected())
        s.fingerprintDevices << topazRFScannerName();
    if (const auto optical = createFingerprintReader(true); optical && optical->isConnected())
        s.fingerprintDevices << topazOpticalScannerName();
}

void retrieveVideoSources()
{
    auto& s = state();
    s.videoSources = getCaptureDriverNames();
    s.videoSourcesRetrieved = true;
}

} // namespace

QString canonEOSCameraName() { return QStringLiteral("Canon EOS Camera (Quendel)"); }
QString topazSignaturePadName() { return QStringLiteral("Topaz Signature Pad"); }
QString topazRFScannerName() { return QStringLiteral("Topaz Fingerprint Scanner (RF)"); }
QString topazOpticalScannerName() { return QStringLiteral("Topaz Fingerprint Scanner (Optical)"); }
QString touchscreenSignatureName() { return QStringLiteral("Touchscreen Signature"); }

void setAcquisition(std::shared_ptr<infImageAcquisition> acquisition)
{
    auto& s = state();
    s.acquisition = std::move(acquisition);
    // The simulator is also a video source, so it has to go along with the acquisition device it
    // served as. Otherwise getCaptureDriverNames would still list it.
    s.simulator.reset();
    s.acquisitionInstalled = true;
    s.acquisitionRetrieved = false;
}

void setSimulatedCamera(std::shared_ptr<clsCameraSimulator> camera)
{
    // Must come before the simulator is stored, because setAcquisition resets that field. The
    // pointer is copied here and moved only on the next line, so both fields share one camera.
    setAcquisition(camera);
    state().simulator = std::move(camera);
    state().videoSourcesRetrieved = false;
}

std::shared_ptr<infImageAcquisition> getAcquisition()
{
    auto& s = state();
    // The environment is looked at once at most: the flag is set even when no simulator results,
    // and setAcquisition sets it too.
    if (!s.acquisitionInstalled) {
        s.acquisitionInstalled = true;
        s.simulator = clsCameraSimulator::fromEnvironment();
        s.acquisition = s.simulator;
    }
    return s.acquisition;
}

void setSignaturePadFactory(SignaturePadFactory factory) { state().padFactory = std::move(factory); }
void setFingerprintReaderFactory(FingerprintReaderFactory factory) { state().readerFactory = std::move(factory); }

std::unique_ptr<infSignaturePad> createSignaturePad(int padKind)
{
    auto& s = state();
    if (s.padFactory)
        return s.padFactory(padKind);
    return std::make_unique<clsSignaturePadSimulator>(false);
}

std::unique_ptr<infFingerprintReader> createFingerprintReader(bool optical)
{
    auto& s = state();
    if (s.readerFactory)
        return s.readerFactory(optical);
    return std::make_unique<clsFingerprintReaderSimulator>(false);
}

void setInterlinkDetector(std::function<QString()> detector) { state().interlinkDetector = std::move(detector); }

void setFaceDetector(std::shared_ptr<infFaceDetector> detector)
{
    state().faceDetector = std::move(detector);
    state().faceDetectorInstalled = true;
}

std::shared_ptr<infFaceDetector> getFaceDetector()
{
    auto& s = state();
    // The flag is set before loading, so a failed load is reported once and later calls return
    // null without trying again.
    if (!s.faceDetectorInstalled) {
        s.faceDetectorInstalled = true;
        // The face finder's image-analysis libraries are loaded only now, on the first crop.
        QString error;
        // The module's function hands over a raw pointer, and the shared pointer owns it from here
        // on.
        if (auto create = OptionalModule::resolveAs<infFaceDetector* (*)()>("facedetect", "rallyon_facedetect_create", &error))
            s.faceDetector.reset(create());
        else
            modCLShare::reportError(QStringLiteral("modCaptureImage.getFaceDetector"), modCLShare::kErrRuntime, error);
    }
    return s.faceDetector;
}

void setIsChildInstance(bool child) { state().childInstance = child; }

void retrieveAcquisitionDevices()
{
    auto& s = state();
    // The acquisition devices are queried once, until setAcquisition or resetDeviceLists clears
    // the flag. Pads, readers and video sources are probed afresh on each call.
    if (!s.acquisitionRetrieved) {
        retrieveImageAcquisitionDevices();
        s.acquisitionRetrieved = true;
    }
    s.signatureDevices.clear();
    s.fingerprintDevices.clear();
    appendConnectedInterlinkDevice();
    appendTopazSignatureDevice();
    appendTopazFingerprintDevice();
    // Added after the pads, so getFirstSignatureDevice prefers a connected pad and falls back to
    // the touch screen. The entry is stored translated, which is why isTouchscreenSignature
    // compares both forms.
    s.signatureDevices << modL10::translate(touchscreenSignatureName());
    retrieveVideoSources();
}

QStringList getAcquisitionDevices()
{
    const auto& s = state();
    // The Canon entry is appended with no connection test, so it is in the result even before the
    // lists are filled.
    return s.acquisitionDevices + s.signatureDevices + s.fingerprintDevices + s.videoSources
           + QStringList{canonEOSCameraName()};
}

QStringList getCameraDevices()
{
    const auto& s = state();
    return s.acquisitionDevices + s.videoSources + QStringList{canonEOSCameraName()};
}

QStringList getSignatureDevices() { return state().signatureDevices; }
QStringList getFingerprintDevices() { return state().fingerprintDevices; }
QStringList getVideoSources() { return state().videoSources; }
// value(0) yields an empty string for an empty list, where indexing would be out of range.
QString getFirstSignatureDevice() { return state().signatureDevices.value(0); }
QString getFirstFingerprintDevice() { return state().fingerprintDevices.value(0); }

// Drops only the names and their flags; the installed devices, factories and detectors stay in
// place.
void resetDeviceLists()
{
    auto& s = state();
    s.acquisitionRetrieved = false;
    s.videoSourcesRetrieved = false;
    s.acquisitionDevices.clear();
    s.signatureDevices.clear();
    s.fingerprintDevices.clear();
    s.videoSources.clear();
}

// Matches the word anywhere in the name and in any letter case, unlike the exact Topaz tests.
// Since captureImageFromDevice makes this test first, such a name goes to the signature dialog
// whatever else lists it.
bool isInterlinkDevice(const QString& name) { return name.toLower().contains(QLatin1String("interlink")); }
bool isTopazSignaturePad(const QString& name) { return name == topazSignaturePadName(); }
bool isTopazFingerprintScanner(const QString& name)
{
    return name == topazRFScannerName() || name == topazOpticalScannerName();
}
bool isTopazOpticalFingerprintScanner(const QString& name) { return name == topazOpticalScannerName(); }
bool isTopazDevice(const QString& name) { return isTopazSignaturePad(name) || isTopazFingerprintScanner(name); }

bool isTouchscreenSignature(const QString& name)
{
    // A setting stored while another language was active still names the touch screen.
    return name.compare(touchscreenSignatureName(), Qt::CaseInsensitive) == 0
           || name.compare(modL10::translate(touchscreenSignatureName()), Qt::CaseInsensitive) == 0;
}

bool isSignatureOrFingerprintDevice(const QString& name)
{
    return isInterlinkDevice(name) || isTopazDevice(name) || isTouchscreenSignature(name);
}

bool isCanonEOSCamera(const QString& name) { return name == canonEOSCameraName(); }

bool isVideoSource(const QString& name)
{
    auto& s = state();
    // An empty list is read again on each call, so a camera that appears later is still found; a
    // list with names is kept as it is.
    if (!s.videoSourcesRetrieved || s.videoSources.isEmpty())
        retrieveVideoSources();
    return s.videoSources.contains(name, Qt::CaseInsensitive);
}

int getPadKind(const QString& deviceName)
{
    if (isTopazSignaturePad(deviceName))
        return 0;
    if (isTouchscreenSignature(deviceName))
        return 2;
    // The fallback takes in every name that matched neither test above, not just the Interlink
    // ones.
    return 1;
}

QString getInterlinkDeviceClassID(const QString& name)
{
    for (const auto& model : kInterlinkModels)
        if (name == QLatin1String(model.name))
            return QLatin1String(model.classId);
    return {};
}

QString getInterlinkDeviceName(const QString& classId)
{
    // Without the null test, an empty classId would equal the empty text made from a null
    // secondClassId and be given a model's name.
    for (const auto& model : kInterlinkModels)
        if (classId == QLatin1String(model.classId)
            || (model.secondClassId && classId == QLatin1String(model.secondClassId)))
            return QLatin1String(model.name);
    return {};
}

namespace {
// The system's cameras, through the camera module (its multimedia libraries load on first use).
QStringList cameraNames()
{
    QStringList names;
    // When the module cannot be resolved, the list stays empty and nothing is reported, so the
    // system simply appears to have no cameras.
    if (auto list = OptionalModule::resolveAs<void (*)(QStringList*)>("camera", "rallyon_camera_names"))
        list(&names);
    return names;
}
} // namespace

QStringList getCaptureDriverNames()
{
    QStringList names = cameraNames();
    // Called for its side effect: it creates the environment's simulator if nothing was installed
    // yet, and the next line reads that field.
    getAcquisition();
    if (const auto& simulator = state().simulator)
        names << simulator->getName();
    return names;
}

std::unique_ptr<infVideoSource> openVideoSource(const QString& name, QObject* parent)
{
    getAcquisition();
    if (const auto& simulator = state().simulator; simulator && simulator->getName() == name)
        return std::make_unique<clsSimulatedVideoSource>(simulator, 100, parent);
    // The name must match a current camera exactly, letter case included, before the module is
    // asked to open it.
    if (!cameraNames().contains(name))
        return nullptr;
    auto open = OptionalModule::resolveAs<infVideoSource* (*)(const QString&, QObject*)>("camera", "rallyon_camera_open");
    return std::unique_ptr<infVideoSource>(open ? open(name, parent) : nullptr);
}

bool captureImageFromDevice(const QString& deviceName, const QString& filePath)
{
    // The order decides when a name fits several kinds: a device listed both as a video source and
    // by the acquisition device gets the video dialog, because direct acquisition is reached only
    // when isVideoSource says no.
    if (isSignatureOrFingerprintDevice(deviceName))
        return modDialogs::showSignatureCaptureDialog(deviceName, filePath);
    if (isCanonEOSCamera(deviceName))
        return modDialogs::showCaptureCanonEOSDialog(filePath);
    if (!isVideoSource(deviceName)) {
        const auto acquisition = getAcquisition();
        if (!acquisition) {
            modMessages::showMsgCameraConnectionFailure();
            return false;
        }
        const int code = acquisition->acquireImage(deviceName, filePath);
        if (code != 0) {
            showAcquireErrorMessage(code, modMessages::getMsgUnableToAcquireImage());
            return false;
        }
        // A zero code alone is not enough; the file must also exist for the capture to count as
        // done.
        return QFileInfo::exists(filePath);
    }
    return modDialogs::showCaptureVideoDialog(deviceName, filePath);
}

bool showAcquireErrorMessage(int code, const QString& title)
{
    const auto acquisition = getAcquisition();
    if (!acquisition)
        return false;
    // An empty text means no message box is shown, and the false result tells the caller so.
    const QString text = acquisition->getErrorMessage(code);
    if (text.isEmpty())
        return false;
    modCLShare::showMessage(text, modCLShare::vbCritical, title, true);
    return true;
}

// Example: a 100 by 100 face at (200, 100) in a 640 by 480 picture, ratio code 3 and size code 1.
// The height is 200 and the width 160, the centre is (250, 150), and the crop starts at (170, 60).
// The face must not be empty, since its size is the base of the divisions; findFaceCrop sees to
// that.
QRect faceCropRect(const QRect& face, const QSize& picture, int ratioCode, int sizeCode)
{
    // Width over height of the crop, and its height in face heights (head and shoulders).
    static constexpr double kRatios[] = {1.0, 2.0 / 3.0, 3.0 / 4.0, 4.0 / 5.0};
    static constexpr double kSizes[] = {1.6, 2.0, 2.6};
    // Codes out of range fall back to a ratio of 4/5 here and to 2.0 face heights below.
    const double ratio = (ratioCode >= 0 && ratioCode < 4) ? kRatios[ratioCode] : kRatios[3];
    const double size = (sizeCode >= 0 && sizeCode < 3) ? kSizes[sizeCode] : kSizes[1];
    double height = face.height() * size;
    double width = height * ratio;
    // Narrow shapes must still leave a margin beside the face. With a 100 by 100 face, ratio 2/3
    // and size 1.6, the width of about 107 is raised to 120, and the height follows to 180.
    if (width < face.width() * 1.2) {
        width = face.width() * 1.2;
        height = width / ratio;
    }
    // Larger than the picture: shrink, keeping the ratio.
    const double scale = std::min({1.0, picture.width() / width, picture.height() / height});
    width *= scale;
    height *= scale;
    const QPointF centre = QRectF(face).center();
    // The face sits a little above the middle of a portrait.
    double left = centre.x() - width / 2.0;
    double top = centre.y() - height * 0.45;
    // std::clamp needs an upper bound no lower than its lower one, so this relies on the shrinking
    // above. A face near an edge shifts the crop inwards instead of cutting it.
    left = std::clamp(left, 0.0, picture.width() - width);
    top = std::clamp(top, 0.0, picture.height() - height);
    // Position and size are rounded separately and can overshoot by a pixel: left 0.5 and width
    // 99.5 in a 100 pixel picture become 1 and 100, which the intersection trims to 99.
    return QRect(qRound(left), qRound(top), std::max(1, qRound(width)), std::max(1, qRound(height)))
        .intersected(QRect(QPoint(0, 0), picture));
}

double getPictureDpiX(const QImage& picture) { return clsImageAttributes::getPictureDpiX(picture); }
double getPictureDpiY(const QImage& picture) { return clsImageAttributes::getPictureDpiY(picture); }
int pixelsToPictureUnits(int pixels, double dpi) { return clsImageAttributes::pixelsToPictureUnits(pixels, dpi); }
int pictureUnitsToPixels(int units, double dpi) { return clsImageAttributes::pictureUnitsToPixels(units, dpi); }

namespace {
// The crop around the face in picture units; false when no face was found.
bool findFaceCrop(const QImage& picture, const clsFaceDetectSettings& settings, clsBoundingBox& box)
{
    // These cheap tests come first, so the detector is not loaded for a null picture or while the
    // settings are off.
    if (picture.isNull() || !settings.getEnabled())
        return false;
    const auto detector = getFaceDetector();
    if (!detector)
        return false;
    const auto face = detector->detectFace(picture, settings.getAccuracy());
    if (!face || face->isEmpty())
        return false;
    const QRect crop =
        faceCropRect(*face, picture.size(), settings.getWidthToHeightRatio(), settings.getCropBoxSize());
    // Each axis uses its own resolution, as a picture may differ in the two directions. The box is
    // written only from here on, so it is untouched on failure.
    const double dx = getPictureDpiX(picture);
    const double dy = getPictureDpiY(picture);
    box.setX(pixelsToPictureUnits(crop.x(), dx));
    box.setY(pixelsToPictureUnits(crop.y(), dy));
    box.setWidth(pixelsToPictureUnits(crop.width(), dx));
    box.setHeight(pixelsToPictureUnits(crop.height(), dy));
    return true;
}
} // namespace

bool applyFaceDetectCrop(QImage& picture, const clsFaceDetectSettings& settings, clsImageAttributes* defaultAttributes)
{
    clsBoundingBox box;
    if (!findFaceCrop(picture, settings, box))
        return false;
    // Without attributes the result is still true, telling just that a face was found. The
    // picture's pixels are not cropped; the box is only recorded.
    if (defaultAttributes) {
        defaultAttributes->setCropBounds(&box);
        defaultAttributes->setCropEnabled(true);
    }
    return true;
}

bool detectFaceCropBounds(const QImage& picture, const clsFaceDetectSettings& settings, clsBoundingBox* box)
{
    if (!box)
        return false;
    clsBoundingBox found;
    if (!findFaceCrop(picture, settings, found))
        return false;
    // The caller's box is set only after success and keeps its old bounds otherwise.
    box->setBounds(found.getX(), found.getY(), found.getWidth(), found.getHeight());
    return true;
}

} // namespace modCaptureImage
