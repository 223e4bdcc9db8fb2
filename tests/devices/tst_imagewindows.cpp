#include "base/clsBoundingBox.h"
#include "base/clsPropertyBag.h"
#include "base/modDialogs.h"
#include "text/clsCommonDialog.h"
#include "controls/ui/wSize.h"
#include "controls/ui/wSpinText.h"
#include "data/format/clsImageAttributes.h"
#include "devices/infFaceDetector.h"
#include "devices/modCaptureImage.h"
#include "devices/ui/frmImageEditor.h"
#include "devices/ui/frmImageCaptureOptions.h"
#include "devices/infImageAcquisition.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "devices/ui/wFetchImage.h"
#include "devices/ui/wImageSource.h"
#include "devices/ui/wImagePath.h"
#include "devices/ui/frmImageSaveOptions.h"
#include "document/clsDocument.h"
#include "tracking/clsOptionsPGImageCapture.h"
#include "tracking/clsPGKeyFields.h"
#include "common/RecordTable.h"
#include "data/schema/clsWDOXColumnList.h"
#include <QFileInfo>
#include <QRadioButton>
#include <QLabel>
#include "common/MessageCapture.h"
#include "dialogs/ui/clsWindowLaunchers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {
// 300 by 200 pixels at 100 dots per inch: 3000 by 2000 picture units. Four coloured quarters
// and a ramp, so crops, flips and adjustments all show.
QImage fixture()
{
    QImage image(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            image.setPixel(x, y, qRgb(x < 150 ? 200 : 40, y < 100 ? 180 : 60, (x + y) % 256));
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    return image;
}

bool sameBox(const clsBoundingBox& box, int x, int y, int w, int h)
{
    return box.getX() == x && box.getY() == y && box.getWidth() == w && box.getHeight() == h;
}

QString describe(const clsBoundingBox& box)
{
    return QStringLiteral("%1,%2 %3x%4").arg(box.getX()).arg(box.getY()).arg(box.getWidth()).arg(box.getHeight());
}

// Counts how often the devices were searched.
class CountingAcquisition : public infImageAcquisition
{
public:
    int searches = 0;
    QStringList retrieveDevices() override
    {
        ++searches;
        return {QStringLiteral("Desk Scanner"), QStringLiteral("Door Camera")};
    }
    int acquireImage(const QString&, const QString&) override { return 1; }
    QString getErrorMessage(int) const override { return {}; }
};

// The insert-field and folder choices answer as told.
class ChoosingLaunchers : public clsWindowLaunchers
{
public:
    QString tag;
    bool sourceChanged = false;
    QString folder;
    QString startedAt;
    QString showInsertDBFieldDialog(clsDocument*, bool, bool& changed) override
    {
        changed = sourceChanged;
        return tag;
    }
    QString browseForFolder(const QString&, const QString& start) override
    {
        startedAt = start;
        return folder;
    }
};

// Capture answers the pictures given, one a call, then nothing; Browse the file given.
class FetchingLaunchers : public clsWindowLaunchers
{
public:
    QList<QImage> captures;
    QString file;
    QString device;
    QImage showCaptureImageDialog(const QString& deviceName, bool) override
    {
        device = deviceName;
        return captures.isEmpty() ? QImage() : captures.takeFirst();
    }
    bool showHookedOpenDialog(clsCommonDialog& dialog) override
    {
        dialog.InitializeDialog(false);
        return !file.isEmpty() && dialog.okClicked(QFileInfo(file).path(), QFileInfo(file).fileName());
    }
};

class FoundFace : public infFaceDetector
{
public:
    std::optional<QRect> found;
    std::optional<QRect> detectFace(const QImage&, int) override { return found; }
};

// Runs the launcher while a timer presses a button of the editor once it is up.
QImage runLauncher(const QImage& picture, clsImageAttributes* attributes, bool& changed,
                   const std::function<void(frmImageEditor&)>& act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<frmImageEditor*>(top); editor && editor->isVisible())
                act(*editor);
    });
    return modDialogs::showImageEditorDialog(picture, attributes, changed);
}
} // namespace

class tst_ImageWindows : public QObject
{
    Q_OBJECT
private slots:
    void init() { modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>()); }
    void cleanup()
    {
        modDialogs::setLaunchers(nullptr);
        modCaptureImage::setFaceDetector(nullptr);
    }
    void launcherOkAndCancel();
    void controlsReadAndWrite();
    void resetAll();
    void cropBoxRules();
    void dragging();
    void snapToFace();
    void imageSourceEdits();
    void fetchButtons();
    void imageSourcePreviewFits_data();
    void imageSourcePreviewFits();
    void fetchControlsKeepTheirProperties();
    void captureOptions();
    void pathFormulaTags();
    void pathFormulaControl();
    void saveOptions();
    void screenshot();
};

