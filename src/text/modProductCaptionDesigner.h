#pragma once

#include <QString>

// The captions of the card designer, the variable-field dialogs and the automatic-update dialog.
namespace modProductCaption {

QString captionShowLiveData();
QString captionShowLayersWindow();
QString captionDoubleSidedDocument();
// Not translated: a copied layer is named "<name> - Copy".
QString captionCopyForLayerName();
QString captionHairline(); // defined with the control captions
QString captionUpdateButton();
QString captionStartValueGreaterThanMaximum();
QString captionStartValueLessThanMinimum();
// Update trigger codes: 0 check-in, 1 check-out, 2 print, 4 mark tardy, 5 registration.
QString captionAutoUpdatesTitle(int triggerCode);
QString captionAutoUpdatesDescription(int triggerCode);
QString captionUpdateFormula();
QString captionValueType();

} // namespace modProductCaption
