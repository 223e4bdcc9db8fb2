#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class RfidEncoderConfig;

// "RFID Options": the encoder options of a record for its printer type, as the encoder's
// configuration writes them. On OK they replace the record's options.
class frmRfidOptions : public QDialog
{
    Q_OBJECT
public:
    explicit frmRfidOptions(RfidEncoderConfig& settings, QWidget* parent = nullptr);

    QLabel* lblPrinterType = nullptr;
    QPlainTextEdit* txtOptions = nullptr;

private:
    RfidEncoderConfig& m_settings;
};
