/*
 * Checks how a device name leads to a captured picture: names are sorted into pads, touch screen,
 * fingerprint readers and cameras, device lists are built, and a capture goes to a window or to
 * the still-image interface. The face crop is tested from plain rectangle arithmetic through a
 * detector with a fixed answer to the real cascade. modCaptureImage keeps the factories, lists,
 * acquisition object and face detector for the whole program, so tests have to reset what they
 * set. Simulators and factories must be in place before retrieveAcquisitionDevices() fills the
 * lists that the getters return.
 */
#include "base/clsBoundingBox.h"
#include "base/modDialogs.h"
#include "data/format/clsImageAttributes.h"
#include "devices/clsCameraSimulator.h"
#include "devices/clsCascadeFaceDetector.h"
#include "devices/clsFaceDetectSettings.h"
#include "devices/clsSignaturePadSimulator.h"
#include "devices/infFaceDetector.h"
#include "devices/modCaptureFiles.h"
#include "devices/modCaptureImage.h"

#include "common/MessageCapture.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// A column of the current row, where a declaration cannot stand.
#define FETCH(Type, name) (*static_cast<Type*>(QTest::qData(#name, ::qMetaTypeId<Type>())))

namespace {
// Records which capture window a device was sent to.
class RoutingLaunchers : public infLaunchers
{
public:
    // Stays empty when no window was asked for, which is what the still-image rows expect.
    QString route;
    // Stays -1 unless the signature window was opened, so it also shows that another route did not
    // pass a pad kind.
    int padKind = -1;
    // Reports success without writing a file; for a device sent to a window the test therefore
    // looks at the route and not at the picture.
    bool showSignatureCaptureDialog(const QString&, const QString&, int kind) override
    {
        route = QStringLiteral("signature");
        padKind = kind;
        return true;
    }
    bool showFingerprintCaptureDialog(const QString&, bool optical) override
    {
        route = optical ? QStringLiteral("optical") : QStringLiteral("rf");
        return true;
    }
    // No row of routing_data() expects this route, so a device sent here by mistake fails its
    // comparison.
    bool showCaptureVideoDialog(const QString&, const QString&) override
    {
        route = QStringLiteral("video");
        return true;
    }
    bool showCaptureCanonEOSDialog(const QString&) override
    {
        route = QStringLiteral("tethered");
        return true;
    }
};

// Gives the same answer for any picture and accuracy, which makes the crop that follows from it
// predictable.
class FixedFace : public infFaceDetector
{
public:
    explicit FixedFace(const QRect& face) : m_face(face) {}
    std::optional<QRect> detectFace(const QImage&, int) override
    {
        // A default QRect stands for "no face", so one class serves both cases.
        if (m_face.isNull())
            return std::nullopt;
        return m_face;
    }

private:
    QRect m_face;
};

// One colour throughout, so the pixel at 0,0 is enough to tell which frame was delivered.
QImage solid(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}
} // namespace

// Has no members of its own; what the tests share lives in modCaptureImage and modDialogs.
class tst_CaptureDevices : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void kindTests_data();
    void kindTests();
    void interlinkModels();
    void deviceLists();
    void routing_data();
    void routing();
    void cameraSimulator();
    void privateCaptureFiles();
    void faceCropRect_data();
    void faceCropRect();
    void faceCropWithFakeDetector();
    void realDetectorFindsFace();
};

// Runs before every row and takes out whatever the previous one installed. The face detector is
// not among these, so a test that sets one has to remove it itself.
void tst_CaptureDevices::init()
{
    modCaptureImage::resetDeviceLists();
    modCaptureImage::setSignaturePadFactory({});
    modCaptureImage::setFingerprintReaderFactory({});
    modCaptureImage::setInterlinkDetector({});
    modCaptureImage::setIsChildInstance(false);
    modCaptureImage::setAcquisition(nullptr);
}

// Runs even after a failed check has left the test early, so a recording launcher does not stay
// behind for the next row.
void tst_CaptureDevices::cleanup() { modDialogs::setLaunchers(nullptr); }

