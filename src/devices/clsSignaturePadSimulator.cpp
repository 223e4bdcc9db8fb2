/*
 * Plays a signature pad and a fingerprint reader in memory, with pictures supplied by the caller
 * in place of hardware. The pad keeps two separate pictures: plain strokes, accepted while capture
 * is on, and agreement strokes, accepted between showing an agreement and stopping or closing it.
 * Both are written through writeStrokes, which paints them over a background at the wanted size.
 * The fingerprint reader works through a queue of scripted answers and then writes its picture.
 */
#include "devices/clsSignaturePadSimulator.h"

#include <QImageWriter>
#include <QPainter>

namespace {
// The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
QColor fromBgr(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// A fingerprint-like picture when a test gives none.
QImage defaultFingerprint()
{
    QImage image(160, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 3));
    for (int r = 10; r < 90; r += 8)
        p.drawEllipse(QPoint(80, 100), r * 8 / 10, r);
    return image;
}
} // namespace

void clsSignaturePadSimulator::sign(const QImage& strokes)
{
    if (m_capture)
        m_strokes = strokes;
}

void clsSignaturePadSimulator::clear()
{
    m_strokes = QImage();
    ++m_clears;
}

bool clsSignaturePadSimulator::writeImage(const QString& path, const QSize& size, int quality)
{
    // Recorded before the checks, so a refused write can be read back too.
    m_lastWriteSize = size;
    m_lastWriteQuality = quality;
    if (m_writeFails || m_strokes.isNull() || path.isEmpty())
        return false;
    return writeStrokes(m_strokes, path, size, quality);
}

bool clsSignaturePadSimulator::writeStrokes(const QImage& strokes, const QString& path, const QSize& size,
                                            int quality) const
{
    // A 0 x 0 size counts as valid in Qt, so the empty test is needed to fall back to m_size.
    const QSize target = size.isValid() && !size.isEmpty() ? size : m_size;
    QImage image(target, QImage::Format_RGB32);
    image.fill(m_customColours ? fromBgr(m_back) : QColor(Qt::white));
    {
        // The block ends the painter before the image is written. Strokes are stretched to the
        // target, without keeping their proportions.
        QPainter p(&image);
        p.drawImage(QRect(QPoint(0, 0), target), strokes);
    }
    QImageWriter writer(path);
    if (quality > 0)
        writer.setQuality(quality);
    return writer.write(image);
}

void clsSignaturePadSimulator::setUpAgreement(bool agreementMode, bool displayIdleText, const QString& idleText,
                                              int lineTolerance)
{
    m_agreementMode = agreementMode;
    m_displayIdleText = displayIdleText;
    m_idleText = idleText;
    m_lineTolerance = lineTolerance;
}

bool clsSignaturePadSimulator::showAgreement(const QString& text)
{
    if (!m_connected || !m_agreementMode)
        return false;
    m_agreementText = text;
    // Dropping the earlier strokes makes isAgreementSigned answer false until this text is signed.
    m_agreementStrokes = QImage();
    m_agreementActive = true;
    return true;
}

void clsSignaturePadSimulator::closeAgreement()
{
    m_agreementText.clear();
    m_agreementStrokes = QImage();
    m_agreementActive = false;
}

void clsSignaturePadSimulator::signAgreement(const QImage& strokes)
{
    if (!m_agreementActive || strokes.isNull())
        return;
    // Stored before the handler runs, so the handler can already save the signature.
    m_agreementStrokes = strokes;
    if (m_onAgreementSigned)
        m_onAgreementSigned();
}

bool clsSignaturePadSimulator::saveAgreementSignature(const QString& path)
{
    if (m_writeFails || m_agreementStrokes.isNull() || path.isEmpty())
        return false;
    return writeStrokes(m_agreementStrokes, path, {}, 0);
}

clsFingerprintReaderSimulator::clsFingerprintReaderSimulator(bool connected, const QImage& fingerprint)
    : m_connected(connected), m_image(fingerprint.isNull() ? defaultFingerprint() : fingerprint)
{
}

int clsFingerprintReaderSimulator::openSensor(bool open)
{
    if (!open) {
        m_open = false;
        return 0;
    }
    ++m_openings;
    if (!m_connected)
        return sensorNoDevice;
    m_open = m_sensorAnswer == sensorReady;
    return m_sensorAnswer;
}

int clsFingerprintReaderSimulator::scan(const QString& path)
{
    if (!m_connected)
        return scanFault;
    if (!m_scanAnswers.isEmpty()) {
        const int answer = m_scanAnswers.takeFirst();
        // A scripted scanWritten is used up and goes on to the write: with answers 2, 0 the first
        // scan returns 2 without a file, the second writes.
        if (answer != scanWritten)
            return answer;
    }
    QImageWriter writer(path);
    return writer.write(m_image) ? scanWritten : scanFault;
}
