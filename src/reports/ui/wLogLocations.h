#pragma once

#include "reports/ui/wLogChoicePicker.h"

class clsAdminLogChoiceLocation;

// Chooses locations: the current location, every location, or a checked list. Without the
// show-all switch it is restricted to the current location.
class wLogLocations : public wLogChoicePicker
{
    Q_OBJECT
public:
    explicit wLogLocations(QWidget* parent = nullptr);

    void WriteValuesToUi(clsAdminLogChoiceLocation* criterion, int currentLocationId, bool showAll);
    void ReadValuesFromUi(clsAdminLogChoiceLocation* criterion);
    bool isAnyLocationSelected() const { return countChecked() > 0; }
};