void tst_ImageWindows::launcherOkAndCancel()
{
    const QImage picture = fixture();

    // Ok without a change on a set the controls show exactly: the caller's set stays, the picture
    // comes back at full size as the processed image of that set.
    clsImageAttributes shown;
    shown.setCropEnabled(true);
    shown.setCropBounds(std::make_unique<clsBoundingBox>(500, 400, 1200, 800).get());
    shown.setFlip(1);
    shown.setAngle(90);
    shown.setBrightness(10);
    shown.setContrast(-20);
    shown.setExposure(1.2);
    clsImageAttributes before;
    before.assignObject(&shown);
    bool changed = false;
    QImage result = runLauncher(picture, &shown, changed, [](frmImageEditor& e) { e.cmdOk->click(); });
    QVERIFY(!changed);
    QVERIFY(shown.isSameAs(&before));
    QCOMPARE(result.size(), QSize(80, 120));
    QCOMPARE(result, shown.getProcessedImage(picture));

    // A stored box reaching beyond the picture comes back limited, so the caller's set changes.
    clsImageAttributes beyond;
    beyond.setCropEnabled(true);
    beyond.setMaintainAspectRatio(false);
    beyond.setCropBounds(std::make_unique<clsBoundingBox>(2500, -100, 1000, 5000).get());
    result = runLauncher(picture, &beyond, changed, [](frmImageEditor& e) { e.cmdOk->click(); });
    QVERIFY(changed);
    QVERIFY2(sameBox(*beyond.getCropBounds(), 2000, 0, 1000, 2000), qPrintable(describe(*beyond.getCropBounds())));
    QCOMPARE(result.size(), QSize(100, 200));

    // Cancel and closing the window: no picture, the set untouched, changed never lowered.
    before.assignObject(&beyond);
    result = runLauncher(picture, &beyond, changed, [](frmImageEditor& e) {
        e.sldBrightness->setValue(30);
        e.cmdCancel->click();
    });
    QVERIFY(result.isNull());
    QVERIFY(beyond.isSameAs(&before));
    QVERIFY(changed);
    changed = false;
    result = runLauncher(picture, &beyond, changed, [](frmImageEditor& e) { e.close(); });
    QVERIFY(result.isNull());
    QVERIFY(!changed);

    // Without a set the edited picture still comes back.
    result = runLauncher(picture, nullptr, changed, [](frmImageEditor& e) {
        e.cboRotation->setCurrentIndex(1);
        e.cmdOk->click();
    });
    QCOMPARE(result.size(), QSize(200, 300));
}

void tst_ImageWindows::controlsReadAndWrite()
{
    QImage picture = fixture();
    frmImageEditor editor;
    editor.InitializeDialog(picture, nullptr);

    // The exposure slider's scale: -50 to -45 all give the floor of 0.1.
    const QList<std::pair<int, double>> exposures = {{-50, 0.1}, {-46, 0.1}, {-45, 0.1}, {-44, 0.12}, {0, 1.0}, {50, 2.0}};
    for (const auto& [position, exposure] : exposures) {
        editor.sldExposure->setValue(position);
        QCOMPARE(editor.readExposure(), exposure);
    }

    // 1.25 shows as 12 (12.5 goes to the even neighbour) and comes back as 1.24; an angle
    // without an item shows "0"; a flip code without an item keeps the choice; values outside
    // the sliders' range leave them where they were.
    clsImageAttributes odd;
    odd.setExposure(1.25);
    odd.setAngle(45);
    odd.setFlip(7);
    odd.setBrightness(80);
    frmImageEditor second;
    QImage again = fixture();
    second.InitializeDialog(again, &odd);
    QCOMPARE(second.sldExposure->value(), 12);
    QCOMPARE(second.cboRotation->currentText(), QStringLiteral("0"));
    QCOMPARE(second.cboFlip->currentText(), QStringLiteral("No"));
    QCOMPARE(second.sldBrightness->value(), 0);
    second.cmdOk->click();
    QCOMPARE(second.getImageAttributes()->getExposure(), 1.24);
    QCOMPARE(second.getImageAttributes()->getAngle(), 0);
    QCOMPARE(second.getImageAttributes()->getFlip(), 0);
    QCOMPARE(second.getImageAttributes()->getBrightness(), 0);

    // A picture without an image opens the sample picture, in the caller's variable too.
    QImage none;
    frmImageEditor third;
    third.InitializeDialog(none, nullptr);
    QVERIFY(!none.isNull());
    QVERIFY(!third.getFinalImage().isNull());
}

