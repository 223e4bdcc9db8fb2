/*
 * Fetches a unit's text from the unit service and passes it through the translation; an empty text
 * comes back empty without a translation being asked for.
 */
#include "util/modMeasurements.h"

#include "base/modCLShare.h"
#include "platform/MeasuringUnits.h"

namespace modMeasurements {

QString getMeasuringUnitAbbreviation(int unit)
{
    const QString caption = MeasuringUnits::getUnitAbbreviation(unit);
    return caption.isEmpty() ? QString() : modCLShare::translate(caption);
}

QString getMeasuringUnitName(int unit)
{
    const QString name = MeasuringUnits::getUnitName(unit);
    return name.isEmpty() ? QString() : modCLShare::translate(name);
}

} // namespace modMeasurements
