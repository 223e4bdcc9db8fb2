#pragma once

#include <optional>

// What the calibration question needs of an ID-document scanner: calibrate it, and tell whether
// it still needs calibration (none when the state cannot be read).
class infScannerCalibration
{
public:
    virtual ~infScannerCalibration() = default;
    virtual void calibrate() = 0;
    virtual std::optional<bool> needsCalibration() const = 0;
};