void tst_ImageWindows::resetAll()
{
    QImage picture = fixture();
    clsImageAttributes attributes;
    attributes.setCropEnabled(true);
    attributes.setCropBounds(std::make_unique<clsBoundingBox>(0, 0, 1500, 1000).get());
    attributes.setFlip(2);
    attributes.setAngle(180);
    frmImageEditor editor;
    editor.InitializeDialog(picture, &attributes);
    editor.show();
    QVERIFY(!editor.isResetAllShown());
    const QImage neutral = editor.getFinalImage();

    // One step of a slider shows the link and its spin box follows; the spin box moves the slider.
    editor.sldContrast->setValue(1);
    QVERIFY(editor.isResetAllShown());
    QCOMPARE(editor.wstContrast->getCurrentValue(), 1);
    QVERIFY(editor.getFinalImage() != neutral);
    editor.wstBrightness->setCurrentValue(-50);
    emit editor.wstBrightness->valueChanged();
    QCOMPARE(editor.sldBrightness->value(), -50);

    // Reset All brings the neutral picture back and keeps crop, flip and rotation.
    editor.wHyperLabel_ResetAll_Clicked();
    QVERIFY(!editor.isResetAllShown());
    QCOMPARE(editor.getFinalImage(), neutral);
    QCOMPARE(editor.readFlip(), 2);
    QCOMPARE(editor.readAngle(), 180);
    QVERIFY(editor.chkCropImage->isChecked());
}

void tst_ImageWindows::cropBoxRules()
{
    QImage picture = fixture();
    clsImageAttributes attributes;
    attributes.setMaintainAspectRatio(false);
    attributes.setCropEnabled(true);
    attributes.setCropBounds(std::make_unique<clsBoundingBox>(1000, 500, 1000, 1000).get());
    frmImageEditor editor;
    editor.InitializeDialog(picture, &attributes);
    editor.show();

    // Too narrow brings the box in force back into the fields; 25 is accepted.
    editor.setCropBounds(clsBoundingBox(1000, 500, 24, 1000));
    QVERIFY(sameBox(editor.getCropBox(), 1000, 500, 1000, 1000));
    QVERIFY(editor.wDimensions1->getBounds().isSameAs(&editor.getCropBox()));
    clsBoundingBox typed(1000, 500, 25, 1000);
    emit editor.wDimensions1->boundsChanged(typed);
    QVERIFY(sameBox(editor.getCropBox(), 1000, 500, 25, 1000));
    // While editing the result is worked at preview size: 2 by 100 pixels fitted to the area.
    QCOMPARE(editor.getFinalImage().size(), editor.getPreviewSizeImage(QImage(2, 100, QImage::Format_RGB32)).size());

    // Larger than the picture: shrunk and moved inside, proportions not kept without the lock.
    editor.setCropBounds(clsBoundingBox(-500, 100, 4000, 1000));
    QVERIFY(sameBox(editor.getCropBox(), 0, 100, 3000, 1000));

    // Cropping off shows the whole picture and hides the rectangle; on again brings the same box.
    editor.chkCropImage->click();
    QVERIFY(!editor.picOriginalPreview->isCropRectangleShown());
    QVERIFY(!editor.cmdDetectFace->isEnabled());
    QCOMPARE(editor.getFinalImage().size(), editor.getPreviewSizeImage(picture).size());
    editor.chkCropImage->click();
    QVERIFY(editor.picOriginalPreview->isCropRectangleShown());
    QVERIFY(sameBox(editor.getCropBox(), 0, 100, 3000, 1000));

    // Outside the box the original preview is darkened, inside it is not.
    const QImage shown = editor.picOriginalPreview->getPreviewImage();
    const QImage plain = editor.getOriginalPreviewImage();
    const QPoint outside(shown.width() / 2, 2), inside(shown.width() / 2, shown.height() / 3);
    QCOMPARE(qRed(shown.pixel(outside)), qRed(plain.pixel(outside)) / 2);
    QCOMPARE(shown.pixel(inside), plain.pixel(inside));
}

