#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class clsDBColumnFormatBinary;

// One image offered for browsing, capturing and editing, with a fitted preview.
class wImageSource : public QWidget
{
    Q_OBJECT
public:
    explicit wImageSource(QWidget* parent = nullptr);
    ~wImageSource() override;
    // The capture device and its choices come from the image's settings.
    void setImageOptions(const clsDBColumnFormatBinary* options);
    void setSelectedImage(const QImage& image);
    QImage getSelectedImage() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }

    QLabel* picPreview = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdCapture = nullptr;
    QPushButton* cmdEdit = nullptr;

signals:
    void imageChanged(bool present);

public slots:
    void cmdBrowse_Click();
    void cmdCapture_Click();
    void cmdEdit_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPreview();

    QImage m_image;
    QString m_deviceName;
    bool m_showDeviceSelection = true;
    int m_actionAfterCapture = 0;
};
