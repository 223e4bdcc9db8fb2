#pragma once

#include "designer/ui/frmObjectProperties.h"

class QCheckBox;
class wDimensions;
class wDrawProperties;
class wPrintability;
class wRTF;
class wTextTransformation;

// "Text": the rich text of a text field with its field tags, its layout style, border, position,
// size and print condition. OK is offered only while the text is not blank, and Apply refuses a
// blank text.
class frmTextField : public frmObjectProperties
{
    Q_OBJECT

public:
    explicit frmTextField(QWidget* parent = nullptr);

    wRTF* wRTF1;
    QCheckBox* chkDiscardBlankLines;
    wTextTransformation* wTextTransformation1;
    QCheckBox* chkWysiwyg;
    wDrawProperties* wDrawProperties1;
    wDimensions* wDimensions1;
    wPrintability* wPrintability1;

protected:
    void writeValuesToUI(clsObject& object) override;
    void readValuesFromUI(clsObject& copy) override;
    void savePreferences() override;
    bool validateApply() override;

private:
    void wRTF1_textChange(const QString& text);
};