void tst_ImageWindows::dragging()
{
    QImage picture = fixture();
    clsImageAttributes attributes;
    attributes.setMaintainAspectRatio(false);
    attributes.setCropEnabled(true);
    attributes.setCropBounds(std::make_unique<clsBoundingBox>(1000, 500, 1000, 1000).get());
    frmImageEditor editor;
    editor.InitializeDialog(picture, &attributes);
    editor.show();

    // A press outside the box starts nothing; one on its right edge starts a move.
    editor.picOriginalPreview_MouseDown(2001, 600);
    QVERIFY(!editor.isMoving());
    editor.picOriginalPreview_MouseDown(2000, 600);
    QVERIFY(editor.isMoving());
    // Dragged beyond the right edge it stops there with its width; no handles while dragging.
    editor.picOriginalPreview_MouseMove(3900, 700);
    QVERIFY(!editor.picOriginalPreview->areHandlesShown());
    QVERIFY2(sameBox(editor.getCropBox(), 2000, 600, 1000, 1000), qPrintable(describe(editor.getCropBox())));
    editor.picOriginalPreview_MouseUp();
    QVERIFY(!editor.isMoving());
    QVERIFY(editor.picOriginalPreview->areHandlesShown());

    struct Drag {
        const char* name;
        bool lock;
        int handle;
        double dx, dy;
        int x, y, w, h;
    };
    // From the box 1000,500 1000x1000; handle offsets are measured from the handle's centre.
    const Drag drags[] = {
        {"right middle changes only the width", false, 4, 300, 50, 1000, 500, 1300, 1000},
        {"across the opposite edge swaps the edges", false, 8, 1500, 0, 1999, 500, 502, 1000},
        {"corner with the lock keeps the proportions", true, 5, 400, 100, 1000, 500, 1400, 1400},
        {"a step below 25 is refused", false, 6, 0, -990, 1000, 500, 1000, 1000},
    };
    for (const Drag& d : drags) {
        editor.chkAspect->setChecked(d.lock);
        emit editor.chkAspect->clicked(d.lock);
        editor.setCropBounds(clsBoundingBox(1000, 500, 1000, 1000));
        editor.imgSelector_MouseDown(d.handle);
        QVERIFY(editor.isResizing());
        const QPointF start = editor.picOriginalPreview->getHandleCentre(d.handle);
        editor.picOriginalPreview_MouseMove(start.x() + d.dx, start.y() + d.dy);
        editor.picOriginalPreview_MouseUp();
        QVERIFY2(sameBox(editor.getCropBox(), d.x, d.y, d.w, d.h),
                 qPrintable(QString::fromLatin1(d.name) + QStringLiteral(": ") + describe(editor.getCropBox())));
    }

    // The real mouse: a drag across the preview moves the box by the same share of the picture.
    editor.chkAspect->setChecked(false);
    emit editor.chkAspect->clicked(false);
    editor.setCropBounds(clsBoundingBox(1000, 500, 1000, 1000));
    wCropPreview* preview = editor.picOriginalPreview;
    const QPoint from = preview->toPixels(QPointF(1500, 1000)).toPoint();
    const QPoint to = from + QPoint(preview->width() / 10, 0);
    QTest::mousePress(preview, Qt::LeftButton, {}, from);
    QTest::mouseMove(preview, to);
    QMouseEvent move(QEvent::MouseMove, to, preview->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(preview, &move);
    QTest::mouseRelease(preview, Qt::LeftButton, {}, to);
    QVERIFY2(std::abs(editor.getCropBox().getX() - 1300) <= 15, qPrintable(describe(editor.getCropBox())));
    QCOMPARE(editor.getCropBox().getWidth(), 1000);
}

void tst_ImageWindows::snapToFace()
{
    auto detector = std::make_shared<FoundFace>();
    modCaptureImage::setFaceDetector(detector);
    QImage picture = fixture();
    clsImageAttributes attributes;
    attributes.setCropEnabled(true);
    attributes.setMaintainAspectRatio(false);
    frmImageEditor editor;
    editor.InitializeDialog(picture, &attributes);
    const clsBoundingBox before = editor.getCropBox();

    // No face: nothing changes and nothing is said.
    editor.cmdDetectFace->click();
    QVERIFY(editor.getCropBox().isSameAs(&before));

    // A face: the crop round it becomes the box, inside the picture, applied at once.
    detector->found = QRect(120, 60, 50, 50);
    editor.cmdDetectFace->click();
    const clsBoundingBox& box = editor.getCropBox();
    QVERIFY(!box.isSameAs(&before));
    QVERIFY2(box.getX() <= 1200 && box.getX() + box.getWidth() >= 1700 && box.getY() <= 600 &&
                 box.getY() + box.getHeight() >= 1100,
             qPrintable(describe(box)));
    QVERIFY(box.getX() >= 0 && box.getX() + box.getWidth() <= 3000 && box.getY() + box.getHeight() <= 2000);
}

void tst_ImageWindows::imageSourceEdits()
{
    wImageSource source;
    source.setSelectedImage(fixture());
    QVERIFY(source.cmdEdit->isEnabled());
    QSignalSpy changes(&source, &wImageSource::imageChanged);
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<frmImageEditor*>(top); editor && editor->isVisible()) {
                editor->cboFlip->setCurrentIndex(1);
                editor->cboRotation->setCurrentIndex(1);
                editor->cmdOk->click();
            }
    });
    source.cmdEdit->click();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(source.getSelectedImage().size(), QSize(200, 300));

    // Cancelled: no change.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<frmImageEditor*>(top); editor && editor->isVisible())
                editor->cmdCancel->click();
    });
    source.cmdEdit->click();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(source.getSelectedImage().size(), QSize(200, 300));
}

