/*
 * Shows the encoder configuration as editable text and reads it back on Ok. The dialog works
 * directly on the caller's RfidEncoderConfig, so there is no result to fetch afterwards.
 */
#include "print/ui/frmRfidOptions.h"

#include "platform/RfidEncoderConfig.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Keeps a reference to settings, not a copy, so the object must outlive the dialog.
frmRfidOptions::frmRfidOptions(RfidEncoderConfig& settings, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("frmRfidOptions"));
    setWindowTitle(QStringLiteral("RFID Options"));
    auto* layout = new QVBoxLayout(this);
    lblPrinterType = new QLabel(modProductCaption::captionPrinterTypeName(settings.getPrinterType()), this);
    lblPrinterType->setProperty("tag", QStringLiteral("DNT"));
    txtOptions = new QPlainTextEdit(settings.writeObject(), this);
    txtOptions->setProperty("tag", QStringLiteral("DNT"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(lblPrinterType);
    layout->addWidget(txtOptions, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // The edited text is read back before accept() closes the dialog. Cancel goes straight to
        // reject() and never touches the settings.
        m_settings.readObject(txtOptions->toPlainText());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    modL10::localizeForm(this);
}
