/*
 * Drives the capture dialogs with simulated devices: a test clicks their widgets and then checks
 * exit status, written files, settings and messages. Simulated pads, readers, cameras and a face
 * detector go in through modCaptureImage before the dialog that uses them is set up, and file
 * choices and nested dialogs go through the launchers in modDialogs. Both hold state that outlives
 * a single test. cleanup() clears the pad and reader factories, the acquisition device and the
 * face detector, while tests that replace the launchers or the simulated camera put those back
 * themselves at their end.
 */
#include "base/clsBoundingBox.h"
#include "base/modDialogs.h"
#include "text/clsCommonDialog.h"
#include "data/format/clsImageAttributes.h"
#include "devices/SignaturePadSettings.h"
#include "devices/clsCameraSimulator.h"
#include "devices/clsFaceDetectSettings.h"
#include "devices/clsSignaturePadSimulator.h"
#include "devices/infFaceDetector.h"
#include "devices/modCaptureImage.h"
#include "devices/modImagePath.h"
#include "devices/ui/frmCaptureCanonEOS.h"
#include "devices/ui/frmCaptureVideo.h"
#include "devices/ui/frmDBImagePathCapture.h"
#include "devices/ui/wImageSource.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "devices/clsScannerGenericCom.h"
#include "devices/ui/frmScanner.h"
#include "devices/ui/frmSignatureCapture.h"
#include "platform/recordset/AdoTypes.h"
#include "devices/ui/frmSignaturePadSettings.h"
#include "devices/ui/frmTopazFP.h"
#include "devices/ui/wCameraController.h"
#include "devices/ui/wCaptureVideo.h"
#include "devices/ui/wSignatureCapture.h"

#include "common/MessageCapture.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// A column of the current row, where a declaration cannot stand.
#define FETCH(Type, name) (*static_cast<Type*>(QTest::qData(#name, ::qMetaTypeId<Type>())))

namespace {
// White 100 by 40 picture with a black line from x = 10 to 89 at y = 20, used as the ink of a
// signed pad. setPixel takes an RGB value here because the format is RGB32; an indexed format
// would expect a colour table index.
QImage strokes()
{
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 10; x < 90; ++x)
        image.setPixel(x, 20, qRgb(0, 0, 0));
    return image;
}

// The file dialog answers with a chosen picture.
class BrowsingLaunchers : public infLaunchers
{
public:
    // Full path of the picture to answer with; left empty, the open dialog answers false as if it
    // had been cancelled.
    QString chosen;
    bool showHookedOpenDialog(clsCommonDialog& dialog) override
    {
        // The dialog object is initialised before okClicked hands it the folder and the file name
        // as separate parts.
        dialog.InitializeDialog(false);
        return !chosen.isEmpty() && dialog.okClicked(QFileInfo(chosen).path(), QFileInfo(chosen).fileName());
    }
};

// Reports the same face whatever picture it is given. The rectangle ends at x = 180 and y = 140,
// so it lies inside the 320 by 240 frames of the video test.
class FixedFace : public infFaceDetector
{
public:
    std::optional<QRect> detectFace(const QImage&, int) override { return QRect(100, 60, 80, 80); }
};
} // namespace

// Qt Test runs the private slots as tests, feeds a test from the slot of the same name ending in
// _data, and treats cleanup() as a hook.
class tst_CaptureWindows : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void signatureKinds_data();
    void signatureKinds();
    void signatureWriteFailure();
    void fingerprint_data();
    void fingerprint();
    void fingerprintSensorFails();
    void videoCountdownAndFaceCrop();
    void videoWithoutCamera();
    void missingImageSavedWhereTheFormulaSays();
    void padSettings();
    void fieldMappingKeepsCodes();
    void fieldMappingThroughItsLauncher();
    void tetheredCameraPhoto();
};

// Qt Test calls this after each test function and after each data row, also when a check has
// failed, so a simulator set for one row cannot reach the next. A test body therefore has to
// install its own simulators every time.
void tst_CaptureWindows::cleanup()
{
    modCaptureImage::setSignaturePadFactory({});
    modCaptureImage::setFingerprintReaderFactory({});
    modCaptureImage::setAcquisition(nullptr);
    modCaptureImage::setFaceDetector(nullptr);
}