// A fetch that brings a picture changes the value and says so; one that brings none changes
// nothing. The source shows what its fetch buttons brought.
void tst_ImageWindows::fetchButtons()
{
    auto launchers = std::make_shared<FetchingLaunchers>();
    modDialogs::setLaunchers(launchers);
    wImageSource source;
    source.resize(400, 200);
    source.show();
    QVERIFY(source.wFetchImage1);
    QCOMPARE(source.wFetchImage1->size(), QSize(76, 96));
    clsDBColumnFormatBinary options;
    options.setDeviceName("Front Desk Camera");
    options.setShowDeviceSelection(false);
    options.setActionAfterCapture(0);
    source.setImageOptions(&options);
    QSignalSpy fetched(source.wFetchImage1, &wFetchImage::imageFetched);
    QSignalSpy changed(&source, &wImageSource::imageChanged);

    source.cmdCapture->click(); // the device delivers nothing
    QCOMPARE(launchers->device, QStringLiteral("Front Desk Camera"));
    QCOMPARE(fetched.count(), 0);
    QVERIFY(!source.hasImage());

    QImage wide(80, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    launchers->captures = {wide};
    source.cmdCapture->click();
    QCOMPARE(fetched.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(source.getSelectedImage().size(), QSize(80, 20));
    QVERIFY(source.getImageData().getValue().toByteArray().startsWith("BM"));

    QTemporaryDir dir;
    QImage tall(10, 40, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    QVERIFY(tall.save(dir.filePath("tall.png")));
    launchers->file = dir.filePath("tall.png");
    source.cmdBrowse->click();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(source.getSelectedImage().pixelColor(0, 0), QColor(Qt::blue));

    // A blank value keeps the preview but reports blank.
    const QPixmap shown = source.imgOrig->pixmap();
    QVERIFY(!shown.isNull());
    clsFieldValue blank;
    source.setImageData(&blank);
    QVERIFY(!source.hasImage());
    QCOMPARE(source.imgOrig->pixmap().cacheKey(), shown.cacheKey());
    QCOMPARE(changed.count(), 2);

    source.wFetchImage1->setEnabled(false);
    QVERIFY(!source.cmdBrowse->isEnabled() && !source.cmdCapture->isEnabled() && !source.cmdEdit->isEnabled());
}

// The picture is fitted into the frame less its margin and centred; the buttons stay at the top
// right and the frame reaches to just before them, whatever the size.
void tst_ImageWindows::imageSourcePreviewFits_data()
{
    QTest::addColumn<QSize>("control");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("shown");
    QTest::newRow("wide and low: equal margins above and below")
        << QSize(400, 200) << QSize(80, 20) << QRect(0, 0, 320, 200) << QRect(4, 61, 312, 78);
    QTest::newRow("tall and narrow: equal margins left and right")
        << QSize(400, 200) << QSize(10, 40) << QRect(0, 0, 320, 200) << QRect(136, 4, 48, 192);
    QTest::newRow("small square enlarged")
        << QSize(400, 200) << QSize(10, 10) << QRect(0, 0, 320, 200) << QRect(64, 4, 192, 192);
    QTest::newRow("below the minimum: raised to 3720 by 1560 twips")
        << QSize(100, 50) << QSize(80, 20) << QRect(0, 0, 168, 104) << QRect(4, 32, 160, 40);
}

void tst_ImageWindows::imageSourcePreviewFits()
{
    QFETCH(QSize, control);
    QFETCH(QSize, picture);
    QFETCH(QRect, frame);
    QFETCH(QRect, shown);
    wImageSource source;
    source.resize(control);
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::green);
    source.setSelectedImage(image);
    QCOMPARE(source.wFetchImage1->geometry(), QRect(frame.right() + 1 + 4, 0, 76, 96));
    QCOMPARE(source.shpOrigPic->geometry(), frame);
    QCOMPARE(source.imgOrig->geometry(), shown);
    QVERIFY(source.imgOrig->isVisibleTo(&source));
}

// "Enabled" and "wkvAccessKeys" are stored only when they differ from their defaults and come
// back with the host; disabling greys the fetch buttons that fill the image.
void tst_ImageWindows::fetchControlsKeepTheirProperties()
{
    wImageSource source;
    clsPropertyBag bag;
    source.writeProperties(bag);
    source.wFetchImage1->writeProperties(bag);
    QVERIFY(bag.isEmpty());

    QSignalSpy reported(&source, &wImageSource::propertyChanged);
    source.setEnabledState(false);
    source.setAccessKeys(QStringLiteral("pi"));
    QCOMPARE(reported.count(), 2);
    QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("Enabled"));
    QCOMPARE(reported.at(1).at(0).toString(), QStringLiteral("wkvAccessKeys"));
    QVERIFY(!source.wFetchImage1->getEnabledState());
    source.writeProperties(bag);
    QCOMPARE(bag.readProperty(QStringLiteral("Enabled"), true), QVariant(false));
    QCOMPARE(bag.readProperty(QStringLiteral("wkvAccessKeys"), QString()), QVariant(QStringLiteral("pi")));

    wImageSource loaded;
    loaded.readProperties(bag);
    QVERIFY(!loaded.getEnabledState());
    QCOMPARE(loaded.getAccessKeys(), QStringLiteral("pi"));
    QVERIFY(!loaded.cmdBrowse->isEnabled() && !loaded.cmdCapture->isEnabled() && !loaded.cmdEdit->isEnabled());

    wFetchImage fetch;
    QSignalSpy fetchReported(&fetch, &wFetchImage::propertyChanged);
    fetch.readProperties(bag);
    QCOMPARE(fetchReported.count(), 2);
    QVERIFY(!fetch.getEnabledState());
    QVERIFY(fetch.cmdBrowse->testAttribute(Qt::WA_Disabled));
    QVERIFY(fetch.cmdCapture->testAttribute(Qt::WA_Disabled));
    fetch.setEnabledState(true);
    QVERIFY(fetch.cmdBrowse->isEnabled() && fetch.cmdCapture->isEnabled() && fetch.cmdEdit->isEnabled());
}

void tst_ImageWindows::captureOptions()
{
    auto devices = std::make_shared<CountingAcquisition>();
    modCaptureImage::setAcquisition(devices);
    const auto stored = [](const QString& device) {
        auto options = std::make_shared<clsDBColumnFormatBinary>();
        options->setDeviceName(device);
        options->setShowDeviceSelection(true);
        options->setActionAfterCapture(1);
        options->setMaxImageWidth(999);
        options->setImageFormat(2);
        clsImageAttributes flipped;
        flipped.setFlip(2);
        options->setImageAttributes(&flipped);
        return options;
    };

    // A stored device shows alone and comes back unchanged without a search, also when it is not
    // connected; the caller's other settings do not come back, the attributes do.
    auto options = stored(QStringLiteral("Old Camera"));
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<frmImageCaptureOptions*>(top); dialog && dialog->isVisible()) {
                QCOMPARE(dialog->wiaoDataFormat->cboDeviceList->count(), 1);
                dialog->cmdOK->click();
            }
    });
    QVERIFY(modDialogs::showImageCaptureOptionsDialog(options));
    QCOMPARE(devices->searches, 0);
    QCOMPARE(options->getDeviceName(), QStringLiteral("Old Camera"));
    QVERIFY(options->getShowDeviceSelection());
    QCOMPARE(options->getActionAfterCapture(), 1);
    const clsDBColumnFormatBinary defaults;
    QCOMPARE(options->getMaxImageWidth(), defaults.getMaxImageWidth());
    QCOMPARE(options->getImageFormat(), defaults.getImageFormat());
    QCOMPARE(options->getImageAttributes()->getFlip(), 2);

    // No device: the search entry, and an empty name back.
    wImageAdvancedOptions control;
    control.initializeControl(stored(QString()).get());
    QCOMPARE(control.cboDeviceList->currentText(), QStringLiteral("[Click to search for devices]"));
    QCOMPARE(control.getImageOptions()->getDeviceName(), QString());

    // Opening the list searches once; a stored device no longer present leaves nothing selected.
    wImageAdvancedOptions gone;
    gone.initializeControl(stored(QStringLiteral("Old Camera")).get());
    gone.cboDeviceList_DropDown();
    gone.cboDeviceList_DropDown();
    QCOMPARE(devices->searches, 1);
    QVERIFY(gone.cboDeviceList->findText(QStringLiteral("Door Camera")) >= 0);
    QCOMPARE(gone.cboDeviceList->currentIndex(), -1);
    QCOMPARE(gone.getImageOptions()->getDeviceName(), QString());

    // Cancel leaves the caller's options alone.
    auto kept = stored(QStringLiteral("Old Camera"));
    const auto before = kept;
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<frmImageCaptureOptions*>(top); dialog && dialog->isVisible()) {
                dialog->wiaoDataFormat->chkShowImageEditor->setChecked(false);
                dialog->cmdCancel->click();
            }
    });
    QVERIFY(!modDialogs::showImageCaptureOptionsDialog(kept));
    QCOMPARE(kept, before);
    QCOMPARE(kept->getActionAfterCapture(), 1);
    modCaptureImage::setAcquisition(nullptr);
}

