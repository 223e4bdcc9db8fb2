#include "devices/clsScannerSimulator.h"

void clsScannerSimulator::loadDocument(const QMap<int, QString>& texts, const QMap<int, QImage>& images)
{
    m_nextTexts = texts;
    m_nextImages = images;
}

bool clsScannerSimulator::SCAN(bool retrieveMessage, QString& message, const QString& data)
{
    Q_UNUSED(data);
    ++m_scans;
    if (!m_scanFailure.isEmpty()) {
        if (retrieveMessage)
            message = m_scanFailure;
        return false;
    }
    m_texts = m_nextTexts;
    m_images = m_nextImages;
    m_scanned = true;
    return true;
}

bool clsScannerSimulator::getTextData(int fieldCode, QString& value, bool retrieveMessage, QString& message)
{
    if (!m_scanned)
        return false;
    if (fieldCode == m_failingField) {
        if (retrieveMessage)
            message = m_fieldFailure;
        return false;
    }
    value = m_texts.value(fieldCode);
    return true;
}

bool clsScannerSimulator::getImageData(int fieldCode, QImage& image, bool retrieveMessage, QString& message)
{
    if (!m_scanned)
        return false;
    if (fieldCode == m_failingField) {
        if (retrieveMessage)
            message = m_fieldFailure;
        return false;
    }
    image = m_images.value(fieldCode);
    return true;
}