// Matching differs by family: the Interlink and touch screen tests ignore case, while the Topaz
// names need their exact spelling. In padKind, 0 is the display pad, 2 the touch screen and 1
// everything else.
void tst_CaptureDevices::kindTests_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("interlink");
    QTest::addColumn<bool>("topazPad");
    QTest::addColumn<bool>("touch");
    QTest::addColumn<bool>("fingerprint");
    QTest::addColumn<int>("padKind");
    QTest::newRow("ink pad any case") << "INTERLINK epad" << true << false << false << false << 1;
    QTest::newRow("contains the word") << "USB interlinker" << true << false << false << false << 1;
    QTest::newRow("display pad") << "Topaz Signature Pad" << false << true << false << false << 0;
    // In lower case the name is no longer the display pad, so its kind drops from 0 to the default
    // 1.
    QTest::newRow("display pad lower case") << "topaz signature pad" << false << false << false << false << 1;
    QTest::newRow("touch screen any case") << "TOUCHSCREEN signature" << false << false << true << false << 2;
    QTest::newRow("rf reader") << "Topaz Fingerprint Scanner (RF)" << false << false << false << true << 1;
    QTest::newRow("optical reader") << "Topaz Fingerprint Scanner (Optical)" << false << false << false << true << 1;
    // A camera gets kind 1 as well, so the kind alone does not show that a device is a pad.
    QTest::newRow("a camera") << "Camera Simulator" << false << false << false << false << 1;
}

void tst_CaptureDevices::kindTests()
{
    QFETCH(QString, name);
    // FETCH finds the column by its text at run time, so the name and type given here must match
    // those in addColumn().
    QCOMPARE(modCaptureImage::isInterlinkDevice(name), FETCH(bool, interlink));
    QCOMPARE(modCaptureImage::isTopazSignaturePad(name), FETCH(bool, topazPad));
    QCOMPARE(modCaptureImage::isTouchscreenSignature(name), FETCH(bool, touch));
    QCOMPARE(modCaptureImage::isTopazFingerprintScanner(name), FETCH(bool, fingerprint));
    QCOMPARE(modCaptureImage::getPadKind(name), FETCH(int, padKind));
}

// Looks models up in both directions between name and class ID, and an unknown key gives an empty
// string.
void tst_CaptureDevices::interlinkModels()
{
    using namespace modCaptureImage;
    QCOMPARE(getInterlinkDeviceClassID("Interlink ePad"), QStringLiteral("{7FCD9512-8763-436E-8747-40972EE28EFD}"));
    QCOMPARE(getInterlinkDeviceName("{1DD4EC72-4C89-43AE-A5F0-2344766E626F}"), QStringLiteral("Interlink ePad"));
    QCOMPARE(getInterlinkDeviceName("{4576EFF9-705A-4D07-9567-3FDD4EF21D73}"), QStringLiteral("Interlink ePadLS"));
    // Stricter than isInterlinkDevice(), which accepts any case: both lookups compare exactly, so
    // the first ID above is not found once it is in lower case.
    QVERIFY(getInterlinkDeviceClassID("interlink epad").isEmpty());
    QVERIFY(getInterlinkDeviceName("{7fcd9512-8763-436e-8747-40972ee28efd}").isEmpty());
}

