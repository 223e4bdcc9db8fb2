/*
 * Edits the options of a signature pad directly in the object m_settings points at. Loading fills
 * the controls from it, and Ok stores them back; the device name decides which controls are shown
 * and which values are stored. Reset acts on the settings object itself without waiting for Ok,
 * then reloads the controls. While m_settings is null, loading, Ok and Reset do nothing.
 */
#include "devices/ui/frmSignaturePadSettings.h"

#include "controls/ui/wColorControls.h"
#include "devices/SignaturePadSettings.h"
#include "devices/modCaptureImage.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmSignaturePadSettings::frmSignaturePadSettings(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Signature Pad Settings"));
    auto* frame = new QGroupBox(QStringLiteral("Settings"), this);
    cboImageQuality = new QComboBox(frame);
    // The order of the entries matters, because the index is what gets stored: 0 low, 1 medium, 2
    // high. The capture dialog turns these into 10, 50 and 100 for ink pads, so a reordered list
    // would change the meaning of saved settings.
    cboImageQuality->addItems({QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")});
    cboImageSize = new QComboBox(frame);
    // The index is stored here too, and the capture dialog looks up the pixel size from it.
    cboImageSize->addItems({QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
    cboButtonStyle = new QComboBox(frame);
    cboButtonStyle->setProperty("tag", QStringLiteral("DNT"));
    // The stored style is the index, 0 to 3. The range check in initializeUI has to grow with this
    // list.
    cboButtonStyle->addItems({QStringLiteral("Ok"), QStringLiteral("Ok + Clear"), QStringLiteral("Ok + Cancel"),
                              QStringLiteral("Ok + Clear + Cancel")});
    cboLineThickness = new QComboBox(frame);
    cboLineThickness->setProperty("tag", QStringLiteral("DNT"));
    // Unlike the other boxes, this one is stored by its text: the entry "3" sits at index 2 but is
    // saved as 3.
    for (int i = 1; i <= 5; ++i)
        cboLineThickness->addItem(QString::number(i));
    wForeColor = new wColorLabel(frame);
    wBackColor = new wColorLabel(frame);
    wHyperLabel_Reset = new QPushButton(QStringLiteral("&Reset"), frame);
    wHyperLabel_Reset->setFlat(true);
    auto* colours = new QHBoxLayout;
    colours->addWidget(wForeColor);
    colours->addWidget(wBackColor);
    colours->addStretch();
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Image &Quality:"), cboImageQuality);
    form->addRow(QStringLiteral("Image &Size:"), cboImageSize);
    form->addRow(QStringLiteral("&Button Style:"), cboButtonStyle);
    form->addRow(QStringLiteral("Line &Thickness:"), cboLineThickness);
    form->addRow(QStringLiteral("Co&lor:"), colours);
    form->addRow(QString(), wHyperLabel_Reset);
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmSignaturePadSettings::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { modMiscUtilities::showHelpTopic(0, 0); });
    connect(wHyperLabel_Reset, &QPushButton::clicked, this, &frmSignaturePadSettings::wHyperLabel_Reset_Click);
    modL10::localizeForm(this);
}

// Also serves as the reload after a reset, so it sets each control again rather than assuming a
// fresh dialog.
void frmSignaturePadSettings::initializeUI()
{
    if (!m_settings)
        return;
    const bool interlink = modCaptureImage::isInterlinkDevice(m_deviceName);
    const bool topaz = modCaptureImage::isTopazSignaturePad(m_deviceName);
    wForeColor->setBackColor(m_settings->getPenColor());
    wBackColor->setVisible(!interlink);
    wBackColor->setBackColor(m_settings->getBackgroundColor());
    cboButtonStyle->setVisible(!topaz);
    // The row's label is a separate widget and would stay behind if just the box were hidden. The
    // box's parent is the group frame, whose layout is the form that knows the label.
    if (auto* form = qobject_cast<QFormLayout*>(cboButtonStyle->parentWidget()->layout()))
        if (QWidget* label = form->labelForField(cboButtonStyle))
            label->setVisible(!topaz);
    // Values outside the list fall back to the first entry, so a stored style of 4 shows as "Ok".
    // Quality and size below follow the same rule with three entries.
    cboButtonStyle->setCurrentIndex(m_settings->getButtonStyle() >= 0 && m_settings->getButtonStyle() < 4 ? m_settings->getButtonStyle() : 0);
    cboImageQuality->setCurrentIndex(m_settings->getImageQuality() >= 0 && m_settings->getImageQuality() < 3 ? m_settings->getImageQuality() : 0);
    cboImageSize->setCurrentIndex(m_settings->getImageSize() >= 0 && m_settings->getImageSize() < 3 ? m_settings->getImageSize() : 0);
    // Looks for the number as text. A stored 7 is not in the list, so findText gives -1 and the
    // box shows "1".
    const int thickness = cboLineThickness->findText(QString::number(m_settings->getLineThickness()), Qt::MatchFixedString);
    cboLineThickness->setCurrentIndex(thickness >= 0 ? thickness : 0);
}

void frmSignaturePadSettings::cmdOk_Click()
{
    if (!m_settings)
        return;
    m_settings->setPenColor(wForeColor->BackColor());
    // The background colour is stored just for this kind of pad, and the button style just for the
    // kind tested below. A value that is not stored keeps what the settings held before.
    if (modCaptureImage::isTopazSignaturePad(m_deviceName))
        m_settings->setBackgroundColor(wBackColor->BackColor());
    if (modCaptureImage::isInterlinkDevice(m_deviceName))
        m_settings->setButtonStyle(cboButtonStyle->currentIndex());
    m_settings->setImageQuality(cboImageQuality->currentIndex());
    m_settings->setImageSize(cboImageSize->currentIndex());
    // With no selection the text would be empty and toInt would give 0, a thickness the list does
    // not offer, so the old value is kept instead.
    if (cboLineThickness->currentIndex() >= 0)
        m_settings->setLineThickness(cboLineThickness->currentText().toInt());
    // Set on this path alone, so after Cancel the status still reads false.
    m_exitStatus = true;
    accept();
}

void frmSignaturePadSettings::wHyperLabel_Reset_Click()
{
    if (!m_settings)
        return;
    // The cast gives the null argument a definite pointer type for the call. The controls are then
    // reloaded from whatever the object holds afterwards.
    m_settings->assignObject(static_cast<const SignaturePadSettings*>(nullptr));
    initializeUI();
}
