#pragma once

#include "platform/MaskProperties.h"
#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class QCheckBox;
class QRadioButton;
class clsImage;
class wAngleBox;
class wColorLabel;
class wSpinText;

// The mask of a picture: whether one colour is taken out, the detected or a chosen colour, and
// how far colours may differ from it. It edits the mask it is handed.
class wMaskProperties : public QWidget
{
    Q_OBJECT

public:
    explicit wMaskProperties(QWidget* parent = nullptr);

    void setMaskProperties(MaskProperties& mask);
    // The controls written into the kept mask, which is returned.
    MaskProperties& getMaskProperties();
    QList<QWidget*> getControls() const;

    QCheckBox* chkApplyMask;
    QRadioButton* optColor[2];
    wColorLabel* wMaskColor;
    wSpinText* wTolerance;

private:
    void enableControls();

    MaskProperties m_own;
    MaskProperties* m_mask = &m_own;
};

// Rotation by quarter turns, the aspect lock and the mask of an image object.
class wImageProperties : public QWidget
{
    Q_OBJECT

public:
    explicit wImageProperties(QWidget* parent = nullptr);

    void writeImagePropertiesToUI(const clsImage& image);
    void readImagePropertiesFromUI(clsImage& image);
    QString wkvAspectCaption() const { return m_aspectCaption; }
    void setWkvAspectCaption(const QString& caption);
    QList<QWidget*> getControls() const;

    wAngleBox* wAngleBox1;
    QCheckBox* chkAspect;
    wMaskProperties* wMaskProperties1;

signals:
    // The user switched the aspect lock.
    void aspectChanged(bool maintain);

protected:
    void changeEvent(QEvent* event) override;

private:
    QString m_aspectCaption;
    MaskProperties m_mask;
    clsEventQueue m_eventQueue;
};
