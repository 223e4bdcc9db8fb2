#pragma once

#include "base/clsBoundingBox.h"
#include "data/format/clsImageAttributes.h"
#include "platform/recordset/clsEventQueue.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class wDimensions;
class wHyperLabel;
class wSpinText;

// The original preview of the image editor: the preview image stretched over the whole control,
// the crop rectangle with its eight handles on top. Mouse positions are reported in picture units
// (the control's scale is the picture's size in thousandths of an inch).
class wCropPreview : public QWidget
{
    Q_OBJECT
public:
    explicit wCropPreview(QWidget* parent = nullptr);

    void setPreviewImage(const QImage& image);
    const QImage& getPreviewImage() const { return m_image; }
    void setScaleSize(double width, double height);
    double getScaleWidth() const { return m_scaleWidth; }
    double getScaleHeight() const { return m_scaleHeight; }
    // The crop rectangle in picture units; hidden when not shown. Handles show with it unless a
    // drag is under way.
    void showCropRectangle(const clsBoundingBox& box, bool handles);
    void hideCropRectangle();
    bool isCropRectangleShown() const { return m_cropShown; }
    bool areHandlesShown() const { return m_cropShown && m_handlesShown; }
    // Handle n (1 to 8, clockwise from the top left) at a corner or edge midpoint, in picture units.
    QPointF getHandleCentre(int index) const;
    QPointF toPictureUnits(const QPointF& pixel) const;
    QPointF toPixels(const QPointF& units) const;

    std::function<void(double x, double y)> onMouseDown;
    std::function<void(int index)> onHandleDown;
    std::function<void(double x, double y)> onMouseMove;
    std::function<void()> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int handleAt(const QPointF& pixel) const;

    QImage m_image;
    double m_scaleWidth = 1000;
    double m_scaleHeight = 1000;
    clsBoundingBox m_crop;
    bool m_cropShown = false;
    bool m_handlesShown = false;
};

// "Image Editor": crops, flips, turns and adjusts one picture, the incoming picture and the result
// side by side. While open the result is worked at preview size; Ok makes it at full size.
class frmImageEditor : public QDialog
{
    Q_OBJECT
public:
    explicit frmImageEditor(QWidget* parent = nullptr);
    ~frmImageEditor() override;

    bool GetExitStatus() const { return m_exitStatus; }
    QImage getFinalImage() const { return m_finalImage; }
    const clsImageAttributes* getImageAttributes() const { return &m_attributes; }
    // A picture without an image is replaced by the sample picture, in the caller's variable too.
    void InitializeDialog(QImage& picture, const clsImageAttributes* attributes);
    void writeExposureToUI(const clsImageAttributes* attributes);

    // Validates (at least 25 by 25), limits to the picture and applies a new crop box.
    void setCropBounds(const clsBoundingBox& box);
    const clsBoundingBox& getCropBox() const { return m_cropBox; }
    // The picture's bounds in picture units.
    clsBoundingBox getPictureBounds() const;

    // Mouse handling on the original preview, positions in picture units.
    void picOriginalPreview_MouseDown(double x, double y);
    void imgSelector_MouseDown(int index);
    void picOriginalPreview_MouseMove(double x, double y);
    void picOriginalPreview_MouseUp();
    bool isMoving() const { return m_moving; }
    bool isResizing() const { return m_resizing; }

    // The values the controls hold.
    int readBrightness() const;
    int readContrast() const;
    double readExposure() const;
    int readFlip() const;
    int readAngle() const;
    bool isResetAllShown() const;
    // The picture fitted to the final preview's area, and the plain original preview.
    QImage getPreviewSizeImage(const QImage& picture) const;
    const QImage& getOriginalPreviewImage() const { return m_originalPreviewImage; }

    QLabel* lblOriginalImage = nullptr;
    QWidget* picOriginalFrame = nullptr;
    wCropPreview* picOriginalPreview = nullptr;
    QLabel* lblFinalImage = nullptr;
    QWidget* picFinalFrame = nullptr;
    QLabel* picFinalPreview = nullptr;
    QGroupBox* fraAdjust = nullptr;
    QSlider* sldBrightness = nullptr;
    QSlider* sldContrast = nullptr;
    QSlider* sldExposure = nullptr;
    wSpinText* wstBrightness = nullptr;
    wSpinText* wstContrast = nullptr;
    wSpinText* wstExposure = nullptr;
    wHyperLabel* wHyperLabel_ResetAll = nullptr;
    QGroupBox* fraCrop = nullptr;
    QCheckBox* chkCropImage = nullptr;
    QCheckBox* chkAspect = nullptr;
    QLabel* lblLeft = nullptr;
    QLabel* lblTop = nullptr;
    QLabel* lblWidth = nullptr;
    QLabel* lblHeight = nullptr;
    wDimensions* wDimensions1 = nullptr;
    QPushButton* cmdDetectFace = nullptr;
    QGroupBox* fraTransform = nullptr;
    QComboBox* cboFlip = nullptr;
    QComboBox* cboRotation = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void wHyperLabel_ResetAll_Clicked();
    void chkCropImage_Click();
    void cmdDetectFace_Click();

private:
    void resetControls();
    void loadAttributesIntoControls();
    void writeControlsIntoAttributes(clsImageAttributes* attributes) const;
    void enableCropControls(bool enable);
    void showBoxInFields(const clsBoundingBox& box);
    void showCropRectangle();
    void rebuildWorkingImage(bool previewSize);
    void applyChangesToFinalImage();
    void refreshResetAllVisibility();
    void redrawOriginalPreview();
    void placePreview(QWidget* preview, QWidget* frame, const QSize& source);
    void sliderMoved(QSlider* slider, wSpinText* spin);
    void spinChanged(wSpinText* spin, QSlider* slider);
    void endCursorCapture();

    bool m_exitStatus = false;
    QImage m_incoming;
    QImage m_originalPreviewImage;
    QImage m_workingImage;
    QImage m_finalImage;
    clsImageAttributes m_attributes;
    clsEventQueue m_busy;
    clsBoundingBox m_cropBox{0, 0, 1000, 1000};
    clsBoundingBox m_dragStart{0, 0, 1000, 1000};
    bool m_moving = false;
    bool m_resizing = false;
    int m_handleIndex = 0;
    QPointF m_startPoint;
    QPointF m_lastPoint{-1e300, -1e300};
    bool m_cursorCaptured = false;
};
