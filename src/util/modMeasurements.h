#pragma once

#include <QString>

// The translated full name and short caption of a measuring unit (codes 0 to 11 of the unit
// service), shown beside position and size boxes, in the rulers and in the unit chooser.
namespace modMeasurements {
QString getMeasuringUnitAbbreviation(int unit);
QString getMeasuringUnitName(int unit);
}
