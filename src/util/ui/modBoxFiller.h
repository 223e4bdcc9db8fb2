#pragma once

#include "util/BoxEntries.h"

class QWidget;

// The one place that puts entries into a box. A box is a QComboBox or a QListWidget; other
// widgets and a null box are left alone. An entry's data is the combo item's data or the list
// item's Qt::UserRole data.
namespace modBoxFiller {
// Clears the box, adds the entries and makes the chosen one current.
void fillBox(QWidget* box, const BoxEntries& entries);
// Adds the entries after the box's items; the current item changes only to a chosen entry, or
// to the first item under selectFirstWhenNone.
void appendBox(QWidget* box, const BoxEntries& entries);
} // namespace modBoxFiller
