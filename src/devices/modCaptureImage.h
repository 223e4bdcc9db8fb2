#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class clsBoundingBox;
class clsCameraSimulator;
class clsFaceDetectSettings;
class clsImageAttributes;
class infFaceDetector;
class infFingerprintReader;
class infImageAcquisition;
class infSignaturePad;
class infVideoSource;
class QObject;

// The devices that deliver images, known everywhere by name: image acquisition devices, video
// sources, the tethered camera entry, signature pads and fingerprint readers. Their lists, the
// kind tests on a name, the capture routed by kind, and the crop around a face.
namespace modCaptureImage {

// Fixed names.
QString canonEOSCameraName();
QString topazSignaturePadName();
QString topazRFScannerName();
QString topazOpticalScannerName();
// The touch-screen entry: its English text; lists show it in the language in use.
QString touchscreenSignatureName();

// What answers for the hardware. Each has a default; tests and the program install others.
// The still-image devices (the simulator when RALLYON_CAMERA_SIMULATOR is set; none otherwise).
void setAcquisition(std::shared_ptr<infImageAcquisition> acquisition);
// The file-backed camera as both the still-image devices and a video source (none: neither).
void setSimulatedCamera(std::shared_ptr<clsCameraSimulator> camera);
std::shared_ptr<infImageAcquisition> getAcquisition();
// The pads and readers by kind: 0 the pad with a display, 1 the ink pad family, and the two
// fingerprint readers. The default makes disconnected simulators (no pad on this platform).
using SignaturePadFactory = std::function<std::unique_ptr<infSignaturePad>(int padKind)>;
using FingerprintReaderFactory = std::function<std::unique_ptr<infFingerprintReader>(bool optical)>;
void setSignaturePadFactory(SignaturePadFactory factory);
void setFingerprintReaderFactory(FingerprintReaderFactory factory);
std::unique_ptr<infSignaturePad> createSignaturePad(int padKind);
std::unique_ptr<infFingerprintReader> createFingerprintReader(bool optical);
// The class identifier of the connected ink pad; empty when none is connected.
void setInterlinkDetector(std::function<QString()> detector);
// The face finder of the photo crop (the cascade classifier by default).
void setFaceDetector(std::shared_ptr<infFaceDetector> detector);
std::shared_ptr<infFaceDetector> getFaceDetector();
// Set when this instance was started by another: no fingerprint reader is listed then.
void setIsChildInstance(bool child);

// Lists.
void retrieveAcquisitionDevices();
QStringList getAcquisitionDevices();
QStringList getCameraDevices();
QStringList getSignatureDevices();
QStringList getFingerprintDevices();
QStringList getVideoSources();
QString getFirstSignatureDevice();
QString getFirstFingerprintDevice();
// Forgets every list (tests).
void resetDeviceLists();

// Kind tests.
bool isInterlinkDevice(const QString& name);
bool isTopazSignaturePad(const QString& name);
bool isTopazFingerprintScanner(const QString& name);
bool isTopazOpticalFingerprintScanner(const QString& name);
bool isTopazDevice(const QString& name);
// The touch-screen entry in English or in the language in use, in any letter case.
bool isTouchscreenSignature(const QString& name);
bool isSignatureOrFingerprintDevice(const QString& name);
bool isCanonEOSCamera(const QString& name);
bool isVideoSource(const QString& name);
// The signature dialog's pad kind of a device: 0 the display pad, 2 the touch screen, 1 any other.
int getPadKind(const QString& deviceName);

QString getInterlinkDeviceClassID(const QString& name);
QString getInterlinkDeviceName(const QString& classId);

// Video sources: the cameras of the system, then the simulator when there is one.
QStringList getCaptureDriverNames();
// Opens the named video source; none when no source has that name.
std::unique_ptr<infVideoSource> openVideoSource(const QString& name, QObject* parent = nullptr);

// Captures from the device into the file, routed by the device's kind; true when an image was
// written there.
bool captureImageFromDevice(const QString& deviceName, const QString& filePath);
bool showAcquireErrorMessage(int code, const QString& title);

// The crop rectangle around a face, in pixels, kept inside the picture: the settings' ratio code
// gives its shape and their size code how much of the head and shoulders it takes.
QRect faceCropRect(const QRect& face, const QSize& picture, int ratioCode, int sizeCode);
// With the settings enabled, finds the face and makes the crop around it the crop box of the
// attributes given (cropping on). True when the detection ran and found a face.
bool applyFaceDetectCrop(QImage& picture, const clsFaceDetectSettings& settings,
                         clsImageAttributes* defaultAttributes);
// The crop around the face into the box (picture units); true when a face was found.
bool detectFaceCropBounds(const QImage& picture, const clsFaceDetectSettings& settings, clsBoundingBox* box);

// Picture units (thousandths of an inch at the picture's natural size) and pixels.
double getPictureDpiX(const QImage& picture);
double getPictureDpiY(const QImage& picture);
int pixelsToPictureUnits(int pixels, double dpi);
int pictureUnitsToPixels(int units, double dpi);

} // namespace modCaptureImage
