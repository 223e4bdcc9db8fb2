#pragma once

#include "data/core/clsFieldValue.h"

#include <QImage>
#include <QWidget>

class QPushButton;
class clsDBColumnFormatBinary;
class clsPropertyBag;

// Browse, Capture and Edit in a column: each fills the image value from a file, from a capture
// device or from the image editor, and says so with imageFetched. A fetch that brings no picture
// changes nothing.
class wFetchImage : public QWidget
{
    Q_OBJECT
public:
    explicit wFetchImage(QWidget* parent = nullptr);
    ~wFetchImage() override;

    // Design-time properties; each setter reports its key through propertyChanged. Disabling greys
    // Browse and Capture with the control.
    bool getEnabledState() const { return !testAttribute(Qt::WA_Disabled); }
    void setEnabledState(bool enabled);
    QString getAccessKeys() const { return m_accessKeys; }
    void setAccessKeys(const QString& keys);
    // "Enabled" (default true) and "wkvAccessKeys" (default empty) as the host form stores them.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

    void setFetchedImage(const QImage& picture);
    QImage getFetchedImage() const;
    // None given: the value becomes empty.
    void setImageData(const clsFieldValue* value);
    clsFieldValue& getImageData() { return m_value; }
    // The capture device, whether its selection shows first and the action after capture.
    void setImageOptions(const clsDBColumnFormatBinary* options);
    QList<QWidget*> getControls() const;

    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdCapture = nullptr;
    QPushButton* cmdEdit = nullptr;

signals:
    void imageFetched(clsFieldValue* value);
    void propertyChanged(const QString& key);

public slots:
    void cmdBrowse_Click();
    void cmdCapture_Click();
    void cmdEdit_Click();

private:
    void storeFetched(const QImage& picture);

    clsFieldValue m_value;
    QString m_deviceName;
    bool m_showDeviceSelection = true;
    int m_actionAfterCapture = 0;
    QString m_accessKeys;
};