void tst_ImageWindows::pathFormulaTags()
{
    wImagePath control;
    clsOptionsImagePath options;
    options.setStoredPath(QStringLiteral("x<<Id>>y<<Name>>.jpg"));
    control.initializeControl(false, false, nullptr, &options);
    clsFormulaEdit* box = control.rtbImagePath;
    control.show();
    box->setFocus();
    const auto caretAt = [box](int position) {
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(position);
        box->setTextCursor(cursor);
    };

    // Into the middle of a tag: the whole tag is selected, and typing replaces it.
    caretAt(3);
    QCOMPARE(box->textCursor().selectedText(), QStringLiteral("<<Id>>"));
    QTest::keyClick(box, Qt::Key_Z);
    QCOMPARE(control.getImagePath(), QStringLiteral("xzy<<Name>>.jpg"));

    struct Key {
        const char* name;
        int caret;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* result;
    };
    const Key keys[] = {
        {"Backspace right after a tag", 11, Qt::Key_Backspace, {}, "xzy.jpg"},
        {"Delete right before a tag", 3, Qt::Key_Delete, {}, "xzy.jpg"},
        {"Backspace right before a tag", 3, Qt::Key_Backspace, {}, "xz<<Name>>.jpg"},
        {"Shift+Backspace after a tag", 11, Qt::Key_Backspace, Qt::ShiftModifier, "xzy<<Name>.jpg"},
    };
    for (const Key& k : keys) {
        {
            box->blockSignals(true);
            box->setPlainText(QStringLiteral("xzy<<Name>>.jpg"));
            box->blockSignals(false);
        }
        caretAt(k.caret);
        QTest::keyClick(box, k.key, k.modifiers);
        QVERIFY2(control.getImagePath() == QLatin1String(k.result),
                 qPrintable(QString::fromLatin1(k.name) + QStringLiteral(": ") + control.getImagePath()));
    }

    // Special-character tags are kept whole too; pasted text is plain, a picture alone is refused.
    box->setPlainText(QStringLiteral("a[[tab]]b"));
    caretAt(4);
    QCOMPARE(box->textCursor().selectedText(), QStringLiteral("[[tab]]"));
    MessageCapture messages;
    QMimeData picture;
    picture.setImageData(fixture());
    caretAt(9);
    box->pasteData(&picture);
    QCOMPARE(control.getImagePath(), QStringLiteral("a[[tab]]b"));
    QCOMPARE(messages.count(QStringLiteral("does not support pasting OLE objects as text")), 1);
    QMimeData formatted;
    formatted.setHtml(QStringLiteral("<b>c</b>"));
    formatted.setText(QStringLiteral("c"));
    box->pasteData(&formatted);
    QCOMPARE(control.getImagePath(), QStringLiteral("a[[tab]]bc"));
}

