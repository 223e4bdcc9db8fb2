/*
 * Sizes, draws and stores a QR Code symbol, leaving the encoding itself to QrCodeEncoder. Text
 * first becomes bytes through toBytes, so that sizing and encoding work on the same input.
 * drawQRCode takes the text matrix from getModuleMatrix and paints one rectangle per dark module.
 * The four settings are read, written and copied as a group, so a new setting has to be added to
 * all three methods.
 */
#include "objects/barcode2d/clsBarcode2dQrCode.h"

#include "platform/QrCodeEncoder.h"
#include "platform/TaggedTextSerializer.h"
#include "render/modGraphics.h"
#include "util/modCompression.h"

#include <QStringList>

namespace {

QByteArray toBytes(const QString& data) { return modCompression::charactersToBytes(data); }

} // namespace

int clsBarcode2dQrCode::ComputeNumOfModules(const QString& data) const
{
    // Version 0 means automatic. A fixed version decides the size alone, without looking at the
    // data: version 2 gives 4 x 2 + 17 = 25 modules.
    const int v = m_version != 0 ? m_version : QrCodeEncoder().getMinimumVersion(toBytes(data), m_dataFormat, m_eccLevel);
    return 4 * v + 17;
}

QString clsBarcode2dQrCode::getModuleMatrix(const QString& data, QString& errorMessage) const
{
    return QrCodeEncoder().getModuleMatrix(toBytes(data), m_dataFormat, m_version, m_eccLevel, &errorMessage);
}

bool clsBarcode2dQrCode::drawQRCode(DrawSurface* device, const QString& data, qint32 left, qint32 top) const
{
    QString message;
    // Each row ends in CR LF, so the split leaves an empty last element, which the loop bound
    // skips. A failed encoding gives a single empty element, hence no rows and a result of false.
    const QStringList rows = getModuleMatrix(data, message).split(QStringLiteral("\r\n"));
    bool drawn = false;
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        const QString& row = rows[i];
        for (qsizetype k = 0; k < row.size(); ++k) {
            if (row[k] != u'*')
                continue;
            // Neighbouring modules share an edge: with left 100 and size 40, column 3 spans 220 to
            // 260.
            const qint32 x = left + qint32(k) * m_moduleSize;
            const qint32 y = top + qint32(i) * m_moduleSize;
            // A failed rectangle ends the drawing at once; modules painted before it stay on the
            // device.
            if (!modGraphics::wkvRectangle(device, x, y, x + m_moduleSize, y + m_moduleSize, 0, 0, 0, 0, 0))
                return false;
            drawn = true;
        }
    }
    return drawn;
}

void clsBarcode2dQrCode::readObject(const QString& block)
{
    const auto& s = TaggedTextSerializer::instance();
    const auto read = [&](const QString& key, int& target) {
        const QVariant value = s.readValue(block, key);
        bool ok = false;
        const int v = value.isValid() ? value.toString().toInt(&ok) : 0;
        // A missing or non-numeric entry leaves the setting at its current value.
        if (ok)
            target = v;
    };
    read(QStringLiteral("DataFormat"), m_dataFormat);
    read(QStringLiteral("Version"), m_version);
    read(QStringLiteral("EccLevel"), m_eccLevel);
    read(QStringLiteral("ModuleSize"), m_moduleSize);
}

QString clsBarcode2dQrCode::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The keys must match those in readObject, or a saved setting would not be found again.
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("DataFormat"), m_dataFormat)
                                          + s.writeValue(QStringLiteral("Version"), m_version)
                                          + s.writeValue(QStringLiteral("EccLevel"), m_eccLevel)
                                          + s.writeValue(QStringLiteral("ModuleSize"), m_moduleSize));
}

void clsBarcode2dQrCode::assignBarcodeObject(const infBarcode2dSymbology* other)
{
    // The cast gives null for another class and for a null pointer, so both leave the settings
    // untouched.
    const auto* o = dynamic_cast<const clsBarcode2dQrCode*>(other);
    if (!o)
        return;
    m_dataFormat = o->m_dataFormat;
    m_version = o->m_version;
    m_eccLevel = o->m_eccLevel;
    m_moduleSize = o->m_moduleSize;
}