// Builds the lists three times, with nothing connected, with everything connected and as a child
// instance.
void tst_CaptureDevices::deviceLists()
{
    using namespace modCaptureImage;
    // Nothing connected: only the touch screen and the tethered entry.
    retrieveAcquisitionDevices();
    QCOMPARE(getSignatureDevices(), QStringList{"Touchscreen Signature"});
    QVERIFY(getFingerprintDevices().isEmpty());
    QCOMPARE(getAcquisitionDevices().mid(getAcquisitionDevices().size() - 1), QStringList{canonEOSCameraName()});
    // On a machine with a video source of its own another entry may come first, so the touch
    // screen is required at the front only where there is none.
    QVERIFY(getAcquisitionDevices().startsWith("Touchscreen Signature") || !getVideoSources().isEmpty());

    // Everything connected; the acquisition devices are asked for once per run.
    auto camera = std::make_shared<clsCameraSimulator>();
    setAcquisition(camera);
    // The detector supplies a class ID, and the list shows the model name that belongs to it,
    // Interlink ePadXL.
    setInterlinkDetector([] { return QStringLiteral("{D4939098-222F-47D6-927C-EDDB5DEBC4E7}"); });
    setSignaturePadFactory([](int) { return std::make_unique<clsSignaturePadSimulator>(true); });
    setFingerprintReaderFactory([](bool) { return std::make_unique<clsFingerprintReaderSimulator>(true); });
    retrieveAcquisitionDevices();
    // The order is part of the result, because getFirstSignatureDevice() returns the entry at the
    // front: the ink pad comes before the display pad, and the touch screen is last.
    QCOMPARE(getSignatureDevices(),
             (QStringList{"Interlink ePadXL", "Topaz Signature Pad", "Touchscreen Signature"}));
    QCOMPARE(getFingerprintDevices(),
             (QStringList{"Topaz Fingerprint Scanner (RF)", "Topaz Fingerprint Scanner (Optical)"}));
    QCOMPARE(getFirstSignatureDevice(), QStringLiteral("Interlink ePadXL"));
    // Only the two ends are compared, which leaves open what else the list holds between them.
    QCOMPARE(getCameraDevices().first(), QStringLiteral("Camera Simulator"));
    QCOMPARE(getCameraDevices().last(), canonEOSCameraName());
    QCOMPARE(getAcquisitionDevices().mid(0, 4),
             (QStringList{"Camera Simulator", "Interlink ePadXL", "Topaz Signature Pad", "Touchscreen Signature"}));

    // A child instance lists no fingerprint reader.
    setIsChildInstance(true);
    retrieveAcquisitionDevices();
    QVERIFY(getFingerprintDevices().isEmpty());
}

// An empty route means that no window opens, and a pad kind of -1 that the signature window was
// not used.
void tst_CaptureDevices::routing_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("padKind");
    QTest::newRow("display pad") << "Topaz Signature Pad" << "signature" << 0;
    QTest::newRow("ink pad") << "Interlink ePadID" << "signature" << 1;
    QTest::newRow("touch screen") << "Touchscreen Signature" << "signature" << 2;
    QTest::newRow("rf reader") << "Topaz Fingerprint Scanner (RF)" << "rf" << -1;
    QTest::newRow("optical reader") << "Topaz Fingerprint Scanner (Optical)" << "optical" << -1;
    QTest::newRow("tethered camera") << "Canon EOS Camera (Quendel)" << "tethered" << -1;
    QTest::newRow("still camera") << "Camera Simulator" << "" << -1;
    QTest::newRow("gone device") << "Old Scanner" << "" << -1;
}

// Sends one device name through captureImageFromDevice() with recording launchers and a simulated
// camera in place. The device lists are not retrieved first, so the name alone has to be enough to
// pick the route.
void tst_CaptureDevices::routing()
{
    QFETCH(QString, device);
    QFETCH(QString, route);
    auto launchers = std::make_shared<RoutingLaunchers>();
    modDialogs::setLaunchers(launchers);
    auto camera = std::make_shared<clsCameraSimulator>();
    camera->setFrames({solid(40, 30, Qt::red)});
    modCaptureImage::setAcquisition(camera);
    MessageCapture messages;
    QTemporaryDir dir;
    const QString path = dir.filePath("shot.bmp");
    const bool captured = modCaptureImage::captureImageFromDevice(device, path);
    QCOMPARE(launchers->route, route);
    QCOMPARE(launchers->padKind, FETCH(int, padKind));
    // Reached by the last two rows. "Camera Simulator" gives true, a file and no message; "Old
    // Scanner" gives false, no file and one message.
    if (route.isEmpty()) {
        // The still-image devices: the simulator writes its frame, a device it lacks is an error shown.
        const bool known = device == camera->getName();
        QCOMPARE(captured, known);
        QCOMPARE(QFileInfo::exists(path), known);
        QCOMPARE(messages.prompts.size(), known ? 0 : 1);
    }
}