void tst_ImageWindows::pathFormulaControl()
{
    auto launchers = std::make_shared<ChoosingLaunchers>();
    modDialogs::setLaunchers(launchers);
    wImagePath control;
    clsOptionsImagePath options;
    options.setFileType(1);
    options.setCompressionMethod(1024);
    options.setStoredPath(QStringLiteral("pic "));
    control.initializeControl(false, false, nullptr, &options);
    control.show();

    // JPEG shows the compression, any other type hides it; the options come back as shown.
    QVERIFY(control.fraJpegCompression->isVisible());
    auto back = control.getImagePathOptions();
    QVERIFY(back->getFileType() == 1 && back->getCompressionMethod() == 1024);
    QCOMPARE(back->getStoredPath(), QStringLiteral("pic "));
    control.cboFileType->setCurrentIndex(control.cboFileType->findData(2));
    QVERIFY(!control.fraJpegCompression->isVisible());

    // Folders get exactly one separator; a cancelled choice inserts nothing.
    QTextCursor cursor = control.rtbImagePath->textCursor();
    cursor.setPosition(0);
    control.rtbImagePath->setTextCursor(cursor);
    launchers->folder = QStringLiteral("/srv/photos");
    control.cmdInsertFolderPath->click();
    launchers->folder = QStringLiteral("/");
    control.cmdInsertFolderPath->click();
    launchers->folder.clear();
    control.cmdInsertFolderPath->click();
    QCOMPARE(control.getImagePath(), QStringLiteral("/srv/photos//pic "));

    // A field tag replaces the selection; a cancelled choice after a change of the data source
    // inserts nothing but still tells the host.
    QSignalSpy changes(&control, &wImagePath::eveDataSourceChanged);
    control.rtbImagePath->selectAll();
    launchers->tag = QStringLiteral("<<Id>>");
    control.cmdInsertDatabaseField->click();
    QCOMPARE(control.getImagePath(), QStringLiteral("<<Id>>"));
    QCOMPARE(changes.count(), 0);
    launchers->tag.clear();
    launchers->sourceChanged = true;
    control.cmdInsertDatabaseField->click();
    QCOMPARE(control.getImagePath(), QStringLiteral("<<Id>>"));
    QCOMPARE(changes.count(), 1);

    // Lookup mode: the formula only, file type and compression 0.
    wImagePath lookup;
    lookup.initializeControlForLookup(false, nullptr, QStringLiteral("<<Badge>>.png"));
    lookup.show();
    QVERIFY(!lookup.cboFileType->isVisible() && !lookup.fraJpegCompression->isVisible());
    back = lookup.getImagePathOptions();
    QVERIFY(back->getFileType() == 0 && back->getCompressionMethod() == 0);
    QCOMPARE(back->getStoredPath(), QStringLiteral("<<Badge>>.png"));
}

