#include "print/modWPD.h"

#include <QPageSize>
#include <QSizeF>

namespace modWPD {

bool getPaperSize(int paperNumber, double& width, double& height)
{
    width = 0;
    height = 0;
    const QPageSize::PageSizeId id = QPageSize::id(paperNumber);
    if (paperNumber <= 0 || id == QPageSize::Custom)
        return false;
    // The paper's own definition (millimetres for A4, inches for Letter) keeps its exact size.
    const QSizeF size = QPageSize::definitionSize(id);
    double perUnit = 1000.0;
    switch (QPageSize::definitionUnits(id)) {
    case QPageSize::Millimeter: perUnit = 1000.0 / 25.4; break;
    case QPageSize::Point: perUnit = 1000.0 / 72.0; break;
    case QPageSize::Pica: perUnit = 1000.0 / 6.0; break;
    case QPageSize::Didot: perUnit = 1000.0 / 67.54; break;
    case QPageSize::Cicero: perUnit = 1000.0 / 5.628; break;
    default: break;
    }
    width = qRound(size.width() * perUnit);
    height = qRound(size.height() * perUnit);
    return true;
}

} // namespace modWPD
