#pragma once

#include "data/core/clsFieldValue.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class clsDBColumnFormatBinary;
class clsPropertyBag;
class wFetchImage;

// One image offered for browsing, capturing and editing (through its fetch buttons), with a
// preview fitted into its frame at the picture's own proportions.
class wImageSource : public QWidget
{
    Q_OBJECT
public:
    explicit wImageSource(QWidget* parent = nullptr);
    ~wImageSource() override;

    // Design-time properties; each setter reports its key through propertyChanged.
    bool getEnabledState() const { return !testAttribute(Qt::WA_Disabled); }
    void setEnabledState(bool enabled);
    QString getAccessKeys() const { return m_accessKeys; }
    void setAccessKeys(const QString& keys);
    // "Enabled" (default true) and "wkvAccessKeys" (default empty) as the host form stores them.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

    // The capture device and its choices come from the image's settings.
    void setImageOptions(const clsDBColumnFormatBinary* options);
    void setSelectedImage(const QImage& image);
    QImage getSelectedImage() const { return m_value.isBlank() ? QImage() : m_image; }
    bool hasImage() const { return !getSelectedImage().isNull(); }
    // The value as image-file bytes; a blank one leaves the preview as it was. No imageChanged.
    void setImageData(const clsFieldValue* value);
    clsFieldValue& getImageData() { return m_value; }
    QList<QWidget*> getControls() const;

    QSize sizeHint() const override;

    // The preview's frame and the picture inside it.
    QFrame* shpOrigPic = nullptr;
    QLabel* imgOrig = nullptr;
    wFetchImage* wFetchImage1 = nullptr;
    // The fetch buttons of wFetchImage1.
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdCapture = nullptr;
    QPushButton* cmdEdit = nullptr;

signals:
    void imageChanged(bool present);
    void propertyChanged(const QString& key);

private slots:
    void wFetchImage1_imageFetched(clsFieldValue* value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeControls();
    void showPreview();

    clsFieldValue m_value;
    QImage m_image;
    QString m_accessKeys;
};