// Kind 0 is the display pad, 1 the ink pad and 2 the touch screen. Image size 2 gives 850 by 330
// pixels, size 1 half of that, and size 0 a quarter with halves rounded up: 212.5 by 82.5 becomes
// 213 by 83.
void tst_CaptureWindows::signatureKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("display pad small") << 0 << 0 << QSize(213, 83);
    QTest::newRow("display pad medium") << 0 << 1 << QSize(425, 165);
    QTest::newRow("display pad large") << 0 << 2 << QSize(850, 330);
    QTest::newRow("ink pad small") << 1 << 0 << QSize(213, 83);
    QTest::newRow("ink pad large") << 1 << 2 << QSize(850, 330);
    // A default QSize is invalid, which switches off the size comparison at the end of the test
    // for this row.
    QTest::newRow("touch screen") << 2 << 1 << QSize();
}

void tst_CaptureWindows::signatureKinds()
{
    QFETCH(int, kind);
    QFETCH(QSize, pixels);
    // Must be in place before the dialog is initialised, because the static_cast on getPad()
    // further down is valid only if the pad really is the simulator.
    modCaptureImage::setSignaturePadFactory([](int) { return std::make_unique<clsSignaturePadSimulator>(true); });
    // Declared before the dialog, which receives a pointer to it, so the settings are destroyed
    // after the dialog and not before.
    SignaturePadSettings settings;
    settings.setImageSize(FETCH(int, imageSize));
    settings.setLineThickness(3);
    QTemporaryDir dir;
    const QString path = dir.filePath("signature.png");
    MessageCapture messages;
    frmSignatureCapture dialog;
    dialog.setSignaturePadSettings(&settings);
    dialog.InitializeDialog(path, kind == 1 ? "Interlink ePadID" : "", kind);
    // isVisible() is true only when the window itself is shown, so the visibility checks below
    // need this call.
    dialog.show();
    QCOMPARE(dialog.cmdSettings->isVisible(), kind != 2);

    // Unsigned: the message, no file, still open.
    dialog.cmdOk->click();
    QCOMPARE(messages.count("Please sign before clicking 'Ok' to continue."), 1);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.GetExitStatus());

    if (kind == 2) {
        wSignatureCapture* box = dialog.getTouchCapture();
        // A stroke needs all three events: press at 20,20, move to 120,60 and release there. It
        // gives the touch box something to write when Ok is pressed.
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(box, QPoint(120, 60));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(120, 60));
    } else {
        auto* pad = static_cast<clsSignaturePadSimulator*>(dialog.getPad());
        // The line thickness of 3 set above reaches the pad in its own scale: 30 for the display
        // pad, 6 for the ink pad.
        QCOMPARE(pad->getPenWidth(), kind == 0 ? 30 : 6);
        if (kind == 1)
            QCOMPARE(pad->getModel(), QStringLiteral("{C55C5D54-8A92-48AD-A32F-1FC58092A581}"));
        pad->sign(strokes());
    }
    // The same dialog is used again on purpose: the refused Ok must have left it able to accept a
    // signature and finish.
    dialog.cmdOk->click();
    QVERIFY(dialog.GetExitStatus());
    QVERIFY(!dialog.isVisible());
    // Loading the file back shows that it holds a readable picture; QImage stays null for a
    // missing or damaged file.
    const QImage written(path);
    QVERIFY(!written.isNull());
    if (pixels.isValid())
        QCOMPARE(written.size(), pixels);
}

