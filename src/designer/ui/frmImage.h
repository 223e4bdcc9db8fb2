#pragma once

#include "designer/ui/frmObjectProperties.h"

class wDimensions;
class wDrawProperties;
class wImageProperties;
class wImageSelection;
class wPrintability;

// "Image Properties": the picture's source, its rotation, aspect and mask, border, position and
// size, and print condition. Apply and OK write nothing while the source is incomplete.
class frmImage : public frmObjectProperties
{
    Q_OBJECT

public:
    explicit frmImage(QWidget* parent = nullptr);

    void allowImageResizing(bool allow);
    void setAllowedFormats(int formats) { m_allowedFormats = formats; }
    int getAllowedFormats() const { return m_allowedFormats; }

    wImageSelection* wImageSelection1;
    wImageProperties* wImageProperties1;
    wDrawProperties* wDrawProperties1;
    wDimensions* wDimensions1;
    wPrintability* wPrintability1;

protected:
    void writeValuesToUI(clsObject& object) override;
    void readValuesFromUI(clsObject& copy) override;
    bool validateApply() override;
    bool validateOk() override { return validateApply(); }

private:
    int m_allowedFormats = 0;
    bool m_sourceEditable = true;
};
