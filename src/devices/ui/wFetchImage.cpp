/*
 * Three buttons each obtain a picture from a different source and pass it through storeFetched,
 * which puts it into m_value and emits imageFetched. The stored value is also the starting picture
 * for Browse and Edit, so a host hands over what it holds through setFetchedImage or setImageData.
 * Neither of these emits, which lets a host push a value back from its own imageFetched handler
 * without a loop. Capture takes its device settings from the last setImageOptions.
 */
#include "devices/ui/wFetchImage.h"

#include "base/clsPropertyBag.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "text/modCommonDialog.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "workstation/clsWorkstation.h"

#include <QPushButton>

namespace {
// Twips at the screen's 15 a pixel.
constexpr int px(int twips) { return twips / 15; }
} // namespace

wFetchImage::wFetchImage(QWidget* parent) : QWidget(parent)
{
    // 76 by 96 pixels: three buttons of 30 at 0, 33 and 66, so the last one ends exactly at the
    // bottom edge.
    setFixedSize(px(1140), px(1440));
    cmdBrowse = new QPushButton(QStringLiteral("&Browse"), this);
    cmdCapture = new QPushButton(QStringLiteral("Capt&ure"), this);
    cmdEdit = new QPushButton(QStringLiteral("Ed&it"), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdCapture->setObjectName(QStringLiteral("cmdCapture"));
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdBrowse->setGeometry(0, px(0), px(1125), px(450));
    cmdCapture->setGeometry(0, px(495), px(1125), px(450));
    cmdEdit->setGeometry(0, px(990), px(1125), px(450));
    connect(cmdBrowse, &QPushButton::clicked, this, &wFetchImage::cmdBrowse_Click);
    connect(cmdCapture, &QPushButton::clicked, this, &wFetchImage::cmdCapture_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &wFetchImage::cmdEdit_Click);
}

wFetchImage::~wFetchImage() = default;

void wFetchImage::setEnabledState(bool enabled)
{
    // Edit gets no call of its own because Qt disables children with their parent. Browse and
    // Capture are set explicitly, so a plain setEnabled(true) on the control would not bring them
    // back after this method disabled them.
    setEnabled(enabled);
    cmdBrowse->setEnabled(enabled);
    cmdCapture->setEnabled(enabled);
    emit propertyChanged(QStringLiteral("Enabled"));
}

void wFetchImage::setAccessKeys(const QString& keys)
{
    m_accessKeys = keys;
    emit propertyChanged(QStringLiteral("wkvAccessKeys"));
}

void wFetchImage::readProperties(const clsPropertyBag& bag)
{
    // Loading goes through the setters, so propertyChanged fires for both keys even when the bag
    // holds neither.
    setEnabledState(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    setAccessKeys(bag.readProperty(QStringLiteral("wkvAccessKeys"), QString()).toString());
}

void wFetchImage::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), getEnabledState(), true);
    bag.writeProperty(QStringLiteral("wkvAccessKeys"), m_accessKeys, QString());
}

void wFetchImage::setFetchedImage(const QImage& picture) { m_value.loadFromPicture(picture); }

QImage wFetchImage::getFetchedImage() const { return m_value.isBlank() ? QImage() : m_value.generatePicture(); }

void wFetchImage::setImageData(const clsFieldValue* value)
{
    if (value)
        m_value.assignObject(value);
    else
        m_value = clsFieldValue();
}

void wFetchImage::setImageOptions(const clsDBColumnFormatBinary* options)
{
    // Unlike setImageData, a null here keeps the former settings.
    if (!options)
        return;
    m_deviceName = options->getDeviceName();
    m_showDeviceSelection = options->getShowDeviceSelection();
    m_actionAfterCapture = options->getActionAfterCapture();
}

QList<QWidget*> wFetchImage::getControls() const { return {cmdBrowse, cmdCapture, cmdEdit}; }

void wFetchImage::storeFetched(const QImage& picture)
{
    // A null picture ends here, so a fetch without result keeps the old value and stays silent.
    if (picture.isNull())
        return;
    m_value.loadFromPicture(picture);
    // The receiver gets a pointer to the member itself, which the next fetch overwrites; it must
    // copy what it wants to keep.
    emit imageFetched(&m_value);
}

// The open dialog shows the current picture beside the chosen file's. A cancel stores nothing:
// hosts count each imageFetched as a new picture.
void wFetchImage::cmdBrowse_Click()
{
    QString chosen;
    const QImage picture = modCommonDialog::browseAndLoadImage(QString(), getFetchedImage(), QString(),
                                                               qintptr(window()->winId()), chosen);
    // The path tells a cancel. A chosen file that gave a null picture passes this test and is
    // dropped by storeFetched.
    if (chosen.isEmpty())
        return;
    storeFetched(picture);
}

void wFetchImage::cmdCapture_Click()
{
    bool changed = false;
    // With no device named the selection shows even when the option is off, since there is nothing
    // to capture from yet.
    storeFetched(modDialogs::showCaptureImageDialog(m_deviceName, m_showDeviceSelection || m_deviceName.isEmpty(),
                                                    m_actionAfterCapture, nullptr, changed));
}

void wFetchImage::cmdEdit_Click()
{
    // The workstation's own default attributes: what the editor accepts becomes the new default.
    const auto workstation = modApp::getWorkstationOptions();
    bool changed = false;
    storeFetched(modDialogs::showImageEditorDialog(
        getFetchedImage(), workstation ? &workstation->getDefaultImageAttributes() : nullptr, changed));
}