// Three dialogs in turn: a pad that fails to write, a touch signature aimed at a folder that was
// not created, and a signed pad with an empty path. Only the last may answer true.
void tst_CaptureWindows::signatureWriteFailure()
{
    // A signed pad whose image cannot be written answers false; so does a path in no folder.
    MessageCapture messages;
    modCaptureImage::setSignaturePadFactory([](int) {
        auto pad = std::make_unique<clsSignaturePadSimulator>(true);
        // Set inside the factory, since the dialog asks for its pad itself and the test sees it
        // only afterwards.
        pad->setWriteFails(true);
        return pad;
    });
    SignaturePadSettings settings;
    QTemporaryDir dir;
    frmSignatureCapture failing;
    failing.setSignaturePadSettings(&settings);
    failing.InitializeDialog(dir.filePath("s.png"), "Topaz Signature Pad", 0);
    // Signed first, so that Ok gets past the check for an empty signature and the false answer
    // comes from the failed write.
    static_cast<clsSignaturePadSimulator*>(failing.getPad())->sign(strokes());
    failing.cmdOk->click();
    QVERIFY(!failing.GetExitStatus());
    QVERIFY(!QFileInfo::exists(dir.filePath("s.png")));

    frmSignatureCapture touch;
    touch.InitializeDialog(dir.filePath("no/such/folder/s.png"), "Touchscreen Signature", 2);
    touch.show();
    QTest::mousePress(touch.getTouchCapture(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(touch.getTouchCapture(), QPoint(80, 40));
    QTest::mouseRelease(touch.getTouchCapture(), Qt::LeftButton, {}, QPoint(80, 40));
    touch.cmdOk->click();
    QVERIFY(!touch.GetExitStatus());

    // No path: nothing written, still true.
    modCaptureImage::setSignaturePadFactory([](int) { return std::make_unique<clsSignaturePadSimulator>(true); });
    frmSignatureCapture noPath;
    noPath.setSignaturePadSettings(&settings);
    noPath.InitializeDialog({}, "Topaz Signature Pad", 0);
    static_cast<clsSignaturePadSimulator*>(noPath.getPad())->sign(strokes());
    noPath.cmdOk->click();
    QVERIFY(noPath.GetExitStatus());
}

// The list holds one simulator answer per press of Scan, and the last two columns give the state
// and the message count after the final press. Starting with 0 puts a good scan in place first, so
// the rows show what a later answer does to it: a following 1 discards it with a message on the rf
// reader, but keeps it silently on the optical one.
void tst_CaptureWindows::fingerprint_data()
{
    QTest::addColumn<bool>("optical");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("scanned");
    QTest::addColumn<int>("messages");
    QTest::newRow("rf written") << false << QList<int>{0} << true << 0;
    QTest::newRow("rf fault") << false << QList<int>{0, 1} << false << 1;
    QTest::newRow("rf nothing") << false << QList<int>{0, 2} << false << 0;
    QTest::newRow("rf reopen") << false << QList<int>{0, 3} << false << 1;
    QTest::newRow("optical fault keeps") << true << QList<int>{0, 1} << true << 0;
    QTest::newRow("optical nothing") << true << QList<int>{0, 3} << false << 1;
}

void tst_CaptureWindows::fingerprint()
{
    QFETCH(bool, optical);
    QFETCH(QList<int>, answers);
    // The answers are captured by value, so the reader gets the full list whenever the dialog
    // calls the factory.
    modCaptureImage::setFingerprintReaderFactory([answers](bool) {
        auto reader = std::make_unique<clsFingerprintReaderSimulator>(true);
        reader->setScanAnswers(answers);
        return reader;
    });
    MessageCapture messages;
    QTemporaryDir dir;
    frmTopazFP dialog;
    dialog.InitializeDialog(dir.filePath("fp.bmp"), optical);
    QVERIFY(dialog.cmdScan->isEnabled());
    // One press per queued answer: for {0, 3} the button is clicked twice, and only the state
    // after the second click is checked.
    for (int i = 0; i < answers.size(); ++i)
        dialog.cmdScan->click();
    QCOMPARE(dialog.getIsFingerprintScanned(), FETCH(bool, scanned));
    // Read with FETCH because the name messages already belongs to the capture object above; a
    // QFETCH of that column would declare it a second time.
    QCOMPARE(messages.prompts.size(), FETCH(int, messages));
    // The preview must follow the scan state: a picture after a kept scan, none after a discarded
    // one.
    QCOMPARE(dialog.picPreview->pixmap().isNull(), !dialog.getIsFingerprintScanned());
    // Clear, then Ok: nothing scanned.
    dialog.wHyperLabel_Clear->click();
    dialog.cmdOk->click();
    QVERIFY(!dialog.getIsFingerprintScanned());
}

// A sensor answer of 1 or 2 when the dialog opens leaves Scan and Clear disabled and gives one
// message. Reader factory, message capture and dialog are made anew in each pass, so the count
// starts from zero both times.
void tst_CaptureWindows::fingerprintSensorFails()
{
    for (int answer : {1, 2}) {
        modCaptureImage::setFingerprintReaderFactory([answer](bool) {
            auto reader = std::make_unique<clsFingerprintReaderSimulator>(true);
            reader->setSensorAnswer(answer);
            return reader;
        });
        MessageCapture messages;
        frmTopazFP dialog;
        dialog.InitializeDialog(QDir::temp().filePath("unused.bmp"), false);
        QVERIFY(!dialog.cmdScan->isEnabled());
        QVERIFY(!dialog.wHyperLabel_Clear->isEnabled());
        QCOMPARE(messages.prompts.size(), 1);
        dialog.cmdOk->click();
        QVERIFY(!dialog.getIsFingerprintScanned());
    }
}

// Follows one photo from a simulated camera through preview, countdown and selection to the
// written file, then passes that file to the face crop.
void tst_CaptureWindows::videoCountdownAndFaceCrop()
{
    // The simulated camera is the environment's: a folder of frames.
    QTemporaryDir frames;
    for (int i = 0; i < 3; ++i) {
        QImage frame(320, 240, QImage::Format_RGB32);
        // The red part is 0, 40 and 80 for the three frames, so they can be told apart.
        frame.fill(QColor(40 * i, 100, 200));
        QVERIFY(frame.save(frames.filePath(QStringLiteral("f%1.png").arg(i))));
    }
    // The variable is needed only while fromEnvironment() builds the camera and is removed right
    // after, so later code does not pick it up.
    qputenv("RALLYON_CAMERA_SIMULATOR", frames.path().toUtf8());
    modCaptureImage::setSimulatedCamera(clsCameraSimulator::fromEnvironment());
    qunsetenv("RALLYON_CAMERA_SIMULATOR");
    modCaptureImage::setFaceDetector(std::make_shared<FixedFace>());

    QTemporaryDir dir;
    const QString path = dir.filePath("photo.bmp");
    frmCaptureVideo dialog;
    dialog.setFileName(path);
    // Long enough steps that a busy machine still sees "Ready in 2" between two polls.
    dialog.wCaptureVideo1->setTimings(400, 10);
    dialog.setDriverName(clsCameraSimulator::defaultName());
    dialog.show();
    wCaptureVideo* video = dialog.wCaptureVideo1;
    QVERIFY(video->isConnected());
    QVERIFY(!dialog.cmdOk->isEnabled());
    // Frames arrive through the event loop, so the check is repeated while events are processed; a
    // plain check could run before the first frame is there.
    QTRY_VERIFY(!video->picPreview->pixmap().isNull());

    // The countdown runs on a timer: the window answers while it counts.
    video->cmdCapture->click();
    QVERIFY(video->isCapturing());
    // Compared right after the click, before the event loop has run again, so the first step of
    // the countdown cannot have passed yet.
    QCOMPARE(video->cmdCapture->text(), QStringLiteral("[ Ready in 3 ]"));
    QTRY_COMPARE(video->cmdCapture->text(), QStringLiteral("[ Ready in 2 ]"));
    QTRY_VERIFY(!video->isCapturing());
    QCOMPARE(video->cmdCapture->text(), QStringLiteral("Start Capture..."));
    for (QLabel* image : video->imgCaptured)
        QVERIFY(!image->pixmap().isNull());
    // A finished capture is not enough for Ok; a frame has to be chosen first.
    QVERIFY(!dialog.cmdOk->isEnabled());
    // Frame 2 is selected first, so the double click on frame 1 below has to work with another
    // frame already selected.
    QTest::mouseClick(video->imgCaptured[2], Qt::LeftButton);
    QVERIFY(dialog.cmdOk->isEnabled());
    QCOMPARE(video->getSelectedIndex(), 2);
    // A double click writes the chosen frame and closes the dialog.
    QTest::mouseDClick(video->imgCaptured[1], Qt::LeftButton);
    QVERIFY(dialog.GetExitStatus());
    QImage photo(path);
    QCOMPARE(photo.size(), QSize(320, 240));

    // The photo is cropped round the face the detector reports.
    clsFaceDetectSettings settings;
    clsImageAttributes attributes;
    QVERIFY(modCaptureImage::applyFaceDetectCrop(photo, settings, &attributes));
    QVERIFY(attributes.getCropEnabled());
    // The expected rectangle is worked out from the face that FixedFace reports, so the default
    // settings must lead to a crop of the same height.
    const QRect crop = modCaptureImage::faceCropRect(QRect(100, 60, 80, 80), photo.size(), 3, 1);
    // Crop bounds are kept in picture units, not pixels, so the expected height is converted with
    // the vertical resolution of the photo before comparing.
    QCOMPARE(attributes.getCropBounds()->getHeight(),
             modCaptureImage::pixelsToPictureUnits(crop.height(), modCaptureImage::getPictureDpiY(photo)));
    // cleanup() does not reset the simulated camera, so it is removed here.
    modCaptureImage::setSimulatedCamera(nullptr);
}

// With an unknown driver name the window must still open, showing its notice in place of the
// captured frames and leaving both Capture and Ok disabled.
void tst_CaptureWindows::videoWithoutCamera()
{
    frmCaptureVideo dialog;
    dialog.setDriverName("No Such Camera");
    dialog.show();
    QVERIFY(!dialog.wCaptureVideo1->cmdCapture->isEnabled());
    QVERIFY(dialog.wCaptureVideo1->lblNoCamera->isVisible());
    QVERIFY(!dialog.wCaptureVideo1->imgCaptured[0]->isVisible());
    QVERIFY(!dialog.cmdOk->isEnabled());
}

// Covers the whole way of a missing picture: the formula gives the path, the dialog reports it as
// missing, Browse supplies a PNG and Save writes it there as a JPEG.
void tst_CaptureWindows::missingImageSavedWhereTheFormulaSays()
{
    QTemporaryDir dir;
    const QString picked = dir.filePath("picked.png");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(20, 140, 200));
    QVERIFY(picture.save(picked));
    auto launchers = std::make_shared<BrowsingLaunchers>();
    launchers->chosen = picked;
    modDialogs::setLaunchers(launchers);
    MessageCapture messages;

    // Answers nullopt for an unknown column, which is different from an empty value. With ID as
    // 1042 the formula ends in photos/1042.jpg.
    const auto record = [](const QString& column) -> std::optional<QString> {
        return column == "ID" ? std::optional<QString>("1042") : std::nullopt;
    };
    const auto where = modImagePath::evaluateFormula(dir.path() + "/photos/<<ID>>.jpg", record, {});
    QVERIFY(where.ok);
    // The target folder is made beforehand because saving into a folder that does not exist fails,
    // as the second dialog shows.
    QVERIFY(QDir().mkpath(dir.filePath("photos")));
    frmDBImagePathCapture dialog;
    dialog.InitializeDialog(where.path, nullptr);
    QCOMPARE(dialog.lblMissingFile->text(), "File Missing:" + where.path);
    QVERIFY(!dialog.cmdSave->isEnabled());
    dialog.wImageSource1->cmdBrowse->click();
    QVERIFY(dialog.cmdSave->isEnabled());
    dialog.cmdSave->click();
    QVERIFY(dialog.GetExitStatus());
    QCOMPARE(where.path, dir.filePath("photos/1042.jpg"));
    // The reader recognises the format from the data, so a mere copy of the picked PNG under a
    // .jpg name would not pass.
    QCOMPARE(QImageReader(where.path).format(), QByteArray("jpeg"));

    // A path that cannot be written says why and answers false.
    frmDBImagePathCapture failing;
    failing.InitializeDialog(dir.filePath("no/such/folder/1042.bmp"), nullptr);
    failing.wImageSource1->cmdBrowse->click();
    failing.cmdSave->click();
    QVERIFY(!failing.GetExitStatus());
    // The capture has been running since before the first dialog, so a count of one also proves
    // that the successful save raised no such message.
    QCOMPARE(messages.count("could not be saved"), 1);
    modDialogs::setLaunchers(nullptr);
}

void tst_CaptureWindows::padSettings()
{
    // The display pad never changes the button style; the ink pad never the background.
    for (const QString& device : {QStringLiteral("Topaz Signature Pad"), QStringLiteral("Interlink ePad")}) {
        SignaturePadSettings settings;
        settings.setLineThickness(7);
        settings.setButtonStyle(2);
        settings.setBackgroundColor(0x00FF00);
        frmSignaturePadSettings dialog;
        dialog.setSettings(&settings);
        dialog.setDeviceName(device);
        dialog.initializeUI();
        // The stored thickness of 7 is shown as 1, and Ok then writes that 1 back into the
        // settings.
        QCOMPARE(dialog.cboLineThickness->currentText(), QStringLiteral("1"));
        dialog.cboButtonStyle->setCurrentIndex(3);
        dialog.cboImageSize->setCurrentIndex(2);
        dialog.cmdOk->click();
        QVERIFY(dialog.GetExitStatus());
        QCOMPARE(settings.getLineThickness(), 1);
        QCOMPARE(settings.getImageSize(), 2);
        const bool topaz = device.startsWith("Topaz");
        // The combo box was moved to 3 for both devices, but the display pad keeps the stored 2
        // and only the ink pad takes the new style.
        QCOMPARE(settings.getButtonStyle(), topaz ? 2 : 3);
        QCOMPARE(settings.getBackgroundColor(), quint32(0x00FF00));
    }
    // Reset puts the defaults in at once; Cancel does not undo it.
    SignaturePadSettings settings;
    // Differs from the default of 25, so the final comparison can show that Reset reached the
    // caller's settings before Cancel was pressed.
    settings.setLineTolerance(3);
    frmSignaturePadSettings dialog;
    dialog.setSettings(&settings);
    dialog.initializeUI();
    dialog.wHyperLabel_Reset->click();
    dialog.cmdCancel->click();
    QCOMPARE(settings.getLineTolerance(), 25);
}

// The column list and the field boxes count from 1, so Country, Nation and Photo are 1, 2 and 3. A
// scanner field of -1 means that none is assigned.
void tst_CaptureWindows::fieldMappingKeepsCodes()
{
    clsWDOColumnAttributesList columns;
    const QList<std::pair<QString, int>> defs{{"Country", Ado::adVarWChar}, {"Nation", Ado::adVarWChar},
                                              {"Photo", Ado::adLongVarBinary}};
    for (const auto& [name, type] : defs) {
        clsWDOColumnAttributes a;
        a.setColumnInfo(name, type, false);
        a.setScannerField(-1);
        columns.add(&a);
    }
    columns.getColumnAttriubtesAtIndex(1)->setScannerField(24);
    clsScannerGenericCom scanner;
    frmScanner dialog;
    dialog.setData(&scanner, &columns);
    // Two fields captioned "Country" stay apart: the row shows 24, and choosing 10 stores 10.
    QCOMPARE(dialog.fieldBox(1)->currentData().toInt(), 24);
    QComboBox* nation = dialog.fieldBox(2);
    // Looked up by code, because findText could not tell two entries with the same caption apart.
    nation->setCurrentIndex(nation->findData(10));
    QCOMPARE(nation->currentText(), dialog.fieldBox(1)->currentText());
    // Pictures are offered to the binary column only.
    QCOMPARE(dialog.fieldBox(3)->count(), 4);
    dialog.fieldBox(3)->setCurrentIndex(dialog.fieldBox(3)->findData(51));
    // Nothing reaches the caller's columns before Ok.
    QCOMPARE(columns.getColumnAttriubtesAtIndex(2)->getScannerField(), -1);
    dialog.cmdOk->click();
    QVERIFY(dialog.GetExitStatus());
    QCOMPARE(columns.getColumnAttriubtesAtIndex(1)->getScannerField(), 24);
    QCOMPARE(columns.getColumnAttriubtesAtIndex(2)->getScannerField(), 10);
    QCOMPARE(columns.getColumnAttriubtesAtIndex(3)->getScannerField(), 51);
}

// The card-source editor's Configure reaches the dialog through its launcher: Ok writes the
// choices into the record view, Cancel nothing.
void tst_CaptureWindows::fieldMappingThroughItsLauncher()
{
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
    clsWDORecordView view;
    for (const QString& name : {QStringLiteral("First"), QStringLiteral("Last")}) {
        clsWDOColumnAttributes a;
        a.setColumnInfo(name, Ado::adVarWChar, false);
        a.setScannerField(-1);
        view.getColumnAttributesList()->add(&a);
    }
    // Has to be called before the dialog is opened: showScannerDialog does not return until it is
    // closed, and the zero timer fires in the event loop running meanwhile. Code and button are
    // captured by value, since answer() has returned by then.
    const auto answer = [](int code, bool ok) {
        QTimer::singleShot(0, [code, ok] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<frmScanner*>(top); dialog && dialog->isVisible()) {
                    dialog->fieldBox(1)->setCurrentIndex(dialog->fieldBox(1)->findData(code));
                    (ok ? dialog->cmdOk : dialog->cmdCancel)->click();
                }
        });
    };
    clsScannerGenericCom scanner;
    // Cancel comes first with a code of its own, so a 30 that slipped through would show against
    // the -1 checked next.
    answer(30, false);
    QVERIFY(!modDialogs::showScannerDialog(&scanner, &view));
    QCOMPARE(view.getColumnAttributesList()->getColumnAttriubtesAtIndex(1)->getScannerField(), -1);
    answer(28, true);
    QVERIFY(modDialogs::showScannerDialog(&scanner, &view));
    QCOMPARE(view.getColumnAttributesList()->getColumnAttriubtesAtIndex(1)->getScannerField(), 28);
    QCOMPARE(view.getColumnAttributesList()->getColumnAttriubtesAtIndex(2)->getScannerField(), -1);
    modDialogs::setLaunchers(nullptr);
}

