#include "print/ToppanUtilities.h"

#include "devices/infCardPrinter.h"

bool ToppanUtilities::printCard(const QString& printerName)
{
    const auto printer = modCardPrinter::getCardPrinter();
    const QStringList tracks = m_tracks;
    m_tracks.clear();
    if (!m_enabled || !printer)
        return false;
    return printer->printCard(printerName, m_frontColour, m_frontUV, m_backColour, m_backUV, tracks);
}
