#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class infVideoSource;

// Live preview of a camera; "Start Capture" counts down, takes four frames and lets the user pick
// the best. The countdown and the grabs run on a timer, so the window stays live throughout.
class wCaptureVideo : public QWidget
{
    Q_OBJECT
public:
    explicit wCaptureVideo(QWidget* parent = nullptr);
    ~wCaptureVideo() override;

    // Connects the named camera and starts the preview.
    void setDriverName(const QString& name);
    // The chosen frame; null when none is chosen.
    QImage getImage() const;
    int getSelectedIndex() const { return m_selected; }
    bool isConnected() const;
    bool isCapturing() const { return m_step >= 0; }
    void clearImages();
    void resetBorders();
    void enableImages(bool enable);
    // Chooses frame i as a click on it does; a double click also says the choice is made.
    void selectImage(int index, bool doubleClick = false);
    // The waits between countdown steps and between grabs (tests shorten them).
    void setTimings(int countdownMs, int grabMs);

    QLabel* picPreview = nullptr;
    QPushButton* cmdVideoSource = nullptr;
    QPushButton* cmdVideoFormat = nullptr;
    QPushButton* cmdCapture = nullptr;
    QLabel* lblNoCamera = nullptr;
    QLabel* lblSelectBest = nullptr;
    std::array<QLabel*, 4> imgCaptured{};

signals:
    void eveIsImageValid(bool valid);
    void eveImageSelected();
    void captureFinished();

public slots:
    void cmdCapture_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step();
    void showFrame(const QImage& frame);

    std::unique_ptr<infVideoSource> m_source;
    std::array<QImage, 4> m_frames;
    int m_selected = -1;
    QTimer m_timer;
    int m_step = -1; // -1 idle; 0..2 countdown; 3..6 grabs
    int m_countdownMs = 1000;
    int m_grabMs = 500;
};
