#pragma once

#include <QString>

// The RFID encoder options for one printer type. The encoder's own configuration decides what the
// options are; they are kept here as the text it writes, so a record only keeps, copies and stores them.
class RfidEncoderConfig
{
public:
    int getPrinterType() const { return m_printerType; }
    void setPrinterType(int type) { m_printerType = type; }
    // The options as text (the inside of the record's "RfidEncoderSettings" block).
    QString writeObject() const { return m_options; }
    bool readObject(const QString& text)
    {
        m_options = text;
        return true;
    }
    // Copies every option; the printer type stays.
    void assignObject(const RfidEncoderConfig& other) { m_options = other.m_options; }

private:
    int m_printerType = -1;
    QString m_options;
};