void tst_ImageWindows::saveOptions()
{
    RecordTable table;
    QVERIFY(table.open("Visitors", "CREATE TABLE Visitors (Id INTEGER PRIMARY KEY, Name TEXT, PhotoFile TEXT, Photo BLOB)",
                       "INSERT INTO Visitors (Name) VALUES (?)", {{QStringLiteral("Ann")}}));
    auto document = std::make_shared<clsDocument>();
    document->setWDOSession(&table.session);
    QVERIFY(document->getWDOSession()->fetchRecords(false));
    const auto marked = [](QWidget* w) { return w->font().bold(); };

    // Photo: no do-not-save choice. The binary column of the key field is offered and kept.
    clsOptionsPGImageCapture options;
    clsPGKeyFields keys;
    keys.setPhotoField(QStringLiteral("Photo"));
    {
        frmImageSaveOptions dialog;
        dialog.InitializeDialog(&options, 0, &keys, kfPhoto, document);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Photo Capture Options"));
        QVERIFY(!dialog.optDoNotSave->isVisible() && !dialog.lblDoNotSaveNote->isVisible());
        QCOMPARE(dialog.optSaveImageToDatabase->text(), QStringLiteral("Save photo in database field"));
        QCOMPARE(dialog.cboBinaryDatabaseField->currentText(), QStringLiteral("Photo"));

        // The empty item: marked, the message, still open.
        MessageCapture messages;
        dialog.cboBinaryDatabaseField->setCurrentIndex(dialog.cboBinaryDatabaseField->findText(QString()));
        dialog.cmdOK->click();
        QVERIFY(marked(dialog.lblBinaryDBField));
        QCOMPARE(messages.count(QStringLiteral("One or more of the selected options are not configured.")), 1);
        QVERIFY(!dialog.GetExitStatus());

        // A file with neither check box: the file choice itself is marked; a formula of blanks marks
        // its check box; a real formula passes and every mark goes.
        dialog.optSaveImageToFile->click();
        QVERIFY(dialog.chkSavePathInDB->isEnabled() && !dialog.cboBinaryDatabaseField->isEnabled());
        dialog.chkSavePathInDB->setChecked(false);
        dialog.chkAutoGenerateFilePath->setChecked(false);
        dialog.cmdOK->click();
        QVERIFY(marked(dialog.optSaveImageToFile));
        dialog.chkAutoGenerateFilePath->click();
        QVERIFY(dialog.wImagePath1->isEnabled());
        dialog.wImagePath1->rtbImagePath->setPlainText(QStringLiteral("   "));
        dialog.cmdOK->click();
        QVERIFY(marked(dialog.chkAutoGenerateFilePath));
        QCOMPARE(messages.count(QStringLiteral("not configured")), 3);
        dialog.wImagePath1->rtbImagePath->setPlainText(QStringLiteral("photos/<<Id>>.jpg"));
        dialog.cboImagePathDBField->setCurrentIndex(dialog.cboImagePathDBField->findText(QStringLiteral("PhotoFile")));
        dialog.cmdOK->click();
        QVERIFY(dialog.GetExitStatus());
        QVERIFY(!marked(dialog.optSaveImageToFile) && !marked(dialog.chkAutoGenerateFilePath) &&
                !marked(dialog.lblBinaryDBField));
        // The disabled path column box still gives the key field its column.
        QCOMPARE(dialog.getKeyFields().getKeyField(kfPhoto), QStringLiteral("PhotoFile"));
        QCOMPARE(dialog.getImageCaptureOptions().getImageSaveOption(), 1);
        QVERIFY(dialog.getImageCaptureOptions().getAutoGenerateImagePath());
        QCOMPARE(dialog.getImageCaptureOptions().getImagePathOptions().getStoredPath(), QStringLiteral("photos/<<Id>>.jpg"));
    }

    // Signature: do-not-save clears the key field through the launcher; Cancel leaves all alone.
    keys.setSignatureField(QStringLiteral("Name"));
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<frmImageSaveOptions*>(top); dialog && dialog->isVisible()) {
                QVERIFY(dialog->optDoNotSave->isVisible());
                dialog->optDoNotSave->click();
                dialog->cmdCancel->click();
            }
    });
    QVERIFY(!modDialogs::showImageSaveOptionsDialog(options, 1, keys, kfSignature, document));
    QCOMPARE(keys.getKeyField(kfSignature), QStringLiteral("Name"));
    QCOMPARE(options.getImageSaveOption(), 0);
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<frmImageSaveOptions*>(top); dialog && dialog->isVisible()) {
                dialog->optDoNotSave->click();
                dialog->cmdOK->click();
            }
    });
    QVERIFY(modDialogs::showImageSaveOptionsDialog(options, 1, keys, kfSignature, document));
    QCOMPARE(keys.getKeyField(kfSignature), QString());
    QCOMPARE(options.getImageSaveOption(), 2);
    document->setWDOSession(nullptr);
}

void tst_ImageWindows::screenshot()
{
    // RALLYON_SCREENSHOT=<folder>: the image editor with a crop, a turn and an adjustment.
    const QString folder = qEnvironmentVariable("RALLYON_SCREENSHOT");
    if (folder.isEmpty())
        QSKIP("set RALLYON_SCREENSHOT to a folder to keep a picture of the image editor");
    QImage picture = fixture();
    clsImageAttributes attributes;
    attributes.setCropEnabled(true);
    attributes.setCropBounds(std::make_unique<clsBoundingBox>(600, 300, 1500, 1200).get());
    attributes.setAngle(90);
    attributes.setBrightness(20);
    frmImageEditor editor;
    editor.InitializeDialog(picture, &attributes);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(editor.grab().save(folder + "/image-editor.png"));
}

QTEST_MAIN(tst_ImageWindows)
#include "tst_imagewindows.moc"
