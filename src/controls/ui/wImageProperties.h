#pragma once

#include "platform/MaskProperties.h"
#include "controls/ui/wMaskProperties.h"
#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class clsPropertyBag;
class QCheckBox;
class clsImage;
class wAngleBox;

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
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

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
    std::shared_ptr<MaskProperties> m_mask;
    clsEventQueue m_eventQueue;
};
