/*
 * Turns bytes into a QR Code through libzint and reports it as text or as a version number. Both
 * public methods check the settings first and then call encode, which hands back the zint symbol
 * in a unique_ptr that frees it. getMinimumVersion runs the same encoding with version 0 and
 * derives the version from the size of the symbol. Refused input comes back as an empty text or 0.
 */
#include "platform/QrCodeEncoder.h"

#include "platform/ZintClient.h"

#include <memory>


namespace {

const QByteArray kAlphaNumeric = QByteArrayLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:");

// Data the format cannot carry is refused rather than silently carried in another mode.
bool acceptsData(const QByteArray& data, int dataFormat, QString* errorMessage)
{
    for (const char c : data) {
        // Formats 0 and 3 take any byte; in format 1 a lower-case letter is refused.
        const bool ok = dataFormat == 2   ? (c >= '0' && c <= '9')
                        : dataFormat == 1 ? kAlphaNumeric.contains(c)
                                          : true;
        if (!ok) {
            if (errorMessage)
                *errorMessage = dataFormat == 2 ? QStringLiteral("The numeric data format takes digits only.")
                                                : QStringLiteral("The alphanumeric data format takes digits, capital letters, "
                                                                 "the space and $ % * + - . / : only.");
            return false;
        }
    }
    return true;
}

using SymbolPtr = std::unique_ptr<zint_symbol, void (*)(zint_symbol*)>;

SymbolPtr encode(const QByteArray& data, int version, int eccLevel, QString* errorMessage)
{
    QString loadError;
    const ZintClient* zint = ZintClient::get(&loadError);
    if (!zint) {
        if (errorMessage)
            *errorMessage = loadError;
        // The null deleter is never called: unique_ptr uses its deleter only for a non-null
        // pointer.
        return SymbolPtr(nullptr, nullptr);
    }
    SymbolPtr s(zint->ZBarcode_Create(), zint->ZBarcode_Delete);
    if (!s)
        return SymbolPtr(nullptr, nullptr);
    s->symbology = BARCODE_QRCODE;
    s->input_mode = DATA_MODE;
    // zint counts the levels from 1, so M, level 1 here, is passed as 2. An option_2 of 0 leaves
    // the version to zint.
    s->option_1 = eccLevel + 1;
    s->option_2 = version;
    const int rc = zint->ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    // Codes below ZINT_ERROR are warnings and pass. A QR Code is square with at least 21 modules a
    // side, so any other shape is refused.
    if (rc >= ZINT_ERROR || s->rows < 21 || s->width != s->rows) {
        if (errorMessage)
            *errorMessage = rc == ZINT_ERROR_TOO_LONG
                                ? (version > 0 ? QStringLiteral("The data does not fit QR Code version %1.").arg(version)
                                               : QStringLiteral("The data to be encoded is too long."))
                                : QStringLiteral("The data cannot be encoded as a QR Code.");
        return SymbolPtr(nullptr, nullptr);
    }
    return s;
}

bool validSettings(const QByteArray& data, int dataFormat, int version, int eccLevel, QString* errorMessage)
{
    if (data.isEmpty()) {
        if (errorMessage)
            *errorMessage = QStringLiteral("The data to be encoded is too short.");
        return false;
    }
    if (dataFormat < 0 || dataFormat > 3 || version < 0 || version > 40 || eccLevel < 0 || eccLevel > 3) {
        if (errorMessage)
            *errorMessage = QStringLiteral("The QR Code settings are not valid.");
        return false;
    }
    return acceptsData(data, dataFormat, errorMessage);
}

} // namespace

QString QrCodeEncoder::getModuleMatrix(const QByteArray& data, int dataFormat, int version, int eccLevel,
                                       QString* errorMessage) const
{
    if (!validSettings(data, dataFormat, version, eccLevel, errorMessage))
        return {};
    const SymbolPtr s = encode(data, version, eccLevel, errorMessage);
    if (!s)
        return {};
    QString out;
    out.reserve(s->rows * (s->width + 2));
    for (int r = 0; r < s->rows; ++r) {
        // Modules are packed eight to a byte, lowest bit first: column 10 is bit 2 of byte 1.
        for (int c = 0; c < s->width; ++c)
            out += ((s->encoded_data[r][c >> 3] >> (c & 7)) & 1) ? QLatin1Char('*') : QLatin1Char('.');
        out += QStringLiteral("\r\n");
    }
    return out;
}

int QrCodeEncoder::getMinimumVersion(const QByteArray& data, int dataFormat, int eccLevel) const
{
    if (!validSettings(data, dataFormat, 0, eccLevel, nullptr))
        return 0;
    const SymbolPtr s = encode(data, 0, eccLevel, nullptr);
    // A side has 17 + 4 * version modules: 21 gives version 1, 177 gives version 40.
    return s ? (s->rows - 17) / 4 : 0;
}
