#include "util/modMeasurements.h"

#include "platform/MeasuringUnits.h"
#include "text/modL10.h"

namespace modMeasurements {

QString getMeasuringUnitAbbreviation(int unit)
{
    const QString caption = MeasuringUnits::getUnitAbbreviation(unit);
    return caption.isEmpty() ? QString() : modL10::translate(caption, {});
}

QString getMeasuringUnitName(int unit)
{
    const QString name = MeasuringUnits::getUnitName(unit);
    return name.isEmpty() ? QString() : modL10::translate(name, {});
}

} // namespace modMeasurements
