#pragma once

#include "data/core/clsFieldValue.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class clsDBColumnFormatBinary;
class wFetchImage;

// One image offered for browsing, capturing and editing (through its fetch buttons), with a fitted
// preview.
class wImageSource : public QWidget
{
    Q_OBJECT
public:
    explicit wImageSource(QWidget* parent = nullptr);
    ~wImageSource() override;
    // The capture device and its choices come from the image's settings.
    void setImageOptions(const clsDBColumnFormatBinary* options);
    void setSelectedImage(const QImage& image);
    QImage getSelectedImage() const { return m_value.isBlank() ? QImage() : m_image; }
    bool hasImage() const { return !getSelectedImage().isNull(); }
    // The value as image-file bytes; a blank one leaves the preview as it was. No imageChanged.
    void setImageData(const clsFieldValue* value);
    clsFieldValue& getImageData() { return m_value; }

    QLabel* picPreview = nullptr;
    wFetchImage* wFetchImage1 = nullptr;
    // The fetch buttons of wFetchImage1.
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdCapture = nullptr;
    QPushButton* cmdEdit = nullptr;

signals:
    void imageChanged(bool present);

private slots:
    void wFetchImage1_imageFetched(clsFieldValue* value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPreview();

    clsFieldValue m_value;
    QImage m_image;
};