// "Photo Capture": Ok waits for a photo and hands back the file the control wrote; a camera that
// fails says why and a dialog closed any other way answers false. The tethered entry opens it.
void tst_CaptureWindows::tetheredCameraPhoto()
{
    // Shared by all blocks below, and registered before the first dialog because a dialog built
    // without a device comes up with its photo button disabled.
    auto camera = std::make_shared<clsCameraSimulator>();
    QImage frame(64, 48, QImage::Format_RGB32);
    frame.fill(QColor(200, 40, 40));
    camera->setFrames({frame});
    modCaptureImage::setAcquisition(camera);
    QTemporaryDir dir;
    MessageCapture messages;
    {
        const QString path = dir.filePath("taken.bmp");
        frmCaptureCanonEOS dialog;
        dialog.InitializeDialog(path);
        QVERIFY(!dialog.cmdOk->isEnabled());
        dialog.wCameraController1->cmdTakePhoto->click();
        QVERIFY(dialog.cmdOk->isEnabled());
        dialog.cmdOk->click();
        QVERIFY(dialog.GetExitStatus());
        // An exact colour can be expected because a bitmap stores pixels without loss.
        QCOMPARE(QImage(path).pixelColor(5, 5), QColor(200, 40, 40));
        QVERIFY(!dialog.wCameraController1->cmdTakePhoto->isEnabled());
    }
    {
        frmCaptureCanonEOS dialog;
        dialog.InitializeDialog(dir.filePath("closed.bmp"));
        dialog.show();
        // A photo is taken before closing, so the false answer comes from the way the dialog ended
        // and not from a lack of a photo.
        dialog.wCameraController1->cmdTakePhoto->click();
        dialog.close();
        QVERIFY(!dialog.GetExitStatus());
        QVERIFY(!dialog.wCameraController1->cmdTakePhoto->isEnabled());
    }
    {
        camera->setFailureCode(clsCameraSimulator::errNoFrames);
        frmCaptureCanonEOS dialog;
        dialog.InitializeDialog(dir.filePath("failed.bmp"));
        dialog.wCameraController1->cmdTakePhoto->click();
        // The expected text is asked from the camera itself, so the check holds whatever the
        // wording is.
        QCOMPARE(messages.count(camera->getErrorMessage(clsCameraSimulator::errNoFrames)), 1);
        QVERIFY(!dialog.cmdOk->isEnabled());
        QVERIFY(!QFileInfo::exists(dir.filePath("failed.bmp")));
        // The camera is used again below, so the failure must not stay switched on.
        camera->setFailureCode(0);
    }
    {
        frmCaptureCanonEOS dialog;
        // This dialog is never shown, so isVisible() would be false in any case; isVisibleTo()
        // tells whether the label would appear with its window.
        QVERIFY(!dialog.wCameraController1->lblNoCamera->isVisibleTo(&dialog));
        modCaptureImage::setAcquisition(nullptr);
        frmCaptureCanonEOS without;
        QVERIFY(without.wCameraController1->lblNoCamera->isVisibleTo(&without));
        QVERIFY(!without.wCameraController1->cmdTakePhoto->isEnabled());
        // The capture through the launcher at the end of the test needs the camera again.
        modCaptureImage::setAcquisition(camera);
    }

    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
    // Queued before the capture call below, which blocks until the dialog is closed; the timer
    // then finds the open window, takes the photo and accepts it.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<frmCaptureCanonEOS*>(top); dialog && dialog->isVisible()) {
                dialog->wCameraController1->cmdTakePhoto->click();
                dialog->cmdOk->click();
            }
    });
    const QString routed = dir.filePath("routed.bmp");
    QVERIFY(modCaptureImage::captureImageFromDevice(modCaptureImage::canonEOSCameraName(), routed));
    QCOMPARE(QImage(routed).size(), QSize(64, 48));
    modDialogs::setLaunchers(nullptr);
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(tst_CaptureWindows)
#include "tst_capturewindows.moc"
