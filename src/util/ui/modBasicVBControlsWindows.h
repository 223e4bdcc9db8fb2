#pragma once

#include "util/modBasicVBControls.h"

#include <QList>

class QCheckBox;
class QLineEdit;
class QWidget;

// The widget side of the basic control helpers: every window uses them for the same small jobs
// on standard controls.
namespace modBasicVBControls {

// Hides every control of the group, then shows the one at the index (none when outside).
void showOnlyControlAtIndex(const QList<QWidget*>& controls, int index);
// Enables or disables; with adjustBackground the box's background follows (window colour when
// enabled, button face when not).
void setControlEnabled(QWidget* control, bool enabled, bool adjustBackground);
// Selects the whole text of an edit field, an editable combo box, a spin box or a text edit.
void selectAllText(QWidget* control);
void selectAllTextOfTextBox(QLineEdit* box);
// True only for a checked box (not for a greyed one, nor for none).
bool isChecked(const QCheckBox* box);
// The box itself accepts digits only.
void setNumbersOnly(QLineEdit* box);
// The typing filter for a box bound to a column of the ADO type: called from the box's key
// handling with the character code; a refused key comes back as 0. The caret may move first.
void filterKeyForDataType(int columnType, int& key, QLineEdit* box);

} // namespace modBasicVBControls