void tst_CaptureDevices::cameraSimulator()
{
    QTemporaryDir dir;
    solid(8, 6, Qt::red).save(dir.filePath("a.png"));
    solid(8, 6, Qt::blue).save(dir.filePath("b.png"));
    // A file that is no picture; the count of 2 below shows that it is passed over when the folder
    // is read.
    QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly);
    clsCameraSimulator camera;
    camera.setFrameFiles({dir.path()});
    QCOMPARE(camera.getFrameCount(), 2);
    // Frames follow in the order of the file names and start again after the last one.
    QCOMPARE(camera.nextFrame().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(camera.nextFrame().pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(camera.nextFrame().pixelColor(0, 0), QColor(Qt::red));
    // Acquiring takes the next frame from the same sequence: red, blue and red have been handed
    // out, so blue is written.
    QCOMPARE(camera.acquireImage(camera.getName(), dir.filePath("out.bmp")), 0);
    QCOMPARE(QImage(dir.filePath("out.bmp")).pixelColor(0, 0), QColor(Qt::blue));
    // The target folder does not exist, so the failure lies in writing the file and not in a lack
    // of frames.
    QCOMPARE(camera.acquireImage(camera.getName(), dir.filePath("missing/out.bmp")),
             int(clsCameraSimulator::errWriteFailed));
    clsCameraSimulator empty;
    QCOMPARE(empty.acquireImage(empty.getName(), dir.filePath("x.bmp")), int(clsCameraSimulator::errNoFrames));

    // As a live camera the frames arrive on a timer.
    auto shared = std::make_shared<clsCameraSimulator>();
    shared->setFrames({solid(4, 4, Qt::green)});
    clsSimulatedVideoSource source(shared, 10);
    QSignalSpy frames(&source, &infVideoSource::frameChanged);
    QVERIFY(source.start());
    // Waits with the event loop running, without which the timer could not fire. Three signals
    // from a single frame show that it is repeated.
    QTRY_VERIFY(frames.count() >= 3);
    QCOMPARE(source.grabFrame().pixelColor(0, 0), QColor(Qt::green));
    source.stop();
    // A source whose camera has no frames must refuse to start.
    QVERIFY(!clsSimulatedVideoSource(std::make_shared<clsCameraSimulator>()).start());
}

// The inner block ends the life of the temporary file object, so the last check sees what its
// destructor leaves behind.
void tst_CaptureDevices::privateCaptureFiles()
{
    QString path;
    {
        modCaptureFiles::clsTempCaptureFile file(QStringLiteral("bmp"));
        QVERIFY(file.isValid());
        path = file.path();
        QVERIFY(path.endsWith(".bmp"));
        // The folder must grant nothing to group or others, which keeps a captured picture from
        // other users whatever the mode of the file itself.
        const QFileInfo folder(QFileInfo(path).path());
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                         | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
        QVERIFY(solid(2, 2, Qt::red).save(path));
        QVERIFY(QFileInfo::exists(path));
        // Made while the first still exists and with the same suffix, yet it must get a path of
        // its own.
        modCaptureFiles::clsTempCaptureFile other(QStringLiteral("bmp"));
        QVERIFY(other.path() != path);
    }
    QVERIFY(!QFileInfo::exists(path));
}

// For a face 100 pixels wide and high the crop height is 160, 200 or 260 for sizes 0, 1 and 2, and
// the ratio then sets the width. At 4 x 5, 200 gives 160; at 2 x 3, 260 gives 173 after rounding.
void tst_CaptureDevices::faceCropRect_data()
{
    QTest::addColumn<QRect>("face");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("expectedSize");
    QTest::newRow("4 x 5 medium") << QRect(400, 300, 100, 100) << 3 << 1 << QSize(160, 200);
    QTest::newRow("1 x 1 small") << QRect(400, 300, 100, 100) << 0 << 0 << QSize(160, 160);
    QTest::newRow("2 x 3 large") << QRect(400, 300, 100, 100) << 1 << 2 << QSize(173, 260);
    // Larger than the picture: shrunk with its ratio kept.
    QTest::newRow("too large") << QRect(0, 0, 500, 500) << 0 << 2 << QSize(600, 600);
}

void tst_CaptureDevices::faceCropRect()
{
    QFETCH(QRect, face);
    const QSize picture(1000, 600);
    const QRect crop = modCaptureImage::faceCropRect(face, picture, FETCH(int, ratio), FETCH(int, size));
    QCOMPARE(crop.size(), FETCH(QSize, expectedSize));
    // The crop may be moved or shrunk to fit, but it must stay inside the picture and still hold
    // the centre of the face.
    QVERIFY(QRect(QPoint(0, 0), picture).contains(crop));
    QVERIFY(crop.contains(face.center()));
}

void tst_CaptureDevices::faceCropWithFakeDetector()
{
    clsFaceDetectSettings settings;
    // Only the ratio is set, to 1 x 1. The size keeps its default, which the comparison further
    // down takes to be 1.
    settings.setWidthToHeightRatio(0);
    QImage photo = solid(960, 480, Qt::gray);
    photo.setDotsPerMeterX(3780 * 2); // 192 dpi
    photo.setDotsPerMeterY(3780 * 2);
    clsImageAttributes attributes;
    modCaptureImage::setFaceDetector(std::make_shared<FixedFace>(QRect(400, 100, 96, 96)));
    QVERIFY(modCaptureImage::applyFaceDetectCrop(photo, settings, &attributes));
    QVERIFY(attributes.getCropEnabled());
    const QRect crop = modCaptureImage::faceCropRect(QRect(400, 100, 96, 96), photo.size(), 0, 1);
    // Bounds are kept in thousandths of an inch, not in pixels. A face of 96 pixels gives a crop
    // 192 wide, and at 192 dpi that is 1000.
    QCOMPARE(attributes.getCropBounds()->getWidth(), qRound(crop.width() * 1000 / 192.0));
    QCOMPARE(attributes.getCropBounds()->getX(), qRound(crop.x() * 1000 / 192.0));

    // Switched off, or no face: nothing changes.
    clsImageAttributes untouched;
    settings.setEnabled(false);
    QVERIFY(!modCaptureImage::applyFaceDetectCrop(photo, settings, &untouched));
    settings.setEnabled(true);
    modCaptureImage::setFaceDetector(std::make_shared<FixedFace>(QRect()));
    // The same attributes object goes through both refused calls, so the check after them covers
    // the two together.
    QVERIFY(!modCaptureImage::applyFaceDetectCrop(photo, settings, &untouched));
    QVERIFY(!untouched.getCropEnabled());
    clsBoundingBox box;
    QVERIFY(!modCaptureImage::detectFaceCropBounds(photo, settings, &box));
    // init() does not reset the detector, so without this the one that finds no face would stay
    // installed for later tests.
    modCaptureImage::setFaceDetector(nullptr);
}

// Runs the real cascade, so it depends on the cascade data being installed on the machine.
void tst_CaptureDevices::realDetectorFindsFace()
{
    clsCascadeFaceDetector detector;
    QVERIFY2(detector.isLoaded(), "the frontal-face cascade is installed with the system's data");
    // The macro has to be a string literal supplied by the build, since it is joined to the file
    // name at compile time.
    const QImage photo(QStringLiteral(RALLYON_TEST_FIXTURES "/face.jpg"));
    QVERIFY(!photo.isNull());
    // The face must be found at each of these accuracies. The width limits reject a hit that
    // contains the point but is far too small or spans much more than the face.
    for (int accuracy : {0, 1, 3}) {
        const auto face = detector.detectFace(photo, accuracy);
        QVERIFY2(face.has_value(), qPrintable(QString::number(accuracy)));
        // The face in the fixture lies about here.
        QVERIFY2(face->contains(QPoint(88, 48)), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(face->x()).arg(face->y()).arg(face->width()).arg(face->height())));
        QVERIFY(face->width() > 25 && face->width() < 90);
    }
    // A blank picture must give no result, which guards against a detector that reports a face
    // anywhere.
    QVERIFY(!detector.detectFace(solid(200, 200, Qt::white), 0).has_value());
}

QTEST_MAIN(tst_CaptureDevices)
#include "tst_capturedevices.moc"
