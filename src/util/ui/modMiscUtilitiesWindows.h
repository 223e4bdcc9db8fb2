#pragma once

class QWidget;

// The window side of modMiscUtilities: help context, tab-order focus and the warning style.
namespace modMiscUtilities {

// The help context ID of a window, by its object name (see getHelpContextIDForFormName).
int getHelpContextIDForForm(const QWidget* window);
void MoveToNextTabStop(QWidget* window, bool forward);
void setWarningStyle(QWidget* control, bool warning);
// Kiosk mode: a window without its title bar and frame (show false), or with them again.
void setWindowFrameStyle(QWidget* window, bool show);

} // namespace modMiscUtilities
