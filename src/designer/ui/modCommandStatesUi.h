#pragma once

#include "designer/modCommandStates.h"

class QObject;

// Sets the states on the frame's commands, found by their object names: actions take enabled and,
// when checkable, checked; check boxes and other widgets take enabled and their check. Commands
// the frame does not have are skipped. The frame does not repaint until all are set.
namespace modCommandStatesUi {

void applyCommandStates(QObject* frame, const modCommandStates::CommandStates& states);

} // namespace modCommandStatesUi
